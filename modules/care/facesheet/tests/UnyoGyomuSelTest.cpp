// The pick dialog for another operation project's record, driven as a person would,
// offscreen: the caller's own group-and-project pair never listed, the task's or the
// program's identifier choosing the records, an empty list without either, the caption
// and comment, the pick assigned to the caller's object, the refusal without a row,
// and the registration status boxes.

#include "modules/care/facesheet/UnyoGyomuSel.h"

#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRecListView.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/facesheet"));
// Goes as quoted text into each event row and as the resident on the target's key, so both sides
// must keep the same ten digits.
const QString kResident = QStringLiteral("0000000007");
constexpr int kUnyoType = 30;
constexpr int kProgram = 40;

// Builds the same small world twice: as a menu tree in memory (type, program, group, project,
// task) and as rows in the database. Neither the task nor the program in the tree gets an
// identifier here; each test sets the one it needs.
class UnyoGyomuSelTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // The base may skip an engine. A return in the base's SetUp does not end this one, so it
        // has to stop before touching the host.
        if (IsSkipped())
            return;
        // Keeps the services that were installed before, so TearDown can put them back for the
        // next test.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        auto* type = zx::zx_cast<TZXUnyoType>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(kUnyoType);
        program = zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd());
        program->ProgramID()->SetNumber(kProgram);
        program->ProgramType()->SetNumber(1);
        auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* unit = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        unit->UnyoGroupID()->SetNumber(1);
        unit->UnyoProjectID()->SetNumber(2);
        unit->UnyoTypeID()->SetNumber(kUnyoType);
        // The tree holds only the caller's own task, group 1, project 2, task 3. The other
        // projects exist solely as database rows.
        task = zx::zx_cast<TZXUnyoGyomu>(unit->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(3);
        task->ProgramID()->SetNumber(kProgram);
        menu.SetUser(std::make_unique<TZXUser>());
        host.context().clMenu = &menu;

        // The projects' tasks in the database: the face sheets "FACE", another business "PLAN".
        for (const int g : {1, 7})
            host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ略名) values (%1, '法人%1')")
                         .arg(g));
        // The first row is the caller's own pair (1, 2). The second shares only its group and the
        // third only its project number, so a filter on either number alone would drop a record
        // that must be listed. The fourth differs in identifier.
        for (const auto& [g, p, t, uid, name, status] :
             {std::tuple{1, 2, 3, "FACE", "本部フェース", 3}, {1, 5, 3, "FACE", "デイ", 1}, {7, 2, 3, "FACE", "別法人", 2},
              {1, 6, 3, "PLAN", "計画", 3}}) {
            host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, 運用事業略名) "
                                    "values (%1, %2, %3, '事業%2')")
                         .arg(g)
                         .arg(p)
                         .arg(kUnyoType));
            host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務識別子, "
                                    "運用業務名, プログラムID) values (%1, %2, %3, '%4', '%5', %6)")
                         .arg(g)
                         .arg(p)
                         .arg(t)
                         .arg(QString::fromUtf8(uid), QString::fromUtf8(name))
                         .arg(kProgram));
            // Events are numbered in row order: 1 for the caller's own project, 2 for project 5, 3
            // for group 7 and 4 for the plan. Later tests rely on project 5 having event 2.
            event(g, p, t, status);
        }
        // The same group, project and task as the first database row; this is what makes that
        // record the caller's own.
        target.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        target.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
        target.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(3);
        target.ZXOpenKey()->ZXRiyosyaID()->SetText(kResident);
    }

    void TearDown() override
    {
        // On a skipped engine SetUp returned early, so there is nothing to undo. Otherwise the
        // context must drop its pointer to the menu before the fixture's members are destroyed.
        if (host.available()) {
            host.context().clMenu = nullptr;
            zx::installCoreServices(previousServices);
        }
    }

    void event(int group, int project, int task, int status)
    {
        // The counter serves as event number and as the day the period starts: the second event
        // gets number 2 and 2024/04/02. The date text has room for one digit, so the counter must
        // stay at 9 or below.
        ++lastEvent;
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                                "運用業務ID, 時間範囲ID, 対象期間S, 登録状況, 更新日時) values (%1, to_date('2024/04/01'), %2, '%3', "
                                "%4, %5, 5, to_date('2024/04/0%6'), %7, sysdate)")
                     .arg(group)
                     .arg(lastEvent)
                     .arg(kResident)
                     .arg(project)
                     .arg(task)
                     .arg(lastEvent)
                     .arg(status));
    }

    // Shows the dialog with the strings; the action works on it and ends it.
    int withDialog(const QStringList& strings, const std::function<void(TfrmUnyoGyomuSel&)>& action)
    {
        TZXShowParam param;
        param.ShowMode = 2;
        // The object that a successful pick is written to; tests read the outcome from it after
        // the dialog has closed.
        param.ParamObjects.push_back(&receiver);
        param.ParamStrings = strings;
        TfrmUnyoGyomuSel form;
        form.ZXTarget = &target;
        form.ZXShowParam = &param;
        // Queued before showModal, since that call does not return until the dialog has a result.
        // The form is then already open and filled when the action runs.
        modal.queueAction([&](ui::Form&) {
            action(form);
            // An action that sets no result would leave the dialog open, so it is cancelled here.
            // This also covers a failed ASSERT inside an action, which returns from the lambda
            // alone.
            if (form.modalResult() == ui::mrNone)
                form.setModalResult(ui::mrCancel);
        });
        return form.showModal();
    }

    // The listed records as "project name" texts, in grid order.
    static QString listed(TfrmUnyoGyomuSel& form)
    {
        // Row 0 is the heading. Rows of height 0 are hidden and rows without text are blank
        // filler, so neither counts as listed. Column 2 holds the task's name, such as デイ.
        TZXStringDataGrid& grid = form.sdgEventRecList->Grid();
        QStringList rows;
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.RowHeights(r) > 0 && !grid.Cells(2, r).isEmpty())
                rows << grid.Cells(2, r);
        return rows.join(QLatin1Char(' '));
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
    TTessivaneAppEx menu;
    // This and the task below point into the menu's tree, so they are valid only while the menu
    // lives.
    TZXProgram* program = nullptr;
    TZXUnyoGyomu* task = nullptr;
    // The caller's face sheet, whose key names the pair to leave out. It is kept apart from the
    // receiver so that a test can tell the pick from the caller's own record.
    TZVFaceSheet target;
    TZVFaceSheet receiver;
    int lastEvent = 0;
    ui::ScriptedModalService modal;
    // Declared after the service it installs, so it is destroyed first and the scripted service is
    // never left installed after its own end. The message pair below follows the same order.
    ui::ScopedModalService modalScope{modal};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
};

