/*
 * Checks that a value decoded from the PostgreSQL binary row format equals the one decoded from
 * the server's text. The first tests call columnValue() and binaryColumnValue() directly, on
 * expressions the server evaluates and on hand-made bytes. The later ones go through
 * PostgresStatement: they read a table of pictures several times, change its columns or a
 * parameter's kind in between, and use readsBinaryRows() to tell which form the next runs take.
 * The last test repeats such reads through Query on each engine. Tests that need a server skip
 * themselves when none is available, and the value tests share one connection for the whole suite.
 */
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/postgres/PostgresConnection.h"
#include "platform/db/postgres/PostgresServer.h"
#include "platform/db/postgres/PostgresStatement.h"
#include "platform/db/postgres/PostgresSupport.h"
#include "platform/db/postgres/PostgresValues.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Rows the server sends in binary form (the statements that read pictures ask for them
// so): every value reads as the very value its text reads as.

namespace db {
namespace {

// Equal values; a real that is no number equals another that is none.
bool sameValue(const Value& left, const Value& right)
{
    // Floating-point comparison makes NaN unequal even to itself, so a pair of NaN reals is
    // accepted here before the general comparison. The kinds are tested first, so floatValue() is
    // asked of reals alone.
    if (left.kind() == Value::Kind::Float && right.kind() == Value::Kind::Float && std::isnan(left.floatValue())
        && std::isnan(right.floatValue()))
        return true;
    return left == right;
}

// Text for failure messages. Reals and dates are printed with 17 significant digits, enough to
// tell any two different doubles apart. A blob shows just its size, so two blobs of equal length
// and different content print alike.
std::string describe(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Integer:
        return "integer " + std::to_string(value.integerValue());
    case Value::Kind::Float:
        return "real " + QString::number(value.floatValue(), 'g', 17).toStdString();
    case Value::Kind::Text:
        return "text \"" + value.textValue().toStdString() + "\"";
    case Value::Kind::DateTime:
        return "date " + QString::number(value.dateTimeValue(), 'g', 17).toStdString();
    case Value::Kind::Blob:
        return "blob of " + std::to_string(value.blobValue().size()) + " bytes";
    }
    return "?";
}

// ------------------------------------------------------------------ one value of each kind

struct ValueCase {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Pasted unescaped after "SELECT ", so it must be one complete expression with its own cast;
    // the cast fixes the column type under test.
    const char* expression;  // of the server's dialect
    Value::Kind kind;        // what it reads as
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase. Without it, a failure would dump the raw bytes of the struct.
void PrintTo(const ValueCase& valueCase, std::ostream* out)
{
    *out << valueCase.name;
}

using Kind = Value::Kind;

// The kinds follow the value, not just the type. A numeric that is whole and fits 64 bits is an
// Integer whatever its scale, so 0.000 is one; 9223372036854775808, one past the largest, is a
// Float, and NaN and the infinities are Text. Dates of the years 1 to 9999 are DateTime, while
// longer years, BC and infinities stay Text. Numerics travel as base-10000 digits without trailing
// zero digits: 10000 is the single digit 1 at weight 1 and 100000000 the same digit at weight 2,
// so a reader has to restore the zeros from the weight.
const ValueCase valueCases[] = {
    {"SmallestSmallint", "(-32768)::int2", Kind::Integer},
    {"LargestSmallint", "32767::int2", Kind::Integer},
    {"SmallestInteger", "(-2147483648)::int4", Kind::Integer},
    {"LargestInteger", "2147483647::int4", Kind::Integer},
    {"SmallestBigint", "(-9223372036854775808)::int8", Kind::Integer},
    {"LargestBigint", "9223372036854775807::int8", Kind::Integer},
    {"LargestOid", "4294967295::oid", Kind::Integer},
    {"True", "true", Kind::Integer},
    {"False", "false", Kind::Integer},
    {"Zero", "0::numeric", Kind::Integer},
    {"ZeroOfAScale", "0.000::numeric(10,3)", Kind::Integer},
    {"WholeNumber", "42::numeric", Kind::Integer},
    {"NegativeWholeNumberOfAScale", "(-42)::numeric(10,2)", Kind::Integer},
    {"TenThousand", "10000::numeric", Kind::Integer},
    {"AHundredMillion", "100000000::numeric", Kind::Integer},
    {"LargestBigintAsNumber", "9223372036854775807::numeric", Kind::Integer},
    {"SmallestBigintAsNumber", "(-9223372036854775808)::numeric", Kind::Integer},
    {"JustBeyondTheBigints", "9223372036854775808::numeric", Kind::Float},
    {"JustBelowTheBigints", "(-9223372036854775809)::numeric", Kind::Float},
    {"TwentyNines", "99999999999999999999::numeric", Kind::Float},
    {"ThirtyDigits", "123456789012345678901234567890::numeric", Kind::Float},
    {"WholeBeyondTheBigintsOfAScale", "123456789012345678901.00::numeric(30,2)", Kind::Float},
    {"Fraction", "12.50::numeric", Kind::Float},
    {"FractionOfAScale", "1.1::numeric(5,2)", Kind::Float},
    {"NegativeFraction", "(-0.001)::numeric", Kind::Float},
    {"SmallFraction", "0.0001234::numeric", Kind::Float},
    {"TinyFraction", "1e-30::numeric", Kind::Float},
    {"LongFraction", "12345.6789012345678901234567890::numeric", Kind::Float},
    {"AThird", "1 / 3::numeric", Kind::Float},
    {"ScaleOfNineHundredNinetyNine", "0.5::numeric(1000,999)", Kind::Float},
    {"LargeAndFractional", "123456789012345678.9::numeric", Kind::Float},
    {"NotANumber", "'NaN'::numeric", Kind::Text},
    {"Infinity", "'Infinity'::numeric", Kind::Text},
    {"MinusInfinity", "'-Infinity'::numeric", Kind::Text},
    {"LeapDay", "'2024-02-29'::date", Kind::DateTime},
    {"FirstDayOf2000", "'2000-01-01'::date", Kind::DateTime},
    {"LastDayBefore2000", "'1999-12-31'::date", Kind::DateTime},
    {"DayZero", "'1899-12-30'::date", Kind::DateTime},
    {"LeapDayOf1600", "'1600-02-29'::date", Kind::DateTime},
    {"FirstDate", "'0001-01-01'::date", Kind::DateTime},
    {"LastDateOfFourDigits", "'9999-12-31'::date", Kind::DateTime},
    {"FiveDigitYear", "'10000-01-01'::date", Kind::Text},
    {"LastDate", "'5874897-12-31'::date", Kind::Text},
    {"SevenDigitYear", "'1000010-01-01'::date", Kind::Text},
    {"DateBeforeChrist", "'0044-03-15 BC'::date", Kind::Text},
    {"FirstDayBeforeChrist", "'0001-12-31 BC'::date", Kind::Text},
    {"EarliestDate", "'4714-11-24 BC'::date", Kind::Text},
    {"DateInfinity", "'infinity'::date", Kind::Text},
    {"DateMinusInfinity", "'-infinity'::date", Kind::Text},
    {"Timestamp", "'2024-06-01 13:14:15'::timestamp", Kind::DateTime},
    {"Milliseconds", "'2023-07-05 08:09:10.999'::timestamp", Kind::DateTime},
    {"Microseconds", "'2023-07-05 08:09:10.999999'::timestamp", Kind::DateTime},
    {"LessThanAMillisecond", "'2023-07-05 08:09:10.0005'::timestamp", Kind::DateTime},
    {"BeforeTheEpochWithMicroseconds", "'1969-12-31 23:59:59.123456'::timestamp", Kind::DateTime},
    {"LastMicrosecondBefore2000", "'1999-12-31 23:59:59.999999'::timestamp", Kind::DateTime},
    {"MidnightOfDayZero", "'1899-12-30 00:00:00'::timestamp", Kind::DateTime},
    {"FirstMoment", "'0001-01-01 00:00:00'::timestamp", Kind::DateTime},
    {"LastSecondOfFourDigits", "'9999-12-31 23:59:59.5'::timestamp", Kind::DateTime},
    {"TimestampOfFiveDigits", "'10000-01-01 00:00:00.5'::timestamp", Kind::Text},
    {"LastTimestamp", "'294276-12-31 23:59:59.999999'::timestamp", Kind::Text},
    {"TimestampBeforeChrist", "'0044-03-15 12:30:00.25 BC'::timestamp", Kind::Text},
    {"LastMomentBeforeChrist", "'0001-12-31 23:59:59.000001 BC'::timestamp", Kind::Text},
    {"EarliestTimestamp", "'4713-01-01 00:00:00 BC'::timestamp", Kind::Text},
    {"TimestampInfinity", "'infinity'::timestamp", Kind::Text},
    {"TimestampMinusInfinity", "'-infinity'::timestamp", Kind::Text},
    {"EmptyText", "''::text", Kind::Text},
    {"Text", "'介護 ABC'::text", Kind::Text},
    {"Varchar", "'長い名前'::varchar(10)", Kind::Text},
    {"PaddedChar", "'ab'::char(5)", Kind::Text},
    {"Name", "'pg_class'::name", Kind::Text},
    {"EmptyBlob", "''::bytea", Kind::Blob},
    {"Blob", "'\\x00ff10'::bytea", Kind::Blob},
    {"PictureSizedBlob", "decode(repeat('00ff7f80', 80000), 'hex')", Kind::Blob},
    {"NullNumber", "NULL::numeric", Kind::Null},
    {"NullBigint", "NULL::int8", Kind::Null},
    {"NullDate", "NULL::date", Kind::Null},
    {"NullTimestamp", "NULL::timestamp", Kind::Null},
    {"NullText", "NULL::varchar", Kind::Null},
    {"NullBlob", "NULL::bytea", Kind::Null},
};

// Runs each expression twice over one connection, once per format. The connection is static
// because GoogleTest builds a new fixture object for each case, and connecting anew for each would
// be slow.
class BinaryValues : public ::testing::TestWithParam<ValueCase> {
protected:
    static void SetUpTestSuite()
    {
        // With no test server configured the pointer stays null, which SetUp() turns into a skip.
        if (const std::optional<ConnectionParameters> server = testing::testServer())
            s_connection = postgres::connectToServer(*server, QLatin1String(postgres::maintenanceDatabase));
    }
    static void TearDownTestSuite()
    {
        if (s_connection != nullptr)
            PQfinish(s_connection);
        s_connection = nullptr;
    }
    void SetUp() override
    {
        // A skip inside SetUp() also keeps the test body from running, so select() is not reached
        // with a null connection.
        if (s_connection == nullptr)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(EngineKind::PostgreSQL));
    }

