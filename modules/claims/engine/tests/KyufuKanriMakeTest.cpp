// Benefit-management slips made through the claim object from a month of the demonstration
// database (schema/seed), on both engines. The care-plan office is office 1 (agency 103,
// resource 600, office number 1370100011), whose care manager 1 (number 13012345) is in charge
// of both recipients. Figures worked out by hand from the demonstration master:
//
// - Recipient 0000001 (要介護２, limit 19705 units), April 2024: visit care at 101 (office 1) on
//   the 3rd, 10th and 17th (身体介護２ 387 units each, and 初回加算 200 once) = 1361 units of
//   kind 11; day service at 102 (office 1) on the 5th and 12th (7-8 h 777 + 入浴介助加算Ⅰ 40)
//   = 1634 units of kind 15. All offices are of class 1: designated 2995, others 0.
// - Recipient 0000002, June 2024, certified 要介護１ (16765) and from the 15th 要介護３ (27048):
//   the slip takes the higher limit and its certification's period. Visit care at 301 (office
//   3, 1370100037, discount rate 95 %) on the 4th and the 18th: 387 × 0.95 = 367.65, rounded to
//   368, twice = 736 units of kind 11 (the slip counts the discounted units); short stay at 202
//   (office 2, 1370100029) on the 10th to 12th while 要介護１ (603 a day) and on the 20th and
//   21st while 要介護３ (745 a day), each day with 送迎加算 (184): 1809 + 1490 + 920 = 4219
//   units of kind 21. Designated 4955.

#include "DemoClaimFixture.h"

#include "calc/CareCalc.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/BenefitFigures.h"
#include "modules/claims/engine/CareManagerLookup.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "platform/testing/FaultInjector.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

class SlipFromTheClaimObject : public claimtest::DemoClaimTest {
protected:
    void SetUp() override
    {
        DemoClaimTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The care manager's assignments are of the care benefit.
        execute(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1'"));
        for (int day : {3, 10, 17})
            schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
        for (int day : {5, 12})
            schedule("0000001", 102, 300, 10, d(2024, 4, day), 900, 1630);
        for (int day : {4, 18})
            schedule("0000002", 301, 110, 10, d(2024, 6, day), 1000, 1045);
        for (int day : {10, 11, 12, 20, 21})
            schedule("0000002", 202, 320, 20, d(2024, 6, day), 0, 2400);
    }

    // The claim object of a slip of the care-plan office 1, with the claim header the creation
    // run writes before it.
    std::unique_ptr<TKaigoSeikyu> slipClaim(const char* id, const char* hihoken, int serviceYM, int form = 12)
    {
        const int claimYM = serviceYM % 100 == 12 ? serviceYM + 89 : serviceYM + 1;
        auto object = std::make_unique<TKaigoSeikyu>(master, hoken, context, check, logQuery, claimYM, 1);
        object->SetSeikyuKey(serviceYM, calctest::stored(id), -1, form, QString::fromLatin1(hihoken), 1, false);
        hoken.HokensyaNo = QStringLiteral("139998");  // as the screens store it with the keys
        TRiyosyaSkInfo header(hoken);
        EXPECT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, object->ClaimKey(), 1, 1, false));
        return object;
    }

    // The slip lines of a recipient: line number, service office, office kind, service kind,
    // planned units, the three totals.
    QStringList slipLines(const char* id)
    {
        return rows(QStringLiteral("select 明細行番号, サービス事業所ＣＤ, 事業所区分コード, nvl(サービス種類コード, '-'),"
                                   " 給付計画点数日数, 指定サービス分小計, 基準該当サービス小計, 合計点数日数"
                                   " from RECEIPT.給付管理票情報 where ＩＤ番号 = '")
                    + calctest::stored(id) + QStringLiteral("' order by 明細行番号"));
    }

    // What every line of a recipient's slip repeats from the header.
    QStringList slipHeaders(const char* id)
    {
        return rows(QStringLiteral("select distinct 提出年月, 対象年月, 居宅介護支援事業所CD, 種別区分コード, 被保険者番号, 市町村ＣＤ,"
                                   " 作成区分コード, 計画作成区分コード, 支給限度額, to_char(限度額適用期間開始, 'yyyymmdd'),"
                                   " to_char(限度額適用期間終了, 'yyyymmdd'), 委託有無, 担当職員ＣＤ, 担当支援専門員番号,"
                                   " nvl(委託先事業所番号, '-'), nvl(前月給付計画日数, -1)"
                                   " from RECEIPT.給付管理票情報 where ＩＤ番号 = '")
                    + calctest::stored(id) + QStringLiteral("'"));
    }

    bool shownFault() const
    {
        for (const ui::Message& message : messages.messages()) {
            if (message.text.contains(QStringLiteral("ORA-00600")))
                return true;
        }
        return false;
    }

};

