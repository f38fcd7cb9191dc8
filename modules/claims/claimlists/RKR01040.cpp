#include "modules/claims/claimlists/RKR01040.h"

#include "modules/claims/claimlists/RecipientCells.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace claimlists {

using claimdocuments::DetailRow;
using claimdocuments::ListBand;
using claimdocuments::ListBandKind;
using claimdocuments::kListLeft;
using claimdocuments::kListRight;
using claimdocuments::pNumText;
using claimdocuments::StatementListRequest;

namespace {

constexpr qreal kBand = 6.2;
constexpr qreal kHalf = kBand / 2;
constexpr qreal kText = 6.5;
constexpr qreal kHeading = 6;
constexpr RecipientCellPlace kRecipient{kBand, 104, 16};

struct Cell {
    const char* name;
    const char* column;
    qreal left;
    qreal width;
    const char* heading;
};
// The statement's totals, on its first line.
const Cell kStatementCells[] = {
    {"qrlRiyosyaKei1", "費用額合計", 120, 12, "費用額\n合計"},
    {"qrlRiyosyaKei2", "保険分請求額合計", 132, 12, "保険分\n請求額合計"},
    {"qrlRiyosyaKei3", "利用者負担額合計", 144, 12, "利用者\n負担額合計"},
    {"qrlRiyosyaKei4", "公費請求額", 156, 12, "公費\n請求額"},
    {"qrlRiyosyaKei5", "公費本人負担月額", 168, 12, "公費本人\n負担月額"},
};
constexpr qreal kCode = 180;
constexpr qreal kNaiyo = 192;
// The cost line's amounts; the four summed by food and residence are marked by their slot.
struct AmountCell {
    Cell cell;
    int slot;  // -1 not summed
};
const AmountCell kLineCells[] = {
    {{"qlrHiyoTanka", "費用単価", 216, 8, "費用\n単価"}, -1},
    {{"qrlFutanGendo", "負担限度額", 224, 8, "負担\n限度額"}, -1},
    {{"qrlNissuu", "日数", 232, 6, "日数"}, -1},
    {{"qrlHiyoGaku", "費用額", 238, 11, "費用額"}, 0},
    {{"qrlHokenSeikyuGaku", "保険分請求額", 249, 11, "保険分\n請求額"}, 1},
    {{"qrlKohiNissuu", "公費日数", 260, 6, "公費\n日数"}, -1},
    {{"qrlKohiFutanGaku", "公費負担額", 266, 11, "公費分\n負担額"}, 2},
    {{"qrlRiyosyaFutanGaku", "利用者負担額", 277, 11, "利用者\n負担額"}, 3},
};

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

const char* const kKeys[] = {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "被保険者番号", "様式ＣＤ"};

// " and a.k = b.k" for the given columns.
QString joinOn(const QString& a, const QString& b, const QStringList& columns)
{
    QString sql;
    for (const QString& column : columns)
        sql += QStringLiteral(" and %1.%3 = %2.%3").arg(a, b, column);
    return sql;
}

QStringList keyColumns()
{
    QStringList columns;
    for (const char* key : kKeys)
        columns << QString::fromUtf8(key);
    return columns;
}

} // namespace

TfrmTokuteiNyusyosya::TfrmTokuteiNyusyosya(db::Query& lookup, const StatementListRequest& request)
    : m_lookup(lookup), m_yosikiCD(request.yosikiCD)
{
}

QString TfrmTokuteiNyusyosya::listName() const
{
    const int f = m_yosikiCD;
    const bool preventive = f >= 22 && f != 43 && f != 63 && f != 65 && f != 92;
    return preventive ? QStringLiteral("特定入所者介護予防サービス費等一覧") : QStringLiteral("特定入所者介護サービス費等一覧");
}

bool TfrmTokuteiNyusyosya::isFood(const QString& itemCode) { return itemCode.mid(2, 2) == u"11"; }

