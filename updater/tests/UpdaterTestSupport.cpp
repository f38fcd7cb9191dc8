/*
 * Makes the inputs that updater tests run on and reads back what a run leaves behind.
 * Configuration bytes are built by chained calls, revision items come from memory with an optional
 * fallback set, and zip archives are written and read in memory. Databases are real SQLite files
 * filled from the SQL scripts of the schema folder, so tests work on the same tables as the
 * scripts define.
 */
#include "platform/testing/QtPrinters.h"
#include "updater/tests/UpdaterTestSupport.h"

#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"
#include "platform/testing/FaultInjector.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace updater::test {

BdeConfigBytes& BdeConfigBytes::folder(const QString& name)
{
    // The lengths are given because the literals contain zero bytes, at which a plain C string
    // would end. For the name DB the record is 03 00 00 00, 44 42, 00 01 00.
    m_bytes += QByteArray("\x03\x00\x00\x00", 4) + rtl::toCp932(name).bytes + QByteArray("\x00\x01\x00", 3);
    return *this;
}

BdeConfigBytes& BdeConfigBytes::entry(const QString& name, const QString& value)
{
    // Differs from a folder record in its third byte, 01, and in the 04 after the name. TYPE with
    // ORACLE gives 03 00 01 00, TYPE, 00 04 00, ORACLE, 00.
    m_bytes += QByteArray("\x03\x00\x01\x00", 4) + rtl::toCp932(name).bytes + QByteArray("\x00\x04\x00", 3)
               + rtl::toCp932(value).bytes + QByteArray("\x00", 1);
    return *this;
}

BdeConfigBytes& BdeConfigBytes::end()
{
    // Carries no name, so it closes whichever folder is innermost; callers pair each folder() with
    // one end().
    m_bytes += QByteArray("\x02\x00", 2);
    return *this;
}

BdeConfigBytes& BdeConfigBytes::raw(const QByteArray& bytes)
{
    m_bytes += bytes;
    return *this;
}

QByteArray configWithAliases(const QMap<QString, QString>& aliasToServer)
{
    BdeConfigBytes config;
    config.folder(QStringLiteral("DRIVERS")).folder(QStringLiteral("ORACLE")).entry(QStringLiteral("VERSION"),
                                                                                 QStringLiteral("4.0"));
    // Closes ORACLE, then DRIVERS, so that DATABASES becomes a sibling of DRIVERS and not its
    // child.
    config.end().end();
    config.folder(QStringLiteral("DATABASES"));
    // QMap iterates in key order, so equal maps give equal bytes. An empty map leaves DATABASES
    // without aliases.
    for (auto alias = aliasToServer.cbegin(); alias != aliasToServer.cend(); ++alias) {
        config.folder(alias.key())
            .folder(QStringLiteral("DB INFO"))
            .entry(QStringLiteral("TYPE"), QStringLiteral("ORACLE"))
            .end()
            .folder(QStringLiteral("DB OPEN"))
            .entry(QStringLiteral("SERVER NAME"), alias.value())
            .entry(QStringLiteral("USER NAME"), QStringLiteral("TESSI"))
            .end()
            .end();
    }
    config.end();
    return config.bytes();
}

void MemoryItems::setScript(int index, const QString& text)
{
    set(ScriptName(index), rtl::toCp932(rtl::joinLines(rtl::splitLines(text))).bytes);
}

std::optional<QByteArray> MemoryItems::Find(const QString& AName) const
{
    // Own items are looked up first, and m_removed only bars the way to the base set. An item set
    // again after remove() is therefore found, although its name is still in m_removed.
    const QString key = AName.toLower();
    if (m_items.contains(key))
        return m_items.value(key);
    if (m_base != nullptr && !m_removed.contains(key))
        return m_base->Find(AName);
    return std::nullopt;
}

QByteArray zipWith(const QString& entryName, const QByteArray& content)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        EXPECT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile entry(&zip);
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName)));
        entry.write(content);
        // The entry is closed before the archive, whose close writes the central directory; only
        // then is the buffer a complete zip.
        entry.close();
        zip.close();
    }
    return buffer.data();
}

QByteArray zipContent(const QByteArray& archive, const QString& entryName)
{
    QByteArray bytes = archive;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entryName))
        return {};
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    return entry.readAll();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE leaves only this function, so a caller goes on after the recorded failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(content);
}

QString schemaFolder()
{
    const QByteArray configured = qgetenv("TESSIVANE_SOURCE_DIR");
    // A variable that is unset or empty falls back to the path compiled in.
    const QString root = configured.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : QString::fromLocal8Bit(configured);
    return root + QStringLiteral("/schema");
}

void createDatabaseFromSchema(const QString& path)
{
    db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(path);
    parameters.createIfMissing = true;
    db::Database database(QStringLiteral("CREATE"), parameters);
    db::Query query(database);
    database.startTransaction();
    QStringList files;
    // Schema files come before seed files, whatever their names: schema/b.sql runs ahead of
    // schema/seed/a.sql. Within a folder the order is by name.
    for (const QString& folder : {schemaFolder(), schemaFolder() + QStringLiteral("/seed")}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    for (const QString& file : files) {
        const db::Script script = db::Script::parse(QString::fromUtf8(readFile(file)));
        for (const db::Script::Statement& statement : script.statements) {
            query.setSql(statement.sql);
            query.execute();
        }
    }
    database.commit();
}

QStringList dumpDatabase(const QString& path)
{
    db::Database database(QStringLiteral("DUMP"), db::ConnectionParameters::sqliteFile(path));
    return db::testing::databaseSnapshot(database);
}

} // namespace updater::test
