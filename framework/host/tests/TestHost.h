#pragma once

// A stand-in for the host program in tests: a session list with the default session
// holding the host's connection to a private database (in memory, or a fresh database
// of the engine asked for), the shared queries, and a host context made current for
// the module (gFuncParam). Every message box goes to a scripted message service.

#include "framework/core/FuncParam.h"
#include "framework/host/HostCoreServices.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QString>

#include <memory>

namespace testhost {

class TestHost {
public:
    // On a private in-memory database of the embedded engine.
    TestHost();
    // On a fresh database of the engine; when the engine is not available here
    // the host has no database: available() is false and unavailableReason()
    // says why (the test skips).
    explicit TestHost(db::EngineKind engine);
    // Another workstation's host on the database another host made (see parameters()).
    explicit TestHost(const db::ConnectionParameters& existing);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    TFuncParam& context() { return *m_context; }
    db::Database& database() { return *m_database; }
    db::Query& query() { return *m_queries[0]; }
    ui::ScriptedMessageService& messages() { return m_messages; }
    bool available() const { return m_database != nullptr; }
    const QString& unavailableReason() const { return m_unavailableReason; }
    // The engine of the host's database.
    db::EngineKind engine() const { return m_engine; }
    // Where the host's database is, to open more connections to it.
    const db::ConnectionParameters& parameters() const { return m_parameters; }

    // Runs one statement of the system's dialect on the host connection.
    void run(const QString& sql);
    // Runs the statements of schema/<name>.sql.
    void loadSchema(const QString& name);
    // The first column of the first row of a select, as text.
    QString scalar(const QString& sql);

private:
    void connect();

    std::unique_ptr<db::testing::FreshDatabase> m_fresh;
    db::EngineKind m_engine = db::EngineKind::SQLite;
    db::ConnectionParameters m_parameters;
    QString m_unavailableReason;
    ui::ScriptedMessageService m_messages;
    ui::ScopedMessageService m_messageScope{m_messages};
    db::SessionList m_sessions;
    db::Database* m_database = nullptr;
    std::unique_ptr<db::Query> m_queries[8];
    std::unique_ptr<TFuncParam> m_context;
    TFuncParam* m_previousContext = nullptr;
};

// The host's log-in as the framework sees it, for the lifetime of the object: a menu
// object whose current user has the user ID, the staff code as the context's staff
// member, and the data types' services over the context installed. Everything is put
// back at the end.
class SignedIn {
public:
    SignedIn(TestHost& AHost, int AUserID, int AStaffCode);
    ~SignedIn();
    SignedIn(const SignedIn&) = delete;
    SignedIn& operator=(const SignedIn&) = delete;

private:
    TFuncParam& m_context;
    std::unique_ptr<TTessivaneAppEx> m_menu;
    TTessivaneAppEx* m_previousMenu;
    int m_previousStaffCode;
    HostCoreServices m_services;
    zx::ScopedCoreServices m_servicesScope{m_services};
};

// The source tree, for the schema files.
QString sourceTree();

} // namespace testhost
