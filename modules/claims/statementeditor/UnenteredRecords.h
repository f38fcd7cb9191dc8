#pragma once

// The emergency-care and special-treatment records that the statement screen makes so that
// their tabs always edit one, while nobody has entered anything in them: a save writes no row
// for them. A record read from a stored row is always written back, whatever it holds.

#include "modules/claims/engine/ReportRecords.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace statementeditor {

// Whether anything is entered in the record: a name, a date, a remark, an item or an amount
// other than 0.
bool hasEntries(const THknRepKinkyuRyoyo& record);
bool hasEntries(const THknRepTokuteiSinryo& record);

// Takes the unentered records made in memory out of the statement's payers for its own
// lifetime and puts them back, in their places, when it ends; the statement and its payers
// must outlive it.
class UnenteredRecords {
public:
    explicit UnenteredRecords(THknRepKyotaku& statement);
    ~UnenteredRecords();
    UnenteredRecords(const UnenteredRecords&) = delete;
    UnenteredRecords& operator=(const UnenteredRecords&) = delete;

private:
    template <class Record>
    struct Taken {
        TOwnedList<Record>* List;
        std::size_t Position;
        std::unique_ptr<Record> Item;
    };
    std::vector<Taken<THknRepKinkyuRyoyo>> m_emergency;
    std::vector<Taken<THknRepTokuteiSinryo>> m_treatment;
};

} // namespace statementeditor
