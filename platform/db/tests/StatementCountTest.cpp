/*
 * Runs queries, failing statements and a table against in-memory databases and checks how far each
 * step moves the count. The fixture creates its table first and then notes the count, so a test
 * measures only what its own steps add. Expected values are running totals within a test, not the
 * cost of the last step.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/tests/TestDatabases.h"

#include <gtest/gtest.h>

// The count of statements a database hands to its engine: what a batch run
// costs in round trips, read by the benchmarks.

namespace db {
namespace {

using testing::makeMemoryDatabase;
using testing::runStatements;

class StatementCount : public ::testing::Test {
protected:
    void SetUp() override
    {
        runStatements(*database, {"create table 職員 (職員ＣＤ number(10) primary key, 氏名 varchar2(40))"});
        // Taken after the table is created, so that statement stays out of the totals.
        base = database->executedStatements();
    }

    qint64 counted() const { return database->executedStatements() - base; }

    std::unique_ptr<Database> database = makeMemoryDatabase();
    qint64 base = 0;
};

TEST_F(StatementCount, EveryRunOfAQueryCountsAlsoWhenItsTextIsCached)
{
    Query insert(*database);
    insert.setSql(QStringLiteral("insert into 職員 (職員ＣＤ, 氏名) values (:CD, '佐藤')"));
    for (int code = 1; code <= 3; ++code) {
        insert.parameter(QStringLiteral("CD")).setInteger(code);
        insert.execute();
    }
    // One text run with three parameter values counts three times.
    EXPECT_EQ(counted(), 3);

    Query select(*database);
    select.setSql(QStringLiteral("select 氏名 from 職員 where 職員ＣＤ = :CD"));
    select.parameter(QStringLiteral("CD")).setInteger(2);
    select.open();
    select.close();
    select.open();
    // Three inserts and two openings make 5; closing the query in between adds nothing.
    EXPECT_EQ(counted(), 5);
    // Walking the rows of an open query runs nothing more.
    for (; !select.eof(); select.next()) {
    }
    EXPECT_EQ(counted(), 5);
}

TEST_F(StatementCount, AFailedStatementCountsOneThatNeverReachesTheEngineDoesNot)
{
    Query missing(*database);
    missing.setSql(QStringLiteral("select * from 存在しない表"));
    EXPECT_THROW(missing.open(), EngineError);
    // The engine was handed the statement before the missing table made it fail, so it counts.
    EXPECT_EQ(counted(), 1);

    Query grant(*database);
    grant.setSql(QStringLiteral("grant select on 職員 to public"));
    grant.execute();
    // The grant runs without an error yet leaves the total at 1.
    EXPECT_EQ(counted(), 1);
}

TEST_F(StatementCount, EachDatabaseCountsItsOwnStatements)
{
    std::unique_ptr<Database> other = makeMemoryDatabase();
    // The second database does not pass through SetUp and needs a starting count of its own.
    const qint64 otherBase = other->executedStatements();
    runStatements(*other, {"create table 部署 (部署ＣＤ number(10))", "insert into 部署 values (1)"});
    EXPECT_EQ(other->executedStatements() - otherBase, 2);
    EXPECT_EQ(counted(), 0);

    Table table(*database, QStringLiteral("職員"));
    table.open();
    // Opening a table costs one statement, even when the table has no rows.
    EXPECT_EQ(counted(), 1);
}

} // namespace
} // namespace db
