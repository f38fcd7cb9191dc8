// The monthly summary worked out by hand: units within and over the benefit limit, the
// cost, benefit and user charge of every line and in total, over-limit units charged in the
// configured priority order across two agencies, short-stay day allowances and the
// other-services charge per office.

#include "calc/MonthlySummary.h"
#include "calc/ShortStayTotals.h"
#include "calc/SummaryArithmetic.h"
#include "calc/VisitAllocation.h"
#include "calc/tests/SummaryTestMaster.h"
#include "framework/business/MasterInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using rtl::encodeDate;

using calctest::june;
using calctest::SummaryMaster;

class MonthlySummary : public ::testing::Test {
protected:
    MonthlySummary()
    {
        recipient.KijyunDate = june(1);
        recipient.YukoKikanHajime = encodeDate(2024, 1, 1);
        auto card = std::make_unique<TYokaigoInfo>();
        card->HomonTusyoGendo = 10000;
        card->TankiGendo = 10;
        recipient.YokaigoList.push_back(std::move(card));
        summary.TeikyoTuki = june(1);
    }

    void setLimit(int units) { recipient.YokaigoList.front()->HomonTusyoGendo = units; }

    // A calculated line with one service code as the unit calculation leaves it.
    TTimeData& addLine(int day, int sigenCD, int kikanCD, const char* code, int units)
    {
        auto line = std::make_unique<TTimeData>();
        line->Date = june(day);
        line->SigenCD = sigenCD;
        line->KikanCD = kikanCD;
        line->SyukeiTaisyo = 1;
        auto service = std::make_unique<TService>();
        service->ServiceCode = QString::fromLatin1(code);
        service->ServiceName = QString::fromLatin1(code);
        service->Tanni = units;
        service->Tanni2 = units;
        line->ServiceList.push_back(std::move(service));
        lines.push_back(std::move(line));
        return *lines.back();
    }

    bool build() { return fGetSyukeiInfo(recipient, lines, masters.master, summary, additions, TSyukeiLinks{}); }

    const THSyukeiMeisai& line(const char* code) const
    {
        for (const auto& l : summary.HSyukei.SyukeiList) {
            if (l->ServiceCD == QLatin1String(code))
                return *l;
        }
        throw std::runtime_error("no summary line");
    }

    SummaryMaster masters;
    TRiyosyaInfo recipient;  // no rate tables: benefit rate 90, co-payment 10
    TOwnedList<TTimeData> lines;
    TOwnedList<TTokuchiService> additions;
    TSyukeiInfo summary;
};

TEST_F(MonthlySummary, WithinTheLimitEveryUnitIsPaidAtTheBenefitRate)
{
    // Agency 10: ten visits of 111111 at 400 units = 4,000 units at 10.90 yen.
    // Agency 20: five visits of 113333 at 300 units = 1,500 units at 10.00 yen.
    for (int day = 1; day <= 10; ++day)
        addLine(day, 110, 10, "111111", 400);
    for (int day = 11; day <= 15; ++day)
        addLine(day, 110, 20, "113333", 300);
    ASSERT_TRUE(build());

    const THSyukei& h = summary.HSyukei;
    ASSERT_EQ(h.MeisaiList.size(), 2u);
    EXPECT_EQ(h.MeisaiList[0]->Kaisu, 10);
    EXPECT_EQ(h.MeisaiList[1]->Kaisu, 5);
    ASSERT_EQ(h.SyukeiList.size(), 2u);
    EXPECT_EQ(h.HoumonGendo, 10000);
    EXPECT_EQ(h.TaisyoTanisu, 5500);
    EXPECT_EQ(h.GendoNaiTanisu, 5500);
    EXPECT_EQ(h.ChokaTanisu, 0);

    // 4,000 x 10.90 = 43,600; benefit 43,600 x 90 % = 39,240; user 4,360.
    const THSyukeiMeisai& a = line("111111");
    EXPECT_EQ(a.SoTanisu, 4000);
    EXPECT_EQ(a.GendoNaiTanisu, 4000);
    EXPECT_EQ(a.ChokaTanisu, 0);
    EXPECT_EQ(a.Tanka, 1090);
    EXPECT_EQ(a.HiyoGaku, 43600);
    EXPECT_EQ(a.KyufuRitu, 90);
    EXPECT_EQ(a.KyufuGaku, 39240);
    EXPECT_EQ(a.FutanGaku, 4360);
    EXPECT_EQ(a.ZengakuFutan, 0);
    // 1,500 x 10.00 = 15,000; benefit 13,500; user 1,500.
    const THSyukeiMeisai& b = line("113333");
    EXPECT_EQ(b.HiyoGaku, 15000);
    EXPECT_EQ(b.KyufuGaku, 13500);
    EXPECT_EQ(b.FutanGaku, 1500);

    EXPECT_EQ(h.HiyoGokei, 58600);
    EXPECT_EQ(h.KyufuGokei, 52740);
    EXPECT_EQ(h.FutanGokei, 5860);
    EXPECT_EQ(h.ZengakuGokei, 0);
    // User-share units: 5,500 - 5,500 x 90 % = 550.
    EXPECT_EQ(h.FutanTanisu, 550);
    EXPECT_EQ(summary.FutanSogaku, 5860);

    // Per-type total of visit care: 5,500 units, no per-type limit, share 5,500 - 4,950.
    const auto total = std::find_if(summary.SyuruiSyukeiList.cbegin(),
                                    summary.SyuruiSyukeiList.cend(),
                                    [](const auto& t) { return t->SigenCD == 110; });
    ASSERT_NE(total, summary.SyuruiSyukeiList.cend());
    EXPECT_EQ((*total)->SoTanisu, 5500);
    EXPECT_EQ((*total)->ChokaTanisu, 0);
    EXPECT_EQ((*total)->FutanTanisu, 550);
    EXPECT_EQ((*total)->SyuruiName, QStringLiteral("訪問介護"));
}

