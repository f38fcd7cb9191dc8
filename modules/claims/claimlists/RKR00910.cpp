#include "modules/claims/claimlists/RKR00910.h"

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
using claimdocuments::pNumTextZero;
using claimdocuments::StatementListRequest;

namespace {

constexpr qreal kBand = 6.2;
constexpr qreal kText = 6.5;
constexpr qreal kHeading = 6;
constexpr RecipientCellPlace kRecipient{kBand, 104, 16};

// A meal cell: its place in each layout (0 where the layout has none), width, format and the
// slot it adds to (-1 none).
struct MealCell {
    const char* name;
    const char* column;
    qreal statements;
    qreal lines;
    qreal width;
    bool amount;  // zero prints "0"
    int slot;
    const char* heading;
};
const MealCell kCells[] = {
    {"qrlKNissu", "基本食日数", 120, 0, 8, false, -1, "基本食\n日数"},
    {"qrlKTanka", "基本食単価", 128, 0, 10, false, -1, "基本食\n単価"},
    {"qrlKKingaku", "基本食金額", 138, 0, 12, false, 1, "基本食\n金額"},
    {"qrlTNissu", "特別食日数", 150, 0, 8, false, -1, "特別食\n日数"},
    {"qrlTTanka", "特別食単価", 158, 0, 10, false, -1, "特別食\n単価"},
    {"qrlTKingaku", "特別食金額", 168, 0, 12, false, 2, "特別食\n金額"},
    {"qrlNobe", "食事延べ日数", 180, 120, 10, false, 3, "食事延べ\n日数"},
    {"qrlKohiNobe", "公費食事延べ日数", 190, 130, 10, false, 4, "うち公費\n日数"},
    {"qrlHigaku", "標準負担額日額", 200, 140, 12, true, -1, "標準負担額\n日額"},
    {"qrlTeikyohi", "食事提供費合計", 212, 152, 15, true, 5, "食事提供費\n合計"},
    {"qrlGetugaku", "標準負担額月額", 227, 167, 15, true, 6, "標準負担額\n月額"},
    {"qrlHokengaku", "食事請求額", 242, 182, 16, true, 7, "保険請求分"},
    {"qrlKohigaku", "公費食事請求分", 258, 198, 16, true, 8, "公費請求分"},
};
// The service line's cells of the later layout.
constexpr qreal kService = 214;
struct ServiceCell {
    const char* name;
    const char* column;
    qreal left;
    qreal width;
    const char* heading;
};
const ServiceCell kServiceCells[] = {
    {"qrlTanka", "点数", 260, 9, "単価"}, {"qrlNisu", "日数回数", 269, 7, "日数"}, {"qrlKingaku", "サービス点数", 276, 13, "金額"}};

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

} // namespace

SyokujiList::SyokujiList(Layout layout, db::Query& lookup) : m_layout(layout), m_lookup(lookup) {}

QString SyokujiList::selectSql(const StatementListRequest&, const QString& stateCondition) const
{
    const bool lines = m_layout == Layout::ServiceLines;
    QString sql = QStringLiteral(
        "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, SH.サービス提供年月, SH.ＩＤ番号, SH.被保険者番号,");
    if (!lines)
        sql += QStringLiteral(" SH.基本食日数, SH.基本食単価, SH.基本食金額, SH.特別食日数, SH.特別食単価, SH.特別食金額,");
    sql += QStringLiteral(" SH.食事延べ日数, SH.公費食事延べ日数, SH.標準負担額日額, SH.食事提供費合計, SH.標準負担額月額,"
                          " SH.食事請求額, SH.公費食事請求分,");
    if (lines)
        sql += QStringLiteral(" M.サービス種類コード, M.サービス項目コード, M.サービス名称, M.点数, M.日数回数, M.サービス点数,");
    sql += QStringLiteral(" R.保険者番号, R.氏名, R.要介護状態区分コード"
                          " from RECEIPT.食事費用情報 SH, RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S,");
    if (lines)
        sql += QStringLiteral(" RECEIPT.明細情報 M,");
    sql += QStringLiteral(" BASIC.市町村マスタ H where SH.請求年月 = :SeikyuYM and SH.事業所ＣＤ = :JigyosyoCD"
                          " and SH.様式ＣＤ = :YosikiCD and SH.適用順位 = 1");
    sql += claimdocuments::statementKeysJoin(QStringLiteral("SH"), QStringLiteral("R"))
           + claimdocuments::statementKeysJoin(QStringLiteral("SH"), QStringLiteral("S")) + stateCondition;
    sql += QStringLiteral(" and SH.食事延べ日数 > 0");
    // A statement without a meal service line still gives its one line.
    if (lines)
        sql += claimdocuments::statementKeysJoin(QStringLiteral("SH"), QStringLiteral("M"), true)
               + QStringLiteral(" and M.適用順位(+) = 1 and M.サービス種類コード(+) = '50'");
    sql += QStringLiteral(" and SH.市町村ＣＤ = H.市町村ＣＤ");
    return sql;
}

