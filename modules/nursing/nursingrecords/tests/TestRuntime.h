#pragma once

// The module runtime the screens and report forms reach through ZXModuleRuntime(),
// set by each test for its own duration.

class TZXModuleRuntime;

namespace nursingrecordstest {

void SetRuntime(TZXModuleRuntime* ARuntime);

} // namespace nursingrecordstest
