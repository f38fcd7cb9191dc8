// The claim list's page plan: groups from the top of a page, subtotals in the last two rows,
// the grand totals in the last four rows of the last page, continuation pages.

#include "modules/claims/documents/ClaimListPages.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

// A page as letters: D a data row (A when it prints every key), E empty (R repeating the
// keys of the group going on), 1/2 the group's amounts and counts, 3/4 the grand ones.
QStringList plan(const std::vector<int>& groupSizes)
{
    std::vector<QString> keys;
    for (std::size_t g = 0; g < groupSizes.size(); ++g)
        for (int i = 0; i < groupSizes[g]; ++i)
            keys.push_back(QStringLiteral("g%1").arg(g));
    QStringList pages;
    for (const ListPage& page : planListPages(keys)) {
        QString text;
        for (const ListRow& row : page) {
            switch (row.kind) {
            case ListRowKind::Data: text += row.showAllKeys ? u'A' : u'D'; break;
            case ListRowKind::Empty: text += row.repeatKeys ? u'R' : u'E'; break;
            case ListRowKind::GroupAmounts: text += u'1'; break;
            case ListRowKind::GroupCounts: text += u'2'; break;
            case ListRowKind::GrandAmounts: text += u'3'; break;
            case ListRowKind::GrandCounts: text += u'4'; break;
            }
        }
        pages << text;
    }
    return pages;
}

TEST(ClaimListPages, GroupsSubtotalsAndTotalsFallInTheirRows)
{
    const struct {
        const char* name;
        std::vector<int> groups;
        QStringList pages;
    } cases[] = {
        {"nothing to list", {}, {}},
        {"one group of three", {3}, {"ADDEEEE1234"}},
        {"two groups of three", {3, 3}, {"ADDEEEEEE12", "ADDEEEE1234"}},
        {"a group going on past its page", {12}, {"ADDDDDDDDDD", "AEEEEEE1234"}},
        {"a group ending in row 10", {10, 1}, {"ADDDDDDDDDE", "EEEEEEEEE12", "AEEEEEE1234"}},
        {"a group ending in row 11 repeats its keys on the next page", {11, 1},
         {"ADDDDDDDDDD", "REEEEEEEE12", "AEEEEEE1234"}},
        {"a group ending in row 9 closes on its page", {9, 2}, {"ADDDDDDDD12", "ADEEEEE1234"}},
        {"the last group ending in row 8", {8}, {"ADDDDDDDEEE", "EEEEEEE1234"}},
        {"the last group ending in row 7", {7}, {"ADDDDDD1234"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plan(c.groups), c.pages) << c.name;
}

TEST(ClaimListPages, RowsAreNumberedWithinTheirGroup)
{
    const std::vector<QString> keys = {"a", "a", "b", "b", "b"};
    std::vector<int> numbers;
    std::vector<int> items;
    for (const ListPage& page : planListPages(keys))
        for (const ListRow& row : page)
            if (row.kind == ListRowKind::Data) {
                numbers.push_back(row.number);
                items.push_back(row.item);
            }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1, 2, 3}));
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4}));
}

} // namespace
} // namespace claimdocuments
