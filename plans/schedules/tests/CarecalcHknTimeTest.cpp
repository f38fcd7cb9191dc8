/*
 * Checks how schedule entries are priced, change status and add up to monthly totals, using a
 * master and recipient made by hand. A test adds visits to a list bound to one calculation unit,
 * edits the plan side or the actual side (the members ending in J), reprices with CalcTensu or
 * CalcSyukei, and compares the resulting items or summaries. The unit, recipient and master are
 * shared by a test's entries, so a change to any of them has to come before the pricing call that
 * should see it. The parameterised cases cover insurance classes, the benefit limit and the month
 * from which a monthly service counts once.
 */
#include "plans/schedules/CarecalcHknTime.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

// Schedule entries priced through the calculation library against the hand-made master of
// ScheduleFixture: the items of a line, the status changes and the month's summaries.

namespace {

using namespace schedtest;

// The parts of a priced item that the tests compare. The defaulted equality lets whole vectors be
// compared in one expectation.
struct Item {
    QString code;
    int units;
    // Insurance class text carried by the item. It is empty in the tests that leave the entry's
    // HokenKbn alone, and "1", "2" or "3" where InsuranceClass sets it.
    QString hoken;

    bool operator==(const Item&) const = default;
};

// GoogleTest finds this overload by argument lookup and uses it to print a readable item when a
// comparison fails. It must stay in the same namespace as Item.
void PrintTo(const Item& item, std::ostream* out)
{
    *out << item.code.toStdString() << " " << item.units << " hoken " << item.hoken.toStdString();
}

// Copies the items in list order, so the comparisons check the order as well: the basic service
// comes first, then its additions.
std::vector<Item> itemsOf(const TCarecalcHokenSanteiList& list)
{
    std::vector<Item> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back({list.Item(i)->ServiceCode, list.Item(i)->Tanni2, list.Item(i)->HokenKbn()->Text()});
    return items;
}

// Each test gets a fresh master, recipient, unit and empty list, so edits to master rows in one
// test do not reach the next.
class TimeObjects : public ::testing::Test {
protected:
    TimeObjects()
    {
        fillRecipient(unit.Riyosya().Old());
        list.SetCalcUnit(&unit);
    }

    // Adds a visit on the given day of the fixture's month, June 2024. A test for another month
    // has to overwrite the date afterwards.
    TCarecalcHknTimeJ* visit(int dayOfMonth, const QString& from, const QString& to, const QStringList& items = {})
    {
        return addVisit(list, dayOfMonth, from, to, items);
    }

    // Declaration order matters: the unit is built from the query and the fixture's master, and
    // the list is given the unit's address. Members are destroyed in reverse, so the list goes
    // before the unit it points to.
    db::Query query;
    ScheduleMaster fixture;
    TCarecalcUnit unit{query, fixture.master(), 300};
    TCarecalcHknTimeList list{nullptr, TZXDataClass::Of<TCarecalcHknTimeJ>()};
};

// Service codes the tests expect: a 7-8 hour visit, a 3-4 hour visit and the bathing addition.
// 09:00 to 16:30 is 7.5 hours and gives the first, 09:00 to 12:30 is 3.5 hours and gives the
// second.
const QString k151521 = QStringLiteral("151521");
const QString k151121 = QStringLiteral("151121");
const QString k155301 = QStringLiteral("155301");

TEST_F(TimeObjects, PlanAndActualArePricedEachFromItsOwnSide)
{
    TCarecalcHknTimeJ* entry = visit(3, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("20")});
    EXPECT_EQ(itemsOf(*entry->KaigoHokenSanteiList()),
              (std::vector<Item>{{k151521, k7to8HoursLevel2, ""}, {k155301, kBathing, ""}}));
    EXPECT_EQ(entry->KaigoHokenSanteiListJ()->Count(), 0);  // planned: no actual side

    // SetJisseki fills the actual side from the plan and prices it, which is why both item lists
    // match here without a call to CalcTensu.
    entry->SetJisseki();
    EXPECT_EQ(itemsOf(*entry->KaigoHokenSanteiListJ()), itemsOf(*entry->KaigoHokenSanteiList()));
    EXPECT_EQ(entry->GetStatusMark(), QStringLiteral("○"));
    EXPECT_TRUE(entry->GetChangeText().isEmpty());

