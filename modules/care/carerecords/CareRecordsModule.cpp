// The care-record module: the main screen (form 0), the record-history chart (form 1)
// and the printed lists of care and case records (forms 10 to 12).

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/carerecords/RecordHistoryModuleForm.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/reports/CareAndCaseKirokuList.h"
#include "modules/care/reports/CareKirokuKikanList.h"
#include "modules/care/reports/CaseKirokuList.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleEntry.h"

namespace {

// A print form: the printer makes it from its class, the module makes no screen of it.
template <class Report, class Data>
TZXFormEntry PrintForm()
{
    TZXFormEntry entry;
    entry.FormClass = &Report::staticMetaObject;
    entry.DataClass = [] { return TZXDataClass::Of<Data>(); };
    return entry;
}

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmCareKirokuKomokuView, TZBCareKirokuView>(), ZXForm<TfrmGraph, TZXBasic>(), TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, PrintForm<TfrmRepCaseKirokuList, TZBRiyoRirekiView>(),
                 PrintForm<TfrmRepCareKirokuKikanList, TZBRiyoRirekiView>(),
                 PrintForm<TfrmRepCareAndCaseKirokuList, TZBCareKirokuView>())
