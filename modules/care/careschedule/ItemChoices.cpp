/*
 * Teaches a combo to work with record items through four callbacks: text to show, code to save,
 * match for a saved code, and visibility.
 */
#include "modules/care/careschedule/ItemChoices.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/forms/edits/ZXListEdits.h"

namespace careschedule {

void BindItemCombo(TZXComboBoxEdit& ACombo)
{
    ACombo.OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* komoku = zx::zx_cast<TZBCKKomoku>(AObject))
            AName = komoku->CKKomokuName()->Text();
    };
    ACombo.OnZXSaveToClass = [](TObject* AObject, QString& ACode) {
        const auto* komoku = zx::zx_cast<TZBCKKomoku>(AObject);
        // The code is the ID as text, the same form the load callback compares; no item gives an
        // empty code.
        ACode = komoku != nullptr ? komoku->CKKomokuID()->GetValueText() : QString();
    };
    ACombo.OnZXLoadFromClass = [](TObject* AObject, const QString& ACode, bool& AEqual) {
        const auto* komoku = zx::zx_cast<TZBCKKomoku>(AObject);
        // An empty code matches no item, so a line without a record item selects none.
        AEqual = komoku != nullptr && !ACode.isEmpty() && komoku->CKKomokuID()->GetValueText() == ACode;
    };
    ACombo.OnZXSetVisible = [](TObject* AObject, bool& AVisible) {
        const auto* komoku = zx::zx_cast<TZBCKKomoku>(AObject);
        // The flag means "not displayed", hence the negation; objects that are not record items
        // are left out too.
        AVisible = komoku != nullptr && !komoku->V_IsNotDisp()->Value();
    };
}

} // namespace careschedule
