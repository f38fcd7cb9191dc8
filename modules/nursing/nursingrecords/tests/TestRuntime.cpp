/*
 * Keeps the one runtime pointer that ZXModuleRuntime() returns by reference, so SetRuntime must be
 * given a live runtime before that call.
 */
#include "modules/nursing/nursingrecords/tests/TestRuntime.h"

#include "framework/host/ZXModuleRuntime.h"

namespace {

TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace nursingrecordstest {

void SetRuntime(TZXModuleRuntime* ARuntime)
{
    gRuntime = ARuntime;
}

} // namespace nursingrecordstest
