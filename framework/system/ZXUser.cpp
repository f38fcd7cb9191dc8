/*
 * Loads and saves one user together with the rows that hang on it: access group, groups, menus,
 * header and my-top items, ranges, roles, stamp and menu categories. LoadFromDB fills the members
 * table by table and records in FLoadFailed whether the user came in whole; SaveToDB refuses when
 * it did not, and otherwise inserts the rows anew, numbered by list position. The menu part also
 * travels through XML files, which are read into a separate user first. The statements share the
 * builder from ZXS(), so a select is finished before the next one begins.
 */
#include "framework/system/ZXUser.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserMenu.h"
#include "framework/system/ZXUserRange.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/PasswordHash.h"

#include "framework/core/ZXErrors.h"

#include <QFileInfo>
#include <QUuid>

using zx::publish;

// The three password members, the GUID and the organisation lists worked out while loading are not
// among the published names. A member added in the constructor has to be added here as well if it
// is to be published.
ZX_REGISTER_CLASS(TZXUser, TZXBasic, publish(QStringLiteral("_UserID"), &TZXUser::UserID),
                  publish(QStringLiteral("_UserName"), &TZXUser::UserName),
                  publish(QStringLiteral("_DisplayName"), &TZXUser::DisplayName),
                  publish(QStringLiteral("_NickName"), &TZXUser::NickName),
                  publish(QStringLiteral("_SyokuinID"), &TZXUser::SyokuinID),
                  publish(QStringLiteral("_Seibetu"), &TZXUser::Seibetu),
                  publish(QStringLiteral("_AccessGroup"), &TZXUser::AccessGroup),
                  publish(QStringLiteral("_MyTopColCnt"), &TZXUser::MyTopColCnt),
                  publish(QStringLiteral("_UserConfig"), &TZXUser::UserConfig),
                  publish(QStringLiteral("_UserGroupList"), &TZXUser::UserGroupList),
                  publish(QStringLiteral("_MenuList"), &TZXUser::MenuList),
                  publish(QStringLiteral("_HeaderMenuItemList"), &TZXUser::HeaderMenuItemList),
                  publish(QStringLiteral("_MyTopMenuItemList"), &TZXUser::MyTopMenuItemList),
                  publish(QStringLiteral("_SuddenChangeMenuItem"), &TZXUser::SuddenChangeMenuItem),
                  publish(QStringLiteral("_TantoRangeList"), &TZXUser::TantoRangeList),
                  publish(QStringLiteral("_UserRoleList"), &TZXUser::UserRoleList),
                  publish(QStringLiteral("_UserMenuCategoryCtrl"), &TZXUser::UserMenuCategoryCtrl),
                  publish(QStringLiteral("_UserStamp"), &TZXUser::UserStamp),
                  publish(QStringLiteral("_SeibetuDispKbn"), &TZXUser::SeibetuDispKbn),
                  publish(QStringLiteral("_ColorMode"), &TZXUser::ColorMode),
                  publish(QStringLiteral("_TantoHaniTabNotVisible"), &TZXUser::TantoHaniTabNotVisible),
                  publish(QStringLiteral("_UserMenuTabNotVisible"), &TZXUser::UserMenuTabNotVisible),
                  publish(QStringLiteral("_AccountUnEnabled"), &TZXUser::AccountUnEnabled),
                  publish(QStringLiteral("_IconID"), &TZXUser::IconID),
                  publish(QStringLiteral("_BackUpCtrlKbn"), &TZXUser::BackUpCtrlKbn),
                  publish(QStringLiteral("_KozaInfoNotVisible"), &TZXUser::KozaInfoNotVisible),
                  publish(QStringLiteral("_PrintDouiGengo"), &TZXUser::PrintDouiGengo),
                  publish(QStringLiteral("_EnableNyukin"), &TZXUser::EnableNyukin))

namespace {

// Serves two rules that have to agree: automatic numbering starts here, and DeleteCheck refuses
// the users below it.
constexpr int kFirstUserID = 100;
// Stored booleans are text. Loading passes only this value, as the one that means true; saving
// passes kFalse first and kTrue second, and swapping the two would invert the flags in the
// database.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");
const QString kUserColumn = QStringLiteral("ユーザーID");
const QString kUserTable = QStringLiteral("GROUPWARE.SUユーザー");
const QString kGroupColumn = QStringLiteral("運用グループID");
const QString kProjectColumn = QStringLiteral("運用事業ID");

// Every table that holds rows of one user, in the order they are deleted.
// Every table that holds rows of one user, in the order they are deleted; the menu
// categories, which the category controller rewrites itself, go only with a real delete.
const char* const kUserTables[] = {
    "GROUPWARE.SUユーザー",     "GROUPWARE.SUユーザー権限", "GROUPWARE.SUメニュー",
    "GROUPWARE.SUメニュー項目", "GROUPWARE.SUメニュー項目S", "GROUPWARE.SUヘッダ項目",
    "GROUPWARE.SUマイトップ項目", "GROUPWARE.SU所属グループ", "GROUPWARE.SU担当範囲",
    "GROUPWARE.SU役割",         "GROUPWARE.SUユーザー確認印",
};
const QString kCategoryColumn = QStringLiteral("メニュー分類ID");
const QString kMenuColumn = QStringLiteral("メニューID");
const QString kItemColumn = QStringLiteral("メニュー項目ID");
const QString kTaskColumn = QStringLiteral("運用業務ID");
// The save walks the columns 1 to 3 and leaves out an item with another column number, so raising
// the number of columns starts here.
constexpr int kMyTopColumns = 3;

// The stamp's statements do not use this query: LoadStamp and SaveStamp pass null together with
// the rmTbl modes.
db::Query* hostQuery()
{
    return TZXUnyoSource::Host().Query;
}

// Inserts the row prepared on the builder; false when it failed.
bool runStatement(TZXSQL& sql)
{
    sql.Run();
    return !sql.Error();
}

// The cast is unchecked, so Item has to be the class the list was created with or a base of it.
// Reading the my-top items as TZXUserMenuItem relies on the latter.
template <class Item>
Item* itemAt(const TZXList& list, int index)
{
    return static_cast<Item*>(list.Items(index));
}

// The task columns of an item row.
void loadTask(TZXSQL& sql, TZXUserMenuItem& item)
{
    sql.LoadClass(QStringLiteral("運用グループID"), item.UnyoGroupID());
    sql.LoadClass(QStringLiteral("運用事業ID"), item.UnyoProjectID());
    sql.LoadClass(kTaskColumn, item.UnyoGyomuID());
}

// Has to write the same three columns that loadTask reads. Menu items, sub-items, header items and
// my-top items share the pair, so a change here reaches four tables.
void saveTask(TZXSQL& sql, const TZXUserMenuItem& item)
{
    sql.SaveClass(QStringLiteral("運用グループID"), item.UnyoGroupID());
    sql.SaveClass(QStringLiteral("運用事業ID"), item.UnyoProjectID());
    sql.SaveClass(kTaskColumn, item.UnyoGyomuID());
}

// Used for menu items and header items only; sub-items and my-top items are stored without these
// two flags.
void loadFlags(TZXSQL& sql, TZXUserMenuItem& item)
{
    sql.LoadBoolean(QStringLiteral("業務メニュー非表示"), item.UnDispGyomuMenu(), kTrue);
    sql.LoadBoolean(QStringLiteral("プロフィール非表示"), item.UnDispProfile(), kTrue);
}

void saveFlags(TZXSQL& sql, const TZXUserMenuItem& item)
{
    sql.SaveBoolean(QStringLiteral("業務メニュー非表示"), item.UnDispGyomuMenu(), kFalse, kTrue);
    sql.SaveBoolean(QStringLiteral("プロフィール非表示"), item.UnDispProfile(), kFalse, kTrue);
}

// A select of the user's rows of the table in the order given.
void selectRows(TZXSQL& sql, const QString& table, const TZXAutoNumber* userID, const QString& order)
{
    // The select is left open on its first row. The caller walks the rows and has to end with
    // FinishLoad, which also records a failure of this statement.
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(table);
    sql.AddWhereEqual(kUserColumn, userID);
    sql.AddOrderBy(order);
    sql.Run();
}

} // namespace

