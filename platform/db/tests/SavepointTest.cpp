/*
 * Follows rows through savepoints set inside one open transaction, then reads the surviving
 * numbers to see which work was kept. A savepoint ends by release(), which keeps its work, by
 * rollback(), or by its destructor, which rolls back if neither was called. None of these ends the
 * transaction, so the tests must still commit. The number is the primary key, which lets a test
 * provoke a failure by inserting a number twice.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

// A savepoint lets a run that stores many items in one transaction leave out
// the item that failed and commit the others, on every engine.

namespace db {
namespace {

class SavepointTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        run("create table 候補表 (番号 number(10) primary key, 名称 varchar2(20) not null)");
    }

    void run(const char* sql)
    {
        Query query(database());
        query.setSql(QString::fromUtf8(sql));
        query.execute();
    }

    // The name has a default because the column is not null and most tests care only about the
    // number.
    void insert(int number, const QString& name = QStringLiteral("x"))
    {
        Query query(database());
        query.setSql(QStringLiteral("insert into 候補表 (番号, 名称) values (:番号, :名称)"));
        query.parameter(QStringLiteral("番号")).setInteger(number);
        query.parameter(QStringLiteral("名称")).setText(name);
        query.execute();
    }

    QList<qint64> numbers()
    {
        Query query(database());
        query.setSql(QStringLiteral("select 番号 from 候補表 order by 番号"));
        query.open();
        QList<qint64> found;
        for (; !query.eof(); query.next())
            found << query.field(0).asInteger();
        return found;
    }
};

TEST_P(SavepointTest, RollingBackUndoesOnlyTheWorkSinceItAndTheTransactionGoesOn)
{
    database().startTransaction();
    insert(1);
    {
        Savepoint item(database());
        insert(2);
        insert(3);
        // Takes out rows 2 and 3 and ends the savepoint as well, so the destructor has nothing
        // left to undo.
        item.rollback();
        EXPECT_FALSE(item.active());
    }
    insert(4);
    {
        Savepoint item(database());
        insert(5);
        item.release();
    }
    EXPECT_TRUE(database().inTransaction());
    database().commit();
    EXPECT_EQ(numbers(), (QList<qint64>{1, 4, 5}));
}

TEST_P(SavepointTest, ADestroyedSavepointNotReleasedIsRolledBack)
{
    database().startTransaction();
    insert(1);
    try {
        // The throw leaves the block without a release, and unwinding destroys the savepoint
        // before the handler is entered. Row 2 goes, while row 1 and the transaction remain for
        // the commit.
        Savepoint item(database());
        insert(2);
        throw std::runtime_error("the item's save gave up");
    } catch (const std::runtime_error&) {
    }
    database().commit();
    EXPECT_EQ(numbers(), (QList<qint64>{1}));
}

// The run a batch import makes: one item in three fails at its second
// statement; what the failed item wrote before is undone with it.
TEST_P(SavepointTest, AFailedItemLeavesNothingOfItselfAndTheOthersCommit)
{
    database().startTransaction();
    for (int item = 1; item <= 3; ++item) {
        Savepoint itemWork(database());
        try {
            insert(item * 10);
            // Item 2 stores 20 and then fails on 10, so 20 must vanish with it. Items 1 and 3
            // store 10, 11 and 30, 31. The release is reached only when both inserts went through.
            insert(item == 2 ? 10 : item * 10 + 1);  // item 2 collides with item 1's key
            itemWork.release();
        } catch (const EngineError&) {
            itemWork.rollback();
        }
    }
    database().commit();
    EXPECT_EQ(numbers(), (QList<qint64>{10, 11, 30, 31}));
}

TEST_P(SavepointTest, AnInjectedFailureInsideAnItemIsUndoneWithTheItem)
{
    database().startTransaction();
    insert(1);
    {
        Savepoint itemWork(database());
        insert(2);
        // Set up after insert(2), so that the fault strikes insert(3). The injector is still alive
        // during the rollback, which has to work all the same.
        const testing::FaultInjector fault(database(), 1);
        EXPECT_THROW(insert(3), EngineError);
        EXPECT_TRUE(fault.fired());
        itemWork.rollback();
    }
    insert(4);
    database().commit();
    EXPECT_EQ(numbers(), (QList<qint64>{1, 4}));
}

TEST_P(SavepointTest, NestedSavepointsUndoInnerWorkAndKeepOuterWork)
{
    database().startTransaction();
    {
        Savepoint outer(database());
        insert(1);
        {
            // Never released, so leaving the block undoes row 2 alone; the outer savepoint can
            // still take row 3 and be released.
            Savepoint inner(database());
            insert(2);
        }
        insert(3);
        outer.release();
    }
    database().commit();
    EXPECT_EQ(numbers(), (QList<qint64>{1, 3}));
}

TEST_P(SavepointTest, OnlyAWriteTransactionTakesOne)
{
    // Refused without a transaction, and below within a read transaction; neither attempt may
    // leave a transaction open.
    EXPECT_THROW(Savepoint{database()}, DatabaseError);
    {
        const ReadTransaction reads(database());
        EXPECT_THROW(Savepoint{database()}, DatabaseError);
    }
    EXPECT_FALSE(database().inTransaction());
}

TEST_P(SavepointTest, OnceItsTransactionHasEndedItDoesNothing)
{
    database().startTransaction();
    // Held by pointer so that its destruction can be timed to fall inside the later transaction.
    auto item = std::make_unique<Savepoint>(database());
    insert(1);
    database().commit();
    EXPECT_FALSE(item->active());
    // Once the transaction is over, an explicit rollback is an error, whereas the destructor stays
    // silent.
    EXPECT_THROW(item->rollback(), DatabaseError);

    // A later transaction is not the savepoint's: its end leaves that one alone.
    database().startTransaction();
    insert(2);
    // If the destructor still acted here, row 2 or the open transaction would be lost.
    item.reset();
    EXPECT_TRUE(database().inTransaction());
    database().commit();
    EXPECT_EQ(numbers(), (QList<qint64>{1, 2}));
}

TEST_P(SavepointTest, SettingAndEndingOneAreNoStatementsOfTheWork)
{
    database().startTransaction();
    // Both ways of ending a savepoint are run against this count, which must not move: code that
    // counts its statements gets the same number with savepoints as without.
    const qint64 before = database().executedStatements();
    {
        Savepoint item(database());
        item.rollback();
    }
    {
        Savepoint item(database());
        item.release();
    }
    EXPECT_EQ(database().executedStatements(), before);
    database().rollback();
}

INSTANTIATE_TEST_SUITE_P(Engines, SavepointTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
