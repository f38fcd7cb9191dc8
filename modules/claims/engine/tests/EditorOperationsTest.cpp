// The editor's narrower operations: per-type totals added and removed with their lines, the
// special-treatment sums, the self-pay ceiling and the unit-price lookup (on both engines).

#include "StatementFixture.h"

#include "modules/claims/engine/EditorOperations.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

namespace {

using namespace claimtest;

// A visit statement of an insurance payer and a public payer (law 54, 100 %) with body care,
// and, when asked, visit nursing as a second service type.
void buildVisit(THknRepKyotaku& statement, bool nursing)
{
    // The payers are held by pointer, so this reference stays good when the second payer is added.
    // The insurance payer must come first: the tests reach it as index 0 and the public payer as
    // index 1.
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"));
    THknRepKohiBetu& kohi = addPayer(statement, 2, QStringLiteral("90"), QStringLiteral("100"),
                                     QStringLiteral("54123456"), QStringLiteral("54難病"));
    for (THknRepKohiBetu* payer : {&insurance, &kohi}) {
        // Both prices must equal those the lookup of the add-and-remove test answers, or an edited
        // statement could not match a fresh one.
        addTypeTotals(*payer, QStringLiteral("11"), QStringLiteral("1090"));
        if (nursing)
            addTypeTotals(*payer, QStringLiteral("13"), QStringLiteral("1000"));
    }
    addLine(insurance, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("8"));
    // The public payer's last value is its share of the units, here all of them: 400 × 8 = 3200.
    addLine(kohi, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("8"), 0,
            QStringLiteral("3200"));
    // The nursing lines go in last, so that a test can take them off again with pop_back().
    if (nursing) {
        addLine(insurance, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("2"));
        addLine(kohi, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("2"), 0,
                QStringLiteral("1600"));
    }
}

// The yardstick for edited statements: the same content built in one go, calculated by the free
// function and turned into comparable text by dump().
QStringList freshRun(const TMasterInfo& master, bool nursing)
{
    THknRepKyotaku statement;
    buildVisit(statement, nursing);
    claims::pMeisaiKeisan(master, 1, statement, 202404);
    return dump(statement);
}

TEST(EditorOperationsTest, aLineAddedAndRemovedRecalculatesAsAFreshRun)
{
    TestMaster m;
    THknRepKyotaku statement;
    buildVisit(statement, false);
    // One calculator serves all three calculations of the test, so anything it carried over from
    // an earlier run would show as a difference from the fresh run.
    claims::TStatementCalculator calculator;
    calculator.pMeisaiKeisan(m.master, 1, statement, 202404);
    const QStringList before = dump(statement);
    ASSERT_EQ(before, freshRun(m.master, false));

    // Counts the price lookups, to tell a row that was given a price from one that already had it.
    int lookups = 0;
    const claims::TankaLookup tanka = [&](const QString& syurui) {
        ++lookups;
        return syurui == QStringLiteral("13") ? 1000 : 1090;
    };
    const auto name = [](const QString&) { return QStringLiteral("訪問看護"); };
    THknRepKohiBetu& insurance = *statement.KohiBetu[0];
    THknRepKohiBetu& kohi = *statement.KohiBetu[1];
    addLine(insurance, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("2"));
    addLine(kohi, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("2"), 0,
            QStringLiteral("1600"));
    // Takes a whole service code and works on its type, 13. Every payer of the statement gets a
    // row, not only the insurance.
    claims::pAddSyuruiSyukei(QStringLiteral("131111"), statement, tanka, name);
    ASSERT_EQ(insurance.SyuruiSyukei.size(), 2u);
    ASSERT_EQ(kohi.SyuruiSyukei.size(), 2u);
    EXPECT_EQ(insurance.SyuruiSyukei[1]->Tanka, QStringLiteral("1000"));
    EXPECT_EQ(kohi.SyuruiSyukei[1]->Tanka, QStringLiteral("1000"));
    EXPECT_EQ(kohi.SyuruiSyukei[1]->ServiceSyuruiName, QStringLiteral("訪問看護"));
    // One lookup for each of the two payers that received a new row.
    EXPECT_EQ(lookups, 2);
    // A second call finds the rows and their prices.
    claims::pAddSyuruiSyukei(QStringLiteral("131111"), statement, tanka, name);
    EXPECT_EQ(insurance.SyuruiSyukei.size(), 2u);
    EXPECT_EQ(lookups, 2);

    calculator.pMeisaiKeisan(m.master, 1, statement, 202404);
    const QStringList added = dump(statement);
    EXPECT_EQ(added, freshRun(m.master, true));
    // Makes sure that dump() shows the nursing at all; otherwise the comparisons would prove
    // nothing.
    EXPECT_NE(added, before);

    // The lines must go before the totals are deleted, because a payer that still has a line of
    // the type keeps its total.
    insurance.Lines.pop_back();
    kohi.Lines.pop_back();
    claims::pDelSyuruiSyukei(QStringLiteral("131111"), statement);
    EXPECT_EQ(insurance.SyuruiSyukei.size(), 1u);
    calculator.pMeisaiKeisan(m.master, 1, statement, 202404);
    EXPECT_EQ(dump(statement), before);
}

TEST(EditorOperationsTest, totalsOfATypeStayWhereLinesOfItRemain)
{
    THknRepKyotaku statement;
    buildVisit(statement, true);
    statement.KohiBetu[0]->Lines.pop_back();  // the insurance payer's nursing line
    claims::pDelSyuruiSyukei(QStringLiteral("131111"), statement);
    // Decided payer by payer: the insurance has no nursing line left and loses the total, while
    // the public payer still has 131111 and keeps both rows.
    EXPECT_EQ(statement.KohiBetu[0]->SyuruiSyukei.size(), 1u);
    EXPECT_EQ(statement.KohiBetu[1]->SyuruiSyukei.size(), 2u);
}

TEST(EditorOperationsTest, aPayerWithoutUnitPriceTakesThatOfTheType)
{
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 1, QStringLiteral("90"));
    // The payer has no lines here: the service code alone is enough to create the row.
    claims::pAddSyuruiSyukei(QStringLiteral("211111"), statement, [](const QString&) { return 1072; },
                             [](const QString&) { return QStringLiteral("短期生活"); });
    ASSERT_EQ(payer.SyuruiSyukei.size(), 1u);
    EXPECT_EQ(payer.SyuruiSyukei[0]->TankaNumber, 1072);
    // The price found goes to the payer's own summary as well as to the row of the type.
    EXPECT_EQ(payer.Syukei.Tanka, QStringLiteral("1072"));
}

