#include "platform/db/postgres/PostgresValues.h"

#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace db::postgres {

namespace {

// Object ids of the server's built-in types (pg_type.dat).
enum TypeId : unsigned int {
    Bool = 16,
    Bytea = 17,
    Name = 19,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Text = 25,
    Oid = 26,
    Float4 = 700,
    Float8 = 701,
    Bpchar = 1042,
    Varchar = 1043,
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

// The character at that place of the text.
bool charAt(const char* text, int length, int at, char expected)
{
    return at < length && text[at] == expected;
}

// "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss[.ffffff][+zz]"; text for what is no
// such date (infinity, dates before Christ, years of more than four digits).
Value dateValue(const char* text, int length)
{
    const int year = digitsAt(text, length, 0, 4);
    const int month = digitsAt(text, length, 5, 2);
    const int day = digitsAt(text, length, 8, 2);
    if (year < 0 || month < 0 || day < 0 || !charAt(text, length, 4, '-') || !charAt(text, length, 7, '-')
        || !QDate::isValid(year, month, day) || QByteArray::fromRawData(text, length).endsWith(" BC"))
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

// --- Binary forms: big-endian integers; numeric, date and timestamp as the server
// sends them (its numeric_send, date_send, timestamp_send).

template <class Integer>
Integer bigEndian(const char* bytes)
{
    using Unsigned = std::make_unsigned_t<Integer>;
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        value = Unsigned((value << 8) | static_cast<unsigned char>(bytes[i]));
    return static_cast<Integer>(value);
}

// The numeric's text as the server writes it (numeric_out): the digits of the
// integral part without leading zeros ("0" for none), then "." and exactly the
// display scale's digits; "NaN", "Infinity", "-Infinity" for the special values.
// Base-10000 digits, the first one weighing 10000^weight.
constexpr std::uint16_t kNumericPositive = 0x0000;
constexpr std::uint16_t kNumericNegative = 0x4000;
constexpr std::uint16_t kNumericNaN = 0xC000;
constexpr std::uint16_t kNumericPlusInfinity = 0xD000;
constexpr std::uint16_t kNumericMinusInfinity = 0xF000;
constexpr int kNumericMaxScale = 0x3FFF;

struct NumericForm {
    int weight = 0;
    std::uint16_t sign = kNumericPositive;
    int scale = 0;
    std::vector<int> digits;  // each 0 to 9999
};

std::optional<NumericForm> numericForm(const char* bytes, int length)
{
    if (length < 8)
        return std::nullopt;
    NumericForm form;
    const int count = bigEndian<std::int16_t>(bytes);
    form.weight = bigEndian<std::int16_t>(bytes + 2);
    form.sign = bigEndian<std::uint16_t>(bytes + 4);
    form.scale = bigEndian<std::uint16_t>(bytes + 6);
    if (count < 0 || length != 8 + 2 * count || form.scale > kNumericMaxScale)
        return std::nullopt;
    if (form.sign != kNumericPositive && form.sign != kNumericNegative) {
        const bool special = form.sign == kNumericNaN || form.sign == kNumericPlusInfinity
                             || form.sign == kNumericMinusInfinity;
        if (!special || count != 0)
            return std::nullopt;
    }
    form.digits.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int digit = bigEndian<std::int16_t>(bytes + 8 + 2 * i);
        if (digit < 0 || digit > 9999)
            return std::nullopt;
        form.digits.push_back(digit);
    }
    return form;
}

QByteArray numericText(const NumericForm& form)
{
    if (form.sign == kNumericNaN)
        return QByteArrayLiteral("NaN");
    if (form.sign == kNumericPlusInfinity)
        return QByteArrayLiteral("Infinity");
    if (form.sign == kNumericMinusInfinity)
        return QByteArrayLiteral("-Infinity");
    const auto digitAt = [&form](int index) {
        return index >= 0 && std::size_t(index) < form.digits.size() ? form.digits[std::size_t(index)] : 0;
    };
    QByteArray text;
    text.reserve(2 + 4 * std::max(form.weight + 1, 1) + form.scale + 4);
    if (form.sign == kNumericNegative)
        text += '-';
    int index = 0;
    if (form.weight < 0) {
        index = form.weight + 1;
        text += '0';
    } else {
        for (; index <= form.weight; ++index) {
            const int digit = digitAt(index);
            bool put = index > 0;
            for (int unit = 1000; unit > 0; unit /= 10) {
                const int decimal = digit / unit % 10;
                put = put || decimal > 0 || unit == 1;
                if (put)
                    text += char('0' + decimal);
            }
        }
    }
    if (form.scale > 0) {
        text += '.';
        QByteArray fraction;
        fraction.reserve(form.scale + 3);
        for (; fraction.size() < form.scale; ++index) {
            const int digit = digitAt(index);
            for (int unit = 1000; unit > 0; unit /= 10)
                fraction += char('0' + digit / unit % 10);
        }
        fraction.truncate(form.scale);
        text += fraction;
    }
    return text;
}

Value binaryNumericValue(const NumericForm& form)
{
    // A whole number of at most twenty decimals straight to its integer: the value its
    // text reads as when it fits.
    const bool finite = form.sign == kNumericPositive || form.sign == kNumericNegative;
    if (finite && int(form.digits.size()) <= form.weight + 1 && form.weight < 5) {
        // 10000^5 exceeds every qint64: at most five digits, summed without overflow.
        unsigned __int128 magnitude = 0;
        for (int index = 0; index <= form.weight; ++index)
            magnitude = magnitude * 10000U
                        + unsigned(std::size_t(index) < form.digits.size() ? form.digits[std::size_t(index)] : 0);
        const auto limit = static_cast<unsigned __int128>(std::numeric_limits<qint64>::max());
        if (form.sign == kNumericPositive && magnitude <= limit)
            return Value::integer(static_cast<qint64>(magnitude));
        if (form.sign == kNumericNegative && magnitude <= limit + 1)
            return Value::integer(magnitude == limit + 1 ? std::numeric_limits<qint64>::min()
                                                         : -static_cast<qint64>(magnitude));
    }
    const QByteArray text = numericText(form);
    return numericValue(text.constData(), int(text.size()));
}

// Days from 2000-01-01 as a date of the proleptic Gregorian calendar, as the server
// counts them; years are astronomical (0 is 1 BC).
struct CivilDate {
    qint64 year;
    int month;
    int day;
};

CivilDate civilDate(qint64 daysFrom2000)
{
    // Counted in eras of 400 years from 0000-03-01 (the leap day last in its year).
    const qint64 days = daysFrom2000 + 730425;  // 0000-03-01 to 2000-01-01
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 ofEra = days - era * 146097;
    const qint64 yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365;
    const qint64 dayOfYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 for March
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The whole days of a count of microseconds (rounded down) and the microseconds of the day
// left over, without a product that could overflow near the ends of the range.
std::pair<qint64, qint64> daysAndRest(qint64 microseconds)
{
    constexpr qint64 microsecondsADay = 86400LL * 1000000LL;
    qint64 days = microseconds / microsecondsADay;
    qint64 rest = microseconds % microsecondsADay;
    if (rest < 0) {
        rest += microsecondsADay;
        --days;
    }
    return {days, rest};
}

void putDigits(QByteArray& text, qint64 number, int width)
{
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, number);
    for (auto count = written.ptr - digits; count < width; ++count)
        text += '0';
    text.append(digits, written.ptr - digits);
}

// The server's ISO text of a date (and its time of day): "yyyy-mm-dd" with at least
// four digits of the year, " hh:mm:ss" and the fraction without trailing zeros, " BC"
// for the years before Christ.
QByteArray dateText(const CivilDate& date, const qint64* microsecondsOfDay)
{
    QByteArray text;
    text.reserve(32);
    putDigits(text, date.year > 0 ? date.year : 1 - date.year, 4);
    text += '-';
    putDigits(text, date.month, 2);
    text += '-';
    putDigits(text, date.day, 2);
    if (microsecondsOfDay != nullptr) {
        const qint64 seconds = *microsecondsOfDay / 1000000;
        text += ' ';
        putDigits(text, seconds / 3600, 2);
        text += ':';
        putDigits(text, seconds / 60 % 60, 2);
        text += ':';
        putDigits(text, seconds % 60, 2);
        if (qint64 fraction = *microsecondsOfDay % 1000000; fraction != 0) {
            int width = 6;
            for (; fraction % 10 == 0; fraction /= 10)
                --width;
            text += '.';
            putDigits(text, fraction, width);
        }
    }
    if (date.year <= 0)
        text += " BC";
    return text;
}

// A date of the years the system's dates hold (1 to 9999) straight to its value;
// others as the text the server writes of them.
Value binaryDateValue(const CivilDate& date, const qint64* microsecondsOfDay)
{
    if (date.year < 1 || date.year > 9999) {
        const QByteArray text = dateText(date, microsecondsOfDay);
        return dateValue(text.constData(), int(text.size()));
    }
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    if (microsecondsOfDay != nullptr) {
        const qint64 milliseconds = *microsecondsOfDay / 1000;  // the text's first three decimals
        hour = int(milliseconds / 3600000);
        minute = int(milliseconds / 60000 % 60);
        second = int(milliseconds / 1000 % 60);
        millisecond = int(milliseconds % 1000);
    }
    return Value::dateTime(rtl::encodeDateTime(int(date.year), date.month, date.day, hour, minute, second, millisecond));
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

bool readsFromBinary(unsigned int typeId)
{
    switch (typeId) {
    case Bool:
    case Bytea:
    case Name:
    case Int8:
    case Int2:
    case Int4:
    case Text:
    case Oid:
    case Bpchar:
    case Varchar:
    case Date:
    case Timestamp:
    case Numeric:
        return true;
    default:
        return false;
    }
}

std::optional<Value> binaryColumnValue(unsigned int typeId, const char* bytes, int length)
{
    const auto sized = [length](int size) { return length == size; };
    switch (typeId) {
    case Bool:
        if (!sized(1))
            return std::nullopt;
        return Value::integer(bytes[0] != 0 ? 1 : 0);
    case Bytea:
        return Value::blob(QByteArray(bytes, length));
    case Int2:
        if (!sized(2))
            return std::nullopt;
        return Value::integer(bigEndian<std::int16_t>(bytes));
    case Int4:
        if (!sized(4))
            return std::nullopt;
        return Value::integer(bigEndian<std::int32_t>(bytes));
    case Oid:
        if (!sized(4))
            return std::nullopt;
        return Value::integer(bigEndian<std::uint32_t>(bytes));
    case Int8:
        if (!sized(8))
            return std::nullopt;
        return Value::integer(bigEndian<std::int64_t>(bytes));
    case Name:
    case Text:
    case Bpchar:
    case Varchar:
        return Value::text(QString::fromUtf8(bytes, length));
    case Numeric: {
        const std::optional<NumericForm> form = numericForm(bytes, length);
        if (!form)
            return std::nullopt;
        return binaryNumericValue(*form);
    }
    case Date: {
        if (!sized(4))
            return std::nullopt;
        const std::int32_t days = bigEndian<std::int32_t>(bytes);
        if (days == std::numeric_limits<std::int32_t>::min())
            return Value::text(QStringLiteral("-infinity"));
        if (days == std::numeric_limits<std::int32_t>::max())
            return Value::text(QStringLiteral("infinity"));
        return binaryDateValue(civilDate(days), nullptr);
    }
    case Timestamp: {
        if (!sized(8))
            return std::nullopt;
        const std::int64_t microseconds = bigEndian<std::int64_t>(bytes);
        if (microseconds == std::numeric_limits<std::int64_t>::min())
            return Value::text(QStringLiteral("-infinity"));
        if (microseconds == std::numeric_limits<std::int64_t>::max())
            return Value::text(QStringLiteral("infinity"));
        const auto [days, ofDay] = daysAndRest(microseconds);
        return binaryDateValue(civilDate(days), &ofDay);
    }
    default:
        return std::nullopt;
    }
}

bool isBlobType(unsigned int typeId)
{
    return typeId == Bytea;
}

bool isDateType(unsigned int typeId)
{
    return typeId == Date || typeId == Timestamp || typeId == TimestampTz;
}

} // namespace db::postgres
