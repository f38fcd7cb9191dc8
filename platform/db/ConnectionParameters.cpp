#include "platform/db/ConnectionParameters.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace db {

namespace {

QString domainName()
{
    char buffer[256] = {};
    if (::getdomainname(buffer, sizeof buffer - 1) != 0)
        return {};
    const QString name = QString::fromLocal8Bit(buffer).trimmed();
    return name == QLatin1String("(none)") ? QString() : name;
}

QString computerName()
{
    const QString host = QSysInfo::machineHostName();
    return host.section(QLatin1Char('.'), 0, 0);
}

QString programName()
{
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return {};
}

QString loginName()
{
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return {};
}

} // namespace

SessionIdentity SessionIdentity::ofThisProcess()
{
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

} // namespace db
