// The care-plan fee lists on both engines: a line per stored fee with its public-expense
// numbers, care level (circled before 2006/05, named after), certification period,
// notification date, service code and care manager by layout, the units and amounts summed in
// the subtotals by service month and the total, the page breaking after 23 lines, the PDF
// read back, the menu's dispatch and the empty list.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00920.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace claimliststest {
namespace {

using claimdocuments::pNumTextZero;
using Layout = claimlists::KeikakuList::Layout;

// One fee to be stored, holding its statement and the fee-row columns that the tests vary. The
// unnamed namespace keeps it apart from the struct of the same name in KinkyujiListTest.cpp.
struct StoredFee {
    StoredStatement statement;
    // "-1" stands for no number and prints a blank cell. A real number is padded with zeros on the
    // left, to eight digits here and seven for the recipient number below.
    const char* futan = "-1";    // 公費負担者番号
    const char* jyukyu = "-1";   // 公費受給者番号
    const char* code = "431111";
    qint64 units = 0;
    qint64 amount = 0;
    // A negative value is written to the table as null, and the line then has no care manager
    // name.
    int staff = -1;              // 担当職員ＣＤ
    const char* number = "";     // 担当支援専門員番号
    bool ownNumber = false;      // an insured-person number of its own, not beginning with "H"
};

// Runs on the database engine given by the test parameter. Fees have to be stored with storeFee
// before layOut or a print function is called, since the lists read them back through the query.
class KeikakuListTest : public ListWorld {
protected:
    void SetUp() override
    {
        ListWorld::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the inserts below would still run.
        if (IsSkipped())
            return;
        // The spaces around the family name are deliberate: the list must print "山田 花子", with the
        // name trimmed and one space between the parts.
        exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (501, ' 山田 ', '花子')"));
        exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (502, '  ', '無名')"));
        // Gives the care level its printed name, which the 2024 lines expect in qrlYokaigo. It
        // applies from 2000/04/01, ahead of the service months used here.
        exec(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容略称１)"
                            " values (14, 23, to_date('2000/04/01', 'YYYY/MM/DD'), '要介護３')"));
    }

    // Stores the statement first, because the updates that follow change rows that must already
    // exist. The fee row is inserted last, carrying the same recipient number as those rows.
    void storeFee(const StoredFee& f)
    {
        store(f.statement);
        const StoredStatement& s = f.statement;
        QString hihokensya = QStringLiteral("H") + s.id;
        if (f.ownNumber) {
            hihokensya = QStringLiteral("0000") + s.id;
            // The number is replaced in all four tables as well as in the fee row, so the rows of
            // one recipient still agree on it. For id "A" it becomes "0000A" in place of "HA".
            for (const char* table : {"利用者情報", "利用者請求情報", "基本情報", "集計情報"})
                exec(QStringLiteral("update RECEIPT.%1 set 被保険者番号 = '%2' where ＩＤ番号 = '%3'")
                         .arg(QString::fromUtf8(table), hihokensya, s.id));
        }
        // The rows are found by id alone, so each recipient in a test needs an id of its own. The
        // start date 2023/10/01 prints as R05.10.01.
        exec(QStringLiteral("update RECEIPT.利用者情報 set 認定有効期間開始 = to_date('2023/10/01', 'YYYY/MM/DD'),"
                            " 認定有効期間終了 = to_date('2025/09/30', 'YYYY/MM/DD') where ＩＤ番号 = '%1'")
                 .arg(s.id));
        // The arg calls fill the lowest remaining placeholder first, so their order must follow
        // the numbering, %1 to %14. %4, the id, is used twice, the second time to make the remark
        // text. Insurer 131016 is stored as municipality 131 and any other as 132.
        exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                            " 被保険者番号, サービスコード, 点数, 請求金額, 公費負担者番号, 公費受給者番号, 届出年月日,"
                            " 担当支援専門員番号, 摘要, 担当職員ＣＤ) values (%1, %2, %3, '%4', %5, %6, '%7', '%8', %9, %10, '%11',"
                            " '%12', to_date('2024/04/02', 'YYYY/MM/DD'), '%13', '摘要%4', %14)")
                 .arg(kClaimMonth)
                 .arg(s.serviceYM)
                 .arg(kOffice)
                 .arg(s.id)
                 .arg(s.yosikiCD)
                 .arg(s.insurer == 131016 ? 131 : 132)
                 .arg(hihokensya, QString::fromLatin1(f.code))
                 .arg(f.units)
                 .arg(f.amount)
                 .arg(QString::fromLatin1(f.futan), QString::fromLatin1(f.jyukyu), QString::fromLatin1(f.number))
                 .arg(f.staff < 0 ? QStringLiteral("null") : QString::number(f.staff)));
    }

    // Builds a fee without storing it, so a test can still change its fields before calling
    // storeFee. The id also serves as the second text passed to make.
    StoredFee fee(const char* id, int serviceYM, qint64 units, int yosikiCD = 6) const
    {
        StoredFee f;
        f.statement = make(QString::fromLatin1(id), QString::fromLatin1(id), 131016, 0, 0, 0);
        f.statement.serviceYM = serviceYM;
        f.statement.yosikiCD = yosikiCD;
        f.units = units;
        // The unit price is 10.72, kept in whole numbers and rounded down: 1000 units give 10720,
        // and 1001 units give 10730 from 10730.72.
        f.amount = units * 1072 / 100;
        return f;
    }

    // The subtotal key picks what the subtotals go by. The test that passes 2 gets them by service
    // month.
    claimdocuments::StatementListRequest feeRequest(int yosikiCD, int subtotalKey = 0) const
    {
        auto r = request(subtotalKey);
        r.yosikiCD = yosikiCD;
        r.sortKey = 1;
        return r;
    }

    report::Document layOut(Layout layout, const claimdocuments::StatementListRequest& r)
    {
        claimlists::KeikakuList report(layout, lookup);
        report::Document document;
        // A fatal assertion can't be used in a function that returns a value. A failure here
        // therefore still returns the document, and the callers check its page count before they
        // touch a page.
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }
};

