/*
 * Paints one row of an item view: background, optional panel, up to two bitmaps, text and focus
 * frame. paint sets default options, lets a callback change them for the row, and passes them to
 * LayoutItem, which works out positions without drawing. A second callback can draw over the
 * finished row before the focus frame goes on.
 */
#include "framework/forms/edits/ZXItemPainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

// Moves x along the row as parts are placed. Left-aligned at left 0 with base position 2, a panel
// and two bitmaps 16 wide: x starts at 2, the panel makes it 27, the bitmaps land at 27 and 43,
// and the text at 61.
TZXItemLayout LayoutItem(const QRect& ARect, const TZXItemDrawOptions& AOptions)
{
    TZXItemLayout layout;
    const bool right = AOptions.BitmapAlign == 1;
    int x = right ? ARect.left() + ARect.width() - AOptions.BitmapBasePos : AOptions.BitmapBasePos + ARect.left();
    if (AOptions.PanelDraw) {
        // Moved in 3 pixels at left, top and bottom, 20 wide.
        layout.Panel = QRect(QPoint(ARect.left() + 3, ARect.top() + 3), QPoint(ARect.left() + 22, ARect.bottom() - 3));
        x += 23 + 2;
    }
    if (AOptions.BitmapCount >= 1) {
        // On the right x is the bitmap's right edge, so the width comes off first. With x at 198
        // and width 16, the first bitmap starts at 182 and the second at 166, further in.
        if (right)
            x -= AOptions.BitmapWidth;
        layout.Bitmap1Left = x;
        if (!right)
            x += AOptions.BitmapWidth;
    }
    if (AOptions.BitmapCount >= 2) {
        if (right)
            x -= AOptions.BitmapWidth;
        layout.Bitmap2Left = x;
        x += AOptions.BitmapWidth;
    }
    layout.TextLeft = right ? ARect.left() + 2 : x + 2;
    return layout;
}

TZXItemPainter::TZXItemPainter(TOptionsOf AOptionsOf, TAfterDraw AAfterDraw, QObject* AParent)
    : QStyledItemDelegate(AParent), FOptionsOf(std::move(AOptionsOf)), FAfterDraw(std::move(AAfterDraw))
{
}

QSize TZXItemPainter::sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    QSize size = QStyledItemDelegate::sizeHint(AOption, AIndex);
    // The font height is a floor under the base hint; the padding counts once above and once
    // below.
    size.setHeight(std::max(size.height(), AOption.fontMetrics.height()) + 2 * kVerticalPadding);
    return size;
}

void TZXItemPainter::paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    const QRect rect = AOption.rect;
    const bool selected = AOption.state.testFlag(QStyle::State_Selected);
    TZXItemDrawOptions options;
    options.ItemName = AIndex.data(Qt::DisplayRole).toString();
    options.PanelColor = selected ? AOption.palette.highlight().color() : AOption.palette.base().color();
    // Called after the defaults are set, so the callback can replace the name and panel colour
    // too. It gets the row alone, not the column.
    if (FOptionsOf)
        FOptionsOf(AIndex.row(), options);
    APainter->save();
    APainter->fillRect(rect, selected ? AOption.palette.highlight() : AOption.palette.base());
    const TZXItemLayout layout = LayoutItem(rect, options);
    // Also skips the panel in rows 6 pixels high or less, where the insets leave no height.
    if (!layout.Panel.isEmpty())
        APainter->fillRect(layout.Panel, options.PanelColor);
    // Centres by the bitmap's own height: 16 in a row of 24 starts 4 below the top.
    const auto drawBitmap = [&](const QPixmap& bitmap, int left) {
        if (left >= 0 && !bitmap.isNull())
            APainter->drawPixmap(left, (rect.height() - bitmap.height()) / 2 + rect.top(), bitmap);
    };
    drawBitmap(options.Bitmap1, layout.Bitmap1Left);
    drawBitmap(options.Bitmap2, layout.Bitmap2Left);
    QColor text = selected ? AOption.palette.highlightedText().color() : AOption.palette.text().color();
    // Disabled grey wins over the highlighted text colour.
    if (!AOption.state.testFlag(QStyle::State_Enabled))
        text = QColor(0x80, 0x80, 0x80);
    APainter->setPen(text);
    APainter->drawText(QRect(layout.TextLeft, rect.top(), rect.right() - layout.TextLeft, rect.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, options.ItemName);
    // Restored first, so the callback does not inherit the text pen set here.
    APainter->restore();
    if (FAfterDraw)
        FAfterDraw(AIndex.row(), options.ItemName, *APainter, rect, AOption.state);
    if (AOption.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.rect = rect;
        focus.state = AOption.state;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, APainter);
    }
}
