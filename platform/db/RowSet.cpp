#include "platform/db/RowSet.h"

#include "platform/db/NameMatching.h"

#include <algorithm>

namespace db {

namespace {

bool slotLess(std::size_t hash, int index, std::size_t otherHash, int otherIndex)
{
    return hash != otherHash ? hash < otherHash : index < otherIndex;
}

} // namespace

RowSet::RowSet(std::vector<Column> columns) : m_columns(std::move(columns))
{
    m_columnsByName.reserve(m_columns.size());
    for (int index = 0; index < int(m_columns.size()); ++index)
        m_columnsByName.push_back({foldedNameHash(m_columns[std::size_t(index)].name), index});
    std::sort(m_columnsByName.begin(), m_columnsByName.end(), [](const NameSlot& a, const NameSlot& b) {
        return slotLess(a.hash, a.index, b.hash, b.index);
    });
}

std::optional<int> RowSet::columnIndex(const QString& name) const
{
    const std::size_t hash = foldedNameHash(name);
    auto slot = std::lower_bound(m_columnsByName.begin(), m_columnsByName.end(), hash,
                                 [](const NameSlot& a, std::size_t h) { return a.hash < h; });
    // Among names of one hash, in column order: the first column of the name wins.
    for (; slot != m_columnsByName.end() && slot->hash == hash; ++slot) {
        if (sameName(m_columns[std::size_t(slot->index)].name, name))
            return slot->index;
    }
    return std::nullopt;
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
