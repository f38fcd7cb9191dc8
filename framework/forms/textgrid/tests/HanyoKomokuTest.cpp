/*
 * Checks how item definitions turn recorded values into display text, and how definitions, their
 * entries and the whole master travel to the database and back. The first tests work in memory:
 * itemOf builds a definition, valueFor a recorded value, and DispText brings the two together. The
 * TEST_P tests share a fixture that loads the GROUPWARE schema on the engine under test, fill
 * their definitions with three entries each and count rows in the tables directly. IDs and ranks
 * are given on saving, so tests that need an ID read it from an object already saved. The last two
 * tests also put a menu object in the host context while marked changes are saved.
 */
#include "framework/system/ZXHanyoKomoku.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

// A definition of the kind with captions A and B and the entries 1 "A", 2 "B", 3 "C".
std::unique_ptr<TZXHanyoKomoku> itemOf(int component, int connectKbn = 0, const QString& connectText = {})
{
    // MaxPrecision stays unset here, which is why the decimal cases built on this definition
    // expect whole numbers.
    auto item = std::make_unique<TZXHanyoKomoku>();
    item->ComponentID()->SetNumber(component);
    item->KirokuKomokuName1()->SetText(QStringLiteral("A"));
    item->KirokuKomokuName2()->SetText(QStringLiteral("B"));
    item->ConnectTextKbn()->SetNumber(connectKbn);
    item->ConnectText()->SetText(connectText);
    for (int id = 1; id <= 3; ++id) {
        // The entry belongs to the list that made it; the pointer only serves to fill it and is
        // not deleted here.
        auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(item->HanyoKomokuListNaiyoList()->ZXAdd());
        entry->HanyoKomokuListID()->SetNumber(id);
        // The letter follows from the ID: 1 gives 'A' + 1 - 1 = "A" and 3 gives "C", so a test can
        // tell from the shown letter which entry was picked.
        entry->HanyoKomokuListName()->SetText(QString(QChar(u'A' + id - 1)));
    }
    return item;
}

// Two values travel in one text split by a comma, so "120,80" with two set means 120 and 80, and
// ",80" means that the first was left empty. The flag becomes KirokusuKbn 2 or 1. It matters apart
// from the text: the same kind 16 shows "8," as a pair with an empty half but "8" without captions
// when only one value is recorded.
std::unique_ptr<TZXKirokuKomokuValue> valueFor(int component, bool two, const QString& text)
{
    auto value = std::make_unique<TZXKirokuKomokuValue>();
    value->SetClassTypeName(component);
    value->KirokusuKbn()->SetNumber(two ? 2 : 1);
    value->SetValueText(text);
    return value;
}

