// The menu-set files that carry menus between projects and installations: a task
// travels with its project's operation type and program and is found again by them
// in the target project; tasks the target lacks are dropped with the folders and
// menus they leave empty; the header, sudden-change and MyTop settings move onto the
// common project; a file that is not a user's document changes nothing.

#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/tests/TestHost.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/os/PasswordHash.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Group 1 (北): project 1 本体 of type 20 with tasks 1 (program 100) and 2 (program
// 101), project 2 共通 of type 10 with task 1 (program 500). Group 2 (南): project 1
// 本館 of type 20 with tasks 5 (program 101) and 6 (program 100), project 3 共通 of
// type 10 with task 9 (program 500).
void buildRegistry(TZXUnyoGroupCtrl& groups)
{
    struct Task {
        int id, program;
    };
    struct Project {
        int id, type;
        const char* name;
        std::vector<Task> tasks;
    };
    struct Group {
        int id;
        const char* name;
        std::vector<Project> projects;
    };
    const Group layout[] = {
        {1, "北", {{1, 20, "本体", {{1, 100}, {2, 101}}}, {2, 10, "共通", {{1, 500}}}}},
        {2, "南", {{1, 20, "本館", {{5, 101}, {6, 100}}}, {3, 10, "共通", {{9, 500}}}}},
    };
    for (const Group& g : layout) {
        auto* group = static_cast<TZXUnyoGroup*>(groups.UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(g.id);
        group->UnyoGroupRyakuName()->SetText(QString::fromUtf8(g.name));
        for (const Project& p : g.projects) {
            auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
            project->UnyoProjectID()->SetNumber(p.id);
            project->UnyoTypeID()->SetNumber(p.type);
            project->UnyoProjectRyakuName()->SetText(QString::fromUtf8(p.name));
            for (const Task& t : p.tasks) {
                auto* task = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
                task->UnyoGyomuID()->SetNumber(t.id);
                task->ProgramID()->SetNumber(t.program);
            }
        }
    }
}

TZXUserMenuItem* addTask(TZXList& list, const QString& name, int group, int project, int task)
{
    auto* item = static_cast<TZXUserMenuItem*>(list.ZXAdd());
    item->MenuItemName()->SetText(name);
    item->UnyoGroupID()->SetNumber(group);
    item->UnyoProjectID()->SetNumber(project);
    item->UnyoGyomuID()->SetNumber(task);
    item->MenuType()->SetNumber(mtTask);
    return item;
}

TZXUserMenu* addMenu(TZXUser& user, const QString& name, int category)
{
    auto* menu = static_cast<TZXUserMenu*>(user.MenuList()->ZXAdd());
    menu->MenuName()->SetText(name);
    menu->MenuCategoryID()->SetNumber(category);
    return menu;
}

template <class T>
T* at(const TZXList& list, int index)
{
    return static_cast<T*>(list.Items(index));
}

QString taskOf(const TZXUserMenuItem& item)
{
    const auto text = [](const TZXNumber* n) { return n->IsNull() ? QStringLiteral("-") : QString::number(n->Number()); };
    return text(item.UnyoGroupID()) + QLatin1Char('/') + text(item.UnyoProjectID()) + QLatin1Char('/')
        + text(item.UnyoGyomuID());
}

class MenuSetFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        buildRegistry(groups);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // A user of group 1's project 本体: menu "記録" (category 1) with task 1, a folder
    // holding task 2 and a common task; menu "日誌" (category 1) with task 2 only.
    std::unique_ptr<TZXUser> sourceUser()
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(150);
        auto* category = static_cast<TZXUserMenuCategory*>(user->UserMenuCategoryCtrl()->MenuCategoryList()->ZXAdd());
        category->MenuCategoryName()->SetText(QStringLiteral("施設"));
        TZXUserMenu* records = addMenu(*user, QStringLiteral("記録"), 1);
        addTask(*records->MenuItemList(), QStringLiteral("ケア記録"), 1, 1, 1);
        auto* folder = static_cast<TZXUserMenuItem*>(records->MenuItemList()->ZXAdd());
        folder->MenuItemName()->SetText(QStringLiteral("その他"));
        folder->MenuType()->SetNumber(mtFolder);
        addTask(*folder->SubMenuItemList(), QStringLiteral("日誌"), 1, 1, 2);
        addTask(*folder->SubMenuItemList(), QStringLiteral("連絡"), 1, 2, 1);
        TZXUserMenu* diary = addMenu(*user, QStringLiteral("日誌"), 1);
        addTask(*diary->MenuItemList(), QStringLiteral("日誌"), 1, 1, 2);
        return user;
    }

    QTemporaryDir folder;
    testhost::TestHost host; // the message service
    TZXUnyoGroupCtrl groups;
};

