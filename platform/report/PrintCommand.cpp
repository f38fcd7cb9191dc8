#include "platform/report/PrintCommand.h"

#include "platform/report/PrinterDialog.h"
#include "platform/report/PrinterDirectory.h"
#include "platform/report/PrinterSelection.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QString>

#include <memory>
#include <optional>

namespace report {
namespace {

// What the person chose for the command under way.
struct CommandChoice {
    bool asked = false;
    bool cancelled = false;
    QString printerName;            // a printer of the directory, or empty
    QString pdfFile;                // the PDF file of the first document, or empty
    int documents = 0;              // documents sent so far
};

// The command under way; print commands are given from the screens' thread only.
std::optional<CommandChoice>& currentCommand()
{
    static std::optional<CommandChoice> command;
    return command;
}

// "name.pdf" for the first document, "name-2.pdf" for the second, and so on.
QString numberedFile(const QString& first, int documentNumber)
{
    if (documentNumber <= 1)
        return first;
    const QFileInfo info(first);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-") + QString::number(documentNumber)
                               + suffix);
}

void takeChoice(const CommandChoice& choice, QPrinter& printer, int documentNumber)
{
    if (!choice.pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(numberedFile(choice.pdfFile, documentNumber));
    } else {
        printerDirectory().select(printer, choice.printerName);
    }
}

} // namespace

bool hasUsablePrinter(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return findPrinter(printerDirectory().names(), printer.printerName()) >= 0;
}

PrintCommand::PrintCommand()
    : m_outermost(!currentCommand().has_value())
{
    if (m_outermost)
        currentCommand().emplace();
}

PrintCommand::~PrintCommand()
{
    if (m_outermost)
        currentCommand().reset();
}

bool PrintCommand::cancelled() const
{
    return currentCommand().has_value() && currentCommand()->cancelled;
}

bool readyToPrint(QPrinter& printer, int pageCount, QWidget* parent)
{
    // A print outside any command is a command of its own.
    std::unique_ptr<PrintCommand> own;
    if (!currentCommand().has_value())
        own = std::make_unique<PrintCommand>();
    CommandChoice& choice = *currentCommand();
    if (choice.cancelled)
        return false;
    if (hasUsablePrinter(printer))
        return true;
    if (!choice.asked) {
        choice.asked = true;
        if (!printerDialog().choose(printer, pageCount, parent)) {
            choice.cancelled = true;
            return false;
        }
        if (printer.outputFormat() == QPrinter::PdfFormat)
            choice.pdfFile = printer.outputFileName();
        else
            choice.printerName = printer.printerName();
        ++choice.documents;
        return hasUsablePrinter(printer);
    }
    ++choice.documents;
    takeChoice(choice, printer, choice.documents);
    return hasUsablePrinter(printer);
}

} // namespace report
