/*
 * Fills and edits a spreadsheet template by changing the XML parts of its package.
 * TemplateWorkbook::open() finds the workbook part through the package relationships, binds the
 * style sheet and builds one sheet object per workbook entry, in workbook order, so a sheet's
 * index is its position. Sheets point back to the workbook's private state for the package, shared
 * strings and styles, and edit DOM documents obtained from the package, which saveAs() then saves.
 * Rows and columns are zero-based in the code but one-based in the worksheet XML. Format changes
 * go through TemplateStyles::derive(); shapes live in a drawing part found or created on demand.
 */
#include "platform/office/TemplateWorkbook.h"

#include "platform/office/DelimitedText.h"
#include "platform/office/OoxmlPackage.h"
#include "platform/office/TemplateStyles.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace office {

namespace {

// The relationship types below are built from this string, so it has to stay defined before them:
// objects of one source file are initialized in the order of their definitions.
const QString relationshipsNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString worksheetType = relationshipsNs + QStringLiteral("/worksheet");
const QString drawingType = relationshipsNs + QStringLiteral("/drawing");
const QString worksheetContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
const QString drawingContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.drawing+xml");

// The order the schema gives to a worksheet's children.
const QStringList worksheetOrder{
    QStringLiteral("sheetPr"), QStringLiteral("dimension"), QStringLiteral("sheetViews"),
    QStringLiteral("sheetFormatPr"), QStringLiteral("cols"), QStringLiteral("sheetData"),
    QStringLiteral("sheetCalcPr"), QStringLiteral("sheetProtection"),
    QStringLiteral("protectedRanges"), QStringLiteral("scenarios"), QStringLiteral("autoFilter"),
    QStringLiteral("sortState"), QStringLiteral("dataConsolidate"),
    QStringLiteral("customSheetViews"), QStringLiteral("mergeCells"), QStringLiteral("phoneticPr"),
    QStringLiteral("conditionalFormatting"), QStringLiteral("dataValidations"),
    QStringLiteral("hyperlinks"), QStringLiteral("printOptions"), QStringLiteral("pageMargins"),
    QStringLiteral("pageSetup"), QStringLiteral("headerFooter"), QStringLiteral("rowBreaks"),
    QStringLiteral("colBreaks"), QStringLiteral("customProperties"), QStringLiteral("cellWatches"),
    QStringLiteral("ignoredErrors"), QStringLiteral("smartTags"), QStringLiteral("drawing"),
    QStringLiteral("legacyDrawing"), QStringLiteral("legacyDrawingHF"),
    QStringLiteral("picture"), QStringLiteral("oleObjects"), QStringLiteral("controls"),
    QStringLiteral("webPublishItems"), QStringLiteral("tableParts"), QStringLiteral("extLst")};
// Child order for font elements, given to xml::ensureChild() when setFont() adds a child the font
// does not have yet.
const QStringList fontOrder{
    QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("strike"), QStringLiteral("condense"),
    QStringLiteral("extend"), QStringLiteral("outline"), QStringLiteral("shadow"),
    QStringLiteral("u"), QStringLiteral("vertAlign"), QStringLiteral("sz"), QStringLiteral("color"),
    QStringLiteral("name"), QStringLiteral("family"), QStringLiteral("charset"),
    QStringLiteral("scheme")};
const QStringList borderOrder{QStringLiteral("left"), QStringLiteral("right"),
                              QStringLiteral("top"), QStringLiteral("bottom"),
                              QStringLiteral("diagonal")};
const QStringList xfOrder{QStringLiteral("alignment"), QStringLiteral("protection"),
                          QStringLiteral("extLst")};

// Drawings measure in EMU, 914400 to the inch; with 72 points to the inch one point is 12700.
constexpr double emuPerPoint = 12700.0;

// Gives the style attribute's value. The empty string for None is what setBorderLines() takes as
// the order to remove a line.
QString styleName(BorderStyle style)
{
    switch (style) {
    case BorderStyle::None: return {};
    case BorderStyle::Hair: return QStringLiteral("hair");
    case BorderStyle::Thin: return QStringLiteral("thin");
    case BorderStyle::Medium: return QStringLiteral("medium");
    case BorderStyle::Thick: return QStringLiteral("thick");
    case BorderStyle::Double: return QStringLiteral("double");
    case BorderStyle::Dotted: return QStringLiteral("dotted");
    case BorderStyle::Dashed: return QStringLiteral("dashed");
    }
    return {};
}

QString numberText(double value)
{
    // The shortest text that reads back as the same double: 0.1 is written as "0.1", without
    // trailing digits of its binary value.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Adds a relationship under a fresh id and returns its element, from which callers read the Id.
// The number is one above the highest in use, so rId1 and rId7 give rId8 and gaps are not filled.
// Ids of another form are passed over, and an "rId" without a plain number counts as 0.
QDomElement relationship(QDomDocument& rels, const QString& type, const QString& target)
{
    QDomElement root = rels.documentElement();
    int highest = 0;
    for (const auto& existing : xml::children(root, QStringLiteral("Relationship"))) {
        const QString id = existing.attribute(QStringLiteral("Id"));
        if (id.startsWith(QLatin1String("rId")))
            highest = std::max(highest, id.mid(3).toInt());
    }
    QDomElement added = xml::createChild(root, QStringLiteral("Relationship"));
    added.setAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(highest + 1));
    added.setAttribute(QStringLiteral("Type"), type);
    added.setAttribute(QStringLiteral("Target"), target);
    return added;
}

QDomDocument emptyRelationships()
{
    QDomDocument rels;
    rels.setContent(QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>"));
    return rels;
}

// The attribute holding a relationship id ("r:id"), whatever its prefix.
QString relationshipAttribute(const QDomElement& element)
{
    // A document may bind the relationships namespace to a prefix other than "r", so the attribute
    // is found by its ":id" ending. Only an element without such an attribute gets the usual name.
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (name.endsWith(QLatin1String(":id")))
            return name;
    }
    return QStringLiteral("r:id");
}

// Sheet-qualified cell references in a defined name's formula.
const QRegularExpression& qualifiedReference()
{
    // Group 1 is the sheet with its "!", either quoted with doubled inner quotes or a bare name;
    // group 2 is a cell, a cell range, whole rows or whole columns. The pattern is compiled once,
    // on the first call.
    static const QRegularExpression pattern(
        QStringLiteral("((?:'(?:[^']|'')+'|[^'!,()\\s]+)!)(\\$?[A-Z]{1,3}\\$?\\d+(?::\\$?[A-Z]{1,3}\\$?\\d+)?|\\$?\\d+:\\$?\\d+|\\$?[A-Z]{1,3}:\\$?[A-Z]{1,3})"));
    return pattern;
}

// Turns a qualifier as written into a name that can be compared with TemplateSheet::name():
// 'Q1''s'! becomes Q1's, and Data! becomes Data. The qualifier must end in "!", since its last
// character is cut off unseen.
QString unquotedSheet(QString qualifier)
{
    qualifier.chop(1); // the "!"
    if (qualifier.startsWith(u'\'') && qualifier.endsWith(u'\''))
        qualifier = qualifier.mid(1, qualifier.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    return qualifier;
}

// The reverse of unquotedSheet(). The quotes are written even where the name would not need them,
// so blanks and other special characters need no test.
QString quotedSheet(const QString& name)
{
    return u'\'' + QString(name).replace(u'\'', QLatin1String("''")) + QStringLiteral("'!");
}

// A reference of a formula: the sheet it names (unquoted), its qualifier as written
// ("'帳票'!") and the cells ("$A$1:$B$2" or rows "$1:$2"). The rewrite returns the
// text that replaces qualifier and cells.
using ReferenceRewrite =
    std::function<QString(const QString& sheet, const QString& qualifier, const QString& reference)>;

// Copies the formula and replaces each sheet-qualified reference with what the callback returns.
// With a callback that renames Old to New, "SUM(Old!$A$1:$B$2)" becomes "SUM('New'!$A$1:$B$2)".
// The text between matches is carried over unchanged, and a formula without a match comes back as
// it was.
QString rewriteReferences(const QString& formula, const ReferenceRewrite& rewrite)
{
    QString result;
    qsizetype last = 0;
    auto matches = qualifiedReference().globalMatch(formula);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += formula.mid(last, match.capturedStart() - last);
        result += rewrite(unquotedSheet(match.captured(1)), match.captured(1), match.captured(2));
        last = match.capturedEnd();
    }
    return result + formula.mid(last);
}

// A reference of a sheet after count rows were inserted before row at: cell
// addresses and whole-row ranges at or below the row move down, keeping their
// "$" marks; a range the new rows fall into grows. Anything else stays.
QString movedReference(const QString& reference, int at, int count)
{
    static const QRegularExpression cell(QStringLiteral("^(\\$?[A-Za-z]{1,3}\\$?)(\\d+)$"));
    static const QRegularExpression row(QStringLiteral("^(\\$?)(\\d+)$"));
    // The reference holds one-based rows while at is zero-based. With at 4 and count 2, row 5
    // becomes 7 and row 4 stays, so "A3:A6" grows to "A3:A8" and "$B$5" becomes "$B$7".
    const auto moved = [&](int rowNumber) { return rowNumber - 1 >= at ? rowNumber + count : rowNumber; };
    QStringList parts = reference.split(u':');
    if (parts.size() > 2)
        return reference;
    // A bare number is a row only as one side of a pair such as "1:2". Without this test the
    // constant 12 in a formula would be moved like a row.
    const bool rows = parts.size() == 2 && row.match(parts[0]).hasMatch() && row.match(parts[1]).hasMatch();
    for (auto& part : parts) {
        if (const auto m = cell.match(part); m.hasMatch())
            part = m.captured(1) + QString::number(moved(m.captured(2).toInt()));
        else if (const auto r = row.match(part); rows && r.hasMatch())
            part = r.captured(1) + QString::number(moved(r.captured(2).toInt()));
        else
            return reference;
    }
    return parts.join(u':');
}

// A cell formula after rows were inserted into the sheet sheetName: its
// references to that sheet move (the unqualified ones too when the formula
// stands on that sheet). Texts in quotes and function names are left alone.
QString movedFormula(const QString& formula, bool onTheSheet, const QString& sheetName, int at, int count)
{
    // The formula is scanned from left to right and each piece is copied or rewritten: quoted
    // texts, sheet qualifiers with their reference, unqualified runs, and single other characters.
    // On Sheet1 with at 4 and count 2, "SUM(A5)+Sheet2!A5" becomes "SUM(A7)+Sheet2!A5": SUM is a
    // function name, A5 moves, and the last reference names another sheet.
    const auto isReferenceChar = [](QChar c) {
        return c.isLetterOrNumber() || c == u'$' || c == u'_' || c == u'.' || c == u':';
    };
    // Index of the closing quote that belongs to the one at start. A doubled quote stands for a
    // quote inside the text and is stepped over: for "a""b" from 0 the result is 5. If the text is
    // never closed, the last character is returned, so callers still move forward and stay inside
    // the formula.
    const auto quotedEnd = [&](qsizetype start, QChar quote) {
        qsizetype j = start + 1;
        while (j < formula.size()) {
            if (formula[j] == quote) {
                if (j + 1 < formula.size() && formula[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        return std::min(j, formula.size() - 1);
    };
    const auto runEnd = [&](qsizetype start) {
        qsizetype j = start;
        while (j < formula.size() && isReferenceChar(formula[j]))
            ++j;
        return j;
    };
    QString result;
    qsizetype i = 0;
    while (i < formula.size()) {
        const QChar c = formula[i];
        if (c == u'"') {
            const qsizetype end = quotedEnd(i, u'"');
            result += formula.mid(i, end - i + 1);
            i = end + 1;
            continue;
        }
        QString qualifier;
        if (c == u'\'') {
            const qsizetype end = quotedEnd(i, u'\'');
            // A text in single quotes is a sheet name only if "!" follows. Otherwise it is copied
            // unchanged, quotes included.
            if (end + 1 >= formula.size() || formula[end + 1] != u'!') {
                result += formula.mid(i, end - i + 1);
                i = end + 1;
                continue;
            }
            // Two more than the distance, to take in both the closing quote and the "!". The scan
            // goes on right behind them.
            qualifier = formula.mid(i, end - i + 2);
            i = end + 2;
        } else if (isReferenceChar(c)) {
            const qsizetype end = runEnd(i);
            if (end < formula.size() && formula[end] == u'!') {
                qualifier = formula.mid(i, end - i + 1);
                i = end + 1;
            } else {
                const QString token = formula.mid(i, end - i);
                // A name directly before "(" is a function. The test is needed because names such
                // as LOG10 have the shape of a cell address and would be renumbered.
                const bool function = end < formula.size() && formula[end] == u'(';
                result += (onTheSheet && !function) ? movedReference(token, at, count) : token;
                i = end;
                continue;
            }
        } else {
            result += c;
            ++i;
            continue;
        }
        // What follows a qualifier may be no reference at all, as in "Sheet1!#REF!". The run is
        // then empty and is added as empty text; the scan still advances because i is already past
        // the "!".
        const qsizetype end = runEnd(i);
        const QString reference = formula.mid(i, end - i);
        result += qualifier + (unquotedSheet(qualifier) == sheetName ? movedReference(reference, at, count) : reference);
        i = end;
    }
    return result;
}

// Replaces the whole content with one text node. All children go first, because an element's text
// may be spread over several nodes and a leftover one would be read as part of the new text.
void replaceText(QDomElement& element, const QString& text)
{
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    QDomDocument document = element.ownerDocument();
    // A QDomDocument is a handle, so the local document above is the element's own and the new
    // node belongs to the right tree.
    element.appendChild(xml::textNode(document, text));
}

} // namespace

// ---- the workbook's private state -----------------------------------------------

struct TemplateWorkbook::Private {
    // Declared first and therefore destroyed last. The documents used by the members below are
    // obtained from the package and are not deleted here, and styles keeps a reference to one of
    // them.
    std::unique_ptr<OoxmlPackage> package;
    QString workbookPart;
    QDomDocument* workbook = nullptr;
    QDomDocument* workbookRels = nullptr;
    std::unique_ptr<TemplateStyles> styles;
    // The text of each shared string entry, at the index that cells of type "s" hold. The table is
    // only read; texts written by this code are stored in the cells themselves.
    std::vector<QString> sharedStrings;
    std::vector<std::unique_ptr<TemplateSheet>> sheets;
    // The outcome of the latest saveAs(); open() reports its errors through its own parameter.
    QString error;

    // The sheet entries are looked up afresh on each call, so no separate handle has to be kept in
    // step with the document.
    QDomElement sheetsElement() const
    {
        return xml::firstChild(workbook->documentElement(), QStringLiteral("sheets"));
    }
    QDomElement definedNamesElement() const
    {
        return xml::firstChild(workbook->documentElement(), QStringLiteral("definedNames"));
    }
    std::unique_ptr<TemplateSheet> makeSheet(const QDomElement& sheetElement, const QString& part);
    // Rewrites the sheet-qualified references of every defined name.
    void rewriteNames(const ReferenceRewrite& rewrite);
    // Index of the sheet with the name, ignoring case, or -1.
    int sheetIndexByName(const QString& name) const;
};

// State of one sheet. Its DOM elements are handles to nodes of the shared documents, so a change
// through any of them is a change of the part that gets saved.
struct TemplateSheet::Private {
    // Points to the owner without owning it; the sheet lives in the owner's sheets vector and
    // cannot outlast it there.
    TemplateWorkbook::Private* book = nullptr;
    QDomElement sheetElement; // the <sheet> entry of the workbook
    QString part;
    QDomDocument* document = nullptr;
    // Row elements by zero-based row. The ordering is used to find where a new row belongs and to
    // walk part of a sheet, so the map must be rebuilt whenever the rows' numbers change.
    std::map<int, QDomElement> rows;
    QString drawingPart;
    // Null until drawingDocument() has found or created the drawing. drawingPart is set along with
    // it and must not be relied on before that call.
    QDomDocument* drawing = nullptr;
    // The drawing's shapes by name, the first of a name in document order as a walk of
    // the drawing finds it; built on the first look-up, so that filling a form with many
    // shapes does not walk the whole drawing once per shape.
    std::optional<QHash<QString, QDomElement>> shapesByName;

    QDomElement root() const { return document->documentElement(); }
    QDomElement sheetData()
    {
        QDomElement r = root();
        return xml::ensureChild(r, QStringLiteral("sheetData"), worksheetOrder);
    }
    void indexRows();
    QDomElement rowElement(int row, bool create);
    QDomElement cellElement(const CellAddress& cell, bool create);
    // The format a cell shows: its own, else its row's, else its column's, else 0. The element may
    // be null for a cell that is not stored.
    int styleOf(const CellAddress& cell, const QDomElement& element) const;
    void restyle(const CellRange& range, const QString& key, const TemplateStyles::Change& change);
    void restyleCell(const CellAddress& cell, const QString& key, const TemplateStyles::Change& change);
    // The chosen lines of the range, without touching the cells around it.
    void setBorderLines(const CellRange& range, unsigned edges, BorderStyle style);
    void clearValue(QDomElement& cell);
    QDomDocument* drawingDocument(bool create);
    QDomElement shapeProperties(const QString& name);
    // Adds a new shape's cNvPr to the index; it comes after every shape already there.
    void indexShape(const QDomElement& properties);
    // Adds a shape anchored at the cell's corner plus offsets; body gives the
    // shape's XML for its id and name. Returns the name.
    QString addAnchored(const CellAddress& cell, double leftOffset, double topOffset, double width,
                        double height, const QString& kind,
                        const std::function<QString(int id, const QString& name)>& body);
    double columnWidthPoints(int column) const;
    double rowHeightPoints(int row) const;
};

// ---- sheet ------------------------------------------------------------------------

TemplateSheet::TemplateSheet(std::unique_ptr<Private> dd) : d(std::move(dd)) {}
// Defined here because deleting Private through the unique_ptr needs its complete type.
TemplateSheet::~TemplateSheet() = default;

QString TemplateSheet::name() const
{
    // The name is read from the workbook's entry on every call, so a rename shows at once and no
    // copy can go stale.
    return d->sheetElement.attribute(QStringLiteral("name"));
}

// Rebuilds the map from the r attributes, turning one-based numbers into zero-based keys. It is
// needed after a sheet is loaded and after rows are renumbered.
void TemplateSheet::Private::indexRows()
{
    rows.clear();
    for (const auto& row : xml::children(sheetData(), QStringLiteral("row")))
        rows[row.attribute(QStringLiteral("r")).toInt() - 1] = row;
}

// Finds a row or, with create set, adds it in its place. If rows 1 and 5 are stored and row index
// 2 is asked for, the new element has r="3" and goes before row 5. Without create a row that is
// not stored gives a null element, which callers must test for.
QDomElement TemplateSheet::Private::rowElement(int row, bool create)
{
    const auto found = rows.find(row);
    if (found != rows.end())
        return found->second;
    if (!create)
        return {};
    QDomElement data = sheetData();
    QDomElement element = document->createElement(xml::prefixOf(data) + QStringLiteral("row"));
    element.setAttribute(QStringLiteral("r"), row + 1);
    // Row elements have to stand in ascending order, so the new one goes before the next higher
    // row, or at the end if there is none.
    const auto next = rows.upper_bound(row);
    if (next == rows.end())
        data.appendChild(element);
    else
        data.insertBefore(element, next->second);
    // Keeps the map complete, so that the next request finds this element instead of adding a
    // second row with the same number.
    rows[row] = element;
    return element;
}

// Finds a cell by its address, because empty cells are usually left out and a child's position
// says nothing about its column. Without create neither the row nor the cell is added. The walk
// relies on cells being in column order: it stops at the first cell to the right, and a new cell
// is inserted before that one.
QDomElement TemplateSheet::Private::cellElement(const CellAddress& cell, bool create)
{
    QDomElement row = rowElement(cell.row, create);
    if (row.isNull())
        return {};
    QDomElement before;
    for (QDomElement c = row.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const auto address = parseCellAddress(c.attribute(QStringLiteral("r")));
        if (!address)
            continue;
        if (address->column == cell.column)
            return c;
        if (address->column > cell.column) {
            before = c;
            break;
        }
    }
    if (!create)
        return {};
    QDomElement element = document->createElement(xml::prefixOf(row) + QStringLiteral("c"));
    element.setAttribute(QStringLiteral("r"), cellName(cell));
    // The row's column span hint no longer holds.
    row.removeAttribute(QStringLiteral("spans"));
    // A new cell takes the format of its row or column, as the sheet shows it.
    const int style = styleOf(cell, QDomElement());
    // Format 0 is what a cell without an s attribute has by default, so it is not written.
    if (style != 0)
        element.setAttribute(QStringLiteral("s"), style);
    if (before.isNull())
        row.appendChild(element);
    else
        row.insertBefore(element, before);
    return element;
}

int TemplateSheet::Private::styleOf(const CellAddress& cell, const QDomElement& element) const
{
    if (!element.isNull() && element.hasAttribute(QStringLiteral("s")))
        return element.attribute(QStringLiteral("s")).toInt();
    const auto row = rows.find(cell.row);
    // A row's s attribute counts only with customFormat="1"; otherwise the search goes on to the
    // columns.
    if (row != rows.end() && row->second.attribute(QStringLiteral("customFormat")) == QLatin1String("1"))
        return row->second.attribute(QStringLiteral("s")).toInt();
    const QDomElement cols = xml::firstChild(root(), QStringLiteral("cols"));
    for (const auto& col : xml::children(cols, QStringLiteral("col"))) {
        // min and max are one-based and both belong to the span: min="2" max="4" covers the
        // zero-based columns 1 to 3.
        const int min = col.attribute(QStringLiteral("min")).toInt() - 1;
        const int max = col.attribute(QStringLiteral("max")).toInt() - 1;
        if (cell.column >= min && cell.column <= max)
            return col.attribute(QStringLiteral("style")).toInt();
    }
    return 0;
}

// Removes formula, value and inline text but not the s attribute, so a cleared cell keeps its
// look.
void TemplateSheet::Private::clearValue(QDomElement& cell)
{
    for (const char* child : {"f", "v", "is"}) {
        for (QDomElement e = xml::firstChild(cell, QLatin1String(child)); !e.isNull();
             e = xml::firstChild(cell, QLatin1String(child)))
            cell.removeChild(e);
    }
    // The type has to go along with the value. If t="s" stayed and setNumber() then wrote 42, the
    // cell would be read as shared string number 42.
    cell.removeAttribute(QStringLiteral("t"));
}

// Writes the text as an inline string within the cell, so the shared string table needs no new
// entry and the indexes in other cells stay right. The old value is cleared first, as a cell must
// not hold both a formula or value and an inline text.
void TemplateSheet::setText(const CellAddress& cell, const QString& text)
{
    QDomElement element = d->cellElement(cell, true);
    d->clearValue(element);
    element.setAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
    QDomElement inlineString = xml::createChild(element, QStringLiteral("is"));
    QDomElement t = xml::createChild(inlineString, QStringLiteral("t"));
    // Without this attribute leading and trailing blanks of the text may be dropped on reading.
    t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    t.appendChild(xml::textNode(*d->document, text));
}

// Writes a bare v element. clearValue() has removed the type, and a cell without a type is a
// number.
void TemplateSheet::setNumber(const CellAddress& cell, double value)
{
    QDomElement element = d->cellElement(cell, true);
    d->clearValue(element);
    QDomElement v = xml::createChild(element, QStringLiteral("v"));
    v.appendChild(d->document->createTextNode(numberText(value)));
}

// Takes an address as text. An address that does not parse changes nothing and returns false; the
// numeric counterpart below does the same.
bool TemplateSheet::setText(const QString& a1, const QString& text)
{
    const auto cell = parseCellAddress(a1);
    if (cell)
        setText(*cell, text);
    return cell.has_value();
}

bool TemplateSheet::setNumber(const QString& a1, double value)
{
    const auto cell = parseCellAddress(a1);
    if (cell)
        setNumber(*cell, value);
    return cell.has_value();
}

// Reads a cell without creating it. A cell that is not stored, or has no value, gives the default
// CellValue. For a formula the stored result is returned, not the formula, and that result may be
// older than changes made since the file was last calculated.
CellValue TemplateSheet::value(const CellAddress& cell) const
{
    const QDomElement element = d->cellElement(cell, false);
    CellValue result;
    if (element.isNull())
        return result;
    const QString type = element.attribute(QStringLiteral("t"));
    if (type == QLatin1String("inlineStr")) {
        result.kind = CellValue::Kind::Text;
        // An inline text may be split into several runs with formats of their own; their t
        // elements are joined in document order.
        for (const auto& t : xml::descendants(xml::firstChild(element, QStringLiteral("is")), QStringLiteral("t")))
            result.text += t.text();
        return result;
    }
    const QDomElement v = xml::firstChild(element, QStringLiteral("v"));
    if (v.isNull())
        return result;
    if (type == QLatin1String("s")) {
        const int index = v.text().toInt();
        result.kind = CellValue::Kind::Text;
        // An index outside the table still gives a text value, with empty text.
        if (index >= 0 && index < int(d->book->sharedStrings.size()))
            result.text = d->book->sharedStrings[index];
    } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
        // A formula's text result and an error such as #N/A both arrive here; the error's name is
        // returned as text.
        result.kind = CellValue::Kind::Text;
        result.text = v.text();
    } else {
        // All remaining types are read as numbers, booleans among them, which are stored as 1 or
        // 0. text keeps the digits as stored, so a number's display format is not applied.
        result.kind = CellValue::Kind::Number;
        result.text = v.text();
        result.number = v.text().toDouble();
    }
    return result;
}

// Visits only stored rows and cells, so clearing a large, sparse range is cheap and adds nothing
// to the sheet. Formats are left as they are.
void TemplateSheet::clear(const CellRange& range)
{
    for (auto it = d->rows.lower_bound(range.first.row);
         it != d->rows.end() && it->first <= range.last.row; ++it) {
        for (QDomElement c = it->second.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const auto address = parseCellAddress(c.attribute(QStringLiteral("r")));
            if (address && range.contains(*address))
                d->clearValue(c);
        }
    }
}

// ---- formats ------------------------------------------------------------------------

void TemplateSheet::Private::restyleCell(const CellAddress& cell, const QString& key,
                                         const TemplateStyles::Change& change)
{
    // The cell is created even if it is empty, because only a stored cell can carry a format. A
    // new one already has the format of its row or column, so the change builds on what was shown
    // there before.
    QDomElement element = cellElement(cell, true);
    const int present = styleOf(cell, element);
    const int derived = book->styles->derive(present, key, change);
    if (derived == 0)
        element.removeAttribute(QStringLiteral("s"));
    else
        element.setAttribute(QStringLiteral("s"), derived);
}

// Goes through the range cell by cell. key must describe the change fully:
// TemplateStyles::derive() reuses an earlier result for the same starting format and key, so a
// thousand alike cells run the change once.
void TemplateSheet::Private::restyle(const CellRange& range, const QString& key,
                                     const TemplateStyles::Change& change)
{
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column)
            restyleCell({row, column}, key, change);
}

void TemplateSheet::setNumberFormat(const CellRange& range, const QString& format)
{
    d->restyle(range, QStringLiteral("numFmt:") + format, [format](QDomElement& xf, TemplateStyles& styles) {
        xf.setAttribute(QStringLiteral("numFmtId"), styles.numberFormatId(format));
        // Marks the number format as the cell format's own; the applyFont, applyBorder and
        // applyAlignment attributes set further down do the same for their parts.
        xf.setAttribute(QStringLiteral("applyNumberFormat"), 1);
    });
}

// Changes only what is given: an empty name, a size of 0 or less, or no colour leaves that
// property of each cell's present font. Cells with different fonts in the range therefore keep
// their other differences, such as bold.
void TemplateSheet::setFont(const CellRange& range, const QString& name, double size,
                            std::optional<QColor> colour)
{
    // All three values are part of the key. Passing them to one arg() call replaces the places at
    // once, so a "%2" inside a font name is not taken for a place.
    const QString key = QStringLiteral("font:%1|%2|%3")
                            .arg(name, numberText(size), colour ? colour->name() : QString());
    d->restyle(range, key, [=](QDomElement& xf, TemplateStyles& styles) {
        // font() returns the node in the style sheet itself. Without the clone the change would
        // alter the font of all formats that use it.
        QDomElement font = styles.font(xf.attribute(QStringLiteral("fontId")).toInt())
                               .cloneNode(true)
                               .toElement();
        // Sets one attribute on a child and drops the others first. A colour, for example, may be
        // given by theme and tint, which must not stand beside the new rgb value. The attribute
        // map is live, so taking item 0 until the map is empty reaches them all.
        const auto put = [&](const QString& child, const QString& attribute, const QString& value) {
            QDomElement e = xml::ensureChild(font, child, fontOrder);
            const auto attributes = e.attributes();
            while (attributes.count() > 0)
                e.removeAttribute(attributes.item(0).nodeName());
            e.setAttribute(attribute, value);
        };
        if (size > 0)
            put(QStringLiteral("sz"), QStringLiteral("val"), numberText(size));
        // The value is opaque ARGB in capitals: #1a2b3c is written as FF1A2B3C.
        if (colour)
            put(QStringLiteral("color"), QStringLiteral("rgb"),
                QStringLiteral("FF") + colour->name().mid(1).toUpper());
        if (!name.isEmpty()) {
            put(QStringLiteral("name"), QStringLiteral("val"), name);
            // A named font is no longer the theme's.
            const QDomElement scheme = xml::firstChild(font, QStringLiteral("scheme"));
            if (!scheme.isNull())
                font.removeChild(scheme);
        }
        // If an equal font is already stored, its index is returned and the clone is dropped.
        xf.setAttribute(QStringLiteral("fontId"), styles.storeFont(font));
        xf.setAttribute(QStringLiteral("applyFont"), 1);
    });
}

namespace {
// Returns the format's alignment element, adding it if needed. Attributes already on it stay,
// which lets alignment, wrapping and shrinking be set one after another without undoing each
// other.
QDomElement alignmentOf(QDomElement& xf)
{
    xf.setAttribute(QStringLiteral("applyAlignment"), 1);
    return xml::ensureChild(xf, QStringLiteral("alignment"), xfOrder);
}
} // namespace

void TemplateSheet::setAlignment(const CellRange& range, std::optional<HorizontalAlignment> horizontal,
                                 std::optional<VerticalAlignment> vertical)
{
    // Indexed by the numeric value of the enumerators, so both lists have to follow the order in
    // which the enums declare them.
    static const char* horizontals[] = {"general", "left", "center", "right"};
    static const char* verticals[] = {"top", "center", "bottom"};
    // An empty string means the direction was not given; the cell then keeps its present one. The
    // strings also make up the key.
    const QString h = horizontal ? QLatin1String(horizontals[int(*horizontal)]) : QString();
    const QString v = vertical ? QLatin1String(verticals[int(*vertical)]) : QString();
    d->restyle(range, QStringLiteral("align:%1|%2").arg(h, v), [=](QDomElement& xf, TemplateStyles&) {
        QDomElement alignment = alignmentOf(xf);
        if (!h.isEmpty())
            alignment.setAttribute(QStringLiteral("horizontal"), h);
        if (!v.isEmpty())
            alignment.setAttribute(QStringLiteral("vertical"), v);
    });
}

void TemplateSheet::setWrapText(const CellRange& range, bool wrap)
{
    // The flag belongs in the key: turning wrapping on and turning it off are different changes of
    // the same format.
    d->restyle(range, QStringLiteral("wrap:%1").arg(wrap), [=](QDomElement& xf, TemplateStyles&) {
        alignmentOf(xf).setAttribute(QStringLiteral("wrapText"), wrap ? 1 : 0);
    });
}

void TemplateSheet::setShrinkToFit(const CellRange& range, bool shrink)
{
    d->restyle(range, QStringLiteral("shrink:%1").arg(shrink), [=](QDomElement& xf, TemplateStyles&) {
        alignmentOf(xf).setAttribute(QStringLiteral("shrinkToFit"), shrink ? 1 : 0);
    });
}

// Decides for each cell which of its sides lie on the chosen lines. For B2:C3 with EdgeTop and
// EdgeInsideVertical, B2 gets right and top, C2 left and top, B3 right and C3 left. An inside line
// is thus set on both cells that share it, and in a range of a single cell the inside flags have
// no effect.
void TemplateSheet::Private::setBorderLines(const CellRange& range, unsigned edges, BorderStyle style)
{
    const QString line = styleName(style);
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int column = range.first.column; column <= range.last.column; ++column) {
            // The sides of this cell that the chosen lines of the range fall on.
            QStringList sides;
            const auto side = [&](bool onIt, const char* name) {
                if (onIt)
                    sides << QLatin1String(name);
            };
            const bool top = row == range.first.row, bottom = row == range.last.row;
            const bool left = column == range.first.column, right = column == range.last.column;
            side(left ? edges & EdgeLeft : edges & EdgeInsideVertical, "left");
            side(right ? edges & EdgeRight : edges & EdgeInsideVertical, "right");
            side(top ? edges & EdgeTop : edges & EdgeInsideHorizontal, "top");
            side(bottom ? edges & EdgeBottom : edges & EdgeInsideHorizontal, "bottom");
            if (sides.isEmpty())
                continue;
            // The key holds the sides and the line style, so cells in the same position of the
            // range, with the same format, share one derived format. Cells without a chosen side
            // are skipped above and not created.
            restyleCell({row, column}, QStringLiteral("border:%1|%2").arg(sides.join(u','), line),
                           [=](QDomElement& xf, TemplateStyles& styles) {
                QDomElement border = styles.border(xf.attribute(QStringLiteral("borderId")).toInt())
                                         .cloneNode(true)
                                         .toElement();
                for (const auto& sideName : sides) {
                    QDomElement e = xml::ensureChild(border, sideName, borderOrder);
                    // An earlier colour element has to go, or the side would end up with two of
                    // them.
                    while (e.hasChildNodes())
                        e.removeChild(e.firstChild());
                    // For a removed line the side's element stays, without style and colour, which
                    // means no line.
                    if (line.isEmpty()) {
                        e.removeAttribute(QStringLiteral("style"));
                    } else {
                        e.setAttribute(QStringLiteral("style"), line);
                        QDomElement colour = xml::createChild(e, QStringLiteral("color"));
                        colour.setAttribute(QStringLiteral("indexed"), 64);
                    }
                }
                xf.setAttribute(QStringLiteral("borderId"), styles.storeBorder(border));
                xf.setAttribute(QStringLiteral("applyBorder"), 1);
            });
        }
    }
}

