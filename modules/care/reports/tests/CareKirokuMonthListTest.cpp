/*
 * Prints the year list for 2024 on each engine and checks the words found in its name, item and
 * month columns. The test adds records, saves the print items under report 41, then prints with a
 * screen view of the same key and reads the PDF back as words with positions. Cells are told apart
 * by pixel ranges alone, so the constants have to follow the form's layout.
 */
#include "modules/care/reports/CareKirokuMonthList.h"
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
constexpr int kItem = 125;
// Month n begins at 218 + (n - 1) * 69, so December covers the pixels 977 to 1046.
constexpr int kMonths = 218;
constexpr int kMonthWidth = 69;
// The rows begin below the page header (80 pixels under the top margin), in points.
const double kRowsTop = (10.0 + 80 * 25.4 / 96.0) * 72.0 / 25.4 - 1;

class CareKirokuMonthListTest : public zxtest::OnEngines<CareListWorld> {
protected:
    // Each pair is an item and the mode its months are summed up by; an item may come twice with
    // different modes and then gets rows for each. The helper returns void because ASSERT_TRUE
    // needs that.
    void printItems(std::initializer_list<std::pair<int, int>> items)
    {
        TZXReportDispEnv env;
        env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(41);
        for (const auto& [item, mode] : items) {
            auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
            print->KomokuID()->SetNumber(item);
            print->SyukeiJyoken()->SetNumber(mode);
        }
        host.database().startTransaction();
        ASSERT_TRUE(env.SaveToDB());
        host.database().commit();
    }

    // Replaces the fixture's residents 1 and 2 by 利用者1 and 利用者2. Records added earlier stay
    // theirs, as they refer to the same IDs. The stays are open from April 2023 and so cover all
    // of 2024, which puts both residents on the list.
    std::vector<Page> printList(const QString& name)
    {
        for (int number = 1; number <= 2; ++number) {
            const QString resident = QString::number(number);
            addResident(resident, QStringLiteral("利用者%1").arg(number), QStringLiteral("ﾘﾖｳｼｬ%1").arg(number));
            addStay(resident, QDate(2023, 4, 1), QDate());
        }
        view = screenView(ymd(2024, 6, 15), 41);
        printer.ParamStrings = {QString(), QString()};
        return print(TfrmRepCareKirokuMonthList::staticMetaObject, *view, name);
    }

    static QStringList monthCell(const Page& page, int month)
    {
        const int left = kMonths + (month - 1) * kMonthWidth;
        return column(page, left, left + kMonthWidth, kRowsTop);
    }

    std::unique_ptr<TZBRiyoRirekiView> view;
};

TEST_P(CareKirokuMonthListTest, TwelveMonthsOfEachModeAndItemsWithoutRecordsLeftOut)
{
    addRecord(1, ymd(2024, 1, 5), QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("36.5"));
    addRecord(2, ymd(2024, 1, 20), QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("37.2"));
    addRecord(3, ymd(2024, 4, 1), QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("36.8"));
    addRecord(4, ymd(2024, 3, 3), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(5, ymd(2024, 3, 9), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("半量"));
    addRecord(6, ymd(2024, 12, 31), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("少量"));
    // Another year's record of 排泄: the item has none in 2024 and takes no row.
    addRecord(7, ymd(2023, 12, 31), QStringLiteral("1"), 3, 800, QString(), QStringLiteral("普通"));
    printItems({{1, 4}, {2, 1}, {2, 2}, {3, 3}});
    const std::vector<Page> pages = printList(QStringLiteral("year-list"));
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_TRUE(has(page, QStringLiteral("対象期間:")));
    // 利用者2 has no records: still listed, with its item rows and empty months.
    EXPECT_EQ(column(page, kName, kItem, kRowsTop), (QStringList{QStringLiteral("利用者1"), QStringLiteral("利用者2")}));
    const QStringList resident1Items{QStringLiteral("食事"), QStringLiteral("体温(℃)"), QStringLiteral("【最終記録値】"),
                                     QStringLiteral("体温(℃)"), QStringLiteral("【合計】")};
    EXPECT_EQ(column(page, kItem, kMonths, kRowsTop), resident1Items + resident1Items);
    // January holds 36.5 and 37.2: mode 1 gives the last value, 37.2, and mode 2 the sum, 73.7.
    EXPECT_EQ(monthCell(page, 1), (QStringList{QStringLiteral("37.2"), QStringLiteral("73.7")}));
    // Mode 4 numbers the values of a month that has several, here two in March; December's single
    // 少量 stands without a number.
    EXPECT_EQ(monthCell(page, 3), (QStringList{QStringLiteral("①"), QStringLiteral("全量"), QStringLiteral("②"),
                                               QStringLiteral("半量")}));
    EXPECT_EQ(monthCell(page, 4), (QStringList{QStringLiteral("36.8"), QStringLiteral("36.8")}));
    EXPECT_EQ(monthCell(page, 12), QStringList{QStringLiteral("少量")});
    EXPECT_TRUE(monthCell(page, 2).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuMonthListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
