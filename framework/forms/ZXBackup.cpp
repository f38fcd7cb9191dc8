/*
 * Keeps the settings, the schedule and the run history of database backups in three tables. The
 * controller loads the environment, the newest log row and the plans in that order and stops at
 * the first failure. Statements are built through ZXS() and run on the one query lent by the host,
 * so a result has to be read to its end and finished before the next statement starts. Plan and
 * log objects fill themselves from the current row of a select that the controller runs. Saving
 * inserts a fresh row, so an old one has to be deleted beforehand.
 */
#include "framework/forms/ZXBackup.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

// The published names also become the element names when an object is saved as XML, so renaming
// one means that documents written earlier no longer fill that member. The log and the controller
// publish nothing of their own.
ZX_REGISTER_CLASS(TZXBackupEnv, TZXBasic, zx::publish(QStringLiteral("_IsMsg"), &TZXBackupEnv::IsMsg),
                  zx::publish(QStringLiteral("_BackupDir"), &TZXBackupEnv::BackupDir),
                  zx::publish(QStringLiteral("_MoveDir"), &TZXBackupEnv::MoveDir),
                  zx::publish(QStringLiteral("_MsgTarget"), &TZXBackupEnv::MsgTarget),
                  zx::publish(QStringLiteral("_MsgDays"), &TZXBackupEnv::MsgDays),
                  zx::publish(QStringLiteral("_SaveCnt"), &TZXBackupEnv::SaveCnt),
                  zx::publish(QStringLiteral("_LogSaveCnt"), &TZXBackupEnv::LogSaveCnt),
                  zx::publish(QStringLiteral("_ToolPath"), &TZXBackupEnv::ToolPath),
                  zx::publish(QStringLiteral("_ToolParams"), &TZXBackupEnv::ToolParams),
                  zx::publish(QStringLiteral("_SuccessMsg"), &TZXBackupEnv::SuccessMsg),
                  zx::publish(QStringLiteral("_IsFileMove"), &TZXBackupEnv::IsFileMove),
                  zx::publish(QStringLiteral("_IsCompress"), &TZXBackupEnv::IsCompress))
ZX_REGISTER_CLASS(TZXBackupPlan, TZXBasic, zx::publish(QStringLiteral("_SEQNO"), &TZXBackupPlan::SEQNO),
                  zx::publish(QStringLiteral("_WeekDayList"), &TZXBackupPlan::WeekDayList),
                  zx::publish(QStringLiteral("_Time"), &TZXBackupPlan::Time),
                  zx::publish(QStringLiteral("_Enabled"), &TZXBackupPlan::Enabled),
                  zx::publish(QStringLiteral("_Explanation"), &TZXBackupPlan::Explanation),
                  zx::publish(QStringLiteral("_Reboot"), &TZXBackupPlan::Reboot))
ZX_REGISTER_CLASS(TZXBackupLog, TZXBasic)
ZX_REGISTER_CLASS(TZXBackupCtrl, TZXBasic)

namespace {

const QString kEnvTable = QStringLiteral("BASIC.BACKUP_ENV");
const QString kPlanTable = QStringLiteral("BASIC.BACKUP_PLAN");
const QString kLogTable = QStringLiteral("BASIC.BACKUP_LOG");
// Flags are stored as the text 2 for true and 1 for false. Loading and saving must use the same
// pair, or stored settings change their meaning.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");

// Looks the query up on each call and does not keep it, so a host context that is set or removed
// later is noticed. Null means there is no context or that it has no query.
db::Query* HostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

// Without the host's query the builder runs nothing and reports no error: the part
// would answer as if it had read or written its rows. It says so and fails instead.
bool HasHostQuery()
{
    if (HostQuery() != nullptr)
        return true;
    ZXR().MError(QStringLiteral("データベースに接続されていないため、バックアップの設定を読み書きできません。"));
    return false;
}

// Creates a member and leaves its ownership with AOwner. The returned pointer is only for access
// and must not be deleted.
template <class T, class Owner>
T* NewMember(Owner& AOwner)
{
    return AOwner.MemberInsert(std::make_unique<T>());
}

} // namespace

