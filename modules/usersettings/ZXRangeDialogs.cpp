/*
 * Runs the dialogs that give a user responsibility ranges, groups and menu sets. Each follows the
 * same path: the handler before opening fills a tree, grid or list from the objects handed over in
 * ZXShowParam, OnCheck refuses a missing or unfit choice, and the handler after saving copies the
 * choice into the target or into ParamStrings for the caller. The group name dialog is the
 * exception, as its edit is bound to the target and it saves to the database. In the range dialog
 * the two check lists depend on the selected project, so each change of node rebuilds them.
 */
#include "ZXRangeDialogs.h"

#include "OperationTree.h"
#include "UserSettingsParts.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUserRange.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/FuncParam.h"

#include "platform/os/ContainedPath.h"
#include "platform/rtl/ShiftJis.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

using usersettings::BeginDialog;
using usersettings::EndDialog;
using usersettings::HandedObject;

namespace {

// The group of the programs installed from outside the package has no ranges.
constexpr int kExternalProgramsGroup = 9999999;

// Makes a check list with its caption on top. It gets no form links: the range dialog itself
// carries the values between the list and the range, in ProjectSelected and in the handler after
// saving.
TZXClbEdit* checkList(QWidget* AParent, const char* AName, const char* ACaption)
{
    auto* edit = new TZXClbEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->SetZXCaption(QString::fromUtf8(ACaption));
    edit->SetZXLabelAlign(laTop);
    edit->SetZXFormLinks({});
    // Entries are the registry's records, named and coded by their marked members.
    edit->ZXAutoSet = true;
    return edit;
}

} // namespace

// ---- TfrmZXSub9 ------------------------------------------------------------------------

TfrmZXSub9::TfrmZXSub9(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub9", QStringLiteral("担当範囲の設定"));
    trvUnyo = new OperationTree(this);
    trvUnyo->setObjectName(QStringLiteral("trvUnyo"));
    trvUnyo->SetZXCaption(QStringLiteral("運用事業"));
    trvUnyo->SetZXLabelAlign(laTop);
    layout->addWidget(trvUnyo, 1);
    clbRoomGroup = checkList(this, "clbRoomGroup", "居室グループ");
    clbRole = checkList(this, "clbRole", "役割");
    layout->addWidget(clbRoomGroup);
    layout->addWidget(clbRole);
    chkAddMenu = new QCheckBox(QStringLiteral("業務メニューも登録する"), this);
    chkAddMenu->setObjectName(QStringLiteral("chkAddMenu"));
    chkAddMenu->hide();
    layout->addWidget(chkAddMenu);
    EndDialog(*this, *layout);
    resize(460, 560);

    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        // Offers the groups and their projects, leaving out the group of external programs. An
        // object that is not a group passes the filter, so the projects stay in. The tree has to
        // be filled here, before the load handler selects the range's node in it.
        trvUnyo->ShowRegistry(HandedObject<TZXUnyoGroupCtrl>(ZXShowParam), OperationTree::ToProjects,
                              [](TObject* AObject) {
                                  const auto* group = dynamic_cast<const TZXUnyoGroup*>(AObject);
                                  return group == nullptr || group->UnyoGroupID()->Number() != kExternalProgramsGroup;
                              });
        chkAddMenu->setChecked(IsAdding());
    };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) {
        // Both lists start disabled and stay so when there is no range to show.
        clbRoomGroup->SetZXEnabled(false);
        clbRole->SetZXEnabled(false);
        const TZXTantoRange* range = Range();
        if (range == nullptr)
            return;
        // The flag keeps the selection handler quiet while the range's own node is selected.
        // ProjectSelected is then called once by hand, so the lists are filled whether or not the
        // selection raised an event.
        FPositioning = true;
        trvUnyo->SelectIDs(range->UnyoGroupID()->Number(), range->UnyoProjectID()->Number(), 0);
        FPositioning = false;
        ProjectSelected();
    };
    // Building and positioning the tree while the dialog opens is not the person's choice.
    trvUnyo->OnZXSelectNode = [this](QObject*, QTreeWidgetItem*, int, TObject*) {
        if (!FPositioning && ShowState() == 2)
            ProjectSelected();
    };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { CheckRange(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        TZXTantoRange* range = Range();
        if (range == nullptr)
            return;
        const TZXUnyoGroup* group = trvUnyo->SelectedGroup();
        const TZXUnyoProject* project = trvUnyo->SelectedProject();
        if (group != nullptr)
            range->UnyoGroupID()->SetNumber(group->UnyoGroupID()->Number());
        if (project != nullptr) {
            range->UnyoProjectID()->SetNumber(project->UnyoProjectID()->Number());
            // The type is copied from the project along with its ID, so that the two in the range
            // agree.
            range->V_UnyoTypeID()->Assign(project->UnyoTypeID());
        } else {
            range->UnyoProjectID()->Clear();
        }
        // A disabled room list is not read: ProjectSelected has already cleared the range's room
        // groups when the project manages no rooms.
        if (clbRoomGroup->ZXEnabled())
            range->RoomGroupIDS()->SetStrings(*clbRoomGroup->Values());
        // A disabled role list means the project has no roles, so the range is given an empty list
        // and loses roles held before.
        if (project != nullptr)
            range->RoleList()->SetStrings(clbRole->ZXEnabled() ? *clbRole->Values() : QStringList());
        // Tells the caller whether to offer the menus as well: one string "1" for yes, an empty
        // list for no. Clearing first removes whatever strings the caller had passed in.
        if (ZXShowParam != nullptr) {
            ZXShowParam->ParamStrings.clear();
            if (chkAddMenu->isChecked())
                ZXShowParam->ParamStrings.append(QStringLiteral("1"));
        }
    };
}

