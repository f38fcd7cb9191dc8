/*
 * Builds one claim month's claims for the chosen organisations in a single transaction. Run groups
 * the rows by office and runRows prepares each office once, then sends a row to
 * createRiyosyaSeikyu for service claims or to createKyotakuSeikyu for care-plan fees and slips.
 * Both select recipients, check the care level and end in makeClaim. State carries what the steps
 * of a run share: queries, candidates, confirmed claims and held check outcomes. A false result
 * travels up to Run and means failure; a cancel returns true and is told apart by m_cancelled.
 */
#include "ClaimBuildRun.h"

#include "ClaimBuildStatus.h"
#include "RecipientReadAhead.h"
#include "UnconfirmedClaimRows.h"

#include "calc/FeeRevisionDates.h"
#include "calc/RecipientLoader.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "plans/schedules/FacilityAdditions.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/SeikyuBessi.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/WriteBehind.h"
#include "platform/zxcommon/ZXcommon.h"
#include "framework/core/ZXRoutine.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

const QString kCaption = QStringLiteral("介護報酬請求データ作成");

// The checks' outcomes are written when this many claims have one (and after each
// organisation): a few statements of the largest size each time.
constexpr int kOutcomesWrittenAt = 400;

// Months are yyyymm numbers, so January has to step back a year: 202401 gives (2024 - 1) * 100 +
// 12 = 202312, while 202404 simply gives 202403.
int monthBefore(int yyyymm)
{
    return yyyymm % 100 == 1 ? (yyyymm / 100 - 1) * 100 + 12 : yyyymm - 1;
}

rtl::TDateTime firstDayOf(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

// The slip kind (種別区分コード) of a slip form.
int syubetuOf(int slipForm)
{
    // The last branch serves form 12, the one other form SlipForms gives.
    return slipForm == 10 ? 1 : slipForm == 11 ? 2 : 3;
}

} // namespace

// Everything that belongs to one run. Run makes a new State each time, so no candidates, confirmed
// claims or outcomes of an earlier run are carried over.
struct TClaimBuildRun::State {
    State(db::Database& database, const TMasterInfo& master, int claimMonth, rtl::TDateTime today, bool integrated)
        : ClaimMonth(claimMonth), ServiceMonth(monthBefore(claimMonth)), Query1(database), Query2(database),
          Query3(database), LogQuery(database), ReadAhead(database, firstDayOf(monthBefore(claimMonth))),
          Selection(master, claimMonth, monthBefore(claimMonth), integrated), Status(claimMonth, today)
    {
    }

    // The claim month is the month the claims are filed under; the services claimed are those of
    // the month before it.
    const int ClaimMonth;
    const int ServiceMonth;
    // Several queries, because one may still be open while another statement runs: makeClaim hands
    // three to MakeSeikyu, and Query1 serves most of the single steps.
    db::Query Query1;
    db::Query Query2;
    db::Query Query3;
    db::Query LogQuery;
    TRecipientReadAhead ReadAhead;
    TRecipientSelection Selection;
    TClaimBuildStatus Status;
    // Unset means not loaded yet, while an empty list means loaded with no recipients. Both create
    // methods load it on first use and share it for the rest of the run.
    std::optional<std::vector<TListRiyoSya>> Candidates;
    // The confirmed claims of each office and form, read once.
    std::map<std::pair<int, int>, QSet<QString>> Confirmed;
    // Unset until jissekiSources has worked it out.
    std::optional<TJissekiSources> Sources;
    // The month's base-service reductions, which the claims' lines take their items from.
    TGenzanList Genzan;
    // What the claims of the run read and write once for all of them.
    TClaimRunContext Shared;
    // The claim checks' logs and flags, written together (writeOutcomes).
    TCheckOutcomes Outcomes;
    // The resource code of the row handled before in the same office, -1 at the start of an
    // office. runRows needs it for the form 5 exception.
    int PreviousSigen = -1;
    QString OfficeName;
    TYosikiFlags OfficeForms{};
    // The statement forms whose unconfirmed rows of the office prepareOffice removed.
    TYosikiFlags ClearedForms{};
    // The claims made so far (office, form, recipient, insured number, municipality): a claim
    // made again is not fresh.
    std::set<std::tuple<int, int, QString, QString, int>> Made;
    // RowsDone counts the rows with a known office, and RowCount all ordered rows; both serve the
    // progress display only.
    int RowsDone = 0;
    int RowCount = 0;
};

