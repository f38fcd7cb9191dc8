#include "Poppler.h"
#include "SampleListReport.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintPlan.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

using namespace report;
using report::testing::SampleListReport;
using report::testing::sampleRecipients;

namespace {

// Answers the preview's dialogs as a test script says.
class ScriptedDialogs : public PreviewDialogs {
public:
    std::function<bool(QPrinter&)> printerSetup;
    // Left empty, it stands for a cancelled file dialog.
    QString textFile;
    int printerSetups = 0;

    bool setUpPrinter(QPrinter& printer, int, QWidget*) override
    {
        ++printerSetups;
        // Without a script the setup counts as cancelled. A script can set up the printer it is
        // handed, and that is how tests direct the output into a file.
        return printerSetup ? printerSetup(printer) : false;
    }
    QString textFileName(const QString& suggested, QWidget*) override
    {
        // Kept even when the answer is a cancel, so a test can tell a dialog that was cancelled
        // from one that was never asked.
        suggestedName = suggested;
        return textFile;
    }
    QString suggestedName;
};

class PreviewTest : public ::testing::Test {
protected:
    // The list lives only during this call; the window goes on with the document built from it.
    // Calling this again replaces the window before.
    PreviewWindow& open(int recipients)
    {
        SampleListReport list(sampleRecipients(recipients));
        m_window = std::make_unique<PreviewWindow>(list.report().build(), m_dialogs);
        m_window->show();
        return *m_window;
    }
    template <class T = QAbstractButton>
    T& control(const char* name)
    {
        // Finds a control by object name and type together, so a name on a widget of another type
        // counts as not found. Renaming a control in the window breaks the tests here.
        T* found = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    bool enabled(const char* name) { return control(name).isEnabled(); }
    QString pageLabel() { return control<QLabel>("lblPage").text(); }

    QTemporaryDir m_dir;
    // The window goes on asking this object while it lives. Members are destroyed in reverse
    // order, so the dialogs must stay declared before the window.
    ScriptedDialogs m_dialogs;
    std::unique_ptr<PreviewWindow> m_window;
};

} // namespace

TEST_F(PreviewTest, PageButtonsMoveThroughThePagesAndDisableAtTheEnds)
{
    PreviewWindow& window = open(1000);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("利用者一覧表"));
    // The label starts with two spaces, which belong to the expected text.
    EXPECT_EQ(pageLabel(), QStringLiteral("  1 / 25"));
    EXPECT_FALSE(enabled("btnFirst"));
    EXPECT_FALSE(enabled("btnPrev"));
    EXPECT_TRUE(enabled("btnNext"));
    EXPECT_TRUE(enabled("btnLast"));

    // click() runs the button's action before it returns, so the results can be checked without
    // running the event loop.
    control("btnNext").click();
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_EQ(pageLabel(), QStringLiteral("  2 / 25"));
    EXPECT_TRUE(enabled("btnFirst"));
    EXPECT_TRUE(enabled("btnPrev"));

    control("btnLast").click();
    EXPECT_EQ(pageLabel(), QStringLiteral("  25 / 25"));
    EXPECT_FALSE(enabled("btnNext"));
    EXPECT_FALSE(enabled("btnLast"));
    control("btnPrev").click();
    EXPECT_EQ(window.currentPage(), 24);
    control("btnFirst").click();
    EXPECT_EQ(window.currentPage(), 1);
}

TEST_F(PreviewTest, OnePageReportDisablesAllPageButtons)
{
    // Ten rows fit on one page, which is then both the first and the last.
    open(10);
    EXPECT_EQ(pageLabel(), QStringLiteral("  1 / 1"));
    for (const char* name : {"btnFirst", "btnPrev", "btnNext", "btnLast"})
        EXPECT_FALSE(enabled(name)) << name;
}

