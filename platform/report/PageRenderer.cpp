/*
 * Draws pages of the page model with QPainter, on a single painter or across a paged device.
 * renderPages sets the paper, opens the painter and calls renderPage for each page in the range;
 * renderPage visits the items in drawing order and picks a drawing function by kind. A
 * MillimetreMapping made from the resolution turns item coordinates into device units. When the
 * document asks for it, one ShapedTextCache lives for the whole renderPages run and supplies the
 * glyphs of single-line texts.
 */
#include "platform/report/PageRenderer.h"

#include "platform/report/TextMetrics.h"

#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <memory>
#include <vector>

namespace report {

// Glyphs of single-line texts for one device, by font and text.
class ShapedTextCache {
public:
    // Glyph positions start at x = 0 on the baseline, so one entry can be drawn at any place by
    // giving the painter another origin.
    struct Shaped {
        QGlyphRun run;
        qreal width = 0;   // device units
        qreal ascent = 0;
        qreal height = 0;  // ascent + descent
    };

    // Looks the text up under its font and shapes it on the first request. The reference points
    // into a hash and may become invalid when another text is inserted, so use it before the next
    // call.
    const Shaped& shaped(const QFont& font, const QString& text, const QPaintDevice* device)
    {
        FontTexts& texts = textsOf(font, device);
        const auto found = texts.shaped.constFind(text);
        if (found != texts.shaped.constEnd())
            return *found;
        Shaped shaped;
        const QList<quint32> glyphs = texts.rawFont.glyphIndexesForString(text);
        const QList<QPointF> advances = texts.rawFont.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        // Each glyph starts where the advances before it end: advances 5, 6 and 4 give positions
        // 0, 5 and 11 and a width of 15.
        qreal x = 0;
        for (const QPointF& advance : advances) {
            positions.append(QPointF(x, 0));
            x += advance.x();
        }
        shaped.run.setRawFont(texts.rawFont);
        shaped.run.setGlyphIndexes(glyphs);
        shaped.run.setPositions(positions);
        shaped.width = x;
        shaped.ascent = texts.rawFont.ascent();
        shaped.height = texts.rawFont.ascent() + texts.rawFont.descent();
        return *texts.shaped.insert(text, shaped);
    }

private:
    struct FontTexts {
        QFont font;
        QRawFont rawFont;
        QHash<QString, Shaped> shaped;
    };

    // The few fonts of a form, found by comparison: cheaper than a key per text.
    FontTexts& textsOf(const QFont& font, const QPaintDevice* device)
    {
        // The device takes no part in the comparison, although the raw font is made for it; a
        // cache used with a second device would return glyphs sized for the first.
        for (auto& known : m_fonts)
            if (known->font == font)
                return *known;
        auto added = std::make_unique<FontTexts>();
        added->font = font;
        added->rawFont = QRawFont::fromFont(QFont(font, device));
        m_fonts.push_back(std::move(added));
        return *m_fonts.back();
    }

    // Held by pointer, so that references from textsOf stay good when the vector grows.
    std::vector<std::unique_ptr<FontTexts>> m_fonts;
};

namespace {

// Converts millimetres to device units, with 25.4 mm to the inch: at 254 dpi one millimetre is 10
// units.
class MillimetreMapping {
public:
    explicit MillimetreMapping(qreal dotsPerInch)
        : m_dotsPerMm(dotsPerInch / 25.4)
    {
    }

