// Construction defaults and ownership of the calculation records: what a caller can rely on
// right after creating a record, and that freeing a record frees what it owns exactly once.

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/SummaryRecords.h"
#include "framework/core/ZXClass.h"

#include <gtest/gtest.h>

namespace {

// Counts its destructions, to see what a record frees.
class Tracked : public TObject {
public:
    explicit Tracked(int& destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++destroyed_; }

private:
    int& destroyed_;
};

TEST(RecordLifetime, ServiceLineStartsAsAnInsuredPlanWithoutActualKind)
{
    const TTimeData line;
    EXPECT_EQ(line.JisiSyuruiCD, -1);
    EXPECT_EQ(line.HokenTaisyo, 1);
    EXPECT_EQ(line.JisiHokenTaisyo, 1);
    EXPECT_EQ(line.StartTimeEdaNo, 1);
    EXPECT_EQ(line.SyukeiTaisyo, 0);
    EXPECT_TRUE(line.ServiceList.empty());
    EXPECT_TRUE(line.SanteiKomokuList.isEmpty());
    EXPECT_TRUE(line.ReigaiHiwari[1].isEmpty());
    EXPECT_TRUE(line.ReigaiHiwari[31].isEmpty());
}

TEST(RecordLifetime, DayArraysHaveDaysOneToThirtyOneOnly)
{
    TRiyosyaInfo recipient;
    EXPECT_THROW(recipient.ReigaiHiwari[0], std::out_of_range);
    EXPECT_THROW(recipient.FutanDankai[32], std::out_of_range);
    TRituTable table;
    table.DayValue[31] = 90;
    EXPECT_EQ(table.DayValue[31], 90);
    EXPECT_EQ(table.DayValue[30], 0);
}

TEST(RecordLifetime, MasterStartsWithoutMonthAndWithSettingDefaults)
{
    const TMasterInfo master;
    EXPECT_FALSE(master.Cancel);
    EXPECT_EQ(master.TukiDate, -1);
    EXPECT_EQ(master.FukuyoMeisai, 1);
    EXPECT_EQ(master.KyotakuRyoyoKisai, 2);
    EXPECT_EQ(master.BeppyoGendogai, 1);
    EXPECT_EQ(master.ChokaYusen, 1);
    EXPECT_EQ(master.TukiKasanTenkai, 1);
}

TEST(RecordLifetime, SettingKindsAreSortedWithoutDuplicates)
{
    TSeikyuInfo setting;
    setting.SyuruiList.add("30");
    setting.SyuruiList.add("12");
    setting.SyuruiList.add("30");
    ASSERT_EQ(setting.SyuruiList.count(), 2);
    EXPECT_EQ(setting.SyuruiList[0], "12");
    EXPECT_EQ(setting.SyuruiList[1], "30");
}

TEST(RecordLifetime, SummaryLinesStartAsInsured)
{
    EXPECT_EQ(THSyukeiMeisai().HokenTaisyoKbn, 1);
    EXPECT_EQ(TServiceTeikyoItem().HokenTaisyoKbn, 1);
}

TEST(RecordLifetime, RecipientFreesTheElementsOfItsLists)
{
    int destroyed = 0;
    {
        TRiyosyaInfo recipient;
        recipient.ExtraList.push_back(std::make_unique<Tracked>(destroyed));
        recipient.ExtraList.push_back(std::make_unique<Tracked>(destroyed));
        auto certification = std::make_unique<TYokaigoInfo>();
        certification->SyuruiGendoList.push_back(std::make_unique<TSyuruiGendo>());
        recipient.YokaigoList.push_back(std::move(certification));
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(RecordLifetime, MasterMonthListsBorrowRowsOfTheFullLists)
{
    auto master = std::make_unique<TMasterInfo>();
    master->SigenList.push_back(std::make_unique<TSigen>());
    master->TukiSigenList.push_back(master->SigenList.front().get());
    auto agency = std::make_unique<TKikan>();
    agency->TaiseiList.push_back(std::make_unique<TTaiseiData>());
    agency->TukiTaiseiList.push_back(agency->TaiseiList.front().get());
    master->KikanList.push_back(std::move(agency));
    // Freeing the master frees each row once; the month lists only borrowed them.
    master.reset();
    SUCCEED();
}

} // namespace
