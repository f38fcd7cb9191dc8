/*
 * Copies the planned or the actual side of each service line into time data and has the monthly
 * calculation fill the caller's summary from it.
 */
#include "plans/monthlyplans/MonthlyPlanSummary.h"

#include "calc/MonthlyCalculation.h"
#include "plans/monthlyplans/PlanRows.h"
#include "plans/schedules/CarecalcHknTime.h"

namespace monthlyplans {

bool summariseMonth(const TCarecalcHknTimeList &Lines, bool Actual, rtl::TDateTime Month,
                    TSyukeiInfo &Summary)
{
    TCarecalcUnit *unit = Lines.CalcUnit();
    if (unit == nullptr)
        return false;
    TOwnedList<TTimeData> timeList;
    for (int i = 0; i < Lines.Count(); ++i) {
        const auto *line = zx::zx_cast<TCarecalcHknTimeJ>(Lines.Items(i));
        // A failed cast is skipped like a charge line, so a list of charges alone still reaches
        // the calculation, with an empty time list.
        if (line == nullptr || isChargeLine(*line))
            continue;
        auto data = std::make_unique<TTimeData>();
        if (Actual)
            line->MakeJissekiTimeData(*data);
        else
            line->MakeYoteiTimeData(*data);
        timeList.push_back(std::move(data));
    }
    return fCalcSantei(unit->Riyosya().Old(), unit->Master(), &Summary, timeList, Month);
}

} // namespace monthlyplans
