// The benefit-management slip lists by slip line on both engines: the lines of the slips
// whose statements the claim-state flags select, in print order with the recipient's cells on
// the slip's first line only, the planned units by office kind in the three layouts, the
// subtotals by insurer and the total counting slips as the stored slips give them, the page
// breaking after 23 lines with the full rule on top, a service office and type narrowing the
// lines, the titles and header by form, the PDF read back, the menu's dispatch by claim month
// and the empty list.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00950.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace claimliststest {
namespace {

using claimdocuments::pNumTextZero;
using Layout = claimlists::KyufukanriLineList::Layout;

// One detail row of a slip. The number in gyo must stay below 99, because storeSlip writes the
// slip's total row under 99. The office must be a key of kOfficeNumbers, since the expected office
// numbers are looked up there with at().
struct SlipLine {
    int gyo;          // 明細行番号
    int office;       // サービス事業所ＣＤ (21, 22 or 23)
    const char* syurui;
    // The tests use 1 for a designated office (指定), 2 for a standard-compliant one (基準該当) and 5
    // for a community-based one (地域密着型). The value decides which units cell a line fills in the
    // split layouts and which name it shows in the Kind layout.
    int kind;         // 事業所区分コード
    qint64 units;
};

// A slip together with the statement that makes it eligible for the lists. Its total is not a
// member: storeSlip sums it from the lines, so the stored total always agrees with the lines given
// here.
struct StoredSlip {
    StoredStatement statement;
    std::vector<SlipLine> lines;
    qint64 limit = 16765;
    // Goes on every row of the slip. The value 1 is expected to print as two full-width blanks and
    // 2 as 修正.
    int sakusei = 1;
    // Written on the detail rows but not on the total row; the ShortStay layout is the one
    // expected to print it.
    qint64 zengetu = 0;
    // The care manager and the consignment as the slip records them; null where not given.
    QString staff = QStringLiteral("null, null, '1', null, null, null");
};

// These pairs must match the office rows inserted in SetUp. The first test builds its expected
// qrlJNum cells from this map, while the report takes the numbers from the database.
const std::map<int, QString> kOfficeNumbers = {{21, QStringLiteral("1370000021")}, {22, QStringLiteral("1370000022")},
                                               {23, QStringLiteral("1370000023")}};

// The order here is the order of the six values in StoredSlip::staff. Both strings are put into
// the insert as plain SQL text, so a column added or moved here needs the same change in each
// staff string, quotes and nulls included.
const QString kStaffColumns =
    QStringLiteral("担当職員ＣＤ, 担当支援専門員番号, 委託有無, 委託先事業所ＣＤ, 委託先職員ＣＤ, 委託先支援専門員番号");

// Fixture for both engines: SetUp adds the master rows the slips refer to, storeSlip writes
// statements and slips, slipRequest builds the selection and layOut runs a layout over it. Each
// test stores its slips first and lays out afterwards.
class SlipList : public ListWorld {
protected:
    void SetUp() override
    {
        // The base has to run first, since the inserts below go through its database. A skip
        // raised in the base only leaves the base's function, so IsSkipped must be asked here, or
        // the inserts would go on in a skipped test.
        ListWorld::SetUp();
        if (IsSkipped())
            return;
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 事業者ＣＤ) values (21, ' 訪問一番 ', '1370000021', 3)"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 事業者ＣＤ) values (22, '通所二番', '1370000022', 3)"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 事業者ＣＤ) values (23, '短期三番', '1370000023', 3)"));
        // The four service rows carry the type codes 11, 15, 78 and 21 that the slip lines use. A
        // line with another type code needs its own row here to have a service name to print.
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 外部委託有無)"
                            " values (110, '訪問介護', '11', '1', '1')"));
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 外部委託有無)"
                            " values (150, '通所介護', '15', '1', '1')"));
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 外部委託有無)"
                            " values (780, '地域密着型通所介護', '78', '1', '1')"));
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 外部委託有無)"
                            " values (210, '短期入所生活介護', '21', '1', '1')"));
        // The blanks around the name are deliberate: the first test expects qrlYokaigo to print
        // them as stored, untrimmed.
        exec(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容略称１)"
                            " values (14, 23, to_date('2000/04/01', 'YYYY/MM/DD'), ' 要介護３ ')"));
    }

    // The slip of a recipient as the claim build writes it: its statement on the form, its
    // lines each with the slip's limit and limit period, and the total row.
    void storeSlip(const StoredSlip& slip, int syubetu)
    {
        store(slip.statement);
        const StoredStatement& s = slip.statement;
        // Only two insurers are told apart: 131016 becomes municipality 131 and anything else
        // becomes 132. A test with a third insurer needs a further case here, or its slips would
        // be filed under 132.
        const int sichoson = s.insurer == 131016 ? 131 : 132;
        // These are the values for the key columns listed below, in the same order. One arg() call
        // fills every place with the same number, so the id serves twice: recipient A gets the id
        // 'A' and the insured number 'HA'.
        const QString keys = QStringLiteral("%1, %2, %3, %4, '%5', 'H%5', %6")
                                 .arg(kClaimMonth)
                                 .arg(s.serviceYM)
                                 .arg(kOffice)
                                 .arg(sichoson)
                                 .arg(s.id)
                                 .arg(syubetu);
        const QString columns = QStringLiteral("提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 種別区分コード");
        qint64 total = 0;
        for (const SlipLine& line : slip.lines) {
            // arg() fills the lowest number left, not the next place in the text. The first call
            // takes %1 and %2, the single values then take %3 to %10 in order, and the last call
            // takes %11 and %12, although %11 stands near the front. Keep the calls in the order
            // of the numbers.
            exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (%1, 明細行番号, サービス事業所ＣＤ, サービス種類コード,"
                                " 事業所区分コード, 給付計画点数日数, 前月給付計画日数, 支給限度額, 作成区分コード, 限度額適用期間開始,"
                                " 限度額適用期間終了, %11) values (%2, %3, %4, '%5', %6, %7, %8, %9, %10,"
                                " to_date('2024/04/01', 'YYYY/MM/DD'), to_date('2025/03/31', 'YYYY/MM/DD'), %12)")
                     .arg(columns, keys)
                     .arg(line.gyo)
                     .arg(line.office)
                     .arg(QString::fromLatin1(line.syurui))
                     .arg(line.kind)
                     .arg(line.units)
                     .arg(slip.zengetu)
                     .arg(slip.limit)
                     .arg(slip.sakusei)
                     .arg(kStaffColumns, slip.staff));
            // Units of every office kind go into the total, including kind 5, which has no units
            // cell in the split layouts. Slip B of the first test thus stores 1200 + 3400 + 560 =
            // 5160.
            total += line.units;
        }
        // The total row is told by line number 99 and carries no office, service type or office
        // kind. It repeats the limit, the period, the care manager and the consignment of the
        // detail rows, and storedTotal reads the sum back from it.
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (%1, 明細行番号, 支給限度額, 限度額適用期間開始, 限度額適用期間終了,"
                            " 合計点数日数, 作成区分コード, %6) values (%2, 99, %3, to_date('2024/04/01', 'YYYY/MM/DD'),"
                            " to_date('2025/03/31', 'YYYY/MM/DD'), %4, %5, %7)")
                 .arg(columns, keys)
                 .arg(slip.limit)
                 .arg(total)
                 .arg(slip.sakusei)
                 .arg(kStaffColumns, slip.staff));
    }

    // Builds a slip without storing it, so a test can still change the claim kind, the service
    // month, the limit or the staff before it calls storeSlip. Changes made after storeSlip do not
    // reach the database.
    StoredSlip slip(const char* id, qint64 insurer, std::vector<SlipLine> lines, int yosikiCD = 12) const
    {
        StoredSlip result;
        result.statement = make(QString::fromLatin1(id), QString::fromLatin1(id), insurer, 0, 0, 0);
        result.statement.yosikiCD = yosikiCD;
        result.lines = std::move(lines);
        return result;
    }

    // A subtotal key of 0 asks for no subtotals, and 1 gives them by insurer. The target office
    // and service type stay as request() sets them; the text set here is only what the page shows
    // as the target.
    claimdocuments::StatementListRequest slipRequest(int yosikiCD, int subtotalKey = 0) const
    {
        auto r = request(subtotalKey);
        r.yosikiCD = yosikiCD;
        r.sortKey = 1;  // by recipient id
        r.kyufukanriText = QStringLiteral("（すべて）");
        return r;
    }

    // Runs a layout directly, without the print entry and its output. The check is an EXPECT
    // because a fatal ASSERT cannot be used in a function that returns a value. A failed layout
    // therefore still returns a document, and callers check its page count before they touch a
    // page.
    report::Document layOut(Layout layout, const claimdocuments::StatementListRequest& r)
    {
        claimlists::KyufukanriLineList report(layout, lookup, r);
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }

    // The slip total as stored in the slip's total row.
    qint64 storedTotal(const QString& id)
    {
        // The row is found by id and line number 99 alone, without month or slip kind, so an id
        // may have only one slip at a time. Without a row the result is -1, which cannot pass for
        // a real total.
        const QStringList rows = db::testing::rows(
            database(), QStringLiteral("select 合計点数日数 from RECEIPT.給付管理票情報 where 明細行番号 = 99 and ＩＤ番号 = '%1'").arg(id));
        return rows.isEmpty() ? -1 : rows.front().toLongLong();
    }
};

