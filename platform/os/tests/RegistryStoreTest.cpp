/*
 * Exercises a store that keeps registry-like keys and typed values in a JSON file. Each test
 * starts with a store on a file that does not exist yet, writes through it and checks the result
 * by reading from the same store, from a second store on the same file or from the file's bytes.
 * The tests fix the rules callers depend on: names ignore letter case, the two roots do not mix,
 * missing entries read as empty and a damaged file is left alone.
 */
#include "platform/os/RegistryStore.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using os::RegistryRoot;

// This path starts with a backslash and the next one does not. Both forms must lead to the same
// place, since the tests treat clientKey as lying beneath productKey.
const QString productKey = QStringLiteral("\\SOFTWARE\\Tessivane");
const QString clientKey = QStringLiteral("SOFTWARE\\Tessivane\\OraClient");

class RegistryStoreTest : public ::testing::Test {
protected:
    // Must be declared before the store: members are initialised in the order of their
    // declaration, and the store's path is taken from this folder.
    QTemporaryDir folder;
    os::RegistryStore store{folder.filePath(QStringLiteral("registry.json"))};
};

TEST_F(RegistryStoreTest, TypedValuesRoundTripThroughTheFile)
{
    ASSERT_TRUE(store.setText(RegistryRoot::LocalMachine, productKey, QStringLiteral("ConnectType"),
                              QStringLiteral("2")));
    ASSERT_TRUE(store.setText(RegistryRoot::LocalMachine, clientKey, QStringLiteral("BDEAliasName"),
                              QStringLiteral("介護DB")));
    // The number is 2^53 + 1, the first whole number a double cannot hold. If it were kept as an
    // ordinary JSON number read as a double, it would come back as 9007199254740992.
    ASSERT_TRUE(store.setInteger(RegistryRoot::LocalMachine, QStringLiteral("SYSTEM\\Services\\care"),
                                 QStringLiteral("Start"), 9007199254740993LL));

    // A second store on the same file sees what the first wrote.
    const os::RegistryStore reader(store.filePath());
    EXPECT_EQ(reader.text(RegistryRoot::LocalMachine, productKey, QStringLiteral("ConnectType")),
              QStringLiteral("2"));
    EXPECT_EQ(reader.text(RegistryRoot::LocalMachine, clientKey, QStringLiteral("BDEAliasName")),
              QStringLiteral("介護DB"));
    const auto start = reader.value(RegistryRoot::LocalMachine, QStringLiteral("SYSTEM\\Services\\care"),
                                    QStringLiteral("Start"));
    ASSERT_TRUE(start);
    // std::get throws if the value holds another type, so this also proves that the integer came
    // back as an integer and not as text.
    EXPECT_EQ(std::get<qint64>(*start), 9007199254740993LL);
    // The two types convert on reading: the text 2 can be read as a number here, and the integer
    // written above can be read as its decimal text.
    EXPECT_EQ(reader.integer(RegistryRoot::LocalMachine, productKey, QStringLiteral("ConnectType")), 2);
    EXPECT_EQ(reader.text(RegistryRoot::LocalMachine, QStringLiteral("SYSTEM\\Services\\care"),
                          QStringLiteral("Start")),
              QStringLiteral("9007199254740993"));
}

TEST_F(RegistryStoreTest, MissingKeysAndValuesReadEmpty)
{
    // Nothing has been written at this point, so these reads also cover a store whose file is
    // absent.
    EXPECT_FALSE(store.keyExists(RegistryRoot::CurrentUser, productKey));
    EXPECT_EQ(store.text(RegistryRoot::CurrentUser, productKey, QStringLiteral("X")), QString());
    // The result is empty rather than 0, so a caller can tell a missing number from a stored zero.
    // Text that is not a number gives the same empty result further down.
    EXPECT_FALSE(store.integer(RegistryRoot::CurrentUser, productKey, QStringLiteral("X")));
    EXPECT_TRUE(store.valueNames(RegistryRoot::CurrentUser, productKey).isEmpty());

    ASSERT_TRUE(store.setText(RegistryRoot::CurrentUser, productKey, QStringLiteral("Name"),
                              QStringLiteral("not a number")));
    EXPECT_FALSE(store.integer(RegistryRoot::CurrentUser, productKey, QStringLiteral("Name")));
}

TEST_F(RegistryStoreTest, KeysAndNamesIgnoreLetterCaseAndKeepTheirFirstSpelling)
{
    ASSERT_TRUE(store.setText(RegistryRoot::LocalMachine, QStringLiteral("Software\\Borland\\Database Engine"),
                              QStringLiteral("CONFIGFILE01"), QStringLiteral("/etc/idapi.cfg")));
    // The path differs from the written one in letter case and in its trailing backslash, and
    // neither may matter.
    EXPECT_EQ(store.text(RegistryRoot::LocalMachine, QStringLiteral("software\\borland\\database engine\\"),
                         QStringLiteral("configfile01")),
              QStringLiteral("/etc/idapi.cfg"));

    // This overwrites the existing value and adds no second one. The new text is stored, while the
    // key and the value name keep the spelling they were first created with.
    ASSERT_TRUE(store.setText(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\BORLAND\\DATABASE ENGINE"),
                              QStringLiteral("configFile01"), QStringLiteral("/srv/idapi.cfg")));
    EXPECT_EQ(store.valueNames(RegistryRoot::LocalMachine, QStringLiteral("Software\\Borland\\Database Engine")),
              QStringList{QStringLiteral("CONFIGFILE01")});
    EXPECT_EQ(store.subkeyNames(RegistryRoot::LocalMachine, QStringLiteral("software")),
              QStringList{QStringLiteral("Borland")});
    EXPECT_EQ(store.text(RegistryRoot::LocalMachine, QStringLiteral("Software\\Borland\\Database Engine"),
                         QStringLiteral("CONFIGFILE01")),
              QStringLiteral("/srv/idapi.cfg"));
}

