#pragma once

// The emergency facility-care fee lists (緊急時施設療養費情報一覧, on the medical facility
// forms 緊急時施設診療費情報一覧): the statements with an emergency fee, their three diseases
// with the treatment start dates, house calls and hospital visits, the emergency treatment
// management, the special treatments and the fee's total on the statement's first line, and
// its remarks one a line. From the claim month 2012/05 form 8 lists the designated-disease fee
// above the emergency fee of each statement, with up to five remarks a line.

#include "modules/claims/documents/StatementListFrame.h"

#include <optional>

namespace claimlists {

class KinkyujiList : public claimdocuments::StatementListReport {
public:
    // One remark a line, or the designated-disease part with five remarks a line.
    enum class Layout { Emergency, WithDesignatedDisease };

    KinkyujiList(Layout layout, db::Query& lookup, const claimdocuments::StatementListRequest& request);

    QString listName() const override;
    QString emptyCaption() const override;
    QString tableWord() const override { return QStringLiteral("緊急時施設療養情報"); }
    int linesPerPage() const override { return m_layout == Layout::Emergency ? 17 : 9; }

    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    QStringList trailingOrder(const claimdocuments::StatementListRequest& request) const override;

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override { return 10; }
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    qreal bandHeight(claimdocuments::ListBandKind kind) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    bool takeIntoLastBand(const db::Query& row) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

    // Remarks a line of the designated-disease layout.
    static constexpr int kRemarksPerLine = 5;

private:
    bool medical() const { return m_yosikiCD == 43 || m_yosikiCD == 44 || m_yosikiCD == 92; }
    void drawRemark(const db::Query& row);

    const Layout m_layout;
    db::Query& m_lookup;
    const int m_yosikiCD;
    std::optional<claimdocuments::ListBand> m_line;  // the line the remarks go on
    int m_remarks = 0;                               // remarks on that line
    qint64 m_groupCount = 0;
    qint64 m_totalCount = 0;
};

// The print entries of the menu: the emergency fee list, and form 8's from 2012/05.
bool pPrintRKR00970(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00971(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
