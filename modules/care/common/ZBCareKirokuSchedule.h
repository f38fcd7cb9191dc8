#pragma once

// The care-record schedules of an operation project: named lists of (hour slot, item)
// pairs that tell the staff which items to record at which hour, and the fixed table
// of the 24 hour slots the entries refer to. A list of schedules is loaded and saved as
// a whole for its group or project; each schedule and entry keeps its position.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

class TZXReadTogether;
class TZXSQL;

// One entry of a schedule: an item to record in an hour slot.
class TZBCKScheduleKiroku : public TZXBasic {
    ZX_CLASS(TZBCKScheduleKiroku)
public:
    explicit TZBCKScheduleKiroku(TObject* AOwner = nullptr);

    // Numbered at save among the schedule's entries when empty.
    TZXAutoNumber* SEQ() const { return FSEQ; }
    // The hour slot, 1 (00:00) to 24 (23:00).
    TZXNumber* TimeID() const { return FTimeID; }
    TZXNumber* CKKomokuID() const { return FCKKomokuID; }

private:
    TZXAutoNumber* FSEQ;
    TZXNumber* FTimeID;
    TZXNumber* FCKKomokuID;
};

// One schedule; its open key holds its group and project.
class TZBCKSchedule : public TZXBasic {
    ZX_CLASS(TZBCKSchedule)
public:
    explicit TZBCKSchedule(TObject* AOwner = nullptr);

    // Numbered at save among the list's schedules when empty; the code of choice lists.
    TZXAutoNumber* ScheduleID() const { return FScheduleID; }
    // The name of choice lists.
    TZXText* ScheduleName() const { return FScheduleName; }
    TZXList* CKScheduleKirokuList() const { return FCKScheduleKirokuList; }
    TZBCKScheduleKiroku* CKScheduleKiroku(int AIndex) const;

private:
    TZXAutoNumber* FScheduleID;
    TZXText* FScheduleName;
    TZXList* FCKScheduleKirokuList;
};

// The schedules of the open key's group (of one project with CUnyoProjectID, of every
// group with CIsAllUnyoGroup), narrowed to the entries of a role's items with CRoleID.
class TZBCKScheduleView : public TZXBasic {
    ZX_CLASS(TZBCKScheduleView)
public:
    explicit TZBCKScheduleView(TObject* AOwner = nullptr);

    TZXBoolean* CIsAllUnyoGroup() const { return FCIsAllUnyoGroup; }
    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    TZXNumber* CRoleID() const { return FCRoleID; }
    TZXList* CKScheduleList() const { return FCKScheduleList; }
    TZBCKSchedule* CKSchedule(int AIndex) const;
    // When set, a save stamps the open key's project's schedule update time.
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }

    // Loads the schedules in project and position order, then their entries by hour
    // slot and position; a schedule whose items the role does not have stays, empty.
    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the schedules with
    // their entries read when the reads run (a load narrowed by a role is made now, by its
    // two reads of its own). False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Rewrites the whole scope, positions from 1. A view loaded for a role holds only
    // that role's entries and would drop the others: such a save is refused with a
    // message and writes nothing.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The message of a refused save of a role-filtered view.
    static QString NarrowedSaveMessage();

private:
    bool LoadSchedules();
    bool LoadEntries();
    // Empties the list for a load and notes whether a role narrows it; false when it
    // cannot be loaded.
    bool StartLoad();
    // The schedules with their entries in one read, put on a statement and read from its rows.
    void BuildSchedulesWithEntries(TZXSQL& ASql) const;
    void ReadSchedulesWithEntries(TZXSQL& ASql);

    TZXBoolean* FCIsAllUnyoGroup;
    TZXNumber* FCUnyoProjectID;
    TZXNumber* FCRoleID;
    TZXList* FCKScheduleList;
    TZXBoolean* FUpdateFlg;
    bool FLoadedForRole = false;
};

// The first entry of the schedule with that SEQ, or none.
TZBCKScheduleKiroku* FindScheduleKiroku(const TZBCKSchedule& ASchedule, int ASEQ);
// The schedule of the view with that group, project and ScheduleID, or none.
TZBCKSchedule* FindScheduleByKey(const TZBCKScheduleView& AView, int AUnyoGroupID, int AUnyoProjectID,
                                 int AScheduleID);

// One hour slot.
class TZBTimeInfo : public TZXData {
    ZX_CLASS(TZBTimeInfo)
public:
    explicit TZBTimeInfo(TObject* AOwner = nullptr);

    TZXNumber* TimeID() const { return FTimeID; }
    TZXTime* Time() const { return FTime; }

private:
    TZXNumber* FTimeID;
    TZXTime* FTime;
};

// The fixed 24 hour slots: TimeID n stands for (n − 1):00.
class TZBTimeInfoView : public TZXBasic {
    ZX_CLASS(TZBTimeInfoView)
public:
    explicit TZBTimeInfoView(TObject* AOwner = nullptr);

    TZXList* TimeInfoList() const { return FTimeInfoList; }
    TZBTimeInfo* TimeInfo(int AIndex) const;

    // Fills the slots without asking the database.
    bool LoadFromDB() override;

private:
    TZXList* FTimeInfoList;
};

// The slot with that TimeID, or none.
TZBTimeInfo* FindTimeInfo(const TZBTimeInfoView& AView, int ATimeID);
