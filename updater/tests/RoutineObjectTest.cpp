/*
 * Pins down the results of TZXRoutine by calling it with small inputs and comparing texts,
 * numbers, dates, widgets, files and rows with literal values. The tests build their own routine
 * object, so nothing carries over through it from one to the next. Message tests put a scripted
 * service in place first, then read back what was shown or queue the answer to be given. System
 * and database tests derive from InstallationFixture, which supplies the temporary folder and the
 * registry helper, and the database ones add an in-memory database. Several tests are sequences in
 * which each step relies on the rows, keys or files left by the one before.
 */
#include "platform/testing/QtPrinters.h"
#include "updater/ZXRoutine.h"
#include "updater/tests/InstallationFixture.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFieldType.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// The update program's routine object: what its generation adds to the
// framework's or does differently.

namespace {

using updater::TZXRoutine;

// Months and days count from 1 and the seconds are fixed at 0, so a call with three arguments
// means midnight of that day.
TDateTime date(int y, int m, int d, int hour = 0, int minute = 0)
{
    return rtl::encodeDateTime(y, m, d, hour, minute, 0);
}

// ---- the object and its messages --------------------------------------------------------

TEST(RoutineObjectTest, MessagesCarryTheProductCaption)
{
    // The scripted service is declared before the scope that installs it, so it is destroyed after
    // that scope ends. The reverse order would leave the installed service pointing at a dead
    // object for a moment.
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXRoutine routine;
    routine.MInformation(QStringLiteral("お知らせ"));
    EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("Tessivane"));
}

// The answer has to be queued before the question is asked, because the call returns it at once.
// The returned No and the offered default Cancel are separate things: the first comes from the
// queue, the second from the routine.
TEST(RoutineObjectTest, TheDefaultNoCancelQuestionOffersCancelAsItsDefault)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXRoutine routine;
    // The top-most flag lasts for one message. It is set here, shows up in the question below, and
    // reads false again right after it.
    routine.SetMsgTopMost(true);
    messages.queueAnswer(ui::MessageAnswer::No);
    EXPECT_EQ(routine.MWarningYesNoCancelDefNO(QStringLiteral("保存しますか？")), ui::MessageAnswer::No);
    const ui::Message& shown = messages.lastMessage();
    EXPECT_EQ(shown.kind, ui::MessageKind::Warning);
    EXPECT_EQ(shown.buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(shown.defaultAnswer, ui::MessageAnswer::Cancel);
    EXPECT_TRUE(shown.topMost);
    EXPECT_FALSE(routine.MsgTopMost());
    // The service in use is the one it was before.
    routine.MWarning(QStringLiteral("次"));
    // A plain warning shows Ok as its default, so the Cancel default of the question before has
    // not stuck to later messages.
    EXPECT_EQ(messages.lastMessage().defaultAnswer, ui::MessageAnswer::Ok);
}

TEST(RoutineObjectTest, AssignedListsReferToTheSameItems)
{
    TZXList source(nullptr, TZXDataClass::Of<TZXData>());
    TZXData* first = source.ZXAdd();
    TZXData* second = source.ZXAdd();
    {
        TZXList target(nullptr, TZXDataClass::Of<TZXData>());
        // This item of the target's own must disappear in the assignment: the count afterwards is
        // 2, not 3.
        target.ZXAdd();
        TZXRoutine::CAssignList(&source, &target);
        ASSERT_EQ(target.Count(), 2);
        EXPECT_EQ(target.Items(0), first);
        EXPECT_EQ(target.Items(1), second);
        // The target holds pointers it does not own. If it owned them, the end of this block would
        // delete both items and the checks on the source below would read freed memory.
        EXPECT_FALSE(target.Owns(0));
    }
    // The target's end freed nothing of the source's.
    EXPECT_EQ(source.Count(), 2);
    EXPECT_EQ(source.Items(1), second);
}

// ---- dates --------------------------------------------------------------------------------

TEST(RoutineDatesTest, PeriodsAndMonthRanges)
{
    TZXRoutine routine;
    // The last day counts as part of the period, so 1 January to 31 March is three full months
    // with 0 days left over. The same rule makes 1 April to 31 March a full year, which leaves 0
    // months.
    EXPECT_EQ(routine.DGetDateDiff(ddYM, date(2021, 1, 1), date(2021, 3, 31)), 3);
    EXPECT_EQ(routine.DGetDateDiff(ddYMD, date(2021, 1, 1), date(2021, 3, 31)), 0);
    EXPECT_EQ(routine.DGetDateDiff(ddYM, date(2020, 4, 1), date(2021, 3, 31)), 0);
    // A time of day matters on the last day of the month: 18:00 on the 31st is outside, while
    // midnight on the 31st is inside. The second date may also lie before the first, as 1 March
    // against 15 March shows, as long as the month is the same.
    EXPECT_FALSE(routine.DInMonthRange(date(2021, 3, 1), date(2021, 3, 31, 18)));
    EXPECT_TRUE(routine.DInMonthRange(date(2021, 3, 15), date(2021, 3, 31)));
    EXPECT_TRUE(routine.DInMonthRange(date(2021, 3, 15), date(2021, 3, 1)));
    EXPECT_FALSE(routine.DInMonthRange(date(2021, 3, 15), date(2021, 2, 28, 23, 59)));
    // The day goes in by reference and is written back. February 2021 has 28 days, so 31 is
    // lowered to 28 both in the returned date and in the caller's variable.
    int day = 31;
    EXPECT_EQ(routine.DSetDate(date(2021, 2, 10), day), date(2021, 2, 28));
    EXPECT_EQ(day, 28);
    // The start date is itself a Monday, and the result is the Monday a week later, so the start
    // day never counts as the next one.
    EXPECT_EQ(routine.DGetNextWeekDay(wdMon, date(2021, 4, 5)), date(2021, 4, 12));
    // With day 31 the month 202101 gives a period that fills the following month, from 1 February
    // to 28 February, and the end is fitted to the length of that month.
    EXPECT_EQ(routine.DGetSimeFirstDateEx(202101, 31), date(2021, 2, 1));
    EXPECT_EQ(routine.DGetSimeToDateEx(202101, 31), date(2021, 2, 28));
}

