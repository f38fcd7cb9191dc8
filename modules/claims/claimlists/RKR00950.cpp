/*
 * Prints lists of benefit-management slips. KyufukanriReport holds what they share: the slip
 * parameters, the slip counts, the rules between lines and the cells that describe a slip.
 * KyufukanriLineList prints a slip's service lines, TfrmKyufukanri2 its support offices and care
 * managers, and TfrmKyufukanriTantou one line per slip grouped by care manager. Slip cells are
 * drawn, and the slip counted, only on a row that is not a continuation. begin must clear the
 * counts first, and a subtotal clears those of its group.
 */
#include "modules/claims/claimlists/RKR00950.h"

#include "modules/claims/claimlists/RecipientCells.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"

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

constexpr qreal kBand = 6.2;      // one list line, mm
constexpr qreal kHalf = kBand / 2;
constexpr qreal kText = 6.5;      // points
constexpr qreal kHeading = 6;

// The columns right of the limit: left edges and widths in mm, by layout.
struct Columns {
    qreal zengetu = 0;  // the days used before the month (short stay only)
    qreal zengetuWidth = 0;
    qreal gokei;
    qreal gokeiWidth;
    qreal jigyosyo;
    qreal jigyosyoWidth;
    qreal syurui;
    qreal syuruiWidth;
    qreal first;        // 指定分, or the office kind
    qreal firstWidth;
    qreal second;       // 基準該当分, or the planned units
    qreal secondWidth;
};

// The values fill Columns in the order its fields are declared, so a field added or moved there
// shifts the numbers here. Each column starts where the last one ends: 163 + 16 = 179, 179 + 44 =
// 223, 223 + 30 = 253, 253 + 18 = 271. Short stay puts the earlier days at 163 and narrows the
// other columns to make room.
Columns columnsOf(KyufukanriLineList::Layout layout)
{
    if (layout == KyufukanriLineList::Layout::ShortStay)
        return {163, 14, 177, 14, 191, 40, 231, 26, 257, 16, 273, 16};
    return {0, 0, 163, 16, 179, 44, 223, 30, 253, 18, 271, 18};
}

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

// Only the codes 2 and 3 have a name; any other code prints as two full-width spaces.
QString sakuseiName(qint64 code)
{
    switch (code) {
    case 2: return QStringLiteral("修正");
    case 3: return QStringLiteral("取消");
    default: return QStringLiteral("　　");
    }
}

// The office kind of a slip line from 2006/05; empty for a code without a name.
QString serviceKindName(qint64 code)
{
    switch (code) {
    case 1: return QStringLiteral("指定");
    case 2: return QStringLiteral("基準該当");
    case 5: return QStringLiteral("地域密着型");
    case 9: return QStringLiteral("総合事業");
    default: return {};
    }
}

// A name longer than its cell's 13 bytes goes on two lines, broken where the first is full.
QString twoLines(const QString& name)
{
    // The length is counted in Shift-JIS bytes, where a full-width character takes two and a
    // half-width one takes one.
    if (rtl::byteLength(name) <= 13)
        return name;
    // The prefix grows by whole characters, so a two-byte character is never split. With
    // full-width text six characters make 12 bytes and a seventh would make 14, so a name of ten
    // characters breaks into six and four. The second line is not shortened, whatever its length.
    qsizetype cut = 0;
    while (cut < name.size() && rtl::byteLength(QStringView(name).left(cut + 1)) <= 13)
        ++cut;
    return name.left(cut) + u'\n' + name.mid(cut);
}

// " and K.c = R.c" for the keys a slip row shares with its statement.
QString slipJoin(const QString& alias)
{
    // The slip table has its own names for three of the keys: 提出年月 is matched with the claim
    // month, 対象年月 with the service month, and 居宅介護支援事業所CD with the office. The form is not among
    // the keys, so the query must limit R by form itself. One arg call replaces every %1.
    return QStringLiteral(" and R.請求年月 = %1.提出年月 and R.サービス提供年月 = %1.対象年月"
                          " and R.事業所ＣＤ = %1.居宅介護支援事業所CD and R.市町村ＣＤ = %1.市町村ＣＤ"
                          " and R.ＩＤ番号 = %1.ＩＤ番号 and R.被保険者番号 = %1.被保険者番号")
        .arg(alias);
}

} // namespace

KyufukanriReport::KyufukanriReport(db::Query& lookup, const StatementListRequest& request)
    : m_lookup(lookup), m_yosikiCD(request.yosikiCD), m_targetText(request.kyufukanriText)
{
}

QString KyufukanriReport::title() const
{
    // The menu starts the home-service slip lists for forms 10 and 12 only; any other form
    // leaves the title blank rather than name a list it is not.
    if (m_yosikiCD != 10 && m_yosikiCD != 12)
        return QStringLiteral("　");
    return StatementListReport::title();
}

QString KyufukanriReport::officeCaption() const { return QStringLiteral("居宅介護支援事業所名："); }

