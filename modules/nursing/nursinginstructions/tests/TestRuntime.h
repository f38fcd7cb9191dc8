#pragma once

// The module runtime the screens reach through ZXModuleRuntime(): in these tests, one
// the test makes on the test host's context, with the forms it declares.

#include "framework/host/ZXModuleRuntime.h"

#include <memory>
#include <vector>

class TFuncParam;

namespace instructiontest {

class ScopedRuntime {
public:
    explicit ScopedRuntime(TFuncParam& AContext, std::vector<TZXFormEntry> AForms = {});
    ~ScopedRuntime();
    TZXModuleRuntime& runtime() { return *FRuntime; }

private:
    std::unique_ptr<TZXModuleRuntime> FRuntime;
};

} // namespace instructiontest