TEST(EditorOperationsTest, specialTreatmentItemsSumIntoTheirRecord)
{
    THknRepKohiBetu payer;
    auto record = std::make_unique<THknRepTokuteiSinryo>();
    struct Item {
        const char *kubun, *units, *kohiUnits;
    };
    // Category 1 comes twice, to be summed, and once with empty public units, which count as zero.
    // Category 7 has the large value that tells the two forms apart.
    for (const Item& i : {Item{"1", "100", "50"}, Item{"1", "20", ""}, Item{"6", "300", "300"},
                          Item{"7", "999", "999"}}) {
        auto item = std::make_unique<TTokuteiMeisai>();
        item->Kubun = QString::fromLatin1(i.kubun);
        item->HokenTanisu = QString::fromLatin1(i.units);
        item->KohiTanisu = QString::fromLatin1(i.kohiUnits);
        record->Items.push_back(std::move(item));
    }
    // No item has category 3, so this text can only vanish if the sums are rebuilt and not merely
    // overwritten where items exist.
    record->Tensu[2] = QStringLiteral("stale");
    // Taken before the move below. Moving the pointer hands over ownership but leaves the record
    // where it is, so the reference stays valid.
    THknRepTokuteiSinryo& sums = *record;
    payer.TokuteiSinryo.push_back(std::move(record));

    // Older form: category 7 is not counted.
    const claims::TokuteiUnits older = claims::pKohiBetuTaniSyukei(payer);
    // Category n is stored at index n − 1: 100 + 20 for category 1 at index 0, and 300 for
    // category 6 at index 5.
    EXPECT_EQ(sums.Tensu[0], QStringLiteral("120"));
    EXPECT_TRUE(sums.Tensu[2].isEmpty());
    EXPECT_EQ(sums.Tensu[5], QStringLiteral("300"));
    EXPECT_EQ(sums.KohiTensu[0], QStringLiteral("50"));
    // 120 + 300 = 420, and for the public units 50 + 300 = 350; the 999 of category 7 is left out
    // of both.
    EXPECT_EQ(sums.HokenGokei, QStringLiteral("420"));
    EXPECT_EQ(sums.KohiGokei, QStringLiteral("350"));
    EXPECT_EQ(older.hoken, 420);
    EXPECT_EQ(older.kohi, 350);

    // Detailed form: every item counts.
    const claims::TokuteiUnits detailed = claims::pKohiBetuTaniSyukei2(payer);
    // 100 + 20 + 300 + 999 = 1419. The record still holds the 420 of the call before, which must
    // be replaced and not added to.
    EXPECT_EQ(sums.HokenGokei, QStringLiteral("1419"));
    EXPECT_EQ(sums.KohiGokei, QStringLiteral("1349"));
    EXPECT_EQ(detailed.hoken, 1419);
}

