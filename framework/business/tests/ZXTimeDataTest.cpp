/*
 * Checks lists of dated and repeating time entries: how they sort, when two entries overlap, how a
 * repeat pattern becomes dated copies, and how a sequence number is given at saving. Entries are
 * made inside a TZXTimeList and mostly set up from small spec structs; the list or entry is then
 * acted on and read back as names, dates or short texts. Overlap and expansion run as
 * parameterised cases, so a further case there needs only a new row.
 */
#include "framework/core/ZXTimeData.h"

#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Gives the day count from 1899-12-30, so 1 April 2024 is 45383. The results are whole numbers; a
// time of day would be the fraction.
TDateTime day(int year, int month, int dayOfMonth)
{
    return TDateTime(QDate(1899, 12, 30).daysTo(QDate(year, month, dayOfMonth)));
}

struct EntrySpec {
    int kind;
    TDateTime date;
    const char* from;
    const char* to;
    int seq;
    const char* name;
};

// Entries are told apart by their sequence number in the order tests and by
// this name table elsewhere.
std::map<const TZXTimeData*, QString> gNames;

TZXTimeData* addEntry(TZXTimeList& list, const EntrySpec& spec)
{
    auto* entry = zx::zx_cast<TZXTimeData>(list.ZXAdd());
    entry->ZXTimePattern()->PatternKbn = quint8(spec.kind);
    // Zero is the spec's mark for no date, so the entry keeps the date state it was created with.
    if (spec.date != 0)
        entry->ZXTimePattern()->BaseDate()->SetDate(spec.date);
    entry->ZXTimeRange()->FrTime()->SetTime(QString::fromLatin1(spec.from));
    entry->ZXTimeRange()->ToTime()->SetTime(QString::fromLatin1(spec.to));
    entry->ZXTimeSEQ()->SetNumber(spec.seq);
    // Names are keyed by address and stay in the map after a list is gone. Assigning through the
    // brackets replaces a stale name when a new entry lands on an old address; an insert would
    // keep the old one.
    gNames[entry] = QString::fromLatin1(spec.name);
    return entry;
}

QStringList namesOf(const TZXTimeList& list)
{
    QStringList names;
    for (int index = 0; index < list.Count(); ++index)
        names << gNames.at(list.TimeData(index));
    return names;
}

TEST(ZXTimeListTest, DatedEntriesSortByDateThenTimesUnsetLastThenSequence)
{
    TZXTimeList list;
    const TDateTime first = day(2024, 4, 1);
    const TDateTime second = day(2024, 4, 2);
    addEntry(list, {2, second, "0900", "1000", 1, "second-day"});
    addEntry(list, {2, first, "", "", 1, "no-time"});
    addEntry(list, {2, first, "1000", "1100", 2, "ten-seq2"});
    addEntry(list, {2, first, "1000", "1030", 5, "ten-short"});
    addEntry(list, {2, first, "1000", "1100", 1, "ten-seq1"});
    addEntry(list, {2, first, "0830", "0900", 9, "half-past-eight"});
    // ten-short goes before ten-seq1 despite its sequence 5, because the end 1030 is compared
    // before the sequence. no-time follows the timed entries of its date but still precedes
    // second-day, since the date is compared first.
    list.Sort();
    EXPECT_EQ(namesOf(list), (QStringList{"half-past-eight", "ten-short", "ten-seq1", "ten-seq2", "no-time",
                                         "second-day"}));
}

// every-n-days starts at 0800, earlier than the others, yet sorts last: for these entries the kind
// outranks the time.
TEST(ZXTimeListTest, RepeatedEntriesSortByKindThroughTheKindOrder)
{
    TZXTimeList list;
    addEntry(list, {7, 0, "0900", "1000", 1, "monthly"});
    addEntry(list, {4, 0, "0900", "1000", 1, "weekly"});
    addEntry(list, {8, 0, "0800", "0900", 1, "every-n-days"});
    list.Sort();
    EXPECT_EQ(namesOf(list), (QStringList{"weekly", "monthly", "every-n-days"}));

    // Each pair is a kind and its rank: kind 8 with rank 1 leads and kind 4 with rank 3 ends the
    // list.
    list.SetKindOrder({{8, 1}, {7, 2}, {4, 3}});
    list.Sort();
    EXPECT_EQ(namesOf(list), (QStringList{"every-n-days", "monthly", "weekly"}));
}

