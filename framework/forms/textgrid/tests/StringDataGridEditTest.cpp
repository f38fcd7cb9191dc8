/*
 * Drives a string grid through its cell navigation, in-place editing, delimited export, hints and
 * painting. Most tests start from gridOf, whose cell texts name their own column and row, so a
 * wrong cell shows in the result. Editing tests send real key and mouse events to a shown grid,
 * then process the event queue before they read cells, position and the recorded handler calls.
 * Each test has its own grid, but the clipboard belongs to the whole application.
 */
#include "framework/forms/textgrid/StringDataGrid.h"

#include "platform/rtl/ShiftJis.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A 4 x 3 grid (one fixed column and row): normal cells are columns 1-3, rows 1-2.
std::unique_ptr<TStringDataGrid> gridOf(int cols = 4, int rows = 3)
{
    // Each text is the column number followed by the row number: cell (2, 1) holds "21".
    auto grid = std::make_unique<TStringDataGrid>();
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r)
            grid->SetCells(c, r, QStringLiteral("%1%2").arg(c).arg(r));
    }
    // A fixed size gives the cells places in the viewport, which the mouse click and the pixel
    // checks rely on.
    grid->resize(400, 200);
    return grid;
}

TEST(StringDataGridNavigation, OneStepInEveryDirectionWithEveryEndRule)
{
    // The first word of a direction is the step tried first, the second the step taken at an edge:
    // nc_rightdown goes from (3, 1) to (1, 2). At the last cell lc_stop gives -1, -1, lc_first
    // goes round to the opposite end, and lc_newcolrow enlarges the grid, by a row for directions
    // that run along rows and by a column for those that run along columns.
    const struct {
        T_nextcell direction;
        t_lastcell rule;
        int col, row;          // start
        int toCol, toRow;      // result
        int cols, rows;        // size afterwards
    } cases[] = {
        {nc_rightdown, lc_stop, 1, 1, 2, 1, 4, 3},
        {nc_rightdown, lc_stop, 3, 1, 1, 2, 4, 3},
        {nc_rightdown, lc_stop, 3, 2, -1, -1, 4, 3},
        {nc_rightdown, lc_first, 3, 2, 1, 1, 4, 3},
        {nc_rightdown, lc_newcolrow, 3, 2, 1, 3, 4, 4},
        {nc_downright, lc_stop, 1, 2, 2, 1, 4, 3},
        {nc_downright, lc_first, 3, 2, 1, 1, 4, 3},
        {nc_downright, lc_newcolrow, 3, 2, 4, 1, 5, 3},
        {nc_leftdown, lc_stop, 1, 1, 3, 2, 4, 3},
        {nc_leftdown, lc_first, 1, 2, 3, 1, 4, 3},
        {nc_leftdown, lc_newcolrow, 1, 2, 3, 3, 4, 4},
        {nc_downleft, lc_stop, 3, 2, 2, 1, 4, 3},
        {nc_downleft, lc_first, 1, 2, 3, 1, 4, 3},
        {nc_downleft, lc_newcolrow, 1, 2, 1, 1, 5, 3},
        {nc_leftup, lc_stop, 1, 2, 3, 1, 4, 3},
        {nc_leftup, lc_first, 1, 1, 3, 2, 4, 3},
        {nc_leftup, lc_newcolrow, 1, 1, 3, 1, 4, 4},
        {nc_upleft, lc_stop, 2, 1, 1, 2, 4, 3},
        {nc_upleft, lc_first, 1, 1, 3, 2, 4, 3},
        {nc_upleft, lc_newcolrow, 1, 1, 1, 2, 5, 3},
        {nc_rightup, lc_stop, 3, 2, 1, 1, 4, 3},
        {nc_rightup, lc_first, 3, 1, 1, 2, 4, 3},
        {nc_rightup, lc_newcolrow, 3, 1, 1, 1, 4, 4},
        {nc_upright, lc_stop, 1, 1, 2, 2, 4, 3},
        {nc_upright, lc_first, 3, 1, 1, 2, 4, 3},
        {nc_upright, lc_newcolrow, 3, 1, 4, 2, 5, 3},
    };
    for (const auto& c : cases) {
        // A new grid for each case, because lc_newcolrow changes the size.
        auto grid = gridOf();
        int col = c.col;
        int row = c.row;
        // Column and row are passed by reference: the start goes in and the result comes back in
        // the same variables.
        grid->NextCell(c.direction, c.rule, col, row);
        const auto where = testing::Message() << int(c.direction) << "/" << int(c.rule) << " from " << c.col << "," << c.row;
        EXPECT_EQ(col, c.toCol) << where;
        EXPECT_EQ(row, c.toRow) << where;
        EXPECT_EQ(grid->ColCount(), c.cols) << where;
        EXPECT_EQ(grid->RowCount(), c.rows) << where;
    }
}

