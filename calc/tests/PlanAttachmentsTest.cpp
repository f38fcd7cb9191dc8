// The attachments of a planned month and of the month as performed: one for the recipient or
// one per office, which performed lines are taken, and the performed month's split aligned
// with the plan's so that the excess falls on the services the plan charged it to.

#include "calc/PlanAttachments.h"
#include "calc/UsageSlipAttachment.h"
#include "calc/UsageSlipRows.h"
#include "calc/tests/SummaryTestMaster.h"
#include "framework/business/MasterInfo.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace {

using calctest::june;

class PlanAttachments : public ::testing::Test {
protected:
    PlanAttachments()
    {
        recipient.KijyunDate = june(1);
        // Certified from this month: no short-stay days are carried, nothing is read.
        recipient.YukoKikanHajime = june(1);
        auto card = std::make_unique<TYokaigoInfo>();
        card->HomonTusyoGendo = 4200;
        recipient.YokaigoList.push_back(std::move(card));
        masters.master.ChokaYusen = 1;
        // The stand-in unit calculation reads the line's code and units from its memo.
        links.CalcTensu = [](TRiyosyaInfo&, TMasterInfo&, TTimeData& line,
                             TOwnedList<TTokuchiService>&) {
            line.ServiceList.clear();
            auto service = std::make_unique<TService>();
            service->ServiceCode = line.MemoList.at(0);
            service->ServiceName = service->ServiceCode;
            service->Tanni = line.MemoList.at(1).toInt();
            service->Tanni2 = service->Tanni;
            line.ServiceList.push_back(std::move(service));
            return true;
        };
        links.Syukei.AddServiceRows = fAddServiceList2;
        links.Syukei.SortServiceRows = fRiyoHyoSort;
        links.Syukei.MakeAttachment = [](const TMasterInfo& m, TSyukeiInfo& s,
                                         const TRiyosyaInfo& r, TOwnedList<TTimeData>& l,
                                         TSyukeiInfo& a) {
            TOwnedList<TSyukeiInfo> offices;
            return fMakeBetuPrint(m, s, r, l, a, offices);
        };
    }

    // A planned visit, performed on the same day unless told otherwise.
    TTimeData& plan(int day, int kikanCD, const char* code, int units, int jisiJyokyo = 2)
    {
        auto line = std::make_unique<TTimeData>();
        line->Date = june(day);
        line->SigenCD = 110;
        line->SyuruiCD = 1;
        line->KikanCD = kikanCD;
        line->MemoList.add(QString::fromLatin1(code));
        line->MemoList.add(QString::number(units));
        line->JisiDate = june(day);
        line->JisiSyuruiCD = 1;
        line->JisiJyokyo = jisiJyokyo;
        planLines.push_back(std::move(line));
        return *planLines.back();
    }

    // The plan of two offices over the limit: office 1 (agency 10) ten visits of 111111 at
    // 400, office 2 (agency 20) 113333 at 300 and 112222 at 400: 4,700 units, 500 over the
    // 4,200 limit, carried by 111111 (by line order agency 10 comes first).
    void twoOfficesPlan(int performed111111 = 10, int performed112222 = 2)
    {
        for (int day = 1; day <= 10; ++day)
            plan(day, 10, "111111", 400, day <= performed111111 ? 2 : 1);
        plan(2, 20, "113333", 300);
        plan(3, 20, "112222", 400, performed112222);
    }

    const THSyukeiMeisai* row(const TSyukeiInfo& a, const char* code) const
    {
        for (const auto& r : a.HSyukei.SyukeiList) {
            if (r->ServiceCD == QLatin1String(code))
                return r.get();
        }
        return nullptr;
    }

    calctest::SummaryMaster masters;
    TRiyosyaInfo recipient;
    TSyukeiInfo summary;  // no stored priorities
    TOwnedList<TTimeData> planLines;
    TOwnedList<TTimeData> actualLines;
    TOwnedList<TSyukeiInfo> result;
    TSanteiLinks links;
    db::Query query;
};

