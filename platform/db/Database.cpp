/*
 * Runs Oracle-style SQL on the engine behind a connection: the text is translated, a prepared
 * statement is taken from the cache, bound, stepped and given back. Around this it keeps the
 * transaction state, the work to do at commit and the rows a write-behind holds, which must reach
 * the engine before a later statement that could see them. Failures pass through afterFailure,
 * which brings the transaction state in line with the engine's. RowStream, ReadTransaction,
 * Savepoint and AllOrNothing are scope objects that work on this shared state and undo their part
 * when destroyed.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/WriteBehind.h"

#include <algorithm>

namespace db {

namespace {

constexpr std::size_t TranslationCacheSize = 1024;
constexpr std::size_t PreparedStatementCacheSize = 128;

// A translator given by the caller is kept; null stands for the engine's own.
std::unique_ptr<StatementTranslator> orDefault(std::unique_ptr<StatementTranslator> translator,
                                               EngineKind engine)
{
    return translator ? std::move(translator) : translatorFor(engine);
}

} // namespace

// m_engineTranslator has to look at the argument before orDefault moves it away, and m_cache needs
// m_translator filled, so the members must be initialised in this order.
Database::Database(QString name, ConnectionParameters parameters,
                   std::unique_ptr<StatementTranslator> translator)
    : m_name(std::move(name)),
      m_parameters(std::move(parameters)),
      m_engineTranslator(translator == nullptr),
      m_translator(orDefault(std::move(translator), m_parameters.engine)),
      m_cache(*m_translator, TranslationCacheSize, PreparedStatementCacheSize)
{
}

Database::~Database()
{
    close();
    // Datasets that outlive their database forget it.
    const std::vector<Dataset*> datasets = m_datasets;
    // The walk goes over a copy of the list, so a dataset that detaches itself meanwhile does not
    // disturb it.
    for (Dataset* dataset : datasets)
        dataset->forgetDatabase();
}

// Needs a closed database. A translator handed to the constructor stays in place whatever engine
// is chosen; the default one is exchanged when the engine changes.
void Database::setParameters(const ConnectionParameters& parameters)
{
    if (isOpen())
        throw DatabaseError(QStringLiteral("Database %1 is open: its parameters cannot change.").arg(m_name));
    if (m_engineTranslator && parameters.engine != m_parameters.engine) {
        std::unique_ptr<StatementTranslator> translator = translatorFor(parameters.engine);
        // The cache is pointed to the new translator first, because the assignment after it
        // destroys the old one.
        m_cache.setTranslator(*translator);
        m_translator = std::move(translator);
        // What its queries translated before is the other engine's.
        for (Dataset* dataset : m_datasets)
            dataset->databaseChanged();
    }
    m_parameters = parameters;
}

void Database::open()
{
    if (m_connection)
        return;
    m_connection = openEngineConnection(m_parameters);
    // The undo setting lives in the connection, so a new connection has to be told of AllOrNothing
    // scopes opened before it.
    applyStatementUndo();
}

// Can be called on a closed database; the datasets are closed in either case. The order matters:
// open work is rolled back while the connection still exists, then the statements go, and the
// connection goes last.
void Database::close()
{
    const std::vector<Dataset*> datasets = m_datasets;
    for (Dataset* dataset : datasets)
        dataset->close();
    if (!m_connection)
        return;
    if (m_inTransaction) {
        try {
            m_connection->rollback();
        } catch (const EngineError&) {
            // Closing the connection ends the transaction anyway.
        }
    }
    m_inTransaction = false;
    m_readOnly = false;
    m_transactionFailed = false;
    m_commitWork.clear();
    forgetHeldRows();
    m_connection->closing();
    // Readied and cached statements belong to this connection and must be gone before it is
    // destroyed.
    m_readyStatements.clear();
    m_cache.dropStatements();
    // Adds the count before the connection is lost, so receivedRows keeps growing over reconnects.
    m_rowsOfClosedConnections += m_connection->rowsReceived();
    m_connection.reset();
}

// Opens the database on first use, so callers need no open() of their own.
EngineConnection& Database::connection()
{
    open();
    return *m_connection;
}

void Database::startTransaction()
{
    if (m_inTransaction)
        throw DatabaseError(QStringLiteral("A transaction is already active on database %1.").arg(m_name));
    // The state changes after the engine has begun: if begin throws, no transaction is recorded.
    connection().begin();
    m_inTransaction = true;
    m_readOnly = false;
    // The number lets a Savepoint notice that its transaction is over even when another one is
    // running.
    ++m_transactionNumber;
    m_commitWork.clear();
}

void Database::startReadTransaction()
{
    if (m_inTransaction)
        throw DatabaseError(QStringLiteral("A transaction is already active on database %1.").arg(m_name));
    connection().beginRead();
    m_inTransaction = true;
    m_readOnly = true;
    ++m_transactionNumber;
}

void Database::commit()
{
    if (!m_inTransaction)
        throw DatabaseError(QStringLiteral("No transaction is active on database %1.").arg(m_name));
    // A statement failed inside an AllOrNothing scope, so nothing may be stored. The exception
    // tells the caller that the commit became a rollback.
    if (m_transactionFailed) {
        rollback();
        throw transactionFailedError(QString());
    }
    // Work given while earlier work runs runs too. A commit is all or nothing: a
    // failing work undoes the whole transaction.
    try {
        // Work runs in the order it was given. Each piece is moved out and erased before it runs,
        // because it may call atCommit, which can reallocate the list.
        while (!m_commitWork.empty()) {
            const std::function<void()> work = std::move(m_commitWork.front());
            m_commitWork.erase(m_commitWork.begin());
            work();
        }
        // Comes after the work, since that may have left rows held too.
        writeHeldRows();
    } catch (...) {
        rollback();
        throw;
    }
    try {
        m_connection->commit();
    } catch (const EngineError&) {
        // After a refused commit the engine decides whether the transaction still exists. If it
        // does, the caller can still roll it back.
        m_inTransaction = m_connection->inTransaction();
        throw;
    }
    m_inTransaction = false;
}

void Database::atCommit(std::function<void()> work)
{
    if (!m_inTransaction)
        throw DatabaseError(QStringLiteral("No transaction is active on database %1.").arg(m_name));
    m_commitWork.push_back(std::move(work));
}

// Also allowed without a transaction: it then just clears pending work, the failure mark and held
// rows.
void Database::rollback()
{
    m_commitWork.clear();
    m_transactionFailed = false;
    forgetHeldRows();
    if (!m_inTransaction)
        return;
    // Cleared before the engine is asked, so the transaction counts as ended even if the engine's
    // rollback throws.
    m_inTransaction = false;
    m_connection->rollback();
}

void Database::setClientIdentifier(const QString& identifier)
{
    connection().setClientIdentifier(identifier);
}

QStringList Database::tableNames()
{
    return connection().tableNames();
}

std::shared_ptr<const oracle::Translation> Database::translate(const QString& sql)
{
    try {
        return m_cache.translation(sql);
    } catch (const EngineError& error) {
        // Adds the statement's text to the error before passing it on.
        throw error.withSql(sql);
    }
}

Database::Result Database::run(const QString& sql, const std::vector<Value>& values, Fetch fetch)
{
    return run(sql, translate(sql), values, fetch);
}

// Throws when the number of values differs from the number of parameters, and returns false when
// the translation left no SQL to run. Callers treat false as nothing to do, not as a failure.
bool Database::admissible(const oracle::Translation& translation, const std::vector<Value>& values) const
{
    if (values.size() != std::size_t(translation.parameterNames.size()))
        throw DatabaseError(QStringLiteral("The statement has %1 parameters, %2 values were given.")
                                .arg(translation.parameterNames.size())
                                .arg(values.size()));
    // Statements with nothing to do on the engine (grants, storage clauses).
    return !translation.sql.trimmed().isEmpty();
}

bool Database::admit(const QString& sql, const oracle::Translation& translation, const std::vector<Value>& values)
{
    if (!admissible(translation, values))
        return false;
    // Held rows go first, so that this statement sees them.
    writeHeldRows();
    enter(sql, translation);
    return true;
}

// The checks come before the connection is touched and the statement counted. A statement refused
// by the hook has been counted already, and its failure is handled like one from the engine.
void Database::enter(const QString& sql, const oracle::Translation& translation)
{
    if (inReadTransaction() && translation.kind != oracle::StatementKind::Select)
        throw EngineError({{oracleMessage(oracle_code::ReadOnlyTransaction,
                                          QStringLiteral("cannot change the database inside a read-only transaction")),
                            oracle_code::ReadOnlyTransaction}},
                          sql);
    if (m_transactionFailed)
        throw transactionFailedError(sql);
    connection();
    ++m_executedStatements;
    if (m_statementHook) {
        try {
            m_statementHook(sql);
        } catch (const EngineError& error) {
            throw afterFailure(error, sql);
        }
    }
}

// Takes one of three ways: while held rows are being readied the statement is queued, with held
// rows waiting it may be sent together with their inserts, and otherwise it runs alone after
// admit.
Database::Result Database::run(const QString& sql, const std::shared_ptr<const oracle::Translation>& translation,
                               const std::vector<Value>& values, Fetch fetch)
{
    // The queued insert runs later in runReadyStatements, so the result here is empty.
    if (m_readyingHeldRows) {
        ready(sql, translation, values);
        return Result();
    }
    if (!admissible(*translation, values))
        return Result();
    // The held rows' inserts and this statement go to the engine together: what this
    // statement would have met before it (a refused insert, a failed hook) it meets in the
    // same order, and an insert refused leaves it not run.
    const bool along = writesHeldRowsAlong();
    // Declared outside the branches so that the error paths can still give the statement back to
    // the cache.
    std::unique_ptr<EngineStatement> statement;
    if (along) {
        // Readied before this statement is entered, so the inserts are counted and meet the hook
        // first.
        m_writeBehind->ready();
        try {
            enter(sql, *translation);
            try {
                statement = m_cache.take(connection(), translation);
            } catch (const EngineError& error) {
                throw afterFailure(error, sql);
            }
            bindValues(*statement, values);
        } catch (...) {
            // The inserts held before it go first, and their refusal comes before its failure.
            if (statement) {
                // Reached with a statement when binding failed; when enter or take failed there is
                // none to give back.
                statement->reset();
                m_cache.giveBack(translation, std::move(statement));
            }
            // If one of the inserts is refused, this call throws and its error replaces the one
            // being handled.
            runReadyStatements(nullptr);
            throw;
        }
        try {
            // Passes this statement as the last of the group sent ahead; its own result is read
            // further down by stepPrepared.
            runReadyStatements(statement.get());
        } catch (...) {
            // It did not run: not counted, as when the inserts ran alone before it.
            --m_executedStatements;
            statement->reset();
            m_cache.giveBack(translation, std::move(statement));
            throw;
        }
    } else {
        // The return value needs no test: admissible has already said yes above, and the other
        // refusals are exceptions.
        admit(sql, *translation, values);
        try {
            statement = m_cache.take(connection(), translation);
        } catch (const EngineError& error) {
            throw afterFailure(error, sql);
        }
    }
    try {
        if (!along)
            bindValues(*statement, values);
        // Rows are copied into the result, so the statement can go back to the cache before the
        // caller looks at them.
        Result result = stepPrepared(*statement, *translation, fetch);
        m_cache.giveBack(translation, std::move(statement));
        return result;
    } catch (const EngineError& error) {
        // Reset before it is given back, so that the next user of the cached statement does not
        // meet a half-finished run.
        statement->reset();
        m_cache.giveBack(translation, std::move(statement));
        throw afterFailure(error, sql);
    }
}

// Reads rows one at a time instead of collecting them. The cursor statement does not come from the
// cache; the RowStream owns it until it is destroyed. The first step happens here, so an error in
// running the query shows at once, and the stream is told whether a row is already waiting.
std::unique_ptr<RowStream> Database::openRowStream(const QString& sql, const std::vector<Value>& values)
{
    const std::shared_ptr<const oracle::Translation> translation = translate(sql);
    if (translation->kind != oracle::StatementKind::Select)
        throw DatabaseError(QStringLiteral("Only a query's rows can be read as they are walked."));
    if (!admit(sql, *translation, values))
        throw DatabaseError(QStringLiteral("The query has nothing to run on the engine."));
    try {
        std::unique_ptr<EngineStatement> statement = connection().prepareCursor(translation->sql);
        for (std::size_t position = 0; position < values.size(); ++position)
            statement->bind(int(position) + 1, values[position]);
        const bool hasRow = statement->step();
        std::vector<RowSet::Column> columns = columnsOf(*statement, *translation);
        return std::unique_ptr<RowStream>(new RowStream(*this, sql, std::move(statement), std::move(columns), hasRow));
    } catch (const EngineError& error) {
        throw afterFailure(error, sql);
    }
}

qint64 Database::receivedRows() const
{
    return m_rowsOfClosedConnections + (m_connection ? m_connection->rowsReceived() : 0);
}

std::vector<RowSet::Column> Database::columnsOf(const EngineStatement& statement,
                                                const oracle::Translation& translation)
{
    const int count = statement.columnCount();
    const std::vector<bool> hinted = m_translator->dateColumns(translation, count);
    std::vector<RowSet::Column> columns;
    columns.reserve(std::size_t(count));
    for (int index = 0; index < count; ++index) {
        // A column is a date if either the translator or the engine says so. The hints may be
        // fewer than the columns: with one hint for two columns, the second relies on its declared
        // type.
        const bool hintedDate = std::size_t(index) < hinted.size() && hinted[std::size_t(index)];
        columns.push_back({statement.columnName(index), hintedDate || statement.columnDeclaredDate(index)});
    }
    return columns;
}

// Engine parameters count from 1, so values[0] goes to parameter 1.
void Database::bindValues(EngineStatement& statement, const std::vector<Value>& values)
{
    for (std::size_t position = 0; position < values.size(); ++position)
        statement.bind(int(position) + 1, values[position]);
}

Database::Result Database::stepPrepared(EngineStatement& statement, const oracle::Translation& translation,
                                        Fetch fetch)
{
    // The columns are known once the statement has run (a statement of
    // several engine statements prepares its last one only then).
    bool hasRow = statement.step();
    Result result;
    if (fetch != Fetch::NoRows) {
        result.rows = RowSet(columnsOf(statement, translation));
        // The row stepped to is appended before the next step. Of three rows, FirstRow keeps one
        // and never asks for the second.
        while (hasRow) {
            result.rows.appendRowOf([&statement](int index) { return statement.column(index); });
            if (fetch == Fetch::FirstRow)
                break;
            hasRow = statement.step();
        }
    }
    const oracle::StatementKind kind = translation.kind;
    // Read before the reset below; for other kinds of statement rowsAffected keeps its initial
    // value.
    if (kind == oracle::StatementKind::Insert || kind == oracle::StatementKind::Update
        || kind == oracle::StatementKind::Delete)
        result.rowsAffected = statement.rowsChanged();
    statement.reset();
    return result;
}

// Turns an engine error into the one to report, and returns it instead of throwing. If the engine
// ended the transaction by itself, m_inTransaction is cleared and the error gets an entry saying
// so. If the transaction lives on inside an AllOrNothing scope, it is marked failed: enter then
// refuses further statements and commit rolls back.
EngineError Database::afterFailure(const EngineError& error, const QString& sql)
{
    EngineError reported = error.withSql(sql);
    if (m_inTransaction && m_connection && !m_connection->inTransaction()) {
        m_inTransaction = false;
        reported = reported.withEntry(
            {oracleMessage(oracle_code::TransactionRolledBack,
                           QStringLiteral("the engine rolled the transaction back")),
             oracle_code::TransactionRolledBack});
    }
    // A transaction the engine ended by itself leaves nothing to refuse statements for.
    if (m_inTransaction && m_allOrNothingScopes > 0)
        m_transactionFailed = true;
    return reported;
}

// Statements are undone singly while no AllOrNothing scope is open. Without a connection nothing
// happens here, as open applies the setting later.
void Database::applyStatementUndo()
{
    if (m_connection)
        m_connection->setUndoStatementsAlone(m_allOrNothingScopes == 0);
}

EngineError Database::transactionFailedError(const QString& sql) const
{
    return engineError(oracle_code::TransactionRolledBack,
                       QStringLiteral("an earlier statement failed the transaction, which is rolled back whole"), sql);
}

RowStream::RowStream(Database& database, QString sql, std::unique_ptr<EngineStatement> statement,
                     std::vector<RowSet::Column> columns, bool hasRow)
    : m_database(database),
      m_sql(std::move(sql)),
      m_statement(std::move(statement)),
      m_columns(std::move(columns)),
      m_onFirstRow(hasRow),
      m_done(!hasRow)
{
}

RowStream::~RowStream()
{
    try {
        m_statement->reset();
    } catch (const EngineError&) {
        // What the engine keeps for the rows not read goes with its connection.
    }
}

// The first call hands out the row that openRowStream already stepped to; later calls step first.
// Once the end is reached, further calls keep returning nothing.
std::optional<std::vector<Value>> RowStream::next()
{
    if (m_done)
        return std::nullopt;
    if (m_onFirstRow) {
        m_onFirstRow = false;
    } else {
        try {
            m_done = !m_statement->step();
        } catch (const EngineError& error) {
            // Marked done before throwing, so that a later call does not step the failed statement
            // again.
            m_done = true;
            throw m_database.afterFailure(error, m_sql);
        }
        if (m_done)
            return std::nullopt;
    }
    std::vector<Value> row;
    row.reserve(m_columns.size());
    for (int index = 0; index < int(m_columns.size()); ++index)
        row.push_back(m_statement->column(index));
    return row;
}

// Inside a running transaction, reading or writing, it starts none and m_started stays false, so
// the destructor leaves the outer one alone.
ReadTransaction::ReadTransaction(Database& database) : m_database(database)
{
    if (m_database.inTransaction())
        return;
    m_database.startReadTransaction();
    m_started = true;
}

ReadTransaction::~ReadTransaction()
{
    // The transaction may have been ended in the meantime, hence the second test.
    if (!m_started || !m_database.inReadTransaction())
        return;
    try {
        m_database.rollback();
    } catch (const EngineError&) {
        // A read transaction the engine cannot end has nothing to lose: the connection's next
        // statement reports the engine's state.
    }
}

void Database::writeHeldRows()
{
    if (m_writeBehind != nullptr && m_writeBehind->current())
        m_writeBehind->write();
}

void Database::forgetHeldRows()
{
    if (m_writeBehind != nullptr)
        m_writeBehind->forget();
}

// Sending together needs rows held by a current write-behind and an engine that can do it.
// Otherwise admit writes the rows in a step of their own.
bool Database::writesHeldRowsAlong()
{
    return m_writeBehind != nullptr && m_writeBehind->current() && m_writeBehind->heldRows() > 0
           && connection().sendsTogether();
}

// Does for a held insert what run does up to binding, and then queues it. Stepping is left to
// runReadyStatements.
void Database::ready(const QString& sql, const std::shared_ptr<const oracle::Translation>& translation,
                     const std::vector<Value>& values)
{
    if (!admissible(*translation, values))
        return;
    // An insert of a text already readied (a table's next batch of as many rows) takes another
    // statement of the text: the engine shares what it prepared for the text between them.
    enter(sql, *translation);
    ReadyStatement ready{sql, translation, {}};
    try {
        ready.statement = m_cache.take(connection(), translation);
    } catch (const EngineError& error) {
        throw afterFailure(error, sql);
    }
    bindValues(*ready.statement, values);
    m_readyStatements.push_back(std::move(ready));
}

// Sends the queued inserts, with next behind them if given, and then collects each insert's
// outcome in order. It never steps next, which stays with the caller.
void Database::runReadyStatements(EngineStatement* next)
{
    // Emptying the member first means a failure below leaves no stale statements queued for the
    // next call.
    std::vector<ReadyStatement> statements = std::move(m_readyStatements);
    m_readyStatements.clear();
    if (statements.empty())
        return;
    std::vector<EngineStatement*> together;
    together.reserve(statements.size() + 1);
    for (const ReadyStatement& ready : statements)
        together.push_back(ready.statement.get());
    if (next != nullptr)
        together.push_back(next);
    // Marks the insert being finished. Of five inserts with index 2 refused, two are taken off the
    // count (5 - 3), and those at 2, 3 and 4 are given back. If runAhead itself throws, index is
    // still 0.
    std::size_t index = 0;
    try {
        connection().runAhead(together);
        for (; index < statements.size(); ++index) {
            ReadyStatement& ready = statements[index];
            try {
                stepPrepared(*ready.statement, *ready.translation, Fetch::NoRows);
            } catch (const EngineError& error) {
                throw afterFailure(error, ready.sql);
            }
            m_cache.giveBack(ready.translation, std::move(ready.statement));
        }
    } catch (...) {
        // Those after the refused insert did not run: not counted, as when each ran alone.
        m_executedStatements -= qint64(statements.size() - std::min(statements.size(), index + 1));
        // The refused insert and those after it (which did not run) go back ready to run again.
        for (std::size_t later = index; later < statements.size(); ++later) {
            // A statement already handed over has left its pointer empty and is passed over.
            if (statements[later].statement) {
                statements[later].statement->reset();
                m_cache.giveBack(statements[later].translation, std::move(statements[later].statement));
            }
        }
        // Tells the write-behind of the refusal while the exception is still being handled, which
        // current_exception needs.
        if (m_writeBehind != nullptr)
            m_writeBehind->refuse(std::current_exception());
        throw;
    }
}

// Keeps a plain pointer without ownership: a dataset must be detached before it is destroyed, or
// close would reach for it.
void Database::attach(Dataset& dataset)
{
    m_datasets.push_back(&dataset);
}

void Database::detach(Dataset& dataset)
{
    m_datasets.erase(std::remove(m_datasets.begin(), m_datasets.end(), &dataset), m_datasets.end());
}

// Remembers the number of the transaction it was set in, by which active() later recognises it.
Savepoint::Savepoint(Database& database) : m_database(database), m_transaction(database.m_transactionNumber)
{
    if (!database.m_inTransaction || database.m_readOnly)
        throw DatabaseError(QStringLiteral("A savepoint needs a write transaction on database %1.").arg(database.m_name));
    // Rows held from before the savepoint are not undone with it.
    database.writeHeldRows();
    // The counter goes up with each savepoint, so nested ones have different names and cannot end
    // one another.
    m_name = "tessivane_work_" + QByteArray::number(++database.m_savepointsSet);
    database.m_connection->setSavepoint(m_name);
}

// A savepoint neither released nor rolled back by now is rolled back, which covers leaving the
// scope by an exception.
Savepoint::~Savepoint()
{
    if (!active())
        return;
    try {
        rollback();
    } catch (const EngineError&) {
        // The transaction's owner sees the failed connection at its next statement.
    }
}

// False once the savepoint was ended, or its transaction was, or the connection is closed. The
// number also rules out a later transaction on the same database.
bool Savepoint::active() const
{
    return !m_ended && m_database.m_inTransaction && m_database.m_transactionNumber == m_transaction &&
           m_database.m_connection;
}

void Savepoint::release()
{
    if (!active())
        throw DatabaseError(QStringLiteral("The savepoint is no longer active on database %1.").arg(m_database.m_name));
    // Set before the engine call, so that if it throws the destructor does not try a second time.
    m_ended = true;
    m_database.m_connection->releaseSavepoint(m_name);
}

void Savepoint::rollback()
{
    if (!active())
        throw DatabaseError(QStringLiteral("The savepoint is no longer active on database %1.").arg(m_database.m_name));
    m_ended = true;
    // Every row still held was held after the savepoint was set (setting it wrote the others).
    m_database.forgetHeldRows();
    m_database.m_connection->rollbackToSavepoint(m_name);
    // Rolling back to a savepoint undoes the work but leaves the savepoint standing, so it is
    // released as well.
    m_database.m_connection->releaseSavepoint(m_name);
}

// Scopes may be nested: the count going from 0 to 1 switches single-statement undo off, and inner
// scopes change nothing.
AllOrNothing::AllOrNothing(Database& database) : m_database(database)
{
    if (++m_database.m_allOrNothingScopes == 1)
        m_database.applyStatementUndo();
}

// The last scope to end switches single-statement undo on again. A failure marked inside the scope
// stays with the transaction until it is rolled back.
AllOrNothing::~AllOrNothing()
{
    if (--m_database.m_allOrNothingScopes == 0)
        m_database.applyStatementUndo();
}

} // namespace db
