#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/os/RegistryStore.h"

#include <QString>

// The database login of the maintenance programs (the revision updater and the
// SQL batch runner): the installation's administrative account, read from the
// installation's configuration and never built into a program.
//
// The login lives in the registry store, which only its owner may read:
//   HKEY_LOCAL_MACHINE\SOFTWARE\Tessivane\Admin  UserName  (default "system")
//                                                Password  (no default)
// The database a name stands for (a net service name, an alias) lives in the
// settings file "ZXsystem.ini":
//   [Databases]
//   <name>=<database file, relative to the installation home or absolute>
// A name the settings do not list stands for the installation's own embedded
// database, "tessivane.db" in the installation home.
namespace admin {

struct AdminLogin {
    QString userName;
    QString password;  // never logged, never shown
};

// The registry key and values of the login.
inline constexpr const char* LoginKey = "SOFTWARE\\Tessivane\\Admin";
inline constexpr const char* LoginUserNameValue = "UserName";
inline constexpr const char* LoginPasswordValue = "Password";
inline constexpr const char* DefaultUserName = "system";

AdminLogin readAdminLogin(const os::RegistryStore& store);
AdminLogin readAdminLogin();

// The settings section that names databases.
inline constexpr const char* DatabasesSection = "Databases";

// How to reach the database the name stands for. The login is not part of it:
// the embedded engine has none; a server engine takes readAdminLogin().
db::ConnectionParameters databaseFor(const QString& name);

} // namespace admin
