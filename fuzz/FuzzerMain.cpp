// The libFuzzer entry of one target, named by TESSIVANE_FUZZ_TARGET when this
// file is compiled into the target's program (fuzz build only).

#include "fuzz/Harness.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The routines under test run as in the test programs: offscreen, with an
    // installation home of their own that is removed at the end of the run.
    static QTemporaryDir home;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TESSIVANE_HOME", home.path().toLocal8Bit().constData(), 1);
    // A GUI application, offscreen: laying sheets out on pages measures text with fonts.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::Target* const target = fuzz::findTarget(TESSIVANE_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target named %s\n", TESSIVANE_FUZZ_TARGET);
        std::abort();
    }
    target->run(fuzz::Input(data, size));
    return 0;
}
