// The service detail lists on both engines: a statement's columns on its first line only,
// its "計" line under two or more lines with the sums of its stored lines, the service type
// and code pattern narrowing the lines, the actual-days column by form and service month,
// 22 lines a page with the bottom rule on the 22nd, subtotals by insurer, the care-plan fee
// lines in their order with their sums, and the PDF read back.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR01020.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

using claimdocuments::pNumText;
using claimdocuments::pNumTextZero;

// An underscore in the code pattern is shown as an asterisk, and an empty pattern as four of them.
// Without a service type the code is masked too, even a full one such as 1234, which agrees with
// the list ignoring the pattern in that case. An amount that is empty or blank stays empty, while
// a stored 0 is printed as 0.
TEST(ServiceDetailRules, TheServiceCodeHeaderAndAmountTexts)
{
    EXPECT_EQ(claimlists::serviceCodeHeader(QStringLiteral("11"), QStringLiteral("1___")), QStringLiteral("11・1***"));
    EXPECT_EQ(claimlists::serviceCodeHeader(QStringLiteral("11"), QString()), QStringLiteral("11・****"));
    EXPECT_EQ(claimlists::serviceCodeHeader(QStringLiteral("11"), QStringLiteral("1234")), QStringLiteral("11・1234"));
    EXPECT_EQ(claimlists::serviceCodeHeader(QString(), QStringLiteral("1234")), QStringLiteral("**・****"));
    EXPECT_EQ(claimlists::moneyText(QString()), QString());
    EXPECT_EQ(claimlists::moneyText(QStringLiteral("  ")), QString());
    EXPECT_EQ(claimlists::moneyText(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(claimlists::moneyText(QStringLiteral("12345")), QStringLiteral("12,345"));
}

// Cases run over the stored data of ListWorld. Most lay the report out in memory and read the
// drawn items back by name; a few go through the print functions to see what reaches the output.
class ServiceDetailList : public ListWorld {
protected:
    // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value. After a failed layout the caller still gets the document as it stands, so tests that
    // index pages assert the page count first.
    report::Document layOut(claimdocuments::StatementListReport& report, const claimdocuments::StatementListRequest& r)
    {
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }

    report::Document meisai(const claimdocuments::StatementListRequest& r)
    {
        // A new report object for each layout, so no counters or sums carry over when a test lays
        // out several requests in turn.
        claimlists::TfrmMeisai report(lookup);
        return layOut(report, r);
    }

    // A statement of lines with the given service points, item codes 1001, 1002, ...
    StoredStatement withLines(const QString& id, qint64 insurer, std::initializer_list<qint64> points,
                              const QString& type = QStringLiteral("11"), const QString& firstItem = QStringLiteral("1001"))
    {
        // The id also serves as the second argument of make, and all of these statements have the
        // same amounts; the lines alone differ. The item codes are counted up as numbers, so a
        // first code with a leading zero would lose it.
        StoredStatement s = make(id, id, insurer, 100, 900, 100);
        s.syurui = type;
        s.jituNissuu = QStringLiteral("8");
        store(s);
        int order = 0;
        for (const qint64 p : points) {
            StoredLine line;
            line.syurui = type;
            line.komoku = QString::number(firstItem.toInt() + order);
            line.name = QStringLiteral("サービス") + line.komoku;
            line.points = p;
            line.count = 1;
            line.servicePoints = p;
            // The increment comes after the item code was built from the old value: the first line
            // gets code 1001 and print order 1, the second 1002 and 2.
            line.printOrder = ++order;
            // Integer division, so the public-expense points differ from the service points: 1234,
            // 567 and 89 give 123, 56 and 8. A sum column that read the wrong field would show
            // 1,890 instead of 187.
            line.kohiPoints = p / 10;
            line.kohiCount = 1;
            storeLine(s, line);
        }
        return s;
    }

    // Takes the expected sum from the database and not from the list, so the two are worked out
    // independently. The column name is put into the statement as text and therefore has to be a
    // literal from the test.
    qint64 storedPoints(const QString& id, const char* column = "サービス点数")
    {
        return scalar(QStringLiteral("select sum(%1) from RECEIPT.明細情報 where ＩＤ番号 = '%2' and 適用順位 = 1")
                          .arg(QString::fromUtf8(column), id))
            .toLongLong();
    }
};

TEST_P(ServiceDetailList, AStatementOfSeveralLinesPrintsItsColumnsOnceAndItsSumLine)
{
    // The stored short name ends in a space and the expected texts keep it, so a trim in the list
    // would fail the test.
    exec(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容略称１)"
                        " values (14, 23, to_date('2000/04/01', 'YYYY/MM/DD'), '要介護３ ')"));
    withLines(QStringLiteral("A"), 131016, {1234, 567, 89});
    withLines(QStringLiteral("B"), 131016, {4321});
    auto r = request();
    r.sortKey = 1;
    const report::Document document = meisai(r);
    // The care level's short name as stored, on each statement's first line.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlYokaigo")), (QStringList{QStringLiteral("要介護３ "), QStringLiteral("要介護３ ")}));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　明細情報一覧"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlServiceCD")),
              (QStringList{QStringLiteral("11･1001"), QStringLiteral("11･1002"), QStringLiteral("11･1003"),
                           QStringLiteral("11･1001")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlServiceTani")),
              (QStringList{QStringLiteral("1,234"), QStringLiteral("567"), QStringLiteral("89"), QStringLiteral("4,321")}));
    // One sum line, for A, with the sums of its stored lines, between A's last line and B.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlServiceTaniKei")), QStringList{pNumText(storedPoints(QStringLiteral("A")))});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKH1TaniKei")),
              QStringList{pNumText(storedPoints(QStringLiteral("A"), "公費対象サービス点数"))});
    // The texts alone do not tell where the sum stands, so its top edge is compared with those of
    // A's third line and B's first, which are entries 2 and 3 of the code column.
    const qreal kei = page.itemsNamed(QStringLiteral("qrlServiceTaniKei")).front()->rect.top();
    const auto cd = page.itemsNamed(QStringLiteral("qrlServiceCD"));
    EXPECT_GT(kei, cd[2]->rect.top());
    EXPECT_LT(kei, cd[3]->rect.top());
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 2u);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlServiceJituNissuu")), (QStringList{QStringLiteral("8"), QStringLiteral("8")}));
    // The total counts statements, not lines: 2, although four lines are printed.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlServiceCode")), QStringList{QStringLiteral("**・****")});
    // The page holds four lines, one sum and one total, six bands in all. The bottom rule belongs
    // to a full page of 22, so it must be missing here.
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("qrsBottomLine")).empty());
}