TEST_F(PreviewTest, ZoomModesSizeThePage)
{
    PreviewWindow& window = open(100);
    // The expected sizes are worked out from the window's own resolution, so the test does not
    // depend on the screen. At 96 dpi a width of 210 mm is 793.7 and becomes 794 at 100 percent,
    // and 1191 at 150 percent.
    const qreal dotsPerMm = window.logicalDpiX() / 25.4;
    const struct {
        const char* radio;
        PreviewWindow::Zoom zoom;
        qreal factor;
    } fixed[] = {{"rag100", PreviewWindow::Zoom::Percent100, 1.0},
                 {"rag150", PreviewWindow::Zoom::Percent150, 1.5},
                 {"rag200", PreviewWindow::Zoom::Percent200, 2.0}};
    for (const auto& c : fixed) {
        control(c.radio).click();
        EXPECT_EQ(window.zoom(), c.zoom) << c.radio;
        EXPECT_NEAR(window.shownPageSize().width(), std::ceil(210 * dotsPerMm * c.factor), 1) << c.radio;
        EXPECT_NEAR(window.shownPageSize().height(), std::ceil(297 * dotsPerMm * c.factor), 1) << c.radio;
    }

    const QSize viewport = control<QScrollArea>("qrpPreview").viewport()->size();
    control("ragAllFit").click();
    EXPECT_EQ(window.zoom(), PreviewWindow::Zoom::WholePage);
    EXPECT_LE(window.shownPageSize().width(), viewport.width());
    EXPECT_LE(window.shownPageSize().height(), viewport.height());
    // The upper limits alone would accept a tiny page; this makes the page use nearly the full
    // height.
    EXPECT_GE(window.shownPageSize().height(), viewport.height() - 20);

    control("ragWidthFit").click();
    EXPECT_EQ(window.zoom(), PreviewWindow::Zoom::WidthFit);
    EXPECT_LE(window.shownPageSize().width(), viewport.width());
    EXPECT_GE(window.shownPageSize().width(), viewport.width() - 40);
    // Fitted by width, the page must be higher than the view, which tells this mode from the
    // whole-page one.
    EXPECT_GT(window.shownPageSize().height(), viewport.height());

    // A fitted page follows the window's size.
    const int before = window.shownPageSize().width();
    // No events are processed by hand after this, so the page must take its new size as part of
    // the resize. Of the 200 pixels gained, at least 150 must reach the page.
    window.resize(window.width() + 200, window.height());
    const int wider = control<QScrollArea>("qrpPreview").viewport()->width();
    EXPECT_GT(window.shownPageSize().width(), before + 150);
    EXPECT_LE(window.shownPageSize().width(), wider);
    EXPECT_GE(window.shownPageSize().width(), wider - 40);
}

TEST_F(PreviewTest, PrintButtonPrintsTheRangeSetUpThroughThePrinterPath)
{
    open(1000);
    const QString path = m_dir.filePath(QStringLiteral("preview.pdf"));
    m_dialogs.printerSetup = [&path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The range is part of what the dialog sets on the printer, and printing has to read it
        // from there: pages 24 and 25 out of 25.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(24, 25);
        return true;
    };
    control("btnPrinterSetup").click();
    EXPECT_EQ(m_dialogs.printerSetups, 1);
    // The busy indicator is on while the jobs print, with the window disabled.
    QStringList busy;
    // Each entry records two things at the moment of the call, whether printing is on and whether
    // the window is enabled.
    m_window->printingChanged = [this, &busy](bool printing) {
        busy << QStringLiteral("%1:%2").arg(printing).arg(m_window->isEnabled());
    };
    control("btnPrint").click();
    // The second entry fixes the order at the end: the hook hears that printing is over while the
    // window is still disabled, and only then is the window enabled again.
    EXPECT_EQ(busy, (QStringList{QStringLiteral("1:0"), QStringLiteral("0:0")}));
    EXPECT_TRUE(m_window->isEnabled());

    EXPECT_EQ(report::testing::pdfPageCount(path), 2);
    const QString text = report::testing::pdfText(path, 1, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("24 / 25 頁"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("25 / 25 頁"))) << text.toStdString();
    // The last recipient's code stands on page 25, which shows that the end of the range was
    // printed too.
    EXPECT_TRUE(text.contains(QStringLiteral("001000"))) << text.toStdString();
}

// A print on a printer the system does not have fails and is told; the preview keeps a
// printer that can still be set up and print, here into a PDF file.
TEST_F(PreviewTest, AfterAFailedPrintThePreviewPrintsAgain)
{
    open(30);
    // Declared before the scope that puts it in place, so it outlives that scope; messages are
    // collected here instead of opening a box.
    ui::ScriptedMessageService messages;
    const ui::ScopedMessageService scope(messages);
    const QString path = m_dir.filePath(QStringLiteral("again.pdf"));
    // The same script answers both setups; this switch decides whether it picks the missing
    // printer or the file.
    bool toFile = false;
    m_dialogs.printerSetup = [&](QPrinter& printer) {
        if (toFile) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
        } else {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(QStringLiteral("この機械にないプリンタ"));
        }
        return true;
    };
    control("btnPrinterSetup").click();
    EXPECT_FALSE(m_window->printDocument());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("印刷できませんでした。"));
    // An active state would mean that the failed job was still open.
    EXPECT_NE(m_window->printer().printerState(), QPrinter::Active);

    toFile = true;
    control("btnPrinterSetup").click();
    EXPECT_EQ(m_window->printer().outputFileName(), path);
    EXPECT_TRUE(m_window->printDocument());
    // Still the one message from the failed attempt: a successful print says nothing.
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(report::testing::pdfPageCount(path), 1);
}

