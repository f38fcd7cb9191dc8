#pragma once

// The recipients who use an operation unit (a project of an operation group) on a base day
// or in a period, as the usage history (BASIC.利用履歴) and the recipient movement events
// record it: one line per recipient with the names, sex, transport means, usage kind, room
// and room group with their display orders, and the recipient's state on the base day (in
// hospital, away overnight or out, temporarily stopped). For day-attendance operation types
// the list is narrowed to the recipients expected on the base day, from their weekly
// patterns, their dated attendance entries and their temporary stops.
//
// The operation types and groups come from the host's controls, which the caller hands
// over with the query the view reads on.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

#include "platform/rtl/DateTime.h"

#include <memory>

class TZXUnyoGroupCtrl;
class TZXUnyoTypeCtrl;

namespace db {
class Query;
}

// One recipient of the list. Its key holds the recipient (name, reading, sex, comment),
// the organisation of the usage history and the history's end.
class TZBRiyoRireki : public TZXBasic
{
    ZX_CLASS(TZBRiyoRireki)
public:
    explicit TZBRiyoRireki(TObject *AOwner = nullptr);

    TZXNumber *RoomGroupID() const { return FRoomGroupID; }
    TZXText *RoomGroupName() const { return FRoomGroupName; }
    TZXNumber *RoomID() const { return FRoomID; }
    TZXText *RoomName() const { return FRoomName; }
    TZXNumber *SougeiIdoSyudan() const { return FSougeiIdoSyudan; }
    TZXNumber *RiyoKbnID() const { return FRiyoKbnID; }
    TZXText *RiyoKbnRyakuName() const { return FRiyoKbnRyakuName; }
    TZXText *RiyoKbnName() const { return FRiyoKbnName; }
    // 1-based positions of the room group, the room and the usage kind in their lists.
    TZXNumber *Juni_RoomGroupID() const { return FJuniRoomGroupID; }
    TZXNumber *Juni_RoomID() const { return FJuniRoomID; }
    TZXNumber *Juni_RiyoKbnID() const { return FJuniRiyoKbnID; }
    TZXNumber *FloorNumber() const { return FFloorNumber; }
    // "1" in hospital, "2" away overnight or out, "3" temporarily stopped, empty otherwise.
    TZXText *StateInKijunDate() const { return FStateInKijunDate; }

private:
    TZXNumber *FRoomGroupID;
    TZXText *FRoomGroupName;
    TZXNumber *FRoomID;
    TZXText *FRoomName;
    TZXNumber *FSougeiIdoSyudan;
    TZXNumber *FRiyoKbnID;
    TZXText *FRiyoKbnRyakuName;
    TZXText *FRiyoKbnName;
    TZXNumber *FJuniRoomGroupID;
    TZXNumber *FJuniRoomID;
    TZXNumber *FJuniRiyoKbnID;
    TZXNumber *FFloorNumber;
    TZXText *FStateInKijunDate;
};

class TZBRiyoRirekiView : public TZXBasic
{
    ZX_CLASS(TZBRiyoRirekiView)
public:
    explicit TZBRiyoRirekiView(TObject *AOwner = nullptr);

    // Conditions.
    TStringList *CServiceKikanList() const { return FCServiceKikanList; } // organisations to keep
    TZXDateRange *CTekiyoDate() const { return FCTekiyoDate; }            // the period, without a base day
    TZXDate *CKijunDate() const { return FCKijunDate; }                   // the base day
    TZXNumber *CUnyoGroupID() const { return FCUnyoGroupID; }
    TZXNumber *CUnyoProjectID() const { return FCUnyoProjectID; }
    TZXNumber *CUnyoGyomuID() const { return FCUnyoGyomuID; } // not applied by the load
    TZXNumber *CUnyoTypeID() const { return FCUnyoTypeID; }
    TZXText *CRoomGroupIDS() const { return FCRoomGroupIDS; } // not empty: only lines with a room group
    TStringList *CRoomGroupList() const { return FCRoomGroupList; }
    TZXBoolean *CIsSougeiTaisyoOkuri() const { return FCIsSougeiTaisyoOkuri; } // not applied by the load
    TZXBoolean *CIsSougeiTaisyoMukae() const { return FCIsSougeiTaisyoMukae; } // not applied by the load
    TZXBoolean *CIsDayAll() const { return FCIsDayAll; }    // true: no day-attendance narrowing
    TZXText *CRiyosyaKana() const { return FCRiyosyaKana; } // leading part of the reading
    TStringList *CFloorNumberIDS() const { return FCFloorNumberIDS; }
    TZXNumber *CUnyoKbnID() const { return FCUnyoKbnID; } // a capacity detail of the project

