// The access groups, their rights and the access log of the ZXSystemCtrl unit.

#include "framework/core/ZXSystemCtrl.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/os/MachineInfo.h"

// Decides what an access group may do, loads and stores the groups, and writes the access log.
// TZXSecurityCtrl reads the settings row and the group headers, while TZXAccessGroup loads its own
// roles and members and inserts them again on save. A right is looked up from the most specific
// role towards the group's default role and tested as bits in FRights, which mirror six flag
// columns. Log entries are copied from the shared FCurrentLog into FPendingLogs and stay there
// until a commit succeeds. SetLogConnection has to supply the log database before WriteLog can
// record anything; groups and settings use the host connection, and FlushLog writes rows that had
// to wait for the host's transaction.
ZX_REGISTER_CLASS(TZXAccessRole, TZXBasic)
ZX_REGISTER_CLASS(TZXAccessGroup, TZXBasic)
ZX_REGISTER_CLASS(TZXAccessLog, TZXBasic)
ZX_REGISTER_CLASS(TZXSecurityCtrl, TZXBasic)
ZX_REGISTER_CLASS(TZXRDSLogonInfo, TZXBasic)

namespace {

// Flag columns hold these texts, not 0 and 1. Loading and saving must use the same pair, or stored
// rights would change their meaning.
const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");
// Groups below this ID come with the system.
constexpr int kFirstOwnGroupID = 100;

// Creates a member with its default constructor and hands ownership to the owner. The returned
// pointer is only borrowed: the constructors below keep it in a field and must not delete it.
template <class T>
T* insert(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

// The six flag columns, in the order of the rights bits.
struct FlagColumn {
    const char* column;
    // Getter of the role's flag member, called with .* or ->* so that one loop can serve all six
    // flags.
    TZXBoolean* (TZXAccessRole::*flag)() const;
    TZXAccessRight bit;
};
// The single place that ties column, flag member and bit together. Loading, saving and both
// conversions loop over it, so a new right needs one entry here and a column in both the group
// table and the role table.
constexpr FlagColumn kFlagColumns[] = {
    {"フルコントロール", &TZXAccessRole::FullControl, arFullControl},
    {"アクセス拒否", &TZXAccessRole::AccessDenied, arAccessDenied},
    {"参照", &TZXAccessRole::Reference, arReference},
    {"新規", &TZXAccessRole::Add, arAdd},
    {"変更", &TZXAccessRole::Change, arChange},
    {"削除", &TZXAccessRole::Delete, arDelete},
};

// Fills the flag members from the current row and then folds them into the rights bits, which are
// what IsAccessRight tests. Without that last step a loaded role would keep its earlier bits.
void loadFlags(TZXSQL& sql, TZXAccessRole& role)
{
    for (const FlagColumn& flag : kFlagColumns)
        sql.LoadBoolean(QString::fromUtf8(flag.column), (role.*flag.flag)(), kYes);
    role.FlagsToRights();
}

void saveFlags(TZXSQL& sql, TZXAccessRole& role)
{
    // The bits win over the flags on saving. A flag changed directly is overwritten here unless
    // FlagsToRights was called after the change.
    role.RightsToFlags();
    for (const FlagColumn& flag : kFlagColumns)
        sql.SaveBoolean(QString::fromUtf8(flag.column), (role.*flag.flag)(), kNo, kYes);
}

// A null number matches no value, not even 0, so a role whose ID was left open is never taken for
// the one with ID 0.
bool sameID(const TZXNumber* number, int value)
{
    return !number->IsNull() && number->Number() == value;
}

// The connection of the host, where groups load and save.
TZXSystemConnection host()
{
    // Resolved afresh on each call, so no host connection is cached here between operations.
    return TZXSystemConnection{}.Resolved();
}

} // namespace

// TZXAccessRole

TZXAccessRole::TZXAccessRole(TObject* AOwner) : TZXBasic(AOwner)
{
    FRoleID = KeyInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FRoleID, atCreating);
    FLevel = insert<TZXNumber>(*this);
    FUnyoGroupID = insert<TZXNumber>(*this);
    FUnyoProjectID = insert<TZXNumber>(*this);
    FUnyoGyomuID = insert<TZXNumber>(*this);
    FFullControl = insert<TZXBoolean>(*this);
    FAccessDenied = insert<TZXBoolean>(*this);
    FReference = insert<TZXBoolean>(*this);
    FAdd = insert<TZXBoolean>(*this);
    FChange = insert<TZXBoolean>(*this);
    FDelete = insert<TZXBoolean>(*this);
}

