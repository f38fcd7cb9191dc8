// The usage-slip attachment worked out by hand from a computed month: service rows, the
// subtotal per office and service type, the over-limit units and amounts on the lines that
// carry them, the per-office attachments with their "他事業所" rows, and the totals that the
// monthly summary takes over.

#include "calc/MonthlySummary.h"
#include "calc/UsageSlipAttachment.h"
#include "calc/tests/SummaryTestMaster.h"
#include "framework/business/MasterInfo.h"

#include <gtest/gtest.h>

namespace {

using calctest::june;

// The figures of one attachment row that the tests compare.
struct RowFigures {
    QString name;
    QString code;
    QString kikanName;
    int soTanisu;
    int chokaTanisu;
    int gendoNaiTanisu;
    int tanka;
    qint64 hiyo, kyufu, futan, zengaku;
    int gyoKbn;
};

RowFigures figuresOf(const THSyukeiMeisai& row)
{
    return {row.ServiceName, row.ServiceCD,      row.KikanName, row.SoTanisu,
            row.ChokaTanisu, row.GendoNaiTanisu, row.Tanka,     row.HiyoGaku,
            row.KyufuGaku,   row.FutanGaku,      row.ZengakuFutan, row.GyoKbn};
}

void expectRow(const THSyukeiMeisai& row, const RowFigures& e)
{
    const RowFigures a = figuresOf(row);
    SCOPED_TRACE(e.name.toStdString());
    EXPECT_EQ(a.name, e.name);
    EXPECT_EQ(a.code, e.code);
    EXPECT_EQ(a.kikanName, e.kikanName);
    EXPECT_EQ(a.soTanisu, e.soTanisu);
    EXPECT_EQ(a.chokaTanisu, e.chokaTanisu);
    EXPECT_EQ(a.gendoNaiTanisu, e.gendoNaiTanisu);
    EXPECT_EQ(a.tanka, e.tanka);
    EXPECT_EQ(a.hiyo, e.hiyo);
    EXPECT_EQ(a.kyufu, e.kyufu);
    EXPECT_EQ(a.futan, e.futan);
    EXPECT_EQ(a.zengaku, e.zengaku);
    EXPECT_EQ(a.gyoKbn, e.gyoKbn);
}

void expectTotals(const TSyukeiInfo& a, qint64 hiyo, qint64 kyufu, qint64 futan,
                  qint64 zengaku)
{
    EXPECT_EQ(a.HSyukei.HiyoGokei, hiyo);
    EXPECT_EQ(a.HSyukei.KyufuGokei, kyufu);
    EXPECT_EQ(a.HSyukei.FutanGokei, futan);
    EXPECT_EQ(a.HSyukei.ZengakuGokei, zengaku);
}

const QString kVisitTotal = QStringLiteral("訪問介護合計");
const QString kOther = QStringLiteral("他事業所");
const QString kOtherTotal = QStringLiteral("他事業所合計");

class UsageSlipAttachment : public ::testing::Test {
protected:
    UsageSlipAttachment()
    {
        recipient.KijyunDate = june(1);
        recipient.YukoKikanHajime = rtl::encodeDate(2024, 1, 1);
        auto card = std::make_unique<TYokaigoInfo>();
        card->HomonTusyoGendo = 4200;
        card->TankiGendo = 10;
        recipient.YokaigoList.push_back(std::move(card));
        summary.TeikyoTuki = june(1);
    }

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

    // Two offices over the benefit limit of 4,200 units:
    //   office 1370000001, agency 10 (10.90 yen): ten visits of 111111 at 400 = 4,000;
    //   office 1370000002, agency 20 (10.00 yen): 112222 at 400 and 113333 at 300.
    // 4,700 units: 500 over the limit.
    void twoOfficesOverTheLimit()
    {
        addLine(2, 110, 20, "113333", 300);
        addLine(3, 110, 20, "112222", 400);
        for (int day = 1; day <= 10; ++day)
            addLine(day, 110, 10, "111111", 400);
    }

