#pragma once

// The office-level records of the electronic claim file: the invoice lines (7111, 7113) and
// the invoice annex lines (7121) that open an office's claim file, the benefit-management
// slip summary (8211) and slip lines (8221, 8222) of a care-plan office's benefit-slip file,
// and the care-plan fee lines (8121 to 8125, 8171). Each writer selects the rows the claim
// data engine stored, writes them as bare lines through the sink (by its run mode) and logs
// what it finds through the sink's logger. A failed read shows M3006 with the table and
// gives false; nothing of the failed selection is written.

#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/claimfile/RecordSink.h"

#include <QString>

namespace db {
class Query;
}

namespace claimfile {

// The office and months an office-level writer works for.
struct TOfficeRecordKey {
    int SkNengetsu = 0;  // claim month yyyymm
    int TeikyoYM = 0;    // service month yyyymm
    int JigyosyoCD = 0;
    QString JigyosyoNo;  // the office's exchange number
};

// The invoice lines of RECEIPT.介護給付費請求書情報 of the office's 制度区分 ("2": the
// comprehensive community support programme, 7113 with 12 fields; otherwise 7111 with 18),
// one per row with services. False when the table could not be read, and when it holds no
// row for the office and months (an error message naming the months and the office name
// and how to have the invoice made is shown).
bool fMakeSeikyusyoCsv(db::Query& query, const TRecordSink& sink, const TOfficeRecordKey& key, const QString& seidoKbn,
                       const QString& officeName);

// The invoice annex lines (7121) of RECEIPT.介護給付費請求書別紙, one per row by service kind;
// the last row's 事業所区分コード (0 when none) goes to lastJigyosyoKbn. False only when the
// table could not be read.
bool fMakeSeikyusyoBessiCsv(db::Query& query, const TRecordSink& sink, const TOfficeRecordKey& key, int& lastJigyosyoKbn);

// The slip summary lines (8211) of RECEIPT.給付管理票総括票 of the claim month and office.
bool fMakeKyufuSoukatuCsv(db::Query& query, const TRecordSink& sink, int skNengetsu, int jigyosyoCD);

// One recipient's slip of a kind (1 home services, form 10; 2 short stay, form 11; 3 form 12).
struct TSlipRequest {
    TOfficeRecordKey Office;
    QString RiyosyaKey;    // ＩＤ番号 as its 15-character key
    QString HiHokensyaNo;
    int SichosonCD = 0;
    int SlipKind = 1;
    int Today = 1;         // day of the month the file is made, for a 作成年月日 without its day
};
// The slip lines (8221 before April 2006 with 24 fields, 8222 from then with 27) of the
// recipient's RECEIPT.給付管理票情報 rows of the kind, each slip's detail rows numbered from
// 01 and its total row 99, with the checks of the recipient, the service offices, the
// benefit limit and the plan. The recipient query reads the recipient's row, the office
// query the service offices' rows. False only when a read failed.
bool fMakeKyufuKanriCsv(db::Query& query, db::Query& recipientQuery, db::Query& officeQuery, const TRecordSink& sink,
                        const TSlipRequest& request, TClaimFileMaster& master);

// One care-plan recipient's fee claim.
struct TCarePlanRequest {
    TOfficeRecordKey Office;
    int JigyosyoKbn = 0;   // 事業所区分ＣＤ of the office master
    QString RiyosyaKey;
    QString HiHokensyaNo;
    int SichosonCD = 0;
    int UnitPrice = 0;     // 点数単価 of the office's RECEIPT.事業所情報 row (the earlier lines)
    int YosikiCD = 6;      // 6, 72 or 73
};
// The care-plan fee lines of the service months from April 2009 (8124, 8125 for form 72,
// 8171 for form 73): one per plan line of RECEIPT.居宅SVC計画費情報明細, numbered 01, 02 ... and the
// last 99 (a single line is 99), which alone carries the points and the amount; priced by the office's unit
// numerator, with the recipient's checks and, for a claim of the month before the claim
// month, the benefit-management slip check. False only when a read failed.
bool fMakeKyotakuKeikakuCsv(db::Query& query, db::Query& recipientQuery, const TRecordSink& sink,
                            const TCarePlanRequest& request);
// The lines of the earlier months (8121, 8122, 8123; 8124 and 8125 for a later month): one
// per RECEIPT.居宅SVC計画費情報 row with its service code, points and amount, priced by the
// unit price.
bool fMakeKyotakuKeikakuCsvOld(db::Query& query, db::Query& recipientQuery, const TRecordSink& sink,
                               const TCarePlanRequest& request);

// The first 単価分子 of the office's facility settings and the resource's unit prices valid in
// the service month; 0 when none. A failed read reaches the caller.
qint64 loadUnitNumerator(db::Query& query, int jigyosyoCD, int teikyoYM, int sigenCD);

// The exchange record identifier of a care-plan fee line of the form and service month; the
// earlier lines have no 8171.
QString carePlanRecordID(int yosikiCD, int teikyoYM, bool earlier = false);

} // namespace claimfile
