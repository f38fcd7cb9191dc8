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

#include "framework/business/schedules/CarecalcHknTime.h"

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

    bool IsUnplanned() const { return ServiceStatus()->Text() == QLatin1String("4"); }
};
