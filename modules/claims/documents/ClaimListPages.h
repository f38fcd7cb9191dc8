#pragma once

// The rows of the claim list's pages: eleven to a page; each group starts at the top of a page
// and closes with its two subtotal rows in the last two rows of a page, the list with its four
// grand-total rows in the last four rows of the last page; empty rows fill the gaps.

#include <QString>

#include <vector>

namespace claimdocuments {

enum class ListRowKind { Empty, Data, GroupAmounts, GroupCounts, GrandAmounts, GrandCounts };

struct ListRow {
    ListRowKind kind = ListRowKind::Empty;
    int item = -1;             // a data row's item
    bool repeatKeys = false;   // an empty row that repeats the keys of the group going on from the last page
    bool showAllKeys = true;   // a data row prints every key (the first of a page or group)
    int number = 0;            // a data row's number within its group
};

using ListPage = std::vector<ListRow>;

inline constexpr int kListRowsPerPage = 11;

// The pages of a list whose sorted items have these group keys; a list of no items has none.
std::vector<ListPage> planListPages(const std::vector<QString>& groupKeys);

} // namespace claimdocuments
