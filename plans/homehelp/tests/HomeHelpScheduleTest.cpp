/*
 * Works on single visit entries: how one is written to its visit, item and helper tables, read
 * back and deleted, and how its plan side relates to its actual side. The first half runs on both
 * engines, saving in a transaction with statement failures and checking the stored columns by SQL.
 * The second half passes no calculation unit and tests the entry in memory: change notices, the
 * adjustment of the sides to the status, and bulk assignment. In both halves the order of calls
 * matters, since copying plan to actual takes the helpers present at that moment.
 */
#include "plans/homehelp/HomeHelpSchedule.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

// Home-help visit lines stored on both engines with their items and helpers, changed with
// the notices the adjustment screens show, assigned helpers in bulk and deleted.

namespace {

using namespace homehelptest;

const QString kRecipient = QStringLiteral("0000001");
const QString kStored = QStringLiteral("0000001********");

// A visit of recipient 1 at organisation 101 on a June 2024 day, kind 10, planned from..to.
template <class Entry = TZPGekkanTime>
std::unique_ptr<Entry> visit(TCarecalcUnit* unit, int dayOfMonth, const QString& from, const QString& to,
                             const QString& status = QStringLiteral("1"))
{
    // The entry is built without a view, so the whole key is set here. The template parameter lets
    // the claim-side entry type pass through the same steps.
    auto entry = std::make_unique<Entry>();
    // The notice and assignment tests pass null here and get by without a database.
    entry->SetCalcUnit(unit);
    TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
    kikan->SetKikanID(kKikan);
    kikan->SetSigenCD(kSigen);
    kikan->SetJigyosyoCD(1);
    entry->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    entry->ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 6, 1));
    entry->ZXTimePattern()->PatternKbn = 2;
    entry->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, dayOfMonth));
    // Empty texts leave the times null, which the storage cases below use to test visits without a
    // start or an end.
    entry->ZXTimeRange()->FrTime()->SetTime(from);
    entry->ZXTimeRange()->ToTime()->SetTime(to);
    entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    entry->ServiceStatus()->SetText(status);
    return entry;
}

// Adds a helper at the end of one side's list, so the order of the calls gives the ranks. The
// group can differ from the default because a helper is identified by group and code together.
TZPHelperAssign* assign(TZPGekkanTime& entry, int helper, bool actual = false, int group = kGroup)
{
    TZPHelperAssign* line = entry.AddHelper(actual);
    line->CUnyoGroupCD()->SetNumber(group);
    line->HelperCD()->SetNumber(helper);
    return line;
}

class VisitLines : public HomeHelpDatabase {
protected:
    void SetUp() override
    {
        HomeHelpDatabase::SetUp();
        // When the base SetUp skips or fails, control still returns here, so the helper rows must
        // not be stored then.
        if (IsSkipped() || HasFatalFailure())
            return;
        storeHelper(5, QStringLiteral("田中"), QStringLiteral("タナカ"), QStringLiteral("ヨウコ"));
        storeHelper(7, QStringLiteral("中村"), QStringLiteral("ナカムラ"), QStringLiteral("ケン"));
    }
};

