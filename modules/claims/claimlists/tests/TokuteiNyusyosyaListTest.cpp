// The special-resident care cost list on both engines: a line per cost line with the
// statement's totals on its first, the public-expense days and amounts summed over every payer,
// subtotals and totals with the line amounts split into food and residence as the stored rows
// give them, the title by form, the page breaking after 23 lines, the PDF read back, the menu's
// dispatch and the empty list.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR01040.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

using claimdocuments::pNumText;

// A cost line of rank 1 and, where given, the same item's public-expense part of rank 2.
struct CostLine {
    // Written as 順次番号, except on the last line of a statement, which storeCosts stores as 99
    // whatever number is given here.
    int junji;
    const char* item;  // サービス項目コード; "5111" food, "5121" residence
    // In the two constants below these fit together: tanka times nissu gives hiyo, gendo times
    // nissu gives riyosya, and hoken is the rest.
    qint64 tanka, gendo, nissu, hiyo, hoken, kohi, riyosya;
    qint64 kohi2 = 0;  // 公費負担額 of rank 2
    // The days of rank 1 and of rank 2. They go to separate rows, and the list is expected to
    // print their sum.
    qint64 kohiDays = 0, kohiDays2 = 0;
};

// One statement with its cost lines as a test describes them. storeCosts turns it into rows, and
// the tests compute their expected texts from the same object, so stored and expected amounts
// cannot drift apart.
struct StoredCosts {
    StoredStatement statement;
    std::vector<CostLine> lines;  // the last is the statement's row 99
    // Claim and person's share of the first and second public payer. They belong to the statement
    // and not to a line, so they are stored on row 99 of the payer's rank and left null on the
    // other rows.
    qint64 kohiClaim = 0, kohiShare = 0, kohiClaim2 = 0, kohiShare2 = 0;

    // Adds one amount, chosen by member pointer, over the lines. It serves both the totals stored
    // on row 99 and the totals the tests expect in print. Without lines it gives 0.
    qint64 sum(qint64 CostLine::*field) const
    {
        qint64 s = 0;
        for (const CostLine& l : lines)
            s += l.*field;
        return s;
    }
};

