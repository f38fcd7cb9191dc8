#pragma once

// The one object through which a claim of one recipient, service month, office and form is
// made, re-made and deleted: it holds the claim's keys, finds the service institution the
// claim is made for, takes the certificate period into the insurance selection, and runs the
// statement builder, the writers, the recalculation and the claim data check in a fixed order.
//
// It never starts, commits or rolls back a transaction: every operation runs on the caller's
// queries inside the caller's transaction and returns false at the first failure, leaving
// what it wrote for the caller's rollback. The insurance selection (THokenInfo) is shared with
// the writers: only one operation may run at a time.
//
// Made here: the statements of visit, day and short-stay services (forms 1, 22, 23, 2, 32,
// 65, 66, 67, and the short stays of health and medical facilities 3, 42, 43, 44, 4, 52), of
// group living and specified facilities (5, 62, 63, 64), of welfare, health and medical-care
// facilities (7, 8, 9), the benefit-management slips (forms 10, 11, 12) and the care-plan fee
// claims (forms 6, 72, 73); a copy carries statements of every statement form and care-plan
// fees.
//
// A confirmed claim (its header's confirmation date set) is never made, re-made or copied
// over: the operation shows M3902 and gives false with the claim's rows untouched.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/HokenInfo.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

class TFuncParam;
struct TClaimRunContext;
class TKyotakuKikkInfo;
class TMasterInfo;
class TRiyosyaErrLog;
class TRiyosyaInfo;
class TSRiyosyaInfo;
class TSeikyuDataCheck;

namespace db {
class Query;
}

namespace carecalc {
class RecipientMonthBatch;
}

namespace claimtables {
class TStoredClaim;
}

// The header of a claim as the claim screens ask for it before they add or copy one.
struct TSeikyuJyokyo {
    bool Exists = false;     // the claim has a header
    bool Kakutei = false;    // its confirmation date is set
    int SeikyuKbn = 1;       // 請求区分; 1 without a header
    int SeikyuJyokyo = 1;    // 請求状況; 1 without a header
    int ErrUm = 1;           // エラー有無; 1 without a header
};

class TKaigoSeikyu {
public:
    // The master cache (narrowed to the month by the operations), the insurance selection the
    // writers read, the host context, the claim data check (with the query its log is written
    // on), and the claim month and office of every claim made through the object.
    TKaigoSeikyu(TMasterInfo& master, THokenInfo& hoken, TFuncParam& context, TSeikyuDataCheck& check,
                 db::Query& logQuery, int claimMonth, int office);

    // The keys of the next operation; an institution of -1 is resolved by the operations.
    void SetSeikyuKey(int serviceMonth, const QString& riyosyaID, int institution, int yosikiCD,
                      const QString& hihokenNo, int sichosonCD, bool shortStay);
    // The month's recipients as the run making their claims read them ahead: a claim whose
    // recipient they hold (for the month's first day) takes the recipient from them, without a
    // statement; any other recipient is read on its own, as without them (nullptr, the
    // default). The rows stay the caller's and must outlive their use here.
    void SetRecipientRows(const carecalc::RecipientMonthBatch* rows) { m_recipientRows = rows; }
    // The run the claims are made in (see ClaimRunContext.h): the masters read and the office
    // rows written once for the whole run; nullptr (the default): for this claim. The context
    // stays the caller's and must outlive its use here.
    void SetRunContext(TClaimRunContext* run) { m_run = run; }
    // For the next MakeSeikyu only: the caller vouches that the tables hold no row of the
    // claim but the header it has just written without a confirmation (a run that removed
    // the unconfirmed rows of the office, months and form and makes each claim once). The make
    // then neither reads that header for a confirmation nor deletes recipient, statement,
    // care-plan fee, slip or slip recipient rows that are not there; a statement's save leaves
    // the header's stamp as it is, so the header of a statement form must have been written
    // stamped with the day (fSaveRiyosyaSeikyuInfo's stampedDay).
    void SetFreshClaim(bool fresh) { m_fresh = fresh; }

