#pragma once

// A change the record screens save on their own: one unit of work in a transaction of
// its own on the host's database.

#include <functional>

namespace carerecords {

// Committed when the work answers true and no statement failed, rolled back otherwise
// (also when the work throws, which then goes on).
bool inOwnTransaction(const std::function<bool()>& AWork);

} // namespace carerecords
