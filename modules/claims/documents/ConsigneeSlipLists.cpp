/*
 * Lays out two lists of benefit slips selected by their consignment, one with a line per slip and
 * one with a line per service entry, and previews or prints them. The print functions first build
 * a list object and pass it to layOutStatementList, then give the finished document to output().
 * ConsigneeList holds what the lists share, namely the consignment filter, its parameters and the
 * heading; the derived classes add their SQL, columns and detail lines. Running numbers live in
 * the list objects and are reset in begin(). A second query serves the lookups made while a row is
 * being drawn.
 */
#include "modules/claims/documents/ConsigneeSlipLists.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QStringList>

#include <cstdlib>
#include <optional>

namespace claimdocuments {

namespace {

const QString kEmptyCaption = QStringLiteral("給付管理票情報一覧");
constexpr qreal kText = 6;         // points
constexpr qreal kHalf = 3;         // one of a line's two text rows, mm
constexpr qreal kHeadings = 9;     // the column captions' band, mm

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

// A stored date as "gee.mm.dd", or nothing when it is null or not after the zero date.
std::optional<QString> dateText(const db::Query& row, const QString& name)
{
    const db::Field field = row.field(name);
    if (field.isNull() || !isConfirmedDate(field.asDateTime()))
        return std::nullopt;
    // The dots are quoted, so they are printed as they stand.
    return rtl::formatDateTime(u"gee\".\"mm\".\"dd", field.asDateTime());
}

// A staff member's name: family and given name trimmed and apart; none without a family name.
QString staffName(const db::Query& row, const QString& family, const QString& given)
{
    const QString familyName = text(row, family).trimmed();
    if (familyName.isEmpty())
        return {};
    return familyName + u' ' + text(row, given).trimmed();
}

QString idText(const db::Query& row) { return u'[' + zxcommon::fChrKeyPut(text(row, QStringLiteral("ＩＤ番号"))) + u']'; }

// A care manager's number and name: both only when the number is stored.
void careManager(ListBand& band, const QString& numberName, const QString& nameName, qreal left, qreal width,
                 const QString& number, const QString& name)
{
    if (number.trimmed().isEmpty())
        return;
    // Number and name share one line of the list, the number on the upper text row from 0.25 mm
    // and the name on the lower from 3.25 mm. Returning early above leaves both items out, not
    // just blank.
    band.text(numberName, left, 0.25, width, kHalf, u'[' + zxcommon::fChrKeyPut(number) + u']', kText);
    band.text(nameName, left, 0.25 + kHalf, width, kHalf, name, kText);
}

QString sakuseiText(qint64 code)
{
    switch (code) {
    case 2: return QStringLiteral("修正");
    case 3: return QStringLiteral("取消");
    // Codes other than 2 and 3 print two full-width spaces, as wide as the words they stand in
    // for.
    default: return QStringLiteral("　　");
    }
}

QString keikakuText(qint64 code)
{
    switch (code) {
    case 1: return QStringLiteral("居宅介護");
    case 2: return QStringLiteral("被保険者");
    case 3: return QStringLiteral("介護予防");
    default: return {};
    }
}

QString officeKindText(qint64 code)
{
    switch (code) {
    case 1: return QStringLiteral("指定");
    case 2: return QStringLiteral("基準該当");
    case 3: return QStringLiteral("相当ｻｰﾋﾞｽ");
    case 4: return QStringLiteral("その他");
    case 5: return QStringLiteral("地域密着");
    case 9: return QStringLiteral("総合事業");
    // Codes without a text here, such as 6 to 8, leave the cell empty.
    default: return {};
    }
}

// The claim keys joining a statement row R to its claim header S.
QString statementJoin()
{
    QStringList terms;
    for (const char* key : {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "被保険者番号", "様式ＣＤ"})
        terms << QStringLiteral("S.%1 = R.%1").arg(QString::fromUtf8(key));
    return QStringLiteral(" and ") + terms.join(QStringLiteral(" and "));
}

// A slip row K of the statement row R: its claim month, service month, office and person.
QString slipJoin(const QString& alias)
{
    return QStringLiteral(" and %1.提出年月 = R.請求年月 and %1.対象年月 = R.サービス提供年月"
                          " and %1.居宅介護支援事業所CD = R.事業所ＣＤ and %1.市町村ＣＤ = R.市町村ＣＤ"
                          " and %1.ＩＤ番号 = R.ＩＤ番号 and %1.被保険者番号 = R.被保険者番号")
        .arg(alias);
}

// What both lists share: the consignment they select, their header, their order and the
// empty frame bands (no subtotals, no total).
class ConsigneeList : public StatementListReport {
public:
    // Keeps references to both arguments, so they must outlive the list. The layout functions
    // create the list as a local object and finish with it before they return.
    ConsigneeList(const ConsigneeListRequest& request, db::Query& lookup) : m_request(request), m_lookup(lookup) {}