// Prints the filter text that came with the request below the list. The text starts 30 mm from the
// left edge and is 52 mm narrower than the list, so the last 22 mm on the right stay free.
void KyufukanriReport::drawFooter(claimdocuments::ListBand& band) const
{
    band.text(QString(), claimdocuments::kListLeft, 0, 30, 5, QStringLiteral("抽出対象ｻｰﾋﾞｽ事業："), 7);
    band.text(QStringLiteral("qrlKyufukanriName"), claimdocuments::kListLeft + 30, 0,
              claimdocuments::kListRight - claimdocuments::kListLeft - 52, 5, m_targetText, 7);
}

// An empty service type and "-1" both mean that no service office was picked. selectSql and
// bindOwn both ask this method, so the parameters in the query text and the ones being set stay
// the same; a test of their own in either place could break that.
bool KyufukanriReport::narrowed(const StatementListRequest& request)
{
    return !request.kyufukanriSyurui.isEmpty() && request.kyufukanriSyurui != u"-1";
}

void KyufukanriReport::bindOwn(db::Query& query, const StatementListRequest& request) const
{
    // The slip kind is needed in every one of these queries, so it is set outside the test for the
    // filter.
    query.parameter(QStringLiteral("Syubetu")).setInteger(slipKind());
    if (narrowed(request)) {
        query.parameter(QStringLiteral("KyufukanriSyuruiCD")).setText(request.kyufukanriSyurui);
        query.parameter(QStringLiteral("KyufukanriJigyosyoCD")).setInteger(request.kyufukanriCD);
    }
}

// A group count of zero also tells TfrmKyufukanriTantou that a new group starts, so this reset
// matters for more than the printed figure.
void KyufukanriReport::begin(const db::Query&, const StatementListRequest&)
{
    m_groupCount = 0;
    m_totalCount = 0;
}

qreal KyufukanriReport::bandHeight(ListBandKind) const { return kBand; }

// Draws the rule above a line. shortLeft is the left edge of the first column that is still filled
// on a continuation line; from there the thin rule runs to the right, leaving the slip's own cells
// on the left undivided.
void KyufukanriReport::drawRules(ListBand& band, const DetailRow& place, qreal shortLeft) const
{
    // A line at the top of a page draws the full rule even when its recipient's cells stay
    // hidden, so that the page does not start under a half rule.
    if (place.continuation && !place.firstBandOfPage)
        band.rule(shortLeft, 0, kListRight, 0, 0.1, QStringLiteral("qrsUpLine2"));
    else
        band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    // A full page has no further line whose upper rule could close it, so its last line draws the
    // bottom rule.
    if (place.bandOnPage == linesPerPage())
        band.rule(kListLeft, kBand, kListRight, kBand, 0.2, QStringLiteral("qrsBottomLine"));
}

// Raises both counts together. The lists call it on a slip's first line only, so the figures are
// slips and not printed lines: a slip with four service lines counts as one.
void KyufukanriReport::countSlip()
{
    ++m_groupCount;
    ++m_totalCount;
}

// Prints the group's number of slips and clears it for the next group; the total count goes on.
void KyufukanriReport::fillSubtotal(ListBand& band, const QString& caption)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("小計"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHokensya"), 30, 0, 74, kBand, caption, kText);
    band.amount(QStringLiteral("qrlCntSyokei"), 104, 0, 20, kBand, pNumText(m_groupCount), kText);
    band.text(QString(), 124.5, 0, 5, kBand, QStringLiteral("件"), kText);
    m_groupCount = 0;
}

void KyufukanriReport::fillTotal(ListBand& band)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("合計"), kText, Qt::AlignCenter);
    band.amount(QStringLiteral("qrlCntGokei"), 104, 0, 20, kBand, pNumText(m_totalCount), kText);
    band.text(QString(), 124.5, 0, 5, kBand, QStringLiteral("件"), kText);
    band.rule(kListLeft, kBand, kListRight, kBand, 0.3);
}

// Draws the headings of the slip cells in the lists that show the limit. The recipient block is
// told to put the care level at 113 with width 18, which leaves 104 to 113 free for the creation
// kind and ends at 131, where the limit's period begins. drawSlipCells passes the same numbers;
// change both together or the cells leave their headings.
void KyufukanriReport::drawSlipHeadings(ListBand& band, const QString& yokaigoCaption) const
{
    drawRecipientHeadings(band, {kBand, 113, 18}, 10, yokaigoCaption);
    band.textLines(QString(), 104, 0, 9, 10, QStringLiteral("作成\n区分"), kHeading);
    band.textLines(QString(), 131, 0, 16, 10, QStringLiteral("限度額適用期間\n開始年月日\n終了年月日"), kHeading);
    band.textLines(QString(), 147, 0, 16, 10, QStringLiteral("区分支給限度\n基準額"), kHeading);
}

