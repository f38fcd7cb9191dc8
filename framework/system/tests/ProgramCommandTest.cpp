// What a program shown from the menu can start besides itself: the container's
// related tasks (a screen in a new container, or a form shown through the module
// loader), its related reports and print and preview buttons (through the report
// module's print entries), its environment screen; the menu object's form start by
// module file name with the old-style items and system names; the start by service
// organisation; the send entry of a program delivered from outside the package; and
// the recipient lock the container gives back when it closes.

#include "ProgramStartFixture.h"
#include "ReportProbe.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXHandOff.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXContenaForm.h"
#include "framework/host/ZXLoadProgram.h"
#include "framework/system/ZXMenuItemOld.h"
#include "framework/system/ZXProgramFile.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/Grab.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUuid>

namespace {

// The tests fill the registry tables, start programs through the application object and read back
// what two probe modules recorded about the calls they received. Forms are modal, so the action
// that works on a form is queued before the call that shows it, and an action may queue another
// for a form opened from inside it. ProgramCommandTest works in the container of task 1,
// ProgramByOrganisationTest chooses the task by organisation, and CustomSendTest installs a
// program into a temporary folder and runs its send entries. The probes' records outlive a single
// call, so they are reset before they are compared.
const QString kReportModule = kModuleRoot + QStringLiteral("/reports/ZXReportProbe.so");
const QString kProbeModule = kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so");

// Gives the first entry with exactly this text, or null. The tests trigger the result directly, so
// the text must be one the menu really holds.
QAction* actionNamed(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Adds the report probe and a richer registry to the program start fixture. Its rows, menu items
// and probe resets are shared by all tests of the class, so a changed value here shows up in
// several expectations below.
class ProgramCommandTest : public ProgramStartFixture {
protected:
    void AddRows() override
    {
        // Task 1 "ケア記録" gets every command, an environment screen (form 0 of the
        // probe module), a second related task of kind 2 and two related reports,
        // the first of them the report of its print and preview buttons.
        host.run(QStringLiteral("update GROUPWARE.UTプログラム set C印刷 = '2', Cプレビュー = '2', C環境設定 = '2', "
                                "C取消 = '2', 環境フォルダ名 = 'probe', 環境モジュール名 = 'ZXStartProbe.so', "
                                "環境FormID = 0, 環境ParamNO = 9 where プログラムID = 100"));
        // Task 4 becomes a related task of task 1 further down. Task 5 does not; it is there to be
        // started directly, with a module that exports no form.
        task(4, QStringLiteral("ADL"), 102);
        task(5, QStringLiteral("記録連携"), 103);
        // The 2 at the end is the program's kind, which makes the related task show its form
        // through the module loader instead of in a second container.
        addProgram(102, QStringLiteral("ADL"), QStringLiteral("probe"), QStringLiteral("ZXStartProbe.so"),
                   QStringLiteral("'1', '1', '1', '1', '1'"), 2);
        addProgram(103, QStringLiteral("記録連携"), QStringLiteral("reports"), QStringLiteral("ZXReportProbe.so"),
                   QStringLiteral("'1', '1', '1', '1', '1'"));
        // Order 2 places ADL behind the related task 日誌 that is there already.
        host.run(QStringLiteral("insert into GROUPWARE.UG関連業務 (運用グループID, 運用事業ID, 運用業務ID, 関連グループID, "
                                "関連事業ID, 関連業務ID, 順番) values (2, 1, 1, 2, 1, 4, 2)"));
        // Form 3 and parameter 2 arrive at the module's print entry as form index and count. The
        // last number is the kind: report 300 is of kind 1, and 301 of kind 2 goes through the
        // older print entry.
        report(300, QStringLiteral("記録一覧"), 3, 2, 1);
        report(301, QStringLiteral("旧記録一覧"), 4, 5, 2);
        // The margins 12 and 8 reach the module as its two settings. Without a display name the
        // report goes by its own name, as in the question asked before printing.
        host.run(QStringLiteral("insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, 運用レポート名, "
                                "レポートID, 上余白, 左余白, 順番, 表示用運用レポート名) values "
                                "(2, 1, 1, 'ケア記録一覧', 300, 12, 8, 1, null)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, 運用レポート名, "
                                "レポートID, 上余白, 左余白, 順番, 表示用運用レポート名) values "
                                "(2, 1, 2, '旧一覧', 301, 0, 0, 2, '旧形式の一覧')"));
        // "2" marks the main report, which the print and preview buttons use and the menu of
        // related reports leaves out. The report marked "1" is listed there.
        relatedReport(1, QStringLiteral("2"), 1);
        relatedReport(2, QStringLiteral("1"), 2);
    }

    void SetUp() override
    {
        // The base set-up comes first: the steps below need its application object, and the probe
        // whose counters they clear.
        ProgramStartFixture::SetUp();
        ASSERT_TRUE(reportLibrary.load(kReportModule));
        // Task 1 is left out on purpose: the test of a screen outside the user's menu relies on
        // it, and the test that needs the item adds it itself.
        giveMenuItems({2, 4, 5});
        // The records live in the loaded modules and not in the fixture, so values from an earlier
        // test would otherwise still be there.
        reports() = ReportProbeData();
        StartProbeData& seen = probe();
        seen.printTargetFromForm = false;
        seen.beforePrints = seen.afterPrints = seen.afterPreviews = seen.envChanges = 0;
        // A value no start is expected to pass, so that a form that was never shown cannot be
        // taken for one shown in mode 2.
        seen.showMode = -1;
    }

    // The ID serves as the order as well, since arg() replaces both places of %1. Tasks go to
    // group 2, project 1.
    void task(int id, const QString& name, int program)
    {
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                                "プログラムID, 順番) values (2, 1, %1, '%2', %3, %1)")
                     .arg(id)
                     .arg(name)
                     .arg(program));
    }

