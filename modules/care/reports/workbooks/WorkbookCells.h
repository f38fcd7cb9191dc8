#pragma once

// What the care-record workbooks share in their item tables: the circled numbers and
// quoted fields of the tab-separated lines they paste, the listed values of a cell,
// the summary entries in time order, an item's title with its unit, and the frame,
// paste and row heights of the rows.

#include <QString>
#include <QStringList>

#include <vector>

class TZBCKKomoku;
class TZXTime;

namespace carerecords {
class TZBCareKirokuSyukei;
class TZBCareKirokuSyukeiView;
}

namespace office {
class TemplateSheet;
}

namespace careworkbook {

// "①" to "⑳" for 1 to 20; beyond, the number in digits and a blank.
QString circledNumber(int ANumber);

// The field in double quotes, a quote inside doubled, so that its line breaks stay in
// one cell of the paste.
QString quotedField(const QString& AText);

// A time as the hour without a leading zero, ":" and two-digit minutes ("9:05"); empty
// for no time.
QString hourMinuteText(const TZXTime& ATime);

// The values of one cell, one per line, each after its circled number and a blank;
// with ALeading (a time, a day) a line of the number, a blank and that text goes before
// each value instead. A single value goes without its number and leading text.
struct ListedValue {
    QString text;
    QString leading;
};
QString listedValues(const std::vector<ListedValue>& AValues, bool AWithLeading);

// The summary entries ordered by the from-time of their time range as an hhmm number
// (an entry without time first); entries of one time keep their order.
std::vector<const carerecords::TZBCareKirokuSyukei*> entriesInTimeOrder(const carerecords::TZBCareKirokuSyukeiView& AView);
// The hhmm of an entry's from-time, -1 without one.
int entryTime(const carerecords::TZBCareKirokuSyukei& AEntry);

// The field of a summary entry of modes 1, 2, 3 and 5: the display text in quotes
// (modes 1 and 5), the total (2) or the count text (3); empty for no entry.
QString summaryField(const carerecords::TZBCareKirokuSyukei* AEntry, const TZBCKKomoku& AItem);

// The item's name, followed by the unit in parentheses when there is one.
QString itemTitle(const TZBCKKomoku& AItem, const QString& AUnit);

// Whether the role's item filter (record-item IDs; empty: every item) keeps the item.
bool roleKeeps(const QStringList& AFilter, int AKomokuID);

// The look of the item rows of a workbook table (rows and columns from 1): 8-point
// "ＭＳ Ｐ明朝", text wrapped from wrapFrom to lastColumn, A centred, the left and right
// edges of the blocks given by their first columns (the last block reaching to
// lastColumn) with inside verticals in the last block; the cells beyond the third
// column centred when asked. Each row's bottom edge is set on its own.
struct RowFrame {
    int lastColumn = 0;
    int wrapFrom = 2;
    std::vector<int> blockStarts;
    int bottomFrom = 1;
    bool centreValues = false;
};
void formatItemRows(office::TemplateSheet& ASheet, int AFirstRow, int ALastRow, const RowFrame& AFrame);
// The bottom edges of the rows from AFirstRow to ALastRow, from column AFrom to the
// frame's last column, dotted or continuous.
void setRowBottoms(office::TemplateSheet& ASheet, int AFirstRow, int ALastRow, int AFrom, const RowFrame& AFrame,
                   bool ADotted);

// Pastes the lines at (ARow, 1) and raises each of the next ARows rows, fitted to its
// content, to at least 20 points. Nothing is pasted for no line.
void pasteRows(office::TemplateSheet& ASheet, int ARow, const QStringList& ALines, int ARows);

// The least height of a written row, in points.
constexpr double kMinimumRowHeight = 20;

} // namespace careworkbook
