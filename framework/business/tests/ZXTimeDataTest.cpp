#include "framework/core/ZXTimeData.h"

#include <gtest/gtest.h>

#include <QDate>

#include <map>

namespace {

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
    if (spec.date != 0)
        entry->ZXTimePattern()->BaseDate()->SetDate(spec.date);
    entry->ZXTimeRange()->FrTime()->SetTime(QString::fromLatin1(spec.from));
    entry->ZXTimeRange()->ToTime()->SetTime(QString::fromLatin1(spec.to));
    entry->ZXTimeSEQ()->SetNumber(spec.seq);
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
    list.Sort();
    EXPECT_EQ(namesOf(list), (QStringList{"half-past-eight", "ten-short", "ten-seq1", "ten-seq2", "no-time",
                                         "second-day"}));
}

TEST(ZXTimeListTest, RepeatedEntriesSortByKindThroughTheKindOrder)
{
    TZXTimeList list;
    addEntry(list, {7, 0, "0900", "1000", 1, "monthly"});
    addEntry(list, {4, 0, "0900", "1000", 1, "weekly"});
    addEntry(list, {8, 0, "0800", "0900", 1, "every-n-days"});
    list.Sort();
    EXPECT_EQ(namesOf(list), (QStringList{"weekly", "monthly", "every-n-days"}));

    list.SetKindOrder({{8, 1}, {7, 2}, {4, 3}});
    list.Sort();
    EXPECT_EQ(namesOf(list), (QStringList{"every-n-days", "monthly", "weekly"}));
}

struct OverlapCase {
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
    EXPECT_EQ(a->IsOverlap(b), c.overlap);
    EXPECT_EQ(b->IsOverlap(a), c.overlap);
}

const TDateTime kDay = day(2024, 4, 1);
const TDateTime kNextDay = day(2024, 4, 2);

INSTANTIATE_TEST_SUITE_P(
    Cases, ZXTimeDataOverlapTest,
    ::testing::Values(OverlapCase{"SameDayOverlapping", {2, kDay, "0900", "1000", 1, "a"}, {2, kDay, "0930", "1030", 2, "b"}, true},
                      OverlapCase{"SameDayTouching", {2, kDay, "0900", "1000", 1, "a"}, {2, kDay, "1000", "1100", 2, "b"}, false},
                      OverlapCase{"OtherDay", {2, kDay, "0900", "1000", 1, "a"}, {2, kNextDay, "0900", "1000", 2, "b"}, false},
                      OverlapCase{"PastMidnight", {2, kDay, "2300", "0100", 1, "a"}, {2, kDay, "0030", "0200", 2, "b"}, true},
                      OverlapCase{"NoTime", {2, kDay, "", "", 1, "a"}, {2, kDay, "0900", "1000", 2, "b"}, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

} // namespace
