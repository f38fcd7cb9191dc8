#include "platform/db/postgres/PostgresStatement.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresConnection.h"
#include "platform/db/postgres/PostgresValues.h"

#include <libpq-fe.h>

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace db::postgres {

namespace {

// The server could not tell the type of a parameter from the statement alone.
class ParameterTypesUnknown : public EngineError {
public:
    explicit ParameterTypesUnknown(const EngineError& error) : EngineError(error) {}
};

// A table the prepared statement reads changed its columns since it was
// prepared (a revision script altered it): it must be prepared again.
class StatementOutdated : public EngineError {
public:
    explicit StatementOutdated(const EngineError& error) : EngineError(error) {}
};

QByteArray stateOf(const PGresult* result)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state ? QByteArray(state) : QByteArray();
}

// Object ids of the types given to parameters the server cannot type itself.
Oid typeOfValue(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer:
        return 20;    // bigint
    case Value::Kind::Float:
        return 701;   // double precision
    case Value::Kind::DateTime:
        return 1114;  // timestamp
    case Value::Kind::Blob:
        return 17;    // bytea
    default:
        return 25;    // text
    }
}

// The rows of a cursor's batches: a few first (a walk may stop soon), then
// twice as many each time up to the last size.
constexpr int FirstBatchRows = 8;
constexpr int LastBatchRows = 512;

