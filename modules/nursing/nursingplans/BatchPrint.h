#pragma once

// Printing the ticked recipients' latest documents of the desk's month in one run: the
// plan without or with its consent lines, the report stored with the plan, or the
// information-provision letter, each filled into its template from the module's folder
// with what the masters give.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TFuncParam;
class TMasterInfo;
class TZBKakusyuCodeM;
class TZLKangoMonitor;
class TZXOpenKey;

namespace nursingplans {

enum class BatchPrintMode { Plan = 1, PlanWithConsent = 2, Report = 3, Letter = 4 };

// The rows that have the mode's document (a plan; a plan with its report; a letter), in
// their order.
std::vector<const TZLKangoMonitor*> printableRows(BatchPrintMode AMode, const std::vector<const TZLKangoMonitor*>& ARows);

// Where and how a run prints.
struct BatchPrintSetting {
    // The desk's key: month and service organisation.
    const TZXOpenKey* ScreenKey = nullptr;
    // The folder of the module's templates.
    QString TemplateFolder;
    const TMasterInfo* Master = nullptr;
    // The host context, whose settings give the era text of the consent lines.
    TFuncParam* Context = nullptr;
    // The printer by name (empty: the system's default); or, when it gives a path for a
    // row, that PDF file in its place.
    QString PrinterName;
    std::function<QString(const TZLKangoMonitor&)> PrintFile;
};

// The title of the progress of a run, e.g. "【印刷】計画書（同意欄なし）".
QString fBatchPrintTitle(BatchPrintMode AMode);

// One run over rows that have the mode's document, one row at a time: the codes that name
// a care level are read once for the run.
class BatchPrintRun {
public:
    BatchPrintRun(BatchPrintMode AMode, const BatchPrintSetting& ASetting);
    ~BatchPrintRun();
    BatchPrintRun(const BatchPrintRun&) = delete;
    BatchPrintRun& operator=(const BatchPrintRun&) = delete;

    // Prints the row's latest document of the month; false when it could not be read or
    // printed. A failed row does not end the run.
    bool Step(const TZLKangoMonitor& ARow);
    int Printed() const { return FPrinted; }

private:
    const BatchPrintMode FMode;
    const BatchPrintSetting FSetting;
    const std::unique_ptr<TZBKakusyuCodeM> FCodes;
    int FPrinted = 0;
};

// Prints the latest document of the month of each row that has one; with none left, the
// warning "印刷するデータがありません" and nothing printed. The number of documents printed.
int pBatchPrint(BatchPrintMode AMode, const std::vector<const TZLKangoMonitor*>& ARows, const BatchPrintSetting& ASetting);

} // namespace nursingplans
