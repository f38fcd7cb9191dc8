/*
 * Runs single service lines through fCalcTensu and fCalcTensu2 and compares the codes, units and
 * total left on the line with figures worked out by hand. A test first shapes the shared state,
 * which is the master, the recipient and the list for rate-type additions, then calculates, then
 * reads the line back. Tests that add item, service or note rows, or change the order of rows,
 * call narrow() before they calculate; changes to a field of an existing row are used without it.
 * Parameterised suites keep inputs and expected figures together in tables. The plain TEST cases
 * need no master and compare small text helpers with a reference result.
 */
#include "calc/DecimalText.h"
#include "calc/ServiceUnits.h"
#include "calc/SummaryArithmetic.h"
#include "calc/tests/MasterFixture.h"
#include "platform/rtl/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

// Service codes and units of single lines against a hand-made master. The units come from the
// master's care services (the 2024 visit-care, day-service and short-stay units) and the rules
// of composition and pricing worked out by hand.

namespace {

using calctest::addCard;
using calctest::day;
using calctest::makeLine;

// The part of a service that most tests compare. Expected lists are written as aggregates in
// member order, so {"111311", 567, 539, 0} is a code with 567 in Tanni, 539 in Tanni2 and no
// add-on mark. Moving a member would silently change what those lists mean.
struct Code {
    QString code;
    int tanni;
    int tanni2;
    int kasan;

    // Covers all four members, so two lists are equal only if codes, both unit values, the add-on
    // mark and the order agree.
    bool operator==(const Code&) const = default;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Code. A
// failure then reads "111311 567/539 kasan 0" instead of a dump of bytes.
void PrintTo(const Code& code, std::ostream* out)
{
    *out << code.code.toStdString() << " " << code.tanni << "/" << code.tanni2 << " kasan "
         << code.kasan;
}

// Keeps the order of ServiceList, so the expected lists also fix that a base code stands before
// its add-ons.
std::vector<Code> codesOf(const TTimeData& line)
{
    std::vector<Code> codes;
    for (const auto& service : line.ServiceList)
        codes.push_back({service->ServiceCode, service->Tanni, service->Tanni2, service->Kasan});
    return codes;
}

// googletest builds a new object for each test, so a test may change the master, the recipient or
// the list without affecting the next one. The other fixtures derive from this class and add their
// rows in their own constructors, which run after this one.
class ServiceUnits : public ::testing::Test {
protected:
    // Level 4 on a card stands for 要介護２ and 5 for 要介護３. The card covers the whole month, so a test
    // that needs another level clears YokaigoList first; otherwise two cards would cover the same
    // day.
    ServiceUnits()
    {
        riyosya.KyufuRitu = 90;
        // 要介護２ for the whole of June 2024.
        addCard(riyosya, 4, day(2024, 6, 1), day(2024, 6, 30));
    }

    // The return value tells only whether the calculation could be carried out. A line for which
    // no code composes still returns true and carries a placeholder code, so tests check the codes
    // as well. Repeated calls within one test are handed the same tokuchi list.
    bool calc(TTimeData& line) { return fCalcTensu(riyosya, fixture.master(), line, tokuchi); }

    calctest::MasterFixture fixture;
    TRiyosyaInfo riyosya;
    // Rate-type additions of insured lines arrive here instead of among the line's codes; see
    // RateAdditions.
    TOwnedList<TTokuchiService> tokuchi;
};

// ---- Visit care: length, time band, add-on, agency discount

struct VisitCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    // 10 is 身体介護 and 20 the daily-life support; the kind decides which family of codes is
    // composed.
    int kind;
    // 101 charges full units, 301 gives the discount of 95 %.
    int kikan;
    const char* start;
    const char* end;
    // Item numbers set on the line itself, as text; "10" is the first visit.
    QStringList items;
    std::vector<Code> codes;
    // Equals the sum of the second unit value over the expected codes, for example 567 + 200 =
    // 767. For the discounted agency that is 539, not 567.
    int tensu;
};

// Its table feeds two tests, the one just below and the one that calculates a line again, so a new
// row has to hold for both.
class VisitCare : public ServiceUnits, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(VisitCare, ComposesAndPricesTheCodes)
{
    const VisitCase& c = GetParam();
    auto line = makeLine(110, c.kind, c.kikan, day(2024, 6, 3), QString::fromLatin1(c.start),
                         QString::fromLatin1(c.end), c.items);
    // Stops here on failure, since codes and units of a calculation that did not run would only
    // add misleading messages.
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), c.codes);
    EXPECT_EQ(line->Tensu, c.tensu);
}