// A query that changes nothing the transaction holds: a plain SELECT that locks no rows and
// makes no table. Anything else (a doubtful text too) counts as a change.
bool changesNothing(const QByteArray& sql)
{
    static const QRegularExpression plainQuery(QStringLiteral("^\\s*SELECT\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lockOrTable(QStringLiteral("\\bFOR\\s+(UPDATE|SHARE|NO\\s+KEY|KEY\\s+SHARE)\\b|\\bINTO\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(sql);
    return plainQuery.match(text).hasMatch() && !lockOrTable.match(text).hasMatch();
}

// An insert of several rows of values (rows written together): its plan is the same whatever
// the values.
bool insertsRowsOfValues(const QByteArray& sql)
{
    return sql.startsWith("INSERT INTO ") && sql.contains(") VALUES (") && sql.contains("), (");
}

// Set around a pipeline's inserts of rows of values, so that the server plans each text once
// for every value instead of afresh with the values of each of its first runs.
const char* const genericPlansSql = "SET plan_cache_mode = force_generic_plan";
const char* const plansResetSql = "RESET plan_cache_mode";

// A comparison with a list of parameters long enough that the server would search it by hash
// were they constants (it does so from nine values on).
bool comparesWithManyParameters(const QByteArray& sql)
{
    static const QRegularExpression longList(QStringLiteral("\\bIN \\((\\$\\d+, ){8,}\\$\\d+\\)"));
    return longList.match(QString::fromUtf8(sql)).hasMatch();
}

// Whether the result holds a column in binary form that this side does not read.
bool holdsUnreadBinaryColumn(const PGresult* result)
{
    for (int index = 0; index < PQnfields(result); ++index) {
        if (PQfformat(result, index) == 1 && !readsFromBinary(PQftype(result, index)))
            return true;
    }
    return false;
}

} // namespace

QStringList splitStatements(const QString& sql)
{
    QStringList statements;
    QString current;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

PostgresStatement::PostgresStatement(PostgresConnection& connection, const QString& sql, Reading reading)
    : m_connection(connection)
{
    m_leading = splitStatements(sql);
    if (m_leading.isEmpty())
        throw engineError(oracle_code::InvalidSqlStatement, QStringLiteral("the text holds no statement"));
    m_main = m_leading.takeLast().toUtf8();
    // A text of several statements is read whole: a cursor holds one query.
    m_asStepped = reading == Reading::AsStepped && m_leading.isEmpty();
    // A cursor declared after the standing savepoint would be closed by going back to it.
    m_changes = !m_leading.isEmpty() || m_asStepped || !changesNothing(m_main);
    m_plannedWithValues = m_leading.isEmpty() && !m_asStepped && comparesWithManyParameters(m_main);
    m_rowsOfValues = m_leading.isEmpty() && !m_asStepped && !m_plannedWithValues && insertsRowsOfValues(m_main);
}

PostgresStatement::~PostgresStatement()
{
    closeCursor();
}

void PostgresStatement::bind(int position, const Value& value)
{
    if (std::size_t(position) > m_values.size())
        m_values.resize(std::size_t(position));
    m_values[std::size_t(position) - 1] = value;
}

std::vector<unsigned int> PostgresStatement::parameterTypes() const
{
    std::vector<unsigned int> types;
    const auto isBlob = [](const Value& value) { return value.kind() == Value::Kind::Blob; };
    if (m_typesFromValues) {
        for (const Value& value : m_values)
            types.push_back(typeOfValue(value));
    } else if (std::any_of(m_values.begin(), m_values.end(), isBlob)) {
        for (const Value& value : m_values)
            types.push_back(isBlob(value) ? typeOfValue(value) : 0);
    }
    return types;
}

void PostgresStatement::prepareStatement()
{
    const std::vector<unsigned int> types = parameterTypes();
    std::shared_ptr<ServerStatement> server = m_connection.serverStatement(m_main, types);
    if (!server->prepared()) {
        const Result prepared(PQprepare(m_connection.handle(), server->name().constData(), m_main.constData(),
                                        int(types.size()), types.empty() ? nullptr : types.data()));
        if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
            m_connection.forget(*server);
            const EngineError error = resultError(m_connection.handle(), prepared.get());
            if (!m_typesFromValues && stateOf(prepared.get()) == "42P18")
                throw ParameterTypesUnknown(error);
            throw error;
        }
        server->setPrepared();
    }
    m_prepared = std::move(server);
    m_preparedTypes = types;
}

void PostgresStatement::runSequence(const std::vector<const char*>& values)
{
    m_connection.guarded(
        [&] {
            for (const QString& statement : m_leading)
                executeSql(m_connection.handle(), statement);
            if (!m_prepared)
                prepareStatement();
            Result executed(PQexecPrepared(m_connection.handle(), m_prepared->name().constData(), int(values.size()),
                                           values.data(), nullptr, nullptr, 0));
            // Its prepared form no longer fits its tables: the whole text goes again, prepared
            // afresh (what the statements before it did is undone with it).
            if (stateOf(executed.get()) == "0A000") {
                m_connection.forget(*m_prepared);
                throw StatementOutdated(resultError(m_connection.handle(), executed.get()));
            }
            m_result = checked(m_connection.handle(), executed.release());
        },
        true, true);
}

void PostgresStatement::runTogether(PostgresConnection& owner, const std::vector<PostgresStatement*>& statements)
{
    PGconn* connection = owner.handle();
    // What each statement sends; its values' texts stay until the pipeline has ended.
    struct Sending {
        PostgresStatement* statement = nullptr;
        std::vector<std::optional<QByteArray>> texts;
        std::vector<const char*> values;
        std::vector<unsigned int> types;
        QByteArray name;
        std::shared_ptr<ServerStatement> server;  // of a statement kept prepared
        bool prepares = false;                    // its preparation goes first
        bool savepoint = false;
    };
    std::vector<Sending> sendings;
    sendings.reserve(statements.size());
    const bool inTransaction = PQtransactionStatus(connection) == PQTRANS_INTRANS;
    // The server statements prepared by this pipeline: one statement prepares each.
    std::vector<const ServerStatement*> preparing;
    for (PostgresStatement* statement : statements) {
        statement->m_outcome.reset();
        Sending& sending = sendings.emplace_back();
        sending.statement = statement;
        sending.types = statement->parameterTypes();
        // Values of other kinds than the statement was prepared for: prepared again.
        if (sending.types != statement->m_preparedTypes) {
            statement->m_prepared.reset();
            statement->m_typesKnown = false;
        }
        // Prepared again, its columns may be others: its first result chooses their form afresh.
        if (!statement->m_prepared && !statement->m_typesKnown)
            statement->m_formatChosen = statement->m_binaryRows = false;
        if (!statement->m_asStepped && !statement->m_plannedWithValues) {
            // Another statement of the text may have prepared it already, or prepare it first.
            sending.server = statement->m_prepared ? statement->m_prepared
                                                   : owner.serverStatement(statement->m_main, sending.types);
            sending.prepares = !sending.server->prepared()
                               && std::find(preparing.begin(), preparing.end(), sending.server.get()) == preparing.end();
            if (sending.prepares)
                preparing.push_back(sending.server.get());
            sending.name = sending.server->name();
        }
        sending.texts.reserve(statement->m_values.size());
        for (const Value& value : statement->m_values)
            sending.texts.push_back(parameterText(value));
        sending.values.reserve(sending.texts.size());
        for (const auto& text : sending.texts)
            sending.values.push_back(text ? text->constData() : nullptr);
        // A statement whose text the server reads now (its first run, or a cursor's) keeps its
        // savepoint even when failures need not be undone alone: the server may refuse it for
        // want of parameter types, and the statement is then sent again with the values' types.
        const bool parsed = statement->m_asStepped
                            || (statement->m_plannedWithValues ? !statement->m_typesKnown : sending.prepares);
        // So does one whose first run takes what another statement of the text prepared: that
        // may no longer fit its tables (one changed since), and the statement is then prepared
        // afresh and sent again.
        const bool takesShared = sending.server && !statement->m_prepared && sending.server->prepared();
        sending.savepoint = inTransaction
                            && (owner.undoesStatementsAlone() || (parsed && !statement->m_typesFromValues)
                                || takesShared);
        if (statement->m_asStepped)
            sending.name = owner.newStatementName();
    }
    const auto failAll = [&] {
        const EngineError error = resultError(connection, nullptr);
        for (Sending& sending : sendings)
            sending.statement->m_outcome = Outcome{Failure::Plain, error, {}};
    };
    if (PQenterPipelineMode(connection) != 1) {
        failAll();
        return;
    }

    enum class Kind { Savepoint, Setting, Prepare, Execute };
    struct Step {
        std::size_t sending;
        Kind kind;
    };
    std::vector<Step> steps;
    bool sent = true;
    const auto send = [&](int accepted, std::size_t sending, Kind kind) {
        sent = sent && accepted == 1;
        if (sent)
            steps.push_back({sending, kind});
    };
    // The statements' savepoint as each statement finds it once those before it have run.
    using Mark = PostgresConnection::StatementMark;
    Mark mark = owner.statementMark();
    const auto sendSetting = [&](const char* sql, std::size_t index) {
        send(PQsendQueryParams(connection, sql, 0, nullptr, nullptr, nullptr, nullptr, 0), index, Kind::Setting);
    };
    // Inserts of rows of values in a row are planned once for every value: set after the first
    // one's savepoint (so that going back to it undoes the setting) and reset before the next
    // statement's.
    bool generic = false;
    for (std::size_t index = 0; index < sendings.size() && sent; ++index) {
        const Sending& sending = sendings[index];
        const PostgresStatement& statement = *sending.statement;
        const bool rowsOfValues = statement.m_rowsOfValues && sending.server;
        if (generic && !rowsOfValues) {
            // The reset goes with the inserts before it: were it refused, the last of them
            // would fail with it (undone), not this statement, whose savepoint comes after.
            sendSetting(plansResetSql, index - 1);
            generic = false;
        }
        if (sending.savepoint) {
            for (const char* step : PostgresConnection::statementMarkSteps(mark))
                send(PQsendQueryParams(connection, step, 0, nullptr, nullptr, nullptr, nullptr, 0), index,
                     Kind::Savepoint);
            mark = Mark::Current;
        }
        if (rowsOfValues && !generic) {
            sendSetting(genericPlansSql, index);
            generic = true;
        }
        const unsigned int* types = sending.types.empty() ? nullptr : sending.types.data();
        const int count = int(sending.values.size());
        if (statement.m_asStepped) {
            // The cursor's statement is its own (its name is part of it): not kept prepared.
            const QByteArray declare = "DECLARE " + sending.name + " NO SCROLL CURSOR WITH HOLD FOR " + statement.m_main;
            send(PQsendQueryParams(connection, declare.constData(), count, types, sending.values.data(), nullptr,
                                   nullptr, 0),
                 index, Kind::Execute);
        } else if (statement.m_plannedWithValues) {
            // Its rows in binary form only when it runs at its step: were they of columns this
            // side does not read so (its tables changed), it runs again at once, where run
            // ahead it would run again after the statements that went with it.
            send(PQsendQueryParams(connection, statement.m_main.constData(), count, types, sending.values.data(),
                                   nullptr, nullptr, statement.m_binaryRows && statement.m_ran ? 1 : 0),
                 index, Kind::Execute);
        } else {
            if (sending.prepares)
                send(PQsendPrepare(connection, sending.name.constData(), statement.m_main.constData(),
                                   int(sending.types.size()), types),
                     index, Kind::Prepare);
            send(PQsendQueryPrepared(connection, sending.name.constData(), count, sending.values.data(), nullptr,
                                     nullptr, statement.m_binaryRows ? 1 : 0),
                 index, Kind::Execute);
        }
        if (statement.m_changes && mark == Mark::Current)
            mark = Mark::Overtaken;
    }
    if (generic && sent)
        sendSetting(plansResetSql, sendings.size() - 1);
    sent = sent && PQpipelineSync(connection) == 1;

    // One result per step (each followed by a null), then the sync point.
    std::vector<Result> results(steps.size());
    if (sent) {
        for (Result& result : results) {
            while (PGresult* next = PQgetResult(connection)) {
                if (!result)
                    result.reset(next);
                else
                    PQclear(next);
            }
        }
        Result(PQgetResult(connection));
    }
    PQexitPipelineMode(connection);
    if (!sent) {
        failAll();
        return;
    }

    // The results in order up to the first failure: the server skipped every step after it.
    bool genericInEffect = false;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        Sending& sending = sendings[step.sending];
        PostgresStatement& statement = *sending.statement;
        const PGresult* result = results[index].get();
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            switch (step.kind) {
            case Kind::Savepoint:
                if (index + 1 == steps.size() || steps[index + 1].kind != Kind::Savepoint
                    || steps[index + 1].sending != step.sending)
                    owner.statementMarkSet();
                break;
            case Kind::Setting:
                genericInEffect = !genericInEffect;
                break;
            case Kind::Prepare:
                sending.server->setPrepared();
                statement.m_prepared = sending.server;
                statement.m_preparedTypes = sending.types;
                break;
            case Kind::Execute:
                statement.m_outcome = Outcome{Failure::None, std::nullopt, std::move(results[index])};
                if (sending.server) {
                    statement.m_prepared = sending.server;
                    statement.m_preparedTypes = sending.types;
                }
                if (statement.m_plannedWithValues) {
                    statement.m_preparedTypes = sending.types;
                    statement.m_typesKnown = true;
                }
                if (statement.m_changes)
                    owner.statementMarkOvertaken();
                if (statement.m_asStepped)
                    statement.m_cursor = sending.name;
                break;
            }
            continue;
        }
        const EngineError error = resultError(connection, result);
        const bool parsing = step.kind == Kind::Prepare
                             || (step.kind == Kind::Execute && (statement.m_asStepped || statement.m_plannedWithValues));
        Failure failure = Failure::Plain;
        if (parsing && !statement.m_typesFromValues && stateOf(result) == "42P18")
            failure = Failure::TypesUnknown;
        else if (step.kind == Kind::Execute && sending.server && stateOf(result) == "0A000")
            failure = Failure::Outdated;
        // A preparation refused, or a prepared statement outdated: none of its text uses it again.
        if (step.kind == Kind::Prepare || failure == Failure::Outdated)
            owner.forget(*sending.server);
        // Else the server ran what another statement prepared for this one (which failed for
        // its own values): it serves the statement's next runs as if the statement had prepared it.
        else if (step.kind == Kind::Execute && sending.server) {
            statement.m_prepared = sending.server;
            statement.m_preparedTypes = sending.types;
        }
        if (sending.savepoint)
            owner.undoStatement();
        // The reset did not run: unless the failure ended the transaction's work (which takes
        // the setting back with it; outside a transaction the pipeline's own one), the session
        // plans as before from now on. Going back to the savepoint left standing would take
        // the reset back: the next statement sets its savepoint afresh.
        if (genericInEffect && inTransaction && PQtransactionStatus(connection) != PQTRANS_INERROR) {
            PQclear(PQexec(connection, plansResetSql));
            owner.statementMarkOvertaken();
        }
        statement.m_outcome = Outcome{failure, error, {}};
        return;
    }
}

