#pragma once

// A system user: a login account with the person's name, an optional link to a staff
// member, display and print preferences, administrator switches, the access group, the
// group memberships, the responsibility ranges with their roles and the confirmation
// stamp. The user with ID 10 is the system administrator; IDs below 100 belong to the
// installation's own users and cannot be deleted.
//
// A user's rows are always rewritten as a whole: the save deletes every row of the
// user and inserts them again with fresh order numbers. The caller holds the
// transaction (TransSaveToDB holds one of its own).

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"

#include <functional>

class TZXAccessGroup;
class TZXTantoRange;
class TZXUserMenu;
class TZXUserMenuCategoryCtrl;
class TZXUserMenuItem;
class TZXUserConfig;
class TZXUserStamp;
class TZXUnyoGroupCtrl;
class TZXSQL;

class TZXUser : public TZXBasic {
    ZX_CLASS(TZXUser)
public:
    // Created inside a list, the user takes one more than the highest user ID of the
    // list, and never less than 100.
    explicit TZXUser(TObject* AOwner = nullptr);

    // Key.
    TZXAutoNumber* UserID() const { return FUserID; }
    // The login name.
    TZXText* UserName() const { return FUserName; }
    // A new password entered in the editor: empty leaves the stored password as it
    // is, any other text replaces it (its hash) at the next save. Never loaded, never
    // written to a file.
    TZXText* Password() const { return FPassword; }
    // The editor's confirmation of the new password; never stored.
    TZXText* PasswordCheck() const { return FPasswordCheck; }
    // What the database holds for the password: an Argon2id hash (or an older plain
    // value, hashed by the next save or log-in). Not published: never shown, never
    // written to a file.
    TZXText* StoredPassword() const { return FStoredPassword; }
    // The person's name.
    TZXText* DisplayName() const { return FDisplayName; }
    TZXText* NickName() const { return FNickName; }
    TZXSyokuinID* SyokuinID() const { return FSyokuinID; }
    // "1" male, "2" female.
    TZXText* Seibetu() const { return FSeibetu; }
    // Only its ID is stored with the user.
    TZXAccessGroup* AccessGroup() const { return FAccessGroup; }
    // 0 (not set) to 3.
    TZXNumber* MyTopColCnt() const { return FMyTopColCnt; }
    // The settings the screens remember for the user.
    TZXUserConfig* UserConfig() const { return FUserConfig; }
    // TZXUserGroup entries: the groups the user belongs to.
    TZXList* UserGroupList() const { return FUserGroupList; }
    // TZXUserMenu entries: the business menus.
    TZXList* MenuList() const { return FMenuList; }
    // TZXUserMenuItem entries of the header bar.
    TZXList* HeaderMenuItemList() const { return FHeaderMenuItemList; }
    // TZXUserMyTopMenuItem entries of the start page.
    TZXList* MyTopMenuItemList() const { return FMyTopMenuItemList; }
    // The task started for a sudden change ("急変対応").
    TZXUserMenuItem* SuddenChangeMenuItem() const { return FSuddenChangeMenuItem; }
    TZXUserMenuCategoryCtrl* UserMenuCategoryCtrl() const { return FUserMenuCategoryCtrl; }
    // TZXTantoRange entries.
    TZXList* TantoRangeList() const { return FTantoRangeList; }
    // TZXUserRole entries as stored; rebuilt from the ranges' role lists on every save.
    TZXList* UserRoleList() const { return FUserRoleList; }
    TZXUserStamp* UserStamp() const { return FUserStamp; }
    // Identifies the user across installations; a save gives an empty one a new GUID.
    TZXGUID* UserGUID() const { return FUserGUID; }
    // "1" as an icon, "2" as text.
    TZXText* SeibetuDispKbn() const { return FSeibetuDispKbn; }
    // Print colour: null follows the system information, 1 colour, else grey levels.
    TZXNumber* ColorMode() const { return FColorMode; }
    // Initially true.
    TZXBoolean* TantoHaniTabNotVisible() const { return FTantoHaniTabNotVisible; }
    TZXBoolean* UserMenuTabNotVisible() const { return FUserMenuTabNotVisible; }
    // The login is refused.
    TZXBoolean* AccountUnEnabled() const { return FAccountUnEnabled; }
    // 1 run backups and change their settings, 2 run backups only, 3 nothing.
    TZXNumber* BackUpCtrlKbn() const { return FBackUpCtrlKbn; }
    TZXBoolean* KozaInfoNotVisible() const { return FKozaInfoNotVisible; }
    // The service organisations of the staff member's affiliations; not published.
    TStringList* SyozokuKikanList() const { return FSyozokuKikanList; }
    // Service-organisation IDs covered by the ranges, no duplicates; not published.
    TStringList* RangeKikanList() const { return FRangeKikanList; }
    // The distinct office codes of those organisations, ascending; not published.
    TStringList* RangeJigyosyoList() const { return FRangeJigyosyoList; }
    // Null none, 1 nursing staff.
    TZXNumber* IconID() const { return FIconID; }
    // Era printed in consent fields.
    TZXText* PrintDouiGengo() const { return FPrintDouiGengo; }
    // Empty follows the billing group, "1" disables payment management.
    TZXText* EnableNyukin() const { return FEnableNyukin; }

