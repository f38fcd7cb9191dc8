#pragma once

// The operation-type registry, kept in the GROUPWARE schema in six tables keyed by
// 運用種別ID: per operation type (the kind of care business an installation runs) the
// programs the menus can start, the reports that can be printed, the usage kinds, the
// business kinds of each program and the social-resource kinds of the type.
//
// The controller loads the list of types and, on request, every type's details in one
// pass per table; the lookups search the loaded lists in order. Stored booleans are "2"
// for true and "1" for false; only "2" reads as true. Operation type 9999999 is
// reserved for programs installed from outside the package and is never counted by the
// numbering of new types.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QString>

class TZXUnyoTypeCtrl;

// A usage kind of an operation type.
class TZXRiyoKbn : public TZXBasic {
    ZX_CLASS(TZXRiyoKbn)
public:
    explicit TZXRiyoKbn(TObject* AOwner = nullptr);

    TZXAutoNumber* RiyoKbnID() const { return FRiyoKbnID; }
    TZXText* RiyoKbnName() const { return FRiyoKbnName; }
    TZXText* RiyoKbnRyakuName() const { return FRiyoKbnRyakuName; }

private:
    TZXAutoNumber* FRiyoKbnID;
    TZXText* FRiyoKbnName;
    TZXText* FRiyoKbnRyakuName;
};

// A business kind of a program.
class TZXGyomuKbn : public TZXBasic {
    ZX_CLASS(TZXGyomuKbn)
public:
    explicit TZXGyomuKbn(TObject* AOwner = nullptr);

    TZXAutoNumber* GyomuKbnID() const { return FGyomuKbnID; }
    TZXText* GyomuKbnName() const { return FGyomuKbnName; }

private:
    TZXAutoNumber* FGyomuKbnID;
    TZXText* FGyomuKbnName;
};

// The module that shows a screen: its folder and file, the form index its
// GetFormClass is asked for and the parameter number passed to the form.
struct TZXModuleRef {
    TZXText* FoulderName = nullptr;
    TZXText* FileName = nullptr;
    TZXNumber* FormID = nullptr;
    TZXNumber* ParamNO = nullptr;
};

// The modules of a registry entry's screens: its own screen, its environment screen and
// its per-user environment screen. The entry inserts their members where its rows keep
// them.
class TZXScreenModules {
public:
    TZXText* ModuleFoulderName() const { return FModule.FoulderName; }
    TZXText* ModuleFileName() const { return FModule.FileName; }
    TZXNumber* FormID() const { return FModule.FormID; }
    TZXNumber* ParamNO() const { return FModule.ParamNO; }
    TZXText* EnvModuleFoulderName() const { return FEnvModule.FoulderName; }
    TZXText* EnvModuleFileName() const { return FEnvModule.FileName; }
    TZXNumber* EnvFormID() const { return FEnvModule.FormID; }
    TZXNumber* EnvParamNO() const { return FEnvModule.ParamNO; }
    TZXText* UEnvModuleFoulderName() const { return FUEnvModule.FoulderName; }
    TZXText* UEnvModuleFileName() const { return FUEnvModule.FileName; }
    TZXNumber* UEnvFormID() const { return FUEnvModule.FormID; }
    TZXNumber* UEnvParamNO() const { return FUEnvModule.ParamNO; }

    const TZXModuleRef& Module() const { return FModule; }
    const TZXModuleRef& EnvModule() const { return FEnvModule; }
    const TZXModuleRef& UEnvModule() const { return FUEnvModule; }

protected:
    // Inserts the members of the three modules into the entry, in that order.
    void InsertScreenModules(TZXData& AOwner);

    TZXModuleRef FModule;
    TZXModuleRef FEnvModule;
    TZXModuleRef FUEnvModule;
};

// A report of the registry.
class TZXReport : public TZXBasic, public TZXScreenModules {
    ZX_CLASS(TZXReport)
public:
    explicit TZXReport(TObject* AOwner = nullptr);

    TZXAutoNumber* ReportID() const { return FReportID; }
    TZXText* ReportName() const { return FReportName; }
    TZXNumber* ReportType() const { return FReportType; }
    TZXSubjectID* SubjectID() const { return FSubjectID; }
    TZXTimeSpanID* TimeSpanID() const { return FTimeSpanID; }
    TZXNumber* ProgramType() const { return FProgramType; }
    TZXText* ReportUID() const { return FReportUID; }

private:
    TZXAutoNumber* FReportID;
    TZXText* FReportName;
    TZXNumber* FReportType;
    TZXSubjectID* FSubjectID;
    TZXTimeSpanID* FTimeSpanID;
    TZXNumber* FProgramType;
    TZXText* FReportUID;
};

// A program of the registry: where its screen, its environment screen and its per-user
// environment screen live, which commands its container shows, its business kinds and,
// for a program installed from outside the package, its origin and support contact.
class TZXProgram : public TZXBasic, public TZXScreenModules {
    ZX_CLASS(TZXProgram)
public:
    explicit TZXProgram(TObject* AOwner = nullptr);

