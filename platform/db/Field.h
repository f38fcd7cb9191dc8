#pragma once

#include "platform/db/Value.h"

#include <QString>

namespace db {

// One field of the current row, read as the kind the caller asks for.
// A null field reads as "", 0, 0.0, date-time 0 and no bytes.
class Field {
public:
    // Copies what it is given (a field read from rows in place), or takes it over.
    Field(const QString& name, const Value& value, bool isDate);
    Field(QString&& name, Value&& value, bool isDate);

    const QString& name() const { return m_name; }
    const Value& value() const { return m_value; }
    // The column holds dates (declared so, or a date-valued expression).
    bool isDate() const { return m_isDate; }
    bool isBlob() const { return m_value.kind() == Value::Kind::Blob; }

    // Null, or an empty text (empty text is null).
    bool isNull() const;

    // Dates as "yyyy/mm/dd" or "yyyy/mm/dd hh:nn:ss", floats in their general
    // form (see floatText), blobs as their bytes read as UTF-8.
    QString asText() const;
    // Floats are rounded; a text that is not a whole number is an error.
    qint64 asInteger() const;
    // A text that is not a number is an error.
    double asFloat() const;
    // Any number is taken as a date-time; a text must be written as a date.
    rtl::TDateTime asDateTime() const;
    // Blobs as they are, texts as UTF-8.
    QByteArray asBytes() const;

private:
    [[noreturn]] void failConversion(const char* kind) const;

    QString m_name;
    Value m_value;
    bool m_isDate;
};

} // namespace db