// Rebuilds the bits from nothing, so a cleared flag also loses its bit. With only Reference and
// Add set, the result is arReference | arAdd.
void TZXAccessRole::FlagsToRights()
{
    FRights = 0;
    for (const FlagColumn& flag : kFlagColumns)
        if ((this->*flag.flag)()->Value())
            FRights |= flag.bit;
}

// The reverse of FlagsToRights: each flag is set or cleared, so no flag keeps an old value after
// the rights change.
void TZXAccessRole::RightsToFlags()
{
    for (const FlagColumn& flag : kFlagColumns)
        (this->*flag.flag)()->SetValue((FRights & flag.bit) != 0);
}

// TZXAccessGroup

TZXAccessGroup::TZXAccessGroup(TObject* AOwner) : TZXBasic(AOwner)
{
    FAccessGroupID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FAccessGroupID->SetListAutoSetType(laCode);
    // Uses the same bound that DeleteCheck tests. Change it through the constant so that numbering
    // and the delete rule stay in step.
    FAccessGroupID->SetZXStartMax(kFirstOwnGroupID);
    AutoNumberInsert(FAccessGroupID, atCreating);
    FAccessGroupName = insert<TZXText>(*this);
    FAccessGroupName->SetListAutoSetType(laName);
    // The default role is a member of the group and not an entry of FRoleList. Its flags are
    // stored in the group's own row, and level 0 keeps it apart from the levels 1 to 3 that the
    // lookup searches.
    FDefaultRole = MemberInsert(std::make_unique<TZXAccessRole>(this));
    FDefaultRole->Level()->SetNumber(0);
    // A new group allows everything until its rights are narrowed or loaded. SetRights is followed
    // by RightsToFlags so that the flag members show the same state as the bits.
    FDefaultRole->SetRights(arFullControl);
    FDefaultRole->RightsToFlags();
    FRoleList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXAccessRole>()));
    FMemberList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUser>()));
    FUpdateInfoEx = insert<TZXUpdateInfoEx>(*this);
}

// Finds the first role stored for exactly this level. Level 1 compares the UnyoGroupID alone,
// level 2 adds the UnyoProjectID and level 3 the UnyoGyomuID. A search for level 2 with group 5
// and project 7 therefore ignores AUnyoGyomuID. If two roles match, the earlier one in the list
// wins; without a match the result is null.
TZXAccessRole* TZXAccessGroup::FindAccessRole(int ALevel, int AUnyoGroupID, int AUnyoProjectID,
                                              int AUnyoGyomuID) const
{
    for (int index = 0; index < FRoleList->Count(); ++index) {
        auto* role = static_cast<TZXAccessRole*>(FRoleList->Items(index));
        if (!sameID(role->Level(), ALevel) || !sameID(role->UnyoGroupID(), AUnyoGroupID))
            continue;
        if (ALevel >= 2 && !sameID(role->UnyoProjectID(), AUnyoProjectID))
            continue;
        if (ALevel >= 3 && !sameID(role->UnyoGyomuID(), AUnyoGyomuID))
            continue;
        return role;
    }
    return nullptr;
}

// Walks from the level above ALevel up to level 1 and returns the nearest role found. For ALevel 3
// it tries 2, then 1; for ALevel 1 the loop does not run and the result is null. The default role
// is not considered here, so the caller must supply that fallback.
TZXAccessRole* TZXAccessGroup::FindUpperAccessRole(int ALevel, int AUnyoGroupID, int AUnyoProjectID,
                                                   int AUnyoGyomuID) const
{
    for (int level = ALevel - 1; level >= 1; --level)
        if (TZXAccessRole* role = FindAccessRole(level, AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID))
            return role;
    return nullptr;
}

