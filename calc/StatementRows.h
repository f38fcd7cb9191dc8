#pragma once

// The rows of one statement read whole, and cursors over a chosen run of them: what the
// loaders walk, whether the rows were read for one recipient or for many at once.

#include "platform/db/Field.h"
#include "platform/db/RowSet.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace carecalc {

// A statement's parameter and its value; parameters of the statement not given are null.
using StatementParameter = std::pair<QString, db::Value>;

// Parameter values by name, for the statements of a read that share them: each name is
// looked up as written first and only then without the case of its ASCII letters. A later
// value of a name wins. The values are the caller's and must outlive the object.
class StatementParameters {
public:
    explicit StatementParameters(const std::vector<StatementParameter>& parameters);

    // The value of the parameter of that name; nullptr when none is given.
    const db::Value* find(const QString& name) const;

private:
    const std::vector<StatementParameter>& m_parameters;
    QHash<QString, const db::Value*> m_byName;
    mutable QHash<QString, const db::Value*> m_byFoldedName;  // made at the first miss
};

// A field of a statement's row read where the rows hold it: it reads as db::Field reads the
// same field, without copying the value and its column's name out of the rows first. A value
// held as the kind a read asks for is taken as it is; any other is read by db::Field itself.
// It refers to the rows, which must outlive it.
class RowField {
public:
    RowField(const db::Value& value, const db::RowSet::Column& column) : m_value(&value), m_column(&column) {}

    const QString& name() const { return m_column->name; }
    const db::Value& value() const { return *m_value; }
    bool isDate() const { return m_column->isDate; }

    // Null, or an empty text (empty text is null).
    bool isNull() const
    {
        switch (m_value->kind()) {
        case db::Value::Kind::Null:
            return true;
        case db::Value::Kind::Text:
            return m_value->textValue().isEmpty();
        default:
            return false;
        }
    }
    QString asText() const
    {
        switch (m_value->kind()) {
        case db::Value::Kind::Null:
            return {};
        case db::Value::Kind::Text:
            return m_value->textValue();
        default:
            return db::Field(*this).asText();
        }
    }
    qint64 asInteger() const
    {
        switch (m_value->kind()) {
        case db::Value::Kind::Null:
            return 0;
        case db::Value::Kind::Integer:
            return m_value->integerValue();
        default:
            return db::Field(*this).asInteger();
        }
    }
    double asFloat() const
    {
        switch (m_value->kind()) {
        case db::Value::Kind::Null:
            return 0.0;
        case db::Value::Kind::Integer:
            return double(m_value->integerValue());
        case db::Value::Kind::Float:
            return m_value->floatValue();
        default:
            return db::Field(*this).asFloat();
        }
    }
    rtl::TDateTime asDateTime() const
    {
        switch (m_value->kind()) {
        case db::Value::Kind::Null:
            return 0.0;
        case db::Value::Kind::Integer:
            return double(m_value->integerValue());
        case db::Value::Kind::Float:
            return m_value->floatValue();
        case db::Value::Kind::DateTime:
            return m_value->dateTimeValue();
        default:
            return db::Field(*this).asDateTime();
        }
    }
    QByteArray asBytes() const { return db::Field(*this).asBytes(); }

    // The field as the database layer gives it, for a caller that keeps it or hands it on.
    operator db::Field() const { return db::Field(m_column->name, *m_value, m_column->isDate); }

private:
    const db::Value* m_value;
    const db::RowSet::Column* m_column;
};

// The rows of a statement, with its columns found by name once per name.
class StatementRows {
public:
    // Runs the statement (in the system's dialect) on the database and reads its rows.
    // Throws what the database throws (db::EngineError on an engine failure).
    StatementRows(db::Database& database, const QString& sql, const std::vector<StatementParameter>& parameters);
    StatementRows(db::Database& database, const QString& sql, const StatementParameters& parameters);
    StatementRows() = default;

    int rowCount() const { return m_rows.rowCount(); }
    // The column of that name (ASCII letters without case); throws db::DatabaseError when the
    // statement has none.
    int column(const QString& name) const;
    RowField field(int row, int column) const { return RowField(m_rows.value(row, column), m_rows.column(column)); }
    // An empty field of the column, for a cursor without rows.
    RowField nullField(int column) const;

private:
    // A name a column was asked by. A caller asks by the same text object (a literal) row
    // after row: its characters' address finds it before any comparison of texts.
    struct KnownName {
        QString name;  // held, so that the address stays this text's
        int column;
    };

    db::RowSet m_rows;
    mutable std::vector<KnownName> m_columns;
    // Callers ask row after row in the same order: the name after the last one found is
    // tried first.
    mutable std::size_t m_next = 0;
};

// A cursor over some rows of a statement, in the order given. Past the last row the last row
// stays current; without rows every field is null.
class RowCursor {
public:
    // Every row of the statement.
    explicit RowCursor(const StatementRows& rows);
    // The rows of these indices (which the caller keeps alive).
    RowCursor(const StatementRows& rows, const int* first, const int* last);

    bool eof() const { return m_position >= m_count; }
    void next()
    {
        if (m_position < m_count)
            ++m_position;
    }
    int count() const { return m_count; }
    RowField field(const QString& name) const;

private:
    const StatementRows* m_rows;
    const int* m_indices = nullptr;  // none: rows 0 to m_count - 1
    int m_count = 0;
    int m_position = 0;
};

// The rows of a statement grouped by the recipient a column names: a recipient's rows in
// the statement's order, rows of recipients not listed left out.
class RecipientRowGroups {
public:
    RecipientRowGroups() = default;
    // recipients: each ID and its number (0 to size - 1).
    RecipientRowGroups(const StatementRows& rows, int idColumn, const QHash<QString, int>& recipients);

    // The rows of the recipient of that number (which must be one of those grouped).
    RowCursor rowsOf(const StatementRows& rows, int recipient) const
    {
        const int* order = m_order.data();
        return RowCursor(rows, order + m_starts[std::size_t(recipient)], order + m_starts[std::size_t(recipient) + 1]);
    }
    // The row indices of the recipient, first to last.
    std::pair<const int*, const int*> indicesOf(int recipient) const
    {
        const int* order = m_order.data();
        return {order + m_starts[std::size_t(recipient)], order + m_starts[std::size_t(recipient) + 1]};
    }

private:
    std::vector<int> m_order;   // row indices, grouped by recipient
    std::vector<int> m_starts;  // per recipient, where its rows start in m_order; one more at the end
};

} // namespace carecalc
