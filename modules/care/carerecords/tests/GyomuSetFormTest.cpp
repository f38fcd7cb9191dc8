// The task-selection dialog of a transfer destination, opened as the destination grid
// opens it: the tree of groups, projects, tasks and kinds, only the allowed tasks
// offered, the stored choice selected, and the chosen task or kind written back.

#include "modules/care/carerecords/GyomuSetForm.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Group 2 本部 with project 20 (type 30) of the tasks 5 申し送り (program 7, kinds 1 and 2)
// and 6 日誌 (program 8, no kinds); destinations allowed: task 5 only.
struct Fixture {
    // A task reaches its kinds through numbers: project 20 carries type 30, task 5 carries program
    // 7, and type 30 holds program 7 with subject 1 and the kinds 1 and 2. Changing one of these
    // numbers on one side alone breaks the chain that the expected tree and the written "30/1"
    // rest on.
    Fixture()
    {
        TTessivaneAppEx& menu = *host.context().clMenu;
        auto* type = zx::zx_cast<TZXUnyoType>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(30);
        for (const int id : {7, 8}) {
            auto* program = zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd());
            program->ProgramID()->SetNumber(id);
            program->SubjectID()->SetNumber(id == 7 ? 1 : 2);
            // The test on the ID sits in the loop condition, so program 8 gets no kinds at all.
            for (int kind = 1; id == 7 && kind <= 2; ++kind) {
                auto* entry = zx::zx_cast<TZXGyomuKbn>(program->GyomuKbnList()->ZXAdd());
                entry->GyomuKbnID()->SetNumber(kind);
                entry->GyomuKbnName()->SetText(kind == 1 ? QStringLiteral("日勤") : QStringLiteral("夜勤"));
            }
        }
        auto* group = zx::zx_cast<TZXUnyoGroup>(groups.UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(2);
        group->UnyoGroupName()->SetText(QStringLiteral("本部"));
        auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(20);
        project->UnyoGroupID()->SetNumber(2);
        project->UnyoProjectName()->SetText(QStringLiteral("特養"));
        project->UnyoTypeID()->SetNumber(30);
        for (const auto& [id, name, program] : {std::tuple{5, "申し送り", 7}, std::tuple{6, "日誌", 8}}) {
            auto* gyomu = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->ZXAdd());
            gyomu->UnyoGyomuID()->SetNumber(id);
            gyomu->UnyoGyomuName()->SetText(QString::fromUtf8(name));
            gyomu->ProgramID()->SetNumber(program);
        }
        // An allowed destination is named by group, project and task together; task 6 has no such
        // entry and so must not be offered.
        auto* allowedTask = zx::zx_cast<TZXRelationGyomu>(allowed.ZXAdd());
        allowedTask->TransUnyoGroupID()->SetNumber(2);
        allowedTask->TransUnyoProjectID()->SetNumber(20);
        allowedTask->TransUnyoGyomuID()->SetNumber(5);
        param.ShowMode = smNoLoad;
        // The position counts: the groups come first, the allowed destinations second. Both are
        // pointers to members of the fixture, which outlives the dialogs it opens.
        param.ParamObjects = {&groups, &allowed};
    }

    // The action has to be queued before showModal, which runs it while the dialog is open; the
    // modal result set afterwards closes the dialog. An ASSERT that fails inside the action
    // returns from the action alone, so the dialog is still closed.
    void withDialog(const std::function<void(TfrmGyomuSet&)>& action)
    {
        TfrmGyomuSet form;
        form.ZXTarget = &destination;
        form.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Lists the texts in tree order, a parent before its children. An item's own hidden flag says
    // nothing about its ancestors, so the parents are walked too: a task below a hidden project
    // does not count as shown. Collapsed branches do count.
    static QStringList shownTexts(const TfrmGyomuSet& form)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(form.trvUnyoGroup); *it != nullptr; ++it) {
            bool shown = true;
            for (const QTreeWidgetItem* item = *it; item != nullptr; item = item->parent())
                shown = shown && !item->isHidden();
            if (shown)
                texts << (*it)->text(0);
        }
        return texts;
    }

    // The order of the members matters: signedIn is built from host and modalScope from modal, so
    // each must follow the one it uses and is destroyed before it.
    testhost::TestHost host;
    testhost::SignedIn signedIn{host, 10, 7};
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    TZXUnyoGroupCtrl groups;
    TZXList allowed{nullptr, TZXDataClass::Of<TZXRelationGyomu>()};
    TZXShowParam param;
    TZXToTrans destination;
};

