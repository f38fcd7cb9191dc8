/*
 * Builds and registers the objects of a user's menus and keeps the user's menu categories as
 * ordered rows of one table. Constructors hand their members to the base class and keep plain
 * pointers to them; the registrations give names to the members that take part in XML. A category
 * load runs the base load first, adds one entry per row in stored order, and supplies a standard
 * category when none came. A save runs the base save first and then inserts one row per entry,
 * with the list position as the order, so rearranging the list is how categories are reordered.
 */
#include "framework/system/ZXUserMenu.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUnyoGroup.h"

#include "platform/db/Query.h"

using zx::publish;

// Of the V_ members only the operation type and the program are named here; the others stay out of
// the XML because they have no publish entry. The MyTop item registers this class as its parent
// and so adds just its column. The names are what files are read by, so renaming one cuts off
// files that already use it.
ZX_REGISTER_CLASS(TZXUserMenuItem, TZXBasic, publish(QStringLiteral("_MenuItemID"), &TZXUserMenuItem::MenuItemID),
                  publish(QStringLiteral("_MenuItemName"), &TZXUserMenuItem::MenuItemName),
                  publish(QStringLiteral("_UnyoGroupID"), &TZXUserMenuItem::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXUserMenuItem::UnyoProjectID),
                  publish(QStringLiteral("_UnyoGyomuID"), &TZXUserMenuItem::UnyoGyomuID),
                  publish(QStringLiteral("_UnDispGyomuMenu"), &TZXUserMenuItem::UnDispGyomuMenu),
                  publish(QStringLiteral("_UnDispProfile"), &TZXUserMenuItem::UnDispProfile),
                  publish(QStringLiteral("_MenuType"), &TZXUserMenuItem::MenuType),
                  publish(QStringLiteral("_SubMenuItemList"), &TZXUserMenuItem::SubMenuItemList),
                  publish(QStringLiteral("_V_UnyoTypeID"), &TZXUserMenuItem::V_UnyoTypeID),
                  publish(QStringLiteral("_V_ProgramID"), &TZXUserMenuItem::V_ProgramID))
ZX_REGISTER_CLASS(TZXUserMyTopMenuItem, TZXUserMenuItem, publish(QStringLiteral("_Col"), &TZXUserMyTopMenuItem::Col))
ZX_REGISTER_CLASS(TZXUserMenu, TZXBasic, publish(QStringLiteral("_MenuID"), &TZXUserMenu::MenuID),
                  publish(QStringLiteral("_MenuName"), &TZXUserMenu::MenuName),
                  publish(QStringLiteral("_MenuItemList"), &TZXUserMenu::MenuItemList),
                  publish(QStringLiteral("_MenuCategoryID"), &TZXUserMenu::MenuCategoryID))
ZX_REGISTER_CLASS(TZXUserMenuCategory, TZXBasic,
                  publish(QStringLiteral("_MenuCategoryID"), &TZXUserMenuCategory::MenuCategoryID),
                  publish(QStringLiteral("_MenuCategoryName"), &TZXUserMenuCategory::MenuCategoryName),
                  publish(QStringLiteral("_UnyoGroupID"), &TZXUserMenuCategory::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXUserMenuCategory::UnyoProjectID))
ZX_REGISTER_CLASS(TZXUserMenuCategoryCtrl, TZXBasic,
                  publish(QStringLiteral("_CUserID"), &TZXUserMenuCategoryCtrl::CUserID),
                  publish(QStringLiteral("_MenuCategoryList"), &TZXUserMenuCategoryCtrl::MenuCategoryList))

namespace {

const QString kCategoryTable = QStringLiteral("GROUPWARE.SUメニュー分類");
const QString kUserColumn = QStringLiteral("ユーザーID");

// A null number matches nothing, not even 0. Without the null test, an item that has no ID or no
// task could be taken for one numbered 0.
bool sameNumber(const TZXNumber* number, int value)
{
    return !number->IsNull() && number->Number() == value;
}

} // namespace

// TZXUserMenuItem