TfrmZXSub9::~TfrmZXSub9() = default;

TZXTantoRange* TfrmZXSub9::Range() const
{
    return zx::zx_cast<TZXTantoRange>(ZXTarget);
}

bool TfrmZXSub9::IsAdding() const
{
    // A range opened with smNoLoad is taken as a new one. This decides both the hidden menu check
    // box and whether all room groups start out checked.
    return ZXShowParam != nullptr && ZXShowParam->ShowMode == smNoLoad;
}

const TZXUnyoType* TfrmZXSub9::TypeOf(const TZXUnyoProject& AProject) const
{
    // Null when no program registry was handed over or the type is not found in it.
    const TZXUnyoTypeCtrl* types = usersettings::ProgramRegistry(ZXShowParam);
    return types != nullptr ? types->FindUnyoType(AProject.UnyoTypeID()->Number()) : nullptr;
}

bool TfrmZXSub9::ManagesRooms(const TZXUnyoProject& AProject) const
{
    const TZXUnyoType* type = TypeOf(AProject);
    // An unknown type counts as one without rooms: the room list is then disabled and CheckRange
    // asks for no room group.
    return type != nullptr && type->IsRoomManagement()->Value();
}

// Brings the range and the two lists in line with the selected node. It changes the range at once,
// not only on saving, so moving to a group node or to a project without rooms drops the room
// groups held so far.
void TfrmZXSub9::ProjectSelected()
{
    TZXTantoRange* range = Range();
    // Level 2 is a project. A group node also counts as no project, even though the tree has a
    // selection.
    TZXUnyoProject* project = trvUnyo->SelectedLevel() == 2 ? trvUnyo->SelectedProject() : nullptr;
    if (range == nullptr)
        return;
    // Without a project there is nothing to check: the range's choices are cleared, and both lists
    // are detached, emptied and disabled.
    if (project == nullptr) {
        range->RoomGroupIDS()->Clear();
        range->RoleList()->Clear();
        clbRoomGroup->ZXAssign(nullptr, nullptr);
        clbRoomGroup->ZXLoadFromClass();
        clbRole->ZXAssign(nullptr, nullptr);
        clbRole->ZXLoadFromClass();
        clbRoomGroup->SetZXEnabled(false);
        clbRole->SetZXEnabled(false);
        return;
    }
    const bool rooms = ManagesRooms(*project);
    if (!rooms)
        range->RoomGroupIDS()->Clear();
    // The order matters: first the records to list, then the checked IDs, and ZXLoadFromClass last
    // to show them.
    clbRoomGroup->ZXAssign(project->RoomGroupList(), nullptr);
    *clbRoomGroup->Values() = range->RoomGroupIDS()->Strings();
    // A new range starts with every room group of the project checked, so the person unchecks what
    // does not apply. With room groups 1, 2 and 3, the values become "1", "2", "3", replacing
    // those just taken from the range.
    if (rooms && IsAdding()) {
        clbRoomGroup->Values()->clear();
        for (int index = 0; index < project->RoomGroupList()->Count(); ++index)
            clbRoomGroup->Values()->append(
                static_cast<const TZXUnyoRoomGroup*>(project->RoomGroupList()->Items(index))->RoomGroupID()->Text());
    }
    clbRoomGroup->ZXLoadFromClass();
    clbRoomGroup->SetZXEnabled(rooms);
    // The list is detached from the old view's roles before the next line destroys that view;
    // otherwise it would still point at freed records.
    clbRole->ZXAssign(nullptr, nullptr);
    FProjectRoles = std::make_unique<TZXUnyoRoleView>();
    // Group and project must both be in the open key before LoadFromDB, which reads the roles of
    // that one project.
    FProjectRoles->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(project->UnyoGroupID()->Number());
    FProjectRoles->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project->UnyoProjectID()->Number());
    FProjectRoles->LoadFromDB();
    // The list shows records owned by FProjectRoles, which is why the view is a member and not a
    // local variable.
    clbRole->ZXAssign(FProjectRoles->RoleList(), nullptr);
    *clbRole->Values() = range->RoleList()->Strings();
    clbRole->ZXLoadFromClass();
    // A project without roles leaves the list disabled, and saving then writes an empty role list.
    clbRole->SetZXEnabled(FProjectRoles->RoleList()->Count() > 0);
}

