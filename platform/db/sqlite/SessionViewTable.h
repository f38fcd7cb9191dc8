#pragma once

struct sqlite3;

namespace db::sqlite {

class SessionRegistry;

// Makes the session registry readable in SQL on the connection as the view
// "SYS.V_$SESSION" (SID, SERIAL#, TYPE 'USER', CLIENT_IDENTIFIER, PROCESS,
// MACHINE, PROGRAM, OSUSER, LOGON_TIME), so that statements can join it with
// the tables of the database. Read only; the registry must outlive the
// connection. Throws EngineError.
void createSessionView(sqlite3* connection, const SessionRegistry& registry);

} // namespace db::sqlite
