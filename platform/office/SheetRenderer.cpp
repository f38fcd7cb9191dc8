/*
 * Turns a worksheet's XML into a report document whose pages hold fills, borders, texts and shapes
 * placed in millimetres. Private is built once for a renderer and keeps the theme, cell formats,
 * font metrics and formula values that renderSheet reads for each sheet. renderSheet first gathers
 * cells, merges, widths and print settings, then builds one axis for rows and one for columns,
 * anchors the shapes on them, chooses the scale, cuts both axes into chunks and pairs the chunks
 * into pages. Sheet geometry stays in points until pointScale turns it into page millimetres, so
 * the scale enters in one place. Headers and footers are added last, because they can print the
 * number of pages.
 */
#include "platform/office/SheetRenderer.h"

#include "platform/office/CellFormats.h"
#include "platform/office/CellReference.h"
#include "platform/office/CellText.h"
#include "platform/office/FormulaValues.h"
#include "platform/office/OoxmlPackage.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/report/TextMetrics.h"

#include <QDate>
#include <QDomDocument>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace office {

namespace {

// An inch is 25.4 mm or 72 points, so 36 points are 12.7 mm.
constexpr double mmPerPoint = 25.4 / 72.0;
// Drawings measure in EMU, 914400 to the inch and so 12700 to the point: a line width of 9525 is
// 0.75 points.
constexpr double emuPerPoint = 12700.0;
constexpr double emuPerMm = 36000.0;
// The size of the sheet grid. A reference that reaches the last row or column is taken below as
// one of whole columns or whole rows.
constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;
constexpr int maxPagesPerSheet = 2000;

// Paper sizes of the sheet's page setup, portrait, in millimetres.
QSizeF paperSize(int code)
{
    // The sizes stand upright; renderSheet swaps width and height for landscape. A code not
    // listed, or the 0 that comes from an attribute that is no number, ends at the default.
    switch (code) {
    case 1: return {215.9, 279.4};   // Letter
    case 5: return {215.9, 355.6};   // Legal
    case 8: return {297, 420};       // A3
    case 11: return {148, 210};      // A5
    case 12: return {257, 364};      // B4 (JIS)
    case 13: return {182, 257};      // B5 (JIS)
    case 43: return {100, 148};      // postcard
    case 70: return {105, 148};      // A6
    default: return {210, 297};      // A4
    }
}

// The office fonts the templates name, as the fonts installed here.
QString printFamily(const QString& name)
{
    static const QHash<QString, QString> families{
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho")},
        {QStringLiteral("游ゴシック"), QStringLiteral("IPAexGothic")},
        {QStringLiteral("Yu Gothic"), QStringLiteral("IPAexGothic")},
        {QStringLiteral("メイリオ"), QStringLiteral("IPAexGothic")},
        {QStringLiteral("Meiryo"), QStringLiteral("IPAexGothic")},
        {QStringLiteral("游明朝"), QStringLiteral("IPAexMincho")},
        {QStringLiteral("Yu Mincho"), QStringLiteral("IPAexMincho")},
    };
    // The lookup needs the exact name, full-width letters included. A name not in the table is
    // passed on unchanged, and an empty one gets a fixed font.
    return families.value(name, name.isEmpty() ? QStringLiteral("IPAexGothic") : name);
}

// A missing attribute arrives as an empty string and counts as false. Where the format's default
// is true, as for scaleWithDoc, the caller must test hasAttribute first.
bool isTrue(const QString& value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// One number for each cell, unique as long as the column is below maxColumns: row 2, column 3
// gives 2 * 16384 + 3 = 32771. The last cell gives 17179869183, which is why the result has 64
// bits.
qint64 keyOf(int row, int column)
{
    return qint64(row) * maxColumns + column;
}

// Sizes along one axis of the sheet (column widths or row heights) in points,
// with their running starts.
class Axis {
public:
    // m_starts has one entry more than m_sizes, the end of the last item: sizes 10, 20, 30 give
    // the starts 0, 10, 30, 60. That extra entry lets length and start work for the last index
    // without a special case.
    Axis(std::vector<double> sizes, double defaultSize) : m_sizes(std::move(sizes)), m_default(defaultSize)
    {
        m_starts.resize(m_sizes.size() + 1);
        for (std::size_t i = 0; i < m_sizes.size(); ++i)
            m_starts[i + 1] = m_starts[i] + m_sizes[i];
    }
    // An index outside the stored sizes has the default size, so the vectors need to reach only as
    // far as the sheet differs from it.
    double size(int index) const
    {
        return index >= 0 && index < int(m_sizes.size()) ? m_sizes[std::size_t(index)] : m_default;
    }
    // Past the stored sizes the default size carries on: with sizes 10 and 20 and a default of 15,
    // start(4) is 30 + 2 * 15 = 60.
    double start(int index) const
    {
        if (index <= 0)
            return 0;
        if (index <= int(m_sizes.size()))
            return m_starts[std::size_t(index)];
        return m_starts.back() + (index - int(m_sizes.size())) * m_default;
    }
    // Both ends are included: with the starts 0, 10, 30, 60, length(1, 2) is 60 - 10 = 50.
    double length(int first, int last) const { return start(last + 1) - start(first); }
    // The index at a position (points from the start), at most last.
    int indexAt(double position, int last) const
    {
        // The small step back makes a position exactly on a border belong to the item before it:
        // with the starts 0, 10, 30, position 30 gives index 1. A shape that ends on a cell's edge
        // therefore does not draw the next cell into the printed range.
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position - 1e-9);
        const int index = int(after - m_starts.begin()) - 1;
        // Position 0 comes out as -1 after the step back and is lifted to 0 here. The inner max
        // keeps the upper bound from falling below the lower one, which clamp requires.
        return std::clamp(index, 0, std::max(last, 0));
    }

private:
    std::vector<double> m_sizes;
    std::vector<double> m_starts;
    double m_default;
};

// Both ends are included. The default, 0 to -1, is empty and contains no index, so unset title
// rows need no flag of their own.
struct Span {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
    bool contains(int index) const { return index >= first && index <= last; }
};

// Where a part of the sheet stands on a page: runs of rows (or columns) and the
// page position of each run's start, in mm.
struct PageAxis {
    struct Run {
        Span span;
        double origin; // mm on the page
    };
    // pageAxis puts the repeated titles first, if there are any, and the page's own rows or
    // columns last. The placing of shapes relies on that order through back().
    std::vector<Run> runs;

