// The claim data creation run on the demonstration database, on both engines: the month's
// claims equal to what the claim object makes for each recipient alone, the statuses, a
// re-run over an earlier one, cancelling, and a failure at each statement.

#include "ClaimBuildFixture.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <QHash>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using claimbuildtest::ClaimBuildTest;
using claimbuildtest::ClaimWorld;

constexpr int kJuly = 202407;  // claim month of the June 2024 services

// Every row of every table, with the stamps the writers give a header (更新日付, the time of
// writing) cleared first, so that two databases that hold the same claims compare equal.
QStringList claimsOf(ClaimWorld& world)
{
    world.execute(QStringLiteral("update RECEIPT.利用者請求情報 set 更新日付 = null"));
    return db::testing::databaseSnapshot(world.database());
}

// The lines only one of two snapshots holds, "-" for the first and "+" for the second.
std::string differences(const QStringList& first, const QStringList& second)
{
    QStringList lines;
    for (const QString& line : first) {
        if (!second.contains(line))
            lines << QStringLiteral("- ") + line;
    }
    for (const QString& line : second) {
        if (!first.contains(line))
            lines << QStringLiteral("+ ") + line;
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST_P(ClaimBuildTest, TheMonthEqualsTheClaimsMadeForEachRecipientAlone)
{
    world->addJuneSchedules();
    ASSERT_EQ(world->run(kJuly, {101, 202}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
    EXPECT_TRUE(world->processed);
    // The statuses of both organisations, created today; the claim-management row is for
    // care-planning offices only.
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 請求年月, サービス機関ＣＤ, 状態区分, to_char(取込日, 'yyyymmdd'), 確認日"
                                  " from RECEIPT.請求処理状態 order by サービス機関ＣＤ")),
              (QStringList{QStringLiteral("1|202407|101|1|20240710|-"), QStringLiteral("2|202407|202|1|20240710|-")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.請求管理")), QStringList{QStringLiteral("0")});
    // The two claims were made: visit and day service of 0000001 on form 1, the short stay of
    // 0000002 on form 2.
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, ＩＤ番号, 様式ＣＤ from RECEIPT.利用者請求情報 order by 1, 2, 3")),
              (QStringList{QStringLiteral("1|0000001********|1"), QStringLiteral("2|0000002********|2")}));
    EXPECT_FALSE(rows(QStringLiteral("select サービス種類コード from RECEIPT.明細情報 where 事業所ＣＤ = 1")).isEmpty());
    EXPECT_FALSE(rows(QStringLiteral("select サービス種類コード from RECEIPT.明細情報 where 事業所ＣＤ = 2")).isEmpty());
    // A statement's header carries the day of its save, without a time, however it was made.
    const QString stamps = QStringLiteral("select 様式ＣＤ, to_char(更新日付, 'yyyy/mm/dd hh24:mi:ss')"
                                          " from RECEIPT.利用者請求情報 order by 1");
    const QString today = rtl::formatDateTime(u"yyyy/mm/dd", rtl::today()) + QStringLiteral(" 00:00:00");
    const QStringList stamped = {QStringLiteral("1|") + today, QStringLiteral("2|") + today};
    EXPECT_EQ(rows(stamps), stamped);
    world->execute(QStringLiteral("delete from RECEIPT.請求処理状態"));
    const QStringList byTheRun = claimsOf(*world);

    // The same month made one claim at a time on a database of its own.
    ClaimWorld alone(GetParam());
    ASSERT_TRUE(alone.available());
    ASSERT_TRUE(alone.reloadMaster());
    alone.addJuneSchedules();
    ASSERT_TRUE(alone.makeAlone(kJuly, 1, "0000001", 1, "0000012345")) << qPrintable(shown());
    ASSERT_TRUE(alone.makeAlone(kJuly, 2, "0000002", 2, "0000023456")) << qPrintable(shown());
    EXPECT_EQ(alone.rows(stamps), stamped);
    const QStringList madeAlone = claimsOf(alone);
    EXPECT_TRUE(byTheRun == madeAlone) << differences(byTheRun, madeAlone);
}

// A claim of the month as the claim screens make it alone: office, recipient, form, insured number.
struct AloneClaim {
    int office;
    const char* id;
    int form;
    const char* hihokenNo;
};

// A month of several offices and forms, in both fee generations: the run shares its reads and
// office rows among the claims, and every table still equals what the claims made one at a
// time store. Office 1 has a structure row without a care-plan price newer than its priced
// one; 0000001 is claimed by the visit organisation and by the planning agency.
struct MixedMonth {
    const char* name;
    int claimMonth;
    bool early;  // 0000001 planned and certified before 2006-04
    std::vector<int> organisations;
    std::vector<AloneClaim> claims;
    std::vector<int> findingForms;  // the check finds errors in the claims of these forms
    // 0000001 is under public assistance (law 12) for visit care and day service, whose master
    // excludes the day-service codes: its statement's payer and lines carry public numbers
    // and shares.
    bool publicAssistance = false;
};

TEST_P(ClaimBuildTest, AMixedMonthEqualsTheClaimsMadeForEachRecipientAlone)
{
    const MixedMonth months[] = {
        {"June 2024: visit, day and short stay, fees and slips of two recipients", kJuly, false, {101, 102, 202, 103},
         {{1, "0000001", 1, "0000012345"}, {2, "0000002", 2, "0000023456"}, {1, "0000001", 6, "0000012345"},
          {1, "0000001", 12, "0000012345"}, {1, "0000002", 6, "0000023456"}, {1, "0000002", 12, "0000023456"}},
         {}},
        {"June 2024 with findings in the statements of form 1 and the slips", kJuly, false, {101, 102, 202, 103},
         {{1, "0000001", 1, "0000012345"}, {2, "0000002", 2, "0000023456"}, {1, "0000001", 6, "0000012345"},
          {1, "0000001", 12, "0000012345"}, {1, "0000002", 6, "0000023456"}, {1, "0000002", 12, "0000023456"}},
         {1, 12}},
        {"June 2024 with findings in the fees", kJuly, false, {101, 202, 103},
         {{1, "0000001", 1, "0000012345"}, {2, "0000002", 2, "0000023456"}, {1, "0000001", 6, "0000012345"},
          {1, "0000001", 12, "0000012345"}, {1, "0000002", 6, "0000023456"}, {1, "0000002", 12, "0000023456"}},
         {6}},
        {"June 2024 with 0000001 under public assistance", kJuly, false, {101, 102, 202, 103},
         {{1, "0000001", 1, "0000012345"}, {2, "0000002", 2, "0000023456"}, {1, "0000001", 6, "0000012345"},
          {1, "0000001", 12, "0000012345"}, {1, "0000002", 6, "0000023456"}, {1, "0000002", 12, "0000023456"}},
         {},
         true},
        {"2005-06: the fee before 2006-04", 200507, true, {103},
         {{1, "0000001", 6, "0000012345"}, {1, "0000001", 12, "0000012345"}}, {}},
        {"2001-10: the fee with the two slips before 2002-01", 200111, true, {103},
         {{1, "0000001", 6, "0000012345"}, {1, "0000001", 10, "0000012345"}, {1, "0000001", 11, "0000012345"}},
         {11}},
    };
    for (const MixedMonth& month : months) {
        SCOPED_TRACE(month.name);
        const auto prepare = [&](ClaimWorld& target) {
            target.addJuneSchedules();
            target.addOfficeStructures();
            // Allocation priorities of the month, planned and actual, which the run reads for
            // the whole month at once.
            for (const char* row : {"HOMECARE.割振優先順位 values ('0000001********', 2024, 6, 1, 1, 102)",
                                    "HOMECARE.割振優先順位 values ('0000001********', 2024, 6, 1, 2, 101)",
                                    "HOMECARE.割振優先順位 values ('0000002********', 2024, 6, 2, 1, 202)",
                                    "HOMECARE.割振優先順位実績 values ('0000001********', 2024, 6, 1, 1, 101)"})
                target.execute(QStringLiteral("insert into ") + QString::fromUtf8(row).replace(
                                   QStringLiteral(" values"),
                                   QStringLiteral(" (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位, サービス機関ＣＤ) values")));
            // Planned units of June 2024, which the run reads for the whole month at once; one
            // of May that no claim of June takes.
            for (const char* row : {"(1, 110, 202406, '0000001********', 1234)", "(1, 300, 202406, '0000001********', null)",
                                    "(2, 320, 202406, '0000002********', 777)", "(1, 110, 202405, '0000002********', 999)"})
                target.execute(QStringLiteral("insert into BASIC.計画単位数 (事業所ＣＤ, 社会資源ＣＤ, 提供年月, ＩＤ番号, 計画単位数)"
                                              " values ")
                               + QString::fromUtf8(row));
            // An older stay of 0000001 at the agency, ended within June: the newest stay of the
            // month names the agency and its notification date.
            target.execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 届出年月日)"
                                          " values ('0000001********', 103, to_date('2024/01/01'), to_date('2024/06/10'),"
                                          " to_date('2023/12/20'))"));
            // 0000001's visit and day service start and stop within June.
            target.execute(QStringLiteral("update BASIC.利用履歴 set 開始年月日 = to_date('2024/06/0' || (サービス機関ＣＤ - 98)),"
                                          " 終了年月日 = to_date('2024/06/2' || (サービス機関ＣＤ - 96)),"
                                          " 中止理由ＣＤ = サービス機関ＣＤ - 100 where ＩＤ番号 = '0000001********'"
                                          " and サービス機関ＣＤ in (101, 102)"));
            // The run reads the plans of all its recipients at once: 0000001's visits of May
            // and July, which no claim of June takes, and a visit starting with a day service
            // (rows of one day and time, told apart by their resource); exceptional per-diem
            // days of June for 0000002 and of May for 0000001.
            target.schedule("0000001", 101, 110, rtl::encodeDate(2024, 5, 31), 900, 945);
            target.schedule("0000001", 101, 110, rtl::encodeDate(2024, 7, 1), 900, 945);
            target.schedule("0000001", 101, 110, rtl::encodeDate(2024, 6, 4), 930, 1015);
            for (const char* row : {"('0000002********', '202406', '2', '0000000000000000000111111100000')",
                                    "('0000001********', '202405', '2', '1111111111111111111111111111111')"})
                target.execute(QStringLiteral("insert into HOMECARE.月間例外日割日 (利用者ID, 年月, 自動手動区分, 例外日割日) values ")
                               + QString::fromUtf8(row));
            // Visits no plan line stands for, read with the plans: 0000001's of June at 101,
            // which its statement takes as performed, and of May, which no claim of June takes.
            for (const char* day : {"2024/06/08", "2024/05/25"})
                target.execute(QStringLiteral("insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ,"
                                              " 社会資源種類ＣＤ, 実施開始時間, 実施終了時間, 実施開始時間枝番)"
                                              " values ('0000001********', 101, to_date('%1'), 110, 10, 1000, 1045, 1)")
                                   .arg(QString::fromUtf8(day)));
            // A care-planning agency of office 2 where 0000002 stays for a few days of late
            // June: the newest stay of the month names the plan office of its statement, while
            // its slip's plan maker is the agency whose stay lasts to the month's end.
            target.execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ)"
                                          " values (204, '支援２', 600, 2)"));
            target.execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
                                          " values ('0000002********', 204, to_date('2024/06/25'), to_date('2024/06/28'))"));
            // The care managers of the agency, read for every recipient of the month at once:
            // 0000001's manager 1 gives way to a manager 3 from June 20, an assignment of
            // 0000002 ended in May; the other manager of 0000002 is manager 1 throughout.
            target.execute(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 介護支援専門員番号)"
                                          " values (3, '山田', '花子', '13099999')"));
            target.execute(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1'"));
            for (const char* row : {"('0000001********', 103, 3, to_date('2024/06/20'), null, '1')",
                                    "('0000002********', 103, 3, to_date('2024/01/01'), to_date('2024/05/31'), '1')"})
                target.execute(QStringLiteral("insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日, 終了日,"
                                              " 保険給付区分) values ")
                               + QString::fromUtf8(row));
            // The month's choices of the first-plan addition at the agency, read for every
            // recipient at once: 0000001 claims it in June, 0000002 leaves it out in June and
            // claims it in May, which no claim of June takes.
            for (const char* row : {"('0000001********', 103, 202406, 10, '2')", "('0000002********', 103, 202406, 10, '1')",
                                    "('0000002********', 103, 202405, 10, '2')"})
                target.execute(QStringLiteral("insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ,"
                                              " 算定有無) values ")
                               + QString::fromUtf8(row));
            if (month.publicAssistance) {
                for (const char* row :
                     {"BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号, 優先順位, 公費給付率)"
                      " values (1, to_date('2000/04/01'), '生活保護', '12', 1, 100)",
                      "BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費受給者番号, 公費負担者番号,"
                      " 公費給付率) values ('0000001********', 1, to_date('2024/04/01'), 1234567, 12130010, 100)",
                      "BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                      " values (1, 110, -1, to_date('2000/04/01'))",
                      "BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                      " values (1, 300, -1, to_date('2000/04/01'))",
                      "BASIC.公費対象外コード (公費負担医療等ＣＤ, サービス種類コード, サービス項目コード, 保険者番号, 適用開始日)"
                      " values (1, '15', '****', -1, to_date('2000/04/01'))"})
                    target.execute(QStringLiteral("insert into ") + QString::fromUtf8(row));
            }
            if (month.early)
                target.addEarlyCarePlan();
            target.writers.findingForms = month.findingForms;
            return target.reloadMaster();
        };
        ClaimWorld byRun(GetParam());
        ASSERT_TRUE(byRun.available());
        ASSERT_TRUE(prepare(byRun));
        messages.clear();
        ASSERT_EQ(byRun.run(month.claimMonth, month.organisations), TClaimBuildEnd::Committed) << qPrintable(shown());
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
        // The run's own rows: the statuses and the claim-management row.
        byRun.execute(QStringLiteral("delete from RECEIPT.請求処理状態"));
        byRun.execute(QStringLiteral("delete from RECEIPT.請求管理"));
        // Every claim of the list was made, and nothing else.
        QStringList made;
        for (const AloneClaim& claim : month.claims)
            made << QStringLiteral("%1|%2|%3").arg(claim.office).arg(calctest::stored(claim.id)).arg(claim.form);
        made.sort();
        QStringList headers = byRun.rows(QStringLiteral("select 事業所ＣＤ, ＩＤ番号, 様式ＣＤ from RECEIPT.利用者請求情報"));
        headers.sort();
        EXPECT_EQ(headers, made);
        // The fee's notification date is that of the newest stay at the agency; the visit
        // statement's planned units are those of June.
        if (month.claimMonth == kJuly) {
            EXPECT_EQ(byRun.rows(QStringLiteral("select to_char(届出年月日, 'yyyymmdd') from RECEIPT.居宅SVC計画費情報"
                                                " where ＩＤ番号 = '0000001********'")),
                      QStringList{QStringLiteral("20240325")});
            EXPECT_EQ(byRun.rows(QStringLiteral("select 計画点数 from RECEIPT.集計情報 where ＩＤ番号 = '0000001********'"
                                                " and サービス種類コード = '11'")),
                      QStringList{QStringLiteral("1234")});
            // The earlier of the two starts, the later of the two stops with its reason.
            EXPECT_EQ(byRun.rows(QStringLiteral("select ＩＤ番号, to_char(開始年月日, 'yyyymmdd'), to_char(中止年月日, 'yyyymmdd'),"
                                                " 中止理由コード from RECEIPT.利用状況 where 様式ＣＤ in (1, 2) order by ＩＤ番号")),
                      (QStringList{QStringLiteral("0000001********|20240603|20240626|2"),
                                   QStringLiteral("0000002********|-|-|0")}));
        }
        // The office row holds the care-plan price of the priced structure row.
        EXPECT_EQ(byRun.rows(QStringLiteral("select 点数単価 from RECEIPT.事業所情報 where 事業所ＣＤ = 1")),
                  QStringList{QStringLiteral("1072")});
        // The claims of the finding forms carry their three findings and the error flag, the
        // others neither.
        QStringList flagged;
        for (const AloneClaim& claim : month.claims) {
            if (std::find(month.findingForms.begin(), month.findingForms.end(), claim.form) != month.findingForms.end())
                flagged << QStringLiteral("%1|%2|%3|3").arg(calctest::stored(claim.id)).arg(claim.form).arg(claim.office);
        }
        flagged.sort();
        QStringList logged = byRun.rows(QStringLiteral("select A.ＩＤ番号, A.様式ＣＤ, A.事業所ＣＤ, count(*) from RECEIPT.利用者エラーログ A,"
                                                       " RECEIPT.利用者請求情報 H where H.エラー有無 = '2' and H.請求年月 = A.請求年月"
                                                       " and H.サービス提供年月 = A.サービス提供年月 and H.事業所ＣＤ = A.事業所ＣＤ"
                                                       " and H.ＩＤ番号 = A.ＩＤ番号 and H.様式ＣＤ = A.様式ＣＤ"
                                                       " group by A.ＩＤ番号, A.様式ＣＤ, A.事業所ＣＤ"));
        logged.sort();
        EXPECT_EQ(logged, flagged);
        EXPECT_EQ(byRun.rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where エラー有無 = '2'")),
                  QStringList{QString::number(flagged.size())});
        const QStringList runTables = claimsOf(byRun);

        ClaimWorld alone(GetParam());
        ASSERT_TRUE(alone.available());
        ASSERT_TRUE(prepare(alone));
        for (const AloneClaim& claim : month.claims)
            ASSERT_TRUE(alone.makeAlone(month.claimMonth, claim.office, claim.id, claim.form, claim.hihokenNo))
                << claim.id << " form " << claim.form << ": " << qPrintable(shown());
        const QStringList aloneTables = claimsOf(alone);
        EXPECT_TRUE(runTables == aloneTables) << differences(runTables, aloneTables);
    }
}

