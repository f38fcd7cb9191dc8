// The home-help settings as two workstations meet them (see GuardedRecordCases.h): an
// operation group with its tables and a group's codes of one kind; a copy loaded before
// another workstation saved the record is refused when it is saved or deleted and writes
// nothing, two saves at once store one, and the copy that saved saves again.

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"

#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zxtest::GuardedRecordCase;

std::unique_ptr<TZXBasic> group()
{
    auto record = std::make_unique<TZPTeikyo>();
    record->CUnyoGroupCD()->SetNumber(1);
    return record;
}

std::unique_ptr<TZXBasic> chargeKinds()
{
    auto record = std::make_unique<TZPKakusyuCodeM>();
    record->CUnyoGroupCD()->SetNumber(1);
    record->CSyubetu()->SetText(QStringLiteral("01"));
    return record;
}

const GuardedRecordCase kCases[] = {
    // The first workstation's change renames the group, the second's its area too.
    {"OperationGroup",
     [](testhost::TestHost& AHost) {
         TZPTeikyo stored;
         stored.UnyoGroupName->SetText(QStringLiteral("東事業所"));
         ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return stored.SaveToDB(); }));
         ASSERT_EQ(stored.CUnyoGroupCD()->Number(), 1);
     },
     group,
     [](TZXBasic& ARecord, int AVariant) {
         auto& record = *zx::zx_cast<TZPTeikyo>(&ARecord);
         record.UnyoGroupName->SetText(QStringLiteral("変更%1").arg(AVariant));
         if (AVariant != 1)
             record.TikiCD->SetText(QStringLiteral("0%1").arg(AVariant));
     },
     {QStringLiteral("HELPER.Sサービス事業")}},
    // The first workstation's change renames a code, the second's removes one.
    {"GroupCodes",
     [](testhost::TestHost& AHost) {
         AHost.run(QStringLiteral("insert into HELPER.M各種コード種別 values ('01', '担当区分', '2')"));
         for (const char* row : {"1, '01', '3', '副', '副略', '', 1", "1, '01', '5', '主', '主略', '', 2"})
             AHost.run(QStringLiteral("insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, "
                                      "コード略称１, コード略称２, 順位) values (%1)")
                           .arg(QString::fromUtf8(row)));
     },
     chargeKinds,
     [](TZXBasic& ARecord, int AVariant) {
         auto& record = *zx::zx_cast<TZPKakusyuCodeM>(&ARecord);
         record.Item(0)->Name()->SetText(QStringLiteral("変更%1").arg(AVariant));
         if (AVariant == 2 && record.CodeList()->Count() > 1)
             record.CodeList()->Delete(1);
     },
     {QStringLiteral("HELPER.M各種コード")}},
};

class HomeHelpHost : public zxtest::HostOnEngine {
protected:
    explicit HomeHelpHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("HELPER"));
    }
};

using HomeHelpGuardTest = zxtest::GuardedRecordTestOn<HomeHelpHost>;
ZXTEST_GUARDED_RECORD_TESTS(HomeHelpGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, HomeHelpGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
