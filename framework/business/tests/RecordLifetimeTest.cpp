// Construction defaults and ownership of the calculation records: what a caller can rely on
// right after creating a record, and that freeing a record frees what it owns exactly once.

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "framework/business/SummaryRecords.h"
#include "framework/core/ZXClass.h"

#include <gtest/gtest.h>

namespace {

// Counts its destructions, to see what a record frees.
class Tracked : public TObject {
public:
    // Keeps a reference, not a copy, so the counter has to outlive the record that owns this
    // object.
    explicit Tracked(int& destroyed) : destroyed_(destroyed) {}
    // Overrides the virtual destructor of TObject, so the count also rises when a list deletes the
    // object through a pointer to its base.
    ~Tracked() override { ++destroyed_; }

private:
    int& destroyed_;
};

// The value -1 says that no actual kind has been entered, while plan and actual both begin at 1 in
// their insurance field. The exceptional-day flags are empty strings, not "0"; days 1 and 31 stand
// for both ends of the array.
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
    // The day arrays are indexed by the day of the month itself, so 0 is as much out of range as
    // 32. Both throw instead of reaching a neighbouring field.
    EXPECT_THROW(recipient.ReigaiHiwari[0], std::out_of_range);
    EXPECT_THROW(recipient.FutanDankai[32], std::out_of_range);
    TRituTable table;
    // Writing the 31st leaves the 30th at its initial 0.
    table.DayValue[31] = 90;
    EXPECT_EQ(table.DayValue[31], 90);
    EXPECT_EQ(table.DayValue[30], 0);
}

TEST(RecordLifetime, MasterStartsWithoutMonthAndWithSettingDefaults)
{
    const TMasterInfo master;
    EXPECT_FALSE(master.Cancel);
    // -1 marks a master for which no month has been set yet.
    EXPECT_EQ(master.TukiDate, -1);
    EXPECT_EQ(master.FukuyoMeisai, 1);
    // The only one of these settings that starts at 2 instead of 1.
    EXPECT_EQ(master.KyotakuRyoyoKisai, 2);
    EXPECT_EQ(master.BeppyoGendogai, 1);
    EXPECT_EQ(master.ChokaYusen, 1);
    EXPECT_EQ(master.TukiKasanTenkai, 1);
}

// The list keeps itself sorted and drops a repeated kind silently: 30, 12, 30 ends up as 12, 30.
// An index therefore says nothing about the order in which kinds were added.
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
    // Declared outside the block, because the elements write to it while the recipient is being
    // destroyed.
    int destroyed = 0;
    {
        TRiyosyaInfo recipient;
        recipient.ExtraList.push_back(std::make_unique<Tracked>(destroyed));
        recipient.ExtraList.push_back(std::make_unique<Tracked>(destroyed));
        auto certification = std::make_unique<TYokaigoInfo>();
        // Puts an owned list inside an owned element, so destroying the recipient also has to pass
        // through a second level of ownership.
        certification->SyuruiGendoList.push_back(std::make_unique<TSyuruiGendo>());
        recipient.YokaigoList.push_back(std::move(certification));
    }
    // Two elements, two destructions: a smaller count would mean a leak, a larger one a double
    // free.
    EXPECT_EQ(destroyed, 2);
}

TEST(RecordLifetime, MasterMonthListsBorrowRowsOfTheFullLists)
{
    auto master = std::make_unique<TMasterInfo>();
    master->SigenList.push_back(std::make_unique<TSigen>());
    // The month list holds a plain pointer to the row, so the row has to stay in the full list for
    // as long as the month list is used.
    master->TukiSigenList.push_back(master->SigenList.front().get());
    auto agency = std::make_unique<TKikan>();
    agency->TaiseiList.push_back(std::make_unique<TTaiseiData>());
    agency->TukiTaiseiList.push_back(agency->TaiseiList.front().get());
    // The agency is moved only after its month list has been filled. That keeps the borrowed
    // pointer valid, because the move hands over the agency without relocating it or its rows.
    master->KikanList.push_back(std::move(agency));
    // Freeing the master frees each row once; the month lists only borrowed them.
    master.reset();
    // There is no value to compare: the test passes by getting here, since freeing a row twice
    // would typically crash in the reset above.
    SUCCEED();
}

} // namespace

namespace {

// A total has the same service code as an ordinary line and is recognised by its name. Its key
// keeps the two characters of the kind and replaces the item with ZZZZ, so 112211 becomes 11ZZZZ
// and sorts after the numeric items of kind 11.
TEST(RecordOperations, TotalLinesSortAfterTheCodesOfTheirKind)
{
    THSyukeiMeisai line;
    line.ServiceCD = QStringLiteral("112211");
    line.ServiceName = QStringLiteral("身体介護１");
    EXPECT_EQ(line.GetSortKey(), QStringLiteral("112211"));
    line.ServiceName = QStringLiteral("訪問介護合計");
    EXPECT_EQ(line.GetSortKey(), QStringLiteral("11ZZZZ"));
}

TEST(RecordOperations, AClonedItemIsIndependentOfItsOriginal)
{
    TKasan item;
    item.SigenCD = 510;
    item.SyuruiCD = 11;
    item.SanteiKomokuCD = 1200;
    item.TekiyoKaisi = rtl::encodeDate(2024, 4, 1);
    item.SanteiName = QStringLiteral("夜勤職員配置加算");
    item.HiwariUmu = true;
    item.FutanDankai.setCommaText(u"1,2");
    item.SikakuIDs.setCommaText(u"10,20");
    item.SyokujiList.add(QStringLiteral("3"));
    auto restriction = std::make_unique<TSikakuSeigen>();
    restriction->SikakuIDs.add(QStringLiteral("10"));
    restriction->SeigenKbn = 2;
    // The item owns its restrictions through pointers, so a clone must create new ones. Sharing
    // them would let a change to the copy reach the original.
    item.SeigenList.push_back(std::move(restriction));

    const std::unique_ptr<TKasan> copy = item.Clone();
    // The copy is changed in three ways, in a plain field, a text list and an owned element. The
    // original must show none of it: 11, "1,2" and 2 at the end of the test.
    copy->SyuruiCD = 12;
    copy->FutanDankai.add(QStringLiteral("3"));
    copy->SeigenList.front()->SeigenKbn = 1;

    // These fields were left alone after cloning, so they show what the copy received.
    EXPECT_EQ(copy->SigenCD, 510);
    EXPECT_EQ(copy->SanteiKomokuCD, 1200);
    EXPECT_EQ(copy->TekiyoKaisi, item.TekiyoKaisi);
    EXPECT_EQ(copy->SanteiName, item.SanteiName);
    EXPECT_TRUE(copy->HiwariUmu);
    EXPECT_EQ(copy->SikakuIDs.commaText(), QStringLiteral("10,20"));
    EXPECT_EQ(copy->SyokujiList.commaText(), QStringLiteral("3"));
    EXPECT_EQ(item.SyuruiCD, 11);
    EXPECT_EQ(item.FutanDankai.commaText(), QStringLiteral("1,2"));
    EXPECT_EQ(item.SeigenList.front()->SeigenKbn, 2);
}

} // namespace
