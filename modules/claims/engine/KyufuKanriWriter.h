#pragma once

// Benefit-management slips of a care-plan office (RECEIPT.給付管理票情報) and the office's
// monthly slip summary (RECEIPT.給付管理票総括票).
//
// A slip is keyed by submission month (the claim month), target month (the service month),
// care-plan office, recipient, slip kind and the insured number and municipality of the
// insurance selection; its rows are the item lines numbered 0, 1, 2, ... and, when it has a
// line, one total line numbered 99. Slip kinds: 3 for visit and day services from January
// 2002 (1 before), 2 for short stays. Everything runs on the caller's queries inside the
// caller's transaction and never commits or rolls back.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/StatementWriter.h"
#include "platform/rtl/DateTime.h"

#include <QString>

class TFuncParam;
class TMasterInfo;
class TRiyosyaInfo;

namespace db {
class Query;
}

namespace carecalc {
class RecipientMonthBatch;
}

// The slip kind of a visit/day slip of the service month.
int HomonSlipKind(int teikyoYM);
// 事業所区分コード of a slip line's office kind: 0..4 give 1..5, 5 gives 9, others 0.
int SlipJigyosyoKbnCode(int officeKind);

// Writes a visit/day slip (forms 10 and 12): the care-plan office's office row, the old
// slip rows of its kind deleted (unless deleteFirst is off: the caller knows there are none),
// one row per line (with the line's service office row), the total line, then the claim data
// check of the slip, whose result is the result. The claim's office is the care-plan office
// and its form the slip form. False at the first failing step (after its message: M3025 with
// the claim calculation caption and "給付管理票情報").
bool fSaveKyufuKanriH(const TMeisaiCheckRun& checkRun, db::Query& query1, db::Query& query2, db::Query& query3,
                      const THokenInfo& hoken, const TClaimKey& claim, const THKyufuKanri& slip, bool shortStay,
                      bool deleteFirst = true);
// The same for a short-stay slip (form 11): kind 2, the earlier-months days on every line,
// no delegation or staff columns.
bool fSaveKyufuKanriT(const TMeisaiCheckRun& checkRun, db::Query& query1, db::Query& query2, db::Query& query3,
                      const THokenInfo& hoken, const TClaimKey& claim, const TTKyufuKanri& slip, bool shortStay,
                      bool deleteFirst = true);

// What a slip build works with: the caller's three queries (the first one for the build's own
// statements), the claim data check, the master cache (narrowed to the month by the build),
// the host context and the insurance selection of the claim.
struct TKyufKanriBuild {
    db::Query& Query1;
    db::Query& Query2;
    db::Query& Query3;
    const TMeisaiCheckRun& CheckRun;
    TMasterInfo& Master;
    TFuncParam& Context;
    const THokenInfo& Hoken;
    // The recipients the run read ahead, whose calculation settings the plan takes; null:
    // read for this slip.
    const carecalc::RecipientMonthBatch* RecipientRows = nullptr;
    // The run cleared the slip's rows and makes it for the first time: nothing to delete.
    bool Fresh = false;
};

class TKyufKanriInfo {
public:
    // Builds the recipient's slip of the claim's month from the month's care plan and saves it
    // (the claim's office is the care-plan office, its form the slip form: 10 or 12 the
    // visit/day slip, 11 the short-stay slip). The recipient record is loaded for the month by
    // the caller; it gives the benefit limit and its period. The header names the care-plan
    // author's class and, from April 2006, the care manager in charge and any consignee. A
    // recipient whose month the office keeps outside benefit management (月間給付管理外) gets
    // a slip without lines: only its old rows are deleted. False at the first failing step,
    // after its message.
    bool Make(const TKyufKanriBuild& build, TRiyosyaInfo& recipient, const TClaimKey& claim, bool shortStay) const;
    // Deletes the slip rows of one kind; M3014 with "給付管理票情報" on a failure.
    bool Delete(db::Query& query, const THokenInfo& hoken, int skNengetsu, int teikyoYM, int kyotakuJigyosyoCD,
                const QString& riyosyaID, int slipKind) const;
    // The days planned in earlier months of the same short-stay limit period: 0 when the
    // period starts in the service month; else the total and earlier days of the newest
    // earlier short-stay slip of the recipient at the office when its period has the same
    // start and end months; -1 otherwise.
    int GetZengetuNisu(db::Query& query, const THokenInfo& hoken, int skNengetsu, rtl::TDateTime gendoStart,
                       rtl::TDateTime gendoEnd, const QString& riyosyaID, int kyotakuJigyosyoCD, int teikyoYM) const;
};

class TKyufSoktInfo {
public:
    // Writes the office's slip summary of the submission month from its confirmed slips
    // (nothing, and true, without a confirmed slip claim of forms 10-12 in the month):
    // visit/day and short-stay slips counted by the insurer's prefecture against the
    // office's and by creation class. officeNo is the office's 事業所番号. False after the
    // message on a failure (M3008 with "給付管理票総括票").
    bool Make(db::Query& query, bool deleteFirst, int teisyutuYM, int kyotakuJigyosyoCD,
              const QString& officeNo) const;
    // Deletes the office's summary row of the month; M3014 with "給付管理票総括票".
    bool Delete(db::Query& query, int teisyutuYM, int kyotakuJigyosyoCD) const;
};
