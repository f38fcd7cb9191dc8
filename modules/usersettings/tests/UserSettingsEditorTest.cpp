// The user editor's pages and dialogs driven as a person would, offscreen: a new user
// is given a responsibility range, a business menu with an item, a header item, a MyTop
// item, a sudden-change task, a stamp picture, a group and a print colour, saved, and
// found as it was after the module was loaded anew; the dialogs refuse what is
// incomplete with their messages; the user's own settings hide what the administrator
// hid; the MyTop screens of the form table load and save the logged-in user.

#include "UserSettingsFixture.h"
#include "modules/usersettings/LabelEx.h"
#include "modules/usersettings/ZXMenuDialogs.h"
#include "modules/usersettings/ZXUserEditor.h"

#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXMultiTree.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "framework/forms/tests/LayoutCheck.h"

#include "platform/os/SharedLibrary.h"
#include "platform/zxcommon/ZXcommon.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <optional>

namespace {

using namespace ustest;

// What the editor reads and writes, on each engine.
using UserEditorOnEnginesTest = OnEngines<UserEditorTest>;

// The editor is run twice with SQL checks between the runs. The first run and the SQL show what is
// written, the second what is read back, so a field that is saved but not loaded fails in the
// second half alone. The setting tells which kind of fault to look for.
TEST_P(UserEditorOnEnginesTest, EverythingGivenToANewUserIsThereAfterReopening)
{
    // The stamp has to be a real JPEG: the editor reads it from disk, the stored 画像形式 is expected
    // to be 2 for it, and its folder is compared with the remembered one after the save.
    const QString stamp = folder.filePath(QStringLiteral("stamp.jpg"));
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(stamp, "JPG"));

    // An empty login name opens the editor for a new user; a name such as tanaka, used further
    // down, opens the one already stored.
    editUser(QString(), [&](ui::Form& editor) {
        type(editor, "edtUserName", QStringLiteral("tanaka"));
        type(editor, "edtDisplayName", QStringLiteral("田中 花子"));

        // A range of the nursing home: every room group starts checked.
        addRow(editor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("担当範囲の設定"));
            // Clicking the project fills the room group list. 特養さくら has two groups, 東棟 and 西棟, and
            // the count of 2 without a further click shows that both start checked.
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("特養さくら"));
            EXPECT_EQ(child<TZXClbEdit>(dialog, "clbRoomGroup")->GetCheckedCount(), 2);
            click(dialog, "btnSave");
        });
        // One string stands for one grid row, its cells parted by "|". The two room groups share a
        // cell with a line break between them, and the empty text after the last bar is the roles
        // cell.
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|特養さくら|東棟\n西棟|")});

        // A business menu of the default category with one task item.
        auto* menus = child<TZXMultiTree>(editor, "trvUserMenu");
        // The action is queued before the click because the click opens a modal dialog and does
        // not come back until that dialog is closed. Queued afterwards, it would have no dialog to
        // work on.
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtMenuName", QStringLiteral("日常業務"));
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
        // The selected node decides what the tree's New button makes. Before this click it opened
        // the menu dialog with edtMenuName; with 日常業務 selected the same button opens the item
        // dialog with edtMenuItemName.
        clickNode(*menus->Tree(), QStringLiteral("日常業務"));
        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_EQ(child<QLabel>(dialog, "lblMenuName")->text(), QStringLiteral("メニュー名:日常業務"));
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("バイタル"));
            // The chosen task names the item.
            EXPECT_EQ(child<TZXTextEdit>(dialog, "edtMenuItemName")->InnerText(), QStringLiteral("バイタル"));
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();

        addRow(editor, "sdgHeaderMenu", [&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("ケア記録"));
            click(dialog, "btnSave");
        });
        // The column count comes before the MyTop item, because the item dialog offers columns
        // according to the user's count. The new count is not saved yet, so the dialog must take
        // it from the user being edited and not from the database.
        choose(editor, "cmbMyTopColCnt", QStringLiteral("2列"));
        addRow(editor, "sdgMyTopMenuItemList", [&](ui::Form& dialog) {
            choose(dialog, "cmbCol", QStringLiteral("2列目"));
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("バイタル"));
            click(dialog, "btnSave");
        });
        // The sudden-change entry is a single task, not a named menu item, so the same item dialog
        // opens with its name field hidden and choosing the task is enough.
        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_FALSE(child<TZXTextEdit>(dialog, "edtMenuItemName")->isVisibleTo(&dialog));
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("ケア記録"));
            click(dialog, "btnSave");
        });
        click(editor, "btnSuddenChangeSel");

        // The picture to be picked is set beforehand, since the double click on the stamp asks for
        // the file while it is still being handled.
        chooseFile(stamp);
        doubleClick(*child<QLabel>(editor, "imgStamp"));

        // The group page is not shown; its grid still takes a group.
        addRow(editor, "sdgUserGroupList", [&](ui::Form& dialog) {
            auto* groups = gridOf(dialog, "sdgUserGroupList");
            EXPECT_EQ(gridRows(*groups), (QStringList{QStringLiteral("看護部"), QStringLiteral("介護部")}));
            // Row 0 is the title row, so row 1 is the first group, 看護部. The double click both
            // chooses it and ends the dialog, which is why no save button is pressed here; the
            // group is later found as グループID 1.
            groups->Grid().SetRow(1);
            groups->CellDblClick(0, 1);
        });
        choose(editor, "cmbColorMode", QStringLiteral("モノクロ（128階調）"));
        // The pages are turned for the pictures alone: index 1 holds the ranges and index 2 the
        // menus. The fields above were filled without their page being in front.
        child<QTabWidget>(editor, "pgcMain")->setCurrentIndex(1);
        saveShot(editor, QStringLiteral("usereditor-ranges.png"));
        child<QTabWidget>(editor, "pgcMain")->setCurrentIndex(2);
        saveShot(editor, QStringLiteral("usereditor-menus.png"));

        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });

    // The ID is asserted, not merely expected, because the checks that follow put newUserID into
    // their %1. With another ID they would all look at the wrong user and fail for a misleading
    // reason.
    ASSERT_EQ(host.scalar(QStringLiteral("select ユーザーID from GROUPWARE.SUユーザー where ユーザー名 = 'tanaka'")),
              QString::number(newUserID));
    // The checked room groups are kept in one column as a comma list: 東棟 and 西棟 become "1,2", not
    // two rows.
    EXPECT_EQ(userScalar(QStringLiteral("select 居室グループIDS from GROUPWARE.SU担当範囲 where ユーザーID = %1")),
              QStringLiteral("1,2"));
    EXPECT_EQ(userScalar(QStringLiteral("select メニュー名 from GROUPWARE.SUメニュー where ユーザーID = %1")),
              QStringLiteral("日常業務"));
    // The stored value is the task's ID, not its name. バイタル is task 2 and ケア記録 is task 1 of 特養さくら,
    // so the menu item gives 2 here and the header item gives 1 below.
    EXPECT_EQ(userScalar(QStringLiteral("select 運用業務ID from GROUPWARE.SUメニュー項目 where ユーザーID = %1")),
              QStringLiteral("2"));
    EXPECT_EQ(userScalar(QStringLiteral("select 運用業務ID from GROUPWARE.SUヘッダ項目 where ユーザーID = %1")),
              QStringLiteral("1"));
    EXPECT_EQ(userScalar(QStringLiteral("select 列番号 from GROUPWARE.SUマイトップ項目 where ユーザーID = %1")),
              QStringLiteral("2"));
    // Three settings of the user row are read in one go: 2 from 2列, 1 from the sudden-change task
    // ケア記録, and 128 from the colour mode モノクロ（128階調）.
    EXPECT_EQ(userScalar(QStringLiteral("select マイトップ列数 || ',' || 急変運用業務ID || ',' || 印刷色区分 "
                                        "from GROUPWARE.SUユーザー where ユーザーID = %1")),
              QStringLiteral("2,1,128"));
    EXPECT_EQ(userScalar(QStringLiteral("select グループID from GROUPWARE.SU所属グループ where ユーザーID = %1")),
              QStringLiteral("1"));
    EXPECT_EQ(userScalar(QStringLiteral("select 画像形式 from GROUPWARE.SUユーザー確認印 where ユーザーID = %1")),
              QStringLiteral("2"));
    QString stampFolder;
    zxcommon::fIniInfoget(QStringLiteral("Image"), QStringLiteral("UserStamp"), stampFolder);
    EXPECT_EQ(stampFolder, folder.path()) << "the next picture is looked for where this one was";

    // The module loaded anew shows everything as it was given.
    editUser(QStringLiteral("tanaka"), [&](ui::Form& editor) {
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|特養さくら|東棟\n西棟|")});
        // The tree is compared as text with two blanks for each level: the root has none, the menu
        // two and its item four. An item hung directly under the root would therefore fail,
        // although its name is right.
        EXPECT_EQ(nodes(treeOf(editor, "trvUserMenu")),
                  (QStringList{QStringLiteral("業務メニュー"), QStringLiteral("  日常業務"), QStringLiteral("    バイタル")}));
        // The cells are the item's name, group, project and task. Name and task agree because no
        // name was typed and the dialog took it from the chosen task. The MyTop rows below carry
        // the column number as a fifth cell.
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgHeaderMenu")),
                  QStringList{QStringLiteral("ケア記録|さくら会|特養さくら|ケア記録")});
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgMyTopMenuItemList")),
                  QStringList{QStringLiteral("バイタル|さくら会|特養さくら|バイタル|2")});
        EXPECT_EQ(comboText(editor, "cmbMyTopColCnt"), QStringLiteral("2列"));
        // The database holds three IDs for this entry; the label shows that all three were turned
        // back into names, from the group down to the task.
        EXPECT_EQ(child<QLabel>(editor, "lblSuddenChange")->text(), QStringLiteral("さくら会 -> 特養さくら -> ケア記録"));
        EXPECT_FALSE(child<QLabel>(editor, "imgStamp")->pixmap().isNull());
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgUserGroupList")), QStringList{QStringLiteral("看護部")});
        EXPECT_EQ(comboText(editor, "cmbColorMode"), QStringLiteral("モノクロ（128階調）"));

        // The stamp's menu clears the picture; the user is then saved without one.
        auto* stampMenu = child<QMenu>(editor, "pmnStamp");
        const QList<QAction*> actions = stampMenu->actions();
        // The action is looked up by its text, so the order of the menu does not matter. The
        // assertion after the search is needed because triggering the end iterator would be
        // undefined behaviour if クリア were gone.
        const auto clear = std::find_if(actions.begin(), actions.end(),
                                        [](const QAction* action) { return action->text() == QStringLiteral("クリア"); });
        ASSERT_NE(clear, actions.end());
        (*clear)->trigger();
        EXPECT_TRUE(child<QLabel>(editor, "imgStamp")->pixmap().isNull());
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    // A cleared stamp removes the user's row from the stamp table: the count is 0, not 1 with an
    // empty picture. The label was already empty before the save, so this checks the database side
    // on its own.
    EXPECT_EQ(userScalar(QStringLiteral("select count(*) from GROUPWARE.SUユーザー確認印 where ユーザーID = %1")),
              QStringLiteral("0"));
}

