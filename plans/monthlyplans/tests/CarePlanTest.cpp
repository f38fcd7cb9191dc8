/*
 * Drives the care-planning view through save, load and delete, and lines on their own through
 * insert, load and delete, then checks the tables with plain SQL rather than through the view. A
 * test builds a month with view() and addLine, saves it in a transaction of its own, and loads it
 * back into a different view, so what is compared came from the database. Views of one test share
 * the fixture's calculation unit, which also carries the host context. The stale-copy tests use
 * two views of one key as two workstations, and there the order of loads and saves is the point.
 */
#include "plans/monthlyplans/ZSGekkanViewA.h"
#include "plans/monthlyplans/tests/MonthlyPlanFixture.h"
#include "plans/schedules/SpecialTreatment.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/host/HostFuncParam.h"
#include "platform/testing/FaultInjector.h"

// The care-planning office's monthly plans on both engines: lines stored as done with
// fresh branch numbers, the month priced and saved (every statement of the save tried
// failing), in the schema of the host's system kind; a save replaces the organisation's
// month whatever benefit kind its stored lines carry.

namespace {

using namespace plantest;

// Adds to the stored-plan fixture what these tests repeat: a ready view, a visit line, and the
// stored lines as comparable text.
class CarePlan : public StoredPlans
{
protected:
    // Gives a new, empty view at each call, with the same key, so two calls give two independent
    // copies of one month. The unit stays with the fixture; a load without one would return false.
    std::unique_ptr<TZSGekkanViewR> view()
    {
        auto made = std::make_unique<TZSGekkanViewR>();
        made->SetCalcUnit(unit.get());
        setKey(*made->ZXOpenKey());
        return made;
    }

    // A visit of 身体介護 (kind 10) of organisation 101 in the care plan, on a June day.
    static TZSGekkanTime *addLine(TZSGekkanView &month, int dayOfMonth, const QString &from,
                                  const QString &to, const QStringList &items = {})
    {
        // The list makes the line, but the line is then given the same key settings as the view,
        // since it can also load, insert or delete itself without the view.
        auto *line = zx::zx_cast<TZSGekkanTime>(month.GekkanTimeList()->ZXAdd());
        setKey(*line->ZXOpenKey());
        line->ZXTimePattern()->PatternKbn = 2;
        line->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        // Times go in as hhmm text and are stored as numbers, so 0900 reads back from the table as
        // 900 and 0930 as 930.
        line->ZXTimeRange()->FrTime()->SetTime(from);
        line->ZXTimeRange()->ToTime()->SetTime(to);
        line->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        line->HokenKbn()->SetText(QStringLiteral("1"));
        // Only the plan side is filled in. The actual columns that the tests read back are
        // therefore written by the save itself.
        line->SanteiKomokuSelList()->SetStrings(items);
        return line;
    }

    // Joins the columns of a row with a bar: day, start, branch, status, then actual kind, start,
    // end and insurance class. A done visit on the 3rd from 0900 to 1000 gives
    // 2024/06/03|900|1|2|10|900|1000|1. The order by makes the list comparable whatever order the
    // rows were written in.
    QStringList storedLines(const QString &schema = QStringLiteral("HOMECARE"))
    {
        return rows(
            QStringLiteral("select 日付, 開始時間, 開始時間枝番, 実施状況, 実施社会資源種類ＣＤ, "
                           "実施開始時間, 実施終了時間, "
                           "実施保険対象区分 from %1.月間利用計画 order by 日付, 開始時間, 開始時間枝番")
                .arg(schema));
    }
};

TEST_P(CarePlan, TheMonthIsPricedAndSavedUnderEveryFailure)
{
    auto month = view();
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"), {QStringLiteral("10")});
    addLine(*month, 10, QStringLiteral("0900"), QStringLiteral("1000"));
    addLine(*month, 17, QStringLiteral("0900"), QStringLiteral("1000"));
    // The same view object is saved over and over, so a refused save must also leave the held
    // lines fit to be saved again.
    const int failures = db::testing::expectAtomic(
        database(), [&] { return inTransaction([&] { return month->SaveToDB(); }); });
    // Guards against a run that passes because hardly any statement was reached.
    EXPECT_GT(failures, 10);
    EXPECT_EQ(storedLines(), (QStringList{QStringLiteral("2024/06/03|900|1|2|10|900|1000|1"),
                                          QStringLiteral("2024/06/10|900|1|2|10|900|1000|1"),
                                          QStringLiteral("2024/06/17|900|1|2|10|900|1000|1")}));

    // A separate view proves that the prices below come from loaded rows and not from values left
    // in the saved lines.
    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    ASSERT_EQ(loaded->GekkanTimeList()->Count(), 3);
    EXPECT_EQ(loaded->Line(0)->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("10")});
    // 111311 at 567 units three times, the first-visit addition 114001 (200) once.
    EXPECT_EQ(loaded->GekkanTimeList()->TanniTotal()->Number(), 3 * 567 + 200);
    // The visit of the 10th carries no item code, so it is priced with one service only. The month
    // comes to 1701 units for the three visits and 200 for the addition on the 3rd, 1901 in all.
    EXPECT_EQ(loaded->Line(1)->KaigoHokenSanteiList()->Count(), 1);
}