// These rows also run through the TEST_P further down. googletest joins tests and tables at
// start-up, so their order in the source does not matter.
INSTANTIATE_TEST_SUITE_P(
    Lines, VisitCare,
    ::testing::Values(
        // 60 minutes is the first minute of 60-90: 身体介護３, daytime; the first-visit item
        // adds 114001 after the base code.
        VisitCase{"Body60DaytimeFirstVisit", 10, 101, "09:00", "10:00", {"10"},
                  {{"111311", 567, 567, 0}, {"114001", 200, 200, 1}}, 767},
        // 45 minutes at 05:00 lies in the night band 22:00-06:00.
        VisitCase{"Body45Night", 10, 101, "05:00", "05:45", {}, {{"111231", 581, 581, 0}}, 581},
        // 07:00 lies in the first part of the two-part early and evening band.
        VisitCase{"Body45Early", 10, 101, "07:00", "07:45", {}, {{"111221", 484, 484, 0}}, 484},
        // 30 minutes counts in 30-60 with "from, below" lengths.
        VisitCase{"Body30LowerBound", 10, 101, "09:00", "09:30", {}, {{"111211", 387, 387, 0}}, 387},
        // Daily-life support of 45 minutes and more, without an upper bound.
        VisitCase{"Life60", 20, 101, "09:00", "10:00", {}, {{"112311", 220, 220, 0}}, 220},
        // Agency with a discount of 95 %: 567 × 0.95 = 538.65 gives 539, and the line sums the
        // discounted units.
        VisitCase{"DiscountedAgency", 10, 301, "09:00", "10:00", {}, {{"111311", 567, 539, 0}}, 539}),
    [](const ::testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

// Every member of every code of the line, as text.
QStringList servicesOf(const TTimeData& line)
{
    // Wider than codesOf: it also takes in the name, display class, count and rate, the members a
    // repeated calculation could leave behind unnoticed.
    QStringList services;
    for (const auto& s : line.ServiceList) {
        // The first call fills %1 and %2 together, and each later arg() fills the lowest number
        // still open. The calls must therefore stay in the order of the numbers, or values end up
        // under the wrong label.
        services << QStringLiteral("%1 %2 %3/%4 gendo %5 kasan %6 hyoji %7 taisei %8 kaisu %9 ritu %10")
                        .arg(s->ServiceCode, s->ServiceName)
                        .arg(s->Tanni)
                        .arg(s->Tanni2)
                        .arg(s->GendoGai)
                        .arg(s->Kasan)
                        .arg(s->HyojiKbn)
                        .arg(s->TaiseiKbn)
                        .arg(s->Kaisu)
                        .arg(s->KyufuRitu);
    }
    return services;
}

// A line calculated again after a change has the codes a line calculated once has: nothing of
// the earlier calculation's codes stays.
TEST_P(VisitCare, ACalculationAgainGivesTheCodesOfAFirstOne)
{
    const VisitCase& c = GetParam();
    // The reference: this line is calculated exactly once and never changed afterwards.
    auto fresh = makeLine(110, c.kind, c.kikan, day(2024, 6, 3), QString::fromLatin1(c.start),
                          QString::fromLatin1(c.end), c.items);
    ASSERT_TRUE(calc(*fresh));
    // Before: more codes (a first visit's add-on), others (a night band) or fewer.
    for (const auto& [start, end, items] : {std::tuple{"09:00", "10:00", QStringList{QStringLiteral("10")}},
                                            std::tuple{"05:00", "05:45", QStringList{}},
                                            std::tuple{"09:00", "09:30", QStringList{}}}) {
        // Starts out with other times and items than the case, so that its first calculation
        // leaves codes that do not belong to the final result. For the case 09:00-10:00 with item
        // "10", the first round changes no input and tests only the overwritten members below.
        auto again = makeLine(110, c.kind, c.kikan, day(2024, 6, 3), QString::fromLatin1(start),
                              QString::fromLatin1(end), items);
        ASSERT_TRUE(calc(*again));
        for (const auto& service : again->ServiceList) {
            // Values that differ from what a calculation would write. If a service object were
            // reused with a member left untouched, "stale", "9", "70", 9 or 2 would show up in the
            // comparison.
            service->ServiceName = QStringLiteral("stale");
            service->HyojiKbn = QStringLiteral("9");
            service->KyufuRitu = QStringLiteral("70");
            service->Kaisu = 9;
            service->TaiseiKbn = 2;
        }
        // Never calculated; it only supplies the case's times, already split into hour and minute
        // texts, and its item list.
        auto copy = makeLine(110, c.kind, c.kikan, day(2024, 6, 3), QString::fromLatin1(c.start),
                             QString::fromLatin1(c.end), c.items);
        again->StartHour = copy->StartHour;
        again->StartMin = copy->StartMin;
        again->EndHour = copy->EndHour;
        again->EndMin = copy->EndMin;
        again->SanteiKomokuList = copy->SanteiKomokuList;
        // The second calculation of the same object is the one under test. Its ServiceList still
        // holds the altered services when the call starts.
        ASSERT_TRUE(calc(*again));
        EXPECT_EQ(servicesOf(*again), servicesOf(*fresh)) << start << "-" << end;
        EXPECT_EQ(again->Tensu, fresh->Tensu);
    }
}

TEST_F(ServiceUnits, UpperBoundaryClassMovesTheLengthBoundary)
{
    // Counting "above, up to": 30 minutes falls in 20-30 (身体介護１, not priced in the master).
    fixture.master().FindKikan(101)->IjoMimanKbn = 1;
    // The same line as the case Body30LowerBound, which gives 111211 with 387 units. Only the
    // agency's boundary class differs.
    auto line = makeLine(110, 10, 101, day(2024, 6, 3), "09:00", "09:30");
    ASSERT_TRUE(calc(*line));
    // A composed code without a price in the master stays on the line with 0 units and the
    // calculation still succeeds. This differs from the placeholder, which appears when nothing
    // composes.
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"111111", 0, 0, 0}}));
    EXPECT_EQ(line->Tensu, 0);
}

