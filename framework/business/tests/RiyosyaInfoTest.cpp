// The recipient record's per-day values, per-diem decision, exceptional per-diem days,
// address-exception lookup, settings lookups and the choice of the governing certification.

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"

#include <gtest/gtest.h>

namespace {

using rtl::encodeDate;

// June 2024 has 30 days.
const rtl::TDateTime June1 = encodeDate(2024, 6, 1);

// With all dates in one month, june(n) matches index n of the day arrays. The day is expected to
// lie between 1 and 30.
rtl::TDateTime june(int day)
{
    return encodeDate(2024, 6, day);
}

// ---- Per-day rates --------------------------------------------------------------------------

TEST(RiyosyaDayValues, ADayWithoutAnyRateTableGivesNinety)
{
    TRiyosyaInfo recipient;
    EXPECT_EQ(recipient.GetDayValue(june(10)), 90);
    // The period starts on the 20th and its end of 0 leaves it open, so the 10th stays without a
    // rate in this table.
    recipient.FindRituTable(QStringLiteral("給付制限率"))->SetRitu(QStringLiteral("給付制限率"), 70, June1, 2,
                                                              june(20), 0);
    EXPECT_EQ(recipient.GetDayValue(june(10)), 90);  // table present, but no rate that day
    EXPECT_EQ(recipient.GetDayValue(june(20)), 70);
}

TEST(RiyosyaDayValues, TheFirstTableWithARateThatDayWins)
{
    TRiyosyaInfo recipient;
    // Both tables are given the same rank of 2, so what decides here is the order in which they
    // were appended: this one comes first.
    recipient.FindRituTable(QStringLiteral("給付制限率"))->SetRitu(QStringLiteral("給付制限率"), 70, June1, 2,
                                                              june(11), june(20));
    recipient.FindRituTable(QStringLiteral("保険給付率"))->SetRitu(QStringLiteral("保険給付率"), 80, June1, 2,
                                                              June1, 0);
    // On the 10th the first table holds no rate and the search goes on to the second, which gives
    // 80. From the 11th to the 20th the first table answers with 70, although the second has a
    // rate on those days too.
    EXPECT_EQ(recipient.GetDayValue(june(10)), 80);
    EXPECT_EQ(recipient.GetDayValue(june(11)), 70);
    EXPECT_EQ(recipient.GetDayValue(june(20)), 70);
    EXPECT_EQ(recipient.GetDayValue(june(21)), 80);
}

// The burden level of each day of the month of the date: a period's days within the month
// take its level ("4" for a level that is none of "1" to "4"), an open end runs to the
// month's last day, a start before the month begins on its first; the other days keep theirs.
TEST(RiyosyaDayValues, ABurdenLevelPeriodSetsTheDaysItCoversWithinTheMonth)
{
    TRiyosyaInfo recipient;
    // Gives the whole month level "4" first; the calls below only write over the days of their own
    // periods.
    recipient.InitDayKbn();
    recipient.SetDayKbn(QStringLiteral("2"), june(11), june(20), June1);
    // The last argument only names the month, so 15 June does as well as June 1.
    recipient.SetDayKbn(QStringLiteral("1"), june(28), 0, june(15));
    recipient.SetDayKbn(QStringLiteral("3"), encodeDate(2024, 5, 25), june(2), June1);
    recipient.SetDayKbn(QStringLiteral("9"), june(5), june(5), June1);
    // Days 1-2 "3", 3-4 "4", 5 "4" (no such level), 6-10 "4", 11-20 "2", 21-27 "4", 28-30 "1".
    const char* expected = "334444444422222222224444444111";
    // The character at position day - 1 belongs to the day, so the 11th reads the eleventh
    // character, "2".
    for (int day = 1; day <= 30; ++day)
        EXPECT_EQ(recipient.GetFutanDankai(june(day)), QString(QLatin1Char(expected[day - 1]))) << day;
    // July is another month: its days are not June's.
    recipient.InitDayKbn();
    // The open end follows the length of the month in the last argument: in July it reaches the
    // 31st, where June stopped at the 30th.
    recipient.SetDayKbn(QStringLiteral("1"), encodeDate(2024, 7, 30), 0, encodeDate(2024, 7, 1));
    EXPECT_EQ(recipient.GetFutanDankai(encodeDate(2024, 7, 29)), QStringLiteral("4"));
    EXPECT_EQ(recipient.GetFutanDankai(encodeDate(2024, 7, 30)), QStringLiteral("1"));
    EXPECT_EQ(recipient.GetFutanDankai(encodeDate(2024, 7, 31)), QStringLiteral("1"));
}

// Looking up a name that isn't there yet creates its table, so the result can be used at once, as
// the tests above do. Asking again gives the same table, not a second one. Public expenses are
// kept in a list of their own and don't add to the rate tables.
TEST(RiyosyaDayValues, FindingATableByNameAppendsItOnce)
{
    TRiyosyaInfo recipient;
    TRituTable* first = recipient.FindRituTable(QStringLiteral("保険給付率"));
    EXPECT_EQ(recipient.FindRituTable(QStringLiteral("保険給付率")), first);
    EXPECT_NE(recipient.FindKohiTable(QStringLiteral("生活保護")), nullptr);
    EXPECT_EQ(recipient.RituTableList.size(), 1u);
    EXPECT_EQ(recipient.KohiList.size(), 1u);
}

TEST(RituTable, AnOpenPeriodRunsToTheMonthsLastDayAndLaterCallsOverwriteTheirDays)
{
    TRituTable table;
    // Written directly into the array, to see whether a later period starting on the 15th leaves
    // the earlier days alone.
    table.DayValue[3] = 50;
    table.SetRitu(QStringLiteral("保険給付率"), 90, June1, 3, june(15), 0);
    EXPECT_EQ(table.TableName, QStringLiteral("保険給付率"));
    EXPECT_EQ(table.TukiDate, June1);
    EXPECT_EQ(table.Jyuni, 3);
    EXPECT_EQ(table.DayValue[3], 50);  // days 1 to 14 keep what they had
    EXPECT_EQ(table.DayValue[14], 0);
    EXPECT_EQ(table.DayValue[15], 90);
    EXPECT_EQ(table.DayValue[30], 90);
    EXPECT_EQ(table.DayValue[31], 0);  // June has no 31st

    // A period reaching beyond the month writes only the month's days.
    table.SetRitu(QStringLiteral("保険給付率"), 80, June1, 3, encodeDate(2024, 5, 20), june(2));
    // The period from 20 May to 2 June leaves two days to write. The 3rd keeps its 50 and the 15th
    // its 90, because a call doesn't clear the table before it writes.
    EXPECT_EQ(table.DayValue[1], 80);
    EXPECT_EQ(table.DayValue[2], 80);
    EXPECT_EQ(table.DayValue[3], 50);
    EXPECT_EQ(table.DayValue[15], 90);
}

TEST(RituTable, PublicExpenseKeepsItsNumbersAndRate)
{
    TRituTable table;
    // Law number, recipient number and payer number stand next to each other as plain integers, so
    // a swap would go unnoticed by the compiler. The three distinct values below make it visible.
    table.SetKohi(QStringLiteral("生活保護"), 100, June1, 1, 12, 1234567, 12345678, 0,
                  QStringLiteral("1"), june(10), june(12));
    EXPECT_EQ(table.Jyuni, 1);
    EXPECT_EQ(table.HobetuNo, 12);
    EXPECT_EQ(table.JyukyusyaNo, 1234567);
    EXPECT_EQ(table.FutansyaNo, 12345678);
    EXPECT_EQ(table.Jyoken1, QStringLiteral("1"));
    // The period includes both its ends: the 10th and the 12th carry the rate, the 9th and the
    // 13th don't.
    EXPECT_EQ(table.DayValue[9], 0);
    EXPECT_EQ(table.DayValue[10], 100);
    EXPECT_EQ(table.DayValue[12], 100);
    EXPECT_EQ(table.DayValue[13], 0);
}

TEST(RiyosyaDayValues, BurdenLevelsDefaultToFourAndAreSetForThePartOfThePeriodInTheMonth)
{
    TRiyosyaInfo recipient;
    recipient.InitDayKbn();
    // Starts in May, so only 1 to 10 June are written.
    recipient.SetDayKbn(QStringLiteral("2"), encodeDate(2024, 5, 20), june(10), june(5));
    recipient.SetDayKbn(QStringLiteral("7"), june(25), 0, june(5));  // not a level: "4"
    recipient.SetDayKbn(QStringLiteral("3"), june(20), june(21), june(5));
    EXPECT_EQ(recipient.GetFutanDankai(june(1)), QStringLiteral("2"));
    EXPECT_EQ(recipient.GetFutanDankai(june(10)), QStringLiteral("2"));
    EXPECT_EQ(recipient.GetFutanDankai(june(11)), QStringLiteral("4"));
    EXPECT_EQ(recipient.GetFutanDankai(june(21)), QStringLiteral("3"));
    EXPECT_EQ(recipient.GetFutanDankai(june(22)), QStringLiteral("4"));
    // June has no 31st, yet the entry holds "4": the initial level goes into all 31 entries,
    // whatever the length of the month.
    EXPECT_EQ(recipient.FutanDankai[31], QStringLiteral("4"));
}

// ---- Exceptional per-diem days and the per-diem decision ---------------------------------

TEST(ReigaiHiwari, FlagsRoundTripAsThirtyOneCharacters)
{
    TRiyosyaInfo recipient;
    // Character n is the flag of day n. The text covers only three days, and the remaining ones
    // are set to "0" rather than left as they were.
    recipient.SetReigaiHiwari(QStringLiteral("101"));
    EXPECT_EQ(recipient.ReigaiHiwari[1], QStringLiteral("1"));
    EXPECT_EQ(recipient.ReigaiHiwari[2], QStringLiteral("0"));
    EXPECT_EQ(recipient.ReigaiHiwari[3], QStringLiteral("1"));
    EXPECT_EQ(recipient.ReigaiHiwari[4], QStringLiteral("0"));
    // The text read back always has 31 characters: the three given and 28 zeros.
    EXPECT_EQ(recipient.GetReigaiHiwari(), QStringLiteral("101") + QString(28, u'0'));

    TRiyosyaInfo fresh;  // empty flags read as "0"
    EXPECT_EQ(fresh.GetReigaiHiwari(), QString(31, u'0'));
    EXPECT_TRUE(TRiyosyaInfo::IsReigaiHiwariEmpty(fresh.GetReigaiHiwari()));
    EXPECT_FALSE(TRiyosyaInfo::IsReigaiHiwariEmpty(recipient.GetReigaiHiwari()));
    // An empty text counts as no flagged day, just like 31 zeros.
    EXPECT_TRUE(TRiyosyaInfo::IsReigaiHiwariEmpty(QString()));
}

TEST(ReigaiHiwari, FlaggedDaysAreLeftOutOfThePerDiemCount)
{
    TRiyosyaInfo recipient;
    recipient.SetReigaiHiwari(QStringLiteral("0000100000000010000000000000100"));  // 5, 15, 29
    // Both ends of the period count, and flagged days inside it are taken off: 30 - 3 = 27. From
    // the 10th to the 20th there are 11 days, less the 15th, which makes 10; the 16th to the 28th
    // holds no flag and gives the full 13.
    EXPECT_EQ(recipient.GetHiwariDayCount(June1, june(30)), 27);
    EXPECT_EQ(recipient.GetHiwariDayCount(june(10), june(20)), 10);
    EXPECT_EQ(recipient.GetHiwariDayCount(june(16), june(28)), 13);
}

// Settings for one resource (410) and one item (1200), varied only by agency and period. A month
// counts as a part month when a setting in force on the day asked for fails to cover all of it, or
// when a day of the month is flagged as exceptional.
class PerDiemDecision : public ::testing::Test {
protected:
    // An end of 0 makes an open setting, and an agency of -1 one that holds for any agency. The
    // returned reference points at the setting itself, not at its place in the list, so it stays
    // good when more settings are added.
    TSeikyuInfo& addSetting(int kikanCD, rtl::TDateTime start, rtl::TDateTime end)
    {
        auto setting = std::make_unique<TSeikyuInfo>();
        setting->SigenCD = 410;
        setting->KikanCD = kikanCD;
        setting->SanteiKomokuCD = 1200;
        setting->TekiyoStart = start;
        setting->TekiyoOpen = end == 0;
        setting->TekiyoEnd = end;
        recipient.SeikyuInfoList.push_back(std::move(setting));
        return *recipient.SeikyuInfoList.back();
    }

