// A recipient's calculation settings: a changed start date replaces the stored row,
// the view orders and filters the settings, joins their items' attributes and adds
// the items that apply automatically.

#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace recipientstest;

// Stores recipient K1 with settings for resources 430 and 110, adds two automatic items to the
// master, and checks what the settings view returns on each engine. A test sets its filters on a
// view and passes it to listed(), which fills in the recipient key, loads and returns the rows as
// "resource/organisation/item" text in view order. The view stays loaded afterwards, so tests go
// on to read or change single settings by index. The set-up data is shared by the tests, so a row
// added there changes several expected lists.
class CalculationSettingsTest : public zxtest::OnEngines<RecipientHost> {
protected:
    void SetUp() override
    {
        RecipientHost::SetUp();
        // The base set-up can skip the test; the statements below must then not run.
        if (IsSkipped())
            return;
        // Marks 430 as nationally established; the first test expects it to sort ahead of 110
        // although its number is higher.
        host.run(QStringLiteral("update BASIC.社会資源マスタ set 厚生省制定有無 = '有' where 社会資源ＣＤ = 430"));
        // Two automatic items of resource 110, one ended in 2023.
        host.run(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, "
                                "算定項目ＣＤ, 適用開始日, 適用終了日, 算定区分, 算定方法, 算定下限日数, 算定上限日数, 基本サービス減算区分) "
                                "values (110, 2, 0, 0, 90, to_date('2024/01/01', 'yyyy/mm/dd'), null, 4, 3, 1, 31, '2')"));
        // Item 91 ended on 2023/12/31, so it must stay out of the June 2024 list that item 90
        // joins.
        host.run(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, "
                                "算定項目ＣＤ, 適用開始日, 適用終了日, 算定区分) "
                                "values (110, 2, 0, 0, 91, to_date('2020/01/01', 'yyyy/mm/dd'), "
                                "to_date('2023/12/31', 'yyyy/mm/dd'), 4)"));
        auto person = recipient(QStringLiteral("K1"));
        fillComplete(*person);
        auto* other = zx::zx_cast<TZBRiyosyaSantei>(person->ZBRiyosyaSanteiView()->RiyosyaSanteiList->ZXAdd());
        other->SigenID->SetNumber(430);
        other->SvcKikanID->SetNumber(1);
        other->SanteiID->SetNumber(3);
        other->TekiyoDateRange->FrDate()->SetDate(ymd(2024, 1, 1));
        ASSERT_TRUE(save(*person));
    }

    // Filters have to be set on the view before the call, since the load happens here. A failed
    // load is recorded without ending the test.
    QString listed(TZBRiyosyaSanteiView& view)
    {
        view.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("K1"));
        EXPECT_TRUE(view.LoadFromDB());
        QStringList items;
        for (int index = 0; index < view.RiyosyaSanteiList->Count(); ++index) {
            const TZBRiyosyaSantei* setting = view.Santei(index);
            items << QStringLiteral("%1/%2/%3").arg(setting->SigenID->Number()).arg(setting->SvcKikanID->Number())
                         .arg(setting->SanteiID->Number());
        }
        return items.join(QLatin1Char(','));
    }
};

TEST_P(CalculationSettingsTest, NationalResourcesFirstThenByOrganisationAndItem)
{
    TZBRiyosyaSanteiView view;
    EXPECT_EQ(listed(view), QStringLiteral("430/1/3,110/2/5,110/2/7"));
    EXPECT_EQ(view.Santei(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("介護0 花子"));
}

TEST_P(CalculationSettingsTest, FiltersByResourcePeriodAndOmittedReduction)
{
    TZBRiyosyaSanteiView byResource;
    byResource.CSigenID->SetNumber(110);
    EXPECT_EQ(listed(byResource), QStringLiteral("110/2/5,110/2/7"));
    TZBRiyosyaSanteiView byPeriod;
    // Only the start is given, leaving the period open-ended: 110/2/7 drops out from 2025 on,
    // while 430/1/3, stored without an end date, stays.
    byPeriod.CDateRange->FrDate()->SetDate(ymd(2025, 1, 1));
    EXPECT_EQ(listed(byPeriod), QStringLiteral("430/1/3,110/2/5"));
    TZBRiyosyaSanteiView omitting;
    omitting.COmitGenzanKbn->SetText(QStringLiteral("1"));
    EXPECT_EQ(listed(omitting), QStringLiteral("430/1/3,110/2/7"));
}

TEST_P(CalculationSettingsTest, AutomaticItemsValidInThePeriod)
{
    TZBRiyosyaSanteiView view;
    view.CIsLoadAutoJyokenSantei->SetValue(true);
    view.CDateRange->FrDate()->SetDate(ymd(2024, 6, 1));
    view.CDateRange->ToDate()->SetDate(ymd(2024, 6, 30));
    // The automatic item follows the stored settings and reads -1 as its organisation, as it
    // belongs to no stored row of the recipient. Its maximum of 31 days below is the upper limit
    // inserted in the set-up.
    EXPECT_EQ(listed(view), QStringLiteral("430/1/3,110/2/5,110/2/7,110/-1/90"));
    const TZBRiyosyaSantei* automatic = view.Santei(3);
    EXPECT_EQ(automatic->SystemKbn->Number(), 1);
    EXPECT_EQ(automatic->SiyoKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(automatic->V_SanteiMaxNissu->Number(), 31);

    // With the all-recipients switch on and no period given, only the three stored settings come
    // back, even though automatic items are asked for.
    TZBRiyosyaSanteiView everybody;
    everybody.CIsLoadAutoJyokenSantei->SetValue(true);
    everybody.CIsAllRiyosyaLoad->SetValue(true);
    EXPECT_EQ(listed(everybody), QStringLiteral("430/1/3,110/2/5,110/2/7"));
}

TEST_P(CalculationSettingsTest, ChangedStartDateReplacesTheStoredRow)
{
    TZBRiyosyaSanteiView view;
    // Called for its load alone; index 0 is then 430/1/3, stored with the start date 2024/01/01.
    listed(view);
    TZBRiyosyaSantei* setting = view.Santei(0);
    setting->TekiyoDateRange->FrDate()->SetDate(ymd(2024, 2, 1));
    ASSERT_TRUE(inTransaction([&] { return setting->SaveToDB(); }));
    // A save that merely inserted the row with the new date would leave two rows here.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.RK利用者算定情報 where 社会資源ID = 430")),
              QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(適用開始日, 'yyyy/mm/dd') from BASIC.RK利用者算定情報 "
                                         "where 社会資源ID = 430")),
              QStringLiteral("2024/02/01"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CalculationSettingsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
