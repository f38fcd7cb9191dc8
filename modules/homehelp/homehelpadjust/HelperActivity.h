#pragma once

// The rules of the helper activity dialog that do not depend on its controls: the switches
// that make a helper's working time and content follow the visit's side, the report fields
// editable only on the actual side, and the helpers offered for the assignment's group.

#include <QString>

class TZPGekkanTime;
class TZPHelper;
class TZPHelperAssign;
class TZPHelperListView;

namespace homehelpadjust {

// One helper assignment edited against the side of the visit it belongs to.
class HelperActivity {
public:
    HelperActivity(TZPHelperAssign& AAssign, const TZPGekkanTime& AVisit, bool AActual);

    // On: the working time becomes the side's provision time and follows it from now on.
    void SetFollowsProvisionTime(bool AOn);
    // A working time edited by hand no longer follows the provision time.
    void WorkingTimeEdited();
    // On: the content kind and living-support time become the side's and follow them.
    void SetFollowsContent(bool AOn);
    // A content kind or living-support time edited by hand no longer follows the side's.
    void ContentEdited();

    // The report flag is editable on the actual side only, the report text while it is set.
    bool ReportFlagEditable() const { return FActual; }
    bool ReportTextEditable() const;

private:
    TZPHelperAssign& FAssign;
    const TZPGekkanTime& FVisit;
    bool FActual;
};

// The helper item of the helper combo: the name, and the engagement end when there is one.
QString fHelperItemCaption(const TZPHelper& AHelper);

// Loads the helpers of the view's group engaged in the month of its key, by reading; when the
// assigned helper (AHelperCD, null for none) is not among them, loads the group's helpers
// whatever their engagement, so the assigned helper is still offered. False when a load fails.
bool fLoadOfferedHelpers(TZPHelperListView& AView, int AHelperCD, bool AHasHelper);

} // namespace homehelpadjust