TEST_F(MenuSetFileTest, TasksTravelByProgramIntoAnotherProject)
{
    sourceUser()->SaveMenuSetWithTaskKeys(path("set.zsu"), groups);

    // A user holding only the standard category and no menus: that category is used
    // and named after the target project.
    TZXUser target;
    target.UserID()->SetNumber(160);
    TZXUserMenuCategoryCtrl& categories = *target.UserMenuCategoryCtrl();
    static_cast<TZXUserMenuCategory*>(categories.MenuCategoryList()->ZXAdd())->MenuCategoryName()->SetText(
        QStringLiteral("（標準設定）"));
    ASSERT_TRUE(target.AddMenuSetFromXML(path("set.zsu"), 2, groups, categories, 1));

    ASSERT_EQ(categories.MenuCategoryList()->Count(), 1);
    const auto* category = at<TZXUserMenuCategory>(*categories.MenuCategoryList(), 0);
    EXPECT_EQ(category->MenuCategoryName()->Text(), QStringLiteral("南->本館"));
    EXPECT_EQ(category->UnyoGroupID()->Number(), 2);
    EXPECT_EQ(category->UnyoProjectID()->Number(), 1);

    ASSERT_EQ(target.MenuList()->Count(), 2);
    const auto* records = at<TZXUserMenu>(*target.MenuList(), 0);
    EXPECT_EQ(records->MenuCategoryID()->Number(), category->MenuCategoryID()->Number());
    ASSERT_EQ(records->MenuItemList()->Count(), 2);
    // Program 100 is task 6 in 南's 本館; program 101 is task 5; the common task goes
    // to the last common project (group 2, project 3) as its task 9.
    EXPECT_EQ(taskOf(*at<TZXUserMenuItem>(*records->MenuItemList(), 0)), QStringLiteral("2/1/6"));
    const auto* folderItems = at<TZXUserMenuItem>(*records->MenuItemList(), 1)->SubMenuItemList();
    ASSERT_EQ(folderItems->Count(), 2);
    EXPECT_EQ(taskOf(*at<TZXUserMenuItem>(*folderItems, 0)), QStringLiteral("2/1/5"));
    EXPECT_EQ(taskOf(*at<TZXUserMenuItem>(*folderItems, 1)), QStringLiteral("2/3/9"));
}

// In text mode the menu set is the document's text: it adds as the file would, an
// empty text changes nothing and a text that is no user's is refused.
TEST_F(MenuSetFileTest, InTextModeTheMenuSetIsTheDocumentsText)
{
    sourceUser()->SaveMenuSetWithTaskKeys(path("set.zsu"), groups);
    TZXUser fromFile;
    ASSERT_TRUE(TZXUser::ReadUserFile(path("set.zsu"), fromFile));
    const QString text = fromFile.SaveToXMLText();

    const auto menusAdded = [&](const QString& ASource) {
        TZXUser target;
        target.SetTextMode(true);
        TZXUserMenuCategoryCtrl& categories = *target.UserMenuCategoryCtrl();
        static_cast<TZXUserMenuCategory*>(categories.MenuCategoryList()->ZXAdd())->MenuCategoryName()->SetText(
            QStringLiteral("（標準設定）"));
        const bool added = target.AddMenuSetFromXML(ASource, 2, groups, categories, 1);
        return std::pair{added, target.MenuList()->Count()};
    };
    EXPECT_EQ(menusAdded(text), (std::pair{true, 2}));
    EXPECT_EQ(menusAdded(QString()), (std::pair{false, 0}));
    host.messages().clear();
    EXPECT_EQ(menusAdded(QStringLiteral("<UserMenu ClassName=\"TZXUserMenu\"/>")), (std::pair{false, 0}));
    EXPECT_FALSE(host.messages().messages().empty());
    // A file's name is no document.
    EXPECT_EQ(menusAdded(path("set.zsu")).second, 0);
}

