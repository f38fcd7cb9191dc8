#include "modules/care/reports/workbooks/ZBCKRiyosyaDayExcelPrint.h"
#include "modules/care/reports/workbooks/ZBCKRiyosyaKikanExcelPrint.h"
#include "modules/care/reports/workbooks/tests/WorkbookWorld.h"

#include "modules/care/common/ZBGraph.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace caretest;

const QString kPeriodTemplate = QStringLiteral("利用者別ケア記録_期間2.zxt");
const QString kYearTemplate = QStringLiteral("利用者別ケア記録_年度_月単位.zxt");
const QString kDayTemplate = QStringLiteral("利用者別ケア記録_日.zxt");

TEST(CareWorkbookPeriods, FiscalYearRunsAprilToMarch)
{
    const struct {
        QDate date;
        QDate from;
        QDate to;
    } cases[] = {
        {{2024, 3, 15}, {2023, 4, 1}, {2024, 3, 31}},
        {{2024, 4, 1}, {2024, 4, 1}, {2025, 3, 31}},
        {{2024, 12, 31}, {2024, 4, 1}, {2025, 3, 31}},
    };
    for (const auto& c : cases) {
        const auto [from, to] = careworkbook::fiscalYearOf(rtl::fromQDate(c.date));
        EXPECT_EQ(rtl::toQDate(from), c.from) << c.date.toString().toStdString();
        EXPECT_EQ(rtl::toQDate(to), c.to) << c.date.toString().toStdString();
    }
    const auto [first, last] = careworkbook::monthPeriodOf(ymd(2023, 2, 14));
    EXPECT_EQ(rtl::toQDate(first), QDate(2023, 2, 1));
    EXPECT_EQ(rtl::toQDate(last), QDate(2023, 2, 28));
}

class ResidentWorkbookTest : public zxtest::OnEngines<WorkbookWorld> {
protected:
    void SetUp() override
    {
        WorkbookWorld::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("update BASIC.要介護者マスタ set 生年月日 = TO_DATE('1940/02/16', 'YYYY/MM/DD') "
                                "where ＩＤ番号 = '1**************'"));
    }

    // The screen's data object on the date.
    std::unique_ptr<TZXBasic> screen(rtl::TDateTime date) const
    {
        auto data = target(5);
        data->ZXOpenKey()->ZXDate()->SetDate(date);
        return data;
    }

    template <class Rep>
    void prepare(Rep& rep, const QString& resident = QStringLiteral("1**************")) const
    {
        rep.Riyosya()->SetRiyosyaID(resident);
        rep.OpenKey()->ZXUnyoGroupID()->SetNumber(1);
        rep.OpenKey()->ZXUnyoProjectID()->SetNumber(1);
    }

    QString period(TCKRiyosyaKikanExcelRepBase& rep, QDate from, QDate to, rtl::TDateTime screenDate)
    {
        prepare(rep);
        rep.Kikan()->FrDate()->SetDate(rtl::fromQDate(from));
        rep.Kikan()->ToDate()->SetDate(rtl::fromQDate(to));
        const auto data = screen(screenDate);
        return write(rep, dynamic_cast<TCKRiyosyaKikanMonthUnitExcelRep*>(&rep) ? kYearTemplate : kPeriodTemplate, *data);
    }

    QString day(TCKRiyosyaDayExcelRep& rep, rtl::TDateTime date)
    {
        prepare(rep);
        rep.Kikan()->From()->SetDateTime(date);
        rep.Kikan()->To()->SetDateTime(date);
        rep.Kikan()->To()->Time()->SetTime(QStringLiteral("2359"));
        const auto data = screen(date);
        return write(rep, kDayTemplate, *data);
    }
};

