// The aggregation of loaded care records per day, month and hour by the print items'
// conditions, and the time index of the time-series reports.

#include "modules/care/common/ZBCareKirokuSyukei.h"
#include "modules/care/common/ZBGraph.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/report/ChartRenderer.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using carerecords::TZBCareKirokuSyukei;
using carerecords::TZBCareKirokuSyukeiView;

TDateTime april(int day)
{
    return rtl::encodeDate(2024, 4, day);
}

// The time is "hhmm" text, and "" stands for a record without a time. The resident falls back to
// R1, so a case names one only when it needs records of a second resident.
struct RecordSpec {
    TDateTime date;
    const char* time;
    int item;
    const char* value; // the value text
    const char* resident = "R1";
};

// Item 1 records numbers; item 2 chooses one entry of 1 (1.25), 2 (2.5) and 3 (not
// tallied) and sums their tally values; item 3 chooses several of the same entries and
// counts.
class Aggregation : public ::testing::Test {
protected:
    // Items 1 to 3 are put straight into the aggregation's item list, so a case needs nothing but
    // records in the view and print items. The project number 10 set on the view is the same one
    // addItem writes into the key of each item.
    void SetUp() override
    {
        view.CUnyoProjectID()->SetNumber(10);
        aggregation.CIsNotLoadCareKirokuM()->SetValue(true);
        addItem(1, 3, 0);
        addItem(2, 11, 3);
        addItem(3, 13, 0);
    }

    // Gives the item a component number and a tally kind. Only item 2 has the non-zero kind 3, and
    // it is the item whose tally values are summed; item 3 has kind 0 and is counted.
    void addItem(int id, int component, int syukeiKbn)
    {
        auto* item = static_cast<TZBCKKomoku*>(aggregation.CareKirokuM()->CKKomokuList()->ZXAdd());
        item->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        item->CKKomokuID()->SetNumber(id);
        item->HanyoKomoku()->ComponentID()->SetNumber(component);
        item->HanyoKomoku()->SyukeiKbn()->SetNumber(syukeiKbn);
        // Entry 3 has a large tally value although it is not marked for the tally, so including it
        // by mistake shows at once: the sum of item 2 would become 12.75 instead of 3.75.
        const std::pair<int, double> entries[] = {{1, 1.25}, {2, 2.5}, {3, 9.0}};
        for (const auto& [entryID, tally] : entries) {
            auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(item->HanyoKomoku()->HanyoKomokuListNaiyoList()->ZXAdd());
            entry->HanyoKomokuListID()->SetNumber(entryID);
            entry->SyukeiTaisyo()->SetValue(entryID != 3);
            entry->SyukeiValue()->SetValue(tally);
        }
    }

    // Appends the record to the view as it comes. Cases add records out of time order on purpose,
    // since the aggregation has to sort them itself.
    void add(const RecordSpec& spec)
    {
        auto* record = static_cast<TZBCareKiroku*>(view.CareKirokuList()->ZXAdd());
        record->KirokuDate()->SetDate(spec.date);
        record->KirokuTime()->SetTime(QString::fromLatin1(spec.time));
        record->CKKomokuID()->SetNumber(spec.item);
        record->Riyosya()->SetRiyosyaID(QString::fromLatin1(spec.resident));
        // These numbers repeat the components that SetUp passes to addItem for items 1, 2 and 3.
        // Any other item number would get 13, so a further item has to be added in both places.
        record->SetClassTypeName(spec.item == 1 ? 3 : (spec.item == 2 ? 11 : 13));
        record->KirokusuKbn()->SetNumber(1);
        record->SetValueText(QString::fromLatin1(spec.value));
    }

    // The cast holds only if the list creates TZXCareKirokuPrintKomoku objects in ZXAdd. That is
    // why cases which build a list of their own and fill it here construct it with that data
    // class.
    void printItem(TZXList& list, int item, int jyoken)
    {
        auto* printItem = static_cast<TZXCareKirokuPrintKomoku*>(list.ZXAdd());
        printItem->KomokuID()->SetNumber(item);
        printItem->SyukeiJyoken()->SetNumber(jyoken);
    }

