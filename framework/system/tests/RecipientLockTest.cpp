// The recipient-business lock between two workstations on one database, on both
// engines: the first to open a recipient's task records the lock; a second workstation
// is warned with the holder's name, machine and access time and may go on; the holder
// opening again is refused silently; a release removes only the releaser's own row; a
// lock whose session has ended (logout, a terminated server backend, a process that is
// gone) is taken over silently; the lock is off when the server information says so.

#include "SystemTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/postgres/PostgresServer.h"
#include "platform/db/sqlite/SessionRegistry.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>

#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using systemtest::count;
using systemtest::scalar;
using systemtest::Workstation;

// lockRow() repeats these three numbers and the recipient ID as literals in its SQL, so a change
// here has to be made there as well, or the row is no longer found.
constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kTask = 3;
const QString kRecipient = QStringLiteral("0000000042");
const QString kMachineA = QStringLiteral("CARE\\WS-A");
const QString kMachineB = QStringLiteral("CARE\\WS-B");

// Each test runs once per engine, with the engine kind as its parameter. The host has a connection
// of its own, on which the tests look at the tables, and it collects the messages of all its
// workstations. Each workstation is a session of its own, so two of them in one test compete for
// the lock as two programs would.
class RecipientLockTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so nothing below runs against an engine that is not
        // there, and the test body is not entered either.
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // 101 and 102 are the users the tests pass to lock(). The warning shows the value of 名前
        // (山田花子), not the ユーザー名 (yamada), so the two are given different values.
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (101, 'yamada', '山田花子')"));
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (102, 'suzuki', '鈴木一郎')"));
        setLockLevel(QStringLiteral("1"));
    }

    // The old row goes first because SetUp has already written one. Call this before
    // workstation(), which reads the server information once when it builds a station; a later
    // change would not reach that station. A null level is written as an empty string, the state
    // in which the lock is off.
    void setLockLevel(const QString& level)
    {
        host->run(QStringLiteral("delete from GROUPWARE.SCサーバー情報"));
        host->run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (自サーバー名, 排他制御レベル) values ('srv', '%1')")
                      .arg(level));
    }

    std::unique_ptr<Workstation> workstation(const QString& machine,
                                             const QString& clientIdentifier = QStringLiteral("tessivane"))
    {
        auto station = std::make_unique<Workstation>(*host, machine, clientIdentifier);
        // The lock depends on the loaded server information, so it has to be read before the first
        // lock(). This is EXPECT and not ASSERT because gtest's fatal assertions need a function
        // returning void.
        EXPECT_TRUE(station->ctrl().ServerInfo()->LoadFromDB());
        return station;
    }

    // True means the user may go on without a warning. False has two meanings that only shown()
    // tells apart: with a new message another session holds the recipient, without one the
    // caller's own session already does.
    bool lock(Workstation& station, int user) { return station.ctrl().LockRiyosyaGyomu(kGroup, kProject, kTask, user, kRecipient); }
    void unlock(Workstation& station, int user) { station.ctrl().UnlockRiyosyaGyomu(kGroup, kProject, kTask, user, kRecipient); }

    // The lock row of the recipient's task as "user/SID", empty without one.
    QString lockRow()
    {
        // Read on the host's connection, so a lock has to be committed before it appears here.
        // User 101 with SID 7 gives "101/7"; comparing both parts tells a row that was taken over
        // from one that was merely left behind.
        return host->scalar(QStringLiteral("select ユーザーID || '/' || ORA_SID from GROUPWARE.SC利用者業務排他 "
                                           "where 運用グループID = 1 and 運用事業ID = 2 and 運用業務ID = 3 "
                                           "and 利用者ID = '0000000042'"));
    }
    QString rowOf(int user, qint64 sid) { return QStringLiteral("%1/%2").arg(user).arg(sid); }

    // The count runs over the whole test and over all workstations and is not reset, so a second
    // message is checked as 2, not as 1 again.
    std::size_t shown() const { return host->messages().messages().size(); }

    // A save of a recipient on the host's connection, in a transaction of its own.
    bool save(TZVRiyosya& recipient)
    {
        // Both outcomes end the transaction, so a refused save leaves nothing open that the next
        // save or query on this connection would run into.
        host->database().startTransaction();
        const bool saved = recipient.SaveToDB();
        if (saved)
            host->database().commit();
        else
            host->database().rollback();
        return saved;
    }

    // Waits up to half a minute until the session view no longer lists the SID.
    bool waitUntilSessionEnded(qint64 sid)
    {
        // A session can stay listed for a moment after its client or backend has gone. Without
        // this wait the next lock() could still find the holder alive and warn, and the test would
        // fail at random. Callers assert the result, since false means the time ran out.
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (host->scalar(QStringLiteral("select count(*) from SYS.V_$SESSION where SID = %1").arg(sid)) ==
                QStringLiteral("0"))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // A pointer, because the engine is known only in SetUp. The workstations are locals of the
    // test bodies and so go away before the host they were built from.
    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(RecipientLockTest, ASecondWorkstationIsWarnedWithTheHoldersNameMachineAndTime)
{
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);

    EXPECT_TRUE(lock(*a, 101));
    EXPECT_EQ(lockRow(), rowOf(101, a->sid()));
    EXPECT_EQ(shown(), 0u);

    // The time is taken from the stored row before the second workstation tries, so the expected
    // text does not depend on the clock. No condition is needed, as this is the only lock row.
    const QString accessTime = host->scalar(
        QStringLiteral("select to_char(アクセス日時, 'YYYY/MM/DD HH24:MI:SS') from GROUPWARE.SC利用者業務排他"));
    EXPECT_FALSE(lock(*b, 102));
    ASSERT_EQ(shown(), 1u);
    const ui::Message& warning = host->messages().lastMessage();
    EXPECT_EQ(warning.kind, ui::MessageKind::Warning);
    const QStringList expected{
        QStringLiteral("山田花子さんが選択された利用者の当該運用業務にアクセス中です。"),
        QString(),
        QStringLiteral("コンピュータ名: CARE\\WS-A"),
        QStringLiteral("アクセス日時: ") + accessTime,
        QString(),
        QStringLiteral("※警告メッセージのみの表示となります。"),
        QStringLiteral("※本画面はロックされず編集が可能であるため、ご注意ください。"),
    };
    // The split keeps empty parts, so the two blank lines of the message are compared too, as the
    // empty strings in the list.
    EXPECT_EQ(warning.text.split(QLatin1Char('\n')), expected);
    EXPECT_EQ(lockRow(), rowOf(101, a->sid())) << "the warned workstation changes no row";

    // The third outcome beside taken and warned: the same session asking again gets false, but the
    // message count stays at 1.
    EXPECT_FALSE(lock(*a, 101)) << "the holder's own lock is refused";
    EXPECT_EQ(shown(), 1u) << "without a message";
    EXPECT_EQ(lockRow(), rowOf(101, a->sid()));
}

