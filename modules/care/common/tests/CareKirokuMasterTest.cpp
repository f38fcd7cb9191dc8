// The care-record item master: the display text of a record value per input component,
// the load with its classifications, hidden items, list contents and calculation items,
// the numbering of new items, the refused save of a narrowed master and the atomicity
// of its saves and deletes.

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// An item whose general item has the component, labels 上 and 下 and the entries 1 "A"
// to 6 "F".
std::unique_ptr<TZBCKKomoku> itemOf(int component, int kirokusu, int connectKbn, const QString& connectText = {})
{
    // The item lives in memory alone, so the display tests need no database. The labels are set
    // even for components that show none, which lets the cases check that they stay out of the
    // text.
    auto item = std::make_unique<TZBCKKomoku>();
    TZXHanyoKomoku& general = *item->HanyoKomoku();
    general.ComponentID()->SetNumber(component);
    general.KirokusuKbn()->SetNumber(kirokusu);
    general.KirokuKomokuName1()->SetText(QStringLiteral("上"));
    general.KirokuKomokuName2()->SetText(QStringLiteral("下"));
    general.ConnectTextKbn()->SetNumber(connectKbn);
    general.ConnectText()->SetText(connectText);
    for (int id = 1; id <= 6; ++id) {
        // The list hands back its base type, and the cast is unchecked, so this holds while the
        // list creates TZXHanyoKomokuListNaiyo entries.
        auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(general.HanyoKomokuListNaiyoList()->ZXAdd());
        entry->HanyoKomokuListID()->SetNumber(id);
        // The letter follows from the ID: 1 gives A, 3 gives C and 6 gives F, so an expected text
        // can be read back to the chosen IDs.
        entry->HanyoKomokuListName()->SetText(QString(QChar(u'A' + id - 1)));
    }
    return item;
}

std::unique_ptr<TZXKirokuKomokuValue> valueFor(int component, int kirokusu, const QString& text)
{
    // The component and the number of values are in place before the text is given. With component
    // 3 and two values, "120,80" stands for an upper 120 and a lower 80.
    auto value = std::make_unique<TZXKirokuKomokuValue>();
    value->SetClassTypeName(component);
    value->KirokusuKbn()->SetNumber(kirokusu);
    value->SetValueText(text);
    return value;
}