    // The statement's one row, in the form asked for.
    static postgres::Result select(const char* expression, int format)
    {
        const QByteArray sql = QByteArray("SELECT ") + expression;
        // The last argument is the result format, 0 for text and 1 for binary, and it applies to
        // all columns of the result. The zero and null arguments say that the statement has no
        // parameters.
        postgres::Result result(PQexecParams(s_connection, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, format));
        // The ASSERT macros return without a value and so cannot stand in a function that returns
        // a result. These checks merely record the failure, which is why the test asserts the row
        // count again before it reads a value.
        EXPECT_EQ(PQresultStatus(result.get()), PGRES_TUPLES_OK) << PQerrorMessage(s_connection);
        EXPECT_EQ(PQntuples(result.get()), 1);
        return result;
    }

    static PGconn* s_connection;
};

PGconn* BinaryValues::s_connection = nullptr;

// Takes the text reading as the reference: its kind is checked against the table, then the binary
// reading is checked against it.
TEST_P(BinaryValues, ReadAsTheirTextsRead)
{
    const ValueCase& valueCase = GetParam();
    const postgres::Result text = select(valueCase.expression, 0);
    const postgres::Result binary = select(valueCase.expression, 1);
    ASSERT_EQ(PQntuples(text.get()), 1);
    ASSERT_EQ(PQntuples(binary.get()), 1);
    // Confirms that the column did arrive in binary. Otherwise the test could compare two texts
    // and prove nothing.
    ASSERT_EQ(PQfformat(binary.get(), 0), 1);
    const unsigned int type = PQftype(binary.get(), 0);
    // binaryColumnValue() takes just the types this accepts, so a type missing there fails here
    // with its object id.
    ASSERT_TRUE(postgres::readsFromBinary(type)) << type;

    // libpq reports null apart from the value: PQgetvalue() gives an empty string for it, the same
    // as for an empty text. Nulls therefore end here, before either decoder is called.
    if (valueCase.kind == Kind::Null) {
        EXPECT_TRUE(PQgetisnull(text.get(), 0, 0));
        EXPECT_TRUE(PQgetisnull(binary.get(), 0, 0));
        return;
    }
    ASSERT_FALSE(PQgetisnull(binary.get(), 0, 0));
    // The length goes along with the pointer because binary values may contain zero bytes, where a
    // C string would end.
    const Value fromText = postgres::columnValue(type, PQgetvalue(text.get(), 0, 0), PQgetlength(text.get(), 0, 0));
    const std::optional<Value> fromBinary =
        postgres::binaryColumnValue(type, PQgetvalue(binary.get(), 0, 0), PQgetlength(binary.get(), 0, 0));
    ASSERT_TRUE(fromBinary.has_value());
    // Needed beside the comparison below, which would also pass if both readings agreed on the
    // wrong kind.
    EXPECT_EQ(fromText.kind(), valueCase.kind) << describe(fromText) << " from " << PQgetvalue(text.get(), 0, 0);
    EXPECT_TRUE(sameValue(*fromBinary, fromText))
        << describe(*fromBinary) << " read from binary, " << describe(fromText) << " from the text "
        << PQgetvalue(text.get(), 0, 0);
}

// The name generator makes failures readable, as in
// Server/BinaryValues.ReadAsTheirTextsRead/LeapDay, instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Server, BinaryValues, ::testing::ValuesIn(valueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ bytes of no form

struct MalformedCase {
    const char* name;
    unsigned int type;
    QByteArray bytes;
};

void PrintTo(const MalformedCase& malformed, std::ostream* out)
{
    *out << malformed.name;
}

// Object ids of built-in types, which PostgreSQL keeps the same in every database. They are
// written out here so that the malformed cases need no server to look them up.
constexpr unsigned int Bool = 16;
constexpr unsigned int Int8 = 20;
constexpr unsigned int Int2 = 21;
constexpr unsigned int Int4 = 23;
constexpr unsigned int Oid = 26;
constexpr unsigned int Float8 = 701;
constexpr unsigned int Date = 1082;
constexpr unsigned int Timestamp = 1114;
constexpr unsigned int Numeric = 1700;

// Takes ints so that bytes such as 0xff can be written plainly; in a braced list of char they
// would be a narrowing error where char is signed. Each value should lie within 0 to 255, since
// the cast keeps the low eight bits.
QByteArray bytesOf(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (const int byte : bytes)
        result.append(static_cast<char>(byte));
    return result;
}

// A binary numeric is four big-endian 16-bit fields (digit count, weight, sign, display scale)
// followed by that many 16-bit digits of 0 to 9999. NumberShortOfADigit announces 2 digits, yet
// its 10 bytes hold 8 of head and a single digit. DigitOfTenThousand carries 0x2710, which is
// 10000, one too many. ScaleBeyondTheLargest has 0x4000, or 16384, where 16383 is the limit. The
// last case is a well-formed float8 of 1.0 that is refused for its type alone.
const MalformedCase malformedCases[] = {
    {"ShortSmallint", Int2, bytesOf({1})},
    {"LongInteger", Int4, bytesOf({0, 0, 0, 0, 1})},
    {"ShortBigint", Int8, bytesOf({0, 0, 0, 1})},
    {"LongOid", Oid, bytesOf({0, 0, 0, 0, 0, 0, 0, 1})},
    {"TwoBytesOfBool", Bool, bytesOf({0, 1})},
    {"ShortDate", Date, bytesOf({0, 0, 1})},
    {"ShortTimestamp", Timestamp, bytesOf({0, 0, 0, 1})},
    {"NumberWithoutItsHead", Numeric, bytesOf({0, 1, 0, 0, 0, 0, 0})},
    {"NumberShortOfADigit", Numeric, bytesOf({0, 2, 0, 1, 0, 0, 0, 0, 0, 1})},
    {"NumberWithABytePastItsDigits", Numeric, bytesOf({0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0})},
    {"NegativeCountOfDigits", Numeric, bytesOf({0xff, 0xff, 0, 0, 0, 0, 0, 0})},
    {"DigitOfTenThousand", Numeric, bytesOf({0, 1, 0, 0, 0, 0, 0, 0, 0x27, 0x10})},
    {"NegativeDigit", Numeric, bytesOf({0, 1, 0, 0, 0, 0, 0, 0, 0xff, 0xff})},
    {"NoSuchSign", Numeric, bytesOf({0, 0, 0, 0, 0x12, 0x34, 0, 0})},
    {"NotANumberWithDigits", Numeric, bytesOf({0, 1, 0, 0, 0xc0, 0, 0, 0, 0, 1})},
    {"ScaleBeyondTheLargest", Numeric, bytesOf({0, 0, 0, 0, 0, 0, 0x40, 0})},
    {"TypeReadOnlyAsText", Float8, bytesOf({0x3f, 0xf0, 0, 0, 0, 0, 0, 0})},
};

// Has no connection and no SetUp(), so these cases run even where no server is available.
class MalformedBinaryValues : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedBinaryValues, ReadAsNoValue)
{
    const MalformedCase& malformed = GetParam();
    // Tests whether the optional is empty, not what it holds: a decoded zero or false would still
    // count as a value and fail.
    EXPECT_FALSE(postgres::binaryColumnValue(malformed.type, malformed.bytes.constData(), int(malformed.bytes.size())));
}