struct OverlapCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    EntrySpec a;
    EntrySpec b;
    bool overlap;
};

class ZXTimeDataOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ZXTimeDataOverlapTest, Overlap)
{
    const OverlapCase& c = GetParam();
    TZXTimeList list;
    TZXTimeData* a = addEntry(list, c.a);
    TZXTimeData* b = addEntry(list, c.b);
    // Asked both ways round, since the answer must not depend on which entry is the receiver.
    EXPECT_EQ(a->IsOverlap(b), c.overlap);
    EXPECT_EQ(b->IsOverlap(a), c.overlap);
}

const TDateTime kDay = day(2024, 4, 1);
const TDateTime kNextDay = day(2024, 4, 2);

// An end equal to the other's start, 1000 against 1000, is no overlap. An end earlier than its own
// start runs into the next day, so 2200 to 0600 contains 2300 to 2330. Kinds 4 and 1 give no
// overlap even on the same base date with crossing times, and neither does an entry without times.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZXTimeDataOverlapTest,
    ::testing::Values(OverlapCase{"SameDayOverlapping", {2, kDay, "0900", "1000", 1, "a"}, {2, kDay, "0930", "1030", 2, "b"}, true},
                      OverlapCase{"SameDayTouching", {2, kDay, "0900", "1000", 1, "a"}, {2, kDay, "1000", "1100", 2, "b"}, false},
                      OverlapCase{"OtherDay", {2, kDay, "0900", "1000", 1, "a"}, {2, kNextDay, "0900", "1000", 2, "b"}, false},
                      // The early morning of the date lies before the evening entry begins.
                      OverlapCase{"PastMidnightAgainstEarlyMorning", {2, kDay, "2300", "0100", 1, "a"}, {2, kDay, "0030", "0200", 2, "b"}, false},
                      OverlapCase{"PastMidnightAgainstLateEvening", {2, kDay, "2300", "0100", 1, "a"}, {2, kDay, "2330", "2345", 2, "b"}, true},
                      OverlapCase{"WeeklyNeverOverlaps", {4, kDay, "0900", "1000", 1, "a"}, {4, kDay, "0930", "1030", 2, "b"}, false},
                      OverlapCase{"MonthlyNeverOverlaps", {1, kDay, "0900", "1000", 1, "a"}, {1, kDay, "0900", "1000", 2, "b"}, false},
                      OverlapCase{"OvernightHoldsLaterShortEntry", {2, kDay, "2200", "0600", 1, "a"}, {2, kDay, "2300", "2330", 2, "b"}, true},
                      OverlapCase{"NoTime", {2, kDay, "", "", 1, "a"}, {2, kDay, "0900", "1000", 2, "b"}, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

// --- Expansion of repeat patterns into dated occurrences ------------------------------

struct PatternSpec {
    // Decides which other fields count: in the cases below kind 4 uses weekDay, 5 weekDays, 6
    // weekDay with sitei, 7 sitei, 8 interval, 9 weekDay with interval, and 0 yields nothing. The
    // cases use designated initializers, so they must name the fields in this order.
    int kind = 0;
    int weekDay = 0;    // 0 Monday ... 6 Sunday
    // For kind 6 this is which of the month's weekdays is meant, for kind 7 the day of the month;
    // 99 means the last one in both.
    int sitei = 0;
    // Counts the units skipped between occurrences: with kind 8, 0 gives every day and 1 every
    // second day; with kind 9, 1 gives every second week.
    int interval = 0;
    // Limits the pattern in addition to the period asked for, and is the day from which kind 8
    // counts. Zero leaves the start open.
    TDateTime startDate = 0;
    TDateTime endDate = 0;
    std::vector<int> weekDays{}; // kind 5
    TDateTime date = 0;        // kinds 2, 3 and 10
};

struct ExpandCase {
    const char* name;
    PatternSpec pattern;
    TDateTime from;
    TDateTime to;
    std::vector<TDateTime> dates; // in the order of the expanded list
};

void applyPattern(TZXTimeData& entry, const PatternSpec& spec)
{
    TZXTimePattern* pattern = entry.ZXTimePattern();
    pattern->PatternKbn = quint8(spec.kind);
    pattern->WeekDay = quint8(spec.weekDay);
    pattern->Sitei = spec.sitei;
    pattern->Interval = spec.interval;
    pattern->StartDate = spec.startDate;
    pattern->EndDate = spec.endDate;
    for (const int weekDay : spec.weekDays)
        pattern->WeekDaySet.set(size_t(weekDay));
    // The one date goes to the base date, the date range and the time span, so a row works
    // whichever of them its kind reads.
    if (spec.date != 0) {
        pattern->BaseDate()->SetDate(spec.date);
        pattern->GetDateRange()->FrDate()->SetDate(spec.date);
        // Half a day is noon. The kind 10 row expects the whole day, so 45391.5 has to come back
        // as 45391.
        pattern->TimeSpan()->From()->SetDateTime(spec.date + 0.5);
    }
}

// Passed to pTimePatternExpand as the way to fill a copy from its source; Assign lets the test
// check that kind and times carry over.
void plainCopy(const TZXTimeData* src, TZXTimeData* dst)
{
    dst->Assign(src);
}

std::vector<TDateTime> expandedDates(const TZXTimeList& list)
{
    std::vector<TDateTime> dates;
    for (int index = 0; index < list.Count(); ++index)
        dates.push_back(list.TimeData(index)->EntryDate());
    return dates;
}

class ZXTimePatternExpandTest : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ZXTimePatternExpandTest, Occurrences)
{
    const ExpandCase& c = GetParam();
    TZXTimeList source;
    auto* entry = zx::zx_cast<TZXTimeData>(source.ZXAdd());
    applyPattern(*entry, c.pattern);
    entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0900"));
    entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1000"));

    TZXTimeList dest;
    zx::zx_cast<TZXTimeData>(dest.ZXAdd()); // left over from an earlier run: cleared
    // The period includes both ends: a row with from and to on the same Wednesday still yields
    // that day. The entry left in dest would show up as one date too many if it stayed.
    pTimePatternExpand(source, plainCopy, c.from, c.to, dest);
    std::vector<TDateTime> dates = expandedDates(dest);
    std::vector<TDateTime> expected = c.dates;
    // Sorting both sides makes a row check which dates occur, and how often, but not their order;
    // a separate test below covers that.
    std::sort(dates.begin(), dates.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dates, expected);
    for (int index = 0; index < dest.Count(); ++index) {
        const TZXTimeData* copy = dest.TimeData(index);
        EXPECT_EQ(copy->ZXTimePattern()->PatternKbn, c.pattern.kind);
        EXPECT_EQ(copy->ZXTimeRange()->FrTime()->GetValueText(), QStringLiteral("0900"));
    }
}

// Monday is 0 here, while QDate::dayOfWeek gives 1 for it, so the two numberings must not be
// mixed.
constexpr int kMonday = 0;
constexpr int kWednesday = 2;
constexpr int kFriday = 4;
constexpr int kSaturday = 5;

// A day a month lacks is skipped, not moved: day 31 gives nothing in September, and February 2024
// has only four Mondays. 17 June is the first Monday after the pattern's start but the third of
// the month, so it does not match. Every second day counts from 31 March and gives 2, 4 and 6
// April; counting from the period would give 1, 3 and 5. Kind 1 yields the first of each month the
// period touches, even 1 January for a period from the 15th. Kinds 2, 3 and 10 keep their date
// although two of them lie outside the period.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ZXTimePatternExpandTest,
    ::testing::Values(
        ExpandCase{"WeeklyOnItsDay", {.kind = 4, .weekDay = kWednesday}, day(2024, 4, 3), day(2024, 4, 3), {day(2024, 4, 3)}},
        ExpandCase{"WeeklyStartingNextDay",
                   {.kind = 4, .weekDay = kWednesday, .startDate = day(2024, 4, 4)},
                   day(2024, 4, 3), day(2024, 4, 3), {}},
        ExpandCase{"WeeklyEndedBefore",
                   {.kind = 4, .weekDay = kWednesday, .endDate = day(2024, 4, 9)},
                   day(2024, 4, 1), day(2024, 4, 30), {day(2024, 4, 3)}},
        ExpandCase{"MondayAndFridayOverTwoWeeks",
                   {.kind = 5, .weekDays = {kMonday, kFriday}},
                   day(2024, 4, 1), day(2024, 4, 14),
                   {day(2024, 4, 1), day(2024, 4, 8), day(2024, 4, 5), day(2024, 4, 12)}},
        ExpandCase{"LastSaturdayOfMay", {.kind = 6, .weekDay = kSaturday, .sitei = 99}, day(2024, 5, 1), day(2024, 5, 31), {day(2024, 5, 25)}},
        ExpandCase{"FifthMondayMissingInFebruary",
                   {.kind = 6, .weekDay = kMonday, .sitei = 5},
                   day(2024, 2, 1), day(2024, 2, 29), {}},
        ExpandCase{"FifthMondayOfJuly", {.kind = 6, .weekDay = kMonday, .sitei = 5}, day(2024, 7, 1), day(2024, 7, 31), {day(2024, 7, 29)}},
        ExpandCase{"FirstMondayCountedFromTheFirstOfTheMonth",
                   {.kind = 6, .weekDay = kMonday, .sitei = 1, .startDate = day(2024, 6, 11)},
                   day(2024, 6, 17), day(2024, 6, 17), {}},
        ExpandCase{"Day31OverJulyToSeptember", {.kind = 7, .sitei = 31}, day(2024, 7, 1), day(2024, 9, 30), {day(2024, 7, 31), day(2024, 8, 31)}},
        ExpandCase{"LastDayOverJulyToSeptember",
                   {.kind = 7, .sitei = 99},
                   day(2024, 7, 1), day(2024, 9, 30),
                   {day(2024, 7, 31), day(2024, 8, 31), day(2024, 9, 30)}},
        ExpandCase{"Day15", {.kind = 7, .sitei = 15}, day(2024, 2, 10), day(2024, 3, 20), {day(2024, 2, 15), day(2024, 3, 15)}},
        ExpandCase{"EveryDay",
                   {.kind = 8, .interval = 0, .startDate = day(2024, 3, 30)},
                   day(2024, 4, 1), day(2024, 4, 3),
                   {day(2024, 4, 1), day(2024, 4, 2), day(2024, 4, 3)}},
        ExpandCase{"EverySecondDayFromThePatternStart",
                   {.kind = 8, .interval = 1, .startDate = day(2024, 3, 31)},
                   day(2024, 4, 1), day(2024, 4, 6),
                   {day(2024, 4, 2), day(2024, 4, 4), day(2024, 4, 6)}},
        ExpandCase{"EverySecondDayUntilThePatternEnd",
                   {.kind = 8, .interval = 1, .startDate = day(2024, 4, 1), .endDate = day(2024, 4, 4)},
                   day(2024, 4, 1), day(2024, 4, 30),
                   {day(2024, 4, 1), day(2024, 4, 3)}},
        ExpandCase{"EveryOtherWeekOnFridayFromAMonday",
                   {.kind = 9, .weekDay = kFriday, .interval = 1, .startDate = day(2024, 4, 1)},
                   day(2024, 4, 1), day(2024, 4, 30),
                   {day(2024, 4, 5), day(2024, 4, 19)}},
        ExpandCase{"MonthlyOverThreeMonths",
                   {.kind = 1},
                   day(2024, 1, 15), day(2024, 3, 10),
                   {day(2024, 1, 1), day(2024, 2, 1), day(2024, 3, 1)}},
        ExpandCase{"OneDateOutsideThePeriod", {.kind = 2, .date = day(2024, 5, 5)}, day(2024, 4, 1), day(2024, 4, 30), {day(2024, 5, 5)}},
        ExpandCase{"PeriodStartOutsideThePeriod", {.kind = 3, .date = day(2024, 3, 20)}, day(2024, 4, 1), day(2024, 4, 30), {day(2024, 3, 20)}},
        ExpandCase{"DateTimePeriodStart", {.kind = 10, .date = day(2024, 4, 9)}, day(2024, 4, 1), day(2024, 4, 30), {day(2024, 4, 9)}},
        ExpandCase{"NoPattern", {.kind = 0}, day(2024, 4, 1), day(2024, 4, 30), {}}),
    [](const ::testing::TestParamInfo<ExpandCase>& info) { return std::string(info.param.name); });

