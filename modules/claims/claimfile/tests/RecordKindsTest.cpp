// The totals (10), specified-resident (11), social-welfare (12) and basic summary (16)
// records byte for byte with their checks, and every record kind read back by the test's
// own reader against the federation's layouts; on both engines.

#include "ClaimFileTest.h"
#include "Layouts.h"

#include "modules/claims/claimfile/DetailRecords.h"
#include "modules/claims/claimfile/StatementRecordKinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace claimfiletest;

class RecordKinds : public ClaimFileTest {
public:
    void SetUp() override
    {
        ClaimFileTest::SetUp();
        if (IsSkipped())
            return;
        slips.setDatabase(&database());
    }

    void reset()
    {
        for (const char* table : {"集計情報", "特定入所介護SVC費等", "社福利用者負担軽減", "利用状況", "利用者情報", "事業所情報",
                                  "明細情報", "給付管理票情報", "利用者請求情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        written.clear();
        findings.logged.clear();
        master = FixedMaster();
        office();
        recipient();
    }

    // A row of the table with the statement key and the columns given as "column=value|...".
    void row(const char* table, const QString& values)
    {
        std::map<QString, QString> columns;
        for (const QString& pair : values.split(u'|', Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(u'=');
            columns[pair.left(equals)] = pair.mid(equals + 1);
        }
        insert(QString::fromUtf8(table), columns);
    }

    QStringList head(const char* kind) const
    {
        return {q(key.RecordID), q(QLatin1String(kind)), q(QString::number(key.TeikyoYM)), q("1370000001"), q("00131016"),
                q("0000012345")};
    }

    db::Query slips;
};

// A writer, the rows of a statement and the records and findings they must give.
struct KindCase {
    const char* name;
    std::function<void(RecordKinds&)> setUp;
    std::function<int(RecordKinds&, const claimfile::TRecordWriterArgs&)> writer;
    std::function<QByteArray(const RecordKinds&)> expected;
    QStringList logged;
};

int totals(RecordKinds& r, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeSyukeiJohoCsv(a, &r.slips, r.master);
}
int resident(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeTokuteiNyusyoCsv(a);
}
int welfare(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeSyafukuKeigenCsv(a);
}
int summary(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeKihonTekiyoCsv(a);
}

const char* kTotal = "サービス実日数=3|点数合計=1000|点数単価=1072|請求額=9648|利用者負担額=1072|計画点数=1000|限度額管理対象点数=1000|限度額管理対象外点数=0";

// Fields 27 to 38: no medical amounts.
QStringList noMedical()
{
    return zeros(12);
}

std::vector<KindCase> kindCases()
{
    using R = RecordKinds;
    const QString resident99 = QStringLiteral("適用順位=1|順次番号=99|サービス種類コード='51'|サービス項目コード='9999'|費用単価=0|負担限度額=0|日数=0|費用額=0|保険分請求額=0|利用者負担額=0");
    return {
        {"TotalsOfTwoKindsWithASecondPayer",
         [](R& r) {
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='11'|%1|公費点数合計=1000|公費請求額=0|公費本人負担額=0").arg(QString::fromUtf8(kTotal)));
             r.row("集計情報", QStringLiteral("適用順位=2|サービス種類コード='11'|公費点数合計=500|公費請求額=0|公費本人負担額=0"));
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='13'|%1").arg(QString::fromUtf8(kTotal)));
         },
         totals,
         [](const R& r) {
             return line(r.head("10") + QStringList{q("11"), "3", "1000", "1000", "0", "0", "0", "1000", "1072", "9648", "1072",
                                                     "1000", "0", "0", "500", "0", "0", "0", "0", "0"}
                         + noMedical())
                    + line(r.head("10") + QStringList{q("13"), "3", "1000", "1000", "0", "0", "0", "1000", "1072", "9648", "1072"}
                           + zeros(9) + noMedical());
         },
         {}},
        {"TotalsWhoseAmountsDoNotAddUp",
         [](R& r) {
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='11'|サービス実日数=31|点数合計=1001|点数単価=1050|請求額=9459|"
                                             "利用者負担額=1000|限度額管理対象外点数=0|医療費点数合計=10|医療費請求額=99"));
         },
         totals, nullptr,
         {QStringLiteral("08001:サービス実日数"), QStringLiteral("05001:計画単位数"), QStringLiteral("05001:限度額管理対象単位数"),
          QStringLiteral("08002:"), QStringLiteral("08003:")}},
        {"TotalsWithoutPlanUnitsOfAMedicalVisit",
         [](R& r) { r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='31'|サービス実日数=2|点数合計=1000|点数単価=1000|請求額=10000")); },
         totals, nullptr, {}},
        {"TotalsOfAFacilityHaveNoDayCheck",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7181");
             r.reset();
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='51'|サービス実日数=31|点数合計=1000|点数単価=1000|請求額=10000"));
         },
         totals, nullptr, {}},
        {"TotalsOfAPlannedOfficeWithoutSlip",
         [](R& r) {
             r.master.sienSigenCD = 2350;
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='73'|%1").arg(QString::fromUtf8(kTotal)));
         },
         totals, nullptr, {QStringLiteral("04004:")}},
        {"ResidentLinesAndTheirTotal",
         [resident99](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             r.reset();
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1380|負担限度額=300|日数=2|費用額=3000|保険分請求額=2400|利用者負担額=600"));
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=2|サービス種類コード='59'|サービス項目コード='2111'|費用単価=1000|負担限度額=0|日数=2|費用額=2000|保険分請求額=2000|利用者負担額=0"));
             r.row("特定入所介護SVC費等", resident99 + QStringLiteral("|費用額合計=5000|保険分請求額合計=4400|利用者負担額合計=600"));
         },
         resident,
         [](const R& r) {
             return line(r.head("11") + QStringList{q("01"), q("59"), q("1111"), "1380", "300", "2", "0", "0", "0", "3000", "2400",
                                                     "0", "0", "0", "600"}
                         + empties(12))
                    + line(r.head("11") + QStringList{q("02"), q("59"), q("2111"), "1000", "0", "2", "0", "0", "0", "2000", "2000",
                                                       "0", "0", "0", "0"}
                           + empties(12))
                    + line(r.head("11") + QStringList{q("99"), q("51"), q("9999"), "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                       "0", "0", "5000", "4400", "600", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
         },
         {QStringLiteral("05001:《特定入所･･･》費用単価"), QStringLiteral("05001:《特定入所･･･》日数"),
          QStringLiteral("05001:《特定入所･･･》費用額")}},
        {"ResidentTotalThatDiffers",
         [resident99](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             r.reset();
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=2|サービス種類コード='5'|サービス項目コード='1111'|費用単価=1|負担限度額=1|日数=1|費用額=3000|保険分請求額=3000"));
             r.row("特定入所介護SVC費等", resident99 + QStringLiteral("|費用単価=1|日数=1|費用額=1|費用額合計=4000|保険分請求額合計=3000"));
         },
         resident, nullptr,
         {QStringLiteral("06003:《特定入所･･･》順次番号"), QStringLiteral("05001:《特定入所･･･》サービス種類コード"),
          QStringLiteral("8013:《特定入所･･･》"), QStringLiteral("8014:《特定入所･･･》")}},
        {"WelfareReductionRates",
         [](R& r) {
             r.exec(QStringLiteral("update RECEIPT.利用者情報 set 社福軽減率 = 25"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750|備考='ABC'"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='12'|受領利用者負担総額=0|軽減額=0|軽減後利用者負担額=0"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='13'|受領利用者負担総額=0|軽減額=0|軽減後利用者負担額=0|備考='全角'"));
         },
         welfare,
         [](const R& r) {
             return line(r.head("12") + QStringList{q("0250"), q("11"), "1000", "250", "750", q("ABC")})
                    + line(r.head("12") + QStringList{q("0250"), q("13"), "0", "0", "0", q("全角")});
         },
         {QStringLiteral("05001:《社会福祉･･･》受領利用者負担総額"), QStringLiteral("05001:《社会福祉･･･》軽減額"),
          QStringLiteral("05001:《社会福祉･･･》軽減後利用者負担額"), QStringLiteral("05003:《社会福祉･･･》備考")}},
        {"WelfareRateOfZeroAndOfFive",
         [](R& r) {
             r.exec(QStringLiteral("update RECEIPT.利用者情報 set 社福軽減率 = 0"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750"));
         },
         welfare, [](const R& r) { return line(r.head("12") + QStringList{q("0000"), q("11"), "1000", "250", "750", ""}); },
         {QStringLiteral("05001:《社会福祉･･･》社福軽減率")}},
        {"WelfareWithoutRate",
         [](R& r) { r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750")); },
         welfare, [](const R&) { return QByteArray(); }, {}},
        {"SummaryWithoutUsageRow",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7196");
             r.reset();
         },
         summary, [](const R& r) { return line(r.head("16") + QStringList{q("01"), ""}); },
         {QStringLiteral("05001:《基本摘要》DPCコード")}},
        {"SummaryOfBothCodes",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7196");
             r.reset();
             r.row("利用状況", QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'"));
         },
         summary,
         [](const R& r) {
             return line(r.head("16") + QStringList{q("01"), q("0400801")}) + line(r.head("16") + QStringList{q("02"), q("A1")});
         },
         {}},
        {"SummaryOfAHealthFacilityStay",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7157");
             r.reset();
             r.row("利用状況", QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'"));
         },
         summary, [](const R& r) { return line(r.head("16") + QStringList{q("02"), q("A1")}); }, {}},
    };
}

TEST_P(RecordKinds, RecordsAndFindingsOfEachCase)
{
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        key.RecordID = QStringLiteral("7131");
        key.TeikyoYM = 202404;
        reset();
        c.setUp(*this);
        const int result = write(2, [&](const claimfile::TRecordWriterArgs& a) { return c.writer(*this, a); });
        EXPECT_NE(result, claimfile::kWriterFailed);
        if (c.expected)
            EXPECT_EQ(written, c.expected(*this));
        EXPECT_EQ(findings.logged, c.logged);
        // Every record read back by the test's reader fits the federation's layout.
        const TExchangeFile parsed = parseExchange(written);
        ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        for (const TExchangeRecord& record : parsed.Records)
            EXPECT_EQ(layoutFaults(record), QStringList());
        // Check mode: the same findings, nothing written.
        const QByteArray before = written;
        findings.logged.clear();
        write(1, [&](const claimfile::TRecordWriterArgs& a) { return c.writer(*this, a); });
        EXPECT_EQ(written, before);
        EXPECT_EQ(findings.logged, c.logged);
    }
}

TEST_P(RecordKinds, DetailRecordsReadBackFitTheirLayouts)
{
    reset();
    exec(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ,"
                        " 適用順位, サービス種類コード, サービス項目コード, 点数, 日数回数, サービス点数, 公費対象日数回数, 公費対象サービス点数,"
                        " 摘要, 印刷順, 保険者番号) values (202405, 202404, 7, 131016, '123************', '0000012345', 1, 1, '51',"
                        " '1111', 812, 30, 24360, 30, 24360, '1,\"x y\"', 1, '131024')"));
    FixedMaster fixed;
    claimfile::TNoteFlags flags;
    for (const bool kind14 : {false, true}) {
        written.clear();
        write(0, [&](const claimfile::TRecordWriterArgs& a) { return claimfile::fMakeMeisaiJohoCsv(a, rules, fixed, flags, kind14); });
        const TExchangeFile parsed = parseExchange(written);
        ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        ASSERT_EQ(parsed.Records.size(), kind14 ? 1u : 0u);
        for (const TExchangeRecord& record : parsed.Records) {
            EXPECT_EQ(layoutFaults(record), QStringList());
            EXPECT_EQ(record.back().text(), QStringLiteral("1,\"x y\""));
            EXPECT_EQ(record[17].text(), QStringLiteral("131024"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordKinds, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
