/*
 * Makes and checks Argon2id password strings with libsodium and decides what a save stores. The
 * prefix of a stored value selects the path: a hash is verified by the library, anything else can
 * only match as plain text.
 */
#include "platform/os/PasswordHash.h"

#include <sodium.h>

#include <QByteArray>

#include <stdexcept>

namespace os {

namespace {

const QString kArgon2idPrefix = QStringLiteral("$argon2id$");

// sodium_init returns 1 when it has run before, so only a negative result is a failure.
void initialiseOnce()
{
    // sodium_init may be called any number of times and from any thread.
    if (sodium_init() < 0)
        throw std::runtime_error("the password library cannot be initialised");
}

} // namespace

// Each call draws a new salt, so hashing one password twice gives different strings; compare with
// verifyPassword, not with ==.
QString hashPassword(const QString& APassword)
{
    initialiseOnce();
    const QByteArray password = APassword.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.constData(), static_cast<unsigned long long>(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("a password hash cannot be made (out of memory)");
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& AStored)
{
    return AStored.startsWith(kArgon2idPrefix);
}

bool verifyPassword(const QString& AStored, const QString& APassword)
{
    if (!isPasswordHash(AStored))
        return false;
    initialiseOnce();
    const QByteArray stored = AStored.toLatin1();
    const QByteArray password = APassword.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size()))
        == 0;
}

bool matchesStoredPassword(const QString& AStored, const QString& APassword)
{
    if (isPasswordHash(AStored))
        return verifyPassword(AStored, APassword);
    const QByteArray stored = AStored.toUtf8();
    const QByteArray password = APassword.toUtf8();
    // sodium_memcmp compares a single given length, so both sides must have it.
    if (stored.size() != password.size())
        return false;
    return sodium_memcmp(stored.constData(), password.constData(), static_cast<size_t>(stored.size())) == 0;
}

bool PasswordWork::verify(const QString& AStored, const QString& APassword) const
{
    return verifyPassword(AStored, APassword);
}

QString PasswordWork::hash(const QString& APassword) const
{
    return hashPassword(APassword);
}

QString storablePassword(const QString& AValue, const QString& AStored)
{
    // An unchanged hash must not be hashed again, or the password would no longer match. An
    // unchanged plain value does go on to be hashed.
    if (AValue.isEmpty() || (AValue == AStored && isPasswordHash(AStored)))
        return AValue;
    return hashPassword(AValue);
}

} // namespace os
