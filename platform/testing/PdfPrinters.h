#pragma once

// The system's printers replaced, for the life of the object, by one printer that prints
// each job into a PDF file of its own in a folder (1.pdf, 2.pdf, ... in the order
// printed); with no folder there is no printer at all. Every command that prints without
// asking finds its printer through the installed directory, so a test reads back what it
// printed without a hook in the screen.

#include "platform/report/PrinterDialog.h"
#include "platform/report/PrinterDirectory.h"

#include <QDir>
#include <QPrinter>
#include <QStringList>

#include <utility>

namespace report::testing {

class PdfPrinters : public report::PrinterDirectory {
public:
    explicit PdfPrinters(QString AFolder = QString()) : FFolder(std::move(AFolder)) {}

    static QString Name() { return QStringLiteral("検査用プリンタ"); }

    QStringList names() const override { return FFolder.isEmpty() ? QStringList() : QStringList{Name()}; }
    QString defaultName() const override { return FFolder.isEmpty() ? QString() : Name(); }
    void select(QPrinter& APrinter, const QString&) override
    {
        APrinter.setOutputFormat(QPrinter::PdfFormat);
        APrinter.setOutputFileName(QDir(FFolder).filePath(QString::number(++Jobs) + QStringLiteral(".pdf")));
    }

    // The jobs' files, in the order printed.
    QStringList Files() const
    {
        QStringList files;
        for (int job = 1; job <= Jobs; ++job)
            files << QDir(FFolder).filePath(QString::number(job) + QStringLiteral(".pdf"));
        return files;
    }

    int Jobs = 0;

private:
    QString FFolder;
    report::ScopedPrinterDirectory FScope{*this};
};

} // namespace report::testing

namespace report::testing {

// The print dialog answered, for the life of the object, as a person would who chooses
// to print into a PDF file at the path; with no path the person cancels. Counts how
// often it was asked.
class PdfFileDialog : public report::PrinterDialog {
public:
    explicit PdfFileDialog(QString APath = QString()) : FPath(std::move(APath)) {}

    bool choose(QPrinter& APrinter, int, QWidget*) override
    {
        ++Asked;
        if (FPath.isEmpty())
            return false;
        APrinter.setOutputFormat(QPrinter::PdfFormat);
        APrinter.setOutputFileName(FPath);
        return true;
    }

    int Asked = 0;

private:
    QString FPath;
    report::ScopedPrinterDialog FScope{*this};
};

} // namespace report::testing