TEST_P(ResidentWorkbookTest, MonthOfTwentyEightDaysListsEachModeInItsDayColumns)
{
    printItems({{1, 4, false, true}, {3, 4}, {2, 2}});
    const rtl::TDateTime first = ymd(2023, 2, 1);
    addRecord(1, first, QStringLiteral("1"), 1, 1230, {}, QStringLiteral("半量"));
    addRecord(2, first, QStringLiteral("1"), 1, 800, {}, QStringLiteral("全量"));
    addRecord(3, first + 1, QStringLiteral("1"), 1, 905, {}, QStringLiteral("少量"));
    addRecord(4, first, QStringLiteral("1"), 3, 900, {}, QStringLiteral("普通"));
    addRecord(5, first, QStringLiteral("1"), 3, 1500, {}, QStringLiteral("多い"));
    addRecord(6, first, QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.5"));
    addRecord(7, first, QStringLiteral("1"), 2, 1500, {}, {}, QStringLiteral("37"));
    // Another resident's record stays out.
    addRecord(8, first, QStringLiteral("2"), 1, 800, {}, QStringLiteral("欠食"));

    TCKRiyosyaKikanExcelRep rep;
    const QString path = period(rep, {2023, 2, 1}, {2023, 2, 28}, ymd(2023, 2, 15));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_FALSE(rep.ChartFlag());
    const Sheet sheet = read(path).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "A2"), QStringLiteral("ケア記録（個人）"));
    EXPECT_EQ(at(sheet, "A4"), QStringLiteral("利用者名： 山田 太郎 様"));
    EXPECT_EQ(at(sheet, "Q4"), QStringLiteral("男"));
    EXPECT_EQ(at(sheet, "T4"), QStringLiteral("82歳"));
    EXPECT_EQ(at(sheet, "I4"), QStringLiteral("令和5年2月1日～令和5年2月28日"));
    // The 28 days in D..AE; the row below keeps its marks through AE and is cleared to AL.
    EXPECT_EQ(at(sheet, "D6"), QStringLiteral("2023/02/01"));
    EXPECT_EQ(at(sheet, "AE6"), QStringLiteral("2023/02/28"));
    EXPECT_EQ(at(sheet, "AF6"), QString());
    EXPECT_EQ(at(sheet, "AE7"), QStringLiteral("－"));
    for (const char* cleared : {"AF7", "AH7", "AL7"})
        EXPECT_EQ(at(sheet, cleared), QString()) << cleared;

    EXPECT_EQ(at(sheet, "A8"), QStringLiteral("1"));
    EXPECT_EQ(at(sheet, "B8"), QStringLiteral("食事"));
    EXPECT_EQ(at(sheet, "D8"), QStringLiteral("① 8:00\n全量\n② 12:30\n半量"));
    // One record: neither number nor time.
    EXPECT_EQ(at(sheet, "E8"), QStringLiteral("少量"));
    EXPECT_EQ(at(sheet, "F8"), QString());
    EXPECT_EQ(at(sheet, "A9"), QStringLiteral("2"));
    EXPECT_EQ(at(sheet, "D9"), QStringLiteral("① 普通\n② 多い"));
    EXPECT_EQ(at(sheet, "B10"), QStringLiteral("体温(℃)"));
    EXPECT_EQ(at(sheet, "D10"), QStringLiteral("73.5"));
    EXPECT_EQ(at(sheet, "A11"), QString());
    // Rows lower than 20 points are raised to 20.
    EXPECT_EQ(rowHeight(path, 10), 20.0);
    EXPECT_GT(rowHeight(path, 8).value_or(0), 20.0);
}

