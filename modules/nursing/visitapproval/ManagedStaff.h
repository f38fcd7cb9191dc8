#pragma once

// The signed-in user and the staff whose days that user manages, shared by the
// approval screen and the managed-staff dialog.

#include <QStringList>

class TZXUser;

namespace visitapproval {

// The host's signed-in user; none outside the host.
TZXUser* SignedInUser();
// The codes of the user's managed staff, in the user's order.
QStringList ManagedStaff();

} // namespace visitapproval
