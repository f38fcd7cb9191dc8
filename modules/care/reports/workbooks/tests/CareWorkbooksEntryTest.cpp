#include "modules/care/reports/workbooks/CareWorkbooks.h"
#include "modules/care/reports/workbooks/tests/WorkbookWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/reports/ZXExcelRep.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace caretest;

class CareWorkbooksEntryTest : public zxtest::OnEngines<WorkbookWorld> {
protected:
    // The module's folder with the template of the name.
    QString folderWith(const QString& ATemplate)
    {
        const QString copy = QDir(modules.path()).filePath(ATemplate);
        if (!QFile::exists(copy)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/ケア記録/") + ATemplate, copy));
        }
        return modules.path();
    }

    Sheet saved(TExcelRep& ARep)
    {
        const QString path = QDir(work.path()).filePath(QStringLiteral("entry.xlsx"));
        EXPECT_TRUE(ARep.ExcelSaveAs(path));
        return read(path).value(QStringLiteral("ケア記録"));
    }

    QTemporaryDir modules;
};

TEST_P(CareWorkbooksEntryTest, TheFiscalYearWorkbookCoversTheYearOfTheScreensDate)
{
    printItems({{2, 1}});
    addRecord(1, ymd(2023, 4, 1), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.1"));
    addRecord(2, ymd(2024, 3, 31), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.4"));
    addRecord(3, ymd(2024, 4, 1), QStringLiteral("1"), 2, 700, {}, {}, QStringLiteral("36.9"));
    const auto data = target(0);
    data->ZXOpenKey()->ZXDate()->SetDate(ymd(2024, 2, 10));
    careworkbook::ResidentChoice choice;
    choice.data = data.get();
    choice.unyoReportID = 5;
    choice.riyosyaID = QStringLiteral("1**************");
    choice.templateFolder = folderWith(QStringLiteral("利用者別ケア記録_年度_月単位.zxt"));
    const std::unique_ptr<TExcelRep> rep = careworkbook::RunResidentWorkbook(careworkbook::rkFiscalYear, choice);
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(data->ZXOpenKey()->ZXUnyoReportID()->Number(), 5);
    const Sheet sheet = saved(*rep);
    EXPECT_EQ(at(sheet, "A2"), QStringLiteral("ケア記録（個人）"));
    EXPECT_EQ(at(sheet, "I4"), QStringLiteral("令和5年4月1日～令和6年3月31日"));
    EXPECT_EQ((QStringList{at(sheet, "D8"), at(sheet, "O8"), at(sheet, "P8")}), (QStringList{"36.1", "36.4", ""}));
}

TEST_P(CareWorkbooksEntryTest, ACareRecordSetMustBeChosen)
{
    auto view = screenView(ymd(2024, 4, 1), 5);
    careworkbook::DayChoice choice;
    choice.residents = view.get();
    choice.unyoReportID = 5;
    choice.from = ymd(2024, 4, 1);
    choice.templateFolder = folderWith(QStringLiteral("ケア記録一覧_時系列.zxt"));
    EXPECT_EQ(careworkbook::RunDayWorkbook(careworkbook::rkCareKirokuSet, choice), nullptr);
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("ケア記録セットを選択してください"));
    EXPECT_TRUE(QDir(modules.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).isEmpty());
}

TEST_P(CareWorkbooksEntryTest, ARoomGroupRestrictsTheTimeSeriesResidents)
{
    useRooms();
    printItems({{1, 1}});
    addRecord(1, ymd(2024, 4, 1), QStringLiteral("1"), 1, 930, {}, QStringLiteral("全量"));
    addRecord(2, ymd(2024, 4, 1), QStringLiteral("2"), 1, 930, {}, QStringLiteral("半量"));
    // The window starts at the screen's time: a record before it stays out.
    addRecord(3, ymd(2024, 4, 1), QStringLiteral("1"), 1, 800, {}, QStringLiteral("欠食"));
    auto view = screenResidents(ymd(2024, 4, 1), 0,
                                {{"1**************", "山田 太郎", "", 1}, {"2**************", "鈴木 花子", "", 2}, {"", "", "", 1}});
    TZXUnyoRoomGroup east;
    east.RoomGroupID()->SetNumber(1);
    east.RoomGroupName()->SetText(QStringLiteral("東"));
    careworkbook::DayChoice choice;
    choice.residents = view.get();
    choice.unyoReportID = 5;
    choice.from = ymd(2024, 4, 1) + 9.0 / 24.0;
    choice.roomGroup = &east;
    choice.templateFolder = folderWith(QStringLiteral("ケア記録一覧_時系列.zxt"));
    const std::unique_ptr<TExcelRep> rep = careworkbook::RunDayWorkbook(careworkbook::rkTimeSeries, choice);
    ASSERT_NE(rep, nullptr);
    const Sheet sheet = saved(*rep);
    EXPECT_EQ(at(sheet, "G4"), QStringLiteral("東"));
    EXPECT_EQ((QStringList{at(sheet, "B7"), at(sheet, "C7"), at(sheet, 7, 4 + 9), at(sheet, 7, 4 + 8)}),
              (QStringList{"山田 太郎", "食事", "全量", ""}));
    EXPECT_EQ(at(sheet, "B8"), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, CareWorkbooksEntryTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