// Checks in order: a project is selected, a room group is checked where the project manages rooms,
// and no other range has the same project. The first failure sets the message, moves the focus to
// the input concerned and ends the check, so the later steps can rely on a project being there.
void TfrmZXSub9::CheckRange(bool& AError, QString& AMessage)
{
    const TZXUnyoProject* project = trvUnyo->SelectedLevel() == 2 ? trvUnyo->SelectedProject() : nullptr;
    if (project == nullptr) {
        AError = true;
        AMessage = QStringLiteral("運用事業を選択してください");
        trvUnyo->ZXSetFocus();
        return;
    }
    if (ManagesRooms(*project) && clbRoomGroup->GetCheckedCount() == 0) {
        AError = true;
        AMessage = QStringLiteral("居室グループを選択してください");
        clbRoomGroup->ZXSetFocus();
        return;
    }
    // The grid hands over the other ranges of the user, not the one being edited.
    const int groupID = trvUnyo->SelectedGroup()->UnyoGroupID()->Number();
    const int projectID = project->UnyoProjectID()->Number();
    // No record list means no other ranges, and the loop is skipped.
    const TZXList* others = ZXShowParam != nullptr ? ZXShowParam->RecordList : nullptr;
    for (int index = 0; others != nullptr && index < others->Count(); ++index) {
        const auto* other = dynamic_cast<const TZXTantoRange*>(others->Items(index));
        // Both IDs must match, since a project is identified within its group. If another range
        // has group 1 and project 2, choosing that pair again is refused, while group 1 with
        // project 3, or group 2 with project 2, is accepted.
        if (other != nullptr && other->UnyoGroupID()->Number() == groupID
            && other->UnyoProjectID()->Number() == projectID) {
            AError = true;
            AMessage = QStringLiteral("選択された運用事業はすでに登録済みです");
            trvUnyo->ZXSetFocus();
            return;
        }
    }
}

// ---- TfrmZXSub5 ------------------------------------------------------------------------

