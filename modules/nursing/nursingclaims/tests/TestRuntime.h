#pragma once

// The module runtime the screens find, as the module file's entry gives it: here the
// test's own, set for as long as a test holds it.

#include "framework/host/ZXModuleRuntime.h"

namespace nclaimstest {

void setRuntime(TZXModuleRuntime* ARuntime);

} // namespace nclaimstest
