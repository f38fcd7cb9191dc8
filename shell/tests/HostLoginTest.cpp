// The host program driven as a person would, offscreen, on a fresh installation (the
// schema and its seed data, as the run command makes it): the log-in refused for a
// wrong pair and for a refused user, then accepted; the main menu with the user and
// the database; the user settings started from it, a user copied there without
// password; passwords stored as hashes, an older plain value accepted once and
// replaced by its hash.

#include "framework/business/MasterInfo.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "shell/HostContext.h"
#include "shell/HostRun.h"
#include "shell/IdleCover.h"
#include "shell/Login.h"
#include "platform/os/PasswordHash.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QMouseEvent>
#include <QProcess>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Finds a control at any depth below the form. A name that exists with another type counts as
// missing too, and the exception carries the name, so a renamed control shows up as a clear test
// failure and not as a null dereference.
template <class W>
W& child(QObject& AForm, const char* AName)
{
    auto* widget = AForm.findChild<W*>(QString::fromLatin1(AName));
    if (widget == nullptr)
        throw std::logic_error(std::string("no control ") + AName);
    return *widget;
}

// The line edit of the name: a plain one, or the one inside a text edit control.
QLineEdit& lineOf(QObject& AForm, const char* AName)
{
    // The wrapper is looked for first, because in a text edit control the name belongs to the
    // wrapper and the line edit is reached through it. A name that fits neither kind ends in the
    // exception of child.
    if (auto* edit = AForm.findChild<TZXTextEdit*>(QString::fromLatin1(AName)))
        return *edit->Edit();
    return child<QLineEdit>(AForm, AName);
}

void type(ui::Form& AForm, const char* AEdit, const QString& AText)
{
    QLineEdit& edit = lineOf(AForm, AEdit);
    edit.setText(AText);
    // QLineEdit emits textEdited for a user's typing and not for setText, so the signal is sent by
    // hand for the code that listens to it.
    emit edit.textEdited(AText);
}

void click(QObject& AForm, const char* AButton)
{
    // QPushButton::click runs the button's handlers before it returns, and does nothing on a
    // disabled button. If the handler opens a modal form, that form's queued action runs inside
    // this call, so actions and answers must be queued before the click.
    child<QPushButton>(AForm, AButton).click();
}

// Saves a picture of the form under TESSIVANE_SCREENSHOT_DIR when it is set.
void saveShot(ui::Form& AForm, const QString& AName)
{
    if (const QString folder = qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        ui::grabToPng(AForm, QDir(folder).filePath(AName));
}

// Lists the tree from top to bottom, each parent before its children, with two spaces for each
// level. An item at depth 2 such as ユーザー設定 gets four spaces, the same form as the expected menu
// below, so one comparison covers order, nesting and captions.
QStringList treeTexts(const QTreeWidget& ATree)
{
    QStringList texts;
    // Held in a std::function because the lambda calls itself by name.
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* AItem, int ADepth) {
        texts << QString(ADepth * 2, QLatin1Char(' ')) + AItem->text(0);
        for (int i = 0; i < AItem->childCount(); ++i)
            walk(AItem->child(i), ADepth + 1);
    };
    for (int i = 0; i < ATree.topLevelItemCount(); ++i)
        walk(ATree.topLevelItem(i), 0);
    return texts;
}

// The seeded administrator's menu: every module of the build under its business.
const QStringList kAdministratorsMenu{
    QStringLiteral("システム管理"),
    QStringLiteral("  システム管理"),
    QStringLiteral("    ユーザー設定"),
    QStringLiteral("    個人設定"),
    QStringLiteral("    Myトップの列数を変更"),
    QStringLiteral("    Ｍｙトップにコンテンツを追加"),
    QStringLiteral("    タスク一覧"),
    QStringLiteral("  請求業務"),
    QStringLiteral("    介護報酬請求データ作成"),
    QStringLiteral("    請求書発行/CSV出力"),
    QStringLiteral("    介護給付費明細書一覧印刷"),
    QStringLiteral("  利用料請求"),
    QStringLiteral("    請求書／入金情報"),
    QStringLiteral("    サービス種類別 利用料金"),
    QStringLiteral("    利用料金集計"),
    QStringLiteral("    請求書／領収書　一括発行"),
    QStringLiteral("    口座振替"),
    QStringLiteral("  訪問看護"),
    QStringLiteral("    訪問看護指示書"),
    QStringLiteral("    訪問看護計画書・報告書"),
    QStringLiteral("    訪問看護記録書Ⅱ"),
    QStringLiteral("    訪問記録承認"),
    QStringLiteral("    訪問看護療養費請求"),
    QStringLiteral("    一括印刷"),
    QStringLiteral("  ケア記録・計画"),
    QStringLiteral("    ケア記録"),
    QStringLiteral("    ケアスケジュール"),
    QStringLiteral("    フェースシート"),
    QStringLiteral("    リハビリテーション計画書"),
    QStringLiteral("  在宅・短期入所"),
    QStringLiteral("    予定/実績調整"),
    QStringLiteral("    ショートステイ利用実績")};

// The module files the build makes: each `add_library(<name> MODULE ...)` of the tree's
// modules, outside the test folders, as "modules/<name>.so" below the installation.
QStringList moduleFilesOfTheBuild()
{
    QStringList files;
    // The blanks in the pattern may be line breaks, so a call spread over several lines is found
    // as well. From add_library(usersettings MODULE the captured name gives
    // modules/usersettings.so.
    const QRegularExpression module(QStringLiteral("add_library\\(\\s*(\\w+)\\s+MODULE\\b"));
    QDirIterator found(QStringLiteral(TESSIVANE_SOURCE_TREE "/modules"), {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (path.contains(QStringLiteral("/tests/")))
            continue;
        QFile file(path);
        // An unreadable file throws. Skipping it would shorten the list, and the comparison with
        // the menu would then miss a module.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        auto match = module.globalMatch(QString::fromUtf8(file.readAll()));
        while (match.hasNext())
            files << QStringLiteral("modules/") + match.next().captured(1) + QStringLiteral(".so");
    }
    files.sort();
    return files;
}

// A new installation's database: every schema file, then every seed file.
void makeInstallation(db::Database& ADatabase)
{
    QStringList files;
    for (const QString& folder : {QStringLiteral(TESSIVANE_SOURCE_TREE "/schema"),
                                  QStringLiteral(TESSIVANE_SOURCE_TREE "/schema/seed")}) {
        // entryList does not go into subfolders, so the seed files are not taken up with the
        // schema's. Within a folder the files run in the order of their names, so a file may rely
        // on those that sort before it.
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    db::Query query(ADatabase);
    // One transaction holds the whole installation. An unreadable file or a failing statement
    // throws past the commit, and the test fails in its set-up.
    ADatabase.startTransaction();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        // A file holds many statements, and each is executed on its own through the one query.
        for (const db::Script::Statement& statement : db::Script::parse(QString::fromUtf8(file.readAll())).statements) {
            query.setSql(statement.sql);
            query.execute();
        }
    }
    ADatabase.commit();
}

const QString kAdministratorPassword = QStringLiteral("kanri-1");

// Each test runs once for each database engine on a database made for that run alone, so no test
// sees another's rows. The message and modal services are scripted: tests queue the answers and
// form actions beforehand and read afterwards what was shown.
class HostLoginTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        fresh = db::testing::freshDatabase(GetParam());
        // GTEST_SKIP leaves SetUp at once and the test's body is not run, so an engine that is not
        // available here counts as skipped and not as failed.
        if (!fresh)
            GTEST_SKIP() << db::testing::unavailableReason(GetParam()).toStdString();
        makeInstallation(fresh->database());
    }

    void run(const QString& ASql)
    {
        db::Query query(fresh->database());
        query.setSql(ASql);
        query.execute();
    }

    // Gives the first column of the first row as text. No row at all also gives an empty string,
    // so a test that expects an empty value has to show in another way that the row exists.
    QString scalar(const QString& ASql)
    {
        db::Query query(fresh->database());
        query.setSql(ASql);
        query.open();
        return query.eof() ? QString() : query.field(0).asText();
    }

    // The first column of each row, in the order the database returns them. Without an order by in
    // the statement the caller must not depend on that order.
    QStringList rows(const QString& ASql)
    {
        db::Query query(fresh->database());
        query.setSql(ASql);
        query.open();
        QStringList values;
        for (; !query.eof(); query.next())
            values << query.field(0).asText();
        return values;
    }

    // Runs the host as the program does; the log-in screen is answered by the
    // tries given (login name, password), each after the other, and the action then
    // acts on the main menu.
    int runHost(const std::vector<std::pair<QString, QString>>& ATries,
                const std::function<void(ui::Form&)>& AOnMenu, const host::HostRequest& ARequest = {})
    {
        // Each call makes a new host. It stays in the fixture after the run, so a test can still
        // look at the context, the menu and the current user when the program part has ended.
        host = std::make_unique<host::HostContext>(fresh->parameters());
        // Module files are named relative to the program root, as in modules/usersettings.so, so
        // the root has to be the build tree for the menu's items to find them.
        host->setProgramRoot(QStringLiteral(TESSIVANE_BUILD_TREE));
        // The first modal form of a run is the log-in, so its action goes into the queue first.
        // The tries are captured by value, as the action is a stored copy that runs later.
        modal.queueAction([this, ATries](ui::Form& ALogin) {
            EXPECT_EQ(ALogin.objectName(), QStringLiteral("frmLogin"));
            saveShot(ALogin, QStringLiteral("login.png"));
            for (const auto& [name, password] : ATries) {
                type(ALogin, "edtUserName", name);
                type(ALogin, "edtPassword", password);
                click(ALogin, "btnLogin");
                // An accepted try closes the log-in, and the tries after it are not typed. With a
                // refused one the screen stays open and the loop goes on to the next pair.
                if (ALogin.modalResult() == ui::mrOk)
                    return;
                EXPECT_TRUE(child<QLineEdit>(ALogin, "edtPassword").text().isEmpty()) << "the password typed is not kept";
            }
            // Reached when no try was accepted. Cancelling gives up the log-in, and runHost then
            // returns 1.
            click(ALogin, "btnCancel");
        });
        // A null action queues nothing; it is for runs that must end at the log-in. With a module
        // file in the request the same action receives the module's form, and for the first log-in
        // the password screen.
        if (AOnMenu)
            modal.queueAction(AOnMenu);
        QTextStream out(&outText);
        QTextStream err(&errText);
        const int status = host::runHost(*host, ARequest, out, err);
        // The streams buffer their text, so it has to be flushed before a test reads outText and
        // errText.
        out.flush();
        err.flush();
        return status;
    }

    void setAdministratorPassword()
    {
        // User 10 is the seeded administrator, whose log-in name is admin. The seed gives him no
        // password, so without this step a log-in leads to the password screen and not to the
        // menu.
        run(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = '%1' where ユーザーID = 10")
                .arg(os::hashPassword(kAdministratorPassword)));
    }

    QString storedPassword(const QString& AUserName)
    {
        // The result is empty for a user without a password and also for a name that does not
        // exist.
        return scalar(QStringLiteral("select パスワード from GROUPWARE.SUユーザー where ユーザー名 = '%1'").arg(AUserName));
    }

    std::unique_ptr<db::testing::FreshDatabase> fresh;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    std::unique_ptr<host::HostContext> host;
    QString outText;
    QString errText;
};

