#pragma once

// The organisation of an installation, kept in the GROUPWARE schema: operation groups,
// their projects, and inside a project its operation tasks (programs of the registry run
// in the project, with their environment versions) and operation reports, its room and
// meal facilities and its capacity details; and the controller that holds every group
// and answers lookups by ID.
//
// Objects load, save and delete themselves in the caller's transaction: a group saves
// its projects, a project everything under it, by deleting its rows and inserting them
// again with list order stored as a 1-based position. Stored booleans are "2" for true
// and "1" for false; only "2" reads as true. Group ID 9999999 and project ID 9999999
// are reserved and never counted by the numbering.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"

#include <QString>

#include <memory>

namespace db {
class Query;
} // namespace db

class TZXSQL;
class TZXReportEnv;
class TZXUnyoGroup;
class TZXUnyoGroupCtrl;
class TZXUnyoProject;
class TZXUnyoRoomSantei;

// Where the organisation's selects run: a statement builder and the query it uses.
// The host's source (ZXS on the host context's first shared query) serves the screens;
// a loading thread brings a builder and a query of its own connection and runs silently,
// so that nothing it does touches the user interface or the host's objects.
struct TZXUnyoSource {
    TZXSQL* Sql = nullptr;
    db::Query* Query = nullptr;
    bool Silent = false;

    static TZXUnyoSource Host();
};

// A task related to a task (the related one is named by its group, project and task).
class TZXRelatedGyomu : public TZXBasic {
    ZX_CLASS(TZXRelatedGyomu)
public:
    explicit TZXRelatedGyomu(TObject* AOwner = nullptr);

    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXNumber* UnyoGyomuID() const { return FUnyoGyomuID; }
    TZXNumber* V_UnyoTypeID() const { return FV_UnyoTypeID; }
    TZXNumber* V_ProgramID() const { return FV_ProgramID; }

private:
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FUnyoGyomuID;
    TZXNumber* FV_UnyoTypeID;
    TZXNumber* FV_ProgramID;
};

// A report related to a task.
class TZXRelatedUnyoReport : public TZXBasic {
    ZX_CLASS(TZXRelatedUnyoReport)
public:
    explicit TZXRelatedUnyoReport(TObject* AOwner = nullptr);

    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXNumber* UnyoReportID() const { return FUnyoReportID; }
    TZXBoolean* MainReport() const { return FMainReport; }
    TZXNumber* V_UnyoTypeID() const { return FV_UnyoTypeID; }
    TZXNumber* V_ReportID() const { return FV_ReportID; }

private:
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FUnyoReportID;
    TZXBoolean* FMainReport;
    TZXNumber* FV_UnyoTypeID;
    TZXNumber* FV_ReportID;
};

// An operation task: a program of the registry run in a project.
class TZXUnyoGyomu : public TZXBasic {
    ZX_CLASS(TZXUnyoGyomu)
public:
    explicit TZXUnyoGyomu(TObject* AOwner = nullptr);

    TZXAutoNumber* UnyoGyomuID() const { return FUnyoGyomuID; }
    TZXText* UnyoGyomuName() const { return FUnyoGyomuName; }
    TZXText* UnyoGyomuUID() const { return FUnyoGyomuUID; }
    TZXNumber* ProgramID() const { return FProgramID; }
    // Environment text for callers; not stored with the task.
    TZXText* EnvXMLData() const { return FEnvXMLData; }
    TZXList* RelatedGyomuList() const { return FRelatedGyomuList; }
    TZXList* RelatedUnyoReportList() const { return FRelatedUnyoReportList; }
    // The registry's business kinds of the task; filled, and given its item class, by
    // the callers.
    TZXList* V_GyomuKbnList() const { return FV_GyomuKbnList; }
    // Environment versions (TZXProgramEnv), newest first.
    TZXList* GyomuEnvVersionList() const { return FGyomuEnvVersionList; }
    TZXText* V_ProgramUID() const { return FV_ProgramUID; }
    TZXBoolean* WorkFlowSiyoKbn() const { return FWorkFlowSiyoKbn; }
    TZXBoolean* CanWorkFlow() const { return FCanWorkFlow; }
    TZXNumber* Juni() const { return FJuni; }