    TRiyosyaInfo recipient;
};

TEST_F(PerDiemDecision, ASettingCoveringTheWholeMonthIsNoPartMonth)
{
    addSetting(-1, June1, 0);
    // Asked for agency 7 and answered from the setting for any agency: it begins on the 1st and is
    // open, so the month is complete.
    EXPECT_FALSE(recipient.IsHiwari(410, 7, june(10), 1200));
}

TEST_F(PerDiemDecision, ASettingEndingInsideTheMonthMakesAPartMonth)
{
    addSetting(-1, encodeDate(2024, 4, 1), june(20));
    // The setting is in force on the 10th but ends on the 20th, which leaves the rest of the month
    // uncovered.
    EXPECT_TRUE(recipient.IsHiwari(410, 7, june(10), 1200));
    EXPECT_FALSE(recipient.IsHiwari(410, 7, june(10), 1300));  // another item
    EXPECT_FALSE(recipient.IsHiwari(1410, 7, june(10), 1200));  // another resource
}

TEST_F(PerDiemDecision, ASettingStartingInsideTheMonthMakesAPartMonthFromItsStart)
{
    addSetting(7, june(5), 0);
    // On the 4th no setting applies, so there is nothing to judge as a part month, even though the
    // month will turn out to be one from the 5th.
    EXPECT_FALSE(recipient.IsHiwari(410, 7, june(4), 1200));  // not yet in force
    EXPECT_TRUE(recipient.IsHiwari(410, 7, june(5), 1200));
    EXPECT_FALSE(recipient.IsHiwari(410, 8, june(5), 1200));  // another agency's setting
}

TEST_F(PerDiemDecision, AClosedSettingEndingOnTheLastDayIsNoPartMonth)
{
    addSetting(-1, encodeDate(2024, 5, 1), june(30));
    // A fixed end on the month's last day covers the month just as an open end does.
    EXPECT_FALSE(recipient.IsHiwari(410, 7, june(10), 1200));
}

TEST_F(PerDiemDecision, AnExceptionalDayMakesAPartMonth)
{
    addSetting(-1, June1, 0);
    // The flag is on the 30th while the question is about the 10th: one flagged day affects the
    // whole month. It also overrides a setting that covers the month completely.
    recipient.ReigaiHiwari[30] = QStringLiteral("1");
    EXPECT_TRUE(recipient.IsHiwari(410, 7, june(10), 1200));
    EXPECT_TRUE(recipient.IsHiwari(500, 3, june(10), 9999));  // whatever the service
}

TEST_F(PerDiemDecision, SettingLookupsMatchAgencyItemAndPeriod)
{
    TSeikyuInfo& systemTwo = addSetting(-1, June1, 0);
    // Covers all of June for any agency and yet is never returned below, so settings of this
    // system have to be passed over. That is why agency 8 finds nothing on the 10th.
    systemTwo.SystemKbn = 2;
    TSeikyuInfo& agencySeven = addSetting(7, June1, june(15));
    TSeikyuInfo& everyAgency = addSetting(-1, june(16), 0);

    EXPECT_EQ(recipient.FindSanteiInfo(410, 7, june(10), 1200), &agencySeven);
    // A -1 in the question accepts the setting of any agency, here the one for agency 7.
    EXPECT_EQ(recipient.FindSanteiInfo(410, -1, june(10), 1200), &agencySeven);
    EXPECT_EQ(recipient.FindSanteiInfo(410, 8, june(10), 1200), nullptr);
    // From the 16th the setting for any agency answers for agency 8 as well.
    EXPECT_EQ(recipient.FindSanteiInfo(410, 8, june(20), 1200), &everyAgency);
    EXPECT_EQ(recipient.FindSanteiInfo(410, 7, june(20), 1300), nullptr);

    // This lookup goes by the exact start of a setting, not by the days it covers: the 1st finds
    // the setting of agency 7, and the 2nd finds nothing although that setting is then in force.
    // Item and date also come in the opposite order to FindSanteiInfo.
    EXPECT_EQ(recipient.FindSanteiSettei(410, 7, 1200, June1), &agencySeven);
    EXPECT_EQ(recipient.FindSanteiSettei(410, -1, 1200, june(16)), &everyAgency);
    EXPECT_EQ(recipient.FindSanteiSettei(410, 7, 1200, june(2)), nullptr);
}

// ---- Services that need the masters ---------------------------------------------------------

class RecipientWithMasters : public ::testing::Test {
protected:
    void SetUp() override
    {
        addResource(1010, QStringLiteral("2"), QStringLiteral("080"));  // monthly-fixed service
        addResource(110, QStringLiteral("1"), QStringLiteral("010"));
        addService(110, "11", "1111", QStringLiteral("01"), QStringLiteral("01"));
        // Both services have the same SanteiTani, so that field can't be what makes this one
        // monthly; the differences are in TanisuSikibetu and in the resource.
        addService(1010, "71", "1111", QStringLiteral("03"), QStringLiteral("01"));
        // The month is set last, once the full lists are filled, because the month's lists refer
        // to rows of those lists.
        master.SetTaisyoMonth(june(1));
    }

