/*
 * Opens connections to the server and creates, finds or drops whole databases on it.
 * connectToServer turns the parameters into libpq settings and gives back an open connection or
 * throws an EngineError with the server's reason. The other operations reach the server through it
 * as well, but by way of the maintenance database, since the database they deal with may not exist
 * or must not be in use by their own session. Those connections last for one call and are closed
 * by OwnedConnection, also when an error is thrown.
 */
#include "platform/db/postgres/PostgresServer.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresSupport.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace db::postgres {

namespace {

constexpr int LogonDenied = 1017;  // ORA-01017 invalid username/password; logon denied

// Notices (a schema that exists already, ...) are no business of the user.
void ignoreNotice(void*, const char*) {}

struct ConnectionCloser {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
using OwnedConnection = std::unique_ptr<PGconn, ConnectionCloser>;

OwnedConnection connectToMaintenance(const ConnectionParameters& parameters)
{
    return OwnedConnection(connectToServer(parameters, QLatin1String(maintenanceDatabase)));
}

// CREATE and DROP DATABASE take no parameters for names, so the name has to be quoted into the
// text. The result includes the quotes, with inner ones doubled: my"db becomes "my""db". libpq
// allocates the quoted text, which is copied and then given back with PQfreemem.
QByteArray quotedIdentifier(PGconn* connection, const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    char* quoted = PQescapeIdentifier(connection, utf8.constData(), size_t(utf8.size()));
    if (!quoted)
        throw engineError(oracle_code::InvalidIdentifier, QStringLiteral("%1 cannot be a database name").arg(name));
    const QByteArray result(quoted);
    PQfreemem(quoted);
    return result;
}

} // namespace

// The caller owns the connection returned and must end it with PQfinish. A busyTimeoutMs of 0 or
// less reaches the server as lock_timeout=0, which waits for locks without limit.
pg_conn* connectToServer(const ConnectionParameters& parameters, const QString& database)
{
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    auto add = [&](const char* key, const QByteArray& value) {
        keys.emplace_back(key);
        values.push_back(value);
    };
    add("dbname", database.toUtf8());
    // Settings left empty, and a port of 0, are not passed on, so libpq fills them in from its
    // environment variables or defaults.
    if (!parameters.host.isEmpty())
        add("host", parameters.host.toUtf8());
    if (parameters.port != 0)
        add("port", QByteArray::number(parameters.port));
    if (!parameters.user.isEmpty())
        add("user", parameters.user.toUtf8());
    if (!parameters.password.isEmpty())
        add("password", parameters.password.toUtf8());
    if (!parameters.passwordFile.isEmpty())
        add("passfile", parameters.passwordFile.toUtf8());
    // libpq takes 0 as no limit, so anything below 1 is raised to 1 second.
    add("connect_timeout", QByteArray::number(std::max(1, parameters.connectTimeoutSeconds)));
    add("client_encoding", "UTF8");
    add("application_name", "");
    // Unqualified tables are public's; the system's operators (schema
    // tessivane) come before the built-in ones they stand in for.
    add("options", "-c search_path=public,tessivane,pg_catalog -c DateStyle=ISO,YMD -c IntervalStyle=postgres"
                   " -c lock_timeout=" + QByteArray::number(std::max(0, parameters.busyTimeoutMs)));

    // libpq wants two parallel arrays of C strings. They point into keys and values, which must
    // stay unchanged until the connection is made.
    std::vector<const char*> keyPointers;
    std::vector<const char*> valuePointers;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        keyPointers.push_back(keys[index].constData());
        valuePointers.push_back(values[index].constData());
    }
    // A null key marks the end of the list, as no count is passed.
    keyPointers.push_back(nullptr);
    valuePointers.push_back(nullptr);

    // The database name is a name, never a connection string of its own.
    PGconn* connection = PQconnectdbParams(keyPointers.data(), valuePointers.data(), 0);
    if (connection && PQstatus(connection) == CONNECTION_OK) {
        PQsetNoticeProcessor(connection, ignoreNotice, nullptr);
        return connection;
    }
    ConnectionParameters where = parameters;
    where.database = database;
    // A null connection means libpq could not allocate one. Otherwise the message belongs to the
    // connection and has to be copied before PQfinish, which a failed connection needs too.
    QString reason = connection ? QString::fromUtf8(PQerrorMessage(connection)).trimmed()
                                : QStringLiteral("out of memory");
    const bool needsPassword = connection && PQconnectionNeedsPassword(connection);
    if (needsPassword)
        reason += QStringLiteral(" (no password was given: set one in the settings or in the server's password file)");
    PQfinish(connection);
    // The error carries two entries: CannotConnect with the database's name, then the reason. The
    // second has code 1017 when a password was wanted and none was given, else CannotConnect
    // again.
    const int reasonCode = needsPassword ? LogonDenied : oracle_code::CannotConnect;
    throw EngineError({
        {oracleMessage(oracle_code::CannotConnect, QStringLiteral("cannot connect to database %1").arg(where.displayName())),
         oracle_code::CannotConnect},
        {oracleMessage(reasonCode, reason), reasonCode}});
}

// False means the server answered and has no database of exactly this name; a server that cannot
// be reached throws instead.
bool databaseExists(const ConnectionParameters& parameters)
{
    const OwnedConnection connection = connectToMaintenance(parameters);
    const Result found = executeSql(connection.get(), QStringLiteral("SELECT 1 FROM pg_catalog.pg_database WHERE datname = $1"),
                                    {parameters.database.toUtf8()});
    return PQntuples(found.get()) > 0;
}

// With a template the new database is a copy of it, encoding and locale included; without one it
// starts from template0 with settings of its own.
void createDatabase(const ConnectionParameters& parameters, const QString& templateDatabase)
{
    const OwnedConnection connection = connectToMaintenance(parameters);
    const QByteArray name = quotedIdentifier(connection.get(), parameters.database);
    if (!templateDatabase.isEmpty()) {
        // Copying the files is quicker than logging every page of them.
        const QByteArray strategy = PQserverVersion(connection.get()) >= 150000 ? " STRATEGY FILE_COPY" : "";
        executeSql(connection.get(), QString::fromUtf8("CREATE DATABASE " + name + " TEMPLATE "
                                                       + quotedIdentifier(connection.get(), templateDatabase)
                                                       + strategy));
        return;
    }
    // PostgreSQL accepts an encoding or locale other than the template's only from template0.
    // Collation "C" sorts by bytes, independent of the server's system locale.
    const QByteArray create = "CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C'";
    // Upper and lower case of every script where the server has the locale.
    Result result(PQexec(connection.get(), (create + " LC_CTYPE 'C.UTF-8'").constData()));
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK && state && QByteArray(state) == "22023")
        result.reset(PQexec(connection.get(), create.constData()));
    // Judges the result of the last attempt made; release() hands it over so that it is not
    // cleared twice.
    checked(connection.get(), result.release());
}

// A missing database is no error, and FORCE ends the sessions still connected to it, which would
// otherwise make the server refuse.
void dropDatabase(const ConnectionParameters& parameters)
{
    const OwnedConnection connection = connectToMaintenance(parameters);
    const QByteArray name = quotedIdentifier(connection.get(), parameters.database);
    executeSql(connection.get(), QString::fromUtf8("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)"));
}

} // namespace db::postgres