void PostgresStatement::takeOutcome()
{
    Outcome outcome = std::move(*m_outcome);
    m_outcome.reset();
    switch (outcome.failure) {
    case Failure::None:
        m_result = std::move(outcome.result);
        return;
    case Failure::TypesUnknown:
        throw ParameterTypesUnknown(*outcome.error);
    case Failure::Outdated:
        throw StatementOutdated(*outcome.error);
    case Failure::Plain:
        break;
    }
    throw *outcome.error;
}

void PostgresStatement::run()
{
    for (int attempt = 0;; ++attempt) {
        try {
            if (!m_outcome && !m_leading.isEmpty()) {
                // Values of other kinds than the statement was prepared for: prepared again.
                if (m_prepared && parameterTypes() != m_preparedTypes)
                    m_prepared.reset();
                std::vector<std::optional<QByteArray>> texts;
                texts.reserve(m_values.size());
                for (const Value& value : m_values)
                    texts.push_back(parameterText(value));
                std::vector<const char*> pointers;
                pointers.reserve(texts.size());
                for (const auto& text : texts)
                    pointers.push_back(text ? text->constData() : nullptr);
                runSequence(pointers);
                break;
            }
            // Sent now, unless it went with the statements before it.
            if (!m_outcome)
                runTogether(m_connection, {this});
            takeOutcome();
            // Planned afresh at each run, a statement finds its tables' columns as they are now,
            // which may be others than those its rows' form was chosen for: rows in binary form
            // that hold a column of no binary form read here are asked for again at once as
            // texts (a query changes nothing; it ran at its step, see runTogether), and their
            // form is chosen afresh.
            if (holdsUnreadBinaryColumn(m_result.get())) {
                m_formatChosen = m_binaryRows = false;
                continue;
            }
            break;
        } catch (const ParameterTypesUnknown&) {
            // Once more, with the types of the values.
            m_typesFromValues = true;
        } catch (const StatementOutdated&) {
            // Without its savepoint the failure ended the transaction's work: not sent again.
            if (attempt > 0 || PQtransactionStatus(m_connection.handle()) == PQTRANS_INERROR)
                throw;
            m_prepared.reset();
            m_formatChosen = m_binaryRows = false;
        }
    }
    chooseResultFormat();
    m_rowsChanged = QByteArray(PQcmdTuples(m_result.get())).toLongLong();
    m_connection.countReceivedRows(PQntuples(m_result.get()));
}