TZXUser::TZXUser(TObject* AOwner) : TZXBasic(AOwner)
{
    FUserID = KeyInsert(std::make_unique<TZXAutoNumber>());
    // The ID is the user's key and its number is drawn automatically, from kFirstUserID upwards.
    // The other members are plain content and go in through MemberInsert.
    FUserID->SetListAutoSetType(laCode);
    FUserID->SetZXStartMax(kFirstUserID);
    AutoNumberInsert(FUserID, atCreating);
    // The user's rows carry no update stamps: a save compares them as stored with
    // what was loaded.
    std::vector<TZXGuardedRows> userRows;
    // The main table is left out of this list because it is handed to the guard separately, as the
    // user's own row. The lambdas capture this object and read FUserID when they are called, so
    // they follow an ID that is assigned later.
    for (const char* table : kUserTables)
        if (QString::fromUtf8(table) != kUserTable)
            userRows.push_back({QString::fromUtf8(table), {{kUserColumn, [this] { return FUserID; }}}});
    // Added by hand, since kUserTables leaves the menu categories out although a save of the user
    // rewrites them too.
    userRows.push_back({QStringLiteral("GROUPWARE.SUメニュー分類"), {{kUserColumn, [this] { return FUserID; }}}});
    SetRecordGuard(TZXRecordGuard::Compared({kUserTable, {{kUserColumn, [this] { return FUserID; }}}}, std::move(userRows)));
    FUserName = MemberInsert(std::make_unique<TZXText>());
    FUserName->SetListAutoSetType(laName);
    // Three members share the password: FPassword takes a newly entered one, FPasswordCheck its
    // repetition, and FStoredPassword the value of the database. Loading fills only the last, so
    // an empty FPassword at the save means that the password stays as it is.
    FPassword = MemberInsert(std::make_unique<TZXText>());
    FPasswordCheck = MemberInsert(std::make_unique<TZXText>());
    FStoredPassword = MemberInsert(std::make_unique<TZXText>());
    FDisplayName = MemberInsert(std::make_unique<TZXText>());
    FNickName = MemberInsert(std::make_unique<TZXText>());
    FSyokuinID = MemberInsert(std::make_unique<TZXSyokuinID>());
    FSeibetu = MemberInsert(std::make_unique<TZXText>());
    FAccessGroup = MemberInsert(std::make_unique<TZXAccessGroup>(this));
    FMyTopColCnt = MemberInsert(std::make_unique<TZXNumber>());
    FMyTopColCnt->SetNumber(0);
    FUserConfig = MemberInsert(std::make_unique<TZXUserConfig>(this));
    FUserGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserGroup>()));
    FMenuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserMenu>()));
    FHeaderMenuItemList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserMenuItem>()));
    FMyTopMenuItemList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserMyTopMenuItem>()));
    FSuddenChangeMenuItem = MemberInsert(std::make_unique<TZXUserMenuItem>(this));
    FTantoRangeList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTantoRange>()));
    FUserRoleList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserRole>()));
    FUserMenuCategoryCtrl = MemberInsert(std::make_unique<TZXUserMenuCategoryCtrl>(this));
    FUserStamp = MemberInsert(std::make_unique<TZXUserStamp>(this));
    FUserGUID = MemberInsert(std::make_unique<TZXGUID>());
    FSeibetuDispKbn = MemberInsert(std::make_unique<TZXText>());
    FColorMode = MemberInsert(std::make_unique<TZXNumber>());
    FTantoHaniTabNotVisible = MemberInsert(std::make_unique<TZXBoolean>());
    // A user created in memory starts with the range tab hidden; LoadUserRow replaces this by the
    // stored flag.
    FTantoHaniTabNotVisible->SetValue(true);
    FUserMenuTabNotVisible = MemberInsert(std::make_unique<TZXBoolean>());
    FAccountUnEnabled = MemberInsert(std::make_unique<TZXBoolean>());
    FBackUpCtrlKbn = MemberInsert(std::make_unique<TZXNumber>());
    FKozaInfoNotVisible = MemberInsert(std::make_unique<TZXBoolean>());
    // This list and the next two are derived while loading, from the staff member's affiliations
    // and the projects of the ranges. The save writes none of them.
    FSyozokuKikanList = MemberInsert(std::make_unique<TStringList>());
    FRangeKikanList = MemberInsert(std::make_unique<TStringList>());
    FRangeJigyosyoList = MemberInsert(std::make_unique<TStringList>());
    FIconID = MemberInsert(std::make_unique<TZXNumber>());
    FPrintDouiGengo = MemberInsert(std::make_unique<TZXText>());
    FEnableNyukin = MemberInsert(std::make_unique<TZXText>());
}

// An exact, case-sensitive comparison. Two empty fields count as confirmed, which lets a user be
// saved without entering a new password.
bool TZXUser::IsPasswordConfirmed() const
{
    return FPassword->Text() == FPasswordCheck->Text();
}

// Takes out what may not be shared by two users: login name, passwords, GUID and stamp. With the
// GUID empty, SaveUserRow draws a new one for the copy. The user ID is not touched here, and
// menus, ranges and the other settings stay for the copy to take over.
void TZXUser::ClearIdentityForCopy()
{
    FUserName->Clear();
    FPassword->Clear();
    FPasswordCheck->Clear();
    FStoredPassword->Clear();
    FUserGUID->Clear();
    FUserStamp->Clear();
}

