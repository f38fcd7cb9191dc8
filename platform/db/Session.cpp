/*
 * Two levels of ownership share one pattern: the list owns sessions, a session owns databases, and
 * both find their items by a linear search on the name. Adding searches first and throws on a
 * match, which keeps names unique within their owner. The items live behind unique pointers, so a
 * reference handed out stays good while others are added or removed, until its own item is
 * removed.
 */
#include "platform/db/Session.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"

#include <algorithm>

namespace db {

namespace {

template <typename Owned, typename NameOf>
auto findByName(const std::vector<std::unique_ptr<Owned>>& items, const QString& name, NameOf nameOf)
{
    // Gives an iterator rather than a pointer, so that the removing methods can pass it straight
    // to erase.
    return std::find_if(items.begin(), items.end(),
                        [&](const std::unique_ptr<Owned>& item) { return sameName(nameOf(*item), name); });
}

} // namespace

Session::Session(QString name) : m_name(std::move(name)) {}

Database& Session::addDatabase(const QString& databaseName, const ConnectionParameters& parameters,
                               std::unique_ptr<StatementTranslator> translator)
{
    // Checked before anything is built, so a refused name leaves the session as it was. "SUB1" and
    // "sub1" count as the same name.
    if (findDatabase(databaseName))
        throw DatabaseError(QStringLiteral("Session %1 has a database %2 already.").arg(m_name, databaseName));
    m_databases.push_back(std::make_unique<Database>(databaseName, parameters, std::move(translator)));
    return *m_databases.back();
}

// The method is const, yet the database it gives can be changed: constness stops at the unique
// pointer.
Database* Session::findDatabase(const QString& databaseName) const
{
    const auto found = findByName(m_databases, databaseName, [](const Database& d) { return d.name(); });
    return found == m_databases.end() ? nullptr : found->get();
}

Database& Session::database(const QString& databaseName) const
{
    if (Database* found = findDatabase(databaseName))
        return *found;
    throw DatabaseError(QStringLiteral("Session %1 has no database %2.").arg(m_name, databaseName));
}

void Session::removeDatabase(const QString& databaseName)
{
    const auto found = findByName(m_databases, databaseName, [](const Database& d) { return d.name(); });
    // Erasing destroys the Database, so pointers and references to it must not be used afterwards.
    // An unknown name is no error.
    if (found != m_databases.end())
        m_databases.erase(found);
}

QStringList Session::databaseNames() const
{
    QStringList names;
    for (const auto& database : m_databases)
        names << database->name();
    return names;
}

void Session::closeAll()
{
    // The entries stay, so references to these databases remain valid.
    for (const auto& database : m_databases)
        database->close();
}

Session& SessionList::addSession(const QString& name)
{
    if (findSession(name))
        throw DatabaseError(QStringLiteral("A session %1 exists already.").arg(name));
    m_sessions.push_back(std::make_unique<Session>(name));
    return *m_sessions.back();
}

Session* SessionList::findSession(const QString& name) const
{
    const auto found = findByName(m_sessions, name, [](const Session& s) { return s.name(); });
    return found == m_sessions.end() ? nullptr : found->get();
}

Session& SessionList::session(const QString& name) const
{
    if (Session* found = findSession(name))
        return *found;
    throw DatabaseError(QStringLiteral("There is no session %1.").arg(name));
}

void SessionList::removeSession(const QString& name)
{
    const auto found = findByName(m_sessions, name, [](const Session& s) { return s.name(); });
    // The session's databases are destroyed with it: references to the session and to its
    // databases all end here.
    if (found != m_sessions.end())
        m_sessions.erase(found);
}

QStringList SessionList::sessionNames() const
{
    // In the order the sessions were added; the list is a copy that later changes don't touch.
    QStringList names;
    for (const auto& session : m_sessions)
        names << session->name();
    return names;
}

} // namespace db