// With no printer to print on, 印刷 asks for one first, the PDF file among them; what was
// chosen then prints without asking again. Cancelled, nothing prints and nothing is told.
TEST_F(PreviewTest, WithNoPrinterThePrintButtonAsksForOneFirst)
{
    const report::testing::PdfPrinters none; // the system has no printer
    ui::ScriptedMessageService messages;
    const ui::ScopedMessageService scope(messages);
    // Opened after the system's printers have been replaced, so the window already finds none when
    // it is made.
    open(30);
    m_dialogs.printerSetup = [](QPrinter&) { return false; };
    EXPECT_FALSE(m_window->printDocument());
    // Asked once and cancelled. printDocument() returns false, but unlike a failed print it gives
    // no message.
    EXPECT_EQ(m_dialogs.printerSetups, 1);
    EXPECT_TRUE(messages.messages().empty());

    const QString path = m_dir.filePath(QStringLiteral("chosen.pdf"));
    m_dialogs.printerSetup = [&path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    control("btnPrint").click();
    EXPECT_EQ(m_dialogs.printerSetups, 2);
    EXPECT_EQ(report::testing::pdfPageCount(path), 1);
    // With the first file gone, the page count below can only come from a second print. The setup
    // count staying at 2 then shows that the chosen output was remembered.
    ASSERT_TRUE(QFile::remove(path));
    control("btnPrint").click();
    EXPECT_EQ(m_dialogs.printerSetups, 2);
    EXPECT_EQ(report::testing::pdfPageCount(path), 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PreviewTest, TextButtonWritesTheTextFileTheDialogNames)
{
    PreviewWindow& window = open(100);
    control("btnTextOut").click();
    // The suggestion is the report's title with the ending .txt. It is recorded although the
    // dialog was cancelled, since textFile is still empty.
    EXPECT_EQ(m_dialogs.suggestedName, QStringLiteral("利用者一覧表.txt"));
    EXPECT_FALSE(window.writeTextOutput()); // cancelled: nothing written

    m_dialogs.textFile = m_dir.filePath(QStringLiteral("一覧.txt"));
    control("btnTextOut").click();
    QFile file(m_dialogs.textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // 100 recipients fill three pages of 40, 40 and 20 rows, with two form feeds between them.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("000100 髙橋　健太 第2事業所"))) << text.toStdString();
}

TEST_F(PreviewTest, HooksHearOfTheChosenPrinterTheWrittenTextAndTheClosing)
{
    PreviewWindow& window = open(10);
    QStringList heard;
    // The hooks write into one list, so the comparison at the end checks their order as well as
    // their calls.
    window.printerChosen = [&heard](QPrinter&) { heard.push_back(QStringLiteral("printer")); };
    window.textWritten = [&heard](const QString& path) { heard.push_back(path); };
    window.closing = [&heard] { heard.push_back(QStringLiteral("closing")); };

    // No script is set yet, so the setup is cancelled. A hook called here all the same would put a
    // second "printer" into the list.
    EXPECT_FALSE(window.setUpPrinter()); // cancelled: nobody hears of it
    m_dialogs.printerSetup = [](QPrinter&) { return true; };
    EXPECT_TRUE(window.setUpPrinter());
    m_dialogs.textFile = m_dir.filePath(QStringLiteral("list.txt"));
    control("btnTextOut").click();
    window.close();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("printer"), m_dialogs.textFile, QStringLiteral("closing")}));
}

TEST_F(PreviewTest, FileOutputTakesTheTextButtonOver)
{
    PreviewWindow& window = open(10);
    int asked = 0;
    // Setting a file output also changes the button's text and font, and from then on a click runs
    // this function in place of the text output.
    window.setFileOutput([&asked] {
        ++asked;
        return true;
    });
    QAbstractButton& button = control("btnTextOut");
    EXPECT_EQ(button.text(), QStringLiteral("ファイル"));
    EXPECT_TRUE(button.font().bold());
    button.click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_dialogs.suggestedName.isEmpty()); // the text dialog was not asked
}

