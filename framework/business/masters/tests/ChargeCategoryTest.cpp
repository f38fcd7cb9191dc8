// Charge categories: codes within a kind, groups and their charge kinds saved in
// order and reloaded, the list view's system-wide and office categories, and rows of
// other kinds left alone.

#include "framework/business/masters/ZBCategory.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Categories are built in memory or written as rows, then taken through saving, loading, deleting
// and the XML exchange. categoryRow() serves the tests that need given codes, offices and
// positions in the table, and fill() those that need a complete tree of category, groups and
// charge kinds. Writes through the model run inside inTransaction, and expectAtomic wraps the
// larger saves to count their failure points. Totals over whole tables assume that no other rows
// are present.
class ChargeCategoryTest : public zxtest::OnEngines<MastersHost> {
protected:
    void categoryRow(const char* type, int code, const char* management, int office = 0, int order = 1)
    {
        // Each arg() replaces the lowest marker left, wherever it occurs, so type and code also
        // form the name, as in 0010-7. The office and resource markers have no quotes around them:
        // office 0 must arrive as SQL null, not as text. Any other office is paired with resource
        // 5001.
        host.run(QStringLiteral("insert into BASIC.Mカテゴリ (カテゴリ種別, カテゴリＣＤ, 事業所ＣＤ, 社会資源ＣＤ, カテゴリ名, 管理区分, 順位) "
                                "values ('%1', %2, %3, %4, '%1-%2', '%5', %6)")
                     .arg(QLatin1String(type))
                     .arg(code)
                     .arg(office == 0 ? QStringLiteral("null") : QString::number(office))
                     .arg(office == 0 ? QStringLiteral("null") : QStringLiteral("5001"))
                     .arg(QLatin1String(management))
                     .arg(order));
    }

    // A basic-classification category with a default group and a zero-omitted one.
    static void fill(TZBCategory& category)
    {
        // The category code and the group codes are left unset. A test that does not save has to
        // set the ones it needs itself.
        category.CategoryType->SetText(QStringLiteral("0010"));
        category.DataSikibetu->SetText(QStringLiteral("基本分類"));
        category.KanriKbn->SetText(QStringLiteral("9"));
        category.CategoryName->SetText(QStringLiteral("基本分類"));
        // The groups get two charge kinds and one, so a charge kind attached to the wrong group
        // changes the counts.
        for (const auto& [name, kinds] : {std::pair{"食費", QStringList{QStringLiteral("0101"), QStringLiteral("0102")}},
                                          std::pair{"日用品", QStringList{QStringLiteral("0201")}}}) {
            auto* group = zx::zx_cast<TZBCategoryGroup>(category.CategoryGroupList->ZXAdd());
            group->GroupName->SetText(QString::fromUtf8(name));
            for (const QString& kind : kinds) {
                auto* fee = zx::zx_cast<TZBCategoryGroupRyokin>(group->RyokinSyubetuList->ZXAdd());
                fee->RyokinSyubetu->SetText(kind);
                fee->FugoKbn->SetText(QStringLiteral("1"));
            }
        }
        // Runs after the loop, because Group(1), here 日用品, exists only once both groups have been
        // added.
        category.Group(1)->V_Default->SetValue(true);
        category.Group(1)->OmmitZero->SetValue(true);
    }
};

