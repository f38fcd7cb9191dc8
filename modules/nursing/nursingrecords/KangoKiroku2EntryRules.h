#pragma once

// The rules of the nursing record II entry screen that need no screen: the history list's
// cell texts, the caption of an input-item tab, the revision of April 2020, the checks a
// record must pass before it is saved and the same-day overlap of visit times.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

class TZLKangoKiroku2;
class TZXList;
class TZXSanteiKomoku;
class TZXTimeRange;

namespace kiroku2entry {

// The history list's column 1: the visit date as short era date; unless unplanned, a line
// "【予】" with the planned range; performed and unplanned visits a line "【実】" with the
// actual range.
QString HistoryDateText(const TZLKangoKiroku2& ARecord);
// The history list's column 2: "" planned, "○" performed, "×" cancelled, "外" unplanned.
QString HistoryStatusText(const QString& AServiceStatus);
// The mark under the visit date in the drawn column and its colour kind: 0 normal,
// 1 blue, 2 red.
QString HistoryStatusMark(const QString& AServiceStatus, int& AColorKind);

// The caption of an input-item tab: the environment entry's display name, cut to 20
// Shift-JIS bytes with "…" when it is 21 bytes or longer.
QString BikoTabCaption(const QString& ADispName);

// Psychiatric care-content kinds: 11 to 14 and 110.
bool IsSeisinKaigoNaiyo(int AKaigoNaiyoKbn);
// The visit falls in April 2020 or later (qualifications and the GAF score apply).
bool IsRevision202004(rtl::TDateTime AHomonDate);

// The range a record's overlap is judged by: planned for planned and cancelled visits,
// actual otherwise.
const TZXTimeRange& CompareRange(const TZLKangoKiroku2& ARecord);

// What a failed check tells and where the focus goes.
struct TCheckResult {
    bool Failed = false;
    QString Message;
    // "planned": the planned range, "actual": the actual range; empty: none.
    QString Focus;
};

// The time checks of a record: planned, performed and cancelled visits need both planned
// times; performed and unplanned ones both actual times.
TCheckResult CheckTimes(const TZLKangoKiroku2& ARecord);

// The first record of the list on the same visit date whose range overlaps the selected
// record's (a to time before the from time runs past midnight); the selected record
// itself (by pointer, or by operation group, event date and event ID) never counts.
// None when there is no overlap.
const TZLKangoKiroku2* FindOverlap(const TZXList& AHistory, const TZLKangoKiroku2& ASelected);

// What a change of the service status from the previous one does to the times, the travel
// time, the visit place and the visit count: planned ← actual, actual ← planned or cleared
// as the pair of statuses asks. The numbering of a performed visit needs the database and
// is the caller's.
void ApplyServiceStatusChange(TZLKangoKiroku2& ARecord, const QString& ANewStatus, const QString& APrevStatus);

// The visit time's length as "（60分）"; empty for an invalid range or one whose two times
// are equal. A range may cross midnight.
QString RangeMinutesText(const TZXTimeRange& ARange);
// The refusal of adding care-given entries to a list holding AHeld of them with ATicked
// ticked choices (none: the current choice alone): with call option 1 at most 15, else 24.
// Empty when the add is allowed.
QString JissiNaiyoLimitMessage(int AHeld, int ATicked, bool ACallOption1);

// A visitor's qualification changed: every item of AItems (TZXSanteiKomoku) bound to that
// visitor (ABinding "1" main, "2" sub) leaves the chosen codes, then the first bound item
// whose content kind is empty or AKaigoNaiyoKbn and whose qualifications hold
// AQualification joins them (once). Items bound to the other visitor stay as they are.
void ApplyVisitorQualification(QStringList& ACodes, const TZXList& AItems, const QString& ABinding,
                               const QString& AKaigoNaiyoKbn, const QString& AQualification);

// The height of a value grid's row that shows a picture: the larger of the text's height
// + 8 and the picture's + 6, at least 24, and never lower than the row already is (rows
// drawn later keep what earlier ones needed).
int GrownRowHeight(int ACurrent, int ATextHeight, int APictureHeight);

} // namespace kiroku2entry
