// The holidays of a year, loaded and saved back whole by the holiday screen, hold
// against the other workstations: two workstations save and delete copies of one
// stored year (see GuardedRecordCases.h); the other years are no part of it.

#include "framework/business/providers/ZBHoliday.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TZBHolidayViewList> year2024()
{
    auto list = std::make_unique<TZBHolidayViewList>();
    list->CSeireki->SetNumber(2024);
    return list;
}

const zxtest::GuardedRecordCase kHolidays{
    "HolidaysOfAYear",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        AHost.run(QStringLiteral("insert into BASIC.休日マスタ (日付, 名称) values (to_date('2025/01/01', 'yyyy/mm/dd'), '元日')"));
        auto list = year2024();
        for (const auto& [month, name] : {std::pair{1, "元日"}, std::pair{4, "昭和の日"}}) {
            auto* holiday = zx::zx_cast<TZBHoliday>(list->HolidayList->ZXAdd());
            holiday->HolidayMM->SetNumber(month);
            holiday->HolidayDD->SetNumber(month == 1 ? 1 : 29);
            holiday->HolidayName->SetText(QString::fromUtf8(name));
        }
        ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return list->SaveToDB(); }));
    },
    [] { return std::unique_ptr<TZXBasic>(year2024()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& list = static_cast<TZBHolidayViewList&>(ARecord);
        if (list.HolidayList->Count() > 0)
            list.Holiday(0)->HolidayName->SetText(QStringLiteral("休日%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.休日マスタ")},
};

const zxtest::GuardedRecordCase kCases[] = {kHolidays};

using HolidayGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(HolidayGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, HolidayGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
