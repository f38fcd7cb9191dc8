// The user editor's menu-set files, driven as a person would, offscreen: the menus,
// header and MyTop items saved to files in the remembered folder or the module's folder
// and read back into other users and other projects; the start settings of new users
// and the administrator's template; the menu sets a new range's project type offers;
// files that cannot be read are refused and change nothing.

#include "UserSettingsFixture.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXMultiTree.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/os/PasswordHash.h"
#include "platform/rtl/ShiftJis.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using namespace ustest;

class MenuSetFileTest : public UserEditorTest {
protected:
    void SetUp() override
    {
        UserEditorTest::SetUp();
        // A second nursing home whose record task runs the same program as 特養さくら's.
        for (const char* sql : {
                 "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
                 "values (1, 3, '特養もみじ', 'もみじ', 1, 3)",
                 "insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
                 "values (1, 3, 5, '日々の記録', 1, 1)",
             })
            host.run(QString::fromUtf8(sql));
    }

    void TearDown() override
    {
        if (host.available())
            host.context().clMenu = nullptr;
        UserEditorTest::TearDown();
    }

    // The host's person is the system administrator.
    void signInAsAdministrator()
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(10);
        menu.SetUser(std::move(user));
        host.context().clMenu = &menu;
    }

    // "XMLから追加" with the project picked in the picker and, when given, the file in
    // the file dialog; a file dialog that opens without a file to give fails the test.
    void addFromFile(ui::Form& AEditor, const QString& AProject, const QString& AFile)
    {
        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("業務メニュー追加"));
            QTreeWidget& tree = treeOf(dialog, "trvUnyo");
            for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
                if ((*it)->childCount() > 0) {
                    EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
                }
            }
            if (AProject.isEmpty()) {
                click(dialog, "btnClose");
                return;
            }
            clickNode(tree, AProject);
            if (!AFile.isEmpty())
                chooseFile(AFile);
            click(dialog, "btnSave");
        });
        child<QPushButton>(AEditor, "lnkXMLAdd")->click();
        EXPECT_EQ(modal.pendingAnswers(), 0u) << "the project picker opened";
    }

    static TZXUser& userOf(ui::Form& AEditor) { return *zx::zx_cast<TZXUser>(dynamic_cast<TfrmZXBase&>(AEditor).ZXTarget); }

    // A business menu of the shown category with one item running the task.
    void addMenu(ui::Form& AEditor, const QString& AMenu, const QString& ATask)
    {
        auto* menus = child<TZXMultiTree>(AEditor, "trvUserMenu");
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtMenuName", AMenu);
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
        clickNode(*menus->Tree(), AMenu);
        modal.queueAction([&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), ATask);
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
    }

    // A header item running the task.
    void addHeaderItem(ui::Form& AEditor, const QString& ATask)
    {
        addRow(AEditor, "sdgHeaderMenu", [&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), ATask);
            click(dialog, "btnSave");
        });
    }

    // What a file dialog offers: its title, the folder it starts in and, when given,
    // the name it proposes.
    static void expectOffer(QFileDialog& ADialog, const QString& ATitle, const QString& AFolder,
                            const QString& AName = {})
    {
        EXPECT_EQ(ADialog.windowTitle(), ATitle);
        EXPECT_EQ(QDir(ADialog.directory()).absolutePath(), QDir(AFolder).absolutePath());
        if (!AName.isEmpty()) {
            EXPECT_EQ(QFileInfo(ADialog.selectedFiles().value(0)).fileName(), AName);
        }
    }

    // The dialog ends with the file it proposes.
    static void acceptOffer(QFileDialog& ADialog) { QMetaObject::invokeMethod(&ADialog, "accept"); }

    static QStringList treeNodes(ui::Form& AEditor) { return nodes(treeOf(AEditor, "trvUserMenu")); }

    TTessivaneAppEx menu;
};

