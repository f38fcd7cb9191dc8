#include "modules/claims/statementforms/StatementCanvas.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "platform/report/TextMetrics.h"

#include <cmath>

namespace statementforms {

namespace {

QFont face(const char* family, qreal points)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    return report::TextMetrics::reportFont(font);
}

// Text drawn from its top left corner, the way the forms' text-out calls place it; its
// width is given when it is known without measuring.
report::PageItem textItem(const QString& name, qreal x, qreal y, const QFont& font, const QString& text,
                          const report::TextMetrics& metrics, qreal knownWidth = -1, qreal knownHeight = -1)
{
    report::PageItem item;
    item.kind = report::ItemKind::DataText;
    item.name = name;
    const qreal height = knownHeight >= 0 ? knownHeight : metrics.lineHeight(font);
    const qreal width = knownWidth >= 0 ? knownWidth : metrics.width(font, text);
    item.rect = QRectF(xToMm(x), yToMm(y), width + 0.5, height);
    item.lines = QStringList{text};
    item.font = font;
    item.lineHeight = height;
    item.alignment = Qt::AlignLeft | Qt::AlignTop;
    return item;
}

} // namespace

QFont digitFont(qreal points)
{
    return face("IPAGothic", points);
}

QFont textFont(qreal points)
{
    return face("IPAPGothic", points);
}

StatementCanvas::StatementCanvas(report::Page& page, const report::TextMetrics& metrics)
    : m_page(page)
    , m_metrics(metrics)
{
}

void StatementCanvas::digitBox(const QString& name, qreal x, qreal y, qreal pitch, const QString& text)
{
    static const QFont font = digitFont(10);
    // The fixed-pitch face: a single-byte character is half an em wide.
    static const qreal halfEm = 10.0 * 25.4 / 72 / 2;
    static const qreal height = m_metrics.lineHeight(font);
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QString character = text.mid(length - 1 - i, 1);
        if (character == u" ")
            continue;
        m_page.items.push_back(
            textItem(name, x - pitch * static_cast<qreal>(i), y, font, character, m_metrics, halfEm, height));
    }
}

qreal StatementCanvas::fitWidth(qreal width6) const
{
    static const QFont font = textFont(10);
    return mmToX(m_metrics.width(font, QStringLiteral("a"))) / 6 * width6;
}

qreal StatementCanvas::fit(const QString& name, qreal x, qreal y, qreal width6, const QString& text,
                           const Step* steps, int stepCount)
{
    if (text.isEmpty())
        return steps[0].points;
    const Step* chosen = &steps[stepCount - 1];
    if (width6 > 0) {
        const QFont first = textFont(steps[0].points);
        const qreal limit = std::floor(m_metrics.width(first, QStringLiteral("a")) / 6 * width6 * 1000) / 1000;
        for (int i = 0; i < stepCount; ++i) {
            if (m_metrics.width(textFont(steps[i].points), text) <= limit) {
                chosen = &steps[i];
                break;
            }
        }
    }
    m_page.items.push_back(textItem(name, x, y + chosen->drop, textFont(chosen->points), text, m_metrics));
    return chosen->points;
}

qreal StatementCanvas::fitText(const QString& name, qreal x, qreal y, qreal width6, const QString& text)
{
    static constexpr Step steps[] = {{10, 0}, {8, 1}, {7, 2}, {6, 3}};
    return fit(name, x, y, width6, text, steps, 4);
}

qreal StatementCanvas::fitText9(const QString& name, qreal x, qreal y, qreal width6, const QString& text)
{
    static constexpr Step steps[] = {{9, 0}, {8, 1}, {6, 2}};
    return fit(name, x, y, width6, text, steps, 3);
}

void StatementCanvas::rightText(const QString& name, qreal left, qreal top, qreal width, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFont font = textFont(8);
    const qreal textWidth = mmToX(m_metrics.width(font, text));
    m_page.items.push_back(textItem(name, left + width - textWidth, top, font, text, m_metrics));
}

void StatementCanvas::text(const QString& name, qreal x, qreal y, qreal points, const QString& text)
{
    if (!text.isEmpty())
        m_page.items.push_back(textItem(name, x, y, textFont(points), text, m_metrics));
}

void StatementCanvas::circle(const QString& name, const QRectF& rect)
{
    report::PageItem item;
    item.kind = report::ItemKind::Shape;
    item.name = name;
    item.shape = report::ShapeType::Ellipse;
    item.rect = toMm(rect);
    item.penWidth = 0.25;
    m_page.items.push_back(std::move(item));
}

void StatementCanvas::box(const QString& name, const QRectF& rect)
{
    report::PageItem item;
    item.kind = report::ItemKind::Shape;
    item.name = name;
    item.shape = report::ShapeType::Rectangle;
    item.rect = toMm(rect);
    item.penWidth = 0.25;
    m_page.items.push_back(std::move(item));
}

} // namespace statementforms