// One layout of the slip line: the form it serves, the slip kind stored, what the units of a
// designated and of a standard-compliant office print, and the headings it has.
struct LayoutCase {
    Layout layout;
    int yosikiCD;
    int syubetu;
    const char* title;
};
// The title follows the form and not the layout: Split runs with forms 12 and 10 under two titles,
// while Split and Kind share the title of form 12. Form and slip kind belong together (12 with 3,
// 10 with 1, 11 with 2), and a slip stored under another kind is not listed.
const LayoutCase kLayouts[] = {
    {Layout::Split, 12, 3, "介護給付費明細書　居宅サービス給付管理票情報一覧"},
    {Layout::Split, 10, 1, "介護給付費明細書　訪問通所サービス給付管理票情報一覧"},
    {Layout::Kind, 12, 3, "介護給付費明細書　居宅サービス給付管理票情報一覧"},
    {Layout::ShortStay, 11, 2, "介護給付費明細書　短期入所サービス給付管理票情報一覧"},
};

// Runs every layout over the same slips and derives most of the expected cells from the stored
// data, so a changed unit or line moves the expectation with it. Cells that depend on formatting,
// such as dates and the limit, are compared with literal text.
TEST_P(SlipList, SlipLinesPrintByInsurerWithTheRecipientOnItsFirstLineAndCountSlips)
{
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.title);
        // Two of the cases have the same title, so the layout's number is needed to tell which of
        // them failed.
        SCOPED_TRACE(static_cast<int>(c.layout));
        // The cases share one database within a test. Without clearing these tables, the second
        // case would add the same recipients and slips to those of the first, and the counts and
        // storedTotal would no longer fit.
        for (const char* table : {"給付管理票情報", "利用者情報", "利用者請求情報", "基本情報", "集計情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        std::vector<StoredSlip> slips = {
            slip("B", 131016, {{1, 21, "11", 1, 1200}, {2, 22, "15", 2, 3400}, {3, 22, "78", 5, 560}}, c.yosikiCD),
            slip("A", 131016, {{1, 22, "15", 1, 7000}}, c.yosikiCD),
            slip("C", 132019, {{2, 23, "21", 2, 12}, {1, 21, "11", 1, 2222}}, c.yosikiCD),
            slip("D", 132019, {{1, 21, "11", 1, 999}}, c.yosikiCD),
        };
        // B gets values that differ from the defaults. As it prints second, after A and before C,
        // these must show up in the middle place of the qrlSakusei and qrlZengetu cells.
        slips[0].sakusei = 2;
        slips[0].zengetu = 5;
        slips[3].statement.kbn = QStringLiteral("2");  // a late claim, not asked for
        for (const StoredSlip& s : slips)
            storeSlip(s, c.syubetu);
        // A slip of another kind of the same recipient and month is not listed.
        StoredSlip other = slip("E", 131016, {{1, 21, "11", 1, 50}}, c.yosikiCD);
        // The kind chosen always differs from the case's own: 3 when the case stores 2, otherwise
        // 2. The statement of E is on the requested form, so the slip's kind is what keeps it out.
        storeSlip(other, c.syubetu == 2 ? 3 : 2);

        auto r = slipRequest(c.yosikiCD, 1);
        // With this flag off, slip D and its claim kind 2 drop out. D would otherwise add a line
        // and raise the count of insurer 132019 from 1 to 2.
        r.jyoken.Tukiokure = false;
        const report::Document document = layOut(c.layout, r);
        ASSERT_EQ(document.pages.size(), 1u);
        const report::Page& page = document.pages.front();
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTitle")), QStringList{QString::fromUtf8(c.title)});
        EXPECT_EQ(document.title, QString::fromUtf8(c.title));

        // The expected lines, told from the stored slips: wanted slips by insurer, then id,
        // then line number; the recipient's cells on the first line of each slip.
        std::vector<const StoredSlip*> wanted;
        for (const StoredSlip& s : slips)
            if (s.statement.kbn == u"1")
                wanted.push_back(&s);
        // The pair compares the insurer first and the id second, which gives A, B, C here. It has
        // to match the sort and subtotal keys of the request above.
        std::sort(wanted.begin(), wanted.end(), [](const StoredSlip* a, const StoredSlip* b) {
            return std::pair(a->statement.insurer, a->statement.id) < std::pair(b->statement.insurer, b->statement.id);
        });
        QStringList numbers, ids, totals, firstCells, secondCells, kinds;
        std::map<qint64, int> perInsurer;
        for (const StoredSlip* s : wanted) {
            ids << u'[' + s->statement.id + u']';
            totals << pNumTextZero(storedTotal(s->statement.id));
            ++perInsurer[s->statement.insurer];
            std::vector<SlipLine> lines = s->lines;
            std::sort(lines.begin(), lines.end(), [](const SlipLine& a, const SlipLine& b) { return a.gyo < b.gyo; });
            for (const SlipLine& line : lines) {
                numbers << u'[' + kOfficeNumbers.at(line.office) + u']';
                const QString units = pNumTextZero(line.units);
                // The Kind layout prints the units of every line in one cell with the office kind
                // beside it. The test on 1, 2 and 5 keeps the index inside the six names and
                // leaves out the unnamed kinds.
                if (c.layout == Layout::Kind) {
                    secondCells << units;
                    const char* names[] = {"", "指定", "基準該当", "", "", "地域密着型"};
                    if (line.kind == 1 || line.kind == 2 || line.kind == 5)
                        kinds << QString::fromUtf8(names[line.kind]);
                } else if (line.kind == 1 || line.kind == 2) {
                    // In the split layouts the column that does not apply shows 0 instead of
                    // staying blank. For slip B, 1200 of kind 1 gives 1200 and 0, 3400 of kind 2
                    // gives 0 and 3400, and 560 of kind 5 adds nothing to either column.
                    firstCells << (line.kind == 1 ? units : QStringLiteral("0"));
                    secondCells << (line.kind == 2 ? units : QStringLiteral("0"));
                }
            }
        }
        // drawn() returns the cells of one name in order, so the lists check sequence as well as
        // content. There are six office numbers but three ids and three totals, because the latter
        // stand on the first line of a slip.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlJNum")), numbers);
        EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), ids);
        EXPECT_EQ(drawn(page, QStringLiteral("qrlGokei")), totals);
        if (c.layout == Layout::Kind) {
            EXPECT_EQ(drawn(page, QStringLiteral("qrlKeikaku")), secondCells);
            EXPECT_EQ(drawn(page, QStringLiteral("qrlServiceSikibetu")), kinds);
            // Checking that the other layout's cells are absent matters as much as checking the
            // present ones: the split units and the office kind must never appear together.
            EXPECT_TRUE(drawn(page, QStringLiteral("qrlSitei")).isEmpty());
            // The long name of the community day care breaks onto a second line.
            EXPECT_TRUE(drawn(page, QStringLiteral("qrlSyurui")).contains(QStringLiteral("地域密着型通/所介護")));
        } else {
            EXPECT_EQ(drawn(page, QStringLiteral("qrlSitei")), firstCells);
            EXPECT_EQ(drawn(page, QStringLiteral("qrlKijyun")), secondCells);
            EXPECT_TRUE(drawn(page, QStringLiteral("qrlServiceSikibetu")).isEmpty());
            EXPECT_TRUE(drawn(page, QStringLiteral("qrlSyurui")).contains(QStringLiteral("地域密着型通所介護")));
        }
        // Continuation lines draw the short rule only.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), static_cast<size_t>(numbers.size() - ids.size()));
        EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine1")).size(), static_cast<size_t>(ids.size()));

        // The recipient's cells as stored.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlSakusei")),
                  (QStringList{QStringLiteral("　　"), QStringLiteral("修正"), QStringLiteral("　　")}));
        // The stored dates print in the Japanese era: 2024 is Reiwa 6 and 2025 is Reiwa 7, hence
        // R06.04.01 and R07.03.31 for the period storeSlip writes.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlStart")), QStringList(3, QStringLiteral("R06.04.01")));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlEnd")), QStringList(3, QStringLiteral("R07.03.31")));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlGendo")), QStringList(3, QStringLiteral("16,765")));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlYokaigo")), QStringList(3, QStringLiteral(" 要介護３ ")));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlHokenNum")).front(), QStringLiteral("131016"));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlNengetu")).front(), QStringLiteral("R06.04"));
        // The first line printed is the single line of slip A, which is served by office 22.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlJName")).front(), QStringLiteral("通所二番"));
        // A zero from the previous month prints as 0 and not as a blank, so ShortStay has three
        // cells. In the other layouts the cell must be missing altogether.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlZengetu")),
                  c.layout == Layout::ShortStay
                      ? (QStringList{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0")})
                      : QStringList{});

        // Subtotals and total count slips, not lines.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlHokensya")),
                  (QStringList{QStringLiteral("[131016]千代田区"), QStringLiteral("[132019]中央区")}));
        // Insurer 131016 has slips A and B and insurer 132019 has C, so the counts are 2 and 1 and
        // the total is 3, although the lines number four and two.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")),
                  (QStringList{QString::number(perInsurer[131016]), QString::number(perInsurer[132019])}));
        EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QString::number(wanted.size())});
        // The form printed is not the request's number: form 11 shows 12, while forms 10 and 12
        // both show 11.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlYosiki")),
                  QStringList{c.yosikiCD == 11 ? QStringLiteral("12") : QStringLiteral("11")});
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_P(SlipList, TheHeaderNamesTheCareManagementOfficeAndTheFooterTheTarget)
{
    storeSlip(slip("A", 131016, {{1, 21, "11", 1, 100}}), 3);
    auto r = slipRequest(12);
    // Only the text is set here, not the target office or type, so this checks that the page
    // prints the request's text as given.
    r.kyufukanriText = QStringLiteral("[1370000021]訪問一番 訪問介護");
    const report::Document document = layOut(Layout::Split, r);
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKyufukanriName")), QStringList{QStringLiteral("[1370000021]訪問一番 訪問介護")});
    bool targetCaptioned = false;
    // The captions are searched by their text over all items of the page.
    for (const report::PageItem& item : page.items)
        targetCaptioned = targetCaptioned || item.lines == QStringList{QStringLiteral("抽出対象ｻｰﾋﾞｽ事業：")};
    EXPECT_TRUE(targetCaptioned);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlJigyosyoNM")), QStringList{QStringLiteral("ケア本店")});
    bool captioned = false;
    for (const report::PageItem& item : page.items)
        captioned = captioned || item.lines == QStringList{QStringLiteral("居宅介護支援事業所名：")};
    EXPECT_TRUE(captioned);
    // The office's name starts right of its caption.
    const auto name = page.itemsNamed(QStringLiteral("qrlJigyosyoNM"));
    // This loop checks nothing if the caption is absent, so the check of captioned above is what
    // keeps it from passing on an empty match. The 0.01 allows for rounding in the positions.
    for (const report::PageItem& item : page.items) {
        if (item.lines == QStringList{QStringLiteral("居宅介護支援事業所名：")}) {
            EXPECT_LE(item.rect.right(), name.front()->rect.left() + 0.01);
        }
    }
}