TEST_F(ServiceUnits, LineAcrossMidnightCountsItsMinutesAndKeepsItsEndHour)
{
    // The end lies before the start, so it counts as the next day: 25 × 60 - 22 × 60 = 180
    // minutes.
    auto line = makeLine(110, 10, 101, day(2024, 6, 3), "22:00", "01:00");
    EXPECT_EQ(fGetLineMinutes(*line), 180);
    ASSERT_TRUE(calc(*line));
    // The 25 used for counting must not be written back; the line keeps the hour text it was
    // given.
    EXPECT_EQ(line->EndHour, QStringLiteral("01"));
    // 180 minutes is beyond every length of 身体介護: no code composes, and the line gets the
    // placeholder of its kind.
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"119998", 0, 0, 0}}));
    EXPECT_EQ(line->ServiceList.front()->ServiceName, QStringLiteral("身体介護"));
    EXPECT_EQ(line->Tensu, 0);
}

// The line's minutes as the end hour normalised to the next day gives them, for the texts a
// line can hold (unreadable parts count as 0).
TEST_F(ServiceUnits, LineMinutesAreWhatTheNormalisedEndHourGives)
{
    struct Case { const char* start; const char* end; int minutes; };
    // An end before the start moves to the next day, so 10:00-09:59 is 2039 - 600 = 1439 minutes.
    // Equal times stay 0 and do not become a full day, while 00:00-24:00 gives 1440. In "xx:10"
    // the hour counts as 0, so up to 01:05 it is 65 - 10 = 55. The blank end reads as midnight and
    // gives 1440 - 480 = 960.
    const Case cases[] = {
        {"09:00", "09:45", 45}, {"22:00", "01:00", 180}, {"10:30", "10:30", 0}, {"23:59", "00:00", 1},
        {"00:00", "24:00", 1440}, {"xx:10", "01:05", 55}, {"10:00", "09:59", 1439}, {"08:00", "  :  ", 960},
    };
    for (const Case& c : cases) {
        auto line = makeLine(110, 10, 101, day(2024, 6, 3), QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        // A second way to the same number through NormalizeEndHour: for 22:00-01:00 it has to give
        // hour 25, hence 1500 - 1320 = 180. Checking against both the table and this value keeps
        // the two functions in step.
        const int byText = (rtl::toIntDef(line->NormalizeEndHour(), 0) * 60 + rtl::toIntDef(line->EndMin, 0))
                           - (rtl::toIntDef(line->StartHour, 0) * 60 + rtl::toIntDef(line->StartMin, 0));
        EXPECT_EQ(fGetLineMinutes(*line), c.minutes) << c.start << "-" << c.end;
        EXPECT_EQ(fGetLineMinutes(*line), byText) << c.start << "-" << c.end;
    }
}

TEST(DecimalText, WritesWhatQStringNumberWrites)
{
    // The minimum is the critical value: its magnitude does not fit in qint64, so a conversion
    // that simply negates negative numbers would overflow there.
    for (const qint64 value : {qint64(0), qint64(7), qint64(-12), qint64(1234567890), qint64(-2147483648LL),
                               std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()})
        EXPECT_EQ(carecalc::DecimalText(value).view(), QString::number(value)) << value;
}

// The short texts read directly give what rtl::toIntDef gives, and every other text goes to it.
TEST(IntegerOfText, ReadsAsToIntDefReads)
{
    // Covers the edges of a direct reading: leading zeros, lengths up to five digits, blanks
    // before, after and inside, signs, hexadecimal prefixes, full-width digits, and the largest
    // int with the number just past it.
    for (const char16_t* text : {u"", u"0", u"7", u"09", u"12", u"00", u"123", u"0930", u"9999", u"12345", u" 12",
                                 u"12 ", u"+1", u"-1", u"-12", u"$1F", u"0x1", u"1a", u"a", u"\uFF11\uFF12", u"  ",
                                 u"1 2", u"2147483647", u"2147483648"}) {
        const QString value = QString::fromUtf16(text);
        // The default -5 equals none of the numbers in the list, so a fallback cannot be mistaken
        // for a value that was read.
        EXPECT_EQ(carecalc::integerOfText(value, -5), rtl::toIntDef(value, -5)) << value.toStdString();
    }
    // Fixed results that do not depend on rtl::toIntDef: a leading zero leaves the number decimal,
    // and an empty text gives the default.
    EXPECT_EQ(carecalc::integerOfText(u"0930", 0), 930);
    EXPECT_EQ(carecalc::integerOfText(u"", 7), 7);
}

// One pass over a name tells what the four name marks tell together, wherever a mark
// stands, next to near misses and to other marks' first characters.
TEST(NamedRateService, IsWhatTheFourNameMarksTellTogether)
{
    // Doubled first characters, as in 上上乗せ分 and 生生活行為向上リハ継続減算, matter for a single pass: after the
    // first character fails to continue a mark, the second must still be able to begin one.
    for (const char16_t* name :
         {u"", u"共生型", u"訪問介護共生型サービス", u"生活援助上乗せ分", u"上乗せ分", u"居宅特定事業所加算Ⅴ",
          u"特定事業所加算Ⅳ", u"特定事業所加算", u"通所リハ生活行為向上リハ継続減算", u"生活行為向上リハ継続",
          u"共生", u"上乗せ", u"生活共上特生型", u"特上共生型", u"身体介護１", u"通所介護Ⅰ１", u"上上乗せ分",
          u"生生活行為向上リハ継続減算"}) {
        const QString text = QString::fromUtf16(name);
        // The reference asks the four separate checks in turn; one hit is enough.
        const bool marked = TMasterInfo::IsKyouseigata(text) || TMasterInfo::IsUwanose(text)
                            || TMasterInfo::IsTokuteiJigyosyoV(text) || TMasterInfo::IsSeikatuKoiGenzan(text);
        EXPECT_EQ(calcsum::isNamedRateService(text), marked) << text.toStdString();
    }
    // The two fixed answers hold whatever the separate checks say. 共生型 counts although 特 and 上
    // stand before it, and Ⅳ in place of Ⅴ is enough to lose the mark.
    EXPECT_TRUE(calcsum::isNamedRateService(u"特上共生型"));
    EXPECT_FALSE(calcsum::isNamedRateService(u"特定事業所加算Ⅳ"));
}

TEST_F(ServiceUnits, KindWithoutUnitsGetsOnlyThePlaceholder)
{
    // The line carries the first-visit item "10", which adds 114001 for kind 10. Here no base code
    // composes and the add-on does not appear either.
    auto line = makeLine(110, 90, 101, day(2024, 6, 3), "09:00", "10:00", {"10"});
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"119998", 0, 0, 0}}));
    EXPECT_EQ(line->Tensu, 0);
}

