// The module file's form table: the face-sheet screen on the version list at 0, the
// face-sheet print on a version at 10, nothing at any other number.

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/ModuleFileChecks.h"

#include "platform/os/SharedLibrary.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

TEST(FaceSheetModuleTest, TheFormTableHoldsTheScreenAtZeroAndThePrintAtTen)
{
    os::SharedLibrary module(QStringLiteral(FACESHEET_MODULE));
    for (const char* name : {zxexports::kTessivaneApRun, zxexports::kZXPrintPreview})
        EXPECT_NE(module.resolveFunction<void()>(name), nullptr) << name;
    testhost::expectFormTable(QStringLiteral(FACESHEET_MODULE),
                              {{0, "TfrmFaceSheet", "TZVFaceSheetView"},
                               {10, "TfrmComRep", "TZVKirokuKbnBetuKiroku"},
                               {1, nullptr, nullptr},
                               {9, nullptr, nullptr},
                               // The circulation dialog stands here in the table, shown by class only.
                               {11, nullptr, nullptr},
                               {-1, nullptr, nullptr}});
}

} // namespace
