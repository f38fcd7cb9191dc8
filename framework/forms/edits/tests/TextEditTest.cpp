// The text, number, decimal and memo edits: byte-counted limits in CP932, the
// character rules of the edit types, the range checks and what load and save do
// with null values.

#include "framework/core/ZXFieldType.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/tests/TestHost.h"

#include "platform/zxcommon/ZXcommon.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a person's typing leaves in the edit: the text is offered whole to the edit,
// as a paste or an input-method commit does.
QString typeInto(QLineEdit& AEdit, const QString& AText)
{
    // The edit is used as a user would have it, with the focus, before the text arrives.
    AEdit.setFocus();
    // Replaces the selection, or adds at the cursor, and has the result checked. A refused text
    // leaves the edit as it was, which is what the callers compare.
    AEdit.insert(AText);
    return AEdit.text();
}

struct ByteLimitCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Counted in CP932 bytes, not characters; 0 means no limit.
    int limit;
    QString typed;
    // Input that is refused whole is expected as QString(), which equals an empty text.
    QString kept;
};

class ByteLimitTest : public ::testing::TestWithParam<ByteLimitCase> {};

TEST_P(ByteLimitTest, InputBeyondTheLimitIsRefusedWhole)
{
    testhost::TestHost host;
    TZXTextEdit edit;
    edit.SetZXMaxLength(GetParam().limit);
    EXPECT_EQ(typeInto(*edit.Edit(), GetParam().typed), GetParam().kept);
}