    // The group and project of the owning project; 0 without one.
    int UnyoGroupID() const;
    int UnyoProjectID() const;

    // Refuses, with "システムで使用中のため削除できません", a task of a project that an
    // event record names; a task outside a project may always be deleted.
    bool DeleteCheck() override;

private:
    TZXAutoNumber* FUnyoGyomuID;
    TZXText* FUnyoGyomuName;
    TZXText* FUnyoGyomuUID;
    TZXNumber* FProgramID;
    TZXText* FEnvXMLData;
    TZXList* FRelatedGyomuList;
    TZXList* FRelatedUnyoReportList;
    TZXList* FV_GyomuKbnList;
    TZXList* FGyomuEnvVersionList;
    TZXText* FV_ProgramUID;
    TZXBoolean* FWorkFlowSiyoKbn;
    TZXBoolean* FCanWorkFlow;
    TZXNumber* FJuni;
};

// An operation report: a report of the registry with margins and a display name, and
// its environment.
class TZXUnyoReport : public TZXBasic {
    ZX_CLASS(TZXUnyoReport)
public:
    explicit TZXUnyoReport(TObject* AOwner = nullptr);
    ~TZXUnyoReport() override;

    TZXAutoNumber* UnyoReportID() const { return FUnyoReportID; }
    TZXText* UnyoReportName() const { return FUnyoReportName; }
    TZXNumber* ReportID() const { return FReportID; }
    TZXText* EnvXMLData() const { return FEnvXMLData; }
    TZXNumber* TopMargin() const { return FTopMargin; }
    TZXNumber* LeftMargin() const { return FLeftMargin; }
    // Owned by the report but no registered member: clearing and copying leave it.
    TZXReportEnv* V_ReportEnv() const { return FV_ReportEnv.get(); }
    TZXNumber* V_ReportType() const { return FV_ReportType; }
    TZXText* DispUnyoReportName() const { return FDispUnyoReportName; }
    // Set by callers, not stored.
    TZXDate* V_EventDate() const { return FV_EventDate; }
    TZXNumber* V_EventID() const { return FV_EventID; }
    TZXRiyosyaID* V_RiyosyaID() const { return FV_RiyosyaID; }
    TZXNumber* V_RirekiNO() const { return FV_RirekiNO; }
    TZXKikanID* V_KikanID() const { return FV_KikanID; }
    TZXNumber* Juni() const { return FJuni; }

    // The group, project and operation type of the owning project; 0 without one.
    int UnyoGroupID() const;
    int UnyoProjectID() const;
    int UnyoTypeID() const;

private:
    TZXAutoNumber* FUnyoReportID;
    TZXText* FUnyoReportName;
    TZXNumber* FReportID;
    TZXText* FEnvXMLData;
    TZXNumber* FTopMargin;
    TZXNumber* FLeftMargin;
    std::unique_ptr<TZXReportEnv> FV_ReportEnv;
    TZXNumber* FV_ReportType;
    TZXText* FDispUnyoReportName;
    TZXDate* FV_EventDate;
    TZXNumber* FV_EventID;
    TZXRiyosyaID* FV_RiyosyaID;
    TZXNumber* FV_RirekiNO;
    TZXKikanID* FV_KikanID;
    TZXNumber* FJuni;
};

// --- Facilities of a project ------------------------------------------------------------

class TZXUnyoRoomGroup : public TZXBasic {
    ZX_CLASS(TZXUnyoRoomGroup)
public:
    explicit TZXUnyoRoomGroup(TObject* AOwner = nullptr);

    TZXAutoNumber* RoomGroupID() const { return FRoomGroupID; }
    TZXText* RoomGroupName() const { return FRoomGroupName; }
    TZXNumber* FloorNumber() const { return FFloorNumber; }

private:
    TZXAutoNumber* FRoomGroupID;
    TZXText* FRoomGroupName;
    TZXNumber* FFloorNumber;
};

class TZXUnyoRoom : public TZXBasic {
    ZX_CLASS(TZXUnyoRoom)
public:
    explicit TZXUnyoRoom(TObject* AOwner = nullptr);