// ---- environment -------------------------------------------------------------------

TZXBackupEnv::TZXBackupEnv(TObject* AOwner) : TZXBasic(AOwner)
{
    // The members are only created here. Their starting values come from SetDefaults, which
    // LoadFromDB calls when the table has no row.
    IsMsg = NewMember<TZXBoolean>(*this);
    BackupDir = NewMember<TZXText>(*this);
    MoveDir = NewMember<TZXText>(*this);
    MsgTarget = NewMember<TZXText>(*this);
    MsgDays = NewMember<TZXNumber>(*this);
    SaveCnt = NewMember<TZXNumber>(*this);
    LogSaveCnt = NewMember<TZXNumber>(*this);
    ToolPath = NewMember<TZXText>(*this);
    ToolParams = NewMember<TZXText>(*this);
    SuccessMsg = NewMember<TZXText>(*this);
    IsFileMove = NewMember<TZXBoolean>(*this);
    IsCompress = NewMember<TZXBoolean>(*this);
}

// Sets every member, so nothing from an earlier load remains. It also works without a host
// context, in which case the program directory is empty and the version counts as 0.
void TZXBackupEnv::SetDefaults()
{
    const TFuncParam* context = gFuncParam;
    IsMsg->SetValue(false);
    BackupDir->SetText(ZXR().FAdjustDirectoryPath(context != nullptr ? context->stProgramDir : QString()) +
                       QStringLiteral("Backup/"));
    MoveDir->SetText(QString());
    MsgTarget->SetText(QString());
    // Only a system kind other than 0 gets the limit of 3 days; otherwise the number is null,
    // which is different from 0.
    if (context != nullptr && context->inSystemKind != 0)
        MsgDays->SetNumber(3);
    else
        MsgDays->SetIsNull(true);
    SaveCnt->SetNumber(30);
    LogSaveCnt->SetNumber(30);
    // A version outside ov9i to ov11g is treated as ov9i before the cast, so the enum never
    // receives an unknown value. Without a context the 0 ends up there too, and a version above
    // ov11g also falls back to ov9i, not to ov11g.
    const int version = context != nullptr ? context->inOracleVersion : 0;
    ToolPath->SetText(ZXR().ORAGetExportFileName(
        static_cast<TOracleVersion>(version >= ov9i && version <= ov11g ? version : ov9i)));
    // One parameter to a line. The names in square brackets are placeholders for the dump and log
    // file names, and BUFFER is 20 MiB, that is 20 * 1024 * 1024 bytes.
    ToolParams->SetText(QStringLiteral("FILE=[DMPFILENAME]\r\n"
                                       "LOG=[LOGFILENAME]\r\n"
                                       "COMPRESS=N\r\n"
                                       "STATISTICS=NONE\r\n"
                                       "BUFFER=20971520"));
    // This build's menu object carries no server number: the export tool answers in
    // the workstation's language.
    SuccessMsg->SetText(QStringLiteral("エクスポートは警告なしで正常終了しました。"));
    IsFileMove->SetValue(false);
    IsCompress->SetValue(true);
}

