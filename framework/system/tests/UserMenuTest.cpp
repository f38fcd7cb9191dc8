// A user's menus (with their items and folders), header items, MyTop items and menu
// categories save and load on both engines; the finders look where they should; a
// menu-set file written and read back gives the same menus, and a file that is not a
// user's document or cannot be read is refused with a message and changes nothing.

#include "SystemTestSupport.h"

#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "platform/rtl/DateTime.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds one user's menu tree in memory, sends it through the database or a menu-set file, and
// compares what comes back with the original. menuUser gives the tree, addItem fills the item
// lists in it, and menusOf flattens a user into text so that two users compare with a single
// check. MyTop items are not in that text and are checked on their own. The fixture runs once per
// database engine and skips an engine that is not available. The last test needs no host, as it
// only copies an item and turns it into XML and back. addItem casts what ZXAdd creates, so its
// list must be one that creates TZXUserMenuItem objects.
TZXUserMenuItem* addItem(TZXList& list, const QString& name, int group, int project, int task)
{
    auto* item = static_cast<TZXUserMenuItem*>(list.ZXAdd());
    item->MenuItemName()->SetText(name);
    item->UnyoGroupID()->SetNumber(group);
    item->UnyoProjectID()->SetNumber(project);
    item->UnyoGyomuID()->SetNumber(task);
    item->MenuType()->SetNumber(mtTask);
    return item;
}

class UserMenuTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the tests can use
        // the host without asking again.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        ASSERT_TRUE(folder.isValid());
    }

    int count(const QString& sql) { return host->scalar(sql).toInt(); }

    // User 150: categories 1 "施設" and 2 "在宅"; menu 1 of category 2 with a task item
    // and a folder of two tasks; menu 2 of category 1 with one task; two header items,
    // the sudden-change task and MyTop items in columns 3, 1, 3, 2 and 4.
    std::unique_ptr<TZXUser> menuUser()
    {
        // The user exists only in memory until a test saves it, so the finder and file tests work
        // without any stored rows.
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(150);
        user->UserName()->SetText(QStringLiteral("menu"));
        TZXList& categories = *user->UserMenuCategoryCtrl()->MenuCategoryList();
        // No category, menu or item gets an ID here; the lists number them as they are added.
        // Later calls such as FindMenuItem(2, 1, 2) rely on that numbering and on the order of the
        // additions.
        for (const char* name : {"施設", "在宅"}) {
            auto* category = static_cast<TZXUserMenuCategory*>(categories.ZXAdd());
            category->MenuCategoryName()->SetText(QString::fromUtf8(name));
        }
        // Index 1 is the second category, 在宅. The first keeps an unset group, so the round trips
        // cover both a set and an unset one.
        static_cast<TZXUserMenuCategory*>(categories.Items(1))->UnyoGroupID()->SetNumber(4);

        auto* first = static_cast<TZXUserMenu*>(user->MenuList()->ZXAdd());
        first->MenuName()->SetText(QStringLiteral("記録"));
        // The first menu goes into category 2 and the second into category 1, so a load that
        // ordered the menus by category would not match the saved user.
        first->MenuCategoryID()->SetNumber(2);
        // This item sets the profile flag and the first header item sets the other one, so a
        // mix-up of the two flags would show in menusOf.
        addItem(*first->MenuItemList(), QStringLiteral("ケア記録"), 1, 1, 10)->UnDispProfile()->SetValue(true);
        auto* folder = static_cast<TZXUserMenuItem*>(first->MenuItemList()->ZXAdd());
        folder->MenuItemName()->SetText(QStringLiteral("帳票"));
        folder->MenuType()->SetNumber(mtFolder);
        // Task 11 is both in this folder and in the header, while task 12 is in the folder only.
        // The finder test depends on that difference.
        addItem(*folder->SubMenuItemList(), QStringLiteral("日誌"), 1, 1, 11);
        addItem(*folder->SubMenuItemList(), QStringLiteral("月報"), 1, 2, 12);
        auto* second = static_cast<TZXUserMenu*>(user->MenuList()->ZXAdd());
        second->MenuName()->SetText(QStringLiteral("請求"));
        second->MenuCategoryID()->SetNumber(1);
        addItem(*second->MenuItemList(), QStringLiteral("請求書"), 2, 1, 20);

        addItem(*user->HeaderMenuItemList(), QStringLiteral("掲示板"), 3, 1, 30)->UnDispGyomuMenu()->SetValue(true);
        addItem(*user->HeaderMenuItemList(), QStringLiteral("日誌"), 1, 1, 11);
        user->SuddenChangeMenuItem()->UnyoGroupID()->SetNumber(1);
        user->SuddenChangeMenuItem()->UnyoProjectID()->SetNumber(1);
        user->SuddenChangeMenuItem()->UnyoGyomuID()->SetNumber(13);
        // Tasks are numbered in list order, not by column: columns 3, 1, 3, 2 and 4 get tasks 40,
        // 41, 42, 43 and 44.
        int task = 40;
        for (int column : {3, 1, 3, 2, 4}) {
            auto* item = static_cast<TZXUserMyTopMenuItem*>(user->MyTopMenuItemList()->ZXAdd());
            item->MenuItemName()->SetText(QStringLiteral("列%1").arg(column));
            item->UnyoGroupID()->SetNumber(1);
            item->UnyoProjectID()->SetNumber(1);
            item->UnyoGyomuID()->SetNumber(task++);
            item->Col()->SetNumber(column);
        }
        return user;
    }

    std::unique_ptr<TZXUser> loadUser(int userID)
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(userID);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(user->LoadFromDB());
        return user;
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened gives the same empty array as an empty file, so a caller
        // comparing two files should first check that one has content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The menus as text, to compare two users' menus.
    static QString menusOf(const TZXUser& user)
    {
        // Order counts, as the lines follow the lists. Items in folders show their ID, name and
        // task, and header items no ID, so a change in their other fields would not be noticed
        // here.
        QStringList lines;
        for (int m = 0; m < user.MenuList()->Count(); ++m) {
            const auto* menu = static_cast<TZXUserMenu*>(user.MenuList()->Items(m));
            lines << QStringLiteral("%1/%2 %3").arg(menu->MenuCategoryID()->Number()).arg(menu->MenuID()->Number()).arg(menu->MenuName()->Text());
            for (int i = 0; i < menu->MenuItemList()->Count(); ++i) {
                const auto* item = static_cast<TZXUserMenuItem*>(menu->MenuItemList()->Items(i));
                // The flags print as 0 or 1, business menu first and profile second: ケア記録 ends in
                // "flags 01".
                lines << QStringLiteral(" %1 %2 %3-%4-%5 type %6 flags %7%8")
                             .arg(item->MenuItemID()->Number())
                             .arg(item->MenuItemName()->Text())
                             .arg(item->UnyoGroupID()->GetNumberText(), item->UnyoProjectID()->GetNumberText(),
                                  item->UnyoGyomuID()->GetNumberText())
                             .arg(item->MenuType()->Number())
                             .arg(item->UnDispGyomuMenu()->Value())
                             .arg(item->UnDispProfile()->Value());
                for (int s = 0; s < item->SubMenuItemList()->Count(); ++s) {
                    const auto* sub = static_cast<TZXUserMenuItem*>(item->SubMenuItemList()->Items(s));
                    lines << QStringLiteral("  %1 %2 %3").arg(sub->MenuItemID()->Number()).arg(sub->MenuItemName()->Text()).arg(sub->UnyoGyomuID()->Number());
                }
            }
        }
        // Categories are part of the text too, so a menu that kept its category number while the
        // category itself was lost still makes the comparison fail.
        for (int c = 0; c < user.UserMenuCategoryCtrl()->MenuCategoryList()->Count(); ++c) {
            const auto* category = static_cast<TZXUserMenuCategory*>(user.UserMenuCategoryCtrl()->MenuCategoryList()->Items(c));
            lines << QStringLiteral("category %1 %2 %3").arg(category->MenuCategoryID()->Number()).arg(category->MenuCategoryName()->Text(), category->UnyoGroupID()->GetNumberText());
        }
        for (int h = 0; h < user.HeaderMenuItemList()->Count(); ++h) {
            const auto* item = static_cast<TZXUserMenuItem*>(user.HeaderMenuItemList()->Items(h));
            lines << QStringLiteral("header %1 %2 %3").arg(item->MenuItemName()->Text()).arg(item->UnyoGyomuID()->Number()).arg(item->UnDispGyomuMenu()->Value());
        }
        lines << QStringLiteral("sudden %1").arg(user.SuddenChangeMenuItem()->UnyoGyomuID()->GetNumberText());
        return lines.join(u'\n');
    }

    std::unique_ptr<testhost::TestHost> host;
    QTemporaryDir folder;
};