    // The form, parameter and kind decide which print entry is called and with what. The type 20
    // comes back in the key the module receives.
    void report(int id, const QString& name, int form, int param, int kind)
    {
        host.run(QStringLiteral("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート名, フォルダ名, モジュール名, "
                                "FormID, ParamNO, プログラム識別, 順番) values (20, %1, '%2', 'reports', "
                                "'ZXReportProbe.so', %3, %4, %5, 1)")
                     .arg(id)
                     .arg(name)
                     .arg(form)
                     .arg(param)
                     .arg(kind));
    }

    // Ties the report to task 1 of group 2, project 1, the task that inContainer runs.
    void relatedReport(int report, const QString& main, int order)
    {
        host.run(QStringLiteral("insert into GROUPWARE.UG関連レポート (運用グループID, 運用事業ID, 運用業務ID, 関連グループID, "
                                "関連事業ID, 関連運用レポートID, 主レポート, 順番) values (2, 1, 1, 2, 1, %1, '%2', %3)")
                     .arg(report)
                     .arg(main)
                     .arg(order));
    }

    // The signed-in user's menu holds items for these tasks of group 2, project 1.
    void giveMenuItems(std::initializer_list<int> tasks)
    {
        // Each call adds a further menu and keeps the earlier ones. Calling it with {1} after
        // SetUp leaves the user with items for tasks 1, 2, 4 and 5.
        auto* menu = static_cast<TZXUserMenu*>(app.User()->MenuList()->ZXAdd());
        for (const int taskID : tasks) {
            auto* item = static_cast<TZXUserMenuItem*>(menu->MenuItemList()->ZXAdd());
            item->MenuType()->SetNumber(mtTask);
            item->UnyoGroupID()->SetNumber(2);
            item->UnyoProjectID()->SetNumber(1);
            item->UnyoGyomuID()->SetNumber(taskID);
        }
    }

    // Asks the module for its record on each call, so the reference shows the current values. The
    // library has to be loaded, which SetUp asserts.
    ReportProbeData& reports() { return *reportLibrary.resolveFunction<ReportProbeFn>("ReportProbe")(); }

    // The result of the search is used without a check, so the ID must be one AddRows has stored:
    // 1 or 2.
    TZXUnyoReport& unyoReport(int id) { return *app.UnyoGroupCtrl()->FindUnyoReport(2, 1, id); }

    // Runs task 1 in its container and hands the container to the action, which
    // closes it.
    void inContainer(const std::function<void(TfrmContenaForm&)>& action)
    {
        // Capturing by reference is enough because the queued action runs before RunUnyoProgram
        // returns. A failed ASSERT inside the test's action leaves that action only, and the
        // container is still closed.
        modal.queueAction([&](ui::Form& form) {
            auto& container = dynamic_cast<TfrmContenaForm&>(form);
            action(container);
            // The action may have closed the container itself. One that is still shown has to be
            // closed here, or the modal call would not return.
            if (container.isVisible())
                container.spbClose->click();
        });
        app.RunUnyoProgram(nullptr, 2, 1, 1);
    }

    static TZXOpenKey& programKey(TfrmContenaForm& container)
    {
        // This is the key of the program inside the container, separate from the application's
        // key. It needs a container whose module has given a form, as the cast would otherwise
        // yield null.
        auto* base = qobject_cast<TfrmZXBase*>(container.LoadProgram().Form());
        return *static_cast<TZXBasic*>(base->ZXTarget)->ZXOpenKey();
    }

    os::SharedLibrary reportLibrary;
};

TEST_F(ProgramCommandTest, TheContainerOffersEveryCommandItsRelatedTasksAndReports)
{
    inContainer([&](TfrmContenaForm& container) {
        for (QToolButton* button : {container.spbEnvSet, container.spbPrint, container.spbPreview, container.spbSave,
                                    container.spbClose, container.spbRelatedGyomu, container.spbRelatedReport})
            EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QStringList tasks;
        for (const QAction* action : container.popRelatedGyomu->actions())
            tasks << action->text();
        // The menu follows the stored order and not the task IDs or names.
        EXPECT_EQ(tasks, QStringList({QStringLiteral("日誌"), QStringLiteral("ADL")}));
        // The main report belongs to the buttons; the other shows by its display name.
        QStringList reportNames;
        for (const QAction* action : container.popRelatedReport->actions())
            reportNames << action->text();
        EXPECT_EQ(reportNames, QStringList({QStringLiteral("旧形式の一覧")}));

        // A picture of the container with its two menus beside it, when asked for one.
        const QImage picture = ui::grabImage(container);
        // The picture is taken in every run, so drawing the container is tested even when no
        // folder is named for saving it.
        ASSERT_FALSE(picture.isNull());
        if (const QString folder = qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR"); !folder.isEmpty()) {
            const QImage tasks = ui::grabImage(*container.popRelatedGyomu);
            const QImage related = ui::grabImage(*container.popRelatedReport);
            // The 24 leaves 12 pixels between the parts and 12 at the edge. A container of 800 by
            // 600 with menus of 150 by 60 and 200 by 40 gives a sheet of 1024 by 600, the second
            // menu starting at height 72.
            QImage sheet(picture.width() + qMax(tasks.width(), related.width()) + 24,
                         qMax(picture.height(), tasks.height() + related.height() + 24), QImage::Format_RGB32);
            sheet.fill(Qt::lightGray);
            QPainter painter(&sheet);
            painter.drawImage(0, 0, picture);
            painter.drawImage(picture.width() + 12, 0, tasks);
            painter.drawImage(picture.width() + 12, tasks.height() + 12, related);
            // Painting has to be finished before the image is saved.
            painter.end();
            sheet.save(QDir(folder).filePath(QStringLiteral("container-commands.png")));
        }
    });
    // Reading and drawing the menus must not open a form, so the container is the only one shown.
    EXPECT_EQ(modal.shownForms().size(), 1u);
}

