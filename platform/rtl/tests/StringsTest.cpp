/*
 * Checks the basic text functions: cutting and searching with positions from 1, trimming, and
 * conversion between numbers and text. Conversions from text come in a form that returns a default
 * and a strict form that throws ConversionError, and both refuse input that is only partly a
 * number. Numbers are written either in a general form of at most fifteen significant digits or
 * through a pattern. The tables hold the exact expected texts, so a change in rounding or grouping
 * shows up here.
 */
#include "platform/rtl/ConversionError.h"
#include "platform/rtl/Strings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rtl;

TEST(Strings, CopyToleratesPositionsOutsideTheText)
{
    struct Case { qsizetype index, count; const char* expected; };
    // A start below 1 counts as 1 without shortening the count, so -5 with 2 still gives ab. A
    // count past the end takes what is left, and a negative count gives nothing.
    const Case cases[] = {
        {2, 3, "bcd"}, {1, 6, "abcdef"}, {0, 2, "ab"}, {-5, 2, "ab"}, {5, 10, "ef"},
        {6, 1, "f"},   {7, 1, ""},       {2, 0, ""},  {2, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(copy(u"abcdef", c.index, c.count), QString::fromUtf8(c.expected)) << c.index << "," << c.count;
}

TEST(Strings, PosCountsFromOneAndGivesZeroWhenMissing)
{
    EXPECT_EQ(pos(u"c", u"abcabc"), 3);
    EXPECT_EQ(pos(u"c", u"abcabc", 4), 6);
    // The search begins at 6, past the last bc at 5. Zero means not found and cannot be mistaken
    // for a position.
    EXPECT_EQ(pos(u"bc", u"abcabc", 6), 0);
    EXPECT_EQ(pos(u"x", u"abc"), 0);
    EXPECT_EQ(pos(u"", u"abc"), 0);
    // A start of 0 lies before the first character and finds nothing, unlike in copy, which moves
    // it to 1.
    EXPECT_EQ(pos(u"a", u"abc", 0), 0);
    EXPECT_EQ(pos(u"護", u"介護保険"), 2);
}

TEST(Strings, TrimRemovesControlCharactersAndBlanksButNotTheFullWidthBlank)
{
    EXPECT_EQ(trim(u" \t a b \r\n"), "a b");
    EXPECT_EQ(trimLeft(u" \t a b \r\n"), "a b \r\n");
    EXPECT_EQ(trimRight(u" \t a b \r\n"), " \t a b");
    EXPECT_EQ(trim(u"　介護　"), "　介護　");
    EXPECT_EQ(trim(u"   "), "");
}

TEST(Strings, IntegersFromTextAcceptOnlyWholeNumbers)
{
    struct Case { const char* text; int expected; };
    // None of the valid cases has this value, so getting it back proves that the text was refused.
    constexpr int d = -999;
    // Blanks may lead but not trail, and a leading tab is refused. Hexadecimal text may fill the
    // 32 bits, so $FFFFFFFF is -1, while a ninth digit overflows; decimal text must fit the signed
    // range.
    const Case cases[] = {
        {"123", 123},          {"  12", 12},           {"+5", 5},          {"-5", -5},
        {"$1F", 31},           {"0x1f", 31},           {"-$10", -16},      {"$FFFFFFFF", -1},
        {"2147483647", std::numeric_limits<int>::max()}, {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", d},     {"$100000000", d},      {"12 ", d},         {"", d},
        {" ", d},              {"-", d},               {"1.0", d},         {"1,000", d},
        {"１２", d},           {"1e3", d},             {"$", d},           {"0x", d},
        {"\t5", d},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toIntDef(QString::fromUtf8(c.text), d), c.expected) << c.text;

    EXPECT_EQ(toInt64Def(u"9223372036854775807", 0), std::numeric_limits<qint64>::max());
    EXPECT_EQ(toInt64Def(u"-9223372036854775808", 0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(toInt64Def(u"9223372036854775808", 7), 7);
}

TEST(Strings, FloatsFromTextAcceptDecimalAndExponentForms)
{
    struct Case { const char* text; double expected; };
    constexpr double d = -999;
    // Unlike the integers, these accept trailing blanks. Overflow as in 1e400 is refused instead
    // of giving infinity, and so are the words inf and nan.
    const Case cases[] = {
        {"1.5", 1.5},  {" 1.5 ", 1.5}, {"-.5", -0.5}, {"1.", 1.0},   {"1e3", 1000}, {"1E-2", 0.01},
        {"+2", 2},     {"0", 0},       {"", d},       {".", d},      {"1e", d},     {"1,000", d},
        {"abc", d},    {"1.5x", d},    {"1e400", d},  {"inf", d},    {"nan", d},    {"1 5", d},
        {"- 1", d},    {"０.５", d},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(toFloatDef(QString::fromUtf8(c.text), d), c.expected) << c.text;
}

TEST(Strings, StrictConversionsRaiseWithTheText)
{
    EXPECT_EQ(toInt(u"42"), 42);
    EXPECT_DOUBLE_EQ(toFloat(u"2.5"), 2.5);
    try {
        toInt(u"4x2");
        // Without this the test would pass when no exception comes.
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_TRUE(e.message().contains("4x2"));
    }
    EXPECT_THROW(toInt64(u""), ConversionError);
    EXPECT_THROW(toFloat(u"1,5"), ConversionError);
}

TEST(Strings, FloatToTextWritesAtMostFifteenSignificantDigits)
{
    struct Case { double value; const char* expected; };
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 is slightly above 0.3 and
    // 2.9999999999999996 rounds to 3. The exponent form starts at 1e15, which would need sixteen
    // digits, and below 0.0001. Negative zero loses its sign.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {3, "3"},
        {100, "100"},
        {2.9999999999999996, "3"},
        {0.1 + 0.2, "0.3"},
        {1.5, "1.5"},
        {-1.25, "-1.25"},
        {1.0 / 3, "0.333333333333333"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.0001, "0.0001"},
        {0.00009, "9E-5"},
        {1.5e-7, "1.5E-7"},
        {-2.5e20, "-2.5E20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatToText(c.value), c.expected) << c.expected;
    EXPECT_EQ(floatToText(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(floatToText(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(Strings, NumberPatterns)
{
    struct Case { const char* pattern; double value; const char* expected; };
    // Halves round away from zero, in decimal: the double nearest 1.005 lies slightly below it and
    // still gives 1.01. Sections separated by semicolons serve positive, negative and zero values,
    // and the zero section also takes 0.4, which rounds to 0. A 0 forces a digit and a # does not,
    // so #.## writes .5. A value that rounds to zero loses its minus sign. Quoted text is copied,
    // so '0'0 gives 05 for 5.
    const Case cases[] = {
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 0, "0"},
        {"#,##0", -1234, "-1,234"},
        {"#,##0", 999.5, "1,000"},
        {"###,###,###,##0", 999, "999"},
        {"###,###,###,##0", 123456789012, "123,456,789,012"},
        {"0.0", 25, "25.0"},
        {"0.0", 0.05, "0.1"},
        {"0.00", 1.005, "1.01"},
        {"000", 7, "007"},
        {"000", 1234, "1234"},
        {"0##.0", 5, "005.0"},
        {"000.0", 5, "005.0"},
        {"###,###,###,##0.#########", 1234.5, "1,234.5"},
        {"###,###,###,##0.#########", 0.1 + 0.2, "0.3"},
        {"###,###,###,##0.#########", 1.0 / 3, "0.333333333"},
        {"0", -0.4, "0"},
        {"0", -0.5, "-1"},
        {"0", 2.5, "3"},
        {"#,##0 円", 1500, "1,500 円"},
        {"###0", 12345, "12345"},
        {"#,##0;▲#,##0", -1500, "▲1,500"},
        {"#,##0;▲#,##0", 1500, "1,500"},
        {"#,##0;-#,##0;ゼロ", 0, "ゼロ"},
        {"#,##0;-#,##0;ゼロ", 0.4, "ゼロ"},
        {"0.##", 1, "1"},
        {"0.##", 1.2, "1.2"},
        {"#.##", 0.5, ".5"},
        {"\"¥\"#,##0", 1000, "¥1,000"},
        {"'0'0", 5, "05"},
        {"", 1.5, "1.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
}

TEST(Strings, NumberPatternsWriteWholeNumbersExactly)
{
    // This is 2^53 + 1, which a double cannot hold; a detour through double would end in 992.
    EXPECT_EQ(formatNumber(u"#,##0", qint64(9007199254740993)), "9,007,199,254,740,993");
    // The magnitude of the smallest qint64 is one more than the largest, so it cannot be negated
    // within the type.
    EXPECT_EQ(formatNumber(u"#,##0", std::numeric_limits<qint64>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(formatNumber(u"###,###,###,##0", 0), "0");
    EXPECT_EQ(formatNumber(u"0000", 42), "0042");
    EXPECT_EQ(formatNumber(u"#,##0", -1000), "-1,000");
}
