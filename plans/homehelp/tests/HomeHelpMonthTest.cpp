/*
 * Drives month views for home help against a real database on both engines, through saving,
 * loading and saving again. The fixture fills a view with seven visits and one charge line for
 * June 2024, saves it in one transaction, and the tests then read the tables by SQL or through
 * fresh views keyed to the same month. Filters and options are set on a view before its load,
 * because the load is what applies them. Later fixtures derive from the first one: one lends the
 * month to the shared guard tests, the other stores two recipients on the same days to show that
 * their rows stay apart. Expected counts follow from the built month, so a change to its visits
 * changes numbers in many tests.
 */
#include "calc/MasterCache.h"
#include "framework/business/CalcRecords.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "plans/schedules/MonthCharges.h"
#include "plans/schedules/tests/GuardedMonthTests.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

// Home-help months on both engines: a recipient's month saved in bulk (each save tried with
// every statement failing) and loaded with its sub-lists and totals; the same visits seen
// from a helper and from the operation group's provision list.

namespace {

using namespace homehelptest;

// The tables hold more characters in ＩＤ番号 than these seven, so SQL that selects by recipient has
// to match the longer form or use like.
const QString kRecipient1 = QStringLiteral("0000001");
const QString kRecipient2 = QStringLiteral("0000002");

// Adds helpers 5 and 7 to the base database, the two codes that the visits below are assigned to.
// Their names matter too, since the load takes them from the helper master.
class HomeHelpMonths : public HomeHelpDatabase {
protected:
    void SetUp() override
    {
        HomeHelpDatabase::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function only. Without
        // this check the helpers would be stored into a database that was never set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        storeHelper(5, QStringLiteral("田中"), QStringLiteral("タナカ"), QStringLiteral("ヨウコ"));
        storeHelper(7, QStringLiteral("中村"), QStringLiteral("ナカムラ"), QStringLiteral("ケン"));
    }

    // Gives a view tied to the fixture's calculation unit and keyed to June 2024, not yet loaded.
    // The helper and group views pass an empty recipient because they select by their own
    // criteria; a recipient view with an empty one refuses to load.
    template <class View>
    std::unique_ptr<View> newView(const QString& recipient)
    {
        auto view = std::make_unique<View>();
        view->SetCalcUnit(unit.get());
        setKey(*view, recipient, day(2024, 6, 1));
        return view;
    }

    // A new visit of the view on a June day, kind 10, with its plan (and actual) helper.
    TZPGekkanTime* addVisit(TZPGekkanView& view, const QString& recipient, int dayOfMonth, const QString& status,
                            int helper)
    {
        // The view's list creates the entry and holds it, so the returned pointer is for further
        // editing and not for the caller to free.
        auto* entry = zx::zx_cast<TZPGekkanTime>(view.GekkanList()->ZXAdd());
        setKey(*entry, recipient, day(2024, 6, 1));
        entry->ZXTimePattern()->PatternKbn = 2;
        // The plan date is set for every status, also for an unplanned visit, because EntryDate
        // reads this one.
        entry->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, dayOfMonth));
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        entry->ServiceStatus()->SetText(status);
        // Status 4 fills the actual side with date, times and kind and leaves the plan times
        // empty. The other statuses fill the plan side and leave the actual side to the copy
        // further down.
        const bool unplanned = status == QLatin1String("4");
        if (unplanned) {
            entry->ZXTimePatternJ()->BaseDate()->SetDate(day(2024, 6, dayOfMonth));
            entry->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1000"));
            entry->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1100"));
            entry->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
        } else {
            entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("1000"));
            entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1100"));
        }
        // The flag picks the side: true adds the helper to the actual list, false to the plan
        // list. So an unplanned visit starts with no plan helper.
        TZPHelperAssign* line = entry->AddHelper(unplanned);
        line->CUnyoGroupCD()->SetNumber(kGroup);
        line->HelperCD()->SetNumber(helper);
        // Copying plan to actual has to come after the helper line is added, or the done visit
        // would have no helper on its actual side. This is why a done visit later counts two
        // helper rows and a cancelled or planned one counts a single row.
        if (status == QLatin1String("2"))
            entry->YoteiToJisseki();
        entry->SetDataStatus(dsNewData);
        return entry;
    }

    // June of recipient 1: four visits done by helper 5, one cancelled, one planned for
    // helper 7, one unplanned actual of helper 7, and a charge line.
    void buildMonth(TZPGekkanView& view)
    {
        // Status 2 is done, 3 cancelled, 1 planned and 4 unplanned. That makes 4 + 1 + 1 + 1 = 7
        // visits, and with the charge line the list has 8 entries.
        for (int d : {3, 4, 5, 6})
            addVisit(view, kRecipient1, d, QStringLiteral("2"), 5);
        addVisit(view, kRecipient1, 7, QStringLiteral("3"), 5);
        addVisit(view, kRecipient1, 10, QStringLiteral("1"), 7);
        addVisit(view, kRecipient1, 11, QStringLiteral("4"), 7);
        // A charge shares the list and the entry type with the visits and is told apart by kind
        // 999. It is stored in 月間利用計画料金, so counts of the visit table do not include it.
        auto* charge = zx::zx_cast<TZPGekkanTime>(view.GekkanList()->ZXAdd());
        setKey(*charge, kRecipient1, day(2024, 6, 1));
        charge->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
        charge->ZXTimePattern()->PatternKbn = 2;
        charge->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 3));
        TCarecalcHknTime::AddSelected(*charge->SanteiKomokuSelList(), QStringLiteral("9001"));
        charge->Suryo()->SetNumber(2);
        charge->Kingaku()->SetNumber(1300);
    }

    // Stores the built month as the starting point of other tests. A failed ASSERT here leaves
    // this helper only, so the calling test runs on and reports its own failures as well.
    void saveMonth()
    {
        auto month = newView<TZPGekkanViewR>(kRecipient1);
        buildMonth(*month);
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }
};

