#include "modules/care/reports/CareKirokuHistoryList.h"
#include "modules/care/reports/tests/CareListWorld.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace caretest;

constexpr int kTime = 76;
constexpr int kItems[] = {133, 206, 279, 352, 425, 498, 571, 644, 717};
const double kRowsTop = (10.0 + 100 * 25.4 / 96.0) * 72.0 / 25.4 - 1;

QString shortDate(rtl::TDateTime day)
{
    TZXDate date;
    date.SetDate(day);
    return date.WarekiShortString();
}

class CareKirokuHistoryListTest : public zxtest::OnEngines<CareListWorld> {
protected:
    // The record-history screen's view of 山田 over April 2024.
    std::unique_ptr<TZBCareKirokuView> history()
    {
        auto view = std::make_unique<TZBCareKirokuView>();
        view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        view->CUnyoID()->SetNumber(1);
        view->CUnyoProjectID()->SetNumber(1);
        view->CRiyosya()->SetRiyosyaID(QStringLiteral("1**************"));
        view->CRiyosya()->SetRiyosyaName(QStringLiteral("山田 太郎"));
        view->CKirokuDateRange()->FrDate()->SetDate(ymd(2024, 4, 1));
        view->CKirokuDateRange()->ToDate()->SetDate(ymd(2024, 4, 30));
        view->CIsNotLoadState()->SetValue(true);
        view->CIsNotLoadFile()->SetValue(true);
        EXPECT_TRUE(view->LoadFromDB());
        view->MakeTimeIndexList();
        return view;
    }
};

TEST_P(CareKirokuHistoryListTest, ARowPerRecordedDateAndTimeAndAColumnPerItem)
{
    addRecord(1, ymd(2024, 4, 1), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, ymd(2024, 4, 1), QStringLiteral("1"), 2, 800, QString(), QString(), QStringLiteral("36.5"));
    addRecord(3, ymd(2024, 4, 1), QStringLiteral("1"), 2, 1200, QString(), QString(), QStringLiteral("37.2"));
    addRecord(4, ymd(2024, 4, 2), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("半量"));
    addRecord(5, ymd(2024, 4, 2), QStringLiteral("2"), 1, 800, QString(), QStringLiteral("少量"));
    std::unique_ptr<TZBCareKirokuView> view = history();
    ASSERT_EQ(view->V_KirokuTimeIndexList()->Count(), 3);
    // Columns 体温, then an item the master lacks (a blank column), then 食事.
    printer.ParamStrings = {QStringLiteral("2,9,1")};
    const std::vector<Page> pages =
        print(TfrmRepCareKirokuListRiyosyaBase::staticMetaObject, *view, QStringLiteral("history-list"));
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_TRUE(has(page, QStringLiteral("利用者記録経過")));
    EXPECT_TRUE(has(page, QStringLiteral("記録日:")));
    EXPECT_TRUE(has(page, QStringLiteral("様")));
    EXPECT_EQ(column(page, 0, kTime, kRowsTop), (QStringList{shortDate(ymd(2024, 4, 1)), shortDate(ymd(2024, 4, 2))}));
    EXPECT_EQ(column(page, kTime, kItems[0], kRowsTop),
              (QStringList{QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("08:00")}));
    EXPECT_EQ(column(page, kItems[0], kItems[1], kRowsTop), (QStringList{QStringLiteral("36.5"), QStringLiteral("37.2")}));
    EXPECT_TRUE(column(page, kItems[1], kItems[2], 0).isEmpty());
    EXPECT_EQ(column(page, kItems[2], kItems[3], kRowsTop), (QStringList{QStringLiteral("全量"), QStringLiteral("半量")}));
    EXPECT_FALSE(has(page, QStringLiteral("少量")));
}

TEST_P(CareKirokuHistoryListTest, WithoutRecordsNothingPrints)
{
    std::unique_ptr<TZBCareKirokuView> view = history();
    printer.ParamStrings = {QStringLiteral("1")};
    EXPECT_TRUE(print(TfrmRepCareKirokuListRiyosyaBase::staticMetaObject, *view, QStringLiteral("history-list-empty")).empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuHistoryListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
