#pragma once

// Cell places of the short-stay workbooks as their layouts count them: rows from 1 and
// columns from 1 (A = 1).

#include "platform/office/CellReference.h"

namespace shortstay {

inline office::CellAddress cellAt(int ARow, int AColumn)
{
    return office::CellAddress{ARow - 1, AColumn - 1};
}

inline office::CellRange rangeAt(int AFirstRow, int AFirstColumn, int ALastRow, int ALastColumn)
{
    return office::CellRange{cellAt(AFirstRow, AFirstColumn), cellAt(ALastRow, ALastColumn)};
}

} // namespace shortstay
