// Statements of each claim-form family worked out by hand. Unit prices are yen × 100:
// 1090 is 10.90 yen a unit, 1072 is 10.72, 1000 is 10.00.

#include "StatementFixture.h"

#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/engine/StatementNumbers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace claimtest;
using claims::TStatementCalculator;

QString text(qint64 value)
{
    return QString::number(value);
}

// ---- Visit statements: per-type totals, area addition, deduction on eligible contents ----

struct VisitCase {
    const char* name;
    bool withHousehold;     // a household-help line (content class 2) beside body care
    double keigenRitu;      // social-welfare reduction rate; 0 when it does not apply
    qint64 total, cost, claim, futan, area, kojo;
    qint64 keigen;          // reduction of the user charge; -1 when no row
};
void PrintTo(const VisitCase& c, std::ostream* out) { *out << c.name; }

class VisitStatementTest : public ::testing::TestWithParam<VisitCase> {};

TEST_P(VisitStatementTest, totalsAreaAdditionAndDeduction)
{
    const VisitCase& c = GetParam();
    TestMaster m;
    THknRepKyotaku statement;
    statement.Riyosya.HihokenNo = QStringLiteral("0000012345");
    if (c.keigenRitu > 0) {
        statement.Riyosya.SyafukuKeigen = true;
        statement.Riyosya.SyafukuKeigenRitu = c.keigenRitu;
    }
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    THknRepKohiBetuSyukei& tt = addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1090"));
    // The area line comes first: the sort puts it after the ordinary lines.
    THknRepKohiBetuMeisai& area = addLine(payer, 110, QStringLiteral("118000"), {}, {}, 1);
    addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("10"));
    if (c.withHousehold)
        addLine(payer, 110, QStringLiteral("112222"), QStringLiteral("200"), QStringLiteral("6"));

    TStatementCalculator calculator;
    calculator.pMeisaiKeisan(m.master, 1, statement, 202404);

    EXPECT_EQ(payer.Lines.back().get(), &area);
    EXPECT_EQ(area.ServiceTensu, text(c.area));
    EXPECT_EQ(tt.GendogaiTensu, text(c.area));
    EXPECT_EQ(tt.TensuGokei, text(c.total));
    EXPECT_EQ(tt.Seikyu, text(c.claim));
    EXPECT_EQ(tt.RiyosyaFutan, text(c.futan));
    EXPECT_EQ(tt.Seikyu.toLongLong() + tt.RiyosyaFutan.toLongLong(), c.cost);
    EXPECT_EQ(payer.HokenSeikyu, text(c.claim));
    EXPECT_EQ(payer.HokenFutan, text(c.futan));
    EXPECT_EQ(tt.IryohiKojo, c.kojo);
    if (c.keigen < 0) {
        EXPECT_TRUE(statement.SyafukuKeigen.empty());
    } else {
        ASSERT_EQ(statement.SyafukuKeigen.size(), 1u);
        const auto& row = *statement.SyafukuKeigen.front();
        EXPECT_EQ(row.ServiceSyuruiName, QStringLiteral("訪問介護"));
        EXPECT_EQ(row.JuryoFutan, text(c.futan));
        EXPECT_EQ(row.Keigen, text(c.keigen));
        EXPECT_EQ(row.KeigengoFutan, text(c.futan - c.keigen));
    }
}

// Body care alone: 4000 units in one run; area 15 % of 4000 = 600; total 4600;
// cost trunc(4600 × 10.90) = 50140; claim trunc(50140 × 0.9) = 45126; charge 5014;
// every line counts for the deduction: 5014.
// With household help (1200 units, content 2): run 5200, area round(780) = 780, total 5980;
// cost trunc(5980 × 10.90) = 65182; claim trunc(58663.8) = 58663; charge 6519. The deduction
// comes from the pass on eligible lines only (the body care and its area line): 5014.
// A 25 % reduction: 6519 − trunc(1629.75) = 4890 after reduction, and the deduction
// 5014 − trunc(5014 × 0.25 = 1253.5) = 3761.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisitStatementTest,
    ::testing::Values(VisitCase{"bodyCareOnly", false, 0, 4600, 50140, 45126, 5014, 600, 5014, -1},
                      VisitCase{"withHouseholdHelp", true, 0, 5980, 65182, 58663, 6519, 780, 5014, -1},
                      VisitCase{"withReduction", true, 25, 5980, 65182, 58663, 6519, 780, 3761, 1629}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisitStatementPlanTest, aPlanBelowTheUnitsCapsTheLimitedUnits)
{
    // Plan 800 on 1000 units of body care. The per-type step caps the area addition by the
    // plan: round(800 × 0.15) = 120, total 800 + 120 = 920 (cost 9200, claim 8280). From
    // April 2012 the area line is computed again on all 1000 units: 150, total 950 (cost
    // 9500, claim 8550).
    struct Case {
        int serviceYM;
        const char *area, *total, *claim, *futan;
    };
    for (const Case& c : {Case{201203, "120", "920", "8280", "920"}, Case{202404, "150", "950", "8550", "950"}}) {
        TestMaster m(c.serviceYM);
        THknRepKyotaku statement;
        THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
        THknRepKohiBetuSyukei& tt = addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1000"));
        tt.KeikakuTensu = QStringLiteral("800");
        addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("500"), QStringLiteral("2"));
        THknRepKohiBetuMeisai& area = addLine(payer, 110, QStringLiteral("118000"), {}, {}, 1);
        claims::pMeisaiKeisan(m.master, 1, statement, c.serviceYM);
        EXPECT_EQ(tt.GendoTensu, QStringLiteral("1000")) << c.serviceYM;
        EXPECT_EQ(area.ServiceTensu, QString::fromLatin1(c.area)) << c.serviceYM;
        EXPECT_EQ(tt.GendogaiTensu, QString::fromLatin1(c.area)) << c.serviceYM;
        EXPECT_EQ(tt.TensuGokei, QString::fromLatin1(c.total)) << c.serviceYM;
        EXPECT_EQ(tt.Seikyu, QString::fromLatin1(c.claim)) << c.serviceYM;
        EXPECT_EQ(tt.RiyosyaFutan, QString::fromLatin1(c.futan)) << c.serviceYM;
    }
}

