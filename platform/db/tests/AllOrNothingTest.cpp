#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A run that rolls its transaction back whole on any failure declares it, and
// its statements are then not undone alone: a failure fails the transaction,
// on every engine alike, and nothing of it is ever committed. Outside such a
// run a failing statement is undone alone, as always.

namespace db {
namespace {

class AllOrNothingTest : public testing::EngineTest {
public:
    using testing::EngineTest::database;

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        Query query(database());
        query.setSql(QStringLiteral("create table 請求行 (番号 number(10) primary key, 名称 varchar2(20) not null)"));
        query.execute();
    }

    void insert(int number)
    {
        Query query(database());
        query.setSql(QStringLiteral("insert into 請求行 (番号, 名称) values (:番号, :名称)"));
        query.parameter(QStringLiteral("番号")).setInteger(number);
        query.parameter(QStringLiteral("名称")).setText(QStringLiteral("行"));
        query.execute();
    }

    QStringList numbers() { return testing::rows(database(), QStringLiteral("select 番号 from 請求行 order by 番号")); }
};

int codeOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EngineError& error) {
        return error.nativeCode();
    }
    return 0;
}

// How the failing statement fails: on the engine itself (a key stored twice), or
// before it reaches the engine (an injected fault).
struct FailureCase {
    const char* name;
    int code;
    // Runs the failing statement; `fault` is made to fire on the third statement
    // from now.
    void (*fail)(AllOrNothingTest& test, std::unique_ptr<testing::FaultInjector>& fault);
};

TEST_P(AllOrNothingTest, AFailureFailsTheWholeTransactionAndNothingOfItIsCommitted)
{
    const FailureCase cases[] = {
        {"KeyStoredTwice", oracle_code::UniqueConstraint,
         [](AllOrNothingTest& test, std::unique_ptr<testing::FaultInjector>&) { test.insert(2); }},
        {"InjectedFault", testing::FaultInjector::injectedCode,
         [](AllOrNothingTest& test, std::unique_ptr<testing::FaultInjector>& fault) {
             fault = std::make_unique<testing::FaultInjector>(test.database(), 1);
             test.insert(3);
         }},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        const AllOrNothing allOrNothing(database());
        database().startTransaction();
        insert(1);
        insert(2);
        std::unique_ptr<testing::FaultInjector> fault;
        EXPECT_EQ(codeOf([&] { failure.fail(*this, fault); }), failure.code);
        fault.reset();

        // Refused before it reaches the engine, a later statement does not undo the failure
        // by going on: the transaction stays failed until it is rolled back.
        const qint64 before = database().executedStatements();
        EXPECT_EQ(codeOf([&] { insert(4); }), oracle_code::TransactionRolledBack);
        EXPECT_EQ(codeOf([&] { numbers(); }), oracle_code::TransactionRolledBack);
        EXPECT_EQ(database().executedStatements(), before);
        EXPECT_TRUE(database().inTransaction());
        EXPECT_EQ(codeOf([&] { database().commit(); }), oracle_code::TransactionRolledBack);
        EXPECT_FALSE(database().inTransaction());
        EXPECT_EQ(numbers(), QStringList());

        // The next transaction starts sound.
        database().startTransaction();
        insert(5);
        database().commit();
        EXPECT_EQ(numbers(), QStringList{QStringLiteral("5")});
        Query clear(database());
        clear.setSql(QStringLiteral("delete from 請求行"));
        clear.execute();
    }
}

TEST_P(AllOrNothingTest, AfterTheScopeEndsAFailingStatementIsUndoneAloneAgain)
{
    // The scope taken before the connection is made, and ended while it is open.
    database().close();
    {
        const AllOrNothing allOrNothing(database());
        {
            const AllOrNothing nested(database());
        }
        database().startTransaction();
        insert(1);
        insert(2);
        EXPECT_EQ(codeOf([&] { insert(2); }), oracle_code::UniqueConstraint);
        // The outer scope still holds when the nested one has ended.
        EXPECT_EQ(codeOf([&] { insert(3); }), oracle_code::TransactionRolledBack);
        database().rollback();
    }
    database().startTransaction();
    insert(1);
    insert(2);
    EXPECT_EQ(codeOf([&] { insert(2); }), oracle_code::UniqueConstraint);
    insert(3);
    database().commit();
    EXPECT_EQ(numbers(), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_P(AllOrNothingTest, StatementsRunFirstUnderItAreSentAgainWithTheTypesTheServerCannotInfer)
{
    // The server cannot tell the type of a parameter only tested for null: the statement is
    // sent again with its values' types, and the transaction goes on.
    const AllOrNothing allOrNothing(database());
    database().startTransaction();
    insert(1);
    for (int round = 0; round < 2; ++round) {
        Query query(database());
        query.setSql(QStringLiteral("select 番号 from 請求行 where :甲 is null or 番号 = :乙"));
        query.parameter(QStringLiteral("甲")).setInteger(7);
        query.parameter(QStringLiteral("乙")).setInteger(1);
        query.open();
        EXPECT_EQ(query.field(0).asInteger(), 1);
    }
    insert(2);
    database().commit();
    EXPECT_EQ(numbers(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, AllOrNothingTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
