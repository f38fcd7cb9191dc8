// Claims made, re-made and deleted through the claim object on the demonstration database
// (schema/seed), in the caller's transaction; on both engines.
//
// The visit-care and day-service month of recipient 0000001 in April 2024 at office 1 is the
// one of DemoStatementTest.cpp. Stored, the amounts are those of the statement calculation,
// which truncates: visit care 1361 units × 11.40 = 15515 yen, 90 % = 13963, user 1552; day
// service 1634 units × 10.90 = 17810 yen, 90 % = 16029, user 1781.

#include "DemoClaimFixture.h"

#include "calc/CareCalc.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/TestSupport.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

class ClaimObject : public claimtest::DemoClaimTest {
protected:
    void SetUp() override
    {
        DemoClaimTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int day : {3, 10, 17})
            schedule("0000001", 101, 110, d(2024, 4, day), 1000, 1045);
        for (int day : {5, 12})
            schedule("0000001", 102, 300, d(2024, 4, day), 900, 1630);
    }

    // A performed line of kind 10.
    void schedule(const char* id, int kikan, int sigen, rtl::TDateTime day, int start, int end)
    {
        DemoClaimTest::schedule(id, kikan, sigen, 10, day, start, end);
    }

    // What the creation run writes before a recipient's claim: the office row and the header.
    void prepare(TKaigoSeikyu& claimObject, int office)
    {
        ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, office, false));
        TRiyosyaSkInfo header(hoken);
        ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claimObject.ClaimKey(), 1, 1, false));
    }

    // Recipient 0000002 stays at the institution from the 1st of June 2024 in a shared room (class
    // "1"), in hospital from the 20th (counted) to the 25th (not counted).
    void stayFromJune(int institution)
    {
        execute(QStringLiteral("update BASIC.要介護者マスタ set 居住環境区分 = '1' where ＩＤ番号 = '0000002********'"));
        execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('0000002********', %1,"
                               " to_date('2024/06/01', 'yyyy/mm/dd'))").arg(institution));
        execute(QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分)"
                               " values ('0000002********', to_date('2024/06/20', 'yyyy/mm/dd'), '1',"
                               " to_date('2024/06/25', 'yyyy/mm/dd'), '0')"));
    }

    // Makes the June 2024 claim (claim month July) of 0000002 at office 2 on the form, with a
    // master read now, after the office row and the header the creation run writes.
    void makeJuneFacilityClaim(TMasterInfo& facilityMaster, int form, std::unique_ptr<TKaigoSeikyu>& claim)
    {
        ASSERT_TRUE(fGetMasterInfo(query, query2, facilityMaster));
        ASSERT_TRUE(fSaveJigyosyoInfo(query, 202407, 202406, 2, false));
        claim = std::make_unique<TKaigoSeikyu>(facilityMaster, hoken, context, check, logQuery, 202407, 2);
        claim->SetSeikyuKey(202406, calctest::stored("0000002"), -1, form, QStringLiteral("0000023456"), 1, false);
        TRiyosyaSkInfo header(hoken);
        ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim->ClaimKey(), 1, 1, false));
        ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    }

    // The key of that claim's rows.
    static QString juneFacilityKey(int form)
    {
        return QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000002********' and 請求年月 = 202407"
                              " and サービス提供年月 = 202406 and 様式ＣＤ = %1").arg(form);
    }

    // The statement of that stay under the service kind, the facility's master being the welfare
    // facility's: the 1st to the 14th at 要介護１, 1211 (589 units) × 14 = 8246; the 15th to the
    // 19th and the 25th to the 30th at 要介護３, 1231 (732 units) × 11 = 8052. 16298 units × 10.90
    // = 177648.2 → 177648 yen; 90 % = 159883; the user pays 17765.
    void expectJuneStayStatement(int form, const QString& kind)
    {
        const QString key = juneFacilityKey(form);
        EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, 点数, 日数回数, サービス点数 from RECEIPT.明細情報")
                       + key + QStringLiteral(" order by 1")),
                  (QStringList{kind + QStringLiteral("1211|589|14|8246"), kind + QStringLiteral("1231|732|11|8052")}));
        EXPECT_EQ(rows(QStringLiteral("select 保険給付率, 保険請求額, 保険利用者負担額 from RECEIPT.基本情報") + key),
                  (QStringList{QStringLiteral("90|159883|17765")}));
    }

    std::unique_ptr<TKaigoSeikyu> claimOf(int office, const char* id, const char* hihoken, int yyyymm = 202404)
    {
        auto object = std::make_unique<TKaigoSeikyu>(master, hoken, context, check, logQuery, 202405, office);
        object->SetSeikyuKey(yyyymm, calctest::stored(id), -1, 1, QString::fromLatin1(hihoken), 1, false);
        return object;
    }

    // The rows of the form-7 claim of 0000003 at office 2 for August 2024.
    const QString augustKey = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 202409"
                                             " and サービス提供年月 = 202408 and 様式ＣＤ = 7");

    // August 2024 for 0000003, in burden stage 2 from the 1st (meals 390 yen a day, unit-type
    // private room of class "1" 880 yen), with the meal at 1445 yen and the room at 2066 yen a
    // day and the statements given run first: the claim made, and its special-resident lines
    // (code, unit cost, limit, days, cost, claimed, paid).
    QStringList specialResidentLinesOfAugust(const QStringList& more)
    {
        QStringList statements{
            QStringLiteral("update BASIC.要介護者マスタ set 居住環境区分 = '1' where ＩＤ番号 = '0000003********'"),
            QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                           " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\")"
                           " values ('59', '5111', '1', '20240401', null, '福祉施設食費', 1445)"),
            QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                           " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\")"
                           " values ('59', '5121', '1', '20240401', null, '福祉施設ユニット型個室', 2066)")};
        statements << more;
        for (const QString& sql : statements) {
            db::Query statement(database());
            statement.setSql(sql);
            statement.execute();
        }
        EXPECT_TRUE(fSaveJigyosyoInfo(query, 202409, 202408, 2, false));
        TKaigoSeikyu claim(master, hoken, context, check, logQuery, 202409, 2);
        claim.SetSeikyuKey(202408, calctest::stored("0000003"), -1, 7, QStringLiteral("0000034567"), 1, false);
        EXPECT_TRUE(inTransaction([&] { return claim.MakeSeikyu(query, query2, query3); }));
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
        return rows(QStringLiteral("select サービス種類コード || サービス項目コード, 費用単価, 負担限度額, 日数, 費用額, 保険分請求額,"
                                   " 利用者負担額 from RECEIPT.特定入所介護SVC費等")
                    + augustKey + QStringLiteral(" order by 1"));
    }
};

