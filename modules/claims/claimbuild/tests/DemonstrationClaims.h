#pragma once

// The demonstration month's claims made as claim creation makes them, for the tests of the
// screens that work on them (the claim issuance, the statement lists): November 2026 claimed
// in December 2026 on the installation's demonstration database, for every organisation the
// month has services of, with a check that passes every claim. The header names no type of
// the claim creation, so that another module's tests can make the month through it.

#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace claimbuildtest {

inline constexpr int kDemonstrationClaimMonth = 202612;
inline constexpr int kDemonstrationServiceMonth = 202611;

// 101 visit care, 102 day service, 103 care planning, 201 the facility, 202 short stay.
const std::vector<int>& demonstrationOrganisations();

// Runs the claim creation of the demonstration month on the database with the masters read
// from it; an empty text when the run committed, else what stopped it.
QString claimDemonstrationMonth(db::Database& ADatabase);

} // namespace claimbuildtest