    // The visit was cut short and bathing left out: the actual side prices 3-4 hours alone.
    entry->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1230"));
    entry->SanteiKomokuSelListJ()->Clear();
    entry->CalcTensu();
    EXPECT_EQ(itemsOf(*entry->KaigoHokenSanteiListJ()), (std::vector<Item>{{k151121, k3to4HoursLevel2, ""}}));
    EXPECT_EQ(itemsOf(*entry->KaigoHokenSanteiList()),
              (std::vector<Item>{{k151521, k7to8HoursLevel2, ""}, {k155301, kBathing, ""}}));
    // The mark turns from ○ to △ because the actual side now differs from the plan. The change
    // text has one line per kind of difference, joined by CRLF with no break at the end.
    EXPECT_EQ(entry->GetStatusMark(), QStringLiteral("△"));
    EXPECT_EQ(entry->GetChangeText(), QStringLiteral("★提供時間が変更されています。\r\n"
                                                     "★加減算内容が変更されています。"));

    // The exported line keeps both sides apart: the end time comes from the shortened actual side,
    // the plan still has its one selected item and the actual side has none.
    const std::unique_ptr<TTimeData> line = entry->MakeTimeData();
    EXPECT_EQ(line->JisiJyokyo, 2);
    EXPECT_EQ(line->JisiEndHour + line->JisiEndMin, QStringLiteral("1230"));
    EXPECT_EQ(line->SanteiKomokuList.count(), 1);
    EXPECT_EQ(line->JisiKomokuList.count(), 0);
}

TEST_F(TimeObjects, CopyingAnEntryRecomputesTheTargetsItems)
{
    // The two visits start with different lengths and items, so a target that kept its own 3-4
    // hour price would fail the final check, as would one that took over the altered unit count of
    // 1.
    TCarecalcHknTimeJ* source = visit(3, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("20")});
    TCarecalcHknTimeJ* target = visit(4, QStringLiteral("0900"), QStringLiteral("1230"));
    ASSERT_EQ(itemsOf(*target->KaigoHokenSanteiList()), (std::vector<Item>{{k151121, k3to4HoursLevel2, ""}}));
    // Break the source's items: the copy must not take them over but price itself.
    source->KaigoHokenSanteiList()->Item(0)->Tanni2 = 1;
    target->Assign(source);
    EXPECT_EQ(itemsOf(*target->KaigoHokenSanteiList()),
              (std::vector<Item>{{k151521, k7to8HoursLevel2, ""}, {k155301, kBathing, ""}}));
}

TEST_F(TimeObjects, StatusChanges)
{
    TCarecalcHknTimeJ* cancelled = visit(3, QStringLiteral("0900"), QStringLiteral("1630"));
    cancelled->MarkCancelled();
    EXPECT_EQ(cancelled->ServiceStatus()->Text(), QStringLiteral("3"));
    cancelled->MarkDone();  // only a planned visit can be marked done
    EXPECT_EQ(cancelled->ServiceStatus()->Text(), QStringLiteral("3"));
    // Repricing a cancelled visit leaves the actual side empty. The empty change text shows that
    // the missing actual side is not reported as a change.
    cancelled->CalcTensu();
    EXPECT_EQ(cancelled->KaigoHokenSanteiListJ()->Count(), 0);
    EXPECT_EQ(cancelled->GetStatusMark(), QStringLiteral("×"));
    EXPECT_TRUE(cancelled->GetChangeText().isEmpty());

    // The plan side starts as the 5th, 09:00 to 12:30, and the actual side is then set to the 6th,
    // 09:00 to 16:30. The differing values show which side JissekiAdjust copies from.
    TCarecalcHknTimeJ* unplanned = visit(5, QStringLiteral("0900"), QStringLiteral("1230"));
    unplanned->pSetServiceStatus(4);
    unplanned->ZXTimePatternJ()->PatternKbn = 2;
    unplanned->ZXTimePatternJ()->BaseDate()->SetDate(june(6));
    unplanned->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("0900"));
    unplanned->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1630"));
    unplanned->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
    // For status 4 the plan side is taken from the actual side: time range and date both change,
    // and the plan is repriced from the 3-4 hour to the 7-8 hour service.
    unplanned->JissekiAdjust();
    EXPECT_EQ(unplanned->ServiceStatus()->Text(), QStringLiteral("4"));
    EXPECT_EQ(unplanned->ZXTimeRange()->GetValueText(), QStringLiteral("0900,1630"));
    EXPECT_EQ(unplanned->EntryDate(), june(6));
    EXPECT_EQ(itemsOf(*unplanned->KaigoHokenSanteiList()), (std::vector<Item>{{k151521, k7to8HoursLevel2, ""}}));
    EXPECT_EQ(unplanned->GetStatusMark(), QStringLiteral("外"));

    // Columns are the value set, the text stored and the value read back. The row for 5 follows
    // the row for 4, so it shows that 5 resets the status to "1" and does not just leave the
    // previous one in place.
    struct { int set; const char* stored; int read; } statuses[] = {{1, "1", 1}, {4, "4", 4}, {5, "1", 1}, {0, "1", 1}};
    for (const auto& s : statuses) {
        unplanned->pSetServiceStatus(s.set);
        EXPECT_EQ(unplanned->ServiceStatus()->Text(), QString::fromLatin1(s.stored)) << s.set;
        EXPECT_EQ(unplanned->fGetServiceStatus(), s.read) << s.set;
    }
}

