/*
 * Collects one staff member's nursing records of a day and prints them one at a time through a
 * module that is loaded just for the call. LoadDay fills the list from a view the object owns; a
 * caller then passes a record to Print with a program type such as Kiroku2ProgramType finds.
 */
#include "modules/nursing/visitapproval/Kiroku2DayPrint.h"

#include "modules/nursing/visitapproval/StaffMonth.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

namespace visitapproval {

namespace {

constexpr int kNursingType = 70;
// Records ordered by their visit (event date-time, then recipient and end time).
const QString kVisitOrder = QStringLiteral("2");

} // namespace

int Kiroku2ProgramType(const TZXOpenKey& AKey)
{
    const TZXUnyoGyomu* task = FindTask(AKey, QStringLiteral("UID_KANGOKIROKU2"));
    const TZXUnyoTypeCtrl* types =
        gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoTypeCtrl() : nullptr;
    if (task == nullptr || types == nullptr || task->ProgramID()->IsNull())
        return 0;
    // FindProgram may throw a zx::Error; it is turned into 0 here, the same result as for a
    // missing task, program or type.
    try {
        const TZXProgram* program = types->FindProgram(kNursingType, task->ProgramID()->Number());
        return program != nullptr && !program->ProgramType()->IsNull() ? program->ProgramType()->Number() : 0;
    } catch (const zx::Error&) {
        return 0; // the registry did not load: the host showed why
    }
}

TKiroku2DayPrint::TKiroku2DayPrint() = default;

TKiroku2DayPrint::~TKiroku2DayPrint() = default;

const TZXRunList& TKiroku2DayPrint::LoadDay(const TZXOpenKey& AKey, int ASyokuinID, rtl::TDateTime ADay)
{
    // The list holds pointers taken from the view, so it is emptied before the old view is
    // destroyed on the next line.
    FRecords.clear();
    FView = std::make_unique<TZLKangoKiroku2View>();
    TZXOpenKey& key = *FView->ZXOpenKey();
    key.ZXUnyoGroupID()->Assign(AKey.ZXUnyoGroupID());
    key.ZXUnyoProjectID()->Assign(AKey.ZXUnyoProjectID());
    FView->CMainHomonsyaID->SetNumber(ASyokuinID);
    FView->CKijyunDate->SetDate(ADay);
    FView->COrder->SetText(kVisitOrder);
    // A failed load returns an empty list, which looks the same to the caller as a day without
    // records.
    if (!FView->LoadFromDB())
        return FRecords;
    for (int i = 0; i < FView->KangoKiroku2List->Count(); ++i)
        FRecords.append(FView->Kiroku2(i));
    return FRecords;
}

bool TKiroku2DayPrint::Print(TZLKangoKiroku2& ARecord, TZXModule& ALoader, TZXPrinter& APrinter,
                             int AProgramType) const
{
    // The record is loaded before the module, so a failure here leaves no module to unload.
    if (!ARecord.LoadFromDB())
        return false;
    ALoader.LoadModuleList();
    if (!ALoader.LoadModule(kKiroku2Module))
        return false;
    const TZXLoadModuleInfo* module = ALoader.LastModule();
    // The function pointer belongs to the loaded module and may be called only until UnloadModule
    // below; afterwards it is merely compared with null.
    auto* print = module->Handle.resolveFunction<zxexports::ZXPrintPreviewFn>(zxexports::kZXPrintPreview);
    if (print != nullptr) {
        APrinter.RepKbn = AProgramType;
        TZXOpenKey key;
        key.Assign(ARecord.ZXOpenKey());
        print(gFuncParam, &APrinter, false, &key, &ARecord, 1, kKiroku2FormIndex, module->Handle.path());
    }
    // Reached with or without the export, so each successful LoadModule is paired with one unload.
    ALoader.UnloadModule();
    return print != nullptr;
}

} // namespace visitapproval