// The same button is pressed twice with opposite answers. The label after No must equal the label
// before it, which shows that the entry is not emptied first and asked about later.
TEST_F(UserEditorTest, TheSuddenChangeItemIsClearedOnlyAfterAYes)
{
    // The IDs name group 1, project 1 and task 2, which the label has to show as さくら会 -> 特養さくら ->
    // バイタル. The entry is written by SQL so that clearing is tested apart from choosing.
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set 急変運用グループID = 1, 急変運用事業ID = 1, "
                            "急変運用業務ID = 2 where ユーザーID = 120"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        auto* label = child<QLabel>(editor, "lblSuddenChange");
        EXPECT_EQ(label->text(), QStringLiteral("さくら会 -> 特養さくら -> バイタル"));
        host.messages().queueAnswer(ui::MessageAnswer::No);
        click(editor, "btnSuddenChangeClear");
        EXPECT_EQ(label->text(), QStringLiteral("さくら会 -> 特養さくら -> バイタル"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        click(editor, "btnSuddenChangeClear");
        EXPECT_EQ(label->text(), QStringLiteral("（使用しない）"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    // In Qt a null QString equals an empty one, so this comparison accepts an empty column
    // whichever of the two the query helper hands back. A task ID left behind, such as 2, would
    // fail.
    EXPECT_EQ(host.scalar(QStringLiteral("select 急変運用業務ID from GROUPWARE.SUユーザー where ユーザーID = 120")), QString());
}

// The range dialog offers the roles of the chosen project, only when it has some; the
// range grid names the roles the range holds.
TEST_F(UserEditorTest, RangeRolesAreOfferedPerProjectAndShownByName)
{
    // Both roles belong to group 1 and project 1, that is 特養さくら. デイさくら is project 2 and so stays
    // without roles, which gives the dialog one project of either kind. The texts are UTF-8
    // literals and are converted before they are run.
    for (const char* sql : {"insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 順番) values (1, 1, 1, '日勤', 1)",
                            "insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 順番) values (1, 1, 2, '夜勤', 2)"})
        host.run(QString::fromUtf8(sql));
    const auto roleTexts = [](TZXClbEdit& AList) {
        QStringList texts;
        for (int i = 0; i < AList.GetCheckListBox()->count(); ++i)
            texts << AList.GetCheckListBox()->item(i)->text();
        return texts;
    };
    editUser(QString(), [&](ui::Form& editor) {
        type(editor, "edtUserName", QStringLiteral("tanaka"));
        type(editor, "edtDisplayName", QStringLiteral("田中 花子"));
        addRow(editor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            auto* roles = child<TZXClbEdit>(dialog, "clbRole");
            // The project without roles is clicked first, so that the following click has to
            // switch the list on and fill it. This shows that the list follows the selected node
            // and is not set once when the dialog opens.
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("デイさくら"));
            EXPECT_FALSE(roles->ZXEnabled()) << "a project without roles";
            EXPECT_EQ(roles->GetCheckListBox()->count(), 0);
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("特養さくら"));
            EXPECT_TRUE(roles->ZXEnabled());
            EXPECT_EQ(roleTexts(*roles), (QStringList{QStringLiteral("日勤"), QStringLiteral("夜勤")}));
            // Index 1 is 夜勤, role 2. Unlike the room groups, the roles start unchecked: 日勤 is not
            // touched here, and yet the range row below names 夜勤 alone.
            roles->GetCheckListBox()->item(1)->setCheckState(Qt::Checked);
            click(dialog, "btnSave");
        });
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|特養さくら|東棟\n西棟|夜勤")});
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    EXPECT_EQ(userScalar(QStringLiteral("select 役割ID from GROUPWARE.SU役割 where ユーザーID = %1")), QStringLiteral("2"));

    // Reopened, the range's role is checked; a role gone from the installation is not named.
    host.run(QStringLiteral("insert into GROUPWARE.SU役割 (ユーザーID, 運用グループID, 運用事業ID, 役割ID, 順番) "
                            "values (%1, 1, 1, 9, 2)")
                 .arg(newUserID));
    // Role 9 was added to the user but is not among the installation's roles. The range row must
    // read as before, without a blank name or an extra line break for the role that has no name.
    editUser(QStringLiteral("tanaka"), [&](ui::Form& editor) {
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|特養さくら|東棟\n西棟|夜勤")});
        auto* grid = gridOf(editor, "sdgTantoRangeList");
        modal.queueAction([&](ui::Form& dialog) {
            auto* roles = child<TZXClbEdit>(dialog, "clbRole");
            // The indexes follow the list's order, so 0 is 日勤 and 1 is 夜勤. Checking both shows
            // that the stored role was matched to its own entry and that the list was not checked
            // as a whole.
            EXPECT_FALSE(roles->Checked(0));
            EXPECT_TRUE(roles->Checked(1));
            click(dialog, "btnClose");
        });
        grid->Grid().SetRow(1);
        grid->CellDblClick(0, 1);
        // The expectations on the roles stand inside the queued action. If the double click opened
        // nothing they would not run and the test would pass without having looked, so the used-up
        // queue is checked too.
        EXPECT_EQ(modal.pendingAnswers(), 0u) << "the range dialog opened";
    });
}

// The category label opens the category list: a category added there with a range's
// project and a category deleted there (with its menus) reach the user only when the
// list is confirmed.
TEST_F(UserEditorTest, CategoriesAreEditedFromTheCategoryLabel)
{
    // Reads the choices of the editor's own category box, not of the list dialog. Comparing it
    // after the dialog has closed tells whether the edits reached the user.
    const auto categoryItems = [](ui::Form& AForm) {
        QStringList items;
        QComboBox* combo = child<TZXComboBoxEdit>(AForm, "cboMenuCategory")->GetComboBox();
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    };
    editUser(QString(), [&](ui::Form& editor) {
        type(editor, "edtUserName", QStringLiteral("tanaka"));
        type(editor, "edtDisplayName", QStringLiteral("田中 花子"));
        // The range is added first because the category dialog offers the projects of the user's
        // ranges. Without it the project box below would hold just its empty entry.
        addRow(editor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("特養さくら"));
            click(dialog, "btnSave");
        });
        // This menu goes under （標準設定）, the category a new user starts with. It is there to be
        // lost: deleting that category further down has to take the menu along, and the two nodes
        // counted here must shrink to one.
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtMenuName", QStringLiteral("日常業務"));
            click(dialog, "btnSave");
        });
        child<TZXMultiTree>(editor, "trvUserMenu")->Button(tbNew)->click();
        ASSERT_EQ(nodes(treeOf(editor, "trvUserMenu")).size(), 2);

        // Cancelled, nothing changes.
        modal.queueAction([&](ui::Form& dialog) {
            // Two dialogs are stacked here. Saving the inner one hands 破棄 to the list, and closing
            // the list drops it again, so a saved row counts for nothing until the list itself is
            // confirmed.
            addRow(dialog, "sdgMenuCategoryList", [&](ui::Form& row) {
                type(row, "edtMenuCategoryName", QStringLiteral("破棄"));
                click(row, "btnSave");
            });
            click(dialog, "btnClose");
        });
        clickCaption(editor, "cboMenuCategory");
        EXPECT_EQ(categoryItems(editor), QStringList{QStringLiteral("（標準設定）")});

        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("メニュー分類"));
            auto* grid = gridOf(dialog, "sdgMenuCategoryList");
            EXPECT_EQ(gridRows(*grid), QStringList{QStringLiteral("（標準設定）|")});
            addRow(dialog, "sdgMenuCategoryList", [&](ui::Form& row) {
                EXPECT_EQ(row.caption(), QStringLiteral("メニュー分類の設定"));
                auto* projects = child<QComboBox>(row, "cmbUnyoProject");
                // The two entries are an empty one for "no project" and the project of the single
                // range. The index is therefore 0 for a new category, and 1 chooses さくら->特養.
                EXPECT_EQ(projects->count(), 2);
                EXPECT_EQ(projects->itemText(0), QString()) << "no project";
                EXPECT_EQ(projects->itemText(1), QStringLiteral("さくら->特養"));
                EXPECT_EQ(projects->currentIndex(), 0);
                projects->setCurrentIndex(1);
                // Saving without a name must leave the dialog open. The project chosen before the
                // refusal is not chosen again, so the さくら->特養 in the row below also shows that the
                // refused save kept it.
                click(row, "btnSave");  // no name
                EXPECT_TRUE(row.isVisible());
                type(row, "edtMenuCategoryName", QStringLiteral("夜勤用"));
                click(row, "btnSave");
            });
            EXPECT_EQ(gridRows(*grid),
                      (QStringList{QStringLiteral("（標準設定）|"), QStringLiteral("夜勤用|さくら->特養")}));
            // Row 1 is （標準設定）, since the new category was put after it. The delete button asks
            // first, so the Yes has to be queued before the click; the message text is then
            // checked to prove that the question was put.
            grid->Grid().SetRow(1);
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // 削除しますか？
            grid->Button(mbDel)->click();
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除しますか？"));
            EXPECT_EQ(gridRows(*grid), QStringList{QStringLiteral("夜勤用|さくら->特養")});
            click(dialog, "btnSave");
        });
        clickCaption(editor, "cboMenuCategory");
        EXPECT_EQ(categoryItems(editor), QStringList{QStringLiteral("夜勤用")});
        EXPECT_EQ(nodes(treeOf(editor, "trvUserMenu")), QStringList{QStringLiteral("業務メニュー")})
            << "the deleted category's menu went with it";

        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    // The project chosen as index 1 is stored as its two IDs, group 1 and project 1. The category
    // deleted in the list must not come up here.
    EXPECT_EQ(userScalar(QStringLiteral("select メニュー分類名 || ',' || 運用グループID || ',' || 運用事業ID "
                                        "from GROUPWARE.SUメニュー分類 where ユーザーID = %1")),
              QStringLiteral("夜勤用,1,1"));
    EXPECT_EQ(userScalar(QStringLiteral("select count(*) from GROUPWARE.SUメニュー where ユーザーID = %1")),
              QStringLiteral("0"));
}

