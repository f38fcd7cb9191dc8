// The user editor's pages and dialogs driven as a person would, offscreen: a new user
// is given a responsibility range, a business menu with an item, a header item, a MyTop
// item, a sudden-change task, a stamp picture, a group and a print colour, saved, and
// found as it was after the module was loaded anew; the dialogs refuse what is
// incomplete with their messages; the user's own settings hide what the administrator
// hid; the MyTop screens of the form table load and save the logged-in user.

#include "UserSettingsFixture.h"
#include "modules/usersettings/LabelEx.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXMultiTree.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/os/SharedLibrary.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace {

using namespace ustest;

TZXMultiGrid* gridOf(ui::Form& form, const char* name)
{
    return child<TZXMultiGrid>(form, name);
}

QTreeWidget& treeOf(ui::Form& form, const char* name)
{
    return *child<TZXMultiTree>(form, name)->Tree();
}

QString comboText(ui::Form& form, const char* name)
{
    return child<TZXComboBoxEdit>(form, name)->GetComboBox()->currentText();
}

// The person double-clicks the control.
void doubleClick(QWidget& AWidget)
{
    const QPointF at(AWidget.width() / 2.0, AWidget.height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, AWidget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&AWidget, &event);
}

void press(QWidget& AWidget)
{
    const QPointF at(AWidget.width() / 2.0, AWidget.height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonPress, at, AWidget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&AWidget, &event);
}

// Answers the next file dialog with the file, as a person choosing it.
void chooseFileSoon(const QString& AFile)
{
    QTimer::singleShot(0, [AFile] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                dialog->selectFile(AFile);
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
        ADD_FAILURE() << "no file dialog";
    });
}

// As chooseFileSoon, for a file dialog that opens only after other dialogs closed: the
// file is given once the dialog shows.
void chooseFileWhenShown(const QString& AFile, int ATries = 500)
{
    QTimer::singleShot(1, [AFile, ATries] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                dialog->selectFile(AFile);
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
        if (ATries > 0)
            chooseFileWhenShown(AFile, ATries - 1);
        else
            ADD_FAILURE() << "no file dialog";
    });
}

class UserEditorTest : public UserSettingsTest {
protected:
    void SetUp() override
    {
        UserSettingsTest::SetUp();
        for (const char* sql : {
                 "insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 順番) values (1, '施設', '2', 1)",
                 "insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 順番) values (2, '通所', '1', 2)",
                 "insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                 "values (1, 'さくら会', 'さくら', 1)",
                 "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
                 "values (1, 1, '特養さくら', '特養', 1, 1)",
                 "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
                 "values (1, 2, 'デイさくら', 'デイ', 2, 2)",
                 "insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
                 "values (1, 1, 1, '東棟', 1)",
                 "insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
                 "values (1, 1, 2, '西棟', 2)",
                 "insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
                 "values (1, 1, 1, 'ケア記録', 1, 1)",
                 "insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
                 "values (1, 1, 2, 'バイタル', 2, 2)",
                 "insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
                 "values (1, 2, 1, '送迎', 3, 1)",
                 // A task shows only with its program in the registry.
                 "insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 主体ID) values (1, 1, 'ケア記録', 1)",
                 "insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 主体ID) values (1, 2, 'バイタル', 1)",
                 "insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 主体ID) values (2, 3, '送迎', 1)",
                 "insert into GROUPWARE.SUグループ (グループID, グループ名) values (1, '看護部')",
                 "insert into GROUPWARE.SUグループ (グループID, グループ名) values (2, '介護部')",
             })
            host.run(QString::fromUtf8(sql));
        ASSERT_TRUE(folder.isValid());
    }

    // Opens the editor on the user from the list (a new one for an empty login).
    void editUser(const QString& ALogin, const std::function<void(ui::Form&)>& AAction)
    {
        runList([&](ui::Form& list) {
            modal.queueAction([&](ui::Form& editor) {
                AAction(editor);
                click(editor, "btnClose");
            });
            if (ALogin.isEmpty()) {
                click(list, "btnNew");
            } else {
                selectRow(list, ALogin);
                click(list, "btnUpdate");
            }
        });
    }

    // The grid's new button, with the dialog's action queued before.
    void addRow(ui::Form& AForm, const char* AGrid, const std::function<void(ui::Form&)>& ADialog)
    {
        modal.queueAction(ADialog);
        gridOf(AForm, AGrid)->Button(mbNew)->click();
    }

