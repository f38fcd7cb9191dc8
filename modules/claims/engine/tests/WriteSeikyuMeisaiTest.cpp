// Writing a freshly built statement: its own payer, line and totals rows, the days of rental
// lines, capped counts, the first emergency and special-medical records only, and the twin
// header's proxy-receipt class; on both engines.

#include "ClaimStorageFixture.h"

#include "modules/claims/engine/WriteSeikyuMeisai.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimStorageTest;

// Tests one direct call of the statement writer at a time against a real table set. A test builds
// a key with claimOf, alters the two-payer sample statement, passes both to write, and then reads
// the RECEIPT tables back with rows or scalar, narrowed by keyWhere. Rows come back as text with
// columns joined by a bar, and a dash stands for a column left without a value. The key has to be
// made first, because the write and the queries share its month and form.
class FreshStatement : public ClaimStorageTest {
protected:
    // The billing month is always the one after the service month, so 200805 gives SkNengetsu
    // 200806. Rows a test inserts by hand must carry the same pair to belong to the claim.
    TClaimKey claimOf(int form, int month)
    {
        TClaimKey claim = claimtest::sampleClaim(form);
        claim.TeikyoYM = month;
        claim.SkNengetsu = rtl::addMonthsToKey(month, 1);
        return claim;
    }
    // The text starts with a space and its own where, so callers can only append further "and"
    // conditions or an order by. It filters on service month and form alone, which is enough while
    // a test writes at most one claim per such pair.
    QString keyWhere(const TClaimKey& claim)
    {
        return QStringLiteral(" where サービス提供年月 = %1 and 様式ＣＤ = %2").arg(claim.TeikyoYM).arg(claim.YosikiCD);
    }
    bool write(const TClaimKey& claim, THknRepKyotaku& statement, bool shortStay = false, bool system110 = false)
    {
        // No payer rows are asked to be kept in memory here, so they reach the tables the tests
        // query.
        const TSeikyuMeisaiWriteContext writeContext{hoken, master, system110};
        return fWriteSeikyuMeisai(writeContext, query, claim, statement, shortStay);
    }

    // A rental line without its own day count, and a line of item 8000 with 120 days.
    static void addDayLines(THknRepKohiBetu& payer, const QString& rentalDays)
    {
        // KohiNissu stays unset on this line, yet the tests expect its public day count to equal
        // its own days: 12 and 12, or 3 and 3.
        auto rental = std::make_unique<THknRepKohiBetuMeisai>();
        rental->ServiceCode = QStringLiteral("171001");
        rental->Nissu = rentalDays;
        rental->Tensu = QStringLiteral("500");
        rental->ServiceTensu = QStringLiteral("500");
        rental->KohiServiceTensu = QStringLiteral("300");
        payer.Lines.push_back(std::move(rental));
        auto counted = std::make_unique<THknRepKohiBetuMeisai>();
        counted->ServiceCode = QStringLiteral("118000");
        counted->Nissu = QStringLiteral("120");
        counted->KohiNissu = QStringLiteral("120");
        payer.Lines.push_back(std::move(counted));
        // The payer must already hold two type totals, 11 first and 17 second. Their days differ
        // on purpose: a rental line showing 9 would mean the days were taken from the wrong total.
        payer.SyuruiSyukei.front()->JitNissuText = QStringLiteral("9");  // type 11: not a rental total
        payer.SyuruiSyukei.at(1)->JitNissuText = QStringLiteral("12");   // type 17
    }
};

