#pragma once

// Reading the columns of a stored claim row into report-data texts. A column the row does
// not have (the short-stay twins lack a few) reads as empty, like a null column.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace db {
class Query;
}

namespace claims::stored {

// The column's text; empty for a null or missing column.
QString text(const db::Query& query, QStringView column);
// The first of the columns the row has, as text.
QString textOfAny(const db::Query& query, std::initializer_list<QStringView> columns);
// The column as an integer; 0 for a null, missing or non-numeric column.
qint64 integer(const db::Query& query, QStringView column);
double floating(const db::Query& query, QStringView column);
// The column as a date; 0 for a null or missing column.
rtl::TDateTime dateOrZero(const db::Query& query, QStringView column);
// The era date text of the column; empty (OrEmpty) or 16 blanks (OrBlanks) when it is null or
// zero.
QString eraDateOrEmpty(const db::Query& query, QStringView column);
QString eraDateOrBlanks(const db::Query& query, QStringView column);
// The column's own text form of a date; empty when it is null or zero.
QString dateTextOrEmpty(const db::Query& query, QStringView column);

} // namespace claims::stored
