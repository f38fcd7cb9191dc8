// The task control screens driven as a person would, offscreen: the due-task list with a
// column per task, its placeholders, its warning marks and the kana filter; the jump to
// the business's program and the refresh of that recipient's row; the task definition
// dialog's tree, rules and checks; the user's task list and its XML file.

#include "modules/tasks/taskcontrol/TaskControl.h"
#include "modules/tasks/taskcontrol/TaskCtrlForm.h"
#include "modules/tasks/taskcontrol/TaskSettingsForms.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/ZXContenaForm.h"
#include "framework/host/ZXLoadProgram.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include "framework/forms/tests/LayoutCheck.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// shot() creates this folder when it is first needed, so tests need not prepare it.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/taskcontrol"));
// The registry, the open key, the event rows and the stored tasks all use these IDs. They must
// agree, or a task would point at a business that is not registered or find none of the recorded
// events.
constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kGyomu = 3;
constexpr int kUnyoType = 30;
constexpr int kProgram = 40;

// Fills the number up to 15 characters with asterisks: "0000000001" becomes "0000000001*****".
// Recipients, events and certifications all go through here, so that their rows match on the same
// key.
QString padded(const char* AID)
{
    return QString::fromUtf8(AID).leftJustified(15, QLatin1Char('*'));
}

// Gives the day in the form that the to_date calls in the inserts receive; a time of day is
// dropped.
QString dateText(rtl::TDateTime ADate)
{
    return rtl::toQDate(ADate).toString(QStringLiteral("yyyy/MM/dd"));
}

