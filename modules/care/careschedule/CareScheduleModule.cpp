// The care-schedule module: the day's care schedule (form 0) and the repeat-pattern list
// of one resident (form 1), which the main screen opens by loading this file again; every
// other number gives no form.

#include "modules/care/careschedule/ZXMain1.h"
#include "modules/care/careschedule/ZXSub5.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZXCareScheduleCtrl>(), ZXForm<TfrmZXSub5, TZXCareScheduleCtrl>())
