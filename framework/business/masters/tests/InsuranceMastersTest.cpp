// The care-insurance name categories, the calculation items and the charge kinds:
// grouping rows into categories, saving and reloading, and keys that find nothing.

#include "framework/business/masters/ZBKaigoHknMeisyo.h"
#include "framework/business/masters/ZBTaiseiSetubi.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Runs the name category, calculation item and charge kind masters against a real database, once
// for each engine in the instantiation at the end. Rows come either from raw SQL, through nameRow
// or host.run, or from a master's own SaveToDB. The tests then load them into fresh objects or
// read single values with host.scalar, so that what was stored is checked apart from the object
// that stored it. Saves and deletes go through inTransaction, which commits only when the work
// answers true. The last test makes the first statement of each load fail, to tell a failed select
// from an empty result.
class InsuranceMastersTest : public zxtest::OnEngines<MastersHost> {
protected:
    // Writes one version of one name straight into the table, without the master classes. The
    // texts are pasted between quotes, so a name holding a single quote would break the statement.
    // Columns not listed, such as 桁数, get no value here.
    void nameRow(int category, const char* categoryName, int code, TDateTime from, const char* content)
    {
        host.run(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, 区分名称, ＣＤ, 適用開始日, 内容) "
                                "values (%1, '%2', %3, to_date('%4', 'yyyy/mm/dd'), '%5')")
                     .arg(category)
                     .arg(QString::fromUtf8(categoryName))
                     .arg(code)
                     .arg(rtl::toQDate(from).toString(QStringLiteral("yyyy/MM/dd")), QString::fromUtf8(content)));
    }
};

TEST_P(InsuranceMastersTest, RowsGroupIntoCategoriesNamedByTheirFirstRow)
{
    // An empty table is a successful load with no categories, unlike a failed select, for which
    // LoadFromDB answers false.
    TZBKaigoHknMeisyoKbnListM empty;
    EXPECT_TRUE(empty.LoadFromDB());
    EXPECT_EQ(empty.KaigoHknMeisyoKbnList->Count(), 0);

    // The rows go in out of order on purpose, so the insertion order cannot pass for the expected
    // one. Category 1 has code 2 from 2020 and code 1 from 2021 and 2018; sorted, that is code 1
    // of 2021, code 1 of 2018, then code 2.
    nameRow(1, "旧名", 2, ymd(2020, 4, 1), "要支援");
    nameRow(1, "新名", 1, ymd(2021, 4, 1), "要介護新");
    nameRow(1, "旧名", 1, ymd(2018, 4, 1), "要介護旧");
    nameRow(2, "性別", 1, ymd(2000, 1, 1), "男");
    TZBKaigoHknMeisyoKbnListM list;
    ASSERT_TRUE(list.LoadFromDB());
    ASSERT_EQ(list.KaigoHknMeisyoKbnList->Count(), 2);
    const TZBKaigoHknMeisyoKbnM& first = *list.Kbn(0);
    // The rows of category 1 disagree about its name. The row that sorts first, code 1 from 2021,
    // decides, so 新名 wins over the 旧名 of the two others.
    EXPECT_EQ(first.KbnName->Text(), QStringLiteral("新名")) << "smallest code, newest version first";
    ASSERT_EQ(first.KaigoHknMeisyoList->Count(), 3);
    QStringList contents;
    for (int index = 0; index < 3; ++index)
        contents << first.Meisyo(index)->Naiyo->Text();
    // One joined string checks the whole order at once: codes ascending, and within a code the
    // newest start first.
    EXPECT_EQ(contents.join(QLatin1Char(',')), QStringLiteral("要介護新,要介護旧,要支援"));
    EXPECT_EQ(list.Kbn(1)->KaigoHknMeisyoList->Count(), 1);
    EXPECT_EQ(list.Kbn(1)->AutoSetName(), QStringLiteral("性別"));
}

