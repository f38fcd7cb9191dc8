// The account-transfer module: the transfer workflow screen (form 0) over the month's
// runs of a transfer group, and the transfer-group list (form 1). The module starts
// only where a billing group is registered, and opens on the transfer-group list while
// no transfer group is registered.

#include "modules/billing/accounttransfer/KofuriForms.h"
#include "modules/billing/accounttransfer/ZXMain1.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"

#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZUKofuriView>(), accounttransfer::KofuriGroupListForm())

namespace {

// The workflow screen needs a transfer group; without one the group list opens, and
// the person starts the module again once a group is registered.
int startForm()
{
    // A failed read (shown) tells nothing of the groups: the workflow screen opens as always.
    const std::optional<bool> exists = TZUKofuriGroupView().ExistsKofuriGroup();
    if (!exists || *exists)
        return 0;
    ZXR().MInformation(QStringLiteral("口座振替グループが登録されていません") + QStringLiteral("\r\n")
                       + QStringLiteral("口座振替グループを登録後、再度、本画面を起動してください"));
    return 1;
}

// A transfer group list that cannot be read (shown) ends the start: it is no "none registered".
bool startCheck()
{
    return fSeikyuGroupRegistered() && TZUKofuriGroupView().ExistsKofuriGroup().has_value();
}

[[maybe_unused]] const bool startInstalled = (ZXModuleRuntime().StartCheck = startCheck,
                                              ZXModuleRuntime().StartForm = startForm, true);

} // namespace
