#pragma once

#include <QString>
#include <QStringList>

namespace report::testing {

// poppler's tools, the independent reader of the PDF files the reports write.

// Runs one of the tools and gives its standard output; a failure fails the test.
QString runPoppler(const QString& program, const QStringList& arguments);
// The text of pages first..last as pdftotext reads it (with its layout).
QString pdfText(const QString& path, int first, int last);
// The page count pdfinfo reads; -1 when it reads none.
int pdfPageCount(const QString& path);

} // namespace report::testing