// SetUp builds a registry with a single path (group, project, business, program), three recipients
// and the open key. A test then adds events and tasks and opens a form, whose modal loop is driven
// by actions queued in advance. Every test runs once for each engine.
class TaskScreensTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches the host.
        if (IsSkipped())
            return;
        // The services installed before are kept, so that TearDown can put them back before the
        // services member is destroyed.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The kana of the surnames start with ｱ, ｲ and ｳ, so a single typed character is enough to
        // leave one recipient in the list.
        for (const auto& [id, sei, kana] : {std::tuple{"0000000001", "青木", "ｱｵｷ"}, std::tuple{"0000000002", "井上", "ｲﾉｳｴ"},
                                            std::tuple{"0000000003", "上野", "ｳｴﾉ"}})
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                    "values ('%1', '%2', '太郎', '%3', 'ﾀﾛｳ')")
                         .arg(padded(id), QString::fromUtf8(sei), QString::fromUtf8(kana)));
        // The registry: one operation type with a record program and its two kinds.
        auto* type = zx::zx_cast<TZXUnyoType>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(kUnyoType);
        auto* program = zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd());
        program->ProgramID()->SetNumber(kProgram);
        program->ProgramType()->SetNumber(1);
        program->SubjectID()->SetNumber(1);
        // Events are recorded with kind 1. Kind 2 is there for the dialog test, which picks it
        // from the tree.
        for (const auto& [id, name] : {std::pair{1, "初回"}, std::pair{2, "更新"}}) {
            auto* kind = zx::zx_cast<TZXGyomuKbn>(program->GyomuKbnList()->ZXAdd());
            kind->GyomuKbnID()->SetNumber(id);
            kind->GyomuKbnName()->SetText(QString::fromUtf8(name));
        }
        auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(kGroup);
        group->UnyoGroupName()->SetText(QStringLiteral("本部"));
        auto* unit = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        unit->UnyoProjectID()->SetNumber(kProject);
        unit->UnyoGroupID()->SetNumber(kGroup);
        unit->UnyoProjectName()->SetText(QStringLiteral("居宅"));
        // The project names its type by ID, and the business below names its program by ID.
        // Together they lead to the program registered above, so both numbers must match it.
        unit->UnyoTypeID()->SetNumber(kUnyoType);
        auto* gyomu = zx::zx_cast<TZXUnyoGyomu>(unit->UnyoGyomuList()->ZXAdd());
        gyomu->UnyoGyomuID()->SetNumber(kGyomu);
        gyomu->UnyoGyomuName()->SetText(QStringLiteral("計画"));
        gyomu->ProgramID()->SetNumber(kProgram);
        // The user is in charge of the one project, and his ID is the one the open key carries
        // below.
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(101);
        auto* range = zx::zx_cast<TZXTantoRange>(user->TantoRangeList()->ZXAdd());
        range->UnyoGroupID()->SetNumber(kGroup);
        range->UnyoProjectID()->SetNumber(kProject);
        // Ownership passes to the menu here, so the ranges have to be filled in before this line.
        menu.SetUser(std::move(user));
        // The context gets a plain pointer to a member of this fixture, which is why TearDown sets
        // it back to null.
        host.context().clMenu = &menu;

        list.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(kGroup);
        list.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(kProject);
        list.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(kGyomu);
        list.ZXOpenKey()->ZXUserID()->SetNumber(101);
    }

    void TearDown() override
    {
        // Without an available host SetUp may have stopped early, and previousServices would still
        // be null; nothing is restored then.
        if (host.available()) {
            host.context().clMenu = nullptr;
            zx::installCoreServices(previousServices);
        }
    }

    // Adds one event for the recipient with the target period AFrom to ATo. The event date, kind
    // and time range are the same in every row, so two events of one recipient differ only in
    // their ID and period.
    void record(const char* ARecipient, rtl::TDateTime AFrom, rtl::TDateTime ATo)
    {
        // Counted up before use, so the first event is number 1 and a later call, even from inside
        // an open form, gets a new ID.
        ++lastEvent;
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                                "運用業務ID, 業務区分ID, 時間範囲ID, 対象期間S, 対象期間E) values (%1, to_date('2025/01/01'), %2, '%3', "
                                "%4, %5, 1, 4, to_date('%6'), to_date('%7'))")
                     .arg(kGroup)
                     .arg(lastEvent)
                     .arg(padded(ARecipient))
                     .arg(kProject)
                     .arg(kGyomu)
                     .arg(dateText(AFrom), dateText(ATo)));
    }

    // The user's stored tasks.
    void storeTasks(const std::function<void(TtaskcontrolUserEnv&)>& AFill)
    {
        TtaskcontrolUserEnv env;
        // The key says whose tasks these are. It has to be in place before the save, and it is the
        // same key the list is opened with.
        env.OpenKeyAssign(list.ZXOpenKey());
        AFill(env);
        // The save runs inside a transaction that the caller opens and ends; the form opened
        // afterwards reads the stored result.
        ZXS().StartTransaction();
        ASSERT_TRUE(env.SaveToDB());
        ZXS().EndTransaction();
    }

    // Adds a task on the fixture's business with no kind and no warnings. The reference lets a
    // test set further rules before the environment is saved.
    static TZXTask& addTask(TtaskcontrolUserEnv& AEnv, const char* AName)
    {
        auto& task = *zx::zx_cast<TZXTask>(AEnv.TaskList->ZXAdd());
        task.TaskName->SetText(QString::fromUtf8(AName));
        task.UnyoGroupID->SetNumber(kGroup);
        task.UnyoProjectID->SetNumber(kProject);
        task.UnyoTypeID->SetNumber(kUnyoType);
        task.UnyoGyomuID->SetNumber(kGyomu);
        task.ProgramID->SetNumber(kProgram);
        // With 3 the column shows the end of the period: an event that ends at today + 2 is
        // expected to appear as that date.
        task.HyojiNaiyo->SetNumber(3);
        task.TimeRangeKbn->SetNumber(1);
        return task;
    }

    // Opens the list on the fixture's key and runs AAction while it is shown. The action has to be
    // queued before showModal, which returns only after the modal result is set.
    void withList(const std::function<void(TfrmTaskCtrl&)>& AAction)
    {
        TZXShowParam param;
        // Declared after the parameter it points to, so the form is destroyed first.
        TfrmTaskCtrl form;
        form.ZXTarget = &list;
        form.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            // A fixed size keeps the pixel checks and the picture independent of the size the form
            // opens with.
            form.resize(1100, 600);
            AAction(form);
            // A failed ASSERT inside AAction leaves only that function, so this line still runs
            // and the form closes.
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Reads a cell of the recipient's visible row. A row of height 0 counts as filtered out and
    // gives "<hidden>", the same as a recipient who is not in the list.
    static QString cellOf(TfrmTaskCtrl& AForm, const QString& ASei, int ACol)
    {
        TZXStringDataGrid& grid = AForm.sdgTaskRiyosyaList->Grid();
        // Row 0 holds the titles. Column 3 holds the full name, and the space after the surname
        // keeps a longer surname with the same beginning from matching.
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.RowHeights(r) > 0 && grid.Cells(3, r).startsWith(ASei + QLatin1Char(' ')))
                return grid.Cells(ACol, r);
        return QStringLiteral("<hidden>");
    }

    // Finds the row whether or not it is hidden, or gives -1. The number counts the title row, so
    // callers subtract 1 for the model: grid row 1 is model row 0.
    static int rowOf(TfrmTaskCtrl& AForm, const QString& ASei)
    {
        TZXStringDataGrid& grid = AForm.sdgTaskRiyosyaList->Grid();
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.Cells(3, r).startsWith(ASei + QLatin1Char(' ')))
                return r;
        return -1;
    }

    // A picture that cannot be saved fails the test but does not stop it.
    static void shot(QWidget& AWidget, const QString& AName)
    {
        QDir().mkpath(kShots);
        EXPECT_TRUE(AWidget.grab().save(kShots + QLatin1Char('/') + AName + QStringLiteral(".png")));
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
    TTessivaneAppEx menu;
    Ttaskcontrol list;
    int lastEvent = 0;
    ui::ScriptedModalService modal;
    // Declared after the service it installs, so it is destroyed while that service still exists.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(TaskScreensTest, TheListHasAColumnPerTaskWithDatesPlaceholdersAndMarks)
{
    // Taken once, so that the recorded periods and the expected texts start from the same day. 青木
    // ends in 2 days, 井上 in 40, and 上野 has no event at all.
    const rtl::TDateTime today = rtl::today();
    record("0000000001", today - 30, today + 2);
    record("0000000002", today - 60, today + 40);
    storeTasks([](TtaskcontrolUserEnv& env) {
        TZXTask& near = addTask(env, "見直し");
        // Only this task warns: when the date is at most 7 days ahead, and when there is no data.
        near.IsWarningDayCnt->SetValue(true);
        near.WarningDayCnt->SetNumber(7);
        near.IsNoData->SetValue(true);
        // The first of these names has a line break, which the column title must keep. None of the
        // four sets a warning.
        for (const char* name : {"課題\r\n整理", "B", "C", "D"})
            addTask(env, name);
    });
    withList([&](TfrmTaskCtrl& form) {
        TZXStringDataGrid& grid = form.sdgTaskRiyosyaList->Grid();
        // Five fixed columns and one for each of the five tasks; the first task is therefore
        // column 5.
        EXPECT_EQ(grid.ColCount(), 10);
        EXPECT_EQ(grid.Cells(5, 0), QStringLiteral("見直し"));
        EXPECT_EQ(grid.Cells(6, 0), QStringLiteral("課題\r\n整理"));
        // The expected text is made by the date class itself, so the test does not depend on how
        // an era date is spelled.
        TZXDate end;
        end.SetDate(today + 2);
        EXPECT_EQ(cellOf(form, QStringLiteral("青木"), 5), end.WarekiShortString());
        EXPECT_EQ(cellOf(form, QStringLiteral("上野"), 5), QStringLiteral("（なし）"));
        // isVisibleTo asks whether the panel would show along with the form, so the form's own
        // visibility does not affect the answer.
        EXPECT_FALSE(form.pnlRiyoKbn->isVisibleTo(&form));
        EXPECT_FALSE(form.pnlHokatu->isVisibleTo(&form));

        // The marks: near (2 days, 7 allowed) and no data with its warning are yellow; a
        // far date is not.
        const QImage picture = form.grab().toImage();
        // Takes a grid row, title row included, and reads one pixel at half the row's height, 5
        // pixels in from the left edge of the cell.
        const auto cellCentre = [&](int ACol, int ARow) {
            // The title row is the header: the model's rows are the data rows.
            const QRect rect = grid.visualRect(grid.model()->index(ARow - 1, ACol));
            // visualRect is in viewport coordinates while the picture is of the whole form, so the
            // point has to be mapped before it is read.
            return picture.pixelColor(grid.viewport()->mapTo(&form, QPoint(rect.left() + 5, rect.center().y())));
        };
        const QColor yellow(255, 255, 0);
        EXPECT_EQ(cellCentre(5, rowOf(form, QStringLiteral("青木"))), yellow);
        EXPECT_EQ(cellCentre(5, rowOf(form, QStringLiteral("上野"))), yellow);
        EXPECT_NE(cellCentre(5, rowOf(form, QStringLiteral("井上"))), yellow);
        // 上野 has no data in column 6 either, but that task does not warn about it, so the mark
        // depends on the task's own setting and not on the missing data alone.
        EXPECT_NE(cellCentre(6, rowOf(form, QStringLiteral("上野"))), yellow);
        shot(form, QStringLiteral("task-list"));

        // The kana hides the other rows without reading the database again.
        const qint64 before = host.database().executedStatements();
        // The kana has no key code of its own, so it is sent as the text of an unknown key and
        // arrives in the edit as typed input.
        QTest::sendKeyEvent(QTest::Click, form.edtRiyosyaKana->Edit(), Qt::Key_unknown, QStringLiteral("ｲ"), Qt::NoModifier);
        EXPECT_EQ(host.database().executedStatements(), before);
        EXPECT_EQ(cellOf(form, QStringLiteral("青木"), 5), QStringLiteral("<hidden>"));
        EXPECT_NE(cellOf(form, QStringLiteral("井上"), 5), QStringLiteral("<hidden>"));
    });
}

TEST_P(TaskScreensTest, AJumpNeedsACellAndRefreshesOnlyThatRecipientAfterwards)
{
    const rtl::TDateTime today = rtl::today();
    record("0000000001", today - 30, today + 2);
    record("0000000002", today - 30, today + 3);
    storeTasks([](TtaskcontrolUserEnv& env) { addTask(env, "見直し"); });
    withList([&](TfrmTaskCtrl& form) {
        // Emptied so that the message read below can only come from this click.
        host.messages().clear();
        // No recipient's cell has been chosen yet, so the button must answer with a message and
        // start nothing.
        form.btnGotoCareplan->click();
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者を選択してください"));

        // The program records a newer plan for 青木 while it is open (and the other
        // recipient gets one too, which the list does not read yet).
        modal.queueAction([&](ui::Form& AShown) {
            record("0000000001", today, today + 100);
            record("0000000002", today, today + 100);
            // The program may appear in the container window, which is closed with its own button.
            // Any other form is cancelled, because the click below does not return while a window
            // is open.
            if (auto* container = dynamic_cast<TfrmContenaForm*>(&AShown))
                container->spbClose->click();
            else
                AShown.setModalResult(ui::mrCancel);
        });
        TZXStringDataGrid& grid = form.sdgTaskRiyosyaList->Grid();
        // Column 5 belongs to the only stored task. The queued action must already be waiting when
        // the button is clicked.
        grid.setCurrentIndex(grid.model()->index(rowOf(form, QStringLiteral("青木")) - 1, 5));
        form.btnGotoCareplan->click();
        TZXDate fresh;
        fresh.SetDate(today + 100);
        TZXDate old;
        // The database holds today + 100 for both recipients by now. 青木 moves from today + 2 to
        // that date, while 井上 still shows today + 3, which proves that his row was not read again.
        old.SetDate(today + 3);
        EXPECT_EQ(cellOf(form, QStringLiteral("青木"), 5), fresh.WarekiShortString());
        EXPECT_EQ(cellOf(form, QStringLiteral("井上"), 5), old.WarekiShortString());
    });
}

// A jump starts the program on the benefit class of the recipient's care level at the
// reference date: care ("1") for care levels, prevention ("2") for support levels, none
// without a certification covering the date.
TEST_P(TaskScreensTest, AJumpStartsTheProgramOnTheBenefitClassOfTheCareLevel)
{
    const rtl::TDateTime today = rtl::today();
    // All three get the same plan, so only their certifications can make the results differ.
    for (const char* id : {"0000000001", "0000000002", "0000000003"})
        record(id, today - 30, today + 2);
    // 青木 要支援１ (order 8) now, 要介護３ (order 5) until last year; 井上 要介護２ (order 4);
    // 上野's certification ended before today.
    const struct {
        // 青木 has two rows, and only the date decides between them: row 1 (order 5) would give "1"
        // but ended 400 days ago; row 2 (order 8) runs from 399 days ago to 300 days ahead and
        // gives "2".
        const char* id;
        int seq;
        int order;
        rtl::TDateTime from;
        rtl::TDateTime to;
    } levels[] = {{"0000000001", 1, 5, today - 800, today - 400},
                  {"0000000001", 2, 8, today - 399, today + 300},
                  {"0000000002", 1, 4, today - 100, today + 300},
                  {"0000000003", 1, 6, today - 400, today - 1}};
    for (const auto& level : levels)
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了)"
                                " values ('%1', %2, %3, to_date('%4'), to_date('%5'))")
                     .arg(padded(level.id))
                     .arg(level.seq)
                     .arg(level.order)
                     .arg(dateText(level.from), dateText(level.to)));
    storeTasks([](TtaskcontrolUserEnv& env) { addTask(env, "見直し"); });
    const struct {
        const char* sei;
        // An empty text means that the program is started without a benefit class.
        const char* kyufuKbn;
    } cases[] = {{"青木", "2"}, {"井上", "1"}, {"上野", ""}};
    withList([&](TfrmTaskCtrl& form) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.sei);
            // Stays in place when the program window never opens. Without it, 上野's expected empty
            // text would also match a jump that did nothing.
            QString handed = QStringLiteral("<not started>");
            // Queued anew for each recipient, before the click that opens the program's window.
            modal.queueAction([&](ui::Form& AShown) {
                if (auto* container = dynamic_cast<TfrmContenaForm*>(&AShown)) {
                    // Read while the container is still open, since the button pressed below
                    // closes it.
                    const TZXShowParam* param = container->LoadProgram().CallerParam();
                    handed = param != nullptr ? param->OpenKey()->ZXKyufuKbn()->Text() : QStringLiteral("<no key>");
                    container->spbClose->click();
                } else {
                    AShown.setModalResult(ui::mrCancel);
                }
            });
            TZXStringDataGrid& grid = form.sdgTaskRiyosyaList->Grid();
            grid.setCurrentIndex(grid.model()->index(rowOf(form, QString::fromUtf8(c.sei)) - 1, 5));
            form.btnGotoCareplan->click();
            EXPECT_EQ(handed, QString::fromUtf8(c.kyufuKbn));
        }
    });
}