// A category whose project is no longer among the user's ranges shows no project, and
// confirming its dialog leaves it without one.
TEST_F(UserEditorTest, ACategoryOutsideTheRangesLosesItsProjectWhenConfirmed)
{
    // User 120 has no range for project 2, so the category points to a project that its dialog
    // cannot offer. The row is inserted directly because the dialog itself would not let such a
    // project be chosen.
    host.run(QStringLiteral("insert into GROUPWARE.SUメニュー分類 (ユーザーID, メニュー分類ID, メニュー分類名, "
                            "運用グループID, 運用事業ID, 順番) values (120, 1, 'デイ用', 1, 2, 1)"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        modal.queueAction([&](ui::Form& dialog) {
            auto* grid = gridOf(dialog, "sdgMenuCategoryList");
            // The list still names the project, さくら->デイ, although it lies outside the ranges:
            // names shown in the list do not depend on what the dialog may offer.
            EXPECT_EQ(gridRows(*grid), QStringList{QStringLiteral("デイ用|さくら->デイ")});
            // This action is queued from inside another one. The list dialog is open and its
            // update button, pressed below, opens the row dialog on top of it; there, entry 0 is
            // the one for "no project".
            modal.queueAction([&](ui::Form& row) {
                EXPECT_EQ(child<QComboBox>(row, "cmbUnyoProject")->currentIndex(), 0);
                click(row, "btnSave");
            });
            grid->Grid().SetRow(1);
            grid->Button(mbUpd)->click();
            EXPECT_EQ(gridRows(*grid), QStringList{QStringLiteral("デイ用|")});
            click(dialog, "btnSave");
        });
        clickCaption(editor, "cboMenuCategory");
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    // A category without a project is stored as null, not as 0, so the condition asks for null.
    // The count of 1 also shows that the category was kept and lost nothing but its project.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.SUメニュー分類 where ユーザーID = 120 "
                                         "and 運用事業ID is null")),
              QStringLiteral("1"));
}