    void addResource(int sigenCD, const QString& hokenKyufuKbn, const QString& bunruiKbn)
    {
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = sigenCD;
        sigen->TekiyoStart = encodeDate(2000, 4, 1);
        sigen->HokenKyufuKbn = hokenKyufuKbn;
        sigen->ServiceBunruiKbn = bunruiKbn;
        master.SigenList.push_back(std::move(sigen));
    }

    // Kind and item together form the six-character code the lookups are asked with: "71" and
    // "1111" make 711111. The service is valid from April 2024 only, so an earlier date finds
    // none.
    void addService(int sigenCD, const char* kind, const char* item, const QString& tanisuSikibetu,
                    const QString& santeiTani)
    {
        auto service = std::make_unique<TKaigoService>();
        service->SigenCD = sigenCD;
        service->ServiceSyuruiCD = QString::fromLatin1(kind);
        service->ServiceKomokuCD = QString::fromLatin1(item);
        service->TekiyoStart = encodeDate(2024, 4, 1);
        service->TanisuSikibetu = tanisuSikibetu;
        service->SanteiTani = santeiTani;
        master.KaigoServiceList.push_back(std::move(service));
    }

    // Sets just the resource and the date, from which the exceptional days are worked out in these
    // tests.
    std::unique_ptr<TTimeData> line(int sigenCD, rtl::TDateTime date)
    {
        auto line = std::make_unique<TTimeData>();
        line->SigenCD = sigenCD;
        line->Date = date;
        return line;
    }

