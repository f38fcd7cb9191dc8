// The screens' hooks into the multi grid and the grid's smaller operations: mouse
// releases, fixed cells and key releases driven through a shown grid; the nesting
// context of stores and record buttons; the selection hooks; the per-click edit form
// and list; drawing hooks, the selection cross, undrawn selections and the grid pen;
// the move of the editor after Enter; refilling rows and columns, adding a column
// and asking after rows and checks.

#include "framework/forms/grid/tests/MultiGridFixture.h"

#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXInplaceEdit.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"
#include "platform/ui/Grab.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

using gridtest::GridTest;
using gridtest::shownNames;

// How many pixels of the area are near the colour.
int pixelsOf(const QImage &picture, const QRect &area, const QColor &colour, int tolerance = 30)
{
    // The distance is the sum of the three channel differences: black against (50, 50, 50) is 150,
    // just near at a tolerance of 150. An area without pixels counts as 0.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance)
                ++count;
        }
    return count;
}

class GridEvents : public ::testing::Test
{
protected:
    // Staff 1 to 4 land in grid rows 1 to 4 but at list positions 0 to 3, so row 3 belongs to
    // t.list.Items(2).
    void addFour()
    {
        for (int i = 1; i <= 4; ++i)
            t.add(QStringLiteral("S%1").arg(i), QStringLiteral("職員%1").arg(i), QStringLiteral("班%1").arg(i));
    }
    TZTStaff *staff(int index) const { return static_cast<TZTStaff *>(t.list.Items(index)); }

    testhost::TestHost host;
    // Built from the host above and referred to by the two references below, so these members must
    // keep their order.
    GridTest t{host};
    TZXMultiGrid &grid = t.grid;
    TZXStringDataGrid &inner = t.grid.Grid();
};

// A grid on a shown screen, so that real key and mouse events reach it.
class ShownGridEvents : public GridEvents
{
protected:
    // The grid is bound and shown but not loaded: each test first sets the hooks it needs and then
    // loads, so that the load already uses them.
    void SetUp() override
    {
        addFour();
        t.bindStandard();
        grid.resize(600, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    QPoint cellCentre(int col, int row) const
    {
        return inner.visualRect(inner.model()->index(row - 1, col)).center();
    }
    // The cell's place in a picture of the whole grid. visualRect is relative to the viewport,
    // below the titles, and has to be mapped; mouse events go to the viewport itself, so
    // cellCentre does without it.
    QRect cellRect(int col, int row) const
    {
        const QRect inView = inner.visualRect(inner.model()->index(row - 1, col));
        return QRect(inner.viewport()->mapTo(&grid, inView.topLeft()), inView.size());
    }
};

struct MouseCall
{
    Qt::MouseButton button;
    int col;
    int row;
    TObject *object;
    // Comparing whole calls lets a test check a vector of them at once: their number, their order
    // and each field.
    bool operator==(const MouseCall &) const = default;
};

TEST_F(ShownGridEvents, AMouseReleaseOnADataCellReachesTheScreen)
{
    grid.ZXLoadFromClass();
    std::vector<MouseCall> ups;
    grid.OnZXCellMouseUp = [&](Qt::MouseButton button, int col, int row, TObject *object, bool &) {
        ups.push_back({button, col, row, object});
    };
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(2, 3));
    QTest::mouseClick(inner.viewport(), Qt::RightButton, {}, cellCentre(1, 1));
    // Below the last row there is no data cell.
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, QPoint(5, inner.viewport()->height() - 2));
    EXPECT_EQ(ups, std::vector<MouseCall>({{Qt::LeftButton, 2, 3, t.list.Items(2)},
                                           {Qt::RightButton, 1, 1, t.list.Items(0)}}));
    // A disabled grid tells nothing.
    grid.SetZXEnabled(false);
    // The count stays at the two calls from before, so neither part of this click was reported.
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    EXPECT_EQ(ups.size(), 2u);
}

TEST_F(ShownGridEvents, ATitleClickMakesItsColumnCurrentAndTellsTheScreen)
{
    grid.ZXLoadFromClass();
    // The start is a different column and a row other than the first, so the test can tell the
    // column changing from the row staying.
    inner.setCurrentIndex(inner.model()->index(2, 1)); // row 3, column 1
    std::vector<MouseCall> fixed;
    grid.OnZXFixedCellMouseDown = [&](Qt::MouseButton button, int col, int row) {
        fixed.push_back({button, col, row, nullptr});
    };
    std::vector<int> dataDowns;
    grid.OnZXCellMouseDown = [&](Qt::MouseButton, int col, int, TObject *, bool &) { dataDowns.push_back(col); };
    const QHeaderView *header = inner.horizontalHeader();
    // The header's viewport receives the mouse, not the table's. sectionViewportPosition takes
    // scrolling into account, and 5 pixels further lies inside the title.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(fixed, std::vector<MouseCall>({{Qt::LeftButton, 2, 0, nullptr}}));
    EXPECT_EQ(inner.currentIndex().column(), 2);
    EXPECT_EQ(inner.Row(), 3); // the row stays
    EXPECT_TRUE(dataDowns.empty());

    // With a fixed column its data cells are fixed cells: the row becomes current.
    grid.ZXFixedCols = 1;
    // With one fixed column, column 0 counts as fixed even in a data row: the press goes to the
    // fixed-cell hook with row 2, makes that row current and never reaches the data hook.
    grid.CellMouseDown(0, 2, Qt::LeftButton);
    EXPECT_EQ(fixed.back(), (MouseCall{Qt::LeftButton, 0, 2, nullptr}));
    EXPECT_EQ(inner.Row(), 2);
    EXPECT_TRUE(dataDowns.empty());
    // An ordinary data cell is no fixed cell.
    grid.CellMouseDown(2, 1, Qt::LeftButton);
    EXPECT_EQ(fixed.size(), 2u);
    EXPECT_EQ(dataDowns, std::vector<int>({2}));
}

