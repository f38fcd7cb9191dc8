#pragma once

// The writing runs of the claim target list over the statements chosen in it: the insurer's
// results and the confirmation written into the headers (with the office documents of each
// service month re-totalled), the statements re-created from the recorded actuals, deleted,
// or copied in from an earlier claim month.
//
// The state and re-creation runs write in one transaction on the claim database: a failure,
// a database error or a cancel rolls the whole run back, so that the month stays as it was.
// Deletion and copying work statement by statement, each in a transaction of its own. The
// progress is told after each statement and asked whether the person cancelled.

#include "modules/claims/targets/ClaimTargetQuery.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCsvRecordWriters;
class TFuncParam;
class TKaigoSeikyu;
class TMasterInfo;
class TSeikyuDataCheck;
struct THokenInfo;

namespace db {
class Database;
class Query;
}

namespace claimtargets {

// What a long run shows and asks while it works.
class TClaimRunProgress {
public:
    virtual ~TClaimRunProgress() = default;
    virtual void Show(const QString& caption) = 0;
    virtual void SetProgress(int position, int maximum, const QString& message) = 0;
    // Serves the screen's events first, so that a cancel button is heard.
    virtual bool Cancelled() = 0;
    virtual void Hide() = 0;
};

// How a run ended.
enum class TRunEnd { Done, Failed, Cancelled };

// What a result code of the result dialog writes: 請求状況 and 取下有無.
struct TResultWrite {
    int Status = 0;
    int Torisage = 1;
};
// Codes 0 to 11; nothing for another code.
std::optional<TResultWrite> resultWriteOf(int resultCode);

// Why a selection is refused by a command, or nothing when it may go on. The texts are those
// the list shows under M3902.
enum class TSelectionMode { Any, Unconfirmed, Confirmed, WithoutResult };
std::optional<QString> refusedSelection(const std::vector<TClaimTargetRow>& rows, TSelectionMode mode);

class TClaimTargetRuns {
public:
    TClaimTargetRuns(db::Database& database, TMasterInfo& master, TFuncParam& context, TCsvRecordWriters& writers,
                     TClaimRunProgress& progress, int claimMonth, int office);
    ~TClaimTargetRuns();

    // Writes the confirmation (now), its cancellation, or the result code into the headers
    // of the rows, re-totalling the office documents of each service month once.
    enum class StateMode { Unconfirm = 1, Confirm = 2, Result = 3 };
    TRunEnd WriteState(const std::vector<TClaimTargetRow>& rows, StateMode mode, int resultCode, rtl::TDateTime now);
    // Re-creates the statements from the recorded actuals; a slip keeps its creation kind.
    TRunEnd Remake(const std::vector<TClaimTargetRow>& rows);
    // Deletes the statements one by one; stops at the first failure. The number deleted.
    int Delete(const std::vector<TClaimTargetRow>& rows);
    // Copies the statement of the row (an earlier claim month's) into the claim month as a new
    // statement of the month before it. False when the copy failed (rolled back).
    bool Copy(const TClaimTargetRow& row);
    // Adds the statement of the row's keys to the claim month from the recorded actuals, for
    // the part of the month from certificateStart to certificateEnd: the office row of the
    // service month, a header of the claim category (replacing an unconfirmed one), then the
    // statement. A confirmed header is never replaced. One transaction of its own; the
    // progress is asked before it commits, a cancel rolls it back.
    TRunEnd Add(const TClaimTargetRow& row, rtl::TDateTime certificateStart, rtl::TDateTime certificateEnd,
                int seikyuKbn);
    // Claims the row's statement (of its own claim month and service month) again in the claim
    // month, for the same service month, with the claim category. The same transaction and
    // cancel as Add.
    TRunEnd Reclaim(const TClaimTargetRow& row, int seikyuKbn);

    // The engine's claim object of the office and month, for the single-statement commands.
    TKaigoSeikyu& Claim();
    // Sets the current statement values and the claim keys from the row.
    void SetCurrent(const TClaimTargetRow& row);
    THokenInfo& Hoken();
    TClaimRunProgress& Progress() { return m_progress; }
    // The claim data check and the query its log is written on.
    TSeikyuDataCheck& Check() { return *m_check; }
    db::Query& LogQuery() { return *m_logQuery; }

private:
    // Runs the work in one transaction: committed on Done, rolled back otherwise (a database
    // error is shown, M3025 with the table, and ends as Failed).
    TRunEnd inTransaction(const QString& table, const std::function<TRunEnd()>& work);

    db::Database& m_database;
    TMasterInfo& m_master;
    TFuncParam& m_context;
    TClaimRunProgress& m_progress;
    const int m_claimMonth;
    const int m_office;
    std::unique_ptr<THokenInfo> m_hoken;
    std::unique_ptr<TSeikyuDataCheck> m_check;
    std::unique_ptr<db::Query> m_query1, m_query2, m_query3, m_logQuery;
    std::unique_ptr<TKaigoSeikyu> m_claim;
};

} // namespace claimtargets
