/*
 * Builds a Qt chart from a ChartDescription and puts it in a view, on a painter or into an image.
 * buildChart does the common part: axes, then rectangles, then lines. The view takes the chart
 * over, while the drawing functions lay it out in a temporary scene and scale that to the target.
 * drawChart and ChartPicture work out the layout size at 96 dots per inch, so text keeps its
 * proportion to the chart at higher resolutions.
 */
#include "platform/report/ChartRenderer.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace report {

namespace {

// Resolution at which a chart is laid out: fonts, lines and marks keep the
// sizes they have on screen whatever the resolution it is drawn at.
constexpr qreal kLayoutDotsPerInch = 96;

// Starts inverted, with low above high, so the first value added sets both ends and empty() needs
// no flag of its own.
struct ValueRange {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    void add(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool empty() const { return low > high; }
};

ValueRange rangeOf(const ChartDescription& description, ChartAxisSide side)
{
    ValueRange range;
    for (const ChartLineSeries& line : description.lines)
        if (line.axis == side)
            for (const QPointF& point : line.points)
                range.add(point.y());
    for (const ChartRectangle& rectangle : description.rectangles)
        if (rectangle.axis == side) {
            range.add(rectangle.low);
            range.add(rectangle.high);
        }
    return range;
}

// A line without points also counts as use, so its axis appears even though rangeOf finds no
// values for it.
bool sideUsed(const ChartDescription& description, ChartAxisSide side)
{
    return std::any_of(description.lines.begin(), description.lines.end(),
                       [side](const ChartLineSeries& line) { return line.axis == side; }) ||
           std::any_of(description.rectangles.begin(), description.rectangles.end(),
                       [side](const ChartRectangle& rectangle) { return rectangle.axis == side; });
}

QValueAxis* valueAxis(const ChartAxis& description, const ValueRange& values)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(description.title);
    axis->setMinorTickCount(description.minorTickCount);
    axis->setGridLineVisible(description.gridLines);
    axis->setMinorGridLineVisible(false);
    axis->setLabelsAngle(description.labelAngle);
    // "36.5", "200": no trailing zeros.
    axis->setLabelFormat(QStringLiteral("%g"));
    // A minimum or maximum given alone has no effect: the range then follows the values.
    if (description.isFixed()) {
        axis->setRange(*description.minimum, *description.maximum);
    } else {
        // Without values the axis shows 0 to 1. A single value has no extent to draw, so it is
        // widened by 1 both ways: 5 gives 4 to 6, before rounding.
        double low = values.empty() ? 0 : values.low;
        double high = values.empty() ? 1 : values.high;
        if (low == high) {
            low -= 1;
            high += 1;
        }
        axis->setRange(low, high);
        axis->applyNiceNumbers();
    }
    if (description.majorUnit > 0) {
        axis->setTickType(QValueAxis::TicksDynamic);
        // Read after the range is set, so labelled values count from the axis's start: a minimum
        // of 10 and a unit of 20 give 10, 30, 50.
        axis->setTickAnchor(axis->min());
        axis->setTickInterval(description.majorUnit);
    }
    return axis;
}

QCategoryAxis* positionAxis(const ChartDescription& description)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTitleText(description.bottom.title);
    axis->setLabelsAngle(description.bottom.labelAngle);
    axis->setGridLineVisible(description.bottom.gridLines);
    const auto count = description.xLabels.size();
    // Half a position is left free at both ends, so bars at the outer positions are not cut: three
    // labels span -0.5 to 2.5. The start also has to lie below the first label's value, 0.
    axis->setStartValue(-0.5);
    QStringList used;
    for (qsizetype i = 0; i < count; ++i) {
        // The axis keys its labels by text: a repeated text is set apart by
        // invisible characters.
        QString label = description.xLabels.at(i);
        // The axis would ignore a label it already has. The second of three equal texts gets one
        // zero-width space, the third two.
        while (used.contains(label))
            label += QChar(0x200B);
        used << label;
        axis->append(label, double(i));
    }
    axis->setRange(-0.5, count > 0 ? double(count) - 0.5 : 0.5);
    return axis;
}

// The legend has markers for a series once the chart holds it, so this has to follow attach().
void hideFromLegend(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* xAxis, QAbstractAxis* yAxis)
{
    // The series goes into the chart first, because Qt attaches axes just to a series of the same
    // chart. The axes must have been added by then too.
    chart.addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
}

// The two values of a rectangle written beside its middle.
QScatterSeries* valueMarksOf(const ChartRectangle& rectangle)
{
    // A scatter series serves as the carrier of the labels: its two points are transparent, and Qt
    // writes the y value in place of @yPoint.
    auto* marks = new QScatterSeries;
    const double middle = (rectangle.left + rectangle.right) / 2;
    marks->append(middle, rectangle.high);
    marks->append(middle, rectangle.low);
    marks->setMarkerSize(1);
    marks->setColor(Qt::transparent);
    marks->setBorderColor(Qt::transparent);
    marks->setPointLabelsVisible(true);
    marks->setPointLabelsFormat(QStringLiteral("@yPoint"));
    marks->setPointLabelsClipping(false);
    return marks;
}

void layOutAndRender(const ChartDescription& description, QPainter& painter, const QRectF& target,
                     const QSizeF& layoutSize)
{
    QGraphicsScene scene;
    QChart* chart = buildChart(description).release();
    scene.addItem(chart); // the scene owns it now
    chart->setGeometry(QRectF(QPointF(0, 0), layoutSize));
    // No event loop runs between building and drawing, so the layout is forced here; otherwise the
    // plot area could be drawn before it has its final place.
    chart->layout()->activate();
    scene.setSceneRect(QRectF(QPointF(0, 0), layoutSize));
    // The painter belongs to the caller and gets its render hints back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
    painter.restore();
}

} // namespace

