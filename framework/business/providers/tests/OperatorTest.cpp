// Business operators: the account levels cleared when the level or direct debit
// changes, and the usage checks that refuse deleting an operator, office or
// organisation still named elsewhere.

#include "framework/business/providers/ZBJigyosyaM.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/providers/tests/ProvidersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace providerstest;

// Operator 1 with office 1 and organisation 1, operator 2 with office 2 and
// organisation 2; every row holds a consignor code.
class OperatorHost : public ProvidersHost {
protected:
    using ProvidersHost::ProvidersHost;

    // Adds the operators on top of the schemas and social resources of ProvidersHost, so the
    // parent's SetUp has to run first.
    void SetUp() override
    {
        ProvidersHost::SetUp();
        // A skip raised in the parent's SetUp returns only from that function. Without this check
        // the inserts would still run for an engine whose test is skipped.
        if (IsSkipped())
            return;
        // Operator 2 and its rows are the control group: no test here changes them, so a clear
        // that reaches too far shows up at SV2. Codes 1 and 2 also fix the next free operator code
        // at 3.
        for (const char* sql :
             {"insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 集計区分, 引落区分, 委託者ＣＤ, 預金種目) "
              "values (1, 'さくら会', 1, 1, 'OP1', 1)",
              "insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 集計区分, 引落区分, 委託者ＣＤ) "
              "values (2, 'みどり会', 1, 1, 'OP2')",
              "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業者ＣＤ, 委託者ＣＤ) values (1, 1, 'OF1')",
              "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業者ＣＤ, 委託者ＣＤ) values (2, 2, 'OF2')",
              "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, 委託者ＣＤ) values (1, 110, 1, 'SV1')",
              "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, 委託者ＣＤ) values (2, 110, 2, 'SV2')"})
            host.run(QString::fromUtf8(sql));
    }

    // The consignor codes of operator 1, office 1, organisation 1 and organisation 2.
    QString accounts()
    {
        // Each alias picks one row by its code, so the join yields a single line. nvl turns a
        // cleared account into '-', which keeps the four positions readable: '-,OF1,SV1,SV2' means
        // that only the operator's account is gone.
        return host.scalar(QStringLiteral(
            "select nvl(o.委託者ＣＤ, '-') || ',' || nvl(f.委託者ＣＤ, '-') || ',' || nvl(s.委託者ＣＤ, '-') || ',' || "
            "nvl(t.委託者ＣＤ, '-') from BASIC.事業者マスタ o, BASIC.事業所マスタ f, BASIC.サービス機関 s, BASIC.サービス機関 t "
            "where o.事業者ＣＤ = 1 and f.事業所ＣＤ = 1 and s.サービス機関ＣＤ = 1 and t.サービス機関ＣＤ = 2"));
    }
};

// The expected texts show what the level codes stand for: leaving 1 clears the operator's account,
// leaving 2 the office's and leaving 3 the organisation's.
struct LevelCase {
    const char* name;
    bool load;
    const char* loadedLevel; // as stored before loading
    const char* loadedDebit;
    const char* level; // as saved
    const char* debit;
    const char* expected; // operator, office, organisation, other operator's organisation
    // Four statements run in every case, and each cleared level adds one: 4 + 1 = 5 when the level
    // moves, 4 + 3 = 7 when direct debit is switched off.
    int statements;       // the stored version's check, the delete, the insert, one update per
                          // level cleared and the version noted at the commit
};

// The parameter is a pair of engine and case, so every case runs on each engine; std::get<1> takes
// the case out of it.
class AccountLevelTest : public zxtest::OnEngines<OperatorHost, std::tuple<db::EngineKind, LevelCase>> {};

TEST_P(AccountLevelTest, SavingClearsTheAccountsLeftAtLevelsNoLongerUsed)
{
    const LevelCase& c = std::get<1>(GetParam());
    // The stored row gets its starting level before the load, because the save clears by comparing
    // what was loaded with what is entered afterwards. The values go into the statement unquoted
    // and therefore have to be numbers.
    host.run(QStringLiteral("update BASIC.事業者マスタ set 集計区分 = %1, 引落区分 = %2 where 事業者ＣＤ = 1")
                 .arg(QString::fromUtf8(c.loadedLevel), QString::fromUtf8(c.loadedDebit)));
    TZBJigyosyaM operatorM;
    operatorM.JigyosyaCD->SetNumber(1);
    if (c.load) {
        ASSERT_TRUE(operatorM.LoadFromDB());
    }
    operatorM.CorpName()->SetText(QStringLiteral("さくら会"));
    // NEW differs from the stored OP1, so the result tells three outcomes apart: NEW means the
    // entered code was saved, OP1 that nothing was saved, and '-' that the level was cleared
    // although a code had been entered.
    operatorM.OldJigyoInfo->ItakuCD->SetText(QStringLiteral("NEW"));
    operatorM.OldJigyoInfo->SyukeiKbn->SetText(QString::fromUtf8(c.level));
    operatorM.OldJigyoInfo->HikiotosiKbn->SetText(QString::fromUtf8(c.debit));
    // The whole transaction is handed over, not just SaveToDB, so that the version noted at the
    // commit is among the statements counted.
    const int failures =
        db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return operatorM.SaveToDB(); }); });
    // The exact count is compared, so a statement added to the save or dropped from it has to be
    // reflected in the case table.
    EXPECT_EQ(failures, c.statements);
    // Read after the fault runs, this also shows that the save went through in the end.
    EXPECT_EQ(accounts(), QString::fromUtf8(c.expected));
}

