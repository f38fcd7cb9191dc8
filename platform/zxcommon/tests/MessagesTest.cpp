/*
 * Checks message boxes, the loading window and the table of message texts without opening a real
 * dialog. A scripted service takes the place of the real one for the length of a test: it hands
 * out queued answers and records the last message. A test therefore queues its answers, calls
 * fMsgBox and then inspects what was recorded. The application registered by pSetApplication and
 * the stored system name live outside the fixture, so tests that change them put them back.
 */
#include "platform/zxcommon/MessageTable.h"
#include "platform/zxcommon/ZXcommon.h"

#include "platform/ui/Application.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace zxcommon;
using ui::MessageAnswer;
using ui::MessageButtons;
using ui::MessageKind;

class MessagesTest : public ::testing::Test {
protected:
    ui::ScriptedMessageService script;
    // Has to be declared after script: members are destroyed in reverse order, so the guard lets
    // go of the service before the service itself is gone.
    ui::ScopedMessageService guard{script};
};

TEST_F(MessagesTest, AKnownCodeShowsItsTableTextWithTheInsertionTexts)
{
    EXPECT_EQ(fMsgBox(QStringLiteral("M3006"), QStringLiteral("介護給付費点数計算"), QStringLiteral("ORA-00942"),
                      QString(), QStringLiteral("サービス機関")),
              AnswerOk);
    const ui::Message& shown = script.lastMessage();
    EXPECT_EQ(shown.kind, MessageKind::Error);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(shown.caption, QStringLiteral("介護給付費点数計算"));
    // The table's sentence comes first, then the insertion texts on lines of their own. The empty
    // second text leaves no blank line between ORA-00942 and サービス機関.
    EXPECT_EQ(shown.text, QStringLiteral("データの読み込み中にデータベースのエラーが発生しました。\n"
                                         "ORA-00942\nサービス機関"));

    fMsgBox(QStringLiteral("M3001"), QStringLiteral("登録"), QStringLiteral("摘要"));
    EXPECT_EQ(script.lastMessage().kind, MessageKind::Warning);
    // Here the insertion text becomes part of the sentence: 摘要 is followed by を入力してください。
    EXPECT_EQ(script.lastMessage().text, QStringLiteral("摘要を入力してください。"));
}

TEST_F(MessagesTest, LineBreaksInsideTextsStayLineBreaks)
{
    script.queueAnswer(MessageAnswer::Yes);
    fMsgBox(QStringLiteral("M4501"), QStringLiteral("請求"),
            QStringLiteral("作成しますか？\r\n※様式毎に作成されます。"),
            QStringLiteral("\r\n★★★ 注意！！ ★★★\r\n"));
    // Each \r\n comes out as a single \n. The second text starts with a break of its own, which
    // together with the break that joins the two texts gives the empty line in the middle.
    EXPECT_EQ(script.lastMessage().text,
              QStringLiteral("作成しますか？\n※様式毎に作成されます。\n\n★★★ 注意！！ ★★★\n"));
}

TEST_F(MessagesTest, QuestionsReturnTheButtonPressed)
{
    // Answers are handed out in the order queued, one to each of the three questions below.
    script.queueAnswers({MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Cancel});
    EXPECT_EQ(fMsgBox(QStringLiteral("M4002"), QStringLiteral("請求"), QStringLiteral("削除")), AnswerNo);
    // The message is inspected before the next fMsgBox call, which records another one.
    const ui::Message& confirmation = script.lastMessage();
    EXPECT_EQ(confirmation.buttons, MessageButtons::YesNo);
    // The preselected button is No, so a hasty Enter does not confirm a deletion.
    EXPECT_EQ(ui::defaultAnswerOf(confirmation), MessageAnswer::No);
    EXPECT_EQ(confirmation.text, QStringLiteral("削除してもよろしいですか？"));

    EXPECT_EQ(fMsgBox(QStringLiteral("M4501"), QStringLiteral("印刷"), QStringLiteral("印刷してよろしいですか？")),
              AnswerYes);
    EXPECT_EQ(fMsgBox(QStringLiteral("M4502"), QStringLiteral("帳票"), QStringLiteral("山田 太郎様の帳票")),
              AnswerCancel);
    EXPECT_EQ(script.lastMessage().buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(script.lastMessage().text.startsWith(QStringLiteral("山田 太郎様の帳票を表示しますか？")));
}

TEST_F(MessagesTest, AnUnknownCodeStillShowsItsTextsAndTheCode)
{
    EXPECT_EQ(fMsgBox(QStringLiteral("M9999"), QStringLiteral("確認"), QStringLiteral("一行目"), QString(),
                      QStringLiteral("三行目")),
              AnswerOk);
    // A code that is not in the table falls back to an information box with an OK button. The
    // texts given are joined without the empty one, and the code goes on the last line.
    EXPECT_EQ(script.lastMessage().kind, MessageKind::Information);
    EXPECT_EQ(script.lastMessage().text, QStringLiteral("一行目\n三行目\n（メッセージ番号 M9999）"));
}

TEST_F(MessagesTest, AnEmptyCaptionIsTheSystemsTitle)
{
    pIniInfoput(QStringLiteral("Install"), QStringLiteral("SystemName"), QStringLiteral("ケア記録"));
    fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("事業所が選択されていません。"));
    EXPECT_EQ(script.lastMessage().caption, QStringLiteral("ケア記録"));

    // An empty name counts as none, so the caption falls back to the built-in title. It also
    // leaves no changed title behind for later tests in the same process.
    pIniInfoput(QStringLiteral("Install"), QStringLiteral("SystemName"), QString());
    fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("事業所が選択されていません。"));
    EXPECT_EQ(script.lastMessage().caption, QStringLiteral("Tessivane"));
}

