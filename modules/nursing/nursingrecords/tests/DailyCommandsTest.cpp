// The daily list's run menu and buttons driven offscreen: the import of a day without
// candidates, the batch printing of the ticked records to PDF with the form the call
// option and the environment choose, the workbook preview of a format without a
// workbook, and the care-record hand-over's refusal and item list.

#include "modules/nursing/nursingrecords/nursingrecordsD05.h"
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/nursingrecords/nursingrecordsR02.h"
#include "modules/nursing/nursingrecords/nursingrecordsReports.h"
#include "modules/nursing/nursingrecords/tests/CareKirokuProgramFixture.h"

#include "modules/nursing/records/ZLKangoKiroku2Import.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/ZLKiroku2CareHandOver.h"
#include "modules/nursing/records/tests/RecordFormsFixture.h"

#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"
#include "framework/host/ZXContenaForm.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/report/Output.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace recordstest;
using nursingtest::kRecipient;

// Runs the daily list against the database of each test engine, with a module runtime, a view set
// to one day and scripted answers for messages and modal forms. Tests store records with add(),
// then drive the screen inside withScreen().
class DailyCommandsTest : public zxtest::OnEngines<RecordFormsHost> {
protected:
    void SetUp() override
    {
        RecordFormsHost::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be tested here
        // before the host is used.
        if (IsSkipped())
            return;
        std::vector<TZXFormEntry> forms;
        forms.push_back(ZXForm<TfrmHomonKirokuMain, TZLKangoKiroku2View>());
        runtime = std::make_unique<TZXModuleRuntime>(std::move(forms));
        zxtest::SetModuleRuntime(runtime.get());
        // The runtime and the screen share the host's context, so whatever a test changes there,
        // such as the menu object, is seen by the code under test.
        runtime->SetFuncParam(&host.context());
        view.OpenKeyAssign(nullptr);
        keyOf(*view.ZXOpenKey(), QString(), 0);
        // Without a recipient in the key the list covers the whole day, which the tests with two
        // recipients depend on.
        view.ZXOpenKey()->ZXRiyosyaID()->Clear();
        view.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        // The reference day is the one add() stores its records on; a different day here would
        // leave the list without them.
        view.CKijyunDate->SetDate(ymd(2024, 5, 10));
        view.CDispCalender->SetText(QStringLiteral("1"));
        view.COrder->SetText(QStringLiteral("2"));
    }

    void TearDown() override
    {
        // The global pointer is withdrawn before the runtime is destroyed, so it never points at a
        // dead object.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        RecordFormsHost::TearDown();
    }

    void add(int AEventID, const QString& ARecipient, const char* ASyosiki = "1")
    {
        // Events are told apart by AEventID, as each record falls on 10 May 2024. ASyosiki is the
        // format kind, which decides whether the record has a workbook.
        auto r = record(AEventID, ymd(2024, 5, 10), QStringLiteral("2"), ARecipient);
        r->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        r->SyosikiKbn->SetText(QString::fromUtf8(ASyosiki));
        ASSERT_TRUE(save(*r));
    }