// The era printed in consent fields is required: a stored era the installation no
// longer lists must be chosen again before the user is saved.
TEST_F(UserEditorTest, AnEraNoLongerListedIsRefusedUntilOneIsChosen)
{
    // 慶応 is not among the choices of the era box, so the box has nothing to show for it. The
    // refusal has to come from this stored value alone, as the test does not touch the box before
    // the first save.
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set 同意欄元号印字 = '慶応' where ユーザーID = 120"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        // The nickname is typed before the refused save and read from the database at the end,
        // which shows that the refusal keeps what was entered.
        type(editor, "edtNickName", QStringLiteral("すずちゃん"));
        // The messages are cleared so that the last one surely comes from this save. No answer is
        // queued either: the refusal has to come before the question whether to save.
        host.messages().clear();
        click(editor, "btnSave");
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'元号固定印字内容' の選択は必須です。"));
        choose(editor, "cmbPrintDouiGengo", QStringLiteral("元号を印字しない"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    // "Print no era" is a value of its own, two full-width blanks, and not an empty column. The
    // expected text therefore starts with those two blanks before the comma.
    EXPECT_EQ(host.scalar(QStringLiteral("select 同意欄元号印字 || ',' || ニックネーム from GROUPWARE.SUユーザー "
                                         "where ユーザーID = 120")),
              QStringLiteral("　　,すずちゃん"));
}

// One refusal of the range dialog: the node to click, whether the room groups are unchecked first,
// and the message that must follow. The name becomes part of the test's name, where GoogleTest
// accepts letters, digits and underscores and wants no name twice.
struct RangeRefusal {
    const char* name;
    const char* node;
    bool uncheckRooms;
    const char* message;
};

// Each row breaks one condition: さくら会 is the group above the projects, 特養さくら is a free project but
// loses its room groups, and デイさくら is the project the test has already given to the user.
const RangeRefusal kRangeRefusals[] = {
    {"AGroupIsNoProject", "さくら会", false, "運用事業を選択してください"},
    {"NoRoomGroupChecked", "特養さくら", true, "居室グループを選択してください"},
    {"TheProjectIsTakenAlready", "デイさくら", false, "選択された運用事業はすでに登録済みです"},
};

class RangeRefusalTest : public UserEditorTest, public ::testing::WithParamInterface<RangeRefusal> {};

TEST_P(RangeRefusalTest, KeepsTheDialogOpenAndAddsNothing)
{
    const RangeRefusal& refusal = GetParam();
    // Project 2 is given to the user in every case, not just the one about duplicates. All cases
    // can then expect the same single row at the end, and a row added by mistake shows up beside
    // it.
    host.run(QStringLiteral("insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID, 順番) "
                            "values (120, 1, 1, 2, 1)"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addRow(editor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), QString::fromUtf8(refusal.node));
            // The room groups start checked when a project is chosen, so this case has to uncheck
            // them after the node is clicked; before the click there would be nothing to uncheck.
            if (refusal.uncheckRooms)
                child<TZXClbEdit>(dialog, "clbRoomGroup")->ClearAllButton()->click();
            host.messages().clear();
            click(dialog, "btnSave");
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(refusal.message));
            // The dialog must still be open after the refusal, so that the person can correct the
            // choice. It is then left by its close button, which must not add the range either.
            EXPECT_TRUE(dialog.isVisible());
            click(dialog, "btnClose");
        });
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|デイさくら||")});
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SU担当範囲 where ユーザーID = 120")), 1);
}

