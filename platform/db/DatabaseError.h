#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

namespace db {

// The Oracle error codes the system and its callers test for. Every engine
// reports its failures with these codes, whatever its own numbering.
namespace oracle_code {
constexpr int UniqueConstraint = 1;        // ORA-00001 unique constraint violated
constexpr int ResourceBusy = 54;           // ORA-00054 resource busy (lock not granted)
constexpr int InternalError = 600;         // ORA-00600 engine failure without an Oracle equivalent
constexpr int InvalidSqlStatement = 900;   // ORA-00900 invalid SQL statement
constexpr int InvalidIdentifier = 904;     // ORA-00904 invalid identifier (column, function)
constexpr int InvalidNumberOfArguments = 909;
constexpr int ColumnAmbiguous = 918;
constexpr int InconsistentDatatypes = 932;
constexpr int TableOrViewMissing = 942;    // ORA-00942 table or view does not exist
constexpr int NameAlreadyUsed = 955;       // ORA-00955 name is already used by an existing object
constexpr int CannotInsertNull = 1400;     // ORA-01400 cannot insert NULL
constexpr int ColumnAlreadyExists = 1430;  // ORA-01430 column being added already exists
constexpr int CheckConstraint = 2290;
constexpr int ParentKeyNotFound = 2291;
constexpr int ChildRecordFound = 2292;
constexpr int TransactionRolledBack = 2091; // ORA-02091 the engine ended the transaction
constexpr int ReadOnlyTransaction = 1456;  // ORA-01456 a write inside a read-only transaction
constexpr int ReadOnlyDatabase = 16000;    // ORA-16000 database open for read-only access
constexpr int CannotConnect = 12154;       // the database named cannot be reached
} // namespace oracle_code

// "ORA-00942: " followed by the detail.
QString oracleMessage(int nativeCode, const QString& detail);

// A failure of the data-access layer itself: a second transaction start, a
// parameter or field name the statement does not have, a dataset without a
// database, a value that cannot be read as the kind asked for.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message);

    QString message() const;
};

// One error reported by the database engine: its message and the Oracle
// native code (see oracle_code).
struct ErrorEntry {
    QString message;
    int nativeCode = 0;
};

// A failure reported by the database engine: a list of entries, the first the
// one that matters, and the SQL text (as the caller wrote it) that failed.
class EngineError : public DatabaseError {
public:
    explicit EngineError(std::vector<ErrorEntry> entries, QString sql = {});

    const std::vector<ErrorEntry>& entries() const { return m_entries; }
    // The native code of the first entry.
    int nativeCode() const;
    const QString& sql() const { return m_sql; }

    // The same error for the given SQL text.
    EngineError withSql(const QString& sql) const;
    // The same error with one more entry at the end.
    EngineError withEntry(ErrorEntry entry) const;

private:
    std::vector<ErrorEntry> m_entries;
    QString m_sql;
};

// An engine error with one entry whose message is oracleMessage(code, detail).
EngineError engineError(int nativeCode, const QString& detail, const QString& sql = {});

} // namespace db
