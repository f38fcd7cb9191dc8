/*
 * Decides whether a module file may start for the signed-in user, by looking for a menu item that
 * would start the same form. Copies of the user's items are completed with their program's data
 * and matched by file name and form. The first match with the access right supplies the show
 * value. No match gives a refusal text, while matches without the right lead to the access warning
 * and leave the text empty.
 */
#include "shell/DirectStart.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include <QFileInfo>

#include <memory>
#include <vector>

namespace host {

namespace {

// Used for both the search through the matches and the check that warns, so the two ask for the
// same right.
constexpr int kAccess = 5;

// Every task item the user can start: the business menus with their folders, the
// header and the MyTop items.
std::vector<const TZXUserMenuItem*> itemsOf(const TZXUser& AUser)
{
    // The pointers still belong to the user's lists and hold only as long as those lists are
    // unchanged.
    std::vector<const TZXUserMenuItem*> items;
    const auto add = [&](const TZXList& AList) {
        for (int index = 0; index < AList.Count(); ++index)
            items.push_back(static_cast<const TZXUserMenuItem*>(AList.Items(index)));
    };
    const TZXList& menus = *AUser.MenuList();
    for (int index = 0; index < menus.Count(); ++index) {
        const TZXList& menuItems = *static_cast<const TZXUserMenu*>(menus.Items(index))->MenuItemList();
        for (int item = 0; item < menuItems.Count(); ++item) {
            const auto* entry = static_cast<const TZXUserMenuItem*>(menuItems.Items(item));
            // A folder starts nothing itself; its entries take its place.
            if (entry->MenuType()->Number() == mtFolder)
                add(*entry->SubMenuItemList());
            else
                items.push_back(entry);
        }
    }
    add(*AUser.HeaderMenuItemList());
    add(*AUser.MyTopMenuItemList());
    return items;
}

bool startsForm(const TZXUserMenuItem& AItem, const QString& AFileName, std::optional<int> AFormIndex)
{
    if (AItem.V_ModuleFileName()->Text() != AFileName)
        return false;
    // No form asked for is not the same as form 0: it matches only an item whose form ID is null.
    if (!AFormIndex)
        return AItem.V_FormID()->IsNull();
    return !AItem.V_FormID()->IsNull() && AItem.V_FormID()->Number() == *AFormIndex;
}

int numberOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? 0 : ANumber.Number();
}

int showValueOf(const TZXUserMenuItem& AItem)
{
    return numberOf(*AItem.V_ParamNO());
}

} // namespace

DirectStart checkDirectStart(TTessivaneAppEx& AMenu, const QString& AModuleFile, std::optional<int> AFormIndex)
{
    DirectStart result;
    const TZXUser* user = AMenu.User();
    if (user == nullptr) {
        result.refusal = QStringLiteral("no user is logged in.");
        return result;
    }
    const QString fileName = QFileInfo(AModuleFile).fileName();
    std::vector<std::unique_ptr<TZXUserMenuItem>> candidates;
    for (const TZXUserMenuItem* entry : itemsOf(*user)) {
        auto item = std::make_unique<TZXUserMenuItem>();
        // The user's own entries are const, so the program data is filled into a copy. That comes
        // before startsForm, which reads the module file and form from it.
        item->Assign(entry);
        if (AMenu.FillProgramOf(*item) && startsForm(*item, fileName, AFormIndex))
            candidates.push_back(std::move(item));
    }
    if (candidates.empty()) {
        result.refusal = AFormIndex
            ? QStringLiteral("form %1 of %2 is no task of this user's menu.").arg(*AFormIndex).arg(fileName)
            : QStringLiteral("%1 is no task of this user's menu.").arg(fileName);
        return result;
    }
    // The first granted match wins, in the order business menus, header, MyTop. With two matches
    // of show values 1 and 2 and a right only to the second, the result is 2.
    for (const auto& item : candidates)
        if (user->AccessGroup()->IsAccessRight(kAccess, numberOf(*item->UnyoGroupID()),
                                               numberOf(*item->UnyoProjectID()), numberOf(*item->UnyoGyomuID()))) {
            result.showValue = showValueOf(*item);
            return result;
        }
    // None of the user's items may be started: the access warning tells which task.
    const TZXUserMenuItem& first = *candidates.front();
    if (AMenu.CheckAccessRight(kAccess, numberOf(*first.UnyoGroupID()), numberOf(*first.UnyoProjectID()),
                               numberOf(*first.UnyoGyomuID())))
        result.showValue = showValueOf(first);
    return result;
}

} // namespace host
