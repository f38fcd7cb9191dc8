// How the child records read rows another program stored and how they write them
// back: one case per rule, each a stored row, what the load makes of it and what the
// next save stores.

#include "framework/business/recipients/tests/RecipientFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recipientstest;

// One stored form and its way through load and save. The selects name no recipient, so they count
// on the case's rows being the only ones in their tables.
struct StoredCase {
    const char* name;
    // The rows as another program stored them (the recipient is 'F1*************'),
    // statements separated by ";;".
    const char* insert;
    // What the load holds.
    std::function<QString(const TZBRiyosyaB&)> loaded;
    // Compared with the text that the function above makes of the loaded recipient; several values
    // are joined by a slash.
    QString expectedLoaded;
    // What the save stores.
    const char* select;
    // The single value the select gives after the save. It may differ from what was inserted,
    // where the save puts a value into its own form.
    QString expectedStored;
};

// Adds nothing to the host; it only fixes the parameter as a pair of engine and stored case.
class StoredFormsTest : public zxtest::OnEngines<RecipientHost, std::tuple<db::EngineKind, StoredCase>> {};

// Saves a bare recipient, adds the case's rows by SQL, loads, and saves again without changing
// anything. What differs in the table afterwards is therefore the work of load and save alone.
TEST_P(StoredFormsTest, LoadsAndStoresBack)
{
    const StoredCase& c = std::get<1>(GetParam());
    auto person = recipient(QStringLiteral("F1"));
    person->PersonName()->SetSei(QStringLiteral("検証"));
    ASSERT_TRUE(save(*person));
    // Statements are run one at a time; a text without the separator comes out of the split whole.
    for (const QString& statement : QString::fromUtf8(c.insert).split(QStringLiteral(";;")))
        host.run(statement);
    // The helper that reads the recipient back, not the case's function of the same name used on
    // the next line.
    auto again = loaded(QStringLiteral("F1"));
    // EXPECT lets the test go on, so a wrong load still shows what the save stores.
    EXPECT_EQ(c.loaded(*again), c.expectedLoaded);
    ASSERT_TRUE(save(*again));
    EXPECT_EQ(host.scalar(QString::fromUtf8(c.select)), c.expectedStored);
}

