/*
 * Prints the insured-person list of facility stays: TfrmHihokensya1 sets up FacilityStayList and
 * supplies the query, and pPrintRKR00930 runs it through printStatementList.
 */
#include "modules/claims/claimlists/RKR00930.h"

#include "platform/db/Query.h"

namespace claimlists {

TfrmHihokensya1::TfrmHihokensya1(const claimdocuments::StatementListRequest& request, db::Query& lookup)
    : FacilityStayList(request, lookup, QStringLiteral("被保険者情報等一覧"), 23, LastColumn::Disease,
                       DischargeLayout::Facility)
{
}

QString TfrmHihokensya1::selectSql(const claimdocuments::StatementListRequest&, const QString& stateCondition) const
{
    // The fragments come from the base class and expect the aliases R and J, so keep these names.
    // J supplies the main disease for the last column chosen in the constructor.
    return QStringLiteral("select ") + recipientColumns() + QStringLiteral(", J.主傷病, ") + stayColumns()
           + QStringLiteral(", R.要介護状態区分コード from ") + recipientTables()
           + QStringLiteral(", RECEIPT.利用状況 J where ") + recipientConditions(stateCondition)
           + QStringLiteral(" and ") + claimKeyJoin(QStringLiteral("J"), true);
}

bool pPrintRKR00930(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmHihokensya1 list(request, lookup);
    return claimdocuments::printStatementList(list, query, lookup, request, output);
}

}  // namespace claimlists
