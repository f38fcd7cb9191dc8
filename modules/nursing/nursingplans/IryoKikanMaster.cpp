/*
 * Starts module ZB310 with the caller's key and, if it could be started, refreshes the caller's
 * list and combo.
 */
#include "modules/nursing/nursingplans/IryoKikanMaster.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

TZXModuleRuntime& ZXModuleRuntime();

bool fRegisterIryoKikan(const TZXOpenKey& AKey, TZBIryouKikanListView& AList, TZXComboBoxEdit& ACombo)
{
    TZXModuleStart start;
    start.File = QStringLiteral("ZB310");
    start.ShowMode = smExisting;
    start.Key = &AKey;
    start.TitleSuffix = QStringLiteral("(医療機関マスタ登録)");
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return false;
    // The list is read before the combo rebuilds its items; in the other order the combo would be
    // rebuilt ahead of the new data.
    AList.LoadFromDB();
    ACombo.ReloadItems();
    return true;
}
