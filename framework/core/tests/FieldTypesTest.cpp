/*
 * Checks the field value classes, from text, boolean and numbers over dates, times and ranges to
 * colour, picture and memory stream. A test sets a value in one form and reads it in others: the
 * stored text, the display text, or the attributes that XMLAttrib exchanges by index and two
 * helpers wrap. Much of it is about what bad input leaves behind, since some setters raise, some
 * ignore the input and some fall back to a default. Where many inputs follow one rule, a table of
 * cases drives a parameterised test.
 */
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFieldType.h"

#include <QBuffer>
#include <QImage>

#include "platform/testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// Gives midnight of the day. The tests add fractions of a day for a time, so adding 0.75 means
// 18:00.
TDateTime date(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

// Reads the attribute at an index and returns its value, with the key on request. A false answer
// is reported as a failure with the index, so tests that expect the end of the attributes call
// XMLAttrib themselves.
QString attribute(TZXFieldType& field, int index, QString* key = nullptr)
{
    QString k;
    QString v;
    EXPECT_TRUE(field.XMLAttrib(xrwRead, index, k, v)) << index;
    if (key != nullptr)
        *key = k;
    return v;
}

// XMLAttrib takes key and value by reference for both directions, so the value is copied first.
// The key is passed empty: the index alone picks the attribute.
bool writeAttribute(TZXFieldType& field, int index, const QString& value)
{
    QString key;
    QString v = value;
    return field.XMLAttrib(xrwWrite, index, key, v);
}

// Text, boolean, number

TEST(TextField, ClearsToEmptyAndCopiesTheTextButNotTheMarking)
{
    TZXText source;
    source.SetText(QStringLiteral("山田"));
    source.SetListAutoSetType(laName);
    TZXText target;
    // Differs from the source's marking, so finding laCode after the copy shows that Assign left
    // it alone.
    target.SetListAutoSetType(laCode);
    target.Assign(&source);
    EXPECT_EQ(target.Text(), QStringLiteral("山田"));
    EXPECT_EQ(target.ListAutoSetType(), laCode);
    target.Clear();
    EXPECT_TRUE(target.IsNull());
    EXPECT_EQ(target.ValueText(), QString());
}

TEST(TextField, TextToNumberFallsBackToTheDefault)
{
    TZXText text;
    // A blank in front is accepted, but one behind the digits is not, and full-width digits do not
    // count as digits. Both of the latter give the default, -1.
    text.SetText(QStringLiteral(" 42"));
    EXPECT_EQ(text.TextToNumber(-1), 42);
    text.SetText(QStringLiteral("42 "));
    EXPECT_EQ(text.TextToNumber(-1), -1);
    text.SetText(QStringLiteral("４２"));
    EXPECT_EQ(text.TextToNumber(-1), -1);
}

TEST(BooleanField, StoresTwoForTrueAndOnlyTwoReadsAsTrue)
{
    TZXBoolean flag;
    flag.SetValue(true);
    // A cleared flag still has a stored text, 1, while its display text is empty.
    flag.Clear();
    EXPECT_EQ(flag.ValueText(), QStringLiteral("1"));
    EXPECT_EQ(flag.DispValue(), QString());
    flag.SetValueText(QStringLiteral("2"));
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(flag.DispValue(), QStringLiteral("○"));
    // The stored text and the attribute follow different rules. As a stored text the word TRUE is
    // not 2 and reads as false; as an attribute the word true sets the flag, and it is given back
    // as True.
    flag.SetValueText(QStringLiteral("TRUE"));
    EXPECT_FALSE(flag.Value());
    EXPECT_TRUE(writeAttribute(flag, 0, QStringLiteral("true")));
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(attribute(flag, 0), QStringLiteral("True"));
}

// The null flag and the number are expected separately, because a text that is no integer gives 0
// without being null.
struct NumberTextCase {
    const char* text;
    bool isNull;
    int number;
};

class NumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTest, SetNumberTextFollowsTheBlankAndIntegerRules)
{
    const NumberTextCase& c = GetParam();
    TZXNumber number;
    // Set beforehand so that a null or a 0 in the result comes from the text and not from the new
    // field.
    number.SetNumber(99);
    number.SetNumberText(QString::fromUtf8(c.text));
    EXPECT_EQ(number.IsNull(), c.isNull) << c.text;
    EXPECT_EQ(number.Number(), c.number) << c.text;
    EXPECT_EQ(number.GetNumberText(), c.isNull ? QString() : QString::number(c.number));
}

// Empty text and half-width blanks give null, but a full-width blank counts as a bad number and
// gives 0, as does the blank behind 12. 2147483648 is one more than a 32-bit integer holds and
// gives 0 too, while -2147483648 just fits; it is written as a subtraction because its digits
// alone exceed an int.
INSTANTIATE_TEST_SUITE_P(Texts, NumberTextTest,
                         ::testing::Values(NumberTextCase{"", true, 0}, NumberTextCase{"  ", true, 0},
                                           NumberTextCase{"12 ", false, 0}, NumberTextCase{" 12", false, 12},
                                           NumberTextCase{"-35", false, -35}, NumberTextCase{"+7", false, 7},
                                           NumberTextCase{"abc", false, 0}, NumberTextCase{"2147483648", false, 0},
                                           NumberTextCase{"-2147483648", false, -2147483647 - 1},
                                           NumberTextCase{"　", false, 0}),
                         tessivane::testing::CaseNumber());

