// A statement of each form code written in its form's record order, with the exchange record
// identifier of its service month, read back by the test's own reader; the findings of a
// statement without lines or totals; a failing record writer; on both engines.

#include "ExchangeCsv.h"
#include "Layouts.h"
#include "StatementFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace claimfiletest;

// Checks run in two directions: statementPlan is asked directly for the identifier it picks, while
// make runs the real writer and writtenKinds turns its output back into a list of kinds that a
// test can compare in one step. The suite is parameterised, so each test body runs once per
// database engine.
class StatementWriters : public StatementFixture {
public:
    // The record kinds of the written records in order; the special medical cost records as
    // "04/1" (first stored layout, 56 items) or "04/2" (second, 23 items). Every record
    // carries the expected identifier and fits its layout.
    QStringList writtenKinds(const QString& recordID) const
    {
        const TExchangeFile parsed = parseExchange(written);
        EXPECT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        QStringList kinds;
        for (const TExchangeRecord& record : parsed.Records) {
            // These checks are EXPECT because an ASSERT needs a function returning void; a wrong
            // record is reported and the remaining ones are still listed.
            EXPECT_EQ(record[0].text(), recordID);
            QString kind = record[1].text();
            // Any size other than 56 is labelled "/2", so the label alone does not prove 23 items;
            // the layout check below covers the rest.
            if (kind == QLatin1String("04"))
                kind += record.size() == 56 ? QStringLiteral("/1") : QStringLiteral("/2");
            EXPECT_EQ(layoutFaults(record), QStringList()) << kind.toStdString();
            kinds << kind;
        }
        return kinds;
    }
};

// One expected outcome: the form code and service month go in, the identifier and record order
// come out.
struct PlanCase {
    int form;
    int month;
    const char* recordID;
    QStringList kinds;  // after the basic record "01"
};

// Walks form and month pairs on both sides of the months where the identifier or the record list
// changes. Form 4 moves from 7162 with "04/1" in 200303 to 7163 with "04/2" in 200304, whereas
// form 52 changes the layout but keeps 7165.
TEST_P(StatementWriters, EachFormInItsRecordOrder)
{
    // The two lists differ only in the closing "12" record, which form 23 lacks in 201803 and has
    // from 201804.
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
        // Must come first in each round: it sets the form and key that the rows are stored under,
        // and it deletes the rows and output of the previous case.
        fullStatement(c.form, c.month);
        lines();
        totals();
        facilityRows();
        const std::optional<claimfile::TStatementPlan> plan = claimfile::statementPlan(c.form, c.month);
        // ASSERT is needed because the plan is dereferenced next.
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->RecordID, QLatin1String(c.recordID));
        // The rows belong to the form code of the identifier.
        ASSERT_EQ(fGetYosikiCd(plan->RecordID), c.form);
        ASSERT_TRUE(make(0));
        EXPECT_EQ(writtenKinds(QLatin1String(c.recordID)), QStringList{"01"} + c.kinds);
    }
}

// Having no plan counts as success: make returns true and leaves the output empty.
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

// Covers three modes: 0 writes without logging these findings, 1 logs them without writing, and 2
// does both.
TEST_P(StatementWriters, StatementWithoutLinesOrTotalsIsWrittenAndTold)
{
    fullStatement(1, 202404);
    ASSERT_TRUE(make(0));
    EXPECT_EQ(writtenKinds(QStringLiteral("7131")), QStringList{"01"});
    EXPECT_TRUE(findings.logged.isEmpty());

    // Setting up again empties the output and the log, so the mode 1 checks see nothing left from
    // mode 0.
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
    // The service type 51 row gives a "14" record and no "02", which is enough to suppress finding
    // 04002; with no totals row, 04003 is still logged.
    EXPECT_EQ(writtenKinds(QStringLiteral("7131")), (QStringList{"01", "14"}));
    EXPECT_EQ(findings.logged.count(QStringLiteral("04002:")), 0);
    EXPECT_EQ(findings.logged.count(QStringLiteral("04003:")), 1);
}

TEST_P(StatementWriters, FailingRecordWriterEndsTheStatementKeepingWhatWasWritten)
{
    fullStatement(3, 202404);
    lines();
    totals();
    // Dropped only after the setup, which deletes from this table and would otherwise fail itself.
    // The form's order in this month is "01", "02", "03", and so on, so the failure comes after
    // two records.
    exec(QStringLiteral("drop table RECEIPT.緊急時施設療養情報"));
    EXPECT_FALSE(make(0));
    EXPECT_EQ(writtenKinds(QStringLiteral("7155")), (QStringList{"01", "02"}));
    // The failure is shown to the user once, not repeated for the records that were never reached.
    EXPECT_EQ(shownTexts().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementWriters, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
