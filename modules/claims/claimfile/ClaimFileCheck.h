#pragma once

// The record writers of the claim data check: the engine's check of one claim runs the
// writer of the claim's form through them in check mode, so that every value the claim file
// would carry is checked by the same code that writes it, and nothing is written.

#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/engine/ClaimDataCheck.h"

namespace claimfile {

class TClaimFileCheckWriters : public TCsvRecordWriters {
public:
    explicit TClaimFileCheckWriters(TClaimFileMaster& master) : m_master(master) {}

    // The statement writer of the form, the care-plan fee writer of the period or the slip
    // writer of the slip kind, in check mode on the claim's tables (the short-stay twins when
    // the claim is held there). False when a read failed.
    bool write(TCsvRecWriterKind writer, const TCsvRecWriterArgs& args, TCsvErrLogger& logger) override;

private:
    TClaimFileMaster& m_master;
};

} // namespace claimfile