    // Each entry as "mmdd@hhmm:value", the value being the total, the count text or the
    // record value as the condition gives it.
    QString entries() const
    {
        QStringList texts;
        for (int index = 0; index < aggregation.CareKirokuSyukeiList()->Count(); ++index) {
            const TZBCareKirokuSyukei* entry = aggregation.Syukei(index);
            const int jyoken = entry->SyukeiJyoken()->Number();
            // Condition 3 shows the count text and the count number on either side of a slash,
            // with "null" for a number that is not set. This keeps a count of zero ("3.8/0") apart
            // from no count at all ("/null"). The other conditions show the record's first value.
            const QString value = jyoken == 2   ? QString::number(entry->TotalValue()->Value())
                                  : jyoken == 3 ? entry->KirokuKaisuText()->Text() + QLatin1Char('/') +
                                                      (entry->KirokuKaisu()->IsNull() ? QStringLiteral("null")
                                                                                      : entry->KirokuKaisu()->GetNumberText())
                                                : entry->ValueTextOf(1);
            // A record without a time leaves nothing between the two signs, as in "0401@:5".
            texts << rtl::toQDate(entry->KirokuDate()->Date()).toString(QStringLiteral("MMdd")) + QLatin1Char('@') +
                         entry->KirokuTime()->Time() + QLatin1Char(':') + value;
        }
        return texts.join(QLatin1Char(','));
    }

    TZBCareKirokuView view;
    TZBCareKirokuSyukeiView aggregation;
};

