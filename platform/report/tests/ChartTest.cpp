// Charts drawn from their description: the same chart as a picture, on a
// widget and on a report page, with its series where their axes put them.

#include "Poppler.h"

#include "platform/report/ChartRenderer.h"
#include "platform/report/Output.h"
#include "platform/report/TextMetrics.h"
#include "platform/testing/ScratchFolder.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>

#include <QDir>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// The colours double as the means of finding each drawing in the pixels, so they must stay further
// apart than near() tolerates. The closest pair is pulse and range: 20 + 120 + 0 = 140, against a
// default tolerance of 60. A new colour needs the same distance from the others and from white.
const QColor kPulse(220, 0, 0);
const QColor kTemperature(0, 0, 220);
const QColor kPressure(0, 170, 0);
const QColor kRange(200, 120, 0);
// Geometry and the pictures must share this size, because the checks compare positions pixel by
// pixel.
const QSize kSize(800, 450);

// Pulse on the left axis (fixed 0 to 200 in steps of 50), temperature on the
// right (automatic), a blood-pressure bar from 90 to 140 at the third x
// position, a hatched range over the last two.
ChartDescription sampleChart()
{
    ChartDescription chart;
    chart.title = QStringLiteral("記録値推移");
    // The x values of the series are positions counted from 0, not labels. That is why two equal
    // labels at the end can stand for two separate positions, 3 and 4.
    chart.xLabels = {QStringLiteral("4/01 9:00"), QStringLiteral("4/01 12:00"), QStringLiteral("4/01 15:00"),
                     QStringLiteral("4/01 18:00"), QStringLiteral("4/01 18:00")};
    chart.bottom.title = QStringLiteral("時間");
    chart.bottom.labelAngle = 90;
    chart.bottom.gridLines = false;
    chart.left.title = QStringLiteral("脈拍");
    chart.left.minimum = 0;
    chart.left.maximum = 200;
    chart.left.majorUnit = 50;
    chart.left.minorTickCount = 4;
    chart.right.title = QStringLiteral("体温");
    chart.right.gridLines = false;
    // Each series skips a position: pulse has no value at 2 and temperature none at 3. The points
    // therefore carry their x with them instead of relying on their order in the list.
    chart.lines.push_back({QStringLiteral("脈拍"), kPulse, ChartAxisSide::Left, {{0, 72}, {1, 80}, {3, 66}, {4, 70}}});
    chart.lines.push_back(
        {QStringLiteral("体温"), kTemperature, ChartAxisSide::Right, {{0, 36.5}, {1, 37.8}, {2, 36.9}, {4, 36.4}}});
    chart.rectangles.push_back(floatingBar(2, 140, 90, kPressure));
    ChartRectangle range;
    // The range reaches 0.3 of a step past its outer positions, from 2.7 to 4.3. Its values, 150
    // to 190, lie above every pulse value and above the bar, so on the left axis it covers
    // neither.
    range.left = 3 - 0.3;
    range.right = 4 + 0.3;
    range.low = 150;
    range.high = 190;
    range.color = kRange;
    range.fill = ChartFill::Hatched;
    chart.rectangles.push_back(range);
    return chart;
}

// Where the chart of that size puts a value: laid out alone, as the renderer
// lays it out.
class Geometry {
public:
    // The order matters: the scene takes over the released chart, the chart gets its size, and
    // activating the layout makes it compute its plot area at once. Without that last step the
    // layout would wait for the event loop and at() would work from an area not yet laid out.
    Geometry(const ChartDescription& description, const QSize& size)
    {
        m_chart = buildChart(description).release();
        m_scene.addItem(m_chart);
        m_chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        m_chart->layout()->activate();
    }
    // Maps linearly from axis range to plot area, with y counted down from the bottom because
    // pixel rows grow downwards. On an axis from 0 to 200 the value 50 lies a quarter of the plot
    // height above the bottom. There must be a value axis on the given side; expectSampleDrawn()
    // asserts that before it calls this.
    QPoint at(qreal x, qreal value, Qt::Alignment side) const
    {
        const QRectF plot = m_chart->plotArea();
        const QValueAxis* axis = valueAxis(side);
        const auto* bottom = qobject_cast<const QValueAxis*>(m_chart->axes(Qt::Horizontal).first());
        const qreal px = plot.left() + (x - bottom->min()) / (bottom->max() - bottom->min()) * plot.width();
        const qreal py = plot.bottom() - (value - axis->min()) / (axis->max() - axis->min()) * plot.height();
        return QPointF(px, py).toPoint();
    }
    // Gives null when no vertical axis stands on that side, which the range test uses to show that
    // an unused right axis is not made.
    const QValueAxis* valueAxis(Qt::Alignment side) const
    {
        for (QAbstractAxis* axis : m_chart->axes(Qt::Vertical))
            if (axis->alignment() == side)
                return qobject_cast<QValueAxis*>(axis);
        return nullptr;
    }
    QChart& chart() const { return *m_chart; }

private:
    QGraphicsScene m_scene;
    QChart* m_chart; // owned by the scene
};

