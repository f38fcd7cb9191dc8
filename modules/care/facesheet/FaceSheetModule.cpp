// The face-sheet module: the face-sheet screen (form 0) and the face-sheet print
// (form 10); every other number gives no form.

#include "modules/care/facesheet/FaceSheetForm.h"
#include "modules/care/facesheet/ZVComRep.h"

#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "framework/host/ZXModuleEntry.h"

namespace {

// A print form: the printer makes it from its class, the module makes no screen of it.
TZXFormEntry PrintForm()
{
    TZXFormEntry entry;
    entry.FormClass = &TfrmComRep::staticMetaObject;
    entry.DataClass = [] { return TZXDataClass::Of<TZVKirokuKbnBetuKiroku>(); };
    return entry;
}

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmFaceSheet, TZVFaceSheetView>(), TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 PrintForm())
