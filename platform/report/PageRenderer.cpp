#include "platform/report/PageRenderer.h"

#include "platform/report/TextMetrics.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace report {

namespace {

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
    if (item.penStyle == Qt::NoPen)
        return QPen(Qt::NoPen);
    QPen pen(item.penColor, map.length(item.penWidth), item.penStyle);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void drawText(QPainter& painter, const PageItem& item, const MillimetreMapping& map)
{
    painter.setFont(TextMetrics::reportFont(item.font));
    painter.setPen(item.textColor);
    const int flags = static_cast<int>(item.alignment) | Qt::TextDontClip | Qt::TextSingleLine;
    if (item.lines.size() == 1) {
        painter.drawText(map.rect(item.rect), flags, item.lines.front());
        return;
    }
    // Lines were broken when the page was laid out: each is drawn where the
    // layout put it, so every device shows the same lines.
    QRectF lineRect(item.rect.left(), item.rect.top(), item.rect.width(), item.lineHeight);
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
        const QSizeF fitted = QSizeF(item.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    painter.drawImage(target, item.image);
}

} // namespace

void renderPage(QPainter& painter, const Page& page, qreal dotsPerInch)
{
    const MillimetreMapping map(dotsPerInch);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case ItemKind::Label:
        case ItemKind::DataText:
        case ItemKind::Memo: drawText(painter, item, map); break;
        case ItemKind::Shape: drawShape(painter, item, map); break;
        case ItemKind::Line:
            painter.setPen(penOf(item, map));
            painter.drawLine(QLineF(map.point(item.line.p1()), map.point(item.line.p2())));
            break;
        case ItemKind::Image: drawImage(painter, item, map); break;
        }
    }
    painter.restore();
}

bool renderPages(QPagedPaintDevice& device, const Document& document, int firstPage, int lastPage)
{
    firstPage = std::max(firstPage, 1);
    lastPage = std::min(lastPage, document.pageCount());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dpi = device.logicalDpiX();
    for (int number = firstPage; number <= lastPage; ++number) {
        if (number > firstPage && !device.newPage())
            return false;
        renderPage(painter, document.pages[static_cast<std::size_t>(number - 1)], dpi);
    }
    return painter.end();
}

} // namespace report
