// The invoice (7111, 7113), invoice annex (7121), slip summary (8211), benefit-management slip
// (8221, 8222) and care-plan fee (8121 to 8125, 8171) lines byte for byte with their checks,
// read back by the test's own reader against the federation's layouts; on both engines.

#include "Layouts.h"
#include "OfficeCases.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace claimfiletest;

// One test walks the whole table, so a failed ASSERT ends it and leaves the later cases untried,
// while a failed EXPECT lets them run. The case's name is in the trace.
TEST_P(OfficeRecords, LinesAndFindingsOfEachCase)
{
    for (const OfficeCase& c : officeCases()) {
        SCOPED_TRACE(c.name);
        // The key is set before reset and setUp because the row helpers build the key columns of
        // their rows from it; reset empties tables, output and findings but leaves the key alone.
        key.SkNengetsu = c.claimMonth;
        key.TeikyoYM = c.serviceMonth;
        key.HiHokensyaNo = QStringLiteral("0000012345");
        reset();
        c.setUp(*this);
        ASSERT_TRUE(run(2, [&](const claimfile::TRecordSink& s) { return c.writer(*this, s); }));
        QByteArray expected;
        // A case without lines leaves this empty and so expects no output at all.
        for (const QStringList& fields : c.lines)
            expected += line(fields);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(findings.logged, c.logged);
        // Read back by the test's reader, each line fits the layout of its identifier.
        const TExchangeFile parsed = parseExchange(written);
        ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        ASSERT_EQ(parsed.Records.size(), static_cast<std::size_t>(c.lines.size()));
        for (const TExchangeRecord& record : parsed.Records) {
            // A record whose identifier has no layout skips this check; its bytes were already
            // compared above.
            if (exchangeLayout(record[0].text())) {
                EXPECT_EQ(exchangeLayoutFaults(record), QStringList());
            }
        }
        // Check mode: the same findings, nothing written.
        const QByteArray before = written;
        // Only the findings are cleared. The output stays, and run opens the file for appending,
        // so a single byte written in check mode would make it differ from the copy.
        findings.logged.clear();
        EXPECT_TRUE(run(1, [&](const claimfile::TRecordSink& s) { return c.writer(*this, s); }));
        EXPECT_EQ(written, before);
        EXPECT_EQ(findings.logged, c.logged);
    }
}

TEST_P(OfficeRecords, MissingInvoiceIsAFailureThatSaysWhatToDo)
{
    reset();
    // No setUp follows reset here, so the invoice table is empty and the writer has no row to
    // write.
    EXPECT_FALSE(run(0, [&](const claimfile::TRecordSink& s) { return invoice(*this, s); }));
    EXPECT_TRUE(written.isEmpty());
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(shownTexts()[0], QStringLiteral("大変申し訳ございません。\r\n原因不明の理由で以下の介護給付費請求書が作成されておりません。\r\n\r\n"
                                              "請求年月：2024年05月\r\n提供年月：2024年04月\r\n事業所名： 東事業所\r\n\r\n【対処方法】\r\n"
                                              "2024年04月提供分の任意の利用者１名の請求明細書について確定解除→再確定を行ってください。\r\n"
                                              "当月分の介護給付費請求書が作成されます。"));
    // An empty annex is no error.
    EXPECT_TRUE(run(0, [&](const claimfile::TRecordSink& s) { return annex(*this, s); }));
    // The field starts at -1, so 0 shows that the annex run set it and it is not just the initial
    // value.
    EXPECT_EQ(lastKbn, 0);
}

TEST_P(OfficeRecords, FailedReadsAreFailuresWithNothingWritten)
{
    reset();
    // These two tables are not dropped below. Their rows take the care-plan writer as far as the
    // unit numerator's table, the one its message must name.
    claimOf(6, kRecipient);
    plan(6, kPlanRow, {QStringLiteral("43,1111,1000,1,1000")});
    for (const char* table : {"RECEIPT.介護給付費請求書情報", "RECEIPT.介護給付費請求書別紙", "RECEIPT.給付管理票総括票", "RECEIPT.給付管理票情報",
                              "BASIC.M事業所体制設備"})
        exec(QStringLiteral("drop table ") + QString::fromUtf8(table));
    int kbn = 0;
    EXPECT_FALSE(run(0, [&](const claimfile::TRecordSink& s) { return invoice(*this, s); }));
    EXPECT_FALSE(run(0, [&](const claimfile::TRecordSink& s) { return claimfile::fMakeSeikyusyoBessiCsv(lookup, s, officeKey(), kbn); }));
    EXPECT_FALSE(run(0, [&](const claimfile::TRecordSink& s) { return summary(*this, s); }));
    EXPECT_FALSE(run(0, [&](const claimfile::TRecordSink& s) { return slipOf(1)(*this, s); }));
    EXPECT_FALSE(run(0, [&](const claimfile::TRecordSink& s) { return planOf(6)(*this, s); }));
    EXPECT_TRUE(written.isEmpty());
    const QStringList texts = shownTexts();
    // run does not clear the messages, so the five failures add up to one text each, in the order
    // of the calls. The size is asserted because the loop below indexes up to 4.
    ASSERT_EQ(texts.size(), 5);
    const char* tables[] = {"介護給付費請求書情報", "介護給付費請求書別紙", "給付管理票総括票", "給付管理票情報", "M事業所体制設備"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(texts[i].contains(QString::fromUtf8(tables[i])) && texts[i].contains(QStringLiteral("ORA-00942"))) << texts[i].toStdString();
}

TEST(CarePlanRecordIDs, ByFormAndServiceMonth)
{
    struct Case {
        int form;
        int month;
        bool earlier;
        const char* id;
    };
    // The pairs sit on both sides of each change: form 6 goes from 8121 in 200603 to 8122 in
    // 200604, and form 72 from 8123 in 200903 to 8125 in 200904. Form 73 gives 8171, or form 6's
    // 8124 when the earlier flag is set.
    for (const Case& c : {Case{6, 200603, false, "8121"}, Case{72, 200603, false, "8121"}, Case{6, 200604, false, "8122"},
                          Case{72, 200903, false, "8123"}, Case{6, 200904, false, "8124"}, Case{72, 200904, false, "8125"},
                          Case{73, 200904, false, "8171"}, Case{73, 200904, true, "8124"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(claimfile::carePlanRecordID(c.form, c.month, c.earlier), QLatin1String(c.id));
    }
}

// Only the TEST_P cases repeat for each engine; the identifier test above needs no database and
// runs once.
INSTANTIATE_TEST_SUITE_P(Engines, OfficeRecords, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
