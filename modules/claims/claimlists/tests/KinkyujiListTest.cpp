// The emergency facility-care fee lists on both engines: the statements with a fee, their fee
// cells on the first line and their remarks one a line (or five a line with the designated-
// disease part from 2012/05), subtotals and totals counting statements, the titles by form,
// the pages breaking at 17 and 9 lines, the PDF read back, the menu's dispatch and the empty
// list.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00970.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

using claimdocuments::pNumText;
using Layout = claimlists::KinkyujiList::Layout;

// The fee row of a statement and its remarks.
struct StoredFee {
    StoredStatement statement;
    // Units, days and subtotal are stored as given, and nothing here derives the subtotal from the
    // other two.
    qint64 kanriTani = 0, kanriNissu = 0, kanriSyokei = 0;
    qint64 riha = 0, syoti = 0, ope = 0, masui = 0, hosyasen = 0;
    qint64 syoteiTani = 0, syoteiNissu = 0, syoteiSyokei = 0;
    // Zero days print as a single space, not as "0".
    qint64 osinNissu = 0, tuinNissu = 0;
    // A statement with no remarks still takes one line on the list.
    int remarks = 0;

    // Covers both the emergency part and the designated-disease part. storeFee takes the latter
    // off again for the stored emergency total, so this sum and that column differ once
    // syoteiSyokei is set.
    qint64 total() const { return kanriSyokei + riha + syoti + ope + masui + hosyasen + syoteiSyokei; }
};

class KinkyujiListTest : public ListWorld {
protected:
    // The statement, its fee row of rank 1 and its remarks "摘要<id>-<n>" numbered 1.., and a
    // remark of another kind that is never listed.
    void storeFee(const StoredFee& fee)
    {
        // The statement goes in first; the fee and remark rows below repeat its months, form and
        // id as their keys.
        store(fee.statement);
        const StoredStatement& s = fee.statement;
        // Six arguments make the seven key values, because %5 gives both the id and, after an "H",
        // the recipient number: 'A', 'HA'. The order must match the column names below.
        const QString keys = QStringLiteral("%1, %2, %3, %4, '%5', 'H%5', %6")
                                 .arg(kClaimMonth)
                                 .arg(s.serviceYM)
                                 .arg(kOffice)
                                 .arg(s.insurer == 131016 ? 131 : 132)
                                 .arg(s.id)
                                 .arg(s.yosikiCD);
        // The inserts into both tables share these names, so a new key column has to be added here
        // and in the values above together.
        const QString columns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        // Column names and keys are filled in one call, and the figures then follow from %3 to %16
        // in order. The spaces round 肺炎 check that names are trimmed. A second disease is stored
        // without a start date, so a qrlKaisi2 cell is not expected.
        exec(QStringLiteral("insert into RECEIPT.緊急時施設療養情報 (%1, 適用順位, 順次番号, 緊急時傷病名１, 緊急時傷病名２,"
                            " 緊急治療開始年月日１, 往診日数, 往診医療機関名, 通院日数, 通院医療機関名, 緊急時治療管理点数,"
                            " 緊急時治療管理日数, 緊急時治療管理小計, リハビリ点数, 処理点数, 手術点数, 麻酔点数, 放射線治療点数,"
                            " 緊急時施設療養費合点, 所定疾患傷病名１, 所定疾患開始年月日１, 所定疾患点数, 所定疾患日数, 所定疾患小計)"
                            " values (%2, 1, 99, ' 肺炎 ', '骨折', to_date('2024/04/03', 'YYYY/MM/DD'), %3, '往診病院', %4,"
                            " '通院病院', %5, %6, %7, %8, %9, %10, %11, %12, %13, '尿路感染症', to_date('2024/04/10', 'YYYY/MM/DD'),"
                            " %14, %15, %16)")
                 .arg(columns, keys)
                 .arg(fee.osinNissu)
                 .arg(fee.tuinNissu)
                 .arg(fee.kanriTani)
                 .arg(fee.kanriNissu)
                 .arg(fee.kanriSyokei)
                 .arg(fee.riha)
                 .arg(fee.syoti)
                 .arg(fee.ope)
                 .arg(fee.masui)
                 .arg(fee.hosyasen)
                 .arg(fee.total() - fee.syoteiSyokei)
                 .arg(fee.syoteiTani)
                 .arg(fee.syoteiNissu)
                 .arg(fee.syoteiSyokei));
        // %3 is both the remark's number and the end of its text, so a printed remark shows which
        // row it came from. The spaces round the text must not reach the list.
        for (int n = 1; n <= fee.remarks; ++n)
            exec(QStringLiteral("insert into RECEIPT.摘要情報 (%1, 適用順位, 順次番号, 摘要番号, 摘要, 摘要区分)"
                                " values (%2, 1, 99, %3, ' 摘要%4-%3 ', '1')")
                     .arg(columns, keys)
                     .arg(n)
                     .arg(s.id));
        // Stored even when the statement has no remarks of its own, so a blank remark line proves
        // that this row was passed over.
        exec(QStringLiteral("insert into RECEIPT.摘要情報 (%1, 適用順位, 順次番号, 摘要番号, 摘要, 摘要区分)"
                            " values (%2, 1, 99, 90, '別区分', '2')")
                 .arg(columns, keys));
    }

