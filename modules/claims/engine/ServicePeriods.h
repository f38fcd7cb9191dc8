#pragma once

// What a claim reads of a recipient before its statement is built: the service periods at
// institutions (BASIC.利用履歴), the planned units of an office and social resource for a
// month (BASIC.計画単位数), and the care-insurance certificates valid in the month with the
// part of the month each one covers. Every statement runs on the caller's query inside the
// caller's transaction.

#include "modules/claims/engine/OfficeReportRecords.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>
#include <vector>

struct TClaimRunContext;

namespace db {
class Query;
}

// One service period of a recipient at an institution.
struct TZRRiyosyaKikan {
    QString RiyosyaID;           // ＩＤ番号 as stored
    rtl::TDateTime From = 0;     // 開始年月日
    rtl::TDateTime To = 0;       // 終了年月日; 0 when open
    int KikanCD = 0;             // サービス機関ＣＤ
};

// The service periods of one recipient (or of everybody) overlapping a month.
class TZRRiyosyaKikanListView {
public:
    // Loads the periods; an empty recipient ID takes every recipient, a month of 0 every
    // period. Database errors reach the caller.
    void LoadFromDB(db::Query& query, const QString& riyosyaID, int yyyymm);
    // The same for one recipient and month from the run's stays of the month (see
    // fRunUsageStays); without a run as above.
    void LoadFromDB(db::Query& query, const QString& riyosyaID, int yyyymm, TClaimRunContext* run);

    std::vector<TZRRiyosyaKikan> RiyosyaKikanList;
};

// True when the view holds a period of the institution and recipient overlapping the month of
// the date.
bool fChkRiyoKikan(const TZRRiyosyaKikanListView& view, int kikanCD, const QString& riyosyaID,
                   rtl::TDateTime date);

// The planned units (計画単位数) of one recipient at an office and social resource for a
// month. Database errors reach the caller.
class TZBKeikakuTen {
public:
    int JigyosyoCD = 0;
    int SigenCD = 0;
    QString RiyosyaID;
    int TeikyoYM = 0;                 // yyyymm
    std::optional<int> KeikakuTen;    // empty: no planned units

    // Reads the key's row; without a row the planned units keep their value. True.
    bool LoadFromDB(db::Query& query);
    // Replaces the key's row; empty planned units only remove it.
    bool SaveToDB(db::Query& query);
    bool DeleteDB(db::Query& query);
};

// Appends the certificates that cover part of the month (yyyymm) of the recipient, newest
// first, each with the part of the month it covers (YukoStart to YukoEnd). True when an entry
// was added, false when the month has no certificate; a database error reaches the caller
// (db::EngineError), never as a month without a certificate. A run (see ClaimRunContext.h)
// reads each recipient's month once.
bool fGetHokensyoList(db::Query& query, int yyyymm, const QString& riyosyaID,
                      std::vector<TListRiyoSya>& list, TClaimRunContext* run = nullptr);

// The period of the first entry of that municipality and insured number; false and both
// dates -1 when there is none.
bool fFindHokensyoKikan(const std::vector<TListRiyoSya>& list, int sichosonCD, const QString& hihokenNo,
                        rtl::TDateTime& from, rtl::TDateTime& to);
