#pragma once

// Each recipient's claim header: one row of RECEIPT.利用者請求情報 (or its short-stay twin,
// which also keeps the proxy-receipt kind) per claim month, service month, office,
// municipality, recipient, insured number and form. It holds the claim kind (1 new, 2 late,
// 3 re-claim), the insurer's result (0 none yet, 1 正常 ... 8 修正), the check's error flag
// (1 none, 2 errors), the withdrawal (0 as inserted, 1 not withdrawn, 2 withdrawn) and the
// confirmation date-time (confirmed when above 0; -1, 1899-12-29, after a reset).
//
// Every operation runs on the caller's query inside the caller's transaction. All but the
// status update take the insured number and municipality code from the insurance selection
// given at construction; the status update takes both as arguments. A database failure is
// shown ("ORA-" and the code, the table) and answered with false.

#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ClaimKey.h"
#include "platform/rtl/DateTime.h"

#include <QString>

namespace db {
class Query;
}

class TRiyosyaSkInfo {
public:
    explicit TRiyosyaSkInfo(const THokenInfo& hokenInfo) : m_hokenInfo(hokenInfo) {}

    // Deletes the claim's header row (M3014 on a failure).
    bool fDelRiyosyaSeikyuInfo(db::Query& query, const TClaimKey& claim, bool shortStay);

    // Writes a new header: result "0", withdrawal "0", no confirmation, stamped now (with
    // stampedDay: stamped with the day alone, as saving a statement stamps its header). The
    // twin's proxy-receipt kind is that of the recipient's latest twin header of the office
    // and form not after the service month, "2" when there is none. With deleteFirst the old
    // row goes first; without it an existing row makes the insert fail (M3008).
    bool fSaveRiyosyaSeikyuInfo(db::Query& query, bool deleteFirst, const TClaimKey& claim, int claimKind,
                                int errorFlag, bool shortStay, bool stampedDay = false);

    // Records a result: a status of 0 or more sets 請求状況; a withdrawal above 0 sets
    // 取下有無; a confirmation date above 0, or exactly -1 (the reset marker), sets 確定日付.
    // 更新日付 always becomes today. The insured number and the municipality are the
    // arguments here.
    bool fUpdRiyosyaSeikyuJyokyo(db::Query& query, const TClaimKey& claim, rtl::TDateTime kakuteiDate,
                                 int torisage, bool shortStay, int sichosonCD, const QString& hiHokensyaNo,
                                 int status);

    // Stores the check's error flag (1 or 2); with stampedDay the header's 更新日付 too, set
    // to the day as a statement's save sets it.
    bool fUpdRiyosyaErrUm(db::Query& query, const TClaimKey& claim, int errorFlag, bool shortStay,
                          bool stampedDay = false);

    // The claim kind, status and error flag; all three 1 when the claim has no header.
    // False only when the read failed.
    bool fGetRiyosyaSeikyuJyokyo(db::Query& query, const TClaimKey& claim, int& claimKind, int& status,
                                 int& errorFlag, bool shortStay);

    // True when the claim has a header; the state is then 2 when it is confirmed, else 1.
    // False, the state untouched, when there is no header or the read failed.
    bool fGetRiyosyaKakuteiJyokyo(db::Query& query, const TClaimKey& claim, bool shortStay, int& state);
    // Whether the claim has a header and whether it is confirmed; false only when the read
    // failed (after M3006), so that a caller guarding confirmed claims can refuse then.
    bool fReadRiyosyaKakutei(db::Query& query, const TClaimKey& claim, bool shortStay, bool& exists,
                             bool& kakutei);

private:
    const THokenInfo& m_hokenInfo;
};
