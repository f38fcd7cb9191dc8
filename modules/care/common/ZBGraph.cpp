/*
 * Prepares the time rows and the line series of care graphs. TZBCKGraph turns a date or hour range
 * and the care records into a sorted list of time keys, with further keys where one item has
 * several records in the same slot. TZBGraphView fills a chart description with axes, labels and
 * lines, and in time mode hands each line to a callback once per time key. It reads the times from
 * AddSeriesTime and the entries of SeriesKeyList, so both must be in place before DrawChart.
 */
#include "modules/care/common/ZBGraph.h"

#include "framework/forms/addin/ControlColors.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <set>

ZX_REGISTER_CLASS(TZBCKGraph, TZXBasic)
ZX_REGISTER_CLASS(TZBGraphView, TZXBasic)

TZBCKGraph::TZBCKGraph(TObject* AOwner) : TZXBasic(AOwner)
{
    // Read for day and month graphs; hour graphs read the date-time range below.
    FCDispDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    FCDispDateTimeRange = KeyInsert(std::make_unique<TZXDateTimeRange>());
}

// Inserts at the lower bound, so the list stays sorted and free of duplicates; the fixed-width
// date text makes text order time order.
void TZBCKGraph::AddKey(const QString& AKey)
{
    const auto at = std::lower_bound(FTimeIndexList.begin(), FTimeIndexList.end(), AKey);
    if (at == FTimeIndexList.end() || *at != AKey)
        FTimeIndexList.insert(at, AKey);
}

void TZBCKGraph::MakeTimeIndex()
{
    TDateTime from = rtl::today();
    TDateTime to = from;
    QString format = QStringLiteral("yyyyMMdd");
    switch (GraphUnit) {
    case guDay:
        from = FCDispDateRange->FrDate()->Date();
        to = FCDispDateRange->ToDate()->Date();
        break;
    case guHour:
        from = FCDispDateTimeRange->From()->GetDateTime();
        to = FCDispDateTimeRange->To()->GetDateTime();
        format = QStringLiteral("yyyyMMddHH");
        break;
    case guMonth:
        // Starting on the 1st keeps the last month in: stepping from 15 January would reach 15
        // March and miss a range ending 10 March.
        from = rtl::firstDayOfMonth(FCDispDateRange->FrDate()->Date());
        to = FCDispDateRange->ToDate()->Date();
        break;
    default:
        break;
    }
    const auto slotText = [&](TDateTime value) {
        if (GraphUnit == guMonth)
            value = rtl::firstDayOfMonth(value);
        return rtl::toQDateTime(value).toString(format);
    };
    // An hour as a day fraction, counted in whole minutes so the steps stay exact.
    const auto next = [this](TDateTime value) {
        switch (GraphUnit) {
        case guHour:
            return std::round((value + 1.0 / 24.0) * 1440.0) / 1440.0;
        case guMonth:
            return rtl::incMonth(value);
        default:
            return value + 1;
        }
    };
    // Every slot of the range gets a key even without records. The small tolerance keeps the last
    // slot when the day fraction lands just above the end.
    for (TDateTime cursor = from; cursor <= to + 1e-9; cursor = next(cursor))
        AddKey(slotText(cursor) + QStringLiteral("001"));

    for (const TZBCKKomoku* item : FCKKomokuList) {
        // Starts anew for each item, so items share rows: with three records of one item and two
        // of another on one day, the day has keys 001 to 003, not five.
        std::set<QString> kept;
        for (const TZBCareKiroku* record : FCKValueList) {
            if (record->CKKomokuID()->IsNull() || item->CKKomokuID()->IsNull() ||
                record->CKKomokuID()->Number() != item->CKKomokuID()->Number())
                continue;
            const QString slot = slotText(record->GetKirokuDateTime());
            // Takes the first number still free in the slot; an item's second record of the same
            // day gets 002.
            for (int sequence = 1;; ++sequence) {
                const QString key = slot + QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0'));
                if (kept.insert(key).second)
                    break;
            }
        }
        for (const QString& key : kept)
            AddKey(key);
    }
}

TZBGraphView::TZBGraphView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCKijyunDate = KeyInsert(std::make_unique<TZXDate>());
}

void TZBGraphView::AddSeriesTime(const QString& ATimeKey)
{
    const auto at = std::lower_bound(FSeriesTimeList.begin(), FSeriesTimeList.end(), ATimeKey);
    if (at == FSeriesTimeList.end() || *at != ATimeKey)
        FSeriesTimeList.insert(at, ATimeKey);
}

// Cuts the label from a yyyyMMddHHmm key; month and hour lose their leading zero, day and minute
// keep it: 202403050907 becomes 3/05 9:07.
QString TZBGraphView::TimeLabel(const QString& ATimeKey)
{
    const int month = ATimeKey.mid(4, 2).toInt();
    const QString day = ATimeKey.mid(6, 2);
    const int hour = ATimeKey.mid(8, 2).toInt();
    const QString minute = ATimeKey.mid(10, 2);
    return QStringLiteral("%1/%2 %3:%4").arg(month).arg(day).arg(hour).arg(minute);
}

void TZBGraphView::DrawChart(report::ChartDescription& AChart, const TZBGraphParam& AParam)
{
    OnGetValues = AParam.OnGetValues;
    AChart.legend = false;
    AChart.title = AParam.Title;
    const auto valueAxis = [](report::ChartAxis& axis, const QString& title, int minorTicks, bool fixed, double max,
                              double min, bool incrementOn, double increment, bool grid) {
        axis.title = title;
        axis.minorTickCount = minorTicks;
        axis.majorUnit = incrementOn ? increment : 0;
        axis.gridLines = grid;
        // Cleared first, so a description that is drawn again keeps no limits from an earlier
        // fixed range.
        axis.minimum.reset();
        axis.maximum.reset();
        if (fixed) {
            axis.minimum = min;
            axis.maximum = max;
        }
    };
    valueAxis(AChart.left, AParam.LeftTitle, AParam.LeftMinorTickCount, AParam.LeftFixedRange, AParam.LeftMax,
              AParam.LeftMin, AParam.LeftIncrementOn, AParam.LeftIncrement, true);
    valueAxis(AChart.right, AParam.RightTitle, AParam.RightMinorTickCount, AParam.RightFixedRange, AParam.RightMax,
              AParam.RightMin, AParam.RightIncrementOn, AParam.RightIncrement, false);
    AChart.bottom.gridLines = false;
    AChart.bottom.title = GraphMode == gmTime ? QStringLiteral("時間") : QStringLiteral("日");
    AChart.bottom.labelAngle = GraphMode == gmTime ? 90 : 0;

    AChart.lines.clear();
    AChart.rectangles.clear();
    AChart.xLabels.clear();
    if (GraphMode == gmTime) {
        for (const QString& key : FSeriesTimeList)
            AChart.xLabels << TimeLabel(key);
    }
    // Made first, then filled: the callback may add rectangles but no series.
    std::vector<QStringList> keys;
    for (int index = 0; index < SeriesKeyList.size(); ++index) {
        const QStringList fields = SeriesKeyList.at(index).split(QLatin1Char(','));
        const bool isRange = fields.value(1) == QLatin1String("TRUE");
        // A range entry with sub-code 0 gets no line, and its fields are left out of keys too, so
        // keys and lines stay parallel.
        if (isRange && fields.value(2) == QLatin1String("0"))
            continue;
        // Each series in a colour of its own, as the chart would pick them.
        report::ChartLineSeries series;
        // The colour counts the lines made, the axis below the position in SeriesKeyList: if the
        // first entry is skipped, the second takes the first colour but OtherSeriesAxis.
        series.color = SeriesPaletteColour(static_cast<int>(AChart.lines.size()));
        series.valueMarks = true;
        const std::uint8_t axis = index == 0 ? AParam.FirstSeriesAxis : AParam.OtherSeriesAxis;
        series.axis = axis == 1 ? report::ChartAxisSide::Right : report::ChartAxisSide::Left;
        AChart.lines.push_back(series);
        keys.push_back(fields);
    }
    // In other modes the lines stay without values.
    if (GraphMode != gmTime || !OnGetValues)
        return;
    for (size_t index = 0; index < keys.size(); ++index) {
        const QStringList& fields = keys[index];
        bool ok = false;
        const int subCode = fields.value(2).toInt(&ok);
        for (const QString& timeKey : FSeriesTimeList)
            OnGetValues(AChart, GraphMode, ok ? subCode : 0, fields.value(1) == QLatin1String("TRUE"), AChart.lines[index],
                        fields.value(0), timeKey);
    }
}

QColor SeriesPaletteColour(int AIndex)
{
    static const QColor palette[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow, Qt::magenta, Qt::darkCyan};
    const int count = static_cast<int>(std::size(palette));
    // Wraps round in both directions: 6 gives the first colour again, and -1 gives the last, as
    // C++ leaves a negative remainder that the added count lifts back into range.
    return palette[((AIndex % count) + count) % count];
}

QColor SeriesColour(TColor AItemColour, const QColor& AChartColour)
{
    const QColor colour = QColorOf(AItemColour);
    // White counts as no colour of the item's own, so the chart's colour is used instead.
    return colour == QColor(Qt::white) ? AChartColour : colour;
}
