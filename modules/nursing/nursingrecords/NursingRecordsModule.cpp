// The nursing records module: the daily visit list (form 0) and the record II entry screen
// (form 1). Its settings dialog (10) and the print forms (20, 30) are not part of this
// module file yet: their numbers, like every other, give no form.

#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"
#include "modules/nursing/nursingrecords/nursingrecordsD05.h"

#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmHomonKirokuMain, TZLKangoKiroku2View>(),
                 ZXForm<TfrmKangoKiroku2, TZLKangoKiroku2Rireki>())
