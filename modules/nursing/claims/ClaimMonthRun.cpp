/*
 * Runs the recipients' work in windows that share a transaction. Step opens the transaction when
 * none is open, keeps each successful work in FDone and commits when the window is full; a failure
 * rolls back and replays FDone through DoneAgain. Commit and RollBack both drop the drawn numbers,
 * since the next transaction has to read them under its own lock. Once FStopped is set, no further
 * work runs.
 */
#include "modules/nursing/claims/ClaimMonthRun.h"

#include "modules/nursing/claims/ClaimStationRecords.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

TClaimMonthRun::TClaimMonthRun(db::Database &ADatabase, TClaimStationRecords &ARecords)
    : FDatabase(ADatabase), FRecords(ARecords)
{
    FRecords.DrawNumbers(kWindow);
}

TClaimMonthRun::~TClaimMonthRun()
{
    RollBack();
    FRecords.DrawNumbers(0);
}

void TClaimMonthRun::RollBack()
{
    // The lock the numbers were read under ends with the transaction.
    FRecords.ForgetNumbers();
    try {
        FDatabase.rollback();
    } catch (const db::DatabaseError &) {
        // A connection that cannot roll back has lost the transaction with its writes.
    }
}

bool TClaimMonthRun::Commit()
{
    FRecords.ForgetNumbers();
    FDone.clear();
    if (!FDatabase.inTransaction())
        return true;
    try {
        FDatabase.commit();
        return true;
    } catch (const db::DatabaseError &) {
        RollBack();
        return false;
    }
}

TClaimMonthRun::TOutcome TClaimMonthRun::Stop()
{
    FStopped = true;
    FDone.clear();
    RollBack();
    return TOutcome::Stopped;
}

bool TClaimMonthRun::DoneAgain()
{
    const std::vector<TWork> done = std::move(FDone);
    // A moved-from vector is not guaranteed to be empty.
    FDone.clear();
    if (done.empty())
        return true;
    try {
        // A false return below leaves this transaction open; Step then calls Stop, which rolls it
        // back.
        FDatabase.startTransaction();
        for (const TWork &work : done)
            if (!work())
                return false;
    } catch (const db::DatabaseError &) {
        return false;
    }
    return Commit();
}

TClaimMonthRun::TOutcome TClaimMonthRun::Step(TWork AWork)
{
    if (FStopped)
        return TOutcome::Stopped;
    bool done = false;
    try {
        if (!FDatabase.inTransaction())
            FDatabase.startTransaction();
        done = AWork();
    } catch (const db::DatabaseError &) {
        done = false;
    }
    if (done) {
        FDone.push_back(std::move(AWork));
        // The 50th success commits at once, so a failure replays at most 49 works.
        if (FDone.size() >= std::size_t(kWindow) && !Commit())
            return Stop();
        return TOutcome::Done;
    }
    // The failed recipient's writes go with the window's transaction; the others of the
    // window are done again without it.
    RollBack();
    if (!DoneAgain())
        return Stop();
    return TOutcome::Failed;
}

bool TClaimMonthRun::Finish()
{
    if (FStopped)
        return false;
    if (!Commit()) {
        FStopped = true;
        return false;
    }
    return true;
}
