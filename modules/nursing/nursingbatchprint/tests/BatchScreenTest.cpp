// The batch-print screen driven as a person would: its three tabs with their rows, the
// messages for no tick and the confirmation answered No, an export of ticked physicians
// into the month's folder tree with the folder opened afterwards, the recipients' plans
// printed to PDF and read back, a run cancelled in the progress dialog keeping what was
// done, and the module file giving its screen to the host.

#include "modules/nursing/nursingbatchprint/BatchOutput.h"
#include "modules/nursing/nursingbatchprint/LabelFormat.h"
#include "modules/nursing/nursingbatchprint/TackSealPrintForm.h"
#include "modules/nursing/nursingbatchprint/ZXTackStartPosSet.h"
#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintRiyosyaListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"
#include "modules/nursing/nursingbatchprint/nursingbatchprintD01.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleFileChecks.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/PdfReader.h"
#include "platform/os/SharedLibrary.h"
#include "platform/os/SystemSettings.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QLabel>

namespace {

using namespace batchprinttest;

// Pictures from several tests land in this one folder. Their names carry neither test nor engine,
// so a new picture must take a name no other test uses.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nbp69"));

// Lists and texts as gtest shows them.
std::string show(const QStringList& AList)
{
    return AList.join(QLatin1Char('\n')).toStdString();
}

std::string show(const QString& AText)
{
    return AText.toStdString();
}

// Every TEST_P here runs once per database engine. The fixture joins three things: the host with
// its test rows, a module runtime that can open the label dialogs by class, and a scripted modal
// service that answers each modal window with the next queued action.
class BatchScreenTest : public zxtest::OnEngines<BatchPrintHost> {
protected:
    void SetUp() override
    {
        BatchPrintHost::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the rows below would be written for an engine that is not there.
        if (IsSkipped())
            return;
        // Institution 5 has no physician in the masters: its physician has no name.
        plan(1, 1, 202404, 5, false);
        // In the expected results the arguments show up as the recipient, the number ending the
        // file name, the month, the institution, and whether the row is a report. This row becomes
        // 0000000002_…_訪問看護計画書_1.xls under 医師10; the next one becomes 訪問看護報告書_3.xls under 医師20.
        plan(2, 1, 202404, 10, false);
        plan(2, 3, 202403, 20, true);
        letter(1, 1, QStringLiteral("1"), QStringLiteral("東市"));
        std::vector<TZXFormEntry> forms;
        forms.push_back(ZXForm<TfrmZXIkkatuMain, TZXBasic>());
        forms.push_back(ZXDialog<TfrmTackSealPrint, TZXBasic>());
        forms.push_back(ZXDialog<TfrmTackStartPosSet, TZXBasic>());
        runtime = std::make_unique<TZXModuleRuntime>(std::move(forms));
        // The runtime is registered globally by plain pointer, so it has to outlive its
        // registration; TearDown undoes the two steps in reverse.
        zxtest::SetModuleRuntime(runtime.get());
        // The shipped templates beside the module's file.
        host.context().stModulePath = QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/訪問看護/nursingbatchprint.so");
        runtime->SetFuncParam(&host.context());
        // Exports go into the temporary folder that files() lists and that opened is made relative
        // to. All three must use the same root or the expected paths no longer match.
        nursingbatchprint::pSetExcelOutDir(out.path());
        // The key belongs to target, which withScreen hands to the form. The month set here is the
        // 令和6年4月 seen in the headings and folder names.
        officeMonth(*target.ZXOpenKey());
    }

    void TearDown() override
    {
        // The global registration is cleared before the runtime is destroyed, so nothing can reach
        // a dead object through it while the base class tears down.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        BatchPrintHost::TearDown();
    }

