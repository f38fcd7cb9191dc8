#pragma once

// The chart of a resident's care-record workbook: the charted record items' values
// written to the added, hidden data sheet "Sheet1" (row 1 the labels of the time index
// from column I, then per one-value item one series row and per two-value item three,
// columns A to H holding each row's parameters), and the chart drawn from that sheet as
// a picture above the item table, which moves sixteen rows down to make room.
//
// The three workbooks differ only in the time axis: the days of a period, the months
// of a fiscal year, or the hours of a day.

#include "modules/care/common/ZBGraph.h"

#include "platform/report/Chart.h"
#include "platform/rtl/DateTime.h"

#include <QStringList>

#include <memory>

class TZBCKKomoku;
class TZBCareKirokuM;
class TZXList;

namespace carerecords {
class TZBCareKirokuSyukei;
class TZBCareKirokuSyukeiView;
}

namespace office {
class TemplateSheet;
}

namespace careworkbook {

enum class ChartAxis { Days, Months, Hours };

// Where the chart picture lies on the main sheet, in points, and the rows inserted for it.
constexpr double kChartLeft = 0;
constexpr double kChartTop = 67;
constexpr double kChartWidth = 1190;
constexpr double kChartHeight = 300;
constexpr int kChartRows = 16;
constexpr double kChartRowHeight = 22;

// What the chart is made of: the display environment's print items, the role's item
// filter, the item master with the project, and the summary whose entries are charted.
struct ChartSource {
    const TZXList* printItems = nullptr;
    const QStringList* roleFilter = nullptr;
    const TZBCareKirokuM* master = nullptr;
    int projectID = 0;
    const carerecords::TZBCareKirokuSyukeiView* summary = nullptr;
};

class TZBCKChartSheet {
public:
    explicit TZBCKChartSheet(ChartAxis AAxis);
    ~TZBCKChartSheet();
    TZBCKChartSheet(const TZBCKChartSheet&) = delete;
    TZBCKChartSheet& operator=(const TZBCKChartSheet&) = delete;

    // Fills the data sheet and the chart row list for the period (days and months: the
    // dates from AFrom to ATo; hours: the date-times).
    void MakeGraphData(office::TemplateSheet& AData, const ChartSource& ASource, rtl::TDateTime AFrom,
                       rtl::TDateTime ATo);
    // The first column (from 1), among the columns of the moment's keys, whose cell in the
    // row is empty; -1 when none is or the moment has no key.
    int GetGraphCol(const office::TemplateSheet& AData, int ARow, rtl::TDateTime AMoment) const;
    // Columns 1 to 8 of a series row: item ID, value count, part, range maximum and
    // minimum (with a fixed range), colour, name, major unit (when set).
    static void SetGraphRowInfo(office::TemplateSheet& AData, int ARow, const TZBCKKomoku& AItem, int APart);
    // Inserts the chart's rows above the item table of the main sheet and places the
    // chart there. Only with chart rows.
    void MakeGraph(office::TemplateSheet& AMain, const office::TemplateSheet& AData) const;

    // The chart as the data sheet's rows describe it: the first series on the left axis
    // with the category labels, every later one on the right; a two-value item as a
    // hatched bar from its second to its first value.
    report::ChartDescription Describe(const office::TemplateSheet& AData) const;

    // The series rows, as numbers in text.
    const QStringList& GraphRows() const { return FGraphRows; }
    const TZBCKGraph& Graph() const { return *FGraph; }

private:
    // The slot text of a moment, the leading part of its keys.
    QString SlotOf(rtl::TDateTime AMoment) const;
    QString LabelOf(const QString& AKey) const;
    // The moment of a summary entry on the axis: its date, its month's first day, or its
    // date and time of day.
    rtl::TDateTime MomentOf(const carerecords::TZBCareKirokuSyukei& AEntry) const;

    const ChartAxis FAxis;
    const std::unique_ptr<TZBCKGraph> FGraph;
    QStringList FGraphRows;
};

} // namespace careworkbook