TEST(NumberField, MoneyTextIgnoresTheNullFlag)
{
    TZXNumber number;
    EXPECT_EQ(number.GetMoneyText(), QStringLiteral("0"));
    EXPECT_EQ(number.DispValue(), QStringLiteral("0"));
    number.SetNumber(1234567);
    EXPECT_EQ(number.GetMoneyText(), QStringLiteral("1,234,567"));
    number.SetNumber(-1234);
    EXPECT_EQ(number.DispValue(), QStringLiteral("-1,234"));
    // Only the flag changes; -1234 stays underneath and the money text is made from it. Whoever
    // wants an empty text for null has to ask IsNull first.
    number.SetIsNull(true);
    EXPECT_EQ(number.GetMoneyText(), QStringLiteral("-1,234"));
}

TEST(NumberField, ANullNumberIsExchangedAsAnEmptyValue)
{
    TZXNumber number;
    QString key;
    EXPECT_EQ(attribute(number, 0, &key), QString());
    EXPECT_EQ(key, QStringLiteral("Value"));
    number.SetNumber(5);
    // Empty stands for null in both directions: written over the 5 it makes the field null, not 0.
    EXPECT_TRUE(writeAttribute(number, 0, QString()));
    EXPECT_TRUE(number.IsNull());
    QString k, v;
    // A number has a single attribute. False at the next index is how a loop over the attributes
    // finds its end.
    EXPECT_FALSE(number.XMLAttrib(xrwRead, 1, k, v));
}

// Float

struct FloatTextCase {
    double value;
    int precision;
    const char* valueText;
    const char* dispValue;
};

class FloatTextTest : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatTextTest, FormatsWithItsPrecisionRoundingHalfAwayFromZero)
{
    const FloatTextCase& c = GetParam();
    TZXFloat value;
    value.SetPrecision(c.precision);
    value.SetValue(c.value);
    EXPECT_EQ(value.ValueText(), QString::fromLatin1(c.valueText));
    EXPECT_EQ(value.DispValue(), QString::fromLatin1(c.dispValue));
    EXPECT_EQ(value.GetFloatText(), QString::fromLatin1(c.valueText));
}

// Halves move away from zero on both sides: 0.125 gives 0.13, and -1234.5 without decimals gives
// -1235. 1.005 gives 1.01 although its double lies slightly below the half, so the exact binary
// value does not decide. -0.001 becomes 0.00 without a sign, and 999.999 carries over to 1000.00,
// which gains a comma in the display text only.
INSTANTIATE_TEST_SUITE_P(Values, FloatTextTest,
                         ::testing::Values(FloatTextCase{1234.5, 2, "1234.50", "1,234.50"},
                                           FloatTextCase{1234.5, 0, "1235", "1,235"},
                                           FloatTextCase{-1234.5, 0, "-1235", "-1,235"},
                                           FloatTextCase{0.125, 2, "0.13", "0.13"},
                                           FloatTextCase{1.005, 2, "1.01", "1.01"},
                                           FloatTextCase{-0.001, 2, "0.00", "0.00"},
                                           FloatTextCase{999.999, 2, "1000.00", "1,000.00"},
                                           FloatTextCase{1234567890.0, 0, "1234567890", "1,234,567,890"}),
                         tessivane::testing::CaseNumber());

TEST(FloatField, NullGivesEmptyTextsAndClearKeepsThePrecision)
{
    TZXFloat value;
    value.SetPrecision(3);
    // A negative precision is ignored and the 3 stays; Clear below does not reset it either.
    value.SetPrecision(-1);
    EXPECT_EQ(value.Precision(), 3);
    value.SetValue(2);
    value.Clear();
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.Precision(), 3);
    EXPECT_EQ(value.ValueText(), QString());
    EXPECT_EQ(value.DispValue(), QString());
}

TEST(FloatField, ValueTextIsReadAsAnAmountWithFourDecimals)
{
    TZXFloat value;
    // Rounded to four decimals, so 1.23456 becomes 1.2346.
    value.SetValueText(QStringLiteral("1.23456"));
    EXPECT_DOUBLE_EQ(value.Value(), 1.2346);
    EXPECT_FALSE(value.IsNull());
    // The text is refused before anything is stored, so the field still holds 1.2346 afterwards.
    EXPECT_THROW(value.SetValueText(QStringLiteral("abc")), zx::ConversionError);
    EXPECT_DOUBLE_EQ(value.Value(), 1.2346);
}

TEST(FloatField, ExchangesValueAndPrecisionAsAttributes)
{
    TZXFloat source;
    source.SetPrecision(1);
    // As a double the sum is slightly more than 0.3; the exchanged text does not show the
    // difference.
    source.SetValue(0.1 + 0.2);
    QString key;
    EXPECT_EQ(attribute(source, 0, &key), QStringLiteral("0.3"));
    EXPECT_EQ(key, QStringLiteral("Value"));
    EXPECT_EQ(attribute(source, 1, &key), QStringLiteral("1"));
    EXPECT_EQ(key, QStringLiteral("Precision"));
    // Large values are exchanged in exponent form without a plus sign, and the write further down
    // reads the same form back.
    source.SetValue(1e20);
    EXPECT_EQ(attribute(source, 0), QStringLiteral("1E20"));

    TZXFloat target;
    // SetValueText raises for such a text, but the attribute takes it as 0 and the field is not
    // null afterwards. Only an empty attribute makes it null.
    EXPECT_TRUE(writeAttribute(target, 0, QStringLiteral("not a number")));
    EXPECT_FALSE(target.IsNull());
    EXPECT_EQ(target.Value(), 0.0);
    EXPECT_TRUE(writeAttribute(target, 0, QStringLiteral("1E20")));
    EXPECT_EQ(target.Value(), 1e20);
    EXPECT_TRUE(writeAttribute(target, 0, QString()));
    EXPECT_TRUE(target.IsNull());
}