TClaimBuildRun::TClaimBuildRun(db::Database& database, TMasterInfo& master, TFuncParam& context,
                               TCsvRecordWriters& writers, TClaimBuildProgress& progress, rtl::TDateTime today)
    : m_database(database), m_master(master), m_context(context), m_progress(progress), m_today(today),
      m_check(m_hoken, writers)
{
}

// Defined here because State is complete only in this file, and destroying the member that owns it
// needs the complete type.
TClaimBuildRun::~TClaimBuildRun() = default;

// Gives the fee form of a care-plan agency, or 0 for a resource that claims no plan fee. runRows
// chooses the path of a row by this 0, and createKyotakuSeikyu takes it as the sign of an own-plan
// base.
int TClaimBuildRun::KeikakuhiForm(int sigenCD)
{
    switch (sigenCD) {
    case 600:
        return 6;
    case 1600:
        return 72;
    case 2600:
        return 73;
    default:
        return 0;
    }
}

// The plan kind decides which slips an own-plan base removes in createKyotakuSeikyu, for example
// kind 3 for 3350 and kind 1 for 2350.
int TClaimBuildRun::PlanKind(int sigenCD)
{
    return sigenCD == 1600 || sigenCD == 2600 || sigenCD == 3350 ? 3 : 1;
}

// Maps a service resource to the base whose own-plan slips are made after its claims, so 2350 and
// 2355 both give 2350. 0 means there is no follow-up.
int TClaimBuildRun::FollowUpSigen(int sigenCD)
{
    switch (sigenCD) {
    case 2350:
    case 2355:
        return 2350;
    case 3350:
    case 3355:
        return 3350;
    case 2370:
    case 2375:
        return 2370;
    default:
        return 0;
    }
}

// Months under the newer rules have the single slip form 12, earlier ones the two forms 10 and 11.
std::vector<int> TClaimBuildRun::SlipForms(int serviceMonth)
{
    return fChkSinTeikyo(serviceMonth) ? std::vector<int>{12} : std::vector<int>{10, 11};
}

// Runs one database step and turns an engine error into a message and false. Callers must pass the
// false on, since the transaction is then rolled back by Run. Other exceptions are not caught
// here; they reach the catch in Run, which rolls back and throws them on.
bool TClaimBuildRun::guarded(const QString& code, const QString& table, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const db::EngineError& error) {
        // The failed work may have left Query1 open in the middle of a read.
        m_state->Query1.close();
        claims::showClaimDatabaseError(code, kCaption, error, table);
        return false;
    }
}

// With nothing held it succeeds without touching the database, so it can be called after any step.
bool TClaimBuildRun::writeOutcomes()
{
    State& s = *m_state;
    return s.Outcomes.isEmpty()
           || guarded(QStringLiteral("M3008"), QStringLiteral("利用者エラーログ"), [&] { s.Outcomes.Write(s.Query1); });
}

// Once a cancel is seen it stays set and the progress window is not asked again. Callers that stop
// on it return true, because a cancel is no failure; Run then rolls back on m_cancelled.
bool TClaimBuildRun::cancelled()
{
    if (!m_cancelled)
        m_cancelled = m_progress.Cancelled();
    return m_cancelled;
}

