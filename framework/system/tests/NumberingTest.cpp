// Numbering per operation group, kind and day: 1, 2, ... on each day and kind, under
// the group's row lock held by the caller's transaction. Concurrent writers, threads on
// the server and processes on one embedded file, each get every number once and the
// numbers stay consecutive; a writer that rolls back gives its number back.

#include "SystemTestSupport.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

namespace {

using systemtest::Workstation;

// Tests take numbers through a Workstation inside a transaction, then compare the returned values
// and the counter rows left in the database. The fixtures differ in what the tables hold at the
// start: lock rows, lock rows plus stored events with a lagging counter, or no lock row. The
// concurrent tests let threads or forked processes write at once, merge what was committed, sort
// it and look for gaps and repeats. The order in a writer is start, take the number, store what
// uses it, then commit or roll back, because a number counts as used only once it is committed.
constexpr int kGroup = 7;
// Adding 1 moves to the next day, so kDay + 3 is 2024/04/13. Some SQL texts below spell out this
// date and group 7 as literals and must change together with the two constants.
const TDateTime kDay = rtl::fromQDate(QDate(2024, 4, 10));

// The numbers a writer committed: ATotal numbers, rolling back every fifth attempt
// (whose number the next attempt must get again).
std::vector<int> writeNumbers(Workstation& station, int total, std::vector<int>* rolledBack = nullptr)
{
    // The loop counts commits, not attempts. For a total of 200 it makes 249 attempts: 49 full
    // rounds of five give 196 commits and 49 rollbacks, and four more commits finish it. The last
    // attempt is therefore a commit, never a rollback.
    std::vector<int> committed;
    for (int attempt = 1; static_cast<int>(committed.size()) < total; ++attempt) {
        station.database().startTransaction();
        // The number has to be taken inside the open transaction, whose lock keeps other writers
        // waiting until the commit or rollback below.
        const int number = station.ctrl().fGetUnyoSaibanNo(0, kGroup, kDay);
        // With a single writer, attempts 1 to 4 commit 1 to 4, attempt 5 gets 5 and rolls it back,
        // and attempt 6 gets 5 again.
        if (attempt % 5 == 0) {
            station.database().rollback();
            if (rolledBack != nullptr)
                rolledBack->push_back(number);
        } else {
            station.database().commit();
            committed.push_back(number);
        }
    }
    return committed;
}

class NumberingTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // A new host is made for each test, so counters and lock rows do not carry over from one
        // test to the next.
        host = systemtest::makeHost(GetParam());
        // GTEST_SKIP returns from this method only. A derived SetUp that calls it must look at
        // IsSkipped() before it goes on.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // The rows the lock is taken on, put in place beforehand so that these tests do not depend
        // on the first number making one. The sections 0 to 4 are not the kinds passed in: kind 0
        // is counted under section 1, and kinds 4 and 9 under section 0.
        for (int kbn = 0; kbn <= 4; ++kbn)
            host->run(QStringLiteral("insert into GROUPWARE.SC運用排他管理 (運用グループID, 管理区分) values (%1, %2)")
                          .arg(kGroup)
                          .arg(kbn));
    }

    // One number taken in a transaction of its own, committed.
    static int takeCommitted(Workstation& station, int kind, TDateTime day)
    {
        station.database().startTransaction();
        const int number = station.ctrl().fGetUnyoSaibanNo(kind, kGroup, day);
        station.database().commit();
        return number;
    }

    // The list is taken by value because sorting reorders it; writers finish in no fixed order.
    // With an expected count of 3, {2, 1, 3} passes, while {1, 2, 2} fails at index 2, where 3 is
    // due.
    static void expectConsecutiveFromOne(std::vector<int> numbers, int expectedCount)
    {
        std::sort(numbers.begin(), numbers.end());
        // The size is checked first because the loop indexes up to expectedCount. A failure leaves
        // this helper only, and the calling test carries on.
        ASSERT_EQ(static_cast<int>(numbers.size()), expectedCount);
        for (int index = 0; index < expectedCount; ++index)
            ASSERT_EQ(numbers[index], index + 1) << "number " << index + 1 << " missing or given twice";
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(NumberingTest, NumbersRestartAtOneOnEachDayAndKind)
{
    Workstation station(*host, QStringLiteral("CARE\\WS-A"));
    EXPECT_EQ(takeCommitted(station, 0, kDay), 1);
    EXPECT_EQ(takeCommitted(station, 0, kDay), 2);
    EXPECT_EQ(takeCommitted(station, 0, kDay + 1), 1) << "the next day starts again";
    // Going back to the earlier day continues its own counter at 3, so the number taken for the
    // next day in between has not reset it.
    EXPECT_EQ(takeCommitted(station, 0, kDay), 3);
    EXPECT_EQ(takeCommitted(station, 1, kDay), 1) << "another kind counts apart";
    EXPECT_EQ(takeCommitted(station, 4, kDay), 1);
    // Kind 9 continues the counter that kind 4 has just started, hence 2 and not 1.
    EXPECT_EQ(takeCommitted(station, 9, kDay), 2) << "every kind outside 0 to 3 shares one counter";
    // No date is needed here, as kinds 4 and 9 were used on one day and share one row. Section 1
    // below has a row for each of two days, so that query names the day.
    EXPECT_EQ(host->scalar(QStringLiteral("select 最終番号 from GROUPWARE.SC運用採番管理 where 管理区分 = 0")),
              QStringLiteral("2"));
    EXPECT_EQ(host->scalar(QStringLiteral("select 最終番号 from GROUPWARE.SC運用採番管理 where 管理区分 = 1 "
                                          "and 日付 = to_date('2024/04/10', 'YYYY/MM/DD')")),
              QStringLiteral("3"));
}

TEST_P(NumberingTest, ARolledBackNumberIsGivenAgain)
{
    Workstation station(*host, QStringLiteral("CARE\\WS-A"));
    EXPECT_EQ(takeCommitted(station, 0, kDay), 1);
    station.database().startTransaction();
    // Number 2 is seen but not kept: the rollback undoes the counter's step, and the next
    // transaction gets 2 again.
    EXPECT_EQ(station.ctrl().fGetUnyoSaibanNo(0, kGroup, kDay), 2);
    station.database().rollback();
    EXPECT_EQ(takeCommitted(station, 0, kDay), 2);
}

TEST_P(NumberingTest, AFailingStatementGivesNoNumber)
{
    // Without the counter table the statement inside the numbering fails. The caller gets 0, which
    // is no valid number since counting starts at 1, and no exception.
    host->run(QStringLiteral("drop table GROUPWARE.SC運用採番管理"));
    Workstation station(*host, QStringLiteral("CARE\\WS-A"));
    station.database().startTransaction();
    EXPECT_EQ(station.ctrl().fGetUnyoSaibanNo(0, kGroup, kDay), 0);
    // The transaction is still open after the failure and has to be ended by the caller;
    // PostgreSQL refuses further statements in it until then.
    station.database().rollback();
    EXPECT_FALSE(host->messages().messages().empty()) << "the failure is reported";
}

// An event record of the group and day stored with the ID, on the connection.
void storeEvent(db::Database& database, TDateTime day, int id)
{
    // Starts and ends no transaction itself. Run on a workstation's connection after its number
    // was taken, the row is committed or rolled back together with that number.
    db::Query insert(database);
    insert.setSql(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID) "
                                 "values (:group, :day, :id)"));
    insert.parameter(QStringLiteral("group")).setInteger(kGroup);
    insert.parameter(QStringLiteral("day")).setDateTime(day);
    insert.parameter(QStringLiteral("id")).setInteger(id);
    insert.execute();
}