TEST_F(ShownGridEvents, APressOnACellOrATitleTellsTheScreenItsButton)
{
    grid.ZXLoadFromClass();
    std::vector<MouseCall> downs;
    // Both hooks write to the same list, so a press reported twice, or to the wrong hook, shows as
    // a wrong number of calls or a wrong object. Title presses carry row 0 and no object.
    grid.OnZXCellMouseDown = [&](Qt::MouseButton button, int col, int row, TObject *object, bool &) {
        downs.push_back({button, col, row, object});
    };
    grid.OnZXFixedCellMouseDown = [&](Qt::MouseButton button, int col, int row) {
        downs.push_back({button, col, row, nullptr});
    };
    const QHeaderView *header = inner.horizontalHeader();
    const struct {
        const char *name;
        bool title;
        Qt::MouseButton button;
        MouseCall expected;
    } cases[] = {
        {"left on a data cell", false, Qt::LeftButton, {Qt::LeftButton, 2, 3, t.list.Items(2)}},
        {"right on a data cell", false, Qt::RightButton, {Qt::RightButton, 2, 3, t.list.Items(2)}},
        {"middle on a data cell", false, Qt::MiddleButton, {Qt::MiddleButton, 2, 3, t.list.Items(2)}},
        {"left on a title", true, Qt::LeftButton, {Qt::LeftButton, 2, 0, nullptr}},
        {"right on a title", true, Qt::RightButton, {Qt::RightButton, 2, 0, nullptr}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        downs.clear();
        if (c.title)
            QTest::mousePress(header->viewport(), c.button, {},
                              QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        else
            QTest::mousePress(inner.viewport(), c.button, {}, cellCentre(2, 3));
        EXPECT_EQ(downs, std::vector<MouseCall>({c.expected}));
        // The press is released at the same place, so that the next case starts with no button
        // held down.
        QTest::mouseRelease(c.title ? header->viewport() : inner.viewport(), c.button, {},
                            c.title ? QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2)
                                    : cellCentre(2, 3));
    }
    // A right press after a left one on the same cell is still the right one.
    downs.clear();
    // The second press lands on a cell that is already current, so reporting must not depend on
    // the current cell changing, nor may it repeat the button of the first press.
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(1, 2));
    QTest::mouseClick(inner.viewport(), Qt::RightButton, {}, cellCentre(1, 2));
    EXPECT_EQ(downs, std::vector<MouseCall>({{Qt::LeftButton, 1, 2, t.list.Items(1)},
                                             {Qt::RightButton, 1, 2, t.list.Items(1)}}));
}

TEST_F(ShownGridEvents, AKeyReleaseReachesTheScreenBeforeTheRowIsSelected)
{
    QStringList events;
    grid.OnZXSelectAssign = [&](TZXMultiGrid &, int row, TObject *) {
        events << QStringLiteral("select:%1").arg(row);
    };
    grid.ZXLoadFromClass();
    // The load itself selects a row and reports it; that event is dropped so that only the keys'
    // events are compared.
    events.clear();
    grid.OnZXKeyUp = [&](TZXMultiGrid &sender, int &key, Qt::KeyboardModifiers shift) {
        EXPECT_EQ(&sender, &grid);
        events << QStringLiteral("up:%1:%2").arg(key).arg(shift.testFlag(Qt::ShiftModifier) ? 1 : 0);
    };
    inner.setFocus();
    QTest::keyClick(&inner, Qt::Key_Down);
    QTest::keyClick(&inner, Qt::Key_A, Qt::ShiftModifier);
    // Down moves from row 1 to 2, and its release is reported first and the selection second. A
    // with Shift changes no row, so it only gives two releases: A with Shift still held, then
    // Shift itself, by then no longer held.
    EXPECT_EQ(events, QStringList({QStringLiteral("up:%1:0").arg(Qt::Key_Down), QStringLiteral("select:2"),
                                   QStringLiteral("up:%1:1").arg(Qt::Key_A),
                                   QStringLiteral("up:%1:0").arg(Qt::Key_Shift)}));
    // A key the screen takes (sets to 0) selects nothing.
    grid.OnZXKeyUp = [&](TZXMultiGrid &, int &key, Qt::KeyboardModifiers) {
        events << QStringLiteral("taken:%1").arg(key);
        key = 0;
    };
    events.clear();
    QTest::keyClick(&inner, Qt::Key_Down);
    // The row had already moved when the key was pressed, so taking the release suppresses only
    // the selection and not the move.
    EXPECT_EQ(inner.Row(), 3);
    EXPECT_EQ(events, QStringList({QStringLiteral("taken:%1").arg(Qt::Key_Down)}));
}

