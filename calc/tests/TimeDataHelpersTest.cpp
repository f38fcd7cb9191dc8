// Copies, restores and sorts of service lines, the certification merge and the short-stay
// transfer, on hand-built records.

#include "calc/TimeDataHelpers.h"
#include "framework/business/MasterInfo.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Runs the line, certification and short-stay functions on small records and compares the fields
// they leave behind. line() gives a bare line, and performedLine() fills one with plan and actual
// values for the copy tests. The sort test over awkward keys works out its expected order
// independently with orderOfWrittenKeys, then compares the addresses of the lines. transfer()
// gathers the outputs of the short-stay calculation into one record. Each test builds its own
// data, so the tests may run in any order.
std::unique_ptr<TTimeData> line(int year, int month, int day, const char* hour, const char* minute)
{
    auto data = std::make_unique<TTimeData>();
    data->Date = rtl::encodeDate(year, month, day);
    data->StartHour = QString::fromLatin1(hour);
    data->StartMin = QString::fromLatin1(minute);
    return data;
}

// Builds on line() and gives the actual side other values than the plan where the tests must tell
// them apart: kind 10 planned and 20 performed, item "10" planned and "20" performed. The units
// 387 and discounted units 368 differ for the same reason.
std::unique_ptr<TTimeData> performedLine()
{
    auto source = line(2024, 5, 2, "09", "00");
    source->EndHour = QStringLiteral("10");
    source->EndMin = QStringLiteral("00");
    source->SigenCD = 110;
    source->SyuruiCD = 10;
    source->KikanCD = 101;
    source->SanteiKomokuList.add(QStringLiteral("10"));
    source->MemoList.add(QStringLiteral("メモ"));
    auto service = std::make_unique<TService>();
    service->ServiceCode = QStringLiteral("111211");
    service->ServiceName = QStringLiteral("身体２");
    service->Tanni = 387;
    service->Tanni2 = 368;
    service->Kaisu = 0;
    source->ServiceList.push_back(std::move(service));
    source->Tensu = 387;
    source->Tekiyo = QStringLiteral("摘要");
    source->JisiDate = source->Date;
    source->JisiStartHour = QStringLiteral("09");
    source->JisiJyokyo = 2;
    source->JisiSyuruiCD = 20;
    source->JisiKomokuList.add(QStringLiteral("20"));
    source->JisiHokenTaisyo = 2;
    source->KyufuKbn = QStringLiteral("1");
    source->TorikomiRenban = 7;
    return source;
}

TEST(TimeDataCopy, APlainCopyIsANewLineNotYetPerformed)
{
    const auto source = performedLine();
    TTimeData target;
    // A memo already in the target tells an appended list from a replaced one.
    target.MemoList.add(QStringLiteral("既存"));
    pCopyTimeData(*source, target);
    EXPECT_EQ(target.Date, source->Date);
    EXPECT_EQ(target.SigenCD, 110);
    EXPECT_EQ(target.Tekiyo, QStringLiteral("摘要"));
    EXPECT_EQ(target.MemoList.commaText(), QStringLiteral("既存,メモ"));  // appended
    ASSERT_EQ(target.ServiceList.size(), 1u);
    EXPECT_EQ(target.ServiceList[0]->ServiceCode, QStringLiteral("111211"));
    EXPECT_EQ(target.ServiceList[0]->Tanni, 387);
    EXPECT_EQ(target.ServiceList[0]->Tanni2, 0);  // the discounted units are not copied
    // The actual side is reset.
    EXPECT_EQ(target.JisiJyokyo, 0);
    // The reset value here is 1, not 0 as for JisiJyokyo, although the source line holds 2.
    EXPECT_EQ(target.JisiHokenTaisyo, 1);
    EXPECT_EQ(target.JisiSyuruiCD, 10);  // the plan's kind
    EXPECT_EQ(target.JisiDate, 0);
    EXPECT_TRUE(target.JisiStartHour.isEmpty());
    EXPECT_TRUE(target.JisiKomokuList.isEmpty());
    EXPECT_TRUE(target.KyufuKbn.isEmpty());
    EXPECT_EQ(target.TorikomiRenban, 0);
}

