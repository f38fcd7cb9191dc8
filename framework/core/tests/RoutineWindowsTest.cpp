// The window, drawing and picture routines, on offscreen widgets and small
// pictures made in the test.

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Runs TZXRoutine's window, drawing and picture helpers on real Qt widgets and in-memory images,
// then reads back geometry, enabled state, focus, pixels or stream positions. Forms live on the
// stack and own their child controls, so both go when the test ends. Where pixels are read back
// after drawing, the painter is closed first by an inner block. The stream tests encode a small
// picture to bytes, feed these through a QBuffer and compare what was loaded. Creating widgets
// needs a running QApplication.
class RoutineWindowsTest : public ::testing::Test {
protected:
    TZXRoutine routine;
};

// The parent owns the edit, and left and top are relative to that parent. The object name lets a
// test identify the control later; the size is fixed, so only the position decides any ordering.
QLineEdit* editAt(QWidget* parent, int left, int top, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, 80, 20);
    return edit;
}

TEST_F(RoutineWindowsTest, ControlsAreCentredOverOneAnother)
{
    QWidget form;
    auto* original = new QWidget(&form);
    original->setGeometry(10, 40, 300, 60);
    auto* target = new QWidget(&form);
    target->setGeometry(0, 0, 100, 20);

    // 10 + (300 - 100) / 2 = 110; the vertical position must not change.
    routine.WSetCenterX(original, target);
    EXPECT_EQ(target->x(), 110);
    EXPECT_EQ(target->y(), 0);
    // 40 + (60 - 20) / 2 = 60, while x keeps the value set before.
    routine.WSetCenterY(original, target);
    EXPECT_EQ(target->y(), 60);

    // (201 - 100) / 2 = 50.5 and (101 - 20) / 2 = 40.5 both lose their half.
    routine.WSetWinControlCenter(TRect{0, 0, 201, 101}, target);
    EXPECT_EQ(target->pos(), QPoint(50, 40)) << "the halves are truncated";
    // The first argument is added to the centred position. The target is wider than the rectangle,
    // so centring gives (50 - 100) / 2 = -25, and -20 more makes -45.
    routine.WSetWinControlCenterX(-20, TRect{0, 0, 50, 50}, target);
    EXPECT_EQ(target->x(), -45);
}

TEST_F(RoutineWindowsTest, FormsAreKeptWithinTheWorkAreaRaisedToTheMinimumAndCentred)
{
    const TRect work = routine.WGetDeskTopRect();
    // The sizes below are derived from the work area, so an empty one would make the checks
    // meaningless; the test stops here instead.
    ASSERT_GT(work.Width(), 0);
    ASSERT_GT(work.Height(), 0);

    QWidget sizeable;
    sizeable.resize(work.Width() + 200, work.Height() + 100);
    // A sizeable window larger than the work area is cut down to it in both directions and then
    // sits at the origin.
    routine.WNormalizeFormSize(&sizeable, 100, 100);
    EXPECT_EQ(sizeable.size(), QSize(work.Width(), work.Height()));
    EXPECT_EQ(sizeable.pos(), QPoint(0, 0));

    QDialog dialogBorder;
    // With this fixed-size border the window is not cut to the work area: its extra 40 pixels
    // stay, and centring puts x at -40 / 2 = -20.
    dialogBorder.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    dialogBorder.resize(work.Width() + 40, 50);
    routine.WNormalizeFormSize(&dialogBorder, 120, 200);
    EXPECT_EQ(dialogBorder.size(), QSize(work.Width() + 40, 120)) << "kept its width, raised its height";
    EXPECT_EQ(dialogBorder.pos(), QPoint(-20, (work.Height() - 120) / 2));

    QWidget small;
    small.resize(50, 60);
    // The minimum height comes before the minimum width: 300, 400 leads to a size 400 wide and 300
    // high.
    routine.WNormalizeFormSize(&small, 300, 400);
    EXPECT_EQ(small.size(), QSize(400, 300));
    EXPECT_EQ(small.pos(), QPoint((work.Width() - 400) / 2, (work.Height() - 300) / 2));

    routine.WNormalizeFormSize(nullptr, 300, 400); // nothing to do
}