// Returns false when the base load, the host query or the select fails, and the members then keep
// their former values. An empty table is not a failure: the defaults are filled in and the result
// is true.
bool TZXBackupEnv::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB() || !HasHostQuery())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kEnvTable);
    sql.AddField(QStringLiteral("*"));
    sql.Run();
    // The builder is finished on this path as well, so the shared query is free for the next
    // statement.
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // No row straight after Run means that the settings have never been saved. Only the first row
    // is read, since the table is meant to hold just one.
    if (sql.GetEOF()) {
        SetDefaults();
    } else {
        sql.LoadBoolean(QStringLiteral("IS_MSG"), IsMsg, kTrue);
        sql.LoadClass(QStringLiteral("BACKUP_DIR"), BackupDir);
        sql.LoadClass(QStringLiteral("MOVE_DIR"), MoveDir);
        sql.LoadClass(QStringLiteral("MSG_TARGET"), MsgTarget);
        sql.LoadClass(QStringLiteral("MSG_DAYS"), MsgDays);
        // A stored null is read as 3 days, whatever the system kind, so after loading from a row
        // this number is never null.
        if (MsgDays->IsNull())
            MsgDays->SetNumber(3);
        sql.LoadClass(QStringLiteral("SAVE_CNT"), SaveCnt);
        sql.LoadClass(QStringLiteral("LOG_SAVE_CNT"), LogSaveCnt);
        sql.LoadClass(QStringLiteral("TOOL_PATH"), ToolPath);
        sql.LoadClass(QStringLiteral("TOOL_PARAMS"), ToolParams);
        sql.LoadClass(QStringLiteral("SUCCESS_MSG"), SuccessMsg);
        sql.LoadBoolean(QStringLiteral("IS_FILEMOVE"), IsFileMove, kTrue);
        sql.LoadBoolean(QStringLiteral("IS_COMPRESS"), IsCompress, kTrue);
    }
    // Must come after the last column has been read, because the loads above take their values
    // from the open result.
    sql.Fin();
    return true;
}

// Always inserts and never updates. A row still in the table would stay beside the new one, and
// LoadFromDB, which sets no order, could then read either of them.
bool TZXBackupEnv::SaveToDB()
{
    if (!TZXBasic::SaveToDB() || !HasHostQuery())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmInsert);
    sql.AddTable(kEnvTable);
    // Takes the false text before the true text, while LoadBoolean is given only the true one.
    // Swapping the two would store each flag reversed.
    sql.SaveBoolean(QStringLiteral("IS_MSG"), IsMsg, kFalse, kTrue);
    sql.SaveClass(QStringLiteral("BACKUP_DIR"), BackupDir);
    sql.SaveClass(QStringLiteral("MOVE_DIR"), MoveDir);
    sql.SaveClass(QStringLiteral("MSG_TARGET"), MsgTarget);
    sql.SaveClass(QStringLiteral("MSG_DAYS"), MsgDays);
    sql.SaveClass(QStringLiteral("SAVE_CNT"), SaveCnt);
    sql.SaveClass(QStringLiteral("LOG_SAVE_CNT"), LogSaveCnt);
    sql.SaveClass(QStringLiteral("TOOL_PATH"), ToolPath);
    sql.SaveClass(QStringLiteral("TOOL_PARAMS"), ToolParams);
    sql.SaveClass(QStringLiteral("SUCCESS_MSG"), SuccessMsg);
    sql.SaveBoolean(QStringLiteral("IS_FILEMOVE"), IsFileMove, kFalse, kTrue);
    sql.SaveBoolean(QStringLiteral("IS_COMPRESS"), IsCompress, kFalse, kTrue);
    sql.Run();
    return !sql.Error();
}

// There is no condition, so this empties the table. That suits a table with a single row; with
// more rows it would remove them all.
bool TZXBackupEnv::DeleteDB()
{
    if (!TZXBasic::DeleteDB() || !HasHostQuery())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmDelete);
    sql.AddTable(kEnvTable);
    sql.Run();
    return !sql.Error();
}

// ---- plans -------------------------------------------------------------------------

