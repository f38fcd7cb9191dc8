#pragma once

// The display periods of the record-history screen: eight codes, each with its text,
// the base control it shows and the dates it covers.

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace carerecords {

// Which base control a period code shows.
enum class GraphBaseControl { Date, Month, Year, Range };

struct GraphPeriodCode {
    QString code;
    QString text;
    GraphBaseControl base;
};

// The codes in the order the period combo lists them; the first is the default.
const std::vector<GraphPeriodCode>& graphPeriodCodes();

// The entry of a code, or none.
const GraphPeriodCode* findGraphPeriodCode(const QString& ACode);

// The first and last day a code covers: the base date alone, the last 3, 7, 30 or 90
// days up to it, its month, its year, or the given range. None for an unknown code, an
// invalid base date, or a range with a missing or reversed end.
std::optional<std::pair<QDate, QDate>> graphPeriod(const QString& ACode, const QDate& ABaseDate,
                                                   const QDate& ARangeFrom, const QDate& ARangeTo);

} // namespace carerecords