    // Makes the claim of the keys: the institution of the form at the office, the certificate
    // period of the month, the recipient's insurance situation, then the statement. False
    // when the recipient has no certificate in the month, when no institution of the office
    // claims on the form, for a form not made here, and at the first failing step.
    bool MakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3);
    // Deletes the claim's statement rows and builds, writes, recalculates and saves it anew.
    bool MakeMeisai(db::Query& query, db::Query& query2, db::Query& query3);
    // Deletes every row of the claim: recipient row, statement tables, header and error log.
    // A visit/day slip of form 12 is deleted with the check of the month's care-plan fee claim
    // run again (form 6 for resource 600, 73 for 2600, 72 otherwise), which the second and
    // third queries serve.
    bool DeleteSeikyu(db::Query& query, db::Query& query2, db::Query& query3);
    // Makes the claim anew without lines: its rows deleted, the office and recipient rows
    // written, a statement of the insurance payer alone, and a header of the claim kind;
    // then the claim data check.
    bool ReMakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3, int seikyuKbn);
    // Sets the claim status (請求状況) of the header, the confirmation left unset.
    bool UpdSeikyuJyokyo(db::Query& query, int status);
    // The distinct errors logged for the claim, one line each.
    bool ErrCheck(db::Query& query, QStringList& errors);
    // Finishes the office's month: its invoice rebuilt from the confirmed claims; for the slip
    // forms its slip summary.
    bool KakuteiSeikyu(db::Query& query);

    // Copies the recipient's claim of the keys' form and office from the source months into
    // the destination months (the object's claim month is not used): the institution (for
    // facility forms only from the usage history), the office row of the source service
    // month, the stored recipient row with its certification taken from the destination
    // month, then the statement (read back and saved anew), the care-plan fee (calculated
    // for the destination, its stored values copied over) or the benefit-management slip
    // (read back and saved anew with the care level and limit period of the destination
    // month: claim kind 3 makes it a new slip, kind 4 a correction claimed as kind 3), a
    // header of the claim kind and the claim data check. False without a certificate in the
    // destination month, without an institution, when the destination claim is confirmed,
    // when the source slip cannot be read, and when the source has no recipient row (M3902
    // "利用者情報がないため、複写処理は行えません。").
    bool SeikyuCopy(db::Query& query, db::Query& query2, db::Query& query3, int srcClaimMonth, int srcServiceMonth,
                    int dstClaimMonth, int dstServiceMonth, int seikyuKbn);
    // The header of the keys' claim; with option 1 the claim of the service month before the
    // claim month. False only when the read failed (after its message).
    bool GetSeikyuJyokyo(db::Query& query, int option, TSeikyuJyokyo& jyokyo);
    // The recipient's days away (外泊日数) at the keys' institution in the overlap of the two
    // periods; 0 unless the office takes its facility details from the schedules. False
    // after showing a failed read.
    bool GetGaihakuNissu(db::Query& query, rtl::TDateTime from, rtl::TDateTime to, rtl::TDateTime periodStart,
                         rtl::TDateTime periodEnd, int& days);
    // The recipients (in key form, ascending) of the office's claims of the claim month that
    // are confirmed, not skipped by the insurer (請求状況 other than 2) and carry errors.
    bool GetErrRiyosyaList(db::Query& query, QStringList& riyosyaIDs);
    // The data-error checklist of the object's office and claim month (the error log's lines
    // of TRiyosyaErrLog::WriteList) for the form yosikiCD, -1 for every form; the keys' twin
    // flag chooses the twin tables. False after showing a failed read.
    bool WriteErrList(db::Query& query, int yosikiCD, QStringList& lines);
    // The fixed message of an error code of the log; empty for an unknown code.
    static QString GetErrText(int errorCode);
    // The office number and address (住所１ followed by 住所２) of the keys' office in the
    // service month; false when the office cannot be loaded.
    bool ReadSeikyuInfo(db::Query& query, QString& jigyosyoNo, QString& address);

    // The first institution of the office whose resource claims on the form in the month.
    bool FindKikanByYosiki(db::Query& query, int& institution) const;
    // The institution of the office and resource that the recipient's usage history names for
    // the month (the earliest stay); false when none. A database error reaches the caller (the
    // operations show it and give false).
    bool FindKikanByRireki(db::Query& query, int sigenCD, int& institution) const;

    int Institution() const { return m_institution; }
    int SocialResource() const { return m_sigenCD; }
    TClaimKey ClaimKey() const;