INSTANTIATE_TEST_SUITE_P(Server, MalformedBinaryValues, ::testing::ValuesIn(malformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Dates beyond the server's own range (it sends none) read as their texts, whatever their
// distance from the epoch.
TEST(BinaryValuesBeyondTheServersRange, ReadAsTexts)
{
    // Writes the low `size` bytes, highest first; the shift starts at 56 for 8 bytes and at 24 for
    // 4. The cast to unsigned keeps the two's complement bits of negative numbers, so the 32-bit
    // minimum plus one, -2147483647, gives 80 00 00 01.
    const auto bigEndian = [](qint64 value, int size) {
        QByteArray bytes;
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((quint64(value) >> shift) & 0xff));
        return bytes;
    };
    // Each value is one step inside the limits of its integer type, because the server uses the
    // limits themselves for -infinity and infinity. These are thus the most distant finite values,
    // where arithmetic on the epoch would overflow first.
    const std::pair<unsigned int, QByteArray> values[] = {
        {Timestamp, bigEndian(std::numeric_limits<qint64>::min() + 1, 8)},
        {Timestamp, bigEndian(std::numeric_limits<qint64>::max() - 1, 8)},
        {Date, bigEndian(std::numeric_limits<qint32>::min() + 1, 4)},
        {Date, bigEndian(std::numeric_limits<qint32>::max() - 1, 4)},
    };
    for (const auto& [type, bytes] : values) {
        const std::optional<Value> value = postgres::binaryColumnValue(type, bytes.constData(), int(bytes.size()));
        ASSERT_TRUE(value.has_value()) << bytes.toHex().constData();
        // Just the kind is checked, as there is no server text to compare with.
        EXPECT_EQ(value->kind(), Kind::Text) << bytes.toHex().constData() << ": " << describe(*value);
    }
}

// ------------------------------------------------------------------ which statements read binary rows

struct FormatCase {
    const char* name;
    const char* sql;
    bool stepped;       // read through a cursor
    bool binaryLater;   // its runs after the first read binary rows
};

void PrintTo(const FormatCase& formatCase, std::ostream* out)
{
    *out << formatCase.name;
}

// Binary rows need a bytea column and a binary reading for all the columns beside it. NoPicture
// fails the first condition though its types could all be read; the float8 and timestamptz casts
// fail the second. The last two select the same columns as the first case, so what keeps them on
// text is the row lock and the cursor.
const FormatCase formatCases[] = {
    {"PicturesWithEveryKindOfColumn", "SELECT * FROM pictures ORDER BY id", false, true},
    {"PictureAlone", "SELECT picture FROM pictures ORDER BY id", false, true},
    {"NoPicture", "SELECT id, amount, name, code, day FROM pictures ORDER BY id", false, false},
    {"PictureBesideAFloat", "SELECT picture, amount::float8 AS amount FROM pictures ORDER BY id", false, false},
    {"PictureBesideATimeZone", "SELECT picture, day::timestamptz AS day FROM pictures ORDER BY id", false, false},
    {"PicturesLockedForUpdate", "SELECT * FROM pictures ORDER BY id FOR UPDATE", false, false},
    {"PicturesThroughACursor", "SELECT * FROM pictures ORDER BY id", true, false},
};

// A table of pictures beside columns of every other kind, on a fresh database.
template <class Param>
class PicturesTable : public ::testing::TestWithParam<Param> {
protected:
    // Builds three rows that cover the special readings: a filled row, one with an empty text and
    // an empty blob beside nulls, and one with a date before Christ, which reads as text.
    void SetUp() override
    {
        m_fresh = testing::freshDatabase(EngineKind::PostgreSQL);
        if (!m_fresh)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(EngineKind::PostgreSQL));
        m_connection = std::make_unique<postgres::PostgresConnection>(m_fresh->parameters());
        QByteArray picture;
        // 307200 bytes in a pattern that repeats after 251 bytes. It includes zero bytes, and a
        // shifted or truncated picture would not compare equal.
        for (int index = 0; index < 300 * 1024; ++index)
            picture.append(static_cast<char>(index * 7 % 251));
        // The hex form of bytea, "\x" and two digits per byte, sent as a text parameter, which
        // keeps some 600 KB of digits out of the SQL itself.
        const std::vector<std::optional<QByteArray>> values{QByteArray("\\x") + picture.toHex()};
        postgres::executeSql(m_connection->handle(),
                             QStringLiteral("CREATE TABLE pictures (id int4 PRIMARY KEY, amount numeric(12,3),"
                                            " name varchar(20), code char(4), day timestamp, picture bytea)"));
        postgres::executeSql(m_connection->handle(),
                             QStringLiteral("INSERT INTO pictures VALUES (1, 1234.5, '介護', 'AB',"
                                            " '2024-02-29 13:14:15.678', $1::bytea)"),
                             values);
        // Empty and null sit side by side on purpose, in row 2 against row 3, so that a decoder
        // mixing them up changes the values read.
        postgres::executeSql(m_connection->handle(),
                             QStringLiteral("INSERT INTO pictures VALUES (2, -7, '', NULL, NULL, ''::bytea),"
                                            " (3, NULL, NULL, 'WXYZ', '0044-03-15 BC', NULL)"));
    }
    // Closes the connection while m_fresh, the database it is connected to, still exists. After a
    // skip the pointer is null and this does nothing.
    void TearDown() override { m_connection.reset(); }

    // Every value of every row the statement gives, row after row.
    static std::vector<Value> readAll(postgres::PostgresStatement& statement)
    {
        // The values are flattened, so the three rows of six columns give 18; comparing sizes
        // first catches a row or column too many or too few.
        std::vector<Value> values;
        while (statement.step()) {
            for (int column = 0; column < statement.columnCount(); ++column)
                values.push_back(statement.column(column));
        }
        // Lets the next call run the statement from the start. The tests bind their parameters
        // once and read repeatedly, so they rely on bound values outlasting this.
        statement.reset();
        return values;
    }

    std::unique_ptr<testing::FreshDatabase> m_fresh;
    std::unique_ptr<postgres::PostgresConnection> m_connection;
};

