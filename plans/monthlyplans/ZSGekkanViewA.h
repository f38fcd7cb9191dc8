#pragma once

// The monthly usage plan a care-planning office keeps for one recipient for a period: the
// services of the providers its care plan schedules (TZSGekkanTime lines, all done, their
// actual side equal to their plan) and the charge lines of services outside the insurance,
// with the recipient's special medical treatment and emergency facility care of the month.
// The view prices every line and totals the plan side unless told not to calculate.
//
// Callers set the conditions, the open key and the calculation unit, then load; a save
// replaces the stored lines of the period. Transactions belong to the caller.

#include "plans/monthlyplans/PlanRows.h"
#include "plans/monthlyplans/ZSGekkanTimeA.h"

#include "framework/core/ZXRecordGuard.h"

#include <memory>

class TZOKinkyujiRyoyoKanri;
class TZOTokuteiSinryoGekkan;

class TZSGekkanView : public TZXBasic
{
    ZX_CLASS(TZSGekkanView)
public:
    explicit TZSGekkanView(TObject *AOwner = nullptr);
    ~TZSGekkanView() override;

    // Resource and office conditions; a resource set also becomes the key's resource.
    TZXNumber *CSigenCD() const { return FCSigenCD; }
    TZXNumber *CJigyosyoCD() const { return FCJigyosyoCD; }
    // When true the load leaves units and totals uncomputed.
    TZXBoolean *CIsNoCalc() const { return FCIsNoCalc; }
    // When true the charge lines are neither loaded, saved nor deleted.
    TZXBoolean *CIsNoRyokin() const { return FCIsNoRyokin; }
    // 1 the calendar month of the key's month date, 2 the key's date range.
    int CKikanKbn = 1;

    TCarecalcHknTimeList *GekkanTimeList() const { return FGekkanTimeList.get(); }
    TZSGekkanTime *Line(int Index) const;
    TZOTokuteiSinryoGekkan *TokuteiSinryoGekkan() const { return FTokuteiSinryoGekkan.get(); }
    TZOKinkyujiRyoyoKanri *KinkyujiRyoyoKanri() const { return FKinkyujiRyoyoKanri.get(); }

    TCarecalcUnit *CalcUnit() const { return FGekkanTimeList->CalcUnit(); }
    void SetCalcUnit(TCarecalcUnit *Value);

    // Loads the lines of the key's recipient for the period and, unless told not to,
    // prices and totals them; false when the recipient is empty, there is no unit or a
    // select could not be opened.
    bool LoadFromDB() override;
    // Replaces the stored lines of the period by the held ones, each with a fresh branch
    // number; false at the first refused statement.
    bool SaveToDB() override;
    // Prices every line, then totals the plan side.
    void CalcSyukei();
    // The first line of the recipient (stored form), day, key resource, kind (its number,
    // -1 when none), start time (hhmm) and branch; none when none.
    TZSGekkanTime *FindGekkanTime(const QString &RiyosyaID, int SigenCD, int EdaNO, int StartTime, int Kind,
                                  TDateTime Date) const;

protected:
    virtual bool MakeSelectSQL(schedules::StatementText &Statement) = 0;
    monthlyplans::PlanScope Scope() const;
    QString Schema() const;
    // What a loaded view's save is held by against other workstations (see TZXRecordGuard):
    // the recipient's rows of the period in the plan, item and charge tables of the schema,
    // whatever their organisation or scheme (a save in between of another office's plan of
    // the same recipient and month refuses too, rather than being overwritten).
    std::unique_ptr<TZXRecordGuard> ScopeGuard();
    QString BenefitKind() const;

private:
    bool LoadPlanLines(db::Query &Query);
    bool LoadItems(db::Query &Query);

    TZXNumber *FCSigenCD;
    TZXNumber *FCJigyosyoCD;
    TZXBoolean *FCIsNoCalc;
    TZXBoolean *FCIsNoRyokin;
    std::unique_ptr<TCarecalcHknTimeList> FGekkanTimeList;
    std::unique_ptr<TZOTokuteiSinryoGekkan> FTokuteiSinryoGekkan;
    std::unique_ptr<TZOKinkyujiRyoyoKanri> FKinkyujiRyoyoKanri;
};

// The view callers create.
class TZSGekkanViewR : public TZSGekkanView
{
    ZX_CLASS(TZSGekkanViewR)
public:
    explicit TZSGekkanViewR(TObject *AOwner = nullptr);

    // Deletes the stored lines of the period (items first), the charge rows unless told not
    // to, the special treatment and the emergency care of the month.
    bool DeleteDB() override;

protected:
    bool MakeSelectSQL(schedules::StatementText &Statement) override;
};
