#include "modules/claims/claimlists/RKR01050.h"

#include "modules/claims/claimlists/ListCells.h"
#include "platform/db/Query.h"

namespace claimlists {

using claimdocuments::ListBand;

namespace {

constexpr ListColumn kRate{121, 16};
constexpr ListColumn kSouGaku{137, 34};
constexpr ListColumn kKeigenGaku{171, 26};
constexpr ListColumn kKeigenGoGaku{197, 30};
constexpr ListColumn kBiko{227, 62};

void amountCell(ListBand& band, const char* name, const ListColumn& column, qreal height, qint64 amount)
{
    band.amount(QString::fromLatin1(name), column.left + 0.5, 0, column.width - 2, height,
                claimdocuments::pNumTextZero(amount), kCellPoints);
}

}  // namespace

TfrmSyafukuKeigen::TfrmSyafukuKeigen(const claimdocuments::StatementListRequest& request, db::Query& lookup)
    : InsuredPersonList(request, lookup, QStringLiteral("社会福祉法人軽減額情報一覧"), 23, kLineHeight, kLineHeight,
                        RecipientBlock::Kind::Short)
{
}

QString TfrmSyafukuKeigen::selectSql(const claimdocuments::StatementListRequest&, const QString& stateCondition) const
{
    return QStringLiteral(
               "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, K.サービス提供年月, "
               "K.ＩＤ番号,"
               " K.被保険者番号, K.受領利用者負担総額, K.軽減額, K.軽減後利用者負担額, K.備考, R.社福軽減率, "
               "R.保険者番号,"
               " R.ＩＤ番号, R.氏名, R.要介護状態区分コード, R.認定有効期間開始, R.認定有効期間終了"
               " from RECEIPT.社福利用者負担軽減 K, RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, "
               "BASIC.市町村マスタ H"
               " where K.請求年月 = :SeikyuYM and K.事業所ＣＤ = :JigyosyoCD and K.様式ＣＤ = :YosikiCD"
               " and K.サービス種類コード = :SyuruiCD and ")
           + claimKeyJoin(QStringLiteral("R"), false, QStringLiteral("K"))
           + QStringLiteral(" and R.社福軽減率 is not null and ")
           + claimKeyJoin(QStringLiteral("S"), false, QStringLiteral("K")) + stateCondition
           + QStringLiteral(" and K.市町村ＣＤ = H.市町村ＣＤ");
}

void TfrmSyafukuKeigen::bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const
{
    // Always bound: without a service type no reduction matches.
    query.parameter(QStringLiteral("SyuruiCD")).setText(request.syuruiCD);
}

void TfrmSyafukuKeigen::begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request)
{
    InsuredPersonList::begin(firstRow, request);
    m_group = {};
    m_total = {};
}

void TfrmSyafukuKeigen::drawOwnHeadings(ListBand& band, qreal height) const
{
    heading(band, QString(), kRate, 0, height, QStringLiteral("軽減率"));
    heading(band, QString(), kSouGaku, 0, height / 2, QStringLiteral("受領すべき"));
    heading(band, QString(), kSouGaku, height / 2, height / 2, QStringLiteral("利用者負担の総額"));
    heading(band, QString(), kKeigenGaku, 0, height, QStringLiteral("軽減額"));
    heading(band, QString(), kKeigenGoGaku, 0, height / 2, QStringLiteral("軽減後"));
    heading(band, QString(), kKeigenGoGaku, height / 2, height / 2, QStringLiteral("利用者負担額"));
    heading(band, QString(), kBiko, 0, height, QStringLiteral("備考"));
}

void TfrmSyafukuKeigen::fillOwn(ListBand& band, qreal height, const db::Query& row)
{
    cellOf(band, "qrlKeigenRitu", kRate, 0, height,
           QString::number(row.field(QStringLiteral("社福軽減率")).asFloat(), 'f', 1) + QStringLiteral("％"),
           Qt::AlignRight | Qt::AlignVCenter);
    const ReductionSums line{row.field(QStringLiteral("受領利用者負担総額")).asInteger(),
                             row.field(QStringLiteral("軽減額")).asInteger(),
                             row.field(QStringLiteral("軽減後利用者負担額")).asInteger()};
    amountCell(band, "qrlRiyosyaFutanSouGaku", kSouGaku, height, line.souGaku);
    amountCell(band, "qrlKeigenGaku", kKeigenGaku, height, line.keigenGaku);
    amountCell(band, "qrlKeigenGoFutanGaku", kKeigenGoGaku, height, line.keigenGoGaku);
    cellOf(band, "qrlBiko", kBiko, 0, height, row.field(QStringLiteral("備考")).asText(),
           Qt::AlignLeft | Qt::AlignVCenter);
    for (ReductionSums* sums : {&m_group, &m_total}) {
        sums->souGaku += line.souGaku;
        sums->keigenGaku += line.keigenGaku;
        sums->keigenGoGaku += line.keigenGoGaku;
    }
}

void TfrmSyafukuKeigen::drawSums(ListBand& band, const ReductionSums& sums,
                                 const std::array<const char*, 3>& names) const
{
    amountCell(band, names[0], kSouGaku, kLineHeight, sums.souGaku);
    amountCell(band, names[1], kKeigenGaku, kLineHeight, sums.keigenGaku);
    amountCell(band, names[2], kKeigenGoGaku, kLineHeight, sums.keigenGoGaku);
}

void TfrmSyafukuKeigen::fillSubtotal(ListBand& band, const QString& caption)
{
    InsuredPersonList::fillSubtotal(band, caption);
    drawSums(band, m_group, {"qrlSyokei1", "qrlSyokei2", "qrlSyokei3"});
    m_group = {};
}

void TfrmSyafukuKeigen::fillTotal(ListBand& band)
{
    InsuredPersonList::fillTotal(band);
    drawSums(band, m_total, {"qrlGokei1", "qrlGokei2", "qrlGokei3"});
}

bool pPrintRKR01050(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmSyafukuKeigen list(request, lookup);
    return claimdocuments::printStatementList(list, query, lookup, request, output);
}

}  // namespace claimlists
