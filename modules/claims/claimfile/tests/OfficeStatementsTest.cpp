// The statements of a whole office written from the office batch (each table read once for
// the office and months) are the very bytes, findings and messages of the same statements
// written each on its own, for a mix of every form family, several payers and public
// expenses, missing rows, recipients with two forms, care-plan offices with and without an
// exchange number, stays with and without dates, leave-only and nutrition service lines,
// totals that do and do not match, service months of the earlier and later record layouts,
// and the rows of other months and of another office in the tables; on both engines.

#include "ClaimFileTest.h"
#include "ExchangeCsv.h"
#include "Layouts.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/claimfile/OfficeStatements.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using namespace claimfiletest;

constexpr int kOffice = 7;
constexpr int kOtherOffice = 8;
constexpr int kRecipients = 16;
const int kMonths[] = {200112, 200404, 201404, 202404};

struct FormCase {
    int form;
    const char* recordID;  // one whose form code is the form's
};
const FormCase kForms[] = {{1, "7131"}, {2, "7141"}, {3, "7151"}, {43, "7157"}, {4, "7161"},
                           {5, "7171"}, {7, "7181"}, {8, "7191"}, {9, "71A1"}, {92, "7196"},
                           {22, "7132"}, {23, "71R1"}};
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
        // The care-plan offices: one with an exchange number, one without; 33 is in no row.
        insert(QStringLiteral("BASIC.事業所マスタ"), {{QStringLiteral("事業所ＣＤ"), QStringLiteral("31")},
                                                     {QStringLiteral("事業所番号"), QStringLiteral("'1370000031'")}}, false);
        insert(QStringLiteral("BASIC.事業所マスタ"), {{QStringLiteral("事業所ＣＤ"), QStringLiteral("32")}}, false);
        for (const int month : kMonths) {
            for (const int office : {kOffice, kOtherOffice})
                officeMonth(office, month);
        }
    }

    // A day of the service month as an SQL date.
    QString day(int dd) const
    {
        return QStringLiteral("to_date('%1%2', 'yyyymmdd')").arg(key.TeikyoYM).arg(dd, 2, 10, QChar(u'0'));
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
        key.HiHokensyaNo = n == 13 ? QStringLiteral("H000000013") : QStringLiteral("00000000%1").arg(n, 2, 10, QChar(u'0'));
        key.RecordID = QLatin1String(form.recordID);
        const QString points = QString::number(100 + n + (office == kOtherOffice ? 50 : 0));
        const bool secondPayer = n % 3 == 1;
        row("利用者請求情報", QStringLiteral("請求状況='1'|確定日付=to_date('20240510', 'yyyymmdd')"));
        const char* insurers[] = {"131016", "131024", "132019"};
        QStringList columns{QStringLiteral("居宅介護支援事業所CD"), QStringLiteral("居宅SVC計画作成区分CD"),
                            QStringLiteral("旧措置入所者特例CD"), QStringLiteral("生年月日"), QStringLiteral("性別"),
                            QStringLiteral("要介護状態区分コード"), QStringLiteral("認定有効期間開始"), QStringLiteral("認定有効期間終了")};
        const char* planOffices[] = {"31", "32", "33", "null"};
        QStringList values{QLatin1String(planOffices[n % 4]),
                           n % 5 == 3 ? QStringLiteral("null") : QString::number(1 + n % 3),
                           n % 3 == 1 || key.TeikyoYM == 200404 ? QStringLiteral("null") : QString::number(1 + n % 2),
                           n % 6 == 5 ? QStringLiteral("null") : QStringLiteral("to_date('19400506', 'yyyymmdd')"),
                           n % 7 == 6 ? QStringLiteral("null") : QStringLiteral("'%1'").arg(1 + n % 2),
                           QString::number(1 + n % 10),
                           QStringLiteral("to_date('20000101', 'yyyymmdd')"),
                           n % 4 == 1 ? QStringLiteral("null") : QStringLiteral("to_date('20301231', 'yyyymmdd')")};
        if (n % 2 == 0) {
            columns << QStringLiteral("社福軽減率");
            values << QStringLiteral("25");
        }
        recipient(QLatin1String(insurers[n % 3]), columns.join(u'|'), values.join(u'|'));
        // The insurance's claim matches the totals' in some statements; public expenses on the
        // insurance's row and on a second payer's.
        QString insurance = QStringLiteral("適用順位=1|保険給付率=90|サービス点数=") + points
                            + (n % 4 == 0 ? QStringLiteral("|保険請求額=1800") : QStringLiteral("|保険請求額=") + points);
        if (n % 3 == 0)
            insurance += QStringLiteral("|公費負担者番号='12131016'|公費受給者番号='1234567'|公費給付率=100|公費サービス点数=")
                         + points + QStringLiteral("|公費請求額=500");
        row("基本情報", insurance);
        if (secondPayer)
            row("基本情報", QStringLiteral("適用順位=2|保険給付率=10|サービス点数=") + points
                                + QStringLiteral("|公費負担者番号='21136010'|公費受給者番号='0765432'|公費請求額=20|公費給付率=")
                                + (n % 2 == 0 ? QStringLiteral("0") : QStringLiteral("100")));
        if (n % 4 != 3) {
            // Stays begun in the month or long before it, some ended before the month began.
            QString usage = QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'|外泊日数=") + QString::number(n % 4)
                            + (n % 7 == 4 ? QString() : QStringLiteral("|入所実日数=") + QString::number(20 + n));
            if (n % 5 == 0)
                usage += QStringLiteral("|開始年月日=") + day(3);
            if (n % 6 == 0)
                usage += QStringLiteral("|開始年月日=") + day(2) + QStringLiteral("|中止年月日=")
                         + (n == 12 ? QStringLiteral("to_date('19990301', 'yyyymmdd')") : day(20))
                         + QStringLiteral("|中止理由コード=") + QString::number(n % 4);
            if (n % 4 == 2)
                usage += QStringLiteral("|入所年月日=to_date('19990101', 'yyyymmdd')");
            else
                usage += QStringLiteral("|入所年月日=") + day(1);
            if (n % 6 == 2)
                usage += QStringLiteral("|退所年月日=to_date('20000105', 'yyyymmdd')|退所後状態コード=") + QString::number(n % 5);
            row("利用状況", usage);
        }
        // Overnight-leave service lines of the facility forms, in one statement its only lines.
        const bool leaveOnly = n == 8;
        if (n % 6 == 2) {
            for (const char* code : leaveOnly ? std::vector<const char*>{"2851", "2852"} : std::vector<const char*>{"6501", "2851"})
                row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='52'|サービス項目コード='%1'|点数=1|日数回数=1|サービス点数=1"
                                           "|印刷順=3|摘要='x'")
                                    .arg(QLatin1String(code)));
        }
        if (n % 4 == 2) {
            // Nutrition lines of more days than the stay.
            for (const char* code : {"6274", "2774"})
                row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='52'|サービス項目コード='%1'|点数=1|日数回数=40|サービス点数=1"
                                           "|印刷順=4|摘要='x'")
                                    .arg(QLatin1String(code)));
        }
        if (n == 6)
            row("集計情報", QStringLiteral("適用順位=4|サービス種類コード='11'|公費請求額=10"));
        for (const int order : secondPayer ? std::vector<int>{1, 2} : std::vector<int>{1}) {
            const QString payer = QStringLiteral("適用順位=%1|").arg(order);
            if (!leaveOnly)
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
            if (!leaveOnly)
                row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='51'|サービス項目コード='1111'|点数=") + points
                              + QStringLiteral("|日数回数=2|サービス点数=200|印刷順=2|摘要='x'|保険者番号='131024'"));
            row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750"));
        }
        if (n % 3 != 2) {
            row("緊急時施設療養情報", QStringLiteral("適用順位=1|順次番号=1|リハビリ点数=10|所定疾患小計=10|緊急時施設療養費合点=") + points);
            row("特定診療費情報", QStringLiteral("適用順位=1|順次番号=1|傷病名='骨折'|処置点数=40|合計点数=") + points);
        }
    }

    RunResult run(int month, int mode, claimfile::TStatementReads reads, const claimfile::TRecipientStep& step = {})
    {
        RunResult result;
        findings.logged.clear();
        messages.clear();
        written.clear();
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const claimfile::TStatementContext context{source, lookup, rules, mode == 1 ? nullptr : &file, findings, *writerMaster};
        const claimfile::TOfficeStatementsRequest request{key.SkNengetsu, month, kOffice, QStringLiteral("1370000007"), mode, false};
        const qint64 before = database().executedStatements();
        result.Ok = claimfile::fMakeOfficeStatementsCsv(context, request, result.Written, reads, step);
        result.Statements = database().executedStatements() - before;
        file.close();
        result.Bytes = written;
        result.Findings = findings.logged;
        result.Shown = shownTexts();
        return result;
    }

    // The master the writers ask; the fixture's own answers unless a test says otherwise.
    claimfile::TClaimFileMaster* writerMaster = &master;
};

