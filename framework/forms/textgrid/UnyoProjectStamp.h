#pragma once

// Announcing a change of what operation projects use (item definitions, transfer
// conditions) by stamping the project's update time in the host's operation-group
// control, so that the workstations running the project reload it.

#include "platform/rtl/DateTime.h"

class TZXDateTime;
class TZXUnyoProject;

namespace textgrid {

// The update-time member of a project that a change concerns.
using ProjectStampMember = TZXDateTime* (*)(const TZXUnyoProject&);

// Sets the member of the project to the time and stores the project's stamps. True
// when the project is not held by the host (nothing to announce) or when the store
// succeeded; false when the projects could not be loaded or the store failed.
bool stampUnyoProject(int AUnyoGroupID, int AUnyoProjectID, ProjectStampMember AMember, rtl::TDateTime ATime);

// The database server's time, or the local time when it cannot be read.
rtl::TDateTime serverTimeOrNow();

} // namespace textgrid
