#pragma once

// The claim check's error log: each data error found while a claim is checked is kept as one
// row of RECEIPT.利用者エラーログ (or its short-stay twin), keyed by the claim, with its
// numeric code, a branch number and the failing item. The object knows the fixed message of
// every code and counts the rows logged through it per code; a check uses a fresh object so
// that each claim's branch numbers start at 1.
//
// Every operation runs on the caller's query inside the caller's transaction. The insured
// number and the municipality code of the rows come from the insurance selection given at
// construction; the recipient ID is bound in its 15-character key form. A database failure
// is shown (no caption, "ORA-" and the code, "利用者エラーログ") and answered as each
// operation says.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/HokenInfo.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Query;
}

class TRiyosyaErrLog {
public:
    explicit TRiyosyaErrLog(const THokenInfo& hokenInfo);

    TRiyosyaErrLog(const TRiyosyaErrLog&) = delete;
    TRiyosyaErrLog& operator=(const TRiyosyaErrLog&) = delete;

    // Deletes every log row of the claim. False (after the message M3014) on a failure.
    bool fDelErrLog(db::Query& query, const TClaimKey& claim, bool shortStay);

    // Logs one error: with deleteFirst the claim's rows are deleted first (false when that
    // fails). The code's count goes up by one and the row's branch number is that count (1
    // for a code outside the table). False (after the message M3008) when the insert fails;
    // the count stays raised.
    bool fAddErrLog(db::Query& query, bool deleteFirst, const TClaimKey& claim, int errorCode,
                    const QString& itemText, bool shortStay);

    // Adds one line per distinct (code, item text) pair of the claim: the code without
    // leading zeros, "：", the item text and the code's fixed message. False (after M3006) on
    // a failure; the lines added before it stay.
    bool fGetErrLogList(db::Query& query, const TClaimKey& claim, bool shortStay, QStringList& lines);

    // True when the office has, for the claim month, a confirmed claim not skipped by the
    // insurer (請求状況 other than 2) whose check found errors. True also when the claims
    // cannot be read (after M3006): such an office counts as having errors.
    bool fExistErrSeikyu(db::Query& query, int skNengetsu, int jigyosyoCD, bool shortStay);

    // The recipients (stored key form, ascending, each once) of the office's claims of the
    // claim month that fExistErrSeikyu counts. False (after M3006) on a failure; the IDs
    // added before it stay.
    bool fGetErrRiyosyaList(db::Query& query, int skNengetsu, int jigyosyoCD, bool shortStay, QStringList& ids);

    // The data-error checklist's lines: one per row logged for the office's claims of the
    // claim month that have a recipient row (and, on the main tables, a header), of the form
    // yosikiCD (-1: every form). Each line holds, tab-separated: the form, the service month,
    // the recipient in display form, the insured number, the name, the code, the item text
    // with the code's message, and the insurer number; ordered by form, service month, name
    // in kana, code and branch number. False (after M3006) on a failure; the lines added
    // before it stay.
    bool WriteList(db::Query& query, int skNengetsu, int jigyosyoCD, int yosikiCD, bool shortStay,
                   QStringList& lines);

    // True when the claim has at least one log row; true also after a read failure (M3006).
    bool fExistErrLog(db::Query& query, const TClaimKey& claim, bool shortStay);
    // Whether the claim has a log row, into exists; false after showing M3006 when the read
    // fails (exists is then true).
    bool fReadErrLogExists(db::Query& query, const TClaimKey& claim, bool shortStay, bool& exists);

    // The fixed message of the code; empty for a code outside the table.
    static QString errorMessage(int errorCode);
    void pGetErrMessage(int errorCode, QString& text) const { text = errorMessage(errorCode); }

    // Raises the code's count by one and gives the branch number of its next row: that count,
    // 1 for a code outside the table. fAddErrLog numbers its rows so.
    int NextBranch(int errorCode);
    // How many rows of the code were logged through this object (0 for other codes).
    int loggedCount(int errorCode) const;

private:
    void bindClaim(db::Query& query, const TClaimKey& claim, const QString& insuredParameter) const;

    const THokenInfo& m_hokenInfo;
    std::vector<int> m_counts;  // one per entry of the code table, in its order
};
