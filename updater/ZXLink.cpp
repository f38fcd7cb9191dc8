/*
 * Builds and tears down two database connections with the queries bound to them, and points the
 * first at a database. SetDatabaseName turns a net service name into parameters and hands them to
 * SetDatabase, which stores them without opening the connection. Queries that share a connection
 * also share its transaction, so the rollback in ZXCloseDB drops the pending work of them all.
 */
#include "updater/ZXLink.h"

#include "platform/os/RegistryStore.h"
#include "updater/BDECtrlA.h"
#include "updater/Routine.h"

#include <QFile>

namespace updater {

TFuncParam::TFuncParam() : FLogin(admin::readAdminLogin())
{
    // Connections start closed; "MAIN" gets its database when the window
    // names it.
    clDatabase = std::make_unique<TDataBaseEx>(QStringLiteral("MAIN"), db::ConnectionParameters());
    clQuery1 = std::make_unique<db::Query>(*clDatabase);
    clQuery2 = std::make_unique<db::Query>(*clDatabase);
    clQuery3 = std::make_unique<db::Query>(*clDatabase);
    clQuery4 = std::make_unique<db::Query>(*clDatabase);
    clQuery5 = std::make_unique<db::Query>(*clDatabase);
    clQuery6 = std::make_unique<db::Query>(*clDatabase);
    clDatabase2 = std::make_unique<TDataBaseEx>(QStringLiteral("SUB"), db::ConnectionParameters());
    clQuery1_ForSession2 = std::make_unique<db::Query>(*clDatabase2);
    clQuery2_ForSession2 = std::make_unique<db::Query>(*clDatabase2);
}

TFuncParam::~TFuncParam()
{
    // Queries go before the connections they run on.
    clQuery1_ForSession2.reset();
    clQuery2_ForSession2.reset();
    clQuery1.reset();
    clQuery2.reset();
    clQuery3.reset();
    clQuery4.reset();
    clQuery5.reset();
    clQuery6.reset();
    clDatabase.reset();
    clDatabase2.reset();
}

void TFuncParam::DebugLogWrite(const QString& S) const
{
    // An empty path turns the log off, and a file that cannot be opened drops the line silently,
    // so the caller learns of neither.
    if (FDebugLogFile.isEmpty())
        return;
    QFile file(FDebugLogFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(S.toUtf8() + "\n");
    file.flush();
}

QString TFuncParam::GetExcelApplicationName()
{
    // The value read is dropped; the call remains for its effect on the settings file.
    ZXIniRead(QStringLiteral("Excel"), QStringLiteral("ClassName"), QStringLiteral("Excel.Application"));
    return QStringLiteral("Excel.Application");
}

QString TFuncParam::GetBDEAliasName(const QString& ADefault) const
{
    // Any other connect type returns here, before the registry is read.
    if (ZXGetConnectType() != QLatin1String("2"))
        return ADefault;
    const QString configured = os::RegistryStore().text(
        os::RegistryRoot::LocalMachine, QString::fromLatin1(OraClientKey), QString::fromLatin1(OraClientAliasValue));
    return configured.isEmpty() ? ADefault : configured;
}

void TFuncParam::SetDatabaseName(const QString& ANetServiceName)
{
    // A name of blanks only gives empty parameters, yet it is still recorded as passed.
    SetDatabase(ANetServiceName, ANetServiceName.trimmed().isEmpty() ? db::ConnectionParameters()
                                                                      : admin::databaseFor(ANetServiceName));
}

void TFuncParam::SetDatabase(const QString& AName, const db::ConnectionParameters& AParameters)
{
    // The parameters change only while the connection is closed, and it stays closed afterwards:
    // the caller has to open it.
    if (clDatabase->isOpen())
        clDatabase->close();
    FDatabaseName = AName;
    clDatabase->setParameters(AParameters);
}

void TFuncParam::ZXCloseDB()
{
    // Uncommitted work is dropped before the queries close; neither connection is closed here.
    clDatabase->rollback();
    for (db::Query* query : {clQuery1.get(), clQuery2.get(), clQuery3.get(), clQuery4.get(), clQuery5.get(),
                             clQuery6.get()})
        query->close();
    clDatabase2->rollback();
    clQuery1_ForSession2->close();
    clQuery2_ForSession2->close();
}

} // namespace updater
