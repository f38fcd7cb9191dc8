/*
 * Stores or removes one schedule line inside a transaction. The line's keys are copied before
 * anything is changed, since the steps of a save write new keys into the line as they go. A
 * cleared line loses its pattern rows and care record; any other is dated, given a pattern if it
 * has none, and saved. When the transaction fails, the copied keys go back into the line, so it
 * does not refer to rows that were rolled back.
 */
#include "modules/care/careschedule/ScheduleLineSave.h"

#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/ZXRecordEditing.h"

namespace careschedule {

namespace {

// The keys a save gives the line and its record; put back when the save is rolled back.
class LineKeys {
public:
    // Holds values, not pointers into the line, so later changes to the line do not reach the
    // copy. A key added here needs its counterpart in Restore.
    explicit LineKeys(const TZXCareScheduleExec& ALine)
    {
        FPatternDate.Assign(ALine.PatternDate());
        FPatternID.Assign(ALine.PatternID());
        FScheduleDate.Assign(ALine.ScheduleDate());
        FScheduleID.Assign(ALine.ScheduleID());
        FLinkUserID.Assign(ALine.LinkUserID());
        FLinkKirokuDate.Assign(ALine.LinkKirokuDate());
        FLinkKirokuID.Assign(ALine.LinkKirokuID());
        FKirokuID.Assign(ALine.CareKiroku()->KirokuID());
        FKirokuDate.Assign(ALine.CareKiroku()->KirokuDate());
        FRepeatKbn.Assign(ALine.RepeatKbn());
    }

    void Restore(TZXCareScheduleExec& ALine) const
    {
        ALine.PatternDate()->Assign(&FPatternDate);
        ALine.PatternID()->Assign(&FPatternID);
        ALine.ScheduleDate()->Assign(&FScheduleDate);
        ALine.ScheduleID()->Assign(&FScheduleID);
        ALine.LinkUserID()->Assign(&FLinkUserID);
        ALine.LinkKirokuDate()->Assign(&FLinkKirokuDate);
        ALine.LinkKirokuID()->Assign(&FLinkKirokuID);
        ALine.CareKiroku()->KirokuID()->Assign(&FKirokuID);
        ALine.CareKiroku()->KirokuDate()->Assign(&FKirokuDate);
        ALine.RepeatKbn()->Assign(&FRepeatKbn);
    }

private:
    TZXDate FPatternDate;
    TZXNumber FPatternID;
    TZXDate FScheduleDate;
    TZXNumber FScheduleID;
    TZXNumber FLinkUserID;
    TZXDate FLinkKirokuDate;
    TZXNumber FLinkKirokuID;
    TZXAutoNumber FKirokuID;
    TZXDate FKirokuDate;
    TZXText FRepeatKbn;
};

// Fills gaps only; dates already set are kept. A date of 0 counts as empty for the rule's period,
// while the two ends of the time span are tested with IsNull.
void dateEmptyEnds(TZXCareScheduleExec& ALine, TDateTime AKijunDate)
{
    TZXTimePattern& rule = *ALine.ZXTimePattern();
    if (rule.StartDate == 0)
        rule.StartDate = AKijunDate;
    if (rule.EndDate == 0)
        rule.EndDate = AKijunDate;
    for (TZXDateTime* end : {rule.TimeSpan()->From(), rule.TimeSpan()->To()})
        if (end->IsNull())
            end->SetDate(AKijunDate);
}

// A one-off pattern row of the line's own, its key copied back into the line.
bool addOwnPattern(TZXCareScheduleExec& ALine)
{
    // A temporary object that takes over the line's contents; after the save the line needs
    // nothing from it but the key.
    TZXCareSchedulePattern pattern;
    pattern.Assign(&ALine);
    pattern.RepeatKbn()->SetText(QStringLiteral("1"));
    if (!pattern.SaveToDB())
        return false;
    // Copied after the save has succeeded, so a failed one returns with the line's pattern key
    // still null.
    ALine.PatternDate()->Assign(pattern.PatternDate());
    ALine.PatternID()->Assign(pattern.PatternID());
    ALine.RepeatKbn()->SetText(QStringLiteral("1"));
    return true;
}

} // namespace

// Looks at the times alone, not their dates: a line that still carries a date counts as cleared,
// while one with an item but no times does not.
bool IsClearedLine(const TZXCareScheduleExec& ALine)
{
    const TZXDateTimeRange& span = *ALine.ZXTimePattern()->TimeSpan();
    return span.From()->Time()->IsNull() && span.To()->Time()->IsNull() && ALine.LinkCKKomokuID()->IsNull();
}

bool SaveScheduleLine(TZXCareScheduleExec& ALine, TDateTime AKijunDate, const TZXSyokuinID* ARecorder)
{
    const LineKeys before(ALine);
    bool saved = false;
    if (IsClearedLine(ALine)) {
        saved = zxrecords::RunInTransaction([&ALine] {
            if (!pDeletePattern(ALine, false))
                return false;
            // A line without a care record has nothing more to delete and counts as done;
            // otherwise the result of the delete decides.
            return ALine.CareKiroku()->KirokuID()->IsNull() || fDeleteExecKiroku(ALine, false);
        });
        // The keys are emptied once the rows are gone, so if the line is filled in again, its null
        // PatternID makes the next save create a new pattern.
        if (saved) {
            ALine.PatternDate()->SetIsNull(true);
            ALine.PatternID()->SetIsNull(true);
            ALine.ScheduleDate()->SetIsNull(true);
            ALine.ScheduleID()->SetIsNull(true);
        }
    } else {
        saved = zxrecords::RunInTransaction([&] {
            // Dates come first because addOwnPattern copies the line, and the new pattern is to
            // carry them too.
            dateEmptyEnds(ALine, AKijunDate);
            if (ALine.PatternID()->IsNull() && !addOwnPattern(ALine))
                return false;
            TZBCareKiroku& record = *ALine.CareKiroku();
            // An existing recorder is never replaced, and a record without a value or a line
            // without an item gets none.
            if (!ALine.LinkCKKomokuID()->IsNull() && !record.IsValueNull() && record.KirokusyaID()->IsNull() &&
                ARecorder != nullptr && !ARecorder->IsNull())
                record.KirokusyaID()->Assign(ARecorder);
            return ALine.SaveToDB();
        });
    }
    if (!saved)
        before.Restore(ALine);
    return saved;
}

} // namespace careschedule
