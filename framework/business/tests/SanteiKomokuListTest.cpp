/*
 * Exercises pSetSanteiKomokuList, which fills the JisiKomokuList of a person's service lines with
 * item codes drawn from the person's settings, the line's resource, agency and date, overnight
 * days and reductions. The fixture holds a master with a single agency; a test builds lines
 * against it, makes the call and reads the codes back as texts. The call can also erase lines, so
 * positions after it need not match those before. Two smaller checks cover day kinds and weekday
 * numbers without the fixture.
 */
#include "framework/business/SanteiKomokuList.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

rtl::TDateTime day(int year, int month, int d)
{
    return rtl::encodeDate(year, month, d);
}

// The item lists start empty, so codes found after the call were put there by it. The default
// agency 500 is the one the fixture registers; another number gives a line the master cannot
// match.
std::unique_ptr<TTimeData> facilityLine(int sigenCD, rtl::TDateTime date, int kikanCD = 500)
{
    auto line = std::make_unique<TTimeData>();
    line->SigenCD = sigenCD;
    line->KikanCD = kikanCD;
    line->Date = date;
    return line;
}

QStringList items(const TTimeData& line)
{
    return line.JisiKomokuList.strings();
}

// The kind depends on how many overnight days are marked up to the date, not on the day number:
// the 12th is the sixth and gives 1, the 14th is the seventh and gives 2. An unmarked day gives 0
// even between overnight days, and the dropped day gives 2.
TEST(NukumoriData, TheFirstSixOvernightDaysOfTheMonthAreKindOneAndLaterOnesKindTwo)
{
    TNukumoriData data;
    for (const int d : {2, 4, 6, 8, 10, 12, 14})
        data.DayKbn(d) = TNukumoriData::Overnight;
    data.DayKbn(20) = TNukumoriData::Dropped;
    EXPECT_EQ(data.GetDayKbn(day(2024, 6, 2)), 1);
    EXPECT_EQ(data.GetDayKbn(day(2024, 6, 12)), 1);
    EXPECT_EQ(data.GetDayKbn(day(2024, 6, 14)), 2);
    EXPECT_EQ(data.GetDayKbn(day(2024, 6, 13)), 0);
    EXPECT_EQ(data.GetDayKbn(day(2024, 6, 20)), 2);
    EXPECT_EQ(data.GetDayKbn(day(2024, 6, 1)), 0);
}

TEST(NukumoriData, WeekdaysCountFromMondayToSunday)
{
    // 2024-06-03 was a Monday.
    EXPECT_EQ(fGetYobiNo(day(2024, 6, 3)), 1);
    EXPECT_EQ(fGetYobiNo(day(2024, 6, 4)), 2);
    EXPECT_EQ(fGetYobiNo(day(2024, 6, 8)), 6);
    EXPECT_EQ(fGetYobiNo(day(2024, 6, 9)), 7);
}

class SanteiKomokuList : public ::testing::Test {
protected:
    SanteiKomokuList()
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 500;
        kikan->SigenCD = 500;
        // The weekday list of this record makes the individual training item depend on the day.
        // The record must go into kikan before kikan is moved into the master, because the pointer
        // is null after that.
        auto taisei = std::make_unique<TTaiseiData>();
        taisei->KikanCD = 500;
        taisei->TaiseiKbnCD = 50;
        taisei->TaiseiCD = 20;
        taisei->YoubiList.add(QStringLiteral("1"));  // Mondays
        kikan->TaiseiList.push_back(std::move(taisei));
        master.KikanList.push_back(std::move(kikan));
    }

    // The actual items one line gets in the month of the date.
    QStringList itemsOf(int sigenCD, rtl::TDateTime date, const std::function<void(TRiyosyaInfo&)>& settings)
    {
        TRiyosyaInfo riyosya;
        riyosya.KijyunDate = date;
        settings(riyosya);
        TOwnedList<TTimeData> lines;
        lines.push_back(facilityLine(sigenCD, date));
        // With -1 for the start and null for overnight days and reductions, only the settings,
        // resource, agency and date can produce items. No line is dropped this way, so front() can
        // still be read afterwards.
        pSetSanteiKomokuList(master, riyosya, lines, -1, nullptr, nullptr);
        return items(*lines.front());
    }

    TMasterInfo master;
};

// One row describes a single line for sigenCD in the month yyyymm. Expected codes stand in text
// order, so 1580 comes before 420.
struct RuleCase {
    const char* name;
    int sigenCD;
    int yyyymm;
    std::function<void(TRiyosyaInfo&)> settings;
    QStringList expected;  // sorted as texts
};

