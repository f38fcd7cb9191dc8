// Starting programs from the menu: a registry task's module file is loaded after the
// access check, its form created through the module's exports and shown inside the
// container form with the registry's command buttons, its related tasks and the
// rights the user lacks; everything is released afterwards. A whole module started
// through its entry point reads the hand-off record written for it.

#include "ProgramStartFixture.h"

#include "framework/host/tests/TestHost.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/host/ZXContenaForm.h"
#include "framework/host/ZXLoadProgram.h"
#include "framework/system/ZXHandOff.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using ProgramStartTest = ProgramStartFixture;

// The user's rights are swapped after SetUp has signed in with full control, so the registry and
// groups are the same as for a successful start and the refusal comes from the rights alone. No
// modal action is queued, because the run has to end before a form is shown.
TEST_F(ProgramStartTest, ARefusedAccessWarnsWithTheMenuPathAndStartsNothing)
{
    signIn(arAccessDenied);
    // The probe belongs to the loaded module and keeps its counts from run to run, so live forms
    // are compared with the count just before the run and not with zero.
    const int before = probe().liveForms;
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 1, 1), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_EQ(probe().liveForms, before);
    ASSERT_EQ(host.messages().messages().size(), 1u);
    // The path is built from the short names of the group and project and the full name of the
    // task: the rows hold '南グループ' with '南' and '特養本体' with '本体', and the message shows
    // 南->本体->ケア記録.
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("下記業務への「アクセス」は許可されていません\r\n\r\n南->本体->ケア記録"));
}

