/*
 * Carries one report form at a time from hand-over to output. The three Rep methods differ only in
 * the mode they give Run, which ties the form to Settings and Environment, asks OnPrintSetting and
 * then prints, previews or counts pages. Install puts the same path behind a TZXPrinter, copying
 * its choices into Settings first and the page count back afterwards. Settings outlives the single
 * run, so a choice stays in force until something overwrites it.
 */
#include "framework/forms/reports/ZXReportRunner.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXComponentSetting.h"
#include "framework/forms/reports/ZXPreview.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "platform/report/PrintCommand.h"
#include "platform/report/Output.h"
#include "platform/report/PrintPlan.h"

#include <QMetaObject>

namespace {

const QString kSettingSection = QStringLiteral("ComponentSet");

// Module "ZA" and form "frmList" give the key "ZA.frmList.ZXReport"; an empty module name gives
// "frmList.ZXReport". Reading and writing both go through here, so a renamed form or module no
// longer finds the printer stored earlier.
QString printerKey(const QString& AModuleName, const TfrmZXRepBase& AForm)
{
    QString key = AForm.objectName() + QStringLiteral(".ZXReport");
    if (!AModuleName.isEmpty())
        key = AModuleName + QLatin1Char('.') + key;
    return key;
}

} // namespace

TZXReportRunner::TZXReportRunner(TZXReportDialogs& ADialogs)
    : FDialogs(ADialogs)
{
}

TZXReportRunner::~TZXReportRunner()
{
    // The window refers to the form: it goes first.
    FPreview.reset();
    FForm.reset();
}

bool TZXReportRunner::RepPrint(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget)
{
    return Run(std::move(AForm), ATarget, TfrmZXRepBase::omPrint);
}

bool TZXReportRunner::RepPreview(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget)
{
    return Run(std::move(AForm), ATarget, TfrmZXRepBase::omPreview);
}

bool TZXReportRunner::RepPrepare(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget)
{
    return Run(std::move(AForm), ATarget, TfrmZXRepBase::omPrepare);
}

QString TZXReportRunner::RememberedPrinter(const TfrmZXRepBase& AForm) const
{
    QString name;
    ZXSysIniReadString(kSettingSection, printerKey(Environment.ModuleName, AForm), name);
    return name;
}

void TZXReportRunner::RememberPrinter(const TfrmZXRepBase& AForm, const QString& APrinterName) const
{
    ZXSysIniWriteString(kSettingSection, printerKey(Environment.ModuleName, AForm), APrinterName);
}

bool TZXReportRunner::Run(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget, TfrmZXRepBase::TOutputMode AMode)
{
    // The old window goes before its form is replaced, as in the destructor. A null AForm
    // therefore still ends the previous run and leaves neither form nor preview.
    FPreview.reset();
    FForm = std::move(AForm);
    if (!FForm)
        return false;
    TfrmZXRepBase& form = *FForm;
    form.Environment = Environment;
    form.Printer = &Settings;
    form.FZXTarget = ATarget;
    // The report's own printer, else the one the printer object points at.
    if (const QString remembered = RememberedPrinter(form); !remembered.isEmpty())
        Settings.PrinterName = remembered;

    FPreview = std::make_unique<TZXPreview>(FDialogs);
    // The handler keeps a reference to the form, which stays valid because FPreview is reset
    // before FForm wherever the two are replaced or freed.
    FPreview->OnPrinterChosen = [this, &form](const QString& APrinterName) {
        RememberPrinter(form, APrinterName);
    };
    form.Preview = FPreview.get();

    // The total in the page item must be known before the first page is laid out, so such a form
    // gets an extra counting pass. A prepare run is itself that count and skips it.
    if (AMode != TfrmZXRepBase::omPrepare && form.ZXReportSet.ZXItemEnableds().count(TZXItemEnabled::iePage)) {
        form.FOutputMode = TfrmZXRepBase::omPrepare;
        form.ReportPrepare();
    }
    form.FOutputMode = AMode;

    // The handler is asked in prepare mode too, and only after the counting pass. On a cancel the
    // switch is skipped and output stays false.
    bool cancel = false;
    if (form.ZXReportSet.OnPrintSetting)
        form.ZXReportSet.OnPrintSetting(form, cancel);

    bool output = false;
    if (!cancel) {
        switch (AMode) {
        case TfrmZXRepBase::omPrepare:
            form.ReportPrepare();
            output = form.FPageCount > 0;
            break;
        case TfrmZXRepBase::omPreview:
            form.RunReport();
            form.ZXReportPreview();
            output = FPreview->Window() != nullptr;
            break;
        case TfrmZXRepBase::omPrint:
            form.RunReport();
            output = PrintDocument(form);
            break;
        }
    }
    // Logged by mode and not by result: a print that found no data or failed is written as well.
    if (OnAccessLog && AMode != TfrmZXRepBase::omPrepare)
        OnAccessLog(AMode == TfrmZXRepBase::omPrint ? aoPrint : aoPreview, ATarget);
    return output;
}