// The most specific role decides alone; rights of different levels are not merged. If group 5 has
// a level 1 role and its project 7 a level 2 role, a request for project 7 gets the level 2 role,
// and one for project 8 gets the level 1 role. A group with no entry at all falls back to the
// default role. The pointer returned belongs to this object.
TZXAccessRole* TZXAccessGroup::GetAccessRight(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const
{
    if (TZXAccessRole* role = FindAccessRole(3, AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID))
        return role;
    if (TZXAccessRole* role = FindUpperAccessRole(3, AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID))
        return role;
    return FDefaultRole;
}

bool TZXAccessGroup::IsAccessRight(int AOperationKind, int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const
{
    const TZXAccessRole* role = GetAccessRight(AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID);
    if (role == nullptr)
        return true;
    const quint8 rights = role->Rights();
    // Full control is tested before denial, so a role with both bits set is allowed. Swapping the
    // two tests would reverse the outcome for such a role.
    if ((rights & arFullControl) != 0)
        return true;
    if ((rights & arAccessDenied) != 0)
        return false;
    switch (AOperationKind) {
    case okAdd:
        return (rights & arAdd) != 0;
    case okChange:
        return (rights & arChange) != 0;
    case okDelete:
        return (rights & arDelete) != 0;
    // Operation kinds other than add, change and delete have no bit tested here and pass once the
    // role is not denied.
    default:
        return true;
    }
}

bool TZXAccessGroup::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    // IDs below 100 are refused: 99 stays, 100 may go. A group without an ID passes this test, as
    // it cannot be one that came with the system.
    if (!FAccessGroupID->IsNull() && FAccessGroupID->Number() < kFirstOwnGroupID) {
        ZXR().MWarning(QStringLiteral("選択されたアクセスグループは削除できません"));
        return false;
    }
    return true;
}

// Reads in three steps: the group row with the default role, then the role entries, then the
// members. A missing group row is not an error; the name and default role then keep the values
// they had. Every statement is checked before its rows are used.
bool TZXAccessGroup::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXSystemConnection connection = host();
    TZXLockingSQL sql;
    sql.IniOn(connection, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SCアクセスグループ"));
    sql.AddWhereEqual(QStringLiteral("アクセスグループID"), FAccessGroupID);
    sql.Run();
    // A group read in part would grant what a new group grants, or lack entries a save
    // would then drop: any read that fails (its error shown) fails the load.
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("アクセスグループ名"), FAccessGroupName);
        sql.LoadUpdateInfoEx(FUpdateInfoEx);
        FDefaultRole->Level()->SetNumber(0);
        loadFlags(sql, *FDefaultRole);
    }
    sql.Fin();

    sql.IniOn(connection, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SCアクセス権限"));
    sql.AddWhereEqual(QStringLiteral("アクセスグループID"), FAccessGroupID);
    // The order puts roles of a higher level in the hierarchy first and decides which of two equal
    // entries FindAccessRole meets first.
    sql.AddOrderBy(QStringLiteral("階層レベル,運用グループID,運用事業ID,運用業務ID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* role = static_cast<TZXAccessRole*>(FRoleList->ZXAdd());
        sql.LoadClass(QStringLiteral("権限ID"), role->RoleID());
        sql.LoadClass(QStringLiteral("階層レベル"), role->Level());
        sql.LoadClass(QStringLiteral("運用グループID"), role->UnyoGroupID());
        sql.LoadClass(QStringLiteral("運用事業ID"), role->UnyoProjectID());
        sql.LoadClass(QStringLiteral("運用業務ID"), role->UnyoGyomuID());
        loadFlags(sql, *role);
    }
    sql.Fin();

    sql.IniOn(connection, rmSelect);
    sql.AddField(QStringLiteral("A.ユーザーID, B.ユーザー名, B.名前, B.性別"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー権限"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("B"));
    sql.AddWhere(QStringLiteral("A.アクセスグループID = :アクセスグループID"), QStringLiteral("アクセスグループID"),
                 FAccessGroupID);
    // Joins each membership with its user to get the names shown in the list. A membership without
    // a matching user row is not returned, so it does not enter FMemberList.
    sql.AddWhereString(QStringLiteral("A.ユーザーID = B.ユーザーID"));
    sql.AddOrderBy(QStringLiteral("B.ユーザー名"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* user = static_cast<TZXUser*>(FMemberList->ZXAdd());
        sql.LoadClass(QStringLiteral("ユーザーID"), user->UserID());
        sql.LoadClass(QStringLiteral("ユーザー名"), user->UserName());
        sql.LoadClass(QStringLiteral("名前"), user->DisplayName());
        sql.LoadClass(QStringLiteral("性別"), user->Seibetu());
    }
    sql.Fin();
    return true;
}

// Reads the stored order, runs the base save, then inserts the group row, the roles and the
// members. The first error ends the method, and no transaction is opened here, so undoing rows
// already inserted is up to a surrounding one.
bool TZXAccessGroup::SaveToDB()
{
    const TZXSystemConnection connection = host();
    // The group's place in the group list belongs to the installation, not to the
    // group: the row written anew keeps the order the stored row had.
    TZXNumber order;
    {
        // This read must stay ahead of the base save: afterwards the group row is inserted, not
        // updated, and the order could no longer be taken from the stored one. A group without a
        // row yet leaves the number as constructed.
        TZXLockingSQL sql;
        sql.IniOn(connection, rmSelect);
        sql.AddTable(QStringLiteral("GROUPWARE.SCアクセスグループ"));
        sql.AddField(QStringLiteral("順番"));
        sql.AddWhereEqual(QStringLiteral("アクセスグループID"), FAccessGroupID);
        sql.Run();
        if (sql.Error())
            return false;
        if (!sql.GetEOF())
            sql.LoadClass(QStringLiteral("順番"), &order);
        sql.Fin();
    }
    if (!TZXBasic::SaveToDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(connection, rmInsert);
    sql.AddTable(QStringLiteral("GROUPWARE.SCアクセスグループ"));
    sql.SaveClass(QStringLiteral("アクセスグループID"), FAccessGroupID);
    sql.SaveClass(QStringLiteral("順番"), &order);
    sql.SaveClass(QStringLiteral("アクセスグループ名"), FAccessGroupName);
    sql.SaveUpdateInfoEx(FUpdateInfoEx, this, ZXOpenKey()->ZXUserID()->Number());
    // The default role is written into the group's own row, before Run, as part of the same
    // insert.
    saveFlags(sql, *FDefaultRole);
    sql.Run();
    if (sql.Error())
        return false;

    // IniOn starts a new statement on the same object for each role, so the group ID has to be
    // saved again every time.
    for (int index = 0; index < FRoleList->Count(); ++index) {
        auto* role = static_cast<TZXAccessRole*>(FRoleList->Items(index));
        sql.IniOn(connection, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SCアクセス権限"));
        sql.SaveClass(QStringLiteral("アクセスグループID"), FAccessGroupID);
        sql.SaveClass(QStringLiteral("権限ID"), role->RoleID());
        sql.SaveClass(QStringLiteral("階層レベル"), role->Level());
        sql.SaveClass(QStringLiteral("運用グループID"), role->UnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), role->UnyoProjectID());
        sql.SaveClass(QStringLiteral("運用業務ID"), role->UnyoGyomuID());
        saveFlags(sql, *role);
        sql.Run();
        if (sql.Error())
            return false;
    }
    // Only the link between group and user is stored; the user's name and other data, which the
    // load brought along, belong to the user table and are left alone.
    for (int index = 0; index < FMemberList->Count(); ++index) {
        auto* user = static_cast<TZXUser*>(FMemberList->Items(index));
        sql.IniOn(connection, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー権限"));
        sql.SaveClass(QStringLiteral("アクセスグループID"), FAccessGroupID);
        sql.SaveClass(QStringLiteral("ユーザーID"), user->UserID());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// Removes the group, its roles and its memberships by the same ID. A failed delete does not stop
// the remaining ones, but one failure is enough to make the result false.
bool TZXAccessGroup::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    bool succeeded = true;
    for (const char* table : {"GROUPWARE.SCアクセスグループ", "GROUPWARE.SCアクセス権限", "GROUPWARE.SUユーザー権限"}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(QString::fromUtf8(table));
        sql.AddWhereEqual(QStringLiteral("アクセスグループID"), FAccessGroupID);
        sql.Run();
        succeeded = succeeded && !sql.Error();
    }
    return succeeded;
}

// TZXAccessLog

TZXAccessLog::TZXAccessLog(TObject* AOwner) : TZXBasic(AOwner)
{
    // These members are the ones WritePending reads for each row, apart from the log time, which
    // it takes from the database.
    FLogDateTime = insert<TZXDateTime>(*this);
    FUserID = insert<TZXNumber>(*this);
    FUnyoGroupID = insert<TZXNumber>(*this);
    FUnyoProjectID = insert<TZXNumber>(*this);
    FUnyoGyomuID = insert<TZXNumber>(*this);
    FOSUserName = insert<TZXText>(*this);
    FDomainName = insert<TZXText>(*this);
    FComputerName = insert<TZXText>(*this);
    FIPAddress = insert<TZXText>(*this);
    FNote = insert<TZXText>(*this);
    insert<TZXText>(*this);
    insert<TZXText>(*this);
}

// TZXRDSLogonInfo

TZXRDSLogonInfo::TZXRDSLogonInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    // The OS user name is the key: DeleteDB finds the row by it, so it must be set before saving
    // or deleting.
    FOSUser = KeyInsert(std::make_unique<TZXText>());
    FOSUserDisp = insert<TZXText>(*this);
    FLogonScriptDone = insert<TZXText>(*this);
    FInitLogonTime = insert<TZXDateTime>(*this);
    FLastLogonTime = insert<TZXDateTime>(*this);
    FLastDomainName = insert<TZXText>(*this);
    FLastClientAddress = insert<TZXText>(*this);
    FLastClientName = insert<TZXText>(*this);
}

// Writes the whole record as a new row once the base save has succeeded; there is no update path
// here.
bool TZXRDSLogonInfo::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmInsert);
    sql.AddTable(QStringLiteral("BASIC.RDS_LOGONINFO"));
    sql.SaveClass(QStringLiteral("OSUSER"), FOSUser);
    sql.SaveClass(QStringLiteral("OSUSER_DISP"), FOSUserDisp);
    sql.SaveClass(QStringLiteral("LOGON_SCRIPT_DONE"), FLogonScriptDone);
    sql.SaveClass(QStringLiteral("INIT_LOGONTIME"), FInitLogonTime);
    sql.SaveClass(QStringLiteral("LAST_LOGONTIME"), FLastLogonTime);
    sql.SaveClass(QStringLiteral("LAST_DOMAINNAME"), FLastDomainName);
    sql.SaveClass(QStringLiteral("LAST_CLIENTADDRESS"), FLastClientAddress);
    sql.SaveClass(QStringLiteral("LAST_CLIENTNAME"), FLastClientName);
    sql.Run();
    return !sql.Error();
}

bool TZXRDSLogonInfo::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmDelete);
    sql.AddTable(QStringLiteral("BASIC.RDS_LOGONINFO"));
    sql.AddWhereEqual(QStringLiteral("OSUSER"), FOSUser);
    sql.Run();
    return !sql.Error();
}

// TZXSecurityCtrl

TZXSecurityCtrl::TZXSecurityCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    // The one row of the access settings, which every save writes whole.
    SetRecordGuard(TZXRecordGuard::Compared({QStringLiteral("GROUPWARE.SCアクセス管理"), {}}));
    // The entry under construction: LoadFromDB fills in the machine data, callers set the rest,
    // and WriteLog copies it. It is reused for every log entry.
    FCurrentLog = MemberInsert(std::make_unique<TZXAccessLog>(this));
    FLogEnabled = insert<TZXBoolean>(*this);
    FRetentionSet = insert<TZXBoolean>(*this);
    FRetentionDays = insert<TZXNumber>(*this);
    FLoggedOperations = insert<TStringList>(*this);
    FAccessGroupID = insert<TZXNumber>(*this);
    FAccessGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXAccessGroup>()));
    MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXAccessLog>()));
    KeyInsert(std::make_unique<TZXNumber>());
    KeyInsert(std::make_unique<TZXText>());
    FRDSLogonInfoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXRDSLogonInfo>()));
}

