// The platform's print dialog: Qt's dialog offers printer, copies, pages and a PDF file; the
// preview asks through the installed dialog, which tests replace; a program without a screen
// never waits on a dialog; a print that asks nothing tells when the printer cannot be used.

#include "Poppler.h"
#include "SampleListReport.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/PrinterDialog.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace report;
using report::testing::SampleListReport;
using report::testing::sampleRecipients;

namespace {

// Chooses as the test says, in place of a person.
class ScriptedPrinterDialog : public PrinterDialog {
public:
    std::function<bool(QPrinter&)> answer;
    int shown = 0;
    int offeredPages = 0;

    bool choose(QPrinter& printer, int pageCount, QWidget*) override
    {
        ++shown;
        offeredPages = pageCount;
        return answer ? answer(printer) : false;
    }
};

Document sampleDocument(int recipients)
{
    return SampleListReport(sampleRecipients(recipients)).report().build();
}

TEST(QtPrinterDialogTest, OffersThePrinterCopiesThePagesOfTheDocumentAndAPdfFile)
{
    QPrinter printer(QPrinter::HighResolution);
    QtPrinterDialog dialog;
    bool seen = false;
    QAbstractPrintDialog::PrintDialogOptions options;
    int minPage = 0;
    int maxPage = 0;
    // The dialog is modal: it is read and left from within its own loop.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (shown == nullptr)
            return;
        seen = true;
        options = shown->options();
        minPage = shown->minPage();
        maxPage = shown->maxPage();
        shown->reject();
    });
    EXPECT_FALSE(dialog.choose(printer, 7, nullptr));
    ASSERT_TRUE(seen);
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintToFile));
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintCollateCopies));
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 7);
}

TEST(PrinterDialogTest, WithoutAScreenNoDialogWaitsAndThePrinterStaysAsItWas)
{
    // The tests run offscreen: nobody could answer a dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/never-chosen.pdf"));
    EXPECT_FALSE(printerDialog().choose(printer, 3, nullptr));
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/never-chosen.pdf"));
}

TEST(PrinterDialogTest, ThePreviewsPrinterSetupAsksTheInstalledDialogAndPrintsWhatWasChosen)
{
    QTemporaryDir dir;
    ScriptedPrinterDialog chooser;
    const ScopedPrinterDialog installed(chooser);
    const QString path = dir.filePath(QStringLiteral("preview.pdf"));
    chooser.answer = [&path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    QtPreviewDialogs dialogs;
    PreviewWindow window(sampleDocument(100), dialogs);
    ASSERT_GE(window.document().pageCount(), 2);
    EXPECT_TRUE(window.setUpPrinter());
    EXPECT_EQ(chooser.shown, 1);
    EXPECT_EQ(chooser.offeredPages, window.document().pageCount());
    EXPECT_TRUE(window.printDocument());
    EXPECT_EQ(report::testing::pdfPageCount(path), window.document().pageCount());
}

TEST(PrinterDialogTest, APrintThatAsksNothingTellsWhenThePrinterCannotBeUsed)
{
    QTemporaryDir dir;
    ui::ScriptedMessageService messages;
    const ui::ScopedMessageService messagesInstalled(messages);
    const Document document = sampleDocument(100);
    struct Case {
        const char* name;
        QString file;
        bool printed;
    };
    // A file in a folder that does not exist: the painter cannot begin, as on a machine
    // without the printer it was to print on.
    const Case cases[] = {
        {"a printer that works", dir.filePath(QStringLiteral("out.pdf")), true},
        {"a printer that cannot be used", dir.filePath(QStringLiteral("missing/folder/out.pdf")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.file);
        printer.setCopyCount(2);
        EXPECT_EQ(printTellingFailure(document, printer), c.printed);
        EXPECT_EQ(printer.copyCount(), 2);
        if (c.printed) {
            EXPECT_TRUE(messages.messages().empty());
            // Each copy is a job of its own: the file holds the last one.
            EXPECT_EQ(report::testing::pdfPageCount(c.file), document.pageCount());
        } else {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Error);
            EXPECT_EQ(messages.lastMessage().caption, document.title);
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("印刷できませんでした。"));
            EXPECT_FALSE(QFile::exists(c.file));
        }
    }
}

} // namespace