// Follows one month through a first save, a load with totals, and a second save with one more
// visit, so the later counts depend on the earlier steps.
TEST_P(HomeHelpMonths, RecipientMonthSavedInBulkLoadedAndTotalled)
{
    auto month = newView<TZPGekkanViewR>(kRecipient1);
    buildMonth(*month);
    // Runs the save with each of its statements made to fail in turn and checks that nothing is
    // left behind. The result is the number of statements that could fail, which makes it a
    // measure of how many the save sends.
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return month->SaveToDB(); }); });
    // The month's rows go a statement a table, whatever the number of visits.
    EXPECT_EQ(failures, 8);
    // Messages from the failing tries are dropped, so the check after the load sees what the load
    // itself reports.
    messages.clear();

    auto view = newView<TZPGekkanViewR>(kRecipient1);
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_TRUE(messages.messages().empty());
    // Seven visits and the charge line.
    ASSERT_EQ(view->GekkanList()->Count(), 8);
    // A month save numbers SEQ through the whole month and not per day. The visit of the 11th is
    // the seventh one added and gets 7 although it is alone on its day.
    EXPECT_EQ(value(QStringLiteral("select max(SEQ) from HELPER.G月間スケジュール")).toInt(), 7);
    EXPECT_EQ(value(QStringLiteral("select SEQ from HELPER.G月間スケジュール where 日付 = to_date('2024/06/11')")).toInt(), 7);
    EXPECT_EQ(count(QStringLiteral("homecare.月間利用計画料金")), 1);

    // Sub-lists: the plan has every visit but the unplanned one, the actual side the done
    // visits (and the unplanned one when the master counts it), the charge its own list.
    EXPECT_EQ(view->YoteiList()->Count(), 6);
    EXPECT_EQ(view->YoteigaiList()->Count(), 1);
    // The setting is read from the master instead of being assumed, so the test holds either way:
    // 4 done visits, or 5 when the unplanned one counts.
    const bool countsUnplanned = master.IsTaisyoMonth(day(2024, 6, 1));
    EXPECT_EQ(view->JissekiList()->Count(), countsUnplanned ? 5 : 4);
    ASSERT_EQ(view->RyokinList()->Count(), 1);
    EXPECT_EQ(view->RyokinList()->Entry(0)->Kingaku()->Number(), 1300);
    // Every visit is the same hour of 身体介護: the totals are that price times the visits.
    const int plan = view->YoteiList()->TanniTotal()->Number();
    const int actual = view->JissekiList()->TanniTotal()->Number();
    // With both totals at zero the comparison below would hold without proving anything.
    EXPECT_GT(plan, 0);
    // Cross multiplication compares the unit prices without knowing the price. With a price p, the
    // plan total is 6p and the actual total 4p, and 6p × 4 equals 4p × 6.
    EXPECT_EQ(plan * view->JissekiList()->Count(), actual * view->YoteiList()->Count());

    // Helpers came back on their sides, with names from the helper master.
    const TZPGekkanTime* charge = view->Entry(0);  // the charge of the 3rd sorts first, at 00:00
    EXPECT_EQ(charge->KaigoNaiyoKbn()->Text(), QStringLiteral("999"));
    // The visit of the 3rd starts at 10:00 and so comes right after that day's charge. It is a
    // done visit, which is why both sides must have helper 5.
    const TZPGekkanTime* done = view->Entry(1);
    EXPECT_EQ(done->EntryDate(), day(2024, 6, 3));
    ASSERT_EQ(done->HelperListJ()->Count(), 1);
    EXPECT_EQ(done->HelperJ(0)->PersonName()->Sei(), QStringLiteral("田中"));
    EXPECT_EQ(done->Helper(0)->HelperCD()->Number(), 5);
    for (int i = 0; i < view->GekkanList()->Count(); ++i) {
        const TZPGekkanTime* entry = view->Entry(i);
        // The unplanned visit was given a helper on the actual side only, and the load must not
        // invent a plan helper for it.
        if (entry->ServiceStatus()->Text() == QLatin1String("4")) {
            EXPECT_EQ(entry->HelperList()->Count(), 0);
            EXPECT_EQ(entry->HelperJ(0)->HelperCD()->Number(), 7);
        }
    }

    // A new line of a saved month takes the next SEQ; the month is replaced, not added to.
    addVisit(*view, kRecipient1, 12, QStringLiteral("1"), 7);
    // The added visit has no SEQ until it is saved, so the largest number is still that of the
    // loaded rows.
    EXPECT_EQ(view->GetMaxSEQ(), 7);
    // The same view is saved again and again while statements fail. The final SEQ of 8 shows that
    // the rolled back tries do not use up numbers.
    const int resaveFailures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return view->SaveToDB(); }); });
    EXPECT_EQ(resaveFailures, 8);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間スケジュール where 日付 = to_date('2024/06/12') and SEQ = 8")), 1);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間スケジュール")), 8);
    // A done visit has one helper row per side and the others one row in total: 4 × 2 for the done
    // visits, then cancelled, planned, unplanned and the new one, 12 in all.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者")), 4 * 2 + 1 + 1 + 1 + 1);
    EXPECT_EQ(count(QStringLiteral("homecare.月間利用計画料金")), 1);
}

