#pragma once

// The care-plan fee claim (居宅介護支援費) of one recipient and month: one header row of
// RECEIPT.居宅SVC計画費情報 with its detail rows in RECEIPT.居宅SVC計画費情報明細, loaded,
// checked, deleted and saved here. The rows are keyed by the claim month, service month,
// office and recipient (bound in its 15-character key form) with the insured number and the
// municipality of the insurance selection, never of an argument.
//
// Every statement runs on the caller's query inside the caller's transaction; a database
// failure is shown (no caption, "ORA-" and the code, the table) and answered with false.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/HokenInfo.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TRiyosyaErrLog;

namespace db {
class Query;
}

// One detail line of the claim.
class TKyotakuMeisai {
public:
    int SeqNo = 0;              // SEQNO
    QString ServiceSyurui;      // サービス種類コード
    QString ServiceKomoku;      // サービス項目コード
    QString Tanisu;             // 単位数
    QString Kaisu;              // 日数回数
    QString ServiceTanisu;      // サービス単位数
    QString Tekiyo;             // 摘要
    QString ServiceName;        // サービス名称
    QString HokensyaNo;         // 保険者番号
};

class TKyotakuKikkInfo {
public:
    explicit TKyotakuKikkInfo(const THokenInfo& hokenInfo) : m_hokenInfo(hokenInfo) {}
    TKyotakuKikkInfo(const TKyotakuKikkInfo&) = delete;
    TKyotakuKikkInfo& operator=(const TKyotakuKikkInfo&) = delete;

    QString KohiFutansyaNo = QStringLiteral("-1");  // 公費負担者番号; "-1" none
    QString KohiJukyusyaNo = QStringLiteral("-1");  // 公費受給者番号; "-1" none
    rtl::TDateTime TodokedeDate = 0;                // 届出年月日; 0 none
    QString ServiceCode;                            // サービスコード: type and item
    int Tensu = 0;                                  // 点数
    int Kingaku = 0;                                // 請求金額 (yen)
    QString CareManagerNo;                          // 担当支援専門員番号
    QString Tekiyo;                                 // 摘要
    int StaffCD = 0;                                // 担当職員ＣＤ
    std::vector<std::unique_ptr<TKyotakuMeisai>> Meisai;

    // Reads the claim's header into the fields and its detail rows (by 順位) into new lines,
    // the old lines freed first. True when the header row exists.
    bool fLoadKyotakuKikk(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, const QString& riyosyaID);

    // Checks the fields; status 1 when all pass, 2 when one fails. Each failure is logged
    // with its code and item; the claim's old log rows are cleared before the first of them,
    // so every failure of this check stays logged. With logFindings off nothing is logged
    // (the caller's claim check replaces the claim's log afterwards). False only when logging
    // failed.
    bool fChkKyotakuKikk(db::Query& query, TRiyosyaErrLog& errLog, const TClaimKey& claim, bool shortStay,
                         int& status, bool logFindings = true);

    // Deletes the claim's header rows and then its detail rows.
    bool fDelKyotakuKikk(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, const QString& riyosyaID);

    // With deleteFirst the stored claim is deleted first; the fields are checked (status as
    // fChkKyotakuKikk) and the header and one detail row per line inserted. The staff code,
    // remarks and care manager number of the header come from the arguments; a notification
    // date of 0 is written as 2006-04-01 for form 72 and 2000-04-01 for any other form.
    // logFindings: as fChkKyotakuKikk's.
    // A staff code of none writes 担当職員ＣＤ as NULL (the fees before April 2006 name no care
    // manager).
    bool fSaveKyotakuKikk(db::Query& query, bool deleteFirst, const TClaimKey& claim, TRiyosyaErrLog& errLog,
                          int& status, std::optional<int> staffCD, const QString& tekiyo, const QString& careManagerNo,
                          bool logFindings = true);

private:
    const THokenInfo& m_hokenInfo;
};
