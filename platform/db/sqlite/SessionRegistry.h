#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Value.h"

#include <QString>

#include <vector>

struct sqlite3;

namespace db::sqlite {

// Who is connected to a database file: one row per open connection of any
// process on this machine, kept in a small database beside the file
// ("<file>-sessions"; for a database in memory, in memory too). It is a file
// of its own so that registering a connection never waits for a long
// transaction on the database itself.
//
// A connection registers when it opens and removes its row when it closes.
// Rows of processes of this machine that are gone (crashed without closing)
// are dropped when a connection registers. SIDs are never reused.
class SessionRegistry {
public:
    // The registry of the database file `database`; registers the connection.
    // Throws EngineError.
    SessionRegistry(const QString& database, const SessionIdentity& identity, int busyTimeoutMs);
    // Removes the connection's row (a failure leaves a row that the next
    // connection of this machine drops).
    ~SessionRegistry();
    SessionRegistry(const SessionRegistry&) = delete;
    SessionRegistry& operator=(const SessionRegistry&) = delete;

    // The file beside a database file that holds its registry.
    static QString registryPath(const QString& database);

    qint64 sid() const { return m_sid; }
    void setClientIdentifier(const QString& identifier);

    // The columns of the session view, as Oracle's view names them.
    static const std::vector<const char*>& columnNames();
    // Declared types (LOGON_TIME is a date).
    static const std::vector<const char*>& columnTypes();
    // All rows, each with one value per column; the rows of processes of this
    // machine that have ended are left out.
    std::vector<std::vector<Value>> rows() const;

private:
    void dropRowsOfEndedProcesses();
    void insertOwnRow();
    bool isOfEndedLocalProcess(const Value& process, const Value& machine, const Value& logonTime) const;

    sqlite3* m_connection = nullptr;
    SessionIdentity m_identity;
    QString m_localMachine;  // this machine, as sessions name it
    qint64 m_sid = 0;
};

} // namespace db::sqlite
