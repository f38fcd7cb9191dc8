#pragma once

// Writing one claim statement (THknRepKyotaku) into the claim tables: one small writer per
// table operation, and fSaveMeisai, which deletes the statement's old rows and inserts the
// new ones in the order of its form and service month and then runs the claim data check.
//
// Every writer returns true when it wrote. It runs on the caller's query inside the caller's
// transaction and never commits or rolls back; a database failure is shown (M3025 with the
// caption of the claim calculation, "ORA-" and the five-digit code, and the table) and gives
// false, and the caller rolls back. The insured number and the municipality of every row are
// those of the insurance selection. With shortStay set, a table that has a short-stay twin
// (短＿...) is written in the twin, with the twin's column set; meals, special-medical detail
// lines, special-resident costs and reductions have no twin.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ReportRecords.h"

#include <QString>

#include <optional>

class TMasterInfo;
class TSeikyuDataCheck;
struct TClaimRunContext;

namespace db {
class Query;
}

// How the recipient and usage writers put their row: Replace deletes the claim's old row and
// inserts the new one; Insert is for a claim known to have no such row; Update gives the new
// values to the row the claim has (written before in the same transaction); Keep stores
// nothing and only keeps the values (TRecipientRowsWritten), for a claim that has no such row
// and inserts it later.
enum class TRowWrite { Replace, Insert, Update, Keep };

// The values (keys left out) a claim's recipient and usage rows (利用者情報, 利用状況) were
// last put with in the transaction: a writer given them keeps them up to date, and leaves
// out an update that would set the values the row already holds.
struct TRecipientRowsWritten {
    std::optional<claims::ClaimRow> Recipient;
    std::optional<claims::ClaimRow> Usage;
};

// What the writers read besides the statement: the insurance selection, and the care master
// whose services decide the unit values left off service lines.
struct TMeisaiWriteContext {
    const THokenInfo& hoken;
    const TMasterInfo& master;
    // How fSaveMeisai puts the recipient and usage rows: Update when the statement was just
    // written (fWriteSeikyuMeisai) and read back in the same transaction.
    TRowWrite recipientRows = TRowWrite::Replace;
    // The caller knows the statement has no reduction rows (社福利用者負担軽減) yet: fSaveMeisai
    // does not delete them before it writes its own.
    bool noReductionRows = false;
    // The recipient and usage rows as the statement's first write put them (see
    // TRecipientRowsWritten); none: every row is put.
    TRecipientRowsWritten* written = nullptr;
    // The claim's header was written in the transaction already stamped with the day (see
    // TRiyosyaSkInfo::fSaveRiyosyaSeikyuInfo): the save leaves its 更新日付 as it is.
    bool headerStamped = false;
    // The statement is fresh in the transaction and its first write kept its payer rows in
    // memory (TSeikyuMeisaiWriteContext::keptPayers): the tables hold none of its payer
    // rows, and the save deletes none before it writes them.
    bool payerRowsUnstored = false;
};

// The claim data check that ends fSaveMeisai and the slip writers, with the query its error
// log is written on, and the run the claim is made in: its office rows (事業所情報) are
// written once for the run (none: written for this claim).
struct TMeisaiCheckRun {
    TSeikyuDataCheck& check;
    db::Query& logQuery;
    TClaimRunContext* run = nullptr;
};

// ---- Deleting writers: the claim's rows of one table (by the full statement key)
bool fDelKihonInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay);
bool fDelMeisaiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay);
bool fDelSyukeiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay);
bool fDelTekiyoInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay);
bool fDelKinkyuInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay);
bool fDelTokuteiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay);
bool fDelSyokujiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim);
bool fDelTokuteiMeisai(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim);
bool fDelTokuteiNyusyo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim);
bool fDelSyafukuKeigen(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim);

// ---- Writers of one statement row
// 利用者情報 from the statement's recipient part. written: the values the row was last put
// with in the transaction (see TRecipientRowsWritten), or none.
bool fSaveRiyosyaInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim,
                      const THknRepRiyosyaInfo& riyosya, bool shortStay, TRowWrite how = TRowWrite::Replace,
                      std::optional<claims::ClaimRow>* written = nullptr);
// 利用状況 from the statement's dates, days and codes (its era dates turned into dates).
bool fSaveRiyoJyokyo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim,
                     const THknRepKyotaku& statement, bool shortStay, TRowWrite how = TRowWrite::Replace,
                     std::optional<claims::ClaimRow>* written = nullptr);
// 基本情報: one payer (tekiyoJun is its 1-based position).
bool fInsKihonInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                   const THknRepKohiBetu& payer, bool shortStay);
// 明細情報: one service line; printOrder 0 when the caller does not ask for print order. The
// unit value of some lines is cleared first, in the line record too (see the source).
bool fInsMeisaiInfo(db::Query& query, const TMeisaiWriteContext& context, const TClaimKey& claim, int tekiyoJun,
                    THknRepKohiBetuMeisai& line, int printOrder, bool shortStay);
// 集計情報: one totals row. yosikiOrPseudo (the form, or a pseudo-form of SummaryPseudoForm)
// chooses the service type of forms other than 1, 22 and 23; the row keeps the real form.
bool fInsSyukeiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int yosikiOrPseudo,
                    int tekiyoJun, const QString& keikakuNissu, const QString& jitNissu, const QString& dayMap,
                    const THknRepKohiBetuSyukei& syukei, bool shortStay);
bool fInsSyokujiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                     const THknRepSyokuji& syokuji);
// 摘要情報: one remarks line of kind "1" (emergency) or "2" (special medical, with its detail
// line at the same position, or none).
bool fInsTekiyoInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const QString& tekiyoKbn,
                    int tekiyoJun, int junjiNo, int tekiyoNo, const QString& tekiyo, const TTokuteiMeisai* detail,
                    bool shortStay);
bool fInsKinkyuInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun, int junjiNo,
                    const THknRepKinkyuRyoyo& kinkyu, bool shortStay);
bool fInsTokuteiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun, int junjiNo,
                     const THknRepTokuteiSinryo& tokutei, bool shortStay);
// 特定診療費明細情報: one detail line; the row numbered 99 carries the record's totals.
bool fInsTokuteiMeisai(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                       int junjiNo, const THknRepTokuteiSinryo& tokutei, const TTokuteiMeisai& line);
// 特定入所介護SVC費等: one item; the row numbered 99 carries the record's totals.
bool fInsTokuteiNyusyo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                       int junjiNo, const THknRepTokuteiNyusyosya& nyusyo, const THknRepTokuteiNyusyosyaMeisai& item);
// 社福利用者負担軽減: one row per reduction item of the statement.
bool fInsSyafukuKeigen(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim,
                       const THknRepKyotaku& statement);
// Stamps today's date into 更新日付 of the claim header (M3008 on a failure).
bool fUpdKosinHzk(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay);
// Sets 代理受領区分 of the short-stay twin's claim header from the payer.
bool fUpdDairiKbn(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const THknRepKohiBetu& payer);

// ---- Helpers of the order
// Whether the unit value of a line of the service code depends on the calculation unit of
// its care service in the month (left off when that unit is "03").
bool IsSanteiTaniService(const QString& serviceCode);
// The 1-based number of the item at index i of n rows: 99 for the last.
int junjiNumber(std::size_t index, std::size_t count);
// The form a summary row of forms other than 1, 22, 23 is typed by: the form, or a
// pseudo-form from the service type of the payer's first line.
int SummaryPseudoForm(int yosikiCD, int teikyoYM, const QString& firstLineServiceType);
// The service type of a summary row of the form or pseudo-form; empty for any other form.
QString SummaryServiceType(int yosikiOrPseudo);
// The payer's derived items that the statement writer stores before the payer is written.
void FillDerivedPayerItems(int yosikiCD, int teikyoYM, THknRepKohiBetu& payer);

// Writes the whole statement (see the source for the order) with query1; query2 and query3
// go to the claim data check, whose result is the result. printOrder numbers the service
// lines 1, 2, ... per payer (0 otherwise). The payers' derived items are stored into the
// statement. Stops at the first false; what was written stays until the caller rolls back.
bool fSaveMeisai(const TMeisaiWriteContext& context, const TMeisaiCheckRun& checkRun, db::Query& query1,
                 db::Query& query2, db::Query& query3, const TClaimKey& claim, THknRepKyotaku& statement,
                 bool printOrder, bool shortStay);