TEST_P(CarePlan, WithoutCalculationTheLoadLeavesUnitsAndTotalsAlone)
{
    auto month = view();
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"), {QStringLiteral("10")});
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    auto loaded = view();
    // The flag has to be set before the load, because pricing and totalling are part of the load.
    loaded->CIsNoCalc()->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    ASSERT_EQ(loaded->GekkanTimeList()->Count(), 1);
    EXPECT_EQ(loaded->Line(0)->KaigoHokenSanteiList()->Count(), 0);
    // An untouched total may be empty or zero; the test accepts both and rules out a computed one.
    EXPECT_TRUE(loaded->GekkanTimeList()->TanniTotal()->IsNull() ||
                loaded->GekkanTimeList()->TanniTotal()->Number() == 0);
    EXPECT_EQ(loaded->GekkanTimeList()->SyukeiList()->Count(), 0);
}

TEST_P(CarePlan, LinesOfOneStartGetBranchesOneAndTwoWhateverTheyHad)
{
    auto month = view();
    // Both lines ask for branch 7 at the same start, which would collide if the held numbers were
    // stored. Fresh numbers follow the order of adding: the visit to 1000 gets 1, the one to 0930
    // gets 2.
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"))->StartTimeEdaNO()->SetNumber(7);
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("0930"))->StartTimeEdaNO()->SetNumber(7);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    EXPECT_EQ(rows(QStringLiteral(
                  "select 開始時間枝番, 終了時間 from HOMECARE.月間利用計画 order by 開始時間枝番")),
              (QStringList{QStringLiteral("1|1000"), QStringLiteral("2|930")}));
    // Saved again, the month keeps its two branches.
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // A save that added rows without first deleting the period's would leave four rows here, or
    // fail on the key.
    EXPECT_EQ(rows(QStringLiteral("select 開始時間枝番 from HOMECARE.月間利用計画 order by 開始時間枝番")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_P(CarePlan, OneItemCodeIsStoredOnBothSidesAndLoadsBackOnce)
{
    auto month = view();
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"), {QStringLiteral("10")});
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // The code was set on the plan side alone, yet a row is expected for each side, told apart by
    // データ区分.
    EXPECT_EQ(rows(QStringLiteral(
                  "select データ区分, 算定項目ＣＤ from HOMECARE.月間利用計画算定項目 order by データ区分")),
              (QStringList{QStringLiteral("1|10"), QStringLiteral("2|10")}));
    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    // The two stored rows must not end up together in the plan side's list, which would then read
    // 10 twice.
    EXPECT_EQ(loaded->Line(0)->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("10")});
}

TEST_P(CarePlan, AStoredCancelledLineComesBackDone)
{
    // The row is inserted by SQL because the view stores its lines as done and could not produce
    // status 3. The recipient is written in the stored form, so that the key's load finds it.
    run(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                       "開始時間, 開始時間枝番, "
                       "終了時間, サービス機関ＣＤ, 実施状況, 保険給付区分) values ('0000001********', "
                       "to_date('2024/06/04'), "
                       "110, 10, 900, 1, 1000, 101, '3', '1')"));
    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    ASSERT_EQ(loaded->GekkanTimeList()->Count(), 1);
    EXPECT_EQ(loaded->Line(0)->ServiceStatus()->Text(), QStringLiteral("2"));
}

TEST_P(CarePlan, TheCarePlanningSystemKeepsItsPlansInItsOwnSchema)
{
    THostFuncParam host;
    host.inSystemKind = 1;
    // The context is put on the shared unit, so the view that saves and the view that loads both
    // work in the same schema.
    unit->SetHostContext(&host);
    auto month = view();
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"), {QStringLiteral("10")});
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // An empty table in the usual schema shows that the plan was moved and not written twice.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 0);
    EXPECT_EQ(storedLines(QStringLiteral("CAREPLAN")),
              QStringList{QStringLiteral("2024/06/03|900|1|2|10|900|1000|1")});
    EXPECT_EQ(count(QStringLiteral("CAREPLAN.月間利用計画算定項目")), 2);
    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_EQ(loaded->GekkanTimeList()->Count(), 1);
    // The host is local to this test while the unit belongs to the fixture, so the unit gives up
    // its pointer before the host goes out of scope.
    unit->SetHostContext(nullptr);
}

