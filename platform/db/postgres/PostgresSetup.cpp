#include "platform/db/postgres/PostgresSetup.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresSupport.h"

#include <QFile>

#include <libpq-fe.h>

namespace db::postgres {

namespace {

// Raised whenever setup.sql changes what it creates.
constexpr int SetupVersion = 4;

QString setupScript()
{
    QFile file(QStringLiteral(":/db/postgres/setup.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw engineError(oracle_code::InternalError, QStringLiteral("the database preparation script is missing"));
    return QString::fromUtf8(file.readAll()).replace(QLatin1String("@SETUP_VERSION@"), QString::number(SetupVersion));
}

} // namespace

int setupVersion()
{
    return SetupVersion;
}

void prepareDatabase(pg_conn* connection)
{
    const QString script = setupScript();
    executeSql(connection, QStringLiteral("BEGIN"));
    try {
        executeSql(connection, script);
        executeSql(connection, QStringLiteral("COMMIT"));
    } catch (const EngineError& error) {
        PQclear(PQexec(connection, "ROLLBACK"));
        const QString database = QString::fromUtf8(PQdb(connection));
        throw error.withEntry({oracleMessage(oracle_code::InternalError,
                                             QStringLiteral("database %1 is not prepared for the system, and this "
                                                            "login could not prepare it (it needs the right to create "
                                                            "the orafce extension and the schema tessivane)")
                                                 .arg(database)),
                               oracle_code::InternalError});
    }
}

} // namespace db::postgres