TEST_F(ProgramStartTest, ATaskWithoutRegistryProgramGivesTwoWithoutAMessage)
{
    // The arguments after the caller are group, task and project, in that order, so this is task 3
    // of project 1. That task exists, but it names program 999, for which the fixture adds no
    // registry row.
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 3, 1), ui::mrCancel);
    // Task 9 has no row at all. The caller gets the same silent cancel as for a task whose program
    // is unknown.
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 9, 1), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_F(ProgramStartTest, WithoutACommonProjectAProgramByNoOrganisationIsNotFound)
{
    // Program 100 itself is registered, so the cancel comes from the place it is looked up in: the
    // fixture's only project belongs to group 2, and -1 names no group.
    EXPECT_EQ(app.RunGyomu(nullptr, -1, 100), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_F(ProgramStartTest, TheProgramsFormRunsInTheContainerAndIsReleasedAfterwards)
{
    // This is a reference into the module's own data, not a copy, so the same variable shows the
    // live values inside the queued action and again after the run.
    StartProbeData& seen = probe();
    const int formsBefore = seen.liveForms;
    const int savesBefore = seen.saves;
    // The action is queued first because RunUnyoProgram returns only once the modal form has
    // closed. It runs while the container is shown, so it has to end by closing the container. A
    // failing ASSERT inside it leaves only the lambda, not the test.
    modal.queueAction([&](ui::Form& form) {
        auto& container = dynamic_cast<TfrmContenaForm&>(form);
        EXPECT_EQ(container.caption(), QStringLiteral("ケア記録"));
        EXPECT_EQ(container.DisplayState(), 2);
        const auto embedded = container.scrContena->findChildren<TfrmZXBase*>();
        // Exactly one screen may sit in the scroll area. The search goes through all descendants,
        // so a second screen nested deeper would be counted too.
        ASSERT_EQ(embedded.size(), 1);
        EXPECT_EQ(embedded.front()->objectName(), QStringLiteral("frmStartProbe"));
        EXPECT_TRUE(embedded.front()->isVisible());
        EXPECT_EQ(seen.liveForms, formsBefore + 1);
        // The registry switches on the save button only; without a parent window the
        // close button shows all the same, captioned for closing.
        EXPECT_TRUE(container.pnlCommandBar->isVisible());
        // Program 100 is registered with the command values '2', '1', '1', '1', '1' for save,
        // cancel, print, preview and settings. The 2 makes its button visible, while the 1 leaves
        // print, preview and settings hidden.
        EXPECT_TRUE(container.spbSave->isVisible());
        EXPECT_FALSE(container.spbPrint->isVisible());
        EXPECT_FALSE(container.spbPreview->isVisible());
        EXPECT_FALSE(container.spbEnvSet->isVisible());
        EXPECT_TRUE(container.spbClose->isVisible());
        EXPECT_EQ(container.spbClose->text(), QStringLiteral("閉じる"));
        // The related task and the form menu the screen filled.
        EXPECT_TRUE(container.spbRelatedGyomu->isVisible());
        // The one entry comes from the 関連業務 row that links task 1 to task 2, and its text is the
        // name of task 2.
        ASSERT_EQ(container.popRelatedGyomu->actions().size(), 1);
        EXPECT_EQ(container.popRelatedGyomu->actions().front()->text(), QStringLiteral("日誌"));
        EXPECT_FALSE(container.spbRelatedReport->isVisible());
        EXPECT_TRUE(container.pnlTitle->isVisible());
        EXPECT_EQ(container.lblTitle->text(), QStringLiteral("ケア記録"));
        EXPECT_FALSE(container.pnlAccessInfo->isVisible());
        // A picture to look at, when asked for one.
        const QImage picture = ui::grabImage(container);
        EXPECT_FALSE(picture.isNull());
        // The picture is written only when the variable names a folder. The result of the save is
        // not checked, so a folder that does not exist gives no file and no failed test.
        if (const QString folder = qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR"); !folder.isEmpty())
            picture.save(QDir(folder).filePath(QStringLiteral("container.png")));
        // The answer has to be waiting before the click, since the save question is asked while
        // the click is being handled. Only one answer is queued: once the changes are saved,
        // closing asks nothing more.
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
        container.spbSave->click();
        container.spbClose->click();
    });
    // The result tells whether the screen saved: this run saves and ends with mrOk, while the runs
    // below that close without saving end with mrCancel.
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 1, 1), ui::mrOk);
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(seen.saves, savesBefore + 1);
    EXPECT_EQ(seen.liveForms, formsBefore);
    EXPECT_EQ(seen.liveNotes, 0);
    // The form's data object got the task's key and the signed-in user.
    EXPECT_EQ(seen.keyGroup, 2);
    EXPECT_EQ(seen.keyProject, 1);
    EXPECT_EQ(seen.keyTask, 1);
    EXPECT_EQ(seen.keyType, 20);
    EXPECT_EQ(seen.keyProgram, 100);
    EXPECT_EQ(seen.keyUser, 101);
    // No caller was passed, so the value is the 7 that addProgram writes to ParamNO.
    EXPECT_EQ(seen.paramValue, 7);
    EXPECT_EQ(seen.modulePathWhileShown, QStringLiteral("ZXStartProbe.so"));
    // The context names the program's module only while it runs. Afterwards the path set in SetUp
    // must be back, or the menu would go on under the name of the module it started.
    EXPECT_EQ(host.context().stModulePath, QStringLiteral("menu.so"));
}

// Closing the container closes its screen the way the screen's own close button does:
// when the screen keeps the user's changes (the save question answered with cancel)
// the container stays open with them; answered no, it closes without saving.
TEST_F(ProgramStartTest, TheContainerStaysOpenWhileItsScreenKeepsItsChanges)
{
    StartProbeData& seen = probe();
    const int savesBefore = seen.saves;
    modal.queueAction([&](ui::Form& form) {
        auto& container = dynamic_cast<TfrmContenaForm&>(form);
        auto* screen = qobject_cast<TfrmZXBase*>(container.LoadProgram().Form());
        ASSERT_NE(screen, nullptr);
        // Marking the screen as changed is what makes the close button ask. In the tests that
        // leave the screen untouched, the same click closes the container without a question.
        screen->SetZXChanged(true);
        host.messages().queueAnswer(ui::MessageAnswer::Cancel); // 保存しますか？
        container.spbClose->click();
        // Pending events are handled before the checks, so that a close which was merely posted
        // would have taken effect by now and could not be missed.
        ui::Application::processMessages();
        EXPECT_TRUE(container.isVisible());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_TRUE(screen->ZXChanged());
        EXPECT_EQ(host.messages().messages().size(), 1u);
        // The refused close left the change mark set, so the second click asks again and needs an
        // answer of its own. That makes two messages in total, with no answer left over.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        container.spbClose->click();
    });
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 1, 1), ui::mrCancel);
    EXPECT_EQ(host.messages().messages().size(), 2u);
    EXPECT_EQ(seen.saves, savesBefore);
    EXPECT_EQ(host.messages().pendingAnswers(), 0u);
}

