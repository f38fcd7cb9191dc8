#include "platform/host/HostContext.h"

#include "platform/db/Query.h"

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
    std::array<db::Query*, 8> queries{};
    for (std::size_t i = 0; i < queries.size(); ++i)
        queries[i] = m_queries[i].get();
    context.SetHostConnection(m_sessions, session, *m_database, queries);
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
