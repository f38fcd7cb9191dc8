/*
 * Turns values placed in design units into report items, appended to the page in the order of the
 * calls. Text widths and line heights are measured in millimetres, so positions are converted on
 * their way into an item and measured widths are converted back where they shift a position. Apart
 * from the digit boxes, text goes through a TextMeasure, which keeps a font, line height and table
 * of widths per point size. A canvas either owns its TextMeasure or borrows one, so that several
 * pages can share the measured widths.
 */
#include "modules/claims/statementforms/StatementCanvas.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "platform/report/TextMetrics.h"

#include <QHash>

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
    // A negative known size means it still has to be measured here.
    const qreal height = knownHeight >= 0 ? knownHeight : metrics.lineHeight(font);
    const qreal width = knownWidth >= 0 ? knownWidth : metrics.width(font, text);
    // The half millimetre is slack to the right of the text; being left aligned, the text does not
    // move with it.
    item.rect = QRectF(xToMm(x), yToMm(y), width + 0.5, height);
    item.lines = QStringList{text};
    item.font = font;
    item.lineHeight = height;
    item.alignment = Qt::AlignLeft | Qt::AlignTop;
    return item;
}

// A mark's outline over a rectangle of design units.
report::PageItem markItem(const QString& name, const QRectF& rect, report::ShapeType shape, qreal penWidth)
{
    report::PageItem item;
    item.kind = report::ItemKind::Shape;
    item.name = name;
    item.shape = shape;
    item.rect = toMm(rect);
    item.penWidth = penWidth;
    return item;
}

} // namespace

// digitBox relies on the fixed pitch of this face for its half-em character width.
QFont digitFont(qreal points)
{
    return face("IPAGothic", points);
}

QFont textFont(qreal points)
{
    return face("IPAPGothic", points);
}

struct TextMeasure::Size {
    qreal points = 0;
    QFont font;
    qreal lineHeight = 0;
    QHash<QString, qreal> widths;
};

TextMeasure::TextMeasure(const report::TextMetrics& metrics)
    : m_metrics(metrics)
{
}

TextMeasure::~TextMeasure() = default;

// Entries are separate heap objects, so a reference handed out by font() stays valid when a later
// size is added. Sizes are matched exactly.
TextMeasure::Size& TextMeasure::size(qreal points)
{
    for (const auto& known : m_sizes)
        if (known->points == points)
            return *known;
    auto added = std::make_unique<Size>();
    added->points = points;
    added->font = textFont(points);
    added->lineHeight = m_metrics.lineHeight(added->font);
    m_sizes.push_back(std::move(added));
    return *m_sizes.back();
}

const QFont& TextMeasure::font(qreal points)
{
    return size(points).font;
}

qreal TextMeasure::lineHeight(qreal points)
{
    return size(points).lineHeight;
}

qreal TextMeasure::width(qreal points, const QString& text)
{
    constexpr qsizetype kept = 20000;
    Size& at = size(points);
    if (const auto found = at.widths.constFind(text); found != at.widths.constEnd())
        return *found;
    // A full table is dropped whole before the new width goes in; this bounds memory and costs
    // only measuring again.
    if (at.widths.size() >= kept)
        at.widths.clear();
    const qreal measured = m_metrics.width(at.font, text);
    at.widths.insert(text, measured);
    return measured;
}

// m_measure refers to the object m_ownMeasure holds, so m_ownMeasure has to be declared before it
// in the class.
StatementCanvas::StatementCanvas(report::Page& page, const report::TextMetrics& metrics)
    : m_page(page)
    , m_ownMeasure(std::make_unique<TextMeasure>(metrics))
    , m_measure(*m_ownMeasure)
    , m_metrics(metrics)
{
}

// The borrowed measure has to outlive the canvas.
StatementCanvas::StatementCanvas(report::Page& page, TextMeasure& measure)
    : m_page(page)
    , m_measure(measure)
    , m_metrics(measure.metrics())
{
}

StatementCanvas::~StatementCanvas() = default;

// Fills the boxes from the right: with x 300 and pitch 25, "123" puts 3 at 300, 2 at 275 and 1 at
// 250. A space prints nothing but still takes up its box.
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

// The width is counted in sixths of a 10-point "a": 270 gives the width of 45 letters, in design
// units.
qreal StatementCanvas::fitWidth(qreal width6) const
{
    static const QFont font = textFont(10);
    return mmToX(m_metrics.width(font, QStringLiteral("a"))) / 6 * width6;
}

// Prints the text at the first step whose width fits and returns the size used, so callers can
// tell which was chosen. With width6 60 the limit is ten letters "a" at the first size: eleven of
// them miss it at 10 points but fit at 8, where they take about 8.8, and print 1 unit lower. Empty
// text prints nothing and returns the first size.
qreal StatementCanvas::fit(const QString& name, qreal x, qreal y, qreal width6, const QString& text,
                           const Step* steps, int stepCount)
{
    if (text.isEmpty())
        return steps[0].points;
    // The last step stands when nothing fits or width6 is not above 0; the text is then printed
    // whole, even past the limit.
    const Step* chosen = &steps[stepCount - 1];
    if (width6 > 0) {
        const qreal limit = std::floor(m_measure.width(steps[0].points, QStringLiteral("a")) / 6 * width6 * 1000) / 1000;
        for (int i = 0; i < stepCount; ++i) {
            if (m_measure.width(steps[i].points, text) <= limit) {
                chosen = &steps[i];
                break;
            }
        }
    }
    m_page.items.push_back(textItem(name, x, y + chosen->drop, m_measure.font(chosen->points), text, m_metrics,
                                    m_measure.width(chosen->points, text), m_measure.lineHeight(chosen->points)));
    return chosen->points;
}

qreal StatementCanvas::fitText(const QString& name, qreal x, qreal y, qreal width6, const QString& text)
{
    // Steps run from large to small, as the first sets the limit and the last is the fallback; the
    // second number moves smaller text down.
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
    rightText(name, left, top, width, text, 8);
}

void StatementCanvas::rightText(const QString& name, qreal left, qreal top, qreal width, const QString& text,
                                qreal points)
{
    if (text.isEmpty())
        return;
    const qreal textWidth = m_measure.width(points, text);
    // The left edge is worked back from the measured width, so text wider than the field runs out
    // past its left side.
    m_page.items.push_back(textItem(name, left + width - mmToX(textWidth), top, m_measure.font(points), text, m_metrics,
                                    textWidth, m_measure.lineHeight(points)));
}

void StatementCanvas::text(const QString& name, qreal x, qreal y, qreal points, const QString& text)
{
    if (!text.isEmpty())
        m_page.items.push_back(textItem(name, x, y, m_measure.font(points), text, m_metrics, m_measure.width(points, text),
                                        m_measure.lineHeight(points)));
}

void StatementCanvas::circle(const QString& name, const QRectF& rect)
{
    m_page.items.push_back(markItem(name, rect, report::ShapeType::Ellipse, 0.25));
}

void StatementCanvas::box(const QString& name, const QRectF& rect)
{
    m_page.items.push_back(markItem(name, rect, report::ShapeType::Rectangle, 0.5));
}

} // namespace statementforms
