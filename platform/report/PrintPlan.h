#pragma once

#include <vector>

namespace report {

// One print job: pages first..last (1-based), one copy.
struct PrintJob {
    int firstPage = 1;
    int lastPage = 1;
    bool operator==(const PrintJob&) const = default;
};

// Copies are printed as separate jobs of one copy each, so that every printer
// gives the same result: collated (or a single copy), the whole range once per
// copy; uncollated, each page of the range once per copy before the next page.
// Fewer than one copy counts as one.
std::vector<PrintJob> printJobs(int firstPage, int lastPage, int copies, bool collate);

} // namespace report
