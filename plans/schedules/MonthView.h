#pragma once

// What the day-service and home-help month views share: the list of a period's visit
// entries (and their plan, actual, unplanned and charge sub-lists with totals), the period,
// the office and resource filter, the matching of item rows (and of a kind's own lines) to
// their entries in memory, the largest stored SEQ, the delete of a recipient's period and
// the save of every entry. The kind of view selects its visit rows and says which of the
// save's steps it takes.
//
// Statements run on the calculation unit's shared query; transactions belong to the caller.

#include "framework/core/ZXRecordGuard.h"
#include "plans/schedules/MonthCharges.h"
#include "plans/schedules/VisitEntry.h"

#include <QHash>

#include <memory>
#include <optional>

namespace schedules {

class StatementText;

class MonthView : public TZXBasic {
public:
    ~MonthView() override;

    TCarecalcHknTimeList* YoteiList() const { return FYoteiList.get(); }
    TCarecalcHknTimeList* JissekiList() const { return FJissekiList.get(); }
    TCarecalcHknTimeList* YoteigaiList() const { return FYoteigaiList.get(); }
    TCarecalcHknTimeList* RyokinList() const { return FRyokinList.get(); }

    TCarecalcUnit* CalcUnit() const { return FCalcUnit; }
    void SetCalcUnit(TCarecalcUnit* Value);

    // Reads the visit rows the view selects, their items and the kind's own lines (matched to
    // their entries in memory) and, unless excluded, the charges.
    bool LoadFromDB() override;
    // Numbers the new entries after the largest stored SEQ (where the view numbers them) and
    // writes every visit entry once (a per-period entry once for its period), then the charges.
    bool SaveToDB() override;

    // The largest stored SEQ of the recipient in the view's scope; 0 when none, 1 when it
    // cannot be read.
    int GetMaxSEQ();
    // The same, false (after the message) when it cannot be read.
    bool ReadMaxSEQ(int& Seq);

    // The first and last day of the view's period.
    TDateTime PeriodFrom() const;
    TDateTime PeriodTo() const;

protected:
    MonthView(TObject* AOwner, const VisitTables& Tables, TZXDataClass ItemClass);

    // Inserts the office and resource filter keys at this point of the kind's keys.
    void InsertFilterKeys(TZXNumber*& Office, TZXNumber*& Sigen);
    bool HasFilter() const { return !FOffice->IsNull() || !FSigen->IsNull(); }
    const VisitTables& Tables() const { return FTables; }

    TCarecalcHknTimeList* Lines() const { return FLines.get(); }
    void ClearLists();
    // The plan, unplanned, actual and charge lists and their totals. A visit is actual when
    // done, when cancelled and the kind counts cancelled visits, and when unplanned in a month
    // that counts unplanned visits.
    void DivideLists();
    // Whether a cancelled visit counts on the actual side.
    virtual bool CancelledIsActual() const = 0;

    // The select of the visit rows; false when the view cannot load.
    virtual bool AddSelectSQL(StatementText& Statement) = 0;
    // Whether the view has what it needs to load; one that has not loads nothing, and succeeds.
    virtual bool CanLoad() const { return true; }
    // Only done visits and unplanned actuals are loaded.
    virtual bool OnlyActuals() const = 0;
    // Unplanned actuals are loaded as done visits of their actual date.
    virtual bool UnplannedAsDone() const = 0;
    // The view's own reading of a visit row into its new entry; the helper branch the entry
    // stands for, -1 none.
    virtual int ReadViewColumns(VisitEntry& Entry, const db::Query& Row);
    // The kind's own lines of the loaded entries (after their items and the spreading of the
    // per-period entries over their days).
    virtual bool LoadOwnLines(db::Query& Query) = 0;
    // The last steps of a load: the charges and the order of the entries.
    virtual bool FinishLoad(db::Query& Query) = 0;