    // Shows the batch screen modally and runs the action inside it. The action is queued first
    // because showModal returns only after the window has a result. A failed ASSERT in the action
    // leaves just the action, so the cancel result is still set and the window still closes.
    void withScreen(const std::function<void(TfrmZXIkkatuMain&)>& action)
    {
        TfrmZXIkkatuMain form;
        form.ZXTarget = &target;
        // Stands in for opening the folder on the desktop: the path is recorded relative to the
        // output root, and true reports success to the screen.
        form.OpenFolder = [this](const QString& AFolder) {
            opened << QDir(out.path()).relativeFilePath(AFolder);
            return true;
        };
        modal.queueAction([&](ui::Form&) {
            // The size is fixed before the action, so pictures and clicks aimed at cell rectangles
            // do not depend on a default window size.
            form.resize(900, 560);
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The progress dialog left to run to its end, or cancelled once the n-th object's
    // label is shown: the walk hands pending events over after every object, where the
    // watch looks at the dialog as a person would.
    void watchTheDialog(int cancelAt = -1)
    {
        // Must be called before the click that starts a run, since the click does not return until
        // the run is over. The count and the last text are reset so that a second run in the same
        // test counts from one again, even if its first label reads the same.
        seen = 0;
        last.clear();
        // Assigning a new timer destroys the one of an earlier call together with its connection,
        // so two watches never count the same label.
        watch = std::make_unique<QTimer>();
        QObject::connect(watch.get(), &QTimer::timeout, [this, cancelAt] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                for (QLabel* label : window->findChildren<QLabel*>()) {
                    // The timer fires many times while one label stands. Comparing with the last
                    // text counts a label once, when it changes, and not once per tick.
                    if (!label->text().endsWith(QStringLiteral("のデータ処理を行っています")) || label->text() == last)
                        continue;
                    last = label->text();
                    // The count is raised before the comparison, so it starts at 1. With cancelAt
                    // 1 the first label presses the cancel button; with the default of -1 no count
                    // ever matches and the run goes to its end.
                    if (++seen != cancelAt)
                        continue;
                    for (QPushButton* button : window->findChildren<QPushButton*>())
                        if (button->text() == QStringLiteral("ｷｬﾝｾﾙ"))
                            button->click();
                }
            }
        });
        // An interval of zero fires whenever the event queue is worked off, so the watch gets its
        // turn each time the run hands events over.
        watch->start(0);
        // Plays the part of the progress dialog's modal loop: it pumps events until the dialog has
        // a result. The 60 second limit turns a run that never ends into failed expectations
        // instead of a hanging test.
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(60000);
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
    }

    // Gives the chosen columns of a grid as text, cells split by a bar and rows by a line break. A
    // trailing space in a cell is kept, which is why the expected texts contain "1件 ".
    static QString cells(TZXMultiGrid& AGrid, std::initializer_list<int> ACols)
    {
        QStringList rows;
        TZXStringDataGrid& grid = AGrid.Grid();
        // Row 0 holds the headings, so data starts at row 1.
        for (int r = 1; r < grid.RowCount(); ++r) {
            QStringList row;
            for (int c : ACols)
                row << grid.Cells(c, r);
            // The cells are joined without a separator for this test, because with bars between
            // them an empty row would not look empty. A row holding just spaces still counts as
            // filled, as with the physician whose name is unknown.
            if (!row.join(QString()).isEmpty())
                rows << row.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }

    QStringList files() const
    {
        QStringList found;
        // The iterator promises no order, hence the sort below before any comparison. Paths are
        // relative to the output root, so the temporary folder's name does not show up in them.
        for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            found << QDir(out.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

    // The check column's number is asked from the grid; the tests that click a single check cell
    // find it with the same call.
    void tickAll(TZXMultiGrid& AGrid) { AGrid.CheckAll(AGrid.GetCheckCol(-2)); }

    // A label format of two columns of six on A4 (labels 86.4 x 42.3 mm from 18.6 mm
    // left and 21.5 mm top), and another of one label a sheet, listed second.
    void labelFormats()
    {
        // The label dialog's choices of earlier runs forgotten.
        const QString module = host.context().GetModuleName() + QLatin1Char('.');
        // These settings outlive a test, so a choice stored by one would appear as a default in
        // the next. Blank values bring back what the first opening expects: the first format,
        // シール単位 and the honorific 様.
        os::IniFile settings = os::systemSettings();
        settings.setValue(QStringLiteral("AtenaPrint"), module + QStringLiteral("frmTackSealPrint"), QString());
        for (const char* combo : {"cmbYousiki", "cboOutputType"})
            settings.setValue(QStringLiteral("ComponentSet"), module + QString::fromLatin1(combo), QString());
        // Code 5 is meant to come before code 3 in the choice list, so a list sorted by code would
        // fail the test that expects "A4 12面" as the first format.
        host.run(QStringLiteral("insert into BASIC.Mタックシール values (5, 'A4 12面', 6, 2, 86.4, 42.3, 18.6, 21.5, 1, 2, "
                                "0, '1', '9', 0, 0, 1)"));
        host.run(QStringLiteral("insert into BASIC.Mタックシール values (3, 'はがき', 1, 1, 90, 130, 10, 10, 0, 0, "
                                "0, '1', '256', 100, 148, 2)"));
    }

    // The label dialog's preview printed into the PDF file instead of shown.
    static void previewInto(TfrmTackSealPrint& ADialog, const QString& APdf)
    {
        // The path is captured by value because the dialog calls this later, after previewInto has
        // returned. The printer lives for one call, and its end closes the PDF, so the file can be
        // read once the preview click is back.
        ADialog.ShowPreview = [APdf](const std::function<void(QPrinter&)>& APaint) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(APdf);
            APaint(printer);
        };
    }

    // Picks an entry as a user would. The ASSERTs here return from this helper alone, so the
    // calling test runs on after a text that is not found.
    static void choose(TZXCustomEdit& AEdit, const QString& AText)
    {
        QComboBox* combo = AEdit.findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated for user actions and not for setCurrentIndex, so it is raised by hand
        // for handlers connected to it. It also fires when the entry was already the current one,
        // where setCurrentIndex changes nothing.
        emit combo->activated(index);
    }

    // Shows the label dialog on a list of the entries, as a caller of it does.
    void withLabelDialog(TZXTackSealListView& ALabels, const QStringList& AParams,
                         const std::function<void(TfrmTackSealPrint&)>& AAction)
    {
        TZXShowParam param;
        param.ShowMode = 2;
        // The list is passed by pointer and stays the caller's. What the dialog writes into it,
        // such as CStartPos and COutputType, can therefore be read after the dialog has closed.
        param.ParamObjects.push_back(&ALabels);
        param.ParamStrings = AParams;
        modal.queueAction([&](ui::Form& AForm) {
            auto* dialog = qobject_cast<TfrmTackSealPrint*>(&AForm);
            // For a window of another class the action is skipped, but the cancel result is still
            // set, so ShowForm returns in either case.
            if (dialog != nullptr)
                AAction(*dialog);
            AForm.setModalResult(ui::mrCancel);
        });
        runtime->Application().ShowForm(&TfrmTackSealPrint::staticMetaObject, &target, &param);
    }

    static void addLabel(TZXTackSealListView& ALabels, const char* AAtena, const char* AKeisyo)
    {
        // The list creates the entry itself and this helper only fills it in. An empty honorific
        // is meaningful: such an entry is printed with the one typed in the dialog.
        auto& entry = *zx::zx_cast<TZXTackSeal>(ALabels.TackSealList->ZXAdd());
        entry.Atena->SetText(QString::fromUtf8(AAtena));
        entry.AtenaKeisyo->SetText(QString::fromUtf8(AKeisyo));
    }

    // The texts of all messages since the last clear(). Comparing the whole list also catches a
    // message too many, which a look at the last one would not.
    QStringList messageTexts()
    {
        QStringList texts;
        for (const ui::Message& m : host.messages().messages())
            texts << m.text;
        return texts;
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    std::unique_ptr<QTimer> watch;
    int seen = 0;
    QString last;
    TZXBasic target;
    QTemporaryDir out;
    QStringList opened;
    // Declared before modalScope, which holds a reference to it: members are built in this order
    // and destroyed in reverse, so the service is there for as long as the scope is.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

// Reads the three grids against the rows of SetUp. A change to those rows changes the expected
// texts here and the file names in the export tests.
TEST_P(BatchScreenTest, TheTabsListTheMonthsPhysiciansRecipientsAndAddressees)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        EXPECT_EQ(form.pgCtrlIkkatu->count(), 3);
        // Column 4 counts reports and column 5 plans. Institution 20 has just the report of
        // 202403, so its row reads 1 and 0; institutions 5 and 10 have one plan each and read 0
        // and 1.
        EXPECT_EQ(show(cells(*form.grdSyujiiList, {1, 3, 4, 5})),
                  show(QStringLiteral("| |0件 |1件 \n東病院|医師10 一|0件 |1件 \n西医院|医師20 一|1件 |0件 ")))
            << "an institution missing from the masters names no one; only a missing code is <未設定>";
        // The two counts cover different months: plans are those of the month being worked on,
        // 202404, and reports those of the month before, 202403.
        EXPECT_EQ(show(form.grdSyujiiList->Grid().Cells(5, 0)), show(QStringLiteral("計画書件数\n(令和6年4月)")));
        EXPECT_EQ(show(form.grdSyujiiList->Grid().Cells(4, 0)), show(QStringLiteral("報告書件数\n(令和6年3月)")));
        EXPECT_EQ(show(cells(*form.grdJyohoTeikyo, {1, 2, 3})), show(QStringLiteral("市町村宛|東市|1件 ")));
        // Two rows, though recipient 2 has both a plan and a report: the report adds no row to
        // this tab.
        EXPECT_EQ(show(cells(*form.grdRiyosyaList, {1, 2, 5, 7})),
                  show(QStringLiteral("0000000002|姓2 名|介護|佐藤一郎\n0000000001|姓1 名|介護|佐藤一郎")))
            << "by kana";
        EXPECT_FALSE(form.cboJisseki->isVisible()) << "the host's system kind is not set";
        for (TZXMultiGrid* grid : {form.grdRiyosyaList, form.grdSyujiiList, form.grdJyohoTeikyo})
            EXPECT_EQ(grid->Grid().RowHeights(1), 24) << grid->objectName().toStdString();
        // Saving a picture does not create missing folders and would fail without this.
        QDir().mkpath(kShots);
        for (int tab = 0; tab < 3; ++tab) {
            form.pgCtrlIkkatu->setCurrentIndex(tab);
            EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/batchprint-tab%1.png").arg(tab)));
        }
    });
}

// The cell texts come from static functions that need neither screen nor database, so this is a
// plain TEST and runs once, not per engine.
TEST(BatchScreenCells, MissingCodesShowNotSetAndKindsTheirNames)
{
    // No code is set on this physician, which gives <未設定> in all three name columns. That differs
    // from a code the masters do not know, which shows blank. A count never set reads as 0件.
    TZLPrintSyujii physician;
    physician.HokokuCnt->SetNumber(2);
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(1, physician), QStringLiteral("<未設定>"));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(2, physician), QStringLiteral("<未設定>"));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(3, physician), QStringLiteral("<未設定>"));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(4, physician), QStringLiteral("2件 "));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(5, physician), QStringLiteral("0件 "));
    // One code value is tried against two separate code sets, the addressee's kind and the plan's
    // form. "4" exists in the first but not in the second, and "9" in neither; an unknown code
    // gives an empty text, not <未設定>.
    const struct {
        const char* kbn;
        const char* teikyo;
        const char* syosiki;
    } kinds[] = {{"1", "市町村宛", "介護"}, {"2", "保健所長宛", "医療"}, {"3", "学校宛", "医療(精神)"}, {"4", "医療機関宛", ""}, {"9", "", ""}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kbn);
        TZLPrintTeikyosaki addressee;
        addressee.JyohoTeikyoSakiKbn->SetText(QString::fromLatin1(kind.kbn));
        EXPECT_EQ(TfrmZXIkkatuMain::TeikyosakiCellText(1, addressee), QString::fromUtf8(kind.teikyo));
        TZLTaisyoRiyosya plan;
        plan.SyosikiKbn->SetText(QString::fromLatin1(kind.kbn));
        EXPECT_EQ(TfrmZXIkkatuMain::RiyosyaCellText(5, plan), QString::fromUtf8(kind.syosiki));
    }
    TZLTaisyoRiyosya plan;
    EXPECT_EQ(TfrmZXIkkatuMain::RiyosyaCellText(6, plan), QStringLiteral("<作成中>"));
    EXPECT_EQ(TfrmZXIkkatuMain::RiyosyaCellText(7, plan), QStringLiteral("<未設定>"));
    plan.KeikakuSakuseiDate->SetDate(ymd(2024, 4, 2));
    // Once there is a creation date the placeholder must go. How the date is written is left open,
    // so a change of date format does not break this test.
    EXPECT_NE(TfrmZXIkkatuMain::RiyosyaCellText(6, plan), QStringLiteral("<作成中>"));
}