TEST(CKKomokuDispText, ShowsEachInputComponentAsItsItemSays)
{
    // Connect kinds 0 and 1 are both expected to keep labels and unit, while kind 2 puts the
    // connect text between the bare numbers. A missing half takes its label with it, so "120,"
    // shows the upper part alone. Choices follow the order of the list and not of the input: "5,2"
    // becomes B,E. A note stands in brackets after a choice but bare when there is none.
    const struct {
        const char* name;
        int component;
        int kirokusu;
        int connectKbn;
        const char* connectText;
        const char* valueText;
        const char* unit;
        bool oneLine;
        const char* expected;
    } cases[] = {
        {"two numbers with labels and unit on two lines", 3, 2, 1, "", "120,80", "mmHg", false, "上:120mmHg\r\n下:80mmHg"},
        {"two numbers in one line", 3, 2, 1, "", "120,80", "mmHg", true, "上:120mmHg 下:80mmHg"},
        {"two numbers by a free separator drop labels and unit", 3, 2, 2, "/", "120,80", "mmHg", false, "120/80"},
        {"only the first number", 3, 2, 0, "", "120,", "mmHg", false, "上:120mmHg"},
        {"only the second number", 3, 2, 1, "", ",80", "mmHg", false, "下:80mmHg"},
        {"one number with its unit", 3, 1, 0, "", "36", "℃", false, "36℃"},
        {"a check", 5, 1, 0, "", "True", "", false, "○"},
        {"no check", 5, 1, 0, "", "False", "", false, ""},
        {"one choice", 11, 1, 0, "", "3", "", false, "C"},
        {"several choices in list order", 13, 1, 0, "", "5,2", "", false, "B,E"},
        {"no choice", 13, 1, 0, "", "", "", false, ""},
        {"two ratios", 16, 2, 0, "", "7,5", "", false, "上:7割 下:5割"},
        {"only the second ratio", 16, 2, 1, "", ",5", "", false, "下:5割"},
        {"choice with a note", 18, 1, 0, "", "2,少なめ", "", false, "B（少なめ）"},
        {"a note without a choice", 18, 1, 0, "", ",少なめ", "", false, "少なめ"},
        {"a text with a unit", 1, 1, 0, "", "よく眠れた", "", false, "よく眠れた"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = itemOf(c.component, c.kirokusu, c.connectKbn, QString::fromUtf8(c.connectText));
        auto value = valueFor(c.component, c.kirokusu, QString::fromUtf8(c.valueText));
        // For a check the boolean is set directly, so the case does not depend on how the text
        // "True" or "False" is read.
        if (c.component == 5)
            value->ValueBoolean()->SetValue(QString::fromUtf8(c.valueText) == QLatin1String("True"));
        if (c.component == 18) {
            // The choice and the note are the value's two texts.
            const QStringList parts = QString::fromUtf8(c.valueText).split(QLatin1Char(','));
            // QStringList::value gives an empty string for an index that does not exist, so a text
            // without a comma would leave the note empty. ",少なめ" gives an empty choice and a note.
            value->ValueText()->SetText(parts.value(0));
            value->ValueText2()->SetText(parts.value(1));
        }
        QString text;
        if (c.oneLine)
            item->GetDispTextOneLine(value.get(), QString::fromUtf8(c.unit), text);
        else
            item->GetDispText(value.get(), QString::fromUtf8(c.unit), text);
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
}

// The expected text comes from the date's own short form instead of a fixed string, so this checks
// that the item uses that form and not how an era date is written.
TEST(CKKomokuDispText, DatesInTheShortEraForm)
{
    const auto item = itemOf(6, 1, 0);
    auto value = valueFor(6, 1, QString());
    value->ValueDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(item->DispText(value.get()), value->ValueDate()->WarekiShortString());
    // Without this check the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(item->DispText(value.get()).isEmpty());
    value->ValueDate()->SetIsNull(true);
    EXPECT_EQ(item->DispText(value.get()), QString());
}

// Subject 4 stands for a number outside the three known ones and must give an empty name.
TEST(CKKomokuSubject, NamesTheThreeSubjects)
{
    TZBCKKomoku item;
    const std::pair<int, const char*> names[] = {{1, "利用者"}, {2, "居室グループ"}, {3, "運用グループ"}, {4, ""}};
    for (const auto& [subject, name] : names) {
        item.SubjectID()->SetNumber(subject);
        EXPECT_EQ(item.GetSubjectName(), QString::fromUtf8(name));
    }
}

// ---- in the database, on both engines ------------------------------------------------------

class CareKirokuMasterTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp does not leave this function, so the check keeps the rows below
        // from being inserted on a skipped engine.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Unit 1/10: classification 2 (排泄) ranks before 1 (食事); item 4 has no
        // classification, item 5 is hidden; unit 1/11 holds one item of its own.
        run("insert into GROUPWARE.RCケア記録分類 values (1, 10, 1, '食事', 2)");
        // The ranks run against the IDs on purpose: 排泄 has ID 2 and rank 1. A list sorted by ID
        // would therefore differ from one sorted by rank.
        run("insert into GROUPWARE.RCケア記録分類 values (1, 10, 2, '排泄', 1)");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 汎用項目名) values (100, 13, 1, '主食')");
        // The entries go in with the second rank first, so 米飯 can lead the loaded list only if it
        // is sorted by 順位.
        run("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) values (100, 2, '粥', 2)");
        run("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) values (100, 1, '米飯', 1)");
        // The last two values of a row are the mobile flag and the hidden flag, where '2' means
        // yes and '1' means no. 夜食 is hidden and has rank 0, which places it first in its
        // classification in one sort order and last of all items in the other.
        const char* items[] = {
            "(1, 10, 1, 100, '朝食', 1, 1, '1', 1, '1', '1')", "(1, 10, 2, 100, '昼食', 1, 1, '1', 2, '1', '1')",
            "(1, 10, 3, null, '排尿', 2, 1, '1', 1, '1', '1')", "(1, 10, 4, null, '体重', null, 1, '1', 1, '1', '1')",
            "(1, 10, 5, 100, '夜食', 1, 1, '1', 0, '1', '2')",  "(1, 11, 1, null, '入浴', null, 1, '2', 1, '2', '1')"};
        for (const char* item : items)
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                               "ケア記録分類ID, 主体ID, 介護基本設定区分, 順位, モバイル端末使用区分, 非表示フラグ) values ") +
                QString::fromUtf8(item));
        // The service office 5000 belongs to resource 21. The calculation rows below hold 5000,
        // and the load test expects 21 from the item.
        run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (5000, 21)");
        run("insert into GROUPWARE.RCケア記録算定項目 values (1, 10, 1, 1, 5000, 7, 3, '2')");
        // Item 9 does not exist. This row is there to show that a load passes over it and that a
        // master save removes it.
        run("insert into GROUPWARE.RCケア記録算定項目 values (1, 10, 9, 1, 5000, 7, 3, '2')");
    }

    void run(const QString& sql) { host.run(sql); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }

    // Group and unit are parameters here because the tests also work in the empty unit 2/20.
    static void setKey(TZXBasic& object, int group, int unit)
    {
        object.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
        object.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(unit);
    }

    // The names in list order make one string, so a single comparison checks both which items are
    // present and their order. The cast is unchecked, so the list must hold TZBCKKomoku objects.
    static QString namesOf(const TZXList& list)
    {
        QStringList names;
        for (int index = 0; index < list.Count(); ++index)
            names << static_cast<const TZBCKKomoku*>(list.Items(index))->CKKomokuName()->Text();
        return names.join(QLatin1Char(','));
    }

    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }
};