TEST(ZXTimePatternExpandTest, FinalOrderIsByKindAndTimeNotByDate)
{
    TZXTimeList source;
    auto* early = zx::zx_cast<TZXTimeData>(source.ZXAdd());
    applyPattern(*early, {.kind = 5, .weekDays = {kMonday, kFriday}});
    early->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0800"));
    early->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("0900"));
    auto* late = zx::zx_cast<TZXTimeData>(source.ZXAdd());
    applyPattern(*late, {.kind = 5, .weekDays = {kMonday}});
    late->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("1000"));
    late->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1100"));
    // Added last and without times, yet its copy comes first, as kind 1 sorts before kind 5. The
    // two weekday entries share a kind and are then split by start time.
    auto* monthly = zx::zx_cast<TZXTimeData>(source.ZXAdd());
    applyPattern(*monthly, {.kind = 1});

    TZXTimeList dest;
    pTimePatternExpand(source, plainCopy, day(2024, 4, 1), day(2024, 4, 14), dest);
    QStringList order;
    for (int index = 0; index < dest.Count(); ++index) {
        const TZXTimeData* copy = dest.TimeData(index);
        // Writes kind, start time and date, so 5:0800:0405 is kind 5 at 0800 on 5 April. An unset
        // time leaves the middle part empty.
        order << QStringLiteral("%1:%2:%3")
                     .arg(copy->ZXTimePattern()->PatternKbn)
                     .arg(copy->ZXTimeRange()->FrTime()->GetValueText())
                     .arg(QDate(1899, 12, 30).addDays(qint64(copy->EntryDate())).toString(QStringLiteral("MMdd")));
    }
    // Within one kind and time the copies keep the order they were made in: the
    // weekdays in turn, each week after week.
    EXPECT_EQ(order, (QStringList{"1::0401", "5:0800:0401", "5:0800:0408", "5:0800:0405", "5:0800:0412",
                                  "5:1000:0401", "5:1000:0408"}));
}

