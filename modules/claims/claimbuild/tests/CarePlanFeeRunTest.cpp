// The care-plan fee claims of a planning agency made by the creation run, on both engines:
// recipient 0000001 (care level code 4, 要介護２) planned by agency 103 of office 1 (resource
// 600), notified 2024/03/25 with care manager 1 (number 13012345) in charge; 0000002 is
// planned there too.

#include "ClaimBuildFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using claimbuildtest::ClaimBuildTest;

class CarePlanFeeRun : public ClaimBuildTest {
protected:
    void SetUp() override
    {
        ClaimBuildTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The care manager's charge of 0000001 is a care-insurance one.
        execute(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1' where ＩＤ番号 = '0000001********'"));
    }

    QStringList fees(int claimMonth)
    {
        return rows(QStringLiteral("select ＩＤ番号, 様式ＣＤ, サービスコード, 点数, 請求金額, to_char(届出年月日, 'yyyymmdd'),"
                                   " 担当職員ＣＤ, 担当支援専門員番号 from RECEIPT.居宅SVC計画費情報 where 請求年月 = %1"
                                   " order by ＩＤ番号")
                        .arg(claimMonth));
    }
    QStringList feeLines(int claimMonth)
    {
        return rows(QStringLiteral("select ＩＤ番号, SEQNO, サービス種類コード || サービス項目コード, 単位数, 日数回数, サービス単位数"
                                   " from RECEIPT.居宅SVC計画費情報明細 where 請求年月 = %1 order by ＩＤ番号, SEQNO")
                        .arg(claimMonth));
    }
    // Copies the rows of the table that match the condition, with the columns named in
    // changes set to the SQL values given instead.
    void copyRows(const QString& table, const QString& condition, const std::map<QString, QString>& changes)
    {
        db::Query read(database());
        read.setSql(QStringLiteral("select * from %1 where %2").arg(table, condition));
        read.open();
        const QStringList columns = read.fieldNames();
        read.close();
        QStringList values;
        for (const QString& column : columns) {
            const auto changed = changes.find(column);
            values << (changed != changes.end() ? changed->second : QLatin1Char('"') + column + QLatin1Char('"'));
        }
        QStringList quoted;
        for (const QString& column : columns)
            quoted << QLatin1Char('"') + column + QLatin1Char('"');
        execute(QStringLiteral("insert into %1 (%2) select %3 from %1 where %4")
                    .arg(table, quoted.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), condition));
    }
    QStringList headers(int claimMonth)
    {
        return rows(QStringLiteral("select ＩＤ番号, 様式ＣＤ from RECEIPT.利用者請求情報 where 請求年月 = %1 order by 1, 2")
                        .arg(claimMonth));
    }
};

