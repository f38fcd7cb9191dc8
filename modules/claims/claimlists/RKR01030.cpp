/*
 * Prints a statement summary list as blocks of three lines: care, then meals or special-resident
 * costs, then medical. selectSql returns one row per statement and service type, and its column
 * aliases are the contract with fillDetail, which rebuilds the same names from a prefix, a field
 * and a number. begin must run first, since it clears the sums and sets the price, form code and
 * third-line label that the later bands read. fillDetail prints a row and adds it to the group and
 * grand sums at once. fillSubtotal prints and then clears the group sums, while fillTotal prints
 * sums that run through the whole list.
 */
#include "modules/claims/claimlists/RKR01030.h"

#include "calc/FeeRevisionDates.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QColor>
#include <QStringList>

namespace claimlists {

using claimdocuments::ListBand;
using claimdocuments::ListBandKind;
using claimdocuments::kListLeft;
using claimdocuments::kListRight;
using claimdocuments::pNumText;
using claimdocuments::pNumTextZero;
using claimdocuments::statementKeysJoin;

namespace {

// Full-width digits, used both in the SQL aliases and in the field names that fillDetail looks up.
// The two must stay identical: 介護公費１請求額 written with an ASCII 1 would not be the selected column.
const QString kNumbers[] = {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３")};

// The slots of a line's sums.
enum Slot { Units, Cost, Claim, Share, P1Claim, P1Share, P2Claim, P2Share, P3Claim, P3Share };

// The block's rows, text cells and band height all derive from this, so a change here moves the
// whole block but not the headings, which have their own fixed heights.
constexpr qreal kLine = 4.4;  // one of the block's three lines, mm
constexpr qreal kText = 6.5;  // points

// The columns right of the statement's own fields: left edge and width in mm.
struct Column {
    // Left edges and widths are chosen so that neighbours touch: a column's left plus its width is
    // the next one's left, for example 138 + 15 = 153. Widening one column means shifting all
    // those to its right.
    qreal left;
    qreal width;
};
constexpr Column kKind{82, 4};
constexpr Column kKeikaku{86, 13};
constexpr Column kGendoNai{99, 13};
constexpr Column kGendoGai{112, 13};
constexpr Column kKyufuTani{125, 13};
constexpr Column kHiyou{138, 15};
constexpr Column kKGKyufuritu{153, 6};
constexpr Column kKGSeikyugaku{159, 14};
constexpr Column kKGRiyosya{173, 12};
// Each of the three public expenses takes one group of this width, starting at kKohiLeft +
// kKohiWidth * (n - 1): 185, 216 and 247. The last ends at 278, exactly where kFutanGokei begins.
constexpr qreal kKohiLeft = 185;
constexpr qreal kKohiWidth = 31;
constexpr Column kFutanGokei{278, 11};

qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }
QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }

// The line's place in the block: care first, the third kind second, medical last.
qreal lineTop(int line) { return line == 1 ? 0 : line == 3 ? kLine : 2 * kLine; }

// Builds the label name from expense number, field and line, so field "Seikyugaku" with n = 2 and
// line = 3 gives "qrlK2Seikyugaku3".
QString kohiName(const char* field, int n, int line) { return QStringLiteral("qrlK%1%2%3").arg(n).arg(QString::fromLatin1(field)).arg(line); }

} // namespace

