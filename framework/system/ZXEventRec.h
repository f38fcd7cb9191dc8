#pragma once

// The event record: every care record of the product is one row of
// GROUPWARE.REイベント記録, keyed by operation group, event date and event ID (a number
// from 1 per group and day), saying which operation task wrote it, about which
// recipient or room group, for which target date, date-time, month or period. A derived
// record adds published properties, stored as one XML document per event in
// GROUPWARE.REイベント記録XML. Events of one task and subject form a chain in time (each
// knows whether a later one exists) and may form a tree (a child names its parent's
// key). An event may carry an electronic circulation, loaded, saved and deleted with it.
//
// The event record opens no transaction: the caller's save transaction makes a failed
// save leave the old rows in place.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/system/ZXWorkFlowCtrlA.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TZXBoundValues;
class TZXSecurityCtrl;
class TZXSQL;
class TZXSystemCtrl;
class TZXUnyoGroupCtrl;
class TZXUnyoTypeCtrl;

// Subject kinds.
enum TZXSubjectKind : int {
    skRecipient = 1,
    skRoomGroup = 2,
};

// Time-span kinds: the title is built for the period kind 4, the lookups and chain
// conditions compare the period for kind 5.
enum TZXTimeSpanKind : int {
    tsDate = 1,
    tsDateTime = 2,
    tsMonth = 3,
    tsPeriodTitle = 4,
    tsPeriod = 5,
};

// What saving and deleting an event needs of the running program: the current user,
// the operation task the program serves, its rights check, the access log and the
// numbering. Without it (no host), saves and deletes run without rights check, log and
// writer stamp, and a new event is not numbered: the caller sets its ID.
class TZXEventRecHost {
public:
    virtual ~TZXEventRecHost() = default;

    virtual int UserID() const = 0;
    virtual int UnyoGroupID() const = 0;
    virtual int UnyoProjectID() const = 0;
    virtual int UnyoGyomuID() const = 0;
    // Whether the current user may do the operation kind (6 add, 7 change, 8 delete)
    // on the program's task; a refusal has told the user.
    virtual bool CheckAccessRight(int AOperationKind) = 0;
    // The access log, the current log row's user and workstation set; none: no log.
    virtual TZXSecurityCtrl* SecurityCtrl() = 0;
    virtual TZXSystemCtrl* SystemCtrl() = 0;
    // The registry (business-kind names) and the operation groups (room-group names,
    // environment versions); none when not loaded.
    virtual TZXUnyoTypeCtrl* UnyoTypeCtrl() = 0;
    virtual TZXUnyoGroupCtrl* UnyoGroupCtrl() = 0;
};

// Face-sheet record kinds ask an event whether it belongs to them.
class TZVKirokuKbnBetuKiroku;

class TZXEventRec : public TZXBasic {
    ZX_CLASS(TZXEventRec)
public:
    // Today as event date, registration status 3.
    explicit TZXEventRec(TObject* AOwner = nullptr);
    ~TZXEventRec() override;

    // The program the record is saved for; none (the default): no host.
    void SetHost(TZXEventRecHost* AHost) { FHost = AHost; }
    TZXEventRecHost* Host() const { return FHost; }

