// The monthly summary of recipient 0000002 on the demonstration database, loaded and calculated
// as a module does it: the recipient for the month, then the month's lines with their summary.
// The expected figures are worked out by hand from the demonstration master (schema/seed):
//
// - June 2024: 要介護１ until the 14th, 要介護３ from the 15th; the month's limit is the higher,
//   27048 units.
// - The benefit rate of the summary is the day's rate of the recipient's rate tables; the
//   recipient's reduction row gives only a burden-ratio rate (負担割合証給付率, the recipient's
//   KyufuRitu), which prices services of the other scheme only, so the days carry 90.
// - Unit prices in hundredths of a yen: area 1 visit care 1140, short stay 1110, day service
//   1090. Every amount is truncated towards zero.

#include "calc/CareCalc.h"
#include "calc/tests/MasterFixture.h"
#include "calc/tests/TestSupport.h"

#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using calctest::day;

const rtl::TDateTime kJune = day(2024, 6, 1);

// What one merged summary line must hold.
struct ExpectedLine {
    const char* serviceCD;
    int kikanCD;
    int soTanisu;
    int tanka;
    qint64 hiyo;
    qint64 kyufu;
    qint64 futan;
};

class MonthlySummaryOnDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = std::make_unique<calctest::DemonstrationDatabase>(db::EngineKind::SQLite); }
    static void TearDownTestSuite() { demo.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
        query = std::make_unique<db::Query>(demo->database());
        db::Query second(demo->database());
        ASSERT_TRUE(fGetMasterInfo(*query, second, master));
        ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, kJune));
        recipient.NinteiSeqNo = -1;  // the certification in force in the month
        ASSERT_TRUE(fGetRiyosyaInfo(*query, QStringLiteral("0000002********"), recipient, kJune, 0, 0));
    }

    TTimeData& add(int sigenCD, int syuruiCD, int kikanCD, int dayOfMonth, const char* start, const char* end,
                   const QStringList& items = {})
    {
        lines.push_back(calctest::makeLine(sigenCD, syuruiCD, kikanCD, day(2024, 6, dayOfMonth),
                                           QString::fromLatin1(start), QString::fromLatin1(end), items));
        lines.back()->SyukeiTaisyo = 1;
        return *lines.back();
    }

    void calculate()
    {
        ASSERT_TRUE(fCalcSantei(recipient, master, &summary, lines, kJune));
        EXPECT_TRUE(messages.messages().empty());
    }

    const THSyukeiMeisai* summaryLine(const QString& serviceCD, quint8 hokenTaisyoKbn = 1) const
    {
        for (const auto& line : summary.HSyukei.SyukeiList) {
            if (line->ServiceCD == serviceCD && line->HokenTaisyoKbn == hokenTaisyoKbn)
                return line.get();
        }
        return nullptr;
    }

    // Every expected line within the limit, with its amounts, and nothing else.
    void expectLines(const std::vector<ExpectedLine>& expected) const
    {
        EXPECT_EQ(summary.HSyukei.SyukeiList.size(), expected.size());
        for (const ExpectedLine& e : expected) {
            SCOPED_TRACE(e.serviceCD);
            const THSyukeiMeisai* line = summaryLine(QString::fromLatin1(e.serviceCD));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->KikanCD, e.kikanCD);
            EXPECT_EQ(line->GendoFlag, 0);
            EXPECT_EQ(line->SoTanisu, e.soTanisu);
            EXPECT_EQ(line->GendoNaiTanisu, e.soTanisu);
            EXPECT_EQ(line->ChokaTanisu, 0);
            EXPECT_EQ(line->SyuruiChokaTanisu, 0);
            EXPECT_EQ(line->Tanka, e.tanka);
            EXPECT_EQ(line->HiyoGaku, e.hiyo);
            EXPECT_EQ(line->KyufuRitu, 90);
            EXPECT_EQ(line->KyufuGaku, e.kyufu);
            EXPECT_EQ(line->FutanGaku, e.futan);
            EXPECT_EQ(line->ZengakuFutan, 0);
        }
    }

    static inline std::unique_ptr<calctest::DemonstrationDatabase> demo;
    std::unique_ptr<db::Query> query;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    TMasterInfo master;
    TRiyosyaInfo recipient;
    TOwnedList<TTimeData> lines;
    TSyukeiInfo summary;
};

TEST_F(MonthlySummaryOnDemo, OneVisitIsWithinTheLimitAndChargedItsShare)
{
    // 身体介護 of 60 minutes in the daytime: 111311, 567 units.
    add(110, 10, 101, 3, "09:00", "10:00");
    calculate();

    const THSyukei& h = summary.HSyukei;
    EXPECT_EQ(h.HoumonGendo, 27048);
    EXPECT_EQ(h.TaisyoTanisu, 567);
    EXPECT_EQ(h.GendoNaiTanisu, 567);
    EXPECT_EQ(h.ChokaTanisu, 0);
    EXPECT_EQ(h.SyuruiChoka, 0);
    // 567 x 11.40 = 6463.8; 90 percent of 6463 = 5816.7.
    expectLines({{"111311", 101, 567, 1140, 6463, 5816, 647}});
    EXPECT_EQ(h.HiyoGokei, 6463);
    EXPECT_EQ(h.KyufuGokei, 5816);
    EXPECT_EQ(h.FutanGokei, 647);
    EXPECT_EQ(h.ZengakuGokei, 0);
    EXPECT_EQ(summary.FutanSogaku, 647);
}

