// An office's fee operation set: calculation items and periodic processings numbered,
// saved with their conditions, designated recipients and category links, reloaded with
// the prices of the fees' latest versions, saved for one fee alone and looked up by date.

#include "framework/business/masters/ZBJigyoRyokinUnyoSet.h"
#include "framework/business/masters/tests/MastersFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Saves, reloads, partly saves, deletes and searches an office's fee operation set on each engine.
// SetUp stores the fees and persons that the set refers to, and saveWholeSet builds the standard
// set that most tests start from. The small helpers only fill an object in memory; nothing is
// stored until SaveToDB runs inside inTransaction. The tests then compare the tables, read by SQL,
// with fresh objects aimed at the same office and resource. Codes matter throughout: items count
// from 9000 and processings from 1, and both go on after the highest code stored for the office.
constexpr int kOffice = 10;
constexpr int kResource = 5001;

class OfficeFeeOperationTest : public zxtest::OnEngines<MastersHost> {
protected:
    // The base call must come first, as it provides the database and the BASIC schema. A skip
    // there ends only the base function, so it is asked for again before any row is inserted.
    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        // Fee 1 in two versions (the later one dearer, shown with one decimal), fee 2 in one.
        const char* fees[] = {
            "(%1, %2, 1, to_date('2024/04/01', 'yyyy/mm/dd'), '食費', 1, 1000, '0', '0101')",
            "(%1, %2, 1, to_date('2024/10/01', 'yyyy/mm/dd'), '食費', 1, 1200, '1', '0101')",
            "(%1, %2, 2, to_date('2024/04/01', 'yyyy/mm/dd'), '日用品費', 2, 150, '0', '0201')",
        };
        for (const char* fee : fees)
            host.run(QStringLiteral("insert into BASIC.M事業所利用料金 (事業所ＣＤ, 社会資源ＣＤ, 利用料金ＣＤ, 適用開始年月日, "
                                    "利用料金名, 基本分類ＣＤ, 単価, 単価表示桁区分, 利用料金種別) values ")
                     + QString::fromLatin1(fee).arg(kOffice).arg(kResource));
        // The IDs are stored filled up with asterisks to 15 characters. The tests designate a
        // person by the bare 0000001 and find the filled form in the table.
        for (const char* person : {"('0000001********', '山田', '花子', 'ヤマダ', 'ハナコ', '2')",
                                   "('0000002********', '青木', '一郎', 'アオキ', 'イチロウ', '1')"})
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) values ")
                     + QString::fromUtf8(person));
    }

    // Office and resource are the keys needed by every load and save here. The other keys stay
    // unset, which means the whole set; tests that want a part set one more.
    static void aim(TZBJigyoRyokinUnyoSet& set)
    {
        set.CJigyosyoCD->SetNumber(kOffice);
        set.CSigenCD->SetNumber(kResource);
    }

    // Leaves the code unset, so that the tests see which number the set assigns; a test that needs
    // a fixed code sets it on the returned reference, which is the entry in the set's list.
    static TZBJigyoSanteiKoumoku& addItem(TZBJigyoRyokinUnyoSet& set, const QString& name, int fee, TDateTime from,
                                          TDateTime to = 0)
    {
        auto& item = *zx::zx_cast<TZBJigyoSanteiKoumoku>(set.JigyoSanteiKoumokuList->ZXAdd());
        item.KoumokuName->SetText(name);
        item.RiyoRyokinCD->SetNumber(fee);
        item.TekiyoKikan->FrDate()->SetDate(from);
        // An end of 0 leaves the period open.
        if (to != 0)
            item.TekiyoKikan->ToDate()->SetDate(to);
        return item;
    }

    // Starts every processing on 2024/05/01 and gives it the quantity 30 whatever its rule. That
    // lets the test show that rule 2 stores the quantity and rule 1 drops it.
    static TZBJigyoTeikisyori& addTeiki(TZBJigyoRyokinUnyoSet& set, const QString& name, int fee, const QString& rule,
                                        const QString& designated)
    {
        auto& teiki = *zx::zx_cast<TZBJigyoTeikisyori>(set.JigyoTeikiSyoriList->ZXAdd());
        teiki.TeikiName->SetText(name);
        teiki.RiyoRyokinCD->SetNumber(fee);
        teiki.TekiyoKikan->FrDate()->SetDate(ymd(2024, 5, 1));
        teiki.SuryoSanteiKbn->SetText(rule);
        teiki.KoteiSuryo->SetNumber(30);
        teiki.JigyoTeikiJyoken->RiyosyaSiteiHani->SetText(designated);
        // Two values in one list, which is stored as the text 1,3 in a single column.
        teiki.JigyoTeikiJyoken->KyojyuKankyoKbnList->SetCommaText(u"1,3");
        return teiki;
    }

    // With a start of 0 the recipient has none of its own, and the save then takes the one of the
    // processing.
    static void designate(TZBJigyoTeikisyori& teiki, const QString& id, TDateTime from)
    {
        auto& person = *zx::zx_cast<TZBJigyoTeikiTaisyosya>(teiki.JigyoTeikiJyoken->TaisyousyaList->ZXAdd());
        person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(id);
        person.TekiyoKbn->SetText(QStringLiteral("1"));
        if (from != 0)
            person.TekiyoKikan->FrDate()->SetDate(from);
    }

    // Sets category, fee and group but not the charge kind; after a reload that comes from the
    // fee, for example 0101 for fee 1.
    static void link(TZBJigyoRyokinUnyoSet& set, int category, int fee)
    {
        auto& link = *zx::zx_cast<TZBJigyoRyokinCategory>(set.JigyoRyokinCategoryList->ZXAdd());
        link.CategoryCD->SetNumber(category);
        link.RiyoRyokinCD->SetNumber(fee);
        link.GroupCD->SetNumber(1);
        link.FugoKbn->SetText(QStringLiteral("1"));
    }

    // Two items and two processings (the first for designated recipients only, the second
    // for everyone though its list holds a recipient) and two category links.
    void saveWholeSet()
    {
        TZBJigyoRyokinUnyoSet set;
        aim(set);
        // This item ends on 2024/09/30, the day before fee 1's dearer version begins. The reload
        // still shows 1200, as the price follows the fee's latest version and not the item's own
        // period.
        addItem(set, QStringLiteral("おやつ"), 1, ymd(2024, 4, 1), ymd(2024, 9, 30));
        addItem(set, QStringLiteral("おむつ"), 2, ymd(2024, 4, 1));
        TZBJigyoTeikisyori& designated = addTeiki(set, QStringLiteral("月額食費"), 1, QStringLiteral("2"), QStringLiteral("2"));
        designate(designated, QStringLiteral("0000001"), 0);
        designate(designated, QStringLiteral("0000002"), ymd(2024, 6, 1));
        TZBJigyoTeikisyori& everyone = addTeiki(set, QStringLiteral("日用品"), 2, QStringLiteral("1"), QStringLiteral("1"));
        // Added although the processing is for everyone, to prove that the save leaves such a
        // recipient out.
        designate(everyone, QStringLiteral("0000001"), ymd(2024, 6, 1));
        link(set, 3, 1);
        link(set, 4, 2);
        // The save is tried with failures at its database steps and must leave nothing half done;
        // in the end the set is stored, and the callers build on that. Only a lower bound is
        // checked, since the exact number of statements is no concern of these tests.
        const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return set.SaveToDB(); }); });
        EXPECT_GT(failures, 10);
    }

    QString scalar(const QString& sql) { return host.scalar(sql); }
};

