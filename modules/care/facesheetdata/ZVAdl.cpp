/*
 * Registers TZVAdl and adds no behaviour to the record by kind.
 */
#include "modules/care/facesheetdata/ZVAdl.h"

ZX_REGISTER_CLASS(TZVAdl, TZVKirokuKbnBetuKiroku)

TZVAdl::TZVAdl(TObject* AOwner) : TZVKirokuKbnBetuKiroku(AOwner) {}
