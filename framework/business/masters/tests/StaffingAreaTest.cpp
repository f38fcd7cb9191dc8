// Staffing and equipment categories, municipalities' areas, prefectures and the
// qualification list.

#include "framework/business/masters/ZBTaiseiSetubi.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Runs the staffing and area masters against the database on the engines the suite is instantiated
// with. The tests put rows into BASIC tables by plain SQL, or by saving a category object, then
// load them through the master objects and compare grouping, order, names and periods. Saves go
// through inTransaction, and the first test also passes one to the fault injector to count its
// statements. The qualification test inserts no rows and checks a list of codes and names.
class StaffingAreaTest : public zxtest::OnEngines<MastersHost> {};

TEST_P(StaffingAreaTest, ACategorySavesOneRowPerItemAndGroupsBackWithItsFirstPeriod)
{
    TZBTaiseiSetubiKbnM category;
    category.TaiseiSetubiKbnCD->SetNumber(10);
    category.TaiseiSetubiKbnName->SetText(QStringLiteral("地域区分"));
    category.TaiseiSetubiKbnSyubetu->SetText(QStringLiteral("1"));
    category.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    for (const char* name : {"1級地", "2級地", "3級地"})
        zx::zx_cast<TZBTaiseiSetubiM>(category.TaiseiSetubiList->ZXAdd())->TaiseiSetubiName->SetText(QString::fromUtf8(name));
    // Indexes start at 0 and codes at 1, so the third item added holds code 3 before anything is
    // saved.
    EXPECT_EQ(category.Setubi(2)->TaiseiSetubiCD->Number(), 3) << "numbered when created in the list";
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return category.SaveToDB(); });
    });
    // One deletion and three inserted items make four; the other four belong to the guard. Adding
    // an item to the list above changes this number.
    EXPECT_EQ(failures, 8) << "the deletion and three items; the guard's claim of the new key and its reads before and "
                               "at the commit";
    // An older row of the same category with its own period.
    host.run(QStringLiteral("insert into BASIC.体制設備マスタ (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 適用終了日, 区分名称, 名称, 種別) "
                            "values (10, 4, to_date('2018/04/01', 'yyyy/mm/dd'), to_date('2024/03/31', 'yyyy/mm/dd'), '旧', 'その他', '1')"));
    // No end date is given, so this period stays open. The second category gives the list another
    // group to separate from category 10.
    host.run(QStringLiteral("insert into BASIC.体制設備マスタ (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 区分名称, 名称, 種別) "
                            "values (20, 1, to_date('2024/04/01', 'yyyy/mm/dd'), '加算体制', 'あり', '2')"));

    TZBTaiseiSetubiKbnListM list;
    // Must be set before the load: it makes items carry their own periods. The plain list below
    // leaves it unset and gets a null range for the same item.
    list.CIsChildTekiyoKikanLoad->SetValue(true);
    ASSERT_TRUE(list.LoadFromDB());
    ASSERT_EQ(list.TaiseiSetubiKbnList->Count(), 2);
    const TZBTaiseiSetubiKbnM& first = *list.Kbn(0);
    ASSERT_EQ(first.TaiseiSetubiList->Count(), 4);
    // Category 10 has two names in the table, '地域区分' on items 1 to 3 and '旧' on item 4. The group
    // takes name and period from item 1, although item 4 starts earlier, in 2018.
    EXPECT_EQ(first.TaiseiSetubiKbnName->Text(), QStringLiteral("地域区分")) << "the first row's";
    EXPECT_EQ(first.TekiyoKikan->FrDate()->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(first.Setubi(3)->ZXOpenKey()->ZXDateRange()->ToDate()->Date(), ymd(2024, 3, 31))
        << "an item's own period when asked for";

    TZBTaiseiSetubiKbnListM plain;
    ASSERT_TRUE(plain.LoadFromDB());
    EXPECT_TRUE(plain.Kbn(0)->Setubi(3)->ZXOpenKey()->ZXDateRange()->IsNull());

    TZBTaiseiSetubiKbnM missing;
    missing.TaiseiSetubiKbnCD->SetNumber(99);
    // An unknown category is not a failed load. It succeeds with an empty list, so a caller has to
    // look at the count to tell that nothing was found.
    EXPECT_TRUE(missing.LoadFromDB());
    EXPECT_EQ(missing.TaiseiSetubiList->Count(), 0);
}

