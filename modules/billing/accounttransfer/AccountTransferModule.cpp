// The account-transfer module: the transfer workflow screen (form 0) over the month's
// runs of a transfer group, and the transfer-group list (form 1). The module starts
// only where a billing group is registered.

#include "modules/billing/accounttransfer/KofuriForms.h"
#include "modules/billing/accounttransfer/ZXMain1.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZUKofuriView>(), accounttransfer::KofuriGroupListForm())

namespace {

[[maybe_unused]] const bool startCheckInstalled = (ZXModuleRuntime().StartCheck = fSeikyuGroupRegistered, true);

} // namespace
