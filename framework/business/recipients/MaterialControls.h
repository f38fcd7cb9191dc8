#pragma once

// The drawing controls of drawing materials: a shape, a text label or an image,
// kept as plain objects whose published properties (position, size, colours,
// caption ...) are stored as form-definition text and painted onto any canvas.
// They are never shown.

#include <QColor>
#include <QObject>
#include <QString>

class QPainter;

class MaterialControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER m_left)
    Q_PROPERTY(int Top MEMBER m_top)
    Q_PROPERTY(int Width MEMBER m_width)
    Q_PROPERTY(int Height MEMBER m_height)
public:
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setGeometry(int left, int top, int width, int height);

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 65;
    int m_height = 65;
};

class MaterialShape : public MaterialControl {
    Q_OBJECT
    // 0 rectangle, 1 square, 2 rounded rectangle, 3 rounded square, 4 ellipse, 5 circle.
    Q_PROPERTY(int Shape MEMBER m_shape)
    Q_PROPERTY(int PenWidth MEMBER m_penWidth)
    Q_PROPERTY(QColor PenColor MEMBER m_penColor)
    Q_PROPERTY(QColor BrushColor MEMBER m_brushColor)
public:
    void setShape(int shape, int penWidth, const QColor& pen, const QColor& brush);
    // Paints the figure with its top-left corner at (left, top).
    void paint(QPainter& painter, int left, int top) const;

private:
    int m_shape = 0;
    int m_penWidth = 1;
    QColor m_penColor = Qt::black;
    QColor m_brushColor = Qt::white;
};

class MaterialLabel : public MaterialControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)
    Q_PROPERTY(QColor Color MEMBER m_color)
    Q_PROPERTY(QColor FontColor MEMBER m_fontColor)
    Q_PROPERTY(QString FontName MEMBER m_fontName)
    Q_PROPERTY(int FontSize MEMBER m_fontSize)
    Q_PROPERTY(bool Transparent MEMBER m_transparent)
    // 0 left, 1 right, 2 centre.
    Q_PROPERTY(int Alignment MEMBER m_alignment)
    // 0 top, 1 centre, 2 bottom.
    Q_PROPERTY(int Layout MEMBER m_layout)
    Q_PROPERTY(bool WordWrap MEMBER m_wordWrap)
public:
    void setCaption(const QString& caption) { m_caption = caption; }
    void setLook(const QColor& color, bool transparent, int alignment, int layout);
    void paint(QPainter& painter, int left, int top) const;

private:
    QString m_caption;
    QColor m_color = Qt::white;
    QColor m_fontColor = Qt::black;
    QString m_fontName = QStringLiteral("IPAGothic");
    int m_fontSize = 9;
    bool m_transparent = false;
    int m_alignment = 0;
    int m_layout = 0;
    bool m_wordWrap = false;
};

class MaterialImage : public MaterialControl {
    Q_OBJECT
    Q_PROPERTY(bool Stretch MEMBER m_stretch)
    Q_PROPERTY(bool Transparent MEMBER m_transparent)
public:
    bool stretch() const { return m_stretch; }
    bool transparent() const { return m_transparent; }
    void setImageLook(bool stretch, bool transparent);

private:
    bool m_stretch = false;
    bool m_transparent = false;
};