// The administrator saves suzuki's menu part; a new user takes its menus onto another
// nursing home, where the item runs that home's task of the same program.
TEST_F(MenuSetFileTest, SavedMenuPartIsAddedOntoAnotherProjectOfAnotherUser)
{
    signInAsAdministrator();
    const QString file = folder.filePath(QStringLiteral("parts.zsu"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addMenu(editor, QStringLiteral("日常業務"), QStringLiteral("ケア記録"));
        auto* save = child<QPushButton>(editor, "btnSaveMenuParts");
        ASSERT_FALSE(save->isHidden()) << "shown to the system administrator";
        chooseFile(file);
        save->click();
        host.messages().queueAnswer(ui::MessageAnswer::No); // suzuki keeps no menus
    });
    ASSERT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("XMLDir"), QStringLiteral("SUMenu"), QString()),
              QFileInfo(file).absolutePath())
        << "the chosen folder is the next start";

    editUser(QString(), [&](ui::Form& editor) {
        type(editor, "edtUserName", QStringLiteral("tanaka"));
        type(editor, "edtDisplayName", QStringLiteral("田中 花子"));
        addFromFile(editor, QStringLiteral("特養もみじ"), file);
        EXPECT_EQ(comboText(editor, "cboMenuCategory"), QStringLiteral("さくら->もみじ"));
        EXPECT_EQ(nodes(*child<TZXMultiTree>(editor, "trvUserMenu")->Tree()),
                  (QStringList{QStringLiteral("業務メニュー"), QStringLiteral("  日常業務"), QStringLiteral("    ケア記録")}));
        const TZXUser& user = userOf(editor);
        ASSERT_EQ(user.MenuList()->Count(), 1);
        const auto* item = static_cast<const TZXUserMenuItem*>(
            static_cast<const TZXUserMenu*>(user.MenuList()->Items(0))->MenuItemList()->Items(0));
        EXPECT_EQ(item->UnyoProjectID()->Number(), 3);
        EXPECT_EQ(item->UnyoGyomuID()->Number(), 5);
        EXPECT_TRUE(dynamic_cast<TfrmZXBase&>(editor).ZXChanged());
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー where ユーザーID = %1").arg(newUserID)), 1);
}

// Without the administrator at the host the menu-part button stays hidden; the picker
// refuses a group, and cancelling it opens no file and changes nothing.
TEST_F(MenuSetFileTest, CancelledPickerChangesNothing)
{
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        EXPECT_TRUE(child<QPushButton>(editor, "btnSaveMenuParts")->isHidden());
        EXPECT_FALSE(child<QPushButton>(editor, "lnkXMLAdd")->isHidden());
        const int categories = child<TZXComboBoxEdit>(editor, "cboMenuCategory")->GetComboBox()->count();
        modal.queueAction([&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("さくら会"));
            click(dialog, "btnSave");
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("運用事業を選択してください"));
            click(dialog, "btnClose");
        });
        child<QPushButton>(editor, "lnkXMLAdd")->click();
        EXPECT_EQ(modal.pendingAnswers(), 0u);
        addFromFile(editor, QString(), QString());
        EXPECT_EQ(child<TZXComboBoxEdit>(editor, "cboMenuCategory")->GetComboBox()->count(), categories);
        EXPECT_EQ(userOf(editor).MenuList()->Count(), 0);
        EXPECT_FALSE(dynamic_cast<TfrmZXBase&>(editor).ZXChanged());
    });
}

TEST_F(MenuSetFileTest, MalformedFileIsRefusedAndChangesNothing)
{
    const QString file = folder.filePath(QStringLiteral("broken.zsu"));
    {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("<TZXUser><MenuList><Item>not closed");
    }
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        const int categories = child<TZXComboBoxEdit>(editor, "cboMenuCategory")->GetComboBox()->count();
        const int ownCategories = userOf(editor).UserMenuCategoryCtrl()->MenuCategoryList()->Count();
        addFromFile(editor, QStringLiteral("特養さくら"), file);
        EXPECT_TRUE(host.messages().lastMessage().text.startsWith(
            QStringLiteral("メニュー設定ファイルとして読み込めませんでした。")))
            << host.messages().lastMessage().text.toStdString();
        EXPECT_EQ(child<TZXComboBoxEdit>(editor, "cboMenuCategory")->GetComboBox()->count(), categories);
        EXPECT_EQ(userOf(editor).MenuList()->Count(), 0);
        EXPECT_EQ(userOf(editor).UserMenuCategoryCtrl()->MenuCategoryList()->Count(), ownCategories);
        EXPECT_FALSE(dynamic_cast<TfrmZXBase&>(editor).ZXChanged());
    });
}

