#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TZXStringGridModel;

// What the export menu of the text grids writes: every row from the title row
// on and every column, hidden ones included, each cell as its export text
// (TZXStringGridModel::ExportCell).
namespace ZXGridExport {

// The grid as delimited text: each cell followed by the separator, each row
// ended by CR LF. A CR LF pair inside a cell is removed; a cell holding the
// separator, a double quote, or a lone CR or LF is put between double quotes
// with its own double quotes doubled, so that a reader gets every field back.
QString DelimitedText(const TZXStringGridModel& grid, QChar separator);

// The same text in the Shift-JIS (CP932) bytes of the comma- and tab-separated
// files; a character CP932 cannot hold is written as "?".
QByteArray DelimitedFileBytes(const TZXStringGridModel& grid, QChar separator);

// Writes the grid as a new workbook, the cells' texts as the delimited text has
// them (CR LF pairs removed): right-aligned columns as numbers in the
// format "#,##0_ " (cells that are no number stay text), the others as text.
// Formatted adds hairline borders on every cell, wrapped text, the title row
// filled and frozen and printed on every page, column widths fitted to the
// contents (at most 50) and a landscape page with narrow margins. False with
// the reason in error when the file could not be written.
bool WriteWorkbook(const TZXStringGridModel& grid, const QString& path, bool formatted, QString& error);

// The same workbook from rows of cell texts, the first row the title row: the
// columns flagged numeric hold numbers where a cell reads as one. What the
// report set's spreadsheet output and the grid's export share.
bool WriteRowsWorkbook(const QList<QStringList>& rows, const std::vector<bool>& numericColumns, const QString& path,
                       bool formatted, QString& error);

// The same with each column's number format given ("@" text, empty the general
// format, or a number format such as "#.00_ "); a column without one is text.
// Every column that is not text holds numbers where a cell reads as one.
bool WriteRowsWorkbook(const QList<QStringList>& rows, const std::vector<QString>& numberFormats, const QString& path,
                       bool formatted, QString& error);

} // namespace ZXGridExport