// Returns Committed, Cancelled or Failed. In the last two cases nothing of the run stays in the
// database.
TClaimBuildEnd TClaimBuildRun::Run(int claimMonth, const std::vector<TClaimBuildRow>& rows)
{
    m_state = std::make_unique<State>(m_database, m_master, claimMonth, m_today, m_context.inSystemKind != 0);
    // The list is still empty here and is filled by fLoadGenzan below. The pointer stays good
    // because the State lives on the heap until the next Run replaces it.
    m_state->Shared.Genzan = &m_state->Genzan;
    m_check.SetRunContext(&m_state->Shared);
    m_check.SetDeferredOutcomes(&m_state->Outcomes);
    // The check outlives the run's state: it forgets the run whichever way the run ends.
    struct ForgetRun {
        TSeikyuDataCheck& check;
        ~ForgetRun()
        {
            check.SetRunContext(nullptr);
            check.SetDeferredOutcomes(nullptr);
        }
    } forgetRun{m_check};
    m_processed = false;
    m_cancelled = false;
    // The offices in the order of their first chosen row, each office's rows together, so
    // that an office is prepared once, before any of its organisations.
    std::vector<TClaimBuildRow> ordered;
    for (const TClaimBuildRow& row : rows) {
        // Rows of the offices A, B, A come out as A, A, B. An office already taken is skipped,
        // since all its rows were added at its first one.
        const int office = m_master.GetJigyosyoCD(row.KikanCD);
        if (std::any_of(ordered.begin(), ordered.end(),
                        [&](const TClaimBuildRow& taken) { return m_master.GetJigyosyoCD(taken.KikanCD) == office; }))
            continue;
        for (const TClaimBuildRow& same : rows) {
            if (m_master.GetJigyosyoCD(same.KikanCD) == office)
                ordered.push_back(same);
        }
    }
    m_state->RowCount = static_cast<int>(ordered.size());
    m_progress.SetProgress(0, m_state->RowCount, 0, 0, QStringLiteral("処理対象の事業所を検索中..."), QStringLiteral(" "));

    const db::AllOrNothing allOrNothing(m_database);  // the run commits whole or not at all
    try {
        m_database.startTransaction();
    } catch (const db::DatabaseError& error) {
        // A failed start is a plain DatabaseError, so it is wrapped as an engine error to go
        // through the same message. There is nothing to roll back yet.
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption,
                                       db::engineError(0, error.what(), QString()), QStringLiteral("請求処理状態"));
        return TClaimBuildEnd::Failed;
    }
    // The claims' rows are held and written many recipients at a time, before any other
    // statement of the run and at the commit; the rollback drops them.
    std::optional<db::WriteBehind> heldRows;
    // heldRows is declared outside the try block so that it lives until the commit below, but
    // filled inside it so that an exception on the way also reaches the rollback.
    bool ok = false;
    try {
        heldRows.emplace(m_database);
        // The chain stops at the first step that fails. The systems in use and the reductions are
        // read first because the claims made in runRows draw on them, and the last writeOutcomes
        // leaves no check outcome unwritten before the commit.
        ok = guarded(QStringLiteral("M3006"), QStringLiteral("システム情報"),
                     [&] { fRunReadSystemsInUse(m_state->Shared, m_context, m_state->Query1); })
             && guarded(QStringLiteral("M3006"), QStringLiteral("基本サービス減算実績"),
                        [&] { fLoadGenzan(m_state->Genzan, m_state->Query1, m_state->ServiceMonth); })
             && runRows(ordered) && writeOutcomes();
    } catch (...) {
        m_database.rollback();
        throw;
    }
    // A failure outranks a cancel: when both are set the result is Failed. A cancelled run is
    // rolled back whole, including the offices already finished.
    if (!ok || m_cancelled) {
        m_database.rollback();
        return ok ? TClaimBuildEnd::Cancelled : TClaimBuildEnd::Failed;
    }
    // The commit can fail on the data itself, as rows still held are written at this point.
    try {
        m_database.commit();
    } catch (const db::EngineError& error) {
        m_database.rollback();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), kCaption, error, QStringLiteral("請求処理状態"));
        return TClaimBuildEnd::Failed;
    }
    return TClaimBuildEnd::Committed;
}

