#include "modules/care/rehabplan/workbook/ZBRihaKeikakuuDammyRep.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"
#include "modules/care/rehabplan/workbook/RihaPlanCells.h"
#include "modules/care/rehabplan/workbook/ZBRihaKeikakuAssessExcelRep.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QDir>

#include <memory>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

// The printed pages of the plan: its first two sheets.
constexpr int kFirstPage = 1;
constexpr int kLastPage = 2;

} // namespace

TfrmRihaKeikakuuDammyRep::TfrmRihaKeikakuuDammyRep(QObject* AParent)
    : TfrmZXRepBase(AParent)
{
    setObjectName(QStringLiteral("frmRihaKeikakuuDammyRep"));
    ZXReportSet.OnPrintSetting = [this](TfrmZXRepBase&, bool& ACancel) { ZXReportSetPrintSetting(ACancel); };
}

QString TfrmRihaKeikakuuDammyRep::TemplateName(const TZBRihaKeikakuAssess& APlan)
{
    return APlan.SyosikiKbn->Text() == TZBRihaKeikakuAssess::kNewLayout
               ? QStringLiteral("日常業務支援/リハビリテーション計画書_H3004.zxt")
               : QStringLiteral("日常業務支援/リハビリテーション計画書（アセスメント）.zxt");
}

void TfrmRihaKeikakuuDammyRep::ZXReportSetPrintSetting(bool& ACancel)
{
    ACancel = true;
    FSavedWorkbook.clear();
    auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(FZXTarget);
    if (plan == nullptr)
        return;
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    if (!runtime.Printer().DataSupplied && !plan->LoadFromDB())
        return;

    std::unique_ptr<TRihaPlanExcelRep> writer;
    if (plan->SyosikiKbn->Text() == TZBRihaKeikakuAssess::kNewLayout)
        writer = std::make_unique<TZBRihaKeikakuAssessExcelRep_H3004>();
    else
        writer = std::make_unique<TZBRihaKeikakuAssessExcelRep>();
    const TFuncParam* context = runtime.FuncParam();
    // The template is named with its area folder below the program folder.
    const QString folder = context != nullptr ? context->stProgramDir : QString();
    const QString templatePath = QDir(folder).filePath(TemplateName(*plan));
    try {
        // The output copy lies in the user's output folder, made afresh from the
        // user's copy of the installed template.
        writer->TemplateOpen(templatePath, QString(), plan);
    } catch (const TRihaPlanTemplateError& error) {
        ZXR().MError(error.Text());
        return;
    }
    if (writer->WorkBook() == nullptr)
        return; // the base has told why
    if (!writer->ExcelSaveAs(writer->OutputPath()))
        return;
    FSavedWorkbook = writer->OutputPath();

    if (FOutputMode == omPrint) {
        if (Printer != nullptr) {
            writer->PrinterName = Printer->PrinterName;
            writer->PrintFileName = Printer->OutputFileName;
        }
        writer->ExcelPrint(kFirstPage, kLastPage);
    } else if (FOutputMode == omPreview) {
        // The desktop's spreadsheet program shows the saved workbook, not waited for; without
        // one, the workbook's pages show in a preview window of their own over the screen.
        writer->ExcelShow();
    }
    writer->ExcelClose();
}