TEST_P(ClaimObject, MadeRemadeAndDeleted)
{
    // Another recipient's claim at another office, which the deletion must leave alone.
    for (int day : {8, 22})
        schedule("0000002", 301, 110, d(2024, 4, day), 1000, 1045);
    auto other = claimOf(3, "0000002", "0000023456");
    prepare(*other, 3);
    ASSERT_TRUE(inTransaction([&] { return other->MakeSeikyu(query, query2, query3); }));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 1, false));
    const QStringList before = db::testing::databaseSnapshot(database());

    auto claim = claimOf(1, "0000001", "0000012345");
    prepare(*claim, 1);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(claim->Institution(), 101);
    EXPECT_EQ(hoken.StartDate, d(2024, 4, 1));
    EXPECT_EQ(hoken.EndDate, d(2024, 4, 30));
    EXPECT_TRUE(messages.messages().empty());

    const QString key = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = 202405"
                                       " and サービス提供年月 = 202404 and 様式ＣＤ = 1");
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, 点数, 日数回数, サービス点数 from RECEIPT.明細情報")
                   + key + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("111211|387|3|1161"), QStringLiteral("114001|200|1|200"),
                           QStringLiteral("151521|777|2|1554"), QStringLiteral("155301|40|2|80")}));
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード, 点数合計, 点数単価, 請求額, 利用者負担額 from RECEIPT.集計情報")
                   + key + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("11|1361|1140|13963|1552"), QStringLiteral("15|1634|1090|16029|1781")}));
    EXPECT_EQ(rows(QStringLiteral("select 被保険者番号, 市町村ＣＤ, 保険給付率, 保険請求額, 保険利用者負担額 from RECEIPT.基本情報") + key),
              (QStringList{QStringLiteral("0000012345|1|90|29992|3333")}));
    EXPECT_EQ(rows(QStringLiteral("select 氏名, 被保険者番号 from RECEIPT.利用者情報") + key),
              (QStringList{QStringLiteral("山田 花子|0000012345")}));
    EXPECT_EQ(writers.checkedForms.back(), 1);

    // Made again: the same rows.
    const QStringList made = db::testing::databaseSnapshot(database());
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), made);

    // Deleted: exactly its rows go.
    ASSERT_TRUE(inTransaction([&] { return claim->DeleteSeikyu(query, query2, query3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

// A recipient with a social-welfare reduction: the claim stores its reduction rows, and made
// again (its rows removed first, the statement written, read back and saved) the same rows,
// once.
TEST_P(ClaimObject, AReducedRecipientsClaimMadeAgainKeepsOneSetOfReductionRows)
{
    db::Query reduction(database());
    reduction.setSql(QStringLiteral("insert into BASIC.社会福祉利用負担軽減 (ＩＤ番号, 適用年月日, 有効期限, 減額割合, 確認番号,"
                                    " 介護費軽減非対象, 介護費計算区分) values ('0000001********', to_date('2005/01/01'),"
                                    " null, 25, 'K-1', '1', '1')"));
    reduction.execute();
    auto claim = claimOf(1, "0000001", "0000012345");
    prepare(*claim, 1);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    const QString reductions = QStringLiteral("select サービス種類コード, 受領利用者負担総額, 軽減額, 軽減後利用者負担額"
                                              " from RECEIPT.社福利用者負担軽減 where ＩＤ番号 = '0000001********'"
                                              " order by 1");
    const QStringList stored = rows(reductions);
    EXPECT_FALSE(stored.isEmpty());
    const QStringList made = db::testing::databaseSnapshot(database());
    ASSERT_TRUE(inTransaction([&] { return claim->MakeMeisai(query, query2, query3); }));
    EXPECT_EQ(rows(reductions), stored);
    EXPECT_EQ(db::testing::databaseSnapshot(database()), made);
}

// The April month of recipient 0000001 under public assistance (law 12, the whole charge),
// whose programme covers visit care and day service, but whose master excludes every day-
// service code (kind 15) from it: the visit-care lines keep their public days and units (1161 +
// 200 = 1361), the day-service lines lose theirs and their 10 % stays the recipient's.
TEST_P(ClaimObject, AServiceTheMasterExcludesFromThePublicExpenseLosesItsPublicShare)
{
    for (const QString& sql : {
             QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号,"
                            " 優先順位, 公費給付率) values (1, to_date('2000/04/01', 'yyyy/mm/dd'), '生活保護', '12', 1, 100)"),
             QStringLiteral("insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費受給者番号,"
                            " 公費負担者番号, 公費給付率) values ('0000001********', 1, to_date('2024/04/01', 'yyyy/mm/dd'),"
                            " 1234567, 12130010, 100)"),
             QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                            " values (1, 110, -1, to_date('2000/04/01', 'yyyy/mm/dd'))"),
             QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                            " values (1, 300, -1, to_date('2000/04/01', 'yyyy/mm/dd'))"),
             QStringLiteral("insert into BASIC.公費対象外コード (公費負担医療等ＣＤ, サービス種類コード, サービス項目コード, 保険者番号,"
                            " 適用開始日) values (1, '15', '****', -1, to_date('2000/04/01', 'yyyy/mm/dd'))")}) {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }
    auto claim = claimOf(1, "0000001", "0000012345");
    prepare(*claim, 1);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    const QString key = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = 202405"
                                       " and サービス提供年月 = 202404 and 様式ＣＤ = 1");
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, サービス点数, nvl(公費対象日数回数, -1),"
                                  " nvl(公費対象サービス点数, -1) from RECEIPT.明細情報")
                   + key + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("111211|1161|3|1161"), QStringLiteral("114001|200|1|200"),
                           QStringLiteral("151521|1554|-1|-1"), QStringLiteral("155301|80|-1|-1")}));
}

// A public expense with a monthly self-pay ceiling: the recipient's charge of the payer's
// last service type is capped at what remains of the ceiling, and the statement is computed
// again before it is stored. Day service: 1634 units × 10.90 = 17810 yen (truncated), 90 % =
// 16029; the public expense at 100 % (on the insurance's payer row) would claim
// 17810 − 16029 = 1781. With 1000 left of the ceiling (1500 less 500 paid elsewhere) the
// recipient pays 1000 and the public claim is 17810 − 16029 − 1000 = 781.
TEST_P(ClaimObject, APublicExpenseCeilingCapsTheChargeOfTheStoredStatement)
{
    for (const QString& sql : {
             QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号,"
                            " 優先順位, 公費給付率) values (1, to_date('2000/04/01', 'yyyy/mm/dd'), '難病', '54', 1, 100)"),
             QStringLiteral("insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費受給者番号,"
                            " 公費負担者番号, 公費給付率) values ('0000001********', 1, to_date('2024/04/01', 'yyyy/mm/dd'),"
                            " 1234567, 54130010, 100)"),
             QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                            " values (1, 110, -1, to_date('2000/04/01', 'yyyy/mm/dd'))"),
             QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                            " values (1, 300, -1, to_date('2000/04/01', 'yyyy/mm/dd'))"),
             QStringLiteral("insert into BASIC.RI公費負担上限管理 (提供年月, サービス機関ID, 利用者ID, 公費負担医療等ID, 自己負担上限額,"
                            " 他自己負担合計額, 明細管理有無) values (202404, 102, '0000001********', 1, 1500, 500, '1')")}) {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }
    // The ceilings are read through the host's query, as in the module.
    db::Query hostQuery(database());
    struct HostContext {
        HostContext(TFuncParam& context, db::Query& query, db::Database& database) : context(context)
        {
            context.clQuery1 = &query;
            context.clDatabase = &database;
            gFuncParam = &context;
        }
        ~HostContext()
        {
            gFuncParam = nullptr;
            context.clQuery1 = nullptr;
            context.clDatabase = nullptr;
        }
        TFuncParam& context;
    } host(context, hostQuery, database());

    auto claim = claimOf(1, "0000001", "0000012345");
    prepare(*claim, 1);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    const QString key = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = 202405"
                                       " and サービス提供年月 = 202404 and 様式ＣＤ = 1");
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, サービス種類コード, 請求額, 利用者負担額, 公費請求額, nvl(公費本人負担額, -1)"
                                  " from RECEIPT.集計情報")
                   + key + QStringLiteral(" and サービス種類コード = '15' order by 1")),
              QStringList{QStringLiteral("1|15|16029|0|781|1000")});
    // Visit care, the earlier type, keeps its whole public claim and no charge.
    EXPECT_EQ(rows(QStringLiteral("select 公費本人負担額 from RECEIPT.集計情報") + key
                   + QStringLiteral(" and サービス種類コード = '11'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select 公費本人負担額 from RECEIPT.基本情報") + key), QStringList{QStringLiteral("1000")});
}