    TZXAutoNumber* RoomID() const { return FRoomID; }
    TZXText* RoomName() const { return FRoomName; }
    TZXNumber* RoomGroupID() const { return FRoomGroupID; }
    TZXNumber* KyojyuKankyoKbn() const { return FKyojyuKankyoKbn; }
    // The room group's name and floor, and the floor followed by "階"; not published.
    TZXText* V_RoomGroupName() const { return FV_RoomGroupName; }
    TZXNumber* V_FloorNumber() const { return FV_FloorNumber; }
    TZXText* V_FloorName() const { return FV_FloorName; }
    TZXNumber* UnyoKbnID() const { return FUnyoKbnID; }
    TZXText* LinkKey() const { return FLinkKey; }

private:
    TZXAutoNumber* FRoomID;
    TZXText* FRoomName;
    TZXNumber* FRoomGroupID;
    TZXNumber* FKyojyuKankyoKbn;
    TZXText* FV_RoomGroupName;
    TZXNumber* FV_FloorNumber;
    TZXText* FV_FloorName;
    TZXNumber* FUnyoKbnID;
    TZXText* FLinkKey;
};

// A room the room calculation setting applies to.
class TZXUnyoTaisyoRoom : public TZXBasic {
    ZX_CLASS(TZXUnyoTaisyoRoom)
public:
    explicit TZXUnyoTaisyoRoom(TObject* AOwner = nullptr);

    TZXNumber* RoomID() const { return FRoomID; }

private:
    TZXNumber* FRoomID;
};

// Which calculation item of which office and social resource applies to which rooms,
// and whether it counts on room-transfer and empty-bed days.
class TZXUnyoRoomSantei : public TZXBasic {
    ZX_CLASS(TZXUnyoRoomSantei)
public:
    explicit TZXUnyoRoomSantei(TObject* AOwner = nullptr);

    TZXAutoNumber* RoomSanteiID() const { return FRoomSanteiID; }
    TZXNumber* JigyosyoID() const { return FJigyosyoID; }
    TZXNumber* SigenID() const { return FSigenID; }
    TZXNumber* SanteiID() const { return FSanteiID; }
    TZXBoolean* TensituSanteiUmu() const { return FTensituSanteiUmu; }
    TZXBoolean* KusyoSanteiUmu() const { return FKusyoSanteiUmu; }
    TZXList* TaisyoRoomList() const { return FTaisyoRoomList; }

private:
    TZXAutoNumber* FRoomSanteiID;
    TZXNumber* FJigyosyoID;
    TZXNumber* FSigenID;
    TZXNumber* FSanteiID;
    TZXBoolean* FTensituSanteiUmu;
    TZXBoolean* FKusyoSanteiUmu;
    TZXList* FTaisyoRoomList;
};

class TZXUnyoMealKbn : public TZXBasic {
    ZX_CLASS(TZXUnyoMealKbn)
public:
    explicit TZXUnyoMealKbn(TObject* AOwner = nullptr);

    TZXAutoNumber* MealKbnID() const { return FMealKbnID; }
    TZXText* MealKbnName() const { return FMealKbnName; }

    // Refuses, with "システムで使用中のため削除できません", a meal kind that a meal record
    // of the owning project uses; a kind outside a project may always be deleted.
    bool DeleteCheck() override;

private:
    TZXAutoNumber* FMealKbnID;
    TZXText* FMealKbnName;
};

class TZXUnyoMealSantei : public TZXBasic {
    ZX_CLASS(TZXUnyoMealSantei)
public:
    explicit TZXUnyoMealSantei(TObject* AOwner = nullptr);

    TZXAutoNumber* MealSanteiID() const { return FMealSanteiID; }
    TZXNumber* MealKbnID() const { return FMealKbnID; }
    TZXText* RelatedSessyokuKbn() const { return FRelatedSessyokuKbn; }
    TZXNumber* JigyosyoID() const { return FJigyosyoID; }
    TZXNumber* SigenID() const { return FSigenID; }
    TZXNumber* SanteiID() const { return FSanteiID; }

private:
    TZXAutoNumber* FMealSanteiID;
    TZXNumber* FMealKbnID;
    TZXText* FRelatedSessyokuKbn;
    TZXNumber* FJigyosyoID;
    TZXNumber* FSigenID;
    TZXNumber* FSanteiID;
};