TEST_P(ServiceDetailList, TheServiceTypeAndCodePatternNarrowTheLines)
{
    withLines(QStringLiteral("A"), 131016, {100, 200}, QStringLiteral("11"), QStringLiteral("1001"));
    withLines(QStringLiteral("C"), 131016, {300}, QStringLiteral("11"), QStringLiteral("2001"));
    withLines(QStringLiteral("D"), 131016, {400}, QStringLiteral("13"), QStringLiteral("1001"));
    struct Case {
        const char* syurui;
        const char* komoku;
        QStringList lines;
        const char* header;
    };
    // An underscore matches one character, so 1___ takes 1001 and 1002 but not 2001. With type 11
    // set, D of type 13 drops out whatever its code. With no type the pattern 2001 is ignored: all
    // four lines come back and the header is masked to match.
    const Case cases[] = {
        {"11", "1___", {QStringLiteral("11･1001"), QStringLiteral("11･1002")}, "11・1***"},
        {"11", "", {QStringLiteral("11･1001"), QStringLiteral("11･1002"), QStringLiteral("11･2001")}, "11・****"},
        {"11", "2001", {QStringLiteral("11･2001")}, "11・2001"},
        {"", "2001",
         {QStringLiteral("11･1001"), QStringLiteral("11･1002"), QStringLiteral("11･2001"), QStringLiteral("13･1001")},
         "**・****"},
        {"13", "1___", {QStringLiteral("13･1001")}, "13・1***"},
    };
    for (const Case& c : cases) {
        auto r = request();
        r.sortKey = 1;
        r.syuruiCD = QString::fromLatin1(c.syurui);
        r.komokuCD = QString::fromLatin1(c.komoku);
        const report::Document document = meisai(r);
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceCD")), c.lines) << c.syurui << "/" << c.komoku;
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceCode")), QStringList{QString::fromUtf8(c.header)});
    }
}

