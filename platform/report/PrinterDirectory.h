#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace report {

// The printers the system offers and how a printer is set up for one of them by
// name. Every command that prints without asking finds its printer through the
// one installed directory, so that tests can put a printer of their own in
// place of the system's, as they answer messages.
class PrinterDirectory {
public:
    virtual ~PrinterDirectory() = default;

    // The names of the printers there are.
    virtual QStringList names() const = 0;
    // The default printer's name; empty when there is none.
    virtual QString defaultName() const = 0;
    // Points the printer at the printer of that name, one of names().
    virtual void select(QPrinter& printer, const QString& name) = 0;
};

// The system's printers, as Qt's print support knows them.
class SystemPrinterDirectory : public PrinterDirectory {
public:
    QStringList names() const override;
    QString defaultName() const override;
    void select(QPrinter& printer, const QString& name) override;
};

// The directory in use: the one installed last, or else the system's printers.
PrinterDirectory& printerDirectory();

// Installs the directory for the whole process and returns the one it replaces
// (null for the default). The caller keeps it alive while installed.
PrinterDirectory* installPrinterDirectory(PrinterDirectory* directory);

// Installs a directory for the life of the object, then puts the previous one back.
class ScopedPrinterDirectory {
public:
    explicit ScopedPrinterDirectory(PrinterDirectory& directory);
    ~ScopedPrinterDirectory();

    ScopedPrinterDirectory(const ScopedPrinterDirectory&) = delete;
    ScopedPrinterDirectory& operator=(const ScopedPrinterDirectory&) = delete;

private:
    PrinterDirectory* m_previous;
};

} // namespace report
