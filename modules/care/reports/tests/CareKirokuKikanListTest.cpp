#include "modules/care/reports/CareKirokuKikanList.h"
#include "modules/care/reports/tests/CareListWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include <gtest/gtest.h>

#include <QDate>

#include <utility>

namespace {

using namespace caretest;

constexpr int kName = 39;
constexpr int kItem = 111;
constexpr int kDays = 182;
constexpr int kDayWidth = 27;
constexpr int kTotal = 1019;
constexpr int kRight = 1046;
// The rows begin below the page header (100 pixels under the top margin), in points.
const double kRowsTop = (10.0 + 100 * 25.4 / 96.0) * 72.0 / 25.4 - 1;

class CareKirokuKikanListTest : public zxtest::OnEngines<CareListWorld> {
protected:
    void printItems(std::initializer_list<std::pair<int, int>> items)
    {
        TZXReportDispEnv env;
        env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(17);
        for (const auto& [item, mode] : items) {
            auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
            print->KomokuID()->SetNumber(item);
            print->SyukeiJyoken()->SetNumber(mode);
        }
        host.database().startTransaction();
        ASSERT_TRUE(env.SaveToDB());
        host.database().commit();
    }

    // Residents "1", "2", ... named 利用者1 ... in that order of reading, staying all
    // year; the screen's view of the day.
    std::unique_ptr<TZBRiyoRirekiView> residents(rtl::TDateTime day, int count)
    {
        for (int number = 1; number <= count; ++number) {
            const QString resident = QString::number(number);
            addResident(resident, QStringLiteral("利用者%1").arg(number), QStringLiteral("ﾘﾖｳｼｬ%1").arg(number, 2, 10, QLatin1Char('0')));
            addStay(resident, QDate(2024, 1, 1), QDate());
        }
        return screenView(day, 17);
    }

    std::vector<Page> printList(rtl::TDateTime day, int count, const QString& name)
    {
        view = residents(day, count);
        printer.ParamStrings = {QString(), QString()};
        return print(TfrmRepCareKirokuKikanList::staticMetaObject, *view, name);
    }

    static QStringList dayCell(const Page& page, int day, double below = kRowsTop)
    {
        const int left = kDays + (day - 1) * kDayWidth;
        return column(page, left, left + kDayWidth, below);
    }
    static QStringList dayHeading(const Page& page, int day)
    {
        const int left = kDays + (day - 1) * kDayWidth;
        QStringList words;
        for (const Word& word : page)
            if (word.yMin < kRowsTop && word.yMin > 40 && word.xMin >= pointsOfPixel(left) - 0.5
                && word.xMin < pointsOfPixel(left + kDayWidth))
                words << word.text;
        return words;
    }
    // The words of the page's rows whose top lies within the text's row.
    static QStringList rowOf(const Page& page, const QString& text)
    {
        double top = -1;
        for (const Word& word : page)
            if (word.text == text && word.yMin > kRowsTop)
                top = word.yMin;
        QStringList words;
        for (const Word& word : page)
            if (top >= 0 && std::abs(word.yMin - top) < 3)
                words << word.text;
        return words;
    }

