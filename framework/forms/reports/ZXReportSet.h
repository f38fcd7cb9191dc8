#pragma once

// The report set every report form carries: which header and footer items
// print, the print-date format, the file formats the report saves itself in,
// and the events around printing and saving to a file.

#include "platform/report/PreviewWindow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

class TfrmZXRepBase;

enum class TZXFileFormat { ffExtractText, ffCSV, ffExcel, ffExcelEx };
enum class TZXItemEnabled { ieOutputDate, iePage, ieFooterBand, ieUserName, ieSystemName };

using TZXFileFormats = std::set<TZXFileFormat>;
using TZXItemEnableds = std::set<TZXItemEnabled>;

// One choice of a save dialog's filter list.
struct TZXSaveFilter {
    QString Caption;   // shown, with its pattern: "CSV(カンマ区切り) (*.csv)"
    QString Extension; // without the dot
};

// What a save dialog is asked, and what the person answered.
struct TZXSaveRequest {
    QString Folder;
    QString FileName;
    QList<TZXSaveFilter> Filters;
    int FilterIndex = 0;        // 0-based: preselected, then the one chosen
    QString DefaultExtension;   // given to a name typed without one
};

// The dialogs of report output; tests answer them in place of a person.
class TZXReportDialogs : public report::PreviewDialogs {
public:
    // Asks for the file to save; false when cancelled. The overwrite prompt is
    // the dialog's.
    virtual bool SaveFile(TZXSaveRequest& ARequest, QWidget* AParent) = 0;
    // The printer the person chose on a printer set up by setUpPrinter; empty
    // for output into a file.
    virtual QString ChosenPrinterName(const QPrinter& APrinter) const;
};

// Qt's print and file dialogs.
class TZXQtReportDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter& printer, int pageCount, QWidget* parent) override;
    QString textFileName(const QString& suggestedName, QWidget* parent) override;
    bool SaveFile(TZXSaveRequest& ARequest, QWidget* AParent) override;
};

class TZXReportSet {
public:
    using TPrintInitialEvent = std::function<void(TfrmZXRepBase& Sender, bool& PrintReport)>;
    using TNotifyEvent = std::function<void(TfrmZXRepBase& Sender)>;
    using TPrintSettingEvent = std::function<void(TfrmZXRepBase& Sender, bool& ACancel)>;
    using TSaveToFileEvent = std::function<void(TfrmZXRepBase& Sender, TZXFileFormat AZXFileFormat,
                                                const QString& AFileName, bool& ACancel)>;

    QString ZXOutputDateFormat =
        QStringLiteral("\"印刷日\"  gge\"年\"m\"月\"d\"日(\"ddd\")\" hh:mm");
    TPrintInitialEvent OnInitialize;
    TNotifyEvent OnFinalize;
    // Asked before every print or preview; ACancel stops it.
    TPrintSettingEvent OnPrintSetting;
    // Writes the file in the chosen format; ACancel makes the save fail.
    TSaveToFileEvent OnSaveToFile;
    TZXFileFormat ZXDefaultFileFormat = TZXFileFormat::ffExtractText;
    TZXFileFormats ZXFileFormats;
    // The report form the set serves.
    TfrmZXRepBase* ZXQuickRep = nullptr;

    const TZXItemEnableds& ZXItemEnableds() const { return FItemEnableds; }
    // Without ieFooterBand the user and system names go too.
    void SetZXItemEnableds(const TZXItemEnableds& AValue);

    // The filter list of the save dialog: the offered formats in the order
    // Excel, ruled Excel, CSV, extracted text.
    QList<TZXSaveFilter> SaveFilters() const;

    // The file-output dialog: asks for a file at the desktop folder, writes
    // the report's text for a ".txt" name, hands every other offered format
    // to OnSaveToFile (and offers to open a saved CSV file). True also when
    // the dialog was cancelled; false without a report form, when OnSaveToFile
    // cancelled, or when the text could not be written.
    bool ZXSaveToFile(TZXReportDialogs& ADialogs, QWidget* AParent = nullptr);

    // For OnSaveToFile handlers: the rows as a CSV file. False (after a
    // message) when it cannot be written.
    bool ZXWriteCsv(const QString& AFileName, const QList<QStringList>& ARows) const;
    // For OnSaveToFile handlers: the rows as a workbook, the first row the
    // title row; ruled adds the lines, the filled and frozen title row and the
    // fitted columns. Columns flagged numeric hold numbers where a cell reads
    // as one; all others stay text (codes keep their leading zeros). False
    // (after a message) when it cannot be written.
    bool ZXWriteWorkbook(const QString& AFileName, const QList<QStringList>& ARows, bool ARuled,
                         const std::vector<bool>& ANumericColumns = {}) const;

private:
    TZXItemEnableds FItemEnableds;
};
