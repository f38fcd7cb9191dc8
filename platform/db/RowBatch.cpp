#include "platform/db/RowBatch.h"

#include "platform/db/Query.h"
#include "platform/db/Value.h"

#include <algorithm>
#include <stdexcept>

namespace db {

RowBatch::RowBatch(QString Table, QStringList Columns) : FTable(std::move(Table)), FColumns(std::move(Columns))
{
    if (FColumns.isEmpty())
        throw std::invalid_argument("a batch of rows needs its columns");
}

void RowBatch::add(RowBinder Row)
{
    FRows.push_back({std::move(Row), {}});
}

void RowBatch::addValues(std::vector<Value> Row)
{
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

bool RowBatch::insert(Query &Query, const Executor &Execute) const
{
    for (std::size_t first = 0; first < FRows.size(); first += RowsPerStatement) {
        const int rows = static_cast<int>(std::min<std::size_t>(RowsPerStatement, FRows.size() - first));
        Query.close();
        Query.setSql(statementFor(rows));
        // The parameters stand row by row, column by column, each name once: a row of values
        // binds its own by place. (Were two names one, the names would bind them.)
        const qsizetype columnCount = FColumns.size();
        const bool byPlace = Query.parameterNames().size() == rows * columnCount;
        for (int row = 0; row < rows; ++row) {
            const Row &given = FRows[first + std::size_t(row)];
            if (given.Bind) {
                given.Bind(Query, suffix(row));
                continue;
            }
            for (qsizetype column = 0; column < columnCount; ++column) {
                const Value &value = given.Values[std::size_t(column)];
                if (byPlace)
                    Query.parameterAt(int(row * columnCount + column)).setValue(value);
                else
                    Query.parameter(FColumns[column] + suffix(row)).setValue(value);
            }
        }
        const bool done = Execute(Query);
        Query.close();
        if (!done)
            return false;
    }
    return true;
}

} // namespace db
