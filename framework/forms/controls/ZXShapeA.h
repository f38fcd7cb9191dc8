#pragma once

#include "framework/forms/controls/ZXStdCtrls.h"

// A shape drawn with a drop shadow and laid semi-transparently over whatever
// lies behind it: the translucent rounded panels of the module main forms.
// Its own painting replaces the figures of TZXShape (EtcType has no effect).
class TZXShapeA : public TZXShape {
    Q_OBJECT
public:
    explicit TZXShapeA(QWidget* parent = nullptr);

    // Opacity of the whole shape, 255 opaque to 0 invisible.
    int Alpha() const { return m_alpha; }
    void SetAlpha(int value);
    QColor SelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(const QColor& color);
    QColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(const QColor& color);
    // How far the shadow lies to the right and below, in pixels.
    int ShadowDepth() const { return m_shadowDepth; }
    void SetShadowDepth(int value);
    // Divisor of the corner size of rounded figures; values below 1 are ignored.
    int RoundValue() const { return m_roundValue; }
    void SetRoundValue(int value);
    // While selected the outline shows in SelectedColor, else in the brush's colour.
    bool Selected() const { return m_selected; }
    void SetSelected(bool value);

    // The box of the figure as the shape computes it: the pen's half width in,
    // and centred to a square for the square figures.
    struct Geometry {
        int x, y, w, h, s;
    };
    Geometry FigureGeometry() const;

protected:
    void paintShape(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawFigure(QPainter& painter, const QRect& box, int corner) const;

    int m_alpha = 255;
    QColor m_selectedColor;
    QColor m_shadowColor{0x80, 0x80, 0x80};
    int m_shadowDepth = 3;
    int m_roundValue = 4;
    bool m_selected = false;
};
