// Loaded by the shared-library tests.

#include "platform/os/tests/SampleProbe.h"

extern "C" __attribute__((visibility("default"))) int sampleDouble(int value)
{
    return value * 2;
}

// Registers SampleProbe with Qt's type system from inside the library, as a module's
// screens register the types they put into their items.
extern "C" __attribute__((visibility("default"))) int sampleRegisterProbe()
{
    return QMetaType::fromType<SampleProbe>().id();
}

namespace {
int releases = 0;
}

// Told when the last holder lets the library go.
extern "C" __attribute__((visibility("default"))) void TessivaneLibraryReleased()
{
    ++releases;
}

extern "C" __attribute__((visibility("default"))) int sampleReleases()
{
    return releases;
}
