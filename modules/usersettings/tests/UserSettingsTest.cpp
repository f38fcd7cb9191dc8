// The user-settings module driven as a person would, offscreen: the user list shows
// the installation's users, a new user is created in the editor and saved, found again
// after the module was loaded anew and edited; bad input is refused with a clear
// message and nothing saved; the administrator cannot be deleted.

#include "UserSettingsFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Query.h"
#include "platform/os/SharedLibrary.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace ustest;

// What the list reads and writes, on each engine.
using UserListOnEnginesTest = OnEngines<UserSettingsTest>;

// A copied user is a new user with the original's settings: its own ID and GUID, and
// the original stays as it was.
TEST_P(UserListOnEnginesTest, ACopiedUserIsSavedAsANewUserWithItsOwnGUID)
{
    // Gives the original values that tell the two users apart later: the GUID and the password
    // must not turn up at the copy, while the 3 must.
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set ユーザーGUID = '{SUZUKI}', マイトップ列数 = 3, "
                            "パスワード = 'suzukis-secret' where ユーザーID = 120"));
    host.run(QStringLiteral("insert into GROUPWARE.SUグループ (グループID, グループ名) values (1, '看護部')"));
    // The membership is a row of another table, so the check on it shows that the copy reaches
    // beyond the user's own row.
    host.run(QStringLiteral("insert into GROUPWARE.SU所属グループ (ユーザーID, グループID) values (120, 1)"));
    runList([&](ui::Form& list) {
        selectRow(list, QStringLiteral("suzuki"));
        // The action has to be queued before btnCopy is clicked. The click shows the editor
        // modally and the action works on it, so the code after the click sees the list with the
        // editor already closed.
        modal.queueAction([&](ui::Form& editor) {
            // The copy takes the settings, never the login name or the password.
            EXPECT_TRUE(child<TZXTextEdit>(editor, "edtUserName")->InnerText().isEmpty());
            EXPECT_TRUE(child<TZXTextEdit>(editor, "edtPassword")->InnerText().isEmpty());
            EXPECT_TRUE(child<TZXTextEdit>(editor, "edtPasswordCheck")->InnerText().isEmpty());
            EXPECT_EQ(child<TZXTextEdit>(editor, "edtDisplayName")->InnerText(), QStringLiteral("鈴木 一郎"));
            type(editor, "edtUserName", QStringLiteral("sato"));
            type(editor, "edtDisplayName", QStringLiteral("佐藤 次郎"));
            // The answer must be waiting before btnSave raises its question. The same order holds
            // for the other questions in these tests.
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
            click(editor, "btnSave");
            click(editor, "btnClose");
        });
        click(list, "btnCopy");
        // The refused login came along with the copied settings: suzuki is refused in the fixture,
        // and nothing in the action touched that check box.
        EXPECT_TRUE(rows(list).contains(QStringLiteral("sato|佐藤 次郎|拒否")));
        // Whoever made the copy is told that it needs a password of its own.
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("「sato」にはパスワードが設定されていません")))
            << host.messages().lastMessage().text.toStdString();
    });
    // The users here are 10 and 120, and the copy is expected to get 121. The queries below use
    // that number directly.
    const QString copy = host.scalar(QStringLiteral("select ユーザーID from GROUPWARE.SUユーザー where ユーザー名 = 'sato'"));
    EXPECT_EQ(copy, QStringLiteral("121"));
    const QString guid = host.scalar(QStringLiteral("select ユーザーGUID from GROUPWARE.SUユーザー where ユーザーID = 121"));
    // Checked apart from the comparison below, which a missing GUID would pass as well.
    EXPECT_FALSE(guid.isEmpty());
    EXPECT_NE(guid, QStringLiteral("{SUZUKI}"));
    EXPECT_EQ(host.scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザーID = 121")),
              QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SU所属グループ where ユーザーID = 121")), 1);
    // The password did not come with the copy.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUユーザー where ユーザーID = 121 "
                                   "and パスワード is not null")),
              0);
    // From here on the checks look at user 120 again: password, membership, login name and GUID
    // must be what was set up before the copy.
    EXPECT_EQ(host.scalar(QStringLiteral("select パスワード from GROUPWARE.SUユーザー where ユーザーID = 120")),
              QStringLiteral("suzukis-secret")) << "the original stays as it was";
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SU所属グループ where ユーザーID = 120")), 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select ユーザー名 || ',' || ユーザーGUID from GROUPWARE.SUユーザー "
                                         "where ユーザーID = 120")),
              QStringLiteral("suzuki,{SUZUKI}"));
}

