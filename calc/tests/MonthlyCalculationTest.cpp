// The monthly calculation: which lines go through the unit calculation, the summary built
// after it, the exceptional per-diem days marked first, and the flag of the variant that
// keeps the slip's times.

#include "calc/MonthlyCalculation.h"
#include "calc/ServiceUnits.h"
#include "calc/tests/MasterFixture.h"
#include "calc/tests/SummaryTestMaster.h"

#include <gtest/gtest.h>

namespace {

using calctest::june;

class MonthlyCalculation : public ::testing::Test {
protected:
    MonthlyCalculation()
    {
        recipient.KijyunDate = june(1);
        auto card = std::make_unique<TYokaigoInfo>();
        card->HomonTusyoGendo = 10000;
        recipient.YokaigoList.push_back(std::move(card));
        // The unit calculation stand-in gives every line one visit of 111111 at 400 units
        // and remembers which lines it saw.
        links.CalcTensu = [this](TRiyosyaInfo&, TMasterInfo&, TTimeData& line,
                                 TOwnedList<TTokuchiService>&) {
            calculated.push_back(&line);
            flagDuringCalculation = fIsNoClearTime();
            auto service = std::make_unique<TService>();
            service->ServiceCode = QStringLiteral("111111");
            service->ServiceName = QStringLiteral("111111");
            service->Tanni = 400;
            service->Tanni2 = 400;
            line.ServiceList.push_back(std::move(service));
            return unitsSucceed;
        };
    }

    TTimeData* addLine(rtl::TDateTime date, quint8 state, int sigenCD = 110)
    {
        auto line = std::make_unique<TTimeData>();
        line->Date = date;
        line->SigenCD = sigenCD;
        line->KikanCD = 10;
        line->SyukeiTaisyo = state;
        lines.push_back(std::move(line));
        return lines.back().get();
    }

