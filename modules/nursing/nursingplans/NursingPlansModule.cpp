// The nursing plans module: the month's desk of plans, reports and letters (form 0),
// the plan and report entry screen (form 1) and the plan print form (form 10). The letter
// screen (form 2) and its print form (form 11) are not part of this module file yet:
// their numbers, like every other, give no form.

#include "modules/nursing/nursingplans/KeikakuDummyReport.h"
#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/nursingplans/ZXMain1.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/host/ZXModuleEntry.h"

namespace {

// A print form: the printer makes it from its class, the module makes no screen of it.
TZXFormEntry PrintForm()
{
    TZXFormEntry entry;
    entry.FormClass = &TfrmKeikakuDummyReport::staticMetaObject;
    entry.DataClass = [] { return TZXDataClass::Of<TZLKangoKeikakusyo>(); };
    return entry;
}

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZLKangoMonitorListView>(), ZXForm<TfrmKeikakusyo, TZLKangoKeikakusyo>(),
                 TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, PrintForm())
