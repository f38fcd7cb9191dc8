/*
 * Checks through Database and Query that a value written to a typed column is rounded, kept or
 * refused with the expected Oracle number. The first suite pairs each value with an engine and
 * uses a fresh database per test, so the table holds at most the one row under test. The second
 * writes to several columns of similar types on one connection, repeats the writes, then alters a
 * column and checks that its new type applies.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace db {
namespace {

// A value written into a column of each declared type: stored as the column keeps it, or
// refused with the code the original engine gives.
struct WrittenValue {
    // Becomes part of the test's name, for which GoogleTest wants unique names made of letters and
    // digits.
    const char* name;
    const char* column;
    // Pasted into the SQL as it stands, so text values bring their own single quotes.
    const char* value;  // a literal of the statement
    const char* stored;  // as read back; nullptr when refused
    // 0 means that the insert must succeed.
    int nativeCode;
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name instead of raw
// bytes.
void PrintTo(const WrittenValue& written, std::ostream* out)
{
    *out << written.name;
}

// number(5, 2) keeps two decimals and leaves three digits before the point: 123.456 becomes
// 123.46, while 1234.5 has four and is refused. 'あい' is only 2 characters but 6 bytes in UTF-8,
// over the 3 bytes of 字B.
const WrittenValue writtenValues[] = {
    {"NumberRoundsToItsScale", "数", "123.456", "123.46", 0},
    {"NumberBeyondItsPrecision", "数", "1234.5", nullptr, 1438},
    {"NumericWithoutScaleRounds", "数値", "12.5", "13", 0},
    {"NumericBeyondItsPrecision", "数値", "1000", nullptr, 1438},
    {"DecimalBeyondItsPrecision", "十進", "12345", nullptr, 1438},
    {"IntegerTakesAWholeNumber", "整", "123456789", "123456789", 0},
    {"TextWithinItsCharacters", "字", "'あいう'", "あいう", 0},
    {"TextBeyondItsCharacters", "字", "'abcd'", nullptr, 12899},
    {"ByteTextWithinItsBytes", "字B", "'abc'", "abc", 0},
    {"ByteTextBeyondItsBytes", "字B", "'あい'", nullptr, 12899},
    {"DateFromTextInTheDateFormat", "日", "'2024/06/01'", "2024/06/01", 0},
    {"DateFromTextOfNoDate", "日", "'xyz'", nullptr, 1861},
};

class ColumnTypeChecks : public ::testing::TestWithParam<std::tuple<EngineKind, WrittenValue>> {
protected:
    void SetUp() override
    {
        // Null when the engine is unavailable. The skip returns from SetUp and the test body is
        // not run, so the body can use m_fresh unchecked.
        m_fresh = testing::freshDatabase(std::get<0>(GetParam()));
        if (!m_fresh)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(std::get<0>(GetParam())));
        testing::runStatements(m_fresh->database(),
                               {"create table 型 (番号 number(4) primary key, 数 number(5, 2), 数値 numeric(3),"
                                " 十進 decimal(4), 整 integer, 字 varchar2(3 char), 字B varchar2(3 byte), 日 date)"});
    }

    std::unique_ptr<testing::FreshDatabase> m_fresh;
};

TEST_P(ColumnTypeChecks, AValueIsStoredAsTheColumnsTypeKeepsItOrRefused)
{
    const WrittenValue& written = std::get<1>(GetParam());
    Database& database = m_fresh->database();
    Query insert(database);
    insert.setSql(QStringLiteral("insert into 型 (番号, %1) values (1, %2)")
                      .arg(QString::fromUtf8(written.column), QString::fromUtf8(written.value)));
    // Keeps its 0 when nothing is thrown, so one comparison covers both success and refusal.
    int code = 0;
    try {
        insert.execute();
    } catch (const EngineError& error) {
        code = error.nativeCode();
    }
    EXPECT_EQ(code, written.nativeCode);
    const QString column = QString::fromUtf8(written.column);
    // A date is read through an explicit format, so the comparison does not depend on how a date
    // is turned into text by default.
    const QString read = column == QStringLiteral("日")
                             ? QStringLiteral("to_char(日, 'YYYY/MM/DD')")
                             : column;
    const QStringList rows = testing::rows(database, QStringLiteral("select %1 from 型").arg(read));
    // A refused insert must also leave no row behind, not merely report its code.
    if (written.stored == nullptr)
        EXPECT_TRUE(rows.isEmpty());
    else
        EXPECT_EQ(rows, QStringList{QString::fromUtf8(written.stored)});
}

INSTANTIATE_TEST_SUITE_P(Values, ColumnTypeChecks, testing::casesOnEngines(::testing::ValuesIn(writtenValues)),
                         testing::engineAndCaseName<WrittenValue>(
                             [](const ::testing::TestParamInfo<WrittenValue>& info) { return info.param.name; }));

// Columns of near types in one table, written in turn on one connection, and a column whose
// type changes: every value is kept or refused by its own column's type as it stands.
class NearColumnTypes : public testing::EngineTest {};

TEST_P(NearColumnTypes, EachValueIsCheckedByItsOwnColumnsTypeAsItStands)
{
    Database& database = this->database();
    testing::runStatements(database, {"create table 近 (番号 number(4) primary key, 小 number(3, 1), 整 number(3),"
                                      " 字 varchar2(2 char), 字B varchar2(2 byte))"});
    struct Write {
        const char* column;
        const char* value;
        const char* stored;  // nullptr when refused
        int nativeCode;
    };
    // Neighbouring entries give the same literal to columns of near types, so a check made with
    // another column's type would show: 12.34 becomes 12.3 in 小 but 12 in 整. 123 fits number(3)
    // but not number(3, 1), which leaves two digits before the point.
    const Write writes[] = {
        {"小", "12.34", "12.3", 0},   {"整", "12.34", "12", 0},  {"小", "123", nullptr, 1438},
        {"整", "123", "123", 0},      {"字", "'あい'", "あい", 0}, {"字B", "'あい'", nullptr, 12899},
        {"字B", "'ab'", "ab", 0},     {"小", "12.34", "12.3", 0},
    };
    // Inserts one value under key 1, compares code and content, then empties the table so that the
    // next call can use the same key. The EXPECT checks do not stop the test, so the delete still
    // runs after a mismatch.
    const auto write = [&](const Write& each) {
        SCOPED_TRACE(std::string(each.column) + " " + each.value);
        Query insert(database);
        insert.setSql(QStringLiteral("insert into 近 (番号, %1) values (1, %2)")
                          .arg(QString::fromUtf8(each.column), QString::fromUtf8(each.value)));
        int code = 0;
        try {
            insert.execute();
        } catch (const EngineError& error) {
            code = error.nativeCode();
        }
        EXPECT_EQ(code, each.nativeCode);
        const QStringList rows = testing::rows(database, QStringLiteral("select %1 from 近").arg(QString::fromUtf8(each.column)));
        EXPECT_EQ(rows, each.stored ? QStringList{QString::fromUtf8(each.stored)} : QStringList{});
        testing::runStatements(database, {"delete from 近"});
    };
    // The second round repeats each write after all the column types have been used on this
    // connection.
    for (int round = 0; round < 2; ++round) {
        for (const Write& each : writes)
            write(each);
    }
    // With number(4, 2) the same 12.34 keeps both decimals, which shows that the new type is in
    // force. 123 is still refused, as 4 - 2 leaves two digits before the point.
    testing::runStatements(database, {"alter table 近 modify (小 number(4, 2))"});
    write({"小", "12.34", "12.34", 0});
    write({"小", "123", nullptr, 1438});
}

INSTANTIATE_TEST_SUITE_P(Engines, NearColumnTypes, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