    QString listName() const override { return title(); }
    QString emptyCaption() const override { return kEmptyCaption; }
    bool byClaimState() const override { return false; }
    bool showsYosiki() const override { return false; }
    QString officeCaption() const override { return QStringLiteral("事業所名："); }

    QStringList orderColumns(const StatementListRequest& request) const override
    {
        // Direction 1 sorts descending, any other value ascending.
        return {QStringLiteral("R.フリガナ") + (request.direction == 1 ? QStringLiteral(" DESC") : QStringLiteral(" ASC"))};
    }

    void bindOwn(db::Query& query, const StatementListRequest&) const override
    {
        // Sets the parameters that this file's SQL adds. The month, office and form parameters,
        // which also stand in selectSql(), are not set here.
        query.parameter(QStringLiteral("Syubetu")).setInteger(3);
        query.parameter(QStringLiteral("ItakuKbn")).setText(m_request.itakuKbn);
        // These two parameters occur in the SQL just when consignment() added them under the same
        // test. The two places must change together, or a parameter is set that the statement
        // lacks, or one is left without a value.
        if (consigned()) {
            query.parameter(QStringLiteral("ItakuCD")).setInteger(m_request.itakuCD);
            // Office numbers compare as numbers: a leading zero stored or not is the same office.
            query.parameter(QStringLiteral("ItakuNum")).setInteger(m_request.itakuNumber.trimmed().toLongLong());
        }
    }

    qreal headingsHeight() const override { return kHeadings; }

    // Draws the consignee into the frame's header and the caption band below it. A y of -9 lies 9
    // mm above the top of this band, so those texts depend on the frame leaving that place free.
    void drawHeadings(ListBand& band, const StatementListRequest&, const ListHeaderData&) const override
    {
        // The consignee beside the claiming office, on the frame's second header line.
        band.text(QString(), 156, -9, 26, 5, QStringLiteral("委託先事業所番号："), 8);
        // For slips that are not consigned the captions stay and the two values are blank.
        band.text(QStringLiteral("lblItakusakiJigyosyoNo"), 182, -9, 22, 5,
                  consigned() ? m_request.itakuNumber : QString(), 8);
        band.text(QString(), 206, -9, 24, 5, QStringLiteral("委託先事業所名："), 8);
        band.text(QStringLiteral("lblItakusakiJigyosyoName"), 230, -9, 59, 5,
                  consigned() ? m_request.itakuName : QString(), 8);
        band.rule(kListLeft, 0, kListRight, 0, 0.3);
        // Supplied by the derived list, between the band's upper and lower rule.
        drawColumnCaptions(band);
        band.rule(kListLeft, kHeadings, kListRight, kHeadings, 0.3);
    }

    void fillSubtotal(ListBand&, const QString&) override {}
    // The list of service lines overrides this to draw its closing rules.
    void fillTotal(ListBand&) override {}

protected:
    // The one test for consigned slips. The filter, its parameters and the heading all ask it,
    // which keeps them in agreement.
    bool consigned() const { return m_request.itakuKbn == u"2"; }

    // " and K.委託有無 = ..." with the consignee office for consigned slips.
    QString consignment(const QString& alias) const
    {
        // For slips that are not consigned this gives just " and K.委託有無 = :ItakuKbn". For
        // consigned ones the office's code and number must both match, the number compared as a
        // number on both sides.
        QString sql = QStringLiteral(" and %1.委託有無 = :ItakuKbn").arg(alias);
        if (consigned())
            sql += QStringLiteral(" and %1.委託先事業所ＣＤ = :ItakuCD and TO_NUMBER(%1.委託先事業所番号) = :ItakuNum").arg(alias);
        return sql;
    }

    void caption(ListBand& band, qreal left, qreal width, qreal y, qreal height, const QString& text) const
    {
        // A line break in the text starts a new caption line. The item gets an empty name.
        band.textLines(QString(), left, y, width, height, text, 6);
    }

    // Called while a row of the list's own query is being drawn, so it goes through the separate
    // lookup query and leaves the list's position alone.
    QString yokaigoName(qint64 code) const { return pGetYokaigoName(m_lookup, code); }

