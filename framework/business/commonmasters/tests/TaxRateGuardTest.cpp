// A consumption-tax rate, copied by the rates screen out of the list of rates and saved
// back, holds against the other workstations: two workstations save and delete copies
// of one listed rate (see GuardedRecordCases.h).

#include "framework/business/commonmasters/ZBSyouhizei.h"
#include "framework/core/tests/GuardedRecordCases.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

const TDateTime kStart = rtl::encodeDate(2019, 10, 1);

// The rate starting in October 2019, copied out of the list as the screen does.
std::unique_ptr<TZXBasic> listedRate()
{
    TZBSyouhizeiListView list;
    if (!list.LoadFromDB())
        return nullptr;
    for (int index = 0; index < list.SyouhizeiList->Count(); ++index) {
        if (list.Syouhizei(index)->StartDate->Date() == kStart) {
            auto copy = std::make_unique<TZBSyouhizei>();
            copy->Assign(list.Syouhizei(index));
            return copy;
        }
    }
    return nullptr;
}

const zxtest::GuardedRecordCase kRate{
    "ListedTaxRate",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        for (const auto& [year, month, rate] : {std::tuple{2014, 4, 8}, std::tuple{2019, 10, 10}}) {
            TZBSyouhizei tax;
            tax.StartDate->SetDate(rtl::encodeDate(year, month, 1));
            tax.Zei->SetNumber(rate);
            tax.MarumeCD->SetText(QStringLiteral("1"));
            ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return tax.SaveToDB(); }));
        }
    },
    [] {
        auto rate = std::make_unique<TZBSyouhizei>();
        rate->StartDate->SetDate(kStart);
        return std::unique_ptr<TZXBasic>(std::move(rate));
    },
    [](TZXBasic& ARecord, int AVariant) { static_cast<TZBSyouhizei&>(ARecord).KeigenZei->SetNumber(5 + AVariant); },
    {QStringLiteral("BASIC.消費税率マスタ")},
    listedRate,
};

const zxtest::GuardedRecordCase kCases[] = {kRate};

using TaxRateGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(TaxRateGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, TaxRateGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