QString TfrmTokuteiNyusyosya::selectSql(const StatementListRequest&, const QString& stateCondition) const
{
    const QStringList keys = keyColumns();
    const QString keyList = keys.join(QStringLiteral(", "));
    const QStringList itemKeys = keys + QStringList{QStringLiteral("サービス種類コード"), QStringLiteral("サービス項目コード"),
                                                    QStringLiteral("費用単価")};
    // The public-expense days and amount of an item over every payer, and the statement's
    // public-expense claim and share over every payer.
    const QString k2 = QStringLiteral("(select %1, sum(公費負担額) as 公費負担額, sum(公費日数) as 公費日数"
                                      " from RECEIPT.特定入所介護SVC費等 group by %1) K2")
                           .arg(itemKeys.join(QStringLiteral(", ")));
    const QString g2 = QStringLiteral("(select %1, sum(公費請求額) as 公費請求額, sum(公費本人負担月額) as 公費本人負担月額"
                                      " from RECEIPT.特定入所介護SVC費等 where 順次番号 = 99 group by %1) G2")
                           .arg(keyList);
    QString sql = QStringLiteral(
        "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.ＩＤ番号, R.被保険者番号,"
        " R.保険者番号, R.氏名, R.フリガナ, K.サービス種類コード, K.サービス項目コード, K.サービス名称, K.費用単価, K.負担限度額,"
        " K.日数, K2.公費日数, K.費用額, K.保険分請求額, K2.公費負担額, K.利用者負担額, G.費用額合計, G.保険分請求額合計,"
        " G.利用者負担額合計, G2.公費請求額, G2.公費本人負担月額, R.要介護状態区分コード"
        " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.特定入所介護SVC費等 K, RECEIPT.特定入所介護SVC費等 G, ");
    sql += k2 + QStringLiteral(", ") + g2 + QStringLiteral(", BASIC.市町村マスタ H");
    sql += QStringLiteral(" where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD");
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("S")) + stateCondition;
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("K")) + QStringLiteral(" and K.適用順位 = 1");
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("G"))
           + QStringLiteral(" and G.適用順位 = 1 and G.順次番号 = 99");
    sql += joinOn(QStringLiteral("K"), QStringLiteral("K2"), itemKeys);
    sql += joinOn(QStringLiteral("G"), QStringLiteral("G2"), keys);
    sql += QStringLiteral(" and R.市町村ＣＤ = H.市町村ＣＤ");
    return sql;
}

QStringList TfrmTokuteiNyusyosya::trailingOrder(const StatementListRequest& request) const
{
    return claimdocuments::statementRowsOrder(request.subtotalKey, QStringLiteral("K.順次番号"));
}

void TfrmTokuteiNyusyosya::begin(const db::Query&, const StatementListRequest&)
{
    m_group = Sums{};
    m_total = Sums{};
}

