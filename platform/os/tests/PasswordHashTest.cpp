// Passwords are kept as salted Argon2id hashes: two hashes of one password differ,
// each verifies only its password, an older plain value still matches once (the
// caller then replaces it) and a save never stores typed text.

#include "platform/os/PasswordHash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHashTest, AHashIsSaltedAndVerifiesOnlyItsPassword)
{
    const QString password = QStringLiteral("かいご2024!");
    const QString first = os::hashPassword(password);
    const QString second = os::hashPassword(password);
    EXPECT_TRUE(first.startsWith(QStringLiteral("$argon2id$"))) << first.toStdString();
    EXPECT_NE(first, second) << "each hash has its own salt";
    EXPECT_FALSE(first.contains(password));
    EXPECT_LE(first.size(), 128) << "fits the password columns";
    EXPECT_TRUE(os::isPasswordHash(first));
    EXPECT_TRUE(os::verifyPassword(first, password));
    EXPECT_TRUE(os::verifyPassword(second, password));
    EXPECT_FALSE(os::verifyPassword(first, QStringLiteral("かいご2024")));
    EXPECT_FALSE(os::verifyPassword(first, QString()));
}

struct StoredCase {
    const char* name;
    const char* stored;
    const char* typed;
    bool matches;
};

class StoredPasswordTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredPasswordTest, MatchesAsStored)
{
    const StoredCase& c = GetParam();
    EXPECT_EQ(os::matchesStoredPassword(QString::fromUtf8(c.stored), QString::fromUtf8(c.typed)), c.matches);
    EXPECT_FALSE(os::verifyPassword(QString::fromUtf8(c.stored), QString::fromUtf8(c.typed)))
        << "a plain value is never taken for a hash";
}

INSTANTIATE_TEST_SUITE_P(Plain, StoredPasswordTest,
                         ::testing::Values(StoredCase{"SameText", "secret", "secret", true},
                                           StoredCase{"OtherText", "secret", "Secret", false},
                                           StoredCase{"Prefix", "secret", "secre", false},
                                           StoredCase{"EmptyStoredEmptyTyped", "", "", true},
                                           StoredCase{"EmptyStoredTyped", "", "x", false},
                                           StoredCase{"StoredTypedEmpty", "x", "", false},
                                           StoredCase{"FakeHashPrefix", "$argon2i$v=19$x", "$argon2i$v=19$x", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordHashTest, ASaveStoresAHashOfTypedTextAndKeepsAHash)
{
    EXPECT_EQ(os::storablePassword(QString(), QString()), QString());
    const QString stored = os::storablePassword(QStringLiteral("a'b\"c"), QString());
    EXPECT_TRUE(os::isPasswordHash(stored));
    EXPECT_TRUE(os::verifyPassword(stored, QStringLiteral("a'b\"c")));
    EXPECT_EQ(os::storablePassword(stored, stored), stored) << "a stored hash is not hashed again";
}

// Text typed to look like a hash is a password like any other: kept as typed, anyone
// who knew it as a "hash" would have no password to type at the log-in.
TEST(PasswordHashTest, TypedTextThatLooksLikeAHashIsHashed)
{
    const QString typed = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g");
    const QString earlier = os::hashPassword(QStringLiteral("earlier"));
    for (const QString& stored : {QString(), earlier}) {
        const QString saved = os::storablePassword(typed, stored);
        EXPECT_NE(saved, typed);
        EXPECT_TRUE(os::verifyPassword(saved, typed)) << saved.toStdString();
    }
    // An older plain value read from the store is hashed at its next save.
    EXPECT_TRUE(os::verifyPassword(os::storablePassword(QStringLiteral("plain"), QStringLiteral("plain")),
                                   QStringLiteral("plain")));
}

} // namespace