// Handles the rows in the order given, which must keep the rows of an office together:
// prepareOffice clears the office's unconfirmed rows, so a second call for the same office would
// remove claims made in between.
bool TClaimBuildRun::runRows(const std::vector<TClaimBuildRow>& rows)
{
    State& s = *m_state;
    int previousOffice = -1;
    for (const TClaimBuildRow& row : rows) {
        if (cancelled())
            break;
        const int kikanCD = row.KikanCD;
        const int office = m_master.GetJigyosyoCD(kikanCD);
        if (office == -1) {
            // An organisation the master cache does not know has no office to claim for.
            zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("事業所が選択されていません。"));
            continue;
        }
        if (office != previousOffice) {
            if (!prepareOffice(office, rows))
                return false;
            previousOffice = office;
        }
        ++s.RowsDone;
        m_progress.SetProgress(s.RowsDone, -1, 0, -1,
                               s.OfficeName + QStringLiteral("の") + row.SyuruiText
                                   + QStringLiteral("の請求データを作成しています。"),
                               QStringLiteral(" "));

        TYosikiFlags forms{};
        s.Selection.CollectYosikiFlags(forms, kikanCD, true);
        const int sigenCD = m_master.GetSigenCD(kikanCD);
        // Claims are made by office and form, so a second organisation of the office on a form
        // already taken would make the same claims again. One such form is enough to pass over the
        // whole row. Form 5 may repeat when the resource code differs from that of the row before.
        bool duplicate = false;
        for (int form = 1; form <= 100; ++form) {
            if (form == 11 || form == 12 || !forms[form])
                continue;
            if (!s.OfficeForms[form])
                s.OfficeForms[form] = true;
            else if (!(form == 5 && sigenCD != s.PreviousSigen))
                duplicate = true;
        }
        // Set after the loop, which still compares with the row before.
        s.PreviousSigen = sigenCD;

        if (!duplicate) {
            m_processed = true;
            // A resource with a plan fee form (600, 1600, 2600) goes the care-plan way, all others
            // the service way.
            if (KeikakuhiForm(sigenCD) != 0) {
                if (!guarded(QStringLiteral("M3008"), QStringLiteral("請求管理"),
                             [&] { s.Status.CheckSeikyuKanri(s.Query1, office); }))
                    return false;
                m_master.TaisyoSwitch = true;
                // The result is kept so that the switch is off again before a failure returns.
                const bool made = createKyotakuSeikyu(office, kikanCD, sigenCD);
                m_master.TaisyoSwitch = false;
                if (!made)
                    return false;
            } else {
                if (!createRiyosyaSeikyu(office, kikanCD, sigenCD))
                    return false;
                // After the service claims, the slips of recipients with their own plan may
                // follow. For resource 3355 the base is 3350, and the step runs only when the
                // service form is 1 or 22 and the month passes fChkSinTeikyo200604.
                const int base = FollowUpSigen(sigenCD);
                const int form = m_master.GetYousikiCD(s.ServiceMonth, sigenCD);
                // createRiyosyaSeikyu also returns true after a cancel, so m_cancelled has to be
                // tested before more work is started.
                if (!m_cancelled && base != 0 && fChkSinTeikyo200604(s.ServiceMonth) && (form == 1 || form == 22)) {
                    int baseKikan = -1;
                    if (!guarded(QStringLiteral("M3006"), QStringLiteral("サービス機関"), [&] {
                            s.Query1.close();
                            s.Query1.setSql(QStringLiteral("select サービス機関ＣＤ from BASIC.サービス機関 where 事業所ＣＤ = :JigyosyoCD"
                                                           " and 社会資源ＣＤ = :SigenCD order by サービス機関ＣＤ"));
                            s.Query1.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
                            s.Query1.parameter(QStringLiteral("SigenCD")).setInteger(base);
                            s.Query1.open();
                            // The first row is the lowest organisation code of the office with the
                            // base resource. Without one baseKikan stays -1 and no slips are made.
                            if (!s.Query1.eof())
                                baseKikan = static_cast<int>(s.Query1.field(0).asInteger());
                            s.Query1.close();
                        }))
                        return false;
                    if (baseKikan != -1) {
                        m_master.TaisyoSwitch = true;
                        // KeikakuhiForm gives 0 for every base FollowUpSigen can name, so this
                        // call makes slips but no fee.
                        const bool made = createKyotakuSeikyu(office, baseKikan, base);
                        m_master.TaisyoSwitch = false;
                        if (!made)
                            return false;
                    }
                }
            }
        }

        // The row's status, also for an organisation passed over.
        if (!guarded(QStringLiteral("M3008"), QStringLiteral("請求処理状態"), [&] {
                if (s.Status.Read(s.Query1, office, kikanCD).Exists)
                    s.Status.Update(s.Query1, office, kikanCD, 1);
                else
                    s.Status.Insert(s.Query1, office, kikanCD);
            }))
            return false;
    }
    return true;
}

