/*
 * Builds the description of a database connection from a file path, server details, a URL or the
 * settings file, and works out who this process is for the session view. The URL and settings
 * readers check their input and then hand over to sqliteFile or server, which leave untouched
 * fields at their defaults. Text that is not a usable URL gives an empty optional, whereas wrong
 * settings throw a DatabaseError that names the settings file.
 */
#include "platform/db/ConnectionParameters.h"

#include "platform/db/DatabaseError.h"
#include "platform/os/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>

#include <pwd.h>
#include <unistd.h>

namespace db {

namespace {

QString domainName()
{
    // The buffer starts zeroed and the call is told of one byte less, so the text ends in a zero
    // even when the name fills the space.
    char buffer[256] = {};
    if (::getdomainname(buffer, sizeof buffer - 1) != 0)
        return {};
    const QString name = QString::fromLocal8Bit(buffer).trimmed();
    // Linux answers "(none)" when no domain is set; that counts as no domain.
    return name == QLatin1String("(none)") ? QString() : name;
}

QString computerName()
{
    const QString host = QSysInfo::machineHostName();
    // A host name "ws12.office.local" gives "ws12"; a name without a dot is kept whole.
    return host.section(QLatin1Char('.'), 0, 0);
}

QString programName()
{
    // Qt knows the program's path once an application object exists; before that the program name
    // stays empty.
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return {};
}

QString loginName()
{
    // Goes by the effective user id. getpwuid returns null for an id without an account entry, and
    // the name is then empty.
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return {};
}

} // namespace

SessionIdentity SessionIdentity::ofThisProcess()
{
    // The separator is written even without a domain: host "ws12" alone gives "\ws12".
    return SessionIdentity{::getpid(), domainName() + QLatin1Char('\\') + computerName(),
                           programName(), loginName()};
}

ConnectionParameters ConnectionParameters::sqliteFile(const QString& path)
{
    ConnectionParameters parameters;
    parameters.engine = EngineKind::SQLite;
    parameters.database = path;
    return parameters;
}

ConnectionParameters ConnectionParameters::inMemory()
{
    return sqliteFile(QStringLiteral(":memory:"));
}

ConnectionParameters ConnectionParameters::server(const QString& host, int port, const QString& database,
                                                  const QString& user)
{
    ConnectionParameters parameters;
    parameters.engine = EngineKind::PostgreSQL;
    parameters.host = host;
    parameters.port = port;
    parameters.database = database;
    parameters.user = user;
    return parameters;
}

std::optional<ConnectionParameters> ConnectionParameters::fromServerUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    // Both spellings of the scheme are accepted. The password test comes before anything is taken
    // from the URL, so none reaches the parameters.
    if (!parsed.isValid()
        || (parsed.scheme() != QLatin1String("postgresql") && parsed.scheme() != QLatin1String("postgres"))
        || !parsed.password().isEmpty())
        return std::nullopt;
    const QUrlQuery query(parsed);
    QString host = parsed.host();
    // A host in the query part wins over the one before the path. This is how a socket folder is
    // given, since its slashes cannot stand in the host part.
    if (query.hasQueryItem(QStringLiteral("host")))
        host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    // The path starts with a slash: "/shop" names the database "shop". An empty path or one with a
    // further slash, such as "/shop/x", is refused.
    const QString database = parsed.path(QUrl::FullyDecoded).mid(1);
    if (database.isEmpty() || database.contains(QLatin1Char('/')))
        return std::nullopt;
    // A URL without a port yields 0, which stands for the default port.
    ConnectionParameters parameters =
        server(host, parsed.port(0), database, parsed.userName(QUrl::FullyDecoded));
    parameters.passwordFile = query.queryItemValue(QStringLiteral("passfile"), QUrl::FullyDecoded);
    return parameters;
}

ConnectionParameters ConnectionParameters::fromSettings(const os::IniFile& settings, const QString& defaultFile)
{
    const QString section = QStringLiteral("Database");
    const QString engine = settings.value(section, QStringLiteral("Engine"));
    // A missing Engine entry means SQLite, and letter case does not matter, so "sqlite" works too.
    if (engine.isEmpty() || engine.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0) {
        const QString file = settings.value(section, QStringLiteral("File"));
        if (file.isEmpty())
            return sqliteFile(defaultFile);
        // A database in memory vanishes with the program: whatever a program of the
        // installation wrote there would be lost, while it reported success.
        if (file == inMemory().database)
            throw DatabaseError(QStringLiteral("%1: [Database] File=%2 names a database in memory, which is lost when "
                                               "the program ends: an installation keeps its database in a file.")
                                    .arg(settings.path(), file));
        // A relative file is one of the installation home, where the settings file is,
        // whatever folder the program was started in.
        return sqliteFile(QDir::cleanPath(QFileInfo(settings.path()).absoluteDir().absoluteFilePath(file)));
    }
    if (engine.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) != 0)
        throw DatabaseError(QStringLiteral("%1: [Database] Engine=%2 is no database engine (SQLite or PostgreSQL).")
                                .arg(settings.path(), engine));
    const QString portText = settings.value(section, QStringLiteral("Port"));
    bool portValid = true;
    // An empty entry leaves portValid true and gives 0. "abc" fails the conversion, and 70000
    // converts but fails the range test below.
    const int port = portText.isEmpty() ? 0 : portText.toInt(&portValid);
    if (!portValid || port < 0 || port > 65535)
        throw DatabaseError(QStringLiteral("%1: [Database] Port=%2 is no port number.").arg(settings.path(), portText));
    const QString name = settings.value(section, QStringLiteral("Name"));
    if (name.isEmpty())
        throw DatabaseError(QStringLiteral("%1: [Database] Name is missing: the database on the server is not named.")
                                .arg(settings.path()));
    ConnectionParameters parameters = server(settings.value(section, QStringLiteral("Host")), port, name,
                                             settings.value(section, QStringLiteral("User")));
    // Both entries may be missing; the fields are then empty.
    parameters.password = settings.value(section, QStringLiteral("Password"));
    parameters.passwordFile = settings.value(section, QStringLiteral("PasswordFile"));
    return parameters;
}

QString ConnectionParameters::displayName() const
{
    if (engine == EngineKind::SQLite)
        return database;
    // Port 0 is left out: "shop on db1:5433" with a port, "shop on db1" without, and "shop on the
    // local server" when no host is given either.
    QString where = host.isEmpty() ? QStringLiteral("the local server") : host;
    if (port != 0)
        where += QLatin1Char(':') + QString::number(port);
    return QStringLiteral("%1 on %2").arg(database, where);
}

} // namespace db