TEST_F(PreviewTest, APreviewShowsAboveTheModalFormThatAskedForItAndTakesItsClicks)
{
    // The forms of the system are application-modal: a window that is not one of theirs
    // stands behind them and gets no input until they end.
    QDialog caller;
    caller.setWindowModality(Qt::ApplicationModal);
    caller.resize(400, 300);
    caller.show();
    // The window handles compared below exist only once the windows are really shown, so the test
    // waits for that and not just for show().
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caller));
    ASSERT_EQ(QApplication::activeModalWidget(), &caller);

    SampleListReport list(sampleRecipients(1000));
    m_window = std::make_unique<PreviewWindow>(list.report().build(), m_dialogs);
    m_window->showAboveCaller();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    EXPECT_TRUE(m_window->isMaximized());
    ASSERT_NE(m_window->windowHandle(), nullptr);
    // The transient parent is what keeps the preview above the form that asked for it.
    EXPECT_EQ(m_window->windowHandle()->transientParent(), caller.windowHandle());

    // Clicks as the window system delivers them, through the modal blocking.
    auto click = [this](const char* name) {
        QAbstractButton& button = control(name);
        // Sent to the window and not to the button: click() on the button would work even if the
        // modal form blocked the preview. The position therefore has to be turned into the
        // window's coordinates.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button.mapTo(m_window.get(), button.rect().center()));
    };
    click("btnNext");
    EXPECT_EQ(m_window->currentPage(), 2);
    click("btnClose");
    EXPECT_FALSE(m_window->isVisible());
    // Closing the preview must not take the calling form with it.
    EXPECT_TRUE(caller.isVisible());
}

TEST_F(PreviewTest, APreviewAskedForWithNoWindowInFrontShowsOnItsOwn)
{
    SampleListReport list(sampleRecipients(10));
    m_window = std::make_unique<PreviewWindow>(list.report().build(), m_dialogs);
    m_window->showAboveCaller();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    EXPECT_TRUE(m_window->isMaximized());
    // Shown in the same way as above a form, but with no modal form open there is nothing to
    // attach to.
    EXPECT_EQ(m_window->windowHandle()->transientParent(), nullptr);
}

TEST(PrintPlanTest, CopiesArePrintedAsSeparateJobs)
{
    const struct {
        int first, last, copies;
        bool collate;
        std::vector<PrintJob> jobs;
    } cases[] = {
        {2, 3, 2, false, {{2, 2}, {2, 2}, {3, 3}, {3, 3}}},
        {2, 3, 2, true, {{2, 3}, {2, 3}}},
        {1, 5, 1, false, {{1, 5}}},
        {1, 5, 0, true, {{1, 5}}},
        {4, 3, 2, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printJobs(c.first, c.last, c.copies, c.collate), c.jobs)
            << c.first << "-" << c.last << " x" << c.copies << (c.collate ? " collated" : "");
}

TEST_F(PreviewTest, ARunWaitsForThePreviewItShowedToBeClosedButNotForOnesShownBefore)
{
    PreviewWindow& earlier = open(3);
    // The list holds QPointers, which turn null when a window is destroyed, so a snapshot never
    // points to a dead preview.
    const std::vector<QPointer<PreviewWindow>> before = shownPreviews();
    ASSERT_EQ(before.size(), 1u);
    // Shown before the run's document: no reason to wait.
    waitForPreviewsShownSince(before, true);
    EXPECT_TRUE(earlier.isVisible());

    SampleListReport list(sampleRecipients(3));
    PreviewWindow document(list.report().build(), m_dialogs);
    document.show();
    bool closedWhileWaiting = false;
    // The timer fires only when an event loop runs, and none runs here except inside the wait. The
    // flag therefore shows that the call really waited and that closing the preview ended it.
    QTimer::singleShot(0, &document, [&] {
        closedWhileWaiting = true;
        document.close();
    });
    waitForPreviewsShownSince(before, true);
    EXPECT_TRUE(closedWhileWaiting);
    EXPECT_FALSE(document.isVisible());
    EXPECT_TRUE(earlier.isVisible());

    // Without a screen nobody could close it: the run goes on at once.
    document.show();
    // Nothing is set to close the window this time, so a wait would never end. It must return at
    // once and leave the preview open.
    waitForPreviewsShownSince(before, false);
    EXPECT_TRUE(document.isVisible());
}