TEST_F(ServiceUnits, UnknownAgencyFailsAndLeavesTheCodes)
{
    auto line = makeLine(110, 10, 999, day(2024, 6, 3), "09:00", "10:00");
    // Stands in for the result of an earlier calculation: one code and its 567 units.
    line->ServiceList.push_back(std::make_unique<TService>());
    line->ServiceList.back()->ServiceCode = QStringLiteral("111311");
    line->Tensu = 567;
    // After a failure the old codes are still on the line but its units are 0, so a caller has to
    // go by the return value and not by the presence of codes.
    EXPECT_FALSE(calc(*line));
    ASSERT_EQ(line->ServiceList.size(), 1u);
    EXPECT_EQ(line->ServiceList.front()->ServiceCode, QStringLiteral("111311"));
    // The units of a calculation that could not start are none, not those of an earlier one.
    EXPECT_EQ(line->Tensu, 0);
}

TEST_F(ServiceUnits, ResourceWithoutPartialItemsFails)
{
    // Gives resource 600 an agency of its own, so that the failure comes from the missing items
    // and not from an unknown agency as in the test before.
    fixture.addKikan(103, 600);
    auto line = makeLine(600, 10, 103, day(2024, 6, 3), "09:00", "10:00");
    // A leftover total that the failed calculation has to reset to 0.
    line->Tensu = 99;
    EXPECT_FALSE(calc(*line));
    EXPECT_TRUE(line->ServiceList.empty());
    EXPECT_EQ(line->Tensu, 0);
}

// ---- Day service: care level digit and the recipient's calculation settings

std::unique_ptr<TSeikyuInfo> setting(int sigenCD, int kikanCD, int item)
{
    // Applies from 1 April 2024, before the June dates of the lines, and so covers the whole month
    // unless a test moves TekiyoStart. The caller owns the result and hands it to SeikyuInfoList.
    auto info = std::make_unique<TSeikyuInfo>();
    info->SigenCD = sigenCD;
    info->KikanCD = kikanCD;
    info->SanteiKomokuCD = item;
    info->SanteiKbn = 2;
    info->TekiyoStart = day(2024, 4, 1);
    info->TekiyoOpen = true;
    return info;
}

TEST_F(ServiceUnits, DayServiceTakesTheBathingItemFromTheRecipientsSettings)
{
    // Resource 300 and agency 102 match the line below, so item 20 takes part although the line
    // itself names no items.
    riyosya.SeikyuInfoList.push_back(setting(300, 102, 20));
    // 09:00-16:10 is 430 minutes (7 to 8 hours); 要介護２ is the level digit 2.
    auto line = makeLine(300, 10, 102, day(2024, 6, 4), "09:00", "16:10");
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"151521", 777, 777, 0}, {"155301", 40, 40, 1}}));
    EXPECT_EQ(line->Tensu, 817);
    // The setting's item served the composition only.
    EXPECT_TRUE(line->SanteiKomokuList.isEmpty());
}

TEST_F(ServiceUnits, SettingsOfAnotherAgencyOrExcludedItemsAddNothing)
{
    // Agency 999 is not the line's 102, so the setting must not reach it.
    riyosya.SeikyuInfoList.push_back(setting(300, 999, 20));
    auto line = makeLine(300, 10, 102, day(2024, 6, 4), "09:00", "16:10");
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"151521", 777, 777, 0}}));

    // Without this the first setting would stay in the list beside the second.
    riyosya.SeikyuInfoList.clear();
    riyosya.SeikyuInfoList.push_back(setting(300, -1, 20));
    auto excluded = makeLine(300, 10, 102, day(2024, 6, 4), "09:00", "16:10");
    // Item 20 is excluded on the line itself, and that outranks the recipient's setting.
    excluded->JogaiKomoku.add(QStringLiteral("20"));
    ASSERT_TRUE(calc(*excluded));
    EXPECT_EQ(codesOf(*excluded), (std::vector<Code>{{"151521", 777, 777, 0}}));
}