    // The statement's tables after the visit (or item) table: the organisations when filtered.
    void AddFilterTable(StatementText& Statement) const;
    // The conditions of the period, and of the organisations of the filtered office and
    // resource (the organisations' table named C), bound; each after an "and" when `LeadingAnd`.
    void AddPeriodCondition(StatementText& Statement, bool LeadingAnd) const;
    void AddFilterConditions(StatementText& Statement, bool LeadingAnd) const;
    // The period and organisation conditions, bound, right after "where".
    virtual void AddScope(StatementText& Statement) const = 0;
    // The key's date range (true) or the month of its month date.
    virtual bool IsDateRange() const = 0;
    // Whether the view reads one recipient's visits (that of the key).
    virtual bool IsOneRecipient() const { return false; }
    // The item and line reads' condition on the key's recipient when the view reads one
    // recipient's visits: the rows of the others would match no entry.
    void AddRecipientCondition(StatementText& Statement) const;
    // Whether the view's charges are neither loaded nor saved.
    virtual bool ChargesExcluded() const = 0;
    // Whether a save numbers the view's new entries after the largest stored SEQ.
    virtual bool NumbersNewEntries() const { return true; }
    // Whether the view's save deletes its period first (its entries are then only written).
    virtual bool ReplacesPeriod() const { return false; }
    // Whether a save that follows a load of one recipient's period takes what the load read of
    // the stored rows (their largest SEQ, their office) instead of reading it again.
    virtual bool KeepsLoadedScope() const { return false; }
    // Whether the save writes the charges (after the entries).
    virtual bool SavesCharges() const { return !ChargesExcluded(); }
    // An entry the save leaves out (besides the charges and the further days of a period).
    virtual bool IsNotSaved(const VisitEntry& Entry) const;

    // The entries by organisation, recipient, SEQ and date (and helper branch) while a load
    // matches rows to them; the first entry of a key is the one found.
    void IndexEntry(VisitEntry* Entry, int Branch = -1);
    // The entry of the current row (its organisation, ＩＤ番号, SEQ and 日付, and 枝番 when
    // `ByBranch`); none when no entry has that key.
    VisitEntry* FindEntry(const db::Query& Row, bool ByBranch) const;
    void ClearIndex() { FIndex.clear(); }

    // Reads the item rows of the view's scope into their entries.
    bool LoadItems(db::Query& Query);
    // The recipient view's select: the visits of the key's recipient in the scope, by date and
    // time, with the recipient's name; false when the key names no recipient.
    bool AddRecipientSelect(StatementText& Statement) const;
    // The recipient view's end of a load: the calculation recipient reloaded for the key (with
    // its exceptional per-diem days of the kind's schema), then the sub-lists and their totals.
    bool ReloadRecipient();
    // The schema whose exceptional per-diem days the calculation recipient takes.
    virtual QString RecipientSchema() const = 0;
    // The key's recipient and the period at the organisation (or those of the filtered office
    // and resource) as conditions on the single table A of a delete or an update, bound.
    void AddRecipientPeriodCondition(StatementText& Statement) const;
    // What a save that replaced the period writes once after its entries; nothing here.
    virtual bool WritePeriodRows(db::Query& Query);
    // Deletes the recipient's rows of the period from the three tables, and its charges
    // unless they are excluded.
    bool DeleteRecipientPeriod();
    // The charge rows of the view's recipient, organisation (or office and resource) and period.
    MonthCharges Charges() const;
    // Appends the charge lines of the stored rows (what a load of one recipient's period reads
    // of them kept for its save: unchanged, they are not written again).
    bool LoadCharges(db::Query& Query);
    // What a loaded recipient view's save and delete are held by against other workstations
    // (see TZXRecordGuard): the stored rows of the key's recipient in the period, in the
    // three tables and the charges (unless excluded), at any organisation; a period narrowed
    // after the load is still held by the loaded one.
    std::unique_ptr<TZXRecordGuard> PeriodGuard();

private:
    struct EntryKey {
        int kikan;
        QString recipient;
        int seq;
        qint64 date;
        int branch;
        bool operator==(const EntryKey& Other) const = default;
    };
    friend size_t qHash(const EntryKey& Key, size_t Seed);

