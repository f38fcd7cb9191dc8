// The bulk adjustment of a group's month on both engines: each run selection as a table of
// the five stored visits before and after, the unchecked and hidden visits left alone, the
// helper assignment's cases, and a failure at every statement of the run leaving the failing
// visit as stored while the others are written.

#include "modules/homehelp/homehelpadjust/AdjustRun.h"
#include "modules/homehelp/homehelpadjust/VisitSetting.h"
#include "modules/homehelp/homehelpadjust/tests/AdjustFixture.h"

#include "plans/homehelp/HomeHelpSchedule.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <map>
#include <set>

namespace {

using homehelpadjust::RunAction;

// Day of the month taken from the visit's own base date. It identifies a visit on its own here,
// because the month's five visits each fall on a different day.
int dayOf(const TZPGekkanTime& AVisit)
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(AVisit.ZXTimePattern()->BaseDate()->Date(), year, month, day);
    return day;
}

// Each test starts with the five visits stored. A test that goes through several cases has to
// empty the tables and store the visits again itself, since a run changes the stored rows.
class AdjustRun : public adjusttest::AdjustMonth {
protected:
    void SetUp() override
    {
        AdjustMonth::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be asked for here before anything is stored.
        if (IsSkipped() || HasFatalFailure())
            return;
        storeMonth();
    }

    // Runs the selection over the group's month with the days checked (none: every day).
    homehelpadjust::RunResult run(RunAction AAction, std::set<int> AChecked = {}, std::set<int> AHidden = {},
                                  const TZPHelperAssignInfo* AAssign = nullptr, TZPGekkanViewT* AView = nullptr)
    {
        // Owns the month loaded here when the caller passes no view. It is gone when the method
        // returns, so what a test wants to know of the list afterwards has to be kept in
        // lastCount.
        std::unique_ptr<TZPGekkanViewT> loaded;
        if (AView == nullptr) {
            loaded = loadGroup();
            AView = loaded.get();
        }
        homehelpadjust::RunContext context;
        // An empty set checks every visit, so a run with nothing checked can't be expressed
        // through this helper. For the hidden days an empty set hides none.
        context.IsChecked = [AChecked](const TZPGekkanTime& AVisit) { return AChecked.empty() || AChecked.count(dayOf(AVisit)) > 0; };
        context.IsHidden = [AHidden](const TZPGekkanTime& AVisit) { return AHidden.count(dayOf(AVisit)) > 0; };
        context.InTransaction = [this](const std::function<bool()>& AWork) { return inTransaction(AWork); };
        context.Assign = AAssign;
        lastCount = AView->GekkanList()->Count();
        const auto result = homehelpadjust::fRunAdjust(*AView->GekkanList(), AAction, context);
        lastCount = AView->GekkanList()->Count();
        return result;
    }

    // The days 3 to 7 as stored text. A deleted visit still has its entry, "-", so a comparison of
    // two maps shows deletions as well as changes.
    std::map<int, std::string> month()
    {
        std::map<int, std::string> result;
        for (int day = 3; day <= 7; ++day)
            result[day] = stored(day).toStdString();
        return result;
    }

    // Entries in the list after the latest run, the deleted ones gone from it.
    int lastCount = 0;
};

