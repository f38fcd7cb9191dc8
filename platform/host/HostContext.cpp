#include "platform/host/HostContext.h"

#include "platform/db/Query.h"
#include "platform/os/InstallationHome.h"
#include "platform/os/SystemSettings.h"

#include <QCoreApplication>
#include <QDir>

namespace host {

HostContext::HostContext(const db::ConnectionParameters& AParameters)
{
    db::Session& session = m_sessions.addSession(QStringLiteral("Default"));
    m_database = &session.addDatabase(QString::fromLatin1(DatabaseName), AParameters);
    for (auto& query : m_queries)
        query = std::make_unique<db::Query>(*m_database);

    m_context = std::make_unique<TFuncParam>();
    TFuncParam& context = *m_context;
    context.clApplication = &m_application;
    context.clSessions = &m_sessions;
    context.clSession = &session;
    context.clDatabase = m_database;
    context.reDBConnectInfo.stBDE_DATABASENAME = QString::fromLatin1(DatabaseName);
    context.clQuery1 = m_queries[0].get();
    context.clQuery2 = m_queries[1].get();
    context.clQuery3 = m_queries[2].get();
    context.clQuery4 = m_queries[3].get();
    context.clQuery5 = m_queries[4].get();
    context.clQuery6 = m_queries[5].get();
    context.clQuery7 = m_queries[6].get();
    context.clClassQuery = m_queries[7].get();
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    context.stProgramDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
}

HostContext::~HostContext()
{
    if (gFuncParam == m_context.get())
        gFuncParam = nullptr;
    if (CurrentSessions() == &m_sessions)
        SetCurrentSessions(nullptr, nullptr);
    // The queries go before their connection.
    for (auto& query : m_queries)
        query.reset();
}

db::ConnectionParameters HostContext::InstallationDatabase()
{
    return db::ConnectionParameters::fromSettings(os::systemSettings(),
                                                  os::installationFile(QStringLiteral("tessivane.db")));
}

void HostContext::open()
{
    m_database->open();
}

void HostContext::addModuleFolder(const QString& AFolder)
{
    const QDir folder(AFolder);
    const QStringList files = folder.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = folder.absoluteFilePath(file);
        if (!m_context->clModuleFiles.contains(path))
            m_context->clModuleFiles.append(path);
    }
}

} // namespace host
