// The module file's form table: the adjustment screen on the group view at 0, nothing at any
// other number; the protocol's exports are there.

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/ModuleFileChecks.h"

#include "platform/os/SharedLibrary.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

TEST(HomeHelpAdjustModule, TheFormTableHoldsTheAdjustmentScreenAtZero)
{
    os::SharedLibrary module(QStringLiteral(HOMEHELPADJUST_MODULE));
    for (const char* name : {zxexports::kTessivaneApRun, zxexports::kZXPrintPreview})
        EXPECT_NE(module.resolveFunction<void()>(name), nullptr) << name;
    testhost::expectFormTable(
        QStringLiteral(HOMEHELPADJUST_MODULE),
        {{0, "TfrmZXMainA", "TZPGekkanViewT"}, {1, nullptr, nullptr}, {-1, nullptr, nullptr}});
}

} // namespace