    virtual void drawColumnCaptions(ListBand& band) const = 0;

    const ConsigneeListRequest& m_request;

private:
    db::Query& m_lookup;
};

// Columns of the slip list: left edge and width in mm.
struct Column {
    qreal left;
    qreal width;
};

namespace slips {
// The columns join without gaps: 8 + 7 = 15 is the next left edge, and so on to 277 + 12 = 289.
// Widening one means moving those to its right or narrowing another.
constexpr Column kNo{8, 7};
constexpr Column kKbn{15, 10};
constexpr Column kNengetu{25, 11};
constexpr Column kHoken{36, 11};
constexpr Column kHiHokensya{47, 17};
constexpr Column kName{64, 30};
constexpr Column kTanto{94, 22};
constexpr Column kItaku{116, 7};
constexpr Column kSenmonin{123, 22};
constexpr Column kSakusei{145, 9};
constexpr Column kYokaigo{154, 11};
constexpr Column kStart{165, 14};
constexpr Column kEnd{179, 14};
constexpr Column kGendo{193, 15};
constexpr Column kGokei{208, 13};
constexpr Column kSai{221, 13};
constexpr Column kKeikaku{234, 11};
constexpr Column kError{245, 5};
constexpr Column kKakutei{250, 14};
constexpr Column kKekka{264, 13};
constexpr Column kTorisage{277, 12};
constexpr qreal kLine = 6.5;
} // namespace slips

// Prints one line per slip, read from the slip's row numbered 99, the row that carries its 合計点数日数.
class TfrmItakusakibetuKyufukanri : public ConsigneeList {
public:
    using ConsigneeList::ConsigneeList;

    QString title() const override { return QStringLiteral("委託先別給付管理票一覧"); }
    int linesPerPage() const override { return 23; }

    QString selectSql(const StatementListRequest&, const QString&) const override
    {
        // The pieces join into one where clause, so each one after the first begins with " and".
        // Staff are joined twice, as U for the office's own care manager and U2 for the
        // consignee's, with U2's names given aliases because the column names are the same. The
        // (+) marks are Oracle outer joins: a slip stays in the list when no staff row matches.
        // The municipality has no such mark, so a slip without one drops out. fillDetail() reads
        // the columns by these names.
        return QStringLiteral(
                   "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.ＩＤ番号,"
                   " R.被保険者番号, R.保険者番号, R.氏名, R.要介護状態区分コード, K.作成区分コード, K.計画作成区分コード,"
                   " K.限度額適用期間開始, K.限度額適用期間終了, K.支給限度額, K.合計点数日数, K.委託有無, K.委託先事業所ＣＤ,"
                   " K.委託先事業所番号, K.委託先支援専門員番号, K.委託先職員ＣＤ, K.担当支援専門員番号, U.職員ＣＤ,"
                   " U.職員姓, U.職員名, U2.職員姓 as 専門員職員姓, U2.職員名 as 専門員職員名"
                   " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.給付管理票情報 K, BASIC.市町村マスタ H,"
                   " BASIC.職員マスタ U, BASIC.職員マスタ U2"
                   " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD")
               + consignment(QStringLiteral("K")) + statementJoin() + slipJoin(QStringLiteral("K"))
               + QStringLiteral(" and K.種別区分コード = :Syubetu and K.明細行番号 = 99 and R.市町村ＣＤ = H.市町村ＣＤ"
                                " and K.担当職員ＣＤ = U.職員ＣＤ(+) and K.委託先職員ＣＤ = U2.職員ＣＤ(+)");
    }

    // Numbering starts again at 1 with each layout of the list.
    void begin(const db::Query&, const StatementListRequest&) override { m_number = 0; }
    // Bands other than the detail line take no height.
    qreal bandHeight(ListBandKind kind) const override { return kind == ListBandKind::Detail ? slips::kLine : 0; }

