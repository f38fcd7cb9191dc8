// The calculation masters are reloaded when the update-time table holds a change of
// them later than the one this controller took over: once per change, never without a
// change row, and a fresh controller reloads at its first check.

#include "SystemTestSupport.h"

#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUpdateCtrl.h"

#include <gtest/gtest.h>

namespace {

class UpdateCtrlTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // The reload never looks at the master object: any address stands for it.
        loader.MasterInfo = reinterpret_cast<TMasterInfo*>(&reloads);
        loader.Reload = [this](db::Query& first, db::Query& second, TMasterInfo&) {
            EXPECT_EQ(&first, host->context().clQuery4);
            EXPECT_EQ(&second, host->context().clQuery5);
            ++reloads;
        };
        host->context().clMasterLoader = &loader;
    }

    // The change row of the calculation masters at the time; replaces an earlier one.
    void changeAt(const char* time)
    {
        host->run(QStringLiteral("delete from GROUPWARE.SC更新日時管理"));
        host->run(QStringLiteral("insert into GROUPWARE.SC更新日時管理 (運用グループID, 運用事業ID, 業務種類ID, 更新日時) "
                                 "values (-1, -1, 1, to_date('%1', 'yyyy/mm/dd hh24:mi:ss'))")
                      .arg(QString::fromUtf8(time)));
    }

    // Checks as a program start does; the number of reloads it caused.
    int check(TZXUpdateCtrl& ctrl)
    {
        const int before = reloads;
        const bool reloaded = ctrl.CheckMasterUpdate(host->context());
        EXPECT_EQ(reloaded, reloads > before);
        return reloads - before;
    }

    std::unique_ptr<testhost::TestHost> host;
    TMasterLoader loader;
    int reloads = 0;
};

TEST_P(UpdateCtrlTest, WithoutAChangeRowTheMastersAreNeverReloaded)
{
    TZXUpdateCtrl ctrl;
    // Rows of other kinds, groups and projects do not count.
    host->run(QStringLiteral("insert into GROUPWARE.SC更新日時管理 values (-1, -1, 2, sysdate)"));
    host->run(QStringLiteral("insert into GROUPWARE.SC更新日時管理 values (1, -1, 1, sysdate)"));
    host->run(QStringLiteral("insert into GROUPWARE.SC更新日時管理 values (-1, 1, 1, sysdate)"));
    EXPECT_EQ(check(ctrl), 0);
    EXPECT_EQ(check(ctrl), 0);
    EXPECT_FALSE(ctrl.IsUpdated(TZXUpdateCtrl::kMasterKind, -1, -1));
}

TEST_P(UpdateCtrlTest, EachChangeReloadsOnce)
{
    TZXUpdateCtrl ctrl;
    changeAt("2026/04/01 10:00:00");
    EXPECT_EQ(check(ctrl), 1) << "a fresh controller takes the change over";
    EXPECT_EQ(check(ctrl), 0) << "the same change again";

    changeAt("2026/04/01 10:00:00");
    EXPECT_EQ(check(ctrl), 0) << "a row with the time taken over";

    changeAt("2026/04/01 10:00:01");
    EXPECT_EQ(check(ctrl), 1) << "a later change";
    EXPECT_EQ(check(ctrl), 0);

    TZXUpdateCtrl fresh;
    EXPECT_EQ(check(fresh), 1) << "a fresh controller reloads when any change row exists";
}

TEST_P(UpdateCtrlTest, TheMenuObjectHoldsTheTimesTakenOver)
{
    TTessivaneAppEx menu;
    changeAt("2026/05/01 08:30:00");
    EXPECT_EQ(check(*menu.UpdateCtrl()), 1);
    EXPECT_EQ(check(*menu.UpdateCtrl()), 0);
    const TZXUpdateTime* entry = menu.UpdateCtrl()->FindUpdateTime(TZXUpdateCtrl::kMasterKind, -1, -1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(menu.UpdateCtrl()->List()->Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, UpdateCtrlTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
