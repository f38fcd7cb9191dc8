/*
 * Holds the geometry and look of drawing controls and paints shapes and labels onto a canvas the
 * caller supplies. The setters store their values unchecked and trigger no repaint, so a change
 * shows at the next paint. Painting takes the position from its arguments and the size from the
 * control, and the painter's state is saved first and restored at the end.
 */
#include "framework/business/recipients/MaterialControls.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

void MaterialControl::setGeometry(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

void MaterialShape::setShape(int shape, int penWidth, const QColor& pen, const QColor& brush)
{
    m_shape = shape;
    m_penWidth = penWidth;
    m_penColor = pen;
    m_brushColor = brush;
}

void MaterialShape::paint(QPainter& painter, int left, int top) const
{
    painter.save();
    const int p = m_penWidth;
    QPen pen(m_penColor);
    pen.setWidth(p);
    pen.setJoinStyle(Qt::MiterJoin);
    // In Qt a pen of width 0 still draws a one-pixel line, so no outline at all needs NoPen.
    painter.setPen(p == 0 ? QPen(Qt::NoPen) : pen);
    painter.setBrush(m_brushColor);
    // The pen is centred on the outline, so the outline moves inwards to keep the stroke within
    // the control: width 65 and pen 3 give x = left + 1 and w = 63.
    int x = left + p / 2;
    int y = top + p / 2;
    int w = width() - p + (p != 0 ? 1 : 0);
    int h = height() - p + (p != 0 ? 1 : 0);
    const int s = std::min(w, h);
    // The odd kinds use the largest centred square: 100 by 60 without a pen becomes 60 by 60,
    // moved 20 to the right.
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = s;
        h = s;
    }
    // The figure spans (x, y) to (x + w, y + h) exclusive of the right and bottom edge.
    const QRect figure(x, y, w - (p != 0 ? 1 : 0), h - (p != 0 ? 1 : 0));
    if (m_shape == 2 || m_shape == 3)
        painter.drawRoundedRect(p == 0 ? QRect(x, y, w, h) : figure, s / 8.0, s / 8.0);
    else if (m_shape == 4 || m_shape == 5)
        painter.drawEllipse(p == 0 ? QRect(x, y, w, h) : figure);
    else
        painter.drawRect(p == 0 ? QRect(x, y, w, h) : figure);
    painter.restore();
}

void MaterialLabel::setLook(const QColor& color, bool transparent, int alignment, int layout)
{
    m_color = color;
    m_transparent = transparent;
    m_alignment = alignment;
    m_layout = layout;
}

void MaterialLabel::paint(QPainter& painter, int left, int top) const
{
    painter.save();
    const QRect area(left, top, width(), height());
    if (!m_transparent)
        painter.fillRect(area, m_color);
    QFont font(m_fontName);
    font.setPointSize(m_fontSize);
    painter.setFont(font);
    painter.setPen(m_fontColor);
    // Alignment values other than 1 and 2 count as left, and layout values other than 1 and 2 as
    // top.
    int flags = m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= m_layout == 1 ? Qt::AlignVCenter : m_layout == 2 ? Qt::AlignBottom : Qt::AlignTop;
    flags |= Qt::TextExpandTabs;
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(area, flags, m_caption.isEmpty() ? QStringLiteral(" ") : m_caption);
    painter.restore();
}

void MaterialImage::setImageLook(bool stretch, bool transparent)
{
    m_stretch = stretch;
    m_transparent = transparent;
}
