/*
 * Turns a print request for an information-provision letter into an Excel workbook. The
 * constructor hooks the print-setting event; its handler cancels the form's own output, loads the
 * code master and, when asked, the letter, then passes both to the writer with the master texts.
 * The template is picked from the letter itself, and the output mode decides between printing and
 * showing.
 */
#include "modules/nursing/nursingplans/JyohoTeikyoDummyReport.h"

#include "modules/nursing/plans/PlanMasterTexts.h"

#include "modules/nursing/plans/ZLJyohoTeikyoExcelRep.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QDir>
#include <QFileInfo>

TZXModuleRuntime& ZXModuleRuntime();

TfrmJyohoTeikyoDummyReport::TfrmJyohoTeikyoDummyReport(QObject* AParent)
    : TfrmZXRepBase(AParent)
{
    setObjectName(QStringLiteral("frmJyohoTeikyoDummyReport"));
    ZXReportSet.OnPrintSetting = [this](TfrmZXRepBase&, bool& ACancel) { ZXReportSetPrintSetting(ACancel); };
}

void TfrmJyohoTeikyoDummyReport::ZXReportSetPrintSetting(bool& ACancel)
{
    // Set before the first check, so the early returns for a wrong target or a failed load also
    // leave the form's own printing cancelled.
    ACancel = true;
    auto* letter = zx::zx_cast<TZLKangoJyohoteikyo>(FZXTarget);
    if (letter == nullptr)
        return;
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    // Only the codes the organisation uses name a care level. They are read also when
    // the letter is printed as the caller holds it (the entry screen), or its care level
    // would never be shown.
    TZBKakusyuCodeM codes;
    codes.OpenKeyAssign(letter->ZXOpenKey());
    codes.CRiyoOnly->SetValue(true);
    codes.LoadFromDB();
    // With the key-load flag off, the letter is used as the caller holds it, unsaved edits
    // included.
    if (runtime.Printer().IsKeyLoad->Value() && !letter->LoadFromDB())
        return;

    TZLJyohoTeikyoExcelRep writer;
    const TFuncParam* context = runtime.FuncParam();
    fSetJyohoteikyoMasterTexts(writer, *letter, codes,
                               context != nullptr && context->clMasterLoader != nullptr
                                   ? context->clMasterLoader->MasterInfo
                                   : nullptr);
    const QString folder = context != nullptr ? QFileInfo(context->stModulePath).absolutePath() : QString();
    writer.TemplateOpen(QDir(folder).filePath(fGetJyohoteikyoTemplateFileName(*letter)), QString(), letter);
    if (FOutputMode == omPrint) {
        writer.ExcelPrint();
        writer.ExcelClose();
    } else {
        // Only the print branch closes the workbook; a shown one stays open for the user.
        writer.ExcelShow();
    }
}
