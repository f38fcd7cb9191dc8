// The master cache's questions that go to the database on the caller's query.

#include "framework/business/MasterInfo.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace {

// Gives each test an empty master, a query on the engine under test and a message service that
// records what the user would see.
class MasterDatabase : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base SetUp ends only that function, so it is asked again here before the
        // database is used.
        if (IsSkipped())
            return;
        query.setDatabase(&database());
    }

    void run(const QString& statement)
    {
        // A query of its own keeps the set-up statements off the member query that the master is
        // given.
        db::Query query(database());
        query.setSql(statement);
        query.execute();
    }

    db::Query query;
    TMasterInfo master;
    ui::ScriptedMessageService messages;
    // Declared after the messages, so it is destroyed before the service it refers to.
    ui::ScopedMessageService guard{messages};
};

TEST_P(MasterDatabase, InsuranceBenefitClassOfAResource)
{
    run(QStringLiteral("create table BASIC.社会資源マスタ (社会資源ＣＤ number(5), 保険給付区分 varchar2(1))"));
    run(QStringLiteral("insert into BASIC.社会資源マスタ values (1010, '2')"));
    run(QStringLiteral("insert into BASIC.社会資源マスタ values (110, '1')"));
    EXPECT_EQ(master.LoadHokenKyufuKbn(query, 1010), QStringLiteral("2"));
    EXPECT_EQ(master.LoadHokenKyufuKbn(query, 110), QStringLiteral("1"));
    // A resource without a row gives an empty class and no message, unlike a failed read.
    EXPECT_TRUE(master.LoadHokenKyufuKbn(query, 999).isEmpty());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(MasterDatabase, ADatabaseErrorIsShownAndGivesAnEmptyClass)
{
    // No table: the engine's error reaches the user as a read error of the resource master.
    EXPECT_TRUE(master.LoadHokenKyufuKbn(query, 1010).isEmpty());
    // The error is reported once and does not leave the call as an exception.
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& shown = messages.lastMessage();
    EXPECT_EQ(shown.caption, QStringLiteral("介護給付費点数計算"));
    // ORA-00942 is Oracle's code for a table or view that does not exist.
    EXPECT_TRUE(shown.text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("社会資源マスタ")));
}

TEST_P(MasterDatabase, StaffingClassTwentyOfAnOfficesExternalAgencies)
{
    run(QStringLiteral("create table BASIC.サービス機関 (サービス機関ＣＤ number(10), 社会資源ＣＤ number(5),"
                       " 事業所ＣＤ number(10), 人員配置区分ＣＤ number(5))"));
    run(QStringLiteral("insert into BASIC.サービス機関 values (1, 410, 7, 20)"));
    run(QStringLiteral("insert into BASIC.サービス機関 values (2, 1410, 7, 10)"));
    run(QStringLiteral("insert into BASIC.サービス機関 values (3, 500, 8, 20)"));
    // Office, resource and class must meet in one row: office 7 has class 20 for resource 410 but
    // class 10 for 1410, and office 8 has no row for 410.
    EXPECT_TRUE(master.IsJininHaiti20(query, 7, 410));
    EXPECT_FALSE(master.IsJininHaiti20(query, 7, 1410));
    EXPECT_FALSE(master.IsJininHaiti20(query, 8, 410));
    EXPECT_FALSE(master.IsJininHaiti20(query, 8, 500));  // only the resources 410 and 1410 ask
}

INSTANTIATE_TEST_SUITE_P(Engines, MasterDatabase, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