// Five full-width characters make 10 bytes and fit, while eleven letters make 11 and do not. Three
// full-width characters need 6 bytes, so a limit of 5 refuses them all instead of keeping two.
// Half-width kana take one byte each.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByteLimitTest,
    ::testing::Values(
        ByteLimitCase{"FiveFullWidthFitTen", 10, QStringLiteral("介護保険証"), QStringLiteral("介護保険証")},
        ByteLimitCase{"ElevenHalfWidthRefused", 10, QStringLiteral("abcdefghijk"), QString()},
        // Half of the last double-byte character would fit: none of it is taken.
        ByteLimitCase{"OddLimitNeverSplitsADoubleByteCharacter", 5, QStringLiteral("あいう"), QString()},
        ByteLimitCase{"HalfWidthKanaCountOneByte", 4, QStringLiteral("ｶﾅｶﾅ"), QStringLiteral("ｶﾅｶﾅ")},
        ByteLimitCase{"MixedWidthsExactlyAtTheLimit", 7, QStringLiteral("髙①ｱb"), QStringLiteral("髙①ｱb")},
        ByteLimitCase{"NoLimit", 0, QStringLiteral("あいうえおかきくけこさしすせそ"),
                      QStringLiteral("あいうえおかきくけこさしすせそ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextEditTest, MaxLengthCheckNamesFullAndHalfWidthCounts)
{
    testhost::TestHost host;
    TZXTextEdit edit;
    edit.SetZXMaxLength(10);
    // Length is the one check switched on, so the message below can come from no other.
    edit.SetZXAutoChecks(acMaxLength);
    // Five full-width characters are exactly 10 bytes. The limit itself is allowed, and a check
    // that passes shows no message.
    edit.Edit()->setText(QStringLiteral("介護保険証"));
    EXPECT_TRUE(edit.ZXAutoCheck());
    EXPECT_TRUE(host.messages().messages().empty());

    // Text that did not come through typing (a loaded value) is held to the limit too.
    edit.Edit()->setText(QStringLiteral("abcdefghijk"));
    EXPECT_FALSE(edit.ZXAutoCheck());
    // The message gives the limit in both widths: 10 bytes are 10 half-width or 10 / 2 = 5
    // full-width characters.
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("最大入力文字数（全角5文字または半角10文字）を超えています"));
}

// The memo holds one newline character, but the stored text has a carriage return and a line feed,
// so each break costs two bytes.
TEST(TextEditTest, MemoLineBreaksCountTwoBytes)
{
    testhost::TestHost host;
    TZXMemoEdit memo;
    memo.SetZXMaxLength(6);
    memo.Memo()->setPlainText(QStringLiteral("ab\ncd"));
    // 2 + 2 + 2 = 6 bytes, just at the limit.
    EXPECT_TRUE(memo.CheckMaxLength(true));
    memo.Memo()->setPlainText(QStringLiteral("ab\ncd\n"));
    // A break at the very end counts as well and brings the text to 8 bytes.
    EXPECT_FALSE(memo.CheckMaxLength(true));
    EXPECT_EQ(TZXCustomTextEdit::StoredByteLength(QStringLiteral("ab\ncd\n")), 8);
}

// A memo takes no more than its limit as typed, composed or pasted: a line break
// counts two bytes, a full-width character two.
TEST(TextEditTest, MemoRefusesInputBeyondItsLimitAsTyped)
{
    testhost::TestHost host;
    TZXMemoEdit memo;
    memo.SetZXMaxLength(6);
    // The memo is shown and its window made active so that setFocus can take effect.
    memo.show();
    QApplication::setActiveWindow(&memo);
    memo.Memo()->setFocus();
    QTest::keyClicks(memo.Memo(), QStringLiteral("ab"));
    QTest::keyClick(memo.Memo(), Qt::Key_Return);
    // The keys arrive one at a time: c and d fill the limit of 6 bytes, and only the e is refused.
    QTest::keyClicks(memo.Memo(), QStringLiteral("cde"));
    EXPECT_EQ(memo.InnerText(), QStringLiteral("ab\ncd"));
    QInputMethodEvent commit;
    // The memo is full, so the two bytes of a composed character and the one byte of a pasted
    // letter are both refused.
    commit.setCommitString(QStringLiteral("あ"));
    QApplication::sendEvent(memo.Memo(), &commit);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    memo.Memo()->paste();
    EXPECT_EQ(memo.InnerText(), QStringLiteral("ab\ncd"));
    // In place of a selection the input may fit again.
    memo.Memo()->selectAll();
    // Replacing the selection frees all 6 bytes, but four full-width characters need 8. The
    // refusal must keep the old text.
    commit.setCommitString(QStringLiteral("介護保険"));
    QApplication::sendEvent(memo.Memo(), &commit);
    EXPECT_EQ(memo.InnerText(), QStringLiteral("ab\ncd"));
    // Nothing is selected anew here, so the refused input must have kept the selection too. Three
    // characters need 6 bytes and replace the whole text.
    commit.setCommitString(QStringLiteral("介護保"));
    QApplication::sendEvent(memo.Memo(), &commit);
    EXPECT_EQ(memo.InnerText(), QStringLiteral("介護保"));
    EXPECT_TRUE(memo.CheckMaxLength(true));
}

TEST(TextEditTest, RequiredTextNamesTheCaption)
{
    testhost::TestHost host;
    TZXTextEdit edit;
    // The caption appears in quotes in the message, so the user can tell which field is meant.
    edit.SetZXCaption(QStringLiteral("氏名"));
    // The edit is still empty, which is what acNull objects to.
    edit.SetZXAutoChecks(acNull | acMaxLength);
    edit.SetZXMaxLength(2);
    EXPECT_FALSE(edit.ZXAutoCheck());
    // The first failing check ends the run: one message only.
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'氏名' の入力は必須です。"));
}

// One typed text and what is left of it; the name has to suit a test name, as in ByteLimitCase.
struct TypeCase {
    const char* name;
    TZXEditType type;
    QString typed;
    QString kept;
};

class EditTypeTest : public ::testing::TestWithParam<TypeCase> {};

// Input is taken or refused as a whole and not filtered: 1e5 leaves nothing, not 15.
TEST_P(EditTypeTest, OnlyTheTypesCharactersPass)
{
    testhost::TestHost host;
    TZXTextEdit edit;
    edit.SetZXEditType(GetParam().type);
    EXPECT_EQ(typeInto(*edit.Edit(), GetParam().typed), GetParam().kept);
}

// Full-width digits, points and minus signs become half-width in the number types before the rules
// apply. A full-width minus is therefore still a minus, which ttNumber refuses and ttNumberMinus
// keeps. Plain text is not converted.
INSTANTIATE_TEST_SUITE_P(Cases, EditTypeTest,
                         ::testing::Values(TypeCase{"NumberDigits", ttNumber, QStringLiteral("123"), QStringLiteral("123")},
                                           TypeCase{"NumberNoMinus", ttNumber, QStringLiteral("-1"), QString()},
                                           TypeCase{"NumberMinus", ttNumberMinus, QStringLiteral("-12"), QStringLiteral("-12")},
                                           TypeCase{"FloatPoint", ttFloat, QStringLiteral("1.5"), QStringLiteral("1.5")},
                                           TypeCase{"FloatNoLetters", ttFloat, QStringLiteral("1e5"), QString()},
                                           TypeCase{"FloatMinus", ttFloatMinus, QStringLiteral("-0.5"), QStringLiteral("-0.5")},
                                           TypeCase{"TextAnything", ttIMEOn, QStringLiteral("漢字ｶﾅ1"), QStringLiteral("漢字ｶﾅ1")},
                                           // The input method left on: full-width digits are digits.
                                           TypeCase{"NumberFullWidth", ttNumber, QStringLiteral("１２３"), QStringLiteral("123")},
                                           TypeCase{"NumberMinusFullWidth", ttNumberMinus, QStringLiteral("－４"), QStringLiteral("-4")},
                                           TypeCase{"FloatFullWidth", ttFloatMinus, QStringLiteral("－１．５"), QStringLiteral("-1.5")},
                                           TypeCase{"NumberNoFullWidthMinus", ttNumber, QStringLiteral("－４"), QString()},
                                           TypeCase{"TextKeepsFullWidth", ttIMEOn, QStringLiteral("１２３"), QStringLiteral("１２３")}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the input method commits into a number edit is what the record gets.
TEST(NumberEditTest, FullWidthDigitsCommittedByTheInputMethodAreSaved)
{
    testhost::TestHost host;
    TZXNumber number;
    TZXNumberEdit edit;
    edit.SetZXObject(&number);
    edit.show();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("２５０"));
    // sendEvent returns after the edit has handled the commit, so the text is ready for the save
    // that follows.
    QApplication::sendEvent(edit.Edit(), &commit);
    edit.ZXSaveToClass();
    // The number started as null, so this shows that the save reached it.
    ASSERT_FALSE(number.IsNull());
    EXPECT_EQ(number.Number(), 250);
}

// A number the field cannot hold is never taken, so it is never stored as 0.
TEST(NumberEditTest, NumbersBeyondTheFieldAreRefusedAsTyped)
{
    testhost::TestHost host;
    TZXNumber number;
    // A known old value, so that a refused input can be seen by what stays in the edit.
    number.SetNumber(12);
    TZXNumberEdit edit;
    // Without the minus the lower end of the range could not be typed at all.
    edit.SetZXMinusOK(true);
    edit.SetZXObject(&number);
    edit.ZXLoadFromClass();
    // The two ends of a 32-bit signed integer are taken and their outer neighbours refused. The
    // twenty digits would overflow even a 64-bit integer, so the check must not rely on converting
    // to one.
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QStringLiteral("2147483647"), QStringLiteral("2147483647")},
        {QStringLiteral("2147483648"), QStringLiteral("12")},
        {QStringLiteral("-2147483648"), QStringLiteral("-2147483648")},
        {QStringLiteral("-2147483649"), QStringLiteral("12")},
        {QStringLiteral("99999999999999999999"), QStringLiteral("12")},
    };
    for (const auto& c : cases) {
        // Puts 12 back before each case; otherwise a refused input would show the text of the case
        // before.
        edit.ZXLoadFromClass();
        // The input replaces the whole text, so a refusal also has to bring back what was
        // selected.
        edit.Edit()->selectAll();
        EXPECT_EQ(typeInto(*edit.Edit(), c.typed), c.kept) << c.typed.toStdString();
    }
    edit.Edit()->selectAll();
    typeInto(*edit.Edit(), QStringLiteral("3000000000"));
    // The refused text left 12 in the edit, so saving writes 12 again.
    edit.ZXSaveToClass();
    EXPECT_EQ(number.Number(), 12);
}

TEST(NumberEditTest, RangeLabelWritesOpenEndsAsFullWidthBlanks)
{
    testhost::TestHost host;
    TZXNumberEdit edit;
    edit.SetZXMinValue(0);
    // No upper limit is set yet, so a full-width blank stands in its place.
    EXPECT_EQ(edit.RangeText(), QStringLiteral("(0～　)"));
    edit.SetZXMaxValue(99);
    EXPECT_EQ(edit.RangeText(), QStringLiteral("(0～99)"));
    edit.SetZXMinValue(-5); // below -1: ignored
    EXPECT_EQ(edit.ZXMinValue(), 0);
}

TEST(NumberEditTest, LoneMinusKeepsTheValueAndFailsTheCheck)
{
    testhost::TestHost host;
    TZXNumber value;
    value.SetNumber(7);
    TZXNumberEdit edit;
    edit.SetZXMinusOK(true);
    edit.SetZXObject(&value);
    // A negative number begins with this one character, so the edit can hold it for a while, and
    // saving must cope with it.
    edit.Edit()->setText(QStringLiteral("-"));
    edit.ZXSaveToClass();
    // The lone minus is neither 0 nor null: saving leaves the old value alone.
    EXPECT_EQ(value.Number(), 7);
    // The edit has this check on without being told, which is why ZXAutoCheck finds the minus.
    EXPECT_TRUE(edit.ZXAutoChecks().testFlag(acInvalid));
    EXPECT_FALSE(edit.ZXAutoCheck());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("マイナス記号のみの設定はできません"));
}

