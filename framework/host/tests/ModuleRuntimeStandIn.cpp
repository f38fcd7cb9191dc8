/*
 * The accessor dereferences one shared pointer, so a runtime must be set before code under test
 * calls it.
 */
#include "framework/host/tests/ModuleRuntimeStandIn.h"

namespace {

TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace zxtest {

void SetModuleRuntime(TZXModuleRuntime* ARuntime)
{
    gRuntime = ARuntime;
}

ScopedModuleRuntime::ScopedModuleRuntime(TFuncParam& AContext, std::vector<TZXFormEntry> AForms)
    : FRuntime(std::make_unique<TZXModuleRuntime>(std::move(AForms)))
{
    gRuntime = FRuntime.get();
    FRuntime->SetFuncParam(&AContext);
}

ScopedModuleRuntime::~ScopedModuleRuntime()
{
    // The pointer is cleared last, so ZXModuleRuntime() still answers while the runtime is being
    // destroyed.
    FRuntime.reset();
    gRuntime = nullptr;
}

} // namespace zxtest
