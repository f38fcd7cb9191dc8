// The record-history chart: the first charted item on the left axis and the second on
// the right, a two-value item as one hatched rectangle per record from its second to
// its first value, records at one time at one x position, a record without a time at
// the time it was registered, and the chart drawn to a picture.

#include "modules/care/carerecords/GraphSeries.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBGraph.h"

#include "framework/core/ZXUpdateInfo.h"
#include "framework/system/ZXHanyoKomoku.h"

#include "platform/report/ChartRenderer.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

using carerecords::GraphItem;
using carerecords::RecordHistoryChart;

// Hand-built general items and care records go into a RecordHistoryChart, which picks out the
// records of one resident and of the charted items and sorts them into series and x positions. The
// tests read its series and time keys first, then the description that describe() makes for a
// width in pixels; only the last test goes on to draw pixels. A test adds all its records before
// it calls loaded(), because the chart sees just the list handed over at that moment.
constexpr const char* kResident = "0000000007";

// Owns the items and records through unique_ptr, so the references that general() and record()
// return stay valid when the vectors grow: only the pointers move. The chart is given plain
// pointers to the same objects.
class GraphSeriesTest : public ::testing::Test {
protected:
    // A general item: component 3 (number) or 15 (decimal), one or two values.
    TZXHanyoKomoku& general(int component, int values, TColor color)
    {
        auto item = std::make_unique<TZXHanyoKomoku>();
        item->ComponentID()->SetNumber(component);
        item->KirokusuKbn()->SetNumber(values);
        item->GraphColor()->SetColor(color);
        generals.push_back(std::move(item));
        return *generals.back();
    }

    // A record of the item on 2024-03-<day> at the time ("" for none), registered at
    // 09:41 of that day.
    TZBCareKiroku& record(int itemID, int day, const char* time, const char* value, int values = 1,
                          const char* resident = kResident)
    {
        auto kiroku = std::make_unique<TZBCareKiroku>();
        kiroku->CKKomokuID()->SetNumber(itemID);
        kiroku->Riyosya()->SetRiyosyaID(0, QString::fromUtf8(resident));
        kiroku->KirokuDate()->SetDate(rtl::encodeDate(2024, 3, day));
        kiroku->KirokuTime()->SetTime(QString::fromUtf8(time));
        // The registration time is set on records with a time of their own too, so a chart that
        // preferred it would put them at 9:41 and fail.
        kiroku->UpdateInfoEx()->SakuseiDateTime()->SetDateTime(rtl::encodeDate(2024, 3, day) +
                                                                rtl::encodeTime(9, 41, 0));
        kiroku->KirokusuKbn()->SetNumber(values);
        kiroku->SetClassTypeName(3);
        // A two-value record takes both in one text, separated by a comma and with the first value
        // in front, as in "140,90".
        kiroku->SetValueText(QString::fromUtf8(value));
        records.push_back(std::move(kiroku));
        return *records.back();
    }

    // The pointers do not own the records and are good only while the fixture lives. A record
    // added after the call is not in the list.
    std::vector<const TZBCareKiroku*> loaded() const
    {
        std::vector<const TZBCareKiroku*> list;
        for (const auto& kiroku : records)
            list.push_back(kiroku.get());
        return list;
    }

    std::vector<std::unique_ptr<TZXHanyoKomoku>> generals;
    std::vector<std::unique_ptr<TZBCareKiroku>> records;
};