// Returns the first range of that group and project. The null checks keep a range that is only
// half filled in from matching, whatever number its empty member would give. LoadRoles uses this
// to hand each role to its range.
TZXTantoRange* TZXUser::GetTantoRange(int AUnyoGroupID, int AUnyoProjectID) const
{
    for (int index = 0; index < FTantoRangeList->Count(); ++index) {
        auto* range = itemAt<TZXTantoRange>(*FTantoRangeList, index);
        if (!range->UnyoGroupID()->IsNull() && range->UnyoGroupID()->Number() == AUnyoGroupID
            && !range->UnyoProjectID()->IsNull() && range->UnyoProjectID()->Number() == AUnyoProjectID)
            return range;
    }
    return nullptr;
}

// Only users numbered from kFirstUserID can be deleted: 100 passes, 99 is refused with the
// warning, and so is a user that has no ID yet.
bool TZXUser::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    if (!FUserID->IsNull() && FUserID->Number() >= kFirstUserID)
        return true;
    ZXR().MWarning(QStringLiteral("選択されたユーザーは削除できません"));
    return false;
}

// ---- loading ---------------------------------------------------------------------------

void TZXUser::FinishLoad(TZXSQL& ASql)
{
    // The error is read before Fin ends the statement. The flag only ever goes up here, so a later
    // select that succeeds cannot hide an earlier failure.
    FLoadFailed = FLoadFailed || ASql.Error();
    ASql.Fin();
}

// The order of the parts matters. The user row gives the staff ID that LoadAffiliations needs, the
// menus have to exist before their items are attached, and the ranges before the roles are.
bool TZXUser::LoadFromDB()
{
    // A failing statement is reported by the builder; the remaining parts still load,
    // but the user is not whole: the load answers false and the user's save refuses,
    // so that nobody saves it back over the rows that did not load.
    FLoadFailed = true;
    // The flag is already up at this point, so a refusal or an exception in the base class leaves
    // the user blocked for saving. It is lowered only once the base load has succeeded.
    if (!TZXBasic::LoadFromDB())
        return false;
    FLoadFailed = false;
    LoadUserRow();
    LoadGroups();
    LoadMenus();
    LoadMenuItems();
    LoadHeaderAndMyTop();
    LoadRanges();
    LoadRoles();
    LoadStamp();
    LoadAffiliations();
    LoadRangeOrganisations();
    // The controller loads by its own key, so the user's ID has to be handed over first.
    FUserMenuCategoryCtrl->CUserID()->Assign(FUserID);
    bool loaded = FUserMenuCategoryCtrl->LoadFromDB();
    // The call stands to the left of the && so that it runs even when the categories failed. The
    // other way round, the first failure would skip the remaining loads.
    loaded = FUserConfig->LoadFromDB() && loaded;
    // The staff member's name and the access group's content are shown only (the user
    // stores just their IDs), but a failed read leaves the user not whole all the same.
    if (!FSyokuinID->IsNull())
        loaded = FSyokuinID->LoadFromDB() && loaded;
    if (!FAccessGroup->AccessGroupID()->IsNull())
        loaded = FAccessGroup->LoadFromDB() && loaded;
    // Brings two ways of reporting together: the selects of this class raise the flag in
    // FinishLoad, while the member objects answer through their return value.
    FLoadFailed = FLoadFailed || !loaded;
    return !FLoadFailed;
}

// Reads two rows, the user's own and the one that names the access group. A row that does not
// exist is no failure: the members keep the values they had and the load goes on. Only a statement
// with an error marks the user as not whole.
void TZXUser::LoadUserRow()
{
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"));
    sql.AddWhereEqual(kUserColumn, FUserID);
    sql.Run();
    if (!sql.Error() && !sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("ユーザー名"), FUserName);
        // Goes into FStoredPassword and not into FPassword; a value in FPassword would be taken
        // for a new password and hashed again by the save.
        sql.LoadClass(QStringLiteral("パスワード"), FStoredPassword);
        sql.LoadClass(QStringLiteral("名前"), FDisplayName);
        sql.LoadClass(QStringLiteral("ニックネーム"), FNickName);
        sql.LoadClass(QStringLiteral("性別"), FSeibetu);
        sql.LoadClass(QStringLiteral("職員ID"), FSyokuinID);
        sql.LoadClass(QStringLiteral("マイトップ列数"), FMyTopColCnt);
        sql.LoadClass(QStringLiteral("急変運用グループID"), FSuddenChangeMenuItem->UnyoGroupID());
        sql.LoadClass(QStringLiteral("急変運用事業ID"), FSuddenChangeMenuItem->UnyoProjectID());
        sql.LoadClass(QStringLiteral("急変運用業務ID"), FSuddenChangeMenuItem->UnyoGyomuID());
        // The name of this item has no column; it is set to a fixed text, and the save writes only
        // the three task IDs.
        FSuddenChangeMenuItem->MenuItemName()->SetText(QStringLiteral("急変対応"));
        sql.LoadClass(QStringLiteral("ユーザーGUID"), FUserGUID);
        sql.LoadClass(QStringLiteral("性別表示区分"), FSeibetuDispKbn);
        sql.LoadClass(QStringLiteral("印刷色区分"), FColorMode);
        sql.LoadBoolean(QStringLiteral("担当範囲非表示"), FTantoHaniTabNotVisible, kTrue);
        sql.LoadBoolean(QStringLiteral("メニュー非表示"), FUserMenuTabNotVisible, kTrue);
        sql.LoadBoolean(QStringLiteral("ログイン拒否"), FAccountUnEnabled, kTrue);
        sql.LoadClass(QStringLiteral("バックアップ管理区分"), FBackUpCtrlKbn);
        sql.LoadBoolean(QStringLiteral("口座情報非表示"), FKozaInfoNotVisible, kTrue);
        sql.LoadClass(QStringLiteral("アイコンID"), FIconID);
        sql.LoadClass(QStringLiteral("同意欄元号印字"), FPrintDouiGengo);
        sql.LoadClass(QStringLiteral("入金管理制御"), FEnableNyukin);
    }
    FinishLoad(sql);

    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー権限"));
    sql.AddWhereEqual(kUserColumn, FUserID);
    sql.Run();
    // Without a row the access group's ID stays as it was, and LoadFromDB reads the group's
    // content only when there is an ID.
    if (!sql.Error() && !sql.GetEOF())
        sql.LoadClass(QStringLiteral("アクセスグループID"), FAccessGroup->AccessGroupID());
    FinishLoad(sql);
}

// Joins the membership with the group master for the group's name. A membership whose group no
// longer exists drops out of the join, so it is missing from the list and disappears from the
// table with the next save.
void TZXUser::LoadGroups()
{
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SU所属グループ"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUグループ"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("B.グループID, B.グループ名"));
    sql.AddWhereString(QStringLiteral("A.グループID = B.グループID"));
    sql.AddWhere(QStringLiteral("A.ユーザーID = :ユーザーID"), kUserColumn, FUserID);
    sql.AddOrderBy(QStringLiteral("A.順番"));
    sql.Run();
    // The same loop recurs in the other loads: the error is asked for before the end of the data,
    // so a failing select or fetch ends the loop and FinishLoad then records it.
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* group = static_cast<TZXUserGroup*>(FUserGroupList->ZXAdd());
        sql.LoadClass(QStringLiteral("グループID"), group->UserGroupID());
        sql.LoadClass(QStringLiteral("グループ名"), group->UserGroupName());
    }
    FinishLoad(sql);
}