TEST_F(ProgramCommandTest, ARelatedTaskOfKindTwoShowsItsFormThroughTheModuleLoader)
{
    bool disabledMeanwhile = false;
    inContainer([&](TfrmContenaForm& container) {
        // Set on the application's key and not on the program's: a related task of kind 2 is shown
        // with the application's key, as the recipient checked below proves.
        app.ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
        modal.queueAction([&](ui::Form& form) {
            // The state is read while the form is open, since the container is enabled again by
            // the time the trigger returns.
            disabledMeanwhile = !container.isEnabled();
            EXPECT_EQ(form.objectName(), QStringLiteral("frmStartProbe"));
            form.setModalResult(ui::mrOk);
        });
        actionNamed(*container.popRelatedGyomu, QStringLiteral("ADL"))->trigger();
        EXPECT_TRUE(container.isEnabled());
    });
    // The container and the probe form. This is checked first, because the probe values below mean
    // nothing if the second form was not shown.
    ASSERT_EQ(modal.shownForms().size(), 2u);
    EXPECT_TRUE(disabledMeanwhile);
    // Shown in mode 2 with the application's key for this month and the program's
    // show value.
    EXPECT_EQ(probe().showMode, 2);
    EXPECT_EQ(probe().paramValue, 7);
    EXPECT_EQ(probe().keyRecipient, QStringLiteral("0000000042"));
    EXPECT_EQ(probe().keyMonthDate, rtl::today());
    EXPECT_EQ(host.context().stRiyosyaID, QStringLiteral("0000000042"));
}

TEST_F(ProgramCommandTest, ARelatedTaskOfKindOneRunsInASecondContainer)
{
    inContainer([&](TfrmContenaForm& container) {
        // Queued inside the first container's action, so it is applied to the container opened
        // next. The caption shows that it belongs to the related task.
        modal.queueAction([](ui::Form& form) {
            auto& second = dynamic_cast<TfrmContenaForm&>(form);
            EXPECT_EQ(second.caption(), QStringLiteral("日誌"));
            second.spbClose->click();
        });
        actionNamed(*container.popRelatedGyomu, QStringLiteral("日誌"))->trigger();
    });
    EXPECT_EQ(modal.shownForms().size(), 2u);
}

// A screen of the user's menu still shown under a program that ended is activated
// again, so that it can show what that program changed.
TEST_F(ProgramCommandTest, AScreenStillShownIsActivatedWhenTheProgramStartedFromItEnds)
{
    // Adds the item for task 1, the task whose screen starts the other program. Without it the
    // screen would count as outside the user's menu.
    giveMenuItems({1});
    inContainer([&](TfrmContenaForm& container) {
        // Read after the screen is up, so that activations from its own start are not counted.
        // Exactly one more must follow when the second container closes.
        const int before = probe().activations;
        modal.queueAction([](ui::Form& form) { dynamic_cast<TfrmContenaForm&>(form).spbClose->click(); });
        actionNamed(*container.popRelatedGyomu, QStringLiteral("日誌"))->trigger();
        EXPECT_EQ(probe().activations, before + 1);
    });
    EXPECT_EQ(modal.shownForms().size(), 2u);
}

// Only screens started from one of the user's own menu items are activated again.
TEST_F(ProgramCommandTest, AScreenOutsideTheUsersMenuIsNotActivatedAgain)
{
    inContainer([&](TfrmContenaForm& container) {
        // The items from SetUp are for tasks 2, 4 and 5, so the screen of task 1 has none and its
        // count must stay the same.
        const int before = probe().activations;
        modal.queueAction([](ui::Form& form) { dynamic_cast<TfrmContenaForm&>(form).spbClose->click(); });
        actionNamed(*container.popRelatedGyomu, QStringLiteral("日誌"))->trigger();
        EXPECT_EQ(probe().activations, before);
    });
}

TEST_F(ProgramCommandTest, ThePreviewButtonPreviewsTheMainReportOfTheScreensObject)
{
    // SetUp switched this off. Switched on, the screen hands over an object to print when it is
    // asked before printing.
    probe().printTargetFromForm = true;
    inContainer([&](TfrmContenaForm& container) { container.spbPreview->click(); });
    const ReportProbeData& printed = reports();
    // Values follow the main report through the registry: operation report 1 points to report 300,
    // which gives form 3 and count 2, while the settings 12 and 8 come from the operation report
    // itself.
    ASSERT_EQ(printed.prints, 1);
    EXPECT_TRUE(printed.preview);
    EXPECT_TRUE(printed.hadTarget);
    EXPECT_EQ(printed.formIndex, 3);
    EXPECT_EQ(printed.count, 2);
    EXPECT_EQ(printed.modulePath, kReportModule);
    EXPECT_FALSE(printed.menuPrint);
    EXPECT_EQ(printed.setting1, 12);
    EXPECT_EQ(printed.setting2, 8);
    EXPECT_EQ(printed.keyReport, 1);
    EXPECT_EQ(printed.keyGroup, 2);
    EXPECT_EQ(printed.keyProject, 1);
    EXPECT_EQ(printed.keyType, 20);
    // The screen hears of a preview and of a print through separate calls, and only the one that
    // took place may be counted.
    EXPECT_EQ(probe().afterPreviews, 1);
    EXPECT_EQ(probe().afterPrints, 0);
}

TEST_F(ProgramCommandTest, AScreenThatLeavesTheTargetEmptyPrintsNothing)
{
    inContainer([&](TfrmContenaForm& container) { container.spbPreview->click(); });
    // The screen was asked for a target and gave none. The command stops there: the report module
    // is not called, and the screen is not told of a finished preview.
    EXPECT_EQ(probe().beforePrints, 1);
    EXPECT_EQ(reports().prints, 0);
    EXPECT_EQ(probe().afterPreviews, 0);
}

