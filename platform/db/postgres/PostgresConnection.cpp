/*
 * Runs one libpq connection: it opens and registers the session, then turns the caller's
 * transactions, savepoints and client identifier into server commands. The constructor connects
 * through connectToServer, creates the database if asked to, and has registerSession prepare it
 * when needed. Inside a transaction, guarded puts a savepoint before the work, and m_mark records
 * whether that savepoint still stands for the current state; the transaction methods reset m_mark
 * because the savepoint does not outlive their commands. Statements with the same text and
 * parameter types share one ServerStatement through a map of weak pointers, and its destructor has
 * the server forget it.
 */
#include "platform/db/postgres/PostgresConnection.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresServer.h"
#include "platform/db/postgres/PostgresSetup.h"
#include "platform/db/postgres/PostgresStatement.h"
#include "platform/db/postgres/PostgresSupport.h"

#include <libpq-fe.h>

namespace db::postgres {

namespace {

// The server keeps application names in 63 bytes of printable ASCII.
constexpr int ApplicationNameLimit = 63;


// Space (0x20) to tilde (0x7e) pass; control characters and everything from 0x7f up do not. Empty
// text passes.
bool isPlainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// A missing result, or one without an error, gives a null string, which matches neither code
// isUnprepared looks for.
QString sqlState(const PGresult* result)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state ? QString::fromLatin1(state) : QString();
}

// The connection's database was never prepared: the schema tessivane or its
// registration function is missing.
bool isUnprepared(const PGresult* result)
{
    const QString state = sqlState(result);
    return state == QLatin1String("3F000") || state == QLatin1String("42883");
}

} // namespace

// Plain identifiers travel unchanged; others become '~' and the Base64 of their UTF-8. One that
// begins with '~' is encoded as well, so a leading '~' always marks an encoded name: "~x" goes out
// as "~fng=".
QByteArray applicationNameFor(const QString& clientIdentifier)
{
    QByteArray name;
    if (isPlainAscii(clientIdentifier) && !clientIdentifier.startsWith(QLatin1Char('~')))
        name = clientIdentifier.toLatin1();
    else
        name = '~' + clientIdentifier.toUtf8().toBase64();
    // Base64 grows in steps of 4 characters: 45 UTF-8 bytes give 1 + 60 = 61 and fit, 46 give 1 +
    // 64 = 65 and are refused. The server would cut a longer name, which would then no longer
    // carry the identifier.
    if (name.size() > ApplicationNameLimit)
        throw DatabaseError(QStringLiteral("The client identifier \"%1\" is too long for the database server.")
                                .arg(clientIdentifier));
    return name;
}

PostgresConnection::PostgresConnection(const ConnectionParameters& parameters)
{
    if (parameters.database.isEmpty())
        throw engineError(oracle_code::CannotConnect, QStringLiteral("no database on the server is named"));
    try {
        m_connection = connectToServer(parameters, parameters.database);
    } catch (const EngineError&) {
        // The first failure stands when no creation was asked for or the database is there, since
        // then something else was wrong. databaseExists makes a connection of its own and can
        // throw; the caller then sees that error instead.
        if (!parameters.createIfMissing || databaseExists(parameters))
            throw;
        createDatabase(parameters);
        m_connection = connectToServer(parameters, parameters.database);
    }
    try {
        // libpq gives the version as one number: 14.0 is 140000 and passes, 13.12 is 130012 and is
        // refused.
        if (PQserverVersion(m_connection) < 140000)
            throw engineError(oracle_code::CannotConnect,
                              QStringLiteral("the server runs PostgreSQL %1; the system needs version 14 or later")
                                  .arg(QString::fromUtf8(PQparameterStatus(m_connection, "server_version"))));
        registerSession(parameters.identity);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the connection
        // has to be finished here.
        PQfinish(m_connection);
        throw;
    }
}

PostgresConnection::~PostgresConnection()
{
    // Ending the connection ends its transaction; the server rolls it back.
    PQfinish(m_connection);
}

