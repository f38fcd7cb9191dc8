/*
 * Reads one column value as the type a caller asks for, choosing the conversion by the kind of
 * value stored. Null gives each reader's empty or zero result, and blank text gives zero in the
 * numeric and date readers. Conversions that cannot be made end in failConversion, which throws a
 * DatabaseError naming the field. Among the readers, only asText looks at the date flag.
 */
#include "platform/db/Field.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ValueText.h"

#include <cmath>

namespace db {

Field::Field(const QString& name, const Value& value, bool isDate) : m_name(name), m_value(value), m_isDate(isDate)
{
}

Field::Field(QString&& name, Value&& value, bool isDate)
    : m_name(std::move(name)), m_value(std::move(value)), m_isDate(isDate)
{
}

bool Field::isNull() const
{
    // Blanks are not trimmed here: a text of two spaces fails this test for empty text, yet
    // asInteger, asFloat and asDateTime read it as zero.
    return m_value.isNull() || (m_value.kind() == Value::Kind::Text && m_value.textValue().isEmpty());
}

QString Field::asText() const
{
    switch (m_value.kind()) {
    case Value::Kind::Null:
        return {};
    case Value::Kind::Integer:
        // A date may be held as a plain number, and only the flag tells it from a count; without
        // this test it would print as digits.
        if (m_isDate)
            return dateTimeText(double(m_value.integerValue()));
        return QString::number(m_value.integerValue());
    case Value::Kind::Float:
        if (m_isDate)
            return dateTimeText(m_value.floatValue());
        return floatText(m_value.floatValue());
    case Value::Kind::Text:
        return m_value.textValue();
    case Value::Kind::DateTime:
        return dateTimeText(m_value.dateTimeValue());
    case Value::Kind::Blob:
        return QString::fromUtf8(m_value.blobValue());
    }
    return {};
}

qint64 Field::asInteger() const
{
    switch (m_value.kind()) {
    case Value::Kind::Null:
        return 0;
    case Value::Kind::Integer:
        return m_value.integerValue();
    case Value::Kind::Float:
        return std::llround(m_value.floatValue());
    case Value::Kind::DateTime:
        // The time of day is rounded too: 45000.75 gives 45001, the following day.
        return std::llround(m_value.dateTimeValue());
    case Value::Kind::Text: {
        const QString text = m_value.textValue().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        // Stricter than the Float case: the text "12.5" fails here, while a stored 12.5 reads as
        // 13. A number beyond 64 bits fails as well.
        const qint64 number = text.toLongLong(&ok);
        if (!ok)
            failConversion("an integer");
        return number;
    }
    case Value::Kind::Blob:
        break;
    }
    failConversion("an integer");
}

double Field::asFloat() const
{
    switch (m_value.kind()) {
    case Value::Kind::Null:
        return 0.0;
    case Value::Kind::Integer:
        return double(m_value.integerValue());
    case Value::Kind::Float:
        return m_value.floatValue();
    case Value::Kind::DateTime:
        return m_value.dateTimeValue();
    case Value::Kind::Text: {
        const QString text = m_value.textValue().trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok)
            failConversion("a number");
        return number;
    }
    case Value::Kind::Blob:
        break;
    }
    failConversion("a number");
}

rtl::TDateTime Field::asDateTime() const
{
    switch (m_value.kind()) {
    case Value::Kind::Null:
        return 0.0;
    case Value::Kind::Integer:
        return double(m_value.integerValue());
    case Value::Kind::Float:
        return m_value.floatValue();
    case Value::Kind::DateTime:
        return m_value.dateTimeValue();
    case Value::Kind::Text: {
        if (m_value.textValue().trimmed().isEmpty())
            return 0.0;
        // The parser gets the text untrimmed; trimming above serves only to recognise a blank one.
        if (const std::optional<rtl::TDateTime> date = parseDateTimeText(m_value.textValue()))
            return *date;
        failConversion("a date");
    }
    case Value::Kind::Blob:
        break;
    }
    failConversion("a date");
}

QByteArray Field::asBytes() const
{
    switch (m_value.kind()) {
    case Value::Kind::Null:
        return {};
    case Value::Kind::Blob:
        return m_value.blobValue();
    default:
        // Going through asText keeps the date flag in force: a number in a date column gives the
        // bytes of the written date, not of its digits.
        return asText().toUtf8();
    }
}

void Field::failConversion(const char* kind) const
{
    // Only a text is quoted in the message. The values go into one arg call, so a "%2" inside the
    // text stays as it is instead of being replaced by the field name.
    if (m_value.kind() == Value::Kind::Text)
        throw DatabaseError(QStringLiteral("'%1' of field %2 is not %3.")
                                .arg(m_value.textValue(), m_name, QLatin1String(kind)));
    throw DatabaseError(QStringLiteral("Field %1 cannot be read as %2.").arg(m_name, QLatin1String(kind)));
}

} // namespace db