void KyufukanriReport::drawSlipCells(ListBand& band, const db::Query& row) const
{
    drawRecipientCells(band, row, m_lookup, {kBand, 113, 18});
    band.text(QStringLiteral("qrlSakusei"), 104, 0, 9, kBand, sakuseiName(integer(row, QStringLiteral("作成区分コード"))),
              kText, Qt::AlignCenter);
    // The two dates share one cell, the start in the upper half and the end in the lower. A date
    // that is not stored leaves its half without an item.
    const QString start = claimdocuments::storedDateText(row, QStringLiteral("限度額適用期間開始"));
    if (!start.isEmpty())
        band.text(QStringLiteral("qrlStart"), 131, 0, 16, kHalf, start, kText, Qt::AlignCenter);
    const QString end = claimdocuments::storedDateText(row, QStringLiteral("限度額適用期間終了"));
    if (!end.isEmpty())
        band.text(QStringLiteral("qrlEnd"), 131, kHalf, 16, kHalf, end, kText, Qt::AlignCenter);
    // The cell is 15.5 mm in a column of 16, which keeps the right-aligned digits off the next
    // column.
    band.amount(QStringLiteral("qrlGendo"), 147, 0, 15.5, kBand, pNumTextZero(integer(row, QStringLiteral("支給限度額"))),
                kText);
}

KyufukanriLineList::KyufukanriLineList(Layout layout, db::Query& lookup, const StatementListRequest& request)
    : KyufukanriReport(lookup, request), m_layout(layout)
{
}

// The layout decides first, so a short-stay list keeps its name whatever the form. For the others
// form 10 has its own name, and any other form takes the second one.
QString KyufukanriLineList::listName() const
{
    if (m_layout == Layout::ShortStay)
        return QStringLiteral("短期入所サービス給付管理票情報一覧");
    return m_yosikiCD == 10 ? QStringLiteral("訪問通所サービス給付管理票情報一覧")
                            : QStringLiteral("居宅サービス給付管理票情報一覧");
}

// Short stay goes straight to StatementListReport and so passes over the form test in
// KyufukanriReport::title, which would blank its title for forms other than 10 and 12.
QString KyufukanriLineList::title() const
{
    return m_layout == Layout::ShortStay ? StatementListReport::title() : KyufukanriReport::title();
}

// Short-stay slips are stored under kind 2. bindOwn sets this value as :Syubetu, which is what
// separates the two sorts of slip in the query.
int KyufukanriLineList::slipKind() const { return m_layout == Layout::ShortStay ? 2 : KyufukanriReport::slipKind(); }

// Reads the slip table twice: K gives the service lines and KK the slip's total row, so every
// service line carries the total and fillDetail can print it from whichever line comes first.
QString KyufukanriLineList::selectSql(const StatementListRequest& request, const QString& stateCondition) const
{
    QString sql = QStringLiteral(
        "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.ＩＤ番号, R.被保険者番号,"
        " R.保険者番号, R.氏名, K.作成区分コード, K.限度額適用期間開始, K.限度額適用期間終了, K.支給限度額,"
        " K.事業所区分コード, K.サービス種類コード, K.給付計画点数日数,");
    // Each layout reads a column the other does not: short stay the days used before the month,
    // the others the office code they need to find the office name. fillDetail asks for them under
    // the same test.
    sql += m_layout == Layout::ShortStay ? QStringLiteral(" K.前月給付計画日数,") : QStringLiteral(" J.事業所ＣＤ,");
    sql += QStringLiteral(
        " J.事業所番号, J.事業所名, KK.合計点数日数, R.要介護状態区分コード"
        " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.給付管理票情報 K, RECEIPT.給付管理票情報 KK,"
        " BASIC.事業所マスタ J, BASIC.市町村マスタ H"
        " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD");
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("S")) + stateCondition;
    // Line number 99 is the slip's total row. It is left out of K, or it would be printed as one
    // more service line, and it is the only row wanted from KK.
    sql += slipJoin(QStringLiteral("K")) + QStringLiteral(" and K.種別区分コード = :Syubetu and K.明細行番号 <> 99");
    sql += slipJoin(QStringLiteral("KK")) + QStringLiteral(" and KK.種別区分コード = :Syubetu and KK.明細行番号 = 99");
    // Inner joins: a service line whose office has no master row is not listed.
    sql += QStringLiteral(" and K.サービス事業所ＣＤ = J.事業所ＣＤ and R.市町村ＣＤ = H.市町村ＣＤ");
    // The filter applies to K alone. KK stays unfiltered, so the printed total is still that of
    // the whole slip and can be larger than the sum of the lines shown.
    if (narrowed(request))
        sql += QStringLiteral(" and K.サービス種類コード = :KyufukanriSyuruiCD and K.サービス事業所ＣＤ = :KyufukanriJigyosyoCD");
    return sql;
}

// The line number is added to the row order so that the service lines of a slip come in their
// stored sequence.
QStringList KyufukanriLineList::trailingOrder(const StatementListRequest& request) const
{
    return claimdocuments::statementRowsOrder(request.subtotalKey, QStringLiteral("K.明細行番号"));
}

