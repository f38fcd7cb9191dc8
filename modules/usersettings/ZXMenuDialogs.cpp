/*
 * Edits menus and menu items: a plain dialog for a menu's name, and three task dialogs on a common
 * base that pick an operation task from a tree. On opening, the base binds the shared inputs to
 * the item, fills the tree and calls BindItem; after loading it positions the tree and calls
 * ItemLoaded. Picking a task runs TaskChosen, which changes the item at once, while the group,
 * project and task IDs are written on saving. The derived dialogs steer this through their own
 * versions of such methods.
 */
#include "ZXMenuDialogs.h"

#include "OperationTree.h"
#include "UserSettingsParts.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include <QLabel>

#include <algorithm>
#include <QVBoxLayout>

using usersettings::BeginDialog;
using usersettings::EndDialog;
using usersettings::HandedObject;

namespace {

const QString kNeedTask = QStringLiteral("運用業務を選択してください");

TZXTextEdit* requiredText(QWidget* AParent, const char* AName, const char* ACaption)
{
    auto* edit = new TZXTextEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->SetZXCaption(QString::fromUtf8(ACaption));
    edit->SetZXAutoChecks(acNull);
    return edit;
}

TZXCheckBoxEdit* checkBox(QWidget* AParent, const char* AName, const char* ACaption)
{
    auto* edit = new TZXCheckBoxEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->SetZXCaption(QString::fromUtf8(ACaption));
    return edit;
}

} // namespace

// ---- TfrmZXSub2 ----------------------------------------------------------------------

TfrmZXSub2::TfrmZXSub2(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub2", QStringLiteral("メニューの設定"));
    edtMenuName = requiredText(this, "edtMenuName", "メニュー名");
    layout->addWidget(edtMenuName);
    layout->addStretch(1);
    EndDialog(*this, *layout);
    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        if (auto* menu = zx::zx_cast<TZXUserMenu>(ZXTarget))
            edtMenuName->SetZXObject(menu->MenuName());
    };
}

// ---- the task dialogs -----------------------------------------------------------------

TfrmZXTaskItemBase::TfrmZXTaskItemBase(const char* AName, const QString& ACaption, QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    // Only the column is begun here. The derived constructors place their own inputs, if they have
    // some, and then call EndDialog.
    FLayout = BeginDialog(*this, AName, ACaption);
    trvUnyo = new OperationTree(this);
    trvUnyo->setObjectName(QStringLiteral("trvUnyo"));
    trvUnyo->SetZXCaption(QStringLiteral("業務選択"));
    trvUnyo->SetZXLabelAlign(laTop);
    FLayout->addWidget(trvUnyo, 1);
    edtMenuItemName = requiredText(this, "edtMenuItemName", "メニュー項目名");
    FLayout->addWidget(edtMenuItemName);
    chkUnDispGyomuMenu = checkBox(this, "chkUnDispGyomuMenu", "業務メニューを非表示");
    chkUnDispProfile = checkBox(this, "chkUnDispProfile", "プロフィールを非表示");
    FLayout->addWidget(chkUnDispGyomuMenu);
    FLayout->addWidget(chkUnDispProfile);
    resize(460, 520);

    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        TZXUserMenuItem* item = Item();
        if (item == nullptr)
            return;
        edtMenuItemName->SetZXObject(item->MenuItemName());
        chkUnDispGyomuMenu->SetZXObject(item->UnDispGyomuMenu());
        chkUnDispProfile->SetZXObject(item->UnDispProfile());
        TZXUnyoGroupCtrl* groups = Registry();
        // Groups and projects fail the cast and pass, so only tasks are put to TaskShown.
        trvUnyo->ShowRegistry(groups, OperationTree::ToTasks, [this](TObject* AObject) {
            const auto* task = dynamic_cast<const TZXUnyoGyomu*>(AObject);
            return task == nullptr || TaskShown(*task);
        });
        // Comes after the shared binding, so a derived dialog can still change a caption or hide
        // an input for this item.
        BindItem(*item);
    };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) {
        TZXUserMenuItem* item = Item();
        if (item == nullptr)
            return;
        // Positioning the tree on the item's task is not the person's choice.
        FPositioning = true;
        // Without FPositioning set, the selection event could run TaskChosen and replace the
        // item's stored name and flags with the task's defaults.
        trvUnyo->SelectIDs(item->UnyoGroupID()->Number(), item->UnyoProjectID()->Number(),
                           item->UnyoGyomuID()->Number());
        FPositioning = false;
        // Must follow SelectIDs: for a folder, TfrmZXSub3 clears the tree here, and positioning it
        // later would undo that.
        ItemLoaded();
    };
    trvUnyo->OnZXSelectNode = [this](QObject*, QTreeWidgetItem*, int ALevel, TObject* AObject) {
        // Level 3 is a task row; choosing a group or project changes nothing. The null test here
        // also covers TaskChosen, which uses Item() without asking.
        if (FPositioning || ShowState() != 2 || ALevel != 3 || Item() == nullptr)
            return;
        if (const auto* task = dynamic_cast<const TZXUnyoGyomu*>(AObject))
            TaskChosen(*task);
    };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) {
        // A folder needs no task and passes. Otherwise an error is raised while the tree rests on
        // the root, a group or a project.
        if (NeedsTask() && trvUnyo->SelectedTask() == nullptr) {
            AError = true;
            AMessage = kNeedTask;
            trvUnyo->ZXSetFocus();
        }
    };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        TZXUserMenuItem* item = Item();
        const TZXUnyoGyomu* task = trvUnyo->SelectedTask();
        // Without a selected task the IDs stay as they are. For a folder that means cleared, as
        // ApplyMenuType left them.
        if (item == nullptr || task == nullptr)
            return;
        // A selected task implies its project and group, so these pointers are used without a
        // test. FindUnyoGyomu needs all three IDs to find the task again.
        item->UnyoGroupID()->SetNumber(trvUnyo->SelectedGroup()->UnyoGroupID()->Number());
        item->UnyoProjectID()->SetNumber(trvUnyo->SelectedProject()->UnyoProjectID()->Number());
        item->UnyoGyomuID()->SetNumber(task->UnyoGyomuID()->Number());
    };
}

