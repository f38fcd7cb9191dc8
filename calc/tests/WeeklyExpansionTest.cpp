// The weekly-to-monthly expansion: the dates a repeat pattern gives, the lines a weekly plan
// becomes in a month (holidays, clashes, monthly limits, short-stay numbering, the recipient's
// settings and the facility conditions of the items), the filters of the monthly creation and
// the range summary's figures. Expected dates are worked out from the calendar by hand.

#include "calc/WeeklyExpansion.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace {

using carecalc::TPatternOrder;

// The result can be used in day arithmetic (the limit rules pass from + 13 as the end of a
// fortnight), and 0 stands for "no date" wherever a start or end is left open.
rtl::TDateTime d(int year, int month, int day)
{
    return rtl::encodeDate(year, month, day);
}

// Turns each date into its yyyymmdd number and keeps the order and any repeats, so a comparison
// with an expected list also checks the sequence and not only which days occur.
std::vector<int> dayKeys(const std::vector<rtl::TDateTime>& dates)
{
    std::vector<int> keys;
    for (const rtl::TDateTime date : dates)
        keys.push_back(rtl::toDayKey(date));
    return keys;
}

// Kind 1 reads only the weekday, numbered 1 for Monday to 7 for Sunday. The number is passed on
// unchecked, which lets a case use 0 to show that a weekday outside the range gives no dates.
TPattern everyWeek(int weekday)
{
    TPattern pattern;
    pattern.PatternKbn = 1;
    pattern.WeekDay = weekday;
    return pattern;
}

// Kind 2 reads Sitei as the ordinal of the weekday within the month: Sitei 5 with weekday 4 is the
// fifth Thursday, which is 2024-02-29 in February 2024 and does not exist in February 2023.
TPattern nthWeekday(int week, int weekday)
{
    TPattern pattern;
    pattern.PatternKbn = 2;
    pattern.Sitei = week;
    pattern.WeekDay = weekday;
    return pattern;
}

// Kind 3 uses the same field Sitei as kind 2 but as the day of the month, so the number has no
// meaning without PatternKbn. A month too short for the day gives no date; it is not moved to the
// month's last day.
TPattern dayOfMonth(int day)
{
    TPattern pattern;
    pattern.PatternKbn = 3;
    pattern.Sitei = day;
    return pattern;
}

// The interval counts the days left out between two dates, so the step is interval + 1. From base
// 2023-12-28 with interval 2 the dates run 28 and 31 December, 3 January and so on; interval 0
// means daily, and -2 gives a step of -1, which yields nothing.
TPattern everyNDays(rtl::TDateTime base, int interval)
{
    TPattern pattern;
    pattern.PatternKbn = 4;
    pattern.StartDate = base;
    pattern.Interval = interval;
    return pattern;
}

// The interval is again the number left out, here in weeks, and the count starts at the first such
// weekday from the base on. Base Wednesday 2024-01-03, weekday 5 and interval 1 give Fridays 5 and
// 19 January, then 2 and 16 February.
TPattern everyNWeeks(rtl::TDateTime base, int weekday, int interval)
{
    TPattern pattern;
    pattern.PatternKbn = 5;
    pattern.StartDate = base;
    pattern.WeekDay = weekday;
    pattern.Interval = interval;
    return pattern;
}

// Kind 6 needs no other field: it gives the first day of each month the period touches, even when
// that day lies before the start.
TPattern onceAMonth()
{
    TPattern pattern;
    pattern.PatternKbn = 6;
    return pattern;
}

// ---- Pattern dates ------------------------------------------------------------------------

struct DatesCase {
    // Also becomes the last part of the test's name through the generator lambda below, so it must
    // be unique within the table and made of letters, digits or underscores.
    const char* name;
    TPattern pattern;
    // Both ends belong to the period: the Thursdays of 1 and 29 February 2024 are expected for
    // exactly that range. Kinds 2 and 6 may still give a day outside it, such as 2024-02-19 for a
    // period that ends on 10 February.
    rtl::TDateTime from;
    rtl::TDateTime to;
    // Compared in order; an empty list means that the pattern must give no date at all.
    std::vector<int> expected;  // yyyymmdd
};

// A failing case prints its name.
void PrintTo(const DatesCase& c, std::ostream* os)
{
    *os << c.name;
}

class PatternDates : public ::testing::TestWithParam<DatesCase> {};

TEST_P(PatternDates, GiveTheCalendarDaysOfThePattern)
{
    const DatesCase& c = GetParam();
    // The kind is handed over separately from the pattern that already holds it, and the argument
    // is what decides; the tests of unknown kinds rely on this by passing 7 and 0 beside a pattern
    // of kind 1.
    EXPECT_EQ(dayKeys(carecalc::patternDates(c.pattern, c.pattern.PatternKbn, c.from, c.to)), c.expected);
}

// 2024-01-01 is a Monday, 2024-02-01 a Thursday (February 2024 has 29 days), 2023-02-01 a
// Wednesday, 2024-05-01 a Wednesday.
INSTANTIATE_TEST_SUITE_P(
    Calendar, PatternDates,
    ::testing::Values(
        DatesCase{"WednesdaysOfMay2024", everyWeek(3), d(2024, 5, 1), d(2024, 5, 31),
                  {20240501, 20240508, 20240515, 20240522, 20240529}},
        DatesCase{"ThursdaysOfLeapFebruary2024", everyWeek(4), d(2024, 2, 1), d(2024, 2, 29),
                  {20240201, 20240208, 20240215, 20240222, 20240229}},
        DatesCase{"ThursdaysOfFebruary2023", everyWeek(4), d(2023, 2, 1), d(2023, 2, 28),
                  {20230202, 20230209, 20230216, 20230223}},
        DatesCase{"SundaysAcrossTheYearEnd", everyWeek(7), d(2023, 12, 25), d(2024, 1, 10),
                  {20231231, 20240107}},
        DatesCase{"MondaysOfJanuary2024FromTheFirst", everyWeek(1), d(2024, 1, 1), d(2024, 1, 31),
                  {20240101, 20240108, 20240115, 20240122, 20240129}},
        DatesCase{"FifthThursdayExistsInFebruary2024", nthWeekday(5, 4), d(2024, 2, 1), d(2024, 2, 29),
                  {20240229}},
        DatesCase{"NoFifthThursdayInFebruary2023", nthWeekday(5, 4), d(2023, 2, 1), d(2023, 2, 28), {}},
        DatesCase{"SecondMondayOfEachMonth", nthWeekday(2, 1), d(2024, 1, 1), d(2024, 3, 31),
                  {20240108, 20240212, 20240311}},
        DatesCase{"NthWeekdayBeforeTheStartIsLeftOut", nthWeekday(1, 1), d(2024, 1, 20), d(2024, 2, 29),
                  {20240205}},
        DatesCase{"NthWeekdayLaterInTheEndsMonthIsKept", nthWeekday(3, 1), d(2024, 1, 20), d(2024, 2, 10),
                  {20240219}},
        DatesCase{"Day31OnlyInMonthsThatHaveIt", dayOfMonth(31), d(2024, 2, 1), d(2024, 4, 30), {20240331}},
        DatesCase{"Day29InLeapFebruaryOnly", dayOfMonth(29), d(2023, 2, 1), d(2024, 2, 29),
                  {20230329, 20230429, 20230529, 20230629, 20230729, 20230829, 20230929, 20231029,
                   20231129, 20231229, 20240129, 20240229}},
        DatesCase{"DayOfMonthBeforeTheStartIsLeftOut", dayOfMonth(5), d(2024, 1, 10), d(2024, 2, 28),
                  {20240205}},
        DatesCase{"EveryThirdDayFromABaseInTheMonthBefore", everyNDays(d(2023, 12, 28), 2), d(2024, 1, 1),
                  d(2024, 1, 31),
                  {20240103, 20240106, 20240109, 20240112, 20240115, 20240118, 20240121, 20240124,
                   20240127, 20240130}},
        DatesCase{"EveryDayAcrossLeapDay", everyNDays(d(2024, 2, 27), 0), d(2024, 2, 28), d(2024, 3, 1),
                  {20240228, 20240229, 20240301}},
        DatesCase{"EveryOtherFridayFromTheFirstFridayAfterTheBase", everyNWeeks(d(2024, 1, 3), 5, 1),
                  d(2024, 2, 1), d(2024, 2, 29), {20240202, 20240216}},
        DatesCase{"OnceAMonthOnTheFirstEvenBeforeTheStart", onceAMonth(), d(2024, 1, 15), d(2024, 3, 10),
                  {20240101, 20240201, 20240301}},
        DatesCase{"ANegativeStepGivesNothing", everyNDays(d(2024, 1, 1), -2), d(2024, 1, 1), d(2024, 1, 31), {}},
        DatesCase{"AWeekdayOutsideOneToSevenGivesNothing", everyWeek(0), d(2024, 1, 1), d(2024, 1, 31), {}}),
    [](const ::testing::TestParamInfo<DatesCase>& info) { return std::string(info.param.name); });