TEST_P(CareKirokuMasterTest, LoadsTheUnitsItemsInClassificationOrderWithTheirGeneralItems)
{
    TZBCareKirokuM master;
    setKey(master, 1, 10);
    ASSERT_TRUE(master.LoadFromDB());
    // Classification 2 first, then 1 by item rank (夜食 ranks 0); the item without a
    // classification after them.
    EXPECT_EQ(namesOf(*master.CKKomokuList()), QStringLiteral("排尿,夜食,朝食,昼食,体重"));
    // A hidden item is in both lists: it keeps its place in the main one and is collected here as
    // well.
    EXPECT_EQ(namesOf(*master.V_NotDispCKKomokuList()), QStringLiteral("夜食"));

    // The item is looked up by unit and item ID, while GetCKKomokuByID further down takes the item
    // ID alone.
    const TZBCKKomoku* breakfast = master.GetCKKomoku(10, 1);
    ASSERT_NE(breakfast, nullptr);
    EXPECT_EQ(breakfast->KomokuID()->Number(), 1);
    EXPECT_EQ(breakfast->KomokuName()->Text(), QStringLiteral("朝食"));
    EXPECT_EQ(breakfast->BunruiID()->Number(), 1);
    EXPECT_EQ(breakfast->HanyoKomokuID()->Number(), 100);
    EXPECT_EQ(breakfast->HanyoKomoku()->ComponentID()->Number(), 13);
    ASSERT_EQ(breakfast->HanyoKomoku()->HanyoKomokuListNaiyoList()->Count(), 2);
    // 米飯 comes first although it was inserted second, which shows the sort by rank.
    EXPECT_EQ(breakfast->HanyoKomoku()->ListNaiyo(0)->HanyoKomokuListName()->Text(), QStringLiteral("米飯"));
    EXPECT_FALSE(breakfast->NotDispFlg()->Value());
    EXPECT_TRUE(master.GetCKKomokuByID(5)->NotDispFlg()->Value());
    // The calculation item of item 9, which no longer exists, is left out.
    ASSERT_EQ(breakfast->SanteiKomokuList()->Count(), 1);
    // The resource number 21 is not in the calculation row itself; it comes through the service
    // office 5000.
    EXPECT_EQ(breakfast->SanteiKomoku(0)->SigenID()->Number(), 21);
    EXPECT_EQ(breakfast->SanteiKomoku(0)->SanteiUmu()->Text(), QStringLiteral("2"));
    EXPECT_EQ(master.FindCKKomoku(1, 10, 9), nullptr);
    // Item 1 of unit 11 is in the database, but this load was for unit 10, so the lookup finds
    // nothing.
    EXPECT_EQ(master.FindCKKomoku(1, 11, 1), nullptr);

    TZBCareKirokuM sorted;
    setKey(sorted, 1, 10);
    // With this sort the hidden 夜食 moves to the very end, behind 体重, which has no classification.
    // The order of the others stays as before.
    sorted.CSort()->SetNumber(1);
    ASSERT_TRUE(sorted.LoadFromDB());
    EXPECT_EQ(namesOf(*sorted.CKKomokuList()), QStringLiteral("排尿,朝食,昼食,体重,夜食"));

    TZBCareKirokuM all;
    setKey(all, 1, 10);
    // The key still names unit 10, but the units of the group are now read together: five items of
    // unit 10 and one of unit 11.
    all.CIsAllUnyoProject()->SetValue(true);
    ASSERT_TRUE(all.LoadFromDB());
    EXPECT_EQ(all.CKKomokuList()->Count(), 6);
    const TZBCKKomoku* bath = all.FindCKKomoku(1, 11, 1);
    ASSERT_NE(bath, nullptr);
    // 入浴 was stored with '2' in both columns, so this confirms that '2' is read as true.
    EXPECT_TRUE(bath->KaigoKihonSetKbn()->Value());
    EXPECT_TRUE(bath->MobileSiyoKbn()->Value());
}

