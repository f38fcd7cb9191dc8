#pragma once

// The allocation-priority lists of a recipient's month: the order in which over-limit units
// are charged to the agencies, stored per recipient and month so that a user's order
// survives, read back before the next calculation, and copied between summaries.
//
// Three tables hold them: the plan (kind 2), the simulation (any other kind) and the actual
// list (read only). Of an entry only its agency is stored; the order is the stored priority.
// Statements run on the caller's query inside the caller's transaction. A database error is
// shown ("M3025", the caption "介護給付費点数計算", "ORA-" with the five-digit native code and
// "割振優先順位") and the operation gives false; other errors reach the caller.

#include "calc/PriorityMonths.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

namespace db {
class Query;
}

// Replaces the summary's home-service and short-stay lists by the stored ones of the
// recipient's month (the month of riyosya.KijyunDate). The last argument is not read.
bool fLoadYusenList(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary, int kind, int spare);
// The same from the months read (months may be nullptr: read here).
bool fLoadYusenList(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary, int kind, int spare,
                    carecalc::PriorityMonths* months);

// Replaces the summary's home-service list by the stored actual list; the short-stay list
// stays as it was.
bool fLoadYusenListJ(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary);
bool fLoadYusenListJ(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary,
                     carecalc::PriorityMonths* months);

// Replaces the stored lists of the recipient's month by the summary's, numbered 1, 2, 3 ...
// in list order. A month within its limits (no units over the per-type limits or the benefit
// limit) stores no priorities. The last argument is not read.
bool fSaveYusenList(db::Query& query, const TRiyosyaInfo& riyosya, const TSyukeiInfo& summary, int kind,
                    int spare);

// Appends copies of the source's entries to the target's lists, in order. A copy takes the
// agency, office number and name, units, selected flag and priority number; its unit price,
// resource and own-or-other class stay 0.
void pCopyYusenList(const TSyukeiInfo& source, TSyukeiInfo& target);