    std::unique_ptr<TZBRiyoRirekiView> view;
};

TEST_P(CareKirokuKikanListTest, FebruaryWithEachModeSuppressedRowsAndTheTotalBlock)
{
    const rtl::TDateTime feb = ymd(2024, 2, 1);
    // 利用者1: 食事 twice on the 3rd, 体温 on the 3rd and the 29th, 排泄 twice on the 5th.
    addRecord(1, ymd(2024, 2, 3), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, ymd(2024, 2, 3), QStringLiteral("1"), 1, 1200, QString(), QStringLiteral("半量"));
    addRecord(3, ymd(2024, 2, 3), QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("36.5"));
    addRecord(4, ymd(2024, 2, 29), QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("37"));
    addRecord(5, ymd(2024, 2, 5), QStringLiteral("1"), 3, 700, QString(), QStringLiteral("普通"));
    addRecord(6, ymd(2024, 2, 5), QStringLiteral("1"), 3, 900, QString(), QStringLiteral("普通"));
    // 利用者2: only 体温 on the 3rd; 利用者3: nothing at all.
    addRecord(7, ymd(2024, 2, 3), QStringLiteral("2"), 2, 800, QString(), QString(), QStringLiteral("36.5"));
    // March is not February.
    addRecord(8, ymd(2024, 3, 1), QStringLiteral("2"), 3, 800, QString(), QStringLiteral("普通"));
    printItems({{1, 4}, {2, 2}, {3, 3}});
    const std::vector<Page> pages = printList(feb, 3, QStringLiteral("period-list"));
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_TRUE(has(page, QStringLiteral("対象期間:")));
    // Day headings: 29 February is a Thursday; the 30th and 31st stay blank.
    EXPECT_EQ(dayHeading(page, 1), (QStringList{QStringLiteral("1"), QStringLiteral("木")}));
    EXPECT_EQ(dayHeading(page, 29), (QStringList{QStringLiteral("29"), QStringLiteral("木")}));
    EXPECT_TRUE(dayHeading(page, 30).isEmpty());
    EXPECT_TRUE(dayHeading(page, 31).isEmpty());
    // Residents: 利用者3 prints nothing; 利用者2 has its 体温 row only.
    const QStringList names = column(page, kName, kItem, kRowsTop);
    EXPECT_EQ(names, (QStringList{QStringLiteral("利用者1"), QStringLiteral("利用者2"), QStringLiteral("合計")}));
    EXPECT_EQ(column(page, 0, kName, kRowsTop), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The item cells: 利用者1's three rows, 利用者2's one, the block's three.
    const QStringList items = column(page, kItem, kDays, kRowsTop);
    EXPECT_EQ(items.count(QStringLiteral("食事")), 2);
    EXPECT_EQ(items.count(QStringLiteral("体温(℃)")), 2);
    EXPECT_EQ(items.count(QStringLiteral("体温")), 1);
    EXPECT_EQ(items.count(QStringLiteral("排泄")), 2);
    // The 3rd: mode 4 numbered in time order, mode 2 the sums, and the block's totals.
    EXPECT_EQ(dayCell(page, 3), (QStringList{QStringLiteral("①全量"), QStringLiteral("②半量"), QStringLiteral("36.5"),
                                             QStringLiteral("36.5"), QStringLiteral("2"), QStringLiteral("73")}));
    EXPECT_EQ(dayCell(page, 5), (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(dayCell(page, 29), (QStringList{QStringLiteral("37"), QStringLiteral("37")}));
    EXPECT_TRUE(dayCell(page, 30).isEmpty());
    // Totals: values of the month (mode 4), the sum with the item's decimals (mode 2),
    // the count (mode 3); the block in the grouped format.
    const QStringList totals = column(page, kTotal, kRight, kRowsTop);
    EXPECT_EQ(totals, (QStringList{QStringLiteral("2"), QStringLiteral("73.5"), QStringLiteral("2"), QStringLiteral("36.5"),
                                   QStringLiteral("2"), QStringLiteral("110"), QStringLiteral("2")}));
}

// A print item of a mode the aggregation does not know gives no entries: its rows are
// left out like those without values.
TEST_P(CareKirokuKikanListTest, AnItemOfAnUnknownModePrintsNoRow)
{
    addRecord(1, ymd(2024, 2, 3), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, ymd(2024, 2, 3), QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("36.5"));
    printItems({{1, 6}, {2, 1}});
    const std::vector<Page> pages = printList(ymd(2024, 2, 1), 1, QStringLiteral("period-list-unknown-mode"));
    ASSERT_EQ(pages.size(), 1u);
    const QStringList items = column(pages[0], kItem, kDays, kRowsTop);
    EXPECT_EQ(items.count(QStringLiteral("食事")), 0);
    EXPECT_EQ(items.count(QStringLiteral("体温(℃)")), 1);
}

TEST_P(CareKirokuKikanListTest, TheTotalBlockCountsARowMovedToTheNextPageOnce)
{
    // Fifteen residents with two 食事 values (a row of two lines) and a 体温 on the 1st:
    // three lines each, so the twelfth's first row does not fit on page 1 and moves.
    int id = 0;
    for (int number = 1; number <= 15; ++number) {
        const QString resident = QString::number(number);
        addRecord(++id, ymd(2024, 4, 1), resident, 1, 800, QString(), QStringLiteral("全量"));
        addRecord(++id, ymd(2024, 4, 1), resident, 1, 1200, QString(), QStringLiteral("半量"));
        addRecord(++id, ymd(2024, 4, 1), resident, 2, 800, QString(), QString(), QStringLiteral("36.5"));
    }
    printItems({{1, 4}, {2, 3}});
    const std::vector<Page> pages = printList(ymd(2024, 4, 10), 15, QStringLiteral("period-list-pages"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(column(pages[0], kName, kItem, kRowsTop).size(), 11);
    // Page 2 opens with the twelfth resident, number and name.
    const QStringList names = column(pages[1], kName, kItem, kRowsTop);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), QStringLiteral("利用者12"));
    EXPECT_EQ(column(pages[1], 0, kName, kRowsTop).front(), QStringLiteral("12"));
    // The block: 30 meals and 15 temperatures on the 1st, each counted once.
    EXPECT_EQ(rowOf(pages[1], QStringLiteral("合計")).mid(0, 5),
              (QStringList{QStringLiteral("合計"), QStringLiteral("食事"), QStringLiteral("30"), QStringLiteral("30")}).mid(0, 5));
    const QStringList block = dayCell(pages[1], 1);
    ASSERT_GE(block.size(), 2);
    EXPECT_EQ(block[block.size() - 2], QStringLiteral("30"));
    EXPECT_EQ(block.back(), QStringLiteral("15"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuKikanListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