TEST_P(HostLoginTest, AWrongPairIsRefusedThenTheAdministratorsMainMenuShowsWhoAndWhichDatabase)
{
    setAdministratorPassword();
    // The expectations about the menu stand in the action and would be passed over silently if no
    // menu opened. The flag checked after the run closes that gap; the other tests use their flags
    // and counters in the same way.
    bool menuShown = false;
    // Three tries: a known name with a wrong password, an unknown name, then the right pair. The
    // first two must give the same text, so the message does not tell whether the name exists.
    const int status = runHost({{QStringLiteral("admin"), QStringLiteral("wrong")},
                                {QStringLiteral("nobody"), QString()},
                                {QStringLiteral("admin"), kAdministratorPassword}},
                               [&](ui::Form& AMenu) {
                                   menuShown = true;
                                   saveShot(AMenu, QStringLiteral("mainmenu.png"));
                                   EXPECT_EQ(child<QLabel>(AMenu, "lblLogin").text(),
                                             QStringLiteral("ログイン中: システム管理者（admin）"));
                                   EXPECT_TRUE(child<QLabel>(AMenu, "lblDatabase").text().contains(
                                       fresh->parameters().database));
                                   EXPECT_EQ(treeTexts(child<QTreeWidget>(AMenu, "tvMenu")), kAdministratorsMenu);
                                   EXPECT_EQ(child<QPushButton>(AMenu, "btnHeader1").text(), QStringLiteral("ユーザー設定"));
                                   EXPECT_EQ(child<QPushButton>(AMenu, "btnMyTop1").text(),
                                             QStringLiteral("Myトップの列数を変更"));
                                   click(AMenu, "btnClose");
                               });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(menuShown);
    // ASSERT and not EXPECT, since the lines below index the list and must not run on a shorter
    // one.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("ユーザーIDまたはパスワードが違います。"));
    EXPECT_EQ(messages.messages()[1].text, QStringLiteral("ユーザーIDまたはパスワードが違います。"));
    // The host's current user and staff are the user who logged in.
    EXPECT_EQ(host->menu().User()->UserID()->Number(), 10);
    EXPECT_EQ(host->context().inSyokuinCD, 0) << "the administrator has no staff member";
}

// The host hands its own idle cover to the context; the settings of who logged in,
// loaded at the log-in, start the idle count, and input on the main menu closes the
// cover again.
TEST_P(HostLoginTest, TheHostsIdleCoverCountsFromTheLogInAndInputOnTheMenuClosesIt)
{
    setAdministratorPassword();
    // Written before the run, because the settings are read during the log-in. The 60000 stored
    // here is the interval expected of the timer in the menu.
    ZXR().ZXIniWrite(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), QStringLiteral("60000"));
    bool menuShown = false;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        menuShown = true;
        TFuncParam& context = host->context();
        // An ASSERT inside an action returns from the lambda only; the run and the checks after it
        // go on. The pointer is used below, so a null one has to stop the action here.
        ASSERT_NE(context.clIdleForm, nullptr);
        EXPECT_NE(qobject_cast<host::TfrmIdleCover*>(context.clIdleForm.get()), nullptr);
        EXPECT_NE(context.clKankyoSet, nullptr);
        EXPECT_TRUE(context.boIdleActive);
        EXPECT_TRUE(context.clIdleTimer->isActive());
        EXPECT_EQ(context.clIdleTimer->interval(), 60000);
        // Calls the timer's handler directly, which saves waiting out the interval of 60000
        // milliseconds.
        context.IdleTimerTick();
        EXPECT_TRUE(context.clIdleForm->isVisible());
        // A click on the menu as the window system delivers it.
        if (!AMenu.isVisible())
            AMenu.show();
        // The click below goes to the window handle, which exists once the window has been shown,
        // so the action first waits until the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&AMenu));
        // Sent to the window and not to a control, near its corner at (1, 1). Any input on the
        // menu has to close the cover, whichever widget lies under it.
        QTest::mouseClick(AMenu.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        EXPECT_FALSE(context.clIdleForm->isVisible()) << "a click on the menu closes the cover";
        EXPECT_TRUE(context.clIdleTimer->isActive()) << "and counts anew";
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(menuShown);
    EXPECT_TRUE(messages.messages().empty());
}

// The installation's server information is read at the log-in: the workstation
// settings the modules act on (the report adjustments among them) are the stored ones.
TEST_P(HostLoginTest, TheLogInReadsTheInstallationsServerInformation)
{
    setAdministratorPassword();
    // Stored before the log-in, because the information is read there once. The test then asks the
    // menu's system control for the values and not the database, so a log-in that skipped the
    // reading would be noticed.
    run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (自サーバー名, フォント調整, 罫線調整) "
                       "values ('本部サーバー', '2', '2')"));
    bool menuShown = false;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        menuShown = true;
        const TZXServerInfo& info = *host->menu().SystemCtrl()->ServerInfo();
        EXPECT_EQ(info.JiServerName()->Text(), QStringLiteral("本部サーバー"));
        EXPECT_EQ(info.FontAdjust()->Text(), QStringLiteral("2"));
        EXPECT_EQ(info.LineAdjust()->Text(), QStringLiteral("2"));
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(menuShown);
}