// Draws or removes the chosen lines. The outer neighbours are touched only on removal, through
// setBorderLines() and not through this method, so the effect ends one cell outside the range.
void TemplateSheet::setBorders(const CellRange& range, unsigned edges, BorderStyle style)
{
    d->setBorderLines(range, edges, style);
    // A line removed from the outline is also removed from the neighbour's facing side,
    // which would draw it otherwise.
    if (style == BorderStyle::None) {
        const CellRange& r = range;
        // The neighbour strip is one row or column wide, so the single edge passed selects just
        // its facing side: for B2:C3 the top edge also clears the bottom of B1 and C1. The tests
        // keep the strip on the sheet, whose last zero-based row is 1048575 and last column 16383.
        if ((edges & EdgeTop) && r.first.row > 0)
            d->setBorderLines({{r.first.row - 1, r.first.column}, {r.first.row - 1, r.last.column}}, EdgeBottom, style);
        if ((edges & EdgeBottom) && r.last.row < 1048575)
            d->setBorderLines({{r.last.row + 1, r.first.column}, {r.last.row + 1, r.last.column}}, EdgeTop, style);
        if ((edges & EdgeLeft) && r.first.column > 0)
            d->setBorderLines({{r.first.row, r.first.column - 1}, {r.last.row, r.first.column - 1}}, EdgeRight, style);
        if ((edges & EdgeRight) && r.last.column < 16383)
            d->setBorderLines({{r.first.row, r.last.column + 1}, {r.last.row, r.last.column + 1}}, EdgeLeft, style);
    }
}