// Dates and times

TEST(DateField, AClearedDateHoldsTodayWithTheNullFlagSet)
{
    TZXDate value;
    value.SetDate(date(2001, 2, 3));
    // Puts today's date behind the null flag. The texts heed the flag and are empty, but
    // AsYYYYMMDD does not and gives today, so a caller has to look at IsNull before using the
    // number.
    value.Clear();
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.FormatString(QStringLiteral("yyyymmdd")), QString());
    EXPECT_EQ(value.AsYYYYMMDD(), zx::yyyymmddOf(rtl::today()));
    EXPECT_EQ(value.ValueText(), QString());
    EXPECT_EQ(value.DispValue(), QString());
    EXPECT_EQ(value.WarekiShortString(), QString());
    EXPECT_EQ(value.ToString(), QString());
}

TEST(DateField, SetDateKeepsTheWholeDayAndSetDate2TheValue)
{
    TZXDate value;
    // The 0.75 is cut off here, while SetDate2 below keeps it and leaves the field at 18:00.
    value.SetDate(date(2024, 4, 1) + 0.75);
    EXPECT_EQ(value.Date(), date(2024, 4, 1));
    value.SetDate2(date(2024, 4, 1) + 0.75);
    EXPECT_EQ(value.DateTime(), date(2024, 4, 1) + 0.75);
    // The comparisons disregard the time: the field stands at 18:00 and the other value early on
    // the same day.
    EXPECT_TRUE(value.IsEqualDate(date(2024, 4, 1) + 0.1));
    EXPECT_TRUE(value.IsEqualMonthDate(date(2024, 4, 30)));
    EXPECT_FALSE(value.IsEqualMonthDate(date(2024, 5, 1)));
}

// The forms differ in the length of the era name and in padding: for 1 April 2024 the display text
// has 令和6.04.01 with the year unpadded, the short form 令06.04.01 with two digits, and ToString
// adds the weekday to the short form.
struct DateTextCase {
    int y, m, d;
    const char* valueText;
    const char* dispValue;
    const char* wareki;
    const char* warekiShort;
    const char* toString;
};

class DateTextTest : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(DateTextTest, GivesItsTextsInTheJapaneseEraForms)
{
    const DateTextCase& c = GetParam();
    TZXDate value;
    value.SetDate(date(c.y, c.m, c.d));
    EXPECT_EQ(value.ValueText(), QString::fromUtf8(c.valueText));
    EXPECT_EQ(value.DispValue(), QString::fromUtf8(c.dispValue));
    EXPECT_EQ(value.WarekiString(), QString::fromUtf8(c.wareki));
    EXPECT_EQ(value.WarekiShortString(), QString::fromUtf8(c.warekiShort));
    EXPECT_EQ(value.ToString(), QString::fromUtf8(c.toString));
}

// Two pairs of neighbouring days stand on either side of an era change: 30 April 2019 is 平成31 and
// the next day 令和1, 7 January 1989 is 昭和64 and the next day 平成1. The first year of an era is
// written as 1.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateTextTest,
    ::testing::Values(
        DateTextCase{2024, 4, 1, "2024/04/01", "令和6.04.01", "令和6年4月1日", "令06.04.01", "令06.04.01(月)"},
        DateTextCase{2019, 4, 30, "2019/04/30", "平成31.04.30", "平成31年4月30日", "平31.04.30", "平31.04.30(火)"},
        DateTextCase{2019, 5, 1, "2019/05/01", "令和1.05.01", "令和1年5月1日", "令01.05.01", "令01.05.01(水)"},
        DateTextCase{1989, 1, 7, "1989/01/07", "昭和64.01.07", "昭和64年1月7日", "昭64.01.07", "昭64.01.07(土)"},
        DateTextCase{1989, 1, 8, "1989/01/08", "平成1.01.08", "平成1年1月8日", "平01.01.08", "平01.01.08(日)"}),
                         tessivane::testing::CaseNumber());

TEST(DateField, MonthDayAndEraMonthTexts)
{
    TZXDate value;
    value.SetDate(date(2024, 4, 1));
    EXPECT_EQ(value.MonthDayString(), QStringLiteral("4/1"));
    EXPECT_EQ(value.WarekiMonthString(), QStringLiteral("令和6年4月"));
}

TEST(DateField, ValueTextParsesDatesAndRefusesOtherTexts)
{
    TZXDate value;
    value.SetValueText(QStringLiteral("2024/4/1"));
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(value.Date(), date(2024, 4, 1));
    // Formed like a date, but no February has 30 days. It is refused like the word below, and 1
    // April stays in the field after both.
    EXPECT_THROW(value.SetValueText(QStringLiteral("2024/02/30")), zx::ConversionError);
    EXPECT_THROW(value.SetValueText(QStringLiteral("yesterday")), zx::ConversionError);
    EXPECT_EQ(value.Date(), date(2024, 4, 1));
    // An empty text is not refused; it makes the field null.
    value.SetValueText(QString());
    EXPECT_TRUE(value.IsNull());
}