TEST_P(BatchScreenTest, NoTickIsToldAndANoAnswerRunsNothing)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsSyujiiMuke);
        for (QPushButton* button : {form.btnExcelOut, form.btnPrintSyujii, form.btnTackSealPrint}) {
            SCOPED_TRACE(button->objectName().toStdString());
            // Counting before and after each click proves that exactly one message came. Looking
            // at the text alone would also pass on the message left by the previous button.
            const std::size_t before = host.messages().messages().size();
            button->click();
            ASSERT_EQ(host.messages().messages().size(), before + 1);
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷対象の行をチェックしてください"));
        }
        tickAll(*form.grdSyujiiList);
        // The answer has to be queued before the click, because the question is asked and answered
        // while click() is still running. No progress watch is needed, as a No ends the matter
        // before any run starts.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnExcelOut->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("Excel出力しますか？"));
        EXPECT_TRUE(files().isEmpty());
        EXPECT_TRUE(opened.isEmpty());
    });
}

TEST_P(BatchScreenTest, ExportingTickedPhysiciansFillsTheMonthsFolderTreeAndOpensIt)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsSyujiiMuke);
        tickAll(*form.grdSyujiiList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        form.btnExcelOut->click();
    });
    // The folder prefixes 2 and 3 match the physicians' places in the list, whose first place is
    // the one without a name; that one's folder is 未設定 without a number. The list is in sorted
    // text order, which puts the digits ahead of the kanji.
    const QString tab = QStringLiteral("令和6年4月/計画書報告書（主治医宛）");
    EXPECT_EQ(show(files()), show(QStringList{tab + QStringLiteral("/2医師10 一/0000000002_姓2 名様_訪問看護計画書_1.xls"),
                                    tab + QStringLiteral("/3医師20 一/0000000002_姓2 名様_訪問看護報告書_3.xls"),
                                    tab + QStringLiteral("/未設定/0000000001_姓1 名様_訪問看護計画書_1.xls")}));
    // Opened once, at the folder of the whole tab and not at one physician's.
    EXPECT_EQ(show(opened), show(tab));
}

