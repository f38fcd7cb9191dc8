/*
 * Carries out the list's write commands on the database connection it is given. Each command loads
 * a row's keys into the shared insured-person data and the claim object, then lets the claim
 * engine read and write through the same few queries, so SetCurrent has to come before any engine
 * call for a row. The writes go through one transaction helper that commits only when the work
 * reports Done. State changes and remakes treat the whole selection as one unit, while deletion
 * commits row by row. One object therefore serves one command at a time.
 */
#include "modules/claims/targets/ClaimTargetRuns.h"

#include "modules/claims/targets/ClaimStateCodes.h"

#include "framework/core/FuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "plans/schedules/FacilityAdditions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <optional>

namespace claimtargets {

namespace {

const QString kCaption = QStringLiteral("請求対象者一覧");

} // namespace

// The result code is the index into the table. Codes 0 to 7 give their own number paired with 1,
// codes 8, 9 and 10 give {1, 2}, {4, 2} and {6, 2}, and code 11 gives {8, 1}. The range test
// guards the array access, so 12 or -1 gives nothing. A new code needs both a table entry and a
// higher limit.
std::optional<TResultWrite> resultWriteOf(int resultCode)
{
    static const TResultWrite writes[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                          {6, 1}, {7, 1}, {1, 2}, {4, 2}, {6, 2}, {8, 1}};
    if (resultCode < 0 || resultCode > 11)
        return std::nullopt;
    return writes[resultCode];
}

// Returns the message for the first row that does not fit the mode, or nothing when the selection
// may go on. An empty selection is refused in each mode, even Any.
std::optional<QString> refusedSelection(const std::vector<TClaimTargetRow>& rows, TSelectionMode mode)
{
    if (rows.empty())
        return QStringLiteral("利用者を選択してください");
    for (const TClaimTargetRow& row : rows) {
        switch (mode) {
        case TSelectionMode::Any:
            break;
        case TSelectionMode::Unconfirmed:
            if (row.Confirmed())
                return QStringLiteral("既に確定された利用者がいます");
            break;
        case TSelectionMode::Confirmed:
            if (!row.Confirmed())
                return QStringLiteral("確定されていないと入力できません");
            break;
        case TSelectionMode::WithoutResult:
            // Code 0 and the -1 of a result never set both pass; only a code from 1 up blocks the
            // confirmation.
            if (row.ResultCode() >= 1)
                return QStringLiteral("請求結果が入力されているので確定処理はできません");
            break;
        }
    }
    return std::nullopt;
}

// The check and the claim object are built on *m_hoken, and the claim object also on the check and
// the log query, so these must exist first. The three work queries are separate objects because
// the engine calls take up to three at once.
TClaimTargetRuns::TClaimTargetRuns(db::Database& database, TMasterInfo& master, TFuncParam& context,
                                   TCsvRecordWriters& writers, TClaimRunProgress& progress, int claimMonth, int office)
    : m_database(database)
    , m_master(master)
    , m_context(context)
    , m_progress(progress)
    , m_claimMonth(claimMonth)
    , m_office(office)
    , m_hoken(std::make_unique<THokenInfo>())
    , m_check(std::make_unique<TSeikyuDataCheck>(*m_hoken, writers))
    , m_query1(std::make_unique<db::Query>(database))
    , m_query2(std::make_unique<db::Query>(database))
    , m_query3(std::make_unique<db::Query>(database))
    , m_logQuery(std::make_unique<db::Query>(database))
    , m_claim(std::make_unique<TKaigoSeikyu>(master, *m_hoken, context, *m_check, *m_logQuery, claimMonth, office))
{
}

// Defined here, where the held types are complete, as deleting them requires.
TClaimTargetRuns::~TClaimTargetRuns() = default;

TKaigoSeikyu& TClaimTargetRuns::Claim()
{
    return *m_claim;
}

THokenInfo& TClaimTargetRuns::Hoken()
{
    return *m_hoken;
}

// Resets the insured-person data by assignment and does not create a new object, because the check
// and the claim object were constructed with this one. The reset also clears what the previous row
// left, such as the certificate dates set by Add, so values of that kind must be set after this
// call.
void TClaimTargetRuns::SetCurrent(const TClaimTargetRow& row)
{
    *m_hoken = THokenInfo{};
    m_hoken->RiyosyaID = row.RiyosyaID;
    m_hoken->HokensyaNo = row.HokensyaNo;
    m_hoken->HiHokensyaNo = row.HihokenNo;
    m_hoken->SichosonCD = row.SichosonCD;
    m_claim->SetSeikyuKey(row.ServiceYM, row.RiyosyaID, -1, row.YosikiCD, row.HihokenNo, row.SichosonCD, false);
}

// Runs the work between start and commit. Failed and Cancelled both roll back everything written
// since the start, and the result is passed on. A database error is shown to the user here and
// turned into Failed, so callers need no handler of their own and still reach their clean-up.
TRunEnd TClaimTargetRuns::inTransaction(const QString& table, const std::function<TRunEnd()>& work)
{
    TRunEnd end = TRunEnd::Failed;
    try {
        m_database.startTransaction();
        end = work();
        if (end == TRunEnd::Done)
            m_database.commit();
        else
            m_database.rollback();
    } catch (const db::EngineError& error) {
        // The error may come from the start itself, when there is no transaction to roll back.
        if (m_database.inTransaction())
            m_database.rollback();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), kCaption, error, table);
        end = TRunEnd::Failed;
    }
    return end;
}