TEST_P(HostLoginTest, ARefusedUserIsToldSoAndNeverReachesTheMenu)
{
    // The password is right and ログイン拒否 is 2, so the refusal can come from that flag alone. The
    // next test has the same user with 1, and he gets in.
    run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, 職員ID, ログイン拒否) "
                       "values (120, 'tanaka', '%1', '田中 健', 2, '2')")
            .arg(os::hashPassword(QStringLiteral("kenpass"))));
    // No menu action is given, because no menu may open. After the refusal the log-in screen is
    // still open and is cancelled, which gives status 1.
    const int status = runHost({{QStringLiteral("tanaka"), QStringLiteral("kenpass")}}, nullptr);
    EXPECT_EQ(status, 1) << "the log-in was given up";
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("ログインを拒否されています")));
    EXPECT_EQ(host->menu().User(), nullptr);
}

TEST_P(HostLoginTest, AUserWithAStaffMemberBecomesTheCurrentUserAndStaff)
{
    run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, 職員ID, ログイン拒否) "
                       "values (120, 'tanaka', '%1', '田中 健', 2, '1')")
            .arg(os::hashPassword(QStringLiteral("kenpass"))));
    const int status = runHost({{QStringLiteral("tanaka"), QStringLiteral("kenpass")}},
                               [](ui::Form& AMenu) { click(AMenu, "btnClose"); });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_EQ(host->menu().User()->UserID()->Number(), 120);
    // The 2 is the 職員ID of the row inserted above, taken over into the context together with the
    // staff member's name.
    EXPECT_EQ(host->context().inSyokuinCD, 2);
    EXPECT_FALSE(host->context().stSyokuinName.isEmpty());
}

// The log-in reads the calculation masters into the context, where every module started
// from the menu names its organisations and offices.
TEST_P(HostLoginTest, TheLogInHandsTheModulesTheInstallationsMasters)
{
    setAdministratorPassword();
    const TMasterInfo* duringMenu = nullptr;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        // Taken while the menu is open, since that is when a module started from it would use the
        // masters. If there is no loader the pointer stays null, and the assertion after the run
        // reports it.
        if (host->context().clMasterLoader != nullptr)
            duringMenu = host->context().clMasterLoader->MasterInfo;
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    ASSERT_NE(duringMenu, nullptr);
    // Office 1's visit care and visiting nursing, the latter of the nursing seed.
    EXPECT_EQ(duringMenu->GetJigyosyoCD(101), 1);
    // Numbers 101 and 106 are two services of office 1 and 201 belongs to office 2, so a lookup
    // that always gave one office would fail.
    EXPECT_EQ(duringMenu->GetJigyosyoCD(106), 1);
    EXPECT_EQ(duringMenu->GetJigyosyoCD(201), 2);
    ASSERT_NE(duringMenu->FindKikan(106), nullptr);
    EXPECT_FALSE(duringMenu->FindKikan(106)->KikanName.isEmpty());
}

TEST_P(HostLoginTest, AnOlderPlainPasswordLogsInOnceAndIsThenAHash)
{
    // A value stored as it was typed, without a hash. The wrong password tried first is its
    // beginning, old of old-plain, so a comparison of the first characters alone would be caught.
    run(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = 'old-plain' where ユーザーID = 10"));
    // A wrong password leaves the plain value as it is.
    EXPECT_EQ(host::checkLogin(fresh->database(), QStringLiteral("admin"), QStringLiteral("old")).outcome,
              host::LoginOutcome::WrongPair);
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), QStringLiteral("old-plain"));

    // The accepted check itself replaces the stored value. What is read back afterwards must
    // verify against the same password, so the user notices nothing of the change.
    const host::LoginResult first =
        host::checkLogin(fresh->database(), QStringLiteral("admin"), QStringLiteral("old-plain"));
    EXPECT_EQ(first.outcome, host::LoginOutcome::Accepted);
    EXPECT_EQ(first.userID, 10);
    const QString stored = storedPassword(QStringLiteral("admin"));
    EXPECT_TRUE(os::verifyPassword(stored, QStringLiteral("old-plain"))) << stored.toStdString();

    // From now on the hash answers: the password still logs in, nothing else does.
    EXPECT_EQ(host::checkLogin(fresh->database(), QStringLiteral("admin"), QStringLiteral("old-plain")).outcome,
              host::LoginOutcome::Accepted);
    // Typing the stored text must fail. This would go wrong if a hash were compared as plain text,
    // as an older value is.
    EXPECT_EQ(host::checkLogin(fresh->database(), QStringLiteral("admin"), stored).outcome,
              host::LoginOutcome::WrongPair)
        << "the stored hash itself is no password";
    // Neither the accepted check nor the refused one wrote again: the hash is the one made at the
    // first log-in.
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), stored);
}

TEST_P(HostLoginTest, TheUserSettingsStartFromTheMenuAndACopyCarriesNoPassword)
{
    run(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = '%1' where ユーザーID = 10")
            .arg(os::hashPassword(QStringLiteral("kanri-1"))));
    bool listShown = false;
    const int status = runHost(
        {{QStringLiteral("admin"), QStringLiteral("kanri-1")}}, [&](ui::Form& AMenu) {
            // The actions are nested as the screens are. Each is queued just before the click that
            // opens its screen: the list before the menu's button, the editor before the list's
            // copy button.
            modal.queueAction([&](ui::Form& AList) {
                listShown = true;
                EXPECT_EQ(AList.metaObject()->className(), QByteArray("TfrmZXMain1"));
                modal.queueAction([&](ui::Form& AEditor) {
                    saveShot(AEditor, QStringLiteral("usereditor.png"));
                    // A copy opens with the log-in name and both password fields empty, so the
                    // administrator's own cannot be saved again under the new user by leaving them
                    // alone.
                    EXPECT_TRUE(lineOf(AEditor, "edtUserName").text().isEmpty());
                    EXPECT_TRUE(lineOf(AEditor, "edtPassword").text().isEmpty());
                    EXPECT_TRUE(lineOf(AEditor, "edtPasswordCheck").text().isEmpty());
                    type(AEditor, "edtUserName", QStringLiteral("kanri2"));
                    type(AEditor, "edtDisplayName", QStringLiteral("管理 二郎"));
                    // The question comes up inside the click on the save button, so its answer has
                    // to be waiting by then.
                    messages.queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
                    click(AEditor, "btnSave");
                    click(AEditor, "btnClose");
                });
                click(AList, "btnCopy");
                click(AList, "btnClose");
            });
            click(AMenu, "btnHeader1");
            click(AMenu, "btnClose");
        });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(listShown);
    // Finding the name also proves that the row was saved. Without it the empty password expected
    // next would hold for a user who does not exist.
    EXPECT_EQ(scalar(QStringLiteral("select 名前 from GROUPWARE.SUユーザー where ユーザー名 = 'kanri2'")),
              QStringLiteral("管理 二郎"));
    EXPECT_TRUE(storedPassword(QStringLiteral("kanri2")).isEmpty()) << "the copy has no password of its own yet";
    EXPECT_EQ(host::checkLogin(fresh->database(), QStringLiteral("kanri2"), QString()).outcome,
              host::LoginOutcome::WrongPair)
        << "a copy without a password of its own cannot be entered";
    // The user copied from keeps his password.
    EXPECT_TRUE(os::verifyPassword(storedPassword(QStringLiteral("admin")), QStringLiteral("kanri-1")));
}

TEST_P(HostLoginTest, TheMyTopColumnScreenFromTheMenuChangesTheColumnsByItsPictures)
{
    setAdministratorPassword();
    bool shown = false;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        modal.queueAction([&](ui::Form& AForm) {
            shown = true;
            EXPECT_EQ(AForm.metaObject()->className(), QByteArray("TfrmMyTopColEdit"));
            saveShot(AForm, QStringLiteral("mytopcols.png"));
            EXPECT_LT(AForm.height(), 400) << "sized to its content";
            // The press is sent straight to the picture, so this test shows what the picture does
            // with it. Whether a real click on the window arrives there is the subject of the
            // mouse test further down.
            QWidget& picture = child<QWidget>(AForm, "shpCol2_1");
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), picture.mapToGlobal(QPointF(4, 4)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&picture, &press);
            messages.queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
            click(AForm, "btnSave");
            // Whether saving closes the screen is left open here. A screen still without a modal
            // result is closed, so that the click on the menu button can return.
            if (AForm.modalResult() == ui::mrNone)
                click(AForm, "btnClose");
        });
        click(AMenu, "btnMyTop1");
        // The menu shows the user as saved: two columns now.
        EXPECT_EQ(host->menu().User()->MyTopColCnt()->Number(), 2);
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(shown);
    EXPECT_EQ(scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザーID = 10")),
              QStringLiteral("2"));
}

