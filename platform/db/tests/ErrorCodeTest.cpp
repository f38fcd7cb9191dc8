/*
 * Checks that failures of the in-memory SQLite database reach the caller with Oracle error
 * numbers. The parameterized test runs one failing statement per case through Query and looks at
 * the code, the message and the SQL of the EngineError. The remaining tests call the mapping
 * functions directly, for results that are awkward to provoke with a plain statement.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteSupport.h"
#include "platform/db/tests/TestDatabases.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace db {
namespace {

struct ErrorCase {
    const char* name;
    const char* statement;
    int nativeCode;
};

class ErrorCodeTest : public ::testing::TestWithParam<ErrorCase> {
protected:
    // The cases lean on these objects: the row with key 1 makes the duplicate key, the required
    // column the missing value, and the table and index the names already taken. Each test gets a
    // new database, so no case sees another's changes.
    void SetUp() override
    {
        testing::runStatements(*database, {
            "create table 職員 (職員ＣＤ number(10) primary key, 氏名 varchar2(40) not null, 区分 number(1))",
            "create index 職員_区分 on 職員 (区分)",
            "insert into 職員 (職員ＣＤ, 氏名) values (1, '佐藤')",
        });
    }

    std::unique_ptr<Database> database = testing::makeMemoryDatabase();
};

TEST_P(ErrorCodeTest, TheEngineFailureCarriesTheOracleCodeAndTheStatement)
{
    const ErrorCase& errorCase = GetParam();
    Query query(*database);
    query.setSql(QString::fromUtf8(errorCase.statement));
    try {
        query.execute();
        FAIL() << "the statement ran";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), errorCase.nativeCode) << error.what();
        // Fatal, because front() on an empty list is undefined.
        ASSERT_FALSE(error.entries().empty());
        // The number is padded with zeros to five digits: 1 is expected as "ORA-00001:" and 942 as
        // "ORA-00942:".
        EXPECT_TRUE(error.entries().front().message.startsWith(
            QStringLiteral("ORA-%1:").arg(errorCase.nativeCode, 5, 10, QLatin1Char('0'))))
            << error.what();
        EXPECT_EQ(error.sql(), query.sqlText());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorCodeTest,
    ::testing::Values(
        ErrorCase{"UniqueKey", "insert into 職員 (職員ＣＤ, 氏名) values (1, '鈴木')", 1},
        ErrorCase{"NoSuchTable", "select * from 利用者", 942},
        ErrorCase{"TableExists", "create table 職員 (x number(1))", 955},
        ErrorCase{"IndexExists", "create index 職員_区分 on 職員 (氏名)", 955},
        ErrorCase{"NullIntoRequiredColumn", "insert into 職員 (職員ＣＤ) values (2)", 1400},
        ErrorCase{"NoSuchColumn", "select 年齢 from 職員", 904},
        ErrorCase{"InsertIntoNoSuchColumn", "insert into 職員 (職員ＣＤ, 年齢) values (9, 30)", 904},
        ErrorCase{"ColumnExists", "alter table 職員 add 氏名 varchar2(10)", 1430},
        ErrorCase{"SyntaxError", "selec 1 from 職員", 900},
        ErrorCase{"InvalidNumber", "select to_number('abc') from dual", 1722}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(SqliteErrorMapping, MessagesOfTheDialectFunctionsKeepTheirCode)
{
    EXPECT_EQ(sqlite::oracleCodeOf(SQLITE_ERROR, QStringLiteral("ORA-01841: (full) year must be between"), false),
              1841);
    EXPECT_EQ(sqlite::oracleCodeOf(SQLITE_BUSY, QStringLiteral("database is locked"), false), 54);
    EXPECT_EQ(sqlite::oracleCodeOf(SQLITE_LOCKED, QStringLiteral("database table is locked"), false), 54);
    // SQLite gives the same code and text for both directions of a foreign key failure, so only
    // the last argument decides between 2292 and 2291.
    EXPECT_EQ(sqlite::oracleCodeOf(SQLITE_CONSTRAINT_FOREIGNKEY, QStringLiteral("FOREIGN KEY constraint failed"), true),
              2292);
    EXPECT_EQ(sqlite::oracleCodeOf(SQLITE_CONSTRAINT_FOREIGNKEY, QStringLiteral("FOREIGN KEY constraint failed"), false),
              2291);
}

// A database the connection may only read: Oracle's read-only error, not an
// internal one.
TEST(SqliteErrorMapping, AWriteToAReadOnlyDatabaseIsTheReadOnlyError)
{
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const int result = sqlite3_exec(connection, "create table t (x)", nullptr, nullptr, nullptr);
    // The low byte is the primary result code; an extended code carries more detail in the higher
    // bits.
    ASSERT_EQ(result & 0xff, SQLITE_READONLY);
    // Has to come before the close, since the error text is read from the connection.
    const EngineError error = sqlite::lastError(connection, result);
    sqlite3_close_v2(connection);
    EXPECT_EQ(error.nativeCode(), 16000);
    EXPECT_TRUE(error.message().startsWith(QStringLiteral("ORA-16000: "))) << error.what();
}

} // namespace
} // namespace db
