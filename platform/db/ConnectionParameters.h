#pragma once

#include <QString>

namespace db {

// The database engines the layer can connect to.
enum class EngineKind { SQLite };

// Who a connection belongs to, as the session view shows it: the client
// process, its machine ("DOMAIN\COMPUTER"), the program and the login user.
struct SessionIdentity {
    qint64 processId = 0;
    QString machine;
    QString program;
    QString osUser;

    // This process on this machine. The machine is the domain (or NIS domain
    // name; empty when there is none), "\" and the host name up to its first
    // dot: the form in which programs compare their own machine with the
    // session view.
    static SessionIdentity ofThisProcess();
};

// How to reach a database: the engine and, for the embedded engine, the file.
struct ConnectionParameters {
    EngineKind engine = EngineKind::SQLite;
    // SQLite: the database file, or ":memory:" for a private database in memory.
    QString database;
    // Create the database when it does not exist yet (only the program that
    // sets up an installation does so; everyone else gets an error).
    bool createIfMissing = false;
    // How long a statement waits for another connection's write lock before
    // it fails with ORA-00054.
    int busyTimeoutMs = 60000;
    SessionIdentity identity = SessionIdentity::ofThisProcess();

    static ConnectionParameters sqliteFile(const QString& path);
    static ConnectionParameters inMemory();
};

} // namespace db
