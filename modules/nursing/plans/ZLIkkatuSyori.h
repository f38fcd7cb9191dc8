#pragma once

// The work of a batch run for one recipient of the month's desk: plans (with or without
// their reports) and letters created from earlier ones, changed or deleted, by the
// parameters of the run. Everything runs inside the caller's transaction; the caller
// commits at the end unless the user cancelled the run.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
class Savepoint;
class WriteBehind;
} // namespace db

class TZLKangoHokokusyo;
class TZLKangoKeikakusyo;
class TZLKangoMonitor;
class TZLCopySources;
class TZLParamSet;
class TZLStaffQualifications;
class TZXDate;
class TZXDrawnNumbers;
class TZXDateRange;
class TZXOpenKey;

// The answer to the question about a copied plan whose insurance kind differs from the
// month's.
enum class TZLKindAnswer { Yes, No, Cancel };

// What the run takes from the host and the user.
struct TZLIkkatuEnv {
    // The desk's key: month, service organisation, operation group and project.
    const TZXOpenKey* ScreenKey = nullptr;
    // The host's current staff member, the author of documents that have none.
    int StaffCD = 0;
    // The host's system-kind flag: copies take the desk's group and project, and the
    // insurance kind may be set from the month's situation.
    bool SystemKind = false;
    std::function<TZLKindAnswer(const QString& AMessage)> AskKind;
    // Imports a report's visit days again over the period, from the records II ("1") or
    // the monthly schedule ("2"); none: the report keeps them.
    std::function<bool(TZLKangoHokokusyo&, const QString& AGetKbn, rtl::TDateTime, rtl::TDateTime)> ImportActuals;
};

enum class TZLIkkatuOutcome {
    Done,       // every document of the recipient was written
    Passed,     // nothing to do, or the user skipped the recipient
    Cancelled,  // the user cancelled the whole run: the caller rolls back
    Failed,     // a save or delete failed; the run goes on with the next document
};

// The work for the recipient of the row (its open key gives recipient, group and
// project; its plan and letter numbers are the month's latest).
TZLIkkatuOutcome pIkkatuSyori(const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv, const TZLKangoMonitor& ARow);

// The period of a batch change's visit-day import: with a creation date in the desk's
// month other than its last day, from the day after the same day a month earlier to the
// creation date; otherwise (no date, or another month) the desk's whole month.
void pSetIkkatuJissekiRange(TZXDateRange& APeriod, rtl::TDateTime AMonth, const TZXDate* ASakuseiDate);

// The question's text for a copied plan of the recipient whose kind changes.
QString fSyosikiKbnQuestion(const QString& AName, const QString& APrevious, const QString& ANew);

// The progress title of a batch run: the document kind ("0" to "4") followed by the work
// ("1" creation, "2" change, "3" deletion).
QString fIkkatuProgressTitle(const QString& ATorikomiSyurui, const QString& ASyoriKbn);

// A batch run taken one recipient at a time, so that the caller can show its progress
// and stop between recipients: one transaction of the database opens with the run; a
// recipient whose work failed is taken back alone (with a savepoint) so that the others
// stay. The recipient's inserts are held and written together at the end of its work (a
// refused one fails that recipient). Cancel in the kind question, or an engine that cannot
// set or take back a savepoint, takes back the whole run and ends it. Finish commits what
// was done; a run left unfinished is taken back.
//
// Where the work of a recipient can be done again alike (new plans copied without a
// question, the rows to come told), the recipients share a savepoint: one that fails takes
// it back, and those done since it was set are done again at once (should one of them not
// come out as before, the whole run is taken back and ends). Their inserts are then held
// over several recipients and written together at the end of the work of one of them (a
// refused one fails that recipient, and the others since the savepoint are done again);
// rows still held when a run stopped early finishes are written by Finish, and a refused
// one there takes the run back.
class TZLIkkatuRun {
public:
    TZLIkkatuRun(db::Database& ADatabase, const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv);
    // A run told the rows it will be stepped through, in their order: what their copies of
    // new plans read alike (the history numbers, the plans to copy with their problems, the
    // certification numbers) is read for many of them at once.
    TZLIkkatuRun(db::Database& ADatabase, const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv,
                 std::vector<const TZLKangoMonitor*> AComing);
    ~TZLIkkatuRun();
    TZLIkkatuRun(const TZLIkkatuRun&) = delete;
    TZLIkkatuRun& operator=(const TZLIkkatuRun&) = delete;

    // The recipient's work; Cancelled once the run has ended.
    TZLIkkatuOutcome Step(const TZLKangoMonitor& ARow);
    // True once the run was taken back: no further step does anything.
    bool Ended() const { return FEnded; }
    // Commits the recipients done so far; false when the run had ended or the commit failed.
    bool Finish();

private:
    // Writes the rows held for the recipient; false (shown) when the engine refused one.
    bool WriteHeld();
    // The next history number of the new plan of its key's recipient; 0 on a failure
    // (shown).
    int DrawPlanNumber(TZLKangoKeikakusyo& APlan);
    // The recipient's plans to copy and the certification numbers of the copies, read for
    // the recipients to come at once (see RunReads in the source).
    bool SourcePlans(const TZLKangoMonitor& ARow, std::vector<TZLKangoKeikakusyo*>& APlans, bool& AFound);
    bool SourceNinteiNo(TZLKangoKeikakusyo& APlan);
    // The recipient's work.
    TZLIkkatuOutcome Work(const TZLKangoMonitor& ARow);
    void ForgetReadAhead();
    // Takes back the savepoint after a recipient failed, and does the recipients done since
    // again; false when one of them did not come out as before.
    bool TakeBackRecipient();

    db::Database& FDatabase;
    const TZLParamSet& FParams;
    const TZLIkkatuEnv& FEnv;
    // The authors' qualifications read so far: the same staff members author most plans.
    std::unique_ptr<TZLStaffQualifications> FQualifications;
    // The inserts of the run's transaction, held back and written together a recipient at a
    // time; none where the database could not hold them.
    std::unique_ptr<db::WriteBehind> FHeld;
    // The rows to come and where the current step stands among them (its index; past the
    // end for a row not among them).
    std::vector<const TZLKangoMonitor*> FComing;
    std::size_t FCurrent = 0;
    // The plans' history numbers drawn in the run's transaction, read ahead for the recipients
    // to come under one numbering lock, and the largest number of each one's problem and
    // visit-day rows read with them.
    std::unique_ptr<TZXDrawnNumbers> FPlanNumbers;
    std::map<QString, int> FLargestChild;
    // The plans to copy and the certification numbers, read ahead for the recipients to come.
    std::unique_ptr<TZLCopySources> FSources;
    // Whether a recipient's work can be done again alike (new plans copied without a
    // question): recipients one after the other then share a savepoint, and one that fails
    // takes it back and has the others since done again. Otherwise each has its own.
    const bool FRedoable;
    std::unique_ptr<db::Savepoint> FBlock;
    std::vector<std::pair<const TZLKangoMonitor*, TZLIkkatuOutcome>> FBlockDone;
    bool FEnded = false;
    bool FFinished = false;
};

// A whole batch run over the rows in their order, in one transaction of the database (a
// TZLIkkatuRun told the rows): a recipient whose work failed is taken back alone so that the
// others stay; Cancel takes back the whole run. AOnRow (when set) hears each recipient's
// outcome. True when the run was committed.
bool pIkkatuRun(db::Database& ADatabase, const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv,
                const std::vector<const TZLKangoMonitor*>& ARows,
                const std::function<void(const TZLKangoMonitor&, TZLIkkatuOutcome)>& AOnRow = {});
