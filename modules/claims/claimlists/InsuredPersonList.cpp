#include "modules/claims/claimlists/InsuredPersonList.h"

#include "modules/claims/documents/StatementListRoutines.h"

namespace claimlists {

using claimdocuments::ListBand;
using claimdocuments::ListBandKind;

namespace {

constexpr qreal kCountLeft = 74;  // the counts stand under the recipient's name

}  // namespace

InsuredPersonList::InsuredPersonList(const claimdocuments::StatementListRequest& request, db::Query& lookup,
                                     QString titleName, int linesPerPage, qreal lineHeight, qreal blockHeight,
                                     RecipientBlock::Kind block)
    : m_request(request), m_titleName(std::move(titleName)), m_linesPerPage(linesPerPage),
      m_lineHeight(lineHeight), m_blockHeight(blockHeight), m_block(block, lookup)
{
}

QString InsuredPersonList::listName() const
{
    return m_titleName;
}

void InsuredPersonList::begin(const db::Query&, const claimdocuments::StatementListRequest&)
{
    m_counts = {};
}

void InsuredPersonList::drawHeadings(ListBand& band, const claimdocuments::StatementListRequest&,
                                     const claimdocuments::ListHeaderData&) const
{
    band.rule(claimdocuments::kListLeft, 0, claimdocuments::kListRight, 0, 0.3);
    m_block.drawHeadings(band, kHeadingsHeight);
    drawOwnHeadings(band, kHeadingsHeight);
    band.rule(claimdocuments::kListLeft, kHeadingsHeight, claimdocuments::kListRight, kHeadingsHeight, 0.3);
}

qreal InsuredPersonList::bandHeight(ListBandKind kind) const
{
    return kind == ListBandKind::Detail ? m_lineHeight : kLineHeight;
}

void InsuredPersonList::fillDetail(ListBand& band, const db::Query& row, const claimdocuments::DetailRow&)
{
    m_block.fill(band, m_blockHeight, row);
    fillOwn(band, m_lineHeight, row);
    band.rule(claimdocuments::kListLeft, m_lineHeight, claimdocuments::kListRight, m_lineHeight);
    ++m_counts.group;
    ++m_counts.total;
}

void InsuredPersonList::fillSubtotal(ListBand& band, const QString& caption)
{
    band.text(QStringLiteral("qrlHokensya"), claimdocuments::kListLeft + 1, 0, kCountLeft - claimdocuments::kListLeft,
              kLineHeight, caption, 8);
    band.amount(QStringLiteral("qrlCntSyokei"), kCountLeft, 0, 16, kLineHeight,
                claimdocuments::pNumText(m_counts.group), 8);
    band.text(QString(), kCountLeft + 16.5, 0, 6, kLineHeight, QStringLiteral("件"), 8);
    band.text(QString(), kCountLeft + 24, 0, 12, kLineHeight, QStringLiteral("小計"), 8);
    band.rule(claimdocuments::kListLeft, kLineHeight, claimdocuments::kListRight, kLineHeight, 0.3);
    m_counts.group = 0;
}

void InsuredPersonList::fillTotal(ListBand& band)
{
    band.amount(QStringLiteral("qrlCntGokei"), kCountLeft, 0, 16, kLineHeight, claimdocuments::pNumText(m_counts.total),
                8);
    band.text(QString(), kCountLeft + 16.5, 0, 6, kLineHeight, QStringLiteral("件"), 8);
    band.text(QString(), kCountLeft + 24, 0, 12, kLineHeight, QStringLiteral("合計"), 8);
    band.rule(claimdocuments::kListLeft, kLineHeight, claimdocuments::kListRight, kLineHeight, 0.3);
}

QString byServiceType(const QString& name, const claimdocuments::StatementListRequest& request)
{
    return request.syuruiCD.isEmpty() ? name : name + QStringLiteral("（サービス種類別）");
}

}  // namespace claimlists