TEST_F(ProgramCommandTest, ThePrintButtonAsksBeforePrinting)
{
    probe().printTargetFromForm = true;
    inContainer([&](TfrmContenaForm& container) {
        // The answer is queued before the click because the question appears and is answered
        // during the click.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        container.spbPrint->click();
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("下記帳票を印刷してよろしいですか？\r\n\r\nケア記録一覧"));
        EXPECT_EQ(reports().prints, 0);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // The second click asks again; an earlier No is not remembered. One print in total shows
        // that only the answer Yes led to the module.
        container.spbPrint->click();
    });
    ASSERT_EQ(reports().prints, 1);
    EXPECT_FALSE(reports().preview);
    EXPECT_EQ(probe().afterPrints, 1);
    EXPECT_EQ(probe().afterPreviews, 0);
}

TEST_F(ProgramCommandTest, AReportPrintedFromAMenuUsesItsOwnKeyAndPresets)
{
    TZXUnyoReport& report = unyoReport(1);
    // The report's own key says 5 and the preset says 33. The module must receive 33, so the
    // preset wins over the key.
    report.ZXOpenKey()->ZXEventID()->SetNumber(5);
    report.V_EventID()->SetNumber(33);
    report.V_RiyosyaID()->SetText(QStringLiteral("0000000077"));
    // Without a screen there is no object to print, so the null target is right here, and the
    // print is marked as coming from a menu.
    app.PrintReport(false, nullptr, report);
    const ReportProbeData& printed = reports();
    ASSERT_EQ(printed.prints, 1);
    EXPECT_TRUE(printed.menuPrint);
    EXPECT_FALSE(printed.hadTarget);
    EXPECT_EQ(printed.keyEventID, 33);
    EXPECT_EQ(printed.keyRecipient, QStringLiteral("0000000077"));
    EXPECT_EQ(printed.keyReport, 1);
    // The menu's flag lasts for that print only.
    report.V_EventID()->Clear();
    probe().printTargetFromForm = true;
    inContainer([&](TfrmContenaForm& container) { container.spbPreview->click(); });
    // The counter goes on from the first print, hence 2. Event 0 shows that neither the preset 33
    // nor the earlier 5 has slipped into the print started from the screen.
    ASSERT_EQ(reports().prints, 2);
    EXPECT_FALSE(reports().menuPrint);
    EXPECT_EQ(reports().keyEventID, 0);
}

TEST_F(ProgramCommandTest, AnOlderReportModuleGetsTheOrganisationInTheContext)
{
    // Operation report 2 points to report 301 of kind 2. Its form 4 and count 5 arrive at the
    // older entry, and the ordinary one is not called.
    TZXUnyoReport& report = unyoReport(2);
    report.V_KikanID()->SetKikanID(501);
    report.V_KikanID()->SetSigenCD(110);
    app.PrintReport(true, nullptr, report);
    const ReportProbeData& printed = reports();
    EXPECT_EQ(printed.prints, 0);
    ASSERT_EQ(printed.oldPrints, 1);
    EXPECT_TRUE(printed.preview);
    EXPECT_EQ(printed.formIndex, 4);
    EXPECT_EQ(printed.count, 5);
    EXPECT_EQ(printed.keyKikan, 501);
    // Recorded by the module during the call, so the organisation has to be in the context before
    // the entry runs, besides being in the key.
    EXPECT_EQ(printed.contextKikan, 501);
    EXPECT_EQ(host.context().inSocialResourceCD, 110);
}

TEST_F(ProgramCommandTest, AReportOutsideTheRegistryPrintsNothing)
{
    // An operation report whose registry report has gone since the groups were
    // loaded.
    TZXUnyoReport& report = unyoReport(1);
    report.ReportID()->SetNumber(999);
    app.PrintReport(true, nullptr, report);
    // The sum covers both print entries. The missing report is passed over quietly, without a form
    // or a message.
    EXPECT_EQ(reports().prints + reports().oldPrints, 0);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_F(ProgramCommandTest, AConfirmedEnvironmentScreenHandsTheStoredEnvironmentToTheScreen)
{
    // Stored under version 3 for group 2, project 1, task 1. The program's key is given the same
    // version below, and with another one this row would not be the one asked for.
    host.run(QStringLiteral("insert into GROUPWARE.UG運用業務XML (バージョン番号, 運用グループID, 運用事業ID, 運用業務ID, "
                            "環境XMLデータ) values (3, 2, 1, 1, '<Env><Style>2</Style></Env>')"));
    app.ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000012"));
    inContainer([&](TfrmContenaForm& container) {
        programKey(container).ZXEnvVersion()->SetNumber(3);
        modal.queueAction([&](ui::Form& form) {
            // The environment screen is shown for the program's key, with the
            // environment's show value.
            EXPECT_EQ(probe().paramValue, 9);
            EXPECT_EQ(probe().keyProgram, 100);
            form.setModalResult(ui::mrOk);
        });
        container.spbEnvSet->click();
        // Closing with OK makes the screen take over the environment once.
        EXPECT_EQ(probe().envChanges, 1);
        // Trimmed because only the content counts, not blanks or line breaks around it.
        EXPECT_EQ(probe().lastEnvXML.trimmed(), QStringLiteral("<Env><Style>2</Style></Env>"));

        modal.queueAction([](ui::Form& form) { form.setModalResult(ui::mrCancel); });
        container.spbEnvSet->click();
        // The count stays at 1 after Cancel, so the screen is not told to reload an environment
        // that was not confirmed.
        EXPECT_EQ(probe().envChanges, 1);
    });
    // The application's key is its own again.
    EXPECT_EQ(app.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D(), QStringLiteral("0000000012"));
    EXPECT_TRUE(app.ZXOpenKey()->ZXProgramID()->IsNull());
}

TEST_F(ProgramCommandTest, AModuleWithoutFormExportsGivesAnEmptyContainer)
{
    // The module loads but has no entry that gives a form. The container is shown all the same and
    // stays empty, so it still has to be closed by hand.
    modal.queueAction([](ui::Form& form) {
        auto& container = dynamic_cast<TfrmContenaForm&>(form);
        EXPECT_EQ(container.LoadProgram().State(), TZXLoadProgram::lpNoEntries);
        EXPECT_TRUE(container.scrContena->findChildren<TfrmZXBase*>().isEmpty());
        container.spbClose->click();
    });
    // Task 5 runs program 103, whose module is the report probe.
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 5, 1), ui::mrCancel);
    EXPECT_EQ(modal.shownForms().size(), 1u);
}

