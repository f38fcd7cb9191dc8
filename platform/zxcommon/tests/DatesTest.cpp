/*
 * Checks the conversions between dates and Japanese era dates in both directions, and the first
 * and last day of a month. Many cases sit on the days where one era gives way to the next, because
 * a year number alone does not decide whether an era date exists. Results come back through
 * reference arguments, so the tests also look at what these hold after a failure, which differs
 * from function to function.
 */
#include "platform/zxcommon/ZXcommon.h"

#include <gtest/gtest.h>

namespace {

using namespace zxcommon;
using rtl::encodeDate;

struct EraTexts {
    QString era, year, month, day;
};

// Gathers the four output texts into one value for the table loop. The check is EXPECT_TRUE
// because a fatal ASSERT_TRUE cannot be used in a function that returns a value.
EraTexts toWareki(rtl::TDateTime date)
{
    EraTexts texts;
    EXPECT_TRUE(fDateTimeToWareki(date, texts.era, texts.year, texts.month, texts.day));
    return texts;
}

TEST(WarekiTest, DatesSplitIntoEraTextsAcrossEraChanges)
{
    struct Case {
        rtl::TDateTime date;
        const char* era;
        const char* year;
        const char* month;
        const char* day;
    };
    // The changes are tried from both sides: 2019-04-30 is still 平成 31, and the next day is 令和 1.
    // The last row adds three quarters of a day, which must not change the date.
    const Case cases[] = {
        {encodeDate(2019, 4, 30), "平成", "31", "4", "30"},
        {encodeDate(2019, 5, 1), "令和", "1", "5", "1"},
        {encodeDate(1989, 1, 7), "昭和", "64", "1", "7"},
        {encodeDate(1989, 1, 8), "平成", "1", "1", "8"},
        {encodeDate(2024, 2, 29) + 0.75, "令和", "6", "2", "29"},
    };
    for (const Case& c : cases) {
        const EraTexts texts = toWareki(c.date);
        EXPECT_EQ(texts.era, QString::fromUtf8(c.era));
        EXPECT_EQ(texts.year, QString::fromLatin1(c.year));
        EXPECT_EQ(texts.month, QString::fromLatin1(c.month));
        EXPECT_EQ(texts.day, QString::fromLatin1(c.day));
    }

    QString era = QStringLiteral("kept"), year, month, day;
    // No era is given for 1860, and the failed call leaves the text already in era as it was.
    EXPECT_FALSE(fDateTimeToWareki(encodeDate(1860, 1, 1), era, year, month, day));
    EXPECT_EQ(era, QStringLiteral("kept"));
}

TEST(WarekiTest, EraTextsJoinIntoADate)
{
    struct Case {
        const char* era;
        const char* year;
        const char* month;
        const char* day;
        rtl::TDateTime expected;  // 0: no such era date
    };
    // An era's first calendar year is year 1, so 平成 12 is 1988 + 12 = 2000. Leading zeros,
    // full-width digits, surrounding blanks, 元 for year 1 and the era's letter are accepted; kanji
    // numerals such as 十二 are not.
    const Case cases[] = {
        {"平成", "12", "4", "1", encodeDate(2000, 4, 1)},
        {"平成", "05", "04", "01", encodeDate(1993, 4, 1)},
        {"令和", "元", "5", "1", encodeDate(2019, 5, 1)},
        {"H", "１２", "４", "１", encodeDate(2000, 4, 1)},
        {" 昭和 ", " 64", "1 ", "7", encodeDate(1989, 1, 7)},
        {"昭和", "64", "1", "8", 0},   // already the next era
        {"平成", "32", "5", "1", 0},   // beyond the era
        {"平成", "12", "2", "30", 0},  // no such day
        {"江戸", "1", "1", "1", 0},
        {"平成", "十二", "1", "1", 0},
    };
    for (const Case& c : cases) {
        QString era = QString::fromUtf8(c.era), year = QString::fromUtf8(c.year),
                month = QString::fromUtf8(c.month), day = QString::fromUtf8(c.day);
        // No row expects -1, so the value shows whether the call wrote a date: success must
        // replace it and failure must leave it alone.
        rtl::TDateTime date = -1;
        const bool converted = fDateTimeToWareki(2, date, era, year, month, day);
        EXPECT_EQ(converted, c.expected != 0) << c.era << c.year;
        EXPECT_EQ(date, c.expected != 0 ? c.expected : -1) << c.era << c.year;
    }
}

TEST(WarekiTest, IntegerDatesAndWesternText)
{
    QString era, year, month, day, letter;
    // The integer holds the date as decimal digits, year then month then day: 20240401 is 1 April
    // 2024, which is 令和 6.
    EXPECT_TRUE(fIntToWareki(20240401, era, year, month, day, letter));
    EXPECT_EQ(era, QStringLiteral("令和"));
    EXPECT_EQ(year, QStringLiteral("6"));
    EXPECT_EQ(month, QStringLiteral("4"));
    EXPECT_EQ(day, QStringLiteral("1"));
    EXPECT_EQ(letter, QStringLiteral("R"));
    // The digits are well formed but 30 February does not exist. Unlike fDateTimeToWareki, this
    // failure empties era, which still held 令和 from the call before.
    EXPECT_FALSE(fIntToWareki(20240230, era, year, month, day, letter));
    EXPECT_TRUE(era.isEmpty());

    EXPECT_EQ(fWarekiToSeireki(QStringLiteral("平成"), QStringLiteral("12"), QStringLiteral("4"), QStringLiteral("1")),
              QStringLiteral("2000/04/01"));
    // 平成 32 would be 2020, after the era ended, so the result is an empty text and not a date from
    // the next era.
    EXPECT_EQ(fWarekiToSeireki(QStringLiteral("平成"), QStringLiteral("32"), QStringLiteral("4"), QStringLiteral("1")),
              QString());
}

// The result code sorts the failures: 1 when the era or a number cannot be read, 2 when the date
// lies outside the era, 3 when the month or day does not exist, and 0 for a good date. The last
// two arguments receive the first and last day of the era.
TEST(WarekiTest, CheckTellsWhatIsWrongWithAnEraDate)
{
    rtl::TDateTime first = -1, last = -1;
    EXPECT_EQ(fCheckWanen(QStringLiteral("平成"), QStringLiteral("31"), QStringLiteral("4"), QStringLiteral("30"),
                          first, last),
              0);
    EXPECT_EQ(first, encodeDate(1989, 1, 8));
    EXPECT_EQ(last, encodeDate(2019, 4, 30));

    EXPECT_EQ(fCheckWanen(QStringLiteral("平成"), QStringLiteral("31"), QStringLiteral("5"), QStringLiteral("1"),
                          first, last),
              2);
    // 昭和 1 is 1926 and the era began on 25 December, so the 24th is one day too early although the
    // year number is valid.
    EXPECT_EQ(fCheckWanen(QStringLiteral("昭和"), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("24"),
                          first, last),
              2);
    EXPECT_EQ(fCheckWanen(QStringLiteral("平成"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                          first, last),
              2);
    EXPECT_EQ(fCheckWanen(QStringLiteral("平成"), QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("30"),
                          first, last),
              3);
    EXPECT_EQ(fCheckWanen(QStringLiteral("平成"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("1"),
                          first, last),
              3);
    EXPECT_EQ(fCheckWanen(QStringLiteral("不明"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                          first, last),
              1);
    EXPECT_EQ(fCheckWanen(QStringLiteral("令和"), QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1"),
                          first, last),
              1);

    // The era in force has no last day.
    EXPECT_EQ(fCheckWanen(QStringLiteral("令和"), QStringLiteral("99"), QStringLiteral("1"), QStringLiteral("1"),
                          first, last),
              0);
    EXPECT_EQ(first, encodeDate(2019, 5, 1));
    // Zero or less stands for an open end, so code that uses last as an upper bound has to test
    // for it first.
    EXPECT_LE(last, 0);
}

TEST(MonthBoundsTest, FirstAndLastDayOfTheMonth)
{
    // The input carries half a day, and the result must be a whole date.
    EXPECT_EQ(fGetFirstDate(encodeDate(2024, 2, 17) + 0.5), encodeDate(2024, 2, 1));
    // February gives 29 in 2024 and 28 in 2023, and a date that is already the last of its month
    // comes back unchanged.
    EXPECT_EQ(fGetLastDate(encodeDate(2024, 2, 17) + 0.5), encodeDate(2024, 2, 29));
    EXPECT_EQ(fGetLastDate(encodeDate(2023, 2, 1)), encodeDate(2023, 2, 28));
    EXPECT_EQ(fGetLastDate(encodeDate(2023, 12, 31)), encodeDate(2023, 12, 31));
}

} // namespace
