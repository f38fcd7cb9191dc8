// A stand-in for the staff selection screen of another module file, built only for the
// tests of the staff selector: form 0 takes the staff code the person types; its save
// hands that staff member back as the first object of the show parameter.

#include "framework/host/tests/StandInProgram.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/host/ZXModuleEntry.h"

class TfrmStaffSelection : public TfrmStandInProgram {
    Q_OBJECT
public:
    explicit TfrmStaffSelection(QWidget* AParent = nullptr)
        : TfrmStandInProgram("frmStaffSelection", AParent)
    {
    }

protected:
    void Choose(TZXShowParam& AParam, const QString& AChosen) override
    {
        // The caller frees the staff member it is handed.
        auto staff = std::make_unique<TZVSyokuin>();
        staff->SyokuinCD()->SetNumberText(AChosen);
        staff->LoadFromDB();
        staff->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(staff->SyokuinCD()->Number());
        AParam.ParamObjects.insert(AParam.ParamObjects.begin(), staff.release());
    }
};

TESSIVANE_MODULE(ZXForm<TfrmStaffSelection>())

#include "StaffSelectionModule.moc"