TEST(PatternDatesKinds, AnUnknownKindGivesNothing)
{
    // A valid weekly pattern whose Mondays occur five times in January 2024, so an empty result
    // can come only from the kind argument.
    TPattern pattern = everyWeek(1);
    EXPECT_TRUE(carecalc::patternDates(pattern, 7, d(2024, 1, 1), d(2024, 1, 31)).empty());
    EXPECT_TRUE(carecalc::patternDates(pattern, 0, d(2024, 1, 1), d(2024, 1, 31)).empty());
}

// The same numbering is used by the WeekDay field of the patterns and by the weekday list of a
// facility condition, so a shift here would move all of them.
TEST(PatternDatesKinds, WeekdayNumbersRunFromMondayToSunday)
{
    EXPECT_EQ(carecalc::weekdayNumber(d(2024, 1, 1)), 1);  // Monday
    EXPECT_EQ(carecalc::weekdayNumber(d(2024, 1, 6)), 6);  // Saturday
    EXPECT_EQ(carecalc::weekdayNumber(d(2024, 1, 7)), 7);  // Sunday
}

// ---- The expansion ------------------------------------------------------------------------

// Visit care (110), short stay (320), equipment (150) and a per-month resource (700), each with
// one kind (1) valid from 2000; agencies 10 (110), 20 (320), 30 (700), 40 (150).
class Expansion : public ::testing::Test {
protected:
    // Registers a kind and an agency for each resource, since validity, holidays and facility
    // conditions are looked up in the master. The unit "2" of resource 700 marks it as counted per
    // month; the others have "1", per visit.
    Expansion()
    {
        addKind(110, "1");
        addKind(320, "1");
        addKind(150, "1");
        addKind(700, "2");
        addKikan(10, 110);
        addKikan(20, 320);
        addKikan(30, 700);
        addKikan(40, 150);
        // Stands in for the unit calculation: it notes the line's date and reports success without
        // setting any units. It captures the fixture, so the links must not be used after the
        // fixture is gone.
        links.CalcTensu = [this](TRiyosyaInfo&, TMasterInfo&, TTimeData& line, TOwnedList<TTokuchiService>&) {
            priced.push_back(rtl::toDayKey(line.Date));
            return true;
        };
    }

    // An end of 0 leaves the kind valid without limit. The returned reference is to the object the
    // master's list owns, so a test can still change it before it expands.
    TSigenSyu& addKind(int sigenCD, const QString& santeiTani, rtl::TDateTime start = d(2000, 1, 1),
                       rtl::TDateTime end = 0)
    {
        auto kind = std::make_unique<TSigenSyu>();
        kind->SigenCD = sigenCD;
        kind->SyuruiCD = 1;
        kind->SanteiTani = santeiTani;
        kind->TekiyoStart = start;
        kind->TekiyoEnd = end;
        master.SigenSyuList.push_back(std::move(kind));
        return *master.SigenSyuList.back();
    }

    TKikan& addKikan(int kikanCD, int sigenCD)
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = kikanCD;
        kikan->SigenCD = sigenCD;
        master.KikanList.push_back(std::move(kikan));
        return *master.KikanList.back();
    }

    // The agency must have been added before, because the result of FindKikan is used without a
    // check. With teikyoUmu "1" the agency gives no service on the day and the line is left out;
    // with "2" it is open in spite of the holiday.
    void addHoliday(int kikanCD, rtl::TDateTime date, const QString& teikyoUmu)
    {
        auto holiday = std::make_unique<TKHolidayData>();
        holiday->Date = date;
        holiday->Syukujitu = 1;
        holiday->TeikyoUmu = teikyoUmu;
        master.FindKikan(kikanCD)->HolidayList.push_back(std::move(holiday));
    }

    // The six-character code is split after two characters: "116101" becomes kind "11" and item
    // "6101". The period "01" together with kaisu sets how many lines a month may earn the code,
    // while the unit "03" means once a month whatever kaisu says.
    TKaigoService& addService(const QString& code, const QString& santeiKikan, int kaisu,
                              const QString& santeiTani = QStringLiteral("01"))
    {
        auto service = std::make_unique<TKaigoService>();
        service->ServiceSyuruiCD = code.left(2);
        service->ServiceKomokuCD = code.mid(2);
        service->SanteiKikanJiki = santeiKikan;
        service->KaisuNissu = kaisu;
        service->SanteiTani = santeiTani;
        service->TekiyoStart = d(2000, 1, 1);
        master.KaigoServiceList.push_back(std::move(service));
        return *master.KaigoServiceList.back();
    }

    // Links the item part of a service code to the calculation item that earns it. With "6101"
    // tied to 501, a line over the limit for code 116101 loses item 501 and keeps its others;
    // without such a link it loses all items of the resource.
    void addKomoku(int sigenCD, const QString& bubunCD, int santei1)
    {
        auto komoku = std::make_unique<TSabisuKomoku>();
        komoku->SigenCD = sigenCD;
        komoku->BubunKomokuCD = bubunCD;
        komoku->Santei1 = santei1;
        komoku->TekiyoKaisi = d(2000, 1, 1);
        master.ServiceKomokuList.push_back(std::move(komoku));
    }

    // With both condition numbers at -1 the item has no facility condition. Otherwise the agency
    // needs a TTaiseiData record with the same two numbers that is valid on the line's day, or the
    // expansion takes the item off the line.
    TKasan& addKasan(int sigenCD, int santeiCD, int taiseiKbn = -1, int taisei = -1)
    {
        auto kasan = std::make_unique<TKasan>();
        kasan->SigenCD = sigenCD;
        kasan->SyuruiCD = 1;
        kasan->SanteiKomokuCD = santeiCD;
        kasan->TaiseiKbn = taiseiKbn;
        kasan->Taisei = taisei;
        kasan->TekiyoKaisi = d(2000, 1, 1);
        master.KasanList.push_back(std::move(kasan));
        return *master.KasanList.back();
    }

    // Times must be written as "HH:MM", since the hour is the first two characters and the minute
    // the last two. Date stays 0, as a template has no day of its own. Tests add services, memos
    // or a branch number through the returned reference before they expand.
    TTimeData& addWeekly(int sigenCD, int kikanCD, const TPattern& pattern, const QString& start = "09:00",
                         const QString& end = "10:00", const QStringList& items = {})
    {
        auto line = std::make_unique<TTimeData>();
        line->Pattern = pattern;
        line->SigenCD = sigenCD;
        line->SyuruiCD = 1;
        line->KikanCD = kikanCD;
        line->StartHour = start.left(2);
        line->StartMin = start.right(2);
        line->EndHour = end.left(2);
        line->EndMin = end.right(2);
        for (const QString& item : items)
            line->SanteiKomokuList.add(item);
        weekly.push_back(std::move(line));
        return *weekly.back();
    }

    // Sets the master to the month of the start before expanding, as the production callers' tests
    // do. The default order leaves out kind 6; kinds missing from the order are still expanded,
    // ahead of the listed ones.
    void expand(rtl::TDateTime from, rtl::TDateTime to, const TPatternOrder& order = {1, 2, 3, 4, 5})
    {
        master.SetTaisyoMonth(from);
        pOpenSyukanToGekkan(weekly, master, recipient, from, to, tankiCount, order, monthly, links);
    }

    // The day keys of the monthly lines of a resource, in list order.
    std::vector<int> days(int sigenCD = 110, int kikanCD = -2) const
    {
        std::vector<int> keys;
        for (const auto& line : monthly) {
            // -2 means any agency. It cannot be -1, because that is itself an agency number a line
            // may carry, as in the test of a resource without an office.
            if (line->SigenCD == sigenCD && (kikanCD == -2 || line->KikanCD == kikanCD))
                keys.push_back(rtl::toDayKey(line->Date));
        }
        return keys;
    }

    // Gives the first match in list order, so it is of use only where the day has one line of the
    // resource or where the first is the one wanted. The reference is good until the monthly list
    // is filled again.
    const TTimeData& lineOn(rtl::TDateTime date, int sigenCD = 110) const
    {
        for (const auto& line : monthly) {
            if (line->Date == date && line->SigenCD == sigenCD)
                return *line;
        }
        // Ends the test with a clear failure when the expected line was not made; without it the
        // function would have no object to return.
        throw std::out_of_range("no line on the date");
    }

    TMasterInfo master;
    TRiyosyaInfo recipient;
    TOwnedList<TTimeData> weekly;
    TOwnedList<TTimeData> monthly;
    TExpansionLinks links;
    std::vector<int> priced;
    // The number of short-stay days within the allowance, handed to each expansion; a test must
    // set it before calling expand.
    int tankiCount = 0;
};

