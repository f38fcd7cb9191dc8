#pragma once

// Exclusive control between the workstations that share one database, and access
// control of the current user:
//
// - TZXSystemCtrl: the installation's server information, the advisory lock that warns
//   a user when another live session has the same recipient open in the same operation
//   task, the numbering per operation group, kind and day, and the closing of records
//   by the inter-business lock rules;
// - TZXSecurityCtrl with TZXAccessGroup and TZXAccessRole: the rights of an access
//   group on the operation hierarchy and the access log, which is written on a database
//   connection of its own so that a log row stays whatever becomes of the transaction
//   of the screen that caused it.
//
// Stored flags are "2" for yes and "1" for no; only "2" reads as yes.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUpdateInfo.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <memory>
#include <vector>

namespace db {
class Database;
class Query;
} // namespace db

// Where the statements of a control object run. Left empty, the host's connection and
// its first shared query (gFuncParam) are used at the time of each call.
struct TZXSystemConnection {
    db::Database* Database = nullptr;
    db::Query* Query = nullptr;

    // The given pair, or the host's when none was given; both none without a host.
    TZXSystemConnection Resolved() const;
};

// The rows that keep the numbers of one numbering: their table, and its columns of the
// operation group, the day and the number.
struct TZXNumberedRows {
    QString Table;
    QString GroupColumn;
    QString DateColumn;
    QString NumberColumn;
};

// Who this program is, as the session view shows it: the client process and the
// machine ("DOMAIN\COMPUTER").
struct TZXWorkstation {
    qint64 ProcessID = 0;
    QString Machine;

    static TZXWorkstation OfThisProcess();
};

// The single row of GROUPWARE.SCサーバー情報.
class TZXServerInfo : public TZXBasic {
    ZX_CLASS(TZXServerInfo)
public:
    explicit TZXServerInfo(TObject* AOwner = nullptr);

    TZXText* JiServerGUID() const { return FJiServerGUID; }
    TZXText* JiServerName() const { return FJiServerName; }
    TZXText* EndUserName() const { return FEndUserName; }
    TZXText* Password() const { return FPassword; }
    TZXNumber* MSServerSitei() const { return FMSServerSitei; }
    TZXText* MSServerName() const { return FMSServerName; }
    TZXText* MSAliasName() const { return FMSAliasName; }
    TZXText* MSShareAddress() const { return FMSShareAddress; }
    TZXNumber* MSSharePort() const { return FMSSharePort; }
    TZXText* MSShareServiceName() const { return FMSShareServiceName; }
    TZXNumber* PrintColorKbn() const { return FPrintColorKbn; }
    TZXText* OldMenuStart() const { return FOldMenuStart; }
    // "1" when the column is empty.
    TZXText* RiyosyaDupCheck() const { return FRiyosyaDupCheck; }
    TZXText* JigyosyoDupCheck() const { return FJigyosyoDupCheck; }
    TZXText* RiyosyaIDEdit() const { return FRiyosyaIDEdit; }
    TZXNumber* RiyosyaIDLength() const { return FRiyosyaIDLength; }
    TZXText* NetSearchURL() const { return FNetSearchURL; }
    TZXText* NetAccess() const { return FNetAccess; }
    TZXText* FontAdjust() const { return FFontAdjust; }
    TZXText* LineAdjust() const { return FLineAdjust; }
    TZXBoolean* BackupDisabled() const { return FBackupDisabled; }
    TZXText* ExcelExcludeErrorMsg() const { return FExcelExcludeErrorMsg; }
    TZXText* NetBrowserKbn() const { return FNetBrowserKbn; }
    // "1" when the column is empty.
    TZXText* EndActionKbn() const { return FEndActionKbn; }
    TZXText* SoyobakoURL() const { return FSoyobakoURL; }
    TZXText* OracleVersion() const { return FOracleVersion; }
    // yyyymmdd of the column's date; 20000401 when the column is empty.
    TZXNumber* CareMasterLoadDate() const { return FCareMasterLoadDate; }
    // Empty switches the recipient-business lock off.
    TZXText* LockLevel() const { return FLockLevel; }

