// Which earlier report the previous-report copy takes: for a new plan the newest of its
// month or before, for a stored one the newest of an earlier month or of its month with a
// lower history number, of its own project only; none found leaves the report as it was.

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

class PrevReportTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000042', '山田', '花子')"));
    }

    // Stores a plan of the month with a report whose course text is the given one.
    void store(int month, const QString& course, int project = 2, bool report = true)
    {
        TZLKangoKeikakusyo p;
        keyOf(*p.ZXOpenKey());
        p.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
        p.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, month, 1));
        p.UnyoGroupID->SetNumber(1);
        p.UnyoProjectID->SetNumber(project);
        p.SyosikiKbn->SetText(QStringLiteral("2"));
        p.ZLKangoHokokusyo->HokokusyoUmu->SetValue(report);
        p.ZLKangoHokokusyo->ByojyoKeika->SetText(course);
        ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    }

    // The course text the plan of the month (and history number, none for a new plan)
    // takes; "-" when no earlier report was found.
    QString copied(int month, int rireki)
    {
        TZLKangoKeikakusyo plan;
        keyOf(*plan.ZXOpenKey());
        plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, month, 1));
        if (rireki != 0)
            plan.ZXOpenKey()->ZXRirekiNO()->SetNumber(rireki);
        plan.ZLKangoHokokusyo->ByojyoKeika->SetText(QStringLiteral("-"));
        bool found = false;
        EXPECT_TRUE(pCopyPrevHokokusyo(plan, found));
        EXPECT_EQ(found, plan.ZLKangoHokokusyo->ByojyoKeika->Text() != QLatin1String("-"));
        return plan.ZLKangoHokokusyo->ByojyoKeika->Text();
    }
};

TEST_P(PrevReportTest, TheEarlierReportOfTheOwnProjectIsTaken)
{
    store(1, QStringLiteral("一月"));                        // 1
    store(2, QStringLiteral("二月a"));                       // 2
    store(2, QStringLiteral("二月b"));                       // 3
    store(2, QStringLiteral("他事業"), 9);                   // 4
    store(3, QStringLiteral("三月・報告なし"), 2, false);    // 5
    const struct {
        int month;
        int rireki;
        const char* course;
    } cases[] = {
        {2, 0, "二月b"},  // new: the newest of its month
        {2, 3, "二月a"},  // stored: a lower number of its month
        {2, 2, "一月"},   // stored: the earlier month
        {3, 0, "二月b"},  // a plan without report is never taken
        {1, 1, "-"},      // nothing earlier
        {1, 0, "一月"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copied(c.month, c.rireki), QString::fromUtf8(c.course)) << c.month << "/" << c.rireki;
}

INSTANTIATE_TEST_SUITE_P(Engines, PrevReportTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
