#pragma once

// The statement writer of a service month: the base layout before April 2012, the 2012
// layout up to March 2020 and the 2020 layout from April 2020, for the statement
// (print kind "1") or the copy receipt ("2", from April 2012 on).

#include "modules/nursing/claims/ZLRyoyohiMeisaiRep.h"

#include <memory>

namespace nursingclaims {

// The writer with its print kind set; none for a copy receipt before April 2012, which
// has none.
std::unique_ptr<TZLRyoyohiMeisaiRep> StatementWriterFor(int ATaisyoNentuki, bool ACopyReceipt);

} // namespace nursingclaims