void TZXUser::LoadRanges()
{
    // A range whose project is gone is not loaded, so the next save drops it.
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SU担当範囲"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.担当範囲ID, a.運用グループID, a.運用事業ID, a.居室グループID, a.居室グループIDS, "
                                "b.運用種別ID"));
    sql.AddWhereString(QStringLiteral("a.運用グループID = b.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID"));
    sql.AddWhere(QStringLiteral("a.ユーザーID = :ユーザーID"), kUserColumn, FUserID);
    sql.AddOrderBy(QStringLiteral("a.順番"));
    sql.Run();
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* range = static_cast<TZXTantoRange*>(FTantoRangeList->ZXAdd());
        sql.LoadClass(QStringLiteral("担当範囲ID"), range->TantoRangeID());
        sql.LoadClass(kGroupColumn, range->UnyoGroupID());
        sql.LoadClass(kProjectColumn, range->UnyoProjectID());
        sql.LoadClass(QStringLiteral("居室グループID"), range->RoomGroupID());
        // Several room groups are kept in one column as comma text, which SaveRangesAndRoles
        // writes back from the same list.
        range->RoomGroupIDS()->SetCommaText(sql.LoadString(QStringLiteral("居室グループIDS")));
        // Comes from the project's row, not from the range's own, and is therefore not written
        // back by the save.
        sql.LoadClass(QStringLiteral("運用種別ID"), range->V_UnyoTypeID());
    }
    FinishLoad(sql);
}

void TZXUser::LoadRoles()
{
    // A role whose group and project match no range stays in the stored list but
    // reaches no range, so the next save (which rebuilds the roles) drops it.
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SU役割"));
    sql.AddWhereEqual(kUserColumn, FUserID);
    sql.AddOrderBy(QStringLiteral("順番"));
    sql.Run();
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* role = static_cast<TZXUserRole*>(FUserRoleList->ZXAdd());
        sql.LoadClass(kGroupColumn, role->UnyoGroupID());
        sql.LoadClass(kProjectColumn, role->UnyoProjectID());
        sql.LoadClass(QStringLiteral("役割ID"), role->RoleID());
        // A role without an ID stays in the list but is given to no range.
        if (role->RoleID()->IsNull())
            continue;
        // Works only because LoadRanges has run before. From here on the range's own role list is
        // what counts: the save builds the role rows from it.
        if (TZXTantoRange* range = GetTantoRange(role->UnyoGroupID()->Number(), role->UnyoProjectID()->Number()))
            range->AddRole(role->RoleID()->Number());
    }
    FinishLoad(sql);
}

void TZXUser::LoadStamp()
{
    TZXSQL& sql = ZXS();
    // The picture is read through the builder's table mode, which is given no query and takes its
    // condition from AddKey instead of a where clause.
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー確認印"));
    sql.AddKey(kUserColumn, FUserID);
    sql.Run();
    if (!sql.Error() && !sql.GetEOF())
        sql.LoadClass(QStringLiteral("確認印画像"), FUserStamp->Picture());
    FinishLoad(sql);
}

// Depends on the staff ID that LoadUserRow has read. A user who is not linked to a staff member
// has no affiliations, and the list stays empty without any statement being run.
void TZXUser::LoadAffiliations()
{
    if (FSyokuinID->IsNull())
        return;
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.職員所属"));
    sql.AddField(QStringLiteral("サービス機関ＣＤ"));
    sql.AddWhereEqual(QStringLiteral("職員所属ＣＤ"), FSyokuinID);
    sql.AddOrderBy(QStringLiteral("サービス機関ＣＤ"));
    sql.Run();
    for (; !sql.Error() && !sql.GetEOF(); sql.Next())
        FSyozokuKikanList->Add(QString::number(sql.LoadInteger(QStringLiteral("サービス機関ＣＤ"))));
    FinishLoad(sql);
}

// Works in two steps. The first select collects the organisations named by the projects of the
// user's ranges; the second looks up the offices those organisations belong to. The results go
// into FRangeKikanList and FRangeJigyosyoList.
void TZXUser::LoadRangeOrganisations()
{
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SU担当範囲"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("b.サービス機関IDS"));
    sql.AddWhereString(QStringLiteral("a.運用グループID = b.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID"));
    sql.AddWhere(QStringLiteral("a.ユーザーID = :ユーザーID"), kUserColumn, FUserID);
    sql.Run();
    QList<int> organisations;
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        // The column holds a comma list. From "3, 5,,3" the empty part is skipped, the blanks are
        // trimmed and the second 3 is recognised as known, which leaves 3 and 5.
        const QStringList ids = sql.LoadString(QStringLiteral("サービス機関IDS")).split(u',', Qt::SkipEmptyParts);
        for (const QString& text : ids) {
            const QString id = text.trimmed();
            // The check runs against the list built so far, so an organisation shared by several
            // ranges is entered once.
            if (id.isEmpty() || FRangeKikanList->Strings().contains(id))
                continue;
            FRangeKikanList->Add(id);
            bool isNumber = false;
            const int value = id.toInt(&isNumber);
            // Text that is no integer stays in FRangeKikanList but does not take part in the
            // search for offices.
            if (isNumber)
                organisations << value;
        }
    }
    FinishLoad(sql);
    // Without this return the second statement would get an empty in-list, which is not valid SQL.
    if (organisations.isEmpty())
        return;

    // The IDs enter the statement as integers, never as the column's text.
    QStringList inList;
    // The organisations 3 and 5 give the condition サービス機関ＣＤ in (3,5).
    for (const int id : organisations)
        inList << QString::number(id);
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.サービス機関"));
    // Several organisations can belong to one office; distinct returns it once.
    sql.AddField(QStringLiteral("distinct 事業所ＣＤ"));
    sql.AddWhereString(QStringLiteral("サービス機関ＣＤ in (%1)").arg(inList.join(u',')));
    sql.AddWhereString(QStringLiteral("事業所ＣＤ is not null"));
    sql.AddOrderBy(QStringLiteral("事業所ＣＤ"));
    sql.Run();
    for (; !sql.Error() && !sql.GetEOF(); sql.Next())
        FRangeJigyosyoList->Add(QString::number(sql.LoadInteger(QStringLiteral("事業所ＣＤ"))));
    FinishLoad(sql);
}