// The rows of the three visit tables (the snapshot's sections of them), the stamps of the
// visit rows left out: two saves stamp their own times.
QStringList visitRows(db::Database& database)
{
    // This changes the stored rows and does not only read them. Both saves under comparison pass
    // through here, so their stamps are equally empty.
    db::Query stamps(database);
    stamps.setSql(QStringLiteral("update HELPER.G月間スケジュール set 作成日時 = null, 更新日時 = null"));
    stamps.execute();
    QStringList rows;
    bool kept = false;
    // In the snapshot a line without a leading space opens a table's section and the indented
    // lines are its rows. The flag therefore stays as it is until the next section starts.
    for (const QString& line : db::testing::databaseSnapshot(database)) {
        if (!line.startsWith(QLatin1Char(' ')))
            kept = line.contains(QStringLiteral("G月間スケジュール(")) || line.contains(QStringLiteral("G月間ＳＣＨ算定項目("))
                   || line.contains(QStringLiteral("G月間ＳＣＨ担当者("));
        // Section heads are kept together with the rows, so a row that turned up in the wrong
        // table would still make the lists differ.
        if (kept)
            rows << line;
    }
    return rows;
}

// A month saved in bulk (a statement a table) writes the rows its visits write saved one by
// one: plan and actual helpers, a report, a transport cost, items, cancelled and unplanned
// visits.
TEST_P(HomeHelpMonths, MonthSavedInBulkWritesWhatItsVisitsWriteOneByOne)
{
    // The stored month is enriched by SQL and through the view, so that the comparison covers
    // columns that buildMonth leaves empty.
    saveMonth();
    exec({"update HELPER.G月間ＳＣＨ担当者 set 交通費 = 200 where データ区分 = '2' and ヘルパーＣＤ = 5 "
          "and 日付 = to_date('2024/06/04')"});
    auto month = newView<TZPGekkanViewR>(kRecipient1);
    // Must come before the load: it makes the load create entries that know the transport cost,
    // and the cast to TZPGekkanTimeK below relies on that.
    month->UseKoutuhiLines();
    ASSERT_TRUE(month->LoadFromDB());
    // Index 0 is the charge of the 3rd, so index 1 is the done visit of that day.
    auto* reported = zx::zx_cast<TZPGekkanTimeK>(month->GekkanList()->Items(1));
    ASSERT_NE(reported, nullptr);
    ASSERT_GT(reported->HelperListJ()->Count(), 0);
    reported->HelperJ(0)->HokokuUmu()->SetValue(true);
    reported->HelperJ(0)->HokokuNaiyo()->SetText(QStringLiteral("問題なし"));
    // The item is chosen on the plan side and on the actual side separately, which gives the two
    // item rows counted below.
    TCarecalcHknTime::AddSelected(*reported->SanteiKomokuSelList(), QStringLiteral("10"));
    TCarecalcHknTime::AddSelected(*reported->SanteiKomokuSelListJ(), QStringLiteral("10"));
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // Taken before the tables are emptied; this is the result that the single saves have to
    // reproduce.
    const QStringList bulk = visitRows(database());
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where 交通費 = 200")), 1);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where 報告内容 = '問題なし'")), 1);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ算定項目 where 算定項目ＣＤ = 10")), 2);

    // The single saves must start from empty visit tables, or rows left by the bulk save could
    // hide one that a visit fails to write. The charge table is left alone because charges are
    // skipped in the loop.
    exec({"delete from HELPER.G月間スケジュール", "delete from HELPER.G月間ＳＣＨ算定項目", "delete from HELPER.G月間ＳＣＨ担当者"});
    int saved = 0;
    for (int i = 0; i < month->GekkanList()->Count(); ++i) {
        auto* entry = zx::zx_cast<TZPGekkanTime>(month->GekkanList()->Items(i));
        if (schedules::MonthCharges::isCharge(*entry))
            continue;
        // The entries come from the same view and already have their SEQ, so the rows can be
        // compared including their numbers.
        ASSERT_TRUE(inTransaction([&] { return entry->SaveToDB(); })) << i;
        ++saved;
    }
    // Makes sure that the loop really saved the seven visits and that only the charge was passed
    // over.
    EXPECT_EQ(saved, 7);
    EXPECT_EQ(visitRows(database()), bulk);
}

// Puts a transport cost on one stored helper row and follows it through a claim-side load and a
// bulk save.
TEST_P(HomeHelpMonths, ClaimSideMonthCarriesTheTransportCost)
{
    saveMonth();
    exec({"update HELPER.G月間ＳＣＨ担当者 set 交通費 = 200 where データ区分 = '2' and ヘルパーＣＤ = 5 "
          "and 日付 = to_date('2024/06/04')"});

    auto claimSide = newView<TZPGekkanViewR>(kRecipient1);
    // Without this option the entries would be of the plain type, the cast below would give null,
    // and the cost would be neither read nor written back.
    claimSide->UseKoutuhiLines();
    ASSERT_TRUE(claimSide->LoadFromDB());
    int costed = 0;
    for (int i = 0; i < claimSide->GekkanList()->Count(); ++i) {
        auto* entry = zx::zx_cast<TZPGekkanTimeK>(claimSide->GekkanList()->Items(i));
        ASSERT_NE(entry, nullptr);
        for (int j = 0; j < entry->HelperListJ()->Count(); ++j) {
            const TZXNumber* cost = entry->HelperKJ(j)->Koutuhi();
            // The SQL above touched one row: the actual side of helper 5 on the 4th.
            const bool expected = entry->EntryDate() == day(2024, 6, 4) && entry->HelperKJ(j)->HelperCD()->Number() == 5;
            // The other lines must be null and not zero, since a zero would later be stored as a
            // cost.
            EXPECT_EQ(cost->IsNull(), !expected) << i << "/" << j;
            if (!cost->IsNull()) {
                EXPECT_EQ(cost->Number(), 200);
                ++costed;
            }
        }
    }
    // Guards against the loop passing because no cost was met at all.
    EXPECT_EQ(costed, 1);
    // Saved again in bulk by the claim side, the cost stays with its line.
    ASSERT_TRUE(inTransaction([&] { return claimSide->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where 交通費 = 200 and データ区分 = '2' and ヘルパーＣＤ = 5 "
                                   "and 日付 = to_date('2024/06/04')")),
              1);
    // Counts rows with any cost, so a save that wrote 0 to the other lines would be caught
    // although the count above still holds.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where 交通費 is not null")), 1);
}

