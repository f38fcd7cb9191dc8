#include "framework/forms/reports/ZXExcelRep.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/PdfReader.h"
#include "platform/office/tests/PrintFixture.h"
#include "platform/os/DocumentOpener.h"
#include "platform/report/PreviewWindow.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

namespace {

namespace t = office::testing;

class NoDesktopProgram : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& path) override
    {
        documents << path;
        return false;
    }
    QStringList documents;
};

// A report on the print fixture that writes the date line into the first sheet.
class ListReport : public TExcelRep {
public:
    void WriteData(TObject*) override { WorkSheet()->setText(QStringLiteral("A9"), QStringLiteral("記入した行")); }
};

struct Install {
    QTemporaryDir install, work;
    QString templatePath = QDir(install.path()).filePath(QStringLiteral("一覧表.zxt"));
    Install() { EXPECT_TRUE(t::writePrintWorkbook(templatePath)); }
};

TEST(TemplatePrintTest, PrintsAllSheetsTheFirstOnlyOrAPageRangeOnThePrinter)
{
    struct Case {
        bool firstSheetOnly;
        int from, to;
        std::vector<const char*> firstWords; // of each printed page
    };
    const Case cases[] = {
        {false, 1, INT_MAX, {"利用実績表", "見出し", "見出し"}}, // the hidden sheet left out
        {true, 1, INT_MAX, {"利用実績表"}},
        {false, 1, 2, {"利用実績表", "見出し"}},
    };
    for (const auto& c : cases) {
        Install files;
        ui::ScriptedMessageService messages;
        ui::ScopedMessageService scopedMessages(messages);
        ListReport report;
        report.PrintFirstSheetOnly = c.firstSheetOnly;
        report.TemplateOpen(files.templatePath, files.work.path(), nullptr);
        ASSERT_NE(report.WorkBook(), nullptr);
        report.PrintFileName = QDir(files.work.path()).filePath(QStringLiteral("printed.pdf"));
        ASSERT_TRUE(report.ExcelPrint(c.from, c.to));
        const auto layout = t::pdfLayout(report.PrintFileName);
        ASSERT_EQ(layout.pages.size(), c.firstWords.size()) << c.from << "-" << c.to;
        for (std::size_t page = 0; page < c.firstWords.size(); ++page) {
            const auto first = layout.firstOnPage(int(page) + 1);
            ASSERT_TRUE(first);
            EXPECT_EQ(first->text, QString::fromUtf8(c.firstWords[page]));
        }
        // The filled value is printed; the first sheet portrait, the list landscape.
        EXPECT_TRUE(layout.first(QStringLiteral("記入した行"), 1));
        EXPECT_LT(layout.pages[0].width(), layout.pages[0].height());
        if (layout.pages.size() > 1) {
            EXPECT_GT(layout.pages[1].width(), layout.pages[1].height());
        }
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST(TemplatePrintTest, APrinterThatIsNotThereAsksThePrintDialogWhichOffersAPdfFile)
{
    struct Case {
        const char* printer;        // the report's printer
        QStringList printers;       // what the system has
        const char* systemDefault;
    };
    const Case cases[] = {
        {"", {}, ""},                                  // no printer at all
        {"", {QStringLiteral("事務所")}, ""},           // none is the default
        {"倉庫", {QStringLiteral("事務所")}, "事務所"},   // the report's printer is gone
    };
    for (const auto& c : cases) {
        for (const bool cancel : {true, false}) {
            SCOPED_TRACE(std::string(c.printer) + (cancel ? " cancelled" : " a PDF file chosen"));
            Install files;
            ui::ScriptedMessageService messages;
            ui::ScopedMessageService scopedMessages(messages);
            // The system's printers as the case has them, none of which the report can use.
            const report::testing::PdfPrinters none;
            const QString chosen = files.work.filePath(QStringLiteral("印刷.pdf"));
            report::testing::PdfFileDialog dialog(cancel ? QString() : chosen);
            ListReport report;
            report.TemplateOpen(files.templatePath, files.work.path(), nullptr);
            report.PrinterName = QString::fromUtf8(c.printer);
            report.PrinterNames = [&] { return c.printers; };
            report.SystemDefaultPrinter = [&] { return QString::fromUtf8(c.systemDefault); };
            EXPECT_EQ(report.ExcelPrint(), !cancel);
            EXPECT_EQ(dialog.Asked, 1);
            EXPECT_TRUE(messages.messages().empty());
            EXPECT_EQ(QFile::exists(chosen), !cancel);
        }
    }
}

TEST(TemplatePrintTest, APrinterThatFailsIsToldAndPagesBeyondTheWorkbookPrintNothing)
{
    Install files;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    ListReport report;
    report.TemplateOpen(files.templatePath, files.work.path(), nullptr);
    report.PrintFileName = QDir(files.work.path()).filePath(QStringLiteral("無い/フォルダ/印刷.pdf"));
    EXPECT_FALSE(report.ExcelPrint());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().kind, ui::MessageKind::Error);
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("印刷できませんでした。"));

    report.PrintFileName = QDir(files.work.path()).filePath(QStringLiteral("印刷.pdf"));
    EXPECT_FALSE(report.ExcelPrint(4, 9)); // the workbook has three pages
    EXPECT_FALSE(QFile::exists(report.PrintFileName));
    EXPECT_EQ(messages.messages().size(), 1u);
}

