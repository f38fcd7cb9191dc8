#pragma once

// The service lines of a statement as detail records: kind "02" for ordinary lines, kind
// "14" for lines under the address-location special rule, which carry the insurer number of
// the facility's location. A line is the payer-order-1 row of a service code of
// RECEIPT.明細情報 with the rows of payer orders 2 and 3 that follow it; the record holds the
// line's units and days and each payer's share. The values are checked on the way, and a line
// without note is tried against the note-requirement rules.

#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/claimfile/NoteRules.h"
#include "modules/claims/claimfile/StatementRecord.h"

namespace claimfile {

// The group of a record id that the mixed-service-kind check (08009) applies to: 60 for
// "7171"; other groups number the other statement families.
int detailGroupNumber(const QString& recordID);

// Writes the statement's lines of kind "02", or with the switch those of kind "14", and
// returns the writer result. The rule query serves the note rules' partial-item counts. The
// flags are cleared first and set by the note rules. A payer share row without the line it
// belongs to (no payer-order-1 row of its codes) is logged as 08081 and not written: a record
// without its head would make the file unreadable.
int fMakeMeisaiJohoCsv(const TRecordWriterArgs& args, db::Query& ruleQuery, TClaimFileMaster& master,
                       TNoteFlags& flags, bool kind14);

} // namespace claimfile
