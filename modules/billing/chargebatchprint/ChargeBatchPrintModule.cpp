// The batch issue module: its screen (form 0) over the batch print it issues with.

#include "modules/billing/chargebatchprint/BatchPrintScreen.h"
#include "modules/billing/printing/ZUBatchPrint.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmBatchPrint, TZUBatchPrint>())

namespace {

// Started from the menu, the module opens only where a billing group is registered.
[[maybe_unused]] const bool startCheckInstalled = (ZXModuleRuntime().StartCheck = fSeikyuGroupRegistered, true);

} // namespace