    // Draws one slip. Most cells hold a single text centred in the line's height; the person and
    // the two care managers use both text rows, one above the other.
    void fillDetail(ListBand& band, const db::Query& row, const DetailRow&) override
    {
        using namespace slips;
        ++m_number;
        const auto cell = [&](const char* name, Column c, qreal y, const QString& value,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
            // Texts keep 0.5 mm clear of the column's edges on both sides.
            band.text(QString::fromLatin1(name), c.left + 0.5, y, c.width - 1, kHalf, value, kText, alignment);
        };
        const auto amount = [&](const char* name, Column c, const QString& value) {
            band.amount(QString::fromLatin1(name), c.left, 0.25, c.width - 0.5, kLine - 0.5, value, kText);
        };
        // (6.5 - 3) / 2 = 1.75 mm puts one text row in the middle of the line.
        const qreal middle = (kLine - kHalf) / 2;
        // Both edges are drawn on each line. The lower rule falls on the next line's upper one,
        // and it closes the last line of a page.
        band.rule(kListLeft, 0, kListRight, 0, 0.15);
        band.rule(kListLeft, kLine, kListRight, kLine, 0.15);

        cell("lblNumber", kNo, middle, QString::number(m_number), Qt::AlignRight | Qt::AlignVCenter);
        cell("qrlSeikyuKbn", kKbn, middle, pGetSeikyuKbnName(text(row, QStringLiteral("請求区分"))));
        cell("qrlNengetu", kNengetu, middle, eraMonthText(static_cast<int>(integer(row, QStringLiteral("サービス提供年月")))));
        // Read as a number, which loses leading zeros; the padding brings the text back to six
        // digits, 12345 to "012345".
        cell("qrlHokenNum", kHoken, middle, zxcommon::fZeroPadding(integer(row, QStringLiteral("保険者番号")), 6));
        cell("qrlHiHokensya", kHiHokensya, middle, text(row, QStringLiteral("被保険者番号")));
        cell("qrlID", kName, 0.25, idText(row));
        // The name runs from 64.5 to 89.5 mm and the 様 after it from 90 to 94 mm, so the 様 keeps
        // its place whatever the name's length.
        band.text(QStringLiteral("qrlName"), kName.left + 0.5, 0.25 + kHalf, kName.width - 5, kHalf,
                  text(row, QStringLiteral("氏名")).trimmed(), kText);
        band.text(QStringLiteral("qrlKeisyo"), kName.left + kName.width - 4, 0.25 + kHalf, 4, kHalf,
                  QStringLiteral("様"), kText);
        careManager(band, QStringLiteral("lblTantoSienSenmonNo"), QStringLiteral("lblTantoSienSenmonName"),
                    kTanto.left + 0.5, kTanto.width - 1, text(row, QStringLiteral("担当支援専門員番号")),
                    staffName(row, QStringLiteral("職員姓"), QStringLiteral("職員名")));
        cell("lblItakuUmu", kItaku, middle,
             text(row, QStringLiteral("委託有無")).trimmed() == u"2" ? QStringLiteral("有") : QStringLiteral("無"),
             Qt::AlignCenter);
        careManager(band, QStringLiteral("lblSenmoninNo"), QStringLiteral("lblSenmoninName"), kSenmonin.left + 0.5,
                    kSenmonin.width - 1, text(row, QStringLiteral("委託先支援専門員番号")),
                    staffName(row, QStringLiteral("専門員職員姓"), QStringLiteral("専門員職員名")));
        cell("qrlSakusei", kSakusei, middle, sakuseiText(integer(row, QStringLiteral("作成区分コード"))));
        cell("qrlYokaigo", kYokaigo, middle, yokaigoName(integer(row, QStringLiteral("要介護状態区分コード"))));
        // A missing date leaves the item out altogether.
        if (const auto start = dateText(row, QStringLiteral("限度額適用期間開始")))
            cell("qrlStart", kStart, middle, *start);
        if (const auto end = dateText(row, QStringLiteral("限度額適用期間終了")))
            cell("qrlEnd", kEnd, middle, *end);
        const qint64 limit = integer(row, QStringLiteral("支給限度額"));
        const qint64 total = integer(row, QStringLiteral("合計点数日数"));
        amount("qrlGendo", kGendo, pNumTextZero(limit));
        amount("qrlGokei", kGokei, pNumTextZero(total));
        amount("qrlSai", kSai, limitDifferenceText(limit, total));
        cell("lblKeikakuSakuseiKubun", kKeikaku, middle, keikakuText(integer(row, QStringLiteral("計画作成区分コード"))));
        cell("lblError", kError, middle, QString());
        // Kept in a variable because it serves twice: as the cell's text, and below, by its mere
        // presence, in choosing the text for the claim's result.
        const std::optional<QString> kakutei = dateText(row, QStringLiteral("確定日付"));
        if (kakutei)
            cell("lblKakuteiDate", kKakutei, middle, *kakutei);
        cell("qrlSeikyuKekka", kKekka, middle,
             pGetSeikyuJokyoName(text(row, QStringLiteral("請求状況")), text(row, QStringLiteral("取下有無")),
                                 kakutei.has_value()));
        cell("lblTorisage", kTorisage, middle,
             text(row, QStringLiteral("取下有無")) == u"2" ? QStringLiteral("*") : QString(), Qt::AlignCenter);
    }

private:
    void drawColumnCaptions(ListBand& band) const override
    {
        using namespace slips;
        const auto one = [&](Column c, const QString& text) { caption(band, c.left, c.width, 0, kHeadings, text); };
        one(kNo, QStringLiteral("No"));
        one(kKbn, QStringLiteral("請求区分"));
        one(kNengetu, QStringLiteral("サービス\n提供年月"));
        one(kHoken, QStringLiteral("保険者番号"));
        one(kHiHokensya, QStringLiteral("被保険者番号"));
        one(kName, QStringLiteral("利用者ＩＤ\n利用者名"));
        one(kTanto, QStringLiteral("担当支援専門員"));
        one(kItaku, QStringLiteral("委託\n有無"));
        one(kSenmonin, QStringLiteral("委託先\n介護支援専門員"));
        one(kSakusei, QStringLiteral("作成区分"));
        one(kYokaigo, QStringLiteral("要介"));
        // One caption spans the two date columns, 14 + 14 = 28 mm wide, in the upper 4.5 mm of the
        // band; the start and end captions share the lower half.
        caption(band, kStart.left, kStart.width + kEnd.width, 0, kHeadings / 2, QStringLiteral("限度額適用期間"));
        caption(band, kStart.left, kStart.width, kHeadings / 2, kHeadings / 2, QStringLiteral("開始年月日"));
        caption(band, kEnd.left, kEnd.width, kHeadings / 2, kHeadings / 2, QStringLiteral("終了年月日"));
        one(kGendo, QStringLiteral("区分支給限度\n基準額"));
        one(kGokei, QStringLiteral("合計\n単位数"));
        one(kSai, QStringLiteral("区分支給\n限度額差異"));
        one(kKeikaku, QStringLiteral("計画作成\n区分"));
        one(kError, QStringLiteral("ｴﾗｰ"));
        one(kKakutei, QStringLiteral("確定日付"));
        one(kKekka, QStringLiteral("請求結果"));
        one(kTorisage, QStringLiteral("取下"));
    }