TEST_P(UnyoGyomuSelTest, OnlyOtherGroupAndProjectPairsOfTheTasksIdentifierAreListed)
{
    // Narrows the read to the three FACE tasks; the plan's record is not even loaded.
    task->UnyoGyomuUID()->SetText(QStringLiteral("FACE"));
    withDialog({}, [&](TfrmUnyoGyomuSel& form) {
        // Newest update first: the events were written in order within one second, so
        // only the set is compared.
        QStringList rows = listed(form).split(QLatin1Char(' '));
        rows.sort();
        EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("デイ 別法人"));
        // Three are read, events 1 to 3, while two are shown. Code that walks this list therefore
        // meets a record that the grid hides.
        EXPECT_EQ(form.ListView()->EventRecList()->Count(), 3) << "the caller's own record is read but never shown";
        EXPECT_EQ(form.caption(), QStringLiteral("他運用業務の履歴データを選択"));
        EXPECT_EQ(form.lblComment->text(), QStringLiteral(" "));
        // Saving an image does not create missing folders, so the path has to exist first.
        QDir().mkpath(kShots);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/pick-dialog.png")));
    });
}

TEST_P(UnyoGyomuSelTest, WithoutTaskOrProgramIdentifierTheListStaysEmpty)
{
    // The first string becomes the caption and the second the comment. With no strings, as in the
    // test above, the dialog keeps its own caption and a single blank.
    withDialog({QStringLiteral("他運用事業から上書き"), QStringLiteral("※注記")}, [&](TfrmUnyoGyomuSel& form) {
        EXPECT_EQ(form.caption(), QStringLiteral("他運用事業から上書き"));
        EXPECT_EQ(form.lblComment->text(), QStringLiteral("※注記"));
        EXPECT_EQ(listed(form), QString());
        // Widens the period to start in 2000 and fires the change handler by hand, to show that a
        // reload does not fill the list either and that the dates were not what kept it empty.
        form.ListView()->ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(rtl::encodeDate(2000, 1, 1));
        form.cboDateRangeZXChange();
        EXPECT_EQ(listed(form), QString());
    });
    // The program's identifier serves when the task has none.
    program->ProgramUID()->SetText(QStringLiteral("PROG"));
    // The identifier is also needed in the database, where the tasks refer to the program by
    // number. All four tasks use program 40, so PROG selects the plan as well, and only the
    // caller's own record is left out.
    host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム識別子) values (%1, %2, 'PROG')")
                 .arg(kUnyoType)
                 .arg(kProgram));
    withDialog({}, [&](TfrmUnyoGyomuSel& form) {
        QStringList rows = listed(form).split(QLatin1Char(' '));
        rows.sort();
        EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("デイ 別法人 計画"));
    });
}

