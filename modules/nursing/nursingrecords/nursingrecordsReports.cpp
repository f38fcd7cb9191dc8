/*
 * Decides which report form prints a nursing record and which call option applies. The chooser
 * answers index 20 at once; for index 30 it gets a record from the caller's data or key, finds the
 * call option and lets the option and the record's environment pick between the printed form and
 * the workbook form. The two option lookups walk from the key's group and project to an entry in
 * the operation-type registry and fall back to a default when a link is missing.
 */
#include "modules/nursing/nursingrecords/nursingrecordsReports.h"

#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/nursingrecords/nursingrecordsR02.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

TZXModuleRuntime& ZXModuleRuntime();

int fKiroku2ReportCallOption(const TZXOpenKey& AKey)
{
    // Tested before the lookup because the registry is reached through the menu object; without it
    // the option is 0, which leaves the choice of form to the record's environment.
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
        return 0;
    try {
        const TZXUnyoGroupCtrl* groups = gFuncParam->UnyoGroupCtrl();
        const TZXUnyoProject* project =
            groups != nullptr ? groups->FindUnyoProject(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number())
                              : nullptr;
        const TZXUnyoReport* report = project != nullptr ? project->FindUnyoReport(AKey.ZXUnyoReportID()->Number()) : nullptr;
        const TZXUnyoTypeCtrl* types = gFuncParam->clMenu->UnyoTypeCtrl();
        if (report == nullptr || types == nullptr || report->ReportID()->IsNull())
            return 0;
        const TZXReport* registered = types->FindReport(report->UnyoTypeID(), report->ReportID()->Number());
        // A registered report with a null ParamNO counts as option 0, the same as a report that is
        // not found.
        return registered != nullptr && !registered->ParamNO()->IsNull() ? registered->ParamNO()->Number() : 0;
    } catch (const zx::Error&) {
        return 0;  // the registry did not load: the host showed why
    }
}

int fKiroku2EntryCallOption(TFuncParam* AContext, const TZXOpenKey& AKey, int AShownOption)
{
    constexpr int kNursingType = 70;
    if (AContext == nullptr || AContext->clMenu == nullptr)
        return AShownOption;
    try {
        const TZXUnyoGroupCtrl* groups = AContext->UnyoGroupCtrl();
        const TZXUnyoProject* project =
            groups != nullptr ? groups->FindUnyoProject(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number())
                              : nullptr;
        const TZXUnyoTypeCtrl* types = AContext->clMenu->UnyoTypeCtrl();
        if (project == nullptr || types == nullptr)
            return AShownOption;
        for (int i = 0; i < project->UnyoGyomuList()->Count(); ++i) {
            const auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->Items(i));
            // Tasks with another unit key or without a program are passed over. The first task
            // that has both decides: if its program is unregistered, the shown option is returned
            // and no later task is tried.
            if (task == nullptr || task->UnyoGyomuUID()->Text() != QLatin1String("UID_KANGOKIROKU2") ||
                task->ProgramID()->IsNull())
                continue;
            const TZXProgram* program = types->FindProgram(kNursingType, task->ProgramID()->Number());
            return program != nullptr && !program->ParamNO()->IsNull() ? program->ParamNO()->Number() : AShownOption;
        }
    } catch (const zx::Error&) {
        // the registry did not load: the host showed why; the shown option stays
    }
    return AShownOption;
}

const QMetaObject* fKiroku2Report30Form(TZLKangoKiroku2& ARecord, int ACallOption)
{
    const TZBRiyosyaDataEnv* env = ARecord.DataEnv();
    // A null layout counts as the printed one. Option 0 with layout null or 1 gives the printed
    // form; option 0 with layout 2, option 1 with any layout, or a missing environment gives the
    // workbook form.
    const bool printed = ACallOption != 1 && env != nullptr && (env->YosikiKbn->IsNull() || env->YosikiKbn->Number() != 2);
    return printed ? &TfrmRepKangoKiroku2::staticMetaObject : &TfrmKiroku2DammyRep::staticMetaObject;
}

void fKiroku2RepFormClass(TZXData* AData, TZXOpenKey* AKey, int AIndex, TZXDataClass* ADataClass,
                          const QMetaObject** ARepFormClass)
{
    // Both outputs are optional and are reset first, so an index other than 20 or 30 leaves them
    // empty rather than with the caller's old values.
    if (ADataClass != nullptr)
        *ADataClass = TZXDataClass();
    if (ARepFormClass != nullptr)
        *ARepFormClass = nullptr;
    if (AIndex != 20 && AIndex != 30)
        return;
    if (ADataClass != nullptr)
        *ADataClass = TZXDataClass::Of<TZLKangoKiroku2>();
    if (ARepFormClass == nullptr)
        return;
    if (AIndex == 20) {
        *ARepFormClass = &TfrmRepKangoKiroku2::staticMetaObject;
        return;
    }
    // Works on a local record: the caller's data is preferred, and the key is loaded from the
    // database only when the data is not a nursing record.
    TZLKangoKiroku2 record;
    if (auto* source = zx::zx_cast<TZLKangoKiroku2>(AData)) {
        record.Assign(source);
    } else if (AKey != nullptr) {
        record.OpenKeyAssign(AKey);
        record.LoadFromDB();
    }
    // A caller that names no report (a screen printing the record) hands its call option
    // over as the printer's report variant.
    const bool namesReport = AKey != nullptr && !AKey->ZXUnyoReportID()->IsNull();
    *ARepFormClass = fKiroku2Report30Form(record, namesReport ? fKiroku2ReportCallOption(*AKey)
                                                              : ZXModuleRuntime().Printer().RepKbn);
}