// A left click as the window system delivers it: to the window, at the control's centre,
// so that Qt finds the widget under the point and every filter of the program sees the
// press on its way there.
void clickOnScreen(QWidget& AControl)
{
    // The centre is mapped from the control to its window, because the click is addressed to the
    // window's handle. The window must have been shown already; before that it has no handle.
    QWidget* window = AControl.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      AControl.mapTo(window, AControl.rect().center()));
}

// The first item button the MyTop page shows (buttons of an earlier showing may wait for
// their deletion).
const QPushButton* shownMyTopItem(QWidget& AMenu)
{
    // isHidden asks whether this button itself was hidden. The buttons share one name, so that
    // state is what tells the present one from those left over. The result is null when there is
    // none, and the caller has to test it.
    for (const QPushButton* button : AMenu.findChildren<QPushButton*>(QStringLiteral("btnMyTop1")))
        if (!button->isHidden())
            return button;
    return nullptr;
}

TEST_P(HostLoginTest, TheMyTopColumnScreenFromTheMenuTakesClicksOfTheMouse)
{
    setAdministratorPassword();
    // Names the shapes whose brush is not white, sorted so that the order of creation does not
    // matter. A column count is drawn as one frame and its columns: shpCol2 with shpCol2_1 and
    // shpCol2_2 means two.
    const auto chosen = [](ui::Form& AForm) {
        QStringList painted;
        for (TZXShape* shape : AForm.findChildren<TZXShape*>())
            if (shape->Brush().color() != Qt::white)
                painted << shape->objectName();
        painted.sort();
        return painted;
    };
    // If the click on the close button did not arrive, the screen would have no modal result. This
    // records the failure and cancels the screen, so the rest of the run can go on.
    const auto endIfOpen = [](ui::Form& AForm) {
        if (AForm.modalResult() != ui::mrNone)
            return;
        ADD_FAILURE() << "the click on the button left the screen open";
        AForm.setModalResult(ui::mrCancel);
    };
    int shown = 0;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        // A picture of three columns, then the caption of two: each click chooses its own
        // count; OK stores the last.
        modal.queueAction([&](ui::Form& AForm) {
            ++shown;
            ASSERT_EQ(AForm.metaObject()->className(), QByteArray("TfrmMyTopColEdit"));
            EXPECT_EQ(chosen(AForm), (QStringList{QStringLiteral("shpCol1"), QStringLiteral("shpCol1_1")}))
                << "the seeded count";
            // One of the three columns is clicked and the whole group must be painted, with the
            // group chosen before back to white.
            clickOnScreen(child<QWidget>(AForm, "shpCol3_2"));
            EXPECT_EQ(chosen(AForm), (QStringList{QStringLiteral("shpCol3"), QStringLiteral("shpCol3_1"),
                                                  QStringLiteral("shpCol3_2"), QStringLiteral("shpCol3_3")}));
            clickOnScreen(child<QWidget>(AForm, "lblCol2"));
            EXPECT_EQ(chosen(AForm), (QStringList{QStringLiteral("shpCol2"), QStringLiteral("shpCol2_1"),
                                                  QStringLiteral("shpCol2_2")}));
            // OK saves, as the screen's save button, and the screen stays; ｷｬﾝｾﾙ then closes it.
            messages.queueAnswer(ui::MessageAnswer::Yes); // OKしますか？
            // The answer was queued just before. That none is left after the click proves the
            // question was asked.
            clickOnScreen(child<QPushButton>(AForm, "btnSave"));
            EXPECT_EQ(messages.pendingAnswers(), 0u) << "OK asks before it saves";
            // Read while the screen is still open, which ties the stored value to the save button
            // and not to the closing.
            EXPECT_EQ(scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザーID = 10")),
                      QStringLiteral("2"));
            clickOnScreen(child<QPushButton>(AForm, "btnClose"));
            endIfOpen(AForm);
        });
        clickOnScreen(child<QPushButton>(AMenu, "btnMyTop1"));
        EXPECT_EQ(host->menu().User()->MyTopColCnt()->Number(), 2) << "the menu shows the user as saved";
        // The MyTop page in two columns: its one item fills the first half.
        auto& page = child<QWidget>(AMenu, "grpMyTop");
        // A changed layout is otherwise worked out when its event is processed. Activating it now
        // makes the widths below those of the two columns.
        page.layout()->activate();
        const QPushButton* item = shownMyTopItem(AMenu);
        ASSERT_NE(item, nullptr);
        // The tolerance of 20 pixels leaves room for margins and spacing. In one column the item
        // would take about the full width and fail.
        EXPECT_NEAR(item->width(), page.contentsRect().width() / 2, 20)
            << item->width() << " of " << page.contentsRect().width();
        // Another choice left by ｷｬﾝｾﾙ: the screen closes and the count stays.
        modal.queueAction([&](ui::Form& AForm) {
            ++shown;
            // The second showing starts from the saved count of two, not from the seeded one.
            EXPECT_EQ(chosen(AForm), (QStringList{QStringLiteral("shpCol2"), QStringLiteral("shpCol2_1"),
                                                  QStringLiteral("shpCol2_2")}));
            clickOnScreen(child<QWidget>(AForm, "shpCol0"));
            EXPECT_EQ(chosen(AForm), QStringList{QStringLiteral("shpCol0")});
            clickOnScreen(child<QPushButton>(AForm, "btnClose"));
            endIfOpen(AForm);
        });
        clickOnScreen(child<QPushButton>(AMenu, "btnMyTop1"));
        // After the cancelled change to no columns the menu still has 2, and the database is asked
        // for the same after the run.
        EXPECT_EQ(host->menu().User()->MyTopColCnt()->Number(), 2);
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザーID = 10")),
              QStringLiteral("2"));
}