TEST_F(ShownGridEvents, DrawingHooksSeeEveryDataCellAndACustomColumnIsTheirs)
{
    grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        set.Title = QStringLiteral("列%1").arg(col);
        if (col == 2)
            set.ColKind = ckCustom;
    };
    // Column 2 is given a text of solid blocks, which would leave many black pixels if the grid
    // drew it. The picture can thus show that a custom column's text is left out.
    grid.OnZXCellSet = [](TZXStringDataGrid &, int col, int, TObject *object, QString &text, bool &) {
        text = col == 2 ? QStringLiteral("■■■■") : static_cast<TZTStaff *>(object)->Name->GetValueText();
    };
    struct Drawn
    {
        int col;
        int row;
        TObject *object;
        QRect rect;
    };
    std::vector<Drawn> custom;
    std::vector<Drawn> after;
    std::vector<std::pair<int, bool>> selectedRows;
    // The fill stays 3 pixels inside the cell, clear of its lines. Its green is looked for
    // afterwards in the picture.
    grid.OnZXCustomDraw = [&](TZXMultiGrid &, TZXStringDataGrid &, QPainter &canvas, int col, int row,
                              const QRect &rect, TObject *object) {
        custom.push_back({col, row, object, rect});
        canvas.fillRect(rect.adjusted(3, 3, -3, -3), QColor(0, 200, 0));
    };
    grid.OnZXAfterDraw = [&](TZXMultiGrid &, TZXStringDataGrid &, QPainter &canvas, int col, int row,
                             const QRect &rect, TObject *object) {
        after.push_back({col, row, object, rect});
        if (col == 1 && row == 2)
            canvas.fillRect(rect.adjusted(2, 2, -2, -2), QColor(200, 0, 200));
    };
    grid.OnZXAfterDrawEx = [&](TZXMultiGrid &, TZXStringDataGrid &, QPainter &, int col, int row, const QRect &,
                               TObject *, QStyle::State state) {
        if (col == 1)
            selectedRows.emplace_back(row, state.testFlag(QStyle::State_Selected));
    };
    grid.ZXLoadFromClass();
    // The selected row is set before the grab, since the states collected while drawing must name
    // row 3 alone.
    inner.SetRow(3);
    const QImage picture = ui::grabImage(grid);

    // Every custom cell of the four rows was the screen's, with its object and rectangle.
    ASSERT_GE(custom.size(), 4u);
    for (const Drawn &d : custom) {
        EXPECT_EQ(d.col, 2);
        EXPECT_EQ(d.object, grid.GetRowObject(d.row));
        // The hook gets the rectangle in viewport coordinates, the ones its painter uses, so it is
        // compared without the mapping that cellRect does for pictures.
        EXPECT_EQ(d.rect, inner.visualRect(inner.model()->index(d.row - 1, 2)));
    }
    EXPECT_GT(pixelsOf(picture, cellRect(2, 1), QColor(0, 200, 0)), 100);
    // The text the screen gave a custom cell is not drawn: only the screen draws there.
    EXPECT_EQ(pixelsOf(picture, cellRect(2, 1), Qt::black, 150), 0);
    EXPECT_GT(pixelsOf(picture, cellRect(1, 1), Qt::black, 150), 0); // a text cell's text is
    // The after-draw ran for the cells of every column, over what the grid drew.
    for (int col = 0; col < 5; ++col)
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [col](const Drawn &d) {
            return d.col == col && d.row == 4 && d.object != nullptr;
        })) << col;
    // The violet fill covers a cell whose own text was drawn by the grid, so finding it shows that
    // the hook paints last.
    EXPECT_GT(pixelsOf(picture, cellRect(1, 2), QColor(200, 0, 200)), 100);
    // The draw state tells the selected row.
    ASSERT_FALSE(selectedRows.empty());
    for (const auto &[row, selected] : selectedRows)
        EXPECT_EQ(selected, row == 3) << row;
}

TEST_F(ShownGridEvents, TheCrossOfTheCurrentRowAndColumnIsHighlighted)
{
    grid.ZXLoadFromClass();
    inner.setCurrentIndex(inner.model()->index(1, 2)); // row 2, column 2
    const QColor cross = ZXQColor(grid.ZXClossSelColor);
    // The colour must be absent before the cross is switched on, or the later counts would prove
    // nothing.
    EXPECT_EQ(pixelsOf(ui::grabImage(grid), cellRect(2, 4), cross, 6), 0);
    grid.SetZXDispClossSel(true);
    QImage picture = ui::grabImage(grid);
    // Text and lines cover part of a highlighted cell, so more than half of its pixels is asked
    // for and not all of them. Cell (2, 4) shares only the column with the current cell (2, 2),
    // and (1, 4) shares neither.
    const int area = cellRect(2, 4).width() * cellRect(2, 4).height();
    EXPECT_GT(pixelsOf(picture, cellRect(2, 4), cross, 6), area / 2); // same column
    EXPECT_EQ(pixelsOf(picture, cellRect(1, 4), cross, 6), 0);        // neither row nor column
    // The cross follows the current cell.
    inner.setCurrentIndex(inner.model()->index(3, 1)); // row 4, column 1
    picture = ui::grabImage(grid);
    EXPECT_GT(pixelsOf(picture, cellRect(1, 1), cross, 6), area / 2);
    EXPECT_EQ(pixelsOf(picture, cellRect(2, 1), cross, 6), 0);
    // With one row there is no cross.
    while (t.list.Count() > 1)
        t.list.Delete(t.list.Count() - 1);
    grid.ZXLoadFromClass();
    inner.setCurrentIndex(inner.model()->index(0, 1));
    EXPECT_EQ(pixelsOf(ui::grabImage(grid), cellRect(2, 1), cross, 6), 0);
}

