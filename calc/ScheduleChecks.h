#pragma once

// The checks a module runs before it saves a recipient's monthly schedule: no two per-visit
// lines of one time-set resource at the same start, every per-visit line with an agency,
// every chosen calculation item backed by the agency's facility systems on the line's date,
// no service used more often than its monthly or daily count allows, and, for service months
// before January 2002, short-stay days whose benefit classes fit the remaining allowance. The
// first problem is reported as a code together with the line concerned and a text or count.
// The checks read no database and show nothing.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

#include <vector>

class QWidget;
class TMasterInfo;
class TSigen;

// Result codes of fCheckGekkanTime and fMonthTimeChk.
namespace schedulecheck {
constexpr int Passed = 0;
constexpr int EmptyList = 1;
constexpr int SameStart = 2;            // a per-visit line starts with another of its resource
constexpr int NoAgency = 4;             // a per-visit line without an agency
constexpr int MissingFacility = 6;      // an item's facility system is not registered
constexpr int MonthlyCountExceeded = 7;
constexpr int DailyCountExceeded = 8;
constexpr int ShortStayDays = 9;        // the within-allowance days do not fit (before 2002-01)
constexpr int ShortStayConversion = 10;  // more converted days than allowed (before 2002-01)
constexpr int AllowanceAfterConverted = -1;  // a "0" day after a "1" day
constexpr int AllowanceAfterOwnCharge = -2;  // a "0" day after "2" days without a "1" day
constexpr int ConvertedAfterOwnCharge = -3;  // a "1" day after a "2" day
}  // namespace schedulecheck

// A time of day as a position on the day axis in steps of two minutes: 0 for 00:00, 720 for
// 24:00. end is 1 for an end time (00:00 then ends the day: 720), 0 for a start time.
int fGetTimePos(int end, const QString& hour, const QString& minute);

// Whether the resource's entry in the resource list has its time-setting flag; false for a
// resource not in the list.
bool fCheckTimeSet(const std::vector<TSigen*>& sigenList, int sigenCD);

// True when the line has no duplicate. With a panel, the lines carried by the panel's child
// controls (as their tag) are compared by overlapping times on the line's date; without one,
// the per-visit lines of the list with the same time-set resource, date, start and branch.
bool fCheckTimeDup(const TTimeData& line, const QWidget* panel, const TMasterInfo& master,
                   const TOwnedList<TTimeData>& lines);

// The time, agency and facility checks of the month. outLine is the line concerned (left as
// it was when the month passes); outText the missing item's name for code 6. The first two
// arguments are not read.
int fCheckGekkanTime(int spare, const QString& riyosyaID, const TMasterInfo& master,
                     const TOwnedList<TTimeData>& lines, const TTimeData*& outLine, QString& outText);

// The month's checks: with full, those of fCheckGekkanTime and the monthly and daily counts
// (the list is put in date and time order first); then, for service months before January
// 2002, the short-stay classes against the summary's allowance. For a count finding outLine
// is the last line of the period that carries the service, outText the service's name and
// outCount its allowed count; when the count checks pass, outLine is null, outText empty and
// outCount 0. The first argument is not read.
int fMonthTimeChk(int spare, const TRiyosyaInfo& riyosya, const TMasterInfo& master,
                  TOwnedList<TTimeData>& lines, const TSyukeiInfo& summary, bool full,
                  const TTimeData*& outLine, QString& outText, int& outCount);
