#pragma once

// The service codes that tell a claim's visit days apart: the basic visit, the second
// and the third or later visit of a day, the visit by several staff and the long visit,
// each with the visit mark the newer layout gives it. Codes are written as the priced
// item shows them: kind, "･", item ("99･1010").

#include <QString>
#include <QStringList>

#include <vector>

namespace nursingclaims {

enum class VisitCodeKind { Basic, TwoVisits, ThreeVisits, SeveralStaff, LongVisit };

// The visit mark of a kind (1, 4, 6, 3, 5).
int visitMark(VisitCodeKind AKind);

// The kinds whose list holds the code, in the order above.
std::vector<VisitCodeKind> visitCodeKinds(const QString& ADispCode);

// The entries of a comma text: blanks after a comma skipped, empty entries kept (they
// match no code).
QStringList commaEntries(const QString& AText);

// A period of whole days; a 0 end is open.
struct DayPeriod {
    double From = 0;
    double To = 0;
    bool Contains(double ADate) const { return (From == 0 || ADate >= From) && (To == 0 || ADate <= To); }
};

} // namespace nursingclaims