TEST_P(OfficeStatements, BatchWritesWhatEachStatementWrites)
{
    using claimfile::TStatementReads;
    const int statementsPerMonth = kRecipients + (kRecipients + 3) / 4;
    std::set<QString> kinds;
    std::set<QString> findingsSeen;
    for (const int month : kMonths) {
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
            findingsSeen.insert(batch.Findings.begin(), batch.Findings.end());
            if (mode == 1) {
                EXPECT_TRUE(batch.Bytes.isEmpty());
                EXPECT_FALSE(batch.Findings.isEmpty());
                continue;
            }
            // Read back by the test's own reader, every record fits the federation's layout.
            const TExchangeFile parsed = parseExchange(batch.Bytes);
            EXPECT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
            for (const TExchangeRecord& record : parsed.Records) {
                kinds.insert(record[1].text());
                EXPECT_EQ(layoutFaults(record), QStringList()) << record[0].text().toStdString();
            }
        }
    }
    // The fixture reaches every record kind a statement has.
    EXPECT_EQ(kinds, (std::set<QString>{"01", "02", "03", "04", "05", "10", "11", "12", "13", "14", "16"}));
    // And the checks of the basic record on each of the rows it reads.
    for (const char* finding : {"05001:中止理由コード", "08001:中止年月日", "05001:入所前の状況コード", "08001:退所年月日",
                                "05001:入所実日数", "08015:", "08010:", "05001:旧措置入所者特例コード", "05001:生年月日",
                                "05001:性別", "08001:要介護認定区分コード", "05001:認定有効期間終了",
                                "05001:居宅介護支援事業所番号", "05001:居宅サービス計画作成区分コード", "08001:保険給付率",
                                "05001:公費給付率", "08005:", "08007:", "08011:"}) {
        EXPECT_EQ(findingsSeen.count(QString::fromUtf8(finding)), 1u) << finding;
    }
}