// Both ends belong to the range: 31 passes, while 32 and 0 lie one step outside.
TEST(NumberEditTest, OutOfRangeNamesTheRange)
{
    testhost::TestHost host;
    TZXNumberEdit edit;
    edit.SetZXMinValue(1);
    edit.SetZXMaxValue(31);
    edit.Edit()->setText(QStringLiteral("31"));
    EXPECT_TRUE(edit.CheckInvalid(false));
    edit.Edit()->setText(QStringLiteral("32"));
    EXPECT_FALSE(edit.CheckInvalid(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("設定可能範囲(1～31)を超えています"));
    edit.Edit()->setText(QStringLiteral("0"));
    EXPECT_FALSE(edit.CheckInvalid(true));
}

TEST(NumberEditTest, NullShowsEmptyAndEmptySavesNull)
{
    testhost::TestHost host;
    TZXNumber value;
    TZXNumberEdit edit;
    edit.SetZXObject(&value);
    // This text is never saved. It is there so that loading the null value has something to clear.
    edit.Edit()->setText(QStringLiteral("12"));
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.Edit()->text(), QString());
    edit.Edit()->setText(QStringLiteral("250"));
    edit.ZXSaveToClass();
    EXPECT_EQ(value.Number(), 250);
    EXPECT_FALSE(value.IsNull());
    // Empty has to become null and not 0, after a real number was stored.
    edit.Edit()->clear();
    edit.ZXSaveToClass();
    EXPECT_TRUE(value.IsNull());
}