TEST(VisitStatementPlanTest, theDeductionPassLeavesABlankPlanToTheFullCalculation)
{
    // The pass on eligible lines alone would set the plan to its 4000 units; the full
    // calculation then must still take the plan from all 5200 units (see the visit cases).
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    THknRepKohiBetuSyukei& tt = addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1090"));
    addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("10"));
    addLine(payer, 110, QStringLiteral("112222"), QStringLiteral("200"), QStringLiteral("6"));
    claims::pMeisaiKeisan(m.master, 1, statement, 202404);
    EXPECT_EQ(tt.KeikakuTensu, QStringLiteral("5200"));
    EXPECT_EQ(tt.TensuGokei, QStringLiteral("5200"));
    ASSERT_EQ(payer.Lines.size(), 2u);
    EXPECT_EQ(payer.Lines[1]->ServiceCode, QStringLiteral("112222"));
}

TEST(VisitStatementTypesTest, eachTypeHasItsOwnTotalsAndThePayerTheirSums)
{
    // Two types without public expense: 11 with 1000 units at 10.90 (cost 10900, claim 9810,
    // charge 1090) and 13 with 800 units at 10.00 (cost 8000, claim 7200, charge 800).
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    THknRepKohiBetuSyukei& visit = addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1090"));
    THknRepKohiBetuSyukei& nursing = addTypeTotals(payer, QStringLiteral("13"), QStringLiteral("1000"));
    addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("500"), QStringLiteral("2"));
    addLine(payer, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("1"));
    claims::pMeisaiKeisan(m.master, 1, statement, 202404);
    EXPECT_EQ(visit.Seikyu, QStringLiteral("9810"));
    EXPECT_EQ(visit.RiyosyaFutan, QStringLiteral("1090"));
    EXPECT_EQ(nursing.Seikyu, QStringLiteral("7200"));
    EXPECT_EQ(nursing.RiyosyaFutan, QStringLiteral("800"));
    EXPECT_EQ(nursing.KohiSeikyu, QStringLiteral("0"));
    EXPECT_EQ(payer.HokenSeikyu, QStringLiteral("17010"));
    EXPECT_EQ(payer.HokenFutan, QStringLiteral("1890"));
}

TEST(VisitStatementTypesTest, aMunicipalityTypeClaimsAtItsLinesOwnRate)
{
    // Type 13 managed by the municipality: the last line's rate 70 replaces the payer's 90:
    // cost 8000, claim 5600, charge 2400.
    TestMaster m;
    m.setJitaiKanri(QStringLiteral("13"), QStringLiteral("2"));
    m.master.SetTaisyoMonth(rtl::encodeDate(2024, 4, 1));
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    THknRepKohiBetuSyukei& nursing = addTypeTotals(payer, QStringLiteral("13"), QStringLiteral("1000"));
    addLine(payer, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("1")).KyufuRitu =
        QStringLiteral("70");
    QStringList warnings;
    TStatementCalculator calculator({}, [&](const QString& message) { warnings << message; });
    calculator.pMeisaiKeisan(m.master, 1, statement, 202404);
    EXPECT_EQ(nursing.Seikyu, QStringLiteral("5600"));
    EXPECT_EQ(nursing.RiyosyaFutan, QStringLiteral("2400"));
    EXPECT_TRUE(warnings.isEmpty());
}

TEST(VisitStatementTypesTest, differingRatesOfAMunicipalityTypeWarnOncePerCalculation)
{
    TestMaster m;
    m.setJitaiKanri(QStringLiteral("13"), QStringLiteral("2"));
    m.master.SetTaisyoMonth(rtl::encodeDate(2024, 4, 1));
    THknRepKyotaku statement;
    statement.Riyosya.Name = QStringLiteral("介護　花子");
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    addTypeTotals(payer, QStringLiteral("13"), QStringLiteral("1000"));
    addLine(payer, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("1")).KyufuRitu =
        QStringLiteral("70");
    addLine(payer, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("1")).KyufuRitu =
        QStringLiteral("80");
    addLine(payer, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("1")).KyufuRitu =
        QStringLiteral("60");
    QStringList warnings;
    TStatementCalculator calculator({}, [&](const QString& message) { warnings << message; });
    calculator.pMeisaiKeisan(m.master, 1, statement, 202404);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("【利用者名】介護　花子")));
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("【サービス種類】訪問看護 略称")));

    // With visit care the deduction pass calculates the statement once more, and warns again.
    addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1090"));
    addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("1")).KyufuRitu =
        QStringLiteral("70");
    warnings.clear();
    calculator.pMeisaiKeisan(m.master, 1, statement, 202404);
    EXPECT_EQ(warnings.size(), 2);
}

TEST(VisitStatementTypesTest, aTypeBeyondTheHundredthIsNotCounted)
{
    // 101 service types of 10 units each: the first hundred are summed, the last is not.
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    QStringList types;
    for (int i = 0; i < 101; ++i)
        types << QStringLiteral("%1%2").arg(QChar(u'B' + i / 26)).arg(QChar(u'A' + i % 26));
    for (const QString& type : types) {
        addTypeTotals(payer, type, QStringLiteral("1000"));
        addLine(payer, 900, type + QStringLiteral("0001"), QStringLiteral("10"), QStringLiteral("1"));
    }
    claims::pMeisaiKeisan(m.master, 1, statement, 202404);
    EXPECT_EQ(payer.SyuruiSyukei[0]->TensuGokei, QStringLiteral("10"));
    EXPECT_EQ(payer.SyuruiSyukei[99]->TensuGokei, QStringLiteral("10"));
    EXPECT_EQ(payer.SyuruiSyukei[100]->TensuGokei, QStringLiteral("0"));
    // 100 types at 100 yen: claim 90 each.
    EXPECT_EQ(payer.HokenSeikyu, QStringLiteral("9000"));
}

// ---- Short stay: payer totals, one and two public expenses ---------------------------------

struct PayerCase {
    const char* name;
    // Second and third payers: public rate and user charge; empty rate for none.
    const char* rate1;
    const char* futan1;
    const char* rate2;
    const char* futan2;
    bool partialKohi2;    // the third payer's public units cover only 3000 of the 4000 units
    qint64 kohiClaim1, kohiClaim2, firstFutan;
};
void PrintTo(const PayerCase& c, std::ostream* out) { *out << c.name; }

class ShortStayPayersTest : public ::testing::TestWithParam<PayerCase> {};