// One done visit with an item and two helpers, only the first of which has its own working time,
// goes through save, load and delete.
TEST_P(VisitLines, StoredWithItemsAndHelpersAndReadBack)
{
    auto entry = visit(unit.get(), 3, QStringLiteral("0930"), QStringLiteral("1030"), QStringLiteral("2"));
    TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), QStringLiteral("10"));
    TZPHelperAssign* first = assign(*entry, 5);
    // This working time differs from the visit's 0930 to 1030, so the stored rows show which of
    // the two was used.
    first->JitudoTimeRange()->FrTime()->SetTime(QStringLiteral("0900"));
    first->JitudoTimeRange()->ToTime()->SetTime(QStringLiteral("1000"));
    first->TaikiTime()->SetValueMin(15);
    first->TantoKbnCD()->SetText(QStringLiteral("1"));
    assign(*entry, 7);
    // Both helpers and the first one's details must be in place before this copy. What is set
    // afterwards belongs to one side only, as with the report below.
    entry->YoteiToJisseki();
    entry->HelperJ(0)->HokokuUmu()->SetValue(true);
    entry->HelperJ(0)->HokokuNaiyo()->SetText(QStringLiteral("問題なし"));
    entry->CancelRiyu()->SetText(QStringLiteral("-"));

    // Every statement of the save failed once; the rows of a table go in one insert.
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return entry->SaveToDB(); }); });
    // Three deletes, then one insert each for the visit, its item and the four helper rows.
    EXPECT_EQ(failures, 6);
    // The tries that failed have not moved the number on: the first visit of the day still gets 1.
    EXPECT_EQ(entry->ZXTimeSEQ()->Number(), 1);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間スケジュール")), 1);
    // Times are stored as numbers, so 0930 becomes 930 without its leading zero. The actual start
    // is 930 as well, taken over by the copy.
    EXPECT_EQ(value(QStringLiteral("select 開始時間 || '-' || 終了時間 || '/' || 実施開始時間 || '/' || しきい値 from HELPER.G月間スケジュール")),
              QStringLiteral("930-1030/930/0"));
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ算定項目 where データ区分 = '1' and 算定項目ＣＤ = 10")), 1);
    // Plan lines 1, 2 and their copies on the actual side; reports only there.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where データ区分 = '1'")), 2);
    // The actual row of helper 5 keeps rank, waiting time and its own start of 900 from the plan
    // line, not the visit's 930.
    EXPECT_EQ(value(QStringLiteral("select 順位 || ':' || 枝番 || ':' || 待機時間 || ':' || 実働開始時間 from HELPER.G月間ＳＣＨ担当者 "
                                   "where データ区分 = '2' and ヘルパーＣＤ = 5")),
              QStringLiteral("1:1:15:900"));
    // A report flag that is set is stored as 2, and the report text follows it directly in the
    // joined value.
    EXPECT_EQ(value(QStringLiteral("select 報告書作成有無 || 報告内容 from HELPER.G月間ＳＣＨ担当者 where データ区分 = '2' and ヘルパーＣＤ = 5")),
              QStringLiteral("2問題なし"));
    // The flag was set after the copy, so the plan row has null there, which value gives back as
    // an empty text.
    EXPECT_EQ(value(QStringLiteral("select 報告書作成有無 from HELPER.G月間ＳＣＨ担当者 where データ区分 = '1' and ヘルパーＣＤ = 5")),
              QString());
    // A plan line without working time gives its actual copy the visit's time and kind "1".
    EXPECT_EQ(value(QStringLiteral("select 実働開始時間 || '-' || 実働終了時間 || ' ' || 賃金計算区分 from HELPER.G月間ＳＣＨ担当者 "
                                   "where データ区分 = '2' and ヘルパーＣＤ = 7")),
              QStringLiteral("930-1030 1"));

    // A fresh entry is loaded by key, date and SEQ, so nothing can come from the memory of the
    // saved one.
    TZPGekkanTime loaded;
    loaded.SetCalcUnit(unit.get());
    loaded.OpenKeyAssign(entry->ZXOpenKey());
    loaded.ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 3));
    loaded.ZXTimeSEQ()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.ServiceStatus()->Text(), QStringLiteral("2"));
    // The leading zero that the number 930 lost is restored on reading.
    EXPECT_EQ(loaded.ZXTimeRange()->GetValueText(), QStringLiteral("0930,1030"));
    EXPECT_EQ(loaded.CancelRiyu()->Text(), QStringLiteral("-"));
    ASSERT_EQ(loaded.HelperList()->Count(), 2);
    ASSERT_EQ(loaded.HelperListJ()->Count(), 2);
    // The master data came with each line, and the assignment values stayed.
    EXPECT_EQ(loaded.Helper(0)->PersonName()->Sei(), QStringLiteral("田中"));
    EXPECT_EQ(loaded.Helper(0)->JitudoTimeRange()->GetValueText(), QStringLiteral("0900,1000"));
    EXPECT_EQ(loaded.Helper(0)->TaikiTime()->ValueMin(), 15);
    EXPECT_EQ(loaded.Helper(1)->PersonName()->Sei(), QStringLiteral("中村"));
    EXPECT_TRUE(loaded.HelperJ(0)->HokokuUmu()->Value());
    // Right after the load the two sides still agree, so a stored and reloaded visit does not
    // raise change notices.
    EXPECT_TRUE(loaded.IsNoChange());

    // Deleting the visit must remove its item and helper rows too, or they would be left without a
    // visit.
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    for (const char* table : {"HELPER.G月間スケジュール", "HELPER.G月間ＳＣＨ算定項目", "HELPER.G月間ＳＣＨ担当者"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
}

TEST_P(VisitLines, StoredFormsOfKindsTimesAndUnplannedActuals)
{
    struct Case {
        const char* status;
        const char* kind;
        const char* kindJ;
        const char* from;
        const char* to;
        // The expected value joins four columns; a dash stands for a null time, while 0 is a real
        // stored number.
        const char* stored;  // 社会資源種類ＣＤ/実施社会資源種類ＣＤ/開始時間/終了時間
    };
    // The name 身体 is stored as code 10 like the code itself. A start without an end stores the end
    // as 0, but with neither both stay null. A planned visit without an actual kind stores 10
    // there, and an unplanned one uses its actual kind 40 for both columns.
    const Case cases[] = {
        {"1", "10", "", "0900", "1000", "10/10/900/1000"},
        {"1", "身体", "", "0900", "1000", "10/10/900/1000"},
        {"1", "20", "", "0900", "", "20/10/900/0"},
        {"1", "20", "", "", "", "20/10/-/-"},
        {"4", "", "40", "", "", "40/40/-/-"},
    };
    // All cases are stored on the 4th, so each save must take the next number, from 1 to 5.
    int seq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto entry = visit(unit.get(), 4, QString::fromLatin1(c.from), QString::fromLatin1(c.to), QString::fromLatin1(c.status));
        entry->KaigoNaiyoKbn()->SetText(QString::fromUtf8(c.kind));
        entry->KaigoNaiyoKbnJ()->SetText(QString::fromUtf8(c.kindJ));
        if (QLatin1String(c.status) == QLatin1String("4")) {
            entry->ZXTimePatternJ()->BaseDate()->SetDate(day(2024, 6, 4));
            assign(*entry, 5);     // an unplanned actual has no plan helpers
            assign(*entry, 7, true);
        }
        ASSERT_TRUE(inTransaction([&] { return entry->SaveToDB(); }));
        ++seq;
        EXPECT_EQ(entry->ZXTimeSEQ()->Number(), seq);
        EXPECT_EQ(value(QStringLiteral("select 社会資源種類ＣＤ || '/' || 実施社会資源種類ＣＤ || '/' || nvl(to_char(開始時間), '-') || '/' "
                                       "|| nvl(to_char(終了時間), '-') from HELPER.G月間スケジュール where SEQ = %1")
                            .arg(seq)),
                  QString::fromLatin1(c.stored));
        if (QLatin1String(c.status) == QLatin1String("4")) {
            EXPECT_EQ(entry->EntryDate(), day(2024, 6, 4));
            // The helper added to the plan side above is gone after the save, and the one on the
            // actual side remains.
            EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where SEQ = %1 and データ区分 = '1'").arg(seq)), 0);
            EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where SEQ = %1 and データ区分 = '2'").arg(seq)), 1);
        }
    }
    // The next SEQ of the day follows the largest one, also after a gap.
    exec({"delete from HELPER.G月間スケジュール where SEQ in (2, 4, 5)"});
    auto next = visit(unit.get(), 4, QStringLiteral("1400"), QStringLiteral("1500"));
    // SEQ 1 and 3 are left, so the next number is 3 + 1 = 4; the gap at 2 is not filled.
    EXPECT_EQ(next->GetNewSEQ(), 4);
    // A single entry looks at its own day only, and the 5th has no visits yet.
    auto otherDay = visit(unit.get(), 5, QStringLiteral("1400"), QStringLiteral("1500"));
    EXPECT_EQ(otherDay->GetNewSEQ(), 1);
}