TEST_F(ShownGridEvents, AnUndrawnSelectionKeepsTheRowsColour)
{
    grid.ZXLoadFromClass();
    inner.SetRow(2);
    inner.setFocus();
    const QRect cell = cellRect(2, 2);
    const int area = cell.width() * cell.height();
    // The selection colour, whichever of the palette's groups the window is drawn in.
    const auto highlighted = [&](const QImage &picture) {
        return std::max(pixelsOf(picture, cell, inner.palette().color(QPalette::Active, QPalette::Highlight), 6),
                        pixelsOf(picture, cell, inner.palette().color(QPalette::Inactive, QPalette::Highlight), 6));
    };
    EXPECT_GT(highlighted(ui::grabImage(grid)), area / 2);
    grid.SetZXUndrawSelect(true);
    // The row is still the current one; only its highlight is gone, and the cell falls back to the
    // colour it would have unselected.
    EXPECT_EQ(highlighted(ui::grabImage(grid)), 0);
    // The row's own colour: its stripe, or the grid's background.
    const QImage picture = ui::grabImage(grid);
    QColor rowColour = inner.Grid().GetColorRow(2);
    if (!rowColour.isValid())
        rowColour = inner.palette().color(QPalette::Base);
    EXPECT_GT(pixelsOf(picture, cell, rowColour, 6), area / 2);
}

TEST_F(ShownGridEvents, TheGridLinesFollowThePenStyle)
{
    grid.ZXLoadFromClass();
    // The current row is moved away from row 2, so that the selection colour does not mix with the
    // line being measured.
    inner.SetRow(4);
    const QRect cell = cellRect(1, 2);
    // A strip one pixel wide along the cell's right edge. It leaves out the first pixel and the
    // last two, so that the horizontal lines are not counted with the vertical one.
    const QRect rightEdge(cell.right(), cell.top() + 1, 1, cell.height() - 3);
    const QColor pen(0xFF, 0xCB, 0xB3);
    const int dotted = pixelsOf(ui::grabImage(grid), rightEdge, pen, 12);
    EXPECT_EQ(grid.ZXGridPenStyle(), Qt::DotLine);
    grid.SetZXGridPenStyle(Qt::SolidLine);
    const int solid = pixelsOf(ui::grabImage(grid), rightEdge, pen, 12);
    EXPECT_EQ(solid, rightEdge.height());
    // A solid line fills the strip and a dotted one leaves gaps. For a strip of 17 pixels the
    // integer bound is 17 * 3 / 4 = 12, so at most 11 may have the line's colour.
    EXPECT_LT(dotted, solid * 3 / 4);
    grid.SetZXGridPenStyle(Qt::NoPen);
    EXPECT_EQ(pixelsOf(ui::grabImage(grid), rightEdge, pen, 12), 0);
}

struct NextEditCase
{
    TZXNextEdit next;
    int fromCol;
    int fromRow;
    int toCol; // -1: the editor closes and the cell stays current
    int toRow;
};

TEST_F(ShownGridEvents, EnterMovesTheEditorToTheNextEditableCell)
{
    // Columns 1 and 2 are editable, column 3 not; four rows.
    grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        set.Editable = col == 1 || col == 2;
    };
    // Going down from the last row continues at the top of the next editable column, so (1, 4)
    // leads to (2, 1). Going right from column 2 skips column 3, which is not editable, and
    // continues at (1, 3). From (2, 4) no editable cell is left in either direction.
    const NextEditCase cases[] = {
        {neDownRight, 1, 2, 1, 3}, {neDownRight, 1, 4, 2, 1}, {neDownRight, 2, 4, -1, -1},
        {neRightDown, 1, 2, 2, 2}, {neRightDown, 2, 2, 1, 3}, {neRightDown, 2, 4, -1, -1},
        {neNone, 1, 2, -1, -1},
    };
    for (const NextEditCase &c : cases) {
        grid.ZXNextEdit = c.next;
        // Loading again asks for the column settings and starts each case from a freshly filled
        // grid.
        grid.ZXLoadFromClass();
        inner.setFocus();
        inner.setCurrentIndex(inner.model()->index(c.fromRow - 1, c.fromCol));
        QTest::keyClick(&inner, Qt::Key_F2);
        TInplaceEditList *editor = inner.InplaceEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        // Pending events are handled first, so that an editor opened or closed after the key is in
        // its final state when it is looked at.
        QCoreApplication::processEvents();
        const QString label = QStringLiteral("%1 from %2,%3").arg(c.next).arg(c.fromCol).arg(c.fromRow);
        // The editor is fetched again, since after the move it may be a different object or none
        // at all. In the closing cases a hidden editor counts as closed.
        TInplaceEditList *after = inner.InplaceEditor();
        if (c.toCol < 0) {
            EXPECT_TRUE(after == nullptr || !after->isVisible()) << label.toStdString();
            EXPECT_EQ(inner.currentIndex().column(), c.fromCol) << label.toStdString();
            EXPECT_EQ(inner.Row(), c.fromRow) << label.toStdString();
        } else {
            ASSERT_TRUE(after != nullptr && after->isVisible()) << label.toStdString();
            EXPECT_EQ(after->Col(), c.toCol) << label.toStdString();
            EXPECT_EQ(after->Row(), c.toRow) << label.toStdString();
            EXPECT_EQ(inner.currentIndex().column(), c.toCol) << label.toStdString();
            EXPECT_EQ(inner.Row(), c.toRow) << label.toStdString();
            // The editor opened by the move is closed again, so that the next case does not begin
            // in the middle of an edit.
            QTest::keyClick(after, Qt::Key_Escape);
        }
    }
}

