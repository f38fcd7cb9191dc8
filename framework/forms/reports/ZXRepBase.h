#pragma once

// The report base form every printed report of the modules derives from. It is
// never shown: it carries one band report with a fixed page header (title,
// print date, "n / m 頁") and page footer (user and system names), and does
// what every report needs before it prints: chooses the report's printer,
// switches the header and footer items from the report set, applies the
// installation's label customisation, moves the page by the configured
// margins, fills empty labels, and refuses to print (or, in preview, tells
// the user) when there is no data.
//
// Sizes the report forms give in screen pixels (band heights, customised
// positions) are pixels of 96 per inch; ZXPixelsToMm turns them into the
// millimetres the band report works in.

#include "framework/forms/reports/ZXReportSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"

#include <QObject>
#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TFuncParam;
class TfrmZXRepBase;
class TObject;
class TZXCompoProperty;
class TZXData;
class TZXDataClass;
class TZXKankyoSet;
class TZXOpenKey;
class TZXPreview;

// Millimetres of a length given in report pixels (96 per inch).
constexpr qreal ZXPixelsToMm(qreal APixels)
{
    return APixels * 25.4 / 96.0;
}

// The host context's print adjustments of the form (ZXReportAdjust.h), for the
// context of the current module call; nothing without one.
void ZXCurrentFontConvert(TfrmZXRepBase& AForm, bool APrinting);
void ZXCurrentColorConvert(TfrmZXRepBase& AForm);

// What a report form reads of the module's surroundings.
struct TZXReportEnvironment {
    QString ModuleName;  // the module's file name without folder and extension
    int KikanCD = 0;     // the current service organisation
    int SyokuinCD = 0;   // the current staff member
    // The component properties of the installation; none: no customisation.
    const TZXKankyoSet* KankyoSet = nullptr;
    // Turns the customisation and the colour conversion of reports off.
    bool CustomizeOff = false;
    // The workstation's print settings for fonts and lines (APrinting: not the
    // preview's own pass) and the staff member's for colours; by default those of
    // the host context of the current module call; none: nothing is converted.
    std::function<void(TfrmZXRepBase& AForm, bool APrinting)> FontConvert = ZXCurrentFontConvert;
    std::function<void(TfrmZXRepBase& AForm)> ColorConvert = ZXCurrentColorConvert;
    // The print date's clock.
    std::function<rtl::TDateTime()> Now = [] { return rtl::now(); };

    // Module, organisation, staff member and settings of the host context.
    static TZXReportEnvironment FromHost(const TFuncParam& AHost);
};

// The printer object's choices a report form reads.
struct TZXPrintSettings {
    QString PrinterName;                 // empty: the default printer
    std::optional<qreal> TopMargin;      // mm, replaces the report's own
    std::optional<qreal> LeftMargin;     // mm
    int Copies = 1;
    bool Collate = false;
    QPrinter::PrintRange PrintRange = QPrinter::AllPages;
    int FromPage = 0;                    // 0: no range chosen yet
    int ToPage = 0;
    int MaxPage = 0;
    // Printing goes into this PDF file in place of a printer when set.
    QString OutputFileName;

    // A printer set up with these choices (printer, file, copies, collation,
    // range).
    void ApplyTo(QPrinter& APrinter) const;
    // Keeps the copies, collation and range a print dialog chose on the printer.
    void TakeFrom(const QPrinter& APrinter);
};

class TfrmZXRepBase : public QObject {
    Q_OBJECT

    // First, so that the published parts below can be made in it.
    report::Report FReport;

public:
    enum TOutputMode { omPrepare = 0, omPreview = 1, omPrint = 2 };

    // The form's name (objectName) is what customisation entries and the
    // remembered printer choice are keyed on; descendants set their own.
    explicit TfrmZXRepBase(QObject* AParent = nullptr);
    ~TfrmZXRepBase() override;

    report::Report& ZXReport() { return FReport; }
    const report::Report& ZXReport() const { return FReport; }

