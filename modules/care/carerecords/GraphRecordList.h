#pragma once

// The rows of the record-history screen's record list as it shows them, and the texts
// its "ケース記録" report is asked with. A row is one general record (care record, case
// record or another record kind of the installation).

#include <QStringList>

class TZXGeneralRec;
class TZXGeneralRecListView;
class TZXStateView;

namespace carerecords {

enum GraphListColumn { lcProject, lcDate, lcTime, lcContents, lcRecorder, lcStates, lcRegist, lcColumnCount };

// The names of the row's states in the row's order; an ID the state view lacks is left out.
QStringList graphListStateNames(const TZXGeneralRec& ARow, const TZXStateView& AStates);

// The texts of the row's columns: the group and project, the date (start and, when the
// end differs, the end on a second line), the time, the content (a care record's item
// and value, its note on a line of its own), the recorder, the state names joined by ","
// and the registration date-time over the registering user.
QStringList graphListTexts(const TZXGeneralRec& ARow, const TZXStateView& AStates);

// How many leading columns of the row run on into the next one, so that the line below
// them is not drawn: 1 with the same group and project names, 2 with the same date too,
// 3 with the same time too; 0 when they differ or there is no next row.
int graphListJoinedColumns(const TZXGeneralRec& ARow, const TZXGeneralRec* ANext);

// The report texts of the record list's conditions: "21", the resident, the sort ("2"
// newest first, "3" oldest first), the keywords, the value keywords, the state, the
// kinds and the role's items as comma lists (ARoleItems empty when no role is chosen).
QStringList caseListParamStrings(const TZXGeneralRecListView& AView, const QStringList& ARoleItems);

} // namespace carerecords