// The new code is the highest of the kind plus one, and gaps are not filled: 1, 2 and 7 give 8,
// not 3. Were kinds mixed, the stored code 30 of kind 0020 would give 31.
TEST_P(ChargeCategoryTest, ANewCategoryTakesTheNextCodeOfItsKind)
{
    const struct {
        const char* name;
        std::vector<int> stored;
        int expected;
    } cases[] = {{"first of the kind", {}, 1}, {"after the highest", {1, 2, 7}, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test, so rows of the case before have to go first.
        host.run(QStringLiteral("delete from BASIC.Mカテゴリ"));
        for (const int code : c.stored)
            categoryRow("0010", code, "9");
        categoryRow("0020", 30, "9"); // another kind's codes do not count
        TZBCategory category;
        category.CategoryType->SetText(QStringLiteral("0010"));
        EXPECT_EQ(category.GetNewCategoryCD(), c.expected);
    }
}

// The save numbers the groups by position and takes the default group from the V_Default mark.
// fill() marks the second group, so DefaultGroupCD becomes 2 without being set here.
TEST_P(ChargeCategoryTest, GroupsAndTheirChargeKindsComeBackInOrder)
{
    TZBCategory category;
    fill(category);
    category.CategoryCD->SetNumber(3);
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return category.SaveToDB(); });
    });
    // The writes to the tables make 3 + 2 + 3 + 1 = 9, and the guard accounts for the rest. The
    // total depends on the number of groups and charge kinds in fill(), so a change there changes
    // it too.
    EXPECT_EQ(failures, 17) << "three deletions, two groups, three charge kinds and the category; the guard's claim "
                                "of the new key and its reads of the three tables before and at the commit";
    EXPECT_EQ(category.DefaultGroupCD->Number(), 2);

    TZBCategory loaded;
    // Finds the category by kind and data identification, without its code. The code 3 checked
    // next therefore comes from the table.
    ASSERT_TRUE(loaded.LoadByCode(QStringLiteral("0010"), QStringLiteral("基本分類")));
    EXPECT_EQ(loaded.CategoryCD->Number(), 3);
    ASSERT_EQ(loaded.CategoryGroupList->Count(), 2);
    EXPECT_EQ(loaded.Group(0)->GroupName->Text(), QStringLiteral("食費"));
    EXPECT_FALSE(loaded.Group(0)->V_Default->Value());
    EXPECT_TRUE(loaded.Group(1)->V_Default->Value());
    EXPECT_TRUE(loaded.Group(1)->OmmitZero->Value());
    ASSERT_EQ(loaded.Group(0)->RyokinSyubetuList->Count(), 2);
    // The search goes by group code given as text, not by index: code 2 is the group at index 1.
    // An unknown code gives nullptr.
    EXPECT_EQ(loaded.FindGroup(QStringLiteral("2")), loaded.Group(1));
    EXPECT_EQ(loaded.FindGroup(QStringLiteral("9")), nullptr);
    // Group 1 has two charge kinds, and both carry 1. Numbering them one after the other would
    // give 1/2 instead.
    EXPECT_EQ(host.scalar(QStringLiteral("select min(順位) || '/' || max(順位) from BASIC.Mカテゴリ料金種別 where グループＣＤ = 1")),
              QStringLiteral("1/1"))
        << "the charge kinds carry their group's position";

    // A charge kind of a group the category does not have is dropped on load and
    // gone after the next save.
    host.run(QStringLiteral("insert into BASIC.Mカテゴリ料金種別 (カテゴリ種別, カテゴリＣＤ, グループＣＤ, SEQNO, 利用料金種別) "
                            "values ('0010', 3, 9, 1, '0999')"));
    // This time the category is loaded by its key, so kind and code are set before the load.
    TZBCategory again;
    again.CategoryType->SetText(QStringLiteral("0010"));
    again.CategoryCD->SetNumber(3);
    ASSERT_TRUE(again.LoadFromDB());
    // The load succeeds in spite of the stray row, and the groups hold 2 + 1 = 3 charge kinds,
    // without 0999.
    EXPECT_EQ(again.Group(0)->RyokinSyubetuList->Count() + again.Group(1)->RyokinSyubetuList->Count(), 3);
    // The save deletes the category's stored charge kinds and writes those in memory. The row that
    // was dropped on load is not written again, which leaves three.
    ASSERT_TRUE(inTransaction([&] { return again.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.Mカテゴリ料金種別")), QStringLiteral("3"));
}

TEST_P(ChargeCategoryTest, TheListViewRewritesItsCategoriesAndLeavesOtherOnes)
{
    // The system-wide category has position 2 and the office's has position 1. The expected order
    // below thus shows that system-wide ones come first whatever their position.
    categoryRow("0010", 1, "9", 0, 2);
    categoryRow("0010", 2, "1", 10, 1);
    categoryRow("0010", 3, "1", 11, 1); // another office
    categoryRow("0020", 1, "9", 0, 1);  // another kind, same code as a selected one
    // Both groups belong to a category with code 1 and differ in kind alone. Each is named after
    // its kind, so the name tells which one is left at the end.
    for (const char* type : {"0010", "0020"})
        host.run(QStringLiteral("insert into BASIC.Mカテゴリグループ (カテゴリ種別, カテゴリＣＤ, グループＣＤ, グループ名, 順位) "
                                "values ('%1', 1, 1, '%1', 1)")
                     .arg(QLatin1String(type)));

    TZBCategoryListView view;
    view.CJigyosyoCD->SetNumber(10);
    view.CSigenCD->SetNumber(5001);
    view.CUseCategoryType = true;
    view.CCategoryType->SetText(QStringLiteral("0010"));
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.CategoryList->Count(), 2) << "system-wide first, then the office's";
    EXPECT_EQ(view.Category(0)->CategoryCD->Number(), 1);
    EXPECT_EQ(view.Category(1)->CategoryCD->Number(), 2);
    // Two group rows exist for category code 1. A single one here means that groups are matched by
    // kind as well as by code.
    ASSERT_EQ(view.Category(0)->CategoryGroupList->Count(), 1);

    // The new category gets its kind, office and resource but no code, so the save has to number
    // it.
    auto* added = zx::zx_cast<TZBCategory>(view.CategoryList->ZXAdd());
    added->CategoryType->SetText(QStringLiteral("0010"));
    added->KanriKbn->SetText(QStringLiteral("1"));
    added->JigyosyoCD->SetNumber(10);
    added->SigenCD->SetNumber(5001);
    // Moves the new category from index 2 to the front. The loaded ones shift to indexes 1 and 2.
    view.CategoryList->Move(2, 0);
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return view.SaveToDB(); });
    });
    // A lower limit instead of an exact count, so the test does not depend on the number of
    // statements in the save.
    EXPECT_GT(failures, 10);
    // The highest code is 3, held by office 11, whose category is not in this view. Numbering from
    // the loaded categories alone would give 3 and collide with it.
    EXPECT_EQ(view.Category(0)->CategoryCD->Number(), 4) << "numbered after the kind's highest code";

    // A second view with the same criteria reads what was stored, independent of the objects that
    // were saved.
    TZBCategoryListView reloaded;
    reloaded.CJigyosyoCD->SetNumber(10);
    reloaded.CSigenCD->SetNumber(5001);
    reloaded.CUseCategoryType = true;
    reloaded.CCategoryType->SetText(QStringLiteral("0010"));
    ASSERT_TRUE(reloaded.LoadFromDB());
    ASSERT_EQ(reloaded.CategoryList->Count(), 3);
    // The position stored is the list index plus one: the new category at index 0 gets 1, and
    // category 1, now at index 1, gets 2.
    EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from BASIC.Mカテゴリ where カテゴリ種別 = '0010' and カテゴリＣＤ = 4")),
              QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from BASIC.Mカテゴリ where カテゴリ種別 = '0010' and カテゴリＣＤ = 1")),
              QStringLiteral("2"));

    // Removes the three categories this view loaded. Code 3 of office 11 and the category of kind
    // 0020 make up the two that remain.
    ASSERT_TRUE(inTransaction([&] { return reloaded.DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.Mカテゴリ")), QStringLiteral("2"))
        << "another office's and another kind's categories stay";
    EXPECT_EQ(host.scalar(QStringLiteral("select グループ名 from BASIC.Mカテゴリグループ")), QStringLiteral("0020"))
        << "the other kind's group of the same code stays";
}

// A category travels through the XML exchange by its published twins: kind, management
// kind, name, data identification, order, default group, category class and the groups
// with their charge kinds. Its codes of office and resource and the groups' default mark
// are not published and do not travel.
TEST_P(ChargeCategoryTest, ACategoryWithItsGroupsTravelsThroughTheXmlExchange)
{
    TZBCategory category;
    fill(category);
    // Given a value so that the null after loading shows the office was left out of the document,
    // not that it was unset from the start.
    category.JigyosyoCD->SetNumber(12);
    category.OrderNum->SetNumber(3);
    // Nothing is saved to the database in this test, so the default group and the group codes,
    // which a save would assign, are set by hand.
    category.DefaultGroupCD->SetNumber(2);
    category.CategoryKbn->SetText(QStringLiteral("2"));
    category.Group(0)->GroupCD->SetNumber(1);
    category.Group(0)->DataSikibetu->SetText(QStringLiteral("食"));
    category.Group(1)->GroupCD->SetNumber(2);
    // The second charge kind of 食費 gets values in further members, and these are compared
    // separately at the end.
    auto* fee = category.Group(0)->Ryokin(1);
    fee->SEQNO->SetNumber(2);
    fee->HoeknTaisyoKbn->SetText(QStringLiteral("2"));
    fee->KohiFutanCD->SetText(QStringLiteral("12"));
    const QString document = category.SaveToXMLText();

    // A new object, so whatever it holds after loading has come through the text.
    TZBCategory loaded;
    loaded.LoadFromXMLText(document);
    EXPECT_EQ(loaded.CategoryType->Text(), QStringLiteral("0010"));
    EXPECT_EQ(loaded.KanriKbn->Text(), QStringLiteral("9"));
    EXPECT_EQ(loaded.CategoryName->Text(), QStringLiteral("基本分類"));
    EXPECT_EQ(loaded.DataSikibetu->Text(), QStringLiteral("基本分類"));
    EXPECT_EQ(loaded.OrderNum->Number(), 3);
    EXPECT_EQ(loaded.DefaultGroupCD->Number(), 2);
    EXPECT_EQ(loaded.CategoryKbn->Text(), QStringLiteral("2"));
    EXPECT_TRUE(loaded.JigyosyoCD->IsNull());
    ASSERT_EQ(loaded.CategoryGroupList->Count(), 2);
    const struct {
        const char* name;
        int code;
        const char* sikibetu;
        bool ommitZero;
        QStringList kinds;
    } groups[] = {{"食費", 1, "食", false, {QStringLiteral("0101"), QStringLiteral("0102")}},
                  {"日用品", 2, "", true, {QStringLiteral("0201")}}};
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(groups[g].name);
        const TZBCategoryGroup* group = loaded.Group(g);
        EXPECT_EQ(group->GroupName->Text(), QString::fromUtf8(groups[g].name));
        EXPECT_EQ(group->GroupCD->Number(), groups[g].code);
        EXPECT_EQ(group->DataSikibetu->Text(), QString::fromUtf8(groups[g].sikibetu));
        EXPECT_EQ(group->OmmitZero->Value(), groups[g].ommitZero);
        // fill() had marked the second group, yet the mark is false on both after loading. The
        // default survives only as DefaultGroupCD 2.
        EXPECT_FALSE(group->V_Default->Value());
        // A fatal check, since the loop below reads the charge kinds by index up to the expected
        // count.
        ASSERT_EQ(group->RyokinSyubetuList->Count(), groups[g].kinds.size());
        for (int k = 0; k < groups[g].kinds.size(); ++k) {
            EXPECT_EQ(group->Ryokin(k)->RyokinSyubetu->Text(), groups[g].kinds.at(k));
            EXPECT_EQ(group->Ryokin(k)->FugoKbn->Text(), QStringLiteral("1"));
        }
    }
    const TZBCategoryGroupRyokin* second = loaded.Group(0)->Ryokin(1);
    EXPECT_EQ(second->SEQNO->Number(), 2);
    EXPECT_EQ(second->HoeknTaisyoKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(second->KohiFutanCD->Text(), QStringLiteral("12"));
}

// Registers the tests above for the engines of testEngines(); without it their bodies would not
// run.
INSTANTIATE_TEST_SUITE_P(Engines, ChargeCategoryTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
