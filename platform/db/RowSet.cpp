#include "platform/db/RowSet.h"

#include "platform/db/NameMatching.h"

namespace db {

RowSet::RowSet(std::vector<Column> columns) : m_columns(std::move(columns))
{
    for (int index = 0; index < int(m_columns.size()); ++index) {
        const QString key = foldedName(m_columns[std::size_t(index)].name);
        if (!m_indexByFoldedName.contains(key))
            m_indexByFoldedName.insert(key, index);
    }
}

std::optional<int> RowSet::columnIndex(const QString& name) const
{
    const auto found = m_indexByFoldedName.constFind(foldedName(name));
    if (found == m_indexByFoldedName.constEnd())
        return std::nullopt;
    return *found;
}

void RowSet::appendRow(std::vector<Value> row)
{
    m_rows.push_back(std::move(row));
}

Field RowSet::field(int row, int column) const
{
    const Column& meta = m_columns.at(std::size_t(column));
    return Field(meta.name, m_rows.at(std::size_t(row)).at(std::size_t(column)), meta.isDate);
}

} // namespace db