// Nested rows: each parent has two children, the first of which has one child.
class NestedEvents : public GridEvents
{
protected:
    NestedEvents()
    {
        for (int i = 0; i < 2; ++i)
            t.add(QStringLiteral("P%1").arg(i), QStringLiteral("親%1").arg(i));
        for (int i = 0; i < 2; ++i) {
            // The children are stored flat as 子0a, 子0b, 子1a, 子1b, so those of parent p are at 2p
            // and 2p + 1. The nest hook below depends on this order.
            auto *a = static_cast<TZTStaff *>(children.ZXAdd());
            a->Name->SetText(QStringLiteral("子%1a").arg(i));
            auto *b = static_cast<TZTStaff *>(children.ZXAdd());
            b->Name->SetText(QStringLiteral("子%1b").arg(i));
            auto *g = static_cast<TZTStaff *>(grandchildren.ZXAdd());
            g->Name->SetText(QStringLiteral("孫%1").arg(i));
        }
        t.bindStandard();
        // The nest settings and the hook have to be in place before the load at the end, which
        // builds the rows from them. With naOpen the nested rows are there from the start.
        grid.ZXNestCol = 1;
        grid.ZXNestDefAction = naOpen;
        // The hook is given an object and its level and adds the objects one level below. The
        // first child of a parent has an even index: child 2 gives grandchild 2 / 2 = 1. For a
        // grandchild nothing is added, which ends the nesting.
        grid.OnNestSet = [this](int level, TObject *object, std::vector<TObject *> &next) {
            if (level == 1) {
                const int parent = t.list.IndexOf(object);
                next.push_back(children.Items(2 * parent));
                next.push_back(children.Items(2 * parent + 1));
            } else if (level == 2) {
                const int child = children.IndexOf(object);
                if (child % 2 == 0)
                    next.push_back(grandchildren.Items(child / 2));
            }
        };
        grid.ZXLoadFromClass();
    }
    TZXList children{nullptr, TZXDataClass::Of<TZTStaff>()};
    TZXList grandchildren{nullptr, TZXDataClass::Of<TZTStaff>()};
};

// One stored cell with its place in the nesting: the level from 1, the topmost object, the object
// directly above and the row's own object.
struct StoreCall
{
    int level;
    TObject *top;
    TObject *parent;
    TObject *row;
    QString text;
    bool operator==(const StoreCall &) const = default;
};

TEST_F(NestedEvents, StoringTellsEachCellsRowWithItsNesting)
{
    // Rows: 親0 子0a 孫0 子0b 親1 子1a 孫1 子1b.
    ASSERT_EQ(grid.RowObjectCount(), 8);
    std::vector<StoreCall> stored;
    // The hook sees this variable by reference, so the test can switch the column it records
    // without setting the hook again.
    int watched = 1;
    grid.OnZXSaveToClass2 = [&](int level, TObject *top, TObject *parent, TObject *row, int col,
                                const QString &text) {
        if (col == watched)
            stored.push_back({level, top, parent, row, text});
    };
    grid.ZXSaveToClass();
    TObject *p0 = t.list.Items(0);
    TObject *p1 = t.list.Items(1);
    TObject *c0a = children.Items(0);
    TObject *c1a = children.Items(2);
    // The top stays the same through a whole branch while the parent changes with the level: 孫0
    // has 親0 as top and 子0a as parent. A row of level 1 is its own top and has no parent.
    EXPECT_EQ(stored, std::vector<StoreCall>({
                          {1, p0, nullptr, p0, QStringLiteral("親0")},
                          {2, p0, p0, c0a, QStringLiteral("子0a")},
                          {3, p0, c0a, grandchildren.Items(0), QStringLiteral("孫0")},
                          {2, p0, p0, children.Items(1), QStringLiteral("子0b")},
                          {1, p1, nullptr, p1, QStringLiteral("親1")},
                          {2, p1, p1, c1a, QStringLiteral("子1a")},
                          {3, p1, c1a, grandchildren.Items(1), QStringLiteral("孫1")},
                          {2, p1, p1, children.Items(3), QStringLiteral("子1b")},
                      }));

    // A handled cell click stores that cell alone, with its nesting.
    stored.clear();
    grid.OnZXCellMouseDown = [](Qt::MouseButton, int, int, TObject *, bool &changed) { changed = true; };
    watched = 2;
    // Row 7 is 孫1. Its group was never set, so column 2 stores an empty text, and the single entry
    // shows that no other row was written.
    grid.CellMouseDown(2, 7, Qt::LeftButton);
    EXPECT_EQ(stored, std::vector<StoreCall>({{3, p1, c1a, grandchildren.Items(1), QString()}}));
}

struct ButtonCall
{
    TZXMultiButton button;
    int level;
    TObject *top;
    TObject *parent;
    TObject *row;
    bool operator==(const ButtonCall &) const = default;
};

