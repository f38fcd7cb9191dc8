/*
 * Checks the translucent shape control and the main form that is built from such shapes. The shape
 * tests read settings and geometry straight from the object, then grab a painted parent to compare
 * single pixels. The form tests set up a host first, show the form, and look at what showing has
 * done to its caption, panels, background and preview button. A new form is made for each variant,
 * as these are settled by the time it is shown.
 */
#include "framework/forms/controls/ZXMain.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/core/ZXFormSet.h"

#include "framework/host/tests/TestHost.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Grab.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

namespace {

TEST(ShapeATest, SettingsFollowTheirRules)
{
    TZXShapeA shape;
    // Zero and negative values are refused, so the initial 4 is still there after both calls.
    shape.SetRoundValue(0);
    shape.SetRoundValue(-5);
    EXPECT_EQ(shape.RoundValue(), 4);
    shape.SetRoundValue(10);
    EXPECT_EQ(shape.RoundValue(), 10);

    shape.SetBrush(QColor(10, 20, 30));
    shape.SetPen(QPen(Qt::red));
    shape.SetSelectedColor(Qt::white);
    // The pen's earlier red does not come back: selecting puts the selected colour on the pen, and
    // unselecting gives it the brush's colour.
    shape.SetSelected(true);
    EXPECT_EQ(shape.Pen().color(), QColor(Qt::white));
    shape.SetSelected(false);
    EXPECT_EQ(shape.Pen().color(), QColor(10, 20, 30)) << "unselected, the pen takes the brush's colour";
}

TEST(ShapeATest, FigureGeometryFollowsThePen)
{
    TZXShapeA shape;
    shape.resize(100, 40);
    shape.SetShape(TZXShape::stCircle);
    shape.SetPen(QPen(Qt::black, 1));
    const TZXShapeA::Geometry circle = shape.FigureGeometry();
    // The circle takes the shorter side, 40, and is centred along the longer one: (100 - 40) / 2 =
    // 30.
    EXPECT_EQ(circle.s, 40);
    EXPECT_EQ(circle.x, 30);
    EXPECT_EQ(circle.y, 0);

    shape.SetShape(TZXShape::stRectangle);
    shape.SetPen(QPen(Qt::black, 0));
    const TZXShapeA::Geometry box = shape.FigureGeometry();
    EXPECT_EQ(box.w, 100);
    EXPECT_EQ(box.h, 40);
}

// The colour at a point of a shape painted over a black background.
QColor paintedOverBlack(int alpha, int shadowDepth, const QPoint& at)
{
    // The point is given in the shape's own coordinates; the shape sits at 10, 10, which is added
    // when the pixel is read. The parent owns the shape and deletes it on return.
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette colours = parent.palette();
    colours.setColor(QPalette::Window, Qt::black);
    parent.setPalette(colours);
    parent.resize(120, 60);
    auto* shape = new TZXShapeA(&parent);
    shape->setGeometry(10, 10, 100, 40);
    shape->SetShape(TZXShape::stRectangle);
    shape->SetBrush(QColor(255, 255, 255));
    // The pen has the brush's colour, so an outline cannot be mistaken for the shadow.
    shape->SetPen(QPen(QColor(255, 255, 255), 1));
    shape->SetShadowColor(QColor(255, 0, 0));
    shape->SetShadowDepth(shadowDepth);
    shape->SetAlpha(alpha);
    return ui::grabImage(parent).pixelColor(at + QPoint(10, 10));
}

TEST(ShapeATest, BlendsWithWhatLiesBehind)
{
    EXPECT_EQ(paintedOverBlack(0, 3, {50, 20}), QColor(Qt::black));
    EXPECT_EQ(paintedOverBlack(255, 3, {50, 20}), QColor(Qt::white));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128, with 3 allowed for rounding.
    // Equal red and blue show that the red shadow does not tint the middle.
    const QColor half = paintedOverBlack(128, 3, {50, 20});
    EXPECT_NEAR(half.red(), 128, 3);
    EXPECT_EQ(half.red(), half.blue());
    // The shadow band along the right edge, and none with depth 0.
    EXPECT_EQ(paintedOverBlack(255, 3, {98, 20}), QColor(Qt::red));
    // Column 98 of 100 lies within 3 of the right edge, so it is shadow at depth 3 and plain fill
    // at depth 0.
    EXPECT_EQ(paintedOverBlack(255, 0, {98, 20}), QColor(Qt::white));
}

TEST(MainFormTest, ShowingSetsTheCaptionAndFlattensThePanels)
{
    testhost::TestHost host;
    // An empty system name leaves the bare title, without brackets or dash.
    for (const auto& [system, caption] : {std::pair{QString(), QStringLiteral("利用者一覧")},
                                          std::pair{QStringLiteral("介護"), QStringLiteral("[介護] - 利用者一覧")}}) {
        host.context().stSystemName = system;
        host.context().stTitle = QStringLiteral("利用者一覧");
        TfrmZXMain form;
        // Added after the form has built its own parts, to show that a later child still appears
        // when the form does. The panel owns it.
        auto* late = new QLabel(QStringLiteral("後から置いた部品"), form.shpFixed2);
        form.show();
        EXPECT_EQ(form.caption(), caption);
        for (const TZXShapeA* shape : {form.shpFixed1, form.shpFixed2, form.shpFixed3}) {
            EXPECT_EQ(shape->ShadowDepth(), 0);
            EXPECT_EQ(shape->Alpha(), 150);
        }
        // Qt paints sibling widgets in the order of the child list, so index 0 is the bottom of
        // the stack.
        EXPECT_EQ(form.children().indexOf(form.imgZXBackground), 0) << "the background lies behind everything";
        EXPECT_TRUE(late->isVisible());
        const QImage picture = ui::grabImage(form);
        if (qEnvironmentVariableIsSet("TESSIVANE_SCREENSHOT_DIR"))
            picture.save(QDir(qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR")).filePath(QStringLiteral("main.png")));
        form.hide();
    }
}

// The preview button stands only on a screen that previews: pressed on one without a
// report it would do nothing and say nothing.
TEST(MainFormTest, ThePreviewButtonShowsOnlyWhereTheScreenPreviews)
{
    testhost::TestHost host;
    for (const bool previews : {false, true}) {
        SCOPED_TRACE(previews);
        TfrmZXMain form;
        int previewed = 0;
        if (previews)
            form.ZXFormSet->OnPreview = [&previewed](QObject*) { ++previewed; };
        form.show();
        // isVisible is true only while the form itself is showing, so this check has to stand
        // between show and hide.
        EXPECT_EQ(form.btnPreview->isVisible(), previews);
        if (previews) {
            form.btnPreview->click();
            EXPECT_EQ(previewed, 1);
        }
        form.hide();
    }
}

} // namespace