QStringList SyokujiList::orderColumns(const StatementListRequest& request) const
{
    if (m_layout == Layout::Statements)
        return StatementListReport::orderColumns(request);
    // A statement's service lines stay together: the insurer and the service month follow the
    // subtotal's column.
    const QStringList sort = claimdocuments::sortColumns(request.sortKey, request.direction);
    const QString hoken = QStringLiteral("R.保険者番号");
    const QString month = QStringLiteral("R.サービス提供年月");
    switch (request.subtotalKey) {
    case 1: return QStringList{hoken, month} << sort;
    case 2: return QStringList{month, hoken} << sort;
    case 3: return QStringList{QStringLiteral("R.要介護状態区分コード"), month} << sort;
    default: return QStringList(sort) << hoken << month;
    }
}

void SyokujiList::begin(const db::Query&, const StatementListRequest&)
{
    m_group = Sums{};
    m_total = Sums{};
}

void SyokujiList::drawHeadings(ListBand& band, const StatementListRequest&, const claimdocuments::ListHeaderData&) const
{
    const bool lines = m_layout == Layout::ServiceLines;
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    drawRecipientHeadings(band, kRecipient, 10, QStringLiteral("要介護\n状態区分"));
    for (const MealCell& c : kCells) {
        const qreal left = lines ? c.lines : c.statements;
        if (left > 0)
            band.textLines(QString(), left, 0, c.width, 10, QString::fromUtf8(c.heading), kHeading);
    }
    if (lines) {
        band.textLines(QString(), kService, 0, 14, 10, QStringLiteral("サービス\nコード"), kHeading);
        band.textLines(QString(), kService + 14, 0, 32, 10, QStringLiteral("サービス名称"), kHeading);
        for (const ServiceCell& c : kServiceCells)
            band.textLines(QString(), c.left, 0, c.width, 10, QString::fromUtf8(c.heading), kHeading);
    }
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

qreal SyokujiList::bandHeight(ListBandKind) const { return kBand; }

void SyokujiList::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    const bool lines = m_layout == Layout::ServiceLines;
    // One line a statement before 2003/05; from then on its service lines follow its first.
    const bool continuation = lines && place.continuation;
    if (continuation && !place.firstBandOfPage)
        band.rule(kService, 0, kListRight, 0, 0.1, QStringLiteral("qrsUpLine2"));
    else
        band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    if (place.bandOnPage == linesPerPage())
        band.rule(kListLeft, kBand, kListRight, kBand, 0.2, QStringLiteral("qrsBottomLine"));

    if (!continuation) {
        drawRecipientCells(band, row, m_lookup, kRecipient);
        for (const MealCell& c : kCells) {
            const qreal left = lines ? c.lines : c.statements;
            if (left <= 0)
                continue;
            const qint64 value = integer(row, QString::fromUtf8(c.column));
            band.amount(QString::fromLatin1(c.name), left, 0, c.width - 0.5, kBand,
                        c.amount ? pNumTextZero(value) : pNumText(value), kText);
            if (c.slot >= 0) {
                m_group[c.slot] += value;
                m_total[c.slot] += value;
            }
        }
        ++m_group[0];
        ++m_total[0];
    }
    if (!lines)
        return;
    const QString type = text(row, QStringLiteral("サービス種類コード")).trimmed();
    const QString item = text(row, QStringLiteral("サービス項目コード")).trimmed();
    if (!type.isEmpty() && !item.isEmpty())
        band.text(QStringLiteral("qrlSabisuCodo"), kService, 0, 14, kBand, type + QStringLiteral("・") + item, kText,
                  Qt::AlignCenter);
    band.text(QStringLiteral("qrlMeisyo"), kService + 14.5, 0, 31.5, kBand, text(row, QStringLiteral("サービス名称")).trimmed(),
              kText);
    for (const ServiceCell& c : kServiceCells)
        band.amount(QString::fromLatin1(c.name), c.left, 0, c.width - 0.5, kBand,
                    pNumText(integer(row, QString::fromUtf8(c.column))), kText);
}

void SyokujiList::fillSums(ListBand& band, const Sums& sums, const QString& suffix) const
{
    const bool lines = m_layout == Layout::ServiceLines;
    band.amount(QStringLiteral("qrlCnt") + suffix, 90, 0, 12, kBand, pNumText(sums[0]), kText);
    band.text(QString(), 102.5, 0, 5, kBand, QStringLiteral("件"), kText);
    for (const MealCell& c : kCells) {
        const qreal left = lines ? c.lines : c.statements;
        if (left <= 0 || c.slot < 0)
            continue;
        band.amount(QString::fromLatin1(c.name) + suffix, left, 0, c.width - 0.5, kBand,
                    c.amount ? pNumTextZero(sums[c.slot]) : pNumText(sums[c.slot]), kText);
    }
}

void SyokujiList::fillSubtotal(ListBand& band, const QString& caption)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("小計"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHokensya"), 30, 0, 60, kBand, caption, kText);
    fillSums(band, m_group, QStringLiteral("Syokei"));
    m_group = Sums{};
}

void SyokujiList::fillTotal(ListBand& band)
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, kBand, QStringLiteral("合計"), kText, Qt::AlignCenter);
    fillSums(band, m_total, QStringLiteral("Gokei"));
    band.rule(kListLeft, kBand, kListRight, kBand, 0.3);
}

bool pPrintRKR00910(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    SyokujiList report(SyokujiList::Layout::Statements, lookup);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

bool pPrintRKR00911(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    SyokujiList report(SyokujiList::Layout::ServiceLines, lookup);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace claimlists