// A master held only for reading (a screen or list that shows the items) holds the items
// with their general items and choice entries as a full load does, but neither reads the
// calculation items nor notes a version, and its save is refused with nothing written.
TEST_P(CareKirokuMasterTest, AReadOnlyMasterReadsTheItemsWithoutTheirCalculationItemsAndIsNeverSaved)
{
    // The items are turned into text so that two masters can be compared in one step, including
    // the order and rank of the choice entries. A difference then shows up as readable text.
    const auto itemsText = [](const TZBCareKirokuM& master) {
        QStringList items;
        for (int index = 0; index < master.CKKomokuList()->Count(); ++index) {
            const TZBCKKomoku& item = *master.CKKomoku(index);
            QStringList entries;
            for (int entry = 0; entry < item.HanyoKomoku()->HanyoKomokuListNaiyoList()->Count(); ++entry)
                entries << item.HanyoKomoku()->ListNaiyo(entry)->HanyoKomokuListName()->Text() + QLatin1Char('/') +
                               item.HanyoKomoku()->ListNaiyo(entry)->Jyuni()->GetNumberText();
            items << QStringLiteral("%1:%2:%3:%4:%5:%6")
                         .arg(item.CKKomokuID()->GetNumberText(), item.CKKomokuName()->Text(), item.BunruiID()->GetNumberText(),
                              item.HanyoKomoku()->ComponentID()->GetNumberText(), entries.join(QLatin1Char(',')))
                         .arg(item.NotDispFlg()->Value());
        }
        return items;
    };
    TZBCareKirokuM full;
    setKey(full, 1, 10);
    QStringList fullStatements;
    host.database().setStatementHook([&](const QString& sql) { fullStatements << sql; });
    ASSERT_TRUE(full.LoadFromDB());
    TZBCareKirokuM shown;
    // The read-only state is set before the load, since it decides which statements the load runs.
    shown.SetReadOnlyCopy();
    setKey(shown, 1, 10);
    QStringList shownStatements;
    // Setting a new hook replaces the first one, so the statements of this load do not end up in
    // the list of the full load.
    host.database().setStatementHook([&](const QString& sql) { shownStatements << sql; });
    const bool read = shown.LoadFromDB();
    // The hook refers to local lists, so it is removed before an assertion can leave the test.
    // That is why the result of the load is kept in a variable and checked afterwards.
    host.database().setStatementHook({});
    ASSERT_TRUE(read);
    EXPECT_EQ(itemsText(shown), itemsText(full));
    EXPECT_EQ(namesOf(*shown.V_NotDispCKKomokuList()), QStringLiteral("夜食"));
    // The full load has one calculation item here, which gives the zero of the read-only master
    // below its meaning.
    ASSERT_EQ(full.GetCKKomoku(10, 1)->SanteiKomokuList()->Count(), 1);
    EXPECT_EQ(shown.GetCKKomoku(10, 1)->SanteiKomokuList()->Count(), 0);
    // The items and their choice entries: two statements of the full load's five (its
    // version of the item and calculation tables, the items, the entries, the
    // calculation items).
    EXPECT_EQ(fullStatements.size(), 5);
    ASSERT_EQ(shownStatements.size(), 2);
    // The statements have to match as text, so the read-only load must use the same queries as the
    // full one and not variants of its own.
    EXPECT_TRUE(fullStatements.contains(shownStatements.at(0)));
    EXPECT_TRUE(fullStatements.contains(shownStatements.at(1)));

    const QStringList before = db::testing::databaseSnapshot(host.database());
    EXPECT_FALSE(inTransaction([&] { return shown.SaveToDB(); }));
    // The whole database is compared, so a write to any other table would be noticed too.
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
}