// A run that read its recipients ahead makes the same claim, without reading the recipient
// again; a recipient the rows do not hold is read on its own.
TEST_P(ClaimObject, RecipientsReadAheadByTheRunMakeTheSameClaims)
{
    auto claim = claimOf(1, "0000001", "0000012345");
    prepare(*claim, 1);
    // Every make below is one over the claim made here: it deletes the same rows.
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    qint64 before = database().executedStatements();
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    const qint64 alone = database().executedStatements() - before;
    const QStringList made = db::testing::databaseSnapshot(database());

    db::Query batchQuery(database());
    carecalc::RecipientMonthBatch readAhead(batchQuery, d(2024, 4, 1), 0);
    for (const QStringList& ids : {QStringList{calctest::stored("0000001"), calctest::stored("0000002")},
                                   QStringList{calctest::stored("0000002")}}) {
        ASSERT_TRUE(readAhead.read(ids));
        const bool held = ids.contains(calctest::stored("0000001"));
        SCOPED_TRACE(held ? "held by the rows" : "not held");
        claim->SetRecipientRows(&readAhead);
        before = database().executedStatements();
        ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
        const qint64 withRows = database().executedStatements() - before;
        EXPECT_EQ(db::testing::databaseSnapshot(database()), made);
        if (held)
            EXPECT_LE(withRows, alone - 15);
        else
            EXPECT_EQ(withRows, alone);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(ClaimObject, RecipientWithoutACertificateInTheMonthIsRefused)
{
    // Recipient 0000001 is certified from April 2024: March has no certificate.
    auto claim = claimOf(1, "0000001", "0000012345", 202403);
    const QStringList before = db::testing::databaseSnapshot(database());
    EXPECT_FALSE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
    EXPECT_EQ(hoken.StartDate, -1);

    // A certificate of the month under another insured number is not the claim's either.
    auto other = claimOf(1, "0000001", "9999999999");
    EXPECT_FALSE(inTransaction([&] { return other->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(hoken.StartDate, -1);
    EXPECT_EQ(hoken.EndDate, -1);
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

// A make that fails at any statement leaves every table as it was, the replaced claim
// included.
TEST_P(ClaimObject, AFailureAtAnyStatementLeavesTheClaimTablesAsBefore)
{
    auto claim = claimOf(1, "0000001", "0000012345");
    prepare(*claim, 1);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_GT(expectClaimAtomic([&] { return claim->MakeSeikyu(query, query2, query3); }, 25), 40);
}

// Recipient 0000003 lives at the welfare facility 201 (resource 500, office 2) since October
// 2022, 要介護４, in a shared room (class "1": kind 20, 多床室). In June 2024 the recipient is in
// hospital from the 10th (counted) to the 15th (not counted): the 10th to the 14th are days
// away, 25 facility days remain: 511241 (802 units) × 25 = 20050 units × 10.90 = 218545 yen;
// 90 % = 196690 (truncated from 196690.5); the user pays 21855. The stay has no end: no exit
// date; 30 days of the month less 5 nights away = 25 days.
TEST_P(ClaimObject, WelfareFacilityMonthWithAHospitalStay)
{
    for (const QString& sql : {QStringLiteral("update BASIC.要介護者マスタ set 居住環境区分 = '1' where ＩＤ番号 = '0000003********'"),
                               QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分)"
                                              " values ('0000003********', to_date('2024/06/10', 'yyyy/mm/dd'), '1',"
                                              " to_date('2024/06/15', 'yyyy/mm/dd'), '0')")}) {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202407, 202406, 2, false));
    TKaigoSeikyu claim(master, hoken, context, check, logQuery, 202407, 2);
    claim.SetSeikyuKey(202406, calctest::stored("0000003"), -1, 7, QStringLiteral("0000034567"), 1, false);
    TRiyosyaSkInfo header(hoken);
    ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false));
    ASSERT_TRUE(inTransaction([&] { return claim.MakeSeikyu(query, query2, query3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(claim.Institution(), 201);

    const QString key = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 202407"
                                       " and サービス提供年月 = 202406 and 様式ＣＤ = 7");
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, 点数, 日数回数, サービス点数 from RECEIPT.明細情報") + key),
              (QStringList{QStringLiteral("511241|802|25|20050")}));
    EXPECT_EQ(rows(QStringLiteral("select 保険給付率, 保険請求額, 保険利用者負担額 from RECEIPT.基本情報") + key),
              (QStringList{QStringLiteral("90|196690|21855")}));
    EXPECT_EQ(rows(QStringLiteral("select to_char(入所年月日, 'yyyymmdd'), nvl(to_char(退所年月日, 'yyyymmdd'), '-'), 入所実日数, 外泊日数"
                                  " from RECEIPT.利用状況") + key),
              (QStringList{QStringLiteral("20221001|-|25|5")}));
}

// August 2024: each of the 31 days claims 1445 − 390 = 1055 and 2066 − 880 = 1186 yen.
TEST_P(ClaimObject, SpecialResidentCostsOfAFacilityMonth)
{
    EXPECT_EQ(specialResidentLinesOfAugust({}),
              (QStringList{QStringLiteral("595111|1445|390|31|44795|32705|12090"),
                           QStringLiteral("595121|2066|880|31|64046|36766|27280")}));
}

// August 2024 as above, with nights away: recipient 0000003 leaves on the 5th (not counted)
// and comes back on the 14th (not counted), away from the 6th to the 13th, 8 days of kind 120
// (class "2"); the first six (the 6th to the 11th) carry the overnight addition 440. Meals are
// claimed for the 23 days at the facility: 23 × 1445 = 33235 yen, 23 × (1445 − 390) = 24265
// claimed, 23 × 390 = 8970 paid by the resident; the room for those and the six days with the
// addition, 29: 29 × 2066 = 59914 yen, 29 × (2066 − 880) = 34394 claimed, 29 × 880 = 25520 paid.
TEST_P(ClaimObject, SpecialResidentCostsOfAFacilityMonthWithNightsAway)
{
    EXPECT_EQ(specialResidentLinesOfAugust({QStringLiteral(
                  "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 外泊外出日算定区分, 帰所日,"
                  " 帰所日算定区分, 外泊外出区分) values ('0000003********', 201, to_date('2024/08/05', 'yyyy/mm/dd'), '0',"
                  " to_date('2024/08/14', 'yyyy/mm/dd'), '0', '1')")}),
              (QStringList{QStringLiteral("595111|1445|390|23|33235|24265|8970"),
                           QStringLiteral("595121|2066|880|29|59914|34394|25520")}));
    EXPECT_EQ(rows(QStringLiteral("select 外泊日数 from RECEIPT.利用状況") + augustKey), (QStringList{QStringLiteral("8")}));
}

// A claim whose insured number is not among the month's certificates is made anew from its
// header: its old lines go, the statement holds the insurance payer alone, and the header
// keeps its claim kind and status.
TEST_P(ClaimObject, AClaimOfAnUncertifiedInsuranceIsMadeAnewFromItsHeader)
{
    auto claim = claimOf(1, "0000001", "0000099999");
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 1, false));
    TRiyosyaSkInfo header(hoken);
    ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim->ClaimKey(), 3, 1, false));
    ASSERT_TRUE(header.fUpdRiyosyaSeikyuJyokyo(query, claim->ClaimKey(), -1, 0, false, 1, QStringLiteral("0000099999"), 5));
    db::Query stale(database());
    stale.setSql(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                                " 適用順位, 様式ＣＤ, サービス種類コード, サービス項目コード, 点数, 日数回数)"
                                " values (202405, 202404, 1, 1, '0000001********', '0000099999', 1, 1, '11', '1211', 387, 9)"));
    stale.execute();

    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(hoken.StartDate, -1);
    const QString key = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = 202405"
                                       " and サービス提供年月 = 202404 and 様式ＣＤ = 1 and 被保険者番号 = '0000099999'");
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.明細情報") + key), (QStringList{QStringLiteral("0")}));
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 保険給付率 from RECEIPT.基本情報") + key), (QStringList{QStringLiteral("1|90")}));
    EXPECT_EQ(rows(QStringLiteral("select 氏名 from RECEIPT.利用者情報") + key), (QStringList{QStringLiteral("山田 花子")}));
    int kind = 0, status = 0, errorFlag = 0;
    ASSERT_TRUE(header.fGetRiyosyaSeikyuJyokyo(query, claim->ClaimKey(), kind, status, errorFlag, false));
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(status, 5);
}