TEST_F(Expansion, AWeeklyLineBecomesTheThursdaysOfLeapFebruaryWithItsPlan)
{
    // Fills nearly every carried field with a value different from its default, so a field that
    // the copy forgets shows up as a mismatch on the last line.
    TTimeData& template_ = addWeekly(110, 10, everyWeek(4), "09:30", "10:45", {"501", "502"});
    template_.MemoList.add(QStringLiteral("鍵は郵便受け"));
    template_.Tekiyo = QStringLiteral("摘要");
    template_.Biko = QStringLiteral("備考");
    template_.Kingaku = 1200;
    template_.StartTimeEdaNo = 2;
    template_.Siikiti = 20;
    auto service = std::make_unique<TService>();
    service->ServiceCode = QStringLiteral("111211");
    service->Tanni = 396;
    template_.ServiceList.push_back(std::move(service));

    expand(d(2024, 2, 1), d(2024, 2, 29));

    EXPECT_EQ(days(), (std::vector<int>{20240201, 20240208, 20240215, 20240222, 20240229}));
    const TTimeData& last = lineOn(d(2024, 2, 29));
    EXPECT_EQ(last.StartHour + last.StartMin + last.EndHour + last.EndMin, QStringLiteral("09301045"));
    EXPECT_EQ(last.KikanCD, 10);
    EXPECT_EQ(last.SyuruiCD, 1);
    EXPECT_EQ(last.SanteiKomokuList.strings(), (QStringList{"501", "502"}));
    EXPECT_EQ(last.MemoList.strings(), QStringList{QStringLiteral("鍵は郵便受け")});
    EXPECT_EQ(last.Tekiyo, QStringLiteral("摘要"));
    EXPECT_EQ(last.Biko, QStringLiteral("備考"));
    EXPECT_EQ(last.Kingaku, 1200);
    EXPECT_EQ(last.StartTimeEdaNo, 2);
    EXPECT_EQ(last.Siikiti, 20);
    EXPECT_EQ(last.Pattern.PatternKbn, 1);
    EXPECT_EQ(last.Pattern.WeekDay, 0);  // only the kind is kept
    // The line's validity is its own calendar month. Here that equals the expanded period; the
    // per-month test below shows the difference, where a period ending on 10 March still gives the
    // February line an end of 29 February.
    EXPECT_EQ(last.TekiyoStart, d(2024, 2, 1));
    EXPECT_EQ(last.TekiyoEnd, d(2024, 2, 29));
    ASSERT_EQ(last.ServiceList.size(), 1u);
    EXPECT_EQ(last.ServiceList.front()->ServiceCode, QStringLiteral("111211"));
    EXPECT_EQ(last.ServiceList.front()->Tanni, 0);  // the code only
    EXPECT_EQ(last.JisiJyokyo, 0);  // a per-visit line is not taken as performed
    // The template is left as it was.
    EXPECT_EQ(weekly.front()->Date, 0);
    EXPECT_EQ(weekly.front()->Pattern.WeekDay, 4);
}

TEST_F(Expansion, TheThresholdIsCarriedOnlyFromApril2012)
{
    addWeekly(110, 10, everyWeek(1)).Siikiti = 20;
    // Both days are Mondays, one on each side of 1 April 2012, within a single run. The threshold
    // therefore has to be decided from each line's date and not from the start of the period.
    expand(d(2012, 3, 26), d(2012, 4, 2));
    EXPECT_EQ(lineOn(d(2012, 3, 26)).Siikiti, 0);
    EXPECT_EQ(lineOn(d(2012, 4, 2)).Siikiti, 20);
}

TEST_F(Expansion, AMonthStartingOnAHolidayLosesTheHolidayOnly)
{
    // 2024-01-01, a Monday, is a holiday of agency 10; on 2024-01-08 it is open ("2").
    addHoliday(10, d(2024, 1, 1), QStringLiteral("1"));
    // An open holiday is entered beside the closed one to show that a holiday record alone does
    // not remove a line: 8 January stays in the result and only 1 January goes.
    addHoliday(10, d(2024, 1, 8), QStringLiteral("2"));
    addWeekly(110, 10, everyWeek(1));
    // The 14:00 start keeps this line out of the clash test with the 09:00 line of agency 10, so
    // all five Mondays can be expected from it.
    addWeekly(110, 99, everyWeek(1), "14:00", "15:00");  // an agency the master does not know
    addHoliday(40, d(2024, 1, 1), QStringLiteral("1"));
    addWeekly(150, 40, everyWeek(1));  // equipment ignores holidays

    expand(d(2024, 1, 1), d(2024, 1, 31));

    EXPECT_EQ(days(110, 10), (std::vector<int>{20240108, 20240115, 20240122, 20240129}));
    EXPECT_EQ(days(110, 99), (std::vector<int>{20240101, 20240108, 20240115, 20240122, 20240129}));
    EXPECT_EQ(days(150, 40), (std::vector<int>{20240101, 20240108, 20240115, 20240122, 20240129}));
}

TEST_F(Expansion, APerMonthResourceGivesOneLinePerMonthTakenAsPerformed)
{
    // The weekly Wednesday pattern is replaced, not followed: a per-month resource gets kind 6 and
    // a line on the 1st. January's line is dated before the start on the 15th, and the planned
    // kind and items are copied to the performed side.
    addWeekly(700, 30, everyWeek(3), "09:00", "10:00", {"601"});
    expand(d(2024, 1, 15), d(2024, 3, 10));

    EXPECT_EQ(days(700), (std::vector<int>{20240101, 20240201, 20240301}));
    const TTimeData& february = lineOn(d(2024, 2, 1), 700);
    EXPECT_EQ(february.Pattern.PatternKbn, 6);
    EXPECT_EQ(february.JisiJyokyo, 2);
    EXPECT_EQ(february.JisiDate, d(2024, 2, 1));
    EXPECT_EQ(february.JisiSyuruiCD, 1);
    EXPECT_EQ(february.JisiKomokuList.strings(), QStringList{"601"});
    EXPECT_EQ(february.TekiyoEnd, d(2024, 2, 29));
}

TEST_F(Expansion, ResourceWithoutOfficeIsNotExpanded)
{
    addWeekly(9999, -1, everyWeek(1));
    // The control line: its five Mondays prove that the expansion ran, so the missing lines of
    // resource 9999 are due to the absent agency.
    addWeekly(110, 10, everyWeek(1));
    expand(d(2024, 1, 1), d(2024, 1, 31));
    EXPECT_TRUE(days(9999).empty());
    EXPECT_EQ(days(110).size(), 5u);
}

// Two templates meet on Monday 2024-01-08: the one of kind 3 (day 8) is expanded first.
struct ClashCase {
    const char* name;
    // The first pair of times belongs to the day-8 template, which is made first; the second pair
    // belongs to the Monday template that is tested against it.
    const char* firstStart;
    const char* firstEnd;
    const char* secondStart;
    const char* secondEnd;
    // True when the Monday line of the 8th must be missing. The Mondays 1, 15, 22 and 29 are
    // expected in either case, since the earlier template has no line on those days.
    bool clash;
};

