#pragma once

// The rules of the visit plan/actual dialog that do not depend on its controls: how a change
// of the implementation status converts the two sides of a visit, which helper's working
// times refuse a save, and how a visit is made ready and written.

#include <QString>

#include <functional>
#include <optional>

class TCarecalcNaiyoKbnM;
class TMasterInfo;
class TObject;
class TZPGekkanTime;
class TZXList;

namespace homehelpadjust {

// Which sides of the visit the user may edit.
struct VisitSides {
    bool Plan = true;
    bool Actual = false;
    bool operator==(const VisitSides&) const = default;
};

// The kind of view whose list holds the visit, which decides how the dialog saves it.
enum class VisitOwner {
    Adjustment,        // the adjustment screen: written in place, the dialog stays open
    HelperSchedule,    // a helper's schedule: the same; a new visit starts with the helper
    RecipientSchedule, // a recipient's schedule: returned to the caller, which stores it
};

// The owner told by the view's class; a visit of no home-help view (or of none) goes back to
// its caller, so that nothing is written the caller did not ask for.
VisitOwner fVisitOwner(const TObject* AView);
// Whether the dialog writes the visit itself.
bool fSavesInPlace(VisitOwner AOwner);

// Adds the helper of the group to the side, read from the helper's record, its working time,
// content kind and living-support time following the side's; the plan side of an unplanned
// visit and the actual side of a planned or cancelled one take none, and a helper already on
// the side is not added twice. A new visit of a helper's schedule starts with that helper so.
// The assignment takes the charge kind ATantoKbnCD (none when empty).
void fAddHelper(TZPGekkanTime& AVisit, bool AActual, int AUnyoGroupCD, const QString& AHelperCD,
                const QString& ATantoKbnCD = QString());

// Loads the content kinds of the visit's organisation valid on the visit date from the
// visit's calculation master; none when the visit has no calculation unit or the master
// cannot give them. The kinds the visit already carries stay offered, so that none is lost
// on save.
void fLoadContentKinds(TCarecalcNaiyoKbnM& AKinds, const TZPGekkanTime& AVisit);

// A stored visit's actual side is read without a date of its own: it takes the plan's day and
// pattern kind, so that copying the actual into the plan keeps the visit on its day.
void fAlignActualSide(TZPGekkanTime& AVisit);

// Applies the status already chosen in the visit's ServiceStatus against the status seen before
// the change (APrevious): an unplanned visit made planned or cancelled takes its actual as
// plan, a planned or cancelled visit made done or unplanned takes its plan as actual, an
// unplanned visit made done takes its actual as plan. Gives the sides left editable (ACurrent
// for a status outside "1".."4") and records the status in APrevious.
VisitSides fApplyStatusChange(TZPGekkanTime& AVisit, QString& APrevious, VisitSides ACurrent);

// After a change of the side's provision time or living-support time: every assignment of the
// side that follows the provision time takes it as working time, and every one that follows
// the content takes the side's living-support time.
void fFollowProvisionTime(TZPGekkanTime& AVisit, bool AActual);
// After a change of the side's content kind: every assignment of the side that follows the
// content takes the side's content kind and living-support time.
void fFollowContent(TZPGekkanTime& AVisit, bool AActual);

// Whether the content kind of the resource has a living-support time in the calculation
// master's month, and its standard minutes.
bool fLivingSupportMinutes(const TMasterInfo& AMaster, int ASigenCD, const QString& AKind, int& AMinutes);

// After the user chose another content kind for the side: the side's items go back to the
// kind's defaults (when the visit is priced), its living-support time takes the kind's standard
// minutes when the kind has one and is cleared otherwise, and the assignments that follow the
// content take both. Gives whether the side has a living-support time now.
bool fChangeContentKind(TZPGekkanTime& AVisit, bool AActual, const TMasterInfo& AMaster);

// Whether another visit of the list has the same date, the same plan start time, the same plan
// content kind and the start-time branch number AEdaNO; the edited visit itself, when in the
// list, is not compared with itself.
bool fHasDuplicatePlan(const TZPGekkanTime& AVisit, const TZXList& AOthers, int AEdaNO);

// One helper's overlapping working times on one side of a visit.
struct OverlapRefusal {
    bool Actual = false; // the side whose list holds the two assignments
    int Row = -1;        // the row of the assignment the tested one overlaps
    QString Message;
};

// The first overlap the save must refuse: the plan list for a planned, done or cancelled
// visit, then the actual list for a done or unplanned one. Assignments are tested in list
// order; one whose working time is invalid overlaps nothing.
std::optional<OverlapRefusal> fFindHelperOverlap(const TZPGekkanTime& AVisit);

// The text of what a done visit's actual changed against its plan, one notice a line (the
// helpers' notice when a helper of either list was replaced); empty for any other status.
QString fDifferenceText(TZPGekkanTime& AVisit);

// The part of the preparation before the controls write their values: the start-time branch
// number, and an unplanned visit's actual copied into its plan.
void fCopyUnplannedActualToPlan(TZPGekkanTime& AVisit, int AEdaNO);

// Makes the visit ready to be written: the start-time branch number, an unplanned visit's
// actual copied into its plan, and the sides aligned with the status (a planned or cancelled
// visit loses its actual side, an unplanned one its plan helpers).
void fPrepareVisitSave(TZPGekkanTime& AVisit, int AEdaNO);

// Refuses an overlap (shown as a warning, nothing written), then prepares the visit and
// writes it inside the transaction the runner gives: the runner commits when the work reports
// success and rolls back otherwise, so a failed statement leaves the stored visit as it was.
bool fSaveVisit(TZPGekkanTime& AVisit, int AEdaNO, const std::function<bool(const std::function<bool()>&)>& AInTransaction);

} // namespace homehelpadjust