// The generator replaces the running number by the row's name, so that a failure is listed as
// NoRoomGroupChecked, for instance, and not as Cases/1.
INSTANTIATE_TEST_SUITE_P(Cases, RangeRefusalTest, ::testing::ValuesIn(kRangeRefusals),
                         [](const ::testing::TestParamInfo<RangeRefusal>& info) { return std::string(info.param.name); });

TEST_F(UserEditorTest, AnItemWithoutATaskIsRefusedAndAFolderNeedsNone)
{
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addRow(editor, "sdgHeaderMenu", [&](ui::Form& dialog) {
            // A name is typed so that the missing task is the sole reason for the refusal. The
            // name is otherwise filled from the chosen task, as the new user's menu item showed.
            type(dialog, "edtMenuItemName", QStringLiteral("何か"));
            click(dialog, "btnSave");
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("運用業務を選択してください"));
            click(dialog, "btnClose");
        });
        EXPECT_TRUE(gridRows(*gridOf(editor, "sdgHeaderMenu")).isEmpty());

        auto* menus = child<TZXMultiTree>(editor, "trvUserMenu");
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtMenuName", QStringLiteral("記録"));
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
        clickNode(*menus->Tree(), QStringLiteral("記録"));
        modal.queueAction([&](ui::Form& dialog) {
            // The two kinds are found by their type, in the order they were created: 0 is the task
            // and 1 the folder. The size is asserted first because the index below would otherwise
            // run past the list if a button were missing.
            const QList<QRadioButton*> kinds = dialog.findChildren<QRadioButton*>();
            ASSERT_EQ(kinds.size(), 2);
            kinds[1]->click(); // フォルダ
            EXPECT_EQ(child<TZXTextEdit>(dialog, "edtMenuItemName")->ZXCaption(), QStringLiteral("フォルダ名"));
            // For a folder the task tree is switched off and the caption changes to フォルダ名. The
            // save below goes through with a name alone, whereas the header item above was refused
            // for having no task.
            EXPECT_FALSE(child<TZXMultiTree>(dialog, "trvUnyo")->ZXEnabled());
            type(dialog, "edtMenuItemName", QStringLiteral("夜勤"));
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
        EXPECT_EQ(nodes(*menus->Tree()),
                  (QStringList{QStringLiteral("業務メニュー"), QStringLiteral("  記録"), QStringLiteral("    夜勤")}));
        host.messages().queueAnswer(ui::MessageAnswer::No); // the changes are thrown away
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー where ユーザーID = 120")), 0);
}

TEST_F(UserEditorTest, OwnSettingsHideWhatTheAdministratorHid)
{
    // The only flag changed here is the one for the ranges, with the value '2'. The stamp and
    // administrator pages are expected to be hidden as well, without this test setting anything
    // for them.
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set 担当範囲非表示 = '2' where ユーザーID = 120"));
    runForm(
        1,
        [&](ui::Form& editor) {
            auto* pages = child<QTabWidget>(editor, "pgcMain");
            EXPECT_FALSE(pages->isTabVisible(1)); // 担当範囲
            EXPECT_TRUE(pages->isTabVisible(2));  // メニューに関すること
            EXPECT_FALSE(pages->isTabVisible(3)); // 確認印
            EXPECT_FALSE(pages->isTabVisible(5)); // システム管理者用
            // The login name is shown but locked in this mode: the users may see which account
            // they are changing, but not rename it.
            EXPECT_FALSE(child<TZXTextEdit>(editor, "edtUserName")->ZXEnabled());
            EXPECT_EQ(child<TZXTextEdit>(editor, "edtUserName")->InnerText(), QStringLiteral("suzuki"));
        },
        [](TZXShowParam& param) {
            // The mode and the user reach the form through the show parameter, ParamValue for the
            // mode and the open key for the user, because the form is opened directly and not from
            // the user list.
            param.ParamValue = 1;
            param.OpenKey()->ZXUserID()->SetNumber(120);
        });
}

TEST_F(UserEditorTest, TheFormTableNamesFourScreens)
{
    // The module is loaded as a library and asked through its exported function, the way a host
    // finds the forms. The function pointer is asserted because calling a null one would end the
    // whole test run.
    os::SharedLibrary module(QStringLiteral(USERSETTINGS_MODULE));
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    const struct {
        int index;
        const char* form;
        const char* data;
    } table[] = {{0, "TfrmZXMain1", "TZXUserCtrl"},
                 {1, "TfrmZXSub1", "TZXUser"},
                 {2, "TfrmMyTopColEdit", "TZXUser"},
                 {3, "TfrmMyTopCtrl", "TZXUser"},
                 {4, nullptr, nullptr},
                 {-1, nullptr, nullptr}};
    for (const auto& entry : table) {
        // Both results start with a value that is not null. For the indexes outside the table this
        // tells "set to nothing" from "left alone": a function that merely returned would leave
        // QObject here and fail.
        const QMetaObject* form = &QObject::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZXUser>();
        formClass(entry.index, &form, &data);
        if (entry.form == nullptr) {
            EXPECT_EQ(form, nullptr) << entry.index;
            EXPECT_FALSE(data) << entry.index;
        } else {
            ASSERT_NE(form, nullptr) << entry.index;
            EXPECT_STREQ(form->className(), entry.form);
            EXPECT_EQ(data.ClassName(), QString::fromLatin1(entry.data));
        }
    }
}

TEST_F(UserEditorTest, TheColumnCountIsChosenByClickingItsPicture)
{
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set マイトップ列数 = 2 where ユーザーID = 120"));
    // Collects the shapes that are marked, which are those not painted white. Sorting the names
    // makes the comparison independent of the order in which the form created its shapes.
    const auto colours = [](ui::Form& form) {
        QStringList painted;
        for (TZXShape* shape : form.findChildren<TZXShape*>())
            if (shape->Brush().color() != Qt::white)
                painted << shape->objectName();
        painted.sort();
        return painted;
    };
    runForm(
        2,
        [&](ui::Form& form) {
            EXPECT_EQ(form.caption(), QStringLiteral("Myトップの列数を変更"));
            // A count of n marks n + 1 shapes: the picture as a whole and its n columns. So 2
            // marks shpCol2, shpCol2_1 and shpCol2_2, 0 marks shpCol0 alone, and 3 gives the four
            // shapes counted below.
            EXPECT_EQ(colours(form), (QStringList{QStringLiteral("shpCol2"), QStringLiteral("shpCol2_1"),
                                                  QStringLiteral("shpCol2_2")}));
            // The label and any part of the picture must do the same, so 0 is chosen by its label
            // and 3 by one of its columns. The old mark has to go each time, which the exact lists
            // and the count check.
            press(*child<QLabel>(form, "lblCol0"));
            EXPECT_EQ(colours(form), QStringList{QStringLiteral("shpCol0")});
            EXPECT_EQ(child<TZXShape>(form, "shpCol0")->Brush().color(), QColor(255, 206, 206));
            press(*child<TZXShape>(form, "shpCol3_2"));
            EXPECT_EQ(colours(form).size(), 4);
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            click(form, "btnSave");
        },
        [](TZXShowParam& param) { param.OpenKey()->ZXUserID()->SetNumber(120); });
    EXPECT_EQ(host.scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザーID = 120")),
              QStringLiteral("3"));
}

TEST_F(UserEditorTest, CancelClosesTheColumnCountWithoutAskingAndKeepsTheCount)
{
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set マイトップ列数 = 2 where ユーザーID = 120"));
    // The result is taken inside the action, while the form still exists, and checked outside it.
    // It starts as false, so a form that did not open fails here too.
    bool closed = false;
    runForm(
        2,
        [&](ui::Form& form) {
            press(*child<QLabel>(form, "lblCol1"));
            click(form, "btnClose");  // ｷｬﾝｾﾙ
            closed = form.modalResult() == ui::mrCancel;
        },
        [](TZXShowParam& param) { param.OpenKey()->ZXUserID()->SetNumber(120); });
    EXPECT_TRUE(closed);
    // The choice was changed from 2 to 1 before cancelling, so there was something to ask about.
    // The list of messages must nevertheless be empty, and a question that did come up is printed
    // with the failure.
    EXPECT_TRUE(host.messages().messages().empty()) << host.messages().lastMessage().text.toStdString();
    EXPECT_EQ(host.scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザーID = 120")),
              QStringLiteral("2"));
}

TEST_F(UserEditorTest, MyTopContentOffersOnlyTheUsersColumns)
{
    const auto own = [](TZXShowParam& param) { param.OpenKey()->ZXUserID()->SetNumber(120); };
    // A user without columns can place no item.
    runForm(
        3,
        [&](ui::Form& form) {
            addRow(form, "sdgMyTopMenuItemList", [&](ui::Form& dialog) {
                // Without a column count the box is empty, so nothing can be picked. The task is
                // chosen all the same, which leaves the column as the one thing missing when the
                // message about 表示列 is checked.
                EXPECT_EQ(child<TZXComboBoxEdit>(dialog, "cmbCol")->ItemCount(), 0);
                clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("送迎"));
                click(dialog, "btnSave");
                EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'表示列' の選択は必須です。"));
                click(dialog, "btnClose");
            });
            EXPECT_TRUE(gridRows(*gridOf(form, "sdgMyTopMenuItemList")).isEmpty());
        },
        own);
    // The count is changed between two runs of the form, since a form already open has loaded its
    // user. With 1 stored, the next dialog offers 1列目 and must not offer 2列目.
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set マイトップ列数 = 1 where ユーザーID = 120"));
    runForm(
        3,
        [&](ui::Form& form) {
            addRow(form, "sdgMyTopMenuItemList", [&](ui::Form& dialog) {
                auto* columns = child<TZXComboBoxEdit>(dialog, "cmbCol")->GetComboBox();
                QStringList offered;
                for (int index = 0; index < columns->count(); ++index)
                    offered << columns->itemText(index);
                EXPECT_FALSE(offered.contains(QStringLiteral("2列目")));
                choose(dialog, "cmbCol", QStringLiteral("1列目"));
                clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("送迎"));
                click(dialog, "btnSave");
            });
            // The row names デイさくら, the project 送迎 belongs to, although just the task was clicked:
            // group and project are taken from the task's place in the tree. The final 1 is the
            // column.
            EXPECT_EQ(gridRows(*gridOf(form, "sdgMyTopMenuItemList")),
                      QStringList{QStringLiteral("送迎|さくら会|デイさくら|送迎|1")});
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            click(form, "btnSave");
        },
        own);
    EXPECT_EQ(host.scalar(QStringLiteral("select メニュー項目名 || ',' || 列番号 from GROUPWARE.SUマイトップ項目 "
                                         "where ユーザーID = 120")),
              QStringLiteral("送迎,1"));
}