// Merges lying wholly inside the new range are dropped first, since merged ranges must not
// overlap. Merging the same range twice therefore leaves one entry.
void TemplateSheet::merge(const CellRange& range)
{
    QDomElement root = d->root();
    QDomElement merges = xml::ensureChild(root, QStringLiteral("mergeCells"), worksheetOrder);
    for (auto& existing : xml::children(merges, QStringLiteral("mergeCell"))) {
        const auto present = parseCellRange(existing.attribute(QStringLiteral("ref")));
        if (present && range.contains(present->first) && range.contains(present->last))
            merges.removeChild(existing);
    }
    QDomElement added = xml::createChild(merges, QStringLiteral("mergeCell"));
    added.setAttribute(QStringLiteral("ref"), rangeName(range));
    // Counted anew from the children, as the number removed above varies.
    merges.setAttribute(QStringLiteral("count"), int(xml::children(merges, QStringLiteral("mergeCell")).size()));
}

std::vector<CellRange> TemplateSheet::merges() const
{
    std::vector<CellRange> result;
    const QDomElement merges = xml::firstChild(d->root(), QStringLiteral("mergeCells"));
    // An entry whose reference does not parse is left out of the result.
    for (const auto& e : xml::children(merges, QStringLiteral("mergeCell")))
        if (const auto range = parseCellRange(e.attribute(QStringLiteral("ref"))))
            result.push_back(*range);
    return result;
}