// A failing case prints its name.
void PrintTo(const ClashCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExpansionClash : public Expansion, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(ExpansionClash, ALaterKindIsNotMadeWhereItsTimesMeetAnEarlierOne)
{
    const ClashCase& c = GetParam();
    addWeekly(110, 10, dayOfMonth(8), c.firstStart, c.firstEnd);
    addWeekly(110, 10, everyWeek(1), c.secondStart, c.secondEnd);
    expand(d(2024, 1, 1), d(2024, 1, 31), {3, 1, 2, 4, 5});

    // Without a clash the 8th appears twice, once from each template. With one, a single entry is
    // removed; which of the two equal keys is erased makes no difference to the comparison.
    std::vector<int> expected{20240101, 20240108, 20240108, 20240115, 20240122, 20240129};
    if (c.clash)
        expected.erase(expected.begin() + 1);
    EXPECT_EQ(days(), expected);
    // The day-8 line, first in the order, is always made.
    const auto dayEight = std::count_if(monthly.cbegin(), monthly.cend(), [](const auto& line) {
        // The day list cannot tell which of the two lines on the 8th survived, so the kept one is
        // identified by its kind: 3 is the template expanded first.
        return line->Date == d(2024, 1, 8) && line->Pattern.PatternKbn == 3;
    });
    EXPECT_EQ(dayEight, 1);
}

// Times that merely touch do not meet: 10:00 to 11:00 may follow 09:00 to 10:00. A line with equal
// start and end counts as meeting any other, so 15:00 to 15:00 is dropped although the earlier
// visit ended at 10:00.
INSTANTIATE_TEST_SUITE_P(
    Times, ExpansionClash,
    ::testing::Values(ClashCase{"Overlapping", "09:00", "10:00", "09:30", "10:30", true},
                      ClashCase{"OverlappingFromBefore", "09:00", "10:00", "08:30", "09:30", true},
                      ClashCase{"Containing", "09:00", "10:00", "08:00", "11:00", true},
                      ClashCase{"Inside", "09:00", "10:00", "09:15", "09:45", true},
                      ClashCase{"Equal", "09:00", "10:00", "09:00", "10:00", true},
                      ClashCase{"SameStartEarlierEnd", "09:00", "10:00", "09:00", "09:30", true},
                      ClashCase{"EndTouchesStart", "09:00", "10:00", "10:00", "11:00", false},
                      ClashCase{"StartTouchesEnd", "09:00", "10:00", "08:00", "09:00", false},
                      ClashCase{"Apart", "09:00", "10:00", "13:00", "14:00", false},
                      ClashCase{"ZeroLengthAlwaysMeets", "09:00", "10:00", "15:00", "15:00", true}),
    [](const ::testing::TestParamInfo<ClashCase>& info) { return std::string(info.param.name); });

TEST_F(Expansion, ThePatternOrderDecidesWhichOfTwoClashingTemplatesIsMade)
{
    addWeekly(110, 10, dayOfMonth(8), "09:00", "10:00");
    addWeekly(110, 10, everyWeek(1), "09:30", "10:30");
    // The same pair of overlapping times as in the clash cases but with kind 1 ahead of kind 3, so
    // the order alone turns the outcome round.
    expand(d(2024, 1, 1), d(2024, 1, 31), {1, 3, 2, 4, 5});

    // Weekly Mondays come first now; the day-8 line meets the Monday line and is not made.
    EXPECT_EQ(days(), (std::vector<int>{20240101, 20240108, 20240115, 20240122, 20240129}));
    EXPECT_EQ(lineOn(d(2024, 1, 8)).Pattern.PatternKbn, 1);
}

TEST_F(Expansion, KindsOutsideTheOrderComeFirst)
{
    addWeekly(110, 10, dayOfMonth(8), "09:00", "10:00");
    addWeekly(110, 10, everyWeek(1), "09:30", "10:30");
    // Kind 1 is missing from this order. It is placed before the first listed kind, so the Monday
    // line is made first and the day-8 line that overlaps it is dropped, although kind 3 heads the
    // list.
    expand(d(2024, 1, 1), d(2024, 1, 31), {3, 2, 4, 5, 6});
    EXPECT_EQ(lineOn(d(2024, 1, 8)).Pattern.PatternKbn, 1);
}

TEST_F(Expansion, SameKindMeetsOnlyOnTheSameResourceStartAndBranch)
{
    addWeekly(110, 10, everyWeek(1), "09:00", "10:00");
    addWeekly(110, 10, everyWeek(1), "09:30", "10:30");  // overlaps, same kind: both made
    addWeekly(110, 10, everyWeek(1), "09:00", "09:20");  // same start and branch: not made
    addWeekly(110, 10, everyWeek(1), "09:00", "09:40").StartTimeEdaNo = 2;  // other branch: made
    addWeekly(320, 20, everyWeek(1), "09:00", "17:00");  // other resource: made
    // The week holds one Monday, so each template can give at most one line, and its end time
    // tells which template it came from. The missing "0920" is the one line with the same
    // resource, start and branch as an earlier one.
    expand(d(2024, 1, 1), d(2024, 1, 7));

    std::vector<QString> ends;
    for (const auto& line : monthly)
        ends.push_back(line->EndHour + line->EndMin);
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (std::vector<QString>{"0940", "1000", "1030", "1700"}));
}

TEST_F(Expansion, PerMonthAndEquipmentLinesTakeNoPartInTheClashTest)
{
    addWeekly(700, 30, onceAMonth(), "09:00", "10:00");
    addWeekly(150, 40, dayOfMonth(1), "09:00", "10:00");
    addWeekly(110, 10, everyWeek(1), "09:00", "10:00");
    // 1 January 2024 is a Monday and the first of the month, so all three templates fall on one
    // day at the same times. The visit comes last in the order and would be dropped if either of
    // the other two took part in the test.
    expand(d(2024, 1, 1), d(2024, 1, 7), {6, 3, 1, 2, 4});
    EXPECT_EQ(days(700), std::vector<int>{20240101});
    EXPECT_EQ(days(150), std::vector<int>{20240101});
    EXPECT_EQ(days(110), std::vector<int>{20240101});
}

TEST_F(Expansion, ALineWhoseKindIsNotValidThatDayIsNotComparedWithAValidOne)
{
    // Resource 120 has its kind only until 2024-01-05; its Monday line on the 8th does not
    // stop the valid visit line of the same times.
    addKind(120, "1", d(2000, 1, 1), d(2024, 1, 5));
    addKikan(50, 120);
    addWeekly(120, 50, everyWeek(1), "09:00", "10:00");
    addWeekly(110, 10, dayOfMonth(8), "09:30", "10:30");
    // The Monday line of resource 120 comes first and its times overlap the visit's, so the visit
    // on the 8th survives only because kind 120 had ended on the 5th.
    expand(d(2024, 1, 1), d(2024, 1, 31), {1, 3, 2, 4, 5});
    EXPECT_EQ(days(110), std::vector<int>{20240108});
}

// ---- Monthly limits -------------------------------------------------------------------------

class MonthlyLimits : public Expansion {
protected:
    // Two links are entered so that a limit on code 116101 can be seen to take item 501 alone: 502
    // belongs to another code and must stay on the line.
    MonthlyLimits()
    {
        addKomoku(110, QStringLiteral("6101"), 501);
        addKomoku(110, QStringLiteral("1111"), 502);
    }

    // A Tuesday line of resource 110 carrying the code and the items 501 and 502.
    void addTuesdays(const QString& code)
    {
        // Both the service code and the items are needed: the code is what is counted against the
        // limit, and the items are what a line over the limit loses.
        TTimeData& line = addWeekly(110, 10, everyWeek(2), "09:00", "10:00", {"501", "502"});
        auto service = std::make_unique<TService>();
        service->ServiceCode = code;
        line.ServiceList.push_back(std::move(service));
    }

    // Per Tuesday line in order: whether it kept the item 501.
    std::vector<bool> kept501() const
    {
        std::vector<bool> kept;
        for (const auto& line : monthly)
            kept.push_back(line->SanteiKomokuList.contains(u"501"));
        return kept;
    }
};

TEST_F(MonthlyLimits, LinesBeyondTheMonthlyCountLoseTheItemThatEarnsTheCode)
{
    addService(QStringLiteral("116101"), QStringLiteral("01"), 1);
    addTuesdays(QStringLiteral("116101"));
    expand(d(2024, 1, 1), d(2024, 1, 31));

    // Tuesdays of January 2024: 2, 9, 16, 23, 30.
    EXPECT_EQ(kept501(), (std::vector<bool>{true, false, false, false, false}));
    for (const auto& line : monthly)
        EXPECT_TRUE(line->SanteiKomokuList.contains(u"502"));  // another code's item stays
}

