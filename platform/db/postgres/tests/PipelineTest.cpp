#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresConnection.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// Statements run ahead on the server connection, sent in one pipeline: each step() gives what
// its statement's run gave; the first failure is undone as a failing statement is and leaves the
// statements after it unrun, to run when stepped; outside a transaction nothing is sent ahead.
// A closing connection leaves its prepared statements to the end of the session.

namespace db {
namespace {

class PipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_fresh = testing::freshDatabase(EngineKind::PostgreSQL);
        if (!m_fresh)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(EngineKind::PostgreSQL));
        m_connection = std::make_unique<postgres::PostgresConnection>(m_fresh->parameters());
        run("CREATE TABLE 番号表 (番号 integer PRIMARY KEY)");
    }

    // Runs a statement at once and gives its first column's values.
    std::vector<qint64> run(const char* sql)
    {
        const std::unique_ptr<EngineStatement> statement = m_connection->prepare(QString::fromUtf8(sql));
        std::vector<qint64> values;
        while (statement->step())
            values.push_back(statement->column(0).integerValue());
        return values;
    }
    std::unique_ptr<EngineStatement> insert(int number)
    {
        std::unique_ptr<EngineStatement> statement = m_connection->prepare(QStringLiteral("INSERT INTO 番号表 VALUES ($1)"));
        statement->bind(1, Value::integer(number));
        return statement;
    }
    // An insert of several rows of values, one number a row.
    std::unique_ptr<EngineStatement> rows(const std::vector<int>& numbers)
    {
        QStringList places;
        for (std::size_t place = 1; place <= numbers.size(); ++place)
            places << QStringLiteral("($%1)").arg(place);
        std::unique_ptr<EngineStatement> statement = m_connection->prepare(
            QStringLiteral("INSERT INTO 番号表 (番号) VALUES %1").arg(places.join(QStringLiteral(", "))));
        for (std::size_t place = 1; place <= numbers.size(); ++place)
            statement->bind(int(place), Value::integer(numbers[place - 1]));
        return statement;
    }
    QString planCacheMode()
    {
        const std::unique_ptr<EngineStatement> show = m_connection->prepare(QStringLiteral("SHOW plan_cache_mode"));
        return show->step() ? show->column(0).textValue() : QString();
    }
    std::unique_ptr<EngineStatement> count()
    {
        return m_connection->prepare(QStringLiteral("SELECT count(*) FROM 番号表"));
    }
    static std::vector<EngineStatement*> list(const std::vector<std::unique_ptr<EngineStatement>>& statements)
    {
        std::vector<EngineStatement*> pointers;
        for (const auto& statement : statements)
            pointers.push_back(statement.get());
        return pointers;
    }

    std::unique_ptr<testing::FreshDatabase> m_fresh;
    std::unique_ptr<postgres::PostgresConnection> m_connection;
};

TEST_F(PipelineTest, EachStatementRunAheadGivesWhatItsRunGave)
{
    m_connection->begin();
    std::vector<std::unique_ptr<EngineStatement>> statements;
    statements.push_back(insert(1));
    statements.push_back(insert(2));
    statements.push_back(count());
    m_connection->runAhead(list(statements));
    // Rows stored by another statement now would show in the count: it ran already.
    run("INSERT INTO 番号表 VALUES (3)");
    EXPECT_FALSE(statements[0]->step());
    EXPECT_EQ(statements[0]->rowsChanged(), 1);
    EXPECT_FALSE(statements[1]->step());
    ASSERT_TRUE(statements[2]->step());
    EXPECT_EQ(statements[2]->column(0).integerValue(), 2);
    EXPECT_FALSE(statements[2]->step());
    // Reset, a statement runs again as it always does.
    statements[2]->reset();
    ASSERT_TRUE(statements[2]->step());
    EXPECT_EQ(statements[2]->column(0).integerValue(), 3);
    m_connection->commit();
}

