#pragma once

// The record writers of a statement's further record kinds. Each reads one source of the
// statement, appends its records to the claim file and checks the values it writes; the
// shared conventions (result, run mode, record head, failed reads) are those of
// StatementRecord.h.

#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/claimfile/NoteRules.h"
#include "modules/claims/claimfile/StatementRecord.h"

#include <array>

namespace claimfile {

// Kind "10", one record per service kind of RECEIPT.集計情報 (the sum view for "8171"), with
// the day, plan and amount checks; with a slip query, the benefit-management slip of the
// service kinds 73, 75 and 77 of an office that plans them itself (04004 when missing).
int fMakeSyukeiJohoCsv(const TRecordWriterArgs& args, db::Query* slipQuery, TClaimFileMaster& master);
// The record ids whose totals' days are checked.
bool fIsSyukeiCheckRecordID(const QString& recordID);

// Kind "11", one record per sequence number of RECEIPT.特定入所介護SVC費等 with the total line
// 99 checked against the sums of all lines. -1 when the source could not be read, otherwise 0.
int fMakeTokuteiNyusyoCsv(const TRecordWriterArgs& args);

// Kind "12", one record per service kind of RECEIPT.社福利用者負担軽減 that has a value; 1 with
// no record when the recipient has no reduction rate.
int fMakeSyafukuKeigenCsv(const TRecordWriterArgs& args);

// Kind "16": the DPC code (item "01", not for "7157" and "7158") and the state code (item
// "02", when there is one) of the statement's RECEIPT.利用状況 row.
int fMakeKihonTekiyoCsv(const TRecordWriterArgs& args);

// Kinds "03" and "13" ("7195"): one record per row of RECEIPT.緊急時施設療養情報 with amounts,
// with up to twenty notes; the flags of the service lines ask for the restatement of
// designated-disease care and emergency treatment management.
int fMakeKinkyuJohoCsv(const TRecordWriterArgs& args, const TNoteFlags& flags);

// Kind "04" of the first layout (RECEIPT.特定診療費情報, one record per sequence number with a
// block of each payer and twenty notes) and of the second (RECEIPT.特定診療費明細情報).
int fMakeTokuteiSinryoCsv(const TRecordWriterArgs& args);
int fMakeTokuteiSinryoMeisaiCsv(const TRecordWriterArgs& args);

// Kind "05", at most one record of RECEIPT.食事費用情報, checked against the statement's days
// of stay and payer numbers (from its basic record). Its head lookups never use the twins.
int fMakeSyokujiHiyoCsv(const TRecordWriterArgs& args, int dayLimit, const std::array<QString, 3>& payerNumbers);
// 公費本人負担額超 of the statement's totals row of the form's facility service kind and the
// payer order; 0 when none. A failed read reaches the caller.
qint64 fGetKohiHonninFutanChoka(db::Query& query, const TStatementKey& key, int tekiyoJun);

} // namespace claimfile