TEST_P(OfficeFeeOperationTest, WholeSetNumberedSavedAndReloaded)
{
    saveWholeSet();
    // Both ends in one text: two items without codes must have become 9000 and 9001.
    EXPECT_EQ(scalar(QStringLiteral("select min(算定項目ＣＤ) || '-' || max(算定項目ＣＤ) from BASIC.M事業所算定項目")),
              QStringLiteral("9000-9001"));
    EXPECT_EQ(scalar(QStringLiteral("select min(定期処理ＣＤ) || '-' || max(定期処理ＣＤ) from BASIC.M事業所定期処理")),
              QStringLiteral("1-2"));
    // The fixed quantity is kept only by the fixed-quantity rule.
    EXPECT_EQ(scalar(QStringLiteral("select nvl(to_char(固定数量), '-') from BASIC.M事業所定期処理 where 定期処理ＣＤ = 1")),
              QStringLiteral("30"));
    // The null is turned into a dash so that a missing quantity cannot be mistaken for a stored 0.
    EXPECT_EQ(scalar(QStringLiteral("select nvl(to_char(固定数量), '-') from BASIC.M事業所定期処理 where 定期処理ＣＤ = 2")),
              QStringLiteral("-"));
    // Designated recipients only where the condition asks for them; one without a start
    // takes the processing's.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所定期対象者 where 定期処理ＣＤ = 2")), QStringLiteral("0"));
    // Person 0000001 was designated twice, but only the row of processing 1 is stored, so the
    // query meets a single row. Its start, 2024/05/01, and its fee, 1, both come from the
    // processing.
    EXPECT_EQ(scalar(QStringLiteral("select to_char(適用開始年月日, 'yyyy/mm/dd') || ' ' || 利用料金ＣＤ from BASIC.M事業所定期対象者 "
                                    "where ＩＤ番号 = '0000001********'")),
              QStringLiteral("2024/05/01 1"));
    // The condition row carries the fee code as well, though the test set it only on the
    // processing.
    EXPECT_EQ(scalar(QStringLiteral("select 居住環境区分条件 || '/' || 利用料金ＣＤ from BASIC.M事業所定期対象条件 where 定期処理ＣＤ = 1")),
              QStringLiteral("1,3/1"));

    // A fresh object, so that every value checked below must have come from the database.
    TZBJigyoRyokinUnyoSet loaded;
    aim(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.JigyoSanteiKoumokuList->Count(), 2);
    // Fee 1 costs 1000 without decimals from April and 1200 with one decimal from October; the
    // second pair is expected. Fee 2 has one version, 150 without decimals.
    const struct {
        int code;
        const char* name;
        double tanka;
        int decimals;
    } items[] = {{9000, "おやつ", 1200.0, 1}, {9001, "おむつ", 150.0, 0}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TZBJigyoSanteiKoumoku& item = *loaded.SanteiKoumoku(i);
        EXPECT_EQ(item.SanteiCD->Number(), items[i].code);
        EXPECT_EQ(item.KoumokuName->Text(), QString::fromUtf8(items[i].name));
        EXPECT_EQ(item.V_Tanka->Value(), items[i].tanka) << "the price of the fee's latest version";
        EXPECT_EQ(item.V_Tanka->Precision(), items[i].decimals);
    }
    ASSERT_EQ(loaded.JigyoTeikiSyoriList->Count(), 2);
    const TZBJigyoTeikisyori& first = *loaded.Teikisyori(0);
    EXPECT_EQ(first.TeikiName->Text(), QStringLiteral("月額食費"));
    EXPECT_EQ(first.KoteiSuryo->Number(), 30);
    EXPECT_EQ(first.JigyoTeikiJyoken->KyojyuKankyoKbnList->CommaText(), QStringLiteral("1,3"));
    // Designated recipients by reading: アオキ before ヤマダ.
    ASSERT_EQ(first.JigyoTeikiJyoken->TaisyousyaList->Count(), 2);
    // Aoki was added second and has the higher ID but comes first. His names and sex were never
    // set on the entry; they are read from the person's own row.
    const TZBJigyoTeikiTaisyosya& aoki = *first.JigyoTeikiJyoken->Taisyosya(0);
    EXPECT_EQ(aoki.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QStringLiteral("0000002********"));
    EXPECT_EQ(aoki.PersonName()->Sei(), QStringLiteral("青木"));
    EXPECT_EQ(aoki.PersonName()->MeiKana(), QStringLiteral("イチロウ"));
    EXPECT_EQ(aoki.SeibetuCD()->Text(), QStringLiteral("1"));
    EXPECT_EQ(aoki.TekiyoKikan->FrDate()->Date(), ymd(2024, 6, 1));
    EXPECT_EQ(loaded.Teikisyori(1)->JigyoTeikiJyoken->TaisyousyaList->Count(), 0);
    // The links collapse the fee's versions into one row carrying its charge kind.
    ASSERT_EQ(loaded.JigyoRyokinCategoryList->Count(), 2);
    EXPECT_EQ(loaded.RyokinCategory(0)->V_RyokinSyubetu->Text(), QStringLiteral("0101"));
    // The arguments are category and fee, and both must match in one link. Category 4 and fee 1
    // each occur, but in different links, so that pair does not exist.
    EXPECT_TRUE(loaded.ExistsRyokinCategory(4, 2));
    EXPECT_FALSE(loaded.ExistsRyokinCategory(4, 1));

    // Loading by basic classification keeps the items of that fee.
    TZBJigyoRyokinUnyoSet byClass;
    aim(byClass);
    // Classification 2 belongs to fee 2 alone, which leaves item 9001 and processing 2.
    byClass.CKihonBunruiCD->SetNumber(2);
    ASSERT_TRUE(byClass.LoadFromDB());
    ASSERT_EQ(byClass.JigyoSanteiKoumokuList->Count(), 1);
    EXPECT_EQ(byClass.SanteiKoumoku(0)->SanteiCD->Number(), 9001);
    ASSERT_EQ(byClass.JigyoTeikiSyoriList->Count(), 1);
    EXPECT_EQ(byClass.Teikisyori(0)->TeikiCD->Number(), 2);

    // Only the set as a whole is deleted, yet its conditions, recipients and links must go with
    // it; rows left behind in the five tables would have no owner.
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    for (const char* table : {"BASIC.M事業所算定項目", "BASIC.M事業所定期処理", "BASIC.M事業所定期対象条件",
                              "BASIC.M事業所定期対象者", "BASIC.M事業所料金カテゴリ"})
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from ") + QString::fromUtf8(table)), QStringLiteral("0")) << table;
}

