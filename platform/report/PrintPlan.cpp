/*
 * Turns a page range and a copy count into the ordered one-copy jobs that printAsSetUp prints one
 * after another.
 */
#include "platform/report/PrintPlan.h"

#include <algorithm>

namespace report {

std::vector<PrintJob> printJobs(int firstPage, int lastPage, int copies, bool collate)
{
    copies = std::max(copies, 1);
    std::vector<PrintJob> jobs;
    if (firstPage > lastPage)
        return jobs;
    if (collate || copies == 1) {
        jobs.assign(static_cast<std::size_t>(copies), PrintJob{firstPage, lastPage});
        return jobs;
    }
    // Pages 2 to 3 in two copies give 2, 2, 3, 3.
    for (int page = firstPage; page <= lastPage; ++page) {
        for (int copy = 0; copy < copies; ++copy)
            jobs.push_back({page, page});
    }
    return jobs;
}

} // namespace report