TEST_P(ShortStayPayersTest, publicClaimsAndTheRecipientsCharge)
{
    // 4000 units (800 × 5 days) at 10.72: cost trunc(42880) = 42880; insurance 90 %:
    // claim trunc(38592) = 38592, leaving 4288.
    const PayerCase& c = GetParam();
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"));
    insurance.Syukei.Tanka = QStringLiteral("1072");
    addLine(insurance, 320, QStringLiteral("211111"), QStringLiteral("800"), QStringLiteral("5"));
    std::vector<THknRepKohiBetu*> publics;
    const char* rates[] = {c.rate1, c.rate2};
    const char* futans[] = {c.futan1, c.futan2};
    const char* laws[] = {"54123456", "12123456"};
    for (int i = 0; i < 2; ++i) {
        if (*rates[i] == 0)
            continue;
        THknRepKohiBetu& payer = addPayer(statement, 2 + i, QStringLiteral("90"), QString::fromLatin1(rates[i]),
                                          QString::fromLatin1(laws[i]));
        payer.Syukei.Tanka = QStringLiteral("1072");
        payer.Syukei.KohiFutan = QString::fromLatin1(futans[i]);
        const bool partial = i == 1 && c.partialKohi2;
        addLine(payer, 320, QStringLiteral("211111"), QStringLiteral("800"), QStringLiteral("5"), 0,
                partial ? QStringLiteral("3000") : QStringLiteral("4000"));
        publics.push_back(&payer);
    }
    claims::pMeisaiKeisan(m.master, 2, statement, 202404);

    EXPECT_EQ(insurance.Syukei.TensuGokei, QStringLiteral("4000"));
    EXPECT_EQ(insurance.HokenSeikyu, QStringLiteral("38592"));
    const qint64 expected[] = {c.kohiClaim1, c.kohiClaim2};
    for (std::size_t i = 0; i < publics.size(); ++i) {
        EXPECT_EQ(publics[i]->KohiSeikyu, text(expected[i])) << "public payer " << i;
        EXPECT_EQ(publics[i]->HokenSeikyu, QStringLiteral("0"));
        EXPECT_EQ(publics[i]->HokenFutan, QStringLiteral("0"));
        EXPECT_TRUE(publics[i]->HokenRituText.isEmpty());
    }
    EXPECT_EQ(insurance.HokenFutan, text(c.firstFutan));
    EXPECT_EQ(insurance.Syukei.RiyosyaFutan, text(c.firstFutan));
}

// One public expense at 100 % with a charge of 1000: public claim 42880 − 38592 − 1000 = 3288;
// the recipient pays nothing beyond the public charge.
// One at 95 %: the difference to the insurance rate is 5 %: trunc(42880 × 0.05) = 2144; the
// recipient pays 42880 − 38592 − 2144 = 2144.
// Two: 95 % (2144), then 100 % covering everything with a charge of 500:
// 42880 − (38592 + 2144) − 500 = 1644; the recipient pays 0.
// Two, the second covering 3000 units only: its rate beyond the first public one is
// 100 − 95 = 5 %: trunc(trunc(3000 × 10.72 = 32160) × 0.05) − 500 = 1608 − 500 = 1108; the
// recipient pays 42880 − 38592 − 2144 − 1108 − 500 = 536.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortStayPayersTest,
    ::testing::Values(PayerCase{"insuranceOnly", "", "", "", "", false, 0, 0, 4288},
                      PayerCase{"oneFullPublic", "100", "1000", "", "", false, 3288, 0, 0},
                      PayerCase{"onePartRatePublic", "95", "", "", "", false, 2144, 0, 2144},
                      PayerCase{"twoPublics", "95", "", "100", "500", false, 2144, 1644, 0},
                      PayerCase{"twoPublicsPartialUnits", "95", "", "100", "500", true, 2144, 1108, 536}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShortStayLimitTest, planAndOutsideLimitUnits)
{
    // 1000 units inside the limit, 50 outside; plan 800 gives 850, no plan gives 1050.
    for (const auto& [plan, total] : {std::pair{"800", 850}, std::pair{"", 1050}}) {
        TestMaster m(200201);
        THknRepKyotaku statement;
        THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
        payer.Syukei.Tanka = QStringLiteral("1000");
        payer.Syukei.KeikakuTensu = QString::fromLatin1(plan);
        addLine(payer, 320, QStringLiteral("211111"), QStringLiteral("500"), QStringLiteral("2"));
        addLine(payer, 320, QStringLiteral("216100"), QStringLiteral("50"), QStringLiteral("1"), 1);
        claims::pMeisaiKeisan(m.master, 2, statement, 200201);
        EXPECT_EQ(payer.Syukei.TensuGokei, text(total)) << plan;
        EXPECT_EQ(payer.Syukei.GendogaiTensu, QStringLiteral("50"));
        EXPECT_EQ(payer.Syukei.KeikakuTensu, QString::fromLatin1(*plan ? plan : "1000"));
    }
}

TEST(ShortStayLimitTest, storedAndMealLinesAreNotRecomputed)
{
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    payer.Syukei.Tanka = QStringLiteral("1000");
    addLine(payer, 320, QStringLiteral("211111"), QStringLiteral("100"), QStringLiteral("2"));
    THknRepKohiBetuMeisai& stored = addLine(payer, 320, QStringLiteral("351311"), QStringLiteral("10"), QStringLiteral("3"));
    stored.ServiceTensu = QStringLiteral("7");
    THknRepKohiBetuMeisai& meal = addLine(payer, 320, QStringLiteral("501111"), QStringLiteral("10"), QStringLiteral("3"));
    meal.ServiceTensu = QStringLiteral("999");
    claims::pMeisaiKeisan(m.master, 5, statement, 202404);
    EXPECT_EQ(stored.ServiceTensu, QStringLiteral("7"));
    EXPECT_EQ(meal.ServiceTensu, QStringLiteral("999"));
    // 200 + 7; the meal line is not summed.
    EXPECT_EQ(payer.Syukei.TensuGokei, QStringLiteral("207"));
}

// ---- Percentage additions ----------------------------------------------------------------

struct RateCase {
    const char* name;
    int serviceYM;
    const char* plan;
    const char* code;          // the percentage line
    const char* rateUnits;     // its computed units ("" when cleared)
    qint64 total, claim, futan, kojo;
};
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class PercentageAdditionTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(PercentageAdditionTest, theLineIsAPercentageOfTheOthers)
{
    const RateCase& c = GetParam();
    TestMaster m(c.serviceYM);
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    payer.Syukei.Tanka = QStringLiteral("1072");
    payer.Syukei.KeikakuTensu = QString::fromLatin1(c.plan);
    THknRepKohiBetuMeisai& rate = addLine(payer, 320, QString::fromLatin1(c.code), {}, QStringLiteral("1"), 1);
    addLine(payer, 320, QStringLiteral("211111"), QStringLiteral("800"), QStringLiteral("5"));
    addLine(payer, 320, QStringLiteral("216100"), QStringLiteral("12"), QStringLiteral("5"), 1);
    claims::pMeisaiKeisan(m.master, 2, statement, c.serviceYM);
    EXPECT_EQ(rate.ServiceTensu, QString::fromLatin1(c.rateUnits));
    EXPECT_EQ(rate.Nissu, QStringLiteral("1"));
    EXPECT_TRUE(rate.KohiServiceTensu.isEmpty());
    EXPECT_TRUE(rate.KohiNissu.isEmpty());
    EXPECT_EQ(payer.Syukei.TensuGokei, text(c.total));
    EXPECT_EQ(payer.HokenSeikyu, text(c.claim));
    EXPECT_EQ(payer.HokenFutan, text(c.futan));
    EXPECT_EQ(payer.Syukei.IryohiKojo, c.kojo);
}

