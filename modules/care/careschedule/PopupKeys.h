#pragma once

// Where a key handed back by one of the day grid's cell popups takes the person: the
// keypad's plus adds a line for the resident, Enter steps to the next cell that opens a
// popup (Shift+Enter to the one before) and closes the popups past the last line, the
// arrows and the popups' edge keys (F15 up, F16 down, F17 left, F18 right) move one
// cell within the grid's editable part.

#include <Qt>

#include <vector>

namespace careschedule {

struct TGridCell {
    int Col = 0;
    // 1 the first line.
    int Row = 0;
    bool operator==(const TGridCell&) const = default;
};

// The part of the grid the keys move in.
struct TPopupGrid {
    int Rows = 0;
    int FirstCol = 0;
    int LastCol = 0;
    // The columns whose cells open a popup, left to right.
    std::vector<int> PopupCols;
};

enum class TPopupKeyAction { Ignore, NewLine, Move, Close };

struct TPopupKeyStep {
    TPopupKeyAction Action = TPopupKeyAction::Ignore;
    // The cell a move goes to.
    TGridCell To;
};

// The step a key typed in the popup of a cell takes; Ignore leaves the key to the popup.
TPopupKeyStep PopupKeyStep(int AKey, Qt::KeyboardModifiers AShift, TGridCell AAt, const TPopupGrid& AGrid);

} // namespace careschedule
