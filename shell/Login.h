#pragma once

// Logging in: the login name and password checked against the users' table, and the
// user who logged in made the host's current user (and the user's staff member its
// current staff), which every update stamp and access check reads.

#include <QString>

namespace db {
class Database;
}

namespace os {
class PasswordWork;
}

namespace host {

class HostContext;

enum class LoginOutcome {
    Accepted,     // the pair is right and the user may log in
    WrongPair,    // no such login name, or the password is not its password
    Refused,      // the pair is right but the user's log-in is refused (ログイン拒否)
    PasswordToSet, // the installation's first log-in: the seeded administrator without a
                   // password, no other account able to log in; a password must be set
                   // (setPassword) before anything else opens
};

struct LoginResult {
    LoginOutcome outcome = LoginOutcome::WrongPair;
    int userID = 0; // the user's ID when accepted
};

// The seeded administrator of a new installation.
inline constexpr int kSeededAdministratorID = 10;

// Checks the pair. A password stored in the older plain form that matches is
// replaced by its hash in the same unit of work, so that it is accepted in clear
// this once only. Raises db::DatabaseError when the table cannot be read (nothing
// changed); a login name held by several users is refused as a wrong pair. A user
// without a stored password never logs in, except for PasswordToSet. Every check of
// a name spends one slow password step of AWork, whether the name exists or not, so
// that the time taken does not tell which names exist.
LoginResult checkLogin(db::Database& ADatabase, const QString& AUserName, const QString& APassword,
                       const os::PasswordWork& AWork);
LoginResult checkLogin(db::Database& ADatabase, const QString& AUserName, const QString& APassword);

// Stores the hash of the password as the user's password, in one unit of work.
// Raises db::DatabaseError when it cannot be written (nothing changed).
void setPassword(db::Database& ADatabase, int AUserID, const QString& APassword);

// What the log-in screen says for an outcome other than Accepted.
QString refusalText(LoginOutcome AOutcome);

// Makes the user the host's current user: the user is loaded whole into the host's
// menu object, and the user's staff member (none: code 0) becomes the context's
// current staff. False when the user cannot be loaded.
bool signIn(HostContext& AHost, int AUserID);

} // namespace host