// The claim side's entry keeps a transport cost per helper line; the adjustment side's entry
// does not know the column, so its re-save leaves it empty.
TEST_P(VisitLines, TransportCostKeptByTheClaimSideOnly)
{
    auto entry = visit<TZPGekkanTimeK>(unit.get(), 4, QStringLiteral("1400"), QStringLiteral("1500"), QStringLiteral("2"));
    assign(*entry, 5);
    assign(*entry, 7);
    // Helper 5 gets a cost on the plan side and helper 7 none, so both a value and a null go
    // through the copy.
    entry->HelperK(0)->Koutuhi()->SetNumber(350);
    entry->YoteiToJisseki();
    ASSERT_EQ(entry->HelperListJ()->Count(), 2);
    EXPECT_EQ(entry->HelperKJ(0)->Koutuhi()->Number(), 350);  // the copy keeps it
    // Set after the copy, so the plan line of helper 7 stays without a cost. The two sides are
    // thereby shown to be stored apart.
    entry->HelperKJ(1)->Koutuhi()->SetNumber(120);

    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return entry->SaveToDB(); }); });
    // Three deletes and two inserts; the visit has no items, so there is no third insert.
    EXPECT_EQ(failures, 5);  // one insert for the four helper rows
    const QString costs = QStringLiteral("select データ区分 || ':' || ヘルパーＣＤ || ':' || nvl(to_char(交通費), '-') "
                                         "from HELPER.G月間ＳＣＨ担当者 where ヘルパーＣＤ = %1 and データ区分 = '%2'");
    const struct {
        int helper;
        const char* side;
        const char* expected;
    } stored[] = {{5, "1", "1:5:350"}, {7, "1", "1:7:-"}, {5, "2", "2:5:350"}, {7, "2", "2:7:120"}};
    for (const auto& row : stored)
        EXPECT_EQ(value(costs.arg(row.helper).arg(QString::fromLatin1(row.side))), QString::fromLatin1(row.expected));

    TZPGekkanTimeK loaded;
    loaded.SetCalcUnit(unit.get());
    loaded.OpenKeyAssign(entry->ZXOpenKey());
    loaded.ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 4));
    loaded.ZXTimeSEQ()->SetNumber(entry->ZXTimeSEQ()->Number());
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.HelperList()->Count(), 2);
    EXPECT_EQ(loaded.HelperK(0)->Koutuhi()->Number(), 350);
    // A missing cost comes back as null and not as 0.
    EXPECT_TRUE(loaded.HelperK(1)->Koutuhi()->IsNull());
    EXPECT_EQ(loaded.HelperKJ(1)->Koutuhi()->Number(), 120);

    // The plain entry type loads the same visit without the cost column. A save replaces the
    // helper rows, so what this type does not know cannot survive it.
    TZPGekkanTime adjusted;
    adjusted.SetCalcUnit(unit.get());
    adjusted.OpenKeyAssign(entry->ZXOpenKey());
    adjusted.ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 4));
    adjusted.ZXTimeSEQ()->SetNumber(entry->ZXTimeSEQ()->Number());
    ASSERT_TRUE(adjusted.LoadFromDB());
    ASSERT_TRUE(inTransaction([&] { return adjusted.SaveToDB(); }));
    // The four rows are still there, so the costs went missing from kept lines and not along with
    // deleted ones.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者")), 4);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where 交通費 is not null")), 0);
}

