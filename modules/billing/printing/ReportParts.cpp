/*
 * Creates the fonts and printable items from which the billing documents and lists are built. The
 * item functions add to the band they are given and return a reference to the new item, so a
 * caller can keep its address and fill in the text later, as the invoice form does.
 */
#include "modules/billing/printing/ReportParts.h"

#include "framework/core/TextConversion.h"

namespace billingreport {

QFont gothic(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont mincho(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("IPAPMincho"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

report::Label& label(report::Band& band, const QString& name, qreal left, qreal top, qreal width, qreal height,
                     const QString& text, const QFont& font, Qt::Alignment alignment)
{
    auto& made = band.add<report::Label>(name, QRectF(left, top, width, height), text, font);
    made.setAlignment(alignment);
    return made;
}

report::Memo& memo(report::Band& band, const QString& name, qreal left, qreal top, qreal width, qreal height,
                   const QFont& font)
{
    // Starts empty at the top left; without stretching, long text does not push the box past the
    // height given here.
    auto& made = band.add<report::Memo>(name, QRectF(left, top, width, height), QString(), font);
    made.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    made.setStretch(false);
    return made;
}

report::Shape& box(report::Band& band, const QString& name, qreal left, qreal top, qreal width, qreal height,
                   const QColor& fill, qreal penWidth)
{
    auto& made = band.add<report::Shape>(name, QRectF(left, top, width, height));
    report::Pen pen;
    pen.width = penWidth;
    made.setPen(pen);
    // The default fill is an invalid QColor, which callers pass for a plain frame; a shaded box
    // passes a real colour.
    made.setFill(fill);
    made.setCornerRadius(0);
    return made;
}

QString yen(qint64 amount)
{
    // The digits are grouped by intToMoneyText and only the unit is added here.
    return zx::intToMoneyText(amount) + QStringLiteral("円");
}

} // namespace billingreport