TEST_P(ResidentWorkbookTest, TheRoleAndTheMasterNarrowTheRowsAndTheChart)
{
    // 血圧 charted but outside the role, item 99 missing from the master, 食事 hidden
    // in the unit and not recorded in the period.
    host.run(QStringLiteral("update GROUPWARE.RCケア記録項目 set 非表示フラグ = '2' where ケア記録項目ID = 1"));
    printItems({{4, 1, true}, {99, 1}, {2, 1}, {1, 1}, {3, 1}});
    addTwoValues(1, ymd(2023, 2, 5), QStringLiteral("1"), 900, 140, 90);
    addRecord(2, ymd(2023, 2, 5), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.5"));
    addRecord(3, ymd(2023, 2, 6), QStringLiteral("1"), 3, 700, {}, QStringLiteral("普通"));
    TCKRiyosyaKikanExcelRep rep;
    rep.ParamStrings = {QStringLiteral("1,2,3,99")};
    const QString path = period(rep, {2023, 2, 1}, {2023, 2, 28}, ymd(2023, 2, 15));
    EXPECT_FALSE(rep.ChartFlag());
    const QMap<QString, Sheet> sheets = read(path);
    EXPECT_FALSE(sheets.contains(QStringLiteral("Sheet1")));
    const Sheet sheet = sheets.value(QStringLiteral("ケア記録"));
    EXPECT_EQ((QStringList{at(sheet, "A8"), at(sheet, "B8"), at(sheet, "H8")}), (QStringList{"1", "体温(℃)", "36.5"}));
    EXPECT_EQ((QStringList{at(sheet, "A9"), at(sheet, "B9"), at(sheet, "I9")}), (QStringList{"2", "排泄", "普通"}));
    EXPECT_EQ(at(sheet, "B10"), QString());
}

// The item column names the unit of every item that has one, also of two values
// recorded as one joined text.
TEST_P(ResidentWorkbookTest, ATwoValueItemKeepsItsUnitInItsTitle)
{
    host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', '2', 'mmHg')"));
    host.run(QStringLiteral("update GROUPWARE.MK汎用項目 set 単位ID = '2', 区切り文字区分 = 2 where 汎用項目ID = 4"));
    printItems({{4, 1}, {2, 1}});
    TCKRiyosyaKikanExcelRep rep;
    const Sheet sheet = read(period(rep, {2023, 2, 1}, {2023, 2, 28}, ymd(2023, 2, 15))).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "B8"), QStringLiteral("血圧(mmHg)"));
    EXPECT_EQ(at(sheet, "B9"), QStringLiteral("体温(℃)"));
}

TEST_P(ResidentWorkbookTest, UncuredDiseasesFillZ4InASizeByTheirLength)
{
    printItems({{1, 1}});
    addDisease(QStringLiteral("1"), 1, QStringLiteral("脳梗塞後遺症による左半身麻痺"), false);
    addDisease(QStringLiteral("1"), 2, QStringLiteral("肺炎"), true);
    addDisease(QStringLiteral("1"), 3, QStringLiteral("高血圧症及び慢性心不全"), false);
    addDisease(QStringLiteral("2"), 1, QStringLiteral("糖尿病"), false);
    const struct {
        const char* resident;
        const char* names;
        double size;
    } cases[] = {
        // 14 and 11 characters of two bytes each and the comma: 51 bytes.
        {"1**************", "脳梗塞後遺症による左半身麻痺,高血圧症及び慢性心不全", 11},
        {"2**************", "糖尿病", 11},
    };
    for (const auto& c : cases) {
        TCKRiyosyaKikanExcelRep rep;
        prepare(rep, QString::fromLatin1(c.resident));
        rep.Kikan()->FrDate()->SetDate(ymd(2023, 2, 1));
        rep.Kikan()->ToDate()->SetDate(ymd(2023, 2, 28));
        const auto data = screen(ymd(2023, 2, 1));
        const QString path = write(rep, kPeriodTemplate, *data);
        EXPECT_EQ(at(read(path).value(QStringLiteral("ケア記録")), "Z4"), QString::fromUtf8(c.names)) << c.resident;
        EXPECT_EQ(fontSize(path, QStringLiteral("Z4")), c.size) << c.resident;
        EXPECT_EQ(shapeShown(path, QStringLiteral("Line 32")), true);
    }
    // 64 bytes and more: size 9.
    addDisease(QStringLiteral("1"), 4, QStringLiteral("骨粗鬆症による腰椎圧迫骨折"), false);
    TCKRiyosyaKikanExcelRep rep;
    const QString path = period(rep, {2023, 2, 1}, {2023, 2, 28}, ymd(2023, 2, 1));
    EXPECT_EQ(at(read(path).value(QStringLiteral("ケア記録")), "Z4"),
              QStringLiteral("脳梗塞後遺症による左半身麻痺,高血圧症及び慢性心不全,骨粗鬆症による腰椎圧迫骨折"));
    EXPECT_EQ(fontSize(path, QStringLiteral("Z4")), 9.0);
}