TEST_P(BatchScreenTest, ACancelledExportKeepsWhatWasDone)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
        tickAll(*form.grdRiyosyaList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog(1);  // cancelled once the first recipient (by kana) is under way
        form.btnExcelOutRiyosya->click();
    });
    // The cancel is pressed while the first recipient's label is showing, yet that recipient's
    // file is finished and kept. Recipient 2 comes first by kana, so it is recipient 1 whose file
    // is absent. The folder is opened as after a full run.
    EXPECT_EQ(show(files()), show(QStringLiteral("令和6年4月/計画書（利用者宛）/0000000002_姓2 名様_訪問看護計画書_1.xls")));
    EXPECT_EQ(show(opened), show(QStringLiteral("令和6年4月/計画書（利用者宛）")));
}

TEST_P(BatchScreenTest, MissingTemplatesAreToldTheRunGoesOnAndANothingSavedExportIsTold)
{
    QTemporaryDir noTemplates;
    // Templates are looked for beside the module's file, so a path into an empty folder makes each
    // of them missing.
    host.context().stModulePath = QDir(noTemplates.path()).filePath(QStringLiteral("nursingbatchprint.so"));
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
        tickAll(*form.grdRiyosyaList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        const std::size_t before = host.messages().messages().size();
        form.btnExcelOutRiyosya->click();
        const auto& told = host.messages().messages();
        // The question, one message for each of the two plans, the warning.
        ASSERT_EQ(told.size(), before + 4);
        // With before as the index of the question, the next two messages are those of the two
        // plans. They must read the same, and the last message, at before + 3, is the warning that
        // there is no folder to open.
        EXPECT_EQ(show(told[before + 1].text), show(told[before + 2].text));
        EXPECT_EQ(show(host.messages().lastMessage().text), show(QStringLiteral("出力先フォルダが見つかりません")));
    });
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(BatchScreenTest, TheRecipientsPlansPrintToPdfAndSaveNothing)
{
    QTemporaryDir pdfs;
    // Must stay alive for the whole run and the reading afterwards: it provides the printers and
    // keeps the count of jobs and the list of files.
    PdfPrinters printers(pdfs.path());
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
        tickAll(*form.grdRiyosyaList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        form.btnPrintRiyosya->click();
        // The question is still the last message after the run, which means that nothing further
        // was told.
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷しますか？"));
    });
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // Without asking, each plan a job of its own on the report printer.
    ASSERT_EQ(printers.Jobs, 2);
    QStringList recipients;
    for (const QString& file : printers.Files()) {
        SCOPED_TRACE(file.toStdString());
        QProcess text;
        // Needs the pdftotext program on the search path; the dash sends the text to standard
        // output. If the program cannot be started, waitForFinished returns false and the test
        // stops here.
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        EXPECT_EQ(text.exitCode(), 0);
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // The title exactly once per file shows that two plans did not end up in one job.
        EXPECT_EQ(printed.count(QStringLiteral("訪問看護計画書")), 1) << printed.toStdString();
        for (const QString name : {QStringLiteral("姓1"), QStringLiteral("姓2")})
            if (printed.contains(name))
                recipients << name;
    }
    // The files may come in another order than the recipients, so the names are sorted before the
    // comparison; a plan printed twice would show as a repeated name.
    recipients.sort();
    EXPECT_EQ(recipients, (QStringList{QStringLiteral("姓1"), QStringLiteral("姓2")}));
}

