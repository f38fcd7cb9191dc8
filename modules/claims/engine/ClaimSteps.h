#pragma once

// One step of a claim loader on one table: a database failure inside it is shown (the
// message code, the claim calculation caption, "ORA-" and the code, the table) and ends the
// loading by throwing ClaimStepStopped, which the loader's entry point answers with false.

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"

#include <QString>

namespace claims {

struct ClaimStepStopped {};

template <class Step>
void claimStep(const QString& table, Step&& step, const QString& messageCode = QStringLiteral("M3025"))
{
    try {
        step();
    } catch (const db::EngineError& error) {
        showClaimDatabaseError(messageCode, claimCalcCaption(), error, table);
        throw ClaimStepStopped{};
    }
}

} // namespace claims
