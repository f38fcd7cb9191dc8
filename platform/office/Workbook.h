#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

// Writing a new spreadsheet workbook (.xlsx): sheets of text and number cells
// with number formats, borders, fill colours, column widths, frozen rows and a
// print setup. The workbook is written when it is closed; nothing reaches the
// file before.

namespace office {

enum class BorderLine { None, Hair, Thin, Medium };

// How a cell or a whole column looks. Equal formats are stored once.
struct CellFormat {
    // A spreadsheet number format such as "#,##0_ " or "@" (text); empty for
    // the general format.
    QString numberFormat;
    // The line drawn on all four sides of the cell.
    BorderLine border = BorderLine::None;
    // Background colour; none leaves the cell unfilled.
    std::optional<QColor> fill;
    bool wrapText = false;
    bool bold = false;

    bool operator==(const CellFormat&) const = default;
};

// Page setup for printing. Margins are in points (1/72 inch).
struct PrintSetup {
    bool landscape = false;
    double leftMargin = 51.0;
    double rightMargin = 51.0;
    double topMargin = 54.0;
    double bottomMargin = 54.0;
    double headerMargin = 21.6;
    double footerMargin = 21.6;
    // Rows printed at the top of every page (0-based, inclusive); none when
    // titleRowsLast is below titleRowsFirst.
    int titleRowsFirst = 0;
    int titleRowsLast = -1;
};

class Workbook;

// One sheet of a workbook; it lives as long as its workbook. Rows and columns
// count from 0. A call out of the sheet's range is recorded as the workbook's
// error and changes nothing.
class Sheet {
public:
    void writeText(int row, int column, const QString& text, const CellFormat& format = {});
    void writeNumber(int row, int column, double value, const CellFormat& format = {});
    // A cell with no value that still carries its format (a bordered empty cell).
    void writeBlank(int row, int column, const CellFormat& format);
    // Width of the columns first..last in character widths of the default
    // font, and the format of their cells without one of their own.
    void setColumns(int first, int last, double width, const CellFormat& format = {});
    // The first rows stay in view while the rest scrolls.
    void freezeRows(int rows);
    void setPrintSetup(const PrintSetup& setup);

private:
    friend class Workbook;
    struct Private;
    explicit Sheet(Private* d);
    Private* d;
};

class Workbook {
public:
    // A workbook that will be written to path when closed (an existing file
    // is replaced then).
    explicit Workbook(const QString& path);
    // Closes the workbook when that was not done.
    ~Workbook();

    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A new sheet after the existing ones; an empty name gives "Sheet1", ...
    // A name the format refuses (too long, a character such as "/" or a
    // duplicate) records an error and gives a sheet named by number instead.
    Sheet& addSheet(const QString& name = {});

    // Writes the file. False, with errorText, when any call before failed or
    // the file cannot be written; a second call returns the first result.
    bool close();

    // The first error met; empty when none.
    QString errorText() const;

private:
    friend class Sheet;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace office