// Writes the confirmation date or the result for all rows in one transaction, and has the claim
// totalled again after each service month. A failure or a cancel at the last row also undoes the
// rows before it.
TRunEnd TClaimTargetRuns::WriteState(const std::vector<TClaimTargetRow>& rows, StateMode mode, int resultCode,
                                     rtl::TDateTime now)
{
    // The code is checked before the progress window and the transaction are opened, so an unknown
    // code returns with nothing to undo.
    std::optional<TResultWrite> written;
    if (mode == StateMode::Result) {
        written = resultWriteOf(resultCode);
        if (!written)
            return TRunEnd::Failed;
    }
    const QString work = mode == StateMode::Result ? QStringLiteral("請求結果処理") : QStringLiteral("請求確定処理");
    m_progress.Show(mode == StateMode::Result ? QStringLiteral("請求結果") : QStringLiteral("請求書確定状況"));
    const int total = static_cast<int>(rows.size());
    const TRunEnd end = inTransaction(QStringLiteral("利用者請求情報"), [&] {
        // Sets the claim key to month and form without a person. That overwrites the key of the
        // current row, so it may run only after the row's own update; the next pass sets the key
        // again through SetCurrent.
        const auto retotal = [&](const TClaimTargetRow& row) {
            m_claim->SetSeikyuKey(row.ServiceYM, QString(), -1, row.YosikiCD, QString(), 0, false);
            return m_claim->KakuteiSeikyu(*m_query1);
        };
        for (int index = 0; index < total; ++index) {
            const TClaimTargetRow& row = rows[static_cast<std::size_t>(index)];
            m_progress.SetProgress(index + 1, total, row.Name + QStringLiteral("様の") + work + QStringLiteral("を行っています"));
            SetCurrent(row);
            TRiyosyaSkInfo header(*m_hoken);
            // Each mode fills in only its own values: the two confirmation modes pass a date with
            // status -1 and withdrawal 0, and the result mode passes date 0 with the pair from the
            // table.
            const rtl::TDateTime kakutei = mode == StateMode::Confirm     ? now
                                           : mode == StateMode::Unconfirm ? kUnconfirmedDate
                                                                          : 0;
            const int status = written ? written->Status : -1;
            const int torisage = written ? written->Torisage : 0;
            if (!header.fUpdRiyosyaSeikyuJyokyo(*m_query1, m_claim->ClaimKey(), kakutei, torisage, false, row.SichosonCD,
                                                row.HihokenNo, status))
                return TRunEnd::Failed;
            // A month ends at the last row or where the next row has another month. With months
            // 202402, 202402, 202403 the totals are made after the second and the third row. Rows
            // not grouped by month would only cause extra totals.
            const bool lastOfMonth = index + 1 == total || rows[static_cast<std::size_t>(index) + 1].ServiceYM != row.ServiceYM;
            if (lastOfMonth && !retotal(row))
                return TRunEnd::Failed;
            if (m_progress.Cancelled())
                return TRunEnd::Cancelled;
        }
        return TRunEnd::Done;
    });
    m_progress.Hide();
    return end;
}

