#pragma once

// The bulk adjustment of an operation group's month: each checked visit marked done or
// cancelled, its plan and actual aligned, reset, deleted or given a helper, then saved or
// deleted in a transaction of its own. A visit that fails is reported by the save itself and
// the run goes on with the next one; visits already written stay written.

#include <QString>

#include <functional>

class TZPGekkanTime;
class TZPHelperAssignInfo;
class TZXList;

namespace homehelpadjust {

// The run selections, in the order of the selection combo.
enum class RunAction : int {
    None = 0,            // "(指定なし)"
    PlannedToDone,       // "予 → ○"
    PlannedToCancelled,  // "予 → ×"
    DoneAdjustPlan,      // "△ → ○ (予定を調整)"
    DoneAdjustActual,    // "△ → ○ (実績を調整)"
    AllPlanned,          // "すべて予"
    AllDone,             // "すべて○"
    AllCancelled,        // "すべて×"
    AllDelete,           // "すべて削除"
    AssignHelper,        // "ヘルパー割り当て"
};

inline constexpr int kRunActionCount = 10;

// The combo text of a selection.
QString fRunActionText(RunAction AAction);

// Applies the selection's change to one visit in memory (none for None and AllDelete). The
// helper assignment needs the settings; without them it changes nothing.
void fApplyRunAction(TZPGekkanTime& AVisit, RunAction AAction, const TZPHelperAssignInfo* AAssign);

// What the run needs of its caller.
struct RunContext {
    // Whether the visit's row is checked.
    std::function<bool(const TZPGekkanTime&)> IsChecked;
    // Whether the visit's plan content kind is hidden for the current resource: such a visit
    // is skipped even when checked. None: no kind is hidden.
    std::function<bool(const TZPGekkanTime&)> IsHidden;
    // Runs one visit's write in a transaction of its own: committed when it answers true.
    std::function<bool(const std::function<bool()>&)> InTransaction;
    const TZPHelperAssignInfo* Assign = nullptr;
};

struct RunResult {
    int Written = 0;  // visits saved or deleted
    int Failed = 0;   // visits whose save or delete failed (and stayed as stored)
    int Skipped = 0;  // checked visits skipped for their hidden content kind
};

// Runs the selection over the list in list order. Deleted visits leave the list; the others
// stay and keep their place.
RunResult fRunAdjust(TZXList& AVisits, RunAction AAction, const RunContext& AContext);

} // namespace homehelpadjust
