#pragma once

// The visit days of a plan's report taken from what was actually done: each nursing
// agency of the station gives its actual visits (from the monthly schedule or from the
// nursing records II), and every visit marks its day with the visit kinds the plan's
// insurance kind and layout version call for. The nursing contents recorded with the
// visits can be appended to the report's nursing text. Everything stays in memory until
// the plan is saved.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TZLKangoHokokusyo;
class TZLKangoKeikakusyo;
class TZXDateRange;

// Where the actual visits come from.
enum class TZLJissekiSource {
    // The home-care monthly schedule: every agency counts, whatever the plan's kind.
    Schedule,
    // The nursing module's monthly schedule, with special-instruction periods.
    NursingSchedule,
    // The nursing records II, with special-instruction periods and the GAF score.
    Kiroku2,
};

// One actual visit, whatever its source.
struct TZLJissekiVisit {
    rtl::TDateTime Date = 0;         // the actual date (a record's visit date)
    rtl::TDateTime PlannedDate = 0;  // the date the agency's month switch is asked for
    QString ServiceStatus;           // "2" done, "4" done without plan
    QStringList SanteiCodes;         // the claimed calculation items
    int KaigoNaiyoKbn = 0;           // the actual care-content kind
    int Minutes = -1;                // the actual minutes; -1 when unknown
    int KikanCD = 0;                 // the service organisation of the visit
    std::optional<int> Gaf;          // the record's GAF score
    bool InTaisyoMonth = false;      // schedule rows: the actual date lies in a target month
};

// The visits one agency gave in the period, with its insurance-benefit kind.
struct TZLJissekiAgency {
    QString HokenKyufuKbn;
    std::vector<TZLJissekiVisit> Visits;
};

// What the calculation master and the special instructions answer about a visit.
struct TZLJissekiRules {
    // Whether the date lies in the period of a special-instruction document.
    std::function<bool(rtl::TDateTime)> IsSijiKikan;
    // The agency's month switch at the date: true when 30 minutes still count as a
    // short visit; none when the master knows no such agency.
    std::function<std::optional<bool>(int, rtl::TDateTime)> MonthSwitch;
};

// The plan a report belongs to: its first owner of the plan class; none without.
TZLKangoKeikakusyo* fFindJissekiPlan(const TZLKangoHokokusyo& AReport);

// Whether an agency of that insurance-benefit kind gives visits to a plan of the kind
// AKind ("1" care, "2" medical, "3" medical psychiatric) for the source: care plans take
// the care kinds "1" and "2", medical plans the nursing kind "8", other kinds every
// agency; the home-care schedule takes every agency.
bool fIsJissekiAgency(TZLJissekiSource ASource, const QString& AKind, const QString& AHokenKyufuKbn);

// Whether a visit counts as done: "2", and also "4" for records II and for schedule
// rows of a target month.
bool fIsJissekiVisit(TZLJissekiSource ASource, const TZLJissekiVisit& AVisit);

// Empties the report's visit days and marks a day for every done visit of the agencies
// that give visits to the plan, in agency order. Without a plan nothing happens.
void pApplyJisseki(TZLKangoHokokusyo& AReport, TZLJissekiSource ASource, const std::vector<TZLJissekiAgency>& AAgencies,
                   const TZLJissekiRules& ARules);

// Appends the nursing contents to the report's nursing text: each text once (letter
// case ignored, first occurrence kept), joined by commas, a text quoted when it holds a
// blank, a control character, a comma or a double quote, after a CR LF when the report
// already has a text. No texts: the report is left as it is.
void pAppendJissiNaiyo(TZLKangoHokokusyo& AReport, const QStringList& ATexts);

// The two-month rule of an import period: it may start no earlier than the first day of
// the month before the month of its end. A period that starts earlier is offered, through
// AAsk (true for Yes), from that first day on: Yes moves its start there and the period
// passes, No refuses it unchanged. A period without both ends passes as it is.
bool fCheckJissekiPeriod(TZXDateRange& APeriod, const std::function<bool(const QString& AQuestion)>& AAsk);
