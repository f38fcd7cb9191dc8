/*
 * Creates the labels, memos and rules of the care-record lists on a band. Callers give positions
 * in report pixels, which pixelRect converts to the millimetres the report works in; pixelsOf goes
 * the other way for measured heights.
 */
#include "modules/care/reports/CareListParts.h"
#include "modules/care/reports/CareListRows.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/reports/ZXRepBase.h"

#include <algorithm>

#include <cmath>

ZX_REGISTER_CLASS(TCareKikanResidentRow, TZXBasic)
ZX_REGISTER_CLASS(TCareKikanItemRow, TZXBasic)

namespace carereport {

namespace {

QFont face(const QString& family, qreal pointSize)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    return font;
}

QRectF pixelRect(int left, int top, int width, int height)
{
    return QRectF(ZXPixelsToMm(left), ZXPixelsToMm(top), ZXPixelsToMm(width), ZXPixelsToMm(height));
}

} // namespace

QFont mincho(qreal pointSize)
{
    return face(QStringLiteral("IPAMincho"), pointSize);
}

QFont pMincho(qreal pointSize)
{
    return face(QStringLiteral("IPAPMincho"), pointSize);
}

report::Label& label(report::Band& band, const QString& name, int left, int top, int width, int height,
                     const QString& text, const QFont& font, Qt::Alignment alignment)
{
    auto& made = band.add<report::Label>(name, pixelRect(left, top, width, height), text, font);
    made.setAlignment(alignment);
    return made;
}

TZXMemoR& memo(report::Band& band, const QString& name, int left, int top, int width, int height, const QFont& font,
               Qt::Alignment alignment)
{
    auto& made = band.add<TZXMemoR>(name, pixelRect(left, top, width, height), QString(), font);
    made.setAlignment(alignment);
    // The memo does not stretch by itself; the caller measures the text and sets the row's height
    // from it.
    made.setStretch(false);
    return made;
}

report::Line& hLine(report::Band& band, const QString& name, int left, int right, int top, qreal penWidth,
                    Qt::PenStyle style)
{
    auto& made = band.add<report::Line>(name, pixelRect(left, top, right - left, 0), report::Line::Direction::Horizontal);
    report::Pen pen;
    pen.width = penWidth;
    pen.style = style;
    made.setPen(pen);
    return made;
}

report::Line& vLine(report::Band& band, const QString& name, int left, int top, int height)
{
    auto& made = band.add<report::Line>(name, pixelRect(left, top, 0, height), report::Line::Direction::Vertical);
    // Lets the rule grow with a row that its cells have raised, so the given height is only the
    // initial one.
    made.setFollowsBandHeight(true);
    return made;
}

void setLineLeft(report::Line& line, int left)
{
    QRectF rect = line.rect();
    const qreal right = rect.right();
    rect.setLeft(ZXPixelsToMm(left));
    rect.setRight(right);
    line.setRect(rect);
}

QFont itemHeadingFont(const QString& AName)
{
    int bytes = 0;
    // Twelve full-width characters count 24 and keep 9 points, a thirteenth makes 26 and gives 8.
    // A character outside the basic plane is two QChars and so counts 4.
    for (const QChar c : AName)
        bytes += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
    return pMincho(bytes < 25 ? 9 : 8);
}

int pixelsOf(qreal millimetres)
{
    // The small subtraction absorbs floating-point noise: 25.4 mm stays 96 pixels even if the
    // product lands just above it, while 5 mm (18.9) still rounds up to 19.
    return static_cast<int>(std::ceil(millimetres * 96.0 / 25.4 - 1e-6));
}

} // namespace carereport