// タスク一覧 from the menu: its own processing menu reloads the list and opens the user's
// task settings, where a new task is defined on a business of the demonstration registry;
// saved and closed, the list shows the task's column, read again under the dialog.
TEST_P(HostLoginTest, TheTaskListFromTheMenuTakesANewTaskThroughItsSettings)
{
    setAdministratorPassword();
    // The command of the screen's processing menu, as the menu offers it when opened.
    const auto commandOf = [](ui::Form& AScreen, const QString& ACaption) -> QAction* {
        // The menu's entries are made by BuildMenu, so it must succeed before the actions are
        // read. A control that is missing or hidden, a menu that cannot be built and an unknown
        // caption all give null, and the callers assert on it.
        auto* menu = AScreen.findChild<TZXRunSelectCtrl*>(QStringLiteral("rscFormMenu"));
        if (menu == nullptr || !menu->isVisibleTo(&AScreen) || !menu->BuildMenu())
            return nullptr;
        for (QAction* action : menu->Menu()->actions())
            if (action->text() == ACaption)
                return action;
        return nullptr;
    };
    const auto taskTitles = [](ui::Form& AScreen) {
        QStringList titles;
        // The tasks' columns start at index 5 and their titles stand in row 0, so a list without
        // tasks gives an empty result.
        if (auto* list = AScreen.findChild<TZXMultiGrid*>(QStringLiteral("sdgTaskRiyosyaList")))
            for (int col = 5; col < list->Grid().ColCount(); ++col)
                titles << list->Grid().Cells(col, 0);
        return titles;
    };
    const auto choose = [](ui::Form& AForm, const char* ACombo, const QString& AText) {
        auto* combo = AForm.findChild<TZXComboBoxEdit*>(QString::fromLatin1(ACombo));
        ASSERT_NE(combo, nullptr) << ACombo;
        QComboBox* box = combo->GetComboBox();
        const int index = box->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which a QComboBox sends for a choice made
        // by the user. It is emitted here for handlers that wait for it.
        emit box->activated(index);
    };
    const QString rehabPlan = QStringLiteral("リハビリテーション計画書");
    QStringList before;
    QStringList reloaded;
    QStringList after;
    int rows = 0;
    QList<int> heldWhileRead;
    bool settingsShown = false;
    bool taskShown = false;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        modal.queueAction([&](ui::Form& AScreen) {
            // Closes the screen on each way out, also when an ASSERT returns early. A screen
            // without a modal result would otherwise stay open.
            const auto leave = qScopeGuard([&] { AScreen.setModalResult(ui::mrCancel); });
            before = taskTitles(AScreen);
            // While the recipients are read again the list may be drawn (a dialog closing
            // over it): the grid then holds none of the rows being freed.
            auto* base = qobject_cast<TfrmZXBase*>(&AScreen);
            auto* list = AScreen.findChild<TZXMultiGrid*>(QStringLiteral("sdgTaskRiyosyaList"));
            ASSERT_TRUE(base != nullptr && list != nullptr);
            // Called after each reading from the database, while the list is being filled anew. It
            // notes how many row objects the grid holds at that moment, and draws the grid only
            // when there are none, since drawing would use rows that are being freed.
            base->ZXFormSet->OnLoadDBAfter = [&, list](QObject*) {
                heldWhileRead << list->RowObjectCount();
                if (list->RowObjectCount() == 0)
                    list->Grid().grab();
            };
            QAction* reload = commandOf(AScreen, QStringLiteral("更新"));
            ASSERT_NE(reload, nullptr) << "the screen's processing menu";
            reload->trigger();
            reloaded = taskTitles(AScreen);
            QAction* settings = commandOf(AScreen, QStringLiteral("設定"));
            ASSERT_NE(settings, nullptr);

            modal.queueAction([&](ui::Form& ASettings) {
                settingsShown = true;
                // The guard acts only if the screen has no result yet, so a close made by its own
                // buttons is not overwritten.
                const auto close = qScopeGuard([&] {
                    if (ASettings.modalResult() == ui::mrNone)
                        ASettings.setModalResult(ui::mrCancel);
                });
                auto* tasks = ASettings.findChild<TZXMultiGrid*>(QStringLiteral("sdgTaskList"));
                ASSERT_NE(tasks, nullptr);
                modal.queueAction([&](ui::Form& ATask) {
                    taskShown = true;
                    const auto cancel = qScopeGuard([&] {
                        if (ATask.modalResult() == ui::mrNone)
                            ATask.setModalResult(ui::mrCancel);
                    });
                    auto& tree = child<QTreeWidget>(ATask, "trvUnyoGroup");
                    // The caption may stand at any level of the tree, but exactly once. Two hits
                    // would leave open which business the new task gets.
                    const QList<QTreeWidgetItem*> found =
                        tree.findItems(rehabPlan, Qt::MatchExactly | Qt::MatchRecursive);
                    ASSERT_EQ(found.size(), 1) << "the recipient programs are offered as businesses";
                    tree.setCurrentItem(found.front());
                    choose(ATask, "cboTimeRangeKbn", QStringLiteral("すべての期間"));
                    choose(ATask, "cboHyojiNaiyo", QStringLiteral("開始日（対象日）"));
                    click(ATask, "btnSave");  // 設定
                    // If the settings were refused, the dialog is still open and the last message
                    // says why, so it is printed with the failure.
                    EXPECT_NE(ATask.modalResult(), ui::mrNone) << messages.lastMessage().text.toStdString();
                });
                // Opens the task's definition, whose action was queued above. When this click
                // returns the task has been entered, and the settings can then be saved.
                tasks->Button(mbNew)->click();
                messages.queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
                click(ASettings, "btnSave");
                click(ASettings, "btnClose");
            });
            settings->trigger();
            after = taskTitles(AScreen);
            if (auto* list = AScreen.findChild<TZXMultiGrid*>(QStringLiteral("sdgTaskRiyosyaList")))
                rows = list->RowObjectCount();
        });
        auto& tree = child<QTreeWidget>(AMenu, "tvMenu");
        const QList<QTreeWidgetItem*> found = tree.findItems(QStringLiteral("タスク一覧"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        tree.setCurrentItem(found.front());
        click(AMenu, "btnRun");
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    const QStringList seeded{QStringLiteral("指示書期限"), QStringLiteral("フェース見直し")};
    EXPECT_EQ(before, seeded);
    EXPECT_EQ(reloaded, seeded);
    EXPECT_TRUE(settingsShown) << "設定 opens the user's task settings";
    EXPECT_TRUE(taskShown) << "新規 opens a task's definition";
    // The new task is added behind the two seeded ones, under the name of its business.
    EXPECT_EQ(after, seeded + QStringList{rehabPlan});
    EXPECT_EQ(rows, 6) << "the demonstration's recipients";
    // One entry for each reading: the reload from the menu and the one after the settings were
    // saved. A third entry or a count other than 0 fails.
    EXPECT_EQ(heldWhileRead, (QList<int>{0, 0})) << "the reload and the settings' reload";
    // The definition must also have reached the user's stored settings, not just the list on the
    // screen.
    EXPECT_TRUE(scalar(QStringLiteral("select 環境XMLデータ from GROUPWARE.SU運用業務XML where ユーザーID = 10 and 運用業務ID = 90"))
                    .contains(rehabPlan));
}

// A menu item without a form runs its module's start export in the item's operation group
// and project: the module's key is built from the context, so a module keyed by its
// project finds its own rows.
TEST_P(HostLoginTest, AModuleStartedFromTheMenuWorksInTheItemsGroupAndProject)
{
    setAdministratorPassword();
    // The three numbers start at -1, which no seeded item has, so a module that did not open
    // cannot pass by chance.
    int groupDuring = -1;
    int projectDuring = -1;
    int taskDuring = -1;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        modal.queueAction([&](ui::Form& AList) {
            EXPECT_EQ(AList.metaObject()->className(), QByteArray("TfrmZXMain1"));
            // Read while the module's screen is open. The values belong to the running item, so
            // looking at the context after the run would not prove the same.
            groupDuring = host->context().inUnyoGroupID;
            projectDuring = host->context().inUnyoProjectID;
            taskDuring = host->menu().ZXOpenKey()->ZXUnyoGyomuID()->Number();
            click(AList, "btnClose");
        });
        // This way goes through the tree and the run button, while the test of the user settings
        // uses the header button for the same module.
        auto& tree = child<QTreeWidget>(AMenu, "tvMenu");
        const QList<QTreeWidgetItem*> found =
            tree.findItems(QStringLiteral("ユーザー設定"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        tree.setCurrentItem(found.front());
        click(AMenu, "btnRun");
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    // The seeded item: group 1 本部, project 1 共通業務, task 1.
    EXPECT_EQ(groupDuring, 1);
    EXPECT_EQ(projectDuring, 1);
    EXPECT_EQ(taskDuring, 1);
}

// When the menu's start-up load failed (here the registry's report table is gone), an
// item of the menu tells why with the load's error, starts nothing and leaves the
// menu open.
TEST_P(HostLoginTest, AFailedStartupLoadIsToldWhenAnItemIsRunAndTheMenuStaysOpen)
{
    setAdministratorPassword();
    // Dropped before the log-in, so that the load at the menu's start fails and not a later one.
    run(QStringLiteral("drop table GROUPWARE.UTレポート"));
    bool menuOpenAfterwards = false;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        auto& tree = child<QTreeWidget>(AMenu, "tvMenu");
        const QList<QTreeWidgetItem*> found =
            tree.findItems(QStringLiteral("ユーザー設定"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        tree.setCurrentItem(found.front());
        // Throws away what was told before the click. The single message expected at the end is
        // then the answer to running the item.
        messages.clear();
        click(AMenu, "btnRun");
        // Noted before the close button is used, because after the run the menu is closed in any
        // case.
        menuOpenAfterwards = AMenu.isVisible();
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(menuOpenAfterwards);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("運用種別を読み込めませんでした。")))
        << messages.messages()[0].text.toStdString();
    // Only the log-in and the menu were shown.
    EXPECT_EQ(modal.shownForms().size(), 2u);
}

// The menu's modules as the administrator starts them, with the masters of the log-in and no
// organisation named: the plan/actual adjustment opens on the demonstration group with its
// organisation and lists the month's planned visits; the nursing plans offer the visiting
// nursing station among the organisations to work at.
TEST_P(HostLoginTest, TheMenusModulesOfferTheDemonstrationOrganisationsWithoutOneNamed)
{
    setAdministratorPassword();
    QString group;
    QStringList kikans;
    int visits = -1;
    QStringList stations;
    // Selects the item by its caption and runs it. The call returns when the module's screen has
    // closed, so a caller queues the screen's action first and may read its results straight
    // afterwards.
    const auto startItem = [](ui::Form& AMenu, const QString& AItem) {
        auto& tree = child<QTreeWidget>(AMenu, "tvMenu");
        const QList<QTreeWidgetItem*> found = tree.findItems(AItem, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << AItem.toStdString();
        tree.setCurrentItem(found.front());
        click(AMenu, "btnRun");
    };
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}}, [&](ui::Form& AMenu) {
        modal.queueAction([&](ui::Form& AScreen) {
            auto* groups = AScreen.findChild<TZXComboBoxEdit*>(QStringLiteral("cobUnyoGroup"));
            auto* organisations = AScreen.findChild<TZXComboBoxEdit*>(QStringLiteral("cobServiceKikan"));
            auto* month = AScreen.findChild<TZXSelMonth*>(QStringLiteral("cboSelMonth"));
            auto* list = AScreen.findChild<TZXMultiGrid*>(QStringLiteral("sdgGekkanList"));
            // All four controls are used below, so one missing ends the action here.
            ASSERT_TRUE(groups != nullptr && organisations != nullptr && month != nullptr && list != nullptr);
            group = groups->GetComboBox()->currentText();
            for (int index = 0; index < organisations->GetComboBox()->count(); ++index)
                kikans << organisations->GetComboBox()->itemText(index);
            QComboBox* months = month->ComboBox();
            // The month is chosen by its caption and not by its position, as the position would
            // depend on which months the box offers.
            const int november = months->findText(QStringLiteral("令和08年11月"));
            ASSERT_GE(november, 0);
            months->setCurrentIndex(november);
            emit months->activated(november);
            // The list is filled by this button. The rows are counted directly after it, which
            // requires that the extraction is finished when the click returns.
            child<QPushButton>(AScreen, "btnCyusyutu").click();
            visits = list->RowObjectCount();
            // Ends the screen by its modal result and not by its close button, so no question
            // about unsaved changes needs an answer.
            AScreen.setModalResult(ui::mrCancel);
        });
        startItem(AMenu, QStringLiteral("予定/実績調整"));
        modal.queueAction([&](ui::Form& AScreen) {
            auto* organisations = AScreen.findChild<TZXComboBoxEdit*>(QStringLiteral("cobServiceKikan"));
            ASSERT_NE(organisations, nullptr);
            for (int index = 0; index < organisations->GetComboBox()->count(); ++index)
                stations << organisations->GetComboBox()->itemText(index);
            AScreen.setModalResult(ui::mrCancel);
        });
        startItem(AMenu, QStringLiteral("訪問看護計画書・報告書"));
        click(AMenu, "btnClose");
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_EQ(group, QStringLiteral("デモ訪問"));
    EXPECT_TRUE(kikans.contains(QStringLiteral("11:デモ在宅ケアセンター 訪問介護"))) << qPrintable(kikans.join(u'\n'));
    // The planned visits of the chosen month in the seed data. A change to the seed's visits has
    // to be followed here.
    EXPECT_EQ(visits, 13);
    EXPECT_TRUE(stations.contains(QStringLiteral("デモ在宅ケアセンター 訪問看護: 13"))) << qPrintable(stations.join(u'\n'));
}

// The same screen run as a module file's form after the log-in: sized to its content,
// its pictures choose, its ｷｬﾝｾﾙ closes without a save.
TEST_P(HostLoginTest, TheMyTopColumnScreenAsAModuleFormIsSizedToItsContentAndCancels)
{
    host::HostRequest request;
    request.moduleFile = QStringLiteral(TESSIVANE_BUILD_TREE "/modules/usersettings.so");
    // Form 2 of this module is the column screen, which the class name below confirms. With a form
    // number the host shows that form instead of the menu, so the action given to runHost receives
    // it directly.
    request.formIndex = 2;
    setAdministratorPassword();
    bool shown = false;
    const int status = runHost(
        {{QStringLiteral("admin"), kAdministratorPassword}},
        [&](ui::Form& AForm) {
            shown = true;
            EXPECT_EQ(AForm.metaObject()->className(), QByteArray("TfrmMyTopColEdit"));
            EXPECT_LT(AForm.height(), 400) << "sized to its content";
            EXPECT_LT(AForm.width(), 640) << "sized to its content";
            QWidget& caption = child<QWidget>(AForm, "lblCol3");
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), caption.mapToGlobal(QPointF(2, 2)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&caption, &press);
            // The press above changed the choice, so closing asks whether to save. The answer is
            // no, and the count of 1 read after the run is the seeded one.
            messages.queueAnswer(ui::MessageAnswer::No); // 変更を保存しますか？ -> no
            click(AForm, "btnClose");
            EXPECT_NE(AForm.modalResult(), ui::mrNone) << "ｷｬﾝｾﾙ closes the screen";
        },
        request);
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(shown);
    EXPECT_EQ(scalar(QStringLiteral("select マイトップ列数 from GROUPWARE.SUユーザー where ユーザーID = 10")),
              QStringLiteral("1"))
        << "nothing saved";
}

// A module file named on the command line starts only as an item of the signed-in
// user's menus would: under the item's task right and with the item's show value. An
// ordinary user never reaches the administrator's user editor (where his access group,
// his backup right and his log-in refusal are) that way, nor the user list.
TEST_P(HostLoginTest, AModuleNamedOnTheCommandLineStartsOnlyAsOneOfTheUsersMenuItems)
{
    // The user has a staff member, is not refused (1) and has the backup right 3. Both values are
    // read back after each case, joined to 13, to show that no case has changed them.
    run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, 職員ID, ログイン拒否, "
                       "バックアップ管理区分) values (120, 'tanaka', '%1', '田中 健', 2, '1', '3')")
            .arg(os::hashPassword(QStringLiteral("kenpass"))));
    // In these columns 2 means set and 1 not set. Group 100 has only 参照 set and so may look but
    // not change; group 101 has アクセス拒否 set.
    run(QStringLiteral("insert into GROUPWARE.SCアクセスグループ (アクセスグループID, アクセスグループ名, 順番, フルコントロール, "
                       "アクセス拒否, 参照, 新規, 変更, 削除) values (100, '一般', 2, '1', '1', '2', '1', '1', '1')"));
    run(QStringLiteral("insert into GROUPWARE.SCアクセスグループ (アクセスグループID, アクセスグループ名, 順番, フルコントロール, "
                       "アクセス拒否, 参照, 新規, 変更, 削除) values (101, '拒否', 3, '1', '2', '1', '1', '1', '1')"));
    // One start from the command line: the rights and the header item the user has, the form asked
    // for, and what must come of it. Either expectedForm or expectedText is null.
    struct Case {
        const char* name;
        std::optional<int> form;
        int headerTask;           // the task of tanaka's one header item; 0: none
        int accessGroup;          // 100 reference only, 101 access denied
        const char* expectedForm; // the form that opens; none: refused
        const char* expectedText; // the refusal on the error stream or in the warning
    };
    // Task 1 is the user list and task 2 the user's own settings. Form 1 is asked for under both:
    // through task 1 it is refused, through task 2 it opens, so it is the item and not the form
    // number that decides.
    const Case cases[] = {
        {"the editor without an item", 1, 0, 100, nullptr, "is no task of this user's menu"},
        {"the user list without an item", std::nullopt, 0, 100, nullptr, "is no task of this user's menu"},
        {"the list as a form without an item", 0, 0, 100, nullptr, "is no task of this user's menu"},
        {"the editor through the list's item", 1, 1, 100, nullptr, "is no task of this user's menu"},
        {"the list under a denied task", std::nullopt, 1, 101, nullptr, "下記業務への「アクセス」は許可されていません"},
        {"the own settings through their item", 1, 2, 100, "TfrmZXSub1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user has no rows from the case before, neither an item nor an access group.
        // Otherwise an item given in one case would let a later one through.
        run(QStringLiteral("delete from GROUPWARE.SUヘッダ項目 where ユーザーID = 120"));
        run(QStringLiteral("delete from GROUPWARE.SUユーザー権限 where ユーザーID = 120"));
        run(QStringLiteral("insert into GROUPWARE.SUユーザー権限 (アクセスグループID, ユーザーID) values (%1, 120)")
                .arg(c.accessGroup));
        // With 0 no row is written and the user's menu has no item at all for the module.
        if (c.headerTask != 0)
            run(QStringLiteral("insert into GROUPWARE.SUヘッダ項目 (ユーザーID, メニュー項目ID, メニュー項目名, 運用グループID, "
                               "運用事業ID, 運用業務ID, 業務メニュー非表示, プロフィール非表示, 順番) "
                               "values (120, 1, '項目', 1, 1, %1, '1', '1', 1)")
                    .arg(c.headerTask));
        host::HostRequest request;
        request.moduleFile = QStringLiteral(TESSIVANE_BUILD_TREE "/modules/usersettings.so");
        request.formIndex = c.form;
        outText.clear();
        errText.clear();
        modal.clear(); // a form that did not open leaves its action behind
        // The message list grows over the cases. Only those added from here on are searched, so a
        // refusal told earlier cannot satisfy a later case.
        const std::size_t warned = messages.messages().size();
        QByteArray shown;
        const int status = runHost({{QStringLiteral("tanaka"), QStringLiteral("kenpass")}},
                                   [&](ui::Form& AForm) {
                                       shown = AForm.metaObject()->className();
                                       if (shown == "TfrmZXSub1") {
                                           // His own settings: no access group, no administrator's tab.
                                           EXPECT_FALSE(child<QWidget>(AForm, "cboAccessGroup").isVisibleTo(&AForm));
                                           EXPECT_FALSE(child<QTabWidget>(AForm, "pgcMain").isTabVisible(5));
                                       }
                                       click(AForm, "btnClose");
                                   },
                                   request);
        // An expected form means status 0 and that very class. A refusal means status 1, no form,
        // and its reason in the text.
        if (c.expectedForm != nullptr) {
            EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
            EXPECT_EQ(shown, QByteArray(c.expectedForm));
        } else {
            EXPECT_EQ(status, 1) << outText.toStdString() << errText.toStdString();
            EXPECT_TRUE(shown.isEmpty()) << shown.constData() << " opened";
            // A refusal is told on the error stream when there is no item and as a warning when
            // the task is denied. Both are joined, so one search serves all cases.
            QString told = errText;
            for (std::size_t i = warned; i < messages.messages().size(); ++i)
                told += messages.messages()[i].text;
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.expectedText))) << told.toStdString();
        }
        EXPECT_EQ(scalar(QStringLiteral("select ログイン拒否 || バックアップ管理区分 from GROUPWARE.SUユーザー "
                                        "where ユーザーID = 120")),
                  QStringLiteral("13"));
        // The access group is also still the one the case gave him.
        EXPECT_EQ(scalar(QStringLiteral("select アクセスグループID from GROUPWARE.SUユーザー権限 where ユーザーID = 120")),
                  QString::number(c.accessGroup));
    }
}