TEST_P(OfficeFeeOperationTest, OneFeeSavedAloneNumbersAfterTheWholeOffice)
{
    saveWholeSet();
    TZBJigyoRyokinUnyoSet fee2;
    aim(fee2);
    // The third key narrows the load and the save alike to the rows of this fee.
    fee2.CRyokinCD->SetNumber(2);
    ASSERT_TRUE(fee2.LoadFromDB());
    ASSERT_EQ(fee2.JigyoSanteiKoumokuList->Count(), 1);
    EXPECT_EQ(fee2.JigyoRyokinCategoryList->Count(), 0) << "one fee leaves the links alone";
    addItem(fee2, QStringLiteral("おしぼり"), 2, ymd(2024, 7, 1));
    addTeiki(fee2, QStringLiteral("おしぼり月額"), 2, QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return fee2.SaveToDB(); }));

    // 9001 was the fee's own highest, 9000 and 9001 the office's: the new item is 9002.
    EXPECT_EQ(scalar(QStringLiteral("select 算定項目ＣＤ from BASIC.M事業所算定項目 where 算定項目名 = 'おしぼり'")),
              QStringLiteral("9002"));
    EXPECT_EQ(scalar(QStringLiteral("select 定期処理ＣＤ from BASIC.M事業所定期処理 where 定期処理名 = 'おしぼり月額'")),
              QStringLiteral("3"));
    // Fee 1's item, processing and designated recipients, and all links, stay.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所算定項目 where 利用料金ＣＤ = 1")), QStringLiteral("1"));
    // Both recipients belong to processing 1, which is fee 1's. A save of fee 2 that deleted
    // recipients by office would lose them.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所定期対象者")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所料金カテゴリ")), QStringLiteral("2"));
    // Two items before and one added make three: item 9001, loaded and saved again, is replaced
    // and not doubled.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所算定項目")), QStringLiteral("3"));
}

