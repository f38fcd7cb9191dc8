/*
 * Walks a row set with one index and two end flags. While there are rows the index names an
 * existing one, because a step past either end changes only a flag. Field and value reads go
 * through that index, so they still work once eof is set.
 */
#include "platform/db/RowCursor.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"

namespace db {

RowCursor::RowCursor(RowSet rows) : m_rows(std::move(rows))
{
    first();
}

void RowCursor::first()
{
    m_row = 0;
    m_bof = true;
    m_eof = m_rows.rowCount() == 0;
}

void RowCursor::next()
{
    if (m_eof)
        return;
    if (m_row + 1 < m_rows.rowCount()) {
        ++m_row;
        m_bof = false;
    } else {
        m_eof = true;  // the last row stays current
    }
}

void RowCursor::prior()
{
    // After eof on three rows the index is still 2, so one step back lands on 1, not on the last
    // row again.
    if (m_bof)
        return;
    if (m_row > 0) {
        --m_row;
        m_eof = false;
    } else {
        m_bof = true;  // the first row stays current
    }
}

void RowCursor::appendRow(std::vector<Value> row)
{
    const bool empty = m_rows.rowCount() == 0;
    m_rows.appendRow(std::move(row));
    // The first row ends the state in which both flags are set; later rows leave index and flags
    // alone.
    if (empty)
        first();
}

QStringList RowCursor::fieldNames() const
{
    QStringList names;
    for (int index = 0; index < m_rows.columnCount(); ++index)
        names << m_rows.column(index).name;
    return names;
}

std::optional<int> RowCursor::columnIndex(const QString& name) const
{
    return m_rows.columnIndex(withoutDoubleQuotes(name));
}

Field RowCursor::field(int index) const
{
    if (index < 0 || index >= m_rows.columnCount())
        throw DatabaseError(QStringLiteral("Field index %1 out of range.").arg(index));
    if (m_rows.rowCount() == 0)
        return Field(m_rows.column(index).name, Value(), m_rows.column(index).isDate);
    return m_rows.field(m_row, index);
}

const Value& RowCursor::value(int index) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Value none;
    if (index < 0 || index >= m_rows.columnCount())
        throw DatabaseError(QStringLiteral("Field index %1 out of range.").arg(index));
    if (m_rows.rowCount() == 0)
        return none;
    return m_rows.value(m_row, index);
}

} // namespace db