// Needs the pages that RunReport laid out. An empty report returns false without setting
// FPrintFailed, which lets Install tell it from a failed job.
bool TZXReportRunner::PrintDocument(TfrmZXRepBase& AForm)
{
    const report::Document& document = AForm.Document();
    // A form that found no data only says so once the pages are laid out.
    if (document.pageCount() == 0 || (AForm.FNoData && !AForm.FPrintIfEmpty))
        return false;
    Settings.MaxPage = document.pageCount();
    QPrinter& printer = AForm.ReportPrinter();
    if (!Settings.OutputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Settings.OutputFileName);
    }
    // Without a printer to print on, the print dialog is asked (it offers a PDF file); a
    // person who cancels it has printed nothing, which is no failure to tell.
    if (!report::readyToPrint(printer, document.pageCount())) {
        FPrintFailed = true;
        return false;
    }
    // Pages count from 1 with both ends included: of 10 pages, a range of 3 to 20 prints 3 to 10.
    int first = 1;
    int last = document.pageCount();
    if (Settings.PrintRange == QPrinter::PageRange && Settings.FromPage > 0) {
        first = Settings.FromPage;
        last = std::min(Settings.ToPage, last);
    }
    // The copies are already spread out by printJobs. A printer count left at 3 would repeat each
    // job and turn 3 copies into 9.
    printer.setCopyCount(1);
    for (const report::PrintJob& job : report::printJobs(first, last, Settings.Copies, Settings.Collate)) {
        if (!report::print(document, printer, job.firstPage, job.lastPage)) {
            ZXR().MError(QStringLiteral("印刷できませんでした。"));
            FPrintFailed = true;
            return false;
        }
    }
    return true;
}

bool TZXReportRunner::PrintDialogShow(int APageCount)
{
    QPrinter printer(QPrinter::HighResolution);
    Settings.ApplyTo(printer);
    // The larger count sets the limit: APageCount 0 after a print of 12 pages offers 12. On a
    // cancel Settings stays as it was.
    if (!FDialogs.setUpPrinter(printer, std::max(APageCount, Settings.MaxPage), nullptr))
        return false;
    Settings.TakeFrom(printer);
    if (const QString name = FDialogs.ChosenPrinterName(printer); !name.isEmpty())
        Settings.PrinterName = name;
    return true;
}

namespace {

// Keeps an unset margin apart from a margin of 0: null gives no value, 0 gives 0.0.
std::optional<qreal> marginOf(const TZXNumber& AValue)
{
    return AValue.IsNull() ? std::nullopt : std::optional<qreal>(AValue.Number());
}

} // namespace

void TZXReportRunner::Install(TZXPrinter& APrinter)
{
    APrinter.OnRun = [this](TZXPrinter& ACaller, int AKind, const QMetaObject* AFormClass, TZXData* ATarget) {
        // What the class makes is owned here first: an object that is no report form is freed too.
        std::unique_ptr<QObject> made(AFormClass != nullptr ? AFormClass->newInstance() : nullptr);
        // Both pointers hold the object for a moment; made must let go once the cast succeeds, or
        // it would be deleted twice.
        std::unique_ptr<TfrmZXRepBase> form(qobject_cast<TfrmZXRepBase*>(made.get()));
        if (form)
            made.release();
        if (!form) {
            if (AKind == TZXPrinter::rkPreview)
                ZXR().MWarning(QStringLiteral("標準プリンタが設定されていないため、プレビューができません"));
            return;
        }
        form->ParamList = ACaller.ParamList;
        form->ParamStrings = ACaller.ParamStrings;
        // Only a first choice: Run replaces it when a printer is remembered for the form.
        if (const QString name = ACaller.ReportPrinterName(); !name.isEmpty())
            Settings.PrinterName = name;
        Settings.Copies = std::max(ACaller.Copies, 1);
        Settings.Collate = ACaller.Collate;
        if (ACaller.PrintRange == TZXPrinter::prPageNums && ACaller.FromPage > 0) {
            Settings.PrintRange = QPrinter::PageRange;
            Settings.FromPage = ACaller.FromPage;
            Settings.ToPage = ACaller.ToPage;
        }
        Settings.TopMargin = marginOf(*ACaller.VertMargin);
        Settings.LeftMargin = marginOf(*ACaller.HorzMargin);
        switch (AKind) {
        case TZXPrinter::rkPreview: RepPreview(std::move(form), ATarget); break;
        case TZXPrinter::rkPrepare: RepPrepare(std::move(form), ATarget); break;
        default:
            // RepPrint sets this flag on failure but does not clear it, so an earlier failure
            // would be reported again.
            FPrintFailed = false;
            RepPrint(std::move(form), ATarget);
            ACaller.PrintFailed = FPrintFailed;
            break;
        }
        ACaller.MaxPage = Settings.MaxPage;
    };
}
