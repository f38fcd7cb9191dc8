/*
 * Checks how a database's transactions start, commit, roll back and end on close, and how work
 * registered for the commit runs inside them. Each test starts from a new in-memory database with
 * one table, adds rows through bound parameters and counts them over the same database object.
 * Most tests provoke a refusal or an undo, then use the rows left and the transaction state to
 * tell a single statement undone from a whole transaction lost.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/tests/TestDatabases.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace db {
namespace {

using testing::makeMemoryDatabase;
using testing::runStatements;

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both constraints are put to use: a repeated 番号 raises code 1, a null 名前 code 1400.
        runStatements(*database, {"create table 採番 (番号 number(10) primary key, 名前 varchar2(20) not null)"});
    }

    // Inside a transaction this also counts the rows not yet committed, which the commit work test
    // relies on.
    qint64 rowCount()
    {
        Query query(*database);
        query.setSql(QStringLiteral("select count(*) from 採番"));
        query.open();
        return query.field(0).asInteger();
    }

    void insert(int number, const char* name = "x")
    {
        Query query(*database);
        query.setSql(QStringLiteral("insert into 採番 (番号, 名前) values (:番号, :名前)"));
        query.parameter(QStringLiteral("番号")).setInteger(number);
        query.parameter(QStringLiteral("名前")).setText(QString::fromUtf8(name));
        query.execute();
    }

    // Built with the fixture, before SetUp uses it; GoogleTest makes a new fixture per test, so no
    // rows carry over.
    std::unique_ptr<Database> database = makeMemoryDatabase();
};

TEST_F(TransactionTest, ASecondStartIsRefusedAndTheFirstGoesOn)
{
    database->startTransaction();
    insert(1);
    EXPECT_THROW(database->startTransaction(), DatabaseError);
    EXPECT_TRUE(database->inTransaction());
    insert(2);
    database->commit();
    EXPECT_FALSE(database->inTransaction());
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(TransactionTest, CommitWithoutTransactionIsAnErrorRollbackIsNot)
{
    EXPECT_THROW(database->commit(), DatabaseError);
    // An error handler can therefore roll back without first asking whether a transaction is open.
    EXPECT_NO_THROW(database->rollback());
}

TEST_F(TransactionTest, AFailedUnitOfWorkRollsBackWhole)
{
    // Committed by itself before the transaction starts, so it is both the key that collides later
    // and the one row left after the rollback.
    insert(1);
    database->startTransaction();
    insert(2);
    insert(3);
    try {
        insert(1);  // the key exists
        FAIL() << "a duplicate key was accepted";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), 1);
        database->rollback();
    }
    EXPECT_FALSE(database->inTransaction());
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(TransactionTest, AFailedStatementIsUndoneAloneAndTheTransactionGoesOn)
{
    runStatements(*database, {"create table 元 (番号 number(10), 名前 varchar2(20))"});
    // The third row of the copy has no name: the copy fails after two rows.
    runStatements(*database, {"insert into 元 values (10, 'a')", "insert into 元 values (11, 'b')",
                              "insert into 元 values (12, null)"});
    database->startTransaction();
    insert(1);
    Query copy(*database);
    copy.setSql(QStringLiteral("insert into 採番 (番号, 名前) select 番号, 名前 from 元 order by 番号"));
    try {
        copy.execute();
        FAIL() << "a null name was accepted";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), 1400);
    }
    EXPECT_TRUE(database->inTransaction());
    insert(2);
    database->commit();

    Query query(*database);
    query.setSql(QStringLiteral("select 番号 from 採番 order by 番号"));
    query.open();
    QList<qint64> numbers;
    for (; !query.eof(); query.next())
        numbers << query.field(0).asInteger();
    // Comparing the numbers, not just a count, proves that the copied 10 and 11 are gone while 1,
    // inserted before the failure, was kept.
    EXPECT_EQ(numbers, (QList<qint64>{1, 2}));
}

TEST_F(TransactionTest, StatementsOutsideATransactionCommitByThemselves)
{
    insert(1);
    database->startTransaction();
    insert(2);
    database->rollback();
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(TransactionTest, ClosingTheDatabaseRollsBackItsTransaction)
{
    QTemporaryDir folder;
    // A file keeps the table across the close, so the rows can be looked at afterwards.
    ConnectionParameters parameters = ConnectionParameters::sqliteFile(folder.filePath(QStringLiteral("close.db")));
    parameters.createIfMissing = true;
    auto file = testing::makeDatabase(parameters);
    runStatements(*file, {"create table t (n number(10))"});
    file->startTransaction();
    runStatements(*file, {"insert into t values (1)"});
    file->close();
    EXPECT_FALSE(file->inTransaction());

    // Querying after the close relies on the database opening again for it. The table was created
    // outside the transaction and remains; only the inserted row is gone.
    Query query(*file);
    query.setSql(QStringLiteral("select count(*) from t"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 0);
}

TEST_F(TransactionTest, CommitWorkRunsInsideTheTransactionJustBeforeItCommits)
{
    EXPECT_THROW(database->atCommit([] {}), DatabaseError) << "only in a transaction";
    database->startTransaction();
    insert(1);
    // No count can be -1, so this value means the work has not run.
    qint64 seen = -1;
    bool inside = false;
    database->atCommit([&] {
        // Counts rows 1 and 3 but not the work's own row 2, which is inserted afterwards: 2 here,
        // 3 after the commit.
        seen = rowCount();
        inside = database->inTransaction();
        insert(2, "commit work");
    });
    insert(3);
    EXPECT_EQ(seen, -1) << "nothing runs before the commit";
    database->commit();
    EXPECT_EQ(seen, 2) << "after the transaction's last statement";
    EXPECT_TRUE(inside);
    EXPECT_EQ(rowCount(), 3) << "what the work wrote is committed with the transaction";
}

TEST_F(TransactionTest, CommitWorkIsForgottenWhenTheTransactionRollsBack)
{
    int runs = 0;
    database->startTransaction();
    database->atCommit([&] { ++runs; });
    database->rollback();
    // Work left over from the rolled back transaction would run at this second commit and raise
    // the counter.
    database->startTransaction();
    database->commit();
    EXPECT_EQ(runs, 0);
}

TEST_F(TransactionTest, FailingCommitWorkRollsTheTransactionBack)
{
    database->startTransaction();
    insert(1);
    int later = 0;
    database->atCommit([] { throw DatabaseError(QStringLiteral("the work failed")); });
    // Registered after the work that throws, so it must be skipped when that one fails.
    database->atCommit([&] { ++later; });
    EXPECT_THROW(database->commit(), DatabaseError);
    EXPECT_FALSE(database->inTransaction());
    EXPECT_EQ(later, 0);
    EXPECT_EQ(rowCount(), 0);
    database->startTransaction();
    database->commit();
    EXPECT_EQ(later, 0) << "the failed transaction's work is gone";
}

} // namespace
} // namespace db