// Slip C joins office 21 with type 15, which A has only on separate lines. It shows that office
// and type must match on the same line: 21 with 11 finds A alone, and 22 with 15 finds A and B but
// not C.
TEST_P(SlipList, AChosenServiceOfficeAndTypeNarrowTheLinesButNotTheSlipTotal)
{
    storeSlip(slip("A", 131016, {{1, 21, "11", 1, 1000}, {2, 22, "15", 1, 2000}}), 3);
    storeSlip(slip("B", 131016, {{1, 22, "15", 1, 3000}}), 3);
    storeSlip(slip("C", 131016, {{1, 21, "15", 1, 4000}}), 3);
    struct Case {
        int office;
        const char* syurui;
        QStringList ids;
        QStringList units;
    };
    const Case cases[] = {
        {22, "15", {QStringLiteral("[A]"), QStringLiteral("[B]")}, {QStringLiteral("2,000"), QStringLiteral("3,000")}},
        {21, "11", {QStringLiteral("[A]")}, {QStringLiteral("1,000")}},
        {21, "15", {QStringLiteral("[C]")}, {QStringLiteral("4,000")}},
        {-1, "-1", {QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]")},
         {QStringLiteral("1,000"), QStringLiteral("2,000"), QStringLiteral("3,000"), QStringLiteral("4,000")}},
    };
    for (const Case& c : cases) {
        auto r = slipRequest(12);
        r.kyufukanriCD = c.office;
        r.kyufukanriSyurui = QString::fromLatin1(c.syurui);
        const report::Document document = layOut(Layout::Kind, r);
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlID")), c.ids) << c.office << c.syurui;
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKeikaku")), c.units) << c.office << c.syurui;
        QStringList totals;
        // The expected ids carry brackets, so the first and last characters are cut off before the
        // lookup: [A] becomes A.
        for (const QString& id : c.ids)
            totals << pNumTextZero(storedTotal(id.mid(1, id.size() - 2)));
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlGokei")), totals) << c.office << c.syurui;
    }
}