// Adds up the differences of the three channels and ignores alpha. For pulse (220, 0, 0) a pixel
// of (200, 30, 10) differs by 20 + 30 + 10 = 60 and still counts, which leaves room for
// anti-aliased edges.
bool near(const QColor& a, const QColor& b, int tolerance = 60)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a pixel of the colour lies within radius of the point.
bool colourNear(const QImage& image, const QPoint& point, const QColor& colour, int radius = 4)
{
    // The searched area is a square, 9 by 9 pixels at the default radius. Points off the picture
    // are skipped before their colour is read, so a position near the border is no special case.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = point + QPoint(dx, dy);
            if (image.rect().contains(p) && near(image.pixelColor(p), colour))
                return true;
        }
    return false;
}

// Both borders of the area are included, matching QRect's own width() and height(). Parts of the
// area outside the picture add nothing to the count.
int countOf(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && near(image.pixelColor(x, y), colour))
                ++count;
    return count;
}

QString shot(const char* AName)
{
    const QString folder = tessivane::testing::scratchPath(QStringLiteral("shots/tmpl57b"));
    // Creates missing parent folders too and succeeds when the folder is already there, so each
    // test can call this without regard to which ran first.
    QDir().mkpath(folder);
    return folder + u'/' + QLatin1String(AName);
}

// The checks every drawing of the sample chart must pass.
void expectSampleDrawn(const QImage& image)
{
    // A failed ASSERT leaves only this function, which has to return void for that reason; the
    // calling test carries on with whatever follows. A wrong size ends the checks here since each
    // later position would be off.
    ASSERT_EQ(image.size(), kSize);
    const Geometry geometry(sampleChart(), kSize);
    const QValueAxis* left = geometry.valueAxis(Qt::AlignLeft);
    const QValueAxis* right = geometry.valueAxis(Qt::AlignRight);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->min(), 0);
    EXPECT_EQ(left->max(), 200);
    EXPECT_EQ(left->tickInterval(), 50);
    // The automatic right axis holds every temperature.
    EXPECT_LE(right->min(), 36.4);
    EXPECT_GE(right->max(), 37.8);
    // The temperatures span only 1.4, from 36.4 to 37.8. An automatic axis that started at zero
    // would also hold them but would be more than 37 long, and this limit rejects it.
    EXPECT_LT(right->max() - right->min(), 10);

    // Each point of a series where its own axis puts it.
    const ChartDescription sample = sampleChart();
    // The default radius of 4 absorbs rounding to whole pixels and small differences between the
    // ways of drawing.
    for (const QPointF& point : sample.lines[0].points)
        EXPECT_TRUE(colourNear(image, geometry.at(point.x(), point.y(), Qt::AlignLeft), kPulse)) << point.x();
    for (const QPointF& point : sample.lines[1].points)
        EXPECT_TRUE(colourNear(image, geometry.at(point.x(), point.y(), Qt::AlignRight), kTemperature))
            << point.x();
    // On the left axis the temperatures would lie at the foot of the plot.
    EXPECT_FALSE(colourNear(image, geometry.at(2, 36.9, Qt::AlignLeft), kTemperature, 2));

    // The floating bar fills 90 to 140 at the third position, and nothing
    // below or above it.
    EXPECT_TRUE(near(image.pixelColor(geometry.at(2, 115, Qt::AlignLeft)), kPressure, 30));
    EXPECT_TRUE(near(image.pixelColor(geometry.at(2, 100, Qt::AlignLeft)), kPressure, 30));
    // These two probes lie ten units outside the ends of the bar. The smaller radius keeps the
    // search from reaching back into the bar itself.
    EXPECT_FALSE(colourNear(image, geometry.at(2, 80, Qt::AlignLeft), kPressure, 2));
    EXPECT_FALSE(colourNear(image, geometry.at(2, 150, Qt::AlignLeft), kPressure, 2));

    // The hatched range: lines of its colour with the background between.
    const QRect hatched(geometry.at(3.2, 185, Qt::AlignLeft), geometry.at(3.8, 155, Qt::AlignLeft));
    // The counted area is set in from the range's edges, 155 to 185 within 150 to 190, so its
    // outline does not add to the result. It also lies between positions 3 and 4, clear of the
    // points drawn there. The value 185 comes first because the higher value is the upper corner.
    const int coloured = countOf(image, hatched, kRange);
    const int white = countOf(image, hatched, Qt::white);
    const int all = hatched.width() * hatched.height();
    // The two limits work together: an empty rectangle fails the first, a solid fill fails the
    // second. Only a pattern with both line and gap passes.
    EXPECT_GT(coloured, all / 10);
    EXPECT_GT(white, all / 4);
}