// The administrator's header item is the user list: named on the command line, the
// module runs its list for him.
TEST_P(HostLoginTest, TheAdministratorStartsTheUserListFromTheCommandLine)
{
    // formIndex is left empty, which asks for the module's own main screen. Here that is the list,
    // as the class name at the end shows.
    host::HostRequest request;
    request.moduleFile = QStringLiteral(TESSIVANE_BUILD_TREE "/modules/usersettings.so");
    setAdministratorPassword();
    QByteArray shown;
    const int status = runHost({{QStringLiteral("admin"), kAdministratorPassword}},
                               [&](ui::Form& AForm) {
                                   shown = AForm.metaObject()->className();
                                   messages.queueAnswer(ui::MessageAnswer::Yes); // ユーザー設定を終了しますか？
                                   click(AForm, "btnClose");
                               },
                               request);
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_EQ(shown, QByteArray("TfrmZXMain1"));
}

// The first log-in of a new installation: the seeded administrator without a password
// is taken, and the password screen comes before the menu; two passwords that differ,
// or none, keep it open.
TEST_P(HostLoginTest, TheFirstLogInOfTheSeededAdministratorSetsAPasswordBeforeTheMenu)
{
    bool passwordShown = false;
    bool menuShown = false;
    // The log-in with an empty password is accepted for setting one, so the second modal form is
    // the password screen and this action gets it in place of the menu.
    const int status = runHost({{QStringLiteral("admin"), QString()}}, [&](ui::Form& AForm) {
        EXPECT_EQ(AForm.objectName(), QStringLiteral("frmSetPassword"));
        {
            passwordShown = true;
            // Three saves: with nothing typed, with two different entries, and with two equal
            // ones. The first two each give a message and leave the screen open, which makes the
            // two messages expected after the run.
            click(AForm, "btnSave");
            EXPECT_EQ(AForm.modalResult(), ui::mrNone) << "no password";
            type(AForm, "edtNewPassword", QStringLiteral("kanri-1"));
            type(AForm, "edtNewPasswordCheck", QStringLiteral("kanri-2"));
            click(AForm, "btnSave");
            EXPECT_EQ(AForm.modalResult(), ui::mrNone) << "two that differ";
            // The refused saves have written nothing; the password is stored by the third.
            EXPECT_TRUE(storedPassword(QStringLiteral("admin")).isEmpty());
            type(AForm, "edtNewPassword", QStringLiteral("kanri-1"));
            type(AForm, "edtNewPasswordCheck", QStringLiteral("kanri-1"));
            click(AForm, "btnSave");
            // Queued after the successful save and still in time, since the menu opens only when
            // this screen has returned.
            modal.queueAction([&](ui::Form& AMenu) {
                menuShown = true;
                EXPECT_EQ(AMenu.objectName(), QStringLiteral("frmHostMenu"));
                click(AMenu, "btnClose");
            });
        }
    });
    EXPECT_EQ(status, 0) << outText.toStdString() << errText.toStdString();
    EXPECT_TRUE(passwordShown);
    EXPECT_TRUE(menuShown);
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("パスワードを入力してください。"));
    EXPECT_EQ(messages.messages()[1].text, QStringLiteral("パスワードが一致していません。"));
    EXPECT_TRUE(os::verifyPassword(storedPassword(QStringLiteral("admin")), QStringLiteral("kanri-1")));
    // Once a password is stored, the empty one that was taken at the start of this test is refused
    // like any other wrong one.
    EXPECT_EQ(host::checkLogin(fresh->database(), QStringLiteral("admin"), QString()).outcome,
              host::LoginOutcome::WrongPair)
        << "from now on the password is asked for";
}