TEST_F(NestedEvents, RecordButtonsTellTheCurrentRowsNestingAndMayBeCancelled)
{
    grid.LinkList(&t.list, [] { return std::make_unique<TfrmZXBase>(); });
    std::vector<ButtonCall> settings;
    // The setting hook runs before the before hook and sees the row's own object. Its last two
    // arguments are references through which a screen may change the form and the list.
    grid.OnZXBtnClickSetting = [&](TZXMultiGrid &, TZXMultiButton button, int level, TObject *top,
                                   TObject *parent, TObject *row, TZXEditFormClass &, TZXList *&) {
        settings.push_back({button, level, top, parent, row});
    };
    std::vector<ButtonCall> befores;
    std::vector<TObject *> targets;
    std::vector<TObject *> rowObjects;
    QStringList rowNames; // the row objects live only during their click
    bool cancel = true;
    grid.OnZXBtnClickBefore2 = [&](TZXMultiGrid &, TZXMultiButton button, int level, TObject *top,
                                   TObject *parent, TObject *row, TObject *target, TZXShowParam &param,
                                   bool &ACancel) {
        // The row is left null here because an edit passes a copy whose address cannot be
        // foreseen. Its pointer and its name are kept in separate lists instead.
        befores.push_back({button, level, top, parent, nullptr});
        rowObjects.push_back(row);
        rowNames << (row != nullptr ? static_cast<TZTStaff *>(row)->Name->GetValueText() : QString());
        targets.push_back(target);
        // The show mode follows from the button: 2 for update, 3 for copy, 6 for down and 1 for
        // the others used here.
        EXPECT_EQ(param.ShowMode, button == mbUpd ? 2 : button == mbCopy ? 3 : button == mbDown ? 6 : 1);
        ACancel = cancel;
    };
    grid.OnZXBtnClickAfter = [](TZXMultiGrid &, TZXMultiButton, TObject *, TZXShowParam &, bool &) {};
    TObject *p1 = t.list.Items(1);
    TObject *c1a = children.Items(2);
    TObject *g1 = grandchildren.Items(1);
    inner.SetRow(7); // 孫1
    // Row 7 is 孫1, so the level is 3, the top 親1 and the parent 子1a.
    grid.Button(mbUpd)->click();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0], (ButtonCall{mbUpd, 3, p1, c1a, g1}));
    ASSERT_EQ(befores.size(), 1u);
    EXPECT_EQ(befores[0], (ButtonCall{mbUpd, 3, p1, c1a, nullptr}));
    // The edit works on a copy of the row's object: the copy is the row object, the
    // row's own object the target.
    EXPECT_EQ(targets[0], g1);
    EXPECT_NE(rowObjects[0], g1);
    EXPECT_EQ(rowNames[0], QStringLiteral("孫1"));
    EXPECT_TRUE(t.modal.shownForms().empty()); // cancelled before the form

    // New has no row object in its setting and no target.
    inner.SetRow(2);
    grid.Button(mbNew)->click();
    // Row 2 is 子0a, directly under 親0, so top and parent are the same object. The position is that
    // of the current row even though a new record has no row yet.
    EXPECT_EQ(settings.back(), (ButtonCall{mbNew, 2, t.list.Items(0), t.list.Items(0), nullptr}));
    EXPECT_EQ(targets.back(), nullptr);
    // The cancelled new record was never added to the list.
    EXPECT_EQ(t.list.Count(), 2);

    // Cancelled, the down button moves nothing; let through, it moves the row.
    inner.SetRow(1);
    grid.Button(mbDown)->click();
    EXPECT_EQ(shownNames(grid).mid(0, 2), QStringList({QStringLiteral("親0"), QStringLiteral("子0a")}));
    // The hook reads this flag by reference, so from here on the same click is carried out.
    cancel = false;
    grid.Button(mbDown)->click();
    // Row 1 changes places with the row shown below it, so 親0 moves under 子0a.
    EXPECT_EQ(shownNames(grid).mid(0, 2), QStringList({QStringLiteral("子0a"), QStringLiteral("親0")}));
    EXPECT_EQ(targets.back(), t.list.Items(0));
    // The rows were exchanged whole (the nest column's texts went with them) and the
    // moved object is still the selected one.
    EXPECT_EQ(inner.Cells(1, 2), QStringLiteral("親0"));
    EXPECT_EQ(grid.GetZXSelClass(0), t.list.Items(0));
}

// Differs from its base only in the object name, by which a test recognises which form was shown.
class TfrmOtherEdit : public TfrmZXBase
{
public:
    TfrmOtherEdit() { setObjectName(QStringLiteral("frmOtherEdit")); }
};

