#pragma once

// The base of every time-bearing business object: schedule entries, holidays,
// certifications, public-expense periods, usage-history entries and monthly plan
// lines. An entry has a repeat pattern (its date, its period or its rule), a time
// range and a sequence number; a list of entries sorts into schedule order.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXTimePattern.h"

#include <functional>
#include <map>
#include <vector>

class TZXTimeData : public TZXBasic {
    ZX_CLASS(TZXTimeData)
public:
    explicit TZXTimeData(TObject* AOwner = nullptr);
    ~TZXTimeData() override;

    TZXTimePattern* ZXTimePattern() const { return FTimePattern; }
    TZXTimeRange* ZXTimeRange() const { return FTimeRange; }
    TZXAutoNumber* ZXTimeSEQ() const { return FTimeSEQ; }

    // The entry's date: the pattern's date (none when it has none).
    TDateTime EntryDate() const;

    // True when this entry is a dated one (pattern kind 2), the other falls on the
    // same date and the two time ranges overlap, an end before its start counting
    // as the next day's; ranges that only touch do not. Other kinds never overlap.
    virtual bool IsOverlap(const TZXTimeData* Other) const;

private:
    TZXTimePattern* FTimePattern = nullptr;
    TZXTimeRange* FTimeRange = nullptr;
    TZXAutoNumber* FTimeSEQ = nullptr;
};

// The owning list of schedule entries.
class TZXTimeList : public TZXList {
    ZX_CLASS(TZXTimeList)
public:
    // Whether an entry belongs on the lines a view shows.
    using TLineFilterEvent = std::function<bool(const TZXTimeData* Entry)>;
    // The line key of an entry for a type of line (which line of a view it is drawn on).
    using TLineKeyEvent = std::function<QString(const TZXTimeData* Entry, int LineType)>;

    explicit TZXTimeList(TZXObject* AOwner = nullptr, TZXDataClass AZXDataClass = TZXDataClass::Of<TZXTimeData>());
    ~TZXTimeList() override;

    TZXTimeData* TimeData(int Index) const;

    TLineFilterEvent OnLineFilter;
    TLineKeyEvent OnLineKey;
    bool LineFilter(const TZXTimeData* Entry) const { return !OnLineFilter || OnLineFilter(Entry); }
    QString LineKey(const TZXTimeData* Entry, int LineType) const
    {
        return OnLineKey ? OnLineKey(Entry, LineType) : QString();
    }

    // The order of pattern kinds in the sort: kind -> rank. Kinds without a rank
    // sort by their own number.
    void SetKindOrder(std::map<int, int> KindOrder) { FKindOrder = std::move(KindOrder); }

    // Schedule order: by pattern kind when the first entry's kind is neither 0
    // nor 2 (through the kind order), otherwise by date; then by from time (an
    // unset time after set ones), to time and sequence number. Stable.
    void Sort();
    // The comparison of Sort: negative, zero or positive.
    int Compare(const TZXTimeData* Entry1, const TZXTimeData* Entry2) const;

private:
    std::map<int, int> FKindOrder;
};

// The comparison of the standard order between two items of a time list, without a
// kind order: 0 when either is not a time entry.
int fTimeDataSortCompare(const TObject* Item1, const TObject* Item2);
// Sorts a list of time entries in the standard order.
void pTimeListSort(TZXTimeList& List);

// Copies the content of one entry into another (the plain assignment of the data
// object where the caller has nothing more to carry over).
using TZXTimeDataCopyProc = std::function<void(const TZXTimeData* Src, TZXTimeData* Dst)>;

// Fills Dest with one dated copy of a source entry per occurrence of its repeat
// pattern from StartDate to EndDate (both dates included), sorted in the standard
// order. Monthly entries (kind 1) give a copy on the first of every month the period
// touches, keeping their kind; single-date kinds (2, 3 and 10) give their one date
// even outside the period. Dest is emptied first and owns the copies.
void pTimePatternExpand(const TZXTimeList& Source, const TZXTimeDataCopyProc& CopyProc, TDateTime StartDate,
                        TDateTime EndDate, TZXTimeList& Dest);

// The occurrence dates of one pattern in the period, in the order the expansion
// produces them (kinds 0 and 1 give none here).
std::vector<TDateTime> TimePatternOccurrences(const TZXTimePattern& Pattern, TDateTime StartDate,
                                             TDateTime EndDate);
