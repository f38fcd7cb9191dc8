#pragma once

// The role filter of the care-record screens: "すべて" (an empty value) and each role of
// the project that the user's range holds, by its ID text.

#include <QStringList>

class QComboBox;
class TZXUnyoRoleView;

namespace carerecords {

// Refills the combo from the loaded roles, the first entry chosen; empty when the range
// holds no role. True when roles were listed.
bool fillRoleCombo(QComboBox& ACombo, const TZXUnyoRoleView& ARoles, const QStringList& ARangeRoleIDs);

} // namespace carerecords