TEST_F(RoutineWindowsTest, LockingAndUnlockingKeepsControlsThatWereDisabledBefore)
{
    QWidget form;
    QLineEdit* a = editAt(&form, 0, 0, "a");
    QLineEdit* b = editAt(&form, 0, 30, "b");
    auto* panel = new QFrame(&form);
    QLineEdit* c = editAt(panel, 0, 0, "c");
    QLineEdit* d = editAt(panel, 0, 30, "d");
    // One control on the form and one inside the panel are disabled beforehand, so the memory of
    // earlier states is tested on both levels.
    b->setEnabled(false);
    d->setEnabled(false);

    // False locks. The controls that are already disabled have to be noted at this point, since
    // afterwards they look the same as the others.
    routine.WControlLock(&form, false);
    for (QWidget* control : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(panel),
                             static_cast<QWidget*>(c), static_cast<QWidget*>(d)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // Unlocking enables all but the noted controls, so b and d stay as the form had set them.
    routine.WControlLock(&form, true);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(c->isEnabled());
    EXPECT_FALSE(d->isEnabled());

    // Unlocking again changes nothing: the list was used up.
    routine.WControlLock(&form, true);
    // The notes from the lock are spent after one unlock, so a further one enables b as well. Lock
    // and unlock therefore have to be called in pairs.
    EXPECT_TRUE(b->isEnabled()) << "a second unlock enables everything";
}

// The controls that take focus, in the order Tab visits them from the first.
std::vector<QString> tabChain(QWidget* form, QWidget* first, int count)
{
    // Qt links the widgets of a window in a ring, so the walk ends by count and not at a last
    // element. At least one widget in the ring must accept Tab, or the loop would not finish.
    std::vector<QString> names;
    QWidget* widget = first;
    while (static_cast<int>(names.size()) < count) {
        // The bit test also accepts StrongFocus, which contains TabFocus. Labels and plain frames
        // have no focus policy and drop out here.
        if (widget->focusPolicy() & Qt::TabFocus)
            names.push_back(widget->objectName());
        // The form is a link in the ring too and is stepped over.
        widget = widget->nextInFocusChain();
        if (widget == form)
            widget = widget->nextInFocusChain();
    }
    return names;
}

TEST_F(RoutineWindowsTest, TabOrderFollowsPositionsWithinEachParent)
{
    QWidget form;
    // Made bottom to top and right to left: creation order is the wrong order.
    auto* panel = new QFrame(&form);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(0, 100, 400, 100);
    editAt(panel, 200, 40, "p4");
    editAt(panel, 10, 40, "p3");
    editAt(panel, 200, 0, "p2");
    editAt(panel, 10, 0, "p1");
    auto* label = new QLabel(QStringLiteral("氏名"), &form);
    label->setGeometry(0, 0, 40, 20);
    QLineEdit* second = editAt(&form, 100, 50, "f2");
    QLineEdit* first = editAt(&form, 100, 10, "f1");
    (void)second;

    // The list has one entry per parent, the form before the panel. The panel appears twice: as a
    // control in the form's entry and as the parent of its own.
    const TZXTabOrderList list = routine.WCreateTabOrderList(&form);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Parent, &form);
    // The label lies at the top yet is left out. The rest is sorted by top edge, then by left
    // edge.
    ASSERT_EQ(list[0].Controls.size(), 3u) << "the label is no control";
    EXPECT_EQ(list[0].Controls[0]->objectName(), QStringLiteral("f1"));
    EXPECT_EQ(list[0].Controls[1]->objectName(), QStringLiteral("f2"));
    EXPECT_EQ(list[0].Controls[2]->objectName(), QStringLiteral("panel"));
    EXPECT_EQ(list[1].Parent, panel);
    ASSERT_EQ(list[1].Controls.size(), 4u);
    EXPECT_EQ(list[1].Controls[0]->objectName(), QStringLiteral("p1"));
    EXPECT_EQ(list[1].Controls[3]->objectName(), QStringLiteral("p4"));

    routine.WSetTabOrder(&form);
    // The panel takes no focus itself, so its edits stand in its place: after f2, since the panel
    // lies lower at 100, and by rows within it, p1 and p2 before p3 and p4.
    EXPECT_EQ(tabChain(&form, first, 6),
              (std::vector<QString>{QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("p1"),
                                    QStringLiteral("p2"), QStringLiteral("p3"), QStringLiteral("p4")}));
}

