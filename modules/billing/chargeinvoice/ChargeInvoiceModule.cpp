// The older billing desk: its main screen (form 0) over the month's invoices, payments
// and balances, and the invoice (form 1) and payment (form 2) screens of its grids.

#include "modules/billing/chargeinvoice/SeikyuDetail.h"
#include "modules/billing/chargeinvoice/SeikyuMainScreen.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMainA, TZUDispSeikyuRyosyu>(), ZXForm<TfrmZXMainB, TZUSeikyusyo>(),
                 ZXForm<TfrmZXMainD, TZUNyukinKanri>())

namespace {

// Started from the menu, the module opens only where a billing group is registered.
[[maybe_unused]] const bool startCheckInstalled = (ZXModuleRuntime().StartCheck = fSeikyuGroupRegistered, true);

} // namespace
