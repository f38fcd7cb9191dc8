/*
 * Asks for a printer through a replaceable dialog and prints a document the way that printer was
 * set up. printerDialog hands out the installed dialog, or else a default chosen by whether there
 * is a screen. The QPrinter carries the choice onwards: printAsSetUp reads range, copies and
 * collation back from it.
 */
#include "platform/report/PrinterDialog.h"

#include "platform/report/Output.h"
#include "platform/report/PrintPlan.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Screen.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <atomic>
#include <iostream>

namespace report {
namespace {

// Null stands for the default dialog. The pointer is not owned, so a dialog must outlive its
// installation.
std::atomic<PrinterDialog*> installedDialog{nullptr};

// Without a screen nobody can choose a printer: waiting would hang the program.
class HeadlessPrinterDialog : public PrinterDialog {
public:
    bool choose(QPrinter&, int, QWidget*) override
    {
        std::cerr << "[画面なし] 印刷ダイアログは表示できないため取り消しました。\n";
        return false;
    }
};

PrinterDialog& defaultDialog()
{
    if (ui::hasScreen()) {
        static QtPrinterDialog screenDialog;
        return screenDialog;
    }
    static HeadlessPrinterDialog headlessDialog;
    return headlessDialog;
}

} // namespace

bool QtPrinterDialog::choose(QPrinter& printer, int pageCount, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(pageCount, 1));
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

PrinterDialog& printerDialog()
{
    if (PrinterDialog* dialog = installedDialog.load())
        return *dialog;
    return defaultDialog();
}

PrinterDialog* installPrinterDialog(PrinterDialog* dialog)
{
    // Hands back the replaced dialog for ScopedPrinterDialog to reinstall, so nested scopes must
    // end in reverse order.
    return installedDialog.exchange(dialog);
}

ScopedPrinterDialog::ScopedPrinterDialog(PrinterDialog& dialog)
    : m_previous(installPrinterDialog(&dialog))
{
}

ScopedPrinterDialog::~ScopedPrinterDialog()
{
    installPrinterDialog(m_previous);
}

bool printAsSetUp(const Document& document, QPrinter& printer)
{
    int first = 1;
    int last = document.pageCount();
    // Pages 3 to 9 of a five-page document become 3 to 5; a fromPage of 0 means no range was set.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::min(printer.toPage(), last);
    }
    const int copies = printer.copyCount();
    const bool collate = printer.collateCopies();
    bool printed = true;
    // The jobs already repeat the pages: with the count left at 3, three jobs would give nine
    // copies.
    printer.setCopyCount(1);
    for (const PrintJob& job : printJobs(first, last, copies, collate)) {
        if (!print(document, printer, job.firstPage, job.lastPage)) {
            // Leaves the loop instead of returning, so that the copy count is put back below.
            printed = false;
            break;
        }
    }
    printer.setCopyCount(copies);
    return printed;
}

void tellPrintFailure(const QString& title)
{
    ui::messageService().error(title, QStringLiteral("印刷できませんでした。"));
}

bool printTellingFailure(const Document& document, QPrinter& printer)
{
    if (printAsSetUp(document, printer))
        return true;
    tellPrintFailure(document.title);
    return false;
}

} // namespace report