// Two load options change which entries come back: one restricts the month to performed lines, the
// other turns unplanned visits into done ones.
TEST_P(HomeHelpMonths, OnlyPerformedLinesAndUnplannedAsDone)
{
    saveMonth();
    auto performed = newView<TZPGekkanViewR>(kRecipient1);
    // Performed means done or unplanned, so 4 + 1 = 5 visits come back. CNoRyokin leaves out the
    // charge line, which would otherwise be a sixth entry.
    performed->CJissekiOnly()->SetValue(true);
    performed->CNoRyokin()->SetValue(true);
    ASSERT_TRUE(performed->LoadFromDB());
    EXPECT_EQ(performed->GekkanList()->Count(), 5);

    auto asDone = newView<TZPGekkanViewR>(kRecipient1);
    // The visit of the 11th becomes a done one during the load. The unplanned list is then empty
    // and the actual list has 4 + 1 = 5 entries, whatever the master says about counting unplanned
    // visits.
    asDone->CYoteigaiToJisseki()->SetValue(true);
    asDone->CNoRyokin()->SetValue(true);
    ASSERT_TRUE(asDone->LoadFromDB());
    EXPECT_EQ(asDone->YoteigaiList()->Count(), 0);
    EXPECT_EQ(asDone->JissekiList()->Count(), 5);
    for (int i = 0; i < asDone->GekkanList()->Count(); ++i) {
        const TZPGekkanTime* entry = asDone->Entry(i);
        if (entry->EntryDate() == day(2024, 6, 11)) {
            EXPECT_EQ(entry->ServiceStatus()->Text(), QStringLiteral("2"));
            // The stored visit had times on its actual side only, so the conversion must have
            // filled the plan time from them.
            EXPECT_EQ(entry->ZXTimeRange()->GetValueText(), QStringLiteral("1000,1100"));
            // The helper rows come after the conversion: they stay on the side they were stored on.
            EXPECT_EQ(entry->HelperList()->Count(), 0);
            EXPECT_EQ(entry->HelperListJ()->Count(), 1);
        }
    }

    // A recipient view cannot load without a recipient; it reports failure instead of returning an
    // empty month.
    auto noRecipient = newView<TZPGekkanViewR>(QString());
    EXPECT_FALSE(noRecipient->LoadFromDB());
}

// A view loaded with a filter knows only part of the month, so its save must replace the loaded
// visits and leave the rest, here the cancelled and the planned visit, as they were.
TEST_P(HomeHelpMonths, ASaveOfThePerformedLinesOnlyKeepsTheLinesItDidNotLoad)
{
    saveMonth();
    // Reads visits, items and helpers of the lines the filter leaves out. The three selects share
    // one condition because each names its table A, and the text ends in an order by that the item
    // and helper selects extend with their own columns. A null status needs its own test, as not
    // in gives no match for null.
    const auto notPerformed = [&] {
        const QString visits = QStringLiteral(" A where exists (select V.SEQ from HELPER.G月間スケジュール V "
                                              "where V.居宅サービス機関ＣＤ = A.居宅サービス機関ＣＤ and V.ＩＤ番号 = A.ＩＤ番号 "
                                              "and V.日付 = A.日付 and V.SEQ = A.SEQ and (V.実施状況 is null or V.実施状況 not in ('2', '4'))) "
                                              "order by A.日付, A.SEQ");
        return db::testing::rows(database(), QStringLiteral("select A.日付, A.SEQ, A.実施状況, A.開始時間 from HELPER.G月間スケジュール") + visits)
               + db::testing::rows(database(), QStringLiteral("select A.日付, A.SEQ, A.算定項目ＣＤ from HELPER.G月間ＳＣＨ算定項目") + visits + QStringLiteral(", A.算定項目ＣＤ"))
               + db::testing::rows(database(), QStringLiteral("select A.日付, A.SEQ, A.ヘルパーＣＤ, A.データ区分 from HELPER.G月間ＳＣＨ担当者") + visits + QStringLiteral(", A.ヘルパーＣＤ, A.データ区分"));
    };
    const QStringList before = notPerformed();
    // Two empty lists would be equal as well, so the comparison needs rows to start with.
    ASSERT_FALSE(before.isEmpty());
    const int visits = count(QStringLiteral("HELPER.G月間スケジュール"));

    auto performed = newView<TZPGekkanViewR>(kRecipient1);
    performed->CJissekiOnly()->SetValue(true);
    performed->CNoRyokin()->SetValue(true);
    ASSERT_TRUE(performed->LoadFromDB());
    ASSERT_EQ(performed->GekkanList()->Count(), 5);
    const int failures =
        db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return performed->SaveToDB(); }); });
    EXPECT_GT(failures, 3);
    // Deleting the whole month before writing the five loaded visits would empty this list.
    EXPECT_EQ(notPerformed(), before);
    // The total is still 7: the performed visits were replaced and not stored a second time.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間スケジュール")), visits);
}