// A remaining amount without value means that no ceiling is recorded, which is not the same as
// zero left: the charge then stays empty and the public claim whole.
struct CeilingCase {
    const char* name;
    std::optional<qint64> remaining;
    const char* futan;      // the public payer's charge afterwards
    const char* kohiClaim;  // its public claim after the recalculation
};
// GoogleTest finds this by its name and the parameter's namespace, and prints the case name in
// place of raw bytes.
void PrintTo(const CeilingCase& c, std::ostream* out) { *out << c.name; }

class SelfPayCeilingTest : public ::testing::TestWithParam<CeilingCase> {};

TEST_P(SelfPayCeilingTest, theChargeIsTheSmallerOfClaimAndRemainder)
{
    // Short stay, 4000 units at 10.72: cost 42880, insurance 38592; the public payer at 100 %
    // claims 4288. With 3000 left of its ceiling the recipient pays 3000 and the public claim
    // becomes 1288; with 8000 left the whole 4288 is the recipient's.
    const CeilingCase& c = GetParam();
    TestMaster m;
    THknRepKyotaku statement;
    THknRepKohiBetu& insurance = addPayer(statement, 1, QStringLiteral("90"));
    // No totals per type are added for this form; the unit price stands in the payer's own
    // summary.
    insurance.Syukei.Tanka = QStringLiteral("1072");
    addLine(insurance, 320, QStringLiteral("211111"), QStringLiteral("800"), QStringLiteral("5"));
    THknRepKohiBetu& kohi = addPayer(statement, 2, {}, QStringLiteral("100"), QStringLiteral("54123456"));
    kohi.Syukei.Tanka = QStringLiteral("1072");
    addLine(kohi, 320, QStringLiteral("211111"), QStringLiteral("800"), QStringLiteral("5"), 0,
            QStringLiteral("4000"));
    claims::TStatementCalculator calculator;
    calculator.pMeisaiKeisan(m.master, 2, statement, 202404);
    // The ceiling works on the claim of a calculation already made, and the expected results below
    // start from this figure.
    ASSERT_EQ(kohi.KohiSeikyu, QStringLiteral("4288"));

    TRiyosyaInfo riyosya;
    riyosya.RiyosyaID = QStringLiteral("0000001");
    riyosya.KijyunDate = rtl::encodeDate(2024, 4, 1);
    QStringList asked;
    // The callback stands in for the ceiling lookup. It notes each question, so that both the
    // arguments and the number of questions can be checked.
    claims::pKohiJogenKeisan(calculator, m.master, riyosya, statement, 2, 202404, 7,
                             [&](const QString& law, int office, const QString& id, const QString& syurui,
                                 rtl::TDateTime date) {
                                 asked << QStringLiteral("%1/%2/%3/%4").arg(law).arg(office).arg(id, syurui);
                                 EXPECT_EQ(date, riyosya.KijyunDate);
                                 return c.remaining;
                             });
    // Exactly one question, for the public payer: law 54 from the start of 54123456, office 7, the
    // recipient, and type 21 from 211111.
    EXPECT_EQ(asked, QStringList{QStringLiteral("54/7/0000001/21")});
    EXPECT_EQ(kohi.Syukei.KohiFutan, QString::fromLatin1(c.futan));
    EXPECT_EQ(kohi.KohiFutan, QString::fromLatin1(c.futan));
    // 4288 − 3000 = 1288 when the remainder is the smaller. With 8000 left the charge stops at the
    // claim of 4288 and the public claim is 0.
    EXPECT_EQ(kohi.KohiSeikyu, QString::fromLatin1(c.kohiClaim));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfPayCeilingTest,
    ::testing::Values(CeilingCase{"remainderBelowClaim", 3000, "3000", "1288"},
                      CeilingCase{"remainderAboveClaim", 8000, "4288", "0"},
                      CeilingCase{"noCeilingRow", std::nullopt, "", "4288"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The unit price of a service type, on both engines --------------------------------------

class UnitPriceLookup : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the database is used.
        if (IsSkipped())
            return;
        query.setDatabase(&database());
        run(QStringLiteral("create table BASIC.社会資源マスタ (社会資源ＣＤ number(5), サービス種類コード varchar2(2))"));
        run(QStringLiteral("create table BASIC.M事業所体制設備 (事業所ＣＤ number(10), 体制設備区分ＣＤ number(5),"
                           " 体制設備ＣＤ number(5), 適用開始日 date, 適用終了日 date)"));
        run(QStringLiteral("create table BASIC.社会資源別単価マスタ (社会資源ＣＤ number(5), 体制設備区分ＣＤ number(5),"
                           " 体制設備ＣＤ number(5), 適用開始日 date, 適用終了日 date, 単価分子 number(10), 単価分母 number(10))"));
        run(QStringLiteral("insert into BASIC.社会資源マスタ values (110, '11')"));
        // Office 1: two structure rows valid in April 2024; the later one (class 2) counts.
        run(QStringLiteral("insert into BASIC.M事業所体制設備 values (1, 1, 10, to_date('2020/04/01'), null)"));
        run(QStringLiteral("insert into BASIC.M事業所体制設備 values (1, 2, 20, to_date('2024/04/15'), null)"));
        // Starts in May and has no price row on purpose, for the case of a structure without a
        // price.
        run(QStringLiteral("insert into BASIC.M事業所体制設備 values (1, 3, 30, to_date('2024/05/01'), null)"));
        run(QStringLiteral("insert into BASIC.社会資源別単価マスタ values (110, 1, 10, to_date('2000/04/01'), null, 1072, 100)"));
        run(QStringLiteral("insert into BASIC.社会資源別単価マスタ values (110, 2, 20, to_date('2000/04/01'), null, 1090, 100)"));
        // Without a structure row: class 0, code 0; the later of two price rows counts.
        run(QStringLiteral("insert into BASIC.社会資源別単価マスタ values (110, 0, 0, to_date('2000/04/01'), null, 1000, 100)"));
        // Valid in April only. In May the open-ended row of 1000 counts again.
        run(QStringLiteral("insert into BASIC.社会資源別単価マスタ values (110, 0, 0, to_date('2024/04/01'), to_date('2024/04/30'), 1005, 100)"));
    }

    void run(const QString& statement)
    {
        db::Query change(database());
        change.setSql(statement);
        change.execute();
    }

    db::Query query;
};

TEST_P(UnitPriceLookup, priceOfTheOfficesStructureInTheMonth)
{
    // Class 2 starts on the 15th and still sets the price for all of April. The stored fraction
    // 1090/100 comes back as 1090.
    EXPECT_EQ(claims::fGetSigenTanka(query, 1, QStringLiteral("11"), 202404), 1090);
    EXPECT_EQ(claims::fGetSigenTanka(query, 1, QStringLiteral("11"), 202003), 1000);  // no structure yet
    // Office 2 has no structure rows, so class 0 applies, and of its two rows valid in April the
    // later one wins.
    EXPECT_EQ(claims::fGetSigenTanka(query, 2, QStringLiteral("11"), 202404), 1005);
    EXPECT_EQ(claims::fGetSigenTanka(query, 2, QStringLiteral("11"), 202405), 1000);
    // An office with a structure does not fall back to the price of class 0, nor to its earlier
    // class 2: the answer is 0.
    EXPECT_EQ(claims::fGetSigenTanka(query, 1, QStringLiteral("11"), 202405), 0);  // class 3 has no price
    EXPECT_EQ(claims::fGetSigenTanka(query, 1, QStringLiteral("99"), 202404), 0);  // no resource
}

INSTANTIATE_TEST_SUITE_P(Engines, UnitPriceLookup, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
