#pragma once

// The claim of a benefit-management slip (forms 10 and 12: visit and day services, 11: short
// stays) as the claim object makes it: the care-plan office's office row and the recipient
// row, the slip built from the month's care plan and saved, the claim header's error flag
// reset, then the claim data check; for form 12 also the check of the care-plan fee claim of
// the same month (form 6 for resource 600, 73 for 2600, 72 otherwise). Runs on the caller's
// queries inside the caller's transaction; false at the first failing step.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/HokenInfo.h"

class TFuncParam;
class TMasterInfo;
class TSeikyuDataCheck;
struct TClaimRunContext;

namespace carecalc {
class RecipientMonthBatch;
}

namespace db {
class Query;
}

// The slip forms.
bool isKyufuKanriForm(int yosikiCD);
// The care-plan fee form checked together with a form-12 slip of an agency of the resource:
// 6 for 600, 73 for 2600, 72 otherwise.
int linkedKeikakuhiForm(int sigenCD);

struct TKyufuKanriClaim {
    TMasterInfo& Master;
    const THokenInfo& Hoken;  // the claim's insurance with the certificate period of the month
    TFuncParam& Context;
    TSeikyuDataCheck& Check;
    db::Query& LogQuery;
    TClaimKey Claim;          // JigyosyoCD: the care-plan office; YosikiCD: the slip form
    int SigenCD = 0;          // the resource of the office's care-planning agency
    bool ShortStay = false;   // the twin tables
    const carecalc::RecipientMonthBatch* RecipientRows = nullptr;  // read ahead by the run, or none
    TClaimRunContext* Run = nullptr;  // the run the slip is made in (office rows written once), or none
    bool Fresh = false;               // the run cleared the slip's rows: no recipient or slip row to delete
};

bool fMakeKyufuKanriClaim(const TKyufuKanriClaim& slipClaim, db::Query& query, db::Query& query2, db::Query& query3);

// Finishes the care-plan office's slips of the claim month: its slip summary (給付管理票総括票)
// rebuilt from the confirmed slips, under the office number of the service month. False after
// the message of a failed read or write.
bool fFinishKyufuKanriMonth(db::Query& query, int claimMonth, int serviceMonth, int office, int sigenCD);