TEST_F(ProgramCommandTest, ClosingTheContainerReleasesTheRecipientLockOfItsRecord)
{
    host.run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (自サーバー名, 排他制御レベル) values ('srv', '1')"));
    // The row is stored after the fixture's set-up, so the server information is loaded again
    // here, before the lock is taken.
    ASSERT_TRUE(app.SystemCtrl()->ServerInfo()->LoadFromDB());
    const QString lockRows = QStringLiteral("select count(*) from GROUPWARE.SC利用者業務排他 where 利用者ID = '0000000042'");
    inContainer([&](TfrmContenaForm& container) {
        TZXOpenKey& key = programKey(container);
        // The key has to name the record the lock belongs to. The test takes the lock itself, and
        // closing the container is what must remove it.
        key.ZXSubjectID()->SetNumber(1);
        key.ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
        ASSERT_TRUE(app.SystemCtrl()->LockRiyosyaGyomu(2, 1, 1, 101, QStringLiteral("0000000042")));
        // The row is counted while the container is open, so that the 0 after closing proves a
        // release and not a lock that was never taken.
        EXPECT_EQ(host.scalar(lockRows), QStringLiteral("1"));
    });
    EXPECT_EQ(host.scalar(lockRows), QStringLiteral("0"));
}

// --- forms shown by module file name ---------------------------------------------------

TEST_F(ProgramCommandTest, AModuleThatDoesNotLoadWarnsAndGivesZero)
{
    // 0 together with a warning stands for a module file that could not be loaded. A module that
    // loads but shows no form gives mrCancel without a message, as the next test checks.
    EXPECT_EQ(app.ExecModule(app.ZXOpenKey(), kModuleRoot + QStringLiteral("/none/ZXNothing.so"), 0, 0), 0);
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("モジュールをロードできませんでした"));
    EXPECT_TRUE(modal.shownForms().empty());
}

TEST_F(ProgramCommandTest, AModuleThatShowsNothingGivesTwo)
{
    EXPECT_EQ(app.ExecModule(app.ZXOpenKey(), kReportModule, 0, 0), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_F(ProgramCommandTest, TheKeysContextReachesTheHostContextAndTheFormsResultComesBack)
{
    // A key of the test's own, so that the values found in the context can only have come from the
    // key passed in.
    TZXOpenKey key;
    key.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000000008"));
    key.ZXSyokuinID()->SetSyokuinID(31);
    key.ZXUnyoGroupID()->SetNumber(2);
    key.ZXUnyoProjectID()->SetNumber(1);
    key.ZXKikanID()->SetKikanID(501);
    key.ZXKikanID()->SetKikanName(QStringLiteral("南事業所"));
    modal.queueAction([](ui::Form& form) { form.setModalResult(ui::mrOk); });
    // The last argument reaches the form as its show value 4, and the form's result OK is passed
    // back unchanged.
    EXPECT_EQ(app.ExecModule(&key, kProbeModule, 0, 4), ui::mrOk);
    EXPECT_EQ(probe().paramValue, 4);
    EXPECT_EQ(probe().keyRecipient, QStringLiteral("0000000008"));
    // The context holds the stored, padded form, also while the form is shown.
    EXPECT_EQ(host.context().stRiyosyaID, QStringLiteral("0000000008*****"));
    EXPECT_EQ(probe().contextRecipient, QStringLiteral("0000000008*****"));
    EXPECT_EQ(host.context().inSyokuinCD, 31);
    EXPECT_EQ(host.context().inKikanCD, 501);
    EXPECT_EQ(host.context().stKikanName, QStringLiteral("南事業所"));
    EXPECT_EQ(host.context().inUnyoGroupID, 2);
    EXPECT_EQ(host.context().inUnyoProjectID, 1);
    // The loader puts the module path back.
    EXPECT_EQ(host.context().stModulePath, QStringLiteral("menu.so"));
}

// A key that names neither a staff member nor an organisation (the menu's own key)
// leaves the context's: the form works for the one signed in, and so does every
// program started after it.
TEST_F(ProgramCommandTest, AKeyWithoutStaffOrOrganisationKeepsTheContextsOwn)
{
    TFuncParam& context = host.context();
    context.inSyokuinCD = 31;
    context.stSyokuinName = QStringLiteral("田中 健");
    context.inKikanCD = 501;
    context.inSocialResourceCD = 510;
    context.stKikanName = QStringLiteral("南事業所");
    // Staff and organisation are left unset in this key, and the values put into the context above
    // must survive. The recipient, group and project are set and must replace the context's.
    TZXOpenKey key;
    key.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000000008"));
    key.ZXUnyoGroupID()->SetNumber(2);
    key.ZXUnyoProjectID()->SetNumber(1);
    modal.queueAction([](ui::Form& form) { form.setModalResult(ui::mrOk); });
    EXPECT_EQ(app.ExecModule(&key, kProbeModule, 0, 4), ui::mrOk);
    EXPECT_EQ(context.inSyokuinCD, 31);
    EXPECT_EQ(context.stSyokuinName, QStringLiteral("田中 健"));
    EXPECT_EQ(context.inKikanCD, 501);
    EXPECT_EQ(context.inSocialResourceCD, 510);
    EXPECT_EQ(context.stKikanName, QStringLiteral("南事業所"));
    // What the key does name is taken over.
    EXPECT_EQ(context.stRiyosyaID, QStringLiteral("0000000008*****"));
    EXPECT_EQ(context.inUnyoGroupID, 2);
}

TEST_F(ProgramCommandTest, AnOldStyleItemGivesItsTitleAndSystem)
{
    host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO, SYSTEMNAME_TEXT, SCHEMANAME) "
                            "values (20, 30, '訪問介護', 'HOUMON')"));
    auto* item = static_cast<TZXMenuItem_Old*>(app.MenuItemList_Old()->ZXAdd());
    // The folder differs from the one the module is really loaded from, so the item is found by
    // its file name alone. While the form is shown, the module path is the item's and not the
    // loaded one.
    item->ItemExpandFileName()->SetText(QStringLiteral("C:\\Programs\\ZXStartProbe.so"));
    item->ItemName()->SetText(QStringLiteral("訪問記録"));
    // Code 26 leads to the system row stored under 20 and 30, whose name gets システム added.
    item->LargeMenuCD()->SetNumber(26);
    // Unless this is set, the system table is not consulted and the name and schema would stay
    // unfilled.
    app.SystemTableFlag = true;
    QString schema;
    // The schema name is written through this pointer, so the variable must exist for as long as
    // the context points to it.
    host.context().pSchemaNameRef = &schema;
    modal.queueAction([&](ui::Form& form) {
        EXPECT_EQ(host.context().stTitle, QStringLiteral("訪問記録"));
        EXPECT_EQ(host.context().stSystemName, QStringLiteral("訪問介護システム"));
        EXPECT_EQ(probe().modulePathWhileShown, QStringLiteral("C:\\Programs\\ZXStartProbe.so"));
        form.setModalResult(ui::mrCancel);
    });
    app.ExecModule(app.ZXOpenKey(), kProbeModule, 0, 0);
    EXPECT_EQ(schema, QStringLiteral("HOUMON"));
    // The context belongs to the fixture and outlives the local variable, so the pointer is taken
    // back before the test ends.
    host.context().pSchemaNameRef = nullptr;
}