// Takes all chosen rows, not just those of the office, because the forms to clear are gathered
// from every one of them. It must run before the first claim of the office, as it removes what an
// earlier run left unconfirmed.
bool TClaimBuildRun::prepareOffice(int office, const std::vector<TClaimBuildRow>& rows)
{
    State& s = *m_state;
    s.PreviousSigen = -1;
    // The first row's name is only a fallback; the loop replaces it with the name from the first
    // row of this office.
    s.OfficeName = rows.empty() ? QString() : m_master.GetJigyosyoName(rows.front().KikanCD);
    for (const TClaimBuildRow& row : rows) {
        if (m_master.GetJigyosyoCD(row.KikanCD) == office) {
            s.OfficeName = m_master.GetJigyosyoName(row.KikanCD);
            break;
        }
    }
    if (!fSaveJigyosyoInfo(s.Query1, s.ClaimMonth, s.ServiceMonth, office, false, &s.Shared))
        return false;
    // Both sets belong to one office. Without the reset, forms of the office before would count as
    // duplicates or as already cleared.
    s.OfficeForms.fill(false);
    s.ClearedForms.fill(false);
    // The forms of every chosen organisation: a form another office's organisation claims on
    // may still hold rows of this office from an earlier run.
    TYosikiFlags forms{};
    forms.fill(false);
    for (const TClaimBuildRow& row : rows)
        s.Selection.CollectYosikiFlags(forms, row.KikanCD, false);
    for (int form = 1; form <= 100; ++form) {
        // Forms 11 and 12 are slips, whose old rows createKyotakuSeikyu removes itself.
        if (form == 11 || form == 12 || !forms[form])
            continue;
        const TUnconfirmedKeys keys{s.ClaimMonth, s.ServiceMonth, office, form};
        for (const QString& table : unconfirmed::statementTables(s.ServiceMonth)) {
            if (!guarded(QStringLiteral("M3014"), table, [&] { unconfirmed::DeleteMikakutei(s.Query1, table, keys); }))
                return false;
        }
        if (!guarded(QStringLiteral("M3014"), QStringLiteral("利用者請求情報"),
                     [&] { unconfirmed::DeleteMikakuteiSeikyuInfo(s.Query1, keys); })
            || !guarded(QStringLiteral("M3014"), QStringLiteral("利用者エラーログ"),
                        [&] { unconfirmed::DeleteErrLog(s.Query1, keys); }))
            return false;
        // Marked only when all deletes of the form have succeeded. makeClaim relies on it to treat
        // a claim as new.
        s.ClearedForms[form] = true;
    }
    return true;
}

// An empty answer is kept as well, so an office and form are read once. The reference stays valid
// while more entries are added, since a std::map does not move its elements. A database error
// passes through, so call it inside guarded work.
const QSet<QString>& TClaimBuildRun::confirmedOf(int office, int form)
{
    State& s = *m_state;
    const auto key = std::make_pair(office, form);
    auto found = s.Confirmed.find(key);
    if (found == s.Confirmed.end())
        found = s.Confirmed.emplace(key, s.Selection.LoadConfirmed(s.Query1, office, form)).first;
    return found->second;
}

// Worked out at the first call and reused for the run, as neither the month nor the installed
// systems depend on the office. It reads with Query2 because its caller is in the middle of a step
// that uses Query1.
TJissekiSources TClaimBuildRun::jissekiSources()
{
    State& s = *m_state;
    if (!s.Sources) {
        const auto installed = [&](int system) {
            return fRunIsSystemUse(&s.Shared, m_context, s.Query2, system, 1);
        };
        TJissekiSources sources;
        sources.Unplanned = m_master.IsTaisyoMonth(firstDayOf(s.ServiceMonth));
        sources.Nursing = installed(70);
        // System 60 is asked for only when 50 is not in use; the same goes for 100 after 90.
        sources.HomeHelp = installed(50) || installed(60);
        sources.DayService = installed(90) || installed(100);
        s.Sources = sources;
    }
    return *s.Sources;
}

// Asks the user about one recipient. Yes gives true and the recipient's data is not made, No gives
// false and it is.
bool TClaimBuildRun::outsideHere(const TListRiyoSya& entry)
{
    // The progress window makes way for the question and comes back as it was.
    m_progress.Suspend();
    const bool outside = ZXR().MWarningQuestion(
        QStringLiteral("下記対象者は居宅介護支援システムで給付管理外に設定されています。給付管理外としてよろしいですか？\n\n"
                       "<対象者>\n  ")
        + entry.Name
        + QStringLiteral(" 様\n\n<処理選択>\n  はい・・・・対象者のデータは作成されません\n"
                         "  いいえ・・・対象者のデータは作成されます"));
    m_progress.Resume();
    return outside;
}

// Two answers in one call: the return value tells whether the check could be carried out, and
// keeps whether the recipient may be claimed. Read keeps only after a true return.
bool TClaimBuildRun::careLevelKeeps(const TListRiyoSya& entry, int sigenCD, int form, int certificate, bool& keeps)
{
    State& s = *m_state;
    TRiyosyaInfo recipient;
    // The caller sets the certificate number: createRiyosyaSeikyu passes -2 and
    // createKyotakuSeikyu -1. The period comes from the entry itself.
    recipient.NinteiSeqNo = certificate;
    recipient.TaisyoFrom = entry.YukoStart;
    recipient.TaisyoTo = entry.YukoEnd;
    carecalc::RecipientLoadResult loaded = carecalc::RecipientLoadResult::ReadFailed;
    if (!guarded(QStringLiteral("M3006"), QStringLiteral("利用履歴"), [&] {
            loaded = carecalc::loadRecipientResult(s.ReadAhead.Holding(entry.RiyosyaID), s.Query1,
                                                   zxcommon::fChrKeyGet(entry.RiyosyaID, 15), recipient,
                                                   entry.YukoStart, sigenCD);
        }))
        return false;
    // A read that failed (shown) stops the run: it is no recipient without a certification.
    if (loaded == carecalc::RecipientLoadResult::ReadFailed)
        return false;
    // A recipient without a certification for the period has nothing to claim.
    keeps = false;
    if (loaded == carecalc::RecipientLoadResult::Loaded) {
        // The care level must be applied before CareLevelKeeps, which judges the level and the
        // transitional flag this call may set.
        recipient.ApplyYokaigoInfo(TRecipientSelection::CareLevelForm(sigenCD, form));
        keeps = TRecipientSelection::CareLevelKeeps(sigenCD, recipient.YokaigoKbnCD, recipient.Kyusoti);
    }
    return true;
}

