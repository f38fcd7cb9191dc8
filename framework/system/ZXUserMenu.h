#pragma once

// A user's personal menu: business menus under menu categories (a menu holds task items
// and folders, a folder holds task items), the header items, the sudden-change item and
// the MyTop items placed in columns 1 to 3. A task is named by operation group, project
// and task; a menu-set file also carries each item's operation type and program ID.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

class TStringList;
class TZXDate;
class TZXKikanID;

// The kinds of a menu entry.
enum TZXMenuType : int {
    mtTask = 1,
    mtFolder = 2,
};

// A task item, a folder, a header item or the sudden-change item.
class TZXUserMenuItem : public TZXBasic {
    ZX_CLASS(TZXUserMenuItem)
public:
    // Created inside a list, the item takes the next ID of that list (from 1).
    explicit TZXUserMenuItem(TObject* AOwner = nullptr);

    TZXAutoNumber* MenuItemID() const { return FMenuItemID; }
    TZXText* MenuItemName() const { return FMenuItemName; }
    // The task; null for a folder.
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXNumber* UnyoGyomuID() const { return FUnyoGyomuID; }
    TZXBoolean* UnDispGyomuMenu() const { return FUnDispGyomuMenu; }
    TZXBoolean* UnDispProfile() const { return FUnDispProfile; }
    // A TZXMenuType.
    TZXNumber* MenuType() const { return FMenuType; }
    // TZXUserMenuItem entries: the items of a folder.
    TZXList* SubMenuItemList() const { return FSubMenuItemList; }
    // The operation type and program of the task, for menu-set files; not stored in
    // the user's tables.
    TZXNumber* V_UnyoTypeID() const { return FV_UnyoTypeID; }
    TZXNumber* V_ProgramID() const { return FV_ProgramID; }
    // The program behind the task, for whoever starts it: its kind (1 a screen run in
    // a container, 2 a form shown through the module loader), its form number and
    // show value and where its module file lies below the module root. Never stored.
    TZXNumber* V_ProgramType() const { return FV_ProgramType; }
    TZXNumber* V_FormID() const { return FV_FormID; }
    TZXNumber* V_ParamNO() const { return FV_ParamNO; }
    TZXText* V_ModuleFoulderName() const { return FV_ModuleFoulderName; }
    TZXText* V_ModuleFileName() const { return FV_ModuleFileName; }
    // More of what whoever starts the task hands on: the subject (recipient, staff, ...)
    // and time span of the program, whether the recipient selection is kept, the
    // institutions, the event and history the run is for, the run option, and a second
    // module. Never stored, never written into menu-set files.
    TZXNumber* V_SubjectID() const { return FV_SubjectID; }
    TZXBoolean* V_RiyosyaSelKeep() const { return FV_RiyosyaSelKeep; }
    TZXNumber* V_TimeSpanID() const { return FV_TimeSpanID; }
    TStringList* V_KikanList() const { return FV_KikanList; }
    TZXDate* V_EventDate() const { return FV_EventDate; }
    TZXNumber* V_EventID() const { return FV_EventID; }
    TZXNumber* V_RirekiNO() const { return FV_RirekiNO; }
    TZXNumber* V_RunOptionNumber() const { return FV_RunOptionNumber; }
    TZXKikanID* V_KikanID() const { return FV_KikanID; }
    TZXText* V_ModuleFoulderName2() const { return FV_ModuleFoulderName2; }
    TZXText* V_ModuleFileName2() const { return FV_ModuleFileName2; }

    bool IsTask(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const;

private:
    TZXAutoNumber* FMenuItemID;
    TZXText* FMenuItemName;
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FUnyoGyomuID;
    TZXBoolean* FUnDispGyomuMenu;
    TZXBoolean* FUnDispProfile;
    TZXNumber* FMenuType;
    TZXList* FSubMenuItemList;
    TZXNumber* FV_UnyoTypeID;
    TZXNumber* FV_ProgramID;
    TZXNumber* FV_ProgramType;
    TZXNumber* FV_FormID;
    TZXNumber* FV_ParamNO;
    TZXText* FV_ModuleFoulderName;
    TZXText* FV_ModuleFileName;
    TZXNumber* FV_SubjectID;
    TZXBoolean* FV_RiyosyaSelKeep;
    TZXNumber* FV_TimeSpanID;
    TStringList* FV_KikanList;
    TZXDate* FV_EventDate;
    TZXNumber* FV_EventID;
    TZXNumber* FV_RirekiNO;
    TZXNumber* FV_RunOptionNumber;
    TZXKikanID* FV_KikanID;
    TZXText* FV_ModuleFoulderName2;
    TZXText* FV_ModuleFileName2;
};

// An item of the MyTop start page.
class TZXUserMyTopMenuItem : public TZXUserMenuItem {
    ZX_CLASS(TZXUserMyTopMenuItem)
public:
    explicit TZXUserMyTopMenuItem(TObject* AOwner = nullptr);

    // The column, 1 to 3; items of other columns are not stored.
    TZXNumber* Col() const { return FCol; }

private:
    TZXNumber* FCol;
};

// A business menu.
class TZXUserMenu : public TZXBasic {
    ZX_CLASS(TZXUserMenu)
public:
    // Created inside a list, the menu takes the next ID of that list (from 1).
    explicit TZXUserMenu(TObject* AOwner = nullptr);

    TZXAutoNumber* MenuID() const { return FMenuID; }
    TZXText* MenuName() const { return FMenuName; }
    // TZXUserMenuItem entries: task items and folders.
    TZXList* MenuItemList() const { return FMenuItemList; }
    TZXNumber* MenuCategoryID() const { return FMenuCategoryID; }

    // The item with that ID (not looking into folders), or none.
    TZXUserMenuItem* FindItem(int AMenuItemID) const;

private:
    TZXAutoNumber* FMenuID;
    TZXText* FMenuName;
    TZXList* FMenuItemList;
    TZXNumber* FMenuCategoryID;
};

// A menu category; it may stand for an operation project.
class TZXUserMenuCategory : public TZXBasic {
    ZX_CLASS(TZXUserMenuCategory)
public:
    explicit TZXUserMenuCategory(TObject* AOwner = nullptr);

    TZXAutoNumber* MenuCategoryID() const { return FMenuCategoryID; }
    TZXText* MenuCategoryName() const { return FMenuCategoryName; }
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }

private:
    TZXAutoNumber* FMenuCategoryID;
    TZXText* FMenuCategoryName;
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
};

// A user's menu categories, rewritten as a whole by the save.
class TZXUserMenuCategoryCtrl : public TZXBasic {
    ZX_CLASS(TZXUserMenuCategoryCtrl)
public:
    explicit TZXUserMenuCategoryCtrl(TObject* AOwner = nullptr);

    // Key: the user the categories belong to.
    TZXNumber* CUserID() const { return FCUserID; }
    // TZXUserMenuCategory entries.
    TZXList* MenuCategoryList() const { return FMenuCategoryList; }

    TZXUserMenuCategory* FindCategory(int AMenuCategoryID) const;

    // The user's categories in their order; a user without any gets the default
    // category "（標準設定）" (not written until the next save).
    bool LoadFromDB() override;
    // Deletes the user's categories and inserts the list in its order.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXNumber* FCUserID;
    TZXList* FMenuCategoryList;
};
