#pragma once

// Passwords as the system keeps them: a salted, slow, self-describing hash
// (Argon2id). A password is hashed as its UTF-8 text; the stored form never lets
// anyone read the password back, and the comparison takes constant time.

#include <QString>

namespace os {

// The stored form of a password: an Argon2id string with its own salt and cost.
// Raises std::runtime_error when the hash cannot be made (no memory).
QString hashPassword(const QString& APassword);

// Whether a stored value is a password hash (rather than an older plain value).
bool isPasswordHash(const QString& AStored);

// Whether the password typed matches the stored hash. A stored value that is not a
// hash never matches here: see matchesStoredPassword.
bool verifyPassword(const QString& AStored, const QString& APassword);

// Whether the password typed matches what is stored: a hash as verifyPassword does;
// an older plain value by comparing the texts (the caller replaces it with its hash).
// An empty stored value matches only an empty password.
bool matchesStoredPassword(const QString& AStored, const QString& APassword);

// The slow steps of a password check as one object, so that a log-in spends the
// same work whatever it finds for a name (and a test can count that work).
class PasswordWork {
public:
    virtual ~PasswordWork() = default;
    // verifyPassword.
    virtual bool verify(const QString& AStored, const QString& APassword) const;
    // hashPassword.
    virtual QString hash(const QString& APassword) const;
};

// What a save stores for a password field that holds AValue and was read from the
// store as AStored: empty stays empty; the stored value, unchanged, stays as it is
// when it is a hash; anything else is hashed, a typed text that merely looks like a
// hash too.
QString storablePassword(const QString& AValue, const QString& AStored);

} // namespace os
