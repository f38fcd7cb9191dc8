#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/RowSet.h"
#include "platform/db/StatementCache.h"
#include "platform/db/StatementTranslator.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class AllOrNothing;
class Dataset;
class RowStream;
class WriteBehind;

// A named connection to one database. An installation names its database;
// the parameters say which engine serves it and where.
//
// The connection is made by open(), or by the first statement or transaction
// that needs it. Outside a transaction every statement commits by itself.
// Transactions do not nest: starting a second one is an error. A statement
// that fails inside a transaction leaves the transaction, and the work done
// in it so far, intact: the caller decides whether to commit or roll back
// (under AllOrNothing it fails the transaction instead).
// A savepoint (see Savepoint) lets part of a transaction be undone alone.
// A read transaction (see ReadTransaction) gives many reads one consistent
// view without the write lock; statements other than queries are refused in
// it (ORA-01456) before they reach the engine.
//
// Every SQL text is written in the system's dialect; the database translates
// it for its engine and keeps the translations and prepared statements of
// recent texts, so a statement run again costs only its execution.
class Database {
public:
    // translator: the dialect translator to use; none for the engine's own.
    Database(QString name, ConnectionParameters parameters,
             std::unique_ptr<StatementTranslator> translator = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& name() const { return m_name; }
    const ConnectionParameters& parameters() const { return m_parameters; }
    // Only while the connection is closed. A database that translates for its
    // engine's own dialect (no translator was given) translates for the new
    // engine when the parameters name another one, its queries' texts included.
    void setParameters(const ConnectionParameters& parameters);

    // Throws EngineError when the database cannot be reached.
    void open();
    // Rolls back an open transaction and closes every dataset of this database.
    void close();
    bool isOpen() const { return m_connection != nullptr; }

    // Throws DatabaseError when a transaction is already active, EngineError
    // (ORA-00054) when another connection holds the write lock too long.
    void startTransaction();
    // A transaction that only reads (usually taken through ReadTransaction).
    // Throws DatabaseError when a transaction is already active.
    void startReadTransaction();
    // Throws DatabaseError when no transaction is active.
    void commit();
    // Does nothing when no transaction is active.
    void rollback();
    // Work that belongs to the end of the open transaction: it runs inside the
    // transaction after its last statement, just before commit() commits, in the
    // order given; it is forgotten when the transaction rolls back or the
    // connection closes. What the work throws fails the commit: the transaction
    // is rolled back and commit() throws it on. Throws DatabaseError when no
    // transaction is active.
    void atCommit(std::function<void()> work);
    // Either kind of transaction.
    bool inTransaction() const { return m_inTransaction; }
    bool inReadTransaction() const { return m_inTransaction && m_readOnly; }

    // The client identifier this connection shows in the session view
    // (SYS.V_$SESSION) from now on, whatever becomes of an open transaction;
    // empty clears it.
    void setClientIdentifier(const QString& identifier);

    // The tables the database holds, as the engine names them.
    QStringList tableNames();

    // --- Running statements (what the datasets use) ---

    enum class Fetch { AllRows, FirstRow, NoRows };
    struct Result {
        RowSet rows;
        qint64 rowsAffected = 0;  // inserts, updates and deletes
    };

    // The translation of a statement; throws EngineError (ORA-00900) naming
    // the statement when it cannot be translated.
    std::shared_ptr<const oracle::Translation> translate(const QString& sql);
    // Runs a statement with one value per parameter of its translation, in
    // placeholder order. Throws EngineError naming the statement.
    Result run(const QString& sql, const std::vector<Value>& values, Fetch fetch);
    // The same with the statement's translation already at hand (from translate()).
    Result run(const QString& sql, const std::shared_ptr<const oracle::Translation>& translation,
               const std::vector<Value>& values, Fetch fetch);

    // Runs a query whose rows are read from the engine as the stream asks for
    // them (see RowStream). It counts as one statement. Throws EngineError
    // naming the statement.
    std::unique_ptr<RowStream> openRowStream(const QString& sql, const std::vector<Value>& values);

    // The statements this database has handed to its engine since it was made,
    // failed ones included (a statement with nothing to do on the engine is not
    // counted): what a batch costs in round trips.
    qint64 executedStatements() const { return m_executedStatements; }
    // The rows the engine has handed to this database since it was made:
    // every row that crossed from the engine, read by the caller or not.
    qint64 receivedRows() const;

    // Called with the caller's SQL text before each statement is handed to the
    // engine; a hook that throws EngineError fails that statement as the engine
    // would. One hook at a time; an empty one removes it. What tests use to
    // make the Nth statement of a unit of work fail (platform/testing).
    using StatementHook = std::function<void(const QString& sql)>;
    void setStatementHook(StatementHook hook) { m_statementHook = std::move(hook); }

private:
    friend class Dataset;
    friend class RowStream;
    friend class Savepoint;
    friend class AllOrNothing;
    friend class WriteBehind;
    void attach(Dataset& dataset);
    void detach(Dataset& dataset);

    EngineConnection& connection();
    static void bindValues(EngineStatement& statement, const std::vector<Value>& values);
    // Runs a bound statement and reads what the fetch asks for.
    Result stepPrepared(EngineStatement& statement, const oracle::Translation& translation, Fetch fetch);
    // The columns of a statement that has run, date hints included.
    std::vector<RowSet::Column> columnsOf(const EngineStatement& statement, const oracle::Translation& translation);
    // What every statement goes through before it reaches the engine: the
    // values' count, the held rows written, the read-only check, the count and
    // the statement hook. False for a statement with nothing to do on the engine.
    bool admit(const QString& sql, const oracle::Translation& translation, const std::vector<Value>& values);
    // The values' count; false for a statement with nothing to do on the engine.
    bool admissible(const oracle::Translation& translation, const std::vector<Value>& values) const;
    // The read-only check, the count and the statement hook.
    void enter(const QString& sql, const oracle::Translation& translation);
    // After a failed statement: an engine that ended the transaction by itself
    // leaves none open, and the error says so.
    EngineError afterFailure(const EngineError& error, const QString& sql);
    // Tells the engine whether a failing statement must be undone alone (no
    // AllOrNothing scope lives).
    void applyStatementUndo();
    // The error of every statement and commit of a transaction an earlier
    // statement failed under AllOrNothing.
    EngineError transactionFailedError(const QString& sql) const;

    QString m_name;
    ConnectionParameters m_parameters;
    bool m_engineTranslator;  // the translator is the engine's own, none was given
    std::unique_ptr<StatementTranslator> m_translator;
    StatementCache m_cache;
    std::unique_ptr<EngineConnection> m_connection;
    bool m_inTransaction = false;
    bool m_readOnly = false;  // the open transaction only reads
    qint64 m_transactionNumber = 0;  // counts the transactions started
    qint64 m_savepointsSet = 0;      // names the savepoints apart
    std::vector<Dataset*> m_datasets;
    qint64 m_executedStatements = 0;
    qint64 m_rowsOfClosedConnections = 0;
    StatementHook m_statementHook;
    std::vector<std::function<void()>> m_commitWork;
    int m_allOrNothingScopes = 0;
    bool m_transactionFailed = false;  // a statement failed under AllOrNothing
    // Holds inserts of the open transaction back (see WriteBehind): what it holds is written
    // before any other statement, a savepoint and the commit, and forgotten at a rollback.
    WriteBehind* m_writeBehind = nullptr;
    void writeHeldRows();
    void forgetHeldRows();
    // Whether the held rows, when some must be written, go to the engine with the statement
    // that makes them be written (an engine that sends statements together).
    bool writesHeldRowsAlong();
    // A held row's insert admitted and bound, to run with the statement that made it be
    // written: while m_readyingHeldRows, what the write-behind runs is readied so instead.
    struct ReadyStatement {
        QString sql;
        std::shared_ptr<const oracle::Translation> translation;
        std::unique_ptr<EngineStatement> statement;
    };
    std::vector<ReadyStatement> m_readyStatements;
    bool m_readyingHeldRows = false;
    void ready(const QString& sql, const std::shared_ptr<const oracle::Translation>& translation,
               const std::vector<Value>& values);
    // Runs the readied inserts, and before `next` runs (bound, not yet run; none: nothing
    // after them) sends it to the engine with them. A refused insert is thrown (`next` then
    // did not run) and kept by the write-behind as its refusal.
    void runReadyStatements(EngineStatement* next);
};

// The rows of one query read from the engine as they are asked for: what a
// walk of a large table reads as it goes. Other statements may run on the
// database while it is part-read. It belongs to a dataset of the database
// and goes with it (the database closes its datasets before its connection).
class RowStream {
public:
    ~RowStream();
    RowStream(const RowStream&) = delete;
    RowStream& operator=(const RowStream&) = delete;

