#pragma once

// What the tests of the exclusive-control and access objects share: a host on a fresh
// database of one engine with the BASIC and GROUPWARE schemas and the installation's
// exclusive-control rows, and workstations: further connections to the same database,
// each with its own identity in the session view and its own control object.

#include "framework/host/tests/TestHost.h"
#include "framework/core/ZXSystemCtrl.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QString>

#include <memory>

namespace systemtest {

// A host over the engine, with the schemas and rows 2 and 3 of BASIC.ＺＸ汎用排他制御.
// available() is false (the test skips) when the engine is not there.
std::unique_ptr<testhost::TestHost> makeHost(db::EngineKind engine);

// The connection parameters of another workstation on the host's database: this
// process, on the machine AMachine.
db::ConnectionParameters workstationParameters(const testhost::TestHost& host, const QString& machine);

// Another workstation: a connection named by its client identifier (as the host
// program names its sessions), a query on it and a control object using both.
class Workstation {
public:
    Workstation(const testhost::TestHost& host, const QString& machine,
                const QString& clientIdentifier = QStringLiteral("tessivane"));
    ~Workstation();

    db::Database& database() { return *m_database; }
    TZXSystemCtrl& ctrl() { return m_ctrl; }
    // The session's SID as the session view shows it.
    qint64 sid();
    // Ends the session: the connection closes.
    void logout() { m_database->close(); }

private:
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<db::Query> m_query;
    TZXSystemCtrl m_ctrl;
};

// The first column of the first row of a select on the connection, as text; empty
// when there is no row.
QString scalar(db::Database& database, const QString& sql);
int count(db::Database& database, const QString& sql);

} // namespace systemtest