TEST_F(RoutineWindowsTest, TheFirstControlIsFoundByPositionAndUse)
{
    QWidget form;
    auto* label = new QLabel(QStringLiteral("見出し"), &form);
    label->setGeometry(0, 0, 50, 20);
    auto* hidden = editAt(&form, 0, 5, "hidden");
    // The form is never shown, so isVisible() is false for its children, the usable ones included.
    // What sets this edit apart is that it was hidden explicitly, and the search has to go by
    // that.
    hidden->setVisible(false);
    auto* disabled = editAt(&form, 0, 10, "disabled");
    disabled->setEnabled(false);
    auto* panel = new QFrame(&form);
    panel->setGeometry(0, 20, 10, 10);
    auto* edit = editAt(&form, 0, 30, "edit");

    // With both conditions off, position alone decides among the controls. The label at 0 does not
    // count, so the hidden edit at 5 comes first.
    EXPECT_EQ(routine.WGetFirstControl(&form, false, false), hidden);
    // The second argument passes over hidden and disabled controls, which leaves the panel at 20
    // as the topmost.
    EXPECT_EQ(routine.WGetFirstControl(&form, true, false), panel) << "any usable control";
    EXPECT_EQ(routine.WGetFirstControl(&form, true, true), edit) << "a panel is no tab stop";
    edit->setEnabled(false);
    // With the only remaining tab stop disabled the result is null, so callers must check it
    // before setting the focus.
    EXPECT_EQ(routine.WGetFirstControl(&form, true, true), nullptr);
    EXPECT_EQ(routine.WGetFirstControl(nullptr, true, true), nullptr);
}

TEST_F(RoutineWindowsTest, PageControlsShowTheirFirstVisiblePage)
{
    QWidget form;
    auto* pages = new QTabWidget(&form);
    pages->addTab(new QWidget, QStringLiteral("基本"));
    pages->addTab(new QWidget, QStringLiteral("保険"));
    pages->addTab(new QWidget, QStringLiteral("履歴"));
    // The first page is hidden and the third made current, so ending on index 1 shows both that
    // the hidden page is skipped and that the page really changes.
    pages->setTabVisible(0, false);
    pages->setCurrentIndex(2);
    routine.WSetPageControlFirst(&form);
    EXPECT_EQ(pages->currentIndex(), 1);
}

// The framework's string data grid, as far as the focus fix knows it.
class TZXStringDataGrid : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
};

TEST_F(RoutineWindowsTest, FocusMovesOnFromTheStringDataGridOnly)
{
    QWidget form;
    // The grid class is declared in this test, so the routine cannot cast to it and can know it
    // only by what its meta-object reports, which is why it needs Q_OBJECT.
    auto* grid = new TZXStringDataGrid(3, 3, &form);
    grid->setObjectName(QStringLiteral("grid"));
    QLineEdit* next = editAt(&form, 0, 200, "next");
    form.show();
    // The application has a focus widget only while one of its windows is active, and the
    // activation may need pending events to be processed.
    QApplication::setActiveWindow(&form);
    grid->setFocus();
    QApplication::processEvents();
    // Without the grid in focus at the start, the next check would prove nothing about the
    // routine.
    ASSERT_EQ(QApplication::focusWidget(), grid);

    routine.ZXBugfixedGridDrawCell();
    EXPECT_EQ(QApplication::focusWidget(), next);

    // The focus is now on an edit, so the same call must have no effect.
    routine.ZXBugfixedGridDrawCell();
    EXPECT_EQ(QApplication::focusWidget(), next) << "an edit keeps the focus";
}

