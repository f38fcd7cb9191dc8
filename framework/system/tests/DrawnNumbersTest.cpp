// Numbers drawn for many groups at once (a recipient's history numbers, say): each group's
// next number is one more than its largest, 1 for a group without rows, read for all the
// groups under one numbering lock and then counted on in the transaction. Writers that draw
// at once on their own connections still get every number of a group once.

#include "SystemTestSupport.h"

#include "framework/core/ZXSystemSql.h"

#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <map>
#include <thread>
#include <vector>

namespace {

using systemtest::Workstation;

const QString kTable = QStringLiteral("BASIC.採番試験");
const QString kNumber = QStringLiteral("番号");
const QString kGroup = QStringLiteral("グループ");

void storeRow(db::Database& database, const QString& group, int number)
{
    db::Query insert(database);
    insert.setSql(QStringLiteral("insert into BASIC.採番試験 (グループ, 番号) values (:group, :number)"));
    insert.parameter(QStringLiteral("group")).setText(group);
    insert.parameter(QStringLiteral("number")).setInteger(number);
    insert.execute();
}

class DrawnNumbersTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->run(QStringLiteral("create table BASIC.採番試験 (グループ varchar2(15 char) not null, 番号 number(10) not null, "
                                 "primary key (グループ, 番号))"));
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(DrawnNumbersTest, EachGroupGoesOnFromItsLargestNumberAndAGroupWithoutRowsFromOne)
{
    // Group A has 1, 2 and 7 (a gap), B has 3, C none; D's rows are not asked for.
    for (const auto& [group, number] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("A"), 1}, {QStringLiteral("A"), 2}, {QStringLiteral("A"), 7}, {QStringLiteral("B"), 3},
             {QStringLiteral("D"), 9}})
        storeRow(host->database(), group, number);
    Workstation station(*host, QStringLiteral("CARE\\WS-A"));
    db::Query query(station.database());
    const TZXSystemConnection connection{&station.database(), &query};
    station.database().startTransaction();
    std::map<QString, int> next{{QStringLiteral("Z"), 42}};
    TZXLockingSQL sql;
    ASSERT_TRUE(sql.NextNumbers(connection, kTable, kNumber, kGroup,
                                {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, next));
    EXPECT_EQ(next, (std::map<QString, int>{{QStringLiteral("A"), 8},
                                            {QStringLiteral("B"), 4},
                                            {QStringLiteral("C"), 1},
                                            {QStringLiteral("Z"), 42}}));
    // The numbering row is held by the transaction, made where it was missing.
    EXPECT_EQ(systemtest::scalar(station.database(),
                                 QStringLiteral("select count(*) from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 4")),
              QStringLiteral("1"));

    // Drawn numbers count on from what was read; a group not read ahead is drawn as
    // NextNumber draws it, and goes on from there too.
    TZXDrawnNumbers drawn(kTable, kNumber, kGroup);
    ASSERT_TRUE(drawn.ReadAhead(connection, {QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_TRUE(drawn.Knows(QStringLiteral("A")));
    EXPECT_FALSE(drawn.Knows(QStringLiteral("B")));
    const qint64 before = station.database().executedStatements();
    EXPECT_EQ(drawn.Next(connection, QStringLiteral("A")), 8);
    EXPECT_EQ(drawn.Next(connection, QStringLiteral("A")), 9);
    EXPECT_EQ(drawn.Next(connection, QStringLiteral("C")), 1);
    EXPECT_EQ(station.database().executedStatements(), before) << "what was read ahead needs no statement";
    EXPECT_EQ(drawn.Next(connection, QStringLiteral("D")), 10);
    EXPECT_EQ(drawn.Next(connection, QStringLiteral("D")), 11);
    // Forgotten: read again, with the rows the transaction stored meanwhile.
    storeRow(station.database(), QStringLiteral("A"), 8);
    drawn.Forget();
    EXPECT_FALSE(drawn.Knows(QStringLiteral("A")));
    ASSERT_TRUE(drawn.ReadAhead(connection, {QStringLiteral("A")}));
    EXPECT_EQ(drawn.Next(connection, QStringLiteral("A")), 9);
    station.database().rollback();
}

TEST_P(DrawnNumbersTest, AFailedReadDrawsNothing)
{
    host->run(QStringLiteral("drop table BASIC.採番試験"));
    Workstation station(*host, QStringLiteral("CARE\\WS-A"));
    db::Query query(station.database());
    const TZXSystemConnection connection{&station.database(), &query};
    station.database().startTransaction();
    TZXDrawnNumbers drawn(kTable, kNumber, kGroup);
    EXPECT_FALSE(drawn.ReadAhead(connection, {QStringLiteral("A")}));
    EXPECT_FALSE(drawn.Knows(QStringLiteral("A")));
    EXPECT_EQ(drawn.Next(connection, QStringLiteral("A")), 0);
    station.database().rollback();
    EXPECT_FALSE(host->messages().messages().empty()) << "the failure is reported";
}

// Writers of one server, each on its own connection, draw the numbers of the same groups at
// once, a transaction reading ahead for all the groups and storing a row under the number of
// each: every group gets every number once, 1 to the rows stored.
class ServerDrawnNumbersTest : public DrawnNumbersTest {};

TEST_P(ServerDrawnNumbersTest, WritersDrawingTheSameGroupsAtOnceGetEveryNumberOnce)
{
    constexpr int kWriters = 6;
    constexpr int kTransactions = 30;
    const QStringList groups{QStringLiteral("0000000001"), QStringLiteral("0000000002"), QStringLiteral("0000000003")};
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int writer = 0; writer < kWriters; ++writer)
        stations.push_back(std::make_unique<Workstation>(*host, QStringLiteral("CARE\\WS-%1").arg(writer)));

    TFuncParam* const context = gFuncParam;
    gFuncParam = nullptr;
    std::atomic<int> failures{0};
    std::barrier start(kWriters);
    {
        std::vector<std::thread> threads;
        for (int writer = 0; writer < kWriters; ++writer)
            threads.emplace_back([&, writer] {
                start.arrive_and_wait();
                Workstation& station = *stations[writer];
                db::Query query(station.database());
    const TZXSystemConnection connection{&station.database(), &query};
                try {
                    for (int transaction = 0; transaction < kTransactions; ++transaction) {
                        station.database().startTransaction();
                        TZXDrawnNumbers drawn(kTable, kNumber, kGroup);
                        bool drew = drawn.ReadAhead(connection, groups);
                        for (const QString& group : groups) {
                            const int number = drew ? drawn.Next(connection, group) : 0;
                            drew = drew && number > 0;
                            if (drew)
                                storeRow(station.database(), group, number);
                        }
                        station.database().commit();
                        if (!drew)
                            ++failures;
                    }
                } catch (...) {
                    // A number given twice breaks the table's key.
                    ++failures;
                    station.database().rollback();
                }
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    gFuncParam = context;
    EXPECT_EQ(failures.load(), 0);
    for (const QString& group : groups)
        EXPECT_EQ(host->scalar(QStringLiteral("select count(*) || ':' || min(番号) || ':' || max(番号) from BASIC.採番試験 "
                                              "where グループ = '%1'")
                                   .arg(group)),
                  QStringLiteral("%1:1:%1").arg(kWriters * kTransactions))
            << group.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, DrawnNumbersTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Server, ServerDrawnNumbersTest, ::testing::Values(db::EngineKind::PostgreSQL),
                         db::testing::engineTestName);

} // namespace