// One row of the era table test. The name becomes the last part of the test's name, so it must be
// unique among the rows and hold just letters, digits and underscores, or GoogleTest rejects it.
struct EraCheckCase {
    const char* name;
    const char16_t* era;
    int year, month, day;
    bool valid;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const EraCheckCase& eraCase, std::ostream* out)
{
    *out << eraCase.name;
}

class EraCheckTest : public ::testing::TestWithParam<EraCheckCase> {};

TEST_P(EraCheckTest, ChecksTheEraTable)
{
    const EraCheckCase& c = GetParam();
    EXPECT_EQ(TZXRoutine().DWarekiCheck(QString::fromUtf16(c.era), c.year, c.month, c.day), c.valid);
}

// 明治45年 and 大正1年 are the same year, 1912, so the boundary between them falls on 29 and 30 July.
// The check compares a date with the limits of its era and not with the calendar: 30 February of
// 平成3年 passes. An era that is unknown or given by its short name fails whatever the date.
INSTANTIATE_TEST_SUITE_P(
    Eras, EraCheckTest,
    // Each era runs up to the day before the next begins: 昭和64年 has 1月1日 to
    // 1月7日 (1989-01-07), 平成 begins on 1989-01-08 and ends on 31年4月30日
    // (2019-04-30), 令和 begins on 2019-05-01 and has no end.
    ::testing::Values(EraCheckCase{"ShowaThirty", u"昭和", 30, 6, 15, true},
                      EraCheckCase{"ShowaSixtyFourItsLastDay", u"昭和", 64, 1, 7, true},
                      EraCheckCase{"ShowaSixtyFourAfterItsEnd", u"昭和", 64, 1, 8, false},
                      EraCheckCase{"HeiseiBeforeItsFirstDay", u"平成", 1, 1, 7, false},
                      EraCheckCase{"HeiseiItsFirstDay", u"平成", 1, 1, 8, true},
                      EraCheckCase{"HeiseiItsLastDay", u"平成", 31, 4, 30, true},
                      EraCheckCase{"HeiseiAfterItsEnd", u"平成", 31, 5, 1, false},
                      EraCheckCase{"ReiwaBeforeItsFirstDay", u"令和", 1, 4, 30, false},
                      EraCheckCase{"ReiwaItsFirstDay", u"令和", 1, 5, 1, true},
                      EraCheckCase{"ReiwaHasNoEnd", u"令和", 40, 12, 31, true},
                      EraCheckCase{"TaishoBeforeItsFirstDay", u"大正", 1, 7, 29, false},
                      EraCheckCase{"TaishoItsFirstDay", u"大正", 1, 7, 30, true},
                      EraCheckCase{"MeijiItsLastDay", u"明治", 45, 7, 29, true},
                      EraCheckCase{"AnUnknownEra", u"慶応", 4, 1, 1, false},
                      EraCheckCase{"AShortNameIsNoEraName", u"平", 3, 1, 1, false},
                      EraCheckCase{"TheDayIsNotCheckedAgainstTheMonth", u"平成", 3, 2, 30, true}),
    [](const ::testing::TestParamInfo<EraCheckCase>& info) { return std::string(info.param.name); });

TEST(RoutineDatesTest, CalendarChecksAndTimes)
{
    TZXRoutine routine;
    // 1900 can be divided by 100 but not by 400 and so has no 29 February, while 2000 can be
    // divided by 400 and has one.
    EXPECT_FALSE(routine.DSeirekiCheck(1900, 2, 29));
    EXPECT_TRUE(routine.DSeirekiCheck(2000, 2, 29));
    EXPECT_FALSE(routine.DSeirekiCheck(2021, 13, 1));
    // 605 minutes are 10 hours of 60 minutes and 5 over, and the minutes are padded to two digits.
    EXPECT_EQ(routine.TMinToTimeText(605), QStringLiteral("10:05"));
    // Two periods that merely touch count as overlapping: the first ends at 10:00 and the second
    // starts at 10:00. A start one minute later ends the overlap.
    EXPECT_TRUE(routine.DIsDuplicateDateTime(date(2021, 4, 1, 9), date(2021, 4, 1, 10), date(2021, 4, 1, 10),
                                             date(2021, 4, 1, 11)));
    EXPECT_FALSE(routine.DIsDuplicateDateTime(date(2021, 4, 1, 9), date(2021, 4, 1, 10), date(2021, 4, 1, 10, 1),
                                              date(2021, 4, 1, 11)));
    // The later time is passed first and the result is still a positive 90, so the order of the
    // arguments does not matter.
    EXPECT_EQ(routine.DMinutesBetween(date(2021, 4, 1, 10, 30), date(2021, 4, 1, 9)), 90);
    EXPECT_TRUE(routine.DIsBirthDay(date(1950, 4, 1), date(2021, 4, 1)));
    EXPECT_TRUE(routine.DDateTimeToStr(date(2021, 4, 1, 9)).isEmpty());
}

// ---- texts and numbers --------------------------------------------------------------------