// The recipient loading under the claim reports every read that failed, the setting of the
// address exceptions included, whether the recipient is loaded alone or with others.
TEST_P(ClaimObject, RecipientLoadingReportsEveryFailedRead)
{
    const QString key = calctest::stored("0000001");
    const int alone = db::testing::expectAtomic(database(), [&] {
        TRiyosyaInfo recipient;
        recipient.NinteiSeqNo = -1;
        return fGetRiyosyaInfo(query, key, recipient, d(2024, 4, 1), 0, 110);
    });
    EXPECT_GT(alone, 10);
    const int together = db::testing::expectAtomic(database(), [&] {
        carecalc::RecipientMonthBatch batch(query, d(2024, 4, 1), 110);
        return batch.read({key, calctest::stored("0000002")});
    });
    EXPECT_GT(together, 10);
}

// A recipient's load tells a failed read from a recipient without a certification, which a
// caller takes for "nothing to claim": a fault at any statement after the first (the choice
// of the certification, whose error reaches the caller as it is) is a failed read, shown once;
// a month before the certification (0000001 is certified from April 2024) is uncertified,
// with nothing shown.
TEST_P(ClaimObject, ARecipientLoadTellsAFailedReadFromAMissingCertification)
{
    using carecalc::RecipientLoadResult;
    const auto loadOf = [&](rtl::TDateTime month) {
        TRiyosyaInfo recipient;
        recipient.NinteiSeqNo = -1;
        return carecalc::loadRecipientResult(nullptr, query, calctest::stored("0000001"), recipient, month, 110);
    };
    EXPECT_EQ(loadOf(d(2024, 4, 1)), RecipientLoadResult::Loaded);
    EXPECT_EQ(loadOf(d(2024, 3, 1)), RecipientLoadResult::Uncertified);
    EXPECT_TRUE(messages.messages().empty());
    int failures = 0;
    for (qint64 n = 2; n < 100; ++n) {
        messages.clear();
        RecipientLoadResult result = RecipientLoadResult::Loaded;
        bool fired = false;
        {
            db::testing::FaultInjector fault(database(), n);
            result = loadOf(d(2024, 4, 1));
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_EQ(result, RecipientLoadResult::Loaded);
            break;
        }
        ++failures;
        EXPECT_EQ(result, RecipientLoadResult::ReadFailed) << "statement " << n;
        EXPECT_EQ(messages.messages().size(), 1u) << "statement " << n;
    }
    EXPECT_GT(failures, 10);
}

// A facility of the demonstration office 2 whose master is copied from the welfare facility's
// (the same units: 要介護１ 589, 要介護３ 732 a day; 10.90 yen a unit) under its own resource,
// service kind and claim form.
struct CopiedFacility {
    int sigenCD;
    const char* serviceKind;
    int yosikiCD;
    const char* formBranch;  // 様式枝番 of layout 9
    int institution;
    const char* name;
    const char* shortName;
};

void addFacility(db::Database& database, const CopiedFacility& f)
{
    const QString sigen = QString::number(f.sigenCD);
    const QString kind = QString::fromLatin1(f.serviceKind);
    const QString form = QString::number(f.yosikiCD);
    const QString name = QString::fromUtf8(f.name);
    const QString shortName = QString::fromUtf8(f.shortName);
    const QStringList statements{
        QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 適用終了日, 内容, 内容略称１, 内容略称２, 介護保険用ＣＤ)"
                       " values (30, %1, to_date('2000/04/01', 'yyyy/mm/dd'), null, '%2', '%3', '%3', '%1')").arg(kind, name, shortName),
        QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, 略称１, 略称２, サービス種類ＣＤ, サービス種類コード,"
                       " サービス区分ＣＤ, 厚生省制定有無, 時間設定有無, 事業者区分, 単位区分, 保険給付区分, 地域密着型区分, 外部委託有無,"
                       " 住所地特例有無, 月定額サービス, 自治体管理区分, 制度区分)"
                       " select %1, '%3', '%4', '%4', %2, '%2', サービス区分ＣＤ, 厚生省制定有無, 時間設定有無,"
                       " 事業者区分, 単位区分, 保険給付区分, 地域密着型区分, 外部委託有無, 住所地特例有無, 月定額サービス, 自治体管理区分, 制度区分"
                       " from BASIC.社会資源マスタ where 社会資源ＣＤ = 500").arg(sigen, kind, name, shortName),
        QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 略称１, 略称２, 略称３, 略称４,"
                       " 算定単位, しきい値有無, システム区分, 介護内容種別) select %1, 社会資源種類ＣＤ, 適用開始日, 名称, 略称１, 略称２,"
                       " 略称３, 略称４, 算定単位, しきい値有無, システム区分, 介護内容種別 from BASIC.社会資源種類マスタ"
                       " where 社会資源ＣＤ = 500").arg(sigen),
        QStringLiteral("insert into BASIC.サービス項目部分Ｍ (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 適用終了日, 部分項目ＣＤ,"
                       " 社会資源種類ＣＤ, 社会資源種類ⅡＣＤ, 社会資源種類ⅢＣＤ, 社会資源種類ⅣＣＤ, 施設等区分ＣＤ, 施設等区分ⅡＣＤ,"
                       " 人員配置区分ＣＤ, 人員配置区分ⅡＣＤ, 時間単位最小, 時間単位最大, 時間帯開始, 時間帯終了, 時間帯開始Ⅱ, 時間帯終了Ⅱ,"
                       " 算定項目ⅠＣＤ, 要介護状態区分ＣＤ, 要介護状態区分ⅡＣＤ, 要介護状態区分ⅢＣＤ, 旧措置, 限度額有無, 利用票表示有無)"
                       " select %1, 桁番号, 選択肢ＣＤ, 適用開始日, 適用終了日, 部分項目ＣＤ, 社会資源種類ＣＤ, 社会資源種類ⅡＣＤ,"
                       " 社会資源種類ⅢＣＤ, 社会資源種類ⅣＣＤ, 施設等区分ＣＤ, 施設等区分ⅡＣＤ, 人員配置区分ＣＤ, 人員配置区分ⅡＣＤ,"
                       " 時間単位最小, 時間単位最大, 時間帯開始, 時間帯終了, 時間帯開始Ⅱ, 時間帯終了Ⅱ, 算定項目ⅠＣＤ, 要介護状態区分ＣＤ,"
                       " 要介護状態区分ⅡＣＤ, 要介護状態区分ⅢＣＤ, 旧措置, 限度額有無, 利用票表示有無"
                       " from BASIC.サービス項目部分Ｍ where 社会資源ＣＤ = 500").arg(sigen),
        QStringLiteral("insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                       " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\","
                       " \"８２支給限度額対区分\", \"８５特別地域加算\") select %1, '%2', \"０２サービス項目CD\", \"０３履歴番号\","
                       " \"０４適用開始年月日\", \"０５適用終了年月日\", '%3', \"０７単位数\", \"０８単位数識別\", \"０９算定単位\","
                       " \"８２支給限度額対区分\", \"８５特別地域加算\" from BASIC.介護マスタVIEW where 社会資源ＣＤ = 500").arg(sigen, kind, shortName),
        QStringLiteral("insert into BASIC.Mレセプト様式 (様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式番号, 様式親番, 様式枝番, 給付区分, 様式名)"
                       " values (%1, 200004, 999999, '1', '9', '9', '%2', '1', '様式第九')").arg(form, QString::fromLatin1(f.formBranch)),
        QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                       " values (%1, %2, 200004, 999999, '%3')").arg(form, sigen, kind),
        QStringLiteral("insert into BASIC.社会資源別単価マスタ (社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 単価分子, 単価分母)"
                       " select %1, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 単価分子, 単価分母 from BASIC.社会資源別単価マスタ"
                       " where 社会資源ＣＤ = 500").arg(sigen),
        QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ, 以上未満区分, 提供時間評価区分,"
                       " 市町村ＣＤ, 事業開始日) values (%1, 'デモ%2', %3, 2, 0, '1', 1, to_date('2010/04/01', 'yyyy/mm/dd'))")
            .arg(QString::number(f.institution), shortName, sigen),
        QStringLiteral("insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 体制設備ＣＤ)"
                       " values (%1, 10, to_date('2010/04/01', 'yyyy/mm/dd'), 1)").arg(f.institution),
    };
    for (const QString& sql : statements) {
        db::Query statement(database);
        statement.setSql(sql);
        statement.execute();
    }
}

