#include "platform/testing/EngineDatabases.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresServer.h"

#include <QCoreApplication>

#include <atomic>

namespace db::testing {

namespace {

class EmbeddedDatabase final : public FreshDatabase {
public:
    EmbeddedDatabase()
    {
        if (!m_folder.isValid())
            throw DatabaseError(QStringLiteral("no temporary folder for a test database"));
        m_parameters = ConnectionParameters::sqliteFile(m_folder.filePath(QStringLiteral("tessivane.db")));
        m_parameters.createIfMissing = true;
        m_database = std::make_unique<Database>(QStringLiteral("TESSIVANE"), m_parameters);
        m_database->open();
    }

    Database& database() override { return *m_database; }
    const ConnectionParameters& parameters() const override { return m_parameters; }

private:
    QTemporaryDir m_folder;
    ConnectionParameters m_parameters;
    std::unique_ptr<Database> m_database;
};

class ServerDatabase final : public FreshDatabase {
public:
    explicit ServerDatabase(const ConnectionParameters& server) : m_parameters(server)
    {
        static std::atomic<int> counter{0};
        m_parameters.database = QStringLiteral("tessivane_test_%1_%2")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(++counter);
        // A database of an earlier run that ended too soon is not reused.
        postgres::dropDatabase(m_parameters);
        m_parameters.createIfMissing = true;
        m_database = std::make_unique<Database>(QStringLiteral("TESSIVANE"), m_parameters);
        m_database->open();
        m_parameters.createIfMissing = false;
    }

    ~ServerDatabase() override
    {
        m_database.reset();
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

std::optional<ConnectionParameters> testServer()
{
    const QString url = qEnvironmentVariable(postgresVariable);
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
    return engine == EngineKind::SQLite ? "SQLite" : "PostgreSQL";
}

std::string engineTestName(const ::testing::TestParamInfo<EngineKind>& info)
{
    return engineName(info.param);
}

void EngineTest::SetUp()
{
    m_fresh = freshDatabase(GetParam());
    if (!m_fresh)
        GTEST_SKIP() << qPrintable(unavailableReason(GetParam()));
}

std::unique_ptr<Database> EngineTest::connectAgain(const QString& name) const
{
    auto database = std::make_unique<Database>(name, m_fresh->parameters());
    database->open();
    return database;
}

} // namespace db::testing
