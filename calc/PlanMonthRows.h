#pragma once

// The home-care plan month (schedule kind 2: HOMECARE.月間利用計画 with its item and rental
// tables, and the exceptional per-diem days of HOMECARE.月間例外日割日) of many recipients, with
// their performed visits outside the plan (HOMECARE.計画外実績 and its items), read in one
// statement per table. A month run that loads the plans of thousands of recipients, several
// times each (a statement, a benefit-management slip), reads them once a batch of recipients
// at a time: a time-list load of a recipient the read holds takes its rows from here, row for
// row what its own statements read, and runs none; so does the statement's read of the
// unplanned visits, which picks the days of its period from the month's rows.
//
// No claim writes the plan tables, so the rows hold while the run's transaction lasts. The
// statements run on the caller's database inside the caller's transaction.

#include "calc/StatementRows.h"

#include "platform/rtl/DateTime.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace db {
class Database;
}

namespace carecalc {

class PlanMonthRows {
public:
    // The tables a time-list load of kind 2 reads, in the order it reads them, then the
    // unplanned visits and their items.
    enum class Table { Lines, Items, Rentals, PerDiemDays, UnplannedVisits, UnplannedItems };
    static constexpr int TableCount = 6;

    // For the month of the day.
    explicit PlanMonthRows(rtl::TDateTime month);

    // Reads the month's rows of the recipients (IDs as stored; an ID given twice counts once)
    // in place of an earlier read, one statement per table. Throws what the database throws
    // (db::EngineError on an engine failure), with the table it was reading in `failedTable`;
    // nothing is held then.
    void read(db::Database& database, const QStringList& riyosyaIDs);
    // Forgets the rows read.
    void clear();

    // Whether the last read holds the recipient's load of the days from..to (both within the
    // month of this object).
    bool serves(const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to) const;
    // The recipient's rows of the table, in the order its own load reads them; none for a
    // recipient the last read does not hold.
    RowCursor rowsOf(Table table, const QString& riyosyaID) const;

    // The table the last failed read was reading (its name as an error message shows it).
    const QString& failedTable() const { return m_failedTable; }

private:
    struct TableRows {
        StatementRows rows;
        RecipientRowGroups groups;
    };

    const rtl::TDateTime m_first;
    const rtl::TDateTime m_last;
    QHash<QString, int> m_recipients;  // ID to its number in the read
    std::array<TableRows, TableCount> m_tables;
    QString m_failedTable;
};

} // namespace carecalc