TEST_P(ResidentWorkbookTest, DiseasesLeftOutClearY4AndHideTheirLine)
{
    printItems({{1, 1}}, true);
    addDisease(QStringLiteral("1"), 1, QStringLiteral("糖尿病"), false);
    TCKRiyosyaKikanExcelRep rep;
    const QString path = period(rep, {2023, 2, 1}, {2023, 2, 28}, ymd(2023, 2, 1));
    const Sheet sheet = read(path).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "Y4"), QString());
    EXPECT_EQ(at(sheet, "Z4"), QString());
    EXPECT_EQ(shapeShown(path, QStringLiteral("Line 32")), false);
}

TEST_P(ResidentWorkbookTest, FiscalYearHasAColumnPerMonthAndListsDays)
{
    printItems({{1, 4, false, true}, {2, 1}});
    addRecord(1, ymd(2023, 5, 3), QStringLiteral("1"), 1, 800, {}, QStringLiteral("全量"));
    addRecord(2, ymd(2023, 5, 20), QStringLiteral("1"), 1, 1200, {}, QStringLiteral("半量"));
    addRecord(3, ymd(2024, 3, 31), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.4"));
    addRecord(4, ymd(2024, 3, 2), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.9"));

    TCKRiyosyaKikanMonthUnitExcelRep rep;
    const auto [from, to] = careworkbook::fiscalYearOf(ymd(2024, 3, 15));
    const QString path = period(rep, rtl::toQDate(from), rtl::toQDate(to), ymd(2024, 3, 15));
    const Sheet sheet = read(path).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "I4"), QStringLiteral("令和5年4月1日～令和6年3月31日"));
    EXPECT_EQ(at(sheet, "D6"), QStringLiteral("2023/04/01"));
    EXPECT_EQ(at(sheet, "O6"), QStringLiteral("2024/03/01"));
    EXPECT_EQ(at(sheet, "E8"), QStringLiteral("① 3日\n全量\n② 20日\n半量"));
    EXPECT_EQ(at(sheet, "O9"), QStringLiteral("36.4"));
    EXPECT_EQ(rowHeight(path, 6), 10.0);
}

