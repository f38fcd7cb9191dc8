#pragma once

// The face-sheet module's form table: the screen at 0 and the print at 10, no form at
// any other number; the circulation settings dialog the screen shows by class.

#include "framework/host/ZXModuleRuntime.h"

#include <vector>

// The number of the face-sheet print in the table.
inline constexpr int kFaceSheetPrintForm = 10;

std::vector<TZXFormEntry> FaceSheetForms();

// The runtime of the module file this code is linked into (a test gives its own).
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime();
