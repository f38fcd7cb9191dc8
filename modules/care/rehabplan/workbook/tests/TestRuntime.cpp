/*
 * Supplies ZXModuleRuntime() for the tests through one global pointer, which ScopedPrintRuntime
 * sets and clears. Calls are valid only while a scope lives, and scopes must not overlap, since
 * the first to end clears the pointer.
 */
#include "modules/care/rehabplan/workbook/tests/TestRuntime.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"
#include "modules/care/rehabplan/workbook/ZBRihaKeikakuuDammyRep.h"

#include <vector>

namespace {

TZXModuleRuntime* gPrintRuntime = nullptr;

std::vector<TZXFormEntry> PrintForms()
{
    // Eleven entries make index 10 exist; 0 to 9 stay empty.
    std::vector<TZXFormEntry> forms(rihatest::kPrintForm + 1);
    forms[rihatest::kPrintForm].FormClass = &TfrmRihaKeikakuuDammyRep::staticMetaObject;
    forms[rihatest::kPrintForm].DataClass = [] { return TZXDataClass::Of<TZBRihaKeikakuAssess>(); };
    return forms;
}

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gPrintRuntime;
}

namespace rihatest {

ScopedPrintRuntime::ScopedPrintRuntime(TFuncParam& AContext)
    : FRuntime(std::make_unique<TZXModuleRuntime>(PrintForms()))
{
    gPrintRuntime = FRuntime.get();
    FRuntime->SetFuncParam(&AContext);
}

ScopedPrintRuntime::~ScopedPrintRuntime()
{
    // The pointer is cleared only after the runtime has been destroyed.
    FRuntime.reset();
    gPrintRuntime = nullptr;
}

} // namespace rihatest