// Reads the same stored month from the helper's side, where the group and the helper select the
// visits and not the recipient.
TEST_P(HomeHelpMonths, HelperMonthOfAGroup)
{
    saveMonth();
    // The helper code is text as typed on a screen. An empty side means both sides, 1 the plan and
    // 2 the actual one. With perLine set, each helper row gives an entry of its own.
    struct Case {
        const char* helper;
        const char* side;
        bool perLine;
        int entries;
    };
    // Helper 7 has the planned visit of the 10th and the unplanned one of the 11th, so 2 in all
    // and 1 on either side. For helper 5 the lines are 4 × 2 + 1 = 9, while the visits are 5.
    const Case cases[] = {
        {"5", "", false, 5},   // four done visits and the cancelled one
        {"5", "2", false, 4},  // only where the helper performed
        {"7", "", false, 2},
        {"7", "1", false, 1},
        {"7", "2", true, 1},
        {"5", "", true, 9},    // one entry per helper line: four done visits twice, one cancelled
        {"6", "", false, 0},
        {"x", "", false, 0},   // not a number: nobody
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.helper) + "/" + c.side);
        auto view = newView<TZPGekkanViewH>(QString());
        view->CUnyoGroupCD()->SetNumber(kGroup);
        view->CHelperCD()->SetText(QString::fromLatin1(c.helper));
        view->CDataKbn()->SetText(QString::fromLatin1(c.side));
        view->CHelperBetu()->SetValue(c.perLine);
        // A helper without visits, or a code that is not a number, still loads successfully and
        // gives an empty list.
        ASSERT_TRUE(view->LoadFromDB());
        EXPECT_EQ(view->GekkanList()->Count(), c.entries);
    }
    // Every entry is priced with the recipient record of the first, at care level code 7.
    auto view = newView<TZPGekkanViewH>(QString());
    view->CUnyoGroupCD()->SetNumber(kGroup);
    view->CHelperCD()->SetText(QStringLiteral("5"));
    ASSERT_TRUE(view->LoadFromDB());
    for (const auto& level : unit->Riyosya().Old().YokaigoList)
        EXPECT_EQ(level->YokaigoKbnCD, 7);
    // The cancelled visit of helper 5 is loaded but is not part of the actual list.
    EXPECT_EQ(view->JissekiList()->Count(), 4);
    auto noHelper = newView<TZPGekkanViewH>(QString());
    // With neither a group nor a helper set the load itself fails, unlike the cases above that
    // merely find nothing.
    EXPECT_FALSE(noHelper->LoadFromDB());
}

// A group's list spans recipients, so a second month is stored first and the filters are checked
// against 7 + 2 = 9 visits.
TEST_P(HomeHelpMonths, OperationGroupProvisionListFilteredAndSaved)
{
    saveMonth();
    {
        // Recipient 2 gets visits on the 3rd and 4th, days on which recipient 1 has visits too,
        // with the helpers the other way round. The day and helper filters then have to combine
        // both recipients.
        auto month = newView<TZPGekkanViewR>(kRecipient2);
        addVisit(*month, kRecipient2, 3, QStringLiteral("2"), 7);
        addVisit(*month, kRecipient2, 4, QStringLiteral("1"), 5);
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }
    auto withoutGroup = newView<TZPGekkanViewT>(QString());
    // Without a group the load succeeds with no entries instead of listing every group's visits.
    ASSERT_TRUE(withoutGroup->LoadFromDB());
    EXPECT_EQ(withoutGroup->GekkanList()->Count(), 0);

    struct Case {
        const char* label;
        const char* status;
        const char* helper;
        int day;  // 0 any
        const char* recipient;
        int entries;
    };
    // Status 9 selects done and unplanned visits: 4 + 1 from recipient 1 and 1 from recipient 2
    // make 6. Helper 7 is found on the 10th and 11th and on the 3rd of recipient 2. The charge
    // line does not appear in the 9.
    const Case cases[] = {
        {"every visit", "", "", 0, "", 9},
        {"done or unplanned", "9", "", 0, "", 6},
        {"cancelled", "3", "", 0, "", 1},
        {"helper 7", "", "7", 0, "", 3},
        {"the 3rd", "", "", 3, "", 2},
        {"recipient 2", "", "", 0, "0000002", 2},
        {"helper 5 on the 4th", "", "5", 4, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto view = newView<TZPGekkanViewT>(QString());
        view->CUnyoGroupCD()->SetNumber(kGroup);
        view->CJissiJokyo()->SetText(QString::fromLatin1(c.status));
        view->CHelperCD()->SetText(QString::fromLatin1(c.helper));
        // For day 0 the date field is left unset, which means no restriction.
        if (c.day != 0)
            view->CTeikyoDate()->SetDate(day(2024, 6, c.day));
        view->CRiyosyaID()->SetRiyosyaID(QString::fromLatin1(c.recipient));
        ASSERT_TRUE(view->LoadFromDB());
        EXPECT_EQ(view->GekkanList()->Count(), c.entries);
        EXPECT_EQ(view->YoteiList()->Count(), 0);  // a provision list has no totals
    }

    // The group's month saved in bulk: each line saves itself, nothing is lost.
    auto group = newView<TZPGekkanViewT>(QString());
    group->CUnyoGroupCD()->SetNumber(kGroup);
    ASSERT_TRUE(group->LoadFromDB());
    // The text marks each line, so the count after the save shows that all nine were written
    // again.
    for (int i = 0; i < group->GekkanList()->Count(); ++i)
        group->Entry(i)->CancelRiyu()->SetText(QStringLiteral("確認済"));
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return group->SaveToDB(); }); });
    // Each of the nine lines: its three deletes and one insert a table it has rows in.
    EXPECT_EQ(failures, 9 * 5);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間スケジュール where キャンセル理由 = '確認済'")), 9);
    // Recipient 1 has 4 × 2 + 1 + 1 + 1 = 11 helper rows. Recipient 2 adds 2 for the done visit
    // and 1 for the planned one, 14 in all.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者")), 4 * 2 + 1 + 1 + 1 + 2 + 1);
}

