#pragma once

#include "platform/db/DatabaseError.h"

#include <QString>

struct sqlite3;

namespace db::sqlite {

// The Oracle code of a failure SQLite reported (extended result code and
// message); `deleting` tells a foreign-key failure of a delete (a child row
// exists) from one of an insert or update (no parent row).
int oracleCodeOf(int extendedCode, const QString& message, bool deleting);

// The connection's last failure as an engine error. Messages that the SQL
// functions of the translator wrote as "ORA-nnnnn: ..." keep their code.
EngineError lastError(sqlite3* connection, int resultCode, bool deleting = false);

// Runs SQL of the engine's own (no parameters, rows ignored). Throws EngineError.
void executeSql(sqlite3* connection, const QString& sql);

} // namespace db::sqlite