TEST_F(MenuSetFileTest, AUserWithCategoriesGetsANewOne)
{
    sourceUser()->SaveMenuSetWithTaskKeys(path("set.zsu"), groups);
    TZXUser target;
    TZXUserMenuCategoryCtrl& categories = *target.UserMenuCategoryCtrl();
    for (const char* name : {"施設", "在宅"})
        static_cast<TZXUserMenuCategory*>(categories.MenuCategoryList()->ZXAdd())->MenuCategoryName()->SetText(
            QString::fromUtf8(name));
    ASSERT_TRUE(target.AddMenuSetFromXML(path("set.zsu"), 1, groups, categories, 1));
    ASSERT_EQ(categories.MenuCategoryList()->Count(), 3);
    EXPECT_EQ(at<TZXUserMenuCategory>(*categories.MenuCategoryList(), 2)->MenuCategoryName()->Text(),
              QStringLiteral("北->本体"));
    EXPECT_EQ(at<TZXUserMenuCategory>(*categories.MenuCategoryList(), 0)->MenuCategoryName()->Text(),
              QStringLiteral("施設"));
}

TEST_F(MenuSetFileTest, TasksTheTargetLacksGoWithTheFoldersAndMenusTheyEmpty)
{
    // Program 101 disappears from 南's 本館: its task 5 is gone.
    auto* project = groups.FindUnyoProject(2, 1);
    project->UnyoGyomuList()->Delete(0);
    // And the common task's program is not in the common project either.
    groups.FindUnyoProject(2, 3)->UnyoGyomuList()->Delete(0);

    sourceUser()->SaveMenuSetWithTaskKeys(path("set.zsu"), groups);
    TZXUser target;
    TZXUserMenuCategoryCtrl& categories = *target.UserMenuCategoryCtrl();
    static_cast<TZXUserMenuCategory*>(categories.MenuCategoryList()->ZXAdd())->MenuCategoryName()->SetText(
        QStringLiteral("（標準設定）"));
    ASSERT_TRUE(target.AddMenuSetFromXML(path("set.zsu"), 2, groups, categories, 1));
    // "記録" keeps its first task; its folder lost both items and went; "日誌" held
    // only program 101 and went.
    ASSERT_EQ(target.MenuList()->Count(), 1);
    const auto* records = at<TZXUserMenu>(*target.MenuList(), 0);
    EXPECT_EQ(records->MenuName()->Text(), QStringLiteral("記録"));
    ASSERT_EQ(records->MenuItemList()->Count(), 1);
    EXPECT_EQ(taskOf(*at<TZXUserMenuItem>(*records->MenuItemList(), 0)), QStringLiteral("2/1/6"));
}

