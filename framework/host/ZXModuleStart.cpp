#include "framework/host/ZXModuleStart.h"

#include "framework/core/FuncParam.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/os/ContainedPath.h"

#include <QFileInfo>

namespace {

// Module files are shared libraries; the names screens give them carry no extension.
const QString kModuleSuffix = QStringLiteral(".so");

QString withSuffix(const QString& AFile)
{
    return AFile.endsWith(kModuleSuffix, Qt::CaseInsensitive) ? AFile : AFile + kModuleSuffix;
}

// Gives the context's caption back when the called screen is done, however it ends.
class TitleScope {
public:
    TitleScope(TFuncParam* AContext, const QString& ASuffix)
        : FContext(ASuffix.isEmpty() ? nullptr : AContext)
    {
        if (FContext != nullptr)
            FContext->stTitle = FContext->stSavedTitle + ASuffix;
    }
    ~TitleScope()
    {
        if (FContext != nullptr)
            FContext->RestoreCurrentText();
    }
    TitleScope(const TitleScope&) = delete;
    TitleScope& operator=(const TitleScope&) = delete;

private:
    TFuncParam* FContext;
};

} // namespace

QString ZXModuleFilePath(const TZXModuleRuntime& ARuntime, const QString& AName)
{
    return ZXModuleFilePath(ARuntime.FuncParam(), AName);
}

QString ZXModuleFilePath(const TFuncParam* AContext, const QString& AName)
{
    QString name = AName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        if (!os::isPlainName(name))
            return QString();
        const QStringList known = AContext != nullptr ? AContext->clModuleFiles : QStringList();
        for (const QString& entry : known) {
            const QFileInfo file(entry);
            if (file.fileName().compare(name, Qt::CaseInsensitive) == 0
                || file.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
                return entry;
        }
        return QString();
    }
    const QString folder = name.left(slash);
    const QString file = name.mid(slash + 1);
    const TFuncParam* context = AContext;
    if (context == nullptr || context->stProgramDir.isEmpty() || !os::isRelativeFolder(folder)
        || !os::isPlainName(file))
        return QString();
    QString path = context->stProgramDir;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + folder + QLatin1Char('/') + withSuffix(file);
}

std::optional<TZXModuleAnswer> ZXStartModule(TZXModuleRuntime& ARuntime, const TZXModuleStart& AStart)
{
    const QString path = ZXModuleFilePath(ARuntime, AStart.File);
    TZXModule& loader = ARuntime.Module();
    if (path.isEmpty() || !loader.LoadModule(path))
        return std::nullopt;
    TZXModuleAnswer answer;
    {
        TZXShowParam& param = *loader.GetShowParam();
        if (AStart.ShowMode)
            param.ShowMode = *AStart.ShowMode;
        for (TObject* object : AStart.Objects)
            loader.AddParamObject(object);
        for (const QString& text : AStart.Strings)
            loader.AddParamString(text);
        const TitleScope title(ARuntime.FuncParam(), AStart.TitleSuffix);
        answer.Result = loader.ShowForm(AStart.FormIndex, AStart.ShowValue, AStart.Key);
        answer.Strings = param.ParamStrings2;
        if (AStart.ReadAnswer)
            AStart.ReadAnswer(answer.Result, param);
    }
    loader.UnloadModule();
    return answer;
}