// ---- rows -----------------------------------------------------------------------------

void TemplateSheet::setRowHeight(int row, double points)
{
    // The row is created if it is not stored. customHeight marks the height as set by hand, so
    // that it is kept when the file is opened.
    QDomElement element = d->rowElement(row, true);
    element.setAttribute(QStringLiteral("ht"), numberText(points));
    element.setAttribute(QStringLiteral("customHeight"), 1);
}

// Returns only a height stored on the row itself; without one the result is empty, not the sheet's
// default. rowHeightPoints() is the variant that fills in the defaults.
std::optional<double> TemplateSheet::rowHeight(int row) const
{
    const QDomElement element = d->rowElement(row, false);
    if (element.isNull() || !element.hasAttribute(QStringLiteral("ht")))
        return std::nullopt;
    return element.attribute(QStringLiteral("ht")).toDouble();
}

// Width from the col entry covering the column, else the sheet's default, else 8.43 characters.
// The result is an estimate in points: a width of 10 gives 10 * 7 * 0.75 = 52.5.
double TemplateSheet::Private::columnWidthPoints(int column) const
{
    // A negative width means that no entry covers the column; a stored width of 0 is a real answer
    // and does not fall back to the default.
    double characters = -1;
    const QDomElement cols = xml::firstChild(root(), QStringLiteral("cols"));
    for (const auto& col : xml::children(cols, QStringLiteral("col"))) {
        if (column >= col.attribute(QStringLiteral("min")).toInt() - 1 &&
            column <= col.attribute(QStringLiteral("max")).toInt() - 1) {
            characters = col.attribute(QStringLiteral("width")).toDouble();
            break;
        }
    }
    if (characters < 0) {
        const QDomElement format = xml::firstChild(root(), QStringLiteral("sheetFormatPr"));
        characters = format.hasAttribute(QStringLiteral("defaultColWidth"))
                         ? format.attribute(QStringLiteral("defaultColWidth")).toDouble()
                         : 8.43;
    }
    // A character width is 7 pixels of the default font at 96 dpi; a pixel is 0.75 pt.
    return characters * 7.0 * 0.75;
}

double TemplateSheet::Private::rowHeightPoints(int row) const
{
    const auto found = rows.find(row);
    if (found != rows.end() && found->second.hasAttribute(QStringLiteral("ht")))
        return found->second.attribute(QStringLiteral("ht")).toDouble();
    const QDomElement format = xml::firstChild(root(), QStringLiteral("sheetFormatPr"));
    const double height = format.attribute(QStringLiteral("defaultRowHeight")).toDouble();
    // A missing default reads as 0 and is replaced by 15 points.
    return height > 0 ? height : 15.0;
}

// Estimates the height the row's texts need and sets it. The present height plays no part, so the
// row can also become lower, but not below minimum. A row that is not stored has no cells to
// measure and simply gets minimum.
double TemplateSheet::fitRowHeight(int row, double minimum)
{
    double needed = minimum;
    const QDomElement element = d->rowElement(row, false);
    const auto mergeList = merges();
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const auto address = parseCellAddress(c.attribute(QStringLiteral("r")));
        if (!address)
            continue;
        // A number is measured by its stored digits, not as its number format would show it.
        const QString text = value(*address).text;
        if (text.isEmpty())
            continue;
        // A merge over several rows takes no height from one row; a merge across
        // columns gives its first cell the width of all of them.
        double width = d->columnWidthPoints(address->column);
        bool measured = true;
        for (const auto& m : mergeList) {
            if (!m.contains(*address))
                continue;
            // Also false for the cells a merge covers, which show nothing and must not add height.
            measured = m.first.row == m.last.row && m.first.column == address->column;
            if (measured) {
                width = 0;
                for (int col = m.first.column; col <= m.last.column; ++col)
                    width += d->columnWidthPoints(col);
            }
        }
        if (!measured)
            continue;
        const int style = d->styleOf(*address, c);
        const double size = d->book->styles->fontSize(style);
        const bool wraps = d->book->styles->wraps(style);
        int lines = 0;
        for (const auto& paragraph : text.split(u'\n')) {
            // Full-width characters take the font size, the others about half of it.
            double textWidth = 0;
            // Characters from U+2E80 up count as full width, except the half-width forms U+FF61 to
            // U+FF9F. At 10 points a kanji adds 10 and a Latin letter 5.5.
            for (const QChar ch : paragraph)
                textWidth += (ch.unicode() >= 0x2E80 && !(ch.unicode() >= 0xFF61 && ch.unicode() <= 0xFF9F))
                                 ? size
                                 : size * 0.55;
            // 4 points of the width are held back, and the remainder is at least 1 so that a very
            // narrow column cannot cause a division by zero. An empty paragraph still takes one
            // line. For 220 points of text in a width of 52.5, 220 / 48.5 is about 4.5, which
            // gives 5 lines.
            lines += wraps ? std::max(1, int(std::ceil(textWidth / std::max(1.0, width - 4.0)))) : 1;
        }
        if (!wraps)
            lines = int(text.count(u'\n')) + 1;
        // A line takes 1.35 times the font size, and the sum is rounded up to a quarter point: one
        // line at 11 points needs 14.85 and gets 15. The tallest cell decides.
        needed = std::max(needed, std::ceil(lines * size * 1.35 * 4.0) / 4.0);
    }
    setRowHeight(row, needed);
    return needed;
}

// Inserts count rows before the zero-based row at by renumbering what lies at or below it; a count
// of 0 or less does nothing. No elements are added for the new rows: they are a gap in the
// numbering, which later writes fill through rowElement().
void TemplateSheet::insertRows(int at, int count)
{
    if (count <= 0)
        return;
    // Cells and rows, from the bottom up.
    for (auto it = d->rows.rbegin(); it != d->rows.rend() && it->first >= at; ++it) {
        QDomElement row = it->second;
        // The key is zero-based, hence the extra 1. With at 4 and count 2, the row with key 4
        // changes from r="5" to r="7".
        row.setAttribute(QStringLiteral("r"), it->first + count + 1);
        for (QDomElement c = row.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (auto address = parseCellAddress(c.attribute(QStringLiteral("r")))) {
                // Each cell repeats the row in its own address, which has to agree with the row
                // element's number.
                address->row += count;
                c.setAttribute(QStringLiteral("r"), cellName(*address));
            }
        }
    }
    // The keys still hold the old positions. Everything that looks up rows from here on needs the
    // rebuilt map.
    d->indexRows();
    QDomElement root = d->root();
    // The stored extent of the sheet no longer fits. The element is optional, so it is removed
    // rather than computed again.
    const QDomElement dimension = xml::firstChild(root, QStringLiteral("dimension"));
    if (!dimension.isNull())
        root.removeChild(dimension);
    // Merges below move; a merge the new rows fall into grows.
    const QDomElement merges = xml::firstChild(root, QStringLiteral("mergeCells"));
    for (auto& e : xml::children(merges, QStringLiteral("mergeCell"))) {
        auto range = parseCellRange(e.attribute(QStringLiteral("ref")));
        if (!range)
            continue;
        // Start and end are tested separately. With at 4 and count 2, A3:A6 keeps its start and
        // ends at row 8, A5:A6 becomes A7:A8, and A3:A4 is unchanged.
        if (range->first.row >= at)
            range->first.row += count;
        if (range->last.row >= at)
            range->last.row += count;
        e.setAttribute(QStringLiteral("ref"), rangeName(*range));
    }
    // Shapes anchored below move with their cells.
    if (QDomDocument* drawing = d->drawingDocument(false)) {
        // An anchor with both corners moves if it lies below, and stretches if the new rows fall
        // between the corners; one with only a from corner just moves.
        for (const char* corner : {"from", "to"}) {
            for (auto& anchorCorner : xml::descendants(drawing->documentElement(), QLatin1String(corner))) {
                QDomElement row = xml::firstChild(anchorCorner, QStringLiteral("row"));
                // Rows in a drawing are zero-based, so they compare with at directly.
                if (row.isNull() || row.text().toInt() < at)
                    continue;
                replaceText(row, QString::number(row.text().toInt() + count));
            }
        }
    }
    // Formulas on every sheet that refer to cells of this sheet below the new rows.
    for (const auto& other : d->book->sheets) {
        // All sheets are visited, this one included. Unqualified references belong to the sheet
        // the formula stands on, so they move only here.
        const bool onTheSheet = other.get() == this;
        for (auto& f : xml::descendants(other->d->sheetData(), QStringLiteral("f"))) {
            const QString text = f.text();
            const QString moved = movedFormula(text, onTheSheet, name(), at, count);
            // A formula that does not change keeps its nodes untouched.
            if (moved != text)
                replaceText(f, moved);
            // A shared or array formula also names the cells it covers. They are cells of its own
            // sheet, so the range is moved only there.
            if (onTheSheet && f.hasAttribute(QStringLiteral("ref")))
                f.setAttribute(QStringLiteral("ref"), movedReference(f.attribute(QStringLiteral("ref")), at, count));
        }
    }
    // Names that refer to this sheet below the new rows.
    const QString sheetName = name();
    d->book->rewriteNames([&](const QString& sheet, const QString& qualifier, const QString& reference) -> QString {
        return qualifier + (sheet == sheetName ? movedReference(reference, at, count) : reference);
    });
}

