#pragma once

#include "platform/db/Field.h"
#include "platform/db/Value.h"

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace db {

// The rows a statement gave, read whole when the statement ran (so a cursor
// sees the rows as they were, whatever the same connection writes meanwhile).
// Copies share their columns and rows until one of them takes another row: a
// copy is cheap, and what one copy appends the others never see.
class RowSet {
public:
    struct Column {
        QString name;
        bool isDate = false;
    };

    RowSet() = default;
    explicit RowSet(std::vector<Column> columns);

    int columnCount() const { return int(m_columns->list.size()); }
    const Column& column(int index) const { return m_columns->list.at(std::size_t(index)); }
    // The first column of that name (ASCII letters without case).
    std::optional<int> columnIndex(const QString& name) const;

    int rowCount() const { return m_rows ? m_rows->count : 0; }
    // Room for about that many rows, told before the first row: a set of a few rows then
    // takes blocks of their size, not of some kilobytes (what many small sets held at once
    // need). Rows beyond it go to further blocks of that size; a set with rows is left as it is.
    void expectRows(int count);
    // A row of one value per column; throws std::invalid_argument for another number.
    void appendRow(std::vector<Value> row);
    // A row made in place, the value of each column from valueOf(column) in column order:
    // what a reader of many rows uses, without a row of its own to hand over.
    template <typename ValueOf>
    void appendRowOf(ValueOf&& valueOf);
    Field field(int row, int column) const;
    // The value in place, without the field around it; throws std::out_of_range outside
    // the rows and columns.
    const Value& value(int row, int column) const
    {
        if (!m_rows || row < 0 || row >= m_rows->count || column < 0 || column >= columnCount())
            throw std::out_of_range("RowSet::value: no such row or column");
        const Rows& rows = *m_rows;
        return rows.blocks[std::size_t(row >> rows.blockShift)]
                          [std::size_t(row & ((1 << rows.blockShift) - 1)) * m_columns->list.size() + std::size_t(column)];
    }

private:
    // The columns by the hash of their folded names, then by position: a look-up
    // compares names without copying them.
    struct NameSlot {
        std::size_t hash;
        int index;
    };
    struct Columns {
        std::vector<Column> list;
        std::vector<NameSlot> byName;
    };
    // The values of the rows one after another, row by row, in blocks of a power of two rows
    // (some kilobytes each): a statement's rows take a few allocations, not one per row, and
    // a block once made never moves the rows in it.
    struct Rows {
        std::vector<std::vector<Value>> blocks;
        int count = 0;
        int blockShift = 0;  // a block holds 1 << blockShift rows
    };
    static std::shared_ptr<const Columns> noColumns();
    // The rows, this set's own to append to (the copies keep theirs).
    Rows& ownRows();
    // The block the next row goes to, made when the rows so far fill the others.
    std::vector<Value>& nextRowBlock(Rows& rows) const;

    std::shared_ptr<const Columns> m_columns = noColumns();
    std::shared_ptr<Rows> m_rows;  // none until the first row
};

template <typename ValueOf>
void RowSet::appendRowOf(ValueOf&& valueOf)
{
    Rows& rows = ownRows();
    std::vector<Value>& block = nextRowBlock(rows);
    const std::size_t start = block.size();
    try {
        const int count = columnCount();
        for (int column = 0; column < count; ++column)
            block.push_back(valueOf(column));
    } catch (...) {
        block.resize(start);  // no part of a row
        throw;
    }
    ++rows.count;
}

} // namespace db