    // Fills the management fee at 500 units a day: 1500 gives 3 days. The days are rounded down,
    // so 800 gives 1 day while the subtotal stays 800. With 0 all three figures are zero, and the
    // test adds other fees or leaves the statement without one.
    StoredFee fee(const char* id, qint64 insurer, int yosikiCD, int remarks, qint64 kanri) const
    {
        StoredFee f;
        f.statement = make(QString::fromLatin1(id), QString::fromLatin1(id), insurer, 0, 0, 0);
        f.statement.yosikiCD = yosikiCD;
        f.remarks = remarks;
        f.kanriTani = kanri > 0 ? 500 : 0;
        f.kanriNissu = kanri > 0 ? kanri / 500 : 0;
        f.kanriSyokei = kanri;
        return f;
    }

    // Key 1 gives subtotals by insurer in the tests below. With the default 0 they look at the
    // grand total alone.
    claimdocuments::StatementListRequest feeRequest(int yosikiCD, int subtotalKey = 0) const
    {
        auto r = request(subtotalKey);
        r.yosikiCD = yosikiCD;
        r.sortKey = 1;
        return r;
    }

    // The report takes the request as well as the layout here, so a new report is built for every
    // call. A failure is recorded but the document is still returned, which is why callers check
    // the page count first.
    report::Document layOut(Layout layout, const claimdocuments::StatementListRequest& r)
    {
        claimlists::KinkyujiList report(layout, lookup, r);
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }

    // The stored fee total of a statement.
    qint64 storedTotal(const QString& id)
    {
        // Reads the total from the table, so the printed figure is compared with what the list had
        // to read and not with a sum made in the test. The id alone selects the row and must be
        // unique within a test. -1 means that no row was found.
        const QStringList rows = db::testing::rows(
            database(), QStringLiteral("select 緊急時施設療養費合点 from RECEIPT.緊急時施設療養情報 where ＩＤ番号 = '%1'").arg(id));
        return rows.isEmpty() ? -1 : rows.front().toLongLong();
    }

    // The remarks of the statements as the test stored them, one list per printed line when
    // `perLine` remarks share a line.
    static QStringList remarkLines(const std::vector<StoredFee>& fees, int perLine, bool dot)
    {
        QStringList lines;
        for (const StoredFee& f : fees) {
            // Without remarks the count is raised to 1, which gives the single line that such a
            // statement takes.
            const int count = std::max(f.remarks, 1);
            // Each step starts a new printed line. With 7 remarks and 5 a line, first is 1 and
            // then 6, giving lines of five and two cells.
            for (int first = 1; first <= count; first += perLine) {
                QStringList cells;
                // A statement without remarks gives one cell with no text, or just the dot when
                // dots are asked for. A short last line is not filled up with empty cells.
                for (int n = first; n < first + perLine && n <= count; ++n)
                    cells << (dot ? QStringLiteral("･") : QString())
                                 + (f.remarks == 0 ? QString() : QStringLiteral("摘要%1-%2").arg(f.statement.id).arg(n));
                // The bar marks where one cell ends, so a remark that slipped into the
                // neighbouring cell would show in the comparison.
                lines << cells.join(u'|');
            }
        }
        return lines;
    }
};

