/*
 * Applies one selected change to the checked visits of a list and writes each visit through the
 * caller's transaction callback. The run filters the visits, changes each one in memory and saves
 * it, or deletes it without changing it, and counts the outcome. A failed write does not stop the
 * loop. Deleted visits are taken out of the list only after the loop.
 */
#include "modules/homehelp/homehelpadjust/AdjustRun.h"

#include "plans/homehelp/HomeHelpSchedule.h"
#include "framework/core/ZXData.h"
#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include <vector>

namespace homehelpadjust {

QString fRunActionText(RunAction AAction)
{
    static const char* const texts[kRunActionCount] = {
        "(指定なし)", "予 → ○", "予 → ×", "△ → ○ (予定を調整)", "△ → ○ (実績を調整)",
        "すべて予", "すべて○", "すべて×", "すべて削除", "ヘルパー割り当て"};
    const int index = static_cast<int>(AAction);
    // A value outside the table, for example one cast from a combo index of -1, gives an empty
    // text instead of reading past the array.
    return index >= 0 && index < kRunActionCount ? QString::fromUtf8(texts[index]) : QString();
}

namespace {

// An unplanned visit given another status takes what was performed as its plan first, as the
// visit dialog does; otherwise its helpers and times would be lost with its actual side.
void convertUnplanned(TZPGekkanTime& AVisit, const char* AStatus)
{
    if (AVisit.ServiceStatus()->Text() != QLatin1String("4"))
        return;
    // Has to be read before the status is overwritten, since the status change below needs to know
    // what the visit was.
    QString previous = AVisit.ServiceStatus()->Text();
    AVisit.ServiceStatus()->SetText(QString::fromLatin1(AStatus));
    fApplyStatusChange(AVisit, previous, VisitSides{});
}

} // namespace

void fApplyRunAction(TZPGekkanTime& AVisit, RunAction AAction, const TZPHelperAssignInfo* AAssign)
{
    fAlignActualSide(AVisit);
    switch (AAction) {
    case RunAction::PlannedToDone:
        AVisit.MarkDone();
        break;
    case RunAction::PlannedToCancelled:
        AVisit.MarkCancelled();
        break;
    case RunAction::DoneAdjustPlan:
        AVisit.JissekiToYotei();
        break;
    case RunAction::DoneAdjustActual:
        AVisit.YoteiToJisseki();
        break;
    case RunAction::AllPlanned:
        // Must come before SetYotei: the conversion looks for status 4, which has to be still in
        // place. The same order holds for the two cases below.
        convertUnplanned(AVisit, "1");
        AVisit.SetYotei();
        break;
    case RunAction::AllDone:
        convertUnplanned(AVisit, "2");
        AVisit.SetJisseki();
        break;
    case RunAction::AllCancelled:
        convertUnplanned(AVisit, "3");
        AVisit.SetCancel();
        break;
    case RunAction::AssignHelper:
        if (AAssign != nullptr)
            pApplyHelperAssign(AVisit, *AAssign);
        break;
    case RunAction::None:
    // Nothing to change in memory; the run deletes such visits itself.
    case RunAction::AllDelete:
        break;
    }
}

RunResult fRunAdjust(TZXList& AVisits, RunAction AAction, const RunContext& AContext)
{
    RunResult result;
    std::vector<int> deleted;
    for (int index = 0; index < AVisits.Count(); ++index) {
        auto* visit = zx::zx_cast<TZPGekkanTime>(AVisits.Items(index));
        // Without an IsChecked callback no visit counts as checked and the run does nothing.
        // InTransaction is called without such a test, so the caller must set it.
        if (visit == nullptr || !AContext.IsChecked || !AContext.IsChecked(*visit))
            continue;
        if (AContext.IsHidden && AContext.IsHidden(*visit)) {
            ++result.Skipped;
            continue;
        }
        bool written = false;
        if (AAction == RunAction::AllDelete) {
            written = AContext.InTransaction([visit] { return visit->DeleteDB(); });
            if (written)
                deleted.push_back(index);
        } else {
            fApplyRunAction(*visit, AAction, AContext.Assign);
            written = AContext.InTransaction([visit] { return visit->SaveToDB(); });
        }
        ++(written ? result.Written : result.Failed);
    }
    // Goes from the highest index down, so the remaining ones stay valid: with 1 and 3 deleted,
    // removing 1 first would move the visit at 3 to 2.
    for (auto it = deleted.rbegin(); it != deleted.rend(); ++it)
        AVisits.Delete(*it);
    return result;
}

} // namespace homehelpadjust
