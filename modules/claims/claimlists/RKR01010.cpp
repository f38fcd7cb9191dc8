/*
 * Sets up the facility-stay list for the group homes, with a title and a query that can be
 * narrowed to one service type. The title, the extra table, the extra condition and the bound
 * parameter all depend on the service type in the request, so they have to change together.
 */
#include "modules/claims/claimlists/RKR01010.h"

#include "platform/db/Query.h"

namespace claimlists {

TfrmHihokensya5::TfrmHihokensya5(const claimdocuments::StatementListRequest& request, db::Query& lookup)
    : FacilityStayList(request, lookup, byServiceType(QStringLiteral("被保険者情報等一覧"), request), 22,
                       LastColumn::None, DischargeLayout::GroupHome)
{
}

QString TfrmHihokensya5::selectSql(const claimdocuments::StatementListRequest& request,
                                   const QString& stateCondition) const
{
    return QStringLiteral("select ") + recipientColumns() + QStringLiteral(", ") + stayColumns()
           + QStringLiteral(", R.要介護状態区分コード from ") + recipientTables()
           + QStringLiteral(", RECEIPT.利用状況 J") + serviceTypeTable(request.syuruiCD) + QStringLiteral(" where ")
           + recipientConditions(stateCondition) + QStringLiteral(" and ") + claimKeyJoin(QStringLiteral("J"), true)
           + serviceTypeCondition(request.syuruiCD);
}

void TfrmHihokensya5::bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const
{
    // Uses the same request.syuruiCD as serviceTypeTable and serviceTypeCondition in selectSql, so
    // what is bound matches the parameters the query text contains.
    bindServiceType(query, request.syuruiCD);
}

bool pPrintRKR01010(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmHihokensya5 list(request, lookup);
    return claimdocuments::printStatementList(list, query, lookup, request, output);
}

}  // namespace claimlists
