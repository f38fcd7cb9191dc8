#include "platform/db/RowSet.h"

#include "platform/db/NameMatching.h"

#include <algorithm>
#include <iterator>

namespace db {

namespace {

// What a block of rows takes at most (a row wider than that has a block to itself).
constexpr std::size_t BlockBytes = 16 * 1024;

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

RowSet::Rows& RowSet::ownRows()
{
    if (!m_rows) {
        m_rows = std::make_shared<Rows>();
        const std::size_t rowBytes = std::max<std::size_t>(1, m_columns->list.size()) * sizeof(Value);
        while (m_rows->blockShift < 8 && (rowBytes << (m_rows->blockShift + 1)) <= BlockBytes)
            ++m_rows->blockShift;
    } else if (m_rows.use_count() > 1) {
        // The copies keep theirs. A copied block holds no room beyond its rows: the last one,
        // which takes the next rows, gets its whole room again so that its rows stay in place.
        auto own = std::make_shared<Rows>(*m_rows);
        if (!own->blocks.empty())
            own->blocks.back().reserve((std::size_t(1) << own->blockShift) * m_columns->list.size());
        m_rows = std::move(own);
    }
    return *m_rows;
}

void RowSet::expectRows(int count)
{
    if (count <= 0 || rowCount() > 0)
        return;
    Rows& rows = ownRows();
    int shift = 0;
    while (shift < rows.blockShift && (1 << shift) < count)
        ++shift;
    rows.blockShift = shift;
}

std::vector<Value>& RowSet::nextRowBlock(Rows& rows) const
{
    const std::size_t index = std::size_t(rows.count >> rows.blockShift);
    if (index == rows.blocks.size())
        rows.blocks.emplace_back().reserve((std::size_t(1) << rows.blockShift) * m_columns->list.size());
    return rows.blocks[index];
}

void RowSet::appendRow(std::vector<Value> row)
{
    if (row.size() != m_columns->list.size())
        throw std::invalid_argument("a row of a row set has one value per column");
    Rows& rows = ownRows();
    std::vector<Value>& block = nextRowBlock(rows);
    block.insert(block.end(), std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
    ++rows.count;
}

Field RowSet::field(int row, int column) const
{
    const Column& meta = m_columns->list.at(std::size_t(column));
    return Field(meta.name, value(row, column), meta.isDate);
}

} // namespace db