TEST_P(CarePlan, SavingTheMonthReplacesThePlanOfEitherBenefitKind)
{
    // A line of the other benefit kind (保険給付区分 2) with its item on the 4th, and one
    // of another organisation, which the month of organisation 101 does not hold.
    run(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                       "開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ, 実施状況, 保険給付区分) values "
                       "('0000001********', to_date('2024/06/04'), 110, 10, 900, 1, 1000, 101, '2', '2')"));
    // The item row names no organisation. It is tied to its line by recipient, day, resource,
    // kind, start and branch, so it has to be removed along with that line.
    run(QStringLiteral("insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                       "開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000001********', "
                       "to_date('2024/06/04'), 110, 10, 900, 1, '2', 10)"));
    run(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                       "開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ, 実施状況, 保険給付区分) values "
                       "('0000001********', to_date('2024/06/05'), 110, 10, 900, 1, 1000, 102, '2', '2')"));
    // This view saves without loading first, and still has to clear the row of the 4th that it has
    // never seen.
    auto month = view();
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"), {QStringLiteral("10")});
    const int failures = db::testing::expectAtomic(
        database(), [&] { return inTransaction([&] { return month->SaveToDB(); }); });
    EXPECT_GT(failures, 0);
    // The 4th is gone although its benefit kind differs from that of the new line, while the 5th
    // stays because it belongs to organisation 102.
    EXPECT_EQ(rows(QStringLiteral("select 日付, サービス機関ＣＤ, 保険給付区分 from HOMECARE.月間利用計画 "
                                  "order by 日付")),
              (QStringList{QStringLiteral("2024/06/03|101|1"), QStringLiteral("2024/06/05|102|2")}));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 日付 = to_date('2024/06/04')")), 0);
    // Two rows for one code, one for each side of the new line.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 日付 = to_date('2024/06/03')")), 2);
}

TEST_P(CarePlan, ALineSavedAloneKeepsTheOtherLinesOfItsDay)
{
    auto month = view();
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"), {QStringLiteral("10")});
    addLine(*month, 3, QStringLiteral("1400"), QStringLiteral("1500"), {QStringLiteral("10")});
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    TZSGekkanTime *afternoon = month->Line(1);
    // The line is deleted through itself and not through the view, so the visit at 0900 on the
    // same day and its two item rows have to survive.
    ASSERT_TRUE(inTransaction([&] { return afternoon->DeleteDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select 開始時間 from HOMECARE.月間利用計画")),
              QStringList{QStringLiteral("900")});
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 開始時間 = 900")), 2);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 開始時間 = 1400")), 0);

    // A line loads itself back from its organisation, day and recipient.
    TZSGekkanTime alone;
    // A line outside a view's list gets its unit and key directly.
    alone.SetCalcUnit(unit.get());
    setKey(*alone.ZXOpenKey());
    // No start time is given. After the deletion the day holds just the morning visit, so that is
    // the one to come back.
    alone.ZXTimePattern()->BaseDate()->SetDate(june(3));
    ASSERT_TRUE(inTransaction([&] { return alone.LoadFromDB(); }));
    EXPECT_EQ(alone.ZXTimeRange()->GetValueText(), QStringLiteral("0900,1000"));
    EXPECT_EQ(alone.SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("10")});
}