TEST_F(GridEvents, AClickMayTakeAnotherEditFormAndList)
{
    addFour();
    t.bindStandard();
    grid.LinkList(&t.list, [] { return std::make_unique<TfrmZXBase>(); });
    grid.ZXLoadFromClass();
    TZXList other{nullptr, TZXDataClass::Of<TZTStaff>()};
    static_cast<TZTStaff *>(other.ZXAdd())->Name->SetText(QStringLiteral("別"));
    int listSize = -1;
    grid.OnZXBtnClickBefore = [&](TZXMultiGrid &, TZXMultiButton, TObject *object, TZXShowParam &param, bool &) {
        // The size is taken while the before hook runs. It is 1 although a record is being
        // created, so the new object joins the list only after the form is confirmed.
        listSize = param.RecordList->Count();
        static_cast<TZTStaff *>(object)->Name->SetText(QStringLiteral("新人"));
    };
    grid.OnZXBtnClickSetting = [&](TZXMultiGrid &, TZXMultiButton, int, TObject *, TObject *, TObject *,
                                   TZXEditFormClass &formClass, TZXList *&list) {
        formClass = [] { return std::make_unique<TfrmOtherEdit>(); };
        list = &other;
    };
    // The form's answer is queued before the click, which shows the form and waits for it.
    t.modal.queueResult(ui::mrOk);
    grid.Button(mbNew)->click();
    ASSERT_EQ(t.modal.shownForms().size(), 1u);
    EXPECT_EQ(t.modal.shownForms()[0].objectName, QStringLiteral("frmOtherEdit"));
    EXPECT_EQ(listSize, 1); // the form was handed the other list
    // The linked list keeps its four records; the new one went to the list chosen for this click.
    EXPECT_EQ(t.list.Count(), 4);
    ASSERT_EQ(other.Count(), 2);
    EXPECT_EQ(static_cast<TZTStaff *>(other.Items(1))->Name->GetValueText(), QStringLiteral("新人"));

    // No list for the click: nothing runs.
    grid.OnZXBtnClickSetting = [&](TZXMultiGrid &, TZXMultiButton, int, TObject *, TObject *, TObject *,
                                   TZXEditFormClass &, TZXList *&list) { list = nullptr; };
    listSize = -1;
    grid.Button(mbNew)->click();
    // The value is still the -1 set before the click, so the before hook was not reached, and no
    // second form was shown.
    EXPECT_EQ(listSize, -1);
    EXPECT_EQ(t.modal.shownForms().size(), 1u);
    // Without the hook the linked form and list serve again.
    grid.OnZXBtnClickSetting = nullptr;
    t.modal.queueResult(ui::mrOk);
    grid.Button(mbNew)->click();
    ASSERT_EQ(t.modal.shownForms().size(), 2u);
    EXPECT_NE(t.modal.shownForms()[1].objectName, QStringLiteral("frmOtherEdit"));
    // With the hook removed, the confirmed record goes to the linked list, which grows from 4 to
    // 5.
    EXPECT_EQ(t.list.Count(), 5);
}

TEST_F(GridEvents, TheScreenNamesTheRowSelectedAfterALoad)
{
    addFour();
    t.bindStandard();
    std::vector<TObject *> assigned;
    grid.OnZXSelectAssign = [&](TZXMultiGrid &, int, TObject *object) { assigned.push_back(object); };
    TObject *initial = t.list.Items(2);
    // The hook reads initial by reference each time the grid loads, so the test only changes the
    // variable to name another object.
    grid.OnZXSetInitialSelClass = [&](TObject *&object) { object = initial; };
    grid.ZXLoadFromClass();
    EXPECT_EQ(inner.Row(), 3);
    // There is a single report, for the named row; the first row is not selected and reported on
    // the way.
    EXPECT_EQ(assigned, std::vector<TObject *>({t.list.Items(2)}));
    // An object not shown (or none) leaves the current row selected.
    TZTStaff stranger;
    // The casts give both entries the same type, which the list in the loop needs. One object is
    // in no row and the other is null.
    for (TObject *named : {static_cast<TObject *>(&stranger), static_cast<TObject *>(nullptr)}) {
        initial = named;
        assigned.clear();
        grid.ZXLoadFromClass();
        ASSERT_GE(inner.Row(), 1);
        EXPECT_EQ(assigned, std::vector<TObject *>({grid.GetRowObject(inner.Row())}));
    }
    // Not asked when nothing may be selected after a load.
    grid.ZXIniForceUnselect = true;
    // A shown object is named on purpose: were the hook still followed, row 4 would be selected
    // and reported.
    initial = t.list.Items(3);
    assigned.clear();
    grid.ZXLoadFromClass();
    EXPECT_TRUE(assigned.empty());
}

TEST_F(GridEvents, SelectingARowReloadsTheDependentEditsBetweenTheScreensHooks)
{
    addFour();
    t.bindStandard();
    QStringList events;
    grid.OnZXSelectAssign = [&](TZXMultiGrid &, int row, TObject *object) {
        events << QStringLiteral("assign:%1:%2").arg(row).arg(t.list.IndexOf(object));
    };
    // The row counts from 1 and the object's position in the list from 0, so matching pairs such
    // as 4:3 show that row and object belong together.
    grid.OnZXSelectAssignLoadClassBefore = [&](TZXMultiGrid &sender, int row, TObject *object) {
        EXPECT_EQ(&sender, &grid);
        events << QStringLiteral("before:%1:%2").arg(row).arg(t.list.IndexOf(object));
    };
    grid.OnZXSelectAssignLoadClassAfter = [&](TZXMultiGrid &, int row, TObject *object) {
        events << QStringLiteral("after:%1:%2").arg(row).arg(t.list.IndexOf(object));
    };
    grid.ZXLoadFromClass();
    inner.SetRow(4);
    grid.SelectCurrentRow();
    // The load reports row 1, and moving to row 4 and selecting it reports that row once. Each
    // selection calls the assign hook first and then the pair around the reload of the dependent
    // edits.
    EXPECT_EQ(events, QStringList({QStringLiteral("assign:1:0"), QStringLiteral("before:1:0"),
                                   QStringLiteral("after:1:0"), QStringLiteral("assign:4:3"),
                                   QStringLiteral("before:4:3"), QStringLiteral("after:4:3")}));
    // An empty grid selects nothing and tells nothing.
    events.clear();
    t.list.Clear();
    grid.ZXLoadFromClass();
    grid.SelectCurrentRow();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(GridEvents, TheScreenMayReplaceTheSelectedObject)
{
    addFour();
    t.bindStandard();
    grid.ZXLoadFromClass();
    inner.SetRow(2);
    TZTStaff replacement;
    TObject *seen = nullptr;
    grid.OnZXCustomSelClass = [&](TZXMultiGrid &, TObject *selected, TObject *&custom) {
        seen = selected;
        custom = &replacement;
    };
    // With 0 the grid returns the row's own object without asking the screen; with 1 it passes
    // that object to the hook and returns what the hook put in its place.
    EXPECT_EQ(grid.GetZXSelClass(0), t.list.Items(1));
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(grid.GetZXSelClass(1), &replacement);
    EXPECT_EQ(seen, t.list.Items(1));
    // Nothing selected: nothing to replace.
    seen = nullptr;
    t.list.Clear();
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.GetZXSelClass(1), nullptr);
    // The hook is not called with a null object, so a screen's hook can count on a selected one.
    EXPECT_EQ(seen, nullptr);
}