// Several rows come in pairs around the month where a rule changes, such as 160 for 200603 and 165
// for 200604, which pins the first month from both sides.
TEST_F(SanteiKomokuList, EachSettingAddsItsItemForItsResourcesFromItsMonth)
{
    const auto none = [](TRiyosyaInfo&) {};
    const RuleCase cases[] = {
        {"group home item", 400, 200806, none, {"420"}},
        {"group home dementia care from 2009-04", 400, 200904,
         [](TRiyosyaInfo& r) { r.NinchiSenmonGH = "2"; }, {"1580", "420"}},
        {"group home dementia care before 2009-04", 3400, 200903,
         [](TRiyosyaInfo& r) { r.NinchiSenmonGH = "2"; }, {}},
        {"psychiatric guidance", 110, 201004, [](TRiyosyaInfo& r) { r.SeisinkaRyoyo = 2; }, {"430"}},
        {"dementia ward before 2006-04", 500, 200603, [](TRiyosyaInfo& r) { r.ChihoSenmonto = "1"; }, {"160"}},
        {"dementia ward from 2006-04", 500, 200604, [](TRiyosyaInfo& r) { r.ChihoSenmonto = "1"; }, {"165"}},
        {"premium stage 1 before 2005-10", 530, 200509, [](TRiyosyaInfo& r) { r.HokenryoDankai = "1"; }, {"510"}},
        {"premium stage 2 before 2005-10", 530, 200509, [](TRiyosyaInfo& r) { r.HokenryoDankai = "2"; }, {"520"}},
        {"premium stage from 2005-10", 530, 200510, [](TRiyosyaInfo& r) { r.HokenryoDankai = "1"; }, {}},
        {"nutrition before 2005-10", 530, 200509, [](TRiyosyaInfo& r) { r.EiyoManeKasan = "2"; }, {}},
        {"nutrition, oral transition, special diet", 520, 200510,
         [](TRiyosyaInfo& r) {
             r.EiyoManeKasan = "2";
             r.KeikoIkoKasan = "2";
             r.TokubetuSyoku = "2";
         },
         {"720", "730", "740"}},
        {"nutrition from 2009-04", 510, 200904, [](TRiyosyaInfo& r) { r.EiyoManeKasan = "2"; }, {"810"}},
        {"oral maintenance 2", 500, 200604, [](TRiyosyaInfo& r) { r.KeikoIjiKasan = "2"; }, {"850"}},
        {"oral maintenance 3", 2500, 200604, [](TRiyosyaInfo& r) { r.KeikoIjiKasan = "3"; }, {"855"}},
        {"oral maintenance before 2006-04", 500, 200603, [](TRiyosyaInfo& r) { r.KeikoIjiKasan = "2"; }, {}},
        {"home and facility alternation", 2500, 200604, [](TRiyosyaInfo& r) { r.ZaitakuNyusyoSogo = "2"; },
         {"870"}},
        {"rehabilitation management and intensive 4", 510, 200604,
         [](TRiyosyaInfo& r) {
             r.RihaManeKasan = "2";
             r.TankiSyutyuRiha = "4";
         },
         {"775", "880", "890"}},
        {"intensive rehabilitation 3", 510, 200604, [](TRiyosyaInfo& r) { r.TankiSyutyuRiha = "3"; }, {"890"}},
        {"intensive rehabilitation at another facility", 500, 200604,
         [](TRiyosyaInfo& r) { r.TankiSyutyuRiha = "2"; }, {}},
        {"dementia specialist care", 520, 200904, [](TRiyosyaInfo& r) { r.NinchiSenmonCare = "2"; }, {"1580"}},
        {"oral system before 2012-04", 500, 201203, [](TRiyosyaInfo& r) { r.KokuIjiTaisei = "2"; }, {"1540"}},
        {"oral system from 2012-04", 500, 201204, [](TRiyosyaInfo& r) { r.KokuIjiTaisei = "2"; }, {"3020"}},
        {"oral management before 2012-04", 500, 201203, [](TRiyosyaInfo& r) { r.KokuIjiKanri = "2"; }, {}},
        {"oral management from 2012-04", 510, 201204, [](TRiyosyaInfo& r) { r.KokuIjiKanri = "2"; }, {"1540"}},
        {"oral care at a group home", 400, 201204, [](TRiyosyaInfo& r) { r.KokuIjiKanri = "2"; }, {"420"}},
    };
    for (const RuleCase& c : cases) {
        // 200904 splits into year 2009 and month 4; the 11th is simply a day inside the month.
        const rtl::TDateTime date = day(c.yyyymm / 100, c.yyyymm % 100, 11);
        EXPECT_EQ(itemsOf(c.sigenCD, date, c.settings), c.expected) << c.name;
    }
}