TEST_P(SlipFromTheClaimObject, VisitAndDayServicesOfOneOffice)
{
    const QStringList before = db::testing::databaseSnapshot(database());
    auto claim = slipClaim("0000001", "0000012345", 202404);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }))
        << qPrintable(messages.lastMessage().text);
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(claim->Institution(), 103);

    EXPECT_EQ(slipLines("0000001"), (QStringList{QStringLiteral("0|1|1|11|1361|-|-|-"), QStringLiteral("1|1|1|15|1634|-|-|-"),
                                                 QStringLiteral("99|-1|1|-|0|2995|0|2995")}));
    EXPECT_EQ(slipHeaders("0000001"),
              (QStringList{QStringLiteral("202405|202404|1|3|0000012345|1|1|1|19705|20240401|20260331|1|1|13012345|-|-1")}));
    // The slip's own check, then the claim's and the care-plan fee claim's of the month.
    EXPECT_EQ(writers.checkedForms, (std::vector<int>{12, 12, 6}));
    EXPECT_EQ(rows(QStringLiteral("select 氏名, 被保険者番号 from RECEIPT.利用者情報 where 様式ＣＤ = 12")),
              (QStringList{QStringLiteral("山田 花子|0000012345")}));

    // Made again: the same rows.
    const QStringList made = db::testing::databaseSnapshot(database());
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), made);

    // Deleted: exactly its rows go (the header the creation run wrote included); the office
    // rows of the month stay for the office's other claims. The care-plan fee claim of the
    // month is checked again without the slip, also by an object that made nothing.
    writers.checkedForms.clear();
    ASSERT_TRUE(inTransaction([&] { return claim->DeleteSeikyu(query, query2, query3); }));
    EXPECT_EQ(writers.checkedForms, (std::vector<int>{6}));
    TKaigoSeikyu fresh(master, hoken, context, check, logQuery, 202405, 1);
    fresh.SetSeikyuKey(202404, calctest::stored("0000001"), -1, 12, QStringLiteral("0000012345"), 1, false);
    ASSERT_TRUE(inTransaction([&] { return fresh.DeleteSeikyu(query, query2, query3); }));
    EXPECT_EQ(writers.checkedForms, (std::vector<int>{6, 6}));
    execute(QStringLiteral("delete from RECEIPT.事業所情報"));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

TEST_P(SlipFromTheClaimObject, OfficesElsewhereAndACertificationChangingMidMonth)
{
    auto claim = slipClaim("0000002", "0000023456", 202406);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }))
        << qPrintable(messages.lastMessage().text);
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(slipLines("0000002"), (QStringList{QStringLiteral("0|2|1|21|4219|-|-|-"), QStringLiteral("1|3|1|11|736|-|-|-"),
                                                 QStringLiteral("99|-1|1|-|0|4955|0|4955")}));
    EXPECT_EQ(slipHeaders("0000002"),
              (QStringList{QStringLiteral("202407|202406|1|3|0000023456|1|1|1|27048|20240615|20250630|1|1|13012345|-|-1")}));
    // The service offices' rows of the month are written with the slip.
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ from RECEIPT.事業所情報 where 請求年月 = 202407 order by 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    const QStringList made = db::testing::databaseSnapshot(database());
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), made);
}

