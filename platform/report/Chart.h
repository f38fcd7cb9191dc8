#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a chart shows, independent of where it is drawn (ChartRenderer.h draws
// it on screen, as a picture and on a report page): a title, x positions with
// labels, two value axes, line series with value marks, and rectangles filled
// or hatched (ranges and floating bars), each in its own colour.

namespace report {

enum class ChartAxisSide { Left, Right };

// A value axis, or the bottom axis of the x positions.
struct ChartAxis {
    QString title;
    // A fixed range when both are given; otherwise the range follows the
    // values, rounded out to tidy numbers.
    std::optional<double> minimum;
    std::optional<double> maximum;
    // The step between labelled values; 0 leaves it to the chart.
    double majorUnit = 0;
    int minorTickCount = 0;
    bool gridLines = true;
    // Degrees the labels are turned by. The titles of the value axes read
    // upward.
    int labelAngle = 0;

    bool isFixed() const { return minimum.has_value() && maximum.has_value(); }
};

// Points joined by lines, each point marked and, with value marks, labelled
// with its value.
struct ChartLineSeries {
    QString title;
    QColor color;
    ChartAxisSide axis = ChartAxisSide::Left;
    std::vector<QPointF> points; // x: the x position (0, 1, ...), y: the value
    bool valueMarks = true;
};

enum class ChartFill { Solid, Hatched };

// A rectangle between two x values and two values of its axis, with its two
// values labelled when value marks are on.
struct ChartRectangle {
    double left = 0;
    double right = 0;
    double low = 0;
    double high = 0;
    ChartAxisSide axis = ChartAxisSide::Left;
    QColor color;
    ChartFill fill = ChartFill::Solid;
    bool valueMarks = true;
};

struct ChartDescription {
    QString title;
    // Labels of the x positions 0, 1, ...; the bottom axis spans them.
    QStringList xLabels;
    ChartAxis bottom;
    ChartAxis left;
    ChartAxis right;
    QColor background = Qt::white;
    QColor plotBackground = Qt::white;
    bool legend = true;
    std::vector<ChartLineSeries> lines;
    std::vector<ChartRectangle> rectangles;
};

// A floating bar at an x position: a rectangle from low to high, as wide as
// the given share of the space between two x positions.
ChartRectangle floatingBar(int xPosition, double low, double high, const QColor& color,
                           ChartAxisSide axis = ChartAxisSide::Left, ChartFill fill = ChartFill::Solid,
                           double widthShare = 0.5);

} // namespace report
