/*
 * Makes a chart rectangle centred on an x position, with its two values put in order: position 2
 * with a share of 0.5 spans 1.75 to 2.25.
 */
#include "platform/report/Chart.h"

#include <algorithm>

namespace report {

ChartRectangle floatingBar(int xPosition, double low, double high, const QColor& color, ChartAxisSide axis,
                           ChartFill fill, double widthShare)
{
    ChartRectangle bar;
    bar.left = xPosition - widthShare / 2;
    bar.right = xPosition + widthShare / 2;
    bar.low = std::min(low, high);
    bar.high = std::max(low, high);
    bar.axis = axis;
    bar.color = color;
    bar.fill = fill;
    return bar;
}

} // namespace report
