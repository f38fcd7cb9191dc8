/*
 * Builds a test's host around one database connection: the constructors settle the connection
 * parameters, and connect() opens the session, the queries and the host context, then makes that
 * context current through gFuncParam. The destructor puts the previous context back, so hosts that
 * overlap have to end in the reverse order of their creation. SignedIn does the same kind of
 * exchange on a context that already exists.
 */
#include "TestHost.h"

#include "framework/core/ZXSql.h"
#include "framework/host/HostFuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Script.h"

#include <QFile>

#include <stdexcept>

namespace testhost {

QString sourceTree()
{
    // The environment wins over the path compiled in; a variable that is set but empty counts as
    // not set.
    const QByteArray fromEnvironment = qgetenv("TESSIVANE_SOURCE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : QString::fromLocal8Bit(fromEnvironment);
}

namespace {

// Runs at the start and at the end of a host, so that neither SQL builder nor the current sessions
// keep pointing at the database of another host.
void forgetBuilderState()
{
    for (TZXSQL* sql : {&ZXS(), &ZXS2()}) {
        sql->Ini(nullptr, rmNone);
        sql->SetDataBase(nullptr);
    }
    SetCurrentSessions(nullptr, nullptr);
}

} // namespace

TestHost::TestHost() : m_parameters(db::ConnectionParameters::inMemory())
{
    connect();
}

TestHost::TestHost(db::EngineKind engine) : m_engine(engine)
{
    m_fresh = db::testing::freshDatabase(engine);
    if (!m_fresh) {
        // Unconnected queries, so that a fixture can still name them before it skips.
        m_unavailableReason = db::testing::unavailableReason(engine);
        for (auto& query : m_queries)
            query = std::make_unique<db::Query>();
        return;
    }
    m_parameters = m_fresh->parameters();
    connect();
}

TestHost::TestHost(const db::ConnectionParameters& existing) : m_engine(existing.engine), m_parameters(existing)
{
    connect();
}

void TestHost::connect()
{
    db::Session& session = m_sessions.addSession(QStringLiteral("Default"));
    m_database = &session.addDatabase(QStringLiteral("TESSIVANE"), m_parameters);
    for (auto& query : m_queries)
        query = std::make_unique<db::Query>(*m_database);

    m_context = std::make_unique<THostFuncParam>();
    TFuncParam& context = *m_context;
    // The context gets plain pointers; m_queries keeps the ownership.
    std::array<db::Query*, 8> queries{};
    for (std::size_t i = 0; i < queries.size(); ++i)
        queries[i] = m_queries[i].get();
    context.SetHostConnection(m_sessions, session, *m_database, queries);
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    context.inSyokuinCD = 501;

    forgetBuilderState();
    // Exchanged as the last step, so a connection that throws leaves the previous context current.
    m_previousContext = gFuncParam;
    gFuncParam = m_context.get();
}

TestHost::~TestHost()
{
    // Without an engine connect() never ran, so gFuncParam was not exchanged and must not be
    // overwritten here.
    if (!m_context)
        return;
    gFuncParam = m_previousContext;
    forgetBuilderState();
}

SignedIn::SignedIn(TestHost& AHost, int AUserID, int AStaffCode)
    : m_context(AHost.context())
    , m_menu(std::make_unique<TTessivaneAppEx>())
    , m_previousMenu(m_context.clMenu)
    , m_previousStaffCode(m_context.inSyokuinCD)
{
    auto user = std::make_unique<TZXUser>();
    user->UserID()->SetNumber(AUserID);
    m_menu->SetUser(std::move(user));
    m_context.clMenu = m_menu.get();
    m_context.inSyokuinCD = AStaffCode;
}

SignedIn::~SignedIn()
{
    // The menu pointer is put back before m_menu is destroyed with the members, so the context is
    // not left with a dangling one.
    m_context.clMenu = m_previousMenu;
    m_context.inSyokuinCD = m_previousStaffCode;
}

void TestHost::run(const QString& sql)
{
    db::Query statement(*m_database);
    statement.setSql(sql);
    statement.execute();
}

void TestHost::loadSchema(const QString& name)
{
    QFile file(sourceTree() + QStringLiteral("/schema/") + name + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("schema file not found: " + file.fileName().toStdString());
    const db::Script script = db::Script::parse(QString::fromUtf8(file.readAll()));
    for (const db::Script::Statement& statement : script.statements)
        run(statement.sql);
}

QString TestHost::scalar(const QString& sql)
{
    db::Query select(*m_database);
    select.setSql(sql);
    select.open();
    // A select without rows gives a null QString, not an error.
    return select.eof() ? QString() : select.field(0).asText();
}

} // namespace testhost