TEST_F(RoutineWindowsTest, RepaintingStopsAndStarts)
{
    QWidget form;
    // Updates stay off until the matching start call; a form left without it would stop
    // repainting.
    routine.MsReDrawStop(&form);
    EXPECT_FALSE(form.updatesEnabled());
    routine.MsReDrawStart(&form);
    EXPECT_TRUE(form.updatesEnabled());
}

// ---- rectangles and drawing ---------------------------------------------------------------

TEST_F(RoutineWindowsTest, RectanglesMoveAndContainTheirEdges)
{
    const TRect rect = routine.DRSetRect(10, 20, 30, 40);
    // The offsets apply to left, top, right and bottom one by one: 10 + 1, 20 - 2, 30 + 3, 40 - 4.
    // DRMoveRect takes one shift for each direction and so keeps the size.
    EXPECT_EQ(routine.DRAdjustRect(rect, 1, -2, 3, -4), (TRect{11, 18, 33, 36}));
    EXPECT_EQ(routine.DRMoveRect(rect, 5, -5), (TRect{15, 15, 35, 35}));
    EXPECT_TRUE(routine.DRIsRectRange(rect, 10, 20));
    // The right and bottom edges belong to the range here, whereas the filling routines below stop
    // one pixel before them.
    EXPECT_TRUE(routine.DRIsRectRange(rect, 30, 40));
    EXPECT_FALSE(routine.DRIsRectRange(rect, 31, 40));
    EXPECT_FALSE(routine.DRIsRectRange(rect, 10, 19));
}

QImage whiteImage(int width, int height)
{
    // A new QImage holds undefined pixels until it is filled. The format has no transparency, so
    // pixels compare directly with opaque colours.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST_F(RoutineWindowsTest, DrawingFillsTheRectangleShrunkByTheMargin)
{
    QImage image = whiteImage(10, 10);
    {
        // The painter must be finished before the image is read or replaced, hence the block
        // around it.
        QPainter painter(&image);
        // The margin comes off all four sides and the shrunk rectangle is returned. Its right and
        // bottom are exclusive: {2, 2, 8, 8} fills pixels 2 to 7.
        EXPECT_EQ(routine.DRDrawBackGround(&painter, TRect{0, 0, 10, 10}, 2, 0x0000FF), (TRect{2, 2, 8, 8}));
    }
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::white));

    image = whiteImage(10, 10);
    {
        QPainter painter(&image);
        // A margin of 1 gives {1, 1, 9, 9}, so the outline runs through pixels 1 and 8. 0xFF0000
        // is blue, as blue is in the high byte.
        routine.DRDrawFrame(&painter, TRect{0, 0, 10, 10}, 1, 0xFF0000);
    }
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::white)) << "a frame leaves the inside";
}

