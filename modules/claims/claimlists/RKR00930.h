#pragma once

// The insured-person list of the facility forms 8, 9 and 92 (被保険者情報等一覧): the recipient
// block, the stay dates, the situation before admission and the state after discharge, the
// days of the stay and away, and the main disease; 23 lines a page.

#include "modules/claims/claimlists/FacilityStayList.h"

namespace statementforms {
class StatementOutput;
}

namespace claimlists {

class TfrmHihokensya1 : public FacilityStayList {
public:
    TfrmHihokensya1(const claimdocuments::StatementListRequest& request, db::Query& lookup);

    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
};

// The entry of the print menu.
bool pPrintRKR00930(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

}  // namespace claimlists
