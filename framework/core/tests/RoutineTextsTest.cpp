// The number routines (Japanese rounding on the decimal text) and the string
// routines (Shift-JIS bytes, never half a character).

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "platform/rtl/ShiftJis.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Pins the results of TZXRoutine's number and text helpers, largely through tables of cases walked
// in a loop. Each test gets a fresh fixture with its own routine object, so no test depends on the
// order they run in. Number cases hand in doubles that sit just beside a decimal value and expect
// what the decimal digits would give. Text cases count width in Shift-JIS bytes, where a
// full-width character is two and a half-width kana one. Unreadable input gives a fallback value
// or throws zx::ConversionError, depending on the routine.
class RoutineNumbersTest : public ::testing::Test {
protected:
    TZXRoutine routine;
};

// NKirisute drops the fraction toward zero while NKiriage goes toward positive infinity, so both
// give -2 for -2.7 and differ only on positive fractions. A value a hair beside a whole number
// counts as that number: 1.0000000000000002 rounded up stays 1, not 2.
TEST_F(RoutineNumbersTest, TruncatingAndRoundingUpWorkOnTheDecimalText)
{
    struct Case {
        double value;
        qint64 truncated;
        qint64 roundedUp;
    };
    // A plain cast of 1.15 * 100 would give 114. The last row has thirteen significant digits, so
    // a shorter decimal text would lose its .5 and with it one of the two results.
    const Case cases[] = {
        {2.9999999999999996, 3, 3},
        {1.0000000000000002, 1, 1},
        {1.15 * 100, 115, 115}, // 114.99999999999999 in binary
        {0.1 + 0.2, 0, 1},
        {1.2, 1, 2},
        {5.0, 5, 5},
        {0.0, 0, 0},
        {-2.7, -2, -2},
        {-1.5, -1, -1},
        {-0.1 - 0.2, 0, 0},
        {123456789012.5, 123456789012, 123456789013},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(routine.NKirisute(c.value), c.truncated) << c.value;
        EXPECT_EQ(routine.NKiriage(c.value), c.roundedUp) << c.value;
    }
}

// Casting a double outside the qint64 range is undefined in C++, so the limit has to be applied
// before the conversion. 9.3e18 lies above the maximum of about 9.22e18 and gives that maximum;
// 9.2e18 lies inside and must come back unchanged.
TEST_F(RoutineNumbersTest, ValuesBeyondTheWholeNumberRangeAreHeldToIt)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    struct Case {
        double value;
        qint64 whole;
    };
    const Case cases[] = {
        {1e300, largest}, {9.3e18, largest}, {-1e300, smallest}, {-9.3e18, smallest},
        {9.2e18, 9200000000000000000}, {-9.2e18, -9200000000000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(routine.NKirisute(c.value), c.whole) << c.value;
        EXPECT_EQ(routine.NKiriage(c.value), c.whole) << c.value;
        EXPECT_EQ(routine.NSisyaGonyu(c.value), c.whole) << c.value;
    }
}

