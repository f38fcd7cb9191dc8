// The module runtime the screens reach through ZXModuleRuntime(): in these tests one
// without forms. The screens ask it for the module loader only to show another module's
// form, which the tests replace by their own calls.

#include "framework/host/ZXModuleRuntime.h"

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    static TZXModuleRuntime runtime{{}};
    return runtime;
}