    int m_number = 0;
};

namespace lines {
// These columns also join without gaps, from 8 to 273 + 16 = 289 mm.
constexpr Column kNo{8, 8};
constexpr Column kNengetu{16, 12};
constexpr Column kHoken{28, 12};
constexpr Column kHiHokensya{40, 18};
constexpr Column kName{58, 34};
constexpr Column kYokaigo{92, 12};
constexpr Column kGendo{104, 16};
constexpr Column kGokei{120, 14};
constexpr Column kSai{134, 14};
constexpr Column kOffice{148, 62};
constexpr Column kKind{210, 16};
constexpr Column kSyurui{226, 47};
constexpr Column kKeikaku{273, 16};
// Must equal the left edge of kOffice, since the rules of the two parts meet here.
constexpr qreal kSplit = 148;  // the statement's part ends, the service office's begins
// The 22 lines of a page take 22 * 6.8 = 149.6 mm, about the same depth as the slip list's 23
// lines.
constexpr qreal kLine = 6.8;
} // namespace lines

// Prints one line per service entry of a slip. The slip's own cells appear on its first line
// alone, so drawing a line depends on the line drawn before it.
class TfrmItakusakibetuKyufukanriMeisai : public ConsigneeList {
public:
    TfrmItakusakibetuKyufukanriMeisai(const ConsigneeListRequest& request, db::Query& lookup, const TMasterInfo& master)
        : ConsigneeList(request, lookup), m_master(master)
    {
    }

    QString title() const override { return QStringLiteral("委託先別給付管理票明細一覧"); }
    int linesPerPage() const override { return 22; }