// A category whose items have periods of their own (an item ended before the others
// began) is saved back with each item's period, not with the category's.
TEST_P(StaffingAreaTest, ACategoryReadAndSavedAgainKeepsEachItemsPeriod)
{
    // Codes 2 and 3 are left out on purpose of the numbering check: with items 1 and 4 loaded, the
    // item added below must get 5, not 3 as a plain count would give.
    for (const char* sql :
         {"insert into BASIC.体制設備マスタ (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 適用終了日, 区分名称, 名称, 種別) "
          "values (10, 1, to_date('2024/04/01', 'yyyy/mm/dd'), null, '地域区分', '1級地', '1')",
          "insert into BASIC.体制設備マスタ (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 適用終了日, 区分名称, 名称, 種別) "
          "values (10, 4, to_date('2018/04/01', 'yyyy/mm/dd'), to_date('2024/03/31', 'yyyy/mm/dd'), '地域区分', 'その他', '1')"})
        host.run(QString::fromUtf8(sql));
    TZBTaiseiSetubiKbnM category;
    category.TaiseiSetubiKbnCD->SetNumber(10);
    // The child-period flag of the list class plays no part here, yet the periods read now must
    // come back unchanged from the save.
    ASSERT_TRUE(category.LoadFromDB());
    ASSERT_EQ(category.TaiseiSetubiList->Count(), 2);
    category.TaiseiSetubiKbnName->SetText(QStringLiteral("地域区分（改）"));
    // The new item is given a name but no period, so the save has to fill in the category's, which
    // came from item 1: 2024/04/01 with no end.
    auto* added = zx::zx_cast<TZBTaiseiSetubiM>(category.TaiseiSetubiList->ZXAdd());
    added->TaiseiSetubiName->SetText(QStringLiteral("2級地"));
    ASSERT_TRUE(inTransaction([&] { return category.SaveToDB(); }));
    // Folds the table into one string of code:start-end:name, ordered by code, with 'open' for a
    // null end date. One comparison thus covers periods, numbering and the new category name on
    // all three rows.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(体制設備ＣＤ || ':' || to_char(適用開始日, 'yyyymmdd') || '-' || "
                                         "nvl(to_char(適用終了日, 'yyyymmdd'), 'open') || ':' || 区分名称, ',') within group "
                                         "(order by 体制設備ＣＤ) from BASIC.体制設備マスタ")),
              QStringLiteral("1:20240401-open:地域区分（改）,4:20180401-20240331:地域区分（改）,5:20240401-open:地域区分（改）"))
        << "the item that ended stays ended; the new one takes the category's period";
}

TEST_P(StaffingAreaTest, AreasListLongerMunicipalityNamesFirstWithinTheirPrefecture)
{
    host.run(QStringLiteral("insert into BASIC.M都道府県 (都道府県コード, 都道府県名) values ('13', '東京都')"));
    host.run(QStringLiteral("insert into BASIC.M都道府県 (都道府県コード, 都道府県名) values ('01', '北海道')"));
    // The last row names a prefecture that has no row in the prefecture table. It drops out of the
    // result, leaving five of six.
    const struct {
        int code;
        const char* prefecture;
        const char* municipality;
        int area;
    } rows[] = {{131016, "東京都", "千代田区", 1}, {132012, "東京都", "八王子市", 3}, {132098, "東京都", "町田市", 4},
                {131199, "東京都", "東大和市外", 6}, {11002, "北海道", "札幌市", 7}, {999999, "架空県", "どこか市", 7}};
    // The arg calls fill the lowest free markers first: the code takes %1, the two names %2 and
    // %3, the area %4. Their order must follow the columns.
    for (const auto& r : rows)
        host.run(QStringLiteral("insert into BASIC.M市町村別地域区分 (市町村ＣＤ, 適用開始日, 都道府県名, 市町村名, 地域区分ＣＤ) "
                                "values (%1, to_date('2024/04/01', 'yyyy/mm/dd'), '%2', '%3', %4)")
                     .arg(r.code)
                     .arg(QString::fromUtf8(r.prefecture), QString::fromUtf8(r.municipality))
                     .arg(r.area));
    TZBTikiKbnAreaListM areas;
    ASSERT_TRUE(areas.LoadFromDB());
    QStringList names;
    for (int index = 0; index < areas.TikiKbnAreaList->Count(); ++index)
        names << areas.Area(index)->SicyosonName->Text();
    ASSERT_EQ(names.size(), 5) << "a prefecture without its row is left out";
    // Prefecture order comes before name length: 札幌市 has three characters but leads, since 北海道 is
    // 01. Within 13, the five-character name comes first and the three-character one last. The two
    // four-character names between them tie, and their order is not checked.
    EXPECT_EQ(names.at(0), QStringLiteral("札幌市"));
    EXPECT_EQ(names.at(1), QStringLiteral("東大和市外"));
    EXPECT_EQ(names.at(4), QStringLiteral("町田市"));
    // The area rows were inserted with a prefecture name and no separate prefecture code column;
    // the loaded area still offers the code as text.
    EXPECT_EQ(areas.Area(1)->TodofukenCD->Text(), QStringLiteral("13"));

    TZBTodofukenListM prefectures;
    ASSERT_TRUE(prefectures.LoadFromDB());
    ASSERT_EQ(prefectures.TodofukenList->Count(), 2);
    // 東京都 was inserted first, so finding 北海道 at index 0 shows that the list follows the code and
    // not the order of insertion.
    EXPECT_EQ(prefectures.Todofuken(0)->AutoSetName(), QStringLiteral("北海道"));
}

TEST_P(StaffingAreaTest, QualificationsAreAFixedListNamedByCode)
{
    TZBSikakuListView list;
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(list.SikakuList->Count(), 9);
    // Codes 0 and 10 lie just outside the named codes 1 and 9. They give an empty name instead of
    // an error.
    const struct {
        int code;
        const char* name;
    } cases[] = {{0, ""}, {1, "保健師"}, {3, "看護師"}, {9, "精神保健福祉士"}, {10, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(list.GetSikakuName(c.code), QString::fromUtf8(c.name)) << c.code;
}

// TEST_P bodies do not run until the suite is instantiated; this supplies the engines as
// parameters and a name for each.
INSTANTIATE_TEST_SUITE_P(Engines, StaffingAreaTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
