// Allocation priorities, the office's within-limit units and the over-limit part of a
// service-provision addition, worked out by hand.

#include "calc/MonthlySummary.h"
#include "calc/VisitAllocation.h"
#include "calc/tests/SummaryTestMaster.h"

#include <gtest/gtest.h>

namespace {

using calctest::june;

std::unique_ptr<TService> service(const char* code, int units, int gendoGai)
{
    auto s = std::make_unique<TService>();
    s->ServiceCode = QString::fromLatin1(code);
    s->ServiceName = QString::fromLatin1(code);
    s->Tanni = units;
    s->Tanni2 = units;
    s->GendoGai = gendoGai;
    return s;
}

TEST(ShortStayPriorities, OfficesInOrderOfTheirDaysWithinTheAllowance)
{
    calctest::SummaryMaster masters;
    TOwnedList<TTSyukeiMeisai> details;
    const auto add = [&](int kikan, const char* office, int days, int units) {
        auto d = std::make_unique<TTSyukeiMeisai>();
        d->KikanCD = kikan;
        d->JigyosyoNo = QString::fromLatin1(office);
        d->GendoNaiNissu = days;
        d->Tanisu = units;
        details.push_back(std::move(d));
    };
    add(10, "1370000001", 2, 700);
    add(30, "1370000003", 5, 800);
    add(10, "1370000001", 3, 750);
    TOwnedList<TYusen> priorities;
    EXPECT_EQ(fTYusenJuniMake(masters.master, details, priorities), 1);

    // Ordered 5, 3, 2 days: office 3 first, then office 1 (its second detail adds nothing).
    EXPECT_EQ(details[0]->GendoNaiNissu, 5);
    EXPECT_EQ(details[1]->GendoNaiNissu, 3);
    EXPECT_EQ(details[2]->GendoNaiNissu, 2);
    ASSERT_EQ(priorities.size(), 2u);
    EXPECT_EQ(priorities[0]->JigyosyoNo, QStringLiteral("1370000003"));
    EXPECT_EQ(priorities[0]->Juni, 1);
    EXPECT_EQ(priorities[0]->Tanisu, 800);
    EXPECT_EQ(priorities[0]->JigyosyoName, QStringLiteral("agency 30"));
    EXPECT_EQ(priorities[1]->JigyosyoNo, QStringLiteral("1370000001"));
    EXPECT_EQ(priorities[1]->Juni, 2);
    EXPECT_EQ(priorities[1]->Tanisu, 750);
    EXPECT_TRUE(priorities[1]->SentakuFlag);
}

TEST(HomePriorities, OneForEachAgencyOrderedByTheSetting)
{
    calctest::SummaryMaster masters;
    TOwnedList<THSyukeiMeisai> lines;
    const auto add = [&](int kikan, int tanka, int units) {
        auto l = std::make_unique<THSyukeiMeisai>();
        l->KikanCD = kikan;
        l->SigenCD = 110;
        l->ServiceCD = QStringLiteral("111111");
        l->Tanka = tanka;
        l->SoTanisu = units;
        lines.push_back(std::move(l));
    };
    add(20, 1000, 300);
    add(10, 1090, 400);
    add(20, 1000, 500);

    TOwnedList<TYusen> byLines;
    fYusenJuniMake(masters.master, lines, byLines);
    // The lines are ordered by agency: 10, 20, 20; position counts every line.
    ASSERT_EQ(byLines.size(), 2u);
    EXPECT_EQ(byLines[0]->KikanCD, 10);
    EXPECT_EQ(byLines[0]->Juni, 1);
    EXPECT_EQ(byLines[0]->TajiKbn, 1);
    EXPECT_EQ(byLines[1]->KikanCD, 20);
    EXPECT_EQ(byLines[1]->Juni, 2);
    EXPECT_EQ(byLines[1]->Tanka, 1000);
    EXPECT_EQ(byLines[1]->TajiKbn, 2);

    masters.master.ChokaYusen = 2;
    TOwnedList<TYusen> byPrice;
    fYusenJuniMake(masters.master, lines, byPrice);
    ASSERT_EQ(byPrice.size(), 2u);
    EXPECT_EQ(byPrice[0]->KikanCD, 20);  // 10.00 yen before 10.90 yen
    EXPECT_EQ(byPrice[1]->KikanCD, 10);
}

TEST(OfficeUnits, PlannedUnitsWhenTheMasterSaysSoLessTheNamedRateServices)
{
    calctest::SummaryMaster masters;
    TRiyosyaInfo recipient;
    TSyukeiInfo summary;
    const auto add = [&](const char* name, int within, int over, int gendoFlag, quint8 kbn) {
        auto l = std::make_unique<THSyukeiMeisai>();
        l->JigyosyoNo = QStringLiteral("1370000001");
        l->SigenCD = 110;
        l->ServiceName = QString::fromUtf8(name);
        l->GendoNaiTanisu = within;
        l->ChokaTanisu = over;
        l->GendoFlag = gendoFlag;
        l->HokenTaisyoKbn = kbn;
        summary.HSyukei.SyukeiList.push_back(std::move(l));
    };
    add("身体介護", 900, 100, 0, 1);
    add("共生型訪問介護", 50, 10, 0, 1);
    add("outside the limit", 400, 0, 1, 1);  // not counted
    add("not insured", 300, 0, 0, 2);        // not counted
    const QString office = QStringLiteral("1370000001");

    // The lines: 900 + 50 within; the named service takes 50 + 10 off.
    EXPECT_EQ(fGetJigyosyoGendoNaiTanisu(office, 110, masters.master, false, summary, recipient), 950);
    EXPECT_EQ(fGetJigyosyoGendoNaiTanisu(office, 110, masters.master, true, summary, recipient), 890);

    // The plan's 700 units when the master takes them from the plan.
    auto planned = std::make_unique<TKeikakuTani>();
    planned->JigyosyoNo = office;
    planned->SigenCD = 110;
    planned->KeikakuTanisu = 700;
    recipient.KeikakuTaniList.push_back(std::move(planned));
    EXPECT_EQ(fGetJigyosyoGendoNaiTanisu(office, 110, masters.master, true, summary, recipient), 890);
    masters.master.KeikakuTaniFlag = true;
    EXPECT_EQ(fGetJigyosyoGendoNaiTanisu(office, 110, masters.master, false, summary, recipient), 700);
    EXPECT_EQ(fGetJigyosyoGendoNaiTanisu(office, 110, masters.master, true, summary, recipient), 640);
    // Another resource of the office has nothing.
    EXPECT_EQ(fGetJigyosyoGendoNaiTanisu(office, 120, masters.master, true, summary, recipient), 0);
}

class ProvisionAddition : public ::testing::Test {
protected:
    ProvisionAddition()
    {
        recipient.KijyunDate = june(1);
        auto card = std::make_unique<TYokaigoInfo>();
        card->HomonTusyoGendo = 1000;
        recipient.YokaigoList.push_back(std::move(card));
        summary.TeikyoTuki = june(1);
    }

