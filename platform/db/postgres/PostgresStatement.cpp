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
}

PostgresStatement::~PostgresStatement()
{
    closeCursor();
    if (!m_name.isEmpty())
        m_connection.deallocate(m_name);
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
    const QByteArray name = m_connection.newStatementName();
    const Result prepared(PQprepare(m_connection.handle(), name.constData(), m_main.constData(), int(types.size()),
                                    types.empty() ? nullptr : types.data()));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
        const EngineError error = resultError(m_connection.handle(), prepared.get());
        if (!m_typesFromValues && stateOf(prepared.get()) == "42P18")
            throw ParameterTypesUnknown(error);
        throw error;
    }
    m_name = name;
    m_preparedTypes = types;
}

void PostgresStatement::runSequence(const std::vector<const char*>& values)
{
    m_connection.guarded(
        [&] {
            for (const QString& statement : m_leading)
                executeSql(m_connection.handle(), statement);
            if (m_name.isEmpty())
                prepareStatement();
            m_result = checked(m_connection.handle(),
                               PQexecPrepared(m_connection.handle(), m_name.constData(), int(values.size()),
                                              values.data(), nullptr, nullptr, 0));
        },
        true, true);
}

void PostgresStatement::runPipelined(const std::vector<const char*>& values)
{
    PGconn* connection = m_connection.handle();
    // A statement whose text the server reads now (its first run, or a cursor's) keeps its
    // savepoint even when failures need not be undone alone: the server may refuse it for
    // want of parameter types, and the statement is then sent again with the values' types.
    const bool parsed = m_name.isEmpty() || m_asStepped;
    const bool savepoint = PQtransactionStatus(connection) == PQTRANS_INTRANS
                           && (m_connection.undoesStatementsAlone() || (parsed && !m_typesFromValues));
    if (PQenterPipelineMode(connection) != 1)
        throw resultError(connection, nullptr);

    enum class Step { Savepoint, Prepare, Execute };
    std::vector<Step> steps;
    bool sent = true;
    auto send = [&](int accepted, Step step) {
        sent = sent && accepted == 1;
        if (sent)
            steps.push_back(step);
    };
    if (savepoint) {
        for (const char* mark : m_connection.statementMarkSteps())
            send(PQsendQueryParams(connection, mark, 0, nullptr, nullptr, nullptr, nullptr, 0), Step::Savepoint);
    }
    const QByteArray name = m_name.isEmpty() || m_asStepped ? m_connection.newStatementName() : m_name;
    const std::vector<unsigned int> types = parameterTypes();
    if (m_asStepped) {
        // The cursor's statement is its own (its name is part of it): not kept prepared.
        const QByteArray declare = "DECLARE " + name + " NO SCROLL CURSOR WITH HOLD FOR " + m_main;
        send(PQsendQueryParams(connection, declare.constData(), int(values.size()),
                               types.empty() ? nullptr : types.data(), values.data(), nullptr, nullptr, 0),
             Step::Execute);
    } else {
        if (m_name.isEmpty()) {
            send(PQsendPrepare(connection, name.constData(), m_main.constData(), int(types.size()),
                               types.empty() ? nullptr : types.data()),
                 Step::Prepare);
        }
        send(PQsendQueryPrepared(connection, name.constData(), int(values.size()), values.data(), nullptr, nullptr,
                                 m_binaryRows ? 1 : 0),
             Step::Execute);
    }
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
    if (!sent)
        throw resultError(connection, nullptr);

    enum class Failure { None, Plain, TypesUnknown, Outdated } failure = Failure::None;
    std::optional<EngineError> error;
    for (std::size_t index = 0; index < steps.size() && failure == Failure::None; ++index) {
        const PGresult* result = results[index].get();
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            if (steps[index] == Step::Prepare) {
                m_name = name;
                m_preparedTypes = types;
            }
            if (steps[index] == Step::Savepoint && (index + 1 == steps.size() || steps[index + 1] != Step::Savepoint))
                m_connection.statementMarkSet();
            continue;
        }
        error = resultError(connection, result);
        const bool parsing = steps[index] == Step::Prepare || (steps[index] == Step::Execute && m_asStepped);
        if (parsing && !m_typesFromValues && stateOf(result) == "42P18")
            failure = Failure::TypesUnknown;
        else if (steps[index] == Step::Execute && stateOf(result) == "0A000")
            failure = Failure::Outdated;
        else
            failure = Failure::Plain;
    }
    if (failure != Failure::None) {
        if (savepoint)
            m_connection.undoStatement();
        if (failure == Failure::TypesUnknown)
            throw ParameterTypesUnknown(*error);
        if (failure == Failure::Outdated)
            throw StatementOutdated(*error);
        throw *error;
    }
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (steps[index] == Step::Execute)
            m_result = std::move(results[index]);
    }
    if (m_changes)
        m_connection.statementMarkOvertaken();
    if (m_asStepped)
        m_cursor = name;
}

void PostgresStatement::run()
{
    const std::size_t count = m_values.size();
    std::vector<std::optional<QByteArray>> texts;
    texts.reserve(count);
    for (const Value& value : m_values)
        texts.push_back(parameterText(value));
    std::vector<const char*> pointers;
    pointers.reserve(count);
    for (const auto& text : texts)
        pointers.push_back(text ? text->constData() : nullptr);

    // Values of other kinds than the statement was prepared for: prepared again.
    if (!m_name.isEmpty() && parameterTypes() != m_preparedTypes) {
        m_connection.deallocate(m_name);
        m_name.clear();
    }
    // Prepared again, its columns may be others: the first result chooses afresh.
    if (m_name.isEmpty())
        m_formatChosen = m_binaryRows = false;
    for (int attempt = 0;; ++attempt) {
        try {
            if (m_leading.isEmpty())
                runPipelined(pointers);
            else
                runSequence(pointers);
            break;
        } catch (const ParameterTypesUnknown&) {
            // Once more, with the types of the values.
            m_typesFromValues = true;
        } catch (const StatementOutdated&) {
            // Without its savepoint the failure ended the transaction's work: not sent again.
            if (attempt > 0 || PQtransactionStatus(m_connection.handle()) == PQTRANS_INERROR)
                throw;
            m_connection.deallocate(m_name);
            m_name.clear();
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
