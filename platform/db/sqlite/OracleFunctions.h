#pragma once

// The SQL functions with Oracle's semantics that the translator's SQLite
// output calls (ora_to_date, ora_substr, ora_concat, ora_listagg, ..., and
// those of platform/db/sqlite/ColumnTypes.h).
// Dates are REAL TDateTime values. A function that fails as Oracle's would
// raises an SQLite error whose message starts with "ORA-" and Oracle's
// five-digit code ("ORA-01722: invalid number").

struct sqlite3;

namespace db::sqlite {
struct ColumnCheckMemory;
}

namespace db::oracle {

// Registers the functions on one connection; call it right after opening. The column checks
// keep what they learn in `memory` when it is given (see ColumnTypes.h). Throws
// std::runtime_error when SQLite refuses a registration.
void registerSqliteFunctions(sqlite3* connection, sqlite::ColumnCheckMemory* memory = nullptr);

} // namespace db::oracle
