// The meal-cost information lists on both engines: before 2003/05 a line per statement with
// meals, the basic and special meals apart; from then on a line per meal service line with the
// statement's cells and sums once; subtotals and totals from the stored meal rows, the page
// breaking after 23 lines, the PDF read back, the menu's dispatch and the empty list.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00910.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace claimliststest {
namespace {

using claimdocuments::pNumText;
using claimdocuments::pNumTextZero;
using Layout = claimlists::SyokujiList::Layout;

// One row of 明細情報, written as given. Type "50" is what the list takes for a meal service; an empty
// item code is stored as an empty text.
struct ServiceLine {
    const char* type;
    const char* item;
    qint64 tensu, days, points;
};

// One statement with its single meal row and any number of service lines. The defaults describe a
// full month: 30 basic days at 420 and 90 meals at a standard charge of 780.
struct StoredMeals {
    StoredStatement statement;
    qint64 kihonDays = 30, kihonTanka = 420, tokubetuDays = 0, tokubetuTanka = 0;
    qint64 nobe = 90, kohiNobe = 0, higaku = 780, teikyohi = 0, getugaku = 0, claim = 0, kohiClaim = 0;
    std::vector<ServiceLine> lines;
};

class SyokujiListTest : public ListWorld {
protected:
    // Writes the statement first, then its meal row and service lines under the same seven key
    // values, so the rows belong together. The amounts are computed here as days times price and
    // cannot drift from their factors.
    void storeMeals(const StoredMeals& m)
    {
        store(m.statement);
        const StoredStatement& s = m.statement;
        // %5 occurs twice and one arg call fills both: ID A gives the insured number HA. An
        // insurer other than 131016 gets municipality 132, so new test data needs a change here
        // before it can use a third one.
        const QString keys = QStringLiteral("%1, %2, %3, %4, '%5', 'H%5', %6")
                                 .arg(kClaimMonth)
                                 .arg(s.serviceYM)
                                 .arg(kOffice)
                                 .arg(s.insurer == 131016 ? 131 : 132)
                                 .arg(s.id)
                                 .arg(s.yosikiCD);
        const QString columns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        // The two-string arg fills %1 and %2 in one pass; each later call fills the lowest marker
        // left. The chain must therefore follow the order of the columns, or values land in the
        // wrong ones without an error.
        exec(QStringLiteral("insert into RECEIPT.食事費用情報 (%1, 適用順位, 基本食日数, 基本食単価, 基本食金額, 特別食日数, 特別食単価,"
                            " 特別食金額, 食事延べ日数, 公費食事延べ日数, 標準負担額日額, 食事提供費合計, 標準負担額月額, 食事請求額,"
                            " 公費食事請求分) values (%2, 1, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15)")
                 .arg(columns, keys)
                 .arg(m.kihonDays)
                 .arg(m.kihonTanka)
                 .arg(m.kihonDays * m.kihonTanka)
                 .arg(m.tokubetuDays)
                 .arg(m.tokubetuTanka)
                 .arg(m.tokubetuDays * m.tokubetuTanka)
                 .arg(m.nobe)
                 .arg(m.kohiNobe)
                 .arg(m.higaku)
                 .arg(m.teikyohi)
                 .arg(m.getugaku)
                 .arg(m.claim)
                 .arg(m.kohiClaim));
        // The name reuses the type and item markers, so type 50 with item 1111 is stored as
        // 食事501111 with a space on either side.
        for (const ServiceLine& l : m.lines)
            exec(QStringLiteral("insert into RECEIPT.明細情報 (%1, 適用順位, サービス種類コード, サービス項目コード, サービス名称, 点数,"
                                " 日数回数, サービス点数) values (%2, 1, '%3', '%4', ' 食事%3%4 ', %5, %6, %7)")
                     .arg(columns, keys, QString::fromLatin1(l.type), QString::fromLatin1(l.item))
                     .arg(l.tensu)
                     .arg(l.days)
                     .arg(l.points));
    }

    // The claim is the cost of the meals less the monthly standard charge of 90 × 780 = 70,200. A
    // cost of 123,456 thus leaves a claim of 53,256, and a cost of 0 leaves a negative one.
    StoredMeals meals(const char* id, qint64 insurer, qint64 teikyohi) const
    {
        StoredMeals m;
        m.statement = make(QString::fromLatin1(id), QString::fromLatin1(id), insurer, 0, 0, 0);
        m.statement.yosikiCD = 9;
        m.teikyohi = teikyohi;
        m.getugaku = 90 * 780;
        m.claim = teikyohi - m.getugaku;
        return m;
    }