// The second of three fails (a duplicate key): the first stays, the third did not run, and
// stepped it runs then. Undone alone the transaction goes on; else (the statements prepared by
// their first runs, which keep their savepoints) it has failed.
TEST_F(PipelineTest, AFailureUndoesItsStatementAndLeavesTheOnesAfterItUnrun)
{
    std::vector<std::unique_ptr<EngineStatement>> statements;
    statements.push_back(insert(1));
    statements.push_back(insert(1));
    statements.push_back(count());
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "undone alone" : "failing the transaction");
        run("DELETE FROM 番号表");
        m_connection->setUndoStatementsAlone(alone);
        m_connection->begin();
        // A read first, so that the statements' savepoint stands before the first insert.
        EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{0});
        for (const auto& statement : statements)
            statement->reset();
        m_connection->runAhead(list(statements));
        EXPECT_FALSE(statements[0]->step());
        try {
            statements[1]->step();
            ADD_FAILURE() << "the duplicate key was stored";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.nativeCode(), oracle_code::UniqueConstraint);
        }
        if (alone) {
            ASSERT_TRUE(statements[2]->step());
            EXPECT_EQ(statements[2]->column(0).integerValue(), 1);
            m_connection->commit();
            EXPECT_EQ(run("SELECT 番号 FROM 番号表"), std::vector<qint64>{1});
        } else {
            EXPECT_THROW(statements[2]->step(), EngineError);
            m_connection->rollback();
            EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{0});
        }
    }
    m_connection->setUndoStatementsAlone(true);
}

// Outside a transaction each statement commits by itself when it is stepped: none is sent
// ahead (a pipeline would make them one transaction), and a failure takes back none before it.
TEST_F(PipelineTest, OutsideATransactionEachStatementRunsWhenStepped)
{
    std::vector<std::unique_ptr<EngineStatement>> statements;
    statements.push_back(insert(1));
    statements.push_back(insert(1));
    statements.push_back(count());
    m_connection->runAhead(list(statements));
    EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{0});
    EXPECT_FALSE(statements[0]->step());
    EXPECT_THROW(statements[1]->step(), EngineError);
    ASSERT_TRUE(statements[2]->step());
    EXPECT_EQ(statements[2]->column(0).integerValue(), 1);
}

// The last statement of a text that goes deallocates what the server prepared for it, unless the
// connection is closing: the server frees them all with the session, without a round trip each.
TEST_F(PipelineTest, AClosingConnectionDeallocatesNoStatement)
{
    const auto prepared = [this] {
        return run("SELECT count(*) FROM pg_catalog.pg_prepared_statements WHERE statement LIKE 'INSERT%'");
    };
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "open");
        run("DELETE FROM 番号表");
        std::vector<std::unique_ptr<EngineStatement>> statements;
        statements.push_back(insert(1));
        statements.push_back(insert(2));
        for (const auto& statement : statements)
            EXPECT_FALSE(statement->step());
        EXPECT_EQ(prepared(), std::vector<qint64>{1});
        statements.pop_back();
        EXPECT_EQ(prepared(), std::vector<qint64>{1});
        if (closing)
            m_connection->closing();
        statements.clear();
        EXPECT_EQ(prepared(), std::vector<qint64>{closing ? 1 : 0});
    }
}

