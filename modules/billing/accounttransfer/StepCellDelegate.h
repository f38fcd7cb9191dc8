#pragma once

// The cells of the workflow screen's account grid draw their own content over the cell: the
// step's time, counts and amounts line by line, the failed transfers in red. A cell without
// drawn lines shows its text as any cell does.

#include <QStyledItemDelegate>

namespace accounttransfer {

// The lines a cell draws (QStringList), top to bottom.
inline constexpr int kDrawnLinesRole = Qt::UserRole + 1;
// The first of the drawn lines that is drawn in red (int); none when unset.
inline constexpr int kDrawnRedFromRole = Qt::UserRole + 2;

class StepCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace accounttransfer
