#pragma once

// One line of the monthly usage plan a care-planning office keeps for a recipient: a
// service of a provider on one day with its calculation items. A care-plan line is always
// stored as done, its actual side equal to its plan side, and takes the next free branch
// number of its day, resource, kind and start time when it is written. The rows live in
// CAREPLAN.月間利用計画 and 月間利用計画算定項目 when the host runs as the care-planning
// system (its system-kind flag), otherwise in the same tables of HOMECARE.

#include "plans/schedules/CarecalcHknTime.h"

class TZSGekkanTime : public TCarecalcHknTimeJ
{
    ZX_CLASS(TZSGekkanTime)
public:
    // The plan time range is preset to 0000-2400 and the branch to 1.
    explicit TZSGekkanTime(TObject *AOwner = nullptr);

    // The first plan row of the line's organisation, plan day and recipient with its items.
    bool LoadFromDB() override;
    // Removes the line's own rows, then writes them again.
    bool SaveToDB() override;
    // Removes the line's own rows and its item rows; the other lines of its day stay.
    bool DeleteDB() override;

    // Writes the line as done with the next free branch number; deletes nothing.
    bool InsertDB();
    // The highest branch of the stored rows of the line's recipient, day, start time,
    // resource and kind, plus 1; 1 when there is none; 0 when it could not be read.
    int GetNextEdaNO();
};

// The schema of the care-plan objects of the unit's host.
QString carePlanSchema(const TCarecalcUnit &Unit);