// A whole user read from a file never turns the edited user into the file's user: its
// login, password, access group and login refusal stay its own.
TEST_F(MenuSetFileTest, AWholeUserReadFromAFileKeepsTheEditedUser)
{
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー権限 (アクセスグループID, ユーザーID) values (1, 120)"));
    const QString own = QStringLiteral("select ユーザー名 || '|' || ログイン拒否 from GROUPWARE.SUユーザー"
                                       " where ユーザーID = 120");
    const QString password = QStringLiteral("select パスワード from GROUPWARE.SUユーザー where ユーザーID = 120");
    const QString before = host.scalar(own);
    const QString plainBefore = host.scalar(password);
    ASSERT_EQ(before.count(QLatin1Char('|')), 1) << before.toStdString();
    ASSERT_FALSE(plainBefore.isEmpty());
    const QString file = folder.filePath(QStringLiteral("user.zsu"));
    {
        TZXUser other;
        other.UserID()->SetNumber(10);
        other.UserName()->SetText(QStringLiteral("suzuki2"));
        other.Password()->SetText(QStringLiteral("himitsu123"));
        other.PasswordCheck()->SetText(QStringLiteral("himitsu123"));
        other.AccountUnEnabled()->SetValue(false);
        other.DisplayName()->SetText(QStringLiteral("鈴木 一郎"));
        other.NickName()->SetText(QStringLiteral("かんりしゃ"));
        other.SaveToXML(file);
    }
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        chooseFile(file);
        child<QPushButton>(editor, "btnLoadUser")->click();
        EXPECT_EQ(child<TZXTextEdit>(editor, "edtNickName")->InnerText(), QStringLiteral("かんりしゃ"));
        EXPECT_EQ(userOf(editor).UserID()->Number(), 120);
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select ニックネーム from GROUPWARE.SUユーザー where ユーザーID = 120")),
              QStringLiteral("かんりしゃ"));
    EXPECT_EQ(host.scalar(QStringLiteral("select ユーザー名 from GROUPWARE.SUユーザー where ユーザーID = 10")),
              QStringLiteral("admin"));
    EXPECT_EQ(host.scalar(own), before);
    // The save keeps the user's own password (hashed now, as every save of a plain one does).
    EXPECT_TRUE(os::verifyPassword(host.scalar(password), plainBefore));
    EXPECT_FALSE(os::verifyPassword(host.scalar(password), QStringLiteral("himitsu123")));
    EXPECT_EQ(host.scalar(QStringLiteral("select アクセスグループID from GROUPWARE.SUユーザー権限 where ユーザーID = 120")),
              QStringLiteral("1"));
}

// The menu link saves the menus with their tasks' types and programs, in the folder
// remembered last, under a name after the shown category; the folder chosen is
// remembered for the next time. Read onto another nursing home, the file's item runs
// that home's task of the same program.
TEST_F(MenuSetFileTest, TheMenuLinkSavesTheMenusByTaskKeysInTheRememberedFolder)
{
    ZXR().ZXIniWrite(QStringLiteral("XMLDir"), QStringLiteral("SUMenu"), folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("other")));
    const QString file = folder.filePath(QStringLiteral("other/menus.zsu"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addMenu(editor, QStringLiteral("日常業務"), QStringLiteral("ケア記録"));
        answerFileDialog([&](QFileDialog& dialog) {
            expectOffer(dialog, QStringLiteral("XMLファイルに保存"), folder.path(), QStringLiteral("SUMenu（標準設定）.zsu"));
            dialog.selectFile(file);
            acceptOffer(dialog);
        });
        child<QPushButton>(editor, "lnkXMLSave")->click();
        host.messages().queueAnswer(ui::MessageAnswer::No); // suzuki keeps no menus
    });
    EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("XMLDir"), QStringLiteral("SUMenu"), QString()),
              folder.filePath(QStringLiteral("other")));

    TZXUnyoGroupCtrl groups;
    groups.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(groups.LoadFromDB());
    TZXUser reader;
    ASSERT_TRUE(reader.AddMenuSetFromXML(file, 1, groups, *reader.UserMenuCategoryCtrl(), 3));
    ASSERT_EQ(reader.MenuList()->Count(), 1);
    const auto* menu = static_cast<const TZXUserMenu*>(reader.MenuList()->Items(0));
    EXPECT_EQ(menu->MenuName()->Text(), QStringLiteral("日常業務"));
    ASSERT_EQ(menu->MenuItemList()->Count(), 1);
    const auto* item = static_cast<const TZXUserMenuItem*>(menu->MenuItemList()->Items(0));
    EXPECT_EQ(item->UnyoProjectID()->Number(), 3);
    EXPECT_EQ(item->UnyoGyomuID()->Number(), 5);
}