TEST_F(PlanAttachments, ThePlanGivesOneRecipientAttachmentOrOnePerOffice)
{
    twoOfficesPlan();
    planLines.front()->SyukeiTaisyo = 0;  // every planned line is calculated
    ASSERT_TRUE(fMakeBetuKeikaku(query, 1, recipient, masters.master, summary, planLines, result,
                                 links));
    ASSERT_EQ(result.size(), 1u);
    const TSyukeiInfo& a = *result.front();
    ASSERT_NE(row(a, "111111"), nullptr);
    EXPECT_EQ(row(a, "111111")->SoTanisu, 4000);
    EXPECT_EQ(row(a, "111111")->ChokaTanisu, 500);
    EXPECT_NE(row(a, "113333"), nullptr);
    // 3,500 x 10.90 = 38,150 and office 2's 700 x 10.00 = 7,000.
    EXPECT_EQ(a.HSyukei.HiyoGokei, 38150 + 7000);

    TOwnedList<TSyukeiInfo> perOffice;
    ASSERT_TRUE(fMakeBetuKeikaku(query, 0, recipient, masters.master, summary, planLines,
                                 perOffice, links));
    ASSERT_EQ(perOffice.size(), 2u);
    EXPECT_NE(row(*perOffice[0], "111111"), nullptr);
    EXPECT_EQ(row(*perOffice[0], "113333"), nullptr);
    EXPECT_NE(row(*perOffice[1], "113333"), nullptr);
}

TEST_F(PlanAttachments, OnlyLinesPerformedWithinThePeriodReachTheActualAttachment)
{
    // Visits 9 and 10 of 111111 are not performed; 112222 is performed on the 3rd, outside
    // the period of the 5th to the 30th; so is 113333 on the 2nd: office 2 drops out.
    twoOfficesPlan(8, 2);
    ASSERT_TRUE(fMakeBetuJisseki(query, 1, recipient, masters.master, summary, planLines,
                                 actualLines, june(5), june(30), result, links));
    ASSERT_EQ(result.size(), 1u);
    const TSyukeiInfo& a = *result.front();
    ASSERT_NE(row(a, "111111"), nullptr);
    // Days 5 to 8: four visits.
    EXPECT_EQ(row(a, "111111")->SoTanisu, 1600);
    EXPECT_EQ(row(a, "112222"), nullptr);
    EXPECT_EQ(row(a, "113333"), nullptr);
}

TEST_F(PlanAttachments, AnAgencyMissingFromTheMasterFailsTheActualAttachment)
{
    twoOfficesPlan();
    plan(4, 99, "119999", 100).JisiJyokyo = 1;  // not in the plan's calculation either
    result.push_back(std::make_unique<TSyukeiInfo>());
    // The plan itself calculates (the stand-in knows no agencies); the performed lines need
    // their agencies in the master.
    EXPECT_FALSE(fMakeBetuJisseki(query, 1, recipient, masters.master, summary, planLines,
                                  actualLines, june(1), june(30), result, links));
    EXPECT_TRUE(result.empty());
}

// The other-offices row of an office attachment (no office number, a name).
const THSyukeiMeisai* otherOfficesRow(const TSyukeiInfo& a)
{
    for (const auto& r : a.HSyukei.SyukeiList) {
        if (r->JigyosyoNo.isEmpty() && !r->ServiceName.isEmpty())
            return r.get();
    }
    return nullptr;
}

const TSyuruiSyukei* perType(const TSyukeiInfo& a, int sigenCD)
{
    for (const auto& t : a.SyuruiSyukeiList) {
        if (t->SigenCD == sigenCD)
            return t.get();
    }
    return nullptr;
}

struct OtherOfficesFigures {
    int total, cut, allocated, within, over;
    qint64 cost, benefit, user, full;
    bool operator==(const OtherOfficesFigures&) const = default;
};

void PrintTo(const OtherOfficesFigures& f, std::ostream* os)
{
    *os << "total " << f.total << " cut " << f.cut << " allocated " << f.allocated << " within " << f.within
        << " over " << f.over << " cost " << f.cost << " benefit " << f.benefit << " user " << f.user << " full "
        << f.full;
}

OtherOfficesFigures figuresOf(const THSyukeiMeisai& r)
{
    return {r.SoTanisu, r.SyuruiChokaTanisu, r.HaibunTanisu, r.GendoNaiTanisu, r.ChokaTanisu,
            r.HiyoGaku, r.KyufuGaku, r.FutanGaku, r.ZengakuFutan};
}

