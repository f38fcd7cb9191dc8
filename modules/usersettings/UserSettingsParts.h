#pragma once

// What the screens of the user-settings module share: finding what an opener handed
// a dialog, the registry the screens name groups, projects and tasks from, the
// columns of the menu-item grids, and the plain layout every dialog uses.

#include "framework/forms/ZXShowParam.h"

#include <QString>

#include <functional>
#include <memory>

class QBoxLayout;
class QVBoxLayout;
class TObject;
class TfrmZXBase;
class TZXMultiGrid;
class TZXNumber;
class TZXUnyoRoleView;
class TZXUnyoGroupCtrl;
class TZXUnyoTypeCtrl;
class TZXUserMenuItem;

namespace usersettings {

// The first object of the type among those the opener handed over; none without one.
template <class T>
T* HandedObject(const TZXShowParam* AParam)
{
    if (AParam == nullptr)
        return nullptr;
    for (TObject* object : AParam->ParamObjects)
        if (auto* found = dynamic_cast<T*>(object))
            return found;
    return nullptr;
}

// The operation-group registry of the host's menu object; none when the host has none.
TZXUnyoGroupCtrl* HostUnyoGroups();
// The program registry of the host's menu object; none when the host has none.
TZXUnyoTypeCtrl* HostUnyoTypes();
// The program registry handed to a dialog, else the host's.
TZXUnyoTypeCtrl* ProgramRegistry(const TZXShowParam* AParam);

// The registries a screen names things from: the module's operation groups with every
// project, task and room group, and the program registry (the host's when it has one).
// Each is read the first time it is asked for, so that a screen that names nothing
// reads nothing.
class Registries {
public:
    Registries();
    ~Registries();
    Registries(const Registries&) = delete;
    Registries& operator=(const Registries&) = delete;

    TZXUnyoGroupCtrl* Groups() const;
    // The host's operation groups when the host has them, else the module's.
    TZXUnyoGroupCtrl* HostOrOwnGroups() const;
    TZXUnyoTypeCtrl* Types() const;
    // Every role of every operation group, read on first use.
    TZXUnyoRoleView* Roles() const;
    // Both go with the show parameter to the dialog it opens.
    void HandTo(TZXShowParam& AParam) const;

private:
    mutable std::unique_ptr<TZXUnyoGroupCtrl> FGroups;
    mutable std::unique_ptr<TZXUnyoTypeCtrl> FOwnTypes;
    mutable std::unique_ptr<TZXUnyoRoleView> FRoles;
};

// A group's name, or "(すべて)" for a range without a group; likewise for projects.
QString GroupNameOrAll(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID);
QString ProjectNameOrAll(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID, const TZXNumber& AProjectID);
// The group's short name, "->" and the project's short name; the group's short name
// alone when the project is not found; empty when the group is not found.
QString ProjectLabel(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID, const TZXNumber& AProjectID);

// Columns "ﾒﾆｭｰ項目名", "運用ｸﾞﾙｰﾌﾟ名", "運用事業名", "運用業務名" (130 each) and,
// with AWithColumn, "列番号" (45, centred) for the items of a menu-item grid, their
// names taken from the registry the function gives at the time a row is drawn.
void ShowMenuItems(TZXMultiGrid& AGrid, std::function<const TZXUnyoGroupCtrl*()> AGroups, bool AWithColumn);

// One column "グループ名" of the width, naming each row's user group.
void ShowGroupNames(TZXMultiGrid& AGrid, int AWidth);

// The folder the module file was loaded from; empty without a host context.
QString ModuleFolder();

// A dialog's body: its name, caption and a column the inputs go in.
QVBoxLayout* BeginDialog(TfrmZXBase& AForm, const char* AName, const QString& ACaption);
// The save and close buttons at the foot of the column.
void EndDialog(TfrmZXBase& AForm, QVBoxLayout& ALayout);

} // namespace usersettings