TEST_P(KinkyujiListTest, EachRemarkTakesALineWithTheFeeCellsOnTheStatementsFirst)
{
    // The stored total is 1500 + 120 + 2300 = 3920.
    StoredFee a = fee("A", 131016, 8, 3, 1500);
    a.riha = 120;
    a.ope = 2300;
    a.osinNissu = 2;
    StoredFee b = fee("B", 131016, 8, 0, 500);
    // With the management fee of 500 the total becomes 123456.
    b.hosyasen = 122956;  // a total of six digits
    StoredFee c = fee("C", 132019, 8, 1, 0);
    c.syoti = 40;          // only the treatments: listed by its total
    // Its two remarks show that remarks alone don't bring a statement onto the list.
    StoredFee zero = fee("Z", 132019, 8, 2, 0);  // no fee at all: not listed
    // It has a fee of 800 and would be listed but for its kbn of 2, which the request below leaves
    // out by setting Tukiokure to false.
    StoredFee late = fee("L", 132019, 8, 1, 800);
    late.statement.kbn = QStringLiteral("2");
    for (const StoredFee* f : {&a, &b, &c, &zero, &late})
        storeFee(*f);

    auto r = feeRequest(8, 1);
    r.jyoken.Tukiokure = false;
    const report::Document document = layOut(Layout::Emergency, r);
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    // These make five lines: three for A, one with a blank remark for B and one for C.
    const std::vector<StoredFee> listed = {a, b, c};
    QStringList tekiyo = remarkLines(listed, 1, false);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTekiyo")), tekiyo);
    // One id for each statement and not for each line: A's second and third lines leave the
    // recipient cells out.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]")}));
    QStringList totals, kanri;
    for (const StoredFee& f : listed) {
        totals << pNumText(storedTotal(f.statement.id));
        kanri << pNumText(f.kanriSyokei);
    }
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTGokei")), totals);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKSyokei")), kanri);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlOpe")), (QStringList{QStringLiteral("2,300"), QString(), QString()}));
    // A cell for zero days holds a space, while a zero fee such as qrlOpe gives an empty text. The
    // two are not interchangeable in a comparison.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlOsinNissu")), (QStringList{QStringLiteral("2"), QStringLiteral(" "), QStringLiteral(" ")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyobyo1")), QStringList(3, QStringLiteral("肺炎")));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKaisi1")), QStringList(3, QStringLiteral("R06.04.03")));
    EXPECT_TRUE(drawn(page, QStringLiteral("qrlKaisi2")).isEmpty());
    EXPECT_EQ(drawn(page, QStringLiteral("qrlOsinIryo")), QStringList(3, QStringLiteral("往診病院")));
    // The six-digit total takes the smaller size.
    const auto sizes = page.itemsNamed(QStringLiteral("qrlTGokei"));
    // The sizes are read by index below, so the number of cells is made certain first. A's 3,920
    // keeps 7 points and B's 123,456 drops to 6.
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0]->font.pointSizeF(), 7);
    EXPECT_EQ(sizes[1]->font.pointSizeF(), 6);
    // A's second and third remarks under the short rule.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 2u);
    // A and B cover four lines but count as two statements, and C is the one at the second
    // insurer.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("3")});
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(KinkyujiListTest, TheTitleAndFormNumberFollowTheForm)
{
    struct Case {
        int yosikiCD;
        const char* title;
        const char* yosiki;
    };
    // The printed form number is not the code itself: 8 prints as "9" and 3 as "4". Forms 92 and
    // 43 also take the other title, 診療費 in place of 療養費.
    const Case cases[] = {
        {92, "介護給付費明細書　緊急時施設診療費情報一覧", "9-2"},
        {43, "介護給付費明細書　緊急時施設診療費情報一覧", "4-3"},
        {8, "介護給付費明細書　緊急時施設療養費情報一覧", "9"},
        {3, "介護給付費明細書　緊急時施設療養費情報一覧", "4"},
    };
    for (const Case& c : cases) {
        // Statements pile up from case to case, so the total of 1 below also shows that forms
        // stored earlier stay off the list. The temporary byte array lives until the whole call
        // has ended, and fee copies the id.
        storeFee(fee(QByteArray("F").append(QByteArray::number(c.yosikiCD)).constData(), 131016, c.yosikiCD, 1, 500));
        const report::Document document = layOut(Layout::Emergency, feeRequest(c.yosikiCD));
        ASSERT_EQ(document.pages.size(), 1u) << c.yosikiCD;
        EXPECT_EQ(document.title, QString::fromUtf8(c.title)) << c.yosikiCD;
        EXPECT_EQ(drawn(document.pages.front(), QStringLiteral("qrlTitle")), QStringList{QString::fromUtf8(c.title)});
        EXPECT_EQ(drawn(document.pages.front(), QStringLiteral("qrlYosiki")), QStringList{QString::fromUtf8(c.yosiki)});
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("1")});
    }
}