TEST_F(RoutineWindowsTest, ShapesStayInsideTheShrunkRectangle)
{
    const QColor red(Qt::red);
    const QColor white(Qt::white);

    QImage image = whiteImage(20, 20);
    {
        QPainter painter(&image);
        // The circle is 16 pixels wide around (10, 10). The centre of pixel (3, 3) lies about 9.2
        // away, more than the radius of 8, so it must stay white.
        EXPECT_EQ(routine.DRDrawCircle(&painter, TRect{0, 0, 20, 20}, 2, 0x0000FF), (TRect{2, 2, 18, 18}));
    }
    EXPECT_EQ(image.pixelColor(10, 10), red);
    EXPECT_EQ(image.pixelColor(10, 2), red) << "the top of the circle";
    EXPECT_EQ(image.pixelColor(3, 3), white) << "outside the circle, inside the rectangle";
    EXPECT_EQ(image.pixelColor(10, 1), white);

    image = whiteImage(20, 20);
    {
        QPainter painter(&image);
        // The corner pixel (2, 2) is cut off by the rounding, while the middle of each tested edge
        // reaches the shrunk rectangle: 17 is the last red column.
        routine.DRDrawRoundRect(&painter, TRect{0, 0, 20, 20}, 2, 8, 0x0000FF);
    }
    EXPECT_EQ(image.pixelColor(10, 10), red);
    EXPECT_EQ(image.pixelColor(10, 2), red);
    EXPECT_EQ(image.pixelColor(2, 2), white) << "a rounded corner";
    EXPECT_EQ(image.pixelColor(17, 10), red);
    EXPECT_EQ(image.pixelColor(18, 10), white);

    image = whiteImage(20, 20);
    {
        QPainter painter(&image);
        routine.DRDrawFocusRect(&painter, TRect{0, 0, 20, 20}, 2, 0x0000FF);
    }
    int marked = 0;
    // Counts red pixels along the top edge, which is 16 long. Anything from 1 to 15 passes, so the
    // test accepts whatever dot pattern the style draws.
    for (int x = 2; x < 18; ++x)
        marked += image.pixelColor(x, 2) == red ? 1 : 0;
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 16) << "dotted";
    EXPECT_EQ(image.pixelColor(10, 10), white);
    EXPECT_EQ(image.pixelColor(10, 1), white);
}

TEST_F(RoutineWindowsTest, AWindowIsBroughtToTheFrontByItsTitle)
{
    QWidget first;
    first.setWindowTitle(QStringLiteral("利用者一覧"));
    QWidget second;
    second.setWindowTitle(QStringLiteral("請求"));
    first.show();
    second.show();
    QApplication::setActiveWindow(&second);
    QApplication::processEvents();
    // The other window must be active first; otherwise the activation by title could not be seen.
    ASSERT_EQ(QApplication::activeWindow(), &second);

    routine.WForeGroundWindow(QStringLiteral("利用者一覧"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &first);
    routine.WForeGroundWindow(QStringLiteral("利用者"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &first) << "the whole title must match";
}

TEST_F(RoutineWindowsTest, TextIsDrawnOnlyInsideTheShrunkRectangle)
{
    QImage image = whiteImage(80, 40);
    {
        QPainter painter(&image);
        // DRDrawText is given no colour, so the text comes out in the painter's pen.
        painter.setPen(Qt::black);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(14);
        const TRect inner = routine.DRDrawText(&painter, TRect{0, 0, 80, 40}, 10, QStringLiteral("介護"), &font,
                                               Qt::AlignCenter);
        EXPECT_EQ(inner, (TRect{10, 10, 70, 30}));
    }
    bool inside = false;
    bool outside = false;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Any pixel that is not pure white counts, including the grey ones from smoothed glyph
            // edges. The conditional below yields one of the two flags itself, which is then set.
            if (image.pixelColor(x, y) == QColor(Qt::white))
                continue;
            (x >= 10 && x < 70 && y >= 10 && y < 30 ? inside : outside) = true;
        }
    }
    // Guards against an empty drawing, which would pass the outside check without any text.
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
}

TEST_F(RoutineWindowsTest, MemoTextHeightGrowsWithTheLinesTheWidthAllows)
{
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(12);
    // The blanks give the wrapping places to break. At 2000 pixels the text fits on one line, at
    // 60 it needs at least three.
    const QString text = QStringLiteral("訪問介護 計画書 の 内容 を 確認 して ください");
    const int oneLine = routine.DRGetMemoTextHeight(&painter, font, 2000, text);
    const int narrow = routine.DRGetMemoTextHeight(&painter, font, 60, text);
    EXPECT_GT(oneLine, 0);
    EXPECT_GE(narrow, 3 * oneLine);
    // The measuring leaves its font set on the painter, so a caller that goes on drawing has to
    // set its own font again.
    EXPECT_EQ(painter.font().pixelSize(), 12) << "the canvas took the memo's font";
}