TEST_F(MenuSetFileTest, TopSettingsKeepOnlyCommonMyTopItemsAndMoveOntoTheCommonProject)
{
    TZXUser source;
    addTask(*source.HeaderMenuItemList(), QStringLiteral("連絡"), 1, 2, 1);
    addTask(*source.HeaderMenuItemList(), QStringLiteral("記録"), 1, 1, 1);
    source.SuddenChangeMenuItem()->UnyoGroupID()->SetNumber(1);
    source.SuddenChangeMenuItem()->UnyoProjectID()->SetNumber(2);
    source.SuddenChangeMenuItem()->UnyoGyomuID()->SetNumber(1);
    source.MyTopColCnt()->SetNumber(2);
    addTask(*source.MyTopMenuItemList(), QStringLiteral("連絡"), 1, 2, 1);
    addTask(*source.MyTopMenuItemList(), QStringLiteral("記録"), 1, 1, 1);
    source.SaveTopSettingsToFile(path("top.zsu"), groups);

    TZXUser target;
    ASSERT_TRUE(target.LoadTopSettingsFromFile(path("top.zsu"), groups));
    EXPECT_EQ(target.MyTopColCnt()->Number(), 2);
    ASSERT_EQ(target.MyTopMenuItemList()->Count(), 1);
    EXPECT_EQ(taskOf(*at<TZXUserMenuItem>(*target.MyTopMenuItemList(), 0)), QStringLiteral("2/3/1"));
    ASSERT_EQ(target.HeaderMenuItemList()->Count(), 2);
    EXPECT_EQ(taskOf(*at<TZXUserMenuItem>(*target.HeaderMenuItemList(), 1)), QStringLiteral("2/3/1"));
    EXPECT_EQ(taskOf(*target.SuddenChangeMenuItem()), QStringLiteral("2/3/1"));

    // Without a common project nothing is read.
    TZXUnyoGroupCtrl noCommon;
    TZXUser untouched;
    EXPECT_FALSE(untouched.LoadTopSettingsFromFile(path("top.zsu"), noCommon));
    EXPECT_EQ(untouched.HeaderMenuItemList()->Count(), 0);
}

TEST_F(MenuSetFileTest, UserPartsMapHeaderItemsAndCopyTheIdentity)
{
    TZXUser source;
    source.UserID()->SetNumber(170);
    source.UserName()->SetText(QStringLiteral("sato"));
    source.Password()->SetText(QStringLiteral("s3cret-pw"));
    source.DisplayName()->SetText(QStringLiteral("佐藤 一郎"));
    addTask(*source.HeaderMenuItemList(), QStringLiteral("記録"), 1, 1, 1);  // type 20, program 100
    addTask(*source.HeaderMenuItemList(), QStringLiteral("不明"), 7, 7, 7);  // no such project: not written
    addTask(*source.HeaderMenuItemList(), QStringLiteral("連絡"), 1, 2, 1);  // common, program 500
    source.SaveUserPartsToFile(path("parts.zsu"), groups, true, false, false, true, false);

    // A header item without a type in the file is copied as it is.
    {
        TZXUser withUntyped;
        TZXUser::ReadUserFile(path("parts.zsu"), withUntyped);
        addTask(*withUntyped.HeaderMenuItemList(), QStringLiteral("手書き"), 4, 4, 4);
        withUntyped.SaveToXML(path("parts2.zsu"));
    }
    // The password stays out of the file; the loading user keeps its own.
    QFile written(path("parts.zsu"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("s3cret-pw"));
    TZXUser target;
    target.Password()->SetText(QStringLiteral("own"));
    target.PasswordCheck()->SetText(QStringLiteral("own"));
    ASSERT_TRUE(target.LoadUserPartsFromFile(path("parts2.zsu"), groups, true, *target.UserMenuCategoryCtrl(), 1, 2,
                                             false, false, true, false));
    EXPECT_EQ(target.UserName()->Text(), QStringLiteral("sato"));
    EXPECT_EQ(target.Password()->Text(), QStringLiteral("own"));
    EXPECT_EQ(target.PasswordCheck()->Text(), QStringLiteral("own"));
    EXPECT_EQ(target.DisplayName()->Text(), QStringLiteral("佐藤 一郎"));
    QStringList header;
    for (int i = 0; i < target.HeaderMenuItemList()->Count(); ++i)
        header << taskOf(*at<TZXUserMenuItem>(*target.HeaderMenuItemList(), i));
    // 記録 → task of program 100 in 南/本館 (6); 連絡 → the first common project's
    // task of program 500; the untyped item unchanged.
    EXPECT_EQ(header, (QStringList{QStringLiteral("2/1/6"), QStringLiteral("1/2/1"), QStringLiteral("4/4/4")}));
}

// A MyTop item goes onto the target project only when it is of the project's type: an
// item without a type is of no project's, and a project the registry does not know has
// no type, so that nothing goes onto it but the common items.
TEST_F(MenuSetFileTest, UserPartsTakeNoUntypedMyTopItemOntoAnUnknownProject)
{
    {
        TZXUser file;
        auto* common = static_cast<TZXUserMyTopMenuItem*>(file.MyTopMenuItemList()->ZXAdd());
        common->MenuItemName()->SetText(QStringLiteral("連絡"));
        common->V_UnyoTypeID()->SetNumber(10);
        common->Col()->SetNumber(1);
        auto* untyped = static_cast<TZXUserMyTopMenuItem*>(file.MyTopMenuItemList()->ZXAdd());
        untyped->MenuItemName()->SetText(QStringLiteral("手書き"));
        untyped->UnyoGroupID()->SetNumber(4);
        untyped->UnyoProjectID()->SetNumber(4);
        untyped->UnyoGyomuID()->SetNumber(4);
        untyped->Col()->SetNumber(2);
        file.MyTopColCnt()->SetNumber(2);
        file.SaveToXML(path("mytop.zsu"));
    }
    for (const auto& [group, project] : {std::pair{9, 9}, std::pair{2, 1}}) {
        TZXUser target;
        ASSERT_TRUE(target.LoadUserPartsFromFile(path("mytop.zsu"), groups, false, *target.UserMenuCategoryCtrl(),
                                                 project, group, false, false, false, true));
        ASSERT_EQ(target.MyTopMenuItemList()->Count(), 1) << group << '/' << project;
        const auto* item = at<TZXUserMenuItem>(*target.MyTopMenuItemList(), 0);
        EXPECT_EQ(item->MenuItemName()->Text(), QStringLiteral("連絡"));
        // Onto the first common project.
        EXPECT_EQ(item->UnyoGroupID()->Number(), 1);
        EXPECT_EQ(item->UnyoProjectID()->Number(), 2);
    }
}

TEST_F(MenuSetFileTest, AFileOfAnotherKindIsRefusedAndChangesNothing)
{
    QFile file(path("other.zsu"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<Data ClassName=\"TZXUserGroup\"></Data>\n");
    file.close();
    auto user = sourceUser();
    TZXUserMenuCategoryCtrl& categories = *user->UserMenuCategoryCtrl();
    const int menus = user->MenuList()->Count();
    EXPECT_FALSE(user->AddMenuSetFromXML(path("other.zsu"), 2, groups, categories, 1));
    EXPECT_FALSE(user->LoadTopSettingsFromFile(path("other.zsu"), groups));
    EXPECT_EQ(user->MenuList()->Count(), menus);
    EXPECT_EQ(categories.MenuCategoryList()->Count(), 1);
    EXPECT_EQ(host.messages().messages().size(), 2u);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("メニュー設定ファイルとして読み込めませんでした。")));
    // A missing file is passed over without a word.
    EXPECT_FALSE(user->AddMenuSetFromXML(path("missing.zsu"), 2, groups, categories, 1));
    EXPECT_EQ(host.messages().messages().size(), 2u);
}

