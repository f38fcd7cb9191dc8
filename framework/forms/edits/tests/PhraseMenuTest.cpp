// The phrase menu of the text edits: the stored phrases of the field, what choosing
// one does, the clipboard commands, the link with a related list and the management
// module's commands.

#include "framework/core/ZXCodeMaster.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/tests/TestHost.h"

#include "platform/zxcommon/ZXcommon.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Shares a host with the BASIC schema, a way to add phrases and two ways to read a built menu: by
// position through captions and by command number through item.
class PhraseMenuTest : public ::testing::Test {
protected:
    PhraseMenuTest() { host.loadSchema(QStringLiteral("BASIC")); }
    // A public phrase of the access key; later SEQNOs come first among unchosen ones.
    void addPhrase(int ASeq, const QString& AText, const QString& AKeyword = QString())
    {
        // Each phrase is stored under the access key note, which a test must also set as ZXTKey to
        // see it, and starts with a choice count of 0. The two-string arg fills both texts in one
        // pass, so a percent sign in a phrase is not taken for a placeholder.
        host.run(QStringLiteral("insert into BASIC.M定型文データ (アクセスキー, SEQNO, 定型文, 選択回数, 公開有無, "
                                "キーワード) values ('note', %1, '%2', 0, '2', '%3')")
                     .arg(ASeq)
                     .arg(AText, AKeyword));
    }
    // Separators become "|" so that they keep their place and positions in the list match
    // positions in the menu.
    QStringList captions(QMenu& AMenu)
    {
        QStringList texts;
        for (QAction* action : AMenu.actions())
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    }
    // Phrases carry their position from 0 as the tag, commands a negative number. Separators are
    // skipped because their empty data would read as 0 and pass for the first phrase. A null
    // result means the menu does not offer that entry.
    QAction* item(QMenu& AMenu, int ATag)
    {
        for (QAction* action : AMenu.actions())
            if (!action->isSeparator() && action->data().toInt() == ATag)
                return action;
        return nullptr;
    }
    testhost::TestHost host;
};

TEST_F(PhraseMenuTest, MenuNumbersAndCutsThePhrasesAndOffersTheCommands)
{
    // The texts run against the sequence, so SEQNO 12 holds 定型文1. The long phrase added last has
    // the highest SEQNO and therefore comes first.
    for (int i = 1; i <= 12; ++i)
        addPhrase(i, QStringLiteral("定型文%1").arg(13 - i));
    addPhrase(13, QStringLiteral("とても長い定型文です"));
    TZXTextEdit edit;
    edit.ZXTKey = QStringLiteral("note");
    // At two bytes a character, ten bytes hold the five characters とても長い; the rest is replaced by
    // dots.
    edit.ZXTLength = 10;
    edit.SetZXTLink(true);
    QMenu* menu = edit.BuildTeikeiMenu();
    ASSERT_NE(menu, nullptr);
    const QStringList texts = captions(*menu);
    // The newest phrase first, cut to ten bytes without splitting a character.
    EXPECT_EQ(texts[0], QStringLiteral(" 1:  とても長い..."));
    // Numbers are padded to two places. The separator right after number 10 shows that the menu
    // stops at ten of the thirteen phrases.
    EXPECT_TRUE(texts[8].startsWith(QStringLiteral(" 9:  ")));
    EXPECT_TRUE(texts[9].startsWith(QStringLiteral("10:  ")));
    EXPECT_EQ(texts[10], QStringLiteral("|"));
    // No text: nothing to register.
    EXPECT_EQ(texts.mid(11), (QStringList{QStringLiteral("<定型文管理...>"), QStringLiteral("|"),
                                          QStringLiteral("クリップボードへコピーする"),
                                          QStringLiteral("クリップボードから貼り付ける(追記)")}));
    // The register command depends on the text at the time the menu is built, so the menu is built
    // again after filling the box.
    edit.Edit()->setText(QStringLiteral("a"));
    EXPECT_TRUE(captions(*edit.BuildTeikeiMenu()).contains(QStringLiteral("<定型文として登録>")));
}