TEST_F(RegistryStoreTest, TheTwoRootsAreSeparate)
{
    ASSERT_TRUE(store.setText(RegistryRoot::CurrentUser, productKey, QStringLiteral("A"), QStringLiteral("user")));
    EXPECT_FALSE(store.keyExists(RegistryRoot::LocalMachine, productKey));
    // Both the long and the short root names are understood, in any letter case. A root the store
    // does not keep gives an empty result.
    EXPECT_EQ(os::registryRootFromName(QStringLiteral("hkey_local_machine")), RegistryRoot::LocalMachine);
    EXPECT_EQ(os::registryRootFromName(QStringLiteral("HKCU")), RegistryRoot::CurrentUser);
    EXPECT_FALSE(os::registryRootFromName(QStringLiteral("HKEY_USERS")));
}

TEST_F(RegistryStoreTest, ListsDeletesAndKeyCreationRules)
{
    ASSERT_TRUE(store.setText(RegistryRoot::LocalMachine, clientKey, QStringLiteral("b"), QStringLiteral("2")));
    ASSERT_TRUE(store.setText(RegistryRoot::LocalMachine, clientKey, QStringLiteral("A"), QStringLiteral("1")));
    // An empty name stands for the key's default value. It is listed like the others and comes
    // first.
    ASSERT_TRUE(store.setText(RegistryRoot::LocalMachine, clientKey, QString(), QStringLiteral("default")));
    ASSERT_TRUE(store.createKey(RegistryRoot::LocalMachine, productKey + QStringLiteral("\\Client")));
    // The names come back sorted, although b was written before A. The extra parentheses are
    // needed because the macro would otherwise take the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(store.valueNames(RegistryRoot::LocalMachine, clientKey),
              (QStringList{QString(), QStringLiteral("A"), QStringLiteral("b")}));
    EXPECT_EQ(store.subkeyNames(RegistryRoot::LocalMachine, productKey),
              (QStringList{QStringLiteral("Client"), QStringLiteral("OraClient")}));

    // Writing into a missing key only when allowed to create it.
    EXPECT_FALSE(store.setText(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Missing"),
                               QStringLiteral("X"), QStringLiteral("1"),
                               os::RegistryStore::KeyCreation::RequireExistingKey));
    // The refused write must not leave an empty key behind.
    EXPECT_FALSE(store.keyExists(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Missing")));
    // The same option lets the write through here because the key exists.
    EXPECT_TRUE(store.setText(RegistryRoot::LocalMachine, clientKey, QStringLiteral("A"), QStringLiteral("3"),
                              os::RegistryStore::KeyCreation::RequireExistingKey));

    EXPECT_TRUE(store.deleteValue(RegistryRoot::LocalMachine, clientKey, QStringLiteral("a")));
    // The first call removed the value stored as A, so the second finds nothing and reports that.
    EXPECT_FALSE(store.deleteValue(RegistryRoot::LocalMachine, clientKey, QStringLiteral("a")));
    EXPECT_FALSE(store.valueExists(RegistryRoot::LocalMachine, clientKey, QStringLiteral("A")));
    EXPECT_TRUE(store.valueExists(RegistryRoot::LocalMachine, clientKey, QStringLiteral("B")));

    EXPECT_TRUE(store.deleteKey(RegistryRoot::LocalMachine, productKey));
    // Deleting a key takes its subkeys along, while the parent stays even though it has become
    // empty.
    EXPECT_FALSE(store.keyExists(RegistryRoot::LocalMachine, clientKey));
    EXPECT_TRUE(store.keyExists(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE")));
    EXPECT_FALSE(store.deleteKey(RegistryRoot::LocalMachine, productKey));
    // An empty path would mean the root itself, which cannot be deleted.
    EXPECT_FALSE(store.deleteKey(RegistryRoot::LocalMachine, QString()));
}

TEST_F(RegistryStoreTest, TheFileIsTheOwnersAndADamagedOneIsNeverOverwritten)
{
    ASSERT_TRUE(store.setText(RegistryRoot::CurrentUser, productKey, QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_EQ(permissionBits(store.filePath()), 0600);

    // The file is damaged after the store has used it. The same store object must notice this on
    // its next call, so it cannot rely on content it read earlier.
    writeBytes(store.filePath(), "{ damaged");
    EXPECT_FALSE(store.setText(RegistryRoot::CurrentUser, productKey, QStringLiteral("A"), QStringLiteral("2")));
    EXPECT_EQ(readBytes(store.filePath()), QByteArray("{ damaged"));
    // Reading a damaged file gives the same empty result as a missing value. Only the refused
    // write tells the caller that something is wrong.
    EXPECT_EQ(store.text(RegistryRoot::CurrentUser, productKey, QStringLiteral("A")), QString());
}

} // namespace
