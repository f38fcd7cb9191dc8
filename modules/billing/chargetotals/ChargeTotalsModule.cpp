// The aggregate-tables module: its menu screen (form 0). It starts only where a
// billing group has been registered.

#include "modules/billing/chargetotals/PrintMenu.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZUPrintMenu>())

namespace {

[[maybe_unused]] const bool startCheckInstalled = (ZXModuleRuntime().StartCheck = fSeikyuGroupRegistered, true);

} // namespace