TEST_P(ServiceDetailList, TheActualDaysShowByFormAndServiceMonth)
{
    // P and Q share form 3 and lie on both sides of the turn from 200112 to 200201. S has the
    // earlier month with form 1, which shows that the month matters for form 3 and not for form 1.
    const std::tuple<const char*, int, int> statements[] = {
        {"P", 3, 200112}, {"Q", 3, 200201}, {"S", 1, 200112}, {"T", 7, 202404}, {"U", 2, 202404}};
    for (const auto& [id, form, month] : statements) {
        StoredStatement s = make(QString::fromLatin1(id), QString::fromLatin1(id), 131016, 100, 900, 100);
        s.yosikiCD = form;
        s.serviceYM = month;
        // All five statements store 8 days, so a dash in the result is the list's own choice and
        // not a missing value.
        s.jituNissuu = QStringLiteral("8");
        store(s);
        StoredLine line;
        line.komoku = QStringLiteral("1111");
        line.servicePoints = 100;
        storeLine(s, line);
    }
    const std::pair<int, QStringList> cases[] = {{3, {QStringLiteral("-"), QStringLiteral("8")}},
                                                 {1, {QStringLiteral("8")}},
                                                 {7, {QStringLiteral("-")}},
                                                 {2, {QStringLiteral("8")}}};
    for (const auto& [form, expected] : cases) {
        auto r = request();
        // The form in the request selects the statements, so form 3 yields two values, P before Q,
        // and the other forms one each.
        r.yosikiCD = form;
        r.sortKey = 1;
        EXPECT_EQ(drawnAll(meisai(r), QStringLiteral("qrlServiceJituNissuu")), expected) << form;
    }
}

TEST_P(ServiceDetailList, PagesHoldTwentyTwoLinesWithTheBottomRuleOnTheLastAndSubtotalsByInsurer)
{
    // 13 lines and its sum, 2 lines and its sum, then 10 single lines of another insurer.
    std::vector<qint64> many(13, 10);
    StoredStatement a = make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 100, 900, 100);
    store(a);
    // Points run from 10 to 22, so A's sum is 208. Codes and print order rise together, which
    // makes the order of the lines easy to follow.
    for (int i = 0; i < 13; ++i) {
        StoredLine line;
        line.komoku = QString::number(1000 + i);
        line.servicePoints = 10 + i;
        line.printOrder = i;
        storeLine(a, line);
    }
    withLines(QStringLiteral("B"), 131016, {7, 8});
    // Each of these ten statements has one line and so no sum; they fill bands with lines only.
    // Their insurer differs from that of A and B, which forces the subtotal between the groups.
    for (int i = 0; i < 10; ++i)
        withLines(QStringLiteral("C%1").arg(i), 132019, {100 + i});
    auto r = request(1);
    r.sortKey = 1;
    // With print set the document is expected among the printed ones of the output, from where it
    // is taken below.
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR01020(query, lookup, r, output));
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    // Bands: 13 + 1 + 2 + 1 + subtotal = 18, then 10 lines: the 23rd band starts page 2.
    ASSERT_EQ(document.pages.size(), 2u);
    // Counts bands through one item from each kind: a line's code, a statement's sum, a subtotal's
    // count and the total's count. A new kind of band would need its own item here, or the page
    // sums would come out short.
    const auto bands = [](const report::Page& page) {
        return page.itemsNamed(QStringLiteral("qrlServiceCD")).size()
               + page.itemsNamed(QStringLiteral("qrlServiceTaniKei")).size()
               + page.itemsNamed(QStringLiteral("qrlCntSyokei")).size()
               + page.itemsNamed(QStringLiteral("qrlCntGokei")).size();
    };
    // The first 18 bands leave room for four of the ten single lines, which gives 22. The other
    // six go to page 2.
    EXPECT_EQ(bands(document.pages[0]), 22u);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("qrsBottomLine")).size(), 1u);
    EXPECT_EQ(bands(document.pages[1]), 6u + 1u + 1u);  // the last 6 lines, the subtotal, the total
    // The bands in order: each statement's lines and its sum, the group's subtotal, the total.
    QString order;
    // The string follows the order in which items are stored on the page, not their coordinates,
    // so it shows the sequence in which bands were drawn across the page break.
    for (const report::Page& page : document.pages)
        for (const report::PageItem& item : page.items) {
            if (item.name == u"qrlServiceCD")
                order += u'D';
            else if (item.name == u"qrlServiceTaniKei")
                order += u'K';
            else if (item.name == u"qrlCntSyokei")
                order += u'S';
            else if (item.name == u"qrlCntGokei")
                order += u'G';
        }
    EXPECT_EQ(order, QString(13, u'D') + QStringLiteral("KDDKS") + QString(10, u'D') + QStringLiteral("SG"));
    // The second insurer's group runs over the page break, yet its name is expected once: the
    // heading is not repeated on page 2.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlHokensya")),
              (QStringList{QStringLiteral("[131016]千代田区"), QStringLiteral("[132019]中央区")}));
    // Subtotals count statements as well: A and B make 2 despite their 15 lines, the single-line
    // ones make 10, and the total is 12.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("2"), QStringLiteral("10")}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("12")});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceTaniKei")),
              (QStringList{pNumText(storedPoints(QStringLiteral("A"))), pNumText(storedPoints(QStringLiteral("B")))}));

    // The folder is removed when this object goes out of scope, so the PDF has to be read back
    // within this test.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("meisai.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), 2);
    // Points at an item inside the document held by the recording output, so it stays valid while
    // that output lives. Its rectangle then tells where on the PDF page the sum's words must be
    // found.
    const report::PageItem* kei = document.pages[0].itemsNamed(QStringLiteral("qrlServiceTaniKei")).front();
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 1), kei->rect.left(), kei->rect.right(), kei->rect.top(), kei->rect.height()),
              pNumText(storedPoints(QStringLiteral("A"))));
    // More than 500 dark dots shows that the page was really painted and is not blank. The shot's
    // name ends in 1 for SQLite and 2 otherwise, so the runs on the two engines do not share a
    // name.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(document, QStringLiteral("frame56"),
                                                      QStringLiteral("service-detail-list-%1")
                                                          .arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

