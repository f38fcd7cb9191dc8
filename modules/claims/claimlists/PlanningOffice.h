#pragma once

// The care-planning office of the home-service and short-stay insured-person lists: the
// request's planning office a list may be limited to (sienCD, -1 for all), its select columns
// and outer join (the office row of the claim month and service month), its column's heading
// and cell, and the footer line that names the office entry the menu chose (sienText).

#include "modules/claims/claimlists/ListCells.h"
#include "modules/claims/documents/StatementListFrame.h"

#include <QString>

namespace db {
class Query;
}

namespace claimlists {

// "R.居宅SVC計画作成区分CD, G.事業所名称, G.事業所番号".
QString planningOfficeColumns();
// ", RECEIPT.事業所情報 G".
QString planningOfficeTable();
// The outer join of G to R and, for one office, R.居宅介護支援事業所CD = :SienJigyosyoCD.
QString planningOfficeCondition(const claimdocuments::StatementListRequest& request);
void bindPlanningOffice(db::Query& query, const claimdocuments::StatementListRequest& request);

// The heading QRLabel10: "居宅介護支援事業所", from the claims of May 2006
// "居宅介護／介護予防支援事業所".
void planningOfficeHeading(claimdocuments::ListBand& band, const ListColumn& column, qreal top, qreal height,
                           int claimYM, qreal points = kHeadingPoints);
// The office's number over its name when the plan was made by an office (作成区分 1 or 3),
// else "被保険者自己作成".
void planningOfficeCell(claimdocuments::ListBand& band, const ListColumn& column, qreal top, qreal height,
                        const db::Query& row);
// "抽出対象居宅介護支援事業所：" and the office's entry, in the footer.
void planningOfficeFooter(claimdocuments::ListBand& band, const claimdocuments::StatementListRequest& request);

}  // namespace claimlists