    QString userScalar(const QString& ASql) { return host.scalar(ASql.arg(newUserID)); }

    QTemporaryDir folder;
    int newUserID = 121;
};

TEST_F(UserEditorTest, EverythingGivenToANewUserIsThereAfterReopening)
{
    const QString stamp = folder.filePath(QStringLiteral("stamp.jpg"));
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(stamp, "JPG"));

    editUser(QString(), [&](ui::Form& editor) {
        type(editor, "edtUserName", QStringLiteral("tanaka"));
        type(editor, "edtDisplayName", QStringLiteral("田中 花子"));

        // A range of the nursing home: every room group starts checked.
        addRow(editor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("担当範囲の設定"));
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("特養さくら"));
            EXPECT_EQ(child<TZXClbEdit>(dialog, "clbRoomGroup")->GetCheckedCount(), 2);
            click(dialog, "btnSave");
        });
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|特養さくら|東棟\n西棟|")});

        // A business menu of the default category with one task item.
        auto* menus = child<TZXMultiTree>(editor, "trvUserMenu");
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtMenuName", QStringLiteral("日常業務"));
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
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
        choose(editor, "cmbMyTopColCnt", QStringLiteral("2列"));
        addRow(editor, "sdgMyTopMenuItemList", [&](ui::Form& dialog) {
            choose(dialog, "cmbCol", QStringLiteral("2列目"));
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("バイタル"));
            click(dialog, "btnSave");
        });
        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_FALSE(child<TZXTextEdit>(dialog, "edtMenuItemName")->isVisibleTo(&dialog));
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("ケア記録"));
            click(dialog, "btnSave");
        });
        click(editor, "btnSuddenChangeSel");

        chooseFileSoon(stamp);
        doubleClick(*child<QLabel>(editor, "imgStamp"));

        // The group page is not shown; its grid still takes a group.
        addRow(editor, "sdgUserGroupList", [&](ui::Form& dialog) {
            auto* groups = gridOf(dialog, "sdgUserGroupList");
            EXPECT_EQ(gridRows(*groups), (QStringList{QStringLiteral("看護部"), QStringLiteral("介護部")}));
            groups->Grid().SetRow(1);
            groups->CellDblClick(0, 1);
        });
        choose(editor, "cmbColorMode", QStringLiteral("モノクロ（128階調）"));
        child<QTabWidget>(editor, "pgcMain")->setCurrentIndex(1);
        saveShot(editor, QStringLiteral("usereditor-ranges.png"));
        child<QTabWidget>(editor, "pgcMain")->setCurrentIndex(2);
        saveShot(editor, QStringLiteral("usereditor-menus.png"));

        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });

    ASSERT_EQ(host.scalar(QStringLiteral("select ユーザーID from GROUPWARE.SUユーザー where ユーザー名 = 'tanaka'")),
              QString::number(newUserID));
    EXPECT_EQ(userScalar(QStringLiteral("select 居室グループIDS from GROUPWARE.SU担当範囲 where ユーザーID = %1")),
              QStringLiteral("1,2"));
    EXPECT_EQ(userScalar(QStringLiteral("select メニュー名 from GROUPWARE.SUメニュー where ユーザーID = %1")),
              QStringLiteral("日常業務"));
    EXPECT_EQ(userScalar(QStringLiteral("select 運用業務ID from GROUPWARE.SUメニュー項目 where ユーザーID = %1")),
              QStringLiteral("2"));
    EXPECT_EQ(userScalar(QStringLiteral("select 運用業務ID from GROUPWARE.SUヘッダ項目 where ユーザーID = %1")),
              QStringLiteral("1"));
    EXPECT_EQ(userScalar(QStringLiteral("select 列番号 from GROUPWARE.SUマイトップ項目 where ユーザーID = %1")),
              QStringLiteral("2"));
    EXPECT_EQ(userScalar(QStringLiteral("select マイトップ列数 || ',' || 急変運用業務ID || ',' || 印刷色区分 "
                                        "from GROUPWARE.SUユーザー where ユーザーID = %1")),
              QStringLiteral("2,1,128"));
    EXPECT_EQ(userScalar(QStringLiteral("select グループID from GROUPWARE.SU所属グループ where ユーザーID = %1")),
              QStringLiteral("1"));
    EXPECT_EQ(userScalar(QStringLiteral("select 画像形式 from GROUPWARE.SUユーザー確認印 where ユーザーID = %1")),
              QStringLiteral("2"));

    // The module loaded anew shows everything as it was given.
    editUser(QStringLiteral("tanaka"), [&](ui::Form& editor) {
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|特養さくら|東棟\n西棟|")});
        EXPECT_EQ(nodes(treeOf(editor, "trvUserMenu")),
                  (QStringList{QStringLiteral("業務メニュー"), QStringLiteral("  日常業務"), QStringLiteral("    バイタル")}));
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgHeaderMenu")),
                  QStringList{QStringLiteral("ケア記録|さくら会|特養さくら|ケア記録")});
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgMyTopMenuItemList")),
                  QStringList{QStringLiteral("バイタル|さくら会|特養さくら|バイタル|2")});
        EXPECT_EQ(comboText(editor, "cmbMyTopColCnt"), QStringLiteral("2列"));
        EXPECT_EQ(child<QLabel>(editor, "lblSuddenChange")->text(), QStringLiteral("さくら会 -> 特養さくら -> ケア記録"));
        EXPECT_FALSE(child<QLabel>(editor, "imgStamp")->pixmap().isNull());
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgUserGroupList")), QStringList{QStringLiteral("看護部")});
        EXPECT_EQ(comboText(editor, "cmbColorMode"), QStringLiteral("モノクロ（128階調）"));
    });
}

