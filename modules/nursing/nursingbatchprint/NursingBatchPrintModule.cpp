// The batch-printing module: a month's plans, reports and letters of an office printed or
// exported in one run (form 0, on the plain data object carrying the open key); every
// other number gives no form. The address-label dialogs are shown by class only.

#include "modules/nursing/nursingbatchprint/TackSealPrintForm.h"
#include "modules/nursing/nursingbatchprint/ZXTackStartPosSet.h"
#include "modules/nursing/nursingbatchprint/nursingbatchprintD01.h"

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXIkkatuMain, TZXBasic>(), ZXDialog<TfrmTackSealPrint, TZXBasic>(),
                 ZXDialog<TfrmTackStartPosSet, TZXBasic>())