TEST_P(TaskScreensTest, TheTaskDialogTakesTheBusinessOrKindFromTheTreeAndChecksItsChoices)
{
    TtaskcontrolUserEnv env;
    // A new task without any IDs, so that each value checked later must have come from the dialog.
    TZXTask& task = *zx::zx_cast<TZXTask>(env.TaskList->ZXAdd());
    TZXShowParam param;
    TfrmZXSub2 form;
    form.ZXTarget = &task;
    form.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        // Nothing chosen: the check refuses.
        bool error = false;
        QString message;
        // The result comes back through the two arguments; the dialog stays open after a refusal.
        form.ZXFormSetCheck(error, message);
        EXPECT_TRUE(error);
        EXPECT_EQ(message, QStringLiteral("運用業務または業務区分を選択してください"));

        // The last argument is the kind. Passing -1 there, as further down, finds the node of the
        // business itself.
        QTreeWidgetItem* kind = form.FindNode(kGroup, kProject, kGyomu, 2);
        ASSERT_NE(kind, nullptr);
        form.trvUnyoGroup->setCurrentItem(kind);
        // Choosing a node fills the name at once: the business, a line break and the kind in
        // parentheses.
        EXPECT_EQ(task.TaskName->Text(), QStringLiteral("計画\r\n(更新)"));
        EXPECT_FALSE(form.cobServiceJigyo->isVisibleTo(&form));
        // The IDs are checked only after this call, which carries the tree's choice over into the
        // task.
        form.ZXFormSetSaveClassAfter();
        EXPECT_EQ(task.GyomuKbnID->Number(), 2);

        // A business after a kind: the task has no kind.
        form.trvUnyoGroup->setCurrentItem(form.FindNode(kGroup, kProject, kGyomu, -1));
        EXPECT_EQ(task.TaskName->Text(), QStringLiteral("計画"));
        // The first check left this true, so it is reset to keep that answer out of the second
        // one.
        error = false;
        form.ZXFormSetCheck(error, message);
        EXPECT_FALSE(error) << message.toStdString();
        form.ZXFormSetSaveClassAfter();
        // The kind must become null; a 2 left over from the earlier choice would tie the task to
        // that kind.
        EXPECT_TRUE(task.GyomuKbnID->IsNull());
        // Neither number was passed to FindNode: the type belongs to the chosen project and the
        // program to the chosen business.
        EXPECT_EQ(task.UnyoTypeID->Number(), kUnyoType);
        EXPECT_EQ(task.ProgramID->Number(), kProgram);

        // The days follow their rules: only "start plus days" takes days.
        task.HyojiNaiyo->SetNumber(1);
        task.KeikaNissuu->SetNumber(30);
        // The values were set on the task and not through the edits, so the rule is applied by
        // hand. For choice 1 it must clear the 30 days and disable their edit; for choice 2 the
        // edit is enabled again.
        form.DependentFieldsChange();
        EXPECT_TRUE(task.KeikaNissuu->IsNull());
        EXPECT_FALSE(form.edtKeikaNissuu->ZXEnabled());
        task.HyojiNaiyo->SetNumber(2);
        form.DependentFieldsChange();
        EXPECT_TRUE(form.edtKeikaNissuu->ZXEnabled());
        shot(form, QStringLiteral("task-dialog"));
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
}