TEST_F(UserEditorTest, TheSuddenChangeItemIsClearedOnlyAfterAYes)
{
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
    EXPECT_EQ(host.scalar(QStringLiteral("select 急変運用業務ID from GROUPWARE.SUユーザー where ユーザーID = 120")), QString());
}

// The range dialog offers the roles of the chosen project, only when it has some; the
// range grid names the roles the range holds.
TEST_F(UserEditorTest, RangeRolesAreOfferedPerProjectAndShownByName)
{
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
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("デイさくら"));
            EXPECT_FALSE(roles->ZXEnabled()) << "a project without roles";
            EXPECT_EQ(roles->GetCheckListBox()->count(), 0);
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("特養さくら"));
            EXPECT_TRUE(roles->ZXEnabled());
            EXPECT_EQ(roleTexts(*roles), (QStringList{QStringLiteral("日勤"), QStringLiteral("夜勤")}));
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
    editUser(QStringLiteral("tanaka"), [&](ui::Form& editor) {
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|特養さくら|東棟\n西棟|夜勤")});
        auto* grid = gridOf(editor, "sdgTantoRangeList");
        modal.queueAction([&](ui::Form& dialog) {
            auto* roles = child<TZXClbEdit>(dialog, "clbRole");
            EXPECT_FALSE(roles->Checked(0));
            EXPECT_TRUE(roles->Checked(1));
            click(dialog, "btnClose");
        });
        grid->Grid().SetRow(1);
        grid->CellDblClick(0, 1);
        EXPECT_EQ(modal.pendingAnswers(), 0u) << "the range dialog opened";
    });
}

