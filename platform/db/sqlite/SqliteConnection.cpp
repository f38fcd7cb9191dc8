/*
 * Opens a SQLite database, prepares it for SQL written in Oracle's manner and runs its
 * transactions. The constructor opens the handle and configure sets it up in a fixed order, ending
 * with the session registry and the view that reads it; closing goes the other way, handle first
 * and registry after. Statements made by prepare hold pointers into this object, so they must be
 * gone before it is. Whether a transaction is open is asked of SQLite each time and not stored
 * here.
 */
#include "platform/db/sqlite/SqliteConnection.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SqliteCatalogue.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/SessionRegistry.h"
#include "platform/db/sqlite/SessionViewTable.h"
#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/db/sqlite/SqliteSupport.h"

#include <sqlite3.h>

namespace db::sqlite {

namespace {

bool isMemory(const QString& database)
{
    return database == QLatin1String(":memory:");
}

EngineError connectionFailure(const QString& database, const EngineError& cause)
{
    // The general connection error comes first and the entries of the cause follow it, so a caller
    // that reads the first entry learns which database failed.
    std::vector<ErrorEntry> entries{
        {oracleMessage(oracle_code::CannotConnect, QStringLiteral("cannot open database %1").arg(database)),
         oracle_code::CannotConnect}};
    entries.insert(entries.end(), cause.entries().begin(), cause.entries().end());
    return EngineError(std::move(entries));
}

} // namespace

SqliteConnection::SqliteConnection(const ConnectionParameters& parameters)
{
    const QString& database = parameters.database;
    if (database.isEmpty())
        throw engineError(oracle_code::CannotConnect, QStringLiteral("no database file is named"));
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use it or its
    // statements at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    // Without the CREATE flag a missing file is an error and not a new, empty database.
    if (parameters.createIfMissing || isMemory(database))
        flags |= SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(database.toUtf8().constData(), &m_connection, flags, nullptr);
    try {
        // SQLite normally hands out a handle even when opening fails; lastError reads the message
        // from it, and it still has to be closed. The destructor does not run for a constructor
        // that throws, so the catch block closes it.
        if (result != SQLITE_OK)
            throw lastError(m_connection, result);
        configure(parameters);
    } catch (const EngineError& error) {
        closeConnection();
        throw connectionFailure(database, error);
    }
}

SqliteConnection::~SqliteConnection()
{
    // The result is ignored because a destructor must not throw, as executeSql could.
    if (!sqlite3_get_autocommit(m_connection))
        sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    closeConnection();
}

void SqliteConnection::closeConnection()
{
    // The handle is closed before the registry is released, because the session view on it holds a
    // bare pointer to the registry. If configure failed early, m_sessions is still null and the
    // reset does nothing.
    sqlite3_close_v2(m_connection);
    m_connection = nullptr;
    m_sessions.reset();
}

QStringList SqliteConnection::databaseFiles(const QString& database)
{
    if (database.isEmpty() || isMemory(database))
        return {};
    const QString registry = SessionRegistry::registryPath(database);
    // SQLite itself appends "-wal" and "-shm" to the name of a database in WAL mode. The list
    // holds names only; the files need not exist.
    return {database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm"),
            registry, registry + QStringLiteral("-wal"), registry + QStringLiteral("-shm")};
}

void SqliteConnection::configure(const ConnectionParameters& parameters)
{
    // With extended codes a failure says more, such as a unique constraint where the plain code
    // says just constraint.
    sqlite3_extended_result_codes(m_connection, 1);
    sqlite3_busy_timeout(m_connection, parameters.busyTimeoutMs);
    if (!isMemory(parameters.database)) {
        executeSql(m_connection, QStringLiteral("PRAGMA journal_mode = WAL"));
        // In WAL mode NORMAL does not sync at each commit: a power failure may lose the latest
        // commits but does not damage the file.
        executeSql(m_connection, QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    // A month's run reads and writes far more than the engine's default two megabytes of
    // pages: with them, it read the same pages from the file again and again. The cache grows
    // only as pages are read, up to 64 MiB.
    executeSql(m_connection, QStringLiteral("PRAGMA cache_size = -65536"));
    // SQLite keeps this setting per connection and ignores a change inside a transaction, so it is
    // made here, before any can begin.
    executeSql(m_connection, QStringLiteral("PRAGMA foreign_keys = ON"));
    // Oracle compares texts in LIKE with their case.
    executeSql(m_connection, QStringLiteral("PRAGMA case_sensitive_like = ON"));
    // The constructor's handler catches EngineError, so another exception type has to be turned
    // into one for the handle to be closed.
    try {
        oracle::registerSqliteFunctions(m_connection, &m_checks);
    } catch (const std::runtime_error& error) {
        throw engineError(oracle_code::InternalError, QString::fromUtf8(error.what()));
    }
    createSystemViews(m_connection);
    m_sessions = std::make_unique<SessionRegistry>(parameters.database, parameters.identity, parameters.busyTimeoutMs);
    createSessionView(m_connection, *m_sessions);
}

std::unique_ptr<EngineStatement> SqliteConnection::prepare(const QString& engineSql)
{
    return std::make_unique<SqliteStatement>(m_connection, engineSql, &m_rowsReceived, &m_checks.running);
}

std::unique_ptr<EngineStatement> SqliteConnection::prepareCursor(const QString& engineSql)
{
    return prepare(engineSql);
}

void SqliteConnection::begin()
{
    executeSql(m_connection, QStringLiteral("BEGIN IMMEDIATE"));
}

void SqliteConnection::beginRead()
{
    // A deferred transaction takes no lock until its first read, and then only the shared
    // one: in WAL mode its reads see the database as it was at that first read.
    executeSql(m_connection, QStringLiteral("BEGIN DEFERRED"));
}

void SqliteConnection::commit()
{
    executeSql(m_connection, QStringLiteral("COMMIT"));
}

void SqliteConnection::rollback()
{
    // SQLite ends the transaction itself after some errors, such as a full disk, and a ROLLBACK
    // without a transaction would fail.
    if (!sqlite3_get_autocommit(m_connection))
        executeSql(m_connection, QStringLiteral("ROLLBACK"));
}

bool SqliteConnection::inTransaction() const
{
    return !sqlite3_get_autocommit(m_connection);
}

void SqliteConnection::setSavepoint(const QByteArray& name)
{
    // The name goes in unquoted, so it has to be a plain identifier. Outside a transaction
    // SAVEPOINT starts one, and releasing that outermost savepoint commits it.
    executeSql(m_connection, QStringLiteral("SAVEPOINT %1").arg(QString::fromLatin1(name)));
}

void SqliteConnection::rollbackToSavepoint(const QByteArray& name)
{
    // The savepoint itself stays after this and can be rolled back to again; releaseSavepoint
    // removes it.
    executeSql(m_connection, QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QString::fromLatin1(name)));
}

void SqliteConnection::releaseSavepoint(const QByteArray& name)
{
    executeSql(m_connection, QStringLiteral("RELEASE SAVEPOINT %1").arg(QString::fromLatin1(name)));
}

void SqliteConnection::setClientIdentifier(const QString& identifier)
{
    m_sessions->setClientIdentifier(identifier);
}

QStringList SqliteConnection::tableNames()
{
    // The qualifier reaches the free function, which this member's name hides.
    return sqlite::tableNames(m_connection);
}

} // namespace db::sqlite
