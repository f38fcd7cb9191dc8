#pragma once

// What the monthly plan lines and views of home care and care planning share: the rows of
// a plan table (月間利用計画 with its item rows 月間利用計画算定項目) written from a line, the
// recipient/organisation/period conditions their statements are read and deleted by, and
// the monthly charge lines (月間利用計画料金).
//
// Every statement runs on the calculation unit's query inside the caller's transaction; a
// failed one is shown through the routine object's database message (M1012, with the
// engine's message and the SQL) and gives false.

#include "plans/monthlyplans/RowBatch.h"
#include "plans/schedules/MonthCharges.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/business/recipients/RecipientRows.h"

#include "platform/db/Field.h"
#include "platform/db/Value.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TCarecalcHknTimeJ;
class TCarecalcHknTimeList;
class TCarecalcUnit;
class TZXBasic;
class TZXDate;
class TZXNumber;
class TZXDateRange;
class TZXTimeRange;
class TZXTime;

namespace db {
class Query;
}

namespace monthlyplans {

using rtl::TDateTime;

// The scheme (保険給付区分) the module's plans belong to: that of the unit's resource in
// the master ("9" for an empty class, "1" for a resource the master does not know).
QString currentBenefitKind(const TCarecalcUnit &Unit);

// The date of a date value; 0 for none.
TDateTime dateOf(const TZXDate *Date);
// A time as its hhmm number; the fallback when it is none.
int hhmm(const TZXTime *Time, int Fallback);

// The statement is given to the query, run and the query closed; false (after the
// database message) when the engine refused it.
bool execute(db::Query &Query, const schedules::StatementText &Statement);
// The select is opened; false (after the database message) when it could not be.
bool open(db::Query &Query, const schedules::StatementText &Statement);

// The values of one row of a plan table and of its item rows.
struct PlanRow
{
    QString Recipient;
    int KikanCD = 0;
    int JigyosyoCD = 0;
    TDateTime Date = 0;
    QString Status;
    int SigenCD = 0;
    int Kind = 10;
    const TZXTimeRange *Range = nullptr;
    int ActualKind = 10;
    const TZXTimeRange *ActualRange = nullptr;
    TDateTime ActualDate = 0; // 0 writes null
    int EdaNO = 0;
    QString KyufuKbn;
    QString HokenKbn;
    QString JisiHokenKbn;
    QString BenefitKind;
    // Home care only: the living-support minutes and the line's application period.
    bool WithHomeCareColumns = false;
    const TZXTime *Seikatu = nullptr;
    const TZXTime *SeikatuJ = nullptr;
    const TZXDateRange *Tekiyo = nullptr;
    // The item rows, in the order written: the data class ("1" plan, "2" actual) and its codes.
    std::vector<std::pair<QString, QStringList>> Items;
};

// The plan rows of a save and their item rows, written together: one insert into
// <Schema>.月間利用計画 for the rows, then one into 月間利用計画算定項目 for their items (each
// split at RowBatch::RowsPerStatement rows). A row's values are taken when it is added.
class PlanRowWriter
{
public:
    // WithHomeCareColumns: the rows are home care's (every row added must say so too).
    PlanRowWriter(const QString &Schema, bool WithHomeCareColumns);

    // Throws std::invalid_argument for a row of the other kind.
    void add(const PlanRow &Row);
    // False at the first failure (after the database message).
    bool write(db::Query &Query) const;

    // The values of the rows and item rows added, in the order of their columns.
    const QStringList &rowColumns() const;
    const QStringList &itemColumns() const;
    const std::vector<std::vector<db::Value>> &rowValues() const { return FRowValues; }
    const std::vector<std::vector<db::Value>> &itemValues() const { return FItemValues; }

private:
    bool FWithHomeCareColumns;
    RowBatch FRows;
    RowBatch FItems;
    std::vector<std::vector<db::Value>> FRowValues;
    std::vector<std::vector<db::Value>> FItemValues;
};

// The plan rows of a scope and their item rows in every column, as a load read them: whether
// a save would write them again as they are.
class StoredPlanRows
{
public:
    // The current row of a select of the plan table (the columns the select joined in left
    // out), and of the item table.
    void addStored(const db::Query &Row, const QStringList &Joined);
    void addStoredItem(const db::Query &Row);
    // An item row as read elsewhere: its fields, each with its column's name.
    void addStoredItem(std::vector<db::Field> Fields) { FItems.push_back(std::move(Fields)); }
    bool empty() const { return FRows.empty(); }
    // Whether every stored row is of the resource.
    bool allOfResource(int SigenCD) const;
    // Whether the writer's rows are the stored ones, every column alike (a column it does not
    // write stored null), and its item rows those stored of the stored rows.
    bool sameAs(const PlanRowWriter &Writer) const;

private:
    static const db::Field *fieldOf(const std::vector<db::Field> &Row, const QString &Column);
    static bool sameRows(const std::vector<std::vector<db::Field>> &Stored,
                         const std::vector<std::vector<db::Value>> &Written, const QStringList &Columns);

