#include "modules/claims/claimlists/RKR01060.h"

#include "modules/claims/claimlists/ListCells.h"
#include "platform/db/Query.h"

namespace claimlists {

using claimdocuments::ListBand;

namespace {

constexpr ListColumn kRemarks{173, 80};  // the group heading over both codes
constexpr ListColumn kState{173, 40};
constexpr ListColumn kDpc{213, 40};

}  // namespace

TfrmKihonTekiyo::TfrmKihonTekiyo(const claimdocuments::StatementListRequest& request, db::Query& lookup)
    : InsuredPersonList(request, lookup, byServiceType(QStringLiteral("基本摘要情報一覧"), request), 22)
{
}

QString TfrmKihonTekiyo::selectSql(const claimdocuments::StatementListRequest& request,
                                   const QString& stateCondition) const
{
    return QStringLiteral("select ") + recipientColumns()
           + QStringLiteral(", J.DPCコード, J.利用者状態等コード, R.要介護状態区分コード from ") + recipientTables()
           + QStringLiteral(", RECEIPT.利用状況 J") + serviceTypeTable(request.syuruiCD) + QStringLiteral(" where ")
           + recipientConditions(stateCondition) + QStringLiteral(" and ") + claimKeyJoin(QStringLiteral("J"), true)
           + serviceTypeCondition(request.syuruiCD);
}

void TfrmKihonTekiyo::bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const
{
    bindServiceType(query, request.syuruiCD);
}

void TfrmKihonTekiyo::drawOwnHeadings(ListBand& band, qreal height) const
{
    heading(band, QString(), kRemarks, 0, height / 2, QStringLiteral("基本摘要情報"));
    band.rule(kRemarks.left, height / 2, kRemarks.left + kRemarks.width, height / 2);
    heading(band, QString(), kState, height / 2, height / 2, QStringLiteral("利用者状態等コード"));
    if (withDpc())
        heading(band, QStringLiteral("qrlRiyosyaDPCCodeL"), kDpc, height / 2, height / 2, QStringLiteral("DPCコード"));
}

void TfrmKihonTekiyo::fillOwn(ListBand& band, qreal height, const db::Query& row)
{
    cellOf(band, "qrRiyosyaJyotaiCode", kState, 0, height, row.field(QStringLiteral("利用者状態等コード")).asText());
    if (withDpc())
        cellOf(band, "qrlRiyosyaDPCCode", kDpc, 0, height, row.field(QStringLiteral("DPCコード")).asText());
}

bool pPrintRKR01060(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmKihonTekiyo list(request, lookup);
    return claimdocuments::printStatementList(list, query, lookup, request, output);
}

}  // namespace claimlists