    // Sort key 1 orders by ID number, which is what lets the tests expect A, B, C in that order.
    // Subtotal key 1 groups by insurer, and 0 asks for no subtotals.
    claimdocuments::StatementListRequest mealRequest(int subtotalKey = 0) const
    {
        auto r = request(subtotalKey);
        r.yosikiCD = 9;
        r.sortKey = 1;
        return r;
    }

    // The layout is given by the caller, so these tests do not depend on how the month selects it.
    // A failure here is recorded but does not stop the test; callers check the page count before
    // they touch a page.
    report::Document layOut(Layout layout, const claimdocuments::StatementListRequest& r)
    {
        claimlists::SyokujiList report(layout, lookup);
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }
};

TEST_P(SyokujiListTest, BeforeMay2003EachStatementTakesALineWithBasicAndSpecialMeals)
{
    StoredMeals a = meals("A", 131016, 123456);
    StoredMeals b = meals("B", 131016, 150000);
    // 10 days at 120 make 1,200, the only special meals in this test. The charge of 0 set below is
    // there to show a printed zero.
    b.tokubetuDays = 10;
    b.tokubetuTanka = 120;
    b.higaku = 0;
    StoredMeals c = meals("C", 132019, 140000);
    c.kohiNobe = 90;
    c.kohiClaim = 5000;
    StoredMeals none = meals("Z", 132019, 0);
    none.nobe = 0;  // no meal days: not listed
    for (const StoredMeals* m : {&a, &b, &c, &none})
        storeMeals(*m);

    const report::Document document = layOut(Layout::Statements, mealRequest(1));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　食事費用情報一覧"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlYosiki")), QStringList{QStringLiteral("10")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTeikyohi")),
              (QStringList{QStringLiteral("123,456"), QStringLiteral("150,000"), QStringLiteral("140,000")}));
    // Two zero rules stand side by side: no special days leaves the cell blank, while a daily
    // charge of zero prints as 0.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTNissu")), (QStringList{QString(), QStringLiteral("10"), QString()}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlHigaku")), (QStringList{QStringLiteral("780"), QStringLiteral("0"), QStringLiteral("780")}));
    // The sums of each insurer from the stored meal rows.
    const std::vector<std::vector<const StoredMeals*>> groups = {{&a, &b}, {&c}};
    // value(g) yields an empty text when a subtotal is missing, so the comparison fails instead of
    // reading past the list. The first insurer has costs of 123,456 + 150,000 = 273,456 and claims
    // of 53,256 + 79,800 = 133,056; the second has no special meals, and that subtotal is blank.
    for (int g = 0; g < 2; ++g) {
        qint64 teikyohi = 0, tokubetu = 0, claim = 0, kohi = 0;
        for (const StoredMeals* m : groups[g]) {
            teikyohi += m->teikyohi;
            tokubetu += m->tokubetuDays * m->tokubetuTanka;
            claim += m->claim;
            kohi += m->kohiClaim;
        }
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTeikyohiSyokei")).value(g), pNumTextZero(teikyohi)) << g;
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTKingakuSyokei")).value(g), pNumText(tokubetu)) << g;
        EXPECT_EQ(drawn(page, QStringLiteral("qrlHokengakuSyokei")).value(g), pNumTextZero(claim)) << g;
        EXPECT_EQ(drawn(page, QStringLiteral("qrlKohigakuSyokei")).value(g), pNumTextZero(kohi)) << g;
        EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")).value(g), QString::number(groups[g].size())) << g;
    }
    // The total is 413,456 over three statements; Z, which has no meal days, is left out of the
    // count as well.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTeikyohiGokei")), QStringList{pNumTextZero(a.teikyohi + b.teikyohi + c.teikyohi)});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("3")});
}

