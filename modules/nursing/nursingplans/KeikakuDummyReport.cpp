/*
 * Fills the template of a nursing plan document from inside the print-setting event and prints or
 * shows the workbook there, so the base form's own print run is cancelled. The call option is read
 * from the runtime's printer, checked against 0 to 2 and turned by fPlanSheet into a writer and a
 * template name. The plan may first be loaded by its key; then the master texts are set on the
 * writer, and only after that is the template opened with the plan.
 */
#include "modules/nursing/nursingplans/KeikakuDummyReport.h"

#include "modules/nursing/plans/PlanMasterTexts.h"

#include "modules/nursing/plans/ZLHoukokuExcelRep.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

TZXModuleRuntime& ZXModuleRuntime();

// An option outside 0 to 2 leaves both fields empty, so a caller has to check the range before it
// dereferences Writer.
TPlanSheet fPlanSheet(int ACallOption, const TZLKangoKeikakusyo& APlan, TFuncParam* AContext)
{
    TPlanSheet sheet;
    if (ACallOption == 2) {
        sheet.Writer = std::make_unique<TZLHoukokuExcelRep>();
        sheet.TemplateName = APlan.GetHokokusyoTemplateFileName();
    } else if (ACallOption == 0 || ACallOption == 1) {
        auto planWriter = std::make_unique<TZLKeikakuExcelRep>();
        planWriter->Doui = ACallOption == 1;
        if (planWriter->Doui && AContext != nullptr)
            AContext->LoadDouiGengoPrint(planWriter->DouiGengo);
        sheet.TemplateName = planWriter->Doui ? APlan.GetDouiTemplateFileName() : APlan.GetTemplateFileName();
        // The move empties planWriter, which is why Doui is read for the template name first.
        sheet.Writer = std::move(planWriter);
    }
    return sheet;
}

TfrmKeikakuDummyReport::TfrmKeikakuDummyReport(QObject* AParent)
    : TfrmZXRepBase(AParent)
{
    setObjectName(QStringLiteral("frmKeikakuDummyReport"));
    ZXReportSet.OnPrintSetting = [this](TfrmZXRepBase&, bool& ACancel) { ZXReportSetPrintSetting(ACancel); };
}

void TfrmKeikakuDummyReport::ZXReportSetPrintSetting(bool& ACancel)
{
    // Set before the checks, so that each early return also leaves the base form with nothing to
    // print.
    ACancel = true;
    auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(FZXTarget);
    if (plan == nullptr)
        return;
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    const TZXPrinter& printer = runtime.Printer();
    const int mode = printer.RepKbn;
    if (mode < 0 || mode > 2)
        return;
    // Without the flag the plan is used as it stands in memory, input not yet saved included.
    if (printer.IsKeyLoad->Value()) {
        if (!plan->LoadFromDB())
            return;
        if (mode == 2) {
            // A January key gives December of the year before.
            const rtl::TDateTime month = plan->ZXOpenKey()->ZXMonthDate()->Date();
            plan->CPrevMonthDate->SetDate(rtl::incMonth(month, -1));
        }
    }

    // Only the codes the organisation uses name a care level.
    TZBKakusyuCodeM codes;
    codes.OpenKeyAssign(plan->ZXOpenKey());
    codes.CRiyoOnly->SetValue(true);
    codes.LoadFromDB();

    TPlanSheet sheet = fPlanSheet(mode, *plan, runtime.FuncParam());
    const std::unique_ptr<TZLPlanSheetRep> writer = std::move(sheet.Writer);
    const QString& name = sheet.TemplateName;
    const TFuncParam* context = runtime.FuncParam();
    fSetPlanMasterTexts(*writer, *plan, codes,
                        context != nullptr && context->clMasterLoader != nullptr ? context->clMasterLoader->MasterInfo
                                                                                 : nullptr);
    const QString folder = context != nullptr ? QFileInfo(context->stModulePath).absolutePath() : QString();
    // The template is looked for beside the module; without a context the folder is empty and the
    // name stays relative to the working directory.
    const QString path = QDir(folder).filePath(name);
    {
        // The loading window shows while the report's template is filled, also when
        // the filling fails.
        struct Wait {
            bool on;
            explicit Wait(bool AOn) : on(AOn) { if (on) ZXR().PWaitOn(); }
            ~Wait() { if (on) ZXR().PWaitOff(); }
        } wait(mode == 2);
        // The block ends here so that the loading window is gone before the workbook is printed or
        // shown.
        writer->TemplateOpen(path, QString(), plan);
    }
    if (FOutputMode == omPrint) {
        writer->ExcelPrint();
        writer->ExcelClose();
    } else {
        writer->ExcelShow();
    }
}
