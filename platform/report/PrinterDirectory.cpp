/*
 * Keeps one process-wide pointer to the directory in use, null standing for the system's printers,
 * which are looked up through QPrinterInfo afresh on each call.
 */
#include "platform/report/PrinterDirectory.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <atomic>

namespace report {
namespace {

std::atomic<PrinterDirectory*> installedDirectory{nullptr};

} // namespace

QStringList SystemPrinterDirectory::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinterDirectory::defaultName() const
{
    return QPrinterInfo::defaultPrinterName();
}

void SystemPrinterDirectory::select(QPrinter& printer, const QString& name)
{
    printer.setPrinterName(name);
}

PrinterDirectory& printerDirectory()
{
    if (PrinterDirectory* directory = installedDirectory.load())
        return *directory;
    static SystemPrinterDirectory system;
    return system;
}

PrinterDirectory* installPrinterDirectory(PrinterDirectory* directory)
{
    // The exchange is one atomic step, so the pointer returned is exactly the one replaced. Nested
    // scopes must end in the reverse order of their start, or an ended scope's directory comes
    // back.
    return installedDirectory.exchange(directory);
}

ScopedPrinterDirectory::ScopedPrinterDirectory(PrinterDirectory& directory)
    : m_previous(installPrinterDirectory(&directory))
{
}

ScopedPrinterDirectory::~ScopedPrinterDirectory()
{
    installPrinterDirectory(m_previous);
}

} // namespace report