TEST_P(TaskScreensTest, TheUsersListShowsItsRulesAndTakesAFileMarkedForSaving)
{
    TtaskcontrolUserEnv env;
    env.OpenKeyAssign(list.ZXOpenKey());
    TZXTask& task = addTask(env, "見直し");
    // These settings replace the defaults of addTask, and each is expected as words in the grid: 2
    // with 30 days as "開始日＋30日", time range 2 as "基準日が属する月", and kind 1 as "初回".
    task.HyojiNaiyo->SetNumber(2);
    task.KeikaNissuu->SetNumber(30);
    task.TimeRangeKbn->SetNumber(2);
    task.IsNoData->SetValue(true);
    task.IsWarningDayCnt->SetValue(true);
    task.WarningDayCnt->SetNumber(5);
    task.GyomuKbnID->SetNumber(1);
    // The folder is deleted together with this object, so it must live until the form has read the
    // file.
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("業務管理.xml"));
    env.SaveToXML(file);
    // A second, empty environment: whatever the grid shows can only have come from the file.
    TtaskcontrolUserEnv edited;
    edited.OpenKeyAssign(list.ZXOpenKey());
    TZXShowParam param;
    TfrmZXSub1 form;
    form.ZXTarget = &edited;
    form.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        form.LoadXMLFrom(file);
        // Loading a file counts as an edit, so the form knows that there is something to save.
        EXPECT_TRUE(form.ZXChanged());
        TZXStringDataGrid& grid = form.sdgTaskList->Grid();
        // One title row and at least one task; the cell checks below make no sense without it.
        ASSERT_GE(grid.RowCount(), 2);
        EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("見直し"));
        EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("本部->居宅"));
        EXPECT_EQ(grid.Cells(3, 1), QStringLiteral("計画（初回）"));
        EXPECT_EQ(grid.Cells(4, 1), QStringLiteral("基準日が属する月"));
        EXPECT_EQ(grid.Cells(5, 1), QStringLiteral("開始日＋30日"));
        EXPECT_EQ(grid.Cells(6, 1), QStringLiteral("・ﾃﾞｰﾀなしの場合\r\n・終了日に近づいた場合（5日前）"));
        // Nothing reaches the database before "保存".
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.SU運用業務XML")).toInt(), 0);
        shot(form, QStringLiteral("task-settings"));
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    // The task is in the target although the form was cancelled: the file is read straight into
    // the environment being edited.
    EXPECT_EQ(edited.TaskList->Count(), 1);
}