TEST_P(KinkyujiListTest, FiveRemarksShareALineUnderTheDesignatedDiseaseAndTheEmergencyParts)
{
    StoredFee seven = fee("A", 131016, 8, 7, 1000);
    // Exactly five remarks fill one line and must not open an empty second one.
    StoredFee five = fee("B", 131016, 8, 5, 500);
    // Its emergency total is stored as 0, so the 1440 of the designated disease, 480 for 3 days,
    // is what brings it onto this list.
    StoredFee designated = fee("C", 131016, 8, 0, 0);  // only a designated-disease fee
    designated.syoteiTani = 480;
    designated.syoteiNissu = 3;
    designated.syoteiSyokei = 1440;
    StoredFee last = fee("D", 132019, 8, 2, 500);
    for (const StoredFee* f : {&seven, &five, &designated, &last})
        storeFee(*f);

    const report::Document document = layOut(Layout::WithDesignatedDisease, feeRequest(8, 1));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　所定疾患・緊急時施設療養費情報一覧"));
    // The lines' remarks as stored, five a line: A gives two lines, B one, C one, D one.
    const QStringList expected = remarkLines({seven, five, designated, last}, claimlists::KinkyujiList::kRemarksPerLine, true);
    QStringList printed;
    {
        // Gather each line's remark cells by the line's top.
        std::vector<std::pair<qreal, QStringList>> lines;
        for (const report::PageItem& item : page.items) {
            if (!item.name.startsWith(QStringLiteral("qrlTekiyo")))
                continue;
            // The cell's number follows the nine letters of "qrlTekiyo", so "qrlTekiyo3" gives 3.
            const int cell = item.name.mid(9).toInt();
            const qreal lineTop = item.rect.top() - (cell - 1) * (16.2 / 5);
            // The first cell opens a new line and the rest join the latest one. This relies on the
            // page keeping its items in the order they were drawn.
            if (cell == 1)
                lines.push_back({lineTop, {}});
            // Guards the call to back() below: a cell with a higher number that came before any
            // first cell would otherwise read from an empty vector.
            ASSERT_FALSE(lines.empty());
            EXPECT_NEAR(lines.back().first, lineTop, 0.01) << item.name.toStdString();
            // Joining the item's text lines undoes any wrapping, so the remark compares as it was
            // stored.
            lines.back().second << item.lines.join(QString());
        }
        for (const auto& line : lines)
            printed << line.second.join(u'|');
    }
    EXPECT_EQ(printed, expected);
    // A's second line is a continuation: recipient and fee cells only on its first.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")),
              (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]"), QStringLiteral("[D]")}));
    // Of the five lines just one continues a statement, the second of A. B, with its five remarks,
    // adds none.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 1u);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKSyokei_Syotei")),
              (QStringList{QString(), QString(), QStringLiteral("1,440"), QString()}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKSyokei")),
              (QStringList{QStringLiteral("1,000"), QStringLiteral("500"), QString(), QStringLiteral("500")}));
    // storeFee writes this disease and its date for all statements, so they print on lines without
    // a designated-disease fee too.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyobyo1_Syotei")), QStringList(4, QStringLiteral("尿路感染症")));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKaisi1_Syotei")), QStringList(4, QStringLiteral("R06.04.10")));
    EXPECT_EQ(drawn(page, QStringLiteral("lblKbn1_Syotei")), QStringList(4, QStringLiteral("所定")));
    // Counts by statement: three at the first insurer, one at the second.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("4")});
    // D's two remarks, then the subtotal and the total below its line.
    const qreal dTop = page.itemsNamed(QStringLiteral("qrlID")).back()->rect.top();
    EXPECT_GT(page.itemsNamed(QStringLiteral("qrlCntSyokei")).back()->rect.top(), dTop);
    EXPECT_GT(page.itemsNamed(QStringLiteral("qrlCntGokei")).front()->rect.top(),
              page.itemsNamed(QStringLiteral("qrlCntSyokei")).back()->rect.top());
}