// A whole user read from a file brings its name, menus and settings, never who the user
// is, its password or what it may do.
TEST_F(MenuSetFileTest, AWholeUserFromAFileKeepsItsIdentityPasswordAndRights)
{
    TZXUser other;
    other.UserID()->SetNumber(10);
    other.UserGUID()->SetText(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000010}"));
    other.UserName()->SetText(QStringLiteral("admin"));
    other.Password()->SetText(QStringLiteral("himitsu123"));
    other.PasswordCheck()->SetText(QStringLiteral("himitsu123"));
    other.AccessGroup()->AccessGroupID()->SetNumber(1);
    other.AccountUnEnabled()->SetValue(false);
    other.BackUpCtrlKbn()->SetNumber(1);
    other.DisplayName()->SetText(QStringLiteral("管理 太郎"));
    other.NickName()->SetText(QStringLiteral("かんりしゃ"));
    addMenu(other, QStringLiteral("管理"), 1);
    other.SaveToXML(path("user.zsu"));

    TZXUser user;
    user.UserID()->SetNumber(120);
    user.UserGUID()->SetText(QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000120}"));
    user.UserName()->SetText(QStringLiteral("suzuki"));
    user.Password()->SetText(QStringLiteral("own"));
    user.PasswordCheck()->SetText(QStringLiteral("own"));
    user.StoredPassword()->SetText(QStringLiteral("$argon2id$stored-hash"));
    user.AccountUnEnabled()->SetValue(true);
    user.BackUpCtrlKbn()->SetNumber(3);
    user.DisplayName()->SetText(QStringLiteral("鈴木 一郎"));
    TZXUser read;
    ASSERT_TRUE(TZXUser::ReadUserFile(path("user.zsu"), read));
    EXPECT_TRUE(read.Password()->Text().isEmpty()) << "a user's file carries no password";
    EXPECT_EQ(read.UserName()->Text(), QStringLiteral("admin")) << "but it does carry the identity";
    user.AssignFromFile(read);

    EXPECT_EQ(user.DisplayName()->Text(), QStringLiteral("管理 太郎"));
    EXPECT_EQ(user.NickName()->Text(), QStringLiteral("かんりしゃ"));
    ASSERT_EQ(user.MenuList()->Count(), 1);
    EXPECT_EQ(user.UserID()->Number(), 120);
    EXPECT_EQ(user.UserGUID()->Text(), QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000120}"));
    EXPECT_EQ(user.UserName()->Text(), QStringLiteral("suzuki"));
    EXPECT_EQ(user.Password()->Text(), QStringLiteral("own"));
    EXPECT_EQ(user.PasswordCheck()->Text(), QStringLiteral("own"));
    EXPECT_EQ(user.StoredPassword()->Text(), QStringLiteral("$argon2id$stored-hash")) << "the stored hash stays";
    EXPECT_TRUE(user.AccessGroup()->AccessGroupID()->IsNull());
    EXPECT_TRUE(user.AccountUnEnabled()->Value());
    EXPECT_EQ(user.BackUpCtrlKbn()->Number(), 3);
}

