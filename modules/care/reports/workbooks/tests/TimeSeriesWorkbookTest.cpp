#include "modules/care/reports/workbooks/ZBCKRiyosyaJikeiretuExcelPrint.h"
#include "modules/care/reports/workbooks/tests/WorkbookWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace caretest;

const QString kTemplate = QStringLiteral("ケア記録一覧_時系列.zxt");

class TimeSeriesWorkbookTest : public zxtest::OnEngines<WorkbookWorld> {
protected:
    // The screen's residents on the day: 鈴木 and 山田, with the report entry given.
    std::unique_ptr<TZBRiyoRirekiView> residents(int report) const
    {
        return screenResidents(date, report, {{"2**************", "鈴木 花子", "ｽｽﾞｷ ﾊﾅｺ"}, {"1**************", "山田 太郎", "ﾔﾏﾀﾞ ﾀﾛｳ"}});
    }

    QString run(TCKRiyosyaJikeiretuExcelPrintRep& rep, int report)
    {
        rep.OpenKey()->ZXUnyoGroupID()->SetNumber(1);
        rep.OpenKey()->ZXUnyoProjectID()->SetNumber(1);
        rep.Window()->From()->SetDateTime(date);
        rep.Window()->To()->SetDateTime(date);
        rep.Window()->To()->Time()->SetTime(QStringLiteral("2400"));
        const auto view = residents(report);
        return write(rep, kTemplate, *view);
    }

    void records()
    {
        addRecord(1, date, QStringLiteral("1"), 1, 800, {}, QStringLiteral("全量"));
        addRecord(2, date, QStringLiteral("1"), 1, 830, {}, QStringLiteral("半量"));
        addRecord(3, date, QStringLiteral("1"), 1, 1230, {}, QStringLiteral("少量"));
        addRecord(4, date, QStringLiteral("1"), 2, 2359, {}, {}, QStringLiteral("36.9"));
        addRecord(5, date, QStringLiteral("1"), 3, 900, {}, QStringLiteral("普通"));
    }

    rtl::TDateTime date = ymd(2024, 4, 1);
};

TEST_P(TimeSeriesWorkbookTest, ListsEveryResidentWithARowPerItemAndAColumnPerHour)
{
    records();
    // 排泄 is printed but 3 is outside the role; an item without records leaves too.
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                            "values (1, 1, 5, 1, '水分', 5)"));
    printItems({{1, 4}, {2, 1}, {3, 1}, {5, 1}});
    TCKRiyosyaJikeiretuExcelPrintRep rep;
    rep.ParamStrings = {QStringLiteral("1,2,5")};
    const QString path = run(rep, 5);
    keepForLooking(path, QStringLiteral("time-series.xlsx"));
    const Sheet sheet = read(path).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "A2"), QStringLiteral("ケア記録（個人）"));
    EXPECT_EQ(at(sheet, "A4"), QStringLiteral("記録日： 令和6年4月1日"));
    EXPECT_EQ(at(sheet, "A6"), QStringLiteral("NO"));
    // By reading, 鈴木 (ｽ) before 山田 (ﾔ); 鈴木 has no records and is listed all the same.
    const QStringList expected[] = {
        {"1", "鈴木 花子", "食事"}, {"", "", "体温(℃)"}, {"2", "山田 太郎", "食事"}, {"", "", "体温(℃)"}, {"", "", ""}};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ((QStringList{at(sheet, 7 + k, 1), at(sheet, 7 + k, 2), at(sheet, 7 + k, 3)}), expected[k]) << k;
    // Hour 8 holds two records numbered, hour 12 one without its number, 23:59 is hour 23.
    EXPECT_EQ(at(sheet, 9, 4 + 8), QStringLiteral("① 全量\n② 半量"));
    EXPECT_EQ(at(sheet, 9, 4 + 12), QStringLiteral("少量"));
    EXPECT_EQ(at(sheet, 10, 4 + 23), QStringLiteral("36.9"));
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(at(sheet, 7, 4 + hour), QString()) << hour;
    // Rows lower than 20 points are raised to 20; taller ones keep their fitted height.
    EXPECT_EQ(rowHeight(path, 7), 20.0);
    EXPECT_GT(rowHeight(path, 9).value_or(0), 20.0);
}

TEST_P(TimeSeriesWorkbookTest, ACareRecordSetListsItsItemsInFull)
{
    records();
    host.run(QStringLiteral("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート名) values (3, 30, '時系列')"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, 運用レポート名, "
                            "レポートID, 順番) values (1, 1, 8, 'ケア記録（セット）', 30, 2)"));
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録PTN (運用ID, 運用事業ID, 記録パターンID, 記録パターン名, 順位, 使用区分) "
                            "values (1, 1, 3, '朝のセット', 1, '1')"));
    for (const auto& [item, rank] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{1, 3}})
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録PTN項目 (運用ID, 運用事業ID, 記録パターンID, ケア記録項目ID, 順位) "
                                "values (1, 1, 3, %1, %2)").arg(item).arg(rank));
    const struct {
        bool withSet;
        QStringList filter;
        QStringList items;
    } cases[] = {
        {true, {}, {"体温(℃)", "排泄", "食事"}},
        {true, {"1", "3"}, {"排泄", "食事"}},
        {false, {}, {}},
    };
    for (const auto& c : cases) {
        TCKRiyosyaJikeiretuExcelPrintRep rep;
        if (c.withSet)
            rep.CareKirokuPTNID()->SetNumber(3);
        rep.ParamStrings = {c.filter.join(QLatin1Char(','))};
        const Sheet sheet = read(run(rep, 8)).value(QStringLiteral("ケア記録"));
        QStringList items;
        for (int row = 7; row < 7 + c.items.size(); ++row)
            items << at(sheet, row, 3);
        EXPECT_EQ(items, c.items);
        // 鈴木's rows, then 山田's, then nothing.
        const int n = int(c.items.size());
        EXPECT_EQ(at(sheet, 7 + n, 3), c.withSet ? c.items.front() : QString());
        EXPECT_EQ(at(sheet, 7 + 2 * n, 3), QString());
        EXPECT_EQ(at(sheet, "A2"), c.withSet ? QStringLiteral("朝のセット") : QStringLiteral("ケア記録一覧（時系列）"));
        // Every value of the set is listed, one record alone without its number.
        if (c.withSet) {
            EXPECT_EQ(at(sheet, 7 + 2 * n - 1, 4 + 8), QStringLiteral("① 全量\n② 半量"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, TimeSeriesWorkbookTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