TEST_F(ServiceUnits, OnlyTheLastBaseCodeRemains)
{
    // Links item 99 to the code ending 9999. The row is returned by reference and must be complete
    // before narrow() is called.
    fixture.addKomoku(300, 5, QStringLiteral("9999")).Santei1 = 99;
    fixture.narrow();
    auto line = makeLine(300, 10, 102, day(2024, 6, 4), "09:00", "16:10", {"99"});
    ASSERT_TRUE(calc(*line));
    // The composed 151521 is emitted first; the separate code after it is the one kept
    // (unpriced in this master).
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"159999", 0, 0, 0}}));
}

// ---- Short stay: a change of care level in the month

TEST_F(ServiceUnits, ShortStayFollowsTheCareLevelOfTheDay)
{
    // Removes the card of the base fixture, which covers all of June and would overlap the two
    // below.
    riyosya.YokaigoList.clear();
    addCard(riyosya, 4, day(2024, 6, 1), day(2024, 6, 14));
    addCard(riyosya, 5, day(2024, 6, 15), day(2024, 6, 30));  // 要介護３

    // 10 June falls under the first card. The level digit, fifth in the code, is 2 for 要介護２, and
    // the total is 672 + 184 = 856.
    auto before = makeLine(320, 20, 202, day(2024, 6, 10), "00:00", "00:00", {"30"});
    ASSERT_TRUE(calc(*before));
    EXPECT_EQ(codesOf(*before), (std::vector<Code>{{"212221", 672, 672, 0}, {"219200", 184, 184, 1}}));
    EXPECT_EQ(before->Tensu, 856);

    // The same line ten days later falls under the second card: the digit becomes 3 and the total
    // 745 + 184 = 929. The day of the line decides, not the start or end of the month.
    auto after = makeLine(320, 20, 202, day(2024, 6, 20), "00:00", "00:00", {"30"});
    ASSERT_TRUE(calc(*after));
    EXPECT_EQ(codesOf(*after), (std::vector<Code>{{"212231", 745, 745, 0}, {"219200", 184, 184, 1}}));
    EXPECT_EQ(after->Tensu, 929);
}

TEST_F(ServiceUnits, NonApplicableLevelStopsTheComposition)
{
    riyosya.YokaigoList.clear();
    // Level 1 has no short-stay code here, so the line ends with the placeholder of its kind. That
    // is a result, not a failure: calc still returns true.
    addCard(riyosya, 1, day(2024, 6, 1), day(2024, 6, 30));
    auto line = makeLine(320, 20, 202, day(2024, 6, 10), "00:00", "00:00");
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"219998", 0, 0, 0}}));
}

// ---- Master lists read in another order than the loader's

// The codes of a month's worth of lines of every resource of the fixture.
std::vector<std::vector<Code>> codesOfSampleLines(const TRiyosyaInfo& riyosya, TMasterInfo& master)
{
    // The lines are rebuilt on every call, so two calls with different masters share no calculated
    // state.
    std::vector<std::unique_ptr<TTimeData>> lines;
    lines.push_back(makeLine(110, 10, 101, day(2024, 6, 3), "09:00", "10:00", {"10"}));
    lines.push_back(makeLine(110, 10, 101, day(2024, 6, 3), "05:00", "05:45"));
    lines.push_back(makeLine(110, 20, 301, day(2024, 6, 3), "09:00", "10:00"));
    lines.push_back(makeLine(300, 10, 102, day(2024, 6, 4), "09:00", "16:10", {"20"}));
    lines.push_back(makeLine(320, 20, 202, day(2024, 6, 10), "00:00", "00:00", {"30"}));
    std::vector<std::vector<Code>> codes;
    TOwnedList<TTokuchiService> tokuchi;
    for (const auto& line : lines) {
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(fCalcTensu(riyosya, master, *line, tokuchi));
        codes.push_back(codesOf(*line));
    }
    return codes;
}

// Changes the order of the rows in place: 0 reverses them, another value puts the even positions
// first. Rows 0 1 2 3 4 become 4 3 2 1 0 or 0 2 4 1 3.
template <class Row>
void reorder(TOwnedList<Row>& rows, int how)
{
    if (how == 0) {
        std::reverse(rows.begin(), rows.end());
    } else {
        // Every other row first: each resource's rows end up apart.
        std::stable_partition(rows.begin(), rows.end(),
                              [index = 0](const auto&) mutable { return index++ % 2 == 0; });
    }
}

TEST_F(ServiceUnits, ListsInAnotherOrderComposeAndPriceTheSameCodes)
{
    const std::vector<std::vector<Code>> expected = codesOfSampleLines(riyosya, fixture.master());
    // Fixes one known result, so that the comparison below cannot succeed merely because both
    // sides are empty or wrong in the same way.
    ASSERT_EQ(expected.front(), (std::vector<Code>{{"111311", 567, 567, 0}, {"114001", 200, 200, 1}}));
    for (int how : {0, 1}) {
        SCOPED_TRACE(how == 0 ? "reversed" : "interleaved");
        // A new master for each round, so the second order starts from the loader's order and not
        // from the reversed one.
        calctest::MasterFixture shuffled;
        reorder(shuffled.master().ServiceKomokuList, how);
        reorder(shuffled.master().KaigoServiceList, how);
        // Called after both lists have been reordered, so it works on the new order.
        shuffled.narrow();
        EXPECT_EQ(codesOfSampleLines(riyosya, shuffled.master()), expected);
    }
}