TEST_P(CareKirokuMasterTest, NarrowsByKeywordsClassificationAndRole)
{
    // Each call works on a fresh master, so no condition carries over to the next. The checks
    // inside are EXPECT and not ASSERT, because the function returns a value and ASSERT needs a
    // void one.
    const auto load = [](const std::function<void(TZBCareKirokuM&)>& narrow) {
        TZBCareKirokuM master;
        setKey(master, 1, 10);
        narrow(master);
        EXPECT_TRUE(master.LoadFromDB());
        EXPECT_TRUE(master.IsNarrowed());
        return namesOf(*master.CKKomokuList());
    };
    // Every word in the name or the classification name; a quote is only a character.
    EXPECT_EQ(load([](TZBCareKirokuM& m) { m.CSearchKeyWord()->SetText(QStringLiteral("食事　朝")); }),
              QStringLiteral("朝食"));
    EXPECT_EQ(load([](TZBCareKirokuM& m) { m.CSearchKeyWord()->SetText(QStringLiteral("食")); }),
              QStringLiteral("夜食,朝食,昼食"));
    // If the quote reached the statement unescaped, the condition would be true for all rows. The
    // empty result shows that it is searched for as plain text.
    EXPECT_EQ(load([](TZBCareKirokuM& m) { m.CSearchKeyWord()->SetText(QStringLiteral("朝' or '1'='1")); }),
              QString());
    EXPECT_EQ(load([](TZBCareKirokuM& m) { m.CCKBunruiID()->SetNumber(2); }), QStringLiteral("排尿"));
    run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 3, 2)");
    run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 3, 4)");
    run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 4, 1)");
    // Role 3 has items 2 and 4. The row of role 4 names item 1, so 朝食 would appear here if the
    // role were not compared.
    EXPECT_EQ(load([](TZBCareKirokuM& m) { m.CRoleID()->SetNumber(3); }), QStringLiteral("昼食,体重"));
}

TEST_P(CareKirokuMasterTest, ASaveOfANarrowedMasterIsRefusedAndWritesNothing)
{
    TZBCareKirokuM master;
    setKey(master, 1, 10);
    // Classification 2 holds 排尿 alone. A save rewrites the unit from the list in hand, so saving
    // this master would lose the other four items.
    master.CCKBunruiID()->SetNumber(2);
    ASSERT_TRUE(master.LoadFromDB());
    const QStringList before = db::testing::databaseSnapshot(host.database());
    EXPECT_FALSE(inTransaction([&] { return master.SaveToDB(); }));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    // The count repeats the snapshot's result in a form that is easy to read on failure: the five
    // items are still there.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録項目 where 運用事業ID = 10"), QStringLiteral("5"));

    // Loaded again without the condition the master saves.
    master.CCKBunruiID()->SetIsNull(true);
    ASSERT_TRUE(master.LoadFromDB());
    EXPECT_FALSE(master.IsNarrowed());
    EXPECT_TRUE(inTransaction([&] { return master.SaveToDB(); }));
}