// A capacity for a set of service agencies under a service name.
class TZXDetailCapacity : public TZXBasic {
    ZX_CLASS(TZXDetailCapacity)
public:
    explicit TZXDetailCapacity(TObject* AOwner = nullptr);

    TZXAutoNumber* SEQNO() const { return FSEQNO; }
    TZXNumber* Capacity() const { return FCapacity; }
    TStringList* KikanList() const { return FKikanList; }
    TZXText* UnyoServiceName() const { return FUnyoServiceName; }

private:
    TZXAutoNumber* FSEQNO;
    TZXNumber* FCapacity;
    TStringList* FKikanList;
    TZXText* FUnyoServiceName;
};

// True when no row of the meal table (alias "a", joined to the event records) of the
// group and project uses the meal kind. A select that fails counts as a use.
bool IsMealKbnFree(const QString& ATableName, int AUnyoGroupID, int AUnyoProjectID, int AMealKbnID);

// --- Projects and groups ------------------------------------------------------------------

// An operation project: one line of business of a group.
class TZXUnyoProject : public TZXBasic {
    ZX_CLASS(TZXUnyoProject)
public:
    explicit TZXUnyoProject(TObject* AOwner = nullptr);

    TZXAutoNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXText* UnyoProjectName() const { return FUnyoProjectName; }
    TZXText* UnyoProjectRyakuName() const { return FUnyoProjectRyakuName; }
    TZXNumber* UnyoTypeID() const { return FUnyoTypeID; }
    TZXNumber* Capacity() const { return FCapacity; }
    // The IDs of the service agencies the project serves.
    TStringList* KikanList() const { return FKikanList; }
    TZXList* RoomGroupList() const { return FRoomGroupList; }
    TZXList* RoomList() const { return FRoomList; }
    TZXList* UnyoGyomuList() const { return FUnyoGyomuList; }
    TZXList* UnyoReportList() const { return FUnyoReportList; }
    TZXList* MealKbnList() const { return FMealKbnList; }
    TZXList* MealSanteiList() const { return FMealSanteiList; }
    TZXList* DetailCapacityList() const { return FDetailCapacityList; }
    // One TZXCodeName per floor of the room groups (code "2", name "2階"); derived on
    // loading, never saved.
    TZXList* V_FloorList() const { return FV_FloorList; }
    TZXBoolean* IsSetNightShiftTime() const { return FIsSetNightShiftTime; }
    TZXTimeRange* NightShiftTimeRange() const { return FNightShiftTimeRange; }
    TZXList* RoomSanteiList() const { return FRoomSanteiList; }
    // Key: save and delete the task and report environments with the project.
    TZXBoolean* SaveEnvData() const { return FSaveEnvData; }
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXAutoNumber* Juni() const { return FJuni; }
    // Stamp KosinDateTime with the server time when saving.
    TZXBoolean* SetKosinDateTime() const { return FSetKosinDateTime; }
    TZXDateTime* KosinDateTime() const { return FKosinDateTime; }
    TZXDateTime* KosinDateTime_KirokuKomoku() const { return FKosinDateTime_KirokuKomoku; }
    TZXDateTime* KosinDateTime_KirokuPTN() const { return FKosinDateTime_KirokuPTN; }
    TZXDateTime* KosinDateTime_KirokuSCH() const { return FKosinDateTime_KirokuSCH; }
    TZXDateTime* KosinDateTime_AutoTenso() const { return FKosinDateTime_AutoTenso; }
    TZXDateTime* KosinDateTime_TensoJyoken() const { return FKosinDateTime_TensoJyoken; }
    TZXNumber* CareKirokuKirokusyaKbn() const { return FCareKirokuKirokusyaKbn; }
    // Key: a save writes only tasks and reports (and their relations), a delete does
    // nothing.
    TZXBoolean* GyomuReportOnly() const { return FGyomuReportOnly; }
    TZXNumber* SeikyuGroupNo() const { return FSeikyuGroupNo; }