// The tests after this point are plain TEST cases and run once, independent of the engines.
INSTANTIATE_TEST_SUITE_P(Engines, VisitLines, db::testing::testEngines(), db::testing::engineTestName);

// ---- Notices and assignments (no database) --------------------------------------------------

TEST(VisitNotices, HelperChangesOfADoneVisit)
{
    struct Case {
        const char* status;
        std::vector<int> plan;
        std::vector<int> actual;
        int actualGroup;
        bool changed;
    };
    // Helpers are compared by position, with group and code together. Hence 5, 7 against 7, 5
    // counts as a change, and so does code 5 in group 2 against code 5 in the default group.
    const Case cases[] = {
        {"2", {5}, {5}, kGroup, false},
        {"2", {5}, {7}, kGroup, true},      // another helper
        {"2", {5}, {5}, 2, true},           // the same code in another group
        {"2", {5, 7}, {5}, kGroup, true},   // one helper less
        {"2", {5, 7}, {7, 5}, kGroup, true},  // ranks swapped
        {"1", {5}, {}, kGroup, false},      // only a done visit is compared
        {"3", {5}, {}, kGroup, false},
    };
    const QString notice = QStringLiteral("★担当ヘルパーが変更されています。");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The visit starts out done whatever the case says, so that the copy can give it an actual
        // side with equal times. The case's own status is set at the end.
        auto entry = visit(nullptr, 3, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("2"));
        // Called while there are no helpers, so it copies the times and leaves both helper lists
        // empty. The case then fills each side on its own, and a difference can only come from the
        // helpers.
        entry->YoteiToJisseki();
        for (int helper : c.plan)
            assign(*entry, helper);
        for (int helper : c.actual)
            assign(*entry, helper, true, c.actualGroup);
        // The planned and cancelled cases end up with sides that differ, and only the status keeps
        // the notice away.
        entry->ServiceStatus()->SetText(QString::fromLatin1(c.status));
        const QString text = entry->GetChangeText();
        EXPECT_EQ(text.contains(notice), c.changed) << qPrintable(text);
        // One notice covers the whole visit, even where two ranks differ as in the swapped case.
        EXPECT_EQ(text.count(notice), c.changed ? 1 : 0);
        if (QLatin1String(c.status) == QLatin1String("2")) {
            EXPECT_EQ(entry->IsNoChange(), !c.changed);
        }
    }
    // A changed time and changed helpers: both notices, one line each.
    auto entry = visit(nullptr, 3, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("2"));
    entry->YoteiToJisseki();
    assign(*entry, 5);
    assign(*entry, 7, true);
    // Changed after the copy, so the planned end is 1000 and the actual one 1030.
    entry->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1030"));
    // The time notice comes before the helper notice, with CR LF between them and none at the end.
    EXPECT_EQ(entry->GetChangeText(), QStringLiteral("★提供時間が変更されています。\r\n★担当ヘルパーが変更されています。"));
}