// No visit is stored in this test, so every line that the load returns was generated from the
// recipient's registered settings.
TEST_P(HomeHelpMonths, MonthlyAdditionsTheRecipientIsRegisteredFor)
{
    // Item 50 once a month (judged for proration), item 3370 every day, item 60 by another
    // method; all of resource 110.
    exec({"insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名, 算定区分, 算定方法, 算定単位, 支給限度額有無, 重複チェック) "
          "values (50, to_date('2000/04/01'), '月加算', '1', '1', '3', '2', 0)",
          "insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名, 算定区分, 算定方法, 算定単位, 支給限度額有無, 重複チェック) "
          "values (3370, to_date('2000/04/01'), '日加算', '1', '1', '3', '2', 0)",
          "insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名, 算定区分, 算定方法, 算定単位, 支給限度額有無, 重複チェック) "
          "values (60, to_date('2000/04/01'), '他加算', '1', '1', '3', '2', 0)",
          "insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, 適用開始日, 算定区分, "
          "基本サービス減算区分, 社会資源種類リスト, 社会資源算定区分, 社会資源算定方法, 日割判断有無, 算定区分変更不可) "
          "values (110, -1, -1, -1, 50, to_date('2000/04/01'), 2, '1', '10', 1, 3, '2', '1')",
          "insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, 適用開始日, 算定区分, "
          "基本サービス減算区分, 社会資源種類リスト, 社会資源算定区分, 社会資源算定方法, 日割判断有無, 算定区分変更不可) "
          "values (110, -1, -1, -1, 3370, to_date('2000/04/01'), 2, '1', '10', 1, 4, '1', '1')",
          "insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, 適用開始日, 算定区分, "
          "基本サービス減算区分, 社会資源種類リスト, 社会資源算定区分, 社会資源算定方法, 日割判断有無, 算定区分変更不可) "
          "values (110, -1, -1, -1, 60, to_date('2000/04/01'), 2, '1', '10', 1, 1, '1', '1')"});
    // The master data is read again because the items were inserted after the fixture had filled
    // it.
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    struct Setting {
        int item;
        int kikan;
        rtl::TDateTime from;
        rtl::TDateTime to;  // 0 open-ended
        int santeiKbn;
    };
    // Only the first two settings produce lines. Item 50 starts on the 15th and gives one line on
    // that day; item 3370 runs from May 1 to June 10, and its part in June gives ten daily lines.
    // Each of the others fails a single condition, so a condition that is dropped shows up as an
    // extra line.
    const Setting settings[] = {
        {50, kKikan, day(2024, 6, 15), 0, 2},
        {3370, kKikan, day(2024, 5, 1), day(2024, 6, 10), 2},
        {60, kKikan, day(2024, 6, 1), 0, 2},               // another method: no line
        {50, kKikan, day(2024, 7, 1), 0, 2},               // starts after the month
        {50, kKikan, day(2024, 5, 1), day(2024, 5, 31), 2},  // ended before it
        {50, 102, day(2024, 6, 1), 0, 2},                  // another organisation than the key's
        {50, kKikan, day(2024, 6, 1), 0, 1},               // not per service line
    };
    // The settings go straight into the recipient record of the calculation unit, which the view
    // reads, so they must be in place before the load.
    auto& list = unit->Riyosya().Old().SeikyuInfoList;
    for (const Setting& s : settings) {
        auto setting = std::make_unique<TSeikyuInfo>();
        setting->SigenCD = kSigen;
        setting->KikanCD = s.kikan;
        setting->SanteiKomokuCD = s.item;
        setting->TekiyoStart = s.from;
        // An end of 0 means open-ended and sets the flag as well; the zero must not be taken for
        // an end date before the month.
        setting->TekiyoOpen = s.to == 0;
        setting->TekiyoEnd = s.to;
        setting->SanteiKbn = s.santeiKbn;
        list.push_back(std::move(setting));
    }
    // Whether the recipient's month counts as prorated for the item decides between 3140 with
    // the proration period and 3145.
    const bool prorated = unit->Riyosya().Old().IsHiwari(kSigen, kKikan, day(2024, 6, 15), 50);
    auto view = newView<TZPGekkanViewR>(kRecipient1);
    view->CNoRyokin()->SetValue(true);
    ASSERT_TRUE(view->LoadFromDB());
    int daily = 0;
    int monthly = 0;
    for (int i = 0; i < view->GekkanList()->Count(); ++i) {
        const TZPGekkanTime* line = view->Entry(i);
        EXPECT_EQ(line->ServiceStatus()->Text(), QStringLiteral("2"));
        EXPECT_EQ(line->GetKikanCD(), kKikan);
        const QStringList codes = line->SanteiKomokuSelList()->Strings();
        // A line belongs to one of the two items, and code 3370 is enough to tell the daily lines
        // from the monthly one.
        if (codes.contains(QStringLiteral("3370"))) {
            ++daily;
            EXPECT_EQ(line->KaigoNaiyoKbn()->Text(), QStringLiteral("200"));
            EXPECT_LE(line->EntryDate(), day(2024, 6, 10));
        } else {
            ++monthly;
            EXPECT_EQ(line->EntryDate(), day(2024, 6, 15));
            EXPECT_EQ(line->KaigoNaiyoKbn()->Text(), QStringLiteral("5"));
            EXPECT_EQ(line->ZXTimeRange()->GetValueText(), QStringLiteral("0000,2400"));
            // The order counts: the code for the proration case comes first, then the item itself.
            EXPECT_EQ(codes, (QStringList{prorated ? QStringLiteral("3140") : QStringLiteral("3145"), QStringLiteral("50")}));
            // When prorated, the period runs from the setting's start on the 15th to the end of
            // June, because the setting is open-ended.
            EXPECT_EQ(line->HiwariKikan()->FrDate()->Date(), prorated ? day(2024, 6, 15) : 0.0);
            EXPECT_EQ(line->HiwariKikan()->ToDate()->Date(), prorated ? day(2024, 6, 30) : 0.0);
            // Without proration the date is a stored zero and not null, so callers cannot use
            // IsNull to find out whether a period applies.
            EXPECT_FALSE(line->HiwariKikan()->FrDate()->IsNull());
            // The generated lines count as done, so the actual side has to hold the same codes as
            // the plan.
            EXPECT_EQ(line->SanteiKomokuSelListJ()->Strings(), codes);
        }
    }
    EXPECT_EQ(daily, 10);  // June 1 to 10
    EXPECT_EQ(monthly, 1);
}

