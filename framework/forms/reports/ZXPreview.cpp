/*
 * Wires a preview window to a report form whose pages are already laid out. SetReport builds the
 * window and installs its callbacks for saving, printing, printer choice and closing; Show then
 * brings it up. The callbacks work on the form's print settings object, so what is chosen in the
 * window carries over to the form, and closing the window resets part of it.
 */
#include "framework/forms/reports/ZXPreview.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXRepBase.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/core/FuncParam.h"
#include "platform/os/Shell.h"
#include "platform/report/PreviewWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

TZXPreview::TZXPreview(TZXReportDialogs& ADialogs)
    : FDialogs(ADialogs)
{
}

TZXPreview::~TZXPreview() = default;

void TZXPreview::SetReport(TfrmZXRepBase& AForm)
{
    FWindow = std::make_unique<report::PreviewWindow>(AForm.Document(), FDialogs);
    report::PreviewWindow& window = *FWindow;
    QPrinter& printer = window.printer();
    // Qt switches a printer to PDF output when it is given an empty name, so without a selected
    // printer the window's own printer stays as it is.
    if (!AForm.SelectedPrinterName().isEmpty())
        printer.setPrinterName(AForm.SelectedPrinterName());
    TZXPrintSettings* settings = AForm.Printer;
    if (settings != nullptr) {
        // A preview offers the whole report again.
        settings->PrintRange = QPrinter::AllPages;
        TZXPrintSettings choices = *settings;
        choices.PrinterName.clear(); // the form chose among the printers there are
        choices.ApplyTo(printer);
        settings->MaxPage = AForm.Document().pageCount();
    }
    const TZXReportSet& reportSet = AForm.ZXReportSet;
    if (!reportSet.ZXFileFormats.empty() && reportSet.OnSaveToFile) {
        window.setFileOutput([this, &AForm] {
            return AForm.ZXReportSet.ZXSaveToFile(FDialogs, FWindow.get());
        });
    }
    // Printing from the preview runs the report again, as a print.
    window.printPass = [&AForm] { return AForm.RunReport(); };
    window.textWritten = [this](const QString& APath) { TextWritten(APath); };
    window.printerChosen = [this, settings](QPrinter& APrinter) {
        const QString name = FDialogs.ChosenPrinterName(APrinter);
        if (settings != nullptr) {
            // TakeFrom brings over copies, collation and pages but no printer name, so the name is
            // stored separately, and an empty one leaves the earlier name in place.
            settings->TakeFrom(APrinter);
            if (!name.isEmpty())
                settings->PrinterName = name;
        }
        if (OnPrinterChosen && !name.isEmpty())
            OnPrinterChosen(name);
    };
    window.printingChanged = [](bool APrinting) {
        if (APrinting)
            ZXR().PWaitOn();
        else
            ZXR().PWaitOff();
    };
    // The listing is of the form that owns the report, when a form does.
    window.supportListing = [&AForm] {
        const auto* owner = qobject_cast<const QWidget*>(AForm.parent());
        if (gFuncParam == nullptr || owner == nullptr)
            return;
        QString listing;
        gFuncParam->ComponentListText(ZXR().OSGetModuleName(), owner, listing);
        if (!listing.isEmpty()
            && ZXR().MQuestion(QStringLiteral("サポート内のコンポーネント情報を\r\nクリップボードにコピーしてよろしいですか？")))
            QGuiApplication::clipboard()->setText(listing.trimmed());
    };
    window.closing = [settings] {
        if (settings == nullptr)
            return;
        // The next report starts again with one copy of all pages; collation, margins and the
        // printer name stay as they were.
        settings->Copies = 1;
        settings->PrintRange = QPrinter::AllPages;
        settings->FromPage = 0;
        settings->ToPage = 0;
    };
}

void TZXPreview::Show()
{
    // Before the first SetReport there is no window, and the call does nothing.
    if (!FWindow)
        return;
    FWindow->showAboveCaller();
}

void TZXPreview::TextWritten(const QString& APath)
{
    if (ZXR().MQuestion(QStringLiteral("保存したテキストファイルをメモ帳で開きますか？")))
        os::Shell::openWithDesktop(APath);
}
