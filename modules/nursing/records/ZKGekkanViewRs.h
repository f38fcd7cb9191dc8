#pragma once

// The visit-nursing station's schedule rows of many recipients over a month, a date
// range or a day: the planned rows of the monthly usage plan with their claimed items
// and the unplanned visits with theirs, read from the schedule schema as schedule
// entries. The master gives each planned row its pattern (per month, per period or per
// date) and each unplanned row its office. Rows of one organisation list only when the
// filter names organisations (the unplanned visits are never filtered).

#include "plans/schedules/HomeCareSchedule.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXStringList.h"

#include <functional>

class TMasterInfo;
class TZXLockingSQL;

namespace nursingrecords {
class BoundValues;
}

class TZKGekkanViewRs : public TZXBasic {
    ZX_CLASS(TZKGekkanViewRs)
public:
    // The periods read: the key's month, the key's date range, the key's date.
    enum : int { pmMonth = 1, pmDateRange = 2, pmDate = 3 };

    explicit TZKGekkanViewRs(TObject* AOwner = nullptr);

    // False when the base load or a read failed; rows read until then stay.
    bool LoadFromDB() override;
    TZKGekkanTime* Row(int AIndex) const;

    // The master the patterns and offices come from; the host's when not set, which the
    // load first narrows to the month of the key (of the period's first day without one).
    void SetMaster(const TMasterInfo* AMaster) { FMaster = AMaster; }

    int PeriodMode = pmDate;
    TStringList* const SvcKikanFilter = KeyInsert(std::make_unique<TStringList>());
    TCarecalcHknTimeList* const Rows =
        MemberInsert(std::make_unique<TCarecalcHknTimeList>(this, TZXDataClass::Of<TZKGekkanTime>()));
    QString SchemaName = QStringLiteral("KANGO");

private:
    const TMasterInfo* Master() const;
    void NarrowHostMaster(TDateTime AMonth) const;
    void Period(TDateTime& AFrom, TDateTime& ATo) const;
    bool LoadPlanRows(TDateTime AFrom, TDateTime ATo);
    bool LoadPlanItems(TDateTime AFrom, TDateTime ATo);
    bool LoadUnplannedRows(TDateTime AFrom, TDateTime ATo);
    bool LoadUnplannedItems(TDateTime AFrom, TDateTime ATo);
    // Selects every column of the schema's item table for the days of the period in the
    // date column, in the order given; false when the read failed.
    bool SelectItems(TZXLockingSQL& ASql, nursingrecords::BoundValues& AValues, const QString& ATable,
                     const QString& ADateColumn, const QString& AOrder, TDateTime AFrom, TDateTime ATo) const;
    // The first row the test takes; none when no row does.
    TZKGekkanTime* FindRow(const std::function<bool(TZKGekkanTime&)>& ATest) const;

    const TMasterInfo* FMaster = nullptr;
};
