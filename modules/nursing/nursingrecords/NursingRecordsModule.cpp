// The nursing records module: the daily visit list (form 0), the record II entry screen
// (form 1), the record settings dialog (10) and the record's print forms (20 printed, 30
// printed or workbook).

#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"
#include "modules/nursing/nursingrecords/nursingrecordsD02.h"
#include "modules/nursing/nursingrecords/nursingrecordsD05.h"
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/nursingrecords/nursingrecordsR02.h"
#include "modules/nursing/nursingrecords/nursingrecordsReports.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/host/ZXModuleEntry.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

namespace {

// A print form: the printer makes it from its class, the module makes no screen of it.
template <class TForm>
TZXFormEntry PrintForm()
{
    TZXFormEntry entry;
    entry.FormClass = &TForm::staticMetaObject;
    entry.DataClass = [] { return TZXDataClass::Of<TZLKangoKiroku2>(); };
    return entry;
}

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmHomonKirokuMain, TZLKangoKiroku2View>(), ZXForm<TfrmKangoKiroku2, TZLKangoKiroku2Rireki>(),
                 TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 ZXForm<TfrmKangoKiroku2Env, TZBRiyosyaDataEnv>(), TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 PrintForm<TfrmRepKangoKiroku2>(), TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 PrintForm<TfrmKiroku2DammyRep>())
TESSIVANE_MODULE_REPORTS(fKiroku2RepFormClass)
