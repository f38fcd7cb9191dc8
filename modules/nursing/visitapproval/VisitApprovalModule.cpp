// The staff visit approval module: the manager's day of a project's staff (form 0); every
// other number gives no form.

#include "modules/nursing/visitapproval/visitapprovalD01.h"

#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZLSyokuinHomonKirokuListView>())
