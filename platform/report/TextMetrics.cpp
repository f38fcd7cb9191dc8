#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace report {

namespace {

// The measuring grid: fine enough that rounding in the font engine is far below
// what anybody can see on paper.
constexpr qreal kMeasureDpi = 1200.0;
constexpr qreal kMmPerInch = 25.4;

// 600 dots are 600 * 25.4 / 1200 = 12.7 mm.
qreal toMm(qreal dots) { return dots * kMmPerInch / kMeasureDpi; }
qreal toDots(qreal mm) { return mm * kMeasureDpi / kMmPerInch; }

} // namespace

TextMetrics::TextMetrics()
    : m_device(1, 1, QImage::Format_ARGB32)
{
    // QImage takes its resolution per metre: 1200 / 0.0254 rounds to 47244.
    const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

QFont TextMetrics::reportFont(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

qreal TextMetrics::lineHeight(const QFont& font) const
{
    return toMm(QFontMetricsF(reportFont(font), &m_device).lineSpacing());
}

qreal TextMetrics::width(const QFont& font, const QString& text) const
{
    return toMm(QFontMetricsF(reportFont(font), &m_device).horizontalAdvance(text));
}

QStringList TextMetrics::wrap(const QFont& font, const QString& text, qreal widthMm) const
{
    QString plain = text;
    // The pair must go first; replacing single "\r" before it would turn one line break into two.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    const qreal lineWidth = toDots(widthMm);
    QStringList lines;
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
        // An empty paragraph still takes up a line, so an empty text gives one empty line, not
        // none.
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, reportFont(font), &m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before textLength() is read, because it decides how much text
            // the line takes.
            line.setLineWidth(lineWidth);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // The blanks where a line wrapped belong to no line.
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            lines.append(part);
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace report
