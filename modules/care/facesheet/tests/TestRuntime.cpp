/*
 * Hands the face-sheet code the runtime of the living ScopedRuntime through one file-wide pointer,
 * so a scope must be constructed before ZXModuleRuntime is called and must outlive its use.
 */
#include "modules/care/facesheet/tests/TestRuntime.h"

#include "modules/care/facesheet/FaceSheetForms.h"

namespace {

TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace facesheettest {

ScopedRuntime::ScopedRuntime(TFuncParam& AContext) : FRuntime(std::make_unique<TZXModuleRuntime>(FaceSheetForms()))
{
    gRuntime = FRuntime.get();
    FRuntime->SetFuncParam(&AContext);
}

ScopedRuntime::~ScopedRuntime()
{
    FRuntime.reset();
    gRuntime = nullptr;
}

} // namespace facesheettest
