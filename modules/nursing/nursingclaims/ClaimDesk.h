#pragma once

// The claim desk's commands on a month's claims: adding the recipients visited under
// medical insurance, re-importing a claim from the actuals, deleting a claim (giving
// its source back its state when it was a late claim or a re-claim), and claiming an
// earlier deferred or returned claim again. The caller decides the transactions; each
// command reports how the row ended.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCarecalcUnit;
class TClaimStationRecords;
class TZLIryoHokenJyoho;
class TZLRyoyohiSeikyuKanri;
class TZLRyoyohiSeikyuKanriView;

namespace db {
class Query;
}

namespace nursingclaims {

// How a command left one claim: done, passed over (the run goes on), or stopped (the
// run ends and the row's work is rolled back).
enum class RowResult { Done, Passed, Stop };

// The service month claimed in a claim month: the month before.
rtl::TDateTime serviceMonthOf(rtl::TDateTime AClaimMonth);

// What became of a deleted claim's source.
enum class SourceResult { Restored, NotFound, Failed };

// Gives the source of a deleted late claim or re-claim its state back: its re-claim
// link cleared and, for a re-claim, its result (returned) cleared too; saved. A normal
// claim has no source (NotFound).
SourceResult restoreSource(const TZLRyoyohiSeikyuKanri& ADeleted);

class TClaimDesk {
public:
    // Builds and saves a claim (its key, office and service month set) from one
    // medical-insurance record for the record's part of the service month; false when
    // it could not.
    using TImport = std::function<bool(TZLRyoyohiSeikyuKanri& AClaim, const TZLIryoHokenJyoho& ARecord)>;
    // Shows the warning text and answers whether the run goes on.
    using TAsk = std::function<bool(const QString& AMessage)>;
    // The label of the claim in work.
    using TLabel = std::function<void(const QString& AText)>;
    // Rebuilds and saves the visit days and the detail lines with their totals of a
    // claim from the actuals of the period; false when it could not.
    using TVisitImport = std::function<bool(TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime AFrom, rtl::TDateTime ATo)>;

    // The imports are the claim core's builds, priced with the host's calculation
    // master.
    TClaimDesk();
    explicit TClaimDesk(TImport AImport);
    TClaimDesk(TImport AImport, TVisitImport AVisitImport);
    ~TClaimDesk();
    TClaimDesk(const TClaimDesk&) = delete;
    TClaimDesk& operator=(const TClaimDesk&) = delete;

    // One claim per medical-insurance record of the month for every recipient of the
    // list's office who was visited under medical insurance in the service month and
    // has no claim for it yet. False at the first failure (the caller rolls back).
    bool AddMonth(TZLRyoyohiSeikyuKanriView& AList, const TLabel& ALabel);
    // The two steps of AddMonth: the list's service month set and its working list
    // filled with the recipients to add (their records read ahead for the claims the
    // following AddTarget calls build); then the claims of one of them.
    bool LoadAddTargets(TZLRyoyohiSeikyuKanriView& AList);
    bool AddTarget(const TZLRyoyohiSeikyuKanriView& AList, const TZLRyoyohiSeikyuKanri& ATarget);
    // The working list names a recipient once per service organisation and resource
    // visited; the claims go by insurance record, so each recipient is built once (its
    // first entry), else billed twice.
    static std::vector<TZLRyoyohiSeikyuKanri*> DistinctTargets(const TZLRyoyohiSeikyuKanriView& AList);
    // Runs an add run's work (AWork) with the inserts of the host's open transaction held
    // back: the claims' rows are written together, before the next statement and at the
    // end. False when the work fails, or when the rows held cannot be written (shown);
    // the caller rolls the transaction back then. Outside a transaction it runs the work.
    static bool WithInsertsHeld(const std::function<bool()>& AWork);
    // The recipients the adds since LoadAddTargets left out: visited under medical
    // insurance in the service month with no medical-insurance record for it.
    const QStringList& LeftOut() const { return FLeftOut; }
    // The message naming them, one a line.
    static QString LeftOutText(const QStringList& ANames);
    // These three work on a claim of a list (read with the list) as on a copy of its own
    // read anew just before, whose save or delete is held against the other
    // workstations' saves from there on; the list's claim takes the result.
    //
    // The claim rebuilt from its own medical-insurance record; without the record the
    // user decides whether to pass it over or stop.
    RowResult Reimport(TZLRyoyohiSeikyuKanri& AClaim, const TAsk& AAsk);
    // The claim's visit days, detail lines and totals rebuilt from the actuals of its
    // own medical-insurance record's part of the service month; Passed (nothing
    // changed) when the record is missing, Stop when a read or the build failed.
    RowResult ReimportVisits(TZLRyoyohiSeikyuKanri& AClaim);
    // Deletes the claim unless it was claimed again (passed over); a late claim's or
    // re-claim's source gets its state back, and a missing source stops the run.
    RowResult Delete(TZLRyoyohiSeikyuKanri& AClaim);
    // A new claim of the list's claim month claiming the source again: a late claim
    // for a deferred source (the recipient's billing reversed), a re-claim for any
    // other, which becomes returned; the source is linked to the new claim. With
    // re-import the new claim is rebuilt from its insurance record.
    RowResult Reclaim(TZLRyoyohiSeikyuKanriView& AList, TZLRyoyohiSeikyuKanri& ASource, bool AReimport,
                      const TAsk& AAsk);

    // Why the last build of a claim stopped; empty when it did not say.
    const QString& LastError() const { return FLastError; }
    void ClearError() { FLastError.clear(); }

    // The warning for a claim whose insurance record is missing.
    static QString MissingRecordText(const TZLRyoyohiSeikyuKanri& AClaim);
    // "<name>様のデータ処理を行っています".
    static QString WorkText(const TZLRyoyohiSeikyuKanri& AClaim);

private:
    RowResult ReimportOwn(TZLRyoyohiSeikyuKanri& AClaim, const TAsk& AAsk);
    RowResult ReimportVisitsOwn(TZLRyoyohiSeikyuKanri& AClaim);
    static RowResult DeleteOwn(TZLRyoyohiSeikyuKanri& AClaim);
    // The claim's own insurance record of its service month; none when it is missing.
    std::unique_ptr<TZLIryoHokenJyoho> FindRecord(const TZLRyoyohiSeikyuKanri& AClaim, bool& AReadFailed) const;
    bool CoreImport(TZLRyoyohiSeikyuKanri& AClaim, const TZLIryoHokenJyoho& ARecord);
    bool CoreVisitImport(TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime AFrom, rtl::TDateTime ATo);
    // The claim priced with the desk's calculation unit (made once, from the host's
    // calculation master).
    void PriceWithUnit(TZLRyoyohiSeikyuKanri& AClaim);

    TImport FImport;
    TVisitImport FVisitImport;
    QString FLastError;
    QStringList FLeftOut;
    std::unique_ptr<db::Query> FQuery;
    std::unique_ptr<TCarecalcUnit> FUnit;
    // The station's records and the targets' own, read ahead by LoadAddTargets for the
    // claims AddTarget builds (while FAdding); other builds read their own.
    std::unique_ptr<TClaimStationRecords> FRun;
    bool FAdding = false;
};

} // namespace nursingclaims