    void withScreen(const std::function<void(TfrmHomonKirokuMain&)>& AAction, int ACallOption = 0)
    {
        TZXShowParam param;
        param.ParamValue = ACallOption;
        TfrmHomonKirokuMain form;
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        // Queued before showModal(), because that call blocks until the action has set a modal
        // result. AAction runs while the form is up, and a dialog it opens needs its own action
        // queued before the command that opens it. An ASSERT inside AAction leaves only the
        // lambda, so the form is still closed afterwards.
        modal.queueAction([&](ui::Form&) {
            AAction(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The progress dialog is left to run as a person would leave it.
    void watchTheDialog()
    {
        // Pumps events until the dialog sets its own result. The 20 second deadline keeps a dialog
        // that never finishes from hanging the test run.
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(20000);
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
    }

    // Reports run by the module's printer: the form class made, given the record and
    // written to a PDF of its own; the workbook form is only named.
    void installReportRunner()
    {
        runtime->Printer().OnRun = [this](TZXPrinter&, int, const QMetaObject* AClass, TZXData* ATarget) {
            // Noted before the class is tested, so workbook runs are counted too although no file
            // is written for them.
            printedClasses << QString::fromLatin1(AClass->className());
            if (AClass != &TfrmRepKangoKiroku2::staticMetaObject)
                return;
            TfrmRepKangoKiroku2 form;
            form.FZXTarget = ATarget;
            // Files are numbered by the count of runs so far: the first run writes 1.pdf, the
            // second 2.pdf. A test that clears printedClasses starts again at 1 and overwrites
            // them.
            const QString pdf = out.filePath(QStringLiteral("%1.pdf").arg(printedClasses.size()));
            if (report::writePdf(form.RunReport(), pdf))
                pdfs << pdf;
        };
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    TZLKangoKiroku2View view;
    // Declared before modalScope, which holds a reference to it: members are destroyed in reverse
    // order, so the scope ends while the service still exists.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QTemporaryDir out;
    QStringList printedClasses;
    QStringList pdfs;
};

TEST_P(DailyCommandsTest, ADayWithoutPlannedVisitsImportsNothing)
{
    add(1, kRecipient);
    const int before = count(QStringLiteral("KANGO.HK訪問看護記録書2"));
    withScreen([&](TfrmHomonKirokuMain& form) {
        ASSERT_NE(form.runSelCtrl->FindCommand(QStringLiteral("1")), nullptr);
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("1"));
        // At least the question and the closing notice are needed, since the checks below read the
        // first and the last message.
        ASSERT_GE(host.messages().messages().size(), 2u);
        EXPECT_EQ(host.messages().messages()[0].text,
                  QStringLiteral("以下のデータ処理を実行しますか？\r\n\r\n月間ｽｹｼﾞｭｰﾙから対象者を取込む（日単位）"));
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象者がいません"));
        ASSERT_NE(form.LastImport(), nullptr);
        // The import object exists even when it found nobody, so an empty run can be told from one
        // that never started.
        EXPECT_EQ(form.LastImport()->Count(), 0);
    });
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), before);
}

TEST_P(DailyCommandsTest, TheDaysImportStoresOneRecordPerPlannedVisitOfTheDayTiedToItsRow)
{
    planVisit(kRecipient, 5, 10, 1000, 0);
    planVisit(kRecipient2, 5, 10, 1100, 0);
    // A visit of the same recipient on the 11th. Were it imported as well, that recipient's count
    // would be 2 and the maximum would show 20240511.
    planVisit(kRecipient, 5, 11, 1000, 0);  // another day
    // Each recipient's stored records as "day status planned-start branch organisation".
    const auto rows = [&] {
        // One aggregate row per recipient: the count proves there is a single record, and max()
        // then simply returns that record's values.
        QStringList out;
        for (const QString& recipient : {kRecipient, kRecipient2})
            out << host.scalar(QStringLiteral(
                       "select count(*) || ' ' || max(to_char(c.訪問日, 'yyyymmdd') || ' ' || c.実施状況 || ' ' || "
                       "c.月間_開始時間 || ' ' || c.月間_開始時間枝番 || ' ' || c.サービス機関ID) from "
                       "KANGO.HK訪問看護記録書2 c, GROUPWARE.REイベント記録 a where a.運用グループID = c.運用グループID and "
                       "a.イベント日 = c.イベント日 and a.イベントID = c.イベントID and a.利用者ID = '%1'").arg(recipient));
        return out.join(QLatin1Char('|'));
    };
    withScreen([&](TfrmHomonKirokuMain& form) {
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // Has to be queued before the command, which does not return until its progress dialog has
        // closed.
        watchTheDialog();
        form.runSelCtrl->ZXRunByCode(QStringLiteral("1"));
        ASSERT_NE(form.LastImport(), nullptr);
        EXPECT_EQ(form.FailedCandidates(), 0);
        EXPECT_EQ(host.messages().messages().size(), 1u) << "only the question";
    });
    // Reads as one record, day 20240510, status 1, planned start 1000 or 1100, branch 0 and the
    // organisation, with the two recipients joined by a bar.
    const QString expected = QStringLiteral("1 20240510 1 1000 0 %1|1 20240510 1 1100 0 %1").arg(kKikan130);
    EXPECT_EQ(rows(), expected);
    // A second run finds both recorded.
    withScreen([&](TfrmHomonKirokuMain& form) {
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("1"));
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象者がいません"));
    });
    // The rows are compared again so that a second import which changed or doubled a record would
    // show.
    EXPECT_EQ(rows(), expected);
}

TEST_P(DailyCommandsTest, AnAnsweredNoRunsNothing)
{
    withScreen([&](TfrmHomonKirokuMain& form) {
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("2"));
        EXPECT_EQ(host.messages().messages().size(), 1u);
        // Each withScreen() makes a new form, so a null import here means that this run started
        // none.
        EXPECT_EQ(form.LastImport(), nullptr);
    });
}