TEST_P(FreshStatement, VisitRowsTakeTheirOwnRules)
{
    const TClaimKey claim = claimOf(1, 202404);
    auto statement = sampleStatement();
    addDayLines(*statement->KohiBetu.front(), QString());
    ASSERT_TRUE(write(claim, *statement)) << shownTexts().join(u'/').toStdString();

    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 請求区分, 保険給付率, 公費負担者番号, サービス点数, 公費請求額 from RECEIPT.基本情報")
                   + keyWhere(claim) + QStringLiteral(" order by 適用順位")),
              (QStringList{QStringLiteral("1|0|90|-|-|-"), QStringLiteral("2|0|90|12131016|-|1000")}));
    // No print order; the rental line takes the days of the payer's rental total; item 8000
    // caps its counts at 99.
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 印刷順, サービス種類コード || サービス項目コード, 点数, 日数回数, 公費対象日数回数"
                                  " from RECEIPT.明細情報")
                   + keyWhere(claim) + QStringLiteral(" order by 適用順位, サービス項目コード")),
              (QStringList{QStringLiteral("1|0|171001|500|12|12"), QStringLiteral("1|0|111111|250|4|4"),
                           QStringLiteral("1|0|116275|-|1|1"), QStringLiteral("1|0|118000|-|99|99"),
                           QStringLiteral("2|0|111111|250|4|4")}));
    // The 9 and 12 come from addDayLines and the second payer's 4 from the sample. Planned days
    // and the day map belong to the statement, so every totals row repeats them.
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, サービス種類コード, サービス実日数, 限度額管理対象外点数, 短期入所計画日数, サービス提供日"
                                  " from RECEIPT.集計情報")
                   + keyWhere(claim) + QStringLiteral(" order by 適用順位, サービス種類コード")),
              (QStringList{QStringLiteral("1|11|9|-1|8|1100000000000000000000000000011"),
                           QStringLiteral("1|17|12|-1|8|1100000000000000000000000000011"),
                           QStringLiteral("2|11|4|-1|8|1100000000000000000000000000011")}));
    // Recipient and usage are written once per statement, not once per payer, hence one row each
    // beside two payer rows.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.利用者情報")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.利用状況")), QStringLiteral("1"));
}

// The type 17 total still says 12 days, so reading 3 in both columns shows that the line's own
// count won.
TEST_P(FreshStatement, ALineWithItsOwnDaysKeepsThemWhenSystem110IsInUse)
{
    const TClaimKey claim = claimOf(1, 202404);
    auto statement = sampleStatement();
    addDayLines(*statement->KohiBetu.front(), QStringLiteral("3"));
    ASSERT_TRUE(write(claim, *statement, false, true));
    EXPECT_EQ(rows(QStringLiteral("select 日数回数, 公費対象日数回数 from RECEIPT.明細情報") + keyWhere(claim)
                   + QStringLiteral(" and サービス種類コード = '17'")),
              QStringList{QStringLiteral("3|3")});
}

// Both items get master rows with the same unit and a period covering 202404, so only the item
// code can explain why 3513 loses its 500 and 3514 keeps it.
TEST_P(FreshStatement, UnitValuesOfServicesCountedByTheMonthAreLeftOff)
{
    // Here the items 3513, 3517 and 3518 of any service type are asked for their unit.
    for (const char* code : {"113513", "113514"})
        exec(QStringLiteral("insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\","
                            " \"０３履歴番号\", \"０４適用開始年月日\", \"０５適用終了年月日\", \"０９算定単位\")"
                            " values (700, '11', '%1', 1, '20240401', '20240430', '03')")
                 .arg(QString::fromLatin1(code).mid(2)));
    auto statement = sampleStatement();
    THknRepKohiBetu& payer = *statement->KohiBetu.front();
    // Only the first payer's sample lines are dropped; the second payer keeps its own, which is
    // why the query below also asks for 適用順位 = 1.
    payer.Lines.clear();
    for (const char* code : {"113513", "113514"}) {
        auto line = std::make_unique<THknRepKohiBetuMeisai>();
        line->ServiceCode = QString::fromLatin1(code);
        line->Tensu = QStringLiteral("500");
        // Must equal the 社会資源ＣＤ of the master rows inserted above.
        line->SigenCD = 700;
        payer.Lines.push_back(std::move(line));
    }
    const TClaimKey claim = claimOf(1, 202404);
    ASSERT_TRUE(write(claim, *statement));
    EXPECT_EQ(rows(QStringLiteral("select サービス項目コード, 点数 from RECEIPT.明細情報") + keyWhere(claim)
                   + QStringLiteral(" and 適用順位 = 1 order by サービス項目コード")),
              (QStringList{QStringLiteral("3513|-"), QStringLiteral("3514|500")}));
}

