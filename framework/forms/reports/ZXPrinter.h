#pragma once

// The module's one report printer: it runs a report form of a given class for
// a data object to the printer, to the preview window or only to lay it out;
// it hands the report the caller's parameter objects and texts for that one
// run; it keeps the print-dialog choices between reports; and it chooses the
// report's printer for the run. The system's default printer is never
// changed: the "default printer" this object reads and writes is its own
// setting, which names the printer the module's reports go to. Drawing the
// report is the work of the report runner the module installs (OnRun); a
// printer without one prints nothing and says so by its result.

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXObject.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMetaObject;
class TObject;
class TZXData;
class TZXReportDialogs;

class TZXPrinter : public TZXObject {
    ZX_CLASS(TZXPrinter)
public:
    // Report kinds.
    static constexpr int rkPrint = 0;
    static constexpr int rkPreview = 1;
    static constexpr int rkPrepare = 2;

    // Print-dialog range kinds.
    static constexpr int prAllPages = 0;
    static constexpr int prSelection = 1;
    static constexpr int prPageNums = 2;

    using TReportRunner =
        std::function<void(TZXPrinter& APrinter, int AKind, const QMetaObject* ARepFormClass, TZXData* ATarget)>;

    TZXPrinter();
    ~TZXPrinter() override;
    TZXPrinter(const TZXPrinter&) = delete;
    TZXPrinter& operator=(const TZXPrinter&) = delete;

    // Clears the margin values.
    void Clear() override;
    // Copies the margin values of another printer.
    void Assign(const TZXObject* Source) override;

    // The caller's objects (the same objects, not copies) and texts, the given
    // copy count, the caller's report variant, margin values and key-load flag.
    void AssignSettings(const TZXPrinter& ACaller, int ACount);

    // Run the report: the report printer is chosen first (nothing runs when
    // that fails), the installed runner outputs the report, the choice is put
    // back. ParamList and ParamStrings are empty afterwards whatever the
    // outcome. False when no report runner is installed or the printer could
    // not be chosen.
    bool RepPrint(const QMetaObject* ARepFormClass, TZXData* ATarget);
    bool RepPreview(const QMetaObject* ARepFormClass, TZXData* ATarget);
    bool RepPrepare(const QMetaObject* ARepFormClass, TZXData* ATarget);

    // The print dialog on the kept choices (copies, collation, range kind and
    // pages, up to MaxPage); the answers are kept when the person confirms.
    // False when cancelled.
    bool PrintDialogShow(TZXReportDialogs& ADialogs);

    // Makes the report printer the printer of the module's reports for a run:
    // keeps the module's setting once (until put back) and writes the report
    // printer's name into it. True at once when ChangeDefault is off. A report
    // printer the printer list does not have: "デフォルトプリンタがありません"
    // and false.
    bool SetDefaultPrinter();
    // Puts the kept setting back and selects the kept report printer again.
    void RestoreDefaultPrinter();

    // The report printer: its name (empty for the system's default printer),
    // driver and port (kept as given).
    void GetPrinterInfo(QString& ADevice, QString& ADriver, QString& APort) const;
    void SetPrinterInfo(const QString& ADevice, const QString& ADriver, const QString& APort);

    // The module's default-printer setting, "name,driver,port"; until written
    // it is the system's default printer's name. Writing keeps the text; the
    // name before the first "," is where the module's reports print.
    QString ReadDefaultPrinter() const;
    void WriteDefaultPrinter(const QString& AValue);
    // The printer the module's reports print on: the name in the setting
    // (empty: the system's default).
    QString ReportPrinterName() const;

    // The printers there are, and the system's default; a test gives its own.
    std::function<QStringList()> PrinterNames;
    std::function<QString()> SystemDefaultPrinter;

    // The print-dialog choices, kept between reports.
    int Copies = 1;
    bool Collate = false;
    int FromPage = 0; // 0: no range chosen yet
    int ToPage = 0;
    bool ChangeDefault = true;
    int PrintRange = prAllPages;
    // The report variant a screen sets before printing and its forms read.
    int RepKbn = 0;
    int MaxPage = 0;
    // The caller's parameter objects (never freed here) and texts for the next
    // report.
    std::vector<TObject*> ParamList;
    QStringList ParamStrings;
    // True while the module print export runs a report for a data object given
    // by key.
    bool IsExportCall = false;
    // Margins replacing the report's own; null when unset.
    const std::unique_ptr<TZXNumber> HorzMargin = std::make_unique<TZXNumber>();
    const std::unique_ptr<TZXNumber> VertMargin = std::make_unique<TZXNumber>();
    // Set while documents of another module print: their forms load their data
    // by the data object's key.
    const std::unique_ptr<TZXBoolean> IsKeyLoad = std::make_unique<TZXBoolean>();

    // Set by the runner when the last run's report could not be printed on the printer
    // (told to the user); a run that printed, previewed or found nothing to print leaves it
    // false. A caller that marks documents as issued marks only those that printed.
    bool PrintFailed = false;

    bool DataSupplied = false; // the caller supplied the data object
    bool MenuPrint = false;    // printing started from a menu
    TReportRunner OnRun;

private:
    bool RepRun(int AKind, const QMetaObject* ARepFormClass, TZXData* ATarget);

    QString FDevice;
    QString FDriver;
    QString FPort;
    QString FSaveDefault;
    bool FSaved = false;
    bool FSavedFromSystem = false;
    // The module's setting; null until written.
    std::optional<QString> FDefaultSetting;
    // The report printer selected through SetPrinterInfo.
    QString FReportDevice;
    QString FReportDriver;
    QString FReportPort;
};