    // The published parts of the form.
    report::Band* const qrbHeader;
    report::Label* const qrlReportTitle;
    report::Label* const qrlOutputDateTime;
    report::Label* const qrlPage;
    report::Band* const qrbFooter;
    report::Label* const qrlSystemName;
    report::Label* const qrlUserName;
    TZXReportSet ZXReportSet;

    int FPageCount = 0;
    QString FUserNameText;
    QString FSystemNameText;
    TOutputMode FOutputMode = omPrepare;
    bool FPreviewed = false;
    TZXData* FZXTarget = nullptr;  // not owned
    bool FNoData = false;
    bool FPrintIfEmpty = false;
    bool FBeforePrintDone = false;
    int FHeaderPageCount = 1;
    int FHeaderPageNo = 1;
    bool FNoCustomize = false;

    // The caller's parameter objects (not owned) and texts for this report.
    std::vector<TObject*> ParamList;
    QStringList ParamStrings;

    // Set by the printer driver before a run; none: defaults, no preview.
    TZXReportEnvironment Environment;
    TZXPrintSettings* Printer = nullptr;
    TZXPreview* Preview = nullptr;

    // The report printer the form prints on (created when first asked for).
    QPrinter& ReportPrinter();
    // The printers PrinterSelect chooses from (the system's by default).
    std::function<QStringList()> PrinterNames;

    // Lays the report out once: its before-print, bands and after-print run.
    // The document is kept for the preview and the file outputs.
    const report::Document& RunReport();
    const report::Document& Document() const { return FDocument; }

    // The counting pass: FPageCount := the pages of a run in the current mode.
    void ReportPrepare();
    // A new object of the class, kept in FZXData (freed with the form), given
    // the open key and loaded; false when it cannot be made or loaded.
    bool ReportDataLoad(const TZXOpenKey* AOpenKey, const TZXDataClass& AClass);
    TZXData* ZXData() const { return FZXData.get(); }

    // Group operations: every group control of the form whose group number is
    // AGroupNO (1 or more; 0 changes nothing).
    void GroupEnabledSet(int AGroupNO, bool AEnabled);
    // Moves the group so that the reference would stand at the new position
    // (mm); the reference itself moves only when it belongs to the group.
    void GroupMoveLeft(const report::Printable& AReference, int AGroupNO, qreal ANewLeft);
    void GroupMoveTop(const report::Printable& AReference, int AGroupNO, qreal ANewTop);
    // Labels, data texts, memos, shapes and lines are group controls; images are not.
    static bool IsGroupControl(const report::Printable& AComponent);
    static int GetGroupNO(const report::Printable& AComponent);

    // Labels and memos without text get one blank, so that they print.
    void EmptyLabelSet();
    // Fits the form's band-following lines to the band's height.
    void LineFitToBand(const report::Band& ABand);
    // Points the report printer at the named printer (see report::findPrinter)
    // and gives it the page's orientation; false (default printer) without a match.
    bool PrinterSelect(const QString& APrinterName);
    // The printer entry PrinterSelect took; empty: the default printer.
    const QString& SelectedPrinterName() const { return FSelectedPrinterName; }

    // The installation's customisation entries for this report form.
    void CompoPropertyApply();
    static void CompoPropertyApplyOne(report::Printable& AComponent, const TZXCompoProperty& AEntry);

    // Every printable of the form by name; none when it has no such printable.
    report::Printable* FindComponent(const QString& AName) const;
    // Every printable of the form, band by band.
    void ForEachComponent(const std::function<void(report::Printable&)>& AVisit) const;

    // The handlers of the report and its header; descendants extend them.
    virtual void ZXReportBeforePrint(bool& PrintReport);
    virtual void ZXReportAfterPrint();
    virtual void ZXReportPreview();
    virtual void qrbHeaderBeforePrint(report::BandPrintEvent& AEvent);
    virtual void qrbHeaderAfterPrint(bool ABandPrinted);

private:
    bool CompoPropertyApplies(const TZXCompoProperty& AEntry) const;

    report::Document FDocument;
    std::unique_ptr<TZXData> FZXData;
    std::unique_ptr<QPrinter> FReportPrinter;
    QString FSelectedPrinterName;
};
