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
// facilities (7, 8, 9) and the benefit-management slips (forms 10, 11, 12). Care-plan fee
// claims are not made here.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/HokenInfo.h"

#include <QString>
#include <QStringList>

class TFuncParam;
class TMasterInfo;
class TSeikyuDataCheck;

namespace db {
class Query;
}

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

    // Makes the claim of the keys: the institution of the form at the office, the certificate
    // period of the month, the recipient's insurance situation, then the statement. False
    // when the recipient has no certificate in the month, when no institution of the office
    // claims on the form, for a form not made here, and at the first failing step.
    bool MakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3);
    // Deletes the claim's statement rows and builds, writes, recalculates and saves it anew.
    bool MakeMeisai(db::Query& query, db::Query& query2, db::Query& query3);
    // Deletes every row of the claim: recipient row, statement tables, header and error log.
    bool DeleteSeikyu(db::Query& query);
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
    bool makeMeisai(db::Query& query, db::Query& query2, db::Query& query3, rtl::TDateTime monthListsOf);
    bool deleteSeikyu(db::Query& query);
    bool reMakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3, int seikyuKbn);
    bool updSeikyuJyokyo(db::Query& query, int status);
    bool deleteStatementRows(db::Query& query, bool withMeals);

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
};