// The run reads the masters and writes the office rows once for all its claims: a second
// recipient of the visit organisation (both are planned by agency 103, so both get their fee
// and slip in either run) adds its statement, not another read of the office, its
// institutions, the system table, the month's prices or the recipient's certificates, nor
// another write of an office row; nor a read back of an office row the run wrote, a delete of
// a slip the run cleared, a log row of the fee's own rules that the claim check replaces, a
// read of the recipients the agency keeps outside benefit management, of the planned units, of
// the recipient's stays, of the recipient's plan, of the slip's plan maker or of the
// statement's plan office (both chosen among the month's stays), nor of the care manager, the
// public-expense programmes, the earlier months' short-stay days or the agency's stored
// care-plan support items; nor another insert of the claims' rows, which go with the first
// recipient's in one statement per table.
TEST_P(ClaimBuildTest, ARunReadsTheMastersAndWritesTheOfficeRowsOncePerMonth)
{
    QStringList kinds = {
        QStringLiteral("insert into RECEIPT.事業所情報"),
        QStringLiteral("from BASIC.事業所マスタ J"),
        QStringLiteral("from BASIC.M事業所体制設備 J"),
        QStringLiteral("BASIC.MSVC機関体制設備VIEW V"),
        QStringLiteral("from BASIC.ＺＸシステム情報"),
        QStringLiteral("select 事業所番号, 点数単価 from"),
        QStringLiteral("from BASIC.サービス機関 where 事業所ＣＤ"),
        QStringLiteral("from BASIC.社会資源別単価マスタ where"),
        QStringLiteral("from BASIC.介護保険証 A"),
        QStringLiteral("select S.単価分子 from BASIC.サービス機関 K"),
        QStringLiteral("from BASIC.事業所マスタ D where D.事業所ＣＤ"),
        QStringLiteral("select 事業所番号, 事業所名称, 郵便番号"),
        QStringLiteral("delete from RECEIPT.給付管理票情報 where"),
        QStringLiteral("insert into RECEIPT.利用者エラーログ"),
        QStringLiteral("delete from RECEIPT.利用者エラーログ where 請求年月"),
        QStringLiteral("from HOMECARE.月間給付管理外 G"),
        QStringLiteral("from BASIC.計画単位数"),
        QStringLiteral("from basic.利用履歴 B where"),
        QStringLiteral("select count(*) from BASIC.利用履歴 A, BASIC.サービス機関 B"),
        QStringLiteral("select count(*) from BASIC.利用履歴 A, BASIC.サービス機関 C"),
        QStringLiteral("select K.事業所ＣＤ, R.届出年月日"),
        QStringLiteral("select S.社会資源ＣＤ, S.事業所ＣＤ from BASIC.サービス機関 S, BASIC.利用履歴 R"),
        QStringLiteral("R.中止理由ＣＤ from BASIC.利用履歴 R left join"),
        QStringLiteral("from HOMECARE.月間利用計画 A where"),
        QStringLiteral("from HOMECARE.月間利用計画算定項目 where"),
        QStringLiteral("from HOMECARE.月間利用計画福祉用具 where"),
        QStringLiteral("from HOMECARE.月間例外日割日 where"),
        QStringLiteral("from HOMECARE.計画外実績 where"),
        QStringLiteral("from BASIC.利用履歴 R, BASIC.サービス機関 S, BASIC.事業所マスタ J"),
        QStringLiteral("from BASIC.利用履歴 A, BASIC.サービス機関 B, BASIC.社会資源マスタ C"),
        QStringLiteral("from BASIC.社会資源マスタ where 社会資源ＣＤ in"),
        QStringLiteral("from BASIC.S職員担当利用者 A"),
        QStringLiteral("from BASIC.利用者公費負担医療等 K, BASIC.公費負担医療等マスタ M"),
        QStringLiteral("B.サービス分類区分 = '080'"),
        QStringLiteral("from homecare.月間居宅介護支援費"),
    };
    // The claims' rows: one statement per table for both recipients.
    const QStringList claimRows = {
        QStringLiteral("insert into RECEIPT.利用者請求情報"),
        QStringLiteral("insert into RECEIPT.利用者情報"),
        QStringLiteral("insert into RECEIPT.基本情報"),
        QStringLiteral("insert into RECEIPT.明細情報"),
        QStringLiteral("insert into RECEIPT.集計情報"),
        QStringLiteral("insert into RECEIPT.利用状況"),
        QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 "),
        QStringLiteral("insert into RECEIPT.居宅SVC計画費情報明細"),
        QStringLiteral("insert into RECEIPT.給付管理票情報"),
    };
    kinds += claimRows;
    // Read once for the run, whatever its claims: the month's prices, the care-plan agency's
    // unit price (both recipients' fees are of agency 103), the month's stays, the month's
    // certificates of every recipient, the planning resources of the resource master, the
    // public-expense programmes, the earlier months' short-stay days and the agency's stored
    // care-plan support items of the month.
    const QStringList once = {
        QStringLiteral("from BASIC.社会資源別単価マスタ where"),
        QStringLiteral("select S.単価分子 from BASIC.サービス機関 K"),
        QStringLiteral("R.中止理由ＣＤ from BASIC.利用履歴 R left join"),
        QStringLiteral("from BASIC.介護保険証 A"),
        QStringLiteral("from BASIC.社会資源マスタ where 社会資源ＣＤ in"),
        QStringLiteral("from BASIC.利用者公費負担医療等 K, BASIC.公費負担医療等マスタ M"),
        QStringLiteral("B.サービス分類区分 = '080'"),
        QStringLiteral("from homecare.月間居宅介護支援費"),
    };
    const auto counted = [&](ClaimWorld& target) {
        QHash<QString, int> counts;
        target.database().setStatementHook([&](const QString& sql) {
            for (const QString& kind : kinds) {
                if (sql.contains(kind))
                    ++counts[kind];
            }
        });
        const TClaimBuildEnd end = target.run(kJuly, {101, 103});
        target.database().setStatementHook({});
        EXPECT_EQ(end, TClaimBuildEnd::Committed) << qPrintable(shown());
        return counts;
    };
    world->addJuneSchedules();
    const QHash<QString, int> one = counted(*world);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where 様式ＣＤ = 1")),
              QStringList{QStringLiteral("1")});

    ClaimWorld two(GetParam());
    ASSERT_TRUE(two.available());
    ASSERT_TRUE(two.reloadMaster());
    two.addJuneSchedules();
    for (int day : {4, 11, 18})
        two.schedule("0000002", 101, 110, rtl::encodeDate(2024, 6, day), 1000, 1045);
    const QHash<QString, int> more = counted(two);
    EXPECT_EQ(two.rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where 様式ＣＤ = 1")),
              QStringList{QStringLiteral("2")});
    // The recipients are read ahead once for the run, with their plans: here with the first
    // organisation's read, 0000002 as well; in the first world it is read only for the agency,
    // in a read of its own.
    const QStringList readAhead = {
        QStringLiteral("from BASIC.計画単位数"),
        QStringLiteral("from HOMECARE.月間利用計画 A where"),
        QStringLiteral("from HOMECARE.月間利用計画算定項目 where"),
        QStringLiteral("from HOMECARE.月間利用計画福祉用具 where"),
        QStringLiteral("from HOMECARE.月間例外日割日 where"),
        QStringLiteral("from HOMECARE.計画外実績 where"),
    };
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        if (readAhead.contains(kind)) {
            EXPECT_EQ(more.value(kind), one.value(kind) - 1);
        } else if (!claimRows.contains(kind)) {
            EXPECT_EQ(more.value(kind), one.value(kind));
        }
        if (once.contains(kind)) {
            EXPECT_EQ(one.value(kind), 1);
        }
    }
    // Each office row of the month is written once.
    EXPECT_EQ(QString::number(more.value(kinds.front())),
              two.rows(QStringLiteral("select count(*) from RECEIPT.事業所情報")).front());

    // A third visit recipient, whose statement writes a row at least into each of the six
    // statement tables (header, recipient, usage, payer, lines, totals): its rows go with the
    // others', in fewer statements than that. (The first claims of a kind, and a claim of
    // another office's stay, read what the run then keeps, which writes the rows held so far.)
    ClaimWorld three(GetParam());
    ASSERT_TRUE(three.available());
    ASSERT_TRUE(three.reloadMaster());
    three.addJuneSchedules();
    for (const char* id : {"0000002", "0000003"}) {
        for (int day : {4, 11, 18})
            three.schedule(id, 101, 110, rtl::encodeDate(2024, 6, day), 1000, 1045);
    }
    const QHash<QString, int> most = counted(three);
    EXPECT_EQ(three.rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where 様式ＣＤ = 1")),
              QStringList{QStringLiteral("3")});
    int added = 0;
    for (const QString& kind : claimRows) {
        SCOPED_TRACE(kind.toStdString());
        EXPECT_GT(more.value(kind), 0);
        added += most.value(kind) - more.value(kind);
    }
    EXPECT_LT(added, 6);
}

