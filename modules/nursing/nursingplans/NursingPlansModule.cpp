// The nursing plans module: the month's desk of plans, reports and letters (form 0),
// the plan and report entry screen (form 1), the letter entry screen (form 2), the plan
// print form (form 10) and the letter print form (form 11); every other number gives no
// form.

#include "modules/nursing/nursingplans/JyohoTeikyo.h"
#include "modules/nursing/nursingplans/JyohoTeikyoDummyReport.h"
#include "modules/nursing/nursingplans/KeikakuDummyReport.h"
#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/nursingplans/ZXMain1.h"

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/host/ZXModuleEntry.h"

namespace {

// A print form: the printer makes it from its class, the module makes no screen of it.
template <class Form, class Data>
TZXFormEntry PrintForm()
{
    TZXFormEntry entry;
    entry.FormClass = &Form::staticMetaObject;
    entry.DataClass = [] { return TZXDataClass::Of<Data>(); };
    return entry;
}

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZLKangoMonitorListView>(), ZXForm<TfrmKeikakusyo, TZLKangoKeikakusyo>(),
                 ZXForm<TfrmJyohoTeikyo, TZLKangoJyohoteikyo>(), TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, PrintForm<TfrmKeikakuDummyReport, TZLKangoKeikakusyo>(),
                 PrintForm<TfrmJyohoTeikyoDummyReport, TZLKangoJyohoteikyo>())