// The first item of a list as its own type. The list must not be empty, and the reference is good
// only while the recipient holding the list lives.
template <class Item>
const Item& first(const TZXList* list)
{
    return *zx::zx_cast<Item>(list->Items(0));
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Some values do not come back as they were: a living arrangement of '?' loads as '?' but is
// stored as 別, and a high cost kind of '2' becomes '1'. A missing proxy mark loads as true and is
// stored as '2'. Positions are numbered anew, 9 becoming 1.
const StoredCase storedCases[] = {
    {"FamilyLivingTogether",
     "insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 同居別, 順位) values ('F1*************', 5, '同', 9)",
     [](const TZBRiyosyaB& p) { return first<TZBKazoku>(p.KazokuList).DokyoBetu->Text(); }, QStringLiteral("1"),
     "select 同居別 || '/' || 順位 from BASIC.家族状況", QStringLiteral("同/1")},
    {"FamilyOtherLivingIsApart",
     "insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 同居別) values ('F1*************', 1, '?')",
     [](const TZBRiyosyaB& p) { return first<TZBKazoku>(p.KazokuList).DokyoBetu->Text(); }, QStringLiteral("?"),
     "select 同居別 from BASIC.家族状況", QStringLiteral("別")},
    {"PublicExpenseAnyConditionIsSet",
     "insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 条件１) values "
     "('F1*************', 12, to_date('2024/04/01', 'yyyy/mm/dd'), 'X')",
     [](const TZBRiyosyaB& p) {
         // Any mark counts as set, so 'X' loads as true and is stored as '1'. The missing end date
         // stays null, which the select shows as '-'.
         const auto& kohi = first<TZBKohi>(p.KohiList);
         return flag(kohi.Jyoken1->Value()) + QLatin1Char('/') + flag(kohi.TekiyoKikan->ToDate()->IsNull());
     },
     QStringLiteral("true/true"), "select 条件１ || '/' || nvl(to_char(公費終了年月日, 'yyyy'), '-') from BASIC.利用者公費負担医療等",
     QStringLiteral("1/-")},
    {"HighCostKindIsAlwaysOne",
     "insert into BASIC.高額サービス費 (ＩＤ番号, 開始年月日, 終了年月日, 高額サービス区分, 代理受領有無) values "
     "('F1*************', to_date('2024/04/01', 'yyyy/mm/dd'), to_date('2025/03/31', 'yyyy/mm/dd'), '2', null)",
     [](const TZBRiyosyaB& p) { return flag(first<TZBKogaku>(p.KogakuList).DairiUmu->Value()); },
     QStringLiteral("true"), "select 高額サービス区分 || '/' || 代理受領有無 from BASIC.高額サービス費", QStringLiteral("1/2")},
    {"HighCostNotByProxy",
     "insert into BASIC.高額サービス費 (ＩＤ番号, 開始年月日, 終了年月日, 代理受領有無) values "
     "('F1*************', to_date('2024/04/01', 'yyyy/mm/dd'), to_date('2025/03/31', 'yyyy/mm/dd'), '1')",
     [](const TZBRiyosyaB& p) { return flag(first<TZBKogaku>(p.KogakuList).DairiUmu->Value()); },
     QStringLiteral("false"), "select 代理受領有無 from BASIC.高額サービス費", QStringLiteral("1")},
    {"BurdenReductionKeepsUnsetRatios",
     "insert into BASIC.社会福祉利用負担軽減 (ＩＤ番号, 適用年月日, 有効期限, 食費等減額割合) values "
     "('F1*************', to_date('2024/04/01', 'yyyy/mm/dd'), to_date('2025/03/31', 'yyyy/mm/dd'), 25)",
     [](const TZBRiyosyaB& p) {
         // Only the first two characters are compared, so decimals after the 25 do not matter. The
         // ratios that were not given must stay null and not turn into 0.
         const auto& keigen = first<TZBHojinKeigen>(p.HojinKeigenList);
         return keigen.SyokuhiKeigenWariai->GetFloatText().left(2) + QLatin1Char('/') +
                flag(keigen.KyojyuhiKeigenWariai->IsNull());
     },
     QStringLiteral("25/true"),
     "select count(*) from BASIC.社会福祉利用負担軽減 where 居住費減額割合 is null and その他減額割合 is null "
     "and 減額割合 is null and 食費等減額割合 = 25",
     QStringLiteral("1")},
    {"CertificateWithoutExpiry",
     "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 有効期限) values "
     "('F1*************', to_date('2024/01/05', 'yyyy/mm/dd'), 7, to_date('2020/12/31', 'yyyy/mm/dd'));;"
     "insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, 二次要介護区分ＣＤ, "
     "有効期間開始, 有効期間終了) values ('F1*************', 1, to_date('2024/01/05', 'yyyy/mm/dd'), 1, 8, "
     "to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2024/12/31', 'yyyy/mm/dd'))",
     [](const TZBRiyosyaB& p) {
         // The certificate's expiry of 2020/12/31 is not shown by the loaded item, yet the save
         // must leave it in the row. The insurer comes from the certificate's 市町村ＣＤ.
         const auto& item = first<TZBKaigoJyoho>(p.KaigoJyohoList);
         return flag(item.Yukokigen->IsNull()) + QLatin1Char('/') + item.HokensyaCD->Text();
     },
     QStringLiteral("true/7"),
     "select to_char(a.有効期限, 'yyyy/mm/dd') || '/' || b.保険給付区分 from BASIC.介護保険証 a, "
     "BASIC.要介護認定情報履歴 b where a.交付年月日 = b.交付年月日",
     QStringLiteral("2020/12/31/2")},
    {"BenefitRateWithoutCertificateRate",
     "insert into BASIC.利用者減免給付 (ＩＤ番号, 減免開始年月日, 減免終了年月日, 減免給付率) values "
     "('F1*************', to_date('2024/08/01', 'yyyy/mm/dd'), to_date('2025/07/31', 'yyyy/mm/dd'), 90)",
     [](const TZBRiyosyaB& p) { return flag(first<TZBKyufuritu>(p.KyufurituList).FutanWariaisyoKyufuritu->IsNull()); },
     QStringLiteral("true"), "select count(*) from BASIC.利用者減免給付 where 負担割合証給付率 is null and 減免給付率 = 90",
     QStringLiteral("1")},
    {"IllnessOnsetAsTextAndNoCure",
     "insert into BASIC.利用者疾病状況 (ＩＤ番号, ＳＥＱＮＯ, 傷病名, 発病年月日区分, 発病年月日日付, 発病年月日文字, "
     "治癒有無, 治癒年月日区分, 治癒年月日文字, 順位) values ('F1*************', 4, '腰痛', '2', "
     "to_date('2020/01/01', 'yyyy/mm/dd'), '若い頃', '1', '2', '昨年', 7)",
     [](const TZBRiyosyaB& p) {
         // With the onset kind '2' the text counts and the date of 2020/01/01 is ignored. As 治癒有無
         // is '1', the cure text 昨年 is dropped, hence the empty end of the expected value. The
         // position goes from 7 to 1 while ＳＥＱＮＯ keeps its 4.
         const auto& illness = first<TZBShippeiJyoukyou>(p.SippeiJyoukyouList);
         return illness.HatubyouDateString->Text() + QLatin1Char('/') + flag(illness.HatubyouDate->IsNull()) +
                QLatin1Char('/') + illness.TiyuDateString->Text();
     },
     QStringLiteral("若い頃/true/"), "select 順位 || '/' || ＳＥＱＮＯ from BASIC.利用者疾病状況", QStringLiteral("1/4")},
    {"UsageWithoutStaff",
     "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values "
     "('F1*************', 3, to_date('2024/04/01', 'yyyy/mm/dd'))",
     [](const TZBRiyosyaB& p) {
         // A missing staff member loads as -1 but has to be stored as null again; the -9 in the
         // select tells that null from a stored -1.
         const auto& usage = first<TZBRiyoJyokyo>(p.SisetuRiyoList);
         return QString::number(usage.TantosyaCD->SyokuinID()) + QLatin1Char('/') + usage.TyusiCD->Text();
     },
     QStringLiteral("-1/0"), "select nvl(職員ＣＤ, -9) || '/' || 中止理由ＣＤ from BASIC.利用履歴", QStringLiteral("-9/0")},
};

INSTANTIATE_TEST_SUITE_P(Rows, StoredFormsTest, db::testing::casesOnEngines(::testing::ValuesIn(storedCases)),
                         db::testing::engineAndCaseName<StoredCase>([](const auto& info) { return info.param.name; }));

// Needs no database. After 1, 2 and 5 the next code is 6: neither the gap at 3 nor the count plus
// one, 4, which could later run into a code already given.
TEST(FamilyNumberingTest, ANewMemberTakesOneMoreThanTheGreatestCode)
{
    TZBRiyosyaB person;
    for (const int code : {1, 2, 5})
        zx::zx_cast<TZBKazoku>(person.KazokuList->ZXAdd())->KazokuCD->SetNumber(code);
    // Numbered at creation: the three above were created as 1, 2, 3 and renumbered.
    EXPECT_EQ(zx::zx_cast<TZBKazoku>(person.KazokuList->ZXAdd())->KazokuCD->Number(), 6);
}

} // namespace