TEST(StringDataGridNavigation, NextEditableCellSkipsReadOnlyCellsAndStopsAtTheStart)
{
    auto grid = gridOf();
    // The search needs a rule that goes round; only then can it reach cells before the start.
    grid->SetAfterLastCellEdit(lc_first);
    grid->SetEditCol(2, false);
    int col = 1;
    int row = 1;
    grid->NextEditableCell(col, row);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 1);
    // Leaves column 2, switched on in the next line, as the only editable one, so the search from
    // (2, 1) has to pass the rest of the row and reach (2, 2).
    grid->SetEditable(false);
    grid->SetEditCol(2, true);
    col = 2;
    row = 1;
    grid->NextEditableCell(col, row);  // only column 2 is editable: round to row 2, then back
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    grid->SetEditCol(2, false);
    grid->NextEditableCell(col, row);  // nothing editable: back at the start
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
}

TEST(StringDataGridNavigation, TabFollowsTheDirectionAndTheEndRule)
{
    auto grid = gridOf();
    grid->show();
    grid->SetCurrentCell(3, 2);
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 1);  // lc_first: the first cell
    EXPECT_EQ(grid->Row(), 1);
    QTest::keyClick(grid.get(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid->Col(), 3);  // back to the last cell of the last row
    EXPECT_EQ(grid->Row(), 2);

    // With lc_stop, Tab in the last cell leaves the selection where it is instead of going to the
    // first cell.
    grid->SetAfterLastCellTab(lc_stop);
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 2);

    grid->SetCurrentCell(1, 1);
    // Column 2 is no longer a tab stop, so Tab goes from (1, 1) straight to (3, 1).
    grid->SetTabStops(2, false);
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 3);
    // With no tab stop left in any column, the search has to end by itself and keep the current
    // cell.
    for (int c = 0; c < 4; ++c)
        grid->SetTabStops(c, false);
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 1);
}

// The editor is a child of the viewport while it is open; null means that no cell is being edited.
QLineEdit* editorOf(TStringDataGrid& grid)
{
    return grid.viewport()->findChild<QLineEdit*>();
}

TEST(StringDataGridEditing, EnterInTheLastCellAppendsARowAndEditsItsFirstCell)
{
    auto grid = gridOf();
    grid->show();
    QStringList events;
    grid->OnBeforeEdit = [&events](TStringDataGrid*, int c, int r) { events << QStringLiteral("before %1,%2").arg(c).arg(r); };
    grid->OnAfterEdit = [&events](TStringDataGrid*, int c, int r) { events << QStringLiteral("after %1,%2").arg(c).arg(r); };
    grid->SetAutoEditNextCell(true);
    grid->SetCurrentCell(3, 2);
    grid->StartEdit();
    QLineEdit* editor = editorOf(*grid);
    ASSERT_NE(editor, nullptr);
    // Selects the old text so that typing replaces it rather than adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("36.8"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Handles what the key press left in the queue before the position and the events are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("36.8"));
    // The edit ended in the last cell (3, 2), so a fourth row is added and its first normal cell
    // (1, 3) is opened. That explains the final "before 1,3" with no "after" yet.
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(grid->InEdit());
    EXPECT_EQ(events, (QStringList{"before 3,2", "after 3,2", "before 1,3"}));
}

TEST(StringDataGridEditing, EscRestoresTheTextAndReportsCancellation)
{
    auto grid = gridOf();
    grid->show();
    QStringList events;
    grid->OnAfterEdit = [&events](TStringDataGrid*, int c, int r) { events << QStringLiteral("after %1,%2").arg(c).arg(r); };
    grid->OnCancelEdit = [&events](TStringDataGrid*, int c, int r) { events << QStringLiteral("cancel %1,%2").arg(c).arg(r); };
    grid->SetCurrentCell(2, 1);
    grid->StartEdit();
    QLineEdit* editor = editorOf(*grid);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("xyz"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("21"));
    // A cancelled edit reports only the cancellation; the after handler must stay silent.
    EXPECT_EQ(events, QStringList{"cancel 2,1"});
    EXPECT_FALSE(grid->InEdit());
}