// A base-service reduction of the month on a visit day of 101 names calculation item 10
// (初回加算, service code 114001): the run's claim of 0000001 takes it, once for the month; a
// reduction of another organisation or another month adds nothing.
TEST_P(ClaimBuildTest, AReducedDayTakesTheReductionsCalculationItem)
{
    struct Case {
        const char* name;
        const char* reduction;  // 日付, サービス機関ＣＤ, 減算率, 算定項目ＣＤ
        bool added;
    };
    const Case cases[] = {
        {"none", nullptr, false},
        {"a visit day of 101", "to_date('2024/06/05', 'yyyy/mm/dd'), 101, 30, 10", true},
        {"a visit day of 101 without an item", "to_date('2024/06/05', 'yyyy/mm/dd'), 101, 30, null", false},
        {"a day of 301", "to_date('2024/06/05', 'yyyy/mm/dd'), 301, 30, 10", false},
        {"a day of July", "to_date('2024/07/03', 'yyyy/mm/dd'), 101, 30, 10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        world->addJuneSchedules();
        if (c.reduction != nullptr)
            execute(QStringLiteral("insert into RECEIPT.基本サービス減算実績 (日付, サービス機関ＣＤ, 減算率, 算定項目ＣＤ) values (%1)")
                        .arg(QString::fromLatin1(c.reduction)));
        ASSERT_EQ(world->run(kJuly, {101}), TClaimBuildEnd::Committed) << qPrintable(shown());
        EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, 日数回数 from RECEIPT.明細情報"
                                      " where ＩＤ番号 = '0000001********' and サービス項目コード = '4001'")),
                  c.added ? QStringList{QStringLiteral("114001|1")} : QStringList{});
    }
}

