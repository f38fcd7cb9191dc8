/*
 * Tests the message services behind ui::messageService: a scripted one for tests, a text one on
 * streams, and one with real Qt boxes. The same question is put to each, and the tests check which
 * answer comes back when someone answers, when nobody does, and when the answer has no matching
 * button. Qt boxes block their caller, so the code that inspects and presses them is queued on a
 * timer before the box opens. Calls from a worker thread need the user-interface thread to keep
 * handling events.
 */
#include "platform/ui/MessageService.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/TextMessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

namespace {

using ui::MessageAnswer;
using ui::MessageButtons;
using ui::MessageKind;

// Builds the question that most tests share; its caption is also what pressWhenShown expects as
// the window title.
ui::Message question(MessageButtons buttons, MessageAnswer defaultAnswer = MessageAnswer::Yes)
{
    ui::Message message;
    message.kind = MessageKind::Question;
    message.buttons = buttons;
    message.caption = QStringLiteral("介護給付費請求");
    message.text = QStringLiteral("保存しますか？");
    message.defaultAnswer = defaultAnswer;
    return message;
}

// The warning has only an OK button and uses up no answer. No and Cancel are therefore left for
// the two questions, while all three messages are recorded.
TEST(ScriptedMessageServiceTest, AnswersQueuedQuestionsInOrderAndRecordsEveryMessage)
{
    ui::ScriptedMessageService script;
    script.queueAnswers({MessageAnswer::No, MessageAnswer::Cancel});

    script.warning(QStringLiteral("警告"), QStringLiteral("入力してください。"));
    EXPECT_FALSE(script.askYesNo(QStringLiteral("確認"), QStringLiteral("削除しますか？")));
    EXPECT_EQ(script.askYesNoCancel(QStringLiteral("確認"), QStringLiteral("保存しますか？")),
              MessageAnswer::Cancel);

    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(script.messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(script.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("入力してください。"));
    EXPECT_EQ(script.messages()[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(script.messages()[1].text, QStringLiteral("削除しますか？"));
    EXPECT_EQ(script.lastMessage().buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(script.pendingAnswers(), 0u);
}

TEST(ScriptedMessageServiceTest, AnUnexpectedQuestionFailsLoudly)
{
    ui::ScriptedMessageService script;
    EXPECT_THROW(script.show(question(MessageButtons::YesNo)), ui::UnexpectedQuestion);
    // The question is still on record, so the failing test can show it.
    EXPECT_EQ(script.lastMessage().text, QStringLiteral("保存しますか？"));

    // An answer the question has no button for is as wrong as none.
    script.queueAnswer(MessageAnswer::Cancel);
    EXPECT_THROW(script.show(question(MessageButtons::YesNo)), ui::UnexpectedQuestion);
    // The unsuitable answer was not used up. It stays in the queue, where a test can still find
    // it.
    EXPECT_EQ(script.pendingAnswers(), 1u);
}

// Showing and hiding are counted: two shows and one hide leave the window visible, and the second
// hide closes it. The count does not go below zero, and a nested show does not count as a new
// window.
TEST(ScriptedMessageServiceTest, BusyWindowCallsNest)
{
    ui::ScriptedMessageService script;
    script.showBusy(QStringLiteral("処理中"));
    script.showBusy(QStringLiteral("処理中"));
    script.hideBusy();
    EXPECT_TRUE(script.busyVisible());
    script.hideBusy();
    EXPECT_FALSE(script.busyVisible());
    script.hideBusy();  // one too many does no harm
    EXPECT_FALSE(script.busyVisible());
    EXPECT_EQ(script.busyShownCount(), 1);
}

TEST(MessageServiceAccessTest, TheInstalledServiceServesEveryoneAndTheGuardRestoresThePrevious)
{
    // Kept to compare addresses at the end, when both guards are gone and this same service must
    // be back.
    ui::MessageService& fallback = ui::messageService();
    ui::ScriptedMessageService outer;
    {
        ui::ScopedMessageService outerGuard(outer);
        EXPECT_EQ(&ui::messageService(), &outer);
        ui::ScriptedMessageService inner;
        {
            // Installed over the outer guard. It ends before the inner service does, so the
            // current service never refers to a destroyed object.
            ui::ScopedMessageService innerGuard(inner);
            ui::messageService().information(QStringLiteral("c"), QStringLiteral("to inner"));
        }
        ui::messageService().information(QStringLiteral("c"), QStringLiteral("to outer"));
        ASSERT_EQ(inner.messages().size(), 1u);
        EXPECT_EQ(inner.messages()[0].text, QStringLiteral("to inner"));
    }
    ASSERT_EQ(outer.messages().size(), 1u);
    EXPECT_EQ(outer.messages()[0].text, QStringLiteral("to outer"));
    EXPECT_EQ(&ui::messageService(), &fallback);
}

TEST(MessageServiceAccessTest, WithoutAScreenTheDefaultServiceAnswersWithTheDefaultButton)
{
    // Tests run offscreen: the default service must not wait for a person.
    EXPECT_FALSE(ui::messageService().askYesNo(QStringLiteral("確認"), QStringLiteral("削除しますか？"),
                                               MessageKind::Warning, MessageAnswer::No));
    // No default is passed, and the answer is Yes.
    EXPECT_EQ(ui::messageService().askYesNoCancel(QStringLiteral("確認"), QStringLiteral("保存しますか？")),
              MessageAnswer::Yes);
}

// A default that the box has no button for is replaced: Cancel on a yes/no box becomes Yes, and on
// a box with only OK the answer is OK whatever was asked for.
TEST(MessageTest, TheDefaultButtonIsAlwaysOneOfTheBoxesButtons)
{
    EXPECT_EQ(ui::defaultAnswerOf(question(MessageButtons::YesNo, MessageAnswer::No)), MessageAnswer::No);
    EXPECT_EQ(ui::defaultAnswerOf(question(MessageButtons::YesNo, MessageAnswer::Cancel)), MessageAnswer::Yes);
    EXPECT_EQ(ui::defaultAnswerOf(question(MessageButtons::YesNoCancel, MessageAnswer::Cancel)),
              MessageAnswer::Cancel);
    EXPECT_EQ(ui::defaultAnswerOf(question(MessageButtons::Ok, MessageAnswer::Yes)), MessageAnswer::Ok);
}

TEST(TextMessageServiceTest, WritesTheMessageAndReadsAnswersUntilOneFits)
{
    std::ostringstream out;
    // The first question reads three lines, the second takes the empty one, and nothing is left
    // for the third.
    std::istringstream in("maybe\nc\nいいえ\n\n");
    ui::TextMessageService text(out, in);

    // "maybe" is no answer and a yes/no question has no cancel: asked again until "いいえ".
    EXPECT_EQ(text.show(question(MessageButtons::YesNo)), MessageAnswer::No);
    // An empty line takes the default button.
    EXPECT_EQ(text.show(question(MessageButtons::YesNoCancel, MessageAnswer::Cancel)), MessageAnswer::Cancel);
    // At the end of the input no one answers: No.
    EXPECT_EQ(text.show(question(MessageButtons::YesNo, MessageAnswer::No)), MessageAnswer::No);

    const QString written = QString::fromStdString(out.str());
    EXPECT_TRUE(written.contains(QStringLiteral("[確認] 介護給付費請求\n保存しますか？\n")));
}

// Nobody answers a question at the end of the input: it is refused, whatever
// its default button, so that a program run without a person changes nothing.
TEST(TextMessageServiceTest, AtTheEndOfTheInputAQuestionIsRefused)
{
    // Each kind of question is tried with two defaults, to show that the default has no influence:
    // yes/no ends with No, yes/no/cancel with Cancel.
    struct Case {
        MessageButtons buttons;
        MessageAnswer defaultAnswer;
        MessageAnswer expected;
    };
    for (const Case& c : {Case{MessageButtons::YesNo, MessageAnswer::Yes, MessageAnswer::No},
                          Case{MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::No},
                          Case{MessageButtons::YesNoCancel, MessageAnswer::Yes, MessageAnswer::Cancel},
                          Case{MessageButtons::YesNoCancel, MessageAnswer::No, MessageAnswer::Cancel}}) {
        std::ostringstream out;
        std::istringstream in("");
        ui::TextMessageService text(out, in);
        EXPECT_EQ(text.show(question(c.buttons, c.defaultAnswer)), c.expected)
            << "buttons " << int(c.buttons) << ", default " << int(c.defaultAnswer);
        EXPECT_TRUE(QString::fromStdString(out.str()).contains(QStringLiteral("入力の終わり")));
    }
    // An empty line is still the default button: the person pressed Enter.
    std::ostringstream out;
    // One empty line before the end counts as an answer; no line at all does not.
    std::istringstream in("\n");
    ui::TextMessageService text(out, in);
    EXPECT_EQ(text.show(question(MessageButtons::YesNo, MessageAnswer::Yes)), MessageAnswer::Yes);
}

TEST(TextMessageServiceTest, AFixedAnswerIsGivenWhereTheQuestionHasIt)
{
    std::ostringstream out;
    ui::TextMessageService text(out, MessageAnswer::Cancel);
    EXPECT_EQ(text.show(question(MessageButtons::YesNoCancel)), MessageAnswer::Cancel);
    // Cancel does not fit a yes/no question. The answer becomes No although the default button is
    // Yes, so a fixed Cancel still refuses.
    EXPECT_EQ(text.show(question(MessageButtons::YesNo)), MessageAnswer::No);

    text.error(QStringLiteral("エラー"), QStringLiteral("ORA-00942"));
    EXPECT_TRUE(QString::fromStdString(out.str()).contains(QStringLiteral("[エラー] エラー\nORA-00942\n")));
}

// Presses a button of the message box that is about to open, after checking
// how the box was set up.
void pressWhenShown(QMessageBox::StandardButton expectedDefault, QMessageBox::StandardButton toPress,
                    bool* checked)
{
    // Must be called before the box is opened, because show blocks. The arguments are copied into
    // the timer's function, and the flag behind the pointer has to live until the box is closed.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Queues itself for the next turn of the loop and repeats until a message box is the
            // active modal window.
            pressWhenShown(expectedDefault, toPress, checked);  // not open yet: look again
            return;
        }
        *checked = box->textFormat() == Qt::PlainText
                   && box->defaultButton() == box->button(expectedDefault)
                   && box->windowTitle() == QStringLiteral("介護給付費請求");
        // Ends the box's loop, so the checks have to come before it.
        box->button(toPress)->click();
    });
}

TEST(QtMessageServiceTest, ShowsAModalBoxWithItsDefaultButtonAndReturnsThePressedOne)
{
    ui::QtMessageService service;
    bool checked = false;
    // The default and the pressed button differ on purpose: a service that merely returned the
    // default would give No here.
    pressWhenShown(QMessageBox::No, QMessageBox::Cancel, &checked);
    EXPECT_EQ(service.show(question(MessageButtons::YesNoCancel, MessageAnswer::No)), MessageAnswer::Cancel);
    EXPECT_TRUE(checked);

    // Still true from the first box; without the reset the second check could not fail.
    checked = false;
    pressWhenShown(QMessageBox::Yes, QMessageBox::Yes, &checked);
    EXPECT_EQ(service.show(question(MessageButtons::YesNo)), MessageAnswer::Yes);
    EXPECT_TRUE(checked);
}

TEST(QtMessageServiceTest, AnErrorWithItsWholeStatementFitsTheScreenTheStatementBehindTheDetails)
{
    // A database error as the framework words it: the engine's message, then the statement.
    QString statement = QStringLiteral("insert into \r\nCARE.リハビリ計画書\r\n(\r\n");
    // Each column adds two lines, so the statement grows by 160 lines, far too tall to be shown
    // whole in a box.
    for (int column = 1; column <= 80; ++column)
        statement += QStringLiteral("項目%1\r\n,\r\n").arg(column);
    statement += QStringLiteral("イベントID\r\n)");
    ui::Message error;
    error.kind = MessageKind::Error;
    error.caption = QStringLiteral("リハビリテーション計画書");
    error.text = QStringLiteral("データベースエラーです。\r\n\r\n「ORA-01400: cannot insert NULL into (イベントID)\r\n\r\n\r\n"
                                "SQLの内容：\r\n")
                 + statement + QStringLiteral("\r\n」");
    // Filled while the box is open, because the box can no longer be asked once show has returned.
    struct Seen {
        bool shown = false;
        QString text;
        QString details;
        int height = 0;
        int screenHeight = 0;
        bool detailsButton = false;
    } seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.shown = true;
        seen.text = box->text();
        seen.details = box->detailedText();
        seen.height = box->frameGeometry().height();
        seen.screenHeight = box->screen()->availableGeometry().height();
        // Qt gives its button for the details the action role, which sets it apart from OK.
        for (QAbstractButton* button : box->buttons())
            seen.detailsButton = seen.detailsButton || box->buttonRole(button) == QMessageBox::ActionRole;
        box->button(QMessageBox::Ok)->click();
    });
    ui::QtMessageService service;
    EXPECT_EQ(service.show(error), MessageAnswer::Ok);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("データベースエラーです。"))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("ORA-01400"))) << seen.text.toStdString();
    // A column from the middle must not be in the main text, while the last one, checked below,
    // must be in the details: the statement is moved, not cut off.
    EXPECT_FALSE(seen.text.contains(QStringLiteral("項目40"))) << seen.text.toStdString();
    EXPECT_TRUE(seen.details.contains(QStringLiteral("SQLの内容：")));
    EXPECT_TRUE(seen.details.contains(QStringLiteral("項目80")));
    EXPECT_TRUE(seen.detailsButton);
    // The height includes the window frame, and the screen height leaves out areas the desktop
    // reserves.
    EXPECT_LE(seen.height, seen.screenHeight);
}

