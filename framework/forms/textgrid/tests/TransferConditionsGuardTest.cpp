// The transfer conditions of a business, loaded and saved back by their screen, hold
// against the other workstations: two workstations save and delete copies of the
// conditions of one scope (see GuardedRecordCases.h), the conditions of another
// business beside them.

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/textgrid/ZXStateRelation.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TZXStateRelationView> conditions()
{
    auto view = std::make_unique<TZXStateRelationView>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->CUnyoProjectID()->SetNumber(10);
    return view;
}

// A condition of business 1/10 with a target, and a condition of business 1/11; the
// first variant changes the target only.
const zxtest::GuardedRecordCase kConditions{
    "TransferConditionsOfABusiness",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        AHost.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 20, 2)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID) "
                                 "values (1, 20, 1, 2001)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.RCM転送基本条件 (運用ID, 運用事業ID, 状態IDS, 転送条件ID, 該当条件区分) "
                                 "values (1, 10, '1,2', 1, '1')"));
        AHost.run(QStringLiteral("insert into GROUPWARE.RCM転送基本条件 (運用ID, 運用事業ID, 状態IDS, 転送条件ID, 該当条件区分) "
                                 "values (1, 11, '3', 1, '2')"));
        AHost.run(QStringLiteral("insert into GROUPWARE.RCM転送業務 (運用ID, 運用事業ID, 転送条件ID, SEQNO, 転送運用ID, "
                                 "転送運用事業ID, 転送運用業務ID, 転送業務区分ID) values (1, 10, 1, 1, 1, 20, 1, 1)"));
    },
    [] { return std::unique_ptr<TZXBasic>(conditions()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZXStateRelationView&>(ARecord);
        if (view.StateRelationList()->Count() == 0)
            return;
        TZXStateRelation* condition = view.StateRelation(0);
        if (AVariant == 1 && condition->RelationGyomuList()->Count() > 0)
            condition->RelationGyomu(0)->TransGyomuKbnID()->SetNumber(2);
        else
            condition->StateIDS()->SetCommaText(QString::number(10 + AVariant));
    },
    {QStringLiteral("GROUPWARE.RCM転送基本条件"), QStringLiteral("GROUPWARE.RCM転送業務")},
};

const zxtest::GuardedRecordCase kCases[] = {kConditions};

using TransferConditionsGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(TransferConditionsGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, TransferConditionsGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

// The scope a view is loaded for is what its save holds: another business's change is
// no change of a copy of one business, and is one of a copy of every group.
class TransferConditionsScopeGuardTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        kConditions.Seed(host);
    }
    bool saveAfterAnotherBusinessChanged(TZXStateRelationView& ACopy)
    {
        if (!ACopy.LoadFromDB())
            return false;
        host.run(QStringLiteral("update GROUPWARE.RCM転送基本条件 set 状態IDS = '4' where 運用事業ID = 11"));
        ACopy.StateRelation(0)->StateIDS()->SetCommaText(QStringLiteral("7"));
        return zxtest::inTransaction(host.database(), [&] { return ACopy.SaveToDB(); });
    }
    QString statesOf(int AProject)
    {
        return host.scalar(QStringLiteral("select 状態IDS from GROUPWARE.RCM転送基本条件 where 運用事業ID = %1").arg(AProject));
    }
};

TEST_P(TransferConditionsScopeGuardTest, AnotherBusinesssChangeRefusesNothingInTheBusinesssCopy)
{
    const std::unique_ptr<TZXStateRelationView> copy = conditions();
    EXPECT_TRUE(saveAfterAnotherBusinessChanged(*copy));
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(statesOf(10), QStringLiteral("7"));
    EXPECT_EQ(statesOf(11), QStringLiteral("4"));
}

TEST_P(TransferConditionsScopeGuardTest, AnotherBusinesssChangeRefusesTheCopyOfEveryGroup)
{
    const std::unique_ptr<TZXStateRelationView> copy = conditions();
    copy->CIsAllUnyoGroup()->SetValue(true);
    EXPECT_FALSE(saveAfterAnotherBusinessChanged(*copy));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(statesOf(10), QStringLiteral("1,2"));
    EXPECT_EQ(statesOf(11), QStringLiteral("4"));
}

INSTANTIATE_TEST_SUITE_P(Engines, TransferConditionsScopeGuardTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
