/*
 * Exercises a guard that opens a read transaction on a connection and ends it when its scope is
 * left. The fixture creates a table holding one row, and the tests count rows through the guarded
 * connection or through a second one. A second connection is what proves a commit, since it sees
 * committed rows only; the helpers therefore take the connection as an argument. The state is
 * checked from both sides, by the guard's started() and by the connection's inReadTransaction()
 * and inTransaction().
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

// A read transaction gives the reads of one run a single view of the rows without holding
// the write lock, refuses writes, and inside the caller's own transaction does nothing.

namespace db {
namespace {

class ReadTransactionTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // statements below would still run for a skipped engine.
        if (IsSkipped())
            return;
        run(database(), "create table 記録表 (番号 number(10) primary key, 名称 varchar2(20))");
        run(database(), "insert into 記録表 (番号, 名称) values (1, 'いち')");
    }

    static void run(Database& on, const char* sql)
    {
        Query query(on);
        query.setSql(QString::fromUtf8(sql));
        query.execute();
    }

    static qint64 rowCount(Database& on)
    {
        Query query(on);
        query.setSql(QStringLiteral("select count(*) from 記録表"));
        query.open();
        return query.field(0).asInteger();
    }
};

TEST_P(ReadTransactionTest, ItsReadsSeeOneViewWhileAnotherConnectionWrites)
{
    const std::unique_ptr<Database> writer = connectAgain();
    {
        const ReadTransaction reads(database());
        EXPECT_TRUE(reads.started());
        EXPECT_TRUE(database().inReadTransaction());
        EXPECT_EQ(rowCount(database()), 1);
        // The other connection writes and commits at once: the read holds no write lock.
        writer->startTransaction();
        run(*writer, "insert into 記録表 (番号, 名称) values (2, 'に')");
        writer->commit();
        // Row 2 is committed by now, yet the count stays at 1; the same query gives 2 once the
        // guard is gone.
        EXPECT_EQ(rowCount(database()), 1);
    }
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(rowCount(database()), 2);
}

TEST_P(ReadTransactionTest, WritesInsideAreRefusedAndTheReadsGoOn)
{
    const ReadTransaction reads(database());
    // The refusal has to cover the table definition as well as the row changes. A write that gets
    // through is reported and the loop goes on.
    for (const char* write : {"insert into 記録表 (番号, 名称) values (3, 'さん')",
                              "update 記録表 set 名称 = 'ひとつ'", "delete from 記録表",
                              "create table 別表 (番号 number(10))"}) {
        try {
            run(database(), write);
            ADD_FAILURE() << "ran: " << write;
        } catch (const EngineError& error) {
            EXPECT_EQ(error.nativeCode(), oracle_code::ReadOnlyTransaction) << write;
        }
    }
    EXPECT_THROW(database().startTransaction(), DatabaseError);
    EXPECT_TRUE(database().inReadTransaction());
    EXPECT_EQ(rowCount(database()), 1);
}

TEST_P(ReadTransactionTest, InsideTheCallersTransactionItDoesNothing)
{
    database().startTransaction();
    run(database(), "insert into 記録表 (番号, 名称) values (2, 'に')");
    {
        const ReadTransaction reads(database());
        EXPECT_FALSE(reads.started());
        EXPECT_FALSE(database().inReadTransaction());
        EXPECT_EQ(rowCount(database()), 2);
    }
    ASSERT_TRUE(database().inTransaction());
    run(database(), "insert into 記録表 (番号, 名称) values (3, 'さん')");
    database().commit();
    // Row 1 from SetUp plus rows 2 and 3: the inserts before and after the guard were committed
    // together, so its end neither committed nor rolled back.
    EXPECT_EQ(rowCount(*connectAgain()), 3);
}

TEST_P(ReadTransactionTest, ACallerMayEndItAndWriteAfterwards)
{
    {
        const ReadTransaction reads(database());
        EXPECT_EQ(rowCount(database()), 1);
        // Ends the read transaction while the guard still lives. Its destructor then runs with the
        // write transaction begun next still open.
        database().commit();
        database().startTransaction();
        run(database(), "insert into 記録表 (番号, 名称) values (2, 'に')");
    }
    // The guard leaves the caller's own transaction alone.
    ASSERT_TRUE(database().inTransaction());
    database().commit();
    EXPECT_EQ(rowCount(*connectAgain()), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReadTransactionTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