// Has to run before LoadMenuItems, which attaches each item to a menu found in this list. The list
// order follows 順番, the number the save derives from the position.
void TZXUser::LoadMenus()
{
    TZXSQL& sql = ZXS();
    selectRows(sql, QStringLiteral("GROUPWARE.SUメニュー"), FUserID, QStringLiteral("順番"));
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* menu = static_cast<TZXUserMenu*>(FMenuList->ZXAdd());
        sql.LoadClass(kCategoryColumn, menu->MenuCategoryID());
        sql.LoadClass(kMenuColumn, menu->MenuID());
        sql.LoadClass(QStringLiteral("メニュー名"), menu->MenuName());
    }
    FinishLoad(sql);
}

void TZXUser::LoadMenuItems()
{
    // Rows of a menu or folder the user does not have are skipped.
    TZXSQL& sql = ZXS();
    selectRows(sql, QStringLiteral("GROUPWARE.SUメニュー項目"), FUserID,
               QStringLiteral("メニュー分類ID, メニューID, 順番"));
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        // A menu is identified by category and menu ID together, so both columns of the row go
        // into the search.
        TZXUserMenu* menu = FindMenu(sql.LoadInteger(kCategoryColumn), sql.LoadInteger(kMenuColumn));
        if (menu == nullptr)
            continue;
        auto* item = static_cast<TZXUserMenuItem*>(menu->MenuItemList()->ZXAdd());
        sql.LoadClass(kItemColumn, item->MenuItemID());
        sql.LoadClass(QStringLiteral("メニュー項目名"), item->MenuItemName());
        loadTask(sql, *item);
        loadFlags(sql, *item);
        sql.LoadClass(QStringLiteral("メニュー種別"), item->MenuType());
    }
    FinishLoad(sql);

    // Second pass, for the entries inside folders. It needs the items of the first pass, because
    // each row names its folder by category, menu and item ID.
    selectRows(sql, QStringLiteral("GROUPWARE.SUメニュー項目S"), FUserID,
               QStringLiteral("メニュー分類ID, メニューID, メニュー項目ID, 順番"));
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        TZXUserMenuItem* folder = FindMenuItem(sql.LoadInteger(kCategoryColumn), sql.LoadInteger(kMenuColumn),
                                               sql.LoadInteger(kItemColumn));
        if (folder == nullptr)
            continue;
        // An entry in a folder has its own ID and name columns and a task, but neither the two
        // display flags nor a menu type. SaveMenus writes the same set.
        auto* item = static_cast<TZXUserMenuItem*>(folder->SubMenuItemList()->ZXAdd());
        sql.LoadClass(QStringLiteral("サブメニュー項目ID"), item->MenuItemID());
        sql.LoadClass(QStringLiteral("サブメニュー項目名"), item->MenuItemName());
        loadTask(sql, *item);
    }
    FinishLoad(sql);
}

void TZXUser::LoadHeaderAndMyTop()
{
    TZXSQL& sql = ZXS();
    selectRows(sql, QStringLiteral("GROUPWARE.SUヘッダ項目"), FUserID, QStringLiteral("順番"));
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* item = static_cast<TZXUserMenuItem*>(FHeaderMenuItemList->ZXAdd());
        sql.LoadClass(kItemColumn, item->MenuItemID());
        sql.LoadClass(QStringLiteral("メニュー項目名"), item->MenuItemName());
        loadTask(sql, *item);
        loadFlags(sql, *item);
    }
    FinishLoad(sql);

    // Sorted by column first and by position within the column second, because 順番 starts again at
    // 1 in each column.
    selectRows(sql, QStringLiteral("GROUPWARE.SUマイトップ項目"), FUserID, QStringLiteral("列番号, 順番"));
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* item = static_cast<TZXUserMyTopMenuItem*>(FMyTopMenuItemList->ZXAdd());
        sql.LoadClass(kItemColumn, item->MenuItemID());
        sql.LoadClass(QStringLiteral("メニュー項目名"), item->MenuItemName());
        loadTask(sql, *item);
        sql.LoadClass(QStringLiteral("列番号"), item->Col());
    }
    FinishLoad(sql);
}

// Compares category and menu ID together and returns the first match. A menu with either ID
// missing is passed over, so it cannot be found by number.
TZXUserMenu* TZXUser::FindMenu(int AMenuCategoryID, int AMenuID) const
{
    for (int index = 0; index < FMenuList->Count(); ++index) {
        auto* menu = itemAt<TZXUserMenu>(*FMenuList, index);
        if (!menu->MenuCategoryID()->IsNull() && menu->MenuCategoryID()->Number() == AMenuCategoryID
            && !menu->MenuID()->IsNull() && menu->MenuID()->Number() == AMenuID)
            return menu;
    }
    return nullptr;
}

// Answers null both when the menu is missing and when the menu has no such item; LoadMenuItems
// relies on this to skip rows without a folder.
TZXUserMenuItem* TZXUser::FindMenuItem(int AMenuCategoryID, int AMenuID, int AMenuItemID) const
{
    const TZXUserMenu* menu = FindMenu(AMenuCategoryID, AMenuID);
    return menu != nullptr ? menu->FindItem(AMenuItemID) : nullptr;
}