TEST_P(KeikakuListTest, EachFeePrintsItsCellsAndTheSumsGoByServiceMonth)
{
    StoredFee a = fee("A", 202404, 1000);
    a.futan = "12345";
    a.jyukyu = "987";
    a.staff = 501;
    a.number = "12345678";
    // Of the three fees, A alone has a number without the leading "H", and A alone is expected to
    // draw a notification date, although all three rows store one.
    a.ownNumber = true;
    StoredFee b = fee("B", 202403, 0);  // no units: counted, "0" printed
    b.staff = 502;                      // a blank family name gives no name
    StoredFee c = fee("C", 202404, 1500);
    c.code = "111111";
    for (const StoredFee* f : {&a, &b, &c})
        storeFee(*f);

    struct Case {
        Layout layout;
        bool code;
        QStringList numbers;
    };
    const Case cases[] = {
        {Layout::CareManager, true, {QStringLiteral("[12345678]")}},
        {Layout::CareManagerNoCode, false, {QStringLiteral("12345678")}},
    };
    // The same fees go through both layouts. What differs is the service code, the remarks and the
    // brackets round the care manager's number.
    for (const Case& c2 : cases) {
        const report::Document document = layOut(c2.layout, feeRequest(6, 2));
        ASSERT_EQ(document.pages.size(), 1u);
        const report::Page& page = document.pages.front();
        EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　居宅サービス計画費情報一覧"));
        EXPECT_TRUE(drawn(page, QStringLiteral("qrlYosiki")).isEmpty());
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTanka")), QStringList{QStringLiteral("10.72")});
        // By service month: B (2024/03), then A and C (2024/04).
        EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), (QStringList{QStringLiteral("[B]"), QStringLiteral("[A]"), QStringLiteral("[C]")}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlKohiFutan")), (QStringList{QString(), QStringLiteral("00012345"), QString()}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlKohiJyukyu")), (QStringList{QString(), QStringLiteral("0000987"), QString()}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTodokede")), QStringList{QStringLiteral("R06.04.02")});
        EXPECT_EQ(drawn(page, QStringLiteral("qrlNStart")), QStringList(3, QStringLiteral("R05.10.01")));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlYokaigo")), QStringList(3, QStringLiteral("要介護３")));
        // The code is split after its second digit, so 431111 prints as 43・1111. The layout
        // without codes draws no such cell at all, not even a blank one.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlSCode")),
                  c2.code ? (QStringList{QStringLiteral("43・1111"), QStringLiteral("43・1111"), QStringLiteral("11・1111")})
                          : QStringList{});
        EXPECT_EQ(drawn(page, QStringLiteral("qrlSienSenmonNo")), c2.numbers);
        EXPECT_EQ(drawn(page, QStringLiteral("qrlSienSenmonName")), (QStringList{QString(), QStringLiteral("山田 花子"), QString()}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTani")),
                  (QStringList{QStringLiteral("0"), pNumTextZero(a.units), pNumTextZero(c.units)}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTekiyo")).size(), c2.code ? 3 : 0);
        // The sums from the stored fees, month by month.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlHokensya")),
                  (QStringList{QStringLiteral("令和06年03月 サービス提供分"), QStringLiteral("令和06年04月 サービス提供分")}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        // B stands alone in March with 0 units. A and C make up April with 1000 + 1500 = 2500
        // units and 10720 + 16080 = 26800 in amount, which is also the grand total because B adds
        // nothing.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTaniSyokei")), (QStringList{QStringLiteral("0"), pNumTextZero(a.units + c.units)}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlBillSyokei")),
                  (QStringList{QStringLiteral("0"), pNumTextZero(a.amount + c.amount)}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlBillGokei")), QStringList{pNumTextZero(a.amount + b.amount + c.amount)});
        EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("3")});
    }
}

TEST_P(KeikakuListTest, BeforeMay2006TheCareLevelIsCircledAndOnlyForm6Lists)
{
    struct Case {
        const char* id;
        int level;
        const char* circle;  // the circled choice's name, or nothing
    };
    // The circle's number is the level less 2: level 2 gives qrlYokaigo0 and level 7 gives
    // qrlYokaigo5. Level 1 has no choice to circle.
    const Case cases[] = {{"A", 2, "qrlYokaigo0"}, {"B", 7, "qrlYokaigo5"}, {"C", 1, ""}, {"D", 4, "qrlYokaigo2"}};
    for (const Case& c : cases) {
        StoredFee f = fee(c.id, 200603, 1000);
        f.statement.yokaigo = c.level;
        storeFee(f);
    }
    storeFee(fee("E", 200603, 1000, 72));  // another form: not on this list
    // The request names form 72, yet the four fees of form 6 are listed and the one of form 72 is
    // not.
    const report::Document document = layOut(Layout::Circles, feeRequest(72));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")).size(), 4);
    // A circle doesn't tell which line it belongs to, so the tops of the id cells are kept to
    // match the two by position.
    std::vector<qreal> lineTops;
    for (const report::PageItem* id : page.itemsNamed(QStringLiteral("qrlID")))
        lineTops.push_back(id->rect.top());
    // The index serves both the cases and the printed lines, which relies on the lines coming out
    // in the order A to D.
    for (int i = 0; i < 4; ++i) {
        int circles = 0;
        for (int n = 0; n < 6; ++n)
            for (const report::PageItem* item : page.itemsNamed(QStringLiteral("qrlYokaigo%1").arg(n))) {
                // A circle belongs to the line whose id cell lies 1.2 above its top, within 0.01.
                // Circles of other lines are passed over.
                if (qAbs(item->rect.top() - lineTops[i] - 1.2) > 0.01)
                    continue;
                ++circles;
                EXPECT_EQ(item->name, QString::fromLatin1(cases[i].circle)) << cases[i].id;
                EXPECT_EQ(item->shape, report::ShapeType::Ellipse);
            }
        // The checks inside the loop run just for circles that were found, so the count is what
        // catches a missing one.
        EXPECT_EQ(circles, QString::fromLatin1(cases[i].circle).isEmpty() ? 0 : 1) << cases[i].id;
    }
    EXPECT_TRUE(drawn(page, QStringLiteral("qrlSienSenmonNo")).isEmpty());
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSCode")).size(), 4);
}

TEST_P(KeikakuListTest, AMissingCertificationOrNotificationDatePrintsBlankNotTheZeroDate)
{
    StoredFee a = fee("A", 202404, 1000);
    // With an "H" number no notification cell would be drawn, and a blank date could not be told
    // from a missing cell.
    a.ownNumber = true;
    storeFee(a);
    // Both dates are cleared after storeFee, which always writes them.
    exec(QStringLiteral("update RECEIPT.利用者情報 set 認定有効期間終了 = null where ＩＤ番号 = 'A'"));
    exec(QStringLiteral("update RECEIPT.居宅SVC計画費情報 set 届出年月日 = null where ＩＤ番号 = 'A'"));
    const report::Document document = layOut(Layout::CareManager, feeRequest(6));
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlNStart")), QStringList{QStringLiteral("R05.10.01")});
    // A list holding one empty string means that the cell was drawn with no text. The start date
    // above is still stored and must print as usual.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlNEnd")), QStringList{QString()});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlTodokede")), QStringList{QString()});
}

TEST_P(KeikakuListTest, PagesBreakAfter23LinesAndThePdfReadsBack)
{
    qint64 amount = 0;
    for (int i = 0; i < 25; ++i) {
        // The two-digit number makes text order and number order the same, S00 to S24. The byte
        // array is kept in a variable so that the pointer passed to fee stays valid.
        const QByteArray id = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        const StoredFee f = fee(id.constData(), 202404, 1000 + i, 73);
        // The total is the sum of the amounts already rounded down, 271204 here. Pricing the 25300
        // units in one go would give 271216.
        amount += f.amount;
        storeFee(f);
    }
    auto r = feeRequest(73);
    // With print set the document reaches output.printed. Without it, as in the menu test below,
    // it reaches output.previewed.
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00922(query, lookup, r, output));
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(drawn(document.pages[0], QStringLiteral("qrlID")).size(), 23);
    EXPECT_EQ(drawn(document.pages[1], QStringLiteral("qrlID")).size(), 2);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("qrsBottomLine")).size(), 1u);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("keikaku.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), 2);
    // The grand total stands on the last page. Pages count from 0 in the document but from 1 in
    // the PDF, so pages[1] is read back as page 2.
    const report::PageItem* bill = document.pages[1].itemsNamed(QStringLiteral("qrlBillGokei")).front();
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 2), bill->rect.left(), bill->rect.right(), bill->rect.top(), bill->rect.height()),
              pNumTextZero(amount));
    // The engine is part of the picture's name, so the runs on the two engines don't share one.
    // The count of dark dots shows that the page isn't blank.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(
                  document, QStringLiteral("lists56c"),
                  QStringLiteral("care-plan-%1").arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

