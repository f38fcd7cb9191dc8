#pragma once

// The module runtime the screen reaches through ZXModuleRuntime(), set by each test for
// its own duration.

class TZXModuleRuntime;

namespace batchprinttest {

void SetRuntime(TZXModuleRuntime* ARuntime);

} // namespace batchprinttest