// An office that keeps the recipient's month outside benefit management writes no slip lines:
// the old slip is deleted and nothing takes its place.
TEST_P(SlipFromTheClaimObject, AMonthOutsideBenefitManagementWritesNoLines)
{
    auto claim = slipClaim("0000001", "0000012345", 202404);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    ASSERT_EQ(slipLines("0000001").size(), 3);
    execute(QStringLiteral("insert into HOMECARE.月間給付管理外 (サービス機関ＣＤ, 年月, ＩＤ番号) values (103, 202404, '0000001********')"));
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_TRUE(slipLines("0000001").isEmpty());
}

// The benefit-management slip of the older visit/day form 10 is the same slip.
TEST_P(SlipFromTheClaimObject, FormTenMakesTheSameSlip)
{
    auto claim = slipClaim("0000001", "0000012345", 202404, 10);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }))
        << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(slipLines("0000001").size(), 3);
    EXPECT_EQ(writers.checkedForms, (std::vector<int>{10, 10}));
}

// A make that fails at any statement leaves every table as it was, the slip it replaces
// included. Some reads of the calculation library answer a failure with a safe value after
// showing it: those runs succeed, but never with the fault unseen.
TEST_P(SlipFromTheClaimObject, AFailureAtAnyStatementLeavesTheTablesAsBefore)
{
    auto claim = slipClaim("0000002", "0000023456", 202406);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    const QStringList before = db::testing::databaseSnapshot(database());
    int failedRuns = 0;
    int toleratedRuns = 0;
    for (qint64 n = 1;; ++n) {
        bool ok = false;
        bool fired = false;
        messages.clear();
        {
            db::testing::FaultInjector fault(database(), n);
            ok = inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); });
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_TRUE(ok);
            break;
        }
        if (ok) {
            ++toleratedRuns;
            EXPECT_TRUE(shownFault()) << "a fault at statement " << n << " was lost";
            ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
        } else {
            ++failedRuns;
            ASSERT_EQ(db::testing::databaseSnapshot(database()), before) << "statement " << n;
        }
        ASSERT_LT(n, 3000);
    }
    EXPECT_GT(failedRuns, 20);
    EXPECT_LE(toleratedRuns, failedRuns);
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

// Finishing the month counts the office's confirmed slips of the submission month into the
// summary: insurer 139998 (00139998) and office number 1370100011 share the prefecture 13.
TEST_P(SlipFromTheClaimObject, FinishingTheMonthCountsTheConfirmedSlips)
{
    schedule("0000002", 301, 110, 10, d(2024, 4, 8), 1000, 1045);
    auto first = slipClaim("0000001", "0000012345", 202404);
    ASSERT_TRUE(inTransaction([&] { return first->MakeSeikyu(query, query2, query3); }));
    auto second = slipClaim("0000002", "0000023456", 202404);
    ASSERT_TRUE(inTransaction([&] { return second->MakeSeikyu(query, query2, query3); }));
    const auto confirm = [&](TKaigoSeikyu& claim, const char* hihoken) {
        TRiyosyaSkInfo header(hoken);
        ASSERT_TRUE(header.fUpdRiyosyaSeikyuJyokyo(query, claim.ClaimKey(), d(2024, 5, 10), 0, false, 1,
                                                   QString::fromLatin1(hihoken), 1));
    };
    const QString summary = QStringLiteral("select 作成区分, 保険者番号, 自訪新規件数, 他訪新規件数, 自短新規件数"
                                           " from RECEIPT.給付管理票総括票 where 提出年月 = 202405 and 居宅介護支援事業所CD = 1");
    confirm(*first, "0000012345");
    ASSERT_TRUE(inTransaction([&] { return second->KakuteiSeikyu(query); }));
    EXPECT_EQ(rows(summary), (QStringList{QStringLiteral("1|0|1|0|0")}));
    confirm(*second, "0000023456");
    ASSERT_TRUE(inTransaction([&] { return second->KakuteiSeikyu(query); }));
    EXPECT_EQ(rows(summary), (QStringList{QStringLiteral("1|0|2|0|0")}));
}