TZXUserMenuItem::TZXUserMenuItem(TObject* AOwner) : TZXBasic(AOwner)
{
    // The ID is drawn at creation, so an item added to a list has one before anyone fills it in. A
    // value set or loaded later replaces it.
    FMenuItemID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FMenuItemID->SetListAutoSetType(laCode);
    AutoNumberInsert(FMenuItemID, atCreating);
    FMenuItemName = MemberInsert(std::make_unique<TZXText>());
    FMenuItemName->SetListAutoSetType(laName);
    FUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoGyomuID = MemberInsert(std::make_unique<TZXNumber>());
    FUnDispGyomuMenu = MemberInsert(std::make_unique<TZXBoolean>());
    FUnDispProfile = MemberInsert(std::make_unique<TZXBoolean>());
    FMenuType = MemberInsert(std::make_unique<TZXNumber>());
    // This names the class of the entries but creates none. Building an entry here would never
    // end, since each item's constructor sets up such a list again.
    FSubMenuItemList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserMenuItem>()));
    FV_UnyoTypeID = MemberInsert(std::make_unique<TZXNumber>());
    FV_ProgramID = MemberInsert(std::make_unique<TZXNumber>());
    FV_ProgramType = MemberInsert(std::make_unique<TZXNumber>());
    FV_FormID = MemberInsert(std::make_unique<TZXNumber>());
    FV_ParamNO = MemberInsert(std::make_unique<TZXNumber>());
    FV_ModuleFoulderName = MemberInsert(std::make_unique<TZXText>());
    FV_ModuleFileName = MemberInsert(std::make_unique<TZXText>());
    FV_SubjectID = MemberInsert(std::make_unique<TZXNumber>());
    FV_RiyosyaSelKeep = MemberInsert(std::make_unique<TZXBoolean>());
    FV_TimeSpanID = MemberInsert(std::make_unique<TZXNumber>());
    FV_KikanList = MemberInsert(std::make_unique<TStringList>());
    FV_EventDate = MemberInsert(std::make_unique<TZXDate>());
    FV_EventID = MemberInsert(std::make_unique<TZXNumber>());
    FV_RirekiNO = MemberInsert(std::make_unique<TZXNumber>());
    FV_RunOptionNumber = MemberInsert(std::make_unique<TZXNumber>());
    FV_KikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FV_ModuleFoulderName2 = MemberInsert(std::make_unique<TZXText>());
    FV_ModuleFileName2 = MemberInsert(std::make_unique<TZXText>());
}

bool TZXUserMenuItem::IsTask(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const
{
    // Group, project and task must all match: an item for 1/2/30 is not the task 1/3/30. A folder,
    // whose three numbers are null, is never a task.
    return sameNumber(FUnyoGroupID, AUnyoGroupID) && sameNumber(FUnyoProjectID, AUnyoProjectID)
        && sameNumber(FUnyoGyomuID, AUnyoGyomuID);
}

TZXUserMyTopMenuItem::TZXUserMyTopMenuItem(TObject* AOwner) : TZXUserMenuItem(AOwner)
{
    // Added after the base constructor has set up the common item members. The range of the column
    // is not checked here.
    FCol = MemberInsert(std::make_unique<TZXNumber>());
}

// TZXUserMenu

TZXUserMenu::TZXUserMenu(TObject* AOwner) : TZXBasic(AOwner)
{
    FMenuID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FMenuID->SetListAutoSetType(laCode);
    AutoNumberInsert(FMenuID, atCreating);
    FMenuName = MemberInsert(std::make_unique<TZXText>());
    FMenuName->SetListAutoSetType(laName);
    FMenuItemList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserMenuItem>()));
    FMenuCategoryID = MemberInsert(std::make_unique<TZXNumber>());
}

// Returns the first match in list order. Items inside a folder are numbered by their own list,
// again from 1, so searching them as well would make an ID such as 1 ambiguous.
TZXUserMenuItem* TZXUserMenu::FindItem(int AMenuItemID) const
{
    for (int index = 0; index < FMenuItemList->Count(); ++index) {
        auto* item = static_cast<TZXUserMenuItem*>(FMenuItemList->Items(index));
        if (sameNumber(item->MenuItemID(), AMenuItemID))
            return item;
    }
    return nullptr;
}

// TZXUserMenuCategory

TZXUserMenuCategory::TZXUserMenuCategory(TObject* AOwner) : TZXBasic(AOwner)
{
    FMenuCategoryID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FMenuCategoryID->SetListAutoSetType(laCode);
    AutoNumberInsert(FMenuCategoryID, atCreating);
    FMenuCategoryName = MemberInsert(std::make_unique<TZXText>());
    FMenuCategoryName->SetListAutoSetType(laName);
    FUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
}