TEST(TimeDataCopy, AFullCopyKeepsTheActualSideAndRestoreUndoesAnEdit)
{
    TOwnedList<TTimeData> original;
    original.push_back(performedLine());
    // The bare second line also makes the saved list longer than the one-line target at the end of
    // the test.
    original.push_back(line(2024, 5, 3, "14", "00"));
    std::unique_ptr<TOwnedList<TTimeData>> saved;
    // saved goes in as a null pointer and comes back owning a list of its own, so later edits to
    // the original do not reach it.
    pCopyAllTimeList(original, saved);
    ASSERT_EQ(saved->size(), 2u);
    const TTimeData& copy = *(*saved)[0];
    EXPECT_EQ(copy.JisiJyokyo, 2);
    EXPECT_EQ(copy.JisiSyuruiCD, 20);
    EXPECT_EQ(copy.JisiHokenTaisyo, 2);
    EXPECT_EQ(copy.JisiKomokuList.commaText(), QStringLiteral("20"));
    EXPECT_EQ(copy.ServiceList[0]->Tanni2, 368);
    EXPECT_TRUE(copy.KyufuKbn.isEmpty());
    EXPECT_TRUE(copy.Tekiyo.isEmpty());  // remarks are not part of the full copy

    // An edit, abandoned: the saved copy is written back over the edited lines.
    original[0]->StartHour = QStringLiteral("11");
    original[0]->SanteiKomokuList.add(QStringLiteral("99"));
    original[0]->ServiceList.clear();
    // The restore has to replace the contents of the lists: "10,99" goes back to "10", the emptied
    // service list gets its one service again, and the memo stays single even though pCopyTimeData
    // appends memos.
    pRestoreAllTimeList(*saved, original);
    EXPECT_EQ(original[0]->StartHour, QStringLiteral("09"));
    EXPECT_EQ(original[0]->SanteiKomokuList.commaText(), QStringLiteral("10"));
    ASSERT_EQ(original[0]->ServiceList.size(), 1u);
    EXPECT_EQ(original[0]->MemoList.commaText(), QStringLiteral("メモ"));  // not doubled

    TOwnedList<TTimeData> shorter;
    shorter.push_back(line(2024, 5, 1, "09", "00"));
    // Two saved lines do not fit a target of one. The check after this shows that the refusal
    // comes before the first line's date is overwritten: it stays 1 May, where the saved line has
    // 2 May.
    EXPECT_THROW(pRestoreAllTimeList(*saved, shorter), std::out_of_range);
    EXPECT_EQ(shorter[0]->Date, rtl::encodeDate(2024, 5, 1));
}

TEST(TimeDataCopy, APlainListCopyOwnsNewLines)
{
    TOwnedList<TTimeData> original;
    original.push_back(performedLine());
    std::unique_ptr<TOwnedList<TTimeData>> copy;
    pCopyTimeList(original, copy);
    ASSERT_EQ(copy->size(), 1u);
    // Both lists own their lines, so a shared address would be freed twice.
    EXPECT_NE((*copy)[0].get(), original[0].get());
    // The source's 2 becomes 0: the list copy resets the actual side as the plain copy of one line
    // does, unlike pCopyAllTimeList.
    EXPECT_EQ((*copy)[0]->JisiJyokyo, 0);
}