TEST_P(SyokujiListTest, FromMay2003EachMealServiceLineTakesALineAndTheStatementCountsOnce)
{
    StoredMeals a = meals("A", 131016, 123456);
    // The fourth line has type 11 and is no meal, so it must not appear among A's printed lines.
    a.lines = {{"50", "1111", 2120, 30, 63600}, {"50", "1112", 2120, 30, 63600}, {"50", "1113", 2120, 30, 63600},
               {"11", "1111", 400, 4, 1600}};
    StoredMeals b = meals("B", 131016, 150000);  // no meal service line
    StoredMeals c = meals("C", 132019, 140000);
    c.lines = {{"50", "", 2120, 10, 21200}};        // no item code: no service code printed
    for (const StoredMeals* m : {&a, &b, &c})
        storeMeals(*m);

    const report::Document document = layOut(Layout::ServiceLines, mealRequest(1));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]")}));
    // A's three meal lines (in the order the database gives them), B's one empty, C's one.
    QStringList aCodes = drawn(page, QStringLiteral("qrlSabisuCodo"));
    // The order of lines within one statement is not fixed, hence the sort. B and C add nothing to
    // this list, as neither has a service code to print.
    aCodes.sort();
    EXPECT_EQ(aCodes, (QStringList{QStringLiteral("50・1111"), QStringLiteral("50・1112"), QStringLiteral("50・1113")}));
    // Three lines for A and one each for B and C. B keeps its line although it has no meal
    // service, since its sums still have to be shown.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlMeisyo")).size(), 5);
    // This rule stands above the continuation lines of a statement, here A's second and third.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 2u);
    // The claim is shown once a statement and added once. Were it added per line, A would bring 3
    // × 53,256 into the first subtotal instead of 53,256.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlHokengaku")), (QStringList{pNumTextZero(a.claim), pNumTextZero(b.claim), pNumTextZero(c.claim)}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlHokengakuSyokei")),
              (QStringList{pNumTextZero(a.claim + b.claim), pNumTextZero(c.claim)}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKingaku")).count(QStringLiteral("63,600")), 3);
    // The cell for the amount of basic meals belongs to the other layout and is not drawn here at
    // all.
    EXPECT_TRUE(drawn(page, QStringLiteral("qrlKKingaku")).isEmpty());
}

TEST_P(SyokujiListTest, PagesBreakAfter23LinesAndThePdfReadsBack)
{
    // Twelve statements with two meal lines make 24 lines, one more than a page takes, so S11 is
    // split between the pages. The claims run from 29,800 to 29,811 and add up to 357,666.
    qint64 claims = 0;
    for (int i = 0; i < 12; ++i) {
        // The number is padded to two digits because IDs sort as text: S2 would come after S11,
        // while S02 does not.
        const QByteArray id = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        StoredMeals m = meals(id.constData(), 131016, 100000 + i);
        m.lines = {{"50", "1111", 2120, 30, 63600}, {"50", "1112", 2120, 15, 31800}};
        claims += m.claim;
        storeMeals(m);
    }
    auto r = mealRequest();
    // With this flag the document is expected among the printed ones; without it, as in the menu
    // test, it arrives as a preview.
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00911(query, lookup, r, output));
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(drawn(document.pages[0], QStringLiteral("qrlMeisyo")).size(), 23);
    EXPECT_EQ(drawn(document.pages[1], QStringLiteral("qrlMeisyo")).size(), 1);
    // The line carried over repeats no statement cells, but it does open the page under the rule
    // that otherwise starts a statement.
    EXPECT_TRUE(drawn(document.pages[1], QStringLiteral("qrlID")).isEmpty());
    EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("qrsUpLine1")).size(), 1u);
    // The folder is deleted with its contents when this object goes out of scope, so the PDF has
    // to be read before the test ends.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("meals.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), 2);
    // The total is looked up in the PDF at the rectangle the layout gave it, which checks place
    // and text together. PDF pages count from 1 and document pages from 0, so page 2 there is
    // pages[1] here.
    const report::PageItem* total = document.pages[1].itemsNamed(QStringLiteral("qrlHokengakuGokei")).front();
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 2), total->rect.left(), total->rect.right(), total->rect.top(), total->rect.height()),
              pNumTextZero(claims));
    // A threshold of dark dots shows that the rendered page is not blank. The name ends in 1 or 2
    // by engine, which keeps the two shots apart.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(
                  document, QStringLiteral("lists56c"), QStringLiteral("meals-%1").arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

TEST_P(SyokujiListTest, TheMenuStartsTheLayoutOfTheMonthAndAnEmptyListIsTold)
{
    // This statement has no service line, so the layout by service line prints one empty name
    // cell. That single empty entry is what the preview is checked for below.
    storeMeals(meals("A", 131016, 100000));
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::dispatchReport(QStringLiteral("食事費用情報一覧"), query, lookup, mealRequest(), output));
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(drawnAll(output.previewed.front(), QStringLiteral("qrlMeisyo")), QStringList{QString()});
    // April 2003 is the last month of the older layout, and the same menu text then leads to the
    // other unit.
    EXPECT_EQ(claimlists::reportUnit(QStringLiteral("食事費用情報一覧"), 9, 200304), QStringLiteral("RKR00910"));

    // Nothing is stored under form code 8, so the list is empty: the call returns false and leaves
    // one message. The count of one also proves that the successful run above left none.
    auto empty = mealRequest();
    empty.yosikiCD = 8;
    claimdocuments::testing::RecordingOutput none;
    EXPECT_FALSE(claimlists::pPrintRKR00910(query, lookup, empty, none));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, QStringLiteral("食事費用情報一覧"));
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
}

// Runs the tests of this fixture once per engine; GetParam tells which one is active.
INSTANTIATE_TEST_SUITE_P(Engines, SyokujiListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
