#pragma once

// Loading one stored claim statement back into its report-data records (THknRepKyotaku), one
// loader per statement form, for the forms to print, the statement editor to show and the
// claim checks to run on what was stored.
//
// Every loader reads the statement of one recipient, office, claim month, service month and
// form code. The insured number and the municipality code given to it are replaced by those
// of the insurance selection: the statement of the selected insurance is the one loaded. With
// the short-stay flag set the short-stay twins of the claim tables are read (the masters, the
// special-treatment details, meals, special-resident costs, reductions and benefit slips have
// no twin). A step that finds no row leaves its fields as they were.
//
// Result: true when every step ran; false when a database failure stopped the loading (shown
// as M3025 with the step's table). What was filled before the failure stays in the record; a
// payer whose reading failed is not added.

#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ReportRecords.h"

#include <QString>

class TMasterInfo;
struct TClaimRunContext;

namespace db {
class Query;
}

// What the loaders read besides the database: the insurance selection and the care master
// whose services decide which stored lines are kept.
struct TMeisaiLoadContext {
    const THokenInfo& hoken;
    const TMasterInfo& master;
    // The run the statement is loaded in, which reads each municipality's insurer number
    // once; null: read for this load.
    TClaimRunContext* run = nullptr;
    // The caller knows the statement has no reduction rows (社福利用者負担軽減), as one it has
    // just written without them: they are not read, and the statement has none.
    bool noReductionRows = false;
    // Lines whose service the master cache does not know are left out, as the creation run
    // reads back the statement it has just built from the masters; otherwise (the editor, a
    // copy) such a line is loaded as stored and marked StoredOnly, so that a save writes it
    // back.
    bool skipUnknownLines = false;
    // The statement's payer rows as its first write put them together instead of inserting
    // them (a statement made fresh in the transaction that wrote nothing of its payers but
    // these rows, fWritesOnlyPayerRows): its payers, lines and totals are read from them, and
    // it has no rows in the tables of the other payer parts.
    const claims::StatementPayerRows* keptPayers = nullptr;
    // With keptPayers: the values (keys left out) the statement's first write put its
    // recipient and usage rows with (TRecipientRowsWritten), read instead of the rows; none:
    // the rows are read.
    const claims::ClaimRow* keptRecipient = nullptr;
    const claims::ClaimRow* keptUsage = nullptr;
};

// The statement the caller asks for. The insured number and municipality are overridden by
// the selection; `unused` is accepted for the callers that pass it and never read.
struct TMeisaiLoadKey {
    int YosikiCD = 0;
    QString RiyosyaID;
    int JigyosyoCD = 0;
    int SkNengetsu = 0;   // claim month, yyyymm
    int TeikyoYM = 0;     // service month, yyyymm
    int Unused = 0;
    QString HiHokensyaNo;
    int SichosonCD = 0;
    int TankiFlag = 0;    // nonzero: the short-stay tables
};

// 様式第二: visit, day and other home services (forms 1, 22, 23).
bool fLoadMeisaiYosiki2(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement);
// 様式第三: short-stay daily-life care (forms 2, 32, 65, 66, 67).
bool fLoadMeisaiYosiki3(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement);
// 様式第四: short-stay medical care in a health facility (forms 3, 42, 43, 44).
bool fLoadMeisaiYosiki4(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement);
// 様式第五: short-stay medical care in a hospital or clinic (forms 4, 52).
bool fLoadMeisaiYosiki5(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement);
// 様式第六: group living and specified facilities (forms 5, 62, 63, 64).
bool fLoadMeisaiYosiki6(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement);
// 様式第八: welfare facility; form code 7 whatever the key says.
bool fLoadMeisaiYosiki8(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement);
// 様式第九: health facility (form 8).
bool fLoadMeisaiYosiki9(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement);
// 様式第十: medical-care facility; form code 9 whatever the key says.
bool fLoadMeisaiYosiki10(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                         db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement);

// Each of these three readers shows a database failure (M3025) and answers false; a read that
// finds no row answers true.
// The payer's special-resident costs from 特定入所介護SVC費等; with no row the part stays as
// it was.
bool fLoadTokuteiNyusyosya(db::Query& query, int yosikiCD, int snen, int serviceYM, int jigyosyoCD,
                           int sichosonCD, int tekiyoJun, const QString& riyosyaID, const QString& hhknsBng,
                           THknRepKohiBetu& payer);
// The statement's social-welfare reductions from 社福利用者負担軽減 (the list is emptied first),
// named by the naming of the service month.
bool fLoadSyafukuKeigen(db::Query& query, int yosikiCD, int snen, int serviceYM, int jigyosyoCD, int sichosonCD,
                        const QString& riyosyaID, const QString& hhknsBng, THknRepKyotaku& statement);
// The short-stay day texts (kind 2) and the unused visit units (kind 1) of the recipient's
// benefit-management slip.
bool fLoadTanKyufuKanri(db::Query& query, const QString& riyosyaID, int jigyosyoCD, int snen, int serviceYM,
                        const QString& hhknsBng, int sichosonCD, THknRepRiyosyaInfo& riyosya);