    QString selectSql(const StatementListRequest&, const QString&) const override
    {
        // K supplies the service entries, which are the slip's rows other than 99, and T joins the
        // same slip's row 99 for its total. Each condition on T carries the outer join mark, the
        // one on 99 too; a single one without it would drop the entries of slips that have no such
        // row. The service office is outer joined for the same reason, so an entry stays when its
        // office is not in the master.
        return QStringLiteral(
                   "select K.事業所区分コード, K.提出年月, H.市町村名, R.サービス提供年月, R.ＩＤ番号, R.被保険者番号,"
                   " R.保険者番号, R.氏名, K.明細行番号, K.サービス種類コード, K.給付計画点数日数, K.サービス事業所ＣＤ,"
                   " J.事業所番号, J.事業所名, K.支給限度額, R.要介護状態区分コード, T.合計点数日数"
                   " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.給付管理票情報 K,"
                   " RECEIPT.給付管理票情報 T, BASIC.市町村マスタ H, BASIC.事業所マスタ J"
                   " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD")
               + consignment(QStringLiteral("K")) + statementJoin() + slipJoin(QStringLiteral("K"))
               + QStringLiteral(" and K.種別区分コード = :Syubetu and K.明細行番号 <> 99"
                                " and T.提出年月(+) = R.請求年月 and T.対象年月(+) = R.サービス提供年月"
                                " and T.居宅介護支援事業所CD(+) = R.事業所ＣＤ and T.市町村ＣＤ(+) = R.市町村ＣＤ"
                                " and T.ＩＤ番号(+) = R.ＩＤ番号 and T.被保険者番号(+) = R.被保険者番号"
                                " and T.種別区分コード(+) = K.種別区分コード and T.明細行番号(+) = 99"
                                " and R.市町村ＣＤ = H.市町村ＣＤ and K.サービス事業所ＣＤ = J.事業所ＣＤ(+)");
    }

    // The kana name orders the list; a statement's lines follow one another in their order,
    // also where two recipients share a kana name.
    QStringList orderColumns(const StatementListRequest& request) const override
    {
        // fillDetail() compares a row just with the one before it. If a statement's rows were not
        // next to each other, it would be numbered and headed more than once.
        return ConsigneeList::orderColumns(request)
               << QStringLiteral("R.ＩＤ番号") << QStringLiteral("R.サービス提供年月") << QStringLiteral("R.被保険者番号")
               << QStringLiteral("K.明細行番号");
    }

    void begin(const db::Query&, const StatementListRequest&) override
    {
        // The number and the key go back together, since a number of 0 marks the first row of a
        // layout.
        m_number = 0;
        m_lastKey.clear();
    }
    qreal bandHeight(ListBandKind kind) const override { return kind == ListBandKind::Detail ? lines::kLine : 0; }

