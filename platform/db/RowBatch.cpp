#include "platform/db/RowBatch.h"

#include "platform/db/Query.h"
#include "platform/db/Value.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace db {

RowBatch::RowBatch(QString Table, QStringList Columns) : FTable(std::move(Table)), FColumns(std::move(Columns))
{
    if (FColumns.isEmpty())
        throw std::invalid_argument("a batch of rows needs its columns");
}

void RowBatch::add(RowBinder Row)
{
    FRows.push_back(std::move(Row));
}

void RowBatch::addValues(std::vector<Value> Row)
{
    if (Row.size() != std::size_t(FColumns.size()))
        throw std::invalid_argument("a row of a batch has one value per column");
    // The binder shares the values and the column names it binds them to.
    auto values = std::make_shared<const std::vector<Value>>(std::move(Row));
    FRows.push_back([values, columns = FColumns](Query &query, const QString &suffix) {
        for (qsizetype column = 0; column < columns.size(); ++column)
            query.parameter(columns[column] + suffix).setValue((*values)[std::size_t(column)]);
    });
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
    for (int row = 0; row < Rows; ++row) {
        QStringList values;
        for (const QString &column : FColumns)
            values << QLatin1Char(':') + column + suffix(row);
        text += QStringLiteral(" union all select ") + values.join(QStringLiteral(", ")) +
                QStringLiteral(" from dual");
    }
    return text;
}

bool RowBatch::insert(Query &Query, const Executor &Execute) const
{
    for (std::size_t first = 0; first < FRows.size(); first += RowsPerStatement) {
        const int rows = static_cast<int>(std::min<std::size_t>(RowsPerStatement, FRows.size() - first));
        Query.close();
        Query.setSql(statementFor(rows));
        for (int row = 0; row < rows; ++row)
            FRows[first + std::size_t(row)](Query, suffix(row));
        const bool done = Execute(Query);
        Query.close();
        if (!done)
            return false;
    }
    return true;
}

} // namespace db