// Spreads tab-separated text over the sheet with its first field at cell, and returns the number
// of lines. An empty field clears its target; the rest becomes a number or a text. Lines may have
// different numbers of fields, and cells beyond a shorter line are left alone.
int TemplateSheet::pasteText(const CellAddress& cell, const QString& text)
{
    const QList<QStringList> rows = splitDelimitedText(text, u'\t');
    // Only plain numbers whose digits a double can hold are converted: "-12.5" is one. "007" stays
    // text because of its leading zeros, "1,234" because of the comma, and a whole number of 16
    // digits because its last digits could be lost.
    static const QRegularExpression plainNumber(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]+)?$"));
    for (int r = 0; r < rows.size(); ++r) {
        for (int f = 0; f < rows[r].size(); ++f) {
            const QString& value = rows[r][f];
            const CellAddress target{cell.row + r, cell.column + f};
            if (value.isEmpty())
                clear({target, target});
            else if (plainNumber.match(value).hasMatch() &&
                     !d->book->styles->isTextFormat(d->styleOf(target, d->cellElement(target, false))))
                setNumber(target, value.toDouble());
            else
                setText(target, value);
        }
    }
    return int(rows.size());
}

// ---- shapes ------------------------------------------------------------------------

QDomDocument* TemplateSheet::Private::drawingDocument(bool create)
{
    // The result is kept, so the relationships are searched only until a drawing has been found.
    if (drawing)
        return drawing;
    OoxmlPackage& package = *book->package;
    const QString relsPart = OoxmlPackage::relationshipsPartOf(part);
    QDomDocument* rels = package.xml(relsPart);
    if (rels) {
        for (const auto& rel : xml::children(rels->documentElement(), QStringLiteral("Relationship"))) {
            if (rel.attribute(QStringLiteral("Type")) == drawingType) {
                drawingPart = OoxmlPackage::resolveTarget(part, rel.attribute(QStringLiteral("Target")));
                // May be null if the part cannot be read. That null is returned even with create
                // set, so a sheet that already names a drawing is not given a second one; callers
                // have to test the result.
                drawing = package.xml(drawingPart);
                return drawing;
            }
        }
    }
    if (!create)
        return nullptr;
    // A new drawing needs four things to be part of the file: the part itself, its content type, a
    // relationship from the sheet, and a drawing element in the sheet that carries the
    // relationship's id. The document is fetched once they are all there.
    drawingPart = package.unusedPartName(QStringLiteral("xl/drawings/drawing%1.xml"));
    package.setBytes(drawingPart, QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"/>"));
    package.addContentType(drawingPart, drawingContentType);
    // A sheet that refers to no other part has no relationships part yet.
    if (!rels)
        rels = package.setXml(relsPart, emptyRelationships());
    const QDomElement rel = relationship(*rels, drawingType, OoxmlPackage::relativeTarget(part, drawingPart));
    QDomElement r = root();
    // The reference below is written as "r:id", so the prefix must be declared on the sheet's
    // root.
    if (!r.hasAttribute(QStringLiteral("xmlns:r")))
        r.setAttribute(QStringLiteral("xmlns:r"), relationshipsNs);
    QDomElement reference = document->createElement(xml::prefixOf(r) + QStringLiteral("drawing"));
    reference.setAttribute(QStringLiteral("r:id"), rel.attribute(QStringLiteral("Id")));
    // A worksheet's children have a fixed order, so the element cannot just be appended.
    xml::insertInOrder(r, reference, worksheetOrder);
    drawing = package.xml(drawingPart);
    return drawing;
}

// The cNvPr element naming the shape.
QDomElement TemplateSheet::Private::shapeProperties(const QString& shapeName)
{
    QDomDocument* doc = drawingDocument(false);
    if (!doc)
        return {};
    if (!shapesByName) {
        // An empty index must exist before the loop, as indexShape() does nothing without one.
        shapesByName.emplace();
        for (const auto& properties : xml::descendants(doc->documentElement(), QStringLiteral("cNvPr")))
            indexShape(properties);
    }
    // An unknown name gives a null element.
    return shapesByName->value(shapeName);
}

void TemplateSheet::Private::indexShape(const QDomElement& properties)
{
    // With no index built yet there is nothing to update: the later walk of the drawing will find
    // this shape too.
    if (!shapesByName)
        return;
    const QString name = properties.attribute(QStringLiteral("name"));
    // Names may repeat. The first shape in document order keeps the name, so shapes added later do
    // not take it over.
    if (!shapesByName->contains(name))
        shapesByName->insert(name, properties);
}

const QDomDocument& TemplateSheet::worksheetXml() const
{
    return *d->document;
}

const QDomDocument* TemplateSheet::drawingXml() const
{
    // Null if the sheet has no drawing; looking does not create one.
    return d->drawingDocument(false);
}

QString TemplateSheet::drawingPartName() const
{
    // The call comes first for its effect: it fills drawingPart, which is empty until the drawing
    // has been looked up.
    return d->drawingDocument(false) ? d->drawingPart : QString();
}

// Sets the cell the sheet opens on. It does not make the sheet itself the active one; that is
// selectSheet().
void TemplateSheet::selectCell(const CellAddress& cell)
{
    QDomElement sheetRoot = d->root();
    QDomElement sheetViews = xml::ensureChild(sheetRoot, QStringLiteral("sheetViews"), worksheetOrder);
    QDomElement sheetView = xml::firstChild(sheetViews, QStringLiteral("sheetView"));
    if (sheetView.isNull()) {
        sheetView = xml::createChild(sheetViews, QStringLiteral("sheetView"));
        sheetView.setAttribute(QStringLiteral("workbookViewId"), 0);
    }
    // A frozen or split view keeps one selection per pane; one selection of the
    // whole view replaces them, so that the cell is the one the sheet opens on.
    for (QDomElement selection = xml::firstChild(sheetView, QStringLiteral("selection")); !selection.isNull();
         selection = xml::firstChild(sheetView, QStringLiteral("selection")))
        sheetView.removeChild(selection);
    QDomElement selection = sheetView.ownerDocument().createElement(QStringLiteral("selection"));
    const QDomElement pane = xml::firstChild(sheetView, QStringLiteral("pane"));
    // With panes the selection has to name the active one, or it would apply to the default pane.
    if (!pane.isNull() && pane.hasAttribute(QStringLiteral("activePane")))
        selection.setAttribute(QStringLiteral("pane"), pane.attribute(QStringLiteral("activePane")));
    const QString name = cellName(cell);
    selection.setAttribute(QStringLiteral("activeCell"), name);
    selection.setAttribute(QStringLiteral("sqref"), name);
    // In a sheetView the selection follows the pane element, so it goes right after the pane or,
    // without one, to the front.
    if (!pane.isNull())
        sheetView.insertAfter(selection, pane);
    else
        sheetView.insertBefore(selection, sheetView.firstChild());
}

// Reads the first selection and falls back to A1 if there is none or its address does not parse.
// After selectCell() exactly one selection is left, so the two methods agree.
CellAddress TemplateSheet::selectedCell() const
{
    const QDomElement sheetViews = xml::firstChild(d->root(), QStringLiteral("sheetViews"));
    const QDomElement sheetView = xml::firstChild(sheetViews, QStringLiteral("sheetView"));
    const QDomElement selection = xml::firstChild(sheetView, QStringLiteral("selection"));
    if (const auto cell = parseCellAddress(selection.attribute(QStringLiteral("activeCell"))))
        return *cell;
    return CellAddress{0, 0};
}

QStringList TemplateSheet::shapeNames() const
{
    // Lists names as they stand in the drawing, repeated ones included. The methods that take a
    // name reach only the first shape of that name.
    QStringList names;
    if (QDomDocument* doc = d->drawingDocument(false))
        for (const auto& properties : xml::descendants(doc->documentElement(), QStringLiteral("cNvPr")))
            names << properties.attribute(QStringLiteral("name"));
    return names;
}

// Returns false if no shape has the name. Showing removes the attribute instead of writing 0,
// since shapes are visible by default.
bool TemplateSheet::setShapeVisible(const QString& shapeName, bool visible)
{
    QDomElement properties = d->shapeProperties(shapeName);
    if (properties.isNull())
        return false;
    if (visible)
        properties.removeAttribute(QStringLiteral("hidden"));
    else
        properties.setAttribute(QStringLiteral("hidden"), 1);
    return true;
}

// Has three outcomes: empty for an unknown shape, otherwise whether it is shown. Both spellings of
// a true value, "1" and "true", count as hidden.
std::optional<bool> TemplateSheet::shapeVisible(const QString& shapeName) const
{
    const QDomElement properties = d->shapeProperties(shapeName);
    if (properties.isNull())
        return std::nullopt;
    const QString hidden = properties.attribute(QStringLiteral("hidden"));
    return !(hidden == QLatin1String("1") || hidden == QLatin1String("true"));
}

// Replaces a shape's text with one paragraph per line, in the look of its present first paragraph.
// Formats of later runs and paragraphs are lost. The result is false for an unknown name and for
// anything that is not an sp element, such as a picture.
bool TemplateSheet::setShapeText(const QString& shapeName, const QString& text)
{
    const QDomElement properties = d->shapeProperties(shapeName);
    if (properties.isNull())
        return false;
    QDomElement shape = properties.parentNode().parentNode().toElement(); // sp > nvSpPr > cNvPr
    if (xml::localName(shape) != QLatin1String("sp"))
        return false;
    // Not null here: the shape was found through this drawing.
    QDomDocument& doc = *d->drawing;
    const QString a = QStringLiteral("a:");
    QDomElement body = xml::firstChild(shape, QStringLiteral("txBody"));
    // A shape drawn without text has no text body, so one is added in its place among the shape's
    // children, with the two elements that come before the paragraphs.
    if (body.isNull()) {
        body = doc.createElement(xml::prefixOf(shape) + QStringLiteral("txBody"));
        xml::insertInOrder(shape, body, {QStringLiteral("nvSpPr"), QStringLiteral("spPr"),
                                         QStringLiteral("style"), QStringLiteral("txBody")});
        body.appendChild(doc.createElement(a + QStringLiteral("bodyPr")));
        body.appendChild(doc.createElement(a + QStringLiteral("lstStyle")));
    }
    // The first paragraph's and run's properties carry the template's look.
    QDomElement paragraphProperties, runProperties;
    const auto paragraphs = xml::children(body, QStringLiteral("p"));
    if (!paragraphs.empty()) {
        paragraphProperties = xml::firstChild(paragraphs.front(), QStringLiteral("pPr"));
        // The first run's properties are used. A paragraph without them may still hold endParaRPr,
        // the format meant for text typed there, which serves instead.
        const auto runs = xml::descendants(paragraphs.front(), QStringLiteral("rPr"));
        if (!runs.empty())
            runProperties = runs.front();
        else
            runProperties = xml::firstChild(paragraphs.front(), QStringLiteral("endParaRPr"));
    }
    // The properties are cloned before their paragraphs are removed below, and cloned again for
    // each line, because a node can have only one parent.
    QDomElement keptParagraph = paragraphProperties.isNull() ? QDomElement() : paragraphProperties.cloneNode(true).toElement();
    QDomElement keptRun;
    if (!runProperties.isNull()) {
        keptRun = runProperties.cloneNode(true).toElement();
        // Properties taken from endParaRPr have to be renamed to serve in a run; for those of a
        // run this changes nothing unless the prefix differs.
        keptRun.setTagName(a + QStringLiteral("rPr"));
    }
    for (auto& p : paragraphs)
        body.removeChild(p);
    // Carriage returns are dropped first, so "a\r\nb" gives the lines "a" and "b".
    for (const auto& line : QString(text).remove(u'\r').split(u'\n')) {
        QDomElement p = doc.createElement(a + QStringLiteral("p"));
        if (!keptParagraph.isNull())
            p.appendChild(keptParagraph.cloneNode(true));
        // An empty line becomes a paragraph without a run, which keeps its height in the text.
        if (!line.isEmpty()) {
            QDomElement r = doc.createElement(a + QStringLiteral("r"));
            if (!keptRun.isNull())
                r.appendChild(keptRun.cloneNode(true));
            QDomElement t = doc.createElement(a + QStringLiteral("t"));
            t.appendChild(xml::textNode(doc, line));
            r.appendChild(t);
            p.appendChild(r);
        }
        body.appendChild(p);
    }
    return true;
}

