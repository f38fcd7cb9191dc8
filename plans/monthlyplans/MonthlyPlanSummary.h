#pragma once

// The claim amounts of a recipient's month from the lines of a monthly plan: every line of
// one side (the plan or the actuals) handed to the calculation library's monthly
// calculation, which prices them for the unit's calculation recipient and works out the
// units within and over the benefit limit, the cost, the insurance benefit and the user
// charge of each service, and the totals per service type.

#include "framework/business/SummaryRecords.h"

#include "platform/rtl/DateTime.h"

class TCarecalcHknTimeList;

namespace monthlyplans {

// The summary of the month of Month from the lines of the list (charge lines are left out;
// Actual takes each line's actual side). False without the list's calculation unit or when
// the library could not price the month.
bool summariseMonth(const TCarecalcHknTimeList &Lines, bool Actual, rtl::TDateTime Month,
                    TSyukeiInfo &Summary);

} // namespace monthlyplans