TEST(ChartTest, AChartDrawnAsAPictureShowsEverySeriesOnItsAxis)
{
    const QImage image = renderChart(sampleChart(), kSize);
    // Saved before the checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(image.save(shot("chart-picture.png")));
    expectSampleDrawn(image);
}

TEST(ChartTest, AChartOnAWidgetLooksAsItsPicture)
{
    QWidget window;
    window.resize(kSize);
    // The view is a child of the window but held by a unique_ptr. Declared after the window, it is
    // destroyed first and detaches itself from its parent, so it is deleted just once.
    std::unique_ptr<QChartView> view = makeChartView(sampleChart(), &window);
    view->setGeometry(QRect(QPoint(0, 0), kSize));
    // A frame would take pixels from the chart and shift everything against the positions Geometry
    // computes for the full size.
    view->setFrameShape(QFrame::NoFrame);
    window.show();
    // Lets the pending show and layout events run before the widget is grabbed.
    QCoreApplication::processEvents();
    const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_TRUE(grabbed.save(shot("chart-widget.png")));
    // On a screen with a device pixel ratio of 2 the grab is 1600 by 900 pixels; scaling brings it
    // back to the size the positions are computed for.
    expectSampleDrawn(grabbed.scaled(kSize));
    // Only the named series are in the legend.
    int shown = 0;
    // The sample has two lines with names and two rectangles without. Markers are counted by
    // visibility because a marker can exist in the legend and still be hidden.
    for (QLegendMarker* marker : view->chart()->legend()->markers())
        shown += marker->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST(ChartTest, AChartOnAReportPageStaysInItsRectangle)
{
    QTemporaryDir dir;
    const QRectF place(20, 30, 170, 95); // mm on an A4 page
    const ChartPicture picture(QStringLiteral("graph"), place, sampleChart(), 150);
    Document document;
    document.pageSize = QSizeF(210, 297);
    Page page;
    page.number = 1;
    // The chart adds its items to the page like other printables, so the PDF and the picture below
    // are both made from the same page model.
    picture.layOut(TextMetrics(), PrintContext{1, 1}, page.items);
    document.pages.push_back(std::move(page));
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), 1);

    const qreal dpi = 100;
    const QImage rendered = renderImage(document, 1, dpi);
    ASSERT_TRUE(rendered.save(shot("chart-page.png")));
    // Cuts off to whole pixels: 20 mm at 100 dpi is 78.7 and becomes 78, 30 mm becomes 118.
    const auto toPixels = [dpi](qreal mm) { return int(mm / 25.4 * dpi); };
    const QRect inside(toPixels(place.left()), toPixels(place.top()), toPixels(place.width()),
                       toPixels(place.height()));
    EXPECT_GT(countOf(rendered, inside, kPulse), 20);
    EXPECT_GT(countOf(rendered, inside, kTemperature), 20);
    EXPECT_GT(countOf(rendered, inside, kPressure), 50);
    // Nothing of the chart outside its rectangle.
    const QRect below(0, inside.bottom() + 3, rendered.width(), rendered.height() - inside.bottom() - 3);
    // The strip starts 3 pixels under the rectangle, which allows for the cut-off millimetres and
    // for soft edges. For this place the rectangle ends at row 491 and the strip begins at 494.
    EXPECT_EQ(countOf(rendered, below, kPulse) + countOf(rendered, below, kPressure), 0);
}

