#pragma once

#include "framework/host/ZXModuleRuntime.h"

#include <vector>

// The module's form table: the claim target list (form 0), the claim entry screen
// (form 1), and the re-claim and late-claim adding dialog that the target list shows by
// class, under no number.
std::vector<TZXFormEntry> NursingClaimsForms();