// Runs each test of the suite once per engine. A derived fixture is a suite of its own and needs
// its own instantiation, hence the repeated line further down.
INSTANTIATE_TEST_SUITE_P(Engines, HomeHelpMonths, db::testing::testEngines(), db::testing::engineTestName);

// A recipient's month of home help held against other workstations' saves.
class HomeHelpMonthGuard : public HomeHelpMonths {
protected:
    // Hands the shared tests what they need to handle this kind of month without knowing its
    // types: the resource code, a way to make a view, and a way to edit one.
    schedtest::GuardedMonth guardedMonth()
    {
        return {kSigen,
                [this](TCarecalcUnit& AUnit) {
                    // The view is built by hand because newView always ties it to the fixture's
                    // unit, while the shared tests pass a unit of their own.
                    auto view = std::make_unique<TZPGekkanViewR>();
                    view->SetCalcUnit(&AUnit);
                    setKey(*view, kRecipient1, day(2024, 6, 1));
                    return std::unique_ptr<TZXBasic>(std::move(view));
                },
                [this](TZXBasic& AView, int AVariant) {
                    // The variant moves the new visit to another day, so variants 0 and 1 give the
                    // 12th and the 13th. Both lie after the last day used by buildMonth, so the
                    // edits can be told apart from the stored visits and from each other.
                    addVisit(static_cast<TZPGekkanView&>(AView), kRecipient1, 12 + AVariant, QStringLiteral("1"), 7);
                }};
    }
    void storeMonth() { saveMonth(); }
    // Gives the recipient's rows of all four tables as text, so that two states of the database
    // can be compared as plain lists.
    QStringList storedMonth()
    {
        QStringList rows;
        for (const char* table : {"HELPER.G月間スケジュール", "HELPER.G月間ＳＣＨ算定項目", "HELPER.G月間ＳＣＨ担当者",
                                  "homecare.月間利用計画料金"}) {
            db::Query select(database());
            select.setSql(QStringLiteral("select * from %1 where ＩＤ番号 like '0000001%'").arg(QString::fromUtf8(table)));
            select.open();
            for (; !select.eof(); select.next()) {
                QStringList fields{QString::fromUtf8(table)};
                // Nulls are written as a visible mark, otherwise a null and an empty text would
                // look the same in the comparison.
                for (int index = 0; index < select.fieldCount(); ++index)
                    fields << (select.field(index).isNull() ? QStringLiteral("<null>") : select.field(index).asText());
                rows << fields.join(QLatin1Char('|'));
            }
        }
        // The selects have no order by, so the rows are sorted here to make the result independent
        // of the order in which the engine returns them.
        rows.sort();
        return rows;
    }
};

SCHEDTEST_GUARDED_MONTH_TESTS(HomeHelpMonthGuard)

INSTANTIATE_TEST_SUITE_P(Engines, HomeHelpMonthGuard, db::testing::testEngines(), db::testing::engineTestName);