// Statements of one text share what the server prepared for it: several run in one pipeline,
// each with its own values, and one goes without taking it from the others. A text the server
// refused to prepare, or whose prepared form no longer fits its table (a column added), is
// prepared afresh by the next statement that runs it.
TEST_F(PipelineTest, StatementsOfOneTextShareWhatTheServerPrepared)
{
    const auto prepared = [this] {
        return run("SELECT count(*) FROM pg_catalog.pg_prepared_statements WHERE statement LIKE '%番号表%'"
                   " AND statement NOT LIKE '%pg_prepared_statements%'");
    };
    m_connection->begin();
    std::vector<std::unique_ptr<EngineStatement>> statements;
    for (int number = 1; number <= 3; ++number)
        statements.push_back(insert(number));
    m_connection->runAhead(list(statements));
    for (const auto& statement : statements) {
        EXPECT_FALSE(statement->step());
        EXPECT_EQ(statement->rowsChanged(), 1);
    }
    m_connection->commit();
    EXPECT_EQ(run("SELECT 番号 FROM 番号表 ORDER BY 1"), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(prepared(), std::vector<qint64>{1});
    statements.erase(statements.begin());
    statements[0]->reset();
    statements[0]->bind(1, Value::integer(4));
    EXPECT_FALSE(statements[0]->step());
    EXPECT_EQ(prepared(), std::vector<qint64>{1});
    statements.clear();
    EXPECT_EQ(prepared(), std::vector<qint64>{0});

    // Refused: the table is missing. Once it is there, the text is prepared afresh.
    const auto other = [this] { return m_connection->prepare(QStringLiteral("SELECT count(*) FROM 別表")); };
    EXPECT_THROW(other()->step(), EngineError);
    run("CREATE TABLE 別表 (番号 integer)");
    const std::unique_ptr<EngineStatement> counting = other();
    ASSERT_TRUE(counting->step());
    EXPECT_EQ(counting->column(0).integerValue(), 0);

    // Outdated: every statement of the text reads the table as it now is.
    std::vector<std::unique_ptr<EngineStatement>> readers;
    for (int reader = 0; reader < 2; ++reader) {
        readers.push_back(m_connection->prepare(QStringLiteral("SELECT * FROM 番号表 ORDER BY 1")));
        ASSERT_TRUE(readers.back()->step());
        EXPECT_EQ(readers.back()->columnCount(), 1);
    }
    run("ALTER TABLE 番号表 ADD COLUMN 備考 text");
    for (const auto& reader : readers) {
        reader->reset();
        ASSERT_TRUE(reader->step());
        EXPECT_EQ(reader->columnCount(), 2);
        EXPECT_EQ(reader->column(0).integerValue(), 1);
    }
}

// Two statements of one text in one pipeline, the first of them failing, before, between or
// after others: its preparation refused for want of parameter types (it goes again with the
// values' types), or its run refused for its values (a duplicate key). Each statement gives
// what it would alone, the transaction goes on (whether failures are undone alone or not), and
// once the statements are gone the server keeps nothing prepared for the text.
TEST_F(PipelineTest, TwoStatementsOfATextWhoseFirstFailsEachGiveWhatTheyWouldAlone)
{
    const auto prepared = [this] {
        return run("SELECT count(*) FROM pg_catalog.pg_prepared_statements WHERE statement LIKE '%値%'"
                   " AND statement NOT LIKE '%pg_prepared_statements%'");
    };
    struct Case {
        const char* name;
        const char* layout;  // f: the first of the text, s: the second, o: another statement
        bool untyped;        // else a duplicate key
    };
    const Case cases[] = {
        {"untyped, first", "fso", true},    {"untyped, between", "ofos", true}, {"untyped, last", "ofs", true},
        {"duplicate, first", "fso", false}, {"duplicate, between", "ofos", false}, {"duplicate, last", "ofs", false},
    };
    run("CREATE TABLE 値表 (番号 integer PRIMARY KEY, 値 text)");
    for (const bool alone : {true, false}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.name) + (alone ? ", undone alone" : ", failing the transaction"));
            run("DELETE FROM 番号表");
            run("DELETE FROM 値表");
            run("INSERT INTO 値表 VALUES (1, '既')");
            m_connection->setUndoStatementsAlone(alone);
            m_connection->begin();
            const QString text = test.untyped ? QStringLiteral("SELECT $1 AS 値 WHERE $2 IS NULL")
                                              : QStringLiteral("INSERT INTO 値表 VALUES ($1, 'x')");
            std::vector<std::unique_ptr<EngineStatement>> statements;
            int others = 0;
            for (const char* kind = test.layout; *kind != '\0'; ++kind) {
                if (*kind == 'o') {
                    statements.push_back(insert(++others));
                    continue;
                }
                statements.push_back(m_connection->prepare(text));
                const bool first = *kind == 'f';
                if (test.untyped) {
                    statements.back()->bind(1, Value::text(first ? QStringLiteral("一") : QStringLiteral("二")));
                    statements.back()->bind(2, Value());
                } else
                    statements.back()->bind(1, Value::integer(first ? 1 : 2));
            }
            m_connection->runAhead(list(statements));
            for (std::size_t index = 0; index < statements.size(); ++index) {
                const char kind = test.layout[index];
                EngineStatement& statement = *statements[index];
                if (kind == 'o') {
                    EXPECT_FALSE(statement.step()) << index;
                } else if (!test.untyped && kind == 'f') {
                    try {
                        statement.step();
                        ADD_FAILURE() << "the duplicate key was stored";
                    } catch (const EngineError& error) {
                        EXPECT_EQ(error.nativeCode(), oracle_code::UniqueConstraint);
                    }
                    // Failures not undone alone leave the transaction to be rolled back.
                    if (!alone)
                        break;
                } else if (test.untyped) {
                    ASSERT_TRUE(statement.step()) << index;
                    EXPECT_EQ(statement.column(0).textValue(), kind == 'f' ? QStringLiteral("一") : QStringLiteral("二"));
                } else {
                    EXPECT_FALSE(statement.step()) << index;
                    EXPECT_EQ(statement.rowsChanged(), 1);
                }
            }
            const bool failed = !alone && !test.untyped;
            if (failed) {
                m_connection->rollback();
            } else {
                EXPECT_NO_THROW(m_connection->commit());
            }
            EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{failed ? 0 : others});
            EXPECT_EQ(run("SELECT 番号 FROM 値表 ORDER BY 1"),
                      (failed || test.untyped ? std::vector<qint64>{1} : std::vector<qint64>{1, 2}));
            statements.clear();
            EXPECT_EQ(prepared(), std::vector<qint64>{0});
        }
    }
    m_connection->setUndoStatementsAlone(true);
}