    TMasterInfo master;
    TRiyosyaInfo recipient;
};

TEST_F(RecipientWithMasters, DaysOfMonthlyFixedServicesBecomeExceptionalDays)
{
    recipient.ReigaiHiwari[20] = QStringLiteral("1");  // an earlier flag is cleared
    TOwnedList<TTimeData> lines;
    lines.push_back(line(1010, june(3)));
    lines.push_back(line(1010, june(17)));
    lines.push_back(line(1010, june(17)));
    lines.push_back(line(110, june(9)));                       // not a monthly-fixed service
    lines.push_back(line(1010, encodeDate(2024, 7, 4)));       // another month
    // The date only names the month. The flags are rebuilt from scratch: the 20th goes, the 3rd
    // and 17th come in, and two lines on the 17th give one flag. The line of 4 July must not flag
    // the 4th of June.
    recipient.SetReigaiHiwariFromList(master, lines, june(12));
    QString expected(31, u'0');
    // The text counts from 0, so index 2 is the 3rd and index 16 the 17th.
    expected[2] = u'1';
    expected[16] = u'1';
    EXPECT_EQ(recipient.GetReigaiHiwari(), expected);
}

TEST_F(RecipientWithMasters, HandSetExceptionalDaysAreKept)
{
    // With this kind set to "2" the days were entered by hand, and the call leaves them entirely
    // alone: the 20th keeps its flag and the 3rd stays empty, not even turned into "0".
    recipient.ReigaiHiwariKbn = QStringLiteral("2");
    recipient.ReigaiHiwari[20] = QStringLiteral("1");
    // Borrowed pointers this time, a second kind of list the call accepts. `monthly` has to keep
    // its line alive until the call is over.
    std::vector<TTimeData*> lines;
    auto monthly = line(1010, june(3));
    lines.push_back(monthly.get());
    recipient.SetReigaiHiwariFromList(master, lines, june(12));
    EXPECT_EQ(recipient.ReigaiHiwari[20], QStringLiteral("1"));
    EXPECT_TRUE(recipient.ReigaiHiwari[3].isEmpty());
}

TEST_F(RecipientWithMasters, AMonthlyServiceBelongsToTheAddressExceptionOfTheMonthsLastDay)
{
    auto first = std::make_unique<TJyushoTokurei>();
    first->HokensyaNo = QStringLiteral("131016");
    first->TekiyoStart = encodeDate(2023, 1, 1);
    first->TekiyoEnd = june(15);
    auto second = std::make_unique<TJyushoTokurei>();
    second->HokensyaNo = QStringLiteral("131024");
    second->TekiyoStart = june(16);
    second->TekiyoOpen = true;
    recipient.JyushoTokureiList.push_back(std::move(first));
    recipient.JyushoTokureiList.push_back(std::move(second));

    // Both calls ask for 10 June. The daily service is judged by that day and falls into the
    // exception that ends on the 15th; the monthly one is judged by 30 June and falls into the one
    // that starts on the 16th.
    const TJyushoTokurei* daily = recipient.FindKikanEntry(master, 110, QStringLiteral("111111"), june(10));
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->HokensyaNo, QStringLiteral("131016"));
    const TJyushoTokurei* monthly = recipient.FindKikanEntry(master, 1010, QStringLiteral("711111"), june(10));
    ASSERT_NE(monthly, nullptr);
    EXPECT_EQ(monthly->HokensyaNo, QStringLiteral("131024"));
    // There is no service with item 9999, so nothing is found, although an address exception
    // covers the day.
    EXPECT_EQ(recipient.FindKikanEntry(master, 110, QStringLiteral("119999"), june(10)), nullptr);
    EXPECT_EQ(recipient.FindKikanEntry(master, 110, QStringLiteral("111111"), encodeDate(2022, 6, 1)),
              nullptr);  // no care service valid then
}

