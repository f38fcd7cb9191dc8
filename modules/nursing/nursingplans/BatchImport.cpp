/*
 * Imports visit data one recipient per Step, handing each letter or report of the month to the
 * shared importer. For letters the constructor opens a transaction that Finish commits or, after a
 * failed step, rolls back; for reports no transaction is opened here. One failure is remembered
 * and makes each later Step return false at once.
 */
#include "modules/nursing/nursingplans/BatchImport.h"

#include "modules/nursing/nursingplans/VisitActuals.h"

#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/db/Database.h"

namespace nursingplans {

BatchImportRun::BatchImportRun(BatchImportMode AMode, const BatchImportSetting& ASetting)
    : FMode(AMode)
    , FSetting(ASetting)
{
    if (FMode == BatchImportMode::LetterCounts && FSetting.Database != nullptr) {
        FSetting.Database->startTransaction();
        FOpen = true;
    }
}

BatchImportRun::~BatchImportRun()
{
    try {
        Finish();
    } catch (...) {
        // A destructor must not throw; the engine has dropped the transaction already.
    }
}

bool BatchImportRun::Step(const TZLKangoMonitor& ARow)
{
    if (FFailed || FSetting.Database == nullptr || FSetting.ScreenKey == nullptr || FSetting.Import == nullptr)
        return false;
    const QString recipient = ARow.ZXOpenKey()->ZXRiyosyaID()->Text();
    ActualsImport& import = *FSetting.Import;
    try {
        if (FMode == BatchImportMode::LetterCounts) {
            FFailed = !pImportMonthLetterCounts(*FSetting.ScreenKey, recipient, [&](TZLKangoJyohoteikyo& ALetter) {
                return import.LetterCounts(ALetter, QStringLiteral("2"));
            });
        } else {
            FFailed = !pImportMonthReports(*FSetting.Database, *FSetting.ScreenKey, recipient,
                                           [&](TZLKangoHokokusyo& AReport) {
                                               return import.Report(AReport, FSetting.GetKbn, FSetting.From, FSetting.To);
                                           });
        }
    } catch (...) {
        // Marked as failed before Finish, so the open transaction is rolled back rather than
        // committed before the exception goes on to the caller.
        FFailed = true;
        Finish();
        throw;
    }
    return !FFailed;
}

bool BatchImportRun::Finish()
{
    if (FOpen) {
        // Cleared first, so the destructor's call after an explicit Finish, or after a commit that
        // threw, does not end the transaction twice.
        FOpen = false;
        if (FFailed)
            FSetting.Database->rollback();
        else
            FSetting.Database->commit();
    }
    return !FFailed;
}

} // namespace nursingplans