// June 2024: the fee of the generation from 2009-04, its base code 431111 with 1086 units
// (the month's care service master) priced at area class 1, 11.40 yen a unit: 1086 × 11.40 =
// 12380.4, cut to 12380 yen. 0000002 (care level code 5, 要介護３) gets 431121 with 1411
// units: 1411 × 11.40 = 16085.4 → 16085 yen. Each also gets the benefit-management slip of
// form 12, and the office its claim-management row. 0000002's care manager charge is not a
// care-insurance one: no care manager is in charge of the fee (-1, no number).
TEST_P(CarePlanFeeRun, TheFeeFromApril2006)
{
    ASSERT_EQ(world->run(202407, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
    EXPECT_EQ(fees(202407), (QStringList{QStringLiteral("0000001********|6|-|1086|12380|20240325|1|13012345"),
                                          QStringLiteral("0000002********|6|-|1411|16085|20230628|-1|-")}));
    EXPECT_EQ(feeLines(202407), (QStringList{QStringLiteral("0000001********|1|431111|1086|1|1086"),
                                              QStringLiteral("0000002********|1|431121|1411|1|1411")}));
    EXPECT_EQ(headers(202407),
              (QStringList{QStringLiteral("0000001********|6"), QStringLiteral("0000001********|12"),
                           QStringLiteral("0000002********|6"), QStringLiteral("0000002********|12")}));
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 請求年月, to_char(開始年月日, 'yyyymmdd') from RECEIPT.請求管理")),
              QStringList{QStringLiteral("1|202407|20240710")});
    EXPECT_EQ(rows(QStringLiteral("select サービス機関ＣＤ, 状態区分 from RECEIPT.請求処理状態")),
              QStringList{QStringLiteral("103|1")});

    // Run again with 0000001's fee confirmed and since corrected by hand: it stays as it is,
    // while 0000002's is made anew.
    execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = to_date('2024/07/05', 'yyyy/mm/dd')"
                           " where ＩＤ番号 = '0000001********' and 様式ＣＤ = 6"));
    execute(QStringLiteral("update RECEIPT.居宅SVC計画費情報 set 請求金額 = 1 where 請求年月 = 202407"));
    ASSERT_EQ(world->run(202407, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_EQ(fees(202407), (QStringList{QStringLiteral("0000001********|6|-|1086|1|20240325|1|13012345"),
                                          QStringLiteral("0000002********|6|-|1411|16085|20230628|-1|-")}));
    // 0000001 has no plans in June: with the fee confirmed no slip is due, and the earlier
    // unconfirmed one is gone. With visits planned in the month the slip is made again.
    EXPECT_EQ(headers(202407),
              (QStringList{QStringLiteral("0000001********|6"), QStringLiteral("0000002********|6"),
                           QStringLiteral("0000002********|12")}));
    world->addJuneSchedules();
    ASSERT_EQ(world->run(202407, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_EQ(headers(202407),
              (QStringList{QStringLiteral("0000001********|6"), QStringLiteral("0000001********|12"),
                           QStringLiteral("0000002********|6"), QStringLiteral("0000002********|12")}));
}

// The fee's recipient row names the planning office in force on the service month's last day:
// 0000002 moved for a few days of June to a planning agency of office 3 and came back to
// agency 103 (office 1), whose history runs on through the month.
TEST_P(CarePlanFeeRun, ThePlanOfficeOfTheMonthsLastDay)
{
    execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (903, 600, 3)"));
    execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
                           " values ('0000002********', 903, to_date('2024/06/05', 'yyyy/mm/dd'),"
                           " to_date('2024/06/15', 'yyyy/mm/dd'))"));
    ASSERT_EQ(world->run(202407, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, 居宅介護支援事業所CD from RECEIPT.利用者情報"
                                  " where 請求年月 = 202407 and 様式ＣＤ = 6 order by ＩＤ番号")),
              (QStringList{QStringLiteral("0000001********|1"), QStringLiteral("0000002********|1")}));
}

// The fee is priced at the agency's own setting: the visit care organisation 101 of the same
// office taking area class 5 (10.00 yen a unit) from 2024/06/01 leaves agency 103 at its area
// class 1, 11.40 yen: 1086 × 11.40 → 12380 and 1411 × 11.40 → 16085 yen as before.
TEST_P(CarePlanFeeRun, TheFeeIsPricedAtTheAgencysOwnSetting)
{
    execute(QStringLiteral("insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
                           " values (101, 10, to_date('2024/06/01', 'yyyy/mm/dd'), null, 5)"));
    ASSERT_EQ(world->run(202407, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
    EXPECT_EQ(fees(202407), (QStringList{QStringLiteral("0000001********|6|-|1086|12380|20240325|1|13012345"),
                                          QStringLiteral("0000002********|6|-|1411|16085|20230628|-1|-")}));
}

// The months before 2006-04: 0000001 (要介護２) certified and planned by agency 103 from
// 2001-04 to 2006-03 (notified 2001/03/25), the agency priced at 10.00 yen a unit, without
// the equipment setting 20. Before 2003-04 the fee's code follows the care level: 431112 for
// 要介護１ and ２, here 720 units; from 2003-04 every level gets 431211, here 850 units. The
// amount is the units × 10.00 yen. The slips: forms 10 and 11 before 2002-01, form 12 from
// then on. These fees name no care manager (no staff code, no number), and the month's office
// rows are the planning office's only.
struct EarlyFeeCase {
    const char* name;
    int claimMonth;
    const char* fee;                  // ID, form, code, units, amount, notified, staff, number
    std::vector<const char*> headers; // forms of 0000001's headers
};

TEST_P(CarePlanFeeRun, TheFeeBeforeApril2006)
{
    world->addEarlyCarePlan();
    ASSERT_TRUE(world->reloadMaster());

    const EarlyFeeCase cases[] = {
        {"2005-06: one code for every level", 200507, "0000001********|6|431211|850|8500|20010325|-|-", {"6", "12"}},
        {"2002-10: the code of the care level", 200211, "0000001********|6|431112|720|7200|20010325|-|-", {"6", "12"}},
        {"2001-10: two slips", 200111, "0000001********|6|431112|720|7200|20010325|-|-", {"6", "10", "11"}},
    };
    for (const EarlyFeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ASSERT_EQ(world->run(c.claimMonth, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
        EXPECT_EQ(fees(c.claimMonth), QStringList{QString::fromUtf8(c.fee)});
        EXPECT_TRUE(feeLines(c.claimMonth).isEmpty()) << "no lines before 2009-04";
        QStringList expected;
        for (const char* form : c.headers)
            expected << QStringLiteral("0000001********|") + QLatin1String(form);
        EXPECT_EQ(headers(c.claimMonth), expected);
        EXPECT_EQ(rows(QStringLiteral("select distinct 事業所ＣＤ from RECEIPT.事業所情報 where 請求年月 = %1").arg(c.claimMonth)),
                  QStringList{QStringLiteral("1")});
    }
}

// The same agency with an equipment setting of class 20 from 2001-04: the equipment 20 gives
// the 438 codes, here 438112 with 790 units before 2003-04 and 438211 with 920 units after,
// priced at the same 10.00 yen; another equipment of the class keeps the 431 codes.
struct EquipmentFeeCase {
    const char* name;
    int equipment;  // 体制設備ＣＤ of the setting of class 20
    int claimMonth;
    const char* fee;
};

TEST_P(CarePlanFeeRun, TheFeeBeforeApril2006FollowsTheEquipmentSetting)
{
    world->addEarlyCarePlan();
    execute(QStringLiteral("insert into BASIC.MSVC機関体制設備 (サービス機関ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日,"
                           " 適用終了日) values (103, 1, 20, 20, to_date('2001/04/01', 'yyyy/mm/dd'), null)"));
    for (const char* sql :
         {"insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
          " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\")"
          " values (600, '43', '8112', 1, '20000401', '20030331', '居宅介護支援２・設備', 790, '01', '03')",
          "insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
          " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\")"
          " values (600, '43', '8211', 1, '20030401', '20060331', '居宅介護支援・設備', 920, '01', '03')"})
        execute(QString::fromUtf8(sql));
    ASSERT_TRUE(world->reloadMaster());

    const EquipmentFeeCase cases[] = {
        {"2005-06 with the equipment", 20, 200507, "0000001********|6|438211|920|9200|20010325|-|-"},
        {"2002-10 with the equipment", 20, 200211, "0000001********|6|438112|790|7900|20010325|-|-"},
        {"2005-06 with another equipment", 10, 200507, "0000001********|6|431211|850|8500|20010325|-|-"},
    };
    for (const EquipmentFeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        execute(QStringLiteral("update BASIC.MSVC機関体制設備 set 体制設備ＣＤ = %1 where サービス機関ＣＤ = 103").arg(c.equipment));
        ASSERT_EQ(world->run(c.claimMonth, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
        EXPECT_EQ(fees(c.claimMonth), QStringList{QString::fromUtf8(c.fee)});
    }
}

// Before 2003-04 the fee follows the care level that governs the month's slip: 0000001 is
// 要介護３ (code 5, limit 26750) up to 2002-10-15 and 要介護２ (code 4, limit 19480) from the
// 16th, the two certifications paired. The statement takes the latest level (要介護２, whose
// code would be 431112 with 720 units), the slip the higher limit's: 要介護３, code 431113,
// here 840 units, 8400 yen at 10.00 yen a unit.
TEST_P(CarePlanFeeRun, TheFeeBeforeApril2003TakesTheSlipsCareLevel)
{
    world->addEarlyCarePlan();
    for (const char* table : {"要介護認定情報履歴", "要介護認定情報VIEW"})
        execute(QStringLiteral("update BASIC.%1 set 二次要介護区分ＣＤ = 5, 有効期間終了 = to_date('2002/10/15', 'yyyy/mm/dd'),"
                               " 訪問通所適用期間至 = to_date('2002/10/15', 'yyyy/mm/dd'), 訪問通所限度基準額 = 26750"
                               " where ＩＤ番号 = '0000001********' and ＳＥＱＮＯ = 2")
                    .arg(QString::fromUtf8(table)));
    for (const char* sql :
         {"insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, 二次要介護区分ＣＤ,"
          " 有効期間開始, 有効期間終了, 認定決定日, 訪問通所適用期間自, 訪問通所適用期間至, 訪問通所限度基準額, ペアフラグ)"
          " values ('0000001********', 3, to_date('2002/10/10', 'yyyy/mm/dd'), '0', 3, 4, to_date('2002/10/16', 'yyyy/mm/dd'),"
          " to_date('2006/03/31', 'yyyy/mm/dd'), to_date('2002/10/10', 'yyyy/mm/dd'), to_date('2002/10/16', 'yyyy/mm/dd'),"
          " to_date('2006/03/31', 'yyyy/mm/dd'), 19480, 1)",
          "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, 二次要介護区分ＣＤ,"
          " 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所適用期間自, 訪問通所適用期間至, 訪問通所限度基準額, ペアフラグ)"
          " values ('0000001********', 3, to_date('2002/10/10', 'yyyy/mm/dd'), '0', 3, 4, to_date('2002/10/16', 'yyyy/mm/dd'),"
          " to_date('2006/03/31', 'yyyy/mm/dd'), to_date('2002/10/16', 'yyyy/mm/dd'), to_date('2002/10/16', 'yyyy/mm/dd'),"
          " to_date('2006/03/31', 'yyyy/mm/dd'), 19480, 1)",
          "insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
          " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\")"
          " values (600, '43', '1113', 1, '20000401', '20030331', '居宅介護支援３', 840, '01', '03')"})
        execute(QString::fromUtf8(sql));
    ASSERT_TRUE(world->reloadMaster());

    ASSERT_EQ(world->run(200211, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
    EXPECT_EQ(fees(200211), QStringList{QStringLiteral("0000001********|6|431113|840|8400|20010325|-|-")});
}

// From 2003-04 a slip with four or more service kinds switches the fee to 431212 (here 1000
// units, 10000 yen at 10.00 yen a unit), and the slip counted is the one the run makes for
// the month, not the one the run removed. 0000001's June 2005: visit care at 101 (kind 11) on
// the 6th and 13th, day service at 102 (kind 15) on the 7th and 14th, day care at 104 (kind
// 16, made as a copy of the day service) on the 8th and 15th, short stay at 202 (kind 21) on
// the 20th and 21st; the services, their settings and prices taken back to 2000-04.
TEST_P(CarePlanFeeRun, TheFeeFromApril2003CountsTheKindsOfTheRunsSlip)
{
    world->addEarlyCarePlan();
    for (const char* sql :
         {"update BASIC.MSVC機関体制設備VIEW set 適用開始日 = to_date('2000/04/01', 'yyyy/mm/dd')"
          " where 適用開始日 = to_date('2010/04/01', 'yyyy/mm/dd') and サービス機関ＣＤ <> 103",
          "update BASIC.介護マスタVIEW set \"０４適用開始年月日\" = '20000401' where \"０４適用開始年月日\" = '20210401'"
          " or (\"０４適用開始年月日\" = '20240401' and 社会資源ＣＤ not in (110, 600))",
          "update BASIC.社会資源算定項目Ｍ set 適用開始日 = to_date('2000/04/01', 'yyyy/mm/dd')",
          "update BASIC.サービス項目部分Ｍ set 適用開始日 = to_date('2000/04/01', 'yyyy/mm/dd')",
          "update BASIC.社会資源別単価マスタ set 適用開始日 = to_date('2000/04/01', 'yyyy/mm/dd')"
          " where 適用開始日 = to_date('2015/04/01', 'yyyy/mm/dd') and 社会資源ＣＤ <> 600",
          "insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
          " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\")"
          " values (600, '43', '1212', 1, '20030401', '20060331', '居宅介護支援・四種類以上', 1000, '01', '03')"})
        execute(QString::fromUtf8(sql));
    const std::map<QString, QString> dayCare{{QStringLiteral("社会資源ＣＤ"), QStringLiteral("310")},
                                             {QStringLiteral("サービス種類ＣＤ"), QStringLiteral("16")},
                                             {QStringLiteral("サービス種類コード"), QStringLiteral("'16'")},
                                             {QStringLiteral("０１サービス種類CD"), QStringLiteral("'16'")},
                                             {QStringLiteral("サービス機関ＣＤ"), QStringLiteral("104")}};
    for (const char* table : {"社会資源マスタ", "社会資源種類マスタ", "Mレセプト社会資源", "介護マスタVIEW", "サービス項目部分Ｍ",
                              "社会資源算定項目Ｍ", "社会資源別単価マスタ"})
        copyRows(QStringLiteral("BASIC.") + QString::fromUtf8(table), QStringLiteral("社会資源ＣＤ = 300"), dayCare);
    for (const char* table : {"サービス機関", "MSVC機関体制設備VIEW", "サービス提供時間", "サービス機関休日"})
        copyRows(QStringLiteral("BASIC.") + QString::fromUtf8(table), QStringLiteral("サービス機関ＣＤ = 102"), dayCare);
    copyRows(QStringLiteral("BASIC.介護保険名称マスタ"), QStringLiteral("項番 = 30 and ＣＤ = 15"),
             {{QStringLiteral("ＣＤ"), QStringLiteral("16")}});
    for (int kikan : {101, 102, 104, 202})
        execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values ('0000001********',"
                               " %1, to_date('2001/04/01', 'yyyy/mm/dd'), to_date('2006/03/31', 'yyyy/mm/dd'))")
                    .arg(kikan));
    ASSERT_TRUE(world->reloadMaster());
    const auto june = [](int day) { return rtl::encodeDate(2005, 6, day); };
    for (int day : {6, 13})
        world->schedule("0000001", 101, 110, june(day), 900, 945);
    for (int day : {7, 14})
        world->schedule("0000001", 102, 300, june(day), 930, 1645);
    for (int day : {8, 15})
        world->schedule("0000001", 104, 310, june(day), 930, 1645);
    for (int day : {20, 21})
        world->schedule("0000001", 202, 320, june(day), 0, 2400);
    const auto slipKinds = [&] {
        return rows(QStringLiteral("select サービス種類コード from RECEIPT.給付管理票情報 where 提出年月 = 200507"
                                   " and 明細行番号 <> 99 order by 明細行番号"));
    };

    ASSERT_EQ(world->run(200507, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
    ASSERT_EQ(slipKinds(), (QStringList{QStringLiteral("11"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("21")}));
    EXPECT_EQ(fees(200507), QStringList{QStringLiteral("0000001********|6|431212|1000|10000|20010325|-|-")});

    // Without the day care the slip made again has three kinds, and the fee its base code,
    // though the slip this run removed had four.
    execute(QStringLiteral("delete from HOMECARE.月間利用計画 where サービス機関ＣＤ = 104"));
    ASSERT_EQ(world->run(200507, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    ASSERT_EQ(slipKinds(), (QStringList{QStringLiteral("11"), QStringLiteral("15"), QStringLiteral("21")}));
    EXPECT_EQ(fees(200507), QStringList{QStringLiteral("0000001********|6|431211|850|8500|20010325|-|-")});
}

// An office plans for care and for prevention: 0000003's prevention fee (form 72) of June is
// confirmed. Making the care agency's fees again leaves that claim as it was confirmed, its
// lines with it; it is no claim of the care agency's form, and the agency does not make one
// for 0000003.
TEST_P(CarePlanFeeRun, AConfirmedFeeOfTheOfficesOtherFeeFormIsLeftAsItIs)
{
    execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                           " 被保険者番号, 確定日付) values (202407, 202406, 1, '0000003********', 72, 1, '0000034567',"
                           " to_date('2024/07/05', 'yyyy/mm/dd'))"));
    execute(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                           " 被保険者番号, 点数, 請求金額) values (202407, 202406, 1, '0000003********', 72, 1, '0000034567', 438,"
                           " 4993)"));
    execute(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報明細 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                           " 被保険者番号, SEQNO, サービス種類コード, サービス項目コード, 単位数, 日数回数, サービス単位数, 順位)"
                           " values (202407, 202406, 1, 1, '0000003********', '0000034567', 1, '46', '1111', '438', '1', '438', 1)"));
    ASSERT_EQ(world->run(202407, {103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, 様式ＣＤ, 点数, 請求金額 from RECEIPT.居宅SVC計画費情報 where 請求年月 = 202407"
                                  " order by ＩＤ番号")),
              (QStringList{QStringLiteral("0000001********|6|1086|12380"), QStringLiteral("0000002********|6|1411|16085"),
                           QStringLiteral("0000003********|72|438|4993")}));
    EXPECT_EQ(feeLines(202407), (QStringList{QStringLiteral("0000001********|1|431111|1086|1|1086"),
                                              QStringLiteral("0000002********|1|431121|1411|1|1411"),
                                              QStringLiteral("0000003********|1|461111|438|1|438")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, CarePlanFeeRun, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