// The hidden panel's buttons save a user's menus, categories and header items in the
// module's folder under the person's name, and read such a file into another user.
TEST_F(MenuSetFileTest, AMenuSetSavedInTheModuleFolderIsReadIntoAnotherUser)
{
    runModuleFromFolder();
    const QString file = folder.filePath(QStringLiteral("SUMenu鈴木 一郎.zsu"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addMenu(editor, QStringLiteral("日常業務"), QStringLiteral("バイタル"));
        addHeaderItem(editor, QStringLiteral("ケア記録"));
        answerFileDialog([&](QFileDialog& dialog) {
            expectOffer(dialog, QStringLiteral("XMLファイルに保存"), folder.path(), QFileInfo(file).fileName());
            acceptOffer(dialog);
        });
        child<QPushButton>(editor, "btnSaveMenuSet")->click();
        host.messages().queueAnswer(ui::MessageAnswer::No);
    });
    ASSERT_GT(QFileInfo(file).size(), 0);

    editUser(QString(), [&](ui::Form& editor) {
        type(editor, "edtUserName", QStringLiteral("tanaka"));
        type(editor, "edtDisplayName", QStringLiteral("田中 花子"));
        answerFileDialog([&](QFileDialog& dialog) {
            expectOffer(dialog, QStringLiteral("XMLファイルから開く"), folder.path());
            dialog.selectFile(file);
            acceptOffer(dialog);
        });
        child<QPushButton>(editor, "btnLoadMenuSet")->click();
        EXPECT_EQ(treeNodes(editor), (QStringList{QStringLiteral("業務メニュー"), QStringLiteral("  日常業務"),
                                                  QStringLiteral("    バイタル")}));
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgHeaderMenu")),
                  QStringList{QStringLiteral("ケア記録|さくら会|特養さくら|ケア記録")});
        EXPECT_TRUE(dynamic_cast<TfrmZXBase&>(editor).ZXChanged());
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    // The menu, its item's task and the header item's task, as the file gave them.
    EXPECT_EQ(userScalar(QStringLiteral("select m.メニュー名 || ',' || i.運用業務ID || ',' || h.運用業務ID "
                                        "from GROUPWARE.SUメニュー m, GROUPWARE.SUメニュー項目 i, GROUPWARE.SUヘッダ項目 h "
                                        "where m.ユーザーID = %1 and i.ユーザーID = %1 and h.ユーザーID = %1")),
              QStringLiteral("日常業務,2,1"));
}

// "XMLに保存(Default)" writes the start settings of new users into the module's
// folder: the next new user starts with that header and MyTop column count.
TEST_F(MenuSetFileTest, TheStartSettingsSavedInTheModuleFolderStartTheNextNewUser)
{
    // The projects of operation type 10 are common to every office.
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, "
                            "運用種別ID, 順番) values (1, 9, '共通業務', '共通', 10, 9)"));
    runModuleFromFolder();
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        choose(editor, "cmbMyTopColCnt", QStringLiteral("3列"));
        addHeaderItem(editor, QStringLiteral("ケア記録"));
        answerFileDialog([&](QFileDialog& dialog) {
            expectOffer(dialog, QStringLiteral("XMLファイルに保存"), folder.path(), QStringLiteral("SUDefault.zsu"));
            acceptOffer(dialog);
        });
        child<QPushButton>(editor, "btnSaveDefault")->click();
        host.messages().queueAnswer(ui::MessageAnswer::No);
    });
    ASSERT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("SUDefault.zsu"))));
    editUser(QString(), [&](ui::Form& editor) {
        EXPECT_EQ(comboText(editor, "cmbMyTopColCnt"), QStringLiteral("3列"));
        const QStringList header = gridRows(*gridOf(editor, "sdgHeaderMenu"));
        ASSERT_EQ(header.size(), 1);
        EXPECT_TRUE(header.front().startsWith(QStringLiteral("ケア記録|さくら会|共通業務|"))) << header.front().toStdString();
        host.messages().queueAnswer(ui::MessageAnswer::No);
    });
}