TEST_F(MonthlySummaryOnDemo, VisitDayServiceAndShortStayAddUpWithinTheLimit)
{
    add(110, 10, 101, 3, "09:00", "10:00");
    // Day service of 7 h 15 with bathing on the 18th (要介護３): 151531 900 and 155301 40.
    add(300, 10, 102, 18, "09:30", "16:45", {QStringLiteral("20")});
    // Two days of short stay in a shared room with transport (要介護３): 212231 745 and
    // 219200 184 a day.
    add(320, 20, 202, 20, "10:00", "16:00", {QStringLiteral("30")});
    add(320, 20, 202, 21, "10:00", "16:00", {QStringLiteral("30")});
    calculate();

    const THSyukei& h = summary.HSyukei;
    EXPECT_EQ(h.HoumonGendo, 27048);
    EXPECT_EQ(h.TaisyoTanisu, 567 + 900 + 40 + 1490 + 368);
    EXPECT_EQ(h.GendoNaiTanisu, 3365);
    EXPECT_EQ(h.ChokaTanisu, 0);
    expectLines({
        {"111311", 101, 567, 1140, 6463, 5816, 647},
        {"151531", 102, 900, 1090, 9810, 8829, 981},
        {"155301", 102, 40, 1090, 436, 392, 44},       // 392.4
        {"212231", 202, 1490, 1110, 16539, 14885, 1654},  // 14885.1
        {"219200", 202, 368, 1110, 4084, 3675, 409},    // 4084.8; 3675.6
    });
    EXPECT_EQ(h.HiyoGokei, 6463 + 9810 + 436 + 16539 + 4084);
    EXPECT_EQ(h.KyufuGokei, 5816 + 8829 + 392 + 14885 + 3675);
    // The user charge is the usage-slip attachment's: per service type of an office with two
    // codes, the type's units are priced together. Day service: 940 x 10.90 = 10246, benefit
    // 9221.4; short stay: 1858 x 11.10 = 20623.8, benefit 18560.7.
    EXPECT_EQ(h.FutanGokei, 647 + (10246 - 9221) + (20623 - 18560));
    EXPECT_EQ(h.ZengakuGokei, 0);
    EXPECT_EQ(summary.TSyukei.TukiNissu, 2);
    EXPECT_EQ(summary.FutanSogaku, 647 + 1025 + 2063);
}

TEST_F(MonthlySummaryOnDemo, AVisitOutsideInsuranceBesideAnInsuredOneIsChargedInFull)
{
    add(110, 10, 101, 3, "09:00", "10:00");
    add(110, 10, 101, 10, "09:00", "10:00").HokenTaisyo = 2;
    calculate();

    const THSyukei& h = summary.HSyukei;
    EXPECT_EQ(h.TaisyoTanisu, 567);  // the uninsured visit does not count towards the limit
    const THSyukeiMeisai* insured = summaryLine(QStringLiteral("111311"));
    const THSyukeiMeisai* uninsured = summaryLine(QStringLiteral("111311"), 2);
    ASSERT_NE(insured, nullptr);
    ASSERT_NE(uninsured, nullptr);
    EXPECT_EQ(insured->FutanGaku, 647);
    EXPECT_EQ(uninsured->GendoFlag, 1);
    EXPECT_EQ(uninsured->GendoNaiTanisu, 567);
    EXPECT_EQ(uninsured->ChokaTanisu, 0);
    EXPECT_EQ(uninsured->ZengakuFutan, 6463);
    EXPECT_EQ(h.ZengakuGokei, 6463);
    EXPECT_EQ(summary.FutanSogaku, 647 + 6463);
}

TEST_F(MonthlySummaryOnDemo, AnUninsuredLineWhollyOverTheLimitIsMovedOnceAndChargedInFull)
{
    // An uninsured visit of an office and service with no insured units in the month lies
    // wholly over the limit; the summary prices the lines twice (its own pass and the
    // attachment's), and the second must not move the units again on top of the first.
    add(300, 10, 102, 18, "09:30", "16:45");
    add(110, 10, 101, 10, "09:00", "10:00").HokenTaisyo = 2;
    calculate();

    const THSyukeiMeisai* uninsured = summaryLine(QStringLiteral("111311"), 2);
    ASSERT_NE(uninsured, nullptr);
    EXPECT_EQ(uninsured->SoTanisu, 567);
    EXPECT_EQ(uninsured->GendoNaiTanisu, 0);
    EXPECT_EQ(uninsured->ChokaTanisu, 567);
    EXPECT_EQ(summary.HSyukei.TaisyoTanisu, 900);
    EXPECT_EQ(summary.HSyukei.ChokaTanisu, 0);
    // Over the limit or not, insurance pays nothing of it: the recipient pays 567 x 11.40 in
    // full, besides the share of the day service (900 x 10.90 = 9810, benefit 8829).
    EXPECT_EQ(uninsured->ZengakuFutan, 6463);
    EXPECT_EQ(summary.FutanSogaku, 981 + 6463);
}

} // namespace