TEST_P(SlipList, PagesBreakAfter23LinesAndThePdfReadsBack)
{
    // Ten slips of three lines: 30 lines and the total on two pages.
    constexpr int kSlips = 10;
    for (int i = 0; i < kSlips; ++i) {
        // The byte array is a named variable because slip() takes a plain pointer, which must stay
        // valid during the call. Padding to two digits gives S00 to S09 and keeps text order equal
        // to number order.
        const QByteArray id = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        storeSlip(slip(id.constData(), i < 6 ? 131016 : 132019,
                       {{1, 21, "11", 1, 100 + i}, {2, 22, "15", 2, 200 + i}, {3, 23, "21", 1, 300 + i}}),
                  3);
    }
    auto r = slipRequest(12);
    // With print set, the document arrives in output.printed; the tests that leave it unset find
    // theirs in output.previewed.
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00950(query, lookup, r, output));
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    ASSERT_EQ(document.pages.size(), 2u);
    const report::Page& first = document.pages[0];
    const report::Page& second = document.pages[1];
    EXPECT_EQ(drawn(first, QStringLiteral("qrlJNum")).size(), 23);
    EXPECT_EQ(drawn(second, QStringLiteral("qrlJNum")).size(), 3 * kSlips - 23);
    // Line 23 closes its page with the bottom rule; the slip split by the break (its line 3
    // of 3 on page two) starts page two under the full rule with its recipient cells hidden.
    EXPECT_EQ(first.itemsNamed(QStringLiteral("qrsBottomLine")).size(), 1u);
    EXPECT_TRUE(second.itemsNamed(QStringLiteral("qrsBottomLine")).empty());
    EXPECT_EQ(drawn(first, QStringLiteral("qrlID")).size(), 8);
    EXPECT_EQ(drawn(second, QStringLiteral("qrlID")).front(), QStringLiteral("[S08]"));
    const report::PageItem* topJNum = second.itemsNamed(QStringLiteral("qrlJNum")).front();
    const report::PageItem* topRule = second.itemsNamed(QStringLiteral("qrsUpLine1")).front();
    EXPECT_EQ(topJNum->lines, QStringList{QStringLiteral("[1370000023]")});
    EXPECT_NEAR(topRule->line.y1(), topJNum->rect.top(), 0.01);
    // Page two has seven lines: the rest of S07, then S08 and S09. The full rule stands over the
    // top line and over each of the two slip starts, which makes 3. The short rule stands over the
    // two further lines of each of those slips, which makes 4.
    EXPECT_EQ(second.itemsNamed(QStringLiteral("qrsUpLine1")).size(), 3u);
    EXPECT_EQ(second.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 4u);
    // Looking through both pages for a single cell proves that the total is printed once and not
    // per page.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QString::number(kSlips)});
    for (const report::Page& page : document.pages)
        EXPECT_EQ(drawn(page, QStringLiteral("qrlPage")), QStringList{QString::number(page.number)});

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("slips.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), 2);
    int linesRead = 0;
    // Each line prints one office number, so counting the words with this start counts the lines:
    // 30 over both pages. The request's target text holds no office number; one like that of the
    // header test would add to the count.
    for (int p = 1; p <= 2; ++p) {
        for (const PdfWord& word : pdfWordsMm(pdf, p))
            linesRead += word.text.startsWith(QStringLiteral("[13700000"));
    }
    EXPECT_EQ(linesRead, 3 * kSlips);
    const report::PageItem* count = second.itemsNamed(QStringLiteral("qrlCntGokei")).front();
    // The strip is widened by 5 on the right to take in the 件 that follows the number outside the
    // count's own cell.
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 2), count->rect.left(), count->rect.right() + 5, count->rect.top(),
                          count->rect.height()),
              QStringLiteral("10 件"));
    const report::PageItem* total = first.itemsNamed(QStringLiteral("qrlGokei")).front();
    // S00 is the first slip on page one, and its total is 100 + 200 + 300 = 600.
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 1), total->rect.left(), total->rect.right(), total->rect.top(),
                          total->rect.height()),
              pNumTextZero(storedTotal(QStringLiteral("S00"))));
    // The picture's name ends in 1 for SQLite and 2 for the other engine, so the two runs do not
    // share a name. The threshold only proves that the page has ink on it, not what it shows.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(
                  document, QStringLiteral("lists56c"),
                  QStringLiteral("slip-lines-%1").arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