TEST_P(HostLoginTest, TheFirstLogInCancelledAtThePasswordScreenOpensNothing)
{
    // The log-in itself succeeded, yet cancelling here ends the run with status 1. The reason is
    // printed to the output stream and no user becomes current.
    const int status = runHost({{QStringLiteral("admin"), QString()}}, [&](ui::Form& AForm) {
        EXPECT_EQ(AForm.objectName(), QStringLiteral("frmSetPassword"));
        click(AForm, "btnCancel");
    });
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(outText.contains(QStringLiteral("no password was set"))) << outText.toStdString();
    EXPECT_EQ(modal.shownForms().size(), 2u) << "the log-in and the password screen, no menu";
    EXPECT_EQ(host->menu().User(), nullptr);
    // Nothing was stored, so the next start is a first log-in again.
    EXPECT_TRUE(storedPassword(QStringLiteral("admin")).isEmpty());
}

// Who may log in without a password: nobody, except the seeded administrator while no
// other account can log in (one not refused, with a password).
struct NoPasswordCase {
    const char* name;
    const char* otherPassword; // user 120's, none: null
    const char* otherRefused;  // user 120's ログイン拒否
    const char* userName;
    const char* typed;
    host::LoginOutcome expected;
};

TEST_P(HostLoginTest, AnOlderPlainPasswordOfBlanksNeverLogsIn)
{
    // Blanks alone are no password, typed as they are stored or not at all.
    const char* const blanks[] = {" ", "   ", "\t", "\xe3\x80\x80"};
    // Each value is stored as an older plain password and then tried twice, once typed exactly as
    // stored and once left empty. Taken as plain text the first would match, and taken as no
    // password the second would count as a first log-in; both must be refused.
    for (const char* blank : blanks) {
        const QString stored = QString::fromUtf8(blank);
        db::Query update(fresh->database());
        update.setSql(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = :パスワード where ユーザーID = 10"));
        // Bound as a parameter, so the blanks reach the column exactly as they are.
        update.parameter(QStringLiteral("パスワード")).setText(stored);
        update.execute();
        for (const QString& typed : {stored, QString()}) {
            const host::LoginResult result = host::checkLogin(fresh->database(), QStringLiteral("admin"), typed);
            EXPECT_EQ(result.outcome, host::LoginOutcome::WrongPair) << int(stored.size()) << int(typed.size());
            // A refused check gives no user number, even though the name exists.
            EXPECT_EQ(result.userID, 0);
        }
        EXPECT_EQ(storedPassword(QStringLiteral("admin")), stored) << "a refused check stores nothing";
    }
}

TEST_P(HostLoginTest, WithoutAStoredPasswordOnlyTheFirstLogInIsTaken)
{
    // The administrator gets in with an empty entry when user 120 has no password or is refused.
    // As soon as 120 has a password and is not refused, somebody can log in the normal way and the
    // exception ends. Typing something where no password is stored is a wrong pair in each case.
    const NoPasswordCase cases[] = {
        {"AnotherUserWithoutPassword", nullptr, "1", "tanaka", "", host::LoginOutcome::WrongPair},
        {"AnotherUserWithoutPasswordTyped", nullptr, "1", "tanaka", "x", host::LoginOutcome::WrongPair},
        {"AdministratorAlone", nullptr, "1", "admin", "", host::LoginOutcome::PasswordToSet},
        {"AdministratorAloneTyped", nullptr, "1", "admin", "x", host::LoginOutcome::WrongPair},
        {"AdministratorBesideAUsableAccount", "ken", "1", "admin", "", host::LoginOutcome::WrongPair},
        {"AdministratorBesideARefusedAccount", "ken", "2", "admin", "", host::LoginOutcome::PasswordToSet},
    };
    for (const NoPasswordCase& c : cases) {
        run(QStringLiteral("delete from GROUPWARE.SUユーザー where ユーザーID = 120"));
        // The password goes into the statement either as null or as a quoted hash; the quotes are
        // therefore part of the argument and not of the text.
        run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, ログイン拒否) "
                           "values (120, 'tanaka', %1, '田中 健', '%2')")
                .arg(c.otherPassword == nullptr ? QStringLiteral("null")
                                                : QLatin1Char('\'') + os::hashPassword(QString::fromUtf8(c.otherPassword))
                                                      + QLatin1Char('\''),
                     QString::fromUtf8(c.otherRefused)));
        const host::LoginResult result =
            host::checkLogin(fresh->database(), QString::fromUtf8(c.userName), QString::fromUtf8(c.typed));
        EXPECT_EQ(result.outcome, c.expected) << c.name;
        // User 10 is named only when his password is to be set. The refused cases give 0.
        EXPECT_EQ(result.userID, c.expected == host::LoginOutcome::PasswordToSet ? 10 : 0) << c.name;
    }
}

