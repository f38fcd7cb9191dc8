#pragma once

// The module runtime a module's screens and report forms reach through
// ZXModuleRuntime(), which the module's entry file gives in the delivered module. A
// module's test executable links this stand-in instead: the runtime is the one a test
// sets for its own duration.

#include "framework/host/ZXModuleRuntime.h"

#include <memory>
#include <vector>

class TFuncParam;

namespace zxtest {

// The runtime ZXModuleRuntime() answers with from now on; none to end a test's.
void SetModuleRuntime(TZXModuleRuntime* ARuntime);

// A runtime on the test host's context with the forms the test declares, answered by
// ZXModuleRuntime() while it lives.
class ScopedModuleRuntime {
public:
    explicit ScopedModuleRuntime(TFuncParam& AContext, std::vector<TZXFormEntry> AForms = {});
    ~ScopedModuleRuntime();
    ScopedModuleRuntime(const ScopedModuleRuntime&) = delete;
    ScopedModuleRuntime& operator=(const ScopedModuleRuntime&) = delete;

    TZXModuleRuntime& runtime() { return *FRuntime; }

private:
    std::unique_ptr<TZXModuleRuntime> FRuntime;
};

} // namespace zxtest
