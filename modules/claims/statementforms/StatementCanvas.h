#pragma once

// The drawing routines of the statement forms: values put onto a page at design positions,
// numbers one character per printed box from the right, texts shrunk to fit their box.
// Every drawn text becomes one item of the page model named after its field.

#include "platform/report/PageModel.h"

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

namespace report {
class TextMetrics;
}

namespace statementforms {

// The faces the forms print in: digits in the fixed-pitch face, texts in the proportional one.
QFont digitFont(qreal points);
QFont textFont(qreal points);

// The text faces of the forms at their sizes and the widths of the texts drawn in them,
// each made or measured once: a run of statements draws the same few sizes and mostly the
// same texts again. Widths are kept up to a bound, then measured afresh.
class TextMeasure {
public:
    explicit TextMeasure(const report::TextMetrics& metrics);
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    const report::TextMetrics& metrics() const { return m_metrics; }
    // The proportional face at a size, as textFont gives it.
    const QFont& font(qreal points);
    qreal lineHeight(qreal points);  // mm
    qreal width(qreal points, const QString& text);  // mm

private:
    struct Size;
    Size& size(qreal points);

    const report::TextMetrics& m_metrics;
    std::vector<std::unique_ptr<Size>> m_sizes;
};

class StatementCanvas {
public:
    StatementCanvas(report::Page& page, const report::TextMetrics& metrics);
    // Drawing with faces and widths kept across pages.
    StatementCanvas(report::Page& page, TextMeasure& measure);
    ~StatementCanvas();

    // One character per box from the right: character Length - 1 - i at x - pitch * i, at
    // size 10; x is the left edge of the text in the rightmost box.
    void digitBox(const QString& name, qreal x, qreal y, qreal pitch, const QString& text);

    // Text fitted to a box `width6` sixths of a size-10 "a" wide: the first of the sizes 10,
    // 8, 7, 6 at which it is not wider (size 6 when none), each step one unit lower; width6
    // of 0 or less draws at size 6. Gives the size drawn (10 for an empty text).
    qreal fitText(const QString& name, qreal x, qreal y, qreal width6, const QString& text);
    // The same with the sizes 9, 8 (one lower) and 6 (two lower), measured at size 9.
    qreal fitText9(const QString& name, qreal x, qreal y, qreal width6, const QString& text);

    // Size 8, right-aligned in the box left..left + width.
    void rightText(const QString& name, qreal left, qreal top, qreal width, const QString& text);
    // The same at another size.
    void rightText(const QString& name, qreal left, qreal top, qreal width, const QString& text, qreal points);

    // The width in design units of the box of a fitted text of `width6`.
    qreal fitWidth(qreal width6) const;

    // Plain text at a size, for marks and captions of the values.
    void text(const QString& name, qreal x, qreal y, qreal points, const QString& text);
    // A circle mark over the rectangle (design units).
    void circle(const QString& name, const QRectF& rect);
    // A thick frame round the rectangle (design units).
    void box(const QString& name, const QRectF& rect);

private:
    struct Step {
        qreal points;
        qreal drop;
    };
    qreal fit(const QString& name, qreal x, qreal y, qreal width6, const QString& text, const Step* steps,
              int stepCount);

    report::Page& m_page;
    std::unique_ptr<TextMeasure> m_ownMeasure;
    TextMeasure& m_measure;
    const report::TextMetrics& m_metrics;
};

} // namespace statementforms