    TZXList *RiyoRirekiList() const { return FRiyoRirekiList; }
    TZBRiyoRireki *Line(int Index) const;
    // Recipients expected on the base day but absent or stopped (sorted, no duplicates).
    TStringList *DayCancelList() const { return FDayCancelList; }

    void SetQuery(db::Query *Value) { FQuery = Value; }
    void SetControls(TZXUnyoTypeCtrl *UnyoTypeCtrl, TZXUnyoGroupCtrl *UnyoGroupCtrl)
    {
        FUnyoTypeCtrl = UnyoTypeCtrl;
        FUnyoGroupCtrl = UnyoGroupCtrl;
    }

    // Fills the list for the conditions. A select that fails shows the database message and
    // ends the load with false, leaving the lines read so far: the day-attendance
    // narrowing is then not applied, as the expected recipients are not known.
    bool LoadFromDB() override;
    // The first line of the recipient (stored form); none when none.
    TZBRiyoRireki *FindRiyosya(const QString &RiyosyaID) const;
    // 0 by reading, then recipient; 1 by room-group order, then room order (an unset order
    // after every set one), then reading and recipient; other values leave the order.
    void SortRiyoRireki(int Order);

private:
    struct Unit;
    // Each false (after the database message) when a select failed.
    bool LoadHistories(const Unit &Context, const QString &MovementTable, bool Extra);
    bool LoadRooms(const Unit &Context);
    void ApplyRoomFilters();
    // Leaves the list and DayCancelList as they were when a select failed.
    bool NarrowToDay();
    bool LoadStates();

    TStringList *FCServiceKikanList;
    TZXDateRange *FCTekiyoDate;
    TZXDate *FCKijunDate;
    TZXNumber *FCUnyoGroupID;
    TZXNumber *FCUnyoProjectID;
    TZXNumber *FCUnyoGyomuID;
    TZXNumber *FCUnyoTypeID;
    TZXText *FCRoomGroupIDS;
    TStringList *FCRoomGroupList;
    TZXBoolean *FCIsSougeiTaisyoOkuri;
    TZXBoolean *FCIsSougeiTaisyoMukae;
    TZXBoolean *FCIsDayAll;
    TZXList *FRiyoRirekiList;
    TZXText *FCRiyosyaKana;
    TStringList *FDayCancelList;
    TStringList *FCFloorNumberIDS;
    TZXNumber *FCUnyoKbnID;
    db::Query *FQuery = nullptr;
    TZXUnyoTypeCtrl *FUnyoTypeCtrl = nullptr;
    TZXUnyoGroupCtrl *FUnyoGroupCtrl = nullptr;
};

// The module's own usage-history list: made empty the first time the module asks for
// it and freed with the module.
TZBRiyoRirekiView& gRiyoRirekiView();

// Whether a weekly pattern falls on the day. Kinds: 1 weekly on the weekday; 2 the n-th
// such weekday of the day's month (99 the last); 3 the n-th day of the month (clamped to
// the month's length, 99 the last); 4 every (interval + 1) days from the start; 5 every
// (interval + 1) weeks on the weekday, from the first such weekday on or after the start.
// Weekday IDs 1 to 7 are Monday to Sunday; any other kind, or a weekday outside 1-7 for
// kinds 1, 2 and 5, never falls.
bool fIsPatternDay(int PatternKind, int WeekdayID, int WeekNumber, rtl::TDateTime Day,
                   rtl::TDateTime StartDate, int Interval);
