#pragma once

// A month's claims built one recipient after the other, the recipients of a window
// sharing one transaction: a server is paid the transaction's begin and commit once a
// window rather than once a recipient, and the claim numbers of the window's recipients
// are drawn together under one lock of the numbering row (TClaimStationRecords).
//
// Each recipient still fails alone and leaves nothing: a recipient whose work fails
// takes the window's transaction back with it, and the recipients done in the window
// before it are done again at once, in a new transaction, from the same stored state
// (their claims read what they read before and take the numbers they took before), which
// is then committed. What a recipient has done is stored when its window commits: when
// the window fills, after a failing recipient's window is done again, and at Finish. A
// commit that fails (or a recipient done in the window that cannot be done again) stops
// the run, and nothing of its open window stays.
//
// The numbering row's lock is held from a window's first new claim to its commit, so
// other workstations' numbering waits for a window at most, never for the whole run.

#include <functional>
#include <vector>

class TClaimStationRecords;

namespace db {
class Database;
}

class TClaimMonthRun
{
public:
    // A recipient's work: builds and saves its claims on the database's open transaction
    // and tells whether it did; it may be called again for the same recipient after a
    // later one failed, and must then do the same. It must not commit or roll back, and
    // every claim it saves for a recipient of the run takes the run's station records
    // (SetStationRecords): a claim numbering itself would not count in what was drawn.
    using TWork = std::function<bool()>;
    enum class TOutcome { Done, Failed, Stopped };
    // The most recipients a window holds, and so the most done again after a failure.
    static constexpr int kWindow = 50;

    // The claims of the run take their station records from ARecords, which draws their
    // numbers while the run lives. No transaction may be open on the database.
    TClaimMonthRun(db::Database &ADatabase, TClaimStationRecords &ARecords);
    // A window not finished is rolled back.
    ~TClaimMonthRun();
    TClaimMonthRun(const TClaimMonthRun &) = delete;
    TClaimMonthRun &operator=(const TClaimMonthRun &) = delete;

    // Does one recipient's work in the open window: Done, Failed (nothing of it stays,
    // the others of the window are kept), or Stopped (the run is over: nothing since the
    // last commit stays, and every later step answers Stopped).
    TOutcome Step(TWork AWork);
    // Commits the open window; false when the run had stopped or the commit failed
    // (nothing of the window stays then).
    bool Finish();

private:
    bool Commit();
    void RollBack();
    TOutcome Stop();
    // The window's recipients done again in a new transaction, and committed.
    bool DoneAgain();

    db::Database &FDatabase;
    TClaimStationRecords &FRecords;
    std::vector<TWork> FDone;
    bool FStopped = false;
};