TEST_P(ServiceDetailList, AStatementGoesOnOverThePageBreakWithItsSumAtItsEnd)
{
    // One statement long enough to break: 25 lines with codes 1000 to 1024, of which 22 fit on
    // page 1, so page 2 starts with 1022.
    StoredStatement a = make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 100, 900, 100);
    store(a);
    for (int i = 0; i < 25; ++i) {
        StoredLine line;
        line.komoku = QString::number(1000 + i);
        line.servicePoints = 100 + i;
        line.printOrder = i;
        storeLine(a, line);
    }
    const report::Document document = meisai(request());
    ASSERT_EQ(document.pages.size(), 2u);
    const report::Page& second = document.pages[1];
    // Page 2 goes on with line 23: no statement columns, but the top rule of a page's first band.
    EXPECT_TRUE(drawn(second, QStringLiteral("qrlID")).isEmpty());
    EXPECT_EQ(drawn(second, QStringLiteral("qrlServiceCD")).front(), QStringLiteral("11･1022"));
    const auto top1 = second.itemsNamed(QStringLiteral("qrsUpLine1"));
    ASSERT_FALSE(top1.empty());
    // The first rule must lie no lower than the top of the page's first line; the 0.01 allows for
    // rounding in the coordinates.
    EXPECT_LT(top1.front()->line.y1(), second.itemsNamed(QStringLiteral("qrlServiceCD")).front()->rect.top() + 0.01);
    // Three lines stand on this page but only two of these rules, which fits the first line having
    // qrsUpLine1 in its place.
    EXPECT_EQ(second.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 2u);
    // The sum covers the whole statement, 100 to 124 making 2,800. If it restarted at the page
    // break it would show only the last three lines, 122 + 123 + 124 = 369.
    EXPECT_EQ(drawn(second, QStringLiteral("qrlServiceTaniKei")), QStringList{pNumText(storedPoints(QStringLiteral("A")))});
    EXPECT_EQ(drawn(second, QStringLiteral("qrlPage")), QStringList{QStringLiteral("2")});
}