// The lock only warns, so the warned user may go on editing the recipient; the holder
// saves first and the warned user's save, of a copy loaded before that, is refused
// instead of undoing the holder's change.
TEST_P(RecipientLockTest, AUserWhoGoesOnAfterTheWarningCannotUndoTheHoldersSave)
{
    TZVRiyosya stored;
    stored.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    stored.PersonName()->SetSei(QStringLiteral("山本"));
    stored.Address()->SetAddress1(QStringLiteral("東京都"));
    ASSERT_TRUE(save(stored));

    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    ASSERT_TRUE(lock(*a, 101));
    TZVRiyosya holdersCopy;
    holdersCopy.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    ASSERT_TRUE(holdersCopy.LoadFromDB());
    EXPECT_FALSE(lock(*b, 102));
    ASSERT_EQ(shown(), 1u) << "warned";
    // This copy has to be loaded before the holder saves below; that is what makes it stale when
    // it is saved in its turn.
    TZVRiyosya warnedCopy;
    warnedCopy.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    ASSERT_TRUE(warnedCopy.LoadFromDB());

    holdersCopy.PersonName()->SetSei(QStringLiteral("山田"));
    ASSERT_TRUE(save(holdersCopy));
    // The warned user changes a different field from the holder. The refusal therefore covers the
    // record as a whole, not just two edits of the same field.
    warnedCopy.Address()->SetAddress1(QStringLiteral("大阪府"));
    EXPECT_FALSE(save(warnedCopy));
    // One message is the lock warning, the second comes from the refused save.
    ASSERT_EQ(shown(), 2u);
    EXPECT_EQ(host->messages().lastMessage().text, TZXRecordGuard::ChangedMessage);
    // The holder's new name stands beside the address first stored. Had the stale copy been
    // written in full, this would read 山本/大阪府 and the holder's change would be lost.
    EXPECT_EQ(host->scalar(QStringLiteral("select 氏名姓 || '/' || 住所１ from BASIC.要介護者マスタ")),
              QStringLiteral("山田/東京都"));
}

