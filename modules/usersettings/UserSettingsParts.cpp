/*
 * Supplies the settings screens with registries to look names up in, grid columns that print those
 * names, and the frame of a dialog. A registry comes from the host, from the objects an opener
 * handed over, or from a Registries object that reads its own on first request and owns it. The
 * naming functions accept a null registry and turn IDs into text. A dialog calls BeginDialog first
 * and EndDialog after its inputs, since the buttons go below whatever the column holds by then.
 */
#include "UserSettingsParts.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUserMenu.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace usersettings {

TZXUnyoGroupCtrl* HostUnyoGroups()
{
    return gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoGroupCtrl() : nullptr;
}

TZXUnyoTypeCtrl* HostUnyoTypes()
{
    return gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoTypeCtrl() : nullptr;
}

TZXUnyoTypeCtrl* ProgramRegistry(const TZXShowParam* AParam)
{
    // What the opener handed over wins, so a dialog works on the same registry as the screen that
    // opened it. The result may still be null and has to be tested.
    TZXUnyoTypeCtrl* handed = HandedObject<TZXUnyoTypeCtrl>(AParam);
    return handed != nullptr ? handed : HostUnyoTypes();
}

Registries::Registries() = default;

// Defined here, where the registry types are complete: the header only forward-declares them, and
// unique_ptr cannot delete an incomplete type.
Registries::~Registries() = default;

TZXUnyoGroupCtrl* Registries::Groups() const
{
    // Later calls return the same object without another read. LoadAllDetail has to be set before
    // LoadFromDB to affect that read. The pointer is only lent: the registry dies with this
    // object.
    if (!FGroups) {
        FGroups = std::make_unique<TZXUnyoGroupCtrl>();
        FGroups->LoadAllDetail()->SetValue(true);
        FGroups->LoadFromDB();
    }
    return FGroups.get();
}

TZXUnyoGroupCtrl* Registries::HostOrOwnGroups() const
{
    TZXUnyoGroupCtrl* host = HostUnyoGroups();
    return host != nullptr ? host : Groups();
}

TZXUnyoTypeCtrl* Registries::Types() const
{
    // The host is asked on each call and its registry is not kept; only the fallback is owned
    // here.
    if (TZXUnyoTypeCtrl* host = HostUnyoTypes())
        return host;
    if (!FOwnTypes) {
        FOwnTypes = std::make_unique<TZXUnyoTypeCtrl>();
        FOwnTypes->LoadAllDetail()->SetValue(true);
        FOwnTypes->LoadFromDB();
    }
    return FOwnTypes.get();
}

TZXUnyoRoleView* Registries::Roles() const
{
    if (!FRoles) {
        FRoles = std::make_unique<TZXUnyoRoleView>();
        FRoles->CIsAllUnyoGroup()->SetValue(true);
        FRoles->LoadFromDB();
    }
    return FRoles.get();
}

QString ModuleFolder()
{
    return gFuncParam != nullptr ? QFileInfo(gFuncParam->stModulePath).absolutePath() : QString();
}

void Registries::HandTo(TZXShowParam& AParam) const
{
    // Groups() is the module's own registry even when the host has one, and either call may cause
    // a first read. Receivers pick by type through HandedObject. The list holds bare pointers, so
    // this object must outlive the dialog.
    AParam.ParamObjects.push_back(Groups());
    AParam.ParamObjects.push_back(Types());
}

namespace {

const QString kAll = QStringLiteral("(すべて)");

TZXUnyoGroup* findGroup(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID)
{
    // The null test comes before Number(), so an unset ID finds no group instead of being looked
    // up as a number.
    return AGroups != nullptr && !AGroupID.IsNull() ? AGroups->FindUnyoGroup(AGroupID.Number()) : nullptr;
}

TZXUnyoProject* findProject(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID, const TZXNumber& AProjectID)
{
    return AGroups != nullptr && !AGroupID.IsNull() && !AProjectID.IsNull()
               ? AGroups->FindUnyoProject(AGroupID.Number(), AProjectID.Number())
               : nullptr;
}

} // namespace

QString GroupNameOrAll(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID)
{
    // Null and unknown are kept apart: a null ID gives "(すべて)", while an ID 7 that the registry
    // lacks gives an empty string.
    if (AGroupID.IsNull())
        return kAll;
    const TZXUnyoGroup* group = findGroup(AGroups, AGroupID);
    return group != nullptr ? group->UnyoGroupName()->Text() : QString();
}

