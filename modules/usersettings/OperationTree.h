#pragma once

// The operation-group registry as the dialogs show it: under the root "(ルート)" the
// operation groups, their projects and, when asked, the projects' tasks. The tree has
// no record buttons; it tells which group, project or task is selected and selects one.

#include "framework/forms/textgrid/ZXMultiTree.h"

#include <functional>

class TZXUnyoGroup;
class TZXUnyoGroupCtrl;
class TZXUnyoGyomu;
class TZXUnyoProject;

class OperationTree : public TZXMultiTree {
    Q_OBJECT
public:
    enum Depth { ToProjects = 2, ToTasks = 3 };
    // Decides whether a group, project or task is shown.
    using Filter = std::function<bool(TObject* AObject)>;

    explicit OperationTree(QWidget* AParent = nullptr);

    // Shows the registry to the depth; none empties the tree.
    void ShowRegistry(TZXUnyoGroupCtrl* AGroups, Depth ADepth, Filter AFilter = {});

    // 0 for the root or nothing, 1 a group, 2 a project, 3 a task.
    int SelectedLevel() const;
    // The selected node's group, project and task, as far as the node reaches.
    TZXUnyoGroup* SelectedGroup() const;
    TZXUnyoProject* SelectedProject() const;
    TZXUnyoGyomu* SelectedTask() const;
    // Selects the deepest node the IDs name (a null or unknown ID stops there); false
    // when not even the group was found, and the root is selected.
    bool SelectIDs(int AGroupID, int AProjectID, int ATaskID);
    // Selects the root, so that nothing is chosen.
    void ClearSelection();

private:
    TObject* SelectedAt(int ALevel) const;
    Depth FDepth = ToTasks;
    Filter FFilter;
};
