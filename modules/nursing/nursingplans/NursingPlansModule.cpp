// The nursing plans module: the month's desk of plans, reports and letters (form 0) and
// the plan and report entry screen (form 1). The letter screen and the print forms of
// the other form numbers are not part of this module file yet: their numbers give no
// form.

#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/nursingplans/ZXMain1.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZLKangoMonitorListView>(), ZXForm<TfrmKeikakusyo, TZLKangoKeikakusyo>())
