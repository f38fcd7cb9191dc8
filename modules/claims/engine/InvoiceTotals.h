#pragma once

// The office's care-benefit invoice of one claim month and service month, rebuilt from the
// stored, confirmed statements: one row per payer class and law number with the number of
// statements, units, cost, insurance, public and user amounts, and the meal (before October
// 2005) or special-resident (from October 2005) sums; written for the whole office and once
// per service type. The work runs in the caller's transaction.

#include <QString>

class TMasterInfo;

namespace db {
class Query;
}

namespace claims {

// Whether the office has a confirmed claim header for the months in the forms 1 to 9 or 13
// and above (the short-stay tables with the flag). The query is left open on the rows.
bool fExistKakuteiSeikyu(db::Query& query, int seikyuYM, int teikyoYM, int formRange, bool tanki,
                         int jigyosyoCD);

// Rebuilds the office's rows of RECEIPT.介護給付費請求書情報 and RECEIPT.介護給付費請求書サ種
// for the claim month and service month (yyyymm); the rows of RECEIPT.介護給付費請求書別紙 are
// removed and, for a service month before January 2002, written again from the office's
// masters after each write of invoice rows. The short-stay flag reads the care-fee sums from the short-stay tables. A failed
// delete, insert or type list is shown (message M3025 with the table) and gives false at
// once, what was written left for the caller's rollback; any other database error reaches
// the caller.
bool pSeikyusyoSyukei(db::Query& query, const TMasterInfo& master, int seikyuYM, int teikyoYM,
                      int jigyosyoCD, bool tanki);

} // namespace claims