// Two statements of one text alive whose values change kinds between runs (a BLOB, then none;
// none, then a BLOB): each runs as prepared for its values' kinds, in one pipeline with the
// other, and the server's form another statement still runs is not taken from it.
TEST_F(PipelineTest, StatementsOfATextWhoseValuesChangeKindsEachRunWithTheirOwn)
{
    run("CREATE TABLE 画表 (番号 integer PRIMARY KEY, 画 bytea)");
    const QByteArray picture("\x00\x01\xff\\x", 5);
    std::vector<std::unique_ptr<EngineStatement>> statements;
    for (int index = 0; index < 2; ++index)
        statements.push_back(m_connection->prepare(QStringLiteral("INSERT INTO 画表 VALUES ($1, $2)")));
    int number = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        m_connection->begin();
        for (std::size_t index = 0; index < statements.size(); ++index) {
            statements[index]->reset();
            statements[index]->bind(1, Value::integer(++number));
            // The first holds a picture in even rounds, the second in odd ones.
            statements[index]->bind(2, (round + int(index)) % 2 == 0 ? Value::blob(picture) : Value());
        }
        m_connection->runAhead(list(statements));
        for (const auto& statement : statements) {
            EXPECT_FALSE(statement->step());
            EXPECT_EQ(statement->rowsChanged(), 1);
        }
        EXPECT_NO_THROW(m_connection->commit());
    }
    const std::unique_ptr<EngineStatement> read =
        m_connection->prepare(QStringLiteral("SELECT 番号, 画 FROM 画表 ORDER BY 番号"));
    for (int expected = 1; expected <= number; ++expected) {
        ASSERT_TRUE(read->step());
        EXPECT_EQ(read->column(0).integerValue(), expected);
        const int round = (expected - 1) / 2;
        const int index = (expected - 1) % 2;
        if ((round + index) % 2 == 0)
            EXPECT_EQ(read->column(1).blobValue(), picture) << expected;
        else
            EXPECT_TRUE(read->column(1).isNull()) << expected;
    }
    EXPECT_FALSE(read->step());
}

