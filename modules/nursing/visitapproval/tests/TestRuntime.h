#pragma once

// The module runtime the screens and report forms reach through ZXModuleRuntime(),
// set by each test for its own duration.

class TZXModuleRuntime;

namespace visitapprovaltest {

void SetRuntime(TZXModuleRuntime* ARuntime);

} // namespace visitapprovaltest
