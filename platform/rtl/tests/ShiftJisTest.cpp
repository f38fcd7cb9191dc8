/*
 * Checks the Windows form of Shift_JIS, code page 932: encoding, decoding, and the text functions
 * that measure in its bytes instead of in characters. Encoding writes ? for what it cannot express
 * and lists the places, while decoding has a lenient form that puts U+FFFD and a strict one that
 * gives no value. The byte functions count a character without a code as one byte, the width of
 * its ?, and drop a two-byte character that would be cut in half.
 */
#include "platform/rtl/ShiftJis.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rtl;

namespace {

QByteArray hex(const char* bytes)
{
    return QByteArray::fromHex(bytes);
}

} // namespace

TEST(ShiftJis, WritesTheMicrosoftCodes)
{
    struct Case { const char16_t* text; const char* bytes; };
    // Two characters may share a code, as U+FF5E and U+301C share 8160, so a text that encodes
    // completely need not read back unchanged.
    const Case cases[] = {
        {u"①", "8740"},
        {u"髙", "fbfc"},
        {u"～", "8160"},
        {u"〜", "8160"},  // U+301C, typed by other programs for ～
        {u"－", "817c"},
        {u"−", "817c"},   // U+2212
        {u"‖", "8161"},
        {u"—", "815c"},   // U+2014
        {u"¢£¬", "81918192" "81ca"},
        {u"∵", "81e6"},   // one character under three codes: the JIS one
        {u"Ⅰ", "8754"},   // NEC row 13 before the IBM extension
        {u"ⅰ", "fa40"},   // the IBM extension before the NEC-selected copy
        {u"㈱", "878a"},
        {u"ｱ", "b1"},
        {u"a\\~", "615c7e"},
        {u"介護保険　ﾃｽﾄ①髙", "89ee8cec95db8caf8140c3bdc48740fbfc"},
    };
    for (const Case& c : cases) {
        const Cp932Bytes encoded = toCp932(QStringView(c.text));
        EXPECT_EQ(encoded.bytes.toHex(), QByteArray(c.bytes)) << c.bytes;
        EXPECT_TRUE(encoded.isComplete()) << c.bytes;
    }
}

