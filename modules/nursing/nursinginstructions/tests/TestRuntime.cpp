/*
 * Answers ZXModuleRuntime() with the runtime of the ScopedRuntime alive at the time, so a test
 * must hold one before module code asks.
 */
#include "modules/nursing/nursinginstructions/tests/TestRuntime.h"

namespace {

TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace instructiontest {

ScopedRuntime::ScopedRuntime(TFuncParam& AContext, std::vector<TZXFormEntry> AForms)
    : FRuntime(std::make_unique<TZXModuleRuntime>(std::move(AForms)))
{
    gRuntime = FRuntime.get();
    FRuntime->SetFuncParam(&AContext);
}

ScopedRuntime::~ScopedRuntime()
{
    // gRuntime still points at the object while its destructor runs.
    FRuntime.reset();
    gRuntime = nullptr;
}

} // namespace instructiontest