    // Null means that the index is not on this page. Titles are repeated only on chunks that start
    // after them, so the two runs do not overlap and at most one matches.
    const Run* runOf(int index) const
    {
        for (const auto& run : runs)
            if (run.span.contains(index))
                return &run;
        return nullptr;
    }
};

// Manual breaks: the indices where a new page starts.
QSet<int> breaksOf(const QDomElement& breaks)
{
    QSet<int> result;
    // The file names a break by the number, counted from 1, of the row or column before it, and
    // that equals the zero-based index of the one after it: id 10 breaks below row 10, and index
    // 10 is row 11.
    for (const auto& brk : xml::children(breaks, QStringLiteral("brk")))
        result.insert(brk.attribute(QStringLiteral("id")).toInt());
    return result;
}

// The value is kept beside its text because a number is aligned and cut differently from a text.
// The style is an index into the workbook's cell formats, and row and column count from 0.
struct Cell {
    int row = 0;
    int column = 0;
    int style = 0;
    CellValue value;
    QString text;
};

// A shape as read from the drawing, before any scale. An invalid fill or line colour means that
// this part is not painted, and the whole text has one font, taken from the first run that has
// properties.
struct Shape {
    enum class Kind { Rectangle, RoundedRectangle, Ellipse, Line, Picture };
    Kind kind = Kind::Rectangle;
    QRectF rect;           // points, from the sheet's top left
    bool flipH = false;
    bool flipV = false;
    QColor fill;
    QColor line;
    double lineWidth = 0.75;  // points
    Qt::PenStyle lineStyle = Qt::SolidLine;
    QImage picture;
    // Text of a text box or shape.
    QStringList paragraphs;
    double fontSize = 11;
    QString fontName;
    bool bold = false;
    QColor textColour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    Qt::Alignment verticalAlignment = Qt::AlignTop;
    // The format's defaults of 0.1 inch at the sides and 0.05 inch above and below; readShape uses
    // the same numbers where a text body leaves one out.
    QMarginsF insets{7.2, 3.6, 7.2, 3.6};  // points
    bool wrap = true;
};

// A range of a sheet reference ("$A$1:$C$4", "$1:$2" rows, "$A:$B" columns).
std::optional<CellRange> referenceRange(QString reference)
{
    // The dollar signs only matter when a formula is copied, so they go before the patterns are
    // tried.
    reference.remove(u'$');
    static const QRegularExpression rows(QStringLiteral("^(\\d+):(\\d+)$"));
    static const QRegularExpression columns(QStringLiteral("^([A-Za-z]{1,3}):([A-Za-z]{1,3})$"));
    // Whole rows are stored with the full width of the sheet: "$1:$2" becomes rows 0 to 1 and
    // columns 0 to 16383. renderSheet recognises title rows by exactly that width.
    if (const auto m = rows.match(reference); m.hasMatch())
        return CellRange{{m.captured(1).toInt() - 1, 0}, {m.captured(2).toInt() - 1, maxColumns - 1}};
    if (const auto m = columns.match(reference); m.hasMatch()) {
        // A column letter alone is no cell address, so a row is added to let the address parser
        // read it: "B" becomes "B1" and gives column 1.
        const auto first = parseCellAddress(QString(m.captured(1) + u'1'));
        const auto last = parseCellAddress(QString(m.captured(2) + u'1'));
        if (first && last)
            return CellRange{{0, first->column}, {maxRows - 1, last->column}};
        return std::nullopt;
    }
    return parseCellRange(reference);
}

// The references of a defined name's formula, sheet qualifiers removed.
std::vector<CellRange> nameRanges(const QString& formula)
{
    std::vector<CellRange> result;
    QString current;
    bool quoted = false;
    QStringList pieces;
    for (const QChar c : formula) {
        // A sheet name in quotes may hold a comma, which must not split the formula:
        // "'A,B'!$1:$2,'A,B'!$A:$B" has two pieces. A quote within a name is written twice and so
        // flips the flag twice, leaving it as it was.
        if (c == u'\'')
            quoted = !quoted;
        if (c == u',' && !quoted) {
            pieces << current;
            current.clear();
        } else {
            current += c;
        }
    }
    pieces << current;
    for (QString piece : pieces) {
        // The last exclamation mark is used because a quoted sheet name may contain one itself.
        const qsizetype bang = piece.lastIndexOf(u'!');
        if (bang >= 0)
            piece = piece.mid(bang + 1);
        // A piece that is no range is left out, so the result can be shorter than the list or
        // empty.
        if (const auto range = referenceRange(piece.trimmed()))
            result.push_back(*range);
    }
    return result;
}

// The widths are millimetres on the page and do not follow the print scale, so borders stay
// visible on a sheet that is shrunk a lot. A double border has a thin pen because addBorder draws
// it twice.
QPen borderPen(const CellBorder& line)
{
    QPen pen(line.colour);
    switch (line.style) {
    case BorderStyle::Hair: pen.setWidthF(0.1); break;
    case BorderStyle::Thin: pen.setWidthF(0.2); break;
    case BorderStyle::Medium: pen.setWidthF(0.5); break;
    case BorderStyle::Thick: pen.setWidthF(0.8); break;
    case BorderStyle::Double: pen.setWidthF(0.15); break;
    case BorderStyle::Dotted: pen.setWidthF(0.2); pen.setStyle(Qt::DotLine); break;
    case BorderStyle::Dashed: pen.setWidthF(0.2); pen.setStyle(Qt::DashLine); break;
    case BorderStyle::None: pen.setStyle(Qt::NoPen); break;
    }
    return pen;
}

// The part of a single-line text that fits the width: its start for a text
// aligned left, its end for one aligned right, its middle for one centred.
QString cutToWidth(const report::TextMetrics& metrics, const QFont& font, const QString& text, double width,
                   Qt::Alignment alignment)
{
    // Widths are in millimetres. The 0.01 absorbs rounding, so that a text measured at exactly the
    // box's width is not cut.
    const auto fits = [&](const QString& piece) { return metrics.width(font, piece) <= width + 0.01; };
    const auto whole = [](QString piece) {
        // Never half of a character written as a surrogate pair.
        if (!piece.isEmpty() && piece.back().isHighSurrogate())
            piece.chop(1);
        if (!piece.isEmpty() && piece.front().isLowSurrogate())
            piece.remove(0, 1);
        return piece;
    };
    if (alignment & Qt::AlignHCenter) {
        QString piece = text;
        // Takes one unit from the end, then one from the front, and so on, so "ABCDE" becomes
        // "ABCD", then "BCD". The measuring is done on the trimmed copy, but the cutting goes on
        // from the piece itself, so the loop always ends.
        for (bool fromEnd = true; !piece.isEmpty() && !fits(whole(piece)); fromEnd = !fromEnd) {
            if (fromEnd)
                piece.chop(1);
            else
                piece.remove(0, 1);
        }
        return whole(piece);
    }
    // The longest start (or end) that fits, found by halving.
    qsizetype low = 0, high = text.size();
    while (low < high) {
        // Rounding up is needed: with low 1 and high 2, rounding down would try 1 again for ever.
        // For 8 characters of which 5 fit, it tries 4 (fits), 6 (too long) and 5 (fits). If
        // nothing fits, low stays 0 and the result is empty.
        const qsizetype middle = (low + high + 1) / 2;
        const QString piece = alignment & Qt::AlignRight ? text.right(middle) : text.left(middle);
        if (fits(whole(piece)))
            low = middle;
        else
            high = middle - 1;
    }
    return whole(alignment & Qt::AlignRight ? text.right(low) : text.left(low));
}


// The three sections of a page's header or footer as the spreadsheet prints them:
// the codes "&L", "&C" and "&R" start the left, centre and right section (the
// centre when none is named); "&P" is the page number (with "+n" or "-n" added),
// "&N" the number of pages, "&A" the sheet's name, "&D" and "&T" today's date and
// the time, "&&" an ampersand. Font, size, colour and style codes change no text;
// the last size given in a section ("&12") is the size of that section's text.
struct HeaderFooterText {
    QString sections[3];   // left, centre, right
    double points[3] = {}; // each section's size; 0: the default size
};

HeaderFooterText headerFooterText(const QString& code, int page, int pages, const QString& sheetName)
{
    HeaderFooterText result;
    int current = 1;
    // Collects the digits after position i and leaves i on the last one taken, so that the loop's
    // own step moves past them. Without digits i does not move.
    const auto digitsFrom = [&code](qsizetype& i) {
        QString digits;
        while (i + 1 < code.size() && code.at(i + 1).isDigit())
            digits += code.at(++i);
        return digits;
    };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c != u'&') {
            result.sections[current] += c;
            continue;
        }
        // A single ampersand at the very end has no code after it and prints nothing.
        if (++i >= code.size())
            break;
        const char16_t kind = code.at(i).unicode();
        switch (kind) {
        case u'L': current = 0; break;
        case u'C': current = 1; break;
        case u'R': current = 2; break;
        case u'P': {
            int number = page;
            // On page 3, "&P+2" prints 5 and "&P-1" prints 2. The digits are read with a copy of
            // the position, so a sign without digits is not swallowed: "&P-" prints "3-".
            if (i + 1 < code.size() && (code.at(i + 1) == u'+' || code.at(i + 1) == u'-')) {
                const bool plus = code.at(i + 1) == u'+';
                qsizetype j = i + 1;
                const QString digits = digitsFrom(j);
                if (!digits.isEmpty()) {
                    number += plus ? digits.toInt() : -digits.toInt();
                    i = j;
                }
            }
            result.sections[current] += QString::number(number);
            break;
        }
        case u'N': result.sections[current] += QString::number(pages); break;
        case u'A': result.sections[current] += sheetName; break;
        case u'D': result.sections[current] += QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); break;
        case u'T': result.sections[current] += QTime::currentTime().toString(QStringLiteral("H:mm")); break;
        case u'&': result.sections[current] += u'&'; break;
        case u'"': // a font name and style, up to the closing quote
            // Stops before the closing quote; the step after the loop lands on it. If the quote is
            // never closed, the rest of the code is skipped.
            while (i + 1 < code.size() && code.at(i + 1) != u'"')
                ++i;
            ++i;
            break;
        case u'K': // a colour: six hexadecimal digits, or a theme colour "tt+sss"
            // Both notations are six characters long, so they are skipped without being told
            // apart; the limit stops at the last character of a code that ends too early.
            i = std::min(code.size() - 1, i + 6);
            break;
        default:
            if (code.at(i).isDigit()) {
                // digitsFrom starts reading after i, so i goes back by one to include the digit
                // already seen: "&12Text" sets 12 points and the text goes on at "T".
                --i;
                result.points[current] = digitsFrom(i).toDouble();
            }
            // Style codes (bold, italic, underlines, strike-through, super- and
            // subscript) and a picture ("&G") print no text of their own.
            break;
        }
    }
    return result;
}

} // namespace

// Members are initialised in the order they stand here, and formats is built from theme, so theme
// has to stay above it. The workbook is held by reference and must outlive the renderer.
struct SheetRenderer::Private {
    const TemplateWorkbook& workbook;
    ThemeColours theme;
    CellFormats formats;
    report::TextMetrics metrics;
    FormulaValues formulas;
    double digitWidthPoints = 5.25;

    explicit Private(const TemplateWorkbook& book) : workbook(book), theme(book), formats(book, theme), formulas(book)
    {
        // Column widths count characters of the widest digit of the workbook's
        // default font.
        const CellStyle& base = formats.defaultFormat();
        QFont font(printFamily(base.fontName));
        font.setPointSizeF(base.fontSize);
        // The widest of the ten digits is the unit of column widths. The metrics answer in
        // millimetres, so the width is turned back into points: 1.8 mm is about 5.1 points, which
        // makes a column of 10 characters 51 points wide. If the font measures nothing, the
        // fallback keeps columns from having no width.
        double widest = 0;
        for (char digit = '0'; digit <= '9'; ++digit)
            widest = std::max(widest, metrics.width(font, QString(QLatin1Char(digit))));
        digitWidthPoints = widest > 0 ? widest / mmPerPoint : 5.25;
    }

    // A column width in characters as points.
    double columnPoints(double characters) const { return std::max(0.0, characters * digitWidthPoints); }

    // A format without a font name takes that of the default format. The size follows the print
    // scale but stays at 1 point or more, because a font size must be above zero and a small scale
    // could bring it close to that.
    QFont fontOf(const CellStyle& format, double scale) const
    {
        QFont font(printFamily(format.fontName.isEmpty() ? formats.defaultFormat().fontName : format.fontName));
        font.setPointSizeF(std::max(1.0, format.fontSize * scale));
        font.setBold(format.bold);
        font.setItalic(format.italic);
        font.setUnderline(format.underline);
        font.setStrikeOut(format.strikeOut);
        return font;
    }

    // point turns a column with an offset and a row with an offset into a position in sheet
    // points. renderSheet supplies it, so the reading of drawings needs to know nothing of the
    // axes.
    std::vector<Shape> readShapes(const TemplateSheet& sheet, const std::function<QPointF(int, double, int, double)>& point) const;
    void readShape(const QDomElement& element, const QRectF& rect, const QString& drawingPart,
                   const QDomDocument* drawingRels, std::vector<Shape>& shapes) const;
};

SheetRenderer::SheetRenderer(const TemplateWorkbook& workbook) : d(std::make_unique<Private>(workbook)) {}
// Defined here because destroying d needs the complete Private.
SheetRenderer::~SheetRenderer() = default;

