#include "modules/care/careschedule/CareScheduleEnv.h"

#include "framework/forms/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramStartSupport.h"

// The runtime of the module file the screens live in.
TZXModuleRuntime& ZXModuleRuntime();

namespace {

TZXCareScheduleEnv::TRunModule runThroughLoader(const QString& AFileName)
{
    return [AFileName](const TZXOpenKey& AKey, const TZXModuleCall& ACall,
                       QStringList& AResult) -> std::optional<int> {
        const QString path =
            zx::programstart::joinPath(TTessivaneAppEx::ModuleRootPath(), QStringLiteral("日常業務支援"), AFileName);
        TZXModule& loader = ZXModuleRuntime().Module();
        if (path.isEmpty() || !loader.LoadModule(path))
            return std::nullopt;
        TZXShowParam* param = loader.GetShowParam();
        param->ShowMode = static_cast<quint8>(ACall.ShowMode);
        for (TObject* object : ACall.Objects)
            loader.AddParamObject(object);
        for (const QString& text : ACall.Strings)
            loader.AddParamString(text);
        const int result = loader.ShowForm(ACall.FormIndex, ACall.ShowValue, &AKey);
        AResult = param->ParamStrings2;
        loader.UnloadModule();
        return result;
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
