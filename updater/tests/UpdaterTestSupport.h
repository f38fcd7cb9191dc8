#pragma once

#include "platform/db/Database.h"
#include "updater/RevisionItems.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace updater::test {

// The bytes of a database-engine configuration file, record by record.
class BdeConfigBytes {
public:
    BdeConfigBytes& folder(const QString& name);
    BdeConfigBytes& entry(const QString& name, const QString& value);
    BdeConfigBytes& end();
    BdeConfigBytes& raw(const QByteArray& bytes);
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The usual configuration: folder DATABASES with aliases, each folder DB OPEN
// holding SERVER NAME.
QByteArray configWithAliases(const QMap<QString, QString>& aliasToServer);

// Revision items held in memory, optionally over another set (the embedded
// one): an item given here replaces the one of the same name there.
class MemoryItems : public TRevisionItems {
public:
    explicit MemoryItems(const TRevisionItems* base = nullptr) : m_base(base) {}
    void set(const QString& name, const QByteArray& bytes) { m_items[name.toLower()] = bytes; }
    // Hides an item of the base set.
    void remove(const QString& name) { m_removed << name.toLower(); m_items.remove(name.toLower()); }
    // A script written in UTF-8, stored as the program carries it (CP932, CR LF).
    void setScript(int index, const QString& text);
    std::optional<QByteArray> Find(const QString& AName) const override;

private:
    const TRevisionItems* m_base;
    QMap<QString, QByteArray> m_items;
    QStringList m_removed;
};

// A zip archive with one entry.
QByteArray zipWith(const QString& entryName, const QByteArray& content);

// The content of an archive's entry; empty when there is no such entry.
QByteArray zipContent(const QByteArray& archive, const QString& entryName);

// A file's content; empty when it cannot be read.
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

// The folder of the system's schema files.
QString schemaFolder();

// Creates a database file from every schema file and the seed files, as
// tessivane-db creates an installation's database.
void createDatabaseFromSchema(const QString& path);

// Every row of every table of the database, in a stable order: the whole
// content, to compare before and after.
QStringList dumpDatabase(const QString& path);

} // namespace updater::test