// Tries to register first, so a database already prepared costs one query. An answer below
// setupVersion() or an isUnprepared error leads to prepareDatabase and a second try; other errors
// are thrown at once. If the second try is no better, the loop ends in InternalError instead of
// preparing again.
void PostgresConnection::registerSession(const SessionIdentity& identity)
{
    const QString registration = QStringLiteral(
        "SELECT tessivane.register_session((SELECT backend_start FROM pg_catalog.pg_stat_activity"
        " WHERE pid = pg_catalog.pg_backend_pid()), $1, $2, $3, $4)");
    const std::vector<std::optional<QByteArray>> values{
        QByteArray::number(identity.processId), identity.machine.toUtf8(), identity.program.toUtf8(),
        identity.osUser.toUtf8()};
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The pointers lead into the byte arrays of values, which must outlive the call; their
        // order is that of $1 to $4.
        std::vector<const char*> pointers;
        for (const auto& value : values)
            pointers.push_back(value->constData());
        Result result(PQexecParams(m_connection, registration.toUtf8().constData(), int(pointers.size()), nullptr,
                                   pointers.data(), nullptr, nullptr, 0));
        if (PQresultStatus(result.get()) == PGRES_TUPLES_OK) {
            if (QByteArray(PQgetvalue(result.get(), 0, 0)).toInt() >= setupVersion())
                return;
        } else if (!isUnprepared(result.get())) {
            throw resultError(m_connection, result.get());
        }
        if (attempt == 0)
            prepareDatabase(m_connection);
    }
    throw engineError(oracle_code::InternalError, QStringLiteral("the database could not be prepared for the system"));
}

std::unique_ptr<EngineStatement> PostgresConnection::prepare(const QString& engineSql)
{
    return std::make_unique<PostgresStatement>(*this, engineSql);
}

void PostgresConnection::runAhead(const std::vector<EngineStatement*>& statements)
{
    // Outside a transaction a pipeline would make its statements one transaction; in a failed
    // one nothing runs.
    if (PQtransactionStatus(m_connection) != PQTRANS_INTRANS)
        return;
    std::vector<PostgresStatement*> together;
    together.reserve(statements.size());
    for (EngineStatement* statement : statements) {
        auto* own = dynamic_cast<PostgresStatement*>(statement);
        // Stops at the first statement that cannot join a pipeline, so that nothing overtakes it:
        // of A, B, a cursor and D, only A and B are sent.
        if (own == nullptr || !own->pipelines())
            break;
        together.push_back(own);
    }
    if (!together.empty())
        PostgresStatement::runTogether(*this, together);
}

std::unique_ptr<EngineStatement> PostgresConnection::prepareCursor(const QString& engineSql)
{
    return std::make_unique<PostgresStatement>(*this, engineSql, PostgresStatement::Reading::AsStepped);
}

void PostgresConnection::begin()
{
    // A savepoint ends with its transaction. A mark left at Overtaken would make the next
    // statement release a savepoint that does not exist.
    m_mark = StatementMark::None;
    executeSql(m_connection, QStringLiteral("BEGIN"));
    m_identifierChangedInTransaction = false;
}

void PostgresConnection::beginRead()
{
    // Repeatable read: every statement sees the snapshot of the first; read only: the server
    // refuses writes, as the layer does.
    m_mark = StatementMark::None;
    executeSql(m_connection, QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    m_identifierChangedInTransaction = false;
}

void PostgresConnection::commit()
{
    m_mark = StatementMark::None;
    const Result result = executeSql(m_connection, QStringLiteral("COMMIT"));
    // The server answers the commit of a failed transaction with a rollback.
    if (QByteArray(PQcmdStatus(result.get())) == "ROLLBACK") {
        // A name set inside the transaction was undone with it, and one given after the failure
        // was only stored, so the stored identifier is applied again now that no transaction is
        // open.
        applyClientIdentifier();
        throw engineError(oracle_code::TransactionRolledBack,
                          QStringLiteral("the transaction had failed: it was rolled back"));
    }
}

void PostgresConnection::rollback()
{
    m_mark = StatementMark::None;
    // With no transaction open there is nothing to undo, so calling this after a commit or a
    // second time is harmless.
    if (PQtransactionStatus(m_connection) == PQTRANS_IDLE)
        return;
    executeSql(m_connection, QStringLiteral("ROLLBACK"));
    // The rollback took back a client identifier set inside the transaction.
    if (m_identifierChangedInTransaction)
        applyClientIdentifier();
}

bool PostgresConnection::inTransaction() const
{
    // A failed transaction still counts, because it stays open until it is rolled back. Idle and a
    // lost connection answer false.
    switch (PQtransactionStatus(m_connection)) {
    case PQTRANS_INTRANS:
    case PQTRANS_INERROR:
    case PQTRANS_ACTIVE:
        return true;
    default:
        return false;
    }
}

void PostgresConnection::setSavepoint(const QByteArray& name)
{
    // The statements' savepoint is released first: else releasing it later would release the
    // caller's with it, and going back to it would undo the caller's.
    const QString set = QStringLiteral("SAVEPOINT %1").arg(QString::fromLatin1(name));
    // Read before the mark is reset, since it decides whether a release goes ahead of the new
    // savepoint: both Current and Overtaken mean that one is standing.
    const bool marked = m_mark != StatementMark::None;
    m_mark = StatementMark::None;
    executeSql(m_connection, marked ? QString::fromLatin1(releaseSql) + QLatin1String("; ") + set : set);
}

void PostgresConnection::rollbackToSavepoint(const QByteArray& name)
{
    // The statements' savepoint was set after the caller's: it goes with it.
    m_mark = StatementMark::None;
    executeSql(m_connection, QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QString::fromLatin1(name)));
}