TZXBackupPlan::TZXBackupPlan(TObject* AOwner) : TZXBasic(AOwner)
{
    // Goes in as the key and not as an ordinary member. The plan owns it, and the pointer kept
    // here is used for the rest of the setup.
    SEQNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    SEQNO->SetOwner(this);
    // One above the highest stored plan: plans saved one after another in one
    // transaction each see the rows written before them.
    SEQNO->OnGetNewNumber = [] {
        // Captures nothing and fetches the query at the time of the call, so the plan may be
        // created before the host has connected.
        db::Query* query = HostQuery();
        if (query == nullptr)
            return -1;
        // This is the same query that the builder uses. An open result on it is lost here, so a
        // number must not be drawn while a select is still being read.
        query->close();
        // For an empty table max gives null, nvl makes it 0 and the first plan gets 1; with 7 as
        // the highest number the next one is 8. Numbers below the highest are not used again.
        query->setSql(QStringLiteral("select nvl(max(SEQNO), 0) + 1 as NEWNO from BASIC.BACKUP_PLAN"));
        if (!zx::DBOpenSQL(*query))
            return -1;
        const int number = static_cast<int>(query->field(QStringLiteral("NEWNO")).asInteger());
        // Releases the query for the insert that follows in SaveToDB.
        query->close();
        return number;
    };
    // The number is drawn while saving and not on creation. Until then SEQNO is null, and DeleteDB
    // relies on this to recognise a plan that was never stored.
    AutoNumberInsert(SEQNO, atSaving);
    WeekDayList = NewMember<TStringList>(*this);
    Time = NewMember<TZXTime>(*this);
    Enabled = NewMember<TZXBoolean>(*this);
    // A new plan is active unless told otherwise; LoadRow replaces this with the stored flag.
    Enabled->SetValue(true);
    Explanation = NewMember<TZXText>(*this);
    Reboot = NewMember<TZXBoolean>(*this);
}

TZXBackupPlan::~TZXBackupPlan() = default;

// Reads the current row and does not move on. The caller opens the select, steps through the rows
// and finishes it.
void TZXBackupPlan::LoadRow(TZXSQL& ASQL)
{
    ASQL.LoadClass(QStringLiteral("SEQNO"), SEQNO);
    ASQL.LoadClass(QStringLiteral("WEEKDAY_LIST"), WeekDayList);
    ASQL.LoadClass(QStringLiteral("TIME"), Time);
    ASQL.LoadBoolean(QStringLiteral("ENABLED"), Enabled, kTrue);
    ASQL.LoadClass(QStringLiteral("EXPLANATION"), Explanation);
    ASQL.LoadBoolean(QStringLiteral("REBOOT"), Reboot, kTrue);
}

// Inserts this plan as a new row and returns false if any step before or during the insert fails.
bool TZXBackupPlan::SaveToDB()
{
    // The base call has to come first, because the automatic number is assigned during saving and
    // the check below needs it.
    if (!TZXBasic::SaveToDB() || !HasHostQuery())
        return false;
    // Without a number the row could not be found again by DeleteDB, so nothing is written.
    if (SEQNO->IsNull())
        return false;
    const TFuncParam* context = gFuncParam;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmInsert);
    sql.AddTable(kPlanTable);
    sql.SaveClass(QStringLiteral("SEQNO"), SEQNO);
    // The terminal, the login and the staff data describe whoever is saving now. LoadRow does not
    // read them back, so saving a loaded plan again replaces them with those of the current user.
    sql.SaveString(QStringLiteral("TERMINAL"), ZXR().OSGetComputerName());
    sql.SaveString(QStringLiteral("OSUSER"), ZXR().OSGetLoginUserName());
    sql.SaveInteger(QStringLiteral("SYOKUIN_CD"), context != nullptr ? context->inSyokuinCD : 0);
    sql.SaveString(QStringLiteral("SYOKUIN_NAME"), context != nullptr ? context->stSyokuinName : QString());
    sql.SaveClass(QStringLiteral("WEEKDAY_LIST"), WeekDayList);
    sql.SaveClass(QStringLiteral("TIME"), Time);
    sql.SaveBoolean(QStringLiteral("ENABLED"), Enabled, kFalse, kTrue);
    sql.SaveClass(QStringLiteral("EXPLANATION"), Explanation);
    // Taken from the clock of the program and not from the database, so the times of different
    // workstations may disagree slightly.
    sql.SaveDateTime(QStringLiteral("ENTRY_DATETIME"), rtl::now());
    sql.SaveBoolean(QStringLiteral("REBOOT"), Reboot, kFalse, kTrue);
    sql.Run();
    return !sql.Error();
}