// Goes through the menu's list name instead of a print entry. The office kind cell exists only in
// the Kind layout, so finding 指定 there shows which layout was started.
TEST_P(SlipList, TheMenuStartsTheLayoutOfTheClaimMonth)
{
    storeSlip(slip("A", 131016, {{1, 21, "11", 1, 100}}), 3);
    auto r = slipRequest(12);
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::dispatchReport(QStringLiteral("給付管理票一覧"), query, lookup, r, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    // From 2006/05 the office kind stands in its own cell.
    EXPECT_EQ(drawnAll(output.previewed.front(), QStringLiteral("qrlServiceSikibetu")), QStringList{QStringLiteral("指定")});
    // 200604 lies before the change of layout in 2006/05, so the same list name must lead to the
    // earlier unit.
    EXPECT_EQ(claimlists::reportUnit(QStringLiteral("給付管理票一覧"), 12, 200604), QStringLiteral("RKR00950"));
    EXPECT_NE(claimlists::printEntryOf(QStringLiteral("RKR00950")), nullptr);
    EXPECT_NE(claimlists::printEntryOf(QStringLiteral("RKR00960")), nullptr);
}

TEST_P(SlipList, AnEmptyListIsToldWithItsCaption)
{
    storeSlip(slip("A", 131016, {{1, 21, "11", 1, 100}}), 3);
    // The three entries must have the same signature, or the type of this list could not be
    // deduced. An entry with other parameters needs its own test.
    const auto entries = {&claimlists::pPrintRKR00950, &claimlists::pPrintRKR00953, &claimlists::pPrintRKR00960};
    for (const auto entry : entries) {
        // The message list outlives a round, so without clearing it the second entry would find
        // two messages where one is expected.
        messages.clear();
        auto r = slipRequest(12);
        // A slip exists for the month and form, so the list is empty purely because of the
        // claim-state flags: resubmitted claims are wanted and the only statement is a new one.
        // The entry must return false, hand over no document and give one message.
        r.jyoken.Sinki = false;  // the slip's statement is a new claim
        r.jyoken.Saiseikyu = true;
        claimdocuments::testing::RecordingOutput output;
        EXPECT_FALSE(entry(query, lookup, r, output));
        EXPECT_TRUE(output.previewed.empty());
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages().front().caption, QStringLiteral("給付管理票情報一覧"));
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
    }
}

