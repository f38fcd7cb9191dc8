#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {

// A session is a named set of database connections in which a database name
// stands for one connection. The same database name in two sessions means two
// connections to that database, each with its own transaction: the host's
// session holds the host's connection, and a module that runs its data work
// in a session of its own ("SUB1", "SUB2", ...) gets connections of its own.
// Names compare with ASCII letters without case.
class Session {
public:
    explicit Session(QString name);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const QString& name() const { return m_name; }

    // Adds a connection under a database name (not yet connected); throws
    // DatabaseError when the session has that name already.
    Database& addDatabase(const QString& databaseName, const ConnectionParameters& parameters,
                          std::unique_ptr<StatementTranslator> translator = {});
    // The connection of that name, or none.
    Database* findDatabase(const QString& databaseName) const;
    // The connection of that name; throws DatabaseError when there is none.
    Database& database(const QString& databaseName) const;
    // Closes and removes the connection of that name, when there is one.
    void removeDatabase(const QString& databaseName);
    QStringList databaseNames() const;

    // Closes every connection of the session (they stay in it).
    void closeAll();

private:
    QString m_name;
    std::vector<std::unique_ptr<Database>> m_databases;
};

// The sessions of a program, by name.
class SessionList {
public:
    SessionList() = default;
    SessionList(const SessionList&) = delete;
    SessionList& operator=(const SessionList&) = delete;

    // Throws DatabaseError when a session of that name exists.
    Session& addSession(const QString& name);
    Session* findSession(const QString& name) const;
    // Throws DatabaseError when there is no session of that name.
    Session& session(const QString& name) const;
    // Closes the session's connections and removes it, when there is one.
    void removeSession(const QString& name);
    QStringList sessionNames() const;

private:
    std::vector<std::unique_ptr<Session>> m_sessions;
};

} // namespace db