    void summarise() { ASSERT_TRUE(fGetSyukeiInfo(recipient, lines, masters.master, summary, additions, TSyukeiLinks{})); }

    void makeAttachment()
    {
        summarise();
        ASSERT_TRUE(fMakeBetuPrint(masters.master, summary, recipient, lines, attachment, offices));
    }

    calctest::SummaryMaster masters;
    TRiyosyaInfo recipient;  // no rate tables: benefit rate 90
    TOwnedList<TTimeData> lines;
    TOwnedList<TTokuchiService> additions;
    TSyukeiInfo summary;
    TSyukeiInfo attachment;
    TOwnedList<TSyukeiInfo> offices;
};

TEST_F(UsageSlipAttachment, OverLimitUnitsOfALoneServiceShowOnItsOwnRow)
{
    // By line order agency 10 carries the 500 units over the limit: 111111 keeps 3,500
    // within, 3,500 x 10.90 = 38,150; benefit 34,335; user 3,815; full 500 x 10.90 = 5,450.
    // Office 2 has two services: their rows show units only, the subtotal the amounts:
    // 700 within x 10.00 = 7,000; benefit 6,300; user 700; nothing over.
    masters.master.ChokaYusen = 1;
    twoOfficesOverTheLimit();
    makeAttachment();

    const auto& rows = attachment.HSyukei.SyukeiList;
    ASSERT_EQ(rows.size(), 4u);
    expectRow(*rows[0], {"111111", "111111", "agency 10", 4000, 500, 3500, 1090, 38150, 34335,
                         3815, 5450, 0});
    expectRow(*rows[1], {"112222", "112222", "agency 20", 400, 0, 0, 0, 0, 0, 0, 0, 0});
    expectRow(*rows[2], {"113333", "113333", "agency 20", 300, 0, 0, 0, 0, 0, 0, 0, 0});
    // The visit-care resource has lines of two agencies: the subtotal names the office.
    expectRow(*rows[3], {kVisitTotal, "", "agency 20", 700, 0, 700, 1000, 7000, 6300, 700, 0, 1});
    EXPECT_EQ(rows[0]->Kaisu, 10);
    EXPECT_EQ(rows[0]->Tanisu, 400);
    EXPECT_EQ(rows[1]->Kaisu, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i]->GoseiKbn, i + 1);

    EXPECT_EQ(attachment.HSyukei.HoumonGendo, 4200);
    EXPECT_EQ(attachment.HSyukei.TaisyoTanisu, 4700);
    EXPECT_EQ(attachment.HSyukei.ChokaTanisu, 500);
    EXPECT_EQ(attachment.HSyukei.GendoNaiTanisu, 4200);
    expectTotals(attachment, 38150 + 7000, 34335 + 6300, 3815 + 700, 5450);
}