    // Where the row is read; the host's connection when not set.
    void SetConnection(const TZXSystemConnection& AConnection) { FConnection = AConnection; }
    bool LoadFromDB() override;

private:
    TZXSystemConnection FConnection;
    TZXText* FJiServerGUID;
    TZXText* FJiServerName;
    TZXText* FEndUserName;
    TZXText* FPassword;
    TZXNumber* FMSServerSitei;
    TZXText* FMSServerName;
    TZXText* FMSAliasName;
    TZXText* FMSShareAddress;
    TZXNumber* FMSSharePort;
    TZXText* FMSShareServiceName;
    TZXNumber* FPrintColorKbn;
    TZXText* FOldMenuStart;
    TZXText* FRiyosyaDupCheck;
    TZXText* FJigyosyoDupCheck;
    TZXText* FRiyosyaIDEdit;
    TZXNumber* FRiyosyaIDLength;
    TZXText* FNetSearchURL;
    TZXText* FNetAccess;
    TZXText* FFontAdjust;
    TZXText* FLineAdjust;
    TZXBoolean* FBackupDisabled;
    TZXText* FExcelExcludeErrorMsg;
    TZXText* FNetBrowserKbn;
    TZXText* FEndActionKbn;
    TZXText* FSoyobakoURL;
    TZXText* FOracleVersion;
    TZXNumber* FCareMasterLoadDate;
    TZXText* FLockLevel;
};

// One rule of GROUPWARE.SC業務間ロック: records of the "to" operation task, written from
// the "from" operation group and project, close at a time of day, plus a grace time.
class TZXGyomuLock : public TZXBasic {
    ZX_CLASS(TZXGyomuLock)
public:
    explicit TZXGyomuLock(TObject* AOwner = nullptr);

    // Worked out per check by SetLockBaseTime.
    TZXDateTime* LockBaseTime() const { return FLockBaseTime; }
    TZXAutoNumber* LockID() const { return FLockID; }
    TZXNumber* FUnyoGroupID() const { return FFUnyoGroupID; }
    TZXNumber* FUnyoProjectID() const { return FFUnyoProjectID; }
    TZXNumber* FUnyoGyomuID() const { return FFUnyoGyomuID; }
    TZXNumber* TUnyoGroupID() const { return FTUnyoGroupID; }
    TZXNumber* TUnyoProjectID() const { return FTUnyoProjectID; }
    TZXNumber* TUnyoGyomuID() const { return FTUnyoGyomuID; }
    // hhmm: the time of day at which records close.
    TZXTime* LockTime() const { return FLockTime; }
    // 1 is the only condition checked.
    TZXNumber* LockCondition() const { return FLockCondition; }
    // hhmm added to the closing time.
    TZXTime* GraceTime() const { return FGraceTime; }
    // "2" makes the rule active.
    TZXText* Enabled() const { return FEnabled; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }

    // The closing base time of a record of that date and time (23:59 without a time):
    // the record date at the closing time when the closing time is not before the
    // record's time, else the next day at the closing time.
    void SetLockBaseTime(TDateTime ARecordDate, const TZXTime& ARecordTime);
    // The base time plus the grace hours and minutes (seconds dropped).
    TDateTime Deadline() const;

private:
    TZXDateTime* FLockBaseTime;
    TZXAutoNumber* FLockID;
    TZXNumber* FFUnyoGroupID;
    TZXNumber* FFUnyoProjectID;
    TZXNumber* FFUnyoGyomuID;
    TZXNumber* FTUnyoGroupID;
    TZXNumber* FTUnyoProjectID;
    TZXNumber* FTUnyoGyomuID;
    TZXTime* FLockTime;
    TZXNumber* FLockCondition;
    TZXTime* FGraceTime;
    TZXText* FEnabled;
    TZXUpdateInfoEx* FUpdateInfoEx;
};

// The exclusive-control object of a session.
//
// The recipient-business lock is advisory: it records which database session (SID and
// SERIAL# of SYS.V_$SESSION) opened a recipient in an operation task. A row whose
// session has ended is stale and is silently replaced by the next taker. Takers and
// releasers of all workstations serialize on row 3 of BASIC.ＺＸ汎用排他制御; each call
// runs in a transaction of its own on the connection, or inside the one the caller
// holds (whose end then releases row 3).
class TZXSystemCtrl : public TZXBasic {
    ZX_CLASS(TZXSystemCtrl)
public:
    // The process and machine default to this program's.
    explicit TZXSystemCtrl(TObject* AOwner = nullptr);