TEST_P(RecipientLockTest, AReleaseRemovesOnlyTheReleasersOwnRow)
{
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    ASSERT_TRUE(lock(*a, 101));

    // This station holds nothing yet. Its release must leave the row of the other user and session
    // alone, and the release by the holder then removes it.
    unlock(*b, 102);
    EXPECT_EQ(lockRow(), rowOf(101, a->sid()));
    unlock(*a, 101);
    EXPECT_EQ(lockRow(), QString());

    EXPECT_TRUE(lock(*b, 102)) << "after the release the recipient is free";
    EXPECT_EQ(lockRow(), rowOf(102, b->sid()));
    EXPECT_EQ(shown(), 0u);
}

TEST_P(RecipientLockTest, ALockOfALoggedOutSessionIsTakenOverSilently)
{
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    ASSERT_TRUE(lock(*a, 101));
    // The SID is kept before the logout, because it is needed afterwards to watch the session
    // disappear.
    const qint64 sidA = a->sid();
    a->logout();
    ASSERT_TRUE(waitUntilSessionEnded(sidA));

    EXPECT_TRUE(lock(*b, 102));
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(lockRow(), rowOf(102, b->sid()));
    // The takeover replaces the dead session's row; a count of 2 would mean the old one was left
    // beside the new.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SC利用者業務排他")), QStringLiteral("1"));
}

