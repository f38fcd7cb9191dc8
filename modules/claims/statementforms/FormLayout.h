#pragma once

// The static part of a statement form, as data: its rules, boxes, printed captions, the
// runs of digit boxes its numbers print into, the cells a certificate shades, the cells
// struck out and the places of its circle marks. One routine (drawSheet) draws any form's
// layout; a form is nothing but its description. Positions are design units.

#include "platform/report/PageModel.h"

#include <QLineF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace report {
class TextMetrics;
}

namespace statementforms {

struct Rule {
    QLineF line;
    qreal width = 0.8;  // design units
};

// A frame tagged 1 or more belongs to a variant of the form-number heading, like its captions.
struct Frame {
    QRectF rect;
    qreal width = 0.8;
    int tag = 0;
};

// Captions tagged 1 or more are the variants of the form-number heading: 99 the default,
// other tags the prefectures whose federation prints its own; a certificate prints none.
// Captions named "monitor" and "trial" print only when the print mode asks for them.
struct Caption {
    QString name;
    QRectF rect;
    QString text;
    qreal points = 8;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool vertical = false;  // one character a line, top to bottom
    int tag = 0;
    std::optional<QString> certificateText;  // the caption of a certificate, when it differs
};

// Boxes for one character each: the rightmost box holds the character drawn at x, the next
// one to the left the one at x - pitch, and so on. A run of a table's column repeats down
// `rows` rows `rowStep` apart, drawn as the column's ruling.
struct DigitRun {
    QString name;
    qreal x = 0;
    qreal y = 0;
    qreal pitch = 16;
    int boxes = 1;
    int rows = 1;
    qreal rowStep = 0;
    // The box from the character's top: a size-10 digit is 13.3 units high.
    qreal boxTop = -3;
    qreal boxHeight = 19;

    // The box of character i from the right.
    QRectF box(int i) const;
};

struct Strike {
    QRectF rect;
    bool rising = true;  // bottom left to top right; else top left to bottom right
};

struct Triangle {
    QRectF rect;
    bool solid = false;
};

// Where a mark is drawn when its condition holds: a circle (an ellipse over a wide rectangle),
// or a thick frame round a boxed choice.
struct MarkSpot {
    QString name;
    QRectF rect;
    bool box = false;
};

struct FormLayout {
    std::vector<Rule> rules;
    std::vector<Frame> frames;
    std::vector<Caption> captions;
    std::vector<DigitRun> digitRuns;
    std::vector<QRectF> shaded;  // grey on a certificate, clear on a claim statement
    std::vector<QRectF> grey;    // grey on every sheet
    std::vector<Strike> strikes;
    std::vector<Triangle> triangles;
    std::vector<MarkSpot> marks;

    const MarkSpot* mark(const QString& name) const;
};

struct SheetOptions {
    bool certificate = false;
    int prefecture = 0;  // 0: the default heading
    bool monitor = false;
    bool trial = false;
    bool operator==(const SheetOptions&) const = default;
};

// The heading tag a sheet prints: the prefecture's when the layout has captions of it, else 99.
int headingTag(const FormLayout& layout, int prefecture);

// The items of the static form, in millimetres, drawn before the values of every page.
std::vector<report::PageItem> drawSheet(const FormLayout& layout, const SheetOptions& options,
                                        const report::TextMetrics& metrics);

// The same items with their rules, boxes, strokes and shading drawn once into one picture of
// the A4 page at the resolution, which stands first; the captions stay texts. Every page of a
// run shares the picture, which a printer or PDF file then holds once for all of them.
std::vector<report::PageItem> withRulesAsPicture(std::vector<report::PageItem> items, qreal dotsPerInch);

} // namespace statementforms
