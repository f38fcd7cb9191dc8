#include "platform/db/postgres/PostgresValues.h"

#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QLocale>
#include <QTime>


namespace db::postgres {

namespace {

// Object ids of the server's built-in types (pg_type.dat).
enum TypeId : unsigned int {
    Bool = 16,
    Bytea = 17,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Oid = 26,
    Float4 = 700,
    Float8 = 701,
    Date = 1082,
    Timestamp = 1114,
    TimestampTz = 1184,
    Numeric = 1700,
};

int digitsAt(const char* text, int length, int from, int count)
{
    if (from + count > length)
        return -1;
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss[.ffffff][+zz]"; text for what is no
// such date (infinity, dates before Christ).
Value dateValue(const char* text, int length)
{
    const int year = digitsAt(text, length, 0, 4);
    const int month = digitsAt(text, length, 5, 2);
    const int day = digitsAt(text, length, 8, 2);
    if (year < 0 || month < 0 || day < 0 || !QDate::isValid(year, month, day)
        || QByteArray::fromRawData(text, length).endsWith(" BC"))
        return Value::text(QString::fromUtf8(text, length));
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    if (length >= 19) {
        hour = digitsAt(text, length, 11, 2);
        minute = digitsAt(text, length, 14, 2);
        second = digitsAt(text, length, 17, 2);
        if (length > 20 && text[19] == '.') {
            int digits = 0;
            for (int i = 20; i < length && digits < 3 && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
                millisecond = millisecond * 10 + (text[i] - '0');
            for (; digits < 3; ++digits)
                millisecond *= 10;
        }
        if (hour < 0 || minute < 0 || second < 0)
            return Value::text(QString::fromUtf8(text, length));
    }
    return Value::dateTime(rtl::encodeDateTime(year, month, day, hour, minute, second, millisecond));
}

// Oracle's NUMBER is decimal: a whole value is an integer, whatever the
// column's scale ("2.000" reads as 2).
Value numericValue(const char* text, int length)
{
    const QByteArray number = QByteArray::fromRawData(text, length);
    const qsizetype point = number.indexOf('.');
    bool whole = true;
    if (point >= 0) {
        for (qsizetype i = point + 1; i < number.size() && whole; ++i)
            whole = number.at(i) == '0';
    }
    if (whole) {
        bool ok = false;
        const qint64 integer = (point >= 0 ? number.left(point) : number).toLongLong(&ok);
        if (ok)
            return Value::integer(integer);
    }
    bool ok = false;
    const double real = number.toDouble(&ok);
    return ok ? Value::real(real) : Value::text(QString::fromLatin1(number));
}

QByteArray hexBlob(const char* text, int length)
{
    if (length >= 2 && text[0] == '\\' && text[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2));
    return QByteArray(text, length);
}

} // namespace

std::optional<QByteArray> parameterText(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return std::nullopt;
    case Value::Kind::Integer:
        return QByteArray::number(value.integerValue());
    case Value::Kind::Float:
        // The shortest text that reads back as the same double: the decimal
        // the value stands for (1.005, not 1.0049999999999999), which is
        // what a number column rounds.
        return QByteArray::number(value.floatValue(), 'g', QLocale::FloatingPointShortest);
    case Value::Kind::Text:
        return value.textValue().toUtf8();
    case Value::Kind::DateTime: {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
        rtl::decodeDate(value.dateTimeValue(), year, month, day);
        rtl::decodeTime(value.dateTimeValue(), hour, minute, second, millisecond);
        return QStringLiteral("%1-%2-%3 %4:%5:%6")
            .arg(year, 4, 10, QLatin1Char('0'))
            .arg(month, 2, 10, QLatin1Char('0'))
            .arg(day, 2, 10, QLatin1Char('0'))
            .arg(hour, 2, 10, QLatin1Char('0'))
            .arg(minute, 2, 10, QLatin1Char('0'))
            .arg(second, 2, 10, QLatin1Char('0'))
            .toLatin1();
    }
    case Value::Kind::Blob:
        return QByteArray("\\x") + value.blobValue().toHex();
    }
    return std::nullopt;
}

Value columnValue(unsigned int typeId, const char* text, int length)
{
    switch (typeId) {
    case Int2:
    case Int4:
    case Int8:
    case Oid:
        return Value::integer(QByteArray::fromRawData(text, length).toLongLong());
    case Float4:
    case Float8:
        return Value::real(QByteArray::fromRawData(text, length).toDouble());
    case Numeric:
        return numericValue(text, length);
    case Bool:
        return Value::integer(length > 0 && text[0] == 't' ? 1 : 0);
    case Date:
    case Timestamp:
    case TimestampTz:
        return dateValue(text, length);
    case Bytea:
        return Value::blob(hexBlob(text, length));
    default:
        return Value::text(QString::fromUtf8(text, length));
    }
}

bool isDateType(unsigned int typeId)
{
    return typeId == Date || typeId == Timestamp || typeId == TimestampTz;
}

} // namespace db::postgres