// "XMLに保存(システム管理者)" writes the user's identity into the template file of the
// module's folder, but never the password.
TEST_F(MenuSetFileTest, TheAdministratorsTemplateCarriesTheIdentityButNeverThePassword)
{
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = 'himitsu123' where ユーザーID = 120"));
    runModuleFromFolder();
    const QString file = folder.filePath(QStringLiteral("SUAdmin.zsu"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        answerFileDialog([&](QFileDialog& dialog) {
            expectOffer(dialog, QStringLiteral("XMLファイルに保存"), folder.path(), QFileInfo(file).fileName());
            acceptOffer(dialog);
        });
        child<QPushButton>(editor, "btnSaveAdmin")->click();
    });
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("himitsu123"));
    TZXUser read;
    ASSERT_TRUE(TZXUser::ReadUserFile(file, read));
    EXPECT_EQ(read.UserName()->Text(), QStringLiteral("suzuki"));
    EXPECT_EQ(read.DisplayName()->Text(), QStringLiteral("鈴木 一郎"));
    EXPECT_TRUE(read.Password()->Text().isEmpty());
}

// A new range of a project whose operation type has a list of menu sets in the module's
// folder: the person picks one, its menus are added, and its header items replace the
// user's after a question.
class RangeMenuSetTest : public MenuSetFileTest {
protected:
    void SetUp() override
    {
        MenuSetFileTest::SetUp();
        runModuleFromFolder();
        // The night set: a menu with the vital-signs task and a header item with the
        // care record, carried by their type and program.
        TZXUnyoGroupCtrl groups;
        groups.LoadAllDetail()->SetValue(true);
        ASSERT_TRUE(groups.LoadFromDB());
        TZXUser night;
        auto* menu = static_cast<TZXUserMenu*>(night.MenuList()->ZXAdd());
        menu->MenuName()->SetText(QStringLiteral("夜勤業務"));
        menu->MenuCategoryID()->SetNumber(1);
        auto* item = static_cast<TZXUserMenuItem*>(menu->MenuItemList()->ZXAdd());
        setTask(*item, QStringLiteral("バイタル"), 2);
        setTask(*static_cast<TZXUserMenuItem*>(night.HeaderMenuItemList()->ZXAdd()), QStringLiteral("ケア記録"), 1);
        night.SaveUserPartsToFile(folder.filePath(QStringLiteral("SU1night.zsu")), groups, false, true, false, true,
                                  false);
        QFile list(folder.filePath(QStringLiteral("SU1.lst")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(rtl::toCp932(u"SU1day.zsu,日勤用\r\nSU1night.zsu,夜勤用\r\n").bytes);
    }

    static void setTask(TZXUserMenuItem& AItem, const QString& AName, int ATask)
    {
        AItem.MenuType()->SetNumber(mtTask);
        AItem.MenuItemName()->SetText(AName);
        AItem.UnyoGroupID()->SetNumber(1);
        AItem.UnyoProjectID()->SetNumber(1);
        AItem.UnyoGyomuID()->SetNumber(ATask);
    }

    // Adds a range of the project; the menu-set dialog, when it opens, is answered by
    // the action.
    void addRange(ui::Form& AEditor, const QString& AProject, const std::function<void(ui::Form&)>& AMenuSets)
    {
        addRow(AEditor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), AProject);
            if (AMenuSets)
                modal.queueAction(AMenuSets);
            click(dialog, "btnSave");
        });
    }
};