TEST_F(MonthlyLimits, TheCountStartsAgainEachMonth)
{
    addService(QStringLiteral("116101"), QStringLiteral("01"), 2);
    addTuesdays(QStringLiteral("116101"));
    // The period starts in mid-January, yet the count goes by calendar month: with a limit of 2
    // the 16th and 23rd keep the item and the 30th loses it, then 6 and 13 February keep it again.
    expand(d(2024, 1, 15), d(2024, 2, 29));
    // 16, 23, 30 January; 6, 13, 20, 27 February.
    EXPECT_EQ(kept501(), (std::vector<bool>{true, true, false, true, true, false, false}));
}

TEST_F(MonthlyLimits, WithoutAPartialItemForTheCodeEveryItemOfTheResourceGoes)
{
    // "7777" is not linked to any item, so nothing tells which item earned the code. The second
    // line, on 9 January, then loses both 501 and 502; the line itself stays in the month.
    addService(QStringLiteral("117777"), QStringLiteral("01"), 1);
    addTuesdays(QStringLiteral("117777"));
    expand(d(2024, 1, 1), d(2024, 1, 10));
    ASSERT_EQ(monthly.size(), 2u);
    EXPECT_EQ(monthly[0]->SanteiKomokuList.strings(), (QStringList{"501", "502"}));
    EXPECT_TRUE(monthly[1]->SanteiKomokuList.isEmpty());
}

struct LimitCase {
    const char* name;
    const char* code;
    // "01" is the period under which kaisu is counted; "02" sets no limit. An empty value still
    // gives one when the unit is "03".
    const char* santeiKikan;
    // The number of lines a month that may keep the item; 0 means no limit, unless the unit is
    // "03".
    int kaisu;
    const char* santeiTani;
    int tenkai;             // the master's monthly-addition setting
    rtl::TDateTime from;    // a week with two Tuesdays follows
    bool limited;           // the second Tuesday loses the item
};

// A failing case prints its name.
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class MonthlyLimitRules : public MonthlyLimits, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MonthlyLimitRules, DecideWhichCodesAreCounted)
{
    const LimitCase& c = GetParam();
    addService(QString::fromLatin1(c.code), QString::fromLatin1(c.santeiKikan), c.kaisu,
               QString::fromLatin1(c.santeiTani));
    // Links the case's own code to 501, so that a limited line loses exactly this item. For codes
    // ending in 6101 this repeats the fixture's entry and leads to the same item.
    addKomoku(110, QString::fromLatin1(c.code).mid(2), 501);
    addTuesdays(QString::fromLatin1(c.code));
    master.TukiKasanTenkai = c.tenkai;
    // The start is a Monday, so adding 13 days reaches the Sunday of the following week: 1 to 14
    // January 2024 contains the Tuesdays 2 and 9. Both are in one month, so the second is judged
    // against the count of the first.
    expand(c.from, c.from + 13);
    ASSERT_EQ(monthly.size(), 2u);
    // The first Tuesday must keep the item in every case; the limit shows only on the second.
    EXPECT_TRUE(monthly[0]->SanteiKomokuList.contains(u"501"));
    EXPECT_EQ(!monthly[1]->SanteiKomokuList.contains(u"501"), c.limited);
}

