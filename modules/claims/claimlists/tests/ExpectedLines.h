#pragma once

// What a member list must print, worked out here from the stored rows alone: the statements
// of the claim month and form read table by table and put together by their keys, filtered,
// sorted as the print order asks, their cells' texts made from this file's own tables of the
// codes, and the bands they fill page by page with the groups' subtotal lines.

#include "ListReading.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace insuredliststest {

// One statement as the lists read it: its recipient row R and the rows joined to it.
struct StoredLine {
    Record r;
    Record s;                 // the claim header
    Record h;                 // the municipality
    std::optional<Record> j;  // the usage row
    std::optional<Record> c;  // the first summary row of the service type asked
    std::optional<Record> g;  // the care-planning office's row
    std::optional<Record> k;  // a social-welfare reduction (the reduction list's lines)
};

// Every member has an initializer, so that a filter names only its first fields.
struct LineFilter {
    int yosikiCD = 0;
    QString serviceType{};    // the first summary row must be of this type; empty: any
    QString shortStayType{};  // the summary row joined for the day counts; empty: none
    qint64 planningOffice = -1;
    QString reductionType{};  // the reduction list: its lines are the reductions of the type
};

// The statements of the office's claim month that the list shows, in the stored order.
std::vector<StoredLine> storedLines(db::Database& database, int claimYM, int jigyosyoCD, const LineFilter& filter);

// Sorted as the lists print: subtotal key (0 none, 1 insurer, 2 service month, 3 care level),
// sort key (0 kana, 1 ID, 2 insured person) and direction.
void sortLines(std::vector<StoredLine>& lines, int subtotalKey, int sortKey, int direction);

// The short names of the care levels.
std::map<qint64, QString> careLevelNames(db::Database& database);

// The texts of the recipient block of a line, left to right; full: with sex (as nothing: a
// mark), birth date, care level and certification period.
QStringList recipientTexts(const StoredLine& line, const std::map<qint64, QString>& careNames, bool full);
QString insuredNumber(const StoredLine& line);  // the line's anchor on the page

// The number with thousands separators; blank for 0 unless zeroShown.
QString separated(qint64 number, bool zeroShown = false);

// The bands of a list: its lines, the subtotal after each group (when grouped), the total.
struct PlannedBand {
    enum Kind { Line, Subtotal, Total } kind = Line;
    int page = 1;        // 1-based
    int line = -1;       // the line's index (Line)
    qint64 count = 0;    // the lines of the group or of all (Subtotal, Total)
    int firstLine = -1;  // the group's first line (Subtotal)
};

struct PageRule {
    int linesPerPage;  // bands before a forced break (lines and subtotals)
    qreal bodyHeight;  // mm for bands below the headings
    qreal lineHeight;
    qreal otherHeight;  // subtotal and total bands
};

// groupOf: the group key of a line; empty for no groups.
std::vector<PlannedBand> planBands(const std::vector<StoredLine>& lines,
                                   const std::function<QString(const StoredLine&)>& groupOf, const PageRule& rule);

// The group caption by insurer: "[" six-digit number "]" trimmed municipality name.
QString insurerCaption(const StoredLine& line);

}  // namespace insuredliststest
