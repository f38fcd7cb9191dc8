/*
 * Record item lists are built in memory, saved through the view and checked twice: by counting the
 * stored rows with SQL and by loading them into a fresh view. Each load and save of a view runs
 * inside inTransaction, while rows planted or altered behind the view's back go through execute.
 * One test follows the whole list from save to reload to deletion. The other sets a class filter
 * before loading and checks that the later save stays within that class.
 */
#include "plans/schedules/DayServiceRecordItems.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

// The office's day-service record items and their choices, saved as a whole and loaded back
// in the order of their classes and ranks, on both engines.

namespace {

using namespace schedtest;

class RecordItems : public StoredSchedules {
protected:
    // The host context holds the connection the unit's query runs on, as a module's
    // does: the items' guard reads the stored rows through it.
    void SetUp() override
    {
        StoredSchedules::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        context.clDatabase = &database();
    }

    // Each call gives a new, empty view on organisation 102, office 1, so a reload cannot pass on
    // values left in the saved object. The fixture keeps ownership of the unit, which the view
    // receives as a plain pointer.
    std::unique_ptr<TZDKirokuKomokuListView> view()
    {
        auto items = std::make_unique<TZDKirokuKomokuListView>();
        items->SetCalcUnit(unit.get());
        items->ZXOpenKey()->ZXKikanID()->SetKikanID(102);
        items->ZXOpenKey()->ZXKikanID()->SetJigyosyoCD(1);
        return items;
    }

    // Neither code nor rank is set here. The save supplies both, and ranks follow the order of
    // adding, so the first item added is stored with rank 1.
    TZDKirokuKomoku* addItem(TZDKirokuKomokuListView& items, const QString& name, const QString& bunrui,
                             const QString& mode)
    {
        auto* item = zx::zx_cast<TZDKirokuKomoku>(items.KirokuKomokuList()->ZXAdd());
        item->KirokuKomokuName()->SetText(name);
        item->KirokuBunruiCD()->SetText(bunrui);
        item->NyuryokuMode()->SetText(mode);
        return item;
    }

    void execute(const QString& sql)
    {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }
};

TEST_P(RecordItems, AreSavedAsAWholeAndLoadByClassAndRank)
{
    // Only class B gets a rank. The items are added as 回数, 食事量, 体温 but must load as 食事量, 体温, 回数,
    // which tells sorting by class from mere insertion order.
    execute(QStringLiteral("insert into DAY.M各種コード (事業所ＣＤ, 社会資源ＣＤ, コード種別, コード, 名称, 順位) "
                           "values (1, 300, '0060', 'B', '食事', 1)"));
    auto items = view();
    TZDKirokuKomoku* times = addItem(*items, QStringLiteral("回数"), QStringLiteral("A"), QStringLiteral("1"));
    times->SuchiSyokichi()->SetNumber(-1);  // -1 stands for no initial value
    TZDKirokuKomoku* meal = addItem(*items, QStringLiteral("食事量"), QStringLiteral("B"), QStringLiteral("3"));
    for (const char* name : {"全量", "半量", "なし"}) {
        auto* choice = zx::zx_cast<TZDListKomoku>(meal->ListKomokuList()->ZXAdd());
        choice->ListName()->SetText(QString::fromUtf8(name));
    }
    meal->ListKomoku(0)->SyokichiSitei()->SetValue(true);
    meal->ListKomoku(1)->RendoUmu()->SetValue(true);
    meal->ListKomoku(1)->RendoSanteiKomokuCD()->SetText(QStringLiteral("20"));
    TZDKirokuKomoku* temperature = addItem(*items, QStringLiteral("体温"), QStringLiteral("B"), QStringLiteral("2"));
    temperature->SyosuSyokichi()->SetValue(36.5);
    // Choices of an item of another mode are not written.
    auto* stray = zx::zx_cast<TZDListKomoku>(temperature->ListKomokuList()->ZXAdd());
    stray->ListName()->SetText(QStringLiteral("迷子"));

    // The save is repeated with its statements failing in turn, and the result is the number of
    // failures tried. The rows counted below come from the run that finally succeeds.
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return items->SaveToDB(); }); });
    EXPECT_GT(failures, 5);
    EXPECT_EQ(count(QStringLiteral("DAY.M記録項目マスタ where 記録項目名 = '回数' and 数値初期値 is null and 順位 = 1")), 1);
    // Four choices were added in memory; the one under the mode 2 item is left out, so three
    // remain.
    EXPECT_EQ(count(QStringLiteral("DAY.Mリスト項目マスタ")), 3);
    EXPECT_EQ(count(QStringLiteral("DAY.Mリスト項目マスタ where リスト名 = '半量' and 順位 = 2 and 連動算定項目ＣＤ = 20")), 1);
    EXPECT_EQ(count(QStringLiteral("DAY.Mリスト項目マスタ where リスト名 = 'なし' and 順位 = 3 and 連動算定項目ＣＤ is null")), 1);
    // This choice was saved with its initial-value flag set. Overwriting the flag with an unknown
    // value shows that the load reads such a value as false.
    execute(QStringLiteral("update DAY.Mリスト項目マスタ set 初期値指定 = '9' where リスト名 = '全量'"));

    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    // Class B ranks first among the codes; class A has no code and comes last.
    ASSERT_EQ(loaded->KirokuKomokuList()->Count(), 3);
    EXPECT_EQ(loaded->Item(0)->KirokuKomokuName()->Text(), QStringLiteral("食事量"));
    EXPECT_EQ(loaded->Item(1)->KirokuKomokuName()->Text(), QStringLiteral("体温"));
    EXPECT_EQ(loaded->Item(1)->SyosuSyokichi()->Value(), 36.5);
    EXPECT_EQ(loaded->Item(2)->KirokuKomokuName()->Text(), QStringLiteral("回数"));
    EXPECT_TRUE(loaded->Item(2)->SuchiSyokichi()->IsNull());
    const TZDKirokuKomoku* loadedMeal = loaded->Item(0);
    ASSERT_EQ(loadedMeal->ListKomokuList()->Count(), 3);
    EXPECT_EQ(loadedMeal->ListKomoku(0)->ListName()->Text(), QStringLiteral("全量"));
    EXPECT_FALSE(loadedMeal->ListKomoku(0)->SyokichiSitei()->Value());  // neither "1" nor "2"
    EXPECT_EQ(loadedMeal->ListKomoku(1)->ListName()->Text(), QStringLiteral("半量"));
    EXPECT_EQ(loadedMeal->ListKomoku(1)->RendoSanteiKomokuCD()->Text(), QStringLiteral("20"));
    EXPECT_EQ(loadedMeal->ListKomoku(2)->ListName()->Text(), QStringLiteral("なし"));
    EXPECT_NE(loaded->FindKirokuKomoku(loadedMeal->KirokuKomokuCD()->Number()), nullptr);

    // The same view is loaded again, so the count of 1 also shows that a load replaces the three
    // items already held instead of adding to them.
    loaded->CBunruiCD()->SetText(QStringLiteral("A"));
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_EQ(loaded->KirokuKomokuList()->Count(), 1);

    // An empty list deletes every item and choice of the office and resource.
    auto empty = view();
    // This view has no class filter, so its load and the save that follows cover both classes.
    ASSERT_TRUE(inTransaction([&] { return empty->LoadFromDB(); }));
    empty->KirokuKomokuList()->Clear();
    ASSERT_TRUE(inTransaction([&] { return empty->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("DAY.M記録項目マスタ")), 0);
    EXPECT_EQ(count(QStringLiteral("DAY.Mリスト項目マスタ")), 0);
}