TEST_P(KinkyujiListTest, PagesBreakAtTheirLinesAndThePdfReadsBack)
{
    struct Case {
        Layout layout;
        int lines;
        const char* shot;
    };
    const Case cases[] = {{Layout::Emergency, 17, "emergency"}, {Layout::WithDesignatedDisease, 9, "designated"}};
    // One remark a statement makes twenty lines: 17 and 3 on two pages for the first layout, and
    // 9, 9 and 2 on three pages for the second.
    constexpr int kStatements = 20;
    for (int i = 0; i < kStatements; ++i) {
        const QByteArray id = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        StoredFee f = fee(id.constData(), 131016, 8, 1, 500 * (i + 1));
        // Every third statement, from S00 on, also has a designated-disease fee. S19, whose total
        // is read back from the PDF, has none and stays at 10,000.
        f.syoteiSyokei = i % 3 == 0 ? 300 : 0;
        storeFee(f);
    }
    for (const Case& c : cases) {
        auto r = feeRequest(8);
        r.print = true;
        claimdocuments::testing::RecordingOutput output;
        ASSERT_TRUE(c.layout == Layout::Emergency ? claimlists::pPrintRKR00970(query, lookup, r, output)
                                                  : claimlists::pPrintRKR00971(query, lookup, r, output));
        ASSERT_EQ(output.printed.size(), 1u);
        const report::Document& document = output.printed.front();
        // Rounds up: (20 + 16) / 17 is 2 and (20 + 8) / 9 is 3.
        const int pages = (kStatements + c.lines - 1) / c.lines;
        ASSERT_EQ(document.pageCount(), pages) << c.shot;
        for (int p = 0; p < pages; ++p) {
            const int expected = std::min(c.lines, kStatements - p * c.lines);
            EXPECT_EQ(drawn(document.pages[p], QStringLiteral("qrlID")).size(), expected) << c.shot << p;
            // The bottom rule is expected just on a full page, so the last page of either layout
            // has none.
            EXPECT_EQ(document.pages[p].itemsNamed(QStringLiteral("qrsBottomLine")).size(), expected == c.lines ? 1u : 0u);
        }
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("fees.pdf"));
        ASSERT_TRUE(report::writePdf(document, pdf));
        EXPECT_EQ(report::testing::pdfPageCount(pdf), pages);
        // The last statement's total read back where it was drawn.
        const report::Page& lastPage = document.pages.back();
        // The last page's last total belongs to S19. The PDF counts its pages from 1, so the page
        // count is also the number of the last page.
        const report::PageItem* total = lastPage.itemsNamed(QStringLiteral("qrlTGokei")).back();
        EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, pages), total->rect.left(), total->rect.right(), total->rect.top(),
                              total->rect.height()),
                  pNumText(storedTotal(QStringLiteral("S19"))));
        const report::PageItem* count = lastPage.itemsNamed(QStringLiteral("qrlCntGokei")).front();
        // The area is widened by 5 on the right to take in 件, which is printed after the number
        // and outside its cell.
        EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, pages), count->rect.left(), count->rect.right() + 5, count->rect.top(),
                              count->rect.height()),
                  QStringLiteral("20 件"));
        // Layout and engine are both in the picture's name, so the four pictures are kept apart.
        EXPECT_GT(claimdocuments::testing::darkDotsOfShot(
                      document, QStringLiteral("lists56c"),
                      QStringLiteral("%1-%2").arg(QString::fromLatin1(c.shot)).arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
                  500);
    }
}

TEST_P(KinkyujiListTest, TheMenuStartsTheListOfTheFormAndMonthAndAnEmptyListIsTold)
{
    storeFee(fee("A", 131016, 8, 1, 500));
    auto r = feeRequest(8);
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::dispatchReport(QStringLiteral("所定疾患・緊急時施設療養費情報一覧（平24.4.1～）"), query, lookup, r, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(drawnAll(output.previewed.front(), QStringLiteral("lblKbn1_Syotei")), QStringList{QStringLiteral("所定")});
    // The same request goes through the entry without a date, which starts the list that has no
    // designated-disease part. The output is shared, so the second preview is added after the
    // first.
    ASSERT_TRUE(claimlists::dispatchReport(QStringLiteral("緊急時施設療養費情報一覧"), query, lookup, r, output));
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_TRUE(drawnAll(output.previewed.back(), QStringLiteral("lblKbn1_Syotei")).isEmpty());

    struct Case {
        Layout layout;
        int yosikiCD;
        const char* caption;
    };
    // The caption follows the form and not the layout: the list with the designated-disease part
    // also uses 緊急時施設療養費情報一覧, without the 所定疾患 of its title.
    const Case cases[] = {{Layout::Emergency, 92, "緊急時施設診療費情報一覧"},
                          {Layout::Emergency, 3, "緊急時施設療養費情報一覧"},
                          {Layout::WithDesignatedDisease, 8, "緊急時施設療養費情報一覧"}};
    for (const Case& c : cases) {
        // Each case expects exactly one message, so those of the case before have to go.
        messages.clear();
        auto empty = feeRequest(c.yosikiCD);
        // For form 8 a statement is stored and this condition leaves it out. The other two forms
        // have none stored in this test.
        empty.jyoken.Sinki = false;
        claimdocuments::testing::RecordingOutput none;
        EXPECT_FALSE(c.layout == Layout::Emergency ? claimlists::pPrintRKR00970(query, lookup, empty, none)
                                                   : claimlists::pPrintRKR00971(query, lookup, empty, none));
        // An empty list must raise its message without handing a blank document to the preview.
        EXPECT_TRUE(none.previewed.empty());
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages().front().caption, QString::fromUtf8(c.caption));
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KinkyujiListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