TEST(ShiftJis, CountsBytes)
{
    struct Case { const char16_t* text; qsizetype bytes; };
    // 한 and 😀 have no code and count one byte each, although 😀 is two UTF-16 units.
    const Case cases[] = {
        {u"①", 2}, {u"髙", 2}, {u"～", 2}, {u"−", 2}, {u"介護保険　ﾃｽﾄ①髙", 17},
        {u"abc", 3}, {u"ｱｲｳ", 3}, {u"", 0}, {u"한", 1}, {u"😀", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(byteLength(QStringView(c.text)), c.bytes);
}

TEST(ShiftJis, RoundTripsTheSystemsCharacters)
{
    // The text uses the forms that decoding yields. A U+2014 dash here would be written as 815c
    // and come back as U+2015, failing the comparison.
    const QString text = QStringLiteral("介護保険　ﾃｽﾄ①髙～－∥―ⅰ㈱￢ABC\\~ｰﾞﾟ");
    const Cp932Bytes encoded = toCp932(text);
    ASSERT_TRUE(encoded.isComplete());
    EXPECT_EQ(fromCp932(encoded.bytes), text);
    EXPECT_EQ(tryFromCp932(encoded.bytes), text);
    EXPECT_EQ(fromCp932(hex("8160817c5c")), QStringLiteral("～－\\"));
}

TEST(ShiftJis, ReportsCharactersItCannotWrite)
{
    const QString text = QStringLiteral("a한b😀c");
    const Cp932Bytes encoded = toCp932(text);
    EXPECT_FALSE(encoded.isComplete());
    EXPECT_EQ(encoded.bytes, QByteArray("a?b?c"));
    ASSERT_EQ(encoded.unmappable.size(), 2u);
    // Indexes count UTF-16 units from 0: a is 0, 한 is 1, b is 2, and 😀 fills 3 and 4.
    EXPECT_EQ(encoded.unmappable[0].index, 1);
    EXPECT_EQ(encoded.unmappable[0].codePoint, U'한');
    EXPECT_EQ(encoded.unmappable[1].index, 3);
    EXPECT_EQ(encoded.unmappable[1].codePoint, U'😀');
    EXPECT_FALSE(isCp932Encodable(text));
    EXPECT_TRUE(isCp932Encodable(u"〜髙①"));

    // A lone surrogate cannot be written either.
    const QString lone(QChar(0xD800));
    EXPECT_EQ(toCp932(lone).bytes, QByteArray("?"));
}

TEST(ShiftJis, FlagsInvalidBytes)
{
    struct Case { const char* bytes; const char16_t* text; };
    const Case cases[] = {
        {"8120", u"\uFFFD "},  // lead byte followed by a byte that cannot trail
        {"82", u"\uFFFD"},     // lead byte at the end
        {"a0", u"\uFFFD"},
        {"80", u"\uFFFD"},
        {"ff41", u"\uFFFDA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromCp932(hex(c.bytes)), QString::fromUtf16(c.text)) << c.bytes;
        // The strict form refuses the whole input for one bad byte, even where the lenient form
        // still recovers the A after ff.
        EXPECT_EQ(tryFromCp932(hex(c.bytes)), std::nullopt) << c.bytes;
    }
}

TEST(ShiftJis, CutsWithoutSplittingADoubleByteCharacter)
{
    struct Case { const char16_t* text; qsizetype bytes; const char16_t* expected; };
    const Case cases[] = {
        {u"abcd介", 5, u"abcd"},
        {u"abcd介", 6, u"abcd介"},
        {u"ab介護", 3, u"ab"},
        {u"ab介護", 4, u"ab介"},
        {u"ｱ①", 2, u"ｱ"},
        {u"abc", 10, u"abc"},
        {u"abc", 0, u""},
        {u"a😀b", 2, u"a😀"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leftBytes(QStringView(c.text), c.bytes), QString::fromUtf16(c.expected)) << c.bytes;

    // a(1) b(2) 介(3-4) 護(5-6) c(7)
    EXPECT_EQ(midBytes(u"ab介護c", 3, 4), "介護");
    // Byte 4 is the second half of 介, so that character is left out. The range still ends at byte
    // 7, which leaves 護 (5-6) and c (7).
    EXPECT_EQ(midBytes(u"ab介護c", 4, 4), "護c");
    // Bytes 2 and 3 are b and the first half of 介, and the half is dropped.
    EXPECT_EQ(midBytes(u"ab介護c", 2, 2), "b");
    // A start below 1 is taken as 1 and does not shorten the count.
    EXPECT_EQ(midBytes(u"ab介護c", 0, 2), "ab");
    EXPECT_EQ(midBytes(u"ab介護c", 8, 2), "");
    EXPECT_EQ(midBytes(u"ab介護c", 4, 1), "");
}

TEST(ShiftJis, MidBytesTakesCountsUpToTheLargest)
{
    // Adding a start and this count would overflow qsizetype, so the end of the range cannot be
    // found by a plain sum.
    constexpr qsizetype largest = std::numeric_limits<qsizetype>::max();
    EXPECT_EQ(midBytes(u"ab介護c", 3, largest), "介護c");
    EXPECT_EQ(midBytes(u"ab介護c", 1, largest), "ab介護c");
    EXPECT_EQ(midBytes(u"ab介護c", largest, largest), "");
    EXPECT_EQ(midBytes(u"ab介護c", largest, 1), "");
    EXPECT_EQ(midBytes(u"ab介護c", 2, std::numeric_limits<qsizetype>::min()), "");
    EXPECT_EQ(midBytes(u"ab介護c", std::numeric_limits<qsizetype>::min(), 2), "ab");
}

TEST(ShiftJis, PadsToAByteWidth)
{
    EXPECT_EQ(padRightBytes(u"介a", 6), "介a   ");
    EXPECT_EQ(padLeftBytes(u"7", 3, u'0'), "007");
    EXPECT_EQ(padLeftBytes(u"1234", 3, u'0'), "1234");
    EXPECT_EQ(padRightBytes(u"介護", 3), "介護");
    // The full-width blank takes two bytes: a and one blank make 3, a second would make 5, so the
    // result stops short of 4.
    EXPECT_EQ(padRightBytes(u"a", 4, u'　'), "a　");
    EXPECT_EQ(fitBytes(u"ab介護", 5), "ab介 ");
    EXPECT_EQ(fitBytes(u"ab", 4), "ab  ");
    // The text has 17 bytes. Cutting at 16 would split 髙, so 15 remain and one blank fills the
    // width.
    EXPECT_EQ(byteLength(fitBytes(u"介護保険　ﾃｽﾄ①髙", 16)), 16);
}

TEST(ShiftJis, TellsSingleFromDoubleByteText)
{
    EXPECT_TRUE(isSingleByteOnly(u"ｱa1 "));
    EXPECT_FALSE(isSingleByteOnly(u"aあ"));
    EXPECT_TRUE(isDoubleByteOnly(u"介護①　"));
    EXPECT_FALSE(isDoubleByteOnly(u"介a"));
    // 한 would be written as the single byte ?, so it does not count as double-byte.
    EXPECT_FALSE(isDoubleByteOnly(u"介한"));
    EXPECT_TRUE(isSingleByteOnly(u""));
    EXPECT_TRUE(isDoubleByteOnly(u""));
}
