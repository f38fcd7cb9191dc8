#pragma once

#include "platform/office/TemplateWorkbook.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <climits>
#include <functional>
#include <memory>

class TObject;
class TZXBasic;
class TZXOpenKey;

namespace zx {
class ClassInfo;
}

namespace report {
class PreviewWindow;
}

// The base of every report written into a spreadsheet template: it finds the
// template, keeps the user's working copy of it (renewed when a newer template
// is installed, the former copy kept beside it under its date), copies that into
// the output folder, opens the copy and hands it to WriteData, which each report
// overrides to fill it. The caller then shows, prints or saves the workbook.
//
// When TemplateOpen stopped early (no template, or a template that is no
// workbook) the report holds no workbook and ExcelShow, ExcelPrint, ExcelSaveAs
// and ExcelClose do nothing, so that the caller's usual sequence ends quietly
// after the one message.
class TExcelRep {
public:
    TExcelRep();
    virtual ~TExcelRep();

    TExcelRep(const TExcelRep&) = delete;
    TExcelRep& operator=(const TExcelRep&) = delete;

    // Prepares the working and output copies of the template (a .xlsx file with
    // the extension ".zxt"), opens the output copy and runs WriteData(AData).
    // AOutputDir empty selects the user's output folder. Errors WriteData raises
    // reach the caller.
    void TemplateOpen(const QString& ATemplatePath, const QString& AOutputDir, TObject* AData);

    // Fills the workbook; called only by TemplateOpen. The base writes nothing.
    virtual void WriteData(TObject* AData);

    // Saves the filled workbook as the output copy and opens it with the desktop's
    // spreadsheet program for the user to see and edit; where the desktop has
    // none, its pages open in the report preview window (which outlives the
    // report, as the user's window).
    void ExcelShow();
    // Prints every sheet that is not hidden (with PrintFirstSheetOnly, the
    // first), pages AFromPage to AToPage counted through the sheets, as one job on
    // the report's printer, each sheet on its own paper. The system's default
    // printer is never changed. A printer that is not there, or no printer at
    // all, is told ("デフォルトプリンタがありません"), and so is a printer that
    // fails ("印刷できませんでした。"). False when nothing was printed.
    bool ExcelPrint(int AFromPage = 1, int AToPage = INT_MAX);
    // Writes the pages ExcelPrint would print as a PDF file, creating missing
    // folders. False (told) when it cannot be written.
    bool ExcelSaveAsPdf(const QString& APath);
    // Saves the workbook under the path, creating missing folders; an existing
    // file is replaced without a question, in one step (a failure leaves it as it
    // was and is shown). False when nothing was saved.
    bool ExcelSaveAs(const QString& APath);
    // Lets the workbook go.
    void ExcelClose();

    // Creates the report environment: an object of the class (a TZXBasic
    // descendant) given the open key and loaded. The report owns it.
    void LoadReportEnv(const TZXOpenKey* AOpenKey, const zx::ClassInfo& AClass);
    TZXBasic* ReportEnv() const { return FReportEnv.get(); }

    // The open workbook and the sheet active when it opened; null when none.
    office::TemplateWorkbook* WorkBook() const { return FWorkBook.get(); }
    office::TemplateSheet* WorkSheet() const { return FWorkSheet; }
    // The output copy the workbook was opened from.
    const QString& OutputPath() const { return FOutputPath; }

    // No version-up message. Off by default.
    bool Quiet = false;
    // ExcelPrint prints the first sheet only. Off by default.
    bool PrintFirstSheetOnly = false;
    // The printer ExcelPrint prints on, by name (the module's report printer);
    // empty: the printer Qt names as the system's default.
    QString PrinterName;
    // Printing goes into this PDF file in place of a printer when set.
    QString PrintFileName;
    // The printers there are and the system's default one; a test gives its own.
    std::function<QStringList()> PrinterNames;
    std::function<QString()> SystemDefaultPrinter;

    // The preview window ExcelShow opened, while it is open.
    report::PreviewWindow* PreviewWindow() const;

private:
    std::unique_ptr<office::TemplateWorkbook> FWorkBook;
    office::TemplateSheet* FWorkSheet = nullptr;
    std::unique_ptr<TZXBasic> FReportEnv;
    QString FOutputPath;
    QPointer<report::PreviewWindow> FPreview;
};