// Uses columnsOf like fillDetail, so headings and cells share their edges. Split and short stay
// put one caption over the last two columns and name each below it; Kind gives both columns a
// caption of full height, since they hold different things there.
void KyufukanriLineList::drawHeadings(ListBand& band, const StatementListRequest&,
                                      const claimdocuments::ListHeaderData&) const
{
    const Columns c = columnsOf(m_layout);
    const bool days = m_layout == Layout::ShortStay;
    const auto heading = [&](qreal left, qreal width, qreal y, qreal height, const QString& caption) {
        band.textLines(QString(), left, y, width, height, caption, kHeading);
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    drawSlipHeadings(band, m_layout == Layout::Kind ? QStringLiteral("要介護\n認定区分") : QStringLiteral("要介護\n状態区分"));
    if (days)
        heading(c.zengetu, c.zengetuWidth, 0, 10, QStringLiteral("前月までの\n利用日数"));
    heading(c.gokei, c.gokeiWidth, 0, 10, days ? QStringLiteral("合計\n日数") : QStringLiteral("合計\n単位数"));
    heading(c.jigyosyo, c.jigyosyoWidth, 0, 10, QStringLiteral("事業所番号\nサービス事業所名"));
    heading(c.syurui, c.syuruiWidth, 0, 10, days ? QStringLiteral("ｻｰﾋﾞｽ種類名") : QStringLiteral("サービス種類名"));
    if (m_layout == Layout::Kind) {
        heading(c.first, c.firstWidth, 0, 10, QStringLiteral("指定/基準該当/\n地域密着型"));
        heading(c.second, c.secondWidth, 0, 10, QStringLiteral("給付計画\n単位数"));
    } else {
        heading(c.first, c.firstWidth + c.secondWidth, 0, 5,
                days ? QStringLiteral("給付計画日数") : QStringLiteral("給付計画単位数"));
        heading(c.first, c.firstWidth, 5, 5, QStringLiteral("指定分"));
        heading(c.second, c.secondWidth, 5, 5, QStringLiteral("基準該当分"));
    }
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

// Fills one service line. The left part describes the slip and is drawn on its first line only;
// the service office, service type and planned figures follow on every line.
void KyufukanriLineList::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    const Columns c = columnsOf(m_layout);
    // On a continuation line the rule starts at the service office, the first column filled there.
    drawRules(band, place, c.jigyosyo);

    if (!place.continuation) {
        drawSlipCells(band, row);
        if (m_layout == Layout::ShortStay)
            band.amount(QStringLiteral("qrlZengetu"), c.zengetu, 0, c.zengetuWidth - 0.5, kBand,
                        pNumTextZero(integer(row, QStringLiteral("前月給付計画日数"))), kText);
        band.amount(QStringLiteral("qrlGokei"), c.gokei, 0, c.gokeiWidth - 0.5, kBand,
                    pNumTextZero(integer(row, QStringLiteral("合計点数日数"))), kText);
        // A slip counts once, on its first line.
        countSlip();
    }

    // The service office of the line, on every line.
    const QString syuruiCD = text(row, QStringLiteral("サービス種類コード"));
    const QString officeName = text(row, QStringLiteral("事業所名")).trimmed();
    band.text(QStringLiteral("qrlJNum"), c.jigyosyo + 1, 0, c.jigyosyoWidth - 1, kHalf,
              u'[' + text(row, QStringLiteral("事業所番号")) + u']', kText);
    // Short stay prints the master's name as it is. The other layouts pass it through
    // LoadKyufuKanriKikanName with the office code and the service type, and therefore need
    // J.事業所ＣＤ in their query.
    band.text(QStringLiteral("qrlJName"), c.jigyosyo + 1, kHalf, c.jigyosyoWidth - 1, kHalf,
              m_layout == Layout::ShortStay
                  ? officeName
                  : LoadKyufuKanriKikanName(m_lookup, officeName,
                                            static_cast<int>(integer(row, QStringLiteral("事業所ＣＤ"))), syuruiCD),
              kText);
    const QString syuruiName = claimdocuments::pGetSyuruiName(m_lookup, syuruiCD);
    // Only this layout breaks a long service name over two lines; the others print it as one text.
    if (m_layout == Layout::Kind)
        band.textLines(QStringLiteral("qrlSyurui"), c.syurui + 0.5, 0, c.syuruiWidth - 1, kBand, twoLines(syuruiName),
                       kText, Qt::AlignLeft | Qt::AlignVCenter);
    else
        band.text(QStringLiteral("qrlSyurui"), c.syurui + 0.5, 0, c.syuruiWidth - 1, kBand, syuruiName, kText);

    const qint64 kind = integer(row, QStringLiteral("事業所区分コード"));
    const QString units = pNumTextZero(integer(row, QStringLiteral("給付計画点数日数")));
    if (m_layout == Layout::Kind) {
        const QString kindName = serviceKindName(kind);
        // A kind without a name draws no item, while the planned units beside it are still
        // printed.
        if (!kindName.isEmpty())
            band.text(QStringLiteral("qrlServiceSikibetu"), c.first, 0, c.firstWidth, kBand, kindName, kText,
                      Qt::AlignCenter);
        // In this layout the units have a column of their own, so they are printed whatever the
        // office kind is.
        band.amount(QStringLiteral("qrlKeikaku"), c.second, 0, c.secondWidth - 0.5, kBand, units, kText);
    } else if (kind == 1 || kind == 2) {
        // Any other office kind leaves both cells blank: the units belong to neither column.
        band.amount(QStringLiteral("qrlSitei"), c.first, 0, c.firstWidth - 0.5, kBand, kind == 1 ? units : QStringLiteral("0"),
                    kText);
        band.amount(QStringLiteral("qrlKijyun"), c.second, 0, c.secondWidth - 0.5, kBand,
                    kind == 2 ? units : QStringLiteral("0"), kText);
    }
}

namespace {

// The support-office list's columns right of the care level.
constexpr qreal kSien = 131;        // the planning office, 50 wide
constexpr qreal kSenmon = 181;      // its care manager, 34 wide
constexpr qreal kItakuUmu = 215;    // consigned or not, 10 wide
constexpr qreal kItaku = 225;       // the consignee office, 40 wide
constexpr qreal kItakuSenmon = 265; // its care manager, to the right edge

} // namespace

TfrmKyufukanri2::TfrmKyufukanri2(db::Query& lookup, const StatementListRequest& request)
    : KyufukanriReport(lookup, request)
{
}

// Has the same form 10 name as KyufukanriLineList, but any other form is named as the
// support-office list.
QString TfrmKyufukanri2::listName() const
{
    return m_yosikiCD == 10 ? QStringLiteral("訪問通所サービス給付管理票情報一覧")
                            : QStringLiteral("居宅サービス給付管理票（支援事業所情報）一覧");
}

QString TfrmKyufukanri2::selectSql(const StatementListRequest& request, const QString& stateCondition) const
{
    // distinct reduces a slip to one row only as long as no selected column differs between its
    // lines. Adding the line number or a service type here would bring a row per line back. Oracle
    // also lets a distinct query be sorted only by selected columns, so a column used for sorting
    // has to stay in the list even if no cell prints it.
    QString sql = QStringLiteral(
        "select distinct H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.フリガナ, R.ＩＤ番号,"
        " R.被保険者番号, R.保険者番号, R.氏名, R.居宅SVC計画作成区分CD, KK.作成区分コード, J.事業所番号, J.事業所名,"
        " KK.担当支援専門員番号, %1 as 支援専門員名, KK.委託有無, JJ.事業所番号 as 委託事業所番号, JJ.事業所名 as 委託事業所名,"
        " KK.委託先支援専門員番号, %2 as 委託支援専門員名, R.要介護状態区分コード"
        " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.給付管理票情報 KK, BASIC.事業所マスタ J,"
        " BASIC.事業所マスタ JJ, BASIC.職員マスタ E, BASIC.職員マスタ EE, BASIC.市町村マスタ H"
        " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD")
                      .arg(staffNameSql(QStringLiteral("E")), staffNameSql(QStringLiteral("EE")));
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("S")) + stateCondition;
    // Every row of the slip, its total row too, collapsed by distinct; a missing office or
    // staff row still lists the slip.
    sql += slipJoin(QStringLiteral("KK")) + QStringLiteral(" and KK.種別区分コード = :Syubetu");
    // J and E stand for the planning office and its care manager, JJ and EE for the office and
    // care manager the work is consigned to. The municipality is joined without (+), so it must
    // exist for the slip to be listed.
    sql += QStringLiteral(" and KK.居宅介護支援事業所CD = J.事業所ＣＤ(+) and KK.委託先事業所ＣＤ = JJ.事業所ＣＤ(+)"
                          " and KK.担当職員ＣＤ = E.職員ＣＤ(+) and KK.委託先職員ＣＤ = EE.職員ＣＤ(+)"
                          " and R.市町村ＣＤ = H.市町村ＣＤ");
    // Here the filter tests the slip's own rows before distinct joins them, so a slip is listed
    // when at least one of its lines is for the chosen service and office.
    if (narrowed(request))
        sql += QStringLiteral(" and KK.サービス種類コード = :KyufukanriSyuruiCD and KK.サービス事業所ＣＤ = :KyufukanriJigyosyoCD");
    return sql;
}