TEST(TimeListSort, LinesAreOrderedByDateAndStart)
{
    TOwnedList<TTimeData> lines;
    lines.push_back(line(2024, 5, 2, "09", "00"));
    lines.push_back(line(2024, 5, 1, "14", "00"));
    lines.push_back(line(2024, 5, 1, "09", "30"));
    fTimeListSort(lines);
    EXPECT_EQ(lines[0]->Date, rtl::encodeDate(2024, 5, 1));
    EXPECT_EQ(lines[0]->StartHour, QStringLiteral("09"));
    EXPECT_EQ(lines[1]->StartHour, QStringLiteral("14"));
    EXPECT_EQ(lines[2]->Date, rtl::encodeDate(2024, 5, 2));

    // A single line leaves the sort no pair to compare and must come through untouched.
    TOwnedList<TTimeData> single;
    single.push_back(line(2024, 5, 2, "09", "00"));
    fTimeListSort(single);
    EXPECT_EQ(single.size(), 1u);
}

// The order of the sort is the order of the texts "yyyy/mm/dd hh:mm" (the start's hour and
// minute as written), each position taking the smallest of the lines after it: what the
// exchange sort over those written texts gives.
std::vector<const TTimeData*> orderOfWrittenKeys(const TOwnedList<TTimeData>& lines)
{
    std::vector<const TTimeData*> order;
    std::vector<QString> keys;
    for (const auto& l : lines) {
        order.push_back(l.get());
        // Hour and minute go in without padding, so the comparison is by character: "9:00" comes
        // after "10:00".
        keys.push_back(rtl::formatDateTime(u"yyyy/mm/dd", l->Date) + QLatin1Char(' ') + l->StartHour
                       + QLatin1Char(':') + l->StartMin);
    }
    // Adding 1 to i, instead of subtracting 1 from the unsigned size, keeps an empty list from
    // wrapping round to a huge bound.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            // Equal keys are not exchanged with each other, yet an exchange with a third line can
            // carry one past its equal. The "equal keys" lines A to E, dated 2, 1, 2, 1 May and 30
            // April, end as E, D, B, A, C, with D ahead of B.
            if (keys[j] < keys[i]) {
                std::swap(order[i], order[j]);
                // The keys move with their lines; otherwise later comparisons would read the key
                // of another line.
                std::swap(keys[i], keys[j]);
            }
        }
    }
    return order;
}

TEST(TimeListSort, TheOrderIsThatOfTheWrittenDateAndStart)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<rtl::TDateTime, const char*, const char*>> lines;
    };
    const rtl::TDateTime may1 = rtl::encodeDate(2024, 5, 1);
    const Case cases[] = {
        {"years months and days", {{rtl::encodeDate(2025, 1, 1), "09", "00"}, {rtl::encodeDate(2024, 12, 31), "09", "00"},
                                   {rtl::encodeDate(2024, 2, 10), "09", "00"}, {rtl::encodeDate(2024, 10, 2), "09", "00"}}},
        // Hours as texts: "10" before "9", an empty hour before any, "9:" before "9:0".
        {"hours as written", {{may1, "9", "00"}, {may1, "10", "00"}, {may1, "", "30"}, {may1, "09", "5"}, {may1, "9", ""},
                              {may1, "9", "0"}, {may1, "09", "05"}, {may1, "24", "00"}}},
        // A minute text with a colon and an hour ending in one compare as the joined texts do.
        {"joined texts", {{may1, "09:", "00"}, {may1, "09", ":00"}, {may1, "09", "0"}, {may1, "09", "00"}}},
        // Equal keys: the exchange sort's own order, not a stable one.
        {"equal keys", {{may1 + 1, "09", "00"}, {may1, "10", "00"}, {may1 + 1, "09", "00"}, {may1, "10", "00"},
                        {may1 - 1, "10", "00"}}},
        // A time of day on the date does not count; the first day of the calendar and day 0.
        {"times and far dates", {{may1 + 0.75, "09", "00"}, {may1 + 0.25, "08", "00"}, {0, "09", "00"},
                                 {rtl::encodeDate(1, 1, 1), "09", "00"}, {rtl::encodeDate(9999, 12, 31), "00", "00"}}},
    };
    for (const Case& c : cases) {
        TOwnedList<TTimeData> lines;
        for (const auto& [date, hour, minute] : c.lines) {
            // line() takes whole calendar days, so dates with a time of day and day 0 have to be
            // set directly.
            auto data = std::make_unique<TTimeData>();
            data->Date = date;
            data->StartHour = QString::fromLatin1(hour);
            data->StartMin = QString::fromLatin1(minute);
            lines.push_back(std::move(data));
        }
        // The expected order must be taken before either sort, because the outcome for equal keys
        // depends on the starting order.
        const std::vector<const TTimeData*> expected = orderOfWrittenKeys(lines);
        std::vector<TTimeData*> pointers;
        for (const auto& l : lines)
            pointers.push_back(l.get());
        // Sorting the plain pointers first rearranges only that vector; the owning list keeps its
        // starting order for the next call, so both overloads face the same input.
        fTimeListSort(pointers);
        fTimeListSort(lines);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Addresses are compared because lines with equal keys cannot be told apart by their
            // fields.
            EXPECT_EQ(lines[i].get(), expected[i]) << c.name << " position " << i;
            EXPECT_EQ(pointers[i], expected[i]) << c.name << " position " << i;
        }
    }
}