    // True when the password and its confirmation are the same text.
    bool IsPasswordConfirmed() const;
    // A copy made to become another user carries none of this user's identity: no
    // login name, no password, no GUID, no confirmation stamp.
    void ClearIdentityForCopy();
    // The first menu with that category and ID, or none.
    TZXUserMenu* FindMenu(int AMenuCategoryID, int AMenuID) const;
    // The item with that ID in that menu (not in its folders), or none.
    TZXUserMenuItem* FindMenuItem(int AMenuCategoryID, int AMenuID, int AMenuItemID) const;
    // The first item of the task: the menus' items in menu order (not in folders),
    // then the header items, then the MyTop items; none when no item has it.
    TZXUserMenuItem* FindMenuItemByTask(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;

    // Menu-set files: the menus with their categories, the header items and the
    // sudden-change item, as an XML document of a user. Loading replaces those parts
    // of this user with the file's (an empty or missing file changes nothing); a file
    // that is not a user's document or cannot be read is refused with a message and
    // changes nothing. AOtherCategoryCtrl, when given, takes the file's categories too.
    bool LoadMenuSetFromFile(const QString& AFileName, TZXUserMenuCategoryCtrl* AOtherCategoryCtrl = nullptr);
    void SaveMenuSetToFile(const QString& AFileName) const;

    // The further menu-set files (ZXUserMenuSet.cpp). A task is carried in a file with
    // its project's operation type and its program ID, so that a file read into
    // another project or database finds the same program there; AGroups is the
    // operation-group registry with its projects and tasks. The common project is a
    // project of operation type 10. Reading refuses a file as LoadMenuSetFromFile
    // does and answers false; an empty or missing file changes nothing.
    //
    // The menus with every item's type and program, and the categories.
    void SaveMenuSetWithTaskKeys(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups) const;
    // The menus of the file's category that holds the target project's type, added
    // under a category for the project (the only one of a user without menus, else a
    // new one, named after the project) and moved onto the project (items of type 10
    // onto the last common project); items whose program the project lacks are
    // dropped, and so are folders and menus left empty.
    // In text mode the source is the document's text rather than a file's name (an
    // empty text changes nothing).
    bool AddMenuSetFromXML(const QString& AFileName, int AUnyoGroupID, const TZXUnyoGroupCtrl& AGroups,
                           TZXUserMenuCategoryCtrl& ACategoryCtrl, int AUnyoProjectID);
    bool TextMode() const { return FTextMode; }
    void SetTextMode(bool AValue) { FTextMode = AValue; }
    // Header items, sudden-change item, MyTop column count and the MyTop items of the
    // common projects.
    void SaveTopSettingsToFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups) const;
    // The file's header, sudden-change and MyTop settings, all moved onto the last
    // common project; without a common project nothing changes (false).
    bool LoadTopSettingsFromFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups);
    // As SaveTopSettingsToFile without the sudden-change item, with the identity
    // (user ID, login name, person's name, staff and access group; never the password).
    void SaveUserTemplateToFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups) const;
    // The parts asked for, with the items' types and programs.
    void SaveUserPartsToFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups, bool AWithIdentity,
                             bool AWithMenus, bool AWithSuddenChange, bool AWithHeader, bool AWithMyTop) const;
    // The parts asked for from the file, moved onto the target project (items of type
    // 10 onto the first common project); menus keep the file's task IDs.
    bool LoadUserPartsFromFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups, bool AWithIdentity,
                               TZXUserMenuCategoryCtrl& ACategoryCtrl, int AUnyoProjectID, int AUnyoGroupID,
                               bool AWithMenus, bool AWithSuddenChange, bool AWithHeader, bool AWithMyTop);

    // The first range of the group and project, or none.
    TZXTantoRange* GetTantoRange(int AUnyoGroupID, int AUnyoProjectID) const;

    // A user below ID 100 is refused with a warning.
    bool DeleteCheck() override;
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Takes what a whole user's file carries (the person's name, menus, settings, ranges)
    // from a user read from a file. Who this user is and what it may do stay its own:
    // the ID, GUID and login name, the password, the access group, the login refusal,
    // the backup right and the confirmation stamp, and the settings the screens keep
    // for it.
    void AssignFromFile(const TZXUser& AFileUser);

    // Reads a user's document into AInto; false for an empty or missing file, and,
    // after a message, for a document that cannot be read or is not a user's.
    static bool ReadUserFile(const QString& AFileName, TZXUser& AInto);
    // The same for a document's text; false for an empty text.
    static bool ReadUserText(const QString& AText, TZXUser& AInto);

