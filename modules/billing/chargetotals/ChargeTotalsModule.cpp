// The aggregate-tables module: its menu screen (form 0). It starts only where a
// billing group has been registered.

#include "modules/billing/chargetotals/PrintMenu.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZUPrintMenu>())

namespace {

bool BillingGroupExists()
{
    TZUSeikyuKanriGroupListView groups;
    if (groups.ExistsSeikyuGroup())
        return true;
    ZXR().MInformation(QStringLiteral("請求グループの登録を行って下さい。"));
    return false;
}

[[maybe_unused]] const bool startCheckInstalled = (ZXModuleRuntime().StartCheck = BillingGroupExists, true);

} // namespace