TEST_P(DailyCommandsTest, BatchPrintingPrintsEveryTickedRecordWithTheFormTheOptionChooses)
{
    // An environment has to be stored: without one, option 0 would choose the workbook form as
    // well and the two passes could not be told apart.
    ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}}));
    add(1, kRecipient);
    add(2, kRecipient2);
    installReportRunner();
    // Option 0 with the stored environment expects the printed form, option 1 the workbook form.
    // The option enters as the screen's show parameter.
    for (const auto& [option, form] : {std::pair{0, "TfrmRepKangoKiroku2"}, std::pair{1, "TfrmKiroku2DammyRep"}}) {
        SCOPED_TRACE(option);
        printedClasses.clear();
        pdfs.clear();
        withScreen(
            [&](TfrmHomonKirokuMain& screen) {
                screen.sdgRiyosyaList->CheckAll(0);
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                watchTheDialog();
                screen.runSelCtrl->ZXRunByCode(QStringLiteral("4"));
            },
            option);
        // The class appears twice because two records are ticked and each is a run of its own.
        EXPECT_EQ(printedClasses, QStringList({QString::fromLatin1(form), QString::fromLatin1(form)}));
        // The option has to reach the printer as its report variant, since the workbook form reads
        // it there to choose a template.
        EXPECT_EQ(runtime->Printer().RepKbn, option);
    }
    // The printed forms, read back: one per ticked record, each of its own recipient.
    printedClasses.clear();
    // Cleared so that the count below covers this pass alone. withScreen() gets no option here, so
    // its default of 0 selects the printed form.
    pdfs.clear();
    withScreen([&](TfrmHomonKirokuMain& screen) {
        // A fixed size keeps the saved picture of the ticked list the same from run to run.
        screen.resize(1180, 760);
        screen.sdgRiyosyaList->CheckAll(0);
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/nrec67b")));
        EXPECT_TRUE(screen.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/nrec67b/daily-list-ticked.png"))));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        screen.runSelCtrl->ZXRunByCode(QStringLiteral("4"));
    });
    // Two files, not merely two runs: a path is added only when writing the PDF succeeded.
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString& pdf : pdfs)
        EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_P(DailyCommandsTest, ThePreviewOfAFormatWithoutWorkbookDoesNothing)
{
    add(1, kRecipient, "3");
    add(2, kRecipient2, "1");
    withScreen([&](TfrmHomonKirokuMain& form) {
        // Format 1 reaches the workbook: without a program folder the template is
        // missing and the spreadsheet base says so. Format 3 never gets there.
        for (const auto& [recipient, messages] : {std::pair{QStringLiteral("山田 花子"), 0u}, std::pair{QStringLiteral("青木 太郎"), 1u}}) {
            TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
            // Starts at row 1, as row 0 holds the headings. The recipient is looked up by the name
            // in column 2, so the test does not depend on the list's order.
            for (int r = 1; r < grid.RowCount(); ++r)
                if (grid.Cells(2, r) == recipient)
                    form.sdgRiyosyaList->SetZXSelClass(0, form.sdgRiyosyaList->GetRowObject(r));
            // Emptied for each record, so the count belongs to this click alone: none for format
            // 3, one for format 1.
            host.messages().clear();
            form.spbExcelPreview->click();
            EXPECT_EQ(host.messages().messages().size(), messages) << recipient.toStdString();
        }
    });
}