TEST_F(GraphSeriesTest, TwoItemsOnTheLeftAndRightAxes)
{
    TZXHanyoKomoku& pulse = general(3, 1, 0x0000FF);
    // Range and step each have a switch of their own beside their values. The weight below leaves
    // them alone, so its axis stays free.
    pulse.GraphRangeKbn()->SetValue(true);
    pulse.GraphRangeMin()->SetValue(40);
    pulse.GraphRangeMax()->SetValue(120);
    pulse.KizamiKbn()->SetValue(true);
    pulse.KizamiValue()->SetValue(20);
    TZXHanyoKomoku& weight = general(15, 1, 0x008000);
    record(1, 10, "0800", "72");
    record(1, 10, "0800", "75"); // the same time: the same x position
    record(2, 10, "1200", "48");
    record(1, 11, "", "80"); // no time: at its registration time 09:41
    record(1, 11, "0700", "77", 1, "0000000008"); // another resident's
    record(3, 11, "1500", "1");                   // an item not charted

    const RecordHistoryChart chart({{"1", QStringLiteral("脈拍"), &pulse}, {"2", QStringLiteral("体重"), &weight}},
                                   loaded(), QString::fromUtf8(kResident));
    // A key holds the item's ID, whether it is a two-value item, and a sub code that is 0 for a
    // single value.
    EXPECT_EQ(chart.seriesKeys(), QStringList({"1,FALSE,0", "2,FALSE,0"}));
    // Six records leave three positions: two share 08:00, and those of the other resident and of
    // the uncharted item add none, so 07:00 and 15:00 do not appear.
    EXPECT_EQ(chart.timeKeys(), QStringList({"202403100800", "202403101200", "202403110941"}));

    const report::ChartDescription description = chart.describe(600);
    EXPECT_EQ(description.xLabels, QStringList({"3/10 8:00", "3/10 12:00", "3/11 9:41"}));
    EXPECT_EQ(description.left.title, QStringLiteral("脈拍"));
    ASSERT_TRUE(description.left.isFixed());
    EXPECT_EQ(*description.left.minimum, 40);
    EXPECT_EQ(*description.left.maximum, 120);
    EXPECT_EQ(description.left.majorUnit, 20);
    EXPECT_EQ(description.left.minorTickCount, 4);
    EXPECT_EQ(description.right.title, QStringLiteral("体重"));
    EXPECT_FALSE(description.right.isFixed());
    // The description's lines follow the order of the charted items, so index 0 is the pulse and
    // index 1 the weight.
    ASSERT_EQ(description.lines.size(), 2u);
    const report::ChartLineSeries& left = description.lines[0];
    EXPECT_EQ(left.axis, report::ChartAxisSide::Left);
    EXPECT_EQ(left.title, QStringLiteral("脈拍"));
    EXPECT_EQ(left.color, QColor(Qt::red)) << "the item's colour, red in BGR order";
    ASSERT_EQ(left.points.size(), 3u);
    EXPECT_EQ(left.points[0], QPointF(0, 72));
    EXPECT_EQ(left.points[1], QPointF(0, 75));
    // The x value is the index into the time keys shared by all series. The pulse has no record at
    // 12:00, which is position 1, so its line goes from 0 straight to 2.
    EXPECT_EQ(left.points[2], QPointF(2, 80));
    const report::ChartLineSeries& right = description.lines[1];
    EXPECT_EQ(right.axis, report::ChartAxisSide::Right);
    ASSERT_EQ(right.points.size(), 1u);
    EXPECT_EQ(right.points[0], QPointF(1, 48));
    EXPECT_TRUE(description.rectangles.empty());
}

TEST_F(GraphSeriesTest, ATwoValueItemDrawsHatchedRectangles)
{
    TZXHanyoKomoku& pressure = general(3, 2, 0x800000);
    TZXHanyoKomoku& pulse = general(3, 1, 0x0000FF);
    record(5, 10, "0800", "140,90", 2);
    record(5, 10, "1800", "128,84", 2);
    record(6, 10, "0800", "70");

    const RecordHistoryChart chart({{"6", QStringLiteral("脈拍"), &pulse}, {"5", QStringLiteral("血圧"), &pressure}},
                                   loaded(), QString::fromUtf8(kResident));
    // The series follow the order in which the items were charted, not their IDs. A two-value item
    // gives two keys, sub codes 0 and 1, where a single value gives one.
    EXPECT_EQ(chart.seriesKeys(), QStringList({"6,FALSE,0", "5,TRUE,0", "5,TRUE,1"}));
    // Two x positions 400 pixels apart: a bar is 8 pixels wide, 0.01 each side.
    const report::ChartDescription description = chart.describe(400);
    ASSERT_EQ(description.rectangles.size(), 2u) << "the zero sub code draws nothing";
    const report::ChartRectangle& first = description.rectangles[0];
    // The chart works in x positions, not pixels: half of the 8 pixel bar is 4, and 4 / 400 = 0.01
    // on each side of position 0.
    EXPECT_DOUBLE_EQ(first.left, -0.01);
    EXPECT_DOUBLE_EQ(first.right, 0.01);
    EXPECT_EQ(first.low, 90);
    EXPECT_EQ(first.high, 140);
    EXPECT_EQ(first.fill, report::ChartFill::Hatched);
    EXPECT_EQ(first.axis, report::ChartAxisSide::Right) << "the second charted item";
    // The colour number has blue in its high byte, so 0x800000 becomes navy, not dark red.
    EXPECT_EQ(first.color, QColor(0, 0, 0x80));
    const report::ChartRectangle& second = description.rectangles[1];
    // The second record lies at position 1, so its left edge is 1 - 0.01.
    EXPECT_DOUBLE_EQ(second.left, 0.99);
    EXPECT_EQ(second.low, 84);
    EXPECT_EQ(second.high, 128);
    // The pulse is the only line: a range draws no points of its own.
    ASSERT_EQ(description.lines.size(), 1u);
    EXPECT_EQ(description.lines[0].title, QStringLiteral("脈拍"));
}