// Uses Oracle syntax (NVL and the (+) outer join). K1 and S1 are joined plainly, so a statement
// without them gives no row; the rank 2 and 3 tables and all of F and T are outer-joined, so their
// absence leaves the row in place with null columns.
QString TfrmSyukei::selectSql(const claimdocuments::StatementListRequest& request, const QString& stateCondition) const
{
    QStringList select = {QStringLiteral("H.市町村名"), QStringLiteral("S.請求区分"), QStringLiteral("S.請求状況"),
                          QStringLiteral("S.取下有無"), QStringLiteral("S.確定日付"), QStringLiteral("R.サービス提供年月"),
                          QStringLiteral("R.ＩＤ番号"), QStringLiteral("R.被保険者番号"), QStringLiteral("R.保険者番号"),
                          QStringLiteral("R.氏名"), QStringLiteral("R.要介護状態区分コード")};
    // NVL is needed because S2 and S3 may have no row, and in SQL a sum with one null term is
    // null: without it, a statement with a single public expense would lose its whole share total.
    select << QStringLiteral("NVL(S1.利用者負担額,0) + NVL(S1.公費本人負担額,0) + NVL(S2.公費本人負担額,0)"
                             " + NVL(S3.公費本人負担額,0) as 介護利用者負担額合計")
           << QStringLiteral("S1.計画点数 as 計画単位数") << QStringLiteral("S1.限度額管理対象点数")
           << QStringLiteral("S1.限度額管理対象外点数") << QStringLiteral("S1.点数合計 as 介護給付単位数")
           << QStringLiteral("S1.点数合計 as 介護点数合計") << QStringLiteral("S1.点数単価 as 介護点数単価")
           << QStringLiteral("K1.保険給付率 as 介護介護給付率") << QStringLiteral("S1.請求額 as 介護介護請求額")
           << QStringLiteral("S1.利用者負担額 as 介護介護利用者負担額");
    // Here %1 is the ASCII rank that picks the table alias and %2 the full-width digit of the
    // column alias, as in "S2.公費請求額 as 介護公費２請求額". The first two characters of the public expense's
    // name serve as its law number.
    for (int n = 1; n <= 3; ++n)
        select << QStringLiteral("SUBSTR(K%1.公費名称,1,2) as 介護公費%2法別番号").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("K%1.公費給付率 as 介護公費%2給付率").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("S%1.公費請求額 as 介護公費%2請求額").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("S%1.公費本人負担額 as 介護公費%2利用者負担").arg(n).arg(kNumbers[n - 1]);
    // The medical price is a constant 1000 in the same hundredths as the care price, so fillDetail
    // can treat both lines alike: 250 units give 1000 * 250 / 100 = 2500 yen.
    select << QStringLiteral("NVL(S1.医療費利用者負担額,0) + NVL(S1.公費医療利用者負担額,0)"
                             " + NVL(S2.公費医療利用者負担額,0) + NVL(S3.公費医療利用者負担額,0) as 医療利用者負担額合計")
           << QStringLiteral("S1.医療費点数合計 as 医療給付単位数") << QStringLiteral("S1.医療費点数合計 as 医療点数合計")
           << QStringLiteral("1000 as 医療点数単価") << QStringLiteral("K1.保険給付率 as 医療介護給付率")
           << QStringLiteral("S1.医療費請求額 as 医療介護請求額") << QStringLiteral("S1.医療費利用者負担額 as 医療介護利用者負担額");
    for (int n = 1; n <= 3; ++n)
        select << QStringLiteral("SUBSTR(K%1.公費名称,1,2) as 医療公費%2法別番号").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("K%1.公費給付率 as 医療公費%2給付率").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("S%1.公費医療請求額 as 医療公費%2請求額").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("S%1.公費医療利用者負担額 as 医療公費%2利用者負担").arg(n).arg(kNumbers[n - 1]);
    // The standard monthly charge is selected under two aliases, once as the meal part of the
    // user's share total and once as the share printed on the meal line.
    select << QStringLiteral("F1.標準負担額月額 as 食事利用者負担額合計") << QStringLiteral("F1.食事延べ日数 as 食事給付単位数")
           << QStringLiteral("F1.食事提供費合計") << QStringLiteral("F1.食事請求額 as 食事介護請求額")
           << QStringLiteral("F1.標準負担額月額 as 食事介護利用者負担額");
    // Unlike the care and medical groups, meals select neither a rate nor a user share per public
    // expense. fillDetail therefore works out the share of public expense 1 itself and must not
    // look up such a field for meals.
    for (int n = 1; n <= 3; ++n)
        select << QStringLiteral("SUBSTR(K%1.公費名称,1,2) as 食事公費%2法別番号").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("F%1.公費食事請求分 as 食事公費%2請求額").arg(n).arg(kNumbers[n - 1]);
    // The special-resident figures come from the rows numbered 99, as the joins below demand, and
    // again need NVL because each of T1 to T3 can be missing.
    select << QStringLiteral("NVL(T1.利用者負担額合計,0) + NVL(T1.公費本人負担月額,0) + NVL(T2.公費本人負担月額,0)"
                             " + NVL(T3.公費本人負担月額,0) as 特定利用者負担額合計")
           << QStringLiteral("T1.保険分請求額合計 as 特定介護請求額") << QStringLiteral("T1.利用者負担額合計 as 特定介護利用者負担額")
           << QStringLiteral("T1.費用額合計");
    for (int n = 1; n <= 3; ++n)
        select << QStringLiteral("SUBSTR(K%1.公費名称,1,2) as 特定公費%2法別番号").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("T%1.公費請求額 as 特定公費%2請求額").arg(n).arg(kNumbers[n - 1])
               << QStringLiteral("T%1.公費本人負担月額 as 特定公費%2利用者負担").arg(n).arg(kNumbers[n - 1]);
    select << QStringLiteral("J.事業所番号") << QStringLiteral("J.事業所名");

    QString sql = QStringLiteral("select ") + select.join(QStringLiteral(", "))
                  + QStringLiteral(" from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S,"
                                   " RECEIPT.基本情報 K1, RECEIPT.基本情報 K2, RECEIPT.基本情報 K3,"
                                   " RECEIPT.集計情報 S1, RECEIPT.集計情報 S2, RECEIPT.集計情報 S3,"
                                   " RECEIPT.食事費用情報 F1, RECEIPT.食事費用情報 F2, RECEIPT.食事費用情報 F3,"
                                   " RECEIPT.特定入所介護SVC費等 T1, RECEIPT.特定入所介護SVC費等 T2, RECEIPT.特定入所介護SVC費等 T3,"
                                   " BASIC.事業所マスタ J, BASIC.市町村マスタ H"
                                   " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD");
    // The state condition is appended directly after the join of R and S, so it has to be a
    // fragment that continues the where clause.
    sql += statementKeysJoin(QStringLiteral("R"), QStringLiteral("S"), false) + stateCondition;
    sql += statementKeysJoin(QStringLiteral("S"), QStringLiteral("K1"), false) + QStringLiteral(" and K1.適用順位 = 1");
    sql += statementKeysJoin(QStringLiteral("S"), QStringLiteral("S1"), false) + QStringLiteral(" and S1.適用順位 = 1");
    // Each condition on an outer-joined table carries its own (+). Leaving it off one of them
    // would turn the join back into an inner one and drop the statements that have no meal or
    // special-resident row.
    sql += statementKeysJoin(QStringLiteral("S"), QStringLiteral("F1"), true) + QStringLiteral(" and F1.適用順位(+) = 1");
    sql += statementKeysJoin(QStringLiteral("S"), QStringLiteral("T1"), true)
           + QStringLiteral(" and T1.適用順位(+) = 1 and T1.順次番号(+) = 99");
    // Links rank 2 to rank 1 and rank 3 to rank 2 for each of the four tables. For table S and n =
    // 3 the added rank condition reads "S3.適用順位(+) = 3".
    for (const char* table : {"K", "S", "F", "T"}) {
        const QString t = QString::fromLatin1(table);
        for (int n = 2; n <= 3; ++n) {
            sql += statementKeysJoin(t + QString::number(n - 1), t + QString::number(n), true)
                   + QStringLiteral(" and %1%2.適用順位(+) = %2").arg(t).arg(n);
            // Rank 1 already has this condition above. Without it here, several detail rows of one
            // rank could match and multiply the statement's rows, and with them the care and
            // medical sums.
            if (t == u"T")
                sql += QStringLiteral(" and T%1.順次番号(+) = 99").arg(n);
            // A statement has a summary row per service type: each row takes the public
            // expenses of its own service type, so no row is counted twice.
            if (t == u"S" && request.syuruiCD.isEmpty())
                sql += QStringLiteral(" and S%1.サービス種類コード(+) = S%2.サービス種類コード").arg(n).arg(n - 1);
        }
    }
    // With a service type chosen, all three summary ranks are pinned to it, which replaces the
    // chaining in the loop. S1 has no (+), so statements lacking that type drop out, while a
    // missing rank 2 or 3 is tolerated.
    if (!request.syuruiCD.isEmpty())
        sql += QStringLiteral(" and S1.サービス種類コード = :SyuruiCD and S2.サービス種類コード(+) = :SyuruiCD"
                              " and S3.サービス種類コード(+) = :SyuruiCD");
    sql += QStringLiteral(" and S.事業所ＣＤ = J.事業所ＣＤ and R.市町村ＣＤ = H.市町村ＣＤ");
    return sql;
}

