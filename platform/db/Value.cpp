/*
 * Builds values of each kind and compares them. Each builder starts from a null value, fills the
 * union member of its kind and sets the kind last, because the kind decides which member is read,
 * copied and destroyed.
 */
#include "platform/db/Value.h"

namespace db {

Value Value::integer(qint64 value)
{
    Value made;
    made.m_number.integer = value;
    made.m_kind = Kind::Integer;
    return made;
}

Value Value::real(double value)
{
    Value made;
    made.m_number.real = value;
    made.m_kind = Kind::Float;
    return made;
}

Value Value::text(const QString& value)
{
    Value made;
    // The union holds no live string yet, so one is constructed in place; assigning would use an
    // object that was never constructed.
    new (&made.m_text) QString(value);
    made.m_kind = Kind::Text;
    return made;
}

Value Value::dateTime(rtl::TDateTime value)
{
    Value made;
    made.m_number.real = value;
    made.m_kind = Kind::DateTime;
    return made;
}

Value Value::blob(const QByteArray& value)
{
    Value made;
    new (&made.m_blob) QByteArray(value);
    made.m_kind = Kind::Blob;
    return made;
}

bool Value::operator==(const Value& other) const
{
    // Kinds are not converted: integer 1 differs from float 1.0.
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Null:
        return true;
    case Kind::Integer:
        return m_number.integer == other.m_number.integer;
    case Kind::Float:
    case Kind::DateTime:
        return m_number.real == other.m_number.real;
    case Kind::Text:
        return m_text == other.m_text;
    case Kind::Blob:
        return m_blob == other.m_blob;
    }
    return false;
}

} // namespace db