    // Draws one service entry, with the statement's own cells on the left when the entry is the
    // first of its statement. A statement of three entries gets its number and name on the first
    // line; the other two show the service office's part alone.
    void fillDetail(ListBand& band, const db::Query& row, const DetailRow& place) override
    {
        using namespace lines;
        const QString key = text(row, QStringLiteral("提出年月")) + text(row, QStringLiteral("サービス提供年月"))
                            + text(row, QStringLiteral("保険者番号")) + text(row, QStringLiteral("被保険者番号"))
                            + text(row, QStringLiteral("ＩＤ番号"));
        // The test on the number makes the first row open a statement whatever its key is.
        const bool firstOfStatement = m_number == 0 || key != m_lastKey;
        m_lastKey = key;
        const qreal middle = (kLine - kHalf) / 2;
        const auto cell = [&](const char* name, Column c, const QString& value,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
            band.text(QString::fromLatin1(name), c.left + 0.5, middle, c.width - 1, kHalf, value, kText, alignment);
        };
        const auto amount = [&](const char* name, Column c, const QString& value) {
            band.amount(QString::fromLatin1(name), c.left, 0.25, c.width - 0.5, kLine - 0.5, value, kText);
        };

        // The top rules: solid over both parts on a statement's first line (and a page's first,
        // where the statement goes on), dotted over the service office's part on its further lines.
        if (firstOfStatement || place.firstBandOfPage) {
            band.rule(kListLeft, 0, kSplit, 0, 0.15, QStringLiteral("ruleStatementTop"));
            band.rule(kSplit, 0, kListRight, 0, 0.15, QStringLiteral("ruleOfficeTop"));
        } else {
            band.rule(kSplit, 0, kListRight, 0, 0.1, QStringLiteral("ruleOfficeDotted"));
        }
        // The page's first line gets solid rules above even when its statement goes on from the
        // page before, but the statement's cells are not printed again and the number does not
        // move on.
        if (firstOfStatement) {
            ++m_number;
            cell("lblNumber", kNo, QString::number(m_number), Qt::AlignRight | Qt::AlignVCenter);
            cell("qrlNengetu", kNengetu, eraMonthText(static_cast<int>(integer(row, QStringLiteral("サービス提供年月")))));
            cell("qrlHokenNum", kHoken, zxcommon::fZeroPadding(integer(row, QStringLiteral("保険者番号")), 6));
            cell("qrlHiHokensya", kHiHokensya, text(row, QStringLiteral("被保険者番号")));
            band.text(QStringLiteral("qrlID"), kName.left + 0.5, 0.25, kName.width - 1, kHalf, idText(row), kText);
            band.text(QStringLiteral("qrlName"), kName.left + 0.5, 0.25 + kHalf, kName.width - 5, kHalf,
                      text(row, QStringLiteral("氏名")).trimmed(), kText);
            band.text(QStringLiteral("qrlKeisyo"), kName.left + kName.width - 4, 0.25 + kHalf, 4, kHalf,
                      QStringLiteral("様"), kText);
            cell("qrlYokaigo", kYokaigo, yokaigoName(integer(row, QStringLiteral("要介護状態区分コード"))));
            // The limit is taken from this first entry's own row, the total from the joined row
            // 99.
            const qint64 limit = integer(row, QStringLiteral("支給限度額"));
            const qint64 total = integer(row, QStringLiteral("合計点数日数"));
            amount("qrlGendo", kGendo, pNumTextZero(limit));
            amount("qrlGokei", kGokei, pNumTextZero(total));
            amount("qrlSai", kSai, limitDifferenceText(limit, total));
        }

        const QString office = text(row, QStringLiteral("事業所番号")).trimmed() + u' '
                               + text(row, QStringLiteral("事業所名")).trimmed();
        // Trimmed once more because, with number and name both blank, the space between them would
        // be left over. The width passed for wrapping is that of the cell, 62 - 1 = 61 mm.
        band.textLines(QStringLiteral("lblJigyosyoMei"), kOffice.left + 0.5, 0.25, kOffice.width - 1, kLine - 0.5,
                       wrapped(office.trimmed(), kOffice.width - 1), kText, Qt::AlignLeft | Qt::AlignVCenter);
        cell("lblSvcSikibetuKbn", kKind, officeKindText(integer(row, QStringLiteral("事業所区分コード"))));
        cell("lblServiceSyuruimei", kSyurui, syuruiText(text(row, QStringLiteral("サービス種類コード"))));
        // A line without planned units leaves its cell blank rather than claiming zero.
        const db::Field planned = row.field(QStringLiteral("給付計画点数日数"));
        amount("lblKyufuKeikakuTanisu", kKeikaku, planned.isNull() ? QString() : pNumTextZero(planned.asInteger()));
    }

    // The report's last line closes both parts with a solid bottom rule.
    void fillTotal(ListBand& band) override
    {
        // fillDetail() draws top rules alone, so the last line has no lower edge until this. The
        // band has no height, and the rules lie on its upper edge.
        band.rule(kListLeft, 0, lines::kSplit, 0, 0.15, QStringLiteral("ruleStatementBottom"));
        band.rule(lines::kSplit, 0, kListRight, 0, 0.15, QStringLiteral("ruleOfficeBottom"));
    }

private:
    // The service type's code, with the name of the master's first resource of that type.
    QString syuruiText(const QString& code) const
    {
        // The first match in the master's order gives the name, printed as code, colon and name. A
        // code without a match is printed alone.
        for (const auto& sigen : m_master.SigenList) {
            if (sigen->ServiceSyuruiText == code)
                return code + u':' + sigen->SigenName;
        }
        return code;
    }

    // The office's number and name on at most two lines of the cell's width.
    static QString wrapped(const QString& office, qreal width)
    {
        // Six-point text runs about 2.1 mm a full-width character and half that for the rest.
        qreal used = 0;
        // Adds up estimated widths and breaks before the first character that passes the limit.
        // With 61 mm, eleven narrow characters take 11.55 mm and 23 wide ones 48.3 mm, 59.85 mm
        // together; a 24th wide one would reach 61.95 mm and starts the second line. The range
        // from 0xFF61 to 0xFF9F is half-width katakana. There is one break at most, so the rest
        // stays on the second line whatever its length.
        for (int i = 0; i < office.size(); ++i) {
            used += office.at(i).unicode() < 0x100 || (office.at(i).unicode() >= 0xFF61 && office.at(i).unicode() <= 0xFF9F)
                        ? 1.05
                        : 2.1;
            if (used > width)
                return office.left(i) + u'\n' + office.mid(i);
        }
        return office;
    }

