#pragma once

// The task-selection dialog of a transfer destination: the host's operation groups, their
// projects, operation tasks and the task kinds of each task's program as one tree. Only
// the tasks among the allowed destinations are offered; the chosen task, or task kind,
// becomes the destination's group, project, task, operation type and subject.

#include "framework/forms/reports/ZXTreeSub.h"

class QTreeWidget;
class QTreeWidgetItem;
class TZXList;
class TZXToTrans;
class TZXUnyoGroupCtrl;

class TfrmGyomuSet : public TfrmZXTreeSub {
    Q_OBJECT
public:
    // Tree levels: 1 group, 2 project, 3 operation task, 4 task kind.
    enum TNodeLevel { nlRoot = 0, nlGroup = 1, nlProject = 2, nlGyomu = 3, nlGyomuKbn = 4 };

    explicit TfrmGyomuSet(QWidget* AParent = nullptr);

    QTreeWidget* trvUnyoGroup = nullptr;

    // The show parameter's objects: [0] the operation groups (the host's when absent),
    // [1] the allowed destinations, a list of relation tasks (none: every task).
    void ZXFormSetInitialize() override;
    // Selects the destination's task kind, or its task.
    void ZXFormSetLoadClassAfter() override;
    // A task or a task kind must be chosen.
    void ZXFormSetCheck(bool& AError, QString& AMessage) override;
    void ZXFormSetSaveClassAfter() override;

    // The node of a task (AGyomuKbn -1) or of one of its kinds; none when not offered.
    QTreeWidgetItem* FindNode(int AGroup, int AProject, int AGyomu, int AGyomuKbn) const;

private:
    TZXToTrans* Destination() const;
    void FillTree();
    bool IsAllowed(int AGroup, int AProject, int AGyomu) const;

    TZXUnyoGroupCtrl* FGroups = nullptr;
    const TZXList* FAllowed = nullptr;
};