TEST(HanyoKomokuDispText, ShowsEveryKindAsItsDefinitionSays)
{
    // Each row is one definition and one value with the text they must give. Rows of the same kind
    // differ in one respect at a time, so a failing name points to the rule that broke. For kinds
    // 4 and 15 both 36.6 and 36.5 become 37, so a half is rounded up and not to the even neighbour
    // 36. Kind 13 follows the order of the definition's entries and not that of the recorded IDs:
    // "3,1" shows as "A,C".
    const struct {
        const char* name;
        int component;
        // How two numbers are joined: 1 puts each on its own line with its caption, 2 uses
        // connectText and drops the captions, 0 keeps the captions and puts a blank between. With
        // 1 an empty first number leaves no line behind, while with 2 the separator stays, so
        // ",80" gives "/80".
        int connectKbn;
        const char* connectText;
        bool two;
        // For list kinds this holds entry IDs, not names. An ID without an entry, such as 9, or a
        // text that is no number shows nothing. For kind 17 the part after the comma is a note,
        // put in brackets behind the name but shown bare when the ID is unknown: "7,N" gives "N".
        const char* valueText;
        const char* expected;
    } cases[] = {
        {"two numbers on two lines", 3, 1, "", true, "120,80", "A:120\r\nB:80"},
        {"only the second on its line", 3, 1, "", true, ",80", "B:80"},
        {"free separator without captions", 3, 2, "/", true, "120,80", "120/80"},
        {"free separator kept before a lone second", 3, 2, "/", true, ",80", "/80"},
        {"blank separator", 3, 0, "", true, "120,80", "A:120 B:80"},
        {"no number", 3, 1, "", true, ",", ""},
        {"one number", 3, 1, "", false, "37", "37"},
        {"text", 1, 0, "", false, "よく眠れた", "よく眠れた"},
        {"decimal", 4, 0, "", false, "36.6", "37"},
        {"ticked check", 5, 0, "", false, "2", "○"},
        {"unticked check", 5, 0, "", false, "1", ""},
        {"null date", 6, 0, "", false, "", ""},
        {"null date-time", 8, 0, "", false, "", ""},
        {"time range", 10, 0, "", false, "0930,1745", "09:30-17:45"},
        {"choice", 11, 0, "", false, "2", "B"},
        {"radio", 12, 0, "", false, "3", "C"},
        {"unknown choice", 18, 0, "", false, "9", ""},
        {"choice that is no number", 11, 0, "", false, "x", ""},
        {"choice with note", 17, 0, "", true, "1,N", "A(N)"},
        {"note alone", 17, 0, "", true, "7,N", "N"},
        {"choice without note", 17, 0, "", true, "1,", "A"},
        {"several ticked in list order", 13, 0, "", false, "3,1", "A,C"},
        {"none ticked", 13, 0, "", false, "", ""},
        {"ratio", 16, 0, "", true, "8,5", "A: 8割  B: 5割"},
        {"ratio half empty", 16, 0, "", true, "8,", "A: 8割  B: "},
        {"ratio one value", 16, 0, "", false, "8", "8"},
        {"body temperature", 15, 0, "", false, "36.5", "37"},
    };
    for (const auto& c : cases) {
        // The table holds narrow UTF-8 literals, Japanese ones among them, so each text is decoded
        // explicitly before it is used or compared.
        auto item = itemOf(c.component, c.connectKbn, QString::fromUtf8(c.connectText));
        auto value = valueFor(c.component, c.two, QString::fromUtf8(c.valueText));
        // EXPECT lets the loop go on after a mismatch, so one run reports all failing rows by
        // name.
        EXPECT_EQ(item->DispText(value.get()), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(HanyoKomokuDispText, DatesShowInEraForms)
{
    auto date = valueFor(6, false, QStringLiteral("2024/04/01"));
    EXPECT_EQ(itemOf(6)->DispText(date.get()), date->ValueDate()->WarekiShortString());
    // The comparison above would also hold if both sides were empty; this rules that out.
    EXPECT_FALSE(itemOf(6)->DispText(date.get()).isEmpty());

    auto dateTime = valueFor(8, false, QStringLiteral("2024/04/01 9:05"));
    // 2024 is year 6 of the era that began in 2019 (2024 - 2018). The hour given as 9 is padded to
    // two digits and the missing seconds appear as 00.
    EXPECT_EQ(itemOf(8)->DispText(dateTime.get()), QStringLiteral("令6年04月01日 09:05:00"));

    // A range is written like a pair of values, start and end split by a comma, and DispText must
    // agree with the range object's own text.
    auto range = valueFor(9, false, QStringLiteral("2024/04/01,2024/04/30"));
    EXPECT_EQ(itemOf(9)->DispText(range.get()), range->ValueDateRange()->GetText(0));
}

TEST(HanyoKomokuDispText, StaffShowsTheNameOfTheOpenKeysStaff)
{
    // The recorded text is just the number 12. The name shown comes from the key attached to the
    // value, so no staff table is needed.
    auto value = valueFor(14, false, QStringLiteral("12"));
    auto key = std::make_unique<TZXOpenKey>();
    // The name has to be set before the move below, since the unique_ptr is null once the value
    // has taken the key.
    key->ZXSyokuinID()->SetSyokuinName(QStringLiteral("山田 花子"));
    value->SetZXOpenKey(std::move(key));
    EXPECT_EQ(itemOf(14)->DispText(value.get()), QStringLiteral("山田 花子"));
}

TEST(HanyoKomoku, ListKindsAndEntryLookup)
{
    // The range starts at 0 and runs past the last list kind, 18, so that neighbouring and higher
    // numbers are shown not to count as lists.
    for (int component = 0; component <= 26; ++component) {
        const bool list = component == 11 || component == 12 || component == 13 || component == 17 || component == 18;
        EXPECT_EQ(itemOf(component)->IsListComponent(), list) << component;
    }
    // A definition whose ComponentID was never set must answer false as well.
    TZXHanyoKomoku empty;
    EXPECT_FALSE(empty.IsListComponent());
    auto item = itemOf(11);
    // ASSERT and not EXPECT, because the next line dereferences the result.
    ASSERT_NE(item->GetListNaiyo(2), nullptr);
    EXPECT_EQ(item->GetListNaiyo(2)->HanyoKomokuListName()->Text(), QStringLiteral("B"));
    // The entries run from 1 to 3, so 4 is the first ID without one; a failed lookup gives a null
    // pointer that callers have to check.
    EXPECT_EQ(item->GetListNaiyo(4), nullptr);
}

TEST(HanyoKomoku, FixedCataloguesAgreeWithTheValueClasses)
{
    // Both catalogues load here without the database fixture, so their contents do not depend on
    // any stored rows.
    TZXComponentInfoView components;
    ASSERT_TRUE(components.LoadFromDB());
    ASSERT_EQ(components.ComponentInfoList()->Count(), 24);
    for (int i = 0; i < components.ComponentInfoList()->Count(); ++i) {
        auto* info = static_cast<TZXComponentInfo*>(components.ComponentInfoList()->Items(i));
        // Kind 17 is a working list kind in the tests above, yet it must not appear in this
        // catalogue.
        EXPECT_NE(info->ComponentID()->Number(), 17);
        const QString recorded = TZXKirokuKomokuValue::ClassTypeNameOf(info->ComponentID()->Number());
        // Kinds known to the value class must carry the same type name in both places. Where the
        // value class gives an empty name, the kind must be 19 or higher, so a name lost for a
        // lower number fails the test.
        if (!recorded.isEmpty())
            EXPECT_EQ(info->ClassTypeName()->Text(), recorded) << info->ComponentID()->Number();
        else
            EXPECT_GE(info->ComponentID()->Number(), 19);
    }
    EXPECT_EQ(components.AutoSetCode(), QString());  // the view itself has no code

    TZVKihonBunruiView classes;
    ASSERT_TRUE(classes.LoadFromDB());
    ASSERT_EQ(classes.KihonBunruiList()->Count(), 12);
    // Index 11 is the last of the twelve entries; the count asserted above keeps the access in
    // range.
    auto* last = static_cast<TZXKihonBunrui*>(classes.KihonBunruiList()->Items(11));
    EXPECT_EQ(last->AutoSetCode(), QStringLiteral("9999"));
    EXPECT_EQ(last->AutoSetName(), QStringLiteral("その他"));
}

// ---- in the database, on both engines ------------------------------------------------------

class HanyoKomokuDatabaseTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be checked here
        // before the schema is loaded on an engine that is not available.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }

    // Sets neither IDs nor ranks, on the definition or on its entries, so whatever a test finds
    // there after saving was assigned by the save. KizamiKbn is left alone too, which lets a test
    // see how an unset flag loads.
    static void fill(TZXHanyoKomoku& item, const QString& name, int component)
    {
        item.HanyoKomokuName()->SetText(name);
        item.ComponentID()->SetNumber(component);
        item.KihonBunruiID()->SetNumber(3);
        item.KirokusuKbn()->SetNumber(2);
        item.KirokuKomokuName1()->SetText(QStringLiteral("上"));
        item.KirokuKomokuName2()->SetText(QStringLiteral("下"));
        item.ConnectTextKbn()->SetNumber(2);
        item.ConnectText()->SetText(QStringLiteral("/"));
        item.MaxPrecision()->SetNumber(1);
        item.GraphRangeKbn()->SetValue(true);
        item.GraphRangeMax()->SetValue(200.5);
        item.GraphColor()->SetColor(0x0000FF);
        item.SyukeiHani()->SetNumber(4);
        item.Setumei()->SetText(QStringLiteral("血圧"));
        // Tests rely on this order and number: index 1 is 普通, index 2 is 低い, and each filled
        // definition accounts for three rows in the entry table.
        for (const char* entryName : {"高い", "普通", "低い"}) {
            auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(item.HanyoKomokuListNaiyoList()->ZXAdd());
            entry->HanyoKomokuListName()->SetText(QString::fromUtf8(entryName));
            entry->SyukeiTaisyo()->SetValue(true);
            entry->SyukeiValue()->SetValue(1.25);
        }
    }

    // Asks the table itself and not the classes under test, so an error in loading cannot hide one
    // in saving.
    int count(const QString& table) { return host.scalar(QStringLiteral("select count(*) from ") + table).toInt(); }
};

TEST_P(HanyoKomokuDatabaseTest, DefinitionSavesWithItsEntriesAndLoadsBack)
{
    TZXHanyoKomoku item;
    fill(item, QStringLiteral("血圧"), 3);
    ASSERT_TRUE(item.SaveToDB());
    // Saving writes the new ID and rank back into the object, which is how the copy below can be
    // loaded by ID.
    ASSERT_FALSE(item.HanyoKomokuID()->IsNull());
    EXPECT_EQ(item.Jyuni()->Number(), 1);

    TZXHanyoKomoku loaded;
    loaded.HanyoKomokuID()->SetNumber(item.HanyoKomokuID()->Number());
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.HanyoKomokuName()->Text(), QStringLiteral("血圧"));
    EXPECT_EQ(loaded.KirokusuKbn()->Number(), 2);
    EXPECT_EQ(loaded.ConnectText()->Text(), QStringLiteral("/"));
    EXPECT_TRUE(loaded.GraphRangeKbn()->Value());
    // Never set by fill, so an unset flag has to come back as false.
    EXPECT_FALSE(loaded.KizamiKbn()->Value());
    EXPECT_EQ(loaded.GraphRangeMax()->GetValueText(), QStringLiteral("200.5"));  // MaxPrecision places
    EXPECT_EQ(loaded.GraphColor()->Color(), 0x0000FF);
    EXPECT_EQ(loaded.SyukeiHani()->Number(), 4);
    EXPECT_EQ(loaded.Jyuni()->Number(), 1);
    ASSERT_EQ(loaded.HanyoKomokuListNaiyoList()->Count(), 3);
    for (int j = 0; j < 3; ++j) {
        // Ranks count from 1 while the list index counts from 0.
        EXPECT_EQ(loaded.ListNaiyo(j)->Jyuni()->Number(), j + 1);
        EXPECT_EQ(loaded.ListNaiyo(j)->HanyoKomokuListID()->Number(),
                  item.ListNaiyo(j)->HanyoKomokuListID()->Number());
        EXPECT_TRUE(loaded.ListNaiyo(j)->SyukeiTaisyo()->Value());
        EXPECT_DOUBLE_EQ(loaded.ListNaiyo(j)->SyukeiValue()->Value(), 1.25);
    }
    EXPECT_EQ(loaded.ListNaiyo(1)->HanyoKomokuListName()->Text(), QStringLiteral("普通"));

    // A second definition saved on its own gets an ID and a rank of its own.
    TZXHanyoKomoku second;
    fill(second, QStringLiteral("脈拍"), 3);
    ASSERT_TRUE(second.SaveToDB());
    EXPECT_NE(second.HanyoKomokuID()->Number(), item.HanyoKomokuID()->Number());
    EXPECT_EQ(second.Jyuni()->Number(), 2);
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目")), 2);

    // Saving again replaces the stored definition and its entries.
    loaded.HanyoKomokuListNaiyoList()->Delete(0);
    ASSERT_TRUE(loaded.SaveToDB());
    // The definition kept its ID, so its row was replaced and the count stays at two.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目")), 2);
    // Three entries of the second definition and the two left in the first. Old entries surviving
    // the save would make it six or more.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目リスト内容")), 5);
}

TEST_P(HanyoKomokuDatabaseTest, MissingDefinitionLoadsEmptyWithWhiteGraph)
{
    TZXHanyoKomoku item;
    // A colour other than white, so that white afterwards proves the load reset it.
    item.GraphColor()->SetColor(0x123456);
    item.HanyoKomokuID()->SetNumber(99);
    // An ID without a row still loads with true. A caller learns that nothing was found from the
    // null name, not from the return value.
    ASSERT_TRUE(item.LoadFromDB());
    EXPECT_TRUE(item.HanyoKomokuName()->IsNull());
    EXPECT_EQ(item.GraphColor()->Color(), clWhite);
    EXPECT_EQ(item.HanyoKomokuListNaiyoList()->Count(), 0);
}

TEST_P(HanyoKomokuDatabaseTest, DeletingRemovesTheDefinitionAndOneEntryAlone)
{
    TZXHanyoKomoku item;
    fill(item, QStringLiteral("血圧"), 11);
    ASSERT_TRUE(item.SaveToDB());
    // An entry in a definition's list deletes its own row alone, leaving two of three.
    ASSERT_TRUE(item.ListNaiyo(1)->DeleteDB());
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目リスト内容")), 2);

    // This entry stands in no definition's list. Although it carries the list ID of a stored row,
    // its DeleteDB reports success and removes nothing, so the list ID by itself does not select a
    // row.
    TZXHanyoKomokuListNaiyo orphan;
    orphan.HanyoKomokuListID()->SetNumber(item.ListNaiyo(0)->HanyoKomokuListID()->Number());
    EXPECT_TRUE(orphan.DeleteDB());
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目リスト内容")), 2);

    // Takes the two remaining entry rows along with the definition.
    ASSERT_TRUE(item.DeleteDB());
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目")), 0);
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目リスト内容")), 0);
}

TEST_P(HanyoKomokuDatabaseTest, ViewReplacesTheMasterAndRenumbersRanks)
{
    TZXHanyoKomokuView view;
    for (const char* name : {"血圧", "体温", "食事量"}) {
        auto* item = static_cast<TZXHanyoKomoku*>(view.HanyoKomokuList()->ZXAdd());
        fill(*item, QString::fromUtf8(name), 11);
        // The ranks 50 here and 70 below are deliberately out of line: the save has to number by
        // position in the list and ignore them.
        item->Jyuni()->SetNumber(50);
        item->ListNaiyo(0)->Jyuni()->SetNumber(70);
    }
    // Moves the third definition to the front, giving 食事量, 血圧, 体温. Rank 1 must then belong to 食事量,
    // although it was added last.
    view.HanyoKomokuList()->Move(2, 0);
    ASSERT_TRUE(view.SaveToDB());
    EXPECT_EQ(host.scalar(QStringLiteral("select 汎用項目名 from GROUPWARE.MK汎用項目 where 順位 = 1")),
              QStringLiteral("食事量"));
    // Each of the three definitions has one entry at rank 3, hence three rows.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.MK汎用項目リスト内容 where 順位 = 3")),
              QStringLiteral("3"));

    // A stale row not in the view is gone after the next save.
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, 順位) values (900, '古い', 99)"));
    // An entry row whose definition 901 does not exist. It must not show up as a definition on
    // loading and must be gone after the next save.
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID) values (901, 1)"));
    TZXHanyoKomokuView loaded;
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.HanyoKomokuList()->Count(), 4);  // the stale row ranks last
    const QString names = QStringList{loaded.HanyoKomoku(0)->HanyoKomokuName()->Text(),
                                      loaded.HanyoKomoku(1)->HanyoKomokuName()->Text(),
                                      loaded.HanyoKomoku(2)->HanyoKomokuName()->Text()}
                              .join(QLatin1Char(','));
    EXPECT_EQ(names, QStringLiteral("食事量,血圧,体温"));
    // The view leaves ranks null on loading, for definitions and entries alike; the order in the
    // list stands for them. A definition loaded by itself does carry its rank.
    EXPECT_TRUE(loaded.HanyoKomoku(0)->Jyuni()->IsNull());
    ASSERT_EQ(loaded.HanyoKomoku(0)->HanyoKomokuListNaiyoList()->Count(), 3);
    EXPECT_TRUE(loaded.HanyoKomoku(0)->ListNaiyo(0)->Jyuni()->IsNull());
    EXPECT_EQ(loaded.HanyoKomoku(0)->ListNaiyo(2)->HanyoKomokuListName()->Text(), QStringLiteral("低い"));
    EXPECT_EQ(loaded.GetHanyoKomoku(900)->HanyoKomokuName()->Text(), QStringLiteral("古い"));
    EXPECT_EQ(loaded.GetHanyoKomoku(901), nullptr);

    // Index 3 is the stale definition 900, which ranked last with 99.
    loaded.HanyoKomokuList()->Delete(3);
    ASSERT_TRUE(loaded.SaveToDB());
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目")), 3);
    // Three definitions with three entries each. The row of 901 would make it ten if the save
    // cleared only entries of definitions it knows.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目リスト内容")), 9);
}