    const std::vector<RowSet::Column>& columns() const { return m_columns; }
    // The next row; nothing when the rows are all read. Throws EngineError
    // naming the statement.
    std::optional<std::vector<Value>> next();

private:
    friend class Database;
    RowStream(Database& database, QString sql, std::unique_ptr<EngineStatement> statement,
              std::vector<RowSet::Column> columns, bool hasRow);

    Database& m_database;
    QString m_sql;
    std::unique_ptr<EngineStatement> m_statement;
    std::vector<RowSet::Column> m_columns;
    bool m_onFirstRow;  // the statement stands on its first row, not yet given
    bool m_done;        // the last row was given
};

// Holds a read transaction on the database for its lifetime, so that the
// reads of one run (a month's calculation over many recipients) share one
// consistent view and the engine takes its locks once, not per statement.
// Inside a transaction the caller already holds it does nothing: the reads
// belong to that transaction. Its end, at destruction, rolls the read
// transaction back (nothing was written in it) unless the caller ended it.
class ReadTransaction {
public:
    // Throws EngineError when the engine cannot start the transaction.
    explicit ReadTransaction(Database& database);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    // Whether this guard started the transaction (false inside the caller's).
    bool started() const { return m_started; }

private:
    Database& m_database;
    bool m_started = false;
};

// A savepoint in the database's open write transaction: the work done after
// it can be undone alone, the transaction and its earlier work going on. What
// a run needs that stores many items in one transaction and leaves out an
// item whose save failed: each item in a savepoint of its own, rolled back
// when the item fails. Savepoints nest as scopes do. Rolled back at
// destruction unless released; once its transaction has ended (committed,
// rolled back, or ended by the engine) it does nothing.
class Savepoint {
public:
    // Throws DatabaseError outside a write transaction, EngineError when the
    // engine cannot set it.
    explicit Savepoint(Database& database);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    // Keeps the work done since the savepoint in the transaction.
    void release();
    // Undoes the work done since the savepoint; the transaction stays open.
    void rollback();
    // Set, and neither released nor rolled back, in the transaction it was set in.
    bool active() const;

private:
    Database& m_database;
    QByteArray m_name;
    qint64 m_transaction;
    bool m_ended = false;
};

// Declares, for its lifetime, that its caller rolls the open transaction back
// whole on any failure of its statements (a month's run that commits all or
// nothing): the statements then run without being undone alone, which spares
// the server engine a savepoint around each. A statement that fails under it
// fails the whole transaction, on every engine alike: every later statement is
// refused (ORA-02091) before it reaches the engine, and commit() rolls the
// transaction back and throws ORA-02091, until rollback() ends it. Outside it a
// failing statement is undone alone, as always. Scopes nest.
class AllOrNothing {
public:
    explicit AllOrNothing(Database& database);
    ~AllOrNothing();
    AllOrNothing(const AllOrNothing&) = delete;
    AllOrNothing& operator=(const AllOrNothing&) = delete;

private:
    Database& m_database;
};

} // namespace db
