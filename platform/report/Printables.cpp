/*
 * Turns the things a band prints into PageItems, the drawing records of the page model. Each
 * layOut starts from baseItem, directly or through textItem, adds what its own kind needs and
 * appends at most one item to the caller's vector. The methods are const and keep no state between
 * calls, so one printable can be laid out again for another page or pass. They do not consult
 * isEnabled.
 */
#include "platform/report/Printables.h"

#include "platform/report/TextMetrics.h"

#include <algorithm>

namespace report {

QFont defaultReportFont()
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(10);
    return font;
}

Printable::Printable(QString name, const QRectF& rect)
    : m_name(std::move(name))
    , m_rect(rect)
{
}

Printable::~Printable() = default;

PageItem Printable::baseItem(ItemKind kind) const
{
    PageItem item;
    item.kind = kind;
    item.name = m_name;
    item.rect = m_rect;
    return item;
}

Label::Label(QString name, const QRectF& rect, QString text, const QFont& font)
    : Printable(std::move(name), rect)
    , m_text(std::move(text))
    , m_font(font)
{
}

// Shared by Label, DataText and Memo, so that font, alignment, colour and line height are filled
// in one place; the lines are taken as given, neither measured nor wrapped.
PageItem Label::textItem(ItemKind kind, const TextMetrics& metrics, QStringList lines) const
{
    PageItem item = baseItem(kind);
    item.lines = std::move(lines);
    item.font = m_font;
    item.alignment = m_alignment;
    item.lineHeight = metrics.lineHeight(m_font);
    item.textColor = m_color;
    return item;
}

void Label::layOut(const TextMetrics& metrics, const PrintContext&, std::vector<PageItem>& items) const
{
    items.push_back(textItem(ItemKind::Label, metrics, {m_text}));
}

DataText::DataText(QString name, const QRectF& rect, Source source, const QFont& font)
    : Label(std::move(name), rect, {}, font)
    , m_source(std::move(source))
{
}

void DataText::layOut(const TextMetrics& metrics, const PrintContext& context,
                      std::vector<PageItem>& items) const
{
    // Calling an empty std::function would throw, so a missing source yields one empty line
    // instead.
    items.push_back(textItem(ItemKind::DataText, metrics, {m_source ? m_source(context) : QString()}));
}

QString pageOfPagesText(const PrintContext& context)
{
    // While the pages are being counted pageCount is 0, so page 3 reads "3 / 0 頁" then.
    return QStringLiteral("%1 / %2 頁").arg(context.pageNumber).arg(context.pageCount);
}

Memo::Memo(QString name, const QRectF& rect, QString text, const QFont& font)
    : Label(std::move(name), rect, std::move(text), font)
{
    // Replaces the vertical centring Label starts with, so that the text begins at the top edge.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Memo::layOut(const TextMetrics& metrics, const PrintContext&, std::vector<PageItem>& items) const
{
    QStringList lines = metrics.wrap(font(), text(), rect().width());
    // Built without lines first because both branches need its line height; the lines move in once
    // any cut is made.
    PageItem item = textItem(ItemKind::Memo, metrics, {});
    if (m_stretch) {
        // Grows but never shrinks: with 5 mm lines in a 10 mm rectangle, three lines give 15 mm
        // and one line keeps 10 mm.
        item.rect.setHeight(std::max(rect().height(), lines.size() * item.lineHeight));
    } else {
        // At least one line, so that a memo lower than its font still shows.
        const auto fitting = std::max<qsizetype>(1, static_cast<qsizetype>(rect().height() / item.lineHeight));
        // Whole lines only: a 12 mm rectangle with 5 mm lines keeps two and drops the rest.
        if (lines.size() > fitting)
            lines.erase(lines.begin() + fitting, lines.end());
    }
    item.lines = std::move(lines);
    items.push_back(std::move(item));
}

Shape::Shape(QString name, const QRectF& rect, ShapeType type)
    : Printable(std::move(name), rect)
    , m_type(type)
{
}

void Shape::layOut(const TextMetrics&, const PrintContext&, std::vector<PageItem>& items) const
{
    PageItem item = baseItem(ItemKind::Shape);
    item.shape = m_type;
    item.penWidth = m_pen.width;
    item.penColor = m_pen.color;
    item.penStyle = m_pen.style;
    item.fill = m_fill;
    item.cornerRadius = m_cornerRadius;
    items.push_back(std::move(item));
}

Line::Line(QString name, const QRectF& rect, Direction direction)
    : Printable(std::move(name), rect)
    , m_direction(direction)
{
}

void Line::layOut(const TextMetrics&, const PrintContext&, std::vector<PageItem>& items) const
{
    PageItem item = baseItem(ItemKind::Line);
    const QRectF& r = rect();
    switch (m_direction) {
    case Direction::Horizontal: item.line = QLineF(r.topLeft(), r.topRight()); break;
    case Direction::Vertical: item.line = QLineF(r.topLeft(), r.bottomLeft()); break;
    case Direction::DiagonalDown: item.line = QLineF(r.topLeft(), r.bottomRight()); break;
    case Direction::DiagonalUp: item.line = QLineF(r.bottomLeft(), r.topRight()); break;
    }
    item.penWidth = m_pen.width;
    item.penColor = m_pen.color;
    item.penStyle = m_pen.style;
    items.push_back(std::move(item));
}

Image::Image(QString name, const QRectF& rect, QImage image)
    : Printable(std::move(name), rect)
    , m_image(std::move(image))
{
}

void Image::layOut(const TextMetrics&, const PrintContext&, std::vector<PageItem>& items) const
{
    // Returns before baseItem, so that a null picture leaves no empty item behind.
    if (m_image.isNull())
        return;
    PageItem item = baseItem(ItemKind::Image);
    item.image = m_image;
    item.keepAspect = m_keepAspect;
    items.push_back(std::move(item));
}

} // namespace report