TEST_P(ClaimBuildTest, ARunAgainReplacesTheUnconfirmedClaimsAndKeepsTheConfirmedOnes)
{
    world->addJuneSchedules();
    ASSERT_EQ(world->run(kJuly, {101, 202}), TClaimBuildEnd::Committed) << qPrintable(shown());
    // 0000002's short stay is confirmed, and a person corrected one of its lines since.
    execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = to_date('2024/07/05', 'yyyy/mm/dd')"
                           " where ＩＤ番号 = '0000002********'"));
    execute(QStringLiteral("update RECEIPT.明細情報 set 摘要 = '確定後の修正' where ＩＤ番号 = '0000002********'"));
    const QStringList confirmed = rows(QStringLiteral("select * from RECEIPT.明細情報 where ＩＤ番号 = '0000002********'"));
    ASSERT_FALSE(confirmed.isEmpty());
    // 0000001's visit care is no longer performed: the earlier run's rows of it must go with
    // the new run, and a stale row of 0000003 (no longer claimed at all) with them.
    execute(QStringLiteral("delete from HOMECARE.月間利用計画 where サービス機関ＣＤ = 101"));
    execute(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号,"
                           " 市町村ＣＤ, 適用順位, サービス種類コード, サービス項目コード) values (202407, 202406, 1,"
                           " '0000003********', 1, '0000034567', 1, 1, '11', '1111')"));
    execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                           " 被保険者番号, 請求状況) values (202407, 202406, 1, '0000003********', 1, 1, '0000034567', '0')"));
    execute(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                           " 被保険者番号, 氏名) values (202407, 202406, 1, '0000003********', 1, 1, '0000034567', '試験')"));
    const QStringList confirmedRecipient =
        rows(QStringLiteral("select * from RECEIPT.利用者情報 where ＩＤ番号 = '0000002********'"));
    ASSERT_FALSE(confirmedRecipient.isEmpty());
    // A row of another claim month stays whatever its header.
    execute(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号,"
                           " 市町村ＣＤ, 適用順位, サービス種類コード, サービス項目コード) values (202406, 202405, 1,"
                           " '0000003********', 1, '0000034567', 1, 1, '11', '1111')"));

    ASSERT_EQ(world->run(kJuly, {101, 202}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_EQ(rows(QStringLiteral("select * from RECEIPT.明細情報 where ＩＤ番号 = '0000002********'")), confirmed);
    EXPECT_EQ(rows(QStringLiteral("select 請求年月 from RECEIPT.明細情報 where ＩＤ番号 = '0000003********'")),
              QStringList{QStringLiteral("202406")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where ＩＤ番号 = '0000003********'")),
              QStringList{QStringLiteral("0")});
    // Its recipient row goes with them; the confirmed claim's stays as it was.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者情報 where ＩＤ番号 = '0000003********'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select * from RECEIPT.利用者情報 where ＩＤ番号 = '0000002********'")), confirmedRecipient);
    // 0000001 keeps only its day service.
    EXPECT_EQ(rows(QStringLiteral("select distinct サービス種類コード from RECEIPT.明細情報 where ＩＤ番号 = '0000001********'")),
              QStringList{QStringLiteral("15")});
    EXPECT_EQ(rows(QStringLiteral("select 状態区分, to_char(取込日, 'yyyymmdd') from RECEIPT.請求処理状態 order by サービス機関ＣＤ")),
              (QStringList{QStringLiteral("1|20240710"), QStringLiteral("1|20240710")}));
}

TEST_P(ClaimBuildTest, ASecondOrganisationOfAnOfficeOnTheSameFormIsPassedOverButGetsItsStatus)
{
    world->addJuneSchedules();
    // 101 and 102 both claim on form 1 at office 1: 102 is passed over, and the one claim of
    // 0000001 (made for 101) holds the day service as well.
    ASSERT_EQ(world->run(kJuly, {101, 102}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_EQ(rows(QStringLiteral("select サービス機関ＣＤ, 状態区分 from RECEIPT.請求処理状態 order by 1")),
              (QStringList{QStringLiteral("101|1"), QStringLiteral("102|1")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("select distinct サービス種類コード from RECEIPT.明細情報 order by 1")),
              (QStringList{QStringLiteral("11"), QStringLiteral("15")}));
}

TEST_P(ClaimBuildTest, AnOrganisationWithoutAnOfficeIsToldAndLeftOut)
{
    world->addJuneSchedules();
    ASSERT_EQ(world->run(kJuly, {999, 101}), TClaimBuildEnd::Committed) << qPrintable(shown());
    ASSERT_EQ(messages.messages().size(), 1u) << qPrintable(shown());
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("事業所が選択されていません。")));
    EXPECT_EQ(rows(QStringLiteral("select サービス機関ＣＤ from RECEIPT.請求処理状態")), QStringList{QStringLiteral("101")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.事業所情報 where 事業所ＣＤ < 0")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号 from RECEIPT.利用者請求情報")), QStringList{QStringLiteral("0000001********")});
}

TEST_P(ClaimBuildTest, CancellingLeavesTheDatabaseAsItWas)
{
    world->addJuneSchedules();
    const QStringList before = db::testing::databaseSnapshot(database());
    // Cancelled at each question in turn until the run no longer asks that often.
    for (int at = 1; at <= 20; ++at) {
        SCOPED_TRACE(at);
        world->progress = {};
        world->progress.cancelAt = at;
        const TClaimBuildEnd end = world->run(kJuly, {101, 202});
        if (world->progress.asked < at) {
            EXPECT_EQ(end, TClaimBuildEnd::Committed);
            EXPECT_GT(at, 2) << "the run asks between organisations and between recipients";
            break;
        }
        EXPECT_EQ(end, TClaimBuildEnd::Cancelled);
        EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
    }
}

// A failure at any statement of a small run: the run reports it failed, the person was told,
// and the database is as before. A few reads of the claim object answer a failure with a safe
// value after showing it; such a run must have shown the fault and store what a run without
// a fault stores.
TEST_P(ClaimBuildTest, AFailureAtAnyStatementLeavesTheDatabaseAsItWas)
{
    for (int day : {3, 5, 7})
        world->schedule("0000001", 101, 110, rtl::encodeDate(2024, 6, day), 900, 945);
    const auto clearClaims = [&] {
        for (const QString& table : database().tableNames()) {
            if (table.startsWith(QStringLiteral("RECEIPT.")))
                execute(QStringLiteral("delete from %1").arg(table));
        }
    };
    const QStringList before = db::testing::databaseSnapshot(database());
    ASSERT_EQ(world->run(kJuly, {101}), TClaimBuildEnd::Committed) << qPrintable(shown());
    const QStringList made = claimsOf(*world);
    int failed = 0;
    for (qint64 n = 1; n < 2000; ++n) {
        // Each attempt starts from the database before any run.
        clearClaims();
        ASSERT_EQ(db::testing::databaseSnapshot(database()), before);
        messages.clear();
        TClaimBuildEnd end;
        bool fired = false;
        {
            db::testing::FaultInjector fault(database(), n);
            end = world->run(kJuly, {101});
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_EQ(end, TClaimBuildEnd::Committed);
            break;
        }
        EXPECT_FALSE(messages.messages().empty()) << "statement " << n << ": nobody was told";
        if (end == TClaimBuildEnd::Failed) {
            ++failed;
            EXPECT_EQ(db::testing::databaseSnapshot(database()), before) << "statement " << n;
        } else {
            EXPECT_EQ(end, TClaimBuildEnd::Committed);
            EXPECT_TRUE(shown().contains(QStringLiteral("ORA-00600"))) << "statement " << n;
            EXPECT_EQ(claimsOf(*world), made) << "statement " << n;
        }
    }
    EXPECT_GT(failed, 20);
}

// The systems in use are read once, when the run starts; a run that cannot read them fails
// and changes nothing, instead of taking every system for one not in use.
TEST_P(ClaimBuildTest, ARunThatCannotReadTheSystemsInUseFails)
{
    world->addJuneSchedules();
    qint64 statement = 0;
    qint64 systemRead = 0;
    int systemReads = 0;
    database().setStatementHook([&](const QString& sql) {
        ++statement;
        if (sql.contains(QStringLiteral("ＺＸシステム情報")) && !sql.contains(QStringLiteral("SYSTEM_CD ="))) {
            ++systemReads;
            systemRead = statement;
        }
    });
    ASSERT_EQ(world->run(kJuly, {101, 202}), TClaimBuildEnd::Committed) << qPrintable(shown());
    database().setStatementHook({});
    EXPECT_EQ(systemReads, 1);
    ASSERT_GT(systemRead, 0);
    execute(QStringLiteral("delete from RECEIPT.請求処理状態"));
    for (const QString& table : database().tableNames()) {
        if (table.startsWith(QStringLiteral("RECEIPT.")))
            execute(QStringLiteral("delete from %1").arg(table));
    }
    const QStringList before = db::testing::databaseSnapshot(database());
    messages.clear();
    TClaimBuildEnd end;
    {
        db::testing::FaultInjector fault(database(), systemRead);
        end = world->run(kJuly, {101, 202});
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(end, TClaimBuildEnd::Failed);
    EXPECT_TRUE(shown().contains(QStringLiteral("システム情報"))) << qPrintable(shown());
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

// The planning office a care-plan fee's recipient row names is chosen among the run's stays of
// the month, and equals what the fee made alone reads: the planning provider's stay in force on
// the month's last day whose office has a master row, the latest started, of two started the
// same day the lower institution. 0000001's newest stays are at an office without a master row
// (207) and at a visit organisation (208, not a planning provider's); the one before ends on
// June 30 (206, office 3). 0000002 has two stays started on June 5 (205 of office 2, 206 of
// office 3) and a newer one at 206 that ends before the month's end.
TEST_P(ClaimBuildTest, AFeesPlanningOfficeChosenByTheRunIsTheOneItsClaimAloneReads)
{
    const auto prepare = [](ClaimWorld& target) {
        target.addJuneSchedules();
        for (const char* row : {"(205, 600, 2)", "(206, 600, 3)", "(207, 600, 99)", "(208, 110, 3)"})
            target.execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values ")
                           + QString::fromUtf8(row));
        for (const char* row : {"('0000001********', 206, to_date('2024/06/10'), to_date('2024/06/30'))",
                                "('0000001********', 207, to_date('2024/06/15'), null)",
                                "('0000001********', 208, to_date('2024/06/20'), null)",
                                "('0000002********', 205, to_date('2024/06/05'), null)",
                                "('0000002********', 206, to_date('2024/06/05'), null)",
                                "('0000002********', 206, to_date('2024/06/12'), to_date('2024/06/20'))"})
            target.execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values ")
                           + QString::fromUtf8(row));
        return target.reloadMaster();
    };
    const QString planOffices = QStringLiteral("select ＩＤ番号, 居宅介護支援事業所CD from RECEIPT.利用者情報"
                                               " where 様式ＣＤ = 6 order by ＩＤ番号");
    const QStringList expected = {QStringLiteral("0000001********|3"), QStringLiteral("0000002********|2")};

    ASSERT_TRUE(prepare(*world));
    ASSERT_EQ(world->run(kJuly, {101, 202, 103}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
    EXPECT_EQ(rows(planOffices), expected);
    world->execute(QStringLiteral("delete from RECEIPT.請求処理状態"));
    world->execute(QStringLiteral("delete from RECEIPT.請求管理"));
    const QStringList byTheRun = claimsOf(*world);

    ClaimWorld alone(GetParam());
    ASSERT_TRUE(alone.available());
    ASSERT_TRUE(prepare(alone));
    for (const AloneClaim& claim : {AloneClaim{1, "0000001", 1, "0000012345"}, AloneClaim{2, "0000002", 2, "0000023456"},
                                    AloneClaim{1, "0000001", 12, "0000012345"}, AloneClaim{1, "0000001", 6, "0000012345"},
                                    AloneClaim{1, "0000002", 12, "0000023456"}, AloneClaim{1, "0000002", 6, "0000023456"}})
        ASSERT_TRUE(alone.makeAlone(kJuly, claim.office, claim.id, claim.form, claim.hihokenNo))
            << claim.id << " form " << claim.form << ": " << qPrintable(shown());
    EXPECT_EQ(alone.rows(planOffices), expected);
    const QStringList madeAlone = claimsOf(alone);
    EXPECT_TRUE(byTheRun == madeAlone) << differences(byTheRun, madeAlone);
}

// The claims of more recipients go with the others' rows: twenty more recipient-months (copies
// of 0000001, with a statement, a fee and a slip each, and of 0000002, with a statement, a fee
// and a slip each) add at most half as many statements as recipient-months, whatever each
// claim writes.
TEST_P(ClaimBuildTest, MoreRecipientsAddAtMostHalfAStatementEach)
{
    constexpr int copies = 20;
    const auto statementsOf = [&](ClaimWorld& target, int added) {
        target.addJuneSchedules();
        // Every row of the two recipients, in each table that keys rows by recipient, copied
        // for the new ones (events are keyed by more than their recipient, and are not read).
        QStringList copiers;
        for (const QString& table : target.database().tableNames()) {
            if (table.startsWith(QStringLiteral("RECEIPT."), Qt::CaseInsensitive)
                || table.compare(QStringLiteral("GROUPWARE.REイベント記録"), Qt::CaseInsensitive) == 0)
                continue;
            db::Query columns(target.database());
            columns.setSql(QStringLiteral("select * from %1 where 1 = 0").arg(table));
            columns.open();
            const QStringList names = columns.fieldNames();
            columns.close();
            for (const QString& key : {QStringLiteral("ＩＤ番号"), QStringLiteral("利用者ID")}) {
                if (!names.contains(key))
                    continue;
                if (target.rows(QStringLiteral("select count(*) from %1 where %2 in ('0000001********', '0000002********')")
                                    .arg(table, key))
                    == QStringList{QStringLiteral("0")})
                    break;
                QStringList selected = names;
                selected.replace(selected.indexOf(key), QStringLiteral(":NewID"));
                copiers << QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = :TemplateID")
                               .arg(table, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")), key);
                break;
            }
        }
        EXPECT_TRUE(db::testing::inTransaction(target.database(), [&] {
            db::Query copy(target.database());
            for (int index = 0; index < added; ++index) {
                for (const QString& copier : copiers) {
                    copy.setSql(copier);
                    const QString id = QString::number(100 + index).rightJustified(7, u'0');
                    copy.parameter(QStringLiteral("NewID")).setText(calctest::stored(qPrintable(id)));
                    copy.parameter(QStringLiteral("TemplateID")).setText(calctest::stored(index % 2 == 0 ? "0000001" : "0000002"));
                    copy.execute();
                }
            }
            return true;
        }));
        EXPECT_TRUE(target.reloadMaster());
        int statements = 0;
        target.database().setStatementHook([&](const QString&) { ++statements; });
        const TClaimBuildEnd end = target.run(kJuly, {101, 102, 202, 103});
        target.database().setStatementHook({});
        EXPECT_EQ(end, TClaimBuildEnd::Committed) << qPrintable(shown());
        EXPECT_EQ(target.rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報")),
                  QStringList{QString::number(3 * (2 + added))});
        return statements;
    };
    const int few = statementsOf(*world, 0);
    ClaimWorld more(GetParam());
    ASSERT_TRUE(more.available());
    const int many = statementsOf(more, copies);
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shown());
    EXPECT_LE(many - few, copies / 2) << few << " statements for 2 recipients, " << many << " for " << 2 + copies;
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimBuildTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
