#pragma once

// The module runtime the face-sheet screens reach in the tests: the module's form table
// on the test host's context, for as long as the scope lives.

#include "framework/host/ZXModuleRuntime.h"

#include <memory>

class TFuncParam;

namespace facesheettest {

class ScopedRuntime {
public:
    explicit ScopedRuntime(TFuncParam& AContext);
    ~ScopedRuntime();
    ScopedRuntime(const ScopedRuntime&) = delete;
    ScopedRuntime& operator=(const ScopedRuntime&) = delete;

    TZXModuleRuntime& Runtime() const { return *FRuntime; }

private:
    std::unique_ptr<TZXModuleRuntime> FRuntime;
};

} // namespace facesheettest
