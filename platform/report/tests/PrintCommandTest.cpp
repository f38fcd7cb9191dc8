// A print that asks nothing: on the printer it has, else the print dialog asked once for the
// command, whose later documents go where the first went; a cancelled dialog prints nothing
// more in the command and asks no more.

#include "Poppler.h"
#include "SampleListReport.h"

#include "platform/report/Output.h"
#include "platform/report/PrintCommand.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/QtPrinters.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;
using report::testing::PdfFileDialog;
using report::testing::PdfPrinters;

namespace {

Document sampleDocument(int recipients)
{
    return report::testing::SampleListReport(report::testing::sampleRecipients(recipients)).report().build();
}

// Prints the document as a screen's 印刷 does: made ready, then printed; false when not.
bool printWithoutAsking(const Document& document)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!readyToPrint(printer, document.pageCount()))
        return false;
    return print(document, printer, 1, document.pageCount());
}

TEST(PrintCommandTest, APrinterOfTheSystemIsUsedWithoutAsking)
{
    QTemporaryDir dir;
    PdfPrinters printers(dir.path());
    PdfFileDialog dialog(dir.filePath(QStringLiteral("asked.pdf")));
    QPrinter printer(QPrinter::HighResolution);
    printerDirectory().select(printer, PdfPrinters::Name());
    EXPECT_TRUE(readyToPrint(printer, 1));
    EXPECT_EQ(dialog.Asked, 0);
}

TEST(PrintCommandTest, WithoutAPrinterTheCommandAsksOnceAndItsDocumentsGoToNumberedFiles)
{
    QTemporaryDir dir;
    const PdfPrinters none;
    const QString chosen = dir.filePath(QStringLiteral("請求.pdf"));
    PdfFileDialog dialog(chosen);
    const Document first = sampleDocument(3);
    const Document second = sampleDocument(100);
    ASSERT_GT(second.pageCount(), first.pageCount());
    {
        const PrintCommand command;
        EXPECT_TRUE(printWithoutAsking(first));
        EXPECT_TRUE(printWithoutAsking(second));
        EXPECT_FALSE(command.cancelled());
    }
    EXPECT_EQ(dialog.Asked, 1);
    EXPECT_EQ(report::testing::pdfPageCount(chosen), first.pageCount());
    EXPECT_EQ(report::testing::pdfPageCount(dir.filePath(QStringLiteral("請求-2.pdf"))), second.pageCount());

    // The next command is a command of its own: it asks again.
    EXPECT_TRUE(printWithoutAsking(first));
    EXPECT_EQ(dialog.Asked, 2);
}

TEST(PrintCommandTest, ACancelledDialogPrintsNothingMoreInTheCommandAndAsksNoMore)
{
    QTemporaryDir dir;
    const PdfPrinters none;
    PdfFileDialog cancelling;
    const Document document = sampleDocument(3);
    {
        const PrintCommand command;
        {
            // A command given inside another belongs to the outer one.
            const PrintCommand inner;
            EXPECT_FALSE(printWithoutAsking(document));
        }
        EXPECT_TRUE(command.cancelled());
        EXPECT_FALSE(printWithoutAsking(document));
    }
    EXPECT_EQ(cancelling.Asked, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