// A new user starts from the start settings the module's folder holds.
TEST_F(UserSettingsTest, ANewUserStartsFromTheModuleFoldersStartSettings)
{
    // One operation group with one business, there before the groups are loaded further down,
    // because the settings file is saved together with the loaded groups.
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 順番) values (1, '共通', 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用種別ID, 順番) "
                            "values (1, 1, '共通', 10, 1)"));
    // Makes the test's folder the module's folder. Without it the SUDefault.zsu written below
    // would lie where the module does not look, and the editor would not show the 2 columns.
    runModuleFromFolder();
    {
        // The block destroys both objects before the module runs, so the column count can reach
        // the editor through the file alone.
        TZXUnyoGroupCtrl groups;
        // Set before LoadFromDB, since it tells the load how much to fetch.
        groups.LoadAllDetail()->SetValue(true);
        ASSERT_TRUE(groups.LoadFromDB());
        TZXUser start;
        // This 2 is followed through the whole test: saved in the file, shown by the editor as
        // "2列", and stored in the new user's row.
        start.MyTopColCnt()->SetNumber(2);
        start.SaveTopSettingsToFile(folder.filePath(QStringLiteral("SUDefault.zsu")), groups);
    }
    runList([&](ui::Form& list) {
        modal.queueAction([&](ui::Form& editor) {
            // Checked before anything is typed. The action does not touch this combo, so the
            // stored 2 at the end can come from the start settings alone.
            EXPECT_EQ(child<TZXComboBoxEditA>(editor, "cmbMyTopColCnt")->findChild<QComboBox*>()->currentText(),
                      QStringLiteral("2列"));
            type(editor, "edtUserName", QStringLiteral("tanaka"));
            type(editor, "edtDisplayName", QStringLiteral("田中 花子"));
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
            click(editor, "btnSave");
            click(editor, "btnClose");
        });
        click(list, "btnNew");
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザー名 = 'tanaka'")),
              QStringLiteral("2"));
}