// No line number is handed over, because the distinct query does not select one.
QStringList TfrmKyufukanri2::trailingOrder(const StatementListRequest& request) const
{
    return claimdocuments::statementRowsOrder(request.subtotalKey, QString());
}

// Widths are written as differences between the column edges, so moving one of the constants moves
// the heading on both sides of it. The creation kind at 104 fills the gap the recipient block
// leaves before 113.
void TfrmKyufukanri2::drawHeadings(ListBand& band, const StatementListRequest&, const claimdocuments::ListHeaderData&) const
{
    const auto heading = [&](qreal left, qreal width, qreal y, qreal height, const QString& caption) {
        band.textLines(QString(), left, y, width, height, caption, kHeading);
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    drawRecipientHeadings(band, {kBand, 113, 18}, 10, QStringLiteral("要介護\n認定区分"));
    heading(104, 9, 0, 10, QStringLiteral("作成\n区分"));
    heading(kSien, kSenmon - kSien, 0, 5, QStringLiteral("居宅介護／介護予防支援事業所"));
    heading(kSien, kSenmon - kSien, 5, 5, QStringLiteral("事業所番号・事業所名"));
    heading(kSenmon, kItakuUmu - kSenmon, 0, 10, QStringLiteral("介護支援専門員"));
    heading(kItakuUmu, kItaku - kItakuUmu, 0, 10, QStringLiteral("委託\n有無"));
    heading(kItaku, kItakuSenmon - kItaku, 0, 5, QStringLiteral("委託先の支援事業所"));
    heading(kItaku, kItakuSenmon - kItaku, 5, 5, QStringLiteral("事業所番号・事業所名"));
    heading(kItakuSenmon, kListRight - kItakuSenmon, 0, 10, QStringLiteral("介護支援専門員"));
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

// Draws the recipient and counts the slip on a first line; the office part from kSien on is filled
// on continuation lines too.
void TfrmKyufukanri2::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    drawRules(band, place, kSien);
    if (!place.continuation) {
        drawRecipientCells(band, row, m_lookup, {kBand, 113, 18});
        band.text(QStringLiteral("qrlSakusei"), 104, 0, 9, kBand, sakuseiName(integer(row, QStringLiteral("作成区分コード"))),
                  kText, Qt::AlignCenter);
        countSlip();
    }
    const auto bracketed = [](const QString& number) { return u'[' + number + u']'; };
    const qint64 plan = integer(row, QStringLiteral("居宅SVC計画作成区分CD"));
    // Plan codes 1 and 3 print the planning office. Any other code prints over the full height
    // that the insured person made the plan, even if an office is stored.
    if (plan == 1 || plan == 3) {
        band.text(QStringLiteral("qrlSienNum"), kSien + 0.5, 0, 49, kHalf, bracketed(text(row, QStringLiteral("事業所番号"))), kText);
        band.text(QStringLiteral("qrlSienName"), kSien + 0.5, kHalf, 49, kHalf, text(row, QStringLiteral("事業所名")).trimmed(),
                  kText);
    } else {
        band.text(QStringLiteral("qrlJiko"), kSien + 0.5, 0, 49, kBand, QStringLiteral("被保険者自己作成"), kText);
    }
    // The care managers and the consignment are recorded on the slips from 2006/04.
    if (!fChkSinTeikyo200604(static_cast<int>(integer(row, QStringLiteral("サービス提供年月")))))
        return;
    // Prints a number in brackets in the upper half of a cell. A blank number is skipped, so no
    // empty brackets appear.
    const auto numberCell = [&](const char* name, const QString& column, qreal left) {
        const QString number = text(row, column).trimmed();
        if (!number.isEmpty())
            band.text(QString::fromLatin1(name), left + 0.5, 0, 33, kHalf, bracketed(number), kText);
    };
    numberCell("qrlSienSenmonNo", QStringLiteral("担当支援専門員番号"), kSenmon);
    band.text(QStringLiteral("qrlSienSenmonName"), kSenmon + 0.5, kHalf, 33, kHalf, text(row, QStringLiteral("支援専門員名")),
              kText);
    // Only the stored text "2" means consigned; an empty value or any other code prints as 無.
    band.text(QStringLiteral("qrlItakuUmu"), kItakuUmu, 0, kItaku - kItakuUmu, kBand,
              text(row, QStringLiteral("委託有無")) == u"2" ? QStringLiteral("有") : QStringLiteral("無"), kText,
              Qt::AlignCenter);
    // Number and name of the consignee appear together and depend on the name: without one the
    // number is left out as well. The flag printed before does not depend on it.
    const QString itakuName = text(row, QStringLiteral("委託事業所名")).trimmed();
    if (!itakuName.isEmpty()) {
        band.text(QStringLiteral("qrlItakuSienNum"), kItaku + 0.5, 0, 39, kHalf,
                  bracketed(text(row, QStringLiteral("委託事業所番号"))), kText);
        band.text(QStringLiteral("qrlItakuSienName"), kItaku + 0.5, kHalf, 39, kHalf, itakuName, kText);
    }
    numberCell("qrlItakuSienSenmonNo", QStringLiteral("委託先支援専門員番号"), kItakuSenmon);
    band.text(QStringLiteral("qrlItakuSienSenmonName"), kItakuSenmon + 0.5, kHalf, kListRight - kItakuSenmon - 0.5, kHalf,
              text(row, QStringLiteral("委託支援専門員名")), kText);
}

TfrmKyufukanriTantou::TfrmKyufukanriTantou(db::Query& lookup, const StatementListRequest& request)
    : KyufukanriReport(lookup, request), m_seikyuYM(request.seikyuYM)
{
}

// Tells by the claim month where the care manager comes from: the slip itself or the usage
// history. The join, the sort order and the caption all ask this method, so they follow the same
// source within a run.
bool TfrmKyufukanriTantou::slipStaff() const { return fChkSinSeikyu200604(m_seikyuYM); }

QString TfrmKyufukanriTantou::groupKey(const db::Query& row, int subtotalKey) const
{
    // A change of care manager ends a group whatever the subtotal key.
    return QString::number(integer(row, QStringLiteral("職員ＣＤ"))) + StatementListReport::groupKey(row, subtotalKey);
}

QString TfrmKyufukanriTantou::selectSql(const StatementListRequest& request, const QString& stateCondition) const
{
    QString sql = QStringLiteral(
        "select distinct K.明細行番号, R.フリガナ, H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月,"
        " R.ＩＤ番号, R.被保険者番号, R.保険者番号, R.氏名, K.作成区分コード, K.限度額適用期間開始, K.限度額適用期間終了,"
        " K.支給限度額, K.合計点数日数, R.要介護状態区分コード, U.職員ＣＤ, K.担当支援専門員番号,"
        " TRIM(U.職員姓カナ) || '　' || TRIM(U.職員名カナ) as 職員名カナ, %1 as 職員名"
        " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.給付管理票情報 K, BASIC.市町村マスタ H,"
        " BASIC.サービス機関 V, BASIC.利用履歴 T, BASIC.職員マスタ U"
        " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD")
                      .arg(staffNameSql(QStringLiteral("U")));
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("S")) + stateCondition;
    // Only the total row of a slip is read here, which is why this list shows one line per slip
    // and no service offices.
    sql += slipJoin(QStringLiteral("K")) + QStringLiteral(" and K.種別区分コード = :Syubetu and K.明細行番号 = 99");
    // Keeps usage periods that touch the service month, comparing dates as numbers. For 200605 a
    // period must start by 20060531 and end on or after 20060501, or have no end. Day 31 works for
    // shorter months as well, since nothing is converted to a date. Several matching periods of
    // the same care manager fall together through distinct.
    sql += QStringLiteral(" and R.市町村ＣＤ = H.市町村ＣＤ"
                          " and R.事業所ＣＤ = V.事業所ＣＤ and V.社会資源ＣＤ in (600, 1600, 2350, 3350, 2370, 2600)"
                          " and R.ＩＤ番号 = T.ＩＤ番号 and V.サービス機関ＣＤ = T.サービス機関ＣＤ"
                          " and R.サービス提供年月 * 100 + 31 >= TO_NUMBER(TO_CHAR(T.開始年月日, 'YYYYMMDD'))"
                          " and (R.サービス提供年月 * 100 + 1 <= TO_NUMBER(TO_CHAR(T.終了年月日, 'YYYYMMDD'))"
                          " or T.終了年月日 is null)");
    // From 2006/05 the slip names its care manager; before, the usage history does.
    sql += slipStaff() ? QStringLiteral(" and K.担当職員ＣＤ = U.職員ＣＤ(+)") : QStringLiteral(" and T.職員ＣＤ = U.職員ＣＤ");
    if (narrowed(request))
        sql += QStringLiteral(" and K.サービス種類コード = :KyufukanriSyuruiCD and K.サービス事業所ＣＤ = :KyufukanriJigyosyoCD");
    return sql;
}