TEST_F(MessagesTest, MessageBoxesBelongToTheWindowOfTheApplicationHandedOver)
{
    QWidget mainForm;
    // The child widget is passed as the screen, but the owner of the box has to be the window that
    // contains it.
    QWidget panel(&mainForm);
    QObject application;
    pSetApplication(&application, &panel);
    EXPECT_EQ(currentApplication(), &application);
    fMsgBox(QStringLiteral("M1012"), QStringLiteral("請求"), QStringLiteral("終了しました。"));
    EXPECT_EQ(script.lastMessage().owner, &mainForm);

    // Clearing is part of the test, and it also keeps the registration from outliving these local
    // objects.
    pClearApplication();
    EXPECT_EQ(currentScreen(), nullptr);
    fMsgBox(QStringLiteral("M1012"), QStringLiteral("請求"), QStringLiteral("終了しました。"));
    EXPECT_EQ(script.lastMessage().owner, nullptr);
}

TEST_F(MessagesTest, TheFormLayersApplicationLendsItsWindowWhenNoScreenIsGiven)
{
    QWidget mainForm;
    ui::Application application;
    // With no screen given, the owner can only come from the window set here.
    application.setHandle(&mainForm);
    pSetApplication(&application, nullptr);
    fMsgBox(QStringLiteral("M1012"), QStringLiteral("請求"), QStringLiteral("終了しました。"));
    EXPECT_EQ(script.lastMessage().owner, &mainForm);
    pClearApplication();
}

TEST_F(MessagesTest, TheLoadingWindowOpensOnceAndClosesWithTheMatchingCall)
{
    // Opens and closes are counted in pairs: after two opens the first close keeps the window up
    // and the second hides it. The window was shown only once in all.
    EXPECT_TRUE(fOpenLoading());
    EXPECT_TRUE(fOpenLoading());
    EXPECT_TRUE(script.busyVisible());
    pCloseLoading();
    EXPECT_TRUE(script.busyVisible());
    pCloseLoading();
    EXPECT_FALSE(script.busyVisible());
    pCloseLoading();  // unmatched: nothing happens
    EXPECT_EQ(script.busyShownCount(), 1);
    EXPECT_FALSE(script.lastBusyText().isEmpty());
}

TEST(MessageTableTest, EveryCodeTheModulesUseIsInTheTable)
{
    // The list is kept by hand, so a code that a module starts to use is checked here only after
    // it has been added.
    const QStringList used = {
        QStringLiteral("M1002"), QStringLiteral("M1012"), QStringLiteral("M2009"), QStringLiteral("M3001"),
        QStringLiteral("M3006"), QStringLiteral("M3008"), QStringLiteral("M3009"), QStringLiteral("M3010"),
        QStringLiteral("M3013"), QStringLiteral("M3014"), QStringLiteral("M3019"), QStringLiteral("M3023"),
        QStringLiteral("M3024"), QStringLiteral("M3025"), QStringLiteral("M3902"), QStringLiteral("M4000"),
        QStringLiteral("M4002"), QStringLiteral("M4501"), QStringLiteral("M4502"), QStringLiteral("M4504"),
        QStringLiteral("M4505"), QStringLiteral("M4506"),
    };
    const MessageTable& table = MessageTable::standard();
    for (const QString& code : used)
        EXPECT_NE(table.find(code), nullptr) << code.toStdString();

    // Questions carry question buttons and information carries none.
    for (const QString& code : table.codes()) {
        // The codes come from the table itself, so find gives an entry for each and the pointer
        // can be used without a check.
        const MessageTemplate* entry = table.find(code);
        // Compares two yes-or-no values, so it fails both for a question that offers only OK and
        // for another kind that offers a choice.
        EXPECT_EQ(entry->kind == MessageKind::Question, entry->buttons != MessageButtons::Ok) << code.toStdString();
    }
}

TEST(MessageTableTest, AMalformedTableIsRefusedWithAReason)
{
    QString error;
    // The rest of the entry is well formed, so the refusal must come from the kind, and the reason
    // has to name the entry M1.
    EXPECT_FALSE(MessageTable::fromJson("{\"messages\": {\"M1\": {\"kind\": \"loud\", \"buttons\": \"ok\", "
                                        "\"text\": [\"x\"]}}}",
                                        &error));
    EXPECT_TRUE(error.contains(QStringLiteral("M1")));
    // Text that is no JSON at all is refused too, and not taken for an empty table.
    EXPECT_FALSE(MessageTable::fromJson("not json", &error));
}

} // namespace
