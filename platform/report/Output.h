#pragma once

#include "platform/report/PageModel.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace report {

// The outputs of a laid-out report. Page numbers are 1-based; a range beyond
// the document is cut to it.

// Writes the document as a PDF file with its fonts embedded. False (and no file
// left behind) when it cannot be written.
bool writePdf(const Document& document, const QString& path);

// Prints pages first..last on the printer as one job: the printer takes the
// document's page size and orientation and prints the whole sheet (the report
// keeps its own margins). False when the printer cannot be used.
bool print(const Document& document, QPrinter& printer, int firstPage, int lastPage);

// A picture of one page at the given resolution, on white; null for a page the
// document does not have.
QImage renderImage(const Document& document, int pageNumber, qreal dotsPerInch);

// The text of one page, line by line as it stands on the paper: texts whose
// lines stand at the same height form one line, left to right, one blank apart.
QString pageText(const Page& page);

// The text of every page, pages separated by a form feed; written to a file
// in UTF-8. False when the file cannot be written (nothing is left half done).
QString documentText(const Document& document);
bool writeText(const Document& document, const QString& path);

// Rows of values as a CSV file: values separated by commas, rows ended by
// CR LF, a value quoted (its quotes doubled) when it holds a comma, a quote or
// a line break; UTF-8 with a byte-order mark, which spreadsheet programs need
// to read Japanese text. False when the file cannot be written (nothing is
// left half done).
QString csvText(const QList<QStringList>& rows);
bool writeCsv(const QList<QStringList>& rows, const QString& path);

} // namespace report
