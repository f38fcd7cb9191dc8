#pragma once

#include "platform/db/Value.h"

#include <QByteArray>

#include <optional>

namespace db::postgres {

// Values travel to and from the server in its text form. Dates are written
// "yyyy-mm-dd hh:mm:ss", blobs in the hex form of bytea; a date of the system
// (TDateTime) is read back from timestamp and date columns.

// The text of a parameter value; nothing for null.
std::optional<QByteArray> parameterText(const Value& value);

// A column value of the type with that object id, from its text.
Value columnValue(unsigned int typeId, const char* text, int length);

// The type holds dates (date, timestamp, timestamp with time zone).
bool isDateType(unsigned int typeId);

} // namespace db::postgres