// The category label opens the category list: a category added there with a range's
// project and a category deleted there (with its menus) reach the user only when the
// list is confirmed.
TEST_F(UserEditorTest, CategoriesAreEditedFromTheCategoryLabel)
{
    const auto clickLabel = [](ui::Form& AForm, const char* AEdit) {
        QLabel* label = child<TZXComboBoxEdit>(AForm, AEdit)->CaptionLabel();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    };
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
        addRow(editor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("特養さくら"));
            click(dialog, "btnSave");
        });
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtMenuName", QStringLiteral("日常業務"));
            click(dialog, "btnSave");
        });
        child<TZXMultiTree>(editor, "trvUserMenu")->Button(tbNew)->click();
        ASSERT_EQ(nodes(treeOf(editor, "trvUserMenu")).size(), 2);

        // Cancelled, nothing changes.
        modal.queueAction([&](ui::Form& dialog) {
            addRow(dialog, "sdgMenuCategoryList", [&](ui::Form& row) {
                type(row, "edtMenuCategoryName", QStringLiteral("破棄"));
                click(row, "btnSave");
            });
            click(dialog, "btnClose");
        });
        clickLabel(editor, "cboMenuCategory");
        EXPECT_EQ(categoryItems(editor), QStringList{QStringLiteral("（標準設定）")});

        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("メニュー分類"));
            auto* grid = gridOf(dialog, "sdgMenuCategoryList");
            EXPECT_EQ(gridRows(*grid), QStringList{QStringLiteral("（標準設定）|")});
            addRow(dialog, "sdgMenuCategoryList", [&](ui::Form& row) {
                EXPECT_EQ(row.caption(), QStringLiteral("メニュー分類の設定"));
                auto* projects = child<QComboBox>(row, "cmbUnyoProject");
                EXPECT_EQ(projects->count(), 1);
                EXPECT_EQ(projects->itemText(0), QStringLiteral("さくら->特養"));
                EXPECT_EQ(projects->currentIndex(), -1);
                projects->setCurrentIndex(0);
                click(row, "btnSave");  // no name
                EXPECT_TRUE(row.isVisible());
                type(row, "edtMenuCategoryName", QStringLiteral("夜勤用"));
                click(row, "btnSave");
            });
            EXPECT_EQ(gridRows(*grid),
                      (QStringList{QStringLiteral("（標準設定）|"), QStringLiteral("夜勤用|さくら->特養")}));
            grid->Grid().SetRow(1);
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // 削除しますか？
            grid->Button(mbDel)->click();
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除しますか？"));
            EXPECT_EQ(gridRows(*grid), QStringList{QStringLiteral("夜勤用|さくら->特養")});
            click(dialog, "btnSave");
        });
        clickLabel(editor, "cboMenuCategory");
        EXPECT_EQ(categoryItems(editor), QStringList{QStringLiteral("夜勤用")});
        EXPECT_EQ(nodes(treeOf(editor, "trvUserMenu")), QStringList{QStringLiteral("業務メニュー")})
            << "the deleted category's menu went with it";

        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        click(editor, "btnSave");
    });
    EXPECT_EQ(userScalar(QStringLiteral("select メニュー分類名 || ',' || 運用グループID || ',' || 運用事業ID "
                                        "from GROUPWARE.SUメニュー分類 where ユーザーID = %1")),
              QStringLiteral("夜勤用,1,1"));
    EXPECT_EQ(userScalar(QStringLiteral("select count(*) from GROUPWARE.SUメニュー where ユーザーID = %1")),
              QStringLiteral("0"));
}

struct RangeRefusal {
    const char* name;
    const char* node;
    bool uncheckRooms;
    const char* message;
};

const RangeRefusal kRangeRefusals[] = {
    {"AGroupIsNoProject", "さくら会", false, "運用事業を選択してください"},
    {"NoRoomGroupChecked", "特養さくら", true, "居室グループを選択してください"},
    {"TheProjectIsTakenAlready", "デイさくら", false, "選択された運用事業はすでに登録済みです"},
};

class RangeRefusalTest : public UserEditorTest, public ::testing::WithParamInterface<RangeRefusal> {};

TEST_P(RangeRefusalTest, KeepsTheDialogOpenAndAddsNothing)
{
    const RangeRefusal& refusal = GetParam();
    host.run(QStringLiteral("insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID, 順番) "
                            "values (120, 1, 1, 2, 1)"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addRow(editor, "sdgTantoRangeList", [&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), QString::fromUtf8(refusal.node));
            if (refusal.uncheckRooms)
                child<TZXClbEdit>(dialog, "clbRoomGroup")->ClearAllButton()->click();
            host.messages().clear();
            click(dialog, "btnSave");
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(refusal.message));
            EXPECT_TRUE(dialog.isVisible());
            click(dialog, "btnClose");
        });
        EXPECT_EQ(gridRows(*gridOf(editor, "sdgTantoRangeList")),
                  QStringList{QStringLiteral("さくら会|デイさくら||")});
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SU担当範囲 where ユーザーID = 120")), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeRefusalTest, ::testing::ValuesIn(kRangeRefusals),
                         [](const ::testing::TestParamInfo<RangeRefusal>& info) { return std::string(info.param.name); });

