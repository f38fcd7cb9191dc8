/*
 * Builds the host's database session, shared queries and context, and later adds the menu object,
 * settings and masters to that context. The context holds plain pointers while this class owns the
 * objects, so a pointer is withdrawn before its object is replaced or destroyed. The menu must be
 * started before it is asked for. Settings depend on the staff and organisation numbers already in
 * the context, so they are loaded after these are set.
 */
#include "shell/HostContext.h"

#include "shell/IdleCover.h"

#include "calc/MasterCache.h"
#include "calc/MasterFiles.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/HostFuncParam.h"
#include "framework/host/ZXModuleLoad.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/db/Query.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace host {

HostContext::HostContext(const db::ConnectionParameters& AParameters)
    : m_parameters(AParameters)
{
    db::Session& session = m_sessions.addSession(QStringLiteral("Default"));
    m_database = &session.addDatabase(QString::fromLatin1(DatabaseName), AParameters);
    for (auto& query : m_queries)
        query = std::make_unique<db::Query>(*m_database);

    m_context = std::make_unique<THostFuncParam>();
    TFuncParam& context = *m_context;
    context.clApplication = &m_application;
    std::array<db::Query*, 8> queries{};
    // The context gets plain pointers; m_queries keeps the ownership.
    for (std::size_t i = 0; i < queries.size(); ++i)
        queries[i] = m_queries[i].get();
    context.SetHostConnection(m_sessions, session, *m_database, queries);
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    // The path carries a closing slash, so "/opt/app/bin" is stored as "/opt/app/bin/". The
    // executable's folder serves until setProgramRoot replaces it.
    context.stProgramDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    // The screen shown when the workstation is left idle: the context owns it.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        context.SetIdleForm(std::make_unique<TfrmIdleCover>());
}

HostContext::~HostContext()
{
    // Here and below a shared pointer is cleared only while it still points to this host's object;
    // one set by someone else stays.
    if (m_context->clMasterLoader == m_masterLoader.get())
        m_context->clMasterLoader = nullptr;
    if (m_context->clKankyoSet == m_settings.get())
        m_context->clKankyoSet = nullptr;
    m_settings.reset();
    if (m_context->clMenu == m_menu.get())
        m_context->clMenu = nullptr;
    m_menu.reset();
    if (gFuncParam == m_context.get())
        gFuncParam = nullptr;
    if (CurrentSessions() == &m_sessions)
        SetCurrentSessions(nullptr, nullptr);
    // The queries go before their connection.
    for (auto& query : m_queries)
        query.reset();
}

void HostContext::open()
{
    m_database->open();
}

void HostContext::startMenu()
{
    if (m_menu)
        return;
    // In SQLite a second connection to ":memory:" opens a separate, empty database, so the menu
    // could not read this one through it.
    const bool inMemory =
        m_parameters.engine == db::EngineKind::SQLite && m_parameters.database == QLatin1String(":memory:");
    if (inMemory)
        m_menu = std::make_unique<TTessivaneAppEx>();
    else
        m_menu = std::make_unique<TTessivaneAppEx>(TTessivaneAppEx::SameDatabaseAs(*m_database));
    // Set before the context becomes the current one, so framework code running on it finds the
    // menu.
    m_context->clMenu = m_menu.get();
    // The host's own code (log-in, main menu, program start) runs on its context,
    // with the framework set up as for a module.
    gFuncParam = m_context.get();
    ZXModuleLoad();
}

TTessivaneAppEx& HostContext::menu()
{
    if (!m_menu)
        throw std::logic_error("the host's menu object has not been started");
    return *m_menu;
}

bool HostContext::loadSettings()
{
    TFuncParam& context = *m_context;
    // The old settings leave the context before the load, so a failure cannot leave those of an
    // earlier user in use.
    if (context.clKankyoSet == m_settings.get())
        context.clKankyoSet = nullptr;
    auto settings = std::make_unique<TZXKankyoSet>();
    // Zero means no number is known, and the key is then left as constructed.
    if (context.inSyokuinCD != 0)
        settings->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(context.inSyokuinCD);
    if (context.inKikanCD != 0)
        settings->ZXOpenKey()->ZXKikanID()->SetNumber(context.inKikanCD);
    if (!settings->LoadFromDB()) {
        m_settings.reset();
        return false;
    }
    m_settings = std::move(settings);
    context.clKankyoSet = m_settings.get();
    return true;
}

bool HostContext::loadMasters()
{
    TFuncParam& context = *m_context;
    if (context.clMasterLoader == m_masterLoader.get())
        context.clMasterLoader = nullptr;
    // The masters are read into a new object, so a partly read set never reaches the context.
    auto master = std::make_unique<TMasterInfo>();
    try {
        if (!fGetMasterInfo(*context.clQuery4, *context.clQuery5, *master))
            return false;
    } catch (const carecalc::MasterFileError& error) {
        ZXR().MError(QString::fromUtf8(error.what()));
        return false;
    }
    auto loader = std::make_unique<TMasterLoader>();
    // The loader points into the master object without owning it. Both are therefore stored
    // together, the loader first, so that no stored loader points to a freed master.
    loader->MasterInfo = master.get();
    loader->Reload = [](db::Query& AQueryA, db::Query& AQueryB, TMasterInfo& AMaster) {
        fReloadMasterInfo(AQueryA, AQueryB, AMaster);
    };
    m_masterLoader = std::move(loader);
    m_masterInfo = std::move(master);
    context.clMasterLoader = m_masterLoader.get();
    return true;
}

void HostContext::setProgramRoot(const QString& AFolder)
{
    m_context->stProgramDir = QDir(AFolder).absolutePath() + QLatin1Char('/');
}

QString HostContext::databaseDisplayName() const
{
    if (m_parameters.engine == db::EngineKind::SQLite)
        return m_parameters.database;
    // An empty host is shown as localhost and port 0 is left out: database "care" on port 5433
    // gives "care（サーバー localhost:5433）".
    QString server = m_parameters.host.isEmpty() ? QStringLiteral("localhost") : m_parameters.host;
    if (m_parameters.port != 0)
        server += QLatin1Char(':') + QString::number(m_parameters.port);
    return QStringLiteral("%1（サーバー %2）").arg(m_parameters.database, server);
}

void HostContext::addModuleFolder(const QString& AFolder)
{
    const QDir folder(AFolder);
    // Names are sorted, so the order does not depend on the file system. A path already known is
    // not added again, so adding a folder twice changes nothing.
    const QStringList files = folder.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = folder.absoluteFilePath(file);
        if (!m_context->clModuleFiles.contains(path))
            m_context->clModuleFiles.append(path);
    }
}

} // namespace host
