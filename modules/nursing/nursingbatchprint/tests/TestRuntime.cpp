/*
 * Holds the runtime a test registers; SetRuntime must come before the first call of
 * ZXModuleRuntime(), which dereferences the stored pointer.
 */
#include "modules/nursing/nursingbatchprint/tests/TestRuntime.h"

#include "framework/host/ZXModuleRuntime.h"

namespace {

TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace batchprinttest {

void SetRuntime(TZXModuleRuntime* ARuntime)
{
    gRuntime = ARuntime;
}

} // namespace batchprinttest
