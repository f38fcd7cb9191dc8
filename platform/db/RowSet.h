#pragma once

#include "platform/db/Field.h"
#include "platform/db/Value.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {

// The rows a statement gave, read whole when the statement ran (so a cursor
// sees the rows as they were, whatever the same connection writes meanwhile).
class RowSet {
public:
    struct Column {
        QString name;
        bool isDate = false;
    };

    RowSet() = default;
    explicit RowSet(std::vector<Column> columns);

    int columnCount() const { return int(m_columns.size()); }
    const Column& column(int index) const { return m_columns.at(std::size_t(index)); }
    // The first column of that name (ASCII letters without case).
    std::optional<int> columnIndex(const QString& name) const;

    int rowCount() const { return int(m_rows.size()); }
    void appendRow(std::vector<Value> row);
    Field field(int row, int column) const;

private:
    // The columns by the hash of their folded names, then by position: a look-up
    // compares names without copying them.
    struct NameSlot {
        std::size_t hash;
        int index;
    };
    std::vector<Column> m_columns;
    std::vector<NameSlot> m_columnsByName;
    std::vector<std::vector<Value>> m_rows;
};

} // namespace db
