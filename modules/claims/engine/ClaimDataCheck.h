#pragma once

// The claim data check: before claims leave the office every statement is run through the
// record writers of the electronic claim file in check mode, and each value that breaks a
// rule of the exchange format is logged with its code (TRiyosyaErrLog). The check has no
// rule set of its own. Afterwards the claim header's error flag says whether errors were
// found (2) or not (1).
//
// The record writers belong to the claim issuance module; the check reaches them through
// TCsvRecordWriters and hands them itself as the TCsvErrLogger they report through.

#include "modules/claims/engine/CheckOutcomes.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/RiyosyaErrLog.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct TClaimRunContext;

namespace db {
class Query;
}

// The statement record writers of the electronic claim file, one per group of record IDs.
enum class TCsvRecWriterKind {
    Rec7131,     // 7131, 7132, 71R1
    Rec7141,     // 7141 to 7144, 7175 to 7177
    Rec7151,     // 7151 to 7156
    Rec7157,     // 7157, 7158
    Rec7161,     // 7161 to 7165
    Rec7171,     // 7171 to 7174
    Rec8121,     // care-plan fee records from April 2009
    Rec8121Old,  // care-plan fee records before April 2009
    Rec7181,     // 7181 to 7183
    Rec7191,     // 7191 to 7195
    Rec7196,     // 7196
    Rec71A1,     // 71A1 to 71A3
    Rec8221,     // benefit-management slips 8221, 8222
};

// What a writer is given for one claim.
struct TCsvRecWriterArgs {
    db::Query& Query1;
    db::Query& Query2;
    db::Query& Query3;
    int YosikiCD = 0;
    int SkNengetsu = 0;
    int TeikyoYM = 0;
    int JigyosyoCD = 0;
    QString JigyosyoNo;    // the office's exchange number
    QString RiyosyaKey;    // the recipient ID in its 15-character key form
    QString HiHokensyaNo;  // of the insurance selection
    int SichosonCD = 0;    // of the insurance selection
    int CheckLevel = 0;    // 1: check only, nothing written; 0: build the records
    int SlipKind = 0;      // benefit-management slips only: 1, 2 or 3
    bool ShortStay = false; // the claim is one of the short-stay twin tables
};

// Where a writer in check mode reports a data error.
class TCsvErrLogger {
public:
    virtual ~TCsvErrLogger() = default;
    // The item text (or the whole message for code 05002) and the five-digit code. True
    // without effect at a check level below 1; otherwise whether the error was logged.
    virtual bool fCsvErrLog(const QString& text, const QString& errorCode, int checkLevel) = 0;
};

class TCsvRecordWriters {
public:
    virtual ~TCsvRecordWriters() = default;
    // Runs the writer on the claim; true when its records could be built or checked.
    virtual bool write(TCsvRecWriterKind writer, const TCsvRecWriterArgs& args, TCsvErrLogger& logger) = 0;
};

// The writer that checks a claim of the form in the service month; nothing when none
// applies (a form without records, or a form the short-stay twins do not hold). The slip
// kind of the benefit-management slips comes with it.
struct TCheckWriter {
    TCsvRecWriterKind Kind;
    int SlipKind = 0;
};
std::optional<TCheckWriter> checkWriterFor(int yosikiCD, int teikyoYM, bool shortStay);

// 事業所番号 and 点数単価 of the office's row of RECEIPT.事業所情報 (the twin with the flag);
// true when the row exists. False after showing M3006 on a database failure. A row the run
// wrote is answered from the run, without a statement.
bool fGetJigyosyoNoTanka(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, QString& jigyosyoNo,
                         int& tanka, bool shortStay, const TClaimRunContext* run = nullptr);

// One check after another; a check must not start while one runs.
class TSeikyuDataCheck : public TCsvErrLogger {
public:
    TSeikyuDataCheck(const THokenInfo& hokenInfo, TCsvRecordWriters& writers);

    // Checks the claim: the office row must exist (false otherwise, nothing changed); the
    // claim's old error rows are deleted (false when that fails); the writer of the form runs
    // in check mode; the header's error flag is stored (2 when error rows exist, else 1).
    // Returns the writer's result, true when no writer applies. The insured number and the
    // municipality are those of the claim; the writers and the log take theirs from the
    // insurance selection.
    bool fSeikyuDataCheck(db::Query& query1, db::Query& query2, db::Query& query3, db::Query& logQuery,
                          const TClaimKey& claim, const QString& hiHokensyaNo, int sichosonCD, bool shortStay);

    // The run the claims are checked in (see ClaimRunContext.h), or none (the default).
    void SetRunContext(const TClaimRunContext* run) { m_run = run; }
    // Where the checks note their outcomes for the run to write together (see
    // CheckOutcomes.h) instead of writing each claim's log and flag at once; nullptr (the
    // default): at once. The outcomes stay the caller's and must outlive their use here.
    void SetDeferredOutcomes(TCheckOutcomes* outcomes) { m_outcomes = outcomes; }
    // Whether the checks defer their outcomes: a deferred check's write then deletes every log
    // row its claim has, also those other steps of the claim logged before the check.
    bool DefersOutcomes() const { return m_outcomes != nullptr; }
    // For the next check only: whether it may set the header's 更新日付 to the day with its
    // error flag, for a statement's save that leaves the stamp to it. False when the checks
    // defer their outcomes, or when the check's insurance selection names another insured
    // number or municipality than the save's.
    bool StampsWithTheFlag(const THokenInfo& saved) const
    {
        return m_outcomes == nullptr && saved.HiHokensyaNo == m_hokenInfo.HiHokensyaNo
               && saved.SichosonCD == m_hokenInfo.SichosonCD;
    }
    void StampWithTheFlag() { m_stampWithFlag = true; }
    // Until ForgetEmptyLog: the caller vouches that the claim's error log holds no rows (it read
    // the log and logged nothing since), so that its check deletes none.
    void KnowEmptyLog(const TClaimKey& claim, const THokenInfo& hoken, bool shortStay)
    {
        m_emptyLog = EmptyLog{claim, hoken.HiHokensyaNo, hoken.SichosonCD, shortStay};
    }
    void ForgetEmptyLog() { m_emptyLog.reset(); }

    // Logs one error of the running check ("05001" is code 5001). True without effect at a
    // check level below 1; false when no check is running or the row could not be written.
    bool fCsvErrLog(const QString& text, const QString& errorCode, int checkLevel) override;

private:
    // The claim under check; set when a check starts, kept until the next one.
    struct Context {
        db::Query* LogQuery = nullptr;
        TClaimKey Claim;
        QString HiHokensyaNo;
        int SichosonCD = 0;
        bool ShortStay = false;
    };

    const THokenInfo& m_hokenInfo;
    TCsvRecordWriters& m_writers;
    Context m_context;
    std::unique_ptr<TRiyosyaErrLog> m_errLog;  // only while a check runs
    int m_logged = 0;                          // rows logged by the running check
    bool m_logFailed = false;                  // an error row of the running check was not stored
    std::vector<TCheckFinding> m_findings;     // the running check's findings, when deferred
    const TClaimRunContext* m_run = nullptr;
    TCheckOutcomes* m_outcomes = nullptr;
    bool m_stampWithFlag = false;  // StampWithTheFlag, for the next check
    struct EmptyLog {
        TClaimKey Claim;
        QString HiHokensyaNo;
        int SichosonCD = 0;
        bool ShortStay = false;
    };
    std::optional<EmptyLog> m_emptyLog;  // KnowEmptyLog
};