// The others: 4000 units inside the limit and 60 outside (o = 60).
// No plan: round(4060 × 0.137 = 556.22) = 556; total 4000 + 60 + 556 = 4616;
//   cost trunc(4616 × 10.72 = 49483.52) = 49483; claim trunc(44534.7) = 44534; charge 4949;
//   the deduction is the charge on all units: 4949.
// Plan 3000 (below 4060 − 60): round((3000 + 60) × 0.137 = 419.22) = 419; total
//   3000 + 60 + 419 = 3479; cost trunc(37294.88) = 37294; claim trunc(33564.6) = 33564;
//   charge 3730; the deduction counts every unit: 4479 → trunc(48014.88) = 48014 less
//   trunc(43212.6) = 43212: 4802.
// A 0.01 % line: round(0.406) = 0, cleared, and read back as 0 units; total 4060, cost 43523, claim 39170, charge 4353.
// March 2012 computes no percentage line: it keeps 0 units.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentageAdditionTest,
    ::testing::Values(RateCase{"noPlan", 202404, "", "216200", "556", 4616, 44534, 4949, 4949},
                      RateCase{"planBelowUnits", 202404, "3000", "216200", "419", 3479, 33564, 3730, 4802},
                      RateCase{"belowHalfAUnit", 202404, "", "216300", "0", 4060, 39170, 4353, 4353},
                      RateCase{"beforeApril2012", 201203, "", "216200", "0", 4060, 39170, 4353, 4353}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Welfare public-expense cap ----------------------------------------------------------

struct CapCase {
    const char* name;
    const char* hihokenNo;
    const char* futan;
    const char* choka;
    const char* kohiSeikyu;
    const char* expectFutan;
    const char* expectChoka;
    const char* expectPayerFutan;
};
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class WelfareCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(WelfareCapTest, theSelfPayStopsAt15000Yen)
{
    const CapCase& c = GetParam();
    TestMaster m;
    THknRepKyotaku statement;
    statement.Riyosya.HihokenNo = QString::fromLatin1(c.hihokenNo);
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"));
    insurance.Syukei.Tanka = QStringLiteral("1000");
    addLine(insurance, 510, QStringLiteral("511111"), QStringLiteral("700"), QStringLiteral("30"));
    THknRepKohiBetu& welfare = addPayer(statement, 2, {}, QStringLiteral("100"), QStringLiteral("12123456"),
                                        QStringLiteral("12生活保護"));
    welfare.Syukei.Tanka = QStringLiteral("1000");
    welfare.Syukei.KohiFutan = QString::fromLatin1(c.futan);
    welfare.Syukei.KohiFutanChoka = QString::fromLatin1(c.choka);
    welfare.Syukei.KohiSeikyu = QString::fromLatin1(c.kohiSeikyu);
    welfare.KohiFutan = QStringLiteral("stale");
    addLine(welfare, 510, QStringLiteral("511111"), QStringLiteral("700"), QStringLiteral("30"), 0,
            QStringLiteral("21000"));
    claims::pMeisaiKeisan(m.master, 7, statement, 202404);
    EXPECT_EQ(welfare.Syukei.KohiFutan, QString::fromLatin1(c.expectFutan));
    EXPECT_EQ(welfare.Syukei.KohiFutanChoka, QString::fromLatin1(c.expectChoka));
    EXPECT_EQ(welfare.KohiFutan, QString::fromLatin1(c.expectPayerFutan));
    // 21000 units at 10.00: cost 210000, insurance 189000; the public claim is the rest
    // less the public charge.
    EXPECT_EQ(welfare.KohiSeikyu, text(210000 - 189000 - QString::fromLatin1(c.expectFutan).toLongLong()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WelfareCapTest,
    ::testing::Values(CapCase{"above", "0000012345", "12000", "5000", "", "15000", "2000", "15000"},
                      CapCase{"oneYenAbove", "0000012345", "10001", "5000", "", "15000", "1", "15000"},
                      CapCase{"exactlyAtTheCeiling", "0000012345", "10000", "5000", "", "10000", "5000", "stale"},
                      CapCase{"welfareOnlyRecipient", "H000012345", "12000", "5000", "", "12000", "5000", "stale"},
                      CapCase{"nothingToPay", "0000012345", "0", "0", "0", "0", "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WelfareCapTest, welfareFacilityChargeAndDeduction)
{
    // Charge 12000 + 5000 capped at 15000. Cost 210000, insurance 189000, public claim
    // 210000 − 189000 − 15000 = 6000, the recipient's own share 0. The deduction counts the
    // eligible cost less what the payers claim of it: 210000 − (210000 − 15000) = 15000, of
    // which a welfare facility counts half: 7500.
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"));
    insurance.Syukei.Tanka = QStringLiteral("1000");
    addLine(insurance, 510, QStringLiteral("511111"), QStringLiteral("700"), QStringLiteral("30"));
    THknRepKohiBetu& welfare = addPayer(statement, 2, {}, QStringLiteral("100"), QStringLiteral("12123456"));
    welfare.Syukei.Tanka = QStringLiteral("1000");
    welfare.Syukei.KohiFutan = QStringLiteral("12000");
    welfare.Syukei.KohiFutanChoka = QStringLiteral("5000");
    addLine(welfare, 510, QStringLiteral("511111"), QStringLiteral("700"), QStringLiteral("30"), 0,
            QStringLiteral("21000"));
    claims::pMeisaiKeisan(m.master, 7, statement, 202404);
    EXPECT_EQ(welfare.KohiSeikyu, QStringLiteral("6000"));
    EXPECT_EQ(insurance.HokenFutan, QStringLiteral("0"));
    EXPECT_EQ(insurance.Syukei.IryohiKojo, 7500);
}

// ---- Health facility: emergency care and special treatment at 10 yen a unit -------------

TEST(HealthFacilityTest, medicalBlocksAndTheEmergencyCopy)
{
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    payer.Syukei.Tanka = QStringLiteral("1000");
    addLine(payer, 520, QStringLiteral("521111"), QStringLiteral("800"), QStringLiteral("30"));
    addLine(payer, 520, QStringLiteral("526000"), QStringLiteral("511"), QStringLiteral("5"), 1);
    auto row = std::make_unique<THknRepKinkyuRyoyo>();
    row->RehabiriTensu = QStringLiteral("100");
    row->SyotiTensu = QStringLiteral("50");
    THknRepKinkyuRyoyo& emergency = *row;
    payer.KinkyuRyoyo.push_back(std::move(row));
    auto record = std::make_unique<THknRepTokuteiSinryo>();
    record->HokenGokei = QStringLiteral("200");
    payer.TokuteiSinryo.push_back(std::move(record));

    claims::pMeisaiKeisan(m.master, 3, statement, 202404);

    // Units: 24000 inside the limit, 2555 (511 × 5) outside: 26555; cost 265550,
    // claim 238995, charge 26555.
    EXPECT_EQ(payer.Syukei.TensuGokei, QStringLiteral("26555"));
    EXPECT_EQ(payer.HokenSeikyu, QStringLiteral("238995"));
    EXPECT_EQ(payer.HokenFutan, QStringLiteral("26555"));
    // The emergency line is copied into the emergency row; its total leaves the subtotal out.
    EXPECT_EQ(emergency.KinkyuTensu, QStringLiteral("511"));
    EXPECT_EQ(emergency.KinkyuNissu, QStringLiteral("5"));
    EXPECT_EQ(emergency.KinkyuSyokei, QStringLiteral("2555"));
    EXPECT_EQ(emergency.GoukeiTensu, QStringLiteral("150"));
    // Medical blocks: special treatment 200 + emergency 150 = 350 units (3500 yen, claim
    // 3150, charge 350); block 1 the emergency 150; block 2 the special treatment 200.
    const auto& blocks = payer.Syukei.Iryohi;
    EXPECT_EQ(blocks[0].Tensu, QStringLiteral("350"));
    EXPECT_EQ(blocks[0].Seikyu, QStringLiteral("3150"));
    EXPECT_EQ(blocks[0].Futan, QStringLiteral("350"));
    EXPECT_EQ(blocks[1].Tensu, QStringLiteral("150"));
    EXPECT_EQ(blocks[1].Futan, QStringLiteral("150"));
    EXPECT_EQ(blocks[2].Tensu, QStringLiteral("200"));
    EXPECT_EQ(blocks[2].Seikyu, QStringLiteral("1800"));
    EXPECT_TRUE(blocks[0].KohiFutan.isEmpty());
    // Deduction: the care charge 26555 and the medical charge 350.
    EXPECT_EQ(payer.Syukei.IryohiKojo, 26905);
}

TEST(HealthFacilityTest, aLineOutsideThePublicExpenseLeavesItsShareToTheRecipient)
{
    // A welfare-only recipient: the first payer is the welfare expense (insurance 0 %, public
    // 100 %), and the emergency line is outside it. First pass: 24000 + 2555 units. The 10 %
    // line: round(26555 × 0.1 = 2655.5) = 2656 units, public round(24000 × 0.1) = 2400 (the
    // excluded line counts no public units). Again: 24000 + 2555 + 2656 = 29211 units, public
    // 24000 + 2400 = 26400; cost 292110, public claim 264000, the recipient's 28110.
    TestMaster m;
    THknRepKyotaku statement;
    statement.Riyosya.HihokenNo = QStringLiteral("H000000001");
    statement.Riyosya.SichosonCD = 131016;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("0"), QStringLiteral("100"),
                                      QStringLiteral("12123456"), QStringLiteral("12生活保護"));
    payer.Syukei.Tanka = QStringLiteral("1000");
    addLine(payer, 520, QStringLiteral("521111"), QStringLiteral("800"), QStringLiteral("30"), 0, QStringLiteral("24000"));
    THknRepKohiBetuMeisai& emergency =
        addLine(payer, 520, QStringLiteral("526000"), QStringLiteral("511"), QStringLiteral("5"), 1, QStringLiteral("2555"));
    THknRepKohiBetuMeisai& rate = addLine(payer, 520, QStringLiteral("526200"), {}, QStringLiteral("1"), 1);
    QStringList asked;
    claims::KohiExclusionTest exclusion = [&](const QString& law, const QString& code, int sichoson,
                                               rtl::TDateTime date) {
        asked << law + u'/' + code + u'/' + QString::number(sichoson);
        EXPECT_EQ(date, rtl::encodeDate(2024, 4, 1));
        return law == QStringLiteral("12") && code == QStringLiteral("526000");
    };
    claims::pMeisaiKeisan(m.master, 3, statement, 202404, exclusion);
    EXPECT_TRUE(asked.contains(QStringLiteral("12/526000/131016")));
    EXPECT_TRUE(emergency.KohiServiceTensu.isEmpty());
    EXPECT_TRUE(emergency.KohiNissu.isEmpty());
    EXPECT_EQ(rate.ServiceTensu, QStringLiteral("2656"));
    EXPECT_EQ(rate.KohiServiceTensu, QStringLiteral("2400"));
    EXPECT_EQ(payer.Syukei.TensuGokei, QStringLiteral("29211"));
    EXPECT_EQ(payer.Syukei.KohiTensuGokei, QStringLiteral("26400"));
    EXPECT_EQ(payer.KohiSeikyu, QStringLiteral("264000"));
    EXPECT_EQ(payer.HokenFutan, QStringLiteral("28110"));
}

TEST(HealthFacilityTest, aNonNumericSpecialTreatmentTotalIsAnError)
{
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    auto record = std::make_unique<THknRepTokuteiSinryo>();
    record->HokenGokei = QStringLiteral("12x");
    payer.TokuteiSinryo.push_back(std::move(record));
    EXPECT_THROW(claims::pMeisaiKeisan(m.master, 4, statement, 202404), claims::StatementNumberError);
}

// ---- Medical-care facilities: special treatment at 10 yen a unit -------------------------

struct MedicalCase {
    const char* name;
    int yosikiCD;
    qint64 total, claim, futan, kojo;
};
void PrintTo(const MedicalCase& c, std::ostream* out) { *out << c.name; }

class MedicalFacilityTest : public ::testing::TestWithParam<MedicalCase> {};

TEST_P(MedicalFacilityTest, specialTreatmentAndThePlan)
{
    // 24000 units inside the limit, 50 outside, plan 20000; special treatment 300 units.
    // Form 4 takes the plan: 20000 + 50 = 20050 (cost 200500, claim 180450, charge 20050);
    // form 9 does not: 24050 (cost 240500, claim 216450, charge 24050). The special
    // treatment's 3000 yen: claim 2700, charge 300. The deduction counts the charge on every
    // unit, the plan aside (24050 units: 240500 − 216450 = 24050), and the 300: 24350.
    const MedicalCase& c = GetParam();
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    payer.Syukei.Tanka = QStringLiteral("1000");
    payer.Syukei.KeikakuTensu = QStringLiteral("20000");
    addLine(payer, 520, QStringLiteral("521111"), QStringLiteral("800"), QStringLiteral("30"));
    addLine(payer, 520, QStringLiteral("216100"), QStringLiteral("50"), QStringLiteral("1"), 1);
    auto record = std::make_unique<THknRepTokuteiSinryo>();
    record->HokenGokei = QStringLiteral("300");
    struct Item {
        const char *illness, *number;
    };
    for (const Item& i : {Item{"B", "2"}, Item{"", "5"}, Item{"A", "10"}, Item{"A", "9"}}) {
        auto item = std::make_unique<TTokuteiMeisai>();
        item->Syobyo = QString::fromLatin1(i.illness);
        item->SikibetuNo = QString::fromLatin1(i.number);
        record->Items.push_back(std::move(item));
    }
    THknRepTokuteiSinryo& treatment = *record;
    payer.TokuteiSinryo.push_back(std::move(record));

    claims::pMeisaiKeisan(m.master, c.yosikiCD, statement, 202404);

    EXPECT_EQ(payer.Syukei.TensuGokei, text(c.total));
    EXPECT_EQ(payer.HokenSeikyu, text(c.claim));
    EXPECT_EQ(payer.HokenFutan, text(c.futan));
    const auto& blocks = payer.Syukei.Iryohi;
    EXPECT_EQ(blocks[0].Tensu, QStringLiteral("300"));
    EXPECT_EQ(blocks[0].Seikyu, QStringLiteral("2700"));
    EXPECT_EQ(blocks[0].Futan, QStringLiteral("300"));
    EXPECT_EQ(blocks[1].Tensu, QStringLiteral("0"));  // no emergency care in these forms
    EXPECT_EQ(blocks[2].Tensu, QStringLiteral("300"));
    EXPECT_EQ(treatment.KohiGokei, QStringLiteral("0"));
    EXPECT_EQ(payer.Syukei.IryohiKojo, c.kojo);
    QStringList order;
    for (const auto& item : treatment.Items)
        order << item->Syobyo + u'/' + item->SikibetuNo;
    EXPECT_EQ(order, (QStringList{QStringLiteral("/5"), QStringLiteral("A/9"), QStringLiteral("A/10"),
                                  QStringLiteral("B/2")}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MedicalFacilityTest,
                         ::testing::Values(MedicalCase{"medicalFacility", 4, 20050, 180450, 20050, 24350},
                                           MedicalCase{"medicalCareFacility", 9, 24050, 216450, 24050, 24350}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Combined-type reduction -------------------------------------------------------------

TEST(CombinedTypeTest, theReductionIsAPercentageOfTheOtherLines)
{
    // 4000 units of ordinary lines; a reduction of 8 % (short stay) gives round(-320) = -320
    // and 3680 units; cost trunc(3680 × 10.72 = 39449.6) = 39449, claim trunc(35504.1) = 35504.
    // Visit care at 10 %: -400, 3600 units at 10.90: cost 39240, claim 35316.
    struct Case {
        int yosikiCD;
        int sigenCD;
        const char *code, *reductionCode, *tanka;
        const char *reduction, *total, *claim;
    };
    for (const Case& c : {Case{2, 320, "211111", "219000", "1072", "-320", "3680", "35504"},
                          Case{1, 110, "111111", "119000", "1090", "-400", "3600", "35316"}}) {
        TestMaster m;
        THknRepKyotaku statement;
        THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
        THknRepKohiBetuSyukei& totals =
            c.yosikiCD == 1 ? addTypeTotals(payer, QStringLiteral("11"), QString::fromLatin1(c.tanka)) : payer.Syukei;
        totals.Tanka = QString::fromLatin1(c.tanka);
        addLine(payer, c.sigenCD, QString::fromLatin1(c.code), QStringLiteral("800"), QStringLiteral("5"));
        THknRepKohiBetuMeisai& reduction =
            addLine(payer, c.sigenCD, QString::fromLatin1(c.reductionCode), QStringLiteral("1"), QStringLiteral("1"));
        reduction.ServiceName = QStringLiteral("共生型減算");
        claims::pMeisaiKeisan(m.master, c.yosikiCD, statement, 202404);
        EXPECT_EQ(reduction.ServiceTensu, QString::fromLatin1(c.reduction)) << c.yosikiCD;
        EXPECT_TRUE(reduction.Tensu.isEmpty());
        EXPECT_EQ(reduction.Nissu, QStringLiteral("1"));
        EXPECT_EQ(totals.TensuGokei, QString::fromLatin1(c.total)) << c.yosikiCD;
        EXPECT_EQ(totals.Seikyu, QString::fromLatin1(c.claim)) << c.yosikiCD;
    }
}

// ---- Two payers of a visit statement ------------------------------------------------------

TEST(VisitTwoPayersTest, theFirstPayerKeepsWhatNoPayerCovers)
{
    // 1000 units at 10.00: cost 10000, insurance 9000; the public payer at 95 % pays its 5 %
    // beyond the insurance: 500; the recipient's charge for the type is 500.
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"));
    THknRepKohiBetuSyukei& first = addTypeTotals(insurance, QStringLiteral("13"), QStringLiteral("1000"));
    addLine(insurance, 130, QStringLiteral("131111"), QStringLiteral("500"), QStringLiteral("2"));
    THknRepKohiBetu& kohi = addPayer(statement, 2, {}, QStringLiteral("95"), QStringLiteral("54123456"));
    THknRepKohiBetuSyukei& second = addTypeTotals(kohi, QStringLiteral("13"), QStringLiteral("1000"));
    addLine(kohi, 130, QStringLiteral("131111"), QStringLiteral("500"), QStringLiteral("2"), 0, QStringLiteral("1000"));
    claims::pMeisaiKeisan(m.master, 1, statement, 202404);
    EXPECT_EQ(first.Seikyu, QStringLiteral("9000"));
    EXPECT_EQ(second.KohiSeikyu, QStringLiteral("500"));
    EXPECT_EQ(second.RiyosyaFutan, QStringLiteral("0"));
    EXPECT_EQ(first.RiyosyaFutan, QStringLiteral("500"));
    EXPECT_EQ(insurance.HokenFutan, QStringLiteral("500"));
    EXPECT_EQ(kohi.KohiSeikyu, QStringLiteral("500"));
}

// ---- Meals (before October 2005) ----------------------------------------------------------

struct MealCase {
    const char* name;
    int serviceYM;
    const char* hihokenNo;
    bool welfarePayer;
    qint64 days, cost, monthly, claim, kohiClaim, kojo;
};
void PrintTo(const MealCase& c, std::ostream* out) { *out << c.name; }

class MealCostTest : public ::testing::TestWithParam<MealCase> {};

TEST_P(MealCostTest, mealCostsAndStandardCharge)
{
    const MealCase& c = GetParam();
    TestMaster m(c.serviceYM);
    THknRepKyotaku statement;
    statement.Riyosya.HihokenNo = QString::fromLatin1(c.hihokenNo);
    THknRepKohiBetu& first = addPayer(statement, 1, QStringLiteral("90"));
    first.Syukei.Tanka = QStringLiteral("1000");
    first.Syokuji.HyojunNitigaku = QStringLiteral("780");
    first.Syokuji.KihonNissu = QStringLiteral("10");
    first.Syokuji.KihonTanka = QStringLiteral("700");
    first.Syokuji.TokubetuNissu = QStringLiteral("5");
    first.Syokuji.TokubetuTanka = QStringLiteral("120");
    addLine(first, 520, QStringLiteral("521111"), QStringLiteral("100"), QStringLiteral("30"));
    THknRepKohiBetuMeisai& meal = addLine(first, 520, QStringLiteral("501111"), {}, QStringLiteral("30"));
    meal.ServiceTensu = QStringLiteral("64200");
    THknRepKohiBetu* welfare = nullptr;
    if (c.welfarePayer) {
        welfare = &addPayer(statement, 2, {}, QStringLiteral("100"), QStringLiteral("12123456"),
                            QStringLiteral("12生活保護"));
        welfare->Syukei.Tanka = QStringLiteral("1000");
        welfare->Syokuji.HyojunNitigaku = QStringLiteral("780");
        welfare->Syokuji.KohiNobeNissu = QStringLiteral("30");
        addLine(*welfare, 520, QStringLiteral("521111"), QStringLiteral("100"), QStringLiteral("30"), 0,
                QStringLiteral("3000"));
    }
    claims::pMeisaiKeisan(m.master, 8, statement, c.serviceYM);
    EXPECT_EQ(first.Syokuji.KihonKingaku, QStringLiteral("7000"));
    EXPECT_EQ(first.Syokuji.TokubetuKingaku, QStringLiteral("600"));
    EXPECT_EQ(first.Syokuji.NobeNissu, text(c.days));
    EXPECT_EQ(first.Syokuji.TeikyohiGokei, text(c.cost));
    EXPECT_EQ(first.Syokuji.HyojunGetugaku, text(c.monthly));
    EXPECT_EQ(first.Syokuji.Seikyu, text(c.claim));
    if (welfare != nullptr) {
        EXPECT_EQ(welfare->Syokuji.KohiSeikyu, text(c.kohiClaim));
    }
    EXPECT_EQ(first.Syukei.IryohiKojo, c.kojo);
}

// March 2003: 10 basic meals at 700 and 5 special at 120: 15 days, 7600 yen; standard
// charge 15 × 780 = 11700; claim 7600 − 11700 = −4100. The care charge is 3000 (3000 units,
// 30000 yen, claim 27000); the deduction adds the standard charge: 14700.
// April 2003: the 50-code line gives 30 days and 64200 yen; 30 × 780 = 23400; claim 40800;
// deduction 3000 + 23400 = 26400.
// With a welfare payer paying all 30 days: its public meal claim is 780 × 30 = 23400 and the
// first payer's standard charge counts no day: 0; the care charge of 3000 is covered too.
INSTANTIATE_TEST_SUITE_P(
    Cases, MealCostTest,
    ::testing::Values(MealCase{"march2003", 200303, "0000012345", false, 15, 7600, 11700, -4100, 0, 14700},
                      MealCase{"april2003", 200304, "0000012345", false, 30, 64200, 23400, 40800, 0, 26400},
                      MealCase{"welfarePaysEveryDay", 200304, "0000012345", true, 30, 64200, 0, 40800, 23400, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Special-resident costs (from October 2005) ----------------------------------------

TEST(SpecialResidentTest, insuranceAndWelfarePayers)
{
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"));
    insurance.Syukei.Tanka = QStringLiteral("1000");
    insurance.TokuteiNyusyosya.KohiFutanGokei = QStringLiteral("stale");
    auto line = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
    line->Hiyo = QStringLiteral("43350");
    line->HokenSeikyu = QStringLiteral("31350");
    line->RiyosyaFutan = QStringLiteral("12000");
    insurance.TokuteiNyusyosya.Lines.push_back(std::move(line));
    THknRepKohiBetu& welfare = addPayer(statement, 2, {}, QStringLiteral("100"), QStringLiteral("12123456"));
    welfare.Syukei.Tanka = QStringLiteral("1000");
    welfare.Syukei.KohiFutanChoka = QStringLiteral("300");
    auto kohiLine = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
    kohiLine->KohiFutan = QStringLiteral("12000");
    welfare.TokuteiNyusyosya.Lines.push_back(std::move(kohiLine));

    claims::pMeisaiKeisan(m.master, 7, statement, 202404);

    const auto& first = insurance.TokuteiNyusyosya;
    EXPECT_EQ(first.HiyoGokei, QStringLiteral("43350"));
    EXPECT_EQ(first.HokenSeikyuGokei, QStringLiteral("31350"));
    EXPECT_EQ(first.RiyosyaFutanGokei, QStringLiteral("12000"));
    EXPECT_TRUE(first.KohiFutanGokei.isEmpty());
    const auto& second = welfare.TokuteiNyusyosya;
    EXPECT_EQ(second.HiyoGokei, QStringLiteral("43350"));
    EXPECT_EQ(second.RiyosyaFutanGokei, QStringLiteral("12000"));
    EXPECT_EQ(second.KohiFutanGokei, QStringLiteral("12000"));
    // The welfare payer's own charge is its excess: 12000 − 300.
    EXPECT_EQ(second.KohiSeikyu, QStringLiteral("11700"));
    EXPECT_EQ(second.KohiHonninGetugaku, QStringLiteral("300"));
}

// ---- Social-welfare reduction and the deduction of a short stay -------------------------

TEST(SocialWelfareReductionTest, theReducedChargeLimitsTheDeduction)
{
    // 1003 units at 10.00: cost 10030, claim 9027, charge 1003; 25 %: trunc(250.75) = 250,
    // 753 after reduction, which is also the deduction.
    TestMaster m;
    THknRepKyotaku statement;
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 25;
    statement.Riyosya.SyafukuKeigenBiko = QStringLiteral("軽減");
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    payer.Syukei.Tanka = QStringLiteral("1000");
    addLine(payer, 320, QStringLiteral("211111"), QStringLiteral("1003"), QStringLiteral("1"));
    claims::pMeisaiKeisan(m.master, 2, statement, 202404);
    ASSERT_EQ(statement.SyafukuKeigen.size(), 1u);
    const auto& row = *statement.SyafukuKeigen[0];
    EXPECT_EQ(row.ServiceSyuruiName, QStringLiteral("短期入所生活介護"));
    EXPECT_EQ(row.JuryoFutan, QStringLiteral("1003"));
    EXPECT_EQ(row.Keigen, QStringLiteral("250"));
    EXPECT_EQ(row.KeigengoFutan, QStringLiteral("753"));
    EXPECT_EQ(row.Biko, QStringLiteral("軽減"));
    EXPECT_EQ(payer.Syukei.IryohiKojo, 753);
}

TEST(SocialWelfareReductionTest, aRowOfATypeWithoutChargeIsEmptiedNotRemoved)
{
    TestMaster m;
    THknRepKyotaku statement;
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 50;
    auto stale = std::make_unique<THknRepSyafukuKeigenMeisai>();
    stale->ServiceSyurui = QStringLiteral("15");
    stale->JuryoFutan = QStringLiteral("99");
    stale->Biko = QStringLiteral("old");
    statement.SyafukuKeigen.push_back(std::move(stale));
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1000"));
    addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("1"));
    claims::pMeisaiKeisan(m.master, 1, statement, 202404);
    ASSERT_EQ(statement.SyafukuKeigen.size(), 2u);
    EXPECT_TRUE(statement.SyafukuKeigen[0]->JuryoFutan.isEmpty());
    EXPECT_TRUE(statement.SyafukuKeigen[0]->Biko.isEmpty());
    // 400 units: charge 400, half of it reduced.
    EXPECT_EQ(statement.SyafukuKeigen[1]->JuryoFutan, QStringLiteral("400"));
    EXPECT_EQ(statement.SyafukuKeigen[1]->Keigen, QStringLiteral("200"));
}

// ---- Forms without a family --------------------------------------------------------------

TEST(UncoveredFormTest, onlyTheDeductionIsKept)
{
    for (const auto& [stored, expected] : {std::pair{-50, 0}, std::pair{100, 120}}) {
        TestMaster m;
        THknRepKyotaku statement;
        THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
        payer.Syukei.Seikyu = QStringLiteral("123");
        payer.Syukei.IryohiKojo = stored;
        payer.Syukei.Iryohi[0].Futan = QStringLiteral("20");
        addLine(payer, 320, QStringLiteral("211111"), QStringLiteral("10"), QStringLiteral("1"));
        claims::pMeisaiKeisan(m.master, 6, statement, 202404);
        EXPECT_EQ(payer.Syukei.Seikyu, QStringLiteral("123"));
        EXPECT_EQ(payer.Lines.front()->ServiceTensu, QStringLiteral("10"));
        EXPECT_EQ(payer.Syukei.IryohiKojo, expected) << stored;
    }
}

// ---- The public rate difference ----------------------------------------------------------

TEST(KohiSaRitsuTest, ratesBeyondThePayersBefore)
{
    THknRepKyotaku statement;
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"), QStringLiteral("100"));
    THknRepKohiBetu& first = addPayer(statement, 2, {}, QStringLiteral("90"), QStringLiteral("54123456"));
    first.Syukei.KohiTensuGokei = QStringLiteral("100");
    addPayer(statement, 3, {}, QStringLiteral("100"), QStringLiteral("12123456"));
    addPayer(statement, 4, {}, QStringLiteral("80"), QStringLiteral("21123456"));
    (void)insurance;
    TStatementCalculator calculator;
    // Order 1: its public 100 beyond its insurance 90.
    EXPECT_EQ(calculator.fKohiSaRitsu(QStringLiteral("21"), 1, statement), 10);
    // Order 2: no payer before it has public units: 90 − 90.
    EXPECT_EQ(calculator.fKohiSaRitsu(QStringLiteral("21"), 2, statement), 0);
    // Order 3: after the public payer at 90: 10.
    EXPECT_EQ(calculator.fKohiSaRitsu(QStringLiteral("21"), 3, statement), 10);
    // Order 4: below the payer before it: 0, never negative.
    EXPECT_EQ(calculator.fKohiSaRitsu(QStringLiteral("21"), 4, statement), 0);
}

TEST(FormFamilyTest, theFormsOfEachFamily)
{
    using claims::FormFamily;
    const std::pair<FormFamily, std::vector<int>> families[] = {
        {FormFamily::E, {1, 22, 23}},          {FormFamily::B, {2, 32, 65, 66, 67}},
        {FormFamily::F, {3, 42, 43, 44}},      {FormFamily::D, {4, 52}},
        {FormFamily::A, {5, 62, 63, 64}},      {FormFamily::G, {7}},
        {FormFamily::C, {8, 92}},              {FormFamily::H, {9}},
        {FormFamily::None, {0, 6, 10, 21, 24, 31, 33, 41, 45, 51, 53, 61, 68, 72, 91, 93, 100}},
    };
    for (const auto& [family, forms] : families) {
        for (const int form : forms)
            EXPECT_EQ(claims::formFamily(form), family) << form;
    }
}

TEST(LineOrderTest, typeThenAreaThenPercentageThenCode)
{
    TestMaster m;
    THknRepKohiBetu payer;
    THknRepKohiBetuMeisai& area = addLine(payer, 110, QStringLiteral("118000"), {}, {});
    THknRepKohiBetuMeisai& body = addLine(payer, 110, QStringLiteral("111111"), {}, {});
    THknRepKohiBetuMeisai& rate = addLine(payer, 320, QStringLiteral("216200"), {}, {});
    THknRepKohiBetuMeisai& shortStay = addLine(payer, 320, QStringLiteral("216100"), {}, {});
    EXPECT_LT(claims::fCompareMeisai(m.master, body, area), 0);
    EXPECT_GT(claims::fCompareMeisai(m.master, area, body), 0);
    EXPECT_LT(claims::fCompareMeisai(m.master, area, shortStay), 0);  // type 11 before 21
    EXPECT_GT(claims::fCompareMeisai(m.master, rate, shortStay), 0);  // a percentage line last
    EXPECT_EQ(claims::fCompareMeisai(m.master, body, body), 0);
    EXPECT_GT(claims::fCompareRitsuMeisai(m.master, rate, body), 0);
    EXPECT_LT(claims::fCompareRitsuMeisai(m.master, body, area), 0);  // by code
}

} // namespace
