/*
 * Decides what a key does to an open cell popup: move it, close it, start a new line or nothing.
 * It only computes a step from the position and the grid's limits, and leaves carrying it out to
 * the caller.
 */
#include "modules/care/careschedule/PopupKeys.h"

#include <algorithm>

namespace careschedule {

namespace {

TPopupKeyStep moveTo(TGridCell AAt, TGridCell ATo)
{
    // A key that cannot move leaves the popup where it is.
    if (ATo == AAt)
        return {};
    return {TPopupKeyAction::Move, ATo};
}

// The next (or previous) popup cell in reading order; none past the first or last line.
TPopupKeyStep nextPopupCell(TGridCell AAt, const TPopupGrid& AGrid, bool ABackward)
{
    const std::vector<int>& cols = AGrid.PopupCols;
    if (cols.empty())
        return {TPopupKeyAction::Close, AAt};
    if (!ABackward) {
        // PopupCols must be in ascending order for both searches. With columns 2, 5 and 7, column
        // 5 leads to 7, and column 3, which has no popup, leads to 5.
        const auto next = std::upper_bound(cols.begin(), cols.end(), AAt.Col);
        if (next != cols.end())
            return {TPopupKeyAction::Move, {*next, AAt.Row}};
        if (AAt.Row >= AGrid.Rows)
            return {TPopupKeyAction::Close, AAt};
        return {TPopupKeyAction::Move, {cols.front(), AAt.Row + 1}};
    }
    // Finds the first popup column not left of the current one, so the entry before it is the
    // previous popup cell: from 5 in 2, 5, 7 that is 2.
    const auto after = std::lower_bound(cols.begin(), cols.end(), AAt.Col);
    if (after != cols.begin())
        return {TPopupKeyAction::Move, {*std::prev(after), AAt.Row}};
    if (AAt.Row <= 1)
        return {TPopupKeyAction::Close, AAt};
    return {TPopupKeyAction::Move, {cols.back(), AAt.Row - 1}};
}

} // namespace

TPopupKeyStep PopupKeyStep(int AKey, Qt::KeyboardModifiers AShift, TGridCell AAt, const TPopupGrid& AGrid)
{
    switch (AKey) {
    case Qt::Key_Plus:
        // Only the keypad's plus starts a new line.
        return AShift.testFlag(Qt::KeypadModifier) ? TPopupKeyStep{TPopupKeyAction::NewLine, AAt} : TPopupKeyStep{};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return nextPopupCell(AAt, AGrid, AShift.testFlag(Qt::ShiftModifier));
    case Qt::Key_Left:
    case Qt::Key_F17:
        // At the border the limit yields the current cell again, which moveTo turns into an empty
        // step.
        return moveTo(AAt, {std::max(AGrid.FirstCol, AAt.Col - 1), AAt.Row});
    case Qt::Key_Right:
    case Qt::Key_F18:
        return moveTo(AAt, {std::min(AGrid.LastCol, AAt.Col + 1), AAt.Row});
    case Qt::Key_Up:
    case Qt::Key_F15:
        return moveTo(AAt, {AAt.Col, std::max(1, AAt.Row - 1)});
    case Qt::Key_Down:
    case Qt::Key_F16:
        return moveTo(AAt, {AAt.Col, std::min(AGrid.Rows, AAt.Row + 1)});
    default:
        return {};
    }
}

} // namespace careschedule