TEST_F(SanteiKomokuList, IndividualTrainingNeedsTheRegisteredWeekday)
{
    const auto training = [](TRiyosyaInfo& r) { r.FukusiKobetuKinou = "2"; };
    // 2024-06-03 was a Monday, the registered weekday; 06-04 a Tuesday.
    EXPECT_EQ(itemsOf(500, day(2024, 6, 3), training), QStringList{"342"});
    EXPECT_EQ(itemsOf(500, day(2024, 6, 4), training), QStringList{});
    // An agency the master does not know has no registered weekdays.
    TRiyosyaInfo riyosya;
    riyosya.KijyunDate = day(2024, 6, 3);
    riyosya.FukusiKobetuKinou = "2";
    TOwnedList<TTimeData> lines;
    // The date is the same Monday that gave 342 above, so the unknown agency 999 alone explains
    // the missing item.
    lines.push_back(facilityLine(500, day(2024, 6, 3), 999));
    pSetSanteiKomokuList(master, riyosya, lines, -1, nullptr, nullptr);
    EXPECT_EQ(items(*lines.front()), QStringList{});
}

// Days 1 to 7 are overnight, day 8 is not. The first six get 440 and not the 870 the setting would
// bring; the seventh is of kind two, so its line is removed. Index 6 then holds day 8, which gets
// 870.
TEST_F(SanteiKomokuList, OvernightDaysGetTheirItemOnlyAndDroppedDaysLoseTheirLines)
{
    TNukumoriData nukumori;
    for (int d = 1; d <= 7; ++d)
        nukumori.DayKbn(d) = TNukumoriData::Overnight;
    TRiyosyaInfo riyosya;
    riyosya.KijyunDate = day(2012, 6, 1);
    riyosya.ZaitakuNyusyoSogo = "2";
    TOwnedList<TTimeData> lines;
    for (int d = 1; d <= 8; ++d)
        lines.push_back(facilityLine(500, day(2012, 6, d)));
    pSetSanteiKomokuList(master, riyosya, lines, -1, &nukumori, nullptr);

    ASSERT_EQ(lines.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i]->Date, day(2012, 6, i + 1));
        EXPECT_EQ(items(*lines[i]), QStringList{"440"}) << i;
    }
    EXPECT_EQ(lines[6]->Date, day(2012, 6, 8));
    EXPECT_EQ(items(*lines[6]), QStringList{"870"});
}

// Both resources earn 340, but 1180 goes to the first line at most: with setting 2 the second line
// still gets 340 alone, and with setting 1 neither line gets 1180.
TEST_F(SanteiKomokuList, ShortStayMedicalLinesHaveOneChanceOfTheLiaisonItem)
{
    for (const char* renkei : {"2", "1"}) {
        TRiyosyaInfo riyosya;
        riyosya.KijyunDate = day(2012, 6, 1);
        riyosya.IryoKikanRenkei = renkei;
        TOwnedList<TTimeData> lines;
        lines.push_back(facilityLine(1410, day(2012, 6, 1)));
        lines.push_back(facilityLine(410, day(2012, 6, 2)));
        pSetSanteiKomokuList(master, riyosya, lines, -1, nullptr, nullptr);
        // renkei is a char pointer, so it becomes a QString first; comparing it directly with a
        // literal would compare addresses.
        const QStringList first = QString::fromLatin1(renkei) == "2" ? QStringList{"1180", "340"} : QStringList{"340"};
        EXPECT_EQ(items(*lines[0]), first) << renkei;
        EXPECT_EQ(items(*lines[1]), QStringList{"340"}) << renkei;
    }
}

// The second line gets nothing although its settings are the same: a code given to one line is
// used up for the rest of the call.
TEST_F(SanteiKomokuList, OralCareItemsAreAddedOncePerCall)
{
    TRiyosyaInfo riyosya;
    riyosya.KijyunDate = day(2012, 6, 1);
    riyosya.KokuIjiKanri = "2";
    riyosya.KokuIjiTaisei = "2";
    TOwnedList<TTimeData> lines;
    lines.push_back(facilityLine(500, day(2012, 6, 1)));
    lines.push_back(facilityLine(520, day(2012, 6, 2)));
    pSetSanteiKomokuList(master, riyosya, lines, -1, nullptr, nullptr);
    EXPECT_EQ(items(*lines[0]), (QStringList{"1540", "3020"}));
    EXPECT_EQ(items(*lines[1]), QStringList{});

    // Before April 2012 both settings ask for 1540, held once.
    riyosya.KijyunDate = day(2011, 6, 1);
    TOwnedList<TTimeData> older;
    older.push_back(facilityLine(500, day(2011, 6, 1)));
    older.push_back(facilityLine(500, day(2011, 6, 2)));
    // A new call starts afresh, so 1540 is given again although the call above gave it too.
    pSetSanteiKomokuList(master, riyosya, older, -1, nullptr, nullptr);
    EXPECT_EQ(items(*older[0]), QStringList{"1540"});
    EXPECT_EQ(items(*older[1]), QStringList{});
}

