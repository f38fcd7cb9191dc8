#pragma once

#include <QString>
#include <QStringList>

namespace report {

// The printer a report asks for by name, among the printers the system has:
// the first entry that is the wanted name, or whose part before its first "."
// is (a queue name with an instance or a domain after it). The comparison is
// exact, letter case included. -1 when none matches.
int findPrinter(const QStringList& printerNames, const QString& wanted);

// The names of the printers the system offers (those of the installed
// printer directory, see PrinterDirectory.h).
QStringList availablePrinterNames();

} // namespace report