TEST_P(DailyCommandsTest, TheHandOverRefusesWithoutARowAndListsTheItemsInTextOrder)
{
    withScreen([&](TfrmHomonKirokuMain& form) {
        host.messages().clear();
        form.btnCareKiroku->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("訪問データを選択してください"));
    });
    TZBRiyosyaDataSakusei jyotai;
    TZBRiyosyaDataSakusei jissi;
    // Inside this test the name hides the fixture's add(), which stores whole records; this one
    // only puts an item ID into a list in memory.
    const auto add = [](TZXList& AList, int AItem) {
        zx::zx_cast<TZBRiyosyaDataSakuseiCK>(AList.ZXAdd())->CareKirokuKomokuID->SetNumber(AItem);
    };
    for (int item : {30, 4, 100})
        add(*jyotai.KanjyaJyotaiList, item);
    for (int item : {4, 7, 30})
        add(*jissi.JissiKangoNaiyoList, item);
    add(*jissi.KanjyaJyotaiList, 999);  // the other list of an entry is not read
    // The lists 30, 4, 100 and 4, 7, 30 merge into four IDs, with 4 and 30 named once. They are
    // sorted as text, so 100 comes before 30 and 30 before 4; by number it would be 4, 7, 30, 100.
    EXPECT_EQ(kiroku2handover::CareKirokuItemIDs(&jyotai, &jissi), QStringLiteral("100,30,4,7"));
    // A missing entry adds nothing and is no error; with both missing the result is an empty
    // string.
    EXPECT_EQ(kiroku2handover::CareKirokuItemIDs(nullptr, &jissi), QStringLiteral("30,4,7"));
    EXPECT_EQ(kiroku2handover::CareKirokuItemIDs(nullptr, nullptr), QString());
}

TEST_P(DailyCommandsTest, TheHandOverStartsTheCareRecordProgramAndTheListedRecordTakesWhatItRecorded)
{
    // Each care item needs its general item row as well; adding 600 gives item 21 the general item
    // 621 and item 23 the general item 623.
    for (int item : {21, 23}) {
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (%1, 1)").arg(600 + item));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (1, 2, %1, %2)")
                     .arg(item)
                     .arg(600 + item));
    }
    // Item 21 is placed in both sections on purpose: it must be recorded once and yet appear in
    // both lists.
    ASSERT_TRUE(storeEnvironment({{rdkPatientState, "1", {{21, 1, "体温"}}}, {rdkNursingContent, "1", {{23, 2, "清拭"}, {21, 3, "体温"}}}}));
    add(1, kRecipient);
    nursingrecordstest::CareKirokuProgram program(host);
    // Install() uses ASSERT macros, which leave only Install() itself; this wrapper also stops the
    // test when the program's rows or menu could not be set up.
    ASSERT_NO_FATAL_FAILURE(program.Install());
    withScreen([&](TfrmHomonKirokuMain& form) {
        auto* listed = zx::zx_cast<TZLKangoKiroku2>(form.sdgRiyosyaList->GetRowObject(1));
        ASSERT_NE(listed, nullptr);
        // The hand-over works on the selected row and refuses without one, so the row is selected
        // before the button is clicked.
        form.sdgRiyosyaList->SetZXSelClass(0, listed);
        // Closes the container form the hand-over opens. The probe program writes its records when
        // it is shown, so closing is all that is left to do. The cast to a reference throws if
        // some other form comes up.
        modal.queueAction([](ui::Form& AForm) { dynamic_cast<TfrmContenaForm&>(AForm).spbClose->click(); });
        host.messages().clear();
        form.btnCareKiroku->click();
        EXPECT_TRUE(host.messages().messages().empty());
        // Renders a list as "item=text" in its own order, so one comparison checks the items,
        // their values and their sequence.
        const auto values = [](const TZXList& AList) {
            QStringList texts;
            for (int i = 0; i < AList.Count(); ++i)
                if (const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(AList.Items(i)))
                    texts << value->CareKirokuKomokuID->Text() + QLatin1Char('=') + value->ValueText()->Text();
            return texts;
        };
        EXPECT_EQ(values(*listed->KanjyaJyotaiList), QStringList{QStringLiteral("21=記録21")});
        // The order follows the environment's list, 23 before 21, not the item number. The single
        // stored record of item 21 serves this list and the one above.
        EXPECT_EQ(values(*listed->JissiKangoNaiyoList), (QStringList{QStringLiteral("23=記録23"), QStringLiteral("21=記録21")}));
    });
    // Each item once, at the visit's date and actual start.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(to_char(ケア記録項目ID) || '@' || to_char(記録時間), ',') within "
                                         "group (order by ケア記録項目ID) from GROUPWARE.RCケア記録")),
              QStringLiteral("21@1005,23@1005"));
}