TEST_P(UnyoGyomuSelTest, ThePickedRecordIsAssignedToTheCallersObjectAndNoRowIsRefused)
{
    // An empty list has no row to pick: the dialog says so and stays open.
    const int refused = withDialog({}, [&](TfrmUnyoGyomuSel& form) {
        // Neither identifier is set yet, so the grid has no record to select when the button is
        // clicked.
        form.spbSave->click();
        EXPECT_EQ(form.modalResult(), ui::mrNone);
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("対象データを選択してください")));
    });
    // The refusal left the result at none, so the helper cancelled the dialog. A result of 1 would
    // mean that the pick had been accepted.
    EXPECT_NE(refused, 1);
    EXPECT_TRUE(receiver.ZXOpenKey()->ZXEventID()->IsNull());

    // Set only now, because the refusal above needed the empty list.
    task->UnyoGyomuUID()->SetText(QStringLiteral("FACE"));

    const int picked = withDialog({}, [&](TfrmUnyoGyomuSel& form) {
        TZXEventRec* other = nullptr;
        for (int index = 0; index < form.ListView()->EventRecList()->Count(); ++index) {
            auto* record = zx::zx_cast<TZXEventRec>(form.ListView()->EventRecList()->Items(index));
            // Project 5 occurs once in the data, so this finds the record without depending on the
            // order of the list.
            if (record->ZXOpenKey()->ZXUnyoProjectID()->Number() == 5)
                other = record;
        }
        ASSERT_NE(other, nullptr);
        // Selects by record object instead of row number, as the row depends on update times that
        // may be equal.
        form.sdgEventRecList->SetZXSelClass(0, other);
        form.spbSave->click();
    });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(receiver.ZXOpenKey()->ZXUnyoGroupID()->Number(), 1);
    EXPECT_EQ(receiver.ZXOpenKey()->ZXUnyoProjectID()->Number(), 5);
    // Event 2 is the number given to project 5's record, the second one written in SetUp.
    EXPECT_EQ(receiver.ZXOpenKey()->ZXEventID()->Number(), 2);
    EXPECT_EQ(receiver.ZXOpenKey()->ZXEventDate()->Date(), rtl::encodeDate(2024, 4, 1));
}

