/*
 * Turns keys and grid positions into the next position, action or popup, without touching a widget
 * or keeping state. popupKeyAction sorts a key first; depending on its answer the caller goes on
 * with nextEntryCell, arrowCell or nextPopup.
 */
#include "modules/care/carerecords/PopupKeys.h"

#include <Qt>

namespace carerecords {

std::optional<QPoint> nextEntryCell(const TGridShape& AGrid, QPoint ACurrent, bool ABackwards)
{
    int col = ACurrent.x();
    int row = ACurrent.y();
    const int step = ABackwards ? -1 : 1;
    for (;;) {
        // The row moves first and spills into the next column. With 3 rows, forwards from (2,3)
        // gives (3,1), and backwards from (2,1) gives (1,3).
        row += step;
        if (row > AGrid.RowCount) {
            row = 1;
            ++col;
        } else if (row < 1) {
            row = AGrid.RowCount;
            --col;
        }
        // Leaving the data columns ends the search, and so does a grid without rows. This is what
        // stops the loop when no cell takes entries.
        if (col >= AGrid.ColCount || col < AGrid.FixedCols || AGrid.RowCount < 1)
            return std::nullopt;
        // Without a predicate any data cell will do.
        if (!AGrid.IsEntryCell || AGrid.IsEntryCell(col, row))
            return QPoint(col, row);
    }
}

TPopupKeyAction popupKeyAction(int AKey)
{
    switch (AKey) {
    case Qt::Key_Plus:
        return TPopupKeyAction::NewRecord;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TPopupKeyAction::NextCell;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    // The popups' own arrow keys: up, down, left and right in that order.
    case Qt::Key_F15:
    case Qt::Key_F16:
    case Qt::Key_F17:
    case Qt::Key_F18:
        return TPopupKeyAction::Move;
    case Qt::Key_F19:
        return TPopupKeyAction::NextPopup;
    default:
        return TPopupKeyAction::None;
    }
}

QPoint arrowCell(const TGridShape& AGrid, QPoint ACurrent, int AKey)
{
    // At an edge, or for a key that is no arrow, the current cell is returned unchanged.
    QPoint to = ACurrent;
    switch (AKey) {
    case Qt::Key_Left:
    case Qt::Key_F17:
        if (ACurrent.x() > AGrid.FixedCols)
            to.rx() -= 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_F15:
        if (ACurrent.y() > 1)
            to.ry() -= 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_F18:
        if (ACurrent.x() < AGrid.ColCount - 1)
            to.rx() += 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_F16:
        if (ACurrent.y() < AGrid.RowCount)
            to.ry() += 1;
        break;
    default:
        break;
    }
    return to;
}

TCellPopup nextPopup(TCellPopup AFrom)
{
    switch (AFrom) {
    case TCellPopup::Input:
        return TCellPopup::Time;
    case TCellPopup::Time:
        return TCellPopup::Tokki;
    case TCellPopup::Tokki:
        return TCellPopup::Trans;
    case TCellPopup::Trans:
    case TCellPopup::Cell:
        // The cell is the end of the chain: from there the key does not start over at the value.
        return TCellPopup::Cell;
    }
    return TCellPopup::Cell;
}

} // namespace carerecords
