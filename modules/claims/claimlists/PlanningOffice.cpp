/*
 * Supplies the planning-office part of a list: pieces of SQL on one side, the drawing on the
 * other. The caller appends the pieces to a statement whose user rows are named R, binds the
 * parameter with the same request, and then draws the cell from the current row.
 */
#include "modules/claims/claimlists/PlanningOffice.h"

#include "calc/FeeRevisionDates.h"
#include "platform/db/Query.h"

namespace claimlists {

QString planningOfficeColumns()
{
    return QStringLiteral("R.居宅SVC計画作成区分CD, G.事業所名称, G.事業所番号");
}

QString planningOfficeTable()
{
    return QStringLiteral(", RECEIPT.事業所情報 G");
}

QString planningOfficeCondition(const claimdocuments::StatementListRequest& request)
{
    // The outer join mark stands on all three G columns; without it on one of them, rows of R that
    // have no office row would drop out of the list.
    QString condition = QStringLiteral(" and G.請求年月(+) = R.請求年月 and G.サービス提供年月(+) = R.サービス提供年月"
                                       " and G.事業所ＣＤ(+) = R.居宅介護支援事業所CD");
    if (request.sienCD != -1)
        condition += QStringLiteral(" and R.居宅介護支援事業所CD = :SienJigyosyoCD");
    return condition;
}

void bindPlanningOffice(db::Query& query, const claimdocuments::StatementListRequest& request)
{
    // The same test as in planningOfficeCondition, since the statement names the parameter only in
    // that case.
    if (request.sienCD != -1)
        query.parameter(QStringLiteral("SienJigyosyoCD")).setInteger(request.sienCD);
}

void planningOfficeHeading(claimdocuments::ListBand& band, const ListColumn& column, qreal top, qreal height,
                           int claimYM, qreal points)
{
    band.text(QStringLiteral("QRLabel10"), column.left, top, column.width, height,
              fChkSinSeikyu200604(claimYM) ? QStringLiteral("居宅介護／介護予防支援事業所")
                                           : QStringLiteral("居宅介護支援事業所"),
              points, Qt::AlignCenter);
}

void planningOfficeCell(claimdocuments::ListBand& band, const ListColumn& column, qreal top, qreal height,
                        const db::Query& row)
{
    // A null code equals neither 1 nor 3 and so prints as a plan the insured person made.
    const std::optional<int> kind = codeOf(row, "居宅SVC計画作成区分CD");
    if (kind == 1 || kind == 3) {
        // Number and name share the cell: with a height of 10 the number takes the upper 5 mm and
        // the name the lower 5.
        cellOf(band, "qrlSienNum", column, top, height / 2,
               u'[' + row.field(QStringLiteral("事業所番号")).asText() + u']', Qt::AlignLeft | Qt::AlignVCenter);
        cellOf(band, "qrlSienName", column, top + height / 2, height / 2,
               row.field(QStringLiteral("事業所名称")).asText().trimmed(), Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        cellOf(band, "qrlJiko", column, top, height, QStringLiteral("被保険者自己作成"));
    }
}

void planningOfficeFooter(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request)
{
    band.text(QString(), claimdocuments::kListLeft, 0, 44, 5, QStringLiteral("抽出対象居宅介護支援事業所："), 7);
    band.text(QStringLiteral("qrlJokenSien"), claimdocuments::kListLeft + 44, 0, 120, 5, request.sienText, 7);
}

}  // namespace claimlists
