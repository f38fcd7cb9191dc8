/*
 * Checks the C++ functions that read, write, round and truncate numbers and dates by Oracle's
 * rules. Most tests are a case struct, a table of rows and one parameterised body that calls the
 * function and compares the result. Conversions that can fail return a Converted, whose value is
 * empty on failure and whose error then starts with the ORA code; the bodies assert the value
 * before they dereference it. Dates are read against the fixed now above the tables, so fields
 * missing from a mask give the same result on whatever day the tests run.
 */
#include <gtest/gtest.h>

#include "platform/db/oracle/OracleFormats.h"

#include <cmath>
#include <limits>

namespace db::oracle {
namespace {

using rtl::encodeDateTime;

// A fixed "now" (2023/07/15 10:20:30) for the fields a mask leaves out.
const rtl::TDateTime now = encodeDateTime(2023, 7, 15, 10, 20, 30);

// Serves each case struct here that has a name member. The names end up in test names, so they
// must be unique within a table and hold no blanks or punctuation.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct NumberTextCase {
    const char* name;
    double value;
    const char* text;
};

class NumberTexts : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTexts, AsOracleWritesThem)
{
    // The sum 0.1 + 0.2 is 0.30000000000000004 as a double, so the expected .3 holds only if the
    // digits are rounded to decimal before they are written. A zero before the point is left out,
    // also after a minus sign.
    EXPECT_EQ(numberText(GetParam().value), QString::fromUtf8(GetParam().text));
}

const NumberTextCase numberTexts[] = {
    {"Whole", 12, "12"},          {"Zero", 0, "0"},
    {"FractionWithoutZero", 0.5, ".5"}, {"NegativeFraction", -0.5, "-.5"},
    {"NegativeDecimals", -1.25, "-1.25"}, {"Large", 1234567.89, "1234567.89"},
    {"DecimalSum", 0.1 + 0.2, ".3"}, // Oracle's numbers are decimal
};
INSTANTIATE_TEST_SUITE_P(OracleFormats, NumberTexts, ::testing::ValuesIn(numberTexts), caseName<NumberTextCase>);

TEST(OracleFormats, WholeNumbersBeyondDoublePrecisionKeepEveryDigit)
{
    // This is 2 to the power 53, plus 1, which a double cannot hold: passed through one it would
    // end in 992. The argument therefore has to stay a qint64 all the way to the text.
    EXPECT_EQ(numberText(qint64{9007199254740993}), QStringLiteral("9007199254740993"));
}

struct NumberMaskCase {
    const char* name;
    double value;
    const char* mask;
    const char* text;
};

class NumberMasks : public ::testing::TestWithParam<NumberMaskCase> {};

TEST_P(NumberMasks, Format)
{
    const Converted<QString> out = formatNumber(GetParam().value, QString::fromUtf8(GetParam().mask));
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(out.value) << out.error.toStdString();
    // Blanks count in the comparison. 0.5 by 9.99 gives five characters: one for the sign, one
    // blank for the unused 9, then .50. 12345 does not fit 999, so the three places and the sign
    // are filled with four hashes. Under FM a 9 drops a trailing zero, while a 0 keeps its digit.
    EXPECT_EQ(*out.value, QString::fromUtf8(GetParam().text));
}

// Without FM the text is as wide as the mask plus a place for the sign.
const NumberMaskCase numberMasks[] = {
    {"GroupsAndDecimals", 1234.5, "9,999.99", " 1,234.50"},
    {"FillModeDropsBlanksAndTrailingZeros", 1234.5, "FM9,999.99", "1,234.5"},
    {"FillModeNegative", -1234.5, "FM9,999.0", "-1,234.5"},
    {"LeadingZeros", 5, "000", " 005"},
    {"NegativeLeadingZeros", -5, "000", "-005"},
    {"FractionUnderNine", 0.5, "9.99", "  .50"},
    {"FractionUnderZero", 0.5, "0.99", " 0.50"},
    {"RoundsToTheMask", 1234.567, "9999", " 1235"},
    {"TooWideFillsWithHashes", 12345, "999", "####"},
};
INSTANTIATE_TEST_SUITE_P(OracleFormats, NumberMasks, ::testing::ValuesIn(numberMasks), caseName<NumberMaskCase>);

