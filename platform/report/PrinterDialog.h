#pragma once

#include "platform/report/PageModel.h"

class QPrinter;
class QWidget;

namespace report {

// The print dialog of the platform: printer, copies, collation, page range and
// printing to a PDF file. Every print command that asks for a printer asks
// through the one installed dialog, so that tests can choose in place of a
// person, as they answer messages. A command that prints without asking
// prints on the printer chosen before and tells when that printer fails.
class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;

    // Lets the person set up the printer for a document of pageCount pages
    // (pages 1..pageCount can be chosen); false when cancelled, the printer
    // then unchanged.
    virtual bool choose(QPrinter& printer, int pageCount, QWidget* parent) = 0;
};

// Qt's print dialog.
class QtPrinterDialog : public PrinterDialog {
public:
    bool choose(QPrinter& printer, int pageCount, QWidget* parent) override;
};

// The dialog in use: the one installed last, or else Qt's print dialog when
// the program has a screen; without one nobody could choose, so the default
// then says so on the error stream and cancels.
PrinterDialog& printerDialog();

// Installs the dialog for the whole process and returns the one it replaces
// (null for the default). The caller keeps it alive while installed.
PrinterDialog* installPrinterDialog(PrinterDialog* dialog);

// Installs a dialog for the life of the object, then puts the previous one back.
class ScopedPrinterDialog {
public:
    explicit ScopedPrinterDialog(PrinterDialog& dialog);
    ~ScopedPrinterDialog();

    ScopedPrinterDialog(const ScopedPrinterDialog&) = delete;
    ScopedPrinterDialog& operator=(const ScopedPrinterDialog&) = delete;

private:
    PrinterDialog* m_previous;
};

// Prints the pages and copies the printer is set up for (its page range, or
// every page; each copy a job of its own, see printJobs); the printer keeps
// its copy count. False when the printer cannot be used; nothing is told.
bool printAsSetUp(const Document& document, QPrinter& printer);

// Tells that the document with the title could not be printed.
void tellPrintFailure(const QString& title);

// Prints as set up without asking; a failure is told through the message
// service under the document's title. False when nothing could be printed.
bool printTellingFailure(const Document& document, QPrinter& printer);

} // namespace report