// No printer at all, or one that cannot print (a PDF file in a folder that is not there):
// told once for the two plans, the run ending at the first, nothing printed.
TEST_P(BatchScreenTest, APrinterThatCannotPrintIsToldOnceAndWithoutOneThePrintDialogIsAskedOnce)
{
    QTemporaryDir pdfs;
    const struct {
        const char* name;
        QString folder;   // the system's one printer prints here; none without a folder
        bool cancel;      // the print dialog, asked when there is no printer, is cancelled
        QString told;     // after the question; empty: nothing more is told
        // A printer that fails still counts as one job begun. It is 1 and not 2 because the run
        // ends at the first plan instead of trying the second.
        int jobs;
    } cases[] = {{"no printer, the dialog cancelled", QString(), true, QString(), 0},
                 {"a printer that cannot print", pdfs.filePath(QStringLiteral("missing/folder")),
                  false, QStringLiteral("印刷できませんでした。"), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PdfPrinters printers(c.folder);
        report::testing::PdfFileDialog dialog;
        withScreen([&](TfrmZXIkkatuMain& form) {
            form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
            tickAll(*form.grdRiyosyaList);
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            watchTheDialog();
            const std::size_t before = host.messages().messages().size();
            form.btnPrintRiyosya->click();
            // One message for the question, and one more where the case expects to be told
            // something: before + 1 for the cancelled dialog, before + 2 for the failing printer.
            ASSERT_EQ(host.messages().messages().size(), before + (c.told.isEmpty() ? 1 : 2));
            if (!c.told.isEmpty())
                EXPECT_EQ(host.messages().lastMessage().text, c.told);
        });
        EXPECT_EQ(dialog.Asked, c.folder.isEmpty() ? 1 : 0);
        EXPECT_EQ(printers.Jobs, c.jobs);
        for (const QString& file : printers.Files())
            EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
        EXPECT_TRUE(files().isEmpty());
    }
}

// No printer on the system: the print dialog is asked once for the run, and both plans go
// where the person chose there, the second into the numbered file after the first.
TEST_P(BatchScreenTest, WithoutAPrinterTheRunsPlansGoWhereThePrintDialogWasAnsweredOnce)
{
    QTemporaryDir pdfs;
    // Made without a folder, so for the length of this test the system has no printer.
    const PdfPrinters none;
    const QString chosen = pdfs.filePath(QStringLiteral("計画書.pdf"));
    report::testing::PdfFileDialog dialog(chosen);
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
        tickAll(*form.grdRiyosyaList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        form.btnPrintRiyosya->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷しますか？"));
    });
    EXPECT_EQ(dialog.Asked, 1);
    EXPECT_TRUE(QFile::exists(chosen));
    // The second plan gets its own file name from the chosen one, so it does not overwrite the
    // first although the dialog was answered just once.
    EXPECT_TRUE(QFile::exists(pdfs.filePath(QStringLiteral("計画書-2.pdf"))));
    EXPECT_TRUE(files().isEmpty());
}