// What is typed is in the cell while the editor is still open: an export or a save
// at that moment takes it.
TEST(StringDataGridEditing, TheCellHoldsWhatIsTypedBeforeTheEditEnds)
{
    auto grid = gridOf(3, 2);
    grid->show();
    grid->SetCurrentCell(1, 1);
    grid->StartEdit();
    QLineEdit* editor = editorOf(*grid);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("x,y"));
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("x,y"));
    // The typed comma puts the cell in quotes, and a separator follows every cell, the last one
    // included. The fixed row and column are exported as well.
    EXPECT_EQ(grid->DelimitedBytes(QStringLiteral(","), {}), QByteArray("00,10,20,\r\n01,\"x,y\",21,\r\n"));
    EXPECT_TRUE(grid->InEdit());
    // Esc still brings back the text the edit began with.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("11"));
}

// Clicking another cell ends the edit there: the automatic move after Enter does not
// carry the person past the cell they clicked.
TEST(StringDataGridEditing, ClickingAnotherCellEndsTheEditWithoutTheMoveOfEnter)
{
    auto grid = gridOf();
    grid->show();
    QStringList events;
    grid->OnAfterEdit = [&events](TStringDataGrid*, int c, int r) { events << QStringLiteral("after %1,%2").arg(c).arg(r); };
    grid->SetAutoEditNextCell(true);
    grid->SetCurrentCell(1, 1);
    grid->StartEdit();
    QLineEdit* editor = editorOf(*grid);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    // The model index takes the row first and then the column, the reverse of the grid's own
    // calls; here both are 2.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 2)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(grid->InEdit());
    // A single "after" shows that the edit was finished once and not cancelled.
    EXPECT_EQ(events, QStringList{"after 1,1"});
}

TEST(StringDataGridEditing, ReadOnlyCellsNeverShowTheEditor)
{
    auto grid = gridOf();
    grid->show();
    grid->SetEditCol(1, false);
    grid->SetCurrentCell(1, 1);
    grid->StartEdit();
    EXPECT_EQ(editorOf(*grid), nullptr);
    // Column 0 is fixed, so it refuses the editor without any SetEditCol call.
    grid->SetCurrentCell(0, 1);  // fixed
    grid->StartEdit();
    EXPECT_EQ(editorOf(*grid), nullptr);
    EXPECT_FALSE(grid->InEdit());
}

TEST(StringDataGridExport, DelimitedTextOfRangesAndSeparators)
{
    // Quotes are added only around text that contains the separator. Quotes already in the text
    // are neither doubled nor a reason for quoting, and line breaks are removed, so a cell cannot
    // split a row.
    const struct {
        const char* name;
        QStringList texts;  // row 0 of a grid without fixed cells
        const char* separator;
        QByteArray expected;
    } cases[] = {
        {"tab", {"x", "y"}, "\t", "x\ty\t\r\n"},
        {"separator inside is quoted", {"a,b", "c"}, ",", "\"a,b\",c,\r\n"},
        {"quotes inside stay", {"say \"hi\"", "c"}, ",", "say \"hi\",c,\r\n"},
        {"line breaks dropped", {"a\r\nb", "c"}, ",", "ab,c,\r\n"},
        {"Shift-JIS bytes", {"体温", ""}, ",", QByteArray("\x91\xcc\x89\xb7,,\r\n")},
    };
    for (const auto& c : cases) {
        auto grid = gridOf(2, 1);
        grid->SetFixedCols(0);
        grid->SetFixedRows(0);
        grid->SetCells(0, 0, c.texts[0]);
        grid->SetCells(1, 0, c.texts[1]);
        EXPECT_EQ(grid->DelimitedBytes(QString::fromUtf8(c.separator), {}), c.expected) << c.name;
    }
    auto grid = gridOf();
    // The range is given as left, top, right, bottom, both ends included: columns 1 to 2 of rows 1
    // to 2.
    EXPECT_EQ(grid->DelimitedBytes(QStringLiteral(","), {1, 1, 2, 2}), QByteArray("11,21,\r\n12,22,\r\n"));
    EXPECT_EQ(grid->DelimitedBytes(QStringLiteral(","), {2, 2, 0, 0}), QByteArray("22,32,\r\n"));  // reversed ends: to the edge
    // Text and separator arrive by reference, so the handler can change each cell's output without
    // touching the grid.
    grid->OnExportCell = [](int col, int, QString& text, QString& separator, QString&) {
        if (col == 1)
            text = QStringLiteral("<") + text + QStringLiteral(">");
        if (col == 3)
            separator = QStringLiteral(";");
    };
    // A right end of -1 lies before the left end and so means the last column, while the bottom
    // end 0 keeps the export to row 0.
    EXPECT_EQ(grid->DelimitedBytes(QStringLiteral(","), {0, 0, -1, 0}), QByteArray("00,<10>,20,30;\r\n"));
}

