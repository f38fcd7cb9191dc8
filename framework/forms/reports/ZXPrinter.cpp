/*
 * Runs a report through the installed runner while the module's own default-printer setting names
 * the report's printer. The public run methods differ only in the kind they pass to RepRun, which
 * chooses the printer, calls OnRun, puts the setting back and empties the parameter lists.
 * ReportPrinterName reads that setting, so its answer during a run is the report's printer and
 * afterwards the earlier one. With ChangeDefault off the setting is left alone.
 */
#include "framework/forms/reports/ZXPrinter.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXRepBase.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "platform/report/PrinterDirectory.h"
#include "platform/report/PrinterSelection.h"

ZX_REGISTER_CLASS(TZXPrinter, TZXObject)

TZXPrinter::TZXPrinter()
    : PrinterNames([] { return report::availablePrinterNames(); })
    , SystemDefaultPrinter([] { return report::printerDirectory().defaultName(); })
{
}

TZXPrinter::~TZXPrinter() = default;

void TZXPrinter::Clear()
{
    HorzMargin->Clear();
    VertMargin->Clear();
}

void TZXPrinter::Assign(const TZXObject* Source)
{
    // A null Source, or one of another class, fails the cast and leaves the margins unchanged.
    const auto* source = dynamic_cast<const TZXPrinter*>(Source);
    if (source == nullptr)
        return;
    HorzMargin->Assign(source->HorzMargin.get());
    VertMargin->Assign(source->VertMargin.get());
}

void TZXPrinter::AssignSettings(const TZXPrinter& ACaller, int ACount)
{
    ParamList = ACaller.ParamList;
    ParamStrings = ACaller.ParamStrings;
    Copies = ACount;
    RepKbn = ACaller.RepKbn;
    Assign(&ACaller);
    IsKeyLoad->Assign(ACaller.IsKeyLoad.get());
}

bool TZXPrinter::RepPrint(const QMetaObject* ARepFormClass, TZXData* ATarget)
{
    return RepRun(rkPrint, ARepFormClass, ATarget);
}

bool TZXPrinter::RepPreview(const QMetaObject* ARepFormClass, TZXData* ATarget)
{
    return RepRun(rkPreview, ARepFormClass, ATarget);
}

bool TZXPrinter::RepPrepare(const QMetaObject* ARepFormClass, TZXData* ATarget)
{
    return RepRun(rkPrepare, ARepFormClass, ATarget);
}

namespace {

// Parameters serve one report: whatever the run's outcome, the next caller
// adds its own.
class ParameterRelease {
public:
    explicit ParameterRelease(TZXPrinter& APrinter) : FPrinter(APrinter) {}
    ~ParameterRelease()
    {
        FPrinter.ParamList.clear();
        FPrinter.ParamStrings.clear();
    }
    ParameterRelease(const ParameterRelease&) = delete;
    ParameterRelease& operator=(const ParameterRelease&) = delete;

private:
    TZXPrinter& FPrinter;
};

} // namespace

bool TZXPrinter::RepRun(int AKind, const QMetaObject* ARepFormClass, TZXData* ATarget)
{
    // The guard needs a name: it then lives until the function returns, so the runner still sees
    // the parameters. An unnamed temporary would empty them before the run.
    const ParameterRelease release(*this);
    PrintFailed = false;
    if (!OnRun || !SetDefaultPrinter())
        return false;
    OnRun(*this, AKind, ARepFormClass, ATarget);
    RestoreDefaultPrinter();
    return true;
}

bool TZXPrinter::PrintDialogShow(TZXReportDialogs& ADialogs)
{
    TZXPrintSettings settings;
    settings.PrinterName = ReportPrinterName();
    settings.Copies = Copies;
    settings.Collate = Collate;
    settings.PrintRange = static_cast<QPrinter::PrintRange>(PrintRange);
    settings.FromPage = FromPage;
    settings.ToPage = ToPage;
    QPrinter printer(QPrinter::HighResolution);
    settings.ApplyTo(printer);
    if (!ADialogs.setUpPrinter(printer, MaxPage, nullptr))
        return false;
    settings.TakeFrom(printer);
    Copies = settings.Copies;
    Collate = settings.Collate;
    // QPrinter's first three range kinds have the same values, 0 to 2, as prAllPages, prSelection
    // and prPageNums, so they convert by a plain cast. CurrentPage has no counterpart here and is
    // kept as all pages.
    PrintRange = settings.PrintRange == QPrinter::CurrentPage ? prAllPages : int(settings.PrintRange);
    FromPage = settings.FromPage;
    ToPage = settings.ToPage;
    return true;
}

bool TZXPrinter::SetDefaultPrinter()
{
    if (!ChangeDefault)
        return true;
    QString device;
    QString driver;
    QString port;
    GetPrinterInfo(device, driver, port);
    // An empty device means the system's default and needs no lookup. A refusal returns before
    // anything is saved or written.
    if (!device.isEmpty() && report::findPrinter(PrinterNames(), device) < 0) {
        ZXR().MWarning(QStringLiteral("デフォルトプリンタがありません"));
        return false;
    }
    // A second call before the restore must not save the report's printer over the setting that is
    // to be put back.
    if (!FSaved) {
        FSaveDefault = ReadDefaultPrinter();
        FSavedFromSystem = !FDefaultSetting.has_value();
        FSaved = true;
    }
    FDevice = device;
    FDriver = driver;
    FPort = port;
    // An empty device, driver and port give ",,", whose first section is empty, so
    // ReportPrinterName then means the system's default.
    WriteDefaultPrinter(device + u',' + driver + u',' + port);
    return true;
}

void TZXPrinter::RestoreDefaultPrinter()
{
    if (!ChangeDefault)
        return;
    if (FSavedFromSystem)
        // The setting followed the system's default before: it does again.
        FDefaultSetting.reset();
    else if (FSaved)
        WriteDefaultPrinter(FSaveDefault);
    // A report printer selected during the run gives way to the one that was in force when it
    // started.
    SetPrinterInfo(FDevice, FDriver, FPort);
    FSaveDefault.clear();
    FSaved = false;
    FSavedFromSystem = false;
}

void TZXPrinter::GetPrinterInfo(QString& ADevice, QString& ADriver, QString& APort) const
{
    ADevice = FReportDevice;
    ADriver = FReportDriver;
    APort = FReportPort;
}

void TZXPrinter::SetPrinterInfo(const QString& ADevice, const QString& ADriver, const QString& APort)
{
    FReportDevice = ADevice;
    FReportDriver = ADriver;
    FReportPort = APort;
}

QString TZXPrinter::ReadDefaultPrinter() const
{
    return FDefaultSetting ? *FDefaultSetting : SystemDefaultPrinter();
}

void TZXPrinter::WriteDefaultPrinter(const QString& AValue)
{
    FDefaultSetting = AValue;
}

QString TZXPrinter::ReportPrinterName() const
{
    return ReadDefaultPrinter().section(u',', 0, 0);
}
