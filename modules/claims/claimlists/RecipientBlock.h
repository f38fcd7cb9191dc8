#pragma once

// The recipient block the insured-person, remarks and reduction lists open every line with:
// claim category and result, service month, insurer, insured person, recipient ID over name,
// and (in the full block) sex, birth date, care level and certification period; its column
// headings; the common select columns and joins of the recipient, claim and municipality
// tables the lists' queries start from.

#include "modules/claims/documents/StatementListRoutines.h"

#include <QString>

namespace db {
class Query;
}
namespace claimdocuments {
class ListBand;
}

namespace claimlists {

class RecipientBlock {
public:
    // Full: the block of the insured-person and remarks lists. Short: without sex, birth date
    // and certification period (the reduction list).
    enum class Kind { Full, Short };

    // lookup: the care levels' names, read once each during the print.
    RecipientBlock(Kind kind, db::Query& lookup) : m_kind(kind), m_careLevels(lookup) {}

    void drawHeadings(claimdocuments::ListBand& band, qreal height) const;
    // The cells of the current row in a band `height` high.
    void fill(claimdocuments::ListBand& band, qreal height, const db::Query& row);

private:
    Kind m_kind;
    claimdocuments::YokaigoNames m_careLevels;
};

// The common columns of the insured-person lists' queries, up to 認定有効期間終了, with the
// former-measure mark after the birth date when asked.
QString recipientColumns(bool withFormerMeasure = false);
// "RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, BASIC.市町村マスタ H" and the conditions: R
// of the claim month, office and form, R joined to S on the seven claim keys, then the state
// condition, then R to H.
QString recipientTables();
QString recipientConditions(const QString& stateCondition);
// The seven claim keys of `alias` equal to those of `from` (R unless named), with "(+)" on
// `alias` when outer.
QString claimKeyJoin(const QString& alias, bool outer, const QString& from = QStringLiteral("R"));

// With a service type: the first summary row SY of the statement, of that service type,
// limits the list (", RECEIPT.集計情報 SY" and its conditions); nothing without one.
QString serviceTypeTable(const QString& syuruiCD);
QString serviceTypeCondition(const QString& syuruiCD);
// Binds :SyuruiCD as text when the statement has it.
void bindServiceType(db::Query& query, const QString& syuruiCD);

}  // namespace claimlists