// The level counts only while direct debit is on. Going from 1 to 3 with debit 0 before and after
// clears nothing, while debit 1 to 0 at an unchanged level 2 clears all three accounts of operator
// 1. SV2 survives in every case.
const LevelCase levelCases[] = {
    {"OperatorLevelMovedToOrganisations", true, "1", "1", "3", "1", "-,OF1,SV1,SV2", 5},
    {"OfficeLevelMovedToOperator", true, "2", "1", "1", "1", "NEW,-,SV1,SV2", 5},
    {"OrganisationLevelMovedToOffices", true, "3", "1", "2", "1", "NEW,OF1,-,SV2", 5},
    {"DirectDebitSwitchedOffClearsEveryLevel", true, "2", "1", "2", "0", "-,-,-,SV2", 7},
    {"LevelMovedWithDirectDebitOffClearsNothing", true, "1", "0", "3", "0", "NEW,OF1,SV1,SV2", 4},
    {"NothingChangedClearsNothing", true, "1", "1", "1", "1", "NEW,OF1,SV1,SV2", 4},
};


INSTANTIATE_TEST_SUITE_P(Levels, AccountLevelTest, db::testing::casesOnEngines(::testing::ValuesIn(levelCases)),
                         db::testing::engineAndCaseName<LevelCase>([](const ::testing::TestParamInfo<LevelCase>& info) {
                             // The name becomes part of the GoogleTest test name, which may hold
                             // only letters, digits and underscores; a case name with blanks would
                             // not be accepted.
                             return info.param.name;
                         }));

class OperatorTest : public zxtest::OnEngines<OperatorHost> {};

// An operator never loaded is a new one: its save over the stored operator of its
// code is refused and changes nothing, the stored operator's accounts included.
TEST_P(OperatorTest, ANeverLoadedOperatorReplacesNothing)
{
    TZBJigyosyaM operatorM;
    // The code of a stored operator is entered without LoadFromDB, so the object holds no stored
    // version to save against.
    operatorM.JigyosyaCD->SetNumber(1);
    operatorM.CorpName()->SetText(QStringLiteral("別の会"));
    operatorM.OldJigyoInfo->ItakuCD->SetText(QStringLiteral("NEW"));
    // Level 2 against the stored 1 is a change that would clear the operator's account, so an
    // unchanged OP1 below shows that the clearing did not run either.
    operatorM.OldJigyoInfo->SyukeiKbn->SetText(QStringLiteral("2"));
    operatorM.OldJigyoInfo->HikiotosiKbn->SetText(QStringLiteral("1"));
    EXPECT_FALSE(inTransaction([&] { return operatorM.SaveToDB(); }));
    EXPECT_EQ(accounts(), QStringLiteral("OP1,OF1,SV1,SV2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 事業者名 from BASIC.事業者マスタ where 事業者ＣＤ = 1")),
              QStringLiteral("さくら会"));
}

TEST_P(OperatorTest, AnOperatorComesBackWithItsLevelsAndAnUnsetLevelStaysNull)
{
    TZBJigyosyaM loaded;
    loaded.JigyosyaCD->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.CorpName()->Text(), QStringLiteral("さくら会"));
    EXPECT_EQ(loaded.OldJigyoInfo->SyukeiKbn->Text(), QStringLiteral("1"));
    // The load also fills a second direct debit field beside HikiotosiKbn, which holds the value
    // as it was read.
    EXPECT_EQ(loaded.OldJigyoInfo->LoadedHikiotosiKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(loaded.OldJigyoInfo->AccountType->Text(), QStringLiteral("1"));

    // No code is entered and the level is left alone: the save itself has to find the code, 2 + 1
    // = 3.
    TZBJigyosyaM fresh;
    fresh.CorpName()->SetText(QStringLiteral("あおば会"));
    fresh.OldJigyoInfo->HikiotosiKbn->SetText(QStringLiteral("x"));
    ASSERT_TRUE(inTransaction([&] { return fresh.SaveToDB(); }));
    EXPECT_EQ(fresh.JigyosyaCD->Number(), 3);
    // to_char comes before nvl because the column is numeric and the substitute 'null' is a text.
    EXPECT_EQ(host.scalar(QStringLiteral("select nvl(to_char(集計区分), 'null') || ',' || 引落区分 from BASIC.事業者マスタ "
                                         "where 事業者ＣＤ = 3")),
              QStringLiteral("null,-1"))
        << "an unset level is left out, a text that is no number is written as -1";
}

