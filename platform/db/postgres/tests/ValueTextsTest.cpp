#include "platform/db/postgres/PostgresValues.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// Values as they travel to and from the server in its text form.

namespace db {
namespace {

struct WrittenCase {
    const char* name;
    Value value;
    const char* text;  // nullptr: sent as null
};

void PrintTo(const WrittenCase& written, std::ostream* out)
{
    *out << written.name;
}

class ParameterTexts : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(ParameterTexts, AreTheServersTextOfTheValue)
{
    const std::optional<QByteArray> text = postgres::parameterText(GetParam().value);
    if (GetParam().text == nullptr) {
        EXPECT_FALSE(text.has_value());
        return;
    }
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QByteArray(GetParam().text));
}

const WrittenCase writtenValues[] = {
    {"Null", Value(), nullptr},
    {"Zero", Value::integer(0), "0"},
    {"NegativeInteger", Value::integer(-1234567), "-1234567"},
    {"LargestInteger", Value::integer(std::numeric_limits<qint64>::max()), "9223372036854775807"},
    {"SmallestInteger", Value::integer(std::numeric_limits<qint64>::min()), "-9223372036854775808"},
    {"Fraction", Value::real(1.005), "1.005"},
    {"Text", Value::text(QStringLiteral("介護 ABC")), "\xE4\xBB\x8B\xE8\xAD\xB7 ABC"},
    {"DateAtMidnight", Value::dateTime(rtl::encodeDate(2024, 6, 1)), "2024-06-01 00:00:00"},
    {"LastSecondOfTheYear", Value::dateTime(rtl::encodeDateTime(2024, 12, 31, 23, 59, 59)), "2024-12-31 23:59:59"},
    {"MillisecondsLeftOut", Value::dateTime(rtl::encodeDateTime(2023, 7, 5, 8, 9, 10, 999)), "2023-07-05 08:09:10"},
    {"FirstYear", Value::dateTime(rtl::encodeDate(1, 1, 1)), "0001-01-01 00:00:00"},
    {"DayZero", Value::dateTime(0.0), "1899-12-30 00:00:00"},
    {"LastYear", Value::dateTime(rtl::encodeDate(9999, 12, 31)), "9999-12-31 00:00:00"},
    {"Blob", Value::blob(QByteArray("\x01\xff", 2)), "\\x01ff"},
};
INSTANTIATE_TEST_SUITE_P(Server, ParameterTexts, ::testing::ValuesIn(writtenValues),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    unsigned int typeId;
    const char* text;
    Value value;
};

void PrintTo(const ReadCase& read, std::ostream* out)
{
    *out << read.name;
}

class ColumnTexts : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ColumnTexts, ReadAsTheValueTheyStandFor)
{
    const ReadCase& read = GetParam();
    EXPECT_EQ(postgres::columnValue(read.typeId, read.text, int(qstrlen(read.text))), read.value);
}

constexpr unsigned int Int4 = 23;
constexpr unsigned int Int8 = 20;
constexpr unsigned int Numeric = 1700;
constexpr unsigned int Timestamp = 1114;
constexpr unsigned int Date = 1082;
constexpr unsigned int Text = 25;

const ReadCase readValues[] = {
    {"Integer", Int4, "123", Value::integer(123)},
    {"NegativeInteger", Int4, "-45", Value::integer(-45)},
    {"SmallestBigint", Int8, "-9223372036854775808", Value::integer(std::numeric_limits<qint64>::min())},
    {"SignedInteger", Int8, "+7", Value::integer(7)},
    {"NotAnInteger", Int4, "x", Value::integer(0)},
    {"WholeNumber", Numeric, "42", Value::integer(42)},
    {"WholeNumberOfAScale", Numeric, "2.000", Value::integer(2)},
    {"NegativeZeroOfAScale", Numeric, "-0.00", Value::integer(0)},
    {"PointWithoutDecimals", Numeric, "5.", Value::integer(5)},
    {"Fraction", Numeric, "12.50", Value::real(12.5)},
    {"NegativeFraction", Numeric, "-0.001", Value::real(-0.001)},
    {"BeyondTheIntegers", Numeric, "9223372036854775808", Value::real(9223372036854775808.0)},
    {"BeyondTheIntegersOfAScale", Numeric, "123456789012345678901.00", Value::real(123456789012345678901.0)},
    {"NotANumber", Numeric, "-", Value::text(QStringLiteral("-"))},
    {"Timestamp", Timestamp, "2024-06-01 13:14:15", Value::dateTime(rtl::encodeDateTime(2024, 6, 1, 13, 14, 15))},
    {"Date", Date, "2024-06-01", Value::dateTime(rtl::encodeDate(2024, 6, 1))},
    // A year of seven digits is no year of the system's, whatever its digits at the places
    // of the month and the day.
    {"DateOfASevenDigitYear", Date, "1000010-01-01", Value::text(QStringLiteral("1000010-01-01"))},
    {"Text", Text, "\xE4\xBB\x8B\xE8\xAD\xB7", Value::text(QStringLiteral("介護"))},
};
INSTANTIATE_TEST_SUITE_P(Server, ColumnTexts, ::testing::ValuesIn(readValues),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr unsigned int Bytea = 17;

Value byteaValue(const QByteArray& text)
{
    return postgres::columnValue(Bytea, text.constData(), int(text.size()));
}

// Every byte value, at every place of the eight digits read together and in the digits
// left over after them: each length from none to 40 bytes, and a picture's size.
TEST(BlobTexts, ReadAsTheBytesOfTheirHexDigits)
{
    static const char digits[] = "0123456789abcdef";
    for (const int length : {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 40, 256 * 9 + 3}) {
        QByteArray bytes;
        QByteArray text("\\x");
        for (int index = 0; index < length; ++index) {
            const auto byte = static_cast<unsigned char>((index * 37 + length) % 256);
            bytes.append(static_cast<char>(byte));
            text.append(digits[byte >> 4]).append(digits[byte & 0xF]);
        }
        EXPECT_EQ(byteaValue(text), Value::blob(bytes)) << length;
    }
}

// Capitals read as the small letters do; a text with a character that is no hex digit,
// or with an odd digit, reads as the general decoding gives it (which passes over what
// is no digit); one without the "\x" of the hex form is its bytes as they are.
TEST(BlobTexts, CapitalsAndTextsThatAreNoPlainDigits)
{
    EXPECT_EQ(byteaValue("\\x00FF10aBcDeF0123"), Value::blob(QByteArray("\x00\xff\x10\xab\xcd\xef\x01\x23", 8)));
    for (const char* text : {"\\x00ff10ab:0123456", "\\x00ff10ab0123456g", "\\x0g", "\\x 0ff", "\\x012",
                             "\\x00ff10ab\x80\x80", "\\x00ff10\xe6\xb0" "12"}) {
        const QByteArray digits = QByteArray(text).mid(2);
        EXPECT_EQ(byteaValue(text), Value::blob(QByteArray::fromHex(digits))) << text;
    }
    EXPECT_EQ(byteaValue("\\001abc"), Value::blob(QByteArray("\\001abc")));
}

} // namespace
} // namespace db