    // The filtered office and resource as conditions on the organisations' table C, bound.
    void AddOfficeAndSigen(StatementText& Statement) const;

    // What a load of one recipient's period read of the stored visit rows: the scope read,
    // the largest SEQ among them, and whether they all carry the key's office.
    struct LoadedScope {
        QString recipient;
        int kikan = 0;
        int office = 0;
        int filterOffice = 0;
        int filterSigen = 0;
        bool filter = false;
        qint64 from = 0;
        qint64 to = 0;
        int maxSeq = 0;
        bool rowsOfKeyOffice = true;
        int rows = 0;
        bool chargesRead = false;
        MonthCharges::Rows charges;  // sorted
        bool sameScope(const LoadedScope& Other) const;
    };
    // The scope the key and the filters name now (nothing read yet).
    LoadedScope CurrentScope() const;
    // What the last load read, while the key still names its scope; none otherwise.
    const LoadedScope* Loaded() const;
    // The office of every stored row of the key's period, when the last load showed it.
    std::optional<int> KnownOffice() const;
    // The largest stored SEQ of the key's period: what the load read when it still holds,
    // else read.
    bool StoredMaxSEQ(int& Seq);

    const VisitTables& FTables;
    const TZXNumber* FOffice = nullptr;
    const TZXNumber* FSigen = nullptr;
    std::unique_ptr<TCarecalcHknTimeList> FLines;
    std::unique_ptr<TCarecalcHknTimeList> FYoteiList;
    std::unique_ptr<TCarecalcHknTimeList> FJissekiList;
    std::unique_ptr<TCarecalcHknTimeList> FYoteigaiList;
    std::unique_ptr<TCarecalcHknTimeList> FRyokinList;
    TCarecalcUnit* FCalcUnit = nullptr;
    QHash<EntryKey, VisitEntry*> FIndex;
    // The date the running load narrowed the master to: the reload of its recipient that ends
    // the load does not narrow it to that date again.
    std::optional<TDateTime> FNarrowedTo;
    // Kept from a load until a save or a delete changes the stored rows; gathered while the
    // load runs.
    std::optional<LoadedScope> FLoaded;
    std::optional<LoadedScope> FLoading;
    // While a save runs: its entries all carry the key's office too, so that the rows it
    // replaces and stamps are named by the office as well.
    bool FSaving = false;
    bool FEntriesOfKeyOffice = false;
    // While a save runs: it would write again the charge rows its load read.
    bool FChargesUnchanged = false;
};

// The recipient view of a kind of month view: one recipient's month (or date range) at one
// organisation (or the organisations of an office and resource), loaded with the calculation
// recipient and the totals, its period deleted (charges too unless excluded) before a save
// writes it again.
template <class View>
class RecipientMonthView : public View {
public:
    using View::View;

    // The base load, then the calculation recipient reloaded for the key and the totals. A
    // loaded view holds the rows it read against other workstations' saves; one built
    // without a load (a program's replacement of the period) replaces them as before.
    bool LoadFromDB() override
    {
        this->SetRecordGuard(this->PeriodGuard());
        return View::LoadFromDB() && this->ReloadRecipient();
    }
    // Deletes the recipient's rows of the period (and its charges unless excluded).
    bool DeleteDB() override
    {
        if (!View::DeleteDB() || !this->DeleteRecipientPeriod())
            return false;
        if (this->DeleteMode() == zdmDeleteInsert)
            return true;
        // The rows this copy deleted itself are no other workstation's change: a save of the
        // copy after its own delete writes the period again.
        TZXRecordGuard* guard = this->RecordGuard();
        return guard == nullptr || guard->Loaded();
    }

protected:
    bool AddSelectSQL(StatementText& Statement) override { return this->AddRecipientSelect(Statement); }
    bool IsOneRecipient() const override { return true; }
};

} // namespace schedules