void PostgresConnection::releaseSavepoint(const QByteArray& name)
{
    // Releasing a savepoint also destroys those set after it, the statements' own among them.
    m_mark = StatementMark::None;
    executeSql(m_connection, QStringLiteral("RELEASE SAVEPOINT %1").arg(QString::fromLatin1(name)));
}

void PostgresConnection::setClientIdentifier(const QString& identifier)
{
    applicationNameFor(identifier);  // refuses what cannot be carried before anything changes
    // Stored even when it cannot be applied yet: commit and rollback take the identifier from
    // here.
    m_clientIdentifier = identifier;
    if (PQtransactionStatus(m_connection) != PQTRANS_IDLE)
        m_identifierChangedInTransaction = true;
    // A failed transaction takes no settings: the identifier follows its rollback.
    if (PQtransactionStatus(m_connection) != PQTRANS_INERROR)
        applyClientIdentifier();
}

void PostgresConnection::applyClientIdentifier()
{
    // The server shows a new application name to every session at once.
    // A setting made in a transaction is undone with the savepoint it was made after.
    statementMarkOvertaken();
    // The false makes the setting last for the session rather than the transaction; a rollback
    // still undoes it.
    executeSql(m_connection, QStringLiteral("SELECT pg_catalog.set_config('application_name', $1, false)"),
               {applicationNameFor(m_clientIdentifier)});
    // Outside a transaction the setting is already committed and the flag clears; inside one it
    // stays set, so that rollback applies the name again.
    m_identifierChangedInTransaction = PQtransactionStatus(m_connection) != PQTRANS_IDLE;
}

QStringList PostgresConnection::tableNames()
{
    // Lists ordinary and partitioned tables, leaving out those that belong to an extension. A
    // table orders in public comes back as "orders", one in schema sales as "sales.orders". The
    // "C" collation keeps the order the same whatever the database's locale.
    const Result names = executeSql(m_connection, QStringLiteral(R"(
SELECT name FROM (
SELECT CASE WHEN n.nspname = 'public' THEN c.relname::text ELSE n.nspname || '.' || c.relname END AS name
  FROM pg_catalog.pg_class c
  JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
 WHERE c.relkind IN ('r', 'p')
   AND n.nspname NOT IN ('pg_catalog', 'information_schema', 'tessivane')
   AND n.nspname NOT LIKE 'pg\_%'
   AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_depend d
                    WHERE d.classid = 'pg_catalog.pg_class'::regclass AND d.objid = c.oid AND d.deptype = 'e')
) AS tables
 ORDER BY name COLLATE "C")"));
    QStringList result;
    for (int row = 0; row < PQntuples(names.get()); ++row)
        result << QString::fromUtf8(PQgetvalue(names.get(), row, 0));
    return result;
}

// undoStatement spells out the same savepoint name, so a change of name has to reach all three
// texts.
const char* const PostgresConnection::savepointSql = "SAVEPOINT tessivane_statement";
const char* const PostgresConnection::releaseSql = "RELEASE SAVEPOINT tessivane_statement";

// Release comes before set because PostgreSQL keeps an older savepoint of the same name beneath
// the new one, and they would pile up. From None, a read, a write and a read take: set; nothing;
// release and set.
std::vector<const char*> PostgresConnection::statementMarkSteps(StatementMark mark)
{
    switch (mark) {
    case StatementMark::Current:
        return {};
    case StatementMark::Overtaken:
        return {releaseSql, savepointSql};
    default:
        return {savepointSql};
    }
}

void PostgresConnection::statementMarkOvertaken()
{
    // None stays None: with no savepoint standing, a later release would fail and take the
    // transaction with it.
    if (m_mark == StatementMark::Current)
        m_mark = StatementMark::Overtaken;
}

// Reports failure through the mark instead of throwing, so that guarded can pass on the error of
// the work itself.
void PostgresConnection::undoStatement()
{
    // The savepoint stays, standing again for the state before the failed statement.
    const Result result(PQexec(m_connection, "ROLLBACK TO SAVEPOINT tessivane_statement"));
    m_mark = PQresultStatus(result.get()) == PGRES_COMMAND_OK ? StatementMark::Current : StatementMark::None;
}

