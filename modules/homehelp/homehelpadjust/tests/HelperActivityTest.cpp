// The helper activity dialog's rules: the follow switches of a helper's working time and
// content, and what the visit's later changes do to them; the report fields of each side; the
// helpers offered for an assignment, an ended helper included while assigned.

#include "modules/homehelp/homehelpadjust/HelperActivity.h"
#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include "plans/homehelp/HelperSearch.h"
#include "plans/homehelp/HomeHelpSchedule.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace homehelptest;
using homehelpadjust::HelperActivity;

// Fills both ends of an existing range from four-digit hour and minute text. "0900" and "1000"
// read back from GetValueText as "0900,1000", the form the expectations below compare with.
void setRange(TZXTimeRange& ARange, const char* AFrom, const char* ATo)
{
    ARange.FrTime()->SetTime(QString::fromLatin1(AFrom));
    ARange.ToTime()->SetTime(QString::fromLatin1(ATo));
}

// A done visit: plan 09:00-10:00, kind 10, 20 minutes of living support; actual 10:00-11:30,
// kind 11, 30 minutes.
std::unique_ptr<TZPGekkanTime> doneVisit()
{
    // Every value differs between the two sides, so a rule that reads the wrong side gives a
    // visibly wrong time, kind or number of minutes. The members ending in J hold the actual side.
    auto entry = std::make_unique<TZPGekkanTime>();
    entry->ServiceStatus()->SetText(QStringLiteral("2"));
    setRange(*entry->ZXTimeRange(), "0900", "1000");
    entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    entry->SeikatuTime()->SetValueMin(20);
    setRange(*entry->ZXTimeRangeJ(), "1000", "1130");
    entry->KaigoNaiyoKbnJ()->SetText(QStringLiteral("11"));
    entry->SeikatuTimeJ()->SetValueMin(30);
    return entry;
}

TEST(HelperActivityRules, FollowSwitchesPerSide)
{
    struct Case {
        bool actual;
        const char* time;
        const char* kind;
        int seikatu;
    };
    // These are the values doneVisit stores, so a change there has to be repeated here.
    const Case cases[] = {{false, "0900,1000", "10", 20}, {true, "1000,1130", "11", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actual ? "actual" : "plan");
        auto entry = doneVisit();
        TZPHelperAssign* line = entry->AddHelper(c.actual);
        // The line starts with a time and a kind that neither side of the visit has, so the
        // equalities below can come only from the switches.
        setRange(*line->JitudoTimeRange(), "0800", "0830");
        line->KaigoNaiyoKbn()->SetText(QStringLiteral("99"));
        HelperActivity activity(*line, *entry, c.actual);

        // Turning the switch on copies the side's time at once, with no separate follow call: on
        // the plan side 0800,0830 becomes 0900,1000.
        activity.SetFollowsProvisionTime(true);
        EXPECT_TRUE(line->IsTeikyoLinkToJitudo()->Value());
        EXPECT_EQ(line->JitudoTimeRange()->GetValueText(), QString::fromLatin1(c.time));
        // From here the line must carry the side's kind and its minutes of living support: 99
        // gives way to 10 with 20 minutes on the plan, or to 11 with 30 minutes on the actual
        // side.
        activity.SetFollowsContent(true);
        EXPECT_TRUE(line->IsAutoLinkKaigoNaiyoKbn()->Value());
        EXPECT_EQ(line->KaigoNaiyoKbn()->Text(), QString::fromLatin1(c.kind));
        EXPECT_EQ(line->SeikatuTime()->ValueMin(), c.seikatu);

        // Turning a switch off keeps what it gave.
        activity.SetFollowsContent(false);
        EXPECT_FALSE(line->IsAutoLinkKaigoNaiyoKbn()->Value());
        EXPECT_EQ(line->KaigoNaiyoKbn()->Text(), QString::fromLatin1(c.kind));
    }
}

// Editing the working time by hand turns its switch off, so a later change of the visit's
// provision time leaves it alone, while a line that still follows takes the new time.
TEST(HelperActivityRules, HandEditedLinesNoLongerFollowTheVisit)
{
    auto entry = doneVisit();
    TZPHelperAssign* edited = entry->AddHelper(false);
    TZPHelperAssign* following = entry->AddHelper(false);
    TZPHelperAssign* actualLine = entry->AddHelper(true);
    for (TZPHelperAssign* line : {edited, following}) {
        // The switches are kept in the line, not in this object. It is gone after each pass, and
        // the follow functions further down still find the lines from the visit alone.
        HelperActivity activity(*line, *entry, false);
        activity.SetFollowsProvisionTime(true);
        activity.SetFollowsContent(true);
    }
    HelperActivity(*actualLine, *entry, true).SetFollowsProvisionTime(true);

    HelperActivity activity(*edited, *entry, false);
    // The new range is written to the line first and then reported. The report has to clear the
    // switch without putting the visit's 0900,1000 back.
    setRange(*edited->JitudoTimeRange(), "0915", "0945");
    activity.WorkingTimeEdited();
    edited->KaigoNaiyoKbn()->SetText(QStringLiteral("12"));
    activity.ContentEdited();
    EXPECT_FALSE(edited->IsTeikyoLinkToJitudo()->Value());
    EXPECT_FALSE(edited->IsAutoLinkKaigoNaiyoKbn()->Value());

    setRange(*entry->ZXTimeRange(), "1300", "1400");
    // A line that follows must hold 45 once both follow calls have run. The edited line keeps the
    // minutes it had.
    entry->SeikatuTime()->SetValueMin(45);
    // The follow functions take the visit as it stands, so the new values are set before each
    // call. The false picks the plan side.
    homehelpadjust::fFollowProvisionTime(*entry, false);
    entry->KaigoNaiyoKbn()->SetText(QStringLiteral("20"));
    homehelpadjust::fFollowContent(*entry, false);

    EXPECT_EQ(edited->JitudoTimeRange()->GetValueText(), QStringLiteral("0915,0945"));
    EXPECT_EQ(edited->KaigoNaiyoKbn()->Text(), QStringLiteral("12"));
    // Only the kind was edited by hand, but the one content switch covers the minutes too. They
    // stay at the 20 taken when the switch was turned on and do not become 45.
    EXPECT_EQ(edited->SeikatuTime()->ValueMin(), 20);
    EXPECT_EQ(following->JitudoTimeRange()->GetValueText(), QStringLiteral("1300,1400"));
    EXPECT_EQ(following->KaigoNaiyoKbn()->Text(), QStringLiteral("20"));
    EXPECT_EQ(following->SeikatuTime()->ValueMin(), 45);
    // The other side is not touched by the plan's change.
    EXPECT_EQ(actualLine->JitudoTimeRange()->GetValueText(), QStringLiteral("1000,1130"));
}