    void addVisits(int count)
    {
        for (int day = 1; day <= count; ++day) {
            auto line = std::make_unique<TTimeData>();
            line->Date = june(day);
            line->SigenCD = 110;
            line->KikanCD = 10;
            line->SyukeiTaisyo = 1;
            line->StartHour = QStringLiteral("09");
            line->StartMin = QStringLiteral("00");
            line->ServiceList.push_back(service("111111", 400, 0));
            line->ServiceList.push_back(service("116100", 24, 1));
            lines.push_back(std::move(line));
        }
    }

    const THSyukeiMeisai& line(const char* code) const
    {
        for (const auto& l : summary.HSyukei.SyukeiList) {
            if (l->ServiceCD == QLatin1String(code))
                return *l;
        }
        throw std::runtime_error("no summary line");
    }

    calctest::SummaryMaster masters;
    TRiyosyaInfo recipient;
    TOwnedList<TTimeData> lines;
    TOwnedList<TTokuchiService> additions;
    TSyukeiInfo summary;
};

TEST_F(ProvisionAddition, OnlyVisitsAfterTheOfficeReachedItsLimitCarryTheAdditionOver)
{
    // Four visits of 400 units, each with the 24-unit provision addition (outside the
    // limit), against a limit of 1,000: 600 units over, all on 111111. The office's
    // within-limit units are 1,000; the visits bring 400, 800, 1,200: the limit is reached
    // before the fourth visit, whose 24 addition units are over.
    addVisits(4);
    ASSERT_TRUE(fGetSyukeiInfo(recipient, lines, masters.master, summary, additions, TSyukeiLinks{}));

    const THSyukeiMeisai& visit = line("111111");
    EXPECT_EQ(visit.SoTanisu, 1600);
    EXPECT_EQ(visit.GendoNaiTanisu, 1000);
    EXPECT_EQ(visit.ChokaTanisu, 600);
    // 1,000 x 10.90 = 10,900 / 9,810 / 1,090; full 600 x 10.90 = 6,540.
    EXPECT_EQ(visit.HiyoGaku, 10900);
    EXPECT_EQ(visit.ZengakuFutan, 6540);

    const THSyukeiMeisai& addition = line("116100");
    EXPECT_EQ(addition.GendoFlag, 1);
    EXPECT_EQ(addition.SoTanisu, 96);
    EXPECT_EQ(addition.ChokaTanisu, 24);
    EXPECT_EQ(addition.GendoNaiTanisu, 72);
    // 72 x 10.90 = 784 (784.8); benefit 705 (705.6); user 79; full 24 x 10.90 = 261 (261.6).
    EXPECT_EQ(addition.HiyoGaku, 784);
    EXPECT_EQ(addition.KyufuGaku, 705);
    EXPECT_EQ(addition.FutanGaku, 79);
    EXPECT_EQ(addition.ZengakuFutan, 261);
    EXPECT_EQ(summary.HSyukei.FutanGokei, 1090 + 79);
    EXPECT_EQ(summary.HSyukei.ZengakuGokei, 6540 + 261);

    // The visits are marked within the limit; the fourth starts at the limit, so none of
    // its repetitions counts within.
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(lines[day]->GendoKbn, 1);
        EXPECT_EQ(lines[day]->GendoKaisu, 0);
    }
    EXPECT_EQ(lines[3]->GendoKbn, 1);
    EXPECT_EQ(lines[3]->GendoKaisu, -1);
}

