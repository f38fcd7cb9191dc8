// The shared text and number helpers of the calculation code.

#include "framework/business/CalcHelpers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One value with its rounded result; the name becomes part of the test's name.
struct RoundingCase {
    const char* name;
    double value;
    qint64 expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failure then prints "2.5 -> 3" instead of raw bytes.
void PrintTo(const RoundingCase& c, std::ostream* os)
{
    *os << c.value << " -> " << c.expected;
}

class SisyaGonyu : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(SisyaGonyu, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(fSisyaGonyu(GetParam().value), GetParam().expected);
}

// The halves used are exact in binary, 104999.5 included, so they test the rule and not a
// representation error: 2.5 gives 3 and -2.5 gives -3, while -0.49 gives 0.
INSTANTIATE_TEST_SUITE_P(Values, SisyaGonyu,
                         ::testing::Values(RoundingCase{"PlusHalf", 2.5, 3},
                                           RoundingCase{"MinusHalf", -2.5, -3},
                                           RoundingCase{"MinusBelowHalf", -100.49, -100},
                                           RoundingCase{"PlusBelowHalf", 2.49, 2},
                                           RoundingCase{"SmallHalf", 0.5, 1},
                                           RoundingCase{"SmallMinus", -0.49, 0},
                                           RoundingCase{"LargeHalf", 104999.5, 105000}),
                         [](const ::testing::TestParamInfo<RoundingCase>& info) {
                             return std::string(info.param.name);
                         });

// The argument is text: "10" is not read as its first digit, and what is outside "1" to "9" gives
// an empty string.
TEST(CalcHelpers, IrohaCharactersForOneToNineOnly)
{
    EXPECT_EQ(fGetIrohaChar("1"), QStringLiteral("ｲ"));
    EXPECT_EQ(fGetIrohaChar("4"), QStringLiteral("ﾆ"));
    EXPECT_EQ(fGetIrohaChar("9"), QStringLiteral("ﾘ"));
    EXPECT_EQ(fGetIrohaChar("0"), QString());
    EXPECT_EQ(fGetIrohaChar("10"), QString());
    EXPECT_EQ(fGetIrohaChar("x"), QString());
    EXPECT_EQ(fGetIrohaChar(""), QString());
}

TEST(CalcHelpers, PadRightCountsShiftJisBytes)
{
    // The kanji takes two bytes, so a width of 4 leaves room for two spaces; the half-width kana
    // takes one and gets three. Text already over the width is returned uncut.
    EXPECT_EQ(fPadRight(QStringLiteral("様"), u' ', 4), QStringLiteral("様  "));
    EXPECT_EQ(fPadRight(QStringLiteral("ｱ"), u' ', 4), QStringLiteral("ｱ   "));
    EXPECT_EQ(fPadRight(QStringLiteral("12345"), u' ', 4), QStringLiteral("12345"));
    EXPECT_EQ(fPadRight(QString(), u'0', 3), QStringLiteral("000"));
}

TEST(CalcHelpers, StrCompareOrdersByShiftJisBytes)
{
    EXPECT_EQ(fStrCompare("1111", "111"), 1);
    // When one text begins the other, the longer one sorts after it.
    EXPECT_EQ(fStrCompare("111", "1111"), -1);
    EXPECT_EQ(fStrCompare("112211", "112211"), 0);
    EXPECT_EQ(fStrCompare("0000112211", "6001112211"), -1);
    // 乕 is E5 68 in Shift-JIS and ｱ is B1: byte order puts the kanji after the half-width
    // kana although its code point is lower.
    EXPECT_EQ(fStrCompare(QStringLiteral("乕"), QStringLiteral("ｱ")), 1);
    EXPECT_EQ(fStrCompare(QStringLiteral("ｱ"), QStringLiteral("乕")), -1);
}

TEST(CalcHelpers, ServiceCodeParts)
{
    EXPECT_EQ(fGetServiceSyuruiCD("112211"), QStringLiteral("11"));
    EXPECT_EQ(fGetServiceKomokuCD("112211"), QStringLiteral("2211"));
    // The first four characters are read as a number, 112211 giving 1122; a letter among them
    // gives 0.
    EXPECT_EQ(fGetServiceCode4("112211"), 1122);
    EXPECT_EQ(fGetServiceCode4("A21111"), 0);
    EXPECT_EQ(fGetServiceSyuruiNo("152211"), 15);
    EXPECT_EQ(fGetServiceSyuruiNo("A62211"), 0);
}

} // namespace
