#pragma once

// Where a print that was not asked for goes. A screen's 印刷 prints on the printer the
// report names or on the system's default one, without a dialog. Where there is no such
// printer (none on the system, or the one named is gone), the print dialog is asked
// instead, which still offers a PDF file; a print command that prints several documents
// (a batch run) asks once and sends its later documents where the first went.

class QPrinter;
class QString;
class QWidget;

namespace report {

// True when the printer can print: a PDF file is named, or it is a printer the installed
// directory has.
bool hasUsablePrinter(const QPrinter& printer);

// One print command of the person's (a press of 印刷, a batch run), for the life of the
// object. Commands nest: an inner one belongs to the outermost.
class PrintCommand {
public:
    PrintCommand();
    ~PrintCommand();

    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;

    // True once the person cancelled the print dialog of this command: its later
    // documents are not printed and not asked for.
    bool cancelled() const;

private:
    bool m_outermost;
};

// Makes the printer ready for a print without asking where it has a usable printer.
// Otherwise the current command's choice is taken (a PDF file numbered after the
// command's first: "name-2.pdf", "name-3.pdf", ...), or the print dialog (see
// PrinterDialog.h) is asked, once for the command. False when the person cancelled the
// dialog, now or earlier in the command: nothing is to be printed and nothing told.
bool readyToPrint(QPrinter& printer, int pageCount, QWidget* parent = nullptr);

} // namespace report