TEST_P(BatchScreenTest, TheTickedPhysiciansLabelsPrintFromTheStartPositionPickedOnTheSheet)
{
    labelFormats();
    // Gives institution 10 the postcode and address that are searched for in the printed PDF
    // below.
    host.run(QStringLiteral("update BASIC.医療機関マスタ set 宛先区分 = '1', 郵便番号 = '812-0011', 住所１ = '福岡市博多区博多駅前' "
                            "where 医療機関ＣＤ = 10"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentIndex(1);
        TZXMultiGrid& grid = *form.grdSyujiiList;
        // 東病院's 医師10 alone.
        TZXStringDataGrid& table = grid.Grid();
        // Model rows do not count the heading, so index 1 is the second physician, which Cells
        // would call row 2. The tab has to be in front first, or the click on the cell rectangle
        // would not meet a visible grid.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(1, grid.GetCheckCol(-2))).center());
        ASSERT_EQ(grid.GetCheckList(grid.GetCheckCol(-2)).size(), 1u);
        // Actions are used up in the order windows open. This one is queued before the button that
        // opens the label dialog, and the one for the start position is queued from inside it,
        // just before that button is clicked.
        modal.queueAction([&](ui::Form& AForm) {
            auto& dialog = dynamic_cast<TfrmTackSealPrint&>(AForm);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("タックシール印刷"));
            EXPECT_FALSE(dialog.edtAtenaKeisyo->isVisibleTo(&dialog)) << "the labels bring their own honorifics";
            ASSERT_NE(dialog.TackSealList(), nullptr);
            ASSERT_EQ(dialog.TackSealList()->TackSealList->Count(), 1);
            choose(*dialog.cmbYousiki, QStringLiteral("A4 12面"));
            QDir().mkpath(kShots);
            EXPECT_TRUE(dialog.grab().save(kShots + QStringLiteral("/label-print.png")));
            modal.queueAction([&](ui::Form& AStart) {
                auto& start = dynamic_cast<TfrmTackStartPosSet&>(AStart);
                QTableWidget& sheet = *start.sgdTackGrid;
                ASSERT_EQ(sheet.columnCount(), 2);
                ASSERT_EQ(sheet.rowCount(), 6);
                // Places run down a column first. With six rows, row 0 of column 1 is 1 * 6 + 0 =
                // place 6 counted from zero, shown as 7.
                EXPECT_EQ(sheet.item(0, 1)->text(), QStringLiteral("7")) << "numbered down the first column";
                QTest::mouseClick(sheet.viewport(), Qt::LeftButton, {}, sheet.visualRect(sheet.model()->index(1, 1)).center());
                // The start position counts from zero and equals the number of labels left out.
                // Row 1 of column 1 gives 1 * 6 + 1 = 7, the label that shows 8.
                EXPECT_EQ(start.StartPos(), 7);
                EXPECT_EQ(sheet.item(5, 0)->text(), QString()) << "the labels before the start are empty";
                EXPECT_EQ(sheet.item(5, 0)->background().color(), start.palette().color(QPalette::Button));
                EXPECT_EQ(sheet.item(1, 1)->text(), QStringLiteral("8"));
                EXPECT_TRUE(start.grab().save(kShots + QStringLiteral("/label-start.png")));
                start.btnSave->click();
            });
            dialog.btnStartPos->click();
            // The picked position has travelled from the start dialog into the list that the label
            // dialog prints from.
            EXPECT_EQ(dialog.TackSealList()->CStartPos->Number(), 7);
            previewInto(dialog, pdf);
            dialog.btnPreview->click();
            dialog.setModalResult(ui::mrCancel);
        });
        form.btnTackSealPrint->click();
    });
    const office::testing::PdfLayout layout = office::testing::pdfLayout(pdf);
    ASSERT_EQ(layout.pages.size(), 1u);
    std::optional<office::testing::PdfWord> postcode;
    for (const auto& word : layout.words)
        if (word.text.contains(QStringLiteral("812-0011")))
            postcode = word;
    ASSERT_TRUE(postcode.has_value());
    // The eighth label: the second column, the second row.
    EXPECT_GT(postcode->box.left(), 18.6 + 86.4);
    EXPECT_GT(postcode->box.top(), 21.5 + 42.3);
    EXPECT_LT(postcode->box.top(), 21.5 + 2 * 42.3);
    // Normalizing comes before the whitespace is removed: it turns full-width forms and the
    // ideographic space into their plain ones, and \s without Unicode properties would miss the
    // ideographic space. What remains can be searched without regard to how the layout split the
    // words.
    QString text = office::testing::pdfText(pdf).normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("医師10一先生"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("福岡市博多区博多駅前"))) << text.toStdString();
}