// The chart owns the axes and series added to it, which is why they are handled here as plain
// pointers. Axes come first, since attach() needs them in the chart.
std::unique_ptr<QChart> buildChart(const ChartDescription& description)
{
    auto chart = std::make_unique<QChart>();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(description.title);
    chart->setBackgroundBrush(description.background);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(description.plotBackground);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setVisible(description.legend);

    QCategoryAxis* xAxis = positionAxis(description);
    chart->addAxis(xAxis, Qt::AlignBottom);
    QValueAxis* leftAxis = valueAxis(description.left, rangeOf(description, ChartAxisSide::Left));
    chart->addAxis(leftAxis, Qt::AlignLeft);
    QValueAxis* rightAxis = nullptr;
    // A title is enough to show the right axis, even with nothing measured on it.
    if (sideUsed(description, ChartAxisSide::Right) || !description.right.title.isEmpty()) {
        rightAxis = valueAxis(description.right, rangeOf(description, ChartAxisSide::Right));
        chart->addAxis(rightAxis, Qt::AlignRight);
    }
    const auto axisOf = [&](ChartAxisSide side) -> QAbstractAxis* {
        return side == ChartAxisSide::Right && rightAxis != nullptr ? rightAxis : leftAxis;
    };

    // Rectangles first: the lines and their marks stay in front of them.
    for (const ChartRectangle& rectangle : description.rectangles) {
        auto* upper = new QLineSeries;
        upper->append(rectangle.left, rectangle.high);
        upper->append(rectangle.right, rectangle.high);
        auto* lower = new QLineSeries;
        lower->append(rectangle.left, rectangle.low);
        lower->append(rectangle.right, rectangle.low);
        auto* area = new QAreaSeries(upper, lower);
        // QAreaSeries does not own its edge lines; as its children they are deleted with it.
        upper->setParent(area);
        lower->setParent(area);
        area->setPen(QPen(rectangle.color, 1));
        area->setBrush(QBrush(rectangle.color,
                              rectangle.fill == ChartFill::Hatched ? Qt::BDiagPattern : Qt::SolidPattern));
        attach(*chart, area, xAxis, axisOf(rectangle.axis));
        // Rectangles and their value marks get no legend entry; lines get one when they have a
        // title.
        hideFromLegend(*chart, area);
        if (rectangle.valueMarks) {
            QScatterSeries* marks = valueMarksOf(rectangle);
            attach(*chart, marks, xAxis, axisOf(rectangle.axis));
            hideFromLegend(*chart, marks);
        }
    }
    for (const ChartLineSeries& line : description.lines) {
        auto* series = new QLineSeries;
        series->setName(line.title);
        for (const QPointF& point : line.points)
            series->append(point);
        series->setPen(QPen(line.color, 2));
        series->setPointsVisible(true);
        series->setMarkerSize(5);
        series->setPointLabelsVisible(line.valueMarks);
        series->setPointLabelsFormat(QStringLiteral("@yPoint"));
        series->setPointLabelsClipping(false);
        attach(*chart, series, xAxis, axisOf(line.axis));
        if (line.title.isEmpty())
            hideFromLegend(*chart, series);
    }
    return chart;
}

std::unique_ptr<QChartView> makeChartView(const ChartDescription& description, QWidget* parent)
{
    // The view takes ownership of the released chart.
    auto view = std::make_unique<QChartView>(buildChart(description).release(), parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(description.background);
    return view;
}

void drawChart(QPainter& painter, const QRectF& target, const ChartDescription& description)
{
    // The target is in device units. At 300 dots per inch a target 1200 wide is laid out 384 wide
    // and then enlarged, so a font keeps its physical size instead of shrinking.
    const qreal dpi = painter.device() != nullptr ? painter.device()->logicalDpiX() : kLayoutDotsPerInch;
    layOutAndRender(description, painter, target, target.size() * (kLayoutDotsPerInch / dpi));
}

QImage renderChart(const ChartDescription& description, const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(description.background);
    QPainter painter(&image);
    // Target and layout have the same size here, so nothing is scaled: more pixels give the chart
    // more room, not larger text.
    layOutAndRender(description, painter, QRectF(QPointF(0, 0), QSizeF(pixels)), QSizeF(pixels));
    return image;
}

namespace {

QImage pictureOf(const ChartDescription& description, const QSizeF& millimetres, qreal dotsPerInch)
{
    // 101.6 x 50.8 mm at 300 dots per inch is 4 x 2 inches, so 1200 x 600 pixels. A size that
    // rounds to nothing gives a null image.
    const QSize pixels = (millimetres / 25.4 * dotsPerInch).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(description.background);
    QPainter painter(&image);
    // The same 4 x 2 inches are laid out at 384 x 192 and scaled up to the pixels, so a higher
    // resolution sharpens the picture without changing its arrangement.
    layOutAndRender(description, painter, QRectF(QPointF(0, 0), QSizeF(pixels)),
                    millimetres / 25.4 * kLayoutDotsPerInch);
    return image;
}

} // namespace

// The chart is drawn once, while the base class is being initialised; later changes to the
// description do not reach the picture.
ChartPicture::ChartPicture(QString name, const QRectF& rectMillimetres, const ChartDescription& description,
                           qreal dotsPerInch)
    : Image(std::move(name), rectMillimetres, pictureOf(description, rectMillimetres.size(), dotsPerInch))
{
    // The picture already has the rectangle's proportions, apart from the rounding to whole
    // pixels.
    setKeepAspect(false);
}

} // namespace report
