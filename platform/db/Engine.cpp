#include "platform/db/Engine.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementTranslator.h"
#include "platform/db/sqlite/SqliteConnection.h"

namespace db {

std::unique_ptr<EngineConnection> openEngineConnection(const ConnectionParameters& parameters)
{
    switch (parameters.engine) {
    case EngineKind::SQLite:
        return std::make_unique<sqlite::SqliteConnection>(parameters);
    }
    throw DatabaseError(QStringLiteral("Unknown database engine."));
}

QStringList databaseFiles(const ConnectionParameters& parameters)
{
    switch (parameters.engine) {
    case EngineKind::SQLite:
        return sqlite::SqliteConnection::databaseFiles(parameters.database);
    }
    return {};
}

std::unique_ptr<StatementTranslator> translatorFor(EngineKind engine)
{
    switch (engine) {
    case EngineKind::SQLite:
        return std::make_unique<OracleStatementTranslator>(oracle::TargetEngine::SQLite);
    }
    throw DatabaseError(QStringLiteral("Unknown database engine."));
}

} // namespace db
