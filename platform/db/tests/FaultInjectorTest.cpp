/*
 * Tests the tool that makes a chosen database statement fail, and the expectAtomic check built on
 * it. Small inserts into a one-row table are run while a failure is injected, and the tests look
 * at which statement failed and what stayed in the database. The later tests hand expectAtomic
 * work that breaks its rules on purpose and require it to report that.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace db {
namespace {

using testing::makeMemoryDatabase;
using testing::runStatements;

class FaultInjectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runStatements(*database, {"create table 記録 (番号 number(10) primary key, 名前 varchar2(20))",
                                  "insert into 記録 (番号, 名前) values (1, 'はじめ')"});
    }

    // Counts as one statement for the injector and lets the error through to the caller. Outside a
    // transaction the row is kept at once, so each test uses numbers of its own to avoid the
    // primary key.
    void insert(int number)
    {
        Query query(*database);
        query.setSql(QStringLiteral("insert into 記録 (番号, 名前) values (:番号, 'x')"));
        query.parameter(QStringLiteral("番号")).setInteger(number);
        query.execute();
    }

    // Three inserts in one transaction, rolled back on any error.
    bool atomicSave()
    {
        database->startTransaction();
        try {
            // Exactly three statements, 10 to 12, which is where the three failed runs expected
            // below come from.
            for (int number = 10; number < 13; ++number)
                insert(number);
            database->commit();
            return true;
        } catch (const DatabaseError&) {
            database->rollback();
            return false;
        }
    }

    std::unique_ptr<Database> database = makeMemoryDatabase();
};

TEST_F(FaultInjectorTest, FailsOnlyTheNthStatementWithAnEngineErrorNamingIt)
{
    // With 2 the first insert passes, the second fails and the third passes again: the injector
    // fires once. The failed statement is counted as well, hence three seen.
    db::testing::FaultInjector injector(*database, 2);
    EXPECT_NO_THROW(insert(20));
    try {
        insert(21);
        FAIL() << "the second statement did not fail";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), db::testing::FaultInjector::injectedCode);
        EXPECT_TRUE(error.sql().contains(QStringLiteral("insert into 記録")));
    }
    EXPECT_NO_THROW(insert(22));
    EXPECT_TRUE(injector.fired());
    EXPECT_EQ(injector.statementsSeen(), 3);
}

TEST_F(FaultInjectorTest, RemovesItselfWhenItGoes)
{
    { db::testing::FaultInjector injector(*database, 1); }
    // The injector was set to fail the first statement, so this insert would throw if it were
    // still attached.
    EXPECT_NO_THROW(insert(30));
}

TEST_F(FaultInjectorTest, AnAtomicSaveIsTriedAtEachOfItsStatements)
{
    const int failedRuns = db::testing::expectAtomic(*database, [&] { return atomicSave(); });
    // One failed run for each insert. The run after them meets no failure and commits, which
    // leaves the original row and three new ones.
    EXPECT_EQ(failedRuns, 3);
    EXPECT_EQ(db::testing::databaseSnapshot(*database).size(), 1 + 4);  // header line and four rows
}

TEST_F(FaultInjectorTest, WorkThatKeepsPartOfItsRowsIsReported)
{
    // Each insert commits by itself: a failure at the second leaves the first.
    EXPECT_NONFATAL_FAILURE(db::testing::expectAtomic(*database,
                                                      [&] {
                                                          try {
                                                              insert(40);
                                                              insert(41);
                                                              return true;
                                                          } catch (const DatabaseError&) {
                                                              return false;
                                                          }
                                                      }),
                            "left the database changed");
}

TEST_F(FaultInjectorTest, AFailureSwallowedAsSuccessIsReported)
{
    // EXPECT_NONFATAL_FAILURE passes only if the inner code reports exactly one non-fatal failure
    // containing the given text.
    EXPECT_NONFATAL_FAILURE(db::testing::expectAtomic(*database,
                                                      [&] {
                                                          try {
                                                              insert(50);
                                                          } catch (const DatabaseError&) {
                                                          }
                                                          // Reached after a failed insert too, so the work
                                                          // claims success although its row is missing.
                                                          return true;
                                                      }),
                            "was reported as success");
}

TEST_F(FaultInjectorTest, ATransactionLeftOpenIsReported)
{
    EXPECT_NONFATAL_FAILURE(db::testing::expectAtomic(*database,
                                                      [&] {
                                                          database->startTransaction();
                                                          insert(60);
                                                          // Skipped when the insert throws, and nothing here
                                                          // rolls back, so the transaction is still open when
                                                          // the error leaves the lambda.
                                                          database->commit();
                                                          return true;
                                                      }),
                            "left a transaction open");
}

} // namespace
} // namespace db