TEST(TimeSplit, AnHhmmTimeGivesTwoDigitsOfHourAndMinute)
{
    // The number splits at its last two digits, and each part is padded to two: 1005 gives "10"
    // and "05". An hour part with more digits is kept whole, as 12345 shows with "123".
    const struct {
        int hhmm;
        const char* hour;
        const char* minute;
    } cases[] = {{930, "09", "30"}, {0, "00", "00"}, {2359, "23", "59"}, {1005, "10", "05"}, {12345, "123", "45"}};
    for (const auto& each : cases) {
        // The starting "x" shows that the hour is overwritten, not appended to.
        QString hour = QStringLiteral("x");
        QString minute;
        splitHhmm(each.hhmm, hour, minute);
        EXPECT_EQ(hour, QString::fromLatin1(each.hour)) << each.hhmm;
        EXPECT_EQ(minute, QString::fromLatin1(each.minute)) << each.hhmm;
    }
}

TEST(CertificationMerge, TheHighestLimitGivesTheLevelAndTheLastTheInsurer)
{
    TOwnedList<TYokaigoInfo> cards;
    // The highest limit stands in the middle, so the first, the highest and the last card are
    // three different ones and each merged field reveals its source.
    for (int limit : {100, 300, 200}) {
        auto card = std::make_unique<TYokaigoInfo>();
        card->HomonTusyoGendo = limit;
        // The limits 100, 300 and 200 give levels 3, 5 and 4.
        card->YokaigoKbnCD = limit / 100 + 2;
        card->TankiGendo = limit + 1;
        card->HokensyaNo = QString::number(limit);
        card->NinteiJyokyo = limit == 200 ? QStringLiteral("申請中") : QStringLiteral("認定済");
        auto syurui = std::make_unique<TSyuruiGendo>();
        syurui->SigenCD = limit;
        card->SyuruiGendoList.push_back(std::move(syurui));
        cards.push_back(std::move(card));
    }
    TYokaigoInfo merged;
    ASSERT_TRUE(fSearchYokaigoInfo(&cards, merged));
    EXPECT_EQ(merged.HomonTusyoGendo, 300);
    EXPECT_EQ(merged.YokaigoKbnCD, 5);
    EXPECT_EQ(merged.HokensyaNo, QStringLiteral("200"));
    EXPECT_EQ(merged.NinteiJyokyo, QStringLiteral("申請中"));
    // 101 belongs to the first card; the card with the highest limit, which sets the level, has
    // 301 here.
    EXPECT_EQ(merged.TankiGendo, 101);
    // The first card's limits, then those of the higher one.
    ASSERT_EQ(merged.SyuruiGendoList.size(), 2u);
    // The last card's entry, 200, is not added, since its limit does not exceed the 300 already
    // reached.
    EXPECT_EQ(merged.SyuruiGendoList[1]->SigenCD, 300);

    // A null list and an empty one are both answered with false.
    EXPECT_FALSE(fSearchYokaigoInfo(nullptr, merged));
    const TOwnedList<TYokaigoInfo> none;
    EXPECT_FALSE(fSearchYokaigoInfo(&none, merged));
}