// JissekiAdjust clears the side that the status does not use, and JissekiToYotei goes the opposite
// way to the copy used above, from actual to plan.
TEST(VisitNotices, StatusesKeepTheirSidesHelpers)
{
    // A planned or cancelled visit loses its actual helpers; an unplanned actual its plan
    // helpers, keeping its own plan date; a done visit copies its actual helpers to the plan.
    for (const char* status : {"1", "3"}) {
        auto entry = visit(nullptr, 3, QStringLiteral("0900"), QStringLiteral("1000"), QString::fromLatin1(status));
        assign(*entry, 5);
        assign(*entry, 7, true);
        entry->JissekiAdjust();
        EXPECT_EQ(entry->HelperList()->Count(), 1) << status;
        EXPECT_EQ(entry->HelperListJ()->Count(), 0) << status;
    }
    auto unplanned = visit(nullptr, 3, QString(), QString(), QStringLiteral("4"));
    // The actual date is the 9th and the plan date the 3rd, so the check on EntryDate below can
    // tell which one was kept.
    unplanned->ZXTimePatternJ()->BaseDate()->SetDate(day(2024, 6, 9));
    assign(*unplanned, 5);
    assign(*unplanned, 7, true);
    unplanned->JissekiAdjust();
    EXPECT_EQ(unplanned->HelperList()->Count(), 0);
    ASSERT_EQ(unplanned->HelperListJ()->Count(), 1);
    EXPECT_EQ(unplanned->EntryDate(), day(2024, 6, 3));

    auto done = visit(nullptr, 3, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("2"));
    assign(*done, 5);
    assign(*done, 7, true);
    assign(*done, 8, true);
    // The actual helpers 7 and 8 take the place of plan helper 5. Appending them would have given
    // three lines.
    done->JissekiToYotei();
    ASSERT_EQ(done->HelperList()->Count(), 2);
    EXPECT_EQ(done->Helper(1)->HelperCD()->Number(), 8);
}