// Each form of the module at the size it opens with, every page of each: no caption cut,
// no controls over each other or outside the window, and a title naming the screen.
TEST_P(TaskScreensTest, EachFormIsLaidOutWhole)
{
    // With a stored task the list is checked with a task column in place.
    storeTasks([](TtaskcontrolUserEnv& env) { addTask(env, "計画の見直し"); });
    // No exceptions are granted, so any fault the checker finds fails the test.
    const std::vector<layoutcheck::Allowed> allowed = {};
    const auto look = [&](TfrmZXBase& form, TZXObject& target, TZXShowParam& param) {
        form.ZXTarget = &target;
        form.ZXShowParam = &param;
        // The layout is checked only inside the queued action, so a form that never opened would
        // otherwise pass unnoticed.
        bool shown = false;
        modal.queueAction([&](ui::Form& window) {
            shown = true;
            const QStringList faults = layoutcheck::LayoutChecker().faults(window, allowed);
            EXPECT_TRUE(faults.isEmpty()) << form.metaObject()->className() << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
            window.setModalResult(ui::mrCancel);
        });
        form.showModal();
        EXPECT_TRUE(shown) << form.metaObject()->className();
    };
    {
        TZXShowParam param;
        TfrmTaskCtrl form;
        look(form, list, param);
    }
    // The user's list is checked first, while this environment is still empty; the task for the
    // dialog is added after that.
    TtaskcontrolUserEnv env;
    env.OpenKeyAssign(list.ZXOpenKey());
    {
        TZXShowParam param;
        TfrmZXSub1 form;
        look(form, env, param);
    }
    TZXTask& task = addTask(env, "見直し");
    {
        TZXShowParam param;
        TfrmZXSub2 form;
        look(form, task, param);
    }
    {
        // The condition stands alone, outside any task's list, and is declared before the form
        // that points to it.
        TZXTaskFutai futai;
        TZXShowParam param;
        TfrmZXSub3 form;
        look(form, futai, param);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, TaskScreensTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