// Appends the shape of one drawing element, or those of a whole group by calling itself for each
// child. rect is the element's box in sheet points, worked out by the caller; of the shape's own
// transform only the flips are read. An element of another kind, such as an anchor's "from" and
// "to", adds nothing, so readShapes can pass every child of an anchor.
void SheetRenderer::Private::readShape(const QDomElement& element, const QRectF& rect, const QString& drawingPart,
                                       const QDomDocument* drawingRels, std::vector<Shape>& shapes) const
{
    const QString kind = xml::localName(element);
    if (kind == QLatin1String("grpSp")) {
        // The group's children stand in its own coordinates, mapped onto its box.
        const QDomElement transform = xml::firstChild(xml::firstChild(element, QStringLiteral("grpSpPr")), QStringLiteral("xfrm"));
        const QDomElement chOff = xml::firstChild(transform, QStringLiteral("chOff"));
        const QDomElement chExt = xml::firstChild(transform, QStringLiteral("chExt"));
        const double cx = chOff.attribute(QStringLiteral("x")).toDouble(), cy = chOff.attribute(QStringLiteral("y")).toDouble();
        const double cw = chExt.attribute(QStringLiteral("cx")).toDouble(), ch = chExt.attribute(QStringLiteral("cy")).toDouble();
        const QDomElement groupProperties = xml::firstChild(xml::firstChild(element, QStringLiteral("nvGrpSpPr")), QStringLiteral("cNvPr"));
        // Returning before the children are read hides them all together with their group.
        if (isTrue(groupProperties.attribute(QStringLiteral("hidden"))))
            return;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString childKind = xml::localName(child);
            if (childKind != QLatin1String("sp") && childKind != QLatin1String("cxnSp") &&
                childKind != QLatin1String("pic") && childKind != QLatin1String("grpSp"))
                continue;
            // A nested group keeps its transform in an element of another name than a single shape
            // does.
            const QString propertiesName = childKind == QLatin1String("grpSp") ? QStringLiteral("grpSpPr") : QStringLiteral("spPr");
            const QDomElement x = xml::firstChild(xml::firstChild(child, propertiesName), QStringLiteral("xfrm"));
            const QDomElement off = xml::firstChild(x, QStringLiteral("off"));
            const QDomElement ext = xml::firstChild(x, QStringLiteral("ext"));
            // A child without a position or size cannot be placed, and a group whose own
            // coordinates have no extent would lead to a division by zero.
            if (off.isNull() || ext.isNull() || cw <= 0 || ch <= 0)
                continue;
            // With a group box at left 100 and 200 wide, and inner coordinates that start at 1000
            // and span 4000, a child at 2000 that is 1000 wide lands at 100 + 1000 * 200 / 4000 =
            // 150 and is 50 wide. The inner unit cancels out, so the result is in points like the
            // box.
            const QRectF childRect(rect.left() + (off.attribute(QStringLiteral("x")).toDouble() - cx) * rect.width() / cw,
                                   rect.top() + (off.attribute(QStringLiteral("y")).toDouble() - cy) * rect.height() / ch,
                                   ext.attribute(QStringLiteral("cx")).toDouble() * rect.width() / cw,
                                   ext.attribute(QStringLiteral("cy")).toDouble() * rect.height() / ch);
            readShape(child, childRect, drawingPart, drawingRels, shapes);
        }
        return;
    }
    if (kind != QLatin1String("sp") && kind != QLatin1String("cxnSp") && kind != QLatin1String("pic"))
        return;  // charts and other objects are not drawn
    // These properties sit in a wrapper whose name differs between shapes, connectors and
    // pictures; searching the descendants avoids naming each one.
    for (const auto& properties : xml::descendants(element, QStringLiteral("cNvPr")))
        if (isTrue(properties.attribute(QStringLiteral("hidden"))))
            return;

    Shape shape;
    shape.rect = rect;
    const QDomElement spPr = xml::firstChild(element, QStringLiteral("spPr"));
    const QDomElement transform = xml::firstChild(spPr, QStringLiteral("xfrm"));
    shape.flipH = isTrue(transform.attribute(QStringLiteral("flipH")));
    shape.flipV = isTrue(transform.attribute(QStringLiteral("flipV")));
    const QString geometry = xml::firstChild(spPr, QStringLiteral("prstGeom")).attribute(QStringLiteral("prst"));
    // Every connector, a bent one too, becomes a straight line between two corners of its box. A
    // geometry not named in these branches keeps the default and is drawn as a rectangle.
    if (kind == QLatin1String("cxnSp") || geometry == QLatin1String("line") || geometry.contains(QLatin1String("Connector")))
        shape.kind = Shape::Kind::Line;
    else if (geometry == QLatin1String("ellipse"))
        shape.kind = Shape::Kind::Ellipse;
    else if (geometry == QLatin1String("roundRect"))
        shape.kind = Shape::Kind::RoundedRectangle;

    // The shape's style gives the fill and line its properties leave unsaid.
    const QDomElement style = xml::firstChild(element, QStringLiteral("style"));
    // Index 0 in a style reference means no fill or no line, so it gives an invalid colour, just
    // like a missing reference.
    const auto styled = [&](const char* reference) {
        const QDomElement ref = xml::firstChild(style, QLatin1String(reference));
        if (ref.isNull() || ref.attribute(QStringLiteral("idx")) == QLatin1String("0"))
            return QColor();
        return theme.drawingColour(ref);
    };
    // Whichever fill element is found decides, and the style is not asked any more. "noFill" and
    // "blipFill" match no branch below, so the fill colour stays invalid. A gradient is reduced to
    // the colour of its first stop and a pattern to its foreground colour.
    const QDomElement fillElement = [&] {
        for (const char* name : {"solidFill", "noFill", "gradFill", "pattFill", "blipFill"})
            if (const QDomElement e = xml::firstChild(spPr, QLatin1String(name)); !e.isNull())
                return e;
        return QDomElement();
    }();
    if (fillElement.isNull())
        shape.fill = shape.kind == Shape::Kind::Line ? QColor() : styled("fillRef");
    else if (xml::localName(fillElement) == QLatin1String("solidFill"))
        shape.fill = theme.drawingColour(fillElement);
    else if (xml::localName(fillElement) == QLatin1String("gradFill"))
        shape.fill = theme.drawingColour(xml::descendants(fillElement, QStringLiteral("gs")).empty()
                                             ? QDomElement()
                                             : xml::descendants(fillElement, QStringLiteral("gs")).front());
    else if (xml::localName(fillElement) == QLatin1String("pattFill"))
        shape.fill = theme.drawingColour(xml::firstChild(fillElement, QStringLiteral("fgClr")));

    const QDomElement ln = xml::firstChild(spPr, QStringLiteral("ln"));
    // An explicit "noFill" has to be tested first, because otherwise the last branch would give
    // the shape the line of its style. That branch also serves a shape with no line element at
    // all.
    if (!xml::firstChild(ln, QStringLiteral("noFill")).isNull())
        shape.line = QColor();
    else if (const QDomElement solid = xml::firstChild(ln, QStringLiteral("solidFill")); !solid.isNull())
        shape.line = theme.drawingColour(solid);
    else
        shape.line = styled("lnRef");
    if (ln.hasAttribute(QStringLiteral("w")))
        shape.lineWidth = ln.attribute(QStringLiteral("w")).toDouble() / emuPerPoint;
    const QString dash = xml::firstChild(ln, QStringLiteral("prstDash")).attribute(QStringLiteral("val"));
    // The names that contain "Dot", such as "sysDot" and "lgDashDot", are tested first and become
    // dots. "ash" then catches both "dash" and "sysDash"; a solid or missing value keeps the solid
    // line.
    if (dash.contains(QLatin1String("Dot")) || dash == QLatin1String("dot"))
        shape.lineStyle = Qt::DotLine;
    else if (dash.contains(QLatin1String("ash")))
        shape.lineStyle = Qt::DashLine;

    if (kind == QLatin1String("pic")) {
        shape.kind = Shape::Kind::Picture;
        const QDomElement blip = xml::firstChild(xml::firstChild(element, QStringLiteral("blipFill")), QStringLiteral("blip"));
        QString id;
        const QDomNamedNodeMap attributes = blip.attributes();
        // The attribute carries a namespace prefix that a file may choose freely, so only the end
        // of its name is compared.
        for (int i = 0; i < attributes.count(); ++i)
            if (attributes.item(i).nodeName().endsWith(QLatin1String(":embed")))
                id = attributes.item(i).nodeValue();
        // The picture is found in three steps: the id names a relationship of the drawing, its
        // target is resolved against the drawing's folder, and that part's bytes are decoded.
        if (drawingRels)
            for (const auto& rel : xml::children(drawingRels->documentElement(), QStringLiteral("Relationship")))
                if (rel.attribute(QStringLiteral("Id")) == id)
                    shape.picture = QImage::fromData(workbook.partBytes(
                        OoxmlPackage::resolveTarget(drawingPart, rel.attribute(QStringLiteral("Target")))));
        // A picture that was not found or cannot be decoded is dropped completely, its outline
        // included.
        if (shape.picture.isNull())
            return;
    }

    const QDomElement body = xml::firstChild(element, QStringLiteral("txBody"));
    if (!body.isNull()) {
        const QDomElement bodyPr = xml::firstChild(body, QStringLiteral("bodyPr"));
        const QString anchor = bodyPr.attribute(QStringLiteral("anchor"), QStringLiteral("t"));
        shape.verticalAlignment = anchor == QLatin1String("ctr") ? Qt::AlignVCenter
                                  : anchor == QLatin1String("b") ? Qt::AlignBottom : Qt::AlignTop;
        // Only an explicit "none" turns wrapping off; a missing attribute means that the text
        // wraps.
        shape.wrap = bodyPr.attribute(QStringLiteral("wrap")) != QLatin1String("none");
        // Insets are given in EMU: 91440 becomes 7.2 points.
        const auto inset = [&](const char* name, double fallback) {
            return bodyPr.hasAttribute(QLatin1String(name)) ? bodyPr.attribute(QLatin1String(name)).toDouble() / emuPerPoint : fallback;
        };
        shape.insets = QMarginsF(inset("lIns", 7.2), inset("tIns", 3.6), inset("rIns", 7.2), inset("bIns", 3.6));
        const QDomElement fontRef = xml::firstChild(style, QStringLiteral("fontRef"));
        // The style's text colour goes in first, so that the colour of the first run, read below,
        // can replace it.
        const QColor styledText = theme.drawingColour(fontRef);
        if (styledText.isValid())
            shape.textColour = styledText;
        // Stands outside the paragraph loop on purpose: the first run with properties in the whole
        // body gives size, weight, colour and font, and later runs add only their text.
        bool first = true;
        for (const auto& paragraph : xml::children(body, QStringLiteral("p"))) {
            QString text;
            for (QDomElement piece = paragraph.firstChildElement(); !piece.isNull(); piece = piece.nextSiblingElement()) {
                const QString pieceKind = xml::localName(piece);
                // A line break adds its newline and is then passed over by the next test, since it
                // holds no text.
                if (pieceKind == QLatin1String("br"))
                    text += u'\n';
                if (pieceKind != QLatin1String("r") && pieceKind != QLatin1String("fld"))
                    continue;
                text += xml::firstChild(piece, QStringLiteral("t")).text();
                const QDomElement runProperties = xml::firstChild(piece, QStringLiteral("rPr"));
                if (first && !runProperties.isNull()) {
                    first = false;
                    if (runProperties.hasAttribute(QStringLiteral("sz")))
                        shape.fontSize = runProperties.attribute(QStringLiteral("sz")).toDouble() / 100.0;
                    shape.bold = isTrue(runProperties.attribute(QStringLiteral("b")));
                    const QColor colour = theme.drawingColour(xml::firstChild(runProperties, QStringLiteral("solidFill")));
                    if (colour.isValid())
                        shape.textColour = colour;
                    // The East Asian font is preferred to the Latin one. A name that starts with
                    // "+" refers to the theme and is not the name of a font; if only such names
                    // are given, fontName stays empty and the workbook's default font is used.
                    for (const char* face : {"ea", "latin"}) {
                        const QString typeface = xml::firstChild(runProperties, QLatin1String(face)).attribute(QStringLiteral("typeface"));
                        if (!typeface.isEmpty() && !typeface.startsWith(u'+')) {
                            shape.fontName = typeface;
                            break;
                        }
                    }
                }
            }
            // The list is still empty only at the first paragraph, so that one sets the alignment
            // of the whole text.
            if (shape.paragraphs.isEmpty()) {
                const QString align = xml::firstChild(paragraph, QStringLiteral("pPr")).attribute(QStringLiteral("algn"));
                shape.alignment = align == QLatin1String("ctr") ? Qt::AlignHCenter
                                  : align == QLatin1String("r") ? Qt::AlignRight : Qt::AlignLeft;
            }
            shape.paragraphs << text;
        }
        // Empty paragraphs at the end would add to the text's height and push a centred or bottom
        // text upwards. A body with nothing but empty paragraphs ends up as no text at all.
        while (!shape.paragraphs.isEmpty() && shape.paragraphs.back().isEmpty())
            shape.paragraphs.removeLast();
    }
    shapes.push_back(shape);
}

