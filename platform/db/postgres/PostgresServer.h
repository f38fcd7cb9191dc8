#pragma once

#include "platform/db/ConnectionParameters.h"

#include <QString>

struct pg_conn;

namespace db::postgres {

// Where a server's databases are made and removed, and how a connection to
// one of them is opened. The login of the parameters does the work.

// An open connection to `database` on the server the parameters name, with
// the session settings the translated statements rely on. The caller owns it
// (PQfinish). Throws EngineError: ORA-12154 naming the database and server,
// then the server's or the network's reason.
pg_conn* connectToServer(const ConnectionParameters& parameters, const QString& database);

// The database the parameters name exists on its server. Throws EngineError.
bool databaseExists(const ConnectionParameters& parameters);

// Creates the database the parameters name: UTF-8, texts ordered by their
// code points as Oracle's binary sort orders them; or, when a template is
// named, a copy of that database (which no one may be connected to). Throws
// EngineError.
void createDatabase(const ConnectionParameters& parameters, const QString& templateDatabase = {});

// Drops the database the parameters name, ending its other sessions; nothing
// when it does not exist. Throws EngineError.
void dropDatabase(const ConnectionParameters& parameters);

// The database of the server every login may connect to, from which
// databases are made and dropped.
inline const char* const maintenanceDatabase = "postgres";

} // namespace db::postgres