// ---- Governing certification ----------------------------------------------------------------

class GoverningCertification : public ::testing::Test {
protected:
    // One period fills the visit, validity and short-stay dates alike. The cards of a test have
    // different periods, so a date found in the recipient tells which card that group of fields
    // came from.
    TYokaigoInfo& addCard(int level, int limit, rtl::TDateTime from, rtl::TDateTime to,
                          const QString& status)
    {
        auto card = std::make_unique<TYokaigoInfo>();
        card->YokaigoKbnCD = level;
        card->YokaigoName = QStringLiteral("区分") + QString::number(level);
        card->HomonTusyoGendo = limit;
        card->HomonTusyoFrom = from;
        card->HomonTusyoTo = to;
        card->YukoKikanHajime = from;
        card->YukoKikanOwari = to;
        // Whole-number division, only meant to give recognisable short-stay values: 19705 becomes
        // 19.
        card->TankiGendo = limit / 1000;
        card->TankiKanriFrom = from;
        card->TankiKanriTo = to;
        card->NinteiJyokyo = status;
        recipient.YokaigoList.push_back(std::move(card));
        return *recipient.YokaigoList.back();
    }

    TRiyosyaInfo recipient;
};

TEST_F(GoverningCertification, OfEqualLimitsSupportLevelTwoGoesBeforeProgrammeParticipant)
{
    addCard(10, 5032, encodeDate(2024, 1, 1), june(14), QStringLiteral("認定済"));
    addCard(9, 5032, june(15), encodeDate(2025, 5, 31), QStringLiteral("申請中"));

    // The limits are equal at 5032, so the level settles it: 9 goes before 10, though its card was
    // added second.
    recipient.ApplyYokaigoInfo(10);
    EXPECT_EQ(recipient.YokaigoKbnCD, 9);
    EXPECT_EQ(recipient.YokaigoName, QStringLiteral("区分9"));
    EXPECT_EQ(recipient.HomonTusyoFrom, june(15));
    EXPECT_EQ(recipient.YukoKikanOwari, encodeDate(2025, 5, 31));
    EXPECT_EQ(recipient.NinteiJyokyo, QStringLiteral("申請中"));  // the last card's status

    // The same cards in another mode give level 10. The second call overwrites what the first one
    // left, so a record can be evaluated again without being cleared.
    recipient.ApplyYokaigoInfo(11);
    EXPECT_EQ(recipient.YokaigoKbnCD, 10);
    EXPECT_EQ(recipient.HomonTusyoFrom, encodeDate(2024, 1, 1));
    EXPECT_EQ(recipient.NinteiJyokyo, QStringLiteral("申請中"));
}

