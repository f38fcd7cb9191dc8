#pragma once

// The meal-cost information lists of the earlier revisions (食事費用情報一覧): for a facility
// form's statements with meals, the meal days, the standard daily and monthly burden, the meal
// cost and the parts claimed from the insurer and from public expense. Before the claim month
// 2003/05 one line a statement with basic and special meals apart; from then on one line per
// meal service line (service type 50), the statement's cells on its first line.

#include "modules/claims/documents/StatementListFrame.h"

#include <array>

namespace claimlists {

class SyokujiList : public claimdocuments::StatementListReport {
public:
    enum class Layout { Statements, ServiceLines };

    SyokujiList(Layout layout, db::Query& lookup);

    QString listName() const override { return QStringLiteral("食事費用情報一覧"); }
    QString tableWord() const override { return QStringLiteral("食事費用情報"); }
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
    // The count, then the sums: basic and special meal amounts, meal days, public-expense
    // days, meal cost, monthly burden, insurance claim, public-expense claim.
    using Sums = std::array<qint64, 9>;
    void fillSums(claimdocuments::ListBand& band, const Sums& sums, const QString& suffix) const;

    const Layout m_layout;
    db::Query& m_lookup;
    Sums m_group{};
    Sums m_total{};
};

// The print entries of the menu: before the claim month 2003/05, and from then on.
bool pPrintRKR00910(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00911(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