// By default a phrase is added behind the existing text, and with taOverwrite it replaces it. A
// choice also raises the stored count from 0 to 1 and must leave no transaction open.
TEST_F(PhraseMenuTest, ChosenPhraseGoesInAndCountsAsChosen)
{
    addPhrase(1, QStringLiteral("様子変わりなし"));
    TZXTextEdit edit;
    edit.SetZXObject(nullptr);
    edit.ZXTKey = QStringLiteral("note");
    edit.SetZXTLink(true);
    int changes = 0;
    edit.OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    edit.Edit()->setText(QStringLiteral("本日、"));
    edit.BuildTeikeiMenu();
    // The number is a position in the menu built just before, which is why each click here follows
    // its own build. The change count of 1 afterwards also shows that setting the text from code
    // raises no change.
    edit.TeikeiMenuClick(0);
    EXPECT_EQ(edit.Edit()->text(), QStringLiteral("本日、様子変わりなし"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select 選択回数 from BASIC.M定型文データ where SEQNO = 1")), QStringLiteral("1"));
    EXPECT_FALSE(host.database().inTransaction());

    edit.ZXTAction = taOverwrite;
    edit.BuildTeikeiMenu();
    edit.TeikeiMenuClick(0);
    EXPECT_EQ(edit.Edit()->text(), QStringLiteral("様子変わりなし"));
}

// Tag -6 pastes and -5 copies. An empty memo takes the text as it is and a filled one gets a line
// break first, whereas a single-line edit simply joins the text on: 一行 and 続き become 一行続き.
TEST_F(PhraseMenuTest, PasteIntoAFilledMemoStartsANewLine)
{
    TZXMemoEdit memo;
    memo.SetZXTLink(true);
    QApplication::clipboard()->setText(QStringLiteral("追記"));
    memo.TeikeiMenuClick(-6);
    EXPECT_EQ(memo.Memo()->toPlainText(), QStringLiteral("追記"));
    memo.TeikeiMenuClick(-6);
    EXPECT_EQ(memo.Memo()->toPlainText(), QStringLiteral("追記\n追記"));
    // Copying trims the blanks at both ends but keeps the inner text.
    memo.Memo()->setPlainText(QStringLiteral("  前後の空白  "));
    memo.TeikeiMenuClick(-5);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("前後の空白"));

    TZXTextEdit line;
    line.SetZXTLink(true);
    line.Edit()->setText(QStringLiteral("一行"));
    QApplication::clipboard()->setText(QStringLiteral("続き"));
    line.TeikeiMenuClick(-6);
    EXPECT_EQ(line.Edit()->text(), QStringLiteral("一行続き"));
    // Only a memo offers the larger window.
    EXPECT_EQ(item(*line.BuildTeikeiMenu(), -4), nullptr);
}

// The menu offers a tick entry, tag -7, that ties the phrases to the choice in another list. Once
// ticked, phrases whose keyword differs from the choice disappear.
TEST_F(PhraseMenuTest, LinkWithARelatedListNarrowsThePhrasesByItsChoice)
{
    addPhrase(1, QStringLiteral("入浴した"), QStringLiteral("入浴"));
    addPhrase(2, QStringLiteral("食事をとった"), QStringLiteral("食事"));
    TZXComboBoxEditA kind;
    kind.SetZXCaption(QStringLiteral("場面"));
    kind.AddItem(QStringLiteral("1"), QStringLiteral("入浴"));
    kind.AddItem(QStringLiteral("2"), QStringLiteral("食事"));
    TZXText scene;
    scene.SetText(QStringLiteral("2"));
    kind.SetCodeValue(&scene);
    kind.ZXLoadFromClass();

    TZXTextEdit edit;
    // The object name becomes part of the key under which the tick is remembered, as the ini read
    // further down shows.
    edit.setObjectName(QStringLiteral("edtNote"));
    edit.ZXTKey = QStringLiteral("note");
    edit.ZXTRelationCtrl = &kind;
    edit.SetZXTLink(true);
    QMenu* menu = edit.BuildTeikeiMenu();
    QAction* link = item(*menu, -7);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("「場面」と連動する"));
    EXPECT_FALSE(link->isChecked());
    EXPECT_NE(item(*menu, 1), nullptr); // both phrases while not linked

    edit.TeikeiMenuClick(-7);
    QString stored;
    // The click stores the setting at once, with 2 for linked.
    ASSERT_TRUE(zxcommon::fIniInfoget(QStringLiteral("ComponentSet"), QStringLiteral(".edtNote.edtInner.RelationUmu"), stored));
    EXPECT_EQ(stored, QStringLiteral("2"));
    menu = edit.BuildTeikeiMenu();
    // The keyword is the text of the chosen entry, 食事, not its code 2. One phrase matches, so it
    // takes number 1 and tag 0 and nothing is left at tag 1.
    EXPECT_EQ(edit.TeikeiKeyword(), QStringLiteral("食事"));
    EXPECT_TRUE(item(*menu, -7)->isChecked());
    EXPECT_EQ(item(*menu, 0)->text(), QStringLiteral(" 1:  食事をとった"));
    EXPECT_EQ(item(*menu, 1), nullptr);
}

// Records what is registered as key:text and answers every choice with the same fixed phrase, so
// that no management window is needed.
class TFakePhraseModule : public TZXPhraseModule {
public:
    QStringList registered;
    void Register(const QString& AKey, const QString& AText, const QString&) override { registered << AKey + QLatin1Char(':') + AText; }
    QString Choose(const QString&, const QString&) override { return QStringLiteral("選んだ文"); }
};

// Tag -1 hands the key and the current text to the module and leaves the box alone; tag -2 adds
// the phrase the module returns behind the text. Without a module the first click must pass
// quietly.
TEST_F(PhraseMenuTest, RegisterAndManageGoThroughTheManagementModule)
{
    TZXTextEdit edit;
    edit.ZXTKey = QStringLiteral("note");
    edit.SetZXTLink(true);
    edit.Edit()->setText(QStringLiteral("新しい文"));
    edit.TeikeiMenuClick(-1); // no module: nothing happens
    TFakePhraseModule module;
    edit.ZXPhraseModule = &module;
    edit.TeikeiMenuClick(-1);
    EXPECT_EQ(module.registered, QStringList{QStringLiteral("note:新しい文")});
    EXPECT_EQ(edit.Edit()->text(), QStringLiteral("新しい文"));
    edit.TeikeiMenuClick(-2);
    EXPECT_EQ(edit.Edit()->text(), QStringLiteral("新しい文選んだ文"));
}

} // namespace