// Valid only once Candidates has been loaded; both callers do that earlier in the same step.
const std::vector<TListRiyoSya>& TClaimBuildRun::candidates()
{
    return *m_state->Candidates;
}

// Must come before careLevelKeeps and makeClaim for the same entry, because both take the
// recipient's rows from ReadAhead.
bool TClaimBuildRun::readAhead(const std::vector<TListRiyoSya>& entries, std::size_t index)
{
    return m_state->ReadAhead.Cover(entries, index);
}

// Makes one claim: fills m_hoken, sets up the claim, saves the header, then builds the statement.
// cleared tells whether the run has removed the old unconfirmed rows for this office and form.
bool TClaimBuildRun::makeClaim(int office, int form, const TListRiyoSya& entry, bool cleared)
{
    State& s = *m_state;
    // A claim of a form whose unconfirmed rows the run removed, made for the first time in
    // the run, has nothing in the tables yet (a confirmed one is never made).
    const bool fresh = cleared && s.Made.emplace(office, form, entry.RiyosyaID, entry.HihokenNo, entry.SichosonCD).second;
    // Starting from an empty record keeps values of the claim before out of this one.
    m_hoken = THokenInfo{};
    m_hoken.RiyosyaID = entry.RiyosyaID;
    m_hoken.SichosonCD = entry.SichosonCD;
    m_hoken.HokensyaNo = entry.HokensyaNo;
    m_hoken.HiHokensyaNo = entry.HihokenNo;
    m_hoken.StartDate = entry.YukoStart;
    m_hoken.EndDate = entry.YukoEnd;
    TKaigoSeikyu claim(m_master, m_hoken, m_context, m_check, s.LogQuery, s.ClaimMonth, office);
    claim.SetSeikyuKey(s.ServiceMonth, entry.RiyosyaID, -1, form, entry.HihokenNo, entry.SichosonCD, false);
    claim.SetRecipientRows(s.ReadAhead.Holding(entry.RiyosyaID));
    claim.SetRunContext(&s.Shared);
    claim.SetFreshClaim(fresh);
    TRiyosyaSkInfo header(m_hoken);
    // A fresh statement's header is stamped as its save would stamp it, so the save need not.
    const bool statementForm = claims::meisaiLayoutReader(form) != nullptr;
    // The header is saved first, and the statement is built only when that worked. The save is
    // told about existing rows through !fresh.
    return header.fSaveRiyosyaSeikyuInfo(s.Query1, !fresh, claim.ClaimKey(), 1, 1, false, fresh && statementForm)
           && claim.MakeSeikyu(s.Query1, s.Query2, s.Query3);
}