TEST(GyomuSetForm, OffersOnlyTheAllowedTasksWithTheKindsOfTheirPrograms)
{
    Fixture f;
    f.withDialog([&](TfrmGyomuSet& form) {
        EXPECT_TRUE(form.windowTitle().contains(QStringLiteral("業務設定")));
        EXPECT_EQ(Fixture::shownTexts(form),
                  (QStringList{QStringLiteral("(ルート)"), QStringLiteral("本部"), QStringLiteral("特養"),
                               QStringLiteral("申し送り"), QStringLiteral("日勤"), QStringLiteral("夜勤")}));
        // The last argument is the kind, with -1 standing for the node of the task itself; 2 asks
        // for the node of kind 2 below task 5.
        EXPECT_EQ(form.FindNode(2, 20, 6, -1), nullptr);
        EXPECT_NE(form.FindNode(2, 20, 5, 2), nullptr);
        // Saving a picture does not create folders, so the path has to exist first.
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/care70c")));
        EXPECT_TRUE(form.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/care70c/task-selection.png"))));
    });
    // Without a list of allowed destinations every task is offered.
    f.param.ParamObjects = {&f.groups};
    f.withDialog([&](TfrmGyomuSet& form) { EXPECT_TRUE(Fixture::shownTexts(form).contains(QStringLiteral("日誌"))); });
}

TEST(GyomuSetForm, TheChosenTaskOrKindBecomesTheDestinationAndAGroupIsRefused)
{
    Fixture f;
    // The stored choice has to be in place before the dialog opens, as the selection is made on
    // opening. The kind is set as well, so the node expected is 夜勤 (kind 2) and not its task.
    f.destination.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
    f.destination.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(20);
    f.destination.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(5);
    f.destination.GyomuKbnID()->SetNumber(2);
    f.withDialog([&](TfrmGyomuSet& form) {
        // The stored kind is selected on opening.
        ASSERT_NE(form.trvUnyoGroup->currentItem(), nullptr);
        EXPECT_EQ(form.trvUnyoGroup->currentItem()->text(0), QStringLiteral("夜勤"));

        // The cases build on each other, since they share one destination. The refused project
        // comes first and must leave the stored 2/20/5/2 alone, with type and subject still empty.
        // The kind then writes 1 along with type 30 and subject 1, and the task last must clear
        // that kind again, giving 2/20/5//30/1.
        const struct {
            const char* name;
            QTreeWidgetItem* node;
            bool refused;
            const char* written; // group/project/task/kind/type/subject
        } cases[] = {
            {"a project", form.FindNode(2, 20, 5, -1)->parent(), true, "2/20/5/2//"},
            {"a kind", form.FindNode(2, 20, 5, 1), false, "2/20/5/1/30/1"},
            {"the task", form.FindNode(2, 20, 5, -1), false, "2/20/5//30/1"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            form.trvUnyoGroup->setCurrentItem(c.node);
            bool error = false;
            QString message;
            // The check comes before the save, as the dialog's own closing would have it: a
            // refused node never reaches ZXFormSetSaveClassAfter, and the comparison below then
            // proves that the check itself wrote nothing.
            form.ZXFormSetCheck(error, message);
            EXPECT_EQ(error, c.refused);
            if (c.refused)
                EXPECT_EQ(message, QStringLiteral("運用業務を選択してください"));
            else
                form.ZXFormSetSaveClassAfter();
            const TZXOpenKey& key = *f.destination.ZXOpenKey();
            // A null number becomes an empty part instead of 0, which keeps a cleared kind apart
            // from a kind numbered 0.
            const auto text = [](const TZXNumber* n) { return n->IsNull() ? QString() : QString::number(n->Number()); };
            EXPECT_EQ(QStringList({text(key.ZXUnyoGroupID()), text(key.ZXUnyoProjectID()), text(key.ZXUnyoGyomuID()),
                                   text(f.destination.GyomuKbnID()), text(key.ZXUnyoTypeID()), text(key.ZXSubjectID())})
                          .join(QLatin1Char('/')),
                      QString::fromUtf8(c.written));
        }
    });
}

// The dialog as it opens: no caption cut, no controls over each other or outside it.
TEST(GyomuSetForm, IsLaidOutWhole)
{
    Fixture f;
    f.withDialog([&](TfrmGyomuSet& form) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(form);
        // The faults are joined into the failure message, so one run names them all.
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    });
}

} // namespace