// ---- the staff member, the access group and the header badge ---------------------------------

class UserIdentityTest : public UserEditorTest {
protected:
    using UserEditorTest::UserEditorTest;

    // GoogleTest's skip ends the function it is called in, not its callers. When the base set-up
    // skips, this one still goes on and would use a host that was not prepared, hence the check
    // before the first statement is run.
    void SetUp() override
    {
        UserEditorTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 性別) values (501, '山本', '花子', '2')",
                 "insert into GROUPWARE.SCアクセスグループ (アクセスグループID, アクセスグループ名, 順番) values (100, '一般職員', 2)",
                 // The installation's default group.
                 "insert into GROUPWARE.SCアクセス管理 (アクセスグループID, ログ有無) values (100, '1')",
             })
            host.run(QString::fromUtf8(sql));
        // The staff selection screen is another module file the host knows.
        host.context().clModuleFiles = QStringList{QStringLiteral(STAFF_SELECTION_MODULE)};
        // The host's start-up gives the data types the host's database: a staff link
        // reads the person's name through it.
        installed.emplace(services);
    }

    static TZXSyokuinSel& staffOf(ui::Form& AEditor) { return *child<TZXSyokuinSel>(AEditor, "selSyokuin"); }

    // Declared before the scope that uses it, because members are destroyed in reverse order: the
    // scope has to end while the services it was given still exist.
    HostCoreServices services;
    // Optional because it cannot be filled when the fixture is constructed; it has to wait until
    // SetUp has prepared the host's database. Destroying the fixture also ends the scope.
    std::optional<zx::ScopedCoreServices> installed;

    // The editor of the user in the mode, shown as the host shows it.
    void runEditor(int AUserID, int AMode, const std::function<void(ui::Form&)>& AAction)
    {
        // Form 1 is the user editor. Unlike editUser, this passes the mode explicitly, so the
        // administrator's view and the user's own view can be opened for the same person.
        runForm(1, AAction, [&](TZXShowParam& param) {
            param.ParamValue = AMode;
            param.OpenKey()->ZXUserID()->SetNumber(AUserID);
        });
    }
};

// Choosing the staff member gives the new user the person's name and sex; the link, the
// default access group the user started in and the group chosen instead are saved and
// shown again.
using UserIdentityOnEnginesTest = OnEngines<UserIdentityTest>;

