// The special medical-care fee lists on both engines: before 2003/05 the points by category
// on a statement's first line and a line per remark; from 2003/05 a line per fee item and per
// remark with the statement's unit totals once and summed; the titles by form, subtotals and
// totals from the stored rows, the page breaking after 23 lines, the PDF read back, the menu's
// dispatch and the empty list.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00980.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace claimliststest {
namespace {

using claimdocuments::pNumText;
using Layout = claimlists::TokuteiList::Layout;

// One fee item with its units and count, then the insured and the publicly funded share. The
// shares are stored as given and not computed from units times count.
struct Item {
    const char* sikibetu;
    const char* name;
    qint64 tani, kaisu, hoken, kohiKaisu, kohi;
};

// A statement's fee: its total row, its items (the last stored as 99 with the unit totals)
// and its remarks "摘要<id>-<n>".
struct StoredTokutei {
    StoredStatement statement;
    // Points by category, used by the older layout, while the items below serve the newer one. A
    // test fills one or the other and leaves the rest at zero.
    qint64 xray = 0, riha = 0, sido = 0, kohiSido = 0;
    std::vector<Item> items;
    int remarks = 0;

    // Adds categories and items alike, so it fits both kinds of test data. Two items of 180 and
    // 984 with no category points give 1,164.
    qint64 hokenTotal() const
    {
        qint64 sum = xray + riha + sido;
        for (const Item& i : items)
            sum += i.hoken;
        return sum;
    }
    // Among the categories only sido has a publicly funded part here, so the sum starts from that
    // and adds the items' public shares.
    qint64 kohiTotal() const
    {
        qint64 sum = kohiSido;
        for (const Item& i : items)
            sum += i.kohi;
        return sum;
    }
};

class TokuteiListTest : public ListWorld {
protected:
    // Stores the statement, one fee row numbered 99, then the items and remarks under the same key
    // values. The fee row is written even when all its points are zero, which lets a test show
    // that such a statement is not listed.
    void storeTokutei(const StoredTokutei& t)
    {
        store(t.statement);
        const StoredStatement& s = t.statement;
        const QString keys = QStringLiteral("%1, %2, %3, %4, '%5', 'H%5', %6")
                                 .arg(kClaimMonth)
                                 .arg(s.serviceYM)
                                 .arg(kOffice)
                                 .arg(s.insurer == 131016 ? 131 : 132)
                                 .arg(s.id)
                                 .arg(s.yosikiCD);
        const QString columns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        // The name of the illness is stored with a space on either side, and the list is expected
        // to print it without them.
        exec(QStringLiteral("insert into RECEIPT.特定診療費情報 (%1, 適用順位, 順次番号, 傷病名, 指導管理料点数, リハビリ点数,"
                            " 画像診断点数, 合計点数, 公費指導管理料点数, 公費合計点数) values (%2, 1, 99, ' 脳梗塞 ', %3, %4, %5, %6, %7, %8)")
                 .arg(columns, keys)
                 .arg(t.sido)
                 .arg(t.riha)
                 .arg(t.xray)
                 .arg(t.hokenTotal())
                 .arg(t.kohiSido)
                 .arg(t.kohiTotal()));
        // Items are numbered from 1, except that the last one is stored as 99 and alone carries
        // the unit totals; the others hold null. Two items become 1 and 99, a single one goes
        // straight to 99, and without items no row is written.
        for (std::size_t i = 0; i < t.items.size(); ++i) {
            const Item& item = t.items[i];
            const bool last = i + 1 == t.items.size();
            // Five strings go into one arg call for %1 to %5, and the chain then fills %6 to %12
            // in order. The totals are passed as text so that null can stand in the statement
            // without quotes.
            exec(QStringLiteral("insert into RECEIPT.特定診療費明細情報 (%1, 適用順位, 順次番号, 傷病名, 識別番号, 介護特定診療名称,"
                                " 単位数, 保険回数, 保険サービス単位数, 公費回数, 公費サービス単位数, 保険合計単位数, 公費合計単位数)"
                                " values (%2, 1, '%3', ' 脳梗塞 ', ' %4 ', ' %5 ', %6, %7, %8, %9, %10, %11, %12)")
                     .arg(columns, keys, last ? QStringLiteral("99") : QString::number(i + 1),
                          QString::fromLatin1(item.sikibetu), QString::fromUtf8(item.name))
                     .arg(item.tani)
                     .arg(item.kaisu)
                     .arg(item.hoken)
                     .arg(item.kohiKaisu)
                     .arg(item.kohi)
                     .arg(last ? QString::number(t.hokenTotal()) : QStringLiteral("null"))
                     .arg(last ? QString::number(t.kohiTotal()) : QStringLiteral("null")));
        }
        // The number fills %3 in two places, as the remark's number and at the end of its text, so
        // A's first remark reads 摘要A-1. Kind '2' is the one the list prints.
        for (int n = 1; n <= t.remarks; ++n)
            exec(QStringLiteral("insert into RECEIPT.摘要情報 (%1, 適用順位, 順次番号, 摘要番号, 摘要, 摘要区分)"
                                " values (%2, 1, 99, %3, ' 摘要%4-%3 ', '2')")
                     .arg(columns, keys)
                     .arg(n)
                     .arg(s.id));
        // A remark of the emergency kind never shows here.
        exec(QStringLiteral("insert into RECEIPT.摘要情報 (%1, 適用順位, 順次番号, 摘要番号, 摘要, 摘要区分)"
                            " values (%2, 1, 99, 90, '緊急の摘要', '1')")
                 .arg(columns, keys));
    }