bool TZXBackupPlan::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // Checked before the host query, so dropping an unsaved plan succeeds without a connection and
    // raises no message.
    if (SEQNO->IsNull())
        return true; // never stored
    if (!HasHostQuery())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmDelete);
    sql.AddTable(kPlanTable);
    // This condition keeps the other plans. Without it the statement would clear the whole table,
    // as the delete of the environment does.
    sql.AddWhereEqual(QStringLiteral("SEQNO"), SEQNO);
    sql.Run();
    return !sql.Error();
}

// ---- log ---------------------------------------------------------------------------

TZXBackupLog::TZXBackupLog(TObject* AOwner) : TZXBasic(AOwner)
{
    StartDateTime = NewMember<TZXDateTime>(*this);
    EndDateTime = NewMember<TZXDateTime>(*this);
    Terminal = NewMember<TZXText>(*this);
    OSUser = NewMember<TZXText>(*this);
    RequestTerminal = NewMember<TZXText>(*this);
    RequestOSUser = NewMember<TZXText>(*this);
    SyokuinCD = NewMember<TZXNumber>(*this);
    SyokuinName = NewMember<TZXText>(*this);
    BuildNumber = NewMember<TZXText>(*this);
    // The states, the result, Stopped and Reboot are kept as the numbers found in the table. They
    // do not go through the 1 and 2 mapping that the flags of the environment and the plans use.
    STBackup = NewMember<TZXNumber>(*this);
    STCompress = NewMember<TZXNumber>(*this);
    STFileMove = NewMember<TZXNumber>(*this);
    FilePath = NewMember<TZXText>(*this);
    FileMovePath = NewMember<TZXText>(*this);
    PastDays = NewMember<TZXNumber>(*this);
    FileSize = NewMember<TZXFloat>(*this);
    CompFileSize = NewMember<TZXFloat>(*this);
    RunResult = NewMember<TZXNumber>(*this);
    ErrorLog = NewMember<TZXText>(*this);
    Stopped = NewMember<TZXNumber>(*this);
    Reboot = NewMember<TZXNumber>(*this);
}

// Works like LoadRow of a plan: it expects an open select placed on a row and leaves moving and
// finishing to the caller. The column names must be in the result, which the select of all columns
// in LoadLastLog ensures.
void TZXBackupLog::LoadRow(TZXSQL& ASQL)
{
    ASQL.LoadClass(QStringLiteral("START_DATETIME"), StartDateTime);
    ASQL.LoadClass(QStringLiteral("END_DATETIME"), EndDateTime);
    ASQL.LoadClass(QStringLiteral("TERMINAL"), Terminal);
    ASQL.LoadClass(QStringLiteral("OSUSER"), OSUser);
    ASQL.LoadClass(QStringLiteral("REQUEST_TERMINAL"), RequestTerminal);
    ASQL.LoadClass(QStringLiteral("REQUEST_OSUSER"), RequestOSUser);
    ASQL.LoadClass(QStringLiteral("SYOKUIN_CD"), SyokuinCD);
    ASQL.LoadClass(QStringLiteral("SYOKUIN_NAME"), SyokuinName);
    ASQL.LoadClass(QStringLiteral("BUILD_NUMBER"), BuildNumber);
    ASQL.LoadClass(QStringLiteral("ST_BACKUP"), STBackup);
    ASQL.LoadClass(QStringLiteral("ST_COMPRESS"), STCompress);
    ASQL.LoadClass(QStringLiteral("ST_FILEMOVE"), STFileMove);
    ASQL.LoadClass(QStringLiteral("FILE_PATH"), FilePath);
    ASQL.LoadClass(QStringLiteral("FILEMOVE_PATH"), FileMovePath);
    ASQL.LoadClass(QStringLiteral("PASTDAYS"), PastDays);
    ASQL.LoadClass(QStringLiteral("FILESIZE"), FileSize);
    ASQL.LoadClass(QStringLiteral("COMP_FILESIZE"), CompFileSize);
    ASQL.LoadClass(QStringLiteral("RUN_RESULT"), RunResult);
    ASQL.LoadClass(QStringLiteral("ERROR_LOG"), ErrorLog);
    ASQL.LoadClass(QStringLiteral("STOPPED"), Stopped);
    ASQL.LoadClass(QStringLiteral("REBOOT"), Reboot);
}

