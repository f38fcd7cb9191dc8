/*
 * Writes care-record entries into a data sheet, reads that sheet back as a chart description, and
 * puts the rendered picture on the main sheet. MakeGraphData() has to run first: it builds the
 * time index and the list of series rows, which Describe() needs besides the sheet itself. Values,
 * colours, names and axis limits reach the chart only through the cells, so the writing and the
 * reading side must agree on the column constants. MakeGraph() calls Describe() itself and comes
 * last.
 */
#include "modules/care/reports/workbooks/CareChartSheet.h"

#include "modules/care/reports/workbooks/WorkbookCells.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"
#include "modules/care/common/ZBGraph.h"

#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/TemplateWorkbook.h"
#include "platform/report/ChartRenderer.h"

#include <QBuffer>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>

namespace careworkbook {

namespace {

constexpr int kFirstValueColumn = 9;
constexpr int kKindColumn = 2;
constexpr int kPartColumn = 3;
constexpr int kMaxColumn = 4;
constexpr int kMinColumn = 5;
constexpr int kColourColumn = 6;
constexpr int kNameColumn = 7;
constexpr int kMajorUnitColumn = 8;
constexpr int kTwoValues = 2;
// Rendering uses twice as many pixels as points, so the 1190 by 300 point picture is drawn at 2380
// by 600 pixels and placed at its size in points.
constexpr int kChartPixelsPerPoint = 2;

// Rows and columns count from 1 throughout this code, cell addresses from 0: at(1, 9) is {0, 8}.
office::CellAddress at(int ARow, int AColumn)
{
    return {ARow - 1, AColumn - 1};
}

// The C locale keeps the point as decimal sign, so that put() recognises the text as a number
// again. Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives 0.3.
QString numberText(double AValue)
{
    return QLocale::c().toString(AValue, 'g', 15);
}

// A cell write of the chart sheet: a number where the text is one, as the spreadsheet
// takes a typed value; nothing clears the cell.
void put(office::TemplateSheet& ASheet, int ARow, int AColumn, const QString& AText)
{
    bool isNumber = false;
    const double value = AText.toDouble(&isNumber);
    if (AText.isEmpty())
        ASheet.clear({at(ARow, AColumn), at(ARow, AColumn)});
    else if (isNumber)
        ASheet.setNumber(at(ARow, AColumn), value);
    else
        ASheet.setText(at(ARow, AColumn), AText);
}

QString textAt(const office::TemplateSheet& ASheet, int ARow, int AColumn)
{
    return ASheet.value(at(ARow, AColumn)).text;
}

// An empty cell or a text that is no number gives nullopt, not 0, so that Describe() can leave a
// gap instead of plotting a false zero.
std::optional<double> numberAt(const office::TemplateSheet& ASheet, int ARow, int AColumn)
{
    const office::CellValue cell = ASheet.value(at(ARow, AColumn));
    bool ok = false;
    const double value = cell.text.toDouble(&ok);
    if (cell.kind == office::CellValue::Kind::Empty || !ok)
        return std::nullopt;
    return value;
}

// Text that is not a whole number counts as 0, including an empty cell and "36.5".
int integerOf(const QString& AText)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The print items that are charted: not filtered out, marked for the chart and in the master.
std::vector<const TZBCKKomoku*> chartedItems(const ChartSource& ASource)
{
    // The result keeps the order of the print items, which becomes the order of the data rows and
    // so decides which item gets the left axis. The pointers come from the master and are valid
    // only as long as its items are.
    std::vector<const TZBCKKomoku*> items;
    for (int index = 0; index < ASource.printItems->Count(); ++index) {
        const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(ASource.printItems->Items(index));
        const int id = print->KomokuID()->Number();
        if (!roleKeeps(*ASource.roleFilter, id) || print->GraphDispKbn()->Number() != 2)
            continue;
        if (const TZBCKKomoku* item = ASource.master->GetCKKomoku(ASource.projectID, id))
            items.push_back(item);
    }
    return items;
}

bool isTwoValueItem(const TZBCKKomoku& AItem)
{
    return AItem.HanyoKomoku() != nullptr && AItem.HanyoKomoku()->KirokusuKbn()->Number() == kTwoValues;
}

} // namespace

TZBCKChartSheet::TZBCKChartSheet(ChartAxis AAxis) : FAxis(AAxis), FGraph(std::make_unique<TZBCKGraph>()) {}

TZBCKChartSheet::~TZBCKChartSheet() = default;

// The text has 10 characters for hours and 8 otherwise. An index key is this text plus a
// three-digit number: the second key of 15 April 2024 is "20240415002". On the month axis each day
// of April 2024 gives "20240401".
QString TZBCKChartSheet::SlotOf(rtl::TDateTime AMoment) const
{
    switch (FAxis) {
    case ChartAxis::Hours:
        return rtl::toQDateTime(AMoment).toString(QStringLiteral("yyyyMMddHH"));
    case ChartAxis::Months:
        return rtl::toQDate(rtl::firstDayOfMonth(AMoment)).toString(QStringLiteral("yyyyMMdd"));
    case ChartAxis::Days:
    default:
        return rtl::toQDate(AMoment).toString(QStringLiteral("yyyyMMdd"));
    }
}

// Cuts the hour, month or day out of the key by position. Going through toInt() drops a leading
// zero: an hour key starting with "2024041507" gives "7:00".
QString TZBCKChartSheet::LabelOf(const QString& AKey) const
{
    switch (FAxis) {
    case ChartAxis::Hours:
        return QString::number(AKey.mid(8, 2).toInt()) + QStringLiteral(":00");
    case ChartAxis::Months:
        return QString::number(AKey.mid(4, 2).toInt());
    case ChartAxis::Days:
    default:
        return QString::number(AKey.mid(6, 2).toInt());
    }
}

rtl::TDateTime TZBCKChartSheet::MomentOf(const carerecords::TZBCareKirokuSyukei& AEntry) const
{
    switch (FAxis) {
    case ChartAxis::Hours:
        return AEntry.GetKirokuDateTime();
    case ChartAxis::Months:
        return rtl::firstDayOfMonth(AEntry.KirokuDate()->Date());
    case ChartAxis::Days:
    default:
        // The whole part of a TDateTime is the date; the fraction, its time of day, is dropped.
        return std::floor(AEntry.KirokuDate()->Date());
    }
}

// An item without general settings leaves the kind cell blank. Describe() reads that as 0 and
// draws the row as a plain line.
void TZBCKChartSheet::SetGraphRowInfo(office::TemplateSheet& AData, int ARow, const TZBCKKomoku& AItem, int APart)
{
    const TZXHanyoKomoku* general = AItem.HanyoKomoku();
    put(AData, ARow, 1, AItem.CKKomokuID()->GetNumberText());
    put(AData, ARow, kKindColumn, general != nullptr ? general->KirokusuKbn()->GetNumberText() : QString());
    put(AData, ARow, kPartColumn, QString::number(APart));
    // Both limits are written or neither, as an axis is fixed only by a range.
    if (general != nullptr && general->GraphRangeKbn()->Value()) {
        put(AData, ARow, kMaxColumn, numberText(general->GraphRangeMax()->Value()));
        put(AData, ARow, kMinColumn, numberText(general->GraphRangeMin()->Value()));
    }
    if (general != nullptr)
        put(AData, ARow, kColourColumn, QString::number(general->GraphColor()->GetColor()));
    put(AData, ARow, kNameColumn, AItem.CKKomokuName()->Text());
    if (general != nullptr && general->KizamiKbn()->Value())
        put(AData, ARow, kMajorUnitColumn, numberText(general->KizamiValue()->Value()));
}

void TZBCKChartSheet::MakeGraphData(office::TemplateSheet& AData, const ChartSource& ASource, rtl::TDateTime AFrom,
                                    rtl::TDateTime ATo)
{
    // Only the row list is reset here, not the sheet. The value cells must be empty on entry,
    // because GetGraphCol() hands out empty cells only.
    FGraphRows.clear();
    FGraph->GraphUnit = FAxis == ChartAxis::Hours ? TZBCKGraph::guHour
                        : FAxis == ChartAxis::Months ? TZBCKGraph::guMonth
                                                     : TZBCKGraph::guDay;
    if (FAxis == ChartAxis::Hours) {
        FGraph->CDispDateTimeRange()->From()->SetDateTime(AFrom);
        FGraph->CDispDateTimeRange()->To()->SetDateTime(ATo);
    } else {
        FGraph->CDispDateRange()->FrDate()->SetDate(AFrom);
        FGraph->CDispDateRange()->ToDate()->SetDate(ATo);
    }
    // The same sequence feeds the time index and the loop that fills the rows, so several entries
    // of one slot take its columns from left to right in time order.
    const std::vector<const carerecords::TZBCareKirokuSyukei*> entries = entriesInTimeOrder(*ASource.summary);
    FGraph->CKValueList().assign(entries.begin(), entries.end());
    const std::vector<const TZBCKKomoku*> items = chartedItems(ASource);
    FGraph->CKKomokuList() = items;
    // Unit, range and both lists are set before the index is made. The labels, the value columns
    // and the chart's width all follow from TimeIndexList().
    FGraph->MakeTimeIndex();

    // Row 1: the labels, numbered where a step holds several keys.
    const QStringList& keys = FGraph->TimeIndexList();
    std::map<QString, int> keysPerSlot;
    // Without its last three characters a key is its slot. Keys "20240415001" and "20240415002"
    // count 2 for the slot, so their labels are 15 with a circled 1 and 15 with a circled 2; a
    // lone key is just 15.
    for (const QString& key : keys)
        ++keysPerSlot[key.left(key.size() - 3)];
    for (int index = 0; index < keys.size(); ++index) {
        const QString& key = keys[index];
        QString label = LabelOf(key);
        if (keysPerSlot[key.left(key.size() - 3)] > 1)
            label += circledNumber(key.right(3).toInt());
        // Written as text on purpose of the label's form: put() would turn "15" into a number.
        AData.setText(at(1, kFirstValueColumn + index), label);
    }

    int row = 2;
    for (const TZBCKKomoku* item : items) {
        const bool twoValues = isTwoValueItem(*item);
        SetGraphRowInfo(AData, row, *item, 1);
        if (twoValues) {
            // Only the middle of the three rows keeps the name, and Describe() takes the axis
            // title from there.
            put(AData, row, kNameColumn, QString());
            SetGraphRowInfo(AData, row + 1, *item, 2);
            SetGraphRowInfo(AData, row + 2, *item, 3);
            put(AData, row + 2, kNameColumn, QString());
        }
        bool written = false;
        for (const carerecords::TZBCareKirokuSyukei* entry : entries) {
            if (entry->CKKomokuID()->Number() != item->CKKomokuID()->Number())
                continue;
            // The first of the item's rows decides the column, and the other two parts use the
            // same one. This must come before the writes below, which occupy the cell. An entry
            // that finds no free column is left out.
            const int column = GetGraphCol(AData, row, MomentOf(*entry));
            if (column < 0)
                continue;
            switch (entry->SyukeiJyoken()->Number()) {
            case 2:
                put(AData, row, column, numberText(entry->TotalValue()->Value()));
                break;
            case 3:
                put(AData, row, column, entry->KirokuKaisuText()->Text());
                break;
            default:
                if (twoValues) {
                    // The rows hold the lower end, the span and the upper end of a bar. With 120
                    // as first and 80 as second value they become 80, 40 and 120.
                    const QString first = entry->ValueTextOf(2);
                    const QString second = entry->ValueTextOf(3);
                    put(AData, row, column, second);
                    put(AData, row + 1, column, QString::number(integerOf(first) - integerOf(second)));
                    put(AData, row + 2, column, first);
                } else {
                    put(AData, row, column, item->DispText(entry));
                }
                break;
            }
            written = true;
        }
        // An item without a plotted entry gives up its rows: row does not advance and FGraphRows
        // stays as it is. The parameter cells are cleared too, since SetGraphRowInfo() skips the
        // range and major unit of an item that has none and would leave the old ones standing.
        if (!written) {
            // The next item takes these rows again.
            for (int part = 0; part < (twoValues ? 3 : 1); ++part)
                AData.clear({at(row + part, 1), at(row + part, kFirstValueColumn + int(keys.size()))});
            continue;
        }
        for (int part = 0; part < (twoValues ? 3 : 1); ++part)
            FGraphRows << QString::number(row + part);
        row += twoValues ? 3 : 1;
    }
}

// The answer depends on what is already in the row: a second entry for the same slot gets the next
// key's column once the first is written. The length test keeps out keys that merely begin with
// the slot text.
int TZBCKChartSheet::GetGraphCol(const office::TemplateSheet& AData, int ARow, rtl::TDateTime AMoment) const
{
    const QString slot = SlotOf(AMoment);
    const QStringList& keys = FGraph->TimeIndexList();
    for (int index = 0; index < keys.size(); ++index) {
        if (!keys[index].startsWith(slot) || keys[index].size() != slot.size() + 3)
            continue;
        const int column = kFirstValueColumn + index;
        if (AData.value(at(ARow, column)).kind == office::CellValue::Kind::Empty)
            return column;
    }
    return -1;
}

report::ChartDescription TZBCKChartSheet::Describe(const office::TemplateSheet& AData) const
{
    report::ChartDescription chart;
    const int count = int(FGraph->TimeIndexList().size());
    for (int index = 0; index < count; ++index)
        chart.xLabels << textAt(AData, 1, kFirstValueColumn + index);
    chart.bottom.title = FAxis == ChartAxis::Hours ? QStringLiteral("時間")
                         : FAxis == ChartAxis::Months ? QStringLiteral("月")
                                                      : QStringLiteral("日");
    chart.bottom.gridLines = false;
    chart.plotBackground = Qt::white;

    // Turns true only when an item is complete: at once for a line, at the third row for a
    // two-value item, whose rows thus share one side. barSide and lows carry over from part 1 to
    // part 2, so the rows must arrive in the order MakeGraphData() lists them.
    bool axisPlaced = false;
    report::ChartAxisSide barSide = report::ChartAxisSide::Left;
    std::vector<std::optional<double>> lows;
    // Sets up the left axis for the first item and the right one for the rest. Later items write
    // to the same right axis, so the last of them determines its limits.
    const auto placeAxis = [&](int ARow, bool ATitled) {
        report::ChartAxis& axis = axisPlaced ? chart.right : chart.left;
        axis.minimum = numberAt(AData, ARow, kMinColumn);
        axis.maximum = numberAt(AData, ARow, kMaxColumn);
        // If the axis does not count as fixed, both ends are dropped, so that no single limit
        // remains.
        if (!axis.isFixed()) {
            axis.minimum.reset();
            axis.maximum.reset();
        }
        if (!axisPlaced) {
            // Only the left axis takes a major unit. A blank cell gives 0, and with it no grid
            // lines.
            axis.majorUnit = numberAt(AData, ARow, kMajorUnitColumn).value_or(0);
            axis.gridLines = axis.majorUnit != 0;
        } else {
            axis.gridLines = false;
        }
        if (ATitled)
            axis.title = textAt(AData, ARow, kNameColumn);
        return axisPlaced ? report::ChartAxisSide::Right : report::ChartAxisSide::Left;
    };
    int drawn = 0; // the series drawn so far, for the colours of those without their own
    for (const QString& rowText : FGraphRows) {
        bool ok = false;
        int row = rowText.toInt(&ok);
        if (!ok)
            row = 2;
        const int kind = integerOf(textAt(AData, row, kKindColumn));
        const int part = integerOf(textAt(AData, row, kPartColumn));
        const QColor colour = SeriesColour(static_cast<TColor>(numberAt(AData, row, kColourColumn).value_or(0)),
                                           SeriesPaletteColour(drawn));
        if (kind == kTwoValues) {
            if (part == 1) {
                barSide = placeAxis(row, false);
                lows.assign(std::size_t(count), std::nullopt);
                for (int index = 0; index < count; ++index)
                    lows[std::size_t(index)] = numberAt(AData, row, kFirstValueColumn + index);
            } else if (part == 2) {
                (barSide == report::ChartAxisSide::Left ? chart.left : chart.right).title =
                    textAt(AData, row, kNameColumn);
                // A column needs both a lower end and a span; otherwise it gets no bar. Low 80 and
                // span 40 give a bar from 80 to 120.
                for (int index = 0; index < count && std::size_t(index) < lows.size(); ++index) {
                    const std::optional<double> span = numberAt(AData, row, kFirstValueColumn + index);
                    if (!lows[std::size_t(index)] || !span)
                        continue;
                    const double low = *lows[std::size_t(index)];
                    chart.rectangles.push_back(report::floatingBar(index, low, low + *span, colour, barSide,
                                                                   report::ChartFill::Hatched));
                }
                // Counted at this part only, so a two-value item uses up one palette colour, not
                // three.
                ++drawn;
            } else {
                axisPlaced = true;
            }
            continue;
        }
        report::ChartLineSeries series;
        series.axis = placeAxis(row, true);
        series.title = textAt(AData, row, kNameColumn);
        series.color = colour;
        // An empty cell adds no point but still counts in the index, so the others stay over their
        // labels: values in columns 9 and 11 lie at 0 and 2.
        for (int index = 0; index < count; ++index)
            if (const std::optional<double> value = numberAt(AData, row, kFirstValueColumn + index))
                series.points.emplace_back(index, *value);
        chart.lines.push_back(std::move(series));
        ++drawn;
        axisPlaced = true;
    }
    return chart;
}

// Call it once per main sheet: each call inserts another sixteen rows and adds another picture.
void TZBCKChartSheet::MakeGraph(office::TemplateSheet& AMain, const office::TemplateSheet& AData) const
{
    // The heading row and the rows put above it take the chart's row height; the table
    // moves sixteen rows down.
    constexpr int kHeadingRow = 5;
    AMain.setRowHeight(kHeadingRow, kChartRowHeight);
    AMain.insertRows(kHeadingRow, kChartRows);
    // Runs over rows 6 to 20; row 5 had its height set before the insertion.
    for (int row = kHeadingRow + 1; row < kHeadingRow + kChartRows; ++row)
        AMain.setRowHeight(row, kChartRowHeight);

    const QImage picture = report::renderChart(
        Describe(AData), QSize(int(kChartWidth) * kChartPixelsPerPoint, int(kChartHeight) * kChartPixelsPerPoint));
    QByteArray png;
    // The buffer writes straight into png and must be open before the image can be saved to it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    AMain.addPicture({0, 0}, kChartLeft, kChartTop, kChartWidth, kChartHeight, png);
}

} // namespace careworkbook
