#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/StatementCache.h"
#include "platform/db/WriteBehind.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

// Inserts held back in a write transaction and written many rows a statement: every other
// statement, a savepoint and the commit see them; a rollback forgets them; a refused insert
// is reported and keeps the transaction from committing, on every engine.

namespace db {
namespace {

constexpr int kLimit = RowBatch::RowsPerStatement;

const QString kRows = QStringLiteral("行");
const QString kOther = QStringLiteral("他表");

class WriteBehindTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        testing::runStatements(database(), {
            // Read back in the order written: no key of its own.
            "create table 行 (番号 number(6) not null, 名前 varchar2(20))",
            "create table 他表 (番号 number(6) primary key)",
        });
    }

    void holdRow(WriteBehind& held, int number, const QString& name)
    {
        held.hold(kRows, {QStringLiteral("番号"), QStringLiteral("名前")},
                  {Value::integer(number), name.isEmpty() ? Value() : Value::text(name)});
    }
    void holdNumber(WriteBehind& held, const QString& table, int number)
    {
        held.hold(table, {QStringLiteral("番号")}, {Value::integer(number)});
    }
    // The rows as the engine reads them back (in the order written), or in the order given.
    QStringList stored(const QString& table, const QString& order = QString())
    {
        return testing::rows(database(), QStringLiteral("select * from ") + table
                                             + (order.isEmpty() ? QString() : QStringLiteral(" order by ") + order));
    }
    qint64 statements() const { return const_cast<WriteBehindTest*>(this)->database().executedStatements(); }
};

// Rows of two tables held in turn, one table's rows in two column sets: nothing runs while
// they are held; the next statement finds them all, each table's rows in the order held, in a
// statement per limit's worth of rows of one table and columns.
TEST_P(WriteBehindTest, HeldRowsAreWrittenInTheirOrderBeforeTheNextStatement)
{
    database().startTransaction();
    WriteBehind held(database());
    EXPECT_EQ(WriteBehind::of(database()), &held);
    const qint64 before = statements();
    QStringList rows;
    QStringList others;
    // 行: a limit and three with names, then five numbers alone, then one more with a name.
    for (int number = kLimit + 3; number > 0; --number) {
        holdRow(held, number, QStringLiteral("名%1").arg(number));
        rows << QStringLiteral("%1|名%1").arg(number);
        holdNumber(held, kOther, number);
        others << QString::number(number);
    }
    for (int number = 100; number < 105; ++number) {
        holdNumber(held, kRows, number);
        rows << QStringLiteral("%1|-").arg(number);
    }
    holdRow(held, 200, QString());
    rows << QStringLiteral("200|-");
    EXPECT_EQ(held.heldRows(), 2 * (kLimit + 3) + 6);
    EXPECT_EQ(statements(), before);

    EXPECT_EQ(stored(kRows), rows);
    // 行 in 2 + 1 + 1 statements, 他表 in 2, then the read.
    EXPECT_EQ(statements() - before, 7);
    EXPECT_EQ(held.heldRows(), 0);
    std::reverse(others.begin(), others.end());
    EXPECT_EQ(stored(kOther, QStringLiteral("番号")), others);
    database().commit();
    EXPECT_EQ(stored(kRows).size(), rows.size());
    // The transaction is over: inserts run at once again.
    EXPECT_EQ(WriteBehind::of(database()), nullptr);
}

// An edit of the held rows of a table changes what is written for them, and nothing else:
// neither the table's rows written before nor another table's rows.
TEST_P(WriteBehindTest, AnEditOfHeldRowsIsWrittenAsIfTheyHadBeenHeldSo)
{
    database().startTransaction();
    WriteBehind held(database());
    holdRow(held, 1, QStringLiteral("一"));
    stored(kOther);  // writes row 1
    holdRow(held, 2, QStringLiteral("二"));
    holdRow(held, 3, QStringLiteral("三"));
    holdNumber(held, kOther, 3);
    const qint64 before = statements();
    int edited = 0;
    held.editHeld(kRows, [&](const QStringList& columns, std::vector<Value>& values) {
        ASSERT_EQ(columns, (QStringList{QStringLiteral("番号"), QStringLiteral("名前")}));
        ++edited;
        if (values[0].integerValue() == 3)
            values[1] = Value::text(QStringLiteral("改"));
    });
    EXPECT_EQ(edited, 2);
    EXPECT_EQ(statements(), before);
    database().commit();
    EXPECT_EQ(stored(kRows), (QStringList{QStringLiteral("1|一"), QStringLiteral("2|二"), QStringLiteral("3|改")}));
    EXPECT_EQ(stored(kOther), QStringList{QStringLiteral("3")});
}