// A statement that comes to a text after its table changed finds the prepared form another
// statement of the text made before the change: it reads the table as it now is, as one that
// prepared the text itself would, and leaves the transaction whole, even where failures are not
// undone alone and for a text of several statements.
TEST_F(PipelineTest, AStatementNewToATextChangedSinceItWasPreparedReadsItAfresh)
{
    struct Case {
        const char* name;
        const char* sql;
        bool transaction;
        bool alone;
    };
    const Case cases[] = {
        {"alone outside a transaction", "SELECT * FROM 変表 ORDER BY 1", false, true},
        {"undone alone", "SELECT * FROM 変表 ORDER BY 1", true, true},
        {"failing the transaction", "SELECT * FROM 変表 ORDER BY 1", true, false},
        {"several outside a transaction", "SELECT 1; SELECT * FROM 変表 ORDER BY 1", false, true},
        {"several, undone alone", "SELECT 1; SELECT * FROM 変表 ORDER BY 1", true, true},
        {"several, failing the transaction", "SELECT 1; SELECT * FROM 変表 ORDER BY 1", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        run("DROP TABLE IF EXISTS 変表");
        run("CREATE TABLE 変表 (番号 integer)");
        run("INSERT INTO 変表 VALUES (1)");
        const std::unique_ptr<EngineStatement> earlier =
            m_connection->prepare(QStringLiteral("SELECT * FROM 変表 ORDER BY 1"));
        ASSERT_TRUE(earlier->step());
        ASSERT_EQ(earlier->columnCount(), 1);
        run("ALTER TABLE 変表 ADD COLUMN 備考 text DEFAULT 'あ'");
        m_connection->setUndoStatementsAlone(test.alone);
        if (test.transaction)
            m_connection->begin();
        const std::unique_ptr<EngineStatement> later = m_connection->prepare(QString::fromUtf8(test.sql));
        try {
            ASSERT_TRUE(later->step());
            EXPECT_EQ(later->columnCount(), 2);
            EXPECT_EQ(later->column(0).integerValue(), 1);
            EXPECT_EQ(later->column(1).textValue(), QStringLiteral("あ"));
        } catch (const EngineError& error) {
            ADD_FAILURE() << qPrintable(error.message());
        }
        if (test.transaction) {
            EXPECT_NO_THROW(run("INSERT INTO 変表 VALUES (2)"));
            EXPECT_NO_THROW(m_connection->commit());
            m_connection->rollback();
        }
        m_connection->setUndoStatementsAlone(true);
        EXPECT_EQ(run("SELECT count(*) FROM 変表"), std::vector<qint64>{test.transaction ? 2 : 1});
    }
}

// Inserts of rows of values are planned once for every value (their plan is the same whatever
// the values), and the statements after them are planned as before: after the inserts in the
// same pipeline, after a failed insert undone alone, and after a failed transaction.
TEST_F(PipelineTest, RowsOfValuesArePlannedOnceForEveryValueAndTheRestAsBefore)
{
    const auto plans = [this](const char* text) {
        const QString sql = QStringLiteral("SELECT generic_plans * 100 + custom_plans FROM pg_catalog.pg_prepared_statements "
                                           "WHERE statement = '%1'")
                                .arg(QString::fromUtf8(text));
        return run(sql.toUtf8().constData());
    };
    m_connection->begin();
    std::vector<std::unique_ptr<EngineStatement>> statements;
    statements.push_back(rows({1, 2}));
    statements.push_back(rows({3, 4}));
    statements.push_back(m_connection->prepare(QStringLiteral("SELECT count(*) FROM 番号表 WHERE 番号 > $1")));
    statements.back()->bind(1, Value::integer(1));
    m_connection->runAhead(list(statements));
    EXPECT_FALSE(statements[0]->step());
    EXPECT_FALSE(statements[1]->step());
    ASSERT_TRUE(statements[2]->step());
    EXPECT_EQ(statements[2]->column(0).integerValue(), 3);
    EXPECT_EQ(plans("INSERT INTO 番号表 (番号) VALUES ($1), ($2)"), std::vector<qint64>{200});
    EXPECT_EQ(plans("SELECT count(*) FROM 番号表 WHERE 番号 > $1"), std::vector<qint64>{1});
    EXPECT_EQ(planCacheMode(), QStringLiteral("auto"));

    // The second insert of the pipeline is refused (a duplicate key) and undone alone.
    statements.clear();
    statements.push_back(rows({5, 6}));
    statements.push_back(rows({6, 7}));
    m_connection->runAhead(list(statements));
    EXPECT_FALSE(statements[0]->step());
    EXPECT_THROW(statements[1]->step(), EngineError);
    EXPECT_EQ(planCacheMode(), QStringLiteral("auto"));
    m_connection->commit();
    EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{6});

    // Refused in a transaction whose statements are not undone alone: its rollback takes the
    // setting back.
    m_connection->setUndoStatementsAlone(false);
    m_connection->begin();
    statements.clear();
    statements.push_back(rows({8, 9}));
    statements.push_back(rows({1, 10}));
    m_connection->runAhead(list(statements));
    EXPECT_FALSE(statements[0]->step());
    EXPECT_THROW(statements[1]->step(), EngineError);
    m_connection->rollback();
    m_connection->setUndoStatementsAlone(true);
    EXPECT_EQ(planCacheMode(), QStringLiteral("auto"));
    EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{6});
}

