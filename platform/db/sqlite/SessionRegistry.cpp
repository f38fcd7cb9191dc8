/*
 * Keeps a table of the open sessions of a database in a second SQLite database, where each
 * SessionRegistry object owns one row. The constructor opens that database, creates the table if
 * needed, deletes rows whose local process has ended and inserts its own row, all three table
 * steps in one write transaction. The sid obtained there identifies the row for
 * setClientIdentifier() and for the destructor, which deletes it. rows() reads the sessions back
 * in the column order that columnNames() and columnTypes() describe.
 */
#include "platform/db/sqlite/SessionRegistry.h"

#include "platform/db/sqlite/LocalProcess.h"
#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/db/sqlite/SqliteSupport.h"

#include <QRandomGenerator>

#include <sqlite3.h>

namespace db::sqlite {

namespace {

// A short write transaction on the registry.
class WriteTransaction {
public:
    // IMMEDIATE takes the write lock at once, so two processes registering together wait for each
    // other here, up to the busy timeout, and not halfway through their work.
    explicit WriteTransaction(sqlite3* connection) : m_connection(connection)
    {
        executeSql(m_connection, QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~WriteTransaction()
    {
        // Also runs while an exception unwinds, so the result of the rollback is ignored and
        // nothing is thrown.
        if (!m_committed)
            sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        executeSql(m_connection, QStringLiteral("COMMIT"));
        // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
        m_committed = true;
    }

private:
    sqlite3* m_connection;
    bool m_committed = false;
};

Value textOrNull(const QString& text)
{
    return text.isEmpty() ? Value() : Value::text(text);
}

// Gives no date for NULL or text, so callers must expect an empty result.
std::optional<rtl::TDateTime> dateOf(const Value& value)
{
    if (value.kind() == Value::Kind::Float)
        return value.floatValue();
    if (value.kind() == Value::Kind::Integer)
        return double(value.integerValue());
    return std::nullopt;
}

} // namespace

SessionRegistry::SessionRegistry(const QString& database, const SessionIdentity& identity, int busyTimeoutMs)
    : m_identity(identity), m_localMachine(SessionIdentity::ofThisProcess().machine)
{
    const QString path = registryPath(database);
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &m_connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        // SQLite usually hands out a connection even when opening fails, so this throws inside the
        // try block for the handler to close it.
        if (result != SQLITE_OK)
            throw lastError(m_connection, result);
        sqlite3_extended_result_codes(m_connection, 1);
        sqlite3_busy_timeout(m_connection, busyTimeoutMs);
        // An in-memory database cannot use WAL. For a file, WAL lets rows() read while another
        // connection writes.
        if (path != QLatin1String(":memory:"))
            executeSql(m_connection, QStringLiteral("PRAGMA journal_mode = WAL"));
        WriteTransaction transaction(m_connection);
        // AUTOINCREMENT keeps a deleted sid from being given out again, so a sid held by one
        // object cannot come to mean a later session.
        executeSql(m_connection, QStringLiteral(
            "CREATE TABLE IF NOT EXISTS sessions ("
            " sid INTEGER PRIMARY KEY AUTOINCREMENT, serial INTEGER NOT NULL,"
            " client_identifier TEXT, process TEXT, machine TEXT, program TEXT, osuser TEXT,"
            " logon_time REAL)"));
        dropRowsOfEndedProcesses();
        insertOwnRow();
        transaction.commit();
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here. The transaction object is already gone by then and has rolled back.
        sqlite3_close_v2(m_connection);
        throw;
    }
}

SessionRegistry::~SessionRegistry()
{
    try {
        SqliteStatement remove(m_connection, QStringLiteral("DELETE FROM sessions WHERE sid = ?1"));
        remove.bind(1, Value::integer(m_sid));
        remove.step();
    } catch (const EngineError&) {
        // Left for the next connection of this machine to drop.
    }
    sqlite3_close_v2(m_connection);
}

QString SessionRegistry::registryPath(const QString& database)
{
    // Each in-memory registry is private to its connection and so holds only its own session. A
    // file gets a neighbour: "orders.db" leads to "orders.db-sessions".
    if (database == QLatin1String(":memory:"))
        return database;
    return database + QStringLiteral("-sessions");
}

// A process id means something only on its own machine, so rows of other machines, and those
// lacking a process or machine, count as alive. For "4711:12" the id tested is 4711; text that is
// not a number also counts as alive.
bool SessionRegistry::isOfEndedLocalProcess(const Value& process, const Value& machine, const Value& logonTime) const
{
    if (process.kind() != Value::Kind::Text || machine.kind() != Value::Kind::Text ||
        machine.textValue().compare(m_localMachine, Qt::CaseInsensitive) != 0)
        return false;
    bool numeric = false;
    const qint64 processId = process.textValue().section(QLatin1Char(':'), 0, 0).toLongLong(&numeric);
    return numeric && hasLocalProcessEnded(processId, dateOf(logonTime));
}

void SessionRegistry::dropRowsOfEndedProcesses()
{
    SqliteStatement rows(m_connection, QStringLiteral("SELECT sid, process, logon_time FROM sessions"
                                                      " WHERE upper(machine) = upper(?1)"));
    // An empty machine name is bound as NULL, which equals nothing in SQL, so no row is then
    // dropped.
    rows.bind(1, textOrNull(m_identity.machine));
    // The sids are gathered first and deleted after the query is reset, because changing a table
    // during a scan of it leaves open which rows the scan still returns.
    std::vector<qint64> ended;
    while (rows.step()) {
        const Value process = rows.column(1);
        if (process.kind() != Value::Kind::Text)
            continue;
        // A client process is its id, possibly followed by ":" and a thread.
        bool numeric = false;
        const qint64 processId = process.textValue().section(QLatin1Char(':'), 0, 0).toLongLong(&numeric);
        if (numeric && hasLocalProcessEnded(processId, dateOf(rows.column(2))))
            ended.push_back(rows.column(0).integerValue());
    }
    rows.reset();

    SqliteStatement remove(m_connection, QStringLiteral("DELETE FROM sessions WHERE sid = ?1"));
    for (const qint64 sid : ended) {
        remove.bind(1, Value::integer(sid));
        remove.step();
        // SQLite refuses new bindings on a stepped statement until it is reset.
        remove.reset();
    }
}

void SessionRegistry::insertOwnRow()
{
    SqliteStatement insert(m_connection,
                           QStringLiteral("INSERT INTO sessions (serial, process, machine, program, osuser, logon_time)"
                                          " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    // The upper bound is exclusive, so the serial lies between 1 and 65535.
    insert.bind(1, Value::integer(QRandomGenerator::global()->bounded(1, 65536)));
    insert.bind(2, Value::text(QString::number(m_identity.processId)));
    insert.bind(3, textOrNull(m_identity.machine));
    insert.bind(4, textOrNull(m_identity.program));
    insert.bind(5, textOrNull(m_identity.osUser));
    insert.bind(6, Value::real(rtl::now()));
    insert.step();
    // sid is an alias of the rowid, and SQLite tracks the last one per connection, so inserts by
    // other processes do not affect it.
    m_sid = sqlite3_last_insert_rowid(m_connection);
}

// An empty identifier clears the column to NULL, the state it has after registration.
void SessionRegistry::setClientIdentifier(const QString& identifier)
{
    SqliteStatement update(m_connection,
                           QStringLiteral("UPDATE sessions SET client_identifier = ?1 WHERE sid = ?2"));
    update.bind(1, textOrNull(identifier));
    update.bind(2, Value::integer(m_sid));
    update.step();
}

const std::vector<const char*>& SessionRegistry::columnNames()
{
    // The order must match columnTypes() and the SELECT in rows(), which also takes its number of
    // columns from this list.
    static const std::vector<const char*> names{"SID",     "SERIAL#", "TYPE",   "CLIENT_IDENTIFIER", "PROCESS",
                                                "MACHINE", "PROGRAM", "OSUSER", "LOGON_TIME"};
    return names;
}

const std::vector<const char*>& SessionRegistry::columnTypes()
{
    static const std::vector<const char*> types{"NUMBER",   "NUMBER",   "VARCHAR2", "VARCHAR2", "VARCHAR2",
                                                "VARCHAR2", "VARCHAR2", "VARCHAR2", "DATE"};
    return types;
}

std::vector<std::vector<Value>> SessionRegistry::rows() const
{
    // The positions matter below: 4, 5 and 8 are process, machine and logon time. TYPE has no
    // stored column and is the constant 'USER'.
    SqliteStatement select(m_connection,
                           QStringLiteral("SELECT sid, serial, 'USER', client_identifier, process, machine,"
                                          " program, osuser, logon_time FROM sessions ORDER BY sid"));
    std::vector<std::vector<Value>> rows;
    while (select.step()) {
        // A process of this machine that ended without closing (a crash) has no
        // session any more, although its row stays until the next connection of
        // its machine registers.
        if (isOfEndedLocalProcess(select.column(4), select.column(5), select.column(8)))
            continue;
        std::vector<Value> row;
        for (int column = 0; column < int(columnNames().size()); ++column)
            row.push_back(select.column(column));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace db::sqlite