// Works in two runs on one database. The first creates tanaka; the second loads the module again,
// so what its editor shows must have been read back from the tables and cannot be left over in the
// module's memory.
TEST_P(UserListOnEnginesTest, ANewUserIsSavedAndFoundAgainAfterReopening)
{
    runList([&](ui::Form& list) {
        // Compares the whole list, so an extra user fails too. The empty part after the last bar
        // means that the login is not refused, as for admin.
        EXPECT_EQ(rows(list), (QStringList{QStringLiteral("admin|システム管理者|"), QStringLiteral("suzuki|鈴木 一郎|拒否")}));
        saveShot(list, QStringLiteral("userlist.png"));
        modal.queueAction([&](ui::Form& editor) {
            EXPECT_EQ(editor.caption(), QStringLiteral("システムユーザーの登録"));
            type(editor, "edtUserName", QStringLiteral("tanaka"));
            type(editor, "edtPassword", QStringLiteral("secret"));
            type(editor, "edtPasswordCheck", QStringLiteral("secret"));
            type(editor, "edtDisplayName", QStringLiteral("田中 花子"));
            type(editor, "edtNickName", QStringLiteral("はなちゃん"));
            auto* sex = child<TZXComboBoxEditA>(editor, "cmbSeibetu")->findChild<QComboBox*>();
            ASSERT_NE(sex, nullptr);
            const int female = sex->findText(QStringLiteral("女"));
            // findText gives -1 when the entry is missing. The assertion then leaves this lambda,
            // not the whole test, and the test still counts as failed.
            ASSERT_GE(female, 0);
            sex->setCurrentIndex(female);
            // In Qt setCurrentIndex does not emit activated, which is kept for a choice made by
            // the person. It is emitted by hand so that code listening for a real choice runs too.
            emit sex->activated(female);
            saveShot(editor, QStringLiteral("usereditor.png"));
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
            click(editor, "btnSave");
            click(editor, "btnClose");
        });
        click(list, "btnNew");
        EXPECT_TRUE(rows(list).contains(QStringLiteral("tanaka|田中 花子|")));
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUユーザー where ユーザー名 = 'tanaka'")), 1);
    // The fixture's highest ID is 120, so the first user saved here is expected to be 121.
    EXPECT_EQ(host.scalar(QStringLiteral("select ユーザーID from GROUPWARE.SUユーザー where ユーザー名 = 'tanaka'")),
              QStringLiteral("121"));

    // The module is loaded anew: the user is there with what was entered.
    runList([&](ui::Form& list) {
        ASSERT_TRUE(rows(list).contains(QStringLiteral("tanaka|田中 花子|")));
        selectRow(list, QStringLiteral("tanaka"));
        // Before the check box is clicked the action compares the fields with what the first run
        // typed, so a value lost in saving or in loading shows up here.
        modal.queueAction([&](ui::Form& editor) {
            EXPECT_EQ(child<TZXTextEdit>(editor, "edtUserName")->InnerText(), QStringLiteral("tanaka"));
            EXPECT_EQ(child<TZXTextEdit>(editor, "edtDisplayName")->InnerText(), QStringLiteral("田中 花子"));
            EXPECT_EQ(child<TZXTextEdit>(editor, "edtNickName")->InnerText(), QStringLiteral("はなちゃん"));
            // The stored password is never shown: both fields start empty.
            EXPECT_TRUE(child<TZXTextEdit>(editor, "edtPassword")->InnerText().isEmpty());
            EXPECT_TRUE(child<TZXTextEdit>(editor, "edtPasswordCheck")->InnerText().isEmpty());
            EXPECT_EQ(child<TZXComboBoxEditA>(editor, "cmbSeibetu")->ItemText(
                          child<TZXComboBoxEditA>(editor, "cmbSeibetu")->ItemIndex()),
                      QStringLiteral("女"));
            // The administrator refuses the login from now on.
            child<TZXCheckBoxEdit>(editor, "chkAccountUnEnabled")->CheckBox()->click();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            // Saved with both password fields left empty. An existing user is accepted that way,
            // whereas the copied user above is saved with a message that its password is missing.
            click(editor, "btnSave");
            click(editor, "btnClose");
        });
        click(list, "btnUpdate");
        EXPECT_TRUE(rows(list).contains(QStringLiteral("tanaka|田中 花子|拒否")));
    });
    // A refused login is stored as the number 2 in this column, while the list shows it as "拒否".
    EXPECT_EQ(host.scalar(QStringLiteral("select ログイン拒否 from GROUPWARE.SUユーザー where ユーザー名 = 'tanaka'")),
              QStringLiteral("2"));
}

// Typing alone filters the list, without a button. The two filters work together: a row has to
// match both, and an empty filter lets the rows through.
TEST_F(UserSettingsTest, TheFiltersNarrowTheList)
{
    runList([&](ui::Form& list) {
        // "uzu" is found in the middle of "suzuki", so the filter matches a part of the login name
        // and not just its start.
        type(list, "edtUserID", QStringLiteral("uzu"));
        EXPECT_EQ(rows(list), (QStringList{QStringLiteral("suzuki|鈴木 一郎|拒否")}));
        // The login filter still holds "uzu" here. The name 管理 fits the administrator and the
        // login fits suzuki, so no row passes both.
        type(list, "edtUserDispName", QStringLiteral("管理"));
        EXPECT_TRUE(rows(list).isEmpty());
        // Emptying one filter leaves the other in force: 管理 alone brings back the administrator
        // and still keeps suzuki out.
        type(list, "edtUserID", QString());
        EXPECT_EQ(rows(list), (QStringList{QStringLiteral("admin|システム管理者|")}));
        type(list, "edtUserDispName", QString());
        EXPECT_EQ(rows(list).size(), 2);
    });
}

// One refused input and the whole text of the message expected for it. The strings are UTF-8 and
// must be read with fromUtf8. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores and must be unique in the table.
struct BadInput {
    const char* name;
    const char* login;
    const char* password;
    const char* confirmation;
    const char* displayName;
    const char* message;
};

// A row breaks one rule and is otherwise valid, so its message can come from that rule alone. For
// example, "EmptyName" has a free login and matching passwords. Keep this when adding a row, or
// the test would depend on the order in which the editor checks its fields.
const BadInput kBadInputs[] = {
    {"DuplicateLogin", "suzuki", "a", "a", "別の鈴木", "ユーザーＩＤ「suzuki」は既に登録されています"},
    // 21 full-width characters are 42 bytes in Shift-JIS, over the 40 the column holds.
    {"NameOverFortyBytes", "yamada", "a", "a", "山田山田山田山田山田山田山田山田山田山田山",
     "最大入力文字数（全角20文字または半角40文字）を超えています"},
    {"EmptyName", "yamada", "a", "a", "", "'名前' の入力は必須です。"},
    {"EmptyLogin", "", "a", "a", "山田 太郎", "'ユーザーＩＤ' の入力は必須です。"},
    {"PasswordsDiffer", "yamada", "a", "b", "山田 太郎", "パスワードが一致していません"},
};

// Uses the fixture's default constructor, so these cases run on the in-memory database and not
// once per engine.
class UserSettingsBadInputTest : public UserSettingsTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(UserSettingsBadInputTest, IsRefusedWithAMessageAndNothingSaved)
{
    const BadInput& input = GetParam();
    // Taken before the editor opens and compared after the list has closed, so the test does not
    // depend on how many users the fixture creates.
    const int before = count(QStringLiteral("select count(*) from GROUPWARE.SUユーザー"));
    runList([&](ui::Form& list) {
        modal.queueAction([&](ui::Form& editor) {
            type(editor, "edtUserName", QString::fromUtf8(input.login));
            type(editor, "edtPassword", QString::fromUtf8(input.password));
            type(editor, "edtPasswordCheck", QString::fromUtf8(input.confirmation));
            type(editor, "edtDisplayName", QString::fromUtf8(input.displayName));
            // Drops earlier messages, so that the one read below must come from this click on
            // btnSave.
            host.messages().clear();
            click(editor, "btnSave");
            // Guards lastMessage below: if the save stayed silent, the lambda ends here with a
            // failure.
            ASSERT_FALSE(host.messages().messages().empty());
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(input.message));
            EXPECT_EQ(host.messages().lastMessage().kind, ui::MessageKind::Warning);
            // Leaving the changed screen: its changes are thrown away.
            host.messages().queueAnswer(ui::MessageAnswer::No);
            click(editor, "btnClose");
        });
        click(list, "btnNew");
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUユーザー")), before);
}

// Names the tests after the first field of the table, so a failure reads "DuplicateLogin" and not
// a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, UserSettingsBadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST_F(UserSettingsTest, TheAdministratorCannotBeDeletedAndAnotherUserCan)
{
    runList([&](ui::Form& list) {
        // The administrator's deletion is turned down with a message, and the list must still hold
        // both rows before the second half goes on with suzuki.
        selectRow(list, QStringLiteral("admin"));
        click(list, "btnDelete");
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択されたユーザーは削除できません"));
        EXPECT_EQ(rows(list).size(), 2);

        selectRow(list, QStringLiteral("suzuki"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 削除しますか？
        click(list, "btnDelete");
        EXPECT_EQ(rows(list), (QStringList{QStringLiteral("admin|システム管理者|")}));
    });
    // The list could merely hide a row, so the table is asked as well: 10 is the administrator,
    // 120 is suzuki.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUユーザー where ユーザーID = 10")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUユーザー where ユーザーID = 120")), 0);
}

// Adds two plain users to be changed and gives suzuki a menu, so that the template has something
// to hand on. Runs once per test engine.
class UserSettingsBulkTest : public OnEngines<UserSettingsTest> {
protected:
    void SetUp() override
    {
        UserSettingsTest::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the inserts
        // below would run although the engine is missing.
        if (IsSkipped())
            return;
        // Neither sato nor tanaka gets a refused login or a menu here, so what they have of these
        // after a bulk run must come from the template.
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (130, 'sato', '佐藤 花')"));
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (140, 'tanaka', '田中 実')"));
        // Category, menu and item belong together through their IDs. The tests later look for the
        // menu's name and for the item with 運用業務ID 1 at the users 130 and 140.
        host.run(QStringLiteral("insert into GROUPWARE.SUメニュー分類 (ユーザーID, メニュー分類ID, メニュー分類名, 順番) "
                                "values (120, 1, '施設', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.SUメニュー (ユーザーID, メニュー分類ID, メニューID, メニュー名, 順番) "
                                "values (120, 1, 1, '記録', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.SUメニュー項目 (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, "
                                "メニュー項目名, 運用グループID, 運用事業ID, 運用業務ID, 順番, メニュー種別) "
                                "values (120, 1, 1, 1, 'ケア記録', 2, 1, 1, 1, 1)"));
    }

    // Checks sato and tanaka, makes suzuki's row current and runs the bulk settings
    // with suzuki's settings as the template.
    void runBulk(ui::Form& list)
    {
        auto* grid = child<TZXStringDataGrid>(list, "sdgUserList");
        for (const char* login : {"sato", "tanaka"}) {
            selectRow(list, QString::fromLatin1(login));
            // Clicks the check box column of the current row. The grid counts its heading as row 0
            // and the model does not, so the user in grid row 1 is model row 0.
            emit grid->clicked(grid->model()->index(grid->Row() - 1, 0));
        }
        // Has to follow the loop, because selectRow moves the current row and the current user is
        // the one whose settings become the template.
        selectRow(list, QStringLiteral("suzuki"));
        // Two dialogs follow one click on btnIkkatuSet, first the editor, then the progress. Their
        // actions are queued in that order.
        modal.queueAction([&](ui::Form& editor) {
            // The first tab is hidden in a bulk run, unlike the other tabs the template may use.
            EXPECT_FALSE(child<QTabWidget>(editor, "pgcMain")->isTabVisible(0));
            EXPECT_EQ(child<QPushButton>(editor, "btnSave")->text(), QStringLiteral("実行"));
            // The template says whom it changes (the checked users, not the current row).
            const QString header = child<QLabel>(editor, "lblHeader")->text();
            EXPECT_TRUE(header.startsWith(QStringLiteral("システムユーザーの一括設定を行います")));
            EXPECT_TRUE(header.contains(QStringLiteral("対象: "))) << header.toStdString();
            EXPECT_TRUE(header.contains(QStringLiteral("佐藤 花")) && header.contains(QStringLiteral("田中 実")))
                << header.toStdString();
            EXPECT_FALSE(header.contains(QStringLiteral("鈴木"))) << header.toStdString();
            // The box is checked because suzuki's login is refused, which shows that the template
            // was filled from the current row.
            EXPECT_TRUE(child<TZXCheckBoxEdit>(editor, "chkAccountUnEnabled")->CheckBox()->isChecked());
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // 実行しますか？
            click(editor, "btnSave");
        });
        modal.queueAction([&](ui::Form& progress) {
            // Must come first: it finishes the dialog as its timer would, and the labels read
            // afterwards show the state at the end of the walk.
            finishProgress(progress);
            progressMessages.clear();
            for (const QLabel* label : progress.findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    progressMessages << label->text();
            // isVisible is true only while the dialog itself is shown, so it is read here and kept
            // for the test to check later.
            cancelShown = progress.findChild<QPushButton*>()->isVisible();
        });
        click(list, "btnIkkatuSet");
        // Lets events still waiting in the queue be handled before the caller looks at the list.
        ui::Application::processMessages();
    }

    // What the progress dialog of the last run showed.
    QStringList progressMessages;
    bool cancelShown = false;

    // Reads the tables directly, past the module. A user without menus gives an empty list.
    QStringList menusOf(int user)
    {
        db::Query query(host.database());
        query.setSql(QStringLiteral("select メニュー名 from GROUPWARE.SUメニュー where ユーザーID = :ID"));
        query.parameter(QStringLiteral("ID")).setInteger(user);
        query.open();
        QStringList names;
        for (; !query.eof(); query.next())
            names << query.field(0).asText();
        return names;
    }
};

TEST_P(UserSettingsBulkTest, WithoutACheckedUserNothingIsAsked)
{
    runList([&](ui::Form& list) {
        click(list, "btnIkkatuSet");
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("ユーザーを選択してください"));
    });
    // The list itself counts as a shown form, so 1 means that neither the editor nor the progress
    // dialog opened.
    EXPECT_EQ(modal.shownForms().size(), 1u); // the list alone
}

TEST_P(UserSettingsBulkTest, TheTemplatesSettingsReachEveryCheckedUser)
{
    runList([&](ui::Form& list) {
        runBulk(list);
        // The progress dialog is shown after the list and the editor, so it is the last entry.
        EXPECT_EQ(modal.shownForms().back().caption, QStringLiteral("システムユーザー一括設定"));
        // The labels were read after the walk, so tanaka's line is the one still standing there.
        EXPECT_TRUE(progressMessages.contains(QStringLiteral("田中 実さんを処理しています")))
            << progressMessages.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(cancelShown);
        // Both checked users took over suzuki's refused login, while the administrator, who was
        // not checked, still has an empty last part.
        EXPECT_TRUE(rows(list).contains(QStringLiteral("sato|佐藤 花|拒否")));
        EXPECT_TRUE(rows(list).contains(QStringLiteral("tanaka|田中 実|拒否")));
        EXPECT_TRUE(rows(list).contains(QStringLiteral("admin|システム管理者|")));
    });
    for (int user : {130, 140}) {
        EXPECT_EQ(menusOf(user), QStringList{QStringLiteral("記録")}) << user;
        EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUメニュー項目 where ユーザーID = %1 "
                                       "and 運用業務ID = 1")
                            .arg(user)),
                  1);
    }
    // Their own identity stays theirs.
    EXPECT_EQ(host.scalar(QStringLiteral("select 名前 from GROUPWARE.SUユーザー where ユーザーID = 130")),
              QStringLiteral("佐藤 花"));
    // These menus belong to the administrator from the fixture on. A bulk run that replaced menus
    // too widely would leave "記録" here.
    EXPECT_EQ(menusOf(10), (QStringList{QStringLiteral("システム管理"), QStringLiteral("請求業務"), QStringLiteral("利用料請求"),
                                        QStringLiteral("訪問看護"), QStringLiteral("ケア記録・計画"),
                                        QStringLiteral("在宅・短期入所")}))
        << "the unchecked administrator keeps its own menus";
}

// The bulk run must be one unit: if a statement fails halfway, say after sato was saved, sato has
// to be as before and not changed ahead of tanaka.
TEST_P(UserSettingsBulkTest, AFailingStatementLeavesEveryUserAsItWas)
{
    runList([&](ui::Form& list) {
        auto* grid = child<TZXStringDataGrid>(list, "sdgUserList");
        for (const char* login : {"sato", "tanaka"}) {
            selectRow(list, QString::fromLatin1(login));
            emit grid->clicked(grid->model()->index(grid->Row() - 1, 0));
        }
        // Makes suzuki the template, after the loop has moved the current row. The checks and this
        // row are set once, before the repeated runs below.
        selectRow(list, QStringLiteral("suzuki"));
        // Every statement of the bulk run (the template's load, each user's load and
        // save, the list's reload) fails once in turn.
        const int failures = db::testing::expectAtomic(host.database(), [&] {
            // The messages decide below whether the run failed. An error left from the run before
            // would make a good run look like a failed one.
            host.messages().clear();
            // Unlike runBulk, this action does not examine the template, since the failing
            // statement may be one that loads it.
            modal.queueAction([&](ui::Form& editor) {
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                click(editor, "btnSave");
            });
            modal.queueAction([&](ui::Form& progress) { finishProgress(progress); });
            click(list, "btnIkkatuSet");
            // A run stopped before the template showed leaves its answer unused.
            modal.clear();
            // A failed run tells the user so; a quiet one went through.
            const auto& shown = host.messages().messages();
            // Answers true when the run went through. A run without messages also counts as such,
            // because none_of is true for an empty range.
            return std::none_of(shown.begin(), shown.end(),
                                [](const ui::Message& message) { return message.kind == ui::MessageKind::Error; });
        });
        // Both users' loads and saves were cut at each of their statements.
        EXPECT_GT(failures, 20);
    });
    // The run that no failure stopped leaves its result: both users now have the template's menu
    // exactly once, with nothing doubled by the failed runs before it.
    EXPECT_EQ(menusOf(130), QStringList{QStringLiteral("記録")});
    EXPECT_EQ(menusOf(140), QStringList{QStringLiteral("記録")});
}

// The order chosen in "表示順" reorders the list at once and is the order of the next run.
TEST_P(UserListOnEnginesTest, TheChosenOrderIsKeptForTheNextRun)
{
    // Chosen so that the orders differ. By name the rows are admin, aaa, suzuki; by login aaa,
    // admin, suzuki. By number they would be 10, 120, 130, that is admin, suzuki, aaa, so "ユーザーＩＤ"
    // is shown to mean the login name.
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (130, 'aaa', '和田 花子')"));
    const auto logins = [](ui::Form& list) {
        QStringList shown;
        // Keeps the part before the first bar: "aaa|和田 花子|" becomes "aaa".
        for (const QString& row : rows(list))
            shown << row.section(QLatin1Char('|'), 0, 0);
        return shown;
    };
    const auto sortBy = [](ui::Form& list, const QString& order) {
        // Looks the button up by its caption, so the test does not depend on the position of the
        // orders. A caption that is not found fails the test instead of leaving the order quietly
        // unchanged.
        for (QRadioButton* button : child<TZXRadioGroupEditA>(list, "rgSort")->findChildren<QRadioButton*>())
            if (button->text() == order) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no order " << order.toStdString();
    };
    runList([&](ui::Form& list) {
        // By person's name at first: システム管理者, 和田 花子, 鈴木 一郎.
        EXPECT_EQ(logins(list), (QStringList{"admin", "aaa", "suzuki"}));
        sortBy(list, QStringLiteral("ユーザーＩＤ"));
        EXPECT_EQ(logins(list), (QStringList{"aaa", "admin", "suzuki"}));
    });
    // Nothing is chosen in this run. The order and the selected button must come from what the
    // first run stored.
    runList([&](ui::Form& list) {
        EXPECT_EQ(child<TZXRadioGroupEditA>(list, "rgSort")->GetSelText(), QStringLiteral("ユーザーＩＤ"));
        EXPECT_EQ(logins(list), (QStringList{"aaa", "admin", "suzuki"}));
    });
}

// The list opens on the row of the person using the host.
TEST_F(UserSettingsTest, TheRowOfThePersonAtTheHostIsSelected)
{
    TTessivaneAppEx menu;
    auto own = std::make_unique<TZXUser>();
    // The person is recognised by the ID: 120 is suzuki in the fixture.
    own->UserID()->SetNumber(120);
    menu.SetUser(std::move(own));
    // The context takes a plain pointer to a local object, so menu has to outlive the run that
    // uses it.
    host.context().clMenu = &menu;
    runList([&](ui::Form& list) {
        auto* grid = child<TZXStringDataGrid>(list, "sdgUserList");
        // Column 0 holds the check boxes, so the login name is in column 1.
        EXPECT_EQ(grid->Cells(1, grid->Row()), QStringLiteral("suzuki"));
    });
    // Takes the pointer back before menu is destroyed, and prepares the second case: without a
    // person at the host the list opens on row 1, the first below the heading.
    host.context().clMenu = nullptr;
    runList([&](ui::Form& list) {
        auto* grid = child<TZXStringDataGrid>(list, "sdgUserList");
        EXPECT_EQ(grid->Row(), 1);
    });
}

// The groups' grid is not shown; its dialog saves a new group at once, refuses one
// without a name, and renames a group without losing its members.
TEST_P(UserListOnEnginesTest, GroupsAreSavedByTheirOwnDialog)
{
    host.run(QStringLiteral("insert into GROUPWARE.SUグループ (グループID, グループ名) values (1, '看護部')"));
    host.run(QStringLiteral("insert into GROUPWARE.SU所属グループ (グループID, ユーザーID, 順番) values (1, 120, 1)"));
    runList([&](ui::Form& list) {
        auto* groups = child<TZXMultiGrid>(list, "sdgUserGroupList");
        // isVisibleTo asks whether the grid is hidden in itself, whatever the state of the list
        // around it.
        EXPECT_FALSE(groups->isVisibleTo(&list));
        EXPECT_EQ(gridRows(*groups), QStringList{QStringLiteral("看護部")});

        modal.queueAction([&](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("ユーザーグループの設定"));
            host.messages().clear();
            // Saves with the name still empty. The group count is read while the dialog is open,
            // so a group stored before the refusal would be seen.
            click(dialog, "btnSave");
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'グループ名' の入力は必須です。"));
            EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUグループ")), 1);
            type(dialog, "edtUserGroupName", QStringLiteral("リハビリ部"));
            host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
            click(dialog, "btnSave");
            click(dialog, "btnClose");
        });
        // The grid is hidden, so its button is clicked from code. The click returns after the
        // dialog has closed.
        groups->Button(mbNew)->click();
        // Read while the list is still open, which shows that the dialog stores the group itself
        // and does not wait for the list to close. The new group takes 2, the number after 1.
        EXPECT_EQ(host.scalar(QStringLiteral("select グループ名 from GROUPWARE.SUグループ where グループID = 2")),
                  QStringLiteral("リハビリ部"));

        // Row 1 is the first group, 看護部 with the ID 1, which is the one renamed.
        groups->Grid().SetRow(1);
        modal.queueAction([&](ui::Form& dialog) {
            type(dialog, "edtUserGroupName", QStringLiteral("看護・介護部"));
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            click(dialog, "btnSave");
            click(dialog, "btnClose");
        });
        groups->Button(mbUpd)->click();
        EXPECT_EQ(gridRows(*groups), (QStringList{QStringLiteral("看護・介護部"), QStringLiteral("リハビリ部")}));
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select グループ名 from GROUPWARE.SUグループ where グループID = 1")),
              QStringLiteral("看護・介護部"));
    // The membership refers to the group's ID. Renaming by deleting and inserting the group anew
    // could lose this row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SU所属グループ where グループID = 1 and ユーザーID = 120")),
              1)
        << "the renamed group keeps its member";
}

// Run as a whole, the module shows the user list and answers true.
TEST_F(UserSettingsTest, RunAsAWholeTheModuleShowsTheUserList)
{
    // Loads the module file itself, because this test calls the exported function and does not go
    // through runForm. The library object must live as long as the function from it is used.
    os::SharedLibrary module(modulePath);
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    // Nobody else closes the list here. runForm clicks the close button after its action, but this
    // run does not use it, so the action has to.
    modal.queueAction([&](ui::Form& list) {
        EXPECT_EQ(child<QLabel>(list, "lblHeader")->text(), QStringLiteral("システムユーザーを管理します"));
        EXPECT_EQ(rows(list).size(), 2);
        click(list, "btnClose");
    });
    EXPECT_TRUE(run(&host.context()));
    // Guards front() below and shows that the run opened no other form.
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(modal.shownForms().front().className, QStringLiteral("TfrmZXMain1"));
}

// Without this line the parameterised tests would not run on an engine. The name function makes
// the engine readable in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, UserListOnEnginesTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, UserSettingsBulkTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

using namespace ustest;

// Esc on the list asks first: No keeps the list, Yes closes it. The selection column
// has its heading.
TEST_F(UserSettingsTest, EscOnTheListAsksBeforeItCloses)
{
    // Starts as false, so the test also fails if the action does not get as far as reading the
    // result.
    bool stayedOpen = false;
    runList([&](ui::Form& list) {
        EXPECT_EQ(child<TZXStringDataGrid>(list, "sdgUserList")->Cells(0, 0), QStringLiteral("選択"));
        // Sends the key where a real one would go: to the control with the focus, or to the form
        // when there is none. sendEvent returns after the event is handled, so the question has
        // been asked and answered by then.
        const auto press = [&list] {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(list.activeControl() != nullptr ? list.activeControl() : &list, &down);
        };
        host.messages().queueAnswer(ui::MessageAnswer::No);
        press();
        // After No the modal result must still be mrNone, since another value would end the modal
        // list.
        stayedOpen = list.modalResult() == ui::mrNone;
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        press();
        // Read while the module is loaded: its texts live in the module file.
        const auto& shown = host.messages().messages();
        // Exactly one question per key press. The assertion also guards the two accesses by index
        // below.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, QStringLiteral("ユーザー設定を終了しますか？"));
        EXPECT_EQ(shown[1].text, QStringLiteral("ユーザー設定を終了しますか？"));
        EXPECT_EQ(list.modalResult(), ui::mrCancel) << "Yes closes the list";
    });
    EXPECT_TRUE(stayedOpen);
}

} // namespace