// A stored format with a negative row count is refused at the preview and the start
// position with a message; nothing is laid out and the program goes on.
TEST_P(BatchScreenTest, ALabelFormatThatNoSheetCanBeIsRefusedAtThePreviewWithAMessage)
{
    labelFormats();
    host.run(QStringLiteral("update BASIC.Mタックシール set 行数 = -6 where 様式ＣＤ = 5"));
    TZXTackSealListView labels;
    addLabel(labels, "山田 花子", "");
    bool previewed = false;
    withLabelDialog(labels, {}, [&](TfrmTackSealPrint& dialog) {
        choose(*dialog.cmbYousiki, QStringLiteral("A4 12面"));
        // Replaces the preview with a flag, so the test can tell a refusal before painting from a
        // preview that came up empty.
        dialog.ShowPreview = [&](const std::function<void(QPrinter&)>&) { previewed = true; };
        dialog.btnPreview->click();
        dialog.btnStartPos->click();
    });
    EXPECT_FALSE(previewed);
    ASSERT_GE(host.messages().messages().size(), 2u);
    // Two buttons were clicked, so the last two messages are checked. Both must name the format,
    // the field and the stored value. No action is queued for a start position window, since none
    // may open.
    for (std::size_t index = host.messages().messages().size() - 2; index < host.messages().messages().size(); ++index)
        EXPECT_TRUE(host.messages().messages()[index].text.contains(QStringLiteral("「A4 12面」の行数（-6）")))
            << host.messages().messages()[index].text.toStdString();
}

TEST_P(BatchScreenTest, TheLabelDialogKeepsItsChoicesAndPrintsAWholeSheetPerEntryWithItsHonorific)
{
    labelFormats();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    TZXTackSealListView labels;
    addLabel(labels, "東病院\r\n　山本 一", "先生");
    addLabel(labels, "山田 花子", "");
    // Five places are skipped, so printing begins at the sixth label of the first sheet.
    labels.CStartPos->SetNumber(5);
    withLabelDialog(labels, {}, [&](TfrmTackSealPrint& dialog) {
        EXPECT_TRUE(dialog.edtAtenaKeisyo->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.edtAtenaKeisyo->Memo()->toPlainText(), QStringLiteral("様")) << "the default";
        EXPECT_EQ(dialog.cmbYousiki->GetSelText(), QStringLiteral("A4 12面")) << "the first format";
        EXPECT_EQ(dialog.cboOutputType->GetSelText(), QStringLiteral("シール単位"));
        QDir().mkpath(kShots);
        EXPECT_TRUE(dialog.grab().save(kShots + QStringLiteral("/label-print-honorific.png")));
        // The format is already selected, but choosing it again still raises activated, so the
        // dialog takes it as a choice made by the user.
        choose(*dialog.cmbYousiki, QStringLiteral("A4 12面"));
        choose(*dialog.cboOutputType, QStringLiteral("ページ単位"));
        dialog.edtAtenaKeisyo->Memo()->setPlainText(QStringLiteral("御中\n殿"));
        // Text set by code does not go through the user's editing, so the two steps are made by
        // hand: first the editor's text is stored, then the change handler runs on what was
        // stored.
        dialog.edtAtenaKeisyo->ZXSaveToClass();
        dialog.edtAtenaKeisyoZXChange();
        previewInto(dialog, pdf);
        dialog.btnPreview->click();
    });
    EXPECT_EQ(labels.COutputType->Text(), QStringLiteral("2"));
    // Twelve copies of each from place 5: three sheets.
    const QString raw = office::testing::pdfText(pdf);
    // pdftotext ends every page with a form feed, so their number is the number of sheets: 5
    // skipped places and 2 * 12 labels make 29, more than two sheets of 12 and within three.
    EXPECT_EQ(raw.count(QChar(u'\f')), 3) << raw.toStdString();
    QString text = raw.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(text.count(QStringLiteral("山本一先生")), 12) << text.toStdString();
    // The honorific's two lines after the addressee.
    EXPECT_EQ(text.count(QStringLiteral("山田花子御中")), 12) << text.toStdString();
    // Twelve and not twenty-four: the first entry brings its own 先生, so the typed honorific is
    // printed for the second entry alone.
    EXPECT_EQ(text.count(QStringLiteral("殿")), 12) << text.toStdString();
    // A setting is a single line, so the line break between the two honorifics is stored as the
    // text #13#10. The second opening below must turn it back into two lines.
    EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("AtenaPrint"), host.context().GetModuleName() + QStringLiteral(".frmTackSealPrint"),
                              QString()),
              QStringLiteral("御中#13#10殿"));

    // Opened again: the format, the unit and the honorific as left; a start position
    // beyond the sheet of the other format goes back to the first label.
    labels.COutputType->Clear();
    // COutputType was cleared just before, so ページ単位 can only come from the stored settings and not
    // from the list passed in.
    withLabelDialog(labels, {}, [&](TfrmTackSealPrint& dialog) {
        EXPECT_EQ(dialog.cmbYousiki->GetSelText(), QStringLiteral("A4 12面"));
        EXPECT_EQ(dialog.cboOutputType->GetSelText(), QStringLiteral("ページ単位"));
        EXPECT_EQ(dialog.KeisyoLines(), (QStringList{QStringLiteral("御中"), QStringLiteral("殿")}));
        choose(*dialog.cmbYousiki, QStringLiteral("はがき"));
        choose(*dialog.cboOutputType, QStringLiteral("シール単位"));
        previewInto(dialog, pdf);
        dialog.btnPreview->click();
    });
    // The postcard format has one place, so the start position 5 lies beyond it and falls back to
    // 0. Two entries at one label a sheet then give two pages.
    EXPECT_EQ(labels.CStartPos->Number(), 0);
    EXPECT_EQ(office::testing::pdfText(pdf).count(QChar(u'\f')), 2) << "one label a sheet, from the first";
}

