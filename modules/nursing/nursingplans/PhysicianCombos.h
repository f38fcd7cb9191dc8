#pragma once

// The institution and physician combos of the plan and letter screens: the institution
// chosen from the institution master by its code, then one of its physicians, stored as
// the physician's department and code together. The screens give the physician's text.

#include <functional>

class TZXComboBoxEdit;
class TZXNumber;

// The document's department and physician codes; both none while no document is shown.
struct TPhysicianCodes {
    TZXNumber* SinryoKamokuCD = nullptr;
    TZXNumber* SyujiiCD = nullptr;
};
using TPhysicianCodesOf = std::function<TPhysicianCodes()>;

// Binds the institution combo's texts and codes and the physician combo's choice and
// codes to the shown document's codes; a physician left unchosen clears the department.
void bindPhysicianCombos(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodesOf& ACodes);

// Lists the chosen institution's physicians, the document's one chosen. False, the list
// emptied, without a document or an institution.
bool showPhysicians(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodes& ACodes);

// After another institution was chosen: without one the document's department and
// physician are cleared; an institution with a single physician has it chosen at once.
void physicianInstitutionChanged(TZXComboBoxEdit& AIryoKikan, TZXComboBoxEdit& ASyujii, const TPhysicianCodes& ACodes);
