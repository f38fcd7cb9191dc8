// Charge categories: codes within a kind, groups and their charge kinds saved in
// order and reloaded, the list view's system-wide and office categories, and rows of
// other kinds left alone.

#include "framework/business/masters/ZBCategory.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

class ChargeCategoryTest : public zxtest::OnEngines<MastersHost> {
protected:
    void categoryRow(const char* type, int code, const char* management, int office = 0, int order = 1)
    {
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
        category.CategoryType->SetText(QStringLiteral("0010"));
        category.DataSikibetu->SetText(QStringLiteral("基本分類"));
        category.KanriKbn->SetText(QStringLiteral("9"));
        category.CategoryName->SetText(QStringLiteral("基本分類"));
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
        category.Group(1)->V_Default->SetValue(true);
        category.Group(1)->OmmitZero->SetValue(true);
    }
};

TEST_P(ChargeCategoryTest, ANewCategoryTakesTheNextCodeOfItsKind)
{
    const struct {
        const char* name;
        std::vector<int> stored;
        int expected;
    } cases[] = {{"first of the kind", {}, 1}, {"after the highest", {1, 2, 7}, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.run(QStringLiteral("delete from BASIC.Mカテゴリ"));
        for (const int code : c.stored)
            categoryRow("0010", code, "9");
        categoryRow("0020", 30, "9"); // another kind's codes do not count
        TZBCategory category;
        category.CategoryType->SetText(QStringLiteral("0010"));
        EXPECT_EQ(category.GetNewCategoryCD(), c.expected);
    }
}

TEST_P(ChargeCategoryTest, GroupsAndTheirChargeKindsComeBackInOrder)
{
    TZBCategory category;
    fill(category);
    category.CategoryCD->SetNumber(3);
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return category.SaveToDB(); });
    });
    EXPECT_EQ(failures, 9) << "three deletions, two groups, three charge kinds and the category";
    EXPECT_EQ(category.DefaultGroupCD->Number(), 2);

    TZBCategory loaded;
    ASSERT_TRUE(loaded.LoadByCode(QStringLiteral("0010"), QStringLiteral("基本分類")));
    EXPECT_EQ(loaded.CategoryCD->Number(), 3);
    ASSERT_EQ(loaded.CategoryGroupList->Count(), 2);
    EXPECT_EQ(loaded.Group(0)->GroupName->Text(), QStringLiteral("食費"));
    EXPECT_FALSE(loaded.Group(0)->V_Default->Value());
    EXPECT_TRUE(loaded.Group(1)->V_Default->Value());
    EXPECT_TRUE(loaded.Group(1)->OmmitZero->Value());
    ASSERT_EQ(loaded.Group(0)->RyokinSyubetuList->Count(), 2);
    EXPECT_EQ(loaded.FindGroup(QStringLiteral("2")), loaded.Group(1));
    EXPECT_EQ(loaded.FindGroup(QStringLiteral("9")), nullptr);
    EXPECT_EQ(host.scalar(QStringLiteral("select min(順位) || '/' || max(順位) from BASIC.Mカテゴリ料金種別 where グループＣＤ = 1")),
              QStringLiteral("1/1"))
        << "the charge kinds carry their group's position";

    // A charge kind of a group the category does not have is dropped on load and
    // gone after the next save.
    host.run(QStringLiteral("insert into BASIC.Mカテゴリ料金種別 (カテゴリ種別, カテゴリＣＤ, グループＣＤ, SEQNO, 利用料金種別) "
                            "values ('0010', 3, 9, 1, '0999')"));
    TZBCategory again;
    again.CategoryType->SetText(QStringLiteral("0010"));
    again.CategoryCD->SetNumber(3);
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_EQ(again.Group(0)->RyokinSyubetuList->Count() + again.Group(1)->RyokinSyubetuList->Count(), 3);
    ASSERT_TRUE(inTransaction([&] { return again.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.Mカテゴリ料金種別")), QStringLiteral("3"));
}

TEST_P(ChargeCategoryTest, TheListViewRewritesItsCategoriesAndLeavesOtherOnes)
{
    categoryRow("0010", 1, "9", 0, 2);
    categoryRow("0010", 2, "1", 10, 1);
    categoryRow("0010", 3, "1", 11, 1); // another office
    categoryRow("0020", 1, "9", 0, 1);  // another kind, same code as a selected one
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
    ASSERT_EQ(view.Category(0)->CategoryGroupList->Count(), 1);

    auto* added = zx::zx_cast<TZBCategory>(view.CategoryList->ZXAdd());
    added->CategoryType->SetText(QStringLiteral("0010"));
    added->KanriKbn->SetText(QStringLiteral("1"));
    added->JigyosyoCD->SetNumber(10);
    added->SigenCD->SetNumber(5001);
    view.CategoryList->Move(2, 0);
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return view.SaveToDB(); });
    });
    EXPECT_GT(failures, 10);
    EXPECT_EQ(view.Category(0)->CategoryCD->Number(), 4) << "numbered after the kind's highest code";

    TZBCategoryListView reloaded;
    reloaded.CJigyosyoCD->SetNumber(10);
    reloaded.CSigenCD->SetNumber(5001);
    reloaded.CUseCategoryType = true;
    reloaded.CCategoryType->SetText(QStringLiteral("0010"));
    ASSERT_TRUE(reloaded.LoadFromDB());
    ASSERT_EQ(reloaded.CategoryList->Count(), 3);
    EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from BASIC.Mカテゴリ where カテゴリ種別 = '0010' and カテゴリＣＤ = 4")),
              QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from BASIC.Mカテゴリ where カテゴリ種別 = '0010' and カテゴリＣＤ = 1")),
              QStringLiteral("2"));

    ASSERT_TRUE(inTransaction([&] { return reloaded.DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.Mカテゴリ")), QStringLiteral("2"))
        << "another office's and another kind's categories stay";
    EXPECT_EQ(host.scalar(QStringLiteral("select グループ名 from BASIC.Mカテゴリグループ")), QStringLiteral("0020"))
        << "the other kind's group of the same code stays";
}

INSTANTIATE_TEST_SUITE_P(Engines, ChargeCategoryTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