TEST_P(SlipList, TheSupportOfficeListShowsThePlanningOfficeCareManagerAndConsigneeOncePerSlip)
{
    // The blanks around both parts of this name are stored on purpose: the list is expected to
    // trim them and join the parts with one blank, as 山田 花子.
    exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (501, ' 山田 ', ' 花子 ')"));
    exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (502, '佐藤', '一郎')"));
    struct Case {
        const char* id;
        int serviceYM;
        // With 1 and 3 the planning office's number is expected; with 2 the text 被保険者自己作成 takes
        // its place.
        int plan;  // 居宅SVC計画作成区分CD
        const char* staff;
        // Expected cells, or "-" where the cell is not printed.
        const char* sienNum;
        const char* jiko;
        const char* senmonNo;
        const char* senmonName;
        const char* umu;
        const char* itakuNum;
        const char* itakuName;
        const char* itakuSenmonNo;
        const char* itakuSenmonName;
    };
    // A dash and an empty string differ: the dash means no such cell is drawn, while the empty
    // string means a cell is drawn without text. B shows both: its null care manager number draws
    // nothing, but the name of the unknown staff 999 is an empty cell. Consignment '1' prints 無
    // and '2' prints 有.
    const Case cases[] = {
        {"A", 202404, 1, "501, '13000001', '2', 22, 502, '13000002'", "[1370000007]", "-", "[13000001]", "山田 花子", "有",
         "[1370000022]", "通所二番", "[13000002]", "佐藤 一郎"},
        // A self-made plan, a care manager missing from the staff, no consignment.
        {"B", 202404, 2, "999, null, '1', null, null, null", "-", "被保険者自己作成", "-", "", "無", "-", "-", "-", ""},
        // Before 2006/04 the slip records neither care manager nor consignment.
        {"C", 200603, 3, "501, '13000001', '2', 22, 502, '13000002'", "[1370000007]", "-", "-", "-", "-", "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        StoredSlip s = slip(c.id, 131016, {{1, 21, "11", 1, 100}, {2, 22, "15", 1, 200}});
        s.statement.serviceYM = c.serviceYM;
        s.staff = QString::fromLatin1(c.staff);
        storeSlip(s, 3);
        // The update changes a row that has to exist already, so it must come after storeSlip. It
        // finds the recipient by id alone, which is enough because each id is stored once.
        exec(QStringLiteral("update RECEIPT.利用者情報 set 居宅SVC計画作成区分CD = %1 where ＩＤ番号 = '%2'")
                 .arg(c.plan)
                 .arg(QString::fromLatin1(c.id)));
    }
    auto r = slipRequest(12);
    claimlists::TfrmKyufukanri2 report(lookup, r);
    report::Document document;
    ASSERT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　居宅サービス給付管理票（支援事業所情報）一覧"));
    // One line a slip, whatever its number of service lines.
    QStringList ids;
    for (const Case& c : cases)
        ids << u'[' + QString::fromLatin1(c.id) + u']';
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), ids);
    // Pairs each printed cell with the Case member that holds its expected text, so one loop
    // checks all nine. A new cell needs a member in Case, a value in every row and a line here.
    const std::pair<const char*, const char* Case::*> cells[] = {
        {"qrlSienNum", &Case::sienNum},
        {"qrlJiko", &Case::jiko},
        {"qrlSienSenmonNo", &Case::senmonNo},
        {"qrlSienSenmonName", &Case::senmonName},
        {"qrlItakuUmu", &Case::umu},
        {"qrlItakuSienNum", &Case::itakuNum},
        {"qrlItakuSienName", &Case::itakuName},
        {"qrlItakuSienSenmonNo", &Case::itakuSenmonNo},
        {"qrlItakuSienSenmonName", &Case::itakuSenmonName},
    };
    for (const auto& [name, member] : cells) {
        QStringList expected;
        // Cases marked with a dash are left out, so the lists differ in length. For qrlSienNum, A
        // and C each give [1370000007] and B gives nothing, which makes two cells on a page of
        // three slips.
        for (const Case& c : cases)
            if (QString::fromUtf8(c.*member) != u"-")
                expected << QString::fromUtf8(c.*member);
        EXPECT_EQ(drawn(page, QString::fromLatin1(name)), expected) << name;
    }
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("3")});
    // The slips have two service lines each, but as each prints as a single line there is nothing
    // to draw a short rule for.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 0u);
}

