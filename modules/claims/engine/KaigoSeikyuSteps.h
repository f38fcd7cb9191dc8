#pragma once

// The pieces that the claim object's operations (KaigoSeikyu*.cpp) share: the stored layout
// of each statement form, the forms of the care-plan fee, the key that reads a stored
// statement back, and the guard that turns a database failure no step caught into a shown
// message and false.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/rtl/DateTime.h"

class THknRepKyotaku;
struct TClaimRunContext;
struct TMeisaiLoadContext;
struct TMeisaiLoadKey;

namespace db {
class Query;
}

namespace claims {

// Layouts read with two queries leave the third alone.
using MeisaiLayoutReader = bool (*)(const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&,
                                    const TMeisaiLoadKey&, THknRepKyotaku&);

// The reader of the stored layout of a statement form; nullptr for a form that is not a
// statement (care-plan fees, benefit-management slips, unknown codes).
MeisaiLayoutReader meisaiLayoutReader(int yosikiCD);

// The care-plan fee forms: 6 (care), 72 (prevention), 73 (prevention with address exception).
bool isKeikakuhiForm(int yosikiCD);
// The social resource of a care-plan fee form: 600, 1600 or 2600; -1 for another form.
int keikakuhiSigenCD(int yosikiCD);

// The office a care-plan fee's recipient row names as the recipient's planning office: the
// planning provider's office in force on the service month's last day (fGetJigyosyoJyusyo), -1
// without one. False after a database error (shown). A run (may be nullptr) answers from what
// it keeps.
bool keikakuhiPlanOffice(db::Query& query, int teikyoYM, const QString& riyosyaID, int& planOffice,
                         TClaimRunContext* run = nullptr);

// The social resources whose usage history names the institution a claim of the form is made
// for, in the order they are tried: the welfare (500, then 2500), health (510) and medical-care
// facilities (520, 530); none for any other form, whose institution is the office's first of
// the form.
QList<int> usageHistoryResources(int yosikiCD);

// The first day of the month yyyymm.
rtl::TDateTime firstDayOfMonth(int yyyymm);
// The month before yyyymm.
int previousMonth(int yyyymm);

// The key that reads the claim's stored statement back.
TMeisaiLoadKey meisaiLoadKey(const TClaimKey& claim, const QString& hiHokensyaNo, int sichosonCD, bool shortStay);

// Runs an operation of the claim object; a database failure that no step caught is shown
// (M3025, "請求データ") and gives false, so that nothing is raised to the caller.
template <class Operation>
bool reportedClaimOperation(Operation&& operation)
{
    try {
        return operation();
    } catch (const db::EngineError& error) {
        showClaimDatabaseError(QStringLiteral("M3025"), claimCalcCaption(), error, QStringLiteral("請求データ"));
        return false;
    }
}

} // namespace claims