TEST(DateField, YearMonthAndDayNumbersSetTheDateWithoutTouchingTheNullFlag)
{
    TZXDate value;
    // A month is stored as its first day, here 1 February 2024. The new field is still null
    // afterwards, so the date alone does not make it count as filled.
    value.SetAsYYYYMM(202402);
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.AsYYYYMMDD(), 20240201);
    // A year alone is stored as its first of January.
    value.SetAsYYYY(2025);
    EXPECT_EQ(value.AsYYYYMMDD(), 20250101);
    value.SetAsYYYYMMDD(20240229);
    EXPECT_EQ(value.AsYYYYMM(), 202402);
    EXPECT_EQ(value.AsYYYY(), 2024);
    // 2023 is no leap year, and the month 13 below does not exist. Both raise and leave 29
    // February 2024 in place.
    EXPECT_THROW(value.SetAsYYYYMMDD(20230229), zx::ConversionError);
    EXPECT_THROW(value.SetAsYYYYMM(202413), zx::ConversionError);
    EXPECT_EQ(value.AsYYYYMMDD(), 20240229);
}

TEST(DateField, AnAttributeThatIsNoDateLeavesTheFieldAsItWas)
{
    TZXDate value;
    EXPECT_TRUE(writeAttribute(value, 0, QStringLiteral("20240401")));
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(attribute(value, 0), QStringLiteral("20240401"));
    value.Clear();
    // The field was cleared before, and the null flag must still be set after the exception: it
    // may be lifted only once the text has been read as a date.
    EXPECT_THROW(writeAttribute(value, 0, QStringLiteral("abc")), zx::ConversionError);
    EXPECT_TRUE(value.IsNull());
    EXPECT_TRUE(writeAttribute(value, 0, QString()));
    EXPECT_TRUE(value.IsNull());
}

TEST(DateTimeField, KeepsTheDayAndTheHourAndMinuteInItsTimeMember)
{
    TZXDateTime value;
    // The 45 seconds are lost: the time member holds hours and minutes in four digits, 0930, so
    // the value read back is 9:30:00.
    value.SetDateTime(rtl::encodeDateTime(2024, 4, 1, 9, 30, 45));
    EXPECT_EQ(value.Date(), date(2024, 4, 1));
    EXPECT_EQ(value.Time()->Time(), QStringLiteral("0930"));
    EXPECT_DOUBLE_EQ(value.GetDateTime(), rtl::encodeDateTime(2024, 4, 1, 9, 30, 0));
    EXPECT_EQ(value.DateOnly(), date(2024, 4, 1));
    EXPECT_EQ(value.ToString(), QStringLiteral("令06.04.01(月) 09:30"));
    EXPECT_EQ(value.DispValue(), QStringLiteral("令和6.04.01 09:30"));
    // The hour is not padded here, unlike in the display text, and SetValueText reads this form
    // back.
    EXPECT_EQ(value.ValueText(), QStringLiteral("2024/04/01 9:30:00"));

    TZXDateTime copy;
    copy.SetValueText(value.ValueText());
    EXPECT_DOUBLE_EQ(copy.GetDateTime(), value.GetDateTime());
    // With the time member null the texts end at the date, without a time of 0:00. Clearing the
    // whole field below empties the time member too.
    copy.Time()->Clear();
    EXPECT_EQ(copy.ToString(), QStringLiteral("令06.04.01(月)"));
    EXPECT_EQ(copy.ValueText(), QStringLiteral("2024/04/01"));
    copy.Clear();
    EXPECT_TRUE(copy.IsNull());
    EXPECT_TRUE(copy.Time()->IsNull());
}

TEST(DateTimeField, ExchangesItsDateAndItsTimeAsTwoAttributes)
{
    TZXDateTime value;
    value.SetDateTime(rtl::encodeDateTime(2024, 4, 1, 21, 5, 0));
    QString key;
    EXPECT_EQ(attribute(value, 0, &key), QStringLiteral("20240401"));
    EXPECT_EQ(key, QStringLiteral("yyyymmdd"));
    EXPECT_EQ(attribute(value, 1, &key), QStringLiteral("2105"));
    EXPECT_EQ(key, QStringLiteral("hhnn"));
    // The day and the time are the only two attributes, so index 2 gives false.
    QString k, v;
    EXPECT_FALSE(value.XMLAttrib(xrwRead, 2, k, v));
}

TEST(DateTime2Field, ExchangesItsValueToTheSecond)
{
    TZXDateTime2 value;
    EXPECT_TRUE(value.IsNull());
    value.SetDateTime(rtl::encodeDateTime(2024, 12, 31, 23, 59, 58));
    // Fourteen digits carry the seconds as well, so 23:59:58 comes back whole, which two
    // attributes of day and minute could not do.
    EXPECT_EQ(attribute(value, 0), QStringLiteral("20241231235958"));
    TZXDateTime2 copy;
    EXPECT_TRUE(writeAttribute(copy, 0, QStringLiteral("20241231235958")));
    EXPECT_FALSE(copy.IsNull());
    EXPECT_DOUBLE_EQ(copy.DateTime(), value.DateTime());
    // Month 13 raises, and the value copied before stays.
    EXPECT_THROW(writeAttribute(copy, 0, QStringLiteral("20241301000000")), zx::ConversionError);
    EXPECT_DOUBLE_EQ(copy.DateTime(), value.DateTime());
}

struct SetTimeCase {
    const char* text;
    const char* stored;
};

class SetTimeTest : public ::testing::TestWithParam<SetTimeCase> {};

