#pragma once

// A read of the statement builders whose database failure is shown and answered, not passed
// on: the message M3006 with the caption, "ORA-" and the engine's code, and the table read.

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QString>

namespace claims {

// Runs the read; after a database error the query is closed, the error shown, and the result
// is false.
template <class Read>
bool guardedRead(const QString& caption, const QString& table, db::Query& query, Read&& read)
{
    try {
        read();
        return true;
    } catch (const db::EngineError& error) {
        query.close();
        showClaimDatabaseError(QStringLiteral("M3006"), caption, error, table);
        return false;
    }
}

} // namespace claims