TEST_P(UnyoGyomuSelTest, OpeningARecordStartsItsProgramForTheRecordsAgencyAndTheUser)
{
    // Three linked rows: agency 900 belongs to social resource 150 and office 1. Setting 900 on a
    // key can then lead to the 150 that is checked below.
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名) values (1, '1371000001', '本部')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分) values (150, '1')"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) "
                            "values (900, '本部通所', 150, 1)"));
    menu.User()->SyokuinID()->SetNumber(77);
    task->UnyoGyomuUID()->SetText(QStringLiteral("FACE"));
    // The records program of operation type 20.
    auto* records = zx::zx_cast<TZXUnyoType>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    records->UnyoTypeID()->SetNumber(20);
    auto* recordsProgram = zx::zx_cast<TZXProgram>(records->ProgramList()->ZXAdd());
    recordsProgram->ProgramID()->SetNumber(13);
    // The same program type as program 40 has in the form case, yet this program is expected to
    // run whole. The program type alone therefore does not decide the route.
    recordsProgram->ProgramType()->SetNumber(2);
    recordsProgram->ModuleFoulderName()->SetText(QStringLiteral("日常業務支援"));
    recordsProgram->ModuleFileName()->SetText(QStringLiteral("ZB130"));

    // What a replaced starter received. Fields that a route does not pass on keep their zero or
    // empty value.
    struct Call {
        QString how;
        QString path;
        QString caption;
        int form = 0;
        int value = 0;
        int staff = 0;
        int sigen = 0;
        int event = 0;
    };
    const struct {
        const char* name;
        int programType;  // of program 40 of operation type 30
        int unyoType;     // of the opened record
        int programID;
        const char* how;
    } cases[] = {
        {"a program of the menu", 1, kUnyoType, kProgram, "program"},
        {"a module's form", 2, kUnyoType, kProgram, "form"},
        {"the records program, run whole", 1, 20, 13, "whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program->ProgramType()->SetNumber(c.programType);
        program->ModuleFoulderName()->SetText(QStringLiteral("日常業務支援"));
        program->ModuleFileName()->SetText(QStringLiteral("ZB400"));
        program->FormID()->SetNumber(3);
        program->ParamNO()->SetNumber(4);
        // The menu's key and the global parameters outlive a case. Without this reset, the agency
        // codes left by the form case could satisfy the checks of the whole case.
        menu.ZXOpenKey()->Clear();
        gFuncParam->inSocialResourceCD = 0;
        gFuncParam->inKikanCD = 0;
        std::vector<Call> calls;
        withDialog({}, [&](TfrmUnyoGyomuSel& form) {
            // The three hooks stand in for real program starts and only note their arguments, so
            // no module is loaded. They are set before the click that uses them.
            form.ProgramStarter.ExecModule = [&](const TZXOpenKey& AKey, const QString& APath, int AForm, int AValue) {
                calls.push_back({QStringLiteral("form"), APath, QString(), AForm, AValue, AKey.ZXSyokuinID()->Number(),
                                 AKey.ZXKikanID()->SigenCD(), AKey.ZXEventID()->Number()});
                return 0;
            };
            // This route receives no key, only a path and a caption. The resident, user and agency
            // must reach the program through the menu's key and the global parameters, which is
            // why those are checked for it.
            form.ProgramStarter.RunModule = [&](const QString& APath, const QString& ACaption) {
                calls.push_back({QStringLiteral("whole"), APath, ACaption});
                return false;
            };
            form.ProgramStarter.RunEventRecProgram = [&](const TZXOpenKey& AKey) {
                calls.push_back({QStringLiteral("program"), QString(), QString(), 0, 0, AKey.ZXSyokuinID()->Number(),
                                 0, AKey.ZXEventID()->Number()});
                return 0;
            };
            TZXEventRec* other = nullptr;
            for (int index = 0; index < form.ListView()->EventRecList()->Count(); ++index) {
                auto* record = zx::zx_cast<TZXEventRec>(form.ListView()->EventRecList()->Items(index));
                if (record->ZXOpenKey()->ZXUnyoProjectID()->Number() == 5)
                    other = record;
            }
            ASSERT_NE(other, nullptr);
            // Changes the loaded record's key in memory only. One stored record can thus take all
            // three routes, and each new dialog reads it afresh.
            other->ZXOpenKey()->ZXUnyoTypeID()->SetNumber(c.unyoType);
            other->ZXOpenKey()->ZXProgramID()->SetNumber(c.programID);
            other->ZXOpenKey()->ZXKikanID()->SetKikanID(900);
            form.sdgEventRecList->SetZXSelClass(0, other);
            form.btnEdit->click();
        });
        // Exactly one start is expected. This also stops the test before front() would be called
        // on an empty list, for example when the record was not found.
        ASSERT_EQ(calls.size(), 1u);
        const Call& call = calls.front();
        EXPECT_EQ(call.how, QString::fromLatin1(c.how));
        if (call.how == QLatin1String("form")) {
            // Compares only the end of the path, since the leading folder depends on where the
            // application stands.
            EXPECT_TRUE(call.path.endsWith(QStringLiteral("日常業務支援\\ZB400"))) << call.path.toStdString();
            // Form 3 and value 4 are the FormID and ParamNO set on the program at the top of the
            // loop.
            EXPECT_EQ(call.form, 3);
            EXPECT_EQ(call.value, 4);
            EXPECT_EQ(call.staff, 77) << "the user works the record";
            EXPECT_EQ(call.sigen, 150) << "the record's agency is loaded";
            EXPECT_EQ(call.event, 2);
            EXPECT_EQ(gFuncParam->inSocialResourceCD, 150);
        } else if (call.how == QLatin1String("whole")) {
            EXPECT_TRUE(call.path.endsWith(QStringLiteral("日常業務支援\\ZB130"))) << call.path.toStdString();
            EXPECT_EQ(call.caption, QStringLiteral("デイ")) << "titled with the record's task";
            EXPECT_EQ(menu.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), kResident);
            EXPECT_EQ(menu.ZXOpenKey()->ZXSyokuinID()->Number(), 77);
            EXPECT_EQ(menu.ZXOpenKey()->ZXKikanID()->KikanID(), 900);
            EXPECT_EQ(gFuncParam->inKikanCD, 900);
            EXPECT_EQ(gFuncParam->inSocialResourceCD, 150);
        } else {
            EXPECT_EQ(call.event, 2);
        }
    }
}

