#pragma once

// The print entry of the benefit-management slips: takes or reads the care-plan office,
// loads the recipient's slip of the month with the claim engine's loader, names each line's
// office as the environment asks, picks the heading variant of the office's prefecture and
// previews or prints the slip through the report's own printer choice.

#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/statementforms/FormDefinition.h"
#include "modules/claims/statementforms/StatementPrint.h"

#include <QString>

#include <optional>

namespace db {
class Database;
class Query;
} // namespace db

namespace statementforms {

// The arguments of a slip print.
struct SlipRequest {
    int printMode = 0;  // 0 preview, 1 print, 2 print also without a recipient key
    QString riyosyaID;
    int jigyosyoCD = 0;  // the care-plan office
    int seikyuYM = 0;
    int serviceYM = 0;
    QString hhknsBng;
    int sichosonCD = 0;
    int copies = 1;
    // The care-plan office the caller names; the units that print the caller's office take it
    // in place of the one they would read.
    std::optional<SlipOffice> namedOffice;
    int tankiFlag = 0;  // the short-stay slip: read from the short-stay system's tables
};

// The unit of the benefit-management slip (form code 12) of a service month: RKR00552 from
// April 2015, RKR00452 from April 2006, RKR00352 before.
const FormDefinition* slipFormFor(int serviceYM);
// The unit of a slip of its own form code: the home-visit and day services' slip (10) on
// RKR00350, the short-stay slip (11) on RKR00351, the benefit-management slip (12) by the
// service month; none for another code.
const FormDefinition* slipFormFor(int yosikiCD, int serviceYM);

// The care-plan office's number and address (住所１ followed by 住所２) of the months, both
// empty when the office has no row. False after a database failure, which has been shown.
bool readSlipOffice(db::Query& query, int seikyuYM, int serviceYM, int jigyosyoCD, SlipOffice& office);

// Loads (the short-stay slip with its own loader), lays out and outputs the slip. False when nothing was output: a print mode other
// than 0 to 2, a blank recipient key in mode 0 or 1, a failed read (shown), a slip without
// lines (in preview mode "M3024" says so), or a printer that failed.
bool printBenefitSlip(const FormDefinition& form, db::Database& database, const THokenInfo& hoken,
                      const SlipRequest& request, StatementOutput& output);

} // namespace statementforms