void PostgresConnection::guarded(const std::function<void()>& work, bool atomic, bool changes)
{
    switch (PQtransactionStatus(m_connection)) {
    case PQTRANS_INTRANS: {
        const std::vector<const char*> steps = statementMarkSteps();
        if (!steps.empty()) {
            QByteArray sql;
            for (const char* step : steps)
                sql += QByteArray(step) + ';';
            checked(m_connection, PQexec(m_connection, sql.constData()));
            // Set only after the server has run the steps, as the mark must never claim a
            // savepoint that is not there.
            statementMarkSet();
        }
        try {
            work();
        } catch (const EngineError&) {
            undoStatement();
            throw;
        }
        // After work that changed nothing the mark stays Current, and the next call needs no
        // savepoint steps.
        if (changes)
            statementMarkOvertaken();
        return;
    }
    case PQTRANS_IDLE:
        if (atomic) {
            executeSql(m_connection, QStringLiteral("BEGIN"));
            try {
                work();
            } catch (const EngineError&) {
                // The outcome of this rollback is ignored so that the original error reaches the
                // caller.
                PQclear(PQexec(m_connection, "ROLLBACK"));
                throw;
            }
            executeSql(m_connection, QStringLiteral("COMMIT"));
            return;
        }
        work();
        return;
    default:
        // A failed transaction would refuse a savepoint too, so the work runs bare and meets the
        // server's own answer.
        work();
        return;
    }
}

QByteArray PostgresConnection::newStatementName()
{
    return "tessivane_" + QByteArray::number(++m_statementCount);
}

std::shared_ptr<ServerStatement> PostgresConnection::serverStatement(const QByteArray& text,
                                                                     const std::vector<unsigned int>& types)
{
    // The key is the text, a zero byte and the raw type numbers, so the same text with other
    // parameter types gets a statement of its own. "SELECT $1" with one 4-byte type makes 9 + 1 +
    // 4 = 14 bytes.
    QByteArray key = text;
    key.reserve(text.size() + qsizetype(types.size() * sizeof(unsigned int)) + 1);
    key.append('\0');
    key.append(reinterpret_cast<const char*>(types.data()), qsizetype(types.size() * sizeof(unsigned int)));
    // A new key gets an empty weak pointer here, which fails to lock just as an expired one does;
    // both lead to a new statement. It is entered before it is prepared, so others may receive it
    // while prepared() is still false.
    std::weak_ptr<ServerStatement>& entry = m_serverStatements[key];
    if (std::shared_ptr<ServerStatement> shared = entry.lock())
        return shared;
    auto made = std::make_shared<ServerStatement>(*this, std::move(key), newStatementName());
    entry = made;
    return made;
}

void PostgresConnection::forget(const ServerStatement& statement)
{
    // Erases the entry only while it still leads to this statement; a successor under the same
    // text is kept. Present holders keep theirs until they let it go.
    const auto entry = m_serverStatements.find(statement.m_key);
    if (entry != m_serverStatements.end() && entry->lock().get() == &statement)
        m_serverStatements.erase(entry);
}

ServerStatement::ServerStatement(PostgresConnection& connection, QByteArray key, QByteArray name)
    : m_connection(connection), m_key(std::move(key)), m_name(std::move(name))
{
}

ServerStatement::~ServerStatement()
{
    // Uses the connection by reference, so the connection must outlive its server statements.
    m_connection.released(*this);
}

void PostgresConnection::released(const ServerStatement& statement)
{
    // Its entry now finds no statement (unless it was forgotten and another took the text).
    const auto entry = m_serverStatements.find(statement.m_key);
    // The last shared pointer is already gone when the destructor runs, so the statement's own
    // entry reads as expired, while a living successor's does not.
    if (entry != m_serverStatements.end() && entry->expired())
        m_serverStatements.erase(entry);
    // A name the server never took is not deallocated: that error would fail an open transaction.
    if (statement.m_prepared)
        deallocate(statement.m_name);
}

void PostgresConnection::deallocate(const QByteArray& name)
{
    // A failed transaction refuses DEALLOCATE, and a broken connection cannot carry it.
    if (m_closing || PQtransactionStatus(m_connection) == PQTRANS_INERROR || PQstatus(m_connection) != CONNECTION_OK)
        return;
    PQclear(PQexec(m_connection, ("DEALLOCATE " + name).constData()));
}

} // namespace db::postgres
