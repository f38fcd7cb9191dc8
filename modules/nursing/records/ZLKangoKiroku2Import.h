#pragma once

// The import of the daily visit list: the records II of the planned visits of a day or
// of a month made from the monthly schedule, without those already recorded, and saved
// one by one so that a candidate that fails to save leaves nothing of itself while the
// others stay in the run's transaction.

#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include <memory>

class TMasterInfo;

namespace db {
class Database;
}

class TZLKangoKiroku2Import {
public:
    // The list's view of the screen (its key, base day and organisation); the
    // candidates are collected in a view of their own.
    explicit TZLKangoKiroku2Import(const TZLKangoKiroku2View& AScreenView);
    ~TZLKangoKiroku2Import();

    // The master the candidates' format class comes from; the host's when not set.
    void SetMaster(const TMasterInfo* AMaster);

    // One candidate per plan row of the screen's base day, less those a stored record of
    // the day is tied to, whatever the screen's filters. False when the stored records
    // could not be read (no candidate is left then).
    bool CollectDay();
    // One candidate per plan row of the month of the key's month (or, without one, of
    // the base day), less those a stored record of the period is tied to, whatever the
    // screen's filters. False when the rows could not be read.
    bool CollectMonth();

    // The candidates left, in schedule order.
    TZLKangoKiroku2View& RunView() { return *FRunView; }
    int Count() const;
    TZLKangoKiroku2* Candidate(int AIndex) const;

    // Saves one candidate under its own savepoint of the open transaction, numbering its
    // event when it has none, after taking the attending physician in when asked. False, with nothing of it stored and the
    // transaction still usable, when it could not be saved.
    static bool SaveCandidate(db::Database& ADatabase, TZLKangoKiroku2& ACandidate, bool AImportSyujii);

private:
    // The stored records of the screen's group, business and organisation visited from
    // AFirst to ALast.
    bool LoadStored(TZLKangoKiroku2View& ACheck, rtl::TDateTime AFirst, rtl::TDateTime ALast) const;

    const TZLKangoKiroku2View& FScreenView;
    std::unique_ptr<TZLKangoKiroku2View> FRunView;
    const TMasterInfo* FMaster = nullptr;
};