// Items without a chart colour are drawn in the chart's own colours, each its own, never
// in the white they hold for "none".
TEST_P(ResidentWorkbookTest, AChartItemWithoutAColourIsDrawnInAVisibleColour)
{
    host.run(QStringLiteral("update GROUPWARE.MK汎用項目 set グラフ色 = null"));
    printItems({{4, 1, true}, {2, 4, true}});
    addTwoValues(1, ymd(2023, 2, 5), QStringLiteral("1"), 900, 140, 90);
    addRecord(2, ymd(2023, 2, 7), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.5"));

    TCKRiyosyaKikanExcelRep rep;
    period(rep, {2023, 2, 1}, {2023, 2, 28}, ymd(2023, 2, 15));
    ASSERT_TRUE(rep.ChartFlag());
    const report::ChartDescription chart = rep.Chart().Describe(*rep.WorkBook()->sheet(QStringLiteral("Sheet1")));
    ASSERT_EQ(chart.rectangles.size(), 1u);
    ASSERT_EQ(chart.lines.size(), 1u);
    EXPECT_NE(chart.rectangles[0].color, QColor(Qt::white));
    EXPECT_NE(chart.lines[0].color, QColor(Qt::white));
    EXPECT_EQ(chart.rectangles[0].color, SeriesPaletteColour(0));
    EXPECT_EQ(chart.lines[0].color, SeriesPaletteColour(1));
}

TEST_P(ResidentWorkbookTest, ChartPutsItsDataOnSheet1AndMovesTheTableDown)
{
    printItems({{4, 1, true}, {2, 4, true}, {1, 1}});
    addTwoValues(1, ymd(2023, 2, 5), QStringLiteral("1"), 900, 140, 90);
    addRecord(2, ymd(2023, 2, 7), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.5"));
    addRecord(3, ymd(2023, 2, 7), QStringLiteral("1"), 2, 1200, {}, {}, QStringLiteral("36.8"));
    addRecord(4, ymd(2023, 2, 7), QStringLiteral("1"), 2, 1800, {}, {}, QStringLiteral("37.1"));
    addRecord(5, ymd(2023, 2, 9), QStringLiteral("1"), 2, 800, {}, {}, QStringLiteral("36.6"));
    addRecord(6, ymd(2023, 2, 9), QStringLiteral("1"), 1, 800, {}, QStringLiteral("全量"));

    TCKRiyosyaKikanExcelRep rep;
    const QString path = period(rep, {2023, 2, 1}, {2023, 2, 28}, ymd(2023, 2, 15));
    ASSERT_TRUE(rep.ChartFlag());
    const QMap<QString, Sheet> sheets = read(path);
    const Sheet main = sheets.value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(main, "D22"), QStringLiteral("2023/02/01"));
    EXPECT_EQ(at(main, "B24"), QStringLiteral("血圧"));
    EXPECT_EQ(at(main, "C24"), QStringLiteral("*"));
    EXPECT_EQ(at(main, "B25"), QStringLiteral("体温(℃)"));
    EXPECT_EQ(at(main, "L25"), QStringLiteral("36.6"));
    EXPECT_EQ(at(main, "C26"), QString());

    ASSERT_TRUE(sheets.contains(QStringLiteral("Sheet1")));
    const Sheet data = sheets.value(QStringLiteral("Sheet1"));
    // Days 1 to 6 plain, day 7 three times numbered, then day 8 on.
    EXPECT_EQ(at(data, "I1"), QStringLiteral("1"));
    EXPECT_EQ(at(data, "O1"), QStringLiteral("7①"));
    EXPECT_EQ(at(data, "P1"), QStringLiteral("7②"));
    EXPECT_EQ(at(data, "Q1"), QStringLiteral("7③"));
    EXPECT_EQ(at(data, "R1"), QStringLiteral("8"));
    EXPECT_EQ(at(data, 1, 9 + 30 - 1), QStringLiteral("28"));
    // The blood pressure's three rows: parts, its name on the middle one, 90, 50 and 140 on day 5.
    const QStringList parameters{at(data, "A2"), at(data, "B2"), at(data, "C2"), at(data, "D2"), at(data, "E2"), at(data, "G2"), at(data, "H2")};
    EXPECT_EQ(parameters, (QStringList{"4", "2", "1", "200", "40", "", "20"}));
    EXPECT_EQ(at(data, "G3"), QStringLiteral("血圧"));
    EXPECT_EQ(at(data, "C4"), QStringLiteral("3"));
    EXPECT_EQ(at(data, "G4"), QString());
    EXPECT_EQ(at(data, "M2"), QStringLiteral("90"));
    EXPECT_EQ(at(data, "M3"), QStringLiteral("50"));
    EXPECT_EQ(at(data, "M4"), QStringLiteral("140"));
    // The temperature's row: three values of day 7 in their three columns, day 9's in its own.
    EXPECT_EQ(at(data, "G5"), QStringLiteral("体温"));
    EXPECT_EQ((QStringList{at(data, "O5"), at(data, "P5"), at(data, "Q5"), at(data, "S5")}),
              (QStringList{"36.5", "36.8", "37.1", "36.6"}));
    EXPECT_EQ(rep.Chart().GraphRows(), (QStringList{"2", "3", "4", "5"}));

    // The chart: a floating bar of the pressure on the left axis, the temperature on the right.
    const report::ChartDescription chart = rep.Chart().Describe(*rep.WorkBook()->sheet(QStringLiteral("Sheet1")));
    ASSERT_EQ(chart.rectangles.size(), 1u);
    EXPECT_EQ(chart.rectangles[0].low, 90);
    EXPECT_EQ(chart.rectangles[0].high, 140);
    EXPECT_EQ(chart.left.minimum, 40);
    EXPECT_EQ(chart.left.title, QStringLiteral("血圧"));
    ASSERT_EQ(chart.lines.size(), 1u);
    EXPECT_EQ(chart.lines[0].axis, report::ChartAxisSide::Right);
    EXPECT_EQ(chart.lines[0].color, QColor(Qt::blue));
    EXPECT_EQ(chart.rectangles[0].color, QColor(Qt::red));
    EXPECT_EQ(chart.lines[0].points.size(), 4u);
    EXPECT_EQ(chart.bottom.title, QStringLiteral("日"));

    // The picture lies at the left edge, 67 points down, above the table, hidden data sheet.
    const office::TemplateSheet& sheet = *rep.WorkBook()->sheet(QStringLiteral("ケア記録"));
    const QStringList shapes = sheet.shapeNames();
    const auto picture = std::find_if(shapes.begin(), shapes.end(), [](const QString& name) { return name.startsWith(QStringLiteral("Picture")); });
    ASSERT_NE(picture, shapes.end());
    const auto place = sheet.shapePlace(*picture);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->cell.column, 0);
    EXPECT_EQ(place->cell.row, 4); // rows 1 to 4 hold 54 points, row 5 holds the rest
    EXPECT_NEAR(place->topOffset, 67 - 4 * 13.5, 0.01);
    EXPECT_TRUE(rep.WorkBook()->sheetHidden(rep.WorkBook()->indexOf(QStringLiteral("Sheet1"))));

    // LibreOffice prints the picture on the page, above the table's text.
    const QString pdf = office::testing::convertToPdf(path, work.path());
    ASSERT_FALSE(pdf.isEmpty());
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    images.waitForFinished(30000);
    const QStringList listing = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(listing.size(), 3) << "no picture in the PDF";
    keepForLooking(pdf, QStringLiteral("period-chart.pdf"));
}

