/*
 * Prints one document for each desk row that has the chosen kind. pBatchPrint filters the rows and
 * drives a BatchPrintRun, whose Step loads the document by a key combined from row and screen,
 * fills its template and sends it to the printer or a file. The run reads the care-level codes
 * once and shares them among its steps. A row that fails by returning false is merely left out of
 * the count.
 */
#include "modules/nursing/nursingplans/BatchPrint.h"
#include "modules/nursing/nursingplans/KeikakuDummyReport.h"

#include "modules/nursing/plans/PlanMasterTexts.h"

#include "modules/nursing/plans/ZLJyohoTeikyoExcelRep.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

#include "platform/rtl/DateTime.h"

#include <QDir>

#include <memory>

namespace nursingplans {

namespace {

// The row's whole key is copied first and the organisation and month of the screen are then laid
// over it; the other way round the row would overwrite them. The history number picks the row's
// own document.
void keyOf(TZXOpenKey& AKey, const TZLKangoMonitor& ARow, const TZXOpenKey& AScreen, const TZXNumber& ARirekiNO)
{
    AKey.Assign(ARow.ZXOpenKey());
    AKey.ZXKikanID()->Assign(AScreen.ZXKikanID());
    AKey.ZXMonthDate()->Assign(AScreen.ZXMonthDate());
    AKey.ZXRirekiNO()->SetNumber(ARirekiNO.Number());
}

bool output(TExcelRep& AWriter, const BatchPrintSetting& ASetting, const TZLKangoMonitor& ARow)
{
    // The callers do not look at how opening the template went; a writer left without a workbook
    // is caught here.
    if (AWriter.WorkBook() == nullptr)
        return false;
    AWriter.PrinterName = ASetting.PrinterName;
    if (ASetting.PrintFile)
        AWriter.PrintFileName = ASetting.PrintFile(ARow);
    const bool printed = AWriter.ExcelPrint();
    // Closed whether or not printing succeeded, so the result is kept in a variable first.
    AWriter.ExcelClose();
    return printed;
}

bool printPlan(BatchPrintMode AMode, const TZLKangoMonitor& ARow, const BatchPrintSetting& ASetting,
               const TZBKakusyuCodeM& ACodes)
{
    TZLKangoKeikakusyo plan;
    keyOf(*plan.ZXOpenKey(), ARow, *ASetting.ScreenKey, *ARow.KeikakuSakuseiRirekiNO);
    // Set before loading, and for the report only: with the desk on April 2024 it is March 2024.
    if (AMode == BatchPrintMode::Report)
        plan.CPrevMonthDate->SetDate(rtl::incMonth(ASetting.ScreenKey->ZXMonthDate()->Date(), -1));
    if (!plan.LoadFromDB())
        return false;
    // The run prints as the single print does for the call option of the document.
    const int callOption = AMode == BatchPrintMode::Report ? 2 : AMode == BatchPrintMode::PlanWithConsent ? 1 : 0;
    const TPlanSheet sheet = fPlanSheet(callOption, plan, ASetting.Context);
    // The texts must be in the writer before TemplateOpen, which receives the plan and fills the
    // form.
    fSetPlanMasterTexts(*sheet.Writer, plan, ACodes, ASetting.Master);
    sheet.Writer->TemplateOpen(QDir(ASetting.TemplateFolder).filePath(sheet.TemplateName), QString(), &plan);
    return output(*sheet.Writer, ASetting, ARow);
}

bool printLetter(const TZLKangoMonitor& ARow, const BatchPrintSetting& ASetting, const TZBKakusyuCodeM& ACodes)
{
    TZLKangoJyohoteikyo letter;
    keyOf(*letter.ZXOpenKey(), ARow, *ASetting.ScreenKey, *ARow.JyohoTeikyoSakuseiRirekiNO);
    if (!letter.LoadFromDB())
        return false;
    TZLJyohoTeikyoExcelRep writer;
    fSetJyohoteikyoMasterTexts(writer, letter, ACodes, ASetting.Master);
    writer.TemplateOpen(QDir(ASetting.TemplateFolder).filePath(fGetJyohoteikyoTemplateFileName(letter)), QString(),
                        &letter);
    return output(writer, ASetting, ARow);
}

} // namespace

std::vector<const TZLKangoMonitor*> printableRows(BatchPrintMode AMode, const std::vector<const TZLKangoMonitor*>& ARows)
{
    std::vector<const TZLKangoMonitor*> rows;
    for (const TZLKangoMonitor* row : ARows) {
        // A report is stored with its plan, so a row flagged as having a report but without a plan
        // number is left out.
        const bool plan = !row->KeikakuSakuseiRirekiNO->IsNull();
        const bool has = AMode == BatchPrintMode::Letter   ? !row->JyohoTeikyoSakuseiRirekiNO->IsNull()
                         : AMode == BatchPrintMode::Report ? plan && row->HoukokuSakuseiUmu->Value()
                                                           : plan;
        if (has)
            rows.push_back(row);
    }
    return rows;
}

QString fBatchPrintTitle(BatchPrintMode AMode)
{
    switch (AMode) {
    case BatchPrintMode::Plan:
        return QStringLiteral("【印刷】計画書（同意欄なし）");
    case BatchPrintMode::PlanWithConsent:
        return QStringLiteral("【印刷】計画書（同意欄あり）");
    case BatchPrintMode::Report:
        return QStringLiteral("【印刷】報告書");
    case BatchPrintMode::Letter:
        return QStringLiteral("【印刷】情報提供書");
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

// The setting is copied, but the key, masters and context in it are borrowed pointers and must
// outlive the run.
BatchPrintRun::BatchPrintRun(BatchPrintMode AMode, const BatchPrintSetting& ASetting)
    : FMode(AMode), FSetting(ASetting), FCodes(std::make_unique<TZBKakusyuCodeM>())
{
    // Only the codes the organisation uses name a care level.
    if (FSetting.ScreenKey != nullptr)
        FCodes->OpenKeyAssign(FSetting.ScreenKey);
    FCodes->CRiyoOnly->SetValue(true);
    FCodes->LoadFromDB();
}

// Defined here because the header only declares TZBKakusyuCodeM, and unique_ptr needs the full
// type to delete it.
BatchPrintRun::~BatchPrintRun() = default;

bool BatchPrintRun::Step(const TZLKangoMonitor& ARow)
{
    if (FSetting.ScreenKey == nullptr)
        return false;
    const bool done = FMode == BatchPrintMode::Letter ? printLetter(ARow, FSetting, *FCodes)
                                                      : printPlan(FMode, ARow, FSetting, *FCodes);
    FPrinted += done ? 1 : 0;
    return done;
}

int pBatchPrint(BatchPrintMode AMode, const std::vector<const TZLKangoMonitor*>& ARows, const BatchPrintSetting& ASetting)
{
    const std::vector<const TZLKangoMonitor*> rows = printableRows(AMode, ARows);
    // A missing screen key gives the same warning as an empty selection.
    if (rows.empty() || ASetting.ScreenKey == nullptr) {
        ZXR().MWarning(QStringLiteral("印刷するデータがありません"));
        return 0;
    }
    BatchPrintRun run(AMode, ASetting);
    for (const TZLKangoMonitor* row : rows)
        run.Step(*row);
    return run.Printed();
}

} // namespace nursingplans