TEST_F(ProgramStartTest, ACallersValueReachesTheFormAndItsOutputsComeBack)
{
    TZXShowParam caller;
    // The caller's value wins over the registry's: the form sees 42 where a run without a caller
    // gives it 7.
    caller.ParamValue = 42;
    modal.queueAction([](ui::Form& form) { dynamic_cast<TfrmContenaForm&>(form).spbClose->click(); });
    EXPECT_EQ(app.RunUnyoProgram(&caller, 2, 1, 1), ui::mrCancel);
    EXPECT_EQ(probe().paramValue, 42);
}

TEST_F(ProgramStartTest, AnEventRecordsProgramOpensForThatRecordAfterTheAccessCheck)
{
    // The record names group, project and task but no program, so the program has to be found
    // through the task. It must lead to 100, the one registered for task 1.
    TZXOpenKey record;
    record.ZXUnyoGroupID()->SetNumber(2);
    record.ZXUnyoProjectID()->SetNumber(1);
    record.ZXUnyoGyomuID()->SetNumber(1);
    record.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000000042"));
    record.ZXEventDate()->SetDate(rtl::fromQDate(QDate(2025, 6, 1)));
    record.ZXEventID()->SetNumber(7);
    modal.queueAction([](ui::Form& form) { dynamic_cast<TfrmContenaForm&>(form).spbClose->click(); });
    EXPECT_EQ(app.RunEventRecProgram(record), ui::mrCancel);
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(probe().keyRecipient, QStringLiteral("0000000042"));
    EXPECT_EQ(probe().showMode, smExisting);
    // The registry's values, not the record's, name the program.
    EXPECT_EQ(probe().keyProgram, 100);

    // The same record is tried again without the access right. No action is queued for this run,
    // and the count of shown forms stays at the 1 left by the first.
    signIn(arAccessDenied);
    EXPECT_EQ(app.RunEventRecProgram(record), ui::mrCancel);
    EXPECT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("下記業務への「アクセス」は許可されていません\r\n\r\n南->本体->ケア記録"));
}

