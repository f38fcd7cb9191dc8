/*
 * Pins the exact text the cell helpers produce: circled numbers, numbered value lists and quoted
 * fields.
 */
#include "modules/care/reports/workbooks/WorkbookCells.h"

#include <gtest/gtest.h>

namespace {

using careworkbook::ListedValue;

TEST(WorkbookCells, CircledNumbersRunToTwentyThenDigits)
{
    EXPECT_EQ(careworkbook::circledNumber(1), QStringLiteral("①"));
    EXPECT_EQ(careworkbook::circledNumber(20), QStringLiteral("⑳"));
    // Past 20 the number is plain digits with a space after them.
    EXPECT_EQ(careworkbook::circledNumber(21), QStringLiteral("21 "));
}

TEST(WorkbookCells, ListedValuesNumberEachLineAndDropASingleNumber)
{
    // One value gets neither a number nor its leading time, even with withLeading set. From two
    // values on each is numbered, and with withLeading the time takes the numbered line and the
    // value the next one. No values give an empty string.
    const struct {
        std::vector<ListedValue> values;
        bool withLeading;
        const char* expected;
    } cases[] = {
        {{{QStringLiteral("全量"), QStringLiteral("8:00")}}, true, "全量"},
        {{{QStringLiteral("全量"), QStringLiteral("8:00")}, {QStringLiteral("半量"), QStringLiteral("12:30")}},
         false, "① 全量\r\n② 半量"},
        {{{QStringLiteral("全量"), QStringLiteral("8:00")}, {QStringLiteral("半量"), QStringLiteral("12:30")}},
         true, "① 8:00\r\n全量\r\n② 12:30\r\n半量"},
        {{}, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(careworkbook::listedValues(c.values, c.withLeading), QString::fromUtf8(c.expected));
}

TEST(WorkbookCells, QuotedFieldDoublesItsQuotes)
{
    // The line break stays as it is inside the quotes; the quote in the text is doubled.
    EXPECT_EQ(careworkbook::quotedField(QStringLiteral("a\"b\r\nc")), QStringLiteral("\"a\"\"b\r\nc\""));
}

} // namespace
