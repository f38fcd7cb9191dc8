#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/StatementTranslator.h"
#include "platform/db/Value.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {

// One prepared statement of an engine. Run it with step() until it returns
// false; reset() makes it ready for the next run. Every failure is thrown as
// EngineError with Oracle codes.
class EngineStatement {
public:
    virtual ~EngineStatement() = default;

    // Binds placeholder `position` (1-based) for the next run.
    virtual void bind(int position, const Value& value) = 0;
    // Runs to the next row: true when a row is available, false when done.
    virtual bool step() = 0;
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    virtual QString columnName(int index) const = 0;
    // The column comes straight from a table column declared as a date.
    virtual bool columnDeclaredDate(int index) const = 0;
    virtual Value column(int index) const = 0;

    // The rows changed by the last completed run of an insert, update or delete.
    virtual qint64 rowsChanged() const = 0;
};

// One open connection of an engine: what the layer needs of it, and nothing
// that depends on the dialect the system writes.
class EngineConnection {
public:
    virtual ~EngineConnection() = default;

    virtual std::unique_ptr<EngineStatement> prepare(const QString& engineSql) = 0;
    // A query whose rows come from the engine as step() asks for them (a few
    // at a time), not all when it runs, and which may stay part-read while the
    // connection runs other statements: a walk that stops early has read only
    // what it walked. It lives no longer than the connection. An engine
    // without cursors reads the rows when the statement runs.
    virtual std::unique_ptr<EngineStatement> prepareCursor(const QString& engineSql) { return prepare(engineSql); }

    // Whether runAhead() sends statements to the engine together (a server: one round trip for
    // several statements); when it does not, running statements ahead gains nothing.
    virtual bool sendsTogether() const { return false; }
    // The statements, each bound, are the next to run on this connection, in this order, each
    // by its first step(), and nothing else runs on it before they have (the caller steps them
    // in order, or resets those it no longer runs). An engine that sends statements together
    // runs them now: each one's first step() then gives what its run gave (its first row, or
    // its failure), without running it again. A statement that fails is undone as a failing
    // statement is, and the ones after it have not run: stepped, they run then. An engine may
    // leave any of them, and those after it, to run at their step() (the default: all).
    virtual void runAhead(const std::vector<EngineStatement*>& statements) { (void)statements; }

    // The connection closes once its statements have gone (the database drops them first):
    // an engine that frees a statement's resources with the connection need not free them one
    // by one.
    virtual void closing() {}

    // The rows the engine has handed to this connection's statements so far:
    // every row of every result, also those a statement was never stepped to.
    // An engine that does not count them says none.
    virtual qint64 rowsReceived() const { return 0; }

    // A transaction that holds the write lock from its start, so that rows
    // read "for update" stay locked against every other connection until the
    // end. A statement that fails inside it leaves it and its earlier work
    // intact.
    virtual void begin() = 0;
    // A transaction that only reads: one consistent view of the committed
    // rows for all its statements, taking no write lock, so that writers on
    // other connections go on meanwhile. Ended by commit() or rollback().
    virtual void beginRead() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // The engine's own view: false also when the engine ended a transaction
    // by itself after a severe failure.
    virtual bool inTransaction() const = 0;
    // Savepoints of the open transaction, named by the caller (plain ASCII
    // identifiers). Rolling back to one undoes the work done since it and
    // keeps it; releasing one keeps that work in the transaction and forgets
    // it and the savepoints set after it.
    virtual void setSavepoint(const QByteArray& name) = 0;
    virtual void rollbackToSavepoint(const QByteArray& name) = 0;
    virtual void releaseSavepoint(const QByteArray& name) = 0;
    // Whether a statement that fails inside a transaction is undone alone
    // (the default), or may leave the whole transaction failed because its
    // caller rolls it back whole on any failure. An engine that pays for
    // undoing a statement alone (a savepoint around each) spares it then; one
    // whose statements undo themselves at no cost ignores it.
    virtual void setUndoStatementsAlone(bool alone) { (void)alone; }

    // The client identifier of this connection in the session view, set at
    // once and outside any transaction.
    virtual void setClientIdentifier(const QString& identifier) = 0;

    // The names of the tables the database holds, as the engine names them
    // ("BASIC.職員マスタ"), in order.
    virtual QStringList tableNames() = 0;
};

// Opens a connection of the engine the parameters name. Throws EngineError.
std::unique_ptr<EngineConnection> openEngineConnection(const ConnectionParameters& parameters);

// The files that make up a database of the embedded engine (the database
// file and the engine's files beside it); none for a server or memory.
QStringList databaseFiles(const ConnectionParameters& parameters);

// The translator from the system's dialect to the engine's SQL.
std::unique_ptr<StatementTranslator> translatorFor(EngineKind engine);

} // namespace db