QString ProjectNameOrAll(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID, const TZXNumber& AProjectID)
{
    if (AProjectID.IsNull())
        return kAll;
    const TZXUnyoProject* project = findProject(AGroups, AGroupID, AProjectID);
    return project != nullptr ? project->UnyoProjectName()->Text() : QString();
}

QString ProjectLabel(const TZXUnyoGroupCtrl* AGroups, const TZXNumber& AGroupID, const TZXNumber& AProjectID)
{
    const TZXUnyoGroup* group = findGroup(AGroups, AGroupID);
    if (group == nullptr)
        return QString();
    const TZXUnyoProject* project = findProject(AGroups, AGroupID, AProjectID);
    if (project == nullptr)
        return group->UnyoGroupRyakuName()->Text();
    return group->UnyoGroupRyakuName()->Text() + QStringLiteral("->") + project->UnyoProjectRyakuName()->Text();
}

void ShowMenuItems(TZXMultiGrid& AGrid, std::function<const TZXUnyoGroupCtrl*()> AGroups, bool AWithColumn)
{
    // Column index 4 exists only in the five-column form, so the fifth title and the width of 45
    // are reached only with AWithColumn.
    AGrid.SetZXColCount(AWithColumn ? 5 : 4);
    AGrid.OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const char* const titles[] = {"ﾒﾆｭｰ項目名", "運用ｸﾞﾙｰﾌﾟ名", "運用事業名", "運用業務名", "列番号"};
        ASet.Title = QString::fromUtf8(titles[ACol]);
        ASet.Width = ACol == 4 ? 45 : 130;
        if (ACol == 4)
            ASet.Align = alCenter;
    };
    // The function is kept and called for each item cell, not once here, so a lazily read registry
    // is not loaded until a row is drawn. Whatever it captures must live as long as the grid uses
    // it.
    AGrid.OnZXCellSet = [names = std::move(AGroups)](TZXStringDataGrid&, int ACol, int, TObject* AObject,
                                                    QString& ACellText, bool&) {
        const auto* item = dynamic_cast<const TZXUserMenuItem*>(AObject);
        if (item == nullptr)
            return;
        const TZXUnyoGroupCtrl* AGroups = names();
        switch (ACol) {
        case 0:
            ACellText = item->MenuItemName()->Text();
            break;
        case 1:
            if (const TZXUnyoGroup* group = findGroup(AGroups, *item->UnyoGroupID()))
                ACellText = group->UnyoGroupName()->Text();
            break;
        case 2:
            if (const TZXUnyoProject* project = findProject(AGroups, *item->UnyoGroupID(), *item->UnyoProjectID()))
                ACellText = project->UnyoProjectName()->Text();
            break;
        case 3:
            if (AGroups != nullptr && !item->UnyoGyomuID()->IsNull())
                if (const TZXUnyoGyomu* task = AGroups->FindUnyoGyomu(item->UnyoGroupID()->Number(),
                                                                     item->UnyoProjectID()->Number(),
                                                                     item->UnyoGyomuID()->Number()))
                    ACellText = task->UnyoGyomuName()->Text();
            break;
        case 4:
            // Only a MyTop item carries a column; for other items the cell keeps the text it came
            // with.
            if (const auto* myTop = dynamic_cast<const TZXUserMyTopMenuItem*>(item))
                ACellText = myTop->Col()->Text();
            break;
        }
    };
}

void ShowGroupNames(TZXMultiGrid& AGrid, int AWidth)
{
    AGrid.SetZXColCount(1);
    AGrid.OnZXColSet = [AWidth](TZXStringDataGrid&, int, TZXColSet& ASet) {
        ASet.Title = QStringLiteral("グループ名");
        ASet.Width = AWidth;
    };
    AGrid.OnZXCellSet = [](TZXStringDataGrid&, int, int, TObject* AObject, QString& ACellText, bool&) {
        // The cast is unchecked, so the grid may be linked only to lists of TZXUserGroup.
        ACellText = static_cast<const TZXUserGroup*>(AObject)->UserGroupName()->Text();
    };
}

QVBoxLayout* BeginDialog(TfrmZXBase& AForm, const char* AName, const QString& ACaption)
{
    AForm.setObjectName(QString::fromLatin1(AName));
    AForm.setCaption(ACaption);
    // Given the form as parent, the layout installs itself on the form, which then owns it.
    return new QVBoxLayout(&AForm);
}

void EndDialog(TfrmZXBase& AForm, QVBoxLayout& ALayout)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(AForm.btnSave);
    buttons->addWidget(AForm.btnClose);
    ALayout.addLayout(buttons);
}

} // namespace usersettings