// Goes through the drawing's anchors in file order, which is also the order in which the shapes
// are later painted over each other.
std::vector<Shape> SheetRenderer::Private::readShapes(const TemplateSheet& sheet,
                                                      const std::function<QPointF(int, double, int, double)>& point) const
{
    std::vector<Shape> shapes;
    const QDomDocument* drawing = sheet.drawingXml();
    if (!drawing)
        return shapes;
    const QString drawingPart = sheet.drawingPartName();
    QDomDocument rels;
    // A drawing without pictures may have no relationships part. Parsing then fails, readShape
    // gets null, and only pictures are affected.
    const bool hasRels = rels.setContent(workbook.partBytes(OoxmlPackage::relationshipsPartOf(drawingPart)));
    // A marker names a cell, counted from 0, and an offset into it in EMU, which point expects in
    // points.
    const auto marker = [&](const QDomElement& m) {
        return point(xml::firstChild(m, QStringLiteral("col")).text().toInt(),
                     xml::firstChild(m, QStringLiteral("colOff")).text().toDouble() / emuPerPoint,
                     xml::firstChild(m, QStringLiteral("row")).text().toInt(),
                     xml::firstChild(m, QStringLiteral("rowOff")).text().toDouble() / emuPerPoint);
    };
    const auto extent = [](const QDomElement& ext) {
        return QSizeF(ext.attribute(QStringLiteral("cx")).toDouble() / emuPerPoint,
                      ext.attribute(QStringLiteral("cy")).toDouble() / emuPerPoint);
    };
    for (QDomElement anchor = drawing->documentElement().firstChildElement(); !anchor.isNull();
         anchor = anchor.nextSiblingElement()) {
        const QString kind = xml::localName(anchor);
        QRectF rect;
        if (kind == QLatin1String("twoCellAnchor")) {
            // Both corners hang on cells, so the shape stretches with the column widths and row
            // heights worked out here. The two other kinds of anchor carry a size of their own.
            rect = QRectF(marker(xml::firstChild(anchor, QStringLiteral("from"))),
                          marker(xml::firstChild(anchor, QStringLiteral("to"))));
        } else if (kind == QLatin1String("oneCellAnchor")) {
            rect = QRectF(marker(xml::firstChild(anchor, QStringLiteral("from"))),
                          extent(xml::firstChild(anchor, QStringLiteral("ext"))));
        } else if (kind == QLatin1String("absoluteAnchor")) {
            const QDomElement pos = xml::firstChild(anchor, QStringLiteral("pos"));
            rect = QRectF(QPointF(pos.attribute(QStringLiteral("x")).toDouble() / emuPerPoint,
                                  pos.attribute(QStringLiteral("y")).toDouble() / emuPerPoint),
                          extent(xml::firstChild(anchor, QStringLiteral("ext"))));
        } else {
            continue;
        }
        for (QDomElement content = anchor.firstChildElement(); !content.isNull(); content = content.nextSiblingElement())
            readShape(content, rect, drawingPart, hasRels ? &rels : nullptr, shapes);
    }
    return shapes;
}