TEST(QtMessageServiceTest, AShortTextIsShownWholeWithoutDetails)
{
    ui::Message plain = question(MessageButtons::Ok, MessageAnswer::Ok);
    plain.text = QStringLiteral("選択された事業所には、未確定の請求データが含まれています。\r処理を続けてもよろしいですか？");
    QString text;
    // A start value that is not empty, so the check for empty details passes only if the box was
    // really read.
    QString details = QStringLiteral("not read");
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        text = box->text();
        details = box->detailedText();
        box->button(QMessageBox::Ok)->click();
    });
    ui::QtMessageService service;
    EXPECT_EQ(service.show(plain), MessageAnswer::Ok);
    // The single carriage return in the text arrives as a line feed.
    EXPECT_EQ(text, QStringLiteral("選択された事業所には、未確定の請求データが含まれています。\n処理を続けてもよろしいですか？"));
    EXPECT_TRUE(details.isEmpty());
}

TEST(QtMessageServiceTest, AWorkersMessagesAreShownOnTheUserInterfaceThread)
{
    ui::QtMessageService service;

    // A plain message does not hold the worker up; its box opens when the user-interface
    // thread next takes its events.
    ui::Message plain = question(MessageButtons::Ok, MessageAnswer::Ok);
    plain.kind = MessageKind::Error;
    MessageAnswer plainAnswer = MessageAnswer::Cancel;
    // The worker is joined before this thread handles any events. If a plain message waited for
    // its box to be closed, the join would never return.
    std::thread([&] { plainAnswer = service.show(plain); }).join();
    EXPECT_EQ(plainAnswer, MessageAnswer::Ok);
    bool checked = false;
    pressWhenShown(QMessageBox::Ok, QMessageBox::Ok, &checked);
    // Opens the waiting box. Its own loop then runs the queued press, so the box is closed again
    // before this call returns.
    QApplication::processEvents();
    EXPECT_TRUE(checked);

    // A question waits for the answer given on the user-interface thread.
    std::atomic<bool> answered = false;
    MessageAnswer asked = MessageAnswer::Cancel;
    std::thread worker([&] {
        asked = service.show(question(MessageButtons::YesNo));
        answered = true;
    });
    checked = false;
    pressWhenShown(QMessageBox::Yes, QMessageBox::No, &checked);
    // This thread has to keep handling events while the worker waits, since the box opens here.
    // Joining at once would leave both waiting for each other.
    while (!answered)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The answer is a plain variable written by the worker, so it is read only after the join.
    worker.join();
    EXPECT_EQ(asked, MessageAnswer::No);
    EXPECT_TRUE(checked);
}

TEST(QtMessageServiceTest, TheBusyWindowOpensOnceAndClosesWithTheLastCall)
{
    ui::QtMessageService service;
    // Counts visible top-level windows by title, adding each true condition as 1. Hidden windows
    // that still exist are left out.
    const auto busyWindows = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += widget->isVisible() && widget->windowTitle() == QStringLiteral("処理中");
        return count;
    };
    service.showBusy(QStringLiteral("処理中です。"));
    service.showBusy(QStringLiteral("処理中です。"));
    EXPECT_EQ(busyWindows(), 1);
    service.hideBusy();
    // One of two calls is still open, so the window has to stay until the second hide.
    EXPECT_EQ(busyWindows(), 1);
    service.hideBusy();
    EXPECT_EQ(busyWindows(), 0);
}

} // namespace