TEST_F(PlanAttachments, AMonthPerformedAsPlannedGivesEachOfficeThePlansOtherOfficesAndPerTypeFigures)
{
    // Visit care (110) limited to 4,000 units by its per-type limit; the benefit limit is
    // not reached. The stored priorities put agency 20 first, so the 700 units cut
    // (4,700 - 4,000) fall on office 2's 113333 (300) and 112222 (400), all of them:
    //   office 1: 4,000 total, nothing cut, 4,000 allocated and within;
    //   office 2: 700 total, 700 cut, nothing allocated or within.
    // Every planned visit is performed, so each office's performed attachment shows what
    // its planned attachment shows:
    //   office 1's other-offices row (office 2): 700 total, 700 cut, nothing within, so no
    //     cost, and the cut units charged in full: 700 x 10.00 = 7,000;
    //   office 2's other-offices row (office 1): 4,000 total, 4,000 allocated and within,
    //     cost 4,000 x 10.90 = 43,600, benefit 90 % = 39,240, user 4,360, no full charge;
    //   the per-type total of 110 on both: 700 over.
    recipient.YokaigoList.front()->HomonTusyoGendo = 10000;
    auto limit = std::make_unique<TSyuruiGendo>();
    limit->SigenCD = 110;
    limit->SikyuGendo = 4000;
    recipient.YokaigoList.front()->SyuruiGendoList.push_back(std::move(limit));
    for (const int kikanCD : {20, 10}) {
        auto priority = std::make_unique<TYusen>();
        priority->KikanCD = kikanCD;
        summary.YusenList.push_back(std::move(priority));
    }
    twoOfficesPlan();

    const OtherOfficesFigures ofOffice2{700, 700, 0, 0, 0, 0, 0, 0, 7000};
    const OtherOfficesFigures ofOffice1{4000, 0, 4000, 4000, 0, 43600, 39240, 4360, 0};
    TOwnedList<TSyukeiInfo> planned;
    ASSERT_TRUE(fMakeBetuKeikaku(query, 0, recipient, masters.master, summary, planLines, planned, links));
    ASSERT_TRUE(fMakeBetuJisseki(query, 0, recipient, masters.master, summary, planLines, actualLines, june(1),
                                 june(30), result, links));
    for (const TOwnedList<TSyukeiInfo>* offices : {&planned, &result}) {
        const char* which = offices == &planned ? "planned" : "performed";
        ASSERT_EQ(offices->size(), 2u) << which;
        const THSyukeiMeisai* first = otherOfficesRow(*offices->at(0));
        const THSyukeiMeisai* second = otherOfficesRow(*offices->at(1));
        ASSERT_NE(first, nullptr) << which;
        ASSERT_NE(second, nullptr) << which;
        EXPECT_EQ(figuresOf(*first), ofOffice2) << which;
        EXPECT_EQ(figuresOf(*second), ofOffice1) << which;
        for (const auto& office : *offices) {
            ASSERT_NE(perType(*office, 110), nullptr) << which;
            EXPECT_EQ(perType(*office, 110)->ChokaTanisu, 700) << which;
        }
    }
}

TEST_F(PlanAttachments, AnOfficesOtherOfficesShortStayRowCountsTheOtherOfficesDaysOnce)
{
    // Office 1 visits on three days; agency 30 (office 3) gives five days of short stay
    // (211111, 800 units a day) within the 30 allowed days. Office 1's attachment sums
    // office 3's stay into its other-offices row, performed as planned:
    //   5 days within, 5 x 800 = 4,000 units, cost 4,000 x 10.72 = 42,880,
    //   benefit 90 % = 38,592, user 4,288.
    recipient.YokaigoList.front()->TankiGendo = 30;
    for (int day = 1; day <= 3; ++day)
        plan(day, 10, "111111", 400);
    for (int day = 10; day <= 14; ++day) {
        TTimeData& stay = plan(day, 30, "211111", 800);
        stay.SigenCD = 320;
        stay.SyuruiCD = 1;
    }
    TOwnedList<TSyukeiInfo> planned;
    ASSERT_TRUE(fMakeBetuKeikaku(query, 0, recipient, masters.master, summary, planLines, planned, links));
    ASSERT_TRUE(fMakeBetuJisseki(query, 0, recipient, masters.master, summary, planLines, actualLines, june(1),
                                 june(30), result, links));
    for (const TOwnedList<TSyukeiInfo>* offices : {&planned, &result}) {
        const char* which = offices == &planned ? "planned" : "performed";
        ASSERT_EQ(offices->size(), 2u) << which;
        const TSyukeiInfo& office1 = *offices->at(0);
        ASSERT_FALSE(office1.HSyukei.SyukeiList.empty()) << which;
        EXPECT_EQ(office1.HSyukei.SyukeiList.front()->JigyosyoNo, QStringLiteral("1370000001")) << which;
        ASSERT_EQ(office1.TSyukei.MeisaiList.size(), 1u) << which;
        const TTSyukeiMeisai& summed = *office1.TSyukei.MeisaiList.front();
        EXPECT_EQ(summed.ServiceName, QStringLiteral("他事業所合計")) << which;
        EXPECT_EQ(summed.GendoNaiNissu, 5) << which;
        EXPECT_EQ(summed.GendoGaiNissu, 0) << which;
        EXPECT_EQ(summed.GendoNaiTanisu, 4000) << which;
        EXPECT_EQ(summed.HiyoGaku, 42880) << which;
        EXPECT_EQ(summed.KyufuGaku, 38592) << which;
        EXPECT_EQ(summed.FutanGaku, 4288) << which;
    }
}

