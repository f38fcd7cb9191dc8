/*
 * Offers a report's file formats, asks for a file name and routes the save to the code that writes
 * it. One table of formats feeds both the dialog's filter list and the list of offered formats, so
 * a filter index means the same format in both. ZXSaveToFile writes text itself and leaves
 * workbooks and CSV files to OnSaveToFile, whose handlers can call ZXWriteCsv and ZXWriteWorkbook
 * with their rows. The dialogs come in through TZXReportDialogs, with the Qt versions implemented
 * here.
 */
#include "framework/forms/reports/ZXReportSet.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXGridExport.h"
#include "framework/forms/reports/ZXRepBase.h"
#include "platform/os/Shell.h"
#include "platform/report/Output.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

struct FormatEntry {
    TZXFileFormat format;
    const char16_t* caption;
    const char* extension;
};

// The offered formats in the order the save dialog lists them.
constexpr FormatEntry kFormatEntries[] = {
    {TZXFileFormat::ffExcel, u"Excelブック (*.xls)", "xls"},
    {TZXFileFormat::ffExcelEx, u"Excelブック(罫線あり) (*.xls)", "xls"},
    {TZXFileFormat::ffCSV, u"CSV(カンマ区切り) (*.csv)", "csv"},
    {TZXFileFormat::ffExtractText, u"テキスト抽出 (*.txt)", "txt"},
};

// Ignores case, so "LIST.XLS" counts as a workbook name.
bool hasSuffix(const QString& AFileName, const char* ASuffix)
{
    return AFileName.endsWith(QLatin1String(ASuffix), Qt::CaseInsensitive);
}

} // namespace

bool TZXQtReportDialogs::setUpPrinter(QPrinter& printer, int pageCount, QWidget* parent)
{
    return report::QtPreviewDialogs().setUpPrinter(printer, pageCount, parent);
}

QString TZXQtReportDialogs::textFileName(const QString& suggestedName, QWidget* parent)
{
    return report::QtPreviewDialogs().textFileName(suggestedName, parent);
}

QString TZXReportDialogs::ChosenPrinterName(const QPrinter& APrinter) const
{
    // Only the native format goes to a real printer. For PDF output the name is left empty, so
    // that callers keep the printer they had.
    return APrinter.outputFormat() == QPrinter::NativeFormat ? APrinter.printerName() : QString();
}

