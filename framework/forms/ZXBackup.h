#pragma once

// The data side of the installation's database backup: the backup environment
// (folders, export tool and parameters, notification and retention), the weekly plans
// and the most recent log entry, each in its own table of schema BASIC. Running the
// export and writing the log is the host's business. Every statement runs on the host
// context's first shared query through the SQL builder; booleans are stored "2" for
// true and "1" for false.

#include "framework/core/ZXData.h"

#include <memory>

class TStringList;
class TZXAutoNumber;
class TZXBoolean;
class TZXDateTime;
class TZXFloat;
class TZXNumber;
class TZXText;
class TZXTime;

// The backup environment: one row of BASIC.BACKUP_ENV.
class TZXBackupEnv : public TZXBasic {
    ZX_CLASS(TZXBackupEnv)
public:
    explicit TZXBackupEnv(TObject* AOwner = nullptr);

    // The row; without one every member takes its default (SetDefaults).
    bool LoadFromDB() override;
    // Deletes the row (through the base save), then inserts the members as one row.
    bool SaveToDB() override;
    // Deletes every row of the table.
    bool DeleteDB() override;

    // The values of an installation without a stored environment: backups under
    // "Backup" in the program folder, the export tool of the installation's database
    // client, its five standard parameters, 30 backups and 30 logs kept.
    void SetDefaults();

    TZXBoolean* IsMsg = nullptr;
    TZXText* BackupDir = nullptr;
    TZXText* MoveDir = nullptr;
    TZXText* MsgTarget = nullptr;
    TZXNumber* MsgDays = nullptr;
    TZXNumber* SaveCnt = nullptr;
    TZXNumber* LogSaveCnt = nullptr;
    TZXText* ToolPath = nullptr;
    // "[DMPFILENAME]" and "[LOGFILENAME]" stand for the dump and log file names.
    TZXText* ToolParams = nullptr;
    TZXText* SuccessMsg = nullptr;
    TZXBoolean* IsFileMove = nullptr;
    TZXBoolean* IsCompress = nullptr;
};

// One backup plan: weekdays and a time of day. A new plan is enabled.
class TZXBackupPlan : public TZXBasic {
    ZX_CLASS(TZXBackupPlan)
public:
    explicit TZXBackupPlan(TObject* AOwner = nullptr);
    ~TZXBackupPlan() override;

    // Numbers a new plan (one above the highest stored), deletes its row and inserts
    // it again with the workstation, the login and the staff member who saved it.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXAutoNumber* SEQNO = nullptr;
    // Stored as comma-separated text.
    TStringList* WeekDayList = nullptr;
    TZXTime* Time = nullptr;
    TZXBoolean* Enabled = nullptr;
    TZXText* Explanation = nullptr;
    TZXBoolean* Reboot = nullptr;

    // Reads one row of the builder's result into the plan.
    void LoadRow(class TZXSQL& ASQL);
};

// One backup run as the host logged it; read only.
class TZXBackupLog : public TZXBasic {
    ZX_CLASS(TZXBackupLog)
public:
    explicit TZXBackupLog(TObject* AOwner = nullptr);

    TZXDateTime* StartDateTime = nullptr; // 0 when there was no backup yet
    TZXDateTime* EndDateTime = nullptr;
    TZXText* Terminal = nullptr;
    TZXText* OSUser = nullptr;
    TZXText* RequestTerminal = nullptr;
    TZXText* RequestOSUser = nullptr;
    TZXNumber* SyokuinCD = nullptr;
    TZXText* SyokuinName = nullptr;
    TZXText* BuildNumber = nullptr;
    TZXNumber* STBackup = nullptr;
    TZXNumber* STCompress = nullptr;
    TZXNumber* STFileMove = nullptr;
    TZXText* FilePath = nullptr;
    TZXText* FileMovePath = nullptr;
    TZXNumber* PastDays = nullptr;
    TZXFloat* FileSize = nullptr;
    TZXFloat* CompFileSize = nullptr;
    TZXNumber* RunResult = nullptr;
    TZXText* ErrorLog = nullptr;
    TZXNumber* Stopped = nullptr;
    TZXNumber* Reboot = nullptr;

    void LoadRow(class TZXSQL& ASQL);
};

// The environment, the plans and the last log entry together.
class TZXBackupCtrl : public TZXBasic {
    ZX_CLASS(TZXBackupCtrl)
public:
    explicit TZXBackupCtrl(TObject* AOwner = nullptr);
    ~TZXBackupCtrl() override;

    // The environment, the last log entry and the plans in SEQNO order; stops at the
    // first part that fails.
    bool LoadFromDB() override;
    // The environment only.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXBackupLog* LastBackupLog() const { return FLastBackupLog.get(); }
    TZXBackupEnv* BackupEnv() const { return FBackupEnv.get(); }
    TZXList* BackupPlanList() const { return FBackupPlanList.get(); }
    // Not filled here.
    TZXList* BackupLogList() const { return FBackupLogList.get(); }

private:
    bool LoadLastLog();
    bool LoadPlans();

    std::unique_ptr<TZXBackupLog> FLastBackupLog;
    std::unique_ptr<TZXBackupEnv> FBackupEnv;
    std::unique_ptr<TZXList> FBackupPlanList;
    std::unique_ptr<TZXList> FBackupLogList;
};