// ---- Pricing by time increments with a note percentage

struct IncrementCase {
    const char* name;
    // Written to the agency's IjoMimanKbn: 0 counts "from, below", 1 counts "above, up to".
    int boundaryClass;
    bool note;
    int tensu;
};

class TimeIncrements : public ServiceUnits, public ::testing::WithParamInterface<IncrementCase> {};

TEST_P(TimeIncrements, PricesTheIncrementsAndTheNote)
{
    const IncrementCase& c = GetParam();
    fixture.master().FindKikan(131)->IjoMimanKbn = c.boundaryClass;
    if (c.note) {
        // Starts at the first row only to have a valid pointer; the loop then moves it to the row
        // of 131111.
        TKaigoService* service = fixture.master().KaigoServiceList.front().get();
        for (const auto& entry : fixture.master().KaigoServiceList) {
            if (entry->ServiceCode() == QStringLiteral("131111"))
                service = entry.get();
        }
        // The text must match the note row built below: "13" from SyuruiCD followed by "0001" from
        // Renban.
        service->TyuKagenList.set(0, QStringLiteral("130001"));
        auto kagen = std::make_unique<TKagen>();
        kagen->SyuruiCD = QStringLiteral("13");
        kagen->Renban = QStringLiteral("0001");
        kagen->TekiyoKaisi = day(2024, 4, 1);
        // With the identifier "03" the 10 is a percentage added to the units and not 10 units: 600
        // becomes 660, not 610.
        kagen->Tanisu = 10;
        kagen->TaniSikibetu = QStringLiteral("03");
        fixture.master().KagenList.push_back(std::move(kagen));
        fixture.narrow();
    }
    // 90 minutes; increments of 30 above 30 minutes at 100 units on a base of 400.
    auto line = makeLine(130, 10, 131, day(2024, 6, 5), "09:00", "10:30");
    ASSERT_TRUE(calc(*line));
    // The note changes the units of the one code and adds no code of its own.
    ASSERT_EQ(line->ServiceList.size(), 1u);
    EXPECT_EQ(line->ServiceList.front()->ServiceCode, QStringLiteral("131111"));
    EXPECT_EQ(line->Tensu, c.tensu);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TimeIncrements,
    ::testing::Values(
        // From-below counting: (90 - 30) / 30 = 2 increments, 400 + 200.
        IncrementCase{"FromBelow", 0, false, 600},
        // Above-up-to counting: the first increment is in the base, 400 + 100.
        IncrementCase{"AboveUpTo", 1, false, 500},
        // A 10 % note: round(110 × 600 / 100) and round(110 × 500 / 100).
        IncrementCase{"FromBelowWithNote", 0, true, 660},
        IncrementCase{"AboveUpToWithNote", 1, true, 550}),
    [](const ::testing::TestParamInfo<IncrementCase>& info) { return std::string(info.param.name); });

// ---- Repetitions per increment

struct RepeatCase {
    const char* name;
    // Selects how the minutes are counted: the old rule counts 91 for 09:00-10:30, the new rule
    // 90.
    bool newTimeRule;
    // Repetitions beyond the base code, so the line holds one service more than this number.
    int copies;
};

