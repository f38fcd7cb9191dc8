/*
 * Maps an engine kind to its connection class, its database files and its dialect translator, so a
 * new engine needs a case in each of the three switches.
 */
#include "platform/db/Engine.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementTranslator.h"
#include "platform/db/postgres/PostgresConnection.h"
#include "platform/db/sqlite/SqliteConnection.h"

namespace db {

std::unique_ptr<EngineConnection> openEngineConnection(const ConnectionParameters& parameters)
{
    switch (parameters.engine) {
    case EngineKind::SQLite:
        return std::make_unique<sqlite::SqliteConnection>(parameters);
    case EngineKind::PostgreSQL:
        return std::make_unique<postgres::PostgresConnection>(parameters);
    }
    // Reached only when the value matches no case, such as an integer cast to EngineKind.
    throw DatabaseError(QStringLiteral("Unknown database engine."));
}

QStringList databaseFiles(const ConnectionParameters& parameters)
{
    switch (parameters.engine) {
    case EngineKind::SQLite:
        return sqlite::SqliteConnection::databaseFiles(parameters.database);
    case EngineKind::PostgreSQL:
        return {};
    }
    // An unknown kind gives an empty list here, where the other two functions throw.
    return {};
}

std::unique_ptr<StatementTranslator> translatorFor(EngineKind engine)
{
    switch (engine) {
    case EngineKind::SQLite:
        return std::make_unique<OracleStatementTranslator>(oracle::TargetEngine::SQLite);
    case EngineKind::PostgreSQL:
        return std::make_unique<OracleStatementTranslator>(oracle::TargetEngine::PostgreSQL);
    }
    throw DatabaseError(QStringLiteral("Unknown database engine."));
}

} // namespace db
