#pragma once

// The usage-slip attachments of a planned month and of the month as performed. The plan is
// calculated and its attachment built in one call; the performed month is built from the
// performed lines and its split into units within and over the limits is then aligned with
// the plan, so that the performed month charges the excess to the same services as the plan.

#include "calc/MonthlyCalculation.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

class TMasterInfo;

namespace db {
class Query;
}

// Calculates the planned lines (every line marked for calculation) with the summary's stored
// priorities and the carried short-stay days, and builds the attachments: mode 1 leaves the
// recipient's attachment alone in result, any other mode the attachments per office. False,
// with result emptied, when the calculation or the attachment fails.
bool fMakeBetuKeikaku(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& timeList,
                      TOwnedList<TSyukeiInfo>& result);

// Builds the attachments of the lines performed from `from` to `to` (the plan lines as
// performed and, where the month takes them, lines that exist only as performed) and aligns
// their limit split with the plan's attachments. False, with result emptied, when the plan
// fails, a performed line's agency is unknown, or the calculation fails.
bool fMakeBetuJisseki(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& planLines,
                      TOwnedList<TTimeData>& actualLines, rtl::TDateTime from, rtl::TDateTime to,
                      TOwnedList<TSyukeiInfo>& result);

// The same with the monthly calculation's steps given (the unit calculation and the
// summary's usage-slip steps).
bool fMakeBetuKeikaku(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& timeList,
                      TOwnedList<TSyukeiInfo>& result, const TSanteiLinks& links);
bool fMakeBetuJisseki(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& planLines,
                      TOwnedList<TTimeData>& actualLines, rtl::TDateTime from, rtl::TDateTime to,
                      TOwnedList<TSyukeiInfo>& result, const TSanteiLinks& links);