// A set loaded for one basic classification or one calculation kind saves that part
// alone: the office's other items, processings, conditions and designated recipients
// stay, and new codes follow the highest stored, not only those of the part.
TEST_P(OfficeFeeOperationTest, APartSavedAloneKeepsTheRestAndNumbersAfterIt)
{
    const struct {
        const char* name;
        int bunrui;   // 0: none
        int santei;   // 0: none
        int fee;      // of the items and processing added
        int loadedItems;
        int loadedTeiki;
    } cases[] = {
        // Fee 1 is of classification 1: item 9000 and processing 1 (the designated one).
        {"classification", 1, 0, 1, 1, 1},
        // Item 9001 alone is of kind 2; every processing is loaded.
        {"calculationKind", 0, 2, 2, 1, 2},
    };
    // Each pass loads a part, changes its first item, adds an item and a processing, saves, and
    // then reads the whole office. Both parts must end in the same complete set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. Without this, the numbering would go on from the codes of
        // the pass before and the expected 9000 would be wrong. The fees and persons are kept.
        for (const char* table : {"BASIC.M事業所算定項目", "BASIC.M事業所定期処理", "BASIC.M事業所定期対象条件",
                                  "BASIC.M事業所定期対象者", "BASIC.M事業所料金カテゴリ"})
            host.run(QStringLiteral("delete from ") + QString::fromUtf8(table));
        saveWholeSet();
        // The calculation kind is set by SQL because saveWholeSet gives its items none; only 9001
        // becomes kind 2.
        host.run(QStringLiteral("update BASIC.M事業所算定項目 set 算定区分 = '2' where 算定項目ＣＤ = 9001"));

        TZBJigyoRyokinUnyoSet part;
        aim(part);
        // A 0 in the table means that the key is not set at all, so each case narrows the set by
        // one key only.
        if (c.bunrui != 0)
            part.CKihonBunruiCD->SetNumber(c.bunrui);
        if (c.santei != 0)
            part.CSanteiKbn->SetNumber(c.santei);
        ASSERT_TRUE(part.LoadFromDB());
        ASSERT_EQ(part.JigyoSanteiKoumokuList->Count(), c.loadedItems);
        ASSERT_EQ(part.JigyoTeikiSyoriList->Count(), c.loadedTeiki);
        part.SanteiKoumoku(0)->Biko->SetText(QStringLiteral("変更"));
        // In the classification case the part holds item 9000 alone. Counting on from it would
        // give 9001, which the other fee's item already has; the code must come from the office's
        // highest and be 9002.
        addItem(part, QStringLiteral("新項目"), c.fee, ymd(2024, 8, 1));
        addTeiki(part, QStringLiteral("新定期"), c.fee, QStringLiteral("1"), QStringLiteral("1"));
        ASSERT_TRUE(inTransaction([&] { return part.SaveToDB(); }));

        TZBJigyoRyokinUnyoSet whole;
        aim(whole);
        ASSERT_TRUE(whole.LoadFromDB());
        QStringList items;
        // The code is put before the name so that sorting the texts sorts by code. This works
        // because all item codes have four digits.
        for (int i = 0; i < whole.JigyoSanteiKoumokuList->Count(); ++i)
            items << QStringLiteral("%1%2").arg(whole.SanteiKoumoku(i)->SanteiCD->Number()).arg(whole.SanteiKoumoku(i)->KoumokuName->Text());
        items.sort();
        EXPECT_EQ(items.join(QLatin1Char(',')), QStringLiteral("9000おやつ,9001おむつ,9002新項目"));
        QStringList teikis;
        // Built the same way; with single-digit codes, sorting as text is still the order of the
        // numbers.
        for (int i = 0; i < whole.JigyoTeikiSyoriList->Count(); ++i)
            teikis << QStringLiteral("%1%2").arg(whole.Teikisyori(i)->TeikiCD->Number()).arg(whole.Teikisyori(i)->TeikiName->Text());
        teikis.sort();
        EXPECT_EQ(teikis.join(QLatin1Char(',')), QStringLiteral("1月額食費,2日用品,3新定期"));
        // One condition for each of the three processings, including the one outside the part in
        // the classification case.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所定期対象条件")), QStringLiteral("3"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所定期対象者 where 定期処理ＣＤ = 1")), QStringLiteral("2"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所料金カテゴリ")), QStringLiteral("2"));
        // The changed remark appears exactly once, so the change was saved and did not reach the
        // items outside the part.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M事業所算定項目 where 備考 = '変更'")), QStringLiteral("1"));
    }
}