TEST_P(ServiceDetailList, TheCarePlanFeeLinesPrintInTheirOrderWithTheirSums)
{
    // K1's lines are stored in reverse, order 2 before order 1, so a list that followed the
    // sequence number would print them the wrong way round. The units of each plan add up to its
    // points, 200 + 1000 = 1200, and both amounts are the points times 10.72.
    const struct {
        const char* id;
        qint64 points;
        qint64 amount;
        std::vector<std::pair<int, const char*>> lines;  // order, service units
    } plans[] = {{"K1", 1200, 12864, {{2, "200"}, {1, "1000"}}}, {"K2", 900, 9648, {{1, "900"}}}};
    for (const auto& plan : plans) {
        StoredStatement s = make(QString::fromLatin1(plan.id), QString::fromLatin1(plan.id), 131016, 0, 0, 0);
        s.yosikiCD = 6;
        store(s);
        // The fee row repeats the month, office and id of the statement stored just before. Each
        // arg call fills the lowest number still open, so the calls have to stay in that order;
        // the id fills both places of %4, once with H in front.
        exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 点数, 請求金額, 公費負担者番号) values (%1, %2, %3, 131, '%4', 'H%4', 6, %5, %6, '12131016')")
                 .arg(kClaimMonth)
                 .arg(s.serviceYM)
                 .arg(kOffice)
                 .arg(s.id)
                 .arg(plan.points)
                 .arg(plan.amount));
        // The sequence number follows the order of insertion, while the item code is made from the
        // print order: K1's first stored row gets sequence 1 but code 1112.
        int seq = 0;
        for (const auto& [order, units] : plan.lines)
            exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報明細 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ,"
                                " ＩＤ番号, 被保険者番号, SEQNO, サービス種類コード, サービス項目コード, サービス単位数, 順位)"
                                " values (%1, %2, %3, 131, '%4', 'H%4', %5, '43', '%6', '%7', %8)")
                     .arg(kClaimMonth)
                     .arg(s.serviceYM)
                     .arg(kOffice)
                     .arg(s.id)
                     .arg(++seq)
                     .arg(1110 + order)
                     .arg(QString::fromLatin1(units))
                     .arg(order));
    }
    // The direction turns round the statements only. With 1, K2 comes before K1, but K1's own
    // lines still print as 1111, then 1112.
    for (const int direction : {0, 1}) {
        auto r = request();
        r.yosikiCD = 6;
        r.sortKey = 1;
        r.direction = direction;
        claimlists::TfrmMeisai2 report(lookup);
        const report::Document document = layOut(report, r);
        ASSERT_EQ(document.pages.size(), 1u) << direction;
        EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　居宅サービス計画費明細情報一覧"));
        const QStringList k1 = {QStringLiteral("43･1111"), QStringLiteral("43･1112")};
        const QStringList k2 = {QStringLiteral("43･1111")};
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceCD")), direction == 0 ? k1 + k2 : k2 + k1);
        // Only K1 has two lines and therefore a sum of 1,200; K2's 900 shows up just in the grand
        // total of 2,100.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceTaniKei")), QStringList{QStringLiteral("1,200")});
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceTaniGoKei")), QStringList{QStringLiteral("2,100")});
        // The amounts come from the fee rows, 12864 + 9648 = 22,512, since the statements
        // themselves were stored with zeros.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSeikyugakuGoKei")), QStringList{pNumText(12864 + 9648)});
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKohiFutan")).front(), QStringLiteral("12131016"));
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlTanka")), QStringList{QStringLiteral("10.72")});
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSeikyuRiyosyaKei")).size(), 2);
    }
}

// No statement is stored, so the function returns false, gives one message and previews nothing.
// The caption carries the period suffix of the menu name, which the document title of the filled
// list lacks.
TEST_P(ServiceDetailList, AnEmptyCarePlanListIsToldWithItsFullName)
{
    claimdocuments::testing::RecordingOutput output;
    auto r = request();
    r.yosikiCD = 6;
    EXPECT_FALSE(claimlists::pPrintRKR01021(query, lookup, r, output));
    // Asserted, not just expected, because the next line reads the first message and needs one to
    // be there.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, QStringLiteral("居宅サービス計画費明細情報一覧（平21.4.1～）"));
    EXPECT_TRUE(output.previewed.empty());
}

// Runs each TEST_P of the fixture once for every engine that testEngines yields; without this line
// none of them would run. The plain TEST on the text rules needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, ServiceDetailList, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
