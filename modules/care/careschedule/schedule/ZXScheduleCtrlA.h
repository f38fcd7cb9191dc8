#pragma once

// The general schedule classes the care schedule is built on: the schedule item master
// (named, coloured entries that can be linked to an operation, a resident, a room group
// or care-record items), the time-table rows of a day grid, the per-user settings of the
// schedule screens, and the common base of a care-schedule pattern and of its dated
// occurrence.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXUpdateInfo.h"

// A care-record item linked to a schedule master entry.
class TZXScheduleItemMCKKomoku : public TZXBasic {
    ZX_CLASS(TZXScheduleItemMCKKomoku)
public:
    explicit TZXScheduleItemMCKKomoku(TObject* AOwner = nullptr);

    // Numbered at save among the entry's links when empty; the object's code.
    TZXAutoNumber* KirokuSEQ() const { return FKirokuSEQ; }
    TZXNumber* CKKomokuID() const { return FCKKomokuID; }

private:
    TZXAutoNumber* FKirokuSEQ;
    TZXNumber* FCKKomokuID;
};

// One entry of the schedule item master (GROUPWARE.SJスケジュールM): white on black
// text colours when created.
class TZXScheduleItemM : public TZXTimeData {
    ZX_CLASS(TZXScheduleItemM)
public:
    explicit TZXScheduleItemM(TObject* AOwner = nullptr);

    // The number of the entry; its code, numbered at save when empty.
    TZXAutoNumber* SEQNO() const { return FSEQNO; }
    // The schedule name; the object's name.
    TZXText* ScheduleItemName() const { return FScheduleItemName; }
    // 2: linked to an operation (see LinkToOpenKey).
    TZXNumber* LinkKbn() const { return FLinkKbn; }
    TZXNumber* LinkUnyoGroupID() const { return FLinkUnyoGroupID; }
    TZXNumber* LinkUnyoProjectID() const { return FLinkUnyoProjectID; }
    TZXNumber* LinkUnyoGyomuID() const { return FLinkUnyoGyomuID; }
    TZXNumber* LinkGyomuKbnID() const { return FLinkGyomuKbnID; }
    TZXNumber* LinkSubjectID() const { return FLinkSubjectID; }
    TZXRiyosyaID* LinkRiyosyaID() const { return FLinkRiyosyaID; }
    TZXNumber* LinkRoomGroupID() const { return FLinkRoomGroupID; }
    // The linked care-record items (GROUPWARE.SJ記録項目M).
    TZXList* LinkCKKomokuList() const { return FLinkCKKomokuList; }
    TZXScheduleItemMCKKomoku* LinkCKKomoku(int AIndex) const;
    // The one care-record item the entry is recorded as.
    TZXNumber* LinkCKKomokuID() const { return FLinkCKKomokuID; }
    TZXNumber* LinkKomokuListID() const { return FLinkKomokuListID; }
    // Several linked room groups, stored as comma text.
    TStringList* LinkRoomGroupIDS() const { return FLinkRoomGroupIDS; }
    TZXText* Note() const { return FNote; }
    TZXColor* BGColor() const { return FBGColor; }
    TZXColor* FontColor() const { return FFontColor; }

    // With LinkKbn 2 the linked group, unit and business become those of the open key;
    // any other link kind leaves the key alone.
    void LinkToOpenKey();

private:
    TZXAutoNumber* FSEQNO;
    TZXText* FScheduleItemName;
    TZXNumber* FLinkKbn;
    TZXNumber* FLinkUnyoGroupID;
    TZXNumber* FLinkUnyoProjectID;
    TZXNumber* FLinkUnyoGyomuID;
    TZXNumber* FLinkGyomuKbnID;
    TZXNumber* FLinkSubjectID;
    TZXRiyosyaID* FLinkRiyosyaID;
    TZXNumber* FLinkRoomGroupID;
    TZXList* FLinkCKKomokuList;
    TZXNumber* FLinkCKKomokuID;
    TZXNumber* FLinkKomokuListID;
    TStringList* FLinkRoomGroupIDS;
    TZXText* FNote;
    TZXColor* FBGColor;
    TZXColor* FFontColor;
};

// The whole schedule item master, kept in list order.
class TZXScheduleM : public TZXBasic {
    ZX_CLASS(TZXScheduleM)
public:
    explicit TZXScheduleM(TObject* AOwner = nullptr);

    TZXTimeList* ScheduleItemList() const { return FScheduleItemList; }
    TZXScheduleItemM* ScheduleItem(int AIndex) const;

    // Every entry in position order, then their linked items; a link row of an entry
    // that is not there is ignored.
    bool LoadFromDB() override;
    // Rewrites the whole master: numbers what has no number yet, positions from 1; stops
    // with false at the first row that cannot be written. The caller holds the
    // transaction.
    bool SaveToDB() override;
    // Removes every entry and link row.
    bool DeleteDB() override;

private:
    TZXTimeList* FScheduleItemList;
};

class TZXTimeTableCtrl;

// One row of a day grid: its start time and its time range.
class TZXTimeTable : public TZXBasic {
    ZX_CLASS(TZXTimeTable)
public:
    explicit TZXTimeTable(TObject* AOwner = nullptr);

    TZXTime* StartTime() const { return FStartTime; }
    TZXTimeRange* TimeRange() const { return FTimeRange; }

    // The row's range: from its start time; inside a time table control it ends one
    // minute before the next step.
    TZXTimeRange* GetTimeRange() const;

private:
    TZXTimeTableCtrl* OwningCtrl() const;

    TZXTime* FStartTime;
    TZXTimeRange* FTimeRange;
};

