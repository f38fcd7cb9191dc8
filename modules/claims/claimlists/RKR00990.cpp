/*
 * Assembles an insured-person list from the shared facility-stay list by setting its title, page
 * length, last column and discharge layout, and by giving it a query of its own; the print entry
 * builds the list and passes it to the common statement printer.
 */
#include "modules/claims/claimlists/RKR00990.h"

#include "platform/db/Query.h"

namespace claimlists {

TfrmHihokensya2::TfrmHihokensya2(const claimdocuments::StatementListRequest& request, db::Query& lookup)
    : FacilityStayList(request, lookup, QStringLiteral("被保険者情報等一覧"), 23, LastColumn::FormerMeasure,
                       DischargeLayout::Facility)
{
}

QString TfrmHihokensya2::selectSql(const claimdocuments::StatementListRequest&, const QString& stateCondition) const
{
    // The query text names the tables it reads by alias: J is given to 利用状況 here and has to match
    // the alias passed to claimKeyJoin, while R.要介護状態区分コード relies on recipientTables() bringing in
    // R.
    return QStringLiteral("select ") + recipientColumns(true) + QStringLiteral(", ") + stayColumns()
           + QStringLiteral(", R.要介護状態区分コード from ") + recipientTables()
           + QStringLiteral(", RECEIPT.利用状況 J where ") + recipientConditions(stateCondition)
           + QStringLiteral(" and ") + claimKeyJoin(QStringLiteral("J"), true);
}

// The menu hands the service type over; this list does not use it.
bool pPrintRKR00990(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmHihokensya2 list(request, lookup);
    return claimdocuments::printStatementList(list, query, lookup, request, output);
}

}  // namespace claimlists
