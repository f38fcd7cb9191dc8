#pragma once

#include "platform/office/CellReference.h"

#include <QColor>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// One of our own .xlsx templates opened for filling: cell values, formats,
// merges, row heights, rows inserted, shapes shown, hidden and given text, ovals
// added, sheets copied, renamed, added, hidden and selected, defined names filled,
// then saved under a path. Everything the filling does not touch (styles, page
// setup, shapes, pictures, charts) is written back as it was read.

namespace office {

class OoxmlPackage;
class TemplateWorkbook;

enum class HorizontalAlignment { General, Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };
enum class BorderStyle { None, Hair, Thin, Medium, Thick, Double, Dotted, Dashed };

// Which lines of a range a border call sets: its outline sides and the lines
// between its rows and between its columns.
enum BorderEdge : unsigned {
    EdgeLeft = 1,
    EdgeTop = 2,
    EdgeRight = 4,
    EdgeBottom = 8,
    EdgeInsideHorizontal = 16,
    EdgeInsideVertical = 32,
    EdgeOutline = EdgeLeft | EdgeTop | EdgeRight | EdgeBottom,
    EdgeAll = EdgeOutline | EdgeInsideHorizontal | EdgeInsideVertical,
};

// A cell's value as read back: text, a number, or nothing.
struct CellValue {
    enum class Kind { Empty, Text, Number } kind = Kind::Empty;
    QString text;  // the text, or the number as stored
    double number = 0;
};

// A sheet of an open template; it lives as long as its workbook. Rows and
// columns count from 0; a range reaches from its first to its last cell.
class TemplateSheet {
public:
    QString name() const;

    void setText(const CellAddress& cell, const QString& text);
    void setNumber(const CellAddress& cell, double value);
    void setText(int row, int column, const QString& text) { setText(CellAddress{row, column}, text); }
    void setNumber(int row, int column, double value) { setNumber(CellAddress{row, column}, value); }
    // By A1 address ("B3"); false, with nothing changed, for a text that is no address.
    bool setText(const QString& a1, const QString& text);
    bool setNumber(const QString& a1, double value);
    CellValue value(const CellAddress& cell) const;

    // The cell the sheet opens with selected and active (its view's selection); the
    // first cell when the template sets none.
    void selectCell(const CellAddress& cell);
    CellAddress selectedCell() const;

    // The range's values and formulas removed; formats stay.
    void clear(const CellRange& range);

    // Formats over a range (one cell is a range of one).
    void setNumberFormat(const CellRange& range, const QString& format);
    // An empty name or a size of 0 keeps that part of the font.
    void setFont(const CellRange& range, const QString& name, double size,
                 std::optional<QColor> colour = std::nullopt);
    void setAlignment(const CellRange& range, std::optional<HorizontalAlignment> horizontal,
                      std::optional<VerticalAlignment> vertical);
    void setWrapText(const CellRange& range, bool wrap);
    void setShrinkToFit(const CellRange& range, bool shrink);
    // Sets the chosen lines of the range; BorderStyle::None removes them (so
    // EdgeInsideHorizontal with None removes the inner horizontal lines).
    void setBorders(const CellRange& range, unsigned edges, BorderStyle style);
    void merge(const CellRange& range);
    std::vector<CellRange> merges() const;

    // Row heights in points.
    void setRowHeight(int row, double points);
    // The height the row's texts need with their fonts, column widths and
    // wrapping, at least minimum points. Returns the height set.
    double fitRowHeight(int row, double minimum);
    std::optional<double> rowHeight(int row) const;

    // Inserts count empty rows before row: the cells, merges, shapes and names
    // below move down by count rows.
    void insertRows(int row, int count);

    // Shapes by their names as the template gives them. False when the sheet has
    // no shape of that name.
    QStringList shapeNames() const;
    bool setShapeVisible(const QString& shapeName, bool visible);
    std::optional<bool> shapeVisible(const QString& shapeName) const;
    // The shape's text replaced; a line break starts a new paragraph.
    bool setShapeText(const QString& shapeName, const QString& text);
    // An oval outline whose upper left lies offset points right of and below the
    // cell's upper left corner, with the given width and height in points.
    // Returns the new shape's name.
    QString addOval(const CellAddress& cell, double leftOffset, double topOffset, double width,
                    double height);

