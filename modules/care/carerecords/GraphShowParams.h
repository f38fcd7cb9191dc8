#pragma once

// What the record-history screen is opened with: the show parameter's strings
// ([0] group, [1] project, [3] resident, [4] and [5] a period, [6] "1" to apply them,
// [7] a role) and its flag (1: the period is given). The care-record screen's chart
// command writes them.

#include <QDate>
#include <QString>
#include <QStringList>

class TZXTantoRange;
class TZXUnyoGroupCtrl;

namespace carerecords {

struct GraphShowParams {
    // The strings are applied only when [6] is "1".
    bool apply = false;
    int unyoGroupID = 0;
    int unyoProjectID = 0;
    QString riyosyaID;
    // A role was named ([7] present), and its ID (may be empty: all roles).
    bool hasRole = false;
    QString roleID;
    // The flag 1: the period [4]..[5] is shown as a given range, the role filter is
    // hidden and the stored period code is not used.
    bool periodGiven = false;
    QDate from;
    QDate to;
};

// The parameters of the strings and the flag; dates as "yyyy/MM/dd", an unreadable
// date is left invalid.
GraphShowParams readGraphShowParams(const QStringList& AStrings, int AFlag);

// The strings the chart command opens the screen with: the range's group and project
// (empty without a range), the resident, no period, "1", the role code.
QStringList graphShowStrings(const TZXTantoRange* ARange, const QString& ARiyosyaID, const QString& ARoleCode);

// A responsibility range as the range combos list it: the group's short name, " -> "
// and the project's short name, as far as they are found.
QString rangeText(const TZXUnyoGroupCtrl* AGroups, const TZXTantoRange& ARange);

} // namespace carerecords
