#pragma once

// The creation of one claim month's data for chosen service organisations: one transaction on
// the given connection, committed only when every step succeeded and the person did not
// cancel, otherwise rolled back, so that the claim tables hold the whole run or nothing of it.
//
// The run goes office by office (the offices in the order of their first chosen organisation,
// each office's organisations together). An office is prepared once: its office row
// (事業所情報) written, and the unconfirmed claim rows of every form the chosen organisations
// claim on removed, so that a recipient no longer claimed leaves nothing behind; confirmed
// claims keep every row. Then each organisation of the office:
// - a care-planning agency (resources 600, 1600, 2600) makes each recipient's
//   benefit-management slip (form 12; 10 and 11 before 2002-01) and then the care-plan fee
//   claim (form 6, 72 or 73), which may count the slip's service kinds; its unconfirmed fee
//   and slip rows are removed first;
// - any other organisation makes each chosen recipient's statement on its claim form; from
//   2006-04 a visit or day organisation of the own-plan resources (2350, 2355, 2370, 2375,
//   3350, 3355) is followed by the slips of the office's base agency of that resource;
// - a second organisation of an office on a form already made is passed over (form 5 of
//   another resource excepted; the slip forms 11 and 12 never count);
// and each chosen organisation's processing status (請求処理状態) becomes "created" today.
// Every claim is made by the claim object, one recipient and form at a time, on the run's
// connection; a recipient whose claim of the form is confirmed is left alone.
//
// The run reads the month's base-service reductions (RECEIPT.基本サービス減算実績) before its
// claims: a reduced day of an organisation takes the reduction's calculation item.
//
// The run reads the month's candidates once, and reads the recipients of each organisation
// ahead a thousand at a time for the claim object, with their home-care plans of the month,
// each recipient once for the whole run (RecipientReadAhead.h). Its claims share one run context
// (modules/claims/engine/ClaimRunContext.h): each office and master value is read, and each
// office row written, once for the whole run; the tables hold what the claims made one at a
// time would store. The systems in use are read once when the run starts; the claim checks'
// error logs and flags are written together, a few hundred claims at a time and at the end
// of each organisation. The claims' rows are held and written as multi-row inserts, many
// recipients at a time (db::WriteBehind): before any other statement of the run, so that the
// checks' outcomes and every later read find them, and at the commit; the rollback of a
// failed or cancelled run drops them.

#include "RecipientSelection.h"

#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/HokenInfo.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TFuncParam;
class TMasterInfo;

namespace db {
class Database;
class Query;
} // namespace db

// What the run shows while it works and asks between units of work.
class TClaimBuildProgress {
public:
    virtual ~TClaimBuildProgress() = default;
    // As the progress window takes them: a maximum of -1 keeps that bar's, an empty text
    // keeps that line.
    virtual void SetProgress(int outerPosition, int outerMaximum, int innerPosition, int innerMaximum,
                             const QString& outerText, const QString& innerText) = 0;
    // Lets pending events run, then whether the person asked to stop.
    virtual bool Cancelled() = 0;
    // Out of the way while the run asks the person something, then back with what it showed.
    virtual void Suspend() {}
    virtual void Resume() {}
};

// A chosen row of the screen: the organisation and its service-kind text (for the progress).
struct TClaimBuildRow {
    int KikanCD = 0;
    QString SyuruiText;
};

enum class TClaimBuildEnd {
    Committed,  // every step succeeded
    Cancelled,  // the person stopped the run: rolled back
    Failed,     // a step failed (after its message): rolled back
};

class TClaimBuildRun {
public:
    // The connection the run works on (the module's own), the master cache, the host context
    // and the claim check's record writers the claims are made with, the progress, and the
    // day the status rows are stamped with.
    TClaimBuildRun(db::Database& database, TMasterInfo& master, TFuncParam& context, TCsvRecordWriters& writers,
                   TClaimBuildProgress& progress, rtl::TDateTime today);
    ~TClaimBuildRun();
    TClaimBuildRun(const TClaimBuildRun&) = delete;
    TClaimBuildRun& operator=(const TClaimBuildRun&) = delete;

    // Creates the claim month's (yyyymm) data of the rows.
    TClaimBuildEnd Run(int claimMonth, const std::vector<TClaimBuildRow>& rows);

    // After a run: whether any organisation was processed (not passed over as a duplicate).
    bool Processed() const { return m_processed; }

    // The care-plan agency of each claim form: 6 for 600, 72 for 1600, 73 for 2600; 0 for the
    // own-plan bases 2350, 2370, 3350 (slips only) and any other resource.
    static int KeikakuhiForm(int sigenCD);
    // The slip plan-creator kind: 3 for the prevention resources 1600, 2600, 3350, else 1.
    static int PlanKind(int sigenCD);
    // The base agency resource that follows an own-plan organisation: 2350 for 2350 and 2355,
    // 3350 for 3350 and 3355, 2370 for 2370 and 2375; 0 for any other.
    static int FollowUpSigen(int sigenCD);
    // The slip forms of the service month: 12 from 2002-01, else 10 and 11.
    static std::vector<int> SlipForms(int serviceMonth);

private:
    struct State;

    bool runRows(const std::vector<TClaimBuildRow>& rows);
    bool prepareOffice(int office, const std::vector<TClaimBuildRow>& rows);
    bool createRiyosyaSeikyu(int office, int kikanCD, int sigenCD);
    bool createKyotakuSeikyu(int office, int kikanCD, int sigenCD);
    // Makes the claim of the entry on the form: its header, then the claim object's make.
    // cleared: the run removed the unconfirmed rows of the office's form this month.
    bool makeClaim(int office, int form, const TListRiyoSya& entry, bool cleared);
    // Makes sure the recipient of the entry at index is read ahead for the claim object: the
    // entries' recipients not read yet in the run are read a thousand at a time.
    bool readAhead(const std::vector<TListRiyoSya>& entries, std::size_t index);
    const std::vector<TListRiyoSya>& candidates();
    // The recipients of the office with a confirmed claim of the form, read once per run.
    const QSet<QString>& confirmedOf(int office, int form);
    // Where the ordinary organisations' performed work is looked for in this month.
    TJissekiSources jissekiSources();
    // Asks whether the recipient whom another office's agency marks outside benefit
    // management stays outside: true leaves it out.
    bool outsideHere(const TListRiyoSya& entry);
    // Whether the recipient's care level in the entry's period lets the resource claim on the
    // form (certificate: how the certification is chosen, TRiyosyaInfo::NinteiSeqNo); false
    // after a database error.
    bool careLevelKeeps(const TListRiyoSya& entry, int sigenCD, int form, int certificate, bool& keeps);
    // Runs the run's own statements; a database error is shown with the code and the table
    // and gives false.
    bool guarded(const QString& code, const QString& table, const std::function<void()>& work);
    // Writes the claim checks' outcomes noted so far; false after showing a failure.
    bool writeOutcomes();
    bool cancelled();

    db::Database& m_database;
    TMasterInfo& m_master;
    TFuncParam& m_context;
    TClaimBuildProgress& m_progress;
    const rtl::TDateTime m_today;
    THokenInfo m_hoken;
    TSeikyuDataCheck m_check;
    std::unique_ptr<State> m_state;
    bool m_processed = false;
    bool m_cancelled = false;
};