// The holder is another program that ends without closing its connection, as a crash
// does: its lock must not hold up a workstation that was already connected.
TEST_P(RecipientLockTest, ALockOfAProcessThatIsGoneIsTakenOverSilently)
{
    // Connected before the holder even exists, so the takeover cannot depend on some tidying done
    // when a workstation connects.
    auto b = workstation(kMachineB);
    // Prepared in the parent so that the child has little left to do. The database already exists,
    // hence no creation; the identity is only a placeholder until the child sets its own.
    const db::ConnectionParameters holderParameters = [&] {
        db::ConnectionParameters parameters = host->parameters();
        parameters.createIfMissing = false;
        parameters.identity = db::SessionIdentity::ofThisProcess();  // taken again in the child
        return parameters;
    }();

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Failure is the default: an exception or a refused lock leaves 1, and only a lock that
        // was granted turns it into 0.
        int status = 1;
        try {
            db::ConnectionParameters parameters = holderParameters;
            // After the fork the process ID is a different one. With the parent's identity the
            // lock would seem to belong to a program that is still running.
            parameters.identity = db::SessionIdentity::ofThisProcess();
            // Allocated with new and never deleted, so that no destructor closes the connection.
            // The _exit at the end likewise runs no destructors or exit handlers, which also keeps
            // the child from cleaning up the connections and test state it inherited from the
            // parent.
            auto* database = new db::Database(QStringLiteral("TESSIVANE"), parameters);  // never closed
            database->open();
            database->setClientIdentifier(QStringLiteral("tessivane"));
            auto* query = new db::Query(*database);
            auto* ctrl = new TZXSystemCtrl();
            ctrl->SetConnection({database, query});
            ctrl->SetWorkstation({parameters.identity.processId, parameters.identity.machine});
            // The server information comes first, as in workstation(), because the lock is decided
            // by it.
            if (ctrl->ServerInfo()->LoadFromDB() && ctrl->LockRiyosyaGyomu(kGroup, kProject, kTask, 101, kRecipient))
                status = 0;
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    // Waiting also reaps the child, so its process ID does not linger as that of a zombie.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder could not take the lock";
    const QString holderRow = lockRow();
    ASSERT_TRUE(holderRow.startsWith(QStringLiteral("101/")));
    // The child reports nothing but its exit status, so its SID is taken from the lock row:
    // "101/57" yields 57.
    ASSERT_TRUE(waitUntilSessionEnded(holderRow.section(QLatin1Char('/'), 1).toLongLong()));

    EXPECT_TRUE(lock(*b, 102));
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(lockRow(), rowOf(102, b->sid()));
}

// The client identifier is the only difference from an ordinary holder. The second workstation
// gets the lock without a warning although the first is still connected.
TEST_P(RecipientLockTest, ASessionNamedOpenNeverHoldsALock)
{
    auto a = workstation(kMachineA, QStringLiteral("OPEN"));
    auto b = workstation(kMachineB);
    EXPECT_TRUE(lock(*a, 101));
    EXPECT_TRUE(lock(*b, 102));
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(lockRow(), rowOf(102, b->sid()));
}

TEST_P(RecipientLockTest, WithTheLockSwitchedOffNothingIsReadOrWritten)
{
    setLockLevel(QString());
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    // Counted after workstation() has read the server information, so that from here on even a
    // single query by this station would show as a difference.
    const qint64 before = a->database().executedStatements();
    EXPECT_TRUE(lock(*a, 101));
    EXPECT_TRUE(lock(*b, 102));
    unlock(*a, 101);
    EXPECT_EQ(a->database().executedStatements(), before);
    EXPECT_EQ(lockRow(), QString());
    EXPECT_EQ(shown(), 0u);
}

// Server information that could not be read is not "the lock is off": the load fails
// (its error shown) instead of answering with every setting empty.
TEST_P(RecipientLockTest, ServerInformationThatCouldNotBeReadDoesNotLoad)
{
    // Built directly, since workstation() would already have loaded the server information.
    Workstation a(*host, kMachineA);
    {
        // The inner block removes the injector before the second load, which has to succeed on the
        // same connection. The check of fired() makes sure that the failure came from the injected
        // fault and not from something else.
        db::testing::FaultInjector fault(a.database(), 1);
        EXPECT_FALSE(a.ctrl().ServerInfo()->LoadFromDB());
        EXPECT_TRUE(fault.fired());
    }
    ASSERT_TRUE(a.ctrl().ServerInfo()->LoadFromDB());
    EXPECT_EQ(a.ctrl().ServerInfo()->LockLevel()->Text(), QStringLiteral("1"));
}

TEST_P(RecipientLockTest, WithoutARecipientNothingIsLocked)
{
    auto a = workstation(kMachineA);
    const qint64 before = a->database().executedStatements();
    // Without a recipient the answer is true, so the caller goes on as if the lock were granted,
    // and the database is not touched.
    EXPECT_TRUE(a->ctrl().LockRiyosyaGyomu(kGroup, kProject, kTask, 101, QString()));
    EXPECT_EQ(a->database().executedStatements(), before);
}

TEST_P(RecipientLockTest, ALockTakenInsideTheCallersTransactionEndsWithIt)
{
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    // The lock has to work within a transaction that is already open, neither failing on it nor
    // ending it. Only the commit below makes the row visible to the host and to the other
    // workstation.
    a->database().startTransaction();
    bool locked = false;
    ASSERT_NO_THROW(locked = lock(*a, 101));
    EXPECT_TRUE(locked);
    EXPECT_TRUE(a->database().inTransaction()) << "the caller's transaction stays the caller's";
    a->database().commit();
    EXPECT_EQ(lockRow(), rowOf(101, a->sid()));
    EXPECT_FALSE(lock(*b, 102));
    EXPECT_EQ(shown(), 1u);
}

// A recipient ID with a quote in it is a value like any other.
TEST_P(RecipientLockTest, TheRecipientIDIsAValueNotStatementText)
{
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    // Pasted into a statement between quotes, this would read 利用者ID = '1' or '1'='1' and match
    // every row, so the second workstation would run into a lock on a different recipient.
    const QString odd = QStringLiteral("1' or '1'='1");
    EXPECT_TRUE(a->ctrl().LockRiyosyaGyomu(kGroup, kProject, kTask, 101, odd));
    EXPECT_TRUE(lock(*b, 102)) << "another recipient is not held by the odd one";
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SC利用者業務排他")), QStringLiteral("2"));
    EXPECT_EQ(shown(), 0u);
}

// A client process may carry a thread after a colon ("1234:5678"); the process part
// alone identifies the program.
class EmbeddedRecipientLockTest : public RecipientLockTest {};

// Embedded engine only, because the test edits the session registry file through a SQLite
// connection of its own.
TEST_P(EmbeddedRecipientLockTest, AClientProcessWithAThreadIsComparedByItsProcess)
{
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    const qint64 sidA = a->sid();
    sqlite3* registry = nullptr;
    // Opened without the create flag, so a wrong path fails here instead of producing an empty
    // registry. The temporary holding the path lives until the call has returned.
    ASSERT_EQ(sqlite3_open_v2(db::sqlite::SessionRegistry::registryPath(host->parameters().database).toUtf8().constData(),
                              &registry, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // A process recorded as 1234 becomes 1234:5678, while the workstation itself still knows only
    // its plain process ID.
    const QByteArray update = QStringLiteral("update sessions set process = process || ':5678' where sid = %1")
                                  .arg(sidA)
                                  .toUtf8();
    EXPECT_EQ(sqlite3_exec(registry, update.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(registry);
    // Makes sure the session view shows the changed value; otherwise the checks below would pass
    // without testing the comparison.
    ASSERT_TRUE(host->scalar(QStringLiteral("select PROCESS from SYS.V_$SESSION where SID = %1").arg(sidA))
                    .endsWith(QStringLiteral(":5678")));

    EXPECT_TRUE(lock(*a, 101));
    EXPECT_EQ(lockRow(), rowOf(101, sidA)) << "the own session is found by its process part";
    EXPECT_FALSE(lock(*a, 101));
    EXPECT_EQ(shown(), 0u) << "and its lock is its own";
    EXPECT_FALSE(lock(*b, 102));
    EXPECT_EQ(shown(), 1u);
}

// The holder's server backend is ended by the administrator.
class ServerRecipientLockTest : public RecipientLockTest {};

TEST_P(ServerRecipientLockTest, ALockOfATerminatedBackendIsTakenOverSilently)
{
    auto a = workstation(kMachineA);
    auto b = workstation(kMachineB);
    ASSERT_TRUE(lock(*a, 101));
    const qint64 sidA = a->sid();

    // A separate connection, since the backend to be ended is the one serving the first
    // workstation.
    pg_conn* admin = db::postgres::connectToServer(host->parameters(), host->parameters().database);
    // Here the SID is the process ID of the server backend. The byte array has to outlive the
    // query, as the parameter list only points into it.
    const QByteArray pid = QByteArray::number(sidA);
    const char* values[] = {pid.constData()};
    PGresult* result = PQexecParams(admin, "SELECT pg_catalog.pg_terminate_backend($1::integer)", 1, nullptr, values,
                                    nullptr, nullptr, 0);
    // In text format PostgreSQL sends a boolean as "t" or "f". A refused permission arrives as an
    // error status instead, so the status is checked before the value is read.
    const bool terminated = PQresultStatus(result) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(result, 0, 0)) == "t";
    PQclear(result);
    PQfinish(admin);
    ASSERT_TRUE(terminated) << "the test login may not end another backend";
    // The call above only sends the signal; the backend may take a moment to end.
    ASSERT_TRUE(waitUntilSessionEnded(sidA));

    EXPECT_TRUE(lock(*b, 102));
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(lockRow(), rowOf(102, b->sid()));
}

// The derived fixtures inherit the helpers but not the tests of RecipientLockTest, so the two
// suites below add just their own test, each on the one engine it is written for.
INSTANTIATE_TEST_SUITE_P(Engines, RecipientLockTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedRecipientLockTest, ::testing::Values(db::EngineKind::SQLite),
                         db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Server, ServerRecipientLockTest, ::testing::Values(db::EngineKind::PostgreSQL),
                         db::testing::engineTestName);

} // namespace
