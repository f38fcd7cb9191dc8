/*
 * Turns a FormLayout into the page items of one sheet, converting design units to millimetres.
 * drawSheet first settles which heading tag applies, then emits shading, frames, rules, digit
 * grids, strikes, triangles and captions in that order, which later items rely on to stay on top.
 * withRulesAsPicture can then take that list and replace its line work with a one-bit image,
 * keeping the shading below and the texts above as items of their own. It recognises the shading
 * by the fill and missing pen that rectItem gives it.
 */
#include "modules/claims/statementforms/FormLayout.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/TextMetrics.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace statementforms {

namespace {

// The width of a digit at size 10 in the fixed-pitch face: half an em.
constexpr qreal digitWidth = 10.0 * 96 / 72 / 2;

report::PageItem lineItem(const QLineF& line, qreal width)
{
    report::PageItem item;
    item.kind = report::ItemKind::Line;
    item.line = toMm(line);
    item.penWidth = xToMm(width);
    return item;
}

report::PageItem rectItem(const QRectF& rect, qreal width, const QColor& fill = {})
{
    report::PageItem item;
    item.kind = report::ItemKind::Shape;
    item.rect = toMm(rect);
    item.penWidth = xToMm(width);
    item.fill = fill;
    // A width of 0 is the way to ask for a filled area without an outline. withRulesAsPicture
    // depends on this pen style to tell shading from drawn boxes.
    if (width <= 0)
        item.penStyle = Qt::NoPen;
    return item;
}

// The two named marks are decided before the tag is looked at. Tagged captions are heading
// variants: the one with the sheet's tag prints, and none do on a certificate. A tag of 0 prints
// on both.
bool captionPrints(const Caption& caption, const SheetOptions& options, int tag)
{
    if (caption.name == u"monitor")
        return options.monitor;
    if (caption.name == u"trial")
        return options.trial;
    if (caption.tag > 0)
        return !options.certificate && caption.tag == tag;
    return true;
}

} // namespace

// Boxes count from the right, box 0 holding the last digit. x is that digit's left edge, so half a
// digit's width leads to the centre: with x = 300 and pitch 16, box 0 runs from about 295.3 to
// 311.3 and box 1 ends where it begins.
QRectF DigitRun::box(int i) const
{
    const qreal centre = x - pitch * i + digitWidth / 2;
    return {centre - pitch / 2, y + boxTop, pitch, boxHeight};
}

// Returns null for an unknown name and the first match for a repeated one. The pointer leads into
// `marks` and is lost when that vector changes.
const MarkSpot* FormLayout::mark(const QString& name) const
{
    const auto found = std::find_if(marks.begin(), marks.end(), [&](const MarkSpot& m) { return m.name == name; });
    return found == marks.end() ? nullptr : &*found;
}

// A prefecture gets its own heading only if the layout has a caption tagged with its number;
// otherwise 99 is used. With tags 99, 1, 15 and 25 present, prefecture 15 gives 15 and prefecture
// 13 gives 99.
int headingTag(const FormLayout& layout, int prefecture)
{
    if (prefecture != 0 && prefecture != 99) {
        const bool has = std::any_of(layout.captions.begin(), layout.captions.end(),
                                     [&](const Caption& c) { return c.tag == prefecture; });
        if (has)
            return prefecture;
    }
    return 99;
}

namespace {

// A caption is printed within its box: a box of several lines takes the caption wrapped, a
// box of one line a smaller font, down to the smallest the forms print.
QStringList fittedCaption(report::PageItem& item, const QString& text, const report::TextMetrics& metrics)
{
    constexpr qreal kSmallestPoints = 5;
    const qreal width = item.rect.width();
    // The caller must have set the rectangle, font and line height beforehand, as all three are
    // compared here.
    if (metrics.width(item.font, text) <= width)
        return {text};
    // Wrapping needs room for two lines at the present size, and is dropped when the wrapped lines
    // are too tall together; the text then shrinks on a single line.
    if (item.rect.height() >= 2 * item.lineHeight) {
        const QStringList lines = metrics.wrap(item.font, text, width);
        if (lines.size() * item.lineHeight <= item.rect.height())
            return lines;
    }
    // Shrinks by half a point at a time, changing the item's own font and line height; from 5.2 it
    // goes to 5 and not 4.7. A text still too wide at 5 points is returned as it is.
    while (item.font.pointSizeF() > kSmallestPoints && metrics.width(item.font, text) > width) {
        item.font.setPointSizeF(std::max(kSmallestPoints, item.font.pointSizeF() - 0.5));
        item.lineHeight = metrics.lineHeight(item.font);
    }
    return {text};
}

} // namespace