void PostgresStatement::chooseResultFormat()
{
    if (m_formatChosen || !m_leading.isEmpty() || m_changes)
        return;
    m_formatChosen = true;
    const PGresult* result = m_result.get();
    bool blob = false;
    for (int index = 0; index < PQnfields(result); ++index) {
        const Oid type = PQftype(result, index);
        if (!readsFromBinary(type))
            return;
        blob = blob || isBlobType(type);
    }
    m_binaryRows = blob;
}

bool PostgresStatement::fetchBatch()
{
    if (m_cursor.isEmpty() || m_batchRows == 0)
        return false;
    const QString fetch = QStringLiteral("FETCH FORWARD %1 FROM %2").arg(m_batchRows).arg(QString::fromLatin1(m_cursor));
    Result fetched;
    // Fetching moves the cursor only, which going back to a savepoint leaves where it is.
    m_connection.guarded([&] { fetched = executeSql(m_connection.handle(), fetch); }, false, false);
    const int rows = PQntuples(fetched.get());
    m_connection.countReceivedRows(rows);
    m_batchRows = rows < m_batchRows ? 0 : std::min(2 * m_batchRows, LastBatchRows);
    m_result = std::move(fetched);
    return rows > 0;
}

void PostgresStatement::closeCursor()
{
    if (m_cursor.isEmpty())
        return;
    const QByteArray name = std::exchange(m_cursor, QByteArray());
    PGconn* connection = m_connection.handle();
    // A failed transaction or a lost connection ends the cursor with it.
    if (PQstatus(connection) != CONNECTION_OK || PQtransactionStatus(connection) == PQTRANS_INERROR)
        return;
    try {
        m_connection.guarded([&] { executeSql(connection, QStringLiteral("CLOSE ") + QString::fromLatin1(name)); },
                             false, true);
    } catch (const EngineError&) {
        // Gone already: a rollback of the transaction that declared it ended it.
    }
}