// A new entry is numbered when it is first saved, one past the highest number of its list,
// and keeps that number at later saves.
TEST(ZXTimeDataTest, TheSequenceNumberIsGivenAtTheFirstSaveOnePastTheListsHighest)
{
    TZXTimeList list;
    zx::zx_cast<TZXTimeData>(list.ZXAdd())->ZXTimeSEQ()->SetNumber(4);
    auto* added = zx::zx_cast<TZXTimeData>(list.ZXAdd());
    EXPECT_TRUE(added->ZXTimeSEQ()->IsNull());
    ASSERT_TRUE(added->SaveToDB());
    EXPECT_EQ(added->ZXTimeSEQ()->Number(), 5);
    // The first save gave 5, one past 4. With the other entry raised to 9, a second numbering
    // would show up as 10.
    zx::zx_cast<TZXTimeData>(list.Items(0))->ZXTimeSEQ()->SetNumber(9);
    ASSERT_TRUE(added->SaveToDB());
    EXPECT_EQ(added->ZXTimeSEQ()->Number(), 5);
}

TEST(ZXTimeListTest, StandardOrderCallbackIgnoresOtherObjects)
{
    TZXTimeList list;
    TZXTimeData* a = addEntry(list, {2, kNextDay, "0900", "1000", 1, "later"});
    TZXTimeData* b = addEntry(list, {2, kDay, "0900", "1000", 1, "earlier"});
    EXPECT_GT(fTimeDataSortCompare(a, b), 0);
    EXPECT_LT(fTimeDataSortCompare(b, a), 0);
    TZXList other;
    // A plain list is not a time entry, so the callback answers 0 and puts neither object first.
    EXPECT_EQ(fTimeDataSortCompare(a, &other), 0);
    pTimeListSort(list);
    EXPECT_EQ(namesOf(list), (QStringList{"earlier", "later"}));
}

} // namespace