    TZXNumber* GyomuKbnID() const { return FGyomuKbnID; }
    TZXNumber* RoomGroupID() const { return FRoomGroupID; }
    TZXText* RoomGroupName() const { return FRoomGroupName; }
    TZXNumber* TourokuJyokyo() const { return FTourokuJyokyo; }
    TZXBoolean* JikaiUmu() const { return FJikaiUmu; }
    TZXBoolean* XMLUmu() const { return FXMLUmu; }
    TZXXMLText* XMLData() const { return FXMLData; }
    TZXBoolean* Exists() const { return FExists; }
    TZXEventRec* PrevEventRec() const { return FPrevEventRec.get(); }
    TZXBasic* LoadedByKey() const { return FLoadedByKey.get(); }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }
    TZXWorkFlow* WorkFlow() const { return FWorkFlow; }
    TZXDate* ParentEventDate() const { return FParentEventDate; }
    TZXNumber* ParentEventID() const { return FParentEventID; }
    // TZXEventRec children, newest first.
    TZXList* ChildList() const { return FChildList; }
    TZXNumber* ChildProjectFilter() const { return FChildProjectFilter; }
    TZXNumber* ChildTaskFilter() const { return FChildTaskFilter; }
    TZXBoolean* SameParent() const { return FSameParent; }
    TZXText* UnyoGroupRyakuName() const { return FUnyoGroupRyakuName; }
    TZXText* UnyoProjectRyakuName() const { return FUnyoProjectRyakuName; }
    TZXText* UnyoGyomuName() const { return FUnyoGyomuName; }
    TZXText* GyomuKbnName() const { return FGyomuKbnName; }
    TZXText* LinkKey() const { return FLinkKey; }
    // "1": an earlier event of the same target date counts as previous.
    TZXText* SameDay() const { return FSameDay; }

    TZXDate* GetEventDate() const;
    TZXAutoNumber* GetEventID() const;

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Finds the latest earlier event of the chain (with ABusinessKinds, a comma list of
    // business-kind IDs, of those kinds only) and loads it as an object of the class
    // into PrevEventRec. False when there is none.
    bool LoadPrevEventRec(TZXDataClass AEventClass, const QString& ABusinessKinds);
    // Creates an object of the class on this event's key and loads it.
    bool CreateLoadByKey(TZXDataClass AClass);
    // Sets the next-event flag of every earlier event of the chain.
    bool UpdateJikaiUmu(bool AFlag);
    // Business-kind name, recipient or room-group name and target text joined by the
    // separator, empty parts left out.
    QString GetEventTitle(const QString& ASeparator) const;
    QString GetTargetText() const;
    // Whether the event belongs to the face sheet's record kind; the base accepts.
    virtual bool AcceptKirokuKbn(TZVKirokuKbnBetuKiroku* AKirokuKbn);

    // The columns the event view and the care-plan views share into the event (no link
    // key, document, circulation or children).
    void ReadViewRow(TZXSQL& ASql);

protected:
    // Given by the constructor of an event record that a screen loads and saves back:
    // its saves and deletes hold against other workstations by the event's row and its
    // document as stored (see TZXRecordGuard). A record found by its target at the load
    // notes the version of the event found. A record that writes further tables of its
    // own names their rows too.
    void GuardByEvent(std::vector<TZXGuardedRows> AOwnRows = {});

private:
    // Adds the subject, target and key conditions of the chain: the events before this
    // one of its task and subject.
    void AddChainConditions(TZXSQL& ASql, TZXBoundValues& AValues, bool AWithTarget, bool AWithKey) const;
    void AddSubjectCondition(TZXSQL& ASql) const;
    bool LookupByTarget();
    bool InsertRows();

    TZXEventRecHost* FHost = nullptr;
    bool FSaving = false;
    bool FPrevInstance = false;
    TZXNumber* FGyomuKbnID;
    TZXNumber* FRoomGroupID;
    TZXText* FRoomGroupName;
    TZXNumber* FTourokuJyokyo;
    TZXBoolean* FJikaiUmu;
    TZXBoolean* FXMLUmu;
    TZXXMLText* FXMLData;
    TZXBoolean* FExists;
    std::unique_ptr<TZXEventRec> FPrevEventRec;
    std::unique_ptr<TZXBasic> FLoadedByKey;
    TZXUpdateInfoEx* FUpdateInfoEx;
    TZXWorkFlow* FWorkFlow;
    TZXDate* FParentEventDate;
    TZXNumber* FParentEventID;
    TZXList* FChildList;
    TZXNumber* FChildProjectFilter;
    TZXNumber* FChildTaskFilter;
    TZXBoolean* FSameParent;
    TZXText* FUnyoGroupRyakuName;
    TZXText* FUnyoProjectRyakuName;
    TZXText* FUnyoGyomuName;
    TZXText* FGyomuKbnName;
    TZXText* FLinkKey;
    TZXText* FSameDay;
};