struct HokenCase {
    const char* name;
    const char* hokenKbn;
    // 0 means that the test leaves the entry's own setting unchanged; 2 drops the basic service
    // and keeps the additions.
    int kihonSanteiKbn;
    std::vector<Item> items;
    // UTF-8 name expected on the first item. It tells apart cases whose codes and units are equal,
    // such as "1" and "2", where the second puts 30日超 before the name.
    const char* firstName;
};

class InsuranceClass : public TimeObjects, public ::testing::WithParamInterface<HokenCase> {};

TEST_P(InsuranceClass, DecidesWhatIsPriced)
{
    const HokenCase& c = GetParam();
    TCarecalcHknTimeJ* entry = visit(3, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("20")});
    entry->HokenKbn()->SetText(QString::fromLatin1(c.hokenKbn));
    if (c.kihonSanteiKbn != 0)
        entry->KihonSanteiKbn()->SetNumber(c.kihonSanteiKbn);
    entry->CalcTensu();
    EXPECT_EQ(itemsOf(*entry->KaigoHokenSanteiList()), c.items);
    // Stops the test here if nothing was priced, since the next line reads item 0.
    ASSERT_GT(entry->KaigoHokenSanteiList()->Count(), 0);
    EXPECT_EQ(entry->KaigoHokenSanteiList()->Item(0)->ServiceName, QString::fromUtf8(c.firstName));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsuranceClass,
    ::testing::Values(
        HokenCase{"Normal", "1", 0, {{"151521", 777, "1"}, {"155301", 40, "1"}}, "通所介護Ⅰ５２"},
        HokenCase{"OverThirtyDays", "2", 0, {{"151521", 777, "2"}, {"155301", 40, "2"}}, "30日超通所介護Ⅰ５２"},
        // Not priced: one error item named after the content kind.
        HokenCase{"NotPriced", "3", 0, {{"", 0, "3"}}, "通所介護"},
        HokenCase{"AdditionsOnly", "1", 2, {{"155301", 40, "1"}}, "通所介護入浴介助加算Ⅰ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeObjects, KindsNotCalculatedPerVisitNeverOverlap)
{
    // Both visits are on the 3rd and share 10:00 to 12:00, so they overlap until their kind is
    // changed. The check then runs in both directions because each entry decides from its own
    // side.
    TCarecalcHknTimeJ* first = visit(3, QStringLiteral("0900"), QStringLiteral("1200"));
    TCarecalcHknTimeJ* second = visit(3, QStringLiteral("1000"), QStringLiteral("1300"));
    EXPECT_TRUE(first->IsOverlap(second));
    first->KaigoNaiyoKbn()->SetText(QStringLiteral("50"));
    second->KaigoNaiyoKbn()->SetText(QStringLiteral("50"));
    EXPECT_FALSE(first->IsOverlap(second));
    EXPECT_FALSE(second->IsOverlap(first));
}

TEST_F(TimeObjects, LinesOfATypeAreFilteredByTheContentClassAndKeyedByDate)
{
    // Kind 50 is a content of class "2".
    for (auto& kind : fixture.master().SigenSyuList) {
        if (kind->SyuruiCD == 50)
            kind->KaigoNaiyoSyubetu = QStringLiteral("2");
    }
    // The content kinds are loaded after the class of kind 50 has been changed, so that the loaded
    // list carries class "2".
    setOrganisation(*unit.NaiyoKbnM().ZXOpenKey());
    unit.NaiyoKbnM().CKijyunDate()->SetDate(june(1));
    ASSERT_TRUE(unit.NaiyoKbnM().LoadFromMaster({&fixture.master(), nullptr}));
    TCarecalcHknTimeJ* visit10 = visit(3, QStringLiteral("0900"), QStringLiteral("1200"));
    TCarecalcHknTimeJ* visit50 = visit(4, QStringLiteral("0900"), QStringLiteral("1200"));
    visit50->KaigoNaiyoKbn()->SetText(QStringLiteral("50"));
    TCarecalcHknTimeJ* charge = visit(5, QStringLiteral("0000"), QStringLiteral("2400"));
    charge->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
    // Expected answers for types 1 to 4, stored at index type - 1. Type 1 takes kind 10, type 2
    // takes kind 50, types 3 and 4 take both, and the line of kind 999 belongs to none.
    const struct {
        const TCarecalcHknTime* entry;
        bool types[4];
    } cases[] = {
        {visit10, {true, false, true, true}},
        {visit50, {false, true, true, true}},
        {charge, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        for (int type = 1; type <= 4; ++type)
            EXPECT_EQ(list.LineFilterByType(c.entry, type), c.types[type - 1]) << type;
    }
    // Type 1 keys a line by its plan date as yyyymmdd, while type 3 gives an empty key for the
    // same visit.
    EXPECT_EQ(list.LineKey(visit50, 1), QStringLiteral("20240604"));
    EXPECT_EQ(list.LineKey(visit50, 3), QString());
}

TEST_F(TimeObjects, DefaultItemsComeFromTheItemMaster)
{
    unit.SanteiKomokuM().ZXOpenKey()->ZXKikanID()->SetKikanID(102);
    unit.SanteiKomokuM().CKijyunDate()->SetDate(june(1));
    ASSERT_TRUE(unit.SanteiKomokuM().LoadFromMaster({&fixture.master(), nullptr}));
    EXPECT_EQ(unit.SanteiKomokuM().Count(), 3);
    // The entry starts with item 30 selected, so the result shows that the defaults replace the
    // selection and are not added to it.
    TCarecalcHknTimeJ* entry = visit(3, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("30")});
    entry->SetDefaultSanteiKomoku();
    // Only item 20 is marked as a default item (初回算定チェック "2").
    EXPECT_EQ(entry->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("20")});
}

// ---- Monthly totals

TEST_F(TimeObjects, MonthTotalsSumCountsUnitsAndMinutesPerService)
{
    // Eight visits of 7-8 hours (07:30 = 450 minutes) with bathing on four of them.
    for (int d = 3; d <= 10; ++d)
        visit(d, QStringLiteral("0900"), QStringLiteral("1630"), d % 2 == 0 ? QStringList{"20"} : QStringList{});
    // The false argument totals the plan side; true totals the actual side. Bathing falls on the
    // even days 4, 6, 8 and 10.
    list.CalcSyukei(false);
    ASSERT_EQ(list.SyukeiList()->Count(), 2);
    const TCarecalcHokenSanteiSyukei* basic = list.Syukei(0);
    EXPECT_EQ(basic->GetServiceCode(), k151521);
    EXPECT_EQ(basic->Kaisu()->Number(), 8);
    EXPECT_EQ(basic->TanniGokei()->Number(), 8 * 777);
    EXPECT_EQ(basic->TimeGokei()->Number(), 8 * 450);
    const TCarecalcHokenSanteiSyukei* bathing = list.Syukei(1);
    EXPECT_EQ(bathing->GetServiceCode(), k155301);
    EXPECT_EQ(bathing->Kaisu()->Number(), 4);
    EXPECT_EQ(bathing->TanniGokei()->Number(), 4 * 40);
    EXPECT_TRUE(bathing->KasanUmu()->Value());
    EXPECT_EQ(bathing->TimeGokei()->Number(), 0);  // additions take no minutes
    // 8 × 777 = 6216 for the basic service plus 4 × 40 = 160 for bathing, 6376 in all.
    EXPECT_EQ(list.TanniTotal()->Number(), 6216 + 160);
    EXPECT_EQ(list.TimeTotal()->Number(), 3600);
    EXPECT_EQ(list.ErrorTanniTotal()->Number(), 0);
}

struct LimitCase {
    const char* name;
    int visits;         // 7-8 hour visits from the 1st, each with bathing
    int expectedTotal;  // worked out by hand below
    int overLimit;      // units above the recipient's limit of 19705
};

class MonthAgainstLimit : public TimeObjects, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MonthAgainstLimit, TotalsAgainstTheBenefitLimit)
{
    const LimitCase& c = GetParam();
    for (int d = 1; d <= c.visits; ++d)
        visit(d, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("20")});
    list.CalcSyukei(false);
    EXPECT_EQ(list.TanniTotal()->Number(), c.expectedTotal);
    const int limit = unit.Riyosya().Old().HomonTusyoGendo;
    // The excess is worked out here from the list's total and the recipient's limit. It is clamped
    // at 0, since 9804 - 19705 would be negative.
    EXPECT_EQ(std::max(0, list.TanniTotal()->Number() - limit), c.overLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthAgainstLimit,
    ::testing::Values(
        // 12 × (777 + 40) = 12 × 817 = 9804 units, 9901 below the limit of 19705.
        LimitCase{"WithinLimit", 12, 9804, 0},
        // 24 × 817 = 19608: 97 units below the limit, still within.
        LimitCase{"JustWithin", 24, 19608, 0},
        // 25 × 817 = 20425: 20425 - 19705 = 720 units over the limit.
        LimitCase{"OverLimit", 25, 20425, 720}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeObjects, ItemsOutsideTheLimitAreLeftOutWhenTheListSaysSo)
{
    TCarecalcHknTimeJ* entry = visit(3, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("20")});
    list.CalcSyukei(false);
    EXPECT_EQ(list.SyukeiList()->Count(), 2);
    // Mark the bathing code as outside the limit management; CalcSyukei prices afresh, so
    // the flag is set through the master's partial item.
    for (auto& komoku : fixture.master().ServiceKomokuList) {
        // The partial item code is the service code without its leading 15, so 5301 stands for
        // 155301.
        if (komoku->BubunKomokuCD == QLatin1String("5301"))
            komoku->GendoFlag = 1;
    }
    fixture.narrow();
    // With "2" the summary skips items flagged as outside the limit. The bathing item still stays
    // on the entry, as the last check shows, so only the totals lose it.
    list.SyukeiKbn()->SetText(QStringLiteral("2"));
    list.CalcSyukei(false);
    ASSERT_EQ(list.SyukeiList()->Count(), 1);
    EXPECT_EQ(list.Syukei(0)->GetServiceCode(), k151521);
    EXPECT_EQ(entry->KaigoHokenSanteiList()->Item(1)->GendoKanriGai, 1);
}