TEST_F(MonthlySummary, TheUsersShareOfTheUnitsWithinTheLimitIsRoundedAsAWhole)
{
    // 4,005 units within the limit at a benefit rate of 90: 4,005 - 4,005 x 90 / 100
    // = 4,005 - 3,604.5 = 400.5, rounded to the even 400. The per-type share truncates its
    // benefit part instead: 4,005 - 3,604 = 401.
    addLine(3, 110, 10, "111111", 4005);
    ASSERT_TRUE(build());
    EXPECT_EQ(summary.HSyukei.GendoNaiTanisu, 4005);
    EXPECT_EQ(summary.HSyukei.FutanTanisu, 400);
    const auto total = std::find_if(summary.SyuruiSyukeiList.cbegin(),
                                    summary.SyuruiSyukeiList.cend(),
                                    [](const auto& t) { return t->SigenCD == 110; });
    ASSERT_NE(total, summary.SyuruiSyukeiList.cend());
    EXPECT_EQ((*total)->FutanTanisu, 401);
}

// The exported summary runs the library's own usage-slip and attachment steps: a module
// that builds a summary itself gets the slip's rows, as the monthly calculation gives them.
TEST_F(MonthlySummary, TheExportedSummaryCarriesTheUsageSlipRows)
{
    for (int day = 1; day <= 3; ++day)
        addLine(day, 110, 10, "111111", 400);
    ASSERT_TRUE(fGetSyukeiInfo(recipient, lines, masters.master, summary, additions));
    ASSERT_FALSE(summary.ServiceList.empty());
    EXPECT_EQ(summary.ServiceList.front()->ServiceCD, QStringLiteral("111111"));
    EXPECT_EQ(summary.ServiceList.front()->KikanCD, 10);
    // 1,200 x 10.90 = 13,080 yen; the user's 10 % is 1,308.
    EXPECT_EQ(summary.HSyukei.FutanGokei, 1308);
    EXPECT_EQ(summary.FutanSogaku, 1308);
}

TEST_F(MonthlySummary, ThousandUnitsAtTenNinetyAreExactlyTenThousandNineHundredYen)
{
    // 1,000 x 10.90 = 10,900 (never 10,899); benefit 9,810; user 1,090.
    addLine(3, 110, 10, "111111", 1000);
    ASSERT_TRUE(build());
    EXPECT_EQ(line("111111").HiyoGaku, 10900);
    EXPECT_EQ(line("111111").KyufuGaku, 9810);
    EXPECT_EQ(line("111111").FutanGaku, 1090);
}

TEST_F(MonthlySummary, LinesOutsideTheMonthOrNotCalculatedAreLeftOut)
{
    addLine(30, 110, 10, "111111", 400);                 // last day: counted
    addLine(1, 110, 10, "111111", 400).Date = encodeDate(2024, 7, 1);  // next month
    addLine(5, 110, 10, "111111", 400).SyukeiTaisyo = 0;  // not calculated
    addLine(6, 110, 10, "111111", 400).SyukeiTaisyo = 3;
    ASSERT_TRUE(build());
    EXPECT_EQ(summary.HSyukei.TaisyoTanisu, 400);
    EXPECT_EQ(line("111111").Kaisu, 1);
}

TEST_F(MonthlySummary, AnEmptyMonthRebuildsAnEmptySummaryAndKeepsTheCarriedDays)
{
    summary.TSyukei.ZenkaiNissu = 4;
    summary.TSyukei.TukiNissu = 9;
    summary.HSyukei.SyukeiList.push_back(std::make_unique<THSyukeiMeisai>());
    summary.SyuruiSyukeiList.push_back(std::make_unique<TSyuruiSyukei>());
    ASSERT_TRUE(build());
    EXPECT_TRUE(summary.HSyukei.SyukeiList.empty());
    EXPECT_TRUE(summary.SyuruiSyukeiList.empty());
    EXPECT_EQ(summary.TSyukei.ZenkaiNissu, 4);
    EXPECT_EQ(summary.TSyukei.RuikeiNissu, 4);
    EXPECT_EQ(summary.TSyukei.TukiNissu, 0);
    EXPECT_EQ(summary.FutanSogaku, 0);
}