TEST(StringDataGridExport, FileAndClipboardTakeTheWholeGrid)
{
    auto grid = gridOf(2, 2);
    grid->SetCells(1, 1, QStringLiteral("脈拍"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grid.csv"));
    ASSERT_TRUE(grid->SaveToDelimitedFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is written in code page 932, so it has to be decoded before comparing. The
    // separator is a comma until it is changed below.
    EXPECT_EQ(rtl::fromCp932(file.readAll()), QStringLiteral("00,10,\r\n01,脈拍,\r\n"));
    grid->SetExportSeparator(QLatin1Char('\t'));
    grid->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("00\t10\t\r\n01\t脈拍\t\r\n"));
}

TEST(StringDataGridHints, HintsShowOnlyWhenSwitchedOn)
{
    auto grid = gridOf();
    grid->SetHintCell(1, 1, QStringLiteral("体温を入力"));
    const QModelIndex cell = grid->model()->index(1, 1);
    EXPECT_EQ(grid->model()->data(cell, Qt::ToolTipRole).toString(), QStringLiteral("体温を入力"));
    // Switching hints off makes the model return no value at all for the tooltip role, although
    // the cell's hint was set.
    grid->SetShowCellHints(false);
    EXPECT_FALSE(grid->model()->data(cell, Qt::ToolTipRole).isValid());
}

} // namespace

namespace {

TEST(StringDataGridDrawing, TextLinesAndTheirPlaces)
{
    // A carriage return, with or without a line feed, starts a new line; a line feed alone stays
    // in the text. A break at the end yields an empty last line.
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\r\nbb", {"a", "bb"}},
        {"a\rb", {"a", "b"}},
        {"a\nb", {"a\nb"}},
        {"a\r\n", {"a", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textgrid::cellTextLines(QString::fromUtf8(c.text)), c.lines) << c.text;
    const QRect cell(10, 0, 100, 20);
    // Text keeps two pixels from the edge: left is 10 + 2 = 12, right is 10 + 100 - 30 - 2 = 78.
    // Centred text has no margin, and the odd remainder is dropped: 10 + (100 - 31) / 2 = 44.
    EXPECT_EQ(textgrid::lineLeft(alLeft, cell, 30), 12);
    EXPECT_EQ(textgrid::lineLeft(alRight, cell, 30), 78);
    EXPECT_EQ(textgrid::lineLeft(alCenter, cell, 31), 44);
}

TEST(StringDataGridDrawing, CellsArePaintedWithTheirBrushOrTheSelectionColour)
{
    auto grid = gridOf();
    // Colours are numbers with red in the lowest byte, so 0x0000FF is red and not blue.
    grid->SetColorRow(2, 0x0000FF);             // red
    grid->SetSelectedColorCell(2, 1, 0x00FF00); // green
    grid->show();
    grid->SetCurrentCell(2, 1);
    grid->clearFocus();
    const QImage image = grid->grab().toImage();
    // Takes column and row like the grid and swaps them for the model index.
    const auto centre = [&grid](int col, int row) { return grid->visualRect(grid->model()->index(row, col)).center(); };
    EXPECT_EQ(image.pixelColor(centre(3, 2) + QPoint(0, 6)), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(centre(2, 1) + QPoint(0, 6)), QColor(0, 255, 0));
    // With selection drawing off, the current cell must lose its green, since that colour was set
    // only for the selected state.
    grid->SetDrawSelection(false);
    const QImage plain = grid->grab().toImage();
    EXPECT_NE(plain.pixelColor(centre(2, 1) + QPoint(0, 6)), QColor(0, 255, 0));
}

} // namespace
