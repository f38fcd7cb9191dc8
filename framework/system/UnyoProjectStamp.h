#pragma once

// Announcing a change of what operation projects use (item definitions, transfer
// conditions) by stamping the project's update time in the host's operation-group
// control, so that the workstations running the project reload it.

#include "platform/rtl/DateTime.h"

#include <optional>

class TZXDateTime;
class TZXUnyoProject;

namespace textgrid {

// The update-time member of a project that a change concerns.
using ProjectStampMember = TZXDateTime* (*)(const TZXUnyoProject&);

// Sets the member of the project to the time and stores the project's stamps. True
// when the project is not held by the host (nothing to announce) or when the store
// succeeded; false when the projects could not be loaded or the store failed.
bool stampUnyoProject(int AUnyoGroupID, int AUnyoProjectID, ProjectStampMember AMember, rtl::TDateTime ATime);

// The database server's time (the local time when the host has no query to ask);
// none when the server's time could not be read, which fails the change it stamps.
std::optional<rtl::TDateTime> serverTime();

} // namespace textgrid