struct MonthlyCase {
    const char* name;
    int year;
    int month;
    // Expected count for two visits in the month: 2 in March 2012, when each visit still counts,
    // and 1 from April.
    int kaisu;
};

class MonthlyService : public TimeObjects, public ::testing::WithParamInterface<MonthlyCase> {};

TEST_P(MonthlyService, IsCountedOnceAMonthFromApril2012)
{
    const MonthlyCase& c = GetParam();
    const rtl::TDateTime first = day(c.year, c.month, 1);
    fixture.narrow(first);
    // The constructor has already filled the recipient for the fixture's month. That record is
    // dropped and filled again for the tested month, so master, recipient and visits agree on the
    // date.
    unit.Riyosya().ResetOld();
    fillRecipient(unit.Riyosya().Old(), first);
    for (int d : {5, 12}) {
        TCarecalcHknTimeJ* entry = visit(1, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("30")});
        // Moves the visit out of June 2024 into the tested month. CalcSyukei prices again later,
        // so no separate repricing is needed here.
        entry->ZXTimePattern()->BaseDate()->SetDate(day(c.year, c.month, d));
    }
    list.CalcSyukei(false);
    ASSERT_EQ(list.SyukeiList()->Count(), 2);
    EXPECT_EQ(list.Syukei(1)->GetServiceCode(), QStringLiteral("156100"));
    EXPECT_EQ(list.Syukei(1)->Kaisu()->Number(), c.kaisu);
    EXPECT_EQ(list.Syukei(1)->TanniGokei()->Number(), c.kaisu * kMonthly);
}