TfrmZXSub5::TfrmZXSub5(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub5", QStringLiteral("グループの設定"));
    sdgUserGroupList = new TZXMultiGrid(this);
    sdgUserGroupList->setObjectName(QStringLiteral("sdgUserGroupList"));
    sdgUserGroupList->SetZXMultiButtons({});
    usersettings::ShowGroupNames(*sdgUserGroupList, 300);
    // The user's own groups are not offered again.
    sdgUserGroupList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        // The record list holds the user's present groups; without one, nothing is hidden.
        const TZXList* own = ZXShowParam != nullptr ? ZXShowParam->RecordList : nullptr;
        const int groupID = static_cast<const TZXUserGroup*>(AObject)->UserGroupID()->Number();
        // Only ever turns visibility off, so a row hidden for another reason stays hidden. If the
        // user is in groups 2 and 5, those two rows disappear from the choice.
        for (int index = 0; own != nullptr && index < own->Count(); ++index)
            if (static_cast<const TZXUserGroup*>(own->Items(index))->UserGroupID()->Number() == groupID)
                AVisible = false;
    };
    // A double click on a row does the same as the save button, checks included. Row 0 is left
    // out, as it holds no group.
    sdgUserGroupList->OnZXCellDblClick = [this](int, int ARow, TObject*, bool&) {
        if (ARow > 0)
            btnSaveClick();
    };
    layout->addWidget(sdgUserGroupList, 1);
    EndDialog(*this, *layout);
    resize(380, 420);

    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        const TZXUserCtrl* users = HandedObject<TZXUserCtrl>(ZXShowParam);
        // Without a user registry the grid is linked to no list; nothing can then be selected, and
        // OnCheck keeps the dialog from confirming.
        sdgUserGroupList->LinkList(users != nullptr ? users->GroupList() : nullptr);
    };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) {
        if (sdgUserGroupList->GetZXSelClass() == nullptr) {
            AError = true;
            AMessage = QStringLiteral("グループを選択してください");
        }
    };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        const auto* chosen = dynamic_cast<const TZXUserGroup*>(sdgUserGroupList->GetZXSelClass());
        if (TZXUserGroup* membership = Membership(); membership != nullptr && chosen != nullptr) {
            // The name is copied together with the ID, so the membership can be shown by name
            // without looking the group up.
            membership->UserGroupID()->Assign(chosen->UserGroupID());
            membership->UserGroupName()->Assign(chosen->UserGroupName());
        }
    };
}

TZXUserGroup* TfrmZXSub5::Membership() const
{
    // The membership being edited, a record of its own: the chosen group is only copied into it
    // and is not itself changed.
    return zx::zx_cast<TZXUserGroup>(ZXTarget);
}

// ---- TfrmZXSub8 ------------------------------------------------------------------------

TfrmZXSub8::TfrmZXSub8(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    // Asks for a database save where its neighbours use ftSaveReturn, so confirming here does not
    // wait for the user editor to save.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBSave, ftSaveMsg, ftChangeMsg});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub8", QStringLiteral("ユーザーグループの設定"));
    edtUserGroupName = new TZXTextEdit(this);
    edtUserGroupName->setObjectName(QStringLiteral("edtUserGroupName"));
    edtUserGroupName->SetZXCaption(QStringLiteral("グループ名"));
    // The dialog sets no OnCheck; this automatic check on the edit is the only one it asks for.
    edtUserGroupName->SetZXAutoChecks(acNull);
    layout->addWidget(edtUserGroupName);
    layout->addStretch(1);
    EndDialog(*this, *layout);
    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        // Binds the edit to the group's own name member, so no handler is needed to copy the text
        // back. A target that is not a group leaves the edit unbound.
        if (auto* group = zx::zx_cast<TZXUserGroup>(ZXTarget))
            edtUserGroupName->SetZXObject(group->UserGroupName());
    };
}

// ---- TfrmZXSub12 -----------------------------------------------------------------------

TfrmZXSub12::TfrmZXSub12(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub12", QStringLiteral("業務メニュー追加"));
    layout->addWidget(new QLabel(QStringLiteral("どの運用事業のメニューを追加しますか？"), this));
    trvUnyo = new OperationTree(this);
    trvUnyo->setObjectName(QStringLiteral("trvUnyo"));
    layout->addWidget(trvUnyo, 1);
    EndDialog(*this, *layout);
    resize(400, 480);
    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        // Unlike the range dialog, no filter is given here, so this dialog leaves out no group of
        // the registry.
        trvUnyo->ShowRegistry(HandedObject<TZXUnyoGroupCtrl>(ZXShowParam), OperationTree::ToProjects);
    };
    // Every project is in sight at once.
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { trvUnyo->Tree()->expandAll(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) {
        // A group node is not enough: the caller needs the ID of a project.
        if (trvUnyo->SelectedLevel() != 2) {
            AError = true;
            AMessage = QStringLiteral("運用事業を選択してください");
            trvUnyo->ZXSetFocus();
        }
    };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        if (ZXShowParam == nullptr)
            return;
        const TZXUnyoProject* project = trvUnyo->SelectedProject();
        // The caller reads the result by position: group ID first, project ID second. Project 5 of
        // group 3 gives "3", "5". The list is cleared first so that strings passed in do not shift
        // these places, and both are added even without a project, then empty.
        ZXShowParam->ParamStrings.clear();
        ZXShowParam->ParamStrings.append(project != nullptr ? project->UnyoGroupID()->Text() : QString());
        ZXShowParam->ParamStrings.append(project != nullptr ? project->UnyoProjectID()->Text() : QString());
    };
}