// 2.5 tells this rule from rounding half to even, which would give 2; -2.5 tells it from adding a
// half and taking the floor, which would give -2.
TEST_F(RoutineNumbersTest, RoundingGoesHalfAwayFromZero)
{
    struct Case {
        double value;
        qint64 rounded;
    };
    const Case cases[] = {
        {2.5, 3}, {3.5, 4}, {2.4999, 2}, {0.5, 1}, {0.49, 0},
        {-2.5, -3}, {-3.5, -4}, {-2.4, -2}, {-0.5, -1}, {-0.49, 0},
        {1.005 * 100, 101}, // 100.49999999999999 in binary: half on the decimal text
    };
    for (const Case& c : cases)
        EXPECT_EQ(routine.NSisyaGonyu(c.value), c.rounded) << c.value;

    // The second argument is the number of decimals kept. 1.005 * 100 is slightly under 100.5 in
    // binary, so scaling and rounding the double directly would give 1.00 instead of 1.01.
    EXPECT_DOUBLE_EQ(routine.NSisyaGonyuFloat(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(routine.NSisyaGonyuFloat(-1.005, 2), -1.01);
    EXPECT_DOUBLE_EQ(routine.NSisyaGonyuFloat(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(routine.NSisyaGonyuFloat(1234.5, 0), 1235);

    // Blanks around the number are ignored, but a thousands comma makes the text unreadable and
    // the default comes back. The defaults differ from what a parse would yield, so a fallback can
    // be told from a result.
    EXPECT_DOUBLE_EQ(routine.NStrToFloatDef(QStringLiteral(" 1.5 "), 0), 1.5);
    EXPECT_DOUBLE_EQ(routine.NStrToFloatDef(QStringLiteral("1,500"), -1), -1);
    EXPECT_DOUBLE_EQ(routine.NStrToFloatDef(QString(), 7), 7);
}

class RoutineStringsTest : public ::testing::Test {
protected:
    TZXRoutine routine;
};

TEST_F(RoutineStringsTest, CuttingByBytesNeverSplitsACharacter)
{
    struct Case {
        const char* text;
        // The limit in Shift-JIS bytes, neither QChars nor the UTF-8 bytes of the literal. For
        // "aあいう" and 5 the sum is 1 + 2 + 2 = 5, and う would make it 7.
        int bytes;
        const char* cut;
    };
    const Case cases[] = {
        {"あいう", 5, "あい"},
        {"aあいう", 5, "aあい"},
        {"abcdあい", 5, "abcd"},     // byte 5 starts あ
        {"ｱｲｳｴｵ", 3, "ｱｲｳ"},         // half-width kana are one byte
        {"介護保険①", 9, "介護保険"}, // ① is two bytes of CP932
        {"髙橋", 4, "髙橋"},
        {"あい", 0, ""},
        {"あい", 10, "あい"},
    };
    for (const Case& c : cases) {
        const QString cut = routine.SCutStr(QString::fromUtf8(c.text), c.bytes);
        EXPECT_EQ(cut, QString::fromUtf8(c.cut)) << c.text << " / " << c.bytes;
        EXPECT_LE(rtl::byteLength(cut), c.bytes);
    }
}

// The width is a total in bytes: あ takes two of five, which leaves room for three blanks. A text
// already wider, such as four kanji (eight bytes) for a width of six, is not cut.
TEST_F(RoutineStringsTest, FillingCountsBytes)
{
    EXPECT_EQ(routine.SFillStrL(QStringLiteral("12"), u'0', 5), QStringLiteral("00012"));
    EXPECT_EQ(routine.SFillStrR(QStringLiteral("あ"), u' ', 5), QStringLiteral("あ   "));
    EXPECT_EQ(routine.SFillStrL(QStringLiteral("ｶﾅ"), u'*', 4), QStringLiteral("**ｶﾅ"));
    EXPECT_EQ(routine.SFillStrR(QStringLiteral("介護保険"), u' ', 6), QStringLiteral("介護保険")) << "longer: unchanged";
}

TEST_F(RoutineStringsTest, PiecesRemovalsAndReplacements)
{
    EXPECT_EQ(routine.SDelChar(QStringLiteral("1,234,567"), u','), QStringLiteral("1234567"));
    // ソ and 表 end in the byte of "\" in Shift-JIS; only the real backslash goes.
    EXPECT_EQ(routine.SDelChar(QStringLiteral("ソ表\\"), u'\\'), QStringLiteral("ソ表"));

    // SDelTailStr changes its argument in place and removes the tail once. The second call finds
    // another ending and must leave the text alone.
    QString text = QStringLiteral("利用者様");
    routine.SDelTailStr(text, QStringLiteral("様"));
    EXPECT_EQ(text, QStringLiteral("利用者"));
    routine.SDelTailStr(text, QStringLiteral("様"));
    EXPECT_EQ(text, QStringLiteral("利用者"));

    // The piece before the separator is returned and the rest stays in input. As one colon is left
    // behind, the next piece taken from this rest would be ":訪問".
    QString input = QStringLiteral("居宅::訪問::通所");
    EXPECT_EQ(routine.SDelFirstStr(QStringLiteral("::"), input), QStringLiteral("居宅"));
    EXPECT_EQ(input, QStringLiteral(":訪問::通所")) << "only the separator's first character goes";
    // With no separator the whole text is the last piece and input becomes empty, which lets a
    // loop over the pieces end.
    input = QStringLiteral("区切りなし");
    EXPECT_EQ(routine.SDelFirstStr(QStringLiteral(","), input), QStringLiteral("区切りなし"));
    EXPECT_EQ(input, QString());

    QString before, after;
    routine.SSeparateStr(QStringLiteral("="), QStringLiteral("key=a=b"), before, after);
    EXPECT_EQ(before, QStringLiteral("key"));
    EXPECT_EQ(after, QStringLiteral("a=b"));
    // after still holds "a=b" from the call above, so this also proves that a missing separator
    // clears it.
    routine.SSeparateStr(QStringLiteral("="), QStringLiteral("key"), before, after);
    EXPECT_EQ(before, QStringLiteral("key"));
    EXPECT_EQ(after, QString());

    // The scan runs left to right and goes on behind each match: the first two letters become "b"
    // and the single "a" left over stays.
    EXPECT_EQ(routine.SReplace(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")), QStringLiteral("ba"));
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never finish.
    EXPECT_EQ(routine.SReplace(QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aab"));
    EXPECT_EQ(routine.SReplace(QStringLiteral("ab"), QString(), QStringLiteral("x")), QStringLiteral("ab"));
    EXPECT_EQ(routine.SRepeatStr(QStringLiteral("－"), 3), QStringLiteral("－－－"));
    EXPECT_EQ(routine.SRepeatStr(QStringLiteral("－"), 0), QString());
}

TEST_F(RoutineStringsTest, AdjustingWrapsByBytesUnderAHeading)
{
    struct Case {
        const char16_t* text;
        const char16_t* section;
        const char16_t* indent;
        // Bytes allowed for each piece of text, with neither heading nor indent counted in. In the
        // second row the old break is removed before cutting, so お and か share a line of 2 + 2
        // bytes.
        int len;
        const char16_t* adjusted;
    };
    // The pieces are joined by CR LF and the indent, as every text the system
    // writes breaks its lines.
    const Case cases[] = {
        // Without a heading the text stays as it is, breaks included.
        {u"一行目\r\n二行目", u"", u" ", 4, u"一行目\r\n二行目"},
        {u"あいうえお\r\nかき", u"備考：", u" ", 4, u"備考：あい\r\n うえ\r\n おか\r\n き"},
        // Never half a double-byte character: a piece ends short instead.
        {u"aあいう", u"*", u"  ", 5, u"*aあい\r\n  う"},
        {u"abcdef", u"-", u"", 3, u"-abc\r\ndef"},
        // Short enough: only the breaks go.
        {u"短い\n文", u"*", u" ", 10, u"*短い文"},
        // Too narrow for one double-byte character: one character a line, never a hang.
        {u"あい", u">", u"", 1, u">あ\r\nい"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(routine.SAdjustStr(text, QString::fromUtf16(c.section), QString::fromUtf16(c.indent), c.len),
                  QString::fromUtf16(c.adjusted))
            << text.toStdString() << " in " << c.len << " bytes";
    }
}

TEST_F(RoutineStringsTest, AdjustedLinesCountTwoBytesForEachBreak)
{
    // Eight double-byte characters in lines of four bytes: a heading of six
    // bytes, four pieces of four bytes, three breaks of CR LF plus one blank.
    const QString adjusted = routine.SAdjustStr(QStringLiteral("あいうえおかきく"), QStringLiteral("備考："),
                                                QStringLiteral(" "), 4);
    // 6 + 16 + 9 = 31 bytes; taking a break as one byte would give 28.
    EXPECT_EQ(rtl::byteLength(adjusted), 6 + 4 * 4 + 3 * (2 + 1));
}

// A run of half-width and full-width blanks makes one comma, and blanks at either end make none,
// so no empty keyword arises.
TEST_F(RoutineStringsTest, KeywordsAreSeparatedByEitherBlank)
{
    EXPECT_EQ(routine.SKeywordToCommaText(QStringLiteral("介護  保険　訪問")), QStringLiteral("介護,保険,訪問"));
    EXPECT_EQ(routine.SKeywordToCommaText(QStringLiteral("　山田 ")), QStringLiteral("山田"));
    EXPECT_EQ(routine.SKeywordToCommaText(QStringLiteral("　 　")), QString());
}

TEST_F(RoutineStringsTest, MoneyAndNumberTexts)
{
    EXPECT_EQ(routine.SIntToMoneyText(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(routine.SIntToMoneyText(0), QStringLiteral("0"));
    EXPECT_EQ(routine.SIntToMoneyText(-1234), QStringLiteral("-1,234"));
    // Amounts are rounded to whole units, halves away from zero on both sides, before the commas
    // are set.
    EXPECT_EQ(routine.SCurToMoneyText(1234.5), QStringLiteral("1,235"));
    EXPECT_EQ(routine.SCurToMoneyText(-1234.5), QStringLiteral("-1,235"));
    EXPECT_EQ(routine.SStrToMoneyText(QStringLiteral("  ")), QString());
    EXPECT_EQ(routine.SStrToMoneyText(QStringLiteral("1234567")), QStringLiteral("1,234,567"));
    EXPECT_THROW(routine.SStrToMoneyText(QStringLiteral("千円")), zx::ConversionError);
    // The parsed number is rounded to four decimals: 12.34567 becomes 12.3457.
    EXPECT_DOUBLE_EQ(routine.SStrToExtended(QStringLiteral("12.34567")), 12.3457);
    EXPECT_THROW(routine.SStrToExtended(QStringLiteral("12a")), zx::ConversionError);
    // Unlike the currency version, the fraction is kept, and a whole number gets no decimal point.
    EXPECT_EQ(routine.SExtendedToMoneyText(1234.5), QStringLiteral("1,234.5"));
    EXPECT_EQ(routine.SExtendedToMoneyText(1234), QStringLiteral("1,234"));
    EXPECT_EQ(routine.SExtendedToMoneyText(0.125), QStringLiteral("0.125"));
    // Here the number of decimals is fixed: excess digits are rounded on the decimal text and
    // missing ones filled with zeros.
    EXPECT_EQ(routine.SExtendedToText(1.005, 2), QStringLiteral("1.01"));
    EXPECT_EQ(routine.SExtendedToText(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(routine.SExtendedToText(1.5, 3), QStringLiteral("1.500"));
}

TEST_F(RoutineStringsTest, CircledDigitsUpToTwenty)
{
    EXPECT_EQ(routine.SIntToMaruSuji(1), QStringLiteral("①"));
    EXPECT_EQ(routine.SIntToMaruSuji(20), QStringLiteral("⑳"));
    EXPECT_EQ(rtl::byteLength(routine.SIntToMaruSuji(13)), 2);
    // Outside 1 to 20 there is no circled form, so the plain digits come back followed by a blank.
    EXPECT_EQ(routine.SIntToMaruSuji(21), QStringLiteral("21 "));
    EXPECT_EQ(routine.SIntToMaruSuji(0), QStringLiteral("0 "));
}

TEST_F(RoutineStringsTest, ColoursByNameOrNumberElseGrey)
{
    // Colour values hold blue in the high byte and red in the low one, so red is 0x0000FF and navy
    // 0x800000. Names match in either case.
    EXPECT_EQ(routine.SStrToColor(QStringLiteral("clRed")), 0x0000FF);
    EXPECT_EQ(routine.SStrToColor(QStringLiteral("CLNAVY")), 0x800000);
    // A system colour keeps its symbolic constant here and is not resolved to red, green and blue.
    EXPECT_EQ(routine.SStrToColor(QStringLiteral("clBtnFace")), clBtnFace);
    EXPECT_EQ(routine.SStrToColor(QStringLiteral("$00FF00")), 0x00FF00);
    EXPECT_EQ(routine.SStrToColor(QStringLiteral("16777215")), 0xFFFFFF);
    // Unknown names and empty text give mid grey instead of throwing.
    EXPECT_EQ(routine.SStrToColor(QStringLiteral("赤")), 0x808080);
    EXPECT_EQ(routine.SStrToColor(QString()), 0x808080);
}

} // namespace
