// The keys the day grid's cell popups hand back: where each takes the person, at the
// grid's edges and between the cells that open popups.

#include "modules/care/careschedule/PopupKeys.h"

#include <gtest/gtest.h>

namespace {

using careschedule::TGridCell;
using careschedule::TPopupKeyAction;

TEST(PopupKeys, EachKeyStepsWithinTheGridAndBetweenThePopupCells)
{
    // Three lines; columns 4 to 11 editable, 4, 5, 8, 9 and 11 opening popups.
    careschedule::TPopupGrid grid;
    grid.Rows = 3;
    grid.FirstCol = 4;
    grid.LastCol = 11;
    // Enter walks this list and the arrows walk every editable column: from column 5 Enter lands
    // on 8, Right on 6. Columns 6, 7 and 10 are editable without a popup, and Enter pressed in 6
    // still finds 8.
    grid.PopupCols = {4, 5, 8, 9, 11};
    const Qt::KeyboardModifiers none;
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers shift;
        TGridCell at;
        TPopupKeyAction action;
        TGridCell to;
    } cases[] = {
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, {8, 2}, TPopupKeyAction::NewLine, {8, 2}},
        {"plus typed", Qt::Key_Plus, none, {8, 2}, TPopupKeyAction::Ignore, {}},
        {"enter to the next popup", Qt::Key_Return, none, {5, 1}, TPopupKeyAction::Move, {8, 1}},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, {4, 1}, TPopupKeyAction::Move, {5, 1}},
        {"enter past the popup columns", Qt::Key_Return, none, {9, 1}, TPopupKeyAction::Move, {11, 1}},
        {"enter at the row's end", Qt::Key_Return, none, {11, 1}, TPopupKeyAction::Move, {4, 2}},
        {"enter from a plain cell", Qt::Key_Return, none, {6, 2}, TPopupKeyAction::Move, {8, 2}},
        {"enter on the last line's end", Qt::Key_Return, none, {11, 3}, TPopupKeyAction::Close, {11, 3}},
        {"shift enter back", Qt::Key_Return, Qt::ShiftModifier, {8, 2}, TPopupKeyAction::Move, {5, 2}},
        {"shift enter at the row's start", Qt::Key_Return, Qt::ShiftModifier, {4, 2}, TPopupKeyAction::Move, {11, 1}},
        {"shift enter on the first line's start", Qt::Key_Return, Qt::ShiftModifier, {4, 1}, TPopupKeyAction::Close,
         {4, 1}},
        {"left", Qt::Key_Left, none, {8, 2}, TPopupKeyAction::Move, {7, 2}},
        {"left at the first editable column", Qt::Key_Left, none, {4, 2}, TPopupKeyAction::Ignore, {}},
        {"edge left", Qt::Key_F17, none, {5, 2}, TPopupKeyAction::Move, {4, 2}},
        {"right", Qt::Key_Right, none, {5, 2}, TPopupKeyAction::Move, {6, 2}},
        {"edge right at the last column", Qt::Key_F18, none, {11, 2}, TPopupKeyAction::Ignore, {}},
        {"up", Qt::Key_Up, none, {8, 2}, TPopupKeyAction::Move, {8, 1}},
        {"edge up on the first line", Qt::Key_F15, none, {8, 1}, TPopupKeyAction::Ignore, {}},
        {"down", Qt::Key_Down, none, {8, 2}, TPopupKeyAction::Move, {8, 3}},
        {"edge down on the last line", Qt::Key_F16, none, {8, 3}, TPopupKeyAction::Ignore, {}},
        {"a digit stays in the popup", Qt::Key_5, none, {8, 2}, TPopupKeyAction::Ignore, {}},
    };
    // A failed EXPECT does not end the loop, so the trace names the row it belongs to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const careschedule::TPopupKeyStep step = careschedule::PopupKeyStep(c.key, c.shift, c.at, grid);
        EXPECT_EQ(step.Action, c.action);
        // Only Move and NewLine compare a target cell. The Ignore rows leave theirs empty, and the
        // cell written in a Close row is not compared.
        if (c.action == TPopupKeyAction::Move || c.action == TPopupKeyAction::NewLine) {
            EXPECT_EQ(step.To.Col, c.to.Col);
            EXPECT_EQ(step.To.Row, c.to.Row);
        }
    }
}

TEST(PopupKeys, EnterWithoutPopupCellsClosesThePopups)
{
    // PopupCols stays unset. The cell is on the first of two lines, so the Close comes from having
    // no popup column to go to and not from reaching the last line.
    careschedule::TPopupGrid grid;
    grid.Rows = 2;
    grid.FirstCol = 4;
    grid.LastCol = 11;
    EXPECT_EQ(careschedule::PopupKeyStep(Qt::Key_Return, {}, {4, 1}, grid).Action, TPopupKeyAction::Close);
}

} // namespace
