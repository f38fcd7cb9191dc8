/*
 * Shows groups, their projects and their tasks as a tree, and reads or sets the selected entry.
 * ShowRegistry keeps depth and filter before it loads, because the callbacks set in the
 * constructor use both. The selection is read by level: 1 for a group, 2 for a project, 3 for a
 * task and 0 when the current item has no data.
 */
#include "OperationTree.h"

#include "framework/core/ZXUnyoGroup.h"

#include <QTreeWidget>

OperationTree::OperationTree(QWidget* AParent)
    : TZXMultiTree(AParent)
{
    SetZXTreeButtons(0);
    SetZXShowRoot(true);
    SetZXFormLinks({});
    OnZXNodeSet = [this](int ALevel, TObject* AObject, QString& AText, TZXList*& ANext) {
        if (auto* group = dynamic_cast<TZXUnyoGroup*>(AObject)) {
            AText = group->UnyoGroupName()->Text();
            ANext = group->UnyoProjectList();
        } else if (auto* project = dynamic_cast<TZXUnyoProject*>(AObject)) {
            AText = project->UnyoProjectName()->Text();
            // A null list ends the branch, so a tree that stops at projects has no task nodes.
            ANext = ALevel < FDepth ? project->UnyoGyomuList() : nullptr;
        } else if (auto* task = dynamic_cast<TZXUnyoGyomu*>(AObject)) {
            AText = task->UnyoGyomuName()->Text();
        }
    };
    OnZXSetVisible = [this](QTreeWidget*, TObject* AObject, bool& AVisible) {
        // Without a filter every entry is visible.
        AVisible = !FFilter || FFilter(AObject);
    };
}

void OperationTree::ShowRegistry(TZXUnyoGroupCtrl* AGroups, Depth ADepth, Filter AFilter)
{
    FDepth = ADepth;
    FFilter = std::move(AFilter);
    SetRootData(AGroups != nullptr ? AGroups->UnyoGroupList() : nullptr);
    if (AGroups == nullptr)
        Tree()->clear();
    else
        ZXLoadFromClass();
}

int OperationTree::SelectedLevel() const
{
    return GetSelData() != nullptr ? LevelOf(Tree()->currentItem()) : 0;
}

TObject* OperationTree::SelectedAt(int ALevel) const
{
    const int level = SelectedLevel();
    if (level < ALevel)
        return nullptr;
    // Climbs from the selected entry: with a task (3) selected, asking for the group (1) goes up
    // two parents. A selection above the wanted level has already given null.
    return level == ALevel ? GetSelData() : GetParentData(level - ALevel);
}

TZXUnyoGroup* OperationTree::SelectedGroup() const
{
    return dynamic_cast<TZXUnyoGroup*>(SelectedAt(1));
}

TZXUnyoProject* OperationTree::SelectedProject() const
{
    return dynamic_cast<TZXUnyoProject*>(SelectedAt(2));
}

TZXUnyoGyomu* OperationTree::SelectedTask() const
{
    return dynamic_cast<TZXUnyoGyomu*>(SelectedAt(3));
}

// Selects the deepest entry that matches. An unknown project or task still selects its parent and
// gives true; only an unknown group gives false.
bool OperationTree::SelectIDs(int AGroupID, int AProjectID, int ATaskID)
{
    const TZXList* groups = RootData();
    TZXUnyoGroup* group = nullptr;
    for (int index = 0; groups != nullptr && index < groups->Count() && group == nullptr; ++index)
        if (auto* candidate = dynamic_cast<TZXUnyoGroup*>(groups->Items(index));
            candidate->UnyoGroupID()->Number() == AGroupID && !candidate->UnyoGroupID()->IsNull())
            group = candidate;
    if (group == nullptr) {
        ClearSelection();
        return false;
    }
    TObject* deepest = group;
    TZXUnyoProject* project = nullptr;
    for (int index = 0; index < group->UnyoProjectList()->Count() && project == nullptr; ++index)
        if (auto* candidate = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->Items(index));
            candidate->UnyoProjectID()->Number() == AProjectID)
            project = candidate;
    if (project != nullptr) {
        deepest = project;
        if (FDepth == ToTasks)
            if (TZXUnyoGyomu* task = project->FindUnyoGyomu(ATaskID))
                deepest = task;
    }
    SelectData(deepest);
    return true;
}

void OperationTree::ClearSelection()
{
    // Moves to the first top-level item instead of leaving no current item.
    if (Tree()->topLevelItemCount() > 0)
        Tree()->setCurrentItem(Tree()->topLevelItem(0));
}