TEST(Kiroku2EntryCallOption, TheRecordTasksRegistryProgramGivesTheOptionElseTheShownOne)
{
    testhost::TestHost host;
    TTessivaneAppEx menu;
    // A context of its own, passed as an argument, so the lookup is tested on a small registry
    // built in memory rather than on stored rows.
    THostFuncParam context;
    context.clMenu = &menu;
    auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
    project->UnyoProjectID()->SetNumber(2);
    auto* type = static_cast<TZXUnyoType*>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    // The type must be 70, the one the lookup searches for programs. The finished chain is group
    // 1, project 2, a task, and program 5 of type 70.
    type->UnyoTypeID()->SetNumber(70);
    auto* program = static_cast<TZXProgram*>(type->ProgramList()->ZXAdd());
    program->ProgramID()->SetNumber(5);
    TZXOpenKey key;
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);

    EXPECT_EQ(fKiroku2EntryCallOption(&context, key, 3), 3) << "no task of the unit key";
    auto* other = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
    // This task comes first and names a registered program, so the loop has to pass over it by its
    // unit key rather than take the first task with a program.
    other->UnyoGyomuUID()->SetText(QStringLiteral("UID_IDOIRYO"));
    other->ProgramID()->SetNumber(5);
    auto* task = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuUID()->SetText(QStringLiteral("UID_KANGOKIROKU2"));
    // Program 6 is not in the registry, so the shown option 3 comes back although the task itself
    // is found.
    task->ProgramID()->SetNumber(6);
    EXPECT_EQ(fKiroku2EntryCallOption(&context, key, 3), 3) << "a program the registry lacks";
    task->ProgramID()->SetNumber(5);
    EXPECT_EQ(fKiroku2EntryCallOption(&context, key, 3), 3) << "a program without a parameter number";
    program->ParamNO()->SetNumber(1);
    // With the whole chain complete the registry's 1 replaces the shown 3.
    EXPECT_EQ(fKiroku2EntryCallOption(&context, key, 3), 1);
    EXPECT_EQ(fKiroku2EntryCallOption(nullptr, key, 3), 3);
    // Project 9 does not exist in the group. The shown option is now 0, so neither the registry's
    // 1 nor the earlier 3 could pass for the right answer.
    key.ZXUnyoProjectID()->SetNumber(9);
    EXPECT_EQ(fKiroku2EntryCallOption(&context, key, 0), 0) << "another project";
}

// Runs each TEST_P above once per database engine; the entry option test is a plain TEST and runs
// once.
INSTANTIATE_TEST_SUITE_P(Engines, DailyCommandsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
