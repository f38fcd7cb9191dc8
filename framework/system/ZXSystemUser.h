#pragma once

// The user list: every system user of the installation as the list screens and the
// menu object need them (IDs, login and person's names, staff link, refused logins),
// with every user group. A user's menus, ranges, roles and settings are loaded by the
// user's own load.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXUser.h"

#include <QString>

// A group of users.
class TZXUserGroup : public TZXBasic {
    ZX_CLASS(TZXUserGroup)
public:
    // Created inside a list, the group takes one more than the highest group ID there.
    explicit TZXUserGroup(TObject* AOwner = nullptr);

    // Key.
    TZXAutoNumber* UserGroupID() const { return FUserGroupID; }
    TZXText* UserGroupName() const { return FUserGroupName; }
    // The member user IDs as decimal text, in order.
    TStringList* UserList() const { return FUserList; }

    // The name and the members in their order.
    bool LoadFromDB() override;
    // The group row and one membership row per member, numbered in the list's order.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXAutoNumber* FUserGroupID;
    TZXText* FUserGroupName;
    TStringList* FUserList;
};

// The sort orders of the user list.
enum TZXUserSortOrder : int {
    usoDisplayName = 1, // person's name, login name, staff kana, user ID
    usoStaffKana = 2,   // staff kana (surname, then given name), person's name, login name, user ID
    usoUserName = 3,    // login name, person's name, staff kana, user ID
};

class TZXUserCtrl : public TZXBasic {
    ZX_CLASS(TZXUserCtrl)
public:
    explicit TZXUserCtrl(TObject* AOwner = nullptr);

    // Key: when not empty, only users whose person's name contains the text.
    TZXText* NameFilter() const { return FNameFilter; }
    TZXList* UserList() const { return FUserList; }
    // Every user group, in the database's order.
    TZXList* GroupList() const { return FGroupList; }
    // Key: a TZXUserSortOrder; null (or any other value) leaves the order to the
    // database.
    TZXNumber* SortOrder() const { return FSortOrder; }

    // The list on the host's connection.
    bool LoadFromDB() override;
    // The load with a given source; with a silent source a failing select ends the load
    // with false and leaves its message in AErrorMsg.
    bool LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg = nullptr);

    // The listed user with that ID, or none.
    TZXUser* GetUser(int AUserID) const;

private:
    TZXText* FNameFilter;
    TZXList* FUserList;
    TZXList* FGroupList;
    TZXNumber* FSortOrder;
};