// The rows of a day grid for a displayed time span and a step in minutes (60 when
// created): a row per step inside the span, standing as often as the most occurrences
// that start in it on any one date of the referenced occurrence list.
class TZXTimeTableCtrl : public TZXBasic {
    ZX_CLASS(TZXTimeTableCtrl)
public:
    explicit TZXTimeTableCtrl(TObject* AOwner = nullptr);

    TZXTimeRange* DispTimeRange() const { return FDispTimeRange; }
    TZXNumber* TimeStep() const { return FTimeStep; }
    TZXList* TimeTableList() const { return FTimeTableList; }
    TZXTimeTable* TimeTable(int AIndex) const;

    // The occurrences whose start times are fitted into the rows (not owned; none:
    // every row stands once). Their date-time period's start gives date and time.
    void SetScheduleList(const TZXTimeList* AList) { FScheduleList = AList; }
    const TZXTimeList* ScheduleList() const { return FScheduleList; }

    // Builds the rows. A step that is not a positive number of minutes builds no rows
    // and answers false.
    bool LoadFromDB() override;

private:
    TZXTimeRange* FDispTimeRange;
    TZXNumber* FTimeStep;
    TZXList* FTimeTableList;
    const TZXTimeList* FScheduleList = nullptr;
};

// The user's settings of the schedule screens: five time ranges to show, the one last
// used, the time step and the first weekday of week views.
class TZXMyScheduleUserEnv : public TZXUserProgramEnv {
    ZX_CLASS(TZXMyScheduleUserEnv)
public:
    explicit TZXMyScheduleUserEnv(TObject* AOwner = nullptr);

    TZXNumber* LastTimeRangeIdx() const { return FLastTimeRangeIdx; }
    TZXNumber* LastTimeStep() const { return FLastTimeStep; }
    TZXTimeRange* TimeRange1() const { return FTimeRanges[0]; }
    TZXTimeRange* TimeRange2() const { return FTimeRanges[1]; }
    TZXTimeRange* TimeRange3() const { return FTimeRanges[2]; }
    TZXTimeRange* TimeRange4() const { return FTimeRanges[3]; }
    TZXTimeRange* TimeRange5() const { return FTimeRanges[4]; }
    // Range 1 to 5.
    TZXTimeRange* TimeRange(int ANumber) const { return FTimeRanges[ANumber - 1]; }
    TZXNumber* StartYobi() const { return FStartYobi; }
    // The set ranges as choices, one "code=name" line each: code "1" to "5", name the
    // range's display text.
    TStringList* TimeRangeCodeList() const { return FTimeRangeCodeList.get(); }

    // The stored settings, then the defaults: without any range 00:00-24:00 and
    // 09:00-18:00 with the first chosen, step 60, first weekday 1.
    bool LoadFromDB() override;

private:
    TZXNumber* FLastTimeRangeIdx;
    TZXNumber* FLastTimeStep;
    TZXTimeRange* FTimeRanges[5];
    TZXNumber* FStartYobi;
    std::unique_ptr<TStringList> FTimeRangeCodeList;
};

// What a care-schedule pattern and its dated occurrence share: the pattern key, the
// repeat kind, the resident's room and use kind on the day and his situation. The
// date-time period of an entry is its time pattern's time span.
class TZXCustomSchedulePattern : public TZXScheduleItemM {
    ZX_CLASS(TZXCustomSchedulePattern)
public:
    explicit TZXCustomSchedulePattern(TObject* AOwner = nullptr);

    TZXDate* PatternDate() const { return FPatternDate; }
    TZXNumber* PatternID() const { return FPatternID; }
    // "1" a one-off entry, "2" a repeating entry.
    TZXText* RepeatKbn() const { return FRepeatKbn; }
    TZXUpdateInfoEx* UpdateInfo() const { return FUpdateInfo; }
    // The date of the occurrence the pattern produced.
    TZXDate* ExpandDate() const { return FExpandDate; }
    // The number of stored occurrences of the pattern.
    TZXNumber* EditCount() const { return FEditCount; }
    TZXNumber* RoomID() const { return FRoomID; }
    TZXText* RoomName() const { return FRoomName; }
    TZXNumber* RoomJuni() const { return FRoomJuni; }
    TZXNumber* RoomGroupID() const { return FRoomGroupID; }
    TZXText* RoomGroupName() const { return FRoomGroupName; }
    TZXNumber* RoomGroupJuni() const { return FRoomGroupJuni; }
    TZXNumber* RiyoKbnID() const { return FRiyoKbnID; }
    TZXText* RiyoKbnName() const { return FRiyoKbnName; }
    TZXText* CKKomokuName() const { return FCKKomokuName; }
    // "1" in hospital, "2" staying away, empty otherwise.
    TZXText* IdoStatus() const { return FIdoStatus; }

    // The entry's date-time period.
    TZXDateTimeRange* DateTimePeriod() const { return ZXTimePattern()->TimeSpan(); }
    bool IsRepeat() const { return FRepeatKbn->Text() == QLatin1String("2"); }

    // "入院中", "外泊中" or empty by IdoStatus.
    QString GetIdoStatusText() const;

private:
    TZXDate* FPatternDate;
    TZXNumber* FPatternID;
    TZXText* FRepeatKbn;
    TZXUpdateInfoEx* FUpdateInfo;
    TZXDate* FExpandDate;
    TZXNumber* FEditCount;
    TZXNumber* FRoomID;
    TZXText* FRoomName;
    TZXNumber* FRoomJuni;
    TZXNumber* FRoomGroupID;
    TZXText* FRoomGroupName;
    TZXNumber* FRoomGroupJuni;
    TZXNumber* FRiyoKbnID;
    TZXText* FRiyoKbnName;
    TZXText* FCKKomokuName;
    TZXText* FIdoStatus;
};