// The report flag depends on the side alone, while the report text also needs the flag to be set.
// An actual line not yet reported on therefore has an editable flag and a closed text.
TEST(HelperActivityRules, ReportFieldsOnTheActualSideOnly)
{
    struct Case {
        bool actual;
        bool reported;
        bool flagEditable;
        bool textEditable;
    };
    const Case cases[] = {
        {false, false, false, false},
        {false, true, false, false},  // a plan line is never reported on
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actual << c.reported);
        auto entry = doneVisit();
        TZPHelperAssign* line = entry->AddHelper(c.actual);
        // The flag is stored on plan lines as well, to show that the side decides and not the
        // stored value.
        line->HokokuUmu()->SetValue(c.reported);
        const HelperActivity activity(*line, *entry, c.actual);
        EXPECT_EQ(activity.ReportFlagEditable(), c.flagEditable);
        EXPECT_EQ(activity.ReportTextEditable(), c.textEditable);
    }
}

// ---- Helpers offered (both engines) -----------------------------------------------------------

class OfferedHelpers : public HomeHelpDatabase {
protected:
    void SetUp() override
    {
        HomeHelpDatabase::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it is
        // asked for here before anything is stored.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Helper 5 left at the end of March, helper 7 is engaged, helper 9 starts in July.
        storeHelper(5, QStringLiteral("田中"), QStringLiteral("タナカ"), QStringLiteral("ヨウコ"), day(2020, 4, 1), day(2024, 3, 31));
        // No end date is given, which leaves the helper engaged.
        storeHelper(7, QStringLiteral("中村"), QStringLiteral("ナカムラ"), QStringLiteral("ケン"), day(2020, 4, 1));
        storeHelper(9, QStringLiteral("青木"), QStringLiteral("アオキ"), QStringLiteral("ミキ"), day(2024, 7, 1));
    }

    // Returns the numbers in list order, so a comparison checks the sorting as well as who is
    // offered. The load is checked with EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    std::vector<int> offered(int helper, bool hasHelper)
    {
        TZPHelperListView view;
        view.SetQuery(query.get());
        view.CUnyoGroupCD()->SetNumber(kGroup);
        // June 2024 lies after helper 5's end on March 31 and before helper 9's start on July 1,
        // so helper 7 alone is engaged.
        view.ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 6, 1));
        EXPECT_TRUE(homehelpadjust::fLoadOfferedHelpers(view, helper, hasHelper));
        std::vector<int> codes;
        for (int i = 0; i < view.HelperList()->Count(); ++i)
            codes.push_back(view.Helper(i)->HelperCD()->Number());
        return codes;
    }
};

// An assigned helper who is not engaged widens the list to everyone, not just to that helper: with
// 5 assigned, 9 is offered too. The order follows the readings and not the numbers, hence 9, 5, 7.
TEST_P(OfferedHelpers, EngagedHelpersByReadingAndTheAssignedOneAlways)
{
    struct Case {
        const char* name;
        int helper;
        bool hasHelper;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"no helper yet", 0, false, {7}},
        {"an engaged helper", 7, true, {7}},
        {"an ended helper", 5, true, {9, 5, 7}},  // アオキ, タナカ, ナカムラ
        {"a helper starting later", 9, true, {9, 5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offered(c.helper, c.hasHelper), c.codes);
    }
}

// The end is written as the system shows dates, in the Japanese era.
TEST_P(OfferedHelpers, ItemShowsTheEngagementEnd)
{
    TZPHelperListView view;
    view.SetQuery(query.get());
    view.CUnyoGroupCD()->SetNumber(kGroup);
    view.ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 6, 1));
    // Helper 5 is passed as the assigned one. Without that the June list would hold helper 7 alone
    // and there would be no ended helper to caption.
    ASSERT_TRUE(homehelpadjust::fLoadOfferedHelpers(view, 5, true));
    const TZPHelper* ended = view.FindHelper(5);
    const TZPHelper* engaged = view.FindHelper(7);
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(engaged, nullptr);
    // 2024 is the sixth year of Reiwa, so the end on 2024-03-31 shows as 令和6.03.31. A helper
    // without an end gets no parenthesis at all.
    EXPECT_EQ(homehelpadjust::fHelperItemCaption(*ended), QStringLiteral("田中 名5 （従業終了日: 令和6.03.31）"));
    EXPECT_EQ(homehelpadjust::fHelperItemCaption(*engaged), QStringLiteral("中村 名7"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OfferedHelpers, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
