/*
 * Checks how text becomes a ConnectionParameters value and how a client identifier becomes bytes
 * for the server. Settings are written to an INI file in a temporary folder and read through
 * fromSettings; URLs go straight to fromServerUrl, and both results are compared field by field.
 * The two report bad input differently: fromSettings throws a DatabaseError whose message holds
 * the offending key, while fromServerUrl returns a result that tests false. The tests themselves
 * open no connection.
 */
#include "platform/db/ConnectionParameters.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresConnection.h"
#include "platform/os/IniFile.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// How an installation names its database server: the settings file, a URL
// for the tools, the client identifier carried to the server.

namespace db {
namespace {

class ConnectionSettingsTest : public ::testing::Test {
protected:
    // Each call truncates and rewrites the same ZXsystem.ini, so a test may call this repeatedly
    // and no key of an earlier text lingers. The file's folder also counts as the installation
    // home when a relative File= is resolved.
    os::IniFile settings(const QByteArray& text)
    {
        const QString path = folder.filePath(QStringLiteral("ZXsystem.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return os::IniFile(path);
    }

    // Removed with its contents when the fixture goes; gtest builds a new fixture for each test,
    // so tests share no settings file.
    QTemporaryDir folder;
};

TEST_F(ConnectionSettingsTest, WithoutADatabaseSectionTheEmbeddedFileIsUsed)
{
    // The second argument is the fallback path: with an [Install] section alone it becomes the
    // database, and the engine defaults to SQLite.
    const ConnectionParameters parameters =
        ConnectionParameters::fromSettings(settings("[Install]\nSystemName=x\n"), QStringLiteral("/home/a/tessivane.db"));
    EXPECT_EQ(parameters.engine, EngineKind::SQLite);
    EXPECT_EQ(parameters.database, QStringLiteral("/home/a/tessivane.db"));

    // A File= key wins over the fallback path. The engine is written sqlite here and SQLite in the
    // test of memory databases, so letter case must not matter.
    const ConnectionParameters named = ConnectionParameters::fromSettings(
        settings("[Database]\nEngine=sqlite\nFile=/srv/care.db\n"), QStringLiteral("/home/a/tessivane.db"));
    EXPECT_EQ(named.engine, EngineKind::SQLite);
    EXPECT_EQ(named.database, QStringLiteral("/srv/care.db"));
}

// The installation's database file is found in the installation home whatever folder the
// program runs in; a database in memory would vanish with the program and is refused.
TEST_F(ConnectionSettingsTest, ARelativeFileIsOneOfTheInstallationHomeAndMemoryIsRefused)
{
    const QString home = QDir(folder.path()).absolutePath();
    // Both spellings must come out as home/shared.db. No data folder is created here, so the ".."
    // has to be resolved on the path's text, without needing the folder to exist.
    for (const char* file : {"shared.db", "./data/../shared.db"}) {
        const ConnectionParameters relative = ConnectionParameters::fromSettings(
            settings(QByteArray("[Database]\nFile=") + file + "\n"), QStringLiteral("/home/a/tessivane.db"));
        EXPECT_EQ(QFileInfo(relative.database).absolutePath(), home) << file;
        EXPECT_EQ(relative.database, home + QStringLiteral("/shared.db")) << file;
    }
    // The exception is caught by hand instead of with EXPECT_THROW because its message is examined
    // too: it must quote the key together with its value.
    try {
        ConnectionParameters::fromSettings(settings("[Database]\nEngine=SQLite\nFile=:memory:\n"), QString());
        ADD_FAILURE() << "a database in memory was taken";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String("File=:memory:"))) << qPrintable(error.message());
    }
}

TEST_F(ConnectionSettingsTest, AServerIsNamedWithItsLoginAndPasswordSource)
{
    const ConnectionParameters parameters = ConnectionParameters::fromSettings(
        settings("[Database]\nEngine=PostgreSQL\nHost=db.office.local\nPort=5433\nName=tessivane\nUser=care\n"
                 "PasswordFile=/etc/tessivane/pgpass\n"),
        QString());
    EXPECT_EQ(parameters.engine, EngineKind::PostgreSQL);
    EXPECT_EQ(parameters.host, QStringLiteral("db.office.local"));
    EXPECT_EQ(parameters.port, 5433);
    EXPECT_EQ(parameters.database, QStringLiteral("tessivane"));
    EXPECT_EQ(parameters.user, QStringLiteral("care"));
    // With only PasswordFile= given, the password stays empty and the path is carried on as it was
    // written.
    EXPECT_TRUE(parameters.password.isEmpty());
    EXPECT_EQ(parameters.passwordFile, QStringLiteral("/etc/tessivane/pgpass"));
    EXPECT_EQ(parameters.displayName(), QStringLiteral("tessivane on db.office.local:5433"));
}

TEST_F(ConnectionSettingsTest, SettingsThatNameNoServerAreRefusedWithTheKey)
{
    // The second member is the text the error message must contain. A missing key is reported by
    // its name alone, a bad value as key=value. 54x must not be read as 54, and 70000 lies above
    // 65535, the highest TCP port.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"[Database]\nEngine=Oracle\n", "Engine=Oracle"},
        {"[Database]\nEngine=PostgreSQL\nHost=x\n", "Name"},
        {"[Database]\nEngine=PostgreSQL\nName=t\nPort=54x\n", "Port=54x"},
        {"[Database]\nEngine=PostgreSQL\nName=t\nPort=70000\n", "Port=70000"},
    };
    for (const auto& c : cases) {
        try {
            ConnectionParameters::fromSettings(settings(c.text), QString());
            ADD_FAILURE() << c.text << " was taken";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.named))) << qPrintable(error.message());
        }
    }
}