TEST_P(CareKirokuMasterTest, TheMasterSaveRewritesTheUnitRanksFromOneAndNumbersNewItems)
{
    TZBCareKirokuM master;
    setKey(master, 1, 10);
    ASSERT_TRUE(master.LoadFromDB());
    auto* added = static_cast<TZBCKKomoku*>(master.CKKomokuList()->ZXAdd());
    // A new item does not take its unit from the list here; it is given the key of the master it
    // joins.
    setKey(*added, 1, 10);
    added->CKKomokuName()->SetText(QStringLiteral("間食"));
    added->NotDispFlg()->SetValue(true);
    master.CKKomokuList()->Delete(0); // 排尿
    ASSERT_TRUE(inTransaction([&] { return master.SaveToDB(); }));
    // The unit's highest ID was 5, so the new item gets 6. The ID of the deleted 排尿, 3, is not
    // used again.
    EXPECT_EQ(added->CKKomokuID()->Number(), 6);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録項目 where 運用事業ID = 10"), QStringLiteral("5"));
    // The ranks follow the list after the deletion: 夜食 1, 朝食 2, 昼食 3, 体重 4 and 間食 5. The stored
    // ranks repeated across classifications before this save.
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCケア記録項目 where 運用事業ID = 10 and ケア記録項目ID = 6"),
              QStringLiteral("5"));
    // Hidden is written as '2' and, in the next check, a flag that was never set is written as
    // '1'.
    EXPECT_EQ(scalar("select 非表示フラグ from GROUPWARE.RCケア記録項目 where ケア記録項目ID = 6"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select 介護基本設定区分 from GROUPWARE.RCケア記録項目 where ケア記録項目ID = 6"), QStringLiteral("1"));
    // The rewrite has to stay within its own unit, so the item of unit 11 must survive it.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録項目 where 運用事業ID = 11"), QStringLiteral("1"));
    // The calculation item stays with its item; the one without an item is gone with the rewrite.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録算定項目"), QStringLiteral("1"));
}

TEST_P(CareKirokuMasterTest, ANewItemOfAnEmptyUnitTakesIdAndRankOne)
{
    // Unit 2/20 has no rows in the setup, so the numbering has no highest value to start from and
    // must begin at 1.
    TZBCKKomoku item;
    setKey(item, 2, 20);
    item.CKKomokuName()->SetText(QStringLiteral("体温"));
    ASSERT_TRUE(inTransaction([&] { return item.SaveToDB(); }));
    EXPECT_EQ(item.CKKomokuID()->Number(), 1);
    EXPECT_EQ(item.Juni()->Number(), 1);

    TZBCKKomoku second;
    setKey(second, 2, 20);
    second.CKKomokuName()->SetText(QStringLiteral("脈拍"));
    // The calculation item gets neither a key nor a number of its own; saving the item has to
    // supply both.
    auto* santei = static_cast<TZBSanteiKomoku*>(second.SanteiKomokuList()->ZXAdd());
    santei->SanteiKomokuID()->SetNumber(8);
    ASSERT_TRUE(inTransaction([&] { return second.SaveToDB(); }));
    EXPECT_EQ(second.CKKomokuID()->Number(), 2);
    EXPECT_EQ(second.Juni()->Number(), 2);
    // The row is found under the item ID that was assigned during the same save, and its own
    // number starts at 1.
    EXPECT_EQ(scalar("select 算定ID from GROUPWARE.RCケア記録算定項目 where 運用ID = 2 and ケア記録項目ID = 2"),
              QStringLiteral("1"));

    // Saved again, the item keeps its ID and rank and is written once.
    second.CKKomokuName()->SetText(QStringLiteral("脈"));
    ASSERT_TRUE(inTransaction([&] { return second.SaveToDB(); }));
    // A second save that inserted instead of replacing would give three rows. The next check finds
    // the new name at rank 2, so the position was kept as well.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録項目 where 運用ID = 2"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select 名称 from GROUPWARE.RCケア記録項目 where 運用ID = 2 and 順位 = 2"), QStringLiteral("脈"));
}

TEST_P(CareKirokuMasterTest, AnItemWithCareRecordsCannotBeDeleted)
{
    TZBCareKirokuM master;
    setKey(master, 1, 10);
    ASSERT_TRUE(master.LoadFromDB());
    TZBCKKomoku* breakfast = master.GetCKKomoku(10, 1);
    TZBCKKomoku* lunch = master.GetCKKomoku(10, 2);
    // The record is stored after the master was loaded, so the loaded item holds no trace of it
    // and DeleteCheck has to ask the database.
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, ケア記録項目ID) "
        "values (1, 10, 1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1)");
    EXPECT_FALSE(breakfast->DeleteCheck());
    EXPECT_TRUE(lunch->DeleteCheck());
    // 昼食 has no records, so it is both allowed to go and really removed. It shows that the refusal
    // above comes from the record and not from deletion as such.
    ASSERT_TRUE(inTransaction([&] { return lunch->DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録項目 where 運用事業ID = 10 and ケア記録項目ID = 2"),
              QStringLiteral("0"));
}

TEST_P(CareKirokuMasterTest, ClassificationsCollectTheirItemsAndUnsetComesLast)
{
    TZBCKKomokuBunruiView view;
    setKey(view, 1, 10);
    ASSERT_TRUE(view.LoadFromDB());
    // Two stored classifications and one made up for items without any give three.
    ASSERT_EQ(view.CKBunruiList()->Count(), 3);
    EXPECT_EQ(view.CKBunrui(0)->CKBunruiName()->Text(), QStringLiteral("排泄"));
    EXPECT_EQ(view.CKBunrui(1)->CKBunruiName()->Text(), QStringLiteral("食事"));
    EXPECT_EQ(namesOf(*view.CKBunrui(1)->CKBunruiKomokuList()), QStringLiteral("夜食,朝食,昼食"));
    // The group for unset items has no row in the database; it carries -1 as its ID so that it
    // cannot be taken for a stored classification.
    EXPECT_EQ(view.CKBunrui(2)->CKBunruiID()->Number(), -1);
    EXPECT_EQ(view.CKBunrui(2)->CKBunruiName()->Text(), QStringLiteral("(未設定)"));
    EXPECT_EQ(namesOf(*view.CKBunrui(2)->CKBunruiKomokuList()), QStringLiteral("体重"));
    // GetCKBunrui takes an ID and CKBunrui a position: ID 2 is 排泄, which is at position 0 because
    // of its rank.
    EXPECT_EQ(view.GetCKBunrui(2), view.CKBunrui(0));
    ASSERT_NE(view.GetCKKomokuByID(4), nullptr);
    EXPECT_EQ(view.GetCKKomokuByID(4)->CKKomokuName()->Text(), QStringLiteral("体重"));

    // Built again from the items in hand, without the database.
    view.CKKomokuList()->Delete(0);
    // This is set before the second load. Reading the database again would bring 排尿 back, as it
    // was removed from the list in memory and not from the table.
    view.CIsNotDBLoad()->SetValue(true);
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.CKBunruiList()->Count(), 2);
    EXPECT_EQ(view.CKBunrui(0)->CKBunruiName()->Text(), QStringLiteral("食事"));
}