TEST_F(UsageSlipAttachment, EachOfficeSeesTheOtherOfficeAsOneSummedRow)
{
    masters.master.ChokaYusen = 1;
    twoOfficesOverTheLimit();
    makeAttachment();
    ASSERT_EQ(offices.size(), 2u);

    // Office 1: its own row, a blank row, then office 2 summed: 700 units within; the
    // amounts come from office 2's subtotal.
    const auto& first = offices[0]->HSyukei.SyukeiList;
    ASSERT_EQ(first.size(), 3u);
    expectRow(*first[0], {"111111", "111111", "agency 10", 4000, 500, 3500, 1090, 38150, 34335,
                          3815, 5450, 0});
    EXPECT_TRUE(first[1]->ServiceName.isEmpty());
    EXPECT_TRUE(first[1]->ServiceCD.isEmpty());
    expectRow(*first[2], {kOtherTotal, "", kOther, 700, 0, 700, 0, 7000, 6300, 700, 0, 0});
    expectTotals(*offices[0], 45150, 40635, 4515, 5450);

    // Office 2: its two rows and subtotal, a blank row, then office 1 summed: 4,000 units,
    // 500 over, 3,500 within, with the amounts of its lone row.
    const auto& second = offices[1]->HSyukei.SyukeiList;
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0]->ServiceCD, QStringLiteral("112222"));
    EXPECT_EQ(second[1]->ServiceCD, QStringLiteral("113333"));
    // Under an insured subtotal the service rows of its resource give up their resource.
    EXPECT_EQ(second[0]->SigenCD, 0);
    expectRow(*second[2], {kVisitTotal, "", "agency 20", 700, 0, 700, 1000, 7000, 6300, 700, 0, 1});
    EXPECT_TRUE(second[3]->ServiceName.isEmpty());
    expectRow(*second[4], {kOtherTotal, "", kOther, 4000, 500, 3500, 0, 38150, 34335, 3815,
                           5450, 0});
    expectTotals(*offices[1], 45150, 40635, 4515, 5450);
    // No office attachment shows the other office's rows one by one.
    for (const auto& row : second)
        EXPECT_NE(row->ServiceCD, QStringLiteral("111111"));
}

TEST_F(UsageSlipAttachment, OverLimitUnitsOfAnOfficeWithTwoServicesShowOnItsSubtotal)
{
    // By unit price agency 20 (10.00) carries the excess, its higher code first: 113333 is
    // wholly over (300), 112222 has 200 over and 200 within. The subtotal: 700 units, 500
    // over, 200 within: 200 x 10.00 = 2,000; benefit 1,800; user 200; full 500 x 10.00 =
    // 5,000. Office 1 is within the limit: 4,000 x 10.90 = 43,600 / 39,240 / 4,360.
    masters.master.ChokaYusen = 2;
    twoOfficesOverTheLimit();
    makeAttachment();

    const auto& rows = attachment.HSyukei.SyukeiList;
    ASSERT_EQ(rows.size(), 4u);
    expectRow(*rows[0], {"111111", "111111", "agency 10", 4000, 0, 4000, 1090, 43600, 39240,
                         4360, 0, 0});
    expectRow(*rows[3], {kVisitTotal, "", "agency 20", 700, 500, 200, 1000, 2000, 1800, 200,
                         5000, 1});
    expectTotals(attachment, 45600, 41040, 4560, 5000);

    // Office 1 sees office 2 as 700 units, 500 of them over, with the subtotal's amounts.
    const auto& first = offices[0]->HSyukei.SyukeiList;
    ASSERT_EQ(first.size(), 3u);
    expectRow(*first[2], {kOtherTotal, "", kOther, 700, 500, 200, 0, 2000, 1800, 200, 5000, 0});
    expectTotals(*offices[0], 45600, 41040, 4560, 5000);
}

TEST_F(UsageSlipAttachment, TheLinkedSummaryTakesTheAttachmentsCharges)
{
    masters.master.ChokaYusen = 1;
    twoOfficesOverTheLimit();
    TSyukeiLinks links;
    links.MakeAttachment = [this](const TMasterInfo& master, TSyukeiInfo& s,
                                  const TRiyosyaInfo& r, TOwnedList<TTimeData>& timeList,
                                  TSyukeiInfo& a) {
        return fMakeBetuPrint(master, s, r, timeList, a, offices);
    };
    ASSERT_TRUE(fGetSyukeiInfo(recipient, lines, masters.master, summary, additions, links));
    EXPECT_EQ(summary.HSyukei.FutanGokei, 4515);
    EXPECT_EQ(summary.HSyukei.ZengakuGokei, 5450);
    EXPECT_EQ(summary.FutanSogaku, 4515 + 5450);
    EXPECT_EQ(offices.size(), 2u);
}