// Makes the selected statements again in one transaction, so either all of them are replaced or
// none.
TRunEnd TClaimTargetRuns::Remake(const std::vector<TClaimTargetRow>& rows)
{
    m_progress.Show(QStringLiteral("請求データ作成状況"));
    const int total = static_cast<int>(rows.size());
    // The statements of the run share, as the creation run's do, what they read alike (the
    // systems in use, the masters, the office values) and the office rows they write; the
    // context lasts as long as the transaction. The single-statement commands go on alone.
    TClaimRunContext run;
    // A statement made anew takes the base-service reductions of its month, as the monthly
    // build's do; the rates are read again when the next row is of another month.
    TGenzanList reductions;
    std::optional<int> reductionsMonth;
    run.Genzan = &reductions;
    // Takes the run context away from the claim object and the check however the function is left.
    // It is declared after the context and the reductions and is therefore destroyed before them,
    // so neither object is left pointing to a local that is gone.
    struct ForgetRun {
        TKaigoSeikyu& claim;
        TSeikyuDataCheck& check;
        ~ForgetRun()
        {
            claim.SetRunContext(nullptr);
            check.SetRunContext(nullptr);
        }
    } forgetRun{*m_claim, *m_check};
    const TRunEnd end = inTransaction(QStringLiteral("利用者請求情報"), [&] {
        // A context without a system table answers every system as not in use, as it did.
        if (!m_context.stSystemTable.isEmpty())
            fRunReadSystemsInUse(run, m_context, *m_query1);
        m_claim->SetRunContext(&run);
        m_check->SetRunContext(&run);
        for (int index = 0; index < total; ++index) {
            const TClaimTargetRow& row = rows[static_cast<std::size_t>(index)];
            m_progress.SetProgress(index + 1, total,
                                   row.Name + QStringLiteral("様") + QStringLiteral("の介護給付費請求明細書を作成しています。"));
            // The empty optional differs from any month, so the first row always loads the rates.
            // The month is noted only after a successful load. Months 202402, 202402, 202403 load
            // twice.
            if (reductionsMonth != row.ServiceYM) {
                if (!fLoadGenzan(reductions, *m_query1, row.ServiceYM))
                    return TRunEnd::Failed;
                reductionsMonth = row.ServiceYM;
            }
            SetCurrent(row);
            if (!m_claim->MakeSeikyu(*m_query1, *m_query2, *m_query3))
                return TRunEnd::Failed;
            if (row.YosikiCD == kSlipForm) {
                // The slip made anew is a new slip; a corrected or cancelling slip stays one.
                m_query1->close();
                // Has to follow MakeSeikyu, as it puts the kind the row had when the list was read
                // onto the slip just made. No line number is named, so all lines of the slip get
                // the kind.
                m_query1->setSql(QStringLiteral(
                    "update RECEIPT.給付管理票情報 set 作成区分コード = :Kind where 提出年月 = :SeikyuYM"
                    " and 対象年月 = :ServiceYM and 居宅介護支援事業所CD = :Office and 市町村ＣＤ = :Sichoson"
                    " and ＩＤ番号 = :ID and 被保険者番号 = :Hihoken"));
                m_query1->parameter(QStringLiteral("Kind")).setText(QString::number(std::max(1, row.SakuseiKbn)));
                m_query1->parameter(QStringLiteral("SeikyuYM")).setInteger(row.SeikyuYM);
                m_query1->parameter(QStringLiteral("ServiceYM")).setInteger(row.ServiceYM);
                m_query1->parameter(QStringLiteral("Office")).setInteger(row.JigyosyoCD);
                m_query1->parameter(QStringLiteral("Sichoson")).setInteger(row.SichosonCD);
                m_query1->parameter(QStringLiteral("ID")).setText(row.RiyosyaID);
                m_query1->parameter(QStringLiteral("Hihoken")).setText(row.HihokenNo);
                m_query1->execute();
            }
            // Asked after the statement is finished; the cancel then rolls back this one and those
            // before it.
            if (m_progress.Cancelled())
                return TRunEnd::Cancelled;
        }
        return TRunEnd::Done;
    });
    m_progress.Hide();
    return end;
}