TEST_P(SetTimeTest, StoresIntegersAndColonTimesFromZeroTo2400WithFourDigits)
{
    TZXTime time;
    // Put in first so that a refused text shows: wherever the table expects 1234, the input was
    // ignored without raising.
    time.SetTime(QStringLiteral("1234"));
    time.SetTime(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(time.Time(), QString::fromLatin1(GetParam().stored)) << GetParam().text;
}

// Without a colon only the range from 0 to 2400 counts, so 0975 is stored although it has 75
// minutes. With a colon the minutes are checked too: 10:60 is refused, as is 10:0 with its single
// digit, while 9:30 is padded to 0930. 2400 and 24:00 are the last times taken.
INSTANTIATE_TEST_SUITE_P(Texts, SetTimeTest,
                         ::testing::Values(SetTimeCase{"2400", "2400"}, SetTimeCase{"2401", "1234"},
                                           SetTimeCase{"-1", "1234"}, SetTimeCase{"5", "0005"},
                                           SetTimeCase{"930", "0930"}, SetTimeCase{"0", "0000"},
                                           SetTimeCase{"0975", "0975"}, SetTimeCase{"", "1234"},
                                           SetTimeCase{"9:30", "0930"}, SetTimeCase{"10:00", "1000"},
                                           SetTimeCase{"00:00", "0000"}, SetTimeCase{"24:00", "2400"},
                                           SetTimeCase{"24:01", "1234"}, SetTimeCase{"10:60", "1234"},
                                           SetTimeCase{"10:0", "1234"}, SetTimeCase{"100:00", "1234"},
                                           SetTimeCase{":30", "1234"}, SetTimeCase{"1a:00", "1234"},
                                           SetTimeCase{"10:00:00", "1234"}, SetTimeCase{"-1:00", "1234"}),
                         tessivane::testing::CaseNumber());

TEST(TimeField, TextsValuesAndMinutes)
{
    TZXTime time;
    EXPECT_TRUE(time.IsNull());
    // An empty time counts as an error as well. Its number is -1, but its minutes are 0, so
    // ValueMin alone cannot tell an empty time from midnight.
    EXPECT_TRUE(time.IsError());
    EXPECT_EQ(time.Text(), QString());
    EXPECT_EQ(time.Value(), -1);
    EXPECT_EQ(time.ValueMin(), 0);
    time.SetTime(QStringLiteral("5"));
    EXPECT_EQ(time.Text(), QStringLiteral("00:05"));
    EXPECT_EQ(time.ShortText(), QStringLiteral("0:05"));
    EXPECT_EQ(time.DispValue(), QStringLiteral("0:05"));
    EXPECT_EQ(time.ValueText(), QStringLiteral("0005"));
    time.SetTime(QStringLiteral("1230"));
    EXPECT_EQ(time.ShortText(), QStringLiteral("12:30"));
    // The number is the four digits read as they stand, while the minutes are 12 * 60 + 30 = 750.
    EXPECT_EQ(time.Value(), 1230);
    EXPECT_EQ(time.ValueMin(), 750);
    EXPECT_FALSE(time.IsError());
    // The field held 1230 before this call and is null after it, although the argument is false; a
    // time is filled in through SetTime or SetValueMin.
    time.SetIsNull(false);
    EXPECT_TRUE(time.IsNull());
}

struct ValueMinCase {
    int minutes;
    const char* stored;
};

class SetValueMinTest : public ::testing::TestWithParam<ValueMinCase> {};

TEST_P(SetValueMinTest, TakesMinutesUpToOneDay)
{
    TZXTime time;
    time.SetTime(QStringLiteral("1234"));
    time.SetValueMin(GetParam().minutes);
    EXPECT_EQ(time.Time(), QString::fromLatin1(GetParam().stored)) << GetParam().minutes;
}

// 570 minutes are 9 * 60 + 30 and are stored as 0930; 1440 is the whole day, stored as 2400. 1441
// and -1 lie outside and leave the earlier 1234. 2400 is a valid time text but far too many
// minutes.
INSTANTIATE_TEST_SUITE_P(Minutes, SetValueMinTest,
                         ::testing::Values(ValueMinCase{0, "0000"}, ValueMinCase{59, "0059"}, ValueMinCase{570, "0930"},
                                           ValueMinCase{1440, "2400"}, ValueMinCase{1441, "1234"},
                                           ValueMinCase{2400, "1234"}, ValueMinCase{-1, "1234"}),
                         tessivane::testing::CaseNumber());

TEST(TimeField, NullTimesSortLast)
{
    TZXTime empty, nine, ten;
    nine.SetTime(QStringLiteral("900"));
    ten.SetTime(QStringLiteral("1000"));
    // Two empty times are equal. Against a filled one the empty time is the greater, whichever
    // side it stands on, so an ascending sort puts it at the end.
    EXPECT_EQ(empty.SortCompare(TZXTime()), 0);
    EXPECT_GT(empty.SortCompare(nine), 0);
    EXPECT_LT(nine.SortCompare(empty), 0);
    EXPECT_LT(nine.SortCompare(ten), 0);
    EXPECT_GT(ten.SortCompare(nine), 0);
}

TEST(DateRangeField, TextsOfOpenEnds)
{
    TZXDateRange range;
    EXPECT_TRUE(range.IsNull());
    EXPECT_EQ(range.Text(), QString());
    EXPECT_EQ(range.DispValue(), QString());
    // With only the end filled, Text puts a full-width blank before the mark and DispValue puts
    // nothing there. With only the start filled, further down, both simply end at the mark.
    range.ToDate()->SetDate(date(2024, 4, 30));
    EXPECT_EQ(range.Text(), QStringLiteral("　～令06.04.30"));
    EXPECT_EQ(range.DispValue(), QStringLiteral("～令和6.04.30"));
    range.FrDate()->SetDate(date(2024, 4, 1));
    EXPECT_EQ(range.Text(), QStringLiteral("令06.04.01～令06.04.30"));
    EXPECT_EQ(range.ShortText(), QStringLiteral("4/1～4/30"));
    EXPECT_EQ(range.LongText(), QStringLiteral("令和6年4月1日～令和6年4月30日"));
    EXPECT_EQ(range.DispValue(), QStringLiteral("令和6.04.01～令和6.04.30"));
    range.ToDate()->Clear();
    EXPECT_EQ(range.Text(), QStringLiteral("令06.04.01～"));
    EXPECT_EQ(range.DispValue(), QStringLiteral("令和6.04.01～"));
}

TEST(DateRangeField, ValueTextJoinsBothEndsWithAComma)
{
    TZXDateRange range;
    range.FrDate()->SetDate(date(2024, 4, 1));
    // The comma is written even when the end is open, because it tells the two ends apart when the
    // text is read.
    EXPECT_EQ(range.ValueText(), QStringLiteral("2024/04/01,"));
    // A text without a comma is ignored and the start stays at 1 April. In the next text the part
    // before the comma is empty, which makes the start null.
    range.SetValueText(QStringLiteral("2024/05/01"));
    EXPECT_EQ(range.FrDate()->Date(), date(2024, 4, 1));
    range.SetValueText(QStringLiteral(",2024/06/30"));
    EXPECT_TRUE(range.FrDate()->IsNull());
    EXPECT_EQ(range.ToDate()->Date(), date(2024, 6, 30));
}

TEST(DateRangeField, NextPeriodOfTheSameNumberOfMonths)
{
    TZXDateRange range;
    range.FrDate()->SetDate(date(2024, 4, 1));
    range.ToDate()->SetDate(date(2024, 6, 30));
    // April to June spans three months, so the next period begins on the day after the old end and
    // runs for three months, from 1 July to 30 September.
    range.SetNextDateRangeByMonth();
    EXPECT_EQ(range.FrDate()->Date(), date(2024, 7, 1));
    EXPECT_EQ(range.ToDate()->Date(), date(2024, 9, 30));
    range.FrDate()->SetDate(date(2024, 1, 15));
    range.ToDate()->SetDate(date(2024, 1, 31));
    // 15 to 31 January counts as one month. The next period begins on 1 February and ends with
    // that month, on the 29th in the leap year 2024.
    range.SetNextDateRangeByMonth();
    EXPECT_EQ(range.FrDate()->Date(), date(2024, 2, 1));
    EXPECT_EQ(range.ToDate()->Date(), date(2024, 2, 29));
    range.ToDate()->Clear();
    // Without an end there is no length to go by, so the start does not move.
    range.SetNextDateRangeByMonth();
    EXPECT_EQ(range.FrDate()->Date(), date(2024, 2, 1));
}

struct OverlapCase {
    int fromDay; // 0: open
    int toDay;
    int otherFrom;
    int otherTo;
    bool expected;
};

class DateRangeOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(DateRangeOverlapTest, OpenEndsReachEverything)
{
    const OverlapCase& c = GetParam();
    // An end given as 0 is not set and stays null, which makes it open. The 0.9 of a day added to
    // the last day is cut off by SetDate, so overlaps are judged by whole days.
    auto set = [](TZXDateRange& range, int from, int to) {
        if (from != 0)
            range.FrDate()->SetDate(date(2024, 4, from));
        if (to != 0)
            range.ToDate()->SetDate(date(2024, 4, to) + 0.9);
    };
    TZXDateRange range, other;
    set(range, c.fromDay, c.toDay);
    set(other, c.otherFrom, c.otherTo);
    EXPECT_EQ(range.IsDuplicate(other), c.expected);
}

// Sharing one day is enough: 1 to 10 overlaps 10 to 20 but not 11 to 20, and the order of the two
// makes no difference. One open end has no limit, so from 15 on and from 1 on overlap, while from
// 15 on and 1 to 14 do not. A range open at both ends overlaps nothing, on either side.
INSTANTIATE_TEST_SUITE_P(Periods, DateRangeOverlapTest,
                         ::testing::Values(OverlapCase{1, 10, 10, 20, true}, OverlapCase{1, 10, 11, 20, false},
                                           OverlapCase{11, 20, 1, 10, false}, OverlapCase{0, 10, 5, 0, true},
                                           OverlapCase{15, 0, 1, 14, false}, OverlapCase{15, 0, 1, 0, true},
                                           OverlapCase{0, 0, 1, 10, false}, OverlapCase{1, 10, 0, 0, false}),
                         tessivane::testing::CaseNumber());

TEST(DateRangeField, OverlapWithSingleDates)
{
    TZXDateRange range;
    range.FrDate()->SetDate(date(2024, 4, 1));
    range.ToDate()->SetDate(date(2024, 4, 30));
    // Midday of the last day still belongs to the range, since the time is disregarded.
    EXPECT_TRUE(range.IsDuplicateDateA(date(2024, 4, 30) + 0.5));
    EXPECT_FALSE(range.IsDuplicateDateA(date(2024, 5, 1)));
    EXPECT_TRUE(range.IsDuplicateA(date(2024, 3, 1), date(2024, 4, 1)));
    // A null date lies in no range, whatever date it may hold behind the flag.
    TZXDate none;
    EXPECT_FALSE(range.IsDuplicateDate(none));
}

TEST(DateTimeRangeField, AttributesCarryTheirEndInTheKey)
{
    TZXDateTimeRange range;
    range.From()->SetDateTime(rtl::encodeDateTime(2024, 4, 1, 9, 0, 0));
    QStringList keys;
    QString key, value;
    // Runs until XMLAttrib gives false after the last attribute. Each end brings a day and a time,
    // and the suffix keeps the keys of the two ends apart.
    for (int i = 0; range.XMLAttrib(xrwRead, i, key, value); ++i)
        keys.append(key);
    EXPECT_EQ(keys, (QStringList{"yyyymmdd_Fr", "hhnn_Fr", "yyyymmdd_To", "hhnn_To"}));
}

// Colour, picture, stream

TEST(ColorField, GivesSystemColoursResolvedAndReadsBadValuesAsBlack)
{
    TZXColor color;
    // A system colour is resolved when it is read: the field gives white and exchanges it as
    // 16777215, the decimal form of FFFFFF.
    color.SetColor(clWindow);
    EXPECT_EQ(color.GetColor(), clWhite);
    EXPECT_EQ(attribute(color, 0), QStringLiteral("16777215"));
    EXPECT_TRUE(writeAttribute(color, 0, QStringLiteral("255")));
    EXPECT_EQ(color.GetColor(), 0xFF);
    // The attribute has to be a number. A colour name is accepted without an exception and gives
    // black.
    EXPECT_TRUE(writeAttribute(color, 0, QStringLiteral("red")));
    EXPECT_EQ(color.GetColor(), clBlack);
}

// Encodes a small image of one colour in memory. Qt chooses the encoder by the format name, so the
// bytes have a real header of that format.
QByteArray encodedImage(const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(PictureField, KeepsTheBytesOfItsBitmapOrJpegGraphic)
{
    TZXPicture picture;
    EXPECT_TRUE(picture.IsNull());
    // The type is 0 without a graphic, 1 for a bitmap and 2 for a JPEG; attribute 1 gives it as a
    // word and attribute 2 gives the size in bytes.
    EXPECT_EQ(picture.GetPictureType(), 0);
    EXPECT_EQ(attribute(picture, 1), QStringLiteral("none"));
    EXPECT_EQ(attribute(picture, 2), QStringLiteral("0"));

    const QByteArray jpeg = encodedImage("JPEG");
    picture.LoadFromBytes(jpeg);
    EXPECT_EQ(picture.GetPictureType(), 2);
    // The very bytes that were loaded come back. Encoding the image anew would not do, since JPEG
    // loses detail each time.
    EXPECT_EQ(picture.SaveToBytes(), jpeg);
    EXPECT_EQ(attribute(picture, 0), QStringLiteral("Base64"));
    EXPECT_EQ(attribute(picture, 1), QStringLiteral("jpeg"));
    EXPECT_EQ(attribute(picture, 2), QString::number(jpeg.size()));
    EXPECT_EQ(picture.Image().size(), QSize(4, 3));

    const QByteArray bitmap = encodedImage("BMP");
    TZXPicture copy;
    copy.LoadFromBytes(bitmap);
    EXPECT_EQ(copy.GetPictureType(), 1);
    // The copy held a bitmap and now gives the JPEG's bytes, so nothing of the earlier graphic is
    // left.
    copy.Assign(&picture);
    EXPECT_EQ(copy.SaveToBytes(), jpeg);
    QString key, value;
    EXPECT_FALSE(picture.XMLAttrib(xrwRead, 3, key, value));
}

TEST(PictureField, DataThatIsNoImageRaisesAndLeavesThePicture)
{
    TZXPicture picture;
    const QByteArray bitmap = encodedImage("BMP");
    picture.LoadFromBytes(bitmap);
    // Begins with the two letters of a bitmap but has none behind them, so those letters alone do
    // not get data accepted.
    EXPECT_THROW(picture.LoadFromBytes(QByteArray("BMnot really a bitmap")), zx::ImageError);
    EXPECT_THROW(picture.LoadFromBytes(QByteArray("plain text")), zx::ImageError);
    EXPECT_EQ(picture.SaveToBytes(), bitmap);
    // Empty data raises nothing; it empties the picture.
    picture.LoadFromBytes(QByteArray());
    EXPECT_TRUE(picture.IsNull());
}

// A picture of a few colours, so that a wrongly decoded one differs.
QImage patternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red follows the column, green the row and blue their sum, so swapped channels and flipped
    // rows show up as well.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 40) % 256, (y * 60) % 256, ((x + y) * 25) % 256));
    return image;
}

QByteArray encodedPattern(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

struct PictureCase {
    const char* name;
    const char* format;
    // The pattern is converted to this format before it is encoded, so that a bitmap with a
    // palette is covered beside those with direct colours.
    QImage::Format pixels;
    int width;
    int height;
};

class PictureDecoding : public ::testing::TestWithParam<PictureCase> {};

// The picture decodes its graphic when it is first asked for, not when it is loaded,
// and the image it then gives is the one a decode of the bytes at load gives.
TEST_P(PictureDecoding, DecodesWhenFirstAskedForToTheImageOfTheBytes)
{
    const PictureCase& c = GetParam();
    const QByteArray bytes = encodedPattern(patternImage(c.width, c.height).convertToFormat(c.pixels), c.format);
    // The same bytes decoded by Qt at once, as the image the picture has to arrive at later.
    QImage eager;
    ASSERT_TRUE(eager.loadFromData(bytes, c.format));

    TZXPicture picture;
    picture.LoadFromBytes(bytes);
    EXPECT_FALSE(picture.IsDecoded());
    EXPECT_EQ(picture.SaveToBytes(), bytes);

    TZXPicture copy;
    copy.Assign(&picture);
    // Copying an undecoded picture does not decode either of them; the copy decodes for itself
    // when its image is asked for below.
    EXPECT_FALSE(copy.IsDecoded());

    const QImage lazy = picture.Image();
    EXPECT_TRUE(picture.IsDecoded());
    EXPECT_EQ(lazy.size(), QSize(c.width, c.height));
    EXPECT_EQ(lazy, eager);
    EXPECT_EQ(picture.Image(), eager);
    EXPECT_EQ(copy.Image(), eager);

    // Loading other bytes forgets the image of the earlier ones.
    const QByteArray other = encodedPattern(patternImage(c.height, c.width).mirrored(), c.format);
    // The other image has width and height swapped, so one kept from before could not pass for it.
    // In the square 6 by 6 case only the flip makes the difference.
    picture.LoadFromBytes(other);
    EXPECT_FALSE(picture.IsDecoded());
    EXPECT_EQ(picture.Image(), QImage::fromData(other, c.format));
    picture.Clear();
    EXPECT_TRUE(picture.Image().isNull());
}

// The sizes are mostly uneven on purpose of the formats: a bitmap row of 9 pixels with 3 bytes
// each takes 27 bytes and is padded to 28, and 13 by 3 pixels do not fill whole JPEG blocks of 8
// by 8.
INSTANTIATE_TEST_SUITE_P(Graphics, PictureDecoding,
                         ::testing::Values(PictureCase{"Bitmap32", "BMP", QImage::Format_RGB32, 7, 5},
                                           PictureCase{"Bitmap24", "BMP", QImage::Format_RGB888, 9, 4},
                                           PictureCase{"BitmapIndexed", "BMP", QImage::Format_Indexed8, 6, 6},
                                           PictureCase{"Jpeg", "JPEG", QImage::Format_RGB32, 16, 12},
                                           PictureCase{"JpegOdd", "JPEG", QImage::Format_RGB32, 13, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Loading checks the graphic's header without decoding it: data that has none of a
// bitmap or JPEG image raises.
TEST(PictureField, DataWithoutTheHeaderOfAnImageRaises)
{
    const QByteArray jpeg = encodedPattern(patternImage(8, 8), "JPEG");
    const QByteArray bitmap = encodedPattern(patternImage(8, 8), "BMP");
    // In order: the two letters of a bitmap alone, a bitmap cut within its header, the JPEG start
    // marker alone, a JPEG cut after six bytes, the signature of a GIF, and a whole PNG, which is
    // a valid image but of a kind the picture does not take.
    const QByteArray cases[] = {
        QByteArray("BM"),
        bitmap.left(10),
        QByteArray("\xFF\xD8", 2),
        jpeg.left(6),
        QByteArray("GIF89a"),
        encodedPattern(patternImage(8, 8), "PNG"),
    };
    for (const QByteArray& bytes : cases) {
        TZXPicture picture;
        // A good picture goes in first, so each refusal also has to leave its bytes and its type
        // as they were.
        picture.LoadFromBytes(jpeg);
        EXPECT_THROW(picture.LoadFromBytes(bytes), zx::ImageError) << bytes.toHex().left(24).constData();
        EXPECT_EQ(picture.SaveToBytes(), jpeg);
        EXPECT_EQ(picture.GetPictureType(), 2);
    }
}

TEST(PictureField, LoadingAMissingFileChangesNothing)
{
    TZXPicture picture;
    picture.LoadFromBytes(encodedImage("BMP"));
    // A missing file is passed over without an exception, unlike bad data, and the bitmap loaded
    // before stays.
    picture.LoadFromFile(QStringLiteral("/nonexistent/photo.jpg"));
    EXPECT_EQ(picture.GetPictureType(), 1);
}

TEST(MemoryStreamField, AssignWritesAtTheCurrentPositionWithoutEmptyingFirst)
{
    TZXMemoryStream source;
    source.Write(QByteArray("0123456789"));
    TZXMemoryStream target;
    target.Assign(&source);
    // The first copy left the position at 10, so the second is written behind it and the size
    // becomes 20. To replace the contents, a caller has to call Clear first, which also sets the
    // position back to 0.
    target.Assign(&source);
    EXPECT_EQ(target.Size(), 20);
    EXPECT_EQ(target.Bytes(), QByteArray("01234567890123456789"));
    target.Clear();
    EXPECT_TRUE(target.IsNull());
    EXPECT_EQ(target.Position(), 0);
}

TEST(MemoryStreamField, ExchangesItsBytesAsBase64)
{
    TZXMemoryStream stream;
    QString text;
    EXPECT_TRUE(stream.XMLValue(xrwRead, text));
    EXPECT_EQ(text, QString());
    // The length is given because the data begins with a zero byte, where a plain C string would
    // already end. Four bytes are one group of three and one left over, hence the two equals signs
    // in the text.
    stream.Write(QByteArray("\x00\x01\xFEz", 4));
    EXPECT_TRUE(stream.XMLValue(xrwRead, text));
    EXPECT_EQ(text, QStringLiteral("AAH+eg=="));
    EXPECT_EQ(attribute(stream, 1), QStringLiteral("4"));

    TZXMemoryStream copy;
    copy.Write(QByteArray("old"));
    // Unlike Assign, writing the value replaces the old bytes, and it leaves the position at 0.
    EXPECT_TRUE(copy.XMLValue(xrwWrite, text));
    EXPECT_EQ(copy.Bytes(), stream.Bytes());
    EXPECT_EQ(copy.Position(), 0);
    // Three characters do not make a whole Base64 group of four. The text is refused before the
    // stream is touched, so the earlier bytes stay.
    QString bad = QStringLiteral("abc");
    EXPECT_THROW(copy.XMLValue(xrwWrite, bad), zx::ConversionError);
    EXPECT_EQ(copy.Bytes(), stream.Bytes());
}

} // namespace
