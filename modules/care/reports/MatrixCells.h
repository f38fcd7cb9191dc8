#pragma once

// What the care-record matrix lists put in their cells and headings: the aggregation
// modes' heading labels, the numbered values of mode 4, the day headings of a month and
// the "合計" block's totals.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace carereport {

// The aggregation modes of a print item.
enum SyukeiJyoken {
    sjLast = 1,   // the last recorded value
    sjTotal = 2,  // the sum of the values
    sjCount = 3,  // the number of records
    sjEvery = 4,  // every value, numbered
    sjFirst = 5,  // the first recorded value
};

// "【最終記録値】", "【合計】", "【最初記録値】"; empty for the other modes.
QString modeLabel(int AMode);

// The values one per line, each after its number: "①" to "⑳", from 21 on the number and
// a blank. A single value goes without its number.
QString numberedValues(const QStringList& AValues);

// The day headings of the month of the date, days 1 to 31: the day and, under it, the
// weekday's initial ("日" to "土"); blank for the days after the month's last.
struct DayHeading {
    QString day;
    QString weekday;
};
std::vector<DayHeading> dayHeadings(rtl::TDateTime AMonth);

// The totals of the "合計" block, per day (or month) and print item. A resident's value
// counts once per day and item however often its row is laid out (a row that moves to
// the next page is laid out twice).
class TotalsBlock {
public:
    void Clear();
    // False (and nothing added) when the resident was already added for the day and item.
    bool Add(const QString& AResident, int AItem, int ADay, double AAmount);
    double DayTotal(int AItem, int ADay) const;
    double ItemTotal(int AItem) const;
    bool HasTotals(int AItem) const;

private:
    std::map<std::pair<int, int>, double> FTotals;
    std::set<std::tuple<int, int, QString>> FAdded;
};

// The total cell's grouped format "###,###,###,##0.#########": thousands separated,
// decimals as far as they go (up to nine), no trailing zeros.
QString groupedNumber(double AValue);

} // namespace carereport
