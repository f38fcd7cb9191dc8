/*
 * Reads the administrative login from the registry store and maps a database name to a SQLite
 * file. Both have fallbacks: a blank user name becomes DefaultUserName, and a name that is blank
 * or not configured becomes tessivane.db.
 */
#include "updater/AdminConnection.h"

#include "platform/os/InstallationHome.h"
#include "platform/os/SystemSettings.h"

#include <QDir>

namespace admin {

AdminLogin readAdminLogin(const os::RegistryStore& store)
{
    const QString key = QString::fromLatin1(LoginKey);
    AdminLogin login;
    login.userName = store.text(os::RegistryRoot::LocalMachine, key, QString::fromLatin1(LoginUserNameValue)).trimmed();
    if (login.userName.isEmpty())
        login.userName = QString::fromLatin1(DefaultUserName);
    // Not trimmed, unlike the user name, since blanks can be part of a password.
    login.password = store.text(os::RegistryRoot::LocalMachine, key, QString::fromLatin1(LoginPasswordValue));
    return login;
}

AdminLogin readAdminLogin()
{
    return readAdminLogin(os::RegistryStore());
}

db::ConnectionParameters databaseFor(const QString& name)
{
    const QString configured =
        name.trimmed().isEmpty()
            ? QString()
            : os::systemSettings().value(QString::fromLatin1(DatabasesSection), name.trimmed());
    const QString file = configured.isEmpty()
                             ? os::installationFile(QStringLiteral("tessivane.db"))
                             : QDir(os::installationHome()).absoluteFilePath(configured);
    // cleanPath folds the joined path: home/data/../a.db becomes home/a.db.
    return db::ConnectionParameters::sqliteFile(QDir::cleanPath(file));
}

} // namespace admin
