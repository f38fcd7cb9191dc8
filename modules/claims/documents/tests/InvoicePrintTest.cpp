// The invoice print entry on both engines: the invoice read from the month's invoice tables
// and laid out on the entry's form, the service kind of a one-kind invoice, the heading of the
// office's federation, preview and print by the print mode, and a failed read that prints
// nothing.

#include "ClaimEngineTest.h"
#include "DocumentTestSupport.h"

#include "modules/claims/documents/InvoicePrint.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

using testing::RecordingOutput;

// Gives the text of a named item on the first page, with '/' between lines and '|' between items
// of the same name. Nothing drawn gives an empty string, which the tests use to show that a place
// stayed blank.
QString drawn(const report::Document& document, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : document.pages.front().itemsNamed(name))
        texts << item->lines.join(u'/');
    return texts.join(u'|');
}

// Used to prove that a whole row is absent. The prefix should end with the underscore: "figure12_"
// names the row of part 12 alone, while "figure1" would also match parts 10 to 19.
bool anyDrawnStartingWith(const report::Document& document, const QString& prefix)
{
    for (const report::PageItem& item : document.pages.front().items)
        if (item.name.startsWith(prefix))
            return true;
    return false;
}

// Gives each test a database holding one office, one service kind and the office data of one
// month. The tests add their invoice rows with row() and ask for the same keys through request(),
// so a key changed in one place must change in the other.
class InvoicePrint : public claimtest::ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be asked for here.
        // Without the return, the inserts below would run in a test that was already skipped.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        // The office number starts with 25, and from that the entry takes the federation whose
        // heading the first test looks for.
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '2512345678')"));
        // The name for service kind 11. The one-kind invoice joins it to the code as "11: 訪問介護".
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分)"
                            " values (1100, '訪問介護', '11', '1')"));
        exec(QStringLiteral("insert into RECEIPT.事業所情報 values (201005, 201004, 7, '2512345678', 'ケアセンター本店',"
                            " '1000001', '東京都千代田区', '一丁目', '03-1111', 1000)"));
    }

    // An invoice row of claim month 201005, service month 201004, office 7: its payer kind,
    // legal number, claim kind, count, units, total, insurance and public claims.
    void row(const char* table, const QString& kind, int payer, int law, int seikyuKbn, int kensu, int kohi)
    {
        // The table of one-kind invoices has an extra service kind column, so column and value are
        // put in together when kind is given and left out together when it is empty. The
        // three-argument arg fills %1 to %3 in one pass; the single ones then take the lowest
        // number left, payer at %4 through public claim at %8. Their order must match the
        // placeholders.
        exec(QStringLiteral("insert into RECEIPT.%1 (請求年月, サービス提供年月, 事業所ＣＤ, %2\"保険・公費等区分\", 法別番号,"
                            " 請求情報区分, サービス件数, サービス点数, サービス合計, サービス保険請求額, サービス公費請求額)"
                            " values (201005, 201004, 7, %3%4, %5, %6, %7, 100, 1000, 900, %8)")
                 .arg(QString::fromUtf8(table), kind.isEmpty() ? QString() : QStringLiteral("サービス種類コード, "),
                      kind.isEmpty() ? QString() : QStringLiteral("'%1', ").arg(kind))
                 .arg(payer)
                 .arg(law)
                 .arg(seikyuKbn)
                 .arg(kensu)
                 .arg(kohi));
    }

    // No service kind is set, which asks for the whole-office invoice. Two copies are requested so
    // that the value arriving at the output can be told from a default of one.
    InvoiceRequest request(int printMode = 0) const
    {
        InvoiceRequest r;
        r.jigyosyoCD = 7;
        r.seikyuYM = 201005;
        r.serviceYM = 201004;
        r.printMode = printMode;
        r.copies = 2;
        return r;
    }

    // Handed to each print call as the issue date, so the page doesn't depend on today's date.
    const rtl::TDateTime issued = rtl::encodeDate(2010, 5, 10);
};

