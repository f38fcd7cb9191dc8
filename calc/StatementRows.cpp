#include "calc/StatementRows.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"

namespace carecalc {

StatementRows::StatementRows(db::Database& database, const QString& sql,
                             const std::vector<StatementParameter>& parameters)
{
    const auto translation = database.translate(sql);
    // A statement for many recipients has hundreds of parameters: each name is looked up
    // once, as written first and only then without the case of its ASCII letters.
    QHash<QString, const db::Value*> byName;
    byName.reserve(qsizetype(parameters.size()));
    for (const auto& [given, value] : parameters)
        byName.insert(given, &value);  // a later value of a name wins
    QHash<QString, const db::Value*> byFoldedName;
    std::vector<db::Value> values(std::size_t(translation->parameterNames.size()));
    for (std::size_t position = 0; position < values.size(); ++position) {
        const QString& name = translation->parameterNames[qsizetype(position)];
        if (const auto exact = byName.constFind(name); exact != byName.constEnd()) {
            values[position] = **exact;
            continue;
        }
        if (byFoldedName.isEmpty()) {
            for (const auto& [given, value] : parameters)
                byFoldedName.insert(db::foldedName(given), &value);
        }
        if (const auto folded = byFoldedName.constFind(db::foldedName(name)); folded != byFoldedName.constEnd())
            values[position] = **folded;
    }
    m_rows = database.run(sql, values, db::Database::Fetch::AllRows).rows;
}

int StatementRows::column(const QString& name) const
{
    const auto known = m_columns.constFind(name);
    if (known != m_columns.constEnd())
        return *known;
    const std::optional<int> index = m_rows.columnIndex(db::withoutDoubleQuotes(name));
    if (!index)
        throw db::DatabaseError(QStringLiteral("Field '%1' not found.").arg(name));
    m_columns.insert(name, *index);
    return *index;
}

db::Field StatementRows::nullField(int column) const
{
    const db::RowSet::Column& meta = m_rows.column(column);
    return db::Field(meta.name, db::Value(), meta.isDate);
}

RowCursor::RowCursor(const StatementRows& rows) : m_rows(&rows), m_count(rows.rowCount()) {}

RowCursor::RowCursor(const StatementRows& rows, const int* first, const int* last)
    : m_rows(&rows), m_indices(first), m_count(int(last - first))
{
}

db::Field RowCursor::field(const QString& name) const
{
    const int column = m_rows->column(name);
    if (m_count == 0)
        return m_rows->nullField(column);
    const int position = m_position < m_count ? m_position : m_count - 1;
    return m_rows->field(m_indices != nullptr ? m_indices[position] : position, column);
}

} // namespace carecalc
