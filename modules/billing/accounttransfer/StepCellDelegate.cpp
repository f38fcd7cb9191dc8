/*
 * Paints a grid cell as the base delegate does or, when its index carries lines under
 * kDrawnLinesRole, as the usual background with those lines centred over it. Content and colours
 * are read from the index and the style option at each paint, so the delegate keeps no state of
 * its own.
 */
#include "modules/billing/accounttransfer/StepCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace accounttransfer {

void StepCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant drawn = index.data(kDrawnLinesRole);
    if (!drawn.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's background and selection as usual, its text left out: the lines take its place.
    QStyleOptionViewItem background = option;
    // Fills in the item's text as well, so the text has to be cleared after this call.
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QStringList lines = drawn.toStringList();
    const QVariant redFrom = index.data(kDrawnRedFromRole);
    // Without a red start the index equals the line count, which no line reaches; with three lines
    // and a start of 2 just the last is red.
    const int firstRed = redFrom.isValid() ? redFrom.toInt() : static_cast<int>(lines.size());
    const QColor text = option.state.testFlag(QStyle::State_Selected) ? option.palette.highlightedText().color()
                                                                        : option.palette.text().color();
    painter->save();
    const int height = option.fontMetrics.height();
    QRect line = option.rect.adjusted(4, 2, -4, 0);
    line.setHeight(height);
    for (int i = 0; i < lines.size(); ++i) {
        painter->setPen(i >= firstRed ? QColor(0xc0, 0x20, 0x20) : text);
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, lines[i]);
        line.translate(0, height);
    }
    painter->restore();
}

} // namespace accounttransfer