// The batch reads each table once for the office and months: more statements, no more
// statements run on the database (home-care statements, whose other records read nothing of
// their own either).
TEST_P(OfficeStatements, BatchReadsDoNotGrowWithTheStatements)
{
    using claimfile::TStatementReads;
    const RunResult before = run(202404, 2, TStatementReads::OfficeBatch);
    key.TeikyoYM = 202404;
    key.JigyosyoCD = kOffice;
    for (int n = kRecipients; n < 2 * kRecipients; ++n)
        statement(n, kForms[0], kOffice);
    const RunResult after = run(202404, 2, TStatementReads::OfficeBatch);
    const RunResult each = run(202404, 2, TStatementReads::EachStatement);
    ASSERT_TRUE(before.Ok);
    ASSERT_TRUE(after.Ok);
    EXPECT_EQ(after.Written, before.Written + kRecipients);
    EXPECT_EQ(after.Bytes, each.Bytes);
    EXPECT_EQ(after.Statements, before.Statements);
    // Fewer than one for each statement written.
    EXPECT_LT(after.Statements, after.Written);
}

// Each recipient is told before its statements, once and in the list's order, with its
// place and the list's length; a stop before the third leaves it and those after it
// unwritten, and is no failure: the first two recipients' statements stay, as written.
TEST_P(OfficeStatements, EachRecipientIsToldBeforeItsStatementsAndAStopEndsTheWriteThere)
{
    using claimfile::TStatementReads;
    const RunResult whole = run(202404, 2, TStatementReads::OfficeBatch);
    ASSERT_TRUE(whole.Ok);
    std::vector<std::pair<int, int>> places;
    QStringList insured;
    std::set<QString> ids;
    const RunResult told = run(202404, 2, TStatementReads::OfficeBatch, [&](int position, int count, const TListRiyoSya& person) {
        places.emplace_back(position, count);
        insured << person.HihokenNo;
        ids.insert(person.RiyosyaID);
        return true;
    });
    ASSERT_TRUE(told.Ok);
    EXPECT_EQ(told.Bytes, whole.Bytes);
    EXPECT_EQ(told.Written, whole.Written);
    ASSERT_EQ(places.size(), std::size_t(kRecipients));
    for (int i = 0; i < kRecipients; ++i)
        EXPECT_EQ(places[std::size_t(i)], std::make_pair(i + 1, kRecipients));
    EXPECT_EQ(ids.size(), std::size_t(kRecipients));

    int asked = 0;
    const RunResult stopped = run(202404, 2, TStatementReads::OfficeBatch, [&](int position, int, const TListRiyoSya&) {
        ++asked;
        return position < 3;
    });
    EXPECT_TRUE(stopped.Ok);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(stopped.Shown.isEmpty());
    ASSERT_FALSE(stopped.Bytes.isEmpty());
    EXPECT_TRUE(whole.Bytes.startsWith(stopped.Bytes));
    EXPECT_LT(stopped.Written, whole.Written);
    const TExchangeFile parsed = parseExchange(stopped.Bytes);
    ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
    std::set<QString> written;
    for (const TExchangeRecord& record : parsed.Records)
        written.insert(record[5].text());
    EXPECT_EQ(written, (std::set<QString>{insured[0], insured[1]}));
}

