#pragma once

// The history grid of a screen that keeps dated versions of one record: the versions
// newest first in three columns (a number, the version's date, the selection mark), a
// version chosen by double click, and the rows loaded, deleted and saved one by one
// through the database. The screen gives the buttons, the columns' titles, widths and
// kinds, and fills the cells itself.

#include "framework/forms/grid/ZXMultiGrid.h"

#include <QString>

#include <array>

struct TZXHistoryColumn {
    QString Title;
    int Width = 0;
    TZXColKind ColKind = ckText;
};

struct TZXHistoryGridLayout {
    TZXMultiButtons Buttons;
    int MinimumWidth = 0;
    // The number column, the date column and the selection-mark column.
    std::array<TZXHistoryColumn, 3> Columns;
};

// Sets the grid up as a history grid of that layout; its column sets come from the layout.
void SetUpZXHistoryGrid(TZXMultiGrid& AGrid, const TZXHistoryGridLayout& ALayout);