TEST_P(AdjustRun, EachSelectionAsVisitsBeforeAndAfter)
{
    // Read "1 1000 _ 5/" as status 1, planned from 10:00, nothing performed, helper 5 on the plan
    // side only. The unplanned visit of the 6th shows 1000 on both sides but a helper only on the
    // performed one.
    const std::map<int, std::string> before = {{3, "1 1000 _ 5/"},
                                           {4, "2 1000 1030 5/5"},
                                           {5, "3 1000 _ 5/"},
                                           {6, "4 1000 1000 /7"},
                                           {7, "1 1000 _ 7/"}};
    // Fatal, because the expectation of each case is built from this table.
    ASSERT_EQ(month(), before);

    // rowsLeft is compared with the loaded list's count; the stored side of a deletion is seen as
    // "-" in changed.
    struct Case {
        RunAction action;
        std::map<int, std::string> changed;  // the days that differ from before
        int rowsLeft;
    };
    // The 4th tells the two directions apart: planned 1000 and performed 1030 become 1030 on both
    // sides when the plan is adjusted, and 1000 on both when the performed side is. A day already
    // in the target status, such as the 5th under AllCancelled, is not listed and so must stay as
    // it was.
    const Case cases[] = {
        {RunAction::PlannedToDone, {{3, "2 1000 1000 5/5"}, {7, "2 1000 1000 7/7"}}, 5},
        {RunAction::PlannedToCancelled, {{3, "3 1000 _ 5/"}, {7, "3 1000 _ 7/"}}, 5},
        {RunAction::DoneAdjustPlan, {{4, "2 1030 1030 5/5"}}, 5},
        {RunAction::DoneAdjustActual, {{4, "2 1000 1000 5/5"}}, 5},
        // An unplanned visit made planned or cancelled keeps what was performed as its plan.
        {RunAction::AllPlanned, {{4, "1 1000 _ 5/"}, {5, "1 1000 _ 5/"}, {6, "1 1000 _ 7/"}}, 5},
        {RunAction::AllDone,
         {{3, "2 1000 1000 5/5"}, {4, "2 1000 1000 5/5"}, {5, "2 1000 1000 5/5"}, {6, "2 1000 1000 7/7"},
          {7, "2 1000 1000 7/7"}},
         5},
        {RunAction::AllCancelled, {{3, "3 1000 _ 5/"}, {4, "3 1000 _ 5/"}, {6, "3 1000 _ 7/"}, {7, "3 1000 _ 7/"}}, 5},
        {RunAction::AllDelete, {{3, "-"}, {4, "-"}, {5, "-"}, {6, "-"}, {7, "-"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(homehelpadjust::fRunActionText(c.action).toStdString());
        // Every visit stored again as the fixture has it.
        exec({"delete from HELPER.G月間スケジュール", "delete from HELPER.G月間ＳＣＨ算定項目", "delete from HELPER.G月間ＳＣＨ担当者"});
        // The tables must be empty by now, as SetUp or the previous case has left visits on the
        // same days.
        storeMonth();
        const auto result = run(c.action);
        EXPECT_EQ(result.Failed, 0);
        EXPECT_EQ(lastCount, c.rowsLeft);
        std::map<int, std::string> expected = before;
        for (const auto& [day, text] : c.changed)
            expected[day] = text;
        EXPECT_EQ(month(), expected);
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_P(AdjustRun, UncheckedAndHiddenVisitsAreLeftAlone)
{
    // The 5th is both checked and hidden: it counts as skipped and stays cancelled. The unchecked
    // 4th and 6th appear in neither count, hence 2 written and 1 skipped.
    const auto result = run(RunAction::AllDone, {3, 5, 7}, {5});
    EXPECT_EQ(result.Written, 2);
    EXPECT_EQ(result.Skipped, 1);
    EXPECT_EQ(stored(3), QStringLiteral("2 1000 1000 5/5"));
    EXPECT_EQ(stored(5), QStringLiteral("3 1000 _ 5/"));
    EXPECT_EQ(stored(6), QStringLiteral("4 1000 1000 /7"));
    EXPECT_EQ(stored(7), QStringLiteral("2 1000 1000 7/7"));

    // A deleted visit leaves the list, a skipped one stays in it.
    auto view = loadGroup();
    // Of the two checked visits the hidden 4th is kept, so five entries become four.
    run(RunAction::AllDelete, {3, 4}, {4}, nullptr, view.get());
    EXPECT_EQ(lastCount, 4);
    EXPECT_EQ(stored(3), QStringLiteral("-"));
    EXPECT_NE(stored(4), QStringLiteral("-"));
}

TEST_P(AdjustRun, HelperAssignmentAsATableOfCases)
{
    // Mode "1" replaces the helper list and "2" adds to it; plan and actual select the sides that
    // are changed. An empty helper with "1" leaves the list empty.
    struct Case {
        const char* label;
        const char* helper;
        const char* mode;
        bool plan;
        bool actual;
        std::map<int, std::string> changed;
    };
    // The last case has to stay last, because the query after the loop reads the rows it leaves:
    // helper 7 added to the performed side of the 4th, with charge kind 2 and the start 1030.
    const Case cases[] = {
        {"(未割り当て) with 予定 empties the plan of every visit but the unplanned one", "", "1", true, false,
         {{3, "1 1000 _ /"}, {4, "2 1000 1030 /5"}, {5, "3 1000 _ /"}, {7, "1 1000 _ /"}}},
        {"追加 keeps a visit that has the helper and adds it to the others", "5", "2", true, false,
         {{7, "1 1000 _ 7,5/"}}},
        {"置き換え replaces the list", "5", "1", true, false, {{7, "1 1000 _ 5/"}}},
        {"実績 changes only done and unplanned visits", "7", "1", false, true, {{4, "2 1000 1030 5/7"}}},
        {"実績 adding to an unplanned visit that has the helper changes nothing", "7", "2", false, true,
         {{4, "2 1000 1030 5/5,7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        exec({"delete from HELPER.G月間スケジュール", "delete from HELPER.G月間ＳＣＨ算定項目", "delete from HELPER.G月間ＳＣＨ担当者"});
        storeMonth();
        const auto before = month();
        TZPHelperAssignInfo info;
        info.HelperCD()->SetText(QString::fromUtf8(c.helper));
        info.UpdateMode()->SetText(QString::fromLatin1(c.mode));
        info.YoteiChange()->SetValue(c.plan);
        info.JissekiChange()->SetValue(c.actual);
        info.TantoKbnCD()->SetText(QStringLiteral("2"));
        info.UnyoGroupCD()->SetNumber(homehelptest::kGroup);
        const auto result = run(RunAction::AssignHelper, {}, {}, &info);
        EXPECT_EQ(result.Failed, 0);
        std::map<int, std::string> expected = before;
        for (const auto& [day, text] : c.changed)
            expected[day] = text;
        EXPECT_EQ(month(), expected);
    }
    // A helper added by the run takes the side's time and the charge kind chosen.
    EXPECT_EQ(value(QStringLiteral("select 担当区分ＣＤ || ':' || 実働開始時間 from HELPER.G月間ＳＣＨ担当者 where ヘルパーＣＤ = 7 "
                                   "and データ区分 = '2' and 日付 = to_date('2024/06/04', 'YYYY/MM/DD')")),
              QStringLiteral("2:1030"));
}

TEST_P(AdjustRun, AFailingVisitStaysAsStoredAndTheRunGoesOn)
{
    // Two planned visits and the done one; AllDone changes the rows of all three, so an unchanged
    // visit can only be one whose write failed.
    const std::set<int> days = {3, 4, 7};
    int failures = 0;
    // Fails the first statement of the run, then the second and so on, until a run finishes before
    // the chosen statement is reached.
    for (qint64 statement = 1; statement < 500; ++statement) {
        // The three visits as the fixture stores them.
        exec({"delete from HELPER.G月間スケジュール", "delete from HELPER.G月間ＳＣＨ算定項目", "delete from HELPER.G月間ＳＣＨ担当者"});
        storeMonth();
        std::map<int, QString> rowsBefore;
        for (int day : days)
            rowsBefore[day] = storedRows(day);
        // Loaded before the injector exists, so that the failure falls on a statement of the run
        // and not of the loading.
        auto view = loadGroup();
        // A message left from the previous round would satisfy the check that this failure was
        // reported.
        messages.clear();
        homehelpadjust::RunResult result;
        bool fired = false;
        {
            // The injector lives only in this block, so the queries that compare the rows
            // afterwards run undisturbed.
            db::testing::FaultInjector fault(database(), statement);
            result = run(RunAction::AllDone, days, {}, nullptr, view.get());
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_EQ(result.Written, 3);
            break;
        }
        ++failures;
        SCOPED_TRACE(statement);
        EXPECT_EQ(result.Failed, 1);
        EXPECT_EQ(result.Written, 2);
        EXPECT_FALSE(messages.messages().empty()) << "the failure was not reported";
        int unchanged = 0;
        for (int day : days) {
            // Compares the rows of all three tables, which also catches a visit written only in
            // part. The status alone would not do for the 4th, which is 2 before and after.
            if (storedRows(day) == rowsBefore[day])
                ++unchanged;
            else
                EXPECT_TRUE(stored(day).startsWith(QLatin1Char('2'))) << day;
        }
        EXPECT_EQ(unchanged, 1);
    }
    // At least seven statements must have failed in turn, so the test can't pass on a run that
    // ended the loop almost at once.
    EXPECT_GT(failures, 6);
}

TEST_P(AdjustRun, AStoredUnplannedVisitGivenAStatusInTheDialogStaysOnItsDay)
{
    struct Case {
        const char* status;
        const char* stored;
    };
    // Planned and cancelled move helper 7 to the plan side and leave nothing performed; done has
    // the helper and 1000 on both sides.
    const Case cases[] = {{"1", "1 1000 _ 7/"}, {"3", "3 1000 _ 7/"}, {"2", "2 1000 1000 7/7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        exec({"delete from HELPER.G月間スケジュール", "delete from HELPER.G月間ＳＣＨ算定項目", "delete from HELPER.G月間ＳＣＨ担当者"});
        storeMonth();
        auto view = loadGroup();
        TZPGekkanTime* unplanned = nullptr;
        // The entry found belongs to the view, which therefore has to outlive the save below.
        for (int index = 0; index < view->GekkanList()->Count(); ++index)
            if (dayOf(*view->Entry(index)) == 6)
                unplanned = view->Entry(index);
        ASSERT_NE(unplanned, nullptr);
        QString previous = QStringLiteral("4");
        // The new status is set first, so the old one, 4, has to be handed over separately.
        unplanned->ServiceStatus()->SetText(QString::fromLatin1(c.status));
        homehelpadjust::fApplyStatusChange(*unplanned, previous, {});
        ASSERT_TRUE(homehelpadjust::fSaveVisit(*unplanned, 1, [this](const std::function<bool()>& AWork) { return inTransaction(AWork); }));
        EXPECT_EQ(stored(6).toStdString(), c.stored);
        // Still five visits: the save has replaced the row of the 6th and not added a second one.
        EXPECT_EQ(count(QStringLiteral("HELPER.G月間スケジュール")), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, AdjustRun, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