TEST_P(InvoicePrint, TheInvoiceOfTheMonthIsLaidOutWithARowItsFormLacksCountedInThePublicTotal)
{
    row("介護給付費請求書情報", {}, 1, 0, 1, 12, 0);
    row("介護給付費請求書情報", {}, 2, 12, 1, 2, 2000);
    // With the 2,000 of law 12 this makes the public total 5,000. A total added up from the
    // printed rows alone would show 2,000 and lose the claim.
    row("介護給付費請求書情報", {}, 2, 57, 1, 1, 3000);  // law 57 has no row on the 2009 form
    RecordingOutput output;
    ASSERT_TRUE(printInvoice(InvoiceUnit::RKR00800, database(), request(), output, issued));
    // Mode 0 goes to the preview. The size is asserted because front() on an empty list below
    // would be undefined.
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_TRUE(output.printed.empty());
    EXPECT_EQ(output.lastCopies, 2);
    const report::Document& document = output.previewed.front();
    EXPECT_EQ(drawn(document, QStringLiteral("figure0_0")), QStringLiteral("12"));
    // The total of part 2 equals the insurance count of 12; the counts 2 and 1 of the public
    // payers are not added to it.
    EXPECT_EQ(drawn(document, QStringLiteral("figure2_0")), QStringLiteral("12"));
    EXPECT_EQ(drawn(document, QStringLiteral("figure3_4")), QStringLiteral("2,000"));
    EXPECT_EQ(drawn(document, QStringLiteral("figure21_4")), QStringLiteral("5,000"));
    EXPECT_FALSE(anyDrawnStartingWith(document, QStringLiteral("figure12_")));
    EXPECT_EQ(drawn(document, QStringLiteral("officeName")), QStringLiteral("ケアセンター本店"));
    EXPECT_EQ(drawn(document, QStringLiteral("serviceKind")), QString());
    // The office's federation (25) prints its boxed form number over the record number.
    const QStringList texts = document.pages.front().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("7111")));
    EXPECT_FALSE(texts.contains(QStringLiteral("(7111)")));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(InvoicePrint, AnInvoiceOfOneServiceKindReadsOnlyItsRowsAndNamesIt)
{
    row("介護給付費請求書サ種", QStringLiteral("11"), 1, 0, 1, 3, 0);
    row("介護給付費請求書サ種", QStringLiteral("13"), 1, 0, 1, 40, 0);
    // The whole-office row holds 43, the sum of both kinds. Reading the wrong table gives 43, and
    // so does adding up the kinds without a filter; just the rows of kind 11 give 3.
    row("介護給付費請求書情報", {}, 1, 0, 1, 43, 0);
    InvoiceRequest r = request();
    r.serviceSyurui = QStringLiteral("11");
    RecordingOutput output;
    ASSERT_TRUE(printInvoice(InvoiceUnit::RKR00800, database(), r, output, issued));
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(drawn(output.previewed.front(), QStringLiteral("figure0_0")), QStringLiteral("3"));
    EXPECT_EQ(drawn(output.previewed.front(), QStringLiteral("serviceKind")), QStringLiteral("11: 訪問介護"));
}

TEST_P(InvoicePrint, ThePrintModeChoosesPreviewOrPrinterAndItsMark)
{
    row("介護給付費請求書情報", {}, 1, 0, 1, 12, 0);
    const struct {
        // Even modes go to the preview and odd ones to the printer, while the mark changes with
        // each pair of modes.
        int mode;
        bool printed;
        const char* mark;
    } cases[] = {{0, false, nullptr}, {1, true, nullptr}, {2, false, "モニタ印刷"}, {3, true, "モニタ印刷"},
                 {4, false, "試算用"}, {5, true, "試算用"}};
    for (const auto& c : cases) {
        // A fresh recorder for each mode, since the size checks below expect the lists to start
        // empty.
        RecordingOutput output;
        ASSERT_TRUE(printInvoice(InvoiceUnit::RKR00800, database(), request(c.mode), output, issued)) << c.mode;
        ASSERT_EQ(output.printed.size(), c.printed ? 1u : 0u) << c.mode;
        ASSERT_EQ(output.previewed.size(), c.printed ? 0u : 1u) << c.mode;
        const report::Document& document = c.printed ? output.printed.front() : output.previewed.front();
        const QStringList texts = document.pages.front().texts();
        // The null mark is tested first, so modes 0 and 1 expect false without a text being
        // compared.
        EXPECT_EQ(texts.contains(QStringLiteral("モニタ印刷")), c.mark && QString::fromUtf8(c.mark) == u"モニタ印刷") << c.mode;
        EXPECT_EQ(texts.contains(QStringLiteral("試算用")), c.mark && QString::fromUtf8(c.mark) == u"試算用") << c.mode;
    }
    // A printer that fails is told to the caller.
    RecordingOutput broken;
    // Mode 1 is used because it goes to the printer; a preview would not meet the failing device.
    broken.printerWorks = false;
    EXPECT_FALSE(printInvoice(InvoiceUnit::RKR00800, database(), request(1), broken, issued));
}

TEST_P(InvoicePrint, AFailedReadIsShownAndPrintsNothing)
{
    // Dropping the table makes the read fail outright, which differs from a table without rows:
    // the call must return false and hand no document to the output.
    exec(QStringLiteral("drop table RECEIPT.介護給付費請求書情報"));
    RecordingOutput output;
    EXPECT_FALSE(printInvoice(InvoiceUnit::RKR00800, database(), request(), output, issued));
    EXPECT_TRUE(output.previewed.empty());
    EXPECT_TRUE(output.printed.empty());
    // Exactly one message, so the same failure is not reported twice. The size is asserted before
    // front() is used.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("介護給付費請求書情報")))
        << messages.messages().front().text.toStdString();
}

// TEST_P bodies run only through an instantiation; this one repeats each of them for every engine
// that testEngines supplies and puts the engine in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, InvoicePrint, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimdocuments
