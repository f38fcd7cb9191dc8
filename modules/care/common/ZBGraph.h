#pragma once

// The time index of the time-series reports (TZBCKGraph) and the chart of record values
// of the record-history screen (TZBGraphView), drawn through the chart layer.
//
// The time index of the time-series reports: one key per slot of the display period
// (a day, an hour or a month), followed by a three-digit sequence, with further
// sequences where one item has several records in the same slot.

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/GraphUtil.h"

#include "platform/report/Chart.h"

#include <QColor>
#include <QStringList>

#include <functional>

#include <cstdint>
#include <vector>

class TZBCKGraph : public TZXBasic {
    ZX_CLASS(TZBCKGraph)
public:
    enum TGraphUnit : std::uint8_t { guDay = 0, guHour = 1, guMonth = 2 };

    explicit TZBCKGraph(TObject* AOwner = nullptr);

    TZXDateRange* CDispDateRange() const { return FCDispDateRange; }
    TZXDateTimeRange* CDispDateTimeRange() const { return FCDispDateTimeRange; }
    // Sorted ascending, each key once.
    const QStringList& TimeIndexList() const { return FTimeIndexList; }
    // The items and records shown; not owned.
    std::vector<const TZBCKKomoku*>& CKKomokuList() { return FCKKomokuList; }
    std::vector<const TZBCareKiroku*>& CKValueList() { return FCKValueList; }
    std::uint8_t GraphUnit = guDay;

    // Adds the period's slots and the further sequences of the records to the index
    // (what it holds already stays).
    void MakeTimeIndex();

private:
    void AddKey(const QString& AKey);

    TZXDateRange* FCDispDateRange;
    TZXDateTimeRange* FCDispDateTimeRange;
    QStringList FTimeIndexList;
    std::vector<const TZBCKKomoku*> FCKKomokuList;
    std::vector<const TZBCareKiroku*> FCKValueList;
};

// Fills one series of the chart with the values of one item at one x position: the
// mode of the view, the sub code and range flag of the series key, the series, the
// item key and the time key (yyyymmddhhmm). A range series draws rectangles on the
// chart instead of points of its own.
using TZBGetValuesEvent = std::function<void(report::ChartDescription& AChart, int AMode, int ASubCode, bool AIsRange,
                                             report::ChartLineSeries& ASeries, const QString& AItemKey,
                                             const QString& ATimeKey)>;

// How the chart is to look: titles, axes and which value axis the series use.
struct TZBGraphParam {
    QString Title;
    QString LeftTitle;
    int LeftMinorTickCount = 0;
    QString RightTitle;
    int RightMinorTickCount = 0;
    std::uint8_t Reserved = 0;
    std::uint8_t FirstSeriesAxis = 0; // 0 left, 1 right
    std::uint8_t OtherSeriesAxis = 0;
    bool LeftFixedRange = false;
    double LeftMax = 0;
    double LeftMin = 0;
    bool RightFixedRange = false;
    double RightMax = 0;
    double RightMin = 0;
    bool LeftIncrementOn = false;
    double LeftIncrement = 0;
    bool RightIncrementOn = false;
    double RightIncrement = 0;
    TZBGetValuesEvent OnGetValues;
};

class TZBGraphView : public TZXBasic {
    ZX_CLASS(TZBGraphView)
public:
    enum TGraphMode : std::uint8_t { gmDay = 0, gmTime = 1 };

    explicit TZBGraphView(TObject* AOwner = nullptr);

    // One key per series: item ID, range flag ("TRUE" for a range) and sub code, joined
    // by commas.
    QStringList SeriesKeyList;
    // The x positions: twelve-digit time keys; kept sorted, each once.
    void AddSeriesTime(const QString& ATimeKey);
    const QStringList& SeriesTimeList() const { return FSeriesTimeList; }
    TZXDate* CKijyunDate() const { return FCKijyunDate; }
    TZBGetValuesEvent OnGetValues;
    std::uint8_t GraphMode = gmTime;

    // Describes the chart anew: its axes from the parameters, the time keys as labelled
    // x positions, and one line series per series key (a range key with sub code 0 gives
    // none), each filled through OnGetValues at every time key.
    void DrawChart(report::ChartDescription& AChart, const TZBGraphParam& AParam);

    // "m/dd h:mm" of a time key.
    static QString TimeLabel(const QString& ATimeKey);

private:
    QStringList FSeriesTimeList;
    TZXDate* FCKijyunDate;
};

// The chart's own colour for its series number AIndex (from 0), taken in turn.
QColor SeriesPaletteColour(int AIndex);

// The colour an item's series is drawn in: the item's chart colour, or AChartColour when
// the item has none. An item without a chart colour holds white, which no chart on its
// light ground could show.
QColor SeriesColour(TColor AItemColour, const QColor& AChartColour);