    TZXAutoNumber* ProgramID() const { return FProgramID; }
    TZXText* ProgramName() const { return FProgramName; }
    TZXNumber* ProgramType() const { return FProgramType; }
    TZXSubjectID* SubjectID() const { return FSubjectID; }
    TZXTimeSpanID* TimeSpanID() const { return FTimeSpanID; }
    TZXList* GyomuKbnList() const { return FGyomuKbnList; }
    TZXBoolean* CSave() const { return FCSave; }
    TZXBoolean* CCancel() const { return FCCancel; }
    TZXBoolean* CPrint() const { return FCPrint; }
    TZXBoolean* CPreview() const { return FCPreview; }
    TZXBoolean* CEnvSet() const { return FCEnvSet; }
    TZXBoolean* UnDispGyomuMenu() const { return FUnDispGyomuMenu; }
    TZXBoolean* UnDispProfile() const { return FUnDispProfile; }
    TZXBoolean* IsTransferReceive() const { return FIsTransferReceive; }
    TZXText* ProgramUID() const { return FProgramUID; }
    TZXText* OldEventRecViewSubSQL() const { return FOldEventRecViewSubSQL; }
    TZXBoolean* UseKikanID() const { return FUseKikanID; }
    TZXText* FutaiViewSubSQL() const { return FFutaiViewSubSQL; }
    // Key: the operation type the program belongs to.
    TZXUnyoTypeID* CUnyoTypeID() const { return FCUnyoTypeID; }
    TZXGUID* ProgramGUID() const { return FProgramGUID; }
    TZXNumber* UpdateNO() const { return FUpdateNO; }
    TZXText* DevelopmentAgency() const { return FDevelopmentAgency; }
    TZXText* Developer() const { return FDeveloper; }
    TZXText* SupportContact() const { return FSupportContact; }
    TZXTel* SupportTel() const { return FSupportTel; }
    TZXText* MenuItemName() const { return FMenuItemName; }
    TZXText* Note() const { return FNote; }
    TZXDate* ReleaseDate() const { return FReleaseDate; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }
    TZXBoolean* CanWorkFlow() const { return FCanWorkFlow; }
    TStringList* ProgramTypeSyubetuList() const { return FProgramTypeSyubetuList; }
    TZXText* ModuleFoulderName2() const { return FModule2.FoulderName; }
    TZXText* ModuleFileName2() const { return FModule2.FileName; }
    TZXNumber* FormID2() const { return FModule2.FormID; }
    TZXNumber* ParamNO2() const { return FModule2.ParamNO; }
    TZXText* FunctionName() const { return FFunctionName; }
    TZXText* FunctionName2() const { return FFunctionName2; }
    TZXNumber* ProgramType2() const { return FProgramType2; }
    TZXBoolean* RiyosyaSelKeep() const { return FRiyosyaSelKeep; }

    // The business kind of that ID, or none.
    TZXGyomuKbn* FindGyomuKbn(int AGyomuKbnID) const;

    // --- a program delivered from outside the package (ZXProgramStore.cpp) ---
    // TZXProgramFile entries: the module files, stored with the program.
    TZXList* FileList() const { return FFileList; }
    // The program's environment XML.
    TZXText* XMLData() const { return FXMLData; }
    // When set, a load reads the rows without the files' data and the XML.
    bool HeaderOnly = false;
    // The type the program belongs to: its own key, or the owning type's.
    int OwnTypeID() const;

    // By the GUID when it is set, else by type and program ID: the registry row, its
    // files and (unless HeaderOnly) their data and the XML. True without a key.
    bool LoadFromDB() override;
    // Rewrites the program whole (registry row in the package-external folder, files,
    // XML and its operation task). Refused, with a message, when the database holds
    // the same program (GUID) with a higher update number. True without a type.
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Asks before deleting a program that users' menus hold.
    bool DeleteCheck() override;
    // The program's information block of the installation messages.
    QString GetProgramInfoText() const;

private:
    TZXAutoNumber* FProgramID;
    TZXText* FProgramName;
    TZXNumber* FProgramType;
    TZXSubjectID* FSubjectID;
    TZXTimeSpanID* FTimeSpanID;
    TZXList* FGyomuKbnList;
    TZXBoolean* FCSave;
    TZXBoolean* FCCancel;
    TZXBoolean* FCPrint;
    TZXBoolean* FCPreview;
    TZXBoolean* FCEnvSet;
    TZXBoolean* FUnDispGyomuMenu;
    TZXBoolean* FUnDispProfile;
    TZXBoolean* FIsTransferReceive;
    TZXText* FProgramUID;
    TZXText* FOldEventRecViewSubSQL;
    TZXBoolean* FUseKikanID;
    TZXText* FFutaiViewSubSQL;
    TZXUnyoTypeID* FCUnyoTypeID;
    TZXGUID* FProgramGUID;
    TZXNumber* FUpdateNO;
    TZXText* FDevelopmentAgency;
    TZXText* FDeveloper;
    TZXText* FSupportContact;
    TZXTel* FSupportTel;
    TZXText* FMenuItemName;
    TZXText* FNote;
    TZXDate* FReleaseDate;
    TZXUpdateInfoEx* FUpdateInfoEx;
    TZXBoolean* FCanWorkFlow;
    TStringList* FProgramTypeSyubetuList;
    TZXModuleRef FModule2;
    TZXText* FFunctionName;
    TZXText* FFunctionName2;
    TZXNumber* FProgramType2;
    TZXBoolean* FRiyosyaSelKeep;
    TZXList* FFileList;
    TZXText* FXMLData;
};