TZXSecurityCtrl::~TZXSecurityCtrl()
{
    // Rows kept back while the host held the embedded database's writer are not lost
    // when the controller goes.
    try {
        // FlushLog can throw when a rollback fails in WritePending, and an exception leaving a
        // destructor ends the program, hence the catch. The log database and query are still alive
        // here, as members are destroyed only after this body.
        FlushLog();
    } catch (const db::DatabaseError&) {
    }
}

// Takes ownership of the log connection; passing null turns WriteLog into a no-op that returns
// true. Rows already pending are not dropped and go to whichever connection is set when they are
// next written.
void TZXSecurityCtrl::SetLogConnection(std::unique_ptr<db::Database> ADatabase)
{
    // The query was built on the old database and must go before it, or it would refer to a
    // destroyed object.
    FLogQuery.reset();
    FLogDatabase = std::move(ADatabase);
    if (FLogDatabase)
        FLogQuery = std::make_unique<db::Query>(*FLogDatabase);
}

bool TZXSecurityCtrl::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // These values are set once per load and then copied into every log row, so the log shows the
    // machine data as it was when the settings were loaded.
    FCurrentLog->OSUserName()->SetText(os::MachineInfo::loginUserName());
    FCurrentLog->DomainName()->SetText(os::MachineInfo::domainName());
    FCurrentLog->ComputerName()->SetText(os::MachineInfo::computerName());
    FCurrentLog->IPAddress()->SetText(os::MachineInfo::ipAddress());

    const TZXSystemConnection connection = host();
    TZXLockingSQL sql;
    sql.IniOn(connection, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SCアクセス管理"));
    sql.Run();
    // Settings that could not be read are not "logging off", nor the groups "none".
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("アクセスグループID"), FAccessGroupID);
        sql.LoadBoolean(QStringLiteral("ログ有無"), FLogEnabled, kYes);
        sql.LoadClass(QStringLiteral("ログ保存日数"), FRetentionDays);
        sql.LoadClass(QStringLiteral("ログ対象操作"), FLoggedOperations);
        // Derived, not stored: 30 days give true, a null column gives false.
        FRetentionSet->SetValue(!FRetentionDays->IsNull());
    }
    sql.Fin();

    sql.IniOn(connection, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SCアクセスグループ"));
    sql.AddOrderBy(QStringLiteral("順番"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // Only the header of each group is read here. Its roles and members stay empty and its
        // default role is still the constructor's full control, so rights must not be checked on
        // it before the group's own LoadFromDB.
        auto* group = static_cast<TZXAccessGroup*>(FAccessGroupList->ZXAdd());
        sql.LoadClass(QStringLiteral("アクセスグループID"), group->AccessGroupID());
        sql.LoadClass(QStringLiteral("アクセスグループ名"), group->AccessGroupName());
        sql.LoadUpdateInfoEx(group->UpdateInfoEx());
    }
    sql.Fin();
    return true;
}

// Chooses between update and insert by counting the rows first. Both statements write the same
// four columns, so a new setting needs one line here and one in LoadFromDB.
bool TZXSecurityCtrl::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // The settings are one row; an installation without it gets it from this save
    // rather than an update that stores nothing.
    bool rowExists = false;
    {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmSelect);
        sql.AddTable(QStringLiteral("GROUPWARE.SCアクセス管理"));
        sql.AddField(QStringLiteral("count(*) 件数"));
        sql.Run();
        if (sql.Error())
            return false;
        // A count without grouping returns one row even for an empty table, so no end-of-data test
        // is needed.
        rowExists = sql.LoadInteger(QStringLiteral("件数")) > 0;
        sql.Fin();
    }
    TZXLockingSQL sql;
    // The update has no where condition, which relies on the table holding a single row.
    sql.IniOn(host(), rowExists ? rmUpdate : rmInsert);
    sql.AddTable(QStringLiteral("GROUPWARE.SCアクセス管理"));
    sql.SaveClass(QStringLiteral("アクセスグループID"), FAccessGroupID);
    sql.SaveBoolean(QStringLiteral("ログ有無"), FLogEnabled, kNo, kYes);
    sql.SaveClass(QStringLiteral("ログ保存日数"), FRetentionDays);
    sql.SaveClass(QStringLiteral("ログ対象操作"), FLoggedOperations);
    sql.Run();
    return !sql.Error();
}

