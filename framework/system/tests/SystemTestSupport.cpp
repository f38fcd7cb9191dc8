/*
 * Sets up what the system tests need on a live database and opens further sessions beside the
 * host's. A host comes first, with its schemas and control rows. A workstation then joins the
 * host's database through parameters copied from the host, carrying this process's ID and a
 * machine name of its own. Its control object works through raw pointers to the connection and
 * query that the workstation owns. Two helpers read a single value over a given connection.
 */
#include "SystemTestSupport.h"

#include <unistd.h>

namespace systemtest {

std::unique_ptr<testhost::TestHost> makeHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    // An unavailable host is still returned, so the caller can ask it for the reason; no schema or
    // row is attempted.
    if (!host->available())
        return host;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    host->run(QStringLiteral("insert into BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ) values (2)"));
    host->run(QStringLiteral("insert into BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ) values (3)"));
    return host;
}

db::ConnectionParameters workstationParameters(const testhost::TestHost& host, const QString& machine)
{
    db::ConnectionParameters parameters = host.parameters();
    // The host has already made the database, so a workstation may only join it.
    parameters.createIfMissing = false;
    parameters.identity.processId = ::getpid();
    parameters.identity.machine = machine;
    return parameters;
}

Workstation::Workstation(const testhost::TestHost& host, const QString& machine, const QString& clientIdentifier)
{
    const db::ConnectionParameters parameters = workstationParameters(host, machine);
    m_database = std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), parameters);
    m_database->open();
    m_database->setClientIdentifier(clientIdentifier);
    m_query = std::make_unique<db::Query>(*m_database);
    m_ctrl.SetConnection({m_database.get(), m_query.get()});
    m_ctrl.SetWorkstation({parameters.identity.processId, machine});
}

Workstation::~Workstation()
{
    // The query goes first; m_ctrl and then m_database follow in reverse order of declaration.
    m_query.reset();
}

qint64 Workstation::sid()
{
    db::Query query(*m_database);
    query.setSql(QStringLiteral("select SID from SYS.V_$SESSION where PROCESS = :process and UPPER(MACHINE) = :machine"));
    query.parameter(QStringLiteral("process")).setText(QString::number(m_ctrl.Workstation().ProcessID));
    query.parameter(QStringLiteral("machine")).setText(m_ctrl.Workstation().Machine.toUpper());
    query.open();
    // 0 stands for no matching session. Both sides of the machine comparison are in upper case, so
    // the case of the name does not matter.
    return query.eof() ? 0 : query.field(0).asInteger();
}

QString scalar(db::Database& database, const QString& sql)
{
    db::Query select(database);
    select.setSql(sql);
    select.open();
    return select.eof() ? QString() : select.field(0).asText();
}

int count(db::Database& database, const QString& sql)
{
    return scalar(database, sql).toInt();
}

} // namespace systemtest
