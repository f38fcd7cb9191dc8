/*
 * Keeps one pointer that setRuntime replaces and ZXModuleRuntime dereferences unchecked, so a
 * runtime must be set first.
 */
#include "modules/nursing/nursingclaims/tests/TestRuntime.h"

namespace {

TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace nclaimstest {

void setRuntime(TZXModuleRuntime* ARuntime)
{
    gRuntime = ARuntime;
}

} // namespace nclaimstest
