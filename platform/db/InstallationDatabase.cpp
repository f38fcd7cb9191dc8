/*
 * Finds the database the installation's settings name and turns away an embedded file that is
 * absent or empty before it is handed to a caller.
 */
#include "platform/db/InstallationDatabase.h"

#include "platform/db/DatabaseError.h"
#include "platform/os/InstallationHome.h"
#include "platform/os/SystemSettings.h"

#include <QFileInfo>

namespace db {

ConnectionParameters installationDatabase()
{
    ConnectionParameters parameters =
        ConnectionParameters::fromSettings(os::systemSettings(), os::installationFile(QStringLiteral("tessivane.db")));
    requireExistingDatabase(parameters);
    return parameters;
}

void requireExistingDatabase(const ConnectionParameters& parameters)
{
    // The in-memory name is no path, so the file test below would reject it.
    if (parameters.engine != EngineKind::SQLite || parameters.createIfMissing
        || parameters.database == ConnectionParameters::inMemory().database)
        return;
    const QString& path = parameters.database;
    const QString howToCreate = QStringLiteral("make one with: tessivane-db create %1 --schema <folder>").arg(path);
    const QFileInfo file(path);
    // A directory at that path also counts as no database file.
    if (!file.isFile())
        throw DatabaseError(QStringLiteral("there is no database file %1: %2").arg(path, howToCreate));
    // Only the size is looked at: one byte is enough to pass.
    if (file.size() == 0)
        throw DatabaseError(
            QStringLiteral("%1 is an empty file, not a database: remove it, then %2").arg(path, howToCreate));
}

} // namespace db
