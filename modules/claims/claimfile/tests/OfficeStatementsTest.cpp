// The statements of a whole office written from the office batch (each table read once for
// the office and months) are the very bytes, findings and messages of the same statements
// written each on its own, for a mix of every form family, several payers, missing rows,
// recipients with two forms, service months of the earlier and later record layouts, and
// the rows of other months and of another office in the tables; on both engines.

#include "ClaimFileTest.h"
#include "ExchangeCsv.h"

#include "modules/claims/claimfile/OfficeStatements.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace claimfiletest;

constexpr int kOffice = 7;
constexpr int kOtherOffice = 8;
constexpr int kRecipients = 12;

struct FormCase {
    int form;
    const char* recordID;  // one whose form code is the form's
};
const FormCase kForms[] = {{1, "7131"}, {2, "7141"}, {3, "7151"}, {43, "7157"}, {4, "7161"},
                           {5, "7171"}, {7, "7181"}, {8, "7191"}, {9, "71A1"}, {92, "7196"}};
constexpr int kFormCount = int(std::size(kForms));

struct RunResult {
    QByteArray Bytes;
    QStringList Findings;
    QStringList Shown;
    int Written = 0;
    qint64 Statements = 0;
    bool Ok = false;
};

class OfficeStatements : public ClaimFileTest {
public:
    void SetUp() override
    {
        ClaimFileTest::SetUp();
        if (IsSkipped())
            return;
        for (const int month : {200112, 200404, 202404}) {
            for (const int office : {kOffice, kOtherOffice})
                officeMonth(office, month);
        }
    }

    // The office's rows of the service month; the other office's differ in every amount.
    void officeMonth(int office, int month)
    {
        key.TeikyoYM = month;
        key.JigyosyoCD = office;
        this->office(QStringLiteral("13700000%1").arg(office, 2, 10, QChar(u'0')));
        for (int n = 0; n < kRecipients; ++n) {
            statement(n, kForms[n % kFormCount], office);
            if (n % 4 == 0)
                statement(n, kForms[(n + 3) % kFormCount], office);
        }
    }

    void statement(int n, const FormCase& form, int office)
    {
        key.RiyosyaID = QStringLiteral("R%1").arg(n, 2, 10, QChar(u'0'));
        key.HiHokensyaNo = QStringLiteral("00000000%1").arg(n, 2, 10, QChar(u'0'));
        key.RecordID = QLatin1String(form.recordID);
        const QString points = QString::number(100 + n + (office == kOtherOffice ? 50 : 0));
        const bool secondPayer = n % 3 == 1;
        row("利用者請求情報", QStringLiteral("請求状況='1'|確定日付=to_date('20240510', 'yyyymmdd')"));
        const char* insurers[] = {"131016", "131024", "132019"};
        recipient(QLatin1String(insurers[n % 3]), n % 2 == 0 ? QStringLiteral("社福軽減率") : QString(), QStringLiteral("25"));
        row("基本情報", QStringLiteral("適用順位=1|保険給付率=90|サービス点数=") + points);
        if (secondPayer)
            row("基本情報", QStringLiteral("適用順位=2|保険給付率=10|サービス点数=") + points);
        if (n % 4 != 3)
            row("利用状況", QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'|入所実日数=30"));
        for (const int order : secondPayer ? std::vector<int>{1, 2} : std::vector<int>{1}) {
            const QString payer = QStringLiteral("適用順位=%1|").arg(order);
            row("明細情報", payer + QStringLiteral("サービス種類コード='11'|サービス項目コード='1111'|点数=") + points
                              + QStringLiteral("|日数回数=2|サービス点数=200|印刷順=1|摘要='x'"));
            if (n % 5 != 4)
                row("集計情報", payer + QStringLiteral("サービス種類コード='11'|サービス実日数=2|点数合計=") + points
                                  + QStringLiteral("|点数単価=1000|請求額=1800"));
            row("特定診療費明細情報", payer + QStringLiteral("順次番号='1'|傷病名='骨折'|識別番号='12'|単位数=5|保険回数=1|保険サービス単位数=")
                                          + points);
            row("特定入所介護SVC費等", payer + QStringLiteral("順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1|日数=1|費用額=")
                                           + points);
            row("食事費用情報", payer + QStringLiteral("基本食日数=30|食事延べ日数=30|食事提供費合計=") + points + QStringLiteral("|標準負担額日額=1"));
        }
        if (n % 2 == 0) {
            row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='51'|サービス項目コード='1111'|点数=") + points
                              + QStringLiteral("|日数回数=2|サービス点数=200|印刷順=2|摘要='x'|保険者番号='131024'"));
            row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750"));
        }
        if (n % 3 != 2) {
            row("緊急時施設療養情報", QStringLiteral("適用順位=1|順次番号=1|リハビリ点数=10|所定疾患小計=10|緊急時施設療養費合点=") + points);
            row("特定診療費情報", QStringLiteral("適用順位=1|順次番号=1|傷病名='骨折'|処置点数=40|合計点数=") + points);
        }
    }

