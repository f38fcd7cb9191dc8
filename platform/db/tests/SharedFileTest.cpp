#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/tests/TestDatabases.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace db {
namespace {

// Two connections on one database file, as two programs of an installation
// (or a program's host and log connections) use it.
class SharedFileTest : public ::testing::Test {
protected:
    SharedFileTest()
    {
        ConnectionParameters parameters = ConnectionParameters::sqliteFile(path());
        parameters.createIfMissing = true;
        first = testing::makeDatabase(parameters);
        testing::runStatements(*first, {"create table 番号 (区分 number(2) primary key, 最終番号 number(10))",
                                        "insert into 番号 values (1, 0)"});
        second = connect(ConnectionParameters::sqliteFile(path()));
    }

    QString path() const { return folder.filePath(QStringLiteral("tessivane.db")); }

    std::unique_ptr<Database> connect(ConnectionParameters parameters)
    {
        auto database = testing::makeDatabase(parameters);
        database->open();
        return database;
    }

    static qint64 lastNumber(Database& database)
    {
        Query query(database);
        query.setSql(QStringLiteral("select 最終番号 from 番号 where 区分 = 1"));
        query.open();
        return query.field(0).asInteger();
    }

    static void increment(Database& database)
    {
        testing::runStatements(database, {"update 番号 set 最終番号 = 最終番号 + 1 where 区分 = 1"});
    }

    QTemporaryDir folder;
    std::unique_ptr<Database> first;
    std::unique_ptr<Database> second;
};

TEST_F(SharedFileTest, EachConnectionSeesWhatTheOtherCommitted)
{
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral("-wal")));  // readers never wait for the writer

    first->startTransaction();
    increment(*first);
    EXPECT_EQ(lastNumber(*second), 0);  // not yet committed
    first->commit();
    EXPECT_EQ(lastNumber(*second), 1);

    increment(*second);  // outside a transaction: committed at once
    EXPECT_EQ(lastNumber(*first), 2);
}

TEST_F(SharedFileTest, AWriteTransactionOfTheOtherConnectionIsRefusedWhenItMustNotWait)
{
    ConnectionParameters impatient = ConnectionParameters::sqliteFile(path());
    impatient.busyTimeoutMs = 0;
    auto third = connect(impatient);

    first->startTransaction();
    try {
        third->startTransaction();
        FAIL() << "two write transactions at once";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), 54);
    }
    EXPECT_FALSE(third->inTransaction());
    EXPECT_EQ(lastNumber(*third), 0);  // reading goes on
    first->rollback();
    third->startTransaction();
    third->rollback();
}

TEST_F(SharedFileTest, TheSecondWriteTransactionWaitsForTheFirstToEnd)
{
    // The first connection reads the number "for update" in its transaction;
    // the second, started meanwhile, must read the number the first wrote.
    first->startTransaction();
    const qint64 firstNumber = lastNumber(*first) + 1;
    increment(*first);

    std::atomic<bool> firstCommitted{false};
    std::promise<void> starting;
    std::future<void> started = starting.get_future();
    std::promise<void> finishing;
    std::future<void> finished = finishing.get_future();
    bool committedWhenStarted = false;
    qint64 secondNumber = 0;

    std::thread other([&] {
        // A connection belongs to the thread that uses it.
        ConnectionParameters parameters = ConnectionParameters::sqliteFile(path());
        parameters.busyTimeoutMs = 60000;  // bounded: a fault fails, it never hangs
        auto database = testing::makeDatabase(parameters);
        database->open();
        starting.set_value();
        try {
            database->startTransaction();
            committedWhenStarted = firstCommitted.load();
            secondNumber = lastNumber(*database) + 1;
            increment(*database);
            database->commit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        finishing.set_value();
    });

    started.wait();
    // Give the other thread the chance to ask for the lock while it is held.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    firstCommitted = true;
    first->commit();
    finished.wait();
    other.join();

    EXPECT_TRUE(committedWhenStarted);
    EXPECT_EQ(firstNumber, 1);
    EXPECT_EQ(secondNumber, 2);
    EXPECT_EQ(lastNumber(*first), 2);
}

// The first connection keeps its insert prepared between runs; the other connection makes the
// table again with the columns' types swapped. An integer bound into a column is refused
// where the column holds dates by the definition as it stands, whichever connection made it.
TEST_F(SharedFileTest, AKeptStatementFollowsADefinitionTheOtherConnectionChanged)
{
    const auto nativeCodeOf = [&](const char* column) {
        Query insert(*first);
        insert.setSql(QStringLiteral("insert into 記録 (番号, %1) values (1, :値)").arg(QString::fromUtf8(column)));
        insert.parameter(QStringLiteral("値")).setInteger(45000);
        try {
            insert.execute();
        } catch (const EngineError& error) {
            return error.nativeCode();
        }
        testing::runStatements(*first, {"delete from 記録"});
        return 0;
    };
    testing::runStatements(*second, {"create table 記録 (番号 number(4) primary key, 日 date, 数 number(8))"});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(nativeCodeOf("日"), 1861);
        EXPECT_EQ(nativeCodeOf("数"), 0);
    }
    testing::runStatements(*second, {"drop table 記録", "create table 記録 (番号 number(4) primary key, 日 number(8), 数 date)"});
    EXPECT_EQ(nativeCodeOf("日"), 0);
    EXPECT_EQ(nativeCodeOf("数"), 1861);
}

} // namespace
} // namespace db
