#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace os {

// The two roots of the key paths the system uses.
enum class RegistryRoot { CurrentUser, LocalMachine };

// "HKEY_CURRENT_USER" / "HKCU" and "HKEY_LOCAL_MACHINE" / "HKLM", any letter case.
std::optional<RegistryRoot> registryRootFromName(const QString& name);

// A stored value: text or integer.
using RegistryValue = std::variant<QString, qint64>;

// Registry values in place of the Windows registry: the same key paths
// ("Software\\Tessivane\\OraClient", backslashes, a leading or trailing one
// ignored), keys and value names found ignoring letter case and kept as first
// written, typed values (text and integer). An empty value name is the key's
// default value.
//
// The store is one file of the installation home (readable by its owner only).
// Every call reads it afresh; every change rewrites it in one step under a lock,
// so that programs of one installation see each other's values.
class RegistryStore {
public:
    // The installation's store.
    RegistryStore();
    // A store in the given file (tests, tools).
    explicit RegistryStore(QString filePath);

    static QString defaultFilePath();
    const QString& filePath() const { return m_filePath; }

    bool keyExists(RegistryRoot root, const QString& key) const;
    bool valueExists(RegistryRoot root, const QString& key, const QString& name) const;
    std::optional<RegistryValue> value(RegistryRoot root, const QString& key,
                                       const QString& name) const;

    // A text value as stored, an integer value as decimal text; empty when the
    // key or the value is missing.
    QString text(RegistryRoot root, const QString& key, const QString& name) const;
    // An integer value, or a text value that is a whole number; nothing otherwise.
    std::optional<qint64> integer(RegistryRoot root, const QString& key,
                                  const QString& name) const;

    // Names as first written, ordered ignoring case; empty for a missing key.
    QStringList valueNames(RegistryRoot root, const QString& key) const;
    QStringList subkeyNames(RegistryRoot root, const QString& key) const;

    enum class KeyCreation { CreateMissingKey, RequireExistingKey };

    // Creates the key and every key above it. True when it exists afterwards.
    bool createKey(RegistryRoot root, const QString& key);
    // Writes a value. False when the store cannot be written or when the key is
    // missing and may not be created.
    bool setText(RegistryRoot root, const QString& key, const QString& name, const QString& value,
                 KeyCreation creation = KeyCreation::CreateMissingKey);
    bool setInteger(RegistryRoot root, const QString& key, const QString& name, qint64 value,
                    KeyCreation creation = KeyCreation::CreateMissingKey);
    // False when there was nothing to delete or the store cannot be written.
    bool deleteValue(RegistryRoot root, const QString& key, const QString& name);
    // Deletes the key with everything below it. A root cannot be deleted.
    bool deleteKey(RegistryRoot root, const QString& key);

private:
    bool setValue(RegistryRoot root, const QString& key, const QString& name,
                  const RegistryValue& value, KeyCreation creation);

    QString m_filePath;
};

} // namespace os