    // Where a shape's upper left corner lies: the cell it is anchored in and the
    // offsets in points from that cell's upper left. Nothing for no such shape.
    struct ShapePlace {
        CellAddress cell;
        double leftOffset = 0;
        double topOffset = 0;
    };
    std::optional<ShapePlace> shapePlace(const QString& shapeName) const;
    // A text box placed like an oval, without fill or outline, its text centred both
    // ways in the font (empty: the template's) of the size in points. Returns its name.
    QString addTextBox(const CellAddress& cell, double leftOffset, double topOffset, double width,
                       double height, const QString& text, const QString& fontName, double fontSize);

    // A PNG picture (a chart drawn by the chart layer) placed like an oval, at the
    // given size in points. Returns its name; empty for data that is no PNG.
    QString addPicture(const CellAddress& cell, double leftOffset, double topOffset, double width,
                       double height, const QByteArray& png);

    // Writes text as a paste of copied table text: lines go to rows from the
    // cell down, tab-separated fields to columns from the cell right. A field in
    // double quotes keeps its tabs and line breaks in one cell ("" is a quote).
    // A plain decimal number becomes a number, unless its cell's format is text ("@").
    // Returns the number of rows written.
    int pasteText(const CellAddress& cell, const QString& text);

    // The sheet as it stands, for readers that lay it out on pages: its XML, its
    // drawing's XML (null when it has none) and that drawing's part name.
    const QDomDocument& worksheetXml() const;
    const QDomDocument* drawingXml() const;
    QString drawingPartName() const;

private:
    friend class TemplateWorkbook;
    struct Private;
    explicit TemplateSheet(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;

public:
    ~TemplateSheet();
};

class TemplateWorkbook {
public:
    // Opens the .xlsx file. Null, with error set, when it cannot be read as a workbook.
    static std::unique_ptr<TemplateWorkbook> open(const QString& path, QString& error);
    ~TemplateWorkbook();

    TemplateWorkbook(const TemplateWorkbook&) = delete;
    TemplateWorkbook& operator=(const TemplateWorkbook&) = delete;

    int sheetCount() const;
    TemplateSheet& sheet(int index);
    const TemplateSheet& sheet(int index) const;
    // The sheet of that name; null when there is none.
    TemplateSheet* sheet(const QString& name);
    int indexOf(const QString& name) const;
    // The sheet shown when the workbook opens.
    int activeSheetIndex() const;
    TemplateSheet& activeSheet() { return sheet(activeSheetIndex()); }
    void selectSheet(int index);
    bool sheetHidden(int index) const;
    void setSheetHidden(int index, bool hidden);

    // A copy of the sheet with its cells, formats, shapes and sheet-level names,
    // placed after the sheet at afterIndex; named as the spreadsheet names copies
    // ("名前 (2)"). Returns the copy's index.
    int copySheet(int index, int afterIndex);
    // False (nothing changed) for an empty name, one longer than 31 characters,
    // one with : \ / ? * [ ] or one another sheet has.
    bool renameSheet(int index, const QString& name);
    // An empty sheet after the last one, named "Sheet1" (or "Sheet2", ... when
    // that name is taken). Returns its index.
    int addSheet();

    // The names of the workbook's defined names (print areas and titles left out).
    QStringList definedNames() const;
    // The sheet and range a name refers to; nothing for an unknown name or one that
    // refers to no single range.
    struct NamedRange {
        int sheet = -1;
        CellRange range;
    };
    std::optional<NamedRange> namedRange(const QString& name) const;
    // The value goes to every cell of the name's range (of a merged area, to its upper
    // left cell only); false for an unknown name.
    bool writeNamedRange(const QString& name, const QString& text);
    bool clearNamedRange(const QString& name);

    // Saves under the path, replacing a file there in one step (a failure leaves
    // it as it was). False with errorText.
    bool saveAs(const QString& path);
    QString errorText() const;

    // The workbook as it stands, for readers that lay it out on pages: the
    // workbook's and the style sheet's XML, and a part's bytes as they would be
    // saved now (pictures, relationships, the theme; empty for no such part).
    const QDomDocument& workbookXml() const;
    const QDomDocument& stylesXml() const;
    QByteArray partBytes(const QString& partName) const;

private:
    friend class TemplateSheet;
    struct Private;
    TemplateWorkbook();
    std::unique_ptr<Private> d;
};

} // namespace office
