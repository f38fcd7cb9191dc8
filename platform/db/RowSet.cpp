#include "platform/db/RowSet.h"

#include "platform/db/NameMatching.h"

#include <algorithm>
#include <stdexcept>

namespace db {

namespace {

bool slotLess(std::size_t hash, int index, std::size_t otherHash, int otherIndex)
{
    return hash != otherHash ? hash < otherHash : index < otherIndex;
}

} // namespace

std::shared_ptr<const RowSet::Columns> RowSet::noColumns()
{
    static const std::shared_ptr<const Columns> none = std::make_shared<const Columns>();
    return none;
}

RowSet::RowSet(std::vector<Column> columns)
{
    auto own = std::make_shared<Columns>();
    own->list = std::move(columns);
    own->byName.reserve(own->list.size());
    for (int index = 0; index < int(own->list.size()); ++index)
        own->byName.push_back({foldedNameHash(own->list[std::size_t(index)].name), index});
    std::sort(own->byName.begin(), own->byName.end(), [](const NameSlot& a, const NameSlot& b) {
        return slotLess(a.hash, a.index, b.hash, b.index);
    });
    m_columns = std::move(own);
}

std::optional<int> RowSet::columnIndex(const QString& name) const
{
    const std::size_t hash = foldedNameHash(name);
    const std::vector<NameSlot>& byName = m_columns->byName;
    auto slot = std::lower_bound(byName.begin(), byName.end(), hash,
                                 [](const NameSlot& a, std::size_t h) { return a.hash < h; });
    // Among names of one hash, in column order: the first column of the name wins.
    for (; slot != byName.end() && slot->hash == hash; ++slot) {
        if (sameName(m_columns->list[std::size_t(slot->index)].name, name))
            return slot->index;
    }
    return std::nullopt;
}

void RowSet::appendRow(std::vector<Value> row)
{
    if (!m_rows)
        m_rows = std::make_shared<std::vector<std::vector<Value>>>();
    else if (m_rows.use_count() > 1)
        m_rows = std::make_shared<std::vector<std::vector<Value>>>(*m_rows);  // the copies keep theirs
    m_rows->push_back(std::move(row));
}

Field RowSet::field(int row, int column) const
{
    const Column& meta = m_columns->list.at(std::size_t(column));
    return Field(meta.name, value(row, column), meta.isDate);
}

const Value& RowSet::value(int row, int column) const
{
    if (!m_rows)
        throw std::out_of_range("RowSet::value: no rows");
    return m_rows->at(std::size_t(row)).at(std::size_t(column));
}

} // namespace db
