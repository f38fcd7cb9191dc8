#pragma once

// Which entries the side panel's item and pattern lists offer for the chosen
// responsibility range, and the lists' column frame.

#include <QString>

#include <initializer_list>
#include <utility>

class QTreeWidget;
class QWidget;

class TZBCareKirokuM;
class TZBCareKirokuPTN;
class TZBCKKomoku;

namespace carerecords {

// The group and project of the chosen responsibility range; no range offers everything
// its other rules allow.
struct RangeProject {
    bool HasRange = false;
    int UnyoGroupID = 0;
    int UnyoProjectID = 0;
};

// A resident item (SubjectID 1) that is not hidden, of the range's group and project.
bool komokuListed(const TZBCKKomoku& AItem, const RangeProject& ARange);

// Every pattern without a range; with one, a pattern of its group and project that is
// in use (PTNUse not "3") and holds an item the master has for the project, shown.
bool patternListed(const TZBCareKirokuPTN& APattern, const TZBCareKirokuM& AMaster, const RangeProject& ARange);

// A side-panel list of whole rows under captioned columns of the given widths.
QTreeWidget* newSideList(QWidget* AParent, std::initializer_list<std::pair<QString, int>> AColumns);

} // namespace carerecords
