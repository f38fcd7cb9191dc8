/*
 * Sends sample lists to PDF files, pictures, text, CSV, workbooks, the clipboard and the preview
 * window, and reads the results back, partly with outside programs. makeForm prepares a form, the
 * test adjusts the runner or the form, and RepPrint or RepPreview then takes the form over while
 * m_form still points to it. Scripted dialogs and queued message answers take the place of the
 * person, so they have to be set before the step that asks. The remembered printer lives in a
 * settings file that outlasts a single test, which is why the fixture starts by removing it.
 */
#include "ReportTestSupport.h"

#include "framework/forms/reports/ZXPreview.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/HostFuncParam.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrinterSelection.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/os/SystemSettings.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/QtPrinters.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QShortcut>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reporttest;
using report::testing::pdfPageCount;
using report::testing::pdfText;

namespace {

// The text of PDF pages without blanks: pdftotext sets the narrow blanks of a
// proportional font apart or not, as it measures them.
QString pdfWords(const QString& APath, int AFirst, int ALast)
{
    // Texts to look for must be written without blanks too: the label 1 / 3 頁 is sought as 1/3頁.
    // Only the plain blank goes; line breaks and other spaces stay in the text.
    return pdfText(APath, AFirst, ALast).remove(QLatin1Char(' '));
}

class ReportOutputTest : public ::testing::Test {
protected:
    // Printer choices remembered by an earlier test are not this test's.
    ReportOutputTest() { QFile::remove(os::systemSettingsPath()); }

    // The page item is switched on here, so the total is counted and can be printed. The number of
    // pages follows from ARows: 50 rows at 20 to a page give 20, 20 and 10. PrinterNames looks at
    // m_printers when it is called, so a test may fill the list before or after making the form.
    TSampleAutoList& makeForm(int ARows, int ARowsPerPage = 20)
    {
        m_rows = sampleRows(ARows);
        m_pending = std::make_unique<TSampleAutoList>();
        m_form = m_pending.get();
        m_form->SetDataList(m_rows.get());
        m_form->RowsPerPage = ARowsPerPage;
        m_form->ZXReportSet.SetZXItemEnableds({TZXItemEnabled::iePage});
        m_form->PrinterNames = [this] { return m_printers; };
        return *m_form;
    }
    QString path(const char* AName) const { return m_dir.filePath(QLatin1String(AName)); }
    // Valid once a preview has succeeded, as the runner has no window before that.
    report::PreviewWindow& window() const { return *m_runner.Preview()->Window(); }
    // Finds a child of the preview window by its object name. Buttons need no type argument; other
    // widgets are asked for with theirs, as in control<QLabel>.
    template <class T = QAbstractButton>
    T& control(const char* AName) const
    {
        T* found = window().findChild<T*>(QLatin1String(AName));
        EXPECT_NE(found, nullptr) << AName;
        return *found;
    }

