/*
 * Writes queued rows to one table in groups of up to RowsPerStatement, each group as a single
 * insert. insertRows sets the text on the query, fills its parameters from each row's binder or
 * stored values, then hands the query to the caller's executor. Both insert overloads share that
 * loop and differ only in copying or moving the values.
 */
#include "platform/db/RowBatch.h"

#include "platform/db/Query.h"
#include "platform/db/Value.h"

#include <algorithm>
#include <stdexcept>

namespace db {

RowBatch::RowBatch(QString Table, QStringList Columns) : FTable(std::move(Table)), FColumns(std::move(Columns))
{
    // Tests the member, since the parameter has already been moved from.
    if (FColumns.isEmpty())
        throw std::invalid_argument("a batch of rows needs its columns");
}

void RowBatch::add(RowBinder Row)
{
    FRows.push_back({std::move(Row), {}});
}

void RowBatch::addValues(std::vector<Value> Row)
{
    // insertRows indexes the values by column without checking, so the count has to be right from
    // here on.
    if (Row.size() != std::size_t(FColumns.size()))
        throw std::invalid_argument("a row of a batch has one value per column");
    FRows.push_back({RowBinder(), std::move(Row)});
}

void RowBatch::editValues(const std::function<void(std::vector<Value> &Values)> &Edit)
{
    for (Row &row : FRows) {
        if (!row.Bind)
            Edit(row.Values);
    }
}

QString RowBatch::suffix(int Row)
{
    return QStringLiteral("_") + QString::number(Row);
}

QString RowBatch::statementFor(int Rows) const
{
    const QString columns = FColumns.join(QStringLiteral(", "));
    // The empty select first: its columns give the values their types (a bare parameter in a
    // union would be text on the server).
    QString text = QStringLiteral("insert into %1 (%2) select %2 from %1 where 1 = 0").arg(FTable, columns);
    // Written in place: a statement of many rows has a thousand parameters or more.
    const QLatin1String unionSelect(" union all select ");
    const QLatin1String fromDual(" from dual");
    qsizetype rowLength = unionSelect.size() + fromDual.size();
    // The 8 covers colon, underscore, separator and row number, with some to spare. For columns A
    // and B a row is reckoned at 28 + 9 + 9 = 46 characters, while ":A_0, :B_0" with its select
    // and dual takes 38.
    for (const QString &column : FColumns)
        rowLength += column.size() + 8;
    text.reserve(text.size() + Rows * rowLength);
    for (int row = 0; row < Rows; ++row) {
        const QString number = QString::number(row);
        text += unionSelect;
        for (qsizetype column = 0; column < FColumns.size(); ++column) {
            if (column > 0)
                text += QLatin1String(", ");
            text += QLatin1Char(':');
            text += FColumns[column];
            text += QLatin1Char('_');
            text += number;
        }
        text += fromDual;
    }
    return text;
}

const QString &RowBatch::statementText(int Rows) const
{
    // A batch of 95 rows runs as 40, 40 and 15 and builds two texts. Handing out the same string
    // again also lets Query::sqlChanged recognise it and keep the translation.
    if (FStatementRows != Rows) {
        FStatement = statementFor(Rows);
        FStatementRows = Rows;
    }
    return FStatement;
}

template <typename Batch, typename Give>
bool RowBatch::insertRows(Batch &Rows, Query &Query, const Executor &Execute, Give give)
{
    auto &rows = Rows.FRows;
    for (std::size_t first = 0; first < rows.size(); first += RowsPerStatement) {
        const int count = static_cast<int>(std::min<std::size_t>(RowsPerStatement, rows.size() - first));
        Query.close();
        Query.setSql(Rows.statementText(count));
        // The parameters stand row by row, column by column, each name once: a row of values
        // binds its own by place. (Were two names one, the names would bind them.)
        const qsizetype columnCount = Rows.FColumns.size();
        // With 2 columns and 3 rows, 6 names are expected, and row 1, column 1 sits at place 3. A
        // statement that cannot be translated reports no names, so its values go by name, where
        // Query accepts and discards them; the failure then shows when it runs.
        const bool byPlace = Query.parameterNames().size() == count * columnCount;
        for (int row = 0; row < count; ++row) {
            auto &given = rows[first + std::size_t(row)];
            if (given.Bind) {
                // The suffix counts within the statement, not the batch: the row at index 41 is
                // row 1 of the second statement and binds with "_1".
                given.Bind(Query, suffix(row));
                continue;
            }
            for (qsizetype column = 0; column < columnCount; ++column) {
                auto &value = given.Values[std::size_t(column)];
                if (byPlace)
                    give(Query.parameterAt(int(row * columnCount + column)), value);
                else
                    give(Query.parameter(Rows.FColumns[column] + suffix(row)), value);
            }
        }
        const bool done = Execute(Query);
        Query.close();
        // Statements before the refused one have already run, and nothing here undoes them.
        if (!done)
            return false;
    }
    return true;
}

bool RowBatch::insert(Query &Query, const Executor &Execute) const &
{
    return insertRows(*this, Query, Execute, [](Binding Slot, const Value &Given) { Slot.setValue(Given); });
}

bool RowBatch::insert(Query &Query, const Executor &Execute) &&
{
    // Values are moved out as they are bound, even if the executor then refuses the statement, so
    // the batch cannot be inserted again with the same values.
    return insertRows(*this, Query, Execute, [](Binding Slot, Value &Given) { Slot.setValue(std::move(Given)); });
}

} // namespace db