class Repetitions : public ServiceUnits, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(Repetitions, CopiesTheBaseCodeOncePerIncrement)
{
    for (const auto& entry : fixture.master().KaigoServiceList) {
        if (entry->ServiceCode() != QStringLiteral("131111"))
            continue;
        // Turns the row of 131111 into one that is repeated per increment: 100 units, steps of 30
        // minutes, starting at 30 and ending at 120. That allows at most (120 - 30) / 30 = 3
        // repetitions.
        entry->TanisuSikibetu = QStringLiteral("06");
        entry->Tanisu = 100;
        entry->KizamiKagen = 30;
        entry->KizamiJyogen = 120;
        entry->KizamiHaba = 30;
    }
    fixture.master().TimeRuleSwitch = GetParam().newTimeRule;
    // Lies before the line's month, June 2024, in both cases, so that the switch alone decides
    // between the rules.
    fixture.master().TimeRuleStartYM = 202404;
    auto line = makeLine(130, 10, 131, day(2024, 6, 5), "09:00", "10:30");
    ASSERT_TRUE(calc(*line));
    const int copies = GetParam().copies;
    ASSERT_EQ(line->ServiceList.size(), static_cast<std::size_t>(copies + 1));
    // Kaisu numbers the services: 0 is the base code itself, the repetitions follow from 1.
    for (int k = 0; k <= copies; ++k) {
        EXPECT_EQ(line->ServiceList[k]->ServiceCode, QStringLiteral("131111"));
        EXPECT_EQ(line->ServiceList[k]->Kaisu, k);
    }
    // Base and repetitions each count 100 units, which gives 400 under the old rule and 300 under
    // the new one.
    EXPECT_EQ(line->Tensu, 100 * (copies + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Repetitions,
    ::testing::Values(
        // Old rule, from-below: 91 minutes counted, (91 - 30) div 30 = 2 and a remainder: 3,
        // within the 3 increments from 30 to 120.
        RepeatCase{"OldRule", false, 3},
        // New rule: (90 - 30) div 30 = 2.
        RepeatCase{"NewRule", true, 2}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// ---- Rate-type additions

class RateAdditions : public ServiceUnits {
protected:
    // Adds two rate-type services to visit care, reached through item 60 (116101) and item 61
    // (118000). The first is read as 5.50 % from the number 550, the second as 15 % from 15 with
    // the identifier "03".
    RateAdditions()
    {
        fixture.addKomoku(110, 9, QStringLiteral("6101")).Santei1 = 60;
        TKaigoService& rate = fixture.addService(110, QStringLiteral("116101"), 550);
        rate.Yobi51 = QStringLiteral("2");
        rate.KizamiTanisu = QStringLiteral("90");
        TKaigoService& area = fixture.addService(110, QStringLiteral("118000"), 15, QStringLiteral("03"));
        area.TokubetuTiikiKasan = QStringLiteral("2");
        fixture.addKomoku(110, 9, QStringLiteral("8000")).Santei1 = 61;
        fixture.narrow();
    }
};

TEST_F(RateAdditions, InsuredLinesHandTheRatesToTheSpecialAdditions)
{
    auto line = makeLine(110, 10, 101, day(2024, 6, 3), "09:00", "10:00", {"60", "61"});
    ASSERT_TRUE(calc(*line));
    // The rates leave no trace on an insured line: neither a code nor units, so the total stays at
    // the base code's 567.
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"111311", 567, 567, 0}}));
    ASSERT_EQ(tokuchi.size(), 2u);
    // 5.50 % from the spare column, in hundredths of a percent.
    EXPECT_EQ(tokuchi[0]->ServiceCD, QStringLiteral("116101"));
    EXPECT_EQ(tokuchi[0]->KikanCD, 101);
    EXPECT_EQ(tokuchi[0]->Ritu, 550);
    EXPECT_EQ(tokuchi[0]->SpareFlag, QStringLiteral("2"));
    EXPECT_EQ(tokuchi[0]->KizamiTanisu, QStringLiteral("90"));
    EXPECT_EQ(tokuchi[0]->Tanisu, 0);
    // 15 % special-area addition.
    EXPECT_EQ(tokuchi[1]->ServiceCD, QStringLiteral("118000"));
    // Both rates share one scale, hundredths of a percent: 15 × 100 = 1500, next to 550 for 5.50
    // %.
    EXPECT_EQ(tokuchi[1]->Ritu, 1500);
    EXPECT_EQ(tokuchi[1]->TanisuSikibetu, QStringLiteral("03"));
    EXPECT_EQ(line->Tensu, 567);
}

TEST_F(RateAdditions, LinesOutsideInsuranceCarryTheRateAsUnits)
{
    auto line = makeLine(110, 10, 101, day(2024, 6, 3), "09:00", "10:00", {"60"});
    // The only relevant difference from the insured line: with this value the rate becomes a code
    // with units and tokuchi stays empty.
    line->HokenTaisyo = 2;
    ASSERT_TRUE(calc(*line));
    EXPECT_TRUE(tokuchi.empty());
    // round(567 × 5.5 / 100) = round(31.185) = 31, then round(90 × 31 / 100) = round(27.9) = 28.
    ASSERT_EQ(line->ServiceList.size(), 2u);
    EXPECT_EQ(line->ServiceList[1]->ServiceCode, QStringLiteral("116101"));
    EXPECT_EQ(line->ServiceList[1]->Tanni, 28);
    EXPECT_EQ(line->ServiceList[1]->Tanni2, 28);
}

// ---- Per-diem items and monthly additions from the settings

class SettingItems : public ServiceUnits {
protected:
    // Item 10 is marked as per-diem in KasanList. Depending on the setting's period, 114140 is
    // reached through 3140 or 114145 through 3145, so the code on the line shows which way was
    // taken.
    SettingItems()
    {
        auto item = std::make_unique<TKasan>();
        item->SigenCD = 110;
        item->SanteiKomokuCD = 10;
        item->JigyosyoCD = -1;
        item->TekiyoKaisi = day(2021, 4, 1);
        item->HiwariUmu = true;
        fixture.master().KasanList.push_back(std::move(item));
        fixture.addKomoku(110, 9, QStringLiteral("4140")).Santei1 = 3140;
        fixture.addKomoku(110, 9, QStringLiteral("4145")).Santei1 = 3145;
        fixture.addService(110, QStringLiteral("114140"), 30);
        fixture.addService(110, QStringLiteral("114145"), 45);
        fixture.narrow();
    }
};