    TZXUnyoGyomu* FindUnyoGyomu(int AUnyoGyomuID) const;
    TZXUnyoReport* FindUnyoReport(int AUnyoReportID) const;
    TZXUnyoRoomGroup* FindRoomGroup(int ARoomGroupID) const;
    TZXUnyoRoom* FindRoom(int ARoomID) const;
    TZXDetailCapacity* FindDetailCapacity(int ASEQNO) const;
    TZXUnyoRoomSantei* FindRoomSantei(int ARoomSanteiID) const;

    // Refuses a delete by anyone but the system administrator ("システム管理者以外は
    // 削除できません") and of a project that event or care records use.
    bool DeleteCheck() override;
    // The project (by UnyoGroupID and UnyoProjectID) with everything under it.
    bool LoadFromDB() override;
    // Project row, tasks with relations (and environment versions when SaveEnvData),
    // reports (and their environments), facilities. The first failing statement ends
    // the save with false.
    bool SaveToDB() override;
    // Every row of the project; the task and report environments only on a real delete
    // or with SaveEnvData.
    bool DeleteDB() override;
    // Writes the five change stamps of the project row.
    bool SaveUpdateDateTimes();

    // Loading with a given source (the loading thread's).
    bool LoadFrom(const TZXUnyoSource& ASource);

private:
    int NextUnyoProjectID() const;
    // The facility rows, one insert per item with its 1-based position.
    bool SaveFacilities();

    TZXAutoNumber* FUnyoProjectID;
    TZXText* FUnyoProjectName;
    TZXText* FUnyoProjectRyakuName;
    TZXNumber* FUnyoTypeID;
    TZXNumber* FCapacity;
    TStringList* FKikanList;
    TZXList* FRoomGroupList;
    TZXList* FRoomList;
    TZXList* FUnyoGyomuList;
    TZXList* FUnyoReportList;
    TZXList* FMealKbnList;
    TZXList* FMealSanteiList;
    TZXList* FDetailCapacityList;
    TZXList* FV_FloorList;
    TZXBoolean* FIsSetNightShiftTime;
    TZXTimeRange* FNightShiftTimeRange;
    TZXList* FRoomSanteiList;
    TZXBoolean* FSaveEnvData;
    TZXNumber* FUnyoGroupID;
    TZXAutoNumber* FJuni;
    TZXBoolean* FSetKosinDateTime;
    TZXDateTime* FKosinDateTime;
    TZXDateTime* FKosinDateTime_KirokuKomoku;
    TZXDateTime* FKosinDateTime_KirokuPTN;
    TZXDateTime* FKosinDateTime_KirokuSCH;
    TZXDateTime* FKosinDateTime_AutoTenso;
    TZXDateTime* FKosinDateTime_TensoJyoken;
    TZXNumber* FCareKirokuKirokusyaKbn;
    TZXBoolean* FGyomuReportOnly;
    TZXNumber* FSeikyuGroupNo;
};

// An operation group: the top organisational unit of the installation.
class TZXUnyoGroup : public TZXBasic {
    ZX_CLASS(TZXUnyoGroup)
public:
    explicit TZXUnyoGroup(TObject* AOwner = nullptr);

    TZXAutoNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXText* UnyoGroupName() const { return FUnyoGroupName; }
    TZXText* UnyoGroupRyakuName() const { return FUnyoGroupRyakuName; }
    TZXList* UnyoProjectList() const { return FUnyoProjectList; }
    TZXAutoNumber* Order() const { return FOrder; }

    TZXUnyoProject* FindUnyoProject(int AUnyoProjectID) const;
    // The group's project serving the agency: the first of a type other than 10 and 20,
    // else the last of type 20; type-10 projects never answer.
    TZXUnyoProject* FindProjectByKikan(int AKikanID) const;