TEST_P(FreshStatement, FacilityStatementsWriteTheFirstSpecialRecordsOnly)
{
    const TClaimKey claim = claimOf(8, 200805);
    auto statement = sampleStatement();
    ASSERT_TRUE(write(claim, *statement));
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 順次番号, 緊急時傷病名１ from RECEIPT.緊急時施設療養情報") + keyWhere(claim)),
              QStringList{QStringLiteral("1|99|肺炎1")});
    EXPECT_EQ(rows(QStringLiteral("select 摘要区分, 順次番号, 摘要番号, 摘要 from RECEIPT.摘要情報") + keyWhere(claim)
                   + QStringLiteral(" order by 摘要番号")),
              (QStringList{QStringLiteral("1|99|1|摘要一"), QStringLiteral("1|99|2|摘要二")}));
    // The total of 210 stands only on the row numbered 99; the detail row numbered 1 has none.
    EXPECT_EQ(rows(QStringLiteral("select 順次番号, 保険合計単位数 from RECEIPT.特定診療費明細情報") + keyWhere(claim)
                   + QStringLiteral(" order by 単位数")),
              (QStringList{QStringLiteral("1|-"), QStringLiteral("99|210")}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.特定入所介護SVC費等") + keyWhere(claim)), QStringLiteral("2"));
    // The second payer still gets a meal row, but without basic meal days.
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 基本食日数 from RECEIPT.食事費用情報") + keyWhere(claim)
                   + QStringLiteral(" order by 適用順位")),
              (QStringList{QStringLiteral("1|30"), QStringLiteral("2|-")}));
}

TEST_P(FreshStatement, SpecifiedFacilityFormsHaveNoLimitColumns)
{
    const TClaimKey claim = claimOf(63, 202404);
    auto statement = sampleStatement();
    for (auto& total : statement->KohiBetu.front()->SyuruiSyukei) {
        total->KeikakuTensu = QStringLiteral("100");
        total->GendoTensu = QStringLiteral("100");
        total->GendogaiTensu = QStringLiteral("5");
    }
    ASSERT_TRUE(write(claim, *statement));
    // With distinct, a single row of dashes proves the columns empty for all totals of both
    // payers, even those set to 100, 100 and 5 above.
    EXPECT_EQ(rows(QStringLiteral("select distinct 計画点数, 限度額管理対象点数, 限度額管理対象外点数 from RECEIPT.集計情報") + keyWhere(claim)),
              QStringList{QStringLiteral("-|-|-")});
    // The counterpart in the same month: form 5 keeps the 5. Both claims stay stored, and the form
    // in keyWhere tells them apart.
    const TClaimKey other = claimOf(5, 202404);
    auto limited = sampleStatement();
    limited->KohiBetu.front()->SyuruiSyukei.front()->GendogaiTensu = QStringLiteral("5");
    ASSERT_TRUE(write(other, *limited));
    EXPECT_EQ(rows(QStringLiteral("select 限度額管理対象外点数 from RECEIPT.集計情報") + keyWhere(other)
                   + QStringLiteral(" and 適用順位 = 1 and サービス種類コード = '11'")),
              QStringList{QStringLiteral("5")});
}

TEST_P(FreshStatement, TheTwinHeaderTakesTheFirstPayersProxyClassOnce)
{
    const TClaimKey claim = claimOf(3, 200805);
    // The header starts with class 1, so a final 2 shows both that the write changed it and that
    // the second payer's 3 did not replace the first payer's value.
    exec(QStringLiteral("insert into RECEIPT.短＿利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                        " 被保険者番号, 様式ＣＤ, 代理受領区分) values (200806, 200805, 7, 131016, '123************',"
                        " '0000012345', 3, '1')"));
    auto statement = sampleStatement();
    statement->KohiBetu.at(0)->DairiJuryo = 2;
    statement->KohiBetu.at(1)->DairiJuryo = 3;
    ASSERT_TRUE(write(claim, *statement, true));
    EXPECT_EQ(scalar(QStringLiteral("select 代理受領区分 from RECEIPT.短＿利用者請求情報")), QStringLiteral("2"));
    // With shortStay set, both payer rows go to the twin table and none to the ordinary one.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.短＿基本情報")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.基本情報")), QStringLiteral("0"));
}

TEST_P(FreshStatement, AFailureAtAnyStatementLeavesTheTablesAsTheyWere)
{
    const TClaimKey claim = claimOf(8, 200805);
    const int failures = db::testing::expectAtomic(database(), [&] {
        // Built anew inside the lambda, so nothing an interrupted write did to the object carries
        // over into the next attempt.
        auto statement = sampleStatement();
        return inTransaction([&] { return write(claim, *statement); });
    });
    // The sweep reached the write's statements: its two payers' rows, each payer's lines and
    // totals going in together.
    EXPECT_GT(failures, 15);
    // Exactly the two payer rows of one complete write remain after the sweep.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.基本情報")), QStringLiteral("2"));
}

} // namespace

// Runs each test above once per engine; a TEST_P suite has no runnable tests until it is
// instantiated.
INSTANTIATE_TEST_SUITE_P(Engines, FreshStatement, db::testing::testEngines(), db::testing::engineTestName);