TEST_F(MonthlySummary, AMonthlyServiceCountsOnceInTheMonth)
{
    // 114444 is charged per month: four planned days give one count of 1,200 units.
    for (int day : {3, 10, 17, 24})
        addLine(day, 110, 10, "114444", 1200);
    ASSERT_TRUE(build());
    ASSERT_EQ(summary.HSyukei.MeisaiList.size(), 1u);
    EXPECT_EQ(summary.HSyukei.MeisaiList.front()->Kaisu, 1);
    EXPECT_EQ(line("114444").SoTanisu, 1200);
    // 1,200 x 10.90 = 13,080; benefit 11,772; user 1,308.
    EXPECT_EQ(line("114444").HiyoGaku, 13080);
    EXPECT_EQ(summary.FutanSogaku, 1308);
}

TEST_F(MonthlySummary, UnitsOverAPerTypeLimitAreCutBeforeTheBenefitLimit)
{
    // The board limits visit care to 4,500 units; the month has 4,700 (agency 10: 4,000 at
    // 10.90 yen; agency 20: 300 + 400 at 10.00 yen); the benefit limit of 10,000 is not
    // reached. By line order agency 10 carries the 200 units over the type's limit.
    auto limit = std::make_unique<TSyuruiGendo>();
    limit->SigenCD = 110;
    limit->SikyuGendo = 4500;
    recipient.YokaigoList.front()->SyuruiGendoList.push_back(std::move(limit));
    for (int day = 1; day <= 10; ++day)
        addLine(day, 110, 10, "111111", 400);
    addLine(2, 110, 20, "113333", 300);
    addLine(3, 110, 20, "112222", 400);
    ASSERT_TRUE(build());

    const auto total = std::find_if(summary.SyuruiSyukeiList.cbegin(),
                                    summary.SyuruiSyukeiList.cend(),
                                    [](const auto& t) { return t->SigenCD == 110; });
    ASSERT_NE(total, summary.SyuruiSyukeiList.cend());
    EXPECT_EQ((*total)->Gendo, 4500);
    EXPECT_EQ((*total)->SoTanisu, 4700);
    EXPECT_EQ((*total)->ChokaTanisu, 200);
    // 4,500 - 4,500 x 90 % = 450.
    EXPECT_EQ((*total)->FutanTanisu, 450);

    const THSyukei& h = summary.HSyukei;
    EXPECT_EQ(h.TaisyoTanisu, 4700);
    EXPECT_EQ(h.SyuruiChoka, 200);
    EXPECT_EQ(h.SyuruiGoTanisu, 4500);
    EXPECT_EQ(h.GendoNaiTanisu, 4500);
    EXPECT_EQ(h.ChokaTanisu, 0);
    EXPECT_EQ(h.ChokaGokei, 200);

    // 111111: 200 cut, 3,800 left within: 3,800 x 10.90 = 41,420; benefit 37,278;
    // user 4,142; full charge 200 x 10.90 = 2,180.
    const THSyukeiMeisai& a = line("111111");
    EXPECT_EQ(a.SyuruiChokaTanisu, 200);
    EXPECT_EQ(a.HaibunTanisu, 3800);
    EXPECT_EQ(a.GendoNaiTanisu, 3800);
    EXPECT_EQ(a.ChokaTanisu, 0);
    EXPECT_EQ(a.HiyoGaku, 41420);
    EXPECT_EQ(a.KyufuGaku, 37278);
    EXPECT_EQ(a.FutanGaku, 4142);
    EXPECT_EQ(a.ZengakuFutan, 2180);
    // Agency 20 keeps its 700 units within: users 300 + 400.
    EXPECT_EQ(line("113333").SyuruiChokaTanisu, 0);
    EXPECT_EQ(line("112222").GendoNaiTanisu, 400);
    EXPECT_EQ(h.FutanGokei, 4142 + 300 + 400);
    EXPECT_EQ(h.ZengakuGokei, 2180);
    EXPECT_EQ(summary.FutanSogaku, 4842 + 2180);
}

// ---- Over the benefit limit: priority order across two agencies ------------------------

// The month: agency 20 (10.00 yen, other office) has one visit of 113333 at 300 units and
// one of 112222 at 400 units; agency 10 (10.90 yen, own office) ten visits of 111111 at
// 400 units. 300 + 400 + 4,000 = 4,700 units against a limit of 4,200: 500 units over.
struct PriorityCase {
    const char* name;
    int chokaYusen;
    std::vector<int> loadedPriorities;  // the recipient's own list, agencies in order
    // Expected per line: over-limit units, within-limit units, cost, benefit, user charge,
    // full charge.
    int over113333, within113333;
    qint64 cost113333, benefit113333, user113333, full113333;
    int over112222, within112222;
    qint64 cost112222, benefit112222, user112222, full112222;
    int over111111, within111111;
    qint64 cost111111, benefit111111, user111111, full111111;
    qint64 futanGokei, zengakuGokei;
};