// ---- pictures -------------------------------------------------------------------------------

// A 2 by 3 picture whose pixels are all different.
QImage numberedImage()
{
    QImage image(2, 3, QImage::Format_RGB888);
    // Red tells the column (10 or 50) and green the row (5, 65 or 125), so a pixel in the wrong
    // place shows where it came from.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixelColor(x, y, QColor(40 * x + 10, 60 * y + 5, 100));
    return image;
}

TEST_F(RoutineWindowsTest, QuarterTurnsMovePixelsAndCountTheTurns)
{
    const QImage original = numberedImage();
    QImage image = original;
    TZXRotateOffSetValue offset;

    // The image is turned in place, its sides are swapped and one is added to the count. The top
    // left pixel ends up top right, at (2, 0).
    routine.DRRotateBitmap(image, qrtR90, offset);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(offset.Rotate, 1);
    // Column x, row y of the 2 by 3 source goes to column 3 - 1 - y, row x.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(image.pixelColor(2 - y, x), original.pixelColor(x, y)) << x << "," << y;

    routine.DRRotateBitmap(image, qrtR90, offset);
    routine.DRRotateBitmap(image, qrtR90, offset);
    EXPECT_EQ(offset.Rotate, 3);
    // The fourth right turn brings the count from 3 back to 0, and the pixels must match the start
    // exactly, so turning loses nothing.
    routine.DRRotateBitmap(image, qrtR90, offset);
    EXPECT_EQ(offset.Rotate, 0);
    EXPECT_EQ(image, original);

    // A left turn counts down, and -1 stays -1 instead of becoming 3. Pixel (0, 0) goes to (0, 1),
    // the bottom left.
    routine.DRRotateBitmap(image, qrtL90, offset);
    EXPECT_EQ(offset.Rotate, -1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(image.pixelColor(y, 1 - x), original.pixelColor(x, y));

    image = original;
    // The count is set by hand and need not match the picture; the routine only adds to it. A half
    // turn adds 2, so 3 + 2 = 5 becomes 1.
    offset.Rotate = 3;
    routine.DRRotateBitmap(image, qrt180, offset);
    EXPECT_EQ(offset.Rotate, 1) << "5 wraps round to 1";
    EXPECT_EQ(image.pixelColor(1, 2), original.pixelColor(0, 0));
    offset.Rotate = -3;
    routine.DRRotateBitmap(image, qrtL90, offset);
    EXPECT_EQ(offset.Rotate, 0) << "-4 wraps round to 0";
}

TEST_F(RoutineWindowsTest, ApplyingTheOffsetTurnsACopy)
{
    const QImage original = numberedImage();
    QImage expected = original;
    TZXRotateOffSetValue counted;
    routine.DRRotateBitmap(expected, qrtL90, counted);

    QImage target;
    // The target is built anew from the original on each call. Were the turns applied to what the
    // target already holds, the next two comparisons would fail.
    routine.DRApplyRotateBitmap(original, target, TZXRotateOffSetValue{-1});
    EXPECT_EQ(target, expected);
    routine.DRApplyRotateBitmap(original, target, TZXRotateOffSetValue{3});
    EXPECT_EQ(target, expected) << "three right turns are one left turn";
    routine.DRApplyRotateBitmap(original, target, TZXRotateOffSetValue{0});
    EXPECT_EQ(target, original);
    EXPECT_EQ(original, numberedImage()) << "the original stays";
}

TEST_F(RoutineWindowsTest, GreysFallIntoBandsOfTheLevels)
{
    // Luminance 126 gives 127 on the 1 to 256 scale: below 128, the dark band.
    EXPECT_EQ(routine.GColorToGreyScale(0x7E7E7E, 2), 0x000000);
    // One step brighter, 127 gives 128 and falls into the light band, so this pair fixes the
    // border between the two.
    EXPECT_EQ(routine.GColorToGreyScale(0x7F7F7F, 2), 0xFFFFFF);
    // Red and yellow differ only in their green part, which is enough to lift the colour from the
    // dark band to the light one.
    EXPECT_EQ(routine.GColorToGreyScale(0x0000FF, 2), 0x000000) << "pure red is dark";
    EXPECT_EQ(routine.GColorToGreyScale(0x00FFFF, 2), 0xFFFFFF) << "yellow is light";
    // A system colour is no red, green and blue value and has to be resolved before its brightness
    // can be taken.
    EXPECT_EQ(routine.GColorToGreyScale(clBtnFace, 2), 0xFFFFFF);
    EXPECT_EQ(routine.GColorToGreyScale(0x000000, 1), 0xFFFFFF) << "fewer than two levels: white";
    EXPECT_EQ(routine.GColorToGreyScale(0x000000, 0), 0xFFFFFF);
    // Three levels give black, mid grey and white. 0x64 is 100 and gives 101, in the middle third
    // of 256; 33 and 241 fall into the outer ones.
    EXPECT_EQ(routine.GColorToGreyScale(0x646464, 3), 0x808080);
    EXPECT_EQ(routine.GColorToGreyScale(0x202020, 3), 0x000000);
    EXPECT_EQ(routine.GColorToGreyScale(0xF0F0F0, 3), 0xFFFFFF);
}

TEST_F(RoutineWindowsTest, PicturesTurnGreyInColourOrder)
{
    QImage picture(2, 1, QImage::Format_RGB888);
    // With the usual weights of about 0.30, 0.59 and 0.11 this pixel has a brightness near 88;
    // with red and blue exchanged it would be near 135 and come out white.
    picture.setPixelColor(0, 0, QColor(0, 100, 255)); // dark in colour order, light if red and blue swapped
    picture.setPixelColor(1, 0, QColor(250, 250, 250));
    // Works in place and also changes the pixel format, so code that relied on three bytes per
    // pixel must not go on doing so afterwards.
    routine.GPictureToGreyScale(picture, 2);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(1, 0), QColor(255, 255, 255));
}