    // Points and items start out empty. A test has to add some of them, or the statement does not
    // reach the list.
    StoredTokutei tokutei(const char* id, qint64 insurer, int yosikiCD, int remarks) const
    {
        StoredTokutei t;
        t.statement = make(QString::fromLatin1(id), QString::fromLatin1(id), insurer, 0, 0, 0);
        t.statement.yosikiCD = yosikiCD;
        t.remarks = remarks;
        return t;
    }

    // Sorting by ID keeps the statements in the order the tests expect, and the form code
    // restricts the list to one kind of fee.
    claimdocuments::StatementListRequest tokuteiRequest(int yosikiCD, int subtotalKey = 0) const
    {
        auto r = request(subtotalKey);
        r.yosikiCD = yosikiCD;
        r.sortKey = 1;
        return r;
    }

    // The report receives the request on construction, and the same one goes to the layout
    // routine, so title and rows follow the same form code.
    report::Document layOut(Layout layout, const claimdocuments::StatementListRequest& r)
    {
        claimlists::TokuteiList report(layout, lookup, r);
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }

    // A stored sum over the statements' total rows of the listed ids.
    qint64 storedSum(const QString& table, const QString& column, const QStringList& ids)
    {
        // Expected sums are read back from the database rather than taken from the test data. Rows
        // numbered 99 are enough, as they alone carry the totals; the IDs are compared here and
        // not in the query.
        qint64 sum = 0;
        for (const QString& line : db::testing::rows(
                 database(), QStringLiteral("select ＩＤ番号, %1 from RECEIPT.%2 where 順次番号 = '99'").arg(column, table))) {
            const QStringList cells = line.split(u'|');
            if (ids.contains(cells[0]))
                sum += cells[1].toLongLong();
        }
        return sum;
    }
};

TEST_P(TokuteiListTest, PointsStandOnAStatementsFirstLineAndEachRemarkTakesALine)
{
    // A has 120 + 350 = 470 insured points, and its public share of 350 is kept apart. Its three
    // remarks make three lines.
    StoredTokutei a = tokutei("A", 131016, 9, 3);
    a.xray = 120;
    a.sido = 350;
    a.kohiSido = 350;
    StoredTokutei b = tokutei("B", 132019, 9, 0);
    b.riha = 2400;
    StoredTokutei zero = tokutei("Z", 132019, 9, 1);  // no points: not listed
    for (const StoredTokutei* t : {&a, &b, &zero})
        storeTokutei(*t);

    const report::Document document = layOut(Layout::Points, tokuteiRequest(9, 1));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　特定診療費情報一覧"));
    // B has no remark but still takes a line, with an empty cell, because its points need a place.
    // That makes four lines for two statements.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTekiyo")),
              (QStringList{QStringLiteral("摘要A-1"), QStringLiteral("摘要A-2"), QStringLiteral("摘要A-3"), QString()}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]")}));
    // Two entries for four lines: the points stand on the first line of a statement and are not
    // repeated beside further remarks. Zero points print as blank.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlXrayH")), (QStringList{QStringLiteral("120"), QString()}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlRihaH")), (QStringList{QString(), QStringLiteral("2,400")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSidoK")), (QStringList{QStringLiteral("350"), QString()}));
    // The stored totals come to 470 for A and 2,400 for B.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlGokeiH")),
              (QStringList{pNumText(storedSum(QStringLiteral("特定診療費情報"), QStringLiteral("合計点数"), {QStringLiteral("A")})),
                           pNumText(storedSum(QStringLiteral("特定診療費情報"), QStringLiteral("合計点数"), {QStringLiteral("B")}))}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyobyo")), QStringList(2, QStringLiteral("脳梗塞")));
    // The rule for continuation lines occurs twice, above A's second and third remark. B starts a
    // new statement and does not get it.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 2u);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("2")});
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(TokuteiListTest, ItemsAndRemarksTakeALineEachAndTheUnitTotalsAreSummedOnce)
{
    StoredTokutei a = tokutei("A", 131016, 9, 1);
    // The insured units are 180 + 984 = 1,164 for A, 492 for B and 186 for C. That gives subtotals
    // of 1,656 and 186 and a total of 1,842; only A has a public share, 984.
    a.items = {{"12", "感染対策指導管理", 6, 30, 180, 0, 0}, {"32", "理学療法", 123, 8, 984, 8, 984}};
    StoredTokutei b = tokutei("B", 131016, 9, 0);
    b.items = {{"45", "作業療法", 123, 4, 492, 0, 0}};
    StoredTokutei c = tokutei("C", 132019, 9, 2);
    c.items = {{"12", "感染対策指導管理", 6, 31, 186, 0, 0}};
    for (const StoredTokutei* t : {&a, &b, &c})
        storeTokutei(*t);

    const report::Document document = layOut(Layout::Items, tokuteiRequest(9, 1));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();

    // The lines of each statement, told apart by the statement cells on its first line: the
    // items and the remark lines of the stored rows, in the order the database gives them.
    const auto lineTops = [&](const QString& name) {
        std::vector<qreal> tops;
        for (const report::PageItem* item : page.itemsNamed(name))
            tops.push_back(item->rect.top());
        return tops;
    };
    const std::vector<qreal> idTops = lineTops(QStringLiteral("qrlID"));
    // The search below indexes idTops up to 2, so the test has to stop here if a statement is
    // missing.
    ASSERT_EQ(idTops.size(), 3u);
    std::map<QString, QStringList> byStatement;
    const QStringList ids = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // A line belongs to the last statement whose first line is not below it. The walk relies on
    // the tops growing down the page and allows 0.01 for rounding, so that a statement's own first
    // line still counts as its own.
    for (const report::PageItem* item : page.itemsNamed(QStringLiteral("qrlSikibetu"))) {
        int owner = 0;
        while (owner + 1 < 3 && idTops[owner + 1] <= item->rect.top() + 0.01)
            ++owner;
        QString remark;
        // The remark is matched by height, as a cell does not say which line it is on.
        for (const report::PageItem* t : page.itemsNamed(QStringLiteral("qrlTekiyo")))
            if (qAbs(t->rect.top() - item->rect.top()) < 0.01)
                remark = t->lines.join(QString());
        // Item code and remark are joined by a bar: an item line reads "12|" and a remark line
        // "|摘要A-1".
        byStatement[ids[owner]] << item->lines.join(QString()) + u'|' + remark;
    }
    for (const StoredTokutei* t : {&a, &b, &c}) {
        QStringList expected;
        for (const Item& item : t->items)
            expected << QString::fromLatin1(item.sikibetu) + u'|';
        // The lower bound of 1 stands for the empty remark line of a statement without remarks. B
        // is therefore expected to give "45|" and "|", two lines for one item.
        for (int n = 1; n <= std::max(t->remarks, 1); ++n)
            expected << (t->remarks == 0 ? QStringLiteral("|") : QStringLiteral("|摘要%1-%2").arg(t->statement.id).arg(n));
        QStringList printed = byStatement[t->statement.id];
        // Both sides are sorted, since the order of rows within a statement is left to the
        // database.
        expected.sort();
        printed.sort();
        EXPECT_EQ(printed, expected) << t->statement.id.toStdString();
    }
    // The unit totals once a statement, summed by insurer from the stored total rows.
    const QString table = QStringLiteral("特定診療費明細情報");
    // Three cells for eight lines, one per statement. If the totals stood on every line, sums over
    // them would count a statement several times.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlGokeiH")).size(), 3);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyokeiTenH")),
              (QStringList{pNumText(storedSum(table, QStringLiteral("保険合計単位数"), {QStringLiteral("A"), QStringLiteral("B")})),
                           pNumText(storedSum(table, QStringLiteral("保険合計単位数"), {QStringLiteral("C")}))}));
    // C has no public units, so the second subtotal is zero and prints as blank.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyokeiTenK")),
              (QStringList{pNumText(storedSum(table, QStringLiteral("公費合計単位数"), {QStringLiteral("A"), QStringLiteral("B")})),
                           QString()}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlGokeiTenH")), QStringList{pNumText(storedSum(table, QStringLiteral("保険合計単位数"), ids))});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("3")});
    // Item order is open here as well, so these checks ask whether the text occurs and not where.
    EXPECT_TRUE(drawn(page, QStringLiteral("qrlNaiyo")).contains(QStringLiteral("理学療法")));
    EXPECT_TRUE(drawn(page, QStringLiteral("qrlTensuK")).contains(QStringLiteral("984")));
}

TEST_P(TokuteiListTest, TheTitleFormNumberAndEmptyCaptionFollowTheForm)
{
    struct Case {
        int yosikiCD;
        const char* name;
        const char* yosiki;
    };
    // The form code decides the name of the fee in the title and the printed form number: 42 gives
    // 4-2, 9 gives 10 and 92 gives 9-2.
    const Case cases[] = {{42, "特別療養費情報一覧", "4-2"}, {9, "特定診療費情報一覧", "10"}, {92, "特別診療費情報一覧", "9-2"}};
    for (const Case& c : cases) {
        // The ID carries the form code, F42 for example, since all three statements stay in the
        // same database. The temporary byte array lives until the end of the statement, and
        // tokutei has made its own string by then.
        StoredTokutei t = tokutei(QByteArray("F").append(QByteArray::number(c.yosikiCD)).constData(), 131016, c.yosikiCD, 0);
        t.items = {{"12", "感染対策指導管理", 6, 1, 6, 0, 0}};
        storeTokutei(t);
        const report::Document document = layOut(Layout::Items, tokuteiRequest(c.yosikiCD));
        ASSERT_EQ(document.pages.size(), 1u);
        EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　") + QString::fromUtf8(c.name));
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlYosiki")), QStringList{QString::fromUtf8(c.yosiki)});

        // Messages would otherwise pile up over the three cases, and the count of one below would
        // fail from the second case on.
        messages.clear();
        auto empty = tokuteiRequest(c.yosikiCD);
        // Without this flag the stored statement no longer matches, while the form code stays the
        // same. The list is empty and its caption must still name the right fee.
        empty.jyoken.Sinki = false;
        claimdocuments::testing::RecordingOutput none;
        EXPECT_FALSE(claimlists::pPrintRKR00981(query, lookup, empty, none));
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages().front().caption, QString::fromUtf8(c.name));
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
    }
}

TEST_P(TokuteiListTest, PagesBreakAfter23LinesAndThePdfReadsBack)
{
    // Twelve statements of one remark and no item: 24 lines, the last statement split.
    constexpr int kStatements = 12;
    QStringList ids;
    for (int i = 0; i < kStatements; ++i) {
        const QByteArray id = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        StoredTokutei t = tokutei(id.constData(), 131016, 9, 2);
        // A statement without points would not be listed. The values differ, from 100 for S00 to
        // 111 for S11, so a cell can be traced to its statement.
        t.xray = 100 + i;
        storeTokutei(t);
        ids << QString::fromLatin1(id);
    }
    auto r = tokuteiRequest(9);
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00980(query, lookup, r, output));
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(drawn(document.pages[0], QStringLiteral("qrlTekiyo")).size(), 23);
    EXPECT_EQ(drawn(document.pages[1], QStringLiteral("qrlTekiyo")), QStringList{QStringLiteral("摘要S11-2")});
    // The split statement's second line opens page two under the full rule, without its cells.
    EXPECT_TRUE(drawn(document.pages[1], QStringLiteral("qrlID")).isEmpty());
    EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("qrsUpLine1")).size(), 1u);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("qrsBottomLine")).size(), 1u);
    // The split statement is counted once: 12, although it appears on both pages.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QString::number(kStatements)});

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("tokutei.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), 2);
    // The last such cell on page one is that of S11, whose first line is still there, so the PDF
    // must show 111 at that spot.
    const report::PageItem* xray = document.pages[0].itemsNamed(QStringLiteral("qrlXrayH")).back();
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 1), xray->rect.left(), xray->rect.right(), xray->rect.top(), xray->rect.height()),
              pNumText(storedSum(QStringLiteral("特定診療費情報"), QStringLiteral("画像診断点数"), {ids.back()})));
    const report::PageItem* count = document.pages[1].itemsNamed(QStringLiteral("qrlCntGokei")).front();
    // The area is widened by 5 on the right because the unit 件 is printed beyond the cell of the
    // number; without it the text would not read 12 件.
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 2), count->rect.left(), count->rect.right() + 5, count->rect.top(),
                          count->rect.height()),
              QStringLiteral("12 件"));
    // As the page could have the right text layer and still be drawn empty, the rendered picture
    // is checked for dark dots too.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(
                  document, QStringLiteral("lists56c"),
                  QStringLiteral("tokutei-%1").arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

TEST_P(TokuteiListTest, TheMenuStartsTheItemListFromMay2003)
{
    StoredTokutei t = tokutei("A", 131016, 9, 0);
    // One item and no remark give two lines, the item's and an empty remark line. For that reason
    // the check below compares the first code only.
    t.items = {{"12", "感染対策指導管理", 6, 1, 6, 0, 0}};
    storeTokutei(t);
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::dispatchReport(QStringLiteral("特定診療費情報一覧"), query, lookup, tokuteiRequest(9), output));
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(drawnAll(output.previewed.front(), QStringLiteral("qrlSikibetu")).first(), QStringLiteral("12"));
    // For April 2003 the same menu text leads to the unit of the list by points.
    EXPECT_EQ(claimlists::reportUnit(QStringLiteral("特定診療費情報一覧"), 9, 200304), QStringLiteral("RKR00980"));
}

// The suffix of each test's name comes from engineTestName, so a failure shows which engine it
// happened on.
INSTANTIATE_TEST_SUITE_P(Engines, TokuteiListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