void PrintTo(const PriorityCase& c, std::ostream* os)
{
    *os << c.name;
}

class OverTheLimit : public MonthlySummary, public ::testing::WithParamInterface<PriorityCase> {
};

TEST_P(OverTheLimit, ExcessUnitsAreChargedToTheFirstAgencyInPriority)
{
    const PriorityCase& c = GetParam();
    masters.master.ChokaYusen = c.chokaYusen;
    for (int kikan : c.loadedPriorities) {
        auto yusen = std::make_unique<TYusen>();
        yusen->KikanCD = kikan;
        yusen->Juni = static_cast<int>(summary.YusenList.size()) + 1;
        summary.YusenList.push_back(std::move(yusen));
    }
    setLimit(4200);
    addLine(2, 110, 20, "113333", 300);
    addLine(3, 110, 20, "112222", 400);
    for (int day = 1; day <= 10; ++day)
        addLine(day, 110, 10, "111111", 400);
    ASSERT_TRUE(build());

    const THSyukei& h = summary.HSyukei;
    EXPECT_EQ(h.TaisyoTanisu, 4700);
    EXPECT_EQ(h.GendoNaiTanisu, 4200);
    EXPECT_EQ(h.ChokaTanisu, 500);
    EXPECT_EQ(h.ChokaGokei, 500);
    // 4,200 - 4,200 x 90 % = 420 user-share units.
    EXPECT_EQ(h.FutanTanisu, 420);

    const auto check = [&](const char* code, int over, int within, qint64 cost, qint64 benefit,
                           qint64 user, qint64 full) {
        SCOPED_TRACE(code);
        const THSyukeiMeisai& l = line(code);
        EXPECT_EQ(l.ChokaTanisu, over);
        EXPECT_EQ(l.GendoNaiTanisu, within);
        EXPECT_EQ(l.HiyoGaku, cost);
        EXPECT_EQ(l.KyufuGaku, benefit);
        EXPECT_EQ(l.FutanGaku, user);
        EXPECT_EQ(l.ZengakuFutan, full);
    };
    check("113333", c.over113333, c.within113333, c.cost113333, c.benefit113333, c.user113333,
          c.full113333);
    check("112222", c.over112222, c.within112222, c.cost112222, c.benefit112222, c.user112222,
          c.full112222);
    check("111111", c.over111111, c.within111111, c.cost111111, c.benefit111111, c.user111111,
          c.full111111);
    EXPECT_EQ(h.FutanGokei, c.futanGokei);
    EXPECT_EQ(h.ZengakuGokei, c.zengakuGokei);
    EXPECT_EQ(summary.FutanSogaku, c.futanGokei + c.zengakuGokei);
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, OverTheLimit,
    ::testing::Values(
        // By the order of the lines: agency 10 comes first and carries all 500 units.
        //   111111: 3,500 within x 10.90 = 38,150; benefit 34,335; user 3,815;
        //           full 500 x 10.90 = 5,450.
        //   113333: 300 x 10.00 = 3,000 / 2,700 / 300.  112222: 4,000 / 3,600 / 400.
        //   user 3,815 + 300 + 400 = 4,515; full 5,450.
        PriorityCase{"ByLineOrder", 1, {},
                     0, 300, 3000, 2700, 300, 0,
                     0, 400, 4000, 3600, 400, 0,
                     500, 3500, 38150, 34335, 3815, 5450,
                     4515, 5450},
        // By unit price: agency 20 (10.00) before agency 10 (10.90). Within agency 20 the
        // higher code comes first: 113333 is wholly over (300), 112222 takes the other 200.
        //   113333: full 300 x 10.00 = 3,000.
        //   112222: 200 within = 2,000 / 1,800 / 200; full 200 x 10.00 = 2,000.
        //   111111: 4,000 x 10.90 = 43,600 / 39,240 / 4,360.
        //   user 200 + 4,360 = 4,560; full 3,000 + 2,000 = 5,000.
        PriorityCase{"ByUnitPrice", 2, {},
                     300, 0, 0, 0, 0, 3000,
                     200, 200, 2000, 1800, 200, 2000,
                     0, 4000, 43600, 39240, 4360, 0,
                     4560, 5000},
        // By own-or-other class: agency 10 (class 1) before agency 20 (class 2): as by
        // line order.
        PriorityCase{"ByOwnOrOtherOffice", 3, {},
                     0, 300, 3000, 2700, 300, 0,
                     0, 400, 4000, 3600, 400, 0,
                     500, 3500, 38150, 34335, 3815, 5450,
                     4515, 5450},
        // The recipient's own list names agency 20 only; agency 10 is appended after it,
        // so agency 20 carries the excess as with the unit-price order.
        PriorityCase{"LoadedListCompleted", 1, {20},
                     300, 0, 0, 0, 0, 3000,
                     200, 200, 2000, 1800, 200, 2000,
                     0, 4000, 43600, 39240, 4360, 0,
                     4560, 5000}),
    [](const ::testing::TestParamInfo<PriorityCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(MonthlySummary, TheLoadedPriorityListIsCompletedWithTheMissingAgencies)
{
    auto yusen = std::make_unique<TYusen>();
    yusen->KikanCD = 20;
    yusen->Juni = 1;
    summary.YusenList.push_back(std::move(yusen));
    addLine(2, 110, 20, "113333", 300);
    addLine(3, 110, 10, "111111", 400);
    ASSERT_TRUE(build());
    ASSERT_EQ(summary.YusenList.size(), 2u);
    EXPECT_EQ(summary.YusenList[1]->KikanCD, 10);
    EXPECT_EQ(summary.YusenList[1]->Juni, 2);
    EXPECT_TRUE(summary.YusenList[1]->SentakuFlag);
    EXPECT_EQ(summary.YusenList[1]->JigyosyoName, QStringLiteral("agency 10"));
}

// ---- Short stay ---------------------------------------------------------------------------

struct ShortStayCase {
    const char* name;
    int zenkai;                        // days used before the month; allowance 10
    std::vector<const char*> kyufuKbn;  // the benefit class of each of the three days before
    std::vector<const char*> expected;  // ... and after
    int within, beyond;
};

void PrintTo(const ShortStayCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShortStay : public MonthlySummary, public ::testing::WithParamInterface<ShortStayCase> {
};

TEST_P(ShortStay, DaysBeyondTheAllowanceAreChargedInFull)
{
    const ShortStayCase& c = GetParam();
    summary.TSyukei.ZenkaiNissu = c.zenkai;
    for (int day = 0; day < 3; ++day)
        addLine(20 + day, 320, 30, "211111", 800).KyufuKbn = QString::fromLatin1(c.kyufuKbn[day]);
    ASSERT_TRUE(build());

    for (int day = 0; day < 3; ++day)
        EXPECT_EQ(lines[day]->KyufuKbn, QString::fromLatin1(c.expected[day])) << "day " << day;
    const TTSyukei& t = summary.TSyukei;
    EXPECT_EQ(t.TankiGendo, 10);
    EXPECT_EQ(t.ZenkaiNissu, c.zenkai);
    EXPECT_EQ(t.TukiNissu, 3);
    EXPECT_EQ(t.RuikeiNissu, c.zenkai + 3);
    EXPECT_EQ(t.GendoNaiNissu, c.within);
    EXPECT_EQ(t.GendoGaiNissu, c.beyond);
    ASSERT_EQ(t.MeisaiList.size(), 1u);
    const TTSyukeiMeisai& d = *t.MeisaiList.front();
    EXPECT_EQ(d.GendoNaiNissu, c.within);
    EXPECT_EQ(d.GendoGaiNissu, c.beyond);
    // Units per day 800 at 10.72 yen.
    const qint64 within = c.within * 800;
    const qint64 beyond = c.beyond * 800;
    EXPECT_EQ(d.Tanka, 1072);
    EXPECT_EQ(d.GendoNaiTanisu, within);
    EXPECT_EQ(d.ChokaTanisu, beyond);
    const qint64 cost = within * 1072 / 100;
    const qint64 benefit = cost * 90 / 100;
    EXPECT_EQ(d.HiyoGaku, cost);
    EXPECT_EQ(d.KyufuGaku, benefit);
    EXPECT_EQ(d.FutanGaku, cost - benefit);
    EXPECT_EQ(d.ZengakuFutan, beyond * 1072 / 100);
    EXPECT_EQ(t.FutanGokei, cost - benefit);
    EXPECT_EQ(t.ZengakuGokei, beyond * 1072 / 100);
    EXPECT_EQ(summary.FutanSogaku, cost - benefit + beyond * 1072 / 100);
    // The short-stay type counts days.
    const auto total = std::find_if(summary.SyuruiSyukeiList.cbegin(),
                                    summary.SyuruiSyukeiList.cend(),
                                    [](const auto& s) { return s->SigenCD == 320; });
    ASSERT_NE(total, summary.SyuruiSyukeiList.cend());
    EXPECT_EQ((*total)->SoTanisu, 3);
    EXPECT_EQ((*total)->ChokaTanisu, c.beyond);
    // Short stays take no part in the benefit limit of home services.
    EXPECT_EQ(summary.HSyukei.TaisyoTanisu, 0);
}

// Worked amounts:
//   two days within: 1,600 units x 10.72 = 17,152 yen; benefit 15,436 (15,436.8 truncated);
//   user 1,716; one day beyond: 800 x 10.72 = 8,576 in full; the recipient pays 10,292.
INSTANTIATE_TEST_SUITE_P(
    Allowance, ShortStay,
    ::testing::Values(
        ShortStayCase{"TwoDaysLeft", 8, {"", "", ""}, {"0", "0", "2"}, 2, 1},
        ShortStayCase{"AllowanceUsedUp", 10, {"", "", ""}, {"2", "2", "2"}, 0, 3},
        ShortStayCase{"GivenClassIsKept", 8, {"1", "", ""}, {"1", "0", "0"}, 3, 0},
        ShortStayCase{"NothingUsedBefore", 0, {"", "", ""}, {"0", "0", "0"}, 3, 0}),
    [](const ::testing::TestParamInfo<ShortStayCase>& info) {
        return std::string(info.param.name);
    });

// ---- Other services -------------------------------------------------------------------------

TEST(OtherServices, TheChargeIsWorkedOutOncePerOfficeAndResource)
{
    SummaryMaster masters;
    TPSyukei other;
    TOwnedList<TSyuruiSyukei> totals;
    const auto add = [&](int kikan, int sigen, const char* office, int units) {
        auto d = std::make_unique<TPSyukeiMeisai>();
        d->KikanCD = kikan;
        d->SigenCD = sigen;
        d->JigyosyoNo = QString::fromLatin1(office);
        d->Tanisu = units;
        d->SoTanisu = units;
        other.MeisaiList.push_back(std::move(d));
    };
    // Agency 40 at 10.90 yen: 1,001 and 1,002 units. Per office and resource:
    //   2,003 x 10.90 = 21,832 (21,832.7 truncated); benefit 90 % = 19,648 (19,648.8);
    //   user 2,184. (Costed per detail it would be 10,910 + 10,921 = 21,831.)
    add(40, 600, "1370000001", 1001);
    add(40, 600, "1370000001", 1002);
    // Agency 20 at 10.00 yen, another office: 1,000 and 2,000 units: 30,000; user 3,000.
    add(20, 110, "1370000002", 1000);
    add(20, 110, "1370000002", 2000);
    ASSERT_TRUE(fPSyukeiSyukei(other, masters.master, totals, 10));

    EXPECT_EQ(other.SoTanisu, 5003);
    // 5,003 - round(5,003 x 90 %) = 5,003 - 4,503 (4,502.7) = 500.
    EXPECT_EQ(other.FutanTanisu, 500);
    EXPECT_EQ(other.FutanGokei, 2184 + 3000);
    EXPECT_EQ(other.MeisaiList[0]->HiyoGaku, 10910);
    EXPECT_EQ(other.MeisaiList[1]->HiyoGaku, 10921);
    // 1,001 - round(900.9) = 100; 1,002 - round(901.8) = 100.
    EXPECT_EQ(other.MeisaiList[0]->FutanTanisu, 100);
    EXPECT_EQ(other.MeisaiList[1]->FutanTanisu, 100);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0]->SigenCD, 600);
    EXPECT_EQ(totals[0]->SoTanisu, 2003);
    EXPECT_EQ(totals[1]->SigenCD, 110);
    EXPECT_EQ(totals[1]->SoTanisu, 3000);
}

TEST_F(MonthlySummary, CarePlanningGoesToTheOtherServicesOutsideTheLimit)
{
    setLimit(300);
    addLine(1, 600, 40, "431111", 1000);
    addLine(2, 110, 10, "111111", 200);
    ASSERT_TRUE(build());
    // 1,000 x 10.90 = 10,900; benefit 9,810; the recipient pays 1,090 of it.
    ASSERT_EQ(summary.PSyukei.MeisaiList.size(), 1u);
    EXPECT_EQ(summary.PSyukei.FutanGokei, 1090);
    EXPECT_EQ(summary.HSyukei.TaisyoTanisu, 200);
    EXPECT_EQ(summary.HSyukei.ChokaTanisu, 0);
    // Home services: 200 x 10.90 = 2,180; user 218.
    EXPECT_EQ(summary.FutanSogaku, 1090 + 218);
}

// ---- Exact rounding ---------------------------------------------------------------------

TEST(SummaryArithmetic, RatesRoundHalfAwayFromZeroAndYenTruncate)
{
    // 155 units at 10 % = 15.5: 16 rounded away from zero, 16 to even, 15 truncated.
    EXPECT_EQ(calcsum::divRoundHalfAway(155 * 10, 100), 16);
    EXPECT_EQ(calcsum::divRoundHalfAway(-155 * 10, 100), -16);
    EXPECT_EQ(calcsum::divRoundHalfEven(155 * 10, 100), 16);
    EXPECT_EQ(calcsum::divRoundHalfEven(145 * 10, 100), 14);
    EXPECT_EQ(calcsum::divRoundHalfEven(-145 * 10, 100), -14);
    EXPECT_EQ(calcsum::divRoundHalfEven(1451, 100), 15);
    EXPECT_EQ(calcsum::percentTruncated(155, 10), 15);
    // A cost of 1,234 yen at 90 %: benefit 1,110 (1,110.6 truncated), user 124.
    EXPECT_EQ(calcsum::percentTruncated(1234, 90), 1110);
    // 1,000 units at 10.90 yen.
    EXPECT_EQ(calcsum::yenOf(1000, 1090), 10900);
    EXPECT_EQ(calcsum::yenOf(999, 1090), 10889);  // 10,889.1
    EXPECT_EQ(calcsum::yenOf(-999, 1090), -10889);
}

// ---- Rate-based additions and special entries ------------------------------------------

TEST_F(MonthlySummary, LinesOfResourcesOutsideTheBenefitAreLeftOut)
{
    auto sigen = std::make_unique<TSigen>();
    sigen->SigenCD = 730;
    sigen->HokenKyufuKbn = QStringLiteral("8");
    sigen->ServiceKbnCD = 1;
    masters.master.SigenList.push_back(std::move(sigen));
    masters.master.SetTaisyoMonth(june(1));
    addLine(3, 730, 10, "111111", 400);
    addLine(4, 730, 10, "111111", 400);
    ASSERT_TRUE(build());
    EXPECT_TRUE(summary.HSyukei.MeisaiList.empty());
    EXPECT_TRUE(summary.HSyukei.SyukeiList.empty());
    EXPECT_TRUE(summary.TSyukei.MeisaiList.empty());
    EXPECT_TRUE(summary.PSyukei.MeisaiList.empty());
    EXPECT_EQ(summary.HSyukei.HoumonGendo, 0);  // not even the limits are read
    EXPECT_EQ(summary.FutanSogaku, 0);
}

TEST_F(MonthlySummary, ADailyProratedServiceCountsThePeriodLessItsExceptionDays)
{
    // 115555 is prorated by day: the period 1-10 June holds two exception days (3rd, 4th),
    // so one line counts 8 days of 30 units: 240 units, 240 x 10.90 = 2,616 yen.
    masters.master.KaigoServiceList.push_back([] {
        auto s = std::make_unique<TKaigoService>();
        s->SigenCD = 110;
        s->ServiceSyuruiCD = QStringLiteral("11");
        s->ServiceKomokuCD = QStringLiteral("5555");
        s->TekiyoStart = encodeDate(2000, 4, 1);
        s->Tanisu = 30;
        s->Yobi18 = QStringLiteral("2");
        return s;
    }());
    std::sort(masters.master.KaigoServiceList.begin(), masters.master.KaigoServiceList.end(),
              [](const auto& a, const auto& b) {
                  return KaigoServiceKey(a->SigenCD, a->ServiceCode())
                         < KaigoServiceKey(b->SigenCD, b->ServiceCode());
              });
    masters.master.SetTaisyoMonth(june(1));
    recipient.ReigaiHiwari[3] = QStringLiteral("1");
    recipient.ReigaiHiwari[4] = QStringLiteral("1");
    for (int day : {1, 5}) {
        TTimeData& l = addLine(day, 110, 10, "115555", 30);
        l.HiwariFrom = june(1);
        l.HiwariTo = june(10);
    }
    ASSERT_TRUE(build());
    ASSERT_EQ(summary.HSyukei.MeisaiList.size(), 1u);
    EXPECT_EQ(summary.HSyukei.MeisaiList.front()->Kaisu, 8);  // a second line adds none
    EXPECT_EQ(line("115555").SoTanisu, 240);
    EXPECT_EQ(line("115555").HiyoGaku, 2616);
}

struct AdditionCase {
    const char* name;
    int limit;
    // Expected: the addition's over units, the home user charge and full charge.
    int over;
    qint64 futanGokei, zengakuGokei;
};

void PrintTo(const AdditionCase& c, std::ostream* os)
{
    *os << c.name;
}

class RateAddition : public MonthlySummary, public ::testing::WithParamInterface<AdditionCase> {
};

TEST_P(RateAddition, AnAreaAdditionIsARateOfTheOfficesUnits)
{
    // Ten visits of 400 units at agency 10 and a 15 % area addition 118000: 4,000 x 15 %
    // = 600 units, outside the limit, at 10.90 yen = 6,540 yen.
    const AdditionCase& c = GetParam();
    setLimit(c.limit);
    for (int day = 1; day <= 10; ++day)
        addLine(day, 110, 10, "111111", 400);
    auto addition = std::make_unique<TTokuchiService>();
    addition->KikanCD = 10;
    addition->ServiceCD = QStringLiteral("118000");
    addition->ServiceName = QStringLiteral("area addition");
    addition->Ritu = 1500;
    additions.push_back(std::move(addition));
    ASSERT_TRUE(build());

    const THSyukeiMeisai& added = line("118000");
    EXPECT_EQ(added.GendoFlag, 1);
    EXPECT_EQ(added.SoTanisu, 600);
    EXPECT_EQ(added.ChokaTanisu, c.over);
    EXPECT_EQ(added.KikanCD, 10);
    EXPECT_EQ(added.JigyosyoNo, QStringLiteral("1370000001"));
    EXPECT_EQ(added.ServiceName, QStringLiteral("area addition"));
    EXPECT_EQ(added.Tanka, 1090);
    EXPECT_EQ(summary.HSyukei.FutanGokei, c.futanGokei);
    EXPECT_EQ(summary.HSyukei.ZengakuGokei, c.zengakuGokei);
    EXPECT_EQ(summary.FutanSogaku, c.futanGokei + c.zengakuGokei);
}

INSTANTIATE_TEST_SUITE_P(
    Office, RateAddition,
    ::testing::Values(
        // Within the limit: visits 43,600 / user 4,360; addition 6,540, benefit 5,886,
        // user 654.
        AdditionCase{"OfficeWithinTheLimit", 10000, 0, 4360 + 654, 0},
        // A limit of 0 leaves the office no units within: the visits are charged in full
        // (4,000 x 10.90 = 43,600) and so is the addition (6,540).
        AdditionCase{"OfficeWhollyOverTheLimit", 0, 600, 0, 43600 + 6540}),
    [](const ::testing::TestParamInfo<AdditionCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(MonthlySummary, AnAreaAdditionCountsTheUnitsOfAShareCodeOfTheOffice)
{
    // 116200 (特定事業所加算Ⅴ, 3 %, composite) takes its units from the office's visits:
    // round(3 x 4,000 / 100) = 120 units. Such a code is no line excluded from the area
    // addition, so the 15 % addition 118000 is a rate of both lines: round(4,120 x 15 %)
    // = 618 units (618.0), at 10.90 yen 6,736 yen (6,736.2 truncated), benefit 90 % 6,062
    // (6,062.4 truncated), user 674.
    masters.master.KaigoServiceList.push_back([] {
        auto s = std::make_unique<TKaigoService>();
        s->SigenCD = 110;
        s->ServiceSyuruiCD = QStringLiteral("11");
        s->ServiceKomokuCD = QStringLiteral("6200");
        s->TekiyoStart = encodeDate(2000, 4, 1);
        s->Tanisu = 3;
        s->GoseiSikibetuKbn = QStringLiteral("3");
        s->ServiceRyakusyo = QStringLiteral("訪問介護特定事業所加算Ⅴ");
        return s;
    }());
    // The area addition itself, a rate-type service: its line keeps the amounts it was given.
    masters.master.KaigoServiceList.push_back([] {
        auto s = std::make_unique<TKaigoService>();
        s->SigenCD = 110;
        s->ServiceSyuruiCD = QStringLiteral("11");
        s->ServiceKomokuCD = QStringLiteral("8000");
        s->TekiyoStart = encodeDate(2000, 4, 1);
        s->Tanisu = 15;
        s->TanisuSikibetu = QStringLiteral("03");
        s->TokubetuTiikiKasan = QStringLiteral("2");
        s->ServiceRyakusyo = QStringLiteral("特別地域訪問介護加算");
        return s;
    }());
    std::sort(masters.master.KaigoServiceList.begin(), masters.master.KaigoServiceList.end(),
              [](const auto& a, const auto& b) {
                  return KaigoServiceKey(a->SigenCD, a->ServiceCode())
                         < KaigoServiceKey(b->SigenCD, b->ServiceCode());
              });
    masters.master.SetTaisyoMonth(june(1));
    for (int day = 1; day <= 10; ++day)
        addLine(day, 110, 10, "111111", 400);
    auto share = std::make_unique<TService>();
    share->ServiceCode = QStringLiteral("116200");
    share->ServiceName = QStringLiteral("訪問介護特定事業所加算Ⅴ");
    share->Kasan = 1;
    lines.front()->ServiceList.push_back(std::move(share));
    auto addition = std::make_unique<TTokuchiService>();
    addition->KikanCD = 10;
    addition->ServiceCD = QStringLiteral("118000");
    addition->ServiceName = QStringLiteral("area addition");
    addition->Ritu = 1500;
    additions.push_back(std::move(addition));
    ASSERT_TRUE(build());

    EXPECT_EQ(line("116200").SoTanisu, 120);
    // 120 x 10.90 = 1,308 yen; benefit 1,177 (1,177.2); user 131.
    EXPECT_EQ(line("116200").FutanGaku, 131);
    const THSyukeiMeisai& added = line("118000");
    EXPECT_EQ(added.SoTanisu, 618);
    EXPECT_EQ(added.GendoNaiTanisu, 618);
    EXPECT_EQ(added.HiyoGaku, 6736);
    EXPECT_EQ(added.KyufuGaku, 6062);
    EXPECT_EQ(added.FutanGaku, 674);
    // Visits 4,360 + share code 131 + addition 674.
    EXPECT_EQ(summary.HSyukei.FutanGokei, 4360 + 131 + 674);
    EXPECT_EQ(summary.FutanSogaku, 5165);
}

} // namespace
