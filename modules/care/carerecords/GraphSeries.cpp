/*
 * Turns loaded records into a chart description by matching each record to an item, a resident and
 * a time key. The same test in recordOf decides which series exist, which time positions exist and
 * which values are drawn, so the three stay in step. describe registers the series and time keys
 * with a TZBGraphView, then DrawChart asks back for values through OnGetValues, which searches the
 * records again for each key pair. The records are held as plain pointers and must outlive the
 * describe call.
 */
#include "modules/care/carerecords/GraphSeries.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBGraph.h"

#include "framework/core/ZXUpdateInfo.h"
#include "framework/system/ZXHanyoKomoku.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace carerecords {

namespace {

// Half of a bar's width in pixels; describe converts it to x units, since rectangles are placed on
// the x axis by position and not by pixel.
constexpr double kHalfBarPixels = 4;

double numberOf(const QString& AText)
{
    bool ok = false;
    const double value = AText.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

bool isGraphableComponent(int AComponentID)
{
    return AComponentID == 3 || AComponentID == 4 || AComponentID == 15;
}

// The key leads with year, month and day so that sorting the strings sorts by time. Records of the
// same minute share a key and so share one x position.
QString recordTimeKey(const TZBCareKiroku& ARecord)
{
    const QString day = rtl::toQDate(ARecord.KirokuDate()->DateTime()).toString(QStringLiteral("yyyyMMdd"));
    if (!ARecord.KirokuTime()->IsNull())
        return day + ARecord.KirokuTime()->Hour() + ARecord.KirokuTime()->Min();
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    rtl::decodeTime(ARecord.UpdateInfoEx()->SakuseiDateTime()->DateTime(), hour, minute, second, millisecond);
    // Zero padding keeps the key at a fixed width, without which the string order would break:
    // 9:05 becomes "0905".
    return day + QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

// The resident ID loses its "*" characters here because recordOf compares it as plain text with
// GetRiyosyaID(1).
RecordHistoryChart::RecordHistoryChart(std::vector<GraphItem> AItems, std::vector<const TZBCareKiroku*> ARecords,
                                       QString AResidentID)
    : FItems(std::move(AItems)), FRecords(std::move(ARecords)), FResidentID(std::move(AResidentID).remove(QLatin1Char('*')))
{
    // The cut to two comes before items without a general item are dropped, so a third item never
    // moves up. With A (no general item), B and C, only B is left, and it takes the left axis.
    if (FItems.size() > 2)
        FItems.resize(2);
    // After this, the other methods may dereference item.general without a check.
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(),
                                [](const GraphItem& item) { return item.general == nullptr; }),
                 FItems.end());
}

const GraphItem* RecordHistoryChart::itemOf(const QString& AItemID) const
{
    for (const GraphItem& item : FItems) {
        if (item.itemID == AItemID)
            return &item;
    }
    return nullptr;
}

// The item ID is compared as text with the record's number, so "7" matches 7 but "007" does not.
// Value 1 must be non-empty for two-value items too, although their bars are drawn from values 2
// and 3.
bool RecordHistoryChart::recordOf(const TZBCareKiroku& ARecord, const GraphItem& AItem) const
{
    return !ARecord.CKKomokuID()->IsNull() && QString::number(ARecord.CKKomokuID()->Number()) == AItem.itemID &&
           ARecord.Riyosya()->GetRiyosyaID(1) == FResidentID && !ARecord.ValueTextOf(1).isEmpty();
}

bool RecordHistoryChart::hasValue(const GraphItem& AItem) const
{
    return std::any_of(FRecords.begin(), FRecords.end(),
                       [&](const TZBCareKiroku* record) { return recordOf(*record, AItem); });
}

bool RecordHistoryChart::isTwoValue(const GraphItem& AItem) const
{
    return AItem.general->KirokusuKbn()->Number() == 2;
}

// Items without a matching record get no key, so they get no series, though describe still sets up
// their axis. The parts of a key are the item ID, whether it is a range, and the sub code that
// OnGetValues receives.
QStringList RecordHistoryChart::seriesKeys() const
{
    QStringList keys;
    for (const GraphItem& item : FItems) {
        if (!hasValue(item))
            continue;
        if (isTwoValue(item))
            keys << item.itemID + QStringLiteral(",TRUE,0") << item.itemID + QStringLiteral(",TRUE,1");
        else
            keys << item.itemID + QStringLiteral(",FALSE,0");
    }
    return keys;
}

QStringList RecordHistoryChart::timeKeys() const
{
    QStringList keys;
    for (const TZBCareKiroku* record : FRecords) {
        for (const GraphItem& item : FItems) {
            if (recordOf(*record, item))
                keys << recordTimeKey(*record);
        }
    }
    // Sorting must come first, because std::unique removes only neighbouring duplicates. Both
    // items recorded in the same minute thus give one position.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

report::ChartDescription RecordHistoryChart::describe(double APlotWidth) const
{
    TZBGraphView view;
    view.GraphMode = TZBGraphView::gmTime;
    view.SeriesKeyList = seriesKeys();
    // This list also fixes the x values: a point's x is the index of its key here, so the keys go
    // to the view in the same order.
    const QStringList times = timeKeys();
    for (const QString& key : times)
        view.AddSeriesTime(key);

    TZBGraphParam param;
    param.LeftMinorTickCount = 4;
    param.RightMinorTickCount = 4;
    param.FirstSeriesAxis = 0;
    param.OtherSeriesAxis = 1;
    // The general item's settings are copied for either axis; maximum, minimum and step are passed
    // on even when their switches are off.
    const auto axisFrom = [](const GraphItem& item, QString& title, bool& fixed, double& max, double& min,
                             bool& stepOn, double& step) {
        title = item.name;
        fixed = item.general->GraphRangeKbn()->Value();
        max = item.general->GraphRangeMax()->Value();
        min = item.general->GraphRangeMin()->Value();
        stepOn = item.general->KizamiKbn()->Value();
        step = item.general->KizamiValue()->Value();
    };
    if (!FItems.empty())
        axisFrom(FItems[0], param.LeftTitle, param.LeftFixedRange, param.LeftMax, param.LeftMin,
                 param.LeftIncrementOn, param.LeftIncrement);
    if (FItems.size() > 1)
        axisFrom(FItems[1], param.RightTitle, param.RightFixedRange, param.RightMax, param.RightMin,
                 param.RightIncrementOn, param.RightIncrement);

    // Pixels between two x positions, and so how wide 4 pixels are in x units.
    const double step = times.size() > 1 ? APlotWidth / static_cast<double>(times.size() - 1) : APlotWidth / 2;
    // With 5 times on a 400 pixel plot a step is 100 pixels, so the half bar is 4 / 100 = 0.04 x
    // units. A single time uses half the plot width as its step, and a width of 0 gives bars
    // without width instead of a division by zero.
    const double halfBar = step > 0 ? kHalfBarPixels / step : 0;
    const std::vector<GraphItem>& items = FItems;
    // Captures the locals by reference, so it may only be called while describe is running, as
    // DrawChart does below. It adds points to the given series for a one-value item, and
    // rectangles to the chart itself for a two-value item.
    param.OnGetValues = [&](report::ChartDescription& chart, int, int subCode, bool isRange,
                            report::ChartLineSeries& series, const QString& itemKey, const QString& timeKey) {
        const GraphItem* item = itemOf(itemKey);
        if (item == nullptr)
            return;
        series.color = SeriesColour(item->general->GraphColor()->Color(), series.color);
        const double x = static_cast<double>(times.indexOf(timeKey));
        // Goes through all records without stopping at the first match: several records with the
        // same time key each add their own point or bar at the same x.
        for (const TZBCareKiroku* record : FRecords) {
            if (!recordOf(*record, *item) || recordTimeKey(*record) != timeKey)
                continue;
            if (!isRange) {
                series.points.emplace_back(x, numberOf(record->ValueTextOf(1)));
                series.title = item->name;
                continue;
            }
            // A two-value item has two series keys, so the callback can come for sub codes 0 and
            // 1; drawing for 1 only keeps each record to one rectangle.
            if (subCode != 1)
                continue;
            report::ChartRectangle bar;
            bar.left = x - halfBar;
            bar.right = x + halfBar;
            const double first = numberOf(record->ValueTextOf(2));
            const double second = numberOf(record->ValueTextOf(3));
            // The two values may come in either order; 80 and 120 give the same bar as 120 and 80.
            bar.low = std::min(first, second);
            bar.high = std::max(first, second);
            bar.color = series.color;
            bar.fill = report::ChartFill::Hatched;
            bar.valueMarks = true;
            // Comparing addresses works because itemOf returns a pointer into the same FItems
            // vector.
            bar.axis = item == &items.front() ? report::ChartAxisSide::Left : report::ChartAxisSide::Right;
            chart.rectangles.push_back(bar);
        }
    };

    report::ChartDescription chart;
    chart.plotBackground = QColor(0xFF, 0xFF, 0x80); // the light yellow of the value wall
    view.DrawChart(chart, param);
    // A range series draws its rectangles only: its line stays empty.
    chart.lines.erase(std::remove_if(chart.lines.begin(), chart.lines.end(),
                                     [](const report::ChartLineSeries& line) { return line.points.empty(); }),
                      chart.lines.end());
    return chart;
}

} // namespace carerecords