    TZXNumber* ProcessID() const { return FProcessID; }
    TZXList* GyomuLockList() const { return FGyomuLockList; }
    TZXServerInfo* ServerInfo() const { return FServerInfo; }

    // The connection the statements run on (also the server information's); the host's
    // when not set.
    void SetConnection(const TZXSystemConnection& AConnection);
    const TZXWorkstation& Workstation() const { return FWorkstation; }
    // The identity this object compares with the session view; the process ID follows.
    void SetWorkstation(const TZXWorkstation& AWorkstation);

    // True when the lock is off, when no recipient is given or when this call recorded
    // the lock; false when a live session holds it: silently when it is this session's
    // own, otherwise after warning the user who holds it since when and where.
    bool LockRiyosyaGyomu(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int AUserID,
                          const QString& ARiyosyaID);
    // Removes this session's lock row of the recipient and task, and no other.
    void UnlockRiyosyaGyomu(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int AUserID,
                            const QString& ARiyosyaID);

    // The next number of the operation group, kind (0 to 3; any other kind shares one
    // counter) and day, from 1 on each day. Runs inside the caller's transaction, whose
    // end releases the group's row lock; a rollback gives the number back. 0 when a
    // statement failed (the statement object has reported it).
    int fGetUnyoSaibanNo(int AKind, int AUnyoGroupID, TDateTime ADate);
    // The same, but never a number the rows of the group and day already hold: a counter
    // that lags behind them (restored or moved data) goes on past the largest stored one.
    int fGetUnyoSaibanNo(int AKind, int AUnyoGroupID, TDateTime ADate, const TZXNumberedRows& ARows);
    // The next event ID of the group and day (kind 0), past those of the stored event
    // records; 0 when a statement failed.
    int fGetEventNo(int AUnyoGroupID, TDateTime ADate);

    // Reloads the inter-business lock rules in their order.
    bool LoadGyomuLockList();
    // Whether a record of the "to" task, written from the "from" group and project,
    // dated ARecordDate at ARecordTime, is closed now (the server's time). The text
    // argument is not used.
    bool fChkKirokuSimekiri(int ATUnyoGroupID, int ATUnyoProjectID, int ATUnyoGyomuID, const QString& AText,
                            int AFUnyoGroupID, int AFUnyoProjectID, const TZXDate& ARecordDate,
                            const TZXTime& ARecordTime);
    // The same check at a given time against the rules loaded now; ANow -1 (the time
    // could not be read) closes nothing.
    bool IsKirokuClosedAt(int ATUnyoGroupID, int ATUnyoProjectID, int ATUnyoGyomuID, int AFUnyoGroupID,
                          int AFUnyoProjectID, const TZXDate& ARecordDate, const TZXTime& ARecordTime,
                          TDateTime ANow) const;

private:
    bool TakeRecipientLock(const TZXSystemConnection& AConnection, int AUnyoGroupID, int AUnyoProjectID,
                           int AUnyoGyomuID, int AUserID, const QString& ARiyosyaID);
    void ReleaseRecipientLock(const TZXSystemConnection& AConnection, int AUnyoGroupID, int AUnyoProjectID,
                              int AUnyoGyomuID, const QString& ARiyosyaID);

    TZXList* FLoginSessionList;
    TZXNumber* FProcessID;
    TZXList* FGyomuLockList;
    TZXServerInfo* FServerInfo;
    int TakeNumber(int AKind, int AUnyoGroupID, TDateTime ADate, const TZXNumberedRows* ARows);

    TZXSystemConnection FConnection;
    TZXWorkstation FWorkstation;
};

// The six rights of an access entry as bits of the rights set.
enum TZXAccessRight : quint8 {
    arFullControl = 1,
    arAccessDenied = 2,
    arReference = 4,
    arAdd = 8,
    arChange = 16,
    arDelete = 32,
};

// The operation kinds of the rights check and the access log.
enum TZXOperationKind : quint8 {
    okAccess = 5,  // program start
    okAdd = 6,
    okChange = 7,
    okDelete = 8,
    okPrint = 9,
    okPreview = 10,
};

