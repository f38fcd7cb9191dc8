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

// What the benefit-management slip lists share: the slips of the form's kind, the titles
// by form, the care-management office's caption, the consignee target in the footer, the
// narrowing to one service office and type, 23 lines a page and the count of slips.
class KyufukanriReport : public claimdocuments::StatementListReport {
public:
    KyufukanriReport(db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString emptyCaption() const override { return QStringLiteral("給付管理票情報一覧"); }
    QString title() const override;
    QString officeCaption() const override;
    void drawFooter(claimdocuments::ListBand& band) const override;
    int linesPerPage() const override { return 23; }
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;
    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override { return 10; }
    qreal bandHeight(claimdocuments::ListBandKind) const override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

    // 種別区分コード of the slips listed: 2 the short-stay slips, else 1 for form 10, 3 otherwise.
    virtual int slipKind() const { return m_yosikiCD == 10 ? 1 : 3; }

protected:
    // Whether the menu narrowed the list to one consignee office and service type.
    static bool narrowed(const claimdocuments::StatementListRequest& request);
    // The rules of a line: the full one on a slip's first line and at the top of a page, else
    // the short one from `shortLeft`; the bottom one on the page's last line.
    void drawRules(claimdocuments::ListBand& band, const claimdocuments::DetailRow& place, qreal shortLeft) const;
    // Counts the slip of a first line.
    void countSlip();
    // The recipient's cells of a slip's first line up to its total (RKR00950's).
    void drawSlipCells(claimdocuments::ListBand& band, const db::Query& row) const;
    void drawSlipHeadings(claimdocuments::ListBand& band, const QString& yokaigoCaption) const;

    db::Query& m_lookup;
    const int m_yosikiCD;
    qint64 m_groupCount = 0;  // slips of the group being printed
    qint64 m_totalCount = 0;

private:
    const QString m_targetText;
};

// One line per slip line (RKR00950, RKR00953, RKR00960).
class KyufukanriLineList : public KyufukanriReport {
public:
    // The three layouts of the slip line.
    enum class Layout { Split, Kind, ShortStay };

    KyufukanriLineList(Layout layout, db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString listName() const override;
    QString title() const override;
    int slipKind() const override;
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    QStringList trailingOrder(const claimdocuments::StatementListRequest& request) const override;
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;

private:
    const Layout m_layout;
};

// One line per recipient's slip with its planning office, care manager and consignment
// (RKR00952).
class TfrmKyufukanri2 : public KyufukanriReport {
public:
    TfrmKyufukanri2(db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString listName() const override;
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    QStringList trailingOrder(const claimdocuments::StatementListRequest& request) const override;
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
};

// One line per recipient's slip grouped by care manager, with the limit, the slip's total
// and their difference, the units summed in the subtotals and the total (RKR00951).
class TfrmKyufukanriTantou : public KyufukanriReport {
public:
    TfrmKyufukanriTantou(db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString listName() const override { return QStringLiteral("担当者別居宅サービス給付管理票情報一覧"); }
    QString title() const override { return StatementListReport::title(); }
    int slipKind() const override { return 3; }
    bool groupsAlways() const override { return true; }
    QString groupKey(const db::Query& row, int subtotalKey) const override;
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    QStringList orderColumns(const claimdocuments::StatementListRequest& request) const override;
    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

private:
    // Whether the slips of the claim month name their own care manager (from 2006/05).
    bool slipStaff() const;

    const int m_seikyuYM;
    QString m_tantou;  // the care manager of the group being printed
    qint64 m_groupUnits = 0;
    qint64 m_totalUnits = 0;
};

// The print entries of the menu: the slip lines before 2006/05, from 2006/05, and the
// short-stay slips.
bool pPrintRKR00950(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00953(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00960(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
// The list by care manager.
bool pPrintRKR00951(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
// The support-office list from 2006/05.
bool pPrintRKR00952(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