    QTemporaryDir m_dir;
    TMessageScope m_messages;
    TScriptedDialogs m_dialogs;
    TZXReportRunner m_runner{m_dialogs};
    QStringList m_printers;
    std::unique_ptr<TZXList> m_rows;
    std::unique_ptr<TSampleAutoList> m_pending;
    TSampleAutoList* m_form = nullptr;
};

TEST_F(ReportOutputTest, PrintingThroughThePrinterPathWritesAPdfWithItsJapaneseText)
{
    makeForm(50);
    // With an output file name set, the run still goes through the printer path but ends in a PDF
    // in the test's own temporary directory instead of on paper.
    m_runner.Settings.OutputFileName = path("printed.pdf");
    ASSERT_TRUE(m_runner.RepPrint(std::move(m_pending), nullptr));
    EXPECT_EQ(pdfPageCount(path("printed.pdf")), 3);
    const QString first = pdfWords(path("printed.pdf"), 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("利用者一覧表"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("1/3頁"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("髙橋"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("第1事業所"))) << first.toStdString();
    // The last page carries rows 41 to 50, so finding code 000050 there shows that the list ran to
    // its end.
    const QString last = pdfWords(path("printed.pdf"), 3, 3);
    EXPECT_TRUE(last.contains(QStringLiteral("3/3頁"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("000050"))) << last.toStdString();
}

TEST_F(ReportOutputTest, PrintingTakesTheKeptPageRange)
{
    makeForm(50);
    m_runner.Settings.OutputFileName = path("range.pdf");
    // The range picks pages out of the report and does not shorten the report itself: one page is
    // written, but its label says 2/3 and MaxPage comes back as the full 3.
    m_runner.Settings.PrintRange = QPrinter::PageRange;
    m_runner.Settings.FromPage = 2;
    m_runner.Settings.ToPage = 2;
    ASSERT_TRUE(m_runner.RepPrint(std::move(m_pending), nullptr));
    EXPECT_EQ(pdfPageCount(path("range.pdf")), 1);
    EXPECT_TRUE(pdfWords(path("range.pdf"), 1, 1).contains(QStringLiteral("2/3頁")));
    EXPECT_EQ(m_runner.Settings.MaxPage, 3);
}

TEST_F(ReportOutputTest, PageRendersToAPicture)
{
    makeForm(30);
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    const QImage page = report::renderImage(m_form->Document(), 1, 100);
    ASSERT_FALSE(page.isNull());
    // A4 landscape at 100 dpi.
    EXPECT_NEAR(page.width(), 1169, 2);
    // 210 mm / 25.4 * 100 is 826.8 and 297 mm gives 1169.3, so two pixels of tolerance cover the
    // rounding.
    EXPECT_NEAR(page.height(), 827, 2);
    int inked = 0;
    // Looks at one pixel in four in both directions, about 293 by 207 or 60,000 samples, and
    // counts those darker than mid-grey. The limit of 200 only separates a printed page from a
    // nearly blank one.
    for (int y = 0; y < page.height(); y += 4) {
        for (int x = 0; x < page.width(); x += 4)
            inked += qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_GT(inked, 200);
    // Kept for a person to look at, outside the source tree.
    if (const QByteArray keep = qgetenv("TESSIVANE_REPORT_PNG"); !keep.isEmpty())
        page.save(QString::fromLocal8Bit(keep));
}

TEST_F(ReportOutputTest, PrinterChosenForAReportIsRememberedAndSelectedNextTime)
{
    m_printers = {QStringLiteral("Laser.office"), QStringLiteral("Inkjet")};
    TSampleAutoList& first = makeForm(5);
    EXPECT_TRUE(m_runner.RememberedPrinter(first).isEmpty());
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    EXPECT_TRUE(m_form->SelectedPrinterName().isEmpty()); // the default printer

    // The person picks a printer in the preview's printer setup; cancelling changes nothing.
    m_dialogs.Chosen = QStringLiteral("Inkjet");
    // No PrinterSetup handler is set yet, so the scripted dialog counts as cancelled although a
    // name is already in Chosen.
    EXPECT_FALSE(window().setUpPrinter());
    EXPECT_TRUE(m_runner.RememberedPrinter(*m_form).isEmpty());
    m_dialogs.PrinterSetup = [](QPrinter&) { return true; };
    ASSERT_TRUE(window().setUpPrinter());
    EXPECT_EQ(m_runner.RememberedPrinter(*m_form), QStringLiteral("Inkjet"));

    // The next run of the same report prints there.
    m_runner.Settings.PrinterName.clear();
    // The printer name in Settings was cleared just before, so Inkjet can only come back from what
    // was remembered for this report.
    TSampleAutoList& second = makeForm(5);
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    EXPECT_EQ(m_runner.Settings.PrinterName, QStringLiteral("Inkjet"));
    EXPECT_EQ(second.SelectedPrinterName(), QStringLiteral("Inkjet"));

    // A remembered name finds its printer by the part before the dot; a printer
    // that is gone leaves the report on the default printer.
    struct Case {
        const char* remembered;
        const char* selected;
    };
    // Both names are remembered for the same report, the second replacing the first. Laser finds
    // Laser.office; Gone finds no printer and gives an empty selection, which stands for the
    // default printer.
    for (const Case& item : {Case{"Laser", "Laser.office"}, Case{"Gone", ""}}) {
        TSampleAutoList& next = makeForm(5);
        m_runner.RememberPrinter(next, QString::fromUtf8(item.remembered));
        ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
        EXPECT_EQ(next.SelectedPrinterName(), QString::fromUtf8(item.selected)) << item.remembered;
    }

    // A report without a remembered printer prints where the printer object points.
    TSampleAutoList& other = makeForm(5);
    // The remembered choice is filed by the report form's object name, so renaming the form makes
    // it a report without a choice of its own. The printer name set in Settings below is used for
    // the run but not remembered, since no printer setup confirmed it.
    other.setObjectName(QStringLiteral("frmOtherList"));
    EXPECT_TRUE(m_runner.RememberedPrinter(other).isEmpty());
    m_runner.Settings.PrinterName = QStringLiteral("Inkjet");
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    EXPECT_EQ(other.SelectedPrinterName(), QStringLiteral("Inkjet"));
    EXPECT_TRUE(m_runner.RememberedPrinter(other).isEmpty());
}

TEST_F(ReportOutputTest, PreviewWindowPagesAndZoomsOffscreen)
{
    // 95 rows at 20 to a page fill four pages and put 15 rows on a fifth.
    makeForm(95);
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    report::PreviewWindow& preview = window();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("利用者一覧表"));
    EXPECT_EQ(control<QLabel>("lblPage").text(), QStringLiteral("  1 / 5"));
    EXPECT_FALSE(control("btnFirst").isEnabled());
    // The clicks act at once, with no event loop in between, so the new state can be checked on
    // the next line. On the last page the button for the next one must be disabled.
    control("btnLast").click();
    EXPECT_EQ(preview.currentPage(), 5);
    EXPECT_FALSE(control("btnNext").isEnabled());
    EXPECT_TRUE(control("btnPrev").isEnabled());
    control("btnPrev").click();
    EXPECT_EQ(control<QLabel>("lblPage").text(), QStringLiteral("  4 / 5"));

    control("rag100").click();
    // Keeps the page size at 100 percent as the measure for the 200 percent view, which must be
    // twice as wide, give or take two pixels of rounding.
    const QSize actual = preview.shownPageSize();
    control("rag200").click();
    EXPECT_NEAR(preview.shownPageSize().width(), 2 * actual.width(), 2);
    control("ragAllFit").click();
    EXPECT_EQ(preview.zoom(), report::PreviewWindow::Zoom::WholePage);
    control("ragWidthFit").click();
    EXPECT_EQ(preview.zoom(), report::PreviewWindow::Zoom::WidthFit);
}

TEST_F(ReportOutputTest, TextButtonWritesPlainTextAndOffersToOpenIt)
{
    makeForm(25);
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    EXPECT_EQ(control("btnTextOut").text(), QStringLiteral("ﾃｷｽﾄ"));
    m_dialogs.TextFile = path("list.txt");
    // The answer has to be in the queue before the click, because the click writes the file and
    // asks whether to open it before it returns. Answering No keeps an editor from being started.
    m_messages.Messages.queueAnswer(ui::MessageAnswer::No);
    control("btnTextOut").click();
    QFile file(path("list.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("利用者一覧表")));
    EXPECT_TRUE(text.contains(QStringLiteral("000025")));
    // Form feeds stand between pages and not after the last one, so the two pages that 25 rows
    // need give a single form feed.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1); // two pages
    EXPECT_EQ(m_messages.Messages.lastMessage().text, QStringLiteral("保存したテキストファイルをメモ帳で開きますか？"));
}

TEST_F(ReportOutputTest, FileButtonSavesTheReportSetsFormats)
{
    TSampleAutoList& form = makeForm(3);
    // Naming formats turns the text button into the file button. Without them, as in the plain
    // text test, the same btnTextOut writes the report's text.
    form.ZXReportSet.ZXFileFormats = {TZXFileFormat::ffCSV, TZXFileFormat::ffExcel};
    form.ZXReportSet.ZXDefaultFileFormat = TZXFileFormat::ffCSV;
    std::vector<TZXFileFormat> asked;
    // The preview settles the file name and the format, and this handler does the writing. It puts
    // a heading over the three rows, four lines in all, and ends each name with a comma and a
    // suffix, so that the CSV writer has to quote the field. A failed write is handed back through
    // ACancel.
    form.ZXReportSet.OnSaveToFile = [this, &asked](TfrmZXRepBase& ASender, TZXFileFormat AFormat,
                                                   const QString& AFileName, bool& ACancel) {
        asked.push_back(AFormat);
        QList<QStringList> rows{{QStringLiteral("コード"), QStringLiteral("氏名")}};
        for (TObject* item : m_form->PrintList())
            rows.push_back({zx::zx_cast<TRptRow>(item)->Code, zx::zx_cast<TRptRow>(item)->Name + QStringLiteral(", 様")});
        const bool written = AFormat == TZXFileFormat::ffCSV
            ? ASender.ZXReportSet.ZXWriteCsv(AFileName, rows)
            : ASender.ZXReportSet.ZXWriteWorkbook(AFileName, rows, AFormat == TZXFileFormat::ffExcelEx);
        ACancel = !written;
    };
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    QAbstractButton& button = control("btnTextOut");
    EXPECT_EQ(button.text(), QStringLiteral("ファイル"));
    EXPECT_TRUE(button.font().bold());

    // CSV: the dialog offers Excel first, preselects CSV under the report's title.
    m_dialogs.Save = [this](TZXSaveRequest& ARequest) {
        // Only the name is changed, so the preselected filter stays in force and the format is
        // CSV.
        ARequest.FileName = path("list.csv");
        return true;
    };
    m_messages.Messages.queueAnswer(ui::MessageAnswer::No);
    EXPECT_TRUE(window().writeTextOutput());
    ASSERT_EQ(m_dialogs.SaveRequests.size(), 1u);
    const TZXSaveRequest& request = m_dialogs.SaveRequests.front();
    ASSERT_EQ(request.Filters.size(), 2);
    EXPECT_EQ(request.Filters[0].Caption, QStringLiteral("Excelブック (*.xls)"));
    // The index counts from 0 in the sorted filters, so CSV is 1 although it was named first in
    // ZXFileFormats.
    EXPECT_EQ(request.FilterIndex, 1);
    EXPECT_EQ(request.FileName, QStringLiteral("利用者一覧表"));
    EXPECT_EQ(request.DefaultExtension, QStringLiteral("csv"));
    EXPECT_EQ(m_messages.Messages.lastMessage().text, QStringLiteral("保存したCSVファイルを開きますか？"));

    // Read back by Python's csv module, an independent reader.
    QProcess python;
    // The utf-8-sig encoding accepts the file with or without a byte order mark, and newline=''
    // leaves the line ends to the csv module. Row 0 is the heading, so rows[3] is the third
    // person, which is PrintList()[2] on the C++ side.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys\n"
                                 "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                                 "print(len(rows));print(rows[3][1])"),
                  path("list.csv")});
    ASSERT_TRUE(python.waitForFinished(30000));
    // Python ends its output with a line break, so the split leaves an empty last part that mid(0,
    // 2) cuts off.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n')).mid(0, 2),
              (QStringList{QStringLiteral("4"), zx::zx_cast<TRptRow>(m_form->PrintList()[2])->Name + QStringLiteral(", 様")}));

    // Excel: a workbook, read back by LibreOffice cell for cell; the codes stay text.
    m_dialogs.Save = [this](TZXSaveRequest& ARequest) {
        ARequest.FileName = path("list.xls");
        // Moves the choice from the preselected CSV to Excel; the format passed to the handler
        // follows this index.
        ARequest.FilterIndex = 0;
        return true;
    };
    EXPECT_TRUE(window().writeTextOutput());
    EXPECT_EQ(asked, (std::vector<TZXFileFormat>{TZXFileFormat::ffCSV, TZXFileFormat::ffExcel}));
    const QList<QStringList> sheet = office::testing::sheetAsRead(path("list.xls"));
    ASSERT_EQ(sheet.size(), 4);
    EXPECT_EQ(sheet[0], (QStringList{QStringLiteral("コード"), QStringLiteral("氏名")}));
    EXPECT_EQ(sheet[3], (QStringList{zx::zx_cast<TRptRow>(m_form->PrintList()[2])->Code,
                                     zx::zx_cast<TRptRow>(m_form->PrintList()[2])->Name + QStringLiteral(", 様")}));

    // A text name writes the report's text whatever the chosen format.
    m_dialogs.Save = [this](TZXSaveRequest& ARequest) {
        // The upper-case ending shows that the check for a text name ignores case. The save
        // handler is not asked this time, so asked stays at two entries.
        ARequest.FileName = path("list.TXT");
        return true;
    };
    EXPECT_TRUE(window().writeTextOutput());
    QFile text(path("list.TXT"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("利用者一覧表")));
    EXPECT_EQ(asked.size(), 2u);

    // A cancelled dialog writes nothing and is no failure.
    m_dialogs.Save = [](TZXSaveRequest&) { return false; };
    EXPECT_TRUE(window().writeTextOutput());
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ReportOutputTest, F8CopiesTheSupportListingOfTheFormThatOwnsTheReport)
{
    THostFuncParam context;
    // gFuncParam is global and points at a local from here on, so the old value is kept and put
    // back before context goes out of scope.
    TFuncParam* const previous = gFuncParam;
    gFuncParam = &context;
    QWidget owner;
    owner.setObjectName(QStringLiteral("frmList"));
    auto* label = new QLabel(QStringLiteral("利用者一覧"), &owner);
    label->setObjectName(QStringLiteral("lblTitle"));
    // A control inside an unnamed one is left out with it.
    auto* unnamed = new QWidget(&owner);
    (new QLabel(QStringLiteral("内側"), unnamed))->setObjectName(QStringLiteral("lblInside"));
    TSampleAutoList& form = makeForm(3);
    // Hangs the report form under frmList, so that the listing describes the controls of that
    // window and not those of the report.
    form.setParent(&owner);
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    // The key is only looked up and not pressed; supportListing is called directly below. The
    // clipboard is cleared before the first call, so that an empty text after No shows that
    // nothing was copied.
    const auto shortcuts = window().findChildren<QShortcut*>();
    EXPECT_TRUE(std::any_of(shortcuts.begin(), shortcuts.end(),
                            [](const QShortcut* shortcut) { return shortcut->key() == QKeySequence(Qt::Key_F8); }));

    QGuiApplication::clipboard()->clear();
    m_messages.Messages.queueAnswer(ui::MessageAnswer::No);
    window().supportListing();
    EXPECT_EQ(m_messages.Messages.lastMessage().text,
              QStringLiteral("サポート内のコンポーネント情報を\r\nクリップボードにコピーしてよろしいですか？"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    m_messages.Messages.queueAnswer(ui::MessageAnswer::Yes);
    window().supportListing();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("モジュール名\t"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("\tfrmList\tQLabel\tlblTitle\t\"利用者一覧\"\t")));
    EXPECT_FALSE(copied.contains(QStringLiteral("lblInside"))) << copied.toStdString();
    EXPECT_FALSE(copied.endsWith(QStringLiteral("\r\n"))) << "trimmed";

    // Without this, owner would delete the form as its child at the end of the scope, and the
    // runner would later delete it a second time.
    form.setParent(nullptr); // the runner owns the report form
    gFuncParam = previous;
}

TEST_F(ReportOutputTest, PreviewPrintButtonPrintsThroughThePrinterPath)
{
    makeForm(50);
    m_runner.Settings.OutputFileName = path("from-preview.pdf");
    // A range kept from an earlier report does not narrow the preview's print.
    m_runner.Settings.PrintRange = QPrinter::PageRange;
    m_runner.Settings.FromPage = 2;
    m_runner.Settings.ToPage = 2;
    // Collects the flag of each font conversion: true for the pass that filled the preview, false
    // for the run that the print button starts. Exactly two entries also mean that the
    // page-counting pass converts nothing.
    std::vector<bool> conversions;
    m_runner.Environment.FontConvert = [&conversions](TfrmZXRepBase&, bool APrinting) {
        conversions.push_back(APrinting);
    };
    ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr));
    control("btnPrint").click();
    // The report ran again for the printer, and its conversion knew it followed a preview.
    EXPECT_EQ(conversions, (std::vector<bool>{true, false}));
    EXPECT_EQ(pdfPageCount(path("from-preview.pdf")), 3);
    EXPECT_TRUE(pdfWords(path("from-preview.pdf"), 3, 3).contains(QStringLiteral("3/3頁")));
    // Closing gives the copies and the range back.
    m_runner.Settings.Copies = 3;
    // Copies and range are given values other than the defaults here, so that the reset at closing
    // can be seen.
    m_runner.Settings.PrintRange = QPrinter::PageRange;
    window().close();
    EXPECT_EQ(m_runner.Settings.Copies, 1);
    EXPECT_EQ(m_runner.Settings.PrintRange, QPrinter::AllPages);
}

TEST_F(ReportOutputTest, PrintDialogKeepsItsAnswersOnlyWhenConfirmed)
{
    m_runner.Settings.MaxPage = 7;
    m_dialogs.Chosen = QStringLiteral("Inkjet");
    // Fills in the printer as a person would and then cancels. The answers are already on the
    // QPrinter by that time, so the checks show that PrintDialogShow copies them to Settings only
    // after a true result.
    m_dialogs.PrinterSetup = [](QPrinter& APrinter) {
        APrinter.setCopyCount(2);
        APrinter.setCollateCopies(true);
        APrinter.setPrintRange(QPrinter::PageRange);
        APrinter.setFromTo(2, 3);
        return false;
    };
    EXPECT_FALSE(m_runner.PrintDialogShow(5));
    EXPECT_EQ(m_runner.Settings.Copies, 1);
    EXPECT_EQ(m_runner.Settings.PrintRange, QPrinter::AllPages);
    EXPECT_TRUE(m_runner.Settings.PrinterName.isEmpty());

    // Copies the handler before the member is overwritten. The new handler runs the copy for the
    // same answers and then confirms them; calling m_dialogs.PrinterSetup from inside it would
    // call itself without end.
    const auto confirm = m_dialogs.PrinterSetup;
    m_dialogs.PrinterSetup = [confirm](QPrinter& APrinter) {
        confirm(APrinter);
        return true;
    };
    ASSERT_TRUE(m_runner.PrintDialogShow(5));
    EXPECT_EQ(m_runner.Settings.Copies, 2);
    EXPECT_TRUE(m_runner.Settings.Collate);
    EXPECT_EQ(m_runner.Settings.PrintRange, QPrinter::PageRange);
    EXPECT_EQ(m_runner.Settings.FromPage, 2);
    EXPECT_EQ(m_runner.Settings.ToPage, 3);
    EXPECT_EQ(m_runner.Settings.PrinterName, QStringLiteral("Inkjet"));
}

TEST_F(ReportOutputTest, ModulePrinterObjectRunsItsReportsHereWithItsParameters)
{
    TZXPrinter printer;
    // Connects the module's printer object with this runner. Its RepPreview gets the form's class
    // and not a finished form, so the form is made during the run and has to be fetched with
    // LastForm.
    m_runner.Install(printer);
    printer.Copies = 2;
    // Both objects are checked by address: the form must receive these very objects and not copies
    // of them.
    TRptRow target;
    TRptRow parameter;
    printer.ParamList.push_back(&parameter);
    printer.ParamStrings = QStringList{QStringLiteral("請求月=202612")};
    ASSERT_TRUE(printer.RepPreview(&TSampleAutoList::staticMetaObject, &target));
    auto* form = qobject_cast<TSampleAutoList*>(m_runner.LastForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->FZXTarget, &target);
    EXPECT_EQ(form->FOutputMode, TfrmZXRepBase::omPreview);
    EXPECT_EQ(form->ParamList, std::vector<TObject*>{&parameter});
    EXPECT_EQ(form->ParamStrings, QStringList{QStringLiteral("請求月=202612")});
    EXPECT_EQ(m_runner.Settings.Copies, 2);
    // The next report starts without them.
    EXPECT_TRUE(printer.ParamList.empty());
    EXPECT_TRUE(printer.ParamStrings.isEmpty());
}

// An empty logged list means that the run must not be logged at all.
struct AccessCase {
    const char* name;
    int mode;
    bool cancel;
    std::vector<int> logged;
};

class AccessLogTest : public ReportOutputTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessLogTest, PrintsAndPreviewsAreLoggedEvenWhenCancelled)
{
    const AccessCase& item = GetParam();
    TSampleAutoList& form = makeForm(3);
    form.ZXReportSet.OnPrintSetting = [&item](TfrmZXRepBase&, bool& ACancel) { ACancel = item.cancel; };
    m_runner.Settings.OutputFileName = path("logged.pdf");
    std::vector<int> logged;
    TRptRow target;
    // The handler must get the very target that was given to the runner. Collecting the operations
    // in a vector also catches a run that is logged twice.
    m_runner.OnAccessLog = [&](int AOperation, const TZXData* ATarget) {
        logged.push_back(AOperation);
        EXPECT_EQ(ATarget, &target);
    };
    // The results are left aside here, because the cancelled cases are meant to fail and the log
    // is what counts.
    switch (item.mode) {
    case TfrmZXRepBase::omPrepare: m_runner.RepPrepare(std::move(m_pending), &target); break;
    case TfrmZXRepBase::omPreview: m_runner.RepPreview(std::move(m_pending), &target); break;
    default: m_runner.RepPrint(std::move(m_pending), &target); break;
    }
    EXPECT_EQ(logged, item.logged);
    // The output name is set in all cases, so a preview, a preparation or a cancelled print that
    // wrote a file by mistake would show up here.
    EXPECT_EQ(QFile::exists(path("logged.pdf")), item.mode == TfrmZXRepBase::omPrint && !item.cancel);
}

// A cancelled run expects the same entry as a finished one, so the log cannot depend on the answer
// to the print setting. Preparing a report expects no entry.
INSTANTIATE_TEST_SUITE_P(
    Runs, AccessLogTest,
    ::testing::Values(AccessCase{"print", TfrmZXRepBase::omPrint, false, {TZXReportRunner::aoPrint}},
                      AccessCase{"cancelledPrint", TfrmZXRepBase::omPrint, true, {TZXReportRunner::aoPrint}},
                      AccessCase{"preview", TfrmZXRepBase::omPreview, false, {TZXReportRunner::aoPreview}},
                      AccessCase{"cancelledPreview", TfrmZXRepBase::omPreview, true, {TZXReportRunner::aoPreview}},
                      AccessCase{"prepare", TfrmZXRepBase::omPrepare, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
