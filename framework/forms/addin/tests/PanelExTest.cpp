/*
 * Grabs the panel as an image to check single pixels, and records paint regions and handler calls
 * to check repaints and events. The drawing tests share one fixture with contrasting colours, and
 * their coordinates rest on its untouched size of 185 by 41. The repaint tests use a panel
 * subclass inside a shown window; they first let pending paints run out, then measure one change.
 * The event tests collect the calls as words, so that both their number and their order can be
 * compared.
 */
#include "framework/forms/addin/PanelEx.h"

#include "platform/testing/CaseNames.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Grab.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Colour values (bits 0-7 red, 8-15 green, 16-23 blue) and how they look.
constexpr TColor Green = 0x00FF00;
// Red sits in the lowest byte here, so 0xFF0000 is blue and matches QColor(0, 0, 255) below. The
// capitalised constants go into the setters, the lower-case ones are compared with grabbed pixels.
constexpr TColor Blue = 0xFF0000;
constexpr TColor Red = 0x0000FF;
constexpr TColor White = 0xFFFFFF;
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// A panel with colours that are easy to tell apart: green highlight, blue
// shadow, white face; 185 by 41 pixels as created.
class PanelDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.SetHighlightColor(Green);
        panel.SetShadowColor(Blue);
        panel.SetColor(White);
    }

    // Grabs the panel anew at each call, so the result reflects the setters called just before.
    // Tests that read many pixels keep one image instead.
    QColor pixel(int x, int y) { return ui::grabImage(panel).pixelColor(x, y); }

    TPanelEx panel;
};