TEST(OracleFormats, NumbersReadFromText)
{
    // Compared as optionals, so a failed conversion shows up as a mismatch instead of the read of
    // an empty value.
    EXPECT_EQ(parseNumber(QStringLiteral(" 12 ")).value, std::optional<double>(12));
    EXPECT_EQ(parseNumber(QStringLiteral("-1.5e2")).value, std::optional<double>(-150));
    // The leading 1 must not be taken as the result: the whole text has to be a number, apart from
    // blanks around it.
    const Converted<double> bad = parseNumber(QStringLiteral("1a"));
    EXPECT_FALSE(bad.value);
    EXPECT_TRUE(bad.error.startsWith(QStringLiteral("ORA-01722"))) << bad.error.toStdString();
}

struct DateReadCase {
    const char* name;
    const char* text;
    const char* mask;
    rtl::TDateTime value;
};

class DatesRead : public ::testing::TestWithParam<DateReadCase> {};

TEST_P(DatesRead, ToTheRightDay)
{
    const Converted<rtl::TDateTime> out =
        parseDate(QString::fromUtf8(GetParam().text), QString::fromUtf8(GetParam().mask), now);
    ASSERT_TRUE(out.value) << out.error.toStdString();
    // Compared as text first, because a failure then shows two readable dates and not two day
    // counts.
    EXPECT_EQ(dateText(*out.value), dateText(GetParam().value));
    // The time of day is a fraction of a day and seldom exact in binary, so this allows the few
    // units in the last place that EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(*out.value, GetParam().value);
}

// A missing year or month comes from now (2023/07), but a missing day becomes 1 and not the 15th:
// 2021 by YYYY gives 2021/07/01. For two-digit years, YY stays in the current century, so 99 is
// 2099, while RR goes back to 1999 for 99 and still reads 21 as 2021.
const DateReadCase datesRead[] = {
    {"FullStamp", "2021/04/01 09:30:00", "YYYY/MM/DD HH24:MI:SS", encodeDateTime(2021, 4, 1, 9, 30, 0)},
    {"Compact", "20210401", "YYYYMMDD", encodeDateTime(2021, 4, 1, 0, 0, 0)},
    {"CompactWithTime", "20210401233005", "YYYYMMDDHH24MISS", encodeDateTime(2021, 4, 1, 23, 30, 5)},
    {"OtherSeparatorsAndShortFields", "2021-4-1", "YYYY/MM/DD", encodeDateTime(2021, 4, 1, 0, 0, 0)},
    {"DefaultMaskDateOnly", "2021/04/01", defaultDateMask, encodeDateTime(2021, 4, 1, 0, 0, 0)},
    {"LeapDay", "2020/02/29", "YYYY/MM/DD", encodeDateTime(2020, 2, 29, 0, 0, 0)},
    {"YearMissingIsThisYear", "04/01", "MM/DD", encodeDateTime(2023, 4, 1, 0, 0, 0)},
    {"MonthMissingIsThisMonth", "2021", "YYYY", encodeDateTime(2021, 7, 1, 0, 0, 0)},
    {"TimeOnlyIsThisMonthsFirstDay", "09:30", "HH24:MI", encodeDateTime(2023, 7, 1, 9, 30, 0)},
    {"TwoDigitYearInThisCentury", "99/04/01", "YY/MM/DD", encodeDateTime(2099, 4, 1, 0, 0, 0)},
    {"RoundYearLow", "21/04/01", "RR/MM/DD", encodeDateTime(2021, 4, 1, 0, 0, 0)},
    {"RoundYearHigh", "99/04/01", "RR/MM/DD", encodeDateTime(1999, 4, 1, 0, 0, 0)},
    {"QuotedTextInMask", "2021年04月01日", "YYYY\"年\"MM\"月\"DD\"日\"", encodeDateTime(2021, 4, 1, 0, 0, 0)},
};
INSTANTIATE_TEST_SUITE_P(OracleFormats, DatesRead, ::testing::ValuesIn(datesRead), caseName<DateReadCase>);

struct DateErrorCase {
    const char* name;
    const char* text;
    const char* mask;
    const char* code;
};

class DatesRefused : public ::testing::TestWithParam<DateErrorCase> {};

TEST_P(DatesRefused, WithOraclesCode)
{
    const Converted<rtl::TDateTime> out =
        parseDate(QString::fromUtf8(GetParam().text), QString::fromUtf8(GetParam().mask), now);
    EXPECT_FALSE(out.value);
    // Only the start is compared, so the wording after the code is free to change.
    EXPECT_TRUE(out.error.startsWith(QString::fromUtf8(GetParam().code))) << out.error.toStdString();
}

