// The rehabilitation plan as two workstations meet it (see GuardedRecordCases.h): a
// copy loaded before another workstation saved the plan is refused when it is saved or
// deleted and writes nothing, two saves at once store one, and the copy that saved
// saves again.

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zxtest::GuardedRecordCase;

std::unique_ptr<TZBRihaKeikakuAssess> keyed()
{
    auto plan = std::make_unique<TZBRihaKeikakuAssess>();
    TZXOpenKey& key = *plan->ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXSubjectID()->SetNumber(skRecipient);
    key.ZXRiyosyaID()->SetText(QStringLiteral("0000000021"));
    key.ZXUserID()->SetNumber(9);
    key.ZXEventDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    key.ZXEventID()->SetNumber(1);
    return plan;
}

// The first workstation's change is in an item row only, the second's in the header too.
const GuardedRecordCase kPlan{
    "RehabilitationPlan",
    [](testhost::TestHost& AHost) {
        std::unique_ptr<TZBRihaKeikakuAssess> plan = keyed();
        plan->SyosikiKbn->SetText(QStringLiteral("2"));
        plan->SakuseiDate->SetDate(rtl::encodeDate(2024, 3, 28));
        plan->SetAccessList();
        plan->Byomei->SetText(QStringLiteral("脳梗塞"));
        ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return plan->SaveToDB(); }));
    },
    [] { return std::unique_ptr<TZXBasic>(keyed()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& plan = *zx::zx_cast<TZBRihaKeikakuAssess>(&ARecord);
        plan.FindAccessKatudo(40)->JyokyoTEXT->SetText(QStringLiteral("TUG %1秒").arg(10 + AVariant));
        if (AVariant != 1)
            plan.Byomei->SetText(QStringLiteral("変更%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("DAY.リハビリ計画書アセス"),
     QStringLiteral("DAY.リハ計画アセス心身"), QStringLiteral("DAY.リハ計画アセス活動"),
     QStringLiteral("DAY.リハ計画アセス環境")},
};

class RihaHost : public zxtest::HostOnEngine {
protected:
    explicit RihaHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.loadSchema(QStringLiteral("DAY"));
    }
};

using RihaGuardTest = zxtest::GuardedRecordTestOn<RihaHost>;
ZXTEST_GUARDED_RECORD_TESTS(RihaGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, RihaGuardTest, db::testing::casesOnEngines(::testing::Values(kPlan)),
                         zxtest::guardedRecordCaseName);

} // namespace