// ---- TfrmZXSub13 -----------------------------------------------------------------------

TfrmZXSub13::TfrmZXSub13(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub13", QStringLiteral("業務メニューの登録"));
    layout->addWidget(new QLabel(QStringLiteral("運用事業のタイプを選択してください"), this));
    lstMenuSet = new QListWidget(this);
    lstMenuSet->setObjectName(QStringLiteral("lstMenuSet"));
    layout->addWidget(lstMenuSet, 1);
    EndDialog(*this, *layout);
    resize(360, 320);
    // The list is read afresh at each opening, because it depends on the project type of the range
    // handed over.
    ZXFormSet->OnZXOpenBefore = [this](bool&) { ReadMenuSets(); };
    // The list marks a current line as soon as it has the focus; only a line the person
    // selected counts.
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) {
        if (ChosenRow() < 0) {
            AError = true;
            AMessage = QStringLiteral("運用事業のタイプを選択してください");
        }
    };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        if (ZXShowParam == nullptr)
            return;
        ZXShowParam->ParamStrings.clear();
        // Returns the file name, not the caption shown. For a row of -1, value() gives an empty
        // string instead of failing.
        ZXShowParam->ParamStrings.append(FFiles.value(ChosenRow()));
    };
}

int TfrmZXSub13::ChosenRow() const
{
    // Goes by the selected items and not by currentRow(), which can name a line that nobody
    // selected.
    const QList<QListWidgetItem*> chosen = lstMenuSet->selectedItems();
    return chosen.isEmpty() ? -1 : lstMenuSet->row(chosen.front());
}

// Fills the list from the file for the project's type. When the range, the registry, the module
// path, the project or the file is lacking, it returns without a message and the list stays empty,
// so OnCheck lets nothing be confirmed.
void TfrmZXSub13::ReadMenuSets()
{
    // The list widget and FFiles are parallel: row n shows the caption of FFiles[n]. They are
    // cleared together and filled together, and the widget must not be sorted.
    lstMenuSet->clear();
    FFiles.clear();
    const auto* range = zx::zx_cast<TZXTantoRange>(ZXTarget);
    const TZXUnyoGroupCtrl* groups = HandedObject<TZXUnyoGroupCtrl>(ZXShowParam);
    if (range == nullptr || groups == nullptr || gFuncParam == nullptr)
        return;
    // The range holds only IDs; the project is looked up for its type, which names the file.
    const TZXUnyoProject* project =
        groups->FindUnyoProject(range->UnyoGroupID()->Number(), range->UnyoProjectID()->Number());
    if (project == nullptr)
        return;
    // The file lies in the module's own folder, not the current directory. A project of type 4
    // reads "SU4.lst".
    QFile file(QDir(QFileInfo(gFuncParam->stModulePath).absolutePath())
                   .filePath(QStringLiteral("SU%1.lst").arg(project->UnyoTypeID()->Text())));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The bytes are decoded as code page 932 whatever the system's locale, so Japanese captions
    // come out right.
    const QString text = rtl::fromCp932(file.readAll());
    // The menu sets are files of the module's folder: a listed name that leads out of it
    // is not offered.
    QStringList refused;
    // Accepts both CRLF and LF line ends; blank lines are dropped and get no row.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts)) {
        TStringList fields;
        fields.SetCommaText(line);
        if (fields.Count() == 0)
            continue;
        // Only the first field is tested, since only it is used as a file name. A refused line
        // enters neither list, so the rows stay aligned: if the second of three lines is refused,
        // the third becomes row 1 in both.
        if (!os::isPlainName(fields[0])) {
            refused << fields[0];
            continue;
        }
        FFiles << fields[0];
        // A line without a second field shows its file name as the caption.
        lstMenuSet->addItem(fields.Count() > 1 ? fields[1] : fields[0]);
    }
    // The refused names are gathered and reported in one message after the loop; the accepted ones
    // can still be chosen.
    if (!refused.isEmpty())
        ZXR().MWarning(QStringLiteral("%1 の次のファイル名はモジュールフォルダの外を指すため、表示しません。\r\n")
                           .arg(QFileInfo(file.fileName()).fileName())
                       + refused.join(QStringLiteral("\r\n")));
}
