#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/postgres/PostgresServer.h"
#include "platform/testing/EngineDatabases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <libpq-fe.h>

#include <gtest/gtest.h>

// tessivane-db on a server: the installation's schemas made on PostgreSQL.

namespace db {
namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TESSIVANE_DB_PROGRAM), arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString sourceTree()
{
    const QString root = QString::fromLocal8Bit(qgetenv("TESSIVANE_SOURCE_DIR"));
    return root.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : root;
}

class ServerToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::optional<ConnectionParameters> server = testing::testServer();
        if (!server)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(EngineKind::PostgreSQL));
        m_parameters = *server;
        m_parameters.database = QStringLiteral("tessivane_tool_%1").arg(QCoreApplication::applicationPid());
        postgres::dropDatabase(m_parameters);
    }

    void TearDown() override
    {
        if (!m_parameters.database.isEmpty())
            postgres::dropDatabase(m_parameters);
    }

    // The database as the tool takes it: a URL.
    QString url() const
    {
        QUrl url;
        url.setScheme(QStringLiteral("postgresql"));
        url.setUserName(m_parameters.user);
        url.setHost(QStringLiteral("localhost"));
        if (m_parameters.port)
            url.setPort(m_parameters.port);
        url.setPath(QLatin1Char('/') + m_parameters.database);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("host"), m_parameters.host);
        url.setQuery(query);
        return url.toString();
    }

    ConnectionParameters m_parameters;
};

TEST_F(ServerToolTest, CreatesTheInstallationsSchemasOnTheServerAndNeverOverwritesThem)
{
    const QString schema = QDir(sourceTree()).filePath(QStringLiteral("schema"));
    const Outcome created = runTool({QStringLiteral("create"), url(), QStringLiteral("--schema"), schema});
    ASSERT_EQ(created.exitCode, 0) << qPrintable(created.err);

    const Outcome report = runTool({QStringLiteral("report"), url()});
    ASSERT_EQ(report.exitCode, 0) << qPrintable(report.err);
    EXPECT_TRUE(report.out.contains(QStringLiteral("(PostgreSQL)"))) << qPrintable(report.out);
    // A schema per DDL file of the folder; a file named SCHEMA_part.sql adds to its schema.
    QSet<QString> names;
    for (const QString& file : QDir(schema).entryList({QStringLiteral("*.sql")}, QDir::Files))
        names.insert(file.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('_'), 0, 0));
    const qsizetype schemas = names.size();
    EXPECT_TRUE(report.out.contains(QStringLiteral("tables in %1 schemas").arg(schemas))) << qPrintable(report.out);
    EXPECT_TRUE(report.out.contains(QStringLiteral("\nGROUPWARE: "))) << qPrintable(report.out);
    EXPECT_TRUE(report.out.contains(QStringLiteral("  ＺＸ汎用排他制御  2\n"))) << qPrintable(report.out);

    const Outcome rows = runTool({QStringLiteral("run"), url(),
                                  QStringLiteral("select 排他制御ＮＯ from BASIC.ＺＸ汎用排他制御 order by 1")});
    EXPECT_EQ(rows.exitCode, 0) << qPrintable(rows.err);
    EXPECT_EQ(rows.out, QStringLiteral("排他制御ＮＯ\n2\n3\n"));

    const Outcome again = runTool({QStringLiteral("create"), url(), QStringLiteral("--schema"), schema});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("never overwritten"))) << qPrintable(again.err);
}

TEST_F(ServerToolTest, AFailingSchemaLeavesNoDatabaseOnTheServer)
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("schema")));
    QFile file(folder.filePath(QStringLiteral("schema/BASIC.sql")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("CREATE TABLE BASIC.t (n NUMBER(2) PRIMARY KEY)\n/\ninsert into BASIC.t values (1)\n/\n"
               "insert into BASIC.t values (1)\n/\n");
    file.close();
    const Outcome outcome =
        runTool({QStringLiteral("create"), url(), QStringLiteral("--schema"), folder.filePath(QStringLiteral("schema"))});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("ORA-00001"))) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("No database was created."))) << qPrintable(outcome.err);
    EXPECT_FALSE(postgres::databaseExists(m_parameters));
}

TEST_F(ServerToolTest, AServerUrlWithAPasswordIsRefused)
{
    const Outcome outcome = runTool({QStringLiteral("report"), QStringLiteral("postgresql://care:secret@localhost/x")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("names no database server"))) << qPrintable(outcome.err);
    EXPECT_FALSE(outcome.err.contains(QStringLiteral("secret")));
}

// The way the README sets up an office: the superuser makes and prepares the
// database, the installation's own login makes the tables and works in it.
TEST_F(ServerToolTest, AnInstallationsLoginWorksInADatabaseItsSuperuserPrepared)
{
    const QString login = QStringLiteral("tessivane_care_%1").arg(QCoreApplication::applicationPid());
    PGconn* administration = postgres::connectToServer(m_parameters, QLatin1String(postgres::maintenanceDatabase));
    const auto administer = [&](const QString& sql) {
        PGresult* result = PQexec(administration, sql.toUtf8().constData());
        EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(administration);
        PQclear(result);
    };
    administer(QStringLiteral("DROP ROLE IF EXISTS %1").arg(login));
    administer(QStringLiteral("CREATE ROLE %1 LOGIN").arg(login));
    administer(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(m_parameters.database, login));

    const Outcome prepared = runTool({QStringLiteral("report"), url()});
    EXPECT_EQ(prepared.exitCode, 0) << qPrintable(prepared.err);
    EXPECT_TRUE(prepared.out.contains(QStringLiteral("0 tables in 0 schemas"))) << qPrintable(prepared.out);

    ConnectionParameters installation = m_parameters;
    installation.user = login;
    const QString installationUrl = QString(url()).replace(m_parameters.user + QLatin1Char('@'), login + QLatin1Char('@'));
    const Outcome created = runTool({QStringLiteral("create"), installationUrl, QStringLiteral("--schema"),
                                     QDir(sourceTree()).filePath(QStringLiteral("schema"))});
    EXPECT_EQ(created.exitCode, 0) << qPrintable(created.err);

    {
        installation.identity.processId = 4242;
        installation.identity.machine = QStringLiteral("OFFICE\\PC02");
        Database other(QStringLiteral("TESSIVANE"), installation);
        other.setClientIdentifier(QStringLiteral("職員0015"));
        installation.identity = SessionIdentity::ofThisProcess();
        Database host(QStringLiteral("TESSIVANE"), installation);
        Query query(host);
        query.setSql(QStringLiteral("select PROCESS, MACHINE from SYS.V_$SESSION where CLIENT_IDENTIFIER = '職員0015'"));
        query.open();
        ASSERT_EQ(query.recordCount(), 1);
        EXPECT_EQ(query.field(0).asText(), QStringLiteral("4242"));
        EXPECT_EQ(query.field(1).asText(), QStringLiteral("OFFICE\\PC02"));
        query.setSql(QStringLiteral("select count(*) from BASIC.ＺＸ汎用排他制御"));
        query.open();
        EXPECT_EQ(query.field(0).asInteger(), 2);
    }
    postgres::dropDatabase(m_parameters);
    administer(QStringLiteral("DROP ROLE %1").arg(login));
    PQfinish(administration);
}

} // namespace
} // namespace db