QString TemplateSheet::Private::addAnchored(const CellAddress& cell, double leftOffset, double topOffset,
                                            double width, double height, const QString& kind,
                                            const std::function<QString(int id, const QString& name)>& body)
{
    // Shared by ovals, text boxes and pictures: it finds the anchor cell, picks id and name, wraps
    // the body's XML in an anchor and appends it to the drawing. The drawing is created if the
    // sheet has none; an empty result means that it could not be read.
    QDomDocument* doc = drawingDocument(true);
    if (!doc)
        return {};
    // The anchor cell and the remaining offsets inside it.
    CellAddress anchor = cell;
    double x = leftOffset, y = topOffset;
    // An offset past the cell is carried over to the cells that follow. With columns 50 points
    // wide, 120 points from column A lead to column C with 20 left. The increment comes after the
    // width is read, so each step subtracts the column being left.
    while (x >= columnWidthPoints(anchor.column) && anchor.column < 16383)
        x -= columnWidthPoints(anchor.column++);
    // A negative offset goes the other way: -10 from column C leads to column B with 40, if B is
    // 50 wide. The rows below are handled alike.
    while (x < 0 && anchor.column > 0)
        x += columnWidthPoints(--anchor.column);
    while (y >= rowHeightPoints(anchor.row) && anchor.row < 1048575)
        y -= rowHeightPoints(anchor.row++);
    while (y < 0 && anchor.row > 0)
        y += rowHeightPoints(--anchor.row);
    // Still negative only if the shape would begin outside the sheet; it is then placed at the
    // edge.
    x = std::max(0.0, x);
    y = std::max(0.0, y);

    // Ids must be unique within the drawing. The new one is above all present and also numbers the
    // name, as in "Oval 7".
    int highestId = 0;
    for (const auto& properties : xml::descendants(doc->documentElement(), QStringLiteral("cNvPr")))
        highestId = std::max(highestId, properties.attribute(QStringLiteral("id")).toInt());
    const int id = highestId + 1;
    const QString shapeName = QStringLiteral("%1 %2").arg(kind).arg(id);
    // Offsets and sizes are whole EMU, so 10 points become 127000.
    const auto emu = [](double points) { return QString::number(qRound64(points * emuPerPoint)); };
    // The prefixes are declared on the anchor because the fragment is parsed as a document of its
    // own. The body is put in by the last arg() call, so a "%1" within a text box's text is not
    // replaced.
    const QString fragment = QStringLiteral(
        "<xdr:oneCellAnchor xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<xdr:from><xdr:col>%1</xdr:col><xdr:colOff>%2</xdr:colOff><xdr:row>%3</xdr:row><xdr:rowOff>%4</xdr:rowOff></xdr:from>"
        "<xdr:ext cx=\"%5\" cy=\"%6\"/>%7<xdr:clientData/></xdr:oneCellAnchor>")
        .arg(anchor.column).arg(emu(x)).arg(anchor.row).arg(emu(y))
        .arg(emu(width), emu(height), body(id, shapeName));
    QDomDocument piece;
    piece.setContent(fragment);
    // A node belongs to the document that made it, so the parsed anchor is imported into the
    // drawing before it is appended.
    QDomElement anchorElement = doc->importNode(piece.documentElement(), true).toElement();
    for (const char* declaration : {"xmlns:xdr", "xmlns:a", "xmlns:r"})
        anchorElement.removeAttribute(QLatin1String(declaration));
    QDomElement root = doc->documentElement();
    // A picture refers to its image through r:embed, so the drawing's root has to declare this
    // prefix too.
    if (!root.hasAttribute(QStringLiteral("xmlns:r")))
        root.setAttribute(QStringLiteral("xmlns:r"), relationshipsNs);
    root.appendChild(anchorElement);
    // Keeps an index that was already built complete, so the new shape can be found by name at
    // once.
    for (const auto& properties : xml::descendants(anchorElement, QStringLiteral("cNvPr")))
        indexShape(properties);
    return shapeName;
}

QString TemplateSheet::addOval(const CellAddress& cell, double leftOffset, double topOffset, double width,
                               double height)
{
    // The oval has no fill, so the cells stay visible through it, and a black outline of 9525 EMU,
    // which is 0.75 points.
    return d->addAnchored(cell, leftOffset, topOffset, width, height, QStringLiteral("Oval"),
                          [](int id, const QString& name) {
        return QStringLiteral(
            "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"%1\" name=\"%2\"/><xdr:cNvSpPr/></xdr:nvSpPr>"
            "<xdr:spPr><a:prstGeom prst=\"ellipse\"><a:avLst/></a:prstGeom><a:noFill/>"
            "<a:ln w=\"9525\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></xdr:spPr></xdr:sp>")
            .arg(id).arg(name);
    });
}

std::optional<TemplateSheet::ShapePlace> TemplateSheet::shapePlace(const QString& shapeName) const
{
    // Climbs from the shape to the anchor around it, whatever kind it is. A shape within a group
    // therefore reports the place of the whole group. A null start, for an unknown name, ends the
    // loop at once.
    QDomNode node = d->shapeProperties(shapeName);
    while (!node.isNull() && !xml::localName(node.toElement()).endsWith(QLatin1String("Anchor")))
        node = node.parentNode();
    if (node.isNull())
        return std::nullopt;
    const QDomElement from = xml::firstChild(node.toElement(), QStringLiteral("from"));
    // An anchor with an absolute position has no from corner and so no cell to report.
    if (from.isNull())
        return std::nullopt;
    const auto number = [&](const char* name) { return xml::firstChild(from, QLatin1String(name)).text().toDouble(); };
    ShapePlace place;
    place.cell = CellAddress{int(number("row")), int(number("col"))};
    // The reverse of addAnchored(): 127000 EMU are 10 points. Row and column are zero-based in the
    // drawing and need no shift.
    place.leftOffset = number("colOff") / emuPerPoint;
    place.topOffset = number("rowOff") / emuPerPoint;
    return place;
}

QString TemplateSheet::addTextBox(const CellAddress& cell, double leftOffset, double topOffset, double width,
                                  double height, const QString& text, const QString& fontName, double fontSize)
{
    QString font;
    if (!fontName.isEmpty()) {
        // Name and text go into XML source, so characters such as "&" and "<" have to be escaped.
        // The face is set for Latin and for East Asian characters, which a drawing keeps apart.
        const QString face = fontName.toHtmlEscaped();
        font = QStringLiteral("<a:latin typeface=\"%1\"/><a:ea typeface=\"%1\"/>").arg(face);
    }
    // Sizes in a drawing are hundredths of a point: 10.5 is written as 1050.
    const QString run = QStringLiteral("<a:r><a:rPr lang=\"ja-JP\" sz=\"%1\">%2</a:rPr><a:t>%3</a:t></a:r>")
                            .arg(qRound(fontSize * 100)).arg(font, text.toHtmlEscaped());
    return d->addAnchored(cell, leftOffset, topOffset, width, height, QStringLiteral("TextBox"),
                          [run](int id, const QString& name) {
        // Without margins, fill, outline or wrapping, and centred both ways, the text is placed by
        // its box alone: its middle is the middle of the box, even if the text is wider.
        return QStringLiteral(
            "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"%1\" name=\"%2\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr>"
            "<xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></xdr:spPr>"
            "<xdr:txBody><a:bodyPr wrap=\"none\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" anchor=\"ctr\"/><a:lstStyle/>"
            "<a:p><a:pPr algn=\"ctr\"/>%3</a:p></xdr:txBody></xdr:sp>")
            .arg(id).arg(name.toHtmlEscaped(), run);
    });
}

QString TemplateSheet::addPicture(const CellAddress& cell, double leftOffset, double topOffset, double width,
                                  double height, const QByteArray& png)
{
    // Data that does not begin with the PNG signature is refused before anything is stored. The
    // drawing is requested here because drawingPart, needed for the relationship below, is set
    // only by that call.
    if (!png.startsWith("\x89PNG") || !d->drawingDocument(true))
        return {};
    OoxmlPackage& package = *d->book->package;
    const QString media = package.unusedPartName(QStringLiteral("xl/media/image%1.png"));
    package.setBytes(media, png);
    package.addDefaultContentType(QStringLiteral("png"), QStringLiteral("image/png"));
    // The image is referred to from the drawing, so its relationship belongs to the drawing part,
    // not to the sheet.
    const QString relsPart = OoxmlPackage::relationshipsPartOf(d->drawingPart);
    QDomDocument* rels = package.xml(relsPart);
    if (!rels)
        rels = package.setXml(relsPart, emptyRelationships());
    const QString relId = relationship(*rels, relationshipsNs + QStringLiteral("/image"),
                                       OoxmlPackage::relativeTarget(d->drawingPart, media))
                              .attribute(QStringLiteral("Id"));
    return d->addAnchored(cell, leftOffset, topOffset, width, height, QStringLiteral("Picture"),
                          [relId](int id, const QString& name) {
        return QStringLiteral(
            "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"%1\" name=\"%2\"/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/>"
            "</xdr:cNvPicPr></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"%3\"/><a:stretch><a:fillRect/></a:stretch>"
            "</xdr:blipFill><xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>")
            .arg(id).arg(name, relId);
    });
}

// ---- workbook ------------------------------------------------------------------------

TemplateWorkbook::TemplateWorkbook() : d(std::make_unique<Private>()) {}
TemplateWorkbook::~TemplateWorkbook() = default;

// Builds a sheet object for a workbook entry and indexes its rows. It returns null if the part
// cannot be read, and leaves adding the object to sheets to the caller, who knows its position.
std::unique_ptr<TemplateSheet> TemplateWorkbook::Private::makeSheet(const QDomElement& sheetElement,
                                                                    const QString& sheetPart)
{
    auto sd = std::make_unique<TemplateSheet::Private>();
    sd->book = this;
    sd->sheetElement = sheetElement;
    sd->part = sheetPart;
    sd->document = package->xml(sheetPart);
    if (!sd->document)
        return nullptr;
    sd->indexRows();
    return std::unique_ptr<TemplateSheet>(new TemplateSheet(std::move(sd)));
}

