#pragma once

// One recipient's home-care monthly usage plan for a period: the planned lines with their
// actual side, the unplanned actuals and the monthly charge lines of services outside the
// insurance (kind "999"), each a TZHGekkanTime. After loading, the lines are sorted into
// four sub-lists (plan, actual, unplanned, charges) that total themselves through the
// calculation library; the recipient's special medical treatment of the month comes along.
//
// Callers set the conditions and the open key (recipient, organisation, month date or date
// range) and the calculation unit, then load; a save replaces the stored lines of the
// period by the held ones. Transactions belong to the caller.

#include "framework/core/ZXRecordGuard.h"
#include "plans/monthlyplans/PlanRows.h"
#include "plans/monthlyplans/ZHGekkanTimeA.h"

#include <functional>
#include <map>
#include <memory>

class TZOTokuteiSinryoGekkan;

class TZHGekkanView : public TZXBasic
{
    ZX_CLASS(TZHGekkanView)
public:
    explicit TZHGekkanView(TObject *AOwner = nullptr);
    ~TZHGekkanView() override;

    // When true the charge lines are neither loaded, saved nor deleted.
    TZXBoolean *CIsNoRyokin() const { return FCIsNoRyokin; }
    // When true each unplanned actual is loaded as a done line.
    TZXBoolean *CKeikakugaiToJisseki() const { return FCKeikakugaiToJisseki; }
    // 1 the calendar month of the key's month date, 2 the key's date range.
    int CKikanKbn = 1;
    // Resource and office conditions; a resource set also becomes the key's resource.
    TZXNumber *CSigenCD() const { return FCSigenCD; }
    TZXNumber *CJigyosyoCD() const { return FCJigyosyoCD; }

    TCarecalcHknTimeList *GekkanTimeList() const { return FGekkanTimeList.get(); }
    TZHGekkanTime *Line(int Index) const;
    TZOTokuteiSinryoGekkan *TokuteiSinryoGekkan() const { return FTokuteiSinryoGekkan.get(); }
    // The plan, actual, unplanned and charge lines with their totals (they own no line).
    TCarecalcHknTimeList *YoteiList() const { return FYoteiList.get(); }
    TCarecalcHknTimeList *JissekiList() const { return FJissekiList.get(); }
    TCarecalcHknTimeList *KeikakugaiList() const { return FKeikakugaiList.get(); }
    TCarecalcHknTimeList *RyokinList() const { return FRyokinList.get(); }

    TCarecalcUnit *CalcUnit() const { return FGekkanTimeList->CalcUnit(); }
    void SetCalcUnit(TCarecalcUnit *Value);

    // Loads the lines of the key's recipient for the period, then totals them; false when
    // the recipient is empty, there is no unit or a select could not be opened.
    bool LoadFromDB() override;
    // Replaces the stored lines of the period by the held ones (a period line spread over
    // its days is written once); false at the first refused statement.
    bool SaveToDB() override;
    // Rebuilds the four sub-lists and their totals.
    void CalcSyukei();

