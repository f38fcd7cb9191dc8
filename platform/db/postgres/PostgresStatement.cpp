#include "platform/db/postgres/PostgresStatement.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresConnection.h"
#include "platform/db/postgres/PostgresValues.h"

#include <libpq-fe.h>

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

PostgresStatement::PostgresStatement(PostgresConnection& connection, const QString& sql) : m_connection(connection)
{
    m_leading = splitStatements(sql);
    if (m_leading.isEmpty())
        throw engineError(oracle_code::InvalidSqlStatement, QStringLiteral("the text holds no statement"));
    m_main = m_leading.takeLast().toUtf8();
}

PostgresStatement::~PostgresStatement()
{
    if (!m_name.isEmpty())
        m_connection.deallocate(m_name);
}

void PostgresStatement::bind(int position, const Value& value)
{
    if (std::size_t(position) > m_values.size())
        m_values.resize(std::size_t(position));
    m_values[std::size_t(position) - 1] = value;
}

void PostgresStatement::prepareStatement(bool typesFromValues)
{
    std::vector<Oid> types;
    if (typesFromValues) {
        for (const Value& value : m_values)
            types.push_back(typeOfValue(value));
    }
    const QByteArray name = m_connection.newStatementName();
    const Result prepared(PQprepare(m_connection.handle(), name.constData(), m_main.constData(), int(types.size()),
                                    types.empty() ? nullptr : types.data()));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
        const EngineError error = resultError(m_connection.handle(), prepared.get());
        if (!typesFromValues && stateOf(prepared.get()) == "42P18")
            throw ParameterTypesUnknown(error);
        throw error;
    }
    m_name = name;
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

    auto work = [&] {
        for (const QString& statement : m_leading)
            executeSql(m_connection.handle(), statement);
        if (m_name.isEmpty())
            prepareStatement(m_typesFromValues);
        Result result(PQexecPrepared(m_connection.handle(), m_name.constData(), int(count), pointers.data(), nullptr,
                                     nullptr, 0));
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const EngineError error = resultError(m_connection.handle(), result.get());
            if (stateOf(result.get()) == "0A000")
                throw StatementOutdated(error);
            throw error;
        }
        m_result = std::move(result);
    };
    try {
        m_connection.guarded(work, !m_leading.isEmpty());
    } catch (const ParameterTypesUnknown&) {
        m_typesFromValues = true;
        m_connection.guarded(work, !m_leading.isEmpty());
    } catch (const StatementOutdated&) {
        m_connection.deallocate(m_name);
        m_name.clear();
        m_connection.guarded(work, !m_leading.isEmpty());
    }
    m_rowsChanged = QByteArray(PQcmdTuples(m_result.get())).toLongLong();
}

bool PostgresStatement::step()
{
    if (!m_ran) {
        m_ran = true;
        m_row = -1;
        run();
    }
    if (m_row + 1 < PQntuples(m_result.get())) {
        ++m_row;
        return true;
    }
    m_row = PQntuples(m_result.get());
    return false;
}

void PostgresStatement::reset()
{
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
    return columnValue(PQftype(m_result.get(), index), PQgetvalue(m_result.get(), m_row, index),
                       PQgetlength(m_result.get(), m_row, index));
}

} // namespace db::postgres