TZXUserMenuItem* TfrmZXTaskItemBase::Item() const
{
    return zx::zx_cast<TZXUserMenuItem>(ZXTarget);
}

TZXUnyoGroupCtrl* TfrmZXTaskItemBase::Registry() const
{
    return HandedObject<TZXUnyoGroupCtrl>(ZXShowParam);
}

void TfrmZXTaskItemBase::TaskChosen(const TZXUnyoGyomu& ATask)
{
    TZXUserMenuItem* item = Item();
    // The name goes into the item first and the edit then reloads from it, so both agree; a name
    // typed before is overwritten.
    item->MenuItemName()->SetText(ATask.UnyoGyomuName()->Text());
    edtMenuItemName->ZXLoadFromClass();
    const TZXUnyoProject* project = trvUnyo->SelectedProject();
    const TZXUnyoTypeCtrl* types = usersettings::ProgramRegistry(ZXShowParam);
    if (types == nullptr || project == nullptr)
        return;
    // A program is found by the project's type ID together with the task's program ID. Its two
    // flags serve as defaults for the item; an unknown program leaves the item's flags alone.
    if (const TZXProgram* program = types->FindProgram(project->UnyoTypeID()->Number(), ATask.ProgramID()->Number())) {
        item->UnDispGyomuMenu()->Assign(program->UnDispGyomuMenu());
        item->UnDispProfile()->Assign(program->UnDispProfile());
        chkUnDispGyomuMenu->ZXLoadFromClass();
        chkUnDispProfile->ZXLoadFromClass();
    }
}

void TfrmZXTaskItemBase::SetFlagsShown(bool AShown)
{
    chkUnDispGyomuMenu->SetZXVisible(AShown);
    chkUnDispProfile->SetZXVisible(AShown);
}

// ---- TfrmZXSub3 ------------------------------------------------------------------------

TfrmZXSub3::TfrmZXSub3(QWidget* AParent)
    : TfrmZXTaskItemBase("frmZXSub3", QStringLiteral("メニューの設定"), AParent)
{
    rgMenuType = new TZXRadioGroupEditA(this);
    rgMenuType->setObjectName(QStringLiteral("rgMenuType"));
    rgMenuType->SetZXCaption(QStringLiteral("メニュー種別"));
    rgMenuType->SetZXColumns(2);
    rgMenuType->AddItem(QString::number(mtTask), QStringLiteral("運用業務"));
    rgMenuType->AddItem(QString::number(mtFolder), QStringLiteral("フォルダ"));
    lblMenuName = new QLabel(this);
    lblMenuName->setObjectName(QStringLiteral("lblMenuName"));
    Inputs()->insertWidget(0, rgMenuType);
    Inputs()->insertWidget(1, lblMenuName);
    EndDialog(*this, *Inputs());
    rgMenuType->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        // ApplyMenuType reads the type from the item, not from the radio group, so the new choice
        // is saved first; otherwise the dialog would follow the previous type.
        rgMenuType->ZXSaveToClass();
        ApplyMenuType();
    };
}

void TfrmZXSub3::BindItem(TZXUserMenuItem& AItem)
{
    // A new entry starts as a task item.
    if (AItem.MenuType()->IsNull())
        AItem.MenuType()->SetNumber(mtTask);
    rgMenuType->SetCodeValue(AItem.MenuType());
    // The type can be changed only when the form was opened with smNoLoad; in other modes, or
    // without a show parameter, it is fixed.
    rgMenuType->SetZXEnabled(ZXShowParam != nullptr && ZXShowParam->ShowMode == smNoLoad);
    QString parentName;
    // A handed menu takes precedence over a handed item; with neither, the label shows only its
    // prefix.
    if (const auto* menu = HandedObject<TZXUserMenu>(ZXShowParam))
        parentName = menu->MenuName()->Text();
    else if (const auto* folder = HandedObject<TZXUserMenuItem>(ZXShowParam))
        parentName = folder->MenuItemName()->Text();
    lblMenuName->setText(QStringLiteral("メニュー名:") + parentName);
}

