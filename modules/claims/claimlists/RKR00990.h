#pragma once

// The insured-person list of form 7 (被保険者情報等一覧): the stay columns of the facility list
// without the main disease, with the mark of a resident of the former placement system;
// 23 lines a page.

#include "modules/claims/claimlists/FacilityStayList.h"

namespace statementforms {
class StatementOutput;
}

namespace claimlists {

class TfrmHihokensya2 : public FacilityStayList {
public:
    TfrmHihokensya2(const claimdocuments::StatementListRequest& request, db::Query& lookup);

    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
};

// The entry of the print menu.
bool pPrintRKR00990(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

}  // namespace claimlists
