/*
 * Runs sample reports through a TZXPrinter and checks what reaches the report form, what is output
 * and what state the printer keeps afterwards. The fixture installs a report runner in its printer
 * and points a global record at its own member. While a run sets up the sample form, the form's
 * handler copies its parameters and the printer's current setting into that record. The tests then
 * compare the record, the access log, the messages and the PDF file. The form is named to the
 * printer only by its meta-object, so the global record is its way back to the test and must be
 * set before a run.
 */
#include "ReportTestSupport.h"

#include "framework/forms/reports/ZXPreview.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/host/ZXModuleRuntime.h"
#include "platform/os/SystemSettings.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/QtPrinters.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reporttest;
using report::testing::pdfPageCount;
using report::testing::pdfText;

namespace {

// What a report run by the printer saw while it was being set up.
struct TSeen {
    // The handler reads the setting through this pointer, so it must name the printer whose run is
    // being observed.
    TZXPrinter* Printer = nullptr;
    QStringList Strings;
    std::vector<TObject*> Objects;
    QString ModuleSetting;
    // Counts handler calls, cancelled ones included; 0 means that no sample form got as far as its
    // print settings.
    int Runs = 0;
};
// The sample form's handler dereferences this without a check, so it has to be set whenever a
// TPrinterSampleList can run.
TSeen* gSeen = nullptr;

// The printer and the sample form are both given this list, so a report printer picked from it can
// be selected by the form as well.
const QStringList kPrinters{QStringLiteral("Office-Laser"), QStringLiteral("Inkjet")};

} // namespace

// A 45-row list of 20 rows a page with page captions, that cancels itself
// when its caller asks for it through a parameter text.
class TPrinterSampleList : public TSampleAutoList {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the constructor callable through the meta-object, which is all that
    // RepPreview, RepPrepare and RepPrint are handed.
    Q_INVOKABLE explicit TPrinterSampleList(QObject* AParent = nullptr)
        : TSampleAutoList(AParent)
        , FRows(sampleRows(45))
    {
        // The form gets a raw pointer here and FRows keeps the ownership.
        SetDataList(FRows.get());
        // 45 rows at 20 a page make pages of 20, 20 and 5 rows, the three pages that the tests
        // expect.
        RowsPerPage = 20;
        ZXReportSet.SetZXItemEnableds({TZXItemEnabled::iePage});
        PrinterNames = [] { return kPrinters; };
        // The handler captures nothing and writes only through gSeen. It fills the record before
        // it decides on cancelling, so a cancelled run is recorded too. A later run overwrites the
        // strings, objects and setting, while Runs adds up.
        ZXReportSet.OnPrintSetting = [](TfrmZXRepBase& ASender, bool& ACancel) {
            ++gSeen->Runs;
            gSeen->Strings = ASender.ParamStrings;
            gSeen->Objects = ASender.ParamList;
            gSeen->ModuleSetting = gSeen->Printer->ReadDefaultPrinter();
            ACancel = ASender.ParamStrings.contains(QStringLiteral("cancel"));
        };
    }

private:
    std::unique_ptr<TZXList> FRows;
};

namespace {

class PrinterTest : public ::testing::Test {
protected:
    PrinterTest()
    {
        // A settings file left by an earlier test could otherwise supply the printer setting, so
        // it goes before the printer is used.
        QFile::remove(os::systemSettingsPath());
        m_seen.Printer = &m_printer;
        gSeen = &m_seen;
        m_runner.Install(m_printer);
        // The target is checked inside the callback, so the tests need to compare only the
        // sequence of operation codes.
        m_runner.OnAccessLog = [this](int AOperation, const TZXData* ATarget) {
            m_logged.push_back(AOperation);
            EXPECT_EQ(ATarget, &m_target);
        };
        // Fixed answers for the printer list and the system default keep the results independent
        // of the printers on the machine.
        m_printer.PrinterNames = [] { return kPrinters; };
        m_printer.SystemDefaultPrinter = [] { return QStringLiteral("Office-Laser"); };
    }
    // m_seen dies with the fixture, so the global must not keep pointing at it.
    ~PrinterTest() override { gSeen = nullptr; }

