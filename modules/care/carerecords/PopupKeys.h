#pragma once

// Where a key that a record cell's popup hands back to its grid leads: the next cell to
// enter after Enter, the neighbour an arrow moves to, and the popup that follows the one
// the key came from. Rules only; the screen moves the grid and opens the popups.

#include <QPoint>

#include <functional>
#include <optional>

namespace carerecords {

// The shape of a grid as the keys see it: grid columns (fixed ones first) and data rows
// counted from 1 (row 0 is the title).
struct TGridShape {
    int ColCount = 0;
    int RowCount = 0;
    int FixedCols = 0;
    // Whether a data cell takes entries (its column and row shown, a record column).
    std::function<bool(int ACol, int ARow)> IsEntryCell;
};

// The next cell to enter from ACurrent (x column, y row) down the column and then on to
// the next column's first row; backwards up and to the previous column. None past the
// last (or before the first) entry cell.
std::optional<QPoint> nextEntryCell(const TGridShape& AGrid, QPoint ACurrent, bool ABackwards);

// What a key handed back from a popup asks for.
enum class TPopupKeyAction {
    None,
    // The keypad's plus: a further record line, then its cell.
    NewRecord,
    // Enter: on to the next entry cell (backwards with shift), closing at the last.
    NextCell,
    // An arrow, from the editors or the popups' own arrow keys: the neighbouring cell.
    Move,
    // The popup's own "next" key: on to the cell's next popup.
    NextPopup,
};

TPopupKeyAction popupKeyAction(int AKey);

// The cell an arrow key moves to: left while right of the fixed columns, up while below
// row 1, right while not in the last column, down while not on the last row; else stays.
QPoint arrowCell(const TGridShape& AGrid, QPoint ACurrent, int AKey);

// The popups of a record cell, in the order the "next" key walks them.
enum class TCellPopup { Input, Time, Tokki, Trans, Cell };

// The popup after AFrom: value, time, note, destinations, then the cell again.
TCellPopup nextPopup(TCellPopup AFrom);

} // namespace carerecords
