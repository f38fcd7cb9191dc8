#pragma once

// The invoice annex of the first service months (before 200201): the official checklist of
// the facility kinds, staffing classes and structural conditions of every service kind, with
// the options that apply to the office circled.

#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"

#include <QStringList>

namespace db {
class Database;
}

namespace claimdocuments {

struct AnnexOptions {
    int prefecture = 0;  // the office's prefecture: its federation's heading, 0 the default
    int printMode = 0;   // 2 and 3 mark the sheet "モニタ印刷", 4 and 5 "試算用"
};

// The annex laid out on its form: one page.
report::Document layOutInvoiceAnnex(const THknRepKaigoKyuhuhiSeikyuBessi& annex, const AnnexOptions& options);

// The names of the options the annex circles, in the order of the form (for example
// "kind13", "k13.facility.2", "k13.item2.2", "office.1", "common.meal.3").
QStringList annexMarks(const THknRepKaigoKyuhuhiSeikyuBessi& annex);

// The print entry: loads the annex of the office, claim month and service month and previews
// (mode 0, 2, 4) or prints it. False when nothing was output.
bool pPrintRKR00301(db::Database& database, int jigyosyoCD, int claimYM, int serviceYM, int printMode, int copies,
                    statementforms::StatementOutput& output);

} // namespace claimdocuments