// Searches in a fixed order: the items of each menu, then the header, then the my-top items. A
// task found in several places therefore yields its menu item. The item for sudden changes is not
// searched.
TZXUserMenuItem* TZXUser::FindMenuItemByTask(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const
{
    // Looks at the entries of the given list itself and leaves the decision to the item's IsTask.
    // The my-top list can be passed as well, since its items are menu items too.
    const auto findIn = [&](const TZXList& list) -> TZXUserMenuItem* {
        for (int index = 0; index < list.Count(); ++index) {
            auto* item = itemAt<TZXUserMenuItem>(list, index);
            if (item->IsTask(AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID))
                return item;
        }
        return nullptr;
    };
    for (int index = 0; index < FMenuList->Count(); ++index)
        if (TZXUserMenuItem* item = findIn(*itemAt<TZXUserMenu>(*FMenuList, index)->MenuItemList()))
            return item;
    if (TZXUserMenuItem* item = findIn(*FHeaderMenuItemList))
        return item;
    return findIn(*FMyTopMenuItemList);
}

// ---- menu-set files --------------------------------------------------------------------

void TZXUser::SaveMenuSetToFile(const QString& AFileName) const
{
    // The set goes into a fresh user, so that this user's name, ranges, roles and other settings
    // do not get into the file. Only menus, categories, header items and the sudden-change item
    // are copied; the my-top items are not part of a menu set.
    TZXUser set;
    set.FMenuList->AssignList(FMenuList);
    set.FUserMenuCategoryCtrl->Assign(FUserMenuCategoryCtrl);
    // Unties the categories from this user; LoadMenuSetFromFile puts in the ID of the user who
    // takes the set over.
    set.FUserMenuCategoryCtrl->CUserID()->Clear();
    set.FHeaderMenuItemList->AssignList(FHeaderMenuItemList);
    set.FSuddenChangeMenuItem->Assign(FSuddenChangeMenuItem);
    set.SaveToXML(AFileName);
}

bool TZXUser::ReadUserFile(const QString& AFileName, TZXUser& AInto)
{
    // The size is 0 for an empty file and also for one that does not exist. Both end here with
    // false and without a message, unlike a file that can be opened but is refused later.
    if (QFileInfo(AFileName).size() == 0)
        return false;
    return ReadUserDocument(AFileName, [&] { AInto.LoadFromXML(AFileName); }, AInto);
}

bool TZXUser::ReadUserText(const QString& AText, TZXUser& AInto)
{
    // The counterpart of the empty file: false without a message. The empty name passed below
    // makes the error message leave out its file line.
    if (AText.isEmpty())
        return false;
    return ReadUserDocument(QString(), [&] { AInto.LoadFromXMLText(AText); }, AInto);
}

bool TZXUser::ReadUserDocument(const QString& AShownName, const std::function<void()>& ARead, TZXUser& AInto)
{
    // Reading a user's document empties every list first; a menu left in the list
    // tells that the document was refused as another class's.
    const QString refusedMarker = QUuid::createUuid().toString();
    // The text is a fresh random UUID, so no menu name in a document can be taken for the marker.
    static_cast<TZXUserMenu*>(AInto.FMenuList->ZXAdd())->MenuName()->SetText(refusedMarker);
    const auto refuse = [&](const QString& AReason) {
        // Removes the marker menu, which would otherwise stay behind in the caller's user as a
        // real menu.
        AInto.FMenuList->Clear();
        ZXR().MError(QStringLiteral("メニュー設定ファイルとして読み込めませんでした。\r\n")
                     + (AShownName.isEmpty() ? QString() : AShownName + QStringLiteral("\r\n")) + AReason);
        return false;
    };
    // Only the framework's own error type is turned into a message and false; any other exception
    // passes on to the caller, with the marker menu still in the list.
    try {
        ARead();
    } catch (const zx::Error& error) {
        return refuse(QString::fromUtf8(error.what()));
    }
    // An accepted document may contain no menu at all, so the count is checked before the first
    // entry is looked at.
    if (AInto.FMenuList->Count() > 0
        && itemAt<TZXUserMenu>(*AInto.FMenuList, 0)->MenuName()->Text() == refusedMarker)
        return refuse(QStringLiteral("ユーザーの設定ではありません。"));
    return true;
}

// Takes over everything from the user read from a file except what belongs to this user alone: ID,
// GUID, login name, passwords, access group, login lock, backup control, stamp and the settings
// document.
void TZXUser::AssignFromFile(const TZXUser& AFileUser)
{
    // Both sides are merged in a copy, so neither the caller's file user nor this one is seen half
    // merged.
    TZXUser taken;
    taken.Assign(&AFileUser);
    const std::pair<TZXObject*, const TZXObject*> own[] = {
        {taken.FUserID, FUserID},           {taken.FUserGUID, FUserGUID},
        {taken.FUserName, FUserName},       {taken.FPassword, FPassword},
        {taken.FPasswordCheck, FPasswordCheck}, {taken.FStoredPassword, FStoredPassword},
        {taken.FAccessGroup, FAccessGroup},
        {taken.FAccountUnEnabled, FAccountUnEnabled}, {taken.FBackUpCtrlKbn, FBackUpCtrlKbn},
        {taken.FUserStamp, FUserStamp},
        // The settings the screens keep for this user; the save may write them.
        {taken.FUserConfig, FUserConfig},
    };
    // Runs from this user into the copy, overwriting what the file brought. A new member that
    // should not come from a file has to be added to the table above, or the file's value wins.
    for (const auto& [target, source] : own)
        target->Assign(source);
    // Copies the merged user back as a whole. This user's own values come back unchanged, because
    // they were put into the copy before.
    Assign(&taken);
}

bool TZXUser::LoadMenuSetFromFile(const QString& AFileName, TZXUserMenuCategoryCtrl* AOtherCategoryCtrl)
{
    // The file goes into a user of its own first, so that a refused file changes nothing.
    TZXUser set;
    if (!ReadUserFile(AFileName, set))
        return false;
    // From here on the file has been accepted. The lists are replaced, not merged: menus this user
    // had before are gone from memory, and from the database with the next save.
    FMenuList->AssignList(set.FMenuList);
    FUserMenuCategoryCtrl->Assign(set.FUserMenuCategoryCtrl);
    // The file carries no user ID for the categories. Without this line they would not be tied to
    // this user.
    FUserMenuCategoryCtrl->CUserID()->Assign(FUserID);
    if (AOtherCategoryCtrl != nullptr) {
        // A second controller supplied by the caller gets the same categories under the same user
        // ID, so that both show the state of the file.
        AOtherCategoryCtrl->Assign(set.FUserMenuCategoryCtrl);
        AOtherCategoryCtrl->CUserID()->Assign(FUserID);
    }
    FHeaderMenuItemList->AssignList(set.FHeaderMenuItemList);
    FSuddenChangeMenuItem->Assign(set.FSuddenChangeMenuItem);
    return true;
}

// ---- saving ----------------------------------------------------------------------------

bool TZXUser::SaveToDB()
{
    // Saved back, a user that did not load whole would delete the rows it lacks.
    if (FLoadFailed) {
        ZXR().MError(QStringLiteral("ユーザーの設定を読み込めなかったため保存できません。\r\n画面を開き直してください。"));
        return false;
    }
    // The base class goes first and can refuse the save. The methods below only insert into the
    // user's tables and do not update, so the user's previous rows have to be gone by then.
    if (!TZXBasic::SaveToDB())
        return false;
    // Every part is written even after a failure, so that the builder reports each
    // failing statement; any failure fails the save and the caller rolls back.
    bool saved = SaveUserRow();
    // The save stands to the left of the &&; with saved in front, the first failure would skip the
    // parts that follow.
    saved = SaveGroups() && saved;
    saved = SaveMenus() && saved;
    // A last menu category the user no longer has is forgotten.
    const TZXNumber* lastCategory = FUserConfig->LastMenuCategoryID();
    // Compares the remembered category with the categories as they are now in memory, before the
    // controller writes them. The settings are saved here only when the reference had to be
    // dropped.
    if (!lastCategory->IsNull() && FUserMenuCategoryCtrl->FindCategory(lastCategory->Number()) == nullptr) {
        FUserConfig->LastMenuCategoryID()->Clear();
        if (!FUserConfig->SaveToDB())
            return false;
    }
    // Set again before saving, because the ID may have been given to the user after the controller
    // was filled, as with a new user or a copied one.
    FUserMenuCategoryCtrl->CUserID()->Assign(FUserID);
    saved = FUserMenuCategoryCtrl->SaveToDB() && saved;
    saved = SaveHeaderAndMyTop() && saved;
    saved = SaveRangesAndRoles() && saved;
    saved = SaveStamp() && saved;
    return saved;
}

bool TZXUser::SaveUserRow()
{
    // Drawn once and then kept: an existing user writes its GUID back although its row is inserted
    // anew, while a new user or a copy arrives here with an empty one.
    if (FUserGUID->Text().isEmpty())
        FUserGUID->NewGUID();
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmInsert);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"));
    sql.SaveClass(kUserColumn, FUserID);
    sql.SaveClass(QStringLiteral("ユーザー名"), FUserName);
    // A new password entered replaces the stored one; an older plain value is hashed.
    FStoredPassword->SetText(FPassword->Text().isEmpty()
                                 ? os::storablePassword(FStoredPassword->Text(), FStoredPassword->Text())
                                 : os::hashPassword(FPassword->Text()));
    // FStoredPassword now holds the value that goes into the row, so a later save of the same
    // object with FPassword empty keeps this password.
    sql.SaveClass(QStringLiteral("パスワード"), FStoredPassword);
    sql.SaveClass(QStringLiteral("名前"), FDisplayName);
    sql.SaveClass(QStringLiteral("ニックネーム"), FNickName);
    sql.SaveClass(QStringLiteral("性別"), FSeibetu);
    sql.SaveClass(QStringLiteral("職員ID"), FSyokuinID);
    sql.SaveClass(QStringLiteral("マイトップ列数"), FMyTopColCnt);
    sql.SaveClass(QStringLiteral("急変運用グループID"), FSuddenChangeMenuItem->UnyoGroupID());
    sql.SaveClass(QStringLiteral("急変運用事業ID"), FSuddenChangeMenuItem->UnyoProjectID());
    sql.SaveClass(QStringLiteral("急変運用業務ID"), FSuddenChangeMenuItem->UnyoGyomuID());
    sql.SaveClass(QStringLiteral("ユーザーGUID"), FUserGUID);
    sql.SaveClass(QStringLiteral("性別表示区分"), FSeibetuDispKbn);
    sql.SaveClass(QStringLiteral("印刷色区分"), FColorMode);
    sql.SaveBoolean(QStringLiteral("担当範囲非表示"), FTantoHaniTabNotVisible, kFalse, kTrue);
    sql.SaveBoolean(QStringLiteral("メニュー非表示"), FUserMenuTabNotVisible, kFalse, kTrue);
    sql.SaveBoolean(QStringLiteral("ログイン拒否"), FAccountUnEnabled, kFalse, kTrue);
    sql.SaveClass(QStringLiteral("バックアップ管理区分"), FBackUpCtrlKbn);
    sql.SaveBoolean(QStringLiteral("口座情報非表示"), FKozaInfoNotVisible, kFalse, kTrue);
    sql.SaveClass(QStringLiteral("アイコンID"), FIconID);
    sql.SaveClass(QStringLiteral("同意欄元号印字"), FPrintDouiGengo);
    sql.SaveClass(QStringLiteral("入金管理制御"), FEnableNyukin);
    bool saved = runStatement(sql);

    // A user without an access group gets no row in this table, which is the state LoadUserRow
    // reads back as no group.
    if (!FAccessGroup->AccessGroupID()->IsNull()) {
        sql.Ini(hostQuery(), rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー権限"));
        sql.SaveClass(kUserColumn, FUserID);
        sql.SaveClass(QStringLiteral("アクセスグループID"), FAccessGroup->AccessGroupID());
        saved = runStatement(sql) && saved;
    }
    return saved;
}

// Writes only the group's ID; the name comes from the group master at the next load. The position
// in the list becomes 順番, so three groups are stored as 1, 2 and 3 in the order shown.
bool TZXUser::SaveGroups()
{
    bool saved = true;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < FUserGroupList->Count(); ++index) {
        sql.Ini(hostQuery(), rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SU所属グループ"));
        sql.SaveClass(kUserColumn, FUserID);
        sql.SaveClass(QStringLiteral("グループID"), itemAt<TZXUserGroup>(*FUserGroupList, index)->UserGroupID());
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        saved = runStatement(sql) && saved;
    }
    return saved;
}

bool TZXUser::SaveRangesAndRoles()
{
    bool saved = true;
    TZXSQL& sql = ZXS();
    // The role list is rebuilt from the ranges. Without clearing it, the roles read by LoadRoles
    // would be stored a second time beside those collected below.
    FUserRoleList->Clear();
    for (int index = 0; index < FTantoRangeList->Count(); ++index) {
        auto* range = itemAt<TZXTantoRange>(*FTantoRangeList, index);
        sql.Ini(hostQuery(), rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SU担当範囲"));
        sql.SaveClass(kUserColumn, FUserID);
        sql.SaveClass(kGroupColumn, range->UnyoGroupID());
        sql.SaveClass(kProjectColumn, range->UnyoProjectID());
        sql.SaveString(QStringLiteral("居室グループIDS"), range->RoomGroupIDS()->CommaText());
        sql.SaveClass(QStringLiteral("担当範囲ID"), range->TantoRangeID());
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        saved = runStatement(sql) && saved;
        for (const QString& roleID : range->RoleList()->Strings()) {
            auto* role = static_cast<TZXUserRole*>(FUserRoleList->ZXAdd());
            // The role takes group and project from its range, so moving a range to another
            // project moves its roles along.
            role->UnyoGroupID()->Assign(range->UnyoGroupID());
            role->UnyoProjectID()->Assign(range->UnyoProjectID());
            role->RoleID()->SetNumberText(roleID);
        }
    }
    // The numbering runs through all ranges: a first range with two roles and a second with one
    // give 順番 1, 2 and 3.
    for (int index = 0; index < FUserRoleList->Count(); ++index) {
        auto* role = itemAt<TZXUserRole>(*FUserRoleList, index);
        sql.Ini(hostQuery(), rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SU役割"));
        sql.SaveClass(kUserColumn, FUserID);
        sql.SaveClass(kGroupColumn, role->UnyoGroupID());
        sql.SaveClass(kProjectColumn, role->UnyoProjectID());
        sql.SaveClass(QStringLiteral("役割ID"), role->RoleID());
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        saved = runStatement(sql) && saved;
    }
    return saved;
}

// Writes three levels: the menus, their items and the entries of folder items. Each lower row
// repeats the IDs of the levels above, since LoadMenuItems finds the parent by them, and 順番 starts
// at 1 within each parent.
bool TZXUser::SaveMenus()
{
    bool saved = true;
    TZXSQL& sql = ZXS();
    for (int menuIndex = 0; menuIndex < FMenuList->Count(); ++menuIndex) {
        const auto* menu = itemAt<TZXUserMenu>(*FMenuList, menuIndex);
        sql.Ini(hostQuery(), rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SUメニュー"));
        sql.SaveClass(kUserColumn, FUserID);
        sql.SaveClass(kCategoryColumn, menu->MenuCategoryID());
        sql.SaveClass(kMenuColumn, menu->MenuID());
        sql.SaveClass(QStringLiteral("メニュー名"), menu->MenuName());
        sql.SaveInteger(QStringLiteral("順番"), menuIndex + 1);
        saved = runStatement(sql) && saved;
        for (int itemIndex = 0; itemIndex < menu->MenuItemList()->Count(); ++itemIndex) {
            const auto* item = itemAt<TZXUserMenuItem>(*menu->MenuItemList(), itemIndex);
            sql.Ini(hostQuery(), rmInsert);
            sql.AddTable(QStringLiteral("GROUPWARE.SUメニュー項目"));
            sql.SaveClass(kUserColumn, FUserID);
            sql.SaveClass(kCategoryColumn, menu->MenuCategoryID());
            sql.SaveClass(kMenuColumn, menu->MenuID());
            sql.SaveClass(kItemColumn, item->MenuItemID());
            sql.SaveClass(QStringLiteral("メニュー項目名"), item->MenuItemName());
            saveTask(sql, *item);
            saveFlags(sql, *item);
            sql.SaveInteger(QStringLiteral("順番"), itemIndex + 1);
            sql.SaveClass(QStringLiteral("メニュー種別"), item->MenuType());
            saved = runStatement(sql) && saved;
            // An item without entries simply runs through this loop zero times. Deeper nesting is
            // not stored: the entries' own sub-lists are not visited.
            for (int subIndex = 0; subIndex < item->SubMenuItemList()->Count(); ++subIndex) {
                const auto* sub = itemAt<TZXUserMenuItem>(*item->SubMenuItemList(), subIndex);
                sql.Ini(hostQuery(), rmInsert);
                sql.AddTable(QStringLiteral("GROUPWARE.SUメニュー項目S"));
                sql.SaveClass(kUserColumn, FUserID);
                sql.SaveClass(kCategoryColumn, menu->MenuCategoryID());
                sql.SaveClass(kMenuColumn, menu->MenuID());
                // This column names the folder; the entry's own ID goes into サブメニュー項目ID.
                // Exchanging them would leave the entry without a parent at the next load.
                sql.SaveClass(kItemColumn, item->MenuItemID());
                sql.SaveClass(QStringLiteral("サブメニュー項目ID"), sub->MenuItemID());
                sql.SaveClass(QStringLiteral("サブメニュー項目名"), sub->MenuItemName());
                saveTask(sql, *sub);
                sql.SaveInteger(QStringLiteral("順番"), subIndex + 1);
                saved = runStatement(sql) && saved;
            }
        }
    }
    return saved;
}

bool TZXUser::SaveHeaderAndMyTop()
{
    bool saved = true;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < FHeaderMenuItemList->Count(); ++index) {
        const auto* item = itemAt<TZXUserMenuItem>(*FHeaderMenuItemList, index);
        sql.Ini(hostQuery(), rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SUヘッダ項目"));
        sql.SaveClass(kUserColumn, FUserID);
        sql.SaveClass(kItemColumn, item->MenuItemID());
        sql.SaveClass(QStringLiteral("メニュー項目名"), item->MenuItemName());
        saveTask(sql, *item);
        saveFlags(sql, *item);
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        saved = runStatement(sql) && saved;
    }
    // Column by column; items outside the columns are not stored.
    for (int column = 1; column <= kMyTopColumns; ++column) {
        // Counted per column. Items with the columns 2, 1, 2 become position 1 in column 1 and
        // positions 1 and 2 in column 2, each keeping the order it has in the list.
        int position = 0;
        for (int index = 0; index < FMyTopMenuItemList->Count(); ++index) {
            const auto* item = itemAt<TZXUserMyTopMenuItem>(*FMyTopMenuItemList, index);
            // An item without a column, or with one such as 4, matches in no round and so gets no
            // row; this is not reported as a failure.
            if (item->Col()->IsNull() || item->Col()->Number() != column)
                continue;
            sql.Ini(hostQuery(), rmInsert);
            sql.AddTable(QStringLiteral("GROUPWARE.SUマイトップ項目"));
            sql.SaveClass(kUserColumn, FUserID);
            sql.SaveClass(kItemColumn, item->MenuItemID());
            sql.SaveClass(QStringLiteral("メニュー項目名"), item->MenuItemName());
            saveTask(sql, *item);
            sql.SaveInteger(QStringLiteral("列番号"), column);
            sql.SaveInteger(QStringLiteral("順番"), ++position);
            saved = runStatement(sql) && saved;
        }
    }
    return saved;
}

bool TZXUser::SaveStamp()
{
    // No picture means no row and counts as success. As the stamp's table is among those DeleteDB
    // empties, clearing the picture in memory and saving removes the stamp.
    if (FUserStamp->Picture()->IsNull())
        return true;
    TZXSQL& sql = ZXS();
    // Written through the table mode without a query, like the select in LoadStamp.
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー確認印"));
    sql.SaveClass(kUserColumn, FUserID);
    sql.SaveClass(QStringLiteral("確認印画像"), FUserStamp->Picture());
    // Determined by the stamp object at each save; LoadStamp reads only the picture and not this
    // column.
    sql.SaveInteger(QStringLiteral("画像形式"), FUserStamp->StoredImageKind());
    return runStatement(sql);
}

// Removes the user's rows with one prepared statement over the listed tables. They share a single
// condition, so a table added to kUserTables must have the column ユーザーID.
bool TZXUser::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // The settings document of the user stays.
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmDelete);
    for (const char* table : kUserTables)
        sql.AddTable(QString::fromUtf8(table));
    // In the other modes the categories stay, because the controller handles its own rows when the
    // user is saved.
    if (DeleteMode() == zdmDelete)
        sql.AddTable(QStringLiteral("GROUPWARE.SUメニュー分類"));
    sql.AddWhereEqual(kUserColumn, FUserID);
    sql.Run();
    return !sql.Error();
}

// ---- the transaction -------------------------------------------------------------------

bool fTransSaveToDB(TZXBasic* AObject)
{
    TZXSQL& sql = ZXS();
    // The methods of the object do not open a transaction themselves here; they report success or
    // failure, and this function alone decides between commit and rollback.
    sql.StartTransaction();
    db::Database* database = sql.DataBase();
    bool saved = false;
    try {
        // A save that answers true still fails when the builder holds an error, so an error the
        // object did not pass on does not get committed.
        saved = AObject->SaveToDB() && !sql.Error();
    } catch (...) {
        // The transaction may have ended already when the exception arrives, so it is rolled back
        // only if still open; the exception then goes on to the caller.
        if (database != nullptr && database->inTransaction())
            database->rollback();
        throw;
    }
    // Without an open transaction there is nothing left to commit, so the answer is false even if
    // the object reported success.
    if (database == nullptr || !database->inTransaction())
        return false;
    if (saved)
        database->commit();
    else
        database->rollback();
    return saved;
}