// Sorts by care manager before anything else, as groupKey requires, then by the subtotal column,
// the order the user asked for and the fixed row order.
QStringList TfrmKyufukanriTantou::orderColumns(const StatementListRequest& request) const
{
    QStringList columns;
    // The name in kana comes first where the slip names the care manager, so groups run by name.
    // The staff code still follows, because two people can share a name and must not be mixed into
    // one group.
    if (slipStaff())
        columns << QStringLiteral("職員名カナ");
    columns << QStringLiteral("U.職員ＣＤ");
    QString subtotal = claimdocuments::subtotalColumn(request.subtotalKey);
    // Key 2 takes the service month by its selected name, without a table alias, in place of what
    // subtotalColumn returns.
    if (request.subtotalKey == 2)
        subtotal = QStringLiteral("サービス提供年月");
    if (!subtotal.isEmpty())
        columns << subtotal;
    return columns << claimdocuments::sortColumns(request.sortKey, request.direction)
                   << claimdocuments::statementRowsOrder(request.subtotalKey, QStringLiteral("K.明細行番号"));
}

// The base class clears the slip counts, so it has to be called along with the reset of the units
// and the caption kept here.
void TfrmKyufukanriTantou::begin(const db::Query& firstRow, const StatementListRequest& request)
{
    KyufukanriReport::begin(firstRow, request);
    m_groupUnits = 0;
    m_totalUnits = 0;
    m_tantou.clear();
}

