#pragma once

#include "platform/db/Field.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {

// A cursor on the rows a statement gave: what queries and tables walk.
// It starts on the first row. Moving past the last row sets eof() and keeps
// the last row current; moving before the first sets bof(). Without rows both
// are set, and every field of the "current row" is null.
class RowCursor {
public:
    RowCursor() = default;
    explicit RowCursor(RowSet rows);

    const RowSet& rows() const { return m_rows; }
    // The index of the current row.
    int position() const { return m_row; }

    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void next();
    void prior();
    int recordCount() const { return m_rows.rowCount(); }
    // A row read after the others, behind the last; the current row stays.
    void appendRow(std::vector<Value> row);

    int fieldCount() const { return m_rows.columnCount(); }
    QStringList fieldNames() const;
    // The column of that name (double quotes around it are no part of it).
    std::optional<int> columnIndex(const QString& name) const;
    // The field of the current row; throws DatabaseError when the index is
    // out of range.
    Field field(int index) const;
    // The value of the current row in place (null when there are no rows);
    // throws DatabaseError when the index is out of range.
    const Value& value(int index) const;

private:
    RowSet m_rows;
    int m_row = 0;
    bool m_bof = true;
    bool m_eof = true;
};

} // namespace db
