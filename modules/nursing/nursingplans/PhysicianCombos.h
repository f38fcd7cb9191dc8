#pragma once

// The institution and physician combos of the plan and letter screens: the institution
// chosen from the institution master by its code, then one of its physicians, stored as
// the physician's department and code together. The screens give the physician's text.

#include <functional>

#include <QString>

class TObject;
class TZBIryouKikanListView;
class TZXComboBoxEdit;
class TZXNumber;
class TZXOpenKey;

// The document's department and physician codes; both none while no document is shown.
struct TPhysicianCodes {
    TZXNumber* SinryoKamokuCD = nullptr;
    TZXNumber* SyujiiCD = nullptr;
};
using TPhysicianCodesOf = std::function<TPhysicianCodes()>;

// The codes of the document shown (a plan or a letter); none while it shows none.
template <class TDocument>
TPhysicianCodes physicianCodesOf(const TDocument* ADocument)
{
    return ADocument != nullptr ? TPhysicianCodes{ADocument->SinryoKamokuCD, ADocument->SyujiiCD} : TPhysicianCodes{};
}

// Binds the institution combo's texts and codes and the physician combo's choice and
// codes to the shown document's codes; a physician left unchosen clears the department.
void bindPhysicianCombos(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodesOf& ACodes);

// The text of an entry of the physician combo: the physician's name, followed by
// "  【" the department "】" when the institution chosen in AIryoKikan has it.
QString physicianItemText(TObject* AEntry, const TZXComboBoxEdit& AIryoKikan);

// Lists the chosen institution's physicians, the document's one chosen. False, the list
// emptied, without a document or an institution.
bool showPhysicians(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodes& ACodes);

// After another institution was chosen: without one the document's department and
// physician are cleared; an institution with a single physician has it chosen at once.
void physicianInstitutionChanged(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodes& ACodes);

// The shown document's key and the institution list the screen read for it; none while
// it shows none.
using TPhysicianKeyOf = std::function<const TZXOpenKey*()>;
using TIryoKikanListOf = std::function<TZBIryouKikanListView*()>;

// The combos bound as above, and the institution combo's handlers: another institution
// chosen (see physicianInstitutionChanged) and its caption clicked, which registers an
// institution in the master under the document's key and then shows the chosen
// institution's physicians as after a change.
void bindPhysicianPart(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodesOf& ACodes,
                       const TPhysicianKeyOf& AKeyOf, const TIryoKikanListOf& AListOf);