// Wherever an insert or the statement after inserts of rows of values is refused, the session
// plans as before from then on: also once a later statement is refused and undone alone (which
// goes back to the savepoint the refused one left standing) and the transaction commits.
TEST_F(PipelineTest, ARefusalAmongRowsOfValuesLeavesTheSessionPlanningAsBefore)
{
    struct Case {
        const char* name;
        bool inTransaction;
        bool undoneAlone;
        std::vector<std::vector<int>> statements;  // 1 is stored already: a row of it is refused
        std::size_t refused;                       // the statement refused
        std::vector<qint64> stored;                // once the transaction committed
    };
    const std::vector<Case> cases{
        {"the first insert refused", true, true, {{1, 2}, {3, 4}}, 0, {1}},
        {"a later insert refused", true, true, {{2, 3}, {4, 1}}, 1, {1, 2, 3}},
        {"a later insert of other rows refused, not undone alone", true, false, {{2, 3}, {4, 5, 1}}, 1, {1, 2, 3}},
        {"the statement after the inserts refused", true, true, {{2, 3}, {4, 5}, {1}}, 2, {1, 2, 3, 4, 5}},
        {"refused outside a transaction", false, true, {{2, 1}}, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("DELETE FROM 番号表");
        run("INSERT INTO 番号表 VALUES (1)");
        m_connection->setUndoStatementsAlone(c.undoneAlone);
        if (c.inTransaction)
            m_connection->begin();
        std::vector<std::unique_ptr<EngineStatement>> statements;
        for (const std::vector<int>& numbers : c.statements)
            statements.push_back(rows(numbers));
        m_connection->runAhead(list(statements));
        std::size_t refused = statements.size();
        for (std::size_t index = 0; index < statements.size() && refused == statements.size(); ++index) {
            try {
                statements[index]->step();
            } catch (const EngineError&) {
                refused = index;
            }
        }
        EXPECT_EQ(refused, c.refused);
        // A read, then a statement refused and undone alone (the setting is not looked at
        // before: that would set the statements' savepoint afresh).
        EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{qint64(c.stored.size())});
        EXPECT_THROW(insert(1)->step(), EngineError);
        EXPECT_EQ(planCacheMode(), QStringLiteral("auto"));
        if (c.inTransaction)
            m_connection->commit();
        EXPECT_EQ(planCacheMode(), QStringLiteral("auto"));
        EXPECT_EQ(run("SELECT 番号 FROM 番号表 ORDER BY 番号"), c.stored);
    }
    m_connection->setUndoStatementsAlone(true);
}

// A comparison with nine parameters or more is planned with its values at each run (the server
// then searches the list by hash) and never kept prepared; one with fewer is prepared once.
// Each run reads with its own values, and a first run whose parameter the server cannot type
// goes again with the values' types without failing the transaction.
TEST_F(PipelineTest, AComparisonWithManyParametersIsPlannedWithItsValuesAtEachRun)
{
    for (int number = 1; number <= 20; ++number)
        insert(number)->step();
    const auto statementWith = [this](int parameters, bool untypedFirst) {
        QStringList list;
        for (int index = 1; index <= parameters; ++index)
            list << QStringLiteral("$%1").arg(index + (untypedFirst ? 1 : 0));
        const QString selected = untypedFirst ? QStringLiteral("$1, count(*)") : QStringLiteral("count(*)");
        return m_connection->prepare(QStringLiteral("SELECT %1 FROM 番号表 WHERE 番号 IN (%2)%3")
                                         .arg(selected, list.join(QStringLiteral(", ")),
                                              untypedFirst ? QStringLiteral(" GROUP BY 1") : QString()));
    };
    const auto prepared = [this](const char* pattern) {
        return run(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_prepared_statements WHERE statement LIKE '%1'")
                       .arg(QString::fromUtf8(pattern))
                       .toUtf8()
                       .constData());
    };
    for (const int parameters : {8, 9, 12}) {
        SCOPED_TRACE(parameters);
        const std::unique_ptr<EngineStatement> statement = statementWith(parameters, false);
        // Past the runs after which the server would keep one plan for every value.
        for (int first = 1; first <= 16; ++first) {
            statement->reset();
            for (int index = 1; index <= parameters; ++index)
                statement->bind(index, Value::integer(first + index - 1));
            ASSERT_TRUE(statement->step());
            EXPECT_EQ(statement->column(0).integerValue(), std::min(parameters, 21 - first)) << first;
        }
        EXPECT_EQ(prepared("SELECT count(*) FROM 番号表 WHERE 番号 IN (%"), std::vector<qint64>{parameters < 9 ? 1 : 0});
    }

    m_connection->setUndoStatementsAlone(false);
    m_connection->begin();
    const std::unique_ptr<EngineStatement> untyped = statementWith(9, true);
    untyped->bind(1, Value::text(QStringLiteral("見出し")));
    for (int index = 2; index <= 10; ++index)
        untyped->bind(index, Value::integer(index));
    ASSERT_TRUE(untyped->step());
    EXPECT_EQ(untyped->column(0).textValue(), QStringLiteral("見出し"));
    EXPECT_EQ(untyped->column(1).integerValue(), 9);
    run("INSERT INTO 番号表 VALUES (21)");
    m_connection->commit();
    m_connection->setUndoStatementsAlone(true);
    EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{21});
}