// A definition changed with the announcement flag stamps the record-item update time
// of the projects whose care records use it, and of no other project.
TEST_P(HanyoKomokuDatabaseTest, MarkedChangeIsAnnouncedToTheProjectsUsingTheItem)
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
    for (int project : {1, 2, 3})
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 順番) values (1, %1, %1)").arg(project));
    TZXHanyoKomokuView view;
    for (const char* name : {"血圧", "体温"}) {
        auto* item = static_cast<TZXHanyoKomoku*>(view.HanyoKomokuList()->ZXAdd());
        fill(*item, QString::fromUtf8(name), 3);
    }
    // Saved as the screen saves it, in a transaction: the second save is the same copy's.
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return view.SaveToDB(); }));
    // The IDs exist only after the save above, so the record rows that refer to them are inserted
    // afterwards.
    const int used = view.HanyoKomoku(0)->HanyoKomokuID()->Number();
    const int other = view.HanyoKomoku(1)->HanyoKomokuID()->Number();
    // Each row holds project, record item and definition. Projects 1 and 3 use the marked
    // definition, project 1 twice; project 2 uses only the other one.
    const int rowsOfItems[][3] = {{1, 1, used}, {1, 2, used}, {3, 1, used}, {2, 1, other}};
    for (const auto& row : rowsOfItems)
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, "
                                "ケア記録分類ID) values (1, %1, %2, %3, 1)")
                     .arg(row[0])
                     .arg(row[1])
                     .arg(row[2]));

    TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
    menu.SetUser(std::make_unique<TZXUser>());
    QString error;
    // The startup load has to be finished before the menu is put into the host context.
    ASSERT_TRUE(menu.WaitStartupLoad(&error)) << error.toStdString();
    host.context().clMenu = &menu;
    view.HanyoKomoku(0)->UpdateFlg()->SetValue(true);
    // The result is kept until the context is cleared. An ASSERT here would leave the function on
    // failure with clMenu still pointing to the local menu.
    const bool saved = db::testing::inTransaction(host.database(), [&] { return view.SaveToDB(); });
    host.context().clMenu = nullptr;
    ASSERT_TRUE(saved);
    // Projects 1 and 3. The two records of project 1 still mean one stamped row.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.UG運用事業 where 更新日時_記録項目 is not null")),
              QStringLiteral("2"));
    // Project 2 uses only a definition that was saved but not marked, so its stamp stays null and
    // reads as an empty text.
    EXPECT_EQ(host.scalar(QStringLiteral("select 更新日時_記録項目 from GROUPWARE.UG運用事業 where 運用事業ID = 2")),
              QString());
}