// An item's stored path, the name searched for and whether they belong together. The first field
// becomes part of the test's name and may hold letters, digits and underscores only.
struct OldItemCase {
    const char* name;
    const char* expanded;
    const char* lookedUp;
    bool found;
};

// What counts is the file name behind the last slash or backslash, without regard to case, and the
// search may leave out the extension. So "ABC" finds C:\Kaigo\abc.dll, but not abcd.dll, and not
// xyz.dll in a folder named abc.
const OldItemCase kOldItemCases[] = {
    {"SameNameOtherCase", "C:\\Kaigo\\abc.dll", "ABC.DLL", true},
    {"WithoutExtension", "C:\\Kaigo\\abc.dll", "ABC", true},
    {"SlashFolder", "/opt/kaigo/abc.so", "abc", true},
    {"OtherFile", "C:\\Kaigo\\abcd.dll", "ABC", false},
    {"FolderNotPartOfName", "C:\\abc\\xyz.dll", "abc", false},
};

// Needs no database or host, as the search runs over a list held in memory.
class OldItemLookupTest : public ::testing::TestWithParam<OldItemCase> {};

TEST_P(OldItemLookupTest, FindsTheItemByItsModuleFile)
{
    TTessivaneAppEx app;
    auto* item = static_cast<TZXMenuItem_Old*>(app.MenuItemList_Old()->ZXAdd());
    item->ItemExpandFileName()->SetText(QString::fromUtf8(GetParam().expanded));
    // Comparing with the item turns a missing result into false, so the cases that must find
    // nothing need no separate check.
    EXPECT_EQ(app.FindMenuItem_Old(QString::fromUtf8(GetParam().lookedUp)) == item, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Names, OldItemLookupTest, ::testing::ValuesIn(kOldItemCases),
                         [](const ::testing::TestParamInfo<OldItemCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramCommandTest, SystemNamesComeFromTheSystemTable)
{
    host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO, SYSTEMNAME_TEXT, SCHEMANAME) "
                            "values (20, 30, '訪問介護', 'HOUMON')"));
    host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO, SYSTEMNAME_TEXT, SCHEMANAME) "
                            "values (40, 1, '施設', 'SISETU')"));
    // Both outputs start as "-", so a result of "-/-" means that the lookup left them untouched,
    // while an emptied value would show as a missing dash.
    const auto lookUp = [&](int code) {
        QString schema = QStringLiteral("-");
        QString name = QStringLiteral("-");
        app.GetSystemInfo(code, schema, name);
        return name + QLatin1Char('/') + schema;
    };
    // Without the table only 800 answers, which never needs it.
    EXPECT_EQ(lookUp(800), QStringLiteral("その他/OPTIONS"));
    EXPECT_EQ(lookUp(40), QStringLiteral("-/-"));
    app.SystemTableFlag = true;
    // Codes 23 and 26 share one row, stored under 20 and 30, and get システム added to the name. Code
    // 40 has a row of its own and its name is used as it stands.
    EXPECT_EQ(lookUp(23), QStringLiteral("訪問介護システム/HOUMON"));
    EXPECT_EQ(lookUp(26), QStringLiteral("訪問介護システム/HOUMON"));
    EXPECT_EQ(lookUp(40), QStringLiteral("施設/SISETU"));
    // The table does hold a row with system code 20, yet 20 is no code the lookup accepts, so
    // nothing is filled in.
    EXPECT_EQ(lookUp(20), QStringLiteral("-/-"));
}

// --- programs by service organisation --------------------------------------------------

