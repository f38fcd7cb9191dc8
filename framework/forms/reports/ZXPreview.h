#pragma once

// The preview holder: one preview window for the report being output. The
// window shows the report form's laid-out pages; its text button saves the
// report in the report set's file formats when the set offers any, and plain
// text otherwise; printer setup and printing work on the form's printer
// settings, and a printer chosen there is handed on to be remembered.

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class TfrmZXRepBase;
class TZXReportDialogs;
struct TZXPrintSettings;

namespace report {
class PreviewWindow;
}

class TZXPreview {
public:
    explicit TZXPreview(TZXReportDialogs& ADialogs);
    ~TZXPreview();
    TZXPreview(const TZXPreview&) = delete;
    TZXPreview& operator=(const TZXPreview&) = delete;

    // A new window on the form's laid-out report and printer settings; the
    // form must outlive the window.
    void SetReport(TfrmZXRepBase& AForm);
    // Shows the window (not modal), maximised, above the window that asked for it.
    void Show();
    // The window while it exists.
    report::PreviewWindow* Window() const { return FWindow.get(); }

    // Called with the printer's name when the person chose a printer.
    std::function<void(const QString& APrinterName)> OnPrinterChosen;

private:
    void TextWritten(const QString& APath);

    TZXReportDialogs& FDialogs;
    std::unique_ptr<report::PreviewWindow> FWindow;
};
