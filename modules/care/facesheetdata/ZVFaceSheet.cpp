/*
 * Registers the face sheet and its version list, which hands TZVFaceSheet to its base as the class
 * of its entries.
 */
#include "modules/care/facesheetdata/ZVFaceSheet.h"

ZX_REGISTER_CLASS(TZVFaceSheet, TZVKirokuKbnBetuKiroku)
ZX_REGISTER_CLASS(TZVFaceSheetView, TZVKirokuKbnBetuKirokuView)

TZVFaceSheet::TZVFaceSheet(TObject* AOwner) : TZVKirokuKbnBetuKiroku(AOwner) {}

TZVFaceSheetView::TZVFaceSheetView(TObject* AOwner)
    : TZVKirokuKbnBetuKirokuView(AOwner, TZXDataClass::Of<TZVFaceSheet>())
{
}