// Calls the static drawing routine on an image, so it needs neither a dialog nor a database and
// runs once instead of per engine.
TEST(UnyoGyomuSelDrawing, TheRegistrationStatusDrawsItsFrameAndTextInItsColour)
{
    const struct {
        int status;
        QColor frame;
    } cases[] = {{1, Qt::red}, {2, QColor(0, 128, 0)}, {3, Qt::blue}, {0, Qt::white}, {9, Qt::white}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        QImage image(55, 20, QImage::Format_RGB32);
        // Gray is no expected frame colour, so a pixel that was never painted cannot pass for a
        // white frame.
        image.fill(Qt::gray);
        {
            // The inner block ends the painter before any pixel is read.
            QPainter painter(&image);
            TfrmUnyoGyomuSel::DrawTourokuJyokyo(painter, QRect(0, 0, 55, 20), c.status);
        }
        EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::gray)) << "the inset keeps the cell's border";
        EXPECT_EQ(QColor(image.pixel(3, 10)), c.frame) << "the box's left edge";
        EXPECT_EQ(QColor(image.pixel(50, 3)), c.frame) << "the box's top edge";
        bool coloured = false;
        // Scans x 5 to 49 and y 5 to 14, which lies inside the frame. Any pixel that is not white
        // there must come from the text.
        for (int x = 5; x < 50; ++x)
            for (int y = 5; y < 15; ++y)
                coloured = coloured || QColor(image.pixel(x, y)) != QColor(Qt::white);
        EXPECT_EQ(coloured, c.frame != QColor(Qt::white)) << "text only for the three statuses";
    }
}

// Also covers the test defined below, as GoogleTest expands the suite when the tests are
// registered at start-up.
INSTANTIATE_TEST_SUITE_P(Engines, UnyoGyomuSelTest, db::testing::testEngines(), db::testing::engineTestName);


// The dialog as it opens with records to pick: no caption cut, no controls over each
// other or outside it.
TEST_P(UnyoGyomuSelTest, TheDialogIsLaidOutWhole)
{
    task->UnyoGyomuUID()->SetText(QStringLiteral("FACE"));
    withDialog({}, [&](TfrmUnyoGyomuSel& form) {
        // An empty grid could pass the layout check without showing anything, so rows are required
        // first.
        ASSERT_FALSE(listed(form).isEmpty());
        const QStringList faults = layoutcheck::LayoutChecker().faults(form);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    });
}

} // namespace