    std::vector<std::vector<db::Field>> FRows;
    std::vector<std::vector<db::Field>> FItems;
};

// Inserts the plan row into <Schema>.月間利用計画, then its item rows; the first failure ends
// with false.
bool insertPlanRow(db::Query &Query, const QString &Schema, const PlanRow &Row);

// The recipient, organisation and period a view reads and deletes by. When neither office
// nor resource is set the rows' organisation must be the key's; otherwise the organisation
// must belong to the office and the rows to the resource, each when set.
struct PlanScope
{
    QString Recipient;
    int KikanCD = 0;
    std::optional<int> JigyosyoCD;
    std::optional<int> SigenCD;
    TDateTime From = 0;
    TDateTime To = 0;

    bool Filtered() const { return JigyosyoCD.has_value() || SigenCD.has_value(); }
    bool operator==(const PlanScope &Other) const = default;
};

// The scope of a view: its key's recipient and organisation, the office and resource
// conditions when set, and the period: the calendar month of the key's month date (period
// kind 1) or the key's date range (2).
PlanScope scopeOf(const TZXBasic &View, int KikanKbn, const TZXNumber *JigyosyoCD, const TZXNumber *SigenCD);

// The select of the plan rows of the scope and scheme with the recipient's name (氏名姓,
// 氏名名), in the order of day, start time, branch and end time.
void addPlanSelect(schedules::StatementText &Statement, const QString &Schema, const PlanScope &Scope,
                   const QString &BenefitKind);

// Adds " and " conditions on the table of alias A: recipient, organisation (with the
// organisation table C joined in the select's from list when filtered, or through a
// subquery when Joined is false) and the period on the date column. The resource is that
// of the rows, or (for tables without one) that of the organisation.
void addScope(schedules::StatementText &Statement, const PlanScope &Scope, const QString &DateColumn,
              bool Joined, bool SigenOfOrganisation = false);

// The charge lines of the scope (kind "999") appended to the list: plan time 0000-2400,
// done, one item, quantity and amount, the plan copied to the actual side. The rows read are
// appended to `Read` when given.
bool loadChargeLines(db::Query &Query, const QString &Table, const PlanScope &Scope, const TZXBasic &View,
                     TCarecalcHknTimeList &List, schedules::MonthCharges::Rows *Read = nullptr);
// The same for the charge rows of the scope read elsewhere, given in the select's order.
void takeChargeLines(const std::vector<recipients::Row> &Rows, const TZXBasic &View, TCarecalcHknTimeList &List,
                     schedules::MonthCharges::Rows *Read = nullptr);

// The charge rows a load read, kept for the save of the same scope: a save that would write
// them again as they are leaves them alone (neither deleted nor written).
class LoadedCharges
{
public:
    // The rows of a load of the scope are gathered here.
    schedules::MonthCharges::Rows *startLoad(const PlanScope &Scope);
    // The load that gathered them failed, or a save or delete changed the stored rows.
    void forget() { FScope.reset(); }
    // Whether the list's charge lines are the rows the load of the scope read.
    bool unchanged(const PlanScope &Scope, const TCarecalcHknTimeList &List) const;

private:
    std::optional<PlanScope> FScope;
    schedules::MonthCharges::Rows FRows;
};
// One charge row per charge line with an item, under the view's recipient and organisation.
bool saveChargeLines(db::Query &Query, const QString &Table, const PlanScope &Scope,
                     const TCarecalcHknTimeList &List);
bool deleteChargeLines(db::Query &Query, const QString &Table, const PlanScope &Scope);

// Deletes the plan rows of the scope and, first, their item rows (matched by recipient,
// day, resource, kind, start time and branch). With a benefit kind only the rows of that
// scheme go (the home-care view holds the lines of its scheme only, so it replaces no
// others); without one, the rows of every scheme (the care-plan view's month).
bool deletePlanRows(db::Query &Query, const QString &Schema, const PlanScope &Scope,
                    const QString &BenefitKind);

// A line from the current row of a plan select (with 氏名姓 and 氏名名): the view's key with
// the row's organisation, resource, office and recipient (named "surname given-name"), the
// plan and actual kinds, days and times, the branch and the benefit and insurance classes;
// a dated pattern.
void readPlanRow(const db::Query &Query, const TZXBasic &View, TCarecalcHknTimeJ &Line);

// Whether a line is a charge line (kind "999").
bool isChargeLine(const TCarecalcHknTimeJ &Line);

} // namespace monthlyplans