TEST_F(RangeMenuSetTest, TheChosenMenuSetIsAddedAndItsHeaderReplacesTheUsersAfterAYes)
{
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addHeaderItem(editor, QStringLiteral("バイタル"));
        addRange(editor, QStringLiteral("特養さくら"), [&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("業務メニューの登録"));
            auto* sets = child<QListWidget>(dialog, "lstMenuSet");
            ASSERT_EQ(sets->count(), 2);
            EXPECT_EQ(sets->item(0)->text(), QStringLiteral("日勤用"));
            EXPECT_EQ(sets->item(1)->text(), QStringLiteral("夜勤用"));
            host.messages().clear();
            click(dialog, "btnSave");
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("運用事業のタイプを選択してください"));
            sets->setCurrentRow(1);
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // Myﾄｯﾌﾟ・ﾍｯﾀﾞｰﾒﾆｭｰを上書きしますか？
            click(dialog, "btnSave");
        });
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("Myﾄｯﾌﾟ・ﾍｯﾀﾞｰﾒﾆｭｰを上書きしますか？"));
        EXPECT_EQ(treeNodes(editor), (QStringList{QStringLiteral("業務メニュー"), QStringLiteral("  夜勤業務"),
                                                  QStringLiteral("    バイタル")}));
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgHeaderMenu")),
                  QStringList{QStringLiteral("ケア記録|さくら会|特養さくら|ケア記録")});
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー where ユーザーID = 120")), 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select 運用業務ID from GROUPWARE.SUヘッダ項目 where ユーザーID = 120")),
              QStringLiteral("1"));
}

// The list names files of the module's folder: a name that leads out of it is not offered,
// and the person is told which.
TEST_F(RangeMenuSetTest, ListedNamesThatLeadOutOfTheFolderAreNotOffered)
{
    QFile list(folder.filePath(QStringLiteral("SU1.lst")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.write(rtl::toCp932(u"../outside.zsu,外\r\n/tmp/absolute.zsu,絶対\r\nSU1night.zsu,夜勤用\r\n").bytes);
    list.close();
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        host.messages().clear();
        addRange(editor, QStringLiteral("特養さくら"), [&](ui::Form& dialog) {
            auto* sets = child<QListWidget>(dialog, "lstMenuSet");
            ASSERT_EQ(sets->count(), 1);
            EXPECT_EQ(sets->item(0)->text(), QStringLiteral("夜勤用"));
            click(dialog, "btnClose");
        });
        ASSERT_FALSE(host.messages().messages().empty());
        const QString warning = host.messages().messages().front().text;
        EXPECT_TRUE(warning.contains(QStringLiteral("../outside.zsu")) && warning.contains(QStringLiteral("/tmp/absolute.zsu")))
            << warning.toStdString();
        host.messages().queueAnswer(ui::MessageAnswer::No);
    });
}

// A cancelled choice of menu set adds nothing, and a project type without list or
// menu-set file asks nothing at all.
TEST_F(RangeMenuSetTest, NothingIsAddedWhenTheChoiceIsCancelledOrTheTypeHasNoMenuSet)
{
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addRange(editor, QStringLiteral("特養さくら"), [&](ui::Form& dialog) { click(dialog, "btnClose"); });
        const std::size_t shown = modal.shownForms().size();
        host.messages().clear();
        addRange(editor, QStringLiteral("デイさくら"), {});
        EXPECT_EQ(modal.shownForms().size(), shown + 1) << "only the range dialog";
        EXPECT_TRUE(host.messages().messages().empty());
        EXPECT_EQ(treeNodes(editor), QStringList{QStringLiteral("業務メニュー")});
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")).size(), 2);
        host.messages().queueAnswer(ui::MessageAnswer::No);
    });
}

} // namespace
