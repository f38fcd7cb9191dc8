#pragma once

// The insured-person list of the group homes, forms 5 and 62 to 64 (被保険者情報等一覧, by a
// service type 被保険者情報等一覧（サービス種類別）): the stay columns, worded for moving in from
// the claims of May 2006, without the main disease; 22 lines a page.

#include "modules/claims/claimlists/FacilityStayList.h"

namespace statementforms {
class StatementOutput;
}

namespace claimlists {

class TfrmHihokensya5 : public FacilityStayList {
public:
    TfrmHihokensya5(const claimdocuments::StatementListRequest& request, db::Query& lookup);
    bool showsSyurui() const override { return true; }
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;
};

// The entry of the print menu.
bool pPrintRKR01010(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

}  // namespace claimlists