TEST_F(RoutineWindowsTest, HighlightAndShadowStepsRepeat)
{
    // The second argument is the number of repetitions, and zero returns the colour unchanged. The
    // expected values are chained calls of the single step, so the test does not depend on how
    // that step computes.
    EXPECT_EQ(routine.CLGetHighLightColor(0x808080, 0), 0x808080);
    EXPECT_EQ(routine.CLGetHighLightColor(0x808080, 2),
              GraphUtil::GetHighLightColor(GraphUtil::GetHighLightColor(0x808080)));
    EXPECT_EQ(routine.CLGetShadowColor(0x808080, 3),
              GraphUtil::GetShadowColor(GraphUtil::GetShadowColor(GraphUtil::GetShadowColor(0x808080))));
}

// If the format cannot be written the result is not a usable picture, which is why a caller checks
// the leading bytes before going on.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage smallPicture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    // One odd pixel in a corner reveals a picture that is flipped or has red and blue exchanged,
    // which a plain area could not show in full.
    image.setPixelColor(0, 0, QColor(10, 20, 240));
    return image;
}

TEST_F(RoutineWindowsTest, BitmapsAreRecognisedByTheirFirstTwoBytesWithoutMovingTheStream)
{
    // The two letters are in lower case and start at position 3, so the check has to ignore case
    // and read from the current position, not from the beginning.
    QByteArray bytes = QByteArrayLiteral("xxxbm....");
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    stream.seek(3);
    EXPECT_TRUE(routine.GIsBitMap(stream));
    // The position must be restored, because a loader called next has to read the same bytes
    // again.
    EXPECT_EQ(stream.pos(), 3);
    stream.seek(0);
    EXPECT_FALSE(routine.GIsBitMap(stream));
    // The data is nine bytes long. Too little left to decide counts as no bitmap, not as an error.
    stream.seek(8);
    EXPECT_FALSE(routine.GIsBitMap(stream)) << "one byte left";

    QByteArray jpeg = encoded(smallPicture(), "JPEG");
    QBuffer jpegStream(&jpeg);
    jpegStream.open(QIODevice::ReadOnly);
    EXPECT_FALSE(routine.GIsBitMap(jpegStream));
}

