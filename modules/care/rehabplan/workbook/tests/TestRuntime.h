#pragma once

// The module runtime the plan's print form reaches in these tests: a form table with the
// print form at 10, on the test host's context, for as long as the scope lives.

#include "framework/host/ZXModuleRuntime.h"

#include <memory>

class TFuncParam;

namespace rihatest {

// The number of the plan's print form in the table.
inline constexpr int kPrintForm = 10;

class ScopedPrintRuntime {
public:
    explicit ScopedPrintRuntime(TFuncParam& AContext);
    ~ScopedPrintRuntime();
    ScopedPrintRuntime(const ScopedPrintRuntime&) = delete;
    ScopedPrintRuntime& operator=(const ScopedPrintRuntime&) = delete;

    TZXModuleRuntime& Runtime() const { return *FRuntime; }

private:
    std::unique_ptr<TZXModuleRuntime> FRuntime;
};

} // namespace rihatest
