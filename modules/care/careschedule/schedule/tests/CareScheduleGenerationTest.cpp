// The generation of the care schedule on the small unit: residents left out or marked
// when away, edited and deleted occurrences laid over the generated ones, the last-week
// patterns, night entries, edit counts, the role filter and the orders of residents.

#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/careschedule/schedule/tests/CareScheduleWorld.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"

#include <gtest/gtest.h>

namespace {

using careschedule::testing::CareScheduleWorld;

// One line per occurrence: resident, date, start-end, item and situation; an empty
// resident row as the resident alone.
QString render(const TZXCareScheduleCtrl& ctrl, bool withDate = false)
{
    QStringList lines;
    for (int index = 0; index < ctrl.ExecList()->Count(); ++index) {
        const TZXCareScheduleExec& exec = *ctrl.Exec(index);
        QString line = exec.ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(1);
        if (!exec.IdoStatus()->IsNull())
            line += QLatin1Char('[') + exec.IdoStatus()->Text() + QLatin1Char(']');
        if (!exec.PatternID()->IsNull()) {
            const TZXDateTimeRange& period = *exec.DateTimePeriod();
            if (withDate)
                line += QLatin1Char(' ') + period.From()->FormatString(QStringLiteral("mm/dd"));
            line += QLatin1Char(' ') + period.From()->Time()->Time() + QLatin1Char('-') + period.To()->Time()->Time();
            line += QLatin1Char(' ') + (exec.CKKomokuName()->IsNull() ? QStringLiteral("-") : exec.CKKomokuName()->Text());
        }
        lines << line;
    }
    return lines.join(QLatin1Char('|'));
}

class Generation : public zxtest::OnEngines<CareScheduleWorld> {
protected:
    void prepare(TZXCareScheduleCtrl& ctrl)
    {
        ctrl.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        ctrl.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        ctrl.ZXOpenKey()->ZXUserID()->SetNumber(7);
    }
};

TEST_P(Generation, ResidentLayoutsAsTheConditionsSay)
{
    const struct {
        const char* name;
        QDate date;
        const char* idoKbn;
        int sortKbn;
        int roleID;
        const char* expected;
    } cases[] = {
        // Resident 1's three patterns after its placeholder; resident 2's edited
        // occurrence replaces its generated one; 3 has nothing that day and 4's only
        // occurrence was deleted: both stand empty. 5 (in hospital) and 6 (away) are out.
        {"by kana", QDate(2024, 4, 10), "", 1, 0,
         "4|2 1030-1045 排泄|2 1500-1530 入浴|3|1 0900-0930 入浴|1 1400-1430 排泄|1 2200-0600 排泄"},
        {"away listed and marked", QDate(2024, 4, 10), "2", 1, 0,
         "4|2 1030-1045 排泄|2 1500-1530 入浴|3|5[1] 0800-0830 入浴|6[2]|1 0900-0930 入浴|1 1400-1430 排泄|1 2200-0600 排泄"},
        {"by recipient ID", QDate(2024, 4, 10), "", 2, 0,
         "1 0900-0930 入浴|1 1400-1430 排泄|1 2200-0600 排泄|2 1030-1045 排泄|2 1500-1530 入浴|3|4"},
        {"by room group and room", QDate(2024, 4, 10), "", 3, 0,
         "1 0900-0930 入浴|1 1400-1430 排泄|1 2200-0600 排泄|4|2 1030-1045 排泄|2 1500-1530 入浴|3"},
        {"unknown order as kana", QDate(2024, 4, 10), "", 7, 0,
         "4|2 1030-1045 排泄|2 1500-1530 入浴|3|1 0900-0930 入浴|1 1400-1430 排泄|1 2200-0600 排泄"},
        // Role 1 records 入浴 only: 排泄 patterns go, the pattern without an item stays
        // (its occurrence is deleted that day).
        {"role", QDate(2024, 4, 10), "", 2, 1, "1 0900-0930 入浴|2 1500-1530 入浴|3|4"},
        // Admitted on the 9th: listed that day as usual (and away resident 6 too).
        {"admission day", QDate(2024, 4, 9), "", 2, 0, "1|2|3|4|5|6"},
        {"discharge day", QDate(2024, 4, 11), "", 2, 0, "1|2|3|4|5|6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZXCareScheduleCtrl ctrl;
        prepare(ctrl);
        ctrl.CDate()->SetDate(rtl::fromQDate(c.date));
        ctrl.CIsRiyosyaList()->SetValue(true);
        ctrl.CIdoKbn()->SetText(QString::fromUtf8(c.idoKbn));
        ctrl.CSortKbn()->SetNumber(c.sortKbn);
        if (c.roleID != 0)
            ctrl.CRoleID()->SetNumber(c.roleID);
        ASSERT_TRUE(ctrl.LoadFromDB());
        EXPECT_EQ(render(ctrl).toStdString(), c.expected);
    }
}

TEST_P(Generation, TwoPatternsOfOneResidentFillThePlaceholderAndOneEntryAfterIt)
{
    TZXCareScheduleCtrl ctrl;
    prepare(ctrl);
    ctrl.CDate()->SetDate(rtl::fromQDate(QDate(2024, 4, 8))); // a Monday: only pattern 2 of resident 1
    ctrl.CIsRiyosyaList()->SetValue(true);
    ctrl.CSortKbn()->SetNumber(2);
    ctrl.CRiyosyaID()->SetRiyosyaID(QStringLiteral("3"));
    ASSERT_TRUE(ctrl.LoadFromDB());
    // Resident 3's two last-Friday patterns: the placeholder takes the first, one entry follows.
    ASSERT_EQ(ctrl.PatternList()->Count(), 2);
    EXPECT_EQ(ctrl.Pattern(0)->PatternID()->Number(), 6);
    EXPECT_EQ(ctrl.Pattern(1)->PatternID()->Number(), 7);
    EXPECT_EQ(ctrl.Pattern(1)->RoomName()->Text(), QStringLiteral("西201"));
    EXPECT_EQ(ctrl.Pattern(1)->RiyoKbnName()->Text(), QStringLiteral("長期"));
    EXPECT_EQ(render(ctrl).toStdString(), "3");
}

TEST_P(Generation, LastWeekStoredAsNineOrNinetyNineFallsOnTheLastFriday)
{
    TZXCareScheduleCtrl ctrl;
    prepare(ctrl);
    ctrl.CDateRange()->FrDate()->SetDate(rtl::fromQDate(QDate(2024, 4, 1)));
    ctrl.CDateRange()->ToDate()->SetDate(rtl::fromQDate(QDate(2024, 5, 31)));
    ctrl.CRiyosyaID()->SetRiyosyaID(QStringLiteral("3"));
    ASSERT_TRUE(ctrl.LoadFromDB());
    QStringList lines = render(ctrl, true).split(QLatin1Char('|'));
    lines.sort();
    EXPECT_EQ(lines.join(QLatin1Char('|')).toStdString(), "3 04/26 1100-1130 入浴|3 04/26 1130-1200 入浴|"
                                                          "3 05/31 1100-1130 入浴|3 05/31 1130-1200 入浴");
    // The stored week stays 9.
    EXPECT_EQ(rows(QStringLiteral("select 繰返指定週 from GROUPWARE.CSJスケジュールPT where パターンID = 6")),
              QStringList{QStringLiteral("9")});
}

TEST_P(Generation, NightEntryStaysOnItsDateAndStoredOccurrencesCarryTheirRecords)
{
    TZXCareScheduleCtrl ctrl;
    prepare(ctrl);
    ctrl.CDate()->SetDate(day());
    ASSERT_TRUE(ctrl.LoadFromDB());
    // Without the resident layout: the generated ones in schedule order, then the stored.
    EXPECT_EQ(render(ctrl).toStdString(), "5 0800-0830 入浴|1 0900-0930 入浴|1 1400-1430 排泄|1 2200-0600 排泄|"
                                          "2 1500-1530 入浴|2 1030-1045 排泄");
    const TZXCareScheduleExec* night = nullptr;
    const TZXCareScheduleExec* stored = nullptr;
    for (int index = 0; index < ctrl.ExecList()->Count(); ++index) {
        const TZXCareScheduleExec* exec = ctrl.Exec(index);
        if (exec->PatternID()->Number() == 3)
            night = exec;
        if (exec->PatternID()->Number() == 4)
            stored = exec;
    }
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->DateTimePeriod()->From()->DateOnly(), day());
    EXPECT_EQ(night->DateTimePeriod()->To()->DateOnly(), day());
    EXPECT_EQ(night->ExpandDate()->Date(), day());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ScheduleID()->Number(), 1);
    EXPECT_EQ(stored->CareKiroku()->ValueDBText()->Text(), QStringLiteral("普通"));
    EXPECT_EQ(stored->CareKiroku()->KirokusyaID()->SyokuinName(), QStringLiteral("佐藤 一郎"));
    ASSERT_EQ(stored->CareKiroku()->StateList()->Count(), 1);
    const TZXFrTransInfo& transfers = *stored->CareKiroku()->FrTransInfo();
    EXPECT_EQ(transfers.ToTransList()->Count(), 1);
    EXPECT_TRUE(transfers.FindToTrans(1, 2, 3, QString()));
    EXPECT_EQ(stored->CKKomokuName()->Text(), QStringLiteral("排泄"));
}

TEST_P(Generation, EditCountsInsteadOfOccurrences)
{
    TZXCareScheduleCtrl ctrl;
    prepare(ctrl);
    ctrl.CDate()->SetDate(day());
    ctrl.CIsEditCount()->SetValue(true);
    ASSERT_TRUE(ctrl.LoadFromDB());
    EXPECT_EQ(ctrl.ExecList()->Count(), 0);
    QStringList counts;
    for (int index = 0; index < ctrl.PatternList()->Count(); ++index)
        counts << ctrl.Pattern(index)->PatternID()->GetNumberText() + QLatin1Char('=') +
                      ctrl.Pattern(index)->EditCount()->GetNumberText();
    counts.sort();
    // Pattern 4's stored occurrence counts; pattern 8's is a deletion and does not.
    EXPECT_EQ(counts.join(QLatin1Char(',')), QStringLiteral("1=0,2=0,3=0,4=1,5=0,6=0,7=0,8=0,9=0"));
}

INSTANTIATE_TEST_SUITE_P(Engines, Generation, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