// Applies one assignment request to one visit. The request names a helper, the sides to change and
// whether to add or to replace.
TEST(VisitAssignments, BulkAssignmentOfAHelper)
{
    struct Case {
        const char* label;
        const char* status;
        // An empty helper code means that the helpers of the chosen side are removed, even in add
        // mode.
        const char* helper;
        // Mode 1 replaces the helpers of a side and mode 0 adds to them.
        const char* mode;
        bool plan;
        bool actual;
        std::vector<int> planBefore;
        std::vector<int> planAfter;
        std::vector<int> actualAfter;  // the actual side starts with helper 5
    };
    // A chosen side is changed only if the status has it: the unplanned visit keeps its plan
    // empty, and the planned visit keeps its actual helper 5 although both sides are asked for.
    // Adding a helper who is already there changes nothing, so 5, 7 plus 5 stays 5, 7.
    const Case cases[] = {
        {"replace with a present helper", "2", "5", "1", true, false, {5, 7}, {5}, {5}},
        {"add a present helper", "2", "5", "0", true, false, {5, 7}, {5, 7}, {5}},
        {"add a new helper", "2", "9", "0", true, true, {5}, {5, 9}, {5, 9}},
        {"remove the plan helpers", "2", "", "0", true, false, {5, 7}, {}, {5}},
        {"unplanned actual keeps its plan side", "4", "9", "1", true, true, {}, {}, {9}},
        {"planned visit has no actual side", "1", "9", "1", true, true, {5}, {9}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto entry = visit(nullptr, 3, QStringLiteral("0900"), QStringLiteral("1000"), QString::fromLatin1(c.status));
        entry->SeikatuTime()->SetValueMin(20);
        for (int helper : c.planBefore)
            assign(*entry, helper);
        // Every case starts with helper 5 on the actual side, so a side that should be left alone
        // shows as exactly 5.
        assign(*entry, 5, true);
        TZPHelperAssignInfo info;
        info.HelperCD()->SetText(QString::fromLatin1(c.helper));
        info.UpdateMode()->SetText(QString::fromLatin1(c.mode));
        info.YoteiChange()->SetValue(c.plan);
        info.JissekiChange()->SetValue(c.actual);
        info.TantoKbnCD()->SetText(QStringLiteral("2"));
        info.UnyoGroupCD()->SetNumber(kGroup);
        pApplyHelperAssign(*entry, info);
        // The codes are collected in list order, so the comparison covers ranks as well as
        // members.
        std::vector<int> plan;
        std::vector<int> actual;
        for (int i = 0; i < entry->HelperList()->Count(); ++i)
            plan.push_back(entry->Helper(i)->HelperCD()->Number());
        for (int i = 0; i < entry->HelperListJ()->Count(); ++i)
            actual.push_back(entry->HelperJ(i)->HelperCD()->Number());
        EXPECT_EQ(plan, c.planAfter);
        EXPECT_EQ(actual, c.actualAfter);
    }
    // A new line takes the visit's time, kind and living-support time and follows the visit.
    auto entry = visit(nullptr, 3, QStringLiteral("0900"), QStringLiteral("1000"));
    // Not part of the visit's key or times, so its arrival on the new line shows that the
    // assignment copied it.
    entry->SeikatuTime()->SetValueMin(20);
    TZPHelperAssignInfo info;
    info.HelperCD()->SetText(QStringLiteral("9"));
    info.YoteiChange()->SetValue(true);
    info.TantoKbnCD()->SetText(QStringLiteral("2"));
    info.UnyoGroupCD()->SetNumber(kGroup);
    pApplyHelperAssign(*entry, info);
    ASSERT_EQ(entry->HelperList()->Count(), 1);
    const TZPHelperAssign* line = entry->Helper(0);
    // The request contains no times, so these can only come from the visit.
    EXPECT_EQ(line->JitudoTimeRange()->GetValueText(), QStringLiteral("0900,1000"));
    EXPECT_EQ(line->KaigoNaiyoKbn()->Text(), QStringLiteral("10"));
    EXPECT_EQ(line->SeikatuTime()->ValueMin(), 20);
    EXPECT_EQ(line->TantoKbnCD()->Text(), QStringLiteral("2"));
    // Both links are on, so the line is marked to follow later changes to the visit's time and
    // kind.
    EXPECT_TRUE(line->IsTeikyoLinkToJitudo()->Value());
    EXPECT_TRUE(line->IsAutoLinkKaigoNaiyoKbn()->Value());
    EXPECT_EQ(line->CUnyoGroupCD()->Number(), kGroup);
}

} // namespace