// The settings the screens keep for a user stay that user's: a whole user read from a
// file never brings another user's settings, which the user's save would write as its
// own (it rewrites them when their last menu category is gone).
TEST_F(MenuSetFileTest, AWholeUserFromAFileKeepsItsOwnSettings)
{
    TZXUser other;
    other.DisplayName()->SetText(QStringLiteral("管理 太郎"));
    other.UserConfig()->LastUnyoGroupID()->SetNumber(7);
    other.UserConfig()->LastMenuCategoryID()->SetNumber(99);
    other.UserConfig()->KanriSyokuinList()->SetCommaText(u"61,62");
    other.SaveToXML(path("user.zsu"));

    TZXUser user;
    user.UserID()->SetNumber(120);
    user.UserConfig()->LastUnyoGroupID()->SetNumber(3);
    TZXUser read;
    ASSERT_TRUE(TZXUser::ReadUserFile(path("user.zsu"), read));
    ASSERT_EQ(read.UserConfig()->LastUnyoGroupID()->Number(), 7) << "the file carries them";
    user.AssignFromFile(read);
    EXPECT_EQ(user.DisplayName()->Text(), QStringLiteral("管理 太郎"));
    EXPECT_EQ(user.UserConfig()->LastUnyoGroupID()->Number(), 3);
    EXPECT_TRUE(user.UserConfig()->LastMenuCategoryID()->IsNull());
    EXPECT_EQ(user.UserConfig()->KanriSyokuinList()->Count(), 0);
}

// A menu-set file of 300,000 nested elements (about 2 MB) is refused with a message and
// changes nothing; it never brings the program down.
TEST_F(MenuSetFileTest, AFileNestedTooDeepIsRefusedAndChangesNothing)
{
    QFile file(path("deep.zsu"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<User ClassName=\"TZXUser\"><MenuList>");
    file.write(QByteArray("<a>").repeated(300000) + QByteArray("</a>").repeated(300000));
    file.write("</MenuList></User>\n");
    file.close();
    auto user = sourceUser();
    const int menus = user->MenuList()->Count();
    EXPECT_FALSE(user->LoadMenuSetFromFile(path("deep.zsu")));
    EXPECT_EQ(user->MenuList()->Count(), menus);
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("メニュー設定ファイルとして読み込めませんでした。")));
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("入れ子が深すぎます")));
}

} // namespace