TEST_P(ResidentWorkbookTest, FiscalYearChartHasAColumnPerMonth)
{
    printItems({{2, 4, true}});
    addRecord(1, ymd(2023, 5, 3), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.5"));
    addRecord(2, ymd(2023, 5, 20), QStringLiteral("1"), 2, 1200, {}, {}, QStringLiteral("36.9"));
    addRecord(3, ymd(2024, 3, 31), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("37.1"));
    TCKRiyosyaKikanMonthUnitExcelRep rep;
    const auto [from, to] = careworkbook::fiscalYearOf(ymd(2023, 6, 1));
    const QString path = period(rep, rtl::toQDate(from), rtl::toQDate(to), ymd(2023, 6, 1));
    ASSERT_TRUE(rep.ChartFlag());
    const QMap<QString, Sheet> sheets = read(path);
    const Sheet main = sheets.value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(main, "D22"), QStringLiteral("2023/04/01"));
    EXPECT_EQ(at(main, "O22"), QStringLiteral("2024/03/01"));
    EXPECT_EQ(at(main, "B24"), QStringLiteral("体温(℃)"));
    // April plain, May twice numbered, then June to March.
    const Sheet data = sheets.value(QStringLiteral("Sheet1"));
    EXPECT_EQ((QStringList{at(data, "I1"), at(data, "J1"), at(data, "K1"), at(data, "L1"), at(data, "U1")}),
              (QStringList{"4", "5①", "5②", "6", "3"}));
    EXPECT_EQ((QStringList{at(data, "J2"), at(data, "K2"), at(data, "U2")}), (QStringList{"36.5", "36.9", "37.1"}));
    const report::ChartDescription chart = rep.Chart().Describe(*rep.WorkBook()->sheet(QStringLiteral("Sheet1")));
    EXPECT_EQ(chart.bottom.title, QStringLiteral("月"));
    ASSERT_EQ(chart.lines.size(), 1u);
    EXPECT_EQ(chart.lines[0].points.size(), 3u);
}