// Queues a copy of the current entry and tries to write everything pending. True can mean written,
// not wanted, or kept until the host's transaction is over; false means the log database could not
// be opened or the write failed.
bool TZXSecurityCtrl::WriteLog()
{
    if (!FLogEnabled->Value() || !FLogDatabase)
        return true;
    if (!FLogDatabase->isOpen()) {
        try {
            // Nothing has been queued at this point, so an entry whose connection cannot be opened
            // is not kept for a later write.
            FLogDatabase->open();
        } catch (const db::DatabaseError&) {
            return false;
        }
    }
    // An empty list means every operation is logged. Otherwise the list holds the numbers as text,
    // so kind 3 is logged only if the string "3" is in it.
    if (FLoggedOperations->Count() > 0 &&
        !FLoggedOperations->Strings().contains(QString::number(FCurrentLog->OperationKind)))
        return true;

    // The queue needs its own copy, since FCurrentLog is changed for the next entry while this one
    // may still be waiting. LogKind and OperationKind are plain fields and not inserted members,
    // so they are copied by hand.
    auto row = std::make_unique<TZXAccessLog>();
    row->Assign(FCurrentLog);
    row->LogKind = FCurrentLog->LogKind;
    row->OperationKind = FCurrentLog->OperationKind;
    FPendingLogs.push_back(std::move(row));
    // The note belongs to one entry only. Clearing it must follow the copy, and the next entry
    // then starts without it.
    FCurrentLog->Note()->Clear();
    if (HostHoldsTheWriter())
        return true;
    return WritePending();
}