bool TZXQtReportDialogs::SaveFile(TZXSaveRequest& ARequest, QWidget* AParent)
{
    QStringList filters;
    for (const TZXSaveFilter& filter : ARequest.Filters)
        filters.push_back(filter.Caption);
    QFileDialog dialog(AParent, QString(), QDir(ARequest.Folder).filePath(ARequest.FileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // An index outside the list, as with no filters at all, leaves the dialog's own preselection.
    if (ARequest.FilterIndex >= 0 && ARequest.FilterIndex < filters.size())
        dialog.selectNameFilter(filters[ARequest.FilterIndex]);
    dialog.setDefaultSuffix(ARequest.DefaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    ARequest.FileName = dialog.selectedFiles().front();
    // Gives -1 when the selected filter is not in the list; ZXSaveToFile checks the range and then
    // falls back to the default format.
    ARequest.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return true;
}

void TZXReportSet::SetZXItemEnableds(const TZXItemEnableds& AValue)
{
    FItemEnableds = AValue;
    // The user and system names print only with the footer band: {iePage, ieUserName} is stored as
    // {iePage}. Dropped names are not remembered, so adding the band later does not bring them
    // back.
    if (!FItemEnableds.count(TZXItemEnabled::ieFooterBand)) {
        FItemEnableds.erase(TZXItemEnabled::ieUserName);
        FItemEnableds.erase(TZXItemEnabled::ieSystemName);
    }
}

QList<TZXSaveFilter> TZXReportSet::SaveFilters() const
{
    QList<TZXSaveFilter> filters;
    for (const FormatEntry& entry : kFormatEntries) {
        if (ZXFileFormats.count(entry.format))
            filters.push_back({QString::fromUtf16(entry.caption), QLatin1String(entry.extension)});
    }
    return filters;
}

bool TZXReportSet::ZXSaveToFile(TZXReportDialogs& ADialogs, QWidget* AParent)
{
    if (ZXQuickRep == nullptr)
        return false;
    // Built with the same loop and test as SaveFilters, and must stay so: the index the dialog
    // returns is looked up in this list.
    std::vector<TZXFileFormat> offered;
    for (const FormatEntry& entry : kFormatEntries) {
        if (ZXFileFormats.count(entry.format))
            offered.push_back(entry.format);
    }
    TZXSaveRequest request;
    request.Folder = ZXR().OSGetDesktopDir();
    request.Filters = SaveFilters();
    for (int index = 0; index < static_cast<int>(offered.size()); ++index) {
        // With CSV and text offered and text as the default, index 1, the report title and the
        // extension "txt" are proposed. A default format that is not offered leaves index 0 and an
        // empty name.
        if (offered[index] == ZXDefaultFileFormat) {
            request.FilterIndex = index;
            request.FileName = ZXQuickRep->ZXReport().title();
            request.DefaultExtension = request.Filters[index].Extension;
        }
    }
    if (!ADialogs.SaveFile(request, AParent))
        return true;

    const QString& fileName = request.FileName;
    // The suffix of the name decides what is written, not the chosen filter: a ".txt" name saves
    // text even under an Excel filter.
    if (hasSuffix(fileName, ".txt")) {
        if (!report::writeText(ZXQuickRep->Document(), fileName)) {
            ZXR().MError(QStringLiteral("テキストファイルを保存できませんでした。\n%1").arg(fileName));
            return false;
        }
        return true;
    }
    if (!OnSaveToFile)
        return true;
    const bool chosen = request.FilterIndex >= 0 && request.FilterIndex < static_cast<int>(offered.size());
    const TZXFileFormat chosenFormat = chosen ? offered[request.FilterIndex] : ZXDefaultFileFormat;
    bool cancel = false;
    if (hasSuffix(fileName, ".xls")) {
        // Both Excel formats end in ".xls", so only here does the filter matter. A ".xls" name
        // typed under the CSV filter gives the plain workbook.
        const TZXFileFormat format =
            chosenFormat == TZXFileFormat::ffExcelEx ? TZXFileFormat::ffExcelEx : TZXFileFormat::ffExcel;
        OnSaveToFile(*ZXQuickRep, format, fileName, cancel);
    } else if (hasSuffix(fileName, ".csv")) {
        OnSaveToFile(*ZXQuickRep, TZXFileFormat::ffCSV, fileName, cancel);
        // Asked only after the handler let the save stand; the answer does not change the result.
        if (!cancel && ZXR().MQuestion(QStringLiteral("保存したCSVファイルを開きますか？")))
            os::Shell::openWithDesktop(fileName);
    }
    return !cancel;
}

bool TZXReportSet::ZXWriteCsv(const QString& AFileName, const QList<QStringList>& ARows) const
{
    if (report::writeCsv(ARows, AFileName))
        return true;
    ZXR().MError(QStringLiteral("CSVファイルを保存できませんでした。\n%1").arg(AFileName));
    return false;
}

bool TZXReportSet::ZXWriteWorkbook(const QString& AFileName, const QList<QStringList>& ARows, bool ARuled,
                                   const std::vector<bool>& ANumericColumns) const
{
    QString error;
    if (ZXGridExport::WriteRowsWorkbook(ARows, ANumericColumns, AFileName, ARuled, error))
        return true;
    // Both texts go in with one arg call, so a "%2" inside the file name is not taken for the
    // place of the error text.
    ZXR().MError(QStringLiteral("Excelブックを保存できませんでした。\n%1\n%2").arg(AFileName, error));
    return false;
}