// Makes the service claims of one organisation's resource: selects the recipients, skips the
// confirmed ones, checks the care level and makes each claim. Returns true after a cancel as well.
bool TClaimBuildRun::createRiyosyaSeikyu(int office, int kikanCD, int sigenCD)
{
    State& s = *m_state;
    m_progress.SetProgress(s.RowsDone, -1, 0, -1, QString(), QStringLiteral("処理対象の利用者を検索中..."));
    const int form = m_master.GetYousikiCD(s.ServiceMonth, sigenCD);
    std::vector<TListRiyoSya> chosen;
    QSet<QString> confirmed;
    if (!guarded(QStringLiteral("M3006"), QStringLiteral("月間利用計画"), [&] {
            if (!s.Candidates) {
                s.Candidates.emplace();
                s.Selection.LoadNinteiRiyosya(s.Query1, *s.Candidates, &s.Shared);
            }
            // A resource without a form for the month selects nobody. The loop then has nothing to
            // do, but the steps after it still run.
            if (form < 1)
                return;
            // Facility resources select their recipients by residence, the others by the services
            // recorded in the installed systems.
            chosen = TRecipientSelection::IsNyusyoSigen(sigenCD)
                         ? s.Selection.SelectNyusyoRiyosya(s.Query1, office, sigenCD, candidates())
                         : s.Selection.SelectJissekiRiyosya(s.Query1, office, sigenCD, form, candidates(), jissekiSources());
            confirmed = s.Selection.LoadConfirmed(s.Query1, office, form);
        }))
        return false;
    const int count = static_cast<int>(chosen.size());
    m_progress.SetProgress(s.RowsDone, -1, 0, count, QString(), QStringLiteral("処理対象の利用者を検索中..."));
    for (std::size_t index = 0; index < chosen.size(); ++index) {
        if (cancelled())
            return true;
        const TListRiyoSya& entry = chosen[index];
        if (!readAhead(chosen, index))
            return false;
        m_progress.SetProgress(s.RowsDone, -1, static_cast<int>(index) + 1, -1, QString(),
                               entry.Name + QStringLiteral("様の請求データを作成しています。"));
        // A confirmed claim stays as it is; its rows were not among the unconfirmed ones removed.
        if (confirmed.contains(TRecipientSelection::ConfirmedKey(entry)))
            continue;
        bool keeps = false;
        if (!careLevelKeeps(entry, sigenCD, form, -2, keeps))
            return false;
        // Whether the form was cleared comes from prepareOffice and decides if the claim can count
        // as fresh.
        if (keeps && !makeClaim(office, form, entry, s.ClearedForms[form]))
            return false;
        // The held outcomes go out as soon as 400 claims have one, which keeps the list short in a
        // large office.
        if (s.Outcomes.size() >= kOutcomesWrittenAt && !writeOutcomes())
            return false;
    }
    if (!writeOutcomes())
        return false;
    // The invoice annex of the claim months before 2002-01; an annex that cannot be built
    // fails the run rather than leaving the month without it.
    if (!fChkSinTeikyo(s.ServiceMonth)) {
        THknRepKaigoKyuhuhiSeikyuBessi annex;
        if (!fMakeSeikyuBessi(s.Query1, s.Query2, office, s.ServiceMonth, annex)
            || !fSaveSeikyuBessi(s.Query1, annex, s.ClaimMonth, s.ServiceMonth, office))
            return false;
    }
    return true;
}