// Gives one sheet as a document whose pages are numbered from 1. An index out of range gives an
// empty document without title or paper; a hidden sheet, or one with nothing to print, has title
// and paper size but no pages.
report::Document SheetRenderer::renderSheet(int sheetIndex) const
{
    const TemplateWorkbook& book = d->workbook;
    report::Document document;
    if (sheetIndex < 0 || sheetIndex >= book.sheetCount())
        return document;
    const TemplateSheet& sheet = book.sheet(sheetIndex);
    document.title = sheet.name();
    const QDomElement root = sheet.worksheetXml().documentElement();

    // ---- page setup
    const QDomElement setup = xml::firstChild(root, QStringLiteral("pageSetup"));
    // The default code 9 is not in the list of paperSize and so gives A4.
    QSizeF paper = paperSize(setup.attribute(QStringLiteral("paperSize"), QStringLiteral("9")).toInt());
    if (setup.attribute(QStringLiteral("orientation")) == QLatin1String("landscape"))
        paper.transpose();
    document.pageSize = paper;
    // Comes after the page size has been set, so the caller learns the paper of a hidden sheet
    // too.
    if (book.sheetHidden(sheetIndex))
        return document;
    const QDomElement marginsElement = xml::firstChild(root, QStringLiteral("pageMargins"));
    // The file gives margins in inches: 0.7 becomes 17.78 mm. The header and footer distances are
    // read through this as well, near the end.
    const auto margin = [&](const char* name, double inches) {
        return (marginsElement.hasAttribute(QLatin1String(name)) ? marginsElement.attribute(QLatin1String(name)).toDouble()
                                                                   : inches) * 25.4;
    };
    const double left = margin("left", 0.7), right = margin("right", 0.7);
    const double top = margin("top", 0.75), bottom = margin("bottom", 0.75);
    // A4 with the default margins leaves 174.44 mm. The lower limit keeps the width above zero
    // when the margins are as wide as the paper, because the fitted scale is worked out from it.
    const double printableWidth = std::max(10.0, paper.width() - left - right);
    const double printableHeight = std::max(10.0, paper.height() - top - bottom);

    // ---- rows, columns and cells
    const QDomElement format = xml::firstChild(root, QStringLiteral("sheetFormatPr"));
    const double defaultRowHeight = format.hasAttribute(QStringLiteral("defaultRowHeight"))
                                        ? format.attribute(QStringLiteral("defaultRowHeight")).toDouble() : 15.0;
    // With this set, rows the file does not mention have no height.
    const bool rowsHiddenByDefault = isTrue(format.attribute(QStringLiteral("zeroHeight")));
    double defaultColumnCharacters = 8.43;
    if (format.hasAttribute(QStringLiteral("defaultColWidth")))
        defaultColumnCharacters = format.attribute(QStringLiteral("defaultColWidth")).toDouble();
    else if (format.hasAttribute(QStringLiteral("baseColWidth")))
        defaultColumnCharacters = format.attribute(QStringLiteral("baseColWidth")).toDouble() + 5.0 * 0.75 / d->digitWidthPoints;
    const double defaultColumnWidth = d->columnPoints(defaultColumnCharacters);

    // Ordered by row, so that each page can jump to its first row with lower_bound.
    std::map<int, std::vector<Cell>> rows;
    std::map<int, double> rowHeights;
    QSet<int> hiddenRows;
    QSet<qint64> filled; // cells with a value
    // Starts the wrong way round, first above last, so it counts as empty and the first call of
    // use sets both ends.
    Span used{maxRows, -1};
    Span usedColumns{maxColumns, -1};
    const auto use = [&](int row, int column) {
        used.first = std::min(used.first, row);
        used.last = std::max(used.last, row);
        usedColumns.first = std::min(usedColumns.first, column);
        usedColumns.last = std::max(usedColumns.last, column);
    };
    const QDomElement sheetData = xml::firstChild(root, QStringLiteral("sheetData"));
    int nextRow = 0;
    for (const auto& rowElement : xml::children(sheetData, QStringLiteral("row"))) {
        // The row number may be left out; the row then follows the one before it. nextRow is kept
        // up to date even for a row that is skipped for being outside the sheet.
        const int row = rowElement.hasAttribute(QStringLiteral("r")) ? rowElement.attribute(QStringLiteral("r")).toInt() - 1 : nextRow;
        nextRow = row + 1;
        if (row < 0 || row >= maxRows)
            continue;
        // A hidden attribute of the row's own, even "0", wins over the sheet's default.
        if (rowElement.hasAttribute(QStringLiteral("hidden")) ? isTrue(rowElement.attribute(QStringLiteral("hidden")))
                                                              : rowsHiddenByDefault)
            hiddenRows.insert(row);
        std::vector<Cell>& cells = rows[row];
        int nextColumn = 0;
        for (const auto& c : xml::children(rowElement, QStringLiteral("c"))) {
            // The address may be left out as well, which puts the cell beside the one before it.
            // Only its column is used; the row comes from the enclosing element.
            const auto address = c.hasAttribute(QStringLiteral("r")) ? parseCellAddress(c.attribute(QStringLiteral("r")))
                                                                     : std::optional<CellAddress>(CellAddress{row, nextColumn});
            // The column limit also keeps the keys made by keyOf unique.
            if (!address || address->column >= maxColumns)
                continue;
            nextColumn = address->column + 1;
            Cell cell;
            cell.row = row;
            cell.column = address->column;
            cell.style = c.attribute(QStringLiteral("s")).toInt();
            // A formula shows its value as the filled cells give it.
            const auto computed = d->formulas.value(sheetIndex, CellAddress{row, address->column});
            // The computed value comes first; without one, the value stored in the sheet is used.
            cell.value = computed ? *computed : sheet.value(CellAddress{row, address->column});
            const CellStyle& f = d->formats.format(cell.style);
            cell.text = cellText(cell.value, f.numberFormat);
            // Only cells with text go into filled, as only they stop a neighbour's long text. A
            // cell with a border or a fill is still part of what is printed, while one with
            // nothing but a font or a number format is not.
            if (!cell.text.isEmpty()) {
                filled.insert(keyOf(row, cell.column));
                use(row, cell.column);
            } else if (f.hasBorder() || f.fill.isValid()) {
                use(row, cell.column);
            }
            cells.push_back(std::move(cell));
        }
        // A row without a height of its own has the sheet's default height, as
        // the spreadsheet reads it (it is not fitted to its fonts again).
        if (rowElement.hasAttribute(QStringLiteral("ht")))
            rowHeights[row] = rowElement.attribute(QStringLiteral("ht")).toDouble();
    }

    std::vector<CellRange> merges;
    for (const auto& m : xml::children(xml::firstChild(root, QStringLiteral("mergeCells")), QStringLiteral("mergeCell")))
        if (const auto range = parseCellRange(m.attribute(QStringLiteral("ref")))) {
            merges.push_back(*range);
            // Both corners count as used, so a merge is printed whole even when its outer cells
            // are not in the file.
            use(range->first.row, range->first.column);
            use(range->last.row, range->last.column);
        }
    // The merge a cell belongs to; templates have few merges, however large.
    const auto mergeAt = [&merges](int row, int column) -> const CellRange* {
        for (const CellRange& merge : merges)
            if (merge.contains(CellAddress{row, column}))
                return &merge;
        return nullptr;
    };

    // Column widths, hidden columns at no width.
    int lastDefinedColumn = -1;
    std::vector<std::pair<Span, double>> columnWidths;
    for (const auto& col : xml::children(xml::firstChild(root, QStringLiteral("cols")), QStringLiteral("col"))) {
        // The file counts columns from 1: min 2 and max 4 become 1 to 3, the columns B to D.
        Span span{col.attribute(QStringLiteral("min")).toInt() - 1, col.attribute(QStringLiteral("max")).toInt() - 1};
        span.first = std::max(0, span.first);
        span.last = std::min(span.last, maxColumns - 1);
        if (span.empty())
            continue;
        const double width = isTrue(col.attribute(QStringLiteral("hidden")))
                                 ? 0
                                 : col.hasAttribute(QStringLiteral("width")) ? d->columnPoints(col.attribute(QStringLiteral("width")).toDouble())
                                                                            : defaultColumnWidth;
        columnWidths.emplace_back(span, width);
        // A definition that runs to the sheet's last column is left out here, or the axis would
        // need 16384 entries; buildAxes takes its width as the size of everything beyond the axis.
        if (span.last < maxColumns - 1)
            lastDefinedColumn = std::max(lastDefinedColumn, span.last);
    }

    // ---- print area and titles
    const QDomElement names = xml::firstChild(book.workbookXml().documentElement(), QStringLiteral("definedNames"));
    std::optional<CellRange> printArea;
    Span titleRows, titleColumns;
    for (const auto& name : xml::children(names, QStringLiteral("definedName"))) {
        // localSheetId is the sheet's position in the workbook, counted from 0. Names of other
        // sheets and names of the whole workbook are passed over.
        if (!name.hasAttribute(QStringLiteral("localSheetId")) ||
            name.attribute(QStringLiteral("localSheetId")).toInt() != sheetIndex)
            continue;
        const QString which = name.attribute(QStringLiteral("name"));
        const auto ranges = nameRanges(name.text());
        if (which == QLatin1String("_xlnm.Print_Area") && !ranges.empty()) {
            // Of a print area with several ranges, the first is the one printed.
            printArea = ranges.front();
        } else if (which == QLatin1String("_xlnm.Print_Titles")) {
            // One name can hold both kinds of title: "Sheet1!$A:$B,Sheet1!$1:$2" repeats two
            // columns and two rows. Which is which shows in the range that covers the full width
            // or the full height.
            for (const auto& range : ranges) {
                if (range.first.column == 0 && range.last.column == maxColumns - 1)
                    titleRows = {range.first.row, range.last.row};
                else if (range.first.row == 0 && range.last.row == maxRows - 1)
                    titleColumns = {range.first.column, range.last.column};
            }
        }
    }

    // The shapes extend what is printed when no print area is set.
    std::vector<Shape> shapes;
    // The order of the steps matters: defaults first, then the heights the rows name, and hidden
    // rows last, because a hidden row can still carry the height it had. Rows past the end of the
    // vector are skipped.
    const auto buildAxes = [&](int lastRow, int lastColumn) {
        std::vector<double> widths(std::size_t(std::max(lastColumn, lastDefinedColumn) + 2), defaultColumnWidth);
        for (const auto& [span, width] : columnWidths)
            for (int c = span.first; c <= std::min(span.last, int(widths.size()) - 1); ++c)
                widths[std::size_t(c)] = width;
        std::vector<double> heights(std::size_t(lastRow + 2), rowsHiddenByDefault ? 0.0 : defaultRowHeight);
        for (const auto& [row, height] : rowHeights)
            if (row < int(heights.size()))
                heights[std::size_t(row)] = height;
        for (int row : hiddenRows)
            if (row < int(heights.size()))
                heights[std::size_t(row)] = 0;
        // When a definition reaches the last column, its width becomes the axis's default size, so
        // a setting for all columns from C on also holds for those the vector does not store.
        double beyondColumns = defaultColumnWidth;
        for (const auto& [span, width] : columnWidths)
            if (span.last == maxColumns - 1)
                beyondColumns = width;
        return std::pair<Axis, Axis>(Axis(std::move(heights), rowsHiddenByDefault ? 0.0 : defaultRowHeight),
                                     Axis(std::move(widths), beyondColumns));
    };
    // The axes must reach the last cell in use, the print area and the titles; the 0 covers a
    // sheet that has none of them, where the other values are -1.
    int lastRow = std::max({used.last, printArea ? printArea->last.row : 0, titleRows.last, 0});
    int lastColumn = std::max({usedColumns.last, printArea ? printArea->last.column : 0, titleColumns.last, 0});
    // Shapes are anchored in cells: read them against a first pair of axes, then
    // once more against axes long enough for them.
    {
        // Anchors name their cells; the largest ones tell how far the axes must reach.
        if (const QDomDocument* drawing = sheet.drawingXml())
            for (const auto& marker : xml::descendants(drawing->documentElement(), QStringLiteral("to"))) {
                // The limits keep a wild cell number in a drawing from asking for an axis longer
                // than the sheet.
                lastRow = std::max(lastRow, std::min(maxRows - 1, xml::firstChild(marker, QStringLiteral("row")).text().toInt()));
                lastColumn = std::max(lastColumn, std::min(maxColumns - 1, xml::firstChild(marker, QStringLiteral("col")).text().toInt()));
            }
    }
    lastRow = std::min(lastRow, maxRows - 1);
    lastColumn = std::min(lastColumn, maxColumns - 1);
    // The pair owns both axes; the two references below it, and the lambdas that capture them, are
    // used until the last page is built.
    const auto axes = buildAxes(lastRow, lastColumn);
    const Axis& rowAxis = axes.first;
    const Axis& columnAxis = axes.second;
    shapes = d->readShapes(sheet, [&](int column, double columnOffset, int row, double rowOffset) {
        // An offset cannot leave its cell: 20 points into a column of 12 points count as 12, and
        // in a hidden column as 0. A shape anchored in hidden cells closes up with them.
        column = std::clamp(column, 0, maxColumns - 1);
        row = std::clamp(row, 0, maxRows - 1);
        return QPointF(columnAxis.start(column) + std::min(columnOffset, columnAxis.size(column)),
                       rowAxis.start(row) + std::min(rowOffset, rowAxis.size(row)));
    });

    Span printRows, printColumns;
    if (printArea) {
        printRows = {printArea->first.row, printArea->last.row};
        printColumns = {printArea->first.column, printArea->last.column};
        // A print area of whole columns (or rows) ends where its contents end.
        const auto shows = [&](const Cell& cell) {
            const CellStyle& f = d->formats.format(cell.style);
            return !cell.text.isEmpty() || f.hasBorder() || f.fill.isValid();
        };
        // For an area such as "$A:$F", the last row is searched among the cells of those columns
        // that show something, and among the merges that touch them. If nothing shows, the area
        // shrinks to its first row.
        if (printRows.last == maxRows - 1) {
            int last = printRows.first;
            for (const auto& [row, cells] : rows)
                for (const Cell& cell : cells)
                    if (printColumns.contains(cell.column) && shows(cell))
                        last = std::max(last, row);
            for (const CellRange& merge : merges)
                if (merge.first.column <= printColumns.last && merge.last.column >= printColumns.first)
                    last = std::max(last, merge.last.row);
            printRows.last = std::min(last, printRows.last);
        }
        // Runs after the rows have been cut, so only cells in rows that are really printed decide
        // how far the columns go.
        if (printColumns.last == maxColumns - 1) {
            int last = printColumns.first;
            for (const auto& [row, cells] : rows)
                for (const Cell& cell : cells)
                    if (printRows.contains(row) && shows(cell))
                        last = std::max(last, cell.column);
            for (const CellRange& merge : merges)
                if (merge.first.row <= printRows.last && merge.last.row >= printRows.first)
                    last = std::max(last, merge.last.column);
            printColumns.last = std::min(last, printColumns.last);
        }
    } else {
        for (const auto& shape : shapes) {
            // The cells under the shape's lower right corner.
            use(rowAxis.indexAt(shape.rect.bottom(), lastRow), columnAxis.indexAt(shape.rect.right(), lastColumn));
        }
        // Without a cell, a merge or a shape that shows, the document keeps its title and paper
        // but gets no page.
        if (used.empty() || usedColumns.empty())
            return document;  // nothing to print
        // The printed range starts at A1, as the spreadsheet prints a sheet without a print area.
        printRows = {0, used.last};
        printColumns = {0, usedColumns.last};
    }

    // ---- scale and pages
    const double contentWidth = columnAxis.length(printColumns.first, printColumns.last) * mmPerPoint;
    const double contentHeight = rowAxis.length(printRows.first, printRows.last) * mmPerPoint;
    // The file gives a percentage. The limits are 10 and 400 percent, so a value that is no number
    // comes out as 0.1.
    double scale = setup.hasAttribute(QStringLiteral("scale")) ? setup.attribute(QStringLiteral("scale")).toDouble() / 100.0 : 1.0;
    scale = std::clamp(scale, 0.1, 4.0);
    const QDomElement setUpProperties = xml::firstChild(xml::firstChild(root, QStringLiteral("sheetPr")), QStringLiteral("pageSetUpPr"));
    // Fitting replaces the percentage of the page setup. A count of 0 leaves that direction free,
    // so a width of 1 and a height of 0 fit the columns on one page and let the rows run on.
    if (isTrue(setUpProperties.attribute(QStringLiteral("fitToPage")))) {
        const int wide = setup.attribute(QStringLiteral("fitToWidth"), QStringLiteral("1")).toInt();
        const int tall = setup.attribute(QStringLiteral("fitToHeight"), QStringLiteral("1")).toInt();
        // Starting at 1 means that fitting never enlarges. Content 300 mm wide on 174.44 mm gives
        // 0.5814, cut to 58 percent; rounding up instead could push the last column off the page.
        // The tiny addition keeps a ratio such as 0.57, which times 100 comes out just below 57,
        // from dropping to 56.
        scale = 1.0;
        if (wide > 0 && contentWidth > 0)
            scale = std::min(scale, wide * printableWidth / contentWidth);
        if (tall > 0 && contentHeight > 0)
            scale = std::min(scale, tall * printableHeight / contentHeight);
        // The spreadsheet fits at a whole percentage.
        scale = std::max(std::floor(scale * 100 + 1e-9) / 100, 0.1);
    }
    // At half scale a row of 20 points takes 20 * 0.5 * 0.3528 = 3.53 mm.
    const double pointScale = scale * mmPerPoint; // sheet points to page mm

    // Chunks of rows (columns) that fit on a page, titles repeated before every
    // chunk that starts after them.
    struct Chunk {
        Span span;
        // Set when the title rows or columns are to be drawn again in front of this chunk.
        bool titled = false;
    };
    // Cuts a range into chunks, for rows and columns alike. With 100 mm available, rows of 10 mm
    // and titles in rows 0 and 1, the first chunk holds rows 0 to 9, since the titles are part of
    // it. The second repeats the titles, has 80 mm left and holds rows 10 to 17.
    const auto paginate = [&](const Span& range, const Axis& axis, const QSet<int>& breaks, const Span& titles,
                              double available) {
        std::vector<Chunk> chunks;
        const double titleLength = titles.empty() ? 0 : axis.length(titles.first, titles.last) * pointScale;
        // No step in the loop header: the inner loop moves i and always takes at least one item.
        for (int i = range.first; i <= range.last;) {
            Chunk chunk;
            chunk.span.first = i;
            chunk.titled = !titles.empty() && i > titles.last;
            // The small addition lets content that was scaled to fill the page exactly stay on it
            // despite rounding.
            const double room = available - (chunk.titled ? titleLength : 0) + 1e-6;
            double length = 0;
            while (i <= range.last) {
                const double size = axis.size(i) * pointScale;
                // The first item of a chunk is accepted without a test. An item larger than the
                // page therefore gets a page to itself, where the loop would otherwise never get
                // past it, and a break at the chunk's own start makes no empty page.
                if (i > chunk.span.first && (length + size > room || breaks.contains(i)))
                    break;
                length += size;
                ++i;
            }
            chunk.span.last = i - 1;
            chunks.push_back(chunk);
        }
        return chunks;
    };
    const auto rowChunks = paginate(printRows, rowAxis, breaksOf(xml::firstChild(root, QStringLiteral("rowBreaks"))),
                                    titleRows, printableHeight);
    const auto columnChunks = paginate(printColumns, columnAxis, breaksOf(xml::firstChild(root, QStringLiteral("colBreaks"))),
                                       titleColumns, printableWidth);
    const QDomElement printOptions = xml::firstChild(root, QStringLiteral("printOptions"));
    const bool centreAcross = isTrue(printOptions.attribute(QStringLiteral("horizontalCentered")));
    const bool centreDown = isTrue(printOptions.attribute(QStringLiteral("verticalCentered")));
    const bool overThenDown = setup.attribute(QStringLiteral("pageOrder")) == QLatin1String("overThenDown");

    // A sheet is printed whole up to a limit no form comes near: a damaged or
    // hostile file that spreads a format over the whole sheet must not make
    // millions of empty pages.
    std::vector<std::pair<const Chunk*, const Chunk*>> order; // (rows, columns)
    // Stores the addresses of chunks, which stay valid because the two chunk lists are not changed
    // after this point.
    const auto add = [&](const Chunk& r, const Chunk& c) {
        if (order.size() < std::size_t(maxPagesPerSheet))
            order.emplace_back(&r, &c);
    };
    // With two chunks each way, "overThenDown" gives the order top left, top right, bottom left,
    // bottom right. The default goes down first: top left, bottom left, top right, bottom right.
    if (overThenDown) {
        for (const auto& r : rowChunks)
            for (const auto& c : columnChunks)
                add(r, c);
    } else {
        for (const auto& c : columnChunks)
            for (const auto& r : rowChunks)
                add(r, c);
    }

    // Sets the places of one chunk, and of the titles before it, along one side of the page in
    // millimetres.
    const auto pageAxis = [&](const Chunk& chunk, const Span& titles, const Axis& axis, double start, double available,
                              bool centred) {
        PageAxis result;
        double length = axis.length(chunk.span.first, chunk.span.last) * pointScale;
        double titleLength = 0;
        if (chunk.titled)
            titleLength = axis.length(titles.first, titles.last) * pointScale;
        // Titles and chunk are centred as one block: with 180 mm available, a chunk of 120 and
        // titles of 20, the titles start 20 mm in and the chunk 40 mm in. A chunk longer than the
        // page starts at the margin instead of before it.
        double origin = start + (centred ? std::max(0.0, (available - length - titleLength) / 2) : 0);
        if (chunk.titled) {
            result.runs.push_back({titles, origin});
            origin += titleLength;
        }
        result.runs.push_back({chunk.span, origin});
        return result;
    };

    int pageNumber = 0;
    for (const auto& [rowChunk, columnChunk] : order) {
        const PageAxis pageRows = pageAxis(*rowChunk, titleRows, rowAxis, top, printableHeight, centreDown);
        const PageAxis pageColumns = pageAxis(*columnChunk, titleColumns, columnAxis, left, printableWidth, centreAcross);
        // Where an index starts on the page, in millimetres. The -1 for an index that is not on
        // the page is no position to draw at; the cell loops ask only for rows and columns that
        // have a run.
        const auto position = [&](const PageAxis& axis, const Axis& sizes, int index) {
            const PageAxis::Run* run = axis.runOf(index);
            return run ? run->origin + (sizes.start(index) - sizes.start(run->span.first)) * pointScale : -1.0;
        };
        // The part of a range on the page: from its first to its last index in one run.
        const auto visible = [&](const PageAxis& axis, const Axis& sizes, int first, int last) -> std::optional<std::pair<double, double>> {
            // For a merge over rows 8 to 12 on a page that holds rows 10 to 19, this gives the
            // stretch of rows 10 to 12. A range that touches both the titles and the page's own
            // run is shown in the titles, which come first.
            for (const auto& run : axis.runs) {
                const int a = std::max(first, run.span.first), b = std::min(last, run.span.last);
                if (a > b)
                    continue;
                const double from = run.origin + (sizes.start(a) - sizes.start(run.span.first)) * pointScale;
                return std::pair(from, from + sizes.length(a, b) * pointScale);
            }
            return std::nullopt;
        };

        report::Page page;
        page.number = ++pageNumber;
        // Four layers, joined at the end of the page: fills lie under borders, borders under
        // texts, and shapes on top. One common list would let the fill of a cell cover the border
        // or the overflowing text of its neighbour.
        std::vector<report::PageItem> fills, lines, texts, drawn;

        const auto addFill = [&](const QRectF& rect, const QColor& colour) {
            report::PageItem item;
            item.kind = report::ItemKind::Shape;
            item.name = QStringLiteral("fill");
            item.rect = rect;
            item.fill = colour;
            // No outline, so that the fill ends exactly at the cell's edge.
            item.penStyle = Qt::NoPen;
            fills.push_back(item);
        };
        // horizontal gives the direction of the line and matters only for a double border, whose
        // two strokes have to move apart at a right angle to it.
        const auto addBorder = [&](const QLineF& line, const CellBorder& border, bool horizontal) {
            if (border.style == BorderStyle::None)
                return;
            const QPen pen = borderPen(border);
            const auto one = [&](const QLineF& at) {
                report::PageItem item;
                item.kind = report::ItemKind::Line;
                item.name = QStringLiteral("border");
                item.line = at;
                item.rect = QRectF(at.p1(), at.p2()).normalized();
                item.penWidth = pen.widthF();
                item.penColor = pen.color();
                item.penStyle = pen.style();
                lines.push_back(item);
            };
            if (border.style == BorderStyle::Double) {
                // The two strokes are shifted by a quarter of a millimetre each way, so they lie
                // 0.5 mm apart around the cell's edge.
                const QPointF shift = horizontal ? QPointF(0, 0.25) : QPointF(0.25, 0);
                one(line.translated(-shift));
                one(line.translated(shift));
            } else {
                one(line);
            }
        };
        // Places the text of a cell, or of a merge, in area. A wrapped text is set line by line;
        // any other stays on one line, and if it is too wide it is shrunk, replaced by marks, run
        // on over empty neighbours or finally cut. lastColumnInArea is the column from which a
        // text runs on to the right; for a merge it is the merge's last one.
        const auto addText = [&](const Cell& cell, const QRectF& area, const PageAxis& columns, int lastColumnInArea) {
            if (cell.text.isEmpty())
                return;
            const CellStyle& f = d->formats.format(cell.style);
            QFont font = d->fontOf(f, scale);
            const double padding = 0.35 * scale;
            // The padding follows the print scale like the font, so the text keeps its proportion
            // to the cell.
            QRectF box = area.adjusted(padding, 0, -padding, 0);
            if (f.vertical == VerticalAlignment::Bottom)
                box.setBottom(box.bottom() - padding);
            Qt::Alignment horizontal = Qt::AlignLeft;
            switch (f.horizontal) {
            // Without an alignment of its own, a number goes right and everything else left.
            case HorizontalAlignment::General:
                horizontal = cell.value.kind == CellValue::Kind::Number ? Qt::AlignRight : Qt::AlignLeft;
                break;
            case HorizontalAlignment::Left: horizontal = Qt::AlignLeft; break;
            case HorizontalAlignment::Center: horizontal = Qt::AlignHCenter; break;
            case HorizontalAlignment::Right: horizontal = Qt::AlignRight; break;
            }
            const Qt::Alignment vertical = f.vertical == VerticalAlignment::Top ? Qt::AlignTop
                                           : f.vertical == VerticalAlignment::Center ? Qt::AlignVCenter : Qt::AlignBottom;
            report::PageItem item;
            item.kind = report::ItemKind::DataText;
            item.name = cellName(CellAddress{cell.row, cell.column});
            item.textColor = f.fontColour;
            if (f.wrap) {
                item.font = font;
                // The minimum of 1 mm keeps the wrapping width above zero in a column narrower
                // than its padding.
                item.lines = d->metrics.wrap(font, cell.text, std::max(1.0, box.width()));
                item.lineHeight = d->metrics.lineHeight(font);
                // The block of lines is placed here and then aligned to the top of its own
                // rectangle. Three lines of 4 mm centred in a box of 10 mm start 1 mm above it, so
                // a block that is too high sticks out evenly at both ends.
                const double height = item.lineHeight * item.lines.size();
                double y = box.top();
                if (vertical == Qt::AlignVCenter)
                    y += (box.height() - height) / 2;
                else if (vertical == Qt::AlignBottom)
                    y = box.bottom() - height;
                item.rect = QRectF(box.left(), y, box.width(), height);
                item.alignment = horizontal | Qt::AlignTop;
                texts.push_back(item);
                return;
            }
            QString text = cell.text;
            // Without wrapping, the cell shows one line, so its line breaks are taken out and the
            // lines join up.
            text.remove(u'\r');
            text.replace(u'\n', QString());
            double width = d->metrics.width(font, text);
            if (width > box.width() && f.shrinkToFit && box.width() > 0) {
                // An 11 point text 60 mm wide in a box of 40 mm gets 11 * 40 / 60 * 0.98, about
                // 7.2 points. The 0.98 leaves some room, because letter widths do not shrink in
                // exact proportion to the size. A shrunk text skips the branches below and so
                // never runs into other cells.
                font.setPointSizeF(std::max(1.0, font.pointSizeF() * box.width() / width * 0.98));
                width = d->metrics.width(font, text);
            } else if (width > box.width() && cell.value.kind == CellValue::Kind::Number) {
                // A number that does not fit shows as marks, never cut.
                const double mark = d->metrics.width(font, QStringLiteral("#"));
                // A box of 10 mm and a mark of 2.1 mm give 4 marks. At least one is always shown,
                // and the limit of 0.1 avoids a division by zero.
                text = QString(std::max(1, int(box.width() / std::max(mark, 0.1))), u'#');
            } else if (width > box.width() && !mergeAt(cell.row, cell.column)) {
                // A text runs on over the empty cells beside it.
                const auto free = [&](int column) {
                    // A column is free when it stands on this page, its cell in this row shows no
                    // text, and no merge covers it. The first condition also ends the loops below
                    // at the edge of the page.
                    return columns.runOf(column) && !filled.contains(keyOf(cell.row, column)) &&
                           !mergeAt(cell.row, column);
                };
                const auto columnWidth = [&](int column) { return columnAxis.size(column) * pointScale; };
                if (horizontal == Qt::AlignLeft) {
                    for (int c = lastColumnInArea + 1; box.width() < width && free(c); ++c)
                        box.setRight(box.right() + columnWidth(c));
                } else if (horizontal == Qt::AlignRight) {
                    for (int c = cell.column - 1; box.width() < width && c >= 0 && free(c); --c)
                        box.setLeft(box.left() - columnWidth(c));
                } else {
                    // A centred text grows by one column on both sides at a time and stops as soon
                    // as either side is blocked.
                    for (int k = 1; box.width() < width; ++k) {
                        const bool leftFree = cell.column - k >= 0 && free(cell.column - k);
                        const bool rightFree = free(lastColumnInArea + k);
                        if (!leftFree || !rightFree)
                            break;
                        box.setLeft(box.left() - columnWidth(cell.column - k));
                        box.setRight(box.right() + columnWidth(lastColumnInArea + k));
                    }
                }
            }
            // What still does not fit stops at the box, as the spreadsheet cuts it at
            // the next cell that holds something (here between whole characters).
            if (box.width() > 0 && d->metrics.width(font, text) > box.width() + 0.01)
                text = cutToWidth(d->metrics, font, text, box.width(), horizontal);
            item.font = font;
            item.lines = QStringList{text};
            item.lineHeight = d->metrics.lineHeight(font);
            item.rect = box;
            // A single line leaves its vertical place to the alignment of the item, unlike the
            // wrapped text above.
            item.alignment = horizontal | vertical;
            texts.push_back(item);
        };

        // Cells: their fills and texts (merges as one), every cell's borders
        // except the lines inside a merge.
        for (const auto& run : pageRows.runs) {
            for (auto it = rows.lower_bound(run.span.first); it != rows.end() && it->first <= run.span.last; ++it) {
                const int row = it->first;
                // Hidden rows keep their cells in the map but have no height, so nothing of them
                // is drawn.
                if (rowAxis.size(row) <= 0)
                    continue;
                const double y = position(pageRows, rowAxis, row);
                const double height = rowAxis.size(row) * pointScale;
                for (const Cell& cell : it->second) {
                    if (!pageColumns.runOf(cell.column) || columnAxis.size(cell.column) <= 0)
                        continue;
                    const double x = position(pageColumns, columnAxis, cell.column);
                    const QRectF rect(x, y, columnAxis.size(cell.column) * pointScale, height);
                    const CellStyle& f = d->formats.format(cell.style);
                    const CellRange* merge = mergeAt(row, cell.column);
                    // Cells in a merge leave fill and text to the loop over the merges, because
                    // the merge can cover part of this page while its first cell stands on
                    // another.
                    if (!merge) {
                        if (f.fill.isValid())
                            addFill(rect, f.fill);
                        addText(cell, rect, pageColumns, cell.column);
                    }
                    // In the file every cell of a merge carries its own borders. The outline is
                    // put together from them: only cells in the first column give a left line,
                    // only those in the last row a bottom line, and so on.
                    if (!merge || merge->first.column == cell.column)
                        addBorder(QLineF(rect.topLeft(), rect.bottomLeft()), f.left, false);
                    if (!merge || merge->last.column == cell.column)
                        addBorder(QLineF(rect.topRight(), rect.bottomRight()), f.right, false);
                    if (!merge || merge->first.row == row)
                        addBorder(QLineF(rect.topLeft(), rect.topRight()), f.top, true);
                    if (!merge || merge->last.row == row)
                        addBorder(QLineF(rect.bottomLeft(), rect.bottomRight()), f.bottom, true);
                }
            }
        }
        for (const CellRange& merge : merges) {
            const auto across = visible(pageColumns, columnAxis, merge.first.column, merge.last.column);
            const auto down = visible(pageRows, rowAxis, merge.first.row, merge.last.row);
            // A merge is skipped when no part of it is on the page or when all its rows or columns
            // there are hidden.
            if (!across || !down || across->second <= across->first || down->second <= down->first)
                continue;
            const QRectF rect(QPointF(across->first, down->first), QPointF(across->second, down->second));
            // If the file has no cell at the merge's upper left corner, this empty one stands in
            // for it, with style 0 and no text.
            Cell anchor;
            anchor.row = merge.first.row;
            anchor.column = merge.first.column;
            if (const auto found = rows.find(merge.first.row); found != rows.end())
                for (const Cell& cell : found->second)
                    if (cell.column == merge.first.column)
                        anchor = cell;
            const CellStyle& f = d->formats.format(anchor.style);
            if (f.fill.isValid())
                addFill(rect, f.fill);
            // The fill is drawn on every page the merge reaches, but the text only where its upper
            // left cell stands, so a merge cut by a page break does not show its text twice.
            if (pageRows.runOf(merge.first.row) && pageColumns.runOf(merge.first.column))
                addText(anchor, rect, pageColumns, merge.last.column);
        }

        // Shapes whose upper left corner stands in the page's own rows and columns.
        const PageAxis::Run& bodyRows = pageRows.runs.back();
        const PageAxis::Run& bodyColumns = pageColumns.runs.back();
        // The page's own part of the sheet in points, from the start of its first cell to the end
        // of its last.
        const QRectF body(QPointF(columnAxis.start(bodyColumns.span.first), rowAxis.start(bodyRows.span.first)),
                          QPointF(columnAxis.start(bodyColumns.span.last + 1), rowAxis.start(bodyRows.span.last + 1)));
        for (const Shape& shape : shapes) {
            // Corners read from two markers can come in either order; after this, the upper left
            // corner really is the upper left one.
            const QRectF sheetRect = shape.rect.normalized();
            if (!body.contains(sheetRect.topLeft()) && !(sheetRect.width() == 0 && body.adjusted(0, 0, 1e-9, 1e-9).contains(sheetRect.topLeft())))
                continue;
            // The distance from the start of the page's part is scaled and added to where that
            // part stands on the page: 72 points below its top at full scale are 25.4 mm.
            const QPointF origin(bodyColumns.origin + (sheetRect.left() - body.left()) * pointScale,
                                 bodyRows.origin + (sheetRect.top() - body.top()) * pointScale);
            const QRectF rect(origin, sheetRect.size() * pointScale);
            report::PageItem item;
            item.name = QStringLiteral("shape");
            item.rect = rect;
            // Only converted to millimetres, not scaled, in line with the widths of the cell
            // borders.
            item.penWidth = shape.lineWidth * mmPerPoint;
            item.penColor = shape.line.isValid() ? shape.line : QColor(Qt::black);
            item.penStyle = shape.line.isValid() ? shape.lineStyle : Qt::NoPen;
            item.fill = shape.fill;
            switch (shape.kind) {
            case Shape::Kind::Line: {
                item.kind = report::ItemKind::Line;
                // An unflipped line falls from the upper left to the lower right corner. A
                // vertical flip alone makes it rise from lower left to upper right.
                const double x1 = shape.flipH ? rect.right() : rect.left();
                const double x2 = shape.flipH ? rect.left() : rect.right();
                const double y1 = shape.flipV ? rect.bottom() : rect.top();
                const double y2 = shape.flipV ? rect.top() : rect.bottom();
                item.line = QLineF(x1, y1, x2, y2);
                // Leaves the switch and goes on with the next shape: a line without a colour has
                // nothing to show.
                if (!shape.line.isValid())
                    continue;
                break;
            }
            case Shape::Kind::Picture:
                item.kind = report::ItemKind::Image;
                item.image = shape.picture;
                // The picture fills its box even if that distorts it, as the anchor's cells decide
                // its size.
                item.keepAspect = false;
                break;
            case Shape::Kind::Ellipse:
                item.kind = report::ItemKind::Shape;
                item.shape = report::ShapeType::Ellipse;
                break;
            case Shape::Kind::RoundedRectangle:
                item.kind = report::ItemKind::Shape;
                item.shape = report::ShapeType::RoundedRectangle;
                // A sixth of the shorter side: a box of 30 by 12 mm gets corners of 2 mm.
                item.cornerRadius = std::min(rect.width(), rect.height()) / 6;
                break;
            case Shape::Kind::Rectangle:
                item.kind = report::ItemKind::Shape;
                item.shape = report::ShapeType::Rectangle;
                break;
            }
            // A shape with neither fill nor line is still kept when it has text, as for a plain
            // text box.
            if (item.kind == report::ItemKind::Shape && !shape.fill.isValid() && !shape.line.isValid() && shape.paragraphs.isEmpty())
                continue;
            drawn.push_back(item);
            if (shape.paragraphs.isEmpty())
                continue;
            // The shape's text inside its insets.
            QFont font(printFamily(shape.fontName.isEmpty() ? d->formats.defaultFormat().fontName : shape.fontName));
            font.setPointSizeF(std::max(1.0, shape.fontSize * scale));
            font.setBold(shape.bold);
            // The insets are scaled with the shape, so the text keeps its place inside it.
            const QRectF inner = rect.adjusted(shape.insets.left() * pointScale, shape.insets.top() * pointScale,
                                               -shape.insets.right() * pointScale, -shape.insets.bottom() * pointScale);
            report::PageItem text;
            text.kind = report::ItemKind::Memo;
            text.name = QStringLiteral("shape text");
            text.font = font;
            text.textColor = shape.textColour;
            text.lineHeight = d->metrics.lineHeight(font);
            const QString joined = shape.paragraphs.join(u'\n');
            // Paragraphs and line breaks both end as newlines in the joined text. Without wrapping
            // these are the only places where a line ends, and a long line may reach past the
            // shape.
            text.lines = shape.wrap ? d->metrics.wrap(font, joined, std::max(1.0, inner.width())) : joined.split(u'\n');
            const double height = text.lineHeight * text.lines.size();
            // As with wrapped cells, the block is placed by its height and then aligned to the
            // top.
            double y = inner.top();
            if (shape.verticalAlignment == Qt::AlignVCenter)
                y += (inner.height() - height) / 2;
            else if (shape.verticalAlignment == Qt::AlignBottom)
                y = inner.bottom() - height;
            text.rect = QRectF(inner.left(), y, inner.width(), height);
            text.alignment = shape.alignment | Qt::AlignTop;
            drawn.push_back(text);
        }

        page.items.reserve(fills.size() + lines.size() + texts.size() + drawn.size());
        // The order of the four lists is the order of painting. The items are moved, so the lists
        // must not be read after this.
        for (auto* part : {&fills, &lines, &texts, &drawn})
            for (auto& item : *part)
                page.items.push_back(std::move(item));
        document.pages.push_back(std::move(page));
    }

    // ---- headers and footers, once the number of pages is known
    const QDomElement headerFooter = xml::firstChild(root, QStringLiteral("headerFooter"));
    if (!headerFooter.isNull()) {
        const bool differentFirst = isTrue(headerFooter.attribute(QStringLiteral("differentFirst")));
        const bool differentOddEven = isTrue(headerFooter.attribute(QStringLiteral("differentOddEven")));
        // The texts are scaled with the sheet unless the setup says otherwise.
        const bool scaled = !headerFooter.hasAttribute(QStringLiteral("scaleWithDoc"))
                            || isTrue(headerFooter.attribute(QStringLiteral("scaleWithDoc")));
        const double textScale = scaled ? scale : 1.0;
        // Both distances are measured from the edge of the paper and not from the margins: with
        // the default of 0.3 inch, a footer on upright A4 ends at 297 - 7.62 = 289.38 mm.
        const double headerTop = margin("header", 0.3), footerBottom = paper.height() - margin("footer", 0.3);
        // Counts the pages of this sheet alone. The numbers go into the text here, so pages joined
        // with other sheets later keep the number and total of their own sheet in the header.
        const int pages = int(document.pages.size());
        const CellStyle& normal = d->formats.defaultFormat();
        for (report::Page& page : document.pages) {
            // The first page's setting wins over odd and even. If the chosen text is missing, the
            // page has no header or footer there; the odd one does not step in.
            const QString kind = differentFirst && page.number == 1           ? QStringLiteral("first")
                                 : differentOddEven && page.number % 2 == 0 ? QStringLiteral("even")
                                                                            : QStringLiteral("odd");
            for (const bool header : {true, false}) {
                const QString code =
                    xml::firstChild(headerFooter, kind + (header ? QStringLiteral("Header") : QStringLiteral("Footer"))).text();
                if (code.isEmpty())
                    continue;
                const HeaderFooterText text = headerFooterText(code, page.number, pages, sheet.name());
                const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
                for (int section = 0; section < 3; ++section) {
                    if (text.sections[section].isEmpty())
                        continue;
                    // Header and footer use the workbook's default font; a size named in the
                    // section replaces only its size and follows the same scale.
                    QFont font = d->fontOf(normal, textScale);
                    if (text.points[section] > 0)
                        font.setPointSizeF(std::max(1.0, text.points[section] * textScale));
                    const double lineHeight = d->metrics.lineHeight(font);
                    report::PageItem item;
                    item.kind = report::ItemKind::Label;
                    item.name = header ? QStringLiteral("header") : QStringLiteral("footer");
                    item.font = font;
                    item.lineHeight = lineHeight;
                    item.lines = QString(text.sections[section]).remove(u'\r').split(u'\n');
                    const double height = lineHeight * item.lines.size();
                    // A footer grows upwards from its fixed lower edge: two lines of 5 mm on
                    // upright A4 start at 279.38 mm. All three sections get the full width between
                    // the margins and differ only in alignment, so long ones can overlap.
                    item.rect = QRectF(left, header ? headerTop : footerBottom - height, paper.width() - left - right,
                                       height);
                    item.alignment = alignments[section] | Qt::AlignTop;
                    page.items.push_back(std::move(item));
                }
            }
        }
    }
    return document;
}

} // namespace office