// A line of the key whose actual kind is empty (a planned home-care visit) or another
// holds its branch too: a new line of the same start takes the next branch instead of
// failing on that line's key.
TEST_P(CarePlan, ANewLineSkipsTheBranchOfALineWithAnotherActualKind)
{
    auto month = view();
    addLine(*month, 3, QStringLiteral("0900"), QStringLiteral("1000"));
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // Emptying the actual kind hides the row from a search on that column, while its branch 1
    // still occupies the key.
    run(QStringLiteral("update HOMECARE.月間利用計画 set 実施社会資源種類ＣＤ = null"));

    TZSGekkanTime next;
    next.SetCalcUnit(unit.get());
    setKey(*next.ZXOpenKey());
    next.ZXTimePattern()->PatternKbn = 2;
    next.ZXTimePattern()->BaseDate()->SetDate(june(3));
    next.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0900"));
    next.ZXTimeRange()->ToTime()->SetTime(QStringLiteral("0930"));
    next.KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    next.HokenKbn()->SetText(QStringLiteral("1"));
    // Inserting the line alone deletes nothing beforehand, so it has to find the free branch 2 by
    // itself next to the stored row.
    ASSERT_TRUE(inTransaction([&] { return next.InsertDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select 開始時間枝番, 終了時間 from HOMECARE.月間利用計画 order by 開始時間枝番")),
              (QStringList{QStringLiteral("1|1000"), QStringLiteral("2|930")}));
}

// Two workstations hold copies of one stored month: each loads it, the first saves its
// change; the second copy, saved or deleted after that, is refused and writes nothing.
TEST_P(CarePlan, AStaleMonthIsRefusedAndWritesNothing)
{
    {
        // The month is stored by a view that is gone before the two copies are read, so neither
        // copy has written anything yet.
        auto stored = view();
        addLine(*stored, 3, QStringLiteral("1000"), QStringLiteral("1100"), {QStringLiteral("10")});
        ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
    }
    const QStringList before = storedLines();
    auto first = view();
    auto stale = view();
    ASSERT_TRUE(inTransaction([&] { return first->LoadFromDB(); }));
    // Both copies must be loaded before the first one saves; a copy loaded afterwards would hold
    // the newer state and be accepted.
    ASSERT_TRUE(inTransaction([&] { return stale->LoadFromDB(); }));
    addLine(*first, 10, QStringLiteral("0900"), QStringLiteral("1000"));
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    const QStringList newer = storedLines();
    // If the first save had changed nothing, finding the lines unchanged further down would prove
    // little.
    ASSERT_NE(newer, before) << "the first copy's line is stored";

    addLine(*stale, 12, QStringLiteral("1400"), QStringLiteral("1500"));
    EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); }));
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.lastMessage().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(storedLines(), newer) << "the newer save stays whole";

    // The refused save does not refresh the stale copy, so its delete is refused as well.
    EXPECT_FALSE(inTransaction([&] { return stale->DeleteRecord(); }));
    EXPECT_EQ(storedLines(), newer) << "nothing deleted";
}

// Every save writes the month's emergency care too: a copy read before another
// workstation changed only the emergency care is refused, and the emergency care stays.
TEST_P(CarePlan, AStaleMonthIsRefusedAfterAnotherSaveChangedOnlyTheEmergencyCare)
{
    {
        auto stored = view();
        addLine(*stored, 3, QStringLiteral("1000"), QStringLiteral("1100"));
        ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
    }
    auto first = view();
    auto stale = view();
    ASSERT_TRUE(inTransaction([&] { return first->LoadFromDB(); }));
    ASSERT_TRUE(inTransaction([&] { return stale->LoadFromDB(); }));
    // No line is touched in this copy; the emergency care is the sole difference between what the
    // two workstations hold.
    first->KinkyujiRyoyoKanri()->IsKinkyuRyoyoSeikyu()->SetValue(true);
    first->KinkyujiRyoyoKanri()->RihaTen()->SetNumber(120);
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    const QString emergency = QStringLiteral("select リハビリ点数 from HOMECARE.緊急時施設療養管理");
    ASSERT_EQ(rows(emergency), QStringList{QStringLiteral("120")});
    // Taken after the first copy's save, because that state is what the refused save has to leave
    // alone.
    const QStringList lines = storedLines();

    addLine(*stale, 12, QStringLiteral("1400"), QStringLiteral("1500"));
    EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); }));
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.lastMessage().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(rows(emergency), QStringList{QStringLiteral("120")}) << "the other workstation's emergency care stays";
    EXPECT_EQ(storedLines(), lines);
}

// The same workstation saves its loaded copy twice in a row, then deletes it.
TEST_P(CarePlan, ALoadedMonthSavedTwiceInARowSavesBothTimesAndDeletes)
{
    auto copy = view();
    // Nothing is stored yet, and loading an empty month still counts as a success.
    ASSERT_TRUE(inTransaction([&] { return copy->LoadFromDB(); }));
    addLine(*copy, 3, QStringLiteral("1000"), QStringLiteral("1100"));
    ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); }));
    EXPECT_EQ(storedLines().size(), 1);
    addLine(*copy, 4, QStringLiteral("1000"), QStringLiteral("1100"));
    // The first save changed the stored rows since the load. The copy has to take that new state
    // as its own, or this second save would be refused as stale.
    ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); })) << "its own save is no other workstation's";
    EXPECT_EQ(storedLines().size(), 2);
    EXPECT_TRUE(inTransaction([&] { return copy->DeleteRecord(); }));
    EXPECT_TRUE(storedLines().isEmpty());
    // A refusal would have shown a message, so an empty list confirms that none of the three
    // writes met one.
    EXPECT_TRUE(messages.messages().empty());
}

// Runs each test above once for each engine that testEngines gives, with the engine in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Engines, CarePlan, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
