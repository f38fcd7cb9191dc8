/*
 * Checks how date values are written with format strings and read back from text. The format tests
 * pass tables of format and expected text through one helper, first for calendar and clock fields,
 * then for Japanese eras. The parse tests compare the optional results of the tryParse functions
 * with encoded values or nullopt, and check that parseDate and parseDateTime throw for bad text.
 */
#include "platform/rtl/ConversionError.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Both texts are UTF-8 and are decoded with fromUtf8 before the comparison.
struct FormatCase {
    const char* format;
    const char* expected;
};

void expectFormats(TDateTime value, std::initializer_list<FormatCase> cases)
{
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the format is
    // printed to tell them apart.
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatDateTime(QString::fromUtf8(c.format), value), QString::fromUtf8(c.expected)) << c.format;
}

} // namespace

// "mm" has two meanings here: the minute right after an hour field ("hh:mm" gives 13:05),
// otherwise the month ("mm/dd hh:nn" starts with 04). "nn" is the minute wherever it stands. The
// single-digit minute, second and millisecond show which fields are padded.
TEST(FormatDateTime, CalendarAndClockFields)
{
    // Tuesday, the last day of 平成.
    expectFormats(encodeDateTime(2019, 4, 30, 13, 5, 9, 7), {
        {"yyyy/mm/dd", "2019/04/30"},
        {"YYYYMMDD", "20190430"},
        {"yyyymm", "201904"},
        {"yy/m/d", "19/4/30"},
        {"hh:nn:ss", "13:05:09"},
        {"h:n:s", "13:5:9"},
        {"zzz", "007"},
        {"z", "7"},
        {"hh:mm", "13:05"},
        {"HH:MM", "13:05"},
        {"yyyy/mm/dd hh:mm", "2019/04/30 13:05"},
        {"mm/dd hh:nn", "04/30 13:05"},
        {"yyyymmddhhnnss", "20190430130509"},
        {"mmm", "4"},
        {"mmmm", "4月"},
        {"ddd", "火"},
        {"dddd", "火曜日"},
        {"aaa", "火"},
        {"aaaa", "火曜日"},
        {"d\"(\"aaa\")\"", "30(火)"},
        {"ddddd", "2019/04/30"},
        {"dddddd", "2019年4月30日"},
        {"c", "2019/04/30 13:05:09"},
        {"", "2019/04/30 13:05:09"},
        {"t", "13:05"},
        {"tt", "13:05:09"},
        {"yyyy x", "2019 x"},
        {"yyyy'年'", "2019年"},
    });
    // At midnight "c" writes the date alone, without 00:00:00.
    expectFormats(encodeDate(2019, 4, 30), {{"c", "2019/04/30"}});
    // 0 is an ordinary date, not a blank.
    expectFormats(0, {{"yyyy/mm/dd", "1899/12/30"}});
}

TEST(FormatDateTime, EraFields)
{
    // "ee" pads the era year to two digits and "e" does not, which only shows in a year below 10,
    // as in the 令和 cases below. One "g" gives the letter; "gg" and "ggg" give the full name.
    expectFormats(encodeDateTime(2019, 4, 30, 13, 5, 0), {
        {"gee.mm.dd", "H31.04.30"},
        {"gee\".\"mm\".\"dd", "H31.04.30"},
        {"gee.mm", "H31.04"},
        {"gge\"年\"m\"月\"d\"日\"", "平成31年4月30日"},
        {"ggee\"年\"mm\"月\"dd\"日\"", "平成31年04月30日"},
        {"ggg", "平成"},
        {"eemmdd", "310430"},
        {"gg  ee  \"年\"  m  \"月\"", "平成  31  年  4  月"},
        {"\"[印刷日]\"  gge\"年\"m\"月\"d\"日(\"ddd\")\" hh:mm", "[印刷日]  平成31年4月30日(火) 13:05"},
        {"gee\".\"mm\".\"dd\"(\"aaa\")\" hh:nn", "H31.04.30(火) 13:05"},
    });
    expectFormats(encodeDate(2019, 5, 1), {
        {"gge\"年\"m\"月\"d\"日\"", "令和1年5月1日"},
        {"gee", "R01"},
        {"e", "1"},
    });
    // Two neighbouring days in one calendar year: the era changes on 8 January, so 1989 is both
    // 昭和64 and 平成1.
    expectFormats(encodeDate(1989, 1, 7), {{"gge", "昭和64"}, {"gee", "S64"}});
    expectFormats(encodeDate(1989, 1, 8), {{"gge", "平成1"}, {"gee", "H01"}});
    expectFormats(encodeDate(1926, 12, 24), {{"gge", "大正15"}});
    expectFormats(encodeDate(1912, 7, 29), {{"gge", "明治45"}});
    // Before the first era: no era, the calendar year.
    expectFormats(encodeDate(1867, 12, 31), {{"gge", "1867"}, {"g", ""}});
}

TEST(ParseDate, AcceptsYearMonthDayWithSlashes)
{
    struct Case { const char* text; TDateTime expected; };
    // Month and day may have one digit, and blanks around the text are allowed. The last row must
    // give a present value of 0, which differs from nullopt.
    const Case cases[] = {
        {"2024/02/29", encodeDate(2024, 2, 29)},
        {"2024/2/9", encodeDate(2024, 2, 9)},
        {" 2024/02/29 ", encodeDate(2024, 2, 29)},
        {"1899/12/30", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tryParseDate(QString::fromUtf8(c.text)), c.expected) << c.text;
        // The time is optional for the date-time parser, and a bare date means midnight.
        EXPECT_EQ(tryParseDateTime(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(tryParseDateTime(u"2024/02/29 13:05"), encodeDateTime(2024, 2, 29, 13, 5, 0));
    EXPECT_EQ(tryParseDateTime(u"2024/02/29 13:05:09"), encodeDateTime(2024, 2, 29, 13, 5, 9));
    // The hour may have one digit, unlike the minutes: "13:5" is refused below.
    EXPECT_EQ(tryParseDateTime(u"2024/02/29 0:00:00"), encodeDate(2024, 2, 29));
}

TEST(ParseDate, RejectsEverythingElse)
{
    // Covers days that do not exist, a two-digit year, other separators, trailing characters,
    // missing or overlong parts, full-width digits, and a time given to the date-only parser.
    for (const char* text : {"2023/02/29", "2024/13/01", "2024/04/31", "24/02/29", "2024-02-29", "2024/02/29x",
                             "", " ", "2024/02", "2024/002/01", "２０２４/02/29", "2024/02/29 13:05"}) {
        EXPECT_EQ(tryParseDate(QString::fromUtf8(text)), std::nullopt) << text;
    }
    // The hour needs minutes after it, a colon needs digits after it, and a blank must separate
    // date and time.
    for (const char* text : {"2024/02/29 25:00", "2024/02/29 13:5", "2024/02/29 13:60", "2024/02/29 13:05:", "2024/02/2913:05",
                             "2024/02/29 13", "2023/02/29 13:05"}) {
        EXPECT_EQ(tryParseDateTime(QString::fromUtf8(text)), std::nullopt) << text;
    }
    EXPECT_THROW(parseDate(u"2023/02/29"), ConversionError);
    EXPECT_THROW(parseDateTime(u"abc"), ConversionError);
    EXPECT_DOUBLE_EQ(parseDate(u"2024/04/01"), encodeDate(2024, 4, 1));
}