// Restored events: IDs 1 to 5 of the day are stored while the counter stands at 2.
class EventNumberingTest : public NumberingTest {
protected:
    void SetUp() override
    {
        NumberingTest::SetUp();
        // The base class may have skipped because the engine is not available, and then there is
        // no database to store events in.
        if (IsSkipped())
            return;
        for (int id = 1; id <= 5; ++id)
            storeEvent(host->database(), kDay, id);
        // Going by this counter alone, the next event would get 3, an ID that is already stored.
        host->run(QStringLiteral("insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) "
                                 "values (7, 1, to_date('2024/04/10', 'YYYY/MM/DD'), 2)"));
    }

    // Takes the number without storing an event, so a later call can tell the counter's progress
    // from that of the stored rows.
    static int takeEventNo(Workstation& station, TDateTime day)
    {
        station.database().startTransaction();
        const int number = station.ctrl().fGetEventNo(kGroup, day);
        station.database().commit();
        return number;
    }
};

TEST_P(EventNumberingTest, ALaggingCounterGoesOnPastTheStoredEventsOfTheDay)
{
    Workstation station(*host, QStringLiteral("CARE\\WS-A"));
    EXPECT_EQ(takeEventNo(station, kDay), 6);
    EXPECT_EQ(host->scalar(QStringLiteral("select 最終番号 from GROUPWARE.SC運用採番管理 where 管理区分 = 1")),
              QStringLiteral("6"))
        << "the counter caught up";
    EXPECT_EQ(takeEventNo(station, kDay), 7) << "the counter, not the stored rows, gives the next one";
    EXPECT_EQ(takeEventNo(station, kDay + 1), 1) << "the next day has no stored event";
    // Only ID 4 is stored on this day, so the result 5 follows the highest ID and not the count of
    // rows, which would give 2.
    storeEvent(host->database(), kDay + 2, 4);
    EXPECT_EQ(takeEventNo(station, kDay + 2), 5) << "a day without a counter starts past its stored events";
    storeEvent(host->database(), kDay + 3, 1);
    // Moves the event just stored on kDay + 3 to group 8. Group 7 then has neither an event nor a
    // counter for that day and starts at 1.
    host->run(QStringLiteral("update GROUPWARE.REイベント記録 set 運用グループID = 8 where イベント日 = "
                             "to_date('2024/04/13', 'YYYY/MM/DD')"));
    EXPECT_EQ(takeEventNo(station, kDay + 3), 1) << "another group's events do not count";
}