// The highest of the three limits is on the middle card, so neither "first" nor "last" could give
// the right answer by chance. The governing card supplies level, limit and validity, while the
// short-stay values stay with the first card.
TEST_F(GoverningCertification, TheHigherLimitGovernsAndShortStayStaysWithTheFirstCard)
{
    addCard(4, 19705, encodeDate(2024, 1, 1), june(14), QStringLiteral("認定済"));
    addCard(6, 30938, june(15), encodeDate(2025, 5, 31), QStringLiteral("認定済"));
    addCard(5, 27048, encodeDate(2024, 6, 28), encodeDate(2025, 6, 30), QStringLiteral("認定済"));

    recipient.ApplyYokaigoInfo(12);
    EXPECT_EQ(recipient.YokaigoKbnCD, 6);
    EXPECT_EQ(recipient.HomonTusyoGendo, 30938);
    EXPECT_EQ(recipient.YukoKikanHajime, june(15));
    EXPECT_EQ(recipient.TankiGendo, 19);  // first card's short-stay values
    EXPECT_EQ(recipient.TankiKanriTo, june(14));
}

// In this mode the last card governs even with the lower limit, 16765 against 19705. Level, limit
// and validity come from it, but the visit period is still that of the first card, so the
// recipient ends up with a mixture of both.
TEST_F(GoverningCertification, OtherModesTakeTheLastCardsLevelButKeepTheFirstVisitPeriod)
{
    addCard(4, 19705, encodeDate(2024, 1, 1), june(14), QStringLiteral("認定済"));
    addCard(3, 16765, june(15), encodeDate(2025, 5, 31), QStringLiteral("申請中"));

    recipient.ApplyYokaigoInfo(3);
    EXPECT_EQ(recipient.YokaigoKbnCD, 3);
    EXPECT_EQ(recipient.HomonTusyoGendo, 16765);
    EXPECT_EQ(recipient.YukoKikanHajime, june(15));
    EXPECT_EQ(recipient.HomonTusyoFrom, encodeDate(2024, 1, 1));
    EXPECT_EQ(recipient.HomonTusyoTo, june(14));
    EXPECT_EQ(recipient.NinteiJyokyo, QStringLiteral("申請中"));
}

