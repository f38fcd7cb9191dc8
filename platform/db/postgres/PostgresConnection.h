#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Engine.h"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>
#include <vector>

struct pg_conn;

namespace db::postgres {

class PostgresConnection;

// A statement prepared on the server under its name, shared by the statements of one
// connection with its text and parameter types (each with values of its own): the server
// parses and plans it once for all of them, and several can run in one pipeline. The
// server forgets it when the last of them lets it go.
class ServerStatement {
public:
    ServerStatement(PostgresConnection& connection, QByteArray key, QByteArray name);
    ~ServerStatement();
    ServerStatement(const ServerStatement&) = delete;
    ServerStatement& operator=(const ServerStatement&) = delete;

    const QByteArray& name() const { return m_name; }
    // Whether the server has it (else it is being prepared, or it could not be).
    bool prepared() const { return m_prepared; }
    void setPrepared() { m_prepared = true; }

private:
    friend class PostgresConnection;
    PostgresConnection& m_connection;
    const QByteArray m_key;
    const QByteArray m_name;
    bool m_prepared = false;
};

// A connection to a PostgreSQL server (libpq). The system's schemas are the
// server's schemas; the database is prepared for the system's statements
// (see setup.sql) by the first connection that finds it unprepared.
//
// Outside a transaction every statement commits by itself. Inside one, each
// statement runs after a savepoint that stands for the transaction's state
// just before it, so a failing statement is undone alone and the transaction
// goes on, as the layer promises; unless the caller rolls the transaction back
// whole on any failure, when a statement runs without one (a first run keeps
// it, whether it prepares its text or takes what another statement of the
// text prepared: it may be retried). The savepoint is left standing
// after a statement that changed nothing (a plain query), so a run of reads
// sets it once, and set afresh, the old one released, before the statement
// after one that changed something. Rows read
// "for update" stay locked until the transaction ends; another connection's
// "for update" on them waits (up to the busy timeout, then ORA-00054).
//
// The session view SYS.V_$SESSION lists the server's sessions of the
// database; this connection registers its client process, machine, program
// and login user for it, and shows its client identifier as its application
// name.
class PostgresConnection final : public EngineConnection {
public:
    // Connects (creating the database first when asked to and it is missing)
    // and prepares the connection. Throws EngineError (ORA-12154 first) with
    // the server's reason when the server cannot be reached or refuses.
    explicit PostgresConnection(const ConnectionParameters& parameters);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    std::unique_ptr<EngineStatement> prepare(const QString& engineSql) override;
    std::unique_ptr<EngineStatement> prepareCursor(const QString& engineSql) override;
    qint64 rowsReceived() const override { return m_rowsReceived; }

    void begin() override;
    void beginRead() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    void setSavepoint(const QByteArray& name) override;
    void rollbackToSavepoint(const QByteArray& name) override;
    void releaseSavepoint(const QByteArray& name) override;
    void setUndoStatementsAlone(bool alone) override { m_undoStatementsAlone = alone; }
    // Inside a transaction the statements go in one pipeline (one round trip), each with the
    // savepoint steps it would have alone; a text of several statements or a cursor, and
    // what follows it, runs at its step().
    bool sendsTogether() const override { return true; }
    void runAhead(const std::vector<EngineStatement*>& statements) override;
    // The server frees the prepared statements with the session: none is deallocated after.
    void closing() override { m_closing = true; }

    void setClientIdentifier(const QString& identifier) override;
    QStringList tableNames() override;

    // --- For the statements of this connection.
    pg_conn* handle() const { return m_connection; }
    // Runs `work` so that its failure undoes only its own work: within a
    // savepoint inside a transaction; outside one, within a transaction of
    // its own when `atomic` (else each statement commits by itself).
    // `changes`: whether the work may change what the transaction holds.
    void guarded(const std::function<void()>& work, bool atomic, bool changes);
    // A name for a new prepared statement (or cursor) of this connection.
    QByteArray newStatementName();
    // The server statement of the text and parameter types that another statement of this
    // connection has prepared or is preparing, else a new one under a new name, to prepare.
    std::shared_ptr<ServerStatement> serverStatement(const QByteArray& text, const std::vector<unsigned int>& types);
    // The statement could not be prepared, or no longer fits its tables: the statements that
    // come to its text from now on prepare another.
    void forget(const ServerStatement& statement);
    // Whether a failing statement inside a transaction must be undone alone:
    // else a statement runs without its savepoint, and its failure leaves the
    // transaction failed.
    bool undoesStatementsAlone() const { return m_undoStatementsAlone; }
    // The savepoint of the transaction's statements: none, standing for the
    // transaction's state, or overtaken by work done since it was set.
    enum class StatementMark { None, Current, Overtaken };
    StatementMark statementMark() const { return m_mark; }
    // The statements that give the next statement of a transaction a savepoint
    // standing for the transaction's state (none when one stands already):
    // after they ran, statementMarkSet().
    std::vector<const char*> statementMarkSteps() const { return statementMarkSteps(m_mark); }
    // The same when the savepoint is in the state given (a statement sent after others).
    static std::vector<const char*> statementMarkSteps(StatementMark mark);
    void statementMarkSet() { m_mark = StatementMark::Current; }
    // Work of the transaction has changed what it holds (rows, locks, cursors,
    // settings): the standing savepoint no longer stands for its state.
    void statementMarkOvertaken();
    // Undoes the failed statement of a transaction (back to its savepoint).
    void undoStatement();
    // Forgets a prepared statement (failures are ignored: the statement only
    // costs memory until the connection closes); nothing once it is closing.
    void deallocate(const QByteArray& name);
    // Counts the rows of a result the server sent.
    void countReceivedRows(qint64 rows) { m_rowsReceived += rows; }

private:
    friend class ServerStatement;

    void registerSession(const SessionIdentity& identity);
    // The last statement of its text let it go.
    void released(const ServerStatement& statement);
    void applyClientIdentifier();

    // The savepoint of the transaction's statements, set and released.
    static const char* const savepointSql;
    static const char* const releaseSql;

    pg_conn* m_connection = nullptr;
    QString m_clientIdentifier;
    bool m_identifierChangedInTransaction = false;
    bool m_undoStatementsAlone = true;
    bool m_closing = false;
    StatementMark m_mark = StatementMark::None;
    quint64 m_statementCount = 0;
    QHash<QByteArray, std::weak_ptr<ServerStatement>> m_serverStatements;  // by text and types
    qint64 m_rowsReceived = 0;
};

// The application name that carries a client identifier (see setup.sql);
// throws DatabaseError when the identifier is too long to carry.
QByteArray applicationNameFor(const QString& clientIdentifier);

} // namespace db::postgres