TEST(ChartTest, RangesFollowTheValuesUnlessFixed)
{
    // An empty optional leaves that end of the axis to the values; a majorUnit of 0 leaves the
    // ticks to the axis.
    struct Case {
        const char* name;
        std::optional<double> minimum;
        std::optional<double> maximum;
        double majorUnit;
        std::vector<QPointF> points;
        double expectedMin;
        double expectedMax;
    };
    // With both ends fixed the axis keeps them even though the value 50 lies beyond 45. With only
    // a minimum given, that minimum is not kept: 10 is asked for, yet the axis runs from 0 to 100
    // as in the fully automatic case. One value gets a margin of 1 on both sides, and no values
    // give 0 to 1, so the axis never has zero length.
    const std::vector<Case> cases{
        {"fixed", 30.0, 45.0, 5, {{0, 36.5}, {1, 50}}, 30, 45},
        {"automaticTidy", std::nullopt, std::nullopt, 0, {{0, 3}, {1, 97}}, 0, 100},
        {"onlyAMinimumIsAutomatic", 10.0, std::nullopt, 0, {{0, 3}, {1, 97}}, 0, 100},
        {"oneValue", std::nullopt, std::nullopt, 0, {{0, 5}}, 4, 6},
        {"noValues", std::nullopt, std::nullopt, 0, {}, 0, 1},
    };
    for (const Case& item : cases) {
        ChartDescription description;
        description.xLabels = {QStringLiteral("a"), QStringLiteral("b")};
        description.left.minimum = item.minimum;
        description.left.maximum = item.maximum;
        description.left.majorUnit = item.majorUnit;
        description.lines.push_back({QStringLiteral("s"), Qt::red, ChartAxisSide::Left, item.points});
        const Geometry geometry(description, kSize);
        const QValueAxis* axis = geometry.valueAxis(Qt::AlignLeft);
        ASSERT_NE(axis, nullptr) << item.name;
        EXPECT_EQ(axis->min(), item.expectedMin) << item.name;
        EXPECT_EQ(axis->max(), item.expectedMax) << item.name;
        // Only the case with a step of 5 expects dynamic ticks, which Qt places by interval; the
        // others expect a fixed number of ticks.
        EXPECT_EQ(axis->tickType(), item.majorUnit > 0 ? QValueAxis::TicksDynamic : QValueAxis::TicksFixed)
            << item.name;
        // No right axis without anything on it.
        EXPECT_EQ(geometry.valueAxis(Qt::AlignRight), nullptr) << item.name;
    }
}

TEST(ChartTest, AFloatingBarIsCentredOnItsPositionWhicheverValueComesFirst)
{
    // The width of 0.4 is split evenly around position 3, giving 2.8 to 3.2. The values come in as
    // 140 and 90 and must be sorted, since low and high are read by name afterwards.
    const ChartRectangle bar = floatingBar(3, 140, 90, Qt::green, ChartAxisSide::Right, ChartFill::Hatched, 0.4);
    EXPECT_DOUBLE_EQ(bar.left, 2.8);
    EXPECT_DOUBLE_EQ(bar.right, 3.2);
    EXPECT_EQ(bar.low, 90);
    EXPECT_EQ(bar.high, 140);
    EXPECT_EQ(bar.axis, ChartAxisSide::Right);
    EXPECT_EQ(bar.fill, ChartFill::Hatched);
}

} // namespace
