/*
 * Drives the updater's window as a user would, by clicks and the alias box, and checks labels,
 * log, progress bars and messages. Each test first puts its message service in place, then opens
 * the window, because opening already connects and may report a failure. Settings that the opening
 * depends on are changed before that. The fixture replaces the input box, so a test sets the
 * answer beforehand and afterwards reads what the box was asked.
 */
#include "platform/testing/QtPrinters.h"
#include "updater/Main.h"
#include "updater/tests/UpdateRunFixture.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using updater::TForm1;
using updater::TRunOutcome;
using updater::test::UpdateRunFixture;

class WindowTest : public UpdateRunFixture {
protected:
    std::unique_ptr<TForm1> openWindow()
    {
        auto window = std::make_unique<TForm1>(context, items);
        // A fixed date keeps the results independent of the day on which the tests run.
        window->Controller().SetToday(QDate(2021, 4, 1));
        // The lambda holds this, so the window must not outlive the fixture; the tests keep it in
        // a local variable, destroyed when the test body ends.
        window->setInputBox([this](QWidget*, const QString& caption, const QString& prompt,
                                   const QString& value) -> std::optional<QString> {
            inputCaption = caption;
            inputPrompt = prompt;
            inputValue = value;
            // An empty optional stands for a cancelled box, which differs from an empty text that
            // was confirmed.
            return inputAnswer;
        });
        window->show();
        return window;
    }

    updater::TFuncParam context;
    // Starts out empty, so a box opened without a prepared answer counts as cancelled.
    std::optional<QString> inputAnswer;
    QString inputCaption;
    QString inputPrompt;
    QString inputValue;
};

TEST_F(WindowTest, ShowsWhereTheRevisionGoesAndAppliesIt)
{
    ui::ScopedMessageService installed(messages);
    std::unique_ptr<TForm1> window = openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessivane 令和３年４月版サービスコード対応 (Update1)"));
    EXPECT_EQ(window->lblConnectInfo->text(), QStringLiteral("OraConnect（TESSIDB）"));
    EXPECT_EQ(window->lblInstallRoot->text(), installRoot);
    EXPECT_TRUE(messages.messages().empty());

    // The answer has to wait in the queue before the click, as click() runs the handler at once
    // and the outcome is read right after it.
    messages.queueAnswer(ui::MessageAnswer::Yes);
    window->btnImport->click();
    // The collected messages are printed on failure, since they tell why a run ended otherwise.
    // The checks below make sense only for an applied revision, hence ASSERT.
    ASSERT_EQ(window->LastOutcome(), TRunOutcome::Applied) << qPrintable(messageTexts().join(QStringLiteral("\n---\n")));
    const QStringList log = window->memLog->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(log.first(), QStringLiteral("■パッチの適用を開始します。"));
    EXPECT_EQ(log.last(), QStringLiteral("■パッチは正常に適用されました。"));
    EXPECT_EQ(window->ProgressBar1->value(), window->ProgressBar1->maximum());
    // The first bar is scaled by scripts: with three scripts in the items, its maximum and final
    // value are both 3.
    EXPECT_EQ(window->ProgressBar1->maximum(), items.ScriptCount());
    // Both bars end full; the revision, applied, cannot be applied again from here.
    EXPECT_EQ(window->ProgressBar2->value(), window->ProgressBar2->maximum());
    EXPECT_FALSE(window->btnImport->isEnabled());
    EXPECT_TRUE(window->btnClose->isEnabled());
    // Looks at the file on disk, so the run is proved by its effect and not just by what the
    // window reports.
    EXPECT_EQ(updater::test::readFile(libraryPath()), QByteArray("new library 62"));
}

TEST_F(WindowTest, AFailedConnectionLeavesTheLabelsAtTheirMark)
{
    // Points the database name at a file that does not exist. This must precede openWindow(),
    // which makes the connection attempt.
    setSetting(QStringLiteral("Databases"), QStringLiteral("TESSIDB"), folder.filePath(QStringLiteral("missing.db")));
    ui::ScopedMessageService installed(messages);
    std::unique_ptr<TForm1> window = openWindow();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("データベースへの接続に失敗しました。")});
    EXPECT_EQ(window->lblConnectInfo->text(), QStringLiteral("#"));
    EXPECT_EQ(window->lblInstallRoot->text(), QStringLiteral("#"));
}

