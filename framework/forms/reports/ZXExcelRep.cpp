#include "framework/forms/reports/ZXExcelRep.h"

#include "framework/core/ZXClass.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXTemplateCopies.h"
#include "platform/office/PrintedWorkbook.h"
#include "platform/os/DocumentOpener.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintCommand.h"
#include "platform/report/PrinterDirectory.h"
#include "platform/report/PrinterSelection.h"

#include <QDir>
#include <QApplication>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>

namespace {
const QString unavailable = QStringLiteral("この機能はこのシステムでは使用できません。");

// The preview of a workbook: a window of its own that keeps its dialogs, closed
// and freed by the user. It is a window of the form that asked for it (the modal form
// in front, else the active window): above it, taking input while that form is modal,
// and gone with it, so that it never outlives its module over the main menu.
struct PreviewDialogsHolder {
    report::QtPreviewDialogs dialogs;
};

class WorkbookPreview : private PreviewDialogsHolder, public report::PreviewWindow {
public:
    WorkbookPreview(report::Document ADocument, QWidget* ACaller)
        : report::PreviewWindow(std::move(ADocument), dialogs, ACaller)
    {
        setWindowFlag(Qt::Window);
        setAttribute(Qt::WA_DeleteOnClose);
    }
};

QWidget* callerWindow()
{
    QWidget* caller = QApplication::activeModalWidget();
    if (caller == nullptr)
        caller = QApplication::activeWindow();
    return caller == nullptr ? nullptr : caller->window();
}
} // namespace

TExcelRep::TExcelRep()
    : PrinterNames([] { return report::availablePrinterNames(); })
    , SystemDefaultPrinter([] { return report::printerDirectory().defaultName(); })
{
}
TExcelRep::~TExcelRep() = default;

void TExcelRep::WriteData(TObject*) {}

void TExcelRep::TemplateOpen(const QString& ATemplatePath, const QString& AOutputDir, TObject* AData)
{
    ExcelClose();
    const auto prepared = reports::prepareTemplateCopies(ATemplatePath, AOutputDir, QStringLiteral(".xlsx"), Quiet);
    if (!prepared.templateFound)
        return;
    const QString& outputCopy = prepared.outputCopy;
    QString error;
    if (!outputCopy.isEmpty())
        FWorkBook = office::TemplateWorkbook::open(outputCopy, error);
    if (!FWorkBook) {
        ZXR().MError(QStringLiteral("Microsoft Excel が起動できません。"));
        return;
    }
    FOutputPath = outputCopy;
    FWorkSheet = &FWorkBook->activeSheet();
    WriteData(AData);
}

void TExcelRep::ExcelShow()
{
    if (!FWorkBook)
        return;
    if (!FWorkBook->saveAs(FOutputPath)) {
        ZXR().MError(FWorkBook->errorText());
        return;
    }
    if (os::documentOpener().openDocument(FOutputPath))
        return;
    const office::PrintedWorkbook printed(*FWorkBook, office::PrintedWorkbook::Sheets::All);
    if (printed.pageCount() == 0) {
        ZXR().MInformation(unavailable);
        return;
    }
    auto* window = new WorkbookPreview(printed.combined(), callerWindow());
    window->setWindowTitle(QFileInfo(FOutputPath).fileName());
    if (!PrinterName.isEmpty())
        window->printer().setPrinterName(PrinterName);
    FPreview = window;
    window->showAboveCaller();
}

report::PreviewWindow* TExcelRep::PreviewWindow() const
{
    return FPreview.data();
}

bool TExcelRep::ExcelPrint(int AFromPage, int AToPage)
{
    if (!FWorkBook)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintFileName);
    } else {
        // The report's printer for this job only; "no printer" is Qt naming none.
        const QString wanted = PrinterName.isEmpty() ? SystemDefaultPrinter() : PrinterName;
        const QStringList names = PrinterNames();
        if (const int found = wanted.isEmpty() ? -1 : report::findPrinter(names, wanted); found >= 0)
            report::printerDirectory().select(printer, names[found]);
    }
    const office::PrintedWorkbook printed(*FWorkBook, PrintFirstSheetOnly ? office::PrintedWorkbook::Sheets::FirstOnly
                                                                          : office::PrintedWorkbook::Sheets::All);
    if (std::max(AFromPage, 1) > std::min(AToPage, printed.pageCount()))
        return false; // nothing to print
    // Without a printer to print on, the print dialog is asked (it offers a PDF file).
    if (!report::readyToPrint(printer, printed.pageCount()))
        return false;
    if (!printed.print(printer, AFromPage, AToPage)) {
        ZXR().MError(QStringLiteral("印刷できませんでした。"));
        return false;
    }
    return true;
}

bool TExcelRep::ExcelSaveAsPdf(const QString& APath)
{
    if (!FWorkBook)
        return false;
    const office::PrintedWorkbook printed(*FWorkBook, PrintFirstSheetOnly ? office::PrintedWorkbook::Sheets::FirstOnly
                                                                          : office::PrintedWorkbook::Sheets::All);
    if (!QDir().mkpath(QFileInfo(APath).absolutePath()) || !printed.writePdf(APath)) {
        ZXR().MError(QStringLiteral("ファイルを保存できませんでした。\n") + QDir::toNativeSeparators(APath));
        return false;
    }
    return true;
}

bool TExcelRep::ExcelSaveAs(const QString& APath)
{
    if (!FWorkBook)
        return false;
    const QString folder = QFileInfo(APath).absolutePath();
    if (!QDir().mkpath(folder) || !FWorkBook->saveAs(APath)) {
        ZXR().MError(QStringLiteral("ファイルを保存できませんでした。\n") + QDir::toNativeSeparators(APath));
        return false;
    }
    return true;
}

void TExcelRep::ExcelClose()
{
    FWorkSheet = nullptr;
    FWorkBook.reset();
}

void TExcelRep::LoadReportEnv(const TZXOpenKey* AOpenKey, const zx::ClassInfo& AClass)
{
    std::unique_ptr<TObject> created = AClass.create(nullptr);
    auto* basic = dynamic_cast<TZXBasic*>(created.get());
    if (!basic)
        return;
    created.release();
    FReportEnv.reset(basic);
    if (AOpenKey && FReportEnv->ZXOpenKey())
        FReportEnv->ZXOpenKey()->Assign(AOpenKey);
    // A workbook reads the settings it is written by; they are kept on their own screen.
    FReportEnv->SetReadOnlyCopy();
    FReportEnv->LoadFromDB();
}