// The item-master screen's units of work under the fault injector: a failure at any
// statement leaves every table as it was (the projects' stamp included) and is reported,
// never passed as a success.
TEST_P(HanyoKomokuDatabaseTest, DefinitionsAndTheMasterAreSavedAndDeletedAllOrNothing)
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
    for (int project : {1, 2})
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 順番) values (1, %1, %1)").arg(project));
    TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
    menu.SetUser(std::make_unique<TZXUser>());
    QString error;
    ASSERT_TRUE(menu.WaitStartupLoad(&error)) << error.toStdString();

    TZXHanyoKomoku item;
    fill(item, QStringLiteral("血圧"), 11);
    TZXHanyoKomokuView view;
    for (const char* name : {"体温", "食事量"}) {
        auto* entry = static_cast<TZXHanyoKomoku*>(view.HanyoKomokuList()->ZXAdd());
        fill(*entry, QString::fromUtf8(name), 11);
    }
    const auto inTransaction = [&](const std::function<bool()>& work) {
        return db::testing::inTransaction(host.database(), work);
    };
    // The master as the screen saves it again, one definition marked as changed for the
    // project whose records use it.
    const auto markUsed = [&] {
        // Runs between two units and not during the set-up, because the definition has no ID until
        // the first save of the view.
        const int used = view.HanyoKomoku(0)->HanyoKomokuID()->Number();
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, "
                                "ケア記録分類ID) values (1, 2, 1, %1, 1)")
                     .arg(used));
        view.HanyoKomoku(0)->UpdateFlg()->SetValue(true);
        return true;
    };
    // The order is part of the test, since all units work on the same item and view: the second
    // save rewrites what the first stored, the entry is deleted before its definition, and the
    // master is saved before it is announced and deleted.
    const struct {
        const char* name;
        std::function<bool()> run;
        // A lower bound on the result of expectAtomic. It keeps a unit from passing merely because
        // hardly any failure was tried; the announced save expects one more than the plain one.
        int failuresAtLeast;
    } units[] = {
        {"TZXHanyoKomoku::SaveToDB, new", [&] { return inTransaction([&] { return item.SaveToDB(); }); }, 4},
        {"TZXHanyoKomoku::SaveToDB, rewritten", [&] { return inTransaction([&] { return item.SaveToDB(); }); }, 4},
        {"TZXHanyoKomokuListNaiyo::DeleteDB",
         [&] { return inTransaction([&] { return item.ListNaiyo(1)->DeleteDB(); }); }, 1},
        {"TZXHanyoKomoku::DeleteDB", [&] { return inTransaction([&] { return item.DeleteDB(); }); }, 2},
        // The master, never loaded, is saved where no definition is stored: over the
        // definition above it would be refused as another workstation's.
        {"TZXHanyoKomokuView::SaveToDB", [&] { return inTransaction([&] { return view.SaveToDB(); }); }, 6},
        {"TZXHanyoKomokuView::SaveToDB, announced",
         [&] { return inTransaction([&] { return view.SaveToDB(); }); }, 7},
        {"TZXHanyoKomokuView::DeleteDB", [&] { return inTransaction([&] { return view.DeleteDB(); }); }, 2},
    };
    host.context().clMenu = &menu;
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        // Wrapped in a string_view because == on two char pointers would compare addresses, not
        // text.
        if (std::string_view(unit.name) == "TZXHanyoKomokuView::SaveToDB, announced") {
            ASSERT_TRUE(markUsed());
        }
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // The menu is local to this test, so the context must not keep pointing to it.
    host.context().clMenu = nullptr;
    // The last unit deleted the master and the unit before it had deleted the single definition,
    // so both tables end empty.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目")), 0);
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.MK汎用項目リスト内容")), 0);
    // Only project 2 has a record using the marked definition. Its stamp also outlasts the
    // deletion of the master.
    EXPECT_EQ(host.scalar(QStringLiteral("select 運用事業ID from GROUPWARE.UG運用事業 where 更新日時_記録項目 is not null")),
              QStringLiteral("2"));
}

// Runs every TEST_P above once for each engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, HanyoKomokuDatabaseTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
