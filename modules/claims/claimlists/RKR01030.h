#pragma once

// The claim totals list (集計情報一覧): one block of three lines per summary row of a
// statement (care, meals or special-resident costs, medical) with units, the service cost
// and, for the insurance and public expenses 1 to 3, benefit rate, claimed amount and user
// share; subtotals by group and the grand total of the same columns.

#include "modules/claims/documents/StatementListFrame.h"

#include <array>

namespace claimlists {

// The sums of one line kind: units, service cost, insurance claim and share, then claim and
// share of public expenses 1 to 3.
struct TotalsLineSums {
    std::array<qint64, 10> values{};
};

struct TotalsSums {
    qint64 count = 0;
    TotalsLineSums care;
    TotalsLineSums third;    // meals before 2005-10, special-resident costs from then on
    TotalsLineSums medical;
};

class TfrmSyukei : public claimdocuments::StatementListReport {
public:
    QString listName() const override { return QStringLiteral("集計情報一覧"); }
    bool showsSyurui() const override { return true; }
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override;
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    qreal bandHeight(claimdocuments::ListBandKind kind) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

    const TotalsSums& totals() const { return m_total; }

private:
    void fillSums(claimdocuments::ListBand& band, const TotalsSums& sums, const QString& suffix) const;

    QString m_tanka;          // the unit price shown in the header
    QString m_thirdKind;      // "食" or "特" of the subtotal and total bands
    int m_yosikiCD = 0;
    TotalsSums m_group;
    TotalsSums m_total;
};

// The entry of the print menu.
bool pPrintRKR01030(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
