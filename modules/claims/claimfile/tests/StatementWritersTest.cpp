// A statement of each form code written in its form's record order, with the exchange record
// identifier of its service month, read back by the test's own reader; the findings of a
// statement without lines or totals; a failing record writer; on both engines.

#include "ClaimFileTest.h"
#include "ExchangeCsv.h"
#include "Layouts.h"

#include "modules/claims/claimfile/StatementWriters.h"

#include <gtest/gtest.h>

namespace {

using namespace claimfiletest;

class StatementWriters : public ClaimFileTest {
public:
    // Every source a statement of the form may read holds one row that gives a record.
    void fullStatement(int yosikiCD, int month)
    {
        form = yosikiCD;
        key.TeikyoYM = month;
        // The rows carry the form code of the key.
        key.RecordID = formRecordID(yosikiCD);
        for (const char* table : {"利用者情報", "事業所情報", "利用状況", "基本情報", "明細情報", "緊急時施設療養情報", "特定診療費情報",
                                  "特定診療費明細情報", "食事費用情報", "集計情報", "特定入所介護SVC費等", "社福利用者負担軽減", "摘要情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        written.clear();
        findings.logged.clear();
        office();
        recipient(QStringLiteral("131016"), QStringLiteral("社福軽減率"), QStringLiteral("25"));
        row("利用状況", QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'|入所実日数=30"));
        row("基本情報", QStringLiteral("適用順位=1|保険給付率=90"));
    }
    void lines()
    {
        row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='11'|サービス項目コード='1111'|点数=100|日数回数=2|サービス点数=200|印刷順=1|摘要='x'"));
        row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='51'|サービス項目コード='1111'|点数=100|日数回数=2|サービス点数=200|印刷順=2|"
                                      "摘要='x'|保険者番号='131024'"));
    }
    void totals() { row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='11'|サービス実日数=2|点数合計=200|点数単価=1000|請求額=1800")); }
    void facilityRows()
    {
        row("緊急時施設療養情報", QStringLiteral("適用順位=1|順次番号=1|リハビリ点数=10|所定疾患小計=10|緊急時施設療養費合点=10"));
        row("特定診療費情報", QStringLiteral("適用順位=1|順次番号=1|傷病名='骨折'|処置点数=40|合計点数=40"));
        row("特定診療費明細情報", QStringLiteral("適用順位=1|順次番号='1'|傷病名='骨折'|識別番号='12'|単位数=5|保険回数=1|保険サービス単位数=5"));
        row("食事費用情報", QStringLiteral("適用順位=1|基本食日数=30|食事延べ日数=30|食事提供費合計=100|標準負担額日額=1"));
        row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1|日数=1|費用額=1"));
        row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750"));
    }

    bool make(int mode)
    {
        file.open(QIODevice::WriteOnly | QIODevice::Append);
        const claimfile::TStatementContext context{source, lookup, rules, &file, findings, master};
        claimfile::TStatementRequest request;
        request.YosikiCD = form;
        request.SkNengetsu = key.SkNengetsu;
        request.TeikyoYM = key.TeikyoYM;
        request.JigyosyoCD = key.JigyosyoCD;
        request.JigyosyoNo = QStringLiteral("1370000001");
        request.RiyosyaKey = key.RiyosyaID;
        request.HiHokensyaNo = key.HiHokensyaNo;
        request.SichosonCD = key.SichosonCD;
        request.Mode = mode;
        const bool result = claimfile::fMakeStatementCsv(context, request);
        file.close();
        return result;
    }

    // The record kinds of the written records in order; the special medical cost records as
    // "04/1" (first stored layout, 56 items) or "04/2" (second, 23 items). Every record
    // carries the expected identifier and fits its layout.
    QStringList writtenKinds(const QString& recordID) const
    {
        const TExchangeFile parsed = parseExchange(written);
        EXPECT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        QStringList kinds;
        for (const TExchangeRecord& record : parsed.Records) {
            EXPECT_EQ(record[0].text(), recordID);
            QString kind = record[1].text();
            if (kind == QLatin1String("04"))
                kind += record.size() == 56 ? QStringLiteral("/1") : QStringLiteral("/2");
            EXPECT_EQ(layoutFaults(record), QStringList()) << kind.toStdString();
            kinds << kind;
        }
        return kinds;
    }

    // The identifier whose form code the statement's rows carry.
    static QString formRecordID(int yosikiCD)
    {
        for (const char* id : {"7131", "7132", "71R1", "8171", "7141", "7144", "7175", "7176", "7177", "7151", "7154", "7157",
                               "7158", "7161", "7165", "7171", "7172", "7173", "7174", "7181", "7191", "71A1", "7196"}) {
            if (fGetYosikiCd(QLatin1String(id)) == yosikiCD)
                return QLatin1String(id);
        }
        return QStringLiteral("0000");
    }

    int form = 0;
};

struct PlanCase {
    int form;
    int month;
    const char* recordID;
    QStringList kinds;  // after the basic record "01"
};

TEST_P(StatementWriters, EachFormInItsRecordOrder)
{
    const QStringList homeWelfare{"02", "14", "10", "12"};
    const QStringList home{"02", "14", "10"};
    const std::vector<PlanCase> cases{
        {1, 202404, "7131", homeWelfare},
        {1, 200509, "7131", home},
        {22, 200510, "7132", homeWelfare},
        {23, 201803, "71R1", home},
        {23, 201804, "71R1", homeWelfare},
        {73, 202404, "8171", home},
        {2, 200112, "7141", {"02", "10"}},
        {2, 200509, "7142", {"02", "10"}},
        {2, 200510, "7143", {"02", "10", "11", "12"}},
        {32, 200112, "7144", {"02", "10"}},
        {65, 202404, "7175", {"02", "10", "11", "12"}},
        {66, 202404, "7176", {"02", "10", "11", "12"}},
        {67, 202404, "7177", {"02", "10", "11", "12"}},
        {3, 200112, "7151", {"02", "03", "10"}},
        {3, 200804, "7153", {"02", "03", "10", "11"}},
        {3, 200805, "7155", {"02", "03", "04/2", "10", "11"}},
        {42, 200804, "7154", {"02", "03", "10", "11"}},
        {42, 200805, "7156", {"02", "03", "04/2", "10", "11"}},
        {43, 202404, "7157", {"16", "02", "03", "04/2", "10", "11"}},
        {44, 202404, "7158", {"16", "02", "03", "04/2", "10", "11"}},
        {4, 200112, "7161", {"02", "04/1", "10"}},
        {4, 200303, "7162", {"02", "04/1", "10"}},
        {4, 200304, "7163", {"02", "04/2", "10"}},
        {4, 200510, "7164", {"02", "04/2", "10", "11"}},
        {52, 200303, "7165", {"02", "04/1", "10"}},
        {52, 202404, "7165", {"02", "04/2", "10", "11"}},
        {5, 202404, "7171", {"02", "10"}},
        {62, 202404, "7172", {"02", "10"}},
        {63, 202404, "7173", {"02", "10"}},
        {64, 202404, "7174", {"02", "10"}},
        {7, 200303, "7181", {"02", "05", "10"}},
        {7, 200304, "7182", {"02", "05", "10"}},
        {7, 200510, "7183", {"02", "10", "11", "12"}},
        {8, 200303, "7191", {"02", "03", "05", "10"}},
        {8, 200509, "7192", {"02", "03", "05", "10"}},
        {8, 200804, "7193", {"02", "03", "10", "11"}},
        {8, 201203, "7194", {"02", "03", "04/2", "10", "11"}},
        {8, 201204, "7195", {"02", "13", "04/2", "10", "11"}},
        {9, 200303, "71A1", {"02", "04/1", "05", "10"}},
        {9, 200304, "71A2", {"02", "04/2", "05", "10"}},
        {9, 200510, "71A3", {"02", "04/2", "10", "11"}},
        {92, 200804, "7196", {"16", "16", "02", "03", "10", "11"}},
        {92, 202404, "7196", {"16", "16", "02", "03", "04/2", "10", "11"}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " in " << c.month);
        fullStatement(c.form, c.month);
        lines();
        totals();
        facilityRows();
        const std::optional<claimfile::TStatementPlan> plan = claimfile::statementPlan(c.form, c.month);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->RecordID, QLatin1String(c.recordID));
        // The rows belong to the form code of the identifier.
        ASSERT_EQ(fGetYosikiCd(plan->RecordID), c.form);
        ASSERT_TRUE(make(0));
        EXPECT_EQ(writtenKinds(QLatin1String(c.recordID)), QStringList{"01"} + c.kinds);
    }
}

TEST_P(StatementWriters, FormsWithoutStatementRecordsWriteNothing)
{
    for (const int yosikiCD : {6, 10, 11, 12, 72, 99}) {
        SCOPED_TRACE(yosikiCD);
        EXPECT_FALSE(claimfile::statementPlan(yosikiCD, 202404).has_value());
        fullStatement(yosikiCD, 202404);
        EXPECT_TRUE(make(2));
        EXPECT_TRUE(written.isEmpty());
    }
}

TEST_P(StatementWriters, StatementWithoutLinesOrTotalsIsWrittenAndTold)
{
    fullStatement(1, 202404);
    ASSERT_TRUE(make(0));
    EXPECT_EQ(writtenKinds(QStringLiteral("7131")), QStringList{"01"});
    EXPECT_TRUE(findings.logged.isEmpty());

    fullStatement(1, 202404);
    ASSERT_TRUE(make(1));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(findings.logged.count(QStringLiteral("04002:")), 1) << findings.logged.join(u' ').toStdString();
    EXPECT_EQ(findings.logged.count(QStringLiteral("04003:")), 1);

    // Lines of the special rule alone are lines of the statement.
    fullStatement(1, 202404);
    row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='51'|サービス項目コード='1111'|点数=100|日数回数=2|サービス点数=200|印刷順=2|"
                                  "摘要='x'|保険者番号='131024'"));
    ASSERT_TRUE(make(2));
    EXPECT_EQ(writtenKinds(QStringLiteral("7131")), (QStringList{"01", "14"}));
    EXPECT_EQ(findings.logged.count(QStringLiteral("04002:")), 0);
    EXPECT_EQ(findings.logged.count(QStringLiteral("04003:")), 1);
}

TEST_P(StatementWriters, FailingRecordWriterEndsTheStatementKeepingWhatWasWritten)
{
    fullStatement(3, 202404);
    lines();
    totals();
    exec(QStringLiteral("drop table RECEIPT.緊急時施設療養情報"));
    EXPECT_FALSE(make(0));
    EXPECT_EQ(writtenKinds(QStringLiteral("7155")), (QStringList{"01", "02"}));
    EXPECT_EQ(shownTexts().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementWriters, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