TEST_P(InsuranceMastersTest, ACategorySavesItsEntriesAndAnEmptyOneOnlyDeletes)
{
    // This row must be gone after the save, which replaces the category's rows as a whole.
    nameRow(5, "区分", 1, ymd(2020, 4, 1), "残らない");
    // The screen loads the stored category and the user replaces its entries.
    TZBKaigoHknMeisyoKbnM category;
    category.KbnCD->SetNumber(5);
    ASSERT_TRUE(category.LoadFromDB());
    // Clears the list in memory only; the stored row stays until SaveToDB deletes it.
    category.KaigoHknMeisyoList->Clear();
    category.KbnName->SetText(QStringLiteral("サービス区分"));
    for (const auto& [content, digits] : {std::pair{"訪問", 2}, std::pair{"通所", 3}}) {
        auto* entry = zx::zx_cast<TZBKaigoHknMeisyoM>(category.KaigoHknMeisyoList->ZXAdd());
        entry->Naiyo->SetText(QString::fromUtf8(content));
        entry->Ketasu->SetNumber(digits);
        entry->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    }
    // The numbering starts again at 1 after Clear, although the entry just removed had code 1 as
    // well.
    EXPECT_EQ(category.Meisyo(0)->MeisyoCD->Number(), 1) << "numbered when created in the list";
    EXPECT_EQ(category.Meisyo(1)->MeisyoCD->Number(), 2);
    // The count covers each database step at which the save can fail: 1 deletion + 2 inserts + 2
    // guard reads = 5. A change to the statements SaveToDB issues changes this number.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return category.SaveToDB(); });
    });
    EXPECT_EQ(failures, 5) << "the deletion and two entries; the guard's reads of the stored version before and at the commit";

    TZBKaigoHknMeisyoKbnM loaded;
    loaded.KbnCD->SetNumber(5);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.KbnName->Text(), QStringLiteral("サービス区分"));
    ASSERT_EQ(loaded.KaigoHknMeisyoList->Count(), 2);
    // Reads the column itself: code 2 is the second entry, 通所, added with 3 digits.
    EXPECT_EQ(host.scalar(QStringLiteral("select 桁数 from BASIC.介護保険名称マスタ where 項番 = 5 and ＣＤ = 2")),
              QStringLiteral("3"));

    // With no entries left there is nothing to insert, so the save comes down to its deletion.
    // Category 5 is the only one in the table, which is why the count over the whole table must be
    // 0.
    loaded.KaigoHknMeisyoList->Clear();
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.介護保険名称マスタ")), QStringLiteral("0"));
}

