#pragma once

// Storing one line of the day's care schedule as the screen does after every edit and
// for every line of a bulk setting. A line whose start time, end time and record item
// are all cleared is removed: its pattern rows and its care record go, in one
// transaction. Any other line is stored with its care record in one transaction,
// dated on the screen's day where its dates are empty; a line that has no pattern row
// yet first gets a one-off pattern of its own. A failed save rolls everything back and
// leaves the line's keys as they were, so that the next edit stores it afresh.

#include "framework/core/ZXDateTypes.h"

class TZXCareScheduleExec;
class TZXSyokuinID;

namespace careschedule {

// True when the work was committed. ARecorder (none: nobody) becomes the recorder of a
// line with a record item and a recorded value that has none yet.
bool SaveScheduleLine(TZXCareScheduleExec& ALine, TDateTime AKijunDate, const TZXSyokuinID* ARecorder);

// Whether the line holds neither times nor a record item.
bool IsClearedLine(const TZXCareScheduleExec& ALine);

} // namespace careschedule