// Counts the slow steps of the checks it serves.
class CountingPasswordWork : public os::PasswordWork {
public:
    bool verify(const QString& AStored, const QString& APassword) const override
    {
        ++steps;
        return os::PasswordWork::verify(AStored, APassword);
    }
    QString hash(const QString& APassword) const override
    {
        ++steps;
        return os::PasswordWork::hash(APassword);
    }
    // Mutable because verify and hash are const and still have to count.
    mutable int steps = 0;
};

// The time of a check tells nothing about the name: each costs one slow step, the
// name unknown, held twice, without password, with an older plain value or a hash.
TEST_P(HostLoginTest, EveryLogInCheckSpendsOneSlowPasswordStep)
{
    run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, ログイン拒否) "
                       "values (120, 'tanaka', '%1', '田中 健', '1')")
            .arg(os::hashPassword(QStringLiteral("kenpass"))));
    // An older plain value. The wrong entry for this user is tried before the right one, as the
    // accepted check replaces the value by a hash and the plain case would be gone.
    run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, ログイン拒否) "
                       "values (121, 'sato', 'plain', '佐藤', '1')"));
    // Two users of one name and neither with a password: the check has to refuse without choosing
    // one, and still spend its step.
    run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, ログイン拒否) values (122, 'twice', 'a', '1')"));
    run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, ログイン拒否) values (123, 'twice', 'b', '1')"));
    const std::pair<const char*, const char*> tries[] = {
        {"nobody", "kenpass"}, {"tanaka", "wrong"}, {"tanaka", "kenpass"}, {"admin", "x"},
        {"twice", ""},         {"sato", "wrong"},   {"sato", "plain"},
    };
    for (const auto& [name, typed] : tries) {
        // A new counter for each try, so a check with two steps cannot make up for one with none.
        CountingPasswordWork work;
        host::checkLogin(fresh->database(), QString::fromUtf8(name), QString::fromUtf8(typed), work);
        // Exactly one, verify or hash alike. For the plain value that is accepted, making the new
        // hash is already a slow step, so there is no room for a second.
        EXPECT_EQ(work.steps, 1) << name << " / " << typed;
    }
}

// The program itself: its usage on --help (no module file is looked for), and without
// a display it says so and ends with status 2 instead of aborting in Qt.
struct ProgramRun {
    int status;
    QString out;
    QString err;
};

// Starts the built program as a process of its own, with just the environment given, and collects
// both streams as text. The tests that use it need no database and run once, not for each engine.
ProgramRun runProgram(const QStringList& AArguments, const QProcessEnvironment& AEnvironment)
{
    QProcess process;
    process.setProcessEnvironment(AEnvironment);
    process.start(QStringLiteral(TESSIVANE_PROGRAM), AArguments);
    // Waits up to 60 seconds. A program that shows a window instead of ending would fail here.
    EXPECT_TRUE(process.waitForFinished(60000));
    // A crash has no useful exit code and is given as -1, so an abort in Qt can be told from the
    // status 2 the program returns by itself.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(HostProgramTest, HelpPrintsTheUsage)
{
    const ProgramRun run = runProgram({QStringLiteral("--help")}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: tessivane"))) << run.out.toStdString();
    // The text would appear if the option were taken for the name of a module file.
    EXPECT_FALSE(run.err.contains(QStringLiteral("cannot be loaded"))) << "--help is no module file";
}

TEST(HostProgramTest, WithoutADisplayItSaysSoAndEndsWithTwo)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed along with the display variables, since it could select a
    // platform that needs no display, such as offscreen, and the program would then start.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    const ProgramRun run = runProgram({}, environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no display"))) << run.err.toStdString();
}

// Every module file of the build is a task of the installation's common project, and the
// administrator's menu holds each: the module's program, its task and a menu item on it.
TEST_P(HostLoginTest, EveryModuleOfTheBuildIsATaskInTheAdministratorsMenu)
{
    const QStringList modules = moduleFilesOfTheBuild();
    // Both loops below would pass on an empty list. The lower limit catches a pattern or a source
    // path that no longer finds the modules.
    ASSERT_GE(modules.size(), 22) << qPrintable(modules.join(u' '));
    // Goes from the administrator's menu items to their task, on to the task's project for the
    // 運用種別, and with that and the program number to the program. The folder and module name joined
    // by a slash have the form of the build's list, such as modules/usersettings.so. Items whose
    // menu does not exist are left out.
    const QStringList inMenu = rows(QStringLiteral(
        "select distinct P.フォルダ名 || '/' || P.モジュール名 from GROUPWARE.SUメニュー項目 I, GROUPWARE.UG運用業務 G,"
        " GROUPWARE.UG運用事業 E, GROUPWARE.UTプログラム P"
        " where I.ユーザーID = 10 and G.運用グループID = I.運用グループID and G.運用事業ID = I.運用事業ID"
        " and G.運用業務ID = I.運用業務ID and E.運用グループID = G.運用グループID and E.運用事業ID = G.運用事業ID"
        " and P.運用種別ID = E.運用種別ID and P.プログラムID = G.プログラムID"
        " and exists (select 1 from GROUPWARE.SUメニュー M where M.ユーザーID = I.ユーザーID"
        " and M.メニュー分類ID = I.メニュー分類ID and M.メニューID = I.メニューID)"));
    // Compared in both directions: the first loop finds a module nobody can start from the menu,
    // the second a menu item whose file the build does not make.
    for (const QString& file : modules)
        EXPECT_TRUE(inMenu.contains(file)) << qPrintable(file) << " has no item in the administrator's menu";
    for (const QString& file : inMenu)
        EXPECT_TRUE(modules.contains(file)) << qPrintable(file) << " is in the menu but the build makes no such module";
}

// Runs each HostLoginTest once for each engine that testEngines gives and puts the engine's name
// into the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, HostLoginTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
