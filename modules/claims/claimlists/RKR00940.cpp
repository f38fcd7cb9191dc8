/*
 * Prints the insured-person list of home services by filling in the parts InsuredPersonList leaves
 * to its subclasses: query, parameters, footer, and the columns right of the recipient block. The
 * service type and the planning office are optional filters that put fragments into the query, so
 * selectSql and bindOwn have to treat them alike. pPrintRKR00940 creates the list for one run and
 * passes it to printStatementList.
 */
#include "modules/claims/claimlists/RKR00940.h"

#include "platform/db/Query.h"

namespace claimlists {

using claimdocuments::ListBand;

namespace {

// Left edge and width in mm; each column starts where the one before it ends, as in 173 + 14 =
// 187.
constexpr ListColumn kStart{173, 14};
constexpr ListColumn kEnd{187, 14};
constexpr ListColumn kReason{201, 24};
constexpr ListColumn kOffice{225, 64};

// A stop reason of two lines ends in 入所 or 入院 on its second line.
constexpr int kSecondLine = 2;

}  // namespace

TfrmHihokensya3::TfrmHihokensya3(const claimdocuments::StatementListRequest& request, db::Query& lookup)
    : InsuredPersonList(request, lookup, byServiceType(QStringLiteral("被保険者情報等一覧"), request), 22)
{
}

// The order of the fragments matters: the optional tables must stand before " where " and the
// optional conditions after the first condition, since they continue it.
QString TfrmHihokensya3::selectSql(const claimdocuments::StatementListRequest& request,
                                   const QString& stateCondition) const
{
    return QStringLiteral("select ") + recipientColumns() + QStringLiteral(", ") + planningOfficeColumns()
           + QStringLiteral(", J.開始年月日, J.中止年月日, J.中止理由コード, R.要介護状態区分コード from ")
           + recipientTables() + QStringLiteral(", RECEIPT.利用状況 J") + planningOfficeTable()
           + serviceTypeTable(request.syuruiCD) + QStringLiteral(" where ") + recipientConditions(stateCondition)
           + QStringLiteral(" and ") + claimKeyJoin(QStringLiteral("J"), true) + serviceTypeCondition(request.syuruiCD)
           + planningOfficeCondition(request);
}

// Sets the parameters of the two optional filters from the same request values selectSql used.
void TfrmHihokensya3::bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const
{
    bindServiceType(query, request.syuruiCD);
    bindPlanningOffice(query, request);
}

void TfrmHihokensya3::drawFooter(ListBand& band) const
{
    planningOfficeFooter(band, request());
}

void TfrmHihokensya3::drawOwnHeadings(ListBand& band, qreal height) const
{
    heading(band, QString(), kStart, 0, height, QStringLiteral("開始年月日"));
    heading(band, QString(), kEnd, 0, height, QStringLiteral("中止年月日"));
    // Form 23 has no stop reason. fillOwn makes the same test for the cell, so change both
    // together.
    if (request().yosikiCD != 23)
        heading(band, QStringLiteral("qrlRiyuLabel"), kReason, 0, height, QStringLiteral("中止理由"));
    planningOfficeHeading(band, kOffice, 0, height, request().seikyuYM);
}

void TfrmHihokensya3::fillOwn(ListBand& band, qreal height, const db::Query& row)
{
    dateCellOf(band, "qrlStart", kStart, 0, height, row, "開始年月日");
    const bool stopped = dateCellOf(band, "qrlEnd", kEnd, 0, height, row, "中止年月日");
    // The reason is printed only when dateCellOf reports a stop date for the row.
    if (stopped && request().yosikiCD != 23) {
        const StopReason reason = stopReasonText(codeOf(row, "中止理由コード"), request().seikyuYM);
        // The last two characters go to the lower half and what precedes them to the upper half.
        if (reason.twoLines) {
            cellOf(band, "qrlRiyu", kReason, 0, height / 2, reason.text.chopped(kSecondLine));
            cellOf(band, "qrlRiyu", kReason, height / 2, height / 2, reason.text.right(kSecondLine));
        } else {
            cellOf(band, "qrlRiyu", kReason, 0, height, reason.text);
        }
    }
    planningOfficeCell(band, kOffice, 0, height, row);
}

bool pPrintRKR00940(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmHihokensya3 list(request, lookup);
    return claimdocuments::printStatementList(list, query, lookup, request, output);
}

}  // namespace claimlists