// Two workstations, each a program of its own with its own connection, save new events of
// one group and day at once, each numbered and stored in one transaction.
TEST_P(EventNumberingTest, TwoWorkstationsSavingEventsAtOnceNeverShareAnID)
{
    constexpr int kPerWriter = 60;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const QString output = folder.filePath(QStringLiteral("events%1.txt").arg(writer));
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child starts out as failed and turns to 0 only after its file is written. It
            // must leave through _exit, or it would go on running the parent's tests.
            int status = 1;
            try {
                gFuncParam = nullptr;
                // Made after the fork, so that the connection belongs to this process and is not
                // shared with the parent or the other child.
                Workstation station(*host, QStringLiteral("CARE\\WS-%1").arg(writer));
                QStringList lines;
                bool stored = true;
                for (int event = 0; event < kPerWriter && stored; ++event) {
                    station.database().startTransaction();
                    const int id = station.ctrl().fGetEventNo(kGroup, kDay);
                    storeEvent(station.database(), kDay, id);
                    station.database().commit();
                    // An ID of 0 means that numbering failed. The loop then ends, and the status
                    // stays 1.
                    stored = id > 0;
                    lines << QString::number(id);
                }
                // The file object lives inside the try block and is closed at its end, before
                // _exit, which would not run its destructor.
                QFile file(output);
                if (stored && file.open(QIODevice::WriteOnly) && file.write(lines.join(QLatin1Char('\n')).toUtf8()) > 0)
                    status = 0;
            } catch (...) {
            }
            ::_exit(status);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit code has a meaning only when the child ended normally; one killed by a signal
        // counts as failed too.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a workstation failed to store its event";
    }
    std::vector<int> all;
    for (int writer = 0; writer < 2; ++writer) {
        QFile file(folder.filePath(QStringLiteral("events%1.txt").arg(writer)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The lines are joined without a final line break, so the split gives exactly one entry
        // per ID. Text that is no number becomes 0 and fails the comparison below.
        for (const QByteArray& line : file.readAll().split('\n'))
            all.push_back(line.toInt());
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(static_cast<int>(all.size()), 2 * kPerWriter);
    // IDs 1 to 5 were stored beforehand, so the 120 new ones must be 6 to 125 without a gap.
    for (int index = 0; index < 2 * kPerWriter; ++index)
        ASSERT_EQ(all[index], index + 6) << "past the stored events, every ID once";
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")),
              QString::number(5 + 2 * kPerWriter));
}

// Eight workstations of one server number one group, kind and day at once.
class ServerNumberingTest : public NumberingTest {};

TEST_P(ServerNumberingTest, EightConcurrentWritersGetEveryNumberOnce)
{
    constexpr int kWriters = 8;
    constexpr int kPerWriter = 200;
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int writer = 0; writer < kWriters; ++writer)
        stations.push_back(std::make_unique<Workstation>(*host, QStringLiteral("CARE\\WS-%1").arg(writer)));

    // The writers run without the host context, each on its own connection only.
    TFuncParam* const context = gFuncParam;
    // The pointer is shared by the whole process, so it is cleared before the first thread starts
    // and put back only after the last one has joined.
    gFuncParam = nullptr;
    // Both lists get their full size before the threads start. Each thread writes to its own
    // element, so no lock is needed.
    std::vector<std::vector<int>> committed(kWriters);
    std::vector<std::vector<int>> rolledBack(kWriters);
    std::atomic<int> failures{0};
    {
        std::vector<std::thread> threads;
        // The writer index is captured by value because the loop changes it while threads run. The
        // rest is captured by reference and outlives them, since they are joined in this block.
        for (int writer = 0; writer < kWriters; ++writer)
            threads.emplace_back([&, writer] {
                // An exception that left the thread function would end the whole test program, so
                // it is counted here and checked after the join.
                try {
                    committed[writer] = writeNumbers(*stations[writer], kPerWriter, &rolledBack[writer]);
                } catch (...) {
                    ++failures;
                }
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    // Restored before the assertion, which would leave the test early and keep the pointer null.
    gFuncParam = context;
    ASSERT_EQ(failures.load(), 0);

    std::vector<int> all;
    for (const auto& numbers : committed)
        all.insert(all.end(), numbers.begin(), numbers.end());
    expectConsecutiveFromOne(all, kWriters * kPerWriter);
    // Each writer ends with a commit, so a number rolled back on the way is taken again by someone
    // and cannot lie above the 1600 committed.
    for (const auto& numbers : rolledBack)
        for (int number : numbers)
            EXPECT_LE(number, kWriters * kPerWriter) << "a rolled-back number was given again";
    EXPECT_EQ(host->scalar(QStringLiteral("select 最終番号 from GROUPWARE.SC運用採番管理")),
              QString::number(kWriters * kPerWriter));
}

// Two programs number on one embedded database file.
class EmbeddedNumberingTest : public NumberingTest {};

TEST_P(EmbeddedNumberingTest, TwoProcessesOnOneFileGetEveryNumberOnce)
{
    constexpr int kPerWriter = 200;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const QString output = folder.filePath(QStringLiteral("numbers%1.txt").arg(writer));
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            int status = 1;
            try {
                gFuncParam = nullptr;
                Workstation station(*host, QStringLiteral("CARE\\PROC-%1").arg(writer));
                QStringList lines;
                // Each process makes 249 attempts for its 200 numbers; the rolled-back ones are
                // not collected here, and a number lost that way would show as a gap.
                for (int number : writeNumbers(station, kPerWriter))
                    lines << QString::number(number);
                QFile file(output);
                if (file.open(QIODevice::WriteOnly) && file.write(lines.join(QLatin1Char('\n')).toUtf8()) > 0)
                    status = 0;
            } catch (...) {
            }
            ::_exit(status);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    std::vector<int> all;
    for (int writer = 0; writer < 2; ++writer) {
        QFile file(folder.filePath(QStringLiteral("numbers%1.txt").arg(writer)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        EXPECT_EQ(lines.size(), kPerWriter);
        for (const QByteArray& line : lines)
            all.push_back(line.toInt());
    }
    // Two times 200 numbers must be 1 to 400 once the files of both processes are merged.
    expectConsecutiveFromOne(all, 2 * kPerWriter);
}

// A fresh installation: no exclusive-control row exists until the first number is
// taken. Writers, each on its own connection, start together at a barrier and take
// their numbers at once; the first takers race to make the row the lock holds.
class FirstNumbersTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    // The size of the run: TESSIVANE_NUMBERING_WRITERS and _PER_WRITER give a bigger
    // one by hand (16 and 500 is the measure of a busy office).
    static int size(const char* variable, int fallback)
    {
        // Qt gives 0 for a variable that is unset or no number, so these cases and negative values
        // fall back to the default.
        const int value = qEnvironmentVariableIntValue(variable);
        return value > 0 ? value : fallback;
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(FirstNumbersTest, TheFirstNumberMakesTheRowItsLockHolds)
{
    // Confirms the starting point: with a lock row already there, the test would not show that the
    // first number makes one.
    ASSERT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SC運用排他管理")), QStringLiteral("0"));
    Workstation station(*host, QStringLiteral("CARE\\WS-A"));
    station.database().startTransaction();
    EXPECT_EQ(station.ctrl().fGetUnyoSaibanNo(1, kGroup, kDay), 1);
    station.database().commit();
    // Kind 1 is locked under section 2, one higher than the kind passed in.
    EXPECT_EQ(host->scalar(QStringLiteral("select 管理区分 from GROUPWARE.SC運用排他管理 where 運用グループID = 7")),
              QStringLiteral("2"));
    EXPECT_TRUE(host->messages().messages().empty());
}

TEST_P(FirstNumbersTest, ConcurrentWritersFromTheFirstNumberOnGetEveryNumberOnce)
{
    const int writers = size("TESSIVANE_NUMBERING_WRITERS", 8);
    const int perWriter = size("TESSIVANE_NUMBERING_PER_WRITER", 50);
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int writer = 0; writer < writers; ++writer)
        stations.push_back(std::make_unique<Workstation>(*host, QStringLiteral("CARE\\WS-%1").arg(writer)));

    TFuncParam* const context = gFuncParam;
    gFuncParam = nullptr;
    std::vector<std::vector<int>> committed(writers);
    std::atomic<int> failures{0};
    // The count must equal the number of threads. With one arrival too few, all would wait at the
    // barrier for good.
    std::barrier start(writers);
    {
        std::vector<std::thread> threads;
        for (int writer = 0; writer < writers; ++writer)
            threads.emplace_back([&, writer] {
                start.arrive_and_wait();
                try {
                    committed[writer] = writeNumbers(*stations[writer], perWriter);
                } catch (...) {
                    ++failures;
                }
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    gFuncParam = context;
    ASSERT_EQ(failures.load(), 0);

    std::vector<int> all;
    for (const auto& numbers : committed)
        all.insert(all.end(), numbers.begin(), numbers.end());
    std::sort(all.begin(), all.end());
    // std::unique drops only neighbouring repeats, hence the sort. For {1, 2, 2, 3} it keeps 3 of
    // 4 entries, which makes one duplicate.
    const auto duplicates = static_cast<int>(all.size()) - static_cast<int>(std::unique(all.begin(), all.end()) - all.begin());
    EXPECT_EQ(duplicates, 0) << "numbers given twice";
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SC運用排他管理")), QStringLiteral("1"));
    // With the defaults the counter must end at 8 times 50, that is 400. Together with the check
    // for duplicates this rules out gaps as well.
    EXPECT_EQ(host->scalar(QStringLiteral("select 最終番号 from GROUPWARE.SC運用採番管理")),
              QString::number(writers * perWriter));
}

// Tests belong to the suite they are written for and are not inherited with the fixture, so each
// suite needs an instantiation of its own. The thread test runs on PostgreSQL and the two-process
// file test on SQLite only.
INSTANTIATE_TEST_SUITE_P(Engines, FirstNumbersTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, EventNumberingTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, NumberingTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Server, ServerNumberingTest, ::testing::Values(db::EngineKind::PostgreSQL),
                         db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedNumberingTest, ::testing::Values(db::EngineKind::SQLite),
                         db::testing::engineTestName);

} // namespace
