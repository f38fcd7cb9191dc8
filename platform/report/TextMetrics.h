#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

namespace report {

// Text measured in millimetres, the same on every device: fonts are measured
// unhinted on a fine grid, so a text that fits when laid out also fits on the
// PDF, the printer, the preview and a PNG.
class TextMetrics {
public:
    TextMetrics();

    // The font as every report draws it: unhinted, so that its sizes scale
    // exactly with the device's resolution.
    static QFont reportFont(QFont font);

    // Distance between two lines of the font, in mm.
    qreal lineHeight(const QFont& font) const;
    // Width of a single line of text, in mm.
    qreal width(const QFont& font, const QString& text) const;
    // The text broken into the lines that fit into the given width (mm):
    // explicit line breaks are kept, long lines wrap between words (and between
    // any two Japanese characters), a word wider than the whole width is cut.
    QStringList wrap(const QFont& font, const QString& text, qreal widthMm) const;

private:
    QImage m_device; // only its resolution is used
};

} // namespace report
