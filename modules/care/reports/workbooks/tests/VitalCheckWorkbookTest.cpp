/*
 * Checks the filled care-record sheet cell by cell on each database engine. A test stores records
 * and the print items, run hands the report its key, date and parameters and has the workbook
 * written, and the saved file is read back for its cells. The records and print items must be in
 * the database before run, as the report takes its columns from them. The first test covers the
 * column modes and the resident filters, the second the limit on columns.
 */
#include "modules/care/reports/workbooks/ZBCKRiyosyaVitalCheckExcelPrint.h"
#include "modules/care/reports/workbooks/tests/WorkbookWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace caretest;

const QString kTemplate = QStringLiteral("ケア記録一覧_日.zxt");

class VitalCheckWorkbookTest : public zxtest::OnEngines<WorkbookWorld> {
protected:
    // The screen's residents: 鈴木 of room group 2 and 山田 of room group 1.
    QString run(TCKRiyosyaVitalCheckExcelRep& rep, const QStringList& params)
    {
        // The IDs carry their star padding, the form in which the resident IDs of the test records
        // are stored.
        auto view = screenResidents(
            date, 5, {{"2**************", "鈴木 花子", "ｽｽﾞｷ ﾊﾅｺ", 2}, {"1**************", "山田 太郎", "ﾔﾏﾀﾞ ﾀﾛｳ", 1}});
        // Key, date and parameters are set before write, which opens the template and fills it
        // from them.
        rep.OpenKey()->Assign(view->ZXOpenKey());
        rep.ReportDate()->SetDate(date);
        rep.ParamStrings = params;
        return write(rep, kTemplate, *view);
    }

    rtl::TDateTime date = ymd(2024, 4, 1);
};

TEST_P(VitalCheckWorkbookTest, EachColumnTakesTheModeOfItsHeadingItem)
{
    // Times are hours times 100 plus minutes, so 800 is 8:00 and 1900 is 19:00.
    addRecord(1, date, QStringLiteral("1"), 1, 800, {}, QStringLiteral("全量"));
    addRecord(2, date, QStringLiteral("1"), 1, 1200, {}, QStringLiteral("半量"));
    addRecord(3, date, QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.5"));
    addRecord(4, date, QStringLiteral("1"), 2, 1900, {}, {}, QStringLiteral("37"));
    addRecord(5, date, QStringLiteral("2"), 3, 900, {}, QStringLiteral("普通"));
    addRecord(6, date, QStringLiteral("2"), 3, 1500, {}, QStringLiteral("多い"));
    addRecord(7, date, QStringLiteral("2"), 2, 800, {}, {}, QStringLiteral("36.2"));
    // 排泄 in list mode, 食事 outside the role between, 体温 as its total, 血圧 without
    // records, 体温 listed.
    printItems({{3, 4}, {1, 1}, {2, 2}, {4, 1}, {2, 4}});
    TCKRiyosyaVitalCheckExcelRep rep;
    // The first parameter is the room group, empty here for all residents; the second lists the
    // items allowed, so item 1 gets no column although it has records and a print entry.
    const Sheet sheet = read(run(rep, {QString(), QStringLiteral("2,3,4")})).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, "A1"), QStringLiteral("ケア記録（個人）"));
    EXPECT_EQ(at(sheet, "A3"), QStringLiteral("記録日:令和6年4月1日"));
    EXPECT_EQ(at(sheet, "E3"), QString());
    EXPECT_EQ(at(sheet, "A5"), QStringLiteral("NO"));
    EXPECT_EQ((QStringList{at(sheet, "C5"), at(sheet, "D5"), at(sheet, "E5")}), (QStringList{"排泄", "体温", "体温"}));
    EXPECT_EQ((QStringList{at(sheet, "C6"), at(sheet, "D6")}), (QStringList{"", "【合計】"}));
    // 鈴木 (ｽ) before 山田 (ﾔ); the listed values the newest first (15:00 多い, 9:00 普通).
    EXPECT_EQ((QStringList{at(sheet, "A7"), at(sheet, "B7"), at(sheet, "C7"), at(sheet, "D7")}),
              (QStringList{"1", "鈴木 花子", "①多い\n②普通", "36.2 ℃"}));
    // The total adds the day's values: 36.5 + 37 = 73.5. 鈴木 has one value, so her total is 36.2.
    EXPECT_EQ((QStringList{at(sheet, "A8"), at(sheet, "B8"), at(sheet, "C8"), at(sheet, "D8")}),
              (QStringList{"2", "山田 太郎", "", "73.5 ℃"}));
    // 体温 listed: each value formatted with its unit, 19:00 before 7:00.
    EXPECT_EQ(at(sheet, "E7"), QStringLiteral("36.2℃"));
    EXPECT_EQ(at(sheet, "E8"), QStringLiteral("①37.0℃\n②36.5℃"));
    EXPECT_EQ(at(sheet, "A9"), QString());

    // The room group's residents only, its name in F3.
    useRooms();
    TCKRiyosyaVitalCheckExcelRep grouped;
    const Sheet east = read(run(grouped, {QStringLiteral("1"), QString()})).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(east, "F3"), QStringLiteral("東"));
    EXPECT_EQ(at(east, "B7"), QStringLiteral("山田 太郎"));
    EXPECT_EQ(at(east, "B8"), QString());
}

TEST_P(VitalCheckWorkbookTest, TwentyColumnsAtTheMost)
{
    // Items 11 to 32 make 22 candidates for the 20 columns from 3 to 22, so column 22 holds item
    // 30 and items 31 and 32 drop out.
    std::vector<PrintItem> items;
    for (int item = 11; item <= 32; ++item) {
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                "values (1, 1, %1, 1, '項目%1', %1)").arg(item));
        addRecord(item, date, QStringLiteral("1"), item, 800, {}, QStringLiteral("値%1").arg(item));
        // Mode 1 prints the last recorded value, which the heading in row 6 names.
        items.push_back({item, 1});
    }
    printItems(items);
    TCKRiyosyaVitalCheckExcelRep rep;
    const Sheet sheet = read(run(rep, {})).value(QStringLiteral("ケア記録"));
    EXPECT_EQ(at(sheet, 5, 3), QStringLiteral("項目11"));
    EXPECT_EQ(at(sheet, 5, 22), QStringLiteral("項目30"));
    EXPECT_EQ(at(sheet, 5, 23), QString());
    // Row 8 is 山田, the second resident, who owns these records.
    EXPECT_EQ(at(sheet, 8, 22), QStringLiteral("値30"));
    EXPECT_EQ(at(sheet, 6, 22), QStringLiteral("【最終記録値】"));
}

INSTANTIATE_TEST_SUITE_P(Engines, VitalCheckWorkbookTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
