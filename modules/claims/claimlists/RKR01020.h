#pragma once

// The service detail lists: one line per service line of the claim statements, the
// statement's own columns on its first line only and a "計" line under a statement of two or
// more lines; 明細情報一覧 over the detail lines of any form (optionally one service type
// and one service code or code pattern), 居宅サービス計画費明細情報一覧 over the care-plan fee
// lines of the care-plan statements.

#include "modules/claims/documents/StatementListFrame.h"

#include <functional>
#include <memory>
#include <vector>

namespace claimlists {

// A column of a service line: its label name, heading, place and value.
struct ServiceLineColumn {
    QString name;
    QString heading;
    qreal left = 0;
    qreal width = 0;
    bool amount = false;     // right-aligned
    bool statement = false;  // a statement's own column: on its first line only
    std::function<QString(const db::Query& row)> value;
    bool centred = false;    // counts and codes
};

// A sum shown in the total bands, with its column.
struct ServiceLineSum {
    QString name;  // label name before its band's suffix ("qrlServiceTani")
    qreal left = 0;
    qreal width = 0;
};

class ServiceLineList : public claimdocuments::StatementListReport {
public:
    int linesPerPage() const override { return 22; }
    bool hasStatementTotals() const override { return true; }
    bool showsSyurui() const override { return true; }

    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;
    qreal headingsHeight() const override { return 8; }
    void drawHeadings(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request,
                      const claimdocuments::ListHeaderData& header) const override;
    qreal bandHeight(claimdocuments::ListBandKind kind) const override;
    void fillDetail(claimdocuments::ListBand& band, const db::Query& row,
                    const claimdocuments::DetailRow& place) override;
    void fillStatementTotal(claimdocuments::ListBand& band) override;
    void fillSubtotal(claimdocuments::ListBand& band, const QString& caption) override;
    void fillTotal(claimdocuments::ListBand& band) override;

protected:
    explicit ServiceLineList(db::Query& lookup) : m_levels(std::make_unique<claimdocuments::YokaigoNames>(lookup)) {}

    const std::vector<ServiceLineColumn>& columns() const { return m_columns; }
    void setColumns(std::vector<ServiceLineColumn> columns) { m_columns = std::move(columns); }
    // The statement's sums ("計"), and the sums of the group and total bands besides the count.
    virtual std::vector<ServiceLineSum> statementSums() const = 0;
    virtual std::vector<ServiceLineSum> groupSums() const { return {}; }
    // What a line adds to its statement's sums and to the group's; a statement's first line
    // tells so.
    virtual std::vector<qint64> lineAmounts(const db::Query& row) const = 0;
    virtual std::vector<qint64> groupAmounts(const db::Query&, bool) const { return {}; }
    // Header fields of the list's own, right of the service code.
    virtual void drawOwnHeader(claimdocuments::ListBand&, const claimdocuments::ListHeaderData&) const {}

    // The care levels' names, read once each.
    claimdocuments::YokaigoNames& levels() const { return *m_levels; }

private:
    void fillGroup(claimdocuments::ListBand& band, qint64 count, const std::vector<qint64>& sums,
                   const QString& suffix, const QString& word) const;

    std::unique_ptr<claimdocuments::YokaigoNames> m_levels;
    std::vector<ServiceLineColumn> m_columns;
    QString m_serviceCodeText;
    std::vector<qint64> m_statement;
    std::vector<qint64> m_group;
    std::vector<qint64> m_total;
    qint64 m_groupCount = 0;
    qint64 m_totalCount = 0;
};

// 明細情報一覧.
class TfrmMeisai : public ServiceLineList {
public:
    // The care levels' names come from `lookup`.
    explicit TfrmMeisai(db::Query& lookup);
    QString listName() const override { return QStringLiteral("明細情報一覧"); }
    QString selectSql(const claimdocuments::StatementListRequest& request, const QString& stateCondition) const override;
    QStringList orderColumns(const claimdocuments::StatementListRequest& request) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;
    void begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request) override;

protected:
    std::vector<ServiceLineSum> statementSums() const override;
    std::vector<qint64> lineAmounts(const db::Query& row) const override;

private:
    int m_yosikiCD = 0;
};

// 居宅サービス計画費明細情報一覧（平21.4.1～）.
class TfrmMeisai2 : public ServiceLineList {
public:
    explicit TfrmMeisai2(db::Query& lookup);
    QString listName() const override { return QStringLiteral("居宅サービス計画費明細情報一覧"); }
    QString emptyCaption() const override { return QStringLiteral("居宅サービス計画費明細情報一覧（平21.4.1～）"); }
    QString selectSql(const claimdocuments::StatementListRequest& request, const QString& stateCondition) const override;
    QStringList trailingOrder(const claimdocuments::StatementListRequest&) const override
    {
        return {QStringLiteral("M1.順位")};
    }

protected:
    std::vector<ServiceLineSum> statementSums() const override;
    std::vector<ServiceLineSum> groupSums() const override;
    std::vector<qint64> lineAmounts(const db::Query& row) const override;
    std::vector<qint64> groupAmounts(const db::Query& row, bool firstLine) const override;
    void drawOwnHeader(claimdocuments::ListBand& band, const claimdocuments::ListHeaderData& header) const override;
};

// The service-code text of the header: type, "・" and the code with "*" for any digit.
QString serviceCodeHeader(const QString& syuruiCD, const QString& komokuCD);
// A stored amount text with thousands separators; a blank stays blank.
QString moneyText(const QString& stored);

bool pPrintRKR01020(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR01021(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

} // namespace claimlists