    void drawColumnCaptions(ListBand& band) const override
    {
        using namespace lines;
        const auto one = [&](Column c, const QString& text) { caption(band, c.left, c.width, 0, kHeadings, text); };
        one(kNo, QStringLiteral("No"));
        one(kNengetu, QStringLiteral("サービス\n提供年月"));
        one(kHoken, QStringLiteral("保険者番号"));
        one(kHiHokensya, QStringLiteral("被保険者番号"));
        one(kName, QStringLiteral("利用者ＩＤ\n利用者名"));
        one(kYokaigo, QStringLiteral("要介"));
        one(kGendo, QStringLiteral("区分支給限度\n基準額"));
        one(kGokei, QStringLiteral("合計\n単位数"));
        one(kSai, QStringLiteral("区分支給\n限度額差異"));
        one(kOffice, QStringLiteral("事業所番号\n事業所名"));
        one(kKind, QStringLiteral("ｻｰﾋﾞｽ\n識別区分"));
        one(kSyurui, QStringLiteral("ｻｰﾋﾞｽ種類名"));
        one(kKeikaku, QStringLiteral("給付計画\n単位数"));
    }

    // Held by reference and read for each line, so the master must outlive the list.
    const TMasterInfo& m_master;
    int m_number = 0;
    // The statement key of the line drawn last.
    QString m_lastKey;
};

// Passes on what the general list layout needs. The consignment values stay in the list's own
// request, where bindOwn() and drawHeadings() read them.
StatementListRequest frameRequest(const ConsigneeListRequest& request)
{
    StatementListRequest frame;
    frame.direction = request.direction;
    frame.seikyuYM = request.seikyuYM;
    frame.jigyosyoCD = request.jigyosyoCD;
    frame.yosikiCD = request.yosikiCD;
    frame.print = request.print;
    return frame;
}

bool output(report::Document document, const ConsigneeListRequest& request, statementforms::StatementOutput& out)
{
    // No pages means no data: a preview tells the user, a print run returns false without a
    // message.
    if (document.pages.empty()) {
        if (!request.print)
            zxcommon::fMsgBox(QStringLiteral("M3902"), kEmptyCaption, QStringLiteral("表示又は印刷すべきデータがありません。"));
        return false;
    }
    ui::Application::processMessages();
    // A preview counts as done once it has been handed over, while printing reports its own
    // result.
    bool done = true;
    if (request.print)
        done = out.print(std::move(document), 1);
    else
        out.preview(std::move(document), 1);
    ui::Application::processMessages();
    return done;
}

} // namespace

QString limitDifferenceText(qint64 limit, qint64 total)
{
    const qint64 difference = limit - total;
    // The mark stands for limit left over and not for going past it: a limit of 16580 with a total
    // of 15000 gives ▲ before the text for 1580. With the figures the other way round the same
    // 1580 appears without the mark, and equal figures give the text for 0.
    if (difference >= 1)
        return QStringLiteral("▲") + pNumTextZero(difference);
    return pNumTextZero(std::llabs(difference));
}

// The two queries do different work: one delivers the list's rows while the other answers lookups
// between them.
bool layOutConsigneeSlips(db::Query& query, db::Query& lookup, const ConsigneeListRequest& request,
                          report::Document& document)
{
    TfrmItakusakibetuKyufukanri list(request, lookup);
    return layOutStatementList(list, query, lookup, frameRequest(request), document);
}

bool layOutConsigneeSlipLines(db::Query& query, db::Query& lookup, const TMasterInfo& master,
                              const ConsigneeListRequest& request, report::Document& document)
{
    TfrmItakusakibetuKyufukanriMeisai list(request, lookup, master);
    return layOutStatementList(list, query, lookup, frameRequest(request), document);
}

// Returns false when the layout fails, when the document has no pages or when printing reports
// failure; a preview of a document with pages returns true.
bool pPrintRKR00710(db::Query& query, db::Query& lookup, const ConsigneeListRequest& request,
                    statementforms::StatementOutput& out)
{
    report::Document document;
    if (!layOutConsigneeSlips(query, lookup, request, document))
        return false;
    return output(std::move(document), request, out);
}

// Works as pPrintRKR00710 does, with the same meaning of its result, and also needs the master for
// the names of the service types.
bool pPrintRKR00810(db::Query& query, db::Query& lookup, const TMasterInfo& master,
                    const ConsigneeListRequest& request, statementforms::StatementOutput& out)
{
    report::Document document;
    if (!layOutConsigneeSlipLines(query, lookup, master, request, document))
        return false;
    return output(std::move(document), request, out);
}

} // namespace claimdocuments