// Finishing the month of a confirmed slip is all or nothing: a failure at any of its
// statements leaves the summary as it was.
TEST_P(SlipFromTheClaimObject, FinishingTheMonthIsAllOrNothing)
{
    auto claim = slipClaim("0000001", "0000012345", 202404);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    TRiyosyaSkInfo header(hoken);
    ASSERT_TRUE(inTransaction([&] {
        return header.fUpdRiyosyaSeikyuJyokyo(query, claim->ClaimKey(), d(2024, 5, 10), 0, false, 1,
                                              QStringLiteral("0000012345"), 1);
    }));
    const int failures =
        db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return claim->KakuteiSeikyu(query); }); });
    EXPECT_GE(failures, 3) << "the office row, the deletion and the summary were each tried";
    EXPECT_EQ(rows(QStringLiteral("select 作成区分, 自訪新規件数 from RECEIPT.給付管理票総括票"
                                  " where 提出年月 = 202405 and 居宅介護支援事業所CD = 1")),
              (QStringList{QStringLiteral("1|1")}));
}

// A slip copied into later claim months: its lines and header again; a re-claim (kind 3) is a
// new slip, a correction (kind 4) is a corrected slip claimed as a re-claim; without the
// source slip nothing is copied.
TEST_P(SlipFromTheClaimObject, ASlipIsCopiedIntoAnotherClaimMonth)
{
    auto claim = slipClaim("0000001", "0000012345", 202404);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    const auto slipOf = [&](int claimMonth) {
        return rows(QStringLiteral("select 明細行番号, サービス事業所ＣＤ, nvl(サービス種類コード, '-'), 給付計画点数日数, 合計点数日数,"
                                   " 作成区分コード, 支給限度額, to_char(限度額適用期間開始, 'yyyymmdd'), 担当職員ＣＤ"
                                   " from RECEIPT.給付管理票情報 where 提出年月 = %1 order by 明細行番号").arg(claimMonth));
    };
    const QStringList made = slipOf(202405);
    ASSERT_EQ(made.size(), 3);
    const auto withCreationClass = [&](const char* creationClass) {
        QStringList expected;
        for (const QString& line : made) {
            QStringList columns = line.split(u'|');
            columns[5] = QString::fromLatin1(creationClass);
            expected << columns.join(u'|');
        }
        return expected;
    };
    const auto claimKind = [&](int claimMonth) {
        TKaigoSeikyu copied(master, hoken, context, check, logQuery, claimMonth, 1);
        copied.SetSeikyuKey(202404, calctest::stored("0000001"), -1, 12, QStringLiteral("0000012345"), 1, false);
        TSeikyuJyokyo jyokyo;
        EXPECT_TRUE(copied.GetSeikyuJyokyo(query, 0, jyokyo));
        return jyokyo.Exists ? jyokyo.SeikyuKbn : -1;
    };
    ASSERT_TRUE(inTransaction([&] { return claim->SeikyuCopy(query, query2, query3, 202405, 202404, 202406, 202404, 4); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(slipOf(202406), withCreationClass("2"));
    EXPECT_EQ(claimKind(202406), 3);
    ASSERT_TRUE(inTransaction([&] { return claim->SeikyuCopy(query, query2, query3, 202406, 202404, 202407, 202404, 3); }));
    EXPECT_EQ(slipOf(202407), withCreationClass("1"));
    EXPECT_EQ(claimKind(202407), 3);
    EXPECT_EQ(slipOf(202405), made) << "the source stays";

    execute(QStringLiteral("delete from RECEIPT.給付管理票情報 where 提出年月 = 202405"));
    const QStringList before = db::testing::databaseSnapshot(database());
    EXPECT_FALSE(inTransaction([&] { return claim->SeikyuCopy(query, query2, query3, 202405, 202404, 202408, 202404, 3); }));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

// The care manager in charge: the assignment with the latest start that overlaps the month;
// for preventive support a manager without a number counts as none.
TEST_P(SlipFromTheClaimObject, CareManagerInCharge)
{
    execute(QStringLiteral("insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日, 終了日, 保険給付区分)"
                           " values ('0000001********', 103, 2, to_date('2024/04/10', 'yyyy/mm/dd'), null, '1')"));
    execute(QStringLiteral("insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日, 終了日, 保険給付区分)"
                           " values ('0000001********', 103, 1, to_date('2024/05/01', 'yyyy/mm/dd'), null, '1')"));
    const struct {
        int month;
        int sigen;
        int staff;
        const char* number;
    } cases[] = {
        {4, 600, 2, ""},           // the later of the two April assignments; no number needed for care
        {3, 600, -1, ""},          // nothing before April
        {5, 600, 1, "13012345"},   // the assignment starting on the 1st
    };
    const QString key = calctest::stored("0000001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        TTantoCareManager manager;
        manager.ItakuJigyosyoCD = QStringLiteral("kept");
        ASSERT_TRUE(fGetTantoCareManager(query, 1, c.sigen, key, d(2024, c.month, 1),
                                         rtl::lastDayOfMonth(d(2024, c.month, 1)), manager));
        EXPECT_EQ(manager.SyokuinCD, c.staff);
        EXPECT_EQ(manager.SenmoninNo, QString::fromLatin1(c.number));
        EXPECT_EQ(manager.ItakuJigyosyoCD, QStringLiteral("kept"));
        EXPECT_FALSE(manager.Itaku);
    }
}

// The care manager through the groupware's care-management rows. Office 1 has the care-plan
// agency 103 (600) and, here, the preventive-support agency 104 (1600); agency 301 belongs to
// office 3 (1370100037). Operation project 7/8 (kind 20) serves 103 and 104.
TEST_P(SlipFromTheClaimObject, CareManagerInTheGroupwareView)
{
    execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) values (104, 'デモ予防支援', 1600, 1)"));
    execute(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 介護支援専門員番号) values (5, '小林', '13055555')"));
    execute(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (7, 8, 20, '103,104')"));
    const auto viewRow = [&](const char* columns, const char* values) {
        execute(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, %1) values (7, 8, '0000001********', %2)")
                    .arg(QString::fromUtf8(columns), QString::fromUtf8(values)));
    };
    // The staff member in charge and a consignee, newest start first; an older row and one
    // that starts after the month do not count.
    const char* managed = "支援担当者ＣＤ, 開始日, 終了日, 委託先有無, 委託先事業者ＣＤ, 委託先担当者ＣＤ";
    viewRow(managed, "2, to_date('2024/03/01', 'yyyy/mm/dd'), null, '1', null, null");
    viewRow(managed, "1, to_date('2024/04/10', 'yyyy/mm/dd'), to_date('2024/05/01', 'yyyy/mm/dd'), '2', 301, 5");
    viewRow(managed, "2, to_date('2024/06/01', 'yyyy/mm/dd'), null, '1', null, null");
    // The consigning row of agency 104: its consignor staff and number, the consignee's.
    viewRow("支援担当者ＣＤ, 支援担当番号, 支援事業者ＣＤ, 開始日, 委託元有無, 委託元事業者ＣＤ, 委託元担当者ＣＤ, 委託元担当番号",
            "5, '13055555', 301, to_date('2024/04/01', 'yyyy/mm/dd'), '2', 104, 2, '13022222'");
    TMasterInfo withAgency;
    ASSERT_TRUE(fGetMasterInfo(query, query2, withAgency));

    // The user's operation projects tell whether office 1 consigns its preventive support.
    TTessivaneAppEx menu;
    menu.SetUser(std::make_unique<TZXUser>());
    auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(7);
    const auto project = [&](int id, int kind, const QString& agencies) {
        auto* added = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        added->UnyoProjectID()->SetNumber(id);
        added->UnyoTypeID()->SetNumber(kind);
        added->KikanList()->SetStrings({agencies});
        auto* range = static_cast<TZXTantoRange*>(menu.User()->TantoRangeList()->ZXAdd());
        range->UnyoGroupID()->SetNumber(7);
        range->UnyoProjectID()->SetNumber(id);
    };
    context.inSystemKind = 1;
    context.clMenu = &menu;

    const struct {
        const char* name;
        int sigen;
        int userProjectKind;  // 0: the user works in no project
        int staff;
        const char* number;
        bool itaku;
        const char* itakuOffice;
        const char* itakuOfficeNo;
        const char* itakuNumber;
        int itakuStaff;
    } cases[] = {
        {"care: the newest row, its consignee not asked", 600, 0, 1, "13012345", false, "kept", "", "", -1},
        {"preventive, not consigning: the consignee of the row", 1600, 0, 1, "13012345", true, "3", "1370100037",
         "13055555", 5},
        {"preventive, a project of kind 400 says it does not consign", 1600, 400, 1, "13012345", true, "3",
         "1370100037", "13055555", 5},
        {"preventive, consigning: the consigning row's manager and its consignee", 1600, 20, 2, "13022222", true,
         "3", "1370100037", "13055555", 5},
    };
    const QString key = calctest::stored("0000001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu.User()->TantoRangeList()->Clear();
        group->UnyoProjectList()->Clear();
        if (c.userProjectKind != 0)
            project(9, c.userProjectKind, QStringLiteral("104"));
        TTantoCareManager manager;
        manager.ItakuJigyosyoCD = QStringLiteral("kept");
        ASSERT_TRUE(fGetCareManager(context, withAgency, query, 1, c.sigen, key, d(2024, 5, 1), d(2024, 5, 31), manager));
        EXPECT_EQ(manager.SyokuinCD, c.staff);
        EXPECT_EQ(manager.SenmoninNo, QString::fromLatin1(c.number));
        EXPECT_EQ(manager.Itaku, c.itaku);
        EXPECT_EQ(manager.ItakuJigyosyoCD, QString::fromLatin1(c.itakuOffice));
        EXPECT_EQ(manager.ItakuJigyosyoNo, QString::fromLatin1(c.itakuOfficeNo));
        EXPECT_EQ(manager.ItakuSenmoninNo, QString::fromLatin1(c.itakuNumber));
        EXPECT_EQ(manager.ItakuSyokuinCD, c.itakuStaff);
    }
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);

    // Without the integrated-system flag the staff assignments answer: office 1's 1600 agency
    // has none.
    context.inSystemKind = 0;
    TTantoCareManager manager;
    ASSERT_TRUE(fGetCareManager(context, withAgency, query, 1, 1600, key, d(2024, 5, 1), d(2024, 5, 31), manager));
    EXPECT_EQ(manager.SyokuinCD, -1);
    EXPECT_FALSE(manager.Itaku);
    context.clMenu = nullptr;
}

// With the integrated-system flag the slip names the care manager of the groupware's rows.
TEST_P(SlipFromTheClaimObject, TheSlipOfAnIntegratedInstallationTakesTheGroupwaresCareManager)
{
    execute(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (7, 8, 20, '103')"));
    execute(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援担当者ＣＤ, 開始日)"
                           " values (7, 8, '0000001********', 2, to_date('2024/04/01', 'yyyy/mm/dd'))"));
    context.inSystemKind = 1;
    auto claim = slipClaim("0000001", "0000012345", 202404);
    ASSERT_TRUE(inTransaction([&] { return claim->MakeSeikyu(query, query2, query3); }));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(rows(QStringLiteral("select distinct 担当職員ＣＤ from RECEIPT.給付管理票情報 where ＩＤ番号 = '0000001********'")),
              (QStringList{QStringLiteral("2")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, SlipFromTheClaimObject, db::testing::testEngines(), db::testing::engineTestName);

// ---- The short-stay slip lines from the summary ---------------------------------------------

std::unique_ptr<TTSyukeiMeisai> stayRow(int kikan, const char* officeNo, const char* code, int days, int gendoFlag = 0)
{
    auto row = std::make_unique<TTSyukeiMeisai>();
    row->KikanCD = kikan;
    row->JigyosyoNo = QString::fromLatin1(officeNo);
    row->ServiceCD = QString::fromLatin1(code);
    row->GendoNaiNissu = days;
    row->GendoFlag = gendoFlag;
    return row;
}

TEST(ShortStaySlipLines, DaysPerOfficeAndKindLessTheTwinDays)
{
    TMasterInfo master;
    for (const auto& [code, no, kbn] : {std::tuple{1, "1370100011", "1"}, std::tuple{2, "1370100029", "2"}}) {
        auto office = std::make_unique<TJigyosyo>();
        office->JigyosyoCD = code;
        office->JigyosyoNo = QString::fromLatin1(no);
        office->JigyosyoKbnCD = QString::fromLatin1(kbn);
        master.JigyosyoList.push_back(std::move(office));
    }
    TOwnedList<TTSyukeiMeisai> rows;
    rows.push_back(stayRow(11, "1370100011", "212211", 6));
    rows.push_back(stayRow(11, "1370100011", "219200", 4));   // same office and kind: one line
    rows.push_back(stayRow(11, "1370100011", "", 9, 1));      // outside the allowance: left out
    rows.push_back(stayRow(21, "1370100029", "221111", 2));   // class 2: the others
    rows.push_back(stayRow(31, "", "221111", 5));             // no office number: left out
    rows.push_back(stayRow(41, "1370100099", "221111", 1));   // unknown office: the others
    const std::vector<TTwinDays> twin{{11, QStringLiteral("21"), 3}, {41, QStringLiteral("22"), 1}};
    TTKyufuRep rep;
    fFillTKyufuKanriRep(master, rows, twin, rep);

    ASSERT_EQ(rep.Items.size(), 2u);  // the unknown office's only day was a twin day
    EXPECT_EQ(rep.Items[0]->JigyosyoNo, QStringLiteral("1370100011"));
    EXPECT_EQ(rep.Items[0]->ServiceSyurui, QStringLiteral("21"));
    EXPECT_EQ(rep.Items[0]->KeikakuTensu, QStringLiteral("7"));  // 10 days, 3 of them twin days
    EXPECT_EQ(rep.Items[0]->JigyosyoKbnIndex, 0);
    EXPECT_EQ(rep.Items[1]->KeikakuTensu, QStringLiteral("2"));
    EXPECT_EQ(rep.Items[1]->JigyosyoKbnIndex, 1);
    EXPECT_EQ(rep.SiteiSyokei, QStringLiteral("7"));
    EXPECT_EQ(rep.KijunGaitoSyokei, QStringLiteral("2"));
    EXPECT_EQ(rep.Gokei, QStringLiteral("9"));
}

TEST(ShortStaySlipLines, SameMonth)
{
    const rtl::TDateTime february = d(2024, 2, 14);
    EXPECT_TRUE(fChkSameMonth(d(2024, 2, 1), february));
    EXPECT_TRUE(fChkSameMonth(d(2024, 2, 29), february));
    EXPECT_FALSE(fChkSameMonth(d(2024, 1, 31), february));
    EXPECT_FALSE(fChkSameMonth(d(2024, 3, 1), february));
}

} // namespace