class TokuteiNyusyosyaList : public ListWorld {
protected:
    // Stores the statement first, then its cost rows. A line gives a row of rank 1 and, where the
    // second payer has a part in it, a row of rank 2 with the same 順次番号.
    void storeCosts(const StoredCosts& c)
    {
        store(c.statement);
        const StoredStatement& s = c.statement;
        // The key values in the order of the columns below. Marker %5 stands twice, so one arg
        // call fills both the id and the insured number: id "A" gives 'A' and 'HA'. The
        // municipality is 131 for insurer 131016 and 132 for any other.
        const QString keys = QStringLiteral("%1, %2, %3, %4, '%5', 'H%5', %6")
                                 .arg(kClaimMonth)
                                 .arg(s.serviceYM)
                                 .arg(kOffice)
                                 .arg(s.insurer == 131016 ? 131 : 132)
                                 .arg(s.id)
                                 .arg(s.yosikiCD);
        const QString columns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        // Writes one row. The cost, insurance and user amounts are stored on rank 1 only and as 0
        // on rank 2, so the second payer's row adds nothing but its own public-expense amount and
        // days.
        const auto insert = [&](int rank, const CostLine& l, bool last, qint64 kohi, qint64 kohiDays, qint64 kohiClaim,
                                qint64 kohiShare) {
            // The columns and keys are filled in by a single arg call, which takes %1 and %2
            // together. The single values follow in marker order from %3, the rank, to %19, so a
            // new column means renumbering the markers after it.
            exec(QStringLiteral("insert into RECEIPT.特定入所介護SVC費等 (%1, 適用順位, 順次番号, サービス種類コード, サービス項目コード,"
                                " サービス名称, 費用単価, 負担限度額, 日数, 公費日数, 費用額, 保険分請求額, 公費負担額, 利用者負担額,"
                                " 費用額合計, 保険分請求額合計, 利用者負担額合計, 公費請求額, 公費本人負担月額)"
                                " values (%2, %3, %4, '59', '%5', '%6', %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17, %18, %19)")
                     .arg(columns, keys)
                     .arg(rank)
                     .arg(last ? 99 : l.junji)
                     .arg(QString::fromLatin1(l.item),
                          itemName(l.item))
                     .arg(l.tanka)
                     .arg(l.gendo)
                     .arg(l.nissu)
                     .arg(kohiDays)
                     .arg(rank == 1 ? l.hiyo : 0)
                     .arg(rank == 1 ? l.hoken : 0)
                     .arg(kohi)
                     .arg(rank == 1 ? l.riyosya : 0)
                     .arg(last && rank == 1 ? QString::number(c.sum(&CostLine::hiyo)) : QStringLiteral("null"),
                          last && rank == 1 ? QString::number(c.sum(&CostLine::hoken)) : QStringLiteral("null"),
                          last && rank == 1 ? QString::number(c.sum(&CostLine::riyosya)) : QStringLiteral("null"),
                          last ? QString::number(kohiClaim) : QStringLiteral("null"),
                          last ? QString::number(kohiShare) : QStringLiteral("null")));
        };
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const CostLine& l = c.lines[i];
            // The last line in the vector becomes row 99 and carries the statement's totals, so
            // the order in which a test lists its lines matters.
            const bool last = i + 1 == c.lines.size();
            insert(1, l, last, l.kohi, l.kohiDays, c.kohiClaim, c.kohiShare);
            // Rank 2 needs a row 99 as soon as there is a second claim, even if the last line has
            // no second part. In the first test the food line has kohi2 700 and gets its row by
            // that, while the residence line has 0 and gets one only to hold the claim of 700.
            if (l.kohi2 != 0 || (last && c.kohiClaim2 != 0))
                insert(2, l, last, l.kohi2, l.kohiDays2, c.kohiClaim2, c.kohiShare2);
        }
    }

    // The stored name comes from the report's own isFood, so the tests that check the food and
    // residence split do not use it and read the item code themselves.
    static QString itemName(const char* item)
    {
        return claimlists::TfrmTokuteiNyusyosya::isFood(QString::fromLatin1(item)) ? QStringLiteral("食費") : QStringLiteral("居住費");
    }

    // Builds a statement whose kana name equals its id and whose summary amounts are 0. Only the
    // cost lines then carry money, and sorting by kana or by id gives the same order.
    StoredCosts costs(const char* id, qint64 insurer, int yosikiCD, std::vector<CostLine> lines) const
    {
        StoredCosts c;
        c.statement = make(QString::fromLatin1(id), QString::fromLatin1(id), insurer, 0, 0, 0);
        c.statement.yosikiCD = yosikiCD;
        c.lines = std::move(lines);
        return c;
    }

    // Sets the form and sorting by recipient id, so the tests can tell the print order from the
    // ids they chose.
    claimdocuments::StatementListRequest costRequest(int yosikiCD, int subtotalKey = 0) const
    {
        auto r = request(subtotalKey);
        r.yosikiCD = yosikiCD;
        r.sortKey = 1;
        return r;
    }

    // Lays the list out directly, without an output or the print entry. A failed layout is
    // recorded as a test failure but does not stop the caller, which then goes on with whatever
    // the document holds.
    report::Document layOut(const claimdocuments::StatementListRequest& r)
    {
        claimlists::TfrmTokuteiNyusyosya report(lookup, r);
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }
};

// 1,445 x 30 days = 43,350; the user pays 300 x 30 = 9,000 and the insurance the remaining 34,350.
const CostLine kFood{1, "5111", 1445, 300, 30, 43350, 34350, 0, 9000};
// 1,231 x 30 days = 36,930; the user pays 370 x 30 = 11,100 and the insurance the remaining
// 25,830.
const CostLine kResidence{2, "5121", 1231, 370, 30, 36930, 25830, 0, 11100};

