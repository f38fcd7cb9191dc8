#include "modules/claims/claimlists/RKR00970.h"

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

constexpr qreal kText = 6.5;  // points
constexpr qreal kRemarkText = 5.5;
constexpr qreal kHeading = 6;

// The columns of a layout: left edges and widths in mm.
struct Columns {
    qreal lineHeight;
    qreal yokaigo, yokaigoWidth;
    qreal kbn;                       // the part's caption (所定 / 緊急); 0 for none
    qreal no, name, nameWidth, start, startWidth;
    qreal tani, nissu, syokei;       // units 9, days 6, subtotal 10 wide
    qreal osin, osinNissu, osinNissuWidth, iryo, iryoWidth;
    qreal special, specialWidth;     // five special treatments side by side
    qreal gokei;                     // 10 wide
    qreal tekiyo;                    // to the right edge
};

Columns columnsOf(KinkyujiList::Layout layout)
{
    if (layout == KinkyujiList::Layout::Emergency)
        return {8.6, 104, 16, 0, 120, 124, 20, 144, 13, 192, 201, 207, 157, 164, 6, 170, 22, 217, 8.5, 259.5, 269.5};
    return {16.2, 104, 14, 118, 124, 128, 20, 148, 13, 161, 170, 176, 186, 192, 5, 197, 18, 215, 8, 255, 265};
}

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

// A day count as printed: the number when above 0, else one blank.
QString days(qint64 count) { return count > 0 ? QString::number(count) : QStringLiteral(" "); }

const QString kCircled[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")};
const QString kNumbers[] = {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３")};

// The three diseases of a part with their start dates, in the part's three sub-lines.
void drawDiseases(ListBand& band, const db::Query& row, const Columns& c, qreal top, qreal partHeight,
                  const QString& suffix, const QString& nameColumn, const QString& dateColumn)
{
    const qreal sub = partHeight / 3;
    for (int i = 0; i < 3; ++i) {
        const qreal y = top + sub * i;
        const QString n = QString::number(i + 1);
        band.text(QStringLiteral("qrlLabe") + n + suffix, c.no, y, 4, sub, kCircled[i], kText, Qt::AlignCenter);
        band.text(QStringLiteral("qrlSyobyo") + n + suffix, c.name + 0.5, y, c.nameWidth - 0.5, sub,
                  text(row, nameColumn + kNumbers[i]).trimmed(), kText);
        const QString start = claimdocuments::storedDateText(row, dateColumn + kNumbers[i]);
        if (!start.isEmpty())
            band.text(QStringLiteral("qrlKaisi") + n + suffix, c.start, y, c.startWidth, sub, start, kText, Qt::AlignCenter);
    }
}

// The management units, days and subtotal of a part.
void drawManagement(ListBand& band, const db::Query& row, const Columns& c, qreal top, qreal height,
                    const QString& suffix, const QString& tani, const QString& nissu, const QString& syokei)
{
    band.amount(QStringLiteral("qrlKTani") + suffix, c.tani, top, 8.5, height, pNumText(integer(row, tani)), kText);
    band.amount(QStringLiteral("qrlKNissuu") + suffix, c.nissu, top, 5.5, height, pNumText(integer(row, nissu)), kText);
    band.amount(QStringLiteral("qrlKSyokei") + suffix, c.syokei, top, 9.5, height, pNumText(integer(row, syokei)), kText);
}

} // namespace

KinkyujiList::KinkyujiList(Layout layout, db::Query& lookup, const StatementListRequest& request)
    : m_layout(layout), m_lookup(lookup), m_yosikiCD(request.yosikiCD)
{
}

QString KinkyujiList::listName() const
{
    if (m_layout == Layout::WithDesignatedDisease)
        return QStringLiteral("所定疾患・緊急時施設療養費情報一覧");
    return medical() ? QStringLiteral("緊急時施設診療費情報一覧") : QStringLiteral("緊急時施設療養費情報一覧");
}

QString KinkyujiList::emptyCaption() const
{
    return m_layout == Layout::Emergency ? listName() : QStringLiteral("緊急時施設療養費情報一覧");
}

QString KinkyujiList::selectSql(const StatementListRequest&, const QString& stateCondition) const
{
    const bool syotei = m_layout == Layout::WithDesignatedDisease;
    QString sql = QStringLiteral(
        "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.ＩＤ番号, R.被保険者番号,"
        " R.保険者番号, R.氏名, K.緊急時傷病名１, K.緊急時傷病名２, K.緊急時傷病名３, K.緊急治療開始年月日１,"
        " K.緊急治療開始年月日２, K.緊急治療開始年月日３, K.往診日数, K.往診医療機関名, K.通院日数, K.通院医療機関名,"
        " K.緊急時治療管理点数, K.緊急時治療管理日数, K.緊急時治療管理小計, K.リハビリ点数,");
    if (syotei)
        sql += QStringLiteral(
            " K.所定疾患傷病名１, K.所定疾患傷病名２, K.所定疾患傷病名３, K.所定疾患開始年月日１, K.所定疾患開始年月日２,"
            " K.所定疾患開始年月日３, K.所定疾患点数, K.所定疾患日数, K.所定疾患小計,");
    sql += QStringLiteral(
        " K.処理点数, K.手術点数, K.麻酔点数, K.放射線治療点数, K.緊急時施設療養費合点, T.摘要, R.要介護状態区分コード"
        " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.緊急時施設療養情報 K, RECEIPT.摘要情報 T,"
        " BASIC.市町村マスタ H"
        " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD");
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("S")) + stateCondition;
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("K"))
           + QStringLiteral(" and K.適用順位 = 1 and K.順次番号 = 99");
    sql += syotei ? QStringLiteral(" and (K.緊急時施設療養費合点 > 0 or K.緊急時治療管理小計 > 0 or K.所定疾患小計 > 0)")
                  : QStringLiteral(" and (K.緊急時施設療養費合点 > 0 or K.緊急時治療管理小計 > 0)");
    // A statement without remarks still gives its one line.
    sql += claimdocuments::statementKeysJoin(QStringLiteral("R"), QStringLiteral("T"), true)
           + QStringLiteral(" and T.摘要区分(+) = '1' and T.適用順位(+) = 1 and T.順次番号(+) = 99");
    sql += QStringLiteral(" and R.市町村ＣＤ = H.市町村ＣＤ");
    return sql;
}

