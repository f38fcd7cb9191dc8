#pragma once

// The emergency-care records that the statement screen makes so that its emergency tab
// always edits one, while nobody has entered anything in them: a save writes no row for
// them. A record read from a stored row is always written back, whatever it holds.

#include "modules/claims/engine/ReportRecords.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace statementeditor {

// Whether anything is entered in the record: a name, a date, a remark or an amount other
// than 0.
bool hasEntries(const THknRepKinkyuRyoyo& record);

// Takes the unentered records made in memory out of the statement's payers for its own
// lifetime and puts them back, in their places, when it ends; the statement and its payers
// must outlive it.
class UnenteredEmergencyCare {
public:
    explicit UnenteredEmergencyCare(THknRepKyotaku& statement);
    ~UnenteredEmergencyCare();
    UnenteredEmergencyCare(const UnenteredEmergencyCare&) = delete;
    UnenteredEmergencyCare& operator=(const UnenteredEmergencyCare&) = delete;

private:
    struct Taken {
        THknRepKohiBetu* Payer;
        std::size_t Position;
        std::unique_ptr<THknRepKinkyuRyoyo> Record;
    };
    std::vector<Taken> m_taken;
};

} // namespace statementeditor
