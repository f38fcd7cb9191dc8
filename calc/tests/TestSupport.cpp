#include "calc/tests/TestSupport.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresServer.h"
#include "platform/testing/EngineDatabases.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>

namespace calctest {

QString sourceTree()
{
    const QByteArray fromEnvironment = qgetenv("TESSIVANE_SOURCE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : QString::fromLocal8Bit(fromEnvironment);
}

QString stored(const char* recipient)
{
    return QString::fromLatin1(recipient).leftJustified(15, QLatin1Char('*'));
}

namespace {

// A database on the server as the tool takes it: a URL.
QString serverUrl(const db::ConnectionParameters& parameters)
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(parameters.user);
    url.setHost(parameters.host.startsWith(QLatin1Char('/')) || parameters.host.isEmpty() ? QStringLiteral("localhost")
                                                                                         : parameters.host);
    if (parameters.port)
        url.setPort(parameters.port);
    url.setPath(QLatin1Char('/') + parameters.database);
    if (parameters.host.startsWith(QLatin1Char('/'))) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("host"), parameters.host);
        url.setQuery(query);
    }
    return url.toString();
}

} // namespace

QString createDemonstrationDatabase(const QString& file)
{
    QProcess tool;
    tool.start(QStringLiteral(TESSIVANE_DB_PROGRAM),
               {QStringLiteral("create"), file, QStringLiteral("--schema"),
                QDir(sourceTree()).filePath(QStringLiteral("schema"))});
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("tessivane-db create failed: ") + QString::fromUtf8(tool.readAllStandardError());
    return {};
}

DemonstrationDatabase::DemonstrationDatabase(db::EngineKind engine)
{
    try {
        if (engine == db::EngineKind::SQLite) {
            m_parameters = db::ConnectionParameters::sqliteFile(m_folder.filePath(QStringLiteral("tessivane.db")));
            m_creationError = createDemonstrationDatabase(m_parameters.database);
        } else {
            const std::optional<db::ConnectionParameters> server = db::testing::testServer();
            if (!server) {
                m_unavailableReason = db::testing::unavailableReason(engine);
                return;
            }
            static std::atomic<int> counter{0};
            m_parameters = *server;
            m_parameters.database = QStringLiteral("tessivane_demo_%1_%2")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(++counter);
            // A database of an earlier run that ended too soon is not reused.
            db::postgres::dropDatabase(m_parameters);
            m_onServer = true;
            m_creationError = createDemonstrationDatabase(serverUrl(m_parameters));
        }
        if (!m_creationError.isEmpty())
            return;
        m_database = std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), m_parameters);
        m_database->open();
    } catch (const db::DatabaseError& error) {
        m_creationError = error.message();
    }
}

DemonstrationDatabase::~DemonstrationDatabase()
{
    m_database.reset();
    if (!m_onServer)
        return;
    try {
        db::postgres::dropDatabase(m_parameters);
    } catch (const db::DatabaseError&) {
        // The throw-away server goes with its databases.
    }
}

} // namespace calctest
