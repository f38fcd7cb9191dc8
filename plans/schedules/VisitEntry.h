#pragma once

// What a day-service and a home-help visit line share: both are stored as a visit row, its
// item rows (データ区分 "1" plan, "2" actual) and the rows of a third table of lines of the
// visit, keyed by organisation, recipient, date and SEQ. The entry numbers an empty SEQ from
// the stored rows when it is saved, reads and deletes its rows by that key, and writes its
// item rows; the kind of line reads its visit columns and its own lines, and writes them.
//
// Every statement runs on the calculation unit's shared query inside the caller's
// transaction; a failed statement is shown and the operation gives false.

#include "plans/schedules/CarecalcHknTime.h"

#include <functional>

class TZXUpdateInfo;

namespace schedules {

class PendingRows;

// Where a kind of visit line is stored.
struct VisitTables {
    QString visit;        // the visit rows
    QString items;        // their item rows
    QString lines;        // the third table: the visit's own lines
    QString kikanColumn;  // the column of the organisation in all three
    // Whether the delete of one visit names the office (事業所ＣＤ) too.
    bool officeKeyed = false;
};

class VisitEntry : public TCarecalcHknTimeJ {
public:
    ~VisitEntry() override;

    // Loads the visit, its items and its own lines by the entry's key (organisation, plan
    // date, recipient, SEQ); the date and SEQ survive the base load that clears them.
    bool LoadFromDB() override;
    // Numbers an empty SEQ, deletes the entry's rows, aligns the actual side and writes them.
    bool SaveToDB() override;
    // The save of an entry whose rows the caller has just deleted (a period replaced whole):
    // numbering, aligning and writing, without the entry's own deletes; what the period's rows
    // share beyond their own tables the caller writes once for the period. A kind that
    // gathers its rows leaves them in `Pending` for the caller to write; the rows gathered
    // before are written first when the entry's SEQ must be read from the stored rows.
    bool SaveAfterDelete(PendingRows& Pending);
    // Deletes the entry's rows from the three tables.
    bool DeleteDB() override;

    // The actual date aligned to the plan, then the entry is priced.
    void CalcTensu() override;

    // The next free SEQ of the organisation, plan date and recipient; 1 when none can be read.
    int GetNewSEQ();
    // The same, false (after the message) when it cannot be read.
    bool ReadNewSEQ(int& Seq);

    // Reads the visit columns of the current row of a schedule query into the entry.
    virtual void ReadVisitRow(const db::Query& Query) = 0;
    // The item code of the current row of an item query, on the side of its データ区分.
    void AddItemRow(const db::Query& Query);
    TDateTime PlanDate() const { return EntryDate(); }

protected:
    VisitEntry(TObject* AOwner, const VisitTables& Tables);

    const VisitTables& Tables() const { return FTables; }
    // Binds the entry's key to the four parameters KikanCD, Date, IDNum and SEQ.
    void SetKeyParams(db::Query& Query) const;
    // The columns every visit row has: SEQ, kinds, plan date, times, status, branch number,
    // period of application and the row's stamps.
    void ReadCommonVisitColumns(const db::Query& Query, TZXUpdateInfo& Stamps);
    // Inserts one item row per selected code of both sides: `KeyColumns` and `KeyValues`
    // open the column and value lists (each ending in ", "), `BindKey` binds their values.
    bool InsertItems(db::Query& Query, const QString& KeyColumns, const QString& KeyValues,
                     const std::function<void()>& BindKey) const;
    // The same item rows gathered into `Rows`: `KeyColumns` open the columns, `BindKey` binds
    // their values with a row's suffix.
    void AddItemRows(PendingRows& Rows, const QStringList& KeyColumns,
                     const std::function<void(db::Query&, const QString&)>& BindKey) const;
    // Gathers the visit's rows of a save in a replaced period into `Rows` (false: the kind
    // writes them itself, through InsertRows).
    virtual bool AddRows(PendingRows& Rows);

    // Reads the entry's own lines (by the key, after the visit and its items).
    virtual bool LoadLines(db::Query& Query) = 0;
    // Writes the visit, its items and its own lines; `InPeriod` when the caller writes the
    // period's shared rows itself.
    virtual bool InsertRows(bool InPeriod) = 0;
    // The actual side's date taken from the plan side.
    virtual void AlignActualDate() = 0;

private:
    bool NumberEmptySeq();
    // Each selected code of both sides with its データ区分.
    void ForEachItem(const std::function<void(const QString& Code, const QString& DataKbn)>& Item) const;

    const VisitTables& FTables;
};

} // namespace schedules
