// The movement records that screens load and save back hold against the other
// workstations: a business's care-record categories, a recipient's plan achievements of
// a day (day service and facility); two workstations save and delete copies of one
// stored record (see GuardedRecordCases.h).

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/movements/ZBPlanAchieveRec.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

void installServices()
{
    static HostCoreServices services;
    static const bool installed = (zx::installCoreServices(&services), true);
    (void)installed;
}

bool seeded(testhost::TestHost& AHost, TZXBasic& ARecord)
{
    return zxtest::inTransaction(AHost.database(), [&] { return ARecord.SaveToDB(); });
}

// ---- care-record categories

std::unique_ptr<TZBCareKirokuBunruiView> categories()
{
    installServices();
    auto view = std::make_unique<TZBCareKirokuBunruiView>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
    return view;
}

const zxtest::GuardedRecordCase kCategories{
    "CareRecordCategories",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        auto view = categories();
        for (const char* name : {"バイタル", "食事"})
            view->AddBunrui()->CareKirokuBunruiName()->SetText(QString::fromUtf8(name));
        ASSERT_TRUE(seeded(AHost, *view));
    },
    [] { return std::unique_ptr<TZXBasic>(categories()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZBCareKirokuBunruiView&>(ARecord);
        if (view.CareKirokuBunruiList()->Count() > 0)
            view.Bunrui(0)->CareKirokuBunruiName()->SetText(QStringLiteral("分類%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.RCケア記録分類")},
};

// ---- plan achievements

TDateTime day(int AMonth, int ADay)
{
    return rtl::encodeDate(2026, AMonth, ADay);
}

QString dateSql(int AMonth, int ADay)
{
    return QStringLiteral("to_date('2026/%1/%2', 'yyyy/mm/dd')").arg(AMonth).arg(ADay);
}

const QString kTaro = QStringLiteral("0000000042*****");
const QString kHanako = QStringLiteral("0000000043*****");

std::unique_ptr<TZBPlanAchieveRec> achievements(int AType, int AGroup, int AProject)
{
    installServices();
    auto rec = std::make_unique<TZBPlanAchieveRec>();
    rec->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AGroup);
    rec->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AProject);
    rec->CUnyoTypeID->SetNumber(AType);
    rec->CKijunDate->SetDate(day(5, 10));
    rec->CRiyosyaID->SetText(kTaro);
    return rec;
}

void planSchemas(testhost::TestHost& AHost)
{
    for (const char* schema : {"BASIC", "GROUPWARE", "DAY", "CAREPLAN"})
        AHost.loadSchema(QString::fromUtf8(schema));
    AHost.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (1, 2, 90, null)"));
    AHost.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (5, 6, 30, '12,15')"));
}

void changeAchievement(TZXBasic& ARecord, int AVariant)
{
    auto& rec = static_cast<TZBPlanAchieveRec&>(ARecord);
    if (rec.PlanAchieveRecDetaList->Count() > 0)
        rec.Detail(0)->Biko->SetText(QStringLiteral("達成度の備考%1").arg(AVariant));
}

// Taro's day-service plan event with one achievement of the day; Hanako's event on the
// same group has one too, which no save of Taro's touches.
const zxtest::GuardedRecordCase kDayAchievements{
    "DayServicePlanAchievements",
    [](testhost::TestHost& AHost) {
        planSchemas(AHost);
        for (const auto& [event, recipient] : {std::pair{1, kTaro}, std::pair{2, kHanako}}) {
            AHost.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID) values (1, %1, %2, '%3')")
                          .arg(dateSql(4, 1)).arg(event).arg(recipient));
            AHost.run(QStringLiteral("insert into DAY.PT通所計画達成記録 (運用ID, イベント日, イベントID, 課題ID, 記録日, 目標達成度ID) "
                                     "values (1, %1, %2, 1, %3, 'B')")
                          .arg(dateSql(4, 1)).arg(event).arg(dateSql(5, 10)));
        }
    },
    [] { return std::unique_ptr<TZXBasic>(achievements(90, 1, 2)); },
    changeAchievement,
    {QStringLiteral("DAY.PT通所計画達成記録")},
};

// Taro's facility plan of organisation 15 with one achievement of the day.
const zxtest::GuardedRecordCase kFacilityAchievements{
    "FacilityPlanAchievements",
    [](testhost::TestHost& AHost) {
        planSchemas(AHost);
        AHost.run(QStringLiteral("insert into CAREPLAN.K施設計画達成記録 (サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ, 課題ＮＯ, 記録日, 目標達成度ID) "
                                 "values (15, '%1', 2, 1, %2, 'A')")
                      .arg(kTaro, dateSql(5, 10)));
    },
    [] { return std::unique_ptr<TZXBasic>(achievements(30, 5, 6)); },
    changeAchievement,
    {QStringLiteral("CAREPLAN.K施設計画達成記録")},
};

const zxtest::GuardedRecordCase kCases[] = {kCategories, kDayAchievements, kFacilityAchievements};

using MovementGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(MovementGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, MovementGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