// The start counts as day one: from 1 April, 30 April is day thirty and still gets the item, while
// 1 May is day thirty-one and does not. The code follows the resource, 170 for 400 and 450 for
// 500.
TEST_F(SanteiKomokuList, TheFirstThirtyDaysFromTheStartCarryTheInitialItem)
{
    TRiyosyaInfo riyosya;
    riyosya.KijyunDate = day(2013, 4, 1);
    TOwnedList<TTimeData> lines;
    lines.push_back(facilityLine(400, day(2013, 4, 30)));
    lines.push_back(facilityLine(400, day(2013, 5, 1)));
    lines.push_back(facilityLine(500, day(2013, 4, 15)));
    pSetSanteiKomokuList(master, riyosya, lines, day(2013, 4, 1), nullptr, nullptr);
    EXPECT_EQ(items(*lines[0]), (QStringList{"170", "420"}));
    EXPECT_EQ(items(*lines[1]), QStringList{"420"});
    EXPECT_EQ(items(*lines[2]), QStringList{"450"});
}

// Reductions are matched by date. Day 1 gets 3200; day 2 has a reduction too but loses its line;
// day 3 has code -1, which adds nothing; day 4 has no row. Three lines remain, with day 3 at index
// 1.
TEST_F(SanteiKomokuList, AReductionAddsItsItemExceptOnDroppedDays)
{
    TGenzanList genzan;
    const auto addGenzan = [&](int kikanCD, rtl::TDateTime date, int code) {
        auto row = std::make_unique<TGenzan>();
        row->KikanCD = kikanCD;
        row->Hiduke = date;
        row->SanteiKomokuCD = code;
        genzan.List.push_back(std::move(row));
    };
    addGenzan(500, day(2012, 6, 1), 3200);
    addGenzan(500, day(2012, 6, 2), 3200);
    addGenzan(500, day(2012, 6, 3), -1);
    TNukumoriData nukumori;
    nukumori.DayKbn(2) = TNukumoriData::Dropped;
    TRiyosyaInfo riyosya;
    riyosya.KijyunDate = day(2012, 6, 1);
    TOwnedList<TTimeData> lines;
    for (int d = 1; d <= 4; ++d)
        lines.push_back(facilityLine(500, day(2012, 6, d)));
    pSetSanteiKomokuList(master, riyosya, lines, -1, &nukumori, &genzan);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(items(*lines[0]), QStringList{"3200"});
    EXPECT_EQ(lines[1]->Date, day(2012, 6, 3));
    EXPECT_EQ(items(*lines[1]), QStringList{});
    EXPECT_EQ(items(*lines[2]), QStringList{});
}

// Resource 400 brings 420, which the line already holds, so it stays there once. The plan list is
// not sorted: 55 and 420 keep their places and only the missing 100 and 900 are appended.
TEST_F(SanteiKomokuList, ALinesOwnItemsStaySortedAndAllReachThePlanItems)
{
    TRiyosyaInfo riyosya;
    riyosya.KijyunDate = day(2012, 6, 1);
    TOwnedList<TTimeData> lines;
    lines.push_back(facilityLine(400, day(2012, 6, 1)));
    lines.front()->JisiKomokuList.add("900");
    lines.front()->JisiKomokuList.add("100");
    lines.front()->JisiKomokuList.add("420");
    lines.front()->SanteiKomokuList.add("55");
    lines.front()->SanteiKomokuList.add("420");
    pSetSanteiKomokuList(master, riyosya, lines, -1, nullptr, nullptr);
    EXPECT_EQ(items(*lines.front()), (QStringList{"100", "420", "900"}));
    EXPECT_EQ(lines.front()->SanteiKomokuList.strings(), (QStringList{"55", "420", "100", "900"}));
    // The line's own list is left appendable in its order.
    lines.front()->JisiKomokuList.add("010");
    // In text order 010 would come first; index 3 shows that add still appends after the call.
    EXPECT_EQ(lines.front()->JisiKomokuList.at(3), QStringLiteral("010"));
}

} // namespace