TEST(ServerUrlTest, NamesHostPortDatabaseUserAndSocketFolder)
{
    const auto tcp = ConnectionParameters::fromServerUrl(QStringLiteral("postgresql://care@db.local:5433/tessivane"));
    // ASSERT rather than EXPECT, because the lines below dereference the result and must not run
    // on an empty one.
    ASSERT_TRUE(tcp);
    EXPECT_EQ(tcp->engine, EngineKind::PostgreSQL);
    EXPECT_EQ(tcp->host, QStringLiteral("db.local"));
    EXPECT_EQ(tcp->port, 5433);
    EXPECT_EQ(tcp->user, QStringLiteral("care"));
    EXPECT_EQ(tcp->database, QStringLiteral("tessivane"));

    // The host in the query part replaces localhost from the authority part, and its %20 is
    // decoded to a space. A host that is a path names the folder of a Unix socket.
    const auto socket = ConnectionParameters::fromServerUrl(
        QStringLiteral("postgres://care@localhost/介護?host=/run/tessivane%20db&passfile=/etc/pgpass"));
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->host, QStringLiteral("/run/tessivane db"));
    // The URL names no port, which is reported as 0 and not as a default port number.
    EXPECT_EQ(socket->port, 0);
    EXPECT_EQ(socket->database, QStringLiteral("介護"));
    EXPECT_EQ(socket->passwordFile, QStringLiteral("/etc/pgpass"));
}

TEST(ServerUrlTest, PasswordsAndOtherTextsAreRefused)
{
    // Apart from the password this has the shape of the accepted URLs, so it is the password that
    // gets it refused.
    EXPECT_FALSE(ConnectionParameters::fromServerUrl(QStringLiteral("postgresql://care:secret@db/tessivane")));
    EXPECT_FALSE(ConnectionParameters::fromServerUrl(QStringLiteral("/home/a/tessivane.db")));
    // A URL with a slash but no database name after it is not enough to name a database.
    EXPECT_FALSE(ConnectionParameters::fromServerUrl(QStringLiteral("postgresql://care@db/")));
    EXPECT_FALSE(ConnectionParameters::fromServerUrl(QStringLiteral("mysql://care@db/tessivane")));
}

TEST(ClientIdentifierTest, PrintableAsciiTravelsAsItIsAndEverythingElseEncoded)
{
    EXPECT_EQ(postgres::applicationNameFor(QStringLiteral("OPEN")), QByteArray("OPEN"));
    EXPECT_EQ(postgres::applicationNameFor(QString()), QByteArray());
    // The server would turn these into question marks.
    EXPECT_EQ(postgres::applicationNameFor(QStringLiteral("佐藤")), "~" + QStringLiteral("佐藤").toUtf8().toBase64());
    // A text that looks encoded is encoded itself, so that it reads back unchanged.
    EXPECT_EQ(postgres::applicationNameFor(QStringLiteral("~x")), "~" + QByteArray("~x").toBase64());
    // 30 characters of 3 UTF-8 bytes make 90 bytes, 120 characters in Base64 and 121 with the
    // leading "~". PostgreSQL keeps at most 63 bytes of an application name in a standard build,
    // and a shortened one could not be decoded, so an exception is expected.
    EXPECT_THROW(postgres::applicationNameFor(QString(30, QChar(u'佐'))), DatabaseError);
}

} // namespace
} // namespace db