TEST_F(SettingItems, SettingFromMidMonthIsPerDiem)
{
    auto info = setting(110, 101, 10);
    // The setting now begins inside the line's month. That makes it per-diem, with a period from
    // its start to the end of the month.
    info->TekiyoStart = day(2024, 6, 11);
    riyosya.SeikyuInfoList.push_back(std::move(info));
    auto line = makeLine(110, 10, 101, day(2024, 6, 15), "09:00", "10:00");
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"111311", 567, 567, 0}, {"114001", 200, 200, 1},
                                                 {"114140", 30, 30, 1}}));
    EXPECT_EQ(line->HiwariFrom, day(2024, 6, 11));
    EXPECT_EQ(line->HiwariTo, day(2024, 6, 30));
    EXPECT_TRUE(line->SanteiKomokuList.isEmpty());
}

TEST_F(SettingItems, SettingForTheWholeMonthIsNotPerDiem)
{
    riyosya.SeikyuInfoList.push_back(setting(110, 101, 10));
    auto line = makeLine(110, 10, 101, day(2024, 6, 15), "09:00", "10:00");
    // A per-diem date left from before. The calculation must clear it and not merely leave it
    // unset, as the check for 0 below shows.
    line->HiwariFrom = day(2024, 6, 2);
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"111311", 567, 567, 0}, {"114001", 200, 200, 1},
                                                 {"114145", 45, 45, 1}}));
    EXPECT_EQ(line->HiwariFrom, 0);
    EXPECT_EQ(line->HiwariTo, 0);
}

TEST_F(ServiceUnits, SettingThatForbidsMonthlyAdditionsDropsThem)
{
    // Makes the first-visit add-on a monthly addition. The other tests leave the row as it is, and
    // there item 10 does add 114001.
    for (const auto& entry : fixture.master().KaigoServiceList) {
        if (entry->ServiceCode() == QStringLiteral("114001")) {
            entry->SanteiTani = QStringLiteral("03");
            entry->GoseiSikibetuKbn = QStringLiteral("3");
        }
    }
    auto info = setting(110, 101, 10);
    // The same setting names item 10 and forbids monthly additions; the ban wins, and only the
    // base code with its 567 units remains.
    info->TukiKasanFuka = true;
    riyosya.SeikyuInfoList.push_back(std::move(info));
    auto line = makeLine(110, 10, 101, day(2024, 6, 3), "09:00", "10:00");
    ASSERT_TRUE(calc(*line));
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"111311", 567, 567, 0}}));
    EXPECT_EQ(line->Tensu, 567);
}

// ---- Actual values

TEST_F(ServiceUnits, ActualValuesArePricedAndThePlanIsKept)
{
    // Plan and actual values differ on purpose in kind, date, end time and items, so that each
    // value in the result can be traced to its source.
    auto line = makeLine(110, 20, 101, day(2024, 6, 3), "09:00", "10:00");
    line->JisiSyuruiCD = 10;
    line->JisiDate = day(2024, 6, 5);
    line->JisiStartHour = QStringLiteral("09");
    line->JisiStartMin = QStringLiteral("00");
    line->JisiEndHour = QStringLiteral("09");
    line->JisiEndMin = QStringLiteral("45");
    line->JisiKomokuList.add(QStringLiteral("10"));

    // The agency rates the planned times: 60 minutes of 身体介護 with the first visit.
    ASSERT_TRUE(fCalcTensu2(riyosya, fixture.master(), *line));
    // Kind 10 and item "10" come from the actual values, while the 60 minutes come from the plan.
    // The planned kind 20 would have given 112311.
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"111311", 567, 567, 0}, {"114001", 200, 200, 1}}));
    // The actual values are used only during the calculation; afterwards kind, date and items are
    // those of the plan again.
    EXPECT_EQ(line->SyuruiCD, 20);
    EXPECT_EQ(line->Date, day(2024, 6, 3));
    EXPECT_TRUE(line->SanteiKomokuList.isEmpty());

    // The agency rates the actual times: 45 minutes.
    fixture.master().FindKikan(101)->TeikyoJikanHyokaKbn = QStringLiteral("2");
    ASSERT_TRUE(fCalcTensu2(riyosya, fixture.master(), *line));
    // The codes of the first call are replaced, not extended: 45 minutes give 387 units, and with
    // the add-on 587.
    EXPECT_EQ(codesOf(*line), (std::vector<Code>{{"111211", 387, 387, 0}, {"114001", 200, 200, 1}}));
    EXPECT_EQ(line->Tensu, 587);
    // The planned end 10:00 is back, although 09:45 was the end used for pricing.
    EXPECT_EQ(line->EndHour, QStringLiteral("10"));
    EXPECT_EQ(line->EndMin, QStringLiteral("00"));
}

TEST_F(ServiceUnits, ActualValuesWithUnknownAgencyRestoreThePlan)
{
    // The plan carries item "10" while the actual item list stays empty, so a plan that was not
    // put back would show as an empty list.
    auto line = makeLine(110, 20, 999, day(2024, 6, 3), "09:00", "10:00", {"10"});
    line->JisiSyuruiCD = 10;
    line->JisiDate = day(2024, 6, 5);
    // The plan must be restored on the failing path too; otherwise the line would keep kind 10 and
    // 5 June as if they had been planned.
    EXPECT_FALSE(fCalcTensu2(riyosya, fixture.master(), *line));
    EXPECT_EQ(line->SyuruiCD, 20);
    EXPECT_EQ(line->Date, day(2024, 6, 3));
    EXPECT_EQ(line->SanteiKomokuList.strings(), QStringList{QStringLiteral("10")});
}

} // namespace