namespace zx::unyo {
// Reads the registry columns of the current row into the program.
void ReadProgramRow(TZXSQL& ARow, TZXProgram& AProgram);
} // namespace zx::unyo

// One operation type with its social resources, usage kinds, programs and reports.
class TZXUnyoType : public TZXBasic {
    ZX_CLASS(TZXUnyoType)
public:
    explicit TZXUnyoType(TObject* AOwner = nullptr);

    TZXAutoNumber* UnyoTypeID() const { return FUnyoTypeID; }
    TZXText* UnyoTypeName() const { return FUnyoTypeName; }
    TZXBoolean* IsRoomManagement() const { return FIsRoomManagement; }
    TZXBoolean* IsMealKbnUmu() const { return FIsMealKbnUmu; }
    // Social-resource IDs as decimal text.
    TStringList* SigenList() const { return FSigenList; }
    TZXList* RiyoKbnList() const { return FRiyoKbnList; }
    TZXList* ProgramList() const { return FProgramList; }
    TZXList* ReportList() const { return FReportList; }
    TZXNumber* Order() const { return FOrder; }

    TZXProgram* FindProgram(int AProgramID) const;
    TZXReport* FindReport(int AReportID) const;
    TZXRiyoKbn* FindRiyoKbn(int ARiyoKbnID) const;

    // The type's details (by UnyoTypeID) on the host's connection.
    bool LoadFromDB() override;
    // The same with a given source; with a silent source a failing select ends the load
    // with false and leaves its message in AErrorMsg.
    bool LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg = nullptr);
    // Rewrites the type whole on the host's connection, inside the caller's transaction:
    // numbered first when it has no ID yet, its rows of the six tables deleted, then
    // inserted again with 順番 1..n in list order (business kinds counted per program).
    // The programs' rows leave out the columns of a program delivered from outside the
    // package. False at the first failing statement, or when no ID could be given.
    bool SaveToDB() override;
    // Deletes the type's rows of the six tables; false when a delete failed.
    bool DeleteDB() override;

    // The ID a new type takes: one more than the largest stored type other than the
    // reserved one, 1 when there is none; -1 when the database cannot be read.
    static int NextUnyoTypeID();

private:
    TZXAutoNumber* FUnyoTypeID;
    TZXText* FUnyoTypeName;
    TZXBoolean* FIsRoomManagement;
    TZXBoolean* FIsMealKbnUmu;
    TStringList* FSigenList;
    TZXList* FRiyoKbnList;
    TZXList* FProgramList;
    TZXList* FReportList;
    TZXNumber* FOrder;
};

// Loads the six registry tables for one type (AUnyoType given: every row goes to it) or
// for every type of the controller (AUnyoTypeCtrl given: each row goes to the type it
// names, rows of unknown types are skipped). False when a select failed.
bool LoadDetails(TZXUnyoTypeCtrl* AUnyoTypeCtrl, TZXUnyoType* AUnyoType, const TZXUnyoSource& ASource);

// Every operation type of the installation, with their details on request, and the
// lookups by ID.
class TZXUnyoTypeCtrl : public TZXBasic {
    ZX_CLASS(TZXUnyoTypeCtrl)
public:
    explicit TZXUnyoTypeCtrl(TObject* AOwner = nullptr);

    // Key: load every type's details after the list, one pass per table.
    TZXBoolean* LoadAllDetail() const { return FLoadAllDetail; }
    // Key: decimal IDs of the types whose details are loaded one type at a time.
    TStringList* DetailUnyoTypeIDs() const { return FDetailUnyoTypeIDs; }
    TZXList* UnyoTypeList() const { return FUnyoTypeList; }

    // The registry on the host's connection (its class query).
    bool LoadFromDB() override;
    // The load with a given source; with a silent source a failing select ends the
    // load with false and leaves its message in AErrorMsg.
    bool LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg = nullptr);

    // Each returns the first entry with that ID, or none; none as well when the type
    // (or the program) is not loaded.
    TZXUnyoType* FindUnyoType(int AUnyoTypeID) const;
    TZXProgram* FindProgram(int AUnyoTypeID, int AProgramID) const;
    TZXReport* FindReport(int AUnyoTypeID, int AReportID) const;
    TZXRiyoKbn* FindRiyoKbn(int AUnyoTypeID, int ARiyoKbnID) const;
    TZXGyomuKbn* FindGyomuKbn(int AUnyoTypeID, int AProgramID, int AGyomuKbnID) const;

private:
    TZXBoolean* FLoadAllDetail;
    TStringList* FDetailUnyoTypeIDs;
    TZXList* FUnyoTypeList;
};