TEST_P(InsuranceMastersTest, ACalculationItemVersionIsFoundByCodeAndStartOnly)
{
    TZBSanteiKomokuM item;
    item.SanteiKomokuCD->SetNumber(40);
    item.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    item.SanteiKomokuName->SetText(QStringLiteral("初回加算"));
    item.SanteiGendo->SetText(QStringLiteral("1"));
    item.TaiseiSetubiKbnCD->SetNumber(50);
    item.SanteiSyubetu->SetNumber(2);
    item.MealKbn->SetText(QStringLiteral("3"));
    ASSERT_TRUE(inTransaction([&] { return item.SaveToDB(); }));

    // The item starts on 2024/04/01. Asking for 2024/04/02 finds nothing although that version is
    // already running: the start is matched as a key, not as a day within the period.
    const struct {
        const char* name;
        TDateTime start; // 0: none
        bool found;
    } cases[] = {{"its start", ymd(2024, 4, 1), true}, {"another start", ymd(2024, 4, 2), false}, {"no start", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBSanteiKomokuM loaded;
        loaded.SanteiKomokuCD->SetNumber(40);
        // Without a start the member stays unset, which is a different input from a date of 0.
        if (c.start != 0)
            loaded.TekiyoKikan->FrDate()->SetDate(c.start);
        // Finding nothing is no error, so the load answers true in all three cases. A caller has
        // to look at the members, such as SanteiSyubetu being null, to learn whether a row was
        // there.
        EXPECT_TRUE(loaded.LoadFromDB());
        EXPECT_EQ(loaded.SanteiKomokuName->Text(), c.found ? QStringLiteral("初回加算") : QString());
        EXPECT_EQ(loaded.SanteiSyubetu->IsNull(), !c.found);
    }
    TZBSanteiKomokuListM list;
    ASSERT_TRUE(list.LoadFromDB());
    ASSERT_EQ(list.SanteiKomokuListList->Count(), 1);
    EXPECT_EQ(list.SanteiKomoku(0)->SanteiGendo->Text(), QStringLiteral("1"));
    EXPECT_EQ(list.SanteiKomoku(0)->MealKbn->Text(), QStringLiteral("3"));
}

// The duplication check of an item is read by the fee calculation and is no member the
// item's screen edits: a save keeps it. A limit that is no number is refused, not stored
// as a limit of 0.
TEST_P(InsuranceMastersTest, ACalculationItemSaveKeepsItsDuplicationCheckAndRefusesALimitThatIsNoNumber)
{
    // Inserted by SQL because the test needs a value in 重複チェック, which the item object offers no
    // member for.
    host.run(QStringLiteral("insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名, 算定限度, 重複チェック) "
                            "values (40, to_date('2024/04/01', 'yyyy/mm/dd'), '初回加算', 1, 3)"));
    TZBSanteiKomokuM item;
    item.SanteiKomokuCD->SetNumber(40);
    item.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    ASSERT_TRUE(item.LoadFromDB());
    item.SanteiKomokuName->SetText(QStringLiteral("初回加算（改）"));
    ASSERT_TRUE(inTransaction([&] { return item.SaveToDB(); }));
    // The three columns are joined so that one scalar shows the new name together with the
    // untouched limit and duplication check.
    EXPECT_EQ(host.scalar(QStringLiteral("select 算定項目名 || ',' || 算定限度 || ',' || 重複チェック from BASIC.算定項目マスタ")),
              QStringLiteral("初回加算（改）,1,3"));

    // A full-width １ looks like a number but is not accepted as an integer.
    item.SanteiGendo->SetText(QStringLiteral("１"));
    // Emptied first, so that the last message below can only come from this save.
    host.messages().clear();
    EXPECT_FALSE(inTransaction([&] { return item.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select 算定限度 || ',' || 重複チェック from BASIC.算定項目マスタ")),
              QStringLiteral("1,3"))
        << "the stored version stays";
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_TRUE(host.messages().messages().back().text.contains(QStringLiteral("有効な整数値ではありません")));
}

TEST_P(InsuranceMastersTest, ChargeKindsListByClassificationAndAMissingKindStaysEmpty)
{
    // Saved as 0301, 0101, 0102, so the order expected from the list differs from the order of
    // insertion.
    for (const auto& [kind, name, classification] :
         {std::tuple{"0301", "理美容", 3}, std::tuple{"0101", "食費", 1}, std::tuple{"0102", "おやつ", 1}}) {
        TZBRyokinSyubetuM charge;
        charge.Syubetu->SetText(QLatin1String(kind));
        charge.Name->SetText(QString::fromUtf8(name));
        charge.KihonBunruiCD->SetNumber(classification);
        charge.GroupingKbn->SetNumber(1);
        ASSERT_TRUE(inTransaction([&] { return charge.SaveToDB(); }));
    }
    TZBRyokinSyubetuListM list;
    ASSERT_TRUE(list.LoadFromDB());
    QStringList kinds;
    for (int index = 0; index < list.RyokinSyubetuList->Count(); ++index)
        kinds << list.RyokinSyubetu(index)->AutoSetCode();
    EXPECT_EQ(kinds.join(QLatin1Char(',')), QStringLiteral("0101,0102,0301"));

    // The name is filled before the load to show that a load without a match empties the other
    // members and keeps only the key, 0999. Otherwise the old values would read as those of the
    // missing kind.
    TZBRyokinSyubetuM missing;
    missing.Syubetu->SetText(QStringLiteral("0999"));
    missing.Name->SetText(QStringLiteral("前の値"));
    EXPECT_TRUE(missing.LoadFromDB());
    EXPECT_EQ(missing.Syubetu->Text(), QStringLiteral("0999"));
    EXPECT_TRUE(missing.Name->IsNull());
    EXPECT_TRUE(missing.GroupingKbn->IsNull());

    TZBRyokinSyubetuM found;
    found.Syubetu->SetText(QStringLiteral("0102"));
    ASSERT_TRUE(found.LoadFromDB());
    EXPECT_EQ(found.Name->Text(), QStringLiteral("おやつ"));
    ASSERT_TRUE(inTransaction([&] { return found.DeleteDB(); }));
    // The same list object is loaded a second time. Two kinds, not three plus two, show that a
    // load replaces the earlier content.
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(list.RyokinSyubetuList->Count(), 2);
}

// A master whose select fails answers false after the database error is shown: an
// empty list would read as "nothing stored".
TEST_P(InsuranceMastersTest, AFailedSelectFailsTheLoad)
{
    // Each entry builds its own master, so no state passes from one load to the next. The single
    // records get a key first; the lists need none.
    const std::vector<std::pair<const char*, std::function<bool()>>> loads = {
        {"name category", [] { TZBKaigoHknMeisyoKbnM m; m.KbnCD->SetNumber(1); return m.LoadFromDB(); }},
        {"name categories", [] { TZBKaigoHknMeisyoKbnListM m; return m.LoadFromDB(); }},
        {"calculation item", [] { TZBSanteiKomokuM m; m.SanteiKomokuCD->SetNumber(1); return m.LoadFromDB(); }},
        {"calculation items", [] { TZBSanteiKomokuListM m; return m.LoadFromDB(); }},
        {"charge kind", [] { TZBRyokinSyubetuM m; m.Syubetu->SetText(QStringLiteral("0101")); return m.LoadFromDB(); }},
        {"charge kinds", [] { TZBRyokinSyubetuListM m; return m.LoadFromDB(); }},
        {"equipment category", [] { TZBTaiseiSetubiKbnM m; m.TaiseiSetubiKbnCD->SetNumber(1); return m.LoadFromDB(); }},
        {"equipment categories", [] { TZBTaiseiSetubiKbnListM m; return m.LoadFromDB(); }},
        {"areas", [] { TZBTikiKbnAreaListM m; return m.LoadFromDB(); }},
        {"prefectures", [] { TZBTodofukenListM m; return m.LoadFromDB(); }},
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        host.messages().clear();
        // Makes the first database statement fail. The injector lives for one pass of the loop, so
        // the next master starts with a new one.
        db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_FALSE(load());
        // Shows that the load really reached the database; a false for some other reason would
        // otherwise pass.
        EXPECT_TRUE(fault.fired());
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_TRUE(host.messages().messages().front().text.contains(QStringLiteral("データベースエラーです。")));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, InsuranceMastersTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