TEST_F(ProgramStartTest, WithoutACallerTheProgramOpensForTheApplicationsRecordWithTheItemsSubjectAndSpan)
{
    host.run(QStringLiteral("update GROUPWARE.UTプログラム set 主体ID = 1, 時間範囲ID = 2 where プログラムID = 100"));
    // The registry was already read in SetUp, so the updated row has no effect until it is loaded
    // again.
    ASSERT_TRUE(app.UnyoTypeCtrl()->LoadFromDB());
    // What a screen without a calling form sets before it starts a program.
    app.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000000042"));
    app.ZXOpenKey()->ZXEventDate()->SetDate(rtl::fromQDate(QDate(2025, 6, 1)));
    app.ZXOpenKey()->ZXEventID()->SetNumber(9);
    const auto close = [](ui::Form& form) { dynamic_cast<TfrmContenaForm&>(form).spbClose->click(); };

    modal.queueAction(close);
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 1, 1), ui::mrCancel);
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(probe().keyRecipient, QStringLiteral("0000000042"));
    EXPECT_EQ(probe().keyEventDate, rtl::fromQDate(QDate(2025, 6, 1)));
    EXPECT_EQ(probe().keyEventID, 9);
    EXPECT_EQ(probe().keySubject, 1);
    EXPECT_EQ(probe().keyTimeSpan, 2);
    // Nothing has set a history number on this path, and the key then carries -1 rather than 0.
    EXPECT_EQ(probe().keyRireki, -1);

    // A menu item's history number reaches the program too.
    TZXUserMenuItem item;
    item.UnyoGroupID()->SetNumber(2);
    item.UnyoProjectID()->SetNumber(1);
    item.UnyoGyomuID()->SetNumber(1);
    // The item holds only the three ids. This call looks up the registry program behind them and
    // copies over its subject 1 and time span 2, as the next lines check.
    ASSERT_TRUE(app.FillProgramOf(item));
    EXPECT_EQ(item.V_SubjectID()->Number(), 1);
    EXPECT_EQ(item.V_TimeSpanID()->Number(), 2);
    item.V_RirekiNO()->SetNumber(3);
    modal.queueAction(close);
    EXPECT_EQ(app.RunMenuItem(nullptr, &item), ui::mrCancel);
    EXPECT_EQ(probe().keyRireki, 3);
    EXPECT_EQ(probe().keyRecipient, QStringLiteral("0000000042"));

    // A caller's record is the one the program opens for, not the application's.
    TZXShowParam caller;
    // Only the recipient is set here, and the two records are not mixed: the event id arrives as
    // -1 although the application's record holds 9. The subject is still 1, because it comes from
    // the registry and not from either record.
    caller.OpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000000007"));
    modal.queueAction(close);
    EXPECT_EQ(app.RunUnyoProgram(&caller, 2, 1, 1), ui::mrCancel);
    EXPECT_EQ(probe().keyRecipient, QStringLiteral("0000000007"));
    EXPECT_EQ(probe().keyEventID, -1);
    EXPECT_EQ(probe().keySubject, 1);
}

TEST_F(ProgramStartTest, AModuleThatDoesNotLoadStillShowsAnEmptyContainer)
{
    // Program 101 points to a folder and file that are not there. The container is still shown
    // with the caption from the registry, so the action has to close it like any other.
    modal.queueAction([](ui::Form& form) {
        auto& container = dynamic_cast<TfrmContenaForm&>(form);
        EXPECT_TRUE(container.scrContena->findChildren<TfrmZXBase*>().isEmpty());
        EXPECT_EQ(container.caption(), QStringLiteral("日誌"));
        container.spbClose->click();
    });
    EXPECT_EQ(app.RunUnyoProgram(nullptr, 2, 2, 1), ui::mrCancel);
    EXPECT_EQ(modal.shownForms().size(), 1u);
}

TEST_F(ProgramStartTest, TheMissingRightsShowBelowTheScreen)
{
    // Rights are separate flags and only the change flag is set, so the text names adding and
    // deleting as the missing ones.
    signIn(arChange);
    modal.queueAction([](ui::Form& form) {
        auto& container = dynamic_cast<TfrmContenaForm&>(form);
        EXPECT_TRUE(container.pnlAccessInfo->isVisible());
        EXPECT_EQ(container.pnlAccessInfo->text(), QStringLiteral("本画面での「追加」「削除」は許可されていません"));
        container.spbClose->click();
    });
    app.RunUnyoProgram(nullptr, 2, 1, 1);
    EXPECT_EQ(modal.shownForms().size(), 1u);
}

// One row of the table below: the name becomes part of the test's name and so must be unique and
// made of letters, digits or underscores, and the text is the expected message in UTF-8, empty
// when nothing is to be said.
struct AccessInfoCase {
    const char* name;
    quint8 rights;
    const char* text;
};

