#include "platform/db/Value.h"

namespace db {

Value Value::integer(qint64 value) { return Value(Storage(value)); }
Value Value::real(double value) { return Value(Storage(value)); }
Value Value::text(const QString& value) { return Value(Storage(value)); }
Value Value::dateTime(rtl::TDateTime value) { return Value(Storage(DateTimeHolder{value})); }
Value Value::blob(const QByteArray& value) { return Value(Storage(value)); }

Value::Kind Value::kind() const
{
    switch (m_storage.index()) {
    case 1: return Kind::Integer;
    case 2: return Kind::Float;
    case 3: return Kind::Text;
    case 4: return Kind::DateTime;
    case 5: return Kind::Blob;
    default: return Kind::Null;
    }
}

qint64 Value::integerValue() const { return std::get<qint64>(m_storage); }
double Value::floatValue() const { return std::get<double>(m_storage); }
const QString& Value::textValue() const { return std::get<QString>(m_storage); }
rtl::TDateTime Value::dateTimeValue() const { return std::get<DateTimeHolder>(m_storage).value; }
const QByteArray& Value::blobValue() const { return std::get<QByteArray>(m_storage); }

} // namespace db
