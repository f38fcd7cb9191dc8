/*
 * Draws a figure and its drop shadow as one translucent layer. The paint event puts both into an
 * off-screen image, shadow first, and then lays that image over the widget at the alpha value.
 * Figure and shadow share one box computed from the pen width, each giving up the shadow depth on
 * opposite sides. Selection works by recolouring the pen.
 */
#include "framework/forms/controls/ZXShapeA.h"

#include <QImage>
#include <QPainter>

TZXShapeA::TZXShapeA(QWidget* parent) : TZXShape(parent)
{
    SetShape(stRoundRect);
    // The selected colour starts equal to the brush's, so selecting shows no change until
    // SetSelectedColor gives another.
    m_selectedColor = Brush().color();
    QPen pen = Pen();
    pen.setColor(Brush().color());
    SetPen(pen);
}

void TZXShapeA::SetAlpha(int value)
{
    value = std::clamp(value, 0, 255);
    if (value == m_alpha)
        return;
    m_alpha = value;
    update();
}

void TZXShapeA::SetSelectedColor(const QColor& color)
{
    m_selectedColor = color;
    update();
}

void TZXShapeA::SetShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void TZXShapeA::SetShadowDepth(int value)
{
    m_shadowDepth = value;
    update();
}

void TZXShapeA::SetRoundValue(int value)
{
    // paintShape divides by this value, so zero must not get in.
    if (value <= 0)
        return;
    m_roundValue = value;
    update();
}

void TZXShapeA::SetSelected(bool value)
{
    m_selected = value;
    QPen pen = Pen();
    pen.setColor(value ? m_selectedColor : Brush().color());
    SetPen(pen);
}

TZXShapeA::Geometry TZXShapeA::FigureGeometry() const
{
    const int p = Pen().style() == Qt::NoPen ? 0 : Pen().width();
    Geometry g{p / 2, p / 2, width() - p + 1, height() - p + 1, 0};
    // Without a pen the extra pixel is taken back, so the box is exactly the widget's size.
    if (p == 0) {
        --g.w;
        --g.h;
    }
    g.s = std::min(g.w, g.h);
    if (Shape() == stSquare || Shape() == stRoundSquare || Shape() == stCircle) {
        g.x += (g.w - g.s) / 2;
        g.y += (g.h - g.s) / 2;
        g.w = g.h = g.s;
    }
    return g;
}

void TZXShapeA::drawFigure(QPainter& painter, const QRect& box, int corner) const
{
    switch (Shape()) {
    case stRectangle:
    case stSquare:
        painter.drawRect(box);
        break;
    case stRoundRect:
    case stRoundSquare:
        painter.drawRoundedRect(box, corner / 2.0, corner / 2.0);
        break;
    case stEllipse:
    case stCircle:
        painter.drawEllipse(box);
        break;
    }
}

void TZXShapeA::paintShape(QPainter& painter)
{
    const Geometry g = FigureGeometry();
    const int d = m_shadowDepth;
    // A 100 by 60 widget with a one-pixel pen has s = 60; the divisor 4 gives corner 15, a radius
    // of 7.5. With depth 3 the shadow's box runs from (3,3) to (99,59), the figure's from (0,0) to
    // (96,56).
    const int corner = g.s / m_roundValue;
    painter.save();
    QPen shadowPen = Pen();
    shadowPen.setColor(m_shadowColor);
    painter.setPen(shadowPen);
    painter.setBrush(m_shadowColor);
    drawFigure(painter, QRect(QPoint(g.x + d, g.y + d), QPoint(g.x + g.w - 1, g.y + g.h - 1)), corner);
    painter.restore();
    drawFigure(painter, QRect(QPoint(g.x, g.y), QPoint(g.x + g.w - d - 1, g.y + g.h - d - 1)), corner);
}

void TZXShapeA::paintEvent(QPaintEvent*)
{
    // The shadow and the figure are drawn opaquely first, then laid over what
    // lies behind at the shape's one opacity.
    QImage layer(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(devicePixelRatio());
    layer.fill(Qt::transparent);
    {
        QPainter figure(&layer);
        figure.setPen(Pen());
        figure.setBrush(Brush());
        paintShape(figure);
    }
    QPainter painter(this);
    painter.setOpacity(m_alpha / 255.0);
    painter.drawImage(0, 0, layer);
}