TEST(RoutineTextsTest, LengthsCountCharactersNotBytes)
{
    TZXRoutine routine;
    // The length is a minimum, not a limit. A text shorter than 3 is filled up on the left, and
    // the four characters in the next check come back uncut.
    EXPECT_EQ(routine.SFillStrL(QStringLiteral("7"), u'0', 3), QStringLiteral("007"));
    EXPECT_EQ(routine.SFillStrL(QStringLiteral("1234"), u'0', 3), QStringLiteral("1234"));
    // Two kanji count as 2, so two blanks are added to reach 4. Counted in a double-byte encoding
    // the text would already be 4 long and get none.
    EXPECT_EQ(routine.SFillStrR(QStringLiteral("介護"), u' ', 4), QStringLiteral("介護  "));
    EXPECT_EQ(routine.SCutStr(QStringLiteral("介護保険"), 3), QStringLiteral("介護保"));
    // A pair is never cut in half.
    EXPECT_EQ(routine.SCutStr(QStringLiteral("a𠮷b"), 2), QStringLiteral("a"));
    // 𠮷 takes two UTF-16 units, which makes the whole text four units long. A limit of 2 ends
    // inside the pair and falls back to one unit, whereas a limit of 3 has room for the letter and
    // the full pair.
    EXPECT_EQ(routine.SCutStr(QStringLiteral("a𠮷b"), 3), QStringLiteral("a𠮷"));
    EXPECT_EQ(routine.SLeftStr(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(routine.SRightStr(QStringLiteral("abcde"), 2), QStringLiteral("de"));
    // A text of nothing but zeros becomes empty and does not keep a last 0, so a caller that needs
    // a number has to handle the empty text.
    EXPECT_EQ(routine.SCutMaeZero(QStringLiteral("000")), QString());
    EXPECT_EQ(routine.SCutMaeZero(QStringLiteral("00120")), QStringLiteral("120"));
}

TEST(RoutineTextsTest, ReplacingSeparatingAndMasking)
{
    TZXRoutine routine;
    EXPECT_EQ(routine.SReplace(QStringLiteral("a-b-c"), QStringLiteral("-"), QString()), QStringLiteral("abc"));
    EXPECT_EQ(routine.SIntToMaruSuji(21), QStringLiteral("21 "));
    // With false the first character of each name part stays readable, with true none does. Both
    // the ordinary and the ideographic space divide the parts and are kept, and a surrogate pair
    // counts as one character, so 𠮷 survives whole.
    EXPECT_EQ(routine.SSetTokumei(QStringLiteral("山田 太郎"), false), QStringLiteral("山● 太●"));
    EXPECT_EQ(routine.SSetTokumei(QStringLiteral("山田 太郎"), true), QStringLiteral("●● ●●"));
    EXPECT_EQ(routine.SSetTokumei(QStringLiteral("𠮷田　花子"), false), QStringLiteral("𠮷●　花●"));
    QString rest;
    // The text does not contain "=x" as a whole, yet it is split at the first "=", so the
    // separator argument is not matched as one string. The second "=" stays in the rest.
    EXPECT_EQ(routine.SSeparateString(QStringLiteral("a=b=c"), QStringLiteral("=x"), rest), QStringLiteral("a"));
    EXPECT_EQ(rest, QStringLiteral("b=c"));
    // When no separator is found the whole text is returned and the rest is emptied. It still held
    // "b=c" from the call before, so this shows that it is really written.
    EXPECT_EQ(routine.SSeparateString(QStringLiteral("abc"), QStringLiteral(","), rest), QStringLiteral("abc"));
    EXPECT_TRUE(rest.isEmpty());
    EXPECT_EQ(routine.SBetweenStr(QStringLiteral("x"), QStringLiteral("'")), QStringLiteral("'x'"));
    EXPECT_EQ(routine.SAddNullLine(QStringLiteral("a"), 2), QStringLiteral("a\r\n\r\n"));
}

TEST(RoutineTextsTest, KeywordsAndComparisonKeys)
{
    TZXRoutine routine;
    // An empty keyword list matches any text, but a keyword never matches an empty text. The list
    // is separated by commas, one hit is enough, and upper and lower case are equal: ABC is found
    // inside zabcz.
    EXPECT_TRUE(routine.SSearchKeyword_OR(QString(), QStringLiteral("何でも")));
    EXPECT_FALSE(routine.SSearchKeyword_OR(QStringLiteral("a"), QString()));
    EXPECT_TRUE(routine.SSearchKeyword_OR(QStringLiteral("xyz,ABC"), QStringLiteral("zabcz")));
    EXPECT_FALSE(routine.SSearchKeyword_OR(QStringLiteral("xyz,ABD"), QStringLiteral("zabcz")));
    // The long vowel mark is turned into a hyphen and the Japanese comma into a plain one, since
    // both are easily typed in place of the other. Full-width brackets and kanji stay as they are.
    EXPECT_EQ(routine.SZenkakuToHankaku(QStringLiteral("０３－１２ー３４、５６（内）")), QStringLiteral("03-12-34,56（内）"));
    // The limit of 8 counts the converted characters: two digits, a hyphen, four digits and the
    // opening bracket.
    EXPECT_EQ(routine.SCorrectTelNumber(QStringLiteral("０３－１２３４(内線)５６"), 8), QStringLiteral("03-1234("));
    // Comparison keys go the other way, to full-width capitals, and the hyphen and the long vowel
    // mark become the same character, so spellings that differ just in these give the same key. A
    // text of 10240 characters gives an empty result instead of a key.
    EXPECT_EQ(routine.SChangeCompareStr(QStringLiteral("abc-ー1")), QStringLiteral("ＡＢＣ－－１"));
    EXPECT_TRUE(routine.SChangeCompareStr(QString(10240, u'a')).isEmpty());
}

TEST(RoutineTextsTest, LinesAreCutIntoPieces)
{
    TZXRoutine routine;
    // With an empty second argument the text comes back whole, although its six characters exceed
    // the limit of 2. With a heading, as in the next check, the line breaks are removed first, the
    // remaining abcdef is cut after 4, and the second piece gets the indent.
    EXPECT_EQ(routine.SAdjustStr(QStringLiteral("abcdef"), QString(), QStringLiteral("  "), 2), QStringLiteral("abcdef"));
    EXPECT_EQ(routine.SAdjustStr(QStringLiteral("abc\r\ndef"), QStringLiteral("【】"), QStringLiteral("  "), 4),
              QStringLiteral("【】abcd\r\n  ef"));
    // The length with the breaks decides whether the text is cut.
    EXPECT_EQ(routine.SAdjustStr(QStringLiteral("ab\r\ncd"), QStringLiteral("S:"), QStringLiteral(" "), 5),
              QStringLiteral("S:abcd"));
    // Here each line is cut by itself: abcde gives three pieces, the blank line survives, and the
    // last piece ends with a break too.
    EXPECT_EQ(routine.SAdjustStrEx(QStringLiteral("abcde\r\n\r\nxy"), 2),
              QStringLiteral("ab\r\ncd\r\ne\r\n\r\nxy\r\n"));
}

TEST(RoutineNumbersTest, RoundingPagesAndLayoutCounts)
{
    TZXRoutine routine;
    // Rounding up goes towards positive infinity, so -1.5 becomes -1, while rounding to nearest
    // takes a half away from zero and gives -2.
    EXPECT_EQ(routine.NKiriage(-1.5), -1);
    EXPECT_EQ(routine.NSisyaGonyu(-1.5), -2);
    // The double nearest to 1.005 is slightly smaller than 1.005, so simply scaling by 100 and
    // rounding would give 1.00. The expected 1.01 needs rounding by the decimal value.
    EXPECT_DOUBLE_EQ(routine.NSisyaGonyuFloat(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(routine.NKirisuteFloat(1.239, 2), 1.23);
    EXPECT_DOUBLE_EQ(routine.NKiriageFloat(1.231, 2), 1.24);
    // No rows still make one page. Otherwise a page that is begun counts in full: 21 rows at 10
    // per page are 3 pages, 20 rows are 2.
    EXPECT_EQ(routine.EGetPageCount(10, 0), 1);
    EXPECT_EQ(routine.EGetPageCount(10, 21), 3);
    EXPECT_EQ(routine.EGetPageCount(10, 20), 2);
    EXPECT_EQ(routine.FGetLineCount(40, 10), 3);
    EXPECT_EQ(routine.FGetLineCount(27, 10), 2);
    EXPECT_EQ(routine.FGetLineCount(24, 12), 1);
    // This 0 does not mean lack of room, for the same 24 gives 1 with the larger value 12. The
    // second argument 13 gives 0 in the same way below, so callers must be ready for a count of 0
    // before dividing by it.
    EXPECT_EQ(routine.FGetLineCount(24, 7), 0);
    EXPECT_EQ(routine.FGetMojiCount(141, 10), 10);
    EXPECT_EQ(routine.FGetMojiCount(141, 13), 0);
    // The value is rounded to four decimals, and a text that is no number gives 0 instead of an
    // exception.
    EXPECT_DOUBLE_EQ(routine.SStrToExtended(QStringLiteral("12.34567")), 12.3457);
    EXPECT_DOUBLE_EQ(routine.SStrToExtended(QStringLiteral("abc")), 0);
}

// ---- windows, colours and pictures ----------------------------------------------------------

TEST(RoutineWindowsTest, ColoursAsHexadecimalTexts)
{
    TZXRoutine routine;
    // A TColor keeps red in its lowest byte, while the text puts red first. That is why FF0000
    // stands for 0x0000FF, and 00ff80 (green FF, blue 80) for 0x80FF00.
    const TColor red = 0x0000FF;
    EXPECT_EQ(routine.GColorToHex(red), QStringLiteral("FF0000"));
    EXPECT_EQ(routine.GHexToColor(QStringLiteral("FF0000")), red);
    EXPECT_EQ(routine.GHexToColor(QStringLiteral("00ff80")), 0x80FF00);
    int r = 0, g = 0, b = 0;
    routine.GGetRGBColor(red, r, g, b);
    EXPECT_EQ(std::tie(r, g, b), std::make_tuple(255, 0, 0));
    EXPECT_THROW(routine.GHexToColor(QStringLiteral("GG0000")), zx::ConversionError);
    // With two levels a grey becomes either white or black: 0x7F goes up, 0x10 goes down. The mask
    // drops the top byte, which is not part of the colour.
    EXPECT_EQ(routine.GColorToGreyScale(0x7F7F7F, 2) & 0xFFFFFF, 0xFFFFFF);
    EXPECT_EQ(routine.GColorToGreyScale(0x101010, 2) & 0xFFFFFF, 0x000000);
}

TEST(RoutineWindowsTest, RectanglesOverlapAndNormalize)
{
    TZXRoutine routine;
    // The right and bottom edges do not belong to a rectangle. One that starts at 9 shares a point
    // with one ending at 10, but one that starts at 10 does not.
    EXPECT_TRUE(routine.DRIsOverlapRect({0, 0, 10, 10}, {9, 9, 20, 20}));
    EXPECT_FALSE(routine.DRIsOverlapRect({0, 0, 10, 10}, {10, 0, 20, 10}));
    EXPECT_EQ(routine.DRNormalizeRect({10, 20, 0, 5}), (TRect{0, 5, 10, 20}));
}

TEST(RoutineWindowsTest, ParentsAreFoundByClassName)
{
    TZXRoutine routine;
    QWidget window;
    auto* inner = new QWidget(&window);
    auto* button = new QPushButton(inner);
    EXPECT_EQ(routine.WGetTopParent(button), &window);
    // The search starts above the control, ignores case and stops at the nearest match, so it
    // finds inner before the window. The button itself is not considered, hence the null pointer
    // for its own class.
    EXPECT_EQ(routine.WFindParent(button, QStringLiteral("qwidget")), inner);
    EXPECT_EQ(routine.WFindParent(button, QStringLiteral("QPushButton")), nullptr);
    EXPECT_EQ(routine.WFindOwner(button, QStringLiteral("QWidget")), inner);
}

TEST(RoutineWindowsTest, AControlIsKeptInsideItsParent)
{
    TZXRoutine routine;
    QWidget parent;
    parent.resize(100, 80);
    auto* child = new QWidget(&parent);
    child->setGeometry(70, 60, 50, 120);
    routine.WAdjustControlPosAndSize(child);
    // The child would reach to 70 + 50 = 120 in a parent 100 wide, so it moves left to 50 and
    // keeps its width. Its height of 120 cannot fit into 80 at any position, so it moves to the
    // top and shrinks to 80.
    EXPECT_EQ(child->geometry(), QRect(50, 0, 50, 80));
}

TEST(RoutineWindowsTest, ABitmapBecomesAJpegImage)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name from which the writer could derive it.
    ASSERT_TRUE(QImageWriter(&buffer, "BMP").write(image));
    TZXPicture picture;
    picture.LoadFromBytes(bitmap);
    // Without this check a picture that was never a bitmap could pass the test for the wrong
    // reason. The conversion below changes the same object in place.
    ASSERT_EQ(picture.GraphicKind(), TZXPicture::Graphic::Bitmap);
    TZXRoutine().GBitmapToJpeg(picture);
    EXPECT_EQ(picture.GraphicKind(), TZXPicture::Graphic::Jpeg);
    EXPECT_EQ(picture.Image().size(), QSize(4, 3));
}

// ---- operating system, registry and files ---------------------------------------------------

class RoutineSystemTest : public updater::test::InstallationFixture {};

TEST_F(RoutineSystemTest, FileSizesAsTexts)
{
    TZXRoutine routine;
    // 1536 bytes are 1.5 units of 1024. With two decimals that is 1.50, with none the half is
    // rounded up to 2, and sizes below 1024 stay in bytes with a thousands separator.
    EXPECT_EQ(routine.FFormatFileSize(1536, 2), QStringLiteral("1.50 KB"));
    EXPECT_EQ(routine.FFormatFileSize(1536, 0), QStringLiteral("2 KB"));
    EXPECT_EQ(routine.FFormatFileSize(1000, 0), QStringLiteral("1,000 ﾊﾞｲﾄ"));
    // The LL suffix is needed: three times 1073741824 does not fit into a 32-bit int.
    EXPECT_EQ(routine.FFormatFileSize(3LL * 1073741824, 1), QStringLiteral("3.0 GB"));
    EXPECT_TRUE(routine.FFormatFileSize(-1, 0).isEmpty());
}

TEST_F(RoutineSystemTest, PathsAndNames)
{
    TZXRoutine routine;
    EXPECT_EQ(routine.FAdjustDirectoryPath(QStringLiteral("/srv/a")), QStringLiteral("/srv/a/"));
    // Either kind of separator at the end is recognised, so a path with a closing backslash does
    // not get a second one. In the checks below the root "/" keeps its separator, because without
    // it nothing would be left, and just the last extension is taken off.
    EXPECT_EQ(routine.FAdjustDirectoryPath(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\"));
    EXPECT_EQ(routine.FExcludeTrailingPathDelimiter(QStringLiteral("/srv/a/")), QStringLiteral("/srv/a"));
    EXPECT_EQ(routine.FExcludeTrailingPathDelimiter(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(routine.FExtractFileNameNoExt(QStringLiteral("/srv/a/b.tar.gz")), QStringLiteral("b.tar"));
    EXPECT_EQ(routine.FExtractFileNameNoExt(QStringLiteral("C:\\x\\carecalc.dll")), QStringLiteral("carecalc"));
}

TEST_F(RoutineSystemTest, FileListsByPattern)
{
    TZXRoutine routine;
    // This makes a folder whose name fits the file pattern. It is left out when the second
    // argument is false and is the third entry when it is true.
    QDir(folder.path()).mkpath(QStringLiteral("list/sub.csv"));
    updater::test::writeFile(folder.filePath(QStringLiteral("list/a.csv")), "a");
    updater::test::writeFile(folder.filePath(QStringLiteral("list/b.CSV.txt")), "b");
    updater::test::writeFile(folder.filePath(QStringLiteral("list/c.csv")), "c");
    // The old entry must be gone afterwards, which shows that the list is cleared before it is
    // filled.
    QStringList files{QStringLiteral("old entry")};
    routine.FLoadFileList(folder.filePath(QStringLiteral("list/*.csv")), false, &files);
    EXPECT_EQ(files, (QStringList{folder.filePath(QStringLiteral("list/a.csv")), folder.filePath(QStringLiteral("list/c.csv"))}));
    routine.FLoadFileList(folder.filePath(QStringLiteral("list/*.csv")), true, &files);
    EXPECT_EQ(files.size(), 3);
    // A null list is accepted. There is no result to compare, so the check is that the call
    // returns.
    routine.FLoadFileList(folder.filePath(QStringLiteral("list/*.csv")), true, nullptr);
}

TEST_F(RoutineSystemTest, ZipArchivesOfOneFile)
{
    TZXRoutine routine;
    const QString file = folder.filePath(QStringLiteral("帳票.txt"));
    updater::test::writeFile(file, "内容");
    // The Japanese file name has to survive packing and unpacking, and the target folder is not
    // created by the test beforehand.
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    EXPECT_TRUE(routine.FCompressZipFile(file, archive));
    EXPECT_TRUE(routine.FExtractZipFile(archive, folder.filePath(QStringLiteral("unpacked"))));
    EXPECT_EQ(updater::test::readFile(folder.filePath(QStringLiteral("unpacked/帳票.txt"))), QByteArray("内容"));
    updater::test::writeFile(folder.filePath(QStringLiteral("bad.zip")), "not a zip");
    EXPECT_THROW(routine.FExtractZipFile(folder.filePath(QStringLiteral("bad.zip")), folder.path()), std::runtime_error);
    // The entry name leads out of the target folder: unpacked into "in", it would land beside it
    // as x.txt. The call must throw, and the last check makes sure that nothing was written there.
    updater::test::writeFile(folder.filePath(QStringLiteral("escape.zip")), updater::test::zipWith(QStringLiteral("../x.txt"), "x"));
    EXPECT_THROW(routine.FExtractZipFile(folder.filePath(QStringLiteral("escape.zip")), folder.filePath(QStringLiteral("in"))),
                 std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("x.txt"))));
}

TEST_F(RoutineSystemTest, StartUpSettingsAndRegistryValuesLiveInTheRegistryStore)
{
    TZXRoutine routine;
    // An unknown service reads as ssUninstall. Writing that same value to a known one changes
    // nothing, so the manual start set before is still read at the end.
    EXPECT_EQ(routine.OSGetServiceStartup(QStringLiteral("NoSuchService")), updater::ssUninstall);
    routine.OSSetServiceStartup(QStringLiteral("TessiSvc"), updater::ssManualStart);
    EXPECT_EQ(routine.OSGetServiceStartup(QStringLiteral("TessiSvc")), updater::ssManualStart);
    routine.OSSetServiceStartup(QStringLiteral("TessiSvc"), updater::ssUninstall);
    EXPECT_EQ(routine.OSGetServiceStartup(QStringLiteral("TessiSvc")), updater::ssManualStart);

    EXPECT_FALSE(routine.OSExistServiceStartup(QStringLiteral("Tessi")));
    routine.OSCreateServiceStartup(QStringLiteral("Tessi"), QStringLiteral("/opt/tessi"));
    EXPECT_TRUE(routine.OSExistServiceStartup(QStringLiteral("Tessi")));
    routine.OSDeleteServiceStartup(QStringLiteral("Tessi"));
    EXPECT_FALSE(routine.OSExistServiceStartup(QStringLiteral("Tessi")));

    // The last argument decides whether a missing key is created. With false the write fails and
    // reports it, with true the key and the value come into being, and the lookup below finds them
    // in lower case too.
    EXPECT_FALSE(routine.OSWriteStringRegHKLM(QStringLiteral("SOFTWARE\\Nowhere"), QStringLiteral("A"), QStringLiteral("1"), false));
    EXPECT_TRUE(routine.OSWriteStringRegHKLM(QStringLiteral("SOFTWARE\\Nowhere"), QStringLiteral("A"), QStringLiteral("1"), true));
    EXPECT_TRUE(routine.OSExistNameRegHKLM(QStringLiteral("SOFTWARE\\Nowhere"), QStringLiteral("A")));
    EXPECT_EQ(routine.OSReadStringRegHKLM(QStringLiteral("software\\nowhere"), QStringLiteral("a")), QStringLiteral("1"));

    QString build = QStringLiteral("unchanged");
    QString product = QStringLiteral("unchanged");
    routine.OSGetWinVerInfo(build, product);
    EXPECT_EQ(build, QStringLiteral("unchanged"));
}

// The facilities fail in different ways that callers must tell apart: a false result, an error
// message, an exception, a returned text or an empty list. The check for no messages has to come
// before the stop call, which shows one.
TEST_F(RoutineSystemTest, WindowsFacilitiesAnswerThatTheyAreNotAvailable)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXRoutine routine;
    EXPECT_EQ(routine.OSGetServiceStatus(QStringLiteral("OracleServiceORCL")), updater::osNone);
    EXPECT_FALSE(routine.OSStartService(QStringLiteral("OracleServiceORCL"), false, true));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(routine.OSStopService(QStringLiteral("OracleServiceORCL"), true));
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages.lastMessage().text.contains(updater::NotAvailableText));
    EXPECT_THROW(routine.OSCreateShortCut(updater::flDeskTop, {}, QStringLiteral("/bin/true"), QStringLiteral("x"), {}),
                 std::runtime_error);
    EXPECT_FALSE(routine.OSResistFirewall(QStringLiteral("Tessi"), {}, 8080));
    EXPECT_EQ(routine.OSLogOff(false), updater::NotAvailableText);
    EXPECT_TRUE(routine.ORAGetDBNameList().isEmpty());
    EXPECT_TRUE(routine.ORAExistOracleSID(QStringLiteral("ORCL")));
}

TEST_F(RoutineSystemTest, RemoteAddressAndTemporaryFiles)
{
    TZXRoutine routine;
    const QByteArray saved = qgetenv("SSH_CLIENT");
    const QByteArray savedConnection = qgetenv("SSH_CONNECTION");
    // The environment belongs to the whole process and may be filled when the tests run over SSH.
    // Both variables are therefore saved, this one is removed so that it cannot supply an answer,
    // and both are put back below.
    qunsetenv("SSH_CONNECTION");
    qputenv("SSH_CLIENT", "192.168.10.5 52044 22");
    EXPECT_EQ(routine.NWGetRemoteIPAddress(), QStringLiteral("192.168.10.5"));
    qputenv("SSH_CLIENT", "fe80::1 52044 22");
    // An IPv6 address gives an empty text; the first field is returned just for IPv4 here.
    EXPECT_TRUE(routine.NWGetRemoteIPAddress().isEmpty());
    restore("SSH_CLIENT", saved);
    restore("SSH_CONNECTION", savedConnection);

    const QString temporary = routine.OSGetTempFileName(folder.path(), QStringLiteral("ZXUPD"));
    EXPECT_TRUE(QFileInfo(temporary).isFile());
    // Three characters of the prefix are used, so ZXUPD becomes ZXU. The file already exists when
    // the name is returned.
    EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith(QStringLiteral("ZXU")));
}

// ---- database, versions and bytes ---------------------------------------------------------------

class RoutineDatabaseTest : public updater::test::InstallationFixture {
protected:
    void SetUp() override
    {
        // The base class prepares the installation first. The database is new for each test, so
        // tables have to be created by the test that uses them.
        InstallationFixture::SetUp();
        database = std::make_unique<db::Database>(QStringLiteral("MEMORY"), db::ConnectionParameters::inMemory());
        query = std::make_unique<db::Query>(*database);
    }

    // Uses a statement of its own so that the SQL text set on the shared query stays untouched.
    void run(const QString& sql)
    {
        db::Query statement(*database);
        statement.setSql(sql);
        statement.execute();
    }

    // The query refers to the database and is declared after it, because members are destroyed in
    // reverse order and the query must go first.
    std::unique_ptr<db::Database> database;
    std::unique_ptr<db::Query> query;
};

TEST_F(RoutineDatabaseTest, ExecutingTreatsAnExistingObjectAsDone)
{
    TZXRoutine routine;
    run(QStringLiteral("create table BASIC.表 (A NUMBER(3))"));
    query->setSql(QStringLiteral("create table BASIC.表 (A NUMBER(3))"));
    // Both texts start with a leftover value to show that the call overwrites them: the statement
    // is filled in and the error is emptied. Creating the table a second time counts as success,
    // while the unknown column further down is a real error.
    QString sql = QStringLiteral("old");
    QString error = QStringLiteral("old");
    EXPECT_TRUE(routine.DBExecSQL2(*query, sql, error));
    EXPECT_EQ(sql, QStringLiteral("create table BASIC.表 (A NUMBER(3))"));
    EXPECT_TRUE(error.isEmpty());

    query->setSql(QStringLiteral("insert into BASIC.表 (B) values (1)"));
    EXPECT_FALSE(routine.DBExecSQL2(*query, sql, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(routine.DBExecSQL(*query));
}

TEST_F(RoutineDatabaseTest, OpeningShowsADatabaseErrorOrStaysSilent)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXRoutine routine;
    query->setSql(QStringLiteral("select * from BASIC.無い表"));
    // The silent variant must run first, as the check for no messages would fail after the other
    // one has shown its error.
    EXPECT_FALSE(routine.DBOpenSQL2(*query));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(routine.DBOpenSQL(*query));
    EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("データベースエラーです。\r\n\r\n「ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.endsWith(QStringLiteral("」")));
}

TEST_F(RoutineDatabaseTest, VersionTextsAndKeys)
{
    TZXRoutine routine;
    // The numbers start at -1 so that the zeros expected from an empty table are known to be
    // written by the call. An empty table counts as success, unlike a missing one.
    int version = -1, sub = -1, build = -1, buildSub = -1;
    QString text = QStringLiteral("old");
    QString key = QStringLiteral("old");
    // No table: false.
    EXPECT_FALSE(routine.ZXGetLastVersionInfo(*query, version, sub, build, buildSub, text, key));

    run(QStringLiteral("create table TESSIVANE.V_VERSION_INFO (VERSION_NUMBER NUMBER(3), VERSION_SUB_NUMBER NUMBER(3),"
                       " BUILD_NUMBER NUMBER(5), BUILD_SUB_NUMBER NUMBER(3))"));
    EXPECT_TRUE(routine.ZXGetLastVersionInfo(*query, version, sub, build, buildSub, text, key));
    EXPECT_EQ(std::tie(version, sub, build, buildSub), std::make_tuple(0, 0, 0, 0));
    EXPECT_TRUE(text.isEmpty());

    run(QStringLiteral("insert into TESSIVANE.V_VERSION_INFO values (3, 1, 62, 0)"));
    EXPECT_TRUE(routine.ZXGetLastVersionInfo(*query, version, sub, build, buildSub, text, key));
    EXPECT_EQ(text, QStringLiteral("ver3.1 B62"));
    // The key pads its parts to fixed widths of 2, 2, 3 and 2 digits, so comparing keys as texts
    // follows the version order while the numbers fit. The display text is not padded and shows
    // the last number, as #2, just when it is not 0.
    EXPECT_EQ(key, QStringLiteral("ZX03-01-B062-00"));
    run(QStringLiteral("update TESSIVANE.V_VERSION_INFO set BUILD_SUB_NUMBER = 2"));
    EXPECT_TRUE(routine.ZXGetLastVersionInfo(*query, version, sub, build, buildSub, text, key));
    EXPECT_EQ(text, QStringLiteral("ver3.1 B62#2"));

    run(QStringLiteral("create table TESSIVANE.UPDATE_INFO (VERSION_NUMBER NUMBER(3), VERSION_SUB_NUMBER NUMBER(3),"
                       " BUILD_NUMBER NUMBER(5), BUILD_SUB_NUMBER NUMBER(3), RELEASE_TYPE NUMBER(1), PATCH_NUMBER NUMBER(3))"));
    // The older build is inserted first but must be listed last. The row with release type 2 and
    // patch 5 gets the ending -P005, the row with type 1 and patch 0 gets none.
    run(QStringLiteral("insert into TESSIVANE.UPDATE_INFO values (3, 1, 61, 0, 1, 0)"));
    run(QStringLiteral("insert into TESSIVANE.UPDATE_INFO values (3, 1, 62, 0, 2, 5)"));
    EXPECT_EQ(routine.ZXGetVersionKeyList(*query), QStringLiteral("ZX03-01-B062-00-P005\r\nZX03-01-B061-00"));
}

TEST_F(RoutineDatabaseTest, BuildNumberAndReleaseTexts)
{
    TZXRoutine routine;
    // -1 stands for an unknown build, whether the table is missing, has no row or holds null. With
    // no table the run mode falls back to 1 and the message is emptied.
    EXPECT_EQ(routine.ZXGetCurBuildNumber(*query), -1);
    QString message = QStringLiteral("old");
    EXPECT_EQ(routine.ZXClientRunMode(*query, message), QStringLiteral("1"));
    EXPECT_TRUE(message.isEmpty());
    run(QStringLiteral("create table BASIC.ＺＸリリース情報 (BUILDNUMBER NUMBER(5), COPYRIGHT VARCHAR2(100 CHAR))"));
    EXPECT_EQ(routine.ZXGetCurBuildNumber(*query), -1);
    // A row without a build number is no build 0.
    run(QStringLiteral("insert into BASIC.ＺＸリリース情報 values (null, null)"));
    EXPECT_EQ(routine.ZXGetCurBuildNumber(*query), -1);
    // The row of nulls has to go, or the next checks would meet two rows.
    run(QStringLiteral("delete from BASIC.ＺＸリリース情報"));
    run(QStringLiteral("insert into BASIC.ＺＸリリース情報 values (62, '(C) Tessivane')"));
    EXPECT_EQ(routine.ZXGetCurBuildNumber(*query), 62);
    EXPECT_EQ(routine.ZXGetCopyRight(*query), QStringLiteral("(C) Tessivane"));
    EXPECT_TRUE(routine.ORAGetHostName(*query).isEmpty());
}

TEST_F(RoutineDatabaseTest, InstalledVersionsAndUpdatesAgainstTheRegistry)
{
    TZXRoutine routine;
    run(QStringLiteral("create table BASIC.ＺＸシステム情報 (SYSTEM_CD NUMBER(5), SYSTEM_SEQNO NUMBER(5), SCHEMANAME VARCHAR2(30 CHAR))"));
    run(QStringLiteral("create table BASIC.ＺＸバージョン履歴 (SYSTEM_CD NUMBER(5), SYSTEM_SEQNO NUMBER(5), SEQNO NUMBER(5))"));
    run(QStringLiteral("insert into BASIC.ＺＸシステム情報 values (10, 1, 'basic')"));
    run(QStringLiteral("insert into BASIC.ＺＸバージョン履歴 values (10, 1, 64)"));
    run(QStringLiteral("insert into BASIC.ＺＸバージョン履歴 values (10, 1, 65)"));
    // No Systems key for the schema: this machine differs.
    EXPECT_TRUE(routine.ZXVersionCheck(*query));
    // True means that this machine differs from the database. The highest number in the history,
    // 65, is compared with AppVersion: 65 gives false, and 64 gives true although that number is
    // in the history as well.
    setRegistry("SOFTWARE\\Tessivane\\Systems\\BASIC", QStringLiteral("AppVersion"), QStringLiteral("65"));
    EXPECT_FALSE(routine.ZXVersionCheck(*query));
    setRegistry("SOFTWARE\\Tessivane\\Systems\\BASIC", QStringLiteral("AppVersion"), QStringLiteral("64"));
    EXPECT_TRUE(routine.ZXVersionCheck(*query));

    // Without a stored time the answer is yes, and no query is run (the table is missing).
    EXPECT_TRUE(routine.ZXCheckAppUpdated(*query, QStringLiteral("1")));
    setRegistry("SOFTWARE\\Tessivane\\ZXServers\\1", QStringLiteral("LastUpdateTime"), QStringLiteral("2021/04/01 10:00:00"));
    // Now that a time is stored the query does run, and its failure on the missing table counts as
    // no update.
    EXPECT_FALSE(routine.ZXCheckAppUpdated(*query, QStringLiteral("1")));
    run(QStringLiteral("create table TESSIVANE.UPDATE_FILE (UPDATETIME_CHECK VARCHAR2(19 CHAR))"));
    // This row is older than the stored time and changes nothing. The newer row added below turns
    // the answer to true, so one newer file is enough.
    run(QStringLiteral("insert into TESSIVANE.UPDATE_FILE values ('2021/03/31 09:00:00')"));
    EXPECT_FALSE(routine.ZXCheckAppUpdated(*query, QStringLiteral("1")));
    run(QStringLiteral("insert into TESSIVANE.UPDATE_FILE values ('2021/04/02 09:00:00')"));
    EXPECT_TRUE(routine.ZXCheckAppUpdated(*query, QStringLiteral("1")));
}

TEST_F(RoutineDatabaseTest, OracleInstallationsInTheRegistry)
{
    TZXRoutine routine;
    EXPECT_EQ(routine.ORAVersionText(ov11g), QStringLiteral("Oracle11g"));
    EXPECT_EQ(routine.ORAVersionText(9), QStringLiteral("（対象外）"));
    EXPECT_FALSE(routine.ORAIsInstalled(ov10g));
    // With no installation found the answer is true. Once the home key exists without a stored
    // setting it is false, until the setter writes one.
    EXPECT_TRUE(routine.ORAGetAutoStart(ov10g, QStringLiteral("ORCL")));
    setRegistry("SOFTWARE\\ORACLE\\KEY_OraDb10g_home1", QStringLiteral("ORACLE_HOME"), QStringLiteral("/opt/oracle"));
    EXPECT_TRUE(routine.ORAIsInstalled(ov10g));
    EXPECT_FALSE(routine.ORAGetAutoStart(ov10g, QStringLiteral("ORCL")));
    routine.ORASetAutoStart(ov10g, QStringLiteral("ORCL"), true);
    EXPECT_TRUE(routine.ORAGetAutoStart(ov10g, QStringLiteral("ORCL")));
    EXPECT_EQ(routine.ORAGetImportFileName(ov10g), QStringLiteral("/opt/oracle/bin/imp"));
}

TEST(RoutineBytesTest, HashesAndXor)
{
    TZXRoutine routine;
    // The expected text is the well-known SHA-256 result for "abc", in lower-case hexadecimal.
    EXPECT_EQ(routine.UEncryptHashSHA256(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    QByteArray empty;
    routine.UXorBytesStream(empty, 0x5A);
    EXPECT_TRUE(empty.isEmpty());
    // The length is given because the first byte is zero; read as a C string the array would be
    // empty.
    QByteArray bytes("\x00\x5A\xFF", 3);
    routine.UXorBytesStream(bytes, 0x5A);
    EXPECT_EQ(bytes, QByteArray("\x5A\x00\xA5", 3));
    // The change is made in place with a single key byte, and a second run with the same byte
    // undoes the first: 00 becomes 5A and then 00 again.
    routine.UXorBytesStream(bytes, 0x5A);
    EXPECT_EQ(bytes, QByteArray("\x00\x5A\xFF", 3));
}

} // namespace
