/*
 * Builds a tree of groups, projects, tasks and task kinds, and carries a choice between it and a
 * TZXToTrans target. Each node stores its level and IDs as item data, and selection, check and
 * saving work from that data and not from the node texts. ZXFormSetInitialize must run first, as
 * it sets the groups and allowed list that the tree is built from; FindNode then searches the
 * finished tree, and saving looks the chosen IDs up in the groups again.
 */
#include "modules/care/carerecords/GyomuSetForm.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include <QFrame>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The item data role under which addNode stores a node's five numbers and nodeOf reads them back.
constexpr int kNodeRole = Qt::UserRole + 1;

// The place of a node in the tree; -1 marks the parts below its level. A project node {nlProject,
// 3, 5} therefore has Gyomu and GyomuKbn at -1.
struct TNode {
    int Level = TfrmGyomuSet::nlRoot;
    int Group = -1;
    int Project = -1;
    int Gyomu = -1;
    int GyomuKbn = -1;
};

// No item, or an item without the five stored numbers such as the root, gives the default node at
// level nlRoot, so callers need no null check of their own.
TNode nodeOf(const QTreeWidgetItem* AItem)
{
    TNode node;
    if (AItem == nullptr)
        return node;
    const QVariantList values = AItem->data(0, kNodeRole).toList();
    if (values.size() == 5) {
        node.Level = values.at(0).toInt();
        node.Group = values.at(1).toInt();
        node.Project = values.at(2).toInt();
        node.Gyomu = values.at(3).toInt();
        node.GyomuKbn = values.at(4).toInt();
    }
    return node;
}

QTreeWidgetItem* addNode(QTreeWidgetItem* AParent, const QString& AText, const TNode& ANode)
{
    auto* item = new QTreeWidgetItem(AParent, QStringList{AText});
    // The order of the numbers must match the order in which nodeOf reads them.
    item->setData(0, kNodeRole, QVariantList{ANode.Level, ANode.Group, ANode.Project, ANode.Gyomu, ANode.GyomuKbn});
    return item;
}

// Null when there is no host or no menu; programOf then finds no program, and the tree simply has
// no task kinds.
TZXUnyoTypeCtrl* hostTypes()
{
    return gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoTypeCtrl() : nullptr;
}

// The program of the project's operation type that the task runs, or none.
const TZXProgram* programOf(const TZXUnyoProject& AProject, const TZXUnyoGyomu& AGyomu)
{
    TZXUnyoTypeCtrl* types = hostTypes();
    return types != nullptr ? types->FindProgram(ZXNumberOrNone(AProject.UnyoTypeID()), ZXNumberOrNone(AGyomu.ProgramID()))
                            : nullptr;
}

} // namespace

TfrmGyomuSet::TfrmGyomuSet(QWidget* AParent)
    : TfrmZXTreeSub(QStringLiteral("trvUnyoGroup"), AParent)
{
    setObjectName(QStringLiteral("frmGyomuSet"));
    setCaption(QStringLiteral("業務設定"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(420, 480);
    shpInput->setGeometry(8, 8, 404, 400);
    shpButtons->setGeometry(8, 418, 404, 50);
    trvUnyoGroup = Tree();
}

// The callers test the result for null before they use it.
TZXToTrans* TfrmGyomuSet::Destination() const
{
    return zx::zx_cast<TZXToTrans>(ZXTarget);
}

void TfrmGyomuSet::ZXFormSetInitialize()
{
    // Both are reset first so that nothing remains from an earlier opening when the new show
    // parameter brings fewer objects.
    FGroups = nullptr;
    FAllowed = nullptr;
    if (ZXShowParam != nullptr) {
        const std::vector<TObject*>& objects = ZXShowParam->ParamObjects;
        if (!objects.empty())
            FGroups = zx::zx_cast<TZXUnyoGroupCtrl>(objects.at(0));
        if (objects.size() > 1)
            FAllowed = zx::zx_cast<TZXList>(objects.at(1));
    }
    // The host's groups step in both when no object was passed and when the one passed is of
    // another type.
    if (FGroups == nullptr && gFuncParam != nullptr)
        FGroups = gFuncParam->UnyoGroupCtrl();
    FillTree();
}

// No list means no restriction, but an empty list allows nothing. Group, project and task must all
// match the same entry; entries of another type are skipped.
bool TfrmGyomuSet::IsAllowed(int AGroup, int AProject, int AGyomu) const
{
    if (FAllowed == nullptr)
        return true;
    for (int index = 0; index < FAllowed->Count(); ++index) {
        const auto* target = zx::zx_cast<TZXRelationGyomu>(FAllowed->Items(index));
        if (target != nullptr && ZXNumberOrNone(target->TransUnyoGroupID()) == AGroup &&
            ZXNumberOrNone(target->TransUnyoProjectID()) == AProject && ZXNumberOrNone(target->TransUnyoGyomuID()) == AGyomu)
            return true;
    }
    return false;
}

void TfrmGyomuSet::FillTree()
{
    trvUnyoGroup->clear();
    auto* root = new QTreeWidgetItem(trvUnyoGroup, QStringList{QStringLiteral("(ルート)")});
    // Without groups only the root is left, and ZXFormSetCheck does not accept it as a choice.
    if (FGroups == nullptr)
        return;
    const TZXList& groups = *FGroups->UnyoGroupList();
    for (int g = 0; g < groups.Count(); ++g) {
        const auto* group = zx::zx_cast<TZXUnyoGroup>(groups.Items(g));
        if (group == nullptr)
            continue;
        TNode node{nlGroup, ZXNumberOrNone(group->UnyoGroupID())};
        QTreeWidgetItem* groupItem = addNode(root, group->UnyoGroupName()->Text(), node);
        for (int p = 0; p < group->UnyoProjectList()->Count(); ++p) {
            const auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->Items(p));
            if (project == nullptr)
                continue;
            node = {nlProject, ZXNumberOrNone(group->UnyoGroupID()), ZXNumberOrNone(project->UnyoProjectID())};
            QTreeWidgetItem* projectItem = addNode(groupItem, project->UnyoProjectName()->Text(), node);
            for (int t = 0; t < project->UnyoGyomuList()->Count(); ++t) {
                const auto* gyomu = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->Items(t));
                if (gyomu == nullptr)
                    continue;
                // Group and project are carried over from the node before, while the kind falls
                // back to -1. The node therefore stays correct for the next task of the same
                // project.
                node = {nlGyomu, node.Group, node.Project, ZXNumberOrNone(gyomu->UnyoGyomuID())};
                QTreeWidgetItem* gyomuItem = addNode(projectItem, gyomu->UnyoGyomuName()->Text(), node);
                // A task not allowed is hidden, not left out, and its kinds disappear with it.
                // Groups and projects stay visible even when none of their tasks is offered.
                // Hiding must follow addNode, since setHidden has no effect on an item that is not
                // in a tree widget.
                gyomuItem->setHidden(!IsAllowed(node.Group, node.Project, node.Gyomu));
                const TZXProgram* program = programOf(*project, *gyomu);
                // The null test sits in the loop condition, so a task without a program just gets
                // no kinds.
                for (int k = 0; program != nullptr && k < program->GyomuKbnList()->Count(); ++k) {
                    const auto* kind = zx::zx_cast<TZXGyomuKbn>(program->GyomuKbnList()->Items(k));
                    if (kind == nullptr)
                        continue;
                    // A copy is changed so that node keeps describing the task for the kinds that
                    // follow.
                    TNode kindNode = node;
                    kindNode.Level = nlGyomuKbn;
                    kindNode.GyomuKbn = ZXNumberOrNone(kind->GyomuKbnID());
                    addNode(gyomuItem, kind->GyomuKbnName()->Text(), kindNode);
                }
            }
        }
    }
    // Comes last because it expands only the items that exist at this point.
    trvUnyoGroup->expandAll();
}