// What a home-help entry holds once loaded: its visit columns, its items of both sides and
// the helpers of both sides in rank order.
QString entryText(const TZPGekkanTime& entry)
{
    QStringList parts{entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QString::number(entry.GetKikanCD()),
                      entry.ZXTimeSEQ()->GetValueText(), QString::number(entry.EntryDate()),
                      entry.ZXTimeRange()->GetValueText(), entry.ZXTimeRangeJ()->GetValueText(),
                      entry.ServiceStatus()->Text(), entry.SanteiKomokuSelList()->CommaText(),
                      entry.SanteiKomokuSelListJ()->CommaText()};
    // The number of lines goes before the lines of each side, so a helper that moved from plan to
    // actual changes the text even if the names stay the same.
    for (const TZXList* list : {entry.HelperList(), entry.HelperListJ()}) {
        parts << QString::number(list->Count());
        for (int i = 0; i < list->Count(); ++i) {
            const auto* line = zx::zx_cast<TZPHelperAssign>(list->Items(i));
            parts << line->HelperCD()->GetValueText() + QLatin1Char(':') + line->TantoKbnCD()->Text() + QLatin1Char(':')
                         + line->PersonName()->Sei();
        }
    }
    return parts.join(QLatin1Char('|'));
}

// Two recipients' months on the same days (their visits share dates and SEQs), each visit
// with an item on either side and a second helper on the plan side.
class HomeHelpRecipientMonths : public HomeHelpMonths {
protected:
    // Stores four done visits. The given helper is first in rank, and the other of the two fixture
    // helpers is second.
    void saveMonthOf(const QString& recipient, int helper)
    {
        auto month = newView<TZPGekkanViewR>(recipient);
        month->CNoRyokin()->SetValue(true);
        int index = 0;
        for (int d : {3, 4, 5, 6}) {
            TZPGekkanTime* entry = addVisit(*month, recipient, d, QStringLiteral("2"), helper);
            // The plan item depends on the helper, 105 or 107, and so on the recipient. The actual
            // item goes from 200 to 203 by visit. An item read into the wrong recipient's or the
            // wrong day's visit therefore shows.
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), QString::number(100 + helper));
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelListJ(), QString::number(200 + index++));
            // addVisit has already copied plan to actual, so this helper stays on the plan side.
            // Each visit has 2 plan rows and 1 actual row.
            TZPHelperAssign* second = entry->AddHelper(false);
            second->CUnyoGroupCD()->SetNumber(kGroup);
            second->HelperCD()->SetNumber(helper == 5 ? 7 : 5);
            second->TantoKbnCD()->SetText(QStringLiteral("2"));
        }
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }
};

// A recipient's month read in one statement a table gives every visit what the visit loaded
// alone by its key gives, whatever the other recipient has on the same days.
TEST_P(HomeHelpRecipientMonths, TheMonthsReadsGiveWhatEachVisitsOwnReadsGive)
{
    // Both months have visits on the 3rd to 6th with the same SEQs, so only the recipient
    // separates their rows.
    saveMonthOf(kRecipient1, 5);
    saveMonthOf(kRecipient2, 7);
    for (const auto& [recipient, helper] : {std::pair{kRecipient1, 5}, std::pair{kRecipient2, 7}}) {
        auto view = newView<TZPGekkanViewR>(recipient);
        view->CNoRyokin()->SetValue(true);
        ASSERT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
        ASSERT_EQ(view->GekkanList()->Count(), 4) << recipient.toStdString();
        for (int i = 0; i < view->GekkanList()->Count(); ++i) {
            const TZPGekkanTime* fromMonth = view->Entry(i);
            // A visit is identified by recipient, organisation and month together with its date
            // and SEQ, and all of them must be set before the load.
            TZPGekkanTime alone;
            alone.SetCalcUnit(unit.get());
            setKey(alone, recipient, day(2024, 6, 1));
            alone.ZXTimePattern()->BaseDate()->SetDate(fromMonth->EntryDate());
            alone.ZXTimeSEQ()->Assign(fromMonth->ZXTimeSEQ());
            ASSERT_TRUE(inTransaction([&] { return alone.LoadFromDB(); }));
            EXPECT_EQ(entryText(*fromMonth), entryText(alone)) << recipient.toStdString() << " visit " << i;
            ASSERT_EQ(fromMonth->HelperList()->Count(), 2);
            // Both recipients use helpers 5 and 7, in opposite rank order. The first helper thus
            // tells whose rows were read and whether the rank was kept.
            EXPECT_EQ(fromMonth->Helper(0)->HelperCD()->Number(), helper);
            EXPECT_EQ(fromMonth->SanteiKomokuSelList()->CommaText(), QString::number(100 + helper));
        }
    }
    EXPECT_TRUE(messages.messages().empty());
}

// Opening one recipient's month reads that recipient's rows: another recipient's month at
// the organisation adds no row to what crosses from the engine.
TEST_P(HomeHelpRecipientMonths, ARecipientsMonthReadsOnlyItsOwnRows)
{
    saveMonthOf(kRecipient1, 5);
    // Measures a load as the growth of the database's counter of received rows. A new view is made
    // for each call, so the second measurement cannot profit from entries already loaded.
    const auto rowsOfLoad = [&] {
        auto view = newView<TZPGekkanViewR>(kRecipient1);
        view->CNoRyokin()->SetValue(true);
        const qint64 before = database().receivedRows();
        // The lambda returns a value, so it cannot use the ASSERT forms, which need a function
        // returning void.
        EXPECT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
        EXPECT_EQ(view->GekkanList()->Count(), 4);
        return database().receivedRows() - before;
    };
    const qint64 alone = rowsOfLoad();
    saveMonthOf(kRecipient2, 7);
    // 4 visits with 3 helper rows each. This confirms that the second month is really there, since
    // the comparison below would also hold if it had not been stored.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where ＩＤ番号 = '0000002********'")), 12);
    EXPECT_EQ(rowsOfLoad(), alone);
}

INSTANTIATE_TEST_SUITE_P(Engines, HomeHelpRecipientMonths, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
