#pragma once

// Reading the columns of a stored claim row into report-data texts. A column the row does
// not have (the short-stay twins lack a few) reads as empty, like a null column.
//
// The row is a query's current row, or a claim row put together in memory and read as the
// claim tables would give it back (each column's value as it would be bound).

#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>

namespace db {
class Query;
}

namespace claims {
class ClaimRow;
}

namespace claims::stored {

// The row the helpers below read; it refers to the query or claim row, which must outlive it.
class StoredRow {
public:
    // Implicit, so that a query or a claim row is read where the helpers take a row.
    StoredRow(const db::Query& query) : m_query(&query) {}
    StoredRow(const claims::ClaimRow& row) : m_row(&row) {}
    bool hasField(const QString& column) const;
    // The column's field; a column the row does not have reads as null.
    db::Field field(const QString& column) const;
    // The column's field when the row has it and it is not null; none otherwise.
    std::optional<db::Field> present(const QString& column) const;

private:
    const db::Query* m_query = nullptr;
    const claims::ClaimRow* m_row = nullptr;
};

// The column's text; empty for a null or missing column.
QString text(const StoredRow& row, QStringView column);
// The first of the columns the row has, as text.
QString textOfAny(const StoredRow& row, std::initializer_list<QStringView> columns);
// The column as an integer; 0 for a null, missing or non-numeric column.
qint64 integer(const StoredRow& row, QStringView column);
double floating(const StoredRow& row, QStringView column);
// The column as a date; 0 for a null or missing column.
rtl::TDateTime dateOrZero(const StoredRow& row, QStringView column);
// The era date text of the column; empty (OrEmpty) or 16 blanks (OrBlanks) when it is null or
// zero.
QString eraDateOrEmpty(const StoredRow& row, QStringView column);
QString eraDateOrBlanks(const StoredRow& row, QStringView column);
// The column's own text form of a date; empty when it is null or zero.
QString dateTextOrEmpty(const StoredRow& row, QStringView column);

} // namespace claims::stored