private:
    // Reads a user's document through ARead into AInto, refusing one that is not a user's.
    static bool ReadUserDocument(const QString& AShownName, const std::function<void()>& ARead, TZXUser& AInto);
    // Closes a load's select, noting whether it failed.
    void FinishLoad(TZXSQL& ASql);
    void LoadUserRow();
    void LoadGroups();
    void LoadRanges();
    void LoadRoles();
    void LoadStamp();
    void LoadAffiliations();
    void LoadRangeOrganisations();
    void LoadMenus();
    void LoadMenuItems();
    void LoadHeaderAndMyTop();
    bool SaveUserRow();
    bool SaveGroups();
    bool SaveRangesAndRoles();
    bool SaveStamp();
    bool SaveMenus();
    bool SaveHeaderAndMyTop();

    TZXAutoNumber* FUserID;
    TZXText* FUserName;
    TZXText* FPassword;
    TZXText* FPasswordCheck;
    TZXText* FStoredPassword;
    TZXText* FDisplayName;
    TZXText* FNickName;
    TZXSyokuinID* FSyokuinID;
    TZXText* FSeibetu;
    TZXAccessGroup* FAccessGroup;
    TZXNumber* FMyTopColCnt;
    TZXUserConfig* FUserConfig;
    TZXList* FUserGroupList;
    TZXList* FMenuList;
    TZXList* FHeaderMenuItemList;
    TZXList* FMyTopMenuItemList;
    TZXUserMenuItem* FSuddenChangeMenuItem;
    TZXUserMenuCategoryCtrl* FUserMenuCategoryCtrl;
    TZXList* FTantoRangeList;
    TZXList* FUserRoleList;
    TZXUserStamp* FUserStamp;
    TZXGUID* FUserGUID;
    TZXText* FSeibetuDispKbn;
    TZXNumber* FColorMode;
    TZXBoolean* FTantoHaniTabNotVisible;
    TZXBoolean* FUserMenuTabNotVisible;
    TZXBoolean* FAccountUnEnabled;
    TZXNumber* FBackUpCtrlKbn;
    TZXBoolean* FKozaInfoNotVisible;
    TStringList* FSyozokuKikanList;
    TStringList* FRangeKikanList;
    TStringList* FRangeJigyosyoList;
    TZXNumber* FIconID;
    TZXText* FPrintDouiGengo;
    TZXText* FEnableNyukin;
    bool FLoadFailed = false;
    bool FTextMode = false;
};

// Saves the object inside a transaction of its own on the host's database: committed
// when no statement failed, rolled back otherwise. True when nothing failed.
bool fTransSaveToDB(TZXBasic* AObject);