TEST_P(TokuteiNyusyosyaList, CostLinesPrintWithTheStatementTotalsOnceAndSumsSplitIntoFoodAndResidence)
{
    CostLine food = kFood;
    food.kohi = 2000;
    food.kohi2 = 700;  // the second payer's part of the same item
    food.kohiDays = 30;
    food.kohiDays2 = 30;
    StoredCosts a = costs("A", 131016, 2, {food, kResidence});
    a.kohiClaim = 2000;
    a.kohiShare = 100;
    a.kohiClaim2 = 700;
    a.kohiShare2 = 50;
    // A cost other than A's 36,930 makes the two statements distinguishable. The first group's
    // residence subtotal is 36,930 + 24,620 = 61,550.
    CostLine residenceB = kResidence;
    residenceB.hiyo = 24620;
    StoredCosts b = costs("B", 131016, 2, {residenceB});
    StoredCosts c = costs("C", 132019, 2, {kFood, kResidence, kFood});
    c.lines[2].junji = 3;
    c.lines[2].item = "5111";
    c.lines[2].tanka = 1000;  // another unit cost: an item of its own
    StoredCosts late = costs("L", 132019, 2, {kFood});
    // Late claims are switched off below, so this statement must not appear. If it did, its line
    // would be a seventh code and would raise the food sums of the second insurer.
    late.statement.kbn = QStringLiteral("2");
    for (const StoredCosts* s : {&a, &b, &c, &late})
        storeCosts(*s);

    auto r = costRequest(2, 1);
    r.jyoken.Tukiokure = false;
    r.syuruiCD = QStringLiteral("11");  // a service type chosen in the menu does not narrow the list
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR01040(query, lookup, r, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    const report::Document& document = output.previewed.front();
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　特定入所者介護サービス費等一覧"));

    // The expected print order: insurer 131016 with A and B, then 132019 with C, by id within the
    // insurer.
    const std::vector<const StoredCosts*> listed = {&a, &b, &c};
    QStringList codes, firstTotals, kohi, kohiDays;
    for (const StoredCosts* s : listed) {
        // One total per statement, not per line: 80,280 for A, 24,620 for B and 123,630 for C.
        // Comparing the whole list also proves that the later lines draw no total.
        firstTotals << pNumText(s->sum(&CostLine::hiyo));
        for (const CostLine& l : s->lines) {
            codes << QStringLiteral("59・") + QString::fromLatin1(l.item);
            // Both payers are added on one printed line: A's food shows 2,000 + 700 = 2,700 and,
            // below, 30 + 30 = 60 days.
            kohi << pNumText(l.kohi + l.kohi2);
            kohiDays << pNumText(l.kohiDays + l.kohiDays2);
        }
    }
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCode")), codes);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlRiyosyaKei1")), firstTotals);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKohiFutanGaku")), kohi);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKohiNissuu")), kohiDays);
    // A shows 2,000 + 700 = 2,700. B and C have no public claim, and for them the field is drawn
    // but empty, hence the empty strings.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlRiyosyaKei4")),
              (QStringList{pNumText(a.kohiClaim + a.kohiClaim2), QString(), QString()}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlRiyosyaKei5")),
              (QStringList{pNumText(a.kohiShare + a.kohiShare2), QString(), QString()}));
    // Six lines but three statements: this rule is drawn once for a statement.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 3u);

    // The sums of each group, food and residence told by the stored item codes.
    const auto split = [](const std::vector<const StoredCosts*>& group, bool wantFood, qint64 CostLine::*field,
                          bool withSecond = false) {
        // The third and fourth characters of the code decide: "5111" gives "11", food, and "5121"
        // gives "21", residence. kohi2 is added only on request, as it lies in a field of its own.
        qint64 sum = 0;
        for (const StoredCosts* s : group)
            for (const CostLine& l : s->lines)
                if (QString::fromLatin1(l.item).mid(2, 2) == u"11" ? wantFood : !wantFood)
                    sum += l.*field + (withSecond ? l.kohi2 : 0);
        return sum;
    };
    const std::vector<std::vector<const StoredCosts*>> groups = {{&a, &b}, {&c}};
    for (int g = 0; g < 2; ++g) {
        const auto at = [&](const char* name) { return drawn(page, QString::fromLatin1(name)).value(g, QStringLiteral("<none>")); };
        EXPECT_EQ(at("qrlSyokei61"), pNumText(split(groups[g], true, &CostLine::hiyo))) << g;
        EXPECT_EQ(at("qrlSyokei62"), pNumText(split(groups[g], false, &CostLine::hiyo))) << g;
        EXPECT_EQ(at("qrlSyokei71"), pNumText(split(groups[g], true, &CostLine::hoken))) << g;
        EXPECT_EQ(at("qrlSyokei81"), pNumText(split(groups[g], true, &CostLine::kohi, true))) << g;
        EXPECT_EQ(at("qrlSyokei92"), pNumText(split(groups[g], false, &CostLine::riyosya))) << g;
        qint64 costTotal = 0;
        for (const StoredCosts* s : groups[g])
            costTotal += s->sum(&CostLine::hiyo);
        // Food and residence together: 43,350 + 61,550 = 104,900 for the first insurer and 86,700
        // + 36,930 = 123,630 for the second.
        EXPECT_EQ(at("qrlSyokei1"), pNumText(costTotal)) << g;
        // Counts statements and not lines: 2 for the first insurer, and 1 for the second although
        // C prints three lines.
        EXPECT_EQ(at("qrlCntSyokei"), QString::number(groups[g].size())) << g;
    }
    EXPECT_EQ(drawn(page, QStringLiteral("qrlGokei61")), QStringList{pNumText(split({&a, &b, &c}, true, &CostLine::hiyo))});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlGokei62")), QStringList{pNumText(split({&a, &b, &c}, false, &CostLine::hiyo))});
    // The grand total of the claims comes from the statements' rows 99 of both ranks, here A's
    // 2,700 alone.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlGokei4")), QStringList{pNumText(a.kohiClaim + a.kohiClaim2)});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("3")});
}

