// Where a key handed back from a record cell's popup leads: Enter down the column and on
// to the next one (closing after the last cell), the arrows to a neighbour inside the
// grid, and the "next" key through the cell's popups.

#include "modules/care/carerecords/PopupKeys.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace carerecords;

// Six grid columns of which two fixed, three data rows; row 2 of column 3 hidden.
TGridShape grid()
{
    TGridShape shape;
    shape.ColCount = 6;
    shape.RowCount = 3;
    shape.FixedCols = 2;
    // A point is column in x and row in y. Data rows count from 1, as row 0 is the title, so with
    // three rows the last one is y = 3; columns count from 0, so entry starts at x = 2 and ends at
    // x = 5.
    shape.IsEntryCell = [](int ACol, int ARow) { return !(ACol == 3 && ARow == 2); };
    return shape;
}

TEST(PopupKeys, EnterWalksDownThenRightSkippingCellsThatTakeNoEntryAndEndsAfterTheLast)
{
    // From (2, 3) the next row would be 4, past RowCount, so the walk goes on at the top of column
    // 3. From (3, 1) it passes over (3, 2), which IsEntryCell refuses, and lands on (3, 3).
    const struct {
        const char* name;
        QPoint from;
        bool backwards;
        std::optional<QPoint> to;
    } cases[] = {
        {"down the column", {2, 1}, false, QPoint(2, 2)},
        {"bottom to the next column's top", {2, 3}, false, QPoint(3, 1)},
        {"over a cell without entry", {3, 1}, false, QPoint(3, 3)},
        {"last cell closes", {5, 3}, false, std::nullopt},
        {"shift goes up", {4, 3}, true, QPoint(4, 2)},
        {"shift from the top to the previous column's bottom", {4, 1}, true, QPoint(3, 3)},
        {"shift over a cell without entry", {3, 3}, true, QPoint(3, 1)},
        {"shift before the first data cell closes", {2, 1}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextEntryCell(grid(), c.from, c.backwards), c.to);
    }
}

TEST(PopupKeys, AGridWithoutRowsOrEntryCellsHasNoNextCell)
{
    // grid() returns by value, so emptying this copy leaves the shape of the other tests alone.
    TGridShape empty = grid();
    empty.RowCount = 0;
    EXPECT_EQ(nextEntryCell(empty, QPoint(2, 0), false), std::nullopt);
    TGridShape none = grid();
    // Rows exist here but none takes entry, so the search has to end at the grid's edge instead of
    // looping on in search of a cell.
    none.IsEntryCell = [](int, int) { return false; };
    EXPECT_EQ(nextEntryCell(none, QPoint(2, 1), false), std::nullopt);
}

TEST(PopupKeys, ArrowsMoveOneCellButNotIntoTheFixedColumnsTheTitleOrPastTheEdges)
{
    // F17, F15, F18 and F16 stand beside Left, Up, Right and Down and must give the same cell. The
    // third case of each line starts at an edge and expects the starting cell back: x = 2 because
    // of the two fixed columns, y = 1 because of the title row.
    const struct {
        int key;
        QPoint from;
        QPoint to;
    } cases[] = {
        {Qt::Key_Left, {3, 2}, {2, 2}},  {Qt::Key_F17, {3, 2}, {2, 2}}, {Qt::Key_Left, {2, 2}, {2, 2}},
        {Qt::Key_Up, {3, 2}, {3, 1}},    {Qt::Key_F15, {3, 2}, {3, 1}}, {Qt::Key_Up, {3, 1}, {3, 1}},
        {Qt::Key_Right, {4, 1}, {5, 1}}, {Qt::Key_F18, {4, 1}, {5, 1}}, {Qt::Key_Right, {5, 1}, {5, 1}},
        {Qt::Key_Down, {4, 2}, {4, 3}},  {Qt::Key_F16, {4, 2}, {4, 3}}, {Qt::Key_Down, {4, 3}, {4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(arrowCell(grid(), c.from, c.key), c.to);
    }
}

TEST(PopupKeys, KeysAreSortedIntoTheirActionsAndOthersDoNothing)
{
    EXPECT_EQ(popupKeyAction(Qt::Key_Plus), TPopupKeyAction::NewRecord);
    EXPECT_EQ(popupKeyAction(Qt::Key_Return), TPopupKeyAction::NextCell);
    EXPECT_EQ(popupKeyAction(Qt::Key_Enter), TPopupKeyAction::NextCell);
    for (const int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_F15, Qt::Key_F16,
                          Qt::Key_F17, Qt::Key_F18})
        EXPECT_EQ(popupKeyAction(key), TPopupKeyAction::Move) << key;
    EXPECT_EQ(popupKeyAction(Qt::Key_F19), TPopupKeyAction::NextPopup);
    // F20 lies just past the function keys in use (F15 to F19), so a range check that runs one key
    // too far fails here.
    for (const int key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Minus, Qt::Key_F20})
        EXPECT_EQ(popupKeyAction(key), TPopupKeyAction::None) << key;
}

TEST(PopupKeys, TheNextKeyWalksValueTimeNoteDestinationsAndBackToTheCell)
{
    // The steps are checked one by one because each popup's key leads to exactly one next place,
    // and the walk ends on the cell itself after Trans.
    EXPECT_EQ(nextPopup(TCellPopup::Input), TCellPopup::Time);
    EXPECT_EQ(nextPopup(TCellPopup::Time), TCellPopup::Tokki);
    EXPECT_EQ(nextPopup(TCellPopup::Tokki), TCellPopup::Trans);
    EXPECT_EQ(nextPopup(TCellPopup::Trans), TCellPopup::Cell);
}

} // namespace
