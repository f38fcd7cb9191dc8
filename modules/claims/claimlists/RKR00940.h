#pragma once

// The insured-person list of the home services, forms 1, 22 and 23 (被保険者情報等一覧, by a
// service type 被保険者情報等一覧（サービス種類別）): the recipient block, the start and stop
// dates of the service, the stop reason (not on form 23) and the care-planning office; for
// one care-planning office or all; 22 lines a page.

#include "modules/claims/claimlists/InsuredPersonList.h"
#include "modules/claims/claimlists/InsuredPersonTexts.h"
#include "modules/claims/claimlists/PlanningOffice.h"

namespace statementforms {
class StatementOutput;
}

namespace claimlists {

class TfrmHihokensya3 : public InsuredPersonList {
public:
    TfrmHihokensya3(const claimdocuments::StatementListRequest& request, db::Query& lookup);
    bool showsSyurui() const override { return true; }
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;
    void drawFooter(claimdocuments::ListBand& band) const override;

protected:
    void drawOwnHeadings(claimdocuments::ListBand& band, qreal height) const override;
    void fillOwn(claimdocuments::ListBand& band, qreal height, const db::Query& row) override;
};

// The entry of the print menu.
bool pPrintRKR00940(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

}  // namespace claimlists