// A day is judged in two steps with different codes. 0 and 32 fit no month and give ORA-01847;
// April 31 and February 29 of 2021 are within 1 to 31 but not in that month, and give ORA-01839.
// Text left after the mask is used up is an error too, not ignored.
const DateErrorCase datesRefused[] = {
    {"MonthThirteen", "2021/13/01", "YYYY/MM/DD", "ORA-01843"},
    {"NoSuchDayInFebruary", "2021/02/29", "YYYY/MM/DD", "ORA-01839"},
    {"NoSuchDayInApril", "2021/04/31", "YYYY/MM/DD", "ORA-01839"},
    {"DayThirtyTwo", "2021/01/32", "YYYY/MM/DD", "ORA-01847"},
    {"DayZero", "2021/01/00", "YYYY/MM/DD", "ORA-01847"},
    {"HourTwentyFour", "2021/01/01 24:00:00", "YYYY/MM/DD HH24:MI:SS", "ORA-01850"},
    {"MinuteSixty", "2021/01/01 10:60", "YYYY/MM/DD HH24:MI", "ORA-01851"},
    {"TextLeftOver", "2021/01/01 10", "YYYY/MM/DD", "ORA-01830"},
    {"UnknownMaskElement", "2021/01/01", "YYYY/MM/QQ", "ORA-01821"},
};
INSTANTIATE_TEST_SUITE_P(OracleFormats, DatesRefused, ::testing::ValuesIn(datesRefused), caseName<DateErrorCase>);

struct DateWriteCase {
    const char* name;
    const char* mask;
    const char* text;
};

class DatesWritten : public ::testing::TestWithParam<DateWriteCase> {};

// 2021/04/01 21:05:03, a Thursday, the 91st day of the year.
TEST_P(DatesWritten, ByMask)
{
    const Converted<QString> out = formatDate(encodeDateTime(2021, 4, 1, 21, 5, 3), QString::fromUtf8(GetParam().mask));
    ASSERT_TRUE(out.value) << out.error.toStdString();
    EXPECT_EQ(*out.value, QString::fromUtf8(GetParam().text));
}

// FM stays in force after the element it precedes: in FMMM/DD both the month and the day lose
// their zero, giving 4/1. The day of the year is 31 + 28 + 31 + 1 = 91, padded to three digits.
const DateWriteCase datesWritten[] = {
    {"FullStamp", "YYYY/MM/DD HH24:MI:SS", "2021/04/01 21:05:03"},
    {"Compact", "YYYYMMDD", "20210401"},
    {"TwelveHourClock", "HH12:MI", "09:05"},
    {"DayOfYear", "DDD", "091"},
    {"TwoDigitYear", "YY", "21"},
    {"FillModeDropsLeadingZeros", "FMMM/DD", "4/1"},
    {"QuotedText", "YYYY\"年\"MM\"月\"DD\"日\"", "2021年04月01日"},
    {"LowerCaseMask", "yyyy/mm/dd hh24:mi", "2021/04/01 21:05"},
};
INSTANTIATE_TEST_SUITE_P(OracleFormats, DatesWritten, ::testing::ValuesIn(datesWritten), caseName<DateWriteCase>);