TEST(FloatEditTest, EmptyOrMalformedSavesNullAndFailsWithTheText)
{
    testhost::TestHost host;
    TZXFloat value;
    // Starts with a real value, so that the null below must come from the save.
    value.SetValue(2.5);
    TZXFloatEdit edit;
    edit.SetZXObject(&value);
    edit.Edit()->clear();
    edit.ZXSaveToClass();
    EXPECT_TRUE(value.IsNull());
    // Two points cannot be read as a number, and the message quotes the text as it stands.
    edit.Edit()->setText(QStringLiteral("1.2.3"));
    EXPECT_FALSE(edit.CheckInvalid(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'1.2.3'は不正な数値です"));
    edit.Edit()->setText(QStringLiteral("0.75"));
    edit.ZXSaveToClass();
    EXPECT_DOUBLE_EQ(value.Value(), 0.75);
}

TEST(TextEditTest, UnlinkedEditGivesNoTextAndLinksItsOwnValueOnce)
{
    testhost::TestHost host;
    TZXTextEdit edit;
    EXPECT_EQ(edit.GetDataText(), QString());
    edit.ClearData(); // nothing linked: nothing happens
    edit.SetZXObject(nullptr);
    // A null object makes the edit create and link a value of its own.
    TZXFieldType* own = edit.GetData();
    // Asserted, since two null pointers would also pass the comparison below.
    ASSERT_NE(own, nullptr);
    // A second call must keep the first value; a new one would lose what the edit had saved there.
    edit.SetZXObject(nullptr);
    EXPECT_EQ(edit.GetData(), own);
}

TEST(TextEditTest, SettingsKeepAMemosLineBreaks)
{
    testhost::TestHost host;
    TZXMemoEdit memo;
    memo.setObjectName(QStringLiteral("memNote"));
    memo.Memo()->setPlainText(QStringLiteral("一行目\n二行目"));
    memo.SaveToIni(QString(), QStringLiteral("test.memNote"));
    QString stored;
    ASSERT_TRUE(zxcommon::fIniInfoget(QStringLiteral("ComponentSet"), QStringLiteral("test.memNote"), stored));
    // An ini value takes one line, so each break is written out as the characters #13#10 and
    // turned back on loading.
    EXPECT_EQ(stored, QStringLiteral("一行目#13#10二行目"));
    // Emptied first, so that the text can come back only from the settings.
    memo.Memo()->clear();
    memo.LoadFromIni(QString(), QStringLiteral("test.memNote"));
    EXPECT_EQ(memo.Memo()->toPlainText(), QStringLiteral("一行目\n二行目"));
    // A key that was never stored leaves the memo as it is and does not empty it.
    memo.LoadFromIni(QString(), QStringLiteral("test.nothingStored"));
    EXPECT_EQ(memo.Memo()->toPlainText(), QStringLiteral("一行目\n二行目"));
}

} // namespace