// One bevel direction with the colour expected on each of the two pairs of sides.
struct BevelCase {
    TPanelBevel bevel;
    QColor topLeft;
    QColor bottomRight;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// in its messages.
void PrintTo(const BevelCase& c, std::ostream* os)
{
    *os << (c.bevel == bvRaised ? "raised" : "lowered");
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which the fixture
// already brings.
class OuterBevelTest : public PanelDrawingTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(OuterBevelTest, TopAndLeftTakeOneColourBottomAndRightTheOther)
{
    panel.SetBevelOuter(GetParam().bevel);
    const QImage image = ui::grabImage(panel);
    // The coordinates below hold only for this size, where the last column is 184 and the last row
    // 40, so another size ends the test here.
    ASSERT_EQ(image.size(), QSize(185, 41));
    EXPECT_EQ(image.pixelColor(0, 20), GetParam().topLeft);      // left side
    EXPECT_EQ(image.pixelColor(90, 0), GetParam().topLeft);      // top side
    EXPECT_EQ(image.pixelColor(0, 0), GetParam().topLeft);
    EXPECT_EQ(image.pixelColor(184, 20), GetParam().bottomRight);  // right side
    EXPECT_EQ(image.pixelColor(90, 40), GetParam().bottomRight);   // bottom side
    // The bottom-right colour takes both corners where the colours meet.
    EXPECT_EQ(image.pixelColor(184, 0), GetParam().bottomRight);
    EXPECT_EQ(image.pixelColor(0, 40), GetParam().bottomRight);
    // One pixel in from the corner is already face colour: the bevel is a single pixel wide unless
    // set otherwise.
    EXPECT_EQ(image.pixelColor(1, 1), white);
}

// A raised bevel has the highlight, green, at the top left and the shadow, blue, at the bottom
// right; a lowered one swaps them.
INSTANTIATE_TEST_SUITE_P(Bevels, OuterBevelTest,
                         ::testing::Values(BevelCase{bvRaised, green, blue},
                                           BevelCase{bvLowered, blue, green}),
                         tessivane::testing::CaseNumber());

TEST_F(PanelDrawingTest, BevelsAndBorderNestFromTheEdgeInwards)
{
    panel.SetColor(0x00FFFF);  // yellow face, so the flat border shows
    panel.SetBevelWidth(2);
    panel.SetBorderWidth(3);
    panel.SetBevelInner(bvLowered);
    const QImage image = ui::grabImage(panel);
    const QColor yellow(255, 255, 0);
    // Two pixels of raised outer bevel, three of border in the face colour, two of lowered inner
    // bevel, then the face from x = 7.
    const QColor expectedLeft[] = {green, green, yellow, yellow, yellow, blue, blue, yellow};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(image.pixelColor(x, 20), expectedLeft[x]) << "x = " << x;
    // Read from x = 184 inwards. The sides face the other way, so blue and green change places
    // against the left edge.
    const QColor expectedRight[] = {blue, blue, yellow, yellow, yellow, green, green, yellow};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image.pixelColor(184 - i, 20), expectedRight[i]) << "x = " << 184 - i;
}

TEST_F(PanelDrawingTest, ChildControlsLieInsideBevelsBorderAndWindowEdge)
{
    auto* layout = new QVBoxLayout(&panel);
    // Without margins of its own the layout gives the child exactly the area the panel leaves
    // free.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* child = new QLabel(&panel);
    layout->addWidget(child);
    panel.SetBevelWidth(2);
    panel.SetBevelInner(bvRaised);
    panel.SetBorderWidth(3);
    // Applies the layout at once; the panel is not shown here, and the geometry is read on the
    // next line.
    layout->activate();
    // Outer bevel 2, border 3 and inner bevel 2 make 7 pixels on each side, which leaves 171 by
    // 27.
    EXPECT_EQ(child->geometry(), QRect(7, 7, 185 - 14, 41 - 14));

    panel.SetBorderStyle(TPanelEx::bsSingle);
    layout->activate();
    // The single border takes 2 more pixels on each side, so the inset is 9 and 167 by 23 remain.
    EXPECT_EQ(child->geometry(), QRect(9, 9, 185 - 18, 41 - 18));
}

TEST_F(PanelDrawingTest, TheCheckMarkIsATriangleInTheTopRightCorner)
{
    panel.SetChecked(true);
    panel.SetCheckPenColor(Blue);
    const QImage image = ui::grabImage(panel);
    // Corners (178, 1), (183, 1) and (183, 6) for a 185-pixel panel, bevel 1, leg 5.
    EXPECT_EQ(image.pixelColor(178, 1), blue);
    EXPECT_EQ(image.pixelColor(183, 1), blue);
    EXPECT_EQ(image.pixelColor(183, 6), blue);
    // The long side runs from (178, 1) to (183, 6), where x - y is 177, as it is at (181, 4).
    // Points with a larger difference, such as (182, 2) with 180, lie inside; (179, 4) with 175
    // lies outside.
    EXPECT_EQ(image.pixelColor(181, 4), blue);  // on the long side
    EXPECT_EQ(image.pixelColor(182, 2), red);   // inside: the pure red fill
    EXPECT_EQ(image.pixelColor(179, 4), white);  // outside
    EXPECT_EQ(image.pixelColor(177, 1), white);
    EXPECT_EQ(image.pixelColor(183, 7), white);
}

TEST_F(PanelDrawingTest, TheCheckMarkLiesAboveOrBelowWhatThePanelDrawsOnIt)
{
    // The selection frame's top line runs through the check mark's top side.
    panel.SetChecked(true);
    // Blue makes the inversion easy to recognise: it turns into yellow, a colour nothing else in
    // this panel has.
    panel.SetCheckPenColor(Blue);
    panel.SetSelected(true);
    EXPECT_EQ(pixel(179, 1), blue);  // above: untouched
    panel.SetCheckZOrder(czDown);
    EXPECT_EQ(pixel(179, 1), QColor(255, 255, 0));  // below: inverted by the frame
    // The frame inverts only every other pixel. In row 1 those are the odd columns, so 179 changes
    // and 180 keeps the pen colour.
    EXPECT_EQ(pixel(180, 1), blue);
}

TEST_F(PanelDrawingTest, TheSelectionFrameIsThreeDottedRectanglesInsideTheBevel)
{
    panel.SetSelected(true);
    const QImage image = ui::grabImage(panel);
    // Every other pixel of each outline is inverted: white turns black.
    EXPECT_EQ(image.pixelColor(1, 1), black);
    EXPECT_EQ(image.pixelColor(2, 1), white);
    EXPECT_EQ(image.pixelColor(3, 1), black);
    // The second and third rectangles start one pixel further in each time, at (2, 2) and (3, 3).
    EXPECT_EQ(image.pixelColor(2, 2), black);
    EXPECT_EQ(image.pixelColor(3, 3), black);
    // The outermost rectangle ends one pixel inside the bevel, at 185 - 2 and 41 - 2.
    EXPECT_EQ(image.pixelColor(183, 39), black);
    EXPECT_EQ(image.pixelColor(10, 20), white);
}

// The bounding box of the pixels of one colour.
QRect boxOf(const QImage& image, const QColor& color)
{
    // Uniting with a null rectangle yields the other one, so the first match starts the box.
    // Without a match it stays empty, and its edges then say nothing about the image.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Makes caption pixels findable by exact colour: without antialiasing the glyphs are drawn in pure
// text colour, with no blended edges for boxOf to miss. With the outer bevel off, no blue or green
// edge is drawn either.
class CaptionTest : public PanelDrawingTest {
protected:
    void SetUp() override
    {
        // An overriding SetUp replaces the inherited one, so the colours must be set by calling it
        // here.
        PanelDrawingTest::SetUp();
        panel.SetBevelOuter(bvNone);
        QFont font = panel.font();
        font.setStyleStrategy(QFont::NoAntialias);
        font.setPixelSize(12);
        panel.setFont(font);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        panel.setPalette(palette);
        panel.SetCaption(QStringLiteral("保存(&S)"));
    }
};

TEST_F(CaptionTest, TheCaptionIsCentredInABandOfTheFontsHeight)
{
    const QRect text = boxOf(ui::grabImage(panel), black);
    ASSERT_FALSE(text.isEmpty());
    const int H = QFontMetrics(panel.font()).height();
    // The top row of a band of height H centred in 41 rows. With H = 15 this is 13, and the band
    // covers rows 13 to 27.
    const int C = (0 + 41 - H) / 2;
    EXPECT_GE(text.top(), C);
    EXPECT_LE(text.bottom(), C + H - 1);
    // The middle column of 185 is 92. Two pixels of play are left because the box holds only inked
    // pixels, which need not fill the text's advance width evenly.
    EXPECT_LE(std::abs((text.left() + text.right()) / 2 - 92), 2);
    // The ampersand marks the accelerator: it is not drawn as a character.
    EXPECT_LT(text.width(), QFontMetrics(panel.font()).horizontalAdvance(QStringLiteral("保存(&S)")));

    panel.SetAlignment(Qt::AlignLeft);
    const QRect left = boxOf(ui::grabImage(panel), black);
    EXPECT_LT(left.left(), 5);
    // Alignment moves the caption sideways only, so the box keeps its size and its top row.
    EXPECT_EQ(left.size(), text.size());
    EXPECT_EQ(left.top(), text.top());
    panel.SetAlignment(Qt::AlignRight);
    // Mirrors the check for the left: within the outermost five columns, 180 to 184.
    EXPECT_GT(boxOf(ui::grabImage(panel), black).right(), 179);
}

TEST_F(CaptionTest, AChiselledCaptionHasItsShadowOnePixelRightAndDown)
{
    panel.SetChiselText(true);
    panel.SetChiselColor(Red);
    const QImage image = ui::grabImage(panel);
    const QRect text = boxOf(image, black);
    const QRect shadow = boxOf(image, red);
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    // Only the right and bottom edges are compared. There the shifted copy sticks out, while
    // elsewhere the caption may cover it.
    EXPECT_EQ(shadow.right(), text.right() + 1);
    EXPECT_EQ(shadow.bottom(), text.bottom() + 1);
}

// A panel shown inside a window, counting what it repaints.
class RepaintTest : public ::testing::Test {
protected:
    class CountingPanel : public TPanelEx {
    public:
        using TPanelEx::TPanelEx;
        QRegion painted;
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            // Regions add up over several paint events, so a change that Qt paints in pieces is
            // still measured as a whole.
            painted += event->region();
            ++paints;
            TPanelEx::paintEvent(event);
        }
    };

    void SetUp() override
    {
        window.resize(400, 200);
        // The window is the parent and deletes the panel; the fixture only keeps a pointer to it.
        panel = new CountingPanel(&window);
        panel->setGeometry(10, 10, 185, 41);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // Pending paints are delivered first and the records cleared afterwards. The other way round,
    // paints caused by the setup would count towards the change being measured.
    void settle()
    {
        QApplication::processEvents();
        panel->painted = QRegion();
        panel->paints = 0;
    }

    // Expects a panel 185 pixels wide, so that columns 185 to 199 are the new ones. Tests that
    // call it twice set the old width back and settle in between.
    QRegion paintedAfterWidening()
    {
        panel->resize(200, 41);
        QApplication::processEvents();
        return panel->painted;
    }

    QWidget window;
    CountingPanel* panel = nullptr;
};

TEST_F(RepaintTest, WithoutFullRepaintOnlyTheNewAreaAndTheEdgeStripsArePainted)
{
    panel->SetFullRepaint(false);
    panel->SetBevelOuter(bvNone);
    settle();
    // No bevels, no border, no caption: only what the widening uncovered.
    EXPECT_EQ(paintedAfterWidening(), QRegion(185, 0, 15, 41));

    panel->resize(185, 41);
    panel->SetBevelOuter(bvRaised);
    // Settling also removes the paints from shrinking and from the new bevel. What is left is
    // columns 183 and 184 plus the 15 new ones, 17 in all.
    settle();
    // The old right bevel (1 pixel) is painted over: a strip 2 pixels wide.
    EXPECT_EQ(paintedAfterWidening(), QRegion(183, 0, 17, 41));
}

TEST_F(RepaintTest, FullRepaintOrACaptionPaintsTheWholePanel)
{
    // No property has been set yet, so this also shows that a new panel repaints fully.
    EXPECT_EQ(paintedAfterWidening(), QRegion(0, 0, 200, 41));

    panel->resize(185, 41);
    panel->SetFullRepaint(false);
    // A centred caption moves when the width changes, so repainting the edge alone would leave the
    // old text standing.
    panel->SetCaption(QStringLiteral("利用者"));
    settle();
    EXPECT_EQ(paintedAfterWidening(), QRegion(0, 0, 200, 41));
}

TEST_F(RepaintTest, ANarrowerPanelRedrawsItsNewRightBevel)
{
    panel->SetFullRepaint(false);
    settle();
    panel->resize(100, 41);
    QApplication::processEvents();
    // For a rectangle, QRegion::contains is true on any overlap. The check therefore asks for
    // painting somewhere in the last two columns, 98 and 99, and allows more.
    EXPECT_TRUE(panel->painted.contains(QRect(98, 0, 2, 41)));
}

TEST_F(RepaintTest, SettingALookPropertyRepaintsEvenWhenUnchanged)
{
    // A new panel is not selected, so this call changes no value.
    panel->SetSelected(false);
    QApplication::processEvents();
    EXPECT_GE(panel->paints, 1);
}

TEST(PanelEventsTest, ClicksAndResizesReachTheHandlers)
{
    TPanelEx panel;
    QStringList events;
    panel.OnMouseDown = [&](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(sender, &panel);
        events << QStringLiteral("down %1 %2,%3").arg(button == Qt::LeftButton ? "L" : "R").arg(x).arg(y);
    };
    panel.OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { events << "up"; };
    panel.OnClick = [&](QObject*) { events << "click"; };
    panel.OnDblClick = [&](QObject*) { events << "double"; };
    panel.OnResize = [&](QObject*) { events << "resize"; };
    panel.show();
    // Showing the panel delivers a first resize event, which must not be counted.
    events.clear();

    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    // The click is reported between press and release handlers, so OnMouseUp already sees the
    // effects of OnClick.
    EXPECT_EQ(events.join(u'|').toStdString(), "down L 20,10|click|up");

    events.clear();
    QTest::mouseDClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(events.count(QStringLiteral("double")), 1);
    EXPECT_EQ(events.count(QStringLiteral("click")), 0);  // the double click's own press is no click

    events.clear();
    QTest::mouseClick(&panel, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(events.count(QStringLiteral("click")), 0);

    events.clear();
    panel.resize(300, 50);
    QApplication::processEvents();
    // Comparing the whole list also shows that one resize is reported only once.
    EXPECT_EQ(events.join(u'|').toStdString(), "resize");
}

TEST(PanelEventsTest, FocusEnteringAndLeavingThePanelIsReportedOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new TPanelEx(&window);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* inside1 = new QLineEdit(panel);
    auto* inside2 = new QLineEdit(panel);
    panelLayout->addWidget(inside1);
    panelLayout->addWidget(inside2);
    auto* outside = new QLineEdit(&window);
    layout->addWidget(panel);
    layout->addWidget(outside);
    window.show();
    window.activateWindow();
    // Widgets get the keyboard focus only while their window is active; without this wait the
    // calls below might report nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts outside, before the handlers are set, so that the first move inwards is a real
    // entry.
    outside->setFocus();

    QStringList events;
    panel->OnEnter = [&](QObject*) { events << "enter"; };
    panel->OnExit = [&](QObject*) { events << "exit"; };
    inside1->setFocus();
    // Moving between two children stays within the panel and must add neither an exit nor a second
    // enter.
    inside2->setFocus();
    outside->setFocus();
    EXPECT_EQ(events.join(u'|').toStdString(), "enter|exit");
}

} // namespace