// Without cards the old certification values must not survive: numbers go to 0 and the status
// becomes empty. The municipality isn't taken from a card and keeps its value.
TEST_F(GoverningCertification, NoCardClearsTheCertificationFields)
{
    recipient.YokaigoKbnCD = 5;
    recipient.HomonTusyoGendo = 27048;
    recipient.NinteiJyokyo = QStringLiteral("認定済");
    recipient.SichosonCD = 13101;
    recipient.ApplyYokaigoInfo(10);
    EXPECT_EQ(recipient.YokaigoKbnCD, 0);
    EXPECT_EQ(recipient.HomonTusyoGendo, 0);
    EXPECT_TRUE(recipient.NinteiJyokyo.isEmpty());
    EXPECT_EQ(recipient.SichosonCD, 13101);  // the card fields are the loader's
}

// ---- Service line -----------------------------------------------------------------------------

TEST(ServiceLine, EndHourPastMidnightIsCountedOnFromTwentyFour)
{
    TTimeData line;
    line.StartHour = QStringLiteral("22");
    line.StartMin = QStringLiteral("00");
    line.EndHour = QStringLiteral("01");
    line.EndMin = QStringLiteral("30");
    EXPECT_EQ(line.NormalizeEndHour(), QStringLiteral("25"));
    line.StartHour = QStringLiteral("09");
    line.EndHour = QStringLiteral("24");
    line.EndMin = QStringLiteral("00");
    EXPECT_EQ(line.NormalizeEndHour(), QStringLiteral("24"));
    line.EndHour = QStringLiteral("10");
    EXPECT_EQ(line.NormalizeEndHour(), QStringLiteral("10"));
}