// The slip headings end at 163; this list adds the total, the difference from the limit and a
// remarks column that fillDetail leaves blank.
void TfrmKyufukanriTantou::drawHeadings(ListBand& band, const StatementListRequest&,
                                        const claimdocuments::ListHeaderData&) const
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    drawSlipHeadings(band, QStringLiteral("要介護\n状態区分"));
    band.textLines(QString(), 163, 0, 16, 10, QStringLiteral("合計\n単位数"), kHeading);
    band.textLines(QString(), 179, 0, 18, 10, QStringLiteral("区分支給限度\n基準額差異"), kHeading);
    band.textLines(QString(), 197, 0, kListRight - 197, 10, QStringLiteral("備考"), kHeading);
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

// Prints one slip, adds its units to the group and the run, and takes the group's caption from its
// first slip.
void TfrmKyufukanriTantou::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    drawRules(band, place, 197);
    // A continuation row gets only its rule. It returns before the sums, so it adds neither units
    // nor a slip.
    if (place.continuation)
        return;
    drawSlipCells(band, row);
    const qint64 total = integer(row, QStringLiteral("合計点数日数"));
    band.amount(QStringLiteral("qrlGokei"), 163, 0, 15.5, kBand, pNumTextZero(total), kText);
    // Below the limit the room left is marked; over it the excess shows without a mark.
    const qint64 d = integer(row, QStringLiteral("支給限度額")) - total;
    // With a limit of 16580, a total of 15000 leaves 1580 and prints ▲ before it; a total of 17000
    // prints 420 without the mark. An exact match prints as zero without the mark.
    band.amount(QStringLiteral("qrlSai"), 179, 0, 17.5, kBand,
                d > 0 ? QStringLiteral("▲") + pNumTextZero(d) : pNumTextZero(d < 0 ? -d : d), kText);
    // The care manager's caption of the group is its first slip's.
    const bool groupStarts = m_groupCount == 0;
    // groupStarts has to be read before this call, which raises the group count: afterwards no
    // slip would look like the first of its group.
    countSlip();
    m_groupUnits += total;
    m_totalUnits += total;
    if (!groupStarts)
        return;

    const QString number = text(row, QStringLiteral("担当支援専門員番号")).trimmed();
    const QString name = text(row, QStringLiteral("職員名"));
    // All three branches set the caption, so nothing is left over from the group before. An early
    // service month clears it, a slip with a manager number gives the number in brackets and the
    // name, and anything else gives the name alone. The test uses the service month, while
    // slipStaff goes by the claim month.
    if (!fChkSinTeikyo200604(static_cast<int>(integer(row, QStringLiteral("サービス提供年月")))))
        m_tantou.clear();
    else if (slipStaff() && !number.isEmpty())
        m_tantou = u'[' + number + QStringLiteral("]  ") + name;
    else
        m_tantou = name;
}

