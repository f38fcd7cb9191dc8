// Loaded by the shared-library tests.
extern "C" __attribute__((visibility("default"))) int sampleDouble(int value)
{
    return value * 2;
}