// A table the batch cannot read fails each statement that reads it as the statement's own
// read does: the same messages, the records before them kept; each such statement ends its
// recipient's statements, and every recipient is still written.
TEST_P(OfficeStatements, FailedBatchReadFailsEachStatementAsAStatementsReadDoes)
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
    ASSERT_GT(batch.Shown.size(), 1);
    EXPECT_EQ(batch.Shown, each.Shown);
    for (const QString& shown : batch.Shown)
        EXPECT_TRUE(shown.contains(QStringLiteral("社福利用者負担軽減"))) << shown.toStdString();
    const TExchangeFile parsed = parseExchange(batch.Bytes);
    ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
    std::set<QString> insured;
    for (const TExchangeRecord& record : parsed.Records)
        insured.insert(record[5].text());
    EXPECT_EQ(insured.size(), std::size_t(kRecipients));
}

// A recipient with a care-plan statement of form 73 beside a statement of form 1: the office's
// statements are form 1's alone, the care-plan recipients' writers give form 73's.
TEST_P(OfficeStatements, CarePlanFormsOfARecipientAreLeftToTheCarePlanWriters)
{
    using claimfile::TStatementReads;
    const RunResult before = run(202404, 0, TStatementReads::OfficeBatch);
    ASSERT_TRUE(before.Ok);
    key.TeikyoYM = 202404;
    key.JigyosyoCD = kOffice;
    statement(0, FormCase{73, "8171"}, kOffice);
    for (const TStatementReads reads : {TStatementReads::OfficeBatch, TStatementReads::EachStatement}) {
        const RunResult after = run(202404, 0, reads);
        ASSERT_TRUE(after.Ok);
        EXPECT_EQ(after.Written, before.Written);
        EXPECT_EQ(after.Bytes, before.Bytes);
        EXPECT_FALSE(after.Bytes.contains("\"8171\""));
    }
}