TEST(TemplatePrintTest, WithoutADesktopProgramTheWorkbookOpensInThePreviewWindow)
{
    Install files;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    NoDesktopProgram opener;
    os::ScopedDocumentOpener scopedOpener(opener);
    QPointer<report::PreviewWindow> window;
    {
        ListReport report;
        report.TemplateOpen(files.templatePath, files.work.path(), nullptr);
        report.ExcelShow();
        ASSERT_EQ(opener.documents, QStringList{report.OutputPath()});
        window = report.PreviewWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(messages.messages().empty());
    }
    // The window is the user's: it outlives the report.
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->document().pageCount(), 3);
    EXPECT_TRUE(window->document().pages.front().texts().contains(QStringLiteral("記入した行")));
    // Each page on its sheet's paper: the first sheet portrait, the list landscape.
    window->resize(900, 700);
    window->setZoom(report::PreviewWindow::Zoom::WholePage);
    EXPECT_LT(window->shownPageSize().width(), window->shownPageSize().height());
    window->showPage(2);
    EXPECT_GT(window->shownPageSize().width(), window->shownPageSize().height());
    window->grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/render57/preview-page2.png")));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// A module's forms are application-modal: the workbook's preview stands above the one that
// asked for it, takes its clicks through the modal blocking, and goes with it.
TEST(TemplatePrintTest, TheWorkbookPreviewStandsAboveTheModalFormThatAskedForItAndGoesWithIt)
{
    Install files;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    NoDesktopProgram opener;
    os::ScopedDocumentOpener scopedOpener(opener);
    auto caller = std::make_unique<QDialog>();
    caller->setWindowModality(Qt::ApplicationModal);
    caller->resize(400, 300);
    caller->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(caller.get()));
    ASSERT_EQ(QApplication::activeModalWidget(), caller.get());

    QPointer<report::PreviewWindow> window;
    {
        ListReport report;
        report.TemplateOpen(files.templatePath, files.work.path(), nullptr);
        report.ExcelShow();
        window = report.PreviewWindow();
    }
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), caller->windowHandle());
    auto* next = window->findChild<QAbstractButton*>(QStringLiteral("btnNext"));
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      next->mapTo(window.data(), next->rect().center()));
    EXPECT_EQ(window->currentPage(), 2);

    caller.reset();
    EXPECT_FALSE(window);
}

TEST(TemplatePrintTest, APdfOfTheWorkbookIsWrittenIntoNewFolders)
{
    Install files;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    ListReport report;
    report.TemplateOpen(files.templatePath, files.work.path(), nullptr);
    const QString pdf = QDir(files.work.path()).filePath(QStringLiteral("出力/月次/一覧表.pdf"));
    ASSERT_TRUE(report.ExcelSaveAsPdf(pdf));
    const auto layout = t::pdfLayout(pdf);
    EXPECT_EQ(layout.pages.size(), 3u);
    EXPECT_TRUE(layout.first(QStringLiteral("記入した行"), 1));
    EXPECT_TRUE(messages.messages().empty());
    // A path that cannot be written is told, and no report without a workbook writes.
    QFile blocker(QDir(files.work.path()).filePath(QStringLiteral("ふさぐ")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(report.ExcelSaveAsPdf(QDir(blocker.fileName()).filePath(QStringLiteral("x.pdf"))));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.startsWith(QStringLiteral("ファイルを保存できませんでした。")));
    report.ExcelClose();
    EXPECT_FALSE(report.ExcelSaveAsPdf(pdf + QStringLiteral(".2")));
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".2")));
}

} // namespace