// Writes the rows that WriteLog had to keep back. It is meant to be called after the host's
// transaction has ended; while that still runs, or without a log database, it returns false and
// the rows stay. With nothing pending it returns true even if no connection is set.
bool TZXSecurityCtrl::FlushLog()
{
    if (FPendingLogs.empty())
        return true;
    if (!FLogDatabase || HostHoldsTheWriter())
        return false;
    return WritePending();
}

// SQLite lets one connection write to a database at a time, so writing the log while the host has
// a transaction open on the same file would wait for a lock the host itself holds. FLogDatabase
// must not be null here; both callers test it first.
bool TZXSecurityCtrl::HostHoldsTheWriter() const
{
    const db::Database* hostDatabase = host().Database;
    if (hostDatabase == nullptr || hostDatabase == FLogDatabase.get() || !hostDatabase->inTransaction())
        return false;
    const db::ConnectionParameters& hostSide = hostDatabase->parameters();
    const db::ConnectionParameters& logSide = FLogDatabase->parameters();
    // The block exists only if both sides are SQLite on the same database name. Two connections to
    // ":memory:" each have a database of their own, so equal names do not clash there.
    return hostSide.engine == db::EngineKind::SQLite && logSide.engine == db::EngineKind::SQLite &&
           hostSide.database == logSide.database && hostSide.database != QLatin1String(":memory:");
}

