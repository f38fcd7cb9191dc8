// The system's settings records that a screen loads and saves back hold against the
// other workstations: the record-item definitions, the access settings, a fixed-item
// environment, the care roles of a business and a circulation pattern; two workstations
// save and delete copies of one stored record (see GuardedRecordCases.h).

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXSyubetuEnv.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXWorkFlowPatternA.h"

#include <gtest/gtest.h>

namespace {

// Two definitions, the first with two list entries; the first variant changes an entry only.
const zxtest::GuardedRecordCase kItemDefinitions{
    "RecordItemDefinitions",
    [](testhost::TestHost& AHost) {
        // The tables have to exist before the rows go in.
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        AHost.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 順位) values (1, '食事量', 11, 1)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 順位) values (2, '体温', 15, 2)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                 "values (1, 1, '全量', 1)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                 "values (1, 2, '半量', 2)"));
    },
    [] { return std::unique_ptr<TZXBasic>(std::make_unique<TZXHanyoKomokuView>()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZXHanyoKomokuView&>(ARecord);
        TZXHanyoKomoku* item = view.HanyoKomoku(0);
        // Variant 1 touches a list entry and leaves the definition itself alone, so a guard that
        // looked only at the definition would miss the change. Variant 2 renames the definition to
        // 項目2.
        if (AVariant == 1 && item->HanyoKomokuListNaiyoList()->Count() > 0)
            item->ListNaiyo(0)->HanyoKomokuListName()->SetText(QStringLiteral("八割"));
        else
            item->HanyoKomokuName()->SetText(QStringLiteral("項目%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("GROUPWARE.MK汎用項目リスト内容")},
};

// The one row of the access settings.
const zxtest::GuardedRecordCase kAccessSettings{
    "AccessSettings",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        // The stored 30 days differ from what either variant sets, so each save carries a real
        // change.
        AHost.run(QStringLiteral("insert into GROUPWARE.SCアクセス管理 (アクセスグループID, ログ有無, ログ保存日数) values (1, '2', 30)"));
    },
    [] { return std::unique_ptr<TZXBasic>(std::make_unique<TZXSecurityCtrl>()); },
    [](TZXBasic& ARecord, int AVariant) {
        // Variant 1 gives 61 days, variant 2 gives 62.
        static_cast<TZXSecurityCtrl&>(ARecord).RetentionDays()->SetNumber(60 + AVariant);
    },
    {QStringLiteral("GROUPWARE.SCアクセス管理")},
};

// An empty environment with its key set. The stored record and the workstations' copies are both
// made here, so they agree on group, project, task, version and user.
std::unique_ptr<TZXSyubetuEnv> fixedItems()
{
    auto env = std::make_unique<TZXSyubetuEnv>();
    TZXOpenKey& key = *env->ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXEnvVersion()->SetNumber(1);
    key.ZXUserID()->SetNumber(101);
    return env;
}

// A version of a task's fixed-item environment with one kind.
const zxtest::GuardedRecordCase kFixedItems{
    "FixedItemEnvironment",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        // Stored through the class's own save instead of inserts, so the rows have the form that
        // the class itself writes.
        auto env = fixedItems();
        auto* kind = static_cast<TZXSyubetu*>(env->SyubetuList()->ZXAdd());
        kind->SyubetuID()->SetNumber(1);
        kind->SyubetuName()->SetText(QStringLiteral("生活"));
        // ASSERT leaves only this lambda, which is allowed because it returns nothing.
        ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return env->SaveToDB(); }));
    },
    [] { return std::unique_ptr<TZXBasic>(fixedItems()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& env = static_cast<TZXSyubetuEnv&>(ARecord);
        // A copy without kinds is left unchanged; otherwise variant 1 names the first kind 種別1.
        if (env.SyubetuList()->Count() > 0)
            static_cast<TZXSyubetu*>(env.SyubetuList()->Items(0))->SyubetuName()->SetText(QStringLiteral("種別%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.UG運用業務XML"), QStringLiteral("GROUPWARE.UG運用業務VER")},
};

// The key limits the view to business 1/10, to which the first two stored roles belong.
std::unique_ptr<TZXUnyoRoleView> roles()
{
    auto view = std::make_unique<TZXUnyoRoleView>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    return view;
}

// The roles of business 1/10 with an item, beside a role of another business.
const zxtest::GuardedRecordCase kRoles{
    "CareRolesOfABusiness",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        // The record item 3 that the first role is linked to below.
        AHost.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 順位) values (1, 10, 3, 1)"));
        // The role of business 1/11 has the role ID 1 as well, so a statement that left out the
        // business would touch it together with 介護.
        for (const char* role : {"(1, 10, 1, '介護', 1)", "(1, 10, 2, '看護', 2)", "(1, 11, 1, '相談', 1)"})
            AHost.run(QStringLiteral("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 順番) values ") +
                      QString::fromUtf8(role));
        AHost.run(QStringLiteral("insert into GROUPWARE.UG役割ケア記録項目 (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID) "
                                 "values (1, 10, 1, 3)"));
    },
    [] { return std::unique_ptr<TZXBasic>(roles()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZXUnyoRoleView&>(ARecord);
        // Renames the first role only; the second role and the item link are not changed by the
        // variant.
        if (view.RoleList()->Count() > 0)
            view.Role(0)->RoleName()->SetText(QStringLiteral("役割%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.UG役割"), QStringLiteral("GROUPWARE.UG役割ケア記録項目")},
};

// An empty record that knows only its pattern ID, 5, the one stored below.
std::unique_ptr<TZXWorkFlowPatternRec> pattern()
{
    auto record = std::make_unique<TZXWorkFlowPatternRec>();
    record->PatternID()->SetNumber(5);
    return record;
}

// A pattern of one history entry with an approver; the first variant changes the approver only.
const zxtest::GuardedRecordCase kPattern{
    "CirculationPattern",
    [](testhost::TestHost& AHost) {
        // The approver row refers to the pattern by ID 5 and history number 1, so both inserts
        // have to keep the same pair.
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        AHost.run(QStringLiteral("insert into GROUPWARE.WFM回覧パターン (回覧パターンID, 履歴NO, 回覧パターン名, 電子回覧使用有無) "
                                 "values (5, 1, '日誌回覧', '2')"));
        AHost.run(QStringLiteral("insert into GROUPWARE.WFM回覧パターン承認者 (回覧パターンID, 履歴NO, SEQNO, 承認者ID, 役職名, 順番) "
                                 "values (5, 1, 1, 101, '主任', 1)"));
    },
    [] { return std::unique_ptr<TZXBasic>(pattern()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& record = static_cast<TZXWorkFlowPatternRec&>(ARecord);
        // With no history entry there is nothing to change, and the record stays as it is.
        if (record.WorkFlowPatternList()->Count() == 0)
            return;
        auto* entry = static_cast<TZXWorkFlowPattern*>(record.WorkFlowPatternList()->Items(0));
        // Variant 1 changes the post name from 主任 to 課長 and leaves the entry untouched, so the
        // difference lies in the approver alone. Without an approver, or for another variant, the
        // entry's own name changes, to 回覧2 for variant 2.
        if (AVariant == 1 && entry->WorkFlowPatternApprovalList()->Count() > 0)
            static_cast<TZXWorkFlowPatternApproval*>(entry->WorkFlowPatternApprovalList()->Items(0))
                ->PostName()
                ->SetText(QStringLiteral("課長"));
        else
            entry->PatternName()->SetText(QStringLiteral("回覧%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.WFM回覧パターン"), QStringLiteral("GROUPWARE.WFM回覧パターン承認者")},
};

// Copies the five cases, so it has to stand below them: objects of one source file are initialised
// in the order of their definition, and an earlier array would copy cases that are not yet filled.
const zxtest::GuardedRecordCase kCases[] = {kItemDefinitions, kAccessSettings, kFixedItems, kRoles, kPattern};

using SystemGuardTest = zxtest::GuardedRecordTest;
// The tests are defined on the alias, and the instantiation below runs them for each of the five
// cases on the engines.
ZXTEST_GUARDED_RECORD_TESTS(SystemGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, SystemGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