// The rows with two flags fix the order of precedence: full control beats denied, denied beats
// reference, and reference beats a granted add. Only without those three does the text list what
// is missing among add, change and delete, so arAdd alone names change and delete, and all three
// together give no text.
const AccessInfoCase kAccessInfoCases[] = {
    {"FullControlSaysNothing", arFullControl | arAccessDenied, ""},
    {"Denied", arAccessDenied | arReference, "本画面でのアクセスは許可されていません"},
    {"ReferenceOnly", arReference | arAdd, "本画面では参照のみで「新規追加」「変更」「削除」は許可されていません"},
    {"NoAddNoDelete", arChange, "本画面での「追加」「削除」は許可されていません"},
    {"OnlyAdd", arAdd, "本画面での「変更」「削除」は許可されていません"},
    {"AllThreeGranted", arAdd | arChange | arDelete, ""},
};

// AccessInfoText is static and needs only the rights value, so these cases run without the
// database, application and module of the other fixture.
class AccessInfoTextTest : public ::testing::TestWithParam<AccessInfoCase> {};

TEST_P(AccessInfoTextTest, NamesTheRefusedRights)
{
    EXPECT_EQ(TfrmContenaForm::AccessInfoText(GetParam().rights), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Rights, AccessInfoTextTest, ::testing::ValuesIn(kAccessInfoCases),
                         [](const ::testing::TestParamInfo<AccessInfoCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramStartTest, TheContainerRemembersItsBoundsPerProgramForm)
{
    QRect closedAt;
    modal.queueAction([&](ui::Form& form) {
        auto& container = dynamic_cast<TfrmContenaForm&>(form);
        container.resize(500, 300);
        // The bounds are taken before the click, while the container is still open, as they are
        // what the close has to store.
        closedAt = container.geometry();
        container.spbClose->click();
    });
    app.RunUnyoProgram(nullptr, 2, 1, 1);
    // The section is named after the embedded form, so each program form has its own entry. The
    // default "none" makes a missing entry fail with a readable value.
    const QString stored = ZXR().ZXIniRead(QStringLiteral("ContenaForm.frmStartProbe"), QStringLiteral("FormRect"),
                                           QStringLiteral("none"));
    // The stored rectangle is left, top, right, bottom, with the right edge as left plus width. A
    // container 500 wide at left 100 gives 600, whereas QRect::right() would give 599.
    EXPECT_EQ(stored, QStringLiteral("%1,%2,%3,%4")
                          .arg(closedAt.left())
                          .arg(closedAt.top())
                          .arg(closedAt.left() + closedAt.width())
                          .arg(closedAt.top() + closedAt.height()));

    // The second run creates a new container, so the size it opens with can only come from the
    // stored entry.
    QSize reopened;
    modal.queueAction([&](ui::Form& form) {
        auto& container = dynamic_cast<TfrmContenaForm&>(form);
        reopened = container.size();
        container.spbClose->click();
    });
    app.RunUnyoProgram(nullptr, 2, 1, 1);
    EXPECT_EQ(reopened, QSize(500, 300));
}

TEST_F(ProgramStartTest, AWholeModuleReadsTheHandOffRecordWrittenForIt)
{
    host.context().inSyokuinCD = 12;
    host.context().stSyokuinName = QStringLiteral("田中 健");
    TZXHandOffSource source;
    source.ServerText = QStringLiteral("db.office.local");
    source.ModuleFolder = QStringLiteral("probe");
    StartProbeData& seen = probe();
    // The flag may still be set from an earlier run in the same process, so it is cleared to prove
    // that this run read the record.
    seen.handOffRead = false;
    ASSERT_TRUE(app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so"), QStringLiteral("記録の起動"), 0,
                               QStringLiteral("StartProbeRun"), source));
    EXPECT_TRUE(seen.handOffRead);
    // The module reads the record by position, so its length and order are a contract between both
    // sides. Here the server text lands at 3, the staff code 12 as text at 5, the staff name at 6
    // and the module folder at 9.
    ASSERT_EQ(seen.handOffRecord.size(), 16);
    EXPECT_EQ(seen.handOffRecord.at(0), QStringLiteral("Main"));
    EXPECT_EQ(seen.handOffRecord.at(3), QStringLiteral("db.office.local"));
    EXPECT_EQ(seen.handOffRecord.at(5), QStringLiteral("12"));
    EXPECT_EQ(seen.handOffRecord.at(6), QStringLiteral("田中 健"));
    EXPECT_EQ(seen.handOffRecord.at(9), QStringLiteral("probe"));
    EXPECT_EQ(seen.titleDuringRun, QStringLiteral("記録の起動"));
    // The context no longer names the file, and no hand-off file is left behind.
    EXPECT_TRUE(host.context().stHandOffKey.isEmpty());
    // The module noted the file's name while it ran, which allows this check after the context has
    // already forgotten it.
    EXPECT_FALSE(QFileInfo::exists(seen.handOffFile));
    EXPECT_EQ(host.context().stModulePath, QStringLiteral("menu.so"));
}

TEST_F(ProgramStartTest, AnOrganisationAModuleChoseIsNotHandedToTheNextModuleOfTheMenu)
{
    // A host whose key names no organisation: a menu item's module lists every
    // organisation's recipients. The first module's screen chooses one of its own.
    host.context().inKikanCD = 0;
    host.context().inSocialResourceCD = 0;
    host.context().stKikanName.clear();
    host.context().inKikanExtra = 0;
    StartProbeData& seen = probe();
    seen.organisationChosen = 13;
    ASSERT_TRUE(app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so"), QStringLiteral("計画書"), 0,
                               QStringLiteral("StartProbeRun"), TZXHandOffSource{}));
    // The run that chooses 13 still reports 0 here, so the value is the one the module was started
    // with and not its later choice.
    EXPECT_EQ(seen.organisationDuringRun, 0);
    EXPECT_EQ(host.context().inKikanCD, 0);
    EXPECT_EQ(host.context().inSocialResourceCD, 0);
    EXPECT_TRUE(host.context().stKikanName.isEmpty());
    EXPECT_EQ(host.context().inKikanExtra, 0);

    // The choice stays in the probe between runs, so it is taken back here. The second run then
    // shows purely what the host hands over.
    seen.organisationChosen = 0;
    ASSERT_TRUE(app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so"), QStringLiteral("療養費請求"), 0,
                               QStringLiteral("StartProbeRun"), TZXHandOffSource{}));
    EXPECT_EQ(seen.organisationDuringRun, 0) << "the next module starts with no organisation, as the host has none";
}

