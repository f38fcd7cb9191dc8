// The claim object's makes and re-makes of several kinds of month store exactly the rows the
// table-by-table make stored, in a known number of statements; on both engines.
//
// The rows of every claim table after each step are compared with the ones the make stored
// when it still deleted every table of the claim one by one and read what it had just written
// back from the tables (data/claim-remakes.txt: the claim tables' rows after each step, each
// step under its name; the same on both engines). The header's stamp (更新日付, the day of the save) is
// checked to be today and cleared before the rows are taken.

#include "DemoClaimFixture.h"

#include "calc/tests/TestSupport.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

// The keys of one claim.
struct ClaimCase {
    int claimMonth;
    int serviceMonth;
    int office;
    const char* recipient;
    int form;
    const char* insured;
};

class ClaimRemake : public claimtest::DemoClaimTest {
protected:
    // The claim tables' rows, the header's stamp checked to be today and cleared.
    QStringList claimTables()
    {
        const QString today = rtl::formatDateTime(u"yyyy/mm/dd", rtl::today());
        EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where 更新日付 is not null"
                                      " and to_char(更新日付, 'yyyy/mm/dd') <> '")
                       + today + QLatin1Char('\'')),
                  QStringList{QStringLiteral("0")});
        execute(QStringLiteral("update RECEIPT.利用者請求情報 set 更新日付 = null"));
        QStringList tables;
        bool claimTable = false;
        for (const QString& line : db::testing::databaseSnapshot(database())) {
            if (!line.startsWith(QLatin1Char(' ')))
                claimTable = line.startsWith(QStringLiteral("RECEIPT."), Qt::CaseInsensitive);
            if (claimTable)
                tables << line;
        }
        return tables;
    }

    // Makes the claim of the case: the office row and the header as the creation run writes
    // them, then the claim; the statements the make ran.
    qint64 make(const ClaimCase& claimCase)
    {
        TKaigoSeikyu claim(master, hoken, context, check, logQuery, claimCase.claimMonth, claimCase.office);
        claim.SetSeikyuKey(claimCase.serviceMonth, calctest::stored(claimCase.recipient), -1, claimCase.form,
                           QString::fromLatin1(claimCase.insured), 1, false);
        EXPECT_TRUE(fSaveJigyosyoInfo(query, claimCase.claimMonth, claimCase.serviceMonth, claimCase.office, false));
        TRiyosyaSkInfo header(hoken);
        EXPECT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false));
        const qint64 before = database().executedStatements();
        EXPECT_TRUE(inTransaction([&] { return claim.MakeSeikyu(query, query2, query3); }));
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
        return database().executedStatements() - before;
    }

    // The rows the table-by-table make stored after each step, by the step's name.
    QStringList stored(const QString& step)
    {
        QFile file(QStringLiteral(TESSIVANE_SOURCE_TREE "/modules/claims/engine/tests/data/claim-remakes.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(file.fileName());
        QStringList lines;
        bool inStep = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("## ")))
                inStep = line.mid(3) == step;
            else if (inStep && !line.isEmpty())
                lines << line;
        }
        return lines;
    }
};

TEST_P(ClaimRemake, EachKindOfMonthStoresTheRowsTheTableByTableMakeStored)
{
    // 0000001: visit care at 101 and day service at 102 in April 2024.
    for (int day : {3, 10, 17})
        schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
    for (int day : {5, 12})
        schedule("0000001", 102, 300, 10, d(2024, 4, day), 900, 1630);
    // 0000002: a week of short stay at 202 in June 2024.
    for (int day = 20; day <= 26; ++day)
        schedule("0000002", 202, 320, 20, d(2024, 6, day), 0, 2400);
    // 0000003: June 2024 at the welfare facility, in hospital from the 10th to the 15th.
    execute(QStringLiteral("update BASIC.要介護者マスタ set 居住環境区分 = '1' where ＩＤ番号 = '0000003********'"));
    execute(QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分)"
                           " values ('0000003********', to_date('2024/06/10', 'yyyy/mm/dd'), '1',"
                           " to_date('2024/06/15', 'yyyy/mm/dd'), '0')"));

    const ClaimCase visits{202405, 202404, 1, "0000001", 1, "0000012345"};
    const ClaimCase shortStay{202407, 202406, 2, "0000002", 2, "0000023456"};
    const ClaimCase facility{202407, 202406, 2, "0000003", 7, "0000034567"};
    // Each month made over its header, then made again over what it stored; with the
    // statements the make runs.
    struct Step {
        QString name;
        const ClaimCase& claim;
        int statements;
        std::function<void()> before;
    };
    const std::vector<Step> steps{
        {QStringLiteral("visits"), visits, 63, {}},
        {QStringLiteral("visits again"), visits, 68, {}},
        {QStringLiteral("short stay"), shortStay, 63, {}},
        {QStringLiteral("short stay again"), shortStay, 68, {}},
        {QStringLiteral("facility"), facility, 73, {}},
        // An error an earlier check logged for the facility's claim: the re-make deletes it.
        {QStringLiteral("facility again"), facility, 80, [&] {
             execute(QStringLiteral("insert into RECEIPT.利用者エラーログ (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                    " 被保険者番号, 様式ＣＤ, エラー番号, 枝番, エラー内容) values (202407, 202406, 2, 1,"
                                    " '0000003********', '0000034567', 7, 5001, 1, '前回の点検')"));
         }},
        // Public assistance (law 12) from April for 0000001's visit care and day service: the
        // re-made claim gains a second payer.
        {QStringLiteral("visits with a public payer"), visits, 86, [&] {
             execute(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号,"
                                    " 優先順位, 公費給付率) values (1, to_date('2000/04/01', 'yyyy/mm/dd'), '生活保護', '12', 1, 100)"));
             execute(QStringLiteral("insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費受給者番号,"
                                    " 公費負担者番号, 公費給付率) values ('0000001********', 1, to_date('2024/04/01', 'yyyy/mm/dd'),"
                                    " 1234567, 12130010, 100)"));
             for (int sigen : {110, 300})
                 execute(QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                                        " values (1, %1, -1, to_date('2000/04/01', 'yyyy/mm/dd'))")
                             .arg(sigen));
         }},
        {QStringLiteral("visits with a public payer again"), visits, 86, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(qPrintable(step.name));
        if (step.before)
            step.before();
        const qint64 statements = make(step.claim);
        const QStringList tables = claimTables();
        EXPECT_EQ(tables, stored(step.name));
        EXPECT_FALSE(stored(step.name).isEmpty());
        // The table-by-table make ran 89 (visits), 92 (short stay), 88 (facility) and 107 (visits
        // with a public payer) statements, made first or again: every table of the claim
        // deleted, its rows written, read back, deleted and written again. Now a make over the
        // header deletes nothing, a re-make deletes from the tables (and the error log) holding
        // rows of it, and the header's stamp goes with the check's error flag.
        EXPECT_EQ(statements, step.statements);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimRemake, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
