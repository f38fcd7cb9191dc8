#pragma once

#include "platform/db/Field.h"
#include "platform/db/Value.h"

#include <QString>

#include <memory>
#include <optional>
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

    int rowCount() const { return m_rows ? int(m_rows->size()) : 0; }
    void appendRow(std::vector<Value> row);
    Field field(int row, int column) const;
    // The value in place, without the field around it.
    const Value& value(int row, int column) const;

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
    static std::shared_ptr<const Columns> noColumns();

    std::shared_ptr<const Columns> m_columns = noColumns();
    std::shared_ptr<std::vector<std::vector<Value>>> m_rows;  // none until the first row
};

} // namespace db