TEST_P(CareKirokuMasterTest, SavesAndDeletesAreAllOrNothing)
{
    TZBCareKirokuM master;
    setKey(master, 1, 10);
    ASSERT_TRUE(master.LoadFromDB());
    TZBCKKomoku item;
    setKey(item, 1, 10);
    item.CKKomokuName()->SetText(QStringLiteral("水分"));
    static_cast<TZBSanteiKomoku*>(item.SanteiKomokuList()->ZXAdd())->SanteiKomokuID()->SetNumber(3);
    // The units run in this order on one database, and later ones need what earlier ones left: the
    // item has to be saved before it can be deleted, and the master's delete comes last because it
    // empties the unit.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"master save", [&] { return inTransaction([&] { return master.SaveToDB(); }); }, 8},
        {"item save", [&] { return inTransaction([&] { return item.SaveToDB(); }); }, 4},
        {"item delete", [&] { return inTransaction([&] { return item.DeleteDB(); }); }, 2},
        {"master delete", [&] { return inTransaction([&] { return master.DeleteDB(); }); }, 2},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        // The number of failures tried must reach a minimum. Otherwise a unit that stopped writing
        // to some of its tables could pass with hardly anything tested.
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // Atomic failures alone would also hold for work that never takes effect. The empty unit shows
    // that the final delete went through.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録項目 where 運用事業ID = 10"), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuMasterTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