TEST_P(UserIdentityOnEnginesTest, TheChosenStaffMemberAndAccessGroupAreThereAfterReopening)
{
    editUser(QString(), [&](ui::Form& editor) {
        // Group 100 is the default only because SetUp entered it as such. It differs from the
        // group chosen below, so the value 1 read after the save cannot be the default left in
        // place.
        EXPECT_EQ(comboText(editor, "cboAccessGroup"), QStringLiteral("一般職員")) << "the installation's default";
        type(editor, "edtUserName", QStringLiteral("yamamoto"));
        TZXSyokuinSel& staff = staffOf(editor);
        EXPECT_EQ(staff.NameLabel()->text(), QString::fromUtf16(TZXSyokuinSel::NotChosen));
        // The name label opens the selection screen of the other module. There Choose loads staff
        // member 501 and puts it first in ParamObjects, from where the box takes it once the
        // screen is saved.
        modal.queueAction([&](ui::Form& selection) {
            EXPECT_EQ(dynamic_cast<TfrmZXBase&>(selection).ZXShowParam->ParamValue, 2);
            child<QLineEdit>(selection, "edtChosen")->setText(QStringLiteral("501"));
            click(selection, "btnSave");
        });
        staff.NameLabel()->Click();
        // The name is the surname and the given name of the staff record joined by a blank, 山本 and
        // 花子. It also becomes the display name, and the record's 性別 of 2 is shown as 女.
        EXPECT_EQ(staff.NameLabel()->text(), QStringLiteral("山本 花子"));
        EXPECT_EQ(child<TZXTextEdit>(editor, "edtDisplayName")->InnerText(), QStringLiteral("山本 花子"));
        EXPECT_EQ(comboText(editor, "cmbSeibetu"), QStringLiteral("女"));
        choose(editor, "cboAccessGroup", QStringLiteral("システム管理者"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    EXPECT_EQ(userScalar(QStringLiteral("select 職員ID || ',' || 名前 || ',' || 性別 from GROUPWARE.SUユーザー "
                                        "where ユーザーID = %1")),
              QStringLiteral("501,山本 花子,2"));
    EXPECT_EQ(userScalar(QStringLiteral("select アクセスグループID from GROUPWARE.SUユーザー権限 where ユーザーID = %1")),
              QStringLiteral("1"));

    editUser(QStringLiteral("yamamoto"), [&](ui::Form& editor) {
        EXPECT_EQ(staffOf(editor).NameLabel()->text(), QStringLiteral("山本 花子"));
        EXPECT_EQ(comboText(editor, "cboAccessGroup"), QStringLiteral("システム管理者"));
    });
}

// Who may change the staff link and the access group: the administrator editing a user
// changes both, but not the system administrator's own; a user editing their own
// settings sees no access group and cannot change the staff link.
TEST_F(UserIdentityTest, TheStaffLinkAndAccessGroupAreProtectedWhereTheyMustNotChange)
{
    // The first two rows differ in the user alone and the first and third in the mode alone, so a
    // failure points to one of the two. User 10 is the system administrator, user 120 an ordinary
    // one.
    const struct {
        int user;
        int mode;
        bool staffReadOnly;
        bool groupShown;
        bool groupEnabled;
    } cases[] = {{120, TfrmZXSub1::kEditUser, false, true, true},
                 {10, TfrmZXSub1::kEditUser, true, true, false},
                 {120, TfrmZXSub1::kOwnSettings, true, false, false}};
    for (const auto& entry : cases) {
        // Adds the user and the mode to each failure inside the loop; without it the three passes
        // would report from the same place and could not be told apart.
        SCOPED_TRACE(testing::Message() << "user " << entry.user << " mode " << entry.mode);
        runEditor(entry.user, entry.mode, [&](ui::Form& editor) {
            EXPECT_EQ(staffOf(editor).ZXReadOnly(), entry.staffReadOnly);
            EXPECT_EQ(staffOf(editor).isHidden(), entry.staffReadOnly) << "only the name stays";
            auto* group = child<TZXComboBoxEdit>(editor, "cboAccessGroup");
            EXPECT_EQ(group->isVisibleTo(&editor), entry.groupShown);
            // A hidden box is not asked whether it is enabled, so the last false in the third row
            // of the table is a filler and nothing is checked against it.
            if (entry.groupShown) {
                EXPECT_EQ(group->ZXEnabled(), entry.groupEnabled);
            }
        });
    }
    // The system administrator's group is shown as stored, never the default.
    runEditor(10, TfrmZXSub1::kEditUser,
              [&](ui::Form& editor) { EXPECT_EQ(comboText(editor, "cboAccessGroup"), QStringLiteral("システム管理者")); });
}

// The header tells a new user from one only looked at and from one changed.
TEST_F(UserIdentityTest, TheHeaderBadgeTellsNewViewedAndChanged)
{
    const auto badge = [](ui::Form& editor) { return child<TZXChangeStatusCtrl>(editor, "pnlChangeStatus")->Caption(); };
    editUser(QString(), [&](ui::Form& editor) { EXPECT_EQ(badge(editor), QStringLiteral("新規")); });
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        // Opening alone must not count as a change, and the badge has to turn as soon as one field
        // is typed in, not at the save. The queued No is for the question that closing a changed
        // user brings up.
        EXPECT_EQ(badge(editor), QStringLiteral("参照"));
        type(editor, "edtNickName", QStringLiteral("すずちゃん"));
        EXPECT_EQ(badge(editor), QStringLiteral("変更"));
        host.messages().queueAnswer(ui::MessageAnswer::No);
    });
}

// ---- the task item dialog in its modes -------------------------------------------------------

// The header item dialog names its task; for the sudden-change item it takes no name;
// in mode 3 it names the task "運用業務名", has no flags and offers only the tasks of
// programs made for one recipient.
TEST_F(UserEditorTest, TheTaskItemDialogFollowsItsMode)
{
    // Task 3 belongs to program 4, whose 主体ID is 2. That value is what makes mode 3 leave the task
    // out, while ケア記録 stays on offer in all three modes.
    for (const char* sql : {"insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
                            "values (1, 1, 3, '居室巡回', 4, 3)",
                            "insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 主体ID) "
                            "values (1, 4, '居室巡回', 2)"})
        host.run(QString::fromUtf8(sql));
    TZXUnyoGroupCtrl groups;
    // The flag is set before loading because it decides how deep the load goes. The dialog builds
    // its tree from projects and tasks and matches these to the programs of the types, so both
    // need their details.
    groups.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(groups.LoadFromDB());
    TZXUnyoTypeCtrl types;
    types.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(types.LoadFromDB());
    const struct {
        int mode;
        const char* nameCaption;
        bool nameShown;
        bool flagsShown;
        bool roundsOffered;
    } cases[] = {{0, "メニュー項目名", true, true, true},
                 {TfrmZXSub4::kSuddenChange, "メニュー項目名", false, true, true},
                 {TfrmZXSub4::kSubjectTasks, "運用業務名", true, false, false}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << entry.mode);
        TZXUserMenuItem item;
        TZXShowParam param;
        // The dialog is told not to load: it works on the item passed to it and takes groups and
        // types from ParamObjects, in that order. Both are local variables here, so the dialog may
        // use them but must not free them.
        param.ShowMode = smNoLoad;
        param.ParamValue = entry.mode;
        param.ParamObjects = {&groups, &types};
        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("メニュー項目の設定"));
            auto* name = child<TZXTextEdit>(dialog, "edtMenuItemName");
            EXPECT_EQ(name->ZXCaption(), QString::fromUtf8(entry.nameCaption));
            EXPECT_EQ(name->isVisibleTo(&dialog), entry.nameShown);
            EXPECT_EQ(child<TZXCheckBoxEdit>(dialog, "chkUnDispGyomuMenu")->isVisibleTo(&dialog), entry.flagsShown);
            EXPECT_EQ(child<TZXCheckBoxEdit>(dialog, "chkUnDispProfile")->isVisibleTo(&dialog), entry.flagsShown);
            const QStringList tasks = nodes(treeOf(dialog, "trvUnyo"));
            // The six blanks are part of the comparison: the task stands three levels below the
            // root, under group and project. An entry at another depth would not be found.
            EXPECT_TRUE(tasks.contains(QStringLiteral("      ケア記録")));
            EXPECT_EQ(tasks.contains(QStringLiteral("      居室巡回")), entry.roundsOffered);
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("ケア記録"));
            click(dialog, "btnSave");
        });
        ASSERT_EQ(zxrecords::ShowEditForm([] { return std::make_unique<TfrmZXSub4>(); }, &item, param), ui::mrOk);
        // The IDs are read from the item itself after the dialog has closed with OK, which shows
        // that the choice was written back to the caller's object. ケア記録 is task 1 of project 1.
        EXPECT_EQ(item.UnyoGyomuID()->Number(), 1);
        EXPECT_EQ(item.UnyoProjectID()->Number(), 1);
    }
}