// One line and the class number expected for it. An empty `actualItem` means a line without actual
// items, and an empty `expected` one without a class number.
struct KubunCase {
    const char* name;
    int sigenCD;
    int syuruiCD;
    const char* actualItem;
    const char* expected;
};

// GoogleTest finds this by its name and argument type and uses it in failure reports; otherwise it
// would print the bytes of the struct.
void PrintTo(const KubunCase& c, std::ostream* os)
{
    *os << c.sigenCD << "/" << c.syuruiCD << " -> \"" << c.expected << "\"";
}

class KubunNo : public ::testing::TestWithParam<KubunCase> {};

TEST_P(KubunNo, ClassNumberOfTheLine)
{
    const KubunCase& c = GetParam();
    TTimeData line;
    line.SigenCD = c.sigenCD;
    line.SyuruiCD = c.syuruiCD;
    // An empty text is not added, because it would put an entry into the list instead of leaving
    // it empty.
    if (*c.actualItem != '\0')
        line.JisiKomokuList.add(QString::fromLatin1(c.actualItem));
    EXPECT_EQ(line.GetKubunNo(), QString::fromLatin1(c.expected));
}

// Kinds 20, 130, 140 and 50 give their number by themselves. Kinds 60 and 200 depend on the actual
// item: 60 with item 990 gives 2, with 1200 nothing. The resource counts too: kind 20 gives 1 for
// resource 320 but nothing for 600. The names from the first field become part of the test names,
// so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, KubunNo,
    ::testing::Values(KubunCase{"ShortStayKind20", 320, 20, "", "1"},
                      KubunCase{"ShortStayKind130", 1330, 130, "", "2"},
                      KubunCase{"FacilityKind140", 520, 140, "", "3"},
                      KubunCase{"FacilityKind50", 2500, 50, "", "4"},
                      KubunCase{"Kind60WithItem990", 510, 60, "990", "2"},
                      KubunCase{"Kind200WithItem1010", 350, 200, "1010", "4"},
                      KubunCase{"Kind60WithoutRoomItem", 510, 60, "1200", ""},
                      KubunCase{"OtherKind", 320, 70, "", ""},
                      KubunCase{"CarePlanningResource", 600, 20, "", ""}),
    [](const ::testing::TestParamInfo<KubunCase>& info) { return std::string(info.param.name); });

TEST(ServiceLine, PlanTakenAsPerformed)
{
    TTimeData line;
    line.SyuruiCD = 21;
    line.Date = june(3);
    line.StartHour = QStringLiteral("09");
    line.StartMin = QStringLiteral("00");
    line.EndHour = QStringLiteral("10");
    line.EndMin = QStringLiteral("30");
    // Differs from the default of 1, so that the check below proves a copy and not merely an
    // untouched field.
    line.HokenTaisyo = 2;
    line.SanteiKomokuList.add(QStringLiteral("1200"));
    // Copies kind, date, times, insurance field and items from the plan to the actual side, and
    // sets the status to 2.
    line.CopyPlanToActual();
    EXPECT_EQ(line.JisiJyokyo, 2);
    EXPECT_EQ(line.JisiSyuruiCD, 21);
    EXPECT_EQ(line.JisiDate, june(3));
    EXPECT_EQ(line.JisiStartHour + line.JisiStartMin + line.JisiEndHour + line.JisiEndMin,
              QStringLiteral("09001030"));
    EXPECT_EQ(line.JisiHokenTaisyo, 2);
    EXPECT_EQ(line.JisiKomokuList.strings(), QStringList{QStringLiteral("1200")});
}

// Two patterns count as the same when only their start dates differ, here by a week. A different
// interval, 3 instead of 2, makes them different.
TEST(ServiceLine, PatternsCompareWithoutTheirBaseDate)
{
    TPattern a;
    a.PatternKbn = 4;
    a.Interval = 2;
    a.StartDate = june(1);
    TPattern b = a;
    b.StartDate = june(8);
    EXPECT_TRUE(a.SameAs(b));
    b.Interval = 3;
    EXPECT_FALSE(a.SameAs(b));
}

} // namespace
