#pragma once

#include "platform/db/ConnectionParameters.h"

namespace db {

// The installation's database as its settings file names it: section
// [Database] of ZXsystem.ini in the installation home (see
// ConnectionParameters::fromSettings), by default the embedded database
// "tessivane.db" of the installation home. Every program that works on the
// installation's database opens this one. Raises DatabaseError when the
// settings name no usable database, or an embedded database file that is not
// there (see requireExistingDatabase).
ConnectionParameters installationDatabase();

// The embedded engine would take a missing or empty file for a new, empty
// database; only the program that creates databases makes one. Raises
// DatabaseError, saying how to create the database, when the parameters name
// an embedded database file that does not exist or is empty. Nothing for a
// server, a database in memory, or parameters that create their database.
void requireExistingDatabase(const ConnectionParameters& parameters);

} // namespace db
