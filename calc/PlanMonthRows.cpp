/*
 * Reads one month's plan rows and unplanned visits for a batch of recipients and hands them out
 * per recipient. read() numbers the distinct IDs, runs all statements with one shared set of
 * parameters and groups each table's rows by those numbers. The members are replaced only after
 * the last statement has succeeded, so callers see a complete read or none. Ask serves() before
 * rowsOf(), which does not check the month and answers an unknown recipient with an empty cursor.
 */
#include "calc/PlanMonthRows.h"

#include "calc/ScheduleStatements.h"

#include <utility>

namespace carecalc {

namespace {

// A text parameter as a query binds it: empty text is null.
db::Value textValue(const QString& value)
{
    return value.isEmpty() ? db::Value() : db::Value::text(value);
}

} // namespace

// Any day will do, as both bounds are derived from it: 15 June gives 1 and 30 June.
PlanMonthRows::PlanMonthRows(rtl::TDateTime month)
    : m_first(rtl::firstDayOfMonth(month)), m_last(rtl::lastDayOfMonth(month))
{
}

void PlanMonthRows::clear()
{
    m_recipients.clear();
    m_tables = {};
    m_failedTable.clear();
}

void PlanMonthRows::read(db::Database& database, const QStringList& riyosyaIDs)
{
    // Cleared before anything can throw, so that a failed read leaves no rows of an earlier batch
    // behind.
    clear();
    QHash<QString, int> recipients;
    QStringList distinct;
    for (const QString& id : riyosyaIDs) {
        if (!recipients.contains(id)) {
            // The number is the count before the insert: IDs A, B, A give A 0 and B 1, the same
            // positions they have in distinct.
            recipients.insert(id, int(recipients.size()));
            distinct << id;
        }
    }
    // With no recipient the in list would be empty, which SQL does not accept, so no statement
    // runs.
    if (recipients.isEmpty())
        return;

    const QString month = QString::number(rtl::toMonthKey(m_first));
    std::vector<StatementParameter> parameters = {{QStringLiteral("FDate"), db::Value::dateTime(m_first)},
                                                  {QStringLiteral("TDate"), db::Value::dateTime(m_last)},
                                                  {QStringLiteral("FYM"), db::Value::text(month)},
                                                  {QStringLiteral("TYM"), db::Value::text(month)},
                                                  {QStringLiteral("FromDate"), db::Value::dateTime(m_first)},
                                                  {QStringLiteral("ToDate"), db::Value::dateTime(m_last)}};
    // The parameters in the order of their numbers: reads of as many recipients are one
    // text, translated and prepared once.
    QStringList names;
    // Only numbered names go into the text, the IDs are bound: three recipients give in (:R0, :R1,
    // :R2).
    for (int index = 0; index < distinct.size(); ++index) {
        names << QStringLiteral(":R%1").arg(index);
        parameters.push_back({QStringLiteral("R%1").arg(index), textValue(distinct[index])});
    }
    const QString many = QStringLiteral(" in (") + names.join(QStringLiteral(", ")) + u')';
    const StatementParameters values(parameters);

    struct TableStatement {
        Table table;
        QString name;      // as an error message names it
        QString idColumn;  // the recipient's column of the rows
        QString sql;
    };
    const TableStatement statements[] = {
        {Table::Lines, QStringLiteral("月間利用計画"), QStringLiteral("ＩＤ番号"),
         schedulesql::lines(QStringLiteral("HOMECARE.月間利用計画"), true, many)},
        {Table::Items, QStringLiteral("月間利用計画算定項目"), QStringLiteral("ＩＤ番号"),
         schedulesql::items(QStringLiteral("HOMECARE.月間利用計画算定項目"), true, many)},
        {Table::Rentals, QStringLiteral("月間利用計画福祉用具"), QStringLiteral("ＩＤ番号"),
         schedulesql::rentals(QStringLiteral("HOMECARE.月間利用計画福祉用具"), many)},
        {Table::PerDiemDays, QStringLiteral("月間例外日割日"), QStringLiteral("利用者ID"), schedulesql::perDiemDays(many)},
        {Table::UnplannedVisits, QStringLiteral("計画外実績"), QStringLiteral("ＩＤ番号"), schedulesql::unplannedVisits(many)},
        {Table::UnplannedItems, QStringLiteral("計画外実績算定項目"), QStringLiteral("ＩＤ番号"),
         schedulesql::unplannedItems(many)},
    };
    std::array<TableRows, TableCount> tables;
    for (const TableStatement& statement : statements) {
        // Set before the statement runs, so that an exception leaves the name of the table being
        // read; cleared once all tables are through.
        m_failedTable = statement.name;
        TableRows& read = tables[std::size_t(statement.table)];
        read.rows = StatementRows(database, statement.sql, values);
        read.groups = RecipientRowGroups(read.rows, read.rows.column(statement.idColumn), recipients);
    }
    m_failedTable.clear();
    m_tables = std::move(tables);
    m_recipients = std::move(recipients);
}

bool PlanMonthRows::serves(const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to) const
{
    // Only the months are compared, so a part of the month is served too, and picking its days is
    // left to the caller.
    return m_recipients.contains(riyosyaID) && rtl::firstDayOfMonth(from) == m_first && rtl::lastDayOfMonth(to) == m_last;
}

RowCursor PlanMonthRows::rowsOf(Table table, const QString& riyosyaID) const
{
    const TableRows& read = m_tables[std::size_t(table)];
    const auto found = m_recipients.constFind(riyosyaID);
    if (found == m_recipients.constEnd())
        return RowCursor(read.rows, nullptr, nullptr);
    return read.groups.rowsOf(read.rows, *found);
}

} // namespace carecalc