TEST_P(OfficeFeeOperationTest, ItemsFoundByCodeOnTheDaysTheirPeriodsHold)
{
    // This set is never saved: the search works on the list in memory.
    TZBJigyoRyokinUnyoSet set;
    aim(set);
    // Two versions share the code 9000 and meet without a gap, so the code alone does not decide;
    // the day picks the version.
    addItem(set, QStringLiteral("前期"), 1, ymd(2024, 4, 1), ymd(2024, 9, 30)).SanteiCD->SetNumber(9000);
    addItem(set, QStringLiteral("後期"), 1, ymd(2024, 10, 1)).SanteiCD->SetNumber(9000);
    addItem(set, QStringLiteral("別"), 2, ymd(2024, 4, 1)).SanteiCD->SetNumber(9001);
    // Both ends of a period count as inside: 前期 is found on 2024/04/01 and on 2024/09/30, and 後期
    // takes over on 2024/10/01. An open end reaches as far as 2030. A day before the first start
    // and the unknown code 9002 find nothing.
    const struct {
        int code;
        TDateTime day;
        const char* found; // empty: none
    } cases[] = {{9000, ymd(2024, 3, 31), ""},       {9000, ymd(2024, 4, 1), "前期"}, {9000, ymd(2024, 9, 30), "前期"},
                 {9000, ymd(2024, 10, 1), "後期"},   {9000, ymd(2030, 1, 1), "後期"}, {9001, ymd(2024, 3, 31), ""},
                 {9001, ymd(2025, 1, 1), "別"},      {9002, ymd(2024, 5, 1), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        // Answers a null pointer when no version of the code holds on that day, so callers must
        // check it before use.
        const TZBJigyoSanteiKoumoku* item = set.FindSanteiKoumoku(c.code, c.day);
        EXPECT_EQ(item == nullptr ? QString() : item->KoumokuName->Text(), QString::fromUtf8(c.found));
    }
    EXPECT_EQ(set.FindTeikisyori(1), nullptr);

    // Deleting an item warns only when it was stored (has a code); it is allowed either way.
    TZBJigyoSanteiKoumoku unsaved;
    host.messages().clear();
    EXPECT_TRUE(unsaved.DeleteCheck());
    EXPECT_TRUE(host.messages().messages().empty());
    // This item was not saved either, but it was given the code 9000, and the code is what the
    // check goes by.
    EXPECT_TRUE(set.SanteiKoumoku(0)->DeleteCheck());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().messages().front().text.startsWith(QStringLiteral("＜削除を行う前に")));
}

TEST_P(OfficeFeeOperationTest, NextCodesFollowTheStoredOnes)
{
    // The set stays empty in memory throughout, as saveWholeSet fills an object of its own. The
    // step from 9000 to 9002 and from 1 to 3 therefore shows that the next codes are read from the
    // database at each call.
    TZBJigyoRyokinUnyoSet set;
    aim(set);
    EXPECT_EQ(set.GetNextSanteiCD(), 9000);
    EXPECT_EQ(set.GetNextTeikiCD(), 1);
    saveWholeSet();
    EXPECT_EQ(set.GetNextSanteiCD(), 9002);
    EXPECT_EQ(set.GetNextTeikiCD(), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficeFeeOperationTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