INSTANTIATE_TEST_SUITE_P(Engines, OperatorTest, db::testing::testEngines(), db::testing::engineTestName);

// ---- Usage checks before deleting

struct UsageCase {
    const char* name;
    const char* reference; // a row that names the master, or none
    // This is the index into the masters array of the test below, so the two have to keep the same
    // order.
    int master;            // 0 operator 1, 1 office 1, 2 organisation 1
    bool allowed;
};

class UsageCheckTest : public zxtest::OnEngines<OperatorHost, std::tuple<db::EngineKind, UsageCase>> {
protected:
    // The usage checks query tables outside BASIC and THSIEN. Only this class loads the remaining
    // schemas, which the other tests of operators do without.
    void SetUp() override
    {
        OperatorHost::SetUp();
        if (IsSkipped())
            return;
        loadOtherSchemas();
    }
};

TEST_P(UsageCheckTest, AMasterRowStillNamedIsRefusedWithTheWarningAndNothingIsDeleted)
{
    const UsageCase& c = std::get<1>(GetParam());
    // Without a reference the seeded rows decide alone. They are enough to refuse operator 1,
    // since office 1 names it.
    if (c.reference != nullptr)
        host.run(QString::fromUtf8(c.reference));
    // Taken after the reference row is inserted and before the check, so that a difference can
    // come only from the check.
    const QString before = db::testing::databaseSnapshot(host.database()).join(QLatin1Char('\n'));
    TZBJigyosyaM operatorM;
    TZBJigyosyoM office;
    TZBSvcKikanM kikan;
    operatorM.JigyosyaCD->SetNumber(1);
    office.JigyosyoCD->SetNumber(1);
    kikan.SvcKikanCD->SetNumber(1);
    // The three classes are driven through their common base, so one test body covers them all.
    // Only the codes are set and nothing is loaded: the check has to work from the code alone.
    TZXData* const masters[] = {&operatorM, &office, &kikan};
    TZXData& master = *masters[c.master];

    const bool allowed = master.DeleteCheck();
    EXPECT_EQ(allowed, c.allowed);
    // An allowed deletion is silent. The rest of the test concerns the refusal and its one
    // warning.
    if (allowed) {
        EXPECT_TRUE(host.messages().messages().empty());
        return;
    }
    // ASSERT rather than EXPECT, because lastMessage below needs a message to read.
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().kind, ui::MessageKind::Warning);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("システムで使用中です。このデータは削除できません。"));
    EXPECT_FALSE(host.messages().busyVisible()) << "the loading window is closed again";
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()).join(QLatin1Char('\n')), before);
}

// Office 1 counts as unused although organisation 1 belongs to it, so an organisation of its own
// does not block an office. An operator, in contrast, is blocked by any office:
// OperatorWithoutOffices first moves office 1 to operator 2 to free operator 1.
const UsageCase usageCases[] = {
    {"OperatorWithAnOffice", nullptr, 0, false},
    {"OperatorWithoutOffices",
     "update BASIC.事業所マスタ set 事業者ＣＤ = 2 where 事業所ＣＤ = 1", 0, true},
    {"OfficeWithPlannedUnits",
     "insert into BASIC.計画単位数 (ＩＤ番号, 提供年月, 事業所ＣＤ, 社会資源ＣＤ) values ('1**************', 202404, 1, 110)", 1, false},
    {"UnusedOffice", nullptr, 1, true},
    {"OrganisationWithAStaffMemberInCharge",
     "insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日) "
     "values ('1**************', 1, 12, to_date('2024/04/01', 'yyyy/mm/dd'))",
     2, false},
    {"OrganisationUsedAsAStandard",
     "insert into BASIC.標準サービス事業者 (支援事業者ＣＤ, 社会資源ＣＤ, サービス機関ＣＤ) values (2, 110, 1)", 2, false},
    {"UnusedOrganisation", nullptr, 2, true},
};

INSTANTIATE_TEST_SUITE_P(Masters, UsageCheckTest, db::testing::casesOnEngines(::testing::ValuesIn(usageCases)),
                         db::testing::engineAndCaseName<UsageCase>([](const ::testing::TestParamInfo<UsageCase>& info) {
                             return info.param.name;
                         }));

} // namespace
