#pragma once

// Logging in: the login name and password checked against the users' table, and the
// user who logged in made the host's current user (and the user's staff member its
// current staff), which every update stamp and access check reads.

#include <QString>

namespace db {
class Database;
}

namespace host {

class HostContext;

enum class LoginOutcome {
    Accepted,     // the pair is right and the user may log in
    WrongPair,    // no such login name, or the password is not its password
    Refused,      // the pair is right but the user's log-in is refused (ログイン拒否)
};

struct LoginResult {
    LoginOutcome outcome = LoginOutcome::WrongPair;
    int userID = 0; // the user's ID when accepted
};

// Checks the pair. A password stored in the older plain form that matches is
// replaced by its hash in the same unit of work, so that it is accepted in clear
// this once only. Raises db::DatabaseError when the table cannot be read (nothing
// changed); a login name held by several users is refused as a wrong pair.
LoginResult checkLogin(db::Database& ADatabase, const QString& AUserName, const QString& APassword);

// What the log-in screen says for an outcome other than Accepted.
QString refusalText(LoginOutcome AOutcome);

// Makes the user the host's current user: the user is loaded whole into the host's
// menu object, and the user's staff member (none: code 0) becomes the context's
// current staff. False when the user cannot be loaded.
bool signIn(HostContext& AHost, int AUserID);

} // namespace host