TEST_F(PlanAttachments, AnOfficePerformedWithoutAPlanCountsEveryOfficeOnceInTheTotals)
{
    // A month whose performed lines are taken too (the switch is off): office 1 (agency 10)
    // planned and performed three visits of 111111 (400 units); office 2 (agency 20)
    // performed one visit of 113333 (300 units) that no plan holds. 1,500 units stay within
    // the 4,200 limit:
    //   office 1: 1,200 x 10.90 = 13,080, benefit 90 % = 11,772, user 1,308;
    //   office 2:   300 x 10.00 =  3,000, benefit 2,700, user 300.
    // Each office attachment's totals are its own figures and the other office's:
    //   cost 16,080, benefit 14,472, user 1,608.
    for (int day = 1; day <= 3; ++day)
        plan(day, 10, "111111", 400);
    auto performed = std::make_unique<TTimeData>();
    performed->Date = june(5);
    performed->SigenCD = 110;
    performed->SyuruiCD = 1;
    performed->KikanCD = 20;
    performed->MemoList.add(QStringLiteral("113333"));
    performed->MemoList.add(QStringLiteral("300"));
    performed->JisiDate = june(5);
    performed->JisiSyuruiCD = 1;
    performed->JisiJyokyo = 2;
    actualLines.push_back(std::move(performed));
    ASSERT_TRUE(masters.master.IsTaisyoMonth(masters.master.TukiDate));

    ASSERT_TRUE(fMakeBetuJisseki(query, 0, recipient, masters.master, summary, planLines, actualLines, june(1),
                                 june(30), result, links));
    ASSERT_EQ(result.size(), 2u);
    for (const auto& office : result) {
        const THSyukei& h = office->HSyukei;
        ASSERT_FALSE(h.SyukeiList.empty());
        const QString number = h.SyukeiList.front()->JigyosyoNo;
        EXPECT_EQ(h.HiyoGokei, 16080) << qPrintable(number);
        EXPECT_EQ(h.KyufuGokei, 14472) << qPrintable(number);
        EXPECT_EQ(h.FutanGokei, 1608) << qPrintable(number);
        EXPECT_EQ(h.GendoNaiTanisu, 1500) << qPrintable(number);
        const THSyukeiMeisai* other = otherOfficesRow(*office);
        ASSERT_NE(other, nullptr) << qPrintable(number);
        EXPECT_EQ(other->HiyoGaku, number == QLatin1String("1370000001") ? 3000 : 13080) << qPrintable(number);
    }
}