class ResultFormats : public PicturesTable<FormatCase> {};

TEST_P(ResultFormats, ARunAfterTheFirstReadsTheSameValues)
{
    const FormatCase& formatCase = GetParam();
    postgres::PostgresStatement statement(*m_connection, QString::fromUtf8(formatCase.sql),
                                          formatCase.stepped ? postgres::PostgresStatement::Reading::AsStepped
                                                             : postgres::PostgresStatement::Reading::Whole);
    // The first run is the reference for the later ones, which may take the other format.
    const std::vector<Value> first = readAll(statement);
    // Without rows the comparisons below would loop over nothing and pass.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(statement.readsBinaryRows(), formatCase.binaryLater);
    // Run 2 is the earliest that can read binary rows; run 3 shows that the choice holds.
    for (int run = 2; run <= 3; ++run) {
        const std::vector<Value> again = readAll(statement);
        ASSERT_EQ(again.size(), first.size()) << "run " << run;
        for (std::size_t index = 0; index < first.size(); ++index)
            EXPECT_TRUE(sameValue(again[index], first[index]))
                << "run " << run << ", value " << index << ": " << describe(again[index]) << ", first "
                << describe(first[index]);
    }
}

INSTANTIATE_TEST_SUITE_P(Server, ResultFormats, ::testing::ValuesIn(formatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table changed under a statement that reads binary rows: the server refuses its
// prepared form, and the statement prepared again chooses the rows' form afresh from the
// new columns, reading what a statement new to them reads.
struct SchemaChange {
    const char* name;
    const char* alter;
    bool binaryLater;
};

void PrintTo(const SchemaChange& change, std::ostream* out)
{
    *out << change.name;
}

// The first three leave the table with a column that has no binary reading, so the statement must
// fall back to text. The last adds an int8, which can be read from binary, at its smallest value,
// so the form stays binary although the columns changed.
const SchemaChange schemaChanges[] = {
    {"AFloatColumnAdded", "ALTER TABLE pictures ADD rate float8 DEFAULT 0.1", false},
    {"ATimeZoneColumnAdded", "ALTER TABLE pictures ADD seen timestamptz DEFAULT '2024-01-01 00:00:00+09'", false},
    {"AnAmountTurnedFloat", "ALTER TABLE pictures ALTER amount TYPE float8", false},
    {"AnIntegerColumnAdded", "ALTER TABLE pictures ADD rank int8 DEFAULT -9223372036854775808", true},
};

class SchemaChanges : public PicturesTable<SchemaChange> {};

// The same holds for a statement that is never kept prepared (its list of parameters is
// planned with their values at each run): the server gives it the new columns at once. Run
// ahead of a statement that adds a row it would read, it gives the rows as they stood at its
// run.
TEST_P(SchemaChanges, AStatementPreparedAgainChoosesItsRowsFormAfresh)
{
    const QString kept = QStringLiteral("SELECT * FROM pictures ORDER BY id");
    // The ids 1 to 9 cover all three rows, so this gives the same result as the plain statement
    // and can share its expected values. They also cover id 4, the row inserted at the end, which
    // would show up if the statement saw it.
    const QString planned =
        QStringLiteral("SELECT * FROM pictures WHERE id IN ($1, $2, $3, $4, $5, $6, $7, $8, $9) ORDER BY id");
    std::vector<std::unique_ptr<postgres::PostgresStatement>> statements;
    // The planned statement is there twice: the second copy is not run again until runAhead()
    // below, where it meets the changed table for the first time.
    for (const QString& sql : {kept, planned, planned}) {
        auto& statement = *statements.emplace_back(std::make_unique<postgres::PostgresStatement>(*m_connection, sql));
        // The test of sql stands in the loop condition, so the statement without parameters binds
        // nothing.
        for (int position = 1; sql == planned && position <= 9; ++position)
            statement.bind(position, Value::integer(position));
        // Read twice, so that a run after the first, the one that can use binary rows, has
        // happened before the table changes.
        readAll(statement);
        readAll(statement);
        // If the statement were still reading text, the change below would not exercise the switch
        // of form.
        ASSERT_TRUE(statement.readsBinaryRows()) << sql.toStdString();
    }
    postgres::executeSql(m_connection->handle(), QString::fromUtf8(GetParam().alter));
    // Created after the change, so its first run knows just the new columns and serves as the
    // reference.
    postgres::PostgresStatement fresh(*m_connection, kept);
    const std::vector<Value> expected = readAll(fresh);
    for (const auto& statement : {statements[0].get(), statements[1].get()}) {
        SCOPED_TRACE(statement == statements.front().get() ? "kept prepared" : "planned at each run");
        // The critical run: the form chosen for the old columns no longer fits, and the rows must
        // still come out right at once, not merely from the next run on.
        const std::vector<Value> changed = readAll(*statement);
        ASSERT_EQ(changed.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index)
            EXPECT_TRUE(sameValue(changed[index], expected[index]))
                << "value " << index << ": " << describe(changed[index]) << ", fresh " << describe(expected[index]);
        // Asked after a single run, so the new choice has to be made by then; the run that follows
        // then reads in that form.
        EXPECT_EQ(statement->readsBinaryRows(), GetParam().binaryLater);
        const std::vector<Value> again = readAll(*statement);
        ASSERT_EQ(again.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index)
            EXPECT_TRUE(sameValue(again[index], expected[index])) << "value " << index << ": " << describe(again[index]);
    }

    postgres::PostgresStatement& ahead = *statements.back();
    // The transaction lets the inserted row be taken back, leaving the table as it was.
    m_connection->begin();
    const std::unique_ptr<EngineStatement> added =
        m_connection->prepare(QStringLiteral("INSERT INTO pictures (id) VALUES (4)"));
    // The order matters: the select stands before the insert, so its rows must be those from
    // before the new one.
    m_connection->runAhead({&ahead, added.get()});
    // An insert returns no rows, so its first step already reports the end.
    EXPECT_FALSE(added->step());
    // Read after the insert has been stepped. Had the select seen row 4, there would be four rows
    // instead of three, and the size check below would fail.
    const std::vector<Value> before = readAll(ahead);
    // Comes before the assertions, which leave the test when they fail and would otherwise skip
    // it.
    m_connection->rollback();
    ASSERT_EQ(before.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_TRUE(sameValue(before[index], expected[index])) << "value " << index << ": " << describe(before[index]);
}

INSTANTIATE_TEST_SUITE_P(Server, SchemaChanges, ::testing::ValuesIn(schemaChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A statement whose parameters the server cannot type but by their values (the second one
// here), run with a value of another kind: prepared again, its column of the parameter is of
// another type, and the rows' form is chosen afresh.
struct ParameterChange {
    const char* name;
    Value value;
    bool binaryLater;
};

void PrintTo(const ParameterChange& change, std::ostream* out)
{
    *out << change.name;
}

// A real gives the column a type without a binary reading, so the statement goes back to text. A
// text or a date also changes the column's type, but to one that can be read from binary.
const ParameterChange parameterChanges[] = {
    {"AReal", Value::real(1.5), false},
    {"AText", Value::text(QStringLiteral("介護")), true},
    {"ADate", Value::dateTime(rtl::encodeDateTime(2024, 2, 29, 13, 14, 15, 678)), true},
};

class ParameterChanges : public PicturesTable<ParameterChange> {};

TEST_P(ParameterChanges, AStatementPreparedAgainForItChoosesItsRowsFormAfresh)
{
    // "$2 IS NULL" tells the server nothing about the type of $2. Bound to null it is true for
    // each row, so all three pictures come back, each beside the value of $1.
    const QString sql = QStringLiteral("SELECT picture, $1 AS given FROM pictures WHERE $2 IS NULL ORDER BY id");
    postgres::PostgresStatement statement(*m_connection, sql);
    statement.bind(1, Value::integer(5));
    statement.bind(2, Value());
    readAll(statement);
    readAll(statement);
    ASSERT_TRUE(statement.readsBinaryRows());
    // Rebinding after two runs is what matters here: the form in use was chosen while this column
    // held an integer.
    statement.bind(1, GetParam().value);
    postgres::PostgresStatement fresh(*m_connection, sql);
    fresh.bind(1, GetParam().value);
    fresh.bind(2, Value());
    const std::vector<Value> expected = readAll(fresh);
    // Three rows of two columns. Index 1 is therefore the `given` column of the first row, and the
    // next check confirms that it took the kind of the bound value.
    ASSERT_EQ(expected.size(), 6u);
    EXPECT_EQ(expected[1].kind(), GetParam().value.kind());
    // The first run has to prepare the statement again for the new kind; the second uses what that
    // run chose.
    for (int run = 1; run <= 2; ++run) {
        const std::vector<Value> values = readAll(statement);
        ASSERT_EQ(values.size(), expected.size()) << "run " << run;
        for (std::size_t index = 0; index < expected.size(); ++index)
            EXPECT_TRUE(sameValue(values[index], expected[index]))
                << "run " << run << ", value " << index << ": " << describe(values[index]) << ", fresh "
                << describe(expected[index]);
        EXPECT_EQ(statement.readsBinaryRows(), GetParam().binaryLater) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Server, ParameterChanges, ::testing::ValuesIn(parameterChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ through the programs' own path

// A record with its picture, read again and again as a screen reads it (the same statement
// from the connection's cache), on both engines: every column as it was stored.
class PictureRows : public testing::EngineTest {};

TEST_P(PictureRows, ReadAgainAndAgainAsStored)
{
    Query create(database());
    create.setSql(QStringLiteral("create table 写真 (番号 number(10) primary key, 金額 number(12,3), 名前 varchar2(20),"
                                 " 区分 char(4), 日付 date, 画像 blob)"));
    create.execute();
    // 288 KB of mostly 0xff, which does not occur in valid UTF-8, with a varying byte at each 13th
    // place. As 13 and 256 share no factor, all byte values turn up among them.
    QByteArray picture;
    for (int index = 0; index < 288 * 1024; ++index)
        picture.append(static_cast<char>(index % 13 == 0 ? index % 256 : 0xff));
    // Whole seconds, because dates are written to PostgreSQL without a fraction; the exact
    // comparison below depends on it.
    const rtl::TDateTime stamp = rtl::encodeDateTime(2024, 2, 29, 13, 14, 15);
    Query insert(database());
    insert.setSql(QStringLiteral("insert into 写真 values (:番号, :金額, :名前, :区分, :日付, :画像)"));
    insert.parameter(QStringLiteral("番号")).setInteger(1);
    insert.parameter(QStringLiteral("金額")).setFloat(1234.5);
    insert.parameter(QStringLiteral("名前")).setText(QStringLiteral("介護 花子"));
    insert.parameter(QStringLiteral("区分")).setText(QStringLiteral("ABCD"));
    insert.parameter(QStringLiteral("日付")).setDateTime(stamp);
    insert.parameter(QStringLiteral("画像")).setBlob(picture);
    insert.execute();
    // Runs the same insert again with new values; the four columns set to null here held real
    // values in the first run, so none may carry over.
    insert.parameter(QStringLiteral("番号")).setInteger(2);
    insert.parameter(QStringLiteral("金額")).setInteger(-7);
    for (const char* name : {"名前", "区分", "日付", "画像"})
        insert.parameter(QString::fromUtf8(name)).setNull();
    insert.execute();

    for (int run = 1; run <= 3; ++run) {
        // A new Query for each run, so anything remembered between runs lies with the connection
        // and not with this object.
        Query query(database());
        query.setSql(QStringLiteral("select * from 写真 order by 番号"));
        query.open();
        ASSERT_EQ(query.recordCount(), 2) << "run " << run;
        EXPECT_EQ(query.field(QStringLiteral("番号")).asInteger(), 1);
        // 1234.5 has an exact binary representation, so comparing with plain equality is sound.
        EXPECT_EQ(query.field(QStringLiteral("金額")).asFloat(), 1234.5);
        EXPECT_EQ(query.field(QStringLiteral("名前")).asText(), QStringLiteral("介護 花子"));
        // Four characters fill the char(4) column, so no padding blanks enter the comparison.
        EXPECT_EQ(query.field(QStringLiteral("区分")).asText(), QStringLiteral("ABCD"));
        EXPECT_TRUE(query.field(QStringLiteral("日付")).isDate());
        EXPECT_EQ(query.field(QStringLiteral("日付")).asDateTime(), stamp);
        EXPECT_EQ(query.field(QStringLiteral("画像")).asBytes(), picture) << "run " << run;
        query.next();
        EXPECT_EQ(query.field(QStringLiteral("番号")).asInteger(), 2);
        // Compares the Value itself, so the kind counts too: -7 from a column with three decimals
        // must read as an integer, not as the real -7.0.
        EXPECT_EQ(query.field(QStringLiteral("金額")).value(), Value::integer(-7));
        for (const char* name : {"名前", "区分", "日付", "画像"})
            EXPECT_TRUE(query.field(QString::fromUtf8(name)).value().isNull()) << name << ", run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PictureRows, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
