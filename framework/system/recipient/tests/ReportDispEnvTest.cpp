// The display-item report environment: chosen items, print items, fixed items and the
// disease flag survive a save and load while the choosable items are never stored; print
// items are numbered from their siblings; the graph scale keeps three decimals; the
// lookup of a chosen item is exact and ignores the choosable items.

#include "RecipientTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReportBands.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

namespace {

// Checks that a display-item report environment comes back from the database as it was saved, and
// that a chosen item is found by its code. The two storing tests follow one path: key an
// environment, fill its lists, save it in a transaction, then key a second environment alike, load
// it and compare field by field. The key must be set before both the save and the load, since it
// is what ties them to the same row. The lookup test works on an object in memory and needs no
// key.
class ReportDispEnvTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = recipienttest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    // Both environments of a storing test get the same key, 1, 1 and 9, so the second one loads
    // what the first one stored.
    static void key(TZXReportDispEnv& AEnv)
    {
        AEnv.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        AEnv.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        AEnv.ZXOpenKey()->ZXUnyoReportID()->SetNumber(9);
    }

    // Works for the chosen and the choosable list alike, as both hold the same item type; the
    // caller decides by the list it passes.
    static TZXDispKomoku* addItem(TZXList& AList, const QString& ACD, const QString& AName)
    {
        auto* item = static_cast<TZXDispKomoku*>(AList.ZXAdd());
        item->CD()->SetText(ACD);
        item->Name()->SetText(AName);
        item->ADLKomokuIDS()->SetText(QStringLiteral("1,2,3"));
        return item;
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(ReportDispEnvTest, ChosenAndPrintItemsSurviveAndChoosableItemsAreNotStored)
{
    TZXReportDispEnv env;
    key(env);
    addItem(*env.DispKomokuSelList(), QStringLiteral("a1"), QStringLiteral("食事"));
    // The code differs from the first item's only in case, so both must be kept as separate items.
    // The angle brackets in the name must survive being stored.
    addItem(*env.DispKomokuSelList(), QStringLiteral("A1"), QStringLiteral("排泄 <夜間>"));
    addItem(*env.DispKomokuList(), QStringLiteral("x9"), QStringLiteral("choosable"));
    for (int i = 0; i < 2; ++i) {
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
        print->KomokuID()->SetNumber(40 + i);
        print->GraphDispKbn()->SetNumber(2);
        // The scale values are compared as text after the load: 35.5 must read "35.500", and 0.125
        // needs all three decimals, so rounding to two would show.
        print->GraphValueStart()->SetValue(35.5);
        print->GraphKizami()->SetValue(0.125);
        print->SyukeiJyoken()->SetNumber(1);
        // The first item gets 0 and the second 1, so a zero must come back as well as a set value.
        print->TimeDispKbn()->SetNumber(i);
    }
    env.NotDisopSippeiInfo()->SetValue(true);
    env.ReportTitle()->Text()->SetText(QStringLiteral("様式"));
    host->database().startTransaction();
    ASSERT_TRUE(env.SaveToDB());
    host->database().commit();

    TZXReportDispEnv back;
    key(back);
    // The load has to empty this list although nothing is stored for it; otherwise the old item
    // would still be there.
    addItem(*back.DispKomokuList(), QStringLiteral("stale"), QStringLiteral("stale"));
    ASSERT_TRUE(back.LoadFromDB());
    EXPECT_EQ(back.DispKomokuList()->Count(), 0);
    // The count is asserted first because the lines below reach for the item at index 1.
    ASSERT_EQ(back.DispKomokuSelList()->Count(), 2);
    EXPECT_EQ(static_cast<TZXDispKomoku*>(back.DispKomokuSelList()->Items(1))->Name()->Text(), QStringLiteral("排泄 <夜間>"));
    EXPECT_EQ(static_cast<TZXDispKomoku*>(back.DispKomokuSelList()->Items(1))->ADLKomokuIDS()->Text(), QStringLiteral("1,2,3"));
    ASSERT_EQ(back.CareKirokuPrintKomokuList()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(back.CareKirokuPrintKomokuList()->Items(i));
        // The saving loop never sets this number. It follows from the item's place in the list,
        // counted from 1, so the items at index 0 and 1 get 1 and 2.
        EXPECT_EQ(print->SEQ()->Number(), i + 1);
        EXPECT_EQ(print->KomokuID()->Number(), 40 + i);
        EXPECT_EQ(print->GraphDispKbn()->Number(), 2);
        EXPECT_EQ(print->GraphValueStart()->GetValueText(), QStringLiteral("35.500"));
        EXPECT_EQ(print->GraphKizami()->GetValueText(), QStringLiteral("0.125"));
        EXPECT_EQ(print->SyukeiJyoken()->Number(), 1);
        EXPECT_EQ(print->TimeDispKbn()->Number(), i);
    }
    EXPECT_TRUE(back.NotDisopSippeiInfo()->Value());
    EXPECT_EQ(back.ReportTitle()->Text()->Text(), QStringLiteral("様式"));
}

TEST_P(ReportDispEnvTest, FixedItemsKeepTheirMealClassificationAndRecordKind)
{
    TZXReportDispEnv env;
    key(env);
    for (int i = 0; i < 2; ++i) {
        auto* item = zx::zx_cast<TZXKomokuNaiyo>(env.KomokuList()->ZXAdd());
        // The cast result is tested before use, so an item of another type ends the test here
        // instead of being written to.
        ASSERT_NE(item, nullptr);
        item->SyubetuID()->SetNumber(3);
        item->KomokuID()->SetNumber(10 + i);
        item->KomokuName()->SetText(i == 0 ? QStringLiteral("朝食") : QStringLiteral("夕食"));
        item->HanyoKomokuID()->SetNumber(700 + i);
        item->OutPutKeyWord()->SetText(QStringLiteral("MEAL%1").arg(i));
        // The values differ between the items and from field to field: this one gives 1 and 3, the
        // next gives 5 and 4. Fields or items exchanged on the way would therefore be noticed.
        item->SyokujiBunrui()->SetNumber(1 + 2 * i);
        item->Kbn()->SetNumber(5 - i);
        item->KirokuSyuruiCD()->SetNumber(20 + i);
    }
    host->database().startTransaction();
    ASSERT_TRUE(env.SaveToDB());
    host->database().commit();

    TZXReportDispEnv back;
    key(back);
    ASSERT_TRUE(back.LoadFromDB());
    ASSERT_EQ(back.KomokuList()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* item = zx::zx_cast<TZXKomokuNaiyo>(back.KomokuList()->Items(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->SyubetuID()->Number(), 3);
        EXPECT_EQ(item->KomokuID()->Number(), 10 + i);
        EXPECT_EQ(item->KomokuName()->Text(), i == 0 ? QStringLiteral("朝食") : QStringLiteral("夕食"));
        EXPECT_EQ(item->HanyoKomokuID()->Number(), 700 + i);
        EXPECT_EQ(item->OutPutKeyWord()->Text(), QStringLiteral("MEAL%1").arg(i));
        EXPECT_EQ(item->SyokujiBunrui()->Number(), 1 + 2 * i);
        EXPECT_EQ(item->Kbn()->Number(), 5 - i);
        EXPECT_EQ(item->KirokuSyuruiCD()->Number(), 20 + i);
    }
}

TEST_P(ReportDispEnvTest, FindsAChosenItemByItsExactCode)
{
    TZXReportDispEnv env;
    // The pointers are kept because the lookup is checked by identity: it must return the very
    // item in the list, not one that merely has the same code.
    TZXDispKomoku* lower = addItem(*env.DispKomokuSelList(), QStringLiteral("a1"), QStringLiteral("first"));
    TZXDispKomoku* upper = addItem(*env.DispKomokuSelList(), QStringLiteral("A1"), QStringLiteral("second"));
    addItem(*env.DispKomokuSelList(), QStringLiteral("A1"), QStringLiteral("third"));
    addItem(*env.DispKomokuList(), QStringLiteral("b2"), QStringLiteral("choosable"));
    EXPECT_EQ(env.FindDispKomoku(QStringLiteral("a1")), lower);
    // Two items carry the code "A1", and the one added first wins.
    EXPECT_EQ(env.FindDispKomoku(QStringLiteral("A1")), upper);
    EXPECT_EQ(env.FindDispKomoku(QStringLiteral("b2")), nullptr);
    // The beginning of a code is not enough: "a" does not find "a1".
    EXPECT_EQ(env.FindDispKomoku(QStringLiteral("a")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportDispEnvTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