QStringList KinkyujiList::trailingOrder(const StatementListRequest& request) const
{
    return claimdocuments::statementRowsOrder(request.subtotalKey, QStringLiteral("T.摘要番号"));
}

void KinkyujiList::begin(const db::Query&, const StatementListRequest&)
{
    m_groupCount = 0;
    m_totalCount = 0;
    m_line.reset();
    m_remarks = 0;
}

void KinkyujiList::drawHeadings(ListBand& band, const StatementListRequest&, const claimdocuments::ListHeaderData&) const
{
    const Columns c = columnsOf(m_layout);
    const auto heading = [&](qreal left, qreal width, qreal y, qreal height, const QString& caption) {
        band.textLines(QString(), left, y, width, height, caption, kHeading);
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    drawRecipientHeadings(band, {c.lineHeight, c.yokaigo, c.yokaigoWidth}, 10, QStringLiteral("要介護\n認定区分"));
    const qreal blockRight = m_layout == Layout::Emergency ? c.start + c.startWidth : c.syokei + 10;
    if (m_layout == Layout::WithDesignatedDisease) {
        heading(c.kbn, c.no - c.kbn, 0, 10, QStringLiteral("区分"));
        heading(c.no, blockRight - c.no, 0, 5, QStringLiteral("所定疾患施設療養費／緊急時施設療養費"));
    } else {
        heading(c.no, blockRight - c.no, 0, 5, QStringLiteral("緊急時傷病①②③"));
    }
    heading(c.no, 4, 5, 5, QStringLiteral("No."));
    heading(c.name, c.nameWidth, 5, 5, QStringLiteral("傷病名"));
    heading(c.start, c.startWidth, 5, 5,
            m_layout == Layout::Emergency ? QStringLiteral("治療開始\n年月日") : QStringLiteral("開始\n年月日"));
    if (m_layout == Layout::Emergency)
        heading(c.tani, c.syokei + 10 - c.tani, 0, 5, QStringLiteral("緊急時治療管理"));
    heading(c.tani, 9, 5, 5, QStringLiteral("単位"));
    heading(c.nissu, 6, 5, 5, QStringLiteral("日数"));
    heading(c.syokei, 10, 5, 5, QStringLiteral("小計"));
    heading(c.osin, c.iryo + c.iryoWidth - c.osin, 0, 5, QStringLiteral("往診／通院"));
    heading(c.osin, c.osinNissu - c.osin, 5, 5, QStringLiteral("区分"));
    heading(c.osinNissu, c.osinNissuWidth, 5, 5, QStringLiteral("日数"));
    heading(c.iryo, c.iryoWidth, 5, 5, QStringLiteral("医療機関名"));
    heading(c.special, 5 * c.specialWidth, 0, 5, QStringLiteral("特定治療"));
    const QString specials[] = {QStringLiteral("ﾘﾊﾋﾞﾘ\nﾃｰｼｮﾝ"), QStringLiteral("処置"), QStringLiteral("手術"),
                                QStringLiteral("麻酔"), QStringLiteral("放射線\n治療")};
    for (int i = 0; i < 5; ++i)
        heading(c.special + c.specialWidth * i, c.specialWidth, 5, 5, specials[i]);
    heading(c.gokei, 10, 0, 10, QStringLiteral("合計"));
    heading(c.tekiyo, kListRight - c.tekiyo, 0, 10, QStringLiteral("摘要"));
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

qreal KinkyujiList::bandHeight(ListBandKind kind) const
{
    // Subtotal and total lines are one text high in both layouts.
    if (kind == ListBandKind::Subtotal || kind == ListBandKind::Total)
        return 8.6;
    return columnsOf(m_layout).lineHeight;
}

void KinkyujiList::fillDetail(ListBand& band, const db::Query& row, const DetailRow& place)
{
    const Columns c = columnsOf(m_layout);
    const qreal h = c.lineHeight;
    if (place.continuation && !place.firstBandOfPage)
        band.rule(c.tekiyo, 0, kListRight, 0, 0.1, QStringLiteral("qrsUpLine2"));
    else
        band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    if (place.bandOnPage == linesPerPage())
        band.rule(kListLeft, h, kListRight, h, 0.2, QStringLiteral("qrsBottomLine"));

    if (!place.continuation) {
        drawRecipientCells(band, row, m_lookup, {h, c.yokaigo, c.yokaigoWidth});
        const bool syotei = m_layout == Layout::WithDesignatedDisease;
        const qreal part = syotei ? h / 2 : h;
        const qreal emergencyTop = syotei ? part : 0;
        if (syotei) {
            band.text(QStringLiteral("lblKbn1_Syotei"), c.kbn, 0, c.no - c.kbn, part, QStringLiteral("所定"), kText,
                      Qt::AlignCenter);
            band.text(QStringLiteral("lblKbn2_Syotei"), c.kbn, part, c.no - c.kbn, part, QStringLiteral("緊急"), kText,
                      Qt::AlignCenter);
            band.rule(c.kbn, part, c.syokei + 10, part, 0.1, QStringLiteral("qrsBottomLine1"));
            drawDiseases(band, row, c, 0, part, QStringLiteral("_Syotei"), QStringLiteral("所定疾患傷病名"),
                         QStringLiteral("所定疾患開始年月日"));
            drawManagement(band, row, c, 0, part, QStringLiteral("_Syotei"), QStringLiteral("所定疾患点数"),
                           QStringLiteral("所定疾患日数"), QStringLiteral("所定疾患小計"));
        }
        drawDiseases(band, row, c, emergencyTop, part, QString(), QStringLiteral("緊急時傷病名"),
                     QStringLiteral("緊急治療開始年月日"));
        drawManagement(band, row, c, emergencyTop, part, QString(), QStringLiteral("緊急時治療管理点数"),
                       QStringLiteral("緊急時治療管理日数"), QStringLiteral("緊急時治療管理小計"));

        // House calls over hospital visits.
        const qreal half = h / 2;
        band.text(QStringLiteral("qrlOsinKbn"), c.osin, 0, c.osinNissu - c.osin, half, QStringLiteral("往診"), kText,
                  Qt::AlignCenter);
        band.text(QStringLiteral("qrlTuinKbn"), c.osin, half, c.osinNissu - c.osin, half, QStringLiteral("通院"), kText,
                  Qt::AlignCenter);
        band.amount(QStringLiteral("qrlOsinNissu"), c.osinNissu, 0, c.osinNissuWidth - 0.5, half,
                    days(integer(row, QStringLiteral("往診日数"))), kText);
        band.amount(QStringLiteral("qrlTuinNissu"), c.osinNissu, half, c.osinNissuWidth - 0.5, half,
                    days(integer(row, QStringLiteral("通院日数"))), kText);
        band.text(QStringLiteral("qrlOsinIryo"), c.iryo + 0.5, 0, c.iryoWidth - 0.5, half,
                  text(row, QStringLiteral("往診医療機関名")), kText);
        band.text(QStringLiteral("qrlTuinIryo"), c.iryo + 0.5, half, c.iryoWidth - 0.5, half,
                  text(row, QStringLiteral("通院医療機関名")), kText);

        const char* specials[][2] = {{"qrlRiha", "リハビリ点数"}, {"qrlSyoti", "処理点数"}, {"qrlOpe", "手術点数"},
                                     {"qrlMasui", "麻酔点数"}, {"qrlHosyasen", "放射線治療点数"}};
        for (int i = 0; i < 5; ++i)
            band.amount(QString::fromLatin1(specials[i][0]), c.special + c.specialWidth * i, 0, c.specialWidth - 0.5, h,
                        pNumText(integer(row, QString::fromUtf8(specials[i][1]))), kText);
        const qint64 total = integer(row, QStringLiteral("緊急時施設療養費合点"));
        band.amount(QStringLiteral("qrlTGokei"), c.gokei, 0, 9.5, h, pNumText(total),
                    claimdocuments::fIntLength(total) >= 6 ? 6 : 7);
        // A statement counts once, on its first line.
        ++m_groupCount;
        ++m_totalCount;
    }

    m_line.emplace(band);
    m_remarks = 0;
    drawRemark(row);
}

void KinkyujiList::drawRemark(const db::Query& row)
{
    const Columns c = columnsOf(m_layout);
    const QString remark = text(row, QStringLiteral("摘要")).trimmed();
    if (m_layout == Layout::Emergency) {
        m_line->text(QStringLiteral("qrlTekiyo"), c.tekiyo + 0.5, 0, kListRight - c.tekiyo - 0.5, c.lineHeight, remark,
                     kRemarkText);
    } else {
        const qreal sub = c.lineHeight / kRemarksPerLine;
        m_line->text(QStringLiteral("qrlTekiyo%1").arg(m_remarks + 1), c.tekiyo + 0.5, sub * m_remarks,
                     kListRight - c.tekiyo - 0.5, sub, QStringLiteral("･") + remark, kRemarkText);
    }
    ++m_remarks;
}

bool KinkyujiList::takeIntoLastBand(const db::Query& row)
{
    if (m_layout == Layout::Emergency || !m_line || m_remarks >= kRemarksPerLine)
        return false;
    drawRemark(row);
    return true;
}

void KinkyujiList::fillSubtotal(ListBand& band, const QString& caption)
{
    m_line.reset();
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, 8.6, QStringLiteral("小計"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHokensya"), 30, 0, 60, 8.6, caption, kText);
    band.amount(QStringLiteral("qrlCntSyokei"), 90, 0, 12, 8.6, pNumText(m_groupCount), kText);
    band.text(QString(), 102.5, 0, 5, 8.6, QStringLiteral("件"), kText);
    m_groupCount = 0;
}

void KinkyujiList::fillTotal(ListBand& band)
{
    m_line.reset();
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), 8, 0, 20, 8.6, QStringLiteral("合計"), kText, Qt::AlignCenter);
    band.amount(QStringLiteral("qrlCntGokei"), 90, 0, 12, 8.6, pNumText(m_totalCount), kText);
    band.text(QString(), 102.5, 0, 5, 8.6, QStringLiteral("件"), kText);
    band.rule(kListLeft, 8.6, kListRight, 8.6, 0.3);
}

namespace {

bool printFees(KinkyujiList::Layout layout, db::Query& query, db::Query& lookup, const StatementListRequest& request,
               statementforms::StatementOutput& output)
{
    KinkyujiList report(layout, lookup, request);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace

bool pPrintRKR00970(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printFees(KinkyujiList::Layout::Emergency, query, lookup, request, output);
}

bool pPrintRKR00971(db::Query& query, db::Query& lookup, const StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    return printFees(KinkyujiList::Layout::WithDesignatedDisease, query, lookup, request, output);
}

} // namespace claimlists
