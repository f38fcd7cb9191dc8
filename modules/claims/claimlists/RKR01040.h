#pragma once

// The special-resident care cost list (特定入所者介護サービス費等一覧): for the statements with
// such costs, their totals (cost, insurance claim, user share, public-expense claim and the
// user's public-expense share) on the first line, and a line per cost line with its service
// code, unit cost, burden limit, days and amounts; the subtotals and the total split the cost
// lines' amounts into food and residence.

#include "modules/claims/documents/StatementListFrame.h"

#include <array>

namespace claimlists {

class TfrmTokuteiNyusyosya : public claimdocuments::StatementListReport {
public:
    TfrmTokuteiNyusyosya(db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString listName() const override;
    QString emptyCaption() const override { return QStringLiteral("特定入所者介護サービス費等一覧"); }
    QString tableWord() const override { return QStringLiteral("特定入所介護SVC費等"); }
    int linesPerPage() const override { return 23; }

    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    QStringList trailingOrder(const claimdocuments::StatementListRequest& request) const override;

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override { return 10; }
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    qreal bandHeight(claimdocuments::ListBandKind) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

    // Whether a service item code is a food cost (its third and fourth characters "11").
    static bool isFood(const QString& itemCode);

private:
    struct Sums {
        qint64 count = 0;
        std::array<qint64, 5> statement{};  // cost, insurance claim, user share, public claim, public share
        std::array<qint64, 4> food{};       // cost, insurance claim, public expense, user share
        std::array<qint64, 4> residence{};
    };
    void fillSums(claimdocuments::ListBand& band, const Sums& sums, const QString& prefix, bool captions) const;

    db::Query& m_lookup;
    const int m_yosikiCD;
    Sums m_group;
    Sums m_total;
};

// The print entry of the menu.
bool pPrintRKR01040(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