TEST_F(PlanAttachments, PerformedShortStayDaysBeyondThePlansAreDaysBeyondTheAllowance)
{
    // Planned: three days of short stay (211111, 800 units a day), all within the 30 allowed
    // days. Performed (the switch is off, so lines performed only are taken): two days more,
    // five within the allowance. Aligned with the plan, the row keeps the plan's three days
    // within and the other two go beyond:
    //   within 3 x 800 = 2,400 units, cost 2,400 x 10.72 = 25,728, benefit 90 % = 23,155
    //   (23,155.2 truncated), user 2,573; beyond 2 x 800 = 1,600 units, full charge
    //   1,600 x 10.72 = 17,152.
    recipient.YokaigoList.front()->TankiGendo = 30;
    for (int day = 10; day <= 12; ++day) {
        TTimeData& stay = plan(day, 30, "211111", 800);
        stay.SigenCD = 320;
    }
    for (int day = 13; day <= 14; ++day) {
        auto performed = std::make_unique<TTimeData>();
        performed->Date = june(day);
        performed->SigenCD = 320;
        performed->SyuruiCD = 1;
        performed->KikanCD = 30;
        performed->MemoList.add(QStringLiteral("211111"));
        performed->MemoList.add(QStringLiteral("800"));
        performed->JisiDate = june(day);
        performed->JisiSyuruiCD = 1;
        performed->JisiJyokyo = 2;
        actualLines.push_back(std::move(performed));
    }
    ASSERT_TRUE(masters.master.IsTaisyoMonth(masters.master.TukiDate));
    ASSERT_TRUE(fMakeBetuJisseki(query, 1, recipient, masters.master, summary, planLines, actualLines, june(1),
                                 june(30), result, links));
    ASSERT_EQ(result.size(), 1u);
    ASSERT_EQ(result.front()->TSyukei.MeisaiList.size(), 1u);
    const TTSyukeiMeisai& stay = *result.front()->TSyukei.MeisaiList.front();
    EXPECT_EQ(stay.ServiceCD, QStringLiteral("211111"));
    EXPECT_EQ(stay.GendoNaiNissu, 3);
    EXPECT_EQ(stay.GendoGaiNissu, 2);
    EXPECT_EQ(stay.GendoNaiTanisu, 2400);
    EXPECT_EQ(stay.ChokaTanisu, 1600);
    EXPECT_EQ(stay.HiyoGaku, 25728);
    EXPECT_EQ(stay.KyufuGaku, 23155);
    EXPECT_EQ(stay.FutanGaku, 2573);
    EXPECT_EQ(stay.ZengakuFutan, 17152);
    // The month's days are the plan's.
    EXPECT_EQ(result.front()->TSyukei.GendoNaiNissu, 3);
    EXPECT_EQ(result.front()->TSyukei.GendoGaiNissu, 0);
}

struct AlignCase {
    const char* name;
    bool taisyoMonth;
    int within, over;
    qint64 cost, benefit, user, full;
};

void PrintTo(const AlignCase& c, std::ostream* os)
{
    *os << c.name;
}

class Alignment : public PlanAttachments, public ::testing::WithParamInterface<AlignCase> {
};

TEST_P(Alignment, ThePerformedMonthKeepsThePlansExcessOnTheSameService)
{
    // Planned: 111111 has 3,500 within and 500 over. Performed: 112222 is not performed, so
    // the month has 4,300 units and only 100 over: 111111 would keep 3,900 within. Aligned
    // with the plan it keeps at most the plan's 3,500 within, and the rest is over:
    //   3,500 x 10.90 = 38,150; benefit 34,335; user 3,815; full 500 x 10.90 = 5,450.
    // In a month whose own split is kept (the switch off or its month reached): 3,900
    // within = 42,510 / 38,259 / 4,251; full 100 x 10.90 = 1,090.
    const AlignCase& c = GetParam();
    masters.master.TaisyoSwitch = !c.taisyoMonth;
    masters.master.TaisyoEnable = false;
    twoOfficesPlan(10, 1);
    ASSERT_TRUE(fMakeBetuJisseki(query, 1, recipient, masters.master, summary, planLines,
                                 actualLines, june(1), june(30), result, links));
    ASSERT_EQ(result.size(), 1u);
    const TSyukeiInfo& a = *result.front();
    const THSyukeiMeisai* r = row(a, "111111");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->SoTanisu, 4000);
    EXPECT_EQ(r->GendoNaiTanisu, c.within);
    EXPECT_EQ(r->ChokaTanisu, c.over);
    EXPECT_EQ(r->HiyoGaku, c.cost);
    EXPECT_EQ(r->KyufuGaku, c.benefit);
    EXPECT_EQ(r->FutanGaku, c.user);
    EXPECT_EQ(r->ZengakuFutan, c.full);
    // Office 2's 113333 (300 within, 3,000 / 2,700 / 300) stays within the plan's 700.
    const THSyukeiMeisai* other = row(a, "113333");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GendoNaiTanisu, 300);
    EXPECT_EQ(other->HiyoGaku, 3000);
    // The totals follow the rows.
    EXPECT_EQ(a.HSyukei.HiyoGokei, c.cost + 3000);
    EXPECT_EQ(a.HSyukei.FutanGokei, c.user + 300);
    EXPECT_EQ(a.HSyukei.ZengakuGokei, c.full);
    EXPECT_EQ(a.HSyukei.ChokaTanisu, c.over);
    EXPECT_EQ(a.HSyukei.GendoNaiTanisu, c.within + 300);
}

INSTANTIATE_TEST_SUITE_P(
    Months, Alignment,
    ::testing::Values(AlignCase{"AlignedWithThePlan", false, 3500, 500, 38150, 34335, 3815, 5450},
                      AlignCase{"OwnSplitKept", true, 3900, 100, 42510, 38259, 4251, 1090}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
