#include "modules/claims/claimlists/RKR00980.h"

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
constexpr qreal kRemarkText = 5.5;
constexpr qreal kHeading = 6;
constexpr RecipientCellPlace kRecipient{kBand, 104, 16};

// Points by category: the disease, five categories insurance over public expense, remarks.
constexpr qreal kPointsSyobyo = 120;
constexpr qreal kPointsFirst = 160;
constexpr qreal kPointsWidth = 16;
constexpr qreal kPointsTekiyo = 240;

// Fee items: the disease, the statement's unit totals, the item's cells, remarks.
constexpr qreal kItemsSyobyo = 120;
constexpr qreal kItemsGokei = 150;
constexpr qreal kItemsSikibetu = 166;
constexpr qreal kItemsTekiyo = 270;
struct ItemCell {
    const char* name;
    const char* column;
    qreal left;
    qreal width;
};
const ItemCell kItemCells[] = {
    {"qrlTensu", "単位数", 216, 12},          {"qrlKaisuH", "保険回数", 228, 8},
    {"qrlTensuH", "保険サービス単位数", 236, 13}, {"qrlKaisuK", "公費回数", 249, 8},
    {"qrlTensuK", "公費サービス単位数", 257, 13},
};

struct Category {
    const char* heading;
    const char* hokenName;
    const char* hokenColumn;
    const char* kohiName;
    const char* kohiColumn;
};
const Category kCategories[] = {
    {"指導管理等", "qrlSidoH", "指導管理料点数", "qrlSidoK", "公費指導管理料点数"},
    {"単線エックス線", "qrlXrayH", "画像診断点数", "qrlXrayK", "公費画像診断点数"},
    {"ﾘﾊﾋﾞﾘﾃｰｼｮﾝ", "qrlRihaH", "リハビリ点数", "qrlRihaK", "公費リハビリ点数"},
    {"精神科専門療法", "qrlSeisinH", "精神科専門療法点数", "qrlSeisinK", "公費精神専門療法点数"},
    {"合計", "qrlGokeiH", "合計点数", "qrlGokeiK", "公費合計点数"},
};

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

QString recipientSelect()
{
    return QStringLiteral("H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.ＩＤ番号,"
                          " R.被保険者番号, R.保険者番号, R.ＩＤ番号 as ＩＤ番号２, R.氏名");
}

QString recipientWhere(const QString& stateCondition)
{
    return QStringLiteral(" where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD")
           + claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("S")) + stateCondition;
}

} // namespace

TokuteiList::TokuteiList(Layout layout, db::Query& lookup, const StatementListRequest& request)
    : m_layout(layout), m_lookup(lookup), m_yosikiCD(request.yosikiCD)
{
}

QString TokuteiList::listName() const
{
    if (m_layout == Layout::Items) {
        if (m_yosikiCD == 3 || m_yosikiCD == 8 || m_yosikiCD == 42)
            return QStringLiteral("特別療養費情報一覧");
        if (m_yosikiCD == 43 || m_yosikiCD == 44 || m_yosikiCD == 92)
            return QStringLiteral("特別診療費情報一覧");
    }
    return QStringLiteral("特定診療費情報一覧");
}

QString TokuteiList::selectSql(const StatementListRequest&, const QString& stateCondition) const
{
    const QString recipientTables = QStringLiteral(" from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S,");
    const QString municipality = QStringLiteral(" and R.市町村ＣＤ = H.市町村ＣＤ");
    if (m_layout == Layout::Points) {
        return QStringLiteral("select ") + recipientSelect()
               + QStringLiteral(", K.傷病名, K.指導管理料点数, K.リハビリ点数, K.精神科専門療法点数, K.画像診断点数, K.合計点数,"
                                " K.公費指導管理料点数, K.公費リハビリ点数, K.公費精神専門療法点数, K.公費画像診断点数,"
                                " K.公費合計点数, T.摘要, R.要介護状態区分コード")
               + recipientTables
               + QStringLiteral(" RECEIPT.特定診療費情報 K, RECEIPT.摘要情報 T, BASIC.市町村マスタ H")
               + recipientWhere(stateCondition) + claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("K"))
               + QStringLiteral(" and K.適用順位 = 1 and K.順次番号 = 99 and (K.合計点数 > 0 or K.公費合計点数 > 0)")
               + claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("T"), true)
               + QStringLiteral(" and T.摘要区分(+) = '2' and T.適用順位(+) = 1 and T.順次番号(+) = 99") + municipality;
    }
    // The fee items with the statement's totals, then the statement's remarks; the claim-state
    // condition stands in both.
    const QString items =
        QStringLiteral("select ") + recipientSelect()
        + QStringLiteral(", R.フリガナ, K.傷病名, K.識別番号, K.介護特定診療名称, K.単位数, K.保険回数, K.保険サービス単位数,"
                         " K.公費回数, K.公費サービス単位数, K.摘要, G.保険合計単位数, G.公費合計単位数, R.要介護状態区分コード")
        + recipientTables
        + QStringLiteral(" RECEIPT.特定診療費明細情報 K, RECEIPT.特定診療費明細情報 G, BASIC.市町村マスタ H")
        + recipientWhere(stateCondition) + claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("K"))
        + QStringLiteral(" and K.適用順位 = 1") + claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("G"))
        + QStringLiteral(" and G.適用順位 = 1 and G.順次番号 = '99'") + municipality;
    const QString remarks =
        QStringLiteral("select ") + recipientSelect()
        + QStringLiteral(", R.フリガナ, K.傷病名, '', '', 0, 0, 0, 0, 0, T.摘要, K.合計点数, K.公費合計点数, R.要介護状態区分コード")
        + recipientTables + QStringLiteral(" RECEIPT.特定診療費情報 K, RECEIPT.摘要情報 T, BASIC.市町村マスタ H")
        + recipientWhere(stateCondition) + claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("K"))
        + QStringLiteral(" and K.適用順位 = 1") + claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("T"), true)
        + QStringLiteral(" and T.摘要区分(+) = '2' and T.適用順位(+) = 1") + municipality;
    return items + QStringLiteral(" union all ") + remarks;
}

