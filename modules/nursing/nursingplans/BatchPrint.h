#pragma once

// Printing the ticked recipients' latest documents of the desk's month in one run: the
// plan without or with its consent lines, the report stored with the plan, or the
// information-provision letter, each filled into its template from the module's folder
// with what the masters give.

#include <QString>

#include <functional>
#include <vector>

class TMasterInfo;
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
    // The printer by name (empty: the system's default); or, when it gives a path for a
    // row, that PDF file in its place.
    QString PrinterName;
    std::function<QString(const TZLKangoMonitor&)> PrintFile;
};

// Prints the latest document of the month of each row that has one; with none left, the
// warning "印刷するデータがありません" and nothing printed. The number of documents printed.
int pBatchPrint(BatchPrintMode AMode, const std::vector<const TZLKangoMonitor*>& ARows, const BatchPrintSetting& ASetting);

} // namespace nursingplans