class ProgramByOrganisationTest : public ProgramStartFixture {
protected:
    void AddRows() override
    {
        // Lets the projects of group 2 serve organisation 501. The common projects below get no
        // such list and are reached by starting without an organisation.
        host.run(QStringLiteral("update GROUPWARE.UG運用事業 set サービス機関IDS = '501' where 運用グループID = 2"));
        // Two groups with a common project (operation type 10) running the same
        // program: the last one counts.
        for (const int group : {3, 4}) {
            // The group number is put into the ID, the names and the order alike, so group 4 comes
            // after group 3 in the order too.
            host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                                    "values (%1, '共通%1', '共%1', %1)")
                         .arg(group));
            host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, "
                                    "運用種別ID, 順番) values (%1, 1, '共通', '共通', 10, 1)")
                         .arg(group));
            host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                                    "プログラムID, 順番) values (%1, 1, 6, '共通記録', 200, 1)")
                         .arg(group));
        }
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 順番) values (10, '共通', 2)"));
        // Kind 1 runs in a container, and the last argument is the operation type 10 of the common
        // projects, which must match for their tasks to find the program.
        addProgram(200, QStringLiteral("共通記録"), QStringLiteral("probe"), QStringLiteral("ZXStartProbe.so"),
                   QStringLiteral("'1', '1', '1', '1', '1'"), 1, 10);
    }

    int runAndReadGroup(int kikan, int program)
    {
        // Reset first, so that a run that shows nothing reads as group 0 and not as the group of
        // the run before.
        probe().keyGroup = 0;
        // Meant for starts that do show a container. The test of the starts that find nothing
        // calls RunGyomu directly and queues no action.
        modal.queueAction([](ui::Form& form) { dynamic_cast<TfrmContenaForm&>(form).spbClose->click(); });
        app.RunGyomu(nullptr, kikan, program);
        return probe().keyGroup;
    }
};

TEST_F(ProgramByOrganisationTest, TheProjectServingTheOrganisationRunsTheProgram)
{
    EXPECT_EQ(runAndReadGroup(501, 100), 2);
    EXPECT_EQ(probe().keyTask, 1);
}

TEST_F(ProgramByOrganisationTest, WithoutAnOrganisationTheLastCommonProjectRunsIt)
{
    // -1 stands for no organisation. Groups 3 and 4 both have a task for program 200, and the last
    // of them is taken.
    EXPECT_EQ(runAndReadGroup(-1, 200), 4);
    EXPECT_EQ(probe().keyTask, 6);
}

TEST_F(ProgramByOrganisationTest, NoProjectOrNoTaskOfTheProgramGivesTwo)
{
    // Three ways to find nothing: no project serves 999; the project serving 501 has no task for
    // program 200; and without an organisation only the common projects are searched, none of
    // which runs program 100.
    EXPECT_EQ(app.RunGyomu(nullptr, 999, 100), ui::mrCancel);
    EXPECT_EQ(app.RunGyomu(nullptr, 501, 200), ui::mrCancel);
    EXPECT_EQ(app.RunGyomu(nullptr, -1, 100), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
}

TEST_F(ProgramByOrganisationTest, AWholeModuleWorksForTheKeysRecipientUnderTheProjectOfItsOrganisation)
{
    TZXOpenKey& key = *app.ZXOpenKey();
    key.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000000042"));
    key.ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
    key.ZXRirekiNO()->SetNumber(3);
    key.ZXKikanID()->SetKikanID(501);
    key.ZXKikanID()->SetSigenCD(150);
    key.ZXKikanID()->SetKikanName(QStringLiteral("南の里"));
    // A group that does not fit the organisation, so that the 2 found afterwards must come from
    // the search for the project serving 501.
    host.context().inUnyoGroupID = 9;
    TZXHandOffSource source;
    ASSERT_TRUE(app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so"), QStringLiteral("記録"), 0,
                               QStringLiteral("StartProbeRun"), source));
    EXPECT_EQ(host.context().stRiyosyaName, QStringLiteral("山田 花子"));
    // The recipient ID as the recipient tables hold it, padded with "*".
    EXPECT_EQ(host.context().stRiyosyaID, QStringLiteral("0000000042*****"));
    EXPECT_EQ(host.context().inRirekiNO, 3);
    EXPECT_EQ(host.context().inKikanCD, 501);
    EXPECT_EQ(host.context().inSocialResourceCD, 150);
    EXPECT_EQ(host.context().stKikanName, QStringLiteral("南の里"));
    EXPECT_EQ(host.context().inUnyoGroupID, 2);
    EXPECT_EQ(host.context().inUnyoProjectID, 1);
    // The project found is written into the key as well as into the context, so both name the same
    // one.
    EXPECT_EQ(key.ZXUnyoGroupID()->Number(), 2);

    // An organisation no project serves leaves the context's project as it was.
    key.ZXKikanID()->SetKikanID(999);
    // Set back to 9, since the first run has changed it to 2. Organisation 999 is still taken into
    // the context although no project is found for it.
    host.context().inUnyoGroupID = 9;
    ASSERT_TRUE(app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so"), QStringLiteral("記録"), 0,
                               QStringLiteral("StartProbeRun"), source));
    EXPECT_EQ(host.context().inUnyoGroupID, 9);
    EXPECT_EQ(host.context().inKikanCD, 999);
}

// --- programs delivered from outside the package ---------------------------------------

class CustomSendTest : public ProgramStartFixture {
protected:
    void SetUp() override
    {
        ProgramStartFixture::SetUp();
        ASSERT_TRUE(root.isValid());
        // Programs are installed beneath this folder, so the test writes into a temporary one.
        // installed() builds its paths on the same root.
        host.context().stProgramDir = root.path() + QLatin1Char('/');
    }