TEST_P(BatchScreenTest, TheLabelDialogTellsWhatIsMissing)
{
    TZXTackSealListView labels;
    addLabel(labels, "山田 花子", "");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    // No format registered.
    withLabelDialog(labels, {QStringLiteral("2")}, [&](TfrmTackSealPrint& dialog) {
        previewInto(dialog, pdf);
        host.messages().clear();
        dialog.btnStartPos->click();
        dialog.btnPreview->click();
        // One message per click, in the order of the clicks. Clearing beforehand keeps anything
        // told while the dialog opened out of the comparison.
        EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("タックシール様式が選択されていません"),
                                               QStringLiteral("タックシール様式が登録されていないためプレビューできません")}));
        host.messages().clear();
        dialog.cmbYousikiZXLabelClick();
        // The label-format module is not installed here: nothing is said.
        EXPECT_EQ(messageTexts(), QStringList{});
    });
    // The preview was pointed at this file, so its absence shows that painting never began.
    EXPECT_FALSE(QFile::exists(pdf));
    // No entry to print.
    labelFormats();
    // Formats exist now, so the preview gets past the format check and stops at the empty list
    // instead.
    TZXTackSealListView none;
    withLabelDialog(none, {QStringLiteral("2")}, [&](TfrmTackSealPrint& dialog) {
        previewInto(dialog, pdf);
        host.messages().clear();
        dialog.btnPreview->click();
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("印刷対象がありません")});
    });
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_P(BatchScreenTest, TheHostStartsTheModuleOnTheBatchPrintScreen)
{
    // Works on the built module file and not on the runtime set up above. Entry 0 of its form
    // table is the batch screen, and the empty entry 1 shows that the label dialogs are not listed
    // after it.
    testhost::expectFormTable(QStringLiteral(NURSINGBATCHPRINT_MODULE),
                              {{0, "TfrmZXIkkatuMain", "TZXBasic"}, {1, nullptr, nullptr}});
    EXPECT_EQ(testhost::mainFormOfStart(QStringLiteral(NURSINGBATCHPRINT_MODULE), host.context(), modal, QStringLiteral("spbClose")),
              QStringLiteral("TfrmZXIkkatuMain"));
}

// The test further down is included as well: googletest combines tests and engines when the
// program starts, not at this place in the source.
INSTANTIATE_TEST_SUITE_P(Engines, BatchScreenTest, db::testing::testEngines(), db::testing::engineTestName);


// The batch print screen on each tab, the label dialog for the ticked physician and the
// start position it opens, as a person meets them: no caption cut, no controls over each
// other or outside the window, a title naming each.
TEST_P(BatchScreenTest, TheScreenTheLabelDialogAndTheStartPositionAreLaidOutWhole)
{
    // Uses EXPECT, so a fault in one window is listed and the remaining windows are still checked
    // in the same run.
    const auto expectWhole = [](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    labelFormats();
    withScreen([&](TfrmZXIkkatuMain& form) {
        expectWhole(form, QStringLiteral("batch print"));
        form.pgCtrlIkkatu->setCurrentIndex(1);
        TZXMultiGrid& grid = *form.grdSyujiiList;
        TZXStringDataGrid& table = grid.Grid();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(1, grid.GetCheckCol(-2))).center());
        ASSERT_EQ(grid.GetCheckList(grid.GetCheckCol(-2)).size(), 1u);
        // The checks for the two dialogs sit in queued actions, which would simply not run if a
        // dialog never opened. The flags turn that silence into a failure.
        bool labelsShown = false;
        bool startShown = false;
        modal.queueAction([&](ui::Form& AForm) {
            labelsShown = true;
            auto& dialog = dynamic_cast<TfrmTackSealPrint&>(AForm);
            choose(*dialog.cmbYousiki, QStringLiteral("A4 12面"));
            expectWhole(dialog, QStringLiteral("labels"));
            modal.queueAction([&](ui::Form& AStart) {
                startShown = true;
                expectWhole(AStart, QStringLiteral("start position"));
                // Cancelled, so the start dialog closes without saving a position and control
                // returns to the click in the label dialog.
                AStart.setModalResult(ui::mrCancel);
            });
            dialog.btnStartPos->click();
            dialog.setModalResult(ui::mrCancel);
        });
        form.btnTackSealPrint->click();
        EXPECT_TRUE(labelsShown);
        EXPECT_TRUE(startShown);
    });
}

} // namespace