// Compares the two labels pixel by pixel, which needs the same text and the same size for both.
// The first picture is taken before OnPaint is set, so it also shows that the label paints without
// a handler.
TEST(LabelExTest, PaintsAsAPlainLabelAndThenTellsSo)
{
    TLabelEx extended(QStringLiteral("入金管理制御"));
    QLabel plain(QStringLiteral("入金管理制御"));
    extended.resize(120, 24);
    plain.resize(120, 24);
    EXPECT_EQ(extended.grab().toImage(), plain.grab().toImage());
    int painted = 0;
    extended.OnPaint = [&](QObject* sender) {
        EXPECT_EQ(sender, &extended);
        ++painted;
    };
    extended.grab();
    // One more grab must give exactly one call, with the label itself as the sender. The handler
    // comes in addition to the normal painting and does not replace it.
    EXPECT_EQ(painted, 1);
}


// A TEST_P suite runs once for each value given here and not at all without such a statement. The
// name function puts the engine into the test's name, so a failure on one engine is recognised at
// once.
INSTANTIATE_TEST_SUITE_P(Engines, UserEditorOnEnginesTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, UserIdentityOnEnginesTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

using namespace ustest;

// The labels of the user page stand in one column: the inputs of every field start at
// one edge, however long their caption (パスワード（確認）, アクセスグループ, 元号固定印字内容).
TEST_F(UserEditorTest, TheUserPagesInputsStartAtOneEdge)
{
    editUser(QString(), [&](ui::Form& editor) {
        saveShot(editor, QStringLiteral("usereditor-aligned.png"));
        QList<int> edges;
        // The names mix text fields and combo boxes, and short and long captions, because the edge
        // could slip for one kind of field or for one caption that needs more room.
        for (const char* name : {"edtUserName", "edtPassword", "edtPasswordCheck", "edtDisplayName", "cboAccessGroup",
                                 "cmbColorMode", "cmbPrintDouiGengo"}) {
            auto* edit = child<QWidget>(editor, name);
            ASSERT_NE(edit, nullptr);
            // The input part is searched among the direct children only, so a part of the same
            // name deeper inside a nested field is not measured by mistake. The null check stands
            // before it is used.
            auto* body = edit->findChild<QWidget*>(QStringLiteral("pnlBody"), Qt::FindDirectChildrenOnly);
            ASSERT_NE(body, nullptr) << name;
            // The position is converted to the editor's coordinates. Each body lies in a different
            // parent, so their own x values could agree while the fields stand apart on the page.
            edges << body->mapTo(&editor, QPoint(0, 0)).x();
        }
        // The staff box's name stands at the same edge.
        edges << child<TZXSyokuinSel>(editor, "selSyokuin")->NameLabel()->mapTo(&editor, QPoint(0, 0)).x();
        for (int edge : edges)
            EXPECT_EQ(edge, edges.first()) << "every input at the first one's edge";
        click(editor, "btnClose");
    });
}

} // namespace

namespace {

using namespace ustest;

// The staff box says so when the staff selection screen is not installed, instead of
// doing nothing; nothing about the user changes.
TEST_F(UserIdentityTest, TheStaffBoxSaysSoWhenTheSelectionScreenIsMissing)
{
    // Takes back the module that SetUp made known to the host. It has to happen before the box is
    // clicked, since the host looks through this list for the selection screen.
    host.context().clModuleFiles.clear();
    editUser(QString(), [&](ui::Form& editor) {
        TZXSyokuinSel& staff = staffOf(editor);
        staff.NameLabel()->Click();
        // No dialog action is queued, because none may open. The assertion comes first since there
        // would be no last message to read if the click had stayed silent.
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("職員選択画面を開けません。\nモジュール「ZB210」がこのシステムにありません。"));
        EXPECT_EQ(staff.NameLabel()->text(), QString::fromUtf16(TZXSyokuinSel::NotChosen));
        click(editor, "btnClose");
    });
}

} // namespace

namespace {

// The user list and the user editor at the size they open with: no caption cut, no controls
// over each other or outside the window, and a title naming each.
TEST_F(UserIdentityTest, TheListAndTheEditorAreLaidOutWhole)
{
    // One check serves all three windows. The class name heads the list of faults, so the user
    // list and the editor can be told apart when one of them fails.
    const auto look = [](ui::Form& window) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(window);
        EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // The editor is looked at twice because a new user and a stored one fill it differently:
    // suzuki's loaded values can be longer than the empty fields and start texts of a new user.
    runList(look);
    editUser(QString(), look);
    editUser(QStringLiteral("suzuki"), look);
}

} // namespace