TEST_F(UserEditorTest, AnItemWithoutATaskIsRefusedAndAFolderNeedsNone)
{
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        addRow(editor, "sdgHeaderMenu", [&](ui::Form& dialog) {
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
            const QList<QRadioButton*> kinds = dialog.findChildren<QRadioButton*>();
            ASSERT_EQ(kinds.size(), 2);
            kinds[1]->click(); // フォルダ
            EXPECT_EQ(child<TZXTextEdit>(dialog, "edtMenuItemName")->ZXCaption(), QStringLiteral("フォルダ名"));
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
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set 担当範囲非表示 = '2' where ユーザーID = 120"));
    runForm(
        1,
        [&](ui::Form& editor) {
            auto* pages = child<QTabWidget>(editor, "pgcMain");
            EXPECT_FALSE(pages->isTabVisible(1)); // 担当範囲
            EXPECT_TRUE(pages->isTabVisible(2));  // メニューに関すること
            EXPECT_FALSE(pages->isTabVisible(3)); // 確認印
            EXPECT_FALSE(pages->isTabVisible(5)); // システム管理者用
            EXPECT_FALSE(child<TZXTextEdit>(editor, "edtUserName")->ZXEnabled());
            EXPECT_EQ(child<TZXTextEdit>(editor, "edtUserName")->InnerText(), QStringLiteral("suzuki"));
        },
        [](TZXShowParam& param) {
            param.ParamValue = 1;
            param.OpenKey()->ZXUserID()->SetNumber(120);
        });
}

TEST_F(UserEditorTest, TheFormTableNamesFourScreens)
{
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
            EXPECT_EQ(colours(form), (QStringList{QStringLiteral("shpCol2"), QStringLiteral("shpCol2_1"),
                                                  QStringLiteral("shpCol2_2")}));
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

TEST_F(UserEditorTest, MyTopContentOffersOnlyTheUsersColumns)
{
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
            EXPECT_EQ(gridRows(*gridOf(form, "sdgMyTopMenuItemList")),
                      QStringList{QStringLiteral("送迎|さくら会|デイさくら|送迎|1")});
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            click(form, "btnSave");
        },
        [](TZXShowParam& param) { param.OpenKey()->ZXUserID()->SetNumber(120); });
    EXPECT_EQ(host.scalar(QStringLiteral("select メニュー項目名 || ',' || 列番号 from GROUPWARE.SUマイトップ項目 "
                                         "where ユーザーID = 120")),
              QStringLiteral("送迎,1"));
}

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
    EXPECT_EQ(painted, 1);
}


// ---- menu-set files ---------------------------------------------------------------------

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
            for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it)
                if ((*it)->childCount() > 0)
                    EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
            if (AProject.isEmpty()) {
                click(dialog, "btnClose");
                return;
            }
            clickNode(tree, AProject);
            if (!AFile.isEmpty())
                chooseFileWhenShown(AFile);
            click(dialog, "btnSave");
        });
        child<QPushButton>(AEditor, "lnkXMLAdd")->click();
        EXPECT_EQ(modal.pendingAnswers(), 0u) << "the project picker opened";
    }

    static TZXUser& userOf(ui::Form& AEditor) { return *zx::zx_cast<TZXUser>(dynamic_cast<TfrmZXBase&>(AEditor).ZXTarget); }

    TTessivaneAppEx menu;
};

// The administrator saves suzuki's menu part; a new user takes its menus onto another
// nursing home, where the item runs that home's task of the same program.
TEST_F(MenuSetFileTest, SavedMenuPartIsAddedOntoAnotherProjectOfAnotherUser)
{
    signInAsAdministrator();
    const QString file = folder.filePath(QStringLiteral("parts.zsu"));
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        auto* menus = child<TZXMultiTree>(editor, "trvUserMenu");
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtMenuName", QStringLiteral("日常業務"));
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
        clickNode(*menus->Tree(), QStringLiteral("日常業務"));
        modal.queueAction([&](ui::Form& dialog) {
            clickNode(treeOf(dialog, "trvUnyo"), QStringLiteral("ケア記録"));
            click(dialog, "btnSave");
        });
        menus->Button(tbNew)->click();
        auto* save = child<QPushButton>(editor, "btnSaveMenuParts");
        ASSERT_FALSE(save->isHidden()) << "shown to the system administrator";
        chooseFileSoon(file);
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

// A whole user read from a file never turns the edited user into the file's user.
TEST_F(MenuSetFileTest, AWholeUserReadFromAFileKeepsTheEditedUser)
{
    const QString file = folder.filePath(QStringLiteral("user.zsu"));
    {
        TZXUser other;
        other.UserID()->SetNumber(10);
        other.UserName()->SetText(QStringLiteral("suzuki2"));
        other.DisplayName()->SetText(QStringLiteral("鈴木 一郎"));
        other.NickName()->SetText(QStringLiteral("かんりしゃ"));
        other.SaveToXML(file);
    }
    editUser(QStringLiteral("suzuki"), [&](ui::Form& editor) {
        chooseFileSoon(file);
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
}

} // namespace