void TfrmZXSub3::ItemLoaded()
{
    ApplyMenuType();
}

bool TfrmZXSub3::IsFolder() const
{
    return Item() != nullptr && Item()->MenuType()->Number() == mtFolder;
}

bool TfrmZXSub3::NeedsTask() const
{
    return !IsFolder();
}

void TfrmZXSub3::ApplyMenuType()
{
    const bool folder = IsFolder();
    // The IDs are cleared in the item at once, not on saving, so switching to folder and back
    // leaves the task to be chosen anew. The selection goes too; otherwise OnSaveClassAfter would
    // find the old task and write its IDs back.
    if (folder) {
        // A folder holds items; it runs no task itself.
        Item()->UnyoGroupID()->Clear();
        Item()->UnyoProjectID()->Clear();
        Item()->UnyoGyomuID()->Clear();
        trvUnyo->ClearSelection();
    }
    // These steps run for both types, so switching back to a task item restores the tree, caption
    // and flags.
    trvUnyo->SetZXEnabled(!folder);
    edtMenuItemName->SetZXCaption(folder ? QStringLiteral("フォルダ名") : QStringLiteral("メニュー項目名"));
    SetFlagsShown(!folder);
}

// ---- TfrmZXSub4 ------------------------------------------------------------------------

TfrmZXSub4::TfrmZXSub4(QWidget* AParent)
    : TfrmZXTaskItemBase("frmZXSub4", QStringLiteral("メニュー項目の設定"), AParent)
{
    EndDialog(*this, *Inputs());
}

int TfrmZXSub4::Mode() const
{
    return ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
}

void TfrmZXSub4::BindItem(TZXUserMenuItem&)
{
    // Hiding the name does not stop it from being filled: TaskChosen still writes the task's name
    // into the item.
    if (Mode() == kSuddenChange)
        edtMenuItemName->SetZXVisible(false);
    if (Mode() == kSubjectTasks) {
        edtMenuItemName->SetZXCaption(QStringLiteral("運用業務名"));
        SetFlagsShown(false);
    }
}

bool TfrmZXSub4::TaskShown(const TZXUnyoGyomu& ATask) const
{
    // Filters only for kSubjectTasks, and a missing registry, project or program lets the task
    // through. A known program passes with SubjectID 1 and is hidden with 2.
    if (Mode() != kSubjectTasks)
        return true;
    const TZXUnyoTypeCtrl* types = usersettings::ProgramRegistry(ZXShowParam);
    const TZXUnyoGroupCtrl* groups = Registry();
    if (types == nullptr || groups == nullptr)
        return true;
    // The project is fetched for its type ID, which FindProgram needs beside the program ID.
    const TZXUnyoProject* project = groups->FindUnyoProject(ATask.UnyoGroupID(), ATask.UnyoProjectID());
    const TZXProgram* program =
        project != nullptr ? types->FindProgram(project->UnyoTypeID()->Number(), ATask.ProgramID()->Number()) : nullptr;
    return program == nullptr || program->SubjectID()->Number() == 1;
}

// ---- TfrmZXSub11 -----------------------------------------------------------------------

TfrmZXSub11::TfrmZXSub11(QWidget* AParent)
    : TfrmZXTaskItemBase("frmZXSub11", QStringLiteral("メニュー項目の設定"), AParent)
{
    cmbCol = new TZXComboBoxEditA(this);
    cmbCol->setObjectName(QStringLiteral("cmbCol"));
    cmbCol->SetZXCaption(QStringLiteral("表示列"));
    cmbCol->SetZXAutoChecks(acNull);
    Inputs()->insertWidget(0, cmbCol);
    SetFlagsShown(false);
    EndDialog(*this, *Inputs());
}

TZXUnyoGroupCtrl* TfrmZXSub11::Registry() const
{
    // The host's registry comes first here, while the base uses only a handed one.
    TZXUnyoGroupCtrl* host = usersettings::HostUnyoGroups();
    return host != nullptr ? host : TfrmZXTaskItemBase::Registry();
}

void TfrmZXSub11::BindItem(TZXUserMenuItem& AItem)
{
    // Only the columns the user's start page has are offered.
    const TZXUser* user = HandedObject<TZXUser>(ZXShowParam);
    const int columns = user != nullptr ? user->MyTopColCnt()->Number() : 0;
    // A count of 2 offers 1列目 and 2列目, and a count of 5 stops at 3列目. Without a handed user the
    // count is 0 and nothing is offered.
    for (int column = 1; column <= std::min(columns, 3); ++column)
        cmbCol->AddItem(QString::number(column), QStringLiteral("%1列目").arg(column));
    if (auto* myTop = dynamic_cast<TZXUserMyTopMenuItem*>(&AItem))
        cmbCol->SetCodeValue(myTop->Col());
}

void TfrmZXSub11::TaskChosen(const TZXUnyoGyomu& ATask)
{
    // Unlike the base, this does not copy the program's display flags, whose boxes are hidden in
    // this dialog.
    Item()->MenuItemName()->SetText(ATask.UnyoGyomuName()->Text());
    edtMenuItemName->ZXLoadFromClass();
}