TEST_F(WindowTest, CancellingTheAliasBoxChangesNothing)
{
    ui::ScopedMessageService installed(messages);
    std::unique_ptr<TForm1> window = openWindow();
    // States the cancel explicitly; the box is still called, so its caption, prompt and proposed
    // value can be checked below.
    inputAnswer.reset();
    window->lblConnectInfoDblClick();
    EXPECT_EQ(inputCaption, QStringLiteral("接続先変更(BDEエリアス名)"));
    EXPECT_EQ(inputPrompt, QStringLiteral("BDEエリアス名を変更します。（通常は変更しないでください）\n"));
    EXPECT_EQ(inputValue, QStringLiteral("OraConnect"));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(window->lblConnectInfo->text(), QStringLiteral("OraConnect（TESSIDB）"));
}

TEST_F(WindowTest, AnotherKnownAliasIsConnected)
{
    const QString other = folder.filePath(QStringLiteral("other.db"));
    updater::test::createDatabaseFromSchema(other);
    // Connecting takes two steps: the alias OTHER leads to the name OTHERDB, and this setting
    // leads from OTHERDB to the file just created.
    setSetting(QStringLiteral("Databases"), QStringLiteral("OTHERDB"), other);
    ui::ScopedMessageService installed(messages);
    std::unique_ptr<TForm1> window = openWindow();
    inputAnswer = QStringLiteral("OTHER");
    window->lblConnectInfoDblClick();
    // The list is compared whole, so it also shows that opening the window reported nothing and
    // the change of alias reported once.
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("データベースへの接続に成功しました。")});
    EXPECT_EQ(window->lblConnectInfo->text(), QStringLiteral("OTHER（OTHERDB）"));
    EXPECT_EQ(window->Controller().BDECtrl().DatabaseName(), QStringLiteral("OTHERDB"));
}

TEST_F(WindowTest, AnUnknownAliasEmptiesTheConnectionAndTheRunIsRefused)
{
    ui::ScopedMessageService installed(messages);
    std::unique_ptr<TForm1> window = openWindow();
    inputAnswer = QStringLiteral("NOSUCH");
    window->lblConnectInfoDblClick();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("データベースへの接続に失敗しました。")});
    EXPECT_EQ(window->lblConnectInfo->text(), QStringLiteral("（接続に失敗しました）"));
    // The former alias and database name are cleared too, not kept from the connection that
    // worked. The refusal below rests on this: a run must not fall back to the database used
    // before.
    EXPECT_TRUE(window->Controller().BDECtrl().BDEAliasName().isEmpty());
    EXPECT_TRUE(window->Controller().BDECtrl().DatabaseName().isEmpty());

    window->btnImport->click();
    EXPECT_EQ(window->LastOutcome(), TRunOutcome::Refused);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("接続先が不明です。"));
}

TEST_F(WindowTest, AnUnreadableConfigurationIsShownAndTheWindowStillOpens)
{
    // Makes the configuration file itself unreadable, unlike the tests where only a database or an
    // alias is missing.
    setRegistry(updater::BDEKey, QString::fromLatin1(updater::BDEConfigFileValue),
                folder.filePath(QStringLiteral("missing.cfg")));
    ui::ScopedMessageService installed(messages);
    std::unique_ptr<TForm1> window = openWindow();
    // Guards the front() calls below, which need a message to exist. Only a lower bound is
    // checked, as further messages may follow the first.
    ASSERT_GE(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("missing.cfg")));
    EXPECT_TRUE(window->isVisible());
    // With no configuration there is no alias to connect to, so the run ends with the same message
    // as after an unknown alias.
    window->btnImport->click();
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("接続先が不明です。"));
}

} // namespace