    RunResult run(int month, int mode, claimfile::TStatementReads reads)
    {
        RunResult result;
        findings.logged.clear();
        messages.clear();
        written.clear();
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const claimfile::TStatementContext context{source, lookup, rules, mode == 1 ? nullptr : &file, findings, master};
        const claimfile::TOfficeStatementsRequest request{key.SkNengetsu, month, kOffice, QStringLiteral("1370000007"), mode, false};
        const qint64 before = database().executedStatements();
        result.Ok = claimfile::fMakeOfficeStatementsCsv(context, request, result.Written, reads);
        result.Statements = database().executedStatements() - before;
        file.close();
        result.Bytes = written;
        result.Findings = findings.logged;
        result.Shown = shownTexts();
        return result;
    }
};

TEST_P(OfficeStatements, BatchWritesWhatEachStatementWrites)
{
    using claimfile::TStatementReads;
    const int statementsPerMonth = kRecipients + (kRecipients + 3) / 4;
    std::set<QString> kinds;
    for (const int month : {200112, 200404, 202404}) {
        for (const int mode : {2, 1}) {
            SCOPED_TRACE(QStringLiteral("month %1 mode %2").arg(month).arg(mode).toStdString());
            const RunResult each = run(month, mode, TStatementReads::EachStatement);
            const RunResult batch = run(month, mode, TStatementReads::OfficeBatch);
            ASSERT_TRUE(each.Ok);
            ASSERT_TRUE(batch.Ok);
            EXPECT_EQ(each.Written, statementsPerMonth);
            EXPECT_EQ(batch.Written, statementsPerMonth);
            EXPECT_EQ(batch.Bytes, each.Bytes);
            EXPECT_EQ(batch.Findings, each.Findings);
            EXPECT_EQ(batch.Shown, QStringList());
            EXPECT_EQ(each.Shown, QStringList());
            // The batch reads each table once, not once per statement.
            EXPECT_LT(batch.Statements, each.Statements);
            if (mode == 1) {
                EXPECT_TRUE(batch.Bytes.isEmpty());
                EXPECT_FALSE(batch.Findings.isEmpty());
                continue;
            }
            const TExchangeFile parsed = parseExchange(batch.Bytes);
            EXPECT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
            for (const TExchangeRecord& record : parsed.Records)
                kinds.insert(record[1].text());
        }
    }
    // The fixture reaches every record kind a statement has.
    EXPECT_EQ(kinds, (std::set<QString>{"01", "02", "03", "04", "05", "10", "11", "12", "13", "14", "16"}));
}

// A table the batch cannot read stops the run as the statement's own read does: the same
// message, the records before it kept.
TEST_P(OfficeStatements, FailedBatchReadStopsTheRunAsAStatementsReadDoes)
{
    using claimfile::TStatementReads;
    exec(QStringLiteral("drop table RECEIPT.社福利用者負担軽減"));
    const RunResult each = run(202404, 2, TStatementReads::EachStatement);
    const RunResult batch = run(202404, 2, TStatementReads::OfficeBatch);
    EXPECT_FALSE(each.Ok);
    EXPECT_FALSE(batch.Ok);
    EXPECT_EQ(batch.Written, each.Written);
    EXPECT_EQ(batch.Bytes, each.Bytes);
    EXPECT_FALSE(batch.Bytes.isEmpty());
    EXPECT_EQ(batch.Findings, each.Findings);
    ASSERT_EQ(batch.Shown.size(), 1);
    EXPECT_EQ(batch.Shown, each.Shown);
    EXPECT_TRUE(batch.Shown[0].contains(QStringLiteral("社福利用者負担軽減"))) << batch.Shown[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficeStatements, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