namespace {

// No file a user is written to carries the password: neither a new one typed in the
// editor nor the stored hash, whatever parts the file holds.
TEST_F(MenuSetFileTest, NoUserFileCarriesThePasswordOrItsHash)
{
    TZXUser user;
    user.UserID()->SetNumber(170);
    user.UserName()->SetText(QStringLiteral("sato"));
    user.DisplayName()->SetText(QStringLiteral("佐藤 一郎"));
    user.StoredPassword()->SetText(os::hashPassword(QStringLiteral("stored-pw")));
    user.Password()->SetText(QStringLiteral("typed-new-pw"));
    user.PasswordCheck()->SetText(QStringLiteral("typed-new-pw"));
    addTask(*user.HeaderMenuItemList(), QStringLiteral("記録"), 1, 1, 1);

    user.SaveMenuSetToFile(path("menuset.zsu"));
    user.SaveMenuSetWithTaskKeys(path("taskkeys.zsu"), groups);
    user.SaveTopSettingsToFile(path("top.zsu"), groups);
    user.SaveUserTemplateToFile(path("admin.zsu"), groups);
    user.SaveUserPartsToFile(path("parts.zsu"), groups, true, true, true, true, true);
    user.SaveToXML(path("whole.zsu"));
    for (const char* name : {"menuset.zsu", "taskkeys.zsu", "top.zsu", "admin.zsu", "parts.zsu", "whole.zsu"}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray text = file.readAll();
        EXPECT_FALSE(text.contains("typed-new-pw")) << name;
        EXPECT_FALSE(text.contains("$argon2id$")) << name;
        EXPECT_FALSE(text.contains("<Password")) << name;
    }
    EXPECT_TRUE(QFile(path("admin.zsu")).size() > 0);
}

// A file without a menu holding a task of the target project's type has no category
// to add: none of its menus is added, not even one that names no category, and a
// project the registry does not know has no type to find.
TEST_F(MenuSetFileTest, AFileWithoutAMenuOfTheTargetsTypeAddsNoMenu)
{
    auto source = sourceUser();
    TZXUserMenu* loose = addMenu(*source, QStringLiteral("共通"), 1);
    loose->MenuCategoryID()->Clear();
    addTask(*loose->MenuItemList(), QStringLiteral("連絡"), 1, 2, 1);
    // A task of a project the registry does not know travels without a type.
    addTask(*at<TZXUserMenu>(*source->MenuList(), 0)->MenuItemList(), QStringLiteral("旧"), 7, 7, 7);
    source->SaveMenuSetWithTaskKeys(path("set.zsu"), groups);

    // 南's 共通 is of type 10: no menu of the file holds a direct item of that type.
    TZXUser target;
    target.UserID()->SetNumber(161);
    addMenu(target, QStringLiteral("既存"), 1);
    addTask(*at<TZXUserMenu>(*target.MenuList(), 0)->MenuItemList(), QStringLiteral("記録"), 2, 1, 6);
    TZXUserMenuCategoryCtrl& categories = *target.UserMenuCategoryCtrl();
    static_cast<TZXUserMenuCategory*>(categories.MenuCategoryList()->ZXAdd())->MenuCategoryName()->SetText(
        QStringLiteral("施設"));
    ASSERT_TRUE(target.AddMenuSetFromXML(path("set.zsu"), 2, groups, categories, 3));
    ASSERT_EQ(target.MenuList()->Count(), 1);
    EXPECT_EQ(at<TZXUserMenu>(*target.MenuList(), 0)->MenuName()->Text(), QStringLiteral("既存"));

    // Nor has a project the registry does not know: its type is none, not the type of
    // the items that travel without one.
    ASSERT_TRUE(target.AddMenuSetFromXML(path("set.zsu"), 9, groups, categories, 9));
    ASSERT_EQ(target.MenuList()->Count(), 1);
    EXPECT_EQ(at<TZXUserMenu>(*target.MenuList(), 0)->MenuName()->Text(), QStringLiteral("既存"));
}

} // namespace