    // The period the view covers.
    TDateTime PeriodFrom() const;
    TDateTime PeriodTo() const;

protected:
    // Puts the select of the plan rows on the statement; false when it cannot.
    virtual bool MakeSelectSQL(schedules::StatementText &Statement) = 0;
    // What a loaded view's save is held by against other workstations (see TZXRecordGuard):
    // the stored rows of its recipient and period that the save rewrites; none by default.
    virtual std::unique_ptr<TZXRecordGuard> ScopeGuard() { return nullptr; }
    // What the statements of the view read and delete by.
    monthlyplans::PlanScope Scope() const;
    QString BenefitKind() const;
    // While a save runs: the charge rows its load read are what it would write, and stay.
    bool KeepsStoredCharges() const { return FChargesUnchanged; }
    // While a save runs: the unplanned actuals its load read are what it would write, and stay.
    bool KeepsStoredUnplanned() const { return FUnplannedUnchanged; }
    // The same for the plan rows and their items.
    bool KeepsStoredPlan() const { return FPlanUnchanged; }
    // A delete outside a save changed the stored rows the load read.
    void ForgetLoadedCharges()
    {
        FLoadedCharges.forget();
        FLoadedUnplanned.reset();
        FLoadedPlan.reset();
    }

private:
    // The framework's load step, which notes the guard's version; the tables of the guard's
    // read without a row of the record are kept as none stored.
    bool LoadGuarded();
    // The guard's read at this load found no row of the record in the table: a read of the
    // table narrowed further (office, scheme, resource) finds none either and is left out.
    bool NoneStored(const QString &Table) const { return FNoneStored.contains(Table); }
    // The rows of an item table the guard's read at this load saw, each with the columns of
    // the table: the rows the item select would read, taken from there rather than read again.
    struct SeenRows {
        recipients::Row::Columns columns;
        std::vector<std::vector<db::Field>> rows;
        // The row on the query, its columns [From, To).
        void Keep(const db::Query &Query, int From, int To);
        using RowTest = std::function<bool(const recipients::Row &)>;
        using RowOrder = std::function<bool(const recipients::Row &, const recipients::Row &)>;
        // The rows of the scope's recipient and period that pass the test, in the order
        // (rows in no order kept as the read gave them).
        std::vector<const std::vector<db::Field> *> Of(const monthlyplans::PlanScope &Scope, const QString &DateColumn,
                                                        const RowTest &Also, const RowOrder &Before) const;
        recipients::Row RowOf(const std::vector<db::Field> &Fields) const { return recipients::Row(Fields, columns); }
    };
    // None when the load's guard did not read the table.
    const SeenRows *Seen(const QString &Table) const;
    bool LoadPlanLines(db::Query &Query);
    bool LoadPlanItems(db::Query &Query);
    void SpreadPeriodLines();
    // RecipientName: the name the plan lines' read joined, when it read one.
    bool LoadUnplanned(db::Query &Query, const std::optional<QString> &RecipientName);
    bool LoadUnplannedItems(db::Query &Query);
    TZHGekkanTime *NewLine();

    TZXBoolean *FCIsNoRyokin;
    TZXBoolean *FCKeikakugaiToJisseki;
    TZXNumber *FCSigenCD;
    TZXNumber *FCJigyosyoCD;
    std::unique_ptr<TCarecalcHknTimeList> FGekkanTimeList;
    std::unique_ptr<TZOTokuteiSinryoGekkan> FTokuteiSinryoGekkan;
    std::unique_ptr<TCarecalcHknTimeList> FYoteiList;
    std::unique_ptr<TCarecalcHknTimeList> FJissekiList;
    std::unique_ptr<TCarecalcHknTimeList> FKeikakugaiList;
    std::unique_ptr<TCarecalcHknTimeList> FRyokinList;
    monthlyplans::LoadedCharges FLoadedCharges;
    bool FChargesUnchanged = false;
    // The unplanned actuals a load read: its scope, scheme and resource, and their rows.
    struct LoadedUnplanned {
        monthlyplans::PlanScope scope;
        QString benefitKind;
        int sigen = 0;
        TZHUnplannedRows rows;
    };
    std::optional<LoadedUnplanned> FLoadedUnplanned;
    bool FUnplannedUnchanged = false;
    // The plan rows a load read (with the same scope, scheme and resource).
    std::optional<monthlyplans::StoredPlanRows> FLoadedPlan;
    bool FPlanUnchanged = false;
    QStringList FNoneStored;
    std::map<QString, SeenRows> FSeenRows;
};

// The view callers create: plan rows of HOMECARE.月間利用計画 with the recipient's name.
class TZHGekkanViewR : public TZHGekkanView
{
    ZX_CLASS(TZHGekkanViewR)
public:
    explicit TZHGekkanViewR(TObject *AOwner = nullptr);

    // Deletes the stored lines of the period (items first), the charge rows unless told not
    // to, and the special treatment of the month (left to the save when the delete opens
    // one: the save replaces it).
    bool DeleteDB() override;

protected:
    bool MakeSelectSQL(schedules::StatementText &Statement) override;
    // The recipient's rows of the period in the plan, unplanned-actual and charge tables,
    // whatever their organisation or scheme: a save in between of another office's plan of
    // the same recipient and month refuses too, rather than being overwritten.
    std::unique_ptr<TZXRecordGuard> ScopeGuard() override;
};