// Makes the plan fees and benefit slips of an agency, or just the slips of an own-plan base, for
// which feeForm is 0. It first removes the unconfirmed rows it will replace, then selects the
// recipients and makes the slips and the fee of each. The removal has to come before the first
// claim, or it would take new rows away again.
bool TClaimBuildRun::createKyotakuSeikyu(int office, int kikanCD, int sigenCD)
{
    State& s = *m_state;
    m_progress.SetProgress(s.RowsDone, -1, 0, -1, QString(), QStringLiteral("処理対象の利用者を検索中..."));
    const int feeForm = KeikakuhiForm(sigenCD);
    const int planKind = PlanKind(sigenCD);
    const std::vector<int> slipForms = SlipForms(s.ServiceMonth);
    // The office's unconfirmed fees, headers, error logs, recipient rows and slips of the month.
    const auto deleteRecipientRows = [&](const TUnconfirmedKeys& keys) {
        return guarded(QStringLiteral("M3014"), QStringLiteral("利用者情報"),
                       [&] { unconfirmed::DeleteMikakutei(s.Query1, QStringLiteral("利用者情報"), keys); });
    };
    if (feeForm != 0) {
        const TUnconfirmedKeys keys{s.ClaimMonth, s.ServiceMonth, office, feeForm};
        if (!deleteRecipientRows(keys)
            || !guarded(QStringLiteral("M3014"), QStringLiteral("居宅SVC計画費情報"),
                        [&] { unconfirmed::DeleteMikakuteiKeikakuhi(s.Query1, keys); })
            || !guarded(QStringLiteral("M3014"), QStringLiteral("利用者請求情報"), [&] {
                   unconfirmed::DeleteMikakuteiSeikyuInfo(s.Query1, keys);
                   unconfirmed::DeleteErrLog(s.Query1, keys);
               }))
            return false;
    }
    for (int slipForm : slipForms) {
        const TUnconfirmedKeys keys{s.ClaimMonth, s.ServiceMonth, office, slipForm};
        // An own-plan base's slips share the office with its agency's: their recipient rows
        // are replaced claim by claim.
        if (feeForm != 0 && !deleteRecipientRows(keys))
            return false;
        if (!guarded(QStringLiteral("M3014"), QStringLiteral("給付管理票情報"), [&] {
                if (feeForm != 0) {
                    unconfirmed::DeleteMikakuteiSeikyuInfo(s.Query1, keys);
                    unconfirmed::DeleteErrLog(s.Query1, keys);
                    // An agency replaces the slips of the office whatever their plan kind.
                    unconfirmed::DeleteMikakuteiKyufuKanri(s.Query1, keys, syubetuOf(slipForm));
                } else {
                    // An own-plan base shares the office's slips with its agency: only those of
                    // its own plan kind (and of none) are made again.
                    unconfirmed::DeleteMikakuteiKyotakuSeikyuInfo(s.Query1, keys, planKind);
                    unconfirmed::DeleteKyotakuErrLog(s.Query1, keys, planKind);
                    // For base 3350 the kinds removed are 0 and 3, for 2350 they are 0 and 1, so
                    // the slips of another kind remain.
                    unconfirmed::DeleteMikakuteiKyufuKanri(s.Query1, keys, syubetuOf(slipForm), {0, planKind});
                }
            }))
            return false;
    }

    std::vector<TListRiyoSya> chosen;
    std::vector<std::pair<int, QSet<QString>>> forms;
    if (!guarded(QStringLiteral("M3006"), QStringLiteral("利用履歴"), [&] {
            // Loaded here too, as an agency may be the first row of the run and come before any
            // service claim.
            if (!s.Candidates) {
                s.Candidates.emplace();
                s.Selection.LoadNinteiRiyosya(s.Query1, *s.Candidates, &s.Shared);
            }
            chosen = s.Selection.SelectKyotakuRiyosya(s.Query1, office, sigenCD, candidates(),
                                                      [this](const TListRiyoSya& entry) { return outsideHere(entry); });
            // The slips before the fee: the fee of 2003-04 to 2006-03 counts the service kinds
            // of the recipient's slip of the month, which must be the one this run makes.
            for (int slipForm : slipForms)
                forms.emplace_back(slipForm, confirmedOf(office, slipForm));
            if (feeForm != 0)
                forms.emplace_back(feeForm, confirmedOf(office, feeForm));
        }))
        return false;
    // One work object serves all recipients of this call and is asked about each in turn.
    TRecipientSelection::TKyotakuWork work(s.Selection, sigenCD);
    const int count = static_cast<int>(chosen.size());
    m_progress.SetProgress(s.RowsDone, -1, 0, count, QString(), QStringLiteral("処理対象の利用者を検索中..."));
    for (std::size_t index = 0; index < chosen.size(); ++index) {
        if (cancelled())
            return true;
        const TListRiyoSya& entry = chosen[index];
        if (!readAhead(chosen, index))
            return false;
        m_progress.SetProgress(s.RowsDone, -1, static_cast<int>(index) + 1, -1, QString(),
                               entry.Name + QStringLiteral("様の請求データを作成しています。"));
        // A recipient whose fee is confirmed keeps only a slip still due.
        bool hasWork = false;
        if (!guarded(QStringLiteral("M3006"), QStringLiteral("月間利用計画"), [&] {
                // Query3 reads the recipient's plans here, which leaves Query1 free for
                // confirmedOf when the callback has to load a form.
                hasWork = work.HasKyotakuJisseki(s.Query3, entry, [&](int form) {
                    return confirmedOf(office, form).contains(TRecipientSelection::ConfirmedKey(entry));
                });
            }))
            return false;
        bool keeps = false;
        if (!hasWork)
            continue;
        // The form is 0 because one check covers the slips and the fee alike.
        if (!careLevelKeeps(entry, sigenCD, 0, -1, keeps))
            return false;
        if (!keeps)
            continue;
        // The forms come in the order they were added, for resource 600 either 10, 11, 6 or 12, 6.
        // A confirmed form is skipped by itself, so a confirmed slip does not hold back an
        // unconfirmed fee.
        for (const auto& [form, confirmed] : forms) {
            // The fees and slips of an agency were removed above; an own-plan base removed
            // only the slips of its plan kind.
            if (!confirmed.contains(TRecipientSelection::ConfirmedKey(entry))
                && !makeClaim(office, form, entry, feeForm != 0))
                return false;
        }
        if (s.Outcomes.size() >= kOutcomesWrittenAt && !writeOutcomes())
            return false;
    }
    // Writes what is left below the limit, so that no outcomes wait for the next organisation.
    return writeOutcomes();
}
