// The staff visit approval module: the manager's day of a project's staff (form 0) and the
// managed-staff dialog it shows (form 1); every other number gives no form.

#include "modules/nursing/visitapproval/visitapprovalD01.h"
#include "modules/nursing/visitapproval/visitapprovalD02.h"

#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZLSyokuinHomonKirokuListView>(),
                 ZXForm<TfrmZXSub1, TZLSyokuinHomonKirokuListView>())
