/*
 * Supplies the care schedule's screens with calls that start other modules through the loader.
 * FromHost builds one call per module file, and each call turns its key and TZXModuleCall into a
 * start request and hands back the form's result.
 */
#include "modules/care/careschedule/CareScheduleEnv.h"

#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

namespace {

TZXCareScheduleEnv::TRunModule runThroughLoader(const QString& AFileName)
{
    // The file name is captured by value because the returned call outlives this function's
    // parameter.
    return [AFileName](const TZXOpenKey& AKey, const TZXModuleCall& ACall,
                       QStringList& AResult) -> std::optional<int> {
        TZXModuleStart start;
        start.File = QStringLiteral("日常業務支援\\") + AFileName;
        start.FormIndex = ACall.FormIndex;
        start.ShowValue = ACall.ShowValue;
        start.ShowMode = static_cast<quint8>(ACall.ShowMode);
        start.Key = &AKey;
        start.Objects = ACall.Objects;
        start.Strings = ACall.Strings;
        const std::optional<TZXModuleAnswer> answer = ZXStartModule(ZXModuleRuntime(), start);
        // With no answer AResult keeps what the caller had in it, so the returned optional has to
        // be checked before the strings are read.
        if (!answer)
            return std::nullopt;
        AResult = answer->Strings;
        return answer->Result;
    };
}

} // namespace

TZXCareScheduleEnv TZXCareScheduleEnv::FromHost()
{
    TZXCareScheduleEnv env;
    env.RunItemMaster = runThroughLoader(QStringLiteral("ZB999110"));
    env.RunPatternList = runThroughLoader(QStringLiteral("careschedule"));
    return env;
}
