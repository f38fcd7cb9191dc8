#pragma once

// Small operations on service lines and certifications shared by the schedule screens, the
// schedule store and the monthly calculation: copying lines and lists of lines, restoring a
// list after an edit is abandoned, sorting lines by date and time, merging a month's
// certifications, the short-stay transfer days and the resource used for comparisons.

#include "framework/business/CalcRecords.h"

#include <memory>

// Copies the plan side of a line into an existing line and resets its actual side: the copy
// is a new, not yet performed line (actual status 0, actual insurance class 1, actual kind
// the plan's kind). The target's item, memo and service lists are appended to, not emptied.
void pCopyTimeData(const TTimeData& source, TTimeData& target);
// Copies plan and actual side; the benefit class becomes empty; the rental, remark,
// validity, branch and extra fields of the target stay as they are.
void pCopyAllTimeData(const TTimeData& source, TTimeData& target);

// A new list of new lines filled by the plain, resp. full, copy; the caller owns it.
void pCopyTimeList(const TOwnedList<TTimeData>& source, std::unique_ptr<TOwnedList<TTimeData>>& newList);
void pCopyAllTimeList(const TOwnedList<TTimeData>& source, std::unique_ptr<TOwnedList<TTimeData>>& newList);
// Empties each line of the target at the index of a source line (its items, memos, actual
// items and services) and fills it by the full copy. The target must hold at least as many
// lines as the source; a shorter target raises std::out_of_range and is left unchanged.
void pRestoreAllTimeList(const TOwnedList<TTimeData>& source, TOwnedList<TTimeData>& target);

// Sorts the lines in place by "yyyy/mm/dd hh:mm" of their date and start with the exchange
// sort the schedules have always used (lines with equal keys keep no guaranteed order).
void fTimeListSort(TOwnedList<TTimeData>& lines);
void fTimeListSort(std::vector<TTimeData*>& lines);

// Merges a month's certifications into one: level, limit and per-resource limits of the one
// with the highest visit limit (the first of equals), the short-stay values of the first,
// the insurer fields and status of the last. False for no list and for an empty one.
bool fSearchYokaigoInfo(const TOwnedList<TYokaigoInfo>* list, TYokaigoInfo& result);

// The short-stay transfer of the remaining visit limit into short-stay days. From the limit,
// the care-level class, the used units, the date and the used days it gives: the remaining
// units (limit - used, not below 0), the units per day of the care-level class, the days the
// remaining units buy, the remaining base days, the transfer days and the base days (14
// before 2001, else 0).
void pFurikaeKeisan(int gendo, int yokaigoKbn, int siyoTanisu, rtl::TDateTime date, int siyoNissu,
                    int& zanTanisu, int& nitiTanisu, int& taniNissu, int& zanKijunNissu,
                    int& furikaeNissu, int& kijunNissu);

// The resource a comparison uses: from January 2002 the short-stay resources count as one
// (330, 340, 350 as 330; 1330, 1340, 1350 as 1330); otherwise the code itself.
int fGetHikakuSigenCD(int sigenCD, const TMasterInfo& master, rtl::TDateTime date);

// An hhmm time as the hour and minute texts of a line, each of two digits at least ("0930" is
// "09" and "30"; a part above 99 keeps its digits).
void splitHhmm(int hhmm, QString& hour, QString& minute);