// The health facility: institution 203 of resource 510, service kind 52, claimed on form 8.
void addHealthFacility(db::Database& database)
{
    addFacility(database, {510, "52", 8, "0", 203, "介護保健施設サービス", "保健施設"});
}

// Recipient 0000002 (insured number 0000023456, benefit rate 90) stays at the health facility
// 203 from the 1st of June 2024 in a shared room (class "1": kind 20), 要介護１ and from the 15th
// 要介護３, in hospital from the 20th (counted) to the 25th (not counted): the 20th to the 24th
// are days away, 30 days of stay less 5 nights away = 25 days. The month's emergency care
// (disease, start of treatment, visiting institution and days) is stored with the statement.
TEST_P(ClaimObject, HealthFacilityMonthWithAHospitalStayAndACertificationChange)
{
    addHealthFacility(database());
    stayFromJune(203);
    execute(QStringLiteral("insert into HOMECARE.緊急時施設療養管理 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, 緊急時傷病名１,"
                           " 緊急治療開始年月日１, 往診医療機関名, 往診日数, 緊急時施設療養費合点) values (203, '0000002********', 202406,"
                           " '肺炎', to_date('2024/06/05', 'yyyy/mm/dd'), 'デモ病院', 1, 518)"));
    TMasterInfo healthMaster;
    std::unique_ptr<TKaigoSeikyu> claim;
    ASSERT_NO_FATAL_FAILURE(makeJuneFacilityClaim(healthMaster, 8, claim));
    EXPECT_EQ(claim->Institution(), 203);

    expectJuneStayStatement(8, QStringLiteral("52"));
    const QString key = juneFacilityKey(8);
    EXPECT_EQ(rows(QStringLiteral("select to_char(入所年月日, 'yyyymmdd'), 入所実日数, 外泊日数 from RECEIPT.利用状況") + key),
              (QStringList{QStringLiteral("20240601|25|5")}));
    EXPECT_EQ(rows(QStringLiteral("select 緊急時傷病名１, to_char(緊急治療開始年月日１, 'yyyymmdd'), 往診医療機関名, 往診日数"
                                  " from RECEIPT.緊急時施設療養情報") + key),
              (QStringList{QStringLiteral("肺炎|20240605|デモ病院|1")}));
}

// The medical-care facility: institution 204 of resource 530, service kind 55, claimed on form
// 92 (layout 9). Recipient 0000002 stays there from the 1st of June 2024 as at the health
// facility above, in hospital from the 20th to the 25th: the same days, units and amounts under
// kind 55; the statement carries the recipient's status and DPC codes.
TEST_P(ClaimObject, MedicalCareFacilityMonthCarriesTheStatusAndDpcCodes)
{
    addFacility(database(), {530, "55", 92, "2", 204, "介護医療院サービス", "介護医療院"});
    stayFromJune(204);
    execute(QStringLiteral("update BASIC.要介護者マスタ set 利用者状態等コード = '3', DPCコード = '040080x099x0xx'"
                           " where ＩＤ番号 = '0000002********'"));
    TMasterInfo facilityMaster;
    std::unique_ptr<TKaigoSeikyu> claim;
    ASSERT_NO_FATAL_FAILURE(makeJuneFacilityClaim(facilityMaster, 92, claim));
    EXPECT_EQ(claim->Institution(), 204);

    expectJuneStayStatement(92, QStringLiteral("55"));
    const QString key = juneFacilityKey(92);
    EXPECT_EQ(rows(QStringLiteral("select to_char(入所年月日, 'yyyymmdd'), 入所実日数, 外泊日数, 利用者状態等コード, DPCコード"
                                  " from RECEIPT.利用状況") + key),
              (QStringList{QStringLiteral("20240601|25|5|3|040080x099x0xx")}));
    EXPECT_EQ(writers.checkedForms.back(), 92);

    // Made again: the same rows.
    const QStringList made = db::testing::databaseSnapshot(database());
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), made);
}