TEST_P(UserMenuTest, MenusHeaderMyTopAndCategoriesSaveAndLoad)
{
    const auto saved = menuUser();
    ASSERT_TRUE(fTransSaveToDB(saved.get()));
    const auto user = loadUser(150);
    // Compares the reloaded user with the one in memory, so numbers given out while building or
    // saving must be the ones that were stored.
    EXPECT_EQ(menusOf(*user), menusOf(*saved));

    // MyTop: column by column, numbered within the column; column 4 is not stored.
    ASSERT_EQ(user->MyTopMenuItemList()->Count(), 4);
    QStringList placed;
    for (int index = 0; index < 4; ++index) {
        const auto* item = static_cast<TZXUserMyTopMenuItem*>(user->MyTopMenuItemList()->Items(index));
        placed << QStringLiteral("%1:%2").arg(item->Col()->Number()).arg(item->UnyoGyomuID()->Number());
    }
    // Column 3 held tasks 40 and 42 in that order and keeps it, although task 41 of column 1 and
    // task 43 of column 2 now come first. Task 44 of column 4 is gone.
    EXPECT_EQ(placed, QStringList({"1:41", "2:43", "3:40", "3:42"}));
    // The two items of column 3 are numbered 1 and 2; one running number over all four stored
    // items would reach 4.
    EXPECT_EQ(host->scalar(QStringLiteral("select max(順番) from GROUPWARE.SUマイトップ項目 where 列番号 = 3")),
              QStringLiteral("2"));

    // A second save rewrites the same rows; the categories are rewritten, not doubled.
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    // The three are ケア記録, the folder 帳票 and 請求書. The folder's two tasks are counted in the next
    // table, and the header items in neither.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー項目")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー項目S")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー分類")), 2);

    host->database().startTransaction();
    ASSERT_TRUE(user->DeleteDB());
    host->database().commit();
    // Only this user was stored, so any row left in these tables is one that the delete missed.
    for (const char* table : {"SUメニュー", "SUメニュー項目", "SUメニュー項目S", "SUヘッダ項目", "SUマイトップ項目", "SUメニュー分類"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.%1").arg(QString::fromUtf8(table))), 0) << table;
}

TEST_P(UserMenuTest, TheFindersLookThroughMenusThenHeaderThenMyTop)
{
    const auto user = menuUser();
    // The expected name is null where the finder must return nothing; the check below turns both a
    // null item and a null name into an empty text.
    struct FindCase {
        int group, project, task;
        const char* expected; // the item's name; none: not found
    };
    const FindCase cases[] = {
        {1, 1, 10, "ケア記録"}, // a menu's item
        {1, 1, 11, "日誌"},     // in a folder: not looked at, the header item is found
        {1, 2, 12, nullptr},     // only in a folder
        {3, 1, 30, "掲示板"},
        {1, 1, 41, "列1"},
        {9, 9, 9, nullptr},
    };
    for (const FindCase& c : cases) {
        const TZXUserMenuItem* item = user->FindMenuItemByTask(c.group, c.project, c.task);
        EXPECT_EQ(item != nullptr ? item->MenuItemName()->Text() : QString(),
                  c.expected != nullptr ? QString::fromUtf8(c.expected) : QString())
            << c.task;
    }
    // The folder's item and the header's item are both called 日誌, so the name check above cannot
    // tell them apart; comparing the pointers can.
    EXPECT_EQ(user->FindMenuItemByTask(1, 1, 11), user->HeaderMenuItemList()->Items(1));
    ASSERT_NE(user->FindMenu(2, 1), nullptr);
    EXPECT_EQ(user->FindMenu(1, 1), nullptr) << "menu 1 is in category 2";
    // The arguments are category, menu and item. Item 2 of menu 1 is the folder itself.
    EXPECT_EQ(user->FindMenuItem(2, 1, 2)->MenuItemName()->Text(), QStringLiteral("帳票"));
    // The menu has two items of its own; the two tasks inside the folder do not continue its
    // numbering.
    EXPECT_EQ(user->FindMenuItem(2, 1, 3), nullptr);
}

TEST_P(UserMenuTest, RowsOfAMissingMenuAreSkippedAndNoCategoryGivesTheStandardOne)
{
    // The rows are written with SQL because they include ones whose parents do not exist, which
    // building a user through its lists would not produce.
    host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID) values (160)"));
    host->run(QStringLiteral("insert into GROUPWARE.SUメニュー (ユーザーID, メニュー分類ID, メニューID, メニュー名, 順番) values (160, 1, 1, 'a', 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.SUメニュー項目 (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, 順番) values (160, 1, 1, 1, 1)"));
    // Menu 7 does not exist, so this row has nowhere to go.
    host->run(QStringLiteral("insert into GROUPWARE.SUメニュー項目 (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, 順番) values (160, 1, 7, 1, 1)"));
    // Item 5 does not exist in menu 1, so this row has no folder to join.
    host->run(QStringLiteral("insert into GROUPWARE.SUメニュー項目S (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, サブメニュー項目ID, 順番) values (160, 1, 1, 5, 1, 1)"));
    const auto user = loadUser(160);
    ASSERT_EQ(user->MenuList()->Count(), 1);
    const auto* menu = static_cast<TZXUserMenu*>(user->MenuList()->Items(0));
    // One item: the row of menu 7 must neither stop the load nor end up in menu 1.
    ASSERT_EQ(menu->MenuItemList()->Count(), 1);
    EXPECT_EQ(static_cast<TZXUserMenuItem*>(menu->MenuItemList()->Items(0))->SubMenuItemList()->Count(), 0);
    // User 160 has no category rows, yet the list has one entry after the load, so that menu 1
    // still has its category 1.
    const TZXList& categories = *user->UserMenuCategoryCtrl()->MenuCategoryList();
    ASSERT_EQ(categories.Count(), 1);
    const auto* standard = static_cast<TZXUserMenuCategory*>(categories.Items(0));
    EXPECT_EQ(standard->MenuCategoryID()->Number(), 1);
    EXPECT_EQ(standard->MenuCategoryName()->Text(), QStringLiteral("（標準設定）"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー分類")), 0) << "not written by a load";
}

TEST_P(UserMenuTest, AMenuSetFileReadBackGivesTheSameMenus)
{
    const auto source = menuUser();
    source->SaveMenuSetToFile(path("set.xml"));
    // Checked first because bytesOf gives an empty array for a missing file, and two missing files
    // would compare as equal further down.
    ASSERT_GT(bytesOf(path("set.xml")).size(), 0);

    TZXUser target;
    target.UserID()->SetNumber(170);
    // The second argument receives the categories as well, in a control that belongs to the
    // caller.
    TZXUserMenuCategoryCtrl working;
    ASSERT_TRUE(target.LoadMenuSetFromFile(path("set.xml"), &working));
    EXPECT_EQ(menusOf(target), menusOf(*source));
    // The categories must take on the number of the user who reads the file, 170, and not the 150
    // of the user who wrote it.
    EXPECT_EQ(target.UserMenuCategoryCtrl()->CUserID()->Number(), 170);
    EXPECT_EQ(working.MenuCategoryList()->Count(), 2);
    EXPECT_EQ(working.CUserID()->Number(), 170);
    EXPECT_EQ(target.MyTopMenuItemList()->Count(), 0) << "MyTop is not part of a menu set";

    // Written again from the copy, the file is the same.
    target.SaveMenuSetToFile(path("again.xml"));
    // The two users have different IDs and only one has MyTop items, so equal bytes also show that
    // neither leaves a trace in the file.
    EXPECT_EQ(bytesOf(path("again.xml")), bytesOf(path("set.xml")));

    // And the copy saves like the original.
    ASSERT_TRUE(fTransSaveToDB(&target));
    // Goes one step further than the file: the menus are saved under user 170, read back from the
    // database and compared with a source that was never stored.
    EXPECT_EQ(menusOf(*loadUser(170)), menusOf(*source));
}

TEST_P(UserMenuTest, ARefusedMenuSetFileChangesNothing)
{
    struct BadFile {
        const char* name;
        QByteArray content;
        bool message;
    };
    // A group written as XML is a well-formed document of another class, so it gets past the
    // parser and has to be refused for what it contains.
    TZXUserGroup other;
    other.UserGroupName()->SetText(QStringLiteral("別の文書"));
    other.SaveToXML(path("group.xml"));
    menuUser()->SaveMenuSetToFile(path("set.xml"));
    const QByteArray whole = bytesOf(path("set.xml"));
    // The empty file is the odd one: it is refused like the others but without a message.
    const BadFile cases[] = {
        {"Truncated", whole.left(whole.size() / 2), true},
        {"NotXml", QByteArray("これはXMLではありません"), true},
        {"AnotherClass", bytesOf(path("group.xml")), true},
        {"Empty", QByteArray(), false},
    };
    for (const BadFile& c : cases) {
        const QString file = path(c.name);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        // Closed before the load, so that the whole content is on disk when it is read.
        out.close();

        // A new user with full menus for each case, so that menus cleared before the file was
        // found to be bad would show as a difference.
        auto user = menuUser();
        const QString before = menusOf(*user);
        // Clears the messages of the case before, so that the check below sees this case's
        // messages only.
        host->messages().clear();
        EXPECT_FALSE(user->LoadMenuSetFromFile(file)) << c.name;
        EXPECT_EQ(menusOf(*user), before) << c.name;
        EXPECT_EQ(!host->messages().messages().empty(), c.message) << c.name;
        // Reads the last message only when there is one; a missing message has already been
        // reported by the line above. The text must name the file.
        if (c.message && !host->messages().messages().empty()) {
            EXPECT_TRUE(host->messages().lastMessage().text.contains(file)) << c.name;
        }
    }
    EXPECT_FALSE(menuUser()->LoadMenuSetFromFile(path("missing.xml")));
}

TEST(UserMenuItemValues, WhatTheStarterHandsOnIsCopiedButNeverWrittenIntoAFile)
{
    TZXUserMenuItem item;
    item.MenuItemName()->SetText(QStringLiteral("訪問記録"));
    item.V_UnyoTypeID()->SetNumber(10);
    item.V_SubjectID()->SetNumber(1);
    item.V_RiyosyaSelKeep()->SetValue(true);
    item.V_TimeSpanID()->SetNumber(3);
    item.V_KikanList()->SetCommaText(u"1310000001,1310000002");
    item.V_EventDate()->SetDate(rtl::encodeDate(2026, 4, 1));
    item.V_EventID()->SetNumber(55);
    item.V_RirekiNO()->SetNumber(2);
    item.V_RunOptionNumber()->SetNumber(4);
    item.V_KikanID()->SetNumber(1310000001);
    item.V_ModuleFoulderName2()->SetText(QStringLiteral("帳票"));
    item.V_ModuleFileName2()->SetText(QStringLiteral("RKP00200.so"));

    TZXUserMenuItem copy;
    // Assign copies in memory, and must bring along even the values that the XML leaves out.
    copy.Assign(&item);
    EXPECT_EQ(copy.V_SubjectID()->Number(), 1);
    EXPECT_TRUE(copy.V_RiyosyaSelKeep()->Value());
    EXPECT_EQ(copy.V_TimeSpanID()->Number(), 3);
    EXPECT_EQ(copy.V_KikanList()->Strings(), QStringList({"1310000001", "1310000002"}));
    EXPECT_EQ(copy.V_EventDate()->Date(), rtl::encodeDate(2026, 4, 1));
    EXPECT_EQ(copy.V_EventID()->Number(), 55);
    EXPECT_EQ(copy.V_RirekiNO()->Number(), 2);
    EXPECT_EQ(copy.V_RunOptionNumber()->Number(), 4);
    EXPECT_EQ(copy.V_KikanID()->Number(), 1310000001);
    EXPECT_EQ(copy.V_ModuleFoulderName2()->Text(), QStringLiteral("帳票"));
    EXPECT_EQ(copy.V_ModuleFileName2()->Text(), QStringLiteral("RKP00200.so"));

    // A menu-set file carries the operation type and program, nothing else of the run.
    const QString written = item.SaveToXMLText().toUpper();
    EXPECT_TRUE(written.contains(QStringLiteral("V_UNYOTYPEID")));
    for (const char* name : {"V_SUBJECTID", "V_RIYOSYASELKEEP", "V_TIMESPANID", "V_KIKANLIST", "V_EVENTDATE",
                             "V_EVENTID", "V_RIREKINO", "V_RUNOPTIONNUMBER", "V_KIKANID", "V_MODULEFOULDERNAME2",
                             "V_MODULEFILENAME2"})
        EXPECT_FALSE(written.contains(QString::fromLatin1(name))) << name;
    TZXUserMenuItem back;
    // Reads the XML into a new item, so the null subject and the empty list below show that the
    // values were left out, not just written under another name.
    back.LoadFromXMLText(item.SaveToXMLText());
    EXPECT_EQ(back.V_UnyoTypeID()->Number(), 10);
    EXPECT_TRUE(back.V_SubjectID()->IsNull());
    EXPECT_TRUE(back.V_KikanList()->Strings().isEmpty());
}

// Runs every test of the suite once for each engine that testEngines gives, with the engine in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Engines, UserMenuTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
