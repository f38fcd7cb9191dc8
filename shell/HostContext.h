#pragma once

// What the host program owns for the modules it runs: its application object, the
// database connection in the default session with the shared queries, and the host
// context that hands all of them to every module call.

#include "framework/core/FuncParam.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Session.h"
#include "platform/ui/Application.h"

#include <QWidget>

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace db {
class Query;
}

class TMasterInfo;
class TTessivaneAppEx;
class TZXKankyoSet;

namespace host {

class HostContext {
public:
    // The database name modules bind their data components to.
    static constexpr char DatabaseName[] = "TESSIVANE";

    // A host on the database the parameters describe; the connection opens with
    // the first statement (open() opens it at once).
    explicit HostContext(const db::ConnectionParameters& AParameters);
    ~HostContext();
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;

    // Opens the connection; raises db::DatabaseError when it cannot be made.
    void open();

    // Makes the host's menu object (the current user, the registry, the operation
    // groups and the program start) and hands it to the context. On a database file
    // or server its start-up load runs on a second connection of its own; on a
    // database in memory there is no second connection and it starts empty.
    void startMenu();
    // The menu object; startMenu() must have run (std::logic_error otherwise).
    TTessivaneAppEx& menu();

    // Loads the environment settings of the current staff member and organisation into
    // the context (which starts the idle count); false when they cannot be read (the
    // failure is shown), and the context then has none.
    bool loadSettings();
    // Reads the calculation masters (organisations, offices, resources and the fee
    // schedule) on two of the shared queries and hands them to the context, where the
    // modules name, price and list organisations with them; false when the read fails
    // (the failure is shown), and the context then holds none.
    bool loadMasters();

    // Where the modules of the registry's programs lie: their module folders are
    // taken below this folder.
    void setProgramRoot(const QString& AFolder);

    // Which database is open, for the window and the messages: the file, or the
    // server and the database name.
    QString databaseDisplayName() const;

    TFuncParam& context() { return *m_context; }
    db::Database& database() { return *m_database; }
    ui::Application& application() { return m_application; }

    // The module files the host knows (for loading modules by name): every module
    // file ("*.so") in the folder.
    void addModuleFolder(const QString& AFolder);

private:
    db::ConnectionParameters m_parameters;
    ui::Application m_application;
    db::SessionList m_sessions;
    db::Database* m_database = nullptr;
    std::array<std::unique_ptr<db::Query>, 8> m_queries;
    std::unique_ptr<TFuncParam> m_context;
    // Goes before the context and the connection it reads.
    std::unique_ptr<TTessivaneAppEx> m_menu;
    std::unique_ptr<TZXKankyoSet> m_settings;
    std::unique_ptr<TMasterInfo> m_masterInfo;
    std::unique_ptr<TMasterLoader> m_masterLoader;
};

} // namespace host
