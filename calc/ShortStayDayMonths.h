#pragma once

// The short-stay days of whole months' schedules, read once for every recipient; see
// fCalcRuikeiHi in ShortStayDays.h.

#include "platform/rtl/DateTime.h"

#include <QHash>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace db {
class Query;
}

namespace carecalc {

// The insured short-stay days of the schedule tables up to the end of a month, read once for
// every recipient: a run that calculates many recipients of a month in one transaction, which
// writes no schedules, keeps one and passes it to fCalcRuikeiHi. Each table and month end is
// read in one statement the first time it is asked.
class ShortStayDayMonths {
public:
    // The rows of the recipient (ID in key form) on the table dated from `from` to `to` (both
    // included). A database error reaches the caller.
    int Days(db::Query& query, const QString& table, const QString& id, rtl::TDateTime from, rtl::TDateTime to);

private:
    using DayRows = std::vector<std::pair<rtl::TDateTime, int>>;  // date, rows of the date; by date
    std::map<std::pair<QString, rtl::TDateTime>, QHash<QString, DayRows>> m_reads;  // table, to
};

} // namespace carecalc