// Statements planned at each run and prepared ones in one pipeline, a failure among them:
// each gives what its run in its place gave, the failing one is undone alone, and the ones
// after it run when stepped.
TEST_F(PipelineTest, StatementsPlannedAtEachRunGoInAPipelineWithPreparedOnes)
{
    for (int number = 1; number <= 10; ++number)
        insert(number)->step();
    const QString numbers = QStringLiteral("($1, $2, $3, $4, $5, $6, $7, $8, $9)");
    const auto bound = [](std::unique_ptr<EngineStatement> statement, int first) {
        for (int index = 1; index <= 9; ++index)
            statement->bind(index, Value::integer(first + index - 1));
        return statement;
    };
    std::vector<std::unique_ptr<EngineStatement>> statements;
    statements.push_back(bound(m_connection->prepare(QStringLiteral("SELECT count(*) FROM 番号表 WHERE 番号 IN ") + numbers), 5));
    statements.push_back(insert(11));
    statements.push_back(bound(m_connection->prepare(QStringLiteral("DELETE FROM 番号表 WHERE 番号 IN ") + numbers), 9));
    statements.push_back(count());
    statements.push_back(insert(1));
    statements.push_back(bound(m_connection->prepare(QStringLiteral("SELECT count(*) FROM 番号表 WHERE 番号 NOT IN ") + numbers), 1));
    m_connection->begin();
    m_connection->runAhead(list(statements));
    // Ran already: a row stored now shows in none of the pipeline's runs.
    run("INSERT INTO 番号表 VALUES (12)");
    ASSERT_TRUE(statements[0]->step());
    EXPECT_EQ(statements[0]->column(0).integerValue(), 6);  // 5 to 10
    EXPECT_FALSE(statements[1]->step());
    EXPECT_FALSE(statements[2]->step());
    EXPECT_EQ(statements[2]->rowsChanged(), 3);  // 9, 10 and 11
    ASSERT_TRUE(statements[3]->step());
    EXPECT_EQ(statements[3]->column(0).integerValue(), 8);
    try {
        statements[4]->step();
        ADD_FAILURE() << "the duplicate key was stored";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), oracle_code::UniqueConstraint);
    }
    run("INSERT INTO 番号表 VALUES (20)");
    ASSERT_TRUE(statements[5]->step());
    EXPECT_EQ(statements[5]->column(0).integerValue(), 2);  // 12 and 20: it ran when stepped
    m_connection->commit();
    EXPECT_EQ(run("SELECT count(*) FROM 番号表"), std::vector<qint64>{10});  // 1 to 8, 12 and 20
    // The lists, NOT IN too, were never kept prepared (the pattern is cut not to find itself).
    EXPECT_EQ(run("SELECT count(*) FROM pg_catalog.pg_prepared_statements WHERE statement LIKE '%I' || 'N ($%'"),
              std::vector<qint64>{0});
}

} // namespace
} // namespace db
