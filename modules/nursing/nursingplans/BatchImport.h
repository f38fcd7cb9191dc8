#pragma once

// The two imports of the desk's processing menu over the ticked recipients, one recipient
// at a time: the visit days and visits of every letter of the month counted afresh from
// the monthly schedule, all in one transaction that a failed save takes back whole; or the
// visit days of every report of the month imported afresh from the chosen source, each
// plan saved on its own so that those saved before a failure stay.

#include "platform/rtl/DateTime.h"

#include <QString>

namespace db {
class Database;
}

class TZLKangoMonitor;
class TZXOpenKey;

namespace nursingplans {

class ActualsImport;

enum class BatchImportMode { LetterCounts = 5, ReportActuals = 6 };

struct BatchImportSetting {
    db::Database* Database = nullptr;
    // The desk's key: month, service organisation, group and project.
    const TZXOpenKey* ScreenKey = nullptr;
    ActualsImport* Import = nullptr;
    // The reports' source ("1" records II, "2" monthly schedule) and period.
    QString GetKbn;
    rtl::TDateTime From = 0;
    rtl::TDateTime To = 0;
};

class BatchImportRun {
public:
    // The letter run opens its transaction here.
    BatchImportRun(BatchImportMode AMode, const BatchImportSetting& ASetting);
    // Ends the run as Finish does when it was not finished.
    ~BatchImportRun();
    BatchImportRun(const BatchImportRun&) = delete;
    BatchImportRun& operator=(const BatchImportRun&) = delete;

    // The recipient's documents of the month; false when a read or save failed, which
    // ends the run (later steps do nothing).
    bool Step(const TZLKangoMonitor& ARow);
    bool Failed() const { return FFailed; }
    // The letter run commits, or rolls back when a step failed. True when no step failed.
    bool Finish();

private:
    const BatchImportMode FMode;
    const BatchImportSetting FSetting;
    bool FOpen = false;
    bool FFailed = false;
};

} // namespace nursingplans
