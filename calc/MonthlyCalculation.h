#pragma once

// One recipient's care-insurance month: the units of every service line of the month
// through the unit calculation, then, when a summary record is given, the monthly summary
// the claim amounts are taken from.

#include "calc/MonthlySummary.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

#include <functional>

class TMasterInfo;

// The unit calculation of one line (fCalcTensu): writes the line's service codes and units
// and may add rate-based additions to the list. Its result is not looked at.
using TCalcTensuFunc = std::function<bool(TRiyosyaInfo& recipient, TMasterInfo& master,
                                          TTimeData& line,
                                          TOwnedList<TTokuchiService>& additions)>;

// What the monthly calculation calls besides its own steps.
struct TSanteiLinks {
    TCalcTensuFunc CalcTensu;  // required
    TSyukeiLinks Syukei;       // the summary's usage-slip and attachment steps
};

// The library's own steps: fCalcTensu, usage-slip rows (fAddServiceList2, fRiyoHyoSort) and
// attachment (fMakeBetuPrint). A caller that prices its lines another way replaces CalcTensu.
TSanteiLinks fLibrarySanteiLinks();

// Calculates every line dated in the month of `month` whose calculation state is 1 or 2,
// after marking the recipient's exceptional per-diem days of the month; then, with a
// summary, sets its service month to the recipient's reference day and builds it. The
// result is the summary's, or true without a summary.
bool fCalcSantei(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                 TOwnedList<TTimeData>& timeList, rtl::TDateTime month,
                 const TSanteiLinks& links);

// The same, with the usage-slip ordering told to keep the start and end times of rows it
// would otherwise blank, for the duration of the call.
bool fCalcSantei_NoClearTime(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                             TOwnedList<TTimeData>& timeList, rtl::TDateTime month,
                             const TSanteiLinks& links);

// The exports: the same with the library's own unit calculation (fCalcTensu), usage-slip
// rows (fAddServiceList2, fRiyoHyoSort) and attachment (fMakeBetuPrint).
bool fCalcSantei(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                 TOwnedList<TTimeData>& timeList, rtl::TDateTime month);
bool fCalcSantei_NoClearTime(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                             TOwnedList<TTimeData>& timeList, rtl::TDateTime month);

// True while a fCalcSantei_NoClearTime call runs (read by the usage-slip ordering).
bool fIsNoClearTime();
