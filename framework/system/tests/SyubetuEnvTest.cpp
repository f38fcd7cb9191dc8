// The fixed-item environment numbers new fixed items per kind and new choices per
// item when it is saved, keeps its kinds, classifications and fixed items (with the
// bound item's choices) through the database on both engines, and finds
// classifications and fixed items by their IDs.

#include "SystemTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXSyubetuEnv.h"

#include <gtest/gtest.h>

namespace {

// An id of 0 leaves KomokuID null, and it is this null that marks the item as new: SaveToDB gives
// it a number, while an item with an ID of its own keeps it.
TZXSyubetuHanyoKomoku* addItem(TZXSyubetuEnv& env, int kind, int id, const QString& name)
{
    auto* item = static_cast<TZXSyubetuHanyoKomoku*>(env.SyubetuHanyoKomokuList()->ZXAdd());
    item->SyubetuID()->SetNumber(kind);
    if (id > 0)
        item->KomokuID()->SetNumber(id);
    else
        item->KomokuID()->SetIsNull(true);
    item->KomokuName()->SetText(name);
    return item;
}

// The classifications get names but no IDs here. Adding them to the list numbers them by position,
// so {"食事", "入浴"} become 1 and 2, and the finder tests rely on that.
TZXSyubetu* addKind(TZXSyubetuEnv& env, int id, const QString& name, std::initializer_list<const char*> classifications)
{
    auto* kind = static_cast<TZXSyubetu*>(env.SyubetuList()->ZXAdd());
    kind->SyubetuID()->SetNumber(id);
    kind->SyubetuName()->SetText(name);
    for (const char* classification : classifications)
        static_cast<TZXSyubetuBurnui*>(kind->SyubetuBunruiList()->ZXAdd())->BunruiName()->SetText(QString::fromUtf8(classification));
    return kind;
}

// The environment is saved and loaded under this key, so a test that reads back what it saved has
// to give the second environment the same values before LoadFromDB.
void keyTask(TZXSyubetuEnv& env)
{
    TZXOpenKey& key = *env.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXEnvVersion()->SetNumber(1);
    key.ZXUserID()->SetNumber(101);
}

TEST(SyubetuEnvTest, NewItemIDsContinueTheirKind)
{
    TZXSyubetuEnv env;
    addItem(env, 3, 1, QStringLiteral("食事"));
    addItem(env, 3, 4, QStringLiteral("水分"));
    addItem(env, 5, 9, QStringLiteral("排泄"));
    // Kind 3 holds 1 and 4, so the next number is 5 and the gap at 2 and 3 stays open. Kind 5 goes
    // from 9 to 10 without regard to kind 3, and a kind with no items starts at 1.
    EXPECT_EQ(env.NewKomokuID(3), 5);
    EXPECT_EQ(env.NewKomokuID(5), 10);
    EXPECT_EQ(env.NewKomokuID(7), 1);
}

TEST(SyubetuEnvTest, TheFindersMatchKindAndID)
{
    TZXSyubetuEnv env;
    addKind(env, 1, QStringLiteral("生活"), {"食事", "入浴"});
    addKind(env, 2, QStringLiteral("医療"), {"服薬"});
    addKind(env, 1, QStringLiteral("生活（続き）"), {"更衣", "整容"});
    // The classification of the last kind 1 that has ID 2.
    ASSERT_NE(env.FindSyubetuBunrui(1, 2), nullptr);
    EXPECT_EQ(env.FindSyubetuBunrui(1, 2)->BunruiName()->Text(), QStringLiteral("整容"));
    EXPECT_EQ(env.FindSyubetuBunrui(2, 1)->BunruiName()->Text(), QStringLiteral("服薬"));
    // Kind 2 has a single classification, so ID 2 finds nothing, although kind 1 does have an ID
    // 2.
    EXPECT_EQ(env.FindSyubetuBunrui(2, 2), nullptr);
    EXPECT_EQ(env.FindSyubetuBunrui(9, 1), nullptr);

    addItem(env, 3, 1, QStringLiteral("食事"));
    addItem(env, 4, 1, QStringLiteral("体温"));
    // A second item with the same kind and ID comes later in the list. The item finder answers the
    // first match, 体温, whereas the classification finder above answered from the last kind 1.
    addItem(env, 4, 1, QStringLiteral("体温（重複）"));
    EXPECT_EQ(env.FindSyubetuHanyoKomoku(4, 1)->KomokuName()->Text(), QStringLiteral("体温"));
    EXPECT_EQ(env.FindSyubetuHanyoKomoku(3, 2), nullptr);
    EXPECT_EQ(env.FindSyubetuHanyoKomoku(7, 1), nullptr);
}

class SyubetuEnvSaveTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so an engine that is not
    // available here is reported as skipped and not as failed.
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(SyubetuEnvSaveTest, SavingNumbersNewItemsAndChoicesAndTheDocumentReadsBack)
{
    TZXSyubetuEnv env;
    keyTask(env);
    addKind(env, 3, QStringLiteral("生活"), {"食事", "水分"});
    addItem(env, 3, 1, QStringLiteral("主食"));
    addItem(env, 3, 4, QStringLiteral("副食"));
    auto* first = addItem(env, 3, 0, QStringLiteral("水分量"));
    first->OutPutKeyWord()->SetText(QStringLiteral("SUIBUN"));
    first->TabName()->SetText(QStringLiteral("水分"));
    first->BunruiID()->SetNumber(2);
    // The reference is to the list inside the first new item, so after the save the same objects
    // can be checked for the numbers they were given.
    TZXList& choices = *first->HanyoKomoku()->HanyoKomokuListNaiyoList();
    // The first choice has ID 2 and the other two have none, so numbering has to go on from 2 and
    // not from the count or from 1.
    for (int id : {2, 0, 0}) {
        auto* choice = static_cast<TZXHanyoKomokuListNaiyo*>(choices.ZXAdd());
        if (id > 0)
            choice->HanyoKomokuListID()->SetNumber(id);
        else
            choice->HanyoKomokuListID()->SetIsNull(true);
        choice->HanyoKomokuListName()->SetText(QStringLiteral("選択%1").arg(choices.Count()));
    }
    addItem(env, 3, 0, QStringLiteral("間食"));
    // Kind 7 has no stored or listed item before this one, so its number must start at 1 although
    // kind 3 has already reached 6.
    addItem(env, 7, 0, QStringLiteral("体重"));

    ZXS().StartTransaction();
    ASSERT_TRUE(env.SaveToDB());
    ZXS().EndTransaction();
    // The new choices continue the list: 2, 3, 4.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(static_cast<TZXHanyoKomokuListNaiyo*>(choices.Items(index))->HanyoKomokuListID()->Number(), index + 2);

    // A fresh environment holds nothing from the first one, so what it shows after the load came
    // from the database.
    TZXSyubetuEnv loaded;
    keyTask(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.SyubetuHanyoKomokuList()->Count(), 5);
    const auto idOf = [&loaded](int index) {
        return static_cast<TZXSyubetuHanyoKomoku*>(loaded.SyubetuHanyoKomokuList()->Items(index))->KomokuID()->Number();
    };
    // Items 0 to 2 and 3 are kind 3 with 1, 4, then the two new ones, which become 5 and 6 in list
    // order. Item 4 is the only one of kind 7 and becomes 1.
    EXPECT_EQ(idOf(2), 5);
    EXPECT_EQ(idOf(3), 6);
    EXPECT_EQ(idOf(4), 1);
    const TZXSyubetuHanyoKomoku* water = loaded.FindSyubetuHanyoKomoku(3, 5);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->KomokuName()->Text(), QStringLiteral("水分量"));
    EXPECT_EQ(water->OutPutKeyWord()->Text(), QStringLiteral("SUIBUN"));
    EXPECT_EQ(water->TabName()->Text(), QStringLiteral("水分"));
    EXPECT_EQ(water->BunruiID()->Number(), 2);
    // The item's BunruiID 2 points to the second classification of kind 3, so the classification
    // has to come back under the same number for the link to hold.
    ASSERT_NE(loaded.FindSyubetuBunrui(3, 2), nullptr);
    EXPECT_EQ(loaded.FindSyubetuBunrui(3, 2)->BunruiName()->Text(), QStringLiteral("水分"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SyubetuEnvSaveTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
