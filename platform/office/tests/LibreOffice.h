#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// LibreOffice headless and QuaZip as independent readers of the workbooks we
// write, for tests.

namespace office::testing {

// Rows of fields of a comma-separated text with quoted fields ("" inside a
// quoted field is one quote); a line break inside quotes stays in its field.
QList<QStringList> parseCsv(const QString& text, QChar separator = u',');

// The first sheet of the workbook as LibreOffice reads it, converted to CSV
// (UTF-8) and parsed. Every run gets its own user profile, so tests may run in
// parallel. A failed conversion fails the calling test and gives no rows.
QList<QStringList> sheetAsRead(const QString& xlsxPath);

// The file converted by LibreOffice to the flat OpenDocument spreadsheet (.fods):
// its XML text, empty when the conversion failed.
QString asFlatOpenDocument(const QString& xlsxPath);

// One entry of the zip container (such as "xl/worksheets/sheet1.xml"); empty
// when there is no such entry.
QByteArray zipEntry(const QString& zipPath, const QString& entryName);

// Every sheet of the workbook as LibreOffice reads it, by sheet name, in one
// conversion. Empty when the conversion failed (the calling test fails).
QMap<QString, QList<QStringList>> sheetsAsRead(const QString& xlsxPath);

// The file converted by LibreOffice to PDF into outFolder; the PDF's path, empty
// when the conversion failed.
QString convertToPdf(const QString& path, const QString& outFolder);

// A document's text as LibreOffice's plain-text export gives it (UTF-8).
QString documentText(const QString& docxPath);

// The text of a PDF as pdftotext gives it, keeping the layout.
QString pdfText(const QString& pdfPath);

} // namespace office::testing