    calctest::SummaryMaster masters;
    TRiyosyaInfo recipient;
    TOwnedList<TTimeData> lines;
    TSanteiLinks links;
    std::vector<TTimeData*> calculated;
    bool unitsSucceed = true;
    bool flagDuringCalculation = false;
};

TEST_F(MonthlyCalculation, OnlyTheMonthsLinesToCalculateAreCalculatedAndSummed)
{
    TTimeData* lastDay = addLine(june(30), 1);
    addLine(rtl::encodeDate(2024, 7, 1), 1);  // first day of the next month
    addLine(june(10), 0);                     // not to be calculated
    addLine(june(11), 3);
    TTimeData* secondState = addLine(june(1), 2);
    TSyukeiInfo summary;

    ASSERT_TRUE(fCalcSantei(recipient, masters.master, &summary, lines, june(15), links));
    EXPECT_EQ(calculated, (std::vector<TTimeData*>{lastDay, secondState}));
    EXPECT_EQ(summary.TeikyoTuki, recipient.KijyunDate);
    // Two visits of 400 units at 10.90 yen: 8,720 yen, the recipient pays 872.
    EXPECT_EQ(summary.HSyukei.TaisyoTanisu, 800);
    EXPECT_EQ(summary.HSyukei.HiyoGokei, 8720);
    EXPECT_EQ(summary.FutanSogaku, 872);
}

TEST_F(MonthlyCalculation, WithoutASummaryTheResultIsTrueEvenWhenALineFails)
{
    unitsSucceed = false;
    addLine(june(3), 1);
    EXPECT_TRUE(fCalcSantei(recipient, masters.master, nullptr, lines, june(3), links));
    EXPECT_EQ(calculated.size(), 1u);
    EXPECT_EQ(lines.front()->ServiceList.size(), 1u);  // what the calculation left stays
}

TEST_F(MonthlyCalculation, AnEmptyMonthGivesAnEmptySummary)
{
    TSyukeiInfo summary;
    summary.HSyukei.SyukeiList.push_back(std::make_unique<THSyukeiMeisai>());
    EXPECT_TRUE(fCalcSantei(recipient, masters.master, &summary, lines, june(3), links));
    EXPECT_TRUE(summary.HSyukei.SyukeiList.empty());
}

TEST_F(MonthlyCalculation, ExceptionalPerDiemDaysAreMarkedUnlessSetByHand)
{
    // A monthly-fixed service outside the insurance benefit (class "2", "080") on the 12th.
    auto sigen = std::make_unique<TSigen>();
    sigen->SigenCD = 720;
    sigen->HokenKyufuKbn = QStringLiteral("2");
    sigen->ServiceBunruiKbn = QStringLiteral("080");
    masters.master.SigenList.push_back(std::move(sigen));
    masters.master.SetTaisyoMonth(june(1));
    addLine(june(12), 0, 720);
    recipient.ReigaiHiwari[3] = QStringLiteral("1");

    ASSERT_TRUE(fCalcSantei(recipient, masters.master, nullptr, lines, june(1), links));
    EXPECT_EQ(recipient.ReigaiHiwari[12], QStringLiteral("1"));
    EXPECT_EQ(recipient.ReigaiHiwari[3], QStringLiteral("0"));

    recipient.ReigaiHiwariKbn = QStringLiteral("2");
    recipient.ReigaiHiwari.fill(QString());
    recipient.ReigaiHiwari[3] = QStringLiteral("1");
    ASSERT_TRUE(fCalcSantei(recipient, masters.master, nullptr, lines, june(1), links));
    EXPECT_EQ(recipient.ReigaiHiwari[12], QString());
    EXPECT_EQ(recipient.ReigaiHiwari[3], QStringLiteral("1"));
}

TEST_F(MonthlyCalculation, TheKeepTimesFlagHoldsOnlyDuringTheCall)
{
    addLine(june(3), 1);
    EXPECT_FALSE(fIsNoClearTime());
    ASSERT_TRUE(fCalcSantei_NoClearTime(recipient, masters.master, nullptr, lines, june(3), links));
    EXPECT_TRUE(flagDuringCalculation);
    EXPECT_FALSE(fIsNoClearTime());

    ASSERT_TRUE(fCalcSantei(recipient, masters.master, nullptr, lines, june(3), links));
    EXPECT_FALSE(flagDuringCalculation);
}

TEST(MonthlyCalculationExport, TheLibrarysUnitCalculationFillsTheLines)
{
    // A one-hour visit of agency 101 in June: the export gives the line the codes and units
    // the unit calculation gives the same line on its own.
    calctest::MasterFixture fixture;
    TRiyosyaInfo recipient;
    recipient.KijyunDate = calctest::day(2024, 6, 1);
    TOwnedList<TTimeData> lines;
    lines.push_back(calctest::makeLine(110, 10, 101, calctest::day(2024, 6, 3), "09:00", "10:00",
                                       {"10"}));
    lines.front()->SyukeiTaisyo = 1;
    auto alone = calctest::makeLine(110, 10, 101, calctest::day(2024, 6, 3), "09:00", "10:00",
                                    {"10"});
    TOwnedList<TTokuchiService> ignored;
    ASSERT_TRUE(fCalcTensu(recipient, fixture.master(), *alone, ignored));
    ASSERT_FALSE(alone->ServiceList.empty());

    ASSERT_TRUE(fCalcSantei(recipient, fixture.master(), nullptr, lines, calctest::day(2024, 6, 1)));
    ASSERT_EQ(lines.front()->ServiceList.size(), alone->ServiceList.size());
    for (std::size_t i = 0; i < alone->ServiceList.size(); ++i)
        EXPECT_EQ(lines.front()->ServiceList[i]->ServiceCode, alone->ServiceList[i]->ServiceCode);
    EXPECT_EQ(lines.front()->Tensu, alone->Tensu);
}

} // namespace