// Writes all pending rows in one transaction, so either every row is stored or none. The caller
// must have made sure that a log database is set and that the host is not blocking it.
bool TZXSecurityCtrl::WritePending()
{
    if (!FLogDatabase->isOpen()) {
        try {
            FLogDatabase->open();
        } catch (const db::DatabaseError&) {
            return false;
        }
    }
    try {
        FLogDatabase->startTransaction();
    } catch (const db::DatabaseError&) {
        return false;
    }
    // Built from the log database and its own query, not from host(), so that log rows commit
    // apart from the host's work.
    const TZXSystemConnection connection{FLogDatabase.get(), FLogQuery.get()};
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection, rmSelect);
    sql.AddTable(QStringLiteral("BASIC.ＺＸ汎用排他制御"));
    sql.AddWhere(QStringLiteral("排他制御ＮＯ = :排他制御ＮＯ"), QStringLiteral("排他制御ＮＯ"),
                 values.Number(crLogWriter));
    // Locks the log writer's row until the transaction ends, which makes competing writers take
    // turns; the clause limits the wait to 10 seconds.
    sql.SetLockClause(QStringLiteral("for update wait 10"));
    sql.RunSilent();
    // Any failed statement fails the whole write: the rows stay kept for the next one.
    bool failed = sql.Error();
    sql.Fin();

    for (const auto& pending : FPendingLogs) {
        const TZXAccessLog& row = *pending;
        sql.IniOn(connection, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SCアクセスログ"));
        // The time is taken when the row is inserted, not when WriteLog queued it, so rows that
        // waited carry the time of the write.
        sql.SaveSysDateTime(QStringLiteral("ログ日時"));
        // Kinds 1 to 3 are stored as numbers; 0 or 4, for example, take the other branch. The
        // operation kind follows the same pattern with the range 1 to 10.
        if (row.LogKind >= 1 && row.LogKind <= 3)
            sql.SaveInteger(QStringLiteral("ログ種類"), row.LogKind);
        else
            sql.SaveString(QStringLiteral("ログ種類"), QString());
        if (row.OperationKind >= 1 && row.OperationKind <= 10)
            sql.SaveInteger(QStringLiteral("操作種類"), row.OperationKind);
        else
            sql.SaveString(QStringLiteral("操作種類"), QString());
        sql.SaveClass(QStringLiteral("運用グループID"), row.UnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), row.UnyoProjectID());
        sql.SaveClass(QStringLiteral("運用業務ID"), row.UnyoGyomuID());
        sql.SaveClass(QStringLiteral("ユーザーID"), row.UserID());
        sql.SaveClass(QStringLiteral("OSユーザー名"), row.OSUserName());
        sql.SaveClass(QStringLiteral("ドメイン名"), row.DomainName());
        sql.SaveClass(QStringLiteral("コンピュータ名"), row.ComputerName());
        sql.SaveClass(QStringLiteral("IPアドレス"), row.IPAddress());
        sql.SaveClass(QStringLiteral("備考"), row.Note());
        // After the first failure, including a failed lock, the loop still runs but executes
        // nothing more, as the transaction will be rolled back anyway.
        if (!failed) {
            sql.RunSilent();
            failed = sql.Error();
        }
    }

    // Old rows are removed in the same transaction as each write. Null or 0 days means nothing is
    // deleted.
    if (!failed && !FRetentionDays->IsNull() && FRetentionDays->Number() > 0) {
        sql.IniOn(connection, rmDelete);
        sql.AddTable(QStringLiteral("GROUPWARE.SCアクセスログ"));
        // The extra day gives some margin: with 30 days, a row aged 30.5 days yields 29.5 and
        // stays, while one aged 31.5 yields 30.5 and is deleted.
        sql.AddWhere(QStringLiteral("(SYSDATE - 1 - ログ日時) > :ログ保存日数"), QStringLiteral("ログ保存日数"),
                     FRetentionDays);
        sql.RunSilent();
        failed = sql.Error();
    }

    try {
        if (failed)
            FLogDatabase->rollback();
        else
            FLogDatabase->commit();
    } catch (const db::DatabaseError&) {
        // Reached when the commit or the first rollback throws. This rollback may throw too, and
        // the exception then leaves the method with the rows still pending.
        FLogDatabase->rollback();
        return false;
    }
    // The queue is emptied only after a successful commit. Clearing it earlier would lose the rows
    // if the commit failed.
    if (!failed)
        FPendingLogs.clear();
    return !failed;
}