TEST_P(ResidentWorkbookTest, DayWorkbookPutsRecordsUnderTheirHours)
{
    printItems({{1, 4}, {2, 1}, {3, 3}});
    const rtl::TDateTime date = ymd(2024, 4, 1);
    addRecord(1, date, QStringLiteral("1"), 1, 2359, {}, QStringLiteral("全量"));
    addRecord(2, date, QStringLiteral("1"), 1, 10, {}, QStringLiteral("少量"));
    addRecord(3, date, QStringLiteral("1"), 1, -1, {}, QStringLiteral("半量"));
    addRecord(4, date, QStringLiteral("1"), 2, 0, {}, {}, QStringLiteral("36.5"));
    addRecord(5, date, QStringLiteral("1"), 2, 2359, {}, {}, QStringLiteral("36.9"));
    addRecord(6, date, QStringLiteral("1"), 3, 1305, {}, QStringLiteral("普通"));
    addRecord(7, date, QStringLiteral("1"), 3, 1340, {}, QStringLiteral("普通"));
    addRecord(8, date + 1, QStringLiteral("1"), 2, 100, {}, {}, QStringLiteral("38")); // another day

    TCKRiyosyaDayExcelRep rep;
    const QString path = day(rep, date);
    const Sheet sheet = read(path).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "F4"), QStringLiteral("記録期間： 令和 6 年 4 月 1 日 00:00～令和 6 年 4 月 1 日 24:00"));
    EXPECT_EQ(at(sheet, "D6"), QStringLiteral("0時"));
    EXPECT_EQ(at(sheet, "B7"), QStringLiteral("食事"));
    // Hour 0 lists the record without a time before the one at 0:10; 23:59 is hour 23.
    EXPECT_EQ(at(sheet, "D7"), QStringLiteral("① 半量\n② 少量"));
    EXPECT_EQ(at(sheet, "AA7"), QStringLiteral("全量"));
    EXPECT_EQ(at(sheet, "D8"), QStringLiteral("36.5"));
    EXPECT_EQ(at(sheet, "E8"), QString());
    EXPECT_EQ(at(sheet, "AA8"), QStringLiteral("36.9"));
    EXPECT_EQ(at(sheet, "Q9"), QStringLiteral("2"));
    EXPECT_EQ(at(sheet, "A10"), QString());
}

TEST_P(ResidentWorkbookTest, DayWorkbookWithAChartStartsItsItemsOnRow23)
{
    printItems({{2, 1, true}});
    const rtl::TDateTime date = ymd(2024, 4, 1);
    addRecord(1, date, QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.5"));
    addRecord(2, date, QStringLiteral("1"), 2, 1900, {}, {}, QStringLiteral("37.2"));
    TCKRiyosyaDayExcelRep rep;
    const QString path = day(rep, date);
    keepForLooking(path, QStringLiteral("day-chart.xlsx"));
    ASSERT_TRUE(rep.ChartFlag());
    const QMap<QString, Sheet> sheets = read(path);
    const Sheet sheet = sheets.value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "D22"), QStringLiteral("0時"));
    EXPECT_EQ(at(sheet, "B23"), QStringLiteral("体温(℃)"));
    EXPECT_EQ(at(sheet, "K23"), QStringLiteral("36.5"));
    const Sheet data = sheets.value(QStringLiteral("Sheet1"));
    EXPECT_EQ(at(data, "I1"), QStringLiteral("0:00"));
    EXPECT_EQ(at(data, "AF1"), QStringLiteral("23:00"));
    EXPECT_EQ(at(data, "P2"), QStringLiteral("36.5"));
    EXPECT_EQ(at(data, "AB2"), QStringLiteral("37.2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ResidentWorkbookTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