TEST_F(ProvisionAddition, TheOverPartComesOffTheAdditionOnceHoweverOftenTheLinesArePriced)
{
    // As above, with a per-type limit of 5,000 units for visit care (not reached): the
    // allocation then leaves the addition's line alone and the pricing passes of the
    // summary and of the allocation completion meet the same line one after the other.
    auto limit = std::make_unique<TSyuruiGendo>();
    limit->SigenCD = 110;
    limit->SikyuGendo = 5000;
    recipient.YokaigoList.front()->SyuruiGendoList.push_back(std::move(limit));
    addVisits(4);
    ASSERT_TRUE(fGetSyukeiInfo(recipient, lines, masters.master, summary, additions, TSyukeiLinks{}));
    EXPECT_EQ(line("116100").ChokaTanisu, 24);
    EXPECT_EQ(line("116100").GendoNaiTanisu, 72);
    EXPECT_EQ(line("116100").HiyoGaku, 784);
}

TEST_F(ProvisionAddition, VisitsAllBeforeTheLimitLeaveTheAdditionWithin)
{
    // Two visits: 800 units, under the limit; 48 addition units all within.
    addVisits(2);
    ASSERT_TRUE(fGetSyukeiInfo(recipient, lines, masters.master, summary, additions, TSyukeiLinks{}));
    EXPECT_EQ(line("116100").ChokaTanisu, 0);
    EXPECT_EQ(line("116100").GendoNaiTanisu, 48);
    EXPECT_EQ(line("111111").ChokaTanisu, 0);
    // 848 units x 10.90: 8,720 + 523 (523.2) yen; users 872 + 53 (523 - 470).
    EXPECT_EQ(summary.FutanSogaku, 872 + 53);
}

} // namespace
