// The note-requirement rules as a table of service kinds, codes and fee revisions with their
// answers; the master rules from April 2018; on both engines.

#include "ClaimFileTest.h"

#include "modules/claims/claimfile/NoteRules.h"

#include <gtest/gtest.h>

namespace {

using namespace claimfiletest;

// Asks the note rules about one service item at a time and fills the partial-item master that some
// of them consult. A test stores its rows first, since the rules read them when asked.
class NoteRules : public ClaimFileTest {
protected:
    // The third value is fixed at 110, the resource code under which the April 2018 cases store
    // their partial items. Without a flags argument the flags go to a local and are dropped.
    QStringList findingsOf(const char* kind, const char* item, int month, claimfile::TNoteFlags* flags = nullptr)
    {
        claimfile::TNoteFlags own;
        return claimfile::noteFindings(lookup, rules, {QLatin1String(kind), QLatin1String(item), 110, month},
                                       flags ? *flags : own);
    }
    // A partial item of the resource: code, digit, the first facility-setting pair.
    void partialItem(int sigenCD, const char* item, int digit, int settingClass, int setting)
    {
        // arg() fills the lowest-numbered marker left, so the calls follow the marker numbers and
        // not the order of the values: %6, the choice code, stands third in the statement but is
        // filled last.
        exec(QStringLiteral("insert into BASIC.サービス項目部分Ｍ (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 部分項目ＣＤ,"
                            " 体制設備区分ⅠＣＤ, 体制設備ⅠＣＤ) values (%1, %2, %6, to_date('20000401', 'yyyymmdd'), '%3', %4, %5)")
                 .arg(sigenCD)
                 .arg(digit)
                 .arg(QLatin1String(item))
                 .arg(settingClass)
                 .arg(setting)
                 .arg(++m_choice));
    }

private:
    // Counted up before each insert, so the rows of a test get 選択肢ＣＤ 1, 2, 3 and stay distinct
    // even with the same resource and digit.
    int m_choice = 0;
};

// One question and its full answer: an empty label list states that the item needs no note in that
// month.
struct RuleCase {
    const char* kind;
    const char* item;
    int month;
    QStringList labels;
};

TEST_P(NoteRules, FixedRulesByKindCodeAndRevision)
{
    const QString rental = QStringLiteral("福祉用具貸与の摘要に商品コード等");
    const QString visit4 = QStringLiteral("重度療養管理加算の摘要に利用者(要4又は要5)の状態(ｲからﾘ)");
    const QString visit345 = QStringLiteral("重度療養管理加算の摘要に利用者(要3、要4又は要5)の状態(ｲからﾘ)");
    const QString rehab = QStringLiteral("短期集中ﾘﾊﾋﾞﾘﾃｰｼｮﾝ実施加算の摘要に退院・退所日又は認定日");
    // Many rows stand on both sides of a revision: 17/8050 needs a note in 200904 but not in
    // 200903, and 52/6501 has nothing in 200903, one wording in 201203 and another in 201204.
    // Others contrast neighbouring codes (67/8300 and 67/8301) or one code under two kinds (4000
    // under 73 and 75).
    const std::vector<RuleCase> cases{
        {"17", "8050", 200904, {QStringLiteral("福祉用具貸与特地加算の摘要に貸与開始日")}},
        {"17", "8000", 200904, {rental}},
        {"17", "0000", 200904, {}},
        {"67", "8300", 200904, {QStringLiteral("福祉用具貸与中山間地域加算の摘要に貸与開始日")}},
        {"67", "8301", 200904, {}},
        {"17", "8050", 200903, {}},
        {"52", "6501", 201204, {QStringLiteral("退所前訪問指導加算の摘要に家庭等への訪問日")}},
        {"52", "6501", 201203, {QStringLiteral("退所前後訪問指導加算の摘要に家庭等への訪問日")}},
        {"52", "6501", 200903, {}},
        {"52", "6506", 201203, {}},
        {"16", "5610", 201305, {visit4}},
        {"16", "5610", 201504, {visit345}},
        {"16", "5610", 201203, {}},
        {"31", "1111", 201001, {QStringLiteral("居宅療養管理指導の摘要に訪問日等")}},
        {"34", "9999", 201001, {QStringLiteral("居宅療養管理指導の摘要に訪問日等")}},
        {"14", "5001", 200904, {rehab}},
        {"64", "5003", 201504, {rehab}},
        {"64", "5003", 201503, {}},
        {"73", "4000", 201504, {QStringLiteral("看取り連携体制加算の摘要に死亡日")}},
        {"75", "4000", 201504, {}},
        {"75", "6139", 200904, {QStringLiteral("事業者開始時加算の摘要に事業開始日")}},
        {"33", "2012", 200904, {rental}},
        {"33", "2013", 200904, {}},
        {"35", "1901", 200904, {rental}},
        {"53", "2851", 201204, {QStringLiteral("退院前問指導加算の摘要に家庭等への訪問日")}},
        {"53", "3851", 201004, {QStringLiteral("退院前後訪問指導加算の摘要に家庭等への訪問日")}},
        {"13", "3115", 201204, {QStringLiteral("定期巡回･随時対応サービスの摘要に訪問看護の実施回数")}},
        {"22", "6279", 201204, {visit4}},
        {"A1", "1111", 201204, {}},
        {"11", "1111", 201703, {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.item + "/" + std::to_string(c.month));
        EXPECT_EQ(findingsOf(c.kind, c.item, c.month), c.labels);
    }
}

TEST_P(NoteRules, EnhancedFunctionBasicServicesOfTheMaster)
{
    exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, サービス種類ＣＤ) values (5300, 53)"));
    // Only item 1111 combines digit 5, class 1180 and setting 30. Item 2222 differs in the setting
    // alone, 3333 in digit and setting, and both must stay without a finding.
    partialItem(5300, "1111", 5, 1180, 30);
    partialItem(5300, "2222", 5, 1180, 10);
    partialItem(5300, "3333", 4, 1180, 20);
    EXPECT_EQ(findingsOf("53", "1111", 201504),
              QStringList{QStringLiteral("療養機能強化型の基本サービスに診断群分類(DPC)ｺｰﾄﾞ及び状態")});
    EXPECT_TRUE(findingsOf("53", "1111", 201503).isEmpty());
    EXPECT_TRUE(findingsOf("53", "2222", 201504).isEmpty());
    EXPECT_TRUE(findingsOf("53", "3333", 201504).isEmpty());
    EXPECT_TRUE(findingsOf("23", "1111", 201504).isEmpty());  // the resource is of kind 53
}

TEST_P(NoteRules, MasterRulesFromApril2018)
{
    // No item code, no condition and no end date. The finding is put together from the two texts:
    // 福祉用具貸与 + の摘要に + 商品コード等.
    exec(QStringLiteral("insert into BASIC.サービス種類摘要条件 values ('17', null, 110, null, '福祉用具貸与', '商品コード等',"
                        " to_date('20180401', 'yyyymmdd'), null)"));
    // This rule names its item, sets a condition on the partial item's columns and ends on
    // 2021-03-31, so 202103 is its last month.
    exec(QStringLiteral("insert into BASIC.サービス種類摘要条件 values ('16', '5610', 110, '体制設備ⅠＣＤ = 20', '重度療養管理加算',"
                        " '利用者の状態', to_date('20180401', 'yyyymmdd'), to_date('20210331', 'yyyymmdd'))"));
    partialItem(110, "1001", 1, 0, 0);
    // Both items meet the condition 体制設備ⅠＣＤ = 20, so the empty answer for 5611 below comes from
    // the rule naming 5610.
    partialItem(110, "5610", 1, 0, 20);
    partialItem(110, "5611", 1, 0, 20);
    // An empty item code applies to every item of the kind with a positive partial-item count.
    EXPECT_EQ(findingsOf("17", "1001", 201804), QStringList{QStringLiteral("福祉用具貸与の摘要に商品コード等")});
    EXPECT_TRUE(findingsOf("17", "1002", 201804).isEmpty());
    // The fixed table no longer holds: item 8050 has no partial item.
    EXPECT_TRUE(findingsOf("17", "8050", 201804).isEmpty());
    EXPECT_EQ(findingsOf("16", "5610", 202103), QStringList{QStringLiteral("重度療養管理加算の摘要に利用者の状態")});
    EXPECT_TRUE(findingsOf("16", "5610", 202104).isEmpty());
    EXPECT_TRUE(findingsOf("16", "5611", 201804).isEmpty());
    // The flags are a second result beside the findings: 52/6000 has no rule row and gives no
    // label, yet sets one of them.
    claimfile::TNoteFlags flags;
    EXPECT_TRUE(findingsOf("52", "6000", 201804, &flags).isEmpty());
    EXPECT_TRUE(flags.EmergencyTreatment);
    EXPECT_FALSE(flags.DesignatedDisease);
}

// A rule that cannot be tried is a failure naming the table read, never a finding (which a
// run that only writes would drop).
TEST_P(NoteRules, FailedMasterRuleReadIsAFailureNamingTheTable)
{
    // The findings are thrown away, as only the exception counts here. When nothing is thrown, the
    // text returned matches no table name, so the caller's comparison fails.
    const auto failureOf = [&](const char* kind, const char* item) -> QString {
        try {
            findingsOf(kind, item, 201804);
        } catch (const claimfile::TReadFailure& failure) {
            EXPECT_EQ(failure.MessageCode, QStringLiteral("M3025"));
            return failure.Caption;
        }
        return QStringLiteral("(no failure)");
    };
    // A rule whose condition cannot be read; a kind without rules is still answered.
    exec(QStringLiteral("insert into BASIC.サービス種類摘要条件 values ('17', null, 110, 'no_such_column = 1', 'x', 'y',"
                        " to_date('20180401', 'yyyymmdd'), null)"));
    // The unknown column surfaces when the condition is tried on the partial items, so the failure
    // names that table and not the rule table.
    EXPECT_EQ(failureOf("17", "1001"), QStringLiteral("サービス項目部分Ｍ"));
    EXPECT_TRUE(findingsOf("16", "1001", 201804).isEmpty());
    // No rule table: the rules cannot be read.
    exec(QStringLiteral("drop table BASIC.サービス種類摘要条件"));
    EXPECT_EQ(failureOf("17", "1001"), QStringLiteral("サービス種類摘要条件"));
    // Kind 16 was answered above because it had no rule to try; without the table, not even that
    // can be found out.
    EXPECT_EQ(failureOf("16", "1001"), QStringLiteral("サービス種類摘要条件"));
}

INSTANTIATE_TEST_SUITE_P(Engines, NoteRules, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