    // As the project's check, for the group.
    bool DeleteCheck() override;
    // The group's content, as the controller's full load reads it, for this group.
    bool LoadFromDB() override;
    // Group row, then each project in list order under the group's ID.
    bool SaveToDB() override;
    // The group's rows of every organisation and facility table; environments stay.
    bool DeleteDB() override;

private:
    int NextUnyoGroupID() const;

    TZXAutoNumber* FUnyoGroupID;
    TZXText* FUnyoGroupName;
    TZXText* FUnyoGroupRyakuName;
    TZXList* FUnyoProjectList;
    TZXAutoNumber* FOrder;
};

// Loads the content of one group (AGroup given) or of every group of a controller
// (AUnyoGroupCtrl given): each table is read once, ordered so that every list fills in
// its stored order, and each row is hung on its group, project and task; rows without
// one are skipped.
bool LoadUnyoGroupDetail(TZXUnyoGroupCtrl* AUnyoGroupCtrl, TZXUnyoGroup* AGroup);
bool LoadUnyoGroupDetail(TZXUnyoGroupCtrl* AUnyoGroupCtrl, TZXUnyoGroup* AGroup, const TZXUnyoSource& ASource);

// Every operation group of the installation, with their content on request, and the
// lookups by ID.
class TZXUnyoGroupCtrl : public TZXBasic {
    ZX_CLASS(TZXUnyoGroupCtrl)
public:
    explicit TZXUnyoGroupCtrl(TObject* AOwner = nullptr);

    // Key: load the content of every group after the list.
    TZXBoolean* LoadAllDetail() const { return FLoadAllDetail; }
    // Key: when not null, only groups with a project of this operation type are listed.
    TZXNumber* CUnyoTypeID() const { return FCUnyoTypeID; }
    // Key: decimal IDs of the groups whose content is loaded one by one.
    TStringList* DetailGroupIDs() const { return FDetailGroupIDs; }
    TZXList* UnyoGroupList() const { return FUnyoGroupList; }

    bool LoadFromDB() override;
    // The load with a given source. With a silent source a failing select ends the load
    // with false and leaves its message in AErrorMsg.
    bool LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg = nullptr);

    TZXUnyoGroup* FindUnyoGroup(int AUnyoGroupID) const;
    TZXUnyoProject* FindUnyoProject(int AUnyoGroupID, int AUnyoProjectID) const;
    TZXUnyoGyomu* FindUnyoGyomu(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;
    TZXUnyoReport* FindUnyoReport(int AUnyoGroupID, int AUnyoProjectID, int AUnyoReportID) const;
    // The report the task names as its main related report, or none.
    TZXUnyoReport* FindMainUnyoReport(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;
    TZXUnyoRoomGroup* FindRoomGroup(int AUnyoGroupID, int AUnyoProjectID, int ARoomGroupID) const;
    // The group and project serving a service agency; false, outputs untouched, when no
    // project serves it.
    bool GetUnyoIDByKikan(int AKikanID, int& AUnyoGroupID, int& AUnyoProjectID) const;
    // Group short name, then project short name and task name as far as found, joined
    // by the separator; empty when the group is not found.
    QString GetUnyoPathName(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, const QString& ASeparator) const;
    QString GetUnyoGyomuIDByProgram(int AUnyoGroupID, int AUnyoProjectID, int AProgramID) const;
    QString GetUnyoGyomuIDByProgramUID(int AUnyoGroupID, int AUnyoProjectID, const QString& AProgramUID) const;
    // The ID, as decimal text, of the project's first task whose own key
    // (UnyoGyomuUID) is AUnyoGyomuUID; empty when the project or such a task is missing.
    QString GetUnyoGyomuIDByUID(int AUnyoGroupID, int AUnyoProjectID, const QString& AUnyoGyomuUID) const;
    // The newest environment version of the task as decimal text; empty when none.
    QString GetLatestEnvVersion(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;
    // The first project of type 10, in group and project order.
    bool FindType10Project(int& AUnyoGroupID, int& AUnyoProjectID) const;

private:
    TZXBoolean* FLoadAllDetail;
    TZXNumber* FCUnyoTypeID;
    TStringList* FDetailGroupIDs;
    TZXList* FUnyoGroupList;
};
