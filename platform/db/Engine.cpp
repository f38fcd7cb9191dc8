#include "platform/db/Engine.h"

#include "platform/db/DatabaseError.h"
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

std::unique_ptr<StatementTranslator> translatorFor(EngineKind engine)
{
    throw DatabaseError(QStringLiteral("No dialect translator is available yet."));
}

} // namespace db