// A short stay of the external-service kind (form 63) whose lines are external services
// (their names begin with "外部"): the payer's planned units are the recipient's outsourcing
// limit, and the statement claims the limit-managed units up to it. The stay is the one of the
// welfare facility above: 589 × 14 = 8246 and 732 × 11 = 8052, 16298 units within the limit.
// With the limit of 10000 units: min(10000, 16298) + 0 = 10000 units × 10.90 = 109000 yen; 90 %
// = 98100; the user pays 10900. Without it the 16298 units would be claimed whole (159883).
TEST_P(ClaimObject, AnExternalServiceShortStayPlansTheOutsourcingLimit)
{
    addFacility(database(), {410, "28", 63, "1", 205, "外部サービス利用型短期", "外部短期"});
    stayFromJune(205);
    execute(QStringLiteral("update BASIC.要介護認定情報VIEW set 外部委託上限額 = 10000 where ＩＤ番号 = '0000002********'"));
    TMasterInfo facilityMaster;
    std::unique_ptr<TKaigoSeikyu> claim;
    ASSERT_NO_FATAL_FAILURE(makeJuneFacilityClaim(facilityMaster, 63, claim));
    const QString key = juneFacilityKey(63);
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, サービス名称, サービス点数 from RECEIPT.明細情報")
                   + key + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("281111|外部短期|8246"), QStringLiteral("281131|外部短期|8052")}));
    EXPECT_EQ(rows(QStringLiteral("select 計画点数, 限度額管理対象点数, 限度額管理対象外点数, 点数合計, 請求額, 利用者負担額"
                                  " from RECEIPT.集計情報") + key),
              QStringList{QStringLiteral("10000|16298|0|10000|98100|10900")});
}

// Confirmed claims keep their rows: neither a make (with or without a certificate of the
// claim's insurance), nor a re-make, nor a copy into them passes; each is refused with the
// message that names the month.
TEST_P(ClaimObject, AConfirmedClaimIsNeverMadeOver)
{
    for (const char* hihoken : {"0000012345", "0000099999"}) {
        SCOPED_TRACE(hihoken);
        auto claim = claimOf(1, "0000001", hihoken);
        prepare(*claim, 1);
        if (QLatin1String(hihoken) == QLatin1String("0000012345")) {
            ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
        }
        TRiyosyaSkInfo header(hoken);
        ASSERT_TRUE(header.fUpdRiyosyaSeikyuJyokyo(query, claim->ClaimKey(), d(2024, 5, 10), 0, false, 1,
                                                   QString::fromLatin1(hihoken), 1));
        const QStringList confirmed = db::testing::databaseSnapshot(database());
        const std::function<bool()> attempts[] = {
            [&] { return claim->MakeSeikyu(query, query2, query3); },
            [&] { return claim->ReMakeSeikyu(query, query2, query3, 2); },
            [&] { return claim->SeikyuCopy(query, query2, query3, 202405, 202404, 202405, 202404, 3); },
        };
        for (const auto& attempt : attempts) {
            messages.clear();
            EXPECT_FALSE(inTransaction(attempt));
            EXPECT_EQ(db::testing::databaseSnapshot(database()), confirmed);
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_TRUE(messages.lastMessage().text.contains(
                QStringLiteral("2024年4月のデータは既に確定済なので登録できません")))
                << qPrintable(messages.lastMessage().text);
        }
        // A confirmation that cannot be read may be a confirmed one: each attempt is refused
        // after the failed read is shown.
        database().setStatementHook([](const QString& sql) {
            // The header's own read, or the make's read of what the claim holds with it.
            if (sql.startsWith(QStringLiteral("select ")) && sql.contains(QStringLiteral("確定日付"))
                && sql.contains(QStringLiteral("RECEIPT.利用者請求情報")))
                throw db::engineError(db::testing::FaultInjector::injectedCode, QStringLiteral("unreadable"), sql);
        });
        for (const auto& attempt : attempts) {
            messages.clear();
            EXPECT_FALSE(inTransaction(attempt));
            EXPECT_TRUE(shownFault());
            EXPECT_EQ(db::testing::databaseSnapshot(database()), confirmed);
        }
        database().setStatementHook({});
        // Unconfirmed again (the reset marker), the claim is made once more.
        ASSERT_TRUE(header.fUpdRiyosyaSeikyuJyokyo(query, claim->ClaimKey(), -1, 0, false, 1,
                                                   QString::fromLatin1(hihoken), 1));
        messages.clear();
        EXPECT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    }
}

// The care-plan fee of recipient 0000001 in June 2024 at agency 103 of office 1 (see
// KyotakuKikkRevisionTest.cpp): 431111, 1086 units × 11.40 = 12380 yen, notified 2024/03/25,
// with care manager 1 (number 13012345) in charge.
class CarePlanFeeClaim : public ClaimObject {
protected:
    void SetUp() override
    {
        ClaimObject::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db::Query statement(database());
        statement.setSql(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1' where ＩＤ番号 = '0000001********'"));
        statement.execute();
    }

    std::unique_ptr<TKaigoSeikyu> feeClaim(int claimMonth, int serviceMonth)
    {
        auto object = std::make_unique<TKaigoSeikyu>(master, hoken, context, check, logQuery, claimMonth, 1);
        object->SetSeikyuKey(serviceMonth, calctest::stored("0000001"), -1, 6, QStringLiteral("0000012345"), 1, false);
        return object;
    }

    QStringList fee(int claimMonth)
    {
        const QString key = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = %1"
                                           " and サービス提供年月 = 202406").arg(claimMonth);
        return rows(QStringLiteral("select 点数, 請求金額, to_char(届出年月日, 'yyyymmdd'), 担当職員ＣＤ, 担当支援専門員番号,"
                                   " 被保険者番号 from RECEIPT.居宅SVC計画費情報") + key)
               + rows(QStringLiteral("select サービス種類コード || サービス項目コード, 単位数, 日数回数, サービス単位数"
                                     " from RECEIPT.居宅SVC計画費情報明細") + key);
    }
};

