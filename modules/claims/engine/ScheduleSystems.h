#pragma once

// The services whose month another system keeps in its own schedule: visit nursing in the
// KANGO monthly plan, home help in the HELPER schedule, day services in the DAY schedule.
// Where an installation uses such a system, a statement takes those services' lines from
// that schedule instead of the care plan's time list.

#include "framework/business/CalcRecords.h"

#include <QList>
#include <QString>

class TFuncParam;
class TMasterInfo;

namespace db {
class Query;
}

// The institutions of the office at which the recipient's schedule table (HELPER or DAY
// G月間スケジュール; `column` names the table's institution column) has rows in the month of
// the date, for the resources the form table lists for the form with the system and sequence
// in that month; none when it lists none. The table and column are the caller's fixed names.
// False after a database error, shown as M3006 with the table.
bool pGetSchKikanList(db::Query& query, const TMasterInfo& master, int systemCD, int seqNo, const QString& table,
                      const QString& column, const QString& riyosyaKey, int yosikiCD, int jigyosyoCD,
                      rtl::TDateTime date, QList<int>& kikanList);

struct TClaimRunContext;

// What the replacement reads.
struct TSystemSchedules {
    db::Query& Query;
    TMasterInfo& Master;
    TFuncParam& Context;
    TRiyosyaInfo& Recipient;        // takes the per-day texts of a schedule that has rows
    QString RiyosyaKey;             // key form
    int JigyosyoCD = 0;
    int YosikiCD = 0;
    rtl::TDateTime CalcDate = 0;    // the recipient's calculation date
    rtl::TDateTime PeriodStart = 0; // the insurance period of the claim
    rtl::TDateTime PeriodEnd = 0;
    TClaimRunContext* Run = nullptr;  // the run that answers the system questions once, or none
};

// For each system the installation uses (system table, sequence 1), in the order 70 (KANGO
// plan of the resources 130 / 1130 for the forms 1 / 22), 50 (HELPER schedule of the form's
// system-50 resources where rows exist), 90 (DAY schedule likewise), 100 (DAY schedule of
// 310 / 1310) and 60 (HELPER schedule of 110 / 1110): the lines of each of its institutions
// at the office leave the list and the schedule's rows take their place, each row other than
// an unplanned actual (status 4) as a line with the row's status, dated on its plan date, at
// the institution and its resource, with the recipient's per-day texts of that schedule.
// A row outside the period is kept only when its kind is priced by the month, and never when
// it comes from the HELPER schedule of system 50 in a month from April 2012. False after a
// failed read (shown where it failed).
bool pReplaceSystemSchedules(const TSystemSchedules& build, TOwnedList<TTimeData>& lines);
