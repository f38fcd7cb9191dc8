#pragma once

// The insured-person list of the short stays, forms 2 to 4, 32, 42 to 44, 52, 65 and 66
// (被保険者情報等一覧): the recipient block, the stay dates, the planned and actual days of the
// form's service type, a calendar of the 31 days with the days served circled, and the
// care-planning office; for one care-planning office or all. Its lines are tall: only full
// pages break.

#include "modules/claims/claimlists/InsuredPersonList.h"
#include "modules/claims/claimlists/PlanningOffice.h"

namespace statementforms {
class StatementOutput;
}

namespace claimlists {

class TfrmHihokensya4 : public InsuredPersonList {
public:
    TfrmHihokensya4(const claimdocuments::StatementListRequest& request, db::Query& lookup);
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;
    void drawFooter(claimdocuments::ListBand& band) const override;

protected:
    void drawOwnHeadings(claimdocuments::ListBand& band, qreal height) const override;
    void fillOwn(claimdocuments::ListBand& band, qreal height, const db::Query& row) override;
};

// The entry of the print menu.
bool pPrintRKR01000(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

}  // namespace claimlists
