/*
 * Writes one value into the slot a Binding points to, replacing what was there. The setters keep
 * one rule between them: text or a blob without content is stored as a null Value, while numbers
 * and dates are stored as given, zero included.
 */
#include "platform/db/Binding.h"

namespace db {

void Binding::setText(const QString& value)
{
    *m_slot = value.isEmpty() ? Value() : Value::text(value);
}

void Binding::setInteger(qint64 value)
{
    *m_slot = Value::integer(value);
}

void Binding::setFloat(double value)
{
    *m_slot = Value::real(value);
}

void Binding::setDateTime(rtl::TDateTime value)
{
    *m_slot = Value::dateTime(value);
}

void Binding::setBlob(const QByteArray& value)
{
    *m_slot = value.isEmpty() ? Value() : Value::blob(value);
}

void Binding::setNull()
{
    *m_slot = Value();
}

// The kind is tested before the move, because the value may be hollow afterwards. Moving spares a
// copy of long text or a large blob.
void Binding::setValue(Value&& value)
{
    // Empty text and empty blobs bind null, as given by setText and setBlob.
    const bool empty = (value.kind() == Value::Kind::Text && value.textValue().isEmpty())
                       || (value.kind() == Value::Kind::Blob && value.blobValue().isEmpty());
    *m_slot = empty ? Value() : std::move(value);
}

// The value stays the caller's, so text and blobs go through the setters that apply the empty rule
// and the other kinds are copied.
void Binding::setValue(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Text:
        setText(value.textValue());
        break;
    case Value::Kind::Blob:
        setBlob(value.blobValue());
        break;
    default:
        *m_slot = value;
        break;
    }
}

} // namespace db
