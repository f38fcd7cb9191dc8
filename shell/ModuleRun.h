#pragma once

// How the host runs a module file: through the module's own start export, or by
// showing one of its forms through the show export with a key filled from the host
// context.

#include <optional>

namespace host {

class HostContext;
class ModuleFile;

enum class RunOutcome {
    Saved,     // the form closed after a save
    NotSaved,  // the form closed without a save, or its access hook refused it
    Ran,       // the module's start export ran its main screen
    NoForm,    // the module has no such form (or no show export)
};

// With no form number, a module that exports TessivaneApRun runs through it, any
// other shows form 0, with the show value AShowValue. The context's module path is the
// module's file meanwhile.
RunOutcome runModule(HostContext& AHost, const ModuleFile& AModule, std::optional<int> AFormIndex,
                     int AShowValue = 0);

} // namespace host
