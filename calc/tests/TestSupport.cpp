#include "calc/tests/TestSupport.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/postgres/PostgresServer.h"
#include "platform/testing/EngineDatabases.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <utility>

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

// What the demonstration database is made of: the schema folder's files and the tool
// that loads them. A copy made from other files or by another tool is never reused.
QString demonstrationFingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QDir schema(QDir(sourceTree()).filePath(QStringLiteral("schema")));
    QStringList files;
    QDirIterator found(schema.path(), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << schema.relativeFilePath(found.next());
    files.sort();
    for (const QString& name : files) {
        QFile file(schema.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    const QFileInfo tool(QStringLiteral(TESSIVANE_DB_PROGRAM));
    hash.addData(QByteArray::number(tool.size()));
    hash.addData(QByteArray::number(tool.lastModified().toMSecsSinceEpoch()));
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// The embedded demonstration database made once for every test process of the build
// (making it runs every statement of the schema; copying the file takes a moment).
// Empty on success, else what went wrong.
QString copyOfEmbeddedTemplate(const QString& file)
{
    const QDir cache(QStringLiteral(TESSIVANE_TEST_CACHE_DIR));
    if (!cache.mkpath(QStringLiteral(".")))
        return QStringLiteral("no folder for the test databases: ") + cache.path();
    const QString prepared = cache.filePath(QStringLiteral("demonstration-%1.db").arg(demonstrationFingerprint()));
    {
        // One process makes it while the others wait.
        QLockFile lock(prepared + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.lock())
            return QStringLiteral("the test database's lock cannot be taken: ") + lock.fileName();
        if (!QFileInfo::exists(prepared)) {
            QTemporaryDir making(cache.filePath(QStringLiteral("making-XXXXXX")));
            const QString made = making.filePath(QStringLiteral("tessivane.db"));
            if (const QString error = createDemonstrationDatabase(made); !error.isEmpty())
                return error;
            if (!QFile::rename(made, prepared))
                return QStringLiteral("the test database cannot be kept as ") + prepared;
        }
    }
    if (!QFile::copy(prepared, file))
        return QStringLiteral("the test database cannot be copied to ") + file;
    // The copy is written to by the test.
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

// The server's demonstration database from which every test's database is copied,
// made once per server and schema (see demonstrationFingerprint).
QString serverTemplate(const db::ConnectionParameters& server)
{
    const QString name = QStringLiteral("tessivane_demo_template_") + demonstrationFingerprint();
    db::testing::preparedServerDatabase(server, name, [](const db::ConnectionParameters& making) {
        if (const QString error = createDemonstrationDatabase(serverUrl(making)); !error.isEmpty())
            throw db::DatabaseError(error);
    });
    return name;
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

DemonstrationDatabase::DemonstrationDatabase(db::EngineKind engine, Month month)
{
    try {
        if (engine == db::EngineKind::SQLite) {
            m_parameters = db::ConnectionParameters::sqliteFile(m_folder.filePath(QStringLiteral("tessivane.db")));
            m_creationError = copyOfEmbeddedTemplate(m_parameters.database);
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
            db::postgres::createDatabase(m_parameters, serverTemplate(*server));
        }
        if (!m_creationError.isEmpty())
            return;
        m_database = std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), m_parameters);
        m_database->open();
        if (month == Month::Without) {
            // The lines go with their items: the home care's and the visiting nursing's,
            // planned and unplanned.
            const std::pair<const char*, const char*> lines[] = {
                {"HOMECARE.月間利用計画算定項目", "日付"}, {"HOMECARE.月間利用計画", "日付"},
                {"KANGO.月間利用計画算定項目", "日付"},    {"KANGO.月間利用計画", "日付"},
                {"KANGO.計画外実績算定項目", "実施日付"},  {"KANGO.計画外実績", "実施日付"},
            };
            for (const auto& [table, day] : lines) {
                db::Query remove(*m_database);
                const QString column = QString::fromUtf8(day);
                remove.setSql(QStringLiteral("delete from ") + QString::fromUtf8(table) + QStringLiteral(" where ") + column +
                              QStringLiteral(" >= to_date('2026/11/01') and ") + column +
                              QStringLiteral(" < to_date('2026/12/01')"));
                remove.execute();
            }
        }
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

QString demonstrationMenuModule(db::Database& database, const QString& item)
{
    // The item's task runs the program of its project's operation type.
    db::Query query(database);
    query.setSql(QStringLiteral("select P.モジュール名 from GROUPWARE.SUメニュー項目 M, GROUPWARE.UG運用業務 T, "
                                "GROUPWARE.UG運用事業 J, GROUPWARE.UTプログラム P "
                                "where M.ユーザーID = 10 and M.メニュー項目名 = :Item "
                                "and T.運用グループID = M.運用グループID and T.運用事業ID = M.運用事業ID "
                                "and T.運用業務ID = M.運用業務ID and J.運用グループID = T.運用グループID "
                                "and J.運用事業ID = T.運用事業ID and P.運用種別ID = J.運用種別ID and P.プログラムID = T.プログラムID"));
    query.parameter(QStringLiteral("Item")).setText(item);
    query.open();
    return query.eof() ? QString() : query.field(QStringLiteral("モジュール名")).asText();
}

} // namespace calctest