TEST_F(ProgramStartTest, AModuleWithoutTheEntryPointIsNotRun)
{
    TZXHandOffSource source;
    // Two failures are told apart here: this file loads but lacks the named function, while the
    // next one does not exist. Both give false and no message, which leaves it to the caller to
    // tell the user.
    EXPECT_FALSE(app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so"), QStringLiteral("x"), 0,
                                QStringLiteral("NoSuchEntry"), source));
    EXPECT_FALSE(app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXNothing.so"), QStringLiteral("x"), 0,
                                QStringLiteral("StartProbeRun"), source));
    EXPECT_TRUE(host.messages().messages().empty());
}

// --- what a started program finds in the host context, on both engines ------------------

class StartedProgramContextTest : public ProgramStartFixture, public ::testing::WithParamInterface<db::EngineKind> {
protected:
    // The engine must be known when the base class is built, since the host is created there.
    // GetParam is static and its value is set before the fixture is constructed, so it can be used
    // this early.
    StartedProgramContextTest()
        : ProgramStartFixture(GetParam())
    {
    }

    // SetUp calls this after the schemas are loaded and before the registry and groups are read.
    void AddRows() override
    {
        // The master keeps the id padded with asterisks. The recipient test sets the bare "42" and
        // expects the padded form in the context, because only that form matches this row.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('42*************', '山田', '花子')"));
        host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO, SYSTEMNAME_TEXT, SCHEMANAME) "
                                "values (20, 30, '訪問介護', 'HOUMON')"));
        host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO, SYSTEMNAME_TEXT, SCHEMANAME) "
                                "values (40, 1, '施設', 'SISETU')"));
    }

    // Starts the probe module through its entry point with only the system code varying; the empty
    // source adds nothing of its own to the hand-off.
    bool run(int ASystemCD)
    {
        return app.RunProgram(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so"), QStringLiteral("記録"), ASystemCD,
                              QStringLiteral("StartProbeRun"), TZXHandOffSource{});
    }
};