private:
    bool makeSeikyu(db::Query& query, db::Query& query2, db::Query& query3);
    // monthListsOf: the date the master's month lists were last read for (-1: unknown).
    // fresh: the claim has no statement rows yet (SetFreshClaim). stored: what the claim held
    // when the make began (nullptr: unknown, every table's rows are deleted).
    bool makeMeisai(db::Query& query, db::Query& query2, db::Query& query3, rtl::TDateTime monthListsOf,
                    bool fresh = false, const claimtables::TStoredClaim* stored = nullptr);
    bool deleteSeikyu(db::Query& query, db::Query& query2, db::Query& query3);
    bool reMakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3, int seikyuKbn);
    bool updSeikyuJyokyo(db::Query& query, int status);
    // stored: as for makeMeisai.
    bool deleteStatementRows(db::Query& query, bool withMeals, const claimtables::TStoredClaim* stored = nullptr);
    // The steps of the care-plan fee claims (forms 6, 72, 73) and of the copy.
    // fresh: the claim has no fee rows yet (SetFreshClaim).
    bool makeKeikakuhi(db::Query& query, db::Query& query2, db::Query& query3, bool fresh = false);
    bool calcKeikakuhi(db::Query& query, db::Query& query2, const TClaimKey& claim, TSRiyosyaInfo& recipient,
                       TKyotakuKikkInfo& fee);
    // The care level of the recipient's benefit slip of the month: the certification in force
    // in the month with the level of form 10 applied; 0 without a certification. False after
    // a failed read (shown).
    bool slipCareLevel(db::Query& query, int serviceMonth, int& level) const;
    bool saveKeikakuhi(db::Query& query, const TClaimKey& claim, const QString& riyosyaID, TKyotakuKikkInfo& fee,
                       TRiyosyaErrLog& log, bool deleteFirst = true);
    bool deleteKeikakuhi(db::Query& query);
    bool reMakeKeikakuhi(db::Query& query, db::Query& query2, TSRiyosyaInfo& recipient);
    bool resolveCopyInstitution(db::Query& query);
    // seikyuKbn: the claim kind of the copy, which a corrected slip (4) turns into a re-claim (3).
    bool copyContent(db::Query& query, db::Query& query2, db::Query& query3, const TClaimKey& source,
                     const TClaimKey& target, const TRiyosyaInfo& fresh, TSRiyosyaInfo& recipient, int& seikyuKbn);
    bool copyKyufuKanri(db::Query& query, db::Query& query2, db::Query& query3, const TClaimKey& source,
                        const TClaimKey& target, const TRiyosyaInfo& recipient, int& seikyuKbn);
    // True, after its message, when the claim's header is confirmed (M3902) or cannot be
    // read; false otherwise.
    bool refusedAsConfirmed(db::Query& query, const TClaimKey& claim);
    // The message (M3902) that the claim is confirmed and is not written.
    void showConfirmed(const TClaimKey& claim) const;

    TMasterInfo& m_master;
    THokenInfo& m_hoken;
    TFuncParam& m_context;
    TSeikyuDataCheck& m_check;
    db::Query& m_logQuery;
    const int m_claimMonth;
    const int m_office;
    int m_serviceMonth = 0;
    QString m_riyosyaID;
    int m_institution = -1;
    int m_sigenCD = -1;
    int m_yosikiCD = 0;
    bool m_shortStay = false;
    const carecalc::RecipientMonthBatch* m_recipientRows = nullptr;
    TClaimRunContext* m_run = nullptr;
    bool m_fresh = false;
};
