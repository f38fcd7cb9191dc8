#pragma once

// The allocation priorities of whole months (HOMECARE.割振優先順位 and its simulation and
// actual tables), read once for every recipient of a month; see PriorityLists.h.

#include <QHash>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

namespace db {
class Query;
}

namespace carecalc {

// The stored lists of whole months, read once for every recipient: a run that calculates many
// recipients of a month in one transaction, which writes no lists, keeps one and passes it to
// the loaders of PriorityLists.h. Each table and month is read in one statement the first time it is asked.
class PriorityMonths {
public:
    // The agencies of the recipient's (ID in key form) list of the service class, in the
    // stored order, read from the table's month when the month is not known yet. A database
    // error reaches the caller.
    const std::vector<int>& List(db::Query& query, const QString& table, int year, int month, const QString& id,
                                 int serviceKbn);

private:
    using MonthKey = std::tuple<QString, int, int>;                   // table, year, month
    using Lists = QHash<QString, std::vector<int>>;                   // ID and class "|" joined
    std::map<MonthKey, Lists> m_months;
};

} // namespace carecalc