QStringList TokuteiList::orderColumns(const StatementListRequest& request) const
{
    const int key = request.subtotalKey;
    if (m_layout == Layout::Points) {
        QStringList columns;
        const QString subtotal = claimdocuments::subtotalColumn(key);
        if (!subtotal.isEmpty())
            columns << subtotal;
        return columns << claimdocuments::sortColumns(request.sortKey, request.direction)
                       << claimdocuments::statementRowsOrder(key, QStringLiteral("T.摘要番号"));
    }
    // A union orders by the positions of its columns: 6 service month, 7 recipient, 8 insured
    // person, 9 insurer, 12 kana, 24 care level.
    const QString direction = request.direction == 1 ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    QStringList sort;
    switch (request.sortKey) {
    case 1: sort = {QStringLiteral("7") + direction, QStringLiteral("6"), QStringLiteral("8")}; break;
    case 2: sort = {QStringLiteral("8") + direction, QStringLiteral("7"), QStringLiteral("6")}; break;
    default: sort = {QStringLiteral("12") + direction, QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("8")}; break;
    }
    switch (key) {
    case 1: return QStringList{QStringLiteral("9")} << sort << QStringLiteral("6");
    case 2: return QStringList{QStringLiteral("6")} << sort << QStringLiteral("9");
    case 3: return QStringList{QStringLiteral("24")} << sort << QStringLiteral("9") << QStringLiteral("6");
    default: return sort << QStringLiteral("9") << QStringLiteral("6");
    }
}

void TokuteiList::begin(const db::Query&, const StatementListRequest&)
{
    m_group = Sums{};
    m_total = Sums{};
}