// Numbers far from any date (a number given where a date is expected) fail as
// Oracle fails for a year it cannot hold, instead of overflowing the day count.
TEST(OracleFormats, DatesBeyondTheYear9999AreRefused)
{
    const rtl::TDateTime lastDay = rtl::encodeDate(9999, 12, 31);
    // The last valid day has to pass first; otherwise the refusals below would also succeed with a
    // limit set too low.
    ASSERT_EQ(formatDate(lastDay, QStringLiteral("YYYY/MM/DD")).value, QStringLiteral("9999/12/31"));
    ASSERT_TRUE(truncateDate(lastDay, QStringLiteral("MM")).value);
    // lastDay + 1 is the nearest value over the limit. NaN compares false with everything, so a
    // range check that only asks whether a value is too small or too large would let it through.
    for (const double value : {lastDay + 1, -694000.0, 1.0e15, 1.0e300, -1.0e300,
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const Converted<QString> text = formatDate(value, QStringLiteral("YYYY"));
        EXPECT_FALSE(text.value) << value << " gave " << qPrintable(text.value.value_or(QString()));
        EXPECT_TRUE(text.error.startsWith(QLatin1String("ORA-01841:"))) << value << qPrintable(text.error);
        // Truncation gets the same values because it takes a date without going through
        // formatDate, and has to refuse them itself.
        const Converted<rtl::TDateTime> truncated = truncateDate(value, QStringLiteral("MM"));
        EXPECT_FALSE(truncated.value) << value;
        EXPECT_TRUE(truncated.error.startsWith(QLatin1String("ORA-01841:"))) << value << qPrintable(truncated.error);
    }
}

TEST(OracleFormats, DateTextShowsTimeOnlyWhenThereIsOne)
{
    // Midnight is written as no time at all, so a date with an explicit 00:00:00 cannot be told
    // from a plain date in this text.
    EXPECT_EQ(dateText(encodeDateTime(2021, 4, 1, 0, 0, 0)), QStringLiteral("2021/04/01"));
    EXPECT_EQ(dateText(encodeDateTime(2021, 4, 1, 9, 5, 3)), QStringLiteral("2021/04/01 09:05:03"));
}

struct TruncCase {
    const char* name;
    const char* unit;
    rtl::TDateTime value;
};

class DatesTruncated : public ::testing::TestWithParam<TruncCase> {};

// From 2021/05/20 13:45:30.
TEST_P(DatesTruncated, ToTheUnitsStart)
{
    const Converted<rtl::TDateTime> out =
        truncateDate(encodeDateTime(2021, 5, 20, 13, 45, 30), QString::fromUtf8(GetParam().unit));
    ASSERT_TRUE(out.value) << out.error.toStdString();
    EXPECT_EQ(dateText(*out.value), dateText(GetParam().value));
}

// May lies in the quarter from April to June, so Q goes back to 2021/04/01, past the start of the
// month.
const TruncCase truncations[] = {
    {"Day", "DD", encodeDateTime(2021, 5, 20, 0, 0, 0)},
    {"Month", "MM", encodeDateTime(2021, 5, 1, 0, 0, 0)},
    {"Year", "YYYY", encodeDateTime(2021, 1, 1, 0, 0, 0)},
    {"Quarter", "Q", encodeDateTime(2021, 4, 1, 0, 0, 0)},
    {"Hour", "HH24", encodeDateTime(2021, 5, 20, 13, 0, 0)},
    {"Minute", "MI", encodeDateTime(2021, 5, 20, 13, 45, 0)},
};
INSTANTIATE_TEST_SUITE_P(OracleFormats, DatesTruncated, ::testing::ValuesIn(truncations), caseName<TruncCase>);

struct RoundCase {
    const char* name;
    double value;
    // Counts places after the point; a negative number goes left of it. With -2 the value 1250 is
    // cut to hundreds: 1300 rounded, 1200 truncated.
    int decimals;
    double rounded;
    double truncated;
};

class NumbersRounded : public ::testing::TestWithParam<RoundCase> {};

TEST_P(NumbersRounded, HalfAwayFromZeroAndTowardZero)
{
    // Halves go away from zero on both sides, so -2.5 becomes -3, whereas truncation drops the
    // fraction and gives -2.
    EXPECT_DOUBLE_EQ(roundNumber(GetParam().value, GetParam().decimals), GetParam().rounded);
    EXPECT_DOUBLE_EQ(truncateNumber(GetParam().value, GetParam().decimals), GetParam().truncated);
}

const RoundCase roundings[] = {
    {"HalfUp", 2.5, 0, 3, 2},
    {"NegativeHalfAwayFromZero", -2.5, 0, -3, -2},
    {"TwoDecimals", 1234.5678, 2, 1234.57, 1234.56},
    {"Hundreds", 1250, -2, 1300, 1200},
    {"DecimalHalfAtTheLastPlace", 1.005, 2, 1.01, 1.0},   // decimal 1.005, not the nearest double
    {"PerMilleRate", 0.7 * 100, 0, 70, 70},                 // 69.99999999999999 in binary
};
INSTANTIATE_TEST_SUITE_P(OracleFormats, NumbersRounded, ::testing::ValuesIn(roundings), caseName<RoundCase>);

// The powers of ten a number column's checks use are those of std::pow, bit for bit, inside
// and outside the range kept at hand.
TEST(PowersOfTen, AreThoseOfThePowerFunction)
{
    // The range runs past what a double can hold at both ends, so the infinities above and the
    // zeros below must match too. EXPECT_EQ is deliberate: a tolerance would hide a last-bit
    // difference.
    for (int exponent = -330; exponent <= 330; ++exponent)
        EXPECT_EQ(powerOfTen(exponent), std::pow(10.0, exponent)) << exponent;
}

} // namespace
} // namespace db::oracle
