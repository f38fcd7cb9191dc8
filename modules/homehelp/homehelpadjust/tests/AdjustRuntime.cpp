// The module runtime the screens reach through ZXModuleRuntime(): in these tests one
// without forms. The screens ask it for the module only to open another module's
// selection screen, which the tests replace by their own.

#include "framework/host/ZXModuleRuntime.h"

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    static TZXModuleRuntime runtime{{}};
    return runtime;
}
