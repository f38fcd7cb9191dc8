#pragma once

#include "platform/report/PageModel.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace report {

class TextMetrics;

// Where a report stands while a band prints: what data texts and events read.
struct PrintContext {
    int pageNumber = 0;
    // The report's page count, known from the counting pass; 0 while the
    // pages are being counted (or when the report does not count them).
    int pageCount = 0;
    // The record the detail and group bands print (0-based); -1 outside them.
    int recordIndex = -1;
    int recordCount = 0;
};

// The font reports use unless told otherwise.
QFont defaultReportFont();

// Something a band prints. Its rectangle is in millimetres from the band's top
// left corner. A disabled printable does not print.
class Printable {
public:
    Printable(QString name, const QRectF& rect);
    virtual ~Printable();

    Printable(const Printable&) = delete;
    Printable& operator=(const Printable&) = delete;

    const QString& name() const { return m_name; }
    const QRectF& rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Printables that a report moves, shows or hides together share a group
    // number of 1 or more; 0 (the default) is outside every group.
    int group() const { return m_group; }
    void setGroup(int group) { m_group = group; }

    // Appends what the printable draws for one print of its band, relative to
    // the band. An item may reach below the printable's rectangle (a growing
    // memo); the band grows with it.
    virtual void layOut(const TextMetrics& metrics, const PrintContext& context,
                        std::vector<PageItem>& items) const = 0;

protected:
    PageItem baseItem(ItemKind kind) const;

private:
    QString m_name;
    QRectF m_rect;
    bool m_enabled = true;
    int m_group = 0;
};

// A fixed text on one line, aligned in its rectangle; it is not cut off where
// it is longer than the rectangle.
class Label : public Printable {
public:
    Label(QString name, const QRectF& rect, QString text = {}, const QFont& font = defaultReportFont());

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    void layOut(const TextMetrics& metrics, const PrintContext& context,
                std::vector<PageItem>& items) const override;

protected:
    PageItem textItem(ItemKind kind, const TextMetrics& metrics, QStringList lines) const;

private:
    QString m_text;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor m_color = Qt::black;
};

// A label whose text is taken when it prints: from the current record, or the
// page number and count.
class DataText : public Label {
public:
    using Source = std::function<QString(const PrintContext&)>;

    DataText(QString name, const QRectF& rect, Source source, const QFont& font = defaultReportFont());

    void setSource(Source source) { m_source = std::move(source); }

    void layOut(const TextMetrics& metrics, const PrintContext& context,
                std::vector<PageItem>& items) const override;

private:
    Source m_source;
};

// The text "n / m 頁" of the current page: what the page labels of the forms print.
QString pageOfPagesText(const PrintContext& context);

// Text over several lines, wrapped to its width. A stretching memo grows
// downwards with its text (and its band with it); a fixed one prints the lines
// that fit into its rectangle.
class Memo : public Label {
public:
    Memo(QString name, const QRectF& rect, QString text = {}, const QFont& font = defaultReportFont());

    bool stretches() const { return m_stretch; }
    void setStretch(bool stretch) { m_stretch = stretch; }

    void layOut(const TextMetrics& metrics, const PrintContext& context,
                std::vector<PageItem>& items) const override;

private:
    bool m_stretch = true;
};

// The pen of shapes and lines; widths in mm (0: the device's thinnest line).
struct Pen {
    qreal width = 0.2;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

// A rectangle, rounded rectangle or ellipse filling the printable's rectangle.
class Shape : public Printable {
public:
    Shape(QString name, const QRectF& rect, ShapeType type = ShapeType::Rectangle);

    void setPen(const Pen& pen) { m_pen = pen; }
    const Pen& pen() const { return m_pen; }
    // An invalid colour leaves the inside clear.
    void setFill(const QColor& fill) { m_fill = fill; }
    const QColor& fill() const { return m_fill; }
    void setCornerRadius(qreal radiusMm) { m_cornerRadius = radiusMm; }

    void layOut(const TextMetrics& metrics, const PrintContext& context,
                std::vector<PageItem>& items) const override;

private:
    ShapeType m_type;
    Pen m_pen;
    QColor m_fill;
    qreal m_cornerRadius = 2;
};

// A straight line across the printable's rectangle: horizontal along its top,
// vertical along its left edge, or one of its diagonals.
class Line : public Printable {
public:
    enum class Direction { Horizontal, Vertical, DiagonalDown, DiagonalUp };

    Line(QString name, const QRectF& rect, Direction direction);

    void setPen(const Pen& pen) { m_pen = pen; }
    const Pen& pen() const { return m_pen; }
    Direction direction() const { return m_direction; }

    // Ruled lines that follow the height of their band when a report fits them
    // to it: a vertical line over the band's whole height, a horizontal one
    // along its foot. Reports set the rectangle; the line only carries the wish.
    bool followsBandHeight() const { return m_followsBandHeight; }
    void setFollowsBandHeight(bool follows) { m_followsBandHeight = follows; }
    bool followsBandTop() const { return m_followsBandTop; }
    void setFollowsBandTop(bool follows) { m_followsBandTop = follows; }

    void layOut(const TextMetrics& metrics, const PrintContext& context,
                std::vector<PageItem>& items) const override;

private:
    Direction m_direction;
    bool m_followsBandHeight = false;
    bool m_followsBandTop = false;
    Pen m_pen;
};

// A picture drawn into the printable's rectangle, by default in its own
// proportions and centred; a null picture prints nothing.
class Image : public Printable {
public:
    Image(QString name, const QRectF& rect, QImage image = {});

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image) { m_image = image; }
    void setKeepAspect(bool keep) { m_keepAspect = keep; }

    void layOut(const TextMetrics& metrics, const PrintContext& context,
                std::vector<PageItem>& items) const override;

private:
    QImage m_image;
    bool m_keepAspect = true;
};

} // namespace report
