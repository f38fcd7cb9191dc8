/*
 * Cancels the ordinary report run and lets a filled workbook take its place. The constructor hooks
 * the print setting, where the target record is loaded if the printer works by key, a template is
 * chosen from the printer's RepKbn and the record, and the writer fills it. A record of the wrong
 * class, a failed load or a format without a workbook ends the run with nothing opened.
 */
#include "modules/nursing/nursingrecords/nursingrecordsR02.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

TZXModuleRuntime& ZXModuleRuntime();

TfrmKiroku2DammyRep::TfrmKiroku2DammyRep(QObject* AParent)
    : TfrmZXRepBase(AParent)
{
    setObjectName(QStringLiteral("frmKiroku2DammyRep"));
    ZXReportSet.OnPrintSetting = [this](TfrmZXRepBase&, bool& ACancel) { ZXReportSetPrintSetting(ACancel); };
}

void TfrmKiroku2DammyRep::ZXReportSetPrintSetting(bool& ACancel)
{
    ACancel = true;  // the workbook stands in for the report
    // Cleared before the early returns, so a run that stops does not keep the path of the run
    // before.
    FTemplatePath.clear();
    auto* record = zx::zx_cast<TZLKangoKiroku2>(FZXTarget);
    if (record == nullptr)
        return;
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    const TZXPrinter& printer = runtime.Printer();
    const bool byKey = printer.IsKeyLoad->Value();
    if (byKey && !record->LoadFromDB())
        return;
    if (!fKiroku2HasWorkbook(*record))
        return;
    const QString name = fKiroku2TemplateName(printer.RepKbn, *record);

    TZLKangoKiroku2ExcelRep writer;
    if (byKey)
        if (const TZBRiyosyaDataEnv* env = record->DataEnv())
            writer.NewLayout = !env->YosikiKbn->IsNull() && env->YosikiKbn->Number() == 2;
    const TFuncParam* context = runtime.FuncParam();
    FTemplatePath = fKiroku2TemplatePath(context != nullptr ? context->stProgramDir : QString(), name);
    writer.TemplateOpen(FTemplatePath, QString(), record);
    // Printing closes the workbook at once; a preview leaves it open for the user.
    if (FOutputMode == omPrint) {
        writer.ExcelPrint();
        writer.ExcelClose();
    } else {
        writer.ExcelShow();
    }
}