TEST_F(RoutineWindowsTest, StreamsLoadAsBitmapsOrJpegImagesAndEmptyStreamsClear)
{
    QByteArray bmp = encoded(smallPicture(), "BMP");
    QByteArray jpeg = encoded(smallPicture(), "JPEG");
    // Confirms that the image plugins really wrote both formats before the loader is judged by
    // them.
    ASSERT_TRUE(bmp.startsWith("BM"));
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));

    TZXPicture picture;
    QBuffer bmpStream(&bmp);
    bmpStream.open(QIODevice::ReadOnly);
    routine.GStreamToPicture(bmpStream, picture);
    EXPECT_EQ(picture.GraphicKind(), TZXPicture::Graphic::Bitmap);
    // The picture gives back the very bytes it was loaded from, not a newly encoded version.
    EXPECT_EQ(picture.SaveToBytes(), bmp);
    EXPECT_EQ(picture.Image().pixelColor(0, 0), QColor(10, 20, 240));

    QBuffer jpegStream(&jpeg);
    jpegStream.open(QIODevice::ReadOnly);
    QImage image;
    routine.GStreamToPicture(jpegStream, image);
    // Only the size is compared, as JPEG does not keep exact colours.
    EXPECT_EQ(image.size(), QSize(4, 3));
    // Loading has moved the stream to a later position, so it is rewound before the same data is
    // loaded again.
    jpegStream.seek(0);
    routine.GStreamToPicture(jpegStream, picture);
    EXPECT_EQ(picture.GraphicKind(), TZXPicture::Graphic::Jpeg);

    QByteArray nothing;
    QBuffer empty(&nothing);
    empty.open(QIODevice::ReadOnly);
    // The picture still holds the JPEG at this point, so a null result shows that an empty stream
    // clears it instead of being ignored.
    routine.GStreamToPicture(empty, picture);
    EXPECT_TRUE(picture.IsNull());
    empty.seek(0);
    routine.GStreamToPicture(empty, image);
    EXPECT_TRUE(image.isNull());
}

TEST_F(RoutineWindowsTest, DataThatIsNoPictureLeavesThePictureAsItWas)
{
    QByteArray bmp = encoded(smallPicture(), "BMP");
    QBuffer bmpStream(&bmp);
    bmpStream.open(QIODevice::ReadOnly);
    TZXPicture picture;
    routine.GStreamToPicture(bmpStream, picture);

    // Both texts begin like real data, BM or the JPEG marker, so they pass a look at the first
    // bytes and fail only when decoded. Each is a modifiable copy because QBuffer takes a
    // non-const pointer.
    for (QByteArray garbage : {QByteArrayLiteral("BM this is no bitmap"), QByteArrayLiteral("\xFF\xD8\xFF broken")}) {
        QBuffer stream(&garbage);
        stream.open(QIODevice::ReadOnly);
        EXPECT_THROW(routine.GStreamToPicture(stream, picture), zx::ImageError);
        // The old content survives a failed load, so the new data must be decoded completely
        // before the picture is changed.
        EXPECT_EQ(picture.SaveToBytes(), bmp);
    }
}

} // namespace

#include "RoutineWindowsTest.moc"