// Loads a workbook in steps that depend on each other: package, workbook part, its relationships,
// shared strings, styles, sheets. Any failure returns null with the reason in error.
std::unique_ptr<TemplateWorkbook> TemplateWorkbook::open(const QString& path, QString& error)
{
    std::unique_ptr<TemplateWorkbook> book(new TemplateWorkbook);
    Private& d = *book->d;
    d.package = OoxmlPackage::open(path, error);
    if (!d.package)
        return nullptr;
    const auto fail = [&](const QString& what) {
        error = QStringLiteral("%1 is not a workbook: %2").arg(path, what);
        return nullptr;
    };
    // The workbook part, as the package's relationships name it.
    const QDomDocument* rootRels = d.package->xml(QStringLiteral("_rels/.rels"));
    if (!rootRels)
        return fail(QStringLiteral("no package relationships"));
    // The workbook part's name is not fixed, so it is found by its relationship type. Comparing
    // only the end of the type leaves the namespace before it open.
    for (const auto& rel : xml::children(rootRels->documentElement(), QStringLiteral("Relationship")))
        if (rel.attribute(QStringLiteral("Type")).endsWith(QLatin1String("/officeDocument")))
            d.workbookPart = OoxmlPackage::resolveTarget(QString(), rel.attribute(QStringLiteral("Target")));
    d.workbook = d.package->xml(d.workbookPart);
    // Checks the root element as well, because a document of another kind, such as a text
    // document, also has a part with this relationship.
    if (!d.workbook || xml::localName(d.workbook->documentElement()) != QLatin1String("workbook"))
        return fail(QStringLiteral("no workbook part"));
    d.workbookRels = d.package->xml(OoxmlPackage::relationshipsPartOf(d.workbookPart));
    if (!d.workbookRels)
        return fail(QStringLiteral("no workbook relationships"));

    // Sheets refer to their parts by relationship id only; this map leads from one to the other.
    std::map<QString, QString> targets; // relationship id -> part
    QString stylesPart, sharedStringsPart;
    for (const auto& rel : xml::children(d.workbookRels->documentElement(), QStringLiteral("Relationship"))) {
        const QString type = rel.attribute(QStringLiteral("Type"));
        const QString target = OoxmlPackage::resolveTarget(d.workbookPart, rel.attribute(QStringLiteral("Target")));
        targets[rel.attribute(QStringLiteral("Id"))] = target;
        if (type.endsWith(QLatin1String("/styles")))
            stylesPart = target;
        else if (type.endsWith(QLatin1String("/sharedStrings")))
            sharedStringsPart = target;
    }
    if (!sharedStringsPart.isEmpty()) {
        // Read without taking the part over: it is written back as it was.
        QDomDocument strings;
        if (strings.setContent(d.package->bytes(sharedStringsPart))) {
            for (const auto& item : xml::children(strings.documentElement(), QStringLiteral("si"))) {
                QString text;
                // A text in several runs is joined. Phonetic guides, held in rPh elements, are
                // left out, or the reading of a word would be appended to the word.
                for (const auto& t : xml::descendants(item, QStringLiteral("t")))
                    if (xml::localName(t.parentNode().toElement()) != QLatin1String("rPh"))
                        text += t.text();
                // Pushed even when empty, since the position in the vector is the index that cells
                // use.
                d.sharedStrings.push_back(text);
            }
        }
    }
    // A workbook without a style sheet gets a minimal one, together with its content type and
    // relationship, so that the code below and all format changes can count on having one.
    if (stylesPart.isEmpty()) {
        stylesPart = QStringLiteral("xl/styles.xml");
        d.package->setBytes(stylesPart, QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"IPAexGothic\"/></font></fonts>"
            "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
            "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
            "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
            "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
            "</styleSheet>"));
        d.package->addContentType(stylesPart,
            QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"));
        relationship(*d.workbookRels, relationshipsNs + QStringLiteral("/styles"),
                     OoxmlPackage::relativeTarget(d.workbookPart, stylesPart));
    }
    QDomDocument* styles = d.package->xml(stylesPart);
    if (!styles)
        return fail(QStringLiteral("the style sheet cannot be read"));
    // Keeps a reference to the document, which stays with the package.
    d.styles = std::make_unique<TemplateStyles>(*styles);

    // The order of the entries gives the sheets their indexes. activeTab and the localSheetId of
    // defined names count by the same positions.
    for (const auto& sheetElement : xml::children(d.sheetsElement(), QStringLiteral("sheet"))) {
        const auto target = targets.find(sheetElement.attribute(relationshipAttribute(sheetElement)));
        if (target == targets.end())
            return fail(QStringLiteral("the sheet %1 has no part").arg(sheetElement.attribute(QStringLiteral("name"))));
        auto sheet = d.makeSheet(sheetElement, target->second);
        if (!sheet)
            return fail(QStringLiteral("the sheet %1 cannot be read").arg(sheetElement.attribute(QStringLiteral("name"))));
        d.sheets.push_back(std::move(sheet));
    }
    // At least one sheet is a condition for later code: the clamps to sheetCount() - 1 need an
    // upper bound of 0 or more, and addSheet() reads the first sheet.
    if (d.sheets.empty())
        return fail(QStringLiteral("no sheets"));
    return book;
}

int TemplateWorkbook::sheetCount() const
{
    return int(d->sheets.size());
}

TemplateSheet& TemplateWorkbook::sheet(int index)
{
    // An index out of range is moved to the nearest sheet: -1 gives the first and a too large one
    // the last.
    return *d->sheets.at(std::size_t(std::clamp(index, 0, sheetCount() - 1)));
}

