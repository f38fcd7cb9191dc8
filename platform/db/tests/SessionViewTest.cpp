/*
 * Opens connections to one SQLite file in a temporary folder and checks what the session view
 * reports about them. The fixture opens a host connection first, and the tests add others under
 * chosen machine names and process ids, so one test process can pose as several programs. Sessions
 * are read in two ways: through the view by a query on a connection, and straight from the
 * registry file with the SQLite API. Comparing the two tells a row that the view hides from one
 * that was deleted. Two further tests cover the column listing and the check for ended processes.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/LocalProcess.h"
#include "platform/db/sqlite/SessionRegistry.h"
#include "platform/db/tests/TestDatabases.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace db {
namespace {

// The session view lists the open connections of every program on the file.
class SessionViewTest : public ::testing::Test {
protected:
    // The host creates the file and opens before any other connection, so its row has the lowest
    // sid. The tests rely on this when they take index 0 as the host.
    SessionViewTest()
    {
        ConnectionParameters parameters = ConnectionParameters::sqliteFile(path());
        parameters.createIfMissing = true;
        host = testing::makeDatabase(parameters);
        host->open();
    }

    QString path() const { return folder.filePath(QStringLiteral("tessivane.db")); }

    // The given machine and process id replace the connection's own identity, so the session
    // appears to belong to another program. createIfMissing is not set, because the host has
    // already created the file.
    std::unique_ptr<Database> connectAs(const QString& machine, qint64 processId)
    {
        ConnectionParameters parameters = ConnectionParameters::sqliteFile(path());
        parameters.identity.machine = machine;
        parameters.identity.processId = processId;
        auto database = testing::makeDatabase(parameters);
        database->open();
        return database;
    }

    // The members stand in the order of the first six selected columns, because sessions() fills
    // the struct by position.
    struct SessionRow {
        qint64 sid;
        qint64 serial;
        QString type;
        QString clientIdentifier;
        QString process;
        QString machine;
    };

    // Reads the view through the given connection, so a test can choose whose eyes it looks
    // through. Ordering by SID keeps the row indexes stable, and a view without rows gives an
    // empty vector.
    std::vector<SessionRow> sessions(Database& database)
    {
        Query query(database);
        query.setSql(QStringLiteral(
            "select SID, SERIAL#, TYPE, CLIENT_IDENTIFIER, PROCESS, MACHINE, LOGON_TIME"
            " from SYS.V_$SESSION order by SID"));
        query.open();
        std::vector<SessionRow> rows;
        for (; !query.eof(); query.next()) {
            // LOGON_TIME is only checked for being a date and is not kept in the row.
            EXPECT_TRUE(query.field(QStringLiteral("LOGON_TIME")).isDate());
            rows.push_back({query.field(0).asInteger(), query.field(1).asInteger(), query.field(2).asText(),
                            query.field(3).asText(), query.field(4).asText(), query.field(5).asText()});
        }
        return rows;
    }

    // A process id no process can have.
    static qint64 deadProcessId()
    {
        // Linux gives out process ids below pid_max, so one more than it is never in use: 32768
        // gives 32769. Where the file cannot be opened, 1 << 30 stands in.
        QFile maximum(QStringLiteral("/proc/sys/kernel/pid_max"));
        if (!maximum.open(QIODevice::ReadOnly))
            return 1 << 30;
        return maximum.readAll().trimmed().toLongLong() + 1;
    }

    // Writes a row into the registry beside the database file, as a program
    // that ended without closing leaves it.
    void addRegistryRow(const QString& process, const QString& machine, const QString& clientIdentifier)
    {
        sqlite3* registry = nullptr;
        // Opened without SQLITE_OPEN_CREATE, so the registry must already exist, which the host's
        // opening sees to. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(sqlite3_open_v2(sqlite::SessionRegistry::registryPath(path()).toUtf8().constData(), &registry,
                                  SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        // No sid is given. The tests expect a row added later to sort after the earlier ones.
        ASSERT_EQ(sqlite3_prepare_v2(registry,
                                     "insert into sessions (serial, process, machine, client_identifier, logon_time)"
                                     " values (1, ?1, ?2, ?3, 40000)",
                                     -1, &insert, nullptr),
                  SQLITE_OK);
        const QByteArray values[] = {process.toUtf8(), machine.toUtf8(), clientIdentifier.toUtf8()};
        // SQLite numbers parameters from 1, the array from 0. SQLITE_TRANSIENT makes SQLite copy
        // each text while binding.
        for (int index = 0; index < 3; ++index)
            sqlite3_bind_text(insert, index + 1, values[index].constData(), -1, SQLITE_TRANSIENT);
        // No transaction is open on this handle, so the row is committed by this step and other
        // connections can see it.
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
        sqlite3_close(registry);
    }

    // The client identifiers of the registry's rows, as stored, whether or not
    // the view lists them.
    QStringList registryIdentifiers()
    {
        QStringList identifiers;
        sqlite3* registry = nullptr;
        // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(sqlite3_open_v2(sqlite::SessionRegistry::registryPath(path()).toUtf8().constData(), &registry,
                                  SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        // A stored null comes back as empty text, which compares equal to the QString() in the
        // expected lists.
        EXPECT_EQ(sqlite3_prepare_v2(registry, "select coalesce(client_identifier, '') from sessions order by sid", -1,
                                     &select, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(select) == SQLITE_ROW)
            identifiers << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
        sqlite3_close(registry);
        return identifiers;
    }

    // Declared before host and therefore destroyed after it: the connection is gone before the
    // folder is removed.
    QTemporaryDir folder;
    std::unique_ptr<Database> host;
};

TEST_F(SessionViewTest, EveryConnectionIsListedWithItsClientIdentifier)
{
    // Same machine and process id as the host, so the two rows differ by sid and client identifier
    // and not by program.
    auto log = connectAs(SessionIdentity::ofThisProcess().machine, QCoreApplication::applicationPid());
    host->setClientIdentifier(QStringLiteral("ユーザー1"));

    const std::vector<SessionRow> rows = sessions(*host);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].sid, rows[1].sid);
    for (const SessionRow& row : rows) {
        EXPECT_EQ(row.type, QStringLiteral("USER"));
        EXPECT_EQ(row.process, QString::number(QCoreApplication::applicationPid()));
        EXPECT_EQ(row.machine, SessionIdentity::ofThisProcess().machine);
        EXPECT_GT(row.serial, 0);
    }
    EXPECT_EQ(rows[0].clientIdentifier, QStringLiteral("ユーザー1"));
    EXPECT_EQ(rows[1].clientIdentifier, QString());

    // Each call must change the row of its own connection alone. An empty identifier clears the
    // earlier one, and the result is read through the other connection this time.
    log->setClientIdentifier(QStringLiteral("OPEN"));
    host->setClientIdentifier(QString());
    const std::vector<SessionRow> changed = sessions(*log);
    EXPECT_EQ(changed[0].clientIdentifier, QString());
    EXPECT_EQ(changed[1].clientIdentifier, QStringLiteral("OPEN"));
}

TEST_F(SessionViewTest, AClosedConnectionLeavesTheView)
{
    auto other = connectAs(QStringLiteral("OFFICE\\PC01"), 4242);
    EXPECT_EQ(sessions(*host).size(), 2u);
    other->close();
    const std::vector<SessionRow> rows = sessions(*host);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].machine, SessionIdentity::ofThisProcess().machine);
}

TEST_F(SessionViewTest, RowsOfEndedProcessesOfThisMachineAreDroppedWhenAConnectionOpens)
{
    // The crashed row below spells this machine in lower case and carries a suffix after the
    // process id. It must be recognised as a local process all the same.
    const QString thisMachine = SessionIdentity::ofThisProcess().machine;
    // A crashed program of this machine, and one of another machine whose
    // processes cannot be seen from here, left their rows.
    addRegistryRow(QString::number(deadProcessId()) + QStringLiteral(":1234"), thisMachine.toLower(),
                   QStringLiteral("crashed"));
    // The same dead process id under another machine name must survive, so the id alone does not
    // decide.
    addRegistryRow(QString::number(deadProcessId()), QStringLiteral("OFFICE\\PC99"), QStringLiteral("remote"));
    ASSERT_EQ(registryIdentifiers(), (QStringList{QString(), QStringLiteral("crashed"), QStringLiteral("remote")}));
    // The ended process has no session any more even before its row is dropped.
    const std::vector<SessionRow> before = sessions(*host);
    // The registry holds three rows but the view shows two: the crashed one is filtered out on
    // reading while it is still stored.
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[1].clientIdentifier, QStringLiteral("remote"));

    auto next = connectAs(thisMachine, QCoreApplication::applicationPid());
    // Opening the connection deleted the crashed row and added its own at the end, still without
    // an identifier.
    EXPECT_EQ(registryIdentifiers(), (QStringList{QString(), QStringLiteral("remote"), QString()}));
    const std::vector<SessionRow> rows = sessions(*next);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].machine, thisMachine);  // this program's host connection
    EXPECT_EQ(rows[1].clientIdentifier, QStringLiteral("remote"));
    EXPECT_EQ(rows[2].machine, thisMachine);  // the new connection
}

TEST_F(SessionViewTest, AConnectionOpensWhileAnotherHoldsAWriteTransaction)
{
    testing::runStatements(*host, {"create table t (n number)"});
    host->startTransaction();
    testing::runStatements(*host, {"insert into t values (1)"});
    ConnectionParameters impatient = ConnectionParameters::sqliteFile(path());
    // With no waiting allowed, needing the lock that the host holds would fail at once instead of
    // being hidden by a delay.
    impatient.busyTimeoutMs = 0;
    auto log = testing::makeDatabase(impatient);
    EXPECT_NO_THROW(log->open());
    EXPECT_NO_THROW(log->setClientIdentifier(QStringLiteral("log")));
    host->setClientIdentifier(QStringLiteral("host"));  // at once, outside the transaction
    EXPECT_EQ(sessions(*log).size(), 2u);
    host->rollback();
    // The rollback takes back the inserted row but not the identifier set during the transaction.
    EXPECT_EQ(sessions(*log)[0].clientIdentifier, QStringLiteral("host"));
}

TEST_F(SessionViewTest, ColumnsOfTablesAreListedWithTheirLengths)
{
    testing::runStatements(*host, {
        "create table BASIC.職員マスタ (職員ＣＤ number(10) not null, 氏名 varchar2(40 char), 入職日 date, 備考 clob)",
    });
    Query query(*host);
    query.setSql(QStringLiteral("select COLUMN_NAME, DATA_LENGTH, NULLABLE, DATA_TYPE from sys.all_tab_columns"
                                " where owner = :Owner and table_name = :TableName order by COLUMN_ID"));
    query.parameter(QStringLiteral("Owner")).setText(QStringLiteral("BASIC"));
    query.parameter(QStringLiteral("TableName")).setText(QStringLiteral("職員マスタ"));
    query.open();
    ASSERT_EQ(query.recordCount(), 4);
    EXPECT_EQ(query.field(0).asText(), QStringLiteral("職員ＣＤ"));
    // DATA_LENGTH of a number column is 22, not its declared precision of 10.
    EXPECT_EQ(query.field(1).asInteger(), 22);
    EXPECT_EQ(query.field(2).asText(), QStringLiteral("N"));
    query.next();
    // For varchar2(40 char) the length is the declared count of characters.
    EXPECT_EQ(query.field(1).asInteger(), 40);
    EXPECT_EQ(query.field(2).asText(), QStringLiteral("Y"));
    EXPECT_EQ(query.field(3).asText(), QStringLiteral("VARCHAR2"));
    query.next();
    EXPECT_EQ(query.field(1).asInteger(), 7);
    query.next();
    EXPECT_EQ(query.field(3).asText(), QStringLiteral("CLOB"));
}

} // namespace
} // namespace db

namespace db {
namespace {

// A running process id is not proof enough: the process must also have been running when the
// session was registered.
TEST(LocalProcessTest, AProcessIdTakenAgainAfterTheRegistrationCountsAsEnded)
{
    const qint64 self = QCoreApplication::applicationPid();
    EXPECT_FALSE(sqlite::hasLocalProcessEnded(self, rtl::now()));
    // Without a registration time there is nothing to compare, and the running process counts as
    // alive.
    EXPECT_FALSE(sqlite::hasLocalProcessEnded(self, std::nullopt));
    // Registered long before this process started: the id belonged to another.
    EXPECT_TRUE(sqlite::hasLocalProcessEnded(self, rtl::encodeDate(2000, 1, 1)));
}

} // namespace
} // namespace db