// A list loaded for one record class saves that class alone: the other classes' items and
// their choices stay, and a new item's code follows the highest stored, not only the
// class's own.
TEST_P(RecordItems, OneClassSavedAloneKeepsTheOtherClasses)
{
    const struct {
        const char* bunrui;
        int loaded;
    } cases[] = {{"A", 1}, {"B", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bunrui);
        // Emptying both tables makes the codes start from 1 again, so the second case can expect
        // the same codes as the first.
        execute(QStringLiteral("delete from DAY.Mリスト項目マスタ"));
        execute(QStringLiteral("delete from DAY.M記録項目マスタ"));
        auto whole = view();
        ASSERT_TRUE(inTransaction([&] { return whole->LoadFromDB(); }));
        addItem(*whole, QStringLiteral("回数"), QStringLiteral("A"), QStringLiteral("1"));
        TZDKirokuKomoku* meal = addItem(*whole, QStringLiteral("食事量"), QStringLiteral("B"), QStringLiteral("3"));
        for (const char* name : {"全量", "半量"})
            zx::zx_cast<TZDListKomoku>(meal->ListKomokuList()->ZXAdd())->ListName()->SetText(QString::fromUtf8(name));
        addItem(*whole, QStringLiteral("体温"), QStringLiteral("B"), QStringLiteral("2"));
        ASSERT_TRUE(inTransaction([&] { return whole->SaveToDB(); }));

        auto part = view();
        part->CBunruiCD()->SetText(QString::fromUtf8(c.bunrui));
        ASSERT_TRUE(inTransaction([&] { return part->LoadFromDB(); }));
        ASSERT_EQ(part->KirokuKomokuList()->Count(), c.loaded);
        // The changed position shows that the loaded class's own rows are updated, not just left
        // in place.
        part->Item(0)->HyojiIti()->SetText(QStringLiteral("9"));
        // Class A is the telling case: its own highest code is 1, so numbering within the class
        // would give 2, already held by 食事量. The highest stored code is 3, so the new item must
        // get 4. For class B both ways give 4.
        addItem(*part, QStringLiteral("新項目"), QString::fromUtf8(c.bunrui), QStringLiteral("4"));
        ASSERT_TRUE(inTransaction([&] { return part->SaveToDB(); }));

        for (const char* row : {"記録項目ＣＤ = 1 and 記録項目名 = '回数'", "記録項目ＣＤ = 2 and 記録項目名 = '食事量'",
                                "記録項目ＣＤ = 3 and 記録項目名 = '体温'", "記録項目ＣＤ = 4 and 記録項目名 = '新項目'"})
            EXPECT_EQ(count(QStringLiteral("DAY.M記録項目マスタ where ") + QString::fromUtf8(row)), 1) << row;
        // With the four code and name pairs found once each, a total of four rules out duplicates
        // and leftovers.
        EXPECT_EQ(count(QStringLiteral("DAY.M記録項目マスタ")), 4);
        EXPECT_EQ(count(QStringLiteral("DAY.M記録項目マスタ where 表示位置 = '9'")), 1);
        // Item 2 belongs to class B, so its two choices must survive untouched when A is saved and
        // be written back when B is.
        EXPECT_EQ(count(QStringLiteral("DAY.Mリスト項目マスタ where 記録項目ＣＤ = 2")), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordItems, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