std::vector<report::PageItem> drawSheet(const FormLayout& layout, const SheetOptions& options,
                                        const report::TextMetrics& metrics)
{
    std::vector<report::PageItem> items;
    // Shading first, so that the rules and boxes stay on top of it.
    if (options.certificate)
        for (const QRectF& cell : layout.shaded)
            items.push_back(rectItem(cell, 0, QColor(0xc0, 0xc0, 0xc0)));
    for (const QRectF& cell : layout.grey)
        items.push_back(rectItem(cell, 0, QColor(0xc0, 0xc0, 0xc0)));
    const int tag = headingTag(layout, options.prefecture);
    for (const Frame& frame : layout.frames)
        if (frame.tag == 0 || (!options.certificate && frame.tag == tag))
            items.push_back(rectItem(frame.rect, frame.width));
    for (const Rule& rule : layout.rules)
        items.push_back(lineItem(rule.line, rule.width));
    for (const DigitRun& run : layout.digitRuns) {
        // The last index is the leftmost box, so the union covers the full run.
        QRectF outer = run.box(run.boxes - 1).united(run.box(0));
        // A column of a table: the rows' boxes as one ruling, a rule under every row.
        const qreal rowHeight = run.rows > 1 ? run.rowStep : outer.height();
        // Five rows with a step of 20 give one grid 100 high; a single row keeps the height of its
        // box and ignores rowStep.
        outer.setHeight(rowHeight * run.rows);
        report::PageItem grid = rectItem(outer, 0.8);
        grid.shape = report::ShapeType::Grid;
        grid.gridColumns = run.boxes;
        grid.gridRows = run.rows;
        grid.innerPenWidth = xToMm(0.4);
        items.push_back(std::move(grid));
    }
    for (const Strike& strike : layout.strikes) {
        const QRectF& r = strike.rect;
        items.push_back(lineItem(strike.rising ? QLineF(r.bottomLeft(), r.topRight())
                                               : QLineF(r.topLeft(), r.bottomRight()), 0.6));
    }
    for (const Triangle& triangle : layout.triangles) {
        report::PageItem item = rectItem(triangle.rect, 0.6, triangle.solid ? QColor(Qt::black) : QColor());
        item.shape = report::ShapeType::Triangle;
        items.push_back(std::move(item));
    }
    for (const Caption& caption : layout.captions) {
        if (!captionPrints(caption, options, tag))
            continue;
        // A certificate text that is set but empty suppresses the caption, while one that is not
        // set falls back to the normal text.
        const QString text = options.certificate && caption.certificateText ? *caption.certificateText : caption.text;
        if (text.isEmpty())
            continue;
        report::PageItem item;
        item.kind = report::ItemKind::Label;
        item.name = caption.name;
        item.font = textFont(caption.points);
        item.rect = toMm(caption.rect);
        item.alignment = caption.alignment;
        item.lineHeight = metrics.lineHeight(item.font);
        if (caption.vertical) {
            for (const QChar c : text)
                item.lines << QString(c);
            item.alignment = Qt::AlignHCenter | Qt::AlignTop;
        } else {
            // fittedCaption may also change the item's font and line height, so it runs after both
            // are set and before the item is moved into the list.
            item.lines = fittedCaption(item, text, metrics);
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<report::PageItem> withRulesAsPicture(std::vector<report::PageItem> items, qreal dotsPerInch)
{
    // The shading stays a shape under the picture, whose white is clear: the rules stand on
    // the grey cells as they do on the drawn form.
    report::Page rules;
    std::vector<report::PageItem> shading;
    std::vector<report::PageItem> texts;
    for (report::PageItem& item : items) {
        // Solid triangles have a fill as well, but also a pen, so they count as line work and go
        // into the picture.
        const bool shade = item.kind == report::ItemKind::Shape && item.fill.isValid() && item.penStyle == Qt::NoPen;
        (item.isText() ? texts : shade ? shading : rules.items).push_back(std::move(item));
    }
    // Without line work there is nothing to paint, so no blank image is put on the sheet.
    if (rules.items.empty()) {
        shading.insert(shading.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
        return shading;
    }
    QImage grey(qCeil(a4WidthMm / 25.4 * dotsPerInch), qCeil(a4LengthMm / 25.4 * dotsPerInch), QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    {
        QPainter painter(&grey);
        report::renderPage(painter, rules, dotsPerInch);
    }
    // One bit a dot: black rules on clear paper.
    QImage picture = grey.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    picture.setColorTable({qRgba(255, 255, 255, 0), qRgba(0, 0, 0, 255)});
    // The corner dot is taken to be bare paper. If the conversion gave paper index 1, the bits are
    // flipped so that it meets the clear entry of the colour table; otherwise the sheet would turn
    // black with clear rules.
    if (picture.pixelIndex(0, 0) != 0)
        picture.invertPixels();
    // An inch is 0.0254 m, so 300 dots per inch become 11811 dots per metre.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    report::PageItem sheet;
    sheet.kind = report::ItemKind::Image;
    sheet.name = QStringLiteral("form");
    sheet.rect = QRectF(0, 0, a4WidthMm, a4LengthMm);
    sheet.image = std::move(picture);
    // The dot counts were rounded up, so the image's proportions can differ slightly from the
    // sheet's; it is to fill the rectangle exactly, keeping the rules in line with the texts.
    sheet.keepAspect = false;
    shading.push_back(std::move(sheet));
    // Texts go last so that they stay above the picture.
    shading.insert(shading.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
    return shading;
}

} // namespace statementforms
