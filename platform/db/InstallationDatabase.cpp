#include "platform/db/InstallationDatabase.h"

#include "platform/os/InstallationHome.h"
#include "platform/os/SystemSettings.h"

namespace db {

ConnectionParameters installationDatabase()
{
    return ConnectionParameters::fromSettings(os::systemSettings(), os::installationFile(QStringLiteral("tessivane.db")));
}

} // namespace db
