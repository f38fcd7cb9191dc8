#pragma once

// The special medical-care fee lists (特定診療費情報一覧, on some forms 特別療養費 or 特別診療費):
// the statements with such a fee and their remarks. Before the claim month 2003/05 a
// statement's points by category (guidance and management, plain X-ray, rehabilitation,
// psychiatric therapy, total), insurance over public expense, stand on its first line and each
// remark takes a line; from 2003/05 each fee item (its code, name, units and counts) and each
// remark takes a line, the statement's unit totals on its first line and summed in the
// subtotals and the total.

#include "modules/claims/documents/StatementListFrame.h"

namespace claimlists {

class TokuteiList : public claimdocuments::StatementListReport {
public:
    // Points by category, or fee items.
    enum class Layout { Points, Items };

    TokuteiList(Layout layout, db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString listName() const override;
    QString tableWord() const override { return QStringLiteral("特定診療費情報"); }
    int linesPerPage() const override { return 23; }

    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    QStringList orderColumns(const claimdocuments::StatementListRequest& request) const override;

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override { return 10; }
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    qreal bandHeight(claimdocuments::ListBandKind) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

private:
    struct Sums {
        qint64 count = 0;
        qint64 hoken = 0;  // 保険合計単位数 of the statements
        qint64 kohi = 0;   // 公費合計単位数
    };
    void fillSums(claimdocuments::ListBand& band, const Sums& sums, const QString& suffix) const;

    const Layout m_layout;
    db::Query& m_lookup;
    const int m_yosikiCD;
    Sums m_group;
    Sums m_total;
};

// The print entries of the menu: before the claim month 2003/05, and from then on.
bool pPrintRKR00980(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00981(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