// Each kind of statement after held rows finds them written first: a query, an update, a
// delete, a savepoint, the commit.
TEST_P(WriteBehindTest, EveryOtherStatementASavepointAndTheCommitSeeTheHeldRows)
{
    struct Case {
        const char* name;
        std::function<void(Database&)> act;
        QStringList stored;  // 行 after the act and the commit
    };
    const auto run = [](const char* sql) {
        return [sql](Database& database) {
            Query query(database);
            query.setSql(QString::fromUtf8(sql));
            if (query.statementKind() == oracle::StatementKind::Select)
                query.open();
            else
                EXPECT_EQ(query.execute(), 1) << sql;
        };
    };
    const Case cases[] = {
        {"a query", run("select count(*) from 行 where 番号 = 2"), {"1|一", "2|二"}},
        {"an update", run("update 行 set 名前 = '改' where 番号 = 2"), {"1|一", "2|改"}},
        {"a delete", run("delete from 行 where 番号 = 1"), {"2|二"}},
        {"a savepoint kept", [](Database& database) { Savepoint(database).release(); }, {"1|一", "2|二"}},
        {"a savepoint rolled back", [](Database& database) { Savepoint(database).rollback(); }, {"1|一", "2|二"}},
        {"the commit", [](Database&) {}, {"1|一", "2|二"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::runStatements(database(), {"delete from 行"});
        database().startTransaction();
        {
            WriteBehind held(database());
            holdRow(held, 1, QStringLiteral("一"));
            holdRow(held, 2, QStringLiteral("二"));
            c.act(database());
            database().commit();
        }
        EXPECT_EQ(stored(kRows, QStringLiteral("番号")), c.stored);
    }
}

// A rollback forgets what was held; a savepoint rolled back forgets what was held after it
// and keeps what was held before.
TEST_P(WriteBehindTest, ARollbackForgetsTheHeldRows)
{
    database().startTransaction();
    {
        WriteBehind held(database());
        holdRow(held, 1, QStringLiteral("一"));
        const qint64 before = statements();
        database().rollback();
        EXPECT_EQ(statements(), before);
        EXPECT_EQ(held.heldRows(), 0);
        EXPECT_EQ(WriteBehind::of(database()), nullptr);
    }
    EXPECT_EQ(stored(kRows), QStringList());

    database().startTransaction();
    {
        WriteBehind held(database());
        holdRow(held, 1, QStringLiteral("一"));
        {
            Savepoint item(database());
            holdRow(held, 2, QStringLiteral("二"));
            item.rollback();
        }
        holdRow(held, 3, QStringLiteral("三"));
        database().commit();
    }
    EXPECT_EQ(stored(kRows), (QStringList{QStringLiteral("1|一"), QStringLiteral("3|三")}));
}

// A held insert the engine refuses (a duplicate key; a fault injected at the multi-row insert)
// fails the statement that had it written, naming the insert, and every later statement and the
// commit with it; the rollback leaves the tables as before and the next transaction goes on.
TEST_P(WriteBehindTest, ARefusedInsertFailsTheTransactionUntilItIsRolledBack)
{
    struct Case {
        const char* name;
        int duplicate;   // a number held twice; 0: none
        qint64 faultAt;  // the statement an injected fault fails; 0: none
        int code;
    };
    const Case cases[] = {
        {"a duplicate key", 7, 0, oracle_code::UniqueConstraint},
        {"an injected fault", 0, 1, testing::FaultInjector::injectedCode},
    };
    testing::runStatements(database(), {"insert into 他表 (番号) values (999)"});
    const QStringList before = stored(kOther);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().startTransaction();
        WriteBehind held(database());
        for (int number = 1; number <= kLimit + 5; ++number)
            holdNumber(held, kOther, number);
        if (c.duplicate != 0)
            holdNumber(held, kOther, c.duplicate);
        int code = 0;
        QString sql;
        {
            std::optional<testing::FaultInjector> fault;
            if (c.faultAt != 0)
                fault.emplace(database(), c.faultAt);
            try {
                stored(kRows);
            } catch (const EngineError& error) {
                code = error.nativeCode();
                sql = error.sql();
            }
        }
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(sql.startsWith(QStringLiteral("insert into 他表"))) << qPrintable(sql);
        // Rows are missing from the transaction: nothing after goes through.
        try {
            stored(kRows);
            ADD_FAILURE() << "a statement ran after a refused insert";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.nativeCode(), c.code);
        }
        EXPECT_THROW(database().commit(), EngineError);
        EXPECT_FALSE(database().inTransaction());
        EXPECT_EQ(stored(kOther), before);
    }
    // A savepoint set before the rows were held takes the refusal back with them.
    database().startTransaction();
    {
        WriteBehind held(database());
        holdNumber(held, kOther, 1);
        Savepoint item(database());
        holdNumber(held, kOther, 999);
        EXPECT_THROW(stored(kRows), EngineError);
        item.rollback();
        holdNumber(held, kOther, 2);
        database().commit();
    }
    EXPECT_EQ(stored(kOther, QStringLiteral("番号")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("999")}));
}