void TfrmTokuteiNyusyosya::drawHeadings(ListBand& band, const StatementListRequest&,
                                        const claimdocuments::ListHeaderData&) const
{
    const auto heading = [&](qreal left, qreal width, const QString& caption) {
        band.textLines(QString(), left, 0, width, 10, caption, kHeading);
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    drawRecipientHeadings(band, kRecipient, 10, QStringLiteral("要介護\n認定区分"));
    for (const Cell& c : kStatementCells)
        heading(c.left, c.width, QString::fromUtf8(c.heading));
    heading(kCode, kNaiyo - kCode, QStringLiteral("ｻｰﾋﾞｽｺｰﾄﾞ"));
    heading(kNaiyo, kLineCells[0].cell.left - kNaiyo, QStringLiteral("サービス内容"));
    for (const AmountCell& a : kLineCells)
        heading(a.cell.left, a.cell.width, QString::fromUtf8(a.cell.heading));
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

qreal TfrmTokuteiNyusyosya::bandHeight(ListBandKind) const { return kBand; }

void TfrmTokuteiNyusyosya::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    if (place.continuation && !place.firstBandOfPage)
        band.rule(kCode, 0, kListRight, 0, 0.1, QStringLiteral("qrsUpLine2"));
    else
        band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    if (place.bandOnPage == linesPerPage())
        band.rule(kListLeft, kBand, kListRight, kBand, 0.2, QStringLiteral("qrsBottomLine"));

    if (!place.continuation) {
        drawRecipientCells(band, row, m_lookup, kRecipient);
        for (std::size_t i = 0; i < std::size(kStatementCells); ++i) {
            const Cell& c = kStatementCells[i];
            const qint64 value = integer(row, QString::fromUtf8(c.column));
            band.amount(QString::fromLatin1(c.name), c.left, 0, c.width - 0.5, kBand, pNumText(value), kText);
            m_group.statement[i] += value;
            m_total.statement[i] += value;
        }
        // A statement counts once, on its first line.
        ++m_group.count;
        ++m_total.count;
    }

    const QString itemCode = text(row, QStringLiteral("サービス項目コード"));
    band.text(QStringLiteral("qrlCode"), kCode, 0, kNaiyo - kCode, kBand,
              text(row, QStringLiteral("サービス種類コード")) + QStringLiteral("・") + itemCode, kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlNaiyo"), kNaiyo + 0.5, 0, kLineCells[0].cell.left - kNaiyo - 1, kBand,
              text(row, QStringLiteral("サービス名称")), kText);
    const bool food = isFood(itemCode);
    for (const AmountCell& a : kLineCells) {
        const qint64 value = integer(row, QString::fromUtf8(a.cell.column));
        band.amount(QString::fromLatin1(a.cell.name), a.cell.left, 0, a.cell.width - 0.5, kBand, pNumText(value), kText);
        if (a.slot < 0)
            continue;
        // Every line, continuation or not, adds to the food or the residence sums.
        for (Sums* sums : {&m_group, &m_total})
            (food ? sums->food : sums->residence)[a.slot] += value;
    }
}

void TfrmTokuteiNyusyosya::fillSums(ListBand& band, const Sums& sums, const QString& prefix, bool captions) const
{
    band.amount(QStringLiteral("qrlCnt") + prefix, 90, 0, 12, kHalf, pNumText(sums.count), kText);
    band.text(QString(), 102.5, 0, 5, kHalf, QStringLiteral("件"), kText);
    for (std::size_t i = 0; i < std::size(kStatementCells); ++i) {
        const Cell& c = kStatementCells[i];
        band.amount(QStringLiteral("qrl%1%2").arg(prefix).arg(i + 1), c.left, 0, c.width - 0.5, kHalf,
                    pNumText(sums.statement[i]), kText);
    }
    if (captions) {
        band.text(QString(), kNaiyo, 0, 24, kHalf, QStringLiteral("<食費>"), kText, Qt::AlignRight | Qt::AlignVCenter);
        band.text(QString(), kNaiyo, kHalf, 24, kHalf, QStringLiteral("<居住費>"), kText, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const AmountCell& a : kLineCells) {
        if (a.slot < 0)
            continue;
        const QString name = QStringLiteral("qrl%1%2").arg(prefix).arg(6 + a.slot);
        band.amount(name + u'1', a.cell.left, 0, a.cell.width - 0.5, kHalf, pNumText(sums.food[a.slot]), kText);
        band.amount(name + u'2', a.cell.left, kHalf, a.cell.width - 0.5, kHalf, pNumText(sums.residence[a.slot]), kText);
    }
}

void TfrmTokuteiNyusyosya::fillSubtotal(ListBand& band, const QString& caption)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kHalf, QStringLiteral("小計"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHokensya"), 30, 0, 60, kHalf, caption, kText);
    fillSums(band, m_group, QStringLiteral("Syokei"), true);
    m_group = Sums{};
}

void TfrmTokuteiNyusyosya::fillTotal(ListBand& band)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kHalf, QStringLiteral("合計"), kText, Qt::AlignCenter);
    fillSums(band, m_total, QStringLiteral("Gokei"), false);
    band.rule(kListLeft, kBand, kListRight, kBand, 0.3);
}

bool pPrintRKR01040(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    // Every service type of the statements is listed, whatever the menu chose.
    StatementListRequest all = request;
    all.syuruiCD.clear();
    TfrmTokuteiNyusyosya report(lookup, all);
    return claimdocuments::printStatementList(report, query, lookup, all, output);
}

} // namespace claimlists
