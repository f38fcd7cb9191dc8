#pragma once

// The list of event records the record screens show: the events of an operation group,
// project, task, recipient or room group, of a period, of the last days, or only
// whether anything newer than a given time exists. Optionally the care-plan events of
// the other installed systems are folded in. Each listed item is a TZXEventRec read
// from the event view with the recipient's name, kana name and sex (no document,
// circulation or children). Listing one recipient's events also takes the advisory
// recipient-business lock, so that a second user of the same recipient's task is
// warned.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

namespace db {
class Query;
} // namespace db

class TZXEventRec;
class TZXSystemCtrl;

// Sort kinds of the list.
enum TZXEventListSort : int {
    elsUpdated = 1,   // latest update first
    elsHierarchy = 2, // group, project, task, extraction period, key
};

class TZXEventRecListView : public TZXBasic {
    ZX_CLASS(TZXEventRecListView)
public:
    explicit TZXEventRecListView(TObject* AOwner = nullptr);
    ~TZXEventRecListView() override;

    // Also read the care-plan views of the installed systems.
    bool CarePlanUnion = false;
    // Care-plan window: window kind "1" is base date minus days before to base date
    // plus days after; any other kind the calendar month of the base date.
    TZXDate* BaseDate() const { return FBaseDate; }
    TZXNumber* DaysBefore() const { return FDaysBefore; }
    TZXNumber* DaysAfter() const { return FDaysAfter; }
    TZXText* WindowKind() const { return FWindowKind; }
    // With the care-plan union: only events without a later event of their chain.
    TZXBoolean* LatestOnly() const { return FLatestOnly; }
    // List the events updated in the last RecentDays (today counting as day 1), at most
    // MaxRows of them, latest update first (whatever the sort kind).
    bool RecentMode = false;
    TZXNumber* RecentDays() const { return FRecentDays; }
    TZXNumber* MaxRows() const { return FMaxRows; }
    TZXNumber* RoomGroupID() const { return FRoomGroupID; }
    TZXNumber* GyomuKbnID() const { return FGyomuKbnID; }
    TZXNumber* SortKind() const { return FSortKind; }
    // The listed TZXEventRec items.
    TZXList* EventRecList() const { return FEventRecList; }
    // Only events whose target period contains the date.
    TZXDate* OnDate() const { return FOnDate; }
    // Only events of operation-type-10 projects and of the user's responsibility ranges.
    TZXBoolean* RangeRestriction() const { return FRangeRestriction; }
    // Look only for one event updated (to the minute) after the reference stamp's
    // update time.
    TZXBoolean* NewerThanCheck() const { return FNewerThanCheck; }
    TZXUpdateInfoEx* ReferenceStamp() const { return FReferenceStamp; }
    TZXText* ProgramUIDFilter() const { return FProgramUIDFilter; }
    TZXText* GyomuUIDFilter() const { return FGyomuUIDFilter; }

    // The responsibility ranges as (operation group, project) pairs for the range
    // restriction; unless set, those of the host's current user.
    void SetTantoRanges(const QList<QPair<int, int>>& ARanges) { FTantoRanges = ARanges; }
    // The exclusive-control object that takes the recipient-business lock; none: the
    // host's (its menu object's), and no lock without a host.
    void SetSystemCtrl(TZXSystemCtrl* ASystemCtrl) { FSystemCtrl = ASystemCtrl; }

    // Fills the list on the host's connection. False at a database error (the list
    // holds the rows read before it); an empty result is no error.
    bool LoadFromDB() override;
    TZXEventRec* FindEventRec(int AUnyoGroupID, int AUnyoProjectID, int AUnyoTypeID, int AProgramID) const;

private:
    // The events' source: nothing after a failed read of the system table (its
    // message shown).
    std::optional<QString> SourceText() const;

    std::unique_ptr<db::Query> FOwnQuery;
    TZXDate* FBaseDate;
    TZXNumber* FDaysBefore;
    TZXNumber* FDaysAfter;
    TZXText* FWindowKind;
    TZXBoolean* FLatestOnly;
    TZXNumber* FRecentDays;
    TZXNumber* FMaxRows;
    TZXNumber* FRoomGroupID;
    TZXNumber* FGyomuKbnID;
    TZXNumber* FSortKind;
    TZXList* FEventRecList;
    TZXDate* FOnDate;
    TZXBoolean* FRangeRestriction;
    TZXBoolean* FNewerThanCheck;
    TZXUpdateInfoEx* FReferenceStamp;
    TZXText* FProgramUIDFilter;
    TZXText* FGyomuUIDFilter;
    // Set by the caller, or else the current user's responsibility ranges at each load.
    std::optional<QList<QPair<int, int>>> FTantoRanges;
    TZXSystemCtrl* FSystemCtrl = nullptr;
};