// The six outputs of the transfer, in the order the call fills them.
struct Transfer {
    // Starting at -1 keeps an output the call never sets from passing as a computed 0.
    int ZanTanisu = -1;
    int NitiTanisu = -1;
    int TaniNissu = -1;
    int ZanKijunNissu = -1;
    int FurikaeNissu = -1;
    int KijunNissu = -1;
};

Transfer transfer(int gendo, int yokaigoKbn, int siyoTanisu, rtl::TDateTime date, int siyoNissu)
{
    Transfer out;
    // The outputs are all plain int references told apart by position alone, so a wrong order here
    // would still compile.
    pFurikaeKeisan(gendo, yokaigoKbn, siyoTanisu, date, siyoNissu, out.ZanTanisu, out.NitiTanisu,
                   out.TaniNissu, out.ZanKijunNissu, out.FurikaeNissu, out.KijunNissu);
    return out;
}

TEST(ShortStayTransfer, DaysBoughtByTheRemainingUnits)
{
    // 20000 remaining units at 984 a day buy 20.3252... days: 20.
    const Transfer before2001 = transfer(30000, 3, 10000, rtl::encodeDate(2000, 6, 1), 5);
    EXPECT_EQ(before2001.ZanTanisu, 20000);
    EXPECT_EQ(before2001.NitiTanisu, 984);
    EXPECT_EQ(before2001.TaniNissu, 20);
    // 14 standard days less the 5 already used leave 9.
    EXPECT_EQ(before2001.ZanKijunNissu, 9);
    // The units would buy 20 days, but only 9 standard days remain, so the smaller number is
    // transferred.
    EXPECT_EQ(before2001.FurikaeNissu, 9);
    EXPECT_EQ(before2001.KijunNissu, 14);

    // The same input at a 2002 date: the standard-day figures are 0 and no longer cap the
    // transfer, so all 20 days bought by the units count.
    const Transfer later = transfer(30000, 3, 10000, rtl::encodeDate(2002, 6, 1), 5);
    EXPECT_EQ(later.ZanKijunNissu, 0);
    EXPECT_EQ(later.FurikaeNissu, 20);
    EXPECT_EQ(later.KijunNissu, 0);

    // 5000 used units against a limit of 1000 leave 0, not -4000. The daily units are 0 as well,
    // so the day count has to come out as 0 without a division by them.
    const Transfer overdrawn = transfer(1000, 9, 5000, rtl::encodeDate(2002, 6, 1), 0);
    EXPECT_EQ(overdrawn.ZanTanisu, 0);
    EXPECT_EQ(overdrawn.NitiTanisu, 0);
    EXPECT_EQ(overdrawn.TaniNissu, 0);
}

TEST(ComparisonResource, ShortStayCountsAsOneFromJanuary2002)
{
    const TMasterInfo master;
    // The first day of 2002 already counts: 350 becomes 330 and 1340 becomes 1330, while one day
    // earlier 350 is returned unchanged.
    EXPECT_EQ(fGetHikakuSigenCD(350, master, rtl::encodeDate(2002, 1, 1)), 330);
    EXPECT_EQ(fGetHikakuSigenCD(1340, master, rtl::encodeDate(2002, 1, 1)), 1330);
    EXPECT_EQ(fGetHikakuSigenCD(350, master, rtl::encodeDate(2001, 12, 31)), 350);
    // A code outside the short-stay group comes back as it is, even long after the change.
    EXPECT_EQ(fGetHikakuSigenCD(110, master, rtl::encodeDate(2024, 1, 1)), 110);
}

} // namespace
