#pragma once

// The claim tables of schema/RECEIPT.sql on a test database, and the claim keys the tests
// share.

#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/RiyosyaErrLog.h"

#include <QString>

namespace db {
class Database;
}

namespace claimtest {

// Runs every statement of schema/<name>.sql on the database.
void loadSchema(db::Database& database, const QString& name);
// Runs one statement.
void run(db::Database& database, const QString& sql);
// Drops a claim table, and first the views that read it (which the server would not drop
// along with it), so that a test can make the reads of the table fail.
void dropTable(db::Database& database, const QString& table);

// The insurance selection and the claim most tests work on.
THokenInfo sampleHoken();
TClaimKey sampleClaim(int yosikiCD = 1);

} // namespace claimtest
