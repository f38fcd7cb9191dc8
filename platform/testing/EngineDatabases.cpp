/*
 * Makes a new database for each request, on SQLite or on PostgreSQL, and removes it with the
 * object that holds it. The SQLite one is a file in a temporary folder. The PostgreSQL one is
 * copied from a template that is prepared once per script content and shared between processes
 * under a server lock. EngineTest takes its database from here and skips when no server is named,
 * and small helpers run work in a transaction or turn a result into text.
 */
#include "platform/testing/EngineDatabases.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/postgres/PostgresServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QScopeGuard>

#include <libpq-fe.h>

#include <atomic>
#include <mutex>

namespace db::testing {

namespace {

class EmbeddedDatabase final : public FreshDatabase {
public:
    EmbeddedDatabase()
    {
        if (!m_folder.isValid())
            throw DatabaseError(QStringLiteral("no temporary folder for a test database"));
        m_parameters = ConnectionParameters::sqliteFile(m_folder.filePath(QStringLiteral("tessivane.db")));
        // The folder is new and holds no file yet, so opening has to create it.
        m_parameters.createIfMissing = true;
        m_database = std::make_unique<Database>(QStringLiteral("TESSIVANE"), m_parameters);
        m_database->open();
    }

    Database& database() override { return *m_database; }
    const ConnectionParameters& parameters() const override { return m_parameters; }

private:
    // Members are destroyed in reverse order, so the Database ends before the folder holding its
    // file is removed. Keep the folder declared first.
    QTemporaryDir m_folder;
    ConnectionParameters m_parameters;
    std::unique_ptr<Database> m_database;
};

// The process id keeps test processes that share a server apart: process 4711 with purpose 1 gets
// tessivane_test_4711_1.
QString serverDatabaseName(const QString& purpose)
{
    return QStringLiteral("tessivane_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(purpose);
}

// The database prepared for the system from which every fresh database is
// copied (copying is quicker than preparing). It is named after the preparation
// script, so a changed script makes a new one.
QString serverTemplate(const ConnectionParameters& server)
{
    static std::mutex guard;
    static QString name;
    // Held through the preparation as well, so a second thread waits and then finds the name. The
    // name is kept for the whole process, whichever server a later call passes.
    const std::lock_guard<std::mutex> lock(guard);
    if (!name.isEmpty())
        return name;

    QFile script(QStringLiteral(":/db/postgres/setup.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("the database preparation script is missing"));
    // Twelve hexadecimal digits bring the name to 36 characters, well within PostgreSQL's limit of
    // 63 bytes, past which names are cut off.
    const QByteArray fingerprint = QCryptographicHash::hash(script.readAll(), QCryptographicHash::Sha1).toHex().left(12);
    const QString prepared = QStringLiteral("tessivane_test_template_") + QString::fromLatin1(fingerprint);
    preparedServerDatabase(server, prepared, [](const ConnectionParameters& making) {
        ConnectionParameters created = making;
        created.createIfMissing = true;
        // The Database is a temporary that ends with this statement. That matters because
        // PostgreSQL refuses to copy a database while other sessions are connected to it.
        Database(QStringLiteral("TEMPLATE"), created).open();
    });
    // Stored only after success, so after an exception the next call tries again.
    name = prepared;
    return name;
}

class ServerDatabase final : public FreshDatabase {
public:
    explicit ServerDatabase(const ConnectionParameters& server) : m_parameters(server)
    {
        // Numbers the databases within the process and is atomic, so two threads cannot get the
        // same name.
        static std::atomic<int> counter{0};
        // The template has to exist before the copy below. The server's parameters are passed here
        // unchanged; only the member is pointed at the new database.
        const QString prepared = serverTemplate(server);
        m_parameters.database = serverDatabaseName(QString::number(++counter));
        // A database of an earlier run that ended too soon is not reused.
        postgres::dropDatabase(m_parameters);
        postgres::createDatabase(m_parameters, prepared);
        m_database = std::make_unique<Database>(QStringLiteral("TESSIVANE"), m_parameters);
        m_database->open();
    }

    ~ServerDatabase() override
    {
        // The connection has to go first, as PostgreSQL by default refuses to drop a database that
        // is in use.
        m_database.reset();
        // An exception leaving a destructor would end the test program.
        try {
            postgres::dropDatabase(m_parameters);
        } catch (const DatabaseError&) {
            // The throw-away server goes with its databases.
        }
    }

    Database& database() override { return *m_database; }
    const ConnectionParameters& parameters() const override { return m_parameters; }

private:
    ConnectionParameters m_parameters;
    std::unique_ptr<Database> m_database;
};

} // namespace

void preparedServerDatabase(const ConnectionParameters& server, const QString& name,
                            const std::function<void(const ConnectionParameters&)>& make)
{
    ConnectionParameters prepared = server;
    prepared.database = name;
    // One process makes it while the others wait.
    PGconn* maintenance = postgres::connectToServer(server, QLatin1String(postgres::maintenanceDatabase));
    // The guards run in reverse order, so the lock is released while the connection is still open.
    const auto finish = qScopeGuard([&] { PQfinish(maintenance); });
    // The call waits until the lock is free. Advisory locks are separate for each database, so the
    // processes exclude each other only by connecting to the same maintenance database with the
    // same two numbers.
    PQclear(PQexec(maintenance, "SELECT pg_catalog.pg_advisory_lock(84215045, 2)"));
    const auto unlock = qScopeGuard([&] { PQclear(PQexec(maintenance, "SELECT pg_catalog.pg_advisory_unlock(84215045, 2)")); });
    // Asked only under the lock: a process that waited finds the database finished by the one
    // before it and does not make it again.
    if (postgres::databaseExists(prepared))
        return;
    try {
        make(prepared);
    } catch (const DatabaseError&) {
        // A half-made database left behind would pass the check above in the next process and be
        // copied as if it were complete.
        postgres::dropDatabase(prepared);
        throw;
    }
}

std::optional<ConnectionParameters> testServer()
{
    const QString url = qEnvironmentVariable(postgresVariable);
    // A variable that is set but empty counts as not set, which matches the test in
    // unavailableReason.
    if (url.isEmpty())
        return std::nullopt;
    std::optional<ConnectionParameters> server = ConnectionParameters::fromServerUrl(url);
    if (!server)
        throw DatabaseError(QStringLiteral("%1=%2 names no server (postgresql://user@host:port/database)")
                                .arg(QLatin1String(postgresVariable), url));
    return server;
}

std::unique_ptr<FreshDatabase> freshDatabase(EngineKind engine)
{
    switch (engine) {
    case EngineKind::SQLite:
        return std::make_unique<EmbeddedDatabase>();
    case EngineKind::PostgreSQL:
        // A malformed URL throws in testServer, so nullptr here means only that no server was
        // named.
        if (const std::optional<ConnectionParameters> server = testServer())
            return std::make_unique<ServerDatabase>(*server);
        return nullptr;
    }
    return nullptr;
}

QString unavailableReason(EngineKind engine)
{
    if (engine == EngineKind::PostgreSQL && qEnvironmentVariableIsEmpty(postgresVariable))
        return QStringLiteral("no PostgreSQL server for the tests: %1 is not set (scripts/test.sh starts one)")
            .arg(QLatin1String(postgresVariable));
    return {};
}

::testing::internal::ParamGenerator<EngineKind> testEngines()
{
    return ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL);
}

std::string engineName(EngineKind engine)
{
    // Every value other than SQLite is named PostgreSQL, so a further engine needs its own branch
    // here.
    return engine == EngineKind::SQLite ? "SQLite" : "PostgreSQL";
}

std::string engineTestName(const ::testing::TestParamInfo<EngineKind>& info)
{
    return engineName(info.param);
}

void EngineTest::SetUp()
{
    m_fresh = freshDatabase(GetParam());
    // Skipping in SetUp keeps the test body from running, where database() would dereference the
    // empty m_fresh.
    if (!m_fresh)
        GTEST_SKIP() << qPrintable(unavailableReason(GetParam()));
}

std::unique_ptr<Database> EngineTest::connectAgain(const QString& name) const
{
    // Uses the parameters of the fresh database, so it can be called only after SetUp has made
    // one.
    auto database = std::make_unique<Database>(name, m_fresh->parameters());
    database->open();
    return database;
}

bool inTransaction(Database& database, const std::function<bool()>& work)
{
    database.startTransaction();
    bool ok = false;
    // Catches exceptions of every type, so a failure unrelated to the database also ends the
    // transaction before it passes on.
    try {
        ok = work();
    } catch (...) {
        database.rollback();
        throw;
    }
    if (ok)
        database.commit();
    else
        database.rollback();
    return ok;
}

// A row of 1, null and x becomes "1|-|x". A text that is itself "-" looks the same as a null, and
// a | inside a text is not marked.
QStringList rows(Database& database, const QString& sql)
{
    Query select(database);
    select.setSql(sql);
    select.open();
    QStringList result;
    for (; !select.eof(); select.next()) {
        QStringList columns;
        for (int i = 0; i < select.fieldCount(); ++i)
            columns << (select.field(i).isNull() ? QStringLiteral("-") : select.field(i).asText());
        result << columns.join(u'|');
    }
    return result;
}

} // namespace db::testing

namespace db {

void PrintTo(EngineKind engine, std::ostream* out)
{
    *out << testing::engineName(engine);
}

} // namespace db
