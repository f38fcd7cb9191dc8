/*
 * Pins down the results of the matrix cell helpers with fixed inputs and expected texts or sums.
 * The tests share no state: the helpers are called as plain functions, and the one stateful type,
 * TotalsBlock, is built afresh in the test that uses it. Japanese literals are compared as exact
 * text, so a change of wording or of a bracket fails here.
 */
#include "modules/care/reports/MatrixCells.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace carereport;

TEST(MatrixCells, ModeLabels)
{
    EXPECT_EQ(modeLabel(1), QStringLiteral("【最終記録値】"));
    EXPECT_EQ(modeLabel(2), QStringLiteral("【合計】"));
    EXPECT_EQ(modeLabel(3), QString());
    EXPECT_EQ(modeLabel(4), QString());
    EXPECT_EQ(modeLabel(5), QStringLiteral("【最初記録値】"));
    EXPECT_EQ(modeLabel(6), QString());
}

TEST(MatrixCells, NumberedValuesCircleUpToTwentyThenPlainNumbers)
{
    EXPECT_EQ(numberedValues({QStringLiteral("全量")}), QStringLiteral("全量"));
    EXPECT_EQ(numberedValues({QStringLiteral("全量"), QStringLiteral("半量")}), QStringLiteral("①全量\n②半量"));
    QStringList many;
    // Twenty-two values, 10 to 220, reach past the last circled number: lines[19] is the twentieth
    // value, 200, still circled, while the next line begins with a plain 21 and a space.
    for (int index = 1; index <= 22; ++index)
        many << QString::number(index * 10);
    const QStringList lines = numberedValues(many).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[19], QStringLiteral("⑳200"));
    EXPECT_EQ(lines[20], QStringLiteral("21 210"));
    EXPECT_EQ(lines[21], QStringLiteral("22 220"));
    EXPECT_TRUE(numberedValues({}).isEmpty());
}

TEST(MatrixCells, DayHeadingsLeaveTheDaysAfterTheMonthBlank)
{
    struct Case {
        int year;
        int month;
        int days;
        const char* firstWeekday;
    };
    const Case cases[] = {{2023, 2, 28, "水"}, {2024, 2, 29, "木"}, {2024, 4, 30, "月"}, {2024, 5, 31, "水"}};
    for (const Case& c : cases) {
        // A day in mid-month is passed, yet the first heading must be the 1st. The list keeps 31
        // entries even for February 2023, where entries 29 to 31 are blank.
        const auto headings = dayHeadings(rtl::fromQDate(QDate(c.year, c.month, 15)));
        ASSERT_EQ(headings.size(), 31u);
        EXPECT_EQ(headings[0].weekday, QString::fromUtf8(c.firstWeekday)) << c.year << "/" << c.month;
        EXPECT_EQ(headings[static_cast<std::size_t>(c.days - 1)].day, QString::number(c.days));
        for (int day = c.days + 1; day <= 31; ++day) {
            EXPECT_TRUE(headings[static_cast<std::size_t>(day - 1)].day.isEmpty()) << c.month << "/" << day;
            EXPECT_TRUE(headings[static_cast<std::size_t>(day - 1)].weekday.isEmpty());
        }
    }
}

TEST(MatrixCells, TotalsCountAResidentOncePerDayAndItem)
{
    TotalsBlock totals;
    EXPECT_TRUE(totals.Add(QStringLiteral("1"), 7, 3, 2.5));
    // The same row laid out again after a page break.
    EXPECT_FALSE(totals.Add(QStringLiteral("1"), 7, 3, 2.5));
    EXPECT_TRUE(totals.Add(QStringLiteral("2"), 7, 3, 1.25));
    EXPECT_TRUE(totals.Add(QStringLiteral("1"), 7, 4, 1));
    // A zero amount is new and so accepted, but it leaves item 8 without totals.
    EXPECT_TRUE(totals.Add(QStringLiteral("1"), 8, 3, 0));
    EXPECT_DOUBLE_EQ(totals.DayTotal(7, 3), 3.75);
    EXPECT_DOUBLE_EQ(totals.DayTotal(7, 5), 0);
    // 2.5 and 1.25 on day 3 plus 1 on day 4 make 4.75; the refused repeat adds nothing.
    EXPECT_DOUBLE_EQ(totals.ItemTotal(7), 4.75);
    EXPECT_TRUE(totals.HasTotals(7));
    EXPECT_FALSE(totals.HasTotals(8));
    totals.Clear();
    EXPECT_FALSE(totals.HasTotals(7));
    // Clear() also forgets who was counted, so the first row is accepted again.
    EXPECT_TRUE(totals.Add(QStringLiteral("1"), 7, 3, 2.5));
}

TEST(MatrixCells, GroupedNumbers)
{
    EXPECT_EQ(groupedNumber(0), QStringLiteral("0"));
    EXPECT_EQ(groupedNumber(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(groupedNumber(1234.5), QStringLiteral("1,234.5"));
    EXPECT_EQ(groupedNumber(3.75), QStringLiteral("3.75"));
    EXPECT_EQ(groupedNumber(999), QStringLiteral("999"));
    EXPECT_EQ(groupedNumber(-1234.25), QStringLiteral("-1,234.25"));
}

} // namespace
