#pragma once

// The care-plan fee lists (居宅サービス計画費情報一覧): a line per care-plan fee a care-planning
// office claims for a recipient and service month, with the public-expense numbers, the care
// level and certification period, the notification date, the service code, the units and the
// amount claimed; the units and amounts summed in the subtotals and the total. Before the
// claim month 2006/05 the care level is circled over 支・１…５; from then on it is named and
// the care manager printed, with the remarks until 2009/04; from 2009/05 without service code.

#include "modules/claims/documents/StatementListFrame.h"

namespace claimlists {

class KeikakuList : public claimdocuments::StatementListReport {
public:
    enum class Layout { Circles, CareManager, CareManagerNoCode };

    KeikakuList(Layout layout, db::Query& lookup);

    QString listName() const override { return QStringLiteral("居宅サービス計画費情報一覧"); }
    QString tableWord() const override { return QStringLiteral("居宅SVC計画費情報"); }
    int linesPerPage() const override { return 23; }
    bool showsYosiki() const override { return false; }

    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;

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
        qint64 units = 0;
        qint64 amount = 0;
    };
    // Left edges of the columns after the notification date.
    struct Columns {
        qreal code = 0;    // 0 without a service code
        qreal senmon = 0;  // 0 without a care manager
        qreal tani;
        qreal bill;
        qreal tekiyo = 0;  // 0 without remarks
    };
    Columns columns() const;
    void fillSums(claimdocuments::ListBand& band, const Sums& sums, const QString& suffix) const;

    const Layout m_layout;
    db::Query& m_lookup;
    Sums m_group;
    Sums m_total;
};

// The print entries of the menu: before 2006/05, to 2009/04, and from 2009/05.
bool pPrintRKR00920(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00921(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00922(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