    QString path(const char* AName) const { return m_dir.filePath(QLatin1String(AName)); }
    // Fills both parameter lists, so that expectParametersEmptied has something to show for each
    // of them.
    void addParameters()
    {
        m_printer.ParamList.push_back(&m_parameter);
        m_printer.ParamStrings << QStringLiteral("請求月=202612");
    }
    // Passes the kind on to the matching entry point, with anything but preview and prepare going
    // to RepPrint. AClass can be replaced by a class that is no report, to provoke a failure.
    bool run(int AKind, const QMetaObject* AClass = &TPrinterSampleList::staticMetaObject)
    {
        switch (AKind) {
        case TZXPrinter::rkPreview: return m_printer.RepPreview(AClass, &m_target);
        case TZXPrinter::rkPrepare: return m_printer.RepPrepare(AClass, &m_target);
        default: return m_printer.RepPrint(AClass, &m_target);
        }
    }
    void expectParametersEmptied() const
    {
        EXPECT_TRUE(m_printer.ParamList.empty());
        EXPECT_TRUE(m_printer.ParamStrings.isEmpty());
    }

    QTemporaryDir m_dir;
    TMessageScope m_messages;
    TScriptedDialogs m_dialogs;
    // The runner is built from m_dialogs, and members are initialised in declaration order, so it
    // has to stay below that member.
    TZXReportRunner m_runner{m_dialogs};
    TZXPrinter m_printer;
    TSeen m_seen;
    TRptRow m_target;
    TRptRow m_parameter;
    std::vector<int> m_logged;
};

// One way of running a report, with the operation codes that a single run of it should log.
struct RunCase {
    const char* name;
    int kind;
    std::vector<int> logged;
};

class PrinterRunTest : public PrinterTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PrinterRunTest, TheReportGetsTheParametersOnceAndIsOutput)
{
    const RunCase& item = GetParam();
    m_runner.Settings.OutputFileName = path("report.pdf");
    addParameters();
    ASSERT_TRUE(run(item.kind));
    EXPECT_EQ(m_seen.Runs, 1);
    EXPECT_EQ(m_seen.Strings, QStringList{QStringLiteral("請求月=202612")});
    EXPECT_EQ(m_seen.Objects, std::vector<TObject*>{&m_parameter});
    expectParametersEmptied();
    // Compared before the second run below, which would add its own entry for print and preview.
    EXPECT_EQ(m_logged, item.logged);
    ASSERT_NE(m_runner.LastForm(), nullptr);
    EXPECT_EQ(m_runner.LastForm()->FZXTarget, &m_target);
    EXPECT_EQ(m_runner.LastForm()->FPageCount, 3);

    // Only a print writes the file, although the output name is set for all three kinds.
    EXPECT_EQ(QFile::exists(path("report.pdf")), item.kind == TZXPrinter::rkPrint);
    if (item.kind == TZXPrinter::rkPrint) {
        // The pages were counted before the run that printed them.
        EXPECT_EQ(pdfPageCount(path("report.pdf")), 3);
        // Spaces are removed before the search, so gaps that the text extraction puts between
        // characters don't matter.
        EXPECT_TRUE(pdfText(path("report.pdf"), 1, 1).remove(u' ').contains(QStringLiteral("1/3頁")));
        EXPECT_TRUE(pdfText(path("report.pdf"), 3, 3).remove(u' ').contains(QStringLiteral("3/3頁")));
        EXPECT_EQ(m_printer.MaxPage, 3);
    }
    // A preview leaves a window open in the runner; print and prepare leave none.
    EXPECT_EQ(m_runner.Preview()->Window() != nullptr, item.kind == TZXPrinter::rkPreview);

    // The next report starts without the parameters of this one.
    ASSERT_TRUE(run(item.kind));
    // No parameters were added this time. The handler has overwritten the record of the first run,
    // so empty lists here show what the second form was given.
    EXPECT_TRUE(m_seen.Strings.isEmpty());
    EXPECT_TRUE(m_seen.Objects.empty());
}

