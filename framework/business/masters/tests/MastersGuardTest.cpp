// The billing masters that screens load and save back whole hold against the other
// workstations: an office's fee operation set (whole and for one fee), its fee items and
// the charge categories it sees; two workstations save and delete copies of one stored
// record (see GuardedRecordCases.h).

#include "framework/business/masters/ZBCategory.h"
#include "framework/business/masters/ZBJigyoRyokinUnyoSet.h"
#include "framework/business/masters/ZBRiyoRyokin.h"
#include "framework/business/masters/tests/MastersFixture.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

namespace {

using masterstest::ymd;

// Describes the stored records that the shared guarded-record tests work on. Each case joins a
// name, a seed that fills the database, a factory for an object holding only its keys, a change
// that depends on a variant number, and the tables the record occupies. The seeds write the fees
// by SQL and the records above them through their own SaveToDB. The factories return the common
// base type, so each change casts back to the type its own factory makes. The cases are collected
// in kCases and run on the engines at the end.
constexpr int kOffice = 10;
constexpr int kResource = 5001;

// Takes the base type so that it serves the operation set and the category alike. The answer must
// be checked: a save that answers false leaves nothing to test.
bool seeded(testhost::TestHost& AHost, TZXBasic& ARecord)
{
    return zxtest::inTransaction(AHost.database(), [&] { return ARecord.SaveToDB(); });
}

// Fees 1 and 2 of the office and resource, one version each.
void seedFees(testhost::TestHost& AHost)
{
    // The seeds that call this one get the schema from here and do not load it themselves.
    AHost.loadSchema(QStringLiteral("BASIC"));
    // Each text fills five columns at once, from the fee code to the charge kind. Fee 1 has
    // classification 1, price 1000 and kind 0101; fee 2 has classification 2, price 150 and kind
    // 0201.
    for (const char* fee : {"1, '食費', 1, 1000, '0101'", "2, '日用品費', 2, 150, '0201'"}) {
        AHost.run(QStringLiteral("insert into BASIC.M事業所利用料金 (事業所ＣＤ, 社会資源ＣＤ, 利用料金ＣＤ, 利用料金名, 基本分類ＣＤ, 単価, "
                                 "利用料金種別, 適用開始年月日) values (%1, %2, %3, to_date('2024/04/01', 'yyyy/mm/dd'))")
                      .arg(kOffice)
                      .arg(kResource)
                      .arg(QString::fromUtf8(fee)));
    }
}

// ---- the fee operation set

std::unique_ptr<TZBJigyoRyokinUnyoSet> operationSet(int AFee = 0)
{
    // The set carries only its keys and is not loaded. With a fee of 0 the fee key stays unset,
    // which means the whole office and resource rather than a fee numbered 0.
    auto set = std::make_unique<TZBJigyoRyokinUnyoSet>();
    set->CJigyosyoCD->SetNumber(kOffice);
    set->CSigenCD->SetNumber(kResource);
    if (AFee != 0)
        set->CRyokinCD->SetNumber(AFee);
    return set;
}

// An item and a monthly processing for each fee, and a category link.
void seedOperationSet(testhost::TestHost& AHost)
{
    // The fees come first, since the items, processings and link below refer to their codes 1 and
    // 2.
    seedFees(AHost);
    // The whole set is saved even for the case that works on fee 2 alone, so that fee 1's rows lie
    // beside that record.
    auto set = operationSet();
    for (const int fee : {1, 2}) {
        auto& item = *zx::zx_cast<TZBJigyoSanteiKoumoku>(set->JigyoSanteiKoumokuList->ZXAdd());
        item.KoumokuName->SetText(QStringLiteral("項目%1").arg(fee));
        item.RiyoRyokinCD->SetNumber(fee);
        item.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
        auto& teiki = *zx::zx_cast<TZBJigyoTeikisyori>(set->JigyoTeikiSyoriList->ZXAdd());
        teiki.TeikiName->SetText(QStringLiteral("月額%1").arg(fee));
        teiki.RiyoRyokinCD->SetNumber(fee);
        teiki.TekiyoKikan->FrDate()->SetDate(ymd(2024, 5, 1));
        teiki.SuryoSanteiKbn->SetText(QStringLiteral("1"));
        // With this value the processing is for everyone, so no designated recipients are needed.
        teiki.JigyoTeikiJyoken->RiyosyaSiteiHani->SetText(QStringLiteral("1"));
    }
    auto& link = *zx::zx_cast<TZBJigyoRyokinCategory>(set->JigyoRyokinCategoryList->ZXAdd());
    link.CategoryCD->SetNumber(3);
    link.RiyoRyokinCD->SetNumber(1);
    link.GroupCD->SetNumber(1);
    // ASSERT_TRUE leaves only this function, not the test that called it.
    ASSERT_TRUE(seeded(AHost, *set));
}

// The first variant changes the processing, the others the item.
void changeOperationSet(TZXBasic& ARecord, int AVariant)
{
    // The cast is not checked. It holds because the cases that use this function have operationSet
    // as their factory.
    auto& set = static_cast<TZBJigyoRyokinUnyoSet&>(ARecord);
    // Variant 1 on a set without processings falls through to the item, and a set with both lists
    // empty stays as it is. The counts are checked because the record may have been loaded without
    // rows.
    if (AVariant == 1 && set.JigyoTeikiSyoriList->Count() > 0)
        set.Teikisyori(0)->TeikiName->SetText(QStringLiteral("月額の処理"));
    else if (set.JigyoSanteiKoumokuList->Count() > 0)
        set.SanteiKoumoku(0)->KoumokuName->SetText(QStringLiteral("算定項目%1").arg(AVariant));
}

// Has to stand above the cases that use it: objects at this level are built in the order they are
// written, and a case built earlier would see an unbuilt list.
const QStringList kOperationTables{QStringLiteral("BASIC.M事業所算定項目"), QStringLiteral("BASIC.M事業所定期処理"),
                                   QStringLiteral("BASIC.M事業所定期対象条件"), QStringLiteral("BASIC.M事業所定期対象者"),
                                   QStringLiteral("BASIC.M事業所料金カテゴリ")};

const zxtest::GuardedRecordCase kOperationSet{
    "OfficeFeeOperationSet", seedOperationSet, [] { return std::unique_ptr<TZXBasic>(operationSet()); },
    changeOperationSet, kOperationTables};

// The set of fee 2 alone: its rows are the record.
const zxtest::GuardedRecordCase kOperationOfOneFee{
    "OfficeFeeOperationOfOneFee", seedOperationSet, [] { return std::unique_ptr<TZXBasic>(operationSet(2)); },
    changeOperationSet, kOperationTables};

// A set of processings alone, no calculation item: its rows are all in the further
// tables of the guard.
void seedProcessingsOnly(testhost::TestHost& AHost)
{
    seedFees(AHost);
    // Only the processing list gets an entry, so the item table holds no row for this set.
    auto set = operationSet();
    auto& teiki = *zx::zx_cast<TZBJigyoTeikisyori>(set->JigyoTeikiSyoriList->ZXAdd());
    teiki.TeikiName->SetText(QStringLiteral("月額"));
    teiki.RiyoRyokinCD->SetNumber(1);
    teiki.TekiyoKikan->FrDate()->SetDate(ymd(2024, 5, 1));
    teiki.SuryoSanteiKbn->SetText(QStringLiteral("1"));
    teiki.JigyoTeikiJyoken->RiyosyaSiteiHani->SetText(QStringLiteral("1"));
    ASSERT_TRUE(seeded(AHost, *set));
}

// Needs a change of its own: changeOperationSet turns to the item for variants other than 1, and
// as this set has none, those variants would change nothing. Here each variant renames the
// processing, from 月額 to 月額1 or 月額2.
const zxtest::GuardedRecordCase kProcessingsOnly{
    "OfficeFeeOperationWithoutItems", seedProcessingsOnly, [] { return std::unique_ptr<TZXBasic>(operationSet()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& set = static_cast<TZBJigyoRyokinUnyoSet&>(ARecord);
        if (set.JigyoTeikiSyoriList->Count() > 0)
            set.Teikisyori(0)->TeikiName->SetText(QStringLiteral("月額%1").arg(AVariant));
    },
    kOperationTables};

// ---- the fee items

std::unique_ptr<TZBRiyoRyokinListView> fees()
{
    // Keyed by office and resource without a fee, so both seeded fees belong to the one record.
    auto view = std::make_unique<TZBRiyoRyokinListView>();
    view->CJigyosyoCD->SetNumber(kOffice);
    view->CSigenCD->SetNumber(kResource);
    return view;
}

const zxtest::GuardedRecordCase kFees{
    "OfficeFeeItems",
    seedFees,
    [] { return std::unique_ptr<TZXBasic>(fees()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZBRiyoRyokinListView&>(ARecord);
        // Changes one fee of the two; the save still writes the view as a whole.
        if (view.RiyoRyokinList->Count() > 0)
            view.RiyoRyokin(0)->Name->SetText(QStringLiteral("料金%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.M事業所利用料金")},
};

// ---- the charge categories

std::unique_ptr<TZBCategoryListView> categories()
{
    // Carries the office and resource whose categories are to be seen, nothing else.
    auto view = std::make_unique<TZBCategoryListView>();
    view->CJigyosyoCD->SetNumber(kOffice);
    view->CSigenCD->SetNumber(kResource);
    return view;
}

// A system-wide category with a group and its kind, and one of the office; another
// office's category is no part of the list.
const zxtest::GuardedRecordCase kCategories{
    "ChargeCategories",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        // Differs from the record in the office, 11 instead of 10, while the resource 5001 is the
        // same. A list that went by the resource alone would take it in.
        AHost.run(QStringLiteral("insert into BASIC.Mカテゴリ (カテゴリ種別, カテゴリＣＤ, 事業所ＣＤ, 社会資源ＣＤ, カテゴリ名, 管理区分, 順位) "
                                 "values ('0010', 9, 11, 5001, '他事業所', '1', 1)"));
        // Both categories are given the same office and resource; the management value, 9 or 1, is
        // what sets the system-wide one apart from the office's own.
        for (const auto& [code, management] : {std::pair{1, "9"}, std::pair{2, "1"}}) {
            TZBCategory category;
            category.CategoryType->SetText(QStringLiteral("0010"));
            category.CategoryCD->SetNumber(code);
            category.KanriKbn->SetText(QString::fromUtf8(management));
            category.JigyosyoCD->SetNumber(kOffice);
            category.SigenCD->SetNumber(kResource);
            category.CategoryName->SetText(QStringLiteral("分類%1").arg(code));
            // Each category gets a group and the group a charge kind, so all three tables of the
            // case hold rows.
            auto* group = zx::zx_cast<TZBCategoryGroup>(category.CategoryGroupList->ZXAdd());
            group->GroupName->SetText(QStringLiteral("食費"));
            zx::zx_cast<TZBCategoryGroupRyokin>(group->RyokinSyubetuList->ZXAdd())->RyokinSyubetu->SetText(QStringLiteral("0101"));
            ASSERT_TRUE(seeded(AHost, category));
        }
    },
    [] { return std::unique_ptr<TZXBasic>(categories()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZBCategoryListView&>(ARecord);
        // Variant 1 changes a group of the second category, the others the name of the first. The
        // two changes thus fall on different categories and different tables, yet they belong to
        // one record.
        if (AVariant == 1 && view.CategoryList->Count() > 1 && view.Category(1)->CategoryGroupList->Count() > 0)
            view.Category(1)->Group(0)->GroupName->SetText(QStringLiteral("日用品"));
        else if (view.CategoryList->Count() > 0)
            view.Category(0)->CategoryName->SetText(QStringLiteral("カテゴリ%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.Mカテゴリ"), QStringLiteral("BASIC.Mカテゴリグループ"), QStringLiteral("BASIC.Mカテゴリ料金種別")},
};

// Must follow the cases it copies, as they are built in the order written.
const zxtest::GuardedRecordCase kCases[] = {kOperationSet, kOperationOfOneFee, kProcessingsOnly, kFees, kCategories};

using MastersGuardTest = zxtest::GuardedRecordTest;
// Puts the shared tests under the suite name declared above; the instantiation below has to use
// the same name to give them their cases.
ZXTEST_GUARDED_RECORD_TESTS(MastersGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, MastersGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