// A general item without a chart colour holds white: its line and bars take the chart's
// own colour for the series instead, each series its own.
TEST_F(GraphSeriesTest, ItemsWithoutAChartColourAreDrawnInTheChartsOwnColours)
{
    // Made without general(), which would set a colour: the colour field has to stay as the
    // constructor left it.
    TZXHanyoKomoku& pulse = *generals.emplace_back(std::make_unique<TZXHanyoKomoku>());
    pulse.ComponentID()->SetNumber(3);
    pulse.KirokusuKbn()->SetNumber(1);
    TZXHanyoKomoku& pressure = *generals.emplace_back(std::make_unique<TZXHanyoKomoku>());
    pressure.ComponentID()->SetNumber(3);
    pressure.KirokusuKbn()->SetNumber(2);
    record(6, 10, "0800", "70");
    record(5, 10, "0800", "140,90", 2);

    const RecordHistoryChart chart({{"6", QStringLiteral("脈拍"), &pulse}, {"5", QStringLiteral("血圧"), &pressure}},
                                   loaded(), QString::fromUtf8(kResident));
    const report::ChartDescription description = chart.describe(400);
    ASSERT_EQ(description.lines.size(), 1u);
    ASSERT_EQ(description.rectangles.size(), 1u);
    // The first series takes the first palette colour. For the bars only the difference matters:
    // they may be neither white nor the colour of the line.
    EXPECT_EQ(description.lines[0].color, SeriesPaletteColour(0));
    EXPECT_NE(description.rectangles[0].color, QColor(Qt::white));
    EXPECT_NE(description.rectangles[0].color, description.lines[0].color);
}

TEST_F(GraphSeriesTest, ItemsWithoutValuesOrGeneralItemsAreNotCharted)
{
    TZXHanyoKomoku& pulse = general(3, 1, 0x0000FF);
    // Each item lacks one thing: the first has its general item but an empty value, the second has
    // the value "12" but no general item.
    record(1, 10, "0800", "");
    record(2, 10, "0900", "12");
    const RecordHistoryChart chart({{"1", QStringLiteral("脈拍"), &pulse}, {"2", QStringLiteral("体温"), nullptr}},
                                   loaded(), QString::fromUtf8(kResident));
    EXPECT_TRUE(chart.seriesKeys().isEmpty());
    // A record that gives no point must not leave an empty x position behind either.
    EXPECT_TRUE(chart.timeKeys().isEmpty());
    // Describing a chart without any series has to work and give an empty description.
    const report::ChartDescription description = chart.describe(400);
    EXPECT_TRUE(description.lines.empty());
    EXPECT_TRUE(description.xLabels.isEmpty());
}

TEST(GraphComponents, OnlyNumbersAndDecimalsCanBeCharted)
{
    // Goes through the whole span from 0 to 20, so the neighbours of 3, 4 and 15 are proven to be
    // refused as well.
    for (int component = 0; component <= 20; ++component)
        EXPECT_EQ(carerecords::isGraphableComponent(component), component == 3 || component == 4 || component == 15)
            << component;
}

TEST_F(GraphSeriesTest, TheChartIsDrawnToAPicture)
{
    TZXHanyoKomoku& pressure = general(3, 2, 0x800000);
    // The fixed range of 40 to 180 holds all the pressures below, from 80 up to 150, so no bar is
    // cut off by the axis.
    pressure.GraphRangeKbn()->SetValue(true);
    pressure.GraphRangeMin()->SetValue(40);
    pressure.GraphRangeMax()->SetValue(180);
    TZXHanyoKomoku& pulse = general(3, 1, 0x0000FF);
    const char* times[] = {"0700", "1200", "1800"};
    const char* pressures[] = {"142,92", "130,85", "136,88", "128,80", "150,95", "138,86"};
    const char* pulses[] = {"72", "80", "76", "70", "88", "74"};
    for (int index = 0; index < 6; ++index) {
        // Spreads six readings over two days with three times each: index 4 gives day 10 + 4 / 3 =
        // 11 and time 4 % 3 = 1, so "150,95" is recorded on the 11th at 12:00.
        record(5, 10 + index / 3, times[index % 3], pressures[index], 2);
        record(6, 10 + index / 3, times[index % 3], pulses[index]);
    }
    const RecordHistoryChart chart({{"5", QStringLiteral("血圧"), &pressure}, {"6", QStringLiteral("脈拍"), &pulse}},
                                   loaded(), QString::fromUtf8(kResident));
    const report::ChartDescription description = chart.describe(800);
    // Both items share the six times, and each pressure record gives one bar.
    ASSERT_EQ(description.rectangles.size(), 6u);
    const QImage image = report::renderChart(description, QSize(900, 360));
    ASSERT_FALSE(image.isNull());
    // The picture stays in the scratch folder to be looked at; the test itself only asks that it
    // could be written.
    EXPECT_TRUE(image.save(tessivane::testing::scratchPath(QStringLiteral("record-history-chart.png"))));
    // The pulse line's red is somewhere on the picture, the hatched navy too.
    bool red = false, navy = false;
    // The limits leave room for shades around the exact colours. The pulse's own red (255, 0, 0)
    // passes the first check and the pressure's navy (0, 0, 128) the second, while white and black
    // pass neither. One matching pixel is enough for each.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red = red || (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60);
            navy = navy || (pixel.blue() > 100 && pixel.red() < 40 && pixel.green() < 40);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(navy);
}

} // namespace
