#pragma once

// The printer driver of report forms: runs a report form for a data object to
// the printer, to the preview window or only to count its pages. It counts the
// pages first when the report prints "n / m 頁", asks the report set's
// OnPrintSetting (which may cancel), and keeps the printer choices between
// reports: printer, copies, collation and page range for the module's run, and
// the printer chosen in a report's preview in the component-setting store, so
// that the report prints there next time too (a report without a remembered
// printer prints where the printer object points).

#include "framework/forms/reports/ZXRepBase.h"

#include <memory>

class TZXData;
class TZXPreview;
class TZXPrinter;
class TZXReportDialogs;

class TZXReportRunner {
public:
    explicit TZXReportRunner(TZXReportDialogs& ADialogs);
    ~TZXReportRunner();
    TZXReportRunner(const TZXReportRunner&) = delete;
    TZXReportRunner& operator=(const TZXReportRunner&) = delete;

    // The printer object's choices, handed to every form run.
    TZXPrintSettings Settings;
    // What the forms read of the module's surroundings.
    TZXReportEnvironment Environment;

    // Access-log operations of a run.
    static constexpr int aoPrint = 9;
    static constexpr int aoPreview = 10;
    // Writes the access-log row of every print and preview (also of one the
    // report set cancelled) for the report's data object; set by a host that
    // logs accesses.
    std::function<void(int AOperation, const TZXData* ATarget)> OnAccessLog;

    // Each run takes the form over and keeps it (and the preview window of a
    // preview) until the next run. False when nothing was output: cancelled
    // by OnPrintSetting, no data, or the printer failed (after a message).
    bool RepPrint(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget);
    bool RepPreview(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget);
    bool RepPrepare(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget);

    // The form of the last run and its preview holder, while they exist.
    TfrmZXRepBase* LastForm() const { return FForm.get(); }
    TZXPreview* Preview() const { return FPreview.get(); }

    // The print dialog on the kept choices for a report of APageCount pages;
    // the answers are kept when confirmed.
    bool PrintDialogShow(int APageCount);

    // The printer remembered for the report form (module, form name); empty
    // when none.
    QString RememberedPrinter(const TfrmZXRepBase& AForm) const;
    void RememberPrinter(const TfrmZXRepBase& AForm, const QString& APrinterName) const;

    // Makes the module's printer object run its reports here: the form class
    // it names (a report form with an invokable constructor) is created, gets
    // the object's parameter objects and texts (which the object then lets go
    // of, whatever the run's outcome), and the object's copy count is taken.
    void Install(TZXPrinter& APrinter);

private:
    bool Run(std::unique_ptr<TfrmZXRepBase> AForm, TZXData* ATarget, TfrmZXRepBase::TOutputMode AMode);
    bool PrintDocument(TfrmZXRepBase& AForm);

    TZXReportDialogs& FDialogs;
    std::unique_ptr<TZXPreview> FPreview;
    std::unique_ptr<TfrmZXRepBase> FForm;
    bool FPrintFailed = false; // the last print's job failed on the printer
};
