#pragma once

// The rehabilitation plan module's form table: the plan screen on the recipient's plan
// list at 0, the plan's print form at 10, no form at any other number.

#include "framework/host/ZXModuleRuntime.h"

#include <vector>

// The number of the plan's print form in the table.
inline constexpr int kRehabPlanPrintForm = 10;

std::vector<TZXFormEntry> RehabPlanForms();

// The runtime of the module file this code is linked into (a test gives its own).
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime();