TEST_F(UsageSlipAttachment, ALongSubtotalNameFallsBackToTheResourcesShortName)
{
    // 15 double-byte characters and "合計" are 34 bytes: more than the 28 the form holds.
    for (const auto& sigen : masters.master.SigenList) {
        if (sigen->SigenCD == 110) {
            sigen->SigenName = QStringLiteral("訪問介護訪問介護訪問介護訪問介");
            sigen->Ryakusyo1 = QStringLiteral("訪介");
        }
    }
    addLine(3, 110, 20, "112222", 400);
    addLine(4, 110, 20, "113333", 300);
    makeAttachment();
    const auto& rows = attachment.HSyukei.SyukeiList;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->ServiceName, QStringLiteral("訪介合計"));
    // One agency for the resource: the subtotal takes the agency's printed name.
    EXPECT_EQ(rows[2]->KikanName, QStringLiteral("agency 20"));
}

TEST_F(UsageSlipAttachment, ALineOutsideInsuranceShowsOnlyItsFullCharge)
{
    // 113333 outside insurance: 300 x 10.00 = 3,000 charged in full; no cost or benefit.
    addLine(3, 110, 20, "112222", 400);
    addLine(4, 110, 20, "113333", 300).HokenTaisyo = 2;
    recipient.YokaigoList.front()->HomonTusyoGendo = 10000;
    makeAttachment();

    const auto& rows = attachment.HSyukei.SyukeiList;
    ASSERT_EQ(rows.size(), 3u);
    // Insured rows first, a blank row, then the row outside insurance.
    EXPECT_EQ(rows[0]->ServiceCD, QStringLiteral("112222"));
    EXPECT_EQ(rows[0]->HiyoGaku, 4000);
    EXPECT_TRUE(rows[1]->ServiceName.isEmpty());
    const THSyukeiMeisai& outside = *rows[2];
    EXPECT_EQ(outside.ServiceName, QStringLiteral("30日超113333"));
    EXPECT_EQ(outside.HokenTaisyoKbn, 2);
    EXPECT_EQ(outside.HiyoGaku, 0);
    EXPECT_EQ(outside.KyufuGaku, 0);
    EXPECT_EQ(outside.FutanGaku, 0);
    EXPECT_EQ(outside.ZengakuFutan, 3000);
    // 4,000: benefit 3,600, user 400; the full charge counts into the totals.
    expectTotals(attachment, 4000, 3600, 400, 3000);
}


TEST_F(UsageSlipAttachment, TheSubtotalOfLinesOutsideInsuranceFollowsThem)
{
    // Two lines of office 2 outside insurance make a group of their own with a subtotal,
    // which closes the group as the subtotal of insured lines does.
    addLine(3, 110, 10, "111111", 400);
    addLine(4, 110, 20, "112222", 400).HokenTaisyo = 2;
    addLine(5, 110, 20, "113333", 300).HokenTaisyo = 2;
    recipient.YokaigoList.front()->HomonTusyoGendo = 10000;
    makeAttachment();

    QStringList names;
    for (const auto& row : attachment.HSyukei.SyukeiList)
        names << row->ServiceName;
    EXPECT_EQ(names, (QStringList{QStringLiteral("111111"), QString(), QStringLiteral("30日超112222"),
                                  QStringLiteral("30日超113333"), QStringLiteral("30日超訪問介護合計")}));
}