// Preparing a report leaves the access log empty, hence the empty list in the last case.
INSTANTIATE_TEST_SUITE_P(Kinds, PrinterRunTest,
                         ::testing::Values(RunCase{"print", TZXPrinter::rkPrint, {TZXReportRunner::aoPrint}},
                                           RunCase{"preview", TZXPrinter::rkPreview, {TZXReportRunner::aoPreview}},
                                           RunCase{"prepare", TZXPrinter::rkPrepare, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cancelled run still returns true, so the result alone doesn't tell whether something was
// output. The missing window and file do.
TEST_F(PrinterTest, ACancelledRunOutputsNothingEmptiesTheParametersAndIsStillLogged)
{
    for (const int kind : {TZXPrinter::rkPreview, TZXPrinter::rkPrint}) {
        m_runner.Settings.OutputFileName = path("cancelled.pdf");
        addParameters();
        m_printer.ParamStrings << QStringLiteral("cancel");
        EXPECT_TRUE(run(kind));
        expectParametersEmptied();
        EXPECT_EQ(m_runner.Preview()->Window(), nullptr);
        EXPECT_FALSE(QFile::exists(path("cancelled.pdf")));
    }
    // The log gathers over both passes of the loop, so its order is that of the kinds above:
    // preview first, then print.
    EXPECT_EQ(m_logged, (std::vector<int>{TZXReportRunner::aoPreview, TZXReportRunner::aoPrint}));
}

// Uses QObject's meta-object, which can't yield a report form. The result of run is left
// unchecked; the test looks at messages, parameters and log instead.
TEST_F(PrinterTest, AFormThatCannotBeMadeIsToldInPreviewOnlyAndEmptiesTheParameters)
{
    struct Case {
        int kind;
        std::size_t messages;
    };
    for (const Case item : {Case{TZXPrinter::rkPrint, 0}, Case{TZXPrinter::rkPrepare, 0},
                            Case{TZXPrinter::rkPreview, 1}}) {
        // Emptied on each pass so that the count below belongs to this case alone.
        m_messages.Messages.clear();
        addParameters();
        run(item.kind, &QObject::staticMetaObject);
        expectParametersEmptied();
        ASSERT_EQ(m_messages.Messages.messages().size(), item.messages) << item.kind;
        if (item.messages > 0) {
            EXPECT_EQ(m_messages.Messages.lastMessage().text,
                      QStringLiteral("標準プリンタが設定されていないため、プレビューができません"));
        }
    }
    EXPECT_EQ(m_seen.Runs, 0);
    EXPECT_TRUE(m_logged.empty());
}

// A printer on which no runner was installed refuses the run with false, and still empties its
// parameters so that they can't leak into a later report.
TEST_F(PrinterTest, WithoutARunnerNothingRunsAndTheParametersAreEmptied)
{
    TZXPrinter bare;
    bare.ParamStrings << QStringLiteral("x");
    bare.ParamList.push_back(&m_parameter);
    EXPECT_FALSE(bare.RepPreview(&TPrinterSampleList::staticMetaObject, &m_target));
    EXPECT_TRUE(bare.ParamList.empty());
    EXPECT_TRUE(bare.ParamStrings.isEmpty());
    EXPECT_EQ(m_seen.Runs, 0);
}

TEST_F(PrinterTest, TheReportPrinterIsChosenForTheRunAndTheSystemDefaultIsNeverWritten)
{
    // Read before the run, to be compared with the value after it at the end of the test.
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    m_runner.Settings.OutputFileName = path("inkjet.pdf");
    m_printer.SetPrinterInfo(QStringLiteral("Inkjet"), QStringLiteral("drv"), QStringLiteral("usb1"));
    // Choosing a report printer doesn't change the setting yet; it differs only while a report
    // runs.
    EXPECT_EQ(m_printer.ReadDefaultPrinter(), QStringLiteral("Office-Laser"));

    ASSERT_TRUE(run(TZXPrinter::rkPrint));
    // During the run the module's setting named the report printer, and the
    // form printed there.
    EXPECT_EQ(m_seen.ModuleSetting, QStringLiteral("Inkjet,drv,usb1"));
    EXPECT_EQ(m_runner.LastForm()->SelectedPrinterName(), QStringLiteral("Inkjet"));
    // Afterwards the setting follows the system's default again, and the
    // report printer is still selected.
    EXPECT_EQ(m_printer.ReadDefaultPrinter(), QStringLiteral("Office-Laser"));
    // Changing the callback's answer after the run shows that the setting is asked for afresh and
    // not held as a copy from before.
    m_printer.SystemDefaultPrinter = [] { return QStringLiteral("Inkjet"); };
    EXPECT_EQ(m_printer.ReadDefaultPrinter(), QStringLiteral("Inkjet"));
    QString device;
    QString driver;
    QString port;
    m_printer.GetPrinterInfo(device, driver, port);
    EXPECT_EQ(QStringList({device, driver, port}),
              QStringList({QStringLiteral("Inkjet"), QStringLiteral("drv"), QStringLiteral("usb1")}));
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), systemDefault);
}

// Here the setting was written explicitly, so the run must restore that whole text, driver and
// port included, and not fall back to the system default.
TEST_F(PrinterTest, AWrittenSettingIsPutBackAfterTheRun)
{
    m_printer.WriteDefaultPrinter(QStringLiteral("Office-Laser,laser,lpt1"));
    m_printer.SetPrinterInfo(QStringLiteral("Inkjet"), QString(), QString());
    ASSERT_TRUE(run(TZXPrinter::rkPrepare));
    // The setting is name, driver and port joined by commas; empty parts keep their commas, so
    // Inkjet alone reads "Inkjet,,".
    EXPECT_EQ(m_seen.ModuleSetting, QStringLiteral("Inkjet,,"));
    EXPECT_EQ(m_printer.ReadDefaultPrinter(), QStringLiteral("Office-Laser,laser,lpt1"));
    // After the run this gives the name part of the restored setting, not the Inkjet selected
    // above.
    EXPECT_EQ(m_printer.ReportPrinterName(), QStringLiteral("Office-Laser"));
}

// "Gone" isn't in kPrinters. The run therefore stops before a form is set up: one message, no
// handler call, no log entry, and the setting unchanged.
TEST_F(PrinterTest, AReportPrinterThatIsGoneStopsTheRunUnlessTheSwapIsOff)
{
    m_printer.SetPrinterInfo(QStringLiteral("Gone"), QString(), QString());
    addParameters();
    EXPECT_FALSE(run(TZXPrinter::rkPreview));
    ASSERT_EQ(m_messages.Messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages.lastMessage().text, QStringLiteral("デフォルトプリンタがありません"));
    EXPECT_EQ(m_seen.Runs, 0);
    expectParametersEmptied();
    EXPECT_TRUE(m_logged.empty());
    EXPECT_EQ(m_printer.ReadDefaultPrinter(), QStringLiteral("Office-Laser"));

    // With the swap off the missing printer is no longer an obstacle: the run goes ahead under the
    // system default, and the message count stays at the one from before.
    m_printer.ChangeDefault = false;
    EXPECT_TRUE(m_printer.SetDefaultPrinter());
    ASSERT_TRUE(run(TZXPrinter::rkPreview));
    EXPECT_EQ(m_seen.Runs, 1);
    EXPECT_EQ(m_seen.ModuleSetting, QStringLiteral("Office-Laser"));
    EXPECT_EQ(m_messages.Messages.messages().size(), 1u);
}

// The vertical margin becomes the runner's top margin and the horizontal one its left margin. The
// printer's own values must remain after the run for the next report.
TEST_F(PrinterTest, MarginsAndChoicesReachTheRunAndOutliveIt)
{
    m_printer.VertMargin->SetNumber(15);
    m_printer.HorzMargin->SetNumber(12);
    m_printer.IsKeyLoad->SetValue(true);
    m_printer.RepKbn = 1;
    m_printer.Copies = 2;
    m_printer.Collate = true;
    m_printer.PrintRange = TZXPrinter::prPageNums;
    m_printer.FromPage = 2;
    m_printer.ToPage = 2;
    m_runner.Settings.OutputFileName = path("range.pdf");
    ASSERT_TRUE(run(TZXPrinter::rkPrint));
    EXPECT_EQ(m_runner.Settings.TopMargin, std::optional<qreal>(15));
    EXPECT_EQ(m_runner.Settings.LeftMargin, std::optional<qreal>(12));
    EXPECT_EQ(m_runner.Settings.Copies, 2);
    EXPECT_TRUE(m_runner.Settings.Collate);
    // Page 2 only (each copy is a job of its own, into the same file here).
    EXPECT_EQ(pdfPageCount(path("range.pdf")), 1);
    // Printing pages 2 to 2 gives a one-page file, but the caption still counts the whole report:
    // 2/3, not 1/1.
    EXPECT_TRUE(pdfText(path("range.pdf"), 1, 1).remove(u' ').contains(QStringLiteral("2/3頁")));
    EXPECT_EQ(m_printer.RepKbn, 1);
    EXPECT_TRUE(m_printer.IsKeyLoad->Value());
    EXPECT_EQ(m_printer.VertMargin->Number(), 15);

    TZXPrinter other;
    other.Assign(&m_printer);
    EXPECT_EQ(other.VertMargin->Number(), 15);
    EXPECT_EQ(other.HorzMargin->Number(), 12);
    other.Clear();
    // Clear makes the margins null, which is a different state from a margin of 0.
    EXPECT_TRUE(other.VertMargin->IsNull());
    EXPECT_TRUE(other.HorzMargin->IsNull());

    TZXPrinter callee;
    m_printer.ParamStrings << QStringLiteral("a");
    m_printer.ParamList.push_back(&m_parameter);
    // The copy count comes from the second argument, 4, and not from the source printer's 2. The
    // parameters and remaining choices checked below are taken from the source.
    callee.AssignSettings(m_printer, 4);
    EXPECT_EQ(callee.Copies, 4);
    EXPECT_EQ(callee.ParamStrings, QStringList{QStringLiteral("a")});
    EXPECT_EQ(callee.ParamList, std::vector<TObject*>{&m_parameter});
    EXPECT_EQ(callee.HorzMargin->Number(), 12);
    EXPECT_TRUE(callee.IsKeyLoad->Value());
    EXPECT_EQ(callee.RepKbn, 1) << "the module's forms read the variant the caller set";
}

TEST_F(PrinterTest, ThePrintDialogStartsFromTheKeptChoicesAndKeepsConfirmedAnswers)
{
    m_printer.Copies = 3;
    m_printer.Collate = true;
    m_printer.PrintRange = TZXPrinter::prPageNums;
    m_printer.FromPage = 2;
    m_printer.ToPage = 4;
    m_printer.MaxPage = 7;
    QList<int> offered;
    bool confirm = false;
    // Plays the user: it notes what the dialog was offered, then changes all of it. confirm is
    // captured by reference, so the same callback first declines and later accepts.
    m_dialogs.PrinterSetup = [&](QPrinter& APrinter) {
        offered = {APrinter.copyCount(), APrinter.collateCopies() ? 1 : 0, int(APrinter.printRange()),
                   APrinter.fromPage(), APrinter.toPage()};
        APrinter.setCopyCount(1);
        APrinter.setCollateCopies(false);
        APrinter.setPrintRange(QPrinter::AllPages);
        APrinter.setFromTo(0, 0);
        return confirm;
    };
    EXPECT_FALSE(m_printer.PrintDialogShow(m_dialogs));
    // In the order noted above: 3 copies, collated (1), a page range, from 2 to 4.
    EXPECT_EQ(offered, (QList<int>{3, 1, int(QPrinter::PageRange), 2, 4}));
    // The callback had already altered the QPrinter, but a declined dialog must not carry that
    // back.
    EXPECT_EQ(m_printer.Copies, 3);
    EXPECT_EQ(m_printer.PrintRange, TZXPrinter::prPageNums);

    confirm = true;
    ASSERT_TRUE(m_printer.PrintDialogShow(m_dialogs));
    EXPECT_EQ(m_printer.Copies, 1);
    EXPECT_FALSE(m_printer.Collate);
    EXPECT_EQ(m_printer.PrintRange, TZXPrinter::prAllPages);
    EXPECT_EQ(m_printer.FromPage, 0);
}

TEST_F(PrinterTest, AModulesOwnPrinterRunsItsReportsWithoutTheModuleInstallingARunner)
{
    // Screens print through their module's printer, and other modules through its
    // print export: neither installs a runner of its own.
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    TZXPrinter& printer = runtime.Printer();
    printer.PrinterNames = [] { return kPrinters; };
    printer.SystemDefaultPrinter = [] { return QStringLiteral("Office-Laser"); };
    // The handler has to read the setting of the runtime's printer here, not that of the
    // fixture's.
    m_seen.Printer = &printer;
    printer.ParamStrings << QStringLiteral("請求月=202612");
    ASSERT_TRUE(printer.RepPrepare(&TPrinterSampleList::staticMetaObject, &m_target));
    EXPECT_EQ(m_seen.Runs, 1);
    EXPECT_EQ(m_seen.Strings, QStringList{QStringLiteral("請求月=202612")});
    EXPECT_TRUE(printer.ParamStrings.isEmpty());
}

} // namespace

#include "PrinterTest.moc"
