#pragma once

#include <QString>

struct pg_conn;

namespace db::postgres {

// The version of the database preparation (setup.sql) this program expects.
int setupVersion();

// Prepares the connection's database for the system's statements (setup.sql),
// in one transaction. Throws EngineError, explaining that the login may lack
// the right to do so.
void prepareDatabase(pg_conn* connection);

} // namespace db::postgres
