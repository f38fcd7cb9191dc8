#pragma once

// The benefit-management slip lists by slip line (給付管理票情報一覧): one line per service
// office and type of a recipient's slip, the recipient's cells (claim state, limit period,
// limit and the slip's total) on the slip's first line only, then the service office, its
// type and the planned units. Three layouts share the line: the visit and day-care or home
// service slips before the claim month 2006/05 (units split into designated and
// standard-compliant), the same from 2006/05 (one units cell and the office's kind), and the
// short-stay slip in days with the days used up to the month before. Counts are of slips.

#include "modules/claims/documents/StatementListFrame.h"

namespace claimlists {

class KyufukanriLineList : public claimdocuments::StatementListReport {
public:
    // The three layouts of the slip line.
    enum class Layout { Split, Kind, ShortStay };

    KyufukanriLineList(Layout layout, db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString listName() const override;
    QString emptyCaption() const override { return QStringLiteral("給付管理票情報一覧"); }
    QString title() const override;
    QString officeCaption() const override;
    QString footerNote() const override;
    int linesPerPage() const override { return 23; }

    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    QStringList trailingOrder(const claimdocuments::StatementListRequest& request) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override { return 10; }
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    qreal bandHeight(claimdocuments::ListBandKind) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

    // 種別区分コード of the slips the layout lists for the form: 2 short stay, 1 form 10, 3 else.
    static int slipKind(Layout layout, int yosikiCD);

private:
    // Whether the menu narrowed the list to one consignee office and service type.
    bool narrowed(const claimdocuments::StatementListRequest& request) const;

    const Layout m_layout;
    db::Query& m_lookup;
    const int m_yosikiCD;
    const QString m_targetText;
    qint64 m_groupCount = 0;
    qint64 m_totalCount = 0;
};

// The print entries of the menu: before 2006/05, from 2006/05, and the short-stay slips.
bool pPrintRKR00950(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00953(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00960(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
