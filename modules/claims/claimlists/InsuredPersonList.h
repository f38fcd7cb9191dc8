#pragma once

// What the insured-person lists, the basic remarks list and (in part) the reduction list
// share on the statement list frame: one line per recipient and service month opened by the
// recipient block, the columns of the list after it, subtotal and total lines that count the
// lines, and the empty-result caption and table word of the insured-person lists.

#include "modules/claims/claimlists/RecipientBlock.h"
#include "modules/claims/documents/StatementListFrame.h"

namespace claimlists {

// Lines counted for a group and for the whole list.
struct LineCounts {
    qint64 group = 0;
    qint64 total = 0;
};

class InsuredPersonList : public claimdocuments::StatementListReport {
public:
    QString listName() const override;
    QString emptyCaption() const override { return QStringLiteral("被保険者情報等一覧"); }
    QString tableWord() const override { return QStringLiteral("利用者情報"); }
    int linesPerPage() const override { return m_linesPerPage; }

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override { return kHeadingsHeight; }
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    qreal bandHeight(claimdocuments::ListBandKind kind) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

protected:
    static constexpr qreal kHeadingsHeight = 11;
    static constexpr qreal kLineHeight = 6.2;

    // titleName: the name after "介護給付費明細書　"; lineHeight: the height of a list line,
    // whose top blockHeight the recipient block takes.
    InsuredPersonList(const claimdocuments::StatementListRequest& request, db::Query& lookup, QString titleName,
                      int linesPerPage, qreal lineHeight = kLineHeight, qreal blockHeight = kLineHeight,
                      RecipientBlock::Kind block = RecipientBlock::Kind::Full);

    // The list's own headings and cells right of the recipient block (from 173 mm; 121 mm
    // after the short block).
    virtual void drawOwnHeadings(claimdocuments::ListBand& band, qreal height) const = 0;
    virtual void fillOwn(claimdocuments::ListBand& band, qreal height, const db::Query& row) = 0;

    const claimdocuments::StatementListRequest& request() const { return m_request; }

private:
    const claimdocuments::StatementListRequest m_request;
    const QString m_titleName;
    const int m_linesPerPage;
    const qreal m_lineHeight;
    const qreal m_blockHeight;
    RecipientBlock m_block;
    LineCounts m_counts;
};

// "（サービス種類別）" after the name when the request names a service type.
QString byServiceType(const QString& name, const claimdocuments::StatementListRequest& request);

}  // namespace claimlists