// Each row has its own transaction, and the first one that fails ends the loop. With five rows and
// a failure at the third, the result is 2 and those two deletions stay. A result below the number
// of rows tells the caller that the run stopped early.
int TClaimTargetRuns::Delete(const std::vector<TClaimTargetRow>& rows)
{
    int deleted = 0;
    for (const TClaimTargetRow& row : rows) {
        SetCurrent(row);
        const TRunEnd end = inTransaction(QStringLiteral("利用者請求情報"), [&] {
            return m_claim->DeleteSeikyu(*m_query1, *m_query2, *m_query3) ? TRunEnd::Done : TRunEnd::Failed;
        });
        if (end != TRunEnd::Done)
            break;
        ++deleted;
    }
    return deleted;
}

// Copies the statement into the current claim month and moves its service month to the month
// before: in claim month 202404 the copy is for 202403. The final 1 is the claim kind for a new
// claim.
bool TClaimTargetRuns::Copy(const TClaimTargetRow& row)
{
    SetCurrent(row);
    const int newServiceMonth = rtl::addMonthsToKey(m_claimMonth, -1);
    return inTransaction(QStringLiteral("利用者請求情報"), [&] {
               return m_claim->SeikyuCopy(*m_query1, *m_query2, *m_query3, row.SeikyuYM, row.ServiceYM, m_claimMonth,
                                          newServiceMonth, 1)
                          ? TRunEnd::Done
                          : TRunEnd::Failed;
           })
           == TRunEnd::Done;
}

// Creates a statement for the row in this claim month. The certificate dates are set after
// SetCurrent, which would clear them, and before the header object is built from the
// insured-person data.
TRunEnd TClaimTargetRuns::Add(const TClaimTargetRow& row, rtl::TDateTime certificateStart, rtl::TDateTime certificateEnd,
                              int seikyuKbn)
{
    SetCurrent(row);
    m_hoken->StartDate = certificateStart;
    m_hoken->EndDate = certificateEnd;
    return inTransaction(QStringLiteral("利用者請求情報"), [&] {
        const TClaimKey key = m_claim->ClaimKey();
        TRiyosyaSkInfo header(*m_hoken);
        bool exists = false, kakutei = false;
        // Checked before anything is written: a statement that is already confirmed must not be
        // replaced, and ends the command as Failed.
        if (!header.fReadRiyosyaKakutei(*m_query1, key, false, exists, kakutei) || kakutei)
            return TRunEnd::Failed;
        // The office row and the header are saved before the statement is made, and the first step
        // that fails skips the rest and rolls back what was saved.
        if (!fSaveJigyosyoInfo(*m_query1, m_claimMonth, row.ServiceYM, m_office, false)
            || !header.fSaveRiyosyaSeikyuInfo(*m_query1, true, key, seikyuKbn, 1, false)
            || !m_claim->MakeSeikyu(*m_query1, *m_query2, *m_query3))
            return TRunEnd::Failed;
        return m_progress.Cancelled() ? TRunEnd::Cancelled : TRunEnd::Done;
    });
}

// Unlike Copy, this keeps the service month and changes only the claim month: a statement for
// 202401 claimed again in 202404 stays one for 202401. The caller chooses the claim kind.
TRunEnd TClaimTargetRuns::Reclaim(const TClaimTargetRow& row, int seikyuKbn)
{
    SetCurrent(row);
    return inTransaction(QStringLiteral("利用者請求情報"), [&] {
        if (!m_claim->SeikyuCopy(*m_query1, *m_query2, *m_query3, row.SeikyuYM, row.ServiceYM, m_claimMonth, row.ServiceYM,
                                 seikyuKbn))
            return TRunEnd::Failed;
        return m_progress.Cancelled() ? TRunEnd::Cancelled : TRunEnd::Done;
    });
}

} // namespace claimtargets
