#pragma once

// One line of a recipient's home-care monthly usage plan: a planned visit of a service
// organisation on one day with its actual side, its calculation items and its status, or an
// actual visit that was not planned (status "4"). Planned lines live in
// HOMECARE.月間利用計画 with their items in 月間利用計画算定項目 (データ区分 "1" plan items, "2"
// actual items, both under the plan day and start time); unplanned actuals in
// HOMECARE.計画外実績 with their items in 計画外実績算定項目.
//
// The line reaches the database through its calculation unit's query, inside the caller's
// transaction; a refused statement shows the database message and gives false.

#include "plans/monthlyplans/PlanRows.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/business/recipients/RecipientRows.h"

#include <optional>
#include <tuple>
#include <vector>

class TZHGekkanWriter;

class TZHGekkanTime : public TCarecalcHknTimeJ
{
    ZX_CLASS(TZHGekkanTime)
public:
    explicit TZHGekkanTime(TObject *AOwner = nullptr);

    // The base load only: lines are filled by the monthly plan view.
    bool LoadFromDB() override;
    // Removes the line's own rows, then writes them again.
    bool SaveToDB() override;
    // Removes the line's own rows and its item rows; the other lines of its day stay.
    bool DeleteDB() override;

    // Brings the actual side in line with the status (an unplanned line's plan side becomes
    // a copy of its actual side), then writes the line's rows; deletes nothing.
    bool InsertDB();
    // The same, with the line's rows given to the writer to write with those of other lines;
    // false (nothing given) without a calculation unit.
    bool AddTo(TZHGekkanWriter &Writer);

    bool IsUnplanned() const { return ServiceStatus()->Text() == QLatin1String("4"); }
};

// The rows of a save's home-care lines written together: the plan rows with their item rows
// and the unplanned actuals with theirs, one insert per table for many lines. A line given
// must live until the rows are written.
class TZHGekkanWriter
{
public:
    TZHGekkanWriter();

    // The line's rows as they stand, in the scheme given.
    void Add(const TZHGekkanTime &Line, const QString &BenefitKind);
    // False at the first refused statement (after the database message). Without
    // `WithPlanRows` the plan rows and their items are left out.
    bool Write(db::Query &Query, bool WithPlanRows = true) const;
    const monthlyplans::PlanRowWriter &PlanRows() const { return FPlanRows; }

private:
    monthlyplans::PlanRowWriter FPlanRows;
    monthlyplans::RowBatch FUnplanned;
    monthlyplans::RowBatch FUnplannedItems;
};

// The rows of unplanned actuals (計画外実績 and their items) in every column, as stored or as
// a save writes them for its lines: whether a save would write again what a load read.
class TZHUnplannedRows
{
public:
    // A row of 計画外実績 (A.*), and a row of 計画外実績算定項目 (A.*).
    void AddStored(const recipients::Row &Row);
    void AddStoredItem(const recipients::Row &Row);
    // The rows the writer writes for the line, in the scheme given.
    void AddLine(const TZHGekkanTime &Line, const QString &BenefitKind);
    // Drops the item rows of no row (by recipient, day, resource, kind and start, as the
    // delete of a month matches them), then puts both in order.
    void Finish();
    // Whether every row is of the resource.
    bool AllOfResource(int SigenCD) const;
    bool Empty() const { return FRows.empty(); }
    bool operator==(const TZHUnplannedRows &Other) const = default;

private:
    using Number = std::optional<qint64>;
    // Recipient, organisation, day, resource, kind, start, end, branch, living-support
    // minutes, scheme and the three columns of the claim import.
    using Row = std::tuple<QString, Number, TDateTime, Number, Number, Number, Number, Number, Number,
                           std::optional<QString>, Number, Number, Number>;
    // Recipient, day, resource, kind, branch, start, item code and amount.
    using Item = std::tuple<QString, TDateTime, Number, Number, Number, Number, Number, std::optional<double>>;
    std::vector<Row> FRows;
    std::vector<Item> FItems;
};
