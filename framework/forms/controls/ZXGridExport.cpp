/*
 * Turns a grid's cells into delimited text or a workbook, reading them through ExportCell with row
 * 0 as the title row. For text, DelimitedText joins the quoted fields and DelimitedFileBytes
 * encodes the result. For a workbook, the grid is first reduced to rows of strings and one flag
 * per column; the flags become number formats, and the last overload builds the sheet. There the
 * column's format decides whether its cells are tried as numbers. Nothing is kept between calls.
 */
#include "framework/forms/controls/ZXGridExport.h"

#include "framework/forms/controls/ZXStringGridModel.h"
#include "platform/office/Workbook.h"
#include "platform/rtl/ShiftJis.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace ZXGridExport {

namespace {

// CR LF pairs go first, so just a CR or LF standing alone can still force quotes. With a comma as
// separator, a"b,c becomes "a""b,c"; with a tab, a comma alone needs no quotes.
QString fieldText(QString text, QChar separator)
{
    text.remove(QStringLiteral("\r\n"));
    const bool quoted = text.contains(separator) || text.contains(u'"') || text.contains(u'\r') ||
                        text.contains(u'\n');
    if (!quoted)
        return text;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too.
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

// A cell's text as a number as the screens write amounts ("1,234", "-5");
// nothing for other texts.
std::optional<double> numberOf(const QString& text)
{
    QString plain = text.trimmed();
    // Commas are dropped wherever they stand, without a check of the grouping.
    plain.remove(u',');
    if (plain.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The C locale keeps the decimal sign a point whatever the machine's settings: "1,234.5" gives
    // 1234.5, and "12%" gives nothing.
    const double value = QLocale::c().toDouble(plain, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Column width in character widths, as wide as its widest line (double-byte
// characters count two), at least the default and at most 50.
double fittedWidth(const QList<QStringList>& rows, int col)
{
    qsizetype widest = 0;
    // A row too short for the column counts as an empty text, since value() returns a default
    // there.
    for (const QStringList& row : rows)
        for (const QString& line : row.value(col).split(u'\n'))
            widest = std::max(widest, rtl::byteLength(line));
    // Two characters of room are added before the limits apply: a widest line of 10 gives 12, 3
    // gives 8.43 and 60 gives 50.
    return std::clamp(double(widest) + 2.0, 8.43, 50.0);
}

} // namespace

QString DelimitedText(const TZXStringGridModel& grid, QChar separator)
{
    QString text;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            text += fieldText(grid.ExportCell(col, row), separator) + separator;
        text += QStringLiteral("\r\n");
    }
    return text;
}

QByteArray DelimitedFileBytes(const TZXStringGridModel& grid, QChar separator)
{
    return rtl::toCp932(DelimitedText(grid, separator)).bytes;
}

bool WriteWorkbook(const TZXStringGridModel& grid, const QString& path, bool formatted, QString& error)
{
    QList<QStringList> rows;
    rows.reserve(grid.RowCount());
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        cells.reserve(grid.ColCount());
        for (int col = 0; col < grid.ColCount(); ++col)
            cells << grid.ExportCell(col, row);
        rows << cells;
    }
    std::vector<bool> numericColumns;
    numericColumns.reserve(std::size_t(grid.ColCount()));
    // Alignment is the sole sign of a numeric column here.
    for (int col = 0; col < grid.ColCount(); ++col)
        numericColumns.push_back(grid.GetAlignCol(col) == alRight);
    return WriteRowsWorkbook(rows, numericColumns, path, formatted, error);
}

bool WriteRowsWorkbook(const QList<QStringList>& rows, const std::vector<bool>& numericColumns, const QString& path,
                       bool formatted, QString& error)
{
    std::vector<QString> numberFormats;
    numberFormats.reserve(numericColumns.size());
    for (const bool numeric : numericColumns)
        numberFormats.push_back(numeric ? QStringLiteral("#,##0_ ") : QStringLiteral("@"));
    // The vector's element type selects the overload with formats; passing the flags on instead
    // would call this function again.
    return WriteRowsWorkbook(rows, numberFormats, path, formatted, error);
}

bool WriteRowsWorkbook(const QList<QStringList>& rows, const std::vector<QString>& numberFormats, const QString& path,
                       bool formatted, QString& error)
{
    // The longest row sets the column count; shorter rows are filled up with empty cells. Without
    // rows no column is written.
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    office::Workbook book(path);
    office::Sheet& sheet = book.addSheet();
    const office::BorderLine border = formatted ? office::BorderLine::Hair : office::BorderLine::None;
    for (int col = 0; col < int(columns); ++col) {
        office::CellFormat columnFormat;
        columnFormat.numberFormat =
            std::size_t(col) < numberFormats.size() ? numberFormats[std::size_t(col)] : QStringLiteral("@");
        // Everything but "@" counts as numeric, the empty general format included.
        const bool numeric = columnFormat.numberFormat != QStringLiteral("@");
        sheet.setColumns(col, col, formatted ? fittedWidth(rows, col) : 8.43, columnFormat);

        office::CellFormat cellFormat = columnFormat;
        cellFormat.border = border;
        cellFormat.wrapText = formatted;
        // Copied after border and wrapping are set, so the title row differs from the other rows
        // by its fill alone.
        office::CellFormat titleFormat = cellFormat;
        if (formatted)
            titleFormat.fill = QColor(0xCC, 0xFF, 0xCC);
        for (int row = 0; row < rows.size(); ++row) {
            const office::CellFormat& format = row == 0 ? titleFormat : cellFormat;
            const QString text = rows[row].value(col).remove(QStringLiteral("\r\n"));
            // Row 0 is never converted, so a title such as "2024" stays text. Below it in a
            // numeric column, "1,234" is written as the number 1234 and "-" as text.
            const std::optional<double> number = numeric && row > 0 ? numberOf(text) : std::nullopt;
            if (number)
                sheet.writeNumber(row, col, *number, format);
            else if (!text.isEmpty())
                sheet.writeText(row, col, text, format);
            else if (formatted)
                sheet.writeBlank(row, col, format);
        }
    }
    if (formatted) {
        sheet.freezeRows(1);
        office::PrintSetup setup;
        setup.landscape = true;
        setup.leftMargin = setup.rightMargin = setup.topMargin = setup.bottomMargin = 20;
        setup.headerMargin = setup.footerMargin = 10;
        // Rows count from 0, so the first and last repeated row are both the title row.
        setup.titleRowsFirst = setup.titleRowsLast = 0;
        sheet.setPrintSetup(setup);
    }
    const bool written = book.close();
    // The error text is copied after success as well, so the return value is what tells the
    // outcome.
    error = book.errorText();
    return written;
}

} // namespace ZXGridExport
