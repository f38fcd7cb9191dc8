#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

// A statement that fails inside a transaction is undone alone, whatever ran
// before it in the transaction: reads, writes, a cursor being walked, a
// caller's savepoint, a setting, rows locked. The server engine keeps the
// point it goes back to standing across reads; these are the things a read
// or a write leaves behind that going back must not take away.

namespace db {
namespace {

class StatementUndoTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        testing::EngineTest::SetUp();
        if (IsSkipped())
            return;
        testing::runStatements(database(), {"create table 採番 (番号 number(10) primary key, 名称 varchar2(20))"});
    }

    void insert(Database& on, int number)
    {
        Query query(on);
        query.setSql(QStringLiteral("insert into 採番 (番号, 名称) values (:番号, 'x')"));
        query.parameter(QStringLiteral("番号")).setInteger(number);
        query.execute();
    }
    void insert(int number) { insert(database(), number); }

    qint64 count(const char* sql = "select count(*) from 採番")
    {
        Query query(database());
        query.setSql(QString::fromUtf8(sql));
        query.open();
        return query.field(0).asInteger();
    }

    QStringList numbers() { return testing::rows(database(), QStringLiteral("select 番号 from 採番 order by 番号")); }
};

// Reads and writes in every order, a duplicate key failing after each: only the failed insert
// is undone, each time.
TEST_P(StatementUndoTest, AFailureAfterReadsOrWritesUndoesOnlyTheFailedStatement)
{
    database().startTransaction();
    insert(1);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count(), 1);
    EXPECT_THROW(insert(1), EngineError);
    EXPECT_EQ(count(), 1);
    insert(2);
    EXPECT_THROW(insert(2), EngineError);
    insert(3);
    EXPECT_THROW(count("select count(*) from 無い表"), EngineError);
    EXPECT_THROW(insert(3), EngineError);
    EXPECT_EQ(count(), 3);
    insert(4);
    EXPECT_EQ(count(), 4);
    EXPECT_THROW(count("select count(*) from 無い表"), EngineError);
    insert(5);
    database().commit();
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4", "5"}));
}

// A table walked from a cursor opened in the transaction goes on after a later statement failed.
TEST_P(StatementUndoTest, ACursorOpenedBeforeAFailureIsStillWalked)
{
    testing::runStatements(database(), {"create table 記録 (番号 number(10) primary key)"});
    for (int number = 1; number <= 40; ++number) {
        Query query(database());
        query.setSql(QStringLiteral("insert into 記録 values (:番号)"));
        query.parameter(QStringLiteral("番号")).setInteger(number);
        query.execute();
    }
    database().startTransaction();
    insert(1);
    EXPECT_EQ(count(), 1);
    Table table(database(), QStringLiteral("記録"));
    table.open();
    int walked = 0;
    for (; walked < 3 && !table.eof(); table.next())
        ++walked;
    EXPECT_EQ(count(), 1);
    EXPECT_THROW(insert(1), EngineError);
    for (; !table.eof(); table.next())
        ++walked;
    EXPECT_EQ(walked, 40);
    database().commit();
    EXPECT_EQ(numbers(), QStringList{"1"});
}

// A caller's savepoint set after reads keeps what was written before it when it is rolled back
// after a failure inside it, and what was written inside it when it is released.
TEST_P(StatementUndoTest, ACallersSavepointSetAfterReadsIsItsOwn)
{
    database().startTransaction();
    insert(1);
    EXPECT_EQ(count(), 1);
    {
        Savepoint item(database());
        EXPECT_EQ(count(), 1);
        insert(2);
        EXPECT_THROW(insert(2), EngineError);
        EXPECT_EQ(count(), 2);
        item.rollback();
    }
    EXPECT_EQ(count(), 1);
    EXPECT_THROW(insert(1), EngineError);
    {
        Savepoint item(database());
        insert(3);
        EXPECT_EQ(count(), 2);
        item.release();
    }
    EXPECT_THROW(insert(3), EngineError);
    insert(4);
    database().commit();
    EXPECT_EQ(numbers(), (QStringList{"1", "3", "4"}));
}

// The client identifier set in the transaction after a read stays after a later failure.
TEST_P(StatementUndoTest, AClientIdentifierSetBeforeAFailureStays)
{
    const auto shown = [&] {
        return count("select count(*) from SYS.V_$SESSION where CLIENT_IDENTIFIER = '職員0042'");
    };
    database().startTransaction();
    insert(1);
    EXPECT_EQ(count(), 1);
    database().setClientIdentifier(QStringLiteral("職員0042"));
    EXPECT_THROW(insert(1), EngineError);
    EXPECT_EQ(shown(), 1);
    database().commit();
    EXPECT_EQ(shown(), 1);
    database().setClientIdentifier(QString());
}

// Rows read "for update" after a read stay locked after a later failure: another connection
// cannot take them until the transaction ends.
TEST_P(StatementUndoTest, RowsLockedBeforeAFailureStayLocked)
{
    insert(1);
    ConnectionParameters impatient = parameters();
    impatient.busyTimeoutMs = 200;
    Database other(QStringLiteral("TESSIVANE"), impatient);
    other.open();

    database().startTransaction();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(testing::rows(database(), QStringLiteral("select 番号 from 採番 where 番号 = 1 for update")),
              QStringList{"1"});
    EXPECT_THROW(insert(1), EngineError);
    EXPECT_THROW(
        {
            other.startTransaction();
            Query lock(other);
            lock.setSql(QStringLiteral("select 番号 from 採番 where 番号 = 1 for update"));
            lock.open();
        },
        EngineError);
    other.rollback();
    database().commit();

    other.startTransaction();
    Query lock(other);
    lock.setSql(QStringLiteral("select 番号 from 採番 where 番号 = 1 for update"));
    lock.open();
    EXPECT_FALSE(lock.eof());
    other.rollback();
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementUndoTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