// On 1 April the values are 20 at 12:00, 10 at 08:00 and 5 without a time, which sorts last.
// Condition 1 takes the latest value (20), 5 the earliest in that order (5), 4 lists all three, 2
// sums them (35, carrying the time of the latest valued record) and 3 counts them (3). The days
// themselves come out in ascending order, although the records are sorted with the latest day
// first.
TEST_F(Aggregation, PerDayByCondition)
{
    const struct {
        int jyoken;
        const char* expected;
    } cases[] = {
        {1, "0401@1200:20,0402@0900:7"},
        {5, "0401@:5,0402@0900:7"},
        {4, "0401@1200:20,0401@0800:10,0401@:5,0402@0900:7"},
        {2, "0401@1200:35,0402@0900:7"},
        // The count entry is a copy of the last record examined, dated by its slot.
        {3, "0401@:3/3,0402@:1/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jyoken);
        // The cases share one fixture. Without clearing, the records of earlier cases would still
        // be in the view, and the total of 35 would grow from case to case.
        view.CareKirokuList()->Clear();
        aggregation.CareKirokuSyukeiList()->Clear();
        add({april(1), "0800", 1, "10"});
        add({april(2), "0900", 1, "7"});
        add({april(1), "", 1, "5"});
        add({april(1), "1200", 1, "20"});
        add({april(1), "1300", 1, ""}); // no value: never counted
        TZXReportDispEnv env;
        printItem(*env.CareKirokuPrintKomokuList(), 1, c.jyoken);
        ASSERT_TRUE(aggregation.CalcSyukei(view, env));
        EXPECT_EQ(entries(), QString::fromLatin1(c.expected));
    }
}

// The aggregations put the view's records in their order, records of one day and time
// keeping the order they had: per day and month the latest day first, per hour the
// earliest; within a day the latest time first and a record without time last.
TEST_F(Aggregation, RecordsAreOrderedByDayAndTimeKeepingTiesInTheirOrder)
{
    // The value text serves as the record's identity, numbered in the order of adding. On 2 April,
    // 7 (10:00) comes before 1 and 5, which tie at 08:00 and stay in that order; on 1 April, 4 and
    // 8 tie at 09:00, and 2 and 6 tie without a time.
    const RecordSpec records[] = {
        {april(2), "0800", 1, "1"}, {april(1), "", 1, "2"},     {april(3), "0800", 1, "3"},
        {april(1), "0900", 1, "4"}, {april(2), "0800", 1, "5"}, {april(1), "", 1, "6"},
        {april(2), "1000", 1, "7"}, {april(1), "0900", 1, "8"},
    };
    // None of the runs has a print item, so the sorting has to happen even when there is nothing
    // to aggregate.
    const struct {
        const char* name;
        std::function<bool()> run;
        const char* expected;
    } cases[] = {
        {"per day", [this] { return aggregation.CalcSyukei(view, TZXReportDispEnv()); }, "3,7,1,5,4,8,2,6"},
        {"per month", [this] { return aggregation.CalcSyukeiByMonth(view, TZXReportDispEnv()); },
         "3,7,1,5,4,8,2,6"},
        {"per hour", [this] { return aggregation.CalcSyukeiByHour(view, TZXList()); }, "4,8,2,6,7,1,5,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.CareKirokuList()->Clear();
        for (const RecordSpec& record : records)
            add(record);
        ASSERT_TRUE(c.run());
        QStringList order;
        for (int index = 0; index < view.CareKirokuList()->Count(); ++index)
            order << view.CareKiroku(index)->ValueTextOf(1);
        EXPECT_EQ(order.join(QLatin1Char(',')), QString::fromLatin1(c.expected));
    }
}

// April has 10 on the 1st and 7 on the 20th. The last value (7) and the first value (10) keep the
// date of their own record, while the total of 17 is dated the 1st. May shows the difference more
// clearly: its only record is of the 3rd, yet its total is dated 0501.
TEST_F(Aggregation, PerMonthTotalsCarryTheFirstDayAndLastValuesTheirOwnDate)
{
    const struct {
        int jyoken;
        const char* expected;
    } cases[] = {
        {1, "0420@0900:7,0503@0900:1"},
        {5, "0401@0800:10,0503@0900:1"},
        {2, "0401@0900:17,0501@0900:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jyoken);
        view.CareKirokuList()->Clear();
        aggregation.CareKirokuSyukeiList()->Clear();
        add({april(1), "0800", 1, "10"});
        add({april(20), "0900", 1, "7"});
        add({rtl::encodeDate(2024, 5, 3), "0900", 1, "1"});
        TZXReportDispEnv env;
        printItem(*env.CareKirokuPrintKomokuList(), 1, c.jyoken);
        ASSERT_TRUE(aggregation.CalcSyukeiByMonth(view, env));
        EXPECT_EQ(entries(), QString::fromLatin1(c.expected));
        // The lookup goes by month, not by day: 30 April has no record and no entry is dated so,
        // yet April's entry is found. The comparison is of pointers, so it must be the very object
        // in the list.
        EXPECT_EQ(aggregation.GetSyukeiInMonth(1, april(30)), aggregation.Syukei(0));
    }
}

// Entries come print item by print item, and within an item slot by slot. For item 2 the sum goes
// into the text only and the count number stays 0; for item 3 both hold the count.
TEST_F(Aggregation, TallyValuesAreSummedAndShownWithOneDecimal)
{
    add({april(1), "0800", 2, "1"});
    add({april(1), "0900", 2, "2"});
    add({april(1), "1000", 2, "3"}); // an entry not tallied
    add({april(2), "0800", 1, "4"}); // makes 2 April a slot without a record of item 2
    // Several chosen entries are given as a comma-separated list of entry numbers. This record has
    // two marked entries and counts as 1, while the next one has only the unmarked entry 3 and
    // counts as 0, which makes 1 for the day.
    add({april(1), "0800", 3, "1,2"});
    add({april(1), "0900", 3, "3"});
    TZXReportDispEnv env;
    printItem(*env.CareKirokuPrintKomokuList(), 2, 3);
    printItem(*env.CareKirokuPrintKomokuList(), 3, 3);
    ASSERT_TRUE(aggregation.CalcSyukei(view, env));
    // 1.25 + 2.5 is 3.75, rounded to 3.75 and shown as 3.8; two chosen marked entries
    // count once; a slot without records of the item gives an empty entry.
    EXPECT_EQ(entries(), QStringLiteral("0401@0800:3.8/0,0402@0800:/null,0401@0800:1/1,0402@0800:/null"));
}

// For R1 the hour from 08:00 holds 4 and 6 and the hour from 07:00 holds 3. Condition 1 gives the
// last value of each hour, 4 lists all, 2 gives 10 and 3, and 5 gives no entry per hour. The
// counts of condition 3 come with the earliest hour first, unlike the others, and fill only the
// number, not the text.
TEST_F(Aggregation, PerHourByCondition)
{
    const struct {
        int jyoken;
        const char* expected;
    } cases[] = {
        {1, "0401@0830:6,0401@0759:3"},
        {4, "0401@0830:6,0401@0800:4,0401@0759:3"},
        {2, "0401@0830:10,0401@0759:3"},
        {3, "0401@0759:/1,0401@0800:/2"},
        {5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jyoken);
        // Only the records are cleared here. The expected texts hold no entries of an earlier
        // case, so CalcSyukeiByHour has to start from an empty result list by itself.
        view.CareKirokuList()->Clear();
        add({april(1), "0759", 1, "3"});
        add({april(1), "0800", 1, "4"});
        add({april(1), "0830", 1, "6"});
        add({april(1), "", 1, "9"}); // without time: in no hour
        // Falls into the same hour as 4 and 6 but belongs to another resident. If it were let in,
        // the total would be 15 and the count 3.
        add({april(1), "0815", 1, "5", "R2"});
        aggregation.CRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        TZXList items(nullptr, TZXDataClass::Of<TZXCareKirokuPrintKomoku>());
        printItem(items, 1, c.jyoken);
        ASSERT_TRUE(aggregation.CalcSyukeiByHour(view, items));
        EXPECT_EQ(entries(), QString::fromLatin1(c.expected));
    }
}

// Times are looked up as hhmm numbers with both ends included, so 07:59 belongs to 700-759 and
// 08:00 to 800-859.
TEST_F(Aggregation, HourRangesEndAtTheirLastMinute)
{
    add({april(1), "0759", 1, "3"});
    TZXList items(nullptr, TZXDataClass::Of<TZXCareKirokuPrintKomoku>());
    printItem(items, 1, 4);
    ASSERT_TRUE(aggregation.CalcSyukeiByHour(view, items));
    // The bounds are written without a leading zero because C++ would read 0759 as an octal
    // literal, which cannot contain a 9.
    ASSERT_NE(aggregation.GetSyukeiByTime(700, 759, 1), nullptr);
    EXPECT_EQ(aggregation.GetSyukeiByTime(800, 859, 1), nullptr);

    view.CareKirokuList()->Clear();
    add({april(1), "0800", 1, "4"});
    add({april(1), "", 1, "9"});
    ASSERT_TRUE(aggregation.CalcSyukeiByHour(view, items));
    // The entry of 07:59 from the first run must be gone, as the second run replaces the results.
    EXPECT_EQ(aggregation.GetSyukeiByTime(700, 759, 1), nullptr);
    // A range whose two ends are equal still matches a record of exactly that minute. An unknown
    // resident gives null rather than the entry of someone else.
    ASSERT_NE(aggregation.GetSyukeiByRiyosyaTime(view.CareKiroku(0)->Riyosya()->RiyosyaID(), 800, 800, 1), nullptr);
    EXPECT_EQ(aggregation.GetSyukeiByRiyosyaTime(QStringLiteral("R9"), 800, 800, 1), nullptr);
}

// Lookups take the condition as well as the item and day, because one item and day can have
// several entries.
TEST_F(Aggregation, AnItemUnderSeveralConditionsKeepsAnEntryForEach)
{
    add({april(1), "0800", 1, "10"});
    add({april(1), "1200", 1, "20"});
    TZXReportDispEnv env;
    printItem(*env.CareKirokuPrintKomokuList(), 1, 1);
    printItem(*env.CareKirokuPrintKomokuList(), 1, 2);
    ASSERT_TRUE(aggregation.CalcSyukei(view, env));
    // The total gets its own entry; the last value's entry keeps a zero total.
    EXPECT_EQ(entries(), QStringLiteral("0401@1200:20,0401@1200:30"));
    ASSERT_NE(aggregation.GetSyukei(1, april(1), 2), nullptr);
    EXPECT_EQ(aggregation.GetSyukei(1, april(1), 2)->TotalValue()->Value(), 30);
    EXPECT_EQ(aggregation.GetSyukei(1, april(1), 1)->TotalValue()->Value(), 0);
    // Condition 5 was not among the print items, so there is no entry to find, although the item
    // and day have others.
    EXPECT_EQ(aggregation.GetSyukei(1, april(1), 5), nullptr);

    TZXList items(nullptr, TZXDataClass::Of<TZXCareKirokuPrintKomoku>());
    printItem(items, 1, 4);
    printItem(items, 1, 2);
    ASSERT_TRUE(aggregation.CalcSyukeiByHour(view, items));
    // The per-hour run has replaced the two entries of the per-day run. The records lie in
    // different hours, so each hourly total equals its single value and the two halves read the
    // same.
    EXPECT_EQ(entries(), QStringLiteral("0401@1200:20,0401@0800:10,0401@1200:20,0401@0800:10"));
}

// An entry is a copy of its record (key, members, value, states) without the record's
// edit snapshot.
TEST_F(Aggregation, AnEntryCarriesItsRecordWithoutTheEditSnapshot)
{
    add({april(1), "0800", 1, "10"});
    TZBCareKiroku& record = *view.CareKiroku(0);
    record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    record.KirokuID()->SetNumber(42);
    record.Riyosya()->SetRiyosyaName(QStringLiteral("山田 花子"));
    record.RoleID()->SetNumber(7);
    record.Tokki()->SetText(QStringLiteral("食欲なし"));
    record.UpdateInfoEx()->KosinsyaID()->SetNumber(8);
    record.KirokusyaID()->SetNumber(77);
    static_cast<TZXState*>(record.StateList()->ZXAdd())->StateID()->SetNumber(4);
    // Taken after the members are filled, so that the record has a snapshot with content.
    // Otherwise the checks for empty Edit_ members at the end would prove nothing.
    record.CopyToEditMember();
    record.SetDataStatus(dsNewData);
    TZXList items(nullptr, TZXDataClass::Of<TZXCareKirokuPrintKomoku>());
    // Condition 4 makes one entry per record, so the single record must give exactly one entry.
    printItem(items, 1, 4);
    ASSERT_TRUE(aggregation.CalcSyukeiByHour(view, items));
    ASSERT_EQ(aggregation.CareKirokuSyukeiList()->Count(), 1);

    const TZBCareKirokuSyukei& entry = *aggregation.Syukei(0);
    EXPECT_EQ(entry.ZXOpenKey()->ZXUnyoProjectID()->Number(), 10);
    EXPECT_EQ(entry.KirokuDate()->Date(), april(1));
    EXPECT_EQ(entry.KirokuID()->Number(), 42);
    EXPECT_EQ(entry.Riyosya()->RiyosyaID(), record.Riyosya()->RiyosyaID());
    EXPECT_EQ(entry.Riyosya()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(entry.RoleID()->Number(), 7);
    EXPECT_EQ(entry.Tokki()->Text(), QStringLiteral("食欲なし"));
    EXPECT_EQ(entry.UpdateInfoEx()->KosinsyaID()->Number(), 8);
    EXPECT_EQ(entry.KirokusyaID()->Number(), 77);
    EXPECT_EQ(entry.KirokusuKbn()->Number(), 1);
    EXPECT_EQ(entry.ValueTextOf(1), QStringLiteral("10"));
    EXPECT_EQ(entry.DataStatus(), dsNewData);
    ASSERT_EQ(entry.StateList()->Count(), 1);
    EXPECT_EQ(static_cast<const TZXState*>(entry.StateList()->Items(0))->StateID()->Number(), 4);
    EXPECT_TRUE(entry.Edit_KirokuDate()->IsNull());
    EXPECT_TRUE(entry.Edit_Tokki()->Text().isEmpty());
    EXPECT_TRUE(entry.Edit_KirokusyaID()->IsNull());
    EXPECT_EQ(entry.Edit_StateList()->Count(), 0);
    EXPECT_TRUE(entry.Edit_KirokuKomokuValue()->ClassTypeName()->Text().isEmpty());
}

// An entry's own findings are copied and cleared with the record it holds.
TEST(AggregationEntry, CopiesAndClearsItsFindings)
{
    TZBCareKirokuSyukei entry;
    entry.Tokki()->SetText(QStringLiteral("食欲なし"));
    entry.TotalValue()->SetValue(12.5);
    entry.SyukeiJyoken()->SetNumber(2);
    entry.KirokuKaisu()->SetNumber(3);
    entry.TimeRange()->FrTime()->SetTime(QStringLiteral("0800"));
    entry.KirokuKaisuText()->SetText(QStringLiteral("3"));
    entry.V_RiyosyaList()->Add(QStringLiteral("R1"));
    // Used on the copy after Assign and on the source after the copy is cleared. Comparing the
    // total with == is exact here, since 12.5 has an exact binary form.
    const auto holds = [](const TZBCareKirokuSyukei& e) {
        return e.Tokki()->Text() == QStringLiteral("食欲なし") && e.TotalValue()->Value() == 12.5 &&
               e.SyukeiJyoken()->Number() == 2 && e.KirokuKaisu()->Number() == 3 &&
               e.TimeRange()->FrTime()->Time() == QLatin1String("0800") &&
               e.KirokuKaisuText()->Text() == QLatin1String("3") && e.V_RiyosyaList()->Count() == 1;
    };
    TZBCareKirokuSyukei copy;
    copy.Assign(&entry);
    EXPECT_TRUE(holds(copy));
    copy.Clear();
    EXPECT_TRUE(copy.Tokki()->Text().isEmpty());
    EXPECT_TRUE(copy.TotalValue()->IsNull());
    EXPECT_TRUE(copy.SyukeiJyoken()->IsNull());
    EXPECT_TRUE(copy.KirokuKaisu()->IsNull());
    EXPECT_TRUE(copy.TimeRange()->FrTime()->IsNull());
    EXPECT_TRUE(copy.KirokuKaisuText()->Text().isEmpty());
    EXPECT_EQ(copy.V_RiyosyaList()->Count(), 0);
    // Clearing the copy must leave the source whole. This would fail if Assign made the two share
    // a member object or the resident list.
    EXPECT_TRUE(holds(entry));
}

// Condition 3 gives empty entries for slots without records of its item, but a slot exists only
// where there is some record. With none at all, even that condition gives nothing, and the calls
// still report success.
TEST_F(Aggregation, NoRecordsGiveNoEntries)
{
    TZXReportDispEnv env;
    for (int jyoken = 1; jyoken <= 5; ++jyoken)
        printItem(*env.CareKirokuPrintKomokuList(), 1, jyoken);
    ASSERT_TRUE(aggregation.CalcSyukei(view, env));
    ASSERT_TRUE(aggregation.CalcSyukeiByMonth(view, env));
    ASSERT_TRUE(aggregation.CalcSyukeiByHour(view, *env.CareKirokuPrintKomokuList()));
    EXPECT_EQ(aggregation.CareKirokuSyukeiList()->Count(), 0);
}

// An index key is the date, the hour when the unit is hours, and a three-digit sequence. Each day
// of the period gets sequence 001 even without records. On 2 April item 1 has two records, so 002
// is added; the record of item 2 adds no third.
TEST(CKGraphTimeIndex, SlotsOfThePeriodWithFurtherSequencesPerItem)
{
    TZBCKGraph graph;
    graph.CDispDateRange()->FrDate()->SetDate(april(1));
    graph.CDispDateRange()->ToDate()->SetDate(april(3));
    TZBCKKomoku item;
    item.CKKomokuID()->SetNumber(1);
    TZBCareKiroku morning;
    TZBCareKiroku evening;
    TZBCareKiroku otherItem;
    for (TZBCareKiroku* record : {&morning, &evening, &otherItem}) {
        record->KirokuDate()->SetDate(april(2));
        record->CKKomokuID()->SetNumber(record == &otherItem ? 2 : 1);
    }
    morning.KirokuTime()->SetTime(QStringLiteral("0800"));
    evening.KirokuTime()->SetTime(QStringLiteral("1900"));
    // Both lists take addresses of the local objects, so these have to exist while the index is
    // made.
    graph.CKKomokuList().push_back(&item);
    graph.CKValueList() = {&morning, &evening, &otherItem};
    graph.MakeTimeIndex();
    EXPECT_EQ(graph.TimeIndexList(),
              (QStringList{"20240401001", "20240402001", "20240402002", "20240403001"}));

    TZBCKGraph hours;
    // With hours as the unit, 07 to 09 come from the period. The evening record lies outside it
    // but still gets its own slot, 19.
    hours.GraphUnit = TZBCKGraph::guHour;
    hours.CDispDateTimeRange()->From()->SetDateTime(april(2));
    hours.CDispDateTimeRange()->From()->Time()->SetTime(QStringLiteral("0700"));
    hours.CDispDateTimeRange()->To()->SetDateTime(april(2));
    hours.CDispDateTimeRange()->To()->Time()->SetTime(QStringLiteral("0900"));
    hours.CKKomokuList().push_back(&item);
    hours.CKValueList() = {&morning, &evening};
    hours.MakeTimeIndex();
    EXPECT_EQ(hours.TimeIndexList(),
              (QStringList{"2024040207001", "2024040208001", "2024040209001", "2024040219001"}));
}

} // namespace

namespace {

// A series key has three parts: item, range flag and sub code. The expected calls show how they
// are read: "1,FALSE,0" gives a line, "2,TRUE,0" is skipped without any call, "3,TRUE,2" asks for
// ranges with sub code 2, and the unreadable sub code of "4,FALSE,x" becomes 0.
TEST(GraphViewDrawChart, DescribesAxesLabelsAndOneSeriesPerKey)
{
    TZBGraphView graph;
    graph.SeriesKeyList = {QStringLiteral("1,FALSE,0"), QStringLiteral("2,TRUE,0"), QStringLiteral("3,TRUE,2"),
                           QStringLiteral("4,FALSE,x")};
    // Added out of order and with one time twice; the chart must show two labels, sorted.
    for (const char* key : {"202404021230", "202404010800", "202404010800"})
        graph.AddSeriesTime(QString::fromLatin1(key));
    TZBGraphParam param;
    param.Title = QStringLiteral("体温");
    param.LeftTitle = QStringLiteral("℃");
    param.LeftFixedRange = true;
    param.LeftMin = 35;
    param.LeftMax = 40;
    param.RightIncrementOn = true;
    param.RightIncrement = 10;
    param.FirstSeriesAxis = 0;
    param.OtherSeriesAxis = 1;
    QStringList calls;
    // Stands in for the data source and is called once per series and time. It logs item, mode,
    // sub code, range flag and the hhmm part of the time, then adds a bar for a range or a point
    // for a line. The point's x is the number of points so far, so the points fall on 0 and 1.
    param.OnGetValues = [&](report::ChartDescription& chart, int mode, int subCode, bool isRange,
                            report::ChartLineSeries& series, const QString& item, const QString& time) {
        calls << QStringLiteral("%1:%2:%3:%4:%5").arg(item).arg(mode).arg(subCode).arg(isRange).arg(time.right(4));
        if (isRange)
            chart.rectangles.push_back(report::floatingBar(0, 1, 2, Qt::red));
        else
            series.points.push_back(QPointF(series.points.size(), 36.5));
    };
    report::ChartDescription chart;
    chart.lines.resize(5); // left from an earlier drawing
    graph.DrawChart(chart, param);
    EXPECT_EQ(chart.title, QStringLiteral("体温"));
    EXPECT_FALSE(chart.legend);
    EXPECT_EQ(chart.xLabels, (QStringList{"4/01 8:00", "4/02 12:30"}));
    EXPECT_EQ(chart.bottom.title, QStringLiteral("時間"));
    // Asserted rather than expected, because the maximum is dereferenced next.
    ASSERT_TRUE(chart.left.isFixed());
    EXPECT_EQ(*chart.left.maximum, 40);
    // The right axis has only an increment set: it keeps an automatic range and still takes the
    // major unit of 10.
    EXPECT_FALSE(chart.right.isFixed());
    EXPECT_EQ(chart.right.majorUnit, 10);
    // The range key with sub code 0 gives no series.
    ASSERT_EQ(chart.lines.size(), 3u);
    EXPECT_EQ(chart.lines[0].axis, report::ChartAxisSide::Left);
    // The second line belongs to item 3, as item 2 gave none. Only the first series uses
    // FirstSeriesAxis; this one follows OtherSeriesAxis.
    EXPECT_EQ(chart.lines[1].axis, report::ChartAxisSide::Right);
    EXPECT_EQ(chart.lines[0].points.size(), 2u);
    // One bar for each of the two times, all from the range key of item 3.
    EXPECT_EQ(chart.rectangles.size(), 2u);
    EXPECT_EQ(calls, (QStringList{"1:1:0:0:0800", "1:1:0:0:1230", "3:1:2:1:0800", "3:1:2:1:1230", "4:1:0:0:0800",
                                  "4:1:0:0:1230"}));
    // Drawn as a picture, for a look under the shots folder when it exists.
    const QImage picture = report::renderChart(chart, QSize(640, 400));
    EXPECT_FALSE(picture.isNull());
    // The folder is never created here, so an ordinary run writes no file. The result of saving is
    // not checked and cannot fail the test.
    if (QDir(tessivane::testing::scratchPath(QStringLiteral("shots/care61a"))).exists())
        picture.save(tessivane::testing::scratchPath(QStringLiteral("shots/care61a/record-chart.png")));
}

} // namespace
