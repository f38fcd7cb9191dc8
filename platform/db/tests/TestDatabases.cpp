/*
 * Builds Database objects for tests, in memory or from given parameters, and runs setup SQL
 * through one reused Query.
 */
#include "platform/db/tests/TestDatabases.h"

#include "platform/db/Query.h"

namespace db::testing {

std::unique_ptr<Database> makeDatabase(const ConnectionParameters& parameters, const QString& name)
{
    return std::make_unique<Database>(name, parameters);
}

std::unique_ptr<Database> makeMemoryDatabase()
{
    return makeDatabase(ConnectionParameters::inMemory());
}

void runStatements(Database& database, std::initializer_list<const char*> statements)
{
    Query query(database);
    // Statements run in list order; an exception from one keeps those after it from running.
    for (const char* statement : statements) {
        query.setSql(QString::fromUtf8(statement));
        query.execute();
    }
}

} // namespace db::testing
