// The core's settings records that a screen loads and saves back hold against the other
// workstations: the environment settings, the approval-stamp patterns and the record
// states; two workstations save and delete copies of one stored record (see
// GuardedRecordCases.h).

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReportBands.h"
#include "framework/core/ZXState.h"
#include "framework/host/HostCoreServices.h"

#include <gtest/gtest.h>

namespace {

// The records' statements run through the core services; installed once for the run
// (the workstations of a test are copies of its program and have them too).
void installServices()
{
    static HostCoreServices services;
    static const bool installed = (zx::installCoreServices(&services), true);
    (void)installed;
}

std::unique_ptr<TZXKankyoSet> settings()
{
    installServices();
    auto record = std::make_unique<TZXKankyoSet>();
    record->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(501);
    record->ZXOpenKey()->ZXKikanID()->SetNumber(12);
    return record;
}

// The installation's, the staff member's and the organisation's rows with a component
// setting; the first variant changes the organisation's row only.
const zxtest::GuardedRecordCase kSettings{
    "EnvironmentSettings",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        auto record = settings();
        auto* property = static_cast<TZXCompoProperty*>(record->CompoPropertyList->ZXAdd());
        property->ModuleNames->SetCommaText(QStringLiteral("ZB100"));
        property->FormName->SetText(QStringLiteral("frmMain"));
        property->ComponentName->SetText(QStringLiteral("edtName"));
        ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return record->SaveToDB(); }));
    },
    [] { return std::unique_ptr<TZXBasic>(settings()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& record = static_cast<TZXKankyoSet&>(ARecord);
        if (AVariant == 1)
            record.KankyoKikanSet->TeikyohyoAtenaKeisyo->SetText(QStringLiteral("　様"));
        else
            record.RiyosyaIDAutoRange->SetNumber(20 + AVariant);
    },
    {QStringLiteral("basic.M環境設定"), QStringLiteral("BASIC.M環境設定職員別"), QStringLiteral("basic.M環境設定S事業別"),
     QStringLiteral("basic.Mコンポプロパティ")},
};

std::unique_ptr<TZXKeninPatternView> stampPatterns()
{
    installServices();
    return std::make_unique<TZXKeninPatternView>();
}

// Two patterns, the first with a stamper; the first variant changes the stamper only.
const zxtest::GuardedRecordCase kStampPatterns{
    "ApprovalStampPatterns",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        AHost.run(QStringLiteral("insert into GROUPWARE.MK検印パターン (検印パターンID, 検印パターン名, 順位) values (1, '日誌', 1)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.MK検印パターン (検印パターンID, 検印パターン名, 順位) values (2, '記録', 2)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.MK検印パターン検印者 (検印パターンID, 検印者ID, 検印者名, 順位) "
                                 "values (1, 1, '施設長', 1)"));
    },
    [] { return std::unique_ptr<TZXBasic>(stampPatterns()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZXKeninPatternView&>(ARecord);
        if (view.KeninPatternList()->Count() == 0)
            return;
        auto* pattern = static_cast<TZXKeninPattern*>(view.KeninPatternList()->Items(0));
        if (AVariant == 1 && pattern->KeninsyaList()->Count() > 0)
            static_cast<TZXKeninPatternKeninsya*>(pattern->KeninsyaList()->Items(0))->KeninsyaName()->SetText(QStringLiteral("副施設長"));
        else
            pattern->PatternName()->SetText(QStringLiteral("パターン%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.MK検印パターン"), QStringLiteral("GROUPWARE.MK検印パターン検印者")},
};

std::unique_ptr<TZXStateView> states()
{
    installServices();
    return std::make_unique<TZXStateView>();
}

// Two states, one with a role range.
const zxtest::GuardedRecordCase kStates{
    "RecordStates",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        AHost.run(QStringLiteral("insert into GROUPWARE.RC状態 (状態ID, 状態名, 順位) values (1, '未確認', 1)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.RC状態 (状態ID, 状態名, 順位) values (2, '確認済', 2)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.RC状態役割範囲 (状態ID) values (2)"));
    },
    [] { return std::unique_ptr<TZXBasic>(states()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZXStateView&>(ARecord);
        if (view.StateList()->Count() > 0)
            view.State(0)->StateName()->SetText(QStringLiteral("状態%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.RC状態"), QStringLiteral("GROUPWARE.RC状態役割範囲")},
};

const zxtest::GuardedRecordCase kCases[] = {kSettings, kStampPatterns, kStates};

using CoreSettingsGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(CoreSettingsGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, CoreSettingsGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
