// The display-item report environment, loaded and saved back by its settings screen,
// holds against the other workstations: two workstations save and delete copies of one
// report's environment (see GuardedRecordCases.h), another report's beside it.

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TZXReportDispEnv> environment(int AReport)
{
    auto env = std::make_unique<TZXReportDispEnv>();
    env->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    env->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    env->ZXOpenKey()->ZXUnyoReportID()->SetNumber(AReport);
    return env;
}

// Report 9's environment with one chosen item, and report 8's.
const zxtest::GuardedRecordCase kEnvironment{
    "DisplayItemReportEnvironment",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        for (int report : {8, 9}) {
            auto env = environment(report);
            auto* item = static_cast<TZXDispKomoku*>(env->DispKomokuSelList()->ZXAdd());
            item->CD()->SetText(QStringLiteral("a1"));
            item->Name()->SetText(QStringLiteral("食事"));
            ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return env->SaveToDB(); }));
        }
    },
    [] { return std::unique_ptr<TZXBasic>(environment(9)); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& env = static_cast<TZXReportDispEnv&>(ARecord);
        if (env.DispKomokuSelList()->Count() > 0)
            static_cast<TZXDispKomoku*>(env.DispKomokuSelList()->Items(0))->Name()->SetText(QStringLiteral("項目%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.UG運用レポートXML")},
};

const zxtest::GuardedRecordCase kCases[] = {kEnvironment};

using ReportDispEnvGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(ReportDispEnvGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, ReportDispEnvGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