TEST_P(SlipList, TheListByCareManagerGroupsByCareManagerWithTheUnitSumsAndTheRoomToTheLimit)
{
    exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ)"
                        " values (501, ' 山田 ', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')"));
    exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ)"
                        " values (502, '佐藤', '一郎', 'ｻﾄｳ', 'ｲﾁﾛｳ')"));
    // Row 700 ties office 7 to resource 600, and the usage rows inserted below refer to it. A slip
    // whose recipient has no such usage is expected to be missing from this list, as D is.
    exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (700, 7, 600)"));
    struct Case {
        const char* id;
        int staff;
        qint64 total;
        bool history;  // a usage of the office's care planning that covers the month
        // The slip total less the limit of 10000, with ▲ for a negative result: 9500 gives ▲500,
        // 10500 gives 500 and 10000 gives 0. The dash of D is never compared, because D is not
        // listed.
        const char* sai;
    };
    const Case cases[] = {
        {"A", 501, 9500, true, "▲500"}, {"B", 502, 10500, true, "500"}, {"C", 501, 10000, true, "0"},
        {"D", 501, 800, false, "-"},
    };
    std::map<int, QStringList> ids;
    std::map<int, qint64> units;
    for (const Case& c : cases) {
        StoredSlip s = slip(c.id, 131016, {{1, 21, "11", 1, c.total}});
        s.limit = 10000;
        // The single arg() call fills both places, so staff 501 gets the care manager number
        // 1300501, which returns in the group's caption.
        s.staff = QStringLiteral("%1, '1300%1', '1', null, null, null").arg(c.staff);
        storeSlip(s, 3);
        // The usage begins in the middle of the service month and has no end. Both must still
        // count as covering 2024/04, or the slip would be missing from the list.
        if (c.history)
            exec(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 職員ＣＤ)"
                                " values ('%1', 700, to_date('2024/04/15', 'YYYY/MM/DD'), null, %2)")
                     .arg(QString::fromLatin1(c.id))
                     .arg(c.staff));
        // Only slips with a usage enter the expectation. Care manager 501 has A and C with 9500 +
        // 10000 = 19500 units, without the 800 of D, and 502 has B with 10500, so the total is
        // 30000.
        if (c.history) {
            ids[c.staff] << u'[' + QString::fromLatin1(c.id) + u']';
            units[c.staff] += c.total;
        }
    }
    // The subtotals by care manager must appear even so, since the grouping belongs to this list
    // and not to the request.
    auto r = slipRequest(12);  // no subtotal key
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00951(query, lookup, r, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    const report::Document& document = output.previewed.front();
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(document.title, QStringLiteral("介護給付費明細書　担当者別居宅サービス給付管理票情報一覧"));
    // By the care managers' kana: 佐藤 (502) before 山田 (501), a subtotal each.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), ids[502] + ids[501]);
    // Both the staff codes and the recipient ids would put 501 first, so this order can only come
    // from the kana. The caption stands once per group, although 501 has two slips.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTantou")),
              (QStringList{QStringLiteral("[1300502]  佐藤 一郎"), QStringLiteral("[1300501]  山田 花子")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTaniSyokei")), (QStringList{pNumTextZero(units[502]), pNumTextZero(units[501])}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")),
              (QStringList{QString::number(ids[502].size()), QString::number(ids[501].size())}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTaniGokei")), QStringList{pNumTextZero(units[501] + units[502])});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QString::number(ids[501].size() + ids[502].size())});
    QStringList sai;
    // Brings the expected differences into the printed order B, A, C, which gives 500, ▲500, 0.
    for (const QString& id : ids[502] + ids[501])
        for (const Case& c : cases)
            if (u'[' + QString::fromLatin1(c.id) + u']' == id)
                sai << QString::fromUtf8(c.sai);
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSai")), sai);
    // The subtotal of each care manager comes before the next one's slips and the total last.
    const auto top = [&](const char* name, int i) { return page.itemsNamed(QString::fromLatin1(name)).at(i)->rect.top(); };
    EXPECT_LT(top("qrlCntSyokei", 0), top("qrlID", 1));
    EXPECT_LT(top("qrlCntSyokei", 1), top("qrlCntGokei", 0));
}

TEST_P(SlipList, TheCareManagerCaptionOfAGroupIsTakenFromItsFirstSlip)
{
    exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ)"
                        " values (501, '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')"));
    exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (700, 7, 600)"));
    // One care manager, whose number was written differently on her two slips.
    for (const auto& [id, number] : {std::pair{"A", "1111"}, std::pair{"B", "2222"}}) {
        StoredSlip s = slip(id, 131016, {{1, 21, "11", 1, 900}});
        s.limit = 10000;
        // The staff code is the same on both slips and only the recorded number differs. The group
        // must follow the code; grouping by number would give two captions.
        s.staff = QStringLiteral("501, '%1', '1', null, null, null").arg(QString::fromLatin1(number));
        storeSlip(s, 3);
        exec(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 職員ＣＤ)"
                            " values ('%1', 700, to_date('2024/04/15', 'YYYY/MM/DD'), null, 501)")
                 .arg(QString::fromLatin1(id)));
    }
    auto r = slipRequest(12);
    r.sortKey = 1;  // by recipient id: A first
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00951(query, lookup, r, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    const report::Page& page = output.previewed.front().pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")), (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]")}));
    // One caption for two slips, with the number 1111 from A. Were it taken from the last slip of
    // the group, it would show 2222.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTantou")), QStringList{QStringLiteral("[1111]  山田 花子")});
}

// Runs every test above once per engine that testEngines() gives; GetParam() tells a test which
// engine it is on.
INSTANTIATE_TEST_SUITE_P(Engines, SlipList, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