TEST_P(MonthlyService, IsCountedOnceAMonthOnTheActualSideAlsoWhenTheLastVisitHasNoPlanDate)
{
    // A visit made without a plan carries its date only on the actual side.
    const MonthlyCase& c = GetParam();
    const rtl::TDateTime first = day(c.year, c.month, 1);
    fixture.narrow(first);
    unit.Riyosya().ResetOld();
    fillRecipient(unit.Riyosya().Old(), first);
    for (int d : {5, 12}) {
        TCarecalcHknTimeJ* entry = visit(1, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("30")});
        entry->ZXTimePattern()->BaseDate()->SetDate(day(c.year, c.month, d));
        // Must run before the plan date is cleared below, because SetJisseki takes the actual date
        // from the plan.
        entry->SetJisseki();
        if (d == 12)
            entry->ZXTimePattern()->BaseDate()->Clear();
    }
    // The last entry now has no plan date, so whether the month falls before or after April 2012
    // has to be decided from the actual date.
    list.CalcSyukei(true);
    ASSERT_EQ(list.SyukeiList()->Count(), 2);
    EXPECT_EQ(list.Syukei(1)->GetServiceCode(), QStringLiteral("156100"));
    EXPECT_EQ(list.Syukei(1)->Kaisu()->Number(), c.kaisu);
    EXPECT_EQ(list.Syukei(1)->TanniGokei()->Number(), c.kaisu * kMonthly);
}

