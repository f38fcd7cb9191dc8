/*
 * Keeps a registry-like tree of keys and typed values in one JSON file. No tree is held between
 * calls: a query parses the file, looks up its key and drops the tree again. A change takes the
 * lock file, parses the file, edits the tree in memory and writes all of it back. Queries take no
 * lock. Key and value names are compared without regard to case throughout.
 */
#include "platform/os/RegistryStore.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/InstallationHome.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <vector>

namespace os {
namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList keyParts(const QString& keyPath)
{
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// One key with everything below it. Subkeys are held by value, so erasing a node removes its whole
// subtree, and adding a subkey can move its siblings and make pointers to them invalid.
struct KeyNode {
    QString name;
    std::vector<KeyNode> subkeys;
    std::vector<std::pair<QString, RegistryValue>> values;

    // Null when there is no such subkey. The pointer holds only until the subkeys vector changes.
    KeyNode* subkey(const QString& subkeyName)
    {
        const auto found = std::find_if(subkeys.begin(), subkeys.end(), [&](const KeyNode& node) {
            return sameName(node.name, subkeyName);
        });
        return found == subkeys.end() ? nullptr : &*found;
    }

    // Returns an iterator to be compared with values.end() of the same node.
    auto valueEntry(const QString& valueName)
    {
        return std::find_if(values.begin(), values.end(),
                            [&](const auto& entry) { return sameName(entry.first, valueName); });
    }
};

// ---- the file ---------------------------------------------------------------

QJsonObject valueToJson(const RegistryValue& value)
{
    QJsonObject json;
    if (const auto* text = std::get_if<QString>(&value)) {
        json[QStringLiteral("type")] = QStringLiteral("text");
        json[QStringLiteral("data")] = *text;
    } else {
        // Kept as decimal text: JSON numbers are doubles and would round large values.
        json[QStringLiteral("type")] = QStringLiteral("integer");
        json[QStringLiteral("data")] = QString::number(std::get<qint64>(value));
    }
    return json;
}

// Nothing for an unknown type or for an integer whose text is not a whole decimal number within 64
// bits. A single such value makes readTree reject the file.
std::optional<RegistryValue> valueFromJson(const QJsonObject& json)
{
    const QString type = json.value(QStringLiteral("type")).toString();
    const QString data = json.value(QStringLiteral("data")).toString();
    if (type == QLatin1String("text"))
        return RegistryValue(data);
    if (type == QLatin1String("integer")) {
        bool ok = false;
        const qint64 number = data.toLongLong(&ok);
        if (ok)
            return RegistryValue(number);
    }
    return std::nullopt;
}

// A write builds the file from the tree alone, so whatever is added to KeyNode has to be handled
// both here and in nodeFromJson, or the next change loses it.
QJsonObject nodeToJson(const KeyNode& node)
{
    QJsonObject values;
    for (const auto& [name, value] : node.values)
        values[name] = valueToJson(value);
    QJsonObject keys;
    for (const KeyNode& subkey : node.subkeys)
        keys[subkey.name] = nodeToJson(subkey);
    QJsonObject json;
    json[QStringLiteral("values")] = values;
    json[QStringLiteral("keys")] = keys;
    return json;
}

// Appends to node, which is expected to be empty. On false it may be partly filled and has to be
// discarded. A missing "values" or "keys" counts as empty.
bool nodeFromJson(const QJsonObject& json, KeyNode& node)
{
    const QJsonObject values = json.value(QStringLiteral("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::optional<RegistryValue> value = valueFromJson(it.value().toObject());
        if (!value)
            return false;
        node.values.emplace_back(it.key(), *value);
    }
    const QJsonObject keys = json.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        KeyNode subkey{it.key(), {}, {}};
        if (!nodeFromJson(it.value().toObject(), subkey))
            return false;
        node.subkeys.push_back(std::move(subkey));
    }
    return true;
}

const QString currentUserName = QStringLiteral("HKEY_CURRENT_USER");
const QString localMachineName = QStringLiteral("HKEY_LOCAL_MACHINE");

// The two roots exist even when the file does not, so a look-up with an empty path succeeds in an
// empty tree.
struct Tree {
    KeyNode currentUser{currentUserName, {}, {}};
    KeyNode localMachine{localMachineName, {}, {}};

    KeyNode& root(RegistryRoot which)
    {
        return which == RegistryRoot::CurrentUser ? currentUser : localMachine;
    }

    // Goes down one part at a time and gives null at the first missing one. The result points into
    // this tree and must not outlive it.
    KeyNode* find(RegistryRoot which, const QString& keyPath)
    {
        KeyNode* node = &root(which);
        for (const QString& part : keyParts(keyPath)) {
            node = node->subkey(part);
            if (!node)
                return nullptr;
        }
        return node;
    }

    // Like find, but adds each missing key on the way, spelled as in keyPath; existing keys keep
    // their spelling.
    KeyNode& findOrCreate(RegistryRoot which, const QString& keyPath)
    {
        KeyNode* node = &root(which);
        for (const QString& part : keyParts(keyPath)) {
            KeyNode* next = node->subkey(part);
            if (!next) {
                node->subkeys.push_back(KeyNode{part, {}, {}});
                // Taken after push_back, which may have moved the vector's elements.
                next = &node->subkeys.back();
            }
            node = next;
        }
        return *node;
    }
};

// Nothing when the file exists but cannot be read or understood: a change must
// then not overwrite it.
std::optional<Tree> readTree(const QString& filePath)
{
    Tree tree;
    QFile file(filePath);
    // A missing file, like an empty one below, is a store without entries and not an error, so the
    // first change can create it.
    if (!file.exists())
        return tree;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return tree;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject roots = document.object();
    if (!nodeFromJson(roots.value(currentUserName).toObject(), tree.currentUser)
        || !nodeFromJson(roots.value(localMachineName).toObject(), tree.localMachine))
        return std::nullopt;
    return tree;
}

bool writeTree(const QString& filePath, const Tree& tree)
{
    QJsonObject roots;
    roots[currentUserName] = nodeToJson(tree.currentUser);
    roots[localMachineName] = nodeToJson(tree.localMachine);
    return writeFileAtomically(filePath, QJsonDocument(roots).toJson(QJsonDocument::Indented),
                               FileAccess::OwnerOnly);
}

// Reads, lets the change work on the tree and writes the tree back when the
// change says so, all under the store's lock.
template <class Change>
bool changeTree(const QString& filePath, Change&& change)
{
    // Held until the function returns, so it covers reading and writing. Reading before taking the
    // lock could lose a change another process makes in between. The change itself must not call a
    // changing method of the store, which would wait for this same lock.
    QLockFile lock(filePath + QStringLiteral(".lock"));
    // Waits up to ten seconds, then gives up without touching the store.
    if (!lock.tryLock(10000))
        return false;
    std::optional<Tree> tree = readTree(filePath);
    // A change that returns false leaves the file as it is, even if it has already edited the tree
    // in memory.
    if (!tree || !change(*tree))
        return false;
    return writeTree(filePath, *tree);
}

// Works on its own copy. Ignoring case puts "alpha" before "Beta", where a plain comparison would
// put capitals first.
QStringList sortedNames(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace

// Takes the long and the short name of a root in any case; nothing for other roots.
std::optional<RegistryRoot> registryRootFromName(const QString& name)
{
    if (sameName(name, currentUserName) || sameName(name, QStringLiteral("HKCU")))
        return RegistryRoot::CurrentUser;
    if (sameName(name, localMachineName) || sameName(name, QStringLiteral("HKLM")))
        return RegistryRoot::LocalMachine;
    return std::nullopt;
}

RegistryStore::RegistryStore()
    : m_filePath(defaultFilePath())
{
}

RegistryStore::RegistryStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString RegistryStore::defaultFilePath()
{
    return installationFile(QStringLiteral("registry.json"));
}

// False also when the file cannot be read, which callers cannot tell from a missing key.
bool RegistryStore::keyExists(RegistryRoot root, const QString& key) const
{
    std::optional<Tree> tree = readTree(m_filePath);
    return tree && tree->find(root, key);
}

bool RegistryStore::valueExists(RegistryRoot root, const QString& key, const QString& name) const
{
    return value(root, key, name).has_value();
}

std::optional<RegistryValue> RegistryStore::value(RegistryRoot root, const QString& key,
                                                  const QString& name) const
{
    // The tree has to stay alive while node and entry are used, as both point into it; the value
    // is copied out on return.
    std::optional<Tree> tree = readTree(m_filePath);
    KeyNode* node = tree ? tree->find(root, key) : nullptr;
    if (!node)
        return std::nullopt;
    const auto entry = node->valueEntry(name);
    if (entry == node->values.end())
        return std::nullopt;
    return entry->second;
}

// An integer comes back as decimal text. A missing value and an empty text both give an empty
// string; valueExists tells them apart.
QString RegistryStore::text(RegistryRoot root, const QString& key, const QString& name) const
{
    const std::optional<RegistryValue> stored = value(root, key, name);
    if (!stored)
        return {};
    if (const auto* number = std::get_if<qint64>(&*stored))
        return QString::number(*number);
    return std::get<QString>(*stored);
}

// Text is converted when it is a decimal number: " 42 " gives 42, while "42px" gives nothing, just
// like a missing value.
std::optional<qint64> RegistryStore::integer(RegistryRoot root, const QString& key,
                                             const QString& name) const
{
    const std::optional<RegistryValue> stored = value(root, key, name);
    if (!stored)
        return std::nullopt;
    if (const auto* number = std::get_if<qint64>(&*stored))
        return *number;
    bool ok = false;
    const qint64 parsed = std::get<QString>(*stored).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(parsed) : std::nullopt;
}

QStringList RegistryStore::valueNames(RegistryRoot root, const QString& key) const
{
    std::optional<Tree> tree = readTree(m_filePath);
    KeyNode* node = tree ? tree->find(root, key) : nullptr;
    QStringList names;
    if (node) {
        for (const auto& entry : node->values)
            names.append(entry.first);
    }
    return sortedNames(names);
}

// Direct subkeys only, by name and not by path. A missing key gives an empty list, the same as a
// key without subkeys.
QStringList RegistryStore::subkeyNames(RegistryRoot root, const QString& key) const
{
    std::optional<Tree> tree = readTree(m_filePath);
    KeyNode* node = tree ? tree->find(root, key) : nullptr;
    QStringList names;
    if (node) {
        for (const KeyNode& subkey : node->subkeys)
            names.append(subkey.name);
    }
    return sortedNames(names);
}

bool RegistryStore::createKey(RegistryRoot root, const QString& key)
{
    // Saves the lock and the rewrite when there is nothing to do. Should another process create
    // the key after this test, findOrCreate simply finds it.
    if (keyExists(root, key))
        return true;
    return changeTree(m_filePath, [&](Tree& tree) {
        tree.findOrCreate(root, key);
        return true;
    });
}

bool RegistryStore::setText(RegistryRoot root, const QString& key, const QString& name,
                            const QString& value, KeyCreation creation)
{
    return setValue(root, key, name, RegistryValue(value), creation);
}

bool RegistryStore::setInteger(RegistryRoot root, const QString& key, const QString& name,
                               qint64 value, KeyCreation creation)
{
    return setValue(root, key, name, RegistryValue(value), creation);
}

// Both typed setters end here. An existing value is overwritten together with its type but keeps
// its first spelling: setting "PATH" after "Path" changes the entry "Path". Without
// CreateMissingKey a missing key makes the call return false and nothing is written.
bool RegistryStore::setValue(RegistryRoot root, const QString& key, const QString& name,
                             const RegistryValue& value, KeyCreation creation)
{
    return changeTree(m_filePath, [&](Tree& tree) {
        KeyNode* node = creation == KeyCreation::CreateMissingKey ? &tree.findOrCreate(root, key)
                                                                  : tree.find(root, key);
        if (!node)
            return false;
        const auto entry = node->valueEntry(name);
        if (entry == node->values.end())
            node->values.emplace_back(name, value);
        else
            entry->second = value;
        return true;
    });
}

// False when the key or the value does not exist, as well as when the store cannot be locked, read
// or written.
bool RegistryStore::deleteValue(RegistryRoot root, const QString& key, const QString& name)
{
    return changeTree(m_filePath, [&](Tree& tree) {
        KeyNode* node = tree.find(root, key);
        if (!node)
            return false;
        const auto entry = node->valueEntry(name);
        if (entry == node->values.end())
            return false;
        node->values.erase(entry);
        return true;
    });
}

// Removes the key with all its values and subkeys. It has to be erased from its parent's list, so
// A\B\C is split into the parent A\B and the name C.
bool RegistryStore::deleteKey(RegistryRoot root, const QString& key)
{
    QStringList parts = keyParts(key);
    // An empty path would mean a root, and roots cannot be deleted.
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    return changeTree(m_filePath, [&](Tree& tree) {
        // For a path of one part the joined rest is empty, and find then returns the root as the
        // parent.
        KeyNode* parent = tree.find(root, parts.join(QLatin1Char('\\')));
        if (!parent)
            return false;
        const auto found = std::find_if(parent->subkeys.begin(), parent->subkeys.end(),
                                        [&](const KeyNode& node) { return sameName(node.name, last); });
        if (found == parent->subkeys.end())
            return false;
        parent->subkeys.erase(found);
        return true;
    });
}

} // namespace os