// A write-behind that ends before its transaction writes what it still holds; one whose insert
// was refused rolls the transaction back, so that it cannot be committed without its rows.
TEST_P(WriteBehindTest, AWriteBehindEndingBeforeItsTransactionLeavesNoRowBehind)
{
    database().startTransaction();
    {
        WriteBehind held(database());
        holdNumber(held, kOther, 1);
    }
    EXPECT_EQ(WriteBehind::of(database()), nullptr);
    database().commit();
    EXPECT_EQ(stored(kOther), QStringList{QStringLiteral("1")});

    database().startTransaction();
    {
        WriteBehind held(database());
        holdNumber(held, kOther, 2);
        holdNumber(held, kOther, 1);
    }
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(stored(kOther), QStringList{QStringLiteral("1")});
}

// The statement that has the held rows written runs after them, as one unit on an engine that
// sends statements together: it sees them all; when a held insert is refused it reports that
// insert's error and does not run (nor count), and the transaction cannot commit; when it fails
// itself the rows stay written and only it is undone (under AllOrNothing it fails the
// transaction instead). Both engines end with the same rows and the same count of statements.
TEST_P(WriteBehindTest, TheStatementThatHasTheRowsWrittenRunsOnlyAfterThemAll)
{
    enum class Fails { Nothing, AHeldInsert, TheStatement };
    struct Case {
        const char* name;
        bool allOrNothing;
        Fails fails;
        int code;                 // of the statement's error; 0: none
        const char* errorSql;     // how the error's statement begins
        QStringList rows;         // 行 after the commit
        QStringList others;       // 他表 after the commit
    };
    const QStringList none;
    const QStringList held{QStringLiteral("1|改"), QStringLiteral("2|二")};
    const QStringList heldOthers{QStringLiteral("1"), QStringLiteral("2")};
    const Case cases[] = {
        {"all stored", false, Fails::Nothing, 0, "", held, heldOthers},
        {"all stored, all or nothing", true, Fails::Nothing, 0, "", held, heldOthers},
        {"a held insert refused", false, Fails::AHeldInsert, oracle_code::UniqueConstraint, "insert into 他表", none,
         none},
        {"a held insert refused, all or nothing", true, Fails::AHeldInsert, oracle_code::UniqueConstraint,
         "insert into 他表", none, none},
        {"the statement fails", false, Fails::TheStatement, oracle_code::UniqueConstraint, "update 他表",
         {QStringLiteral("1|一"), QStringLiteral("2|二")}, heldOthers},
        {"the statement fails, all or nothing", true, Fails::TheStatement, oracle_code::UniqueConstraint,
         "update 他表", none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::runStatements(database(), {"delete from 行", "delete from 他表"});
        database().startTransaction();
        {
            std::optional<AllOrNothing> whole;
            if (c.allOrNothing)
                whole.emplace(database());
            // A read first: what undoes a statement alone stands from before it (a read changes
            // nothing), and must not take the held rows back with a failed statement.
            EXPECT_EQ(stored(kRows), QStringList());
            WriteBehind writeBehind(database());
            holdRow(writeBehind, 1, QStringLiteral("一"));
            holdRow(writeBehind, 2, QStringLiteral("二"));
            holdNumber(writeBehind, kOther, 1);
            holdNumber(writeBehind, kOther, 2);
            if (c.fails == Fails::AHeldInsert)
                holdNumber(writeBehind, kOther, 2);
            const qint64 before = statements();
            Query statement(database());
            // An update of a held row (it finds it), or one that breaks 他表's key.
            statement.setSql(c.fails == Fails::TheStatement ? QStringLiteral("update 他表 set 番号 = 1")
                                                             : QStringLiteral("update 行 set 名前 = '改' where 番号 = 1"));
            int code = 0;
            QString sql;
            try {
                EXPECT_EQ(statement.execute(), 1);
            } catch (const EngineError& error) {
                code = error.nativeCode();
                sql = error.sql();
            }
            EXPECT_EQ(code, c.code);
            if (c.code != 0)
                EXPECT_TRUE(sql.startsWith(QString::fromUtf8(c.errorSql))) << qPrintable(sql);
            // 行 and 他表 a statement each; the update counts when it ran.
            EXPECT_EQ(statements() - before, c.fails == Fails::AHeldInsert ? 2 : 3);
            EXPECT_EQ(writeBehind.heldRows(), 0);
            if (c.code != 0 && (c.allOrNothing || c.fails == Fails::AHeldInsert)) {
                // Rows are missing or the transaction failed: nothing after goes through.
                EXPECT_THROW(stored(kRows), EngineError);
                EXPECT_THROW(database().commit(), EngineError);
                EXPECT_FALSE(database().inTransaction());
            } else {
                // The rows stay written: the transaction reads them and goes on.
                EXPECT_EQ(stored(kRows, QStringLiteral("番号")), c.rows);
                EXPECT_EQ(stored(kOther, QStringLiteral("番号")), c.others);
                holdNumber(writeBehind, kOther, 3);
                database().commit();
            }
        }
        QStringList others = c.others;
        if (!others.isEmpty())
            others << QStringLiteral("3");
        EXPECT_EQ(stored(kRows, QStringLiteral("番号")), c.rows);
        EXPECT_EQ(stored(kOther, QStringLiteral("番号")), others);
    }
}

// A table's rows of many statements' worth, one of its statements refused (first, in the
// middle, last): the statement that had them written reports the refused insert; the inserts
// counted are those up to the refused one, as if each had run alone; nothing after goes
// through. Under AllOrNothing the transaction is lost; else a savepoint set before the rows
// were held takes the refusal back with them, and the same rows held again are stored in the
// order held, after the row written before the savepoint.
TEST_P(WriteBehindTest, ARefusedStatementAmongATablesManyTakesTheRowsBackWithTheSavepoint)
{
    constexpr int batches = 4;
    const auto holdAll = [&](WriteBehind& held, int refused) {
        for (int number = 1; number <= batches * kLimit; ++number) {
            const bool refusedRow = (number - 1) / kLimit + 1 == refused && (number - 1) % kLimit == 5;
            held.hold(kRows, {QStringLiteral("番号"), QStringLiteral("名前")},
                      {refusedRow ? Value() : Value::integer(number), Value::text(QString::number(number))});
        }
    };
    QStringList expected{QStringLiteral("0|前")};
    for (int number = 1; number <= batches * kLimit; ++number)
        expected << QStringLiteral("%1|%1").arg(number);
    for (const bool allOrNothing : {false, true}) {
        for (const int refused : {1, 2, batches}) {
            SCOPED_TRACE(QStringLiteral("%1, statement %2 refused")
                             .arg(allOrNothing ? QStringLiteral("all or nothing") : QStringLiteral("alone"))
                             .arg(refused)
                             .toStdString());
            testing::runStatements(database(), {"delete from 行"});
            database().startTransaction();
            {
                std::optional<AllOrNothing> whole;
                if (allOrNothing)
                    whole.emplace(database());
                WriteBehind held(database());
                holdRow(held, 0, QStringLiteral("前"));
                Savepoint item(database());
                holdAll(held, refused);
                const qint64 before = statements();
                try {
                    stored(kOther);
                    ADD_FAILURE() << "the refused insert went unreported";
                } catch (const EngineError& error) {
                    EXPECT_EQ(error.nativeCode(), oracle_code::CannotInsertNull);
                    EXPECT_TRUE(error.sql().startsWith(QStringLiteral("insert into 行"))) << qPrintable(error.sql());
                }
                EXPECT_EQ(statements() - before, refused);
                EXPECT_THROW(stored(kOther), EngineError);
                item.rollback();
                if (allOrNothing) {
                    EXPECT_THROW(database().commit(), EngineError);
                } else {
                    EXPECT_EQ(stored(kRows), QStringList{QStringLiteral("0|前")});
                    holdAll(held, 0);
                    EXPECT_NO_THROW(database().commit());
                }
            }
            EXPECT_FALSE(database().inTransaction());
            EXPECT_EQ(stored(kRows), allOrNothing ? QStringList() : expected);
        }
    }
}

// More statements' worth of one table's rows than the statement cache keeps idle, written
// again and again in one transaction: the statements let go and those taken afresh store every
// row once, a statement a batch, under AllOrNothing too; on the server they share one prepared
// statement and the session plans as before once they ran.
TEST_P(WriteBehindTest, MoreBatchesOfATableThanTheCacheKeepsIdleStoreEveryRowAtEachWrite)
{
    constexpr int batches = int(StatementCache::IdlePerTranslation) + 4;
    constexpr int writes = 3;
    const auto count = [this] { return stored(QStringLiteral("(select count(*) from 他表) t")); };
    QStringList expected;
    for (int number = 1; number <= writes * batches * kLimit; ++number)
        expected << QString::number(number);
    for (const bool allOrNothing : {false, true}) {
        SCOPED_TRACE(allOrNothing ? "all or nothing" : "statements undone alone");
        testing::runStatements(database(), {"delete from 他表"});
        database().startTransaction();
        {
            std::optional<AllOrNothing> whole;
            if (allOrNothing)
                whole.emplace(database());
            WriteBehind held(database());
            for (int write = 0; write < writes; ++write) {
                for (int number = 1; number <= batches * kLimit; ++number)
                    holdNumber(held, kOther, write * batches * kLimit + number);
                const qint64 before = statements();
                // Written by the next statement (they go with it on the server), the last time by
                // themselves.
                if (write == writes - 1)
                    held.write();
                EXPECT_EQ(count(), QStringList{QString::number((write + 1) * batches * kLimit)});
                EXPECT_EQ(statements() - before, batches + 1);
            }
            if (GetParam() == EngineKind::PostgreSQL) {
                EXPECT_EQ(stored(QStringLiteral("(select count(*) from \"pg_catalog\".\"pg_prepared_statements\" "
                                                "where \"statement\" like 'INSERT INTO %他表%') t")),
                          QStringList{QStringLiteral("1")});
                EXPECT_EQ(stored(QStringLiteral("(select \"setting\" from \"pg_catalog\".\"pg_settings\" "
                                                "where \"name\" = 'plan_cache_mode') t")),
                          QStringList{QStringLiteral("auto")});
            }
            database().commit();
        }
        EXPECT_EQ(stored(kOther, QStringLiteral("番号")), expected);
    }
}

// Rows held after a savepoint and written with a statement after it go back with it, that
// statement's work too; rows held before it stay, and the transaction goes on.
TEST_P(WriteBehindTest, RowsWrittenWithAStatementAfterASavepointGoBackWithIt)
{
    database().startTransaction();
    {
        WriteBehind writeBehind(database());
        holdRow(writeBehind, 1, QStringLiteral("一"));
        {
            Savepoint item(database());
            holdRow(writeBehind, 2, QStringLiteral("二"));
            holdNumber(writeBehind, kOther, 2);
            Query update(database());
            update.setSql(QStringLiteral("update 行 set 名前 = '改'"));
            EXPECT_EQ(update.execute(), 2);
            item.rollback();
        }
        EXPECT_EQ(stored(kRows), QStringList{QStringLiteral("1|一")});
        EXPECT_EQ(stored(kOther), QStringList());
        holdRow(writeBehind, 3, QStringLiteral("三"));
        {
            Savepoint item(database());
            holdNumber(writeBehind, kOther, 3);
            item.release();
        }
        database().commit();
    }
    EXPECT_EQ(stored(kRows, QStringLiteral("番号")), (QStringList{QStringLiteral("1|一"), QStringLiteral("3|三")}));
    EXPECT_EQ(stored(kOther), QStringList{QStringLiteral("3")});
}

// The statement after held rows may be one the engine must prepare again: one whose parameter
// it cannot type from the statement (the values' types are taken), one whose table changed its
// columns since it was prepared. It runs and sees the rows, which stay written.
TEST_P(WriteBehindTest, AStatementPreparedAgainAfterTheHeldRowsSeesThem)
{
    testing::runStatements(database(), {"create table 版 (番号 number(5))", "insert into 版 values (1)"});
    Query changed(database());
    changed.setSql(QStringLiteral("select * from 版"));
    changed.open();
    testing::runStatements(database(), {"alter table 版 add (名称 varchar2(10))"});
    struct Case {
        const char* name;
        bool allOrNothing;
        bool columnsChanged;  // else the parameter without a type
    };
    const Case cases[] = {
        {"a parameter without a type", false, false},
        {"a parameter without a type, all or nothing", true, false},
        {"a table whose columns changed", false, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().startTransaction();
        {
            std::optional<AllOrNothing> whole;
            if (c.allOrNothing)
                whole.emplace(database());
            WriteBehind writeBehind(database());
            holdRow(writeBehind, ++number, QStringLiteral("一"));
            holdNumber(writeBehind, kOther, number);
            if (c.columnsChanged) {
                changed.open();
                EXPECT_EQ(changed.fieldNames(), (QStringList{QStringLiteral("番号"), QStringLiteral("名称")}));
            } else {
                Query untyped(database());
                // A text of its own per case: its first run each time.
                untyped.setSql(QStringLiteral("select count(*) from 行 where :値%1 is null").arg(number));
                untyped.parameterAt(0).setNull();
                untyped.open();
                EXPECT_EQ(untyped.field(0).asInteger(), number);
            }
            EXPECT_EQ(stored(kOther, QStringLiteral("番号")).size(), number);
            database().commit();
        }
        EXPECT_EQ(stored(kRows).size(), number);
    }
}

// A unit of work that holds rows, runs a statement that has them written, holds more and
// commits is all or nothing whichever of its statements fails, on every engine alike, with the
// same statements: the held rows of 行 and 他表, the update, then 行 again at the commit.
TEST_P(WriteBehindTest, AUnitWithHeldRowsIsAllOrNothingWhicheverStatementFails)
{
    for (const bool allOrNothing : {false, true}) {
        SCOPED_TRACE(allOrNothing ? "all or nothing" : "statements undone alone");
        testing::runStatements(database(), {"delete from 行", "delete from 他表"});
        const int failures = testing::expectAtomic(database(), [&] {
            database().startTransaction();
            try {
                std::optional<AllOrNothing> whole;
                if (allOrNothing)
                    whole.emplace(database());
                WriteBehind writeBehind(database());
                holdRow(writeBehind, 1, QStringLiteral("一"));
                holdNumber(writeBehind, kOther, 1);
                Query update(database());
                update.setSql(QStringLiteral("update 行 set 名前 = '改'"));
                if (update.execute() != 1)
                    throw std::runtime_error("the held row was not found");
                holdRow(writeBehind, 2, QStringLiteral("二"));
                database().commit();
                return true;
            } catch (...) {
                database().rollback();
                throw;
            }
        });
        EXPECT_EQ(failures, 4);
        EXPECT_EQ(stored(kRows, QStringLiteral("番号")), (QStringList{QStringLiteral("1|改"), QStringLiteral("2|二")}));
    }
}

// Many statements' worth of one table's rows are written by one prepared statement of the
// server, run once per batch, not by a statement prepared for each batch of as many rows.
// The server's prepared statements: its own suite.
class ServerWriteBehindTest : public WriteBehindTest {};

TEST_P(ServerWriteBehindTest, OnePreparedStatementWritesEveryFullBatchOfATable)
{
    const auto preparedInserts = [this] {
        return testing::rows(database(), QStringLiteral("select count(*) from \"pg_catalog\".\"pg_prepared_statements\" "
                                                        "where \"statement\" like 'INSERT INTO %他表%'"));
    };
    database().startTransaction();
    WriteBehind writeBehind(database());
    for (int number = 1; number <= 3 * kLimit + 5; ++number)
        holdNumber(writeBehind, kOther, number);
    // The statement of a full batch and the one of the last five rows.
    EXPECT_EQ(preparedInserts(), QStringList{QStringLiteral("2")});
    EXPECT_EQ(stored(kOther).size(), 3 * kLimit + 5);
    database().commit();
}

TEST_P(WriteBehindTest, MisuseIsRefused)
{
    EXPECT_THROW(WriteBehind{database()}, DatabaseError);
    {
        ReadTransaction reading(database());
        EXPECT_THROW(WriteBehind{database()}, DatabaseError);
    }
    database().startTransaction();
    WriteBehind held(database());
    EXPECT_THROW(WriteBehind{database()}, DatabaseError);
    EXPECT_THROW(held.hold(kRows, {QStringLiteral("番号")}, {}), std::invalid_argument);
    EXPECT_THROW(held.hold(kRows, {}, {}), std::invalid_argument);
    EXPECT_EQ(held.heldRows(), 0);
    database().rollback();
}

INSTANTIATE_TEST_SUITE_P(Engines, WriteBehindTest, testing::testEngines(), testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Server, ServerWriteBehindTest, ::testing::Values(EngineKind::PostgreSQL),
                         testing::engineTestName);

} // namespace
} // namespace db
