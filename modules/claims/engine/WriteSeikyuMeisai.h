#pragma once

// Writing a freshly built statement into the claim tables, before the orchestrator reads it
// back, recalculates it and saves it again with fSaveMeisai. Its own inserts of the payer,
// service-line and totals rows differ from fSaveMeisai's: no print order, the claim kind "0",
// day counts capped and filled in for rental lines. The recipient and usage rows are deleted
// and written again unless the caller says the claim has none (recipientRows); the
// orchestrator has deleted the claim's other rows beforehand.
//
// Runs on the caller's query inside the caller's transaction; a database failure is shown
// (M3025 with the claim calculation caption and the table) and gives false at once.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/StatementWriter.h"

class TClaimRunContext;
class TFuncParam;
class TMasterInfo;

namespace db {
class Query;
}

struct TSeikyuMeisaiWriteContext {
    const THokenInfo& hoken;
    const TMasterInfo& master;  // unused here; kept with the builders' context
    // Whether system 110 (sequence 1) is in use: rental lines then keep their own day count.
    bool systemUse110 = false;
    // How the recipient and usage rows are put: Insert when the caller knows the claim has
    // none (it removed them, or the run cleared the month's rows before).
    TRowWrite recipientRows = TRowWrite::Replace;
    // Where the recipient and usage rows' values are kept for the save after the
    // recalculation; none: not kept.
    TRecipientRowsWritten* written = nullptr;
    // Where the payer rows are put together instead of inserted (see claims::PayerRows), for
    // a statement of which fWritesOnlyPayerRows holds; none: inserted.
    claims::StatementPayerRows* keptPayers = nullptr;
};

// The write context of a claim's statement: system 110 as the run read the systems in use, or
// from the host context's system table without a run (run may be nullptr), so that the rental
// lines built with their own day counts keep them; the other fields as their defaults.
TSeikyuMeisaiWriteContext fClaimWriteContext(const THokenInfo& hoken, const TMasterInfo& master, TClaimRunContext* run,
                                             TFuncParam& context, db::Query& query);

// Whether the statement's write puts nothing but its recipient, usage and payer rows (基本情報,
// 明細情報, 集計情報): the main tables, no meal, special-resident, special-medical or
// emergency rows.
bool fWritesOnlyPayerRows(const TClaimKey& claim, const THknRepKyotaku& statement, bool shortStay);

// The payer's rows: 基本情報 with the claim kind "0" (one payer), 明細情報 (one line) and
// 集計情報 (one service-kind total), on the main table or the short-stay twin.
bool fInsKihonInfoB(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                    const THknRepKohiBetu& payer, bool shortStay);
bool fInsMeisaiInfoB(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                     const THknRepKohiBetuMeisai& line, bool shortStay);
bool fInsSyukeiInfoB(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                     const THknRepKyotaku& statement, const THknRepKohiBetuSyukei& total, bool shortStay);

// Writes the statement: the recipient and usage rows, then per payer (in the statement's
// order, sequence 1, 2, ...) its payer row, lines and totals, and by form its meal rows,
// special-resident items, the detail lines of its first special-medical record and its first
// emergency record with that record's remarks. The rental lines' day counts are filled in
// the statement record as they are written. With keptPayers the payer rows go there instead.
bool fWriteSeikyuMeisai(const TSeikyuMeisaiWriteContext& context, db::Query& query, const TClaimKey& claim,
                        THknRepKyotaku& statement, bool shortStay);