// A database failure at any statement of an office's write, one after the other until the
// write gets through: each is told once and the write reports it, in the modes that write
// and the one that only checks. A failure in a recipient's statements ends that recipient's
// statements there, and only that recipient's: every other recipient's statements are in the
// file as the write that got through has them; a failure before the recipients writes nothing.
TEST_P(OfficeStatements, AFailureAtAnyStatementSkipsOnlyItsRecipient)
{
    using claimfile::TStatementReads;
    // The loaded master's own reads too (the run's master), on an empty master.
    const TMasterInfo loaded;
    claimfile::TMasterInfoClaimFileMaster real(loaded);
    const std::pair<claimfile::TClaimFileMaster*, const char*> masters[] = {{&master, "fixed master"},
                                                                            {&real, "loaded master"}};
    for (const int month : kMonths) {
        for (const int mode : {0, 1}) {
            for (const auto& [asked, name] : masters) {
                writerMaster = asked;
                SCOPED_TRACE(QStringLiteral("month %1 mode %2 %3").arg(month).arg(mode).arg(QLatin1String(name)).toStdString());
                // Where each recipient's statements begin in the file, and where the file ends.
                std::vector<qint64> starts;
                const RunResult whole = run(month, mode, TStatementReads::OfficeBatch, [&](int, int, const TListRiyoSya&) {
                    starts.push_back(file.pos());
                    return true;
                });
                ASSERT_TRUE(whole.Ok);
                const int recipients = int(starts.size());
                ASSERT_GT(recipients, 2);
                starts.push_back(whole.Bytes.size());
                int failures = 0;
                int inARecipient = 0;
                for (int failing = 1;; ++failing) {
                    SCOPED_TRACE(failing);
                    db::testing::FaultInjector fault(database(), failing);
                    int told = 0;
                    int failedIn = -1;  // the recipient whose statements met the failure
                    const RunResult cut = run(month, mode, TStatementReads::OfficeBatch, [&](int position, int, const TListRiyoSya&) {
                        if (fault.fired() && failedIn < 0)
                            failedIn = position - 2;
                        ++told;
                        return true;
                    });
                    if (!fault.fired()) {
                        EXPECT_TRUE(cut.Ok);
                        EXPECT_EQ(cut.Bytes, whole.Bytes);
                        break;
                    }
                    ++failures;
                    EXPECT_FALSE(cut.Ok);
                    ASSERT_EQ(cut.Shown.size(), 1) << cut.Shown.join(u'|').toStdString();
                    EXPECT_TRUE(cut.Shown[0].contains(QStringLiteral("ORA-"))) << cut.Shown[0].toStdString();
                    if (told == 0) {
                        // The recipients or their forms could not be read.
                        EXPECT_TRUE(cut.Bytes.isEmpty());
                        EXPECT_EQ(cut.Written, 0);
                        continue;
                    }
                    if (failedIn < 0)
                        failedIn = recipients - 1;
                    ++inARecipient;
                    EXPECT_EQ(told, recipients) << "every recipient was written";
                    EXPECT_LT(cut.Written, whole.Written);
                    const std::size_t k = std::size_t(failedIn);
                    const QByteArray before = whole.Bytes.left(starts[k]);
                    const QByteArray after = whole.Bytes.mid(starts[k + 1]);
                    const QByteArray own = whole.Bytes.mid(starts[k], starts[k + 1] - starts[k]);
                    ASSERT_GE(cut.Bytes.size(), before.size() + after.size());
                    EXPECT_TRUE(cut.Bytes.startsWith(before));
                    EXPECT_TRUE(cut.Bytes.endsWith(after));
                    const QByteArray middle = cut.Bytes.mid(before.size(), cut.Bytes.size() - before.size() - after.size());
                    EXPECT_TRUE(own.startsWith(middle)) << "the recipient's statements up to the failure";
                    if (mode == 0) {
                        EXPECT_LT(middle.size(), own.size());
                    }
                }
                EXPECT_GT(failures, 10) << "the write took many statements, each one tried";
                EXPECT_GT(inARecipient, 5) << "failures in the recipients' statements were reached";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficeStatements, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