void TokuteiList::drawHeadings(ListBand& band, const StatementListRequest&, const claimdocuments::ListHeaderData&) const
{
    const auto heading = [&](qreal left, qreal width, qreal y, qreal height, const QString& caption) {
        band.textLines(QString(), left, y, width, height, caption, kHeading);
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    drawRecipientHeadings(band, kRecipient, 10, QStringLiteral("要介護\n認定区分"));
    if (m_layout == Layout::Points) {
        heading(kPointsSyobyo, kPointsFirst - kPointsSyobyo, 0, 10, QStringLiteral("傷病名"));
        heading(kPointsFirst, 5 * kPointsWidth, 0, 3.4, QStringLiteral("特定診療費"));
        for (int i = 0; i < 5; ++i) {
            heading(kPointsFirst + kPointsWidth * i, kPointsWidth, 3.3, 3.4, QString::fromUtf8(kCategories[i].heading));
            heading(kPointsFirst + kPointsWidth * i, kPointsWidth, 6.6, 3.4, QStringLiteral("保険分／公費分"));
        }
        heading(kPointsTekiyo, kListRight - kPointsTekiyo, 0, 10, QStringLiteral("摘要"));
    } else {
        heading(kItemsSyobyo, kItemsGokei - kItemsSyobyo, 0, 10, QStringLiteral("傷病名"));
        heading(kItemsGokei, kItemsSikibetu - kItemsGokei, 0, 10, QStringLiteral("合計単位数\n保険分\n公費分"));
        heading(kItemsSikibetu, 10, 0, 10, QStringLiteral("識別\n番号"));
        heading(kItemsSikibetu + 10, 40, 0, 10, QStringLiteral("内容"));
        const char* captions[] = {"単位数", "回数", "保険分\n単位数", "公費\n回数", "公費分\n単位数"};
        for (int i = 0; i < 5; ++i)
            heading(kItemCells[i].left, kItemCells[i].width, 0, 10, QString::fromUtf8(captions[i]));
        heading(kItemsTekiyo, kListRight - kItemsTekiyo, 0, 10, QStringLiteral("摘要"));
    }
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

qreal TokuteiList::bandHeight(ListBandKind) const { return kBand; }

void TokuteiList::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    const bool items = m_layout == Layout::Items;
    const qreal shortRule = items ? kItemsSikibetu : kPointsTekiyo;
    if (place.continuation && !place.firstBandOfPage)
        band.rule(shortRule, 0, kListRight, 0, 0.1, QStringLiteral("qrsUpLine2"));
    else
        band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    if (place.bandOnPage == linesPerPage())
        band.rule(kListLeft, kBand, kListRight, kBand, 0.2, QStringLiteral("qrsBottomLine"));

    if (!place.continuation) {
        drawRecipientCells(band, row, m_lookup, kRecipient);
        const qreal syobyo = items ? kItemsSyobyo : kPointsSyobyo;
        const qreal syobyoRight = items ? kItemsGokei : kPointsFirst;
        band.text(QStringLiteral("qrlSyobyo"), syobyo + 0.5, 0, syobyoRight - syobyo - 1, kBand,
                  text(row, QStringLiteral("傷病名")).trimmed(), kText);
        if (items) {
            const qint64 hoken = integer(row, QStringLiteral("保険合計単位数"));
            const qint64 kohi = integer(row, QStringLiteral("公費合計単位数"));
            band.amount(QStringLiteral("qrlGokeiH"), kItemsGokei, 0, 15.5, kHalf, pNumText(hoken), kText);
            band.amount(QStringLiteral("qrlGokeiK"), kItemsGokei, kHalf, 15.5, kHalf, pNumText(kohi), kText);
            for (Sums* sums : {&m_group, &m_total}) {
                sums->hoken += hoken;
                sums->kohi += kohi;
            }
        } else {
            for (int i = 0; i < 5; ++i) {
                const Category& c = kCategories[i];
                const qreal x = kPointsFirst + kPointsWidth * i;
                band.amount(QString::fromLatin1(c.hokenName), x, 0, kPointsWidth - 0.5, kHalf,
                            pNumText(integer(row, QString::fromUtf8(c.hokenColumn))), kText);
                band.amount(QString::fromLatin1(c.kohiName), x, kHalf, kPointsWidth - 0.5, kHalf,
                            pNumText(integer(row, QString::fromUtf8(c.kohiColumn))), kText);
            }
        }
        // A statement counts once, on its first line.
        ++m_group.count;
        ++m_total.count;
    }

    if (items) {
        band.text(QStringLiteral("qrlSikibetu"), kItemsSikibetu, 0, 10, kBand, text(row, QStringLiteral("識別番号")).trimmed(),
                  kText, Qt::AlignCenter);
        band.text(QStringLiteral("qrlNaiyo"), kItemsSikibetu + 10.5, 0, 39.5, kBand,
                  text(row, QStringLiteral("介護特定診療名称")).trimmed(), kText);
        for (const ItemCell& cell : kItemCells)
            band.amount(QString::fromLatin1(cell.name), cell.left, 0, cell.width - 0.5, kBand,
                        pNumText(integer(row, QString::fromUtf8(cell.column))), kText);
    }
    const qreal tekiyo = items ? kItemsTekiyo : kPointsTekiyo;
    band.text(QStringLiteral("qrlTekiyo"), tekiyo + 0.5, 0, kListRight - tekiyo - 0.5, kBand,
              text(row, QStringLiteral("摘要")).trimmed(), kRemarkText);
}

void TokuteiList::fillSums(ListBand& band, const Sums& sums, const QString& suffix) const
{
    band.amount(QStringLiteral("qrlCnt") + suffix, 90, 0, 12, kBand, pNumText(sums.count), kText);
    band.text(QString(), 102.5, 0, 5, kBand, QStringLiteral("件"), kText);
    if (m_layout == Layout::Items) {
        band.amount(QStringLiteral("qrl%1TenH").arg(suffix), kItemsGokei, 0, 15.5, kHalf, pNumText(sums.hoken), kText);
        band.amount(QStringLiteral("qrl%1TenK").arg(suffix), kItemsGokei, kHalf, 15.5, kHalf, pNumText(sums.kohi), kText);
    }
}

void TokuteiList::fillSubtotal(ListBand& band, const QString& caption)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("小計"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHokensya"), 30, 0, 60, kBand, caption, kText);
    fillSums(band, m_group, QStringLiteral("Syokei"));
    m_group = Sums{};
}

void TokuteiList::fillTotal(ListBand& band)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("合計"), kText, Qt::AlignCenter);
    fillSums(band, m_total, QStringLiteral("Gokei"));
    band.rule(kListLeft, kBand, kListRight, kBand, 0.3);
}

namespace {

bool printTokutei(TokuteiList::Layout layout, db::Query& query, db::Query& lookup, const StatementListRequest& request,
                  statementforms::StatementOutput& output)
{
    TokuteiList report(layout, lookup, request);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace

bool pPrintRKR00980(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printTokutei(TokuteiList::Layout::Points, query, lookup, request, output);
}

bool pPrintRKR00981(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printTokutei(TokuteiList::Layout::Items, query, lookup, request, output);
}

} // namespace claimlists
