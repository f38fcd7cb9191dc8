#pragma once

// The first and last day of a month given as yyyymm, for the validity tests of master rows.

#include "platform/rtl/DateTime.h"

namespace claimfile {

struct TMonthBounds {
    rtl::TDateTime First = 0;
    rtl::TDateTime Last = 0;
};

TMonthBounds monthBounds(int yyyymm);
// The number of days of the month.
int daysInMonth(int yyyymm);
// The calendar month before (January's is December of the year before).
int previousMonth(int yyyymm);

} // namespace claimfile