// Replaces the base version to show the care manager and the units next to the number of slips.
// Both group figures must be cleared here: the zero count is what makes the next slip set a new
// caption.
void TfrmKyufukanriTantou::fillSubtotal(ListBand& band, const QString& caption)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("小計"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlTantou"), 30, 0, 60, kBand, m_tantou, kText);
    band.text(QStringLiteral("qrlHokensya"), 90, 0, 60, kBand, caption, kText);
    band.amount(QStringLiteral("qrlTaniSyokei"), 150, 0, 28.5, kBand, pNumTextZero(m_groupUnits), kText);
    band.text(QString(), 179, 0, 8, kBand, QStringLiteral("単位"), kText);
    band.amount(QStringLiteral("qrlCntSyokei"), 190, 0, 12, kBand, pNumText(m_groupCount), kText);
    band.text(QString(), 202.5, 0, 5, kBand, QStringLiteral("件"), kText);
    m_groupUnits = 0;
    m_groupCount = 0;
}

// Prints the units and slips of the whole run in the same places as a subtotal, then closes the
// list with a rule. These figures were summed row by row and do not depend on the subtotals.
void TfrmKyufukanriTantou::fillTotal(ListBand& band)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("合計"), kText, Qt::AlignCenter);
    band.amount(QStringLiteral("qrlTaniGokei"), 150, 0, 28.5, kBand, pNumTextZero(m_totalUnits), kText);
    band.text(QString(), 179, 0, 8, kBand, QStringLiteral("単位"), kText);
    band.amount(QStringLiteral("qrlCntGokei"), 190, 0, 12, kBand, pNumText(m_totalCount), kText);
    band.text(QString(), 202.5, 0, 5, kBand, QStringLiteral("件"), kText);
    band.rule(kListLeft, kBand, kListRight, kBand, 0.3);
}

namespace {

// Shared by the three entries that print service lines. The report is made anew for a run and
// discarded after it, and the result of printStatementList is handed back.
bool printSlipLines(KyufukanriLineList::Layout layout, db::Query& query, db::Query& lookup,
                    const StatementListRequest& request, statementforms::StatementOutput& output)
{
    KyufukanriLineList report(layout, lookup, request);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace

// Planned units in two columns, one for office kind 1 and one for kind 2.
bool pPrintRKR00950(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printSlipLines(KyufukanriLineList::Layout::Split, query, lookup, request, output);
}

// The office kind as a word beside a single column of planned units; this form can also name the
// kinds 5 and 9.
bool pPrintRKR00953(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printSlipLines(KyufukanriLineList::Layout::Kind, query, lookup, request, output);
}

// Short stay: counts days instead of units, under slip kind 2.
bool pPrintRKR00960(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printSlipLines(KyufukanriLineList::Layout::ShortStay, query, lookup, request, output);
}

bool pPrintRKR00951(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmKyufukanriTantou report(lookup, request);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

bool pPrintRKR00952(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmKyufukanri2 report(lookup, request);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace claimlists
