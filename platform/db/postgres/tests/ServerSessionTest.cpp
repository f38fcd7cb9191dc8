/*
 * Runs several client connections in one process against a live PostgreSQL server and checks how
 * locks, session rows and connection failures reach the callers of the database layer. The fixture
 * seeds a few tables, opens extra connections that claim other machines and process numbers, and
 * repeats the queries an application uses to take numbers and find lock holders. A separate libpq
 * connection watches the server's activity list, so a test can wait for a real server state
 * instead of sleeping for a guessed time. A second fixture starts from the parameters of a working
 * server, changes one thing, and looks at the error that opening then gives.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/postgres/PostgresServer.h"
#include "platform/testing/EngineDatabases.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Several workstations on one server: row locks held until commit, the
// session view with every session, lock rows of ended sessions, and servers
// that cannot be reached.

namespace db {
namespace {

// The server's own view of its sessions, read beside the connections under test.
class Observer {
public:
    // Connects straight through libpq to the database under test, so what is observed does not
    // pass through the Database class being tested.
    Observer(const ConnectionParameters& parameters)
        : m_connection(postgres::connectToServer(parameters, parameters.database))
    {
    }
    ~Observer() { PQfinish(m_connection); }

    // Waits (up to half a minute) until the server answers true to the
    // query, whose $1 is a client identifier; false when it never does.
    bool waitUntil(const char* query, const QString& clientIdentifier)
    {
        // The bytes must stay in a named variable, because the values array holds only a pointer
        // into them while the queries run.
        const QByteArray name = clientIdentifier.toUtf8();
        const char* values[] = {name.constData()};
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            // The null type list lets the server infer the type of $1, and the final 0 asks for
            // results as text, so a boolean comes back as "t" or "f".
            PGresult* result = PQexecParams(m_connection, query, 1, nullptr, values, nullptr, nullptr, 0);
            const bool answered = PQresultStatus(result) == PGRES_TUPLES_OK;
            EXPECT_TRUE(answered) << PQerrorMessage(m_connection);
            // The value is read only after the status check, since a failed result has no row 0 to
            // read.
            const bool found = answered && QByteArray(PQgetvalue(result, 0, 0)) == "t";
            PQclear(result);
            // A failed query ends the wait at once. Repeating it for the full thirty seconds would
            // only add the same failure again and again.
            if (found || !answered)
                return found;
            QThread::msleep(20);
        }
        return false;
    }

    bool waitUntilWaitingForALock(const QString& clientIdentifier)
    {
        // The layer's client identifier is looked up as the connection's application_name. A
        // wait_event_type of 'Lock' means the session is blocked on a lock right now, so a true
        // answer proves that the statement has reached the server and is held up there.
        return waitUntil("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity"
                         " WHERE application_name = $1 AND wait_event_type = 'Lock')",
                         clientIdentifier);
    }

    // Needed after a session is ended or its connection dropped, because the server removes the
    // session in its own time and may still list it for a moment.
    bool waitUntilGone(const QString& clientIdentifier)
    {
        return waitUntil("SELECT NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity WHERE application_name = $1)",
                         clientIdentifier);
    }

    // Ends the sessions of that client identifier, as an administrator or a
    // restart of the server ends them; false when there is none.
    bool end(const QString& clientIdentifier)
    {
        const QByteArray name = clientIdentifier.toUtf8();
        const char* values[] = {name.constData()};
        PGresult* result = PQexecParams(m_connection,
                                        "SELECT pg_catalog.pg_terminate_backend(pid) FROM pg_catalog.pg_stat_activity"
                                        " WHERE application_name = $1",
                                        1, nullptr, values, nullptr, nullptr, 0);
        // The query gives one row for each matching session, so zero rows means nobody had that
        // identifier. pg_terminate_backend only signals the session and does not wait for its end,
        // so follow this call with waitUntilGone before relying on the session being gone.
        const bool ended = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0;
        PQclear(result);
        return ended;
    }

private:
    PGconn* m_connection;
};

// Each test gets the seeded tables and one connection, database(). Further connections come from
// workstation(), and the static helpers take the connection to use as an argument, so the same
// query can be run from either side of a lock.
class ServerSessionTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be checked
        // here before the database is touched.
        if (IsSkipped())
            return;
        // The tests depend on these rows: lock row 3, the last number 5 (so the next ones are 6
        // and 7), and exactly two users, 5 and 6. The table SC利用者業務排他 starts empty, and the tests
        // that need a lock row insert their own.
        run(database(), {
            "CREATE TABLE BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ NUMBER(5) NOT NULL,"
            " CONSTRAINT BASIC_ＺＸ汎用排他制御_PK PRIMARY KEY (排他制御ＮＯ))",
            "insert into BASIC.ＺＸ汎用排他制御 values (3)",
            "CREATE TABLE GROUPWARE.SC運用排他管理 (運用グループID NUMBER(7) NOT NULL, 管理区分 NUMBER(3) NOT NULL,"
            " CONSTRAINT GROUPWARE_SC運用排他管理_PK PRIMARY KEY (運用グループID, 管理区分))",
            "insert into GROUPWARE.SC運用排他管理 values (3, 1)",
            "CREATE TABLE GROUPWARE.SC運用採番管理 (運用グループID NUMBER(7) NOT NULL, 管理区分 NUMBER(3) NOT NULL,"
            " 日付 DATE NOT NULL, 最終番号 NUMBER(10))",
            "insert into GROUPWARE.SC運用採番管理 values (3, 1, to_date('2021/04/01'), 5)",
            "CREATE TABLE GROUPWARE.SC利用者業務排他 (運用グループID NUMBER(7) NOT NULL, 運用事業ID NUMBER(7) NOT NULL,"
            " 運用業務ID NUMBER(7) NOT NULL, 利用者ID VARCHAR2(15 CHAR) NOT NULL, ユーザーID NUMBER(7),"
            " アクセス日時 DATE, ORA_SID NUMBER(10), ORA_SERIAL# NUMBER(10))",
            "CREATE TABLE GROUPWARE.SUユーザー (ユーザーID NUMBER(7) NOT NULL, 名前 VARCHAR2(40 CHAR))",
            "insert into GROUPWARE.SUユーザー values (5, '山田 花子')",
            "insert into GROUPWARE.SUユーザー values (6, '田中 美咲')",
        });
    }

    static void run(Database& database, std::initializer_list<const char*> statements)
    {
        // The statements run in order on one query object. The first that throws ends the loop,
        // and the exception reaches the caller, which the tests of refused statements rely on.
        Query query(database);
        for (const char* statement : statements) {
            query.setSql(QString::fromUtf8(statement));
            query.execute();
        }
    }

    // A connection of another workstation's program.
    std::unique_ptr<Database> workstation(const QString& machine, qint64 processId, const QString& clientIdentifier)
    {
        // Works on its own copy of the fixture's parameters. All connections really live in this
        // test process; only the machine and process number they report differ, which is what the
        // session view is later searched by.
        ConnectionParameters where = parameters();
        where.identity.machine = machine;
        where.identity.processId = processId;
        auto connection = std::make_unique<Database>(QStringLiteral("TESSIVANE"), where);
        connection->setClientIdentifier(clientIdentifier);
        return connection;
    }

    // The next number of group 3, kind 0 on 2021/04/01, as the numbering
    // takes it inside the caller's transaction.
    static qint64 takeNumber(Database& database)
    {
        // Must be called inside a started transaction, because the row lock taken first is held
        // until commit or rollback. The lock has to come before the read: a caller that read the
        // number first could see 5 while another was writing 6, and both would hand out 6. With
        // the seeded 5, the first call returns 6 and stores it, and the next returns 7.
        Query query(database);
        query.setSql(QStringLiteral("select * from GROUPWARE.SC運用排他管理 where 運用グループID = 3 and 管理区分 = 1 for update"));
        query.open();
        query.setSql(QStringLiteral("select 最終番号 from GROUPWARE.SC運用採番管理 where 運用グループID = 3 and 管理区分 = 1"
                                    " and 日付 between to_date('2021/04/01') and to_date('2021/04/01')"));
        query.open();
        const qint64 number = query.field(0).asInteger() + 1;
        query.setSql(QStringLiteral("update GROUPWARE.SC運用採番管理 set 最終番号 = :最終番号 where 管理区分 = 1"
                                    " and 日付 between to_date('2021/04/01') and to_date('2021/04/01') and 運用グループID = 3"));
        // The new number is stored but not committed here. If the caller rolls back, the old
        // number returns and is given out again.
        query.parameter(QStringLiteral("最終番号")).setInteger(number);
        query.execute();
        return number;
    }

    // Part of the recipient lock: this connection's own session, found by
    // its process and machine among the live sessions.
    static std::pair<qint64, qint64> ownSession(Database& database, qint64 processId, const QString& machine)
    {
        // The connection needs a client identifier other than 'OPEN', or the filter drops its row.
        // The decode keeps the part of PROCESS before a colon: '4242' stays as it is and '4242:17'
        // would become '4242'. The machine is compared in upper case on both sides, so office\pc01
        // matches OFFICE\PC01.
        Query query(database);
        query.setSql(QStringLiteral(
            "select * from SYS.V_$SESSION where (TYPE = 'USER') and (CLIENT_IDENTIFIER is not null)"
            " and (CLIENT_IDENTIFIER <> 'OPEN') and decode(instr(PROCESS, ':'), 0, PROCESS,"
            " substr(PROCESS, 1, instr(PROCESS, ':')-1)) = to_char(%1) and UPPER(MACHINE) = '%2'")
                          .arg(processId)
                          .arg(machine.toUpper()));
        query.open();
        // Exactly one match is expected, as the SID and serial number returned are read from the
        // current row and would be ambiguous with two.
        EXPECT_EQ(query.recordCount(), 1);
        return {query.field(QStringLiteral("SID")).asInteger(), query.field(QStringLiteral("SERIAL#")).asInteger()};
    }

    // The live holder of recipient R in task 3/7/12: its process, machine and name.
    static QStringList liveHolder(Database& database)
    {
        // A lock row counts only if a live session has both its SID and its serial number. The
        // inner join drops the row once that session is gone, so an empty list means no live
        // holder, not that the table has no row.
        Query query(database);
        query.setSql(QStringLiteral(
            "select decode(instr(b.PROCESS, ':'), 0, b.PROCESS, substr(b.PROCESS, 1, instr(b.PROCESS, ':')-1)) PROCESS,"
            " UPPER(b.MACHINE) MACHINE, a.アクセス日時, c.名前 from GROUPWARE.SC利用者業務排他 a, SYS.V_$SESSION b,"
            " GROUPWARE.SUユーザー c where a.運用グループID = 3 and a.運用事業ID = 7 and a.運用業務ID = 12"
            " and a.利用者ID = '0000123********' and a.ORA_SID = b.SID and a.ORA_SERIAL# = b.SERIAL#"
            " and (b.TYPE = 'USER') and (b.CLIENT_IDENTIFIER is not null) and (b.CLIENT_IDENTIFIER <> 'OPEN')"
            " and a.ユーザーID = c.ユーザーID"));
        query.open();
        if (query.eof())
            return {};
        EXPECT_EQ(query.recordCount(), 1);
        EXPECT_TRUE(query.field(QStringLiteral("アクセス日時")).isDate());
        // Field 2 is the access time, checked above only for being a date, so the list goes from 0
        // and 1 to 3, the user's name.
        return {query.field(0).asText(), query.field(1).asText(), query.field(3).asText()};
    }
};

// Runs only on the server: the embedded engine has its own tests of these.
#define SERVER_ONLY()                                                              \
    if (GetParam() != EngineKind::PostgreSQL)                                     \
        GTEST_SKIP() << "the embedded engine's sessions are tested on their own"

// Two connections draw from the same numbering row. If the lock did not hold the second back, it
// could read 5 as well and also return 6; 7 shows that it read after the first commit.
TEST_P(ServerSessionTest, TheSecondForUpdateOnTheNumberingRowWaitsUntilTheFirstCommits)
{
    SERVER_ONLY();
    auto first = workstation(QStringLiteral("OFFICE\\PC01"), 1001, QStringLiteral("first"));
    auto second = workstation(QStringLiteral("OFFICE\\PC02"), 2002, QStringLiteral("second"));
    Observer server(parameters());

    first->startTransaction();
    EXPECT_EQ(takeNumber(*first), 6);

    // Atomic because it is read while the thread may still be running. The plain secondNumber is
    // read only after join, which makes the thread's write visible.
    std::atomic<bool> secondDone{false};
    qint64 secondNumber = 0;
    std::thread other([&] {
        // An exception leaving the thread function would terminate the whole test program, so it
        // is turned into a test failure here.
        try {
            second->startTransaction();
            secondNumber = takeNumber(*second);
            second->commit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        secondDone = true;
    });
    // The server shows the second session waiting for the row lock.
    const bool waited = server.waitUntilWaitingForALock(QStringLiteral("second"));
    const bool doneWhileLocked = secondDone.load();
    // The commit must come before the join: the second connection waits for this lock, so joining
    // first would block both for good. The flag above is read before the commit for the same
    // reason of order, since afterwards the second may finish at any moment.
    first->commit();
    other.join();

    EXPECT_TRUE(waited);
    EXPECT_FALSE(doneWhileLocked);
    EXPECT_EQ(secondNumber, 7);  // it read what the first committed
}

TEST_P(ServerSessionTest, ALockedRowIsRefusedAtOnceWithNowait)
{
    SERVER_ONLY();
    auto other = workstation(QStringLiteral("OFFICE\\PC02"), 2002, QStringLiteral("other"));
    // The transaction keeps the row locked while the other connection tries for it.
    database().startTransaction();
    run(database(), {"select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 3 for update"});
    try {
        run(*other, {"select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 3 for update nowait"});
        FAIL() << "the locked row was granted";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), 54) << error.what();
    }
    // Once the lock is released the same statement succeeds, which shows that the refusal came
    // from the lock and not from the statement itself.
    database().rollback();
    EXPECT_NO_THROW(run(*other, {"select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 3 for update nowait"}));
}

// The server refuses a lock inside a read transaction as the layer refuses a write there.
TEST_P(ServerSessionTest, AForUpdateInsideAReadTransactionIsRefusedAsAWrite)
{
    SERVER_ONLY();
    const ReadTransaction reads(database());
    // Without a started read transaction the lock below would be judged under other conditions, so
    // the test stops here if it did not start.
    ASSERT_TRUE(reads.started());
    try {
        run(database(), {"select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 3 for update"});
        FAIL() << "the lock was granted";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), oracle_code::ReadOnlyTransaction) << error.what();
    }
}

TEST_P(ServerSessionTest, TheSessionViewShowsEverySessionWithItsClientIdentifier)
{
    SERVER_ONLY();
    database().setClientIdentifier(QStringLiteral("ユーザー1"));
    auto other = workstation(QStringLiteral("OFFICE\\PC02"), 4242, QStringLiteral("OPEN"));
    // Nothing else runs on this connection before the view is read, so it is opened explicitly;
    // without a session it would have no row there.
    other->open();

    Query query(database());
    query.setSql(QStringLiteral("select SID, SERIAL#, TYPE, CLIENT_IDENTIFIER, PROCESS, MACHINE, LOGON_TIME"
                                " from SYS.V_$SESSION where CLIENT_IDENTIFIER is not null order by CLIENT_IDENTIFIER"));
    query.open();
    // The two rows are this connection and the other one. The fatal check protects the field reads
    // below, and the order by puts 'OPEN' ahead of 'ユーザー1', which fixes which row is read first.
    ASSERT_EQ(query.recordCount(), 2);
    const qint64 firstSid = query.field(0).asInteger();
    EXPECT_EQ(query.field(2).asText(), QStringLiteral("USER"));
    EXPECT_EQ(query.field(3).asText(), QStringLiteral("OPEN"));
    EXPECT_EQ(query.field(4).asText(), QStringLiteral("4242"));
    EXPECT_EQ(query.field(5).asText(), QStringLiteral("OFFICE\\PC02"));
    EXPECT_GT(query.field(1).asInteger(), 0);
    EXPECT_TRUE(query.field(6).isDate());
    query.next();
    EXPECT_NE(query.field(0).asInteger(), firstSid);
    EXPECT_EQ(query.field(3).asText(), QStringLiteral("ユーザー1"));
    // The fixture's connection reports the real process number and machine of this program, while
    // the other one reports the values given to workstation().
    EXPECT_EQ(query.field(4).asText(), QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(query.field(5).asText(), SessionIdentity::ofThisProcess().machine);

    // The identifier changes for every reader at once.
    other->setClientIdentifier(QStringLiteral("職員0015"));
    query.setSql(QStringLiteral("select count(*) from SYS.V_$SESSION where CLIENT_IDENTIFIER = '職員0015'"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

TEST_P(ServerSessionTest, ALockRowOfASessionThatHasEndedReadsAsStale)
{
    SERVER_ONLY();
    // Written in lower case on purpose of the check below, where the holder is expected as
    // OFFICE\PC01 after the query's UPPER.
    const QString machine = QStringLiteral("office\\pc01");
    auto holder = workstation(machine, 4242, QStringLiteral("A"));
    auto other = workstation(QStringLiteral("OFFICE\\PC02"), 2002, QStringLiteral("B"));

    // A takes the lock of recipient R in task 3/7/12 for its session.
    holder->startTransaction();
    run(*holder, {"select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 3 for update"});
    const auto [sid, serial] = ownSession(*holder, 4242, machine);
    Query insert(*holder);
    insert.setSql(QStringLiteral(
        "insert into GROUPWARE.SC利用者業務排他 (運用グループID, 運用事業ID, 運用業務ID, 利用者ID, ユーザーID, アクセス日時,"
        " ORA_SID, ORA_SERIAL#) values (3, 7, 12, '0000123********', 5, SYSDATE, :ORA_SID, :ORA_SERIAL#)"));
    insert.parameter(QStringLiteral("ORA_SID")).setInteger(sid);
    insert.parameter(QStringLiteral("ORA_SERIAL#")).setInteger(serial);
    insert.execute();
    // The lock row must be committed before the other connection can see it.
    holder->commit();

    // B sees A as the live holder, with A's process, machine and name.
    EXPECT_EQ(liveHolder(*other),
              (QStringList{QStringLiteral("4242"), QStringLiteral("OFFICE\\PC01"), QStringLiteral("山田 花子")}));

    // A's program ends; its lock row stays behind.
    holder.reset();
    Observer server(parameters());
    ASSERT_TRUE(server.waitUntilGone(QStringLiteral("A")));
    EXPECT_EQ(liveHolder(*other), QStringList());
    Query rows(*other);
    rows.setSql(QStringLiteral("select count(*) from GROUPWARE.SC利用者業務排他"));
    rows.open();
    // The row is still in the table, so the empty result above came from the join with the live
    // sessions and not from a deleted row.
    EXPECT_EQ(rows.field(0).asInteger(), 1);
}

TEST_P(ServerSessionTest, ALockRowOfAnEarlierSessionWithTheSameSidReadsAsStale)
{
    SERVER_ONLY();
    // ownSession finds only sessions with a client identifier, so it has to be set first.
    database().setClientIdentifier(QStringLiteral("A"));
    const auto [sid, serial] = ownSession(database(), QCoreApplication::applicationPid(),
                                          SessionIdentity::ofThisProcess().machine);
    Query insert(database());
    insert.setSql(QStringLiteral("insert into GROUPWARE.SC利用者業務排他 values (3, 7, 12, '0000123********', 5, SYSDATE,"
                                 " :ORA_SID, :ORA_SERIAL#)"));
    insert.parameter(QStringLiteral("ORA_SID")).setInteger(sid);
    // The stored SID belongs to a session that is still alive, but the serial number is one too
    // low: a session with serial 812 would leave 811 in the row. All other conditions of
    // liveHolder hold, so only the serial comparison can empty the result.
    insert.parameter(QStringLiteral("ORA_SERIAL#")).setInteger(serial - 1);
    insert.execute();
    EXPECT_EQ(liveHolder(database()), QStringList());
}

TEST_P(ServerSessionTest, AConnectionTheServerEndedGivesAnErrorNotACrash)
{
    SERVER_ONLY();
    auto other = workstation(QStringLiteral("OFFICE\\PC02"), 2002, QStringLiteral("ended"));
    other->startTransaction();
    // Left uncommitted, so this third user must vanish with the session.
    run(*other, {"insert into GROUPWARE.SUユーザー values (7, '伊藤')"});
    Observer server(parameters());
    ASSERT_TRUE(server.end(QStringLiteral("ended")));
    // The server ends the session after the signal, so without this wait the next statement might
    // still reach a living session.
    ASSERT_TRUE(server.waitUntilGone(QStringLiteral("ended")));
    try {
        run(*other, {"select * from GROUPWARE.SUユーザー"});
        FAIL() << "a statement ran on an ended connection";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), 3113) << error.what();
        // The error carries a chain of entries: the outer code tells of the lost connection, and
        // the last entry of the lost transaction.
        EXPECT_EQ(error.entries().back().nativeCode, 2091) << error.what();  // its transaction is gone
    }
    // The layer must have dropped its own transaction state together with the connection, and a
    // caller's usual rollback after an error must not throw a second one.
    EXPECT_FALSE(other->inTransaction());
    EXPECT_NO_THROW(other->rollback());
    other->close();  // a new connection works again
    run(*other, {"select * from GROUPWARE.SUユーザー"});
    Query count(*other);
    count.setSql(QStringLiteral("select count(*) from GROUPWARE.SUユーザー"));
    count.open();
    // Only the two seeded users remain, so user 7 was not saved by the ended transaction.
    EXPECT_EQ(count.field(0).asInteger(), 2);
}

TEST_P(ServerSessionTest, TheTablesAreListedByTheirSchemas)
{
    SERVER_ONLY();
    // The expected list is in name order, not in order of creation: SC利用者業務排他 is created after
    // both SC運用 tables but comes before them here.
    EXPECT_EQ(database().tableNames(),
              (QStringList{QStringLiteral("BASIC.ＺＸ汎用排他制御"), QStringLiteral("GROUPWARE.SC利用者業務排他"),
                           QStringLiteral("GROUPWARE.SC運用排他管理"), QStringLiteral("GROUPWARE.SC運用採番管理"),
                           QStringLiteral("GROUPWARE.SUユーザー")}));
}

INSTANTIATE_TEST_SUITE_P(Server, ServerSessionTest, ::testing::Values(EngineKind::PostgreSQL),
                         testing::engineTestName);

// ------------------------------------------------------------------ unreachable servers

class UnreachableServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::optional<ConnectionParameters> server = testing::testServer();
        if (!server)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(EngineKind::PostgreSQL));
        m_server = *server;
    }

    // Opens the database and runs a statement, as a program starts.
    static EngineError failureOf(const ConnectionParameters& parameters)
    {
        // The Database is not opened explicitly; opening the query makes it connect, so the error
        // arrives through the statement.
        Database database(QStringLiteral("TESSIVANE"), parameters);
        Query query(database);
        query.setSql(QStringLiteral("select sysdate from dual"));
        try {
            query.open();
        } catch (const EngineError& error) {
            // A failed attempt must not leave the database marked as open.
            EXPECT_FALSE(database.isOpen());
            return error;
        }
        ADD_FAILURE() << "the database opened";
        // Reached only if the connection unexpectedly worked. The code 0 also fails the callers'
        // comparison with 12154.
        return engineError(0, QString());
    }

    ConnectionParameters m_server;
};

TEST_F(UnreachableServerTest, AServerThatIsDownIsReportedWithTheDatabaseAndTheReason)
{
    // libpq takes a host that is an absolute path as the directory of a Unix socket. An empty
    // temporary directory surely has no socket for port 5999, so the failure does not depend on
    // which ports are free on the machine.
    QTemporaryDir noServerHere;
    ConnectionParameters down = ConnectionParameters::server(noServerHere.path(), 5999, QStringLiteral("tessivane"),
                                                             m_server.user);
    const EngineError error = failureOf(down);
    EXPECT_EQ(error.nativeCode(), 12154) << error.what();
    // Checked fatally because both entries are indexed below: the first names the database, host
    // and port, the second gives the system's reason.
    ASSERT_EQ(error.entries().size(), 2u);
    EXPECT_TRUE(error.entries()[0].message.contains(QStringLiteral("cannot connect to database tessivane on %1:5999")
                                                        .arg(noServerHere.path())))
        << error.what();
    EXPECT_TRUE(error.entries()[1].message.contains(QStringLiteral("No such file or directory"))) << error.what();
}

TEST_F(UnreachableServerTest, ARefusedLoginAndAMissingDatabaseAreReportedWithTheServersReason)
{
    // Only the user is changed, so the server is reached and the refusal is its own. The login
    // name in the message shows that its text is passed on.
    ConnectionParameters stranger = m_server;
    stranger.user = QStringLiteral("no_such_login");
    const EngineError refused = failureOf(stranger);
    EXPECT_EQ(refused.nativeCode(), 12154) << refused.what();
    EXPECT_TRUE(refused.message().contains(QStringLiteral("no_such_login"))) << refused.what();

    ConnectionParameters missing = m_server;
    missing.database = QStringLiteral("tessivane_no_such_database");
    const EngineError absent = failureOf(missing);
    EXPECT_EQ(absent.nativeCode(), 12154) << absent.what();
    EXPECT_TRUE(absent.message().contains(QStringLiteral("tessivane_no_such_database"))) << absent.what();
    // A missing database is an ordinary answer here, false, where opening it gives an error.
    EXPECT_FALSE(postgres::databaseExists(missing));
}

} // namespace
} // namespace db
