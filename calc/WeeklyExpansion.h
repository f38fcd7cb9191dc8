#pragma once

// Weekly care plans turned into the dated service lines of a period: each template line of a
// weekly plan carries a repeat pattern; the expansion dates it through the period, applies the
// recipient's settings, the agencies' holidays, the monthly limits of the care services, the
// short-stay numbering and the facility conditions of the calculation items. The monthly
// creation filters the result and stores it as the month's schedule; the range summary gives
// a period's figures month by month.
//
// The expansion keeps its pattern order and monthly-limit list in the library's call state
// (CalcCallState.h) for the length of a call; one expansion runs at a time.

#include "calc/CalcCallState.h"
#include "calc/MonthlyCalculation.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

#include <functional>
#include <vector>

class TMasterInfo;
class TFuncParam;

namespace db {
class Query;
}

// What the expansion calls besides its own steps.
struct TExpansionLinks {
    TCalcTensuFunc CalcTensu;               // required: the unit calculation of one line
    std::function<void()> ProcessMessages;  // run between template lines; may be empty
};

// Empties the monthly list (freeing its lines) and fills it with the dated lines of the
// weekly template lines from `from` to `to`. The master is narrowed to each line's month on the
// way (it stays narrowed to the last line's month). The template lines are not changed.
// `tankiCount` short-stay lines get the benefit class "0", the later ones "2".
void pOpenSyukanToGekkan(const TOwnedList<TTimeData>& weeklyLines, TMasterInfo& master,
                         TRiyosyaInfo& recipient, rtl::TDateTime from, rtl::TDateTime to,
                         int tankiCount, const carecalc::TPatternOrder& patternOrder,
                         TOwnedList<TTimeData>& monthlyLines, const TExpansionLinks& links);
// The export: with the library's unit calculation and the host's message pump.
void pOpenSyukanToGekkan(const TOwnedList<TTimeData>& weeklyLines, TMasterInfo& master,
                         TRiyosyaInfo& recipient, rtl::TDateTime from, rtl::TDateTime to,
                         int tankiCount, const carecalc::TPatternOrder& patternOrder,
                         TOwnedList<TTimeData>& monthlyLines);

// Stores the filtered monthly lines; its result is the creation's.
using TGekkanSaveFunc = std::function<bool(TOwnedList<TTimeData>& monthlyLines)>;

// Expands, then keeps the lines dated in the period whose resource kind is valid on their date
// (without the calculation items not valid there), moves the lines a per-diem setting covers to
// the end and drops those such a setting leaves out (from April 2012), drops the item "100"
// from October 2005, and hands the list to the save.
bool fCreateGekkanProcess(TRiyosyaInfo& recipient, TMasterInfo& master, int tankiCount,
                          rtl::TDateTime from, rtl::TDateTime to,
                          const carecalc::TPatternOrder& patternOrder,
                          const TOwnedList<TTimeData>& weeklyLines,
                          TOwnedList<TTimeData>& monthlyLines, const TExpansionLinks& links,
                          const TGekkanSaveFunc& save);

// The export: saves through the schedule store in the expansion's mode (fSaveGekkanTimeList),
// handing it the queries and the store's arguments (resource, agency, recipient ID, period,
// schedule kind, mode and host context) as given, with the library's unit calculation and the
// host's message pump.
bool fCreateGekkanProcess(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                          const QString& riyosyaID, TRiyosyaInfo& recipient, TMasterInfo& master,
                          int tankiCount, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
                          const carecalc::TPatternOrder& patternOrder,
                          const TOwnedList<TTimeData>& weeklyLines,
                          TOwnedList<TTimeData>& monthlyLines, int mode, TFuncParam& context);

// What the range summary calls for each month (the month's first day).
struct TRangeSyukeiLinks {
    std::function<bool(TRiyosyaInfo& recipient, rtl::TDateTime month)> LoadRiyosya;
    std::function<bool(TMasterInfo& master, rtl::TDateTime month)> NarrowMaster;
    std::function<bool(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo& summary,
                       TOwnedList<TTimeData>& lines, rtl::TDateTime month)>
        CalcSantei;
};

// For each month from `from`'s to `to`'s: loads the recipient, narrows the masters, calculates
// the month over the lines (all marked to calculate) and appends three figures: home services
// (kind 1), short stay (kind 2) and the plan (kind 3). The result list is emptied first. False
// for no lines, and at the first month whose load, narrowing or calculation fails (the months
// before it stay in the result).
bool fGetRangeSyukei(rtl::TDateTime from, rtl::TDateTime to, TMasterInfo& master,
                     TOwnedList<TTimeData>& lines, TOwnedList<TMonthSyukei>& result,
                     const TRangeSyukeiLinks& links);
// The export: the recipient loader (for the recipient ID, the master's mode and the resource),
// the month's unit prices and the monthly calculation, on the caller's query.
bool fGetRangeSyukei(db::Query& query, int unused, const QString& riyosyaID, rtl::TDateTime from,
                     rtl::TDateTime to, TMasterInfo& master, int unused2,
                     TOwnedList<TTimeData>& lines, TOwnedList<TMonthSyukei>& result, int sigenCD);

namespace carecalc {

// The dates a repeat pattern of the given kind gives from `from` to `to` (see TPattern), in
// order. Kinds 2 and 3 may give a date after `to` in `to`'s month and kind 6 the first day of
// `from`'s month; an interval below 0 and an unknown kind give none.
std::vector<rtl::TDateTime> patternDates(const TPattern& pattern, int kind, rtl::TDateTime from,
                                         rtl::TDateTime to);

// The weekday of a date: 1 Monday ... 7 Sunday.
int weekdayNumber(rtl::TDateTime date);

} // namespace carecalc