// The condition must match the one in selectSql: the :SyuruiCD parameter is in the statement only
// when a service type was requested. One value serves all three places where the name occurs.
void TfrmSyukei::bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const
{
    if (!request.syuruiCD.isEmpty())
        query.parameter(QStringLiteral("SyuruiCD")).setText(request.syuruiCD);
}

// Sets up everything the later bands depend on. The label of the third line in the total bands
// follows the billing month, whereas each detail block chooses its own from its service month.
void TfrmSyukei::begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request)
{
    m_group = TotalsSums{};
    m_total = TotalsSums{};
    m_yosikiCD = request.yosikiCD;
    m_thirdKind = fChkSinSeikyu200510(request.seikyuYM) ? QStringLiteral("特") : QStringLiteral("食");
    // The first row's price is for the heading only; costs are worked out with each row's own
    // price. A null price leaves the text empty, and drawHeadings then falls back to the office's
    // price.
    const db::Field price = firstRow.field(QStringLiteral("介護点数単価"));
    m_tanka = price.isNull() ? QString() : claimdocuments::unitPriceText(price.asInteger());
}

// The headings end with a rule at 10 mm, which leaves 1 mm before the first block.
qreal TfrmSyukei::headingsHeight() const { return 11; }

void TfrmSyukei::drawHeadings(ListBand& band, const claimdocuments::StatementListRequest&,
                              const claimdocuments::ListHeaderData& header) const
{
    const QString tanka = m_tanka.isEmpty() ? header.office.tanka : m_tanka;
    // The negative top places the unit price above the band's own upper edge, level with the
    // header, and the headings proper start at 0.
    band.text(QString(), 229, -9, 18, 5, QStringLiteral("単価："), 8, Qt::AlignRight | Qt::AlignVCenter);
    band.text(QStringLiteral("qrlTanka"), 247, -9, 14, 5, tanka, 8, Qt::AlignRight | Qt::AlignVCenter);
    band.text(QString(), 261, -9, 5, 5, QStringLiteral("円"), 8);
    // For these two form codes the plan and limit columns carry other headings and the third one
    // is left blank. The columns themselves keep their places.
    const bool external = m_yosikiCD == 63 || m_yosikiCD == 64;
    const auto heading = [&](const QString& name, qreal left, qreal width, qreal y, qreal height, const QString& text) {
        band.textLines(name, left, y, width, height, text, 6);
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    heading({}, 8, 12, 0, 5, QStringLiteral("請求区分"));
    heading({}, 8, 12, 5, 5, QStringLiteral("請求結果"));
    heading({}, 20, 14, 0, 5, QStringLiteral("提供年月"));
    heading({}, 20, 14, 5, 5, QStringLiteral("保険者番号"));
    heading({}, 34, 22, 0, 5, QStringLiteral("被保険者番号"));
    heading({}, 34, 22, 5, 5, QStringLiteral("利用者ＩＤ"));
    heading({}, 56, 26, 0, 10, QStringLiteral("利用者名"));
    heading(QStringLiteral("qrlKeikaku"), kKeikaku.left, kKeikaku.width, 0, 10,
            external ? QStringLiteral("外部利用型\n給付上限単位数") : QStringLiteral("計画単位数"));
    heading(QStringLiteral("qrlGendoNai"), kGendoNai.left, kGendoNai.width, 0, 10,
            external ? QStringLiteral("外部利用型上限\n管理対象単位数") : QStringLiteral("限度額管理\n対象単位数"));
    heading(QStringLiteral("qrlGendoGai"), kGendoGai.left, kGendoGai.width, 0, 10,
            external ? QString() : QStringLiteral("限度額管理\n対象外単位数"));
    heading({}, kKyufuTani.left, kKyufuTani.width, 0, 10, QStringLiteral("給付単位数"));
    heading({}, kHiyou.left, kHiyou.width, 0, 10, QStringLiteral("費用合計"));
    // Spans the rate, claim and share columns: 173 + 12 - 153 = 32 mm. It follows the column
    // constants, so it needs no change when they move.
    heading({}, kKGKyufuritu.left, kKGRiyosya.left + kKGRiyosya.width - kKGKyufuritu.left, 0, 5, QStringLiteral("保険"));
    heading({}, kKGKyufuritu.left, kKGKyufuritu.width, 5, 5, QStringLiteral("率"));
    heading({}, kKGSeikyugaku.left, kKGSeikyugaku.width, 5, 5, QStringLiteral("請求額"));
    heading({}, kKGRiyosya.left, kKGRiyosya.width, 5, 5, QStringLiteral("利用者負担"));
    for (int n = 1; n <= 3; ++n) {
        // The offsets 4, 9 and 21 split a group into law number, rate, claim and share. fillDetail
        // repeats the same offsets for its values, so both have to be changed together.
        const qreal x = kKohiLeft + kKohiWidth * (n - 1);
        heading({}, x, kKohiWidth, 0, 5, QStringLiteral("公費") + kNumbers[n - 1]);
        heading({}, x, 4, 5, 5, QStringLiteral("法"));
        heading({}, x + 4, 5, 5, 5, QStringLiteral("率"));
        heading({}, x + 9, 12, 5, 5, QStringLiteral("請求額"));
        heading({}, x + 21, 10, 5, 5, QStringLiteral("本人負担"));
    }
    heading({}, kFutanGokei.left, kFutanGokei.width, 0, 10, QStringLiteral("利用者\n負担合計"));
    band.rule(kListLeft, 10, kListRight, 10, 0.3);
}

// Every kind of band gets the same height, 3 * 4.4 + 0.6 = 13.8 mm, because the subtotal and total
// bands print the same three lines as a detail block.
qreal TfrmSyukei::bandHeight(ListBandKind) const { return 3 * kLine + 0.6; }

void TfrmSyukei::fillDetail(ListBand& band, const db::Query& row, const claimdocuments::DetailRow& place)
{
    const int serviceYM = static_cast<int>(integer(row, QStringLiteral("サービス提供年月")));
    const bool special = fChkSinTeikyo200510(serviceYM);
    // A null confirmation date is passed on as "no date" instead of being read as a number. The
    // result feeds the name of the billing outcome printed below.
    const bool confirmed = claimdocuments::isConfirmedDate(
        row.field(QStringLiteral("確定日付")).isNull()
            ? std::nullopt
            : std::optional<double>(row.field(QStringLiteral("確定日付")).asDateTime()));

    // The statement's own fields.
    if (place.continuation && !place.firstBandOfPage) {
        // A further row of the same statement gets a thinner rule, so its blocks read as one
        // group. At the top of a page the normal rule returns even for a continued statement.
        band.rule(kListLeft, 0, kListRight, 0, 0.1, QStringLiteral("qrsUpLine2"));
    } else {
        band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    }
    band.text(QStringLiteral("qrlSeikyuKbn"), 8, 0, 12, kLine, claimdocuments::pGetSeikyuKbnName(text(row, QStringLiteral("請求区分"))), kText);
    band.text(QStringLiteral("qrlSeikyuKekka"), 8, kLine, 12, kLine,
              claimdocuments::pGetSeikyuJokyoName(text(row, QStringLiteral("請求状況")), text(row, QStringLiteral("取下有無")),
                                                  confirmed),
              kText);
    band.text(QStringLiteral("qrlNengetu"), 20, 0, 14, kLine, claimdocuments::eraMonthText(serviceYM), kText);
    band.text(QStringLiteral("qrlHokenNum"), 20, kLine, 14, kLine,
              zxcommon::fZeroPadding(integer(row, QStringLiteral("保険者番号")), 6), kText);
    band.text(QStringLiteral("qrlHiHokensya"), 34, 0, 22, kLine, text(row, QStringLiteral("被保険者番号")), kText);
    band.text(QStringLiteral("qrlID"), 34, kLine, 22, kLine, u'[' + zxcommon::fChrKeyPut(text(row, QStringLiteral("ＩＤ番号"))) + u']', kText);
    band.text(QStringLiteral("qrlName"), 56, 0, 22, kLine, text(row, QStringLiteral("氏名")).trimmed(), kText);
    band.text(QString(), 78, 0, 4, kLine, QStringLiteral("様"), kText);
    band.text(QString(), kKind.left, 0, kKind.width, kLine, QStringLiteral("介"), kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlSyokuiKubun1"), kKind.left, kLine, kKind.width, kLine,
              special ? QStringLiteral("特") : QStringLiteral("食"), kText, Qt::AlignCenter);
    band.text(QString(), kKind.left, 2 * kLine, kKind.width, kLine, QStringLiteral("医"), kText, Qt::AlignCenter);

    // Plan and limit-managed units, with the marker when they differ.
    const qint64 keikaku = integer(row, QStringLiteral("計画単位数"));
    const qint64 gendo = integer(row, QStringLiteral("限度額管理対象点数"));
    const qint64 price = integer(row, QStringLiteral("介護点数単価"));
    // The grey box covers both columns, 13 + 13 = 26 mm. It appears for a difference in either
    // direction, while the note about the excess further down needs the plan to be below the
    // limit-managed units.
    if (keikaku != gendo)
        band.box(QStringLiteral("qrlSoui"), QRectF(kKeikaku.left, 0.2, kKeikaku.width + kGendoNai.width, kLine - 0.4),
                 QColor(0xE0, 0xE0, 0xE0));
    band.amount(QStringLiteral("qrlKeikakuTani1"), kKeikaku.left, 0, kKeikaku.width - 0.5, kLine, pNumText(keikaku), kText);
    band.amount(QStringLiteral("qrlGendoGakuNaiTani1"), kGendoNai.left, 0, kGendoNai.width - 0.5, kLine, pNumText(gendo), kText);
    band.amount(QStringLiteral("qrlGendoGakuGaiTani1"), kGendoGai.left, 0, kGendoGai.width - 0.5, kLine,
                pNumText(integer(row, QStringLiteral("限度額管理対象外点数"))), kText);

    // The user's share total, with the excess cost before the 2012-04 rule.
    qint64 futan = integer(row, QStringLiteral("介護利用者負担額合計")) + integer(row, QStringLiteral("医療利用者負担額合計"))
                   + integer(row, QStringLiteral("特定利用者負担額合計")) + integer(row, QStringLiteral("食事利用者負担額合計"));
    // Only a plan smaller than the managed units means an excess. For earlier service months its
    // full cost is added to the share: plan 16000, managed 16580 and price 1000 give 1000 * 580 /
    // 100 = 5800 yen. Later months print only the note. This total is not accumulated, as the
    // subtotal and total bands have no such column.
    if (keikaku < gendo) {
        if (fChkSinTeikyo201204(serviceYM)) {
            band.text(QStringLiteral("qrlCyoka"), kFutanGokei.left - 8, kLine, kFutanGokei.width + 8, kLine,
                      QStringLiteral("※超過分を含まず"), 5.5, Qt::AlignRight | Qt::AlignVCenter);
        } else {
            band.text(QStringLiteral("qrlCyoka"), kFutanGokei.left - 8, kLine, kFutanGokei.width + 8, kLine,
                      QStringLiteral("※超過分を含む"), 5.5, Qt::AlignRight | Qt::AlignVCenter);
            futan += price * (gendo - keikaku) / 100;
        }
    }
    band.amount(QStringLiteral("qrlRiyosyaFutanGakuGokei"), kFutanGokei.left, 0, kFutanGokei.width - 0.5, kLine,
                pNumTextZero(futan), kText);

    // The values of the three lines: line 1 care, 2 medical, 3 meals or special-resident costs.
    TotalsSums add;
    // Fills one line and adds the same figures to its sums, so print and totals come from one
    // reading. With an empty prefix it stops after units and cost; the third line uses this
    // because its source has no rates and its share follows other rules.
    const auto fillLine = [&](int line, const QString& prefix, qint64 units, bool unitsShown, qint64 cost,
                              TotalsLineSums& sums) {
        const qreal y = lineTop(line);
        band.amount(QStringLiteral("qrlKyufuTani%1").arg(line), kKyufuTani.left, y, kKyufuTani.width - 0.5, kLine,
                    unitsShown ? pNumText(units) : QString(), kText);
        band.amount(QStringLiteral("qrlServiceHiyou%1").arg(line), kHiyou.left, y, kHiyou.width - 0.5, kLine,
                    pNumText(cost), kText);
        sums.values[Units] += unitsShown ? units : 0;
        sums.values[Cost] += cost;
        if (prefix.isEmpty())
            return;
        const qint64 claim = integer(row, prefix + QStringLiteral("介護請求額"));
        const qint64 share = integer(row, prefix + QStringLiteral("介護利用者負担額"));
        // The rate is shown only beside a claim or share that isn't zero; otherwise every line
        // without a claim would still show the statement's rate, as care and medical read the same
        // K1 rate. The sums take the values either way.
        const bool shown = claim != 0 || share != 0;
        band.amount(QStringLiteral("qrlKGKyufuritu%1").arg(line), kKGKyufuritu.left, y, kKGKyufuritu.width - 0.5, kLine,
                    shown ? pNumText(integer(row, prefix + QStringLiteral("介護給付率"))) : QString(), kText);
        band.amount(QStringLiteral("qrlKGSeikyugaku%1").arg(line), kKGSeikyugaku.left, y, kKGSeikyugaku.width - 0.5,
                    kLine, shown ? pNumText(claim) : QString(), kText);
        band.amount(QStringLiteral("qrlKGRiyosyaFutanGaku%1").arg(line), kKGRiyosya.left, y, kKGRiyosya.width - 0.5,
                    kLine, shown ? pNumText(share) : QString(), kText);
        sums.values[Claim] += claim;
        sums.values[Share] += share;
        for (int n = 1; n <= 3; ++n) {
            const QString kohi = prefix + QStringLiteral("公費") + kNumbers[n - 1];
            const qint64 kClaim = integer(row, kohi + QStringLiteral("請求額"));
            const qint64 kShare = integer(row, kohi + QStringLiteral("利用者負担"));
            const bool kShown = kClaim != 0 || kShare != 0;
            const qreal x = kKohiLeft + kKohiWidth * (n - 1);
            band.text(kohiName("HobetuNo", n, line), x, y, 4, kLine,
                      kShown ? text(row, kohi + QStringLiteral("法別番号")).trimmed() : QString(), kText, Qt::AlignCenter);
            band.amount(kohiName("Kyufuritu", n, line), x + 4, y, 4.5, kLine,
                        kShown ? pNumText(integer(row, kohi + QStringLiteral("給付率"))) : QString(), kText);
            band.amount(kohiName("Seikyugaku", n, line), x + 9, y, 11.5, kLine, kShown ? pNumText(kClaim) : QString(), kText);
            band.amount(kohiName("RiyosyaFutanGaku", n, line), x + 21, y, 9.5, kLine, kShown ? pNumText(kShare) : QString(),
                        kText);
            // Claim and share of each public expense lie next to each other in the slots, so
            // expense n starts 2 * (n - 1) after P1Claim: for n = 2 that is 4 + 2 = 6, which is
            // P2Claim.
            sums.values[P1Claim + 2 * (n - 1)] += kClaim;
            sums.values[P1Share + 2 * (n - 1)] += kShare;
        }
    };
    // The price is in hundredths of a yen, so units times price is divided by 100 and the fraction
    // is cut off: 1234 units at 1072 give 1322848 / 100 = 13228 yen. Multiplying first keeps the
    // decimals of the price until the end.
    fillLine(1, QStringLiteral("介護"), integer(row, QStringLiteral("介護給付単位数")), true,
             integer(row, QStringLiteral("介護点数合計")) * price / 100, add.care);
    fillLine(2, QStringLiteral("医療"), integer(row, QStringLiteral("医療給付単位数")), true,
             integer(row, QStringLiteral("医療点数単価")) * integer(row, QStringLiteral("医療点数合計")) / 100, add.medical);

    // The third line: special-resident costs from 2005-10, meals before.
    const qreal y3 = lineTop(3);
    const qint64 cost3 = special ? integer(row, QStringLiteral("費用額合計")) : integer(row, QStringLiteral("食事提供費合計"));
    // Called with an empty prefix: it prints the cost, leaves the units blank and adds zero to
    // their slot. The claims and shares follow here and go into the same add.third.
    fillLine(3, QString(), 0, false, cost3, add.third);
    const QString kind = special ? QStringLiteral("特定") : QStringLiteral("食事");
    const qint64 claim3 = integer(row, kind + QStringLiteral("介護請求額"));
    const qint64 share3 = integer(row, kind + QStringLiteral("介護利用者負担額"));
    const bool shown3 = claim3 != 0 || share3 != 0;
    band.amount(QStringLiteral("qrlKGSeikyugaku3"), kKGSeikyugaku.left, y3, kKGSeikyugaku.width - 0.5, kLine,
                shown3 ? pNumText(claim3) : QString(), kText);
    band.amount(QStringLiteral("qrlKGRiyosyaFutanGaku3"), kKGRiyosya.left, y3, kKGRiyosya.width - 0.5, kLine,
                shown3 ? pNumText(share3) : QString(), kText);
    add.third.values[Claim] += claim3;
    add.third.values[Share] += share3;
    for (int n = 1; n <= 3; ++n) {
        const QString kohi = kind + QStringLiteral("公費") + kNumbers[n - 1];
        const QString law = text(row, kohi + QStringLiteral("法別番号")).trimmed();
        const qint64 amount = integer(row, kohi + QStringLiteral("請求額"));
        qint64 share = 0;
        // Only public expense 1 under these two law numbers prints a share. Special-resident costs
        // have it stored; for meals it is what remains of the cost: 60000 less a public claim of
        // 10000, an insurance claim of 40000 and a user share of 8000 leaves 2000.
        if (n == 1 && (law == u"12" || law == u"25"))
            share = special ? integer(row, QStringLiteral("特定公費１利用者負担"))
                            : integer(row, QStringLiteral("食事提供費合計")) - integer(row, QStringLiteral("食事公費１請求額"))
                                  - integer(row, QStringLiteral("食事介護請求額"))
                                  - integer(row, QStringLiteral("食事介護利用者負担額"));
        // A special-resident line can have a share on public expense 1 without any claim, so there
        // either amount makes the cells visible. In the other cases the claim alone decides.
        const bool shown = special && n == 1 ? amount != 0 || integer(row, QStringLiteral("特定公費１利用者負担")) != 0
                                             : amount != 0;
        const qreal x = kKohiLeft + kKohiWidth * (n - 1);
        band.text(kohiName("HobetuNo", n, 3), x, y3, 4, kLine, shown ? law : QString(), kText, Qt::AlignCenter);
        band.amount(kohiName("Seikyugaku", n, 3), x + 9, y3, 11.5, kLine, shown ? pNumText(amount) : QString(), kText);
        band.amount(kohiName("RiyosyaFutanGaku", n, 3), x + 21, y3, 9.5, kLine, shown ? pNumText(share) : QString(),
                    kText);
        add.third.values[P1Claim + 2 * (n - 1)] += amount;
        // The third line sums the shares the statements print: special-resident shares
        // of every public expense from 2005-10, the meal share of public expense 1 before.
        if (special)
            add.third.values[P1Share + 2 * (n - 1)] += integer(row, kohi + QStringLiteral("利用者負担"));
        else if (n == 1)
            add.third.values[P1Share] += share;
    }

    // Every summary row of a statement (one per service type) adds its care and medical
    // lines, so the totals are the sums of the blocks printed; the statement itself and its
    // meal or special-resident line, which every one of its rows repeats, count once.
    const bool first = !place.continuation;
    // Both sums are fed together, so the grand total does not depend on subtotals being printed. A
    // statement with two service types adds both care lines and both medical lines, but raises the
    // count by 1 and adds its third line once.
    for (TotalsSums* sums : {&m_group, &m_total}) {
        sums->count += first ? 1 : 0;
        for (std::size_t i = 0; i < add.care.values.size(); ++i) {
            sums->care.values[i] += add.care.values[i];
            sums->medical.values[i] += add.medical.values[i];
            if (first)
                sums->third.values[i] += add.third.values[i];
        }
    }
}

// Prints one set of sums in the columns of a detail block, for the subtotal as well as the total
// band. Label names end in the band's suffix plus the line's, as in "qrlServiceHiyouSyokeiIryohi";
// the care line adds none.
void TfrmSyukei::fillSums(ListBand& band, const TotalsSums& sums, const QString& suffix) const
{
    // The third line's public expenses 2 and 3 print no share, in the rows as in the sums.
    const auto line = [&](const TotalsLineSums& s, int place, const QString& lineSuffix, bool third) {
        // Here the place is simply the row from the top, 0 to 2, unlike the line numbers of
        // fillDetail, where 2 is the medical line at the bottom.
        const qreal y = place * kLine;
        const QString name = suffix + lineSuffix;
        if (!third)
            band.amount(QStringLiteral("qrlKyufuTani") + name, kKyufuTani.left, y, kKyufuTani.width - 0.5, kLine,
                        pNumText(s.values[Units]), kText);
        band.amount(QStringLiteral("qrlServiceHiyou") + name, kHiyou.left, y, kHiyou.width - 0.5, kLine,
                    pNumText(s.values[Cost]), kText);
        band.amount(QStringLiteral("qrlKGSeikyugaku") + name, kKGSeikyugaku.left, y, kKGSeikyugaku.width - 0.5, kLine,
                    pNumText(s.values[Claim]), kText);
        band.amount(QStringLiteral("qrlKGRiyosyaFutanGaku") + name, kKGRiyosya.left, y, kKGRiyosya.width - 0.5, kLine,
                    pNumText(s.values[Share]), kText);
        // Sums have no law number or rate, so the claim starts already at x + 4 and is 16.5 mm
        // wide instead of 11.5. It still ends at x + 20.5, just before the share.
        for (int n = 1; n <= 3; ++n) {
            const qreal x = kKohiLeft + kKohiWidth * (n - 1);
            const QString claim = pNumText(s.values[P1Claim + 2 * (n - 1)]);
            const QString share = !third || n == 1 ? pNumText(s.values[P1Share + 2 * (n - 1)]) : QString();
            // Long amounts take the smaller size so they stay inside their cell.
            band.amount(QStringLiteral("qrlK%1Seikyugaku").arg(n) + name, x + 4, y, 16.5, kLine, claim,
                        claim.size() > 7 ? 5.5 : kText);
            band.amount(QStringLiteral("qrlK%1RiyosyaFutanGaku").arg(n) + name, x + 21, y, 9.5, kLine, share,
                        share.size() > 7 ? 5.5 : kText);
        }
    };
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    band.text(QString(), kKind.left, 0, kKind.width, kLine, QStringLiteral("介"), kText, Qt::AlignCenter);
    // The detail blocks use this label name with 1, the subtotal with 2 and the total with 3.
    band.text(QStringLiteral("qrlSyokuiKubun") + (suffix == u"Syokei" ? QStringLiteral("2") : QStringLiteral("3")),
              kKind.left, kLine, kKind.width, kLine, m_thirdKind, kText, Qt::AlignCenter);
    band.text(QString(), kKind.left, 2 * kLine, kKind.width, kLine, QStringLiteral("医"), kText, Qt::AlignCenter);
    line(sums.care, 0, QString(), false);
    line(sums.third, 1, QStringLiteral("Syokuhi"), true);
    line(sums.medical, 2, QStringLiteral("Iryohi"), false);
}

// Closes a group: the sums are cleared only after fillSums has printed them, so the next detail
// row starts a new group from zero. The count is of statements, not of printed blocks.
void TfrmSyukei::fillSubtotal(ListBand& band, const QString& caption)
{
    band.text(QStringLiteral("qrlHokensya"), 8, 0, 60, kLine, caption, kText);
    band.amount(QStringLiteral("qrlCntSyokei"), 56, kLine, 14, kLine, pNumTextZero(m_group.count), kText);
    band.text(QString(), 70, kLine, 4, kLine, QStringLiteral("件"), kText);
    band.text(QString(), 56, 2 * kLine, 26, kLine, QStringLiteral("小計"), kText, Qt::AlignCenter);
    fillSums(band, m_group, QStringLiteral("Syokei"));
    m_group = TotalsSums{};
}

// Leaves the grand sums as they are; only begin clears them, so a further list with the same
// object has to go through begin again.
void TfrmSyukei::fillTotal(ListBand& band)
{
    band.amount(QStringLiteral("qrlCntGokei"), 56, kLine, 14, kLine, pNumTextZero(m_total.count), kText);
    band.text(QString(), 70, kLine, 4, kLine, QStringLiteral("件"), kText);
    band.text(QString(), 56, 2 * kLine, 26, kLine, QStringLiteral("合計"), kText, Qt::AlignCenter);
    fillSums(band, m_total, QStringLiteral("Gokei"));
}

// The report object lives for this one call, so no sums carry over between print runs. The shared
// list routine drives it, and its result is passed back unchanged.
bool pPrintRKR01030(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmSyukei report;
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace claimlists
