#pragma once

#include "platform/db/ConnectionParameters.h"

namespace db {

// The installation's database as its settings file names it: section
// [Database] of ZXsystem.ini in the installation home (see
// ConnectionParameters::fromSettings), by default the embedded database
// "tessivane.db" of the installation home. Every program that works on the
// installation's database opens this one. Raises DatabaseError when the
// settings name no usable database.
ConnectionParameters installationDatabase();

} // namespace db