// One rights entry: the group default (level 0) or an entry for one operation group
// (1), project (2) or task (3).
class TZXAccessRole : public TZXBasic {
    ZX_CLASS(TZXAccessRole)
public:
    explicit TZXAccessRole(TObject* AOwner = nullptr);

    TZXAutoNumber* RoleID() const { return FRoleID; }
    TZXNumber* Level() const { return FLevel; }
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXNumber* UnyoGyomuID() const { return FUnyoGyomuID; }
    TZXBoolean* FullControl() const { return FFullControl; }
    TZXBoolean* AccessDenied() const { return FAccessDenied; }
    TZXBoolean* Reference() const { return FReference; }
    TZXBoolean* Add() const { return FAdd; }
    TZXBoolean* Change() const { return FChange; }
    TZXBoolean* Delete() const { return FDelete; }
    // TZXAccessRight bits: what the checks read.
    quint8 Rights() const { return FRights; }
    void SetRights(quint8 Value) { FRights = Value; }

    // The six flags into the rights set, and back.
    void FlagsToRights();
    void RightsToFlags();

private:
    TZXAutoNumber* FRoleID;
    TZXNumber* FLevel;
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FUnyoGyomuID;
    TZXBoolean* FFullControl;
    TZXBoolean* FAccessDenied;
    TZXBoolean* FReference;
    TZXBoolean* FAdd;
    TZXBoolean* FChange;
    TZXBoolean* FDelete;
    quint8 FRights = 0;
};

// An access group with its default rights, its rights entries and its members. Groups
// below ID 100 come with the system and are never deleted; new groups are numbered
// from 100 upwards.
class TZXAccessGroup : public TZXBasic {
    ZX_CLASS(TZXAccessGroup)
public:
    // A new group grants full control.
    explicit TZXAccessGroup(TObject* AOwner = nullptr);

    TZXAutoNumber* AccessGroupID() const { return FAccessGroupID; }
    TZXText* AccessGroupName() const { return FAccessGroupName; }
    TZXAccessRole* DefaultRole() const { return FDefaultRole; }
    // TZXAccessRole entries of levels 1 to 3.
    TZXList* RoleList() const { return FRoleList; }
    // TZXUser entries with ID, login name, person's name and sex.
    TZXList* MemberList() const { return FMemberList; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }

    // The most specific entry for the task: level 3, else 2, else 1, else the default.
    TZXAccessRole* GetAccessRight(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;
    // Whether the operation kind is allowed on the task.
    bool IsAccessRight(int AOperationKind, int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;
    // The first entry of the level whose IDs (as far as the level reaches) equal the
    // arguments, or none.
    TZXAccessRole* FindAccessRole(int ALevel, int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;
    // The first entry found on the levels above ALevel, nearest first, or none.
    TZXAccessRole* FindUpperAccessRole(int ALevel, int AUnyoGroupID, int AUnyoProjectID,
                                       int AUnyoGyomuID) const;

    bool DeleteCheck() override;
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXAutoNumber* FAccessGroupID;
    TZXText* FAccessGroupName;
    TZXAccessRole* FDefaultRole;
    TZXList* FRoleList;
    TZXList* FMemberList;
    TZXUpdateInfoEx* FUpdateInfoEx;
};

// One row of the access log.
class TZXAccessLog : public TZXBasic {
    ZX_CLASS(TZXAccessLog)
public:
    explicit TZXAccessLog(TObject* AOwner = nullptr);

    TZXDateTime* LogDateTime() const { return FLogDateTime; }
    // 1 to 3 are stored.
    quint8 LogKind = 0;
    // 1 to 10 are stored.
    quint8 OperationKind = 0;
    TZXNumber* UserID() const { return FUserID; }
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXNumber* UnyoGyomuID() const { return FUnyoGyomuID; }
    TZXText* OSUserName() const { return FOSUserName; }
    TZXText* DomainName() const { return FDomainName; }
    TZXText* ComputerName() const { return FComputerName; }
    TZXText* IPAddress() const { return FIPAddress; }
    TZXText* Note() const { return FNote; }

private:
    TZXDateTime* FLogDateTime;
    TZXNumber* FUserID;
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FUnyoGyomuID;
    TZXText* FOSUserName;
    TZXText* FDomainName;
    TZXText* FComputerName;
    TZXText* FIPAddress;
    TZXText* FNote;
};

// One remote-desktop logon row of BASIC.RDS_LOGONINFO, keyed by the login name.
class TZXRDSLogonInfo : public TZXBasic {
    ZX_CLASS(TZXRDSLogonInfo)
public:
    explicit TZXRDSLogonInfo(TObject* AOwner = nullptr);

    TZXText* OSUser() const { return FOSUser; }
    TZXText* OSUserDisp() const { return FOSUserDisp; }
    TZXText* LogonScriptDone() const { return FLogonScriptDone; }
    TZXDateTime* InitLogonTime() const { return FInitLogonTime; }
    TZXDateTime* LastLogonTime() const { return FLastLogonTime; }
    TZXText* LastDomainName() const { return FLastDomainName; }
    TZXText* LastClientAddress() const { return FLastClientAddress; }
    TZXText* LastClientName() const { return FLastClientName; }

    // The row written again (deleted, then inserted); the caller holds the transaction.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXText* FOSUser;
    TZXText* FOSUserDisp;
    TZXText* FLogonScriptDone;
    TZXDateTime* FInitLogonTime;
    TZXDateTime* FLastLogonTime;
    TZXText* FLastDomainName;
    TZXText* FLastClientAddress;
    TZXText* FLastClientName;
};

// The access settings, the list of access groups and the access log.
class TZXSecurityCtrl : public TZXBasic {
    ZX_CLASS(TZXSecurityCtrl)
public:
    explicit TZXSecurityCtrl(TObject* AOwner = nullptr);
    ~TZXSecurityCtrl() override;

    // Filled by the caller before each WriteLog; the user and the workstation stay.
    TZXAccessLog* CurrentLog() const { return FCurrentLog; }
    TZXBoolean* LogEnabled() const { return FLogEnabled; }
    TZXBoolean* RetentionSet() const { return FRetentionSet; }
    TZXNumber* RetentionDays() const { return FRetentionDays; }
    // The operation kinds to log as decimal texts; empty logs every kind.
    TStringList* LoggedOperations() const { return FLoggedOperations; }
    TZXNumber* AccessGroupID() const { return FAccessGroupID; }
    // Every group, without rights and members.
    TZXList* AccessGroupList() const { return FAccessGroupList; }
    // TZXRDSLogonInfo rows; filled by their callers.
    TZXList* RDSLogonInfoList() const { return FRDSLogonInfoList; }

    // The connection the log is written on, apart from the host's; connected on demand
    // and owned from now on.
    void SetLogConnection(std::unique_ptr<db::Database> ADatabase);
    db::Database* LogConnection() const { return FLogDatabase.get(); }

    // The settings and the groups; the workstation into the current log row.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    // Writes the current log row in a transaction of its own on the log connection
    // (serialized with the other workstations' writers on row 2 of
    // BASIC.ＺＸ汎用排他制御) and removes rows older than the retention days plus one.
    // True without writing when logging is off, without a log connection or when the
    // operation kind is not logged; false when the log connection cannot be made or
    // any of its statements failed, when nothing is written and the rows are kept for
    // the next write. Shows no message.
    //
    // The embedded engine has one writer at a time: while the host's connection holds
    // a transaction on the same database file, the row is kept and written by the next
    // WriteLog or FlushLog after that transaction ended (the log time is then the time
    // of writing).
    bool WriteLog();
    // Writes the rows kept back; true when none is left.
    bool FlushLog();
    int PendingLogCount() const { return static_cast<int>(FPendingLogs.size()); }

private:
    // Whether the log connection cannot write beside the host's connection now.
    bool HostHoldsTheWriter() const;
    // Writes the kept rows in one transaction of the log connection.
    bool WritePending();

    TZXAccessLog* FCurrentLog;
    TZXBoolean* FLogEnabled;
    TZXBoolean* FRetentionSet;
    TZXNumber* FRetentionDays;
    TStringList* FLoggedOperations;
    TZXNumber* FAccessGroupID;
    TZXList* FAccessGroupList;
    TZXList* FRDSLogonInfoList;
    std::unique_ptr<db::Database> FLogDatabase;
    std::unique_ptr<db::Query> FLogQuery;
    std::vector<std::unique_ptr<TZXAccessLog>> FPendingLogs;
};
