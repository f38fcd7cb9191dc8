/*
 * Splits a yyyymm number into year and month to reach a month's dates, its length and its
 * predecessor.
 */
#include "modules/claims/claimfile/MonthBounds.h"

#include "platform/zxcommon/ZXcommon.h"

#include <cmath>

namespace claimfile {

TMonthBounds monthBounds(int yyyymm)
{
    const rtl::TDateTime first = rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
    return {first, zxcommon::fGetLastDate(first)};
}

int daysInMonth(int yyyymm)
{
    const TMonthBounds bounds = monthBounds(yyyymm);
    // Both end days count: February 2015 gives 27 + 1 = 28.
    return static_cast<int>(std::lround(bounds.Last - bounds.First)) + 1;
}

int previousMonth(int yyyymm)
{
    // 201501 gives (2015 - 1) * 100 + 12 = 201412.
    return yyyymm % 100 == 1 ? (yyyymm / 100 - 1) * 100 + 12 : yyyymm - 1;
}

} // namespace claimfile