// TZXUserMenuCategoryCtrl

TZXUserMenuCategoryCtrl::TZXUserMenuCategoryCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    // Inserted as the key, not as a plain member, and used below to select, insert and delete the
    // user's rows.
    FCUserID = KeyInsert(std::make_unique<TZXNumber>());
    FMenuCategoryList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserMenuCategory>()));
}

// A caller may pass -1 for no category: IDs drawn by the list start at 1, so the answer is then
// null.
TZXUserMenuCategory* TZXUserMenuCategoryCtrl::FindCategory(int AMenuCategoryID) const
{
    for (int index = 0; index < FMenuCategoryList->Count(); ++index) {
        auto* category = static_cast<TZXUserMenuCategory*>(FMenuCategoryList->Items(index));
        if (sameNumber(category->MenuCategoryID(), AMenuCategoryID))
            return category;
    }
    return nullptr;
}

bool TZXUserMenuCategoryCtrl::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(kCategoryTable);
    sql.AddWhereEqual(kUserColumn, FCUserID);
    // The save writes this column from the list position. Without the sort, the database would be
    // free to return the rows in a different order.
    sql.AddOrderBy(QStringLiteral("順番"));
    sql.Run();
    // The error is tested ahead of the end of the data, so a failed select or a failed step to the
    // next row ends the loop instead of adding entries from it.
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* category = static_cast<TZXUserMenuCategory*>(FMenuCategoryList->ZXAdd());
        // ZXAdd has already given the entry the next free number; the stored ID replaces it. Rows
        // with IDs 5 and 2 thus stay 5 and 2 and do not become 1 and 2, and menus go on finding
        // their category.
        sql.LoadClass(QStringLiteral("メニュー分類ID"), category->MenuCategoryID());
        sql.LoadClass(QStringLiteral("メニュー分類名"), category->MenuCategoryName());
        sql.LoadClass(QStringLiteral("運用グループID"), category->UnyoGroupID());
        sql.LoadClass(QStringLiteral("運用事業ID"), category->UnyoProjectID());
    }
    // Read before Fin(), so that closing the query cannot change the answer.
    const bool failed = sql.Error();
    sql.Fin();
    if (failed)
        return false;
    // Reached only after a read without error. A failed read must not look like a user without
    // categories, or the standard category could be saved in place of the real ones.
    if (FMenuCategoryList->Count() == 0) {
        auto* standard = static_cast<TZXUserMenuCategory*>(FMenuCategoryList->ZXAdd());
        standard->MenuCategoryName()->SetText(QStringLiteral("（標準設定）"));
    }
    return true;
}

bool TZXUserMenuCategoryCtrl::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    bool saved = true;
    for (int index = 0; index < FMenuCategoryList->Count(); ++index) {
        auto* category = static_cast<TZXUserMenuCategory*>(FMenuCategoryList->Items(index));
        // A statement is set up anew for each entry. The inserts only add rows, so the user's
        // earlier rows have to be gone by the time the loop starts.
        sql.Ini(source.Query, rmInsert);
        sql.AddTable(kCategoryTable);
        sql.SaveClass(kUserColumn, FCUserID);
        sql.SaveClass(QStringLiteral("メニュー分類ID"), category->MenuCategoryID());
        sql.SaveClass(QStringLiteral("メニュー分類名"), category->MenuCategoryName());
        sql.SaveClass(QStringLiteral("運用グループID"), category->UnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), category->UnyoProjectID());
        // Counted from 1 and independent of the ID: categories with the IDs 7, 3 and 9 are stored
        // in the order 1, 2, 3.
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        sql.Run();
        // One failed insert does not stop the rest, but it settles the result. If the second of
        // three fails, saved goes true, false, false.
        saved = !sql.Error() && saved;
    }
    return saved;
}

bool TZXUserMenuCategoryCtrl::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmDelete);
    sql.AddTable(kCategoryTable);
    // This condition limits the deletion to one user; without it the statement would empty the
    // table for everybody. A user without rows is no error.
    sql.AddWhereEqual(kUserColumn, FCUserID);
    sql.Run();
    return !sql.Error();
}