TEST_F(GridEvents, RowsAndColumnsAreRefilledFromTheirObjects)
{
    addFour();
    t.bindStandard();
    grid.ZXLoadFromClass();
    // The checks are held by the grid and not by the staff, so refilling the rows from the objects
    // must not lose them. Column 4 is the check column.
    grid.CheckAll(4);
    for (int i = 0; i < 4; ++i) {
        staff(i)->Name->SetText(QStringLiteral("新%1").arg(i));
        staff(i)->Group->SetText(QStringLiteral("新班%1").arg(i));
    }
    // One column, counted after the fixed columns.
    grid.ZXFixedCols = 1;
    // The number counts from 0 after the fixed columns: with one fixed column, 1 means grid column
    // 2. Column 1 therefore still shows the old names although the objects have changed.
    grid.RefreshCol(1);
    EXPECT_EQ(inner.Cells(1, 1), QStringLiteral("職員1"));
    EXPECT_EQ(inner.Cells(2, 1), QStringLiteral("新班0"));
    EXPECT_EQ(inner.Cells(2, 4), QStringLiteral("新班3"));
    grid.RefreshCol(7); // outside the columns: nothing
    // Every row, the checks kept.
    grid.RefreshAllRows();
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(inner.Cells(1, row), QStringLiteral("新%1").arg(row - 1));
        EXPECT_EQ(inner.Cells(2, row), QStringLiteral("新班%1").arg(row - 1));
    }
    EXPECT_EQ(grid.GetCheckCount(4), 4);
    // Painting may be held back during a refill, but it must be released again by the end or the
    // grid would stay frozen.
    EXPECT_FALSE(inner.PaintLocked());
}

TEST_F(GridEvents, AnAddedColumnTakesItsColumnSetAndItsCells)
{
    addFour();
    t.bindStandard();
    grid.ZXLoadFromClass();
    // The earlier hook is copied before it is replaced, and the new one passes the old columns on
    // to it. The copy has to outlive the new hook, which captures it by reference.
    const auto bound = grid.OnZXColSet;
    std::vector<int> asked;
    grid.OnZXColSet = [&](TZXStringDataGrid &g, int col, TZXColSet &set) {
        asked.push_back(col);
        if (col == 5) {
            set.Title = QStringLiteral("コード");
            set.Width = 77;
        } else {
            bound(g, col, set);
        }
    };
    const auto cells = grid.OnZXCellSet;
    grid.OnZXCellSet = [&](TZXStringDataGrid &g, int col, int row, TObject *object, QString &text, bool &checked) {
        if (col == 5)
            text = static_cast<TZTStaff *>(object)->Code->GetValueText();
        else
            cells(g, col, row, object, text, checked);
    };
    grid.AddCol();
    // Only the new column is asked for its settings; those of columns 0 to 4 are not requested
    // again.
    EXPECT_EQ(asked, std::vector<int>({5}));
    ASSERT_EQ(inner.ColCount(), 6);
    // The first five columns are 0 to 4, so the added one has index 5. Its column set must exist
    // before the title, width and cells are examined.
    ASSERT_NE(grid.ColSet(5), nullptr);
    EXPECT_EQ(inner.Cells(5, 0), QStringLiteral("コード"));
    EXPECT_EQ(inner.columnWidth(5), 77);
    EXPECT_EQ(inner.Cells(5, 3), QStringLiteral("S3"));
    EXPECT_EQ(inner.Cells(1, 3), QStringLiteral("職員3")); // the other columns stay
}

TEST_F(GridEvents, NextRowsAndCheckedObjects)
{
    addFour();
    t.bindStandard();
    grid.ZXLoadFromClass();
    // A press on a check cell toggles it, so rows 2 and 4 end up checked and rows 1 and 3 not.
    grid.CellMouseDown(4, 2, Qt::LeftButton);
    grid.CellMouseDown(4, 4, Qt::LeftButton);
    TZTStaff stranger;
    // The last row has no next one. An object in no row and a null pointer give null and false, so
    // callers may ask about either.
    const struct
    {
        TObject *object;
        TObject *next;
        bool checked;
    } cases[] = {
        {t.list.Items(0), t.list.Items(1), false}, {t.list.Items(1), t.list.Items(2), true},
        {t.list.Items(3), nullptr, true},          {&stranger, nullptr, false},
        {nullptr, nullptr, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(grid.GetNextRowObject(c.object), c.next) << t.list.IndexOf(c.object);
        EXPECT_EQ(grid.IsCheckedObject(4, c.object), c.checked) << t.list.IndexOf(c.object);
        // Column -2 gives the same answer as 4, the number of the check column, for each of these
        // objects.
        EXPECT_EQ(grid.IsCheckedObject(-2, c.object), c.checked) << t.list.IndexOf(c.object);
        // A column that is no check column checks nothing.
        EXPECT_FALSE(grid.IsCheckedObject(1, c.object));
    }
}

} // namespace
