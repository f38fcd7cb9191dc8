// The nursing instruction module: a recipient's instruction documents (form 0) and the
// print form of one document (form 10); every other number gives no form.

#include "modules/nursing/nursinginstructions/nursinginstructionsD01.h"
#include "modules/nursing/nursinginstructions/nursinginstructionsR01.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

#include "framework/host/ZXModuleEntry.h"

namespace {

// A print form: the printer makes it from its class, the module makes no screen of it.
TZXFormEntry PrintForm()
{
    TZXFormEntry entry;
    entry.FormClass = &TfrmSijisyoDammyRep::staticMetaObject;
    entry.DataClass = [] { return TZXDataClass::Of<TZLHKSijisyo>(); };
    return entry;
}

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZLHKSijisyoView>(), TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{}, TZXFormEntry{},
                 PrintForm())
