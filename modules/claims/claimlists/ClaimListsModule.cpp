// The claim statement list module: its print menu, started by the host (form 0) or by the
// claim target list with the office, claim month and form current there.

#include "modules/claims/claimlists/RKD00900.h"

#include "calc/MasterCache.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleEntry.h"

#include <memory>

namespace {

// The menu on the module's host context: the host's shared queries, masters and user.
class TfrmMenuHosted : public TfrmMenu {
    Q_OBJECT
public:
    using TfrmMenu::TfrmMenu;

protected:
    void doShow() override
    {
        if (TFuncParam* context = ZXModuleRuntime().FuncParam();
            context != nullptr && context->clQuery1 != nullptr && context->clQuery2 != nullptr) {
            const TMasterInfo* master =
                context->clMasterLoader != nullptr ? context->clMasterLoader->MasterInfo : nullptr;
            // A host without the calculation masters: the menu reads its own for the form captions.
            if (master == nullptr) {
                m_ownMaster = std::make_unique<TMasterInfo>();
                if (fGetMasterInfo(*context->clQuery1, *context->clQuery2, *m_ownMaster))
                    master = m_ownMaster.get();
            }
            SetContext(*context->clQuery1, *context->clQuery2, master, context);
        }
        TfrmMenu::doShow();
    }

private:
    std::unique_ptr<TMasterInfo> m_ownMaster;
};

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmMenuHosted, TZXBasic>())

// Started from the claim target list: its office, claim month and form are chosen first and
// the unconfirmed and deferred statements are included.
TESSIVANE_MODULE_EXPORT bool TessivaneApRun2(TFuncParam* AFuncParam, int AJigyosyoCD, int ASeikyuYM, int AYosikiCD)
{
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    runtime.SetFuncParam(AFuncParam);
    runtime.OpenHostSession();
    runtime.BindHostWindow();
    {
        std::unique_ptr<ui::Form> form = runtime.CreateForm(&TfrmMenuHosted::staticMetaObject);
        if (auto* menu = qobject_cast<TfrmMenu*>(form.get())) {
            menu->RunMode = 2;
            menu->StartJigyosyoCD = AJigyosyoCD;
            menu->StartSeikyuYM = ASeikyuYM;
            menu->StartYosikiCD = AYosikiCD;
            menu->showModal();
        }
    }
    runtime.ReleaseHostWindow();
    return true;
}

#include "ClaimListsModule.moc"