    qreal length(qreal mm) const { return mm * m_dotsPerMm; }
    QPointF point(const QPointF& mm) const { return mm * m_dotsPerMm; }
    QRectF rect(const QRectF& mm) const { return QRectF(point(mm.topLeft()), point(mm.bottomRight())); }

private:
    qreal m_dotsPerMm;
};

QPen penOf(const PageItem& item, const MillimetreMapping& map)
{
    // A pen of width 0 still draws a thin line in Qt, so an item without an outline needs a real
    // NoPen.
    if (item.penStyle == Qt::NoPen)
        return QPen(Qt::NoPen);
    QPen pen(item.penColor, map.length(item.penWidth), item.penStyle);
    // Flat caps end a line exactly at its end points, and mitre joins keep the corners of boxes
    // square.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Needs an item with exactly one line, which drawText checks. It does by hand the alignment that
// QPainter::drawText would do from the flags.
void drawShapedText(QPainter& painter, const PageItem& item, const MillimetreMapping& map, ShapedTextCache& cache)
{
    painter.setPen(item.textColor);
    const ShapedTextCache::Shaped& shaped =
        cache.shaped(TextMetrics::reportFont(item.font), item.lines.front(), painter.device());
    const QRectF rect = map.rect(item.rect);
    qreal x = rect.left();
    // A text wider than its rectangle sticks out equally on both sides: width 40 and text 60 move
    // x by -10. Without a horizontal flag the text starts at the left edge.
    if (item.alignment & Qt::AlignHCenter)
        x += (rect.width() - shaped.width) / 2;
    else if (item.alignment & Qt::AlignRight)
        x = rect.right() - shaped.width;
    qreal top = rect.top();
    if (item.alignment & Qt::AlignVCenter)
        top += (rect.height() - shaped.height) / 2;
    else if (item.alignment & Qt::AlignBottom)
        top = rect.bottom() - shaped.height;
    // A glyph run is placed by its baseline, so the ascent is added to the top of the text.
    painter.drawGlyphRun(QPointF(x, top + shaped.ascent), shaped.run);
}

void drawText(QPainter& painter, const PageItem& item, const MillimetreMapping& map, ShapedTextCache* cache)
{
    if (cache && item.lines.size() == 1) {
        drawShapedText(painter, item, map, *cache);
        return;
    }
    painter.setFont(TextMetrics::reportFont(item.font));
    painter.setPen(item.textColor);
    // Text is neither clipped to its rectangle nor broken again, because the layout has already
    // settled the lines.
    const int flags = static_cast<int>(item.alignment) | Qt::TextDontClip | Qt::TextSingleLine;
    if (item.lines.size() == 1) {
        painter.drawText(map.rect(item.rect), flags, item.lines.front());
        return;
    }
    // Lines were broken when the page was laid out: each is drawn where the
    // layout put it, so every device shows the same lines.
    QRectF lineRect(item.rect.left(), item.rect.top(), item.rect.width(), item.lineHeight);
    // The vertical alignment is dropped here since each line has a rectangle of its own; with a
    // line height of 4, lines of an item at 20 are drawn at 20, 24 and 28.
    const int lineFlags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    for (const QString& line : item.lines) {
        painter.drawText(map.rect(lineRect), lineFlags, line);
        lineRect.translate(0, item.lineHeight);
    }
}

void drawShape(QPainter& painter, const PageItem& item, const MillimetreMapping& map)
{
    painter.setPen(penOf(item, map));
    painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
    const QRectF rect = map.rect(item.rect);
    switch (item.shape) {
    case ShapeType::Rectangle: painter.drawRect(rect); break;
    case ShapeType::RoundedRectangle:
        painter.drawRoundedRect(rect, map.length(item.cornerRadius), map.length(item.cornerRadius));
        break;
    case ShapeType::Ellipse: painter.drawEllipse(rect); break;
    case ShapeType::Grid: {
        // The inner rules go as one set of lines, so that a form's boxes cost one drawing call.
        std::vector<QLineF> rules;
        rules.reserve(static_cast<std::size_t>(std::max(item.gridColumns - 1, 0) + std::max(item.gridRows - 1, 0)));
        // Counts below 1 are treated as 1, which avoids dividing by zero. A 3 by 2 grid of 90 by
        // 40 units gets rules at x = 30 and 60 and at y = 20.
        const qreal cellWidth = rect.width() / std::max(item.gridColumns, 1);
        const qreal cellHeight = rect.height() / std::max(item.gridRows, 1);
        for (int i = 1; i < item.gridColumns; ++i)
            rules.emplace_back(rect.left() + cellWidth * i, rect.top(), rect.left() + cellWidth * i, rect.bottom());
        for (int k = 1; k < item.gridRows; ++k)
            rules.emplace_back(rect.left(), rect.top() + cellHeight * k, rect.right(), rect.top() + cellHeight * k);
        if (!rules.empty() && item.penStyle != Qt::NoPen) {
            QPen inner = penOf(item, map);
            inner.setWidthF(map.length(item.innerPenWidth));
            painter.setPen(inner);
            painter.drawLines(rules.data(), static_cast<int>(rules.size()));
            // drawRect uses the painter's current pen, so the outline's width has to be put back
            // after the inner rules.
            painter.setPen(penOf(item, map));
        }
        painter.drawRect(rect);
        break;
    }
    case ShapeType::Triangle: {
        const QPointF corners[] = {rect.bottomLeft(), QPointF(rect.center().x(), rect.top()), rect.bottomRight()};
        painter.drawPolygon(corners, 3);
        break;
    }
    }
}

void drawImage(QPainter& painter, const PageItem& item, const MillimetreMapping& map)
{
    QRectF target = map.rect(item.rect);
    if (item.keepAspect) {
        // A picture of 400 by 200 in a square of 100 is fitted to 100 by 50 and centred, leaving
        // 25 free above and below.
        const QSizeF fitted = QSizeF(item.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    painter.drawImage(target, item.image);
}

} // namespace

void renderPage(QPainter& painter, const Page& page, qreal dotsPerInch, ShapedTextCache* cache)
{
    const MillimetreMapping map(dotsPerInch);
    // Paired with the restore at the end, so that pens, brushes, fonts and hints set for this page
    // do not reach the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    page.forEachItem([&](const PageItem& item) {
        switch (item.kind) {
        case ItemKind::Label:
        case ItemKind::DataText:
        case ItemKind::Memo: drawText(painter, item, map, cache); break;
        case ItemKind::Shape: drawShape(painter, item, map); break;
        case ItemKind::Line:
            painter.setPen(penOf(item, map));
            painter.drawLine(QLineF(map.point(item.line.p1()), map.point(item.line.p2())));
            break;
        case ItemKind::Image: drawImage(painter, item, map); break;
        }
    });
    painter.restore();
}

// Qt wants the paper upright with the orientation apart: 297 by 210 becomes a 210 by 297 sheet in
// landscape. Square paper counts as portrait.
QPageLayout pageLayoutOf(const QSizeF& size)
{
    const bool landscape = size.width() > size.height();
    const QPageSize pageSize(landscape ? size.transposed() : size, QPageSize::Millimeter);
    return QPageLayout(pageSize, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool renderPages(QPagedPaintDevice& device, const Document& document, int firstPage, int lastPage)
{
    firstPage = std::max(firstPage, 1);
    lastPage = std::min(lastPage, document.pageCount());
    // Beginning the painter opens the first device page, so its paper must be set before that. A
    // first page without a size of its own keeps the layout the caller gave the device.
    if (firstPage <= lastPage && !document.pages[static_cast<std::size_t>(firstPage - 1)].size.isEmpty())
        device.setPageLayout(pageLayoutOf(document.pageSizeOf(firstPage)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dpi = device.logicalDpiX();
    ShapedTextCache cache;
    ShapedTextCache* shapedText = document.reuseShapedText ? &cache : nullptr;
    for (int number = firstPage; number <= lastPage; ++number) {
        // The first page is already open after begin; newPage before it would leave a blank sheet
        // in front.
        if (number > firstPage) {
            // A page on other paper than the one before changes the device's paper first.
            if (document.pageSizeOf(number) != document.pageSizeOf(number - 1))
                device.setPageLayout(pageLayoutOf(document.pageSizeOf(number)));
            if (!device.newPage())
                return false;
        }
        renderPage(painter, document.pages[static_cast<std::size_t>(number - 1)], dpi, shapedText);
    }
    // Ending the painter finishes the output, so its result belongs to the success reported.
    return painter.end();
}

} // namespace report
