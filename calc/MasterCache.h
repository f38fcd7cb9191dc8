#pragma once

// The master cache: fills the host's master object from the database (and, where the
// settings file names them, the two national master files) and refreshes the lists users
// edit. Both run on the caller's queries inside the caller's transaction; the owner's stop
// flag (TMasterInfo::Cancel) is read between steps and ends the load with false.
//
// Each list is loaded whole into a new list and only then swapped in (its month view is
// emptied, to be rebuilt by SetTaisyoMonth): a step that fails or is stopped leaves that list
// as it was. A configured master file that cannot be read is read before anything changes
// and raises carecalc::MasterFileError, so the master stays as it was.

#include "framework/business/MasterInfo.h"

namespace db {
class Query;
}

// Loads the period (both ends 0: 0001-01-01 to 2999-12-31), the settings of the environment
// table and every master list. The second query serves the agency loader.
bool fGetMasterInfo(db::Query& query, db::Query& secondQuery, TMasterInfo& master);

// Reloads, for the master's period, the standard providers, the social resources, the
// resource kinds, the offices, the agencies and the calculation items. False at once when
// the stop flag is set.
bool fReloadMasterInfo(db::Query& query, db::Query& secondQuery, TMasterInfo& master);
