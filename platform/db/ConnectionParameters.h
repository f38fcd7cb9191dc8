#pragma once

#include <QString>

#include <optional>

namespace os {
class IniFile;
}

namespace db {

// The database engines the layer can connect to.
enum class EngineKind { SQLite, PostgreSQL };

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

// How to reach a database: the engine and, for the embedded engine, the file;
// for a server, where it runs and who logs in.
struct ConnectionParameters {
    EngineKind engine = EngineKind::SQLite;
    // SQLite: the database file, or ":memory:" for a private database in memory.
    // PostgreSQL: the name of the database on the server.
    QString database;

    // PostgreSQL only. The host name or address, or the folder of the server's
    // socket (a path); empty: the server's own default. Port 0: the default.
    QString host;
    int port = 0;
    QString user;
    // The password when the installation's settings hold one; otherwise the
    // server's password file answers (passwordFile, or the login user's
    // ~/.pgpass). Never written anywhere by this layer.
    QString password;
    QString passwordFile;
    // How long opening a connection may take before it fails.
    int connectTimeoutSeconds = 10;

    // Create the database when it does not exist yet (only the program that
    // sets up an installation does so; everyone else gets an error).
    bool createIfMissing = false;
    // How long a statement waits for another connection's write lock before
    // it fails with ORA-00054.
    int busyTimeoutMs = 60000;
    SessionIdentity identity = SessionIdentity::ofThisProcess();

    static ConnectionParameters sqliteFile(const QString& path);
    static ConnectionParameters inMemory();
    static ConnectionParameters server(const QString& host, int port, const QString& database, const QString& user);

    // A server written as a URL: postgresql://user@host:port/database. The
    // host may instead be given as "?host=/socket/folder", the password file
    // as "?passfile=/path". A password in the URL is refused: it would show
    // in process lists and shell histories. Nothing for any other text.
    static std::optional<ConnectionParameters> fromServerUrl(const QString& url);

    // The installation's database as its settings file names it, in section
    // [Database]:
    //   Engine=PostgreSQL        (or SQLite, the default)
    //   File=<path>              SQLite: the database file (default
    //                            `defaultFile`); a relative path is one of
    //                            the installation home, the folder of the
    //                            settings file. A database in memory is
    //                            refused (DatabaseError): it would vanish
    //                            with the program.
    //   Host=, Port=, Name=, User=, Password=, PasswordFile=   PostgreSQL
    static ConnectionParameters fromSettings(const os::IniFile& settings, const QString& defaultFile);

    // Where the database is, for messages: the file, or "name on host:port".
    // Never the password.
    QString displayName() const;
};

} // namespace db
