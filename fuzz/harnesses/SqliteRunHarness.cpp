#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/db/Database.h"
#include "platform/db/OracleStatementTranslator.h"
#include "platform/db/Script.h"

#include <algorithm>
#include <memory>

namespace fuzz {
namespace {

// Enough for a table, its rows and a few queries over them.
constexpr std::size_t maxStatements = 16;

} // namespace

void runOnSqlite(Input input)
{
    const db::Script script = db::Script::parse(FuzzInput(input).rest());
    db::Database database(QStringLiteral("FUZZ"), db::ConnectionParameters::inMemory(),
                          std::make_unique<db::OracleStatementTranslator>(db::oracle::TargetEngine::SQLite));
    const std::size_t count = std::min(script.statements.size(), maxStatements);
    for (std::size_t index = 0; index < count; ++index) {
        const QString& sql = script.statements[index].sql;
        try {
            const auto translation = database.translate(sql);
            const std::vector<db::Value> nulls(std::size_t(translation->parameterNames.size()));
            // The first row is enough to run the functions of the select list;
            // it keeps a statement that makes endless rows from filling memory.
            database.run(sql, nulls, db::Database::Fetch::FirstRow);
        } catch (const db::DatabaseError&) {
            // The engine's or the translator's error: the next statement runs.
        }
    }
}

} // namespace fuzz