INSTANTIATE_TEST_SUITE_P(Months, MonthlyService,
                         ::testing::Values(MonthlyCase{"March2012", 2012, 3, 2}, MonthlyCase{"April2012", 2012, 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeObjects, AProratedServiceCountsTheDaysOfItsPeriodLessTheExceptionalDays)
{
    // Two visits share one period, so a count taken from visits would be 2 and not the 9 expected
    // below.
    for (int d : {11, 12}) {
        TCarecalcHknTimeJ* entry = visit(d, QStringLiteral("0900"), QStringLiteral("1000"));
        entry->ZXOpenKey()->ZXKikanID()->SetKikanID(2101);
        entry->ZXOpenKey()->ZXKikanID()->SetSigenCD(2100);
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("5"));
        entry->HiwariKikan()->FrDate()->SetDate(june(11));
        entry->HiwariKikan()->ToDate()->SetDate(june(20));
    }
    // One character per day of the month, with the day at index day - 1, so the 15th is index 14.
    QString flags(31, QLatin1Char('0'));
    flags[14] = QLatin1Char('1');  // the 15th is not counted
    unit.Riyosya().Old().SetReigaiHiwari(flags);
    list.CalcSyukei(false);
    ASSERT_EQ(list.SyukeiList()->Count(), 1);
    const TCarecalcHokenSanteiSyukei* prorated = list.Syukei(0);
    ASSERT_EQ(prorated->GetServiceCode(), QStringLiteral("A61111"));
    // 11th to 20th is 10 days, less the 15th: 9 days, whatever the number of visits.
    EXPECT_EQ(prorated->Kaisu()->Number(), 9);
    EXPECT_EQ(prorated->TanniGokei()->Number(), 9 * kProrated);
}

TEST_F(TimeObjects, TheSameBuildingReductionIsAPercentageOfTheBasicServicesRoundedHalfAwayFromZero)
{
    for (int d : {3, 4, 5})
        visit(d, QStringLiteral("0900"), QStringLiteral("1230"), {QStringLiteral("50")});
    list.CalcSyukei(false);
    ASSERT_EQ(list.SyukeiList()->Count(), 2);
    const TCarecalcHokenSanteiSyukei* basic = list.Syukei(0);
    const TCarecalcHokenSanteiSyukei* reduction = list.Syukei(1);
    // The units are chosen so that the rounding step shows. Ten percent of a single visit is 33.5,
    // which would round to 34 and give -102 over three visits; -101 comes from rounding once on
    // the month's 1005.
    EXPECT_EQ(basic->TanniGokei()->Number(), 3 * 335);  // 1005
    ASSERT_EQ(reduction->GetServiceCode(), QStringLiteral("158001"));
    // -10 × 1005 / 100 = -100.5, rounded half away from zero: -101.
    EXPECT_EQ(reduction->TanniGokei()->Number(), -101);
    // A percentage has no fixed price per visit, so the summary's unit value repeats the month's
    // rounded amount.
    EXPECT_EQ(reduction->Tanni()->Value(), -101.0);
    EXPECT_EQ(list.TanniTotal()->Number(), 1005 - 101);
}

TEST_F(TimeObjects, OfficeChargesArePricedAndAMonthlyChargeIsSummarisedOnce)
{
    TCarecalcCharges charges;
    // Each item code leads to a charge by number: 9001 to charge 1, the meal, and 9002 to charge
    // 2, the monthly fee. The charge amounts below are in hundredths of a yen, so 65050 is 650.50.
    charges.Items = {{9001, 1, day(2020, 1, 1), 0}, {9002, 2, day(2020, 1, 1), 0}};
    // A meal of 650.50 yen per visit rounded half up, and a monthly fee of 1000 yen.
    charges.Charges = {{1, QStringLiteral("食費"), QStringLiteral("1"), 65050, 2, QStringLiteral("3"), day(2020, 1, 1), 0},
                       {2, QStringLiteral("月会費"), QStringLiteral("3"), 100000, 0, QStringLiteral("1"), day(2020, 1, 1), 0}};
    // Set before the visits are added, since their items are read straight afterwards without
    // another pricing call.
    unit.SetCharges(&charges);
    for (int d : {3, 4, 5})
        visit(d, QStringLiteral("0900"), QStringLiteral("1630"), {QStringLiteral("9001"), QStringLiteral("9002")});
    const TCarecalcHokenSanteiList& items = *list.Entry(0)->KaigoHokenSanteiList();
    ASSERT_EQ(items.Count(), 3);
    // A charge has no insurance service code, so it is carried as an error item with a substitute
    // code. This is also what sends it to the error total later.
    EXPECT_EQ(items.Item(1)->ServiceCode, QStringLiteral("159998"));
    EXPECT_TRUE(items.Item(1)->IsCodeError());
    EXPECT_EQ(items.Item(1)->GetDispCode(), QStringLiteral("15･9998"));

    list.CalcSyukei(false);
    ASSERT_EQ(list.SyukeiList()->Count(), 3);
    EXPECT_EQ(list.Syukei(0)->GetServiceCode(), k151521);  // insurance items first
    const TCarecalcHokenSanteiSyukei* meal = list.Syukei(1);
    EXPECT_EQ(meal->ServiceName()->Text(), QStringLiteral("食費"));
    EXPECT_EQ(meal->Kaisu()->Number(), 3);
    // Rounding is applied to the month's sum. Rounding each meal first would give 3 × 651 = 1953.
    EXPECT_EQ(meal->TanniGokei()->Number(), 1952);  // 3 × 650.50 = 1951.50, half up
    EXPECT_EQ(meal->Tanni()->Precision(), 2);
    const TCarecalcHokenSanteiSyukei* fee = list.Syukei(2);
    EXPECT_EQ(fee->ServiceName()->Text(), QStringLiteral("月会費"));
    // All three visits select the fee, yet it counts once, giving 1000 yen and not 3000.
    EXPECT_EQ(fee->Kaisu()->Number(), 1);
    EXPECT_EQ(fee->TanniGokei()->Number(), 1000);
    // Charges go to the error total, insurance units to the total.
    EXPECT_EQ(list.TanniTotal()->Number(), 3 * 777);
    // 1952 for the meals plus 1000 for the fee.
    EXPECT_EQ(list.ErrorTanniTotal()->Number(), 2952);
}

} // namespace