// ---- controller --------------------------------------------------------------------

TZXBackupCtrl::TZXBackupCtrl(TObject* AOwner)
    : TZXBasic(AOwner),
      FLastBackupLog(std::make_unique<TZXBackupLog>(this)),
      FBackupEnv(std::make_unique<TZXBackupEnv>(this)),
      FBackupPlanList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXBackupPlan>())),
      FBackupLogList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXBackupLog>()))
{
    // The one environment row, as stored, is what a save and a delete replace.
    SetRecordGuard(TZXRecordGuard::Compared({kEnvTable, {}}));
}

// The parts are not added with MemberInsert, so loading, saving and deleting call them by name. A
// new part has to be added to those methods too.
TZXBackupCtrl::~TZXBackupCtrl() = default;

// Each step runs only if the one before it succeeded. If the environment fails, the last log and
// the plans keep their earlier content. The log list is not filled here.
bool TZXBackupCtrl::LoadFromDB()
{
    return TZXBasic::LoadFromDB() && FBackupEnv->LoadFromDB() && LoadLastLog() && LoadPlans();
}

bool TZXBackupCtrl::LoadLastLog()
{
    // Cleared before the connection is checked, so after a failure the log is empty and does not
    // show an old run as the latest.
    FLastBackupLog->Clear();
    if (!HasHostQuery())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kLogTable);
    sql.AddField(QStringLiteral("*"));
    // Newest first, because only the first row is read and the rest is ignored.
    sql.AddOrderBy(QStringLiteral("START_DATETIME desc"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // No log yet is a normal state and still returns true. The start is then set to date 0
    // explicitly and not left as Clear made it.
    if (sql.GetEOF())
        FLastBackupLog->StartDateTime->SetDate(0);
    else
        FLastBackupLog->LoadRow(sql);
    sql.Fin();
    return true;
}

// Rebuilds the list from the table, so plans added in memory but not saved are lost, and pointers
// to earlier items must not be used afterwards. After a failure the list is empty.
bool TZXBackupCtrl::LoadPlans()
{
    FBackupPlanList->Clear();
    if (!HasHostQuery())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kPlanTable);
    sql.AddField(QStringLiteral("*"));
    // Gives the list a fixed order, that of the numbers handed out on saving.
    sql.AddOrderBy(QStringLiteral("SEQNO"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // ZXAdd creates the plan inside the list, which owns it. The cast is valid because the list
    // was created for TZXBackupPlan. An empty table runs the loop zero times and still counts as
    // success.
    for (; !sql.GetEOF(); sql.Next())
        static_cast<TZXBackupPlan*>(FBackupPlanList->ZXAdd())->LoadRow(sql);
    sql.Fin();
    return true;
}

// Stores the environment only; plans are saved one by one through their own SaveToDB. The insert
// runs only after the base save has succeeded, so a row that fails the comparison with the loaded
// one is not replaced.
bool TZXBackupCtrl::SaveToDB()
{
    // The base save checks the guard and deletes the environment row first.
    return TZXBasic::SaveToDB() && FBackupEnv->SaveToDB();
}

// Also runs as part of each save, as noted above, and therefore removes nothing but the
// environment row. If it deleted plans or logs too, every save of the settings would wipe them.
bool TZXBackupCtrl::DeleteDB()
{
    return FBackupEnv->DeleteDB();
}
