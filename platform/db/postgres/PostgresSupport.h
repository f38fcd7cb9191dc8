#pragma once

#include "platform/db/DatabaseError.h"

#include <QString>

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db::postgres {

struct ResultDeleter {
    void operator()(pg_result* result) const;
};
// A result of the server, freed with it.
using Result = std::unique_ptr<pg_result, ResultDeleter>;

// The Oracle code of a failure the server reported by its SQLSTATE and
// message. Messages that the system's SQL functions raise as "ORA-nnnnn: ..."
// keep their code.
int oracleCodeOf(const QString& sqlState, const QString& message);

// The failure a result carries (or, without one, the connection's last
// failure) as an engine error.
EngineError resultError(pg_conn* connection, const pg_result* result);

// Throws the result's failure unless it holds rows or completed a command.
Result checked(pg_conn* connection, pg_result* result);

// Runs SQL of the engine's own, without parameters (several statements may
// follow one another). Throws EngineError.
Result executeSql(pg_conn* connection, const QString& sql);

// Runs one statement with its parameters ($1, $2, ...) in the server's text
// form; nothing is null. Throws EngineError.
Result executeSql(pg_conn* connection, const QString& sql, const std::vector<std::optional<QByteArray>>& values);

} // namespace db::postgres