// 2024-01-01 and 2011-03-07 are Mondays: each period holds two Tuesdays of one month.
INSTANTIATE_TEST_SUITE_P(
    Rules, MonthlyLimitRules,
    ::testing::Values(
        LimitCase{"CountedPerPeriod", "116101", "01", 1, "01", 1, d(2024, 1, 1), true},
        LimitCase{"CountOfTwoAllowsTheSecond", "116101", "01", 2, "01", 1, d(2024, 1, 1), false},
        LimitCase{"NoCountMeansNoLimit", "116101", "01", 0, "01", 1, d(2024, 1, 1), false},
        LimitCase{"OtherPeriodMeansNoLimit", "116101", "02", 1, "01", 1, d(2024, 1, 1), false},
        LimitCase{"PerMonthUnitIsOnce", "116101", "", 0, "03", 1, d(2024, 1, 1), true},
        LimitCase{"PerMonthUnitIsOnceWhateverTheCount", "116101", "01", 4, "03", 1, d(2024, 1, 1), true},
        LimitCase{"EquipmentKind17IsLeftAlone", "176101", "01", 1, "01", 1, d(2024, 1, 1), false},
        LimitCase{"Kind33Items20AreLeftAlone", "332001", "01", 1, "01", 1, d(2024, 1, 1), false},
        LimitCase{"Kind33OtherItemsAreCounted", "331001", "01", 1, "01", 1, d(2024, 1, 1), true},
        LimitCase{"Kind35Items19AreLeftAlone", "351901", "01", 1, "01", 1, d(2024, 1, 1), false},
        LimitCase{"Kind65LeftAloneFrom2012WithTheSetting", "656101", "01", 1, "01", 1, d(2024, 1, 1), false},
        LimitCase{"Kind65CountedWithTheOtherSetting", "656101", "01", 1, "01", 2, d(2024, 1, 1), true},
        LimitCase{"Kind65CountedBefore2012", "656101", "01", 1, "01", 1, d(2011, 3, 7), true},
        LimitCase{"KindA6LeftAloneFrom2012", "A66101", "01", 1, "01", 1, d(2024, 1, 1), false},
        LimitCase{"Kind35Items18LeftAloneFrom2012", "351801", "01", 1, "01", 1, d(2024, 1, 1), false},
        LimitCase{"Kind35Items22StillCounted", "352201", "01", 1, "01", 1, d(2024, 1, 1), true}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// ---- Short stay, settings, facility conditions ------------------------------------------------

TEST_F(Expansion, ShortStaysBeyondTheCountAreMarkedOutsideTheAllowance)
{
    tankiCount = 3;
    // Four separate templates, one for each day from Monday to Thursday, so the numbering has to
    // run over the whole month's short stays by date. With an allowance of 3, days 8, 9 and 10 get
    // "0", the 11th gets "2", and the visit's class stays empty.
    for (int weekday = 1; weekday <= 4; ++weekday)
        addWeekly(320, 20, everyWeek(weekday), "00:00", "24:00");
    addWeekly(110, 10, everyWeek(5));
    expand(d(2024, 1, 8), d(2024, 1, 14));

    std::vector<QString> classes;
    for (const auto& line : monthly)
        classes.push_back(line->KyufuKbn);
    // Sorted by date: short stays on 8 to 11, the visit on Friday 12.
    EXPECT_EQ(classes, (std::vector<QString>{"0", "0", "0", "2", ""}));
}

TEST_F(Expansion, RecipientSettingsAddAndRemoveTheirItems)
{
    auto add = std::make_unique<TSeikyuInfo>();
    add->SigenCD = 110;
    // -1 makes the setting apply to every agency of the resource.
    add->KikanCD = -1;
    add->SanteiKomokuCD = 777;
    add->SanteiKbn = 3;
    add->TekiyoStart = d(2024, 1, 10);
    // An open setting has no end date, which is why TekiyoEnd is left unset here.
    add->TekiyoOpen = true;
    recipient.SeikyuInfoList.push_back(std::move(add));
    auto remove = std::make_unique<TSeikyuInfo>();
    remove->SigenCD = 110;
    remove->KikanCD = 10;
    remove->SanteiKomokuCD = 502;
    remove->SanteiKbn = 3;
    // SystemKbn 2 turns the setting from adding the item into removing it.
    remove->SystemKbn = 2;
    remove->TekiyoStart = d(2024, 1, 1);
    // The end falls between two Mondays: item 502 is taken off on the 1st, 8th and 15th and is
    // back on the 22nd.
    remove->TekiyoEnd = d(2024, 1, 16);
    recipient.SeikyuInfoList.push_back(std::move(remove));
    auto otherAgency = std::make_unique<TSeikyuInfo>();
    otherAgency->SigenCD = 110;
    // The line belongs to agency 10, so this setting must have no effect; item 888 would appear in
    // the lists below if the agency were ignored.
    otherAgency->KikanCD = 11;
    otherAgency->SanteiKomokuCD = 888;
    otherAgency->SanteiKbn = 3;
    otherAgency->TekiyoStart = d(2024, 1, 1);
    otherAgency->TekiyoOpen = true;
    recipient.SeikyuInfoList.push_back(std::move(otherAgency));
    auto perLine = std::make_unique<TSeikyuInfo>();
    perLine->SigenCD = 110;
    perLine->KikanCD = -1;
    perLine->SanteiKomokuCD = 999;
    // SanteiKbn 2 instead of 3 is not applied by the expansion, so item 999 must not appear even
    // though its resource and dates fit.
    perLine->SanteiKbn = 2;
    perLine->TekiyoStart = d(2024, 1, 1);
    perLine->TekiyoOpen = true;
    recipient.SeikyuInfoList.push_back(std::move(perLine));
    addWeekly(110, 10, everyWeek(1), "09:00", "10:00", {"501", "502"});

    expand(d(2024, 1, 1), d(2024, 1, 31));

    // On the 8th 777 has not begun and 502 is removed; on the 15th both settings hold; on the 22nd
    // the removal has ended. The three dates together cover each combination of the two settings
    // that can occur.
    EXPECT_EQ(lineOn(d(2024, 1, 8)).SanteiKomokuList.strings(), (QStringList{"501"}));
    EXPECT_EQ(lineOn(d(2024, 1, 15)).SanteiKomokuList.strings(), (QStringList{"501", "777"}));
    EXPECT_EQ(lineOn(d(2024, 1, 22)).SanteiKomokuList.strings(), (QStringList{"501", "502", "777"}));
    // Only the lines that gained an item were priced again.
    EXPECT_EQ(priced, (std::vector<int>{20240115, 20240122, 20240129}));
}

TEST_F(Expansion, ItemsWithAFacilityConditionStayOnlyWhereTheAgencyMeetsIt)
{
    addKasan(110, 900, 50, 2);   // bound to weekdays
    addKasan(110, 901, 30, 1);   // not bound to weekdays
    addKasan(110, 501);          // no condition
    auto weekdays = std::make_unique<TTaiseiData>();
    weekdays->KikanCD = 10;
    weekdays->TaiseiKbnCD = 50;
    weekdays->TaiseiCD = 2;
    weekdays->TekiyoStart = d(2024, 1, 10);
    // Restricts the facility record to Mondays, numbered as in the patterns. The record has no end
    // date and so runs on from 10 January.
    weekdays->YoubiList.add(QStringLiteral("1"));
    master.FindKikan(10)->TaiseiList.push_back(std::move(weekdays));
    auto plain = std::make_unique<TTaiseiData>();
    plain->KikanCD = 10;
    plain->TaiseiKbnCD = 30;
    plain->TaiseiCD = 1;
    plain->TekiyoStart = d(2024, 1, 1);
    plain->TekiyoEnd = d(2024, 1, 20);
    master.FindKikan(10)->TaiseiList.push_back(std::move(plain));
    addWeekly(110, 10, everyWeek(1), "09:00", "10:00", {"501", "900", "901"});
    addWeekly(110, 10, everyWeek(2), "09:00", "10:00", {"501", "900", "901"});
    addWeekly(110, 99, everyWeek(3), "09:00", "10:00", {"501", "900", "901"});

    expand(d(2024, 1, 1), d(2024, 1, 31));

    // The 8th is before the record for 900 begins. By the 22nd the record for 901 has ended, so
    // 900 stays and 901 goes. An agency the master does not know meets no condition, so of its
    // items only the unconditional 501 is left.
    EXPECT_EQ(lineOn(d(2024, 1, 8)).SanteiKomokuList.strings(), (QStringList{"501", "901"}));
    EXPECT_EQ(lineOn(d(2024, 1, 15)).SanteiKomokuList.strings(), (QStringList{"501", "900", "901"}));
    EXPECT_EQ(lineOn(d(2024, 1, 16)).SanteiKomokuList.strings(), (QStringList{"501", "901"}));  // a Tuesday
    EXPECT_EQ(lineOn(d(2024, 1, 22)).SanteiKomokuList.strings(), (QStringList{"501", "900"}));
    EXPECT_EQ(lineOn(d(2024, 1, 17)).SanteiKomokuList.strings(), (QStringList{"501"}));  // unknown agency
}

// A range across a month's end: each line is checked against the conditions of its own month,
// and the master is left on the last line's month and day.
TEST_F(Expansion, FacilityConditionsFollowTheMonthOfEachLine)
{
    // The start of the item's own record is moved to February. In January no condition is found
    // for 902, which leaves the item on the line; that differs from a condition found and not met,
    // which removes it.
    addKasan(110, 902, 40, 1).TekiyoKaisi = d(2024, 2, 1);  // a condition from February on
    auto system = std::make_unique<TTaiseiData>();
    system->KikanCD = 10;
    system->TaiseiKbnCD = 40;
    system->TaiseiCD = 1;
    system->TekiyoStart = d(2024, 3, 1);  // the agency has it only from March
    master.FindKikan(10)->TaiseiList.push_back(std::move(system));
    addWeekly(110, 10, everyWeek(1), "09:00", "10:00", {"501", "902"});

    expand(d(2024, 1, 22), d(2024, 3, 11));

    for (const auto day : {d(2024, 1, 22), d(2024, 1, 29)})
        EXPECT_EQ(lineOn(day).SanteiKomokuList.strings(), (QStringList{"501", "902"}));  // no condition yet
    for (const auto day : {d(2024, 2, 5), d(2024, 2, 26)})
        EXPECT_EQ(lineOn(day).SanteiKomokuList.strings(), (QStringList{"501"}));  // condition not met
    for (const auto day : {d(2024, 3, 4), d(2024, 3, 11)})
        EXPECT_EQ(lineOn(day).SanteiKomokuList.strings(), (QStringList{"501", "902"}));  // met
    // The expansion moves the master away from the month that expand set, here from January to
    // March. A caller that goes on working with the master has to set its month again.
    EXPECT_EQ(master.TukiDate, monthly.back()->Date);
    EXPECT_EQ(rtl::toMonthKey(master.TukiDate), 202403);
}

TEST_F(Expansion, EmptiesTheMonthlyListFirst)
{
    monthly.push_back(std::make_unique<TTimeData>());
    addWeekly(110, 10, everyWeek(1));
    expand(d(2024, 1, 1), d(2024, 1, 7));
    // The week holds a single Monday, so a size of 1 shows that the line left over from before was
    // removed and not added to.
    ASSERT_EQ(monthly.size(), 1u);
    EXPECT_EQ(monthly.front()->Date, d(2024, 1, 1));
}

// ---- The working state -----------------------------------------------------------------------

TEST_F(Expansion, TheWorkingStateIsGoneAfterTheUnitCalculationThrows)
{
    auto add = std::make_unique<TSeikyuInfo>();
    add->SigenCD = 110;
    add->KikanCD = -1;
    add->SanteiKomokuCD = 777;
    add->SanteiKbn = 3;
    add->TekiyoStart = d(2024, 1, 1);
    add->TekiyoOpen = true;
    recipient.SeikyuInfoList.push_back(std::move(add));
    addWeekly(110, 10, everyWeek(1));
    bool activeWhenThrown = false;
    links.CalcTensu = [&](TRiyosyaInfo&, TMasterInfo&, TTimeData&, TOwnedList<TTokuchiService>&) -> bool {
        // Read while the calculation is running. It proves that the state was active at that
        // point, so the false result after the exception shows that it was cleared and not that it
        // had never been set.
        activeWhenThrown = carecalc::isExpansionActive();
        throw std::runtime_error("unit calculation failed");
    };

    EXPECT_THROW(expand(d(2024, 1, 1), d(2024, 1, 31)), std::runtime_error);
    EXPECT_TRUE(activeWhenThrown);
    EXPECT_FALSE(carecalc::isExpansionActive());
}

TEST_F(Expansion, AnExpansionStartedFromTheMessagePumpLeavesTheRunningOneIntact)
{
    // The outer expansion puts day-8 lines first; a nested one with the opposite order runs
    // from the pump between template lines and must not change the outer order or limits.
    addService(QStringLiteral("116101"), QStringLiteral("01"), 1);
    addKomoku(110, QStringLiteral("6101"), 501);
    addWeekly(110, 10, dayOfMonth(8), "09:00", "10:00");
    TTimeData& mondays = addWeekly(110, 10, everyWeek(1), "09:30", "10:30", {"501"});
    auto service = std::make_unique<TService>();
    service->ServiceCode = QStringLiteral("116101");
    mondays.ServiceList.push_back(std::move(service));
    // The nested run needs a list of its own, because an expansion empties the list it fills and
    // would otherwise wipe the outer run's lines.
    TOwnedList<TTimeData> nestedResult;
    int nestedRuns = 0;
    links.ProcessMessages = [&] {
        // The pump is called repeatedly during the outer run, but the nested expansion is started
        // on the first call only. Its own links carry no pump, so it cannot start another.
        if (nestedRuns++ > 0)
            return;
        TExpansionLinks plain;
        plain.CalcTensu = links.CalcTensu;
        pOpenSyukanToGekkan(weekly, master, recipient, d(2024, 1, 1), d(2024, 1, 31), 0, {1, 3, 2, 4, 5},
                            nestedResult, plain);
    };

    expand(d(2024, 1, 1), d(2024, 1, 31), {3, 1, 2, 4, 5});

    EXPECT_EQ(lineOn(d(2024, 1, 8)).Pattern.PatternKbn, 3);
    // With kind 1 first, the nested run makes all five Mondays and its day-8 line is dropped. The
    // size also proves that the pump was called at all.
    EXPECT_EQ(nestedResult.size(), 5u);  // the nested run made its own Mondays only
    std::vector<bool> kept;
    for (const auto& line : monthly) {
        if (line->Pattern.PatternKbn == 1)
            kept.push_back(line->SanteiKomokuList.contains(u"501"));
    }
    // Mondays 1, 15, 22, 29 (the 8th is the day-8 line): only the first keeps the item.
    EXPECT_EQ(kept, (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(carecalc::isExpansionActive());
}

// ---- Monthly creation -------------------------------------------------------------------------

class MonthlyCreation : public Expansion {
protected:
    // The creation takes off items that have no record valid on the line's day. The items used in
    // the tests are therefore registered here, while 503 is left out on purpose for the test that
    // expects it to go.
    MonthlyCreation()
    {
        addKasan(110, 501);
        addKasan(110, 100);
        addKasan(700, 601);
        addKasan(700, 100);
        // Stands in for storing the month. It notes the dates in the order the lines are handed
        // over, so saved shows the list as it is after all filters; saveResult sets what it
        // reports back.
        save = [this](TOwnedList<TTimeData>& lines) {
            for (const auto& line : lines)
                saved.push_back(rtl::toDayKey(line->Date));
            return saveResult;
        };
    }

    bool create(rtl::TDateTime from, rtl::TDateTime to)
    {
        master.SetTaisyoMonth(from);
        return fCreateGekkanProcess(recipient, master, tankiCount, from, to, {1, 2, 3, 4, 5}, weekly, monthly,
                                    links, save);
    }

    TGekkanSaveFunc save;
    std::vector<int> saved;
    bool saveResult = true;
};

TEST_F(MonthlyCreation, KeepsOnlyThePeriodsLinesAndSavesThem)
{
    addWeekly(700, 30, onceAMonth());              // the 1st, before the period
    addWeekly(110, 10, nthWeekday(3, 1));       // third Monday: 15 January, 19 February
    addWeekly(110, 10, everyWeek(3), "13:00", "14:00");  // Wednesdays
    // The patterns alone would also give 1 January for the per-month line and 19 February for the
    // third Monday. The creation cuts the list down to the period, which leaves 1 February from
    // the first template and 15 January from the second.
    ASSERT_TRUE(create(d(2024, 1, 10), d(2024, 2, 10)));

    EXPECT_EQ(saved, (std::vector<int>{20240110, 20240115, 20240117, 20240124, 20240131, 20240201, 20240207}));
    EXPECT_EQ(days(110), (std::vector<int>{20240110, 20240115, 20240117, 20240124, 20240131, 20240207}));
}

TEST_F(MonthlyCreation, TheSavesResultIsTheResult)
{
    addWeekly(110, 10, everyWeek(1));
    saveResult = false;
    EXPECT_FALSE(create(d(2024, 1, 1), d(2024, 1, 31)));
    // All five Mondays reached the save before it reported failure, so the false result comes from
    // the save and not from an earlier step.
    EXPECT_EQ(saved.size(), 5u);
}

TEST_F(MonthlyCreation, DropsLinesWhoseKindIsNotValidAndItemsNotValidOnTheDay)
{
    addKind(130, "1", d(2000, 1, 1), d(2024, 1, 20));
    addKikan(60, 130);
    // The item ends on the 10th and the kind on the 20th, which separates the two checks: on the
    // 15th the line remains but without its item, and on the 22nd and 29th the line itself is
    // gone.
    addKasan(130, 501).TekiyoSyuryo = d(2024, 1, 10);
    addWeekly(130, 60, everyWeek(1), "09:00", "10:00", {"501"});
    addWeekly(110, 10, everyWeek(2), "09:00", "10:00", {"501", "503"});
    addWeekly(150, 40, everyWeek(3), "09:00", "10:00", {"503"});  // equipment is not checked
    ASSERT_TRUE(create(d(2024, 1, 1), d(2024, 1, 31)));

    EXPECT_EQ(days(130), (std::vector<int>{20240101, 20240108, 20240115}));
    EXPECT_EQ(lineOn(d(2024, 1, 8), 130).SanteiKomokuList.strings(), QStringList{"501"});
    EXPECT_TRUE(lineOn(d(2024, 1, 15), 130).SanteiKomokuList.isEmpty());
    EXPECT_EQ(lineOn(d(2024, 1, 2)).SanteiKomokuList.strings(), QStringList{"501"});
    EXPECT_EQ(lineOn(d(2024, 1, 3), 150).SanteiKomokuList.strings(), QStringList{"503"});
}

TEST_F(MonthlyCreation, PerDiemSettingsMoveTheLinesTheyCoverToTheEnd)
{
    auto setting = std::make_unique<TSeikyuInfo>();
    setting->SigenCD = 110;
    setting->KikanCD = -1;
    setting->SanteiKomokuCD = 3145;
    setting->HiwariHandan = true;
    setting->TekiyoStart = d(2024, 1, 1);
    // Of the Mondays 1, 8, 15, 22 and 29 the setting covers the first two. It names no kinds in
    // its SyuruiList and thus applies to the kind 1 lines as well.
    setting->TekiyoEnd = d(2024, 1, 10);
    recipient.SeikyuInfoList.push_back(std::move(setting));
    auto otherKind = std::make_unique<TSeikyuInfo>();
    otherKind->SigenCD = 700;
    otherKind->KikanCD = 30;
    otherKind->HiwariHandan = true;
    otherKind->SyuruiList.add(QStringLiteral("2"));  // kind 2 only: says nothing of kind 1
    otherKind->TekiyoStart = d(2024, 1, 1);
    otherKind->TekiyoOpen = true;
    recipient.SeikyuInfoList.push_back(std::move(otherKind));
    addWeekly(110, 10, everyWeek(1));
    addWeekly(700, 30, onceAMonth(), "08:00", "09:00");
    addWeekly(320, 20, everyWeek(3), "00:00", "24:00");
    ASSERT_TRUE(create(d(2024, 1, 1), d(2024, 1, 31)));

    // The per-month line and the short stays keep their places; the Mondays the setting covers
    // (1 and 8) follow in their order; the later Mondays, which the setting is for without
    // covering them, are gone.
    EXPECT_EQ(saved, (std::vector<int>{20240101, 20240103, 20240110, 20240117, 20240124, 20240131, 20240101,
                                       20240108}));
    EXPECT_EQ(monthly.back()->SigenCD, 110);
    EXPECT_EQ(monthly.front()->SigenCD, 700);
}

TEST_F(MonthlyCreation, PerDiemSettingsAreNotLookedAtBeforeApril2012)
{
    auto setting = std::make_unique<TSeikyuInfo>();
    setting->SigenCD = 110;
    setting->KikanCD = -1;
    setting->HiwariHandan = true;
    // If the setting were looked at, the Mondays 5, 12 and 19 March would be dropped as not
    // covered and only the 26th kept. All four in date order show that it was passed over.
    setting->TekiyoStart = d(2012, 3, 20);
    setting->TekiyoOpen = true;
    recipient.SeikyuInfoList.push_back(std::move(setting));
    addWeekly(110, 10, everyWeek(1));
    ASSERT_TRUE(create(d(2012, 3, 1), d(2012, 3, 31)));
    EXPECT_EQ(saved, (std::vector<int>{20120305, 20120312, 20120319, 20120326}));
}

TEST_F(MonthlyCreation, TheItem100GoesFromOctober2005)
{
    addWeekly(700, 30, onceAMonth(), "09:00", "10:00", {"100", "601"});
    // One run spans the change, so the date of each line decides. Item 100 has a valid record from
    // the fixture for both months, so its removal in October is not the work of the validity
    // check; it goes from the planned and the performed items alike.
    ASSERT_TRUE(create(d(2005, 9, 1), d(2005, 10, 31)));
    EXPECT_EQ(lineOn(d(2005, 9, 1), 700).SanteiKomokuList.strings(), (QStringList{"100", "601"}));
    EXPECT_EQ(lineOn(d(2005, 9, 1), 700).JisiKomokuList.strings(), (QStringList{"100", "601"}));
    EXPECT_EQ(lineOn(d(2005, 10, 1), 700).SanteiKomokuList.strings(), QStringList{"601"});
    EXPECT_EQ(lineOn(d(2005, 10, 1), 700).JisiKomokuList.strings(), QStringList{"601"});
}

// ---- Range summary ---------------------------------------------------------------------------

class RangeSummary : public ::testing::Test {
protected:
    RangeSummary()
    {
        // One line on 5 January and one on 5 February. March has none, yet a period that reaches
        // into it must still get figures for it.
        for (int i = 0; i < 2; ++i) {
            lines.push_back(std::make_unique<TTimeData>());
            lines.back()->Date = d(2024, 1 + i, 5);
        }
        // Notes the certification number the recipient carries on entry and the month asked for,
        // then reports failure for the chosen month. Both notes are taken first, so a failing
        // month also appears among the loaded ones.
        links.LoadRiyosya = [this](TRiyosyaInfo& recipient, rtl::TDateTime month) {
            loadedSeqNos.push_back(recipient.NinteiSeqNo);
            loadedMonths.push_back(rtl::toDayKey(month));
            return rtl::toMonthKey(month) != failingMonth;
        };
        links.NarrowMaster = [this](TMasterInfo&, rtl::TDateTime) { return true; };
        // The calculation stand-in gives each month figures made from its month number m:
        // home 100m.., short stay 10m.., plan 1000m...
        links.CalcSantei = [this](TRiyosyaInfo&, TMasterInfo&, TSyukeiInfo& summary, TOwnedList<TTimeData>& seen,
                                  rtl::TDateTime month) {
            // Compares addresses: the calculation has to receive the caller's own list, not a
            // copy, so that what it writes on the lines reaches the caller.
            EXPECT_EQ(&seen, &lines);
            int m = 0, y = 0, day = 0;
            rtl::decodeDate(month, y, m, day);
            summary.HSyukei.HoumonGendo = 100 * m + 1;
            summary.HSyukei.GendoNaiTanisu = 100 * m + 2;
            summary.HSyukei.ChokaTanisu = 100 * m + 3;
            summary.HSyukei.SyuruiChoka = 100 * m + 4;
            summary.HSyukei.FutanTanisu = 100 * m + 5;
            summary.HSyukei.FutanGokei = 100 * m + 6;
            summary.HSyukei.ZengakuGokei = 100 * m + 7;
            summary.TSyukei.TankiGendo = 10 * m + 1;
            summary.TSyukei.GendoNaiNissu = 10 * m + 2;
            summary.TSyukei.GendoGaiNissu = 10 * m + 3;
            summary.TSyukei.FutanTanisu = 10 * m + 4;
            summary.TSyukei.FutanGokei = 10 * m + 5;
            summary.TSyukei.ZengakuGokei = 10 * m + 6;
            summary.PSyukei.SoTanisu = 1000 * m + 1;
            summary.PSyukei.FutanTanisu = 1000 * m + 2;
            summary.PSyukei.FutanGokei = 1000 * m + 3;
            return true;
        };
    }

    TMasterInfo master;
    TOwnedList<TTimeData> lines;
    TOwnedList<TMonthSyukei> result;
    TRangeSyukeiLinks links;
    std::vector<int> loadedSeqNos;
    std::vector<int> loadedMonths;
    // Written as yyyymm; 0 matches no month, so loading succeeds by default.
    int failingMonth = 0;
};

TEST_F(RangeSummary, GivesThreeFiguresForEveryMonthOfThePeriod)
{
    result.push_back(std::make_unique<TMonthSyukei>());  // an old entry goes
    ASSERT_TRUE(fGetRangeSyukei(d(2024, 1, 20), d(2024, 3, 3), master, lines, result, links));

    // Months that are only partly in the period count in full: 20 January to 3 March gives three
    // months, each passed as its first day.
    EXPECT_EQ(loadedMonths, (std::vector<int>{20240101, 20240201, 20240301}));
    // The recipient comes to each load with -1, so no month is loaded with a number left over from
    // the month before.
    EXPECT_EQ(loadedSeqNos, (std::vector<int>{-1, -1, -1}));
    for (const auto& line : lines)
        EXPECT_EQ(line->SyukeiTaisyo, 1);
    ASSERT_EQ(result.size(), 9u);
    // Each month adds three entries in the order home, short stay, plan, so February begins at
    // index 3 and March at index 6.
    const TMonthSyukei& home = *result[3];  // February
    EXPECT_EQ(home.TukiDate, d(2024, 2, 1));
    EXPECT_EQ(home.Kind, 1);
    // With m = 2 the home figures are 201 to 207. FutanGaku is the sum of two of them, 206 + 207 =
    // 413, so swapping or missing one of the sources changes the result.
    EXPECT_EQ((std::vector<qint64>{home.Gendo, home.GendoNai, home.Choka, home.SyuruiChoka, home.FutanTanisu,
                                   home.FutanGaku}),
              (std::vector<qint64>{201, 202, 203, 204, 205, 206 + 207}));
    const TMonthSyukei& shortStay = *result[4];
    EXPECT_EQ(shortStay.Kind, 2);
    // Short stay has no figure for SyuruiChoka, which is marked with -1 and not 0, so that it can
    // be told from a real zero.
    EXPECT_EQ((std::vector<qint64>{shortStay.Gendo, shortStay.GendoNai, shortStay.Choka, shortStay.SyuruiChoka,
                                   shortStay.FutanTanisu, shortStay.FutanGaku}),
              (std::vector<qint64>{21, 22, 23, -1, 24, 25 + 26}));
    const TMonthSyukei& plan = *result[5];
    EXPECT_EQ(plan.Kind, 3);
    // The plan entry knows no limit or excess, hence three times -1; its total of units, 2001, is
    // given in GendoNai.
    EXPECT_EQ((std::vector<qint64>{plan.Gendo, plan.GendoNai, plan.Choka, plan.SyuruiChoka, plan.FutanTanisu,
                                   plan.FutanGaku}),
              (std::vector<qint64>{-1, 2001, -1, -1, 2002, 2003}));
    EXPECT_EQ(result[8]->TukiDate, d(2024, 3, 1));
}

TEST_F(RangeSummary, NoLinesGiveFalseAndLeaveTheResult)
{
    lines.clear();
    // An entry from before is put in to show the contrast with a run that has lines: there the
    // result is emptied first, while here the function returns false before touching it or loading
    // a month.
    result.push_back(std::make_unique<TMonthSyukei>());
    EXPECT_FALSE(fGetRangeSyukei(d(2024, 1, 1), d(2024, 1, 31), master, lines, result, links));
    EXPECT_EQ(result.size(), 1u);
    EXPECT_TRUE(loadedMonths.empty());
}

TEST_F(RangeSummary, AFailingMonthEndsTheSummaryWithTheMonthsBeforeIt)
{
    failingMonth = 202402;
    EXPECT_FALSE(fGetRangeSyukei(d(2024, 1, 1), d(2024, 3, 31), master, lines, result, links));
    // March is not loaded once February has failed. The three entries of January stay in the
    // result, so a caller that gets false may still hold figures for part of the period.
    EXPECT_EQ(loadedMonths, (std::vector<int>{20240101, 20240201}));
    EXPECT_EQ(result.size(), 3u);
}

} // namespace
