#pragma once

#include "platform/report/Chart.h"
#include "platform/report/Printables.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <memory>

class QChart;
class QChartView;
class QPainter;
class QWidget;

// Drawing a chart description with Qt Charts. Every function needs the
// application object of a widget program (the charts are graphics items).

namespace report {

// The chart as a Qt Charts object, for a caller that places it itself.
std::unique_ptr<QChart> buildChart(const ChartDescription& description);

// A widget showing the chart; it follows the widget's size.
std::unique_ptr<QChartView> makeChartView(const ChartDescription& description, QWidget* parent = nullptr);

// Draws the chart into the rectangle of the painter's device (a printer, a
// picture, a PDF page).
void drawChart(QPainter& painter, const QRectF& target, const ChartDescription& description);

// The chart as a picture of the given size on its background colour.
QImage renderChart(const ChartDescription& description, const QSize& pixels);

// A chart printed on a report page: the chart drawn as a picture of its
// rectangle at the given resolution.
class ChartPicture : public Image {
public:
    ChartPicture(QString name, const QRectF& rectMillimetres, const ChartDescription& description,
                 qreal dotsPerInch = 200);
};

} // namespace report
