/*
 * Couples an institution combo with a physician combo, where a physician is identified by
 * department code and physician code together. Choosing an institution, or registering one through
 * the label, loads its physicians and then clears the codes or takes a sole physician. The
 * handlers ask for the code fields through a callback at each event, so they work on the fields
 * valid at that moment. They hold the combos by reference, so both combos must live as long as the
 * handlers can run.
 */
#include "modules/nursing/nursingplans/PhysicianCombos.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "modules/nursing/nursingplans/IryoKikanMaster.h"

void bindPhysicianCombos(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodesOf& ACodes)
{
    AIryoKikan.OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AEntry))
            AName = kikan->IryouKikanName->Text();
    };
    AIryoKikan.OnZXLoadFromClass = [](TObject* AEntry, const QString& ACode, bool& AEqual) {
        const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AEntry);
        AEqual = kikan != nullptr && !ACode.isEmpty() && kikan->IryouKikanCD->GetNumberText() == ACode;
    };
    AIryoKikan.OnZXSaveToClass = [](TObject* AEntry, QString& ACode) {
        if (const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AEntry))
            ACode = kikan->IryouKikanCD->GetNumberText();
    };
    // Both codes have to agree: physician 3 of department 1 does not match physician 3 of
    // department 2. The code passed in covers just the physician and is therefore ignored.
    ASyujii.OnZXLoadFromClass = [ACodes](TObject* AEntry, const QString&, bool& AEqual) {
        const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
        const TPhysicianCodes codes = ACodes();
        AEqual = doctor != nullptr && codes.SyujiiCD != nullptr && !codes.SyujiiCD->IsNull() &&
                 doctor->SinryoKamokuCD->GetNumberText() == codes.SinryoKamokuCD->GetNumberText() &&
                 doctor->SyujiiCD->GetNumberText() == codes.SyujiiCD->GetNumberText();
    };
    // The combo stores the physician's code; its department goes with it.
    ASyujii.OnZXSaveToClass = [ACodes](TObject* AEntry, QString& ACode) {
        const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
        if (doctor == nullptr)
            return;
        if (TZXNumber* department = ACodes().SinryoKamokuCD)
            department->Assign(doctor->SinryoKamokuCD);
        ACode = doctor->SyujiiCD->GetNumberText();
    };
    // With no entry selected there is no physician to take a department from, so the old
    // department must not stay behind.
    ASyujii.OnZXChange = [&ASyujii, ACodes](TZXCustomEdit*, TZXObject*) {
        TZXNumber* department = ACodes().SinryoKamokuCD;
        if (ASyujii.GetZXSelClass() == nullptr && department != nullptr)
            department->Clear();
    };
}

// Reads the chosen institution from the database at each call before its physicians are listed.
// False means that the list was unlinked; the codes are left as they are, and clearing them is up
// to the caller.
bool showPhysicians(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodes& ACodes)
{
    auto* kikan = dynamic_cast<TZBIryouKikanM*>(AIryoKikan.GetZXSelClass());
    if (ACodes.SyujiiCD == nullptr || kikan == nullptr) {
        ASyujii.UnlinkData();
        return false;
    }
    kikan->CLoadType->SetText(QStringLiteral("2"));
    kikan->LoadFromDB();
    ASyujii.ZXAssign(kikan->SyujiiList, ACodes.SyujiiCD);
    ASyujii.ReloadItems();
    return true;
}

// A non-null physician field is taken to mean that the department field exists too.
void physicianInstitutionChanged(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodes& ACodes)
{
    if (ACodes.SyujiiCD == nullptr)
        return;
    if (!showPhysicians(AIryoKikan, ASyujii, ACodes)) {
        ACodes.SinryoKamokuCD->Clear();
        ACodes.SyujiiCD->Clear();
        return;
    }
    // Entry 0 is the blank one.
    if (ASyujii.ItemCount() == 2) {
        ASyujii.SetItemIndex(1);
        // Saving runs the handler that stores the department along with the physician's code. With
        // two or more physicians the count is at least 3, and the choice is left to the user.
        ASyujii.ZXSaveToClass();
    }
}

// Gives the full name followed by the department, as in "name  【department】", or the name alone
// when the department is null or not found in the chosen institution.
QString physicianItemText(TObject* AEntry, const TZXComboBoxEdit& AIryoKikan)
{
    const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
    if (doctor == nullptr)
        return {};
    QString text = doctor->PersonName()->GetFullName(0);
    const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AIryoKikan.GetZXSelClass());
    if (kikan != nullptr && !doctor->SinryoKamokuCD->IsNull())
        if (const TZBSinryouKamokuM* department = kikan->FindSinryoKamoku(doctor->SinryoKamokuCD->Number()))
            text += QStringLiteral("  【") + department->SinryoKamoku->Text() + QStringLiteral("】");
    return text;
}

void bindPhysicianPart(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodesOf& ACodes,
                       const TPhysicianKeyOf& AKeyOf, const TIryoKikanListOf& AListOf)
{
    bindPhysicianCombos(AIryoKikan, ASyujii, ACodes);
    AIryoKikan.OnZXChange = [&AIryoKikan, &ASyujii, ACodes](TZXCustomEdit*, TZXObject*) {
        physicianInstitutionChanged(AIryoKikan, ASyujii, ACodes());
    };
    AIryoKikan.SetZXLabelClick(true);
    AIryoKikan.OnZXLabelClick = [&AIryoKikan, &ASyujii, ACodes, AKeyOf, AListOf](TZXCustomEdit*, TZXFieldType*) {
        const TZXOpenKey* key = AKeyOf();
        TZBIryouKikanListView* list = AListOf();
        // After a successful registration the physicians are refreshed just as after a change in
        // the combo.
        if (key != nullptr && list != nullptr && fRegisterIryoKikan(*key, *list, AIryoKikan))
            physicianInstitutionChanged(AIryoKikan, ASyujii, ACodes());
    };
}