TEST_P(CarePlanFeeClaim, MadeRemadeAndDeletedWithTheClaim)
{
    const QStringList before = db::testing::databaseSnapshot(database());
    auto claim = feeClaim(202407, 202406);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(claim->Institution(), 103);
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    const QStringList made = {QStringLiteral("1086|12380|20240325|1|13012345|0000012345"),
                              QStringLiteral("431111|1086|1|1086")};
    EXPECT_EQ(fee(202407), made);
    const QString key = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = 202407"
                                       " and サービス提供年月 = 202406 and 様式ＣＤ = 6");
    EXPECT_EQ(rows(QStringLiteral("select 氏名, 被保険者番号 from RECEIPT.利用者情報") + key),
              (QStringList{QStringLiteral("山田 花子|0000012345")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.事業所情報 where 事業所ＣＤ = 1 and 請求年月 = 202407")),
              (QStringList{QStringLiteral("1")}));
    EXPECT_EQ(writers.checkedForms.back(), 6);

    // Re-made as a late claim: the fee again, the header of the new kind.
    ASSERT_TRUE(inTransaction([&] { return claim->ReMakeSeikyu(query, query2, query3, 2); }));
    EXPECT_EQ(fee(202407), made);
    TSeikyuJyokyo jyokyo;
    ASSERT_TRUE(claim->GetSeikyuJyokyo(query, 0, jyokyo));
    EXPECT_TRUE(jyokyo.Exists);
    EXPECT_EQ(jyokyo.SeikyuKbn, 2);

    // Deleted: the fee goes with the claim.
    ASSERT_TRUE(inTransaction([&] { return claim->DeleteSeikyu(query, query2, query3); }));
    EXPECT_TRUE(fee(202407).isEmpty());
    ASSERT_TRUE(inTransaction([&] {
        TJigyosyoInfo office;
        return office.Delete(query, 202407, 202406, 1, false);
    }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

TEST_P(CarePlanFeeClaim, AFailureAtAnyStatementLeavesTheClaimTablesAsBefore)
{
    auto claim = feeClaim(202407, 202406);
    prepare(*claim, 1);
    const auto make = [&] { return claim->MakeSeikyu(query, query2, query3); };
    ASSERT_TRUE(inTransaction(make));
    EXPECT_GT(expectClaimAtomic(make, 25), 10);
    auto copy = feeClaim(202408, 202406);
    const auto copyIt = [&] { return copy->SeikyuCopy(query, query2, query3, 202407, 202406, 202408, 202406, 3); };
    ASSERT_TRUE(inTransaction(copyIt));
    EXPECT_GT(expectClaimAtomic(copyIt, 25, true), 10);
}

// A re-claim copies the stored fee as the user left it: its units and amount, care manager
// and remarks travel to the new claim month.
TEST_P(CarePlanFeeClaim, CopiedIntoAnotherClaimMonth)
{
    auto claim = feeClaim(202407, 202406);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    db::Query edit(database());
    edit.setSql(QStringLiteral("update RECEIPT.居宅SVC計画費情報 set 担当職員ＣＤ = 2, 担当支援専門員番号 = '99999999'"
                               " where 請求年月 = 202407"));
    edit.execute();
    auto copy = feeClaim(202408, 202406);
    ASSERT_TRUE(inTransaction([&] { return copy->SeikyuCopy(query, query2, query3, 202407, 202406, 202408, 202406, 3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(fee(202408), (QStringList{QStringLiteral("1086|12380|20240325|2|99999999|0000012345"),
                                        QStringLiteral("431111|1086|1|1086")}));
    TSeikyuJyokyo jyokyo;
    ASSERT_TRUE(copy->GetSeikyuJyokyo(query, 0, jyokyo));
    EXPECT_EQ(jyokyo.SeikyuKbn, 3);
    EXPECT_FALSE(jyokyo.Kakutei);
    EXPECT_EQ(fee(202407).size(), 2) << "the source stays";
}

// A statement copied into a later claim month as a re-claim: the same lines and totals, the
// recipient row, and a header of the claim kind; a source without its recipient row is not
// copied.
TEST_P(ClaimObject, AStatementIsCopiedIntoAnotherClaimMonth)
{
    auto claim = claimOf(1, "0000001", "0000012345");
    prepare(*claim, 1);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    const auto lines = [&](int claimMonth) {
        const QString key = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = %1"
                                           " and サービス提供年月 = 202404 and 様式ＣＤ = 1").arg(claimMonth);
        return rows(QStringLiteral("select サービス種類コード || サービス項目コード, 点数, 日数回数, サービス点数 from RECEIPT.明細情報")
                    + key + QStringLiteral(" order by 1"))
               + rows(QStringLiteral("select サービス種類コード, 点数合計, 請求額, 利用者負担額 from RECEIPT.集計情報") + key
                      + QStringLiteral(" order by 1"))
               + rows(QStringLiteral("select 保険請求額, 保険利用者負担額 from RECEIPT.基本情報") + key)
               + rows(QStringLiteral("select 氏名, 要介護状態区分コード from RECEIPT.利用者情報") + key);
    };
    ASSERT_EQ(lines(202405).size(), 8);
    ASSERT_TRUE(inTransaction([&] { return claim->SeikyuCopy(query, query2, query3, 202405, 202404, 202406, 202404, 3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(lines(202406), lines(202405));
    TKaigoSeikyu copied(master, hoken, context, check, logQuery, 202406, 1);
    copied.SetSeikyuKey(202404, calctest::stored("0000001"), -1, 1, QStringLiteral("0000012345"), 1, false);
    TSeikyuJyokyo jyokyo;
    ASSERT_TRUE(copied.GetSeikyuJyokyo(query, 0, jyokyo));
    EXPECT_TRUE(jyokyo.Exists);
    EXPECT_EQ(jyokyo.SeikyuKbn, 3);
    EXPECT_EQ(writers.checkedForms.back(), 1);

    // From a claim month without the recipient's row: refused, nothing written.
    const QStringList before = db::testing::databaseSnapshot(database());
    messages.clear();
    EXPECT_FALSE(inTransaction([&] { return claim->SeikyuCopy(query, query2, query3, 202401, 202404, 202407, 202404, 3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("利用者情報がないため、複写処理は行えません。")))
        << qPrintable(messages.lastMessage().text);
}

// The header as the claim screens ask for it: none, then as written; with option 1 the
// claim of the month before the claim month (the month before January is December).
TEST_P(ClaimObject, TheClaimStatusOfTheKeysOrOfTheMonthBeforeTheClaimMonth)
{
    auto claim = claimOf(1, "0000001", "0000012345", 202402);
    TSeikyuJyokyo jyokyo;
    jyokyo.Exists = true;
    ASSERT_TRUE(claim->GetSeikyuJyokyo(query, 0, jyokyo));
    EXPECT_FALSE(jyokyo.Exists);
    EXPECT_EQ(jyokyo.SeikyuKbn, 1);

    auto april = claimOf(1, "0000001", "0000012345");
    TRiyosyaSkInfo header(hoken);
    ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, april->ClaimKey(), 2, 2, false));
    ASSERT_TRUE(header.fUpdRiyosyaSeikyuJyokyo(query, april->ClaimKey(), d(2024, 5, 9), 0, false, 1,
                                               QStringLiteral("0000012345"), 3));
    // The keys name February; option 1 reads April, the month before the claim month May.
    ASSERT_TRUE(claim->GetSeikyuJyokyo(query, 1, jyokyo));
    EXPECT_TRUE(jyokyo.Exists);
    EXPECT_TRUE(jyokyo.Kakutei);
    EXPECT_EQ(jyokyo.SeikyuKbn, 2);
    EXPECT_EQ(jyokyo.SeikyuJyokyo, 3);
    EXPECT_EQ(jyokyo.ErrUm, 2);
    ASSERT_TRUE(claim->GetSeikyuJyokyo(query, 0, jyokyo));
    EXPECT_FALSE(jyokyo.Exists);

    // The confirmed claim with errors names its recipient for the claim issue; skipped by
    // the insurer, or unconfirmed, it does not.
    const auto erroneous = [&] {
        QStringList ids;
        EXPECT_TRUE(claim->GetErrRiyosyaList(query, ids));
        return ids;
    };
    EXPECT_EQ(erroneous(), (QStringList{QStringLiteral("0000001********")}));
    ASSERT_TRUE(header.fUpdRiyosyaSeikyuJyokyo(query, april->ClaimKey(), 0, 0, false, 1, QStringLiteral("0000012345"), 2));
    EXPECT_TRUE(erroneous().isEmpty());
    ASSERT_TRUE(header.fUpdRiyosyaSeikyuJyokyo(query, april->ClaimKey(), -1, 0, false, 1, QStringLiteral("0000012345"), 3));
    EXPECT_TRUE(erroneous().isEmpty());

    EXPECT_EQ(claims::previousMonth(200701), 200612);
    EXPECT_EQ(claims::previousMonth(202405), 202404);
}

// The nights away of a facility recipient in the overlap of the two periods, counted only
// when the office takes its facility details from the schedules ("3").
TEST_P(ClaimObject, NightsAwayOfTheKeysInstitution)
{
    for (const QString& sql :
         {QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 算定単位, 介護内容種別,"
                         " システム区分) values (500, 90, to_date('2000-04-01', 'YYYY-MM-DD'), '外泊', '1', '2', '9')"),
          QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 施設明細取得先) values (201, '3')")}) {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }
    for (int day = 10; day <= 14; ++day) {
        db::Query statement(database());
        statement.setSql(QStringLiteral("insert into homecare.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
                                        " 開始時間枝番, サービス機関ＣＤ) values ('0000003********', :Day, 500, 90, 0, 1, 201)"));
        statement.parameter(QStringLiteral("Day")).setDateTime(d(2024, 6, day));
        statement.execute();
    }
    TMasterInfo withKinds;
    ASSERT_TRUE(fGetMasterInfo(query, query2, withKinds));
    TKaigoSeikyu claim(withKinds, hoken, context, check, logQuery, 202407, 2);
    claim.SetSeikyuKey(202406, calctest::stored("0000003"), 201, 7, QStringLiteral("0000034567"), 1, false);
    int days = -1;
    ASSERT_TRUE(claim.GetGaihakuNissu(query, d(2024, 6, 1), d(2024, 6, 30), d(2024, 6, 1), d(2024, 6, 30), days));
    EXPECT_EQ(days, 5);
    ASSERT_TRUE(claim.GetGaihakuNissu(query, d(2024, 6, 12), 0, d(2024, 6, 1), d(2024, 6, 13), days));
    EXPECT_EQ(days, 2);
    db::Query statement(database());
    statement.setSql(QStringLiteral("update BASIC.M環境設定S事業別 set 施設明細取得先 = '1' where サービス機関ＣＤ = 201"));
    statement.execute();
    ASSERT_TRUE(claim.GetGaihakuNissu(query, d(2024, 6, 1), d(2024, 6, 30), d(2024, 6, 1), d(2024, 6, 30), days));
    EXPECT_EQ(days, 0);
}

// A specified facility using external services (resource 410 at institution 205, form 63,
// its service names beginning with "外部"): the June stay of 0000002 gives 589 units × 14 days
// = 8246 and 732 × 11 = 8052, 16298 units within the limit; the recipient's outsourcing limit
// is 10000 units, so 10000 are claimed: 10000 × 10.90 = 109000 yen, 90 % = 98100, the user
// 10900.
TEST_P(ClaimObject, AFacilityUsingExternalServicesClaimsUpToTheOutsourcingLimit)
{
    addFacility(database(), {410, "33", 63, "0", 205, "外部サービス利用型特定施設", "外部特定"});
    stayFromJune(205);
    execute(QStringLiteral("update BASIC.要介護認定情報VIEW set 外部委託上限額 = 10000 where ＩＤ番号 = '0000002********'"));
    TMasterInfo facilityMaster;
    std::unique_ptr<TKaigoSeikyu> claim;
    ASSERT_NO_FATAL_FAILURE(makeJuneFacilityClaim(facilityMaster, 63, claim));
    const QString key = juneFacilityKey(63);
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, サービス点数 from RECEIPT.明細情報") + key
                   + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("331111|8246"), QStringLiteral("331131|8052")}));
    EXPECT_EQ(rows(QStringLiteral("select 計画点数, 限度額管理対象点数, 点数合計, 請求額, 利用者負担額 from RECEIPT.集計情報") + key),
              (QStringList{QStringLiteral("10000|16298|10000|98100|10900")}));
    EXPECT_EQ(rows(QStringLiteral("select 保険請求額, 保険利用者負担額 from RECEIPT.基本情報") + key),
              (QStringList{QStringLiteral("98100|10900")}));
}

// A welfare facility that takes its facility details from the schedules ("3"): recipient
// 0000003 (in since October 2022) is planned away from the 10th to the 14th of June 2024. The
// usage history gives 30 days in June; the five nights away are the statement's 外泊日数, and
// 入所実日数 is 30 − 5 = 25.
TEST_P(ClaimObject, NightsAwayFromTheSchedulesReduceTheDaysOfAFacilityStatement)
{
    for (const QString& sql :
         {QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 算定単位, 介護内容種別,"
                         " システム区分) values (500, 90, to_date('2000-04-01', 'YYYY-MM-DD'), '外泊', '1', '2', '9')"),
          QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 施設明細取得先) values (201, '3')")})
        execute(sql);
    for (int day = 10; day <= 14; ++day) {
        db::Query statement(database());
        statement.setSql(QStringLiteral("insert into homecare.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
                                        " 開始時間枝番, サービス機関ＣＤ) values ('0000003********', :Day, 500, 90, 0, 1, 201)"));
        statement.parameter(QStringLiteral("Day")).setDateTime(d(2024, 6, day));
        statement.execute();
    }
    TMasterInfo withKinds;
    ASSERT_TRUE(fGetMasterInfo(query, query2, withKinds));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202407, 202406, 2, false));
    TKaigoSeikyu claim(withKinds, hoken, context, check, logQuery, 202407, 2);
    claim.SetSeikyuKey(202406, calctest::stored("0000003"), -1, 7, QStringLiteral("0000034567"), 1, false);
    TRiyosyaSkInfo header(hoken);
    ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false));
    ASSERT_TRUE(inTransaction([&] { return claim.MakeSeikyu(query, query2, query3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(rows(QStringLiteral("select 入所実日数, 外泊日数 from RECEIPT.利用状況 where 事業所ＣＤ = 2"
                                  " and ＩＤ番号 = '0000003********' and 請求年月 = 202407 and サービス提供年月 = 202406"
                                  " and 様式ＣＤ = 7")),
              (QStringList{QStringLiteral("25|5")}));
}

// Office 2 with two group homes (resource 400, form 5), 401 and 402; recipient 0000003's usage
// history of June 2024 names 402. Only the welfare, health and medical-care facility forms take
// the institution of the usage history: a group-home claim is made for the office's first
// institution of its form, and is copied also when the usage history names none.
TEST_P(ClaimObject, AGroupHomeClaimIsMadeForTheFirstInstitutionOfItsForm)
{
    execute(QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                           " values (5, 400, 200004, 999999, '32')"));
    for (int institution : {401, 402})
        execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ, 以上未満区分,"
                               " 提供時間評価区分, 市町村ＣＤ, 事業開始日) values (%1, 'デモグループホーム', 400, 2, 0, '1', 1,"
                               " to_date('2010/04/01', 'yyyy/mm/dd'))").arg(institution));
    execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('0000003********', 402,"
                           " to_date('2024/06/01', 'yyyy/mm/dd'))"));
    TMasterInfo withGroupHomes;
    ASSERT_TRUE(fGetMasterInfo(query, query2, withGroupHomes));
    TKaigoSeikyu claim(withGroupHomes, hoken, context, check, logQuery, 202407, 2);
    claim.SetSeikyuKey(202406, calctest::stored("0000003"), -1, 5, QStringLiteral("0000034567"), 1, false);
    inTransaction([&] { return claim.MakeSeikyu(query, query2, query3); });
    EXPECT_EQ(claim.Institution(), 401);

    execute(QStringLiteral("delete from BASIC.利用履歴 where ＩＤ番号 = '0000003********' and サービス機関ＣＤ = 402"));
    claim.SetSeikyuKey(202406, calctest::stored("0000003"), -1, 5, QStringLiteral("0000034567"), 1, false);
    inTransaction([&] { return claim.SeikyuCopy(query, query2, query3, 202407, 202406, 202408, 202406, 3); });
    EXPECT_EQ(claim.Institution(), 401);
}

INSTANTIATE_TEST_SUITE_P(Engines, CarePlanFeeClaim, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, ClaimObject, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
