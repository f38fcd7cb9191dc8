#pragma once

#include "platform/db/Value.h"

#include <QByteArray>

#include <optional>

namespace db::postgres {

// Values travel to and from the server in its text form. Dates are written
// "yyyy-mm-dd hh:mm:ss", blobs in the hex form of bytea; a date of the system
// (TDateTime) is read back from timestamp and date columns. The rows of the
// statements that read blobs may come in the server's binary form instead, which
// reads as the same values.

// The text of a parameter value; nothing for null.
std::optional<QByteArray> parameterText(const Value& value);

// A column value of the type with that object id, from its text.
Value columnValue(unsigned int typeId, const char* text, int length);

// Whether a column of the type can be read from its binary form (the server's send
// form) as the very value its text reads as: integers, numeric, bool, date,
// timestamp, the texts and bytea. Not floats (their text depends on the session's
// extra_float_digits), nor timestamp with time zone (on its time zone), nor others.
bool readsFromBinary(unsigned int typeId);

// A column value of a type readsFromBinary() takes, from its binary form: the same
// value columnValue() gives for the server's text of it. Nothing for bytes that are
// no binary form of the type.
std::optional<Value> binaryColumnValue(unsigned int typeId, const char* bytes, int length);

// The type is bytea.
bool isBlobType(unsigned int typeId);

// The type holds dates (date, timestamp, timestamp with time zone).
bool isDateType(unsigned int typeId);

} // namespace db::postgres
