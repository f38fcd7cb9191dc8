/*
 * Starts a module file for the host and turns the result into a RunOutcome. The module's path is
 * put into the shared context before either way of starting, so the start export and a shown form
 * both see it, and a scope object puts the old one back on each way out. Without a form number the
 * start export comes first; failing that, a form class is fetched, a key is opened from the
 * context and the form is shown.
 */
#include "shell/ModuleRun.h"

#include "framework/core/ZXData.h"
#include "framework/forms/ZXShowParam.h"
#include "shell/HostContext.h"
#include "shell/ModuleFile.h"

#include "platform/ui/Form.h"

namespace host {

namespace {

// The context's module path is the running module's while it runs.
class ModulePathScope {
public:
    ModulePathScope(TFuncParam& AContext, const QString& APath)
        : FContext(AContext)
        , FSaved(AContext.stModulePath)
    {
        FContext.stModulePath = APath;
    }
    ~ModulePathScope() { FContext.stModulePath = FSaved; }
    ModulePathScope(const ModulePathScope&) = delete;
    ModulePathScope& operator=(const ModulePathScope&) = delete;

private:
    TFuncParam& FContext;
    QString FSaved;
};

} // namespace

RunOutcome runModule(HostContext& AHost, const ModuleFile& AModule, std::optional<int> AFormIndex, int AShowValue)
{
    TFuncParam& context = AHost.context();
    ModulePathScope path(context, AModule.path());
    if (!AFormIndex && AModule.hasExport(zxexports::kTessivaneApRun)) {
        AModule.TessivaneApRun(&context);
        return RunOutcome::Ran;
    }
    TZXShowParam showParam;
    showParam.FuncParam = &context;
    showParam.ParamValue = AShowValue;
    AModule.GetFormClass(AFormIndex.value_or(0), &showParam.FormClass, &showParam.DataClass);
    // Tested before SetShowParam, so a module without the form or the show export leaves the
    // context's show parameter as it was.
    if (showParam.FormClass == nullptr || !AModule.hasExport(zxexports::kZXFormShow))
        return RunOutcome::NoForm;
    context.SetShowParam(showParam.OpenKey());
    return AModule.ZXFormShow(&showParam) == ui::mrOk ? RunOutcome::Saved : RunOutcome::NotSaved;
}

} // namespace host
