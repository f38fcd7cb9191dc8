#pragma once

// The social-welfare reduction list (社会福祉法人軽減額情報一覧) of one service type: one line
// per reduction of a recipient whose statement carries a reduction rate, with the rate, the
// charge the office was to receive, the reduction and the charge after it; subtotals and the
// total count the lines and sum the three amounts; 23 lines a page.

#include "modules/claims/claimlists/InsuredPersonList.h"

#include <array>

namespace statementforms {
class StatementOutput;
}

namespace claimlists {

// The three amounts: the charge to receive, the reduction, the charge after it.
struct ReductionSums {
    qint64 souGaku = 0;
    qint64 keigenGaku = 0;
    qint64 keigenGoGaku = 0;
};

class TfrmSyafukuKeigen : public InsuredPersonList {
public:
    TfrmSyafukuKeigen(const claimdocuments::StatementListRequest& request, db::Query& lookup);
    QString emptyCaption() const override { return QStringLiteral("社会福祉法人軽減額情報一覧"); }
    QString tableWord() const override { return QStringLiteral("社福利用者負担軽減"); }
    bool showsSyurui() const override { return true; }
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

protected:
    void drawOwnHeadings(claimdocuments::ListBand& band, qreal height) const override;
    void fillOwn(claimdocuments::ListBand& band, qreal height, const db::Query& row) override;

private:
    void drawSums(claimdocuments::ListBand& band, const ReductionSums& sums,
                  const std::array<const char*, 3>& names) const;

    ReductionSums m_group;
    ReductionSums m_total;
};

// The entry of the print menu.
bool pPrintRKR01050(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

}  // namespace claimlists