// Sheet names are compared without regard to case, as a spreadsheet does, so "data" finds "Data"
// and counts as taken when a new name is chosen.
int TemplateWorkbook::Private::sheetIndexByName(const QString& name) const
{
    for (std::size_t i = 0; i < sheets.size(); ++i)
        if (sheets[i]->name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int TemplateWorkbook::indexOf(const QString& name) const
{
    return d->sheetIndexByName(name);
}

TemplateSheet* TemplateWorkbook::sheet(const QString& name)
{
    const int index = indexOf(name);
    // The pointer stays valid when sheets are added, because the vector holds pointers and not the
    // sheets themselves.
    return index < 0 ? nullptr : d->sheets[std::size_t(index)].get();
}

int TemplateWorkbook::activeSheetIndex() const
{
    const QDomElement views = xml::firstChild(d->workbook->documentElement(), QStringLiteral("bookViews"));
    const QDomElement view = xml::firstChild(views, QStringLiteral("workbookView"));
    // A missing view or attribute reads as 0, and a tab beyond the last sheet is limited to the
    // last.
    return std::clamp(view.attribute(QStringLiteral("activeTab")).toInt(), 0, sheetCount() - 1);
}

// Makes a sheet the one the workbook opens on; an index out of range is ignored. The choice is
// recorded twice, as activeTab in the workbook and as tabSelected in the sheets, and both have to
// agree.
void TemplateWorkbook::selectSheet(int index)
{
    if (index < 0 || index >= sheetCount())
        return;
    QDomElement root = d->workbook->documentElement();
    QDomElement views = xml::ensureChild(root, QStringLiteral("bookViews"),
        {QStringLiteral("fileVersion"), QStringLiteral("fileSharing"), QStringLiteral("workbookPr"),
         QStringLiteral("workbookProtection"), QStringLiteral("bookViews"), QStringLiteral("sheets")});
    QDomElement view = xml::ensureChild(views, QStringLiteral("workbookView"), {});
    view.setAttribute(QStringLiteral("activeTab"), index);
    // firstSheet is the leftmost tab in view. If it lay to the right of the chosen sheet, that
    // sheet's tab would be scrolled out of sight.
    if (view.attribute(QStringLiteral("firstSheet")).toInt() > index)
        view.setAttribute(QStringLiteral("firstSheet"), index);
    // The mark has to be removed from all other sheets: several selected sheets form a group, and
    // what is typed into one goes into all of them.
    for (int i = 0; i < sheetCount(); ++i) {
        QDomElement sheetRoot = d->sheets[std::size_t(i)]->d->root();
        QDomElement sheetViews = xml::ensureChild(sheetRoot, QStringLiteral("sheetViews"), worksheetOrder);
        QDomElement sheetView = xml::firstChild(sheetViews, QStringLiteral("sheetView"));
        if (sheetView.isNull()) {
            sheetView = xml::createChild(sheetViews, QStringLiteral("sheetView"));
            sheetView.setAttribute(QStringLiteral("workbookViewId"), 0);
        }
        if (i == index)
            sheetView.setAttribute(QStringLiteral("tabSelected"), 1);
        else
            sheetView.removeAttribute(QStringLiteral("tabSelected"));
    }
}

bool TemplateWorkbook::sheetHidden(int index) const
{
    if (index < 0 || index >= sheetCount())
        return false;
    return !d->sheets[std::size_t(index)]->d->sheetElement.attribute(QStringLiteral("state")).isEmpty();
}

void TemplateWorkbook::setSheetHidden(int index, bool hidden)
{
    if (index < 0 || index >= sheetCount())
        return;
    // The local element is a handle to the workbook's entry, so setting the attribute on it
    // changes the document.
    QDomElement element = d->sheets[std::size_t(index)]->d->sheetElement;
    if (hidden)
        element.setAttribute(QStringLiteral("state"), QStringLiteral("hidden"));
    else
        element.removeAttribute(QStringLiteral("state"));
    // The workbook opens on a sheet that is shown.
    if (hidden && activeSheetIndex() == index) {
        // The first sheet still shown is chosen. The state was set above, so the sheet just hidden
        // is passed over; if no sheet is left to show, the selection stays.
        for (int i = 0; i < sheetCount(); ++i)
            if (!sheetHidden(i)) {
                selectSheet(i);
                break;
            }
    }
}

void TemplateWorkbook::Private::rewriteNames(const ReferenceRewrite& rewrite)
{
    // Only names whose text really changes are written back.
    for (auto& name : xml::children(definedNamesElement(), QStringLiteral("definedName"))) {
        const QString formula = name.text();
        const QString result = rewriteReferences(formula, rewrite);
        if (result != formula)
            replaceText(name, result);
    }
}

// Copies a sheet with the parts it owns, enters the copy after the sheet at afterIndex and returns
// its index, or -1. Apart from the parts, positions have to be adjusted: names bound to a sheet
// and the active tab both count by sheet index.
int TemplateWorkbook::copySheet(int index, int afterIndex)
{
    if (index < 0 || index >= sheetCount())
        return -1;
    afterIndex = std::clamp(afterIndex, 0, sheetCount() - 1);
    OoxmlPackage& package = *d->package;
    const TemplateSheet& source = sheet(index);
    const QString sourcePart = source.d->part;

    // The copy's name, as the spreadsheet names copies.
    QString base = source.name();
    // A copy of a copy counts on instead of nesting: "Form (2)" is cut to "Form", and if "Form
    // (2)" is taken the result is "Form (3)".
    static const QRegularExpression numbered(QStringLiteral("^(.*) \\((\\d+)\\)$"));
    if (const auto match = numbered.match(base); match.hasMatch())
        base = match.captured(1);
    QString copyName;
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // Sheet names may have 31 characters. The base is shortened to make room for the suffix,
        // so 31 characters with " (2)" keep their first 27.
        copyName = base.left(31 - suffix.size()) + suffix;
        if (indexOf(copyName) < 0)
            break;
    }

    // The sheet part and the parts it owns (drawings, printer settings, ...).
    const QString part = package.unusedPartName(QStringLiteral("xl/worksheets/sheet%1.xml"));
    package.setBytes(part, package.bytes(sourcePart));
    package.addContentType(part, worksheetContentType);
    const QString sourceRelsPart = OoxmlPackage::relationshipsPartOf(sourcePart);
    if (package.contains(sourceRelsPart)) {
        QDomDocument* rels = package.setXml(OoxmlPackage::relationshipsPartOf(part), *package.xml(sourceRelsPart));
        for (auto& rel : xml::children(rels->documentElement(), QStringLiteral("Relationship"))) {
            // External targets, such as web links, are not parts of the package and stay as they
            // are.
            if (rel.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            const QString owned = OoxmlPackage::resolveTarget(sourcePart, rel.attribute(QStringLiteral("Target")));
            static const QRegularExpression trailingNumber(QStringLiteral("\\d*(\\.[^./]+)$"));
            QString pattern = owned;
            // Turns the part's name into a pattern for unusedPartName():
            // "xl/drawings/drawing3.xml" becomes "xl/drawings/drawing%1.xml". Each owned part is
            // copied under its own name, so that changing a shape on one sheet leaves the other
            // alone.
            pattern.replace(trailingNumber, QStringLiteral("%1\\1"));
            const QString copied = package.unusedPartName(pattern);
            package.setBytes(copied, package.bytes(owned));
            // The owned part's relationships are copied unchanged. The copy lies in the same
            // folder, so relative targets still lead to the same parts; images, for example, are
            // shared by both drawings.
            const QString ownedRels = OoxmlPackage::relationshipsPartOf(owned);
            if (package.contains(ownedRels))
                package.setBytes(OoxmlPackage::relationshipsPartOf(copied), package.bytes(ownedRels));
            // A content type given for a single part does not cover the copy and has to be
            // repeated under the new name. Parts typed by their extension have no such entry and
            // need nothing.
            if (QDomDocument* types = package.xml(QStringLiteral("[Content_Types].xml")))
                for (const auto& entry : xml::children(types->documentElement(), QStringLiteral("Override")))
                    if (entry.attribute(QStringLiteral("PartName")) == u'/' + owned) {
                        package.addContentType(copied, entry.attribute(QStringLiteral("ContentType")));
                        break;
                    }
            rel.setAttribute(QStringLiteral("Target"), OoxmlPackage::relativeTarget(part, copied));
        }
    }
    const QDomElement rel = relationship(*d->workbookRels, worksheetType,
                                         OoxmlPackage::relativeTarget(d->workbookPart, part));

    // The workbook's entry, after the sheet at afterIndex.
    QDomElement entry = source.d->sheetElement.cloneNode(true).toElement();
    entry.setAttribute(QStringLiteral("name"), copyName);
    // The copy is shown even if its source is hidden.
    entry.removeAttribute(QStringLiteral("state"));
    // sheetId is a lasting number unrelated to position, so the copy takes one above the highest.
    int highestId = 0;
    for (const auto& s : d->sheets)
        highestId = std::max(highestId, s->d->sheetElement.attribute(QStringLiteral("sheetId")).toInt());
    entry.setAttribute(QStringLiteral("sheetId"), highestId + 1);
    entry.setAttribute(relationshipAttribute(entry), rel.attribute(QStringLiteral("Id")));
    QDomElement sheets = d->sheetsElement();
    sheets.insertAfter(entry, d->sheets[std::size_t(afterIndex)]->d->sheetElement);
    const int newIndex = afterIndex + 1;

    // Sheet-level names follow the sheets' positions; the copy gets its own.
    QDomElement names = d->definedNamesElement();
    std::vector<QDomElement> copiedNames;
    for (auto& name : xml::children(names, QStringLiteral("definedName"))) {
        if (!name.hasAttribute(QStringLiteral("localSheetId")))
            continue;
        // local keeps the old position for the test below, even when the attribute is raised. With
        // sheet 2 copied after sheet 0 the copy gets index 1, names of sheet 2 move to 3, and they
        // are still recognized as the source's.
        const int local = name.attribute(QStringLiteral("localSheetId")).toInt();
        if (local >= newIndex)
            name.setAttribute(QStringLiteral("localSheetId"), local + 1);
        if (local == index)
            copiedNames.push_back(name);
    }
    const QString sourceName = source.name();
    // The source's own names, print areas for example, are repeated for the copy. References to
    // the source sheet are turned to the copy; those to other sheets stay. They were collected
    // first so that the insertion does not disturb the walk above.
    for (const auto& name : copiedNames) {
        QDomElement copy = name.cloneNode(true).toElement();
        copy.setAttribute(QStringLiteral("localSheetId"), newIndex);
        replaceText(copy, rewriteReferences(copy.text(), [&](const QString& sheet, const QString& qualifier,
                                                         const QString& reference) {
            return (sheet == sourceName ? quotedSheet(copyName) : qualifier) + reference;
        }));
        names.insertAfter(copy, name);
    }

    // Read before the sheet is inserted, while activeTab and sheetCount() still describe the old
    // order.
    const int active = activeSheetIndex();
    auto sheetObject = d->makeSheet(entry, part);
    if (!sheetObject)
        return -1;
    QDomElement copyRoot = sheetObject->d->root();
    // The copied XML may carry the source's selection mark, which would leave two sheets selected.
    for (auto& view : xml::descendants(copyRoot, QStringLiteral("sheetView")))
        view.removeAttribute(QStringLiteral("tabSelected"));
    d->sheets.insert(d->sheets.begin() + newIndex, std::move(sheetObject));
    // The same sheet stays active: with the copy at 1, an active tab of 2 becomes 3, and one of 0
    // is unaffected.
    if (active >= newIndex) {
        QDomElement views = xml::firstChild(d->workbook->documentElement(), QStringLiteral("bookViews"));
        QDomElement view = xml::firstChild(views, QStringLiteral("workbookView"));
        view.setAttribute(QStringLiteral("activeTab"), active + 1);
    }
    return newIndex;
}

// Refuses, with false, a name a spreadsheet would not accept: empty, over 31 characters, with one
// of the forbidden characters, or with an apostrophe at either end.
bool TemplateWorkbook::renameSheet(int index, const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[:\\\\/?*\\[\\]]"));
    if (index < 0 || index >= sheetCount() || name.isEmpty() || name.size() > 31 ||
        name.contains(forbidden) || name.startsWith(u'\'') || name.endsWith(u'\''))
        return false;
    const int other = indexOf(name);
    // A match with the sheet itself is allowed, so that only the case of its name can be changed.
    if (other >= 0 && other != index)
        return false;
    // Has to be read before the attribute is set, since name() returns the current entry and the
    // old name is needed to find the references.
    const QString old = sheet(index).name();
    d->sheets[std::size_t(index)]->d->sheetElement.setAttribute(QStringLiteral("name"), name);
    d->rewriteNames([&](const QString& sheet, const QString& qualifier, const QString& reference) {
        return (sheet == old ? quotedSheet(name) : qualifier) + reference;
    });
    return true;
}

// Appends an empty sheet under the first free name of the form "Sheet1", "Sheet2" and so on. As it
// goes to the end, no other sheet's index changes and names bound to sheets need no adjusting.
int TemplateWorkbook::addSheet()
{
    QString name;
    for (int n = 1;; ++n) {
        name = QStringLiteral("Sheet%1").arg(n);
        if (indexOf(name) < 0)
            break;
    }
    OoxmlPackage& package = *d->package;
    const QString part = package.unusedPartName(QStringLiteral("xl/worksheets/sheet%1.xml"));
    package.setBytes(part, QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><sheetData/>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "</worksheet>"));
    package.addContentType(part, worksheetContentType);
    const QDomElement rel = relationship(*d->workbookRels, worksheetType,
                                         OoxmlPackage::relativeTarget(d->workbookPart, part));
    QDomElement sheets = d->sheetsElement();
    QDomElement entry = d->workbook->createElement(xml::prefixOf(sheets) + QStringLiteral("sheet"));
    int highestId = 0;
    for (const auto& s : d->sheets)
        highestId = std::max(highestId, s->d->sheetElement.attribute(QStringLiteral("sheetId")).toInt());
    entry.setAttribute(QStringLiteral("name"), name);
    entry.setAttribute(QStringLiteral("sheetId"), highestId + 1);
    // The attribute's name is taken from an existing entry, whose prefix is the one this workbook
    // uses.
    const QString idAttribute = relationshipAttribute(d->sheets.front()->d->sheetElement);
    entry.setAttribute(idAttribute, rel.attribute(QStringLiteral("Id")));
    sheets.appendChild(entry);
    auto sheetObject = d->makeSheet(entry, part);
    if (!sheetObject)
        return -1;
    d->sheets.push_back(std::move(sheetObject));
    return sheetCount() - 1;
}

QStringList TemplateWorkbook::definedNames() const
{
    QStringList names;
    for (const auto& name : xml::children(d->definedNamesElement(), QStringLiteral("definedName"))) {
        const QString text = name.attribute(QStringLiteral("name"));
        // Names beginning with "_xlnm." are the spreadsheet's own, such as print areas. A name
        // defined for several sheets is listed once.
        if (!text.startsWith(QLatin1String("_xlnm.")) && !names.contains(text))
            names << text;
    }
    return names;
}

// Resolves a name to a sheet and a range. Case is ignored, and the first definition with the name
// decides, even if it cannot be resolved.
std::optional<TemplateWorkbook::NamedRange> TemplateWorkbook::namedRange(const QString& name) const
{
    for (const auto& element : xml::children(d->definedNamesElement(), QStringLiteral("definedName"))) {
        if (element.attribute(QStringLiteral("name")).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const auto match = qualifiedReference().match(element.text().trimmed());
        // The reference must be the whole text. A formula or a list such as "Data!$A$1,Data!$C$1"
        // contains a match but is longer than it, and gives no range.
        if (!match.hasMatch() || match.capturedLength() != element.text().trimmed().size())
            return std::nullopt;
        const int sheetIndex = d->sheetIndexByName(unquotedSheet(match.captured(1)));
        const auto range = parseCellRange(match.captured(2));
        // Also empty if the name refers to a sheet that is not in the workbook.
        if (sheetIndex < 0 || !range)
            return std::nullopt;
        return NamedRange{sheetIndex, *range};
    }
    return std::nullopt;
}

// Returns false, with nothing written, if the name does not resolve to a range.
bool TemplateWorkbook::writeNamedRange(const QString& name, const QString& text)
{
    const auto target = namedRange(name);
    if (!target)
        return false;
    // As a spreadsheet fills a range given one value: every cell of it, except the
    // cells a merge covers (only a merge's upper left cell holds its value).
    TemplateSheet& named = sheet(target->sheet);
    // Fetched once, before the loop, because merges() reads and parses all entries on each call.
    const std::vector<CellRange> merges = named.merges();
    const auto covered = [&merges](const CellAddress& cell) {
        // The upper left cell of a merge is inside it too, hence the second condition; without it
        // the one cell that shows the text would be skipped.
        return std::any_of(merges.begin(), merges.end(),
                           [&cell](const CellRange& merge) { return merge.contains(cell) && !(merge.first == cell); });
    };
    const CellRange& range = target->range;
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int column = range.first.column; column <= range.last.column; ++column) {
            const CellAddress cell{row, column};
            if (!covered(cell))
                named.setText(cell, text);
        }
    }
    return true;
}

bool TemplateWorkbook::clearNamedRange(const QString& name)
{
    const auto target = namedRange(name);
    if (!target)
        return false;
    // Empties values and formulas but keeps formats; cells that are not stored are not created.
    sheet(target->sheet).clear(target->range);
    return true;
}

bool TemplateWorkbook::saveAs(const QString& path)
{
    OoxmlPackage& package = *d->package;
    // A calculation chain may name cells whose formulas the filling replaced:
    // the spreadsheet rebuilds it, and recalculates on opening.
    for (auto& rel : xml::children(d->workbookRels->documentElement(), QStringLiteral("Relationship"))) {
        // A removed part must leave no traces: its relationship and its content type entry go as
        // well, or the file would name a part it does not have.
        if (rel.attribute(QStringLiteral("Type")).endsWith(QLatin1String("/calcChain"))) {
            const QString chain = OoxmlPackage::resolveTarget(d->workbookPart, rel.attribute(QStringLiteral("Target")));
            package.remove(chain);
            d->workbookRels->documentElement().removeChild(rel);
            if (QDomDocument* types = package.xml(QStringLiteral("[Content_Types].xml")))
                for (auto& entry : xml::children(types->documentElement(), QStringLiteral("Override")))
                    if (entry.attribute(QStringLiteral("PartName")) == u'/' + chain)
                        types->documentElement().removeChild(entry);
        }
    }
    QDomElement root = d->workbook->documentElement();
    QDomElement calc = xml::firstChild(root, QStringLiteral("calcPr"));
    // Asks the spreadsheet to calculate all formulas on loading, since the stored results do not
    // reflect the values filled in.
    if (!calc.isNull())
        calc.setAttribute(QStringLiteral("fullCalcOnLoad"), 1);
    // Cleared so that errorText() speaks of this save and not of an earlier one.
    d->error.clear();
    return package.save(path, d->error);
}

const QDomDocument& TemplateWorkbook::workbookXml() const
{
    return *d->workbook;
}

const QDomDocument& TemplateWorkbook::stylesXml() const
{
    return d->styles->document();
}

QByteArray TemplateWorkbook::partBytes(const QString& partName) const
{
    // A name the package does not have gives empty bytes, the same as an empty part.
    return d->package->contains(partName) ? d->package->bytes(partName) : QByteArray();
}

const TemplateSheet& TemplateWorkbook::sheet(int index) const
{
    // Unlike the non-const overload this one does not clamp: an index out of range makes at()
    // throw, and a negative one turns into a huge unsigned value and throws as well.
    return *d->sheets.at(std::size_t(index));
}

QString TemplateWorkbook::errorText() const
{
    return d->error;
}

} // namespace office