TEST_P(KeikakuListTest, TheMenuStartsTheLayoutOfTheMonthAndAnEmptyListIsTold)
{
    storeFee(fee("A", 202404, 1000));
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::dispatchReport(QStringLiteral("居宅サービス計画費情報一覧（平21.4.1～）"), query, lookup, feeRequest(6),
                                           output));
    ASSERT_EQ(output.previewed.size(), 1u);
    // No service code is drawn, so this menu entry has started the layout without codes.
    EXPECT_TRUE(drawnAll(output.previewed.front(), QStringLiteral("qrlSCode")).isEmpty());
    EXPECT_EQ(claimlists::reportUnit(QStringLiteral("居宅サービス計画費情報一覧"), 6, 200605), QStringLiteral("RKR00921"));

    auto empty = feeRequest(6);
    // The stored fee is left out by this condition, so the list is empty although the table isn't.
    empty.jyoken.Sinki = false;
    claimdocuments::testing::RecordingOutput none;
    EXPECT_FALSE(claimlists::pPrintRKR00921(query, lookup, empty, none));
    // The messages were not cleared after the menu's list, so a count of one also shows that the
    // filled list raised none.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, QStringLiteral("居宅サービス計画費情報一覧"));
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
}

// Runs the tests above once for each engine. Without it they would have no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Engines, KeikakuListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
