#include "platform/db/postgres/PostgresValues.h"

#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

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

// A number written whole by the server ("-12", "2.000") as the text it is; none for any other
// text, which the general readers below take. Digits only: what these texts read as cannot
// differ between readers.
std::optional<qint64> plainInteger(const char* text, int length, bool fractionOfZeros)
{
    const char* end = text + length;
    qint64 number = 0;
    const std::from_chars_result read = std::from_chars(text, end, number);
    if (read.ec != std::errc() || read.ptr == text || (*text != '-' && (*text < '0' || *text > '9')))
        return std::nullopt;
    if (read.ptr == end)
        return number;
    if (!fractionOfZeros || *read.ptr != '.')
        return std::nullopt;
    for (const char* p = read.ptr + 1; p < end; ++p) {
        if (*p != '0')
            return std::nullopt;
    }
    return number;
}

// Oracle's NUMBER is decimal: a whole value is an integer, whatever the
// column's scale ("2.000" reads as 2).
Value numericValue(const char* text, int length)
{
    if (const std::optional<qint64> integer = plainInteger(text, length, true))
        return Value::integer(*integer);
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

// Eight bytes at a time: each byte's high bit set where the byte (below 0x80) is at least
// the bound.
constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t atLeast(std::uint64_t bytes, unsigned bound)
{
    return (bytes + (0x80U - bound) * kEachByte) & kHighBits;
}

// The value of a hex digit; -1 for any other character.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of hex digits into out (half as many); false, with out left as it may be,
// when a character is no hex digit. Pictures of hundreds of kilobytes come this way, so
// eight digits are taken at a time: each a value of 0 to 15 ("0"-"9" are 0x30-0x39,
// "A"-"F" 0x41-0x46 and "a"-"f" 0x61-0x66: the low four bits, plus 9 for a letter), then
// each pair put together into its byte.
bool decodeHex(const char* digits, qsizetype count, char* out)
{
    const char* const end = digits + count;
    for (; end - digits >= 8; digits += 8, out += 4) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, digits, sizeof eight);
        const std::uint64_t lower = eight | 0x20 * kEachByte;
        const std::uint64_t digit = atLeast(eight, '0') & ~atLeast(eight, '9' + 1);
        const std::uint64_t letter = atLeast(lower, 'a') & ~atLeast(lower, 'f' + 1);
        if ((eight & kHighBits) != 0 || (digit | letter) != kHighBits)
            return false;
        const std::uint64_t values = (eight & 0x0F * kEachByte) + 9 * ((eight >> 6) & kEachByte);
        // The first digit of a pair is the lower byte of its 16 bits.
        std::uint64_t pairs = ((values & 0x00FF00FF00FF00FFULL) << 4) | ((values >> 8) & 0x00FF00FF00FF00FFULL);
        pairs = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFFULL;
        pairs = (pairs | (pairs >> 16)) & 0x00000000FFFFFFFFULL;
        const auto four = static_cast<std::uint32_t>(pairs);
        std::memcpy(out, &four, sizeof four);
    }
    for (; digits < end; digits += 2) {
        const int high = hexDigit(digits[0]);
        const int low = hexDigit(digits[1]);
        if (high < 0 || low < 0)
            return false;
        *out++ = static_cast<char>((high << 4) | low);
    }
    return true;
}

// The server writes a bytea as "\x" and two hex digits a byte; any other text of digits
// goes the general way (which passes over what is no digit).
QByteArray hexBlob(const char* text, int length)
{
    if (length < 2 || text[0] != '\\' || text[1] != 'x')
        return QByteArray(text, length);
    const char* const digits = text + 2;
    const int count = length - 2;
    if (count % 2 == 0) {
        QByteArray bytes(count / 2, Qt::Uninitialized);
        if (decodeHex(digits, count, bytes.data()))
            return bytes;
    }
    return QByteArray::fromHex(QByteArray::fromRawData(digits, count));
}

// "yyyy-mm-dd hh:mm:ss" written digit by digit for the dates of years 0 to 9999 (every
// part within its width); none for others, which the general form writes.
std::optional<QByteArray> plainDateTimeText(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int part, int limit) { return part >= 0 && part < limit; };
    if (!within(year, 10000) || !within(month, 100) || !within(day, 100) || !within(hour, 100)
        || !within(minute, 100) || !within(second, 100))
        return std::nullopt;
    char text[19] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0', ' ', '0', '0', ':', '0', '0', ':', '0', '0'};
    const auto put = [&text](int at, int width, int part) {
        for (int digit = at + width - 1; digit >= at; --digit, part /= 10)
            text[digit] = char('0' + part % 10);
    };
    put(0, 4, year);
    put(5, 2, month);
    put(8, 2, day);
    put(11, 2, hour);
    put(14, 2, minute);
    put(17, 2, second);
    return QByteArray(text, int(sizeof text));
}

} // namespace

std::optional<QByteArray> parameterText(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return std::nullopt;
    case Value::Kind::Integer: {
        char digits[24];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value.integerValue());
        return QByteArray(digits, int(written.ptr - digits));
    }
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
        if (const std::optional<QByteArray> text = plainDateTimeText(year, month, day, hour, minute, second))
            return text;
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
        if (const std::optional<qint64> integer = plainInteger(text, length, false))
            return Value::integer(*integer);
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