// A negative AGyomuKbn looks for the task node, any other for that kind below the task. A kind
// that is not in the tree gives null; there is no step back to its task.
QTreeWidgetItem* TfrmGyomuSet::FindNode(int AGroup, int AProject, int AGyomu, int AGyomuKbn) const
{
    // The iterator visits hidden items too, which is why the hidden state is tested on the match.
    for (QTreeWidgetItemIterator it(trvUnyoGroup); *it != nullptr; ++it) {
        const TNode node = nodeOf(*it);
        const bool wanted =
            AGyomuKbn >= 0 ? node.Level == nlGyomuKbn && node.GyomuKbn == AGyomuKbn : node.Level == nlGyomu;
        if (!wanted || node.Group != AGroup || node.Project != AProject || node.Gyomu != AGyomu)
            continue;
        // A kind of a task not offered is not offered either.
        const QTreeWidgetItem* task = node.Level == nlGyomuKbn ? (*it)->parent() : *it;
        return task->isHidden() ? nullptr : *it;
    }
    return nullptr;
}

// When the stored destination is not in the tree or not offered, the current item is left as it
// is.
void TfrmGyomuSet::ZXFormSetLoadClassAfter()
{
    const TZXToTrans* destination = Destination();
    if (destination == nullptr)
        return;
    const TZXOpenKey& key = *destination->ZXOpenKey();
    if (QTreeWidgetItem* node = FindNode(ZXNumberOrNone(key.ZXUnyoGroupID()), ZXNumberOrNone(key.ZXUnyoProjectID()),
                                         ZXNumberOrNone(key.ZXUnyoGyomuID()), ZXNumberOrNone(destination->GyomuKbnID())))
        trvUnyoGroup->setCurrentItem(node);
}

void TfrmGyomuSet::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    // Relies on the order of TNodeLevel: nlGyomu and nlGyomuKbn pass, while root, group and
    // project do not. Having no current item counts as root and is refused as well.
    if (nodeOf(trvUnyoGroup->currentItem()).Level >= nlGyomu)
        return;
    AError = true;
    AMessage = QStringLiteral("運用業務を選択してください");
    trvUnyoGroup->setFocus();
}

// Takes the IDs from the chosen node, then the operation type from the project and the subject
// from the task's program. Without a target, a chosen task or the groups, nothing is written.
void TfrmGyomuSet::ZXFormSetSaveClassAfter()
{
    TZXToTrans* destination = Destination();
    const TNode node = nodeOf(trvUnyoGroup->currentItem());
    if (destination == nullptr || node.Level < nlGyomu || FGroups == nullptr)
        return;
    TZXOpenKey& key = *destination->ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(node.Group);
    key.ZXUnyoProjectID()->SetNumber(node.Project);
    key.ZXUnyoGyomuID()->SetNumber(node.Gyomu);
    if (node.Level == nlGyomuKbn)
        destination->GyomuKbnID()->SetNumber(node.GyomuKbn);
    else
        destination->GyomuKbnID()->SetIsNull(true);
    const TZXUnyoProject* project = FGroups->FindUnyoProject(node.Group, node.Project);
    if (project == nullptr)
        return;
    // The type belongs to the project, not to the node, so it is fetched from the groups; if the
    // project is not found, type and subject keep their values.
    key.ZXUnyoTypeID()->Assign(project->UnyoTypeID());
    const TZXUnyoGyomu* gyomu = FGroups->FindUnyoGyomu(node.Group, node.Project, node.Gyomu);
    // The subject is replaced only when the program names one; otherwise the key keeps the subject
    // it had.
    if (const TZXProgram* program = gyomu != nullptr ? programOf(*project, *gyomu) : nullptr;
        program != nullptr && !program->SubjectID()->IsNull())
        key.ZXSubjectID()->Assign(program->SubjectID());
}
