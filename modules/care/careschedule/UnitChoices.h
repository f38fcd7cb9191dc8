#pragma once

// The business-unit and role choices the care schedule's screens share: the signed-in
// user's business units, shown as the group's name, " -> " and the unit's name, and a
// unit's roles after the empty code "すべて".

#include <QString>

class QComboBox;
class TZXTantoRange;
class TZXUnyoRoleView;

namespace careschedule {

// The group and unit of an entry of the unit list.
struct TUnitChoice {
    int UnyoGroupID = -1;
    int UnyoProjectID = -1;
    bool IsValid() const { return UnyoGroupID >= 0 && UnyoProjectID >= 0; }
};

// Fills the combo with the user's business units (the host's signed-in user).
void FillUnits(QComboBox& ACombo);
// The unit of the selected entry; invalid without a selection.
TUnitChoice SelectedUnit(const QComboBox& ACombo);
// Selects the entry of the unit; false (and nothing changes) when it is not offered.
bool SelectUnit(QComboBox& ACombo, int AUnyoGroupID, int AUnyoProjectID);
// The user's responsibility range of the unit; none when the user has none.
const TZXTantoRange* RangeOf(int AUnyoGroupID, int AUnyoProjectID);

// Loads the unit's roles into the view and refills the combo with "すべて" (the empty
// code) and the roles of the view whose IDs the unit lists; the empty code is
// selected. Answers whether the unit has roles (the combo is then worth showing).
bool FillRoles(QComboBox& ACombo, TZXUnyoRoleView& ARoles, int AUnyoGroupID, int AUnyoProjectID);
// The selected role code, empty for "すべて" or none.
QString SelectedRole(const QComboBox& ACombo);
// Selects the role of the code; false when it is not offered.
bool SelectRole(QComboBox& ACombo, const QString& ARoleCode);

} // namespace careschedule
