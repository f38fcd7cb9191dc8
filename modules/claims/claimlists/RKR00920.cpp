/*
 * Prints care-plan fees as a list, one band per fee row, in three layouts served by one class. A
 * print entry picks the layout, and printKeikaku builds a KeikakuList and hands it to
 * printStatementList. columns() turns the layout into left edges, and headings, detail lines and
 * sums take their positions from it, so they stay aligned. fillDetail adds the units and amount of
 * its row to a group sum and a grand sum; fillSubtotal prints and clears the first, fillTotal
 * prints the second. begin has to run before the first row so that both start at zero.
 */
#include "modules/claims/claimlists/RKR00920.h"

#include "modules/claims/claimlists/RecipientCells.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QStringList>

namespace claimlists {

using claimdocuments::DetailRow;
using claimdocuments::ListBand;
using claimdocuments::ListBandKind;
using claimdocuments::kListLeft;
using claimdocuments::kListRight;
using claimdocuments::pNumText;
using claimdocuments::pNumTextZero;
using claimdocuments::StatementListRequest;

namespace {

// Height of a band in mm. A cell with two values splits it at kHalf, so a full page of 23 lines
// takes 23 x 6.2 = 142.6 mm.
constexpr qreal kBand = 6.2;
constexpr qreal kHalf = kBand / 2;
constexpr qreal kText = 6.5;
constexpr qreal kHeading = 6;
// These fixed columns join edge to edge: 106 + 26 = 132, 132 + 16 = 148, 148 + 14 = 162. Widening
// one means moving those after it, and kAfter too, from which columns() starts.
constexpr qreal kYokaigo = 106;    // 26 wide
constexpr qreal kNintei = 132;     // 16 wide
constexpr qreal kTodokede = 148;   // 14 wide
constexpr qreal kAfter = 162;
const QString kLevels = QStringLiteral("支・１・２・３・４・５");

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

// " and K.k = b.k" for the six keys a care-plan fee shares with its statement (it has no form).
QString sixKeys(const QString& b)
{
    // The text starts with " and ", so it can only follow an existing condition. The alias b
    // stands for R or S, and K is fixed as the fee table.
    QString sql;
    for (const char* key : {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "被保険者番号"})
        sql += QStringLiteral(" and K.%1 = %2.%1").arg(QString::fromUtf8(key), b);
    return sql;
}

// A stored number zero-filled to the width; nothing when the engine marked it missing (negative).
QString kohiNumber(const db::Query& row, const QString& column, int width)
{
    // Zero is not treated as missing: it goes on to the padding like any other number.
    const qint64 number = integer(row, column);
    return number < 0 ? QString() : zxcommon::fZeroPadding(number, width);
}

// Gives an empty string for a null date, so the caller can draw the cell without a test of its own
// and no day is made up from a null value.
QString dateText(const db::Query& row, const QString& column)
{
    const db::Field field = row.field(column);
    return field.isNull() ? QString() : rtl::formatDateTime(u"gee.mm.dd", field.asDateTime());
}

} // namespace

// The lookup query is kept by reference and used later by fillDetail for the care level name, so
// it must outlive the report.
KeikakuList::KeikakuList(Layout layout, db::Query& lookup) : m_layout(layout), m_lookup(lookup) {}

// Places the variable columns from left to right, moving x on by the width of each column the
// layout has. Circles gives code 162, units 178, amount 194. CareManager gives code 162, manager
// 178, units 212, amount 228, remarks 246. CareManagerNoCode gives manager 162, units 196, amount
// 212. An absent column keeps the edge 0, which the drawing methods test with "> 0"; no real
// column can start there.
KeikakuList::Columns KeikakuList::columns() const
{
    Columns c;
    qreal x = kAfter;
    if (m_layout != Layout::CareManagerNoCode) {
        c.code = x;
        x += 16;
    }
    if (m_layout != Layout::Circles) {
        c.senmon = x;
        x += 34;
    }
    c.tani = x;
    c.bill = x + 16;
    // The remarks start after the units (16 wide) and the amount (18 wide), hence x + 34, and run
    // to the right edge of the list.
    if (m_layout == Layout::CareManager)
        c.tekiyo = x + 34;
    return c;
}

// Builds the query around the fee row K, with recipient R, statement S and municipality H joined
// to it. The columns selected here must match what fillDetail reads in the same layout.
QString KeikakuList::selectSql(const StatementListRequest&, const QString& stateCondition) const
{
    const bool staff = m_layout != Layout::Circles;
    QString sql = QStringLiteral(
        "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, K.サービス提供年月, K.ＩＤ番号, K.被保険者番号,"
        " K.公費負担者番号, K.公費受給者番号, K.届出年月日, K.サービスコード, K.点数, K.請求金額,");
    // Manager number, remarks and manager name are selected only in the layouts that also bring in
    // the staff table E. fillDetail reads them only where columns() gives the manager or remarks
    // column an edge, which Circles does not.
    if (staff)
        sql += QStringLiteral(" K.担当支援専門員番号, K.摘要, %1 as 支援専門員名,").arg(staffNameSql(QStringLiteral("E")));
    sql += QStringLiteral(" R.保険者番号, R.氏名, R.要介護状態区分コード, R.認定有効期間開始, R.認定有効期間終了"
                          " from RECEIPT.居宅SVC計画費情報 K, RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S,");
    if (staff)
        sql += QStringLiteral(" BASIC.職員マスタ E,");
    sql += QStringLiteral(" BASIC.市町村マスタ H where K.請求年月 = :SeikyuYM and K.事業所ＣＤ = :JigyosyoCD");
    // The list before 2006/05 serves form 6 alone.
    sql += staff ? QStringLiteral(" and R.様式ＣＤ = :YosikiCD and S.様式ＣＤ = :YosikiCD")
                 : QStringLiteral(" and R.様式ＣＤ = 6 and S.様式ＣＤ = 6");
    // R and S are both tied to K by the six keys. The form is fixed separately on each of them
    // above, since a key join through K cannot carry it; without that, a recipient with statements
    // on several forms would repeat the fee.
    sql += sixKeys(QStringLiteral("R")) + sixKeys(QStringLiteral("S")) + stateCondition;
    // The outer join keeps a fee whose staff code has no master row; its manager name is then
    // null. An inner join would drop the fee from the list and from the sums.
    if (staff)
        sql += QStringLiteral(" and K.担当職員ＣＤ = E.職員ＣＤ(+)");
    // This is an inner join, so a fee is listed only when its municipality has a master row.
    sql += QStringLiteral(" and K.市町村ＣＤ = H.市町村ＣＤ");
    return sql;
}

// Clears both sums, so a report object that is run again does not carry over earlier figures.
void KeikakuList::begin(const db::Query&, const StatementListRequest&)
{
    m_group = Sums{};
    m_total = Sums{};
}

// Draws the column captions into a strip 10 mm high, the same height that headingsHeight()
// reports. The unit price stands at y = -9, above the strip's own top edge, so the space over the
// headings has to stay free for it.
void KeikakuList::drawHeadings(ListBand& band, const StatementListRequest&, const claimdocuments::ListHeaderData& header) const
{
    const Columns c = columns();
    band.text(QString(), 229, -9, 18, 5, QStringLiteral("単位数単価："), 8, Qt::AlignRight | Qt::AlignVCenter);
    band.text(QStringLiteral("qrlTanka"), 247, -9, 14, 5, header.office.tanka, 8, Qt::AlignRight | Qt::AlignVCenter);
    band.text(QString(), 261, -9, 5, 5, QStringLiteral("円"), 8);
    const auto heading = [&](qreal left, qreal width, const QString& caption) {
        band.textLines(QString(), left, 0, width, 10, caption, kHeading);
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    heading(8, 10, QStringLiteral("請求\n区分"));
    heading(18, 10, QStringLiteral("請求\n状況"));
    heading(28, 12, QStringLiteral("サービス\n提供年月"));
    heading(40, 16, QStringLiteral("保険者番号\n公費負担者番号"));
    heading(56, 18, QStringLiteral("被保険者番号\n公費受給者番号"));
    heading(74, 32, QStringLiteral("利用者ＩＤ\n利用者名"));
    heading(kYokaigo, 26, m_layout == Layout::Circles ? QStringLiteral("要介護状態区分") : QStringLiteral("要介護認定区分"));
    heading(kNintei, 16, QStringLiteral("要介護認定有効期間\n開始年月日\n終了年月日"));
    heading(kTodokede, 14, QStringLiteral("届出年月日"));
    if (c.code > 0)
        heading(c.code, 16, QStringLiteral("ｻｰﾋﾞｽｺｰﾄﾞ"));
    if (c.senmon > 0)
        heading(c.senmon, 34,
                m_layout == Layout::CareManager ? QStringLiteral("介護支援専門員番号\n介護支援専門員名")
                                                : QStringLiteral("介護支援専門員\n番号\n介護支援専門員名"));
    // Only the captions change to totals in this layout; fillDetail fills the two columns from the
    // same fields as in the others.
    const bool totals = m_layout == Layout::CareManagerNoCode;
    heading(c.tani, 16, totals ? QStringLiteral("単位数合計") : QStringLiteral("単位数"));
    heading(c.bill, 18, totals ? QStringLiteral("請求額合計") : QStringLiteral("請求額"));
    if (c.tekiyo > 0)
        heading(c.tekiyo, kListRight - c.tekiyo, QStringLiteral("摘要"));
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

qreal KeikakuList::bandHeight(ListBandKind) const { return kBand; }

// Draws one fee and then adds it to the sums. Since drawing and summing happen together, a second
// call for the same row would count that fee twice.
void KeikakuList::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    const Columns c = columns();
    band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    // The upper rule of the next line closes a line, but the last line of a full page has no next
    // one, so it draws its own bottom rule.
    if (place.bandOnPage == linesPerPage())
        band.rule(kListLeft, kBand, kListRight, kBand, 0.2, QStringLiteral("qrsBottomLine"));
    const db::Field kakutei = row.field(QStringLiteral("確定日付"));
    // A null date is passed on as nullopt rather than as a number, so that the check can tell "no
    // date" from a stored day.
    const bool confirmed =
        claimdocuments::isConfirmedDate(kakutei.isNull() ? std::nullopt : std::optional<double>(kakutei.asDateTime()));
    band.text(QStringLiteral("qrlSeikyuKbn"), 8, 0, 10, kBand,
              claimdocuments::pGetSeikyuKbnName(text(row, QStringLiteral("請求区分"))), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlSeikyuKekka"), 18, 0, 10, kBand,
              claimdocuments::pGetSeikyuJokyoName(text(row, QStringLiteral("請求状況")), text(row, QStringLiteral("取下有無")),
                                                  confirmed),
              kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlNengetu"), 28, 0, 12, kBand,
              claimdocuments::eraMonthText(static_cast<int>(integer(row, QStringLiteral("サービス提供年月")))), kText,
              Qt::AlignCenter);
    // The insurer number is stored as a number and filled to six digits, so 12345 prints as
    // 012345.
    band.text(QStringLiteral("qrlHokenNum"), 40, 0, 16, kHalf, zxcommon::fZeroPadding(integer(row, QStringLiteral("保険者番号")), 6),
              kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlKohiFutan"), 40, kHalf, 16, kHalf, kohiNumber(row, QStringLiteral("公費負担者番号"), 8), kText,
              Qt::AlignCenter);
    const QString hihokensya = text(row, QStringLiteral("被保険者番号"));
    band.text(QStringLiteral("qrlHiHokensya"), 56, 0, 18, kHalf, hihokensya, kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlKohiJyukyu"), 56, kHalf, 18, kHalf, kohiNumber(row, QStringLiteral("公費受給者番号"), 7), kText,
              Qt::AlignCenter);
    band.text(QStringLiteral("qrlID"), 75, 0, 31, kHalf, u'[' + zxcommon::fChrKeyPut(text(row, QStringLiteral("ＩＤ番号"))) + u']',
              kText);
    band.text(QStringLiteral("qrlName"), 75, kHalf, 27, kHalf, text(row, QStringLiteral("氏名")).trimmed(), kText);
    band.text(QStringLiteral("qrlKeisyo"), 102, kHalf, 4, kHalf, QStringLiteral("様"), kText);

    const qint64 level = integer(row, QStringLiteral("要介護状態区分コード"));
    if (m_layout == Layout::Circles) {
        // The six choices 支・１…５ stand 4 mm apart; codes 2 to 7 circle one of them.
        band.text(QString(), kYokaigo + 1, 0, 24, kBand, kLevels, kText);
        // The circle's index is the code less 2. Code 2 gives qrlYokaigo0 with its left edge at
        // 107 - 0.6 = 106.4 mm; code 7 gives qrlYokaigo5 at 107 + 20 - 0.6 = 126.4 mm. Any other
        // code leaves the scale without a circle.
        if (level >= 2 && level <= 7)
            band.circle(QStringLiteral("qrlYokaigo%1").arg(level - 2),
                         QRectF(kYokaigo + 1 + 4 * (level - 2) - 0.6, 1.2, 3.4, kBand - 2.4));
    } else {
        band.text(QStringLiteral("qrlYokaigo"), kYokaigo, 0, 26, kBand, claimdocuments::pGetYokaigoName(m_lookup, level), kText,
                  Qt::AlignCenter);
    }
    band.text(QStringLiteral("qrlNStart"), kNintei, 0, 16, kHalf, dateText(row, QStringLiteral("認定有効期間開始")), kText,
              Qt::AlignCenter);
    band.text(QStringLiteral("qrlNEnd"), kNintei, kHalf, 16, kHalf, dateText(row, QStringLiteral("認定有効期間終了")), kText,
              Qt::AlignCenter);
    // An insured number that starts with H gets no notification date, even when one is stored.
    if (!hihokensya.startsWith(u'H'))
        band.text(QStringLiteral("qrlTodokede"), kTodokede, 0, 14, kBand, dateText(row, QStringLiteral("届出年月日")), kText,
                  Qt::AlignCenter);
    if (c.code > 0) {
        // The first two characters are set apart from the next four: 123456 prints as 12・3456.
        // Characters after the sixth are not printed.
        const QString code = text(row, QStringLiteral("サービスコード"));
        band.text(QStringLiteral("qrlSCode"), c.code, 0, 16, kBand, code.left(2) + QStringLiteral("・") + code.mid(2, 4), kText,
                  Qt::AlignCenter);
    }
    if (c.senmon > 0) {
        const QString number = text(row, QStringLiteral("担当支援専門員番号"));
        // Without this test a fee with no manager number would print an empty pair of brackets in
        // the CareManager layout.
        if (!number.isEmpty())
            band.text(QStringLiteral("qrlSienSenmonNo"), c.senmon + 0.5, 0, 33, kHalf,
                      m_layout == Layout::CareManager ? u'[' + number + u']' : number, kText);
        band.text(QStringLiteral("qrlSienSenmonName"), c.senmon + 0.5, kHalf, 33, kHalf, text(row, QStringLiteral("支援専門員名")),
                  kText);
    }
    const qint64 units = integer(row, QStringLiteral("点数"));
    const qint64 amount = integer(row, QStringLiteral("請求金額"));
    band.amount(QStringLiteral("qrlTani"), c.tani, 0, 15.5, kBand, pNumTextZero(units), kText);
    band.amount(QStringLiteral("qrlBill"), c.bill, 0, 17.5, kBand, pNumTextZero(amount), kText);
    if (c.tekiyo > 0)
        band.text(QStringLiteral("qrlTekiyo"), c.tekiyo + 0.5, 0, kListRight - c.tekiyo - 0.5, kBand,
                  text(row, QStringLiteral("摘要")), 5.5);
    // The grand sum is built from the rows and not from the subtotals, so it does not depend on
    // when, or whether, a subtotal is printed.
    for (Sums* sums : {&m_group, &m_total}) {
        ++sums->count;
        sums->units += units;
        sums->amount += amount;
    }
}

// Units and amount use the edges and widths of the detail cells and so stand right under their
// columns. The suffix keeps the item names apart: qrlTaniSyokei in a subtotal, qrlTaniGokei in the
// total.
void KeikakuList::fillSums(ListBand& band, const Sums& sums, const QString& suffix) const
{
    const Columns c = columns();
    band.amount(QStringLiteral("qrlCnt") + suffix, 90, 0, 12, kBand, pNumText(sums.count), kText);
    band.text(QString(), 102.5, 0, 5, kBand, QStringLiteral("件"), kText);
    band.amount(QStringLiteral("qrlTani") + suffix, c.tani, 0, 15.5, kBand, pNumTextZero(sums.units), kText);
    band.amount(QStringLiteral("qrlBill") + suffix, c.bill, 0, 17.5, kBand, pNumTextZero(sums.amount), kText);
}

// Clears the group sum after printing it, so the next group starts from zero. Call it once at the
// end of a group; a second call would print zeros.
void KeikakuList::fillSubtotal(ListBand& band, const QString& caption)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("小計"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHokensya"), 30, 0, 60, kBand, caption, kText);
    fillSums(band, m_group, QStringLiteral("Syokei"));
    m_group = Sums{};
}

// Prints the grand sum without clearing it, which is left to begin. It also draws the rule that
// closes the list at the bottom.
void KeikakuList::fillTotal(ListBand& band)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("合計"), kText, Qt::AlignCenter);
    fillSums(band, m_total, QStringLiteral("Gokei"));
    band.rule(kListLeft, kBand, kListRight, kBand, 0.3);
}

namespace {

// The report lives on the stack for the length of one run, so no sums survive between two prints.
// The result is passed on from printStatementList unchanged.
bool printKeikaku(KeikakuList::Layout layout, db::Query& query, db::Query& lookup, const StatementListRequest& request,
                  statementforms::StatementOutput& output)
{
    KeikakuList report(layout, lookup);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace

// The three entries differ only in the layout. None of them compares the claim month with it, so
// the caller has to choose the entry that fits the month.
bool pPrintRKR00920(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printKeikaku(KeikakuList::Layout::Circles, query, lookup, request, output);
}

bool pPrintRKR00921(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printKeikaku(KeikakuList::Layout::CareManager, query, lookup, request, output);
}

bool pPrintRKR00922(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printKeikaku(KeikakuList::Layout::CareManagerNoCode, query, lookup, request, output);
}

} // namespace claimlists