TEST_P(TokuteiNyusyosyaList, TheTitleAndFormNumberFollowTheForm)
{
    struct Case {
        int yosikiCD;
        const char* title;
        const char* yosiki;
    };
    // Only form 32 takes the preventive-care title. The printed number cannot be worked out from
    // the form's digits, as form 7 prints "8".
    const Case cases[] = {{32, "介護給付費明細書　特定入所者介護予防サービス費等一覧", "3-2"},
                          {43, "介護給付費明細書　特定入所者介護サービス費等一覧", "4-3"},
                          {92, "介護給付費明細書　特定入所者介護サービス費等一覧", "9-2"},
                          {7, "介護給付費明細書　特定入所者介護サービス費等一覧", "8"}};
    for (const Case& c : cases) {
        // The statements of earlier rounds stay stored, and the request's form keeps them out. The
        // temporary QByteArray lives until the end of the whole statement, so the pointer from
        // constData stays valid during the call.
        storeCosts(costs(QByteArray("F").append(QByteArray::number(c.yosikiCD)).constData(), 131016, c.yosikiCD, {kFood}));
        const report::Document document = layOut(costRequest(c.yosikiCD));
        ASSERT_EQ(document.pages.size(), 1u) << c.yosikiCD;
        EXPECT_EQ(document.title, QString::fromUtf8(c.title)) << c.yosikiCD;
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlYosiki")), QStringList{QString::fromUtf8(c.yosiki)});
    }
}

TEST_P(TokuteiNyusyosyaList, PagesBreakAfter23LinesAndThePdfReadsBack)
{
    // Twelve statements of two lines make 24 lines, one more than a page takes, so the break falls
    // inside the last statement.
    constexpr int kStatements = 12;
    qint64 food = 0;
    for (int i = 0; i < kStatements; ++i) {
        // Two digits with a leading zero keep the text order of the ids equal to the number order,
        // S00 to S11.
        const QByteArray id = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        CostLine f = kFood;
        // A different cost for each statement makes the total depend on all of them: 12 x 43,350 +
        // (0 + ... + 11) = 520,266.
        f.hiyo += i;
        food += f.hiyo;
        storeCosts(costs(id.constData(), 131016, 2, {f, kResidence}));
    }
    auto r = costRequest(2);
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR01040(query, lookup, r, output));
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(drawn(document.pages[0], QStringLiteral("qrlCode")).size(), 23);
    EXPECT_EQ(drawn(document.pages[1], QStringLiteral("qrlCode")), QStringList{QStringLiteral("59・5121")});
    // The second page holds only the residence line of S11. The id is printed with a statement's
    // first line and is not repeated after the break.
    EXPECT_TRUE(drawn(document.pages[1], QStringLiteral("qrlID")).isEmpty());
    EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("qrsUpLine1")).size(), 1u);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("qrsBottomLine")).size(), 1u);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("costs.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), 2);
    const report::PageItem* total = document.pages[1].itemsNamed(QStringLiteral("qrlGokei61")).front();
    // Looks for the total in the PDF at the millimetre position the layout gave it, which checks
    // both the text and its place.
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 2), total->rect.left(), total->rect.right(), total->rect.top(),
                          total->rect.height()),
              pNumText(food));
    const report::PageItem* count = document.pages[1].itemsNamed(QStringLiteral("qrlCntGokei")).front();
    // The search reaches 5 mm past the field's right edge to take in the unit 件 that follows the
    // number.
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 2), count->rect.left(), count->rect.right() + 5, count->rect.top(),
                          count->rect.height()),
              QStringLiteral("12 件"));
    // Guards against a page that has its items but renders blank. The picture's name ends in 1 for
    // SQLite and 2 otherwise, so the runs of the engines use different names.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(
                  document, QStringLiteral("lists56c"),
                  QStringLiteral("special-resident-%1").arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

TEST_P(TokuteiNyusyosyaList, TheMenuStartsItAndAnEmptyListIsTold)
{
    storeCosts(costs("A", 131016, 2, {kFood}));
    claimdocuments::testing::RecordingOutput output;
    // The report is found by its menu text, so this string has to agree with the menu entry to the
    // character.
    ASSERT_TRUE(claimlists::dispatchReport(QStringLiteral("特定入所者介護サービス費等一覧（平17.10.1～）"), query, lookup,
                                           costRequest(2), output));
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(drawnAll(output.previewed.front(), QStringLiteral("qrlCode")), QStringList{QStringLiteral("59・5111")});

    // Only form 2 is stored, so asking for form 3 finds nothing.
    auto empty = costRequest(3);
    claimdocuments::testing::RecordingOutput none;
    EXPECT_FALSE(claimlists::pPrintRKR01040(query, lookup, empty, none));
    EXPECT_TRUE(none.previewed.empty());
    // The messages are not cleared after the dispatch above, so a count of one also shows that the
    // successful run raised none.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, QStringLiteral("特定入所者介護サービス費等一覧"));
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
}

// Runs every test of the fixture once for each engine testEngines gives; GetParam tells a test
// which one it is on.
INSTANTIATE_TEST_SUITE_P(Engines, TokuteiNyusyosyaList, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