TEST_P(StartedProgramContextTest, AWholeModuleFindsItsRecipientByTheIdTheContextHandsOver)
{
    app.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("42"));
    ASSERT_TRUE(run(40));
    EXPECT_EQ(probe().contextRecipient, QStringLiteral("42*************"));
    EXPECT_EQ(probe().recipientFromMaster, QStringLiteral("山田"));
    EXPECT_TRUE(host.messages().messages().empty());
}

// A program started after another (here: after an old-style item's system) works in the
// system of its own code; a code without a row keeps the system as it was.
TEST_P(StartedProgramContextTest, AWholeModuleWorksInTheSystemOfItsCode)
{
    QString schema;
    // The context holds a pointer to this local string, and each run writes the schema name of its
    // system through it.
    host.context().pSchemaNameRef = &schema;
    host.context().stSystemName = QStringLiteral("前の業務");
    const struct {
        int code;
        const char* name;
        const char* schema;
    } cases[] = {
        {40, "施設", "SISETU"},
        {23, "訪問介護システム", "HOUMON"},
        {800, "その他", "OPTIONS"},
        {26, "訪問介護システム", "HOUMON"},
        {55, "訪問介護システム", "HOUMON"}, // no row: unchanged
    };
    // The cases share one context, so their order matters. 23 and 26 both end in the system of the
    // row for 20, with システム added to its name, and 800 gets its name and schema without a row from
    // AddRows. 55 must stay last after 26, since it expects whatever the run before it left
    // behind.
    for (const auto& expected : cases) {
        ASSERT_TRUE(run(expected.code)) << expected.code;
        EXPECT_EQ(probe().systemDuringRun, QString::fromUtf8(expected.name)) << expected.code;
        EXPECT_EQ(host.context().stSystemName, QString::fromUtf8(expected.name)) << expected.code;
        EXPECT_EQ(schema, QString::fromUtf8(expected.schema)) << expected.code;
    }
    host.context().pSchemaNameRef = nullptr;
    EXPECT_TRUE(host.messages().messages().empty());
}

// The lookup itself needs no system-table flag; the old-style items' lookup does.
TEST_P(StartedProgramContextTest, TheSystemNameIsLookedUpWithoutTheSystemTableFlag)
{
    QString name = QStringLiteral("-");
    QString schema = QStringLiteral("-");
    ASSERT_TRUE(app.GetSystemName(40, name, schema));
    EXPECT_EQ(name + QLatin1Char('/') + schema, QStringLiteral("施設/SISETU"));
    name = schema = QStringLiteral("-");
    // Code 41 has no row. The outputs must keep the "-" they were given, so a caller can pass its
    // current values and go on using them after a false result.
    EXPECT_FALSE(app.GetSystemName(41, name, schema));
    EXPECT_EQ(name + QLatin1Char('/') + schema, QStringLiteral("-/-"));
    // Code 40 does have a row, so the false result comes from the missing flag. Note that this
    // call takes the schema before the name, the reverse of GetSystemName.
    EXPECT_FALSE(app.GetSystemInfo(40, schema, name));
    EXPECT_EQ(name + QLatin1Char('/') + schema, QStringLiteral("-/-"));
}

// Runs each of the tests above once per engine; on an engine that is not available here, SetUp
// skips them.
INSTANTIATE_TEST_SUITE_P(Engines, StartedProgramContextTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