bool PostgresStatement::step()
{
    if (!m_ran) {
        m_ran = true;
        m_row = -1;
        run();
        if (m_asStepped) {
            m_batchRows = FirstBatchRows;
            fetchBatch();
        }
    }
    if (m_row + 1 < PQntuples(m_result.get())) {
        ++m_row;
        return true;
    }
    if (m_asStepped && fetchBatch()) {
        m_row = 0;
        return true;
    }
    m_row = PQntuples(m_result.get());
    return false;
}

void PostgresStatement::reset()
{
    m_outcome.reset();
    closeCursor();
    m_result.reset();
    m_ran = false;
    m_row = -1;
}

int PostgresStatement::columnCount() const
{
    return m_result ? PQnfields(m_result.get()) : 0;
}

QString PostgresStatement::columnName(int index) const
{
    return QString::fromUtf8(PQfname(m_result.get(), index));
}

bool PostgresStatement::columnDeclaredDate(int index) const
{
    return isDateType(PQftype(m_result.get(), index));
}

Value PostgresStatement::column(int index) const
{
    if (PQgetisnull(m_result.get(), m_row, index))
        return Value();
    if (PQfformat(m_result.get(), index) == 1) {
        const std::optional<Value> value = binaryColumnValue(PQftype(m_result.get(), index),
                                                             PQgetvalue(m_result.get(), m_row, index),
                                                             PQgetlength(m_result.get(), m_row, index));
        if (!value)
            throw engineError(oracle_code::InternalError, QStringLiteral("the server sent a value in no form of its type"));
        return *value;
    }
    return columnValue(PQftype(m_result.get(), index), PQgetvalue(m_result.get(), m_row, index),
                       PQgetlength(m_result.get(), m_row, index));
}

} // namespace db::postgres
