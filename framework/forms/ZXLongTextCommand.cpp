#include "framework/forms/ZXLongTextCommand.h"

#include "framework/core/ZXDesignInf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/ZXModuleLoader.h"
#include "framework/forms/ZXShowParam.h"

#include "platform/ui/Form.h"

namespace {

// The module is unloaded however the command ends.
class ModuleLoad {
public:
    explicit ModuleLoad(TZXModuleLoader& AModule)
        : FModule(AModule)
        , FLoaded(AModule.LoadModule(QString::fromLatin1(TZXLongTextCommand::ModuleName)))
    {
    }
    ~ModuleLoad()
    {
        if (FLoaded)
            FModule.UnloadModule();
    }
    ModuleLoad(const ModuleLoad&) = delete;
    ModuleLoad& operator=(const ModuleLoad&) = delete;

    bool Loaded() const { return FLoaded; }

private:
    TZXModuleLoader& FModule;
    bool FLoaded;
};

} // namespace

bool TZXLongTextCommand::Execute(TZXModuleLoader& AModule, QString& ACellText) const
{
    ModuleLoad load(AModule);
    if (!load.Loaded())
        return false;
    const TZXOpenKey key;
    TZXMemoDlgInf memoDlgInf;
    if (OnBefore) {
        bool cancel = false;
        OnBefore(cancel, memoDlgInf, ACellText);
        if (cancel)
            return false;
    }
    AModule.GetShowParam()->ShowMode = smExisting;
    AModule.AddParamObject(&memoDlgInf);
    if (AModule.ShowForm(0, 0, &key) != ui::mrOk)
        return false;
    QString newText = memoDlgInf.Memo->Text();
    if (OnAfter)
        OnAfter(memoDlgInf, newText);
    ACellText = newText;
    return true;
}