TEST_F(UsageSlipAttachment, TheSubtotalOfLinesOutsideInsuranceChargesAllTheirUnitsInFull)
{
    // Office 2 has only lines outside insurance, 112222 (400) and 113333 (300) at 10.00 yen:
    // with nothing of the office within the limit their units are all over it, and the
    // recipient pays every one of them: 700 x 10.00 = 7,000 on the group's subtotal row (the
    // two service rows share their detail group and show no amounts), which is the month's
    // only full charge. Office 1's 111111: 400 x 10.90 = 4,360, benefit 3,924, user 436.
    addLine(3, 110, 10, "111111", 400);
    addLine(4, 110, 20, "112222", 400).HokenTaisyo = 2;
    addLine(5, 110, 20, "113333", 300).HokenTaisyo = 2;
    recipient.YokaigoList.front()->HomonTusyoGendo = 10000;
    makeAttachment();

    const auto& rows = attachment.HSyukei.SyukeiList;
    ASSERT_EQ(rows.size(), 5u);
    const THSyukeiMeisai& subtotal = *rows[4];
    ASSERT_EQ(subtotal.GyoKbn, 1);
    EXPECT_EQ(subtotal.SoTanisu, 700);
    EXPECT_EQ(subtotal.ZengakuFutan, 7000);
    EXPECT_EQ(subtotal.HiyoGaku, 0);
    expectTotals(attachment, 4360, 3924, 436, 7000);
    // Office 2's own attachment shows the same charge.
    ASSERT_EQ(offices.size(), 2u);
    EXPECT_EQ(offices[1]->HSyukei.ZengakuGokei, 7000);
}

// ---- Services outside the benefit limit ----------------------------------------------------

class OutsideTheLimit : public UsageSlipAttachment {
protected:
    // Office 1 (agency 10, 10.90 yen): two visits of 111111 at 400 and a special-area
    // addition 118000 of 100 units outside the limit (limit 10,000: nothing over).
    //   111111: 800 x 10.90 = 8,720; benefit 7,848; user 872.
    //   118000: 100 x 10.90 = 1,090; benefit 981; user 109.
    void build()
    {
        recipient.YokaigoList.front()->HomonTusyoGendo = 10000;
        addLine(3, 110, 10, "111111", 400);
        addLine(4, 110, 10, "111111", 400);
        addLine(4, 110, 10, "118000", 100).ServiceList.front()->GendoGai = 1;
        makeAttachment();
    }
};

TEST_F(OutsideTheLimit, TheRowOutsideTheLimitFollowsTheOthersAfterABlankRow)
{
    build();
    const auto& rows = attachment.HSyukei.SyukeiList;
    ASSERT_EQ(rows.size(), 3u);
    expectRow(*rows[0], {"111111", "111111", "agency 10", 800, 0, 800, 1090, 8720, 7848, 872, 0, 0});
    EXPECT_TRUE(rows[1]->ServiceName.isEmpty());
    expectRow(*rows[2], {"118000", "118000", "agency 10", 100, 0, 100, 1090, 1090, 981, 109, 0, 2});
    EXPECT_EQ(rows[2]->GoseiKbn, 3);
    expectTotals(attachment, 9810, 8829, 981, 0);

    // The office's own attachment copies the row outside the limit after its other rows.
    ASSERT_EQ(offices.size(), 1u);
    const auto& own = offices[0]->HSyukei.SyukeiList;
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->ServiceCD, QStringLiteral("111111"));
    expectRow(*own[2], {"118000", "118000", "agency 10", 100, 0, 100, 1090, 1090, 981, 109, 0, 2});
    expectTotals(*offices[0], 9810, 8829, 981, 0);
}

TEST_F(OutsideTheLimit, TheSecondWayShowsRowsOutsideTheLimitWithoutPriceOrAmounts)
{
    // The office's rows are priced together on its subtotal: 800 + 100 within the limit,
    // 900 x 10.90 = 9,810; benefit 8,829; user 981. The row outside the limit shows units
    // only, and comes before the subtotal.
    masters.master.BeppyoGendogai = 2;
    build();
    const auto& rows = attachment.HSyukei.SyukeiList;
    ASSERT_EQ(rows.size(), 3u);
    expectRow(*rows[0], {"111111", "111111", "agency 10", 800, 0, 0, 0, 0, 0, 0, 0, 0});
    expectRow(*rows[1], {"118000", "118000", "agency 10", 100, 0, 100, 0, 0, 0, 0, 0, 2});
    expectRow(*rows[2], {kVisitTotal, "", "agency 10", 800, 0, 800, 1090, 9810, 8829, 981, 0, 1});
    expectTotals(attachment, 9810, 8829, 981, 0);
}

} // namespace
