#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <ostream>

namespace db {
namespace {

// A value written into a column of each declared type: stored as the column keeps it, or
// refused with the code the original engine gives.
struct WrittenValue {
    const char* name;
    const char* column;
    const char* value;  // a literal of the statement
    const char* stored;  // as read back; nullptr when refused
    int nativeCode;
};

void PrintTo(const WrittenValue& written, std::ostream* out)
{
    *out << written.name;
}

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
    int code = 0;
    try {
        insert.execute();
    } catch (const EngineError& error) {
        code = error.nativeCode();
    }
    EXPECT_EQ(code, written.nativeCode);
    const QString column = QString::fromUtf8(written.column);
    const QString read = column == QStringLiteral("日")
                             ? QStringLiteral("to_char(日, 'YYYY/MM/DD')")
                             : column;
    const QStringList rows = testing::rows(database, QStringLiteral("select %1 from 型").arg(read));
    if (written.stored == nullptr)
        EXPECT_TRUE(rows.isEmpty());
    else
        EXPECT_EQ(rows, QStringList{QString::fromUtf8(written.stored)});
}

INSTANTIATE_TEST_SUITE_P(Values, ColumnTypeChecks, testing::casesOnEngines(::testing::ValuesIn(writtenValues)),
                         testing::engineAndCaseName<WrittenValue>(
                             [](const ::testing::TestParamInfo<WrittenValue>& info) { return info.param.name; }));

} // namespace
} // namespace db