    // Program 7 of the outside type, its one module file with the bytes of the
    // given built module, stored with its task.
    void deliver(const QString& builtModule)
    {
        QFile built(builtModule);
        // A failed ASSERT leaves this helper only. The test then goes on without the program, and
        // its send fails as well.
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        const QByteArray bytes = built.readAll();
        TZXProgram program;
        // Type 9999999 and program 7 are the numbers send() asks for, so they have to be changed
        // in both places.
        program.CUnyoTypeID()->SetNumber(9999999);
        program.ProgramID()->SetNumber(7);
        program.ProgramName()->SetText(QStringLiteral("記録送信"));
        // A GUID of its own: the installation record outlives the test.
        guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        program.ProgramGUID()->SetText(guid);
        program.UpdateNO()->SetNumber(1);
        // The module has the same name whichever built file is delivered, so the tests can
        // exchange its content without changing the expected paths.
        program.ModuleFileName()->SetText(QStringLiteral("ZXSendProbe.so"));
        program.DevelopmentAgency()->SetText(QStringLiteral("ケア連携工房"));
        program.MenuItemName()->SetText(QStringLiteral("記録送信"));
        auto* file = static_cast<TZXProgramFile*>(program.FileList()->ZXAdd());
        file->FileName()->SetText(QStringLiteral("ZXSendProbe.so"));
        file->RegFileName()->SetText(QStringLiteral("ZXSendProbe.so"));
        // Taken from the bytes read, so that the size and the data stored next to it agree.
        file->FileSize()->SetNumber(static_cast<int>(bytes.size()));
        file->Data()->Write(bytes);
        file->UpdateStatus()->SetNumber(1);
        // The program and its files are saved in one transaction and committed before the send,
        // which has to find them in the database.
        host.database().startTransaction();
        ASSERT_TRUE(program.SaveToDB());
        host.database().commit();
    }

    QString installed(const QString& name) const
    {
        // The folder is named after the program's GUID, in braces and capitals. It is set by
        // deliver(), so the path is valid only after that call.
        return root.path() + QStringLiteral("/パッケージ外/") + guid + QLatin1Char('/') + name;
    }

    bool send() { return app.RunCustomSend(9999999, 9999999, 7, 2, 1, rtl::encodeDate(2024, 4, 1), 61); }

    QTemporaryDir root;
    QString guid;
};

TEST_F(CustomSendTest, ATaskThatIsNotThereSendsNothing)
{
    // Nothing has been delivered yet. The send gives false without a message, unlike a delivered
    // program that lacks the entry.
    EXPECT_FALSE(send());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_F(CustomSendTest, TheProgramIsInstalledAndItsSendEntryGetsTheRecord)
{
    deliver(kReportModule);
    ASSERT_TRUE(send());
    EXPECT_TRUE(QFile::exists(installed(QStringLiteral("ZXSendProbe.so"))));
    // The entry writes its record beside its own module, so finding the file here also shows that
    // the installed copy ran and not the built one.
    QFile sent(installed(QStringLiteral("sent.txt")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(sent.readAll()),
              QStringLiteral("9999999 9999999 7 ZXSendProbe.so %1 61 2 1 db").arg(rtl::encodeDate(2024, 4, 1)));
    EXPECT_EQ(host.context().stModulePath, QStringLiteral("menu.so"));
    // Installed once: the next send installs nothing and says nothing.
    const std::size_t shown = host.messages().messages().size();
    ASSERT_TRUE(send());
    EXPECT_EQ(host.messages().messages().size(), shown);
}

TEST_F(CustomSendTest, TheRecipientSendEntryGetsTheCallersProjectTheRecipientAndTheShowMode)
{
    // The same call before and after delivery: first there is no program 7 and it quietly gives
    // false, then it succeeds.
    EXPECT_FALSE(app.SendRecipientToProgram(2, 1, 7, QStringLiteral("0000000042"), -1, 2));
    EXPECT_TRUE(host.messages().messages().empty());
    deliver(kReportModule);
    ASSERT_TRUE(app.SendRecipientToProgram(2, 1, 7, QStringLiteral("0000000042"), -1, 2));
    QFile sent(installed(QStringLiteral("recipient-sent.txt")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // The line starts with the caller's group 2 and project 1, not with the 9999999 under which
    // the program is stored.
    EXPECT_EQ(QString::fromUtf8(sent.readAll()), QStringLiteral("2 1 7 ZXSendProbe.so 0000000042 -1 2 2 1 db"));
    // The record send is another entry of the same module.
    EXPECT_FALSE(QFile::exists(installed(QStringLiteral("sent.txt"))));
    EXPECT_EQ(host.context().stModulePath, QStringLiteral("menu.so"));
}

TEST_F(CustomSendTest, TheRecordSendEntryRunsForTheCallersGroupAndProject)
{
    // Group 3 and project 4 need no task of their own for program 7, since the task is looked up
    // in the outside project.
    EXPECT_FALSE(app.SendKangoKiroku2(3, 4, 7, 2, 1, rtl::encodeDate(2024, 4, 1), 61));
    EXPECT_TRUE(host.messages().messages().empty());
    deliver(kReportModule);
    ASSERT_TRUE(app.SendKangoKiroku2(3, 4, 7, 2, 1, rtl::encodeDate(2024, 4, 1), 61));
    QFile sent(installed(QStringLiteral("sent.txt")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // The task is the outside project's; the entry runs for the caller's pair.
    EXPECT_EQ(QString::fromUtf8(sent.readAll()),
              QStringLiteral("3 4 7 ZXSendProbe.so %1 61 2 1 db").arg(rtl::encodeDate(2024, 4, 1)));
}

TEST_F(CustomSendTest, AProgramWithoutTheSendEntryIsReportedWithItsOrigin)
{
    // The probe module exports neither send entry. It is installed like any other, so the failure
    // comes from the missing entry and not from the delivery.
    deliver(kProbeModule);
    EXPECT_FALSE(app.SendRecipientToProgram(2, 1, 7, QStringLiteral("0000000042"), -1, 2));
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("「記録送信」の起動に失敗しました。")));
    EXPECT_FALSE(send());
    // Read again after the second send, which goes through the other entry, so both ways of
    // sending are shown to report the failure. The text names the program and the agency that
    // developed it.
    const QString text = host.messages().lastMessage().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("「記録送信」の起動に失敗しました。\r\nご迷惑をお掛けして申し訳ございません。\r\n"
                                                "大変お手数ですが下記開発元にお問い合わせください。\r\n\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ケア連携工房"))) << text.toStdString();
}

} // namespace
