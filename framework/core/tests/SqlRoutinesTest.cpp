// The routine object's database helpers for plain queries, reporting through the
// utility library's message M1012.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXSqlRoutines.h"

#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace {

// Runs the query helpers on a three-row table that SetUp builds anew, once for each engine that
// testEngines() supplies. The helpers all take the host's one query, which every test reaches
// through `query`, and a failure that a helper absorbs lands in host.messages(), where tests read
// its text and count.
class SqlRoutinesTest : public zxtest::HostEngineTest<> {
protected:
    // A skip raised in the base SetUp ends only that function, so the test for it has to come
    // before the first use of the engine.
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("create table TEST.品目 (コード varchar2(8) not null primary key, 名称 varchar2(40))"));
        host.run(QStringLiteral("insert into TEST.品目 values ('A1', '車椅子')"));
        host.run(QStringLiteral("insert into TEST.品目 values ('B2', '歩行器')"));
        host.run(QStringLiteral("insert into TEST.品目 values ('C3', 'O''Neil')"));
    }

    db::Query& query = host.query();
};

// The key A1 already exists from SetUp, so the insert breaks the primary key. Every engine has to
// report this under the same ORA-00001 number.
TEST_P(SqlRoutinesTest, FailedExecutionIsShownAsMessageM1012WithTheStatement)
{
    query.setSql(QStringLiteral("insert into TEST.品目 values ('A1', '重複')"));
    EXPECT_FALSE(zx::DBExecSQL(query));
    // ASSERT rather than EXPECT: lastMessage() needs at least one message to refer to.
    ASSERT_EQ(host.messages().messages().size(), 1u);
    const ui::Message& shown = host.messages().lastMessage();
    EXPECT_EQ(shown.caption, QStringLiteral("Tessivane"));
    // The utility library shows line breaks as line feeds.
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("データベースエラーです。\n\n「ORA-00001")));
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral("\n\n\nSQLの内容：\ninsert into TEST.品目 values ('A1', '重複')」")))
        << shown.text.toStdString();
}

TEST_P(SqlRoutinesTest, FailedOpenIsShownWithoutStatement)
{
    query.setSql(QStringLiteral("select * from TEST.無い表"));
    EXPECT_FALSE(zx::DBOpenSQL(query));
    ASSERT_EQ(host.messages().messages().size(), 1u);
    const QString text = host.messages().lastMessage().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("データベースエラーです。\n\n「ORA-00942")));
    EXPECT_FALSE(text.contains(QStringLiteral("SQLの内容")));
}

TEST_P(SqlRoutinesTest, DeleteBindsItsValuesAndCountsSucceed)
{
    // The condition text carries only the placeholder; the callback supplies its value on the
    // query before the statement runs.
    EXPECT_TRUE(zx::DBDeleteSQL(query, QStringLiteral("TEST.品目"), QStringLiteral("コード = :コード"),
                                [](db::Query& q) { q.parameter(QStringLiteral("コード")).setText(QStringLiteral("B2")); }));
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.品目")), QStringLiteral("2"));

    // The value is given with its single quote undoubled, unlike the literal in SetUp, and still
    // has to match. The lookup after it fails because its row, B2, was deleted above.
    EXPECT_TRUE(zx::DBExistValue(query, QStringLiteral("TEST.品目"), QStringLiteral("名称"), QStringLiteral("O'Neil")));
    EXPECT_FALSE(zx::DBExistValue(query, QStringLiteral("TEST.品目"), QStringLiteral("名称"), QStringLiteral("歩行器")));
    EXPECT_TRUE(zx::DBExistRecord(query, QStringLiteral("TEST.品目"), QStringLiteral("コード like 'A%'")));
    EXPECT_FALSE(zx::DBExistRecord(query, QStringLiteral("TEST.品目"), QStringLiteral("コード like 'Z%'")));
    EXPECT_TRUE(host.messages().messages().empty());
}

// DBExistValue turns an engine error into a message plus false, so false alone doesn't prove the
// value is absent. DBExistRecord lets the EngineError through, and its callers must be ready for
// it.
TEST_P(SqlRoutinesTest, ExistValueIsFalseAfterTheMessageWhileExistRecordRaises)
{
    EXPECT_FALSE(zx::DBExistValue(query, QStringLiteral("TEST.無い表"), QStringLiteral("名称"), QStringLiteral("x")));
    EXPECT_EQ(host.messages().messages().size(), 1u);
    EXPECT_THROW(zx::DBExistRecord(query, QStringLiteral("TEST.無い表"), QStringLiteral("1 = 1")), db::EngineError);
}

TEST_P(SqlRoutinesTest, RecordCountWalksTheRowsAndReturnsToTheFirst)
{
    query.setSql(QStringLiteral("select コード from TEST.品目 order by コード"));
    query.open();
    query.next();
    // Counting moves the cursor, so the row read afterwards shows where it was left: on A1, the
    // first by the order clause.
    EXPECT_EQ(zx::DBGetRecordCount(query), 3);
    EXPECT_EQ(query.field(QStringLiteral("コード")).asText(), QStringLiteral("A1"));
}

TEST_P(SqlRoutinesTest, FieldLengthComesFromTheColumnCatalogue)
{
    EXPECT_EQ(zx::DBGetFieldLength(query, QStringLiteral("TEST"), QStringLiteral("品目"), QStringLiteral("名称")), 40);
    EXPECT_TRUE(host.messages().messages().empty());

    // The folder doesn't exist, so the connection can't be opened. The helper then answers 0 with
    // one message instead of throwing.
    db::Database unreachable(QStringLiteral("TESSIVANE"),
                             db::ConnectionParameters::sqliteFile(QStringLiteral("/nonexistent/folder/tessivane.db")));
    db::Query detached(unreachable);
    EXPECT_EQ(zx::DBGetFieldLength(detached, QStringLiteral("TEST"), QStringLiteral("品目"), QStringLiteral("名称")), 0);
    EXPECT_EQ(host.messages().messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, SqlRoutinesTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
